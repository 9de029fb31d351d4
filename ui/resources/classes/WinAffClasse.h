#pragma once
// The rows of every list of classes: the classes, their parts of classes
// (each under its class, grouped by partition) and, when asked, a heading
// row per level; the value of each of the 25 class columns for a row
// (text, sort value, alignment, read-only, missing) and the sort keys of a
// row for the sort column. The classes list, the prints and the exports
// of classes read the same rows.
//
// An item of the classes' list kind (3) is a class's number, or for a
// part its class's number plus the part's number shifted left by 16.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/forecast/WinAffMEF.h"
#include "ui/lists/SourceLignes.h"

namespace zem {

struct TListeNumeros;

namespace WinAffClasse {

// ---- Options of a list of classes
// Rows from the selection of list kind 3, from its second item list, every
// class but the default one, only the extracted classes, a row for each
// part, parts when the list is deployed, keys computed / no filter, level
// heading rows (ordered by level), selectability by the displayed period's
// calendar, every cell read-only, class names in bold, the current
// establishment's classes only.
inline constexpr std::uint16_t OptionSelection = 0x001, OptionSecondeListe = 0x002,
                               OptionSansDefaut = 0x004, OptionExtraites = 0x008,
                               OptionParties = 0x010, OptionPartiesSiDeployee = 0x020,
                               OptionSansFiltre = 0x040, OptionNiveaux = 0x080,
                               OptionCalendrier = 0x100, OptionLectureSeule = 0x200,
                               OptionGras = 0x400, OptionEtablissement = 0x800;
// The classes list of the data work group.
inline constexpr std::uint16_t OptionsListeClasses = 0x0528;

// The classes list shows the parts (the deploy button); kept with the
// user's settings of the base (WinParametreUtilisateur::ListeClassesDeployee).
struct TListeDeployee {
  operator bool() const;
  TListeDeployee& operator=(bool deployee);
};
inline TListeDeployee ListeDeployee;

// ---- The catalogue of the columns
enum TColonneClasse : std::uint8_t {
  ColBidon = 0, ColNom, ColEff, ColEffSaisi, ColEffCalcule, ColNiv, ColMEF, ColMh, ColOcc,
  ColCalendrier, ColProfPrincipal, ColHS, ColTrouGlobal, ColTrouCumul, ColTrouDemiHeure,
  ColTrou1h, ColTrouNh, ColCoursIsoles, ColDemiJour, ColInfos, ColTOP, ColDJT, ColTravDemi,
  ColNomDivisionGEP, ColEtablissement, NombreColonnes
};
inline constexpr std::int32_t MaxInt = 2147483647;

// What a cell shows and sorts by: alignment 0 left, 1 centred, 2 right; a
// read-only cell is painted in the secondary colour; a missing value has
// not been entered (the entry goes on to the next row missing it).
struct TValeurColonne {
  std::string Texte;
  std::int32_t Valeur = 0;
  std::uint8_t Alignement = 0;
  bool LectureSeule = false;
  bool Manquant = false;
};

// The statistics of a class or part that the placement counts.
struct TStatistiquesClasse {
  std::int32_t Trous = 0, TrousCourts = 0, TrousMoyens = 0, TrousLongs = 0;
  std::int32_t DureeTrousHeures = 0, DureeTrousReste = 0, CoursIsoles = 0, DemiJournees = 0;
};

// The text rule: a text, missing when empty, sorting last when empty.
TValeurColonne RegleTexte(std::string texte);
// The integer a level's label begins with (0 when it begins with no digit).
std::int32_t EntierEnTete(const std::string& texte);
// The label of a level (empty for none).
std::string LibelleNiveau(std::uint32_t niveau);

// Kinds of rows.
inline constexpr std::uint8_t LigneClasse = 0, LignePartie = 1, LigneNiveau = 2;

struct TLigneClasse {
  std::uint8_t GenreLigne = LigneClasse;
  std::int32_t Niveau = 0;
  // Level rows: the largest needs of the level's forecast structures, its
  // classes (the default class not counted), the formations' and the
  // classes' headcounts.
  std::int32_t Besoins = 0, NombreClasses = 0, EffectifMEF = 0, EffectifClasses = 0;
  bool Nouveau = false;
  bool Selectionnable = true;
  std::int32_t ValeurTri = 0;
  std::string TexteTri;
  std::uint32_t RangNom = 0, RangPartition = 0, RangPartie = 0;
  std::uint16_t Classe = 0;  // 0xFFFF for a level row
  std::uint16_t Partie = 0;  // the level's number for a level row
  std::array<TValeurColonne, NombreColonnes> Cellules;

