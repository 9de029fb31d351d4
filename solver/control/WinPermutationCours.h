#pragma once
// The exclusion map of the starting places of one course, week by week: for
// every week and day, the positions of the day where the course must not
// start. It is seeded with what can never work (running past the end of the
// day, the unavailabilities of the course and of its resources) and grows
// as a search finds places blocked. The failure resolution copies it at
// each depth, so a map is a plain value: copying it is its checkpoint.
//
// The permutation store: the courses of a resource with which a course
// could swap places, and the reasons that would remain on each side, for
// the zoom grid and the permutation window; or the courses responsible for
// the reasons of a place, for the constraint context of a course.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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

  // The exclusions of a week the map covers; a week it does not cover has
  // none, and is not written.
  TSemaineExclusions& Couverte(int semaine) {
    return Couvertes_[Rangs_[static_cast<std::size_t>(semaine)]];
  }
  const TSemaineExclusions& Couverte(int semaine) const {
    return Couvertes_[Rangs_[static_cast<std::size_t>(semaine)]];
  }
  void Couvrir();

  std::int32_t PlacesParJour_ = 0;
  std::int32_t NombreJours_ = 0;
  std::uint32_t Cours_ = 0;
  TSemaines Semaines_ = 0;
  // One by week the map covers, in the order of the weeks: a map is made
  // for each course a search tries, over the few weeks it may move in, and
  // the whole year's table cleared each time cost more than the search.
  std::vector<TSemaineExclusions> Couvertes_;
  // By week (0 to 52), its rank among the weeks covered.
  std::array<std::uint8_t, 53> Rangs_{};
};

// The week kind in which two courses swap: the second's when neither is
// every week, else the first's.
std::uint8_t SemaineEffective(std::uint8_t a, std::uint8_t b);

class TCalcul;
class TDiagnostics;
struct TResponsablesParRaison;

// The reasons that would still hinder a course evaluated with its
// diagnostics at a place in a week kind, as a swap judges them: for a room,
// every reason of the place; for another resource, the course's own
// reasons and those of its resources, the rooms' standing for reason 50
// ("without its rooms") when a room is occupied, or when the course has a
// site and a room's site does not suit. The wishes (reasons 1 and 2) never
// hinder a swap.
TRaisons RaisonsPlace(const TDiagnostics& diagnostics, const TModelePlacement& modele,
                      std::uint32_t cours, std::uint8_t periode, std::int32_t place,
                      std::uint8_t genre);

// The reasons a swap may leave: soft limits, subject rules, pedagogical
// weights, the course's own unavailability, and the loss of its rooms.
TRaisons RaisonsAdmisesPermutation();

// One course of the store: its place, last place and week kind; the
// reasons that would keep it from the analysed course's place (LaBas) and
// the analysed course from its place (Ici); and whether the swap is
// impossible because it overlaps another candidate.
struct TPermutationPossible {
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  std::int32_t PlaceFin = 0;
  std::uint8_t Periode = SemaineAB;
  TRaisons RaisonsLaBas = 0;
  TRaisons RaisonsIci = 0;
  bool Bloque = false;
  friend bool operator==(const TPermutationPossible&, const TPermutationPossible&) = default;
};

// The courses of a resource with which a course could swap places, with
// the reasons that would remain on either side; or, for the constraint
// context of a course, the courses responsible for each reason of a place.
// Its user keeps it from one analysis to the next and drops it when done.
class TStockPermutation {
 public:
  // The evaluated weeks that stand for a set of weeks.
  using TRepresentants = std::function<TSemaines(TSemaines)>;

  void Vider() { Enregistrements_.clear(); }
  // In increasing course order.
  const std::vector<TPermutationPossible>& Enregistrements() const { return Enregistrements_; }
  const TPermutationPossible* Trouver(std::uint32_t cours) const;
  // True, with its two sets, when the course is in the store and its swap
  // is not blocked.
  bool RaisonsCoursPermutation(std::uint32_t cours, TRaisons& raisonsIci,
                               TRaisons& raisonsLaBas) const;

  // Fills the store for a resource (and the resources linked to it) and the
  // course at its place (its week kind given), over the weeks of the
  // periods the weeks meet: every placed simple teaching course of the
  // resources that a swap with the course could leave with soft reasons
  // only, on either side. Each side is judged in the swapped state: the
  // course evaluated at the candidate's place with the candidate gone to
  // the course's, and the other way round; a candidate held back only by
  // rooms is judged against the course taken without its rooms. Without a
  // course (0), the store lists the candidates only. The placements are
  // given back exactly as they were, whatever happens. The representatives
  // default to the evaluated weeks within the set.
  void AnalyserPermutations(TCalcul& calcul, std::uint8_t genre, std::uint32_t ressource,
                            std::uint32_t cours, TSemaines semaines, std::int32_t place,
                            std::uint8_t periode, const TRepresentants& representants = {});

  // The constraint context's answer: the store emptied, then each course
  // responsible for a reason (other than the course itself) gets that
  // reason among its LaBas reasons.
  void RemplirParRaison(std::uint32_t cours, const TResponsablesParRaison& responsables);

 private:
  TPermutationPossible& Obtenir(std::uint32_t cours);
  std::vector<TPermutationPossible> Enregistrements_;
};

}  // namespace zem
