#pragma once
// The contracts (table CONTRAT): the coded contracts that the groups and the
// GEP divisions and groups refer to, brought by the imports of the
// administration's files. A contract is unique by its code (letter case
// ignored); the default contract is the one with an empty code, which every
// base holds. A contract is never changed nor deleted.
//
//   File record, every version (64 bytes): Ident 0, Code 4 (1 + 1),
//   CodeGestion 6 (1 + 2), LabelCourt 9 (1 + 10), LabelLong 20 (1 + 40),
//   3 bytes not written.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TContrat {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<1> Code;
  ShortString<2> CodeGestion;
  ShortString<10> LabelCourt;
  ShortString<40> LabelLong;
};

namespace WinContrat {

inline constexpr std::uint8_t CodeTable = 0x85;
inline constexpr std::uint32_t TailleFichier = 64;
inline constexpr std::uint32_t IndexCode = 3;
inline constexpr int DecrireCode = 3, DecrireCodeGestion = 4, DecrireLabelCourt = 5,
                     DecrireLabelLong = 6;

ZEM_ROUTINES_TABLE(TContrat, Contrat, Contrats, AuContrat, DeContrats, Courant, Contrats);
ZEM_CHAMP_TABLE(Code, Contrat, Courant);
ZEM_CHAMP_TABLE(CodeGestion, Contrat, Courant);
ZEM_CHAMP_TABLE(LabelCourt, Contrat, Courant);
ZEM_CHAMP_TABLE(LabelLong, Contrat, Courant);

bool AllerAuContratDeCode(std::string_view code);
// A new contract of that code (cut to 1) under 0x80850100; false when taken.
bool CreerContrat(std::string_view code);
// The first of LabelLong, LabelCourt, CodeGestion and Code that is not
// empty; of a contract, empty when the number is no contract.
std::string LibelleContratCourant();
std::string LibelleContrat(std::uint32_t numero);

void Initialiser();
void Finaliser();

}  // namespace WinContrat
}  // namespace zem
