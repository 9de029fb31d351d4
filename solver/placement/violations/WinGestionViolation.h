#pragma once
// The bookkeeping of the violations during a run, on the engine's model: for
// each soft threshold passed (its key), what the contributing courses add up
// to week by week, how many contributions count in each week, and the weeks
// in which the threshold stands passed; for each contribution (a course, or
// a master course and its slave together) its weeks, its amount and the
// weeks in which the violation would remain without it.
//
// Everything a violation holds is derived from its contributions by one
// rule, applied alike when a contribution comes or goes and when the whole
// is rebuilt: the measure and the count of a week are the sums over the
// contributions of that week, and the week is violated when the threshold's
// test says so of that measure and count. So the counts never drift from
// the contributions, whatever the order of the moves; Reconstruire gives the
// same state from the contributions alone.
//
// A violation whose threshold stands passed in no week (its contributions
// recorded in weeks a single course holds, say) is no violation for the
// questions, nor for the tables: Violees lists those that are. A withdrawal
// that takes violated weeks away cuts every contribution to the weeks still
// violated, and drops a violation left with none.
//
// Violations and contributions keep the numbers they were given (a slot
// freed is given again), and every walk goes in key order, so that a run is
// the same on any machine.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "solver/modele/Semaines.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {

// What one course (or one master-slave pair) brings to a violation.
struct TContributionViolation {
  std::uint32_t NumeroCompliceEsclave = 0;
  std::uint32_t NumeroPereCompliceEsclave = 0;
  TSemaines Semaines = 0;
  TMesureViolation Mesure;
};

struct TRelationViolationModele {
  std::uint32_t Violation = 0;
  std::uint32_t Cours = 0;
  std::uint32_t CoursPere = 0;
  std::uint32_t CompliceEsclave = 0;
  std::uint32_t PereCompliceEsclave = 0;
  TSemaines DomaineContribution = 0;
  TSemaines DomaineSiAbsent = 0;
  // The weeks of the contribution that would no longer be violated without it.
  TSemaines Indispensable = 0;
  TMesureViolation Mesure;
  // 2 for a master-slave pair, 1 for a course alone.
  std::int32_t Poids() const { return CompliceEsclave != 0 ? 2 : 1; }
};

struct TViolationModele {
  TCleViolation Cle;
  std::int32_t DebutDP = -1;
  std::int32_t LongueurDP = 0;
  TSemaines DomaineViole = 0;
  std::array<TMesureViolation, 53> Mesures{};     // weeks 1 to 52
  std::array<std::int32_t, 53> NombresDeCours{};  // weeks 1 to 52
  std::vector<std::uint32_t> Relations;           // increasing
  // The weeks in which the other courses' parts were taken in (when it was
  // made, or came to new weeks).
  TSemaines SemainesParcourues = 0;
};

class TGestionViolations {
 public:
  // Whether a week's measure and count pass the threshold of a violation.
  // Absent: as long as two contributions meet in the week.
  using TTestViolation = std::function<bool(const TCleViolation& cle,
                                            const TMesureViolation& mesure, std::int32_t nombre)>;

  explicit TGestionViolations(TTestViolation test = {});
  virtual ~TGestionViolations() = default;

  // Records a contribution of a course (its parent given; the course itself
  // when it has none) to the violation of a key, made when missing: the
  // contribution's weeks are added to those it already brings, the measure
  // of a relation already there taken as the new one. The violation's
  // number.
  std::uint32_t EnregistrerContribution(const TCleViolation& cle, std::int32_t debutDP,
                                        std::int32_t longueurDP, std::uint32_t cours,
                                        std::uint32_t pere, const TContributionViolation& x);
  // Withdraws what a course brings in some weeks (as the contributor or the
  // slave of a pair, or as the parent of either): a relation left without
  // weeks goes; when the violation loses violated weeks, every contribution
  // is cut to the weeks still violated, and a violation left without a
  // violated week goes with its contributions.
  void RetirerCours(std::uint32_t cours, TSemaines semaines = TSemaines(~0ULL));

