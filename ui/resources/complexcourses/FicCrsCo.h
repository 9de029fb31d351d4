#pragma once
// The complex-course editor "Personnaliser les séances d'enseignement": the
// parent's resources, the grid of its séances, the selected séance's
// resources, the séance commands and the list of séances. It is shown inside
// the precisions window, which makes it for a single complex course.

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;

namespace zem {

class TEditeurSeances;
class TGrilleZoomComplexe;
class TXeMultiListes;
class TXeSkinCheckBox;
class TXeSkinListe;
class TXebsSkinButton;
class TZemCustomList;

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
