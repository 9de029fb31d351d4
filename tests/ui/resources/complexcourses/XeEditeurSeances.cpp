// The séance editor in the precisions window: the alternation combo and
// its question, the window following the editor's changes, the grid's
// gestures (select, Ctrl+click, drag a place, a duration, a week) and its
// columns scrolled to the séance chosen in the list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/graphpan.h"
#include "ui/courses/FicPreci.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/complexcourses/FicCrsCo.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"
#include "ui/resources/complexcourses/WinGComp.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

using G = TGrilleZoomComplexe;

TCours CoursDe(std::uint32_t n) {
  TCours c{};
  C::Unite().CopierArticle(n, &c);
  return c;
}

// A French course of 6 places for Dupont, Martin and Bernard, class 6A,
// not placed; Dupont's séance at 0 for 4 places, Martin's at 4 and
// Bernard's at 5, one place each, every week. The grid's columns are in
// name order: Bernard, Dupont, Martin.
struct EditeurEcran : EcoleGrilles, ::testing::Test {
  std::uint32_t P = 0, S1 = 0, S2 = 0, S3 = 0;
  ReponsesScriptees reponses;
  std::unique_ptr<TFichePrecisions> fenetre;
  TFicheCoursComplexe* editeur = nullptr;

  EditeurEcran() {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    P = Cours(Francais, 6, AB,
              {{L::Professeur, Dupont}, {L::Professeur, Martin}, {L::Professeur, Bernard},
               {L::Classe, c6A}, {L::Salle, s101}});
    S1 = Cours(Francais, 4, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}});
    S2 = Cours(Francais, 1, AB, {{L::Professeur, Martin}});
    S3 = Cours(Francais, 1, AB, {{L::Professeur, Bernard}});
    Filiation(P, {{S1, 0}, {S2, 4}, {S3, 5}});
    reponses.ReponseParDefaut(mrYes);
  }
  void Ouvrir() {
    fenetre = std::make_unique<TFichePrecisions>(std::vector<std::uint32_t>{P});
    editeur = qobject_cast<TFicheCoursComplexe*>(fenetre->EditeurSeances);
    ASSERT_NE(editeur, nullptr);
    editeur->Grille->resize(600, editeur->Grille->sizeHint().height());
  }
  ~EditeurEcran() override {
    fenetre.reset();
  }
  // The middle of a case of the grid (or a point of it, from its top left).
  QPoint Point(int colonne, int place, int moitie, int dx = -1, int dy = -1) const {
    const G& g = *editeur->Grille;
    const int w = g.LargeurColonne();
    const int x0 = G::LargeurTitres + (colonne - g.PremiereColonne()) * w + moitie * (w / 2);
    const int y0 = G::HauteurTitres + place * G::HauteurLigne;
    return {x0 + (dx >= 0 ? dx : w / 4), y0 + (dy >= 0 ? dy : G::HauteurLigne / 2)};
  }
  void Appuyer(QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    G& g = *editeur->Grille;
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), QPointF(g.mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, touches);
    QApplication::sendEvent(&g, &appui);
    QMouseEvent lache(QEvent::MouseButtonRelease, QPointF(p), QPointF(g.mapToGlobal(p)),
                      Qt::LeftButton, Qt::NoButton, touches);
    QApplication::sendEvent(&g, &lache);
  }
  void Glisser(QPoint depart, QPoint arrivee) {
    G& g = *editeur->Grille;
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(depart), QPointF(g.mapToGlobal(depart)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &appui);
    QMouseEvent lache(QEvent::MouseButtonRelease, QPointF(arrivee), QPointF(g.mapToGlobal(arrivee)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &lache);
  }
};

