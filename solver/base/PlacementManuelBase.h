#pragma once
// A course of the current base evaluated, placed by hand or swapped with
// another, worked out on the engine's model of the base: the tables are not
// touched until Ecrire, so that whatever is tried and then given up (a
// question answered No, a swap that cannot be made) leaves the base exactly
// as it was, and not marked modified.
//
// The evaluation keeps, besides the best place, the reasons why each place
// is refused, in the evaluated weeks; the weeks a screen asks about are read
// through the evaluated weeks that stand for them. The engine's own types
// stay behind this unit, so that screens with names of their own for the
// week kinds can use it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/modele/Semaines.h"

namespace zem {

class TComplicesCoursTenu;
class TStockPermutation;

class TPlacementManuel {
 public:
  // Works on a copy of the current base's shared model.
  TPlacementManuel();
  ~TPlacementManuel();
  TPlacementManuel(const TPlacementManuel&) = delete;
  TPlacementManuel& operator=(const TPlacementManuel&) = delete;

  // Whether it still stands for the current base: the base, its settings
  // and its shown weeks are as it read them (the shared model was not read
  // again since), so are the relaxations, and nothing placed or swapped on
  // it is kept. While it does, an evaluation on it gives what a new one
  // would: a screen that evaluates course after course keeps it, and is
  // spared the reading of the model and of the base's violations.
  bool AJour() const;

  std::int32_t PlacesParSemaine() const;
  TSemaines SemainesEvaluees() const;
  // The evaluated weeks that stand for some week of the set: for each group
  // of weeks lying in the same periods, its evaluated week of each kind
  // (A or B) when the set holds a week of that kind in the group.
  TSemaines Representants(TSemaines semaines) const;

