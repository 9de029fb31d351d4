#pragma once
// The start of the program's parameters and the reset of a base's: the names
// of the days and months in the user's language (loaded once, at start-up),
// the grid cache of the first base, and the reset that a blank base also
// goes through. It also names two small codes of the dumps and lists: the
// election modality of a subject and the duration kind of a class.
//
// The reset calls services of other parts of the program at fixed moments;
// each part registers its own step there (AjouterEtapeReinitialisation) as it
// is built.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "store/ModesConsultation.h"

namespace zem::WinParametre {

// The features of the consultation mode in force for the run, which the
// program's features read (kept with the consultation modes).
inline TypeFonctionnalitesConsultation& FonctionnalitesSession =
    ModesConsultation::FonctionnalitesSession;

// Day names by day-of-week number 1 (Sunday) to 7 (Saturday): the long names
// at 1..7, the short ones following them, so that the short name of day d is
// entry d + 7. Month names by month 1 (January) to 12. Entry 0 is empty.
const std::array<std::string, 15>& NomsJours();
const std::array<std::string, 13>& NomsMoisCourts();
const std::array<std::string, 13>& NomsMoisLongs();
// One name (empty outside the range).
const std::string& NomJourLong(int jour);
const std::string& NomJourCourt(int jour);
const std::string& NomMoisLong(int mois);
const std::string& NomMoisCourt(int mois);

// The moments of the reset at which other parts of the program reset their
// own parameters, in the order the reset reaches them.
enum class TEtapeReinitialisation {
  PreferenceDuree,       // the duration entry back to minutes
  Calendrier,            // active weeks and weeks of the year back to every week
  EtatCours,             // the course-state display cleared
  TableCouts,            // the cost table of the forecast structures cleared
  LignesClassesPrevues,  // the default rows of next year's class list
  JoursPlanning,         // the day ranges of the two planning displays
  ChoixPlanning,         // the default choices of the planning displays
  OptionCourrier,        // the letters' short-text option cleared
};
// Registers a step (one of the same name at that moment is replaced); they
// run in order of registration.
void AjouterEtapeReinitialisation(TEtapeReinitialisation moment, const std::string& nom,
                                  std::function<void()> etape);
bool RetirerEtapeReinitialisation(TEtapeReinitialisation moment, const std::string& nom);

// Resets every parameter of the current base (not its tables).
void ReinitialiserParametres();

// The short (one letter) or long text of an election modality (only the low
// 7 bits of the code count): 0 none, 1 "S" "Sans", 2 "O" "Obligatoire",
// 3 "F" "Facultative", 4 "N" "Normale", 5 "X" "Extra", other "?" "??".
void NomModaliteDElection(std::uint8_t code, bool court, std::string& texte);
// The text of a duration kind of a class: 0 "Classe", 1 "Dedoublee",
// 2 "Reduite"; any other leaves the text as it was.
void NomGenreDuree(std::uint8_t genre, std::string& texte);

void Initialiser();
void Finaliser();

}  // namespace zem::WinParametre
