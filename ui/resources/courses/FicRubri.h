#pragma once
// The course sheet: a small floating window above the others that
// summarises the courses selected on a grid, a planning or a list (how many,
// their duration, place, week kind, site, headcount and free places) and
// lists in six stacked lists their subject, teachers, groups, classes,
// parts of classes and rooms. From it the user adds a resource (the "+" of
// a list's first row, through the free-resource chooser), replaces one
// (double click on its row) or removes one (Delete key) in every selected
// course. Made once with the main forms, hidden and shown again, never freed
// before the program ends.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "solver/modele/Semaines.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/menu/WinSelec.h"
#include "ui/resources/courses/WinFicheCours.h"

class QLabel;
class QToolButton;

namespace zem {

class TAffichageDiagnostic;
class TXeMultiListes;
class TZemCustomList;
struct TSelectionCours;

class TFicheCours : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheCours(QWidget* parent = nullptr);
  ~TFicheCours() override;

  QLabel* LabelTitre;
  QToolButton* BoutonFermer;
  // Shows or hides the legend of the diagnostic badges under the lists.
  QToolButton* BtnLegende;
  QLabel* ImageEtatCours;
  QWidget* PanelFond;
  QWidget* Panelnformations;
  QLabel *LabelValeurDuree, *LabelValeurPlace, *LabelValeurFrequence, *LabelCoursNonModifiable,
      *LabelValeurPlacesLibres, *LabelValeurSite, *LabelTiret1, *LabelTiret2,
      *LabelValeurEffectif, *ImageCoEnseignement;
  QWidget* ImageCouleursPeriodes;
  TXeMultiListes* MultiListes;
  QWidget* PanelLegendeInfos;
  QWidget* PanelLegende;

  // The information rows filled from a summary and laid out.
  void RemplirInformations(const TSelectionCours& selection);
  // The lists repainted and the rows filled again from the current summary.
  void RafraichirFiche();
  // The row counts from a summary.
  void DefinirNombresLignes(const TSelectionCours& selection);
  // Sizes computed from what the sheet shows.
  void AjusterTaille();
  // Beside the held block of the zoom grid, when it is shown.
  void PlacerPresDuBloc();

  // The legend shown or hidden: the sheet grows or shrinks by its height.
  void BtnLegendeClick();
  bool LegendeVisible() const { return legende_; }
  // The smallest height the sheet takes: each list with its title row and
  // one data row at most, the legend, the header and the grip.
  int HauteurMinimale() const;
  // The grip at the bottom centre (in the sheet's coordinates).
  QRect RectanglePoignee() const;

  bool Modifiable() const { return modifiable_; }
  void DefinirModifiable(bool modifiable);
  const WinFicheCours::TInformations& Informations() const { return infos_; }

  // The resource selected in the lists (genre, number, rank in the chain; 0 none).
  std::uint8_t GenreSelectionne = 0;
  std::uint32_t RessourceSelectionnee = 0;
  std::int32_t RangSelectionne = 0;

  // What the lists' events run (public for the tests).
  void EditerListe(int indice, int ligne);
  // The Delete key, or a row dragged out and dropped at a point of the
  // screen: dropped on the sheet or on a timetable grid, nothing is removed.
  void SupprimerLigne(int indice, bool auClavier = true, QPoint depot = QPoint());
  // The selected row of a resource list dropped at a point of the screen:
  // shown by the grid of the timetable display there; false when no grid is.
  bool DeposerRessourceSurGrille(int indice, QPoint depot);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void DeclarerColonnes();
  // The badges of the resource rows: one per data row of lists 2 to 6, at
  // the right end of its name cell, made again when the rows change.
  void ConstruireBadges();
  // Their marks, and while a block of the summary's one course is held on a
  // grid, why each resource cannot take its place.
  void MettreAJourBadges();
  void ReplacerBadges();
  // A block of the one course the sheet shows is held on a grid.
  bool BlocTenuSurLaFiche() const;
  // A resource's reasons (genre 255: the course's, all together) at the held
  // block's place in the weeks of a week kind.
  TRaisons RaisonsAuBlocTenu(std::uint8_t genre, std::uint32_t numero, std::uint8_t semaine) const;
  // The same at the block's own week kind, the reasons a relaxation lifts
  // apart, with the subjects of reasons 14 to 28 (nothing when none is held).
  WinGrill::TDiagnosticALaPlace DiagnosticAuBlocTenu(std::uint8_t genre, std::uint32_t numero) const;
  // What the badge of a subject or resource row shows while a block is held.
  WinFicheCours::TBadgeTenu BadgeTenu(const TNoeudSelection& noeud) const;
  void DisposerInformations();
  void DessinerCreation(TZemCustomList& l, int colonne, const QRect& r);
  void DessinerCellule(TZemCustomList& l, int colonne, int ligne, bool selectionnee, const QRect& r);
  void Selection(TZemCustomList& l);
  const TNoeudSelection* Noeud(int indice, int ligne) const;

  WinFicheCours::TInformations infos_;
  bool modifiable_ = true;
  int hauteurEntete_ = 60;
  QPoint deplacement_;
  bool deplacementEnCours_ = false;
  // Dragging the bottom edge or the grip sets the height, kept from then on.
  bool redimensionnement_ = false;
  int hauteurChoisie_ = 0;
  bool legende_ = false;
  int largeurInformations_ = 0;
  int colonne1_ = 85;
  // The count's column: 30 pixels, or the badges' width while a block is held.
  int colonne2_ = 30;
  bool badgesEnColonne_ = false;
  QPixmap ajout_, poignee_;
  std::array<std::vector<TAffichageDiagnostic*>, 6> badges_{};

 public:
  // The badge of a data row of a list (null when none).
  TAffichageDiagnostic* Badge(int indice, int ligne) const;
};

namespace FicRubri {

// The sheet (null before the main forms are made).
TFicheCours* Fiche();
// Made with the main forms, a window of the main window.
void Creer(QWidget* principal);

// Does nothing unless WinRubri::AffichageSelectionAFaire is raised, which it
// lowers: hides the sheet, then, when the summary holds a course or
// `avecCours` is false, fills it and shows it.
void ActualiserFicheCours(TSelectionCours& selection, bool avecCours);
// The same without the pending flag: hidden, filled, shown again when it was
// visible and the summary holds a course.
void RemplirFicheCours(TSelectionCours& selection);
void DefinirModifiable(bool modifiable);
void Masquer();

// The program's free-resource chooser over the course sheet's summary: the
// resources of a genre chosen (none when cancelled); `remplacement` when one
// resource is being replaced.
std::vector<std::uint32_t> ChoisirRessourcesLibres(std::uint8_t genre, bool remplacement);
// The same pop-up choosing resources of a genre (0 teachers, 2 classes, 4
// rooms) for the planning: those chosen, false when none.
bool ChoisirRessourcesPlanning(std::uint8_t genre, std::vector<std::pair<std::uint8_t, std::uint32_t>>& choisies);
// The name the chooser writes on a row of a genre (0 teachers ... 4 rooms):
// a partition row's three blanks and the partition's name, "Aucun" or
// "Aucune" on the kind's default record, a room's name followed by its room
// group.
std::string NomLigneChoix(const TLigneSelection& ligne, std::uint8_t genre);

void Initialiser();
void Finaliser();

}  // namespace FicRubri
}  // namespace zem
