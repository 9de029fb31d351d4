#pragma once
// The weekly occupancy of the classes and of the parts of classes: for each
// evaluated week, the places held by the placed courses of the class and of
// the resources linked to it (a class's parts; a part's class and the parts
// in relation with it), each course counted once over the weeks it is
// placed in. The placement keeps it up to date course by course; a model
// without a placement counts it afresh. The weekly balance of a class reads
// it.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TOccupationClasses {
 public:
  // Every count at 0 for the classes and parts of the model, over the weeks.
  void Dimensionner(const TModelePlacement& modele, const TIndexSemaines& index);
  // The places the class or part holds in the week (0 outside the weeks).
  std::int32_t Hebdo(std::uint8_t genre, std::uint32_t ressource, int semaine) const;
  // The course's places added (sens 1) or withdrawn (sens -1, never below 0)
  // in the weeks, on every class and part whose occupancy counts it.
  void Appliquer(const TModelePlacement& modele, std::uint32_t cours, TSemaines semaines,
                 int sens);

  // Whether the course holds places: placed, not a parent, at a place of
  // the week (a child's parent placed).
  static bool Occupe(const TModelePlacement& modele, std::uint32_t cours);
  // The places the class or part holds in each week of the set (entry w for
  // week w; the others left alone), counted from the model; vus is a working
  // list.
  static void Compter(const TModelePlacement& modele, std::uint8_t genre, std::uint32_t ressource,
                      TSemaines semaines, std::array<std::int32_t, 53>& hebdo,
                      std::vector<std::uint32_t>& vus);

 private:
  using TConcernee = std::pair<std::uint8_t, std::uint32_t>;
  // The classes and parts whose occupancy counts the course, each once,
  // kept by course while the model's structure holds: a course is placed
  // and taken back many times over a run.
  static void AjouterConcernees(const TModelePlacement& modele, std::uint32_t cours,
                                std::vector<TConcernee>& concernees);
  std::int32_t* Ligne(std::uint8_t genre, std::uint32_t ressource);
  TIndexSemaines Index_;
  std::vector<std::int32_t> Classes_;
  std::vector<std::int32_t> Parties_;
  // A line of the counts: of Parties_ or Classes_, from its first week.
  struct TLigne {
    bool Partie = false;
    std::uint32_t Debut = 0;
  };
  struct TPlage {
    std::uint32_t Debut = 0, Nombre = 0;
    // The lines of those of the list that have one, in its order.
    std::uint32_t DebutLignes = 0, NombreLignes = 0;
    bool Connue = false;
  };
  // The course's list and lines, made the first time.
  const TPlage& Plage(const TModelePlacement& modele, std::uint32_t cours);
  // The ranges of the courses' lists in one array, of the structure seen
  // and the classes and parts counted.
  std::vector<TPlage> Plages_;
  std::vector<TConcernee> Concernees_;
  std::vector<TLigne> Lignes_;
  std::uint64_t Structure_ = 0;
};

}  // namespace zem
