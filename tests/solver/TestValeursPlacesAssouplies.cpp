// The relaxed evaluation and the violations of the base on the model: a
// limit a relaxation accepts leaves the place possible but penalised, the
// limits met are kept per place, and a course placed there records what it
// and the other courses of the resource bring; withdrawn, the violation goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem::tests {
namespace {

// A teacher of at most 2 places a day who holds places 0 and 1 of day 0,
// and a course of 1 place to evaluate; its values relaxed.
struct FAssoupli {
  BancRegles b;
  std::unique_ptr<TJeuDAssouplissements> jeu = WinDefViolations::CreerAssouplissements();
  std::unique_ptr<TGestionViolationsBase> gestion;
  std::unique_ptr<TValeursPlacesAssouplies> valeurs;
  std::uint32_t cours = 0;
  std::vector<std::uint32_t> places;

  explicit FAssoupli(std::int32_t duree = 1) {
    b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 2});
    for (std::int32_t place : {0, 1}) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
      places.push_back(autre);
    }
    cours = b.m.AjouterCours({.Duree = duree});
    b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    b.Preparer();
    gestion = std::make_unique<TGestionViolationsBase>(b.m, *jeu);
    valeurs = std::make_unique<TValeursPlacesAssouplies>(b.m.Geometrie, b.index, b.reserve, *jeu,
                                                         *gestion);
  }
  void Evaluer(std::uint32_t c) {
    b.jeu->EvaluerCours(c, b.index.Semaines(), ModeNormal, *valeurs, 0, nullptr);
  }
  TGestionViolationsBase::TEvaluateur Evaluateur() {
    return [this](std::uint32_t c) -> const TListeViolationsPotentielles& {
      Evaluer(c);
      return valeurs->ViolationsPotentielles(b.m.Place[c]);
    };
  }
  // The teacher's relaxation of maximum hours, applied.
  void Assouplir() {
    jeu->AvecAssouplissement = true;
    jeu->Trouver(4, GenreProfesseur, Hebdo::Annee)->Appliquer(true);
  }
  void Placer(std::uint32_t c, std::int32_t place) {
    b.m.DefinirPlace(c, place);
    b.m.DefinirEtat(c, Pose);
    b.m.DefinirDomaineCours(c, S({1, 2}));
  }
};

TEST(ValeursPlacesAssouplies, ThePlaceOverTheDaysLimitIsRelaxedOnlyWhenARelaxationAppliesAndItIsOn) {
  struct Cas {
    const char* nom;
    bool active, assouplir;
    bool possible;
  };
  const Cas cas[] = {
      {"off: impossible", false, true, false},
      {"on, nothing applied nor recorded: impossible", true, false, false},
      {"on and applied: penalised", true, true, true},
  };
  for (const Cas& k : cas) {
    FAssoupli f;
    if (k.assouplir) f.Assouplir();
    f.gestion->Rouvrir(k.active);
    f.Evaluer(f.cours);
    // Place 2 of day 0 would make 3 places.
    EXPECT_EQ(f.valeurs->EstSemainePossible(1, 2), k.possible) << k.nom;
    EXPECT_FALSE(f.valeurs->EstPossibleSansViolation(S({1}), 2)) << k.nom;
    EXPECT_NE(f.valeurs->Raisons(2, S({1})) & R({8}), 0u) << k.nom;
    if (k.possible) {
      EXPECT_GT(f.valeurs->Valeur(1, 2), 0) << k.nom;
    }
    // Day 1 is free.
    EXPECT_TRUE(f.valeurs->EstPossibleSansViolation(S({1}), 12)) << k.nom;
    // The limit met is kept at the place while the bookkeeping is on.
    const auto& liste = f.valeurs->ViolationsPotentielles(2);
    ASSERT_EQ(liste.size(), k.active ? 1u : 0u) << k.nom;
    if (k.active) {
      EXPECT_EQ(liste[0]->Cle.TypeContrainte, 4);
      EXPECT_EQ(liste[0]->Cle.Ressource, 1u);
      EXPECT_EQ(liste[0]->Cle.Plage, PlageJour);
    }
  }
}

// The violation records the rules start are read by the relaxed values
// alone: plain evaluations in between, of the course and of another one,
// leave the limits the relaxed values keep at each place as they were,
// each with its own key, whole or at one place. A limit kept: its place,
// genre, resource, kind, extent, first day and subject record.
using TLimiteGardee = std::tuple<std::int32_t, std::uint8_t, std::uint32_t, std::uint8_t,
                                 std::uint8_t, std::uint32_t, std::uint32_t>;
