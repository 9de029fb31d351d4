#pragma once
// Visitors applied to the objects of a collection (a tree's children, an
// object array). A visitor is an ordinary object: make it on the stack for one
// walk, or with CreerAPurger<T>(...) to leave it to the purge pool.

#include <cstdint>
#include <string>

#include "framework/ObjetAPurger.h"
#include "framework/Traceur.h"

namespace zem {

class TCustomTraiterInstance : public TCustomRemovable {
 public:
  const char* NomClasse() const override { return "TCustomTraiterInstance"; }
  // False goes on with the walk; true stops it.
  virtual bool Traiter(TObject* instance);
};

// Gathers the blocks (or, in summary mode, the summaries separated by CR LF)
// of the traceable instances it is given.
class TTracerInstance : public TCustomTraiterInstance {
 public:
  TTracerInstance(std::uint8_t detail, bool modeResume, TCustomTraceur* traceur)
      : Traceur(traceur), Detail(detail), ModeResume(modeResume) {}
  const char* NomClasse() const override { return "TTracerInstance"; }
  bool Traiter(TObject* instance) override;

  TCustomTraceur* Traceur;  // none: the default sink
  std::uint8_t Detail;
  std::string Texte;
  bool ModeResume;
};

class TCompterInstances : public TCustomTraiterInstance {
 public:
  const char* NomClasse() const override { return "TCompterInstances"; }
  bool Traiter(TObject* instance) override;

  int Nombre = 0;
};

// Frees every instance it is given.
class TSupprimerInstances : public TCustomTraiterInstance {
 public:
  const char* NomClasse() const override { return "TSupprimerInstances"; }
  bool Traiter(TObject* instance) override;
};

}  // namespace zem
