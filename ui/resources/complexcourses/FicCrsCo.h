#pragma once
// The complex-course editor "Personnaliser les séances d'enseignement": the
// parent's resources, the grid of its séances, the selected séance's
// resources, the séance commands and the list of séances. It is shown inside
// the precisions window, which makes it for a single complex course.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/skin/XebsSkinComboBox.h"

class QLabel;

namespace zem {

class TEditeurSeances;
class TGrilleZoomComplexe;
class TXeMultiListes;
class TXeSkinCheckBox;
class TXeSkinListe;
class TXebsSkinButton;
class TZemCustomList;

// The alternation combo of the selected séance: the séance's automatic
// figure, its last item, is left out while the list is open and comes back
// when it closes without a choice.
class TComboAlternanceSeance : public TXebsSkinComboBox {
 public:
  using TXebsSkinComboBox::TXebsSkinComboBox;
  void showPopup() override;
  void hidePopup() override;

 private:
  std::string automatique_;
};

class TFicheCoursComplexe : public QWidget {
  Q_OBJECT

 public:
  // On the current course (a parent or one of its séances).
  explicit TFicheCoursComplexe(QWidget* parent = nullptr);
  ~TFicheCoursComplexe() override;

  TEditeurSeances& Editeur() { return *editeur_; }

  QLabel* LabelCoursComplexe;
  QLabel* LabelSeance;
  QLabel* LabelCoursDuJour;
  QLabel* LabelAlternance;
  QLabel* LabelPonderation;
  TXeMultiListes* MultiListeCoursPere;
  TXeMultiListes* MultiListeCoursSelectionne;
  TGrilleZoomComplexe* Grille;
  TXeSkinCheckBox* CBVerrouiller;
  TXebsSkinButton* BtnChoisirPartition;
  TXebsSkinButton* BtnDupliquer;
  TXebsSkinButton* BtnSupprimer;
  TXebsSkinButton* BtnViderSeance;
  TXebsSkinButton* BtnViderToutesSeances;
  TXeSkinListe* ListeSeances;
  // The selected séance's alternation and weighting; the weighting as text
  // with its chooser's button for an establishment built from STS-Web.
  TComboAlternanceSeance* ComboAlternance;
  TXebsSkinComboBox* ComboPonderation;
  QLabel* PanelPonderation;
  TXebsSkinButton* BtnPonderation;
  // The number of teacher columns the grid shows, 1 to 6.
  QLabel* LabelNombreProf;
  TXebsSkinComboBox* NombreProfsVisibles;

  void ComboAlternanceChange();
  void ComboPonderationChange();
  void BtnPonderationClick();
  // The subject chooser for the selected séance.
  void ChoisirMatiereSeance();
  // Prepared again after the precisions window changed the course.
  void Preparer();

  void ActualiserMultiListeCoursPere();
  void ActualiserMultiListeCoursSelectionne();
  void ActualiserListeSeances();
  // Everything shown again after a change.
  void Actualiser();
  // The lock written, the course left current; see TEditeurSeances::Fermer.
  std::uint32_t Fermer(bool ok);

  // A resource dragged out of a list and released at a point of the screen.
  void DeposerRessourceDuPere(int indiceListe, int ligne, QPoint ecran);
  void DeposerRessourceDeSeance(int indiceListe, int ligne, QPoint ecran);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  void DeclarerColonnesSeances();
  void EditerRessourceSeance(int indiceListe, int ligne);
  void ChoisirPartition();
  void Disposer();
  void RemplirCombos();
  void RemplirNombreProfsVisibles();
  int ligneClasse_ = 0;
  std::unique_ptr<TEditeurSeances> editeur_;
  bool pret_ = false;
};

namespace FicCrsCo {

// The precisions window opened on the selected course with the editor
// (Editer > Personnaliser les séances d'enseignement): its modal result.
int OuvrirCoursComplexe();

void Initialiser();
void Finaliser();

}  // namespace FicCrsCo
}  // namespace zem