  // The course evaluated over the weeks (any weeks of the year), its
  // reasons noted place by place; false for a course the engine does not
  // evaluate (unknown, of no duration, a class council). With assouplie,
  // while the base calculates with its relaxations, the reasons are noted
  // as that calculation meets them: those a relaxation lifts kept apart
  // from those that forbid a place (the best place found is the same).
  bool Evaluer(std::uint32_t cours, TSemaines semaines, bool assouplie = false);
  std::uint32_t CoursEvalue() const;
  // The rules of one resource for the course over the weeks (any weeks of
  // the year), as if the course took it besides its own: the resource's
  // unavailabilities, its other courses and the room groups that hold it,
  // place by place; false for a course the engine does not evaluate. Kept
  // apart from the course's own evaluation, until the next resource.
  bool EvaluerRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                        TSemaines semaines);
  // The reasons of the last resource evaluated against a course starting at
  // the place in the weeks (none when nothing was evaluated).
  TRaisons RaisonsRessource(TSemaines semaines, int place) const;
  // The reasons one of the evaluated course's own resources gives at the
  // place in the weeks (none when nothing was evaluated or the evaluation
  // did not meet the resource).
  TRaisons RaisonsRessourceDuCours(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines,
                                   int place) const;
  // The subjects (up to four, 0: none) that explain each reason 14 to 28.
  using TMatieresRaisons = std::array<std::array<std::uint32_t, 4>, 54>;
  struct TDiagnosticPlace {
    TRaisons Dures = 0, Assouplies = 0;
    TMatieresRaisons Matieres{}, MatieresAssouplies{};
  };
  // What the last evaluation noted at the place in the weeks (any weeks of
  // the year) for one of the course's own resources, or whatever its
  // resource (genre ToutesLesRessources): the reasons that forbid the
  // place, those a relaxation lifts there, and for each reason 14 to 28
  // among them the two pairs of subjects noted as its causes. Nothing when
  // nothing was evaluated.
  static constexpr std::uint8_t ToutesLesRessources = 255;
  TDiagnosticPlace DiagnosticALaPlace(std::uint8_t genre, std::uint32_t ressource,
                                      TSemaines semaines, int place) const;
  // The course at its place, over the weeks (any weeks of the year; those
  // it is placed in are read), given the resource (genre, ressource)
  // besides its own: true when a course of that resource, or of a class or
  // part sharing its students, is in the way there; either way the kinds of
  // the other rules the addition would break there go into violees (none:
  // it breaks nothing). False, no kind, for a course off the grid. Worked
  // out on the model alone: nothing of it stays.
  bool ConflitAjoutRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             TRaisons& violees, TSemaines semaines);
  // The best place found (PlacesParSemaine for none) and its week kind.
  std::int32_t MeilleurePlace() const;
  // The count of places the last evaluation found possible (0 when nothing
  // was evaluated).
  std::int32_t NombrePlacesPossibles() const;
  std::uint8_t MeilleureSemaine() const;
  // The reasons of the last evaluation at the place in the weeks (any weeks
  // of the year; none when nothing was evaluated).
  TRaisons Raisons(TSemaines semaines, int place) const;

  // The course given a state, a place, a week kind and weeks, the courses in
  // the way moved off; false, the model as before, when the placement is
  // refused (locked courses in the way while they are protected, a place
  // that cannot be freed).
  bool Placer(std::uint32_t cours, std::uint8_t etat, std::int32_t place, std::uint8_t semaine,
              TSemaines semaines, bool protegerVerrouilles);
  // Each course takes the other's place (the week kind in which they swap,
  // over its own weeks); false, the model as before, when either cannot.
  bool Permuter(std::uint32_t a, std::uint32_t b, bool protegerVerrouilles);
  // What hinders each of two placed courses at the other's place, the other
  // put at its place: the course's own reasons (first line, genre
  // LigneDuCours), then one line per resource met. Worked out on the model
  // and given up: nothing of it stays. False when either is not placed.
  static constexpr std::uint8_t LigneDuCours = 255;
  struct TLigneRaisons {
    std::uint8_t Genre = LigneDuCours;
    std::uint32_t Ressource = 0;
    TRaisons Raisons = 0;
  };
  bool RaisonsPermutation(std::uint32_t a, std::uint32_t b, std::vector<TLigneRaisons>& deA,
                          std::vector<TLigneRaisons>& deB);

  // The courses of a resource (and of the resources linked to it) that the
  // course, at its place, could swap with, each with the reasons left on
  // either side, over the periods the weeks (any weeks of the year) meet.
  // Worked out on the model and given up; the store is kept until the next
  // analysis.
  const TStockPermutation& AnalyserPermutations(std::uint8_t genre, std::uint32_t ressource,
                                                std::uint32_t cours, TSemaines semaines);
  // The courses of a resource (and of the resources linked to it) that could
  // move to a place of the week in a week kind, over the periods the weeks
  // meet; worked out on the model and given up.
  const TStockPermutation& AnalyserPermutationsALaPlace(std::uint8_t genre,
                                                        std::uint32_t ressource,
                                                        std::int32_t place, std::uint8_t semaine,
                                                        TSemaines semaines);

  // The accomplices of the course held at a place of the week in a week
  // kind over the weeks (any weeks of the year): the courses that take part
  // in a violation it would cause there, as the base's violation manager
  // finds it (its violations read at the first search). Kept until the next
  // search.
  const TComplicesCoursTenu& ChercherComplices(std::uint32_t cours, TSemaines semaines,
                                               std::int32_t place, std::uint8_t semaine);

  // The courses in the way of the course at a place of the week in a week
  // kind, over the weeks (any weeks of the year): the placed courses that
  // share a resource with it there, sorted; its own children never stand in
  // its way, and a child course is looked at as its parent, the place being
  // the parent's. None for a course the engine does not know or a place
  // that does not fit the week.
  std::vector<std::uint32_t> CoursGenants(std::uint32_t cours, std::int32_t place,
                                          std::uint8_t semaine, TSemaines semaines) const;

  // The courses whose place, week kind, weeks or state now differ from the
  // base's, in record order, those given left out.
  std::vector<std::uint32_t> CoursChanges(const std::vector<std::uint32_t>& sauf = {}) const;
  // Everything tried since the reading given up.
  void Abandonner();

  // The changes written into the tables under one journal and the base
  // marked modified; false, the base as it was, when a record refused.
  bool Ecrire();

 private:
  struct TEtat;
  std::unique_ptr<TEtat> E_;
};

}  // namespace zem
