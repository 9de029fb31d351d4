#pragma once
// The extraction: the subset of the base that the lists, the prints and
// many commands work on. Every course carries its flag (EstExtrait), and so
// do the teachers, groups, classes, rooms and subjects; this unit holds
// every operation that sets these flags by a rule: from the selection of a
// list, from the selected resources, subjects or service rows, from a test
// on each course, from a painted occupation of the week (the resource
// extraction dialog), and from the seven named course families of the
// Extract menu (saved extractions), with the eighth family, the courses
// moved by the placement.
//
// The rule-based operations apply one of three modes to each item they
// examine, with M the item's test:
//   0 extraire: every item (only the extracted ones while LimiterAuxExtraits)
//               takes M;
//   1 ajouter:  the items not extracted take M (only matching items change);
//   2 enlever:  the extracted items take not M (only matching items change).
//
// A course's flag follows its family: a child course is never set alone (its
// parent is); clearing a parent clears every child, extracting it extracts
// the children only while the course list shows them (AfficherCoursFils).
// Only teaching courses are ever changed.
//
// Neither the course flags nor the families belong to the base file: they
// are kept with the user's settings of the base (WinParametreUtilisateur),
// whose reading goes through DefinirExtractionCours here.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinRessource.h"

namespace zem {

class TUniteTable;

namespace WinExtra {

// ---- The state of the operations (one for the program)

inline constexpr std::uint8_t ModeExtraire = 0, ModeAjouter = 1, ModeEnlever = 2;
// The mode of the next rule-based operation (the Tag of the item or button).
inline std::uint8_t ModeExtraction = ModeExtraire;
// The family of the current family operation (0 to 7); every course counts
// as a member while ToutesFamilles (after ExtraireCours(0)).
inline std::uint8_t FamilleChoisie = 0;
inline bool ToutesFamilles = true;
inline bool EnleverFamille = false;
// In mode 0, only the items already extracted are examined.
inline bool LimiterAuxExtraits = false;
// The criteria of the resource extraction dialog in force: sub-families of
// the current teacher family, disciplines, sites (each with its chosen list,
// sorted record numbers).
inline bool AvecRubriques = false;
inline bool AvecDisciplines = false;
inline bool AvecSites = false;
std::vector<std::uint32_t>& RubriquesChoisies();
std::vector<std::uint32_t>& DisciplinesChoisies();
std::vector<std::uint32_t>& SitesChoisis();
// The course list shows child courses (its expand button); false at start.
inline bool AfficherCoursFils = false;

// The family of the courses moved by the placement, which the placement
// maintains; the named families are 0 to 6.
inline constexpr std::uint8_t FamilleDeplaces = 7;
inline constexpr std::uint8_t NombreFamillesNommees = 7;

// ---- Courses

// The current course (of teaching) and its family get the flag, as said
// above; every changed record written back, the base marked modified; the
// current course is the same on return.
void DefinirExtractionCours(bool valeur);
// Each number that is a teaching course and not a child is extracted;
// nothing is cleared. The last course visited stays current.
void ExtraireListeCours(std::span<const std::uint32_t> cours);
// Every teaching course that is not a child whose flag differs (position kept).
void DefinirExtractionTousCours(bool valeur);
// For every record of the table in record-number order, the setter is
// called with the record current and its membership of the numbers (sorted
// or not), negated when `dedans` is false.
void AppliquerAppartenance(TUniteTable& table, std::span<const std::uint32_t> numeros,
                           const std::function<void(bool)>& definir, bool dedans);

// ---- Resources and subjects

// The flag of the current teacher, group, class or room (false for a part of
// class); set, written back (the default and undesignated teachers, and the
// default record of each table, are never extracted; nothing for a part).
bool EstRessourceCouranteExtraite(TGenreRessource genre);
void DefinirExtractionRessourceCourante(TGenreRessource genre, bool valeur);
bool EstMatiereCouranteExtraite();
// The current subject (never the default one).
void DefinirMatiereExtraite(bool valeur);
// For each room of the list: a room inside a room group is cleared and each
// enclosing group up the chain gets the value; another room gets it.
void DefinirExtractionSallesListe(std::span<const std::uint32_t> salles, bool valeur);

// The extraction of a list kind (1 subjects, 2 teachers, 3 classes, 5
// groups, 6 rooms, 7 courses) by mode: 0 everything, 1 the selection only, 2
// the selection removed, 3 the selection added. The selection is the kind's
// (its items through the kind's conversion, else the items themselves as
// record numbers; for courses the course selection). For rooms, only the
// rooms in no room group take the mode: a room inside a group is selected and
// extracted through its outermost group. Other kinds: nothing.
void ExtraireListe(std::uint8_t genreListe, std::uint8_t mode);
// The resources of the selection of a list kind, as described above.
std::vector<std::uint32_t> RessourcesSelectionnees(std::uint8_t genreListe);
// The genre of the resources a list kind shows (teachers, classes, groups,
// rooms); none for another kind.
TGenreRessource GenreDeListe(std::uint8_t genreListe);

// ---- The operations of the Extract menu

// Genre: 0 every course, 1 the course selection replaces the extraction, 2
// it is removed, 3 it is added.
void ExtraireCours(std::uint8_t genre);
// Course families (0 to 6 named, 7 the moved courses; above 7 nothing):
// extract the members, add them, remove them; name the family after the
// current extraction (the name asked, the extraction saved into the family).
bool CoursCourantDeLaFamille();
void ChoisirFamilleCours(std::uint8_t famille);
void AjouterFamilleCours(std::uint8_t famille);
void EnleverFamilleCours(std::uint8_t famille);
void NommerFamilleCours(std::uint8_t famille);
// The courses of the selected subjects (of the subjects list), of the
// selected resources (of the current resource or students list), by mode.
bool CoursCourantDeLaMatiere(std::uint32_t matiere);
void ExtraireCoursDesMatieresSelectionnees(std::uint8_t mode);
void ExtraireCoursDesRessourcesSelectionnees(std::uint8_t mode);
// The courses of the selected rows of the teaching services.
void ExtraireCoursDesServicesSelectionnes();
void EnleverCoursDesServicesSelectionnes();
// Tests on every course, each replacing the extraction: 0 the courses that
// cannot be placed, 1 those not exported to the marks product, 2 those not
// precise enough to be printed (Option: the display was on the whole year).
void ExtraireCoursAnomalies(std::uint8_t genre, bool option);
void ExtraireCoursNonConformesMEF();
void ExtraireCoursComplexes();
void ExtraireCoursCoEnseignement();
void ExtraireCoursAsynchrones();
void ExtraireCoursMauvaisePlace();
void ExtraireCoursProblemeSite();
// Only when the room-problem question is answered Oui.
void ExtraireCoursProblemeSalle();
void ExtraireCoursChevauchantRecreation();
void ExtraireCoursNonConstantsSurAnnee(std::uint32_t periode);
// The displays put on the whole year (weeks 1 to 52, the full-year period,
// every course's visibility); true when they already were.
bool MettreAnneeComplete();
// The courses given extracted over the whole year (the displays put on the
// whole year first), then selected in the course list and shown.
void ExtraireCoursSurAnneeComplete(const std::vector<std::uint32_t>& cours);
// The tests themselves, on the current course.
bool CoursCourantChevaucheRecreation();
bool CoursCourantAvecProblemeSalle(bool effectif, bool nombreProfesseurs);

// Resources: those of the selected courses (and their subjects), the main
// teachers of every class or of the selected classes, the teaching team of
// the selected classes, the groups of the selected classes.
void ExtraireRessourcesDesCoursSelectionnes();
void ExtraireProfesseursPrincipaux();
void ExtraireProfesseursPrincipauxSelection();
void ExtraireEquipePedagogiqueSelection();
void ExtraireGroupesDesClassesSelectionnees();
// The group extraction becomes exactly the groups of the list (never the
// default group).
void DefinirExtractionGroupes(std::span<const std::uint32_t> groupes);
// The rooms of a room group standing for one room: when there is none,
// false and nothing changes; otherwise (told when asked) the room
// extraction becomes exactly them, their groups with them; true.
bool ExtraireGroupesDeSallesSimples(bool avertir);
// The councils of a session: each council's extraction set to the value
// (its course kept out of the courses' extraction); the current council
// kept.
void DefinirExtractionConseilsDeSession(std::uint32_t session, bool valeur);
// Every council of the session extracted, the councils list's selection
// kept, the display refreshed.
void ExtraireTousLesConseils(std::uint32_t session);
// The councils of the session where a teacher sits: the teacher chosen in
// the selection pop-up (nothing changes without one), every other council
// of the session taken out of the extraction.
void ExtraireConseilsDUnProfesseur(std::uint32_t session);
// The councils of the session where the teacher sits extracted, the others
// not (the choice made).
void ExtraireConseilsDuProfesseur(std::uint32_t session, std::uint32_t professeur);

// The calendar rank of a resource (a class's, a part's class's; 0 for the
// others) and the current weeks of that rank.
std::uint32_t RangCalendrierRessource(TGenreRessource genre, std::uint32_t numero);
TypeDomaineHebdomadaire SemainesCourantesRessource(TGenreRessource genre, std::uint32_t numero);

// ---- The painted occupation of the resource extraction dialog

// The states of a painted cell (bits 24 to 30); 0: not painted.
inline constexpr std::uint32_t EtatLibre = 0x10000000;
inline constexpr std::uint32_t EtatOccupe = 0x20000000;
inline constexpr std::uint32_t EtatIndisponible = 0x40000000;
inline constexpr std::uint32_t EtatsPeints = EtatLibre | EtatOccupe | EtatIndisponible;
// The painted criteria: one cell per place of the week for the Q1 weeks
// (weeks A) and one for the Q2 weeks (weeks B).
inline TOccupation OccupationPeinte;
// Some cell of either half holds the state (every state together: some
// cell is painted at all).
bool EtatPeintDansGrille(std::uint32_t etat);
// The current course lies on places painted with that state (restricted to
// the three states), in the half of its week kind (a course of every week,
// or of a fortnight not fixed to A or B, in either); false for a course
// failed, not placed or parent.
bool CoursCourantDansEtatPeint(std::uint32_t etat);
// The current resource of the genre meets the criteria in force.
bool RessourceCouranteSatisfaitCriteres(TGenreRessource genre);
// The worker of the dialog's buttons: with some criterion, every resource of
// the genre takes the mode's flag (see above); the display refreshed.
void ExtraireRessourcesSelonOccupation(TGenreRessource genre);

// ---- Painting the occupation (the dialog's grid)

// The brush: a state, 0 when no brush is down; the weeks it paints: 0 the Q1
// weeks, 1 the Q2 weeks, 2 both. The dialog keeps the program's values
// while it is open and gives them back when it goes.
inline constexpr std::uint8_t SemainesQ1 = 0, SemainesQ2 = 1, SemainesQ1Q2 = 2;
inline std::uint32_t EtatPinceau = EtatLibre;
inline std::uint8_t ChoixSemainesPinceau = SemainesQ1Q2;

// A drag over the painted grid (columns the days, rows the places of the
// day; cell index = column x places per day + row): every cell of the
// rectangle from the start cell to the current one takes the brush in the
// chosen halves; a drag that starts on a cell already holding the brush in
// the chosen halves (in both for both weeks) erases the brush instead. The
// occupation is restored from the start of the drag at each step, so that
// dragging back shrinks the rectangle.
class TPeintureOccupation {
 public:
  explicit TPeintureOccupation(int placesParJour) : placesParJour_(placesParJour) {}
  void Commencer(TOccupation& o, int colonne, int ligne);
  // False when the cell is the last one reached (nothing done).
  bool Etendre(TOccupation& o, int colonne, int ligne);
  void Terminer() { enCours_ = false; }
  bool EnCours() const { return enCours_; }
  bool Effacement() const { return effacer_; }