  std::uint32_t Element() const {
    return static_cast<std::uint32_t>(Classe) | (static_cast<std::uint32_t>(Partie) << 16);
  }
};

// The display order: the rows of a creation sequence first, then sort
// value, sort text (locale order, case ignored), the class's name rank, the
// partition's, the part's.
bool Avant(const TLigneClasse& a, const TLigneClasse& b);

// The value of a column for a class, a part, a level row (the options of
// its list: 7 the level order, 9 read-only).
TValeurColonne ValeurColonneClasse(std::uint8_t colonne, std::uint32_t classe,
                                   std::uint16_t options);
TValeurColonne ValeurColonnePartie(std::uint8_t colonne, std::uint32_t partie);
TValeurColonne ValeurColonneNiveau(std::uint8_t colonne, const TLigneClasse& ligne);
// The colour of the square marking a part by its partition: fuchsia when the
// partition's parts are drawn in the program's light cyan, lime otherwise
// (0xBBGGRR, as TColor).
std::uint32_t CouleurMarquePartie(std::uint32_t partie);
// The formations of the current class joined by ", ": their codes, their labels.
std::string CodesMEFClasse(std::uint32_t classe);
std::string LibellesMEFClasse(std::uint32_t classe);

// The rows of a list of classes, refreshed from the base's counter of
// changes (every row built again: a school has at most a few hundred).
class TSourceClasses : public TSourceLignes<TLigneClasse> {
 public:
  TSourceClasses(std::uint8_t colonneTri, std::uint16_t options);
  TSourceClasses(const TSourceClasses&) = delete;
  TSourceClasses& operator=(const TSourceClasses&) = delete;
  // Another sort column (5 while level rows are shown): rows keyed again.
  void DefinirColonneTri(std::uint8_t colonne);
  std::uint8_t ColonneTri() const { return colonne_; }
  // The options as normalised from those asked.
  std::uint16_t Options() const { return options_; }
  // The parts shown or not (the deploy button): rows built again.
  void DefinirOptions(std::uint16_t options);
  // The classes created from now on stay first until TerminerNouvelles.
  void SignalerNouvelles() { nouveaux_ = true; }
  void TerminerNouvelles();
  void MarquerNouvelle(std::uint32_t classe);
  // The display rank of an item (0 when it has no row), the row of an item.
  std::uint32_t RangDeElement(std::uint32_t element) const;
  const TLigneClasse* LigneDeElement(std::uint32_t element) const;
  // The display rank a typed text jumps to: the first row whose sort text
  // is that text or the next one, when selectable (a part or level goes to
  // its class's row); otherwise the last row.
  std::uint32_t RangDuTexte(const std::string& texte) const;
  // Where the entry goes after a validated cell of a column on a display
  // row: the next row of the same kind, selectable, whose cell is missing
  // (0: stays).
  std::uint32_t RangSuivantManquant(std::uint8_t colonne, std::uint32_t rang) const;
  // The class rows' count.
  std::uint32_t NombreClasses() const;

 private:
  void Enumerer(std::vector<std::uint32_t>& numeros);
  bool Construire(std::uint32_t numero, TLigneClasse& ligne);
  void Numeroter(std::uint32_t element, std::vector<std::uint32_t>& numeros);
  void AjouterClasse(std::uint32_t classe, std::vector<std::uint32_t>& numeros);
  void AjouterPartie(std::uint32_t partie, std::vector<std::uint32_t>& numeros);
  TDefinition Definition();
  std::uint16_t Normaliser(std::uint16_t options) const;

