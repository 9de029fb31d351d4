/*
 * Runs constraints over the values of places, level by level, and keeps track of the set each one
 * belongs to. Ajouter enters a constraint in its level and in the lists by key, Retirer undoes
 * both, and FiltrerNiveaux rebuilds the lists by key without the constraints that cannot be
 * active. The walks ask EstActive just before applying a constraint. Since a rule may change the
 * set during a walk, the length is fixed at the start, and the walks by key watch
 * ChangementsParCle_ to know when to read their list again.
 */
#include "solver/placement/WinContraintes.h"

#include <algorithm>

#include "framework/Assertion.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

// TContrainte

TContrainte::TContrainte(TRaisons raisons, TContrainte* parent)
    : Raisons(raisons),
      Jeu(parent != nullptr ? parent->Jeu : nullptr),
      Parent(parent),
      ContexteJeu_(parent != nullptr ? parent->ContexteJeu_ : nullptr) {}

TContrainte::~TContrainte() {
  // The derived part is already destroyed here; Retirer only compares the pointer and writes base
  // fields, so it calls nothing that is gone.
  if (Jeu != nullptr) Jeu->Retirer(this);
}

bool TContrainte::EstActive(TSemaines) const {
  const TContexteContraintes* contexte = Contexte();
  if (contexte == nullptr) return false;
  if (Raisons == 0) return true;
  // One reason left unrelaxed is enough: with Raisons 6 and relaxed reasons 2, bit 4 remains and
  // the constraint is active; with relaxed reasons 6, nothing remains.
  return (Raisons & ~contexte->RaisonsAssouplies) != 0;
}

// TContrainteIndirecte

TContrainteIndirecte::~TContrainteIndirecte() { DefinirNombreValeursIntermediaires(0); }

void TContrainteIndirecte::DefinirNombreValeursIntermediaires(int n) {
  // A negative count becomes zero and new slots start null. Shrinking drops pointers without
  // giving the tables back, so RendreValeursIntermediaires must come first when tables are held.
  Valeurs_.resize(static_cast<std::size_t>(std::max(n, 0)), nullptr);
}

// TJeuDeContraintes

TJeuDeContraintes::TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte)
    : Contexte_(std::move(contexte)) {}

TJeuDeContraintes::~TJeuDeContraintes() {
  Contexte_.reset();
  // A constraint may stand in several levels: each is freed once, out of the
  // set, so that it does not come back to take itself out.
  std::vector<TContrainte*> toutes;
  for (auto& niveau : Niveaux_) {
    toutes.insert(toutes.end(), niveau.begin(), niveau.end());
    niveau.clear();
  }
  for (auto& niveau : ParCle_)
    for (auto& liste : niveau) liste.clear();
  // std::unique removes only adjacent duplicates, hence the sort before it.
  std::sort(toutes.begin(), toutes.end());
  toutes.erase(std::unique(toutes.begin(), toutes.end()), toutes.end());
  for (TContrainte* c : toutes) {
    // With Jeu null the destructor skips Retirer, and with both pointers null Contexte() stays
    // consistent, the context being already destroyed.
    c->Jeu = nullptr;
    c->ContexteJeu_ = nullptr;
    delete c;
  }
}

void TJeuDeContraintes::Ajouter(int niveau, std::initializer_list<TContrainte*> contraintes) {
  ZEM_ASSERT(niveau >= 0 && niveau < NombreNiveaux);
  auto& liste = Niveaux_[static_cast<std::size_t>(niveau)];
  auto& parCle = ParCle_[static_cast<std::size_t>(niveau)];
  for (TContrainte* c : contraintes) {
    liste.push_back(c);
    // Each set bit of Portee puts the constraint in one list: a value of 5 (bits 0 and 2) enters
    // it in the lists of keys 0 and 2.
    for (int k = 0; k < NombreCles; ++k)
      if ((c->Portee >> k & 1) != 0) parCle[static_cast<std::size_t>(k)].push_back(c);
    c->Jeu = this;
    c->ContexteJeu_ = Contexte_.get();
  }
  ++ChangementsParCle_;
  // The newcomers have not been asked PeutEtreActive, so the next FiltrerNiveaux must sort
  // everything afresh.
  FiltreAJour_ = false;
}

