#pragma once
// The processing of a set of courses: every operation that changes several
// courses at once hands its set to TraiterCours, which applies a per-course
// action to each course under a wait window, reselects the courses the
// action treated (or those it did not, when asked) and refreshes the grids.
// The automatic save and archiving wait for the whole processing, so that
// neither writes a base that is half changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinTraiterCours {

using TListeCours = std::vector<std::uint32_t>;

// A placed course's place before the processing unplaced it.
struct TPlaceSauvee {
  std::uint32_t Numero = 0;
  std::int32_t Place = 0;
  std::uint8_t Etat = 0;
  std::uint8_t Periode = 0;
  TypeDomaineHebdomadaire DomaineCours;
  TypeDomaineHebdomadaire DomainePotentiel;
};

struct TTraitement {
  // Applied to the current course; answers whether it treated it.
  std::function<bool()> Action;
  // Called once after the courses (with SauverPlaces, once per saved place
  // in course order, until it answers true).
  std::function<bool(const TPlaceSauvee* place)> ActionFinale;
  // On the current selection; otherwise every course (only the extracted
  // ones of the displayed period when asked). An operation that has made
  // its set already gives it here: it is taken in place of the selection.
  bool SurSelection = true;
  std::optional<TListeCours> Cours;
  bool ExtraitsSeulement = true;
  // The courses out of the displayed period are kept in the set.
  bool SansRetraitHorsPeriode = false;
  bool AvecJauge = true;
  bool ActualiserGrilles = true;
  TypeDomaineHebdomadaire Semaines;
  // The placed courses are unplaced first on their weeks within Semaines
  // (closed weeks left), their places kept for ActionFinale.
  bool SauverPlaces = false;
  bool ReselectionnerNonTraites = false;
};

// The set processed, in its order (what the filtering left).
TListeCours TraiterCours(const TTraitement& traitement);

// The number of courses of the processing under way.
inline std::int32_t NombreCoursTraites = 0;

// The courses of the list (from every extracted course, including child
// courses, when no list is given) that answer the test.
TListeCours FiltrerCours(bool surListe, const TListeCours& liste,
                         const std::function<bool()>& test);

// The action on each child of a father, else once on the current course;
// true when an action answered true.
bool ParcourirCoursOuFils(const std::function<bool()>& action);

// The grids, lists and counters, and the classes' pedagogical weights of the
// subjects taught, brought up to date after the courses of the list changed.
void ActualiserGrillesPourCours(const TListeCours& liste);

void Initialiser();

}  // namespace zem::WinTraiterCours
