#pragma once
// The commands of the classes list about parts of classes: restoring the
// links between the parts of the selected classes (reporting the pairs that
// a group or a course keeps unlinked, whose groups and courses the user may
// extract), taking every student out of the selected parts, and the label of
// a part by the user's choice.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zem::WinAffPartieDeClasse {

// A pair of parts left unlinked, and what keeps it so (a group or a course;
// 0 for the other).
struct TPaireNonRetablie {
  std::uint32_t Partie1 = 0, Partie2 = 0;
  std::uint32_t Cours = 0, Groupe = 0;
  friend bool operator==(const TPaireNonRetablie&, const TPaireNonRetablie&) = default;
};

// The label of a part by the user's part-label choice (1: partition and
// name within the class, class, partition and name outside; 2: the name
// within the class, class and name outside; otherwise the name alone),
// after six blanks when indented.
std::string LibellePartie(std::uint32_t partie, std::uint8_t preference, bool indente,
                          bool dansLaClasse);

// The parts of a list of classes (genre 2: all their parts) and parts
// (genre 3), ascending, each once; `classes` tells whether a class was
// among them.
std::vector<std::uint32_t> PartiesDesRessources(
    const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources, bool& classes);
// The same for the selection of the classes list.
std::vector<std::uint32_t> PartiesDeLaSelection(bool& classes);

// Whether two parts have neither a group nor a course in common; what they
// have is added to `paires`.
bool PartiesSansGroupeNiCoursCommun(std::uint32_t p, std::uint32_t q,
                                    std::vector<TPaireNonRetablie>& paires);

// The links between each part and the other parts of its class restored:
// - students not managed: parts of one partition lose their link; parts of
//   two partitions without link get one (not compulsory) unless a group or
//   a course joins them, which is reported;
// - students managed: the links that are not compulsory are deleted (the
//   students' memberships make the others).
std::vector<TPaireNonRetablie> RetablirLiens(const std::vector<std::uint32_t>& parties,
                                             bool elevesGeres);

// The report of the pairs left unlinked: the text, the check box's text
// and what ticking it extracts (1 the groups, 2 the courses, 3 both; 0 when
// every link was restored, the text then saying so).
struct TRapportLiens {
  std::string Texte;
  std::string CaseACocher;
  int Resultat = 0;
};
TRapportLiens RapportLiensNonRetablis(const std::vector<TPaireNonRetablie>& paires);
// The groups and the courses the pairs name, ascending, each once.
std::vector<std::uint32_t> GroupesDesPaires(const std::vector<TPaireNonRetablie>& paires);
std::vector<std::uint32_t> CoursDesPaires(const std::vector<TPaireNonRetablie>& paires);

// The question asked before the students leave the parts (of classes when
// classes were selected).
std::string QuestionRetirerEleves(bool classes);

// ---- The links display of a part (its class's other parts, each linked or
// not)
// The other parts of the part's class, in name order.
std::vector<std::uint32_t> AutresPartiesDeLaClasse(std::uint32_t partie);
// What the link cell of a pair does when the user toggles it: a link that
// is not compulsory is deleted; a compulsory one stays; a missing one is
// made (not compulsory) unless a group holds both parts or a course of the
// first would meet the second, which is told when `signaler`.
enum class TBascule : std::uint8_t { Supprime, Cree, Obligatoire, RefusGroupe, RefusCours };
TBascule BasculerLien(std::uint32_t a, std::uint32_t b, bool signaler);
// Whether the cell may be toggled (no compulsory link, and no refusal of a
// new one).
bool LienModifiable(std::uint32_t a, std::uint32_t b);

// A group's extraction flag (the default group refused); no change is
// told to the base file, the flag being the lists' working value. True
// when the flag holds the value.
bool ModifierEstExtraitGroupe(std::uint32_t groupe, bool valeur);

// ---- The commands on the selection of the classes list
// Asks (by the user's confirmation choice), restores the links of the
// selected classes' or parts' parts, reports through `signaler` (the text
// shown with its check box ticked; it answers the report's result, or 0
// when the box was unticked) and extracts what the answer says: 1 the
// groups, shown in the groups display; 2 the courses, 3 both, the courses
// shown in the course display. Answers that result.
int RetablirLiensEntreParties(const std::function<int(const TRapportLiens&)>& signaler);
// Asks, then takes every student out of the selected parts (of all the
// parts of the selected classes) as one series.
void RetirerElevesDesPartiesSelectionnees();

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffPartieDeClasse
