// The subject pairs of a class: small schools → the value and reasons at
// each place and week. Subjects: French 1, Maths 2, Physics 3. Without
// half-board the grid's mornings end at place 6 and its afternoons start at
// place 4; the weeks run Monday to Friday.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem {
namespace {

using namespace tests;

enum : std::uint32_t { Francais = 1, Maths = 2, Physique = 3 };

struct CoursPose {
  std::uint32_t matiere;
  std::int32_t place;
  std::int32_t duree;
  // The weeks of its link to the class.
  TSemaines semaines = Hebdo::Annee;
};

struct CasMatieres {
  std::string nom;
  std::vector<TContrainteMatiereModele> contraintes;
  std::vector<CoursPose> poses;
  // The evaluated course.
  std::uint32_t matiere;
  std::vector<Attendu> attendus;
  std::int32_t placesParHeure = 1;
  std::uint32_t options = 0;
  TRaisons assouplies = 0;
  std::uint8_t genre = GenreClasse;
};

TContrainteMatiereModele Paire(std::uint32_t m1, std::uint32_t m2, std::uint8_t type,
                               std::int32_t maxHeures = 0) {
  return {
      .Classe = 1, .Matiere1 = m1, .Matiere2 = m2, .Incompatibilite = type, .MaxHeures = maxHeures};
}

TEST(TContraintesMatieres, TheSubjectPairsOfAClass) {
  const std::vector<CasMatieres> cas{
      // A French course of two places on Monday morning: Maths not in that
      // morning, better in the afternoon, a little worse the day after.
      {"not in the same half-day",
       {Paire(Francais, Maths, MatieresMemeDemiJournee)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 3, Imp, R({16})},
        {2, 5, Imp, R({16})},
        {1, 6, 8},
        {2, 9, 8},
        {1, 12, -10},
        {1, 25, 0}}},
      {"the other subject of the pair",
       {Paire(Francais, Maths, MatieresMemeDemiJournee)},
       {{Maths, 0, 2}},
       Francais,
       {{1, 3, Imp, R({16})}, {1, 6, 8}, {1, 12, -10}}},
      {"a part of the class follows its class's records",
       {Paire(Francais, Maths, MatieresMemeDemiJournee)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 3, Imp, R({16})}, {1, 6, 8}},
       1,
       0,
       0,
       GenrePartieDeClasse},
      {"not on the same day",
       {Paire(Francais, Maths, MatieresMemeJournee)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 7, Imp, R({15})}, {2, 3, Imp, R({15})}, {1, 12, -10}, {2, 19, -10}, {1, 22, 0}}},
      // A subject paired with itself: its own course keeps it off the day.
      {"a subject not twice on the same day",
       {Paire(Maths, Maths, MatieresMemeJournee)},
       {{Maths, 0, 2}},
       Maths,
       {{1, 7, Imp, R({15})}, {2, 3, Imp, R({15})}, {1, 12, -10}, {2, 19, -10}, {1, 22, 0}}},
      // No course of the other subject: the evaluated one alone is under
      // the limit everywhere, a course of another subject counts nothing.
      {"not on the same day, no course of the other subject",
       {Paire(Francais, Maths, MatieresMemeJournee)},
       {},
       Maths,
       {{1, 0, 0}, {1, 7, 0}, {2, 3, 0}, {1, 12, 0}, {1, 49, 0}}},
      // The class holds French in week 1 only: the pair, whose rule is
      // prepared at that course, keeps Maths off Monday in that week alone.
      {"not on the same day, the other subject in one week",
       {Paire(Francais, Maths, MatieresMemeJournee)},
       {{Francais, 0, 2, S({1})}},
       Maths,
       {{1, 7, Imp, R({15})}, {2, 7, 0}, {2, 3, 0}, {1, 12, -10}, {2, 12, 0}}},
      // Two pairs of the same day, a course of the second one's subject
      // alone: only the second keeps Maths off its day.
      {"not on the same day, two pairs, a course of the second",
       {Paire(Francais, Maths, MatieresMemeJournee), Paire(Physique, Maths, MatieresMemeJournee)},
       {{Physique, 10, 1}},
       Maths,
       {{1, 12, Imp, R({15})},
        {2, 17, Imp, R({15})},
        {1, 3, -10},
        {2, 9, -10},
        {1, 20, -10},
        {1, 22, -10},
        {2, 29, -10},
        {1, 32, 0}}},
      {"not on the same day, a course of another subject",
       {Paire(Francais, Maths, MatieresMemeJournee)},
       {{Physique, 0, 2}},
       Maths,
       {{1, 7, 0}, {2, 3, 0}, {1, 12, 0}}},
      {"the half-day rule relaxed is not made",
       {Paire(Francais, Maths, MatieresMemeDemiJournee)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 3, 0}, {1, 6, 0}, {1, 12, 0}},
       1,
       0,
       R({16, 17, 18})},
      {"a subject the pair does not name",
       {Paire(Francais, Maths, MatieresMemeJournee)},
       {{Physique, 0, 2}},
       Maths,
       {{1, 3, 0}, {1, 12, 0}}},
      // French on Wednesday: Tuesday to Thursday forbidden for Maths; the
      // free days left are Monday and Friday, each the end of its run.
      {"not on two following days",
       {Paire(Francais, Maths, MatieresDeuxJours)},
       {{Francais, 22, 1}},
       Maths,
       {{1, 5, 800},
        {1, 15, Imp, R({19})},
        {2, 25, Imp, R({19})},
        {1, 35, Imp, R({19})},
        {1, 45, 1200}}},
      // Two places an hour: Maths ends at offset 5, Physics may not start
      // within the hour after it, and may come before it.
      {"Physics not within an hour after Maths",
       {Paire(Maths, Physique, MatieresSuccessionInterdite)},
       {{Maths, 4, 2}},
       Physique,
       {{1, 6, Imp, R({14})}, {2, 7, Imp, R({14})}, {1, 8, 0}, {1, 3, 0}},
       2},
      {"Maths not within the hour before Physics",
       {Paire(Maths, Physique, MatieresSuccessionInterdite)},
       {{Physique, 8, 1}},
       Maths,
       {{1, 6, Imp, R({14})}, {1, 7, Imp, R({14})}, {1, 9, 0}, {1, 5, 0}},
       2},
      {"Maths after Physics is free",
       {Paire(Maths, Physique, MatieresSuccessionInterdite)},
       {{Maths, 4, 2}},
       Maths,
       {{1, 6, 0}, {1, 7, 0}}},
      // French and Maths together at most two places a half-day, each week
      // alone: Monday morning holds two of French.
      {"the two subjects at their maximum of a half-day",
       {Paire(Francais, Maths, MatieresMaxDemiJournee, 2)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 3, Imp, R({26})}, {2, 2, Imp, R({26})}, {1, 7, -160}, {1, 15, -40}, {1, 25, 0}},
       1,
       1u << 1},
      {"the two subjects at their maximum of a day",
       {Paire(Francais, Maths, MatieresMaxJournee, 2)},
       {{Francais, 0, 2}},
       Maths,
       {{1, 7, Imp, R({25})}, {1, 12, -20}, {1, 25, 0}},
       1,
       1u << 1},
  };
  for (const CasMatieres& c : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10 / c.placesParHeure, 10);
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.Parametres.OptionsPlacement = c.options;
    b.m.DefinirPartie(1, 1);
    // The base holds a record of a kind that binds both ways in both orders.
    for (const TContrainteMatiereModele& x : c.contraintes) {
      b.m.AjouterContrainteMatiere(x);
      if (x.Incompatibilite != MatieresSuccessionInterdite)
        b.m.AjouterContrainteMatiere(Paire(x.Matiere2, x.Matiere1, x.Incompatibilite, x.MaxHeures));
    }
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = c.matiere});
    b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee);
    for (const CoursPose& p : c.poses) {
      const std::uint32_t autre = b.m.AjouterCours({.Duree = p.duree,
                                                    .Place = p.place,
                                                    .Etat = Pose,
                                                    .DomaineCours = Hebdo::Annee,
                                                    .Matiere = p.matiere});
      b.m.AjouterLien(autre, GenreClasse, 1, p.semaines);
    }
    b.Preparer();
    b.Evaluer(cours, ModeNormal, c.assouplies);
    b.Verifier(c.attendus, c.nom);
  }
}

