#pragma once
// The settings of each print, by its print number: a record of 2004 bytes.
// Bytes 0 to 604 hold the settings panel's choices (the layout below);
// bytes from 1004 belong to the print itself (its content options); the
// panel never writes past byte 604. A print that was never set has no
// record: it takes its defaults.
//
// The records are those of the print dispatcher's table of saved
// parameters, written with the base's ".CFG" file and read back when the
// base is opened; closing a base or starting a new one empties it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zem {

struct TParametresImpression {
  static constexpr std::size_t Taille = 2004;
  static constexpr std::size_t DebutOptions = 1004;
  static constexpr std::size_t FinPanneau = 605;
  std::array<std::uint8_t, Taille> Octets{};
};

// The panel's choices as its record holds them. Margins are tenths of a
// millimetre, in the order top, bottom, left, right.
struct TReglagesImprimante {
  std::uint32_t Numero = 0;
  bool NoirEtBlanc = false;
  std::string Police;           // at most 50 characters
  std::int32_t IndexTaille = 0;  // the item of the size list, not the size
  bool Portrait = true;
  std::array<std::int32_t, 4> MargesPortrait{}, MargesPaysage{};
  bool Entete = false;
  std::string TitrePage;  // at most 250 characters
  bool Pied = false;
  std::string PiedPage;  // at most 250 characters
  bool TraitSeparation = false, Selection = false, Extraction = false, Tout = false,
       Date = true, Encadre = false, TraitSeparationColonne = false, NumeroPage = true;
};

namespace ParametresImpression {

// The panel's bytes 0 to 604 written into the record (the texts cut to
// their capacity), or read from it.
void EcrireReglages(TParametresImpression& p, const TReglagesImprimante& r);
TReglagesImprimante LireReglages(const TParametresImpression& p);

// The record of a print number; none when it was never saved (or its text
// is not a record of this size).
std::optional<TParametresImpression> Lire(std::int32_t numero);
// Saves it (replacing the former one); false when the table refused it.
bool Ecrire(std::int32_t numero, const TParametresImpression& parametres);

}  // namespace ParametresImpression
}  // namespace zem
