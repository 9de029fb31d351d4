#pragma once
// The logic of the selection pop-up (FicSelec): the one list through which
// commands and screens of the whole program choose resources, subjects and
// many other items. A use of the pop-up is a TSelection: its kind (the
// genre of selection), the arguments of its preparation and its own store of
// lines (one TLigneSelection per line of the list), filled by the kind's
// filler; the screen shows the lines, the caller reads back the chosen ones.
// A use nested in another (a pop-up opened from a pop-up) has a store of its
// own, so that the outer use keeps its lines.
//
// Kinds (genres of selection): 0 a free list the caller fills, 1 subjects, 2
// teachers, 3 groups, 4 classes, 5 parts of class, 6 rooms, 7 classes with
// their partitions and parts (the components of a group), 8 teachers
// (extraction), 9 teachers (meetings), 10 replacement teachers for an
// absence, 11 base classes matching a GEP class, 12 the head teacher of a
// disciplinary pole, 13 the teachers of a pole, 14 weightings, 15
// modalities, 16 the export statuses of courses.
//
// Kinds 2 to 7, relative to the course selection, list only the resources
// free for the selected courses, or breaking only the constraints the user
// tolerates (ContraintesTolerees, one set per kind, kept with the user's
// settings of the base).
//
// Order of the list: the shown lines first, then by their keys Cle1, Cle2,
// Cle3 (a class, its partitions, their parts), then genre, number and value;
// with two calendars, the classes are grouped by calendar under a header row
// each.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"
#include "model/resources/WinRessource.h"

namespace zem {

class TSelection;

// A set of constraint codes (0 to 55, the placement engine's numbering).
using TContraintes = Ensemble<0, 55>;

// One line of the list, in the order of its fields.
struct TLigneSelection {
  bool Selectionnable;          // may be validated
  std::uint8_t Choisissable;    // may join the current multiple choice
  bool EstPartition;            // a partition header (kind 5, 7)
  std::uint8_t Conforme;        // conforms (weightings, modalities); ticked (parts of a class)
  bool Deployable;              // a class line with child lines
  bool Affichee;                // shown (hidden lines stay in the store)
  bool EstClasse;               // a class header
  std::uint8_t Genre;           // resource genre (0 teacher ... 4 room)
  std::uint32_t Numero;         // record number
  std::uint32_t Valeur;         // kind-specific count
  std::uint32_t Valeur2;        // kind 10: days of absence
  std::uint8_t Conformite;      // MEF: 1 conform, 0 not, 2 without MEF
  std::int32_t Capacite;        // rooms: -1 below the headcount, 1 otherwise
  std::int32_t Cle1, Cle2, Cle3;
  std::uint8_t Marque;          // 255: drawn as a warning
  TContraintes ContraintesEnfreintes;
  std::uint32_t Calendrier;     // rank of the resource's calendar
  bool Valide;                  // the calendar agrees with the selection's
  std::uint32_t NombreLibre;    // free occurrences
  std::uint32_t Occurrences;
};

// The lines of one use of the pop-up: a record store with its indexes (1:
// the list's order; 2 genre, number, class header; 3 the keys; 4 Conforme; 5
// the order grouped by calendar). Its buffer is the current line.
class TStockSelection {
 public:
  static constexpr std::uint32_t IndexListe = 1, IndexRessource = 2, IndexCles = 3,
                                 IndexConforme = 4, IndexCalendrier = 5;
  TStockSelection();
  ~TStockSelection();
  TStockSelection(const TStockSelection&) = delete;
  TStockSelection& operator=(const TStockSelection&) = delete;

  void* Handle() const { return handle_; }
  // The current line (the store's buffer).
  TLigneSelection& Ligne() const;
  // Emptied (the store made again).
  void Vider();
  // A line inserted (current); false when a line of the same key of index 1 is there.
  bool Inserer(const TLigneSelection& ligne);
  // The current line written back.
  bool Reecrire();
  std::uint32_t Nombre() const;
  bool AllerAuRang(std::uint32_t index, std::uint32_t rang);
  std::uint32_t RangCourant(std::uint32_t index);
  // The line of a resource (a class header or not); false when none.
  bool Chercher(std::uint8_t genre, std::uint32_t numero, bool estClasse);
  // Every line in the order of an index, current in turn, until the action
  // answers true (its answer); the current line kept.
  bool Parcourir(std::uint32_t index, const std::function<bool(TLigneSelection& ligne)>& action);
  std::vector<TLigneSelection> Lignes(std::uint32_t index = IndexListe) const;

