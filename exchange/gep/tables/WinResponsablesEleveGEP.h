#pragma once
// The sets of guardians as GEP numbers them (table RESPONSABLESELEVEGEP): the
// GEP number of the set and up to two guardians. The GEP students name them.
//
//   File record (16 bytes): Ident 0, NumeroEREGEP 4, the Idents of
//   ResponsableGEP1 8 and ResponsableGEP2 12 (0 none).

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TResponsablesEleveGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroEREGEP;     // unique
  std::uint32_t ResponsableGEP1;  // 0 none
  std::uint32_t ResponsableGEP2;  // 0 none
};

namespace WinResponsablesEleveGEP {

inline constexpr std::uint8_t CodeTable = 0x4C;
inline constexpr std::uint32_t TailleFichier = 16;
// Indexes: 3 NumeroEREGEP, unique; 4 ResponsableGEP1; 5 ResponsableGEP2.
inline constexpr std::uint32_t IndexNumero = 3, IndexResponsable1 = 4, IndexResponsable2 = 5;
inline constexpr std::uint8_t ChampResponsableGEP1 = 0x02, ChampResponsableGEP2 = 0x04;
inline constexpr int DecrireNumeroEREGEP = 3, DecrireResponsableGEP1 = 4,
                     DecrireResponsableGEP2 = 5;

ZEM_ROUTINES_TABLE(TResponsablesEleveGEP, ResponsablesEleveGEP, ResponsablesElevesGEP,
                   AuResponsablesEleveGEP, DeResponsablesElevesGEP, Courant,
                   ResponsablesElevesGEP);
ZEM_CHAMP_TABLE(NumeroEREGEP, ResponsablesEleveGEP, Courant);
ZEM_CHAMP_TABLE(ResponsableGEP1, ResponsablesEleveGEP, Courant);
ZEM_CHAMP_TABLE(ResponsableGEP2, ResponsablesEleveGEP, Courant);
// Refused for a guardian that is no record (0 is none).
ZEM_MODIFIER_TABLE(ResponsableGEP1, ResponsablesEleveGEP, Courant, ChampResponsableGEP1);
ZEM_MODIFIER_TABLE(ResponsableGEP2, ResponsablesEleveGEP, Courant, ChampResponsableGEP2);

bool AllerAuResponsablesEleveGEPDeNumeroEREGEP(std::uint32_t numero);
// Under 0x804C0100: a set of that number, made current; false when the
// number is taken.
bool CreerResponsablesEleveGEP(std::uint32_t numero);
// The sets whose first (second) guardian is that one, each current, until an
// action answers true; the sets are taken before the first action runs;
// position kept.
bool ParcourirResponsablesElevesGEPDeResponsableGEP1(std::uint32_t responsable,
                                                      const std::function<bool()>& action);
bool ParcourirResponsablesElevesGEPDeResponsableGEP2(std::uint32_t responsable,
                                                      const std::function<bool()>& action);
// Every set deleted, under 0x804C0302.
void SupprimerTousLesResponsablesElevesGEP();

void Initialiser();
void Finaliser();

}  // namespace WinResponsablesEleveGEP
}  // namespace zem
