// The relaxation block of the base's parameters goes through the engine's
// set once the engine is installed, and back to the parameters' own keeping
// when it is taken away.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/placement/violations/WinDefViolations.h"

namespace zem::tests {
namespace {

TEST(AssouplissementsDeLaBase, TheStoredBlockFillsTheProgramsSetAndIsWrittenFromIt) {
  auto& services = WinPreference::Services;
  const auto chargerAvant = services.ChargerAssouplissements;
  AssouplissementsDeLaBase::Installer();
  // A block of the current layout: the teachers' hours relaxed with a margin of 2.
  auto modele = WinDefViolations::CreerAssouplissements();
  modele->ToutReinitialiser();
  static_cast<TAssouplissementSeuilSimple*>(modele->Assouplissement(0))->Seuil = 2;
  modele->NombreMaxContraintesAssouplies = 5;
  TJeuDAssouplissements::TBloc bloc;
  modele->Ecrire(bloc);
  services.ChargerAssouplissements(bloc, TypeVersion{});
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  EXPECT_EQ(static_cast<TAssouplissementSeuilSimple*>(jeu.Assouplissement(0))->Seuil, 2);
  EXPECT_EQ(jeu.NombreMaxContraintesAssouplies, 5);
  std::array<std::uint8_t, WinPreference::TailleAssouplissements> ecrit{};
  services.EcrireAssouplissements(ecrit);
  EXPECT_EQ(ecrit, bloc);
  // A base without a block of either size starts from the default set.
  services.ChargerAssouplissements(std::vector<std::uint8_t>(7, 0xFF), TypeVersion{});
  EXPECT_EQ(AssouplissementsDeLaBase::AssouplissementsCourants().Assouplissement(0)->Actif, 0);
  AssouplissementsDeLaBase::Retirer();
  EXPECT_EQ(services.ChargerAssouplissements.target_type(), chargerAvant.target_type());
}

}  // namespace
}  // namespace zem::tests