// A course of one place of the subject, of every week, for class 1: placed
// at the place given, else left to place.
std::uint32_t CoursDeLaClasse(BancRegles& b, std::uint32_t matiere, std::int32_t place = -1) {
  const std::uint32_t c =
      place < 0 ? b.m.AjouterCours({.Duree = 1, .Matiere = matiere})
                : b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose,
                                    .DomaineCours = Hebdo::Annee, .Matiere = matiere});
  b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  return c;
}

// A parent of class 1 of the places given, its children teaching Physics
// every week at its first place and Maths in week 1 alone at its second.
std::uint32_t PereMathsEnSemaine1(BancRegles& b, std::int32_t duree) {
  const std::uint32_t pere = b.m.AjouterCours({.Duree = duree, .Parente = CoursParent});
  b.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
  std::int32_t decalage = 0;
  for (const auto& [matiere, semaines] :
       {std::pair<std::uint32_t, TSemaines>{Physique, Hebdo::Annee}, {Maths, S({1})}}) {
    const std::uint32_t fils = b.m.AjouterCours({.Duree = 1,
                                                 .Parente = CoursFils,
                                                 .CoursPere = pere,
                                                 .Place = decalage++,
                                                 .Matiere = matiere});
    b.m.AjouterLien(fils, GenreClasse, 1, semaines);
  }
  return pere;
}

// What a class's records give a course of one subject is kept from one
// evaluation to the next: evaluated again, with a course of another subject
// in between, and after a record added to the class (the model indexed
// again), a Maths course has the values and reasons an engine made afresh
// gives it. French and Maths never on one day, Physics and Maths once
// added; French on Monday, Physics on Tuesday.
TEST(TContraintesMatieres, TheRecordsKeptForASubjectFollowTheClasssRecords) {
  BancRegles b;
  b.m.DefinirPartie(1, 1);
  for (const auto& [m1, m2] : {std::pair{Francais, Maths}, {Maths, Francais}})
    b.m.AjouterContrainteMatiere(Paire(m1, m2, MatieresMemeJournee));
  CoursDeLaClasse(b, Francais, 2);
  CoursDeLaClasse(b, Physique, 12);
  const std::uint32_t maths = CoursDeLaClasse(b, Maths);
  const std::uint32_t physique = CoursDeLaClasse(b, Physique);
  b.Preparer();
  const auto table = [](BancRegles& x, std::uint32_t cours) {
    x.Evaluer(cours);
    std::vector<std::pair<std::int32_t, TRaisons>> t;
    for (std::int32_t q = 0; q < x.m.Geometrie.PlacesParSemaine; ++q)
      t.emplace_back(x.valeurs->EstSemainePossible(1, q) ? x.valeurs->Valeur(1, q) : -999999,
                     x.valeurs->Raisons(q, S({1})));
    return t;
  };
  const auto afresh = [&](std::uint32_t cours) {
    BancRegles neuf;
    neuf.m = b.m;
    neuf.Preparer();
    return table(neuf, cours);
  };
  for (int etape = 0; etape < 2; ++etape) {
    SCOPED_TRACE(etape);
    if (etape == 1) {
      for (const auto& [m1, m2] : {std::pair{Physique, Maths}, {Maths, Physique}})
        b.m.AjouterContrainteMatiere(Paire(m1, m2, MatieresMemeJournee));
      b.m.Indexer();
    }
    const auto attendue = afresh(maths);
    // Monday holds French; Tuesday Physics, which binds once its records
    // are there.
    EXPECT_NE(attendue[5].second & R({15}), 0u);
    EXPECT_EQ((attendue[15].second & R({15})) != 0, etape == 1);
    EXPECT_EQ(table(b, maths), attendue);
    table(b, physique);
    EXPECT_EQ(table(b, maths), attendue);
  }
}

