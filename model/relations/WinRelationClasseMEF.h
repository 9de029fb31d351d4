#pragma once
// The formations each class follows (table RELATIONCLASSEMEF): one link per
// (class, formation) pair, never the default class. A class may follow
// several formations and a formation be followed by several classes. The
// links go with their class or their formation.
//
//   File record (12 bytes, every version; old-format files from version 10
//   too): Ident 0, Ident of the class 4, Ident of the formation 8.
//   Old-format files before version 10 (8 bytes, no Ident): the class by its
//   place in the old resource table 0, the formation by its place in the
//   formations' section 4 (that section comes after, so the place is kept
//   and translated once the base is read).

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationClasseMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Classe;
  std::uint32_t MEF;
};

namespace WinRelationClasseMEF {

inline constexpr std::uint8_t CodeTable = 0x3A;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (class, formation), unique; 4: (formation, class).
inline constexpr std::uint32_t IndexClasse = 3, IndexMEF = 4;
inline constexpr int DecrireClasse = 3, DecrireMEF = 4;

ZEM_ROUTINES_TABLE(TRelationClasseMEF, RelationClasseMEF, RelationsClasseMEF, ALaRelationClasseMEF,
                   DeRelationsClasseMEF, Courante, RelationsClasseMEF);
ZEM_CHAMP_TABLE(Classe, RelationClasseMEF, Courante);
ZEM_CHAMP_TABLE(MEF, RelationClasseMEF, Courante);

// False, nothing pushed, for a class that is no record or the default one,
// or a formation that is no record; false when the pair is there.
bool CreerRelationClasseMEF(std::uint32_t classe, std::uint32_t mef);
// The link of the pair made current; false when there is none.
bool ExisteRelationClasseMEF(std::uint32_t classe, std::uint32_t mef);

// ---- Walks (positions kept; the first action answering true ends them; an
// action may delete the link it visits)
// The formations of a class in increasing number, the link and the
// formation current.
bool ParcourirMEFDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirMEFDeLaClasseCourante(const std::function<bool()>& action);
// The classes of a formation in increasing number, the link and the class
// current.
bool ParcourirClassesDuMEF(std::uint32_t mef, const std::function<bool()>& action);
bool ParcourirClassesDuMEFCourant(const std::function<bool()>& action);

// The election mode of a subject for the current class (the subject made
// current): 1 for a class without formation; else, over its formations in
// increasing number, the lowest mode of the first one with a relation of the
// subject, 0 when none has.
std::uint8_t ModaliteDElectionMatiereClasseCourante(std::uint32_t matiere);

// After an old-format base is read: each link's formation, a place in the
// formations' section, replaced by the formation read there; a link whose
// formation has no copy is deleted.
void TraduireMEFRelationsClasseMEF();

void Initialiser();
void Finaliser();

}  // namespace WinRelationClasseMEF
}  // namespace zem
