#pragma once
// Small helpers over the program's Windows-1252 texts.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "framework/Ensemble.h"

namespace zem {

struct TMethodesChaine {
  TMethodesChaine() = delete;

  // The position (from 1) of the last blank; 0 when none.
  static std::size_t DernierBlanc(std::string_view texte);
  // The text followed by blanks up to the width (unchanged when as long).
  static std::string CompleterABlancs(std::string_view texte, std::size_t largeur);
  // Copies the text into the array, cut to its size, and fills the rest with blanks.
  static void CopierDansTableau(std::string_view texte, std::span<char> tableau);
  // Removes every occurrence of every character of the set.
  static void SupprimerCaracteres(std::string& texte, const EnsembleOctets& caracteres);
  // The text cut before the first occurrence of the marker (whole when
  // absent), followed by the end.
  static std::string RemplacerFin(std::string_view texte, std::string_view marqueur,
                                  std::string_view fin);
  // Removes the leading blanks and tabs; returns how many were removed.
  static std::size_t SupprimerBlancsInitiaux(std::string& texte);
  // A menu item's caption as a title shows it: without the "&" that marks
  // its keyboard letter ("&Fusionner avec ..." gives "Fusionner avec ..."),
  // "&&" giving one "&".
  static std::string SansRaccourci(std::string_view legende);
};

struct TMethodesConversionChaine {
  TMethodesConversionChaine() = delete;

  // "vrai" or "faux".
  static std::string BooleenEnChaine(bool valeur);
};

}  // namespace zem
