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

TTableDe<TCivilite>& Unite();
TUniteTable& Table();  // the same, for the references of other tables

// The common pattern.
void DeclarerTableCivilite();
void DefinirIndexCivilite();
bool FixerDernierIdentCivilite(std::uint32_t valeur);
bool DernierIdentCivilite(std::uint32_t& valeur);
void InitialiserCivilite(TCivilite& article);
void CreerCivilitesParDefaut();
bool AllerALaCiviliteParDefaut();
std::uint32_t NumeroCiviliteParDefaut();
bool AllerALaCiviliteDIdent(std::uint32_t ident);
bool AllerALaCiviliteDePosition(std::int32_t position);
std::uint32_t IdentCivilite(std::uint32_t numero);
std::uint32_t NumeroCiviliteDIdent(std::uint32_t ident);
bool ExisteCivilite(std::uint32_t numero);
bool ExisteCiviliteDIdent(std::uint32_t ident);
std::uint32_t NombreDeCivilites();
bool InsererCiviliteCourante();
// A civility refers to nothing: always true.
bool VerifierCiviliteCourante(bool corriger, bool signaler);
bool VerifierTableCivilite(bool corriger, bool signaler);
// Fields: 0 "N°", 1 Position, 2 Ident, 3 Libelle.
std::string DecrireCiviliteCourante(const TEnsembleChamps& champs, std::string_view texte,
                                    int indentation, bool enIdents, bool avecReferences);
std::string DecrireCivilite(std::uint32_t numero, const TEnsembleChamps& champs,
                            std::string_view texte, int indentation, bool enIdents,
                            bool avecReferences);

// Particular to the table.
bool AllerALaCivilite(std::uint32_t numero);
bool AllerALaCiviliteDeLibelle(std::string_view libelle);
std::string LibelleCiviliteCourante();
std::string LibelleCivilite(std::uint32_t numero);  // empty for a number that is no civility
// A new civility (cut to 5 characters); false when one of that label exists.
bool CreerCivilite(std::string_view libelle);

// Files of the old format: before version 10 nothing is read and the default
// civilities stand for the places 1 (empty) to 5 (Monsieur et Madame) of the
// old fixed list; from version 10 on, records of the current layout.
void LireCivilitesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
void CreerCivilitesAvantVersion10();

void Initialiser();
void Finaliser();

}  // namespace WinCivilite
}  // namespace zem
