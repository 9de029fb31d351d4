#pragma once
// Objects that may be left to the application's purge pool (see
// ApplicationCorvane.h), and the base of the objects that take themselves out
// of it when they are freed.

#include "framework/ObjetInterfacable.h"

namespace zem {

// An object that can be left to the purge pool and taken back.
class IObjetAPurger {
 public:
  // Puts the object (back) into the pool; its place there (place + 1 when it
  // was there already).
  virtual int Abandonner() = 0;
  // Takes the object out of the pool without freeing it; whether it was there.
  virtual bool Conserver() = 0;

 protected:
  ~IObjetAPurger() = default;
};

// An owning object list that takes itself out of the purge pool when it is
// freed, so that whoever frees it first (its creator or the pool) frees it
// once. The base of the visitors. Create one to be left to the pool with
// CreerAPurger<T>(...).
class TCustomRemovable : public TListeObjetsInterfacable {
 public:
  TCustomRemovable() : TListeObjetsInterfacable(true) {}
  ~TCustomRemovable() override;
  const char* NomClasse() const override { return "TCustomRemovable"; }
};

}  // namespace zem
