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
  ~TVRessource() override = default;

  std::uint8_t Genre() const { return ressource_.Genre; }
  std::uint32_t Numero() const { return ressource_.Numero; }
  const TRessourceVerif& Donnees() const { return ressource_; }

  // Builds the courses and week domains; false when there is nothing to check.
  virtual bool Preparer();
  // False at the first week domain that fails (its failure left last).
  virtual bool Verifier();
  virtual void Liberer();

  bool Limite(int regle, int detail, std::uint32_t& valeur) const override;
  std::uint32_t NombreDOccurences() const override;
  std::uint32_t TauxOccupation() const override { return ressource_.TauxOccupation; }
  void CompleterEchec(TVEchec& echec) const override;

  const std::vector<TVTypeDomaine>& Domaines() const { return domaines_; }
  const std::vector<TVCours>& Cours() const { return cours_; }
  // Gathers the courses of a split over the domain; false when none.
  bool Rassembler(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) const;

 protected:
  // The courses a test takes (all of them here).
  virtual bool CoursConcerne(const TVCours&) const { return true; }
  // The order in which the test places the courses of a list (measure 0
  // by places, 1 by weighted places).
  virtual void TrierListe(std::vector<const TVCours*>& liste, int mesure) const;
  // What other resources add to the places blocked for a test.
  virtual void AjouterOccupation(TOccupationTest&, TSemaines) const {}
  // Folds the resource's unavailabilities into the domain.
  void PreparerDomaine(TVTypeDomaine& domaine) const;
  // The crossed variants: the constraints that another resource or the
  // subjects add are left out while the mode is on.
  virtual void ModeCroise(bool) {}
  // Runs the failing domain's capacity test again in crossed mode with the
  // rules of the last failure: true when it then passes (the failure is one
  // of the variant); otherwise the failures are forgotten.
  bool VerifierCroise(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine);
  // Every week domain (folded before) tested, and in crossed mode again
  // when it fails: false at the first domain whose failure is one of the
  // variant (its failure left last).
  bool TesterDomainesCroises();
  // Called on a domain whose failure counts, before the test gives up: a
  // variant may look for a narrower explanation (its failure then left last).
  virtual void RetrecirEchec(TVTypeFrequenceDomaine&, const TVTypeDomaine&) {}
  TVContexte& Contexte() const { return verificateur_; }
  std::vector<TVTypeDomaine>& DomainesModifiables() { return domaines_; }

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

// A teacher checked with each class of its service: a week domain fails
// only when the teacher's courses with that class do not fit with the
// class's unavailabilities and limits added, and fit without them.
class TVProfesseurAvecService : public TVRessource {
 public:
  using TVRessource::TVRessource;

  bool Preparer() override;
  bool Verifier() override;
  void Liberer() override;
  bool Limite(int regle, int detail, std::uint32_t& valeur) const override;
  void CompleterEchec(TVEchec& echec) const override;

 protected:
  bool CoursConcerne(const TVCours& cours) const override;
  void AjouterOccupation(TOccupationTest& occupation, TSemaines semaines) const override;

 protected:
  void ModeCroise(bool croise) override { croise_ = croise; }

 private:
  // The classes of the service, in the order met, with their models.
  std::vector<std::uint32_t> classes_;
  std::vector<std::unique_ptr<TVRessource>> modeles_;
  // The classes of each course (by its rank).
  std::vector<std::vector<std::uint32_t>> classesDuCours_;
  std::int32_t classeCourante_ = -1;
  bool croise_ = false;
};

// A class checked with its teaching team: a week domain fails only when the
// class's courses do not fit once the places where every teacher of the team
// is unavailable are closed too, and fit without them. The teachers of the
// team are those of the class's courses (a teacher of several occurrences
// left out).
class TVClasseAvecEquipe : public TVRessource {
 public:
  using TVRessource::TVRessource;

  bool Preparer() override;
  bool Verifier() override;
  void Liberer() override;
  void CompleterEchec(TVEchec& echec) const override;

 protected:
  void AjouterOccupation(TOccupationTest& occupation, TSemaines semaines) const override;
  void ModeCroise(bool croise) override { croise_ = croise; }

 private:
  // The teachers of each course (by its rank).
  std::vector<std::vector<std::uint32_t>> professeursDuCours_;
  // The teachers of the courses of the last test, in the order met.
  mutable std::vector<std::uint32_t> fusionnes_;
  bool croise_ = false;
};

// Folds the unavailabilities over the weeks into the two weeks of the
// fortnight: a place is blocked in a week of the fortnight when an
// unavailability covers it during one of the weeks of that kind.
void ReplierIndisponibilites(const TBaseVerification& base,
                             const std::vector<TIndisponibiliteVerif>& indisponibilites,
                             TSemaines semaines, TOccupationTest& occupation);

// The limit of a rule for two resources taken together, from the limit of
// each (false: none): the other's when one has none, else the tighter one
// (the larger guaranteed free slots and the one-half-day-a-day flag, the
// smaller of the other maxima).
bool CombinerLimites(int regle, int detail, bool propre, std::uint32_t& valeur, bool autre,
                     std::uint32_t autreValeur);

}  // namespace zem
