#pragma once
// What the screen tests of the zoom grid share: the mouse on a widget as a
// user moves it, and Dupont's week on a grid with a selection, his course X
// of two places in week A on day 2 at place 3.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdint>

#include "EcoleGrilles.h"
#include "model/courses/WinRubri.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GrilleZoom.h"

namespace zem::tests {

// A mouse event at a point of a widget; a move holds the left button.
inline void Souris(QWidget* w, QEvent::Type type, QPoint point) {
  const bool deplacement = type == QEvent::MouseMove;
  const Qt::MouseButtons tenus =
      type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, QPointF(point), QPointF(w->mapToGlobal(point)),
                deplacement ? Qt::NoButton : Qt::LeftButton, tenus, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void Presser(QWidget* w, QPoint p) { Souris(w, QEvent::MouseButtonPress, p); }
inline void Relacher(QWidget* w, QPoint p) { Souris(w, QEvent::MouseButtonRelease, p); }
inline void Deplacer(QWidget* w, QPoint p) { Souris(w, QEvent::MouseMove, p); }
inline void Cliquer(QWidget* w, QPoint p) {
  Presser(w, p);
  Relacher(w, p);
}

// Dupont's week on a grid with a selection, his course of two places in
// week A on day 2 at place 3.
struct GrilleDeDupont : EcoleGrilles {
  QWidget F;
  TGrilleZoom* Grille;
  TSelectionCours Selection;
  std::uint32_t X = 0;
  GrilleDeDupont() {
    X = Cours(Francais, 2, A, {{L::Professeur, Dupont}}, 43);
    Grille = new TGrilleZoom(&F);
    Grille->setGeometry(0, 0, 651, 441);
    F.resize(651, 441);
    F.show();
    WinRubri::ReinitialiserSelection(Selection);
    WinRubri::AjouterCoursASelection(X, false, Selection, AnneeEntiere);
    Grille->Selection = &Selection;
    WinGrill::AjouterGrilleOuverte(Grille);
    Grille->DefinirSemaines(AnneeEntiere);
    Grille->DefinirGenre(WinMulti::AffichageProfesseur);
    Grille->DefinirRessource(Dupont);
    QApplication::processEvents();
  }
  ~GrilleDeDupont() {
    WinGrill::RetirerGrilleOuverte(Grille);
    Grille->Selection = nullptr;
  }
  GrilleDeDupont(const GrilleDeDupont&) = delete;
  GrilleDeDupont& operator=(const GrilleDeDupont&) = delete;
  // The visible shape of a block.
  TBlocShape* Forme(const TBloc* bloc) const {
    for (TBlocShape* s : Grille->PanneauCellules()->findChildren<TBlocShape*>())
      if (s->isVisible() && s->Bloc() == bloc) return s;
    return nullptr;
  }
  TBlocShape* FormeDuCours() const {
    for (TBlocShape* s : Grille->PanneauCellules()->findChildren<TBlocShape*>())
      if (s->isVisible() && s->Bloc() && s->Bloc() != Grille->BlocCourant()) return s;
    return nullptr;
  }
  // X moved to another place of week A, every grid following.
  void Deplacer(std::int32_t place) {
    WinGrill::ActualiserCoursDansGrilles(X, false);
    Placer(X, place, A);
    WinGrill::ActualiserCoursDansGrilles(X, true);
    QApplication::processEvents();
  }
  std::int32_t PlaceDuCours() const {
    TCours c{};
    EXPECT_TRUE(C::Unite().CopierArticle(X, &c));
    return c.Place;
  }
  // Clicks the course and grabs its current block; the pointer then goes
  // some rows further down, as seen from the shape.
  TBlocShape* Saisir() {
    TBlocShape* cours = FormeDuCours();
    EXPECT_NE(cours, nullptr);
    if (!cours) return nullptr;
    Cliquer(cours, cours->rect().center());
    TBlocShape* courant = Forme(Grille->BlocCourant());
    EXPECT_NE(courant, nullptr) << "the clicked course is the current block";
    if (courant) Presser(courant, courant->rect().center());
    return courant;
  }
};

// A press with keys held on a widget.
inline void Presser(QWidget* w, QPoint p, Qt::KeyboardModifiers touches) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                Qt::LeftButton, touches);
  QApplication::sendEvent(w, &e);
}

// The shape of the course block holding a course.
inline TBlocShape* FormeDe(const GrilleDeDupont& d, std::uint32_t cours) {
  for (TBlocShape* s : d.Grille->PanneauCellules()->findChildren<TBlocShape*>())
    if (s->isVisible() && s->Bloc() && s->Bloc() != d.Grille->BlocCourant() &&
        s->Bloc() != d.Grille->BlocFantome() && s->Bloc()->NombreCours() > 0 &&
        s->Bloc()->Cours(1) == cours)
      return s;
  return nullptr;
}

}  // namespace zem::tests