struct CasLimites {
  std::string nom;
  // The model filled; the course evaluated, the other course, and the
  // limits kept at the places of day 0 (those of the other days are left
  // out).
  std::function<void(BancRegles&, std::uint32_t& cours, std::uint32_t& autre,
                     std::vector<TLimiteGardee>& attendues)>
      remplir;
  // A place a limit is kept at, for the evaluation at one place.
  std::int32_t place;
};

TEST(ValeursPlacesAssouplies, PlainEvaluationsInBetweenLeaveTheLimitsKeptAsTheyWere) {
  const auto placer = [](BancRegles& b, std::int32_t place, std::int32_t duree,
                         std::uint8_t genre, std::uint32_t matiere = 0) {
    const std::uint32_t c = b.m.AjouterCours(
        {.Duree = duree, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee,
         .Matiere = matiere});
    b.m.AjouterLien(c, genre, 1, Hebdo::Annee);
    return c;
  };
  const auto aPlacer = [](BancRegles& b, std::uint8_t genre, std::uint32_t matiere = 0) {
    const std::uint32_t c = b.m.AjouterCours({.Duree = 1, .Matiere = matiere});
    b.m.AjouterLien(c, genre, 1, Hebdo::Annee);
    return c;
  };
  const auto jour0 = [](const BancRegles& b, std::vector<TLimiteGardee>& t, std::uint8_t genre,
                        std::uint8_t type, std::uint32_t record) {
    for (std::int32_t q = 0; q < b.m.Geometrie.PlacesParJour; ++q)
      t.emplace_back(q, genre, 1, type, PlageJour, 0, record);
  };
  const std::vector<CasLimites> cas{
      // Two places of the teacher's on Monday, at most two a day.
      {"a teacher's day",
       [&](BancRegles& b, std::uint32_t& cours, std::uint32_t& autre,
           std::vector<TLimiteGardee>& t) {
         b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 2});
         placer(b, 0, 2, GenreProfesseur);
         cours = aPlacer(b, GenreProfesseur);
         autre = aPlacer(b, GenreProfesseur);
         jour0(b, t, GenreProfesseur, 4, 0);
       },
       2},
      // French and Maths at most two places a day, and two places of
      // French on Monday: the Maths course's pair is the record whose
      // first subject is Maths.
      {"a class's subject pair",
       [&](BancRegles& b, std::uint32_t& cours, std::uint32_t& autre,
           std::vector<TLimiteGardee>& t) {
         b.m.AjouterContrainteMatiere({.Classe = 1, .Matiere1 = 1, .Matiere2 = 2,
                                       .Incompatibilite = MatieresMaxJournee, .MaxHeures = 2});
         const std::uint32_t record =
             b.m.AjouterContrainteMatiere({.Classe = 1, .Matiere1 = 2, .Matiere2 = 1,
                                           .Incompatibilite = MatieresMaxJournee, .MaxHeures = 2});
         placer(b, 0, 2, GenreClasse, 1);
         cours = aPlacer(b, GenreClasse, 2);
         autre = aPlacer(b, GenreClasse, 1);
         jour0(b, t, GenreClasse, 21, record);
       },
       2},
      // A free day guaranteed to a teacher who works every day already:
      // the week breaks it wherever the course goes, which the rule's
      // conclusion keeps at every start.
      {"a teacher's free day",
       [&](BancRegles& b, std::uint32_t& cours, std::uint32_t& autre,
           std::vector<TLimiteGardee>&) {
         b.m.DefinirLimitesProfesseur(1, {.JoursLibresGarantis = 1});
         for (std::int32_t place : {0, 10, 20, 30, 40}) placer(b, place, 1, GenreProfesseur);
         cours = aPlacer(b, GenreProfesseur);
         autre = aPlacer(b, GenreProfesseur);
       },
       42},
  };
  for (const CasLimites& c : cas) {
    SCOPED_TRACE(c.nom);
    BancRegles b;
    b.m.DefinirPartie(1, 1);
    std::uint32_t cours = 0;
    std::uint32_t autre = 0;
    std::vector<TLimiteGardee> jour;
    c.remplir(b, cours, autre, jour);
    b.Preparer();
    auto jeu = WinDefViolations::CreerAssouplissements();
    TGestionViolationsBase gestion(b.m, *jeu);
    TValeursPlacesAssouplies valeurs(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
    gestion.Rouvrir(true);
    const auto limites = [&](std::uint32_t x, std::int32_t place) {
      if (place < 0)
        b.jeu->EvaluerCours(x, b.index.Semaines(), ModeNormal, valeurs, 0, nullptr);
      else
        b.jeu->EvaluerCoursAPlace(x, b.index.Semaines(), place, nullptr, 0, valeurs);
      std::vector<TLimiteGardee> t;
      for (std::int32_t q = 0; q < b.m.Geometrie.PlacesParSemaine; ++q)
        for (const auto& v : valeurs.ViolationsPotentielles(q))
          t.emplace_back(q, v->Cle.GenreRessource, v->Cle.Ressource, v->Cle.TypeContrainte,
                         v->Cle.Plage, v->Cle.PremierJour, v->Cle.ContrainteMatiere);
      return t;
    };
    for (const std::int32_t place : {-1, c.place}) {
      SCOPED_TRACE(place);
      const std::vector<TLimiteGardee> attendues = limites(cours, place);
      ASSERT_FALSE(attendues.empty());
      if (!jour.empty() && place < 0) {
        const auto n = static_cast<std::ptrdiff_t>(std::min(attendues.size(), jour.size()));
        EXPECT_EQ(std::vector<TLimiteGardee>(attendues.begin(), attendues.begin() + n), jour);
      }
      for (int i = 0; i < 2; ++i) {
        b.Evaluer(cours);
        b.Evaluer(autre);
        b.EvaluerAPlace(cours, 3);
        EXPECT_EQ(limites(cours, place), attendues) << i;
        limites(autre, -1);
        EXPECT_EQ(limites(cours, place), attendues) << i << ", the other course in between";
      }
    }
  }
}

