#pragma once
// The kinds of AHE hours (table AHE) the teachers of a school can be given:
// a short code and a label (unique together, letter case ignored), a long
// label, a kind (0 hours of the establishment, 1 of the academy) and whether
// the record came from an import. The teachers are linked to them by the
// table RELATIONPROFAHE, each link with its duration. The table has no
// default record; the imports and the lists fill a buffer and insert it.
//
//   File record (64 bytes), from 12.0.9.0: Ident 0, Code 4 (1 + 4), Libelle 9
//   (1 + 10), LibelleLong 20 (1 + 40), Genre 61, DepuisGEP 62, 1 byte not
//   written. Earlier: Code 4 (1 + 3), Libelle 8, LibelleLong 19, Genre 60,
//   DepuisGEP 61, 2 bytes not written.
//   Old-format files before version 10 (58 bytes, no Ident): Libelle 0,
//   LibelleLong 11, Code 52 (1 + 3), Genre 56, DepuisGEP 57.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TAHE {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<4> Code;
  ShortString<10> Libelle;
  ShortString<40> LibelleLong;
  std::uint8_t Genre;  // 0 establishment, 1 academy
  bool DepuisGEP;
};

namespace WinAHE {

inline constexpr std::uint8_t CodeTable = 0x03;
inline constexpr std::uint32_t TailleFichier = 64;
inline constexpr std::uint32_t IndexCodeLibelle = 3, IndexLibelleGenre = 4;
// Setters' field numbers (commands 0x800302nn); DepuisGEP's by-list variant 0x09.
inline constexpr std::uint8_t ChampCode = 0x00, ChampLibelle = 0x02, ChampLibelleLong = 0x04,
                              ChampGenre = 0x06, ChampDepuisGEP = 0x08;
inline constexpr int DecrireCode = 3, DecrireLibelle = 4, DecrireLibelleLong = 5, DecrireGenre = 6,
                     DecrireDepuisGEP = 7;
// Usage bits: 1 it came from an import, 2 teachers are linked to it.
inline constexpr int BitDepuisGEP = 1, BitRelationProf = 2;
inline constexpr std::uint8_t GenreEtablissement = 0, GenreAcademie = 1;

ZEM_ROUTINES_TABLE(TAHE, AHE, AHEs, AuAHE, DAHEs, Courant, AHEs);
ZEM_CHAMP_TABLE(Code, AHE, Courant);
ZEM_CHAMP_TABLE(Libelle, AHE, Courant);
ZEM_CHAMP_TABLE(LibelleLong, AHE, Courant);
ZEM_CHAMP_TABLE(Genre, AHE, Courant);
ZEM_CHAMP_TABLE(DepuisGEP, AHE, Courant);
ZEM_MODIFIER_TABLE(Code, AHE, Courant, ChampCode);
ZEM_MODIFIER_TABLE(Libelle, AHE, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(LibelleLong, AHE, Courant, ChampLibelleLong);
ZEM_MODIFIER_TABLE(Genre, AHE, Courant, ChampGenre);
ZEM_MODIFIER_TABLE(DepuisGEP, AHE, Courant, ChampDepuisGEP);
ZEM_MODIFIER_LISTE_TABLE(DepuisGEP, AHEs, ChampDepuisGEP);

// The AHE of that code and label (cut to 4 and 10), letter case ignored.
bool AllerAuAHEDeCodeLibelle(std::string_view code, std::string_view libelle);
// Used: it came from an import, or teachers are linked to it.
bool EstAHEUtilise();
// Libelle "INDET" and Code "ARA" or "ARE", exactly.
bool EstAHEIndetermine();
// The translations of "WinAHE/Etablissement" or "WinAHE/Academie" (another
// kind leaves the text as it is); of "WinConst/Vrai" or "WinConst/Faux".
void TexteGenreAHECourant(std::string& texte);
void TexteDepuisGEPAHECourant(std::string& texte);
// A walk's action: the current AHE into a sorted list of numbers; false.
bool AjouterAHECourant(TListeNumeros& liste);
// The imported AHE of the academy become AHE of the establishment.
void ReclasserAHEsDepuisGEP();

void Initialiser();
void Finaliser();

}  // namespace WinAHE
}  // namespace zem
