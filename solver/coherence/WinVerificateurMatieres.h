#pragma once
// The subject step of the coherence checker: each class is tested with the
// constraints between its subjects added (two subjects not in the same
// half-day, not on the same day, not on the same or the next day; at most
// so many places of a subject or a pair a half-day or a day). A week domain
// fails in this step only when its test fails with the constraints and
// passes without them; the failure names the subjects and the constraints
// under test, and the teachers whose unavailabilities and limits took part.
//
// The class is tested subject by subject, teacher by teacher (the courses of
// one teacher with the constraints between their subjects) and pair by
// pair, first on its own and then with the teachers: subject by subject and
// pair by pair with the places where every teacher of the courses is
// unavailable, teacher by teacher with that teacher's unavailabilities and
// limits. Then each subject of several pairs is tested with all its
// partners. A failure with several teachers or several subjects is tried
// again with each of them alone, so that it names the smallest set found.

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/coherence/WinVerificateurRessources.h"

namespace zem {

class TVClasseMatiere : public TVRessource {
 public:
  using TVRessource::TVRessource;

  bool Preparer() override;
  bool Verifier() override;
  void Liberer() override;
  bool Limite(int regle, int detail, std::uint32_t& valeur) const override;
  void CompleterEchec(TVEchec& echec) const override;
  const TVCoucheMatieres* Matieres() const override { return croise_ ? nullptr : &couche_; }
  bool GroupesDeFreres() const override { return true; }

  // The modes of a test: the class as a whole, subject by subject, pair by
  // pair, teacher by teacher, a narrowing retry.
  enum TMode : std::uint8_t { ModeClasse, ModeMatiere, ModePaire, ModeProfesseur, ModeRetrecissement };
  // The sub-modes: the class alone, with the places where every teacher
  // under test is unavailable, with one teacher's unavailabilities and limits.
  enum TSousMode : std::uint8_t { SeuleClasse, IndisposCommunes, UnProfesseur };

 protected:
  bool CoursConcerne(const TVCours& cours) const override;
  void AjouterOccupation(TOccupationTest& occupation, TSemaines semaines) const override;
  void TrierListe(std::vector<const TVCours*>& liste, int mesure) const override;
  void ModeCroise(bool croise) override { croise_ = croise; }
  void RetrecirEchec(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine) override;

 private:
  // The subjects and constraints of the next tests.
  void MettreSousTest(const std::vector<std::uint32_t>& matieres,
                      const std::vector<TContrainteMatiereVerif>& contraintes);
  // The constraints of a set of subjects.
  std::vector<TContrainteMatiereVerif> Rassembler(const std::vector<std::uint32_t>& matieres) const;
  // Every week domain tested in a mode; false at the first that fails.
  bool TesterEnMode(TMode mode, TSousMode sousMode);
  bool Enseigne(const TVCours& cours, std::uint32_t professeur) const;
  const TVRessource* ModeleProfesseur(std::uint32_t professeur) const;
  // The teacher whose limits join the class's in this test, 0 for none.
  std::uint32_t ProfesseurDesLimites() const;
  // A retry of the failing domain in the state set: true when it passes.
  bool Reessayer(TVTypeFrequenceDomaine& split, const TVTypeDomaine& domaine);

  std::vector<TContrainteMatiereVerif> contraintes_;
  std::vector<std::uint32_t> matieres_;
  std::vector<std::uint32_t> sousTest_;
  TVCoucheMatieres couche_;
  bool croise_ = false;
  TMode mode_ = ModeClasse;
  TSousMode sousMode_ = UnProfesseur;
  // The teachers of the class in the order met, their models, and the
  // teachers of each course (by its rank).
  std::vector<std::uint32_t> professeurs_;
  std::vector<std::unique_ptr<TVRessource>> modelesProfesseurs_;
  std::vector<std::vector<std::uint32_t>> professeursDuCours_;
  std::uint32_t professeurCourant_ = 0;
  // Found from the courses of the split while it is gathered in the modes
  // by subject and by pair.
  mutable std::vector<std::uint32_t> professeursSousTest_;
};

}  // namespace zem