// A parent of two places whose first child teaches Physics and whose second
// teaches French, for class 1, which has Maths on Monday at 0; French and
// Maths never in one half-day, the lunch range at places 4 and 5: the
// parent and its French child's link.
struct ParentPhysiqueFrancais {
  std::uint32_t pere = 0;
  std::uint32_t lienFrancais = 0;
};
ParentPhysiqueFrancais PreparerParentPhysiqueFrancais(BancRegles& b) {
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeDemiJournee));
  b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeDemiJournee));
  ParentPhysiqueFrancais r;
  r.pere = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent});
  b.m.AjouterLien(r.pere, GenreClasse, 1, Hebdo::Annee);
  std::int32_t decalage = 0;
  for (std::uint32_t matiere : {Physique, Francais}) {
    const std::uint32_t fils = b.m.AjouterCours({.Duree = 1,
                                                 .Parente = CoursFils,
                                                 .CoursPere = r.pere,
                                                 .Place = decalage++,
                                                 .Matiere = matiere});
    r.lienFrancais = b.m.AjouterLien(fils, GenreClasse, 1, Hebdo::Annee);
  }
  const std::uint32_t autre = b.m.AjouterCours(
      {.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Maths});
  b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  return r;
}

TEST(TContraintesMatieres, APairIsTakenOnceAndCountsOnlyTheOffsetsOfItsSubjects) {
  // The course teaches French and, by a resource line, Maths: the day's
  // record stored both ways makes one pair, whose preference for the next
  // day counts once.
  {
    BancRegles b;
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = Francais});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLigneMatiere(cours, GenreClasse, 1, Maths);
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier({{1, 3, Imp, R({15})}, {1, 12, -10}, {1, 22, 0}}, "both subjects taught");
  }
  // A parent of two places whose first child teaches Physics and whose
  // second teaches French, against Maths on Monday at 0: no start puts the
  // French offset in Monday morning; the Physics offset may lie there.
  {
    BancRegles b;
    const std::uint32_t pere = PreparerParentPhysiqueFrancais(b).pere;
    b.Evaluer(pere);
    b.Verifier({{1, 3, Imp, R({16})}, {1, 4, Imp, R({16})}, {1, 5, 4}, {1, 6, 4}, {1, 12, -10}},
               "a parent");
  }
}

// A parent teaches a class the subjects of its children linked to the class
// in the evaluated weeks, worked out anew as their links' weeks change
// between two evaluations: its French child's offset is kept out of the
// morning of a Maths course only while that child's link is in the
// evaluated weeks (1 and 2).
TEST(TContraintesMatieres, AParentsSubjectsFollowItsChildrensLinksBetweenEvaluations) {
  BancRegles b;
  const auto [pere, lienFrancais] = PreparerParentPhysiqueFrancais(b);
  struct Etape {
    std::string nom;
    TSemaines semaines;  // of the French child's link
    bool refusee;        // the start at 3, its French offset at 4, for the pair
  };
  for (const Etape& e : std::vector<Etape>{
           {"both children linked", Hebdo::Annee, true},
           {"the French child's link out of them", S({5}), false},
           {"unchanged", S({5}), false},
           {"linked again", Hebdo::Annee, true},
       }) {
    b.m.DefinirSemainesLien(lienFrancais, e.semaines);
    b.Evaluer(pere);
    EXPECT_EQ((b.valeurs->Raisons(3, Hebdo::Seule(1)) & R({16})) != 0, e.refusee) << e.nom;
    EXPECT_EQ((b.valeurs->Raisons(12, Hebdo::Seule(1)) & R({16})) != 0, false) << e.nom;
  }
}

// A subject pair's maximum of a day that the evaluated course passes alone
// refuses each of its starts on every day, the days holding no course of the
// pair as much as the one that does; a course within it, only that day.
TEST(TContraintesMatieres, ADayMaximumTheCoursePassesAloneRefusesEveryDay) {
  for (const std::int32_t duree : {2, 1}) {
    BancRegles b;
    b.m.Parametres.OptionsPlacement = 1u << 1;
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMaxJournee, 1));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMaxJournee, 1));
    const std::uint32_t cours = b.m.AjouterCours({.Duree = duree, .Matiere = Maths});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t autre = b.m.AjouterCours(
        {.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    b.Evaluer(cours);
    if (duree == 2)
      // Monday, French in it, passes the fortnight's doubled maximum too.
      b.Verifier({{1, 3, Imp, R({21, 25})}, {1, 12, Imp, R({25})}, {1, 27, Imp, R({25})},
                  {1, 48, Imp, R({25})}},
                 "two places against a maximum of one");
    else
      b.Verifier({{1, 3, Imp, R({25})}, {1, 12, -20}, {1, 27, 0}, {1, 48, 0}},
                 "one place against a maximum of one");
  }
}

// Diagnostics that keep nothing: the values that note them are counted
// place by place.
class TDiagnosticsMuets : public TCustomDiagnostics {
 public:
  void Reinitialiser(const TContexteContraintes&) override {}
  void NoterRaisonSemaine(int, int, int, bool, std::int32_t, std::int32_t) override {}
  void NoterRaisonSemaines(TSemaines, int, int, bool, std::int32_t, std::int32_t) override {}
  void NoterRaisonPlaces(TSemaines, int, int, int) override {}
};

