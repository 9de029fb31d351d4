// The course constraint set: its levels and their order, the reasons each
// rule marks with and their legend keys, the relaxed reasons every rule
// honours, and how an evaluation walks the resources of a course (a parent's
// class through its children's parts, a child of a parent not placed, a
// course of groups only, the resources its links give and the subjects it
// teaches each, the violation record of a rule).

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "BancRegles.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/constraints/WinContraintesCumuls.h"
#include "solver/placement/constraints/WinContraintesDemiJournees.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"
#include "solver/placement/constraints/WinContraintesDisponibilites.h"
#include "solver/placement/constraints/WinContraintesMatieres.h"
#include "solver/placement/constraints/WinContraintesOccupation.h"
#include "solver/placement/constraints/WinContraintesRecreation.h"
#include "solver/placement/constraints/WinContraintesSites.h"

namespace zem {
namespace {

using namespace tests;

// Each course evaluated by the bench's rule set, which keeps what it met,
// then by a set made anew that keeps nothing: the same values in the weeks
// given, place by place, and the same reasons when asked.
void CommeUnJeuNeuf(BancRegles& b, const TParametresEvaluation& parametres,
                    TValeursPlaces& temoins, const std::vector<std::uint32_t>& cours,
                    TSemaines semaines, bool raisons, const std::string& nom) {
  for (const std::uint32_t x : cours) {
    b.Evaluer(x);
    auto neuf = WinDefContraintesCours::CreerJeuDeContraintesCours(b.m.Geometrie, b.m, b.index);
    TEvaluationRessource joursNeufs(b.m, parametres, b.index.Semaines());
    neuf->EvaluationRessource = &joursNeufs;
    neuf->EvaluerCours(x, b.index.Semaines(), ModeNormal, temoins, 0, nullptr);
    for (TSemaines reste = semaines; reste != 0; reste &= reste - 1) {
      const int w = std::countr_zero(reste);
      for (int p = 0; p < b.m.Geometrie.PlacesParSemaine; ++p) {
        ASSERT_EQ(b.valeurs->Valeur(w, p), temoins.Valeur(w, p))
            << nom << ": course " << x << ", week " << w << ", place " << p;
        if (raisons) {
          ASSERT_EQ(b.valeurs->Raisons(p, Hebdo::Seule(w)), temoins.Raisons(p, Hebdo::Seule(w)))
              << nom << ": course " << x << ", week " << w << ", place " << p;
        }
      }
    }
  }
}

// The bench's rule set weighing the days of the courses' resources, as a
// calculation weighs them, and each evaluation compared with a set made
// anew (CommeUnJeuNeuf).
struct TJoursPeses {
  BancRegles& b;
  const TParametresEvaluation parametres;
  TEvaluationRessource jours;
  TValeursPlaces temoins;
  explicit TJoursPeses(BancRegles& banc)
      : b(banc),
        jours(banc.m, parametres, banc.index.Semaines()),
        temoins(banc.m.Geometrie, banc.index, banc.reserve) {
    b.jeu->EvaluationRessource = &jours;
  }
  void Comparer(const std::vector<std::uint32_t>& cours, TSemaines semaines, bool raisons,
                const std::string& nom) {
    CommeUnJeuNeuf(b, parametres, temoins, cours, semaines, raisons, nom);
  }
};

// French and Physics never on one day in class 1, and a Physics course of
// the class placed on Monday: a French course of the class is kept off
// Monday.
void FrancaisEtPhysiqueLeLundi(BancRegles& b, std::uint32_t francais, std::uint32_t physique) {
  for (const auto& [m1, m2] : {std::pair{francais, physique}, {physique, francais}})
    b.m.AjouterContrainteMatiere(
        {.Classe = 1, .Matiere1 = m1, .Matiere2 = m2, .Incompatibilite = MatieresMemeJournee});
  const std::uint32_t cours = b.m.AjouterCours(
      {.Duree = 1, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee, .Matiere = physique});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
}

TEST(WinDefContraintesCours, TheLevelsInTheirOrderWithTheirReasons) {
  TModelePlacement m = ModeleDeTest();
  m.Indexer();
  auto jeu =
      WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, TIndexSemaines(S({1})));
  struct Niveau {
    int niveau;
    std::vector<std::string> classes;
    std::vector<TRaisons> raisons;
  };
  const TRaisons occupation = R({45, 47, 48, 49});
  const TRaisons demiJournees = R({4,  5,  6,  7,  8,  9,  10, 11, 15, 16, 17, 18, 19, 21,
                                   22, 23, 24, 25, 26, 27, 28, 33, 34, 35, 36, 40, 41});
  for (const Niveau& n : std::vector<Niveau>{
           {0,
            {typeid(TContrainteInitialisationInfosDJ).name(),
             typeid(TContrainteInitialisationInfosDP).name()},
            {demiJournees, demiJournees}},
           {1, {typeid(TContrainteIndisponibilitesEtVoeuxCours).name()}, {R({1, 32, 42, 43})}},
           {2,
            {typeid(TContrainteIndisponibilitesEtVoeuxRessource).name(),
             typeid(TContrainteRecreation).name(),
             typeid(TContrainteRegroupementCoursDePartie).name(),
             typeid(TContrainteRepartitionSemaine).name()},
            {R({2, 29, 30, 31, 44, 52}), R({20}), 0, 0}},
           {3,
            {typeid(TContrainteNonSimultaneiteRessource).name(),
             typeid(TContrainteNonSimultaneiteGroupeDeSalles).name(),
             typeid(TContrainteRepartitionQuinzaineMemeMatiere).name(),
             typeid(TContrainteDeDemiPension).name(),
             typeid(TContraintePlagesHorairesGaranties).name(),
             typeid(TContrainteMaxDemiJourneesTravaillees).name(),
             typeid(TContrainteSite).name(),
             typeid(TContrainteMaxHeureRessource).name(),
             typeid(TContrainteMaxHeureRessource).name(),
             typeid(TContraintesMatieres).name(),
             typeid(TContraintePoidsPedagogiques).name()},
            {occupation, occupation, R({3}), demiJournees, R({12}), R({13}), R({37, 38, 39}),
             R({8, 9, 10, 11}), R({4, 5, 6, 7}),
             R({14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28}), R({33, 34, 35, 36})}},
           {4, {typeid(TContrainteNonSimultaneiteGroupeDeSalles).name()}, {occupation}},
       }) {
    const auto& niveau = jeu->Niveau(n.niveau);
    ASSERT_EQ(niveau.size(), n.classes.size()) << n.niveau;
    for (std::size_t i = 0; i < niveau.size(); ++i) {
      EXPECT_EQ(typeid(*niveau[i]).name(), n.classes[i]) << n.niveau << " " << i;
      EXPECT_EQ(niveau[i]->Raisons, n.raisons[i]) << n.niveau << " " << i;
      EXPECT_EQ(niveau[i]->Jeu, jeu.get());
    }
  }
  // Building again replaces the set.
  std::unique_ptr<TJeuDeContraintesCours> global = std::move(jeu);
  WinDefContraintesCours::CreerJeuDeContraintesCours(global, m.Geometrie, m,
                                                     TIndexSemaines(S({1})));
  EXPECT_NE(global.get(), nullptr);
  EXPECT_EQ(global->Niveau(2).size(), 4u);
}

TEST(WinDefContraintesCours, LegendKeysOfTheReasons) {
  struct Cas {
    int raison;
    std::uint8_t genre;
    const char* premiere;
    const char* seconde;
  };
  for (const Cas& c : std::vector<Cas>{
           {1, GenreProfesseur, "FicLegendeDiagnosticVoeuCours", nullptr},
           {2, GenreProfesseur, "FicLegendeDiagnosticVoeuProf", nullptr},
           {2, GenrePartieDeClasse, "FicLegendeDiagnosticVoeuClasse", nullptr},
           {2, GenreSalle, "FicLegendeDiagnosticVoeuSalle", nullptr},
           {5, GenreClasse, "FicLegendeDiagnosticMaxHoraireAB",
            "FicLegendeDiagnosticMaxHoraireRessourceMatin"},
           {11, GenreClasse, "FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir", nullptr},
           {18, GenreClasse, "FicLegendeDiagnosticMatieresIncompatiblesMatinOuSoir", nullptr},
           {21, GenreClasse, "FicLegendeDiagnosticMaxHoraireMatiereJournee", nullptr},
           {28, GenreClasse, "FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir", nullptr},
           {30, GenreProfesseur, "FicLegendeDiagnosticIndispoSoupleProf", nullptr},
           {34, GenreClasse, "FicLegendeDiagnosticPoidsPedagogiquesMatin", nullptr},
           {44, GenreSalle, "FicLegendeDiagnosticIndispoSalle", nullptr},
           {44, GenreClasse, "FicLegendeDiagnosticIndispoClasse", nullptr},
           {45, GenreClasse, nullptr, nullptr},
           {49, GenreClasse, "FicLegendeDiagnosticOccupeVerrouilleDure", nullptr},
           {52, GenreClasse, "FicLegendeDiagnosticIndisponibiliteEtablissement", nullptr},
           {53, GenreClasse, nullptr, nullptr},
       }) {
    const auto l = WinDefContraintesCours::ClesLegende(c.raison, c.genre);
    EXPECT_EQ(l.Cles[0] != nullptr ? std::string(l.Cles[0]) : std::string(),
              c.premiere != nullptr ? std::string(c.premiere) : std::string())
        << c.raison;
    EXPECT_EQ(l.Cles[1] != nullptr ? std::string(l.Cles[1]) : std::string(),
              c.seconde != nullptr ? std::string(c.seconde) : std::string())
        << c.raison;
  }
}

// The relaxed reasons: a rule whose reasons are all relaxed does not run,
// one with none runs whatever is relaxed, and the reasons never relaxed stay.
TEST(TJeuDeContraintesCours, RelaxedReasonsAreHonouredByEveryRule) {
  BancRegles b;
  b.m.Parametres.RecreationActive = {true, false};
  b.m.Parametres.PositionRecreation = {3, 0};
  b.m.DefinirPartie(1, 1);
  b.m.DefinirPartie(2, 1);
  const std::uint32_t c = b.m.AjouterCours({.Duree = 2, .AvecInterClasse = true});
  b.m.AjouterLien(c, GenrePartieDeClasse, 1, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteSouple, 15, 15, Hebdo::Annee});
  b.m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteDure, 35, 35, Hebdo::Annee});
  const std::uint32_t autre = b.m.AjouterCours({.Place = 45, .Etat = Pose, .DomaineCours = S({1})});
  b.m.AjouterLien(autre, GenrePartieDeClasse, 2, Hebdo::Annee);
  b.Preparer();
  // Everything relaxed: the breaks (20) and the soft unavailability (29)
  // give way; the hard one (44) and the grouping bonus stay.
  b.Evaluer(c, ModeNormal, ~TRaisons{0});
  b.Verifier({{1, 2, 0}, {1, 14, -10}, {1, 15, -10}, {1, 35, Imp, R({44})}, {1, 45, 15}},
             "everything relaxed");
  b.Evaluer(c);
  b.Verifier({{1, 2, Imp, R({20})}, {1, 15, Imp, R({29})}, {1, 45, 15}}, "nothing relaxed");
}

