#pragma once
// The subject step of the coherence checker: each class is tested with the
// constraints between its subjects added (two subjects not in the same
// half-day, not on the same day, not on the same or the next day; at most
// so many places of a subject or a pair a half-day or a day). A week domain
// fails in this step only when its test fails with the constraints and
// passes without them; the failure names the subjects and the constraints
// under test. The class is tested subject by subject, then pair by pair,
// then each subject of several pairs with all its partners.

#include <cstdint>
#include <vector>

#include "solver/coherence/WinVerificateurRessources.h"

namespace zem {

class TVClasseMatiere : public TVRessource {
 public:
  using TVRessource::TVRessource;

  bool Preparer() override;
  bool Verifier() override;
  void Liberer() override;
  void CompleterEchec(TVEchec& echec) const override;
  const TVCoucheMatieres* Matieres() const override { return croise_ ? nullptr : &couche_; }

 protected:
  bool CoursConcerne(const TVCours& cours) const override;
  void ModeCroise(bool croise) override { croise_ = croise; }

 private:
  // The subjects and constraints of the next tests.
  void MettreSousTest(const std::vector<std::uint32_t>& matieres,
                      const std::vector<TContrainteMatiereVerif>& contraintes);
  // The constraints of a set of subjects.
  std::vector<TContrainteMatiereVerif> Rassembler(const std::vector<std::uint32_t>& matieres) const;

  std::vector<TContrainteMatiereVerif> contraintes_;
  std::vector<std::uint32_t> matieres_;
  std::vector<std::uint32_t> sousTest_;
  TVCoucheMatieres couche_;
  bool croise_ = false;
};

}  // namespace zem
