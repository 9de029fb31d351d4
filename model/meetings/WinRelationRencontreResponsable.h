#pragma once
// The parents met in a meeting (table RELATIONRENCONTRERESPONSABLE): one
// link per (meeting, parent). A meeting with a student's two parents
// together has two links; parents met separately have one meeting each.
// A link goes with its meeting; a deleted parent's meetings of which it is
// the only parent go, the others lose the link.
//
//   File record, 12 bytes: Ident 0, the meeting's Ident 4, the parent's 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationRencontreResponsable {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Rencontre;
  std::uint32_t Responsable;
};

namespace WinRelationRencontreResponsable {

inline constexpr const char* NomTable = "RELATIONRENCONTRERESPONSABLE";
inline constexpr std::uint8_t CodeTable = 0x64;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (meeting, parent), unique; 4: (parent, meeting).
inline constexpr std::uint32_t IndexRencontre = 3, IndexResponsable = 4;
inline constexpr std::uint8_t ChampResponsable = 0x00;
// The parent's usage bit a link sets.
inline constexpr int BitResponsable = 2;

ZEM_ROUTINES_TABLE(TRelationRencontreResponsable, RelationRencontreResponsable,
                   RelationsRencontreResponsable, ALaRelationRencontreResponsable,
                   DeRelationsRencontreResponsable, Courante, RelationsRencontreResponsable);
ZEM_CHAMP_TABLE(Rencontre, RelationRencontreResponsable, Courante);
ZEM_CHAMP_TABLE(Responsable, RelationRencontreResponsable, Courante);
// Under 0x80640200: 0 or a parent record not yet linked to the meeting.
ZEM_MODIFIER_TABLE(Responsable, RelationRencontreResponsable, Courante, ChampResponsable);

// Under 0x80640100; false, nothing made, for a meeting or parent that is no
// record, or a link that exists.
bool CreerRelationRencontreResponsable(std::uint32_t rencontre, std::uint32_t responsable);
bool AllerALaRelationRencontreResponsable(std::uint32_t rencontre, std::uint32_t responsable);
// Position kept.
bool ExisteLien(std::uint32_t rencontre, std::uint32_t responsable);
std::uint32_t NombreDeResponsablesDeLaRencontre(std::uint32_t rencontre);

// The links of a parent, each made current with its meeting; of a meeting,
// each made current with its parent. Positions kept; the action may delete
// the link.
bool ParcourirRencontresDuResponsable(std::uint32_t responsable,
                                      const std::function<bool()>& action);
bool ParcourirResponsablesDeLaRencontre(std::uint32_t rencontre,
                                        const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationRencontreResponsable
}  // namespace zem