// A parent linked to a class whose children use two of its parts: the parts
// are evaluated, not the class.
TEST(TJeuDeContraintesCours, AParentWithPartsIsEvaluatedThroughThePartsItsChildrenUse) {
  for (const bool enfantsSurParties : {true, false}) {
    BancRegles b;
    for (std::uint32_t p : {1u, 2u, 3u}) b.m.DefinirPartie(p, 1);
    b.m.AjouterRelationParties(3, 1);
    const std::uint32_t pere = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent});
    const std::uint32_t f1 =
        b.m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
    const std::uint32_t f2 =
        b.m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 1});
    b.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(f1, enfantsSurParties ? GenrePartieDeClasse : GenreClasse, 1, Hebdo::Annee);
    b.m.AjouterLien(f2, enfantsSurParties ? GenrePartieDeClasse : GenreClasse,
                    enfantsSurParties ? 2 : 1, Hebdo::Annee);
    // A course of part 2 at 14, of part 3 (in relation with part 1) at 27,
    // of another part at 33 (part 4, free of both).
    b.m.DefinirPartie(4, 1);
    auto placer = [&](std::uint32_t partie, int place) {
      const std::uint32_t x =
          b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(x, GenrePartieDeClasse, partie, Hebdo::Annee);
    };
    placer(2, 14);
    placer(3, 27);
    placer(4, 33);
    b.Preparer();
    b.Evaluer(pere);
    if (enfantsSurParties) {
      // Child 2 (offset 1, part 2) meets the course at 14 from start 13 only;
      // child 1 (offset 0, part 1) meets the part in relation at 27 from 27;
      // the free parts' courses draw each part by half weight 1.
      EXPECT_EQ(b.jeu->PartiesDesFils().size(), 0u);  // freed after the evaluation
      b.Verifier({{1, 13, Imp, R({45, 47})},
                  {1, 14, 15},
                  {1, 27, Imp, R({45, 47})},
                  {1, 26, 0},
                  {1, 33, 30},
                  {1, 32, 0}},
                 "children on parts");
    } else {
      // The class meets the courses of all its parts.
      b.Verifier({{1, 13, Imp, R({45, 47})},
                  {1, 14, Imp, R({45, 47})},
                  {1, 32, Imp, R({45, 47})},
                  {1, 33, Imp, R({45, 47})}},
                 "children on the class");
    }
  }
}

