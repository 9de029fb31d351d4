#pragma once
// What the fuzz targets of the readers of outside bytes share: the
// program's modules started for each input and ended after it (so that an
// input found reproduces alone, and leak detection stays on), a folder of
// their own for the whole run, the program's messages and file dialogs
// answered without anyone (every message as a closed window, every dialog
// cancelled unless a name is given), and the failure of a property, which
// stops the run as a crash does so that the fuzzer keeps the input.
//
// Each target is a function LLVMFuzzerTestOneInput. Built with a compiler's
// fuzzing support it is a fuzzer; otherwise the runner of Executeur.cpp
// hands it each file of its seed corpus, as CTest does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Modules.h"

namespace zem::fuzz {

// Starts what a target needs for one input: the modules of the tables, then
// `autres` (the modules of the layers the target reads through), the
// program's settings file of the run emptied, the answers to messages and
// dialogs. Ended by Arreter, by the next Demarrer, or at the end of the
// run; TEntree does both for the life of one input.
void Demarrer(std::vector<Modules::TModule> autres = {});
void Arreter();
class TEntree {
 public:
  explicit TEntree(std::vector<Modules::TModule> autres = {}) { Demarrer(std::move(autres)); }
  ~TEntree() { Arreter(); }
  TEntree(const TEntree&) = delete;
  TEntree& operator=(const TEntree&) = delete;
};

// The path of a file of the run's folder, the input written into it.
std::string EcrireFichier(std::string_view nom, const std::uint8_t* donnees, std::size_t taille);
std::string Chemin(std::string_view nom);

// The name the next save-as dialog answers with (in the run's folder); an
// empty one cancels every dialog.
void NommerProchainEnregistrement(std::string_view nom);

// A property of the readers that does not hold: told on the standard error,
// then the run stops.
[[noreturn]] void Echouer(std::string_view propriete, std::string_view detail = {});

}  // namespace zem::fuzz
