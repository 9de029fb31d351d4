#pragma once
// The distribution of courses by mode: a course taught by several teachers
// at once (or by one teacher to several classes or parts) is split into
// child courses, one per teacher, per teacher and week, or per slice of its
// duration, following its ModeRepartition. This unit holds the modes, the
// test that tells whether a mode suits a course, the admissibility of a
// course to a run, the number of children a mode gives and the layout of
// those children (which teacher, which shares, which place, length and week
// kind), so that the run, the precisions editor and the course edits agree.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {
struct TCours;
}

namespace zem::WinRepar {

// The modes (ModeRepartition, read with the high bit cleared).
inline constexpr std::uint8_t ModeAucun = 0, ModeSimple = 1, ModeAlterne = 2, ModeSimpleQ = 3,
                              ModeAlterneQ = 4, ModePersonnalise = 5, ModeQUnProf = 6,
                              ModeAUnProf = 7;

// The text the course dump prints for a mode ("?" for an unknown code).
std::string TexteModeRepartition(std::uint8_t mode);

// What a mode is tested against: t teachers, k classes, c parts of classes,
// the course's duration in places and its week kind.
struct TComptesCours {
  std::uint32_t Professeurs = 0, Classes = 0, Parties = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = 2;
};

// Modes 0, 1, 2 and 7 suit any weeks; 3, 4 and 6 only weeks of both week
// kinds A and B; 5 and unknown codes none.
bool SemainesCompatiblesMode(std::uint8_t mode, const TypeDomaineHebdomadaire& semaines);
// The resources test on counts, and on the current course's links meeting
// the weeks.
bool ModeCompatibleComptes(std::uint8_t mode, const TComptesCours& comptes);
bool ModeCompatibleRessources(std::uint8_t mode, const TypeDomaineHebdomadaire& semaines);
// The weeks of each period of the current course: the full year alone when
// the base has one period, else each period of its calendar (the full-year
// period left out) that its potential weeks meet.
std::vector<TypeDomaineHebdomadaire> PeriodesDuCoursCourant();
// The mode suits the current course: its weeks, then its resources over
// each of its periods.
bool ModeRepartitionPossible(std::uint8_t mode);
// The mode of the current course still suits its weeks and resources.
bool ModeCoursCourantPossible();
// The mode of the current simple course does not apply to the weeks given
// (no mode, and a personalised one, apply to any).
bool RepartitionInapplicable(const TypeDomaineHebdomadaire& semaines);
// The current course loses the resource of the link visited over the whole
// year (no replacement), the course's family at that place.
void RetirerRessourceSurLAnnee(std::uint8_t genre, std::uint32_t ressource, std::int32_t place);
// Walker action: the current course, not a child, loses a mode it no longer
// suits (written); answers false so that a walk goes on.
bool AnnulerModeImpossible();

// Why a course is left out of a run (Aucune: it is treated).
enum class TRefusRun : std::uint8_t {
  Aucune,
  NiEnseignementNiSimple,  // a parent, mode 5, or not a teaching course
  SansMode,                // several teachers and no mode: reported
  DureeTropCourte,         // alternated over more teachers than places
  PasQuinzaine,            // fortnight modes need every week and two teachers
  RessourcesInadaptees,    // modes of one teacher over classes and parts
};
// The admissibility of a course of mode M to a run of kind `genre` with the
// forced mode F (0: each course's own), over its counts for the year.
TRefusRun RefusRun(std::uint8_t m, std::uint8_t f, std::uint8_t genre, const TComptesCours& c,
                   bool estPere);

// The children a mode gives a parent of t teachers, k classes and c parts
// (0 for the modes that give none).
std::uint32_t NombreDeFilsAttendus(std::uint8_t mode, std::uint32_t t, std::uint32_t k,
                                   std::uint32_t c);
// The current parent course has not the number of children its mode gives.
bool NombreDeFilsIncorrect();

// One child of a split: the teacher link it is given to (0-based, in the
// course's list of teacher links), whose shares it takes (the link, and
// one share of it or all of them), its place (relative to the parent),
// length and week kind.
struct TFilsPrevu {
  std::uint32_t Lien = 0;
  std::int32_t LienDesParts = 0;  // -1: none
  std::int32_t Part = -1;         // -1: every share of that link
  std::int32_t Place = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = 2;
  bool operator==(const TFilsPrevu&) const = default;
};
// The children of a course of mode M (forced mode F) with t teacher links
// (0 counts as one link without teacher), k classes and c parts, duration
// D, place P (the not-placed place given) and week kind.
std::vector<TFilsPrevu> PlanDesFils(std::uint8_t m, std::uint8_t f, std::uint32_t t,
                                    std::uint32_t k, std::uint32_t c, std::int32_t d,
                                    std::int32_t p, std::uint8_t periode, std::int32_t nonPlace);

// A partition name made unique in a class (compared on its first 12
// characters): the name trimmed, then followed by "_A" ... "_Z", "AA" ...
// "ZZ"; the name is shortened first so that each suffix still tells the
// candidates apart. Empty when every candidate is taken.
std::string NomPartitionUnique(std::string nom, std::uint32_t classe);
// The same search, a candidate being taken when `pris` says so.
std::string NomUnique(std::string nom, const std::function<bool(const std::string&)>& pris);

// The kind of the run under way (0 to 5), and its forced mode.
inline std::uint8_t GenreRun = 5;
inline std::uint8_t ModeForce = 0;

// What one child takes of a class: the class, or one of its parts.
struct TPartCours {
  std::uint32_t Classe = 0;
  std::uint32_t Partie = 0;
};
// A child of the current course (the treated course, whose record is
// `pere` as it was before the split), for a teacher link (0: none), at a
// place (within the parent for the kinds that keep a parent), of a length
// and week kind, with its shares and rooms, not placed, and, outside the
// runs of kinds 2 and 4, with the student group of its classes and parts;
// its number (0 when the store refused it). The parent stays current.
std::uint32_t CreerCoursFils(std::uint32_t lienProfesseur, std::int32_t place,
                             std::int32_t duree, const std::vector<TPartCours>& parts,
                             const std::vector<std::uint32_t>& salles, const TCours& pere,
                             std::uint8_t periode);
// A teacher just linked to the current parent gets his child, at that
// offset within the parent, of that length and week kind.
std::uint32_t AjouterCoursFilsProfesseur(std::uint32_t lien, std::int32_t decalage,
                                         std::int32_t duree, std::uint8_t periode);

// ---- The run (kinds: 0 simulation, 1 preview kept under the course, 2 as
// 1 without partitions, 3 groups generated under the course, 4 one course
// personalised, 5 independent courses placed).

// The naming option of generated parts (0 to 3) and the flag set while a
// preview is compared.
inline std::uint8_t NommageParties = 0;
inline bool Comparaison = false;
// The name a generated part of the class starts with.
std::string NomPartieGeneree(std::uint32_t classe);
// The precisions of the current course suit a split (every group, part
// and room given); completed when asked.
bool PrecisionsCompletes(bool creer);
// A resource of the current course that its split does not settle. For a
// parent course: a room held by fewer of its children than the parent's
// links to it, any other resource no child concerns. For another course: a
// room whose room precisions are not as many as its most links in one week,
// a class left to no teacher, a group or part left to no teacher or, when
// strict, to more than one.
bool RessourceSansPrecision(std::uint8_t genre, std::uint32_t ressource, bool strict);
// Some group, class, part or room of the current course is not settled
// (never for a course of fewer than two teachers).
bool RessourcesSansPrecision(bool strict);
// The current course is to be split by the run under way.
bool CoursARepartir();
// The current course split into its children, from the shares recorded.
void GenererCoursCourant(bool verifierMode);
// The run over the courses given (on a selection) or the extracted ones,
// under a progress window when asked; true when it made something. The
// run's results and the courses it could not split.
bool LancerRepartition(std::uint8_t genre, bool surSelection, bool avecPatience,
                       const std::vector<std::uint32_t>& selection);
// The progress of a run, one gauge per step, each started with its maximum
// and advanced one unit at a time; and the user's stop, once confirmed.
inline constexpr int JaugeGenerationCours = 0, JaugeAnalyseEnseignements = 1,
                     JaugeAnalysePartitions = 2, JaugeGenerationPartitions = 3;
class TProgressionRepartition {
 public:
  virtual ~TProgressionRepartition() = default;
  virtual void Commencer(int jauge, std::int32_t maximum) = 0;
  virtual void Avancer(int jauge) = 0;
  virtual bool Annule() = 0;
};
// The distribution's own progress window, given by its screen: shown for a
// run of the kind, the steps run under it, then hidden and freed. Absent: a
// wait window with one gauge and the name of the step under way.
struct TServicesProgression {
  std::function<void(std::uint8_t genre,
                     const std::function<void(TProgressionRepartition& progression)>& etapes)>
      ExecuterAvecPatienceRepartition;
};
inline TServicesProgression ServicesProgression;
// The open timetable grids told of a course the run takes out of them
// (false) or draws again (true); given by the grids' unit (absent: no grid
// to tell).
struct TServicesGrilles {
  std::function<void(std::uint32_t cours, bool afficher)> ActualiserCoursDansGrilles;
};
inline TServicesGrilles ServicesGrilles;
// The grids told of that course, when there are grids.
void ActualiserCoursDansGrilles(std::uint32_t cours, bool afficher);
// Only the gathering of such a run over the courses given: the courses it
// would treat, in number order. Nothing is analysed or split and the last
// run keeps its undo; but, outside a run of kind 5, a course whose
// precisions leave a group, class, part or room to several teachers has
// them completed (every teacher's link withdraws it) instead of being
// left out: the precisions window lists its courses so when a mode is
// chosen for several of them.
std::vector<std::uint32_t> ListerCoursARepartir(std::uint8_t genre,
                                                const std::vector<std::uint32_t>& selection);
const std::vector<std::uint32_t>& ResultatsRepartition();
const std::vector<std::uint32_t>& CoursNonRepartis();
// The last run of kind 0 to 2 undone: its parents simple again, what it
// made deleted; kept instead (as OublierDerniereRepartition) while the
// precisions window keeps its distribution.
void AnnulerDerniereRepartition();
// Set by the precisions window while the distribution it shows is to stay
// when a run would take it back.
inline bool ConserverRepartition = false;
// Set while the export to the marks product distributes the courses it
// prepares, until it takes that distribution back.
inline bool RepartitionPourExportation = false;
// The last run of kind 0 to 2 kept: nothing is left for its undo.
void OublierDerniereRepartition();
// ---- The services of an export
// Each teacher's share of a course that a mode distributes becomes a child
// course of its own before the services are counted for an export: the
// simple teaching courses of the displayed domain (not co-taught, of the
// current establishment when asked) whose mode is 1 to 4 (neither none
// nor a personalised one) are distributed by a run of kind 1 flagged for
// the export. The courses distributed (none: no run, the last run's undo
// left as it was).
std::vector<std::uint32_t> PreparerServices(bool multiEtablissement);
// The distribution made by PreparerServices taken back, and the export's
// flag cleared. Nothing when that preparation distributed nothing, so that
// the user's own last run keeps its undo.
void TerminerPreparationServices();
// The last run, made for an export, taken back whatever would keep it
// (neither the precisions window's wish to keep its own nor children it
// finds out of date), and the export's flag cleared.
void AnnulerRepartitionExportation();
// Whether the children of the current parent course (its parent when it
// is a child) are still those its precisions and mode give: a copy of the
// course over the displayed weeks is split by a preview, the two sets of
// children compared (each child's first teacher, place, duration, week
// kind, alternation and resources, a group counting only when the parent
// holds it), then the preview and the copy go and the last run's undo
// lists come back. Nothing of the base is left changed.
bool ApercuIdentique();
// The precisions complete, the number of children right and the preview
// identical.
bool DistributionConforme();
// Why a preview of one course in a mode made no child (Aucun: nothing
// keeps it from being split, or it was).
enum class TRefusApercu : std::uint8_t {
  Aucun,
  ModeImpossible,        // no mode, or one its weeks or resources refuse over a period
  Professeurs,           // a mode of several teachers (two in a fortnight mode) without them
  Precisions,            // a group, part or room left to several teachers
  DureeTropCourte,       // fewer places than turns in an alternated mode
  PasQuinzaine,          // a fortnight mode on a course not of every week
  RessourcesInadaptees,  // a mode of one teacher without one teacher and his classes or parts
  PartitionImpossible,   // a partition or part of class could not be made
};
TRefusApercu RefusApercu(std::uint32_t cours, std::uint8_t mode);
// After a group (1), class (2) or part of class (3) was given to the
// edited course or one of its séances: the teachers' precisions for it
// follow what the séances hold. Teacher after teacher, a change of
// precisions is tried on a copy of the course (withdrawing the resource
// from that teacher when no teacher's link names it yet, else giving it
// back to him) and the first change whose preview gives each teacher the
// resources his séances hold is made on the course. False, the course
// unchanged, when none does.
bool CompleterPrecisionsRessource(std::uint8_t genre, std::uint32_t ressource);
// Set while the edited course's children no longer follow its precisions;
// the precisions window tells it.
inline bool DistributionPerimee = false;
// The flag computed again for the edited course (the current course, or
// its parent), unless it is personalised by force or the editor changed
// nothing (every change indicator set): once set it is cleared only when
// the distribution agrees again. A course without mode, or personalised by
// hand, is never out of date.
void ActualiserDistributionPerimee();
// The part was made by the last run that keeps its parents (kinds 0 to 2)
// and is still to be undone with it.
bool PartieCreeeParDerniereRepartition(std::uint32_t partie);
// After a run of kind 5: the children of parents made independent and
// placed where they stood.
void PlacerCoursGeneres();
void AjouterTextesRepar();

// ---- Regrouping

// The current parent takes its children back and is simple again: each
// teacher's link gets a precision for every class and part his children
// did not hold and for every room they held (the course's precisions
// cleared first when asked), and takes what his child had of its own.
void RegrouperCoursCourant(bool garderPrecisions);
// The current parent regrouped and its mode removed, placed back where it
// stood; false (the course unchanged) when it is no parent or its
// resources are not free there for its whole length.
bool DepersonnaliserCoursCourant(std::uint8_t mode);
// The same over a list under a wait window, the overlaps told (and, with a
// mode other than 0, that none was treated); the courses regrouped.
std::vector<std::uint32_t> DepersonnaliserCours(std::uint8_t mode,
                                                const std::vector<std::uint32_t>& cours);
// Every distributed course made again (children removed, a run of kind 3
// over them); the courses made parents again.
std::vector<std::uint32_t> RegenererGroupesTamrel();
void AjouterTextesRegroupement();

// ---- The personalisation of a complex course

// The change indicators of the precisions window (true: unchanged), which
// the complex-course editor clears where it changes something: 0 séances,
// 1 classes and parts, 2 rooms, 3 subjects, 4 alternation, 5 weighting,
// 6 and 7 kept for the window's own boxes.
inline std::array<bool, 8> IndicateursPersonnalisation{true, true, true, true,
                                                        true, true, true, true};
void ReinitialiserIndicateurs();
// A resource of the current parent course that its séances do not take up
// whole: a room of more links in the parent than séances holding it, any
// other resource that no séance concerns (itself or a resource linked to
// it) over the parent's open weeks.
bool RessourceIncompletementRepartie(std::uint8_t genre, std::uint32_t numero);
// After a change in the complex-course editor: the course stays
// personalised while it has séances; the precisions window and the editor's
// lock panel are refreshed, the indicators reset.
void ReevaluerPersonnalisation();
// After a group, class or part of a séance changed in the complex-course
// editor (a new resource given or not, that resource or the one taken out,
// its genre, the séance's first teacher): what depends on the séance's
// students follows: a resource newly given has the teachers' precisions
// completed when a change of them gives what the séances hold, then the
// personalisation is re-evaluated and its windows refreshed.
void ActualiserApresChangementEleves(bool nouvelle, std::uint32_t ressource, std::uint8_t genre,
                                     std::uint32_t professeur);
struct TServicesPersonnalisation {
  // The precisions window refreshed after a change of its course's séances.
  std::function<void()> ActualiserFenetrePrecisions;
  // The lock panel of the complex-course editor refreshed.
  std::function<void()> ActualiserVerrouillageSeances;
};
inline TServicesPersonnalisation ServicesPersonnalisation;

// What the run asks of the groups' unit: the store in which each course
// it makes notes the subject that a group made for that course takes,
// opened as the run starts and freed as it ends; and the student group of
// the current course identified (a group of exactly its classes and parts
// found or made, a single part of class being enough), answering the
// group that call made (0: none made). Absent: nothing noted, no group.
struct TServicesGroupes {
  std::function<void()> CreerCorrespondances;
  std::function<void(std::uint32_t cours, std::uint32_t matiere)> AjouterCorrespondance;
  std::function<void()> LibererCorrespondances;
  std::function<std::uint32_t()> IdentifierGroupesCoursCourant;
};
inline TServicesGroupes ServicesGroupes;
// The student group of a course the run made identified through the
// groups' unit; the group made for it (0: none made). The current course
// is left on that course.
std::uint32_t IdentifierGroupesDuCours(std::uint32_t cours);
// A group made for a child of a run of kind 0 to 2, deleted with the undo
// of that run.
void RetenirGroupeCree(std::uint32_t groupe);

void Initialiser();
void Finaliser();

}  // namespace zem::WinRepar