// The cousins a full evaluation meets through a class: those of the class,
// its parts and the groups holding them whose potential weeks meet the
// evaluated ones, placed or not, each once; neither parents, councils, the
// course's own children, nor courses of other resources.
TEST(TJeuDeContraintesCours, TheCoursesOfTheClassAreThoseTheWalkMet) {
  BancRegles b;
  b.m.DefinirPartie(1, 1);
  b.m.AjouterComposanteGroupe(1, GenreClasse, 1);
  const std::uint32_t evalue = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent});
  const std::uint32_t sien =
      b.m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = evalue, .Place = 0});
  b.m.AjouterLien(evalue, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLien(sien, GenreClasse, 1, Hebdo::Annee);
  auto cours = [&](TCoursModele champs, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t x = b.m.AjouterCours(champs);
    b.m.AjouterLien(x, genre, ressource, Hebdo::Annee);
    return x;
  };
  const std::uint32_t place =
      cours({.Place = 14, .Etat = Pose, .DomaineCours = S({1, 2})}, GenreClasse, 1);
  const std::uint32_t libre = cours({}, GenreClasse, 1);
  const std::uint32_t ailleurs = cours({.DomainePotentiel = S({3})}, GenreClasse, 1);
  const std::uint32_t conseil = cours({.StatutCours = 1}, GenreClasse, 1);
  const std::uint32_t parent = cours({.Duree = 2, .Parente = CoursParent}, GenreClasse, 1);
  const std::uint32_t enfant =
      cours({.Parente = CoursFils, .CoursPere = parent}, GenrePartieDeClasse, 1);
  const std::uint32_t deGroupe =
      cours({.Place = 30, .Etat = Pose, .DomaineCours = S({1})}, GenreGroupe, 1);
  // Met twice: through the class and its part.
  const std::uint32_t deux = cours({}, GenreClasse, 1);
  b.m.AjouterLien(deux, GenrePartieDeClasse, 1, Hebdo::Annee);
  cours({.Place = 5, .Etat = Pose, .DomaineCours = S({1, 2})}, GenreProfesseur, 1);
  static_cast<void>(ailleurs);
  static_cast<void>(conseil);
  b.Preparer();
  b.Evaluer(evalue);
  EXPECT_EQ(b.jeu->CoursDeLaClasse(),
            (std::vector<std::uint32_t>{place, libre, enfant, deGroupe, deux}));
  // Asked again: the same.
  EXPECT_EQ(b.jeu->CoursDeLaClasse(),
            (std::vector<std::uint32_t>{place, libre, enfant, deGroupe, deux}));
  // An evaluation that is not full meets none through its class.
  b.Evaluer(evalue, ModeEvaluationSeule);
  EXPECT_TRUE(b.jeu->CoursDeLaClasse().empty());
  // Nor does a walk of a teacher.
  const std::uint32_t duProfesseur = cours({}, GenreProfesseur, 1);
  b.Preparer();
  b.Evaluer(duProfesseur);
  EXPECT_TRUE(b.jeu->CoursDeLaClasse().empty());
  // A course of the class evaluated anew: its own list.
  b.Evaluer(libre);
  EXPECT_EQ(b.jeu->CoursDeLaClasse(),
            (std::vector<std::uint32_t>{evalue + 1, place, enfant, deGroupe, deux}));
}

