#pragma once
// Start and end of the program's modules, in one explicit ordered list rather
// than in static initialisers: main and each test program give the list, the
// modules start in its order and end in the reverse order. Every start and end
// passes "Initialisation du module X." / "Finalisation du module X." to the
// trace hook, which does nothing unless someone installs one.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zem::Modules {

using TProcTrace = std::function<void(const std::string& ligne)>;

// Installs the trace hook (an empty function removes it); returns the previous one.
TProcTrace DefinirTrace(TProcTrace trace);
// Passes a line to the trace hook.
void Tracer(const std::string& ligne);

struct TModule {
  const char* Nom;
  void (*Initialiser)();  // may be null
  void (*Finaliser)();    // may be null
};

// The lists one after the other, in the order given.
std::vector<TModule> Concatener(std::initializer_list<std::vector<TModule>> listes);

// Starts the modules of the list in order (each once, even when given again).
void Initialiser(const std::vector<TModule>& modules);
// Whether the module of that name has started and not ended.
bool Demarre(std::string_view nom);
// Ends every started module in reverse order, then runs the end-of-program
// steps registered below (release of process-wide singletons).
void Finaliser();

// A step run once by Finaliser after the modules have ended (the finalisation
// of registered singleton classes).
void AjouterEtapeFinale(void (*etape)());

}  // namespace zem::Modules
