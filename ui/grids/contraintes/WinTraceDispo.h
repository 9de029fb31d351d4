#pragma once
// Painting the availabilities of a resource on a week grid (columns the
// days, rows the places of the day): the stroke of a brush and the records
// it leaves in the availability table.
//
// A stroke runs on a copy of the occupation taken when the button goes
// down: each move restores the copy and paints the rectangle from the start
// cell to the cell reached, so that nothing is read from or written to the
// tables while the mouse moves, and dragging back shrinks the rectangle. At
// the release the rectangle is written once, one call per day column
// covering its whole run of places, and the grid is filled again from the
// table, which has the last word on precedence and merging.
//
// The constraint grid of the main window and the standard grids of
// teachers and classes share the stroke; they differ only in how a stroke
// decides to remove and in whether one that came back to its start cell is
// dropped.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"

namespace zem {

struct TSelectionCours;

// A rectangle of cells, ends included: Left..Right days, Top..Bottom places of
// the day.
struct TZoneTrace {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool EstVide() const { return Right < Left || Bottom < Top; }
  // The smallest rectangle holding both (an empty one gives the other).
  TZoneTrace Union(const TZoneTrace& autre) const;
  friend bool operator==(const TZoneTrace&, const TZoneTrace&) = default;
};

namespace WinTraceDispo {

// The weeks a stroke edits: the A half, the B half or both.
inline constexpr std::uint8_t PeriodeA = 0, PeriodeB = 1, PeriodeAB = 2;

// The kind of availability (0 wish, 1 optional, 2 unavailability) of a brush
// flag, and the flag of a kind.
std::uint8_t GenreDuPinceau(std::uint32_t pinceau);
std::uint32_t PinceauDuGenre(std::uint8_t genre);

// Whether a stroke of the constraint grid started on the cell removes: the
// cell carries the brush in a half the stroke edits.
bool TraceRetire(const TOccupation& occupation, std::size_t indice, std::uint32_t pinceau,
                 std::uint8_t periode);
// Whether a stroke of a standard grid started on the cell removes: the cell's
// flags are exactly the brush (the whole-weeks mark aside).
bool TraceStandardRetire(std::uint32_t cellule, std::uint32_t pinceau);

class TTraceDispo {
 public:
  // Starts on a cell: the occupation copied, the mode fixed (see above), the
  // start cell painted. `annulerAuRetour`: a stroke that left its start cell
  // and came back to it writes nothing.
  // `cours`: the cells are those of a course selection, painted with the
  // course brushes in both halves.
  void Commencer(TOccupation& occupation, int placesParJour, int jour, int place,
                 std::uint32_t pinceau, std::uint8_t periode, bool retire, bool annulerAuRetour,
                 bool cours = false);
  // The cell reached: the rectangle repainted from the copy; the cells to
  // repaint (the old and the new rectangles), empty when the cell is the one
  // last reached.
  TZoneTrace Etendre(TOccupation& occupation, int jour, int place);
  // Ends the stroke: true when it is to be written.
  bool Terminer();

  bool EnCours() const { return enCours_; }
  bool Retire() const { return retire_; }
  std::uint32_t Pinceau() const { return pinceau_; }
  std::uint8_t Periode() const { return periode_; }
  TZoneTrace Zone() const;

