#pragma once
// The search of free rooms: at which places of the week rooms are free for a
// course of a given length over the displayed weeks, and which ones. In
// fortnightly mode the weeks A and the weeks B are answered apart; in weekly
// mode a room is free at a place only when it is free in both halves, and a
// room group offers the smaller of its free counts in the two halves.
//
// In course mode the search is made for one course: its duration, week kind
// and open weeks; a place is offered only where the course itself may go
// (the placement engine's evaluation of the course finds no reason there
// that forbids it), a room the course already holds is not
// offered, and a room group offers the rooms the course does not hold yet.
// The chosen rooms are then added to the course and the course placed; in
// creation mode a course of the chosen subject is made with those rooms.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinLibre {

// The rooms searched: the selection of the rooms list, the extracted rooms,
// every room.
inline constexpr std::uint8_t SourceSelection = 0, SourceExtraites = 1, SourceToutes = 2;
// No place chosen.
inline constexpr std::int32_t AucunePlace = 5000;

struct TRechercheSalles {
  std::int32_t Duree = 1;  // in places
  bool Hebdomadaire = true;
  std::int32_t Capacite = 0;  // the least wanted; 0: any
  std::uint8_t Source = SourceToutes;
  TypeDomaineHebdomadaire Semaines;  // the weeks looked at
  // With SourceSelection: the rooms chosen.
  std::vector<std::uint32_t> Selection;
  // Course mode: the course searched for (0: creation mode).
  std::uint32_t Cours = 0;
};

// For each start place of the week, the rooms free there in the weeks A
// (the whole week in weekly mode) and in the weeks B, in the order of the
// walk; a room group is listed once per free room it offers.
struct TResultatsSalles {
  std::vector<std::vector<std::uint32_t>> A, B;
  // Course mode: for each place of the week and each half, the placement
  // engine has only soft reasons against the course there (it may go, with
  // violations); empty in creation mode.
  std::vector<std::array<bool, 2>> Souple;
  // Course mode: the course's site over its weeks (0: none).
  std::uint32_t SiteCours = 0;
  bool PlaceSouple(std::int32_t place, std::uint8_t moitie) const;
  bool Trouve() const;
  // The rooms of a start place in a half (1: A, 2: B; none beyond the week).
  const std::vector<std::uint32_t>& Salles(std::int32_t place, std::uint8_t moitie) const;
};

TResultatsSalles RechercherSallesLibres(const TRechercheSalles& recherche);
// The results of one room added (its capacity not looked at), in creation
// mode.
void EvaluerSalle(std::uint32_t salle, const TRechercheSalles& recherche,
                  TResultatsSalles& resultats);

// ---- Course mode

// Why the courses selected cannot be searched for.
enum class TRefusCours : std::uint8_t {
  Aucun,              // the course can be searched for
  AucunCours,         // no course selected
  PlusieursCours,     // two or more
  ComplexeOuPose,     // a parent or child, or a course imposed or failed
  NonFractionnable,   // its potential weeks run outside its periods' weeks
  PeriodeCloturee,    // the period shown is closed
};
// Whether the one course selected can be searched for over the displayed
// weeks: a course that cannot be split whose potential weeks run outside the
// periods of those weeks is refused, and so is any course while the period
// shown is closed (the closed period named first).
TRefusCours RefusDuCours(const std::vector<std::uint32_t>& cours,
                         const TypeDomaineHebdomadaire& affichees);
// The search of a course: its duration, its week kind (weekly only when it
// is of every week) and its open weeks within the displayed ones.
TRechercheSalles RechercheDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& affichees);

// ---- The results shown

// In course mode a room whose site is not the course's is told apart: the
// base manages its sites, the two differ, and one of them is a site of its
// own (neither none nor the default site).
bool SiteDifferentDuCours(std::uint32_t salle, std::uint32_t siteCours);

// The number of distinct rooms a place offers: its entries, less those that
// are rooms or groups whose room group is itself listed (counted through it).
std::int32_t NombreSallesDistinctes(const std::vector<std::uint32_t>& salles);
// A start place of the same day, at most duree - 1 places before, offers
// rooms in that half: the place is covered by such a course.
bool PlaceCouverte(const TResultatsSalles& r, std::int32_t place, std::uint8_t moitie,
                   std::int32_t duree, std::int32_t placesParJour);
// The rows of the rooms list of a place that stay selected (rows from 0 in
// the place's entries): for each room group, no more rows of it (the group
// itself or one of its rooms) than it has entries; the rows are walked from
// the last, the clicked one always kept, one too many taken off the first
// one kept.
std::vector<int> LimiterSelection(const std::vector<std::uint32_t>& entrees,
                                  const std::vector<int>& selection, int cliquee);

// ---- Placing or creating the course

struct TPlacement {
  std::int32_t Place = AucunePlace;
  std::uint8_t Moitie = 1;  // 1: weeks A (or every week), 2: weeks B
  std::vector<std::uint32_t> Salles;  // the rooms chosen (a group once per room)
  // Creation mode: the subject of the new course.
  std::uint32_t Matiere = 0;
};
// The course of the search placed at the place with the rooms given (course
// mode), or a course of the subject and the search's duration and weeks made
// with them and placed there (creation mode), through the course-making of
// a course selection; the rooms (their outermost group) are extracted. The
// week kind is every week in weekly mode, else the half chosen. A new course
// takes the first calendar whose periods hold the period shown (the first
// calendar when none is shown). The course then becomes the course summary
// that the course sheet shows. The course's number; 0 when nothing was
// made.
std::uint32_t PlacerOuCreerCours(const TRechercheSalles& recherche, const TPlacement& choix);
// The calendar of a new course: the first, in rank order, whose periods hold
// the period (the first calendar when the period is 0 or in none).
std::uint32_t CalendrierDeLaPeriode(std::uint32_t periode);
// In course mode, placing a course that can be split takes it only over the
// displayed weeks while it has others: the key of the question to ask first
// (the whole year displayed: its periods not closed; else the period shown),
// null when none.
const char* CleQuestionAvantPlacement(const TRechercheSalles& recherche,
                                      const TypeDomaineHebdomadaire& affichees);

}  // namespace zem::WinLibre
