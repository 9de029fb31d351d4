// The free rooms of a generated collège checked against a count made
// independently of the rooms' yearly timetables: for each room of one room
// and each start place of an hour, the room is free when no placed course
// linked to it covers the hour in a week looked at (the course's weeks, on
// its halves of the fortnight) and no unavailability of the room does. The
// rooms benchmark makes the same check on the lycée.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/SallesOccupees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/rooms/WinLibre.h"

namespace zem::tests {
namespace force_brute {

namespace WL = WinLibre;

TEST(SallesLibresForceBrute, TheRoomsOfAGeneratedSchoolMatchAnIndependentCount) {
  BaseDesGrilles base;
  generateur::TBaseGeneree b;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(3, generateur::College(), b, &erreur)) << erreur;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const std::int32_t parJour = g.PlacesParJour, parSemaine = g.PlacesParSemaine;
  for (const bool hebdomadaire : {true, false}) {
    WL::TRechercheSalles r;
    r.Duree = 2;
    r.Hebdomadaire = hebdomadaire;
    r.Semaines = AnneeEntiere;
    const WL::TResultatsSalles res = WL::RechercherSallesLibres(r);
    std::size_t libres = 0;
    for (const std::uint32_t salle : b.Salles) {
      if (WinSalle::NombreDOccurencesSalle(salle) > 1 ||
          WinRelationSalles::GroupeDeSallesDeLaSalle(salle) != 0)
        continue;
      const generateur::TOccupationSalle occ = generateur::OccupationDeLaSalle(salle, parSemaine);
      for (std::int32_t i = 0; i < parSemaine; ++i) {
        if (i % parJour > parJour - r.Duree) continue;
        // Free in each half: no busy cell of the span in its weeks.
        const std::array<bool, 2> libre = generateur::LibreParMoitie(occ, i, r.Duree);
        const auto offerte = [&](std::uint8_t moitie) {
          const auto& v = res.Salles(i, moitie);
          return std::find(v.begin(), v.end(), salle) != v.end();
        };
        if (hebdomadaire) {
          EXPECT_EQ(offerte(1), libre[0] && libre[1]) << salle << " @" << i;
        } else {
          EXPECT_EQ(offerte(1), libre[0]) << salle << " A@" << i;
          EXPECT_EQ(offerte(2), libre[1]) << salle << " B@" << i;
        }
        libres += libre[0] ? 1 : 0;
      }
    }
    // The school is busy enough for the count to tell something.
    EXPECT_GT(libres, 0u);
  }
}

}  // namespace force_brute
}  // namespace zem::tests
