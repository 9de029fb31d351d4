#pragma once
// The checker's model of one teacher, class or room for the occupation
// step: its courses over the weeks of the displayed period, its week
// domains (runs of weeks that lie in the same periods) and, per domain, the
// split on which the capacity test runs.

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/coherence/WinVerificateurZones.h"

namespace zem {

class TVContexte;

struct TVTypeDomaine {
  TSemaines Semaines = 0;
  // The resource's unavailabilities over these weeks, per week of the fortnight.
  TOccupationTest Occupation;
};

class TVRessource : public TVSujetTest {
 public:
  TVRessource(TVContexte& verificateur, const TRessourceVerif& ressource);

  std::uint8_t Genre() const { return ressource_.Genre; }
  std::uint32_t Numero() const { return ressource_.Numero; }
  const TRessourceVerif& Donnees() const { return ressource_; }

  // Builds the courses and week domains; false when there is nothing to check.
  bool Preparer();
  // False at the first week domain that fails (its failure left last).
  bool Verifier();
  void Liberer();

  bool Limite(int regle, int detail, std::uint32_t& valeur) const override;
  std::uint32_t NombreDOccurences() const override;
  std::uint32_t TauxOccupation() const override { return ressource_.TauxOccupation; }
  void CompleterEchec(TVEchec& echec) const override;

  const std::vector<TVTypeDomaine>& Domaines() const { return domaines_; }
  const std::vector<TVCours>& Cours() const { return cours_; }
  // Gathers the courses of a split over the domain; false when none.
  bool Rassembler(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) const;

 private:
  void CreerDomaines();
  void AjouterLesCours(TSemaines semaines);

  TVContexte& verificateur_;
  const TRessourceVerif& ressource_;
  std::int32_t indiceDomaine_ = -1;
  TSemaines semaines_ = 0;
  std::vector<TVCours> cours_;
  std::vector<TVTypeDomaine> domaines_;
  std::unique_ptr<TVTypeFrequenceDomaine> split_;
};

// Folds the unavailabilities over the weeks into the two weeks of the
// fortnight: a place is blocked in a week of the fortnight when an
// unavailability covers it during one of the weeks of that kind.
void ReplierIndisponibilites(const TBaseVerification& base,
                             const std::vector<TIndisponibiliteVerif>& indisponibilites,
                             TSemaines semaines, TOccupationTest& occupation);

}  // namespace zem
