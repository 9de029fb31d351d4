#pragma once
// The school periods that classify council sessions (table
// PERIODESESSIONCONSEIL): continuous assessment, the two semesters and the
// three terms are made with every base and keep their names; a timetabler
// may add periods of his own. Names are unique, case ignored. Deleting a
// period gives its sessions the continuous-assessment period.
//
//   File record, 28 bytes: Ident 0, Libelle 4 (length byte + 20), 25-27
//   unused. Old-format files before version 10: 21 bytes, the name alone.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TPeriodeSessionConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Libelle;
};

namespace WinPeriodeSessionConseil {

inline constexpr const char* NomTable = "PERIODESESSIONCONSEIL";
inline constexpr std::uint8_t CodeTable = 0x1E;
inline constexpr std::uint32_t TailleFichier = 28;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr int DecrireLibelle = 3;
// The usage bits: a default period, a period some session has.
inline constexpr std::uint32_t UtilisationParDefaut = 1, UtilisationParSession = 2;

ZEM_ROUTINES_TABLE(TPeriodeSessionConseil, PeriodeSessionConseil, PeriodesSessionConseil,
                   ALaPeriodeSessionConseil, DePeriodesSessionConseil, Courante,
                   PeriodesSessionConseil);
ZEM_CHAMP_TABLE(Libelle, PeriodeSessionConseil, Courante);
// Under 0x801E0200; refused for a default period and for a name in use.
ZEM_MODIFIER_TABLE(Libelle, PeriodeSessionConseil, Courante, ChampLibelle);

// The keys of the six default periods, in their order of creation.
inline constexpr const char* ClesParDefaut[] = {
    "WinPeriodeSessionConseilControleContinu", "WinPeriodeSessionConseilSemestre1",
    "WinPeriodeSessionConseilSemestre2",       "WinPeriodeSessionConseilTrimestre1",
    "WinPeriodeSessionConseilTrimestre2",      "WinPeriodeSessionConseilTrimestre3"};

// Under 0x801E0100: a period of that name (cut to 20 characters), then
// current; false for a name in use.
bool CreerPeriodeSessionConseil(std::string_view libelle);
bool ChercherPeriodeSessionConseilDeLibelle(std::string_view libelle);
// The current period's name is the text of one of the six keys.
bool EstPeriodeSessionConseilParDefautCourante();
// The usage mask of the current period (bit 0 a default period, bit 1 a
// period of some session, each only when asked), kept as the last answer.
std::uint32_t UtilisationPeriodeSessionConseilCourante(std::uint32_t drapeaux);
bool EstPeriodeSessionConseilUtilisee();

void Initialiser();
void Finaliser();

}  // namespace WinPeriodeSessionConseil
}  // namespace zem
