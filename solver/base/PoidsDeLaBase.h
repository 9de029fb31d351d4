#pragma once
// The pedagogical weights' view of the current base: its classes by name,
// the subjects linked to each class and the link's weight, the weekly
// weight of a class against the base's limits, and the subjects' codes,
// labels, colours and ranks.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/placement/WinPoidsMa.h"

namespace zem {

class TBasePoidsDeLaBase : public TBasePoids {
 public:
  std::vector<std::uint32_t> ClassesParNom() const override;
  std::string NomClasse(std::uint32_t classe) const override;
  void PoidsHebdomadaire(std::uint32_t classe, std::int32_t& poids, bool& horsLimite) const override;
  std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t classe) const override;
  bool PoidsLien(std::uint32_t classe, std::uint32_t matiere, std::int32_t& poids) const override;
  void ModifierPoids(std::int32_t poids, const std::vector<std::uint32_t>& classes,
                     const std::vector<std::uint32_t>& matieres) override;
  void DecrireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle,
                      std::int32_t& couleur, std::int32_t& rangCode,
                      std::int32_t& rangLibelle) const override;
};

namespace PoidsDeLaBase {
// The base's limits of the pedagogical weight, and their change (the base
// marked modified when one changed).
TLimitesPoidsPedagogiques Limites();
bool ModifierLimites(const TLimitesPoidsPedagogiques& limites);
// The week limit of the base's limits over its worked days (0: none).
std::int32_t LimiteSemaine();
}  // namespace PoidsDeLaBase

}  // namespace zem
