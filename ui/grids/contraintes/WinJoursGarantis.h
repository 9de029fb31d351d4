#pragma once
// The maxima of working time of teachers and classes, as the constraint
// grid and the window of guaranteed free periods edit them for the
// resources selected: the maximum places a day, a morning and an afternoon;
// for teachers the guaranteed free days and half-days; for both the most
// mornings and afternoons worked (8: no limit) and the rule of one worked
// half-day a day.
//
// The values are edited through lists of items. With several resources each
// list starts with an item that keeps every resource's own value ("as is"),
// and the item of a value v is then v + 1; a list shows the value the
// resources share, or that first item when they differ. A list never shows
// an item beyond its last: a value out of it shows the last item.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/grids/contraintes/WinTraceDispo.h"

namespace zem::WinJoursGarantis {

using TRessource = WinTraceDispo::TRessourceChoisie;

// No limit on the mornings or afternoons worked.
inline constexpr std::int32_t SansLimite = 8;

// The teachers and classes of a selection, in its order: only they carry
// these maxima.
std::vector<TRessource> RessourcesAvecMaxima(const std::vector<TRessource>& ressources);

// The values of one teacher or class (a class has no guaranteed free days).
struct TValeurs {
  std::int32_t MaxJour = 0, MaxMatin = 0, MaxApresMidi = 0;
  std::int32_t JoursLibres = 0, DemiJoursLibres = 0;
  std::int32_t MaxMatins = SansLimite, MaxApresMidis = SansLimite;
  bool UneDemiJournee = false;
};
TValeurs LireValeurs(const TRessource& ressource);

// The item shown for the values of the resources in a list of `nombreItems`
// items (with `plusieurs`, the "as is" item first).
int ItemCommun(const std::vector<std::int32_t>& valeurs, bool plusieurs, int nombreItems);

// ---- Maximum hours
// The lengths of a morning and of an afternoon in places (the morning ends
// half-way through the mid-day break), each lowered to the day's maximum
// when there is one.
struct TLongueurs {
  int Matin = 0, ApresMidi = 0;
};
TLongueurs LongueursDemiJournees(int placesParJour, int debutPause, int finPause, int maxJour);
// The text of a maximum of v places (-1: "as is"; 0: none), in hours and
// minutes or in hundredths of an hour as the user prefers.
std::string TexteMaxHoraire(int v, int placesParHeure);
// The items chosen in the three lists written into every teacher and class:
// with several resources item 0 leaves the field and item i writes i - 1.
// The resources whose values changed.
std::vector<TRessource> EnregistrerMaxHoraires(const std::vector<TRessource>& ressources,
                                               int itemJour, int itemMatin, int itemApresMidi);

// ---- Guaranteed free periods and worked half-days
// A check box: unchecked, checked, or grayed for values that differ.
enum class TCoche : std::uint8_t { Non, Oui, Grisee };
struct TPlagesLibres {
  int JoursLibres = 0, DemiJoursLibres = 0, Matins = 0, ApresMidis = 0;  // items
  TCoche Matin = TCoche::Non, ApresMidi = TCoche::Non, UneDemiJournee = TCoche::Non;
};
// The items and boxes the resources' values show, in lists of 0 to the days
// of the week (0 to twice that for the half-days), after the "as is" item
// with several resources; a list whose box is not checked shows item 0.
TPlagesLibres LirePlagesLibres(const std::vector<TRessource>& ressources, int joursParSemaine);
// Written into every teacher (a class takes the two maxima and its rule):
// item 0 leaves the field with several resources, item i writes i - 1; an
// unchecked box writes no limit, a grayed one leaves its value. The
// resources whose values changed.
std::vector<TRessource> EnregistrerPlagesLibres(const std::vector<TRessource>& ressources,
                                                const TPlagesLibres& plages);

// What the maxima ask of the placement engine: the violations of the
// resources whose maxima changed worked out again.
struct TServices {
  std::function<void(const std::vector<TRessource>& ressources)> RecalculerViolations;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinJoursGarantis
