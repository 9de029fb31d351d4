#pragma once
// The unavailable minutes of the meeting sessions (table
// DISPONIBILITERENCONTRE): per session, for the session itself (its closed
// minutes), a teacher, a parent or a meeting, the set of the minutes of
// the day (0 to 1439) at which it is unavailable. At most one record per
// (session, kind, element). Removing the last minute of a set deletes its
// record.
//
//   File record, 196 bytes: Ident 0, the session's Ident 4, the element's
//   Ident (in the table of its kind) 8, the kind 12, the 180 bytes of the
//   set 13 (minute m: bit m mod 8 of byte m div 8), 193-195 not used.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

// The kinds of the elements of the meetings.
enum GenreElementRencontre : std::uint8_t {
  GenreSession = 1,
  GenreProfesseur = 2,
  GenreResponsable = 3,
  GenreRencontre = 4
};

using TMinutesJour = std::array<std::uint8_t, 180>;

struct TDisponibiliteRencontre {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t SessionRencontre;
  std::uint32_t Element;
  std::uint8_t GenreElement;
  TMinutesJour MinutesIndisponibles;
};

namespace WinDisponibiliteRencontre {

inline constexpr const char* NomTable = "DISPONIBILITERENCONTRE";
inline constexpr std::uint8_t CodeTable = 0x2B;
inline constexpr std::uint32_t TailleFichier = 196;
// Index 3: (session, kind, element), unique; 4: (kind, element, session).
inline constexpr std::uint32_t IndexSession = 3, IndexElement = 4;
// The usage bits the records set: the teacher's 21, the parent's 1.
inline constexpr int BitProfesseur = 21, BitResponsable = 1;

ZEM_ROUTINES_TABLE(TDisponibiliteRencontre, DisponibiliteRencontre, DisponibilitesRencontre,
                   ALaDisponibiliteRencontre, DeDisponibilitesRencontre, Courante,
                   DisponibilitesRencontre);

bool MinuteIndisponible(const TMinutesJour& minutes, std::int32_t minute);
void AjouterMinute(TMinutesJour& minutes, std::int32_t minute);
void RetirerMinute(TMinutesJour& minutes, std::int32_t minute);
bool AucuneMinuteIndisponible(const TMinutesJour& minutes);
// The element is a record of the table of its kind (the default teacher is
// none).
bool ExisteElementRencontre(std::uint8_t genre, std::uint32_t numero);
std::string TexteGenreElement(std::uint8_t genre);

// Under 0x802B0100; false, nothing made, for a session or element that is
// no record, or a record of that (session, kind, element) already there.
bool CreerDisponibiliteRencontre(std::uint32_t session, std::uint32_t element, std::uint8_t genre,
                                 const TMinutesJour& minutes);
bool AllerALaDisponibiliteRencontre(std::uint32_t session, std::uint8_t genre,
                                    std::uint32_t element);
// The current record's set changed; the last minute removed deletes it.
bool AjouterMinuteIndisponible(std::int32_t minute);
bool RetirerMinuteIndisponible(std::int32_t minute);
// The minutes of the session (kinds 2 and 3) at which the session or the
// element is unavailable.
std::uint32_t NombreDeMinutesIndisponiblesDansLaSession(std::uint8_t genre, std::uint32_t element,
                                                        std::uint32_t session);
// 0x40000000: the session is closed then; 0x20000000: the element (or the
// second one, when given) is unavailable then (never for kind 1).
std::uint32_t RaisonsIndisponibiliteALaMinute(std::uint8_t genre, std::uint32_t element,
                                              std::uint32_t element2, std::uint32_t session,
                                              std::int32_t minute);
// Every record of the session keeps only the minutes from its start to
// start + duree - 1 (-1: the session's length); emptied records stay.
void RestreindreDisponibilitesAuxHeuresDeSession(std::uint32_t session, std::int32_t duree);
// The session's own closed minutes inside it moved to a new start; those
// outside dropped; the others' minutes left.
void DecalerIndisponibilitesDeLaSession(std::uint32_t session, std::int32_t nouveauDebut);

bool ParcourirDisponibilitesRencontreDeLaSession(std::uint32_t session,
                                                 const std::function<bool()>& action);
bool ParcourirDisponibilitesRencontreDeLElement(std::uint8_t genre, std::uint32_t element,
                                                const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinDisponibiliteRencontre
}  // namespace zem
