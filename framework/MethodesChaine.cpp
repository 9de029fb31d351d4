/*
 * Small text helpers that work on bytes. Some return a new string, while others change the
 * caller's text or array in place.
 */
#include "framework/MethodesChaine.h"

#include <algorithm>

namespace zem {

// Gives the start of the last word, not the position of the blank: 3 for "ab cd", and 0 without a
// blank.
std::size_t TMethodesChaine::DernierBlanc(std::string_view texte) {
  const auto p = texte.rfind(' ');
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string TMethodesChaine::CompleterABlancs(std::string_view texte, std::size_t largeur) {
  std::string r(texte);
  if (r.size() < largeur) r.append(largeur - r.size(), ' ');
  return r;
}

// Text that is too long is cut, shorter text is filled with blanks, and no terminating zero is
// added.
void TMethodesChaine::CopierDansTableau(std::string_view texte, std::span<char> tableau) {
  const std::size_t n = std::min(texte.size(), tableau.size());
  std::copy_n(texte.begin(), n, tableau.begin());
  std::fill(tableau.begin() + static_cast<std::ptrdiff_t>(n), tableau.end(), ' ');
}

void TMethodesChaine::SupprimerCaracteres(std::string& texte, const EnsembleOctets& caracteres) {
  std::erase_if(texte, [&](char c) { return caracteres.Contient(static_cast<unsigned char>(c)); });
}

std::string TMethodesChaine::RemplacerFin(std::string_view texte, std::string_view marqueur,
                                          std::string_view fin) {
  // find would match an empty marker at 0 and drop the whole text; here the ending is simply
  // appended.
  const auto p = marqueur.empty() ? std::string_view::npos : texte.find(marqueur);
  std::string r(p == std::string_view::npos ? texte : texte.substr(0, p));
  r += fin;
  return r;
}

std::size_t TMethodesChaine::SupprimerBlancsInitiaux(std::string& texte) {
  // For a text of blanks only, the search gives npos, which min brings down to the size.
  const std::size_t n = std::min(texte.find_first_not_of(" \t"), texte.size());
  texte.erase(0, n);
  return n;
}

std::string TMethodesConversionChaine::BooleenEnChaine(bool valeur) {
  return valeur ? "vrai" : "faux";
}

// "A && B" becomes "A & B"; a lone "&" at the end is dropped.
std::string TMethodesChaine::SansRaccourci(std::string_view legende) {
  std::string r;
  r.reserve(legende.size());
  for (std::size_t i = 0; i < legende.size(); ++i) {
    // The "&" goes; the character after it stays, be it another "&".
    if (legende[i] == '&' && ++i == legende.size()) break;
    r += legende[i];
  }
  return r;
}

}  // namespace zem
