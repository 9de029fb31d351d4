#pragma once
// The operations on the periods of the calendars that the periods settings
// offer: the colour and the automatic number of a new period, closing a
// period, and splitting a period at a week, each on the current base. A
// period shared by both calendars is given its own copy for the other
// calendar before one calendar changes it, so that the other keeps it as
// it was.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem::WinParametreEtablissementPeriodes {

// The colours of the periods (0x00BBGGRR): 1 and 2 the semesters, 3 to 5
// the trimesters, 6 a new period and the full-year period, 6 to 15 the
// automatic choice.
inline constexpr std::array<std::uint32_t, 15> PaletteCouleursPeriodes = {
    0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933, 0x0066CC, 0xFFFF00, 0x996600,
    0x99CCFF, 0x008080, 0x800000, 0x330099, 0x33CC99, 0xFF0099, 0x999966};
// A colour that no palette entry has: no neighbour.
inline constexpr std::uint32_t SansVoisin = 0xFFFFFFFF;
// The root of the names of the periods numbered automatically.
inline constexpr const char* RacineAutomatique = "ZEM ";

// The colour of a new period between two neighbours: from entry 6 on, the
// first entry that is neither neighbour's colour, or a later one used by
// fewer periods (the full-year period not counted), ties keeping the lower.
std::uint32_t ChoisirCouleurPeriode(std::uint32_t avant, std::uint32_t apres);
// The smallest number from 1 that no period of the automatic root carries.
std::uint32_t NumeroAutomatiqueLibre();

// The period of a calendar renamed (not when it is closed), trimmed and cut
// to 25 characters; in a custom calendar its root name follows. A shared
// period is renamed in this calendar only. When a period of the other
// calendar with the same weeks already bears the name, the two become one
// period of both calendars: the standard period whose name is still the
// standard one is kept, else the other calendar's. False when nothing was
// renamed nor joined.
bool ModifierLibellePeriode(std::uint32_t periode, std::uint32_t calendrier, std::string_view nom);

// The abbreviation of a period (not of a closed one), trimmed and cut to 2
// characters; the colour of a period (0x00BBGGRR). False when nothing was
// stored.
bool ModifierAbreviationPeriode(std::uint32_t periode, std::string_view abreviation);
bool ModifierCouleurPeriode(std::uint32_t periode, std::uint32_t couleur);

// The period closed or opened again; the closed weeks computed again.
bool BasculerCloturePeriode(std::uint32_t periode);

// A row of the list from which a period's alternation is pre-selected: the
// alternation, its code and its numerator over the base's denominator (the
// text for none in both for the default alternation).
struct TLigneAlternance {
  std::uint32_t Alternance = 0;
  std::string Code, Fraction;
  friend bool operator==(const TLigneAlternance&, const TLigneAlternance&) = default;
};
// Every alternation, in code order.
std::vector<TLigneAlternance> LignesAlternances();
// The alternation chosen becomes the period's pre-selection in every
// calendar that holds it; not for a closed period.
bool PreselectionnerAlternance(std::uint32_t periode, std::uint32_t alternance);

// The period of the calendar holding the week split there: it keeps its
// weeks before the week, a new period of the calendar takes the rest of the
// run that holds the week, with a name derived from the period's (or the
// next automatic number), a colour of its own, the period's alternations in
// the calendar and, when the period was displayed, the display. In a
// calendar without a period of its own, two automatic periods cut the
// school year at the week. The new period's record number; 0 when nothing
// was split.
std::uint32_t ScinderPeriode(std::uint32_t calendrier, int semaine);

// Whether a boundary may be created at the week of the calendar (never in
// consultation, nor in a calendar that does not exist): yes while the
// calendar has no period of its own, or when the period holding the week is
// open; no when no period holds it; a closed one is named in a message.
bool PeutCreerLimite(std::uint32_t calendrier, int semaine);
// Whether the boundary at the week may move: the periods holding the week
// and the week before both exist and are open; a closed one (that of the
// week first) is named in a message, any other refusal is silent.
bool PeutDeplacerLimite(std::uint32_t calendrier, int semaine);

