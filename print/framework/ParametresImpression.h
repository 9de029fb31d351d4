#pragma once
// The settings of each print, by its print number: a record of 2004 bytes
// whose first bytes hold the printer panel's choices (the resources to print,
// black and white, the orientation) and whose bytes from 1004 belong to the
// print itself (its content options). A print that was never set has no
// record: it takes its own defaults.
//
// The records are kept in the program's settings, one key per print number
// ("Impression\<number>"), as hexadecimal text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zem {

struct TParametresImpression {
  static constexpr std::size_t Taille = 2004;
  static constexpr std::size_t DebutOptions = 1004;
  std::array<std::uint8_t, Taille> Octets{};

  // The resources printed: 0 all, 1 the extracted ones, 2 the selected ones.
  std::uint8_t Choix() const { return Octets[0]; }
  void DefinirChoix(std::uint8_t choix) { Octets[0] = choix; }
  bool NoirEtBlanc() const { return Octets[1] != 0; }
  void DefinirNoirEtBlanc(bool nb) { Octets[1] = nb ? 1 : 0; }
  bool Paysage() const { return Octets[2] != 0; }
  void DefinirPaysage(bool paysage) { Octets[2] = paysage ? 1 : 0; }
};

namespace ParametresImpression {

// The record of a print number; none when it was never saved (or its text
// is not a record of this size).
std::optional<TParametresImpression> Lire(std::int32_t numero);
// Saves it (replacing the former one); false when the settings cannot be written.
bool Ecrire(std::int32_t numero, const TParametresImpression& parametres);

}  // namespace ParametresImpression
}  // namespace zem
