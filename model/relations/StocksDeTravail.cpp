/*
 * Holds one handle per base and uses the slot of the current one. Inscrire ties Creer and Detruire
 * to the creation and destruction of a base's tables, and Liberer undoes both the stores and the
 * registration.
 */
#include "model/relations/StocksDeTravail.h"

#include <cstddef>
#include <utility>

#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem {

namespace {

// An index outside 0 to NombreBases - 1 falls back to slot 0, so handles_ is not read out of
// range.
std::size_t Base() {
  const std::int32_t b = NetBase::BaseCourante;
  return b >= 0 && b < NetBase::NombreBases ? static_cast<std::size_t>(b) : 0;
}

}  // namespace

TStockDeTravail::TStockDeTravail(std::string nom, std::uint32_t tailleArticle,
                                 std::vector<TIndexTravail> index)
    : nom_(std::move(nom)), taille_(tailleArticle), index_(std::move(index)) {}

void* TStockDeTravail::Handle() const { return handles_[Base()]; }

void TStockDeTravail::Creer() {
  // Destroying first makes Creer usable as a reset, and leaves the slot null if the creation
  // fails.
  Detruire();
  void* h = nullptr;
  Xi::Creer(h, 0, taille_, static_cast<std::uint32_t>(index_.size()));
  if (!h) return;
  // Segments are given as addresses inside the record buffer: a Decalage of 8 becomes tampon + 8.
  const auto* tampon = static_cast<const std::uint8_t*>(h);
  for (std::uint32_t k = 1; k <= index_.size(); ++k) {
    const TIndexTravail& index = index_[k - 1];
    Xi::DefinirIndex(h, k, static_cast<std::uint32_t>(index.Segments.size()), index.Unique);
    std::uint32_t j = 1;
    for (const TSegmentTravail& s : index.Segments)
      Xi::DefinirSegment(h, k, j++, tampon + s.Decalage, s.Longueur, s.Comparateur);
  }
  handles_[Base()] = h;
}

void TStockDeTravail::Detruire() {
  void*& h = handles_[Base()];
  Xi::Detruire(h);
  h = nullptr;
}

void TStockDeTravail::Inscrire() {
  handles_.fill(nullptr);
  // Both steps capture this, so the object must outlive them until Liberer removes them.
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresCreationTables, -1, nom_,
                        [this](std::int32_t, bool) {
                          Creer();
                          return true;
                        });
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, -1, nom_,
                        [this](std::int32_t, bool) {
                          Detruire();
                          return true;
                        });
}

void TStockDeTravail::Liberer() {
  for (void*& h : handles_) {
    Xi::Detruire(h);
    h = nullptr;
  }
  WinBase::RetirerEtape(WinBase::TMomentBase::ApresCreationTables, nom_);
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantDestructionTables, nom_);
}

}  // namespace zem
