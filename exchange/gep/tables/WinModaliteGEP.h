#pragma once
// The course modalities of the GEP database (table MODALITEGEP): one record
// per modality code, whether it is taught by several teachers together, and
// whether the conversion into the base processed it. The GEP services and
// the base's own modalities refer to them.
//
//   File record (12 bytes): Ident 0, Code 4 (1 + 2), Traite 7, CoEns 8,
//   three bytes unused. Files before 11.0.1.0: 8 bytes, without the
//   co-teaching flag (none).
//   Old-format files before version 10 (no Ident), 4 bytes: Code 0, Traite 3.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TModaliteGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<2> Code;
  bool CoEns;   // co-teaching
  bool Traite;  // processed by the conversion into the base
};

namespace WinModaliteGEP {

inline constexpr std::uint8_t CodeTable = 0x3D;
inline constexpr std::uint32_t TailleFichier = 12;
inline constexpr std::uint32_t IndexCode = 3;  // unique
inline constexpr std::uint8_t ChampTraite = 0x02, ChampCoEns = 0x04;
inline constexpr int DecrireCode = 3, DecrireCoEns = 4, DecrireTraite = 5;

ZEM_ROUTINES_TABLE(TModaliteGEP, ModaliteGEP, ModalitesGEP, ALaModaliteGEP, DeModalitesGEP,
                   Courante, ModalitesGEP);
ZEM_CHAMP_TABLE(Code, ModaliteGEP, Courante);
ZEM_CHAMP_TABLE(CoEns, ModaliteGEP, Courante);
ZEM_CHAMP_TABLE(Traite, ModaliteGEP, Courante);
ZEM_MODIFIER_TABLE(Traite, ModaliteGEP, Courante, ChampTraite);
ZEM_MODIFIER_TABLE(CoEns, ModaliteGEP, Courante, ChampCoEns);
ZEM_TEXTE_CHAMP_TABLE(CoEns, ModaliteGEP, Courante, Booleen);
ZEM_TEXTE_CHAMP_TABLE(Traite, ModaliteGEP, Courante, Booleen);

// The modality of a code (cut to 2), made current.
bool AllerALaModaliteGEPDeCode(std::string_view code);
// Under 0x803D0100: a modality of that code (cut to 2), made current; false
// when the code is taken.
bool CreerModaliteGEP(std::string_view code);
// Whether a modality of the base's courses is taught by several teachers:
// the co-teaching flag of that GEP modality (false when it is no record).
bool CoEnseignementModaliteGEP(std::uint32_t numero);

void Initialiser();
void Finaliser();

}  // namespace WinModaliteGEP
}  // namespace zem
