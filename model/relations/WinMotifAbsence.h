#pragma once
// The reasons of the teachers' absences (table MOTIFABSENCE): a name (unique,
// letter case ignored), the colour the absences are painted with, and a kind,
// administrative (0) or personal (1). An absence names its reason, 0 for
// none. Deleting a reason deletes its absences.
//
// The reset of a base creates ten default reasons and keeps their names for
// the whole program: a reason bearing one of them, byte for byte, is a
// default reason, never renamed nor deleted unless forced (its colour and
// kind may change). Until a reset has run, only a reason without a name is.
//
//   File record (36 bytes): Ident 0, CouleurMotif 4, StatutMotif 8, Libelle 9
//   (1 + 25), 1 byte not written.
//   Old-format files before version 10 (32 bytes, no Ident): CouleurMotif 0,
//   StatutMotif 4, Libelle 5; the blanks and tabs a name begins with become
//   "_", and a reason whose name another one already holds stands for it.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TMotifAbsence {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t CouleurMotif;  // 0x00BBGGRR
  std::uint8_t StatutMotif;    // 0 administrative, 1 personal
  ShortString<25> Libelle;
};

namespace WinMotifAbsence {

inline constexpr std::uint8_t CodeTable = 0x0A;
inline constexpr std::uint32_t TailleFichier = 36;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr std::uint8_t ChampCouleurMotif = 0x00, ChampStatutMotif = 0x01,
                              ChampLibelle = 0x02;
inline constexpr int DecrireCouleurMotif = 3, DecrireStatutMotif = 4, DecrireLibelle = 5;
inline constexpr std::uint8_t Administratif = 0, Personnel = 1;
// Usage bits: 0 a default reason, 1 absences have it.
inline constexpr int BitAbsences = 1;
inline constexpr int NombreMotifsParDefaut = 10;

ZEM_ROUTINES_TABLE(TMotifAbsence, MotifAbsence, MotifsAbsence, AuMotifAbsence, DeMotifsAbsence,
                   Courant, MotifsAbsence);
ZEM_CHAMP_TABLE(Libelle, MotifAbsence, Courant);
ZEM_CHAMP_TABLE(CouleurMotif, MotifAbsence, Courant);
ZEM_MODIFIER_TABLE(Libelle, MotifAbsence, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(CouleurMotif, MotifAbsence, Courant, ChampCouleurMotif);

inline std::uint32_t CouleurMotifAbsenceCourant() { return CouleurMotifMotifAbsenceCourant(); }
inline std::uint32_t CouleurMotifAbsence(std::uint32_t numero) {
  return CouleurMotifMotifAbsence(numero);
}
inline bool ModifierCouleurMotifAbsenceCourant(std::uint32_t couleur) {
  return ModifierCouleurMotifMotifAbsenceCourant(couleur);
}
// The kind; a change is also noted for the automatic export of the absences.
bool ModifierStatutMotifAbsenceCourant(std::uint8_t statut);

bool AllerAuMotifAbsenceDeLibelle(std::string_view libelle);
// Under 0x800A0100 (the name cut to 25); false when the name is taken.
bool CreerMotifAbsence(std::uint32_t couleur, std::uint8_t statut, std::string_view libelle);
// "Administratif", "Personnel" or "??" (also for a number that is no reason).
std::string LibelleStatutMotifAbsenceCourant();
std::string LibelleStatutMotifAbsence(std::uint32_t numero);
bool EstMotifAbsenceUtilise();
// The default names of the last reset (1 to 10).
std::string NomParDefaut(int n);

void Initialiser();
void Finaliser();

}  // namespace WinMotifAbsence
}  // namespace zem
