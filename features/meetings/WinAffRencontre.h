#pragma once
// What every list of meetings shares, without a screen: the rows of the
// current session filtered by the display that shows them (the meetings
// list window, the meetings of the selected teachers or parents, their
// wishes), their sort by a column, the translation between rows, the
// selection summary and the teachers' and students' selections, and the
// extraction of the meetings the calculation takes. Then the commands that
// change meetings from the meetings' work group: creation, subject,
// duration, wishes (priority), lock, unlock, unplace, deletion, and a
// session brought up to date with the timetable. The dialogs they open are
// the screens' (TServices), so that the commands run without a screen.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "features/meetings/WinRbRct.h"
#include "framework/DateHeure.h"

namespace zem {

// One row of a meetings list: a copy of the meeting at the last fill.
struct TLigneRencontre {
  TDateTime JourSession = 0;
  std::uint8_t Etat = 0;
  std::int32_t Place = 0;
  std::int32_t Duree = 0;
  std::string NomProfesseur;  // cut to 30
  std::string NomSalle;       // cut to 15
  std::string NomEleve;       // name and first name, cut to 50
  std::uint32_t Professeur = 0;
  std::uint32_t Salle = 0;
  std::uint32_t Eleve = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Rencontre = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Responsable1 = 0;  // the linked parents, lowest first
  std::uint32_t Responsable2 = 0;
  std::uint8_t VoeuEleve = 0;
  std::uint8_t VoeuProfesseur = 0;
  std::uint8_t ClassePriorite = 0;
  std::int32_t CleTri1 = 0;
  std::int32_t CleTri2 = 0;
};

// The wishes the priority dialog shows and changes: for each side, the set
// of levels the meetings hold (bit n: level n), one level once the user
// has chosen.
struct TVoeuxPriorite {
  std::uint8_t VoeuxProfesseur = 0;
  std::uint8_t VoeuxResponsable = 0;

  void Initialiser(const std::vector<std::uint32_t>& rencontres);
  void ChoisirVoeuProfesseur(std::uint8_t niveau) { VoeuxProfesseur = Bit(niveau); }
  void ChoisirVoeuResponsable(std::uint8_t niveau) { VoeuxResponsable = Bit(niveau); }
  bool VoeuxProfesseurMultiples() const { return Multiples(VoeuxProfesseur); }
  bool VoeuxResponsableMultiples() const { return Multiples(VoeuxResponsable); }
  // 0 for several levels, 4 for none, else the level.
  std::uint8_t VoeuProfesseurChoisi() const { return Choisi(VoeuxProfesseur); }
  std::uint8_t VoeuResponsableChoisi() const { return Choisi(VoeuxResponsable); }
  bool Contient(bool professeur, std::uint8_t niveau) const {
    return ((professeur ? VoeuxProfesseur : VoeuxResponsable) & Bit(niveau)) != 0;
  }
  // The dialog's caption: the priority the two wishes give, 1 to 8, or
  // undetermined.
  std::string TextePriorite() const;

