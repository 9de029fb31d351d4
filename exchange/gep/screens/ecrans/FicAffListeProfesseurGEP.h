#pragma once
// The display of the imported teachers, beside the teachers list of the
// imported data's work group: the GEP teachers of the establishment shown
// (name, first name) under the title and the caption telling when the data
// were exported, the list widened to its panel.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffListeProfesseurGEP : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffListeProfesseurGEP(QWidget* parent = nullptr);

  const char* ClasseFiche() const override { return "TFicheAffListeProfesseurGEP"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelPrincipal;
  TXeSkinPanelTitre* PanelTitre;
  QLabel* DonneesExportees;
  TXeSkinListe* ListeProfesseurGEP;

  const std::vector<std::uint32_t>& ProfesseursGEP() const { return professeurs_; }

 private:
  void Disposer();
  std::vector<std::uint32_t> professeurs_;
  bool actif_ = false;
};

namespace FicAffListeProfesseurGEP {
void Initialiser();
void Finaliser();
}  // namespace FicAffListeProfesseurGEP

}  // namespace zem