 private:
  void Creer();
  void* handle_ = nullptr;
};

// The 23 one-byte options of a kind (numbered 0 to 22).
using TReglagesSelection = std::array<std::uint8_t, 23>;
inline constexpr std::size_t NombreGenresSelection = 17;

namespace WinSelec {

// ---- Kinds

inline constexpr std::uint8_t Libre = 0, Matieres = 1, Professeurs = 2, Groupes = 3, Classes = 4,
                              Parties = 5, Salles = 6, Composantes = 7, ProfesseursExtraction = 8,
                              ProfesseursRencontres = 9, Remplacants = 10, CorrespondanceGEP = 11,
                              ChefPole = 12, MembresPole = 13, Ponderations = 14, Modalites = 15,
                              StatutsExport = 16;

// Options of the kinds (TReglagesSelection).
inline constexpr std::size_t OptionMEFVisible = 0, OptionMEFActive = 1, OptionExtraitVisible = 2,
                             OptionAppelant = 3, OptionSTSActive = 4, OptionSTSTous = 5,
                             OptionModaliteActive = 6, OptionModaliteTous = 7,
                             OptionCoEnseignementVisible = 8, OptionCoEnseignement = 9,
                             OptionToutePeriode = 10, OptionExtraits = 11,
                             OptionAffectation = 12, OptionRemplacement = 13,
                             OptionCorrespondance = 14, OptionTout = 15, OptionSelection = 16,
                             OptionSelectionActive = 17;

// The resource genres of the lines.
inline constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2,
                              GenrePartie = 3, GenreSalle = 4;

// The resource genre of a kind: 2, 8, 9, 10 teachers (0); 3 groups (1); 5
// parts (3); 6 rooms (4); the others classes (2). The kind of a genre (0
// for another).
std::uint8_t GenreDeLaSelection(std::uint8_t genreSelection);
std::uint8_t SelectionDuGenre(std::uint8_t genre);

// The options of each kind (kept until the program ends, not saved), and
// their start values.
std::array<TReglagesSelection, NombreGenresSelection>& ReglagesSelection();
void ReinitialiserReglages();

// ---- Tolerated constraints (kinds 2 to 7)

inline const TContraintes ContraintesParDefaut{0, 2, 52};
// The set of a kind (kinds outside 2..7: the default).
TContraintes ContraintesTolerees(std::uint8_t genreSelection);
void DefinirContraintesTolerees(std::uint8_t genreSelection, const TContraintes& contraintes);
// Every set back to {0, 2, 52}.
void ReinitialiserContraintesTolerees();
// The codes a kind's boxes act on; those its detailed panel shows (the
// half-board, distant-site and weight codes only when the base uses them).
TContraintes ContraintesApplicables(std::uint8_t genreSelection);
TContraintes ContraintesAffichables(std::uint8_t genreSelection);
// The sets cleaned of the codes the base does not offer.
void NettoyerContraintesTolerees();
// The six sets from a stored block: exactly its first 42 bytes (kinds 2 to
// 7, 7 bytes each), then cleaned; a block shorter than 42 bytes changes
// nothing (false).
bool LireBlocContraintes(std::span<const std::uint8_t> bloc);

// The constraint check boxes of the pop-up: their tags and the codes each
// stands for in a kind (the optional unavailability: 30 teachers, 29 groups,
// classes, parts and components, 31 rooms; the subject box: 14 alone for
// teachers and rooms, the whole subject group otherwise).
struct TCaseContrainte {
  const char* Nom;
  std::uint8_t Tag;
};
std::span<const TCaseContrainte> CasesContraintes();
TContraintes CodesDeLaCase(std::uint8_t tag, std::uint8_t genreSelection);
// The code of the optional-unavailability box in a kind.
std::uint8_t CodeIndispoSouple(std::uint8_t genreSelection);
// Whether a box is checked for a set ("Contrainte matière": 14 or one of 15-19).
bool CaseCochee(std::uint8_t tag, std::uint8_t genreSelection, const TContraintes& tolerees);
// "Uniquement les libres" is the choice of a set.
bool SansContraintes(const TContraintes& tolerees);
// The rows of the detailed panel shown (in the right column's order), and
// its height (62 for 3 to 6 rows, 80 for 7, 98 for 8).
std::vector<std::uint8_t> LignesPanneauDetaille(std::uint8_t genreSelection);
int HauteurPanneauDetaille(std::size_t lignes);

// ---- Contexts read from the program

// The context of the free-resource search: 0 the course selection, 1 and 4
// course creation, 3 extraction.
inline constexpr std::uint8_t ContexteSelection = 0, ContexteCreation = 1, ContexteExtraction = 3,
                              ContexteCreation2 = 4;
std::uint8_t Contexte();
bool EnCreation();

// What the pop-up asks of parts of the program not built yet (see
// docs/placeholders.md); tests may replace them.
struct TServices {
  // The resource of the cell the timetable grid edits (genre, number).
  std::function<std::optional<std::pair<std::uint8_t, std::uint32_t>>()> RessourceRemplacee;
  // The overlap analysis: the free occurrences of a room of several at the
  // places of the current placed course (negative: unknown).
  std::function<std::int32_t(std::uint32_t salle)> OccurrencesLibresSalle;
  // The sites with which a selected placed course has no possible week at
  // its place.
  std::function<std::vector<std::uint32_t>()> SitesIncompatibles;
  // The lines of the kinds other parts fill (the store given): the
  // replacement teachers of an absence; the teachers new meetings may be
  // made with, on the students' tab of the meetings; the classes without a
  // council in the current session (given by nobody yet).
  std::function<void(TSelection& selection)> RemplirRemplacants;
  std::function<void(TSelection& selection)> RemplirRencontres;
  std::function<void(TSelection& selection)> RemplirConseils;
  // The MEF conformity of the subjects and classes (none: no MEF).
  std::function<bool()> AvecMEF;
  // The courses of a selection allow co-teaching.
  std::function<bool()> CoEnseignementPermis;
};
inline TServices Services;

}  // namespace WinSelec

// One use of the pop-up.
class TSelection {
 public:
  TSelection();
  ~TSelection();
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;

