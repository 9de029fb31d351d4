#pragma once
// What a timetable or planning page writes around its grid: the names of the
// worked days and the headings of the kinds of resource, the printed name of
// a resource and the principal teachers of a class, the page's title, the
// names fitted into their column, and the three ways of labelling the axis
// of the places (their start and end times, the hours, the bounds of the
// day). Everything is read from the base through the tables' own routines,
// the tables' positions kept; nothing here writes the base.

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zem::WinPrUtl {

// The print state these routines read, set by the print forms.
// No line naming the classes a teacher leads in that teacher's title; no
// principal-teachers line in a class's or a student's title.
inline bool MasquerProfPrincipal = true, MasquerProfsPrincipauxClasse = true;
// Parts of classes named with their class.
inline bool PartieAvecClasse = false;
// The hour lines run down to the bottom of the grid instead of stopping at
// its top.
inline bool TraitsHorairesSurGrille = false;
// The days the print form prints (day 1 to 7 at index 0 to 6), and whether
// the days not printed take no column.
inline std::array<bool, 7> JoursImprimes{};
inline bool SansJoursNonOuvres = false;
// The title gets the period's name and its dates.
inline bool AvecDatesPeriode = false;
// A planning whose days are chained shows its column titles: the hour lines
// of its first and last places start above them.
inline bool TitresColonnesPlanning = false;
// In the actualised week, the absent teacher of the block being drawn and
// the teacher who replaces him (0: none), set by the block's drawing.
inline std::uint32_t AbsentDuBloc = 0, RemplacantDuBloc = 0;
// The times the place axes write when they are not the base's: the start
// or end time of a place of another grid (a council session's) and its
// places an hour; every time it gives is shown.
struct THorairesAxe {
  std::function<std::string(bool Debut, std::int32_t Place)> Heure;
  std::int32_t PlacesParHeure = 0;
};
inline THorairesAxe HorairesAxe;
// The last title written.
inline std::string DernierTitre;

// The day's heading when day index d is worked; the text unchanged
// otherwise.
void NomJourDIndice(std::int32_t Jour, std::string& Texte);
// The heading of the n-th worked day (from 1); empty when there is none.
void NomJourOuvre(std::int32_t n, std::string& Texte);
// The day of the week (1 Sunday ... 7 Saturday) of the n-th worked day (from
// 1); 0 when there is none.
std::int32_t JourSemaineOuvre(std::int32_t n);
// Worked days among the day indexes 0..d, minus 1 (the day's column).
std::int32_t ColonneDuJour(std::int32_t Jour);
// Worked days among the day indexes 0..d - 1.
std::int32_t JoursOuvresAvant(std::int32_t Jour);
// Days not worked among the day indexes 0..d.
std::int32_t JoursNonOuvresJusqua(std::int32_t Jour);
// The index of the first worked day; 7 when no day is worked.
std::int32_t PremierJourOuvre();
// With SansJoursNonOuvres, the days PremierJour..d (from 1) not printed;
// 0 otherwise.
std::int32_t NombreJoursNonImprimesJusqua(std::int32_t Jour);
// The heading of a kind of resource; other values leave the text.
void TitreGenre(std::uint8_t Genre, std::string& Texte);

// The printed name of the current record of the genre's table: a teacher by
// his abbreviation when the print asks for them, else with his civility when
// the display shows civilities; a part alone or with its class.
void NomRessourceImprime(std::uint8_t Genre, std::string& Texte);
// The same, except that in the actualised week a class or another resource
// printed names, for the block's absent teacher, the teacher who replaces
// him (a name of a single blank is none).
void NomRessourceImprimeActualise(std::uint8_t Genre, std::string& Texte);
// The principal-teachers line of the current class (empty when it has none).
void TexteProfesseursPrincipaux(std::string& Texte);
// Writes the page's title (the day index for plannings, the column of the
// page among several across).
void EcrireTitrePage(std::int32_t Jour, std::int32_t Colonne);
// HauteurNoms lowered until every name fits its column (genre, resource).
void AjusterPoliceNoms(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& Ressources);

// Some place of the printed range starts at another time than the end of
// the place before it.
bool JourneeAvecCoupure();
// The axis of the places labelled from the origin: the start and end times
// of the places; the hours; the first and last times with the hour lines.
void EcrireHorairesPlaces(bool Horizontal, std::int32_t Origine);
void EcrireHeures(bool Horizontal, std::int32_t Origine);
void EcrireBornesJournee(bool Horizontal, std::int32_t Origine);

// The texts of these routines and their print state's defaults.
void InitialiserTitres();

}  // namespace zem::WinPrUtl
