// The unavailabilities, wishes and week choice of a course and of its
// resources, and the half-days the establishment does not work: small
// schools → the value and reasons at each place and week.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/control/WinDiagnostic.h"

namespace zem {
namespace {

using namespace tests;

// One row of a table-driven test: a small school to build, how to evaluate one of its courses, and
// the values expected, each given as week, place, value and reasons.
struct CasRegle {
  std::string nom;
  // Fills the model and answers the course evaluated.
  std::function<std::uint32_t(TModelePlacement&)> construire;
  std::vector<Attendu> attendus;
  // Reasons treated as relaxed. A soft unavailability whose reason is in this set costs points
  // instead of forbidding the place.
  TRaisons assouplies = 0;
  // Passed on when place is negative. From 0 upwards Jouer calls EvaluerAPlace, which takes the
  // place in its stead.
  int mode = ModeNormal;
  // For a single-place evaluation, its place.
  int place = -1;
};

// Runs each row on its own bench, so that no record, link or parameter passes from one case to the
// next. The model must be complete before Preparer, and Preparer must come before the evaluation.
void Jouer(const std::vector<CasRegle>& cas) {
  for (const CasRegle& c : cas) {
    BancRegles b;
    const std::uint32_t cours = c.construire(b.m);
    b.Preparer();
    if (c.place >= 0)
      b.EvaluerAPlace(cours, c.place, c.assouplies);
    else
      b.Evaluer(cours, c.mode, c.assouplies);
    b.Verifier(c.attendus, c.nom);
  }
}

// Both ends of the place range are included and count from the start of the week, so with days of
// 10 places 12 to 13 lies on the second day. Without a set of weeks the record holds all year.
TDisponibiliteModele Dispo(std::uint8_t article, std::uint32_t numero, std::uint8_t genre,
                           int debut, int fin, TSemaines semaines = Hebdo::Annee) {
  return {article, numero, genre, debut, fin, semaines};
}

// The records of the course itself: a hard one forbids with reason 42, a soft one with 32, the
// week choice with 43. A start is hit as soon as one of the places it covers is in the record.
TEST(TContrainteIndisponibilitesEtVoeuxCours, WeekChoiceUnavailabilitiesWishesAndNamesakes) {
  const TRaisons r43 = R({43});
  const std::vector<CasRegle> cas = {
      {"a course taking neither half: weeks A and B forbidden everywhere, a week of neither free",
       [](TModelePlacement& m) {
         // Weeks 1 and 2 each get a set of their own, and the course chooses neither, so both are
         // closed at whichever place is looked at.
         m.SemainesFrequences = {Hebdo::Annee, S({1}), S({2})};
         return m.AjouterCours({.ChoixSemaine = 0});
       },
       {{1, 0, Imp, r43}, {2, 37, Imp, r43}, {2, 49, Imp, r43}}},
      {"a course of weeks A only: the weeks B forbidden",
       [](TModelePlacement& m) { return m.AjouterCours({.ChoixSemaine = 1}); },
       {{1, 0, 0}, {2, 0, Imp, r43}, {2, 12, Imp, r43}}},
      {"a hard unavailability of places 12 and 13 in week 1, a course of 2 places",
       [](TModelePlacement& m) {
         // Start 11 covers 11 and 12 and is hit, start 10 ends at 11 and is free, start 14 begins
         // after the record. Start 19 is refused for another reason: two places do not fit before
         // the end of the day.
         const std::uint32_t c = m.AjouterCours({.Duree = 2});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, IndisponibiliteDure, 12, 13, S({1})));
         return c;
       },
       {{1, 10, 0},
        {1, 11, Imp, R({42})},
        {1, 12, Imp, R({42})},
        {1, 13, Imp, R({42})},
        {1, 14, 0},
        {2, 12, 0},
        {1, 19, Imp, R({53})}}},
      {"one place unavailable: every start of a course of 3 places covering it",
       [](TModelePlacement& m) {
         // Starts 13, 14 and 15 reach place 15, while start 12 covers 12 to 14 and stays free.
         const std::uint32_t c = m.AjouterCours({.Duree = 3});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, IndisponibiliteDure, 15, 15));
         return c;
       },
       {{1, 12, 0}, {1, 13, Imp, R({42})}, {2, 15, Imp, R({42})}, {1, 16, 0}}},
      {"a soft unavailability forbids with reason 32",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, IndisponibiliteSouple, 20, 21));
         return c;
       },
       {{1, 20, Imp, R({32})}, {1, 21, Imp, R({32})}, {1, 22, 0}}},
      {"relaxed, it costs 10 per place covered by each start",
       [](TModelePlacement& m) {
         // Start 21 covers both unavailable places and costs 20. Starts 20 and 22 each cover one
         // of them and cost 10.
         const std::uint32_t c = m.AjouterCours({.Duree = 2});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, IndisponibiliteSouple, 21, 22));
         return c;
       },
       {{1, 20, -10}, {1, 21, -20}, {2, 22, -10}, {1, 23, 0}},
       R({32})},
      {"relaxed, in a single-place evaluation, it does nothing",
       [](TModelePlacement& m) {
         // The same kind of record would cost 10 here in a full evaluation. In this mode a relaxed
         // record neither forbids nor costs.
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, IndisponibiliteSouple, 20, 21));
         return c;
       },
       {{1, 20, 0}},
       R({32}),
       ModeUnePlace,
       20},
      {"a wish adds the course-wish weight, in a full evaluation only",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({});
         m.AjouterDisponibilite(Dispo(ArticleCours, c, Voeu, 30, 31));
         return c;
       },
       {{1, 30, 30}, {2, 31, 30}, {1, 32, 0}}},
      {"a placed namesake draws the course by half weight 1; one not placed does not",
       [](TModelePlacement& m) {
         // The link between namesakes is the identifier 5. The bonus of 15 is half the 30 that a
         // wish of the course gives in the case above.
         const std::uint32_t c = m.AjouterCours({.IdentifiantCours = 5});
         m.AjouterCours(
             {.Place = 33, .Etat = Pose, .DomaineCours = Hebdo::Annee, .IdentifiantCours = 5});
         m.AjouterCours({.Place = 35, .Etat = NonPlace, .IdentifiantCours = 5});
         // This one has a place but carries identifier 6, so place 37 gets no bonus.
         m.AjouterCours({.Place = 37, .Etat = Impose, .IdentifiantCours = 6});
         return c;
       },
       {{1, 33, 15}, {2, 33, 15}, {1, 35, 0}, {1, 37, 0}}},
      {"a child obeys its parent's unavailabilities and week choice",
       [](TModelePlacement& m) {
         const std::uint32_t p =
             m.AjouterCours({.Duree = 2, .Parente = CoursParent, .ChoixSemaine = 1});
         // The child leaves its own week choice unset: week 2 is forbidden to it through the
         // parent, which takes the weeks A.
         const std::uint32_t f = m.AjouterCours({.Parente = CoursFils, .CoursPere = p});
         m.AjouterDisponibilite(Dispo(ArticleCours, p, IndisponibiliteDure, 0, 9, S({1})));
         // The child's own record has no effect, as place 40 is expected free: the parent's
         // records stand in for those of the child.
         m.AjouterDisponibilite(Dispo(ArticleCours, f, IndisponibiliteDure, 40, 40));
         return f;
       },
       {{1, 3, Imp, R({42})}, {2, 3, Imp, R({43})}, {1, 40, 0}, {1, 13, 0}}},
  };
  Jouer(cas);
}

