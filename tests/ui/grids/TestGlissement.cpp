// Moving the current block by mouse, without a screen: the cursor each edge
// of the block shows, the three drags (a move clamped to the panel and to
// its row and following the week half under the pointer, a week-half drag
// switching past three quarters of the cell and back, a duration drag
// clamped to the course's limits and snapping to the nearest cell
// boundary), the course's record holding the provisional values only while
// it is evaluated (put back after an exception too, without marking the
// base modified), and the grid's operations that apply a drag to the course
// inside one journal of the store.

#include <gtest/gtest.h>

#include <functional>

#include "EcoleGrilles.h"
#include "framework/Exceptions.h"
#include "model/UniteTable.h"
#include "model/courses/WinRubri.h"
#include "store/Xi.h"
#include "ui/grids/GlissementBloc.h"

namespace zem::tests {
namespace {

namespace G = Glissement;

// The bytes of a course's record, to tell that nothing of it changed.
std::vector<std::uint8_t> Octets(std::uint32_t cours) {
  TCours c{};
  EXPECT_TRUE(C::Unite().CopierArticle(cours, &c));
  const auto* p = reinterpret_cast<const std::uint8_t*>(&c);
  return {p, p + sizeof c};
}

// A teacher's grid (cells of 20 x 10 pixels, a column a day with places
// downwards, or the transpose) showing both weeks, with its current block
// on a course of 3 places in week A at day 2, place 5.
struct Glisser : EcoleGrilles {
  GrilleDeTest Grille;
  std::uint32_t X = 0;
  explicit Glisser(int orientation = 2)
      : Grille(orientation, orientation == 2 ? 20 : 10, orientation == 2 ? 10 : 20) {
    X = Cours(Francais, 3, A, {{L::Professeur, Dupont}}, 2 * 20 + 5);
    Grille.DefinirGenre(WinMulti::AffichageProfesseur);
    Grille.DefinirMode(AB);
    Grille.DefinirRessource(Dupont);
    Grille.DefinirSemaines(AnneeEntiere);
    Charger();
  }
  // The current block on the course, on the row of its day.
  void Charger() {
    EXPECT_TRUE(C::AllerAuCours(X));
    Grille.PlacerBlocCourant(nullptr);
    Bloc().Ligne = &Grille.Ligne(2);
    Bloc().Positionner();
  }
  TBloc& Bloc() { return *Grille.BlocCourant(); }
  // A point given along the time axis and across it.
  std::pair<int, int> Point(int temps, int travers) const {
    return Grille.OrientationGrille() == 2 ? std::pair{travers, temps} : std::pair{temps, travers};
  }
  void Commencer(int temps, int travers, int curseur, const G::TLimitesDuree& l = {}) {
    const auto [x, y] = Point(temps, travers);
    G::Commencer(Bloc(), Grille, x, y, curseur, l);
  }
  bool Deplacer(int temps, int travers) {
    const auto [x, y] = Point(temps, travers);
    return G::Deplacer(Bloc(), Grille, x, y);
  }
};

TEST(GlissementBloc, EachEdgeOfTheCurrentBlockShowsTheWayItCanMove) {
  // A block 18 pixels wide and 16 high, frames 2 pixels thick: the edge
  // zones are 6 pixels wide.
  struct Cas {
    int Orientation;
    std::uint8_t Semaine;
    const char*
        Permissions;  // "<" start side, ">" end side, "e"/"r" extend/reduce start, "E"/"R" end
    int X, Y;
    int Curseur;
  };
  const Cas cas[] = {
      // Places downwards: the halves left and right, the time edges top and bottom.
      {2, A, ">", 15, 8, G::CurseurDroite},
      {2, AB, ">", 15, 8, G::CurseurGauche},
      {2, B, ">", 15, 8, G::CurseurDefaut},
      {2, B, "<", 2, 8, G::CurseurGauche},
      {2, AB, "<", 2, 8, G::CurseurDroite},
      {2, A, "<", 2, 8, G::CurseurDefaut},
      {2, A, "er", 9, 1, G::CurseurHautBas},
      {2, A, "ER", 9, 14, G::CurseurHautBas},
      {2, A, "e", 9, 1, G::CurseurHaut},
      {2, A, "R", 9, 14, G::CurseurHaut},
      {2, A, "r", 9, 1, G::CurseurBas},
      {2, A, "E", 9, 14, G::CurseurBas},
      {2, A, "erER><", 9, 8, G::CurseurDefaut},
      // The side zone comes before the time zone in a corner.
      {2, A, ">E", 15, 14, G::CurseurDroite},
      // Places across: the halves top and bottom, the time edges left and right.
      {1, A, ">", 9, 14, G::CurseurBas},
      {1, AB, ">", 9, 14, G::CurseurHaut},
      {1, B, "<", 9, 1, G::CurseurHaut},
      {1, A, "er", 1, 8, G::CurseurGaucheDroite},
      {1, A, "e", 1, 8, G::CurseurGauche},
      {1, A, "E", 15, 8, G::CurseurDroite},
      {1, A, "R", 15, 8, G::CurseurGauche},
  };
  for (const Cas& c : cas) {
    TFormeBloc f;
    f.Epaisseur = 2;
    f.SemaineProvisoire = c.Semaine;
    const std::string p = c.Permissions;
    const auto a = [&](char x) { return p.find(x) != std::string::npos; };
    f.PeutPasserCoteDebut = a('<');
    f.PeutPasserCoteFin = a('>');
    f.PeutEtendreDebut = a('e');
    f.PeutReduireDebut = a('r');
    f.PeutEtendreFin = a('E');
    f.PeutReduireFin = a('R');
    EXPECT_EQ(G::CurseurSurvol(f, c.Orientation, 18, 16, c.X, c.Y), c.Curseur)
        << "orientation " << c.Orientation << ", " << p << " at " << c.X << "," << c.Y;
  }
}

TEST(GlissementBloc, AMoveFollowsThePointerWithinThePanelAndTheRow) {
  // The block's cells: time 5 to 7 of the column of day 2 (pixels 41 to 60
  // across); it is grabbed one place after its start.
  struct Cas {
    int Temps, Travers;
    bool Change;
    std::uint32_t Place;
    std::uint8_t Semaine;
  };
  const Cas cas[] = {
      {67, 45, false, 45, A},  // the cell of the press
      {97, 45, true, 48, A},   // three places later
      {97, 55, true, 48, B},   // the right half of the cell: week B
      {300, 45, true, 57, A},  // held within the panel, then ends on the row's last place
      {67, 85, true, 85, A},   // another day
      {-40, -40, true, 0, A},  // before the panel: its first cell
  };
  for (const int orientation : {2, 1}) {
    for (const Cas& c : cas) {
      Glisser g(orientation);
      ASSERT_EQ(g.Bloc().Place, 45u);
      g.Commencer(67, 45, G::CurseurDefaut);
      EXPECT_EQ(g.Bloc().Forme.DecalageSaisie, 1);
      EXPECT_EQ(g.Deplacer(c.Temps, c.Travers), c.Change)
          << orientation << ": " << c.Temps << "," << c.Travers;
      EXPECT_EQ(g.Bloc().Forme.PlaceProvisoire, c.Place) << orientation << ": " << c.Temps;
      EXPECT_EQ(g.Bloc().Forme.SemaineProvisoire, c.Semaine) << orientation << ": " << c.Temps;
      // The block itself moves only at the release.
      EXPECT_EQ(g.Bloc().Place, 45u);
      EXPECT_EQ(G::Terminer(g.Bloc()), G::TFinGlissement::Deplacement);
      EXPECT_EQ(g.Bloc().Place, c.Place);
      EXPECT_EQ(g.Bloc().Semaine, c.Semaine);
    }
  }
}

TEST(GlissementBloc, AMoveKeepsTheWeekOfAGridShowingOneWeekAndCancellingLeavesTheBlock) {
  Glisser g;
  g.Grille.DefinirMode(A);
  g.Charger();
  g.Commencer(67, 45, G::CurseurDefaut);
  EXPECT_TRUE(g.Deplacer(97, 55));
  EXPECT_EQ(g.Bloc().Forme.SemaineProvisoire, A) << "the right half of a week-A grid";
  TLigneBlocs* ligne = g.Bloc().Ligne;
  EXPECT_TRUE(g.Deplacer(97, 85));
  EXPECT_NE(g.Bloc().Ligne, ligne);
  G::Annuler(g.Bloc());
  EXPECT_FALSE(g.Bloc().Forme.EnDeplacement);
  EXPECT_EQ(g.Bloc().Ligne, ligne);
  EXPECT_EQ(g.Bloc().Place, 45u);
  EXPECT_EQ(g.Bloc().Forme.PlaceProvisoire, 45u);
  EXPECT_EQ(G::Terminer(g.Bloc()), G::TFinGlissement::Rien) << "nothing left to release";
}

TEST(GlissementBloc, AWeekHalfSwitchesPastThreeQuartersOfTheCellAndBack) {
  Glisser g;
  // The week-A block covers pixels 42 to 49 across; its right side grabbed.
  const TRectangle bornes = g.Bloc().Bornes();
  ASSERT_EQ(bornes.Left, 42);
  g.Commencer(60, 49, G::CurseurDroite);
  EXPECT_EQ(g.Bloc().Forme.Genre, GenreBloc::DragSemaine);
  EXPECT_TRUE(g.Bloc().Forme.CoteSaisi);
  struct Pas {
    int Travers;
    bool Change;
    std::uint8_t Semaine;
    int CoteCadre;
  };
  // Three quarters of a 20-pixel cell: 15 pixels from the cell's start; the
  // side is held between the middle of the cell and its last pixels.
  const Pas pas[] = {
      {57, false, A, 57}, {58, true, AB, 58}, {58, false, AB, 58}, {56, true, A, 56},
      {90, true, AB, 60}, {10, true, A, 52},  {59, true, AB, 59},
  };
  for (const Pas& p : pas) {
    EXPECT_EQ(g.Deplacer(60, p.Travers), p.Change) << p.Travers;
    EXPECT_EQ(g.Bloc().Forme.SemaineProvisoire, p.Semaine) << p.Travers;
    EXPECT_EQ(g.Bloc().Forme.CadreProvisoire.Right, p.CoteCadre) << p.Travers;
  }
  EXPECT_EQ(G::Terminer(g.Bloc()), G::TFinGlissement::Semaine);
  EXPECT_EQ(g.Bloc().Semaine, AB);
  EXPECT_EQ(g.Bloc().Forme.Genre, GenreBloc::Courant);
  // Back to the loaded week kind: nothing for the grid to apply.
  Glisser h;
  h.Commencer(60, 49, G::CurseurDroite);
  EXPECT_TRUE(h.Deplacer(60, 58));
  EXPECT_TRUE(h.Deplacer(60, 50));
  EXPECT_EQ(G::Terminer(h.Bloc()), G::TFinGlissement::Rien);
}

TEST(GlissementBloc, ADurationDragIsHeldWithinTheCourseLimitsAndSnapsToTheNearestBoundary) {
  // The block covers pixels 52 to 77 down (places 5 to 7, rows of 10).
  const G::TLimitesDuree limites{1, 5, 1, 4};
  struct Pas {
    int Temps;
    bool Change;
    std::uint32_t Place;
    std::int32_t Duree;
  };
  {
    Glisser g;
    ASSERT_EQ(g.Bloc().Bornes().Top, 52);
    g.Commencer(75, 45, G::CurseurBas, limites);
    EXPECT_EQ(g.Bloc().Forme.Genre, GenreBloc::DragDuree);
    EXPECT_TRUE(g.Bloc().Forme.CoteSaisi) << "the end edge";
    const Pas pas[] = {
        {84, false, 45, 3},  // nearer the end of place 7
        {86, true, 45, 4},   // nearer the end of place 8
        {300, true, 45, 5},  // the longest the course allows
        {0, true, 45, 1},    // the shortest
        {66, true, 45, 2},
    };
    for (const Pas& p : pas) {
      EXPECT_EQ(g.Deplacer(p.Temps, 45), p.Change) << p.Temps;
      EXPECT_EQ(g.Bloc().Forme.PlaceProvisoire, p.Place) << p.Temps;
      EXPECT_EQ(g.Bloc().Forme.DureeProvisoire, p.Duree) << p.Temps;
    }
    EXPECT_EQ(G::Terminer(g.Bloc()), G::TFinGlissement::Duree);
    EXPECT_EQ(g.Bloc().Duree, 2u);
  }
  {
    Glisser g;
    g.Commencer(53, 45, G::CurseurHaut, limites);
    EXPECT_FALSE(g.Bloc().Forme.CoteSaisi) << "the start edge";
    const Pas pas[] = {
        {30, true, 44, 4},    // the longest the course allows
        {66, true, 47, 1},    // the shortest
        {100, false, 47, 1},  // held at the shortest
    };
    for (const Pas& p : pas) {
      EXPECT_EQ(g.Deplacer(p.Temps, 45), p.Change) << p.Temps;
      EXPECT_EQ(g.Bloc().Forme.PlaceProvisoire, p.Place) << p.Temps;
      EXPECT_EQ(g.Bloc().Forme.DureeProvisoire, p.Duree) << p.Temps;
    }
  }
  {
    // Back to the loaded duration: nothing for the grid to apply.
    Glisser g;
    g.Commencer(75, 45, G::CurseurBas, limites);
    EXPECT_TRUE(g.Deplacer(86, 45));
    EXPECT_TRUE(g.Deplacer(80, 45));
    EXPECT_EQ(G::Terminer(g.Bloc()), G::TFinGlissement::Rien);
  }
}

TEST(GlissementBloc, TheEvaluationSeesTheProvisionalValuesAndTheRecordIsPutBackWhateverHappens) {
  Glisser g;
  const std::uint32_t pere = g.X;
  const std::uint32_t fils = g.Cours(g.Maths, 1, A, {{L::Professeur, g.Dupont}});
  g.Filiation(pere, {{fils, 1}});
  const std::vector<std::uint8_t> avantPere = Octets(pere), avantFils = Octets(fils);
  CompteurModifications modifications;
  // A week-half drag of a parent moved two places later, its evaluation
  // failing halfway, then one that succeeds.
  for (const bool echec : {true, false}) {
    int evaluations = 0;
    G::Services.EvaluerCoursCourant = [&] {
      ++evaluations;
      EXPECT_EQ(G::CoursProvisoire, pere);
      EXPECT_EQ(C::Unite().NumeroCourant(), pere);
      TCours c{}, f{};
      ASSERT_TRUE(C::Unite().CopierArticle(pere, &c));
      ASSERT_TRUE(C::Unite().CopierArticle(fils, &f));
      EXPECT_EQ(c.Place, 47);
      EXPECT_EQ(c.Duree, 4);
      EXPECT_EQ(c.Periode, AB);
      EXPECT_EQ(f.Place, -1) << "the child keeps its place in the week";
      if (echec) throw EZem("évaluation interrompue");
    };
    ASSERT_TRUE(C::AllerAuCours(fils));
    TBloc& b = g.Bloc();
    b.Forme.Genre = GenreBloc::DragDuree;
    b.Forme.PlaceProvisoire = 47;
    b.Forme.DureeProvisoire = 4;
    b.Forme.SemaineProvisoire = AB;
    TSelectionCours selection;
    WinRubri::ReinitialiserSelection(selection);
    WinRubri::AjouterCoursASelection(pere, false, selection, AnneeEntiere);
    g.Grille.Selection = &selection;
    if (echec)
      EXPECT_THROW(G::EvaluerCoursProvisoire(b, g.Grille), EZem);
    else
      G::EvaluerCoursProvisoire(b, g.Grille);
    g.Grille.Selection = nullptr;
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(G::CoursProvisoire, 0u);
    EXPECT_EQ(Octets(pere), avantPere) << (echec ? "after an exception" : "after an evaluation");
    EXPECT_EQ(Octets(fils), avantFils);
    EXPECT_EQ(C::Unite().NumeroCourant(), fils) << "the table's current course kept";
  }
  EXPECT_EQ(modifications.Nombre, 0) << "no change of the base to save";
  G::Services = {};
}

TEST(GlissementBloc, TheGridAppliesAReleasedDragToTheCourseOrLeavesEveryTableAsItWas) {
  // The block moved, switched to both weeks, or lengthened by one place at
  // its start; then the course's record as the grid leaves it.
  struct Cas {
    const char* Nom;
    void (*Operation)(TModeleGrilleZoom&);
    std::uint32_t Place, Duree;
    std::uint8_t Semaine;
    std::int32_t PlaceCours, DureeCours;
    std::uint8_t SemaineCours;
  };
  const Cas cas[] = {
      {"move", G::PlacerCoursDuBloc, 68, 3, B, 68, 3, B},
      {"week", G::ChangerFrequenceCours, 45, 3, AB, 45, 3, AB},
      {"duration", G::ChangerDureeCours, 44, 4, A, 44, 4, A},
  };
  for (const Cas& c : cas) {
    for (const bool echec : {false, true}) {
      Glisser g;
      TBloc& b = g.Bloc();
      b.DefinirPlace(c.Place);
      b.DefinirDuree(c.Duree);
      b.DefinirEtat(c.Semaine);
      const std::vector<std::uint8_t> avant = Octets(g.X);
      // The placement writes the course, then fails.
      if (echec)
        C::ServicesFormes.PlacerCoursCourant =
            [](std::uint8_t, bool, const TypeDomaineHebdomadaire&, std::uint8_t, std::int32_t) {
              C::Unite().Tampon()->Place = 99;
              Xi::Modifier(C::Unite().Handle());
              throw EZem("placement interrompu");
            };
      CompteurModifications modifications;
      if (echec) {
        EXPECT_THROW(c.Operation(g.Grille), EZem) << c.Nom;
        EXPECT_EQ(Octets(g.X), avant) << c.Nom << ": every change undone";
        EXPECT_EQ(modifications.Nombre, 0) << c.Nom;
      } else {
        c.Operation(g.Grille);
        TCours r{};
        ASSERT_TRUE(C::Unite().CopierArticle(g.X, &r));
        EXPECT_EQ(r.Place, c.PlaceCours) << c.Nom;
        EXPECT_EQ(r.Duree, c.DureeCours) << c.Nom;
        EXPECT_EQ(r.Periode, c.SemaineCours) << c.Nom;
        EXPECT_EQ(r.Etat, C::Pose) << c.Nom;
        EXPECT_GT(modifications.Nombre, 0) << c.Nom;
      }
      C::ServicesFormes.PlacerCoursCourant = nullptr;
    }
  }
}

}  // namespace
}  // namespace zem::tests