// French and Maths never on one day, French on Monday at 2: the evaluated
// course, Maths in the weeks it teaches it, has Monday refused there and
// only there, whether its values note diagnostics or not. A course that is
// no parent weighs one presence at each start of every week it holds places
// in; a parent, only in the weeks one of its children teaches a subject of
// the pair (here its Maths child's, week 1), its Physics child's weeks alone
// weighing nothing.
TEST(TContraintesMatieres, TheSameDayRefusesTheDayOfTheOtherSubjectInTheWeeksOfThePair) {
  struct Cas {
    std::string nom;
    bool parent;
    std::int32_t duree;
    // The weeks of the French course's link.
    TSemaines francais;
    std::vector<bool> refusees;  // Monday, weeks 1 and 2
  };
  const std::vector<Cas> cas{
      {"a course of one place, French in both weeks", false, 1, Hebdo::Annee, {true, true}},
      {"a course of two places, French in week 1", false, 2, S({1}), {true, false}},
      {"a course of one place, French in week 2", false, 1, S({2}), {false, true}},
      {"a parent teaching Maths in week 1", true, 2, Hebdo::Annee, {true, false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    BancRegles b;
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
    std::uint32_t cours = 0;
    if (c.parent) {
      cours = PereMathsEnSemaine1(b, c.duree);
    } else {
      cours = b.m.AjouterCours({.Duree = c.duree, .Matiere = Maths});
      b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    }
    const std::uint32_t francais = b.m.AjouterCours(
        {.Duree = 1, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
    b.m.AjouterLien(francais, GenreClasse, 1, c.francais);
    b.Preparer();
    // Every start of Monday refused in the weeks expected, and no start of
    // Tuesday.
    const auto verifier = [&](const std::function<bool(int, std::int32_t)>& refusee) {
      for (const int semaine : {1, 2}) {
        for (const std::int32_t place : {0, 3, 10 - c.duree})
          EXPECT_EQ(refusee(semaine, place), c.refusees[static_cast<std::size_t>(semaine - 1)])
              << "week " << semaine << ", place " << place;
        EXPECT_FALSE(refusee(semaine, 13)) << "week " << semaine;
      }
    };
    TDiagnosticsMuets diagnostics;
    TCustomDiagnostics* const avec = &diagnostics;
    for (TCustomDiagnostics* const notes : {static_cast<TCustomDiagnostics*>(nullptr), avec}) {
      SCOPED_TRACE(notes == nullptr ? "plain values" : "values noting diagnostics");
      b.Evaluer(cours, ModeNormal, 0, notes);
      verifier([&](int semaine, std::int32_t place) {
        return (b.valeurs->Raisons(place, Hebdo::Seule(semaine)) & R({15})) != 0;
      });
      // Noted, the start at which the course would overlap French is left
      // to the overlap.
      if (notes != nullptr) {
        for (const int semaine : {1, 2})
          EXPECT_EQ(b.valeurs->Raisons(2, Hebdo::Seule(semaine)) & R({15}), 0u)
              << "week " << semaine;
      }
    }
    // Values that may relax the rules mark their places their own way.
    SCOPED_TRACE("values that may relax the rules");
    auto jeu = WinDefViolations::CreerAssouplissements();
    TGestionViolationsBase gestion(b.m, *jeu);
    TValeursPlacesAssouplies assouplies(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
    gestion.Rouvrir(true);
    b.jeu->EvaluerCours(cours, b.index.Semaines(), ModeNormal, assouplies, 0, nullptr);
    verifier([&](int semaine, std::int32_t place) {
      return !assouplies.EstSemainePossible(semaine, place);
    });
  }
}

// A parent teaching both subjects of the pair, each in its own week (its
// French child's link in week 2, its Maths child's in week 1: one pair,
// French then Maths), counts a linked course of either subject only in the
// weeks it teaches the other: French on Monday refuses Monday in week 1
// alone, Maths on Tuesday refuses Tuesday in week 2 alone. Evaluated twice,
// with a plain course of the class in between.
TEST(TContraintesMatieres, AParentTeachingBothSubjectsCountsEachInTheWeeksOfTheOther) {
  BancRegles b;
  b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
  b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
  const std::uint32_t pere = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent});
  b.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
  std::int32_t decalage = 0;
  for (const auto& [matiere, semaines] :
       {std::pair<std::uint32_t, TSemaines>{Francais, S({2})}, {Maths, S({1})}}) {
    const std::uint32_t fils = b.m.AjouterCours({.Duree = 1,
                                                 .Parente = CoursFils,
                                                 .CoursPere = pere,
                                                 .Place = decalage++,
                                                 .Matiere = matiere});
    b.m.AjouterLien(fils, GenreClasse, 1, semaines);
  }
  CoursDeLaClasse(b, Francais, 2);
  CoursDeLaClasse(b, Maths, 15);
  const std::uint32_t physique = CoursDeLaClasse(b, Physique);
  b.Preparer();
  for (const std::uint32_t cours : {pere, physique, pere}) {
    b.Evaluer(cours);
    if (cours != pere) continue;
    for (const int semaine : {1, 2}) {
      const auto refusee = [&](std::int32_t place) {
        return (b.valeurs->Raisons(place, Hebdo::Seule(semaine)) & R({15})) != 0;
      };
      for (const std::int32_t place : {0, 4, 8})
        EXPECT_EQ(refusee(place), semaine == 1) << "Monday, week " << semaine << ", " << place;
      for (const std::int32_t place : {10, 13, 18})
        EXPECT_EQ(refusee(place), semaine == 2) << "Tuesday, week " << semaine << ", " << place;
      EXPECT_FALSE(refusee(23)) << "Wednesday, week " << semaine;
    }
  }
}

// French and Maths never on one day, French on Monday at 2 in both weeks:
// a Maths course of one place, evaluated before and after a parent teaching
// Maths in week 1 alone, has Monday refused in both weeks each time; the
// parent, in week 1 alone. The parent's days, counted with values of its
// own, leave nothing to the course's next evaluation.
TEST(TContraintesMatieres, TheSameDayOfACourseIsCountedAfreshAfterAParentsDays) {
  BancRegles b;
  b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
  b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
  const std::uint32_t maths = CoursDeLaClasse(b, Maths);
  const std::uint32_t pere = PereMathsEnSemaine1(b, 2);
  CoursDeLaClasse(b, Francais, 2);
  b.Preparer();
  for (const std::uint32_t cours : {maths, pere, maths, maths}) {
    SCOPED_TRACE(cours == pere ? "the parent" : "the Maths course");
    b.Evaluer(cours);
    for (const int semaine : {1, 2}) {
      const auto refusee = [&](std::int32_t place) {
        return (b.valeurs->Raisons(place, Hebdo::Seule(semaine)) & R({15})) != 0;
      };
      for (const std::int32_t place : {0, 3, 7})
        EXPECT_EQ(refusee(place), cours != pere || semaine == 1)
            << "Monday, week " << semaine << ", place " << place;
      EXPECT_FALSE(refusee(13)) << "Tuesday, week " << semaine;
    }
  }
}

// French and Maths never on one day, French on Monday at 2 in both weeks
// and on Thursday at 32 in week 1: a Maths course evaluated over one week
// alone has, in that week, every value and reason it has evaluated over
// both, the days of one week counted as those of each week of two.
TEST(TContraintesMatieres, TheSameDayOfOneWeekAloneIsThatWeeksOfTwo) {
  const auto evaluer = [](TSemaines semaines) {
    auto b = std::make_unique<BancRegles>();
    b->index = TIndexSemaines(semaines);
    b->m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
    b->m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
    const std::uint32_t maths = CoursDeLaClasse(*b, Maths);
    CoursDeLaClasse(*b, Francais, 2);
    const std::uint32_t jeudi = b->m.AjouterCours(
        {.Duree = 1, .Place = 32, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
    b->m.AjouterLien(jeudi, GenreClasse, 1, S({1}));
    b->Preparer();
    b->Evaluer(maths);
    return b;
  };
  const std::unique_ptr<BancRegles> deux = evaluer(S({1, 2}));
  for (const int semaine : {1, 2}) {
    SCOPED_TRACE("week " + std::to_string(semaine));
    const std::unique_ptr<BancRegles> une = evaluer(S({semaine}));
    for (std::int32_t place = 0; place < une->m.Geometrie.PlacesParSemaine; ++place) {
      ASSERT_EQ(une->valeurs->Valeur(semaine, place), deux->valeurs->Valeur(semaine, place))
          << "place " << place;
      ASSERT_EQ(une->valeurs->Raisons(place, Hebdo::Seule(semaine)),
                deux->valeurs->Raisons(place, Hebdo::Seule(semaine)))
          << "place " << place;
    }
    // Monday refused in both weeks, Thursday in week 1 alone.
    const auto refusee = [&](std::int32_t place) {
      return (une->valeurs->Raisons(place, Hebdo::Seule(semaine)) & R({15})) != 0;
    };
    EXPECT_TRUE(refusee(5));
    EXPECT_EQ(refusee(35), semaine == 1);
    EXPECT_FALSE(refusee(15));
  }
}

// Courses of other pairs of as many subjects, evaluated in turn, each meet
// the linked courses of their own pairs' subjects: French and Maths never
// on one day, Physics and English (4) never on one day; French on Monday,
// Physics on Tuesday.
TEST(TContraintesMatieres, CoursesInTurnMeetTheLinkedCoursesOfTheirOwnPairs) {
  constexpr std::uint32_t Anglais = 4;
  BancRegles b;
  for (const auto& [m1, m2] :
       {std::pair<std::uint32_t, std::uint32_t>{Francais, Maths}, {Physique, Anglais}}) {
    b.m.AjouterContrainteMatiere(Paire(m1, m2, MatieresMemeJournee));
    b.m.AjouterContrainteMatiere(Paire(m2, m1, MatieresMemeJournee));
  }
  for (const auto& [matiere, place] : {std::pair{Francais, 0}, {Physique, 10}})
    CoursDeLaClasse(b, matiere, place);
  const std::uint32_t maths = CoursDeLaClasse(b, Maths);
  const std::uint32_t anglais = CoursDeLaClasse(b, Anglais);
  b.Preparer();
  for (const std::uint32_t cours : {maths, anglais, maths, anglais}) {
    b.Evaluer(cours);
    const bool lundi = cours == maths;
    const std::string nom = lundi ? "Maths" : "English";
    EXPECT_EQ((b.valeurs->Raisons(3, S({1})) & R({15})) != 0, lundi) << nom;
    EXPECT_EQ((b.valeurs->Raisons(13, S({1})) & R({15})) != 0, !lundi) << nom;
  }
}

// Two classes whose pairs share their first subject: Maths and French never
// on one day for class 1, Maths and Physics for class 2, French on Monday
// at 0 for class 1, Physics on Tuesday at 10 for class 2. The Maths course
// of each class, in turn, meets the linked course of its own pair alone.
TEST(TContraintesMatieres, ClassesInTurnMeetTheSecondSubjectsOfTheirOwnPairs) {
  BancRegles b;
  for (const auto& [classe, autre] : {std::pair{1u, Francais}, {2u, Physique}})
    for (const auto& [m1, m2] : {std::pair{Maths, autre}, {autre, Maths}})
      b.m.AjouterContrainteMatiere({.Classe = classe, .Matiere1 = m1, .Matiere2 = m2,
                                    .Incompatibilite = MatieresMemeJournee});
  const auto cours = [&](std::uint32_t classe, std::uint32_t matiere, std::int32_t place) {
    const std::uint32_t c =
        place < 0 ? b.m.AjouterCours({.Duree = 1, .Matiere = matiere})
                  : b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose,
                                      .DomaineCours = Hebdo::Annee, .Matiere = matiere});
    b.m.AjouterLien(c, GenreClasse, classe, Hebdo::Annee);
    return c;
  };
  cours(1, Francais, 0);
  cours(2, Physique, 10);
  const std::uint32_t maths1 = cours(1, Maths, -1);
  const std::uint32_t maths2 = cours(2, Maths, -1);
  b.Preparer();
  for (const std::uint32_t c : {maths1, maths2, maths1, maths2}) {
    b.Evaluer(c);
    const bool lundi = c == maths1;
    const std::string nom = lundi ? "class 1" : "class 2";
    EXPECT_EQ((b.valeurs->Raisons(3, S({1})) & R({15})) != 0, lundi) << nom;
    EXPECT_EQ((b.valeurs->Raisons(13, S({1})) & R({15})) != 0, !lundi) << nom;
  }
}

// A full evaluation lowers the days it leaves out once for each linked
// course a pair meets (the children of one parent counting once), down to
// none and never below: French and Maths never on one day or never on two
// following days, a Maths course evaluated against French courses of the
// class, two of them children of one parent.
TEST(TContraintesMatieres, EachLinkedCourseOfAPairLowersTheDaysLeftOutWhileSomeAre) {
  struct Cas {
    std::string nom;
    std::uint8_t type;
    std::int32_t avant;
    std::int32_t apres;
  };
  // Three courses met: a parent's two children and two other courses.
  const std::vector<Cas> cas{
      {"none left", MatieresMemeJournee, 0, 0},
      {"one left", MatieresMemeJournee, 1, 0},
      {"as many as the courses", MatieresMemeJournee, 3, 0},
      {"more than the courses", MatieresMemeJournee, 5, 2},
      {"two following days, one left", MatieresDeuxJours, 1, 0},
      {"two following days, more than the courses", MatieresDeuxJours, 4, 1},
  };
  for (const Cas& c : cas) {
    BancRegles b;
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, c.type));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, c.type));
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = Maths});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t pere = b.m.AjouterCours(
        {.Duree = 2, .Parente = CoursParent, .Place = 10, .Etat = Pose,
         .DomaineCours = Hebdo::Annee});
    for (std::int32_t decalage = 0; decalage < 2; ++decalage) {
      const std::uint32_t fils = b.m.AjouterCours({.Duree = 1,
                                                   .Parente = CoursFils,
                                                   .CoursPere = pere,
                                                   .Place = decalage,
                                                   .Etat = Pose,
                                                   .DomaineCours = Hebdo::Annee,
                                                   .Matiere = Francais});
      b.m.AjouterLien(fils, GenreClasse, 1, Hebdo::Annee);
    }
    for (const std::int32_t place : {0, 40}) {
      const std::uint32_t autre = b.m.AjouterCours({.Duree = 1,
                                                    .Place = place,
                                                    .Etat = Pose,
                                                    .DomaineCours = Hebdo::Annee,
                                                    .Matiere = Francais});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.jeu->JoursAExclure = c.avant;
    b.Evaluer(cours);
    EXPECT_EQ(b.jeu->JoursAExclure, c.apres) << c.nom;
  }
}

