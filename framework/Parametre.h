#pragma once
// Named parameter objects, handed to the operations of the typed arrays (the
// cell being copied is IndiceElement).
//
// A parameter is an ordinary object: make it on the stack or hold it in a
// std::unique_ptr for the operation that needs it. One meant to outlive its
// maker with nobody keeping it is made with CreerAPurger<T>(...) or left with
// Abandonner() (never one on the stack: the pool frees what it holds); a
// holder takes it back with Conserver() and then frees it itself. A parameter
// freed by its holder leaves the pool first.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ApplicationCorvane.h"
#include "framework/ObjetAPurger.h"
#include "framework/Serializable.h"
#include "framework/Tracable.h"

namespace zem {

class TCustomParametre : public TDelegueTracable<TCustomSerializable>, public IObjetAPurger {
 public:
  explicit TCustomParametre(std::string nom = "") : Nom(std::move(nom)) {}
  ~TCustomParametre() override;
  const char* NomClasse() const override { return "TCustomParametre"; }

  // A parameter of class T read from a reader (Lire with an empty context).
  template <class T = TCustomParametre>
  static std::unique_ptr<T> CreerDepuis(ILecteur* lecteur) {
    static_assert(std::is_base_of_v<TCustomParametre, T>);
    auto parametre = std::make_unique<T>();
    parametre->Lire(lecteur, nullptr);
    return parametre;
  }

  // Copies Nom from another parameter.
  virtual void Assigner(const TCustomParametre& autre) { Nom = autre.Nom; }

  // The block with Detail 0 through the default sink when tracing is on.
  std::string Resume() override { return ResumeParBloc(); }

  int Abandonner() override { return TApplicationCorvane::AjouterObjetAPurger(this); }
  bool Conserver() override { return TApplicationCorvane::RetirerObjetAPurger(this); }

  std::string Nom;
  // While a typed array copies its cells through the parameter: the cell being copied.
  std::int32_t IndiceElement = 0;
};

}  // namespace zem
