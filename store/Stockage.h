#pragma once
// Small stacks and queues of 32-bit values: the saved positions of the record
// store, and general stacks elsewhere (saved statuses, saved base numbers).
// Values live in an array grown and shrunk by chunks of 10; an emptied
// storage holds no memory.

#include <cstdint>

namespace zem {

class TStockage {
 public:
  // A stack (last in, first out) when the flag is set, else a queue.
  explicit TStockage(bool dernierEntrePremierSorti);
  TStockage(const TStockage& autre);  // an independent copy: same values, same order
  TStockage& operator=(const TStockage& autre);
  virtual ~TStockage();

  // Pushes a value, growing by one chunk of 10 when full (std::bad_alloc,
  // nothing pushed, when the memory cannot be obtained).
  void Ajouter(std::uint32_t valeur);
  // Pushes every value of the other storage, first pushed first; nothing when it is absent.
  void AjouterTout(const TStockage* autre);
  // Removes and gives the last value pushed (stack) or the first (queue); 0 when empty.
  std::uint32_t Retirer();
  bool NonVide() const { return nombre_ != 0; }
  std::uint32_t Nombre() const { return nombre_; }
  // Drops every value and its memory.
  void Vider();

  // Room held, in values (chunks x 10).
  std::uint32_t Capacite() const { return tranches_ * kTaille; }
  bool DernierEntrePremierSorti() const { return lifo_; }
  // The value pushed in the given place (0 = first pushed), for copies and checks.
  std::uint32_t Valeur(std::uint32_t i) const { return valeurs_[i]; }

 private:
  static constexpr std::uint32_t kTaille = 10;

  std::uint32_t nombre_ = 0;
  std::uint32_t tranches_ = 0;
  std::uint32_t* valeurs_ = nullptr;
  bool lifo_;
};

// Last in, first out.
class TPile : public TStockage {
 public:
  TPile() : TStockage(true) {}
};

// First in, first out.
class TFile : public TStockage {
 public:
  TFile() : TStockage(false) {}
};

}  // namespace zem
