#pragma once
// The public holidays (table JOURFERIE): the days of the school year on
// which nobody works, public holidays and school holidays, each record a
// range of whole days from DateDebut to DateFin inclusive. No two ranges
// begin on the same day: creating a range joins it to the ranges it
// overlaps or that end the day before it. The holiday weeks of the year
// (SemainesFeriees of the base's parameters) are derived from the table.
// A new base has no holiday; the table has no default record.

#include <array>
#include <cstdint>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"

namespace zem {

struct TJourFerie {
  std::int32_t Position;
  std::uint32_t Ident;
  TDateTime DateDebut;
  TDateTime DateFin;
};

namespace WinJourFerie {

inline constexpr const char* NomTable = "JOURFERIE";
inline constexpr std::uint8_t CodeTable = 0x09;
inline constexpr std::uint32_t TailleFichier = 24;
inline constexpr std::uint32_t TailleAvantVersion10 = 16;
// Before version 6 the dates of a file count days from 1 January of year 1.
inline constexpr double DecalageDatesAvantVersion6 = 693594;
// Index 3: DateDebut (unique): the ranges in date order.
inline constexpr std::uint32_t IndexDateDebut = 3;
// The setter of the two dates (0x80090200) and the dump fields.
inline constexpr std::uint8_t ChampDates = 0x00;
inline constexpr int DecrireDateDebut = 3, DecrireDateFin = 4;

// The common pattern: DeclarerTableJourFerie, InsererJourFerieCourant,
// NombreDeJoursFeries, ParcourirJoursFeries, CreerJoursFeriesParDefaut (its
// command code only), SupprimerJourFerieCourant (never refused),
// VerifierTableJourFerie, DecrireJourFerieCourant,
// LireJoursFeriesAncienFormat...
ZEM_ROUTINES_TABLE(TJourFerie, JourFerie, JoursFeries, AuJourFerie, DeJoursFeries, Courant,
                   JoursFeries);

// Some range holds the date; position kept.
bool EstJourFerie(TDateTime date);
// The first range in date order that holds the date made current; when
// none, the record current before stays current.
bool AllerAuJourFerieDeDate(TDateTime date);
// The range that begins that day made current.
bool AllerAuJourFerieDeDateDebut(TDateTime date);
// The earliest range begins before the first day, or the latest ends after
// the last; position kept.
bool ExisteJourFerieHorsPeriode(TDateTime premier, TDateTime dernier);
// The current buffer's range meets the school year; with `ajuster`, it is
// cut to the year (the buffer only).
bool AjusterJourFerieCourantALAnnee(bool ajuster);
// A range created, joined to the ranges it overlaps or that end the day
// before it.
bool CreerJourFerie(TDateTime premier, TDateTime dernier);
// Both dates of the current range; false when another range begins on the
// new first day.
bool ModifierDatesJourFerieCourant(TDateTime premier, TDateTime dernier);
// Every range deleted, then the reset.
void SupprimerTousLesJoursFeries();
// The ranges kept within a new school year: those outside it deleted, the
// others cut to it.
void RestreindreJoursFeries(TDateTime dernier, TDateTime premier);
// Ranges that follow each other without a day between made one.
void RegrouperJoursFeriesContigus();
// The thirteen public holidays of a calendar year: Easter Sunday, Easter
// Monday, Ascension, Whit Sunday, Whit Monday, then 1 January, 1 May, 8 May,
// 14 July, 15 August, 1 November, 11 November, 25 December.
std::array<TDateTime, 13> CalculerJoursFeriesDeLAnnee(int annee);
// The public holidays of the current base's school year created (every range
// deleted first when asked).
void CreerJoursFeriesDeLAnnee(bool effacer);
// The holiday weeks of a school year: the weeks the ranges cover from their
// first day to their last worked day, and every week after the year's last
// day; position kept.
TypeDomaineHebdomadaire CalculerSemainesFeriees(TDateTime dernier, TDateTime premier);
// The current base's holiday weeks computed again from its school year.
void RecalculerSemainesFeriees();
// A new base's weeks of the school year: its holiday weeks computed again,
// every other week of 1..52 a school week (open to every-week courses), the
// school weeks alternately A and B from the first, a holiday week taking
// the kind of the school week after it.
void SemainesFrequencesParDefaut();

// The checks of the current range: its dates within a year from the first
// day of the school year, its first day not after its last.
bool VerifierDateDebutJourFerieCourant(bool corriger, bool signaler);
bool VerifierDateFinJourFerieCourant(bool corriger, bool signaler);
bool VerifierDatesJourFerieCourant(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinJourFerie
}  // namespace zem
