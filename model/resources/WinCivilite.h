#pragma once
// The civilities (table CIVILITE): the forms of address that the persons of a
// base refer to. A base always holds the default civility (empty) and the
// four standard ones (Monsieur, Mademoiselle, Madame, Monsieur et Madame,
// under their translated abbreviations); a civility is never changed nor
// removed once created. Two civilities never differ only by the case of
// their letters.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TCivilite {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<5> Libelle;
};

namespace WinCivilite {

inline constexpr std::uint8_t CodeTable = 0x04;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3 and dump field 3: the label.
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr int DecrireLibelle = 3;

// The common pattern: DeclarerTableCivilite, AllerALaCiviliteDIdent,
// NombreDeCivilites, InsererCiviliteCourante, CreerCivilitesParDefaut,
// VerifierTableCivilite, DecrireCivilite, LireCivilitesAncienFormat... A
// civility refers to nothing: VerifierCiviliteCourante always answers true.
ZEM_ROUTINES_TABLE(TCivilite, Civilite, Civilites, ALaCivilite, DeCivilites, Courante, Civilites);
// LibelleCiviliteCourante and LibelleCivilite (empty for a number that is no
// civility).
ZEM_CHAMP_TABLE(Libelle, Civilite, Courante);

inline bool ExisteCiviliteDIdent(std::uint32_t ident) { return ExisteIdentCivilite(ident); }
bool AllerALaCiviliteDeLibelle(std::string_view libelle);
// A new civility (cut to 5 characters); false when one of that label exists.
bool CreerCivilite(std::string_view libelle);

// Files of the old format: before version 10 nothing is read and the default
// civilities stand for the places 1 (empty) to 5 (Monsieur et Madame) of the
// old fixed list; from version 10 on, records of the current layout.
void CreerCivilitesAvantVersion10();

void Initialiser();
void Finaliser();

}  // namespace WinCivilite
}  // namespace zem