// A French course on Monday at 2 linked twice to the class, one link after
// the other: met again at its second link, it counts in the weeks that link
// adds alone, and only once in the others, as a course linked once in all
// of them. French and Maths never on one day (rules that count the linked
// courses) or never on two following days (a rule that marks around each).
TEST(TContraintesMatieres, ACourseMetAgainThroughItsNextLinkCountsOnceInEachWeek) {
  struct Cas {
    std::string nom;
    std::uint8_t type;
    std::vector<TSemaines> liens;
  };
  const std::vector<Cas> cas{
      {"same day, the second link in more weeks", MatieresMemeJournee, {S({1}), S({1, 2})}},
      {"same day, the second link in the same weeks", MatieresMemeJournee, {S({1, 2}), S({1, 2})}},
      {"same day, the second link in fewer weeks", MatieresMemeJournee, {S({1, 2}), S({2})}},
      {"two following days, the second link in more weeks", MatieresDeuxJours, {S({1}), S({1, 2})}},
  };
  const auto evaluer = [](const Cas& c, const std::vector<TSemaines>& liens) {
    BancRegles b;
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, c.type));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, c.type));
    const std::uint32_t francais = b.m.AjouterCours(
        {.Duree = 1, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
    for (const TSemaines semaines : liens) b.m.AjouterLien(francais, GenreClasse, 1, semaines);
    const std::uint32_t maths = CoursDeLaClasse(b, Maths);
    b.Preparer();
    b.Evaluer(maths);
    std::vector<std::pair<std::int32_t, TRaisons>> t;
    for (const int semaine : {1, 2})
      for (std::int32_t q = 0; q < b.m.Geometrie.PlacesParSemaine; ++q)
        t.emplace_back(
            b.valeurs->EstSemainePossible(semaine, q) ? b.valeurs->Valeur(semaine, q) : -999999,
            b.valeurs->Raisons(q, Hebdo::Seule(semaine)));
    return t;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto deuxLiens = evaluer(c, c.liens);
    EXPECT_EQ(deuxLiens, evaluer(c, {c.liens[0] | c.liens[1]}));
    // Monday is refused in both weeks.
    const TRaisons raison = R({c.type == MatieresMemeJournee ? 15 : 19});
    const auto places = static_cast<std::size_t>(BancRegles{}.m.Geometrie.PlacesParSemaine);
    EXPECT_NE(deuxLiens[5].second & raison, 0u);
    EXPECT_NE(deuxLiens[places + 5].second & raison, 0u);
  }
}

