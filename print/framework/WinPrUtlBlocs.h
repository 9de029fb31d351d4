#pragma once
// The course blocks of one day of a timetable page: the day's courses that
// belong on the page, cut to the printed places; the groups of courses that
// overlap in time; the blocks of a group, each on a lane of the day so that
// overlapping courses stand side by side; the rectangle of each block on the
// page. The stores are temporary; nothing here writes the base.

#include <cstdint>

#include "framework/ShortString.h"
#include "store/Traces.h"

namespace zem::WinPrUtl {

// A course's part on the page, in places counted in the week.
struct TCoursDuJour {
  std::int32_t Debut;
  std::int32_t Longueur;
  std::uint32_t Cours;
};
// Index 1: (Debut, Cours), unique.
inline TCoursDuJour* TableCoursDuJour = nullptr;

// A run of overlapping courses; the course numbers sorted.
struct TGroupeCours {
  std::int32_t Debut;
  std::int32_t Longueur;
  bool FinMarquee;
  TListeNumeros Cours;
};
// Index 1: (Debut, Longueur).
inline TGroupeCours* TableGroupesCours = nullptr;

// A block of the current group. Before the lanes are given, Colonnes is the
// number of courses of the group and Colonne the course's index in it; after,
// the number of lanes and the block's lane from 1, 0 for a block that finds
// no lane within the grid (it is named in the references, like a block too
// small to write in).
struct TBlocJour {
  std::uint32_t Partie;
  std::uint32_t Matiere;
  std::uint32_t Occurrences;
  std::uint32_t Cours;
  std::uint32_t Colonnes;
  std::uint32_t Colonne;
  std::uint32_t Largeur;
  std::uint32_t ResteLongueur;  // group's length - block's
  std::uint32_t ResteFin;       // group's end - block's end
  std::int32_t Longueur;
  std::int32_t Debut;
  // In the actualised week, the absent teachers met over the block's places
  // and, at the same ranks, who replaces each (a teacher, or the codes of a
  // study hall and of a cancelled course as unsigned numbers).
  TListeNumeros Absents, Remplacements;
  std::uint8_t Genre;  // 1: an ordinary block; 2, 4 to 8: an actualised mark
  bool DebutMarque, FinMarquee;
  std::uint8_t Alternance;  // 0 week A, 1 week B, 2 every week
  ShortString<40> TexteMarque;
  std::uint32_t Couleur;
};
// Index 1: (Alternance, Partie, Debut, Longueur); index 2: (Alternance,
// ResteFin, Colonne, ResteLongueur).
inline TBlocJour* TableBlocsJour = nullptr;

// The blocks of a planning page, laid out as the day's: index 1 on
// (Alternance, Debut, ResteLongueur), index 2 as the day's. A planning block
// keeps its group's length in ResteLongueur and its start in ResteFin.
inline TBlocJour* TableBlocsPlanning = nullptr;

// The lanes of a day and its half-places: the grid where the lanes are given.
inline constexpr std::int32_t ColonnesMax = 30, DemiPlacesMax = 289;

// Subjects are not shown in blocks.
inline bool MasquerMatiere = false;

// The stores created empty (an existing one destroyed first) and destroyed
// (with every group's list and every block's arrays).
void CreerCoursDuJour();
void LibererCoursDuJour();
void CreerGroupesCours();
void LibererGroupesCours();
void CreerBlocsJour();
void LibererBlocsJour();
void CreerBlocsPlanning();
void LibererBlocsPlanning();

// The course placed at Place (in the week) for Duree places, when its day is
// Jour (an index from 0) among the printed days and it meets the printed
// places: its part on the page stored; false when it is left out.
bool AjouterPartieDuCours(std::uint32_t Cours, std::int32_t Place, std::int32_t Duree,
                          std::int32_t Jour);
// The course joins the first group it overlaps (which widens to hold it),
// else opens a group of its own, unless it ends beyond the week's places.
void AjouterAuGroupe(std::int32_t Debut, std::int32_t Longueur, std::uint32_t Cours);
// Every course of the day joins its group; the groups that end at the end
// of a day or where another starts get their end marked when the day's
// places do not follow each other.
void RegrouperCoursDuJour();
// The course joins the day's courses when it belongs on the page: placed
// (and, with the absences work group's option, in its planning), its weeks
// those the page shows, not a parent course, on in the actualised week and
// not on a public holiday, its day among those printed and meeting the
// printed places.
bool AjouterCoursDuJour(std::uint32_t Cours, std::int32_t Jour);
// The courses of day Jour that the printed resource's page shows (a
// student's class and parts; a class or a part with the resources its
// grid shows; in the actualised week, the courses the absences move to it),
// grouped; false when the day has none (its store is then destroyed).
bool CollecterCoursDuJour(std::int32_t Jour);

// The blocks of the current group, their lanes and their time marks.
void ConstruireBlocsDuGroupe();
// The lanes of the blocks of the current group and their widening over the
// free lanes that follow theirs; the time marks of those blocks.
void AttribuerColonnes();
void MarquerHoraires();

// The blocks of a group too large to draw one by one: each course on the
// group's whole span, alone on its row, in its week's half.
void PreparerDebordement();

// The blocks of the current group on a planning page: no lanes; each
// block keeps its group's start and length.
void ConstruireBlocsPlanning();
// Whether the printed resource has a course on day Jour (from 0), widening
// the first and last days with courses (from 1, Premier 0 for none yet).
bool JoursAvecCours(std::int32_t& Premier, std::int32_t& Dernier, std::int32_t Jour);
// Whether it has a course that day, widening the places of the day
// Premiere..Fin (empty when Fin <= Premiere) over its courses.
bool PlacesAvecCours(std::int32_t& Premiere, std::int32_t& Fin, std::int32_t Jour);

// The places of a day of the base's grid.
std::int32_t PlacesDuJour();
// The day index the rectangles use for a day.
std::int32_t IndiceDuJour(std::int32_t Jour, std::int32_t);
// The page rectangle of the current block; false for a block without a lane.
bool CoordonneesBloc(std::int32_t& x1, std::int32_t& x2, std::int32_t& y1, std::int32_t& y2);
// The page rectangle of the current planning block: its group's places
// over the whole row of the day, the half of its week for a group of one
// course.
bool CoordonneesBlocPlanning(std::int32_t& x1, std::int32_t& x2, std::int32_t& y1,
                             std::int32_t& y2);

}  // namespace zem::WinPrUtl
