#pragma once
// Running a step a given number of times under a wait window that counts
// them, through a replaceable procedure (the core's default runs the steps at
// once; the program installs its counting wait window at start-up).

#include <cstdint>
#include <functional>
#include <string>

namespace zem::Patienc3 {

using TProcedure = std::function<void()>;

// Runs the procedure Nombre times (nothing for 0 or less).
void ExecuterAvecCompteur(std::int32_t Nombre, const std::string& Message,
                          const TProcedure& Procedure);
// The same, arguments in the order of the loop routines.
void ExecuterBoucleAvecPatience(const std::string& Message, const TProcedure& Procedure,
                                std::int32_t Nombre);

using TProcBoucle = std::function<void(const std::string& Message, std::int32_t Nombre,
                                       const TProcedure& Procedure)>;
// Returns the previous procedure; an empty one brings the default back.
TProcBoucle DefinirProcBoucle(TProcBoucle proc);

}  // namespace zem::Patienc3
