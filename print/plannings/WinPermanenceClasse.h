#pragma once
// Which classes and parts of classes are free, or in study hall, at each
// place of a chosen week: the places where they have no course held (for
// the reasons ticked: courses not replaced, courses turned into study hall,
// places without course), over the time ranges ticked (the starts and ends
// of days, the classes' unavailabilities, the lunch break), grouped into
// ranges of consecutive places of a day concerning exactly the same classes
// and parts. The free-classes display and its two prints show them.
//
// A class without course whose parts are partly busy is replaced by its
// free parts; a free part linked to a busy part of another partition shares
// students with it and is not free; linked only to busy parts of its own
// partition, its free head count is only a maximum ("uncertain").
//
// The occupations come from a cache computed once per week. The rules of a
// place (its date, whether it counts, the state of a course there) are
// shared with the students' study-hall slots.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "print/plannings/WinZemParRessource.h"

namespace zem {

class TPermanenceClasse;

// A run of places of one day with the classes and parts free there (sorted
// Numeros) and the parts whose free head count is uncertain.
class TPlagePermanenceClasse {
 public:
  TPlagePermanenceClasse() = default;
  TPlagePermanenceClasse(std::int32_t place, const TPermanenceClasse* permanence)
      : Place(place), Permanence(permanence) {}

  std::vector<std::uint32_t> Classes;
  std::vector<std::uint32_t> PartiesDeClasse;
  std::vector<std::uint32_t> PartiesIncertaines;
  std::int32_t Duree = 1;
  std::int32_t Place = 0;
  const TPermanenceClasse* Permanence = nullptr;  // not owned

  // The range's classes and parts among the population's; true when any.
  bool Calculer(const std::vector<std::uint32_t>& classes,
                const std::vector<std::uint32_t>& parties);
  std::int32_t NombreRessources() const;
  // The n-th resource, 1-based, classes first (genre 2) then parts (genre
  // 3); the out-parameters unchanged for a rank out of range.
  void Ressource(std::int32_t n, std::uint8_t& genre, std::uint32_t& numero) const;
  // The classes and the class of each part, without duplicates.
  void ClassesConcernees(std::vector<std::uint32_t>* liste) const;
  std::int32_t NombreClasses() const;
  bool EstIncertaine(std::uint32_t partie) const;
  // The head counts of every class and part; "?" after it when a part is uncertain.
  std::int32_t Effectif() const;
  std::string TexteEffectif() const;
  static bool Egales(const TPlagePermanenceClasse* a, const TPlagePermanenceClasse* b);

 private:
  void Examiner(std::uint8_t genre, std::uint32_t ressource);
  void ExaminerClasseSansCours(std::uint32_t classe);
  bool Ajouter(std::uint8_t genre, std::uint32_t ressource);
};

class TPermanenceClasse {
 public:
  static constexpr std::uint8_t MotifNonRemplace = 1, MotifPermanence = 2, MotifSansCours = 4;
  static constexpr std::uint8_t PlageDebutFin = 1, PlageIndispo = 2, PlageDemiPension = 4;
  // Every class; the classes and parts selected in the classes list; the extracted classes.
  static constexpr std::uint8_t PopulationTout = 0, PopulationSelection = 1,
                                PopulationExtraites = 2;

  TPermanenceClasse() = default;
  TPermanenceClasse(const TPermanenceClasse&) = delete;
  TPermanenceClasse& operator=(const TPermanenceClasse&) = delete;

  std::uint8_t Semaine = 1;
  std::uint8_t PlagesHoraires = 0;
  std::uint8_t Motifs = 0;
  std::uint8_t Population = PopulationExtraites;
  std::vector<std::uint32_t> Classes;          // the population, sorted
  std::vector<std::uint32_t> PartiesDeClasse;  // sorted
  TZemParRessource Occupations;

  // Every range of the week computed again (the ranges held before are freed).
  void Calculer();
  // The range of a place of the week (day rank × places per day + place in
  // the day); null when none.
  const TPlagePermanenceClasse* PlagePermanence(std::int32_t place) const;
  // Each range once, in the order of the week.
  std::vector<const TPlagePermanenceClasse*> Plages() const;
  // The first and last places of the day (by day rank) held for a resource
  // of the population (0 and 0 outside it).
  std::int32_t PremierePlace(std::uint8_t genre, int rang, std::uint32_t ressource) const;
  std::int32_t DernierePlace(std::uint8_t genre, int rang, std::uint32_t ressource) const;

 private:
  friend class TPlagePermanenceClasse;
  void LireParties();
  void CalculerPopulation();
  void CalculerJours();
  bool TenuPour(std::uint8_t genre, std::uint32_t ressource, std::int32_t place) const;
  bool CoursTenu(std::uint8_t genre, std::uint32_t ressource, std::int32_t place) const;
  bool Liees(std::uint32_t partie1, std::uint32_t partie2) const;

  // What the week's computation reads of the parts once: by class its parts
  // (record order); by part its class, its partition and its linked parts (sorted).
  struct TPartie {
    std::uint32_t Classe = 0, Partition = 0;
    std::vector<std::uint32_t> Liees;
  };
  std::map<std::uint32_t, std::vector<std::uint32_t>> partiesDeClasse_;
  std::map<std::uint32_t, TPartie> parties_;

  using TBornes = std::map<std::uint32_t, std::int32_t>;
  std::array<std::vector<TBornes>, 2> premieres_, dernieres_;  // [genre - 2][day rank]
  std::vector<std::unique_ptr<TPlagePermanenceClasse>> plages_;
  std::vector<TPlagePermanenceClasse*> parPlace_;
};

// The rules of a place that the classes' ranges and the students' slots share.
namespace WinPermanenceClasse {

// The state of a course at a grid place of a week, as a class or part sees
// it (0 held, 3 turned into study hall, 4 not replaced, 5 replaced, 6...):
// the absences' (none given: every course held).
struct TServices {
  std::function<std::uint8_t(std::uint32_t cours, std::int32_t place, int semaine,
                             std::uint8_t genre, std::uint32_t ressource)>
      EtatCoursAPlace;
};
inline TServices Services;

std::uint8_t EtatCoursAPlace(std::uint32_t cours, std::int32_t place, int semaine,
                             std::uint8_t genre, std::uint32_t ressource);
// A course state under which the course takes place (held, replaced...).
bool EstEtatTenu(std::uint8_t etat);
// The grid's places per day (at least 1) and worked days.
std::int32_t PlacesParJour();
int NombreJours();
// The date of a grid place in a week; whether it falls on a public holiday.
double DateDeLaPlace(int semaine, std::int32_t place);
bool EstPlaceFeriee(int semaine, std::int32_t place);
// The lunch break's places in the day (first, end excluded; equal when none).
void PlacesDemiPension(std::int32_t& debut, std::int32_t& fin);
// A place counts unless it lies in the lunch break and that range is not ticked.
bool EstPlaceComptee(std::int32_t place, std::uint8_t plagesHoraires);
// The weeks that are a week A or a week B; whether a week is a week B.
bool EstSemaineAB(int semaine);
bool EstSemaineB(int semaine);
// The cell of a resource at a place, in the half of the week's kind (0 when
// the place is outside the occupation).
std::uint32_t CelluleSemaine(const TOccupation& occupation, int semaine, std::int32_t place);

void Initialiser();
void Finaliser();

}  // namespace WinPermanenceClasse
}  // namespace zem
