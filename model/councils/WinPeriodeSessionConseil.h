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
#include <vector>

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

// The periods editor's rows: every period, in name order.
std::vector<std::uint32_t> PeriodesParLibelle();
// The periods editor's name entry: a period of that name made (periode 0,
// the creation row) or the period renamed, the text trimmed first. Returns
// the period made or renamed, 0 when refused (a name in use, a default
// period renamed, an empty name); the base is marked changed on success.
std::uint32_t SaisirLibellePeriode(std::uint32_t periode, std::string_view texte);
// The periods editor's deletion: a default period or one some session has
// is refused with a message naming it; any other is deleted once the user
// agrees. True when deleted.
bool DemanderSuppressionPeriode(std::uint32_t periode);

void Initialiser();
void Finaliser();

}  // namespace WinPeriodeSessionConseil
}  // namespace zem
