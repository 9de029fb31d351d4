/*
 * Sends each shape of work to its own installed procedure, or runs it directly when there is none.
 * Every entry point first creates a TTraitementEnCours, so Patience counts the work as in progress
 * until it returns or throws. DefinirProcedures fills the four variables from a single procedure
 * by wrapping the shapes that take an argument.
 */
#include "framework/noyau/Patienc2.h"

#include "framework/noyau/Patience.h"

namespace zem::Patienc2 {

namespace {

struct TEtat {
  TProcPatience patience;
  TProcPatienceDonnee donnee;
  TProcPatienceMethode methode;
  TProcPatienceMethodeValeur methodeValeur;
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

template <class T>
T Remplacer(T& variable, T nouvelle) {
  T precedente = std::move(variable);
  variable = std::move(nouvelle);
  return precedente;
}

}  // namespace

void ExecuterAvecPatience(const std::string& Message, const TProcedure& Procedure) {
  Patience::TTraitementEnCours enCours;
  // Called through a copy, so the work may replace the installed procedure without destroying the
  // one that is running. The other three entry points do the same.
  const TProcPatience proc = Etat().patience;
  if (proc)
    proc(Message, Procedure);
  else
    Procedure();
}

void ExecuterAvecPatienceDonnee(const std::string& Message, TProcedureDonnee Procedure,
                                void* Donnee) {
  Patience::TTraitementEnCours enCours;
  const TProcPatienceDonnee proc = Etat().donnee;
  if (proc)
    proc(Message, Procedure, Donnee);
  else
    Procedure(Donnee);
}

void ExecuterMethodeAvecPatience(const std::string& Message, const TProcedure& Methode) {
  Patience::TTraitementEnCours enCours;
  const TProcPatienceMethode proc = Etat().methode;
  if (proc)
    proc(Message, Methode);
  else
    Methode();
}

void ExecuterMethodeAvecPatienceValeur(const std::string& Message, std::int32_t Valeur,
                                       const TMethodeValeur& Methode) {
  Patience::TTraitementEnCours enCours;
  const TProcPatienceMethodeValeur proc = Etat().methodeValeur;
  if (proc)
    proc(Message, Valeur, Methode);
  else
    Methode(Valeur);
}

TProcPatience DefinirProcPatience(TProcPatience proc) {
  return Remplacer(Etat().patience, std::move(proc));
}
TProcPatienceDonnee DefinirProcPatienceDonnee(TProcPatienceDonnee proc) {
  return Remplacer(Etat().donnee, std::move(proc));
}
TProcPatienceMethode DefinirProcPatienceMethode(TProcPatienceMethode proc) {
  return Remplacer(Etat().methode, std::move(proc));
}
TProcPatienceMethodeValeur DefinirProcPatienceMethodeValeur(TProcPatienceMethodeValeur proc) {
  return Remplacer(Etat().methodeValeur, std::move(proc));
}

void DefinirProcedures(
    const std::function<void(const std::string& Message, const TProcedure& Travail)>& proc) {
  // Handled apart because a lambda wrapped around an empty procedure would not itself be empty:
  // the default would not come back and the call would throw std::bad_function_call.
  if (!proc) {
    DefinirProcPatience({});
    DefinirProcPatienceDonnee({});
    DefinirProcPatienceMethode({});
    DefinirProcPatienceMethodeValeur({});
    return;
  }
  // These two shapes have the same signature as proc and need no wrapper.
  DefinirProcPatience(proc);
  DefinirProcPatienceMethode(proc);
  // proc is captured by value since the wrapper outlives this call. The inner lambda refers to the
  // wrapper's own parameters, so proc must run the work before it returns and not keep it for
  // later.
  DefinirProcPatienceDonnee(
      [proc](const std::string& m, TProcedureDonnee p, void* d) { proc(m, [&] { p(d); }); });
  DefinirProcPatienceMethodeValeur([proc](const std::string& m, std::int32_t v,
                                          const TMethodeValeur& p) { proc(m, [&] { p(v); }); });
}

}  // namespace zem::Patienc2
