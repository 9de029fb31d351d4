// The courses in the way of a zoom grid's current block, on the screen: a
// right-click on the current block marks them (a block of several courses
// shows the course in the way on its strip, each such course's cell is
// framed), a second right-click takes the marks off, and so does hiding the
// block; nothing in swap mode. The timetable display's button does the same
// for the first grid showing its current block, and its caption, which the
// menu's item reads, says which it will do. With ZEM_CAPTURES naming a
// folder, the display is saved there with the courses in the way marked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "CanevasEnregistreur.h"
#include "EcoleGrilles.h"
#include "GrilleDeDupont.h"
#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace WG = WinGrill;
namespace Z = AffichageGrilleZoom;

// 6A's Monday: X (Dupont's French) at place 3, two places. Tuesday: Y
// (Martin's maths to 6A) at 23, two places; V (Bernard's maths to the half
// G1) at 24; Z (Dupont's maths to 5B) at 22, two places; W (Martin's maths
// to 5B) at 23, which shares nothing with X.
struct EcoleGenantes : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, V = 0, Z = 0, W = 0;
  EcoleGenantes() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 3);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 23);
    V = Cours(Maths, 1, AB, {{L::Professeur, Bernard}, {L::PartieDeClasse, g1}}, 24);
    Z = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c5B}}, 22);
    W = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c5B}}, 23);
  }
  ~EcoleGenantes() { WG::LibererCoursGenants(); }
};

TBlocShape* FormeDuBloc(TCustomGrilleZoom& g, const TBloc* bloc) {
  for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
    if (s->Bloc() == bloc) return s;
  return nullptr;
}