// The alternation of the selected séance: its automatic figure shown
// first; answered no, the combo shows the séance's again; answered yes, the
// séance takes it, and the window's reset button follows the parent's
// teacher link that now carries an alternation of its own.
TEST_F(EditeurEcran, TheAlternationComboAsksAndThePrecisionsWindowFollows) {
  Ouvrir();
  TXebsSkinComboBox& combo = *editeur->ComboAlternance;
  EXPECT_FALSE(combo.isEnabled());  // no séance selected
  EXPECT_FALSE(fenetre->ButtonReinitialiser->isEnabled());
  editeur->Editeur().SelectionnerSeance(S2);
  editeur->Actualiser();
  ASSERT_TRUE(combo.isEnabled());
  ASSERT_GE(combo.count(), 2);
  EXPECT_EQ(combo.ItemIndex(), combo.count() - 1);
  EXPECT_EQ(combo.Valeur(combo.ItemIndex()), 0);
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  int rangQ1 = -1;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.Valeur(i) == static_cast<std::intptr_t>(q1)) rangQ1 = i;
  ASSERT_GE(rangQ1, 0);

  reponses.ReponseParDefaut(mrNo);
  combo.SetItemIndex(rangQ1);
  editeur->ComboAlternanceChange();
  EXPECT_NE(CoursDe(S2).Alternance, q1);
  EXPECT_EQ(combo.Valeur(combo.ItemIndex()), 0);

  reponses.ReponseParDefaut(mrYes);
  combo.SetItemIndex(rangQ1);
  editeur->ComboAlternanceChange();
  EXPECT_EQ(CoursDe(S2).Alternance, q1);
  EXPECT_EQ(combo.Valeur(combo.ItemIndex()), static_cast<std::intptr_t>(q1));
  EXPECT_TRUE(fenetre->ButtonReinitialiser->isEnabled());
}

// The grid: a click selects, a second press drags the place, the bottom
// edge the duration, the edge of the weeks the week kind; Ctrl+click
// deselects; a locked séance is not dragged unless the preference allows.
TEST_F(EditeurEcran, TheGridsGesturesSelectMoveResizeAndChangeTheWeek) {
  Ouvrir();
  G& g = *editeur->Grille;
  ASSERT_EQ(g.Professeurs(), (std::vector<std::uint32_t>{Bernard, Dupont, Martin}));
  ASSERT_EQ(g.Mode(), AB);
  constexpr int martin = 2;
  Appuyer(Point(martin, 4, 0));
  ASSERT_EQ(editeur->Editeur().Seance(), S2);
  EXPECT_EQ(g.GlisserEn(Point(martin, 4, 0, -1, G::HauteurLigne - 3)), G::TGlisser::Duree);
  EXPECT_EQ(g.GlisserEn(Point(martin, 4, 0, 3)), G::TGlisser::Semaine);
  EXPECT_EQ(g.GlisserEn(Point(martin, 4, 0)), G::TGlisser::Place);
  // A place: dragged from 4 to 3.
  Glisser(Point(martin, 4, 0), Point(martin, 3, 0));
  EXPECT_EQ(CoursDe(S2).Place, 3);
  EXPECT_EQ(CoursDe(S2).Periode, AB);
  // A duration: its bottom edge down to 4.
  Glisser(Point(martin, 3, 0, -1, G::HauteurLigne - 3), Point(martin, 4, 0));
  EXPECT_EQ(CoursDe(S2).Duree, 2);
  EXPECT_EQ(CoursDe(S2).Place, 3);
  // The week: its left edge taken over to week B.
  Glisser(Point(martin, 3, 0, 3), Point(martin, 3, 1));
  EXPECT_EQ(CoursDe(S2).Periode, B);
  EXPECT_EQ(CoursDe(S2).Place, 3);
  // Answered no: nothing changes.
  reponses.ReponseParDefaut(mrNo);
  Glisser(Point(martin, 3, 1), Point(martin, 1, 1));
  EXPECT_EQ(CoursDe(S2).Place, 3);
  reponses.ReponseParDefaut(mrYes);
  // Ctrl+click on the selected séance: none selected, the buttons off.
  Appuyer(Point(martin, 3, 1), Qt::ControlModifier);
  EXPECT_EQ(editeur->Editeur().Seance(), 0u);
  EXPECT_FALSE(editeur->BtnSupprimer->isEnabled());
  // A locked séance.
  ASSERT_TRUE(C::AllerAuCours(S3));
  C::Unite().Tampon()->Etat = C::Impose;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  Appuyer(Point(0, 5, 0));
  ASSERT_EQ(editeur->Editeur().Seance(), S3);
  WinParametreUtilisateur::Parametres().DeplacementVerrouilles = false;
  EXPECT_EQ(g.GlisserEn(Point(0, 5, 0)), G::TGlisser::Aucun);
  WinParametreUtilisateur::Parametres().DeplacementVerrouilles = true;
  EXPECT_EQ(g.GlisserEn(Point(0, 5, 0)), G::TGlisser::Place);
}

