#include "store/Stockage.h"

#include <bit>
#include <cstring>
#include <new>
#include <utility>

#include "store/Memoire.h"

namespace zem {

namespace {

// Chunks held in memory for a number of chunks: the capacity moves by one
// chunk of 10 as the storage's users see it, the array behind it by doubling,
// so that pushing n values costs n, not n squared.
std::size_t Octets(std::uint32_t tranches, std::uint32_t taille) {
  const std::uint32_t physiques = tranches <= 1 ? tranches : std::bit_ceil(tranches);
  return static_cast<std::size_t>(physiques) * taille * sizeof(std::uint32_t);
}

}  // namespace

TStockage::TStockage(bool dernierEntrePremierSorti) : lifo_(dernierEntrePremierSorti) {}

TStockage::TStockage(const TStockage& autre) : lifo_(autre.lifo_) {
  if (autre.tranches_ != 0) {
    valeurs_ = static_cast<std::uint32_t*>(Memoire::AllouerZone(Octets(autre.tranches_, kTaille)));
    std::memcpy(valeurs_, autre.valeurs_, autre.nombre_ * sizeof(std::uint32_t));
  }
  tranches_ = autre.tranches_;
  nombre_ = autre.nombre_;
}

TStockage& TStockage::operator=(const TStockage& autre) {
  if (this == &autre) return *this;
  TStockage copie(autre);
  std::swap(nombre_, copie.nombre_);
  std::swap(tranches_, copie.tranches_);
  std::swap(valeurs_, copie.valeurs_);
  std::swap(lifo_, copie.lifo_);
  return *this;
}

TStockage::~TStockage() { Vider(); }

void TStockage::Ajouter(std::uint32_t valeur) {
  if (nombre_ + 1 > tranches_ * kTaille) {
    // An empty storage that kept its first chunk (see Retirer) takes it back.
    if (tranches_ != 0 || !valeurs_)
      Memoire::RedimensionnerZone(valeurs_, Octets(tranches_, kTaille),
                                  Octets(tranches_ + 1, kTaille));
    ++tranches_;
  }
  valeurs_[nombre_++] = valeur;
}

void TStockage::AjouterTout(const TStockage* autre) {
  if (!autre) return;
  // The count is taken first, so that a storage given itself pushes what it held.
  const std::uint32_t n = autre->nombre_;
  for (std::uint32_t i = 0; i < n; ++i) Ajouter(autre->valeurs_[i]);
}

std::uint32_t TStockage::Retirer() {
  if (nombre_ == 0) return 0;
  std::uint32_t valeur;
  if (lifo_) {
    valeur = valeurs_[nombre_ - 1];
  } else {
    valeur = valeurs_[0];
    std::memmove(valeurs_, valeurs_ + 1, (nombre_ - 1) * sizeof(std::uint32_t));
  }
  --nombre_;
  valeurs_[nombre_] = 0;
  if (tranches_ * kTaille - kTaille >= nombre_) {
    // The last chunk of a storage left empty stays behind its capacity of
    // nothing, zeros again: a stack that is pushed and emptied by turns (a
    // store's saved positions) then asks for no memory at each push.
    if (tranches_ == 1) {
      tranches_ = 0;
      return valeur;
    }
    // Giving memory back is an economy: when it cannot be done, the storage
    // keeps its larger array.
    try {
      Memoire::RedimensionnerZone(valeurs_, Octets(tranches_, kTaille),
                                  Octets(tranches_ - 1, kTaille));
      --tranches_;
    } catch (const std::bad_alloc&) {
    }
  }
  return valeur;
}

void TStockage::Vider() {
  Memoire::LibererZone(valeurs_, Octets(tranches_, kTaille));
  tranches_ = 0;
  nombre_ = 0;
}

}  // namespace zem