// Which owner's records bind a linked resource: a part looks to its class, a room to its outermost
// group, the others to themselves. Hard records give reason 44, soft ones 29 for a class, 30 for a
// teacher and 31 for a room.
TEST(TContrainteIndisponibilitesEtVoeuxRessource, EachResourceObeysItsOwnerRecords) {
  // A teacher 1, a class 1 with its part 1, a room 1 inside group 2 inside
  // group 3, a room 4 in no group.
  auto ecole = [](TModelePlacement& m) {
    m.DefinirPartie(1, 1);
    m.DefinirSalle(1, 2);
    m.DefinirSalle(2, 3);
  };
  // Returns a builder that runs later, inside Jouer, when the arguments of this call no longer
  // exist. They are therefore captured by value, and capturing them by reference would leave them
  // dangling.
  auto avecLien = [=](std::uint8_t genre, std::uint32_t numero, TSemaines semaines,
                      TDisponibiliteModele dispo) {
    return [=](TModelePlacement& m) {
      ecole(m);
      // With 2 places, a record on place 5 alone touches starts 4 and 5, which is why the cases
      // below expect marks one place before the record.
      const std::uint32_t c = m.AjouterCours({.Duree = 2});
      m.AjouterLien(c, genre, numero, semaines);
      m.AjouterDisponibilite(dispo);
      return c;
    };
  };
  const std::vector<CasRegle> cas = {
      {"a teacher's hard unavailability, the link of week 1 only (through the mask)",
       avecLien(GenreProfesseur, 1, S({1}),
                Dispo(ArticleProfesseur, 1, IndisponibiliteDure, 41, 42)),
       {{1, 40, Imp, R({44})}, {1, 42, Imp, R({44})}, {1, 43, 0}, {2, 41, 0}}},
      {"a teacher's soft unavailability: reason 30",
       avecLien(GenreProfesseur, 1, Hebdo::Annee,
                Dispo(ArticleProfesseur, 1, IndisponibiliteSouple, 5, 5)),
       {{1, 4, Imp, R({30})}, {2, 5, Imp, R({30})}, {1, 6, 0}}},
      {"a class's soft unavailability: reason 29",
       avecLien(GenreClasse, 1, Hebdo::Annee, Dispo(ArticleClasse, 1, IndisponibiliteSouple, 5, 5)),
       {{1, 5, Imp, R({29})}}},
      {"a part obeys its class's records",
       avecLien(GenrePartieDeClasse, 1, Hebdo::Annee,
                Dispo(ArticleClasse, 1, IndisponibiliteDure, 5, 5)),
       {{1, 5, Imp, R({44})}}},
      {"a room of a group obeys the outermost group",
       avecLien(GenreSalle, 1, Hebdo::Annee, Dispo(ArticleSalle, 3, IndisponibiliteSouple, 5, 5)),
       {{1, 5, Imp, R({31})}}},
      {"and not its own records",
       avecLien(GenreSalle, 1, Hebdo::Annee, Dispo(ArticleSalle, 1, IndisponibiliteDure, 5, 5)),
       {{1, 5, 0}}},
      {"a room in no group obeys its own",
       avecLien(GenreSalle, 4, Hebdo::Annee, Dispo(ArticleSalle, 4, IndisponibiliteDure, 5, 5)),
       {{1, 5, Imp, R({44})}}},
      {"a relaxed soft unavailability of a room costs 10 per place",
       avecLien(GenreSalle, 4, Hebdo::Annee, Dispo(ArticleSalle, 4, IndisponibiliteSouple, 5, 6)),
       {{1, 4, -10}, {1, 5, -20}, {1, 6, -10}},
       R({31})},
      {"a group's own records bind nobody: groups are never evaluated",
       avecLien(GenreGroupe, 1, Hebdo::Annee, Dispo(ArticleClasse, 1, IndisponibiliteDure, 5, 5)),
       {{1, 5, 0}}},
      {"a resource wish adds the resource-wish weight",
       avecLien(GenreProfesseur, 1, Hebdo::Annee, Dispo(ArticleProfesseur, 1, Voeu, 22, 22)),
       {{1, 21, 15}, {1, 22, 15}, {1, 23, 0}}},
      {"a hard unavailability stays in a single-place evaluation",
       avecLien(GenreProfesseur, 1, Hebdo::Annee,
                Dispo(ArticleProfesseur, 1, IndisponibiliteDure, 22, 22)),
       {{1, 22, Imp, R({44})}},
       0,
       ModeUnePlace,
       22},
  };
  Jouer(cas);
}

