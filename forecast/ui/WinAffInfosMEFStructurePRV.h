#pragma once
// The formations of one forecast structure, as its small window lists them:
// for each subject-formation relation of the structure, the formation's
// label, the headcount the relation brings, the formation's students per
// class and the relation's students per group, in the formations' label
// order then by headcount.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TInfoMEFStructure {
  std::string Libelle;  // the formation's label, in lower case
  std::int32_t Effectif = 0;
  std::int32_t EffectifParClasse = 0;
  std::int32_t EffectifParGroupe = 0;
  std::uint64_t Cle = 0;  // headcount + 1000 x the formation's rank by label
};

namespace WinAffInfosMEFStructurePRV {

// The rows of a structure (none when it does not exist), in key order.
std::vector<TInfoMEFStructure> InfosMEF(std::uint32_t structure);
// One row, or every row with the first one's size.
bool MemeEffectifParClasse(const std::vector<TInfoMEFStructure>& infos);
bool MemeEffectifParGroupe(const std::vector<TInfoMEFStructure>& infos);

}  // namespace WinAffInfosMEFStructurePRV
}  // namespace zem
