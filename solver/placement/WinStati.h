#pragma once
// The quality of the timetables of teachers, classes and parts of classes:
// holes between courses (by length), isolated courses and free half-days,
// thirteen counters split by genre and one record per resource.
//
// The counters are sums of what each resource gives, so they are kept
// incrementally: a change of placement marks the resources it touches (a
// teacher, or a class with all its parts, since a class's day and its parts'
// days are read together), and the next reading recounts only those. Going
// back to a checkpoint of the placement's trail marks its resources the same
// way. A search can thus read the counters before and after each move at
// the cost of the few resources the move touched.
//
// Nothing here is stored: everything is counted from the placed courses of
// the model, over the weeks shown.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TPlacement;

// The thirteen counters, in order.
enum : std::uint8_t {
  StatTrous = 0,
  StatTrousCourts = 1,           // at most half an hour
  StatTrousMoyens = 2,           // more than half an hour, at most an hour
  StatTrousLongs = 3,            // more than an hour
  StatDureeTrousHeures = 4,      // the whole hours of the holes, in places
  StatDureeTrousReste = 5,       // the rest of the holes past whole hours, in places
  StatTrousPlusDemiHeure = 6,    // more than half an hour
  StatCoursIsoles = 7,
  StatDemiJourneesLibres = 8,
  StatUnJourLibre = 9,           // resources with (free half-days div 2) = 1
  StatDeuxJoursLibres = 10,
  StatTroisJoursLibres = 11,
  StatQuatreJoursLibres = 12,    // 4 or more
  NombreCompteursStatistiques = 13
};

// By counter and genre (teacher, group, class, part of class); groups are
// never counted.
using TCompteursStatistiques = std::array<std::array<std::int32_t, 4>, NombreCompteursStatistiques>;

// What one resource gives to counters 0 to 8.
struct TStatistiqueRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::int32_t Trous = 0;
  std::int32_t TrousCourts = 0;
  std::int32_t TrousMoyens = 0;
  std::int32_t TrousLongs = 0;
  std::int32_t DureeTrousHeures = 0;
  std::int32_t DureeTrousReste = 0;
  std::int32_t TrousPlusDemiHeure = 0;
  std::int32_t CoursIsoles = 0;
  std::int32_t DemiJourneesLibres = 0;
  // Counter k (0 to 8) of the resource.
  std::int32_t Compteur(int k) const;
  friend bool operator==(const TStatistiqueRessource&, const TStatistiqueRessource&) = default;
};

struct TParametresStatistiques {
  // The weeks counted (the weeks shown).
  TSemaines Semaines = Hebdo::Annee;
  // Free places around the lunch range count as holes, for teachers and for
  // the other genres.
  bool TrousMiJourneeProfesseurs = true;
  bool TrousMiJourneeClasses = true;
  // The teachers and classes of the base, in record order; when empty, those
  // that the model's links name (a class also through its parts).
  std::vector<std::uint32_t> Professeurs{};
  std::vector<std::uint32_t> Classes{};
};

class TStatistiques {
 public:
  TStatistiques(const TModelePlacement& modele, TParametresStatistiques parametres);
  TStatistiques(const TStatistiques&) = delete;
  TStatistiques& operator=(const TStatistiques&) = delete;

