// The planning pages' geometry: the layout numbers of the four states, with
// and without the single grid and a footer, on one page size; where each
// resource of a day falls, block by block and page by page; where the day
// blocks of a page holding every chosen day go.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "print/framework/ParametresPlannings.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinPrPla.h"

namespace zem::tests {
namespace {

namespace Dessin = WinPrPla;

// A sheet of 2970 × 2100 pixels (landscape) or 2100 × 2970, margins of
// 100, 10 places printed, 12 resources a grid, row titles 200 wide, texts
// 30 high, a divisor of 10.
Dessin::TEntreesMiseEnPage PagePla(bool portrait, bool travers) {
  // Only what the cases share is set. The number of grids a page, the day counts and the footer
  // keep the type's initial values until a test changes them.
  Dessin::TEntreesMiseEnPage e;
  e.LargeurPage = portrait ? 2100 : 2970;
  e.HauteurPage = portrait ? 2970 : 2100;
  // The margins leave 2770 × 1900 in landscape and 1900 × 2770 in portrait, the figures from which
  // the expected sizes below follow.
  e.MargeGauche = e.MargeHaut = e.MargeDroite = e.MargeBas = 100;
  e.Portrait = portrait;
  e.PlacesEnTravers = travers;
  e.PremierePlace = 2;
  // Both ends are printed: 11 - 2 + 1 gives the 10 places checked as NP.
  e.DernierePlace = 11;
  e.RessourcesParGrille = 12;
  e.LargeurTitres = 200;
  e.TailleTexte = 30;
  e.Diviseur = 10;
  return e;
}

struct AttenduPla {
  // The values are given by position and nearly all have the same type, so the compiler would not
  // notice two of them swapped. The order here, in the cases and in the test's own copy of the
  // result must change together.
  std::int32_t Etat, NX, NY, OX, TS, LX, HY, GT, GL, CW, GR, RH, GB, Dixieme;
  bool GrilleUnique;
};

TEST(MiseEnPagePlanning, TheLayoutNumbersOfTheFourStates) {
  struct CasPla {
    const char* Nom;
    Dessin::TEntreesMiseEnPage Entrees;
    AttenduPla A;
  };
  std::vector<CasPla> cas;
  {
    // Across, the grids stand side by side: 2770 / 2 = 1385, less 200 of titles, over 10 places
    // gives CW 118, and GR = 200 + 10 × 118 = 1380. Down the page, (1900 - 146) / 12 gives RH 146
    // and GB = 146 + 12 × 146 = 1898. Divisions drop their remainder, so a grid may end a little
    // short of its share.
    auto e = PagePla(false, true);
    e.GrillesParPage = 2;
    cas.push_back({"landscape across, 2 grids a page", e,
                   {3, 2, 1, 0, 48, 20, 105, 146, 200, 118, 1380, 146, 1898, 14, false}});
    // The footer comes off the height only: (1800 - 138) / 12 gives RH 138, while CW and GR do not
    // move.
    e.HauteurPied = 100;
    cas.push_back({"the same with a footer", e,
                   {3, 2, 1, 0, 46, 20, 100, 138, 200, 118, 1380, 138, 1794, 13, false}});
  }
  {
    // On a single grid the titles are taken once for the page, as OX 200, and not in each block:
    // (2770 - 200 - 8) / 10 gives CW 256. The five days share the height, 1900 / 5 = 380, so RH =
    // (380 - 194) / 12 = 15.
    auto e = PagePla(false, true);
    e.TousJoursSurUnePage = e.GrilleUnique = true;
    e.JoursCoches = 5;
    e.NombreX = 1;
    e.NombreY = 5;
    cas.push_back({"landscape across, 5 days on one grid", e,
                   {3, 1, 5, 200, 48, 0, 153, 194, 8, 256, 2568, 15, 374, 1, true}});
  }
  {
    // Places down swap the roles: the 12 resources share the width, (1900 - 73) / 12 = 152 for CW,
    // and the 10 places the height of one of three stacked grids, (923 - 213) / 10 = 71 for RH.
    // Dixieme then comes from CW, 152 / 10 = 15, where places across take it from RH.
    auto e = PagePla(true, false);
    e.GrillesParPage = 3;
    cas.push_back({"portrait down, 3 grids a page", e,
                   {0, 1, 3, 0, 56, 0, 153, 213, 73, 152, 1897, 71, 923, 15, false}});
  }
  {
    // Here the days stand side by side after an OX of 60: (1900 - 60) / 3 = 613 a day, and (613 -
    // 23) / 12 gives CW 49.
    auto e = PagePla(true, false);
    e.TousJoursSurUnePage = e.GrilleUnique = true;
    e.JoursCoches = 3;
    e.NombreX = 3;
    e.NombreY = 1;
    cas.push_back({"portrait down, 3 days on one grid", e,
                   {0, 3, 1, 60, 56, 0, 153, 209, 23, 49, 611, 274, 2949, 4, true}});
  }
  {
    auto e = PagePla(true, true);
    e.GrillesParPage = 2;
    cas.push_back({"portrait across, 2 grids a page", e,
                   {1, 2, 1, 0, 56, 20, 153, 213, 200, 75, 950, 213, 2769, 21, false}});
    // No single grid where the places run along the short side.
    e.TousJoursSurUnePage = e.GrilleUnique = true;
    // The request is dropped without an error: GrilleUnique comes back false, OX stays 0 and each
    // block keeps its own 200 of titles, so the numbers equal those of two ordinary grids.
    e.JoursCoches = 2;
    e.NombreX = 2;
    e.NombreY = 1;
    cas.push_back({"portrait across, 2 days, single grid refused", e,
                   {1, 2, 1, 0, 56, 20, 153, 213, 200, 75, 950, 213, 2769, 21, false}});
  }
  {
    // Completes the four states: landscape counts 2 and places across 1, so landscape with places
    // down is 2.
    auto e = PagePla(false, false);
    cas.push_back({"landscape down, 1 grid a page", e,
                   {2, 1, 1, 0, 48, 0, 105, 146, 106, 222, 2770, 175, 1896, 22, false}});
  }
  // The numbers are compared one by one so that a failure names the one that moved.
  for (const CasPla& c : cas) {
    const Dessin::TMiseEnPage m = Dessin::CalculerMiseEnPage(c.Entrees, false);
    const AttenduPla obtenu{m.Etat, m.NX, m.NY, m.OX, m.TS, m.LX, m.HY, m.GT,
                         m.GL,   m.CW, m.GR, m.RH, m.GB, m.Dixieme, m.GrilleUnique};
    const AttenduPla& a = c.A;
    EXPECT_EQ(obtenu.Etat, a.Etat) << c.Nom;
    EXPECT_EQ(obtenu.NX, a.NX) << c.Nom;
    EXPECT_EQ(obtenu.NY, a.NY) << c.Nom;
    EXPECT_EQ(obtenu.OX, a.OX) << c.Nom;
    EXPECT_EQ(obtenu.TS, a.TS) << c.Nom;
    EXPECT_EQ(obtenu.LX, a.LX) << c.Nom;
    EXPECT_EQ(obtenu.HY, a.HY) << c.Nom;
    EXPECT_EQ(obtenu.GT, a.GT) << c.Nom;
    EXPECT_EQ(obtenu.GL, a.GL) << c.Nom;
    EXPECT_EQ(obtenu.CW, a.CW) << c.Nom;
    EXPECT_EQ(obtenu.GR, a.GR) << c.Nom;
    EXPECT_EQ(obtenu.RH, a.RH) << c.Nom;
    EXPECT_EQ(obtenu.GB, a.GB) << c.Nom;
    EXPECT_EQ(obtenu.Dixieme, a.Dixieme) << c.Nom;
    EXPECT_EQ(obtenu.GrilleUnique, a.GrilleUnique) << c.Nom;
    // The step from one block to the next is the block's drawn size, 1380 in the first case and
    // not the 1385 of its share of the page.
    EXPECT_EQ(m.SW, m.GR) << c.Nom;
    EXPECT_EQ(m.SH, m.GB) << c.Nom;
    EXPECT_EQ(m.NP, 10) << c.Nom;
    EXPECT_FALSE(m.HorairesDansCours) << c.Nom;
  }
}

TEST(MiseEnPagePlanning, ASinglePrintedPlacePutsTheTimesInsideTheCourses) {
  auto e = PagePla(false, true);
  // Equal first and last places still print one place, since both ends count.
  e.PremierePlace = e.DernierePlace = 4;
  const Dessin::TMiseEnPage m = Dessin::CalculerMiseEnPage(e, false);
  EXPECT_EQ(m.NP, 1);
  EXPECT_TRUE(m.HorairesDansCours);
  // One grid a page 2770 wide, less the row titles, for one place.
  EXPECT_EQ(m.CW, 2570);
  // The second argument alone also puts the times inside, even with ten places printed.
  EXPECT_TRUE(Dessin::CalculerMiseEnPage(PagePla(false, true), true).HorairesDansCours);
}

// A resource's rank gives its block by division by the resources a grid, and its band by the
// remainder; the block's rank gives the page in the same way. With 3 a grid and 2 grids a page,
// the seventh resource, rank 6, is in block 2, hence page 1, band 0.
TEST(MiseEnPagePlanning, ResourcesFillTheBlocksOfAPageThenTheNextPage) {
  struct CasPla {
    const char* Nom;
    bool Portrait, Travers;
    std::int32_t Grilles, R, Nombre;
    // Of each resource: page, origin, band, opens a block, ends the page.
    std::vector<Dessin::TPlaceRessource> Attendues;
  };
  std::vector<CasPla> cas;
  // 12 a grid, 2 grids a page, places across: 12 + 1 on one page.
  {
    std::vector<Dessin::TPlaceRessource> a;
    // The twelfth resource fills its block but does not end the page, as a second block follows on
    // it. The thirteenth opens that block and, being the last of all, ends the page too.
    for (int n = 0; n < 12; ++n) a.push_back({0, 0, 0, n, n == 0, false});
    a.push_back({0, 1380, 0, 0, true, true});
    cas.push_back({"13 resources across", false, true, 2, 12, 13, a});
  }
  // 3 a grid, 2 grids a page, places across (blocks 1380 apart): a full
  // page, then one more.
  cas.push_back({"7 resources across",
                 false,
                 true,
                 2,
                 3,
                 7,
                 {{0, 0, 0, 0, true, false},
                  {0, 0, 0, 1, false, false},
                  {0, 0, 0, 2, false, false},
                  {0, 1380, 0, 0, true, false},
                  {0, 1380, 0, 1, false, false},
                  {0, 1380, 0, 2, false, true},
                  {1, 0, 0, 0, true, true}}});
  // 2 a grid, 3 grids a page, places down: the blocks stacked 923 apart.
  cas.push_back({"5 resources down",
                 true,
                 false,
                 3,
                 2,
                 5,
                 {{0, 0, 0, 0, true, false},
                  {0, 0, 0, 1, false, false},
                  {0, 0, 923, 0, true, false},
                  {0, 0, 923, 1, false, false},
                  {0, 0, 1846, 0, true, true}}});
  // One a grid: each resource opens its block.
  cas.push_back({"1 a grid",
                 false,
                 true,
                 2,
                 1,
                 3,
                 {{0, 0, 0, 0, true, false}, {0, 1380, 0, 0, true, true}, {1, 0, 0, 0, true, true}}});
  for (const CasPla& c : cas) {
    auto e = PagePla(c.Portrait, c.Travers);
    e.GrillesParPage = c.Grilles;
    // Changing the resources a grid leaves the steps of 1380 and 923 as they were, because these
    // run along the places, whose number does not change.
    e.RessourcesParGrille = c.R;
    const Dessin::TMiseEnPage m = Dessin::CalculerMiseEnPage(e, false);
    EXPECT_EQ(Dessin::PlacerRessources(c.Nombre, m), c.Attendues) << c.Nom;
  }
}

// The layout is filled by hand with what the placing needs, so this test does not depend on the
// page computation. Block 2 shows the two orders: second row, {0, 70}, across; second column,
// {100, 0}, down.
TEST(MiseEnPagePlanning, DayBlocksGoRowByRowAcrossAndColumnByColumnDown) {
  Dessin::TMiseEnPage m;
  m.NX = 2;
  m.NY = 2;
  m.SW = 100;
  m.SH = 70;
  m.Etat = 3;
  // The fifth block lies beyond the 2 × 2 page and simply goes on, to {0, 140} here and {200, 0}
  // down: the placing does not turn to a new page.
  const std::vector<Dessin::TOrigine> travers = {{0, 0}, {100, 0}, {0, 70}, {100, 70}, {0, 140}};
  for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(Dessin::PlacerBlocJour(k, m), travers[k]) << k;
  m.Etat = 0;
  const std::vector<Dessin::TOrigine> bas = {{0, 0}, {0, 70}, {100, 0}, {100, 70}, {200, 0}};
  for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(Dessin::PlacerBlocJour(k, m), bas[k]) << k;
}

TEST(ContenusPlanning, WhatTheBoxesWriteFollowsTheKindsFields) {
  namespace PP = ParametresPlannings;
  namespace PU = WinPrUtl;
  using TP = TypeParametresPlannings;
  using F = TOctetsPlannings TP::*;
  using C = WinPrZem::TContenusBlocs;
  // Slot and Genre are separate because the settings are read at the slot of the current planning
  // while the kind is passed to the call: the parts' case reads slot 1 with the parts' kind.
  struct CasContenu {
    const char* Nom;
    std::uint8_t Slot, Genre;
    std::vector<F> Caches;  // set to 1 in the slot
    std::vector<bool C::*> Vrais;  // the options that come out true
  };
  const std::vector<bool C::*> rien;
  // Some options are derived from several bytes. Hiding the classes also hides the groups and
  // cancels the naming of groups and the parts-only choice. With all seven contents hidden the
  // blocks are empty; leave the subject out of the hidden ones and it is reported as standing
  // alone.
  const std::vector<CasContenu> cas = {
      {"teachers, defaults", 0, PU::GenreProfesseur, {}, {}},
      {"teachers, group named", 0, PU::GenreProfesseur, {&TP::GroupePrecise}, {&C::GroupesPrecises}},
      {"teachers, classes hidden drop the group",
       0,
       PU::GenreProfesseur,
       {&TP::GroupePrecise, &TP::UniquementParties, &TP::SansClassesProf},
       {&C::SansClasses, &C::SansGroupes}},
      {"teachers, everything hidden",
       0,
       PU::GenreProfesseur,
       {&TP::SansClassesProf, &TP::SansSallesProf, &TP::SansMatieresProf, &TP::SansPonderationsProf,
        &TP::SansAlternancesProf, &TP::SansSitesProf, &TP::SansLibelleCoursProf},
       {&C::SansClasses, &C::SansGroupes, &C::SansSalles, &C::SansMatieres, &C::SansPonderations,
        &C::SansAlternances, &C::SansSites, &C::SansLibellesCours, &C::BlocsVides}},
      {"teachers, the subject only",
       0,
       PU::GenreProfesseur,
       {&TP::SansClassesProf, &TP::SansSallesProf, &TP::SansPonderationsProf,
        &TP::SansAlternancesProf, &TP::SansSitesProf, &TP::SansLibelleCoursProf},
       {&C::SansClasses, &C::SansGroupes, &C::SansSalles, &C::SansPonderations,
        &C::SansAlternances, &C::SansSites, &C::SansLibellesCours, &C::MatiereSeule}},
      // The classes' kind names its groups by default.
      {"classes, defaults", 1, PU::GenreClasse, {}, {&C::GroupesPrecises}},
      {"classes, only parts", 1, PU::GenreClasse, {&TP::UniquementParties},
       {&C::GroupesPrecises, &C::PartiesSeules}},
      {"classes, groups and parts hidden",
       1,
       PU::GenreClasse,
       {&TP::UniquementParties, &TP::SansGroupesOuPartiesClasse},
       {&C::SansGroupes}},
      {"rooms, teachers and classes hidden",
       2,
       PU::GenreSalle,
       {&TP::SansProfsSalle, &TP::SansClassesSalle, &TP::GroupePrecise},
       {&C::SansProfesseurs, &C::SansClasses, &C::SansGroupes}},
      {"parts printed with their class's full name",
       1,
       PU::GenrePartie,
       {},
       {&C::GroupesPrecises}},
  };
  // Every option listed here is compared in each case, so one that comes on unexpectedly fails as
  // well. An option expected by a case but absent from this list would go unchecked.
  const std::vector<bool C::*> toutes = {
      &C::SansProfesseurs, &C::SansClasses,     &C::SansGroupes,       &C::SansSalles,
      &C::SansMatieres,    &C::SansPonderations, &C::SansAlternances,  &C::SansSites,
      &C::SansLibellesCours, &C::BlocsVides,    &C::MatiereSeule,      &C::NomsCompletsParties,
      &C::GroupesPrecises, &C::PartiesSeules};
  for (const CasContenu& c : cas) {
    // The settings are shared, so the defaults come back before each case; otherwise the bytes set
    // by the previous one would still count.
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = c.Slot;
    for (F f : c.Caches) (PP::Parametres.*f)[c.Slot] = 1;
    const C obtenu = Dessin::ContenusDuGenre(c.Genre);
    for (bool C::*o : toutes) {
      const bool attendu = std::find(c.Vrais.begin(), c.Vrais.end(), o) != c.Vrais.end();
      EXPECT_EQ(obtenu.*o, attendu) << c.Nom << " option " << (&o - &toutes[0]);
    }
  }
  // Parts by their full name when the set says so.
  PP::InitialiserParametresPlannings(false);
  PP::GenrePlanning = 1;
  // The byte works in the negative: 0 turns the full names on, whereas the defaults left them off
  // in the parts' case above.
  PP::Parametres.SansNomCompletParties[1] = 0;
  EXPECT_TRUE(Dessin::ContenusDuGenre(PU::GenrePartie).NomsCompletsParties);
  // Puts the shared settings and the current slot back to a known state for the tests that run
  // afterwards.
  PP::InitialiserParametresPlannings(true);
  PP::GenrePlanning = 0;
}

}  // namespace
}  // namespace zem::tests
