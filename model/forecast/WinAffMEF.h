#pragma once
// The formations (MEF) chosen for a set of classes at once: one choice per
// formation, in the order of their codes, saying whether the formation is
// to be followed by every class, by none, or left as it is for classes that
// differ. Applying the choices links or unlinks the classes and gives or
// takes their forecast services.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem {

// States of a formation's choice.
inline constexpr std::uint8_t MefLieATout = 0, MefLieAAucun = 1, MefLieAQuelques = 2;

struct TSelectionMef {
  std::uint32_t MEF = 0;
  std::uint8_t EtatInitial = MefLieAAucun;
  std::uint8_t Etat = MefLieAAucun;
  // The next state: all to none; none to some when some were linked at
  // first, else to all; some to all. Answers the new state.
  std::uint8_t Basculer();
};

class TListeSelectionMef {
 public:
  // A choice per formation, its state that of the classes' links (for no
  // class, linked to all).
  explicit TListeSelectionMef(std::vector<std::uint32_t> classes);
  std::size_t Nombre() const { return selections_.size(); }
  TSelectionMef& Selection(std::size_t indice) { return selections_.at(indice); }
  const TSelectionMef& Selection(std::size_t indice) const { return selections_.at(indice); }
  const std::vector<std::uint32_t>& Classes() const { return classes_; }
  // Every choice linked to none (also for no formation).
  bool AucunMEFLie() const;
  void FixerEtats(std::uint8_t etat);
  // Each class unlinked from the formations chosen for none (losing their
  // services) and linked to those chosen for all (getting their services);
  // true when a link changed.
  bool Appliquer() const;

 private:
  std::vector<std::uint32_t> classes_;
  std::vector<TSelectionMef> selections_;
};

}  // namespace zem
