#pragma once
// The participants' unavailabilities in council sessions (table
// INDISPONIBILITEPARTICIPANTCONSEIL): ranges [PlaceDebut, PlaceFin] of the
// places of a session in which a participant (a teacher, president,
// student or parent delegate, other participant: kinds 0 to 4) cannot sit.
// The adding and removing operations keep one participant's ranges in a
// session disjoint and not adjacent. A range goes with its session and its
// participant.
//
//   File record, 24 bytes: Ident 0, the session's Ident 4, PlaceDebut 8,
//   PlaceFin 12, GenreParticipant 16, 17-19 unused, the participant's Ident
//   in the table of its kind 20. Old-format files: 16 bytes before 8.5
//   (session 0, a teacher 4, PlaceDebut 8, PlaceFin 12), 20 bytes before 10
//   (session 0, kind 4, participant 8, PlaceDebut 12, PlaceFin 16), the
//   references places in the old file.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/councils/PlagesDePlaces.h"
#include "model/UniteTable.h"

namespace zem {

struct TIndisponibiliteParticipantConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t SessionConseil;
  std::uint32_t PlaceDebut;
  std::uint32_t PlaceFin;
  std::uint8_t GenreParticipant;
  std::uint32_t ParticipantConseil;
};

namespace WinIndisponibiliteParticipantConseil {

inline constexpr const char* NomTable = "INDISPONIBILITEPARTICIPANTCONSEIL";
inline constexpr std::uint8_t CodeTable = 0x27;
inline constexpr std::uint32_t TailleFichier = 24;
// Index 3 (session, kind, participant, PlaceFin); 4 (kind, participant).
inline constexpr std::uint32_t IndexSession = 3, IndexParticipant = 4;
inline constexpr std::uint8_t ChampPlaces = 0x00;

ZEM_ROUTINES_TABLE(TIndisponibiliteParticipantConseil, IndisponibiliteParticipant,
                   IndisponibilitesParticipant, AIndisponibiliteParticipant,
                   DIndisponibilitesParticipant, Courante, IndisponibilitesParticipant);
ZEM_CHAMP_TABLE(SessionConseil, IndisponibiliteParticipant, Courante);
ZEM_CHAMP_TABLE(PlaceDebut, IndisponibiliteParticipant, Courante);
ZEM_CHAMP_TABLE(PlaceFin, IndisponibiliteParticipant, Courante);
ZEM_CHAMP_TABLE(GenreParticipant, IndisponibiliteParticipant, Courante);
ZEM_CHAMP_TABLE(ParticipantConseil, IndisponibiliteParticipant, Courante);

// Under 0x80270100: one range as given; false when the session or the
// participant is no record.
bool CreerIndisponibiliteParticipant(std::uint32_t session, std::uint32_t debut, std::uint32_t fin,
                                     std::uint8_t genre, std::uint32_t participant);
void AjouterIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, std::uint32_t debut,
                                       std::uint32_t fin);
void RetirerIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, std::uint32_t debut,
                                       std::uint32_t fin);
void AjouterRectangleIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant,
                                                const PlagesDePlaces::TRectangle& rectangle,
                                                std::uint32_t placesParJour);
void RetirerRectangleIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant,
                                                const PlagesDePlaces::TRectangle& rectangle,
                                                std::uint32_t placesParJour);
// Under 0x80270200.
bool ModifierPlacesIndisponibiliteParticipantCourante(std::uint32_t debut, std::uint32_t fin);
// The ranges of a participant in a session, in order of their ends: (first,
// last).
std::vector<std::pair<std::uint32_t, std::uint32_t>> PlagesDuParticipant(
    std::uint32_t session, std::uint8_t genre, std::uint32_t participant);
// The ranges of a session, of a participant in a session (order of their
// ends), of a participant in every session; each made current.
bool ParcourirIndisponibilitesDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirIndisponibilitesDuParticipantDansSession(std::uint8_t genre, std::uint32_t participant,
                                                       std::uint32_t session,
                                                       const std::function<bool()>& action);
bool ParcourirIndisponibilitesDuParticipant(std::uint8_t genre, std::uint32_t participant,
                                            const std::function<bool()>& action);

// A change of the session's evening frame (its days of `duree` places):
// the start moved by `decalageDebut` places (later positive), each day
// `nouvelleDuree` places. Every participant's unavailable places keep their
// clock time; those on places the frame drops are removed and the places
// it adds start free.
void DecalerIndisponibilitesParticipantsDansJournee(std::uint32_t session, std::int32_t duree,
                                                    std::int32_t jours,
                                                    std::int32_t decalageDebut,
                                                    std::int32_t nouvelleDuree);

void Initialiser();
void Finaliser();

}  // namespace WinIndisponibiliteParticipantConseil
}  // namespace zem