void TJeuDeContraintes::Retirer(TContrainte* contrainte) {
  // Erasing by value removes every occurrence, in this level and the others, so no list keeps a
  // pointer the caller may delete.
  for (auto& niveau : Niveaux_) std::erase(niveau, contrainte);
  for (auto& niveau : ParCle_)
    for (auto& liste : niveau) std::erase(liste, contrainte);
  ++Retraits_;
  ++ChangementsParCle_;
  FiltreAJour_ = false;
  contrainte->Jeu = nullptr;
  contrainte->ContexteJeu_ = nullptr;
}

void TJeuDeContraintes::AppliquerNiveau(int niveau, TValeursPlaces& valeurs, TSemaines semaines) {
  const auto& liste = Niveaux_[static_cast<std::size_t>(niveau)];
  const std::size_t n = liste.size();
  // A constraint that takes itself out shortens the level: its end is then nearer.
  for (std::size_t i = 0; i < n && i < liste.size(); ++i) {
    // Access is by index because a rule that calls Ajouter may reallocate the level's storage,
    // which would invalidate an iterator.
    TContrainte* c = liste[i];
    if (c->EstActive(semaines)) c->Appliquer(valeurs, semaines);
  }
}

void TJeuDeContraintes::AppliquerNiveauIndirect(int niveau, TValeursPlaces& valeurs,
                                                std::span<const std::uint32_t> liens,
                                                TSemaines semaines) {
  const auto& liste = Niveaux_[static_cast<std::size_t>(niveau)];
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i) {
    ZEM_ASSERT(dynamic_cast<TContrainteIndirecte*>(liste[i]) != nullptr);
    // The cast is valid only if the level holds nothing but indirect constraints. The walk does
    // not take or return the intermediate tables: that has to happen around it.
    auto* c = static_cast<TContrainteIndirecte*>(liste[i]);
    if (c->EstActive(semaines)) c->AppliquerAuxCoursLies(liens, valeurs, semaines);
  }
}

void TJeuDeContraintes::FiltrerNiveaux() {
  if (!FiltreAJour_) {
    Filtrables_.clear();
    for (const auto& niveau : Niveaux_)
      for (TContrainte* c : niveau)
        if (!c->PeutEtreActive() &&
            std::none_of(Filtrables_.begin(), Filtrables_.end(),
                         [&](const TFiltrable& f) { return f.Contrainte == c; }))
          Filtrables_.push_back({c, false});
    FiltreAJour_ = true;
    // The rebuild is unconditional here, as the lists may still hold constraints just found
    // unable, or lack some that an earlier sort left out.
    ConstruireParCle();
    return;
  }
  bool change = false;
  for (TFiltrable& f : Filtrables_) {
    const bool possible = f.Contrainte->PeutEtreActive();
    if (possible != f.Possible) {
      f.Possible = possible;
      change = true;
    }
  }
  // Without a changed answer the lists are already right, and leaving them alone spares a running
  // walk from reading its list again.
  if (change) ConstruireParCle();
}

void TJeuDeContraintes::ConstruireParCle() {
  ++ChangementsParCle_;
  const auto exclue = [&](const TContrainte* c) {
    return std::any_of(Filtrables_.begin(), Filtrables_.end(),
                       [&](const TFiltrable& f) { return f.Contrainte == c && !f.Possible; });
  };
  // Going through each level in order gives every key list the level's order, which the walks rely
  // on. Portee is read again here, so a change made since Ajouter takes effect.
  for (std::size_t n = 0; n < Niveaux_.size(); ++n) {
    for (auto& liste : ParCle_[n]) liste.clear();
    for (TContrainte* c : Niveaux_[n]) {
      if (exclue(c)) continue;
      for (int cle = 0; cle < NombreCles; ++cle)
        if ((c->Portee >> cle & 1) != 0) ParCle_[n][static_cast<std::size_t>(cle)].push_back(c);
    }
  }
}