TEST(ValeursPlacesAssouplies, ATeachersHalfDayLimitsArePassedOnlyWithinTheRelaxationsMargin) {
  // Mornings are places 0 to 3 of a day, the lunch range 4 and 5. The
  // teacher's courses of one place are already placed; a course of one
  // place is evaluated at the place looked at. A margin of -1 leaves the
  // relaxation off.
  struct Cas {
    const char* nom;
    TLimitesProfesseur limites;
    std::vector<std::int32_t> places;
    std::uint8_t type;
    bool active;
    std::int8_t marge1, marge2;
    std::int32_t place;
    bool possible;
    std::size_t violations;
  };
  const Cas cas[] = {
      {"free day, off: forbidden", {.JoursLibresGarantis = 1}, {0, 10, 20, 30}, 12, false, -1, 0,
       45, false, 0},
      {"free day, on, no relaxation: forbidden", {.JoursLibresGarantis = 1}, {0, 10, 20, 30}, 12,
       true, -1, 0, 45, false, 1},
      {"free day, margin 0: forbidden", {.JoursLibresGarantis = 1}, {0, 10, 20, 30}, 12, true, 0, 0,
       45, false, 1},
      {"free day, margin 1: allowed", {.JoursLibresGarantis = 1}, {0, 10, 20, 30}, 12, true, 1, 0,
       45, true, 1},
      {"free day missed already: kept where the course passes nothing",
       {.JoursLibresGarantis = 1}, {0, 10, 20, 30, 40}, 12, true, 1, 0, 16, true, 1},
      {"free day missed already, off: nothing kept", {.JoursLibresGarantis = 1},
       {0, 10, 20, 30, 40}, 12, false, 1, 0, 16, true, 0},
      {"mornings, off: forbidden", {.MaxMatinsTravailles = 2}, {0, 10}, 13, false, -1, 0, 20,
       false, 0},
      {"mornings, margin of afternoons only: forbidden", {.MaxMatinsTravailles = 2}, {0, 10}, 13,
       true, 0, 1, 20, false, 1},
      {"mornings, margin 1: allowed", {.MaxMatinsTravailles = 2}, {0, 10}, 13, true, 1, 0, 20, true,
       1},
      {"two mornings over, margin 1: forbidden", {.MaxMatinsTravailles = 1}, {0, 10}, 13, true, 1,
       0, 20, false, 1},
      {"mornings passed already: kept on an afternoon", {.MaxMatinsTravailles = 2}, {0, 10, 20},
       13, true, 1, 0, 16, true, 1},
      {"by halves, margin 1: the other half allowed", {.TravailEnDemiJournee = true}, {0}, 13,
       true, 1, 1, 7, true, 1},
      {"by halves, off: the other half forbidden", {.TravailEnDemiJournee = true}, {0}, 13, false,
       1, 1, 7, false, 0},
  };
  for (const Cas& k : cas) {
    BancRegles b;
    b.m.Parametres.DebutDemiPension = 4;
    b.m.Parametres.FinDemiPension = 6;
    b.m.DefinirLimitesProfesseur(1, k.limites);
    for (std::int32_t place : k.places) {
      const std::uint32_t autre = b.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
    }
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
    b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    b.Preparer();
    auto jeu = WinDefViolations::CreerAssouplissements();
    TGestionViolationsBase gestion(b.m, *jeu);
    TValeursPlacesAssouplies valeurs(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
    if (k.marge1 >= 0) {
      jeu->AvecAssouplissement = true;
      TAssouplissement* a = jeu->Trouver(k.type, GenreProfesseur, Hebdo::Annee);
      ASSERT_NE(a, nullptr) << k.nom;
      a->Appliquer(true);
      if (auto* plg = dynamic_cast<TAssouplissementPLG*>(a)) plg->Seuil = k.marge1;
      if (auto* djt = dynamic_cast<TAssouplissementDJT*>(a)) {
        djt->SeuilMatins = k.marge1;
        djt->SeuilApresMidis = k.marge2;
      }
    }
    gestion.Rouvrir(k.active);
    b.jeu->EvaluerCours(cours, b.index.Semaines(), ModeNormal, valeurs, 0, nullptr);
    EXPECT_EQ(valeurs.EstSemainePossible(1, k.place), k.possible) << k.nom;
    std::size_t violations = 0;
    for (const auto& v : valeurs.ViolationsPotentielles(k.place))
      if (v->Cle.TypeContrainte == k.type && v->Cle.Ressource == 1u) ++violations;
    EXPECT_EQ(violations, k.violations) << k.nom;
  }
}

TEST(ValeursPlacesAssouplies, AnAppliedRelaxationAcceptsOnlyTheExcessItsThresholdAllows) {
  // The course at place 2 of day 0 passes the day's 2 places by its
  // duration; the relaxation's threshold is the excess it accepts.
  struct Cas {
    std::int8_t seuil;
    std::int32_t duree;
    bool possible;
  };
  const Cas cas[] = {{1, 1, true}, {1, 2, false}, {2, 2, true}, {2, 3, false}, {3, 3, true}};
  for (const Cas& k : cas) {
    FAssoupli f(k.duree);
    f.Assouplir();
    auto* a = static_cast<TAssouplissementSeuilSimple*>(f.jeu->Trouver(4, GenreProfesseur,
                                                                        Hebdo::Annee));
    a->Seuil = k.seuil;
    f.gestion->Rouvrir(true);
    f.Evaluer(f.cours);
    const std::string nom =
        "threshold " + std::to_string(k.seuil) + ", duration " + std::to_string(k.duree);
    EXPECT_EQ(f.valeurs->EstSemainePossible(1, 2), k.possible) << nom;
    EXPECT_EQ(f.valeurs->EstSemainePossible(2, 2), k.possible) << nom;
    // Either way the limit is passed there, and kept as met.
    EXPECT_FALSE(f.valeurs->EstPossibleSansViolation(S({1}), 2)) << nom;
    EXPECT_NE(f.valeurs->Raisons(2, S({1})) & R({8}), 0u) << nom;
    EXPECT_EQ(f.valeurs->ViolationsPotentielles(2).size(), 1u) << nom;
    // Day 1 is free.
    EXPECT_TRUE(f.valeurs->EstPossibleSansViolation(S({1}), 12)) << nom;
  }
}

TEST(ValeursPlacesAssouplies, RelaxedCountersKeepAThresholdPerPlaceAndComeBackCleanFromThePool) {
  FAssoupli f;
  f.Assouplir();
  f.gestion->Rouvrir(true);
  TValeursIntermediaires* vi = f.valeurs->ValeursIntermediaires();
  auto* va = dynamic_cast<TValeursIntermediairesAssouplies*>(vi);
  ASSERT_NE(va, nullptr);
  // Without a rule being applied, no relaxation: a counter passed is
  // refused, its threshold that of a plain counter.
  va->AffecterToutesPlaces(1, S({1}));
  EXPECT_EQ(va->AssouplissementTrouve(), nullptr);
  EXPECT_EQ(va->Seuil(1, 5), 1);
  EXPECT_EQ(va->Seuil(2, 5), 0);
  va->Affecter(1, 5, -1);
  EXPECT_EQ(va->Seuil(1, 5), 1);
  va->Affecter(1, 5, 0);
  EXPECT_FALSE(va->AccepterDepassement(1, 5, false, 0));
  EXPECT_EQ(va->Refus(5), S({1}));
  EXPECT_EQ(va->SemainesAcceptees(S({1, 2}), 5, 0, 0), 0u);
  EXPECT_EQ(va->Refus(5), S({1, 2}));
  f.valeurs->RendreValeursIntermediaires(vi);
  // Lent again: the same counter, nothing refused, thresholds 1.
  TValeursIntermediaires* encore = f.valeurs->ValeursIntermediaires();
  EXPECT_EQ(encore, static_cast<TValeursIntermediaires*>(va));
  EXPECT_EQ(va->Refus(5), 0u);
  EXPECT_EQ(va->Seuil(2, 5), 1);
  f.valeurs->RendreValeursIntermediaires(encore);
}

TEST(ValeursPlacesAssouplies, ACoursePlacedOverTheLimitRecordsTheViolationWithTheOthers) {
  FAssoupli f;
  f.Assouplir();
  f.gestion->Activer(true, f.Evaluateur());
  // The two courses alone pass nothing.
  EXPECT_TRUE(f.gestion->Violees().empty());
  f.Placer(f.cours, 2);
  f.gestion->ActualiserCours(f.cours, f.b.m.DomaineCours[f.cours], f.Evaluateur());
  const std::vector<std::uint32_t> violees = f.gestion->Violees();
  ASSERT_EQ(violees.size(), 1u);
  const TViolationModele& v = *f.gestion->Violation(violees[0]);
  EXPECT_EQ(v.DomaineViole, S({1, 2}));
  EXPECT_EQ(v.NombresDeCours[1], 3);
  EXPECT_EQ(v.Mesures[1].Octets[0], 3u);
  EXPECT_EQ(v.Relations.size(), 3u);
  // The violations of the resource each course takes part in.
  EXPECT_EQ(f.gestion->CompterViolationsDuCours(v.Cle, f.cours, S({1})), 1u);
  EXPECT_EQ(f.gestion->CompterViolationsDuCours(v.Cle, f.places[0], S({1})), 1u);
  EXPECT_EQ(f.gestion->CompterViolationsDuCours(v.Cle, 99, S({1})), 0u);
  EXPECT_TRUE(f.gestion->ContientContribution(v.Cle, f.places[1], S({2})));
  EXPECT_FALSE(f.gestion->ContientContribution(v.Cle, f.places[1], S({3})));
  std::vector<std::uint32_t> esclaves, relations;
  f.gestion->RelationsDuCours(f.cours, S({1, 2}), 0, esclaves, relations);
  EXPECT_EQ(relations.size(), 1u);
  EXPECT_TRUE(esclaves.empty());
  f.gestion->RelationsDuCours(f.cours, S({1, 2}), std::uint64_t{1} << 9, esclaves, relations);
  EXPECT_TRUE(relations.empty());
  f.gestion->RelationsDuCours(f.cours, S({3}), 0, esclaves, relations);
  EXPECT_TRUE(relations.empty());

  // One place over the day's limit is within the relaxation's margin of
  // one: it accepts the violation. Without its margin, the measure passes
  // it; with two such violations allowed none, the count does too.
  TAssouplissement* a = f.jeu->Trouver(4, GenreProfesseur, Hebdo::Annee);
  EXPECT_EQ(f.gestion->TesterAssouplissement(violees[0], a, S({1, 2})), 0u);
  EXPECT_EQ(f.gestion->TesterAssouplissement(violees[0], nullptr, S({1, 2})), 1u);
  a->Appliquer(false);
  EXPECT_EQ(f.gestion->TesterAssouplissement(violees[0], a, S({1, 2})), 1u | 2u);
  // The optimisation pass keeps the violations its relaxations cover: all
  // of them while relaxations are off, else those they do not accept.
  f.gestion->PreparerViolationsAssouplies(S({1, 2, 3}));
  ASSERT_EQ(f.gestion->Temporaire().size(), 1u);
  EXPECT_EQ(f.gestion->Temporaire()[0].Semaines, S({1, 2}));
  EXPECT_FALSE(f.gestion->Temporaire()[0].Resultats[1].Respecte);
  EXPECT_EQ(f.gestion->CompterViolationsAssouplies(GenreProfesseur, 1, S({2})), 1u);
  EXPECT_EQ(f.gestion->CompterViolationsAssouplies(GenreProfesseur, 1, S({3})), 0u);
  EXPECT_EQ(f.gestion->CompterViolationsAssouplies(GenreProfesseur, 2, S({2})), 0u);
  a->Appliquer(true);
  f.gestion->PreparerViolationsAssouplies(S({1, 2, 3}));
  EXPECT_TRUE(f.gestion->Temporaire().empty());
  f.jeu->AvecAssouplissement = false;
  f.gestion->PreparerViolationsAssouplies(S({1, 2, 3}));
  EXPECT_EQ(f.gestion->Temporaire().size(), 1u);
  f.gestion->LibererTemporaire();
  EXPECT_TRUE(f.gestion->Temporaire().empty());
  f.jeu->AvecAssouplissement = true;

  // Withdrawn, the course leaves two places: nothing violated any more.
  f.gestion->RetirerCours(f.cours);
  EXPECT_TRUE(f.gestion->Violees().empty());
  // The rebuild gives the same as the upkeep.
  f.gestion->Reconstruire(f.Evaluateur());
  EXPECT_EQ(f.gestion->Violees().size(), 1u);
  f.b.m.DefinirEtat(f.cours, NonPlace);
  f.gestion->Reconstruire(f.Evaluateur());
  EXPECT_TRUE(f.gestion->Violees().empty());
}

TEST(ValeursPlacesAssouplies, AChangedLimitUpdatesTheCoursesOfItsResourceAsAFullRebuildWould) {
  // A teacher with five courses on day 0 and four on each other day, and
  // another teacher's three courses on day 0 that pass its own limit of 2.
  BancRegles b;
  auto jeu = WinDefViolations::CreerAssouplissements();
  b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 4});
  b.m.DefinirLimitesHoraires(GenreProfesseur, 2, {.MaxHeuresParJour = 2});
  auto poser = [&](std::uint32_t prof, std::int32_t place) {
    const std::uint32_t c = b.m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(c, GenreProfesseur, prof, Hebdo::Annee);
  };
  for (int jour = 0; jour < 5; ++jour)
    for (int k = 0; k < (jour == 0 ? 5 : 4); ++k) poser(1, 10 * jour + k);
  for (int k = 5; k < 8; ++k) poser(2, k);
  b.Preparer();
  auto evaluateur = [&](TValeursPlacesAssouplies& v) {
    return [&b, &v](std::uint32_t c) -> const TListeViolationsPotentielles& {
      b.jeu->EvaluerCours(c, b.index.Semaines(), ModeNormal, v, 0, nullptr);
      return v.ViolationsPotentielles(b.m.Place[c]);
    };
  };
  TGestionViolationsBase gestion(b.m, *jeu);
  TValeursPlacesAssouplies vg(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
  gestion.Activer(true, evaluateur(vg));
  ASSERT_EQ(gestion.Violees().size(), 2u);
  struct Suivi : THoteMoteur {
    std::vector<int> vus;
    void CommencerAttente(const char* cle, int maximum) override {
      EXPECT_STREQ(cle, TGestionViolationsBase::CleMiseAJour);
      vus.push_back(maximum);
    }
  };
  struct Cas {
    std::int32_t limite;
    std::size_t violees;
  };
  for (const Cas& k : {Cas{5, 1}, Cas{3, 6}, Cas{4, 2}}) {
    b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = k.limite});
    Suivi suivi;
    const TGestionViolationsBase::TRessourceModifiee r{GenreProfesseur, 1};
    gestion.ActualiserCoursDesRessources({&r, 1}, Hebdo::Annee, evaluateur(vg), &suivi);
    // The teacher's 21 courses, and them only, with the wait shown.
    EXPECT_EQ(suivi.vus, (std::vector<int>{21})) << k.limite;
    TGestionViolationsBase complet(b.m, *jeu);
    TValeursPlacesAssouplies vc(b.m.Geometrie, b.index, b.reserve, *jeu, complet);
    complet.Activer(true, evaluateur(vc));
    // What each holds, by resource and day.
    auto etat = [](const TGestionViolationsBase& g) {
      std::vector<std::tuple<std::uint32_t, std::uint32_t, TSemaines, std::int32_t, std::size_t>> e;
      for (const std::uint32_t n : g.Violees()) {
        const TViolationModele& v = *g.Violation(n);
        e.emplace_back(v.Cle.Ressource, v.Cle.PremierJour, v.DomaineViole, v.NombresDeCours[1],
                       v.Relations.size());
      }
      std::sort(e.begin(), e.end());
      return e;
    };
    EXPECT_EQ(gestion.Violees().size(), k.violees) << k.limite;
    EXPECT_EQ(etat(gestion), etat(complet)) << k.limite;
  }
}

