#pragma once
// The exclusion map of the starting places of one course, week by week: for
// every week and day, the positions of the day where the course must not
// start. It is seeded with what can never work (running past the end of the
// day, the unavailabilities of the course and of its resources) and grows
// as a search finds places blocked. The failure resolution copies it at
// each depth, so a map is a plain value: copying it is its checkpoint.

#include <array>
#include <cstdint>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/Ensemble256.h"

namespace zem {

// Optional unavailabilities are ignored for teachers, rooms and the other
// genres when the base ignores these reasons.
enum : std::uint8_t {
  RaisonIndispoOptionnelleAutres = 29,
  RaisonIndispoOptionnelleProfesseurs = 30,
  RaisonIndispoOptionnelleSalles = 31
};

class TRecherchePlace {
 public:
  static constexpr int JoursMaximum = 7;
  struct TSemaineExclusions {
    // Bit d: every position of day d is excluded.
    std::uint8_t JoursPleins = 0;
    std::array<TEnsemble256, JoursMaximum> Positions{};
    friend bool operator==(const TSemaineExclusions&, const TSemaineExclusions&) = default;
  };

  // A bare map: nothing excluded. The days are cut to seven, the places of a
  // day to 256.
  TRecherchePlace(std::int32_t placesParJour, TSemaines semaines, std::int32_t nombreJours);
  // The map of a course over its modifiable weeks (the caller's): its ends
  // of days, then the hard unavailabilities of the course and those of its
  // resources (of each child's for a parent), and their optional ones unless
  // the base ignores them. A course that is not in the model gives a bare
  // map.
  TRecherchePlace(const TModelePlacement& modele, std::uint32_t cours,
                  TSemaines semainesModifiables, TRaisons raisonsIgnorees = 0);

  std::int32_t PlacesParJour() const { return PlacesParJour_; }
  std::int32_t NombreJours() const { return NombreJours_; }
  std::uint32_t Cours() const { return Cours_; }
  TSemaines Semaines() const { return Semaines_; }
  const TSemaineExclusions& Semaine(int semaine) const;

  // The position is excluded on the day in at least one week of the set
  // (the set is not cut to the map's weeks); false for an empty set.
  bool Exclue(TSemaines semaines, int jour, std::int32_t position) const;
  // In the weeks of the set that the map covers, the position is excluded
  // (or allowed again); a position past the day changes nothing.
  void Marquer(TSemaines semaines, int jour, bool exclure, std::int32_t position);
  // The positions (cut to the day) are excluded in the weeks of the set
  // that the map covers.
  void MarquerPositions(TSemaines semaines, int jour, const TEnsemble256& positions);

  friend bool operator==(const TRecherchePlace&, const TRecherchePlace&) = default;

 private:
  bool JourValide(int jour) const { return jour >= 0 && jour < NombreJours_; }
  void MettreAJourJourPlein(TSemaineExclusions& s, int jour, bool effacer);
  void ExclureIndisponibilite(const TDisponibiliteModele& d, TSemaines semaines,
                              std::int32_t decalage, std::int32_t duree);

  std::int32_t PlacesParJour_ = 0;
  std::int32_t NombreJours_ = 0;
  std::uint32_t Cours_ = 0;
  TSemaines Semaines_ = 0;
  // Weeks 0 to 52 (0 unused).
  std::array<TSemaineExclusions, 53> Semaine_{};
};

// The week kind in which two courses swap: the second's when neither is
// every week, else the first's.
std::uint8_t SemaineEffective(std::uint8_t a, std::uint8_t b);

}  // namespace zem
