#pragma once
// The places of birth (table LIEU) that students and GEP students are born
// in: a label, unique whatever the case of its letters, and the country it
// lies in (PAYS, 0 for none). The table has no default record: 0 is no
// place. Deleting a place takes it from the students born there.
//
//   File record (40 bytes): Ident 0, Libelle 4 (1 + 30), Ident of Pays 36.
//   Old-format files before version 10 (40 bytes, no Ident): Pays 4 (the
//   country's place in the old file, translated once every table is read),
//   Libelle 8; the other tables name a place by its place in the section.
//
// Usage bits, each set by the table that refers to places: 1 a student is
// born there, 2 a GEP student is.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TLieu {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Libelle;
  std::uint32_t Pays;  // 0: none
};

namespace WinLieu {

inline constexpr std::uint8_t CodeTable = 0x10;
inline constexpr std::uint32_t TailleFichier = 40;
inline constexpr std::uint32_t IndexLibelle = 3, IndexPays = 4;
inline constexpr std::uint8_t ChampLibelle = 0x00, ChampPays = 0x02;
inline constexpr int DecrireLibelle = 3, DecrirePays = 4;
inline constexpr int BitEleves = 1, BitElevesGEP = 2;

ZEM_ROUTINES_TABLE(TLieu, Lieu, Lieux, AuLieu, DeLieux, Courant, Lieux);
ZEM_CHAMP_TABLE(Libelle, Lieu, Courant);
ZEM_CHAMP_TABLE(Pays, Lieu, Courant);
// Refused when another place has the label (case ignored); the country 0 or
// a country.
ZEM_MODIFIER_TABLE(Libelle, Lieu, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(Pays, Lieu, Courant, ChampPays);
// VerifierPaysLieuCourant, RetablirPaysLieuCourant, ParcourirLieuxDePays and
// ParcourirLieuxDePaysCourant.
ZEM_REFERENCE_TABLE(Pays, Pays, Lieu, Lieux, Courant);

// Case ignored, the label cut to 30.
bool AllerAuLieuDeLibelle(std::string_view libelle);
// Under 0x80100100; false when the label is taken (the empty label once).
bool CreerLieu(std::string_view libelle);
// Whether a student or a GEP student is born in the current place (the uses
// are kept as UtilisationsLieuCourant's last answer).
bool EstLieuUtilise();

// Once every table of an old-format file is read: each place's country, in a
// file before version 10 its place in the old file, becomes the country that
// stands for it (0 when none); a later file names it by its Ident, already
// made its number.
void TraduirePaysLieux();

void Initialiser();
void Finaliser();

}  // namespace WinLieu
}  // namespace zem