TEST(ValeursPlacesAssouplies, SwitchedOffOrBeforeASnapshotEverythingIsForgotten) {
  FAssoupli f;
  f.Assouplir();
  f.Placer(f.cours, 2);
  struct Suivi : THoteMoteur {
    std::vector<int> vus;
    bool fini = false;
    void CommencerAttente(const char* cle, int maximum) override {
      EXPECT_STREQ(cle, TGestionViolationsBase::CleReconstruction);
      vus.push_back(maximum);
    }
    void AvancerAttente(int restants) override { vus.push_back(restants); }
    void TerminerAttente() override { fini = true; }
  } suivi;
  f.gestion->Activer(true, f.Evaluateur(), &suivi);
  EXPECT_TRUE(f.gestion->EstActive());
  EXPECT_EQ(suivi.vus, (std::vector<int>{3, 0}));
  EXPECT_TRUE(suivi.fini);
  EXPECT_EQ(f.gestion->Violees().size(), 1u);
  f.gestion->MemoriserEtat();
  f.gestion->Desactiver();
  EXPECT_FALSE(f.gestion->EstActive());
  EXPECT_TRUE(f.gestion->Violations().empty());
  EXPECT_TRUE(f.gestion->EtatMemorise());
  // Changes while off do nothing.
  f.gestion->ActualiserCours(f.cours, S({1, 2}), f.Evaluateur());
  EXPECT_TRUE(f.gestion->Violations().empty());
  // A base read in an older form is rebuilt when switched on from it.
  f.gestion->DemanderReconstruction();
  f.gestion->ActiverSelonBase(false, f.Evaluateur());
  EXPECT_TRUE(f.gestion->EstActive());
  EXPECT_FALSE(f.gestion->ReconstructionDemandee());
  EXPECT_EQ(f.gestion->Violees().size(), 1u);
}

