#include "solver/coherence/WinVerificateurMatieres.h"

#include <algorithm>
#include <set>

namespace zem {

namespace {

bool Dans(const std::vector<std::uint32_t>& liste, std::uint32_t v) {
  return std::find(liste.begin(), liste.end(), v) != liste.end();
}

}  // namespace

bool TVClasseMatiere::Preparer() {
  if (!TVRessource::Preparer()) return false;
  contraintes_.clear();
  matieres_.clear();
  // The class's constraints of the kinds checked, one per pair and kind.
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> vues;
  for (const TContrainteMatiereVerif& k : Contexte().Base().ContraintesMatieres) {
    if (k.Classe != 0 && k.Classe != Numero()) continue;
    if (k.Genre == 3 || k.Genre > 5) continue;
    if (!vues.insert({k.Matiere1, k.Matiere2, k.Genre}).second) continue;
    contraintes_.push_back(k);
    if (!Dans(matieres_, k.Matiere1)) matieres_.push_back(k.Matiere1);
  }
  std::sort(matieres_.begin(), matieres_.end());
  const bool unCours = std::any_of(Cours().begin(), Cours().end(),
                                   [&](const TVCours& c) { return Dans(matieres_, c.Matiere); });
  if (!unCours) {
    Liberer();
    return false;
  }
  return true;
}

void TVClasseMatiere::Liberer() {
  TVRessource::Liberer();
  contraintes_.clear();
  matieres_.clear();
  sousTest_.clear();
  couche_ = {};
  croise_ = false;
}

bool TVClasseMatiere::CoursConcerne(const TVCours& cours) const {
  return Dans(sousTest_, cours.Matiere);
}

std::vector<TContrainteMatiereVerif> TVClasseMatiere::Rassembler(
    const std::vector<std::uint32_t>& matieres) const {
  std::vector<TContrainteMatiereVerif> r;
  const auto prendre = [&](const TContrainteMatiereVerif& k) {
    if (std::none_of(r.begin(), r.end(), [&](const TContrainteMatiereVerif& x) { return x.Numero == k.Numero; }))
      r.push_back(k);
  };
  for (const std::uint32_t s : matieres)
    for (const TContrainteMatiereVerif& k : contraintes_) {
      if (k.Matiere1 != s) continue;
      const bool maximum = k.Genre == 4 || k.Genre == 5;
      if (k.Matiere2 != s && !Dans(matieres, k.Matiere2) && !maximum) continue;
      prendre(k);
      if (maximum && !Dans(matieres, k.Matiere2))
        for (const TContrainteMatiereVerif& retour : contraintes_)
          if (retour.Matiere1 == k.Matiere2 && retour.Matiere2 == s) prendre(retour);
    }
  return r;
}

void TVClasseMatiere::MettreSousTest(const std::vector<std::uint32_t>& matieres,
                                     const std::vector<TContrainteMatiereVerif>& contraintes) {
  sousTest_ = matieres;
  couche_.Contraintes = contraintes;
  couche_.MatieresDuCours.assign(Cours().size(), {});
  for (const TVCours& c : Cours())
    if (Dans(sousTest_, c.Matiere)) couche_.MatieresDuCours[c.Rang] = {c.Matiere};
}

bool TVClasseMatiere::Verifier() {
  for (TVTypeDomaine& d : DomainesModifiables()) PreparerDomaine(d);
  Contexte().OublierEchecs();
  // Subject by subject.
  for (const std::uint32_t s : matieres_) {
    MettreSousTest({s}, Rassembler({s}));
    if (!TesterDomainesCroises()) return false;
  }
  // Pair by pair: the constraints between the two subjects both ways and
  // those of each subject with itself.
  std::set<std::pair<std::uint32_t, std::uint32_t>> paires;
  for (const TContrainteMatiereVerif& k : contraintes_) {
    if (k.Matiere1 == k.Matiere2) continue;
    if (!paires.insert(std::minmax(k.Matiere1, k.Matiere2)).second) continue;
    std::vector<TContrainteMatiereVerif> entre;
    for (const TContrainteMatiereVerif& x : contraintes_)
      if ((x.Matiere1 == k.Matiere1 || x.Matiere1 == k.Matiere2) &&
          (x.Matiere2 == k.Matiere1 || x.Matiere2 == k.Matiere2))
        entre.push_back(x);
    MettreSousTest({k.Matiere1, k.Matiere2}, entre);
    if (!TesterDomainesCroises()) return false;
  }
  // The subjects of more than one pair, each with all its partners: the
  // constraints between any two of them.
  for (const std::uint32_t s : matieres_) {
    std::vector<std::uint32_t> groupe{s};
    for (const auto& [m1, m2] : paires) {
      if (m1 == s && !Dans(groupe, m2)) groupe.push_back(m2);
      if (m2 == s && !Dans(groupe, m1)) groupe.push_back(m1);
    }
    if (groupe.size() < 3) continue;
    std::vector<TContrainteMatiereVerif> entre;
    for (const TContrainteMatiereVerif& x : contraintes_)
      if (Dans(groupe, x.Matiere1) && Dans(groupe, x.Matiere2)) entre.push_back(x);
    MettreSousTest(groupe, entre);
    if (!TesterDomainesCroises()) return false;
  }
  sousTest_.clear();
  return true;
}

void TVClasseMatiere::CompleterEchec(TVEchec& echec) const {
  for (const TContrainteMatiereVerif& k : couche_.Contraintes) AjouterIndice(echec.ContraintesMatieres, k.Numero);
  for (const std::uint32_t m : sousTest_) AjouterIndice(echec.Matieres, m);
  TVRessource::CompleterEchec(echec);
}

}  // namespace zem