  // The preparation of a use: the kind, its "Nouveau" object, whether the
  // default record is a line, whether the list is relative to the course
  // selection, whether "Nouveau" is offered; the store filled (nothing for
  // kind 0: the caller fills it).
  void Preparer(std::uint8_t genre, std::uint8_t objet, bool avecLigneParDefaut, bool relatif,
                bool avecNouveau);
  // The store recreated and filled again (a filter changed).
  void Rafraichir();

  TStockSelection& Stock() { return stock_; }
  const TReglagesSelection& Reglages() const;
  TReglagesSelection& Reglages();

  std::uint8_t Genre = 0;
  std::uint8_t Objet = 0;
  bool AvecLigneParDefaut = false;
  bool RelatifALaSelection = false;
  bool AvecNouveau = false;
  // The constraint panels may be shown; "Avec les contraintes ci-dessous" is
  // the choice; the detailed panel is unfolded.
  bool AvecChoixContraintes = false;
  bool AvecContraintes = true;
  bool LegendeVisible = true;
  // The MEF box is checked (conform lines only).
  bool ConformesMEF = false;
  // Kind 11: only the classes without a GEP division.
  bool SansCorrespondance = false;
  // The name ranks of the resources a caller keeps chosen (kinds 12, 13),
  // sorted.
  std::vector<std::uint32_t> RessourcesChoisies;
  // Kind 7: the group the components are chosen for, and its courses (a
  // child's parent), which the components must all fit.
  std::uint32_t Groupe = 0;
  std::vector<std::uint32_t> CoursDuGroupe;