  // Counts every teacher and class (with its parts) afresh.
  void CalculerStatistiques();
  // The resource's placements changed: it will be counted again at the next
  // reading (a part brings its class and the class's other parts). Other
  // genres change nothing.
  void NoterChangement(std::uint8_t genre, std::uint32_t ressource);
  // Counts again the resources whose placements changed.
  void Actualiser();
  // The counters, brought up to date.
  const TCompteursStatistiques& Compteurs();
  // The record of a teacher, class or part of class, brought up to date;
  // nullptr for a resource that is not counted.
  const TStatistiqueRessource* Statistique(std::uint8_t genre, std::uint32_t ressource);
  // What the lists of teachers and classes use, besides the records:
  // - the resource (a part brings its class and the class's other parts)
  //   counted again at once; a resource not counted yet joins the counters.
  //   False for the genres that are not counted. It is noted that a
  //   resource was counted on its own, so that the lists sort again;
  // - the record of a resource, counted first when there is none;
  // - the record forgotten and its share taken out of the counters, as when
  //   the resource is deleted; true when there was one;
  // - every resource counted afresh, the note of single counts cleared.
  // A single count replaces the resource's share of the counters: it is
  // never added twice.
  bool CalculerStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource);
  const TStatistiqueRessource* AssurerStatistiquesRessource(std::uint8_t genre,
                                                            std::uint32_t ressource);
  bool OublierStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource);
  void RecalculerCompteurs();
  bool RecalculsIndividuels() const { return RecalculsIndividuels_; }
  void OublierRecalculsIndividuels() { RecalculsIndividuels_ = false; }

  // Hears of every placement change of the placement (and of its returns to
  // a checkpoint), after whoever heard of them before. The statistics must
  // outlive the placement's use of them.
  void Suivre(TPlacement& placement);

  // How many resources have been counted since creation (for the tests of
  // the incremental upkeep and the benchmarks).
  std::uint64_t RessourcesComptees() const { return RessourcesComptees_; }
  const TParametresStatistiques& Parametres() const { return Parametres_; }

 private:
  struct TOccupation;
  struct TUnite {
    std::uint8_t Genre;
    std::uint32_t Numero;
  };
  void CompterUnite(std::size_t unite, int sens);
  std::size_t AjouterUnite(std::uint8_t genre, std::uint32_t numero);
  // The unit of a teacher or class (a part gives its class's); -1 for none.
  std::int32_t UniteDe(std::uint8_t& genre, std::uint32_t& ressource) const;
  void Nettoyer(std::size_t unite);
  void EvaluerUnite(std::size_t unite);
  void EvaluerRessource(std::uint8_t genre, std::uint32_t numero, std::uint32_t classe);
  void RemplirOccupation(std::uint8_t genre, std::uint32_t numero, bool comptage,
                         std::vector<std::uint32_t>& a, std::vector<std::uint32_t>& b) const;
  void EvaluerJour(int jour, std::uint8_t genre, TStatistiqueRessource& fiche);
  std::int32_t DemiJourneesLibres(std::uint8_t genre, std::uint32_t numero) const;
  std::int32_t& Indice(std::uint8_t genre, std::uint32_t numero);

  const TModelePlacement& Modele_;
  TParametresStatistiques Parametres_;
  TCompteursStatistiques Compteurs_{};
  // The units counted together: teachers, then classes with their parts.
  std::vector<TUnite> Unites_;
  std::vector<std::uint8_t> Sales_;
  std::vector<std::size_t> ListeSales_;
  // The records of the resources, and by genre and number their index.
  std::vector<TStatistiqueRessource> Fiches_;
  std::vector<std::int8_t> CompteurJoursLibres_;
  std::array<std::vector<std::int32_t>, 4> Indices_;
  std::array<std::vector<std::int32_t>, 4> UniteDe_;
  // The day pictures of the resource evaluated (weeks A and B, one cell per
  // place of the week: a course number, a count, or 0xFFFFFF for several
  // courses, and the unavailability flags) and of the parts of its class.
  std::vector<std::uint32_t> O1A_, O1B_, O2A_, O2B_;
  bool Partie_ = false;
  bool Classe_ = false;
  // The half-days in which the class last evaluated had an isolated course
  // (byte 0 mornings A, 1 afternoons A, 2 mornings B, 3 afternoons B; bit d
  // for day d) and its free half-days.
  std::uint32_t JoursIsolesClasse_ = 0;
  std::int32_t DemiJourneesLibresClasse_ = 0;
  std::uint64_t RessourcesComptees_ = 0;
  bool RecalculsIndividuels_ = false;
  // Units whose resource was forgotten.
  std::vector<std::uint8_t> Oubliees_;
};

}  // namespace zem
