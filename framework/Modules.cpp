#include "framework/Modules.h"

#include <algorithm>
#include <cstring>

namespace zem::Modules {

namespace {

TProcTrace& Trace() {
  static TProcTrace trace;
  return trace;
}

std::vector<TModule>& Demarres() {
  static std::vector<TModule> modules;
  return modules;
}

std::vector<void (*)()>& EtapesFinales() {
  static std::vector<void (*)()> etapes;
  return etapes;
}

}  // namespace

TProcTrace DefinirTrace(TProcTrace trace) {
  TProcTrace precedente = Trace();
  Trace() = std::move(trace);
  return precedente;
}

void Tracer(const std::string& ligne) {
  if (Trace()) Trace()(ligne);
}

std::vector<TModule> Concatener(std::initializer_list<std::vector<TModule>> listes) {
  std::vector<TModule> modules;
  for (const auto& liste : listes) modules.insert(modules.end(), liste.begin(), liste.end());
  return modules;
}

void Initialiser(const std::vector<TModule>& modules) {
  for (const TModule& m : modules) {
    auto& demarres = Demarres();
    const bool deja = std::any_of(demarres.begin(), demarres.end(),
                                  [&](const TModule& d) { return std::strcmp(d.Nom, m.Nom) == 0; });
    if (deja) continue;
    Tracer(std::string("Initialisation du module ") + m.Nom + ".");
    demarres.push_back(m);
    if (m.Initialiser) m.Initialiser();
  }
}

bool Demarre(std::string_view nom) {
  const auto& demarres = Demarres();
  return std::any_of(demarres.begin(), demarres.end(),
                     [&](const TModule& d) { return nom == d.Nom; });
}

void Finaliser() {
  auto& demarres = Demarres();
  while (!demarres.empty()) {
    const TModule m = demarres.back();
    demarres.pop_back();
    Tracer(std::string("Finalisation du module ") + m.Nom + ".");
    if (m.Finaliser) m.Finaliser();
  }
  for (auto etape : EtapesFinales()) etape();
}

void AjouterEtapeFinale(void (*etape)()) {
  auto& etapes = EtapesFinales();
  if (std::find(etapes.begin(), etapes.end(), etape) == etapes.end()) etapes.push_back(etape);
}

}  // namespace zem::Modules
