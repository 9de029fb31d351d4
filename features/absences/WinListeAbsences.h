#pragma once
// The absences list with services: for each teacher shown and the absence
// period of the absence windows, one row per continuous stretch of absence
// of one reason, with the hours of the teacher's courses it covers (in the
// administrative or the personal column, by the reason's status), the hours
// that received a decision and that decision. A stretch whose places were
// not all treated alike is a group row whose detail rows (one per part that
// received a decision) open and close under it; the totals count the rows
// that are not details.
//
// Rows are joined and their hours counted by teacher number: two teachers
// of one label keep their own rows. The rows are held in memory by the
// unit; the display and the print read them in display order.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"

namespace zem {

struct TLigneListeAbsences {
  bool EstGroupe = false;
  bool EstDetail = false;
  bool Deploye = false;
  bool Visible = true;
  bool AvecCoEnseignement = false;
  std::string LibelleProfesseur;  // name, blank, initial and a full stop
  std::int32_t PlaceDebut = 0, PlaceFin = 0;  // calendar places, both included
  std::size_t LigneGroupe = 0;                // a detail row's group row; else itself
  std::uint32_t Motif = 0;
  std::int32_t PlacesRemplacees = 0, PlacesMotifPersonnel = 0, PlacesMotifAdministratif = 0;
  std::uint32_t Professeur = 0;
  // A substitute's number, 0 supervised study, -2 and -3 cancelled, -4
  // maintained, -100 nothing decided (and every group row).
  std::int32_t Remplacement = -100;
  std::int32_t Cle1 = 0, Cle2 = -1;
};

namespace WinListeAbsences {

inline constexpr std::int32_t RienDecide = -100;

// The rows of the teachers (in that order) over the period
// WinAbsen::DateDebutAbsences .. DateFinAbsences, sorted by the column.
void CalculerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs,
                                 const std::string& colonne = "1");
// Every row, in the order made (a row's number is its index).
const std::vector<TLigneListeAbsences>& Lignes();
// The rows in display order: visible first, then by the sort keys, a
// group's details right under it; with `toutes`, hidden rows too in the
// same order regardless of visibility (the print's).
std::vector<std::size_t> Ordre(bool toutes = false);
std::size_t NombreLignesVisibles();
// Sorts by a column ("1" teacher, "2" dates, "3" reason, "4" status, "5",
// "6", "7" the hours); "8" does not sort: false, the order kept.
bool Trier(const std::string& colonne);
const std::string& ColonneTri();
// Opens or closes the details of the group row at that position of the
// display order; false on any other row.
bool BasculerGroupe(std::size_t position);

// Totals of the rows that are not details (places).
std::int32_t TotalRemplacement();
std::int32_t TotalMotifPersonnel();
std::int32_t TotalMotifAdministratif();

// Texts of a row and of the totals.
std::string TexteDates(const TLigneListeAbsences& l);
std::string TexteHeures(std::int32_t places);  // "-" for none
std::string TexteTotal(std::int32_t places);
std::string TexteRemplacement(const TLigneListeAbsences& l);

// The dates the period may take (the school year's), and the period's two
// dates brought within them: a date past the last one, or before the
// first, takes the bound on its side (a start before the first, or after
// the last, the first date; an end the last date).
// In consultation mode the weeks the mode may see: from the start of
// today's school week (the weekday of the year's first date), `avant` weeks
// earlier, to the end of the week `apres` weeks after it; from the year's
// first week when today is before it, to its last when after; never outside
// the year.
void BornesPeriodeAbsences(TDateTime& premiere, TDateTime& derniere);
void BornesConsultation(TDateTime premiere, TDateTime derniere, TDateTime aujourdhui,
                        std::int32_t avant, std::int32_t apres, TDateTime& debut,
                        TDateTime& fin);
void AjusterDates(TDateTime& debut, TDateTime& fin);

void Vider();
void Initialiser();

}  // namespace WinListeAbsences
}  // namespace zem
