#pragma once
// The participants of class councils, of five genres, each in its own
// table: 0 teachers (PROFESSEUR), 1 presidents (PRESIDENTCONSEIL), 2
// students (ELEVECONSEIL), 3 parents (PARENTDELEVECONSEIL), 4 other
// participants (AUTREPARTICIPANTCONSEIL). The council tables address a
// participant by (genre, number); this unit reaches the genre's table, its
// records and texts, and moves the participants' unavailabilities in a
// council period (INDISPONIBILITEPARTICIPANTCONSEIL) when the dates or the
// daily hours of the period change.
//
// The lookups take any genre other than 0 to 3 for the other participants;
// the texts read the genre through its low seven bits and leave the text as
// it was for a genre above 4; the dumps are those of genres 1 to 4.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "model/UniteTable.h"

namespace zem {

class TFluxFichier;

namespace WinParticipantConseil {

inline constexpr std::uint8_t GenreProfesseur = 0, GenrePresident = 1, GenreEleve = 2,
                              GenreParent = 3, GenreAutre = 4;

// The unit of the genre's table (nil when none is made).
TUniteTable* UniteParticipantConseil(std::uint8_t genre);
// The store of the genre's table in the current base.
void* TableParticipantConseil(std::uint8_t genre);
bool AllerAuParticipantConseil(std::uint8_t genre, std::uint32_t numero);
bool AllerAuParticipantConseilDIdent(std::uint8_t genre, std::uint32_t ident);
// Positions kept: 0 or false when not a record.
std::uint32_t IdentParticipantConseil(std::uint8_t genre, std::uint32_t numero);
std::uint32_t NumeroParticipantConseilDIdent(std::uint8_t genre, std::uint32_t ident);
bool ExisteParticipantConseil(std::uint8_t genre, std::uint32_t numero);
bool ExisteIdentParticipantConseil(std::uint8_t genre, std::uint32_t ident);

// "Professeur", "Président", "Elève", "Parent d'élève", "Autre participant".
void NomGenreParticipantConseil(std::uint8_t genre, std::string& texte);
// The name of the genre's current record; of a record (position kept, empty
// when not a record).
void NomParticipantConseilCourant(std::uint8_t genre, std::string& texte);
void NomParticipantConseil(std::uint8_t genre, std::uint32_t numero, std::string& texte);
// The civility of the current president, parent or other participant;
// empty for teachers and students.
void TexteCiviliteParticipantConseilCourant(std::uint8_t genre, std::string& texte);
// The genre's dump of its current record, of a record (position kept; a
// number that is no record told as unknown, with the text after a blank).
std::string DecrireParticipantConseilCourant(std::uint8_t genre, const TEnsembleChamps& champs,
                                             std::string_view texte, int indentation, bool enIdents,
                                             bool avecReferences);
std::string DecrireParticipantConseil(std::uint8_t genre, std::uint32_t numero,
                                      const TEnsembleChamps& champs, std::string_view texte,
                                      int indentation, bool enIdents, bool avecReferences);

// ---- Unavailabilities of the participants in the current council period
// A council period of J days of P places holds P x J places; an
// unavailability is an interval of those places, counted from its first.

// What the unavailabilities' table offers the adjustments: the participants
// of a genre that have unavailabilities in a period, the removal of an
// interval from a participant's unavailabilities there (cut or split), and
// each of its unavailabilities there with its two ends, written back.
struct TIndisponibilitesParticipants {
  std::function<std::vector<std::uint32_t>(std::uint32_t periode, std::uint8_t genre)> Participants;
  std::function<void(std::uint32_t periode, std::uint8_t genre, std::uint32_t participant,
                     std::int32_t debut, std::int32_t fin)>
      Retirer;
  std::function<void(std::uint32_t periode, std::uint8_t genre, std::uint32_t participant,
                     const std::function<void(std::int32_t& debut, std::int32_t& fin)>& changer)>
      Modifier;
};
// Given by the unavailabilities' unit; none meanwhile (nothing to adjust).
inline TIndisponibilitesParticipants Indisponibilites;

// The period's new first and last dates, the days by which its start moves
// (positive when it starts later) and by which its end moves (negative when
// it ends earlier).
struct TChangementDatesConseil {
  TDateTime NouvelleDateDebut = 0;
  TDateTime NouvelleDateFin = 0;
  std::int32_t DecalageDebut = 0;
  std::int32_t DecalageFin = 0;
};
// The change of the first place of the day, of the end of the day (new
// minus old, in places), and the new places per day.
struct TChangementHorairesConseil {
  std::int32_t DecalageDebut = 0;
  std::int32_t DecalageFin = 0;
  std::int32_t NouvellesPlacesParJour = 0;
};
// For every participant with unavailabilities in the current period, by
// genre (presidents, teachers, students, parents, others), once each: the
// places the period loses removed, the others moved to the new grid.
void AjusterIndisponibilitesAuxDatesDuConseil(const TChangementDatesConseil& changement);
void AjusterIndisponibilitesAuxHorairesDuConseil(const TChangementHorairesConseil& changement);

// ---- Old-format files, which keep every participant but the teachers in
// one section: 48-byte records before version 9, 52 bytes after (the old
// genre 0 a president, 1 a student, 2 a parent, another value an other
// participant; the civility's place in the old file; the name and the
// function, 16 characters each; a student's class and student).
struct TParticipantAncien {
  std::uint8_t GenreAncien = 0;
  std::uint32_t Civilite = 0;  // translated; the default civility when none
  std::string Nom;
  std::string Fonction;
  std::uint32_t Classe = 0;  // as read
  std::uint32_t Eleve = 0;
};
// Reads the section (each record kept when `stocker` is set): the record of
// the new genre made, its place (from 1) recorded as its correspondence in
// the genre's table, the read checked; the new genre of every record
// appended to `genres` when given, a president's too, so that the place of
// a record names the same record there and in the correspondences (the
// convocations of the file name their participants by that place, and no
// president is convened). Each genre's record is made by its
// table: the record inserted, or, when that fails and `homonyme` is set, the
// record of the same name made current (a student delegate's class
// translated now, its student once the students are read).
void LireParticipantsConseilAncienFormat(TFluxFichier& flux, std::uint32_t nombre,
                                         std::vector<std::uint8_t>* genres, bool stocker);

void Initialiser();
void Finaliser();

}  // namespace WinParticipantConseil
}  // namespace zem