// A resource's records marked day by day for a course of 3 places: a hard
// unavailability over the end of a day and the start of the next, in weeks
// A and B, for a teacher linked in week A only (the mask holds week A at
// every offset: week B is not marked) and a class linked every week; a
// relaxed-reason soft one marked as hard. A diagnosed evaluation marks each
// start through the values' general walk: every place, week and reason
// must be the same as the plain evaluation's.
TEST(TContrainteIndisponibilitesEtVoeuxRessource, RecordsOverTwoDaysThroughTheMask) {
  // The starts are worked out by hand for weeks 1 and 2, then the same course is evaluated again
  // with diagnostics and the two tables are compared.
  BancRegles b;
  const std::uint32_t c = b.m.AjouterCours({.Duree = 3});
  b.m.AjouterLien(c, GenreProfesseur, 1, S({1}));
  b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  // The record spans two days. Starts 6 and 7 run into places 8 and 9, starts 10 and 11 stand on
  // it. Start 8 would pass the end of the day, so it carries 53 and not 44.
  b.m.AjouterDisponibilite(Dispo(ArticleProfesseur, 1, IndisponibiliteDure, 8, 11, S({1, 2})));
  // Week 2 only: starts 25 to 27 reach place 27, while start 24 covers 24 to 26 and stays free.
  b.m.AjouterDisponibilite(Dispo(ArticleClasse, 1, IndisponibiliteDure, 27, 27, S({2})));
  b.m.AjouterDisponibilite(Dispo(ArticleClasse, 1, IndisponibiliteSouple, 33, 33, S({1, 2})));
  // Place 39 ends the fourth day and blocks start 37, which covers 37 to 39. Places 40 and 41
  // block the starts 40 and 41 of the next day, and 42 is free.
  b.m.AjouterDisponibilite(Dispo(ArticleClasse, 1, IndisponibiliteDure, 39, 41, S({1})));
  b.Preparer();
  b.Evaluer(c);
  const TRaisons r29 = R({29}), r44 = R({44}), r53 = R({53});
  b.Verifier({{1, 5, 0},         {1, 6, Imp, r44},   {1, 7, Imp, r44},   {1, 8, Imp, r53},
              {1, 10, Imp, r44}, {1, 11, Imp, r44},  {1, 12, 0},         {2, 6, 0},
              {2, 7, 0},         {2, 10, 0},         {2, 11, 0},         {1, 25, 0},
              {2, 24, 0},        {2, 25, Imp, r44},  {2, 26, Imp, r44},  {2, 27, Imp, r44},
              {2, 28, Imp, r53}, {1, 31, Imp, r29},  {2, 32, Imp, r29},  {2, 33, Imp, r29},
              {1, 34, 0},        {1, 37, Imp, r44},  {1, 38, Imp, r53},  {1, 39, Imp, r53},
              {1, 40, Imp, r44}, {1, 41, Imp, r44},  {1, 42, 0},         {2, 37, 0},
              {2, 38, Imp, r53}, {2, 40, 0}},
             "two days, weeks A and B, through the mask");
  // The second evaluation writes into the same table, so the plain result has to be copied out
  // before it.
  const std::unique_ptr<TValeursPlaces> simple = TValeursPlaces::CreerDepuis(*b.valeurs);
  simple->CopierTout(*b.valeurs);
  TDiagnostics diagnostics(b.m.Geometrie.PlacesParSemaine, b.index.Semaines(), &b.m);
  b.Evaluer(c, ModeNormal, 0, &diagnostics);
  EXPECT_TRUE(b.valeurs->MemesValeurs(*simple));
  EXPECT_EQ(diagnostics.LireRaisonsRessource(GenreProfesseur, 1, S({1}), 10), r44);
  // A single-place evaluation marks the evaluated day's share only.
  for (const int place : {7, 10}) {
    // Place 7 meets the record through places 8 and 9, place 10 through 10 and 11. Week 2 stays
    // possible at both because the teacher is linked in week 1 alone.
    b.EvaluerAPlace(c, place);
    EXPECT_FALSE(b.valeurs->EstSemainePossible(1, place)) << place;
    EXPECT_TRUE(b.valeurs->EstSemainePossible(2, place)) << place;
  }
}

