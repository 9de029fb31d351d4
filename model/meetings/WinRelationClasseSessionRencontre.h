#pragma once
// The classes that take part in a meeting session (table
// RELATIONCLASSESESSIONRENCONTRE): a (class, session) pair, at most once.
// The default class never takes part. A link goes with its class or its
// session; deleting a link does nothing else (the meetings of the class
// are the caller's).
//
//   File record, 12 bytes: Ident 0, the class's Ident 4, the session's 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationClasseSessionRencontre {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t PointeurClasse;
  std::uint32_t PointeurSessionRencontre;
};

namespace WinRelationClasseSessionRencontre {

inline constexpr const char* NomTable = "RELATIONCLASSESESSIONRENCONTRE";
inline constexpr std::uint8_t CodeTable = 0x32;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (session, class), unique; 4: (class, session).
inline constexpr std::uint32_t IndexSession = 3, IndexClasse = 4;
// The class's usage bit a link sets.
inline constexpr int BitClasse = 10;

ZEM_ROUTINES_TABLE(TRelationClasseSessionRencontre, RelationClasseSessionRencontre,
                   RelationsClasseSessionRencontre, ALaRelationClasseSessionRencontre,
                   DeRelationsClasseSessionRencontre, Courante, RelationsClasseSessionRencontre);
ZEM_CHAMP_TABLE(PointeurClasse, RelationClasseSessionRencontre, Courante);
ZEM_CHAMP_TABLE(PointeurSessionRencontre, RelationClasseSessionRencontre, Courante);

// Under 0x80320100; false, nothing made, for the default class, a class or
// session that is no record, or a pair already linked.
bool CreerRelationClasseSessionRencontre(std::uint32_t classe, std::uint32_t session);
bool AllerALaRelationClasseSessionRencontre(std::uint32_t classe, std::uint32_t session);
bool ClasseDansSessionRencontre(std::uint32_t classe, std::uint32_t session);

// The links of a class (sessions in order), of a session (classes in
// order), each made current with the session (the class); positions kept;
// the action may delete the link.
bool ParcourirSessionsRencontreDeLaClasse(std::uint32_t classe,
                                          const std::function<bool()>& action);
bool ParcourirClassesDeLaSessionRencontre(std::uint32_t session,
                                          const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationClasseSessionRencontre
}  // namespace zem
