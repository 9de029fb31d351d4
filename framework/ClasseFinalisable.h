#pragma once
// Classes finalised at program end: the guards of the process-wide singletons.
//
// A guard class is never instantiated. It is known by its class operation
// Finaliser, which frees the singleton it guards and then takes the class out
// of the finalisation list (TClasseFinalisable::Desenregistrer). The accessor
// of a singleton creates it on its first call and registers its guard class at
// that moment:
//
//   struct TGardeTable : TClasseFinalisable {
//     static void Finaliser() { LibererTable(); Desenregistrer(&Finaliser); }
//   };
//   ... TClasseFinalisable::Enregistrer(&TGardeTable::Finaliser);
//
// At program end (after the modules have ended) the registered classes are
// finalised, first registered first.

#include <cstddef>

namespace zem {

class TClasseFinalisable {
 public:
  // A finalisable class, known by its Finaliser.
  using TClasse = void (*)();

  TClasseFinalisable() = delete;

  // Adds the class to the finalisation list (created on the first
  // registration); a class already in it is not added again.
  static void Enregistrer(TClasse classe);
  // Takes the class out of the list, freeing nothing; nothing happens when the
  // list does not exist or does not hold the class.
  static void Desenregistrer(TClasse classe);

  static bool EstEnregistree(TClasse classe);
  static std::size_t NombreEnregistrees();

  // Program end: while the list is not empty, call the Finaliser of its first
  // class (which takes the class out). A Finaliser that leaves its class in the
  // list cannot loop for ever: the walk stops after 101 more calls than the
  // list held at the start. Then the list is freed. Registered to run after
  // the modules end; tests may call it directly.
  static void FinaliserListe();
};

}  // namespace zem