// A parent of 4 places whose child of 2 places, at offset 2, holds the
// class: its mask leaves offsets 0 and 1 empty, so only the starts that put
// offset 2 or 3 on an unavailable place are marked, on each day's share.
TEST(TContrainteIndisponibilitesEtVoeuxRessource, OnlyTheOffsetsOfTheMaskAreMarked) {
  // The child's place is its offset inside the parent, so a start s of the parent puts the class
  // on places s + 2 and s + 3.
  BancRegles b;
  const std::uint32_t p = b.m.AjouterCours({.Duree = 4, .Parente = CoursParent});
  const std::uint32_t f =
      b.m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = p, .Place = 2});
  b.m.AjouterLien(p, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(f, GenreClasse, 1, Hebdo::Annee);
  // Starts 11, 12 and 13 put the class on 14 or 15. Start 14 covers both places too, but the class
  // is then on 16 and 17, so it is free.
  b.m.AjouterDisponibilite(Dispo(ArticleClasse, 1, IndisponibiliteDure, 14, 15, S({1, 2})));
  // In week 2 start 16 puts the class on 18 and 19 and is hit. Start 20 stands on an unavailable
  // place with an offset where the class is absent, and stays free.
  b.m.AjouterDisponibilite(Dispo(ArticleClasse, 1, IndisponibiliteDure, 19, 20, S({2})));
  b.Preparer();
  b.Evaluer(p);
  const TRaisons r44 = R({44});
  b.Verifier({{1, 10, 0},        {1, 11, Imp, r44}, {2, 12, Imp, r44}, {1, 13, Imp, r44},
              {1, 14, 0},        {2, 15, 0},        {1, 16, 0},        {2, 16, Imp, r44},
              {2, 20, 0},        {2, 21, 0}},
             "a parent's mask");
  const std::unique_ptr<TValeursPlaces> simple = TValeursPlaces::CreerDepuis(*b.valeurs);
  simple->CopierTout(*b.valeurs);
  TDiagnostics diagnostics(b.m.Geometrie.PlacesParSemaine, b.index.Semaines(), &b.m);
  b.Evaluer(p, ModeNormal, 0, &diagnostics);
  EXPECT_TRUE(b.valeurs->MemesValeurs(*simple));
}

