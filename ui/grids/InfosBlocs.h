#pragma once
// What the cell of one course in a block says: the items of information
// (subject, teachers, classes, groups, rooms, site, weighting, alternation,
// course label) that accompany the resource shown in the course, in the
// order the display choices give for the kind of resource shown, how many
// lines they take, the parts of classes a class's grid shows on a line of
// their own, and the cell's colour. Computed for each cell painted, into
// the caller's own record: painting one cell never disturbs another.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

namespace InfosBlocs {

// One item: its information kind (0 to 8), the resource genre of a
// resource item (0 teacher ... 4 room; 0 otherwise), the record, its rank in
// its table's order of names (record order for the others), and, for a
// class reached through a named group, the group's name.
struct TElement {
  std::uint8_t Genre = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t Objet = 0;
  std::uint32_t Rang = 0;
  std::string NomGroupe;
};

// The resources of the course that accompany the shown resource over the
// weeks, as the precisions of the course give them: five lists by genre,
// then subjects, weightings, alternations, sites and course labels.
struct TListesAssociees {
  std::vector<std::uint32_t> Ressources[5];
  std::vector<std::uint32_t> Matieres, Ponderations, Alternances, Sites, Libelles;
};

// What the cells ask of parts of the program not built yet (absent: the
// least behaviour, see docs/placeholders.md).
// The colours a place of the teachers' absences grid may answer besides a
// reason's.
inline constexpr std::int64_t CouleurAbsenceNeutre = -1, CouleurAbsenceDiverse = -2;

// A segment of a course block: offsets from the block's first place (both
// included), its title and subtitle and their colour.
struct TSegmentBloc {
  std::int32_t Premiere = 0, Derniere = 0;
  std::string Titre, SousTitre;
  std::uint32_t CouleurTitre = 0;
  // The outcome (1 held, 2 out of the school, 3 study hall, 4 replaced, 5
  // absent or cancelled, 6 replacing a colleague, 7 kept by the other
  // teacher), the absent teachers it shows with who replaces each (0:
  // nobody), the subject of the replacement (0: none).
  std::uint8_t Genre = 1;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Professeurs;
  std::uint32_t Matiere = 0;
};

struct TServices {
  // The lists of a kind of list (the information kind's code: subject 4,
  // teacher 0, class 2, group 1, room 3, site 7, weighting 5, alternation 6,
  // course label 8) for the course and the shown resource (genre 0 to 4)
  // over the weeks. Absent: every resource of that genre linked to the
  // course over the weeks; the subject of the shown teacher's link when it
  // has one of its own, else the course's; the weighting of the shown
  // resource's link when it has one, else the course's; the course's
  // alternation, site (its own, else its first room's) and label.
  std::function<TListesAssociees(std::uint8_t code, std::uint32_t cours, std::uint8_t genre,
                                 std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines)>
      RessourcesAssociees;
  // The absence state of a co-taught course at a year place (2 and 4: not
  // held). Absent: held.
  std::function<std::uint8_t(std::uint32_t cours, std::int32_t placeAnnee)>
      EtatAbsenceCoEnseignement;
  // The label of a resource (genre 0 to 4) as the lists label it, fitted to
  // a width by a measure of texts (a part of class first in its shorter
  // forms). Absent: its label cut with "...".
  std::function<std::string(std::uint8_t genre, std::uint32_t numero,
                            const std::function<int(const std::string&)>& mesure, int largeur)>
      LibelleAjuste;
  // The teachers' absences grid, place by place of the grid (a grid place
  // of the week): the colour of the place (CouleurAbsenceNeutre: the block's
  // own, CouleurAbsenceDiverse: it differs between the shown weeks), and the
  // text of its replacement (empty: the course's subject is written).
  // Absent: no absence shown.
  std::function<std::int64_t(std::int32_t place)> CouleurAbsencePlace;
  std::function<std::string(std::int32_t place)> TexteAbsencePlace;
  // The actualised timetable: the absence mark of a course block (its grid
  // place and duration): 0 none, 1 not ensured (red), 2 replaced (blue);
  // and the course as held, opened by a click on the mark at a grid place.
  // Absent: no mark.
  std::function<std::uint8_t(std::uint32_t cours, std::int32_t place, std::int32_t duree)>
      MarqueAbsenceClasse;
  std::function<void(std::uint32_t cours, std::int32_t place)> OuvrirCoursActualise;
  // The actualised timetable: the block of a course cut into segments of
  // consecutive places of one outcome, each titled in a band at its top (no
  // title: the course held there). Absent: no segment.
  std::function<std::vector<TSegmentBloc>(std::uint32_t cours, std::int32_t place,
                                          std::int32_t duree)>
      SegmentsAbsenceClasse;
};
inline TServices Services;

// The code of the list of an information kind.
std::uint8_t CodeDeLInformation(std::uint8_t information);
// Through the service, or its stand-in.
TListesAssociees RessourcesAssociees(std::uint8_t code, std::uint32_t cours, std::uint8_t genre,
                                     std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines);
// The teachers that accompany the shown resource in the course.
std::vector<std::uint32_t> ProfesseursAssocies(std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource,
                                               const TypeDomaineHebdomadaire& semaines);

// The information kinds a genre of grid writes (the one of its own resource
// left out; the site only in a base with sites).
bool InformationPermise(std::uint8_t information, std::uint8_t genreAffichage);
// The information genre of the display choices for a resource genre (a part
// is a class).
std::uint8_t GenreInfos(std::uint8_t genreAffichage);
// The base manages sites.
bool AvecSites();
// A weighting that is no factor (its value the neutral 1000, or no
// weighting): never written.
bool PonderationNeutre(std::uint32_t ponderation);

// The contents of one course's cell.
struct TContenuCours {
  // The items in the order their lines are written (the shown kinds of the
  // display choices, in their order; within a kind by resource genre, then
  // rank), the subject first of its kind.
  std::vector<TElement> Elements;
  // The number of items of shown kinds, plus the line of parts.
  int NombreLignes = 0;
  // The parts of the shown class the course has (its first line).
  std::vector<std::uint32_t> Parties;
  // The subject of the cell (its line and colour).
  std::uint32_t Matiere = 0;
  // The cell's colour (0x00BBGGRR).
  std::uint32_t Couleur = 0xE1E1E1;
};

struct TDemandeContenu {
  std::uint32_t Cours = 0;
  std::uint8_t GenreAffichage = 0;  // 0 teacher ... 4 room
  std::uint32_t Ressource = 0;
  TypeDomaineHebdomadaire Semaines;
  bool UneSeuleInfo = false;
  bool SurGrilleZoom = true;
  // The block is of the course kind (its subject's colour), not a council's.
  bool GenreCours = true;
};
TContenuCours ContenuCours(const TDemandeContenu& demande);

// The text of an item (a resource's label whole; the caller fits it).
std::string TexteElement(const TElement& element);
// What an item's text means when it does not say it (the alternation's
// weeks out of those of its cycle); empty for an item that says itself.
std::string BulleElement(const TElement& element);

void Initialiser();
void Finaliser();

}  // namespace InfosBlocs
}  // namespace zem
