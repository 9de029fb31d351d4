#pragma once
// The meeting sheet: a small window kept above the main window that sums up
// the selected meetings (how many, their cumulated length, or the day and
// start of one placed meeting) and lists their subjects, teachers,
// students, parents and rooms with the number of selected meetings of
// each. While a meeting is picked on the grid, the sheet stands beside its
// block and marks in red the people who would break a rule there (another
// meeting at that minute, a padlock when it is locked; a square when
// unavailable; "P" inside a pause between meetings). A double click on a
// teacher shows his grid.
//
// Its shape is its own: notched top corners and a rounded bottom, as wide
// as its widest item, only its height changed by dragging its bottom (or
// its grip) or its top edge. Like the program's other floating sheets it
// steps back while a question is asked (the program-wide filter of
// VclForme).

#include <QColor>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "features/meetings/WinRbRct.h"

class QLabel;
class QPainter;
class QTableWidget;
class QToolButton;

namespace zem {

class TFicheRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheRencontre(QWidget* parent = nullptr);

  QLabel *LabelTitre, *LabelDuree;
  // The state of a single meeting, left of the title (hidden for several).
  QLabel* ImageEtatRencontre;
  QToolButton* BoutonFermer;
  QTableWidget* ListeElements;

  // Filled again from the summary; minute: the picked block's minute of the
  // day (its diagnostics mark the rows), 1440 for none.
  void Remplir(const TResumeSelectionRencontres& resume, std::int32_t minute);
  void Cacher() { hide(); }
  // Beside the rectangle (screen pixels) unless it stands clear of it.
  void Positionner(const QRect& bloc);
  // The state whose picture shows (0xFF for none: several meetings).
  std::uint8_t EtatAffiche = 0xFF;
  // The item chosen in the lists (0 for none) and its kind.
  std::uint32_t ElementChoisi = 0;
  std::uint8_t GenreChoisi = 0;
  // A double click on an item (a subject's is the subject change below).
  std::function<void(std::uint8_t genre, std::uint32_t element)> SurDoubleClic;
  // The selected meetings of the subject given another, chosen in the
  // subject chooser (not in consultation).
  void ChangerMatiere(std::uint32_t matiere);
  // An item dragged out of the lists: whether a point of the screen lies
  // over the meetings grid, and the item dropped there.
  std::function<bool(const QPoint& global)> SurGrille;
  std::function<void(std::uint8_t genre, std::uint32_t element)> SurDeposer;
  // The label that follows the pointer during a drag (hidden otherwise).
  QLabel* Fantome;
  // What a row shows (for the tests): its kind's item, its texts and marks.
  struct TLigne {
    std::uint8_t Genre = 0;
    std::uint32_t Element = 0;  // 0: the kind's title
    std::string Nom, Nombre;
    bool Conflit = false, Verrou = false, Indisponible = false, Pause = false;
  };
  const std::vector<TLigne>& Lignes() const { return lignes_; }

  // The height it may not go below (its width is fixed).
  int HauteurMinimale() const { return hauteurMinimale_; }
  // The grip drawn at the bottom, in the sheet's pixels.
  QRect RectAgrandissement() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // Width and minimum height from the rows shown (applied at each fill).
  void Dimensionner();
  // 2 the top edge, 3 the bottom edge or the grip, 0 the body, at a point.
  int BordSous(const QPoint& p) const;
  std::vector<TLigne> lignes_;
  QPoint prise_;
  // A drag of the sheet: 0 none, 1 moved by its body, 2 its top edge, 3
  // its bottom edge.
  int saisie_ = 0;
  QRect geometrieSaisie_;
  int hauteurMinimale_ = 0;
  std::int32_t minute_ = 1440;
  // The row pressed (-1 for none) and whether it is being dragged.
  int lignePressee_ = -1;
  bool glisse_ = false;
  QPoint depart_;
};

namespace FicRubriqueRencontre {

// The sheet's measures: the notch of its top corners, the border beside
// it, where its lists start, their row height, the counts' column.
inline constexpr int Encoche = 14, Bordure = 3, HautListes = 60, HauteurLigne = 15,
                     LargeurNombres = 62;

// The width of the sheet and of its names' column, from the widest item
// text (bold), the padlock's width and the length label's width: the names'
// column at least 106 and wide enough for the widest name beside a padlock.
struct TLargeursFiche {
  int Client = 0, Noms = 0;
};
TLargeursFiche LargeursFiche(int texteLePlusLarge, int largeurVerrou, int largeurDuree);
// The height below which the sheet does not go: one row of each list
// without items, two of the others, the top of the lists and the grip.
int HauteurMinimaleFiche(const int (&lignesParListe)[5], int hauteurLigne, int hauteurAgrandissement);
// A row's marks drawn over its cells. In the counts' cell: a filled 10 x 10
// square of that colour (an unavailable person or session; none when the
// colour is invalid) 2 pixels from the left and 3 from the top, and the
// pause marker (the brown picture with the letter on it) 14 pixels from the
// left. In the names' cell: the red padlock 12 pixels from the right edge
// and 3 below the top.
void DessinerMarquesNombre(QPainter& p, const QRect& cellule, const QColor& carre, bool pause);
void DessinerVerrou(QPainter& p, const QRect& cellule);
// The sheet's outline: the top corners notched (quarter circles of the
// notch's radius), the bottom corners rounded.
QRegion RegionFiche(int largeur, int hauteur);

// The one sheet of the program (made on first use).
TFicheRencontre& Fiche();
// Shown and filled when meetings are selected (hidden otherwise).
void RafraichirFicheRencontre(const TResumeSelectionRencontres& resume, std::int32_t minute,
                              const QRect* bloc);
void CacherFicheRencontre();
void Initialiser();
void Finaliser();

}  // namespace FicRubriqueRencontre
}  // namespace zem
