#pragma once
// The display of the imported divisions, beside the classes list of the
// imported data's work group: the divisions of the establishment shown
// that are not parts (name, formations), and for the one selected the GEP
// subjects its formations teach with the election modalities of each.
// Over them their titles and the caption telling when the data were
// exported.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "exchange/gep/screens/WinAffListeClasseGEP.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffListeClasseGEP : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffListeClasseGEP(QWidget* parent = nullptr);

  const char* ClasseFiche() const override { return "TFicheAffListeClasseGEP"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelPrincipal;
  TXeSkinPanelTitre* TitreListeClasseGEP;
  TXeSkinPanelTitre* TitreListeMEF;
  QLabel* DonneesExportees;
  TXeSkinListe* ListeClasseGEP;
  TXeSkinListe* ListeClasseMEFS;

  // The rows shown: the divisions, the subjects of the one selected.
  const std::vector<std::uint32_t>& DivisionsGEP() const { return divisions_; }
  const std::vector<WinAffListeClasseGEP::TLigneMatiere>& Matieres() const { return matieres_; }

  // The subjects' rows of the division selected, and the title naming it.
  void ListeClasseGEPSurSelection();

 private:
  void DefinirColonnes();
  void Disposer();
  std::uint32_t etablissement_ = 0;
  std::vector<std::uint32_t> divisions_;
  std::vector<WinAffListeClasseGEP::TLigneMatiere> matieres_;
  bool actif_ = false;
};

namespace FicAffListeClasseGEP {
void Initialiser();
void Finaliser();
}  // namespace FicAffListeClasseGEP

}  // namespace zem