TEST(ValeursPlacesAssouplies, PotentialViolationsOfAPlaceMergeAndDropEmptyOnes) {
  FAssoupli f;
  TDescripteurViolation d;
  d.TypeContrainte = 4;
  d.Ressource = 1;
  d.Plage = PlageJour;
  d.Semaines = S({1, 2, 3});
  d.LongueurPlage = 10;
  const TFabriqueViolations& fabrique = WinDefViolations::FabriqueViolations();
  EXPECT_EQ(f.valeurs->AjouterViolationPotentielle(S({5}), 3, fabrique.Creer(d)), nullptr);
  EXPECT_TRUE(f.valeurs->ViolationsPotentielles(3).empty());
  TViolationPotentielle* a = f.valeurs->AjouterViolationPotentielle(S({1}), 3, fabrique.Creer(d));
  TViolationPotentielle* b = f.valeurs->AjouterViolationPotentielle(S({2, 7}), 3, fabrique.Creer(d));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Semaines, S({1, 2}));
  d.TypeContrainte = 5;
  f.valeurs->AjouterViolationPotentielle(S({1}), 3, fabrique.Creer(d));
  EXPECT_EQ(f.valeurs->ViolationsPotentielles(3).size(), 2u);
  // Taken by another table of the same grid.
  TValeursPlacesAssouplies autre(f.b.m.Geometrie, f.b.index, f.b.reserve, *f.jeu, *f.gestion);
  autre.Initialiser(nullptr, nullptr, false, f.b.index.Semaines());
  autre.ReprendreViolationsPotentielles(*f.valeurs, 3);
  EXPECT_EQ(autre.ViolationsPotentielles(3).size(), 2u);
  EXPECT_TRUE(f.valeurs->ViolationsPotentielles(3).empty());
  // A new evaluation starts without any.
  autre.Initialiser(nullptr, nullptr, false, f.b.index.Semaines());
  EXPECT_TRUE(autre.ViolationsPotentielles(3).empty());
}

