#pragma once
// The commands on whole groups: deleting the selected groups once what
// forbids it is told (the default group, a group that courses use), and
// choosing which groups are extracted (the groups the group list shows by
// default).

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffGroupe {

// The identifiers of the group list: above 65535, a component link (its
// number in the high 16 bits); otherwise a group.
inline constexpr std::uint32_t IdentifiantComposante = 0x10000;

// What a deletion of groups is: the groups left to delete and the text
// telling those refused and why.
struct TSuppressionGroupes {
  std::vector<std::uint32_t> Groupes;
  std::string Refus;
};

// The groups of a list of identifiers (component rows left out), each once,
// ascending.
std::vector<std::uint32_t> GroupesDesIdentifiants(const std::vector<std::uint32_t>& identifiants);

// The groups that may not be deleted taken out of the list (numbers that
// are no group, quietly; the default group and groups used by courses, with
// the text telling them: one group by its name, several by their count out
// of those asked, or all).
TSuppressionGroupes RetirerGroupesNonSupprimables(std::vector<std::uint32_t> groupes);

// The message asking to delete what is left, after the refusal; `demander`
// false when nothing is left (the refusal is then told alone, when there is
// one).
struct TConfirmationGroupes {
  std::string Texte;
  bool Demander = false;
};
TConfirmationGroupes ConfirmationSuppressionGroupes(const TSuppressionGroupes& s);

// The whole command on identifiers: refusal and question shown, groups
// deleted when the user says yes; the groups that could not be deleted are
// given back (and told).
std::vector<std::uint32_t> SupprimerGroupes(const std::vector<std::uint32_t>& identifiants);

// The same on the groups list's selection (list kind 5), which is emptied
// and the displays refreshed.
void SupprimerSelection();

// The name of the selected groups taken off their courses: after the
// question, each group of the identifiers (component rows standing for their
// group; the default group never) is deleted with its links to courses,
// whatever uses it, and taken out of the occupation planning; the courses it
// had leave the course selection, the current list's selection is emptied
// and the grids of those courses are brought up to date. The groups deleted.
std::vector<std::uint32_t> SupprimerGroupesEtCours(const std::vector<std::uint32_t>& identifiants);
// The same on the groups list's selection (list kind 5).
void SupprimerNomGroupe();

// Which groups are extracted, over every group (the default group's flag
// kept): 0 all, 1 the selected ones only, 2 those extracted but not
// selected, 3 those extracted and the selected ones.
void ExtraireGroupes(int mode, const std::vector<std::uint32_t>& selectionnes);

// ---- The list kind's identifiers (the display framework's callbacks of the
// groups list)

// The identifier of a group (its own row: the component is the group, genre
// 1) or of one of its components (genre 2 a class, 3 a part, the link
// existing); false and 0 otherwise.
bool IdentifiantDeRessource(std::uint32_t groupe, std::uint32_t genre, std::uint32_t composante,
                            std::uint32_t genreComposante, std::uint32_t& identifiant);
// Back: above 65535 an existing link of that group gives the component;
// below, the group itself. All zero and false otherwise.
bool RessourceDeLIdentifiant(std::uint32_t identifiant, std::uint32_t& groupe,
                             std::uint32_t& genre, std::uint32_t& composante,
                             std::uint32_t& genreComposante);

// ---- Edits of the groups list (their refusals told through the message
// box); each refreshes the displays when it changed something, and marks
// the group lists to sort again when the list is sorted by what changed.

// A group created from the creation row: extracted; nothing when the name
// is empty, a beep and the name message when it is used (0). The group.
std::uint32_t CreerGroupeDeLaListe(const std::string& nom);
// The name of a group (trimmed); a name already used: a beep and the name
// message, nothing changed.
bool ModifierNomGroupe(std::uint32_t groupe, const std::string& nom);
// The head count as typed (empty is 0).
bool ModifierEffectifGroupe(std::uint32_t groupe, const std::string& texte);
// The level chosen in the selection pop-up ("Niveau par défaut", then the
// levels by number); false when cancelled.
bool ChoisirNiveauGroupe(std::uint32_t groupe);
// The contract chosen among the contracts in the order of their labels;
// refused when the contracts are not kept (false).
bool ChoisirContratGroupe(std::uint32_t groupe);
// The contracts in the order of their labels (what the chooser offers).
std::vector<std::uint32_t> ContratsParLibelle();

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffGroupe
