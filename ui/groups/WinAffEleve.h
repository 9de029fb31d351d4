#pragma once
// The students managed one by one: switching that management on (the
// delegates' question, the parts of one class that share students without a
// link made consistent, the head counts typed by hand, a summary of the
// courses and groups changed, which the user may extract) and off (the
// students kept or deleted); taking students out of classes and parts;
// deleting the selected students; their extraction flag; the filter of the
// students list by class, group or level; the texts of the student columns;
// and the commands on the selected students (class, regime, exit regime).
//
// While management is being switched on, a TGestionEleve collects the
// courses unplaced, the courses and the groups a part was taken out of.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "print/framework/WinPrZem.h"
#include "ui/lists/SourceLignes.h"

namespace zem {

class TGestionEleve {
 public:
  // Courses a part was taken out of; courses unplaced because two parts
  // became linked; groups a part was taken out of (ascending, each once).
  std::vector<std::uint32_t> CoursModifies, CoursDepositionnes, GroupesModifies;

  bool CoursTouches() const { return !CoursModifies.empty() || !CoursDepositionnes.empty(); }
  bool GroupesTouches() const { return !GroupesModifies.empty(); }
  bool ModificationsFaites() const { return CoursTouches() || GroupesTouches(); }
  // The summary shown once management is on.
  std::string Bilan() const;
  static void Ajouter(std::vector<std::uint32_t>& liste, std::uint32_t numero);
};

// ---- The students shared between unlinked parts of one class: the pairs
// of parts and their students, as the window shows them and the user
// resolves each pair (the link restored, or the common students taken out
// of one of the parts).
struct TPaireEnCommun {
  // A class's header row has its four partition and part fields at 0.
  std::uint32_t Classe = 0, Partition1 = 0, Partie1 = 0, Partition2 = 0, Partie2 = 0;
  // 1 unresolved, 2 link to restore, 0 resolved by taking students out.
  int Etat = 0;
  bool EstEntete() const { return Partie1 == 0 && Partie2 == 0; }
};
struct TEleveEnCommun {
  std::uint32_t Paire = 0;  // the rank of its pair in Paires()
  // Membership: 2 only in part 1, 1 only in part 2, 3 in both. EtatInitial
  // as found, Etat as chosen.
  std::uint8_t EtatInitial = 0;
  std::uint32_t Eleve = 0;
  int Etat = 0;
};

class TElevesEnCommun {
 public:
  // Every class (name order, the default class excepted): each pair of its
  // parts without link that share a student, with their students.
  void Remplir();
  // Whether there is a pair to resolve (the window is shown then).
  bool AMontrer() const { return paires_.size() >= 2; }
  // The rows: class headers and pairs, by (class, partition 1, part 1,
  // partition 2, part 2).
  const std::vector<TPaireEnCommun>& Paires() const { return paires_; }
  const std::vector<TEleveEnCommun>& Eleves() const { return eleves_; }
  // The ranks in Eleves() of a pair's students, by (initial state, student).
  std::vector<std::size_t> ElevesDeLaPaire(std::size_t paire) const;
  // The pair's students still in both parts.
  int NombreDansLesDeux(std::size_t paire) const;
  // The link cell of a pair toggled (nothing on a header).
  void BasculerLien(std::size_t paire);
  // The membership of a common student toggled: column 2 his part 1,
  // column 3 his part 2, in every pair that holds that part. Nothing for a
  // student who was in one part only.
  void BasculerEleve(std::size_t eleve, int colonne);
  // Valider may be pressed: no pair is unresolved.
  bool ValiderPossible() const;
  // What Valider does: the links made compulsory, the students taken out
  // of the parts the user unticked (the window being the confirmation), the
  // links restored as chosen (the parts taken out of common groups and
  // courses, conflicting courses unplaced); a pair whose students could not
  // all be taken out is linked all the same.
  void Valider();

