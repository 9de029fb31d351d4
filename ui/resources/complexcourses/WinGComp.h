#pragma once
// The grid of the séances of a complex course: one column per teacher of
// the parent (in name order), one row per place of the parent's span, each
// séance drawn as a block on the columns of its teachers, in the half of the
// column of its week (A left, B right, both across). A click selects a
// séance; a press on the selected séance and a release elsewhere moves it
// there (its week kind following the half for a séance of one week), after
// the editor's checks and question.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

class TEditeurSeances;

class TGrilleZoomComplexe : public QWidget {
  Q_OBJECT

 public:
  TGrilleZoomComplexe(TEditeurSeances& editeur, QWidget* parent);

  // The columns and rows taken again from the parent (after its changes).
  void Preparer();
  // The number of teacher columns shown (the others by scrolling right).
  void SetColonnesVisibles(int n);

  static constexpr int HauteurTitres = 26, LargeurTitres = 45, HauteurLigne = 20;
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

  // A séance was selected or moved (the editor's screen follows).
  std::function<void()> ApresChangement;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 public:
  QSize sizeHint() const override;

 private:
  TEditeurSeances& editeur_;
  std::vector<std::uint32_t> professeurs_;
  std::int32_t duree_ = 0;
  int colonnesVisibles_ = 6;
  std::uint32_t glissee_ = 0;
};

}  // namespace zem
