#pragma once
// The class-council sessions (table SESSIONCONSEIL): a run of school days in
// which councils are held, each day offering the same evening window. The
// session has its own grid of places: PlacesParHeure places per hour,
// DureeParJour places per day counted from the timetable place
// PlaceRelativeAZem of each day, over the JoursDansSession worked days from
// DateDebut to DateFin (a place p is day rank p div DureeParJour, place in
// the day p mod DureeParJour). Names are unique, case ignored. Deleting a
// session deletes its councils, its courses in the way, its time labels and
// its participants' unavailabilities.
//
//   File record, 88 bytes: Ident 0, Libelle 4 (length byte + 20), 25-31
//   unused, DateDebut 32, DateFin 40, PlaceRelativeAZem 48, PlacesParHeure
//   52, DureeParJour 56, JoursDansSession 60, PlacesDansSession 64,
//   DureeParDefaut 68, the period's Ident 72, Reserve 76, NbMaxConseils 80,
//   84-87 unused. Files before version 12: the first 80 bytes (no
//   NbMaxConseils). Old-format files: 68 bytes before 6.1.2 (no period),
//   72 bytes before 10 (the period's place in the old file at 64).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSessionConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  std::int32_t PlaceRelativeAZem;
  std::int32_t PlacesParHeure;
  std::int32_t DureeParJour;
  std::int32_t JoursDansSession;
  std::int32_t PlacesDansSession;
  std::int32_t DureeParDefaut;
  std::uint32_t PeriodeSessionConseil;
  std::int32_t Reserve;
  std::int32_t NbMaxConseils;
};

