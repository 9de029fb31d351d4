/*
 * Computes the weekly ceiling of teaching weight and keeps the weekly weights of the classes with
 * a sorted list of the chosen classes' subjects. Minutes are gathered per class and subject by
 * AjouterDuree, while weights, names and ranks are read through Base_. ActualiserPoids refreshes
 * in a fixed order: the class weights, the selection cleaned against them, then the subject list
 * if one is built. AppliquerPoids writes a weight for the selection through Base_, then runs that
 * refresh.
 */
#include "solver/placement/WinPoidsMa.h"

#include <algorithm>

namespace zem {

TLimitesPoidsPedagogiques TLimitesPoidsPedagogiques::ParDefaut(std::int32_t heuresParJour) {
  return {.PoidsMaxDemiJournee = 10 * heuresParJour};
}

namespace WinPoidsMa {

// Bits above 10 are ignored; a set with none of bits 0 to 10 gives -1, which ClesTri turns into
// the key 0.
int PoidsLePlusFort(TEnsemblePoids poids) {
  for (int w = 10; w >= 0; --w)
    if ((poids >> w) & 1u) return w;
  return -1;
}

// The smaller of a sum by half-days and a sum by days. With limits of 10 a morning, 8 an afternoon
// and 15 a day, over five days with one afternoon off, the half-days give 5 * 10 + 4 * 8 = 82 and
// the days 4 * 15 + 10 = 70, so the result is 70.
std::int32_t CalculerLimiteSemaine(const TLimitesPoidsPedagogiques& l, int nombreJours,
                                   const std::array<bool, 7>& matinsNonTravailles,
                                   const std::array<bool, 7>& apresMidisNonTravailles) {
  const std::int32_t m = l.LimiteMatin, j = l.LimiteJournee, a = l.LimiteApresMidi;
  // Without a day limit both half-day limits are needed; with one, a half-day limit of 0 is
  // replaced by PoidsMaxDemiJournee in the sum by half-days.
  if (m * a == 0 && j == 0) return 0;
  std::int32_t matins = 0, apresMidis = 0, pleins = 0;
  for (int d = 0; d < std::min(nombreJours, 7); ++d) {
    const bool matin = !matinsNonTravailles[static_cast<std::size_t>(d)];
    const bool apresMidi = !apresMidisNonTravailles[static_cast<std::size_t>(d)];
    matins += matin ? 1 : 0;
    apresMidis += apresMidi ? 1 : 0;
    pleins += matin && apresMidi ? 1 : 0;
  }
  // A day of half-days only holds its half-day's limit when the day's is larger.
  auto demi = [j](std::int32_t limite) { return limite != 0 && j >= limite ? limite : j; };
  const std::int32_t jours = pleins * j + (matins - pleins) * demi(m) + (apresMidis - pleins) * demi(a);
  const std::int32_t n = l.PoidsMaxDemiJournee;
  const std::int32_t somme = matins * (m != 0 ? m : n) + apresMidis * (a != 0 ? a : n);
  return j != 0 ? std::min(somme, jours) : somme;
}

}  // namespace WinPoidsMa

void TDonneesPoids::AjouterDuree(std::uint32_t classe, std::uint32_t matiere, std::int32_t minutes) {
  if (minutes == 0) return;
  Durees_[{classe, matiere}] += minutes;
}

void TDonneesPoids::OublierDureesClasse(std::uint32_t classe) {
  // Relies on the keys being ordered by class, then subject: the range stops at the first possible
  // key of the next class.
  Durees_.erase(Durees_.lower_bound({classe, 0}), Durees_.lower_bound({classe + 1, 0}));
}

// An output with nothing recorded for it is left untouched, so the caller must set its default
// first.
void TDonneesPoids::DureeEtPoids(std::uint32_t classe, std::uint32_t matiere, std::int32_t& duree,
                                 std::int32_t& poids) const {
  const auto i = Durees_.find({classe, matiere});
  if (i != Durees_.end()) duree = i->second;
  std::int32_t p = 0;
  if (Base_.PoidsLien(classe, matiere, p)) poids = p;
}

std::int32_t TDonneesPoids::PoidsClasseMatiere(std::uint32_t classe, std::uint32_t matiere) const {
  std::int32_t p = 1;
  return Base_.PoidsLien(classe, matiere, p) ? p : 1;
}

const TPoidsClasse* TDonneesPoids::Classe(std::uint32_t classe) const {
  const auto i = std::find_if(Classes_.begin(), Classes_.end(),
                              [&](const TPoidsClasse& c) { return c.Classe == classe; });
  return i != Classes_.end() ? &*i : nullptr;
}

void TDonneesPoids::CalculerPoidsClasses(int mode) {
  // The selection is remembered here, so that a later mode 2 recalculates these same classes even
  // if the selection has changed since.
  if (mode == 0) ClassesARecalculer_ = ClassesChoisies;
  auto calculer = [&](TPoidsClasse& c) { Base_.PoidsHebdomadaire(c.Classe, c.Poids, c.HorsLimite); };
  std::vector<TPoidsClasse> classes;
  for (const std::uint32_t n : Base_.ClassesParNom()) {
    const TPoidsClasse* existante = Classe(n);
    if (existante == nullptr) {
      TPoidsClasse c{.Classe = n, .Nom = Base_.NomClasse(n).substr(0, 16)};
      calculer(c);
      classes.push_back(std::move(c));
      continue;
    }
    TPoidsClasse c = *existante;
    const bool aRecalculer = std::find(ClassesARecalculer_.begin(), ClassesARecalculer_.end(), n) !=
                             ClassesARecalculer_.end();
    // Modes 1 and 3 recalculate every class; a class not seen before was already calculated above,
    // whatever the mode.
    if (mode == 1 || mode == 3 || ((mode == 0 || mode == 2) && aRecalculer)) calculer(c);
    classes.push_back(std::move(c));
  }
  // Replaced last, because Classe searches the old vector throughout the loop; pointers it
  // returned earlier no longer hold.
  Classes_ = std::move(classes);
}

void TDonneesPoids::ActualiserPoids(int mode) {
  CalculerPoidsClasses(mode);
  // Needs the class list just rebuilt, and must precede the subject list, which is made from the
  // remaining selection.
  std::erase_if(ClassesChoisies, [&](std::uint32_t c) { return Classe(c) == nullptr; });
  if (Matieres_) ConstruireListeMatieres(ModeTri_);
}

void TDonneesPoids::ConstruireListeMatieres(int modeTri) {
  ModeTri_ = modeTri;
  if (ClassesChoisies.empty()) {
    Matieres_.reset();
    return;
  }
  Matieres_ = MatieresDesClasses(ClassesChoisies, modeTri);
}

std::vector<TPoidsMatiere> TDonneesPoids::MatieresDesClasses(const std::vector<std::uint32_t>& classes,
                                                             int modeTri) const {
  std::vector<TPoidsMatiere> matieres;
  for (const std::uint32_t classe : classes)
    for (const std::uint32_t m : Base_.MatieresDeClasse(classe)) {
      // A pair without minutes recorded counts none.
      std::int32_t duree = 0;
      std::int32_t lien = 0;
      DureeEtPoids(classe, m, duree, lien);
      const std::int32_t poids = PoidsClasseMatiere(classe, m);
      // A weight outside 0 to 15 gets no bit, which also keeps the shift within range.
      const auto bit = static_cast<TEnsemblePoids>(poids >= 0 && poids < 16 ? 1u << poids : 0u);
      const auto i = std::find_if(matieres.begin(), matieres.end(),
                                  [&](const TPoidsMatiere& x) { return x.Matiere == m; });
      if (i != matieres.end()) {
        i->Duree += duree;
        // 120 minutes at weight 3 in one class and 60 at weight 2 in another give 180 minutes, a
        // total of 480 and bits 2 and 3 set.
        i->PoidsTotal += duree * poids;
        i->Poids = static_cast<TEnsemblePoids>(i->Poids | bit);
        continue;
      }
      if (duree == 0) continue;
      TPoidsMatiere x{.Matiere = m, .Duree = duree, .PoidsTotal = duree * poids, .Poids = bit};
      std::int32_t rangCode = 0, rangLibelle = 0;
      Base_.DecrireMatiere(m, x.Code, x.Libelle, x.Couleur, rangCode, rangLibelle);
      x.Code = x.Code.substr(0, 6);
      x.Libelle = x.Libelle.substr(0, 30);
      matieres.push_back(std::move(x));
    }
  ClesTri(matieres, modeTri);
  return matieres;
}

void TDonneesPoids::CalculerClesTri(int modeTri) {
  if (Matieres_) ClesTri(*Matieres_, modeTri);
}

void TDonneesPoids::ClesTri(std::vector<TPoidsMatiere>& matieres, int modeTri) const {
  for (TPoidsMatiere& x : matieres) {
    std::int32_t couleur = 0, rangCode = 0, rangLibelle = 0;
    std::string code, libelle;
    switch (modeTri) {
      case 1:
      case 2:
      case 3:
        Base_.DecrireMatiere(x.Matiere, code, libelle, couleur, rangCode, rangLibelle);
        x.CleTri = modeTri == 1 ? couleur : modeTri == 2 ? rangCode : rangLibelle;
        break;
      // Negated so that the ascending sort puts the strongest first: weight 10 gives -11, weight 2
      // gives -3.
      case 4: x.CleTri = -1 - WinPoidsMa::PoidsLePlusFort(x.Poids); break;
      case 5: x.CleTri = -1 - x.Duree; break;
      case 6: x.CleTri = -1 - x.PoidsTotal; break;
      default: x.CleTri = 0; break;
    }
  }
  std::stable_sort(matieres.begin(), matieres.end(), [](const TPoidsMatiere& a, const TPoidsMatiere& b) {
    if (a.CleTri != b.CleTri) return a.CleTri < b.CleTri;
    if (a.Libelle != b.Libelle) return a.Libelle < b.Libelle;
    return a.Code < b.Code;
  });
}

bool TDonneesPoids::AppliquerPoids(std::int32_t poids) {
  // A value outside 0 to 10 writes nothing, but the selection still moves on below.
  if (poids >= 0 && poids <= 10) Base_.ModifierPoids(poids, ClassesChoisies, MatieresChoisies);
  bool fermer = true;
  if (MatieresChoisies.size() == 1 && Matieres_) {
    const auto& lignes = *Matieres_;
    const auto i = std::find_if(lignes.begin(), lignes.end(), [&](const TPoidsMatiere& x) {
      return x.Matiere == MatieresChoisies.front();
    });
    // The next subject is picked before the refresh, which may reorder the list under the new
    // weights; on the last line the selection is cleared and true returned.
    if (i != lignes.end() && i + 1 != lignes.end()) {
      MatieresChoisies = {(i + 1)->Matiere};
      fermer = false;
    }
  }
  if (fermer) MatieresChoisies.clear();
  ActualiserPoids(0);
  return fermer;
}

}  // namespace zem
