#pragma once
// Which GEP subject (MATIEREGEP) stands for a subject of the base (MATIERE)
// in the data of each establishment (table RELATIONMATIEREMATIEREGEP): one
// record per (subject, GEP subject) pair, with the GEP subject's code and
// matricule as they were when the link was made. A subject has at most one
// GEP subject per establishment; a GEP subject may serve several subjects.
// Deleting a subject deletes its links; deleting a GEP subject deletes its
// links unless the deletion keeps them.
//
//   File record (28 bytes): Ident 0, Idents of Matiere 4 and MatiereGEP 8,
//   CodeMatiereGEP 12 (1 + 6), MatriculeMatiereGEP 19 (1 + 6), two bytes
//   unused. Older bases carried the link in the subject's own record (see
//   WinMatiere), and old-format files have no section of it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "store/Traces.h"

namespace zem {

struct TRelationMatiereMatiereGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Matiere;
  std::uint32_t MatiereGEP;
  ShortString<6> CodeMatiereGEP;
  ShortString<6> MatriculeMatiereGEP;
};

namespace WinRelationMatiereMatiereGEP {

inline constexpr std::uint8_t CodeTable = 0x7F;
inline constexpr std::uint32_t TailleFichier = 28;
// Indexes: 3 (subject, GEP subject), unique; 4 (GEP subject, subject), unique.
inline constexpr std::uint32_t IndexMatiere = 3, IndexMatiereGEP = 4;
inline constexpr int DecrireMatiere = 3, DecrireMatiereGEP = 4, DecrireCode = 5,
                     DecrireMatricule = 6;
// The subject's usage bit of its links.
inline constexpr std::uint32_t UtilisationMatiere = 0x100000;

// The common pattern: DeclarerTableRelationMatiereMatiereGEP,
// InsererRelationMatiereMatiereGEPCourante (the old-format subjects' reader
// fills the buffer), SupprimerRelationMatiereMatiereGEPCourante (no
// cascade), VerifierTableRelationMatiereMatiereGEP (a link naming no subject
// or no GEP subject is deleted), DecrireRelationMatiereMatiereGEPCourante,
// FusionnerRelationsMatiereMatiereGEP (a pair already there stands for the
// merged one), ParcourirRelationsMatiereMatiereGEP...
ZEM_ROUTINES_TABLE(TRelationMatiereMatiereGEP, RelationMatiereMatiereGEP,
                   RelationsMatiereMatiereGEP, ALaRelationMatiereMatiereGEP,
                   DeRelationsMatiereMatiereGEP, Courante, RelationsMatiereMatiereGEP);

// Under 0x807F0100: false, nothing pushed, when the subject or the GEP
// subject is no record (0 included); false when the pair is linked already.
// Code and matricule cut to 6.
bool CreerRelationMatiereMatiereGEP(std::uint32_t matiere, std::uint32_t matiereGEP,
                                    std::string_view code, std::string_view matricule);
bool AllerALaRelationMatiereMatiereGEP(std::uint32_t matiere, std::uint32_t matiereGEP);
// The first link of a GEP subject made current.
bool AllerALaRelationDeMatiereGEP(std::uint32_t matiereGEP);
// The GEP subject of a subject for an establishment (the first of its links
// whose GEP subject belongs to it, in GEP subject order); 0 when none.
// Positions kept.
std::uint32_t MatiereGEPDeMatiere(std::uint32_t matiere, std::uint32_t etablissement);
// That link made current; false when there is none.
bool AllerALaRelationDeMatiereEtEtablissement(std::uint32_t matiere, std::uint32_t etablissement);
// The subject of a GEP subject's first link; 0 when none. Position kept.
std::uint32_t MatiereDeMatiereGEP(std::uint32_t matiereGEP);

// Walks with the link current: of a subject (GEP subject order), of a GEP
// subject (subject order); the Courante forms take the current record of
// that side. Collected first: an action may delete the link.
bool ParcourirRelationsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirRelationsDeMatiereCourante(const std::function<bool()>& action);
bool ParcourirRelationsDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action);
bool ParcourirRelationsDeMatiereGEPCourante(const std::function<bool()>& action);
// Walks with the other side current (the link too); positions of both kept.
bool ParcourirMatieresDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action);
bool ParcourirMatieresDeMatiereGEPCourante(const std::function<bool()>& action);
bool ParcourirMatieresGEPDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
std::uint32_t NombreDeMatieresDeMatiereGEP(std::uint32_t matiereGEP);
std::uint32_t NombreDeMatieresGEPDeMatiere(std::uint32_t matiere);

// Actions offered to the walks (each goes on): the current link deleted;
// deleted when its GEP subject is no record; its GEP subject added to a
// sorted list.
bool SupprimerRelationCouranteParAction();
bool SupprimerRelationCouranteSansMatiereGEPParAction();
bool AjouterMatiereGEPCouranteParAction(TListeNumeros& liste);

// Once the GEP subjects of an old-format file are read: the links made by
// its subjects name their GEP subject by its place in the file, made its
// number straight in the store; a link whose place the file holds no GEP
// subject at is deleted, and told in the conversion's report.
void TraduireMatieresGEPRelationsMatiereMatiereGEP();

void Initialiser();
void Finaliser();

}  // namespace WinRelationMatiereMatiereGEP
}  // namespace zem
