// The order in which the failure resolution places again the courses it
// lifted for a place: the courses of the attempt are kept by number, and the
// search places the one of highest number first, whether it was in the way
// of the place's resources or lifted because a soft rule forbade the place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ModeleDeTest.h"
#include "VerificateurEmploiDuTemps.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/WinCalcu.h"

namespace zem {
namespace {

using namespace tests;

// Maths (course x, in failure) may only start at place 1 of Monday, held by
// a History course; French is at place 0 the same Monday, and a class may
// not have French and Maths the same day. Lifting the History course and
// then the French course frees place 1; both may only go again to place 20
// (the start of Wednesday, the better) or 33. Whoever is placed first takes
// place 20.
TEST(ResolutionOrdre, TheLiftedCoursesArePlacedAgainHighestNumberFirst) {
  enum : std::uint32_t { Francais = 1, Maths = 2, Histoire = 3 };
  struct Cas {
    const char* nom;
    bool francaisDAbord;  // the French course holds the lower number
  };
  for (const Cas& c : std::vector<Cas>{{"French course numbered first", true},
                                       {"History course numbered first", false}}) {
    TModelePlacement m = ModeleDeTest();
    auto ajouter = [&](std::int32_t place, std::uint32_t matiere) {
      const std::uint32_t n = m.AjouterCours(
          {.Place = place, .Etat = Pose, .DomaineCours = S({1, 2}), .Matiere = matiere});
      m.AjouterLien(n, GenreClasse, 1, Hebdo::Annee);
      // Its own place, 20 and 33 only.
      std::int32_t de = 0;
      for (const std::int32_t libre : {std::min(place, 20), std::max(place, 20), 33, 50}) {
        if (libre > de)
          m.AjouterDisponibilite({ArticleCours, n, IndisponibiliteDure, de, libre - 1, Hebdo::Annee});
        de = libre + 1;
      }
      return n;
    };
    std::uint32_t francais = 0, histoire = 0;
    if (c.francaisDAbord) {
      francais = ajouter(0, Francais);
      histoire = ajouter(1, Histoire);
    } else {
      histoire = ajouter(1, Histoire);
      francais = ajouter(0, Francais);
    }
    const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec, .Matiere = Maths});
    m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 0, 0, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 2, 49, Hebdo::Annee});
    m.DefinirPartie(1, 1);
    for (const auto& [m1, m2] : {std::pair{Francais, Maths}, std::pair{Maths, Francais}})
      m.AjouterContrainteMatiere(
          {.Classe = 1, .Matiere1 = m1, .Matiere2 = m2, .Incompatibilite = MatieresMemeJournee});
    m.Indexer();

    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    TResolution resolution(calcul, hote);
    resolution.Extrait = &calcul.Extrait;
    resolution.Options.MethodeAvancee = true;
    resolution.Options.NiveauMethodeAvancee = 1;
    // The French course of the place's day takes part in the violation.
    resolution.ViolationsALaPlace = [&](const TModelePlacement& mm, std::uint32_t cours,
                                        TSemaines semaines, std::int32_t place, std::uint8_t) {
      std::vector<TViolationPlace> violations;
      const std::int32_t ppj = mm.Geometrie.PlacesParJour;
      if (EstEtatPlace(mm.Etat[francais]) && mm.Place[francais] / ppj == place / ppj)
        violations.push_back(
            {15,
             {{.Cours = cours, .PereCours = cours, .DomaineContribution = semaines},
              {.Cours = francais, .PereCours = francais, .DomaineContribution = mm.DomaineCours[francais]}}});
      return violations;
    };
    resolution.InitialiserResolution();
    ASSERT_TRUE(resolution.ResoudreEchecs(Hebdo::Annee, x, 2)) << c.nom;
    EXPECT_EQ(m.Place[x], 1) << c.nom;
    const std::uint32_t premier = std::max(francais, histoire);
    const std::uint32_t second = std::min(francais, histoire);
    EXPECT_EQ(m.Place[premier], 20) << c.nom;
    EXPECT_EQ(m.Place[second], 33) << c.nom;
    EXPECT_EQ(VerifierEmploiDuTemps(m, S({1, 2})), std::vector<std::string>{}) << c.nom;
  }
}

}  // namespace
}  // namespace zem
