#pragma once
// The nomenclatures of subjects (table NOMENCLATURE): labels that each subject
// may refer to (0 for none). They come from the nomenclature file, from
// old-format bases and from merges; no routine creates, renames or deletes
// one. Two labels never differ only by the case of their letters.

#include <cstdint>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TNomenclature {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<21> Libelle;
};

namespace WinNomenclature {

inline constexpr std::uint8_t CodeTable = 0x57;
inline constexpr std::uint32_t TailleFichier = 28;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr int DecrireLibelle = 3;

// The common pattern: DeclarerTableNomenclature, AllerALaNomenclatureDIdent,
// IdentNomenclature, NumeroNomenclatureDIdent, ExisteNomenclature,
// InsererNomenclatureCourante, DecrireNomenclature... The table has no
// default record (AllerALaNomenclatureParDefaut answers false,
// NumeroNomenclatureParDefaut 0) and refers to nothing.
ZEM_ROUTINES_TABLE(TNomenclature, Nomenclature, Nomenclatures, ALaNomenclature, DeNomenclatures,
                   Courante, Nomenclatures);
ZEM_CHAMP_TABLE(Libelle, Nomenclature, Courante);

// The record of that label (cut to 21 characters, case ignored) made current.
bool AllerALaNomenclatureDeLibelle(std::string_view libelle);

void Initialiser();
void Finaliser();

}  // namespace WinNomenclature
}  // namespace zem
