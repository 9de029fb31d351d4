#pragma once
// The parent-teacher meeting sessions (table SESSIONRENCONTRE): one day and
// a time range of that day, in minutes from midnight, in which teachers meet
// the parents of their students; the period whose courses decide who meets
// whom, the length of a new meeting and the least gap between two meetings
// of one teacher or one parent. Names are unique. There is no default
// session.
//
//   File record, 64 bytes: Ident 0, Libelle 4 (length byte + 25), 30-31 not
//   used, Jour 32 (8-byte real), DebutSession 40, Duree 44, the period's
//   Ident 48, DureeRencontre 52, DureeInterRencontresProfesseurs 56,
//   DureeInterRencontresResponsables 60. Files before 10.0.5 hold the first
//   56 bytes: both gaps are read as 0.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSessionRencontre {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Libelle;
  TDateTime Jour;
  std::int32_t DebutSession;
  std::int32_t Duree;
  std::uint32_t Periode;
  std::int32_t DureeRencontre;
  std::int32_t DureeInterRencontresProfesseurs;
  std::int32_t DureeInterRencontresResponsables;
};

namespace WinSessionRencontre {

inline constexpr const char* NomTable = "SESSIONRENCONTRE";
inline constexpr std::uint8_t CodeTable = 0x2A;
inline constexpr std::uint32_t TailleFichier = 64, TailleFichierAvant1005 = 56;
inline constexpr std::uint32_t IndexLibelle = 3;
// The minute that stands for no time, and the minutes of a day.
inline constexpr std::int32_t PasDHeure = 1440;
inline constexpr std::int32_t DebutParDefaut = 17 * 60, DureeParDefaut = 120,
                              DureeRencontreParDefaut = 5;
inline constexpr std::uint8_t ChampLibelle = 0x00, ChampJour = 0x02, ChampDebutSession = 0x04,
                              ChampDuree = 0x06, ChampPeriode = 0x08, ChampDureeRencontre = 0x0A,
                              ChampDureeInterProfesseurs = 0x0C, ChampDureeInterResponsables = 0x0E;
inline constexpr int DecrireLibelle = 3, DecrirePeriode = 7;

ZEM_ROUTINES_TABLE(TSessionRencontre, SessionRencontre, SessionsRencontre, ALaSessionRencontre,
                   DeSessionsRencontre, Courante, SessionsRencontre);
ZEM_CHAMP_TABLE(Libelle, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(Jour, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(DebutSession, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(Duree, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(Periode, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(DureeRencontre, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(DureeInterRencontresProfesseurs, SessionRencontre, Courante);
ZEM_CHAMP_TABLE(DureeInterRencontresResponsables, SessionRencontre, Courante);
// Under 0x802A02nn; a name in use, or a period that is no record, refused.
ZEM_MODIFIER_TABLE(Libelle, SessionRencontre, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(Jour, SessionRencontre, Courante, ChampJour);
ZEM_MODIFIER_TABLE(DebutSession, SessionRencontre, Courante, ChampDebutSession);
ZEM_MODIFIER_TABLE(Duree, SessionRencontre, Courante, ChampDuree);
ZEM_MODIFIER_TABLE(Periode, SessionRencontre, Courante, ChampPeriode);
ZEM_MODIFIER_TABLE(DureeRencontre, SessionRencontre, Courante, ChampDureeRencontre);
ZEM_MODIFIER_TABLE(DureeInterRencontresProfesseurs, SessionRencontre, Courante,
                   ChampDureeInterProfesseurs);
ZEM_MODIFIER_TABLE(DureeInterRencontresResponsables, SessionRencontre, Courante,
                   ChampDureeInterResponsables);
// VerifierPeriodeSessionRencontreCourante, ParcourirSessionsRencontreDePeriode...
ZEM_REFERENCE_TABLE(Periode, Periode, SessionRencontre, SessionsRencontre, Courante);

// The day a new session takes: today when it lies in the school year of the
// base, else the nearer bound of the year (its first day when today is
// before it, its last when after).
TDateTime JourParDefaut();

// Under 0x802A0100; the name cut to 25 characters; false, nothing made,
// when the name is in use or the period is no record. The new session is
// current.
bool CreerSessionRencontre(std::string_view libelle, std::int32_t debutSession, std::int32_t duree,
                           TDateTime jour, std::int32_t dureeRencontre, std::uint32_t periode);
bool AllerALaSessionRencontreDeLibelle(std::string_view libelle);
bool AffecterPeriodeAnneeCompleteSessionRencontreCourante();

// The clock hours the session touches (1 at least).
std::int32_t NombreDHeuresSessionRencontre(std::uint32_t numero);
// The day, in the short date format when none is given.
std::string JourSessionRencontreEnChaine(std::uint32_t numero, std::string_view format = {});

// The current session's day, as a whole day, is before the first date or
// after the last.
bool SessionRencontreHorsDates(TDateTime dateDebut, TDateTime dateFin);
// Every session whose day lies outside the dates deleted, whatever its
// record number; the number deleted.
std::uint32_t SupprimerSessionsRencontreHorsDates(TDateTime dateDebut, TDateTime dateFin);

// The session the meeting displays show (one for the program; 0 none).
std::uint32_t& SessionRencontreCourante();

void Initialiser();
void Finaliser();

}  // namespace WinSessionRencontre
}  // namespace zem
