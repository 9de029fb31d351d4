/*
 * Builds a grid of places by weeks for one room, true meaning taken, and tells from it whether a
 * span of places is free in each half of the fortnight. Placed courses and then availability
 * records of a non-zero kind are marked through one shared lambda. The grid is a snapshot: it must
 * be rebuilt after a course of the room is placed or moved.
 */
#include "tests/generateur/SallesOccupees.h"

#include <algorithm>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"

namespace zem::generateur {

TOccupationSalle OccupationDeLaSalle(std::uint32_t salle, std::int32_t placesParSemaine) {
  namespace C = WinCours;
  TOccupationSalle occ(static_cast<std::size_t>(std::max(placesParSemaine, 0)));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // `fin` is included, and places outside the week are clipped. Weeks index the row directly from
  // 1 to 52, so element 0 stays unused.
  const auto marquer = [&](std::int64_t debut, std::int64_t fin, const TypeDomaineHebdomadaire& w) {
    for (std::int64_t p = std::max<std::int64_t>(debut, 0); p <= fin && p < placesParSemaine; ++p)
      for (int k = 1; k <= 52; ++k)
        if (w.Contient(k)) occ[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = true;
  };
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      4, salle, C::Enseignement,
      [&](void*) {
        const TCours& c = *C::Unite().Tampon();
        if (c.Parente == C::CoursPereDeFils || !C::EstPlace(c.Etat)) return false;
        const std::int32_t place = C::PlaceCoursCourant();
        if (place >= C::PlaceNonPlace()) return false;
        TypeDomaineHebdomadaire w = c.DomaineCours;
        // A fortnight course keeps only the weeks of its half; the others keep their whole domain.
        if (c.Periode == WinFrequence::SemaineA) w = w * infos.SemainesQ1;
        if (c.Periode == WinFrequence::SemaineB) w = w * infos.SemainesQ2;
        // Four places from place 10 mark 10 to 13, hence the - 1.
        marquer(place, place + c.Duree - 1, w);
        return false;
      },
      nullptr, false, true, false, TypeDomaineHebdomadaire{});
  WinDisponibilite::ParcourirDisponibilitesArticle(
      WinDisponibilite::GA_Salle, salle,
      [&](void*) {
        const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
        if (d.GenreDisponibilite != 0) marquer(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        return false;
      },
      nullptr, true, TypeDomaineHebdomadaire::Intervalle(1, 52));
  return occ;
}

std::array<bool, 2> LibreParMoitie(const TOccupationSalle& occupation, std::int32_t debut,
                                   std::int32_t duree) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::array<bool, 2> libre{true, true};
  // The span is clipped to the grid, so places beyond it count as free. Half 0 is the weeks of
  // SemainesQ1, half 1 all the others, even those in neither set. One taken week is enough to
  // refuse its half.
  for (std::int32_t j = std::max(debut, 0);
       j < debut + duree && j < static_cast<std::int32_t>(occupation.size()); ++j)
    for (int k = 1; k <= 52; ++k)
      if (occupation[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)])
        libre[infos.SemainesQ1.Contient(k) ? 0 : 1] = false;
  return libre;
}

}  // namespace zem::generateur