// A resource's cousins are walked again for each course evaluated through
// it: what a walk retains is kept, and each course takes it back without its
// own cousins. The courses of a class, evaluated again and again in an order
// that leaves out near and far cousins, one or two at a time (a course met
// through the class and its part), and after one of them moved, meet what a
// set that keeps nothing meets.
TEST(TJeuDeContraintesCours, ACourseTakesBackTheCousinsKeptButItsOwn) {
  BancRegles b;
  b.m.DefinirPartie(1, 1);
  std::vector<std::uint32_t> cours;
  // The last of week A alone.
  for (const auto& [place, semaines] : std::vector<std::pair<int, TSemaines>>{
           {0, S({1, 2})},
           {12, S({1, 2})},
           {24, S({1, 2})},
           {36, S({1, 2})},
           {48, S({1, 2})},
           {7, S({1, 2})},
           {19, S({1})}}) {
    cours.push_back(b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = semaines}));
    b.m.AjouterLien(cours.back(), GenreClasse, 1, Hebdo::Annee);
  }
  // Met twice in the class's walk.
  b.m.AjouterLien(cours[3], GenrePartieDeClasse, 1, Hebdo::Annee);
  b.Preparer();
  TValeursPlaces temoins(b.m.Geometrie, b.index, b.reserve);
  const auto comparer = [&](std::uint32_t x, const std::string& nom) {
    b.Evaluer(x);
    // A set made afresh keeps nothing.
    auto neuf = WinDefContraintesCours::CreerJeuDeContraintesCours(b.m.Geometrie, b.m, b.index);
    neuf->EvaluerCours(x, b.index.Semaines(), ModeNormal, temoins, 0, nullptr);
    for (const int w : {1, 2})
      for (int p = 0; p < b.m.Geometrie.PlacesParSemaine; ++p) {
        ASSERT_EQ(b.valeurs->Valeur(w, p), temoins.Valeur(w, p))
            << nom << ": course " << x << ", week " << w << ", place " << p;
        ASSERT_EQ(b.valeurs->Raisons(p, Hebdo::Seule(w)), temoins.Raisons(p, Hebdo::Seule(w)))
            << nom << ": course " << x << ", week " << w << ", place " << p;
      }
  };
  const std::vector<std::size_t> ordre{0, 1, 2, 4, 3, 1, 6, 5, 0, 3, 3, 2, 6, 4, 5, 1};
  for (const std::size_t i : ordre) comparer(cours[i], "kept");
  b.m.DefinirPlace(cours[2], 30);
  for (const std::size_t i : ordre) comparer(cours[i], "after a move");
  // Courses that leave the walk, one met twice among them, and one of a
  // lower number than another that stays: what is retained anew finds each
  // course's cousins, not those it found before.
  const std::vector<std::pair<std::string, std::vector<std::size_t>>> retraits{
      {"the last taken off", {6}},
      {"the one met twice taken off", {3}},
      {"a first and a last taken off", {0, 6}},
      {"two in the middle taken off", {2, 4}}};
  for (const auto& [nom, retires] : retraits) {
    for (const std::size_t i : retires) b.m.DefinirEtat(cours[i], NonPlace);
    for (const std::size_t i : ordre) comparer(cours[i], nom);
    for (const std::size_t i : retires) b.m.DefinirEtat(cours[i], Pose);
    for (const std::size_t i : ordre) comparer(cours[i], nom + ", put back");
  }
}

// The counts kept behind a resource's picture of the days follow each cousin
// that moves, leaves its places or comes back where it was, over weeks
// evaluated with a gap: cousins whose first week is not the first evaluated,
// of weeks on both sides of the gap, and spans over two days or cut at the
// end of the week. Each evaluation meets what a set that keeps nothing meets,
// a course evaluated again with nothing moved too (it takes back the days
// kept for it over the picture).
TEST(TJeuDeContraintesCours, TheKeptCountsFollowCousinsThatMoveAndComeBack) {
  BancRegles b;
  b.index = TIndexSemaines{S({1, 2, 3, 4, 6})};
  struct Cousin {
    int place;
    int duree;
    TSemaines semaines;
  };
  const std::vector<Cousin> depart{{0, 1, S({1, 2, 3, 4, 6})}, {9, 2, S({3, 4})},
                                   {12, 1, S({2, 6})},         {48, 3, S({6})},
                                   {25, 2, S({1, 3})},         {33, 1, S({4})}};
  std::vector<std::uint32_t> cours;
  for (const Cousin& c : depart) {
    cours.push_back(b.m.AjouterCours(
        {.Duree = c.duree, .Place = c.place, .Etat = Pose, .DomaineCours = c.semaines}));
    b.m.AjouterLien(cours.back(), GenreClasse, 1, Hebdo::Annee);
  }
  b.Preparer();
  // The days of the class weighed, as a calculation weighs them: the
  // picture of its days is put back from the counts kept.
  TJoursPeses pesee(b);
  const auto comparer = [&](const std::string& nom) {
    pesee.Comparer(cours, b.index.Semaines(), true, nom);
  };
  comparer("kept");
  comparer("kept, again");
  // Each change made, met, then undone, and met again.
  const std::vector<std::pair<std::size_t, int>> deplacements{{1, 29}, {3, 5},  {2, 19},
                                                              {4, 38}, {0, 49}, {5, 39}};
  for (const auto& [i, place] : deplacements) {
    const std::string nom = "course " + std::to_string(i) + " at " + std::to_string(place);
    b.m.DefinirPlace(cours[i], place);
    comparer(nom);
    b.m.DefinirPlace(cours[i], depart[i].place);
    comparer(nom + " and back");
    b.m.DefinirEtat(cours[i], NonPlace);
    comparer(nom + ", taken off");
    b.m.DefinirEtat(cours[i], Pose);
    comparer(nom + ", put back");
    comparer(nom + ", put back, again");
  }
}

// A class's cousins come through the class and each of its parts, the
// links kept resource by resource: a cousin that moves, first, in the middle
// or last of its resource's links (one part has a single link), is met at
// its new place by the next evaluation, and the resource's other cousins
// where they stand. Each evaluation meets what a set that keeps nothing
// meets, the class's days weighed.
TEST(TJeuDeContraintesCours, ACousinThatMovesIsMetWhereverItStandsAmongItsResourcesLinks) {
  BancRegles b;
  b.m.DefinirPartie(1, 1);
  b.m.DefinirPartie(2, 1);
  const std::vector<std::pair<std::uint8_t, std::vector<int>>> ressources{
      {GenreClasse, {0, 13, 26}}, {GenrePartieDeClasse, {38, 51, 4}}, {GenrePartieDeClasse, {17}}};
  std::vector<std::uint32_t> cours;
  std::vector<int> depart;
  for (std::size_t r = 0; r < ressources.size(); ++r)
    for (const int place : ressources[r].second) {
      cours.push_back(
          b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee}));
      b.m.AjouterLien(cours.back(), ressources[r].first, r == 0 ? 1 : static_cast<std::uint32_t>(r),
                      Hebdo::Annee);
      depart.push_back(place);
    }
  // Evaluated through the class, it meets them all.
  const std::uint32_t evalue = b.m.AjouterCours({});
  b.m.AjouterLien(evalue, GenreClasse, 1, Hebdo::Annee);
  cours.push_back(evalue);
  b.Preparer();
  TJoursPeses pesee(b);
  const auto comparer = [&](const std::string& nom) {
    pesee.Comparer(cours, b.index.Semaines(), true, nom);
  };
  comparer("kept");
  for (std::size_t i = 0; i < depart.size(); ++i) {
    const std::string nom = "course " + std::to_string(i);
    b.m.DefinirPlace(cours[i], depart[i] + 7);
    comparer(nom + " moved");
    b.m.DefinirEtat(cours[i], NonPlace);
    comparer(nom + " taken off");
    b.m.DefinirEtat(cours[i], Pose);
    b.m.DefinirPlace(cours[i], depart[i]);
    comparer(nom + " back");
  }
  // Two moved at once, the last link of a resource and the first of the next.
  b.m.DefinirPlace(cours[2], 30);
  b.m.DefinirPlace(cours[3], 31);
  comparer("the last of the class and the first of a part moved");
}