  // Everything derived from the contributions computed again from them.
  void Reconstruire();

  // ---- Questions of the relaxed evaluation
  // Each asks of the resource and of every resource linked to it (a class
  // with its parts and the groups holding them, a part with its class...).
  // The violations of those resources with the key's code whose weeks
  // without the excluded course (0 none) meet the weeks.
  std::uint32_t CompterViolationsRessource(const TCleViolation& cle, TSemaines semaines,
                                           std::uint32_t coursExclu) const;
  // One of them whose day range meets the key's.
  bool ExisteViolationRessource(const TCleViolation& cle, TSemaines semaines,
                                std::uint32_t coursExclu) const;
  // The codes violated in those weeks without the excluded course, each
  // code counted once per resource, added over the resources.
  std::uint32_t CompterTypesViolesRessource(std::uint8_t genre, std::uint32_t ressource,
                                            std::uint32_t coursExclu, TSemaines semaines) const;
  // The weeks a violation stays violated without a course (a parent stands
  // for its children).
  TSemaines SemainesPersistantesSansCours(std::uint32_t violation, std::uint32_t cours) const;

  // ---- Reading
  const TViolationModele* Violation(std::uint32_t numero) const;
  const TRelationViolationModele* Relation(std::uint32_t numero) const;
  // The violations kept (with their contributions) and relations, increasing.
  std::vector<std::uint32_t> Violations() const;
  // Those whose threshold stands passed in some week.
  std::vector<std::uint32_t> Violees() const;
  std::vector<std::uint32_t> Relations() const;
  std::uint32_t Chercher(const TCleViolation& cle) const;
  void Vider();

 protected:
  // A contribution recorded as EnregistrerContribution records it, what the
  // violation derives from its contributions left to be worked out: the
  // weeks to work it out in are added to aRecalculer. Contributions to one
  // violation recorded so, nothing reading it between them, then one
  // Recalculer over those weeks, leave it as recording each with
  // EnregistrerContribution would: what a week derives follows from the
  // contributions it holds alone, and a week no later contribution touches
  // keeps what it derived last.
  std::uint32_t AjouterContribution(const TCleViolation& cle, std::int32_t debutDP,
                                    std::int32_t longueurDP, std::uint32_t cours,
                                    std::uint32_t pere, const TContributionViolation& x,
                                    TSemaines& aRecalculer);
  // The measures, counts and violated weeks of some weeks from the
  // relations, then the weeks each relation leaves violated without it.
  void Recalculer(std::uint32_t violation, TSemaines semaines);
  void MarquerParcourues(std::uint32_t violation, TSemaines semaines);
  // The contributions cut to the weeks the violation stands passed in; the
  // violation dropped when none is left.
  void Rogner(std::uint32_t violation);
  // The contributions taken out of some weeks: a relation left without
  // weeks goes, a violation left without relations goes.
  void OterSemaines(std::uint32_t violation, TSemaines semaines);
  // The violations of a resource in key order, until an action answers true.
  void ParcourirRessource(std::uint8_t genre, std::uint32_t ressource,
                          const std::function<bool(std::uint32_t violation)>& action) const;
  // The resource and the resources linked to it, each once: the resource
  // alone here, those of the model in a manager that has one.
  using TRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
  virtual void RessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                               TRessources& ressources) const;

 private:
  using TCle = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t,
                          std::uint8_t, std::uint32_t>;
  static TCle CleDe(const TCleViolation& c);
  bool Violee(const TCleViolation& cle, const TMesureViolation& mesure, std::int32_t nombre) const;
  void SupprimerViolation(std::uint32_t violation);
  void SupprimerRelation(std::uint32_t relation);

  TTestViolation test_;
  std::vector<TViolationModele> violations_;  // slot 0 unused
  std::vector<bool> violationVivante_;
  std::vector<TRelationViolationModele> relations_;  // slot 0 unused
  std::vector<bool> relationVivante_;
  std::map<TCle, std::uint32_t> parCle_;
  mutable TRessources liees_;
};

}  // namespace zem
