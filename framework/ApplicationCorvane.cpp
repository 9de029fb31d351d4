#include "framework/ApplicationCorvane.h"

#include "framework/Collectable.h"
#include "framework/Erreur.h"
#include "framework/Verifiable.h"

#include <algorithm>
#include <limits>


namespace zem {

namespace {

TApplicationCorvane* instance_ = nullptr;
TApplicationCorvane::TFabrique fabrique_ = nullptr;

}  // namespace

TApplicationCorvane::~TApplicationCorvane() { PurgerTout(); }

void TApplicationCorvane::EnregistrerClasse(TFabrique fabrique) { fabrique_ = fabrique; }

TApplicationCorvane* TApplicationCorvane::Instance() {
  if (instance_ == nullptr) {
    std::unique_ptr<TApplicationCorvane> application =
        fabrique_ ? fabrique_() : std::unique_ptr<TApplicationCorvane>(new TApplicationCorvane());
    instance_ = application.release();
    TClasseFinalisable::Enregistrer(&TFinaliseurApplication::Finaliser);
  }
  return instance_;
}

bool TApplicationCorvane::Existe() { return instance_ != nullptr; }

int TApplicationCorvane::AjouterObjetAPurger(TObject* objet) {
  if (objet == nullptr) return -1;
  // An object left to the pool is on its way out: no collection pass may
  // visit it any more.
  if (auto* abandon = dynamic_cast<IAbandonAuPool*>(objet)) abandon->SurAbandonAuPool();
  auto& pool = Instance()->pool_;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i].objet.get() == objet) return static_cast<int>(i) + 1;
  pool.push_back({std::unique_ptr<TObject>(objet), instance_->prochainNumero_++});
  return static_cast<int>(pool.size()) - 1;
}

bool TApplicationCorvane::RetirerObjetAPurger(TObject* objet) {
  if (instance_ == nullptr || objet == nullptr) return false;
  auto& pool = instance_->pool_;
  const auto it = std::find_if(pool.begin(), pool.end(),
                               [&](const TEntree& e) { return e.objet.get() == objet; });
  if (it == pool.end()) return false;
  it->objet.release();  // NOLINT: the caller owns it again
  pool.erase(it);
  return true;
}

int TApplicationCorvane::Purger(std::uint64_t limite) {
  // One object at a time, each taken out of the pool before it is freed: its
  // destructor (or one it calls) may put objects in or take others back.
  int liberes = 0;
  for (;;) {
    const auto it = std::find_if(pool_.begin(), pool_.end(),
                                 [&](const TEntree& e) { return e.numero < limite; });
    if (it == pool_.end()) return liberes;
    std::unique_ptr<TObject> objet = std::move(it->objet);
    pool_.erase(it);
    objet.reset();
    ++liberes;
  }
}

void TApplicationCorvane::PurgerTout() {
  while (!pool_.empty()) Purger(std::numeric_limits<std::uint64_t>::max());
}

namespace {

template <class Traits>
struct TInscrits {
  std::vector<typename Traits::Interface*> objets;
  bool enCours = false;
};

// Never destroyed: an object freed among the statics at program end still
// takes itself out of its pass.
template <class Traits>
TInscrits<Traits>& Inscrits() {
  static auto* inscrits = new TInscrits<Traits>;
  return *inscrits;
}

template <class Traits>
void Inscrire(typename Traits::Interface* objet) {
  auto& o = Inscrits<Traits>().objets;
  if (objet && std::find(o.begin(), o.end(), objet) == o.end()) o.push_back(objet);
}

template <class Traits>
void Desinscrire(typename Traits::Interface* objet) {
  auto& o = Inscrits<Traits>().objets;
  o.erase(std::remove(o.begin(), o.end(), objet), o.end());
}

// One pass of either kind over its registered objects.
template <class Traits>
void Passer(const char* nomRacine) {
  auto& inscrits = Inscrits<Traits>();
  if (inscrits.enCours) return;
  inscrits.enCours = true;
  struct Fin {
    bool& enCours;
    ~Fin() { enCours = false; }
  } fin{inscrits.enCours};
  // A copy: one object's pass may take others out (or free them, which
  // takes them out).
  const std::vector<typename Traits::Interface*> tous = inscrits.objets;
  std::unique_ptr<TErreur> racine;
  for (auto* objet : tous) {
    const auto& o = inscrits.objets;
    if (std::find(o.begin(), o.end(), objet) == o.end()) continue;
    if (!Traits::Actif(*objet)) continue;
    std::unique_ptr<TErreur> retour;
    Traits::Passer(*objet, objet->GetOptions(), retour);
    if (retour) TErreur::AttacherA(std::move(retour), racine);
  }
  if (!racine) return;
  racine->Message = nomRacine;
  if (instance_ != nullptr && instance_->SurErreurs) instance_->SurErreurs(*racine);
}

}  // namespace

void TApplicationCorvane::EnregistrerCollectable(ICollectable* objet) {
  Inscrire<TTraitsCollecte>(objet);
}

void TApplicationCorvane::RetirerCollectable(ICollectable* objet) {
  Desinscrire<TTraitsCollecte>(objet);
}

void TApplicationCorvane::Collecter() { Passer<TTraitsCollecte>("TApplicationCorvane.Collecter"); }

void TApplicationCorvane::AjouterVerifiable(IVerifiable* objet) {
  Inscrire<TTraitsVerification>(objet);
}

void TApplicationCorvane::RetirerVerifiable(IVerifiable* objet) {
  Desinscrire<TTraitsVerification>(objet);
}

void TApplicationCorvane::Verifier() { Passer<TTraitsVerification>("TApplicationCorvane.Verifier"); }

int TApplicationCorvane::PurgerObjets() {
  Collecter();
  if (instance_ == nullptr) return 0;
  return instance_->Purger(instance_->prochainNumero_);
}

int TApplicationCorvane::NombreObjetsAPurger() {
  return instance_ ? static_cast<int>(instance_->pool_.size()) : 0;
}

void TFinaliseurApplication::Finaliser() {
  if (instance_ != nullptr) {
    // Drained while the whole application object still lives; what its
    // destructor may still put in is freed by the destructor itself.
    instance_->PurgerTout();
    delete instance_;
    instance_ = nullptr;
  }
  TClasseFinalisable::Desenregistrer(&TFinaliseurApplication::Finaliser);
}

}  // namespace zem
