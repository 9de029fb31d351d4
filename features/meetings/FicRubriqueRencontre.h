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
  // Beside the rectangle (screen pixels) unless it stands clear of it.
  void Positionner(const QRect& bloc);
  // The item chosen in the lists (0 for none) and its kind.
  std::uint32_t ElementChoisi = 0;
  std::uint8_t GenreChoisi = 0;
  // A double click on an item.
  std::function<void(std::uint8_t genre, std::uint32_t element)> SurDoubleClic;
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

 private:
  std::vector<TLigne> lignes_;
  QPoint prise_;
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
