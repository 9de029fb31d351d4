#pragma once
// What the planning displays share and keep while their windows come and go:
// the range of days each of the two plannings shows (the occupation planning
// and the planning of a disciplinary pole), the resources the occupation
// planning shows, and a copy of the rows of the resource list on display, from
// which that planning adds resources.
//
// The resources of the planning are kept sorted by kind, then by the name of
// the resource under which each is listed: a part of class under its class
// (after the class), a room under the outermost group that contains it.

#include <cstdint>
#include <functional>

#include "model/resources/WinRessource.h"

namespace zem {

// A day range: day indexes from the base's first day of the week (0 first).
struct TJoursPlanning {
  std::int32_t PremierJour = 0;
  std::int32_t DernierJour = 0;
  std::int32_t NombreJours = 0;
};

// A resource of the occupation planning: the one listed and the one added.
struct TRessourcePlanning {
  std::uint8_t GenreAffiche;
  std::uint8_t Reserve1[3];
  std::uint32_t RessourceAffichee;
  std::uint32_t RangAffiche;
  std::uint8_t GenreDonne;
  std::uint8_t Reserve2[3];
  std::uint32_t RessourceDonnee;
  std::uint32_t RangDonne;
};

namespace WinAffPlanning {

// The lists whose rows the planning copies: teachers, classes, groups, rooms.
inline constexpr int ListeProfesseurs = 2, ListeClasses = 3, ListeGroupes = 5, ListeSalles = 6;

// The day ranges (one for the program, not per base), and the page of days
// chosen in the occupation planning.
inline TJoursPlanning JoursPlanning;
inline std::int32_t PageJoursPlanning = 0;
inline TJoursPlanning JoursPlanningPole;
// Every day of the current base's week (6 days when it has none); page 0.
void InitialiserJoursPlanning();
void InitialiserJoursPlanningPole();

// The resources of the occupation planning: a new empty store (the previous
// one destroyed), no store.
void CreerRessourcesPlanning();
void DetruireRessourcesPlanning();
TRessourcePlanning* RessourcesPlanning();
// A resource added, removed: false when it is there already, when it is not,
// and for a teacher of several occurrences (never shown).
bool AjouterRessourcePlanning(TGenreRessource genre, std::uint32_t ressource);
bool RetirerRessourcePlanning(TGenreRessource genre, std::uint32_t ressource);
// The key of a resource: the kind and resource under which it is listed, with
// the ranks of both in the order of the names.
TRessourcePlanning PreparerCle(TGenreRessource genre, std::uint32_t ressource);

// A row of a resource list as the planning reads it.
struct TLigneListe {
  std::uint32_t Element = 0;
  std::uint32_t Ressource = 0;
  TGenreRessource Genre = TGenreRessource::Professeur;
};
// The list on display, given by the list displays: its store of rows, the
// index by which it is sorted, and how one row reads.
struct TListeAffichee {
  void* Lignes = nullptr;
  std::uint32_t IndexTri = 0;
  std::function<TLigneListe(const void* ligne)> Lire;
};
struct TServices {
  // The kind of the list on display (2 teachers, 3 classes, 5 groups, 6 rooms,
  // another value for no resource list) and the list itself.
  std::function<int()> GenreListeCourante;
  std::function<TListeAffichee()> ListeCourante;
};
inline TServices Services;

// The copy of the list on display: freed, made again, its rows counted (0
// for another kind), a row read at a rank of its sort order (false, the
// kind's default genre, when there is none).
void LibererCopieListe();
void CopierListeCourante();
std::uint32_t NombreLignesCopie();
bool LigneCopie(std::uint32_t rang, std::uint32_t& element, std::uint32_t& ressource,
                TGenreRessource& genre);

void Initialiser();
void Finaliser();

}  // namespace WinAffPlanning
}  // namespace zem
