#pragma once
// The courses ensured and not ensured over the absence period: one row for
// every weekly occurrence of a course that an absence of one of its teachers
// hits, with what became of it (replaced, supervised study, cancelled,
// maintained by the co-teacher, or nothing), gathered in a three-level tree
// with totals, by teacher (with a total per absence reason) or by class and
// part of class.
//
// The rows are held by the unit, in memory; the display and the prints read
// them in display order (visible rows first) and ask the same texts. The
// display order of the teacher rows: teacher, subject, accompanying groups,
// classes and parts, place, course; of the class rows: class, part, subject,
// the order of the occurrence (teacher, course, place), teacher, place,
// course.
//
// A state (Etat) above 0 is the substitute's number; 0 not ensured; -1
// supervised study; -2 and -3 cancelled; -4 maintained.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/UniteTable.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"

namespace zem {

// Rank of each record (by number) in the order of an index; 0 for none.
class TRangsParNom {
 public:
  template <typename Parcours>
  void Remplir(Parcours parcourir, TUniteTable& unite) {
    rangs_.clear();
    numeros_.assign(1, 0);
    TGardePosition garde(unite);
    parcourir([&] {
      const std::uint32_t n = unite.NumeroCourant();
      if (n >= rangs_.size()) rangs_.resize(n + 1, 0);
      numeros_.push_back(n);
      rangs_[n] = static_cast<std::uint32_t>(numeros_.size() - 1);
      return false;
    });
  }
  std::uint32_t Rang(std::uint32_t n) const { return n < rangs_.size() ? rangs_[n] : 0; }
  std::uint32_t Numero(std::uint32_t rang) const {
    return rang < numeros_.size() ? numeros_[rang] : 0;
  }