// A teacher of one place a day and so many courses of one place, run with
// the teacher's relaxation of maximum hours applied at a threshold (0:
// without relaxations).
struct FCalculUnProfesseur {
  TModelePlacement m = ModeleDeTest();
  std::unique_ptr<TJeuDAssouplissements> jeu = WinDefViolations::CreerAssouplissements();
  std::unique_ptr<TGestionViolationsBase> gestion;

  FCalculUnProfesseur(int nombreCours, std::int8_t seuil) {
    m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 1});
    for (int i = 0; i < nombreCours; ++i) {
      const std::uint32_t c = m.AjouterCours({.Duree = 1, .Place = 50});
      m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    }
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    gestion = std::make_unique<TGestionViolationsBase>(m, *jeu);
    if (seuil != 0) {
      jeu->AvecAssouplissement = true;
      auto* a =
          static_cast<TAssouplissementSeuilSimple*>(jeu->Trouver(4, GenreProfesseur, Hebdo::Annee));
      a->Appliquer(true);
      a->Seuil = seuil;
      gestion->Rouvrir(true);
    }
    TCalcul calcul(m, parametres, hote, gestion.get());
    calcul.LancerCalcul();
  }
};

TEST(ValeursPlacesAssouplies, ARunWithRelaxationsPlacesPastALimitAndKeepsTheViolation) {
  // Six courses for five days.
  struct Cas {
    const char* nom;
    std::int8_t seuil;
    int nonPlaces;
    std::size_t violees;
  };
  const Cas cas[] = {{"without relaxations", 0, 1, 0}, {"with relaxations", 1, 0, 1}};
  for (const Cas& k : cas) {
    FCalculUnProfesseur f(6, k.seuil);
    int nonPlaces = 0;
    for (std::uint32_t c = 1; c <= f.m.NombreCours(); ++c)
      if (!EstEtatPlace(f.m.Etat[c])) ++nonPlaces;
    EXPECT_EQ(nonPlaces, k.nonPlaces) << k.nom;
    const std::vector<std::uint32_t> violees = f.gestion->Violees();
    ASSERT_EQ(violees.size(), k.violees) << k.nom;
    if (!violees.empty()) {
      const TViolationModele& v = *f.gestion->Violation(violees[0]);
      EXPECT_EQ(v.Cle.TypeContrainte, 4) << k.nom;
      EXPECT_EQ(v.Relations.size(), 2u) << k.nom;
      EXPECT_NE(v.DomaineViole & S({1, 2}), 0u) << k.nom;
    }
  }
}

