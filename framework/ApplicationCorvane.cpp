#include "framework/ApplicationCorvane.h"

#include "framework/Collectable.h"
#include "framework/Erreur.h"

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

std::vector<ICollectable*>& Collectables() {
  static std::vector<ICollectable*> collectables;
  return collectables;
}

}  // namespace

void TApplicationCorvane::EnregistrerCollectable(ICollectable* objet) {
  auto& c = Collectables();
  if (objet && std::find(c.begin(), c.end(), objet) == c.end()) c.push_back(objet);
}

void TApplicationCorvane::RetirerCollectable(ICollectable* objet) {
  auto& c = Collectables();
  c.erase(std::remove(c.begin(), c.end(), objet), c.end());
}

void TApplicationCorvane::Collecter() {
  // A copy: collecting one object may take others out of the pass.
  const std::vector<ICollectable*> tous = Collectables();
  for (ICollectable* objet : tous) {
    const auto& c = Collectables();
    if (std::find(c.begin(), c.end(), objet) == c.end()) continue;
    if (!objet->GetCollecteActive()) continue;
    std::unique_ptr<TErreur> erreur;
    objet->Collecter(objet->GetOptions(), erreur);
  }
}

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
