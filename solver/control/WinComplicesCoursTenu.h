#pragma once
// The accomplice courses of a course the user holds over a place of a grid:
// the courses that take part in a violation the held course would cause
// there, each with the kinds of violation it takes part in. The grid
// highlights them while the course is held and forgets them when it is
// released. Only the kinds a move of another course can cure are searched;
// the held course and its own children are never accomplices.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "solver/control/WinCoursComplices.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// The kinds of violation searched, as a set (bit n: kind n): 4 to 19, 21
// to 28 and 33 to 41.
std::uint64_t TypesComplices();

struct TComplice {
  std::uint32_t Cours = 0;
  // The kinds of violation it takes part in (bit n: kind n, 0 to 55).
  std::uint64_t Types = 0;
  friend bool operator==(const TComplice&, const TComplice&) = default;
};

// The accomplices of the course in those violations, by course number.
std::vector<TComplice> ComplicesDesViolations(const TModelePlacement& modele, std::uint32_t cours,
                                              std::span<const TViolationPlace> violations);

class TGestionViolationsBase;
class TJeuDeContraintesCours;

// What the questions of one run keep from one to the next. The rule set
// they evaluate with: made at the first question and kept while they ask of
// the same model over the same grid and evaluated weeks; what it keeps from
// one evaluation to the next follows the model's structure and the courses'
// versions, as the run's own rule set, used again at every evaluation,
// relies on. The scratch bookkeeping: kept while they ask of the same
// manager, emptied at each, so that only its storage serves again.
class TQuestionsViolations {
 public:
  TQuestionsViolations();
  ~TQuestionsViolations();
  TQuestionsViolations(const TQuestionsViolations&) = delete;
  TQuestionsViolations& operator=(const TQuestionsViolations&) = delete;
  TJeuDeContraintesCours& Jeu(const TModelePlacement& modele, const TIndexSemaines& index);
  // Empty and on, of the manager's model and relaxations.
  TGestionViolationsBase& Brouillon(const TGestionViolationsBase& gestion);

 private:
  std::unique_ptr<TJeuDeContraintesCours> Jeu_;
  const TModelePlacement* Modele_ = nullptr;
  TGeometrie Geometrie_;
  TIndexSemaines Index_;
  std::unique_ptr<TGestionViolationsBase> Brouillon_;
  const TGestionViolationsBase* Gestion_ = nullptr;
};

// The violations the course would cause at the place over the weeks with
// the week kind, as the violation manager finds them: the course evaluated
// at the place with relaxed values (the manager forced to keep the limits
// met meanwhile, whether it is on or not), what it would bring there to
// each limit met recorded on a scratch bookkeeping of the same model and
// relaxations with what the placed courses of that resource bring; those
// passed in some week, each with its links in the order of its relations.
// The evaluation takes the course's own week kind; the contributions the
// one given. The rule set and the scratch bookkeeping are those kept when
// given, else made for the question.
std::vector<TViolationPlace> ViolationsDuCoursALaPlace(TGestionViolationsBase& gestion,
                                                       const TIndexSemaines& index,
                                                       std::uint32_t cours, TSemaines semaines,
                                                       std::int32_t place,
                                                       std::uint8_t genreSemaine,
                                                       TQuestionsViolations* garde = nullptr);

class TComplicesCoursTenu {
 public:
  // The violations the course would cause at the place over the weeks with
  // the week kind, as the violation manager finds them.
  using TViolationsALaPlace = std::function<std::vector<TViolationPlace>(
      const TModelePlacement& modele, std::uint32_t cours, TSemaines semaines, std::int32_t place,
      std::uint8_t genreSemaine)>;

  // The accomplices of the course held at the place, found afresh (an
  // earlier search is forgotten first).
  void Chercher(const TModelePlacement& modele, std::uint32_t cours, TSemaines semaines,
                std::int32_t place, std::uint8_t genreSemaine);
  // Forgets them; true when there were some searched.
  bool Abandonner();
  // A search was made and not abandoned (its list may be empty).
  bool Presents() const { return Presents_; }
  const std::vector<TComplice>& Liste() const { return Liste_; }
  // The kinds of violation of an accomplice (0 for another course).
  std::uint64_t Types(std::uint32_t cours) const;

  // Where the violations come from; without it no violation is found.
  TViolationsALaPlace ViolationsALaPlace;

 private:
  bool Presents_ = false;
  std::vector<TComplice> Liste_;
};

// The place at which the grids' hour lines start again after the midday
// break: the end of the half-board's lunch range when the base counts full
// hours after the break, else 0.
std::int32_t DecalageHeuresPleines(const TParametresRegles& parametres);

}  // namespace zem
