#pragma once
// The calendars (table CALENDRIER): a school has at most two, of Rang 1 and
// 2, each built on a model (quarterly, half-yearly or custom) and owning
// periods through the links of alternations, periods and calendars. The
// Rang is what a calendar selects everywhere else (the per-calendar week
// sets); record number 0 means no calendar in every reference, and the table
// has no default record.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TCalendrier {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Libelle;
  std::uint8_t ModeleCalendrier;  // 0 quarterly, 1 half-yearly, 2 custom
  std::uint32_t Rang;             // 1 or 2, unique
};

namespace WinCalendrier {

inline constexpr const char* NomTable = "CALENDRIER";
inline constexpr std::uint8_t CodeTable = 0x66;
inline constexpr std::uint32_t TailleFichier = 36;
inline constexpr std::uint32_t TailleAvantVersion10 = 32;
// Index 3: (ModeleCalendrier, Libelle); index 4: Rang (unique).
inline constexpr std::uint32_t IndexModeleEtLibelle = 3;
inline constexpr std::uint32_t IndexRang = 4;
// Setter fields (0x806602nn) and dump fields.
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr std::uint8_t ChampRang = 0x04;
inline constexpr int DecrireLibelle = 3, DecrireModele = 4, DecrireRang = 5;

inline constexpr std::uint8_t ModeleTrimestriel = 0;
inline constexpr std::uint8_t ModeleSemestriel = 1;
inline constexpr std::uint8_t ModelePersonnalise = 2;

// The common pattern: DeclarerTableCalendrier, AllerAuCalendrierDIdent,
// NombreDeCalendriers, InsererCalendrierCourant, CreerCalendriersParDefaut
// (only its command code: no default record), SupprimerCalendrierCourant,
// VerifierTableCalendrier (nothing to check), DecrireCalendrier,
// LireCalendriersAncienFormat...
ZEM_ROUTINES_TABLE(TCalendrier, Calendrier, Calendriers, AuCalendrier, DeCalendriers, Courant,
                   Calendriers);
// LibelleCalendrierCourant, LibelleCalendrier.
ZEM_CHAMP_TABLE(Libelle, Calendrier, Courant);
// ModifierLibelleCalendrierCourant (cut to 25), ModifierRangCalendrierCourant
// (refused when another calendar has that Rang).
ZEM_MODIFIER_TABLE(Libelle, Calendrier, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(Rang, Calendrier, Courant, ChampRang);

// The calendar with exactly that name (cut to 25) and model made current.
bool AllerAuCalendrierDeLibelle(std::string_view libelle, std::uint8_t modele);
// The calendar of a Rang made current (true when found exactly); the same
// position kept; its record number (0: none).
bool AllerAuCalendrierDeRang(std::uint32_t rang);
bool ExisteCalendrierDeRang(std::uint32_t rang);
std::uint32_t NumeroCalendrierDeRang(std::uint32_t rang);
// The calendars in the order of their Rangs.
std::vector<std::uint32_t> CalendriersParRang();
// The Rang of a calendar; 0 for 0 or a number that is no calendar.
std::uint32_t RangCalendrier(std::uint32_t numero);
bool EstCalendrierPersonnaliseCourant();
bool EstCalendrierPersonnalise(std::uint32_t numero);
// A calendar of the quarterly (half-yearly) model exists under the name of
// that model; position kept.
bool ExisteCalendrierTrimestriel();
bool ExisteCalendrierSemestriel();
// The translated name of a model; empty for a value other than 0, 1, 2.
std::string NomModeleCalendrier(std::uint8_t modele);
std::string NomModeleCalendrierCourant();
std::string NomModeleDuCalendrier(std::uint32_t numero);

// A new calendar (the new record current); false when the insertion is
// refused (a Rang already used).
bool CreerCalendrier(std::string_view libelle, std::uint8_t modele, std::uint32_t rang);

// After a merge that takes over the source's calendar, the teaching courses
// without calendar that are not child courses take the calendar given
// (WinCours); after the periods of a calendar changed, its teaching courses
// (0: those without calendar) and their links get weeks made of whole
// periods of it again.
// The courses of a calendar brought back to whole periods, but
// while a calendar is being deleted: its periods go one by one, and the end
// of the deletion brings back the courses it leaves without calendar.
void RamenerCoursAuxPeriodes(std::uint32_t calendrier);

void Initialiser();
void Finaliser();

}  // namespace WinCalendrier
}  // namespace zem
