#pragma once
// What the fuzz targets of the readers of outside bytes share: the program's
// modules started once for the whole run, a folder of their own, the
// program's messages and file dialogs answered without anyone (every
// message as a closed window, every dialog cancelled unless a name is
// given), and the failure of a property, which stops the run as a crash
// does so that the fuzzer keeps the input.
//
// Each target is a function LLVMFuzzerTestOneInput. Built with a compiler's
// fuzzing support it is a fuzzer; otherwise the runner of Executeur.cpp
// hands it each file of its seed corpus, as CTest does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zem::fuzz {

// Starts what the targets need, once (each call after the first does
// nothing); ends it (the base closed, the modules ended: before the main
// routine returns).
void Demarrer();
void Arreter();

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
