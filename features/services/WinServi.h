#pragma once
// The services of the extracted courses, as the two services displays and
// their prints show them: a tree of service rows computed from the courses.
//
// Teachers' mode: discipline (the teacher's own), teacher, subject with the
// classes taught, course. Classes' mode: class, part of class, subject with
// its teachers, course. Every row carries its durations in thousandths of a
// place of the week grid (a course of `Duree` places counts Duree x 1000,
// pro rata of its weeks over the year), weighted by its weighting; teacher
// rows weigh them against what the teacher owes, and discipline rows sum
// the teachers' overtime and their hours left unfilled.
//
// Rows are numbered from 1 in the order they were made. Two orders are
// kept:
//   - the tree order (discipline, resource, subject, course): every row of
//     a level followed by the rows under it;
//   - the display order: the visible rows in tree order, then the others.
//     Data row n of a services list is the n-th row of that order.
// Rows are shown, hidden, opened and closed by their visible flag; the
// display order follows each change.
//
// Five name tables give the rows their order: a row's ranks are the ranks
// of its discipline, teacher or class, part or group, and subject in those
// tables (names compared as the user's locale does, case ignored).
//
// The same unit sums the courses into course services for the matching of
// the timetable with the national management system's services (see the
// second half of this header).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/resources/WinDiscipline.h"

namespace zem::WinServi {

// ---- Name tables

struct TNomProfesseur {
  std::string Libelle;  // name then first name, cut to 46 characters
  std::uint32_t Civilite = 0;
  std::int32_t AHE = 0;  // AHE + discharge, in 1/100 hour
  std::int32_t QuotiteAnnuelle = 0;
  std::int32_t QuotiteService = 0;  // 1/100 hour
  std::uint32_t Numero = 0;
};

// Kind of a group, class or part record.
inline constexpr std::uint8_t NomGroupe = 1, NomClasse = 2, NomPartie = 3;

struct TNomRessource {
  std::string Nom;
  std::string NomDeClasse;  // a group's or class's own name; a part's class's
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

struct TNomMatiere {
  std::string Code;
  std::string Libelle;
  std::uint32_t Numero = 0;
};

// A table of names: records from 1, found by their key, ranked in the order
// of their key.
template <class T>
class TTableNoms {
 public:
  using TComparer = int (*)(const T&, const T&);
  explicit TTableNoms(TComparer comparer) : comparer_(comparer) {}

  void Vider() {
    articles_.clear();
    tries_.clear();
    rangs_.clear();
  }
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(articles_.size()); }
  const T& operator[](std::uint32_t n) const { return articles_[n - 1]; }
  T& Modifiable(std::uint32_t n) { return articles_[n - 1]; }
  // The record of that key (0 when none).
  std::uint32_t Trouver(const T& cle) const;
  // The record of that key, inserted when missing.
  std::uint32_t Inserer(const T& article);
  // The rank of a record in key order, from 1 (0 for no record).
  std::uint32_t Rang(std::uint32_t n) const;
  // The record of a rank (0 for none).
  std::uint32_t AuRang(std::uint32_t rang) const {
    return rang >= 1 && rang <= tries_.size() ? tries_[rang - 1] : 0;
  }

