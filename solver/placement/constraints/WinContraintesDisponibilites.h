#pragma once
// The availabilities of a course and of its resources, turned into marks on
// the course's values: the halves of the fortnight the course may take, its
// unavailabilities and wishes, the places of its namesakes (level 1, once
// per course); the unavailabilities and wishes of each resource and the
// half-days the establishment does not work (level 2, once per resource).
// A hard unavailability makes its places impossible; a soft one too, unless
// its reason is relaxed, and then it costs 10 a place; a wish adds its
// weight.

#include <cstdint>
#include <span>

#include "solver/placement/WinContraintesCours.h"

namespace zem {

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
};

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  // The marks of the resource's records, and those of the half-days the
  // establishment does not work; out of line, as few evaluations have any.
  [[gnu::noinline]] void AppliquerDisponibilites(TValeursPlaces& valeurs, TSemaines semaines,
                                                 std::span<const std::uint32_t> disponibilites);
  [[gnu::noinline]] void InterdireDemiJourneesNonTravaillees(TValeursPlaces& valeurs,
                                                             TSemaines semaines);
};

namespace WinContraintesDisponibilites {

// The penalty of a soft unavailability whose reason is relaxed, per place.
inline constexpr std::int32_t PenaliteIndisponibiliteSouple = -10;

// Calls f(first, last) for each day's share of places premiere to derniere
// (only the evaluated day's in a single-place evaluation).
template <class F>
void ParJour(const TContexteContraintesCours& contexte, std::int32_t premiere,
             std::int32_t derniere, F&& f) {
  const TGeometrie& g = contexte.Geometrie;
  if (premiere < 0) premiere = 0;
  if (derniere > g.DernierePlaceDeLaSemaine) derniere = g.DernierePlaceDeLaSemaine;
  if (premiere > derniere) return;
  if (contexte.EstEvaluationUnePlace()) {
    // The evaluated day's share alone.
    const std::int32_t debut = contexte.JourEvalue * g.PlacesParJour;
    const std::int32_t a = premiere > debut ? premiere : debut;
    const std::int32_t b = derniere < debut + g.PlacesParJour - 1 ? derniere
                                                                  : debut + g.PlacesParJour - 1;
    if (a <= b) f(a, b);
    return;
  }
  // The day's end found once, then a day further at each share.
  std::int32_t finJour = g.DebutJour(premiere) + g.PlacesParJour - 1;
  while (premiere <= derniere) {
    const std::int32_t fin = derniere < finJour ? derniere : finJour;
    f(premiere, fin);
    premiere = fin + 1;
    finJour += g.PlacesParJour;
  }
}

// Some half-day of the week's days is not worked by the establishment.
bool DemiJourneeNonTravaillee(const TGeometrie& g, const TParametresRegles& p);

// The places of a day the establishment does not work, as places of the
// week: the whole day (as the morning's range) when neither half is worked;
// else a morning not worked up to the lunch range, an afternoon not worked
// from its end (a range with Premiere > Derniere is empty).
struct TJourNonTravaille {
  bool JourEntier = false;
  std::int32_t PremiereMatin = 0, DerniereMatin = -1;
  std::int32_t PremiereApresMidi = 0, DerniereApresMidi = -1;
};
TJourNonTravaille JourNonTravaille(const TGeometrie& g, const TParametresRegles& p, int jour);

// A course of that duration starting at that place covers a place of a
// half-day the establishment does not work: the evaluation refuses it there.
bool CouvreDemiJourneeNonTravaillee(const TGeometrie& g, const TParametresRegles& p,
                                    std::int32_t place, std::int32_t duree);

}  // namespace WinContraintesDisponibilites

}  // namespace zem