 private:
  int placesParJour_;
  int colonne0_ = 0, ligne0_ = 0, derniere_ = -1;
  bool enCours_ = false, effacer_ = false;
  std::uint32_t masqueQ1_ = 0, masqueQ2_ = 0;
  TOccupation instantane_;
};

// ---- The course extraction dialog's criteria

struct TCriteresCours {
  std::int32_t Duree = 0;  // 0: any
  bool Verrouilles = false, Places = false, NonPlaces = false, EnEchec = false;
  bool CoursFixes = false, CoursVariables = false;
  std::int32_t Semaine = -1;  // week kind: -1 any, 0 A, 1 B, 2 every week, 3 fortnightly
  std::uint32_t Ponderation = 0;  // 0: any
  std::int32_t MinProfesseurs = 0, MinClasses = 0, MinSalles = 0;
  bool AuMoinsUneRessource = false;
  // The courses lying entirely within the ranges painted Indisponible.
  bool EntierementDansPlage = false;
};
inline TCriteresCours CriteresCours;
// The subjects and resources of the dialog's criteria: the nodes of a
// selection of the course sheet's kind, its six headers made on first use.
// A subject node's sub-key is its election modality; a resource node may be
// its kind's default record, which stands for none of that kind. No subject
// node: any subject; no resource node: any resources.
TSelectionCours& SelectionExtraction();
// The subjects and the resources (genre, number) its nodes hold, in their
// order.
std::vector<std::uint32_t> MatieresExtraction();
std::vector<std::pair<TGenreRessource, std::uint32_t>> RessourcesExtraction();
bool CoursCourantSatisfaitCriteres();
void ExtraireCoursSelonCriteres();

// ---- Refresh

// After a course operation: the course tab's display shown again (its list
// rather than a planning).
void AfficherCoursExtraits(bool afficher, std::uint16_t option);

// What the operations ask of parts of the program not built yet (see
// docs/placeholders.md); tests may replace them.
struct TServices {
  // The course tests of the placement engine and of the units around it, on
  // the current course.
  std::function<bool()> CoursCourantNonPlacable;
  std::function<bool()> CoursCourantMalPrecise;
  std::function<bool()> CoursCourantNonConformeMEF;
  std::function<bool()> CoursCourantMalPlace;
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> CoursCourantProblemeSite;
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> EstCoursComplexe;
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> EstCoursAsynchrone;
  std::function<bool(std::uint32_t periode)> EstCoursNonConstant;
  // The headcount of the current course exceeds its rooms in a period.
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> ProblemeEffectifCoursCourant;
  // The courses of the selected rows of the teaching services.
  std::function<std::vector<std::uint32_t>()> CoursDesServicesSelectionnes;
  // A teacher chosen in the selection pop-up for the councils' extraction
  // (0: none, or the pop-up closed).
  std::function<std::uint32_t()> ChoisirProfesseurConseils;
  // The question of the room problem: true for Oui, with its two choices.
  std::function<bool(bool& effectif, bool& nombreProfesseurs)> ConfirmerProblemeSalle;
  // A text asked of the user (title, prompt, the text given and returned);
  // false when cancelled.
  std::function<bool(const std::string& titre, const std::string& invite, std::string& texte)>
      SaisirTexte;
  // Whether the current course is available at a place (the course dialog's
  // ranges).
  std::function<bool(std::int32_t place)> CoursCourantDisponibleSurPlace;
};
inline TServices Services;

// The unit's texts; the hooks of the user's settings installed.
void Initialiser();
void Finaliser();

}  // namespace WinExtra
}  // namespace zem
