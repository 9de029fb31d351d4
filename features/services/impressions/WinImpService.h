#pragma once
// The lines of the prints of the services of the classes and of the
// teachers, copied from the visible rows of the services display (WinServi,
// in the display's order) with their texts, colours and fonts, before the
// report reads them one by one. Pages are made by blank lines: with one
// class, discipline or teacher per page, each one after the first starts on
// a new page. The print's options (which columns, which page breaks) are
// kept in its settings record from byte 1004.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem::WinImpService {

inline constexpr std::int32_t NumeroImpressionClasses = 4030100;
inline constexpr std::int32_t NumeroImpressionProfesseurs = 4010100;
inline constexpr std::size_t OctetOptions = 1004;
inline constexpr int NombreCellules = 15;

inline constexpr TCouleur Blanc = 0xFFFFFF, Noir = 0, Argent = 0xC0C0C0, Gris = 0x808080;

// Kinds of line: classes' print 1 class, 2 part, 3 subject, 4 course;
// teachers' print 1 discipline (or the totals), 2 teacher, 3 subject, 4 course.
struct TLigneService {
  bool Blanc = true;  // a filler line: draws nothing
  bool HautDePage = false;
  bool FinDeBloc = false;
  int Genre = 0;
  bool CoEnseignement = false;
  // Cells by column, from 1.
  std::array<std::string, NombreCellules> Textes;
  std::array<TCouleur, NombreCellules> Fonds;
  std::array<TCouleur, NombreCellules> Polices;
  std::array<bool, NombreCellules> Gras{};
  std::array<bool, NombreCellules> Italiques{};
  TLigneService() {
    Fonds.fill(WinImpService::Blanc);
    Polices.fill(Noir);
  }
  std::string& Texte(int c) { return Textes[static_cast<std::size_t>(c - 1)]; }
  const std::string& Texte(int c) const { return Textes[static_cast<std::size_t>(c - 1)]; }
  TCouleur Fond(int c) const { return Fonds[static_cast<std::size_t>(c - 1)]; }
  TCouleur Police(int c) const { return Polices[static_cast<std::size_t>(c - 1)]; }
  bool EstGras(int c) const { return Gras[static_cast<std::size_t>(c - 1)]; }
  bool EstItalique(int c) const { return Italiques[static_cast<std::size_t>(c - 1)]; }
  // Cells premiere..derniere given a background, a font colour and a style.
  void Cellules(int premiere, int derniere, TCouleur fond, TCouleur police, bool gras,
                bool italique = false);
};

using TLignesService = TLignesImpression<TLigneService>;

// ---- The classes' print

struct TOptionsClasses {
  bool UnePageParClasse = false;
  bool DureePonderee = true;  // "h. eff."
  bool DureeEnseignee = true;  // "Occupation"
  bool CoursAvec = true;
  bool Alternance = true;
  bool Modalite = true;
  std::array<std::uint8_t, 6> Octets() const;
  static TOptionsClasses DeOctets(const std::array<std::uint8_t, 6>& octets);
  friend bool operator==(const TOptionsClasses&, const TOptionsClasses&) = default;
};

// The lines of the visible rows (classes' mode). False, nothing built, when
// a page holds no line.
bool ConstruireLignesClasses(const TOptionsClasses& options, const TJeuxCouleurs& jeu,
                             TLignesService& lignes);

// The columns of the classes' print (1 class ... 9 weighted duration) that
// the options keep, in order, with their width in column units.
struct TColonne {
  int Cellule;
  int Largeur;
};
std::vector<TColonne> ColonnesClasses(const TOptionsClasses& options);

// ---- The teachers' print

struct TOptionsProfesseurs {
  bool UnePageParDiscipline = false;
  bool UnePageParProfesseur = false;
  bool Besoins = true;
  bool HeuresSupp = true;
  bool AHE = true;
  bool DureePonderee = true;
  bool Ponderation = true;  // the gap or the weighting
  bool DureeEnseignee = true;
  bool Apport = true;
  bool Alternance = true;
  bool Modalite = true;
  std::array<std::uint8_t, 11> Octets() const;
  static TOptionsProfesseurs DeOctets(const std::array<std::uint8_t, 11>& octets);
  friend bool operator==(const TOptionsProfesseurs&, const TOptionsProfesseurs&) = default;
};

// The lines of the visible rows (teachers' mode), then the totals line when
// no per-page option is on (its label only in black and white). False,
// nothing built, when a page holds no line.
bool ConstruireLignesProfesseurs(const TOptionsProfesseurs& options, bool noirEtBlanc,
                                 const TJeuxCouleurs& jeu, TLignesService& lignes);

// The columns of the teachers' print (1 discipline ... 14 forecast needs).
std::vector<TColonne> ColonnesProfesseurs(const TOptionsProfesseurs& options, bool besoinsTRMD);

void Initialiser();

}  // namespace zem::WinImpService
