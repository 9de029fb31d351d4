#pragma once
// The grid of the séances of a complex course: one column per teacher of
// the parent (in name order), one row per place of the parent's span, each
// séance drawn as a block on the columns of its teachers, in the half of the
// column of its week (A left, B right, both across) when the parent is given
// in both weeks. Up to six columns are shown at once, the others by
// scrolling; under the columns a strip names the weeks. Once the parent
// is placed, the cases show each teacher's unavailabilities and wishes and,
// on the selected séance's teachers, where the placement engine lets the
// séance start; lines across the rows mark the establishment's breaks, the
// start of a day and the lunch break.
//
// A click selects a séance, Ctrl+click selects it alone or deselects it. A
// press on the selected séance drags it: from its bottom edge its duration,
// from its edge between the weeks its week kind, from anywhere else its
// place (a séance of one week takes the half it is dropped on). Each change
// goes through the editor's checks and question; a locked séance is dragged
// only where the preference allows moving locked courses.

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <functional>
#include <vector>

#include "ui/resources/complexcourses/WinCoursComplexe.h"

class QPainter;
class QScrollBar;

namespace zem {

class TGrilleZoomComplexe : public QWidget {
  Q_OBJECT

 public:
  TGrilleZoomComplexe(TEditeurSeances& editeur, QWidget* parent);

  // The columns, rows and halves taken again from the parent (after its
  // changes); the number of columns shown kept while it fits.
  void Preparer();
  // The number of teacher columns shown (the others by scrolling right).
  void SetColonnesVisibles(int n);
  int ColonnesVisibles() const { return colonnesVisibles_; }
  int PremiereColonne() const { return premiereColonne_; }
  // The columns scrolled so that the séance's first teacher is shown.
  void MontrerSeance(std::uint32_t seance);

  static constexpr int HauteurTitres = 26, LargeurTitres = 45, HauteurLigne = 20,
                       MargeBas = 18, HauteurSemaines = 15, Bord = 5;
  int LargeurColonne() const;
  // What lies under a point of the grid: the teacher's column (-1: none),
  // the place relative to the parent, the week half (0 A, 1 B).
  struct TCase {
    int Colonne = -1;
    std::int32_t Place = -1;
    std::uint8_t Moitie = 0;
  };
  TCase CaseEn(QPoint p) const;
  // The séance whose block covers that case (0: none).
  std::uint32_t SeanceEn(const TCase& c) const;
  const std::vector<std::uint32_t>& Professeurs() const { return professeurs_; }
  // The halves: 0 week A only, 1 week B only, 2 both.
  std::uint8_t Mode() const { return mode_; }

  // What a press on the selected séance drags.
  enum class TGlisser : std::uint8_t { Aucun, Place, Duree, Semaine };
  // The drag a press at that point starts (Aucun: none, the séance being
  // locked or not the selected one).
  TGlisser GlisserEn(QPoint p) const;
  // The drag released at a point: the change it asks of the editor.
  void Lacher(TGlisser glisser, std::uint32_t seance, QPoint depart, QPoint arrivee);

  // The labels of a column's two weeks in labels of that width: both
  // names when both fit within it less 4 pixels, else both letters.
  static std::array<std::string, 2> TextesSemaines(int largeur,
                                                   const std::function<int(const std::string&)>& mesure);
  // The background of a half from the teacher's flags there: unavailable,
  // unavailable if need be, wished, or the grid's white.
  static QColor CouleurDisponibilite(std::uint32_t drapeaux);

  // A séance was selected or changed (the editor's screen follows).
  std::function<void()> ApresChangement;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 public:
  QSize sizeHint() const override;

 private:
  // The block of a séance in a column shown (empty when not shown there).
  QRect RectBloc(std::uint32_t seance, int colonne) const;
  void DisposerDefilement();
  void DessinerCase(QPainter& p, const QRect& r, const TEditeurSeances::TCouleursCase& c) const;
  TEditeurSeances& editeur_;
  std::vector<std::uint32_t> professeurs_;
  std::int32_t duree_ = 0;
  std::uint8_t mode_ = 2;
  int colonnesVisibles_ = 6, premiereColonne_ = 0;
  QScrollBar* defilement_ = nullptr;
  TGlisser glisser_ = TGlisser::Aucun;
  std::uint32_t glissee_ = 0;
  QPoint depart_, pointeur_;
};

}  // namespace zem