 private:
  std::vector<std::uint32_t> rangs_, numeros_;
};


struct TServiceAbsentProfesseur {
  bool Visible = false;
  std::uint32_t Professeur = 0, RangProfesseur = 0;
  std::uint32_t Matiere = 0, RangMatiere = 0;  // 0 on a teacher's total row
  std::uint32_t Cours = 0, RangCours = 0;      // 0 on total rows
  std::uint32_t Motif = 0, RangMotif = 0;
  std::uint32_t Duree = 0;                     // minutes
  std::int32_t Place = 0;                      // calendar place; 0 on total rows
  std::uint32_t DureePonderee = 0;
  std::int32_t Etat = 0;
  bool CoEnseignement = false;
  // The groups, classes and parts that accompany the teacher, each as its
  // rank in its kind's name order; empty on a teacher's total row.
  std::array<std::vector<std::uint32_t>, 3> Ressources;
};

struct TTotalMotifAbsence {
  std::uint32_t Motif = 0, RangMotif = 0;
  std::uint32_t Duree = 0, DureePonderee = 0;
  std::set<std::uint32_t> Professeurs;  // their ranks
};

struct TServiceAbsentClasse {
  std::uint32_t Professeur = 0, RangProfesseur = 0;  // 0 on totals and co-teaching course rows
  std::uint32_t Matiere = 0, RangMatiere = 0;        // 0 on class and part rows
  std::uint32_t Cours = 0, RangCours = 0;            // 0 on total rows
  std::uint32_t Ordre = 0;
  std::uint32_t Classe = 0, RangClasse = 0;
  std::uint32_t Partie = 0, RangPartie = 0;          // 0 for a class
  std::uint32_t Salle = 0;
  std::uint32_t Motif = 0, RangMotif = 0;
  std::uint32_t Duree = 0;
  std::int32_t Place = 0;
  bool Visible = false;
  std::int32_t Etat = 0;
  bool CoEnseignement = false;
};

namespace WinAssure {

// The levels of the two modes (0 the totals, 1 with the subjects, 2 every
// row), kept in the user's saved settings.
std::int32_t NiveauProfesseurs();
std::int32_t NiveauClasses();
void FixerNiveauProfesseurs(std::int32_t niveau);
void FixerNiveauClasses(std::int32_t niveau);

// Which ensured occurrences the class mode keeps (all true at start). A
// course that was cancelled is never ensured: it is always kept.
inline bool AfficherRemplacements = true, AfficherPermanences = true,
            AfficherCoEnseignements = true;

// ---- Teacher mode
// The rows of the teachers (any order) over WinAbsen's absence period, with
// their totals, the per-reason totals, and the visibility of the level.
void CalculerServicesAbsentsProfesseurs(const std::vector<std::uint32_t>& professeurs);
// Every teacher but the default and the undesignated one.
std::vector<std::uint32_t> TousLesProfesseurs();
const std::vector<TServiceAbsentProfesseur>& LignesProfesseurs();
// By RangMotif.
const std::vector<TTotalMotifAbsence>& TotauxMotifs();

// ---- Class mode
// A resource visited: a class (genre 2) or a part of class (genre 3).
struct TRessourceClasse {
  std::uint8_t Genre = 2;
  std::uint32_t Numero = 0;
};
// The rows of the classes and parts, a class bringing its parts along
// unless `sansParties`.
void CalculerServicesAbsentsClasses(const std::vector<TRessourceClasse>& ressources,
                                    bool sansParties = false);
// Every class but the default class.
std::vector<TRessourceClasse> ToutesLesClasses();
const std::vector<TServiceAbsentClasse>& LignesClasses();

// ---- Every occurrence an absence of a teacher hits within the period
struct TOccurrenceAbsente {
  std::uint32_t Professeur = 0, Cours = 0, Matiere = 0, Motif = 0;
  std::int32_t Place = 0;   // calendar place of the first place hit
  std::int32_t Nombre = 0;  // places
  std::int32_t Etat = 0;    // as the rows'
  bool CoEnseignement = false;
  int Semaine = 0;
};
// One call per run of one outcome (a co-taught course may give several for
// one occurrence), piece by piece of the teacher's absences.
void ParcourirOccurrencesAbsentes(std::uint32_t professeur,
                                  const std::function<void(const TOccurrenceAbsente&)>& action);

// ---- What the summary of the absences shares with these rows
// The name ranks of teachers, subjects (by label), reasons, groups,
// classes and parts, kept until the next computation.
void PreparerRangs();
std::uint32_t RangProfesseur(std::uint32_t professeur);
std::uint32_t RangMatiere(std::uint32_t matiere);
std::uint32_t RangMotif(std::uint32_t motif);
// The groups, classes and parts that accompany the teacher in the course
// that week, as name ranks; and their names joined by ", ".
std::array<std::vector<std::uint32_t>, 3> RessourcesAccompagnant(std::uint32_t cours,
                                                                 std::uint32_t professeur,
                                                                 int semaine);
std::vector<std::string> NomsRessources(const std::array<std::vector<std::uint32_t>, 3>& ressources);
std::string TexteRessources(const std::array<std::vector<std::uint32_t>, 3>& ressources);
// The labels of the course's teachers that week (0: the whole year).
std::string TexteProfesseursDuCours(std::uint32_t cours, int semaine);

// ---- The replacements a letter tells of
// The absences given, sorted by their first place, each with the courses it
// hits, week by week from its first place to its last: the span of places
// hit, the absence's subject, the groups, classes and parts the course gives
// the absent teacher that week, its first room. A course on a public holiday
// or out of that week's weeks is left out.
std::vector<WinCourrierRubriquesZEM::TAbsencePublipostee> AbsencesPublipostees(
    const std::vector<std::uint32_t>& absences);

// ---- Both modes (enProfesseurs: the teacher mode)
// The rows in display order: the visible ones, or every row with `toutes`.
std::vector<std::size_t> Ordre(bool enProfesseurs, bool toutes = false);
std::size_t NombreLignesVisibles(bool enProfesseurs);
// Sets the visibility of every row by a level and keeps that level.
void ChangerNiveau(bool enProfesseurs, std::int32_t niveau);
// Opens or closes the branch under the visible row at that position; false
// on a detail row or outside the rows.
bool BasculerBranche(bool enProfesseurs, std::size_t position);
void Vider();

// ---- Texts
std::string TexteEtat(std::int32_t etat);
std::string TexteDuree(std::uint32_t minutes);
// "15/09/2025 à 08h00".
std::string TexteDate(std::int32_t place);

std::string TexteProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteMatiereProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteClassesProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteDureeProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteDureePondereeProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteDateProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteMotifProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteStatutMotifProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteEtatProfesseur(const TServiceAbsentProfesseur& l);
std::string TexteDureeMotif(const TTotalMotifAbsence& t);
std::string TexteDureePondereeMotif(const TTotalMotifAbsence& t);

std::string TexteClasse(const TServiceAbsentClasse& l);
std::string TexteMatiereClasse(const TServiceAbsentClasse& l);
std::string TexteProfesseurClasse(const TServiceAbsentClasse& l);
std::string TexteSalleClasse(const TServiceAbsentClasse& l);
std::string TexteDureeClasse(const TServiceAbsentClasse& l);
std::string TexteDateClasse(const TServiceAbsentClasse& l);
std::string TexteMotifClasse(const TServiceAbsentClasse& l);
std::string TexteStatutMotifClasse(const TServiceAbsentClasse& l);
std::string TexteEtatClasse(const TServiceAbsentClasse& l);
// The teacher row of a co-taught occurrence whose course row carries the
// duration.
bool EstProfesseurSansDuree(const TServiceAbsentClasse& l);

void Initialiser();

}  // namespace WinAssure
}  // namespace zem