// A kept cousin stands in the weeks of its link that its course has: its
// course's weeks changed outside its link's leave it where it was, within
// them free or take its place there. The class's days weighed, each
// evaluation meets what a set that keeps nothing meets, and the evaluated
// course is kept off the cousin's place in those weeks alone.
TEST(TJeuDeContraintesCours, AKeptCousinStandsInItsLinksWeeksThatItsCourseHas) {
  BancRegles b;
  b.index = TIndexSemaines{S({1, 2, 3})};
  constexpr int place = 14;
  const std::uint32_t cousin =
      b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2, 3})});
  const TSemaines lien = S({1, 2});
  b.m.AjouterLien(cousin, GenreClasse, 1, lien);
  const std::uint32_t cours = b.m.AjouterCours({});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  TJoursPeses pesee(b);
  const std::vector<std::pair<std::string, TSemaines>> domaines{
      {"every week", S({1, 2, 3})},
      {"a week outside the link's off", S({1, 2})},
      {"a week of the link's off", S({1, 3})},
      {"the other week of the link's off", S({2, 3})},
      {"the link's weeks alone", S({1, 2})},
      {"every week again", S({1, 2, 3})}};
  for (const auto& [nom, domaine] : domaines) {
    b.m.DefinirDomaineCours(cousin, domaine);
    // Twice: the second evaluation takes back what the first kept.
    for (int fois = 0; fois < 2; ++fois) {
      pesee.Comparer({cours}, b.index.Semaines(), true, nom);
      for (const int w : {1, 2, 3})
        EXPECT_EQ(b.valeurs->Raisons(place, Hebdo::Seule(w)) != 0,
                  Hebdo::Contient(lien & domaine, w))
            << nom << ", week " << w;
    }
  }
}

// The picture kept behind a class's days is made from the lunch settings
// too: the half-board, its days and the lunch range, each changed between
// two evaluations (and back), leave each evaluation meeting what a set that
// keeps nothing meets.
TEST(TJeuDeContraintesCours, TheKeptPictureFollowsTheLunchSettings) {
  BancRegles b;
  TParametresRegles& p = b.m.Parametres;
  p.DemiPension = true;
  p.JoursConcernesParDemiPension.fill(true);
  p.DebutDemiPension = 4;
  p.FinDemiPension = 6;
  // Days with a course before the lunch range and one after it, around it,
  // in it; the evaluated courses not placed.
  std::vector<std::uint32_t> cours;
  for (const int place : {1, 7, 12, 15, 23, 24, 38}) {
    cours.push_back(b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})}));
    b.m.AjouterLien(cours.back(), GenreClasse, 1, Hebdo::Annee);
  }
  for (int i = 0; i < 2; ++i) {
    cours.push_back(b.m.AjouterCours({.Duree = 2}));
    b.m.AjouterLien(cours.back(), GenreClasse, 1, Hebdo::Annee);
  }
  b.Preparer();
  TJoursPeses pesee(b);
  const auto comparer = [&](const std::string& nom) {
    pesee.Comparer(cours, S({1, 2}), false, nom);
  };
  comparer("kept");
  const std::vector<std::pair<std::string, std::function<void(TParametresRegles&)>>> reglages{
      {"no half-board", [](TParametresRegles& r) { r.DemiPension = !r.DemiPension; }},
      {"day 1 without it",
       [](TParametresRegles& r) {
         r.JoursConcernesParDemiPension[1] = !r.JoursConcernesParDemiPension[1];
       }},
      {"the last day without it",
       [](TParametresRegles& r) {
         r.JoursConcernesParDemiPension[6] = !r.JoursConcernesParDemiPension[6];
         r.JoursConcernesParDemiPension[4] = !r.JoursConcernesParDemiPension[4];
       }},
      {"an earlier lunch", [](TParametresRegles& r) { r.DebutDemiPension -= 2; }},
      {"a later end of lunch", [](TParametresRegles& r) { r.FinDemiPension += 3; }}};
  for (const auto& [nom, changer] : reglages) {
    const TParametresRegles avant = p;
    changer(p);
    comparer(nom);
    p = avant;
    comparer(nom + ", and back");
  }
}

TEST(TJeuDeContraintesCours, AChildWhoseParentIsNotPlacedMeetsOnlyItsSiblings) {
  BancRegles b;
  const std::uint32_t pere =
      b.m.AjouterCours({.Duree = 4, .Parente = CoursParent, .Etat = NonPlace});
  const std::uint32_t f1 = b.m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 0, .Etat = NonPlace});
  const std::uint32_t f2 = b.m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 3, .Etat = NonPlace});
  b.m.AjouterLien(f1, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(f2, GenreProfesseur, 1, Hebdo::Annee);
  // Another course of the teacher, placed: no cousin of such a child.
  const std::uint32_t x = b.m.AjouterCours({.Place = 5, .Etat = Impose, .DomaineCours = S({1})});
  b.m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
  // The teacher's soft unavailability is relaxed for the child; its hard one is not.
  b.m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteSouple, 7, 7, Hebdo::Annee});
  b.m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteDure, 8, 8, Hebdo::Annee});
  b.Preparer();
  b.Evaluer(f1);
  b.Verifier({{1, 3, Imp, R({45, 47})},  // its sibling's offset, by potential weeks
              {1, 5, 0},
              {1, 7, -10},
              {1, 8, Imp, R({44})}},
             "child");
  // Placed, the parent brings the child back among the other courses.
  b.m.DefinirEtat(pere, Pose);
  b.m.DefinirPlace(pere, 20);
  b.Evaluer(f1);
  b.Verifier({{1, 5, Imp, R({45, 49})}, {1, 7, Imp, R({30})}}, "parent placed");
}

