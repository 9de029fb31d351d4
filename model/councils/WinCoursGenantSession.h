#pragma once
// The courses in the way of council sessions (table COURSGENANTSESSION):
// for each session and each teaching course that is not a parent, that the
// course counts when councils are placed in the session, and whether it is
// a priority course that councils must not overlap (EstGenant). Every such
// course gets a record in every session, priority at first. A record goes
// with its session and with its course.
//
//   File record, 16 bytes: Ident 0, the session's Ident 4, the course's
//   Ident 8, EstGenant 12, 13-15 unused. Old-format files before version
//   10: 12 bytes, the session's and course's places in the old file at 0
//   and 4, EstGenant 8.

#include <cstdint>
#include <functional>

#include "framework/DateHeure.h"
#include "model/UniteTable.h"

namespace zem {

struct TCoursGenantSession {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t SessionConseil;
  std::uint32_t Cours;
  bool EstGenant;
};

namespace WinCoursGenantSession {

inline constexpr const char* NomTable = "COURSGENANTSESSION";
inline constexpr std::uint8_t CodeTable = 0x29;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3 (SessionConseil, Cours) unique; 4 (Cours, SessionConseil); 5
// (SessionConseil, EstGenant, Cours).
inline constexpr std::uint32_t IndexSession = 3, IndexCours = 4, IndexPriorite = 5;
inline constexpr std::uint8_t ChampEstGenant = 0x00;

ZEM_ROUTINES_TABLE(TCoursGenantSession, CoursGenant, CoursGenants, AuCoursGenant, DeCoursGenants,
                   Courant, CoursGenants);
ZEM_CHAMP_TABLE(SessionConseil, CoursGenant, Courant);
ZEM_CHAMP_TABLE(Cours, CoursGenant, Courant);
ZEM_CHAMP_TABLE(EstGenant, CoursGenant, Courant);
// Under 0x80290200.
ZEM_MODIFIER_TABLE(EstGenant, CoursGenant, Courant, ChampEstGenant);

// Under 0x80290100; false when either is no record or the pair has one.
bool CreerCoursGenantSession(std::uint32_t session, std::uint32_t cours, bool estGenant);
bool ChercherCoursGenantSession(std::uint32_t session, std::uint32_t cours);
// The record of a course in a session, looked for by course (index 4), or
// only when its priority flag is the one given (index 5); then current.
bool ChercherSessionDuCoursGenant(std::uint32_t cours, std::uint32_t session);
bool ChercherCoursGenantParPriorite(std::uint32_t session, bool estGenant, std::uint32_t cours);
// The current course in every session: nothing for a council course; each
// child of a parent; the course itself otherwise.
void AjouterCoursCourantAuxSessions();
// Every teaching course that is not a parent in the current session.
void AjouterCoursGenantsDeLaSessionCourante();
// Every such course in every session.
void AjouterTousLesCoursGenants();
// The records of the current course in every session deleted (of each
// child for a parent).
void SupprimerCoursGenantsDuCoursCourant();
// The courses in the way of a session, and those of them marked priority
// (read through the index, the current record left alone).
std::uint32_t NombreCoursGenants(std::uint32_t session);
std::uint32_t NombreCoursGenantsMarques(std::uint32_t session);
// The records of a session in course order, each made current with its
// course until the action answers true (of the current session); both
// positions kept, and an action may delete the record it visits.
bool ParcourirCoursGenantsDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirCoursGenantsDeSessionCourante(const std::function<bool()>& action);
// The records of a course, one per session (of the current course), each
// made current until the action answers true; an action may delete the
// record it visits.
bool ParcourirSessionsDuCoursGenant(std::uint32_t cours, const std::function<bool()>& action);
bool ParcourirSessionsDuCoursGenantCourant(const std::function<bool()>& action);
// The teaching courses in the way of a council: those of every resource
// of its course and of the resources linked to it (a class's parts, a
// part's class; a room alone), over the year, parents left out, each once
// in number order; only those marked priority for the council's session
// when asked; with a date, only those taking place that day in the current
// session. Each made current until the action answers true, the council
// current meanwhile; the current council and course are given back.
bool ParcourirCoursGenantsDuConseil(std::uint32_t conseil, bool seulementPrioritaires,
                                    const std::function<bool()>& action, TDateTime date = 0);

// The session places the current course takes in the current session: for
// each occurrence, its first place and its length (a council course: its
// place in its own session). The walk stops when the action answers true.
bool ParcourirOccurrencesDuCoursCourantDansSession(
    const std::function<bool(std::int32_t place, std::int32_t duree)>& action);
bool CoursCourantOccupeSession();

void Initialiser();
void Finaliser();

}  // namespace WinCoursGenantSession
}  // namespace zem
