// The free rooms of a generated collège checked against a count made
// independently of the rooms' yearly timetables: for each room of one room
// and each start place of an hour, the room is free when no placed course
// linked to it covers the hour in a week looked at (the course's weeks, on
// its halves of the fortnight) and no unavailability of the room does.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/rooms/WinLibre.h"

namespace zem::tests {
namespace force_brute {

namespace WL = WinLibre;

// Busy cells of a room: [week][place].
using TOccupee = std::vector<std::array<bool, 53>>;

TOccupee OccupationDeLaSalle(std::uint32_t salle, std::int32_t parSemaine) {
  TOccupee occ(static_cast<std::size_t>(parSemaine));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const auto marquer = [&](std::int64_t debut, std::int64_t fin, const TypeDomaineHebdomadaire& w) {
    for (std::int64_t p = std::max<std::int64_t>(debut, 0); p <= fin && p < parSemaine; ++p)
      for (int k = 1; k <= 52; ++k)
        if (w.Contient(k)) occ[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = true;
  };
  L::ParcourirCoursDeRessource(
      4, salle, C::Enseignement,
      [&](void*) {
        const TCours& c = *C::Unite().Tampon();
        if (c.Parente == C::CoursPereDeFils || !C::EstPlace(c.Etat)) return false;
        const std::int32_t place = C::PlaceCoursCourant();
        if (place >= C::PlaceNonPlace()) return false;
        TypeDomaineHebdomadaire w = c.DomaineCours;
        if (c.Periode == WinFrequence::SemaineA) w = w * infos.SemainesQ1;
        if (c.Periode == WinFrequence::SemaineB) w = w * infos.SemainesQ2;
        marquer(place, place + c.Duree - 1, w);
        return false;
      },
      nullptr, false, true, false, TypeDomaineHebdomadaire{});
  WinDisponibilite::ParcourirDisponibilitesArticle(
      WinDisponibilite::GA_Salle, salle,
      [&](void*) {
        const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
        if (d.GenreDisponibilite != 0)
          marquer(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        return false;
      },
      nullptr, true, AnneeEntiere);
  return occ;
}

TEST(SallesLibresForceBrute, TheRoomsOfAGeneratedSchoolMatchAnIndependentCount) {
  BaseDesGrilles base;
  generateur::TBaseGeneree b;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(3, generateur::College(), b, &erreur)) << erreur;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const std::int32_t parJour = g.PlacesParJour, parSemaine = g.PlacesParSemaine;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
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
      const TOccupee occ = OccupationDeLaSalle(salle, parSemaine);
      for (std::int32_t i = 0; i < parSemaine; ++i) {
        if (i % parJour > parJour - r.Duree) continue;
        // Free in each half: no busy cell of the span in its weeks.
        std::array<bool, 2> libre{true, true};
        for (std::int32_t j = i; j < i + r.Duree; ++j)
          for (int k = 1; k <= 52; ++k)
            if (occ[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)])
              libre[infos.SemainesQ1.Contient(k) ? 0 : 1] = false;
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
