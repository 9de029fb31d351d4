#pragma once
// The menu commands that only forward to the operation of the feature that
// owns the data (courses, resources, meetings, councils, teaching services,
// exchanges), as a table: the handler the items name, the operation it calls
// and the argument it gives, read from the item's Tag or fixed; a few rows
// choose between two operations by the current work group or list. An
// operation is installed by the part of the program that gives it; a command
// whose operation is not installed is not built, and the menus keep its
// items disabled.
//
// Also here, the decisions of the course commands that the handlers take
// themselves: the confirmation of a change of courses by periods, and the
// personalisation of a course's teaching sessions, kept only when its window
// is validated.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zem::WinCommandesMenus {

// --- The forwarding table ------------------------------------------------------------

// What the operation is given.
enum class TArgument : std::uint8_t {
  Aucun,      // 0
  Constante,  // the row's value
  Tag,        // the item's Tag
  TagNonNul,  // 1 when the item's Tag is not 0, else 0
};
// When the second operation is called instead of the first.
enum class TCondition : std::uint8_t {
  Jamais,
  GroupeDeTravail,  // the current work group is the row's number
  GenreListe,       // the current list kind is the row's number
  ListeNonRessource,  // the current list is not a list of teachers, classes, groups or rooms
};
struct TCommande {
  const char* Gestionnaire;
  const char* Operation;
  TArgument Argument = TArgument::Aucun;
  std::int32_t Valeur = 0;
  TCondition Condition = TCondition::Jamais;
  std::int32_t NumeroCondition = 0;
  const char* OperationSinon = nullptr;
  // The save and archiving timers are suspended while it runs (long imports
  // and exports), and given back also when it fails.
  bool SuspendMinuteries = false;
  // Called instead of both while the current list is of that kind (the
  // planned classes' list, whose commands act on its own rows); it need not
  // be installed for the row to be built.
  std::int32_t GenreListePropre = -1;
  const char* OperationListePropre = nullptr;
};
std::span<const TCommande> Commandes();
// The row of a handler (null when none).
const TCommande* Commande(std::string_view gestionnaire);

// The operations by name ("WinAffCours.ModifierDuree"); an empty one removes it.
using TOperation = std::function<void(std::int32_t argument)>;
void DefinirOperation(std::string_view nom, TOperation operation);
bool OperationDefinie(std::string_view nom);
// A handler of the table whose every operation is installed.
bool Construite(std::string_view gestionnaire);
// A handler of the table whose operation in the current state of the
// displays is installed (a choice whose other operation is not built yet
// still runs where it calls the one that is).
bool ConstruiteMaintenant(std::string_view gestionnaire);
// The operation a row calls in the current state of the displays, and its argument.
const char* OperationChoisie(const TCommande& commande);
std::int32_t Argument(const TCommande& commande, std::int32_t tag);
// Runs the handler's operation with the item's Tag; false when the handler
// is not in the table or its operation not installed.
bool Executer(std::string_view gestionnaire, std::int32_t tag);
// The Tag of the item whose command Executer is running (an operation that
// takes a fixed value reads the item's choice there); 0 outside.
std::int32_t TagEnCours();
// Runs an operation by its name; false when it is not installed.
bool ExecuterOperation(std::string_view nom, std::int32_t argument);

// --- The confirmation of a change of courses by periods ------------------------------

enum class TCommandePeriodes : std::uint8_t {
  Preciser,                   // make precisions per teacher
  DepersonnaliserSelection,   // remove the distribution mode of the selection
  DepersonnaliserExtraction,  // ... of the extracted courses
};
// What is known of the courses to change.
struct TFaitsPeriodes {
  std::uint32_t Nombre = 0;  // courses left once those that cannot change are removed
  std::uint32_t Fixes = 0;   // fixed courses among them
  bool PeriodeActive = false;  // the current weeks are not the whole year
  std::string NomPeriode;      // the active period's name
  bool DansPeriodeActive = false;  // every course lies within the active period
  bool SurPeriodesCloturees = false;  // some course has sessions in closed periods
  bool UnePeriode = false;            // ... and they span one period only
  std::string NomsPeriodes;           // the names of those periods
};
// The question to ask (none for one course of the precise command within
// the active period or without closed periods).
struct TQuestion {
  bool Poser = false;
  std::string Titre;
  std::string Texte;
};
TQuestion QuestionParPeriodes(TCommandePeriodes commande, const TFaitsPeriodes& faits);
// Asks it (shown as the user's preference of confirmations says); true to
// go on (also when there is nothing to ask).
bool Confirmer(const TQuestion& question);

// --- Personalising the teaching sessions of a course ---------------------------------

// The course's distribution mode set (1) and the distribution run on it
// before its complex-course window opens, so that the window shows the
// sessions; everything undone unless the window closes with OK, and undone
// also when the window or the distribution fails. True when kept.
bool PersonnaliserCours(std::uint32_t cours);

struct TServices {
  // The complex-course window of the current course shown modally: its
  // modal result.
  std::function<int()> OuvrirCoursComplexe;
  // The distribution of the selected courses in that mode, with or without
  // its confirmation.
  std::function<void(std::uint8_t mode, bool selection, bool confirmer)> LancerRepartition;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::WinCommandesMenus
