#pragma once
// The family assignments (table RELATIONFAMILLE): in which sub-family of a
// family an element lies. The element is a subject, a teacher or a student
// according to the family's kind (FamMatiere, FamProfesseur, FamEleve); the
// same Element value means different records in families of different
// kinds. An element lies in at most one sub-family of each family. The
// assignments go with their element, their family or their sub-family. No
// default record.
//
//   File record (16 bytes; old-format files from version 10 too): Ident 0,
//   Ident of the element in the table of the family's kind 4, Ident of
//   Famille 8, Ident of SousFamille 12.
//   Old-format files before version 10 (12 bytes, no Ident): the places in
//   the old file of the element (the subjects' section for a subject
//   family, the old resource table otherwise) 0, of the family 4, of the
//   sub-family 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationFamille {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Element;
  std::uint32_t Famille;
  std::uint32_t SousFamille;
};

namespace WinRelationFamille {

inline constexpr std::uint8_t CodeTable = 0x1B;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexFamilleElement = 3, IndexElementFamille = 4;
inline constexpr int DecrireElement = 3, DecrireFamille = 4, DecrireSousFamille = 5;
// The usage bits the assignments set in a subject's and a teacher's usage.
inline constexpr int BitMatiere = 6, BitProfesseur = 12;

ZEM_ROUTINES_TABLE(TRelationFamille, RelationFamille, RelationsFamille, ALaRelationFamille,
                   DeRelationsFamille, Courante, RelationsFamille);
ZEM_CHAMP_TABLE(Element, RelationFamille, Courante);
ZEM_CHAMP_TABLE(Famille, RelationFamille, Courante);
ZEM_CHAMP_TABLE(SousFamille, RelationFamille, Courante);

// The element's assignment in a family made current (position not kept).
bool AllerALaRelationFamille(std::uint32_t famille, std::uint32_t element);
// The sub-family of the current subject in a family made current; false
// when the subject has no assignment in it.
bool AllerALaSousFamilleDeLaMatiereCourante(std::uint32_t famille);

// Places the element in the sub-family, moving it out of another
// sub-family of the same family (the assignment keeps its Ident). False,
// nothing changed, when the sub-family or the element (in the table of the
// family's kind) does not exist, or the family is of another kind.
bool CreerRelationFamille(std::uint32_t sousFamille, std::uint32_t element);
// A walk action: deletes the current assignment; answers false.
bool SupprimerRelationFamilleParcourue();

// ---- Walks (positions kept; the element, or the family, made current with
// the assignment; the first action answering true ends them; an action may
// delete the current assignment)
// The assignments of a family in Element order; false at once when the
// family's kind has no table.
bool ParcourirElementsDeFamille(std::uint32_t famille, const std::function<bool()>& action);
bool ParcourirElementsDeFamilleCourante(const std::function<bool()>& action);
// The same, only those of the sub-family.
bool ParcourirElementsDeSousFamille(std::uint32_t sousFamille, const std::function<bool()>& action);
bool ParcourirElementsDeSousFamilleCourante(const std::function<bool()>& action);
// The families of an element of each kind, in family order.
bool ParcourirFamillesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirFamillesDeMatiereCourante(const std::function<bool()>& action);
bool ParcourirFamillesDEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirFamillesDEleveCourant(const std::function<bool()>& action);
bool ParcourirFamillesDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirFamillesDeProfesseurCourant(const std::function<bool()>& action);

// The checks of the current assignment, in this order: the element in the
// table of the family's kind, the family, the sub-family. Nothing to mend:
// a wrong assignment is deleted when correcting.
bool VerifierElementRelationFamilleCourante(bool corriger, bool signaler);
bool VerifierFamilleRelationFamilleCourante(bool corriger, bool signaler);
bool VerifierSousFamilleRelationFamilleCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinRelationFamille
}  // namespace zem
