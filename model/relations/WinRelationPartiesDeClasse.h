#pragma once
// The linked parts of classes (table RELATIONPARTIESDECLASSE): two parts of
// one class are linked when they may have students in common, so that they
// are never taught at the same time. A link is held twice, (Partie1,
// Partie2) and (Partie2, Partie1), with the same compulsory flag
// (Obligatoire: the two parts do share a student, the link must stay); the
// check restores that reciprocity. A new part is linked both ways, not
// compulsory, to every part of its class in another partition; the links of
// a part go with it.
//
//   File record (16 bytes): Ident 0, Idents of Partie1 4 and Partie2 8,
//   Obligatoire 12.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationPartiesDeClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Partie1;
  std::uint32_t Partie2;
  bool Obligatoire;
};

namespace WinRelationPartiesDeClasse {

inline constexpr const char* NomTable = "RELATIONPARTIESDECLASSE";
inline constexpr std::uint8_t CodeTable = 0x3F;
inline constexpr std::uint32_t TailleFichier = 16;
// Indexes: 3 (Partie1, Partie2) unique; 4 (Partie2, Partie1).
inline constexpr std::uint32_t IndexPartie1 = 3, IndexPartie2 = 4;
inline constexpr std::uint8_t ChampObligatoire = 0x00;
inline constexpr int DecrirePartie1 = 3, DecrirePartie2 = 4, DecrireObligatoire = 5;

// The common pattern: DeclarerTableRelationPartiesDeClasse,
// InsererRelationPartiesDeClasseCourante, SupprimerRelationPartiesDeClasseCourante
// (the link and its reciprocal, which go together; force changes nothing),
// ParcourirRelationsPartiesDeClasse (every link in an index's order),
// VerifierRelationPartiesDeClasseCourante (each part, the same class, the
// reciprocal link), VerifierTableRelationPartiesDeClasse,
// DecrireRelationPartiesDeClasseCourante, FusionnerRelationsPartiesDeClasse...
ZEM_ROUTINES_TABLE(TRelationPartiesDeClasse, RelationPartiesDeClasse, RelationsPartiesDeClasse,
                   ALaRelationPartiesDeClasse, DeRelationsPartiesDeClasse, Courante,
                   RelationsPartiesDeClasse);
ZEM_CHAMP_TABLE(Partie1, RelationPartiesDeClasse, Courante);
ZEM_CHAMP_TABLE(Partie2, RelationPartiesDeClasse, Courante);
ZEM_CHAMP_TABLE(Obligatoire, RelationPartiesDeClasse, Courante);
// The flag of one link (written even when unchanged); of a link by number.
ZEM_MODIFIER_TABLE(Obligatoire, RelationPartiesDeClasse, Courante, ChampObligatoire);
ZEM_REFERENCE_TABLE(Partie1, Partie1, RelationPartiesDeClasse, RelationsPartiesDeClasse, Courante);
ZEM_REFERENCE_TABLE(Partie2, Partie2, RelationPartiesDeClasse, RelationsPartiesDeClasse, Courante);

// The link (partie1, partie2) made current; the link (partie2, partie1).
bool AllerALaRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2);
bool AllerALaRelationPartiesDeClasseInverse(std::uint32_t partie1, std::uint32_t partie2);
// The link (partie1, partie2) exists, in that order; position kept.
bool ExisteRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2);
std::string TexteObligatoireRelationPartiesDeClasseCourante();

// One direction (current when made): refused, nothing pushed, when a part is
// missing or the default part; false when the pair is there. Both
// directions: true when one of them was made; position kept.
bool CreerRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2, bool obligatoire);
bool CreerRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2, bool obligatoire);
// Both directions deleted, each when found; true when one was.
bool SupprimerRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2);
// The flag of both directions, each when found; true when one changed;
// position kept.
bool ModifierObligatoireRelationsPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2,
                                                 bool obligatoire);
// After an old-format base is read: every link whose two parts, distinct
// and of one class, share a student is made compulsory both ways.
void MarquerRelationsObligatoires();

// The parts linked to a part: the links (partie, x), x ascending, each with
// the part x current; the links (x, partie), likewise. Positions of the links
// and of the parts kept; the action may delete the link it visits.
bool ParcourirPartiesLieesALaPartie(std::uint32_t partie, const std::function<bool()>& action);
bool ParcourirPartiesLieesALaPartieCourante(const std::function<bool()>& action);
bool ParcourirPartiesLiantLaPartie(std::uint32_t partie, const std::function<bool()>& action);
bool ParcourirPartiesLiantLaPartieCourante(const std::function<bool()>& action);

// The new current part linked both ways, not compulsory, to every part of
// its class in another partition.
void LierPartieCreee();

// Services of other parts of the program, set by them as they are built.
struct TServices {
  // The students of a part of a class, sorted.
  std::function<std::vector<std::uint32_t>(std::uint32_t partie)> ElevesDeLaPartie;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRelationPartiesDeClasse
}  // namespace zem