// Among many linked courses of subjects outside the pair, some numbered past
// every subject of the class's records, the one course of the pair's other
// subject is found wherever it stands in the class's links.
TEST(TContraintesMatieres, TheCourseOfThePairIsFoundAmongManyOthers) {
  constexpr std::uint32_t Lointaine = 40;
  constexpr int Autres = 9;
  for (int rang = 0; rang <= Autres; ++rang) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10, 10);
    b.m.DefinirPartie(1, 1);
    b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeJournee));
    b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeJournee));
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = Maths});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    auto poser = [&](std::uint32_t matiere, std::int32_t place) {
      const std::uint32_t autre = b.m.AjouterCours({.Duree = 1,
                                                    .Place = place,
                                                    .Etat = Pose,
                                                    .DomaineCours = Hebdo::Annee,
                                                    .Matiere = matiere});
      b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    };
    for (int k = 0; k <= Autres; ++k) {
      if (k == rang)
        poser(Francais, 0);
      else
        poser(k % 2 == 0 ? Physique : Lointaine, 30 + k);
    }
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier({{1, 7, Imp, R({15})}, {2, 3, Imp, R({15})}, {1, 12, -10}, {1, 22, 0}},
               "French at rank " + std::to_string(rang));
  }
}

// A Maths course evaluated at one place alone is refused there by the
// subject pairs of its class exactly where its whole evaluation refuses it,
// at every place of the week: the linked courses of the other days, met
// before or after one of the day evaluated, count for the rules that look
// past the day alone. French courses of the class placed on the places
// given.
TEST(TContraintesMatieres, OnePlaceEvaluatedAloneIsRefusedAsInTheWholeEvaluation) {
  struct Cas {
    std::string nom;
    std::vector<TContrainteMatiereModele> contraintes;
    std::vector<std::int32_t> francais;
    TRaisons raisons;
  };
  const auto deuxSens = [](std::uint8_t type, std::int32_t maxHeures = 0) {
    return std::vector<TContrainteMatiereModele>{Paire(Francais, Maths, type, maxHeures),
                                                 Paire(Maths, Francais, type, maxHeures)};
  };
  const std::vector<Cas> cas{
      {"the same day, Monday then Tuesday", deuxSens(MatieresMemeJournee), {2, 12}, R({15})},
      {"the same day, Tuesday then Monday", deuxSens(MatieresMemeJournee), {12, 2}, R({15})},
      {"the same day, another day", deuxSens(MatieresMemeJournee), {32}, R({15})},
      {"the same half-day", deuxSens(MatieresMemeDemiJournee), {2, 17, 22}, R({16, 17, 18})},
      {"two places a day at most", deuxSens(MatieresMaxJournee, 2), {2, 3, 12, 24}, R({21, 25})},
      {"nor the days around", deuxSens(MatieresDeuxJours), {2}, R({19})},
      {"no succession", {Paire(Francais, Maths, MatieresSuccessionInterdite)}, {2, 21}, R({14})},
  };
  for (const Cas& c : cas) {
    BancRegles b;
    for (const TContrainteMatiereModele& x : c.contraintes) b.m.AjouterContrainteMatiere(x);
    for (const std::int32_t place : c.francais) CoursDeLaClasse(b, Francais, place);
    const std::uint32_t maths = CoursDeLaClasse(b, Maths);
    b.Preparer();
    b.Evaluer(maths);
    std::vector<bool> entier;
    for (std::int32_t q = 0; q < b.m.Geometrie.PlacesParSemaine; ++q)
      entier.push_back((b.valeurs->Raisons(q, S({1})) & c.raisons) != 0);
    int refusees = 0;
    for (std::int32_t q = 0; q < b.m.Geometrie.PlacesParSemaine; ++q) {
      b.EvaluerAPlace(maths, q);
      EXPECT_EQ((b.valeurs->Raisons(q, S({1})) & c.raisons) != 0, entier[q])
          << c.nom << ", place " << q;
      refusees += entier[q] ? 1 : 0;
    }
    // Each case refuses some places and leaves others.
    EXPECT_GT(refusees, 0) << c.nom;
    EXPECT_LT(refusees, b.m.Geometrie.PlacesParSemaine) << c.nom;
  }
}