 private:
  TComparer comparer_;
  std::vector<T> articles_;
  std::vector<std::uint32_t> tries_;  // record numbers in key order
  mutable std::vector<std::uint32_t> rangs_;
};

TTableNoms<TDiscipline>& Disciplines();
TTableNoms<TNomProfesseur>& Professeurs();
TTableNoms<TNomRessource>& Ressources();
TTableNoms<TNomMatiere>& Matieres();

// Empties (after freeing) the name tables; also when a base is opened.
void CreerTablesDeNoms();
void LibererTablesDeNoms();

// The name record of a teacher (written again with his current values when
// it exists), of a group (1), class (2) or part (3) (a part makes sure its
// class has one), of a subject, of a discipline (0 or an unknown number:
// the default discipline). 0 for a number that is no record.
std::uint32_t LigneDuProfesseur(std::uint32_t professeur);
std::uint32_t LigneDeRessource(std::uint8_t genre, std::uint32_t numero);
std::uint32_t LigneDeMatiere(std::uint32_t matiere);
std::uint32_t LigneDeDiscipline(std::uint32_t discipline);
// The discipline record of a discipline name record (0 for none).
std::uint32_t DisciplineDeLigne(std::uint32_t ligneDiscipline);

// A teacher's civility changed: his name record follows (when he has one).
void ActualiserCiviliteLigneProfesseur(std::uint32_t professeur);

// ---- Service rows

// Resource kinds of the taught-with lists: groups, classes, parts.
struct TLigneService {
  bool Visible = false;
  bool HorsEnseignement = false;  // classes' mode: the row's part is out of teaching
  std::uint32_t Cours = 0;        // 0 in aggregate rows
  std::uint32_t Modalite = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Discipline = 0;  // discipline name record
  std::uint32_t RangDiscipline = 0;
  std::uint32_t Ressource = 0;  // teacher name record, or group, class or part record
  std::uint32_t Classe = 0;     // classes' mode: the class record
  std::uint32_t PremierRang = 0;
  std::uint32_t RangRessource = 0;
  std::int32_t Base = 0;
  std::uint32_t Matiere = 0;  // subject name record
  std::uint32_t RangMatiere = 0;
  std::uint32_t Alternance = 0;
  // The classes, groups and parts of a teacher's row, or the teachers of a
  // class's row: name records, and their ranks once ranked (sorted).
  std::vector<std::uint32_t> Liees;
  std::vector<std::uint32_t> RangsLiees;
  // Classes' mode: the groups, classes and parts taught with the row's
  // resource (name records).
  std::array<std::vector<std::uint32_t>, 3> EnseigneAvec;
  std::int32_t EcartSupplementaire = 0;
  std::int32_t Apport = 0;  // service due
  std::int32_t AHE = 0;
  std::int32_t HeuresSupp = 0;
  std::int32_t HeuresSuppNegatives = 0;
  std::int32_t DureeEnseignee = 0;
  std::int32_t Ecart = 0;  // weighted duration - duration taught
  std::int32_t NonAssure = 0;
  std::int32_t DureePonderee = 0;

