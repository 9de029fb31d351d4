#pragma once
// A resource added to, replaced in or removed from the selected courses,
// over the weeks each course may change, keeping the rules of the course
// model: a co-teaching course keeps two teachers, a course never loses its
// only resource, a child course is never edited directly. The change itself
// goes through the replacement of a course's resource.
//
// The course sheet's rows reach these changes: a list's first row adds a
// resource, a resource row replaces it (a subject row changes the subject of
// the selected courses), the Delete key removes it. The choosers are the
// screens' (installed by the course sheet); everything else is decided here,
// so that each question, refusal and change is tried without a screen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinEdite {

// The edition under way: the genre changed, the resource replaced or removed
// (0 when adding), the sheet's category edited and whether its first row
// (adding) was chosen, several courses at once; the subject and election
// modality of the subject row being replaced.
inline std::uint8_t GenreEdite = 0;
inline std::uint32_t RessourceEditee = 0;
inline std::uint8_t CategorieEditee = 0;
inline bool AjoutEnCours = false;
inline bool TraitementDePlusieursCours = false;
inline std::uint32_t MatiereEditee = 0;
inline std::uint32_t ModaliteEditee = 0;

// What the sheet's edits ask of the screens (installed by FicRubri).
struct TServices {
  // The free-resource chooser of a genre, one choice when replacing: the
  // resources chosen, a room once per occurrence asked; empty: cancelled.
  std::function<std::vector<std::uint32_t>(std::uint8_t genre, bool remplacement)> ChoisirRessources;
  // The subject chooser, one choice: the subject and the election modality
  // to give; false when cancelled.
  std::function<bool(std::uint32_t& matiere, std::uint32_t& modalite)> ChoisirMatiere;
  // The chooser's check of a resource given to the current course alone
  // over the weeks (installed by the selection pop-up): true on a conflict;
  // for a placed course, the codes of the rules it would break.
  std::function<bool(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                     Ensemble<0, 55>& enfreintes)>
      ConflitRessourceCours;
  // The correspondence of the course with the imported management
  // system's services dropped (its students or subject changed); given by
  // that exchange.
  std::function<void(std::uint32_t cours)> SupprimerCorrespondanceGEP;
};
inline TServices Services;

// The resource is the only one of the current course during W (a group: no
// more resources than its components); the period where it is, when W is
// not the whole year, in the course's calendar.
bool EstRessourceUniqueSurPeriode(std::uint8_t genre, std::uint32_t numero,
                                  const TypeDomaineHebdomadaire& w, std::uint32_t& periode);

// The change on the current course: RessourceEditee replaced by `nouvelle`
// (added when RessourceEditee is 0, removed when `nouvelle` is 0). False,
// the course unchanged, when a rule refuses (the co-teaching and
// only-resource refusals are told). A write the store refuses puts the
// course back as it was.
bool ChangerRessourceCoursCourant(std::uint32_t nouvelle);

// Each chosen resource in turn (a room once per occurrence asked) applied
// to each course; the courses changed.
std::vector<std::uint32_t> AppliquerChoix(const std::vector<std::uint32_t>& cours,
                                          const std::vector<std::uint32_t>& choisis);

// ---- From the course sheet

// Every course of the list is a child course (the current course kept).
bool TousCoursFils(const std::vector<std::uint32_t>& cours);

// The sheet's edit action on row `ligne` of its list `liste` (1 subjects,
// 2 teachers .. 6 rooms; row 0 is the list's first row, which adds).
void ModifierLigneFicheCours(int liste, int ligne);
// The chooser's validation: the resources chosen (genre GenreEdite) given
// to the selected courses after the question. False when nothing was chosen.
bool ValiderChoixRessources(const std::vector<std::uint32_t>& choisis);
// The sheet's delete action on the node of that rank in the summary's chain
// (the rows of every list from 1, in category order, headers included).
void EnleverRessourceFicheCours(std::int32_t rang);

// The question asked before the chosen resources are applied (title, text),
// from the situation: adding or replacing, how many chosen, how many
// courses, the displayed period (empty name: the whole year) and the closed
// periods of the courses (their count and names).
struct TSituationEdition {
  bool Ajout = true;
  std::size_t Choisis = 1;
  std::size_t Cours = 1;
  std::string PeriodeActive;
  std::int32_t Cloturees = 0;
  std::string NomsCloturees;
};
struct TQuestionEdition {
  std::string Titre, Texte;
};
TQuestionEdition QuestionAjoutOuRemplacement(const TSituationEdition& s);
TQuestionEdition QuestionRetrait(const TSituationEdition& s);

// ---- The subject and a whole genre

// The subject of the selected courses that have MatiereEditee and
// ModaliteEditee changed to the subject and modality given (a father's
// children with it), after the question the periods call for.
void ChangerMatiereSelection(std::uint32_t matiere, std::uint32_t modalite);
// On the current course (and, for a father, each child); false when it has
// another subject or modality.
bool ChangerMatiereCoursCourant(std::uint32_t matiere, std::uint32_t modalite);

// Every resource of the genre taken out of the selected courses (a course
// whose resources are all of that genre is left as it is); the number of
// courses changed.
std::int32_t EnleverRessourcesDuGenreSelection(std::uint8_t genre);
bool EnleverRessourcesDuGenreCoursCourant(std::uint8_t genre);

void Initialiser();
void Finaliser();

}  // namespace zem::WinEdite