// Whether a course teaches one of some subjects to a resource answers as the
// list of its subjects for that resource does: its own subject, and those
// of its resource lines for that resource only.
TEST(TModelePlacement, ACourseTeachesOneOfTheSubjectsAsItsListSays) {
  BancRegles b;
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = Francais});
  const std::uint32_t sansMatiere = b.m.AjouterCours({.Duree = 1});
  b.m.AjouterLigneMatiere(cours, GenreClasse, 1, Maths);
  b.m.AjouterLigneMatiere(cours, GenreClasse, 2, Physique);
  b.m.AjouterLigneMatiere(sansMatiere, GenreClasse, 1, Physique);
  b.m.Indexer();
  struct Cas {
    std::uint32_t cours;
    std::uint32_t classe;
    std::vector<std::uint32_t> matieres;
    bool attendu;
  };
  const Cas cas[] = {
      {cours, 1, {Francais}, true},            // its own subject
      {cours, 1, {Maths}, true},               // a line for the class
      {cours, 1, {Physique}, false},           // a line for another class
      {cours, 2, {Physique, 7}, true},
      {cours, 2, {Maths}, false},
      {cours, 3, {Maths, Physique}, false},    // no line for the class
      {cours, 1, {}, false},
      {sansMatiere, 1, {0}, false},            // no subject is not a subject
      {sansMatiere, 1, {Physique}, true},
      {sansMatiere, 2, {Physique}, false},
      {99, 1, {Francais}, false},              // not a course
  };
  std::vector<std::uint32_t> liste;
  for (const Cas& c : cas) {
    EXPECT_EQ(b.m.EnseigneUneMatiere(c.cours, GenreClasse, c.classe, c.matieres), c.attendu)
        << c.cours << " " << c.classe;
    b.m.MatieresPourRessource(c.cours, GenreClasse, c.classe, liste);
    bool dansLaListe = false;
    for (std::uint32_t x : c.matieres)
      dansLaListe = dansLaListe || std::find(liste.begin(), liste.end(), x) != liste.end();
    EXPECT_EQ(dansLaListe, c.attendu) << c.cours << " " << c.classe;
  }
}

