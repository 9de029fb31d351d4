// The optimisation of the generated collège's timetables: what it gains on
// the kind it improves is never paid for by the other kind beyond the loss
// the user tolerates, counter by counter of the statistics (holes, their
// length, the long ones, isolated courses, free half-days), nor by the
// optimised kind on its first two priorities.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "generateur/EcolesPlacables.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "VerificateurEmploiDuTemps.h"

namespace zem {
namespace {

// The counters the statistics measure, each oriented so that more is worse.
struct TMesureStatistique {
  const char* nom;
  std::int32_t TQualite::*champ;
  bool plusEstMieux;
};
constexpr TMesureStatistique MesuresStatistiques[] = {
    {"holes", &TQualite::NombreTrous, false},
    {"length of the holes", &TQualite::Trous, false},
    {"holes past half an hour", &TQualite::GrandsTrous, false},
    {"isolated courses", &TQualite::Isoles, false},
    {"free half-days", &TQualite::DemiJourneesLibres, true},
};

// How much a counter got worse, in percent of what it was (0 when better
// or equal).
double PerteEnPourcent(const TMesureStatistique& mesure, const TQualite& avant, const TQualite& apres) {
  const double a = avant.*mesure.champ, b = apres.*mesure.champ;
  const double perte = mesure.plusEstMieux ? a - b : b - a;
  if (perte <= 0) return 0;
  return a == 0 ? 1e9 : perte * 100 / a;
}

TEST(OptimisationCollege, MoreHolesOfTheSameLengthAreALoss) {
  const TQualite base{.DemiJourneesLibres = 10, .Isoles = 10, .Trous = 10, .TrousHeures = 10,
                      .TrousReste = 0, .NombreTrous = 5, .GrandsTrous = 5};
  // A hole split in two: as long, one more.
  TQualite coupe = base;
  coupe.NombreTrous = 6;
  coupe.GrandsTrous = 6;
  // Two holes made one.
  TQualite reunis = base;
  reunis.NombreTrous = 4;
  reunis.GrandsTrous = 4;
  TQualite moinsIsoles = base;
  moinsIsoles.Isoles = 9;
  struct Cas {
    const char* nom;
    TQualite q, a;
    std::int32_t tolerance;
    bool peuDEchecs;
    bool accepte;
  };
  for (const Cas& c : std::vector<Cas>{
           {"the other kind's hole split", moinsIsoles, coupe, 0, false, false},
           {"the other kind's hole split, within the tolerance", moinsIsoles, coupe, 20, false,
            true},
           {"the other kind's hole split, few failures", moinsIsoles, coupe, 0, true, false},
           {"the optimised kind's hole split (priority 1)", coupe, base, 0, false, false},
           {"the optimised kind's hole split, few failures", coupe, base, 0, true, false},
           {"the optimised kind's holes joined", reunis, base, 0, false, true},
           {"the optimised kind's holes joined, few failures", reunis, base, 0, true, true},
       }) {
    TReglesAmelioration regles;
    regles.PerteQualiteToleree = c.tolerance;
    regles.PeuDEchecs = c.peuDEchecs;
    EXPECT_EQ(Amelioration(c.q, c.a, base, base, regles), c.accepte) << c.nom;
  }
}

TEST(OptimisationCollege, NoCounterOfTheStatisticsGetsWorseBeyondWhatTheRulesTrade) {
  struct Cas {
    const char* nom;
    bool professeurs;
    std::int32_t tolerance;
  };
  for (const Cas& c : std::vector<Cas>{{"teachers, nothing tolerated", true, 0},
                                       {"classes, nothing tolerated", false, 0},
                                       {"teachers, 20 % tolerated", true, 20}}) {
    SCOPED_TRACE(c.nom);
    generateur::TEcolePlacable ecole =
        generateur::EcolePlacable(generateur::CollegePlacable(), 1);
    TModelePlacement& m = ecole.Modele;
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    calcul.BouclePlacement();
    // The budget is counted in depth, not in time: the same run anywhere.
    calcul.Options.DelaiOptimisation = {};
    TResolution resolution(calcul, hote);
    resolution.Extrait = &calcul.Extrait;
    resolution.Options.ProfondeurMaxOptimisation = 2;
    resolution.OptimiserProfesseurs = c.professeurs;
    resolution.OptimisationGeneraleEnCours = true;
    resolution.ReglesAmelioration.PerteQualiteToleree = c.tolerance;
    resolution.InitialiserResolution(true);
    const TQualite optimiseAvant = resolution.QualiteInitiale;
    const TQualite autreAvant = resolution.QualiteAutreInitiale;
    resolution.ResoudreEchec(ecole.SemainesEvaluees, 0, 0);
    ASSERT_FALSE(resolution.Interrompu);
    TQualite optimise, autre;
    resolution.MesurerQualite(optimise, autre);
    EXPECT_EQ(tests::VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{});
    // The run gained something on what it optimises.
    EXPECT_GT(resolution.CoursAmeliores, 0);
    EXPECT_LT(optimise.Trous, optimiseAvant.Trous);
    for (const TMesureStatistique& mesure : MesuresStatistiques) {
      EXPECT_LE(PerteEnPourcent(mesure, autreAvant, autre), c.tolerance)
          << "the other kind's " << mesure.nom << ": " << autreAvant.*mesure.champ << " -> "
          << autre.*mesure.champ;
      // The optimised kind's first two priorities, holes and isolated
      // courses, get no worse; its free half-days (priority 3) may.
      if (mesure.champ != &TQualite::DemiJourneesLibres) {
        EXPECT_EQ(PerteEnPourcent(mesure, optimiseAvant, optimise), 0)
            << "the optimised kind's " << mesure.nom << ": " << optimiseAvant.*mesure.champ
            << " -> " << optimise.*mesure.champ;
      }
    }
  }
}

}  // namespace
}  // namespace zem