  std::uint8_t colonne_;
  std::uint16_t demandees_, options_;
  bool nouveaux_ = false;
  std::vector<std::uint32_t> nouvelles_;
  // Row number (from 1) -> item, and back.
  std::vector<std::uint32_t> elements_;
  std::map<std::uint32_t, std::uint32_t> numeros_;
};

// ---- The list kind's items

bool ElementDeRessourceClasse(std::uint32_t classe, std::uint32_t genre, std::uint32_t sous,
                              std::uint32_t genreSous, std::uint32_t& element);
bool RessourceDElementClasse(std::uint32_t element, std::uint32_t& classe,
                             std::uint32_t& genreClasse, std::uint32_t& numero,
                             std::uint32_t& genre);

// ---- Extraction

// A class's extraction flag (a plain update); refused for the default class.
bool DefinirExtractionClasseDe(std::uint32_t classe, bool valeur);
// Mode 0 every class, 1 the selection only, 2 the selection taken out, 3
// the selection added (the selection of list kind 3).
void ExtraireClasses(std::uint8_t mode);


// ---- Edits of the classes list (their refusals and questions told through
// the message box, by the texts of the unit)

// A class created from the creation row: given the calendar of the
// displayed period (the calendar of rank 1 for the full year or a period
// of several calendars), extracted, its row first until the creation
// sequence ends. A name already used: a beep and the name message, nothing
// created (0). The new class's number.
std::uint32_t CreerClasseDeLaListe(TSourceClasses* source, const std::string& nom);
// The name of a class or part (an item of list kind 3); a name already
// used (or a part left without one): a beep and the name message, nothing
// changed.
bool ModifierNomElement(std::uint32_t element, const std::string& nom);
// The headcount of a class or part as typed (empty is 0).
bool ModifierEffectifElement(std::uint32_t element, const std::string& texte);
// The level of the row chosen given to a class (row 0 the default level,
// row k the level numbered k); when the class or one of its parts is in a
// group, the user is asked whether the groups follow.
bool ModifierNiveauClasse(std::uint32_t classe, std::uint32_t ligne);
// The level of a class chosen in the selection pop-up ("Niveau par défaut",
// then the levels by number) and given to it; false when cancelled or
// unchanged.
bool ChoisirNiveauClasse(std::uint32_t classe);
bool ModifierInfosClasse(std::uint32_t classe, const std::string& texte);
bool BasculerHorsEnseignementPartie(std::uint32_t partie);

// The principal teachers of a class chosen in its teaching team: the
// clicks change this copy only; the class is written once, through the
// class's setters, when the choice is validated (so that the change is
// recorded as a change of the class), and nothing when it is cancelled.
struct TChoixProfesseursPrincipaux {
  std::uint32_t Classe = 0;
  std::uint32_t Premier = 0, Second = 0;  // the default teacher for none
  std::uint32_t AncienPremier = 0, AncienSecond = 0;
  std::vector<std::uint32_t> Equipe;  // row k (from 1) is Equipe[k - 1]
  // A click on a row: 0 none; the first principal teacher gives way to the
  // second; the second is cleared; another teacher fills the first free
  // place (two at most).
  void Basculer(std::uint32_t ligne);
  bool EstPrincipal(std::uint32_t professeur) const;
  bool Change() const { return Premier != AncienPremier || Second != AncienSecond; }
};
TChoixProfesseursPrincipaux PreparerChoixProfesseursPrincipaux(std::uint32_t classe);
// The choice written; the councils asked whether the nomination needs
// anything. True when the class changed.
bool ValiderChoixProfesseursPrincipaux(const TChoixProfesseursPrincipaux& choix);
// The principal teachers of a class chosen in the selection pop-up: "Aucun"
// then the team, the principal teachers marked; each click turns a row on
// the copy, Valider writes it. True when the class changed.
bool ChoisirProfesseursPrincipaux(std::uint32_t classe);

// ---- Formations
// The classes of the list's selection (a part's row left out), in its order.
std::vector<std::uint32_t> ClassesDeLaSelection();
// The formations chosen for the classes applied, after a question when they
// are several: the classes linked or unlinked with their forecast services.
// True when a link changed (the list is then refreshed).
bool ValiderChoixMEF(const TListeSelectionMef& choix);
// The formations of the selected classes chosen in the selection pop-up
// ("Aucun", then each formation by code and label, marked when every class
// follows it, half-marked when some do): a click on a formation turns its
// state, on "Aucun" unlinks them all; Valider applies the choice. True when
// a link changed.
bool AffecterMEFSelection();

// The teaching team of a class: the teachers of the courses of the class
// and of its parts (and of the groups they are in), in number order.
std::vector<std::uint32_t> ListerEquipePedagogique(std::uint32_t classe);
// The councils asked what naming the teacher principal teacher of the class
// needs; the user asked when something is; false when refused. The councils
// unplaced are added to the count.
bool NommerProfesseurPrincipal(std::uint32_t professeur, std::uint32_t classe,
                               std::int32_t& depositionnes);

// The establishment of a class through the establishment chooser (refused
// for a class with a GEP division); true when it changed.
bool ModifierEtablissementClasse(std::uint32_t classe);
// The establishment command on the selected classes.
void ChangerEtablissementClasses();
// What Valider gives in the establishment chooser: the establishment at
// the selected row of the establishments' name order, or, with no row
// selected, the establishment given beforehand.
std::uint32_t EtablissementValide(std::int32_t ligneSelectionnee, std::uint32_t preselection);

// ---- Deletion

// The record of a deletion: the classes and parts to delete (sorted), the
// refusal texts.
struct TSuppressionClasses {
  std::vector<std::uint32_t> Classes, Parties;
  std::string RefusClasses, RefusParties;
  bool Confirme = false;
};
// From items of list kind 3.
void PreparerSuppressionClasses(const TListeNumeros& elements, TSuppressionClasses& s);
// The referenced classes and parts taken out, the refusal texts composed.
void RetirerClassesReferencees(TSuppressionClasses& s);
void RetirerPartiesReferencees(TSuppressionClasses& s);
// The refusals and the question; Confirme.
bool ConfirmerSuppressionClasses(TSuppressionClasses& s);
// The classes and parts of the items deleted after the checks, the
// question and the report of failures (which become the selection).
bool SupprimerElementsClasses(const TListeNumeros& elements);
// The same on the selection of list kind 3.
bool SupprimerClassesSelectionnees();

// ---- Change of calendar

struct TImpactCalendrier {
  bool Possible = true;
  std::vector<std::uint32_t> ClassesEntrainees, ClassesIncompatibles, ClassesServiceBloquees,
      ClassesServiceEntrainees;
  bool SuppressionDisponibilites = false;
};
// The classes a change of a class to a calendar drags along (through
// groups and shared courses, then forecast services), those that make it
// impossible, the availabilities it removes.
void CalculerImpactCalendrier(std::uint32_t calendrier, std::uint32_t classe, TImpactCalendrier& i);
// The question for one class (true: go on); the texts by counts.
std::string TexteImpactCalendrier(const TImpactCalendrier& i, std::uint32_t classe);
bool ConfirmerChangementCalendrier(std::uint32_t classe, const TImpactCalendrier& i);
void AppliquerChangementCalendrier(std::uint32_t calendrier, std::uint32_t classe,
                                   const TImpactCalendrier& i);
// The calendar column's toggle: rank 1 to 2, 2 (or none) to 1; refused
// while a period is closed. True when calendars changed.
bool BasculerCalendrierClasse(std::uint32_t classe);
// The menu command on the classes of the selection of list kind 3, to the
// calendar of a rank. True when calendars changed.
bool ModifierCalendrierClasses(std::uint32_t rangCalendrier);
// The menu command: the calendar chosen in the selection pop-up (each
// calendar by its label, in rank order), then the change of the selected
// classes. True when calendars changed.
bool ChoisirCalendrierDesClasses();
// The classes dragged by a class's change to the calendar of rank 1.
std::vector<std::uint32_t> ClassesImpacteesParCalendrierDeRang1(std::uint32_t classe);
// The change applied with no question (old bases converted).
void AppliquerCalendrierSansConfirmation(std::uint32_t classe, std::uint32_t calendrier);

// What the edits ask of the screens and of other parts; a test may stand in
// for any of them.
struct TServicesEdition {
  // The classes aligned with a class by forecast services, and the
  // alignments between two classes broken. Absent: the forecast services'
  // own walk and break.
  std::function<std::vector<std::uint32_t>(std::uint32_t classe)> ClassesAlignees;
  std::function<void(std::uint32_t a, std::uint32_t b)> RompreAlignement;
  // The class has availabilities that the change of calendar would remove.
  // Absent: the availabilities' own test.
  std::function<bool(std::uint32_t classe, std::uint32_t calendrier)> DisponibilitesSupprimees;
  // Whether naming a principal teacher needs the class's councils unplaced
  // (problems bits 4 and 0x20), and the naming in the councils (the
  // councils unplaced). Absent: the class councils' own test and naming.
  std::function<bool(std::uint32_t professeur, std::uint32_t classe, std::uint8_t& problemes)>
      TesterNomination;
  std::function<std::int32_t(std::uint32_t professeur, std::uint32_t classe, std::uint8_t role,
                             std::uint8_t traitement)>
      NommerDansConseils;
  // The establishment chooser (a caption; the establishment preselected,
  // the one chosen). Absent: nothing chosen.
  std::function<bool(std::uint32_t& etablissement, const std::string& titre)> ChoisirEtablissement;
};
inline TServicesEdition ServicesEdition;

// ---- What the classes list asks of the parts not built yet
struct TServices {
  // The statistics the placement counted for a class (genre 2) or part (3).
  // Absent: none (every counter 0).
  std::function<bool(std::uint8_t genre, std::uint32_t numero, TStatistiquesClasse& s)>
      Statistiques;
  // The occupation rate in percent of a class over the displayed weeks,
  // MaxInt when there is nothing to measure. Absent: MaxInt.
  std::function<std::int32_t(std::uint8_t genre, std::uint32_t numero)> TauxOccupation;
  // The services-preparation display is shown (formations by code). Absent: no.
  std::function<bool()> PreparationServicesAffichee;
  // The warning sound of a refused entry. Absent: none.
  std::function<void()> Bip;
};
inline TServices Services;

// The texts and hooks of the edits.
void InitialiserTextesEdition();
void Initialiser();

}  // namespace WinAffClasse
}  // namespace zem