 private:
  static std::uint8_t Bit(std::uint8_t n) { return static_cast<std::uint8_t>(n < 8 ? 1u << n : 0); }
  static bool Multiples(std::uint8_t v) { return (v & (v - 1)) != 0; }
  static std::uint8_t Choisi(std::uint8_t v);
};

namespace WinAffRencontre {

// ---- The work group's shared state
// The class the displays are kept to (0: every class of the session).
std::uint32_t& ClasseRencontreCourante();
// The class is no longer one of the current session's: back to all classes.
// True when it changed.
bool VerifierClasseRencontreCourante();
// Which parents the student views follow: 1 the first, 2 the second, 3 both.
inline int ChoixResponsablesRencontre = 3;
// Set while the meetings list or wishes shown is hosted in the guardian tabs:
// the student views then follow the guardian side the tabs share with the
// whole work group.
inline bool ListeDansOngletsResponsables = false;
// The parents the student views follow now (1, 2 or 3).
int CoteResponsablesSuivi();
// Set while the display is the current one.
inline bool AffichageListeRencontreActif = false;
inline bool AffichageDesideratasActif = false;
inline bool AffichageGrilleRencontreActif = false;
inline bool AffichagePlanningRencontreActif = false;

// The list kinds of the meeting views.
inline constexpr std::uint8_t GenreProfesseurs = 2, GenreEleves = 4, GenreSessions = 11,
                              GenreRencontres = 12;

// ---- The rows
// The sixteen column names.
inline constexpr const char* Colonnes[] = {
    "ColDebutRencontre",   "ColDureeRencontre",    "ColEtatRencontre",    "ColNomProfesseur",
    "ColVoeuProfesseur",   "ColNomEleve",          "ColVoeuEleve",        "ColResponsable",
    "ColMatiereRencontre", "ColSalleRencontre",    "ColClasseEleve",      "ColVoeuFacultatif",
    "ColVoeuSouhaite",     "ColVoeuIndispensable", "ColVoeuPasRencontre", "ColPrioriteRencontre"};

void CreerListeRencontres();
void DetruireListeRencontres();
bool ListeRencontresExiste();
// The rows in their order on screen (rank 0 first).
std::size_t NombreLignesRencontres();
const TLigneRencontre& LigneRencontre(std::size_t rang);
// The rank of a meeting's row; -1 without one.
std::int64_t RangDeLaRencontre(std::uint32_t rencontre);

// A row for the meeting when the active display admits it: the wishes
// display every meeting (but the refusals its masks hide), the list display
// the meetings to be held, any other view those to be held and extracted.
void AjouterLigneRencontre(std::uint32_t rencontre, bool masquerRefusProfesseur,
                           bool masquerRefusParents);
// The same kept to the chosen class.
void AjouterLigneRencontreDeLaClasse(std::uint32_t rencontre, bool masquerRefusProfesseur = false,
                                     bool masquerRefusParents = false);
void AjouterRencontresDuProfesseur(std::uint32_t professeur, bool masquerRefusParents);
void AjouterRencontresDeLEleve(std::uint32_t eleve, int parents, bool masquerRefusProfesseur,
                               bool sansFiltreClasse);
// The rows made again for the current display's list kind.
void RemplirListeRencontres();
// The rows ordered by the column (ascending); an unknown name keeps the keys.
void TrierListeRencontres(std::string_view nomColonne);
// The sort column of the meetings list (or of the wishes, `souhaits`) shown
// beside the teachers (`professeurs`) or beside the students: by student
// (by class for the wishes) for the teachers, by teacher for the students
// until the user sorts by another.
std::string& ColonneTriListe(bool souhaits, bool professeurs);
std::vector<std::uint32_t> RencontresDeLaListe();

// ---- The students of the session (the students list of the work group)
struct TEleveSession {
  std::uint32_t Eleve = 0;
  std::uint32_t Classe = 0;
  bool SansResponsable = false;  // neither parent exists
};
// The students of the session's meetings (of the class when one is given),
// then the students of the class (or of every class of the session) who
// have none; in name order.
std::vector<TEleveSession> ElevesDeLaSession(std::uint32_t session, std::uint32_t classe);
// Which parents the views follow for the students chosen: both for none or
// several, or for one whose parents meet together; the first for one whose
// parents meet apart.
int ChoixResponsablesDesEleves(const std::vector<std::uint32_t>& eleves);

// The resources selected in the list of a kind, as records (a list item
// that stands for no resource left out).
std::vector<std::uint32_t> RessourcesChoisies(std::uint8_t genre);

// ---- Selection
// The summary's meetings (those still records).
std::vector<std::uint32_t> RencontresSelectionnees();
// The session's meetings of the selected teachers (list kind 2) or students.
std::vector<std::uint32_t> RencontresDesRessourcesSelectionnees();
// The meetings become the selection: the summary (when given) made of them
// in creation order, the teachers' and students' selections following it.
void PropagerSelectionRencontres(std::vector<std::uint32_t> rencontres,
                                 TResumeSelectionRencontres* resume);
bool AppliquerSelectionRencontres(const std::vector<std::uint32_t>& rencontres,
                                  TResumeSelectionRencontres* resume);
void SelectionnerProfesseursDesRencontres();
void SelectionnerElevesDesRencontres();
// Every row of the list becomes the selection.
// The select-all of the meetings' displays: the rows of the list shown, or
// the placed meetings the grid or the planning shows.
void SelectionnerToutesLesRencontres();
// The summary drops the meetings the display entered no longer shows: the
// planning the unplaced ones; the grid those of other people than its own
// (a teacher for kind 2, parents for kind 3: resource and second resource)
// and, among several, the unplaced ones; the meetings list and the wishes
// those of teachers or students not selected beside them; any other
// display the meetings not to be held.
void NettoyerResume(TResumeSelectionRencontres& resume, std::uint8_t genreGrille,
                    std::uint32_t ressource, std::uint32_t ressource2);
// The placed meetings of the session the grid shows (its teacher, or the
// parents of the first selected student as the guardian tab addresses
// them) or the planning shows (the class chosen, else every class).
std::vector<std::uint32_t> RencontresPlaceesAffichees();
// The text shown beside a dragged selection.
std::string InfoFantomeRencontres();

// ---- Extraction (modes: 0 all, 1 the source only, 2 the extracted but the
// source, 3 the extracted and the source)
void ExtraireRencontres(std::uint8_t mode);
void ExtraireRencontresDesRessourcesSelectionnees(std::uint8_t mode);

// ---- Cells
// Red failed, blue not placed, black otherwise (red in the low byte).
std::uint32_t CouleurEtatRencontre(std::uint8_t etat);
// The start ("17:05") or the not-placed text.
std::string TexteDebutRencontre(std::int32_t place);
std::string TexteDureeRencontre(std::int32_t duree);
// Civility and name of a teacher or a parent; the parents of a row joined
// by "et" (by ", " for a hint).
std::string NomProfesseurRencontre(std::uint32_t professeur);
std::string NomResponsableRencontre(std::uint32_t responsable);
std::string TexteResponsablesLigne(const TLigneRencontre& ligne, bool pourBulle);
std::string LibelleMatiereRencontre(std::uint32_t matiere);
std::string NomClasseRencontre(std::uint32_t classe);
// The level of a level column of the wishes display (0 to 3), -1 for
// another column.
int NiveauDeColonne(std::string_view nomColonne);
// The wish a row shows in the level columns: the teacher's in the
// teachers' views, the parents' otherwise.
std::uint8_t VoeuDeLaVue(const TLigneRencontre& ligne);
// The hint of a cell.
std::string BulleRencontre(const TLigneRencontre& ligne, std::string_view nomColonne);
std::uint32_t NombreRencontresIndispensables(std::uint32_t session);
// The teachers list's meeting columns in the current session: the teacher's
// room (empty for the default room), and his load, the time of his meetings
// to be held in percent of the session's length (MaxInt without session).
std::string NomSalleRencontreProfesseur(std::uint32_t professeur);
std::int32_t TauxRencontreProfesseur(std::uint32_t professeur);
bool AffecterSalleRencontreProfesseur(std::uint32_t professeur, std::uint32_t salle);

// ---- Commands
// What the commands open, installed by the screens (none: cancelled).
struct TServices {
  // The subject pop-up: the subject chosen, 0 when cancelled.
  std::function<std::uint32_t()> ChoisirMatiere;
  // The teachers pop-up over the teachers offered: false when cancelled.
  std::function<bool(const std::vector<std::uint32_t>& offerts,
                     std::vector<std::uint32_t>& choisis)>
      ChoisirProfesseurs;
  // The students selection list: false when cancelled.
  std::function<bool(std::vector<std::uint32_t>& eleves)> ChoisirEleves;
  // The duration window, prefilled: false when cancelled.
  std::function<bool(std::int32_t& duree)> SaisirDuree;
  // The priority dialog over the wishes given: false when cancelled.
  std::function<bool(TVoeuxPriorite& voeux)> ChoisirPriorite;
  // Which parents of a student met apart meet (1, 2, 3): false when cancelled.
  std::function<bool(std::uint32_t eleve, int& choix)> ChoisirResponsables;
};
inline TServices Services;

// The meetings can be managed in the base (students, parents and courses);
// otherwise says why.
bool GestionRencontresPossible();
// The teachers, in name order (neither the default nor the undesignated
// one), whom some selected student does not meet yet in the current
// session: those new meetings may be made with, which the selection pop-up
// lists on the students' tab.
std::vector<std::uint32_t> ProfesseursARencontrer();
void CreerNouvellesRencontres();
// The meeting(s) of the student with the teacher in the current session, for
// the parents concerned; the meetings made or completed are added.
void CreerRencontresEleveProfesseur(std::uint32_t eleve, std::uint32_t professeur,
                                    std::vector<std::uint32_t>& creees);
void ModifierMatiereRencontres();
void EditerMatiereRencontre(std::uint32_t rencontre);
// The meeting sheet's subject row: the summary's meetings of the subject
// ancienne given the subject nouvelle, each taken out of the summary and
// put back so that its subjects count again. Answers how many changed (none
// for an unknown subject, the same one, or a refused write).
std::size_t RemplacerMatiereDuResume(TResumeSelectionRencontres& resume, std::uint32_t ancienne,
                                     std::uint32_t nouvelle);
void ModifierDureeRencontres();
// A duration typed in a cell: refused with its reason (outside 3 to 30, too
// long at its place); true when set.
bool EditerDureeRencontre(std::uint32_t rencontre, std::int32_t duree);
void ModifierPrioriteRencontres();
// A wish level set on a meeting (teacher's or parents'); false when refused.
bool ModifierVoeuRencontre(std::uint32_t rencontre, bool professeur, std::uint8_t niveau);
// The wishes display's quick entry of a level (teacher's wish in the
// teachers' view, parents' otherwise): with rows selected, asked whether for
// them (Oui) or for every row (Non), always; without, for every row, asked
// when confirmations are on. The number of meetings changed.
std::uint32_t SaisieRapideVoeu(std::uint8_t niveau, const std::vector<std::uint32_t>& selection);
// Portee 1 the selection, 2 the rows of the list, 3 the selected resources'
// meetings; action 1 lock, 2 unlock, 3 unplace.
void ModifierEtatRencontres(int portee, int action);
void SupprimerRencontresSelectionnees();
// The meetings of the session follow the timetable: those not made by hand
// whose teacher no longer teaches the student go (locked ones stay, and are
// counted to the user), the missing ones are made.
void MettreAJourRencontresSession();

void Initialiser();

}  // namespace WinAffRencontre
}  // namespace zem
