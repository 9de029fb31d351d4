#pragma once
// What the partitions and parts display of a class does to the base: its
// partitions and their parts in name order, a partition or a part created
// or renamed (a name the class's partitions, or the partition's parts,
// already have is refused and told), and a partition deleted once asked,
// unless one of its parts is in use, which is told with its reasons.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffPartition {

// The partitions of a class and the parts of a partition, in name order.
std::vector<std::uint32_t> PartitionsDeLaClasse(std::uint32_t classe);
std::vector<std::uint32_t> PartiesDeLaPartition(std::uint32_t partition);

// Why a name was refused.
enum class TRefusNom : std::uint8_t {
  Aucun,
  ClasseDisparue,  // the class shown was deleted meanwhile
  NomPris,         // a name already in the list
  NomVide,         // nothing typed: nothing done, nothing told
  Introuvable,     // the partition or part is gone
};
// Each refusal is told (a beep and its message); the new record's number
// is given back through `numero`.
TRefusNom CreerPartitionDeLaClasse(std::uint32_t classe, const std::string& nom,
                                   std::uint32_t& numero);
TRefusNom RenommerPartition(std::uint32_t partition, const std::string& nom);
TRefusNom CreerPartieDeLaPartition(std::uint32_t partition, const std::string& nom,
                                   std::uint32_t& numero);
TRefusNom RenommerPartie(std::uint32_t partie, const std::string& nom);

// The reason a use bit gives (bit 2: one of its parts is in use).
std::string NomReferencePartition(int bit);
// The current partition deleted with its parts after the question, unless
// a part is in use (then told, nothing deleted). True when deleted.
bool SupprimerPartitionCourante();
bool SupprimerPartition(std::uint32_t partition);

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffPartition
