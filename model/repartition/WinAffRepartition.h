#pragma once
// The services grid of the distribution by teacher, and the commands that
// change the services from it.
//
// The grid has one line per service, the children of a group under their
// head, sorted by one of its nine columns; each group of head lines sharing
// the sort value gets a cumulative line at its top totalling their time.
// Children can be folded away, group by group or all at once. The display
// options last for the program's run.

#include <cstdint>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "model/repartition/WinServiceRepartitionCours.h"

namespace zem {
class TUniteTable;
}

namespace zem::WinAffRepartition {

// The ranks of a table's records in one of its indexes (from 1), by record
// number.
std::map<std::uint32_t, std::uint32_t> Rangs(TUniteTable& unite, std::uint32_t index);

// The cumulative lines are shown; new lines and groups are shown unfolded.
inline bool AfficherLignesCumul = true;
inline bool LignesDeployees = true;

// The grid's columns, in order.
enum TColonne : std::int32_t {
  ColonneVide = 0,
  ColCodeDiscipline,
  ColServiceFacultatif,
  ColDureeService,
  ColLibelleMatiere,
  ColNomClasse,
  ColNomProfSouhaite,
  ColNomProfAffecte,
  ColServiceVerrouille,
};
extern const char* const NomsColonnes[9];
// The sort column (index 0 to 8), kept for the program's run.
inline std::int32_t ColonneTriRegroupement = ColNomProfSouhaite;

struct TLigne {
  std::int32_t Duree = 0;  // minutes; a cumulative line: its group's total
  std::uint32_t Matiere = 0;
  std::uint32_t NumeroServicePere = 0;  // 0 on a cumulative line
  std::uint32_t Discipline = 0;         // 0 for the default discipline
  std::uint32_t RangMatiere = 0, RangDiscipline = 0;  // in the order of their names
  std::uint32_t RangProfesseurPropose = 0;
  std::uint32_t RangProfesseurSouhaite = 0;
  std::uint32_t Service = 0;  // 0 on a cumulative line
  std::int32_t CleTri = 0;
  std::vector<std::uint32_t> ClassesLigne;  // ranks in the order of the names
  std::uint8_t EtatService = 0;
  std::uint8_t CauseEchec = 0;
  bool EstPere = false;
  bool Visible = true;
  bool Deploye = true;
  bool SansProfDeLaDiscipline = false;
  bool EstCumul() const { return EstPere && NumeroServicePere == 0; }
};

class TGrille {
 public:
  // The lines built again from the services (with `remplir`), their sort
  // values and cumulative lines computed again.
  void Reconstruire(bool remplir);
  // The lines shown, in the grid's order.
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  std::int32_t NombreVisibles() const;
  const TLigne* LigneDuService(std::uint32_t service) const;
  // Folding: a head line without subject shows or hides its children; all
  // lines follow LignesDeployees.
  void BasculerGroupe(std::uint32_t service);
  void BasculerDeploiement();

