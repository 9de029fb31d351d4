#pragma once
// The application object of the core, without any screen: the process-wide
// instance and its purge pool.
//
// The program registers its own application class (derived from
// TApplicationCorvane) before anything asks for the instance:
//
//   TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
//
// Instance() then creates an object of that class on its first call (a plain
// TApplicationCorvane when no class was registered, as in the tests) and
// registers TFinaliseurApplication, which frees it at program end.
//
// The purge pool holds objects that nobody keeps: it owns them and frees them
// when it is drained. The main loop drains it at its outermost turn only
// (never inside a nested modal loop, whose callers may still use what they put
// in), tests drain it explicitly, and program end drains it for good. An
// object is in the pool only when someone puts it there (CreerAPurger,
// AjouterObjetAPurger, IObjetAPurger::Abandonner); a holder that keeps such an
// object beyond the current turn takes it back (RetirerObjetAPurger,
// IObjetAPurger::Conserver) and then owns it. Objects made on the stack or
// held in a std::unique_ptr are never in the pool.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "framework/ObjetInterfacable.h"

namespace zem {

class ICollectable;
class IVerifiable;
class TErreur;

class TApplicationCorvane : public TObjetInterfacable {
 public:
  using TFabrique = std::unique_ptr<TApplicationCorvane> (*)();

  ~TApplicationCorvane() override;
  const char* NomClasse() const override { return "TApplicationCorvane"; }

  // The class Instance() creates from now on.
  static void EnregistrerClasse(TFabrique fabrique);
  template <class T>
  static void EnregistrerClasse() {
    static_assert(std::is_base_of_v<TApplicationCorvane, T>);
    EnregistrerClasse(
        []() -> std::unique_ptr<TApplicationCorvane> { return std::make_unique<T>(); });
  }

  // The application object, created on the first call.
  static TApplicationCorvane* Instance();
  // Whether the application object exists (asks nothing to be created).
  static bool Existe();

  // Puts an object into the pool, which then owns it; a collectable is
  // switched off first. Returns its index in the pool, or its index + 1 when
  // it was there already; -1 for a null object.
  static int AjouterObjetAPurger(TObject* objet);
  // Takes an object out of the pool without freeing it (its caller owns it
  // again): true when it was there. Never creates the application object.
  static bool RetirerObjetAPurger(TObject* objet);
  // Frees the objects that were in the pool when the drain started; objects
  // put in while it runs wait for the next drain. Returns how many were freed.
  // Runs the collection pass (below), then frees those objects.
  static int PurgerObjets();

  // The collection pass: objects that free, at each drain of the pool, what
  // they handed out during the turn (the data model's article factories).
  // An object stays in the pass until it takes itself out (before it goes).
  static void EnregistrerCollectable(ICollectable* objet);
  static void RetirerCollectable(ICollectable* objet);
  static void Collecter();
  static int NombreObjetsAPurger();

  // The verification pass: objects that check their own coherence at each
  // idle turn of the outer loop (the data model's referentiel and tables).
  // An object stays in the pass until it takes itself out (before it goes).
  static void AjouterVerifiable(IVerifiable* objet);
  static void RetirerVerifiable(IVerifiable* objet);
  static void Verifier();

  // Each pass walks its registered objects that are switched on, in the order
  // they came, each with its own options, and gathers the error trees they
  // answer under one root ("TApplicationCorvane.Collecter" or
  // "TApplicationCorvane.Verifier"), told to this event. A pass asked for
  // while one of the same kind runs does nothing.
  using TSurErreurs = std::function<void(TErreur& erreur)>;
  TSurErreurs SurErreurs;

 protected:
  TApplicationCorvane() = default;

 private:
  friend class TFinaliseurApplication;
  struct TEntree {
    std::unique_ptr<TObject> objet;
    std::uint64_t numero;  // order of arrival, to tell the drained batch apart
  };
  int Purger(std::uint64_t limite);
  void PurgerTout();

  std::vector<TEntree> pool_;
  std::uint64_t prochainNumero_ = 0;
};

// Frees the application object at program end, after draining its pool.
class TFinaliseurApplication : public TClasseFinalisable {
 public:
  static void Finaliser();
};

// Creates an object and puts it into the purge pool: it is freed at the next
// drain unless a holder takes it back first.
template <class T, class... A>
T* CreerAPurger(A&&... arguments) {
  static_assert(std::is_base_of_v<TObject, T>);
  auto objet = std::make_unique<T>(std::forward<A>(arguments)...);
  T* resultat = objet.get();
  TApplicationCorvane::AjouterObjetAPurger(objet.release());
  return resultat;
}

// An object told when it is put into the purge pool, before the pool owns
// it: an object that takes part in collection passes switches itself off, so
// that no pass visits an object on its way out.
class IAbandonAuPool {
 public:
  virtual void SurAbandonAuPool() = 0;

 protected:
  ~IAbandonAuPool() = default;
};

}  // namespace zem