  // 1 discipline, 2 resource, 3 subject, 4 course.
  int Niveau() const { return Cours ? 4 : Matiere ? 3 : Ressource ? 2 : 1; }
};

struct TTotaux {
  std::int32_t DureeEnseignee = 0;
  std::int32_t NonAssure = 0;
  std::int32_t Apport = 0;
  std::int32_t AHE = 0;
  std::int32_t Ecart = 0;
  std::int32_t HeuresSupp = 0;
  std::int32_t HeuresSuppNegatives = 0;
};

// The mode of the rows: true the classes', false the teachers'.
inline bool ModeClasses = false;
// The services display entered last: 0 none yet, 1 the teachers', 2 the
// classes'. The export of lists offers the services of that one only.
inline std::uint8_t DernierAffichageEntre = 0;
// The opening levels: [0] the teachers' display (1 to 4), [1] the classes'
// (1 to 3).
inline std::array<int, 2> NiveauxDeploiement = {1, 1};
// The rows keep the teacher links whose weighting is zero.
inline bool AfficherPonderationNulle = false;

// Frees the rows, then makes an empty row table.
void CreerLignesServices();
// Frees the rows and the two row lists below.
void LibererLignesServices();
// Fills the rows of the current mode from the extracted courses of the
// displayed period (teaching courses, a parent standing for its children).
void CalculerServices();

std::uint32_t NombreLignes();
const TLigneService& Ligne(std::uint32_t numero);
TLigneService& LigneModifiable(std::uint32_t numero);
const TTotaux& Totaux();

// The number of visible rows.
std::uint32_t NombreLignesVisibles();
// The row at a rank of the display order (0 when none), and the rank of a
// row in it.
std::uint32_t LigneAuRang(std::uint32_t rang);
std::uint32_t RangDeLigne(std::uint32_t numero);
// The rows in tree order, and the place of a row in it (from 0).
const std::vector<std::uint32_t>& OrdreArborescence();
std::size_t PlaceDansArborescence(std::uint32_t numero);
// After visible flags changed: the display order again.
void ActualiserOrdreAffichage();

// Every row in record order, until the action answers true.
bool ParcourirLignesServices(const std::function<bool(std::uint32_t numero)>& action);

// Rows whose visibility a level button decides: every row of a level up to
// `niveau` (1 to 4 in the teachers' mode, 1 to 3 in the classes' mode,
// where the course rows are level 3's) is visible, the others hidden.
void DeployerAuNiveau(int niveau);

// ---- From the selected rows to the courses

// What the rows of the list's selection (ranks of the display order) stand
// for.
struct TSelectionLignes {
  std::vector<std::uint32_t> Cours;             // sorted, each once
  std::vector<std::uint32_t> LignesDuGroupe;    // course rows under the selected rows, sorted
  std::vector<std::uint32_t> LignesSelectionnees;  // every row of those courses, sorted
  std::vector<std::uint32_t> RangsASelectionner;   // their visible rows' ranks, sorted
  bool SeulementDesCours = true;                // only course rows were selected
};
TSelectionLignes SelectionDesLignes(const std::vector<std::uint32_t>& rangs);
// The ranks of the visible rows of the courses (sorted).
std::vector<std::uint32_t> RangsDesCours(const std::vector<std::uint32_t>& cours);

inline std::vector<std::uint32_t> LignesDuGroupe;
inline std::vector<std::uint32_t> LignesSelectionnees;
// The courses of the rows the list holds selected (the rows of the selected
// courses and the course rows under a selected head row), of the rows
// computed for the current base only, a child course given as its parent;
// sorted, each once. The extraction of the courses of the selected services
// takes them.
std::vector<std::uint32_t> CoursDesLignesSelectionnees();

// ---- Course services for the national management system's matching
//
// One record per teacher, GEP subject, GEP modality, division and election
// modality: the weekly duration the teacher gives that division in that
// subject (in half places of the week grid), weighted, its placed part, and
// what every teacher together gives the division in the subject.

// Kinds of division.
inline constexpr std::uint8_t DivisionGroupe = 0, DivisionClasse = 1, DivisionGroupeGEP = 2,
                              DivisionGEP = 3;

struct TServiceGEP {
  std::uint32_t Professeur = 0;
  std::uint32_t MatiereGEP = 0;
  std::uint32_t ModaliteGEP = 0;
  std::uint32_t Division = 0;
  std::uint8_t GenreDivision = 0;
  std::int32_t TotalDivision = 0;
  std::int32_t DureeHebdomadaire = 0;
  std::int32_t DureePonderee = 0;
  std::int32_t DureePlacee = 0;
  std::uint32_t NumeroOrdre = 0;
  std::uint32_t Apparie = 0;
  std::uint8_t ModaliteDElection = 0;
};

// What the matching with the national management system gives this
// computation (installed by that exchange; until then: no GEP subject, no
// correspondence to remove, no operation in progress).
struct TServicesGEP {
  std::function<std::uint32_t(std::uint32_t matiere)> MatiereGEPDeMatiere;
  std::function<void(std::uint32_t cours)> SupprimerCorrespondanceCours;
  // The kind of the import or export in progress (0: none).
  std::function<int()> GenreOperationEnCours;
  // The GEP modality whose code is "CG" (0: none).
  std::function<std::uint32_t()> ModaliteGEPCoursGeneral;
};
inline TServicesGEP ServicesGEP;

void CreerServicesGEP();
void LibererServicesGEP();
bool ServicesGEPExistent();
// Every course of the base summed into its record (the store made when
// missing). The base's alternation denominator, when 0, counts as 36
// without being written.
void CalculerServicesGEP(bool multiEtablissement);
// The current course added to its record; `traites` the sorted course
// numbers already counted in this computation.
void AjouterServiceGEPDuCoursCourant(std::vector<std::uint32_t>& traites);
std::uint32_t NombreServicesGEP();
const TServiceGEP& ServiceGEP(std::uint32_t numero);
// The record itself, for the matching that links it to a GEP service and
// numbers it.
TServiceGEP& ServiceGEPModifiable(std::uint32_t numero);
// Records merged into others: `destination[n - 1]` is the record that
// record n goes to (n itself to stay). The records left are numbered again
// in their order, and the courses of a merged record count in the record it
// went to.
void ReduireServicesGEP(const std::vector<std::uint32_t>& destination);
// The record a course was counted in (0: none).
std::uint32_t ServiceGEPDuCours(std::uint32_t cours);

void Initialiser();
void Finaliser();

}  // namespace zem::WinServi
