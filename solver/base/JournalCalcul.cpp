#include "solver/base/JournalCalcul.h"

#include <utility>

#include "model/UniteTable.h"

namespace zem {

namespace {

// The innermost run journal open (they nest as the store's journals do).
TJournalCalcul* Ouvert = nullptr;

}  // namespace

TJournalCalcul::TJournalCalcul() : Englobant_(Ouvert) {
  Ouvert = this;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (u->Handle() == nullptr) continue;
    TCompteurs c;
    c.Unite = u;
    u->LireDernierIdent(c.DernierIdent);
    for (std::size_t n = 1; n <= u->Description().CompteursSupplementaires; ++n)
      c.Autres.push_back(u->Compteur(n));
    Compteurs_.push_back(std::move(c));
  }
}

TJournalCalcul::~TJournalCalcul() { Ouvert = Englobant_; }

void TJournalCalcul::Annuler() {
  Journal_.Annuler();
  for (const TCompteurs& c : Compteurs_) {
    c.Unite->FixerDernierIdent(c.DernierIdent);
    for (std::size_t n = 1; n <= c.Autres.size(); ++n) c.Unite->FixerCompteur(n, c.Autres[n - 1]);
  }
  // The file holds what a save wrote since: the base no longer is its file.
  if (Enregistre_) UniteTable::SignalerBaseModifiee();
  Enregistre_ = false;
}

void TJournalCalcul::NoterEnregistrement() {
  for (TJournalCalcul* j = Ouvert; j != nullptr; j = j->Englobant_) j->Enregistre_ = true;
}

}  // namespace zem