 private:
  std::size_t InsererPaire(const TPaireEnCommun& p);
  std::vector<TPaireEnCommun> paires_;
  std::vector<TEleveEnCommun> eleves_;
};

namespace FicPartieElevesEnCommun {
// Every link between two parts of one class that share a student made
// compulsory both ways.
void RendreLiensObligatoires();
}  // namespace FicPartieElevesEnCommun

namespace WinAffEleve {

// The activation's collector (null outside an activation).
inline TGestionEleve* GestionEleve = nullptr;

// What the management rules ask of the screens and of the parts not built
// yet.
struct TServices {
  // The shared-students window run over its pairs; true when validated.
  // Empty: the pairs are left as they are, taken as validated.
  std::function<bool(TElevesEnCommun& eleves)> ExecuterPartieElevesEnCommun;
  // A Yes/No confirmation with a check box; the box's state given back.
  // Empty: the confirmation alone, the box unticked.
  std::function<std::int32_t(const std::string& message, const std::string& libelleCase,
                             bool& coche)>
      ConfirmerAvecCase;
  // An information with a check box; whether it was ticked. Empty: the
  // information alone, unticked.
  std::function<bool(const std::string& message, const std::string& libelleCase)>
      InformerAvecCase;
  // The main window brought to a tab of the "ZEM" work group.
  std::function<void(const std::string& onglet)> AfficherOnglet;
  // The students list refreshed (true: rebuilt).
  std::function<void(bool)> ActualiserListe;
  // The window moving one student into another class and choosing his
  // parts there; true when he was moved. Empty: moved at once, into no part.
  std::function<bool(std::uint32_t eleve, std::uint32_t classe)> ChangerDeClasse;
};
inline TServices Services;

// ---- Switching management on and off (the base's flag already set)
bool ActiverGestionEleves(bool remplacer);
bool DesactiverGestionEleves();
// What the general preferences' switch runs once the flag is copied: false
// to put it back.
bool ChangerGestionEleves(bool gerer);
void OublierLiensEtDelegues();
void InitialiserReglagesEleves();

// ---- Consistency between two parts that now share students
void DepositionnerCoursEnConflit(std::uint32_t a, std::uint32_t b);
void RetirerPartieDesCoursCommuns(std::uint32_t a, std::uint32_t b);
void RetirerPartieDesGroupesCommuns(std::uint32_t a, std::uint32_t b);

// ---- Students out of their class or a part, deleted
bool RetirerEleveDeSaClasse(std::uint32_t eleve);
bool RetirerEleveDeLaPartie(std::uint32_t eleve, std::uint32_t partie, bool confirmer = true);
// The students of the list deleted after one question; true when done.
bool SupprimerEleves(const std::vector<std::uint32_t>& eleves);
bool SupprimerElevesSelectionnes();

// ---- The extraction flag
bool ModifierExtractionEleveCourant(bool valeur);
void ModifierExtractionEleve(std::uint32_t eleve, bool valeur);
// A change marks the base modified unless told not to (the flags worked
// out again for a display are no change of the base).
void ExtraireTousLesEleves(bool valeur, bool signaler = true);
void ExtraireEleves(const std::vector<std::uint32_t>& eleves, bool valeur, bool signaler = true);
// 0 every student, 1 the selection only, 2 the selection taken out.
void CommandeExtractionEleves(int mode, const std::vector<std::uint32_t>& selection);
bool AllerAEleveExtraitParNom(const std::string& texte);
// The selected students of the students list, ascending.
std::vector<std::uint32_t> ElevesSelectionnes();
// The n-th of them in name order made current; false when fewer.
bool AllerAuNiemeEleveSelectionne(std::uint32_t n);

// ---- The filter of the students list (the base's settings)
std::uint8_t& TypeFiltreEleves();
std::int32_t& ChoixFiltreEleves();
// The kinds and, for the current kind, the choices offered.
std::vector<std::string> TypesFiltre();
// The choices; `numeros` takes the class, group or level of the items
// after the three fixed ones.
std::vector<std::string> ChoixFiltre(std::vector<std::uint32_t>& numeros);
// The students extracted by the current filter (nothing for -1); the base
// marked modified when a flag changed, unless told not to: the list shown
// the first time after the base is opened extracts what its stored filter
// says, which is looking at the base, not changing it.
void AppliquerFiltre(bool signaler = true);
// The filter reset for a reason (1 a student created, 2 a class changed, 3
// always); true when reset.
bool AnnulerFiltre(int raison);

// ---- The texts of the student columns, of a student
std::string NomPrenomUsuel(std::uint32_t eleve);
std::string NomPrenomComplet(std::uint32_t eleve);
// The case rules on a first name: usual (cut at the first blank from the
// fourth character) or complete.
std::string PrenomMisEnForme(const std::string& prenom, bool complet);
std::string ClasseEleve(std::uint32_t eleve);
// The groups reached through the class or a part, each once, by name.
std::string GroupesEleve(std::uint32_t eleve);
// Adult from the day of the 18th birthday (29 February gives 1 March).
bool EstMajeur(TDateTime naissance, TDateTime maintenant);
std::string MajeurEleve(std::uint32_t eleve, TDateTime maintenant);
std::string FormationEleve(std::uint32_t eleve);
std::string OptionsEleve(std::uint32_t eleve);
std::string OptionEleve(std::uint32_t eleve, int rang);
std::string DelegueEleve(std::uint32_t eleve);
// The students of a group (1: those of its classes and parts), a class (2)
// or a part (3), each once, in the order of their usual names, as the
// students display lists them.
std::vector<std::uint32_t> ElevesDeLaRessource(std::uint8_t genre, std::uint32_t numero);
std::string SexeEleve(std::uint32_t eleve);
std::string RegimeEleve(std::uint32_t eleve);
std::string RegimeSortieEleve(std::uint32_t eleve);

// ---- Edits and the creation row
enum class TRefusEleve : std::uint8_t { Aucun, Doublon, DateInvalide, SexeInvalide, NomVide };
// A birth date typed: today means none; after today or before 30 December
// 1899 refused.
TRefusEleve VerifierDate(TDateTime date, TDateTime aujourdhui, TDateTime& retenue);
// The record typed on the creation row inserted once its sex is given
// ("M" or "F", blanks and case ignored); its number, 0 when refused.
std::uint32_t CreerEleve(const std::string& nom, const std::string& prenom, TDateTime date,
                         const std::string& sexe, TRefusEleve& refus);
TRefusEleve ModifierNom(std::uint32_t eleve, const std::string& nom);
TRefusEleve ModifierPrenom(std::uint32_t eleve, const std::string& prenom);
TRefusEleve ModifierDate(std::uint32_t eleve, TDateTime date);
void BasculerSexe(std::uint32_t eleve);
// The refusal told to the user (with a beep).
void SignalerRefus(TRefusEleve refus, const std::string& texte);

// ---- Commands on several students
// The students given the class (0: taken out of their class, asked once
// naming the count); the filter reset when a class changed.
void AffecterClasse(const std::vector<std::uint32_t>& eleves, std::uint32_t classe);
void AffecterRegime(const std::vector<std::uint32_t>& eleves, std::uint32_t regime);
void AffecterRegimeSortie(const std::vector<std::uint32_t>& eleves, std::uint32_t regime);
// Students put in a class (genre 2: one student alone through the class
// change window when installed) or a part (genre 3).
void AjouterElevesALaRessource(const std::vector<std::uint32_t>& eleves, std::uint8_t genre,
                               std::uint32_t ressource);

// ---- The rows of the students list: the extracted students, each with
// the texts of its columns and its sort key
enum TColonneEleve : std::uint8_t {
  ColNom, ColPrenom, ColNaissance, ColSexe, ColClasse, ColMajeur, ColNoNation, ColFormation,
  ColOptions, ColGroupes, ColDelegue, ColRegime, ColRegimeSortie, NombreColonnes
};
// The catalogue's names of those columns.
inline constexpr const char* NomsColonnes[NombreColonnes] = {
    "ColEleveNom",      "ColElevePrenom",  "ColEleveNaissance", "ColEleveSexe",
    "ColEleveClasse",   "ColEleveMajeur",  "ColEleveNoNation",  "ColEleveFormation",
    "ColEleveOptions",  "ColEleveGroupes", "ColEleveDelegue",   "ColEleveRegime",
    "ColEleveRegimeSortie"};
// The column of a catalogue name (NombreColonnes when none).
std::uint8_t ColonneDuNom(const std::string& nom);
// The sort column of the students list window, which it keeps while it
// exists (the names otherwise): the order in which the timetables of every
// student, or of the extracted ones, are printed.
inline std::uint8_t ColonneTriListe = ColNom;

struct TLigneEleve {
  std::uint32_t Eleve = 0;
  bool SansClasse = false;
  std::string Textes[NombreColonnes];
  // The sort column's key (locale order, case ignored), then the name's.
  std::string Cle;
};
// The text of a column of a student.
std::string TexteColonne(std::uint32_t eleve, std::uint8_t colonne, TDateTime maintenant);

class TSourceEleves : public TSourceLignes<TLigneEleve> {
 public:
  explicit TSourceEleves(std::uint8_t colonneTri);
  TSourceEleves(const TSourceEleves&) = delete;
  TSourceEleves& operator=(const TSourceEleves&) = delete;
  void DefinirColonneTri(std::uint8_t colonne);
  std::uint8_t ColonneTri() const { return tri_; }

 private:
  TDefinition Definition();
  std::uint8_t tri_;
};

// The current course taken out of the grid (not placed).
void DeplacerCoursCourant();

// The text a sort takes for a catalogue column of the students (index)
// that this list writes (class, majority, formation, options, option 1 to
// 3, groups, delegate); empty for the others.
std::string TexteTriEleve(std::uint8_t indice, std::uint32_t eleve);

// The students a timetable print from the students' tab goes through, each
// with the class over whose grid he is drawn: the list's selection, or the
// extracted students, or all of them in the students list's sort, as the
// print's choice says.
std::vector<WinPrZem::TEleveImprime> ElevesAImprimer();

void Initialiser();
void Finaliser();
// The list's share of them (its texts).
void InitialiserListe();
void FinaliserListe();

}  // namespace WinAffEleve
}  // namespace zem