namespace WinSessionConseil {

inline constexpr const char* NomTable = "SESSIONCONSEIL";
inline constexpr std::uint8_t CodeTable = 0x1F;
inline constexpr std::uint32_t TailleFichier = 88, TailleFichierAvant12 = 80;
// Index 3 Libelle; 4 Reserve; 5 DateFin, latest first.
inline constexpr std::uint32_t IndexLibelle = 3, IndexReserve = 4, IndexDateFin = 5;
inline constexpr std::uint8_t ChampLibelle = 0x00, ChampDates = 0x02, ChampPlaceRelativeAZem = 0x04,
                              ChampPlacesParHeure = 0x06, ChampDureeParJour = 0x08,
                              ChampJoursEtPlaces = 0x0A, ChampDureeParDefaut = 0x0C,
                              ChampPeriode = 0x0E, ChampNbMaxConseils = 0x10;
inline constexpr int DecrireLibelle = 3, DecrirePeriode = 13;

ZEM_ROUTINES_TABLE(TSessionConseil, SessionConseil, SessionsConseil, ALaSessionConseil,
                   DeSessionsConseil, Courante, SessionsConseil);
ZEM_CHAMP_TABLE(Libelle, SessionConseil, Courante);
ZEM_CHAMP_TABLE(DateDebut, SessionConseil, Courante);
ZEM_CHAMP_TABLE(DateFin, SessionConseil, Courante);
ZEM_CHAMP_TABLE(PlaceRelativeAZem, SessionConseil, Courante);
ZEM_CHAMP_TABLE(PlacesParHeure, SessionConseil, Courante);
ZEM_CHAMP_TABLE(DureeParJour, SessionConseil, Courante);
ZEM_CHAMP_TABLE(JoursDansSession, SessionConseil, Courante);
ZEM_CHAMP_TABLE(PlacesDansSession, SessionConseil, Courante);
ZEM_CHAMP_TABLE(DureeParDefaut, SessionConseil, Courante);
ZEM_CHAMP_TABLE(PeriodeSessionConseil, SessionConseil, Courante);
ZEM_CHAMP_TABLE(NbMaxConseils, SessionConseil, Courante);
// Under 0x801F0200 (a name in use refused), 0x801F0204, 0x801F020E (a
// period that is no record refused).
ZEM_MODIFIER_TABLE(Libelle, SessionConseil, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(PlaceRelativeAZem, SessionConseil, Courante, ChampPlaceRelativeAZem);
ZEM_MODIFIER_TABLE(PlacesParHeure, SessionConseil, Courante, ChampPlacesParHeure);
ZEM_MODIFIER_TABLE(DureeParJour, SessionConseil, Courante, ChampDureeParJour);
ZEM_MODIFIER_TABLE(DureeParDefaut, SessionConseil, Courante, ChampDureeParDefaut);
ZEM_MODIFIER_TABLE(NbMaxConseils, SessionConseil, Courante, ChampNbMaxConseils);

bool ChercherSessionConseilDeLibelle(std::string_view libelle);
// Under 0x801F0202: both dates, nothing else.
bool ModifierDatesSessionConseilCourante(TDateTime debut, TDateTime fin);
// Under 0x801F020A.
bool ModifierJoursEtPlacesSessionConseilCourante(std::int32_t jours, std::int32_t places);
bool ModifierPeriodeSessionConseilCourante(std::uint32_t periode);
bool AffecterPeriodeParDefautSessionConseilCourante();
// A new session of that name with the default values and the dates given
// (its days and places worked out), then current; false for a name in use.
bool CreerSessionConseil(std::string_view libelle, TDateTime debut, TDateTime fin);

// A new session copying a model's settings (frame, step, lengths, period,
// maximum) under a name and dates, its days and places worked out, then
// current; false for a name in use.
bool CreerSessionConseilSurModele(const TSessionConseil& modele, std::string_view libelle,
                                  TDateTime debut, TDateTime fin);
// The places per hour of the current base's day grid (at least 1).
std::int32_t PlacesParHeureGrille();

// The worked days of the current base from the first date to the last,
// both included.
std::int32_t JoursOuvresEntre(TDateTime premiere, TDateTime derniere);
// The date of a session's day rank (its first day advanced by that many
// worked days).
TDateTime DateDuJourDeSession(const TSessionConseil& session, std::int32_t rang);

// What the other tables read of a session: false when the number is no
// session.
bool CopierSessionConseil(std::uint32_t numero, TSessionConseil& session);
// The current session (0 for none).
std::uint32_t SessionConseilCourante();

// A change of dates of the current session. Mode 1: every placed council
// whose day falls outside the new dates is unplaced; mode 2: an imposed one
// is listed in `imposes` instead. The councils and the unavailabilities of
// the councils and participants follow the first day; the days and places
// of the session worked out again.
enum class TModeDates { ToutRetirer = 1, GarderImposes = 2 };
void ChangerDatesSessionConseilCourante(TDateTime debut, TDateTime fin, TModeDates mode,
                                        std::vector<std::uint32_t>* imposes = nullptr);

// The sessions of a period, of the current period, each made current
// until an action answers true (the result); position kept.
bool ParcourirSessionsConseilDePeriode(std::uint32_t periode, const std::function<bool()>& action);
bool ParcourirSessionsConseilDePeriodeCourante(const std::function<bool()>& action);

// The current session's texts: its dates in the short date format, its
// period's name, the start label of the first place of its day ("" when
// none), its numbers in decimals; "" without a current session.
std::string DateDebutSessionConseilEnTexte();
std::string DateFinSessionConseilEnTexte();
std::string LibellePeriodeDeLaSessionConseilCourante();
std::string LibellePremierHoraireSessionConseil();
std::string PlaceRelativeAZemSessionConseilEnTexte();
std::string PlacesParHeureSessionConseilEnTexte();
std::string DureeParJourSessionConseilEnTexte();
std::string JoursDansSessionSessionConseilEnTexte();
std::string PlacesDansSessionSessionConseilEnTexte();
std::string DureeParDefautSessionConseilEnTexte();
std::string NbMaxConseilsSessionConseilEnTexte();

// School-year changes. A session wholly outside [premier, dernier], or that
// straddles one of its bounds.
bool ExisteSessionConseilHorsDates(TDateTime premier, TDateTime dernier);
bool ExisteSessionConseilAChevalSurDates(TDateTime premier, TDateTime dernier);
// Every session brought within the new bounds of the year: a session
// outside deleted, one crossing a bound cut at it (both when it crosses
// both), its councils outside unplaced.
void AdapterSessionsConseilAuxDates(TDateTime premier, TDateTime dernier);
// A new school year: the sessions deleted unless kept; kept, moved by the
// days between the old and the new first date, cut at the new last day (a
// session left without a day deleted), and their councils that no longer
// fit, or all of them when asked, unplaced.
void DecalerSessionsConseil(bool conserver, bool depositionner, std::int32_t jours,
                            TDateTime dernier);

void Initialiser();
void Finaliser();

}  // namespace WinSessionConseil
}  // namespace zem
