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
  if (Jeu != nullptr) Jeu->Retirer(this);
}

bool TContrainte::EstActive(TSemaines) const {
  const TContexteContraintes* contexte = Contexte();
  if (contexte == nullptr) return false;
  if (Raisons == 0) return true;
  return (Raisons & ~contexte->RaisonsAssouplies) != 0;
}

// TContrainteIndirecte

TContrainteIndirecte::~TContrainteIndirecte() { DefinirNombreValeursIntermediaires(0); }

void TContrainteIndirecte::DefinirNombreValeursIntermediaires(int n) {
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
  std::sort(toutes.begin(), toutes.end());
  toutes.erase(std::unique(toutes.begin(), toutes.end()), toutes.end());
  for (TContrainte* c : toutes) {
    c->Jeu = nullptr;
    c->ContexteJeu_ = nullptr;
    delete c;
  }
}

void TJeuDeContraintes::Ajouter(int niveau, std::initializer_list<TContrainte*> contraintes) {
  ZEM_ASSERT(niveau >= 0 && niveau < NombreNiveaux);
  auto& liste = Niveaux_[static_cast<std::size_t>(niveau)];
  for (TContrainte* c : contraintes) {
    liste.push_back(c);
    c->Jeu = this;
    c->ContexteJeu_ = Contexte_.get();
  }
}

void TJeuDeContraintes::Retirer(TContrainte* contrainte) {
  for (auto& niveau : Niveaux_) std::erase(niveau, contrainte);
  contrainte->Jeu = nullptr;
  contrainte->ContexteJeu_ = nullptr;
}

void TJeuDeContraintes::AppliquerNiveau(int niveau, TValeursPlaces& valeurs, TSemaines semaines) {
  const auto& liste = Niveaux_[static_cast<std::size_t>(niveau)];
  const std::size_t n = liste.size();
  // A constraint that takes itself out shortens the level: its end is then nearer.
  for (std::size_t i = 0; i < n && i < liste.size(); ++i) {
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
    auto* c = static_cast<TContrainteIndirecte*>(liste[i]);
    if (c->EstActive(semaines)) c->AppliquerAuxCoursLies(liens, valeurs, semaines);
  }
}

void TJeuDeContraintes::AppliquerNiveauxRessource(TValeursPlaces& valeurs, TSemaines semaines,
                                                  std::span<const std::uint32_t> liens) {
  AppliquerNiveau(2, valeurs, semaines);
  AppliquerNiveauIndirect(3, valeurs, liens, semaines);
}

}  // namespace zem
