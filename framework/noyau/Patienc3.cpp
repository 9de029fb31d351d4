/*
 * Repeats a step through the installed loop procedure, or in a plain loop without one, while
 * Patience counts the whole run as one piece of work.
 */
#include "framework/noyau/Patienc3.h"

#include "framework/noyau/Patience.h"

namespace zem::Patienc3 {

namespace {

TProcBoucle& Proc() {
  static TProcBoucle proc;
  return proc;
}

}  // namespace

void ExecuterAvecCompteur(std::int32_t Nombre, const std::string& Message,
                          const TProcedure& Procedure) {
  // Returns before the installed procedure is called, so a zero count opens no window.
  if (Nombre <= 0) return;
  Patience::TTraitementEnCours enCours;
  const TProcBoucle proc = Proc();
  if (proc) {
    // The procedure receives a single step and the count, and does the repeating itself.
    proc(Message, Nombre, Procedure);
    return;
  }
  for (std::int32_t i = 0; i < Nombre; ++i) Procedure();
}

void ExecuterBoucleAvecPatience(const std::string& Message, const TProcedure& Procedure,
                                std::int32_t Nombre) {
  ExecuterAvecCompteur(Nombre, Message, Procedure);
}

TProcBoucle DefinirProcBoucle(TProcBoucle proc) {
  TProcBoucle precedente = std::move(Proc());
  Proc() = std::move(proc);
  return precedente;
}

}  // namespace zem::Patienc3
