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

// The period closed or opened again; the closed weeks computed again.
bool BasculerCloturePeriode(std::uint32_t periode);

// The period of the calendar holding the week split there: it keeps its
// weeks before the week, a new period of the calendar takes the rest of the
// run that holds the week, with a name derived from the period's (or the
// next automatic number), a colour of its own, the period's alternations in
// the calendar and, when the period was displayed, the display. In a
// calendar without a period of its own, two automatic periods cut the
// school year at the week. The new period's record number; 0 when nothing
// was split.
std::uint32_t ScinderPeriode(std::uint32_t calendrier, int semaine);

// The boundary of the calendar at week b (the first week of the later
// period) moved to week a: the weeks between pass from one period to the
// other, both kept in step with their alternations, and the courses of the
// calendar brought back to whole periods once both stand. Refused when a
// period around the boundary is closed or missing.
bool DeplacerLimite(std::uint32_t calendrier, int ancienne, int nouvelle);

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
