#pragma once
// What an evaluation records of why places are impossible, as the value
// tables tell it: the diagnostics of the calculation control implement it.
// An evaluation without diagnostics holds none and records nothing.

#include <cstdint>

#include "solver/modele/Semaines.h"

namespace zem {

class TContexteContraintes;

class TCustomDiagnostics {
 public:
  virtual ~TCustomDiagnostics() = default;

  // Prepares for the evaluation of the context's course; the context is read
  // again at every note (its current resource changes along the evaluation).
  virtual void Reinitialiser(const TContexteContraintes& contexte) = 0;
  // A reason at a place in one week or in a set of weeks, for the course or
  // (parRessource) for the context's current resource, with the two
  // identifiers of its cause (0 for none).
  virtual void NoterRaisonSemaine(int semaine, int place, int raison, bool parRessource,
                                  std::int32_t cause, std::int32_t detail) = 0;
  virtual void NoterRaisonSemaines(TSemaines semaines, int place, int raison, bool parRessource,
                                   std::int32_t cause, std::int32_t detail) = 0;
  // A reason over a range of places.
  virtual void NoterRaisonPlaces(TSemaines semaines, int premierePlace, int dernierePlace,
                                 int raison) = 0;
};

}  // namespace zem