TEST(TJeuDeContraintesCours, ACourseOfGroupsOnlyMeetsNoResourceRule) {
  BancRegles b;
  b.m.AjouterComposanteGroupe(1, GenreClasse, 1);
  const std::uint32_t c = b.m.AjouterCours({});
  b.m.AjouterLien(c, GenreGroupe, 1, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteDure, 5, 5, Hebdo::Annee});
  const std::uint32_t x = b.m.AjouterCours({.Place = 6, .Etat = Impose, .DomaineCours = S({1})});
  b.m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(c);
  for (int p = 0; p < 50; ++p) EXPECT_EQ(b.valeurs->Valeur(1, p), 0) << p;
}

// A course of a teacher, a room and a class or a part of a class: each case
// gives one of them the setting that makes one rule of levels 2 and 3 active
// for it alone, the others' rules staying inactive. The rule serves that kind
// of resource: its marks are there.
TEST(TJeuDeContraintesCours, EachKindOfResourceRunsTheRulesThatServeIt) {
  struct Cas {
    std::string nom;
    std::uint8_t eleves;
    std::function<void(TModelePlacement&)> regler;
    std::vector<Attendu> attendus;
  };
  // Two courses of the resource at place 6 in both weeks.
  auto deuxCours = [](std::uint8_t genre) {
    return [genre](TModelePlacement& m) {
      m.DefinirOccurrences(genre, 1, 2);
      for (int fois = 0; fois < 2; ++fois) {
        const std::uint32_t x =
            m.AjouterCours({.Duree = 1, .Place = 6, .Etat = Pose, .DomaineCours = Hebdo::Annee});
        m.AjouterLien(x, genre, 1, Hebdo::Annee);
      }
    };
  };
  // One course of the resource at place 0, of a morning of at most 2 hours.
  auto matinDeDeux = [](std::uint8_t genre) {
    return [genre](TModelePlacement& m) {
      m.DefinirLimitesHoraires(genre, 1, {.MaxHeuresMatin = 2});
      const std::uint32_t x =
          m.AjouterCours({.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee});
      m.AjouterLien(x, genre, 1, Hebdo::Annee);
    };
  };
  const std::vector<Cas> cas{
      {"a teacher of two occurrences holding two courses",
       GenreClasse,
       deuxCours(GenreProfesseur),
       {{1, 5, Imp, R({47})}, {2, 6, Imp, R({47})}, {1, 16, 0}}},
      {"a room of two occurrences holding two courses",
       GenreClasse,
       deuxCours(GenreSalle),
       {{1, 5, Imp, R({47})}, {2, 6, Imp, R({47})}, {1, 16, 0}}},
      {"a teacher's short morning",
       GenreClasse,
       matinDeDeux(GenreProfesseur),
       {{1, 1, Imp, R({9})}, {2, 1, Imp, R({9})}, {1, 11, 0}}},
      {"a class's short morning",
       GenreClasse,
       matinDeDeux(GenreClasse),
       {{1, 1, Imp, R({9})}, {2, 1, Imp, R({9})}, {1, 11, 0}}},
      {"a part's break",
       GenrePartieDeClasse,
       [](TModelePlacement& m) {
         m.Parametres.RecreationActive = {true, false};
         m.Parametres.PositionRecreation = {3, 0};
       },
       {{1, 2, Imp, R({20})}, {2, 12, Imp, R({20})}, {1, 3, 0}}},
  };
  for (const Cas& c : cas) {
    BancRegles b;
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.DefinirPartie(1, 2);
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 2, .AvecInterClasse = true});
    b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, c.eleves, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, GenreSalle, 1, Hebdo::Annee);
    c.regler(b.m);
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

// The resources an evaluation walks follow the course's links: their
// weeks as they stand at each evaluation, and the links themselves once the
// model is indexed again.
TEST(TJeuDeContraintesCours, TheResourcesWalkedFollowTheCoursesLinks) {
  BancRegles b;
  const std::uint32_t cours = b.m.AjouterCours({});
  const std::uint32_t classe = b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteDure, 5, 5, Hebdo::Annee});
  b.m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteDure, 7, 7, Hebdo::Annee});
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier({{1, 5, Imp, R({44})}, {2, 5, Imp, R({44})}, {1, 7, 0}}, "the class");
  // The class in week A alone: week B meets no resource.
  b.m.DefinirSemainesLien(classe, S({1}));
  b.Evaluer(cours);
  b.Verifier({{1, 5, Imp, R({44})}, {2, 5, 0}, {1, 7, 0}}, "the class in week A");
  // A teacher given to the course, the model indexed again.
  b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  b.m.Indexer();
  b.Evaluer(cours);
  b.Verifier({{1, 5, Imp, R({44})}, {2, 5, 0}, {1, 7, Imp, R({44})}, {2, 7, Imp, R({44})}},
             "the class in week A and a teacher");
}

