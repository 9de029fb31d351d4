#pragma once
// The groups list of the imported data's work group: beside each group of
// the base (its classes and parts beneath when shown), a separator and the
// name of the GEP group it stands for, on a white cell. Under the list the
// options of the group correspondence and its commands: the link of the
// group selected, the automatic links by name and the assignment of the
// GEP groups' students to the parts. Nothing changes in a base opened in
// consultation.

#include <cstdint>
#include <memory>

#include "ui/groups/FicListeGroupe.h"

class QCheckBox;
class QPushButton;

namespace zem {

class TPanneauxCorrespondanceGEP;

class TFicheListeGEPGroupes : public TCustomFicheListeGroupes {
  Q_OBJECT

 public:
  explicit TFicheListeGEPGroupes(QWidget* parent = nullptr);
  ~TFicheListeGEPGroupes() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override;
  void DefinirColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  std::unique_ptr<TPanneauxCorrespondanceGEP> Panneaux;
  QPushButton* BtnCorrespondance;
  QPushButton* BtnCorrespondanceAuto;
  QPushButton* BtnAffecterEleves;
  QCheckBox* CheckOptionNommerGroupesZem;
  QCheckBox* CheckOptionAffecterEleves;

  void ListeGEPGroupesSurAfficherInfos();
  void BtnCorrespondanceClick();
  void BtnCorrespondanceAutoClick();
  void BtnAffecterElevesClick();
  // The students of GEP groups put in the parts of the groups the user
  // chooses among those selected, extracted or all, that have a GEP group.
  void AffecterElevesGEP();
  // The group of the first selected row when it is a group row; 0 else.
  std::uint32_t GroupeSelectionne() const;

 private:
  void Publier();
  void Construire();
  void DisposerBoutons();
};

namespace FicListeGEPGroupe {
void Initialiser();
void Finaliser();
}  // namespace FicListeGEPGroupe

}  // namespace zem
