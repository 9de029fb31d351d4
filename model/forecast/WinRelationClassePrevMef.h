#pragma once
// The formations (MEF) of next year's planned classes (table
// RELATIONCLASSEPREVMEF): one record per planned class and formation, with
// the number of students of the class in that formation. A link made gives
// the class the services its formation's subjects call for; a link removed
// takes the formation out of them; a new head count reaches the services
// that follow their computed head count (one typed by hand stays).
//
//   File record (16 bytes): Ident 0, Idents of the planned class 4 and of
//   the formation 8, Effectif 12.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationClassePrevMef {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ClassePrev;
  std::uint32_t Mef;
  std::int32_t Effectif;
};

namespace WinRelationClassePrevMef {

inline constexpr const char* NomTable = "RELATIONCLASSEPREVMEF";
inline constexpr std::uint8_t CodeTable = 0x87;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexClasseMef = 3, IndexMefClasse = 4;
inline constexpr std::uint8_t ChampEffectif = 0x00;

ZEM_ROUTINES_TABLE(TRelationClassePrevMef, RelationClassePrevMef, RelationsClassePrevMef,
                   ALaRelationClassePrevMef, DeRelationsClassePrevMef, Courante,
                   RelationsClassePrevMef);
ZEM_CHAMP_TABLE(ClassePrev, RelationClassePrevMef, Courante);
ZEM_CHAMP_TABLE(Mef, RelationClassePrevMef, Courante);
ZEM_CHAMP_TABLE(Effectif, RelationClassePrevMef, Courante);

// The link made (then current) and the class given a father service for
// each usable subject relation of the formation. Refused (false, nothing
// changed) for the default planned class, a number that is no planned
// class or no formation, and a pair already linked.
bool CreerRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef, std::int32_t effectif);
// The formation taken out of the class's services, then the link deleted;
// the services that followed their computed head count follow it again.
bool SupprimerRelationClassePrevMefAction();
bool ModifierEffectifRelationClassePrevMefCourante(std::int32_t effectif);
bool ModifierEffectifAction(std::int32_t effectif);
bool AllerALaRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef);
// Position kept; 0 when the pair has no link.
std::int32_t EffectifRelationClassePrevMef(std::uint32_t classe, std::uint32_t mef);

// The formations of a planned class, each link and its formation made
// current; the planned classes of a formation, each link and its class
// made current. The positions of the links and of the other table kept; an
// action may delete the link it visits; the first true ends the walk.
bool ParcourirMEFDeLaClassePrev(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirMEFDeLaClassePrevCourante(const std::function<bool()>& action);
std::uint32_t NombreDeMEFDeLaClassePrev(std::uint32_t classe);
bool ParcourirClassesPrevDuMEF(std::uint32_t mef, const std::function<bool()>& action);
bool ParcourirClassesPrevDuMEFCourant(const std::function<bool()>& action);
bool EstRelationDuMef(std::uint32_t mef);

void Initialiser();
void Finaliser();

}  // namespace WinRelationClassePrevMef
}  // namespace zem