// The subjects a course teaches are those of each resource in turn: a
// Maths course whose teacher's record adds French teaches the class Maths
// alone. French and Physics never on one day in the class, Physics on
// Monday: a French course of the class is kept off Monday, the Maths course
// is not, though the teacher evaluated before it had two subjects.
TEST(TJeuDeContraintesCours, EachResourceHasTheSubjectsTheCourseTeachesIt) {
  enum : std::uint32_t { Francais = 1, Maths = 2, Physique = 3 };
  BancRegles b;
  FrancaisEtPhysiqueLeLundi(b, Francais, Physique);
  const std::uint32_t maths = b.m.AjouterCours({.Matiere = Maths});
  b.m.AjouterLien(maths, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(maths, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterLigneMatiere(maths, GenreProfesseur, 1, Francais);
  const std::uint32_t francais = b.m.AjouterCours({.Matiere = Francais});
  b.m.AjouterLien(francais, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(francais);
  EXPECT_NE(b.valeurs->Raisons(5, S({1})) & R({15}), 0u) << "French";
  for (int fois = 0; fois < 2; ++fois) {
    b.Evaluer(maths);
    b.Verifier({{1, 5, 0}, {2, 5, 0}}, "Maths, evaluation " + std::to_string(fois + 1));
  }
}

// The subjects a course teaches a class are all kept for it, however many:
// French last of them (after Maths and some others), French and Physics
// never on one day in the class, Physics on Monday. The French the course
// teaches keeps it off Monday at each evaluation, between which another
// course teaching the class one subject is evaluated; and none of the
// others does.
TEST(TJeuDeContraintesCours, ACourseKeepsEverySubjectItTeachesAResource) {
  enum : std::uint32_t { Maths = 2, Autres = 3, Francais = 20, Physique = 21 };
  struct Cas {
    int autres;
    bool francais;
  };
  for (const Cas cas : {Cas{0, true}, Cas{1, true}, Cas{2, true}, Cas{4, true}, Cas{4, false}}) {
    BancRegles b;
    FrancaisEtPhysiqueLeLundi(b, Francais, Physique);
    const std::uint32_t cours = b.m.AjouterCours({.Matiere = Maths});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    for (int i = 0; i < cas.autres; ++i)
      b.m.AjouterLigneMatiere(cours, GenreClasse, 1, Autres + static_cast<std::uint32_t>(i));
    if (cas.francais) b.m.AjouterLigneMatiere(cours, GenreClasse, 1, Francais);
    const std::uint32_t autre = b.m.AjouterCours({.Matiere = Maths});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    const std::string nom = std::to_string(cas.autres) + " other subjects" +
                            (cas.francais ? " and French" : ", no French");
    for (int fois = 0; fois < 3; ++fois) {
      b.Evaluer(cours);
      EXPECT_EQ((b.valeurs->Raisons(5, S({1})) & R({15})) != 0, cas.francais)
          << nom << ", evaluation " << fois + 1;
      EXPECT_EQ(b.valeurs->Raisons(12, S({1})) & R({15}), 0u) << nom << ", Tuesday";
      b.Evaluer(autre);
      EXPECT_EQ(b.valeurs->Raisons(5, S({1})) & R({15}), 0u) << nom << ", the other course";
    }
  }
}

// A rule the model's settings keep inactive is left out of the resources'
// walks only while they hold: the settings changed between two evaluations
// bring it back at the next.
TEST(TJeuDeContraintesCours, ARuleTheSettingsTurnOnRunsAtTheNextEvaluation) {
  BancRegles b;
  const std::uint32_t cours = b.m.AjouterCours({.Duree = 2, .AvecInterClasse = true});
  b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  b.Preparer();
  b.Evaluer(cours);
  b.Verifier({{1, 2, 0}, {2, 12, 0}}, "no break");
  b.m.Parametres.RecreationActive = {true, false};
  b.m.Parametres.PositionRecreation = {3, 0};
  b.Evaluer(cours);
  b.Verifier({{1, 2, Imp, R({20})}, {2, 12, Imp, R({20})}, {1, 3, 0}}, "a break");
  b.m.Parametres.RecreationActive = {false, false};
  b.Evaluer(cours);
  b.Verifier({{1, 2, 0}, {2, 12, 0}}, "no break again");
}

TEST(TJeuDeContraintesCours, TheCausesAreNotedForTheResourceThatGaveThem) {
  BancRegles b;
  const std::uint32_t c = b.m.AjouterCours({});
  b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(c, GenreSalle, 2, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteDure, 5, 5, Hebdo::Annee});
  const std::uint32_t x = b.m.AjouterCours({.Place = 6, .Etat = Pose, .DomaineCours = S({1})});
  b.m.AjouterLien(x, GenreSalle, 2, Hebdo::Annee);
  b.Preparer();
  TDiagnostics diagnostics(b.m.Geometrie.PlacesParSemaine, b.index.Semaines(), &b.m);
  b.Evaluer(c, ModeNormal, 0, &diagnostics);
  EXPECT_EQ(diagnostics.LireRaisonsRessource(GenreProfesseur, 1, S({1}), 5), R({44}));
  EXPECT_EQ(diagnostics.LireRaisonsRessource(GenreSalle, 2, S({1}), 5), 0u);
  EXPECT_EQ(diagnostics.LireRaisonsRessource(GenreSalle, 2, S({1}), 6), R({45, 47}));
  EXPECT_EQ(diagnostics.LireRaisonsRessource(GenreSalle, 2, S({2}), 6), 0u);
  // The evaluation is keyed to the course and the reasons relaxed.
  EXPECT_TRUE(b.valeurs->EstCleValide(c, S({1, 2}), 0, b.m.Geometrie.NombreJours));
  EXPECT_FALSE(b.valeurs->EstCleValide(x, S({1, 2}), 0, b.m.Geometrie.NombreJours));
}

TEST(TJeuDeContraintesCours, ACourseEvaluatedAsOnePlace) {
  BancRegles b;
  b.m.Parametres.RecreationActive = {true, false};
  b.m.Parametres.PositionRecreation = {3, 0};
  const std::uint32_t c =
      b.m.AjouterCours({.Duree = 3, .DomainePotentiel = S({1}), .AvecInterClasse = true});
  b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 15, 15, Hebdo::Annee});
  b.m.AjouterDisponibilite({ArticleClasse, 1, IndisponibiliteSouple, 25, 25, Hebdo::Annee});
  b.Preparer();
  b.jeu->EvaluerCoursUnitaire(c, b.index.Semaines(), *b.valeurs, nullptr);
  // One place: no end of day, only the place itself forbidden; the breaks
  // (20) relaxed, the soft unavailability (29) not; week 2 is not potential.
  b.Verifier(
      {{1, 8, 0}, {1, 9, 0}, {1, 14, 0}, {1, 15, Imp, R({42})}, {1, 2, 0}, {1, 25, Imp, R({29})}},
      "one place");
  EXPECT_EQ(b.valeurs->CleSemaines(), S({1}));
}