 private:
  void Ordonner();
  std::vector<TLigne> lignes_;
};

// The sort value of a head line by the sort column.
std::int32_t CleDeTri(const TLigne& ligne, std::int32_t colonne);

// What the selection of services allows (the grid's buttons).
struct TEtatSelection {
  bool Regrouper = false;     // two head lines or more, every child with its head
  bool Repartir = false;      // one head line, of several children or courses
  bool Enlever = false;       // children only
};
TEtatSelection EtatSelection(const std::vector<std::uint32_t>& services);

// Texts of a line.
std::string TexteClasses(const TLigne& ligne);
std::string TexteProfesseurRang(std::uint32_t rang);
// The cumulative line's totals: its time, and when sorted by a teacher his
// contribution and the difference.
std::string TexteTotauxLigneCumul(const TLigne& ligne);
// The text of a failure cause (1 to 9), empty for another.
std::string TexteCauseEchec(std::uint8_t cause);

// ---- Commands on the selected services (numbers of services).

// Each head service locked, or unlocked: not given becomes locked to its
// wished teacher, given becomes locked, locked becomes given; a failed one
// stays. A service not given and without a wished teacher is not locked
// (to nobody): it is named in the message returned (empty when none).
std::string VerrouillerServices(const std::vector<std::uint32_t>& services);
// The teacher given to the head services as proposed teacher (locked to
// him; the default or undesignated teacher: not given) or as wished one.
void AffecterProfesseurAuxServices(const std::vector<std::uint32_t>& services,
                                   std::uint32_t professeur, bool propose);
// Families (positions kept). The first selected head service takes every
// other selected head under it, its teachers cleared where they differ.
void RegrouperPourUnProfesseur(const std::vector<std::uint32_t>& services);
// Each selected head with children loses them all, each a head of its own
// again; the selected heads without children are given back, for their
// courses to be chosen.
std::vector<std::uint32_t> RepartirSurPlusieursProfesseurs(const std::vector<std::uint32_t>& services);
// The chosen course links of a service each detached into a head of its
// own; several are then put together under the first.
void RepartirCours(const std::vector<std::uint32_t>& liens);
// Each selected child taken out of its group; a group left with one child
// loses it too, so that no group keeps a single child.
void EnleverDuRegroupement(const std::vector<std::uint32_t>& services);
// The discipline given to each selected head service not given yet (or
// failed), to its children and to the courses of them all; the default
// discipline clears the services' "teacher of the discipline" mark.
void AffecterDisciplineServices(const std::vector<std::uint32_t>& services, std::uint32_t discipline);
// The course links of a service (of its children for a head with
// children), in course order, for the choice of the courses to split off.
std::vector<std::uint32_t> LiensCoursDuService(std::uint32_t service);

// Every head service whose course links name one same teacher takes him as
// wished teacher, the others lose their wish; or every wish cleared.
void FixerProfsInitiaux();
void EffacerProfsInitiaux();
// The proposed teachers written into the courses of their services (with
// `nonDesignes`, services given no teacher put the undesignated teacher in
// their courses); each written service's wished teacher becomes its
// teacher. A course changed is unplaced; a child course is written with
// its parent and its parent's other children; a course two of whose slots
// go to one teacher is copied, each slot of his in a course of its own. A
// service one of whose courses refuses the change is left as it was, its
// courses too, and named in `refuses`. The number of services written.
std::int32_t AppliquerRepartition(bool nonDesignes, std::vector<std::uint32_t>* refuses = nullptr);
// What tells the user of the services left as they were (empty: none).
std::string TexteRefusApplication(const std::vector<std::uint32_t>& refuses);
// On the current course, the teacher `ancien` (his `indice`-th link, 0
// counting as 1; 0: none, the new one added) replaced by `nouveau` (0: he
// leaves) over the whole year, closed weeks left out; a `nouveau` already
// in the course first leaves his own place. Nothing to do when `nouveau`
// already holds the place. A teacher leaving a parent course applied
// through its children (`parUnFils`) takes along the teachers of the
// children he teaches in that teach in no other child.
WinServiceRepartition::TRemplacement ChangerProfesseurDuCoursCourant(std::uint32_t ancien, std::uint32_t indice,
                                                                     std::uint32_t nouveau, bool parUnFils = false);

// ---- What the list of a service's courses shows of each course link.

// The classes of a course (its classes, then the classes of its parts),
// each once, in that order, joined by ", ".
std::string TexteClassesDuCours(std::uint32_t cours);
// The teacher of the link's service: its wished teacher when it is one
// teacher's (rank 0), else its proposed teacher; empty when none.
std::string TexteProfesseurDuLien(std::uint32_t lien);
// The time the link carries, hours x 100: its course's time pro rata of
// the link's weeks for its teacher and rank, weighted; -1 when the link,
// its course or its teacher is gone.
std::int32_t BesoinsDuLien(std::uint32_t lien);
// One of the links' courses has a weighting of its own.
bool AvecPonderation(const std::vector<std::uint32_t>& liens);

// ---- The teacher choice for a selection of services.

// The filters of the choice, kept for the program's run.
inline bool FiltreDiscipline = true, FiltreMatieres = true, FiltreLibres = true;

struct TLigneChoix {
  std::uint32_t Professeur = 0;  // the default teacher: "none"
  std::string Nom;               // cut to 20 characters
  bool Refuse = false;           // not admissible: shown in red
  std::uint16_t Causes = 0;      // bit n: refused for cause n
  std::int32_t Apport = 0, Utilise = 0, HSMax = 0;  // minutes
};
// What the services ask of their teacher: the disciplines of those whose
// teacher must be of their discipline, the disciplines of the others, and
// their subjects (0 where a service has none).
struct TContexteChoix {
  std::set<std::uint32_t> AvecProfDeLaDiscipline, Autres, Matieres;
  // 0: no discipline asked; 1: one; 2 or more: no teacher can belong to
  // them all.
  std::size_t ContrainteDiscipline() const { return AvecProfDeLaDiscipline.size(); }
};
TContexteChoix ContexteChoix(const std::vector<std::uint32_t>& services);
// The rows in the order of the names: the default teacher first, then the
// teachers the filters keep, each with his balance; those who cannot take
// every service are marked refused with their causes. A discipline asked
// switches the discipline filter on for good.
std::vector<TLigneChoix> RemplirChoixProfesseur(const std::vector<std::uint32_t>& services);
// The lines above the choice when the services are of one discipline in
// all: the discipline, what all teachers bring, the discipline's needs (its
// services' time, a group counted once), what of it is given already, and
// the subject or "Matières" for several; empty otherwise.
std::string CommentaireChoix(const TContexteChoix& contexte);

// ---- Column widths by display size (1 to 7) for the lists of the window.

// A column's widths at each size: where it starts, how narrow and how wide
// it may go.
struct TLargeursColonne {
  const char* Nom;
  std::int32_t Initiale[7];
  std::int32_t Minimum[7];
  std::int32_t Maximum[7];
};
// The columns of the teachers list, of the subjects, of the levels and of
// the incompatible teachers (no limits), then of the grid.
extern const TLargeursColonne LargeursProfesseurs[3];
extern const TLargeursColonne LargeursMatieres[2];
extern const TLargeursColonne LargeursNiveaux[3];
extern const TLargeursColonne LargeursIncompatibles[1];
extern const TLargeursColonne LargeursGrille[9];
// The grid's own narrowest column.
inline constexpr std::int32_t LargeurMinimaleGrille = 12;

// The widths brought to a total of `cible` pixels: while below it, each
// column in turn from the first is widened by one pixel, a column only
// while below its maximum; while above it, narrowed the same way, a column
// only while above its minimum. Stops at the target, or when no column can
// move any more.
std::vector<std::int32_t> AjusterLargeurs(std::vector<std::int32_t> largeurs,
                                          const std::vector<std::int32_t>& minima,
                                          const std::vector<std::int32_t>& maxima,
                                          std::int32_t cible);

void Initialiser();

}  // namespace zem::WinAffRepartition
