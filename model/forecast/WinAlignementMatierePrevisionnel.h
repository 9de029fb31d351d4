#pragma once
// The subjects of next year's alignments (table
// ALIGNEMENTMATIEREPREVISIONNEL): one record per subject of an alignment;
// the aligned services name it, and teachers are given to it
// (RELATIONALIGNEMENTMATIERE). Never the default subject.
//
//   File record (12 bytes): Ident 0, Idents of the subject 4 and of the
//   alignment 8. Old-format files before version 10: 8 bytes, both as
//   places of their old sections.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TAlignementMatierePrevisionnel {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Matiere;
  std::uint32_t AlignementPrevisionnel;
};

namespace WinAlignementMatierePrevisionnel {

inline constexpr const char* NomTable = "ALIGNEMENTMATIEREPREVISIONNEL";
inline constexpr std::uint8_t CodeTable = 0x65;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant10 = 8;
inline constexpr std::uint32_t IndexMatiereAlignement = 3, IndexAlignementMatiere = 4;
inline constexpr int BitMatiere = 1;

ZEM_ROUTINES_TABLE(TAlignementMatierePrevisionnel, AlignementMatierePrevisionnel,
                   AlignementsMatierePrevisionnels, AuAlignementMatierePrevisionnel,
                   DAlignementsMatierePrevisionnels, Courant, AlignementsMatierePrevisionnels);
ZEM_CHAMP_TABLE(Matiere, AlignementMatierePrevisionnel, Courant);
ZEM_CHAMP_TABLE(AlignementPrevisionnel, AlignementMatierePrevisionnel, Courant);

bool AllerALAlignementMatierePrevisionnel(std::uint32_t matiere, std::uint32_t alignement);
// Refused for a missing or default subject, or a missing alignment.
bool CreerAlignementMatierePrevisionnel(std::uint32_t matiere, std::uint32_t alignement);
// Takes the current alignment subject out of its alignment: its services
// keep their course as their own, and when it had teachers each service is
// given an alignment of its own with those teachers.
void RetirerAlignementMatiereCourant();
bool ParcourirAlignementsMatierePrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                                         const std::function<bool()>& action);
bool ParcourirAlignementsMatierePrevisionnelsDeLAlignement(std::uint32_t alignement,
                                                           const std::function<bool()>& action);
std::uint32_t NombreDAlignementsMatiereDeLAlignement(std::uint32_t alignement);

void Initialiser();
void Finaliser();

}  // namespace WinAlignementMatierePrevisionnel
}  // namespace zem
