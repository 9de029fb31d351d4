#pragma once
// The confirmation of an operation that splits classes into two halves,
// with the choice of how the halves are named ("P", "G", or the class name
// followed by "P" or "G"); the choice changes only on Yes.

#include <cstdint>
#include <string>

namespace zem::FicConfiPartition {

// The modal result (6 Yes, 7 No); `choix` (0 to 3) changed on Yes only.
int ConfirmerPartition(bool afficher, std::uint8_t& choix, const std::string& titre,
                       const std::string& texte, const std::string& question);

void Initialiser();

}  // namespace zem::FicConfiPartition