TEST(ValeursPlacesAssouplies, ARunPassesADayLimitOnlyWithinTheRelaxationsThreshold) {
  // Eleven courses over five days: without relaxations five are placed;
  // with a threshold of one, at most two a day; with two, at most three a
  // day, and every course.
  struct Cas {
    const char* nom;
    std::int8_t seuil;
    int places, parJourAuPlus;
  };
  const Cas cas[] = {{"without relaxations", 0, 5, 1},
                     {"threshold 1", 1, 10, 2},
                     {"threshold 2", 2, 11, 3}};
  for (const Cas& k : cas) {
    FCalculUnProfesseur f(11, k.seuil);
    int places = 0;
    std::array<int, 5> parJour{};
    for (std::uint32_t c = 1; c <= f.m.NombreCours(); ++c)
      if (EstEtatPlace(f.m.Etat[c])) {
        ++places;
        ++parJour[static_cast<std::size_t>(f.m.Place[c] / f.m.Geometrie.PlacesParJour)];
      }
    EXPECT_EQ(places, k.places) << k.nom;
    EXPECT_LE(*std::max_element(parJour.begin(), parJour.end()), k.parJourAuPlus) << k.nom;
    // Each day over its limit is one violation, of the courses of that day.
    std::size_t violees = 0;
    for (int n : parJour)
      if (n > 1) ++violees;
    EXPECT_EQ(f.gestion->Violees().size(), violees) << k.nom;
  }
}

TEST(ValeursPlacesAssouplies, OnlyTheSoftReasonsCanBeRelaxed) {
  for (int r = 0; r <= 55; ++r) {
    const bool attendu = (r >= 4 && r <= 19) || (r >= 21 && r <= 28) || (r >= 33 && r <= 38) ||
                         r == 40;
    EXPECT_EQ(WinValeursPlacesAssouplies::EstRaisonAssouplissable(r), attendu) << r;
  }
}

}  // namespace
}  // namespace zem::tests