 private:
  void Peindre(TOccupation& occupation, const TZoneTrace& zone) const;
  int placesParJour_ = 1;
  int jour0_ = 0, place0_ = 0, jour_ = 0, place_ = 0;
  bool enCours_ = false, retire_ = false, quittee_ = false, annulerAuRetour_ = false;
  bool cours_ = false;
  std::uint32_t pinceau_ = 0;
  std::uint8_t periode_ = PeriodeAB;
  TOccupation copie_;
};

// The stroke written for one owner of availabilities: for each day column of
// the rectangle one addition (or removal) over its run of places, during the
// weeks. False when a call failed.
bool EcrireTrace(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                 const TZoneTrace& zone, int placesParJour, bool ajoute,
                 const TypeDomaineHebdomadaire& semaines);

// The weeks of a period of the grid in the current base (within 1..52): the
// A weeks, the B weeks or every week of the timetable.
TypeDomaineHebdomadaire SemainesDePeriode(std::uint8_t periode);
// The places of a day of the current base's grid (at least 1).
int PlacesParJour();
// The base has no fortnights: its A or its B weeks are all its weeks.
bool SansQuinzaines();

// A selected resource: its genre (0 teacher, 1 group, 2 class, 3 part, 4 room)
// and record number.
using TRessourceChoisie = std::pair<std::uint8_t, std::uint32_t>;
// The resources a list kind's selection stands for, in the selection's
// order: the items its conversion knows, or the records of the kind's own
// table for the teachers (2), classes (3), groups (5) and rooms (6). The
// count and the items are read from the same list.
std::vector<TRessourceChoisie> RessourcesSelectionnees(std::uint8_t genreListe);
// A resource whose availabilities the grid writes: a teacher, a class, or a
// room that carries its own (not one inside a room group).
bool RessourceEditable(const TRessourceChoisie& ressource);
// The grid takes strokes when one selected resource is editable; a class
// only while the current resource screen is not the groups' (list kind 5):
// there a class is a group's component, and the grid shows the group.
bool SelectionEditable(const std::vector<TRessourceChoisie>& ressources, std::uint8_t genreListe);
// The stroke written into every editable resource of the list (their own
// records; a group or a part has none); false when a call failed.
bool EcrireTraceRessources(const std::vector<TRessourceChoisie>& ressources, const TZoneTrace& zone,
                           std::uint32_t pinceau, bool ajoute, std::uint8_t periode);
// The occupation the grid shows: the courses and availabilities of each
// resource (and of the resources linked to it, but for a part) over the
// year, folded into A and B halves, several resources gathered into one; the
// count mode of the last one.
void RemplirOccupation(const std::vector<TRessourceChoisie>& ressources, TOccupation& occupation,
                       bool& comptage);
// The same over the weeks W only: a flag holding in every week of W is
// drawn whole.
void RemplirOccupationSemaines(const std::vector<TRessourceChoisie>& ressources,
                               const TypeDomaineHebdomadaire& w, TOccupation& occupation,
                               bool& comptage);

// The standard grid of a default record: in the A half, each place marked
// with the flag of every record of the owner whose weeks meet W, with the
// whole-weeks mark when its weeks cover W.
void RemplirOccupationStandard(std::uint8_t genreArticle, std::uint32_t numero,
                               const TypeDomaineHebdomadaire& w, TOccupation& occupation);

// How a cell (or a half of one) is painted from its flags: when they hold in
// every week (bit 27) it is filled with the colour of the strongest of them;
// otherwise it keeps the grid's colour and each flag draws its set of hatch
// lines. A colour equal to `sansTrait` draws nothing.
struct TCouleursDispo {
  std::uint32_t Fond = 0;
  bool Hachuree = false;
  std::uint32_t Souple = 0, Voeu = 0, Dure = 0;
};
TCouleursDispo CouleursDispo(std::uint32_t drapeaux, std::uint32_t sansTrait);
// The same for a cell of a course selection, whose flags are the courses'
// own (bit 26 for marks that hold for every course; bit 24 the mark no brush
// changes, drawn dark red).
TCouleursDispo CouleursDispoCours(std::uint32_t drapeaux, std::uint32_t sansTrait);
inline constexpr std::uint32_t CouleurMarqueCours = 0x2E31A7;

// ---- The courses selected in the course list
// The program's course selection made of them, in the list's order, with
// the marks of their availabilities over the year.
TSelectionCours& RemplirSelectionCours();
// Strokes are taken when a course of the selection is not a child course.
bool SelectionCoursEditable(const TSelectionCours& selection);
// A stroke of the course brush started on the cell removes: its A half
// carries the brush (the dark mark aside).
bool TraceCoursRetire(const TOccupation& occupation, std::size_t indice,
                      std::uint32_t pinceauCours);
// The stroke written into the availabilities of every course of the
// selection over the year; the counts of the courses fully and partly done.
void EcrireTraceCours(const TSelectionCours& selection, const TZoneTrace& zone,
                      std::uint8_t genre, bool ajoute, int& reussis, int& partiels);
// The places a single course's picture covers: its first place (a child's
// counted from its parent), duration and week kind; false for none.
bool PlacesDuCours(std::uint32_t cours, std::int64_t& premiere, std::int32_t& duree,
                   std::uint8_t& semaine);
// The phase of the hatch lines along a side of `taille` pixels, so that the
// lines of neighbouring cells meet (0 for no size).
int PhaseHachures(int taille);

}  // namespace WinTraceDispo
}  // namespace zem
