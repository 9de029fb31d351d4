/*
 * Keeps the list of base files, indexed by base number, and tells the listeners when a name, a
 * loaded state or a modified state really changes. The setters look the entry up, ignore one out
 * of range, store the new value and only then call the listener, which therefore sees the list up
 * to date. A listener may itself change the list, so an entry is looked up again after a call that
 * can reach one.
 */
#include "store/MultiFichier.h"

#include <algorithm>

namespace zem {

// The pointer leads into the vector, so it must not be used after an entry is added or removed.
TFichier* TMultiFichier::Entree(std::int32_t indice) {
  if (indice < 0 || indice >= NombreFichiers()) return nullptr;
  return &fichiers_[static_cast<std::size_t>(indice)];
}

const TFichier* TMultiFichier::Entree(std::int32_t indice) const {
  if (indice < 0 || indice >= NombreFichiers()) return nullptr;
  return &fichiers_[static_cast<std::size_t>(indice)];
}

void TMultiFichier::AjouterFichier() {
  fichiers_.emplace_back();
  courant_ = NombreFichiers() - 1;
}

std::int32_t TMultiFichier::SupprimerFichier(std::int32_t indice) {
  // The empty list is tested first, so it answers 3 whatever the index.
  if (fichiers_.empty()) return 3;
  if (!Entree(indice)) return 2;
  SetCharge(indice, false);
  // A listener may have changed the list.
  if (!Entree(indice)) return 0;
  // The entries after this one move down by one, and so do their base numbers.
  fichiers_.erase(fichiers_.begin() + indice);
  // Keeps the current index inside the shorter list: with entry 2 of three current, min(2, 1)
  // gives 1; when the only entry goes, min(0, -1) gives -1.
  courant_ = std::min(courant_, NombreFichiers() - 1);
  return 0;
}

std::int32_t TMultiFichier::NombreActifs() const {
  return static_cast<std::int32_t>(std::count_if(fichiers_.begin(), fichiers_.end(),
                                                 [](const TFichier& f) { return f.Active; }));
}

void TMultiFichier::SetNomFichier(std::int32_t indice, const std::string& nom) {
  TFichier* f = Entree(indice);
  if (!f || f->NomFichier == nom) return;
  f->NomFichier = nom;
  if (SurNomFichier) SurNomFichier(indice, nom);
}

void TMultiFichier::SetRepertoire(std::int32_t indice, const std::string& repertoire) {
  if (TFichier* f = Entree(indice)) f->Repertoire = repertoire;
}

void TMultiFichier::SetModifie(std::int32_t indice, bool modifie) {
  TFichier* f = Entree(indice);
  // Only setting the flag requires a loaded base; clearing it is always accepted.
  if (!f || f->Modifie == modifie || (modifie && !f->Charge)) return;
  f->Modifie = modifie;
  if (SurModification) SurModification(indice, modifie);
}

void TMultiFichier::SetCharge(std::int32_t indice, bool charge) {
  TFichier* f = Entree(indice);
  if (!f) return;
  // Done while the entry still counts as loaded, so listeners hear of the cleared modification
  // before the unloading.
  if (!charge) SetModifie(indice, false);
  f = Entree(indice);
  if (!f || f->Charge == charge) return;
  f->Charge = charge;
  if (SurChargement) SurChargement(indice, charge);
}

void TMultiFichier::SetActive(std::int32_t indice, bool active) {
  if (TFichier* f = Entree(indice)) f->Active = active;
}

std::string TMultiFichier::NomFichierBase(std::int32_t indice) const {
  const TFichier* f = Entree(indice);
  return f ? f->NomFichier : std::string();
}

std::string TMultiFichier::RepertoireBase(std::int32_t indice) const {
  const TFichier* f = Entree(indice);
  return f ? f->Repertoire : std::string();
}

bool TMultiFichier::BaseChargee(std::int32_t indice) const {
  const TFichier* f = Entree(indice);
  return f && f->Charge;
}

bool TMultiFichier::BaseModifiee(std::int32_t indice) const {
  const TFichier* f = Entree(indice);
  return f && f->Modifie;
}

void TMultiFichier::Vider() {
  fichiers_.clear();
  courant_ = -1;
}

namespace MultiFichier {

TMultiFichier& FichiersZEM() {
  static TMultiFichier liste;
  return liste;
}

void Finaliser() {
  TMultiFichier& liste = FichiersZEM();
  // The listeners go first, so none stays attached to the list, which lives until the program
  // exits.
  liste.SurChargement = nullptr;
  liste.SurModification = nullptr;
  liste.SurNomFichier = nullptr;
  liste.Vider();
}

}  // namespace MultiFichier

}  // namespace zem