// One teacher shown at a time: the séance chosen in the list brings its
// teacher's column into view; the choice stays across a change.
TEST_F(EditeurEcran, TheColumnsShownFollowTheSeanceChosenInTheList) {
  Ouvrir();
  G& g = *editeur->Grille;
  TXebsSkinComboBox& nombre = *editeur->NombreProfsVisibles;
  ASSERT_EQ(nombre.count(), 3);
  EXPECT_EQ(nombre.Element(nombre.ItemIndex()), "3");
  g.SetColonnesVisibles(1);
  EXPECT_EQ(g.PremiereColonne(), 0);
  // Martin's séance is the last row (Bernard, Dupont, Martin).
  TXeSkinListe& liste = *editeur->ListeSeances;
  liste.ListeInterne()->ViderSelection();
  liste.SelectionnerLigne(liste.GetFixedRows() + 2);
  liste.ListeInterne()->NotifierSelection();
  ASSERT_EQ(editeur->Editeur().Seance(), S2);
  EXPECT_EQ(g.PremiereColonne(), 2);
  editeur->Actualiser();
  EXPECT_EQ(g.ColonnesVisibles(), 1);
}

// The week labels under a column: both names when both fit in the label
// less 4 pixels, else both letters, so that the two halves still match.
TEST(GrilleSeances, TheWeekLabelsAreBothNamesOrBothLetters) {
  const std::string a = Traduction::Traduire("WinConstCoursPlaceFreqQz1");
  const std::string b = Traduction::Traduire("WinConstCoursPlaceFreqQz2");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  const std::array<std::string, 2> noms{a, b}, lettres{a.substr(a.size() - 1), b.substr(b.size() - 1)};
  // Six pixels a character, or twice that for week B's name.
  const auto egale = [](const std::string& t) { return 6 * static_cast<int>(t.size()); };
  const auto bLongue = [&](const std::string& t) { return (t == b ? 12 : 6) * static_cast<int>(t.size()); };
  const int n = egale(a);
  struct Cas {
    const char* quoi;
    int largeur;
    std::function<int(const std::string&)> mesure;
    std::array<std::string, 2> attendus;
  };
  const Cas cas[] = {
      {"wide", n + 40, egale, noms},
      {"exactly 4 pixels to spare", n + 4, egale, noms},
      {"one pixel short", n + 3, egale, lettres},
      {"week B's name alone too long", n + 4, bLongue, lettres},
      {"no width", 0, egale, lettres},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(G::TextesSemaines(c.largeur, c.mesure), c.attendus);
  }
}

// A half's background: the strongest of the teacher's flags there.
TEST(GrilleSeances, TheBackgroundOfAHalfIsTheTeachersStrongestFlag) {
  const struct {
    std::uint32_t drapeaux;
    QColor couleur;
  } cas[] = {
      {0, Qt::white},
      {Cellule::Bit28, VersQColor(CouleurVoeu)},
      {Cellule::Bit29 | Cellule::Bit28, VersQColor(CouleurIndisponibleSouple)},
      {Cellule::Bit30 | Cellule::Bit28, VersQColor(CouleurIndisponible)},
      {Cellule::Bit30 | 12, VersQColor(CouleurIndisponible)},
  };
  for (const auto& c : cas) EXPECT_EQ(G::CouleurDisponibilite(c.drapeaux), c.couleur) << c.drapeaux;
}

// Painted: with the parent placed and Martin's séance selected, the cases
// where 6A is taken by Dupont's séance show a course in the way; Dupont's
// column, beside his séance, shows no evaluation.
TEST_F(EditeurEcran, ThePlacedParentsGridPaintsTheSeancesEvaluation) {
  ASSERT_TRUE(L::CreerRelation(S2, c6A, L::Classe, AnneeEntiere));
  Placer(P, WinPreference::InfosBaseCourante().PlacesParJour, AB);
  for (std::uint32_t s : {S1, S2, S3}) {
    ASSERT_TRUE(C::AllerAuCours(s));
    C::Unite().Tampon()->Etat = C::Pose;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  Ouvrir();
  constexpr int dupont = 1, martin = 2;
  Appuyer(Point(martin, 4, 0));
  ASSERT_EQ(editeur->Editeur().Seance(), S2);
  const QImage image = editeur->Grille->grab().toImage();
  // The middle of the case, across both halves (the evaluations are equal).
  const auto milieu = [&](int colonne, int place) {
    const QPoint p = Point(colonne, place, 0, -1, -1);
    const int w = editeur->Grille->LargeurColonne();
    return image.pixelColor(p.x() - w / 4 + w / 2, p.y());
  };
  EXPECT_EQ(milieu(martin, 2), VersQColor(TEditeurSeances::CouleurCoursGenant));
  EXPECT_EQ(milieu(martin, 3), VersQColor(TEditeurSeances::CouleurCoursGenant));
  EXPECT_EQ(milieu(dupont, 5), QColor(Qt::white));
}

}  // namespace
}  // namespace zem::tests
