#pragma once
// What the fuzz targets of the readers of outside bytes share: the
// program's modules, started once for the whole run (starting them for each
// input made a run hundreds of times slower); before each input, what the
// readers touch put back as the start left it (every base slot's tables and
// parameters, the files open, the flags of a reading, the run's folder
// emptied but for the settings file as the first start wrote it, the answers
// to messages and dialogs); and after
// each input, a check that nothing else of the program changed (the stores
// of every slot, the bases registered, the texts of the language...), which
// fails as a property does. An input found thus reproduces alone, run by
// itself. A folder of their own for the whole run (in memory where the
// system has one); the program's messages
// and file dialogs answered without anyone (every message as a closed
// window, every dialog cancelled unless a name is given); and the failure
// of a property, which stops the run as a crash does so that the fuzzer
// keeps the input.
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

// One input: the modules of the tables and then `autres` (the modules of
// the layers the target reads through, the same list at every input)
// started at the first one; what the readers touch put back; on
// destruction, put back again and the rest of the program checked as the
// start left it.
class TEntree {
 public:
  explicit TEntree(std::vector<Modules::TModule> autres = {});
  ~TEntree();
  TEntree(const TEntree&) = delete;
  TEntree& operator=(const TEntree&) = delete;
};

// The modules ended, by the runner at the end of its run. A fuzzer leaves
// them to the process's exit: ending them then would reach objects the
// exit has already destroyed.
void Arreter();

// A new base in slot 0, made current, as generateur::NouvelleBase makes it:
// made at the first input that asks for it, then put back as made after
// each input (only the tables an input changed copied again). Called at the
// start of an input, before its files are written: the first call puts back
// everything as between two inputs.
void NouvelleBase();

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