// The boundary of the calendar at week b (the first week of the later
// period) moved to week a: the weeks between pass from one period to the
// other, both kept in step with their alternations, the courses of the
// calendar brought back to whole periods once both stand, and the
// unavailabilities of those weeks made those of the period that gains them
// (of its week next to them, week A and week B apart). Refused when a
// period around the boundary is closed or missing.
bool DeplacerLimite(std::uint32_t calendrier, int ancienne, int nouvelle);

// The boundary of the calendar at week a removed once confirmed: forward,
// the period holding week a-1 takes the run of the next period that starts
// at a; backward, the period holding week a takes the run of the previous
// period that ends at a-1. The period that loses its only run leaves the
// calendar, and when it leaves the gaining period alone there, that one
// leaves too (the full-year period is left). A closed period on either side
// stops the removal with a message. The courses are brought back to whole
// periods, the unavailabilities of the run and of the gaining period's
// weeks next to it made those of the gaining period, and, when a period
// left, the courses of the gaining weeks that follow their automatic
// alternation given it again. False when nothing was removed.
bool SupprimerLimitePeriode(std::uint32_t calendrier, int semaine, bool enAvant);

// The period of a list row deleted: its last run goes to the previous
// period (to the next one when it starts at week 1) as the removal of that
// run's boundary does. Refused with a message for several rows at once and
// for a closed period.
bool SupprimerPeriodeDeLaListe(std::uint32_t calendrier,
                               const std::vector<std::uint32_t>& selection);

// The selected periods (two at least) made one: the one that starts first
// takes the weeks of all and their alternations in the calendars they share;
// where two of them bring an alternation of their own in a calendar, neither
// is kept. The selection lies in both calendars, or in one of them only
// (the survivor then keeps its copy of the former weeks in the other);
// refused with a message when a teaching course concerned (of the base, or
// of that calendar) meets the merged weeks without covering them all, its
// children and its resource links included. The courses that follow their
// automatic alternation on the merged weeks are given it again.
bool ReunirPeriodes(const std::vector<std::uint32_t>& selection);

// ---- The calendars, addressed by their Rang (1 or 2)

// What stops a calendar from being replaced or deleted: its closed weeks,
// and teaching courses of it that are not annual (their weeks, a child's or
// a resource link's, read against the periods of the reference calendar,
// the school year itself when there is none, leave out a week of the
// school year); both bits together when both hold.
inline constexpr int AvecClotures = 1;
inline constexpr int CoursPasAnnuels = 2;
int EmpechementCalendrier(std::uint32_t calendrier, std::uint32_t reference,
                          std::vector<std::uint32_t>* coursPasAnnuels = nullptr);

// The models the type box offers for the calendar of a Rang, in model
// order: its own, the custom model always, and the quarterly or
// half-yearly model only when no calendar of that model bears its name.
std::vector<std::uint8_t> ModelesProposes(std::uint32_t rang);

// The calendar of a Rang made (again) of a model: refused with a message
// when the calendar standing there has closed weeks or courses that are not
// annual; the same model asks for the reset first. The calendar standing
// is deleted with its own periods, the new one made with the model's name
// (a custom one numbered 1, or 2 when that name is taken), the default
// links and the model's periods; the classes and teaching courses without
// calendar take it. False when nothing was made.
bool ChoisirModeleCalendrier(std::uint32_t rang, std::uint8_t modele);

// The calendar of a Rang deleted once confirmed: refused with a message
// when it has closed weeks; when courses of it are not annual against the
// periods of the other calendar, they are listed in coursAExtraire (the
// caller shows them) and nothing is deleted. A calendar left alone takes
// Rang 1; a displayed period gone gives way to the full-year period; the
// classes and courses without calendar take the calendar of Rang 1.
bool SupprimerCalendrier(std::uint32_t rang, std::vector<std::uint32_t>* coursAExtraire = nullptr);

// A custom calendar renamed; a calendar of another model keeps its name.
bool RenommerCalendrier(std::uint32_t rang, std::string_view nom);

void Initialiser();
void Finaliser();

}  // namespace zem::WinParametreEtablissementPeriodes
