/*
 * Builds trees of messages and keeps one process-wide pointer, courant_, to the node where the
 * latest tree was started or continued. Both CreerDans forms end in AjouterSous, which hands the
 * node to its parent and updates that pointer; the form taking a root variable first passes
 * through RacineDe. The pointer owns nothing, so a node's destructor clears it when it designates
 * that node.
 */
#include "framework/Erreur.h"

namespace zem {

namespace {

TCustomReponse* courant_ = nullptr;

TCustomReponse* RacineDe(std::unique_ptr<TErreur>& racine, const TErreur& noeud) {
  if (!racine) {
    // A new tree: the previous one, owned by whoever received it, is only forgotten.
    courant_ = nullptr;
    // The virtual NouvelleInstance behind this call gives the root the class of the first error,
    // even when noeud is seen as a plain TErreur.
    racine = noeud.CreerMemeClasse("");
  }
  return racine.get();
}

TErreur* AjouterSous(std::unique_ptr<TErreur> noeud, TCustomReponse& parent) {
  if (courant_ != nullptr && !courant_->Contient(&parent)) courant_ = nullptr;
  // Taken before the move, which leaves noeud empty; the tree owns the node from then on.
  TErreur* resultat = noeud.get();
  parent.Ajouter(std::move(noeud));
  if (courant_ == nullptr) courant_ = &parent;
  return resultat;
}

}  // namespace

TCustomReponse::~TCustomReponse() {
  if (courant_ == this) courant_ = nullptr;
}

std::string TCustomReponse::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  return traceur->EcrireValeur("Message", Message);
}

TCustomReponse* TCustomReponse::NouvelleInstance(const std::string& message) const {
  return new TCustomReponse(message);
}

TErreur::TErreur(const std::string& message)
    : TCustomReponse(message.empty() ? std::string("Erreur globale") : message) {}

TErreur* TErreur::NouvelleInstance(const std::string& message) const {
  return new TErreur(message);
}

TErreur* TErreur::CreerDans(const std::string& message, std::unique_ptr<TErreur>& racine) {
  return CreerDans(std::make_unique<TErreur>(message), racine);
}

TErreur* TErreur::CreerDans(const std::string& message, TCustomReponse& parent) {
  return CreerDans(std::make_unique<TErreur>(message), parent);
}

TErreur* TErreur::CreerDans(std::unique_ptr<TErreur> noeud, std::unique_ptr<TErreur>& racine) {
  if (!noeud) return nullptr;
  TCustomReponse* parent = RacineDe(racine, *noeud);
  return AjouterSous(std::move(noeud), *parent);
}

TErreur* TErreur::CreerDans(std::unique_ptr<TErreur> noeud, TCustomReponse& parent) {
  if (!noeud) return nullptr;
  return AjouterSous(std::move(noeud), parent);
}

void TErreur::AttacherA(std::unique_ptr<TErreur> erreur, std::unique_ptr<TErreur>& racine) {
  if (!erreur) return;
  if (!racine) {
    racine = erreur->CreerMemeClasse("");
    // Only a root made here becomes the current tree; attaching to an existing root leaves
    // courant_ as it was.
    courant_ = racine.get();
  }
  racine->Ajouter(std::move(erreur));
}

namespace Erreur {

TCustomReponse* ArbreErreursCourant() { return courant_; }

void Finaliser() { courant_ = nullptr; }

}  // namespace Erreur

}  // namespace zem
