#pragma once
// The settings of the special planning (the classes without a lesson,
// printed from the free classes' display): the days and places printed,
// totals, classes always busy and the parts' full names, header and footer,
// margins and orientation, the row titles' width, resources a grid, the
// font and the data printed. Three entries of the same settings; the window
// and the drawing use entry IndiceParametres, the others are given their
// defaults and kept. The record is read with the base's settings file,
// given its defaults when that file cannot be read, and checked before each
// print.
//
// The record is saved as one block of 2,680 bytes, preceded by its length,
// in the print section of the base's settings file, each field's three
// entries side by side; its layout is a file format, coded field by field,
// and its unused bytes are written back as read.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

using TOctetsSpeciaux = std::array<std::uint8_t, 3>;
using TEntiersSpeciaux = std::array<std::int32_t, 3>;

struct TypeParametresPlanningsParticuliers {
  // The seven day positions from the base's first day of the week.
  std::array<TOctetsSpeciaux, 7> Jours{};
  std::array<TOctetsSpeciaux, 16> Reserve21{};
  TOctetsSpeciaux ImprimerTotaux{}, ImprimerNomComplet{}, ImprimerToutOcc{};
  std::array<TOctetsSpeciaux, 3> Reserve78{};
  TOctetsSpeciaux Portrait{};  // 1 portrait, 0 landscape
  std::array<TOctetsSpeciaux, 2> Reserve90{};
  TOctetsSpeciaux GrilleUnique{};
  TOctetsSpeciaux Reserve99{};
  std::array<std::uint8_t, 2> Reserve102{};
  TEntiersSpeciaux Reserve104{}, Reserve116{};
  TEntiersSpeciaux Reserve128{};                                           // 1 to 6
  TEntiersSpeciaux MargeGauche{}, MargeHaut{}, MargeDroite{}, MargeBas{};  // millimetres
  TEntiersSpeciaux Reserve188{};
  TEntiersSpeciaux PremierJour{}, DernierJour{};      // ranks among the worked days, from 1
  TEntiersSpeciaux PremierePlace{}, DernierePlace{};  // places of the day, from 0, both printed
  TEntiersSpeciaux Reserve248{};                      // a size, 1 to 20, not below the one at 284
  TEntiersSpeciaux LargeurTitreLignes{};              // millimetres
  TEntiersSpeciaux TailleNoms{};                      // 1 to 20
  TEntiersSpeciaux Reserve284{};                      // a size, 1 to 20
  TEntiersSpeciaux Reserve296{}, Reserve308{};
  TEntiersSpeciaux DiviseurBloc{};         // the drawing's smallest block, as a divisor of a cell
  TEntiersSpeciaux RessourcesParGrille{};  // 1 to 199
  TEntiersSpeciaux Reserve344{}, Reserve356{};
  std::array<ShortString<255>, 3> Commentaire{}, PiedDePage{}, Police{};
  std::array<std::uint8_t, 3> Reserve2672{};
  TOctetsSpeciaux ChoixDonnees{};  // 0 selection, 1 extraction, 2 all
  std::array<std::uint8_t, 2> Reserve2678{};
};

namespace ParametresPlanningsParticuliers {

inline constexpr std::uint32_t TailleBloc = 2680;

// The working instance and the entry the window and the drawing use.
inline TypeParametresPlanningsParticuliers Parametres{};
inline std::size_t IndiceParametres = 1;

// Zero-fills the instance; unless asked for zeros only, then gives the
// three entries their defaults (the last day and place from the current
// base's week).
void InitialiserParametres(bool ZeroSeulement);
// True when a value of an entry is out of its bounds: the places and days
// printed inside the base's week and in order, the sizes 1 to 20 (the one
// at 248 not below the one at 284), the value at 128 from 1 to 6,
// resources a grid and the row titles' width 1 to 199, margins at most 250
// mm. The caller then gives the record its defaults.
bool ParametresPlanningsParticuliersIncorrects();
// The block from the settings file of that version: files before 11 hold
// 2,676 bytes, after which the three choices of the data are 1
// (extraction); later files hold the whole block. A stored length other
// than the one expected is skipped, and false. No stream: nothing read,
// true.
bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier);
bool EcrireParametres(std::ostream* Flux);
// The instance from the block's 2,680 bytes.
void DepuisOctets(const std::uint8_t* Octets);

// The instance zero-filled at the program's start, as no base is open yet.
void Initialiser();

}  // namespace ParametresPlanningsParticuliers
}  // namespace zem
