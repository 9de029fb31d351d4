#pragma once
// The lines of the student sheets' print: for each student a page title
// with his name, then three framed blocks (identity; schooling with class,
// formation, repeating, parts and options side by side, regimes; the two
// guardians side by side), then blank lines up to the end of the page so
// that the next student starts on a new page. A line has a kind, which
// tells the columns how to draw it, and seven text cells.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "print/framework/LignesImpression.h"

namespace zem::WinImpInfosEleveIdent {

inline constexpr std::int32_t NumeroImpression = 3040200;

struct TLigneFiche {
  std::string Genre;  // empty: a blank line
  std::array<std::string, 7> Cellules;
  bool SMS1 = false, SMS2 = false;
  // Cell c counted from 1.
  std::string& Cellule(int c) { return Cellules[static_cast<std::size_t>(c - 1)]; }
  const std::string& Cellule(int c) const { return Cellules[static_cast<std::size_t>(c - 1)]; }
};
using TLignesFiche = TLignesImpression<TLigneFiche>;

// The sheets of the students in that order, each from a new page. False,
// nothing built, when a page holds no line. `maintenant` decides who is of
// age.
bool ConstruireLignes(const std::vector<std::uint32_t>& eleves, TDateTime maintenant,
                      TLignesFiche& lignes);
// One student's sheet, without the padding to the page.
void AjouterFiche(std::uint32_t eleve, TDateTime maintenant, TLignesFiche& lignes);
// The birth date's text: the short date and whether the student is of age
// (compared with his 18th birthday); nothing without a birth date.
std::string TexteNaissance(TDateTime naissance, TDateTime maintenant);

void Initialiser();

}  // namespace zem::WinImpInfosEleveIdent
