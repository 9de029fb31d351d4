#pragma once
// The councils of the current session as its list shows them, and the
// actions on the selected councils: the rows (the extracted councils of the
// session, in the order of the sort column), each column's text and sort
// key, the selection every council display follows, and the state changes,
// deletion, closing date, colour and extraction of councils, each with its
// questions and refusals.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"

namespace zem::WinAffConseilDeClasse {

// The sort column of the councils list ("2", the class, at start).
std::string& ColonneTri();
// The key of a council for a column ("1" colour ... "9" room); the largest
// 32-bit integer for a value that is missing or a column that is none.
std::uint32_t ValeurTriConseil(std::uint32_t conseil, std::string_view colonne);
// Every council of the session gets its key for the sort column.
void CalculerValeursTri(std::uint32_t session);
// The rows are the extracted councils of the session in key order
// (WinConseilDeClasse::ListeConseilsExtraitsDeSession).
std::int32_t NombreConseilsDeSession(std::uint32_t session);

// The councils selected in the list (what every council display follows).
std::vector<std::uint32_t>& ConseilsSelectionnes();

// A council's cells.
std::string TexteClasses(std::uint32_t conseil);
std::string TexteDate(std::uint32_t conseil);
std::string TexteHeure(std::uint32_t conseil);
std::string TexteDuree(std::uint32_t conseil);
std::string TexteCloture(std::uint32_t conseil);
std::string TextePresident(std::uint32_t conseil);
std::string TexteSalles(std::uint32_t conseil);
// The course state of a council (4, not placed, when it is none).
std::uint8_t EtatConseil(std::uint32_t conseil);

// The state changes, by the menu's kind: 0 unplace, 1 lock, 2 keep placed,
// 3 unlock. `selection` tells whether the councils are the selection or
// the extracted councils of the session (the question says which). The
// user is asked first; the councils changed, which become the selection
// (none: told, the selection unchanged).
std::vector<std::uint32_t> ModifierEtatConseils(const std::vector<std::uint32_t>& conseils,
                                                bool selection, int genre);
// The selected councils deleted after the question, but the locked ones
// (told): what remains of the selection.
std::vector<std::uint32_t> SupprimerConseils(const std::vector<std::uint32_t>& conseils);
// The longest a council may last: from its place to the end of its day, its
// first unavailable place or the first place where one of its participants
// is not free; an unplaced one, its session's day.
std::int32_t LongueurMaxConseil(std::uint32_t conseil);
// Each council given the length (session places): a longer one only where
// LongueurMaxConseil allows it; with two or more, the user confirms first
// (when asked to and the confirmations are on). The councils changed,
// which become the selection (none: told).
std::vector<std::uint32_t> ModifierDureeConseils(const std::vector<std::uint32_t>& conseils,
                                                 std::int32_t duree, bool confirmer);
// The closing date a chooser offers for a council: its own, brought into
// the school year (the first day when it has none).
TDateTime DateClotureProposee(std::uint32_t conseil);
// Every council given the closing date (0: none); with several, the user
// confirms first. True when written.
bool ModifierDateClotureConseils(const std::vector<std::uint32_t>& conseils, TDateTime date,
                                 bool confirmer);
// Every council given the colour; with two or more, the user confirms first
// when the confirmations are on.
bool ModifierCouleurConseils(const std::vector<std::uint32_t>& conseils, std::uint32_t couleur);
// The sessions, in name order, in which every one of the classes has a
// council: those whose councils may give the new councils their teachers.
std::vector<std::uint32_t> SessionsModeles(const std::vector<std::uint32_t>& classes);
// Every council of a session extracted, or none; their courses kept out of
// the courses' extraction; the current council and course kept.
void DefinirExtractionConseilsDeSession(std::uint32_t session, bool valeur);
// A session none of whose councils is extracted (a base read without its
// companion file of extractions) shows them all: true when it did.
bool ExtraireSiAucunExtrait(std::uint32_t session);

void Initialiser();

}  // namespace zem::WinAffConseilDeClasse
