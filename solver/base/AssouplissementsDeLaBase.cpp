#include "solver/base/AssouplissementsDeLaBase.h"

#include <memory>
#include <span>

#include "model/relations/WinPreference.h"
#include "solver/placement/violations/WinDefViolations.h"

namespace zem::AssouplissementsDeLaBase {

namespace {

// The parameters' own keeping of the block, given back when the engine goes.
WinPreference::TServicesParametres Precedents;

std::unique_ptr<TJeuDAssouplissements>& Jeu() {
  static std::unique_ptr<TJeuDAssouplissements> jeu;
  return jeu;
}

// A base read starts from the set a base starts with, then takes what its
// block holds; a block of another size (a base without one) leaves the
// defaults.
void Charger(std::span<const std::uint8_t> octets, const TypeVersion&) {
  Jeu() = WinDefViolations::CreerAssouplissements();
  if (octets.size() == TJeuDAssouplissements::TailleBloc)
    Jeu()->Lire(octets.first<TJeuDAssouplissements::TailleBloc>());
  else if (octets.size() == TJeuDAssouplissements::TailleBlocAncien)
    Jeu()->LireAncienFormat(octets.first<TJeuDAssouplissements::TailleBlocAncien>());
}

void Ecrire(std::span<std::uint8_t, WinPreference::TailleAssouplissements> octets) {
  AssouplissementsCourants().Ecrire(octets);
}

}  // namespace

static_assert(WinPreference::TailleAssouplissements == TJeuDAssouplissements::TailleBloc);
static_assert(WinPreference::TailleAssouplissementsAvant11 ==
              TJeuDAssouplissements::TailleBlocAncien);

TJeuDAssouplissements& AssouplissementsCourants() {
  if (!Jeu()) Jeu() = WinDefViolations::CreerAssouplissements();
  return *Jeu();
}

void Installer() {
  Precedents.ChargerAssouplissements = WinPreference::Services.ChargerAssouplissements;
  Precedents.EcrireAssouplissements = WinPreference::Services.EcrireAssouplissements;
  WinPreference::Services.ChargerAssouplissements = &Charger;
  WinPreference::Services.EcrireAssouplissements = &Ecrire;
}

void Retirer() {
  WinPreference::Services.ChargerAssouplissements = Precedents.ChargerAssouplissements;
  WinPreference::Services.EcrireAssouplissements = Precedents.EcrireAssouplissements;
}

}  // namespace zem::AssouplissementsDeLaBase
