#pragma once
// The académies and the school holidays of their zones: the three
// metropolitan zones A, B and C, Corsica and each overseas territory. The
// holidays of each zone and school year are a data file of the program
// (calendar/donnees/vacances-scolaires.txt), read when the unit starts; a
// zone and year it does not hold have no calendar, which is told, never
// guessed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"

namespace zem::WinAcademie {

struct TypeAcademie {
  const char* Nom;
  std::uint8_t Zone;  // 1 to 13
  std::array<std::uint16_t, 7> Departements;
};

inline constexpr std::array<TypeAcademie, 35> Academies = {{
    {"Aix-Marseille", 2, {4, 5, 13, 84}},
    {"Amiens", 2, {2, 60, 80}},
    {"Besançon", 2, {25, 39, 70, 90}},
    {"Bordeaux", 3, {24, 33, 40, 47, 64}},
    {"Caen", 1, {14, 50, 61}},
    {"Clermont-Ferrand", 1, {3, 15, 43, 63}},
    {"Corse", 4, {20}},
    {"Créteil", 3, {77, 93, 94}},
    {"Dijon", 2, {21, 58, 71, 89}},
    {"Grenoble", 1, {7, 26, 38, 73, 74}},
    {"Guadeloupe", 5, {971}},
    {"Guyane", 7, {973}},
    {"Lille", 2, {59, 62}},
    {"Limoges", 2, {19, 23, 87}},
    {"Lyon", 1, {1, 42, 69}},
    {"Martinique", 6, {972}},
    {"Mayotte", 9, {976}},
    {"Montpellier", 1, {11, 30, 34, 48, 66}},
    {"Nancy-Metz", 1, {54, 55, 57, 88}},
    {"Nantes", 1, {44, 49, 53, 72, 85}},
    {"Nice", 2, {6, 83}},
    {"Nouvelle Calédonie", 10, {988}},
    {"Orléans-Tours", 2, {18, 28, 36, 37, 41}},
    {"Paris", 3, {75}},
    {"Poitiers", 2, {16, 17, 79, 86}},
    {"Polynésie française", 11, {987}},
    {"Reims", 2, {8, 10, 51, 52}},
    {"Rennes", 1, {22, 29, 35, 56}},
    {"Réunion", 8, {974, 978}},
    {"Rouen", 2, {27, 76}},
    {"St Pierre et Miquelon", 12, {975}},
    {"Strasbourg", 2, {67, 68}},
    {"Toulouse", 1, {9, 12, 31, 32, 46, 65, 81}},
    {"Versailles", 3, {78, 91, 92, 95}},
    {"Wallis et Futuna", 13, {986}},
}};

// A holiday: the last school day before it and the day classes resume (the
// holiday days lie strictly between).
struct TPlageVacances {
  TDateTime DateDebut = 0, DateFin = 0;
  friend bool operator==(const TPlageVacances&, const TPlageVacances&) = default;
};
using TypeTableauVacancesScolaires = std::vector<TPlageVacances>;

// The calendars of a data text: one line per zone and year, "zone;year;"
// then the ranges "yyyy-mm-dd..yyyy-mm-dd" separated by ";"; lines starting
// with "#" and blank lines skipped. False, with the line in error, for a
// malformed one (nothing is kept then).
bool LireCalendriers(std::string_view texte, std::string& erreur);

// The calendar of a zone and a year (empty when there is none).
TypeTableauVacancesScolaires VacancesScolaires(int annee, int zone);

// The year of the tables a school year belongs to for a zone, and the date
// its calendar must hold.
int AnneeDeTable(int zone, TDateTime premier, TDateTime dernier, TDateTime& reference);
// The zone's calendar covers the current base's school year; for zone 0,
// some zone's does.
bool VacancesDisponibles(int zone);
// The académie (1 to 35) of a name, compared without case nor accents; 0
// when none.
int AcademieDeNom(std::string_view nom);
// The département of a postal code: its first two digits, or its first
// three from 96 on; 0 when it gives none (not digits, 0, 96 to 970, and the
// numbers beyond the overseas départements).
int DepartementDuCodePostal(std::string_view code);
// The first académie (1 to 35) whose départements hold that of the postal
// code; 0 when none.
int AcademieDuCodePostal(std::string_view code);
// The zone of an académie (0 for none).
int ZoneAcademie(int academie);
bool VacancesDisponiblesEtablissement();
// "A", "B" or "C" for the metropolitan zones, the académie's name otherwise.
std::string TexteZone(int academie);

// What the académie's dates set: the first and last day of the school
// year, the national public holidays, the school holidays of the zone.
struct TChoixDates {
  int Academie = 0;  // 1 to 35; 0 none
  bool DebutAnnee = true, FinAnnee = true, FeriesNationaux = true, VacancesZone = true;
};
// The académie's name written into every establishment, then the dates
// chosen set from its zone's calendar (the holidays there asked first to be
// made again, Annuler stopping). False when the dates of the year were not
// changed.
bool AffecterDatesAcademie(const TChoixDates& choix);

void Initialiser();
void Finaliser();

}  // namespace zem::WinAcademie