// Can a placed course take another teacher instead of its own?
TEST(TJeuDeContraintesCours, AResourceIsPossibleWhenNoCourseTakesItThere) {
  BancRegles b;
  const std::uint32_t c = b.m.AjouterCours({.Place = 23, .Etat = Pose, .DomaineCours = S({1, 2})});
  b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  // Teacher 2 holds an imposed course at 23 in week 1; teacher 3 is only
  // unavailable there; teacher 4 is free.
  const std::uint32_t x = b.m.AjouterCours({.Place = 23, .Etat = Impose, .DomaineCours = S({1})});
  b.m.AjouterLien(x, GenreProfesseur, 2, Hebdo::Annee);
  b.m.AjouterDisponibilite({ArticleProfesseur, 3, IndisponibiliteDure, 23, 23, Hebdo::Annee});
  b.Preparer();
  struct Cas {
    std::uint32_t professeur;
    std::uint32_t ancien;
    bool possible;
    TSemaines bloquees;
  };
  for (const Cas& k : std::vector<Cas>{{2, 1, false, S({1})},
                                       {3, 1, true, 0},
                                       {4, 1, true, 0},
                                       {2, 0, false, S({1})},
                                       {4, 0, true, 0}}) {
    TSemaines bloquees = 0;
    EXPECT_EQ(b.jeu->RessourcePossible(
                  c, GenreProfesseur, k.professeur, bloquees, b.index.Semaines(), k.ancien,
                  static_cast<std::uint8_t>(k.ancien != 0 ? GenreProfesseur : 0)),
              k.possible)
        << k.professeur << " for " << k.ancien;
    EXPECT_EQ(bloquees, k.bloquees) << k.professeur << " for " << k.ancien;
  }
  // Weeks outside the evaluated ones: nothing to test.
  TSemaines bloquees = 0;
  EXPECT_TRUE(
      b.jeu->RessourcePossible(c, GenreProfesseur, 2, bloquees, S({9}), 1, GenreProfesseur));
}

// An indirect rule that loads the linked courses' weeks of each linked
// course's day, as the counting rules do.
class TContrainteTablesJours : public TContrainteIndirecteCours {
 public:
  TContrainteTablesJours() : TContrainteIndirecteCours(0, nullptr, 0) {}
  void Appliquer(TValeursPlaces&, TSemaines) override {
    ChargerTableJour();
    const auto t = TableJour(2);
    Jour2.assign(t.begin(), t.end());
    Appliques.push_back(CoursLie);
  }
  std::vector<TSemaines> Jour2;
  std::vector<std::uint32_t> Appliques;
};

TEST(TContrainteIndirecteCours, TheDayTablesGatherTheLinkedCoursesWeeks) {
  // A course of 2 places and two placed courses of its teacher on day 2, at
  // 23 (weeks 1 and 2) and 26 (week 2); one in failure at 28.
  BancRegles b;
  const std::uint32_t c = b.m.AjouterCours({.Duree = 2});
  b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  const std::uint32_t x = b.m.AjouterCours({.Place = 23, .Etat = Pose, .DomaineCours = S({1, 2})});
  const std::uint32_t y = b.m.AjouterCours({.Place = 26, .Etat = Pose, .DomaineCours = S({2})});
  const std::uint32_t z = b.m.AjouterCours({.Place = 28, .Etat = EnEchec});
  for (std::uint32_t k : {x, y, z}) b.m.AjouterLien(k, GenreProfesseur, 1, Hebdo::Annee);
  b.Preparer();
  auto* regle = new TContrainteTablesJours;
  b.jeu->Ajouter(3, {regle});
  // The table of the linked courses' weeks is kept when placed courses may
  // be moved: each start of the evaluated course overlapping them.
  b.Evaluer(c, ModeDeplacement);
  EXPECT_EQ(regle->Appliques, (std::vector<std::uint32_t>{x, y}));
  std::vector<TSemaines> attendu(10, 0);
  attendu[2] = S({1, 2});
  attendu[3] = S({1, 2});
  attendu[5] = S({2});
  attendu[6] = S({2});
  EXPECT_EQ(regle->Jour2, attendu);
  // Not kept in a plain evaluation: nothing to load.
  regle->Appliques.clear();
  b.Evaluer(c);
  EXPECT_EQ(regle->Appliques, (std::vector<std::uint32_t>{x, y}));
  EXPECT_EQ(regle->Jour2, std::vector<TSemaines>(10, 0));
}

TEST(TViolable, TheExtentOfAViolation) {
  TModelePlacement m = ModeleDeTest();
  m.Indexer();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  TValeursPlaces valeurs(m.Geometrie, index, reserve);
  TContexteContraintesCours contexte(m.Geometrie, m, index);
  contexte.Genre = GenreSalle;
  contexte.Ressource = 9;
  valeurs.Initialiser(&contexte, nullptr, false, S({1}));
  TViolable v(12, nullptr);
  v.Initialiser(valeurs, S({1, 3}));
  EXPECT_EQ(v.Descripteur().GenreRessource, GenreSalle);
  EXPECT_EQ(v.Descripteur().Ressource, 9u);
  EXPECT_EQ(v.Descripteur().TypeContrainte, 12);
  EXPECT_EQ(v.Descripteur().DernierJour, 6);
  EXPECT_EQ(v.Descripteur().Semaines, S({1, 3}));
  EXPECT_EQ(v.Descripteur().LongueurDP, 50);
  v.Penalite = {4, 5};
  v.DefinirPortee(m.Geometrie, 22, 25, 6, 4, PlageMatin);
  EXPECT_EQ(v.Descripteur().PremierJour, 2);
  EXPECT_EQ(v.Descripteur().DernierJour, 2);
  EXPECT_EQ(v.Descripteur().DebutPlage, 22u);
  EXPECT_EQ(v.Descripteur().LongueurPlage, 4u);
  EXPECT_EQ(v.Descripteur().DebutDP, 24);
  EXPECT_EQ(v.Descripteur().LongueurDP, 2);
  v.DefinirPortee(m.Geometrie, 22, 25, 4, 4, PlageMatin);
  EXPECT_EQ(v.Descripteur().DebutDP, 50);
  EXPECT_EQ(v.Descripteur().LongueurDP, 0);
  v.PorteeSemaine(m.Geometrie);
  EXPECT_EQ(v.Descripteur().Plage, PlageSemaine);
  EXPECT_EQ(v.Descripteur().LongueurPlage, 50u);
  EXPECT_EQ(v.Descripteur().DernierJour, 4);
  TDescripteurViolation d;
  std::array<std::int32_t, 2> penalite{};
  std::int32_t reserve2 = 7;
  v.Decrire(d, penalite, reserve2);
  EXPECT_EQ(d, v.Descripteur());
  EXPECT_EQ(penalite, (std::array<std::int32_t, 2>{4, 5}));
  EXPECT_EQ(reserve2, 0);
  v.Initialiser(valeurs, S({1}));
  EXPECT_EQ(v.Penalite, (std::array<std::int32_t, 2>{1, 0}));
}

}  // namespace
}  // namespace zem
