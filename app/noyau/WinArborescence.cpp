/*
 * Walks and changes the navigation tree, whose elements hold a reference to their owning
 * collection and reach their parent through it. Paths, reachability and activation are worked out
 * by climbing from an element to the top, so no element stores a copy of its parents' state.
 * Activation runs in two passes over the same chain: consent is gathered first, then each
 * collection's current pointer is moved, top first. Lookups by path go down instead and answer
 * null as soon as one level is missing.
 */
#include "app/noyau/WinArborescence.h"

#include <algorithm>

namespace zem {

TObjetAffichage::TObjetAffichage(TCollectionAffichage& proprietaire, std::string code)
    : proprietaire_(proprietaire), code_(std::move(code)) {}

TObjetAffichage* TObjetAffichage::Parent() const { return proprietaire_.Proprietaire(); }

// 0 while the element is not in its collection yet, as in its own constructor: IndiceDe then
// answers -1, and Ajouter stores an element only once it is made.
int TObjetAffichage::Numero() const { return proprietaire_.IndiceDe(this) + 1; }

std::string TObjetAffichage::Chemin() const {
  const TObjetAffichage* p = Parent();
  return p ? p->Chemin() + "." + code_ : code_;
}

bool TObjetAffichage::EstCourant() const { return proprietaire_.Courant() == this; }

bool TObjetAffichage::EstAccessible() const {
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!o->Visible || !o->Actif) return false;
  return true;
}

// A candidate is tested with its own parents, so under a hidden tab every sibling display fails
// and the climb goes on to the tabs. The answer may thus be a tab or a work group, not an element
// of the starting level.
TObjetAffichage* TObjetAffichage::PremierFrereAccessible() const {
  for (const TObjetAffichage* o = this; o; o = o->Parent()) {
    const TCollectionAffichage& freres = o->Proprietaire();
    for (int i = 0; i < freres.Nombre(); ++i) {
      TObjetAffichage* f = freres.Element(i);
      if (f != o && f->EstAccessible()) return f;
    }
  }
  return nullptr;
}

bool TObjetAffichage::PeutEtreActive(bool demande) {
  return !SurDemandeActivation || SurDemandeActivation(*this, demande);
}

// Reachability counts the parents even when avecParents is false; that flag only limits who is
// asked and who becomes current.
bool TObjetAffichage::Activer(bool avecParents) {
  if (!EstAccessible() || !AutoriserActivation(avecParents)) return false;
  RendreCourant(avecParents);
  return true;
}

namespace {

// The element and, when asked, its parents, the top first.
std::vector<TObjetAffichage*> Chaine(TObjetAffichage* objet, bool avecParents) {
  std::vector<TObjetAffichage*> chaine;
  for (TObjetAffichage* o = objet; o; o = avecParents ? o->Parent() : nullptr) chaine.push_back(o);
  std::reverse(chaine.begin(), chaine.end());
  return chaine;
}

}  // namespace

bool TObjetAffichage::AutoriserActivation(bool avecParents) {
  // The parents first: a work group that refuses is not asked about its tabs.
  for (TObjetAffichage* o : Chaine(this, avecParents))
    if (!o->EstCourant() && !o->PeutEtreActive(true)) return false;
  return true;
}

// Asks nobody: the caller must have checked already. Each collection's pointer moves before
// SurActivation runs, so the handler finds its element current; it also runs for parents that were
// current before.
void TObjetAffichage::RendreCourant(bool avecParents) {
  for (TObjetAffichage* o : Chaine(this, avecParents)) {
    o->proprietaire_.courant_ = o;
    o->SurActivation();
  }
}

TObjetAffichage* TCollectionAffichage::Element(int indice) const {
  return indice >= 0 && indice < Nombre() ? elements_[static_cast<std::size_t>(indice)].get()
                                          : nullptr;
}

TObjetAffichage* TCollectionAffichage::ParCode(std::string_view code) const {
  for (const auto& e : elements_)
    if (e->Code() == code) return e.get();
  return nullptr;
}

int TCollectionAffichage::IndiceDe(const TObjetAffichage* objet) const {
  for (std::size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i].get() == objet) return static_cast<int>(i);
  return -1;
}

// There is no early exit: the elements after a change must still be evaluated. A parent is
// evaluated before its children.
bool TCollectionAffichage::MettreAJourArborescence(const TContexteArborescence& contexte) {
  bool change = false;
  for (const auto& e : elements_) {
    if (e->SurEvaluation && e->SurEvaluation(*e, contexte)) change = true;
    if (TCollectionAffichage* enfants = e->Enfants())
      if (enfants->MettreAJourArborescence(contexte)) change = true;
  }
  return change;
}

TOnglet* TAffichage::Onglet() const { return dynamic_cast<TOnglet*>(Parent()); }

TGroupeDeTravail* TAffichage::GroupeDeTravail() const {
  const TOnglet* o = Onglet();
  return o ? o->GroupeDeTravail() : nullptr;
}

std::string TAffichage::CheminOnglet() const {
  const TOnglet* o = Onglet();
  return o ? o->Chemin() : std::string();
}

std::string TAffichage::CodeGroupe() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->Code() : std::string();
}

bool TAffichage::EstChemin(std::string_view groupe, std::string_view onglet,
                           std::string_view affichage) const {
  return Chemin() == TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage);
}

TAffichage* TAffichages::AffichageParCode(std::string_view code) const {
  return dynamic_cast<TAffichage*>(ParCode(code));
}

TGroupeDeTravail* TOnglet::GroupeDeTravail() const {
  return dynamic_cast<TGroupeDeTravail*>(Parent());
}

TOnglet* TOnglets::OngletParCode(std::string_view code) const {
  return dynamic_cast<TOnglet*>(ParCode(code));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailParNom(std::string_view code) const {
  return dynamic_cast<TGroupeDeTravail*>(ParCode(code));
}

TAffichage* TGroupesDeTravail::AffichageParChemin(std::string_view groupe, std::string_view onglet,
                                                  std::string_view affichage) const {
  const TGroupeDeTravail* g = GroupeDeTravailParNom(groupe);
  const TOnglet* o = g ? g->Onglets().OngletParCode(onglet) : nullptr;
  return o ? o->Affichages().AffichageParCode(affichage) : nullptr;
}

// Leaving out an empty middle code loses its place: ZEM, nothing and LISTE give "ZEM.LISTE", which
// DecouperChemin reads back as a tab.
std::string TGroupesDeTravail::CheminAffichage(std::string_view groupe, std::string_view onglet,
                                               std::string_view affichage) {
  std::string chemin;
  for (std::string_view partie : {groupe, onglet, affichage}) {
    if (partie.empty()) continue;
    if (!chemin.empty()) chemin += '.';
    chemin += partie;
  }
  return chemin;
}

// "ZEM.PROF.LISTE.X" gives ZEM, PROF and LISTE.X; "ZEM" alone fills the group only. The three
// strings are cleared first, so chemin must not view one of them.
void TGroupesDeTravail::DecouperChemin(std::string_view chemin, std::string& groupe,
                                       std::string& onglet, std::string& affichage) {
  std::string* parties[] = {&groupe, &onglet, &affichage};
  for (std::string* p : parties) p->clear();
  // The display's code takes what is left.
  for (std::size_t n = 0; n < 3 && !chemin.empty(); ++n) {
    const std::size_t point = n < 2 ? chemin.find('.') : std::string_view::npos;
    *parties[n] = std::string(chemin.substr(0, point));
    chemin = point == std::string_view::npos ? std::string_view() : chemin.substr(point + 1);
  }
}

}  // namespace zem
