#include "model/relations/WinMultiBases.h"

#include <memory>

#include "store/NetBase.h"
#include "store/Stockage.h"

namespace zem::WinMultiBases {

namespace {

std::unique_ptr<TPile>& Pile() {
  static std::unique_ptr<TPile> pile;
  return pile;
}

}  // namespace

void SauverBaseCourante() {
  if (!Pile()) Pile() = std::make_unique<TPile>();
  Pile()->Ajouter(static_cast<std::uint32_t>(NetBase::BaseCourante));
}

void RestaurerBaseCourante() {
  if (Pile() && Pile()->NonVide()) NetBase::BaseCourante = static_cast<std::int32_t>(Pile()->Retirer());
}

std::size_t NombreBasesSauvees() { return Pile() ? Pile()->Nombre() : 0; }

TVisiteBase::TVisiteBase() { SauverBaseCourante(); }

TVisiteBase::TVisiteBase(std::int32_t base) {
  SauverBaseCourante();
  NetBase::BaseCourante = base;
}

TVisiteBase::~TVisiteBase() { RestaurerBaseCourante(); }

void Initialiser() {
  Pile() = std::make_unique<TPile>();
  NetBase::BaseCourante = 0;
}

void Finaliser() { Pile().reset(); }

}  // namespace zem::WinMultiBases
