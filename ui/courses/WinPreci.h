#pragma once
// What goes with a resource in a course over a week set: which teachers,
// groups, classes, parts of classes and rooms accompany it, and which
// subject, weighting, alternation, site and course label apply to it. Every
// timetable, print, export and service computation asks this.
//
// A course can have several teachers; its precisions say which of its
// resources go with which teacher occurrence. For groups, classes and parts
// a precision is an exclusion (the teacher occurrence does not take the
// resource); for rooms it is an inclusion (the occurrence uses the room, and
// once one occurrence of the course has a room precision, an occurrence
// without one has no room). Precisions count only while the course has more
// than one teacher over the weeks, except for the groups of a teacher. A
// teacher's link may also carry its own subject, weighting, alternation and
// group name. Nothing here writes the base.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// The kind of information asked.
enum TypeInfoAssociee : std::uint8_t {
  tiaProfesseurs = 0,
  tiaGroupes = 1,
  tiaClasses = 2,  // classes and parts (and groups, when no precision applies)
  tiaSalles = 3,
  tiaMatiere = 4,
  tiaPonderation = 5,
  tiaAlternance = 6,
  tiaSite = 7,
  tiaLibelle = 8,
};

// The answer: sorted lists without repeats.
struct TListesRessources {
  // Teachers, groups, classes, parts of classes, rooms.
  std::array<std::vector<std::uint32_t>, 5> Ressources;
  std::vector<std::uint32_t> Matieres, Ponderations, Alternances, Sites, Libelles;
  // The group name of the teacher link that served last.
  std::string NomGroupe;
  // Restricted by precisions, or taken from a teacher link's own value.
  bool Precise = false;
};

struct TCellulePrecision {
  std::uint8_t Genre = 0;  // 1 group, 2 class, 3 part, 4 room
  std::uint32_t Ressource = 0;
  std::int32_t Avec = 0, Nombre = 0;
};
struct TLignePrecision {
  std::uint32_t Professeur = 0, Occurrence = 0;
  std::vector<std::uint32_t> Matieres;  // the links' own subjects
  // The links' own alternation and weighting: -1 none, -2 they differ,
  // else the record.
  std::int64_t Alternance = -1, Ponderation = -1;
  // Empty, the one name the links carry, or "XXX" when they differ.
  std::string NomGroupe;
  std::vector<TCellulePrecision> Cellules;  // genre, then resource name order
};

