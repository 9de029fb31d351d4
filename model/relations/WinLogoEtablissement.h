#pragma once
// The school logo and the letterhead of the letters.
//
// The logo is one image for the whole program, not one per open base: it is
// emptied before the parameters of a base are read and when a base is
// closed, filled from the parameters of a base file of version 12 or later,
// and written with the parameters of every base saved (so reading a second
// base, for a merge, replaces the logo of the open one). In the parameter
// block it is the last piece: its size n (signed 32-bit, 0 for no logo), then
// the n bytes of the image as a bitmap file.
//
// The letterhead is a block of each base's parameters that says whether and
// how letters print the logo and five lines of text; the settings of the
// establishment edit it, the block is stored as it stands.

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/ShortString.h"

namespace zem {

class TFluxFichier;
class TImageBitmap;

struct TypeEnTete {
  std::uint8_t AffLogoType;  // the logo is printed
  std::uint8_t Reserve1[3];
  // Size of the printed logo.
  std::int32_t LargeurLogo;
  std::int32_t HauteurLogo;
  std::uint8_t AffTexte;              // the lines of text are printed
  std::uint8_t Proportion;            // a change of width or height keeps the image's proportions
  std::uint8_t AffichageTexteDroite;  // 1: the text right of the logo; 0: below it
  std::uint8_t AffichageCadre;        // a frame is drawn
  ShortString<50> Ligne1;
  ShortString<50> Ligne2;
  ShortString<50> Ligne3;
  ShortString<50> Ligne4;
  ShortString<50> Ligne5;
  std::uint8_t Reserve271[5];  // set to 1 by the defaults; nothing else reads them
  ShortString<50> Police1;     // the font of line 1
  ShortString<50> Police2;     // the font of lines 2 to 5
  // Font sizes in points of lines 1 to 5.
  std::int16_t Taille1;
  std::int16_t Taille2;
  std::int16_t Taille3;
  std::int16_t Taille4;
  std::int16_t Taille5;
  // Styles of lines 1 to 5: 0 normal, 1 italic, 2 bold, 3 bold italic.
  std::int16_t Style1;
  std::int16_t Style2;
  std::int16_t Style3;
  std::int16_t Style4;
  std::int16_t Style5;
  std::uint8_t Reserve398[22];
  std::uint8_t Alignement;  // of the text: 0 left, 1 centred, 2 right
  std::uint8_t Reserve421[3];
};
static_assert(sizeof(TypeEnTete) == 424);
static_assert(offsetof(TypeEnTete, LargeurLogo) == 4);
static_assert(offsetof(TypeEnTete, AffTexte) == 12);
static_assert(offsetof(TypeEnTete, Ligne1) == 16);
static_assert(offsetof(TypeEnTete, Reserve271) == 271);
static_assert(offsetof(TypeEnTete, Police1) == 276);
static_assert(offsetof(TypeEnTete, Taille1) == 378);
static_assert(offsetof(TypeEnTete, Style1) == 388);
static_assert(offsetof(TypeEnTete, Alignement) == 420);

namespace WinLogoEtablissement {

// The letterhead's defaults: the logo and the text printed, framed, the text
// right of the logo and left-aligned, a logo of 84 by 84, lines in sizes 9,
// 9, 8, 8, 8 and styles bold, bold, normal, italic, normal, every other byte 0.
void InitialiserEnTete(TypeEnTete& entete);

// The logo (empty: no logo).
const TImageBitmap& Logo();
void ViderLogo();
// The logo loaded from a bitmap file held in memory (the settings of the
// establishment); false, the logo empty, when the bytes hold no bitmap.
bool ChargerLogo(std::span<const std::uint8_t> image);

// The logo piece of a parameter block; `reste` is what is left of the
// block's counted length and is lowered by what the piece takes.
//
// Read: false, failing the block, when the piece is cut short (its size
// missing, the file ending). A size below 0 or beyond what is left, or bytes
// that hold no bitmap, are told to the user, the logo stays empty, and the
// reading goes on: the base opens without its logo.
bool LireLogo(TFluxFichier& flux, std::int64_t& reste);
// Written: false, nothing written, when the whole piece (size and image)
// does not fit in what is left.
bool EcrireLogo(TFluxFichier& flux, std::int64_t& reste);

void Initialiser();
void Finaliser();

}  // namespace WinLogoEtablissement
}  // namespace zem
