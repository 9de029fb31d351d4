/*
 * Orders class references by name and writes their trace blocks for the generic table,
 * instantiated here for this element type.
 */
#include "framework/ArrayOfClasses.h"

#include <algorithm>

namespace zem {

std::int8_t TMethodesClasses::Comparer(const Element& a, const Element& b, int, int) {
  // Class names are identifiers: ASCII letters compared without case.
  const std::string_view na = NomDeClasse(a), nb = NomDeClasse(b);
  const std::size_t n = std::min(na.size(), nb.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Folds A to Z only, whatever the locale; unsigned results order bytes above 127 after ASCII.
    auto bas = [](char c) {
      return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    const unsigned char x = bas(na[i]), y = bas(nb[i]);
    if (x != y) return static_cast<std::int8_t>(x < y ? -1 : 1);
  }
  // When the common part matches, the shorter name comes first: TObject before TObjectList.
  return static_cast<std::int8_t>(na.size() < nb.size() ? -1 : (na.size() > nb.size() ? 1 : 0));
}

void TMethodesClasses::Tracer(const Element& e, std::uint8_t, std::string& texte,
                              TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = traceur->Ouvrir("Element", "TClass");
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  texte += traceur->EcrireValeur("Classe", NomDeClasse(e));
  // Restores the level found on entry, which need not be zero.
  traceur->SetIndentation(profondeur);
  texte += traceur->Fermer("Element");
}

template class TTableauType<TMethodesClasses>;

}  // namespace zem