// With midday at places 4 and 5 of a day, the morning is 0 to 3 and the afternoon 6 to 9. Midday
// closes when both halves are closed, as on the third day, and stays open when one is.
TEST(TContrainteIndisponibilitesEtVoeuxRessource, HalfDaysTheEstablishmentDoesNotWork) {
  BancRegles b;
  TParametresRegles& p = b.m.Parametres;
  p.DebutDemiPension = 4;
  p.FinDemiPension = 6;
  p.MatinsNonTravailles[1] = true;
  p.MatinsNonTravailles[2] = true;
  p.ApresMidisNonTravailles[2] = true;
  p.ApresMidisNonTravailles[3] = true;
  const std::uint32_t c = b.m.AjouterCours({});
  b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(c);
  const TRaisons r52 = R({52});
  b.Verifier({{1, 10, Imp, r52},
              {1, 13, Imp, r52},
              {1, 14, 0},
              {1, 15, 0},
              {2, 24, Imp, r52},  // a whole day, midday included
              {1, 25, Imp, r52},
              {1, 35, 0},
              {1, 36, Imp, r52},
              {2, 39, Imp, r52},
              {1, 0, 0},
              {1, 49, 0}},
             "half-days");
  // A single-place evaluation looks at its own day only.
  b.EvaluerAPlace(c, 15);
  // Place 25 is forbidden in the full evaluation above but lies on another day, so it is left
  // unmarked here. Place 13 shows that the evaluated day is marked beyond the evaluated place.
  EXPECT_TRUE(b.valeurs->EstSemainePossible(1, 15));
  EXPECT_TRUE(b.valeurs->EstSemainePossible(1, 25));
  EXPECT_FALSE(b.valeurs->EstSemainePossible(1, 13));
}

// One half-day closed, and no other, is enough for the closed half-days to
// be looked at: a morning of the first day or of a middle one, an afternoon
// of the last.
TEST(TContrainteIndisponibilitesEtVoeuxRessource, OneHalfDayNotWorkedIsEnough) {
  // Each case sets a single flag, so a check that skipped one of these days or one of the two
  // arrays would leave its places open and fail here.
  const TRaisons r52 = R({52});
  struct Cas {
    const char* nom;
    // Chooses the array that receives the flag: mornings when true, afternoons when false.
    bool matin;
    int jour;
    std::vector<Attendu> attendus;
  };
  const std::vector<Cas> cas{
      {"the first day's morning",
       true,
       0,
       {{1, 0, Imp, r52}, {2, 3, Imp, r52}, {1, 4, 0}, {1, 10, 0}}},
      {"the fourth day's morning",
       true,
       3,
       {{1, 30, Imp, r52}, {2, 33, Imp, r52}, {1, 34, 0}, {1, 36, 0}, {1, 29, 0}}},
      {"the last day's afternoon",
       false,
       4,
       {{1, 45, 0}, {1, 46, Imp, r52}, {2, 49, Imp, r52}, {1, 36, 0}}},
  };
  for (const Cas& k : cas) {
    BancRegles b;
    TParametresRegles& p = b.m.Parametres;
    // These bounds make the fourth day's morning 30 to 33 and the last day's afternoon 46 to 49.
    // Places 34 and 45 are midday and stay open, since the other half of the day is worked.
    p.DebutDemiPension = 4;
    p.FinDemiPension = 6;
    (k.matin ? p.MatinsNonTravailles : p.ApresMidisNonTravailles)[static_cast<std::size_t>(k.jour)] =
        true;
    const std::uint32_t c = b.m.AjouterCours({});
    b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(c);
    b.Verifier(k.attendus, k.nom);
  }
}

}  // namespace
}  // namespace zem