template <class Applique>
void TJeuDeContraintes::ParcourirNiveau(int niveau, int cle, TSemaines semaines,
                                        Applique&& applique) {
  ZEM_ASSERT(niveau >= 0 && niveau < NombreNiveaux && cle >= 0 && cle < NombreCles);
  const auto& liste = ParCle_[static_cast<std::size_t>(niveau)][static_cast<std::size_t>(cle)];
#ifdef ZEM_INVARIANTS
  // Every constraint of the level the walk passes, asked where the whole
  // level would ask it, is inactive. Those added on the way wait for the
  // next walk; once one has left, the level no longer says where the walk
  // stands.
  const auto& toutes = Niveaux_[static_cast<std::size_t>(niveau)];
  const std::size_t taille = toutes.size();
  const std::uint64_t retraits = Retraits_;
  std::size_t vue = 0;
  // Checks the constraints between the last one seen and the next of the key list, then steps over
  // that one. A null argument matches no entry and so checks the rest of the level.
  const auto passerJusqua = [&](const TContrainte* suivante) {
    if (Retraits_ != retraits) return;
    for (; vue < taille && toutes[vue] != suivante; ++vue)
      ZEM_ASSERT_MSG(!toutes[vue]->EstActive(semaines),
                     "a constraint a walk by key passes is inactive for that walk");
    if (vue < taille) ++vue;
  };
#endif
  // The constraints of the list when the walk begins, by pointer: those
  // added on the way wait for the next walk, and one that leaves shortens
  // the list (its end is then nearer). Only a rule applied may change the
  // walks: the list is read again after one that did, instead of its
  // length at every constraint.
  const std::size_t n = liste.size();
  TContrainte* const* debut = liste.data();
  TContrainte* const* fin = debut + n;
  for (TContrainte* const* p = debut; p < fin; ++p) {
    TContrainte* c = *p;
#ifdef ZEM_INVARIANTS
    passerJusqua(c);
    const std::uint64_t avant = ChangementsParCle_;
#endif
    const bool active = c->EstActive(semaines);
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(ChangementsParCle_ == avant,
                   "asking a constraint whether it is active leaves the walks as they are");
#endif
    if (!active) continue;
    const std::uint64_t changements = ChangementsParCle_;
    applique(c);
    // The list's storage may have moved, so the pointers are rebuilt from the index. If the rule
    // at index 2 of 5 adds one, the list has 6 entries but reste stays 5; p is set back to index 2
    // and the loop's increment takes it to 3.
    if (ChangementsParCle_ != changements) {
      const std::size_t suivante = static_cast<std::size_t>(p - debut) + 1;
      const std::size_t reste = std::min(n, liste.size());
      if (suivante >= reste) break;
      debut = liste.data();
      fin = debut + reste;
      p = debut + (suivante - 1);
    }
  }
#ifdef ZEM_INVARIANTS
  passerJusqua(nullptr);
#endif
}

void TJeuDeContraintes::AppliquerNiveau(int niveau, TValeursPlaces& valeurs, TSemaines semaines,
                                        int cle) {
  ParcourirNiveau(niveau, cle, semaines, [&](TContrainte* c) { c->Appliquer(valeurs, semaines); });
}

void TJeuDeContraintes::AppliquerNiveauIndirect(int niveau, TValeursPlaces& valeurs,
                                                std::span<const std::uint32_t> liens,
                                                TSemaines semaines, int cle) {
  ParcourirNiveau(niveau, cle, semaines, [&](TContrainte* c) {
    ZEM_ASSERT(dynamic_cast<TContrainteIndirecte*>(c) != nullptr);
    static_cast<TContrainteIndirecte*>(c)->AppliquerAuxCoursLies(liens, valeurs, semaines);
  });
}

void TJeuDeContraintes::AppliquerNiveauxRessource(TValeursPlaces& valeurs, TSemaines semaines,
                                                  std::span<const std::uint32_t> liens, int cle) {
  // Level 2 goes first, so the indirect constraints of level 3 work on the values it has already
  // marked.
  AppliquerNiveau(2, valeurs, semaines, cle);
  AppliquerNiveauIndirect(3, valeurs, liens, semaines, cle);
}

}  // namespace zem