namespace WinPreci {

void InitialiserListesRessources(TListesRessources& r);

// The information of a kind that goes with a resource (genre 0 to 4) in a
// course during the weeks; the lists accumulate unless `effacer`. A course
// or resource that is no record gives nothing (kinds 4 to 8: the course's
// own value when the course exists).
void RessourcesAssociees(std::uint8_t information, std::uint32_t cours, std::uint32_t ressource,
                         std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                         TListesRessources& r, bool effacer = true);
// The subject that goes with the resource (0 when none).
std::uint32_t MatiereAssociee(std::uint8_t genre, std::uint32_t cours, std::uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines);
// The course has a precision, or a teacher link with its own subject,
// alternation or weighting.
bool CoursAvecPrecisions(std::uint32_t cours);

// ---- The precision table of a set of courses
//
// One row per teacher occurrence met in the courses (teachers in name
// order, then by occurrence over the whole year), and in each row one cell
// per group, class, part or room met with it: in how many courses both are
// present (Nombre) and in how many the resource goes with the occurrence
// (Avec; for rooms the sum of the precisions' counts). A cell is full when
// Avec equals Nombre, empty at 0, partial otherwise. The changes act on
// every course of the set at once; the table is read again after each.

// The table of the courses (sorted numbers), built from the base.
void PreparerTablePrecisions(const std::vector<std::uint32_t>& cours);
void LibererTablePrecisions();
const std::vector<TLignePrecision>& LignesPrecisions();
const std::vector<std::uint32_t>& CoursDeLaTable();

// The texts of a row's columns.
std::string TexteMatieresLigne(const TLignePrecision& l);
std::string TexteRessourcesLigne(const TLignePrecision& l, std::uint8_t genre);
std::string TexteAlternanceLigne(const TLignePrecision& l);
std::string TextePonderationLigne(const TLignePrecision& l);

// The row (its index) holds exactly the chosen resources of a genre; a
// group or part chosen for it is taken from every other row first.
void AppliquerChoixLigne(std::size_t ligne, std::uint8_t genre,
                         const std::vector<std::uint32_t>& choix);
// A cell given when not full, taken away when full.
void BasculerCellule(std::size_t ligne, std::uint8_t genre, std::uint32_t ressource);
// The group name of the row's links (cut to 16 characters); not written in
// a course where another teacher link bears it already, unless empty.
void DefinirNomGroupeLigne(std::size_t ligne, const std::string& nom);
// The row's links in every course take their own subject (0: the default
// subject, none of their own), alternation (0: the default) or weighting
// (0: none); the teacher is marked for refresh after an alternation or a
// weighting.
void DefinirMatiereLigne(std::size_t ligne, std::uint32_t matiere);
void DefinirAlternanceLigne(std::size_t ligne, std::uint32_t alternance);
void DefinirPonderationLigne(std::size_t ligne, std::uint32_t ponderation);

// The séances of the current séance's parent do not all share its subject,
// alternation or weighting (false for a course that is no séance).
bool MatieresDesSeancesDifferent();
bool AlternancesDesSeancesDifferent();
bool PonderationsDesSeancesDifferent();
// The current séance's subject, alternation or weighting carried to its
// parent's links with the séance's teachers, as their own value; those
// teachers are marked for refresh after an alternation or a weighting. The
// current course is kept.
void ReporterMatiereSurLeCoursPere();
void ReporterAlternanceSurLeCoursPere();
void ReporterPonderationSurLeCoursPere();
// The room precisions of the current séance's teachers in its parent follow
// a room of the séance. A room given to the séance concerns them when the
// parent gives its rooms to its teachers through precisions; a room taken
// out, when one of those teachers' links in the parent names it. False for
// a course that is no séance.
bool PrecisionSalleConcernee(std::uint32_t salle, bool ajout);
// The room written (ajout) or removed in the precisions of the séance's
// teachers' links in the parent. The current course is kept.
void EcrirePrecisionSalle(std::uint32_t salle, bool ajout);

// Some teacher of the parent course's séances (each séance counted with
// its first teacher over the year) has séances that differ in subject or
// weighting, or whose rooms over their open weeks are not those of his
// first séance. False for a course that is no parent.
bool SeancesIncompatibles(std::uint32_t pere);
// The séances of a parent course in a mode of one teacher (6 or 7) can be
// made again by its distribution without losing anything done by hand:
// the mode still suits the course, its teacher's séances agree (see
// SeancesIncompatibles) and they are what a split of the course gives now
// (their number, places, lengths, week kinds and resources). False for
// any other course. Nothing of the base is left changed.
bool SeancesReconductibles(std::uint32_t cours);

// Every row whose teacher has a preferred subject (not the default one)
// takes it as its own subject in every course of the table.
void AffecterMatieresPreferees();

// The course loses every precision, and its links their own subject,
// weighting and alternation (their group names stay).
void ReinitialiserPrecisionsDuCours(std::uint32_t cours);

// The precisions of the source courses carried onto the current course (a
// course made from them): each of its teachers takes, over the whole year,
// the classes, parts and rooms it had in the sources (two related parts of
// one class giving the class), the first subject, weighting, alternation
// and group name it had there as its link's own values. The current course
// is kept.
void ReporterPrecisionsCours(const std::vector<std::uint32_t>& sources);

// Every teacher occurrence of the courses loses its groups, classes, parts
// and rooms.
void RetirerToutesLesRessources(const std::vector<std::uint32_t>& cours);

// How a class (2) or part (3) is in the courses during the weeks: bit 0 in
// some course directly, bit 1 in some course through one of its groups;
// `groupe` the one group through which it is always reached (0 when it is
// also reached directly, or through several groups). Other genres: 1.
std::uint8_t ComposanteViaGroupe(std::uint8_t genre, std::uint32_t ressource,
                                 const std::vector<std::uint32_t>& cours,
                                 const TypeDomaineHebdomadaire& semaines, std::uint32_t& groupe);

// The genres (bit g) some course of the list has over the whole year.
std::uint8_t GenresPresents(const std::vector<std::uint32_t>& cours);

// ---- The distribution-mode boxes of the precisions window (modes 0 to 7,
// see the distribution of complex courses)

// The states of a box.
inline constexpr std::uint8_t CaseDecochee = 0, CaseCochee = 1, CaseGrisee = 2;
// The mode a course shows: with several courses the one-teacher modes
// stand with their kin (7 with 2, 6 with 3).
std::uint8_t ModeAffiche(std::uint8_t mode, bool plusieurs);
// The boxes by mode: the common mode's box checked, else the box of each
// course's mode grayed; a personalised course checks "Personnalisé" alone.
std::array<std::uint8_t, 8> EtatsCasesModes(const std::vector<std::uint32_t>& cours,
                                            bool personnalise);
// The boxes shown: modes 0 to 4 with several courses; with one, the modes
// that course accepts and "Personnalisé".
std::array<bool, 8> CasesModesVisibles(const std::vector<std::uint32_t>& cours);
// The box of a mode clicked, now checked or not, grayed before the click:
// every course loses its forced personalisation; a box checked gives its
// mode to each course that accepts it (with several courses, 2 falls back
// on 7 and 3 on 6), a box unchecked mode 0; a grayed box clicked takes
// mode 0 from the courses that showed it alone. Parents and personalised
// courses keep theirs. The courses whose mode was written.
std::vector<std::uint32_t> ChoisirModeRepartition(const std::vector<std::uint32_t>& cours,
                                                  std::uint8_t caseMode, bool cochee,
                                                  bool etaitGrisee);

void Initialiser();
void Finaliser();

}  // namespace WinPreci
}  // namespace zem
