#pragma once
// The teachers list of the imported data's work group: beside each teacher
// of the base (its name and first name), a separator and the name and first
// name of the GEP teacher it stands for in the establishment shown, on white
// cells. One correspondence button, enabled for one row selected alone.
// Nothing changes in a base opened in consultation.

#include <cstdint>
#include <memory>

#include "ui/resources/teachers/FicListeProfesseur.h"

class QPushButton;

namespace zem {

class TPanneauxCorrespondanceGEP;

class TFicheListeGEPProfesseurs : public TFicheListeDeProfesseurs {
  Q_OBJECT

 public:
  explicit TFicheListeGEPProfesseurs(QWidget* parent = nullptr);
  ~TFicheListeGEPProfesseurs() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override;
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  std::unique_ptr<TPanneauxCorrespondanceGEP> Panneaux;
  QPushButton* BtnCorrespondance;

  void ListeGEPProfesseursSurAfficherInfos();
  void BtnCorrespondanceClick();
  void ListeGEPProfesseursSurTrierColonnes();
  // The teacher of the first selected row; 0 when none.
  std::uint32_t ProfesseurSelectionne() const;

 private:
  void Publier();
};

namespace FicListeGEPProfesseur {
void Initialiser();
void Finaliser();
}  // namespace FicListeGEPProfesseur

}  // namespace zem
