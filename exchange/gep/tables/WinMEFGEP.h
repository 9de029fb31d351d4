#pragma once
// The formations (MEF) of the establishment as the national systems deliver
// them (table MEFGEP): a GEP number, two codes (unique together), a short
// and a long label, a head count and the MEFSTAT4 code (the Code of a
// MEFSTAT4GEP record, or empty). The base's own formations, the divisions'
// and the subjects' formation links and the GEP students refer to them.
//
//   File record (92 bytes): Ident 0, Matricule 4 (1 + 11), Code 16 (1 + 6),
//   Code2 23 (1 + 5), Libelle 29 (1 + 6), LibelleLong 36 (1 + 40), three
//   bytes unused, Effectif 80, CodeMEFStat4 84 (1 + 4), three bytes unused;
//   a record naming a MEFSTAT4 code the base lacks is left out.
//   Old-format files before version 10 (no Ident): Matricule 0, Code 12,
//   Libelle 19, LibelleLong 26, Code2 67; up to 8.0, 73 bytes; up to 8.x,
//   78 bytes with CodeMEFStat4 73; version 9, 84 bytes with Effectif 80 too.
//   An old MEFSTAT4 code the base lacks is emptied.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TMEFGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<11> Matricule;
  ShortString<6> Code;   // GEP column MEFLCF
  ShortString<5> Code2;  // GEP column MEFLCM
  ShortString<6> Libelle;
  ShortString<40> LibelleLong;
  std::int32_t Effectif;
  ShortString<4> CodeMEFStat4;
};

namespace WinMEFGEP {

inline constexpr std::uint8_t CodeTable = 0x46;
inline constexpr std::uint32_t TailleFichier = 92;
inline constexpr std::uint32_t IndexCode = 3;  // (Code, Code2), unique
inline constexpr std::uint8_t ChampMatricule = 0x00, ChampLibelle = 0x06,
                              ChampLibelleLong = 0x08, ChampEffectif = 0x0A,
                              ChampCodeMEFStat4 = 0x0C;
inline constexpr int DecrireMatricule = 3, DecrireCode = 4, DecrireCode2 = 5, DecrireLibelle = 6,
                     DecrireLibelleLong = 7, DecrireEffectif = 8, DecrireCodeMEFStat4 = 9;

ZEM_ROUTINES_TABLE(TMEFGEP, MEFGEP, MEFGEP, AuMEFGEP, DeMEFGEP, Courant, MEFGEP);
ZEM_CHAMP_TABLE(Matricule, MEFGEP, Courant);
ZEM_CHAMP_TABLE(Code, MEFGEP, Courant);
ZEM_CHAMP_TABLE(Code2, MEFGEP, Courant);
ZEM_CHAMP_TABLE(Libelle, MEFGEP, Courant);
ZEM_CHAMP_TABLE(LibelleLong, MEFGEP, Courant);
ZEM_CHAMP_TABLE(Effectif, MEFGEP, Courant);
ZEM_CHAMP_TABLE(CodeMEFStat4, MEFGEP, Courant);
ZEM_MODIFIER_TABLE(Matricule, MEFGEP, Courant, ChampMatricule);
ZEM_MODIFIER_TABLE(Libelle, MEFGEP, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(LibelleLong, MEFGEP, Courant, ChampLibelleLong);
ZEM_MODIFIER_TABLE(Effectif, MEFGEP, Courant, ChampEffectif);
// Refused, nothing changed, for a code that names no MEFSTAT4GEP record.
ZEM_MODIFIER_TABLE(CodeMEFStat4, MEFGEP, Courant, ChampCodeMEFStat4);

// The formation of both codes (cut to 6 and 5), made current.
bool AllerAuMEFGEPDeCode(std::string_view code, std::string_view code2);
// The check of the MEFSTAT4 code (emptied when corrected).
bool VerifierCodeMEFStat4MEFGEPCourant(bool corriger, bool signaler);
// Walk actions that go on: the current formation added to a sorted list;
// the current formation deleted.
bool AjouterMEFGEPCourantALaListe(TListeNumeros& liste);
bool SupprimerMEFGEPCourantAction();

void Initialiser();
void Finaliser();

}  // namespace WinMEFGEP
}  // namespace zem
