#pragma once
// The statuses of the teachers (table STATUT): a label (unique, letter case
// ignored), a kind, definitive (0) or provisional (1), and whether it is one
// of the two default statuses, which a new base holds and which are neither
// changed nor deleted unless forced. A teacher names its status; a new one
// gets the default definitive status, and so do the teachers of a deleted
// status.
//
//   File record (60 bytes): Ident 0, Libelle 4 (1 + 50), Statut 55, Defaut 56
//   (a boolean byte), 3 bytes not written.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TStatut {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<50> Libelle;
  std::uint8_t Statut;  // 0 definitive, 1 provisional
  bool Defaut;
};

namespace WinStatut {

inline constexpr std::uint8_t CodeTable = 0x82;
inline constexpr std::uint32_t TailleFichier = 60;
inline constexpr std::uint32_t IndexLibelle = 3, IndexDefautLibelle = 4, IndexDefautStatut = 5;
inline constexpr std::uint8_t ChampLibelle = 0x00, ChampStatut = 0x02;
inline constexpr int DecrireLibelle = 3, DecrireGenre = 4, DecrireDefaut = 5;
inline constexpr std::uint8_t StatutDefinitif = 0, StatutProvisoire = 1;
// Usage bits: 0 a default status, 1 teachers have it.
inline constexpr int BitProfesseurs = 1;

ZEM_ROUTINES_TABLE(TStatut, Statut, Statuts, AuStatut, DeStatuts, Courant, Statuts);
ZEM_CHAMP_TABLE(Libelle, Statut, Courant);
ZEM_MODIFIER_TABLE(Libelle, Statut, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(Statut, Statut, Courant, ChampStatut);

bool AllerAuStatutDeLibelle(std::string_view libelle);
// Under 0x80820100 (the label cut to 50); false when the label is taken.
bool CreerStatut(std::string_view libelle, std::uint8_t statut, bool defaut);
// The first default status of that kind; 0 when none. Position kept.
std::uint32_t NumeroStatutDefinitifParDefaut();
std::uint32_t NumeroStatutProvisoireParDefaut();
bool EstStatutCourantParDefaut();
// Of that kind; true too for a number that is no status.
bool EstStatutDefinitif(std::uint32_t numero);
bool EstStatutProvisoire(std::uint32_t numero);
// The translation of "WinStatutDefinitif" or "WinStatutProvisoire" (empty
// for another kind); of "WinConst/Vrai" or "WinConst/Faux".
std::string TexteStatutStatutCourant();
std::string TexteDefautStatutCourant();
bool EstStatutUtilise();

void Initialiser();
void Finaliser();

}  // namespace WinStatut
}  // namespace zem
