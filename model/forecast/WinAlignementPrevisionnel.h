#pragma once
// Next year's alignments (table ALIGNEMENTPREVISIONNEL): services of several
// classes taught at the same time share one forecast course; an alignment
// has a subject (the default subject when it mixes subjects) and a colour
// for the screens. Its subjects are ALIGNEMENTMATIEREPREVISIONNEL records.
//
//   File record (12 bytes): Ident 0, Ident of the subject 4, Couleur 8.
//   Old-format files before version 10: 8 bytes, the subject as a place of
//   its old section, then the colour.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TAlignementPrevisionnel {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Matiere;
  std::uint32_t Couleur;  // blue-green-red from the low byte
};

namespace WinAlignementPrevisionnel {

inline constexpr const char* NomTable = "ALIGNEMENTPREVISIONNEL";
inline constexpr std::uint8_t CodeTable = 0x63;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant10 = 8;
inline constexpr std::uint32_t IndexMatiere = 3;
inline constexpr std::uint8_t ChampMatiere = 0x00, ChampCouleur = 0x02;
inline constexpr std::uint32_t SansCouleur = 0x1FFFFFFF;
inline constexpr int BitMatiere = 2;
// The colours given to new alignments, in the order they are offered.
inline constexpr std::array<std::uint32_t, 30> Palette = {
    0xFFCCFF, 0x99FFFF, 0x99FFCC, 0xFFFFCC, 0xFF99CC, 0xCCCCCC, 0xCC66FF, 0x00FFFF,
    0x00FF00, 0xFFFF00, 0xFF0099, 0x899999, 0x9966CC, 0x99CCFF, 0x33CC99, 0xFF9933,
    0x990066, 0x333333, 0xFF00FF, 0x0099FF, 0x336600, 0xFF0000, 0x330099, 0x0066CC,
    0x008080, 0x800000, 0x0000FF, 0x003366, 0x999966, 0x996600};

ZEM_ROUTINES_TABLE(TAlignementPrevisionnel, AlignementPrevisionnel, AlignementsPrevisionnels,
                   AuAlignementPrevisionnel, DAlignementsPrevisionnels, Courant,
                   AlignementsPrevisionnels);
ZEM_CHAMP_TABLE(Matiere, AlignementPrevisionnel, Courant);
ZEM_CHAMP_TABLE(Couleur, AlignementPrevisionnel, Courant);
ZEM_MODIFIER_TABLE(Matiere, AlignementPrevisionnel, Courant, ChampMatiere);
ZEM_MODIFIER_TABLE(Couleur, AlignementPrevisionnel, Courant, ChampCouleur);

// Refused unless the subject exists.
bool CreerAlignementPrevisionnel(std::uint32_t matiere, std::uint32_t couleur);
// The colour as the screens name it: "$" and eight hexadecimal digits.
std::string TexteCouleurAlignementPrevisionnelCourant();
// Every subject of the alignment taken out (its services given their own
// courses back, its teachers kept on alignments of their own), then its
// course and the alignment deleted.
void DissoudreAlignementPrevisionnelCourant();
bool DissoudreAlignementPrevisionnel(std::uint32_t alignement);
void DissoudreAlignementDuServiceCourant();
bool AllerALAlignementDuServiceCourant();
// The rank of the current alignment's colour in the palette, or -1.
int IndiceCouleurAlignementPrevisionnelCourant();
// The level of the class of the first service of the current alignment; 1
// when it has none.
std::uint32_t NiveauPremierServiceAlignementPrevisionnelCourant();
// The palette colour least used by the alignments of a level, the earliest
// among equals.
std::uint32_t ChoisirCouleurAlignementPrevisionnel(std::uint32_t niveau);
bool ParcourirAlignementsPrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                                  const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinAlignementPrevisionnel
}  // namespace zem
