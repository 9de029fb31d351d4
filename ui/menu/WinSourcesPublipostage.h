#pragma once
// The lists of the main window as a mail merge takes its recipients from
// them: the current display's list kind, the selected, extracted or all
// items of a kind, and a selected row of the classes or groups list as the
// class, part of a class or group it stands for.

#include <cstdint>
#include <vector>

namespace zem::WinSourcesPublipostage {

// The Numeros of a list kind's part (0 selected, 1 extracted, 2 all); false
// for a kind without list (or a part out of range).
bool Remplir(std::uint8_t genreListe, int partie, std::vector<std::uint32_t>& elements);
// A selected row of the classes (3) or groups (5) list as a course's
// resource: genre 1 group, 2 class, 3 part of a class, and its Numero.
bool Traduire(std::uint8_t genreListe, std::uint32_t element, std::uint8_t& genre,
              std::uint32_t& numero);

// Installs the providers of the mail merge; Finaliser takes them back.
void Initialiser();
void Finaliser();

}  // namespace zem::WinSourcesPublipostage
