#pragma once
// Running work while a small wait window tells the user what is going on:
// four entry points, one per shape of the work, each through a replaceable
// procedure. The core's default runs the work at once; the screens layer
// installs the plain wait window (Patienc2Fenetre.h) and the program its
// skinned wait windows at start-up. Exceptions of the work pass to the caller
// once the window is gone.

#include <cstdint>
#include <functional>
#include <string>

namespace zem::Patienc2 {

using TProcedure = std::function<void()>;
using TProcedureDonnee = void (*)(void* Donnee);
using TMethodeValeur = std::function<void(std::int32_t Valeur)>;

void ExecuterAvecPatience(const std::string& Message, const TProcedure& Procedure);
void ExecuterAvecPatienceDonnee(const std::string& Message, TProcedureDonnee Procedure,
                                void* Donnee);
// A method of an object (a bound call).
void ExecuterMethodeAvecPatience(const std::string& Message, const TProcedure& Methode);
void ExecuterMethodeAvecPatienceValeur(const std::string& Message, std::int32_t Valeur,
                                       const TMethodeValeur& Methode);

// The four procedure variables; each setter returns the previous procedure,
// and an empty one brings the default back.
using TProcPatience = std::function<void(const std::string& Message, const TProcedure& Procedure)>;
using TProcPatienceDonnee =
    std::function<void(const std::string& Message, TProcedureDonnee Procedure, void* Donnee)>;
using TProcPatienceMethode = TProcPatience;
using TProcPatienceMethodeValeur = std::function<void(
    const std::string& Message, std::int32_t Valeur, const TMethodeValeur& Methode)>;

TProcPatience DefinirProcPatience(TProcPatience proc);
TProcPatienceDonnee DefinirProcPatienceDonnee(TProcPatienceDonnee proc);
TProcPatienceMethode DefinirProcPatienceMethode(TProcPatienceMethode proc);
TProcPatienceMethodeValeur DefinirProcPatienceMethodeValeur(TProcPatienceMethodeValeur proc);

// Installs one procedure that shows the message while any work runs in all
// four variables.
void DefinirProcedures(
    const std::function<void(const std::string& Message, const TProcedure& Travail)>& proc);

}  // namespace zem::Patienc2
