#pragma once
// A priority queue of (key, data) pairs held as a binary heap: solvers and the
// service distribution push candidates with an integer priority and
// repeatedly take the best one.
//
// The mode, chosen at creation, puts the smallest key on top (false) or the
// largest (true). Between equal keys the smaller data, compared as an
// unsigned number, comes first in both modes, so the order never depends on
// the order of insertion. The data is a number the caller chooses (a record
// number, a place): give a stable one, never an address, when the order of
// equal keys matters, so that a run gives the same result on every machine.
//
// Storage grows and shrinks by whole blocks of 64 pairs, one block at a time,
// keeping the pairs in place; nothing is allocated per pair and an emptied
// heap holds no storage.

#include <cstdint>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TTas : public TObject {
 public:
  static constexpr std::uint32_t PairesParBloc = 64;

  // mode: false puts the smallest key on top, true the largest.
  explicit TTas(bool mode) : mode_(mode) {}
  ~TTas() override { Vider(); }
  TTas(const TTas&) = delete;
  TTas& operator=(const TTas&) = delete;
  const char* NomClasse() const override { return "TTas"; }

  // Frees the storage; no pair is left.
  void Vider();
  void Ajouter(std::int32_t cle, std::uintptr_t donnee);
  bool NonVide() const { return nombre_ != 0; }
  // The data of the top pair; 0 when empty.
  std::uintptr_t Sommet() const { return nombre_ == 0 ? 0 : paires_[0].Donnee; }
  // The key of the top pair; 0 when empty.
  std::int32_t CleSommet() const { return nombre_ == 0 ? 0 : paires_[0].Cle; }
  // Removes the top pair and returns its data; 0, and no change, when empty.
  std::uintptr_t Retirer();

  bool Mode() const { return mode_; }
  std::uint32_t Nombre() const { return nombre_; }
  std::uint32_t NombreBlocs() const { return blocs_; }

 private:
  struct TPaire {
    std::int32_t Cle;
    std::uintptr_t Donnee;
  };
  // a must stay above b.
  bool Precede(const TPaire& a, const TPaire& b) const {
    if (a.Cle != b.Cle) return mode_ ? a.Cle > b.Cle : a.Cle < b.Cle;
    return a.Donnee < b.Donnee;
  }
  // The storage becomes that many blocks; the pairs that fit are kept.
  void Redimensionner(std::uint32_t blocs);

  bool mode_;
  std::uint32_t nombre_ = 0;
  std::uint32_t blocs_ = 0;
  // Pair i (numbered from 1) lies at position i - 1; one zone of blocs_ x 64
  // pairs, resized in place where the system can.
  TPaire* paires_ = nullptr;
};

}  // namespace zem