void CliquerDroit(QWidget* w) {
  const QPointF p = QPointF(w->rect().center());
  QMouseEvent e(QEvent::MouseButtonPress, p, QPointF(w->mapToGlobal(p)), Qt::RightButton,
                Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The course clicked twice, then its current block taken to a place as a
// drag leaves it.
void Amener(TModeleGrilleZoom& g, std::uint32_t cours, int jour, std::uint32_t place) {
  TBloc* bloc = nullptr;
  for (int i = 0; i < g.NombreLignes() && !bloc; ++i)
    for (const std::size_t b : WinMulti::BlocsContenantCours(cours, g.Ligne(i).Blocs())) {
      bloc = g.Ligne(i).Blocs()[b - 1].get();
      break;
    }
  ASSERT_NE(bloc, nullptr);
  // A first click selects the course alone, the second shows its block.
  if (g.CoursSelectionnes() != std::vector<std::uint32_t>{cours}) g.SelectionnerCours(bloc, cours, 0);
  g.SelectionnerCours(bloc, cours, 0);
  TBloc& courant = *g.BlocCourant();
  ASSERT_TRUE(courant.EstVisible());
  courant.Ligne = &g.Ligne(jour);
  courant.DefinirPlace(place);
  courant.Forme.PlaceProvisoire = place;
  courant.Positionner();
}

// White painted on a block: the frames of its courses in the way.
int Blanc(TBloc& bloc, const TModeleGrilleZoom& g) {
  CanevasEnregistreur c;
  FicBlocs::PeindreBloc(c, bloc, g, QRect(0, 0, bloc.Bornes().Largeur(), bloc.Bornes().Hauteur()));
  return static_cast<int>(std::count_if(c.Remplissages.begin(), c.Remplissages.end(),
                                        [](const auto& r) { return r.Couleur == clWhite; }));
}

TEST(CoursGenantsGrille, ARightClickOnTheCurrentBlockMarksTheCoursesInTheWayAndASecondTakesThemOff) {
  EcoleGenantes e;
  QWidget f;
  f.resize(651, 441);
  auto* g = new TGrilleZoom(&f);
  g->setGeometry(0, 0, 651, 441);
  f.show();
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  WinRubri::AjouterCoursASelection(e.X, false, selection, AnneeEntiere);
  g->Selection = &selection;
  WG::AjouterGrilleOuverte(g);
  g->DefinirSemaines(AnneeEntiere);
  g->DefinirGenre(WinMulti::AffichageClasse);
  g->DefinirRessource(e.c6A);
  int affiches = 0, masques = 0;
  g->SurCoursGenantsAffiches = [&](TModeleGrilleZoom&) { ++affiches; };
  g->SurCoursGenantsMasques = [&](TModeleGrilleZoom&) { ++masques; };
  QApplication::processEvents();
  // Y and V share a block on Tuesday.
  const std::vector<std::size_t> mardi = WinMulti::BlocsContenantCours(e.Y, g->Ligne(1).Blocs());
  ASSERT_EQ(mardi.size(), 1u);
  TBloc& bloc = *g->Ligne(1).Blocs()[mardi.front() - 1];
  ASSERT_EQ(bloc.NombreCours(), 2);
  const int blancAvant = Blanc(bloc, *g);

  Amener(*g, e.X, 1, 23);
  if (HasFatalFailure()) return;
  TBlocShape* courant = FormeDuBloc(*g, g->BlocCourant());
  ASSERT_NE(courant, nullptr);
  CliquerDroit(courant);
  EXPECT_EQ(WG::CoursGenants(), (std::vector<std::uint32_t>{e.Y, e.V, e.Z}));
  EXPECT_TRUE(WG::CoursGenantsDisponibles(*g));
  EXPECT_EQ(affiches, 1);
  EXPECT_EQ(bloc.Forme.Boutons.NombreAffiches(), 1);
  EXPECT_EQ(bloc.Cours(static_cast<int>(bloc.Forme.Boutons.Affiche(1))), e.V)
      << "the strip shows the last course in the way it holds";
  EXPECT_GT(Blanc(bloc, *g), blancAvant) << "the courses in the way are framed";

  // Dragged down to a free place, the block finds nothing in its way any
  // longer; the marks are searched again as it goes.
  {
    const QPoint milieu = courant->rect().center();
    Souris(courant, QEvent::MouseButtonPress, milieu);
    Souris(courant, QEvent::MouseMove, milieu + QPoint(0, 6 * g->RowHeight()));
    EXPECT_TRUE(WG::CoursGenantsCalcules());
    EXPECT_EQ(WG::CoursGenants(), std::vector<std::uint32_t>{});
    EXPECT_EQ(bloc.Forme.Boutons.NombreAffiches(), 1);
    EXPECT_EQ(Blanc(bloc, *g), blancAvant) << "no frame left on the courses no longer in the way";
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(courant, &echap);
    Souris(courant, QEvent::MouseButtonRelease, milieu);
  }
  // Taken back there (the click hides the block first, and its marks).
  Amener(*g, e.X, 1, 23);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  EXPECT_EQ(masques, 1);
  CliquerDroit(courant);
  ASSERT_TRUE(WG::CoursGenantsCalcules());
  EXPECT_EQ(WG::CoursGenants(), (std::vector<std::uint32_t>{e.Y, e.V, e.Z}));

  // A second right-click takes the marks off and drops the list.
  CliquerDroit(courant);
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  EXPECT_EQ(masques, 2);
  EXPECT_EQ(Blanc(bloc, *g), blancAvant);

  // Hiding the current block takes them off too.
  CliquerDroit(courant);
  ASSERT_TRUE(WG::CoursGenantsCalcules());
  WG::CacherBlocsCourants();
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  EXPECT_EQ(masques, 3);

  // In swap mode the right-click does nothing.
  Amener(*g, e.X, 1, 23);
  if (HasFatalFailure()) return;
  g->SetModeAffichageCoursPermutables(true);
  CliquerDroit(courant);
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  g->SetModeAffichageCoursPermutables(false);

  // X placed where its block stands once asked: the courses in its way are
  // moved off, and none of them stays marked where it went.
  CliquerDroit(courant);
  ASSERT_TRUE(WG::CoursGenantsCalcules());
  {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrYes);
    g->PlacerCoursDuBloc();
  }
  TCours x{};
  ASSERT_TRUE(C::Unite().CopierArticle(e.X, &x));
  EXPECT_EQ(x.Place, 23);
  for (const std::uint32_t k : {e.Y, e.V, e.Z}) {
    TCours c{};
    ASSERT_TRUE(C::Unite().CopierArticle(k, &c));
    EXPECT_FALSE(C::EstPlace(c.Etat) && c.Place >= 22 && c.Place <= 24) << k;
    EXPECT_FALSE(WG::EstCoursGenant(k)) << k << " is no longer marked where it went";
  }

  WG::CacherBlocsCourants();
  WG::RetirerGrilleOuverte(g);
  g->Selection = nullptr;
  delete g;
  QApplication::processEvents();
}

// 6A's and Dupont's grids side by side in the timetable display, on the
// program's course selection.
struct ZoomDe6AEtDupont {
  ZoomDe6AEtDupont(std::uint32_t classe, std::uint32_t professeur)
      : semaines(WinDomaine::SemainesSelectionnees) {
    WinDomaine::SemainesSelectionnees = AnneeEntiere;
    Z::Sauvees.Genres = {WinMulti::AffichageClasse, WinMulti::AffichageProfesseur, 0, 0};
    Z::Sauvees.Ressources = {classe, professeur, 0, 0};
    Z::IndiceZoom = 1;
    composition.GenreListe = 3;
    WinAffichage::DefinirCompositionCourante(&composition);
    fiche = std::make_unique<TFicheAffGrilleZoom>();
    fiche->resize(1000, 820);
    fiche->PanelGrilleZoom->resize(1000, 820);
    fiche->show();
    fiche->Entrer();
    anciens = WG::ServicesEvaluation;
    TFicheAffGrilleZoom* f = fiche.get();
    WG::ServicesEvaluation.GrillesAffichees = [f] {
      return std::vector<TModeleGrilleZoom*>{f->Grilles[0]->Grille(), f->Grilles[1]->Grille()};
    };
  }
  ~ZoomDe6AEtDupont() {
    WG::ServicesEvaluation = anciens;
    fiche.reset();
    WinAffichage::DefinirCompositionCourante(nullptr);
    Z::Sauvees = {};
    Z::IndiceZoom = 0;
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinDomaine::SemainesSelectionnees = semaines;
  }
  ZoomDe6AEtDupont(const ZoomDe6AEtDupont&) = delete;
  ZoomDe6AEtDupont& operator=(const ZoomDe6AEtDupont&) = delete;
  TypeDomaineHebdomadaire semaines;
  TCompositionAffichage composition;
  std::unique_ptr<TFicheAffGrilleZoom> fiche;
  WG::TServicesEvaluation anciens;
};

TEST(CoursGenantsGrille, TheDisplaysButtonMarksTheCoursesInTheWayAndSaysWhatItWillDo) {
  EcoleGenantes e;
  ZoomDe6AEtDupont zoom(e.c6A, e.Dupont);
  TFicheAffGrilleZoom& f = *zoom.fiche;
  TGrilleZoom& g = *f.Grilles[0]->Grille();
  // Given no selection, the grids work on the program's.
  EXPECT_EQ(g.Selection, &WinRubri::SelectionCourante());
  const std::string montrer = "Cours gênants", masquer = "Masquer les cours gênants";
  EXPECT_EQ(f.BtnCoursGenants->Caption(), montrer);
  EXPECT_TRUE(f.BtnCoursGenants->isVisibleTo(&f));
  EXPECT_FALSE(f.BtnCoursGenants->isEnabled()) << "no current block shown";

  // X taken over Tuesday's places 22 and 23: Dupont's Z and 6A's Y are in
  // its way, and marked in both grids.
  Amener(g, e.X, 1, 22);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(f.BtnCoursGenants->isEnabled()) << "the current block shown";
  f.BtnCoursGenantsClick();
  EXPECT_EQ(WG::CoursGenants(), (std::vector<std::uint32_t>{e.Y, e.Z}));
  TGrilleZoom& dupont = *f.Grilles[1]->Grille();
  const std::vector<std::size_t> z = WinMulti::BlocsContenantCours(e.Z, dupont.Ligne(1).Blocs());
  ASSERT_EQ(z.size(), 1u);
  TBloc& blocZ = *dupont.Ligne(1).Blocs()[z.front() - 1];
  const int blancZ = Blanc(blocZ, dupont);
  EXPECT_EQ(f.BtnCoursGenants->Caption(), masquer);
  EXPECT_EQ(WinAffichage::EtatAffichages.LegendeCoursGenants, masquer);
  QApplication::processEvents();
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(f.PanelGrilleZoom->grab().save(QFile::decodeName(dossier) +
                                               QStringLiteral("/cours-genants.png")));
  }
  f.BtnCoursGenantsClick();
  EXPECT_FALSE(WG::CoursGenantsCalcules());
  EXPECT_LT(Blanc(blocZ, dupont), blancZ) << "Z's frame goes with the marks";
  EXPECT_EQ(f.BtnCoursGenants->Caption(), montrer);
  EXPECT_EQ(WinAffichage::EtatAffichages.LegendeCoursGenants, montrer);

  // Swap mode, then no current block: the button has nothing to act on.
  g.SetModeAffichageCoursPermutables(true);
  f.MettreAJourBoutonCoursGenants();
  EXPECT_FALSE(f.BtnCoursGenants->isEnabled());
  g.SetModeAffichageCoursPermutables(false);
  f.MettreAJourBoutonCoursGenants();
  EXPECT_TRUE(f.BtnCoursGenants->isEnabled());
  WG::CacherBlocsCourants();
  EXPECT_FALSE(f.BtnCoursGenants->isEnabled());
  f.Sortir();
}

}  // namespace
}  // namespace zem::tests