// A class's pairs are those of its number, whatever the order they came in:
// classes with none, between and after those with some, have none; a pair
// added since the model was indexed is found all the same.
TEST(TModelePlacement, AClassFindsItsOwnSubjectPairs) {
  TModelePlacement m;
  const auto paire = [](std::uint32_t classe, std::uint32_t m1, std::uint32_t m2) {
    return TContrainteMatiereModele{.Classe = classe, .Matiere1 = m1, .Matiere2 = m2,
                                    .Incompatibilite = MatieresMemeJournee};
  };
  for (const TContrainteMatiereModele& x :
       {paire(5, Maths, Francais), paire(2, Francais, Maths), paire(5, Francais, Physique),
        paire(2, Maths, Physique), paire(7, Francais, Maths)})
    m.AjouterContrainteMatiere(x);
  const auto paires = [&m](std::uint32_t classe) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
    for (const TContrainteMatiereModele& x : m.ContraintesMatieresDeClasse(classe)) {
      EXPECT_EQ(x.Classe, classe);
      r.emplace_back(x.Matiere1, x.Matiere2);
    }
    return r;
  };
  using P = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  m.Indexer();
  EXPECT_EQ(paires(2), (P{{Francais, Maths}, {Maths, Physique}}));
  EXPECT_EQ(paires(5), (P{{Francais, Physique}, {Maths, Francais}}));
  EXPECT_EQ(paires(7), (P{{Francais, Maths}}));
  for (const std::uint32_t sans : {0u, 1u, 3u, 6u, 8u, 1000u}) EXPECT_TRUE(paires(sans).empty());
  // After the last class of the list, before indexing again.
  m.AjouterContrainteMatiere(paire(9, Maths, Francais));
  EXPECT_EQ(paires(9), (P{{Maths, Francais}}));
  EXPECT_EQ(paires(7), (P{{Francais, Maths}}));
  m.Indexer();
  EXPECT_EQ(paires(9), (P{{Maths, Francais}}));
  EXPECT_TRUE(paires(8).empty());
}

// A course of two classes meets each class's own pair of the same subjects:
// one class's French keeps Maths off its whole day, the other's only off its
// half-day, in either order of the classes' records.
TEST(TContraintesMatieres, EachCourseOfAClassMeetsThePairsOfItsOwnSubjects) {
  // On the same rules, a Maths course of the class, then a Physics course,
  // then the Maths course again: only Maths is kept out of the French
  // morning.
  BancRegles b;
  b.m.Parametres.DebutDemiPension = 4;
  b.m.Parametres.FinDemiPension = 6;
  b.m.AjouterContrainteMatiere(Paire(Francais, Maths, MatieresMemeDemiJournee));
  b.m.AjouterContrainteMatiere(Paire(Maths, Francais, MatieresMemeDemiJournee));
  const std::uint32_t maths = b.m.AjouterCours({.Duree = 1, .Matiere = Maths});
  b.m.AjouterLien(maths, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t physique = b.m.AjouterCours({.Duree = 1, .Matiere = Physique});
  b.m.AjouterLien(physique, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t francais = b.m.AjouterCours(
      {.Duree = 2, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = Francais});
  b.m.AjouterLien(francais, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  for (const std::uint32_t cours : {maths, physique, maths}) {
    b.Evaluer(cours);
    const std::string nom = cours == maths ? "Maths" : "Physics";
    if (cours == maths) {
      b.Verifier({{1, 3, Imp, R({16})}, {2, 5, Imp, R({16})}}, nom);
    } else {
      EXPECT_TRUE(b.valeurs->EstSemainePossible(1, 3)) << nom;
      EXPECT_TRUE(b.valeurs->EstSemainePossible(2, 5)) << nom;
    }
  }
}

TEST(TContraintesMatieres, EachClassOfACourseWeighsItsOwnPair) {
  for (const bool journeeDAbord : {true, false}) {
    BancRegles b;
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    const std::uint8_t premier = journeeDAbord ? MatieresMemeJournee : MatieresMemeDemiJournee;
    const std::uint8_t second = journeeDAbord ? MatieresMemeDemiJournee : MatieresMemeJournee;
    for (const auto& [classe, type] : {std::pair<std::uint32_t, std::uint8_t>{1, premier},
                                       {2, second}}) {
      for (const auto& [m1, m2] : {std::pair{Francais, Maths}, {Maths, Francais}})
        b.m.AjouterContrainteMatiere(
            {.Classe = classe, .Matiere1 = m1, .Matiere2 = m2, .Incompatibilite = type});
    }
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Matiere = Maths});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, GenreClasse, 2, Hebdo::Annee);
    // French of two places on Monday morning for class 1, on Wednesday
    // morning for class 2.
    for (const auto& [classe, place] : {std::pair{1u, 0}, {2u, 20}}) {
      const std::uint32_t francais = b.m.AjouterCours(
          {.Duree = 2, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee,
           .Matiere = Francais});
      b.m.AjouterLien(francais, GenreClasse, classe, Hebdo::Annee);
    }
    b.Preparer();
    // Evaluated twice on the same rules: the second finds what the first kept.
    for (int fois = 0; fois < 2; ++fois) {
      b.Evaluer(cours);
      const std::string nom = std::string(journeeDAbord ? "day first" : "half-day first") +
                              (fois == 0 ? "" : ", again");
      // The class whose pair is of the day: every place of its French day
      // (its French places themselves are also held by the class).
      const int jour = journeeDAbord ? 0 : 20;
      const int demiJournee = journeeDAbord ? 20 : 0;
      for (int semaine : {1, 2}) {
        for (int o : {2, 3, 7, 9}) {
          EXPECT_FALSE(b.valeurs->EstSemainePossible(semaine, jour + o)) << nom << " " << o;
          EXPECT_EQ(b.valeurs->Raisons(jour + o, Hebdo::Seule(semaine)), R({15})) << nom << " " << o;
        }
        // The class whose pair is of the half-day: its French morning only.
        for (int o : {2, 3, 5}) {
          EXPECT_FALSE(b.valeurs->EstSemainePossible(semaine, demiJournee + o)) << nom << " " << o;
          EXPECT_EQ(b.valeurs->Raisons(demiJournee + o, Hebdo::Seule(semaine)), R({16}))
              << nom << " " << o;
        }
        for (int o : {6, 9})
          EXPECT_TRUE(b.valeurs->EstSemainePossible(semaine, demiJournee + o)) << nom << " " << o;
        EXPECT_TRUE(b.valeurs->EstSemainePossible(semaine, 43)) << nom;
      }
    }
  }
}

}  // namespace
}  // namespace zem
