#pragma once
// The model behind the absences grid: for the teachers shown and every week
// shown (WinAbsen::SemainesGrilleAbsences), one cell per grid place holding
// the absences that cover it, their common reason and decision; and one
// replacement cell holding the absences the shown teacher meets as a
// substitute or through a co-taught course. The grid asks it what a cell
// shows over the shown weeks, and a mouse gesture paints or erases absences
// of the current reason through it, the replacements of the parts that
// survive given again.
//
// Cells are addressed by grid place, 0 .. WinAbsen::PlacesParSemaine() - 1;
// those past the grid's places are not shown.

#include <cstdint>
#include <string>
#include <vector>

#include "features/absences/WinRemplacement.h"
#include "framework/Ensemble.h"

namespace zem {

// A cell of the absences grid in one week.
struct TCelluleGrilleAbsences {
  std::vector<std::uint32_t> Absences;  // sorted numbers
  // 0 none; the reason shared by every contribution; -1 when they differ.
  std::int32_t Motif = 0;
  // One per absence added, one per marking of a teacher without absence.
  std::uint32_t Nombre = 0;
  // 0 none; the common decision; WinPlAbs::Plusieurs when they differ.
  std::int32_t Remplacement = 0;
};

// A replacement to give again, after a cut, to the places still absent of
// one week.
struct TInfosAbsence {
  TInfosAbsence(std::uint32_t professeur, std::int32_t remplacant, std::uint32_t matiere,
                std::int32_t placeDebut, std::int32_t placeFin, int semaine);
  std::uint32_t Professeur = 0;
  std::int32_t Remplacant = 0;
  std::uint32_t Matiere = 0;
  std::int32_t PlaceDebut = 0, PlaceFin = 0;  // grid places
  int Semaine = 0;
};

namespace WinPlAbs {

// Several values in one cell.
inline constexpr std::int32_t Plusieurs = 2147483647;

// ---- Entry state shared with the grid
// false: absences are painted; true: replacements are chosen.
inline bool SaisieRemplacements = false;
// The reason given to new absences; 0 when the base has none.
inline std::uint32_t MotifCourant = 1;

// ---- The replacement being chosen in the pop-up
// The choice shown on the proposed places of the shown teacher's blocks,
// every other half-second while Clignotant is set, so that it blinks.
struct TPropositionRemplacement {
  std::int32_t Remplacant = 0;          // as an absence's decision
  std::vector<std::int32_t> Places;     // grid places, sorted
  bool Clignotant = false;
};
inline TPropositionRemplacement Proposition;
// What a course block writes on a grid place: the proposal while it shows
// there, else the decision common to the shown weeks; empty: its subject.
std::string TexteRemplacementPlace(std::int32_t place);

// ---- The model
// The shown teachers, in the order of their list.
const std::vector<std::uint32_t>& ProfesseursAffiches();
// The shown weeks in increasing order (the model's week indexes).
const std::vector<int>& SemainesAffichees();
void AllouerGrilleAbsences(std::size_t semaines);
void LibererGrilleAbsences();
// Rebuilt for the teachers given over WinAbsen::SemainesGrilleAbsences.
void CalculerGrilleAbsences(const std::vector<std::uint32_t>& professeurs);
// Rebuilt for the same teachers.
void CalculerGrilleAbsences();
// The cells of the i-th shown week (from 0); nullptr past them.
const std::vector<TCelluleGrilleAbsences>* CellulesAbsences(std::size_t i);
const std::vector<TCelluleGrilleAbsences>* CellulesRemplacements(std::size_t i);

// ---- What a cell shows over the shown weeks
std::int32_t MotifCellule(std::int32_t place);
std::int32_t RemplacementCellule(std::int32_t place);
std::uint32_t ProfesseurCellule(std::int32_t place);
// The reason a gesture starting on the cell paints: none (an erasing) in
// replacement entry or on a cell of the current reason.
std::uint32_t MotifAPeindre(std::int32_t place);

// ---- Gestures
// Paints or erases over the grid places a..b (either order) in every shown
// week for every shown teacher; the replacements taken away from colleagues
// go into the list.
void SaisirAbsences(std::int32_t a, std::int32_t b, std::vector<TRemplacementSupprime>& liste);
// The replacements the teacher made over the places released, then the
// absence created (current); false when it cannot be.
bool CreerAbsence(std::uint32_t professeur, std::uint32_t motif, std::int32_t debut,
                  std::int32_t fin, std::int32_t decision,
                  std::vector<TRemplacementSupprime>& liste, std::uint32_t matiere = 0);
void RegrouperAbsencesAffichees();

// ---- Weeks
// 0 week A, 1 week B, 3 neither.
std::uint8_t TypeSemaine(int semaine);
// 0 only weeks A, 1 only weeks B, 2 both or neither.
std::uint8_t TypeSemaines(const TypeDomaineHebdomadaire& semaines);
// The week-A or week-B colour of the base, 255 for a week of neither kind.
std::uint32_t CouleurSemaine(int semaine);

void Initialiser();
void Finaliser();

}  // namespace WinPlAbs
}  // namespace zem
