#include "framework/Arbre.h"

#include "framework/TraiterInstance.h"

#include <vector>

namespace zem {

TCustomArbre::~TCustomArbre() {
  Detacher();
  while (Count() > 0) {
    TCustomArbre* enfant = Enfant(0);
    enfant->Detacher();
    delete enfant;
  }
}

TCustomArbre* TCustomArbre::Enfant(int indice) const {
  return static_cast<TCustomArbre*>(Items(indice));
}

void TCustomArbre::Detacher() {
  if (parent_ == nullptr) return;
  parent_->TObjectList::Extract(this);
  parent_ = nullptr;
}

int TCustomArbre::Ajouter(TCustomArbre* noeud) {
  if (noeud == nullptr || noeud == this || noeud->parent_ == this) return -1;
  if (noeud->Contient(this)) {
    // This node lies under the node added: it takes that node's place first,
    // so that no cycle forms. A root has no place to give.
    TCustomArbre* ancienParent = noeud->parent_;
    if (ancienParent == nullptr) return -1;
    Detacher();
    ancienParent->Ajouter(this);
  }
  noeud->Detacher();
  noeud->parent_ = this;
  return TObjectList::Add(noeud);
}

bool TCustomArbre::Retirer(TCustomArbre* noeud) {
  if (noeud == nullptr || !Contient(noeud)) return false;
  noeud->Detacher();
  return true;
}

bool TCustomArbre::Contient(const TCustomArbre* noeud) const {
  for (const TCustomArbre* n = noeud; n != nullptr; n = n->parent_)
    if (n == this) return true;
  return false;
}

bool TCustomArbre::Parcourir(TCustomTraiterInstance& visiteur) {
  // A snapshot of the children: the visitor may free the one it is given,
  // which then leaves this node's list.
  std::vector<TCustomArbre*> enfants;
  enfants.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) enfants.push_back(Enfant(i));
  bool reponse = false;
  for (TCustomArbre* enfant : enfants) {
    reponse = visiteur.Traiter(enfant);
    if (reponse) break;
  }
  return reponse;
}

std::string TCustomArbre::TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  std::string texte;
  for (int i = 0; i < Count(); ++i) texte += Enfant(i)->Tracer(detail, traceur);
  return texte;
}

}  // namespace zem
