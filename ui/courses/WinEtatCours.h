#pragma once
// The state of courses changed: deleted, unplaced, locked at the same place
// or always placed, unlocked, made fixed or variable. Each operation works
// on the course selection or on every extracted course of the displayed
// period, refuses what it cannot touch (locked courses, closed periods,
// courses not placed) with counted messages, asks with a text that depends
// on the displayed period, then processes the courses one by one. Changing
// a course on the displayed period only splits it: the weeks outside stay on
// a copy. Every operation runs under one journal: a write refused gives the
// base back as it was.
//
// The questions are worked out from a situation (counts and period) by pure
// routines, so that each case can be told apart from the base.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinEtatCours {

// The operation codes of the state commands and of the state cell.
enum TOperation : std::uint8_t {
  Depositionner = 0,
  VerrouillerMemePlace = 1,
  VerrouillerToujoursPlace = 2,
  DeverrouillerToujoursPlace = 3,
  ActiverInterclasse = 4,
  DesactiverInterclasse = 5,
  DeverrouillerMemePlace = 6,
  RendreFixe = 7,
  RendreVariable = 8,
  DeverrouillerToujoursPlaceEtDepositionner = 9,
  DeverrouillerMemePlaceEtDepositionner = 10,
};

// What an operation found in its set and in the displayed period.
struct TSituation {
  std::int32_t N = 0;  // courses of the set
  std::int32_t M = 0;  // courses left to change
  std::int32_t V = 0;  // locked courses (deletion, unplacing)
  std::int32_t F = 0;  // fixed courses among those left
  std::int32_t U = 0;  // courses not placed (locks)
  std::int32_t L = 0;  // courses with the other lock (locks, unlocks)
  std::int32_t K = 0;  // courses in the state to unlock (unlocks)
  bool SurSelection = true;
  bool AnneeComplete = true;           // no period displayed
  bool DansPeriode = true;             // every course lies within the displayed period
  bool AvecCloturees = false;          // some course has weeks in closed periods
  std::int32_t PeriodesCloturees = 0;  // closed periods of the courses' calendars
  std::string NomPeriode;              // the displayed period's name
  std::string NomsCloturees;           // the closed periods' names
};

// What to show: nothing to do, a refusal (information, OK), or a question
// (Yes, No), shown when forced or when confirmations are asked.
struct TQuestion {
  enum TGenre : std::uint8_t { Rien, Refus, Question, Executer };
  TGenre Genre = Rien;
  bool Force = false;
  std::string Titre;
  std::string Texte;
};

// The deletion's and the unplacing's questions.
TQuestion QuestionSuppression(const TSituation& s);
TQuestion QuestionDepositionnement(const TSituation& s);
// The locks' (at the same place, always placed).
TQuestion QuestionVerrouillageMemePlace(const TSituation& s);
TQuestion QuestionVerrouillageToujoursPlace(const TSituation& s);
// The unlocks, of the courses locked always placed (toujours) or at the
// same place.
TQuestion QuestionDeverrouillage(const TSituation& s, bool toujours);
// Fixed or variable.
TQuestion QuestionVariabilite(const TSituation& s);

// The confirmation option of the user's settings.
bool OptionConfirmation();
// Shows the refusal or asks the question (shown when forced, or when
// confirmer and the option are on); true when the operation goes on.
bool Demander(const TQuestion& q, bool confirmer);
// The period situation of a set of courses: the displayed period, whether
// they lie within it, the closed periods they meet and their names.
void SituationPeriode(const std::vector<std::uint32_t>& cours, TSituation& x);

// The set of an operation: the selection, or every extracted teaching
// course of the displayed period that is not a child course.
std::vector<std::uint32_t> Ensemble(bool surSelection);

// The operations (SurSelection: the selection, otherwise the extracted
// courses of the displayed period; Confirmer: the question is asked when
// confirmations are on). Each answers whether it changed something.
bool SupprimerCoursSelectionnes();
bool DepositionnerCours(bool surSelection, bool confirmer);
bool VerrouillerCoursAMemePlace(bool surSelection, bool confirmer);
bool VerrouillerCoursToujoursPlaces(bool surSelection, bool confirmer);
bool DeverrouillerCours(bool toujours, bool surSelection, bool confirmer, bool actualiserGrilles);
bool ModifierVariabiliteCours(bool variable, bool surSelection);
// Dispatch on an operation code (the interclass codes excepted: false).
bool ModifierEtatCours(bool surSelection, std::uint8_t operation, bool confirmer);

// The state frame of one course (the state cell's dialog): which choices it
// offers, which is ticked, whether its dialog may be validated, by the
// course's state. A course locked or placed may be unplaced unless it is out
// of the displayed period; a placed course may be locked either way; a
// locked course may be unlocked, or locked at the same place when it is
// always placed. A course in failure or not placed (or no course) offers
// nothing and its dialog cannot be validated.
struct TCadreEtat {
  std::uint8_t EtatCours = 4;
  // The choices by their tags: unplace, lock always placed, lock at the same
  // place, unlock.
  bool Actif[4] = {false, false, false, false};
  int Coche = -1;
  bool Validable = false;
};
TCadreEtat CadreEtatCours(std::uint32_t cours);
// The operation code of a choice (its tag) for a course of that state.
std::uint8_t OperationCadre(std::uint8_t etatCours, int tag);

void Initialiser();

}  // namespace zem::WinEtatCours
