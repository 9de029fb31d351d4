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

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "features/meetings/WinRbRct.h"

class QLabel;
class QTableWidget;
class QToolButton;

namespace zem {

class TFicheRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheRencontre(QWidget* parent = nullptr);

  QLabel *LabelTitre, *LabelDuree;
  QToolButton* BoutonFermer;
  QTableWidget* ListeElements;

  // Filled again from the summary; minute: the picked block's minute of the
  // day (its diagnostics mark the rows), 1440 for none.
  void Remplir(const TResumeSelectionRencontres& resume, std::int32_t minute);
  // Hidden, and not shown again when the question it stepped aside for
  // goes.
  void Cacher() {
    modale_ = nullptr;
    hide();
  }
  bool EnRetraitModal() const { return !modale_.isNull(); }
  // Beside the rectangle (screen pixels) unless it stands clear of it.
  void Positionner(const QRect& bloc);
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

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::vector<TLigne> lignes_;
  QPoint prise_;
  std::int32_t minute_ = 1440;
  // The row pressed (-1 for none) and whether it is being dragged.
  int lignePressee_ = -1;
  // The modal window the sheet stepped aside for (it stays above every
  // window and would cover the question asked); shown again when it goes.
  QPointer<QWidget> modale_;
  void SuivreFenetreModale(QWidget* fenetre, bool montree);
  bool glisse_ = false;
  QPoint depart_;
};

namespace FicRubriqueRencontre {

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
