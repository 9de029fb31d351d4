#pragma once
// The working list of the people convened to class councils: the teachers,
// presidents, student and parent delegates and other participants of the
// councils of the current session (session mode), or every president,
// delegate and other participant of the base (the display of other
// participants). The list lives in memory only and is rebuilt from the
// tables each time it is refreshed; a participant appears once whatever the
// number of councils it sits in. From it the user creates, renames, gives a
// civility, a function or another kind to participants, and deletes them:
// a teacher is only taken out of the current session's councils, the others
// are deleted with their convocations and unavailabilities.

#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zem {

// One row of the list.
struct TRessourceConvoquee {
  std::string Nom;             // at most 30 characters
  std::uint8_t GenreConvoque = 0;
  std::string Fonction;        // other participants only, at most 16
  std::uint32_t ValeurTri = 0;  // of the current sort column
  std::uint32_t Classe = 0;    // student delegates
  std::uint32_t Eleve = 0;     // student delegates
  std::uint32_t RessourceConvoquee = 0;  // in the table of its kind
  std::uint32_t Civilite = 0;  // 0 for students
};

namespace WinAffParticipantConseil {

// The kinds, as the council tables store them.
inline constexpr std::uint8_t GenreProfesseur = 0, GenrePresident = 1, GenreEleve = 2,
                              GenreParent = 3, GenreAutre = 4;
// The columns: Civilité, Nom, Attribut, Fonction, Classe.
inline constexpr int ColonneCivilite = 1, ColonneNom = 2, ColonneAttribut = 3,
                     ColonneFonction = 4, ColonneClasse = 5;
inline constexpr std::uint32_t ValeurManquante = 2147483647;

// A participant by its kind and its number in the table of its kind.
using TParticipant = std::pair<std::uint8_t, std::uint32_t>;

// The label of a kind ("Professeur", "Président"...); its order when the
// list is sorted by kind (other 1, student 2, parent 3, president 4,
// teacher 5). Only the low seven bits of the kind are read.
std::string LibelleGenre(std::uint8_t genre);
std::uint32_t OrdreGenre(std::uint8_t genre);

// ---- The list
// Rebuilt: in session mode the participants of the current session's
// councils (none without a current session), else every president,
// student delegate, parent delegate and other participant of the base. The
// sort values follow.
void ConstruireRessourcesConvoquees(bool session);
void ViderRessourcesConvoquees();
// The rows in display order (sort value, then name).
const std::vector<TRessourceConvoquee>& Lignes();
// A row's text in a column, as the list shows it and its print prints it
// (no civility for students, the class's name for student delegates).
std::string TexteCellule(const TRessourceConvoquee& r, int colonne);
// The display rank (from 0) of a participant; -1 when not listed.
int RangDuParticipant(const TParticipant& p);
// The sort column (initially the name). Changing it re-sorts the rows,
// unless the list is empty.
int ColonneTri();
void DefinirColonneTri(int colonne);
void ActualiserValeursTri();
// The first row whose name sorts at or after the text (case ignored); -1
// when none.
int RangDuTexte(const std::string& texte);
// The list shows every participant of the base (the display of other
// participants) rather than those of the current session.
bool ModeAutresParticipants();
void DefinirModeAutresParticipants(bool mode);

// A teacher always; a president that presides a council; a delegate or
// other participant convened to a council.
bool ParticipantUtilise(const TRessourceConvoquee& r);

// ---- What a cell allows. `gestionEleves`: the base manages its students.
struct TRegleCellule {
  bool Modifiable = false;  // the user may edit it
  bool Secondaire = false;  // drawn in the list's secondary colour
};
TRegleCellule RegleCellule(const TRessourceConvoquee& r, int colonne, bool gestionEleves,
                           bool consultation);
// The kinds the kind editor offers: on the creation row, or for an existing
// participant. Student and parent delegates are offered only where their
// tables can make them.
std::vector<std::uint8_t> GenresProposes(bool creation, bool gestionEleves);

// A participant's row as the lists show it (name, civility, function,
// class); false when the number is no record of that kind.
bool LireLigneParticipant(const TParticipant& p, TRessourceConvoquee& r);
// The civilities in the order of their labels, as the civility editors
// offer them.
std::vector<std::uint32_t> CivilitesParLibelle();

// ---- Edits (each tells the user what it refuses, in the system's words)
// A new participant from a row (kind, name, civility, function, class);
// its number, 0 when refused ("déjà dans la liste").
std::uint32_t CreerParticipant(const TRessourceConvoquee& r);
bool ModifierNom(const TParticipant& p, const std::string& nom);
bool ModifierCivilite(const TParticipant& p, std::uint32_t civilite);
bool ModifierFonction(const TParticipant& p, const std::string& fonction);
// A student delegate moved to another class: refused, and told with its
// present class, while it is convened in a council (it represents that
// class there); false, told, when the class has a delegate of its name.
bool ModifierClasse(const TParticipant& p, std::uint32_t classe);
// A used participant keeps its kind: told, false.
bool GenreModifiable(const TParticipant& p);
// The participant given another kind: refused for a used one; made again
// in the new kind's table with its name and civility, its unavailabilities
// in every session carried to it, the old record deleted. The new
// participant, {kind, 0} when refused. A student delegate takes the class
// given (none: refused, a delegate needs one), every other kind none.
TParticipant ChangerGenre(const TParticipant& p, std::uint8_t genre, std::uint32_t classe = 0);

// ---- Deletions
// The selected participants deleted after the questions of their kind
// (free, used, both); true when something was deleted. A teacher is taken
// out of the councils of the current session (its links and its
// unavailabilities in that session), not deleted.
bool SupprimerParticipants(const std::vector<TParticipant>& selection);
// One president, delegate or other participant deleted with its
// convocations and unavailabilities in every session, no question asked.
void SupprimerParticipant(const TParticipant& p);
// Every student and parent delegate deleted with their convocations and
// unavailabilities, after a question; true when done.
bool NettoyerRessourcesConvoquees();

void Initialiser();
void Finaliser();

}  // namespace WinAffParticipantConseil

// The parents offered when parent delegates are chosen: every parent of the
// base under initial-letter rows that open and close, or only the parents of
// the students of some classes. Rows are kept shown first, then by label
// (case ignored), then by parent; a letter row has no parent and its label
// is the letter.
class TSelectionResponsables {
 public:
  struct TLigne {
    bool Visible = true;
    std::uint32_t Responsable = 0;  // 0 on a letter row
    std::string Libelle;            // surname, a blank, first names; or the letter
  };

  bool AvecLettres = false;
  std::vector<std::uint32_t> Choisis;  // the parents the user chose
  std::vector<std::uint32_t> Filtre;   // classes; empty: every parent

  // The rows made again from the parents (in record order) that pass the
  // filter: hidden under their letter when letters are on.
  void Remplir();
  void FiltrerSurTout();
  void FiltrerSurClasse(std::uint32_t classe);
  int NombreLignesVisibles() const;
  int NombreResponsables() const;
  // The row of a rank (from 0) among the rows shown first.
  const TLigne& Ligne(int rang) const { return lignes_[static_cast<std::size_t>(rang)]; }
  bool EstLettre(int rang) const { return Ligne(rang).Responsable == 0; }
  // A letter row whose parents are shown.
  bool LettreDeployee(int rang) const;
  // From a letter row, its parents shown or hidden; every parent.
  void DeployerLettre(int rang, bool montre);
  void DeployerTout(bool montre);

 private:
  void Trier();
  std::vector<TLigne> lignes_;
};
}  // namespace zem