  // The lines shown; the data rows of the list (with the calendar headers).
  std::uint32_t NombreLignesAffichees();
  std::uint32_t NombreLignesListe();
  // Grouped by calendar: the classes of two calendars under a header each.
  bool ParCalendrier();
  // The header rows (0 to 2) and the row of each (0: none).
  std::uint32_t NombreEntetes();
  bool EstEntete(std::uint32_t ligne);
  // The calendar rank (1 or 2) whose section a header row heads (0: not a
  // header row).
  std::uint32_t CalendrierDeLEntete(std::uint32_t ligne);
  // The line of a data row made current; false for a header row or none.
  bool AllerALaLigne(std::uint32_t ligne);
  // The row of the current line (0 when none).
  std::uint32_t LigneDeLArticleCourant();
  // The line of a row (nothing for a header or no line).
  std::optional<TLigneSelection> LigneDe(std::uint32_t ligne);

  // The type-ahead: the row of the first line whose name comes at or after
  // the text (the last row when none).
  std::uint32_t ChercherMatiere(std::string_view texte);
  std::uint32_t ChercherRessource(std::string_view texte);
  std::uint32_t Parseur(std::string_view texte);

  // Multiple choice: Choisissable recomputed from the chosen lines (kinds 5
  // and 7: the resources linked to a chosen one; kind 3: the groups sharing
  // a component; kind 6: the rooms whose room group would be over-full).
  void CalculerChoisissables(std::span<const std::uint32_t> lignesChoisies);
  // A class or partition header folded or unfolded; whether it was one.
  bool Deployer(std::uint32_t ligne);
  // The selected rows that count for a validation: the rows walked as long
  // as each line counts; all of them counting.
  bool LignesComptent(std::span<const std::uint32_t> lignes);
  // The line counts for a validation.
  bool Compte(const TLigneSelection& ligne, std::uint32_t rangLigne) const;

  // Kind 5 with ticks (the parts of a student's class): a click on a part
  // flips its tick; the parts that cannot go with a ticked one lose
  // Choisissable.
  void BasculerPartie(std::uint32_t ligne);
  void CalculerPartiesCompatibles();

 private:
  void Remplir();
  TStockSelection stock_;
};

namespace WinSelec {

// The use of the pop-up in progress (the one shown, a nested one while it
// runs); null when none.
TSelection* Courante();
void DefinirCourante(TSelection* selection);

// ---- The fillers (the current base)

void RemplirListe(TSelection& s);
// The line of the default record of the kind's genre (with AvecLigneParDefaut).
void AjouterLigneParDefaut(TSelection& s);
// The relative fill (kinds 2 to 6) and the components of a group (kind 7).
void RemplirRelatif(TSelection& s);
void RemplirComposantes(TSelection& s);
// Whether a resource is retained for the selected courses; the codes it
// would break. A placed course is judged by the placement engine on a copy
// of the base kept while the base stays the same; OublierMoteur drops it.
bool RessourceRetenue(TSelection& s, std::uint8_t genre, std::uint32_t ressource,
                      TContraintes& enfreintes);
void OublierMoteur();
// Giving the resource to the current course alone over the weeks conflicts:
// for a placed course, the resource (or one linked to it) busy at its
// places, the codes it would break given; for one off the grid, no
// occurrence left or already linked.
bool ConflitRessourceCours(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                           TContraintes& enfreintes);
// The headcount still to seat by the rooms of the selected courses.
std::int32_t EffectifASieger(const TSelection& s);
// The lines of a class, of a partition of it and of a part of it: the keys
// sort a part under its partition under its class.
TLigneSelection LigneClasse(std::uint32_t classe);
TLigneSelection LignePartition(std::uint32_t classe, std::uint32_t partition);
TLigneSelection LignePartie(std::uint32_t classe, std::uint32_t partie);
// A line with the usual flags of a resource line.
TLigneSelection LigneRessource(std::uint8_t genre, std::uint32_t numero);
// The name rank of a resource times 100 (150 for a teacher of several occurrences).
std::int32_t CleDeNom(std::uint8_t genre, std::uint32_t numero);

void Initialiser();
void Finaliser();

}  // namespace WinSelec
}  // namespace zem
