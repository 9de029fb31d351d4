#pragma once
// The session being edited in a complex course (a parent course whose child
// courses are its sessions): the first free run of places inside the parent's
// duration and the flags the window shows, the alternation a session takes,
// the resources of a complex course, the free resources of the window's
// selection, and the rows of the partitions of a class and their parts.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace zem::WinCrsCo {

// The session (child course) being edited.
inline std::uint8_t SeanceEtat = 4;     // its state ("NonPlacé" at start)
inline std::int32_t SeancePlace = -1;   // the free run's first place from the parent's
inline std::int32_t SeanceDuree = 0;    // the run's number of places
inline std::uint8_t SeanceSemaine = 2;  // the run's week kind: 0 A, 1 B, 2 both
inline bool ProfesseurRepete = true;    // its first teacher is in several sessions
inline bool ValeursPropres = true;      // it differs from its parent, or has a second link
inline std::set<std::uint32_t> RessourcesLibres;

// A row of the partitions of a class: a partition (flags 0, 1, 0, 0, 1) or
// one of its parts (0, 0, 0, 1, 0), selected when made.
struct TLignePartition {
  bool Selection = true;
  std::uint8_t Drapeaux[5] = {};
  std::uint32_t Numero = 0;
};
inline std::vector<TLignePartition> LignesPartitions;

// The parent's alternation when the parent's week kind is the session's,
// else the session's automatic alternation (the current course).
std::uint32_t AlternanceSeanceCourante();
// The session values for the current child course. When the parent and the
// child are both of week kind Q no run is sought: the session stays not placed.
void CalculerSeanceLibre();
// The current parent course or one of its children has a teacher, a class
// or a part (or a room, AvecSalles); groups do not count.
bool CoursComplexeAvecRessources(bool avecSalles);
// A sibling of the current child course, overlapping its places and week
// kind, concerns the resource.
bool RessourceDansCoursFreres(std::uint8_t genre, std::uint32_t ressource);
// The resources of the selection's nodes of a category that are free for
// the selected session, into RessourcesLibres.
void ListerRessourcesLibresDeLaSelection(int categorie);
// The partition rows of a class (those made by the distribution under way
// left out); the number of rows selected.
void RemplirLignesPartitions(std::uint32_t classe);
std::uint32_t NombreLignesSelectionnees();
void CreerLignesPartitions();
void DetruireLignesPartitions();

// What the sessions need from units not built into this library, given when
// they start (absent: the least behaviour said).
struct TServices {
  // The base is open in consultation (absent: no).
  std::function<bool()> EnConsultation;
  // The places of the parent's duration taken in weeks A and in weeks B by
  // the session's resources and their linked resources (absent: none).
  std::function<void(std::vector<bool>& prisesA, std::vector<bool>& prisesB)>
      MarquerOccupationSeance;
  // The window's selection: the genre of a category, the first course of the
  // selected session made current, the resource numbers of the nodes of a
  // category in the parent's selection (absent: none).
  std::function<int(int categorie)> GenreDeCategorie;
  std::function<bool()> AllerAuCoursDeLaSeance;
  std::function<std::vector<std::uint32_t>(int categorie)> RessourcesDeLaSelection;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinCrsCo
