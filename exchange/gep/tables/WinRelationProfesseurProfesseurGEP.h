#pragma once
// Which GEP teacher (PROFESSEURGEP) stands for a teacher of the base
// (PROFESSEUR) in the data of each establishment (table
// RELATIONPROFESSEURPROFESSEURGEP): one record per (teacher, GEP teacher)
// pair, with the GEP individual number the link was made with. A teacher
// has at most one GEP teacher per establishment, and a GEP teacher serves
// one teacher only (the check keeps the link of its own individual number).
// Deleting a teacher deletes its links; deleting a GEP teacher deletes its
// links unless the deletion keeps them.
//
//   File record (24 bytes): Ident 0, Idents of Professeur 4 and
//   ProfesseurGEP 8, NumeroIndividuGEP 12 (1 + 10), one byte unused. Older
//   bases carried the link in the teacher's own record (see WinProfesseur),
//   and old-format files have no section of it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "store/Traces.h"

namespace zem {

struct TRelationProfesseurProfesseurGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t ProfesseurGEP;
  ShortString<10> NumeroIndividuGEP;
};

namespace WinRelationProfesseurProfesseurGEP {

inline constexpr std::uint8_t CodeTable = 0x84;
inline constexpr std::uint32_t TailleFichier = 24;
// Indexes: 3 (GEP teacher), not unique; 4 (teacher, GEP teacher), unique.
inline constexpr std::uint32_t IndexProfesseurGEP = 3, IndexProfesseur = 4;
inline constexpr int DecrireProfesseur = 3, DecrireProfesseurGEP = 4,
                     DecrireNumeroIndividuGEP = 5;
// The teacher's usage bit of its links.
inline constexpr std::uint32_t UtilisationProfesseur = 1u << 26;

// The common pattern: DeclarerTableRelationProfesseurProfesseurGEP,
// InsererRelationProfesseurProfesseurGEPCourante,
// SupprimerRelationProfesseurProfesseurGEPCourante (no cascade),
// VerifierTableRelationProfesseurProfesseurGEP (a link naming no teacher or
// no GEP teacher is deleted; the links of a GEP teacher linked more than
// once, see below), DecrireRelationProfesseurProfesseurGEPCourante,
// FusionnerRelationsProfesseurProfesseurGEP (a link of a GEP teacher that
// the target links already is passed over), NombreDeRelations...,
// ParcourirRelationsProfesseurProfesseurGEP...
ZEM_ROUTINES_TABLE(TRelationProfesseurProfesseurGEP, RelationProfesseurProfesseurGEP,
                   RelationsProfesseurProfesseurGEP, ALaRelationProfesseurProfesseurGEP,
                   DeRelationsProfesseurProfesseurGEP, Courante, RelationsProfesseurProfesseurGEP);

// Under 0x80840100: false, nothing pushed, when the teacher or the GEP
// teacher is no record; false when the pair is linked already. The number
// cut to 10.
bool CreerRelationProfesseurProfesseurGEP(std::uint32_t professeur, std::uint32_t professeurGEP,
                                          std::string_view numeroIndividu);
// The first link of a GEP teacher made current.
bool AllerALaRelationDeProfesseurGEP(std::uint32_t professeurGEP);
bool AllerALaRelationProfesseurProfesseurGEP(std::uint32_t professeur,
                                             std::uint32_t professeurGEP);
// The GEP teacher of a teacher for an establishment (the first of its links
// whose GEP teacher belongs to it, in GEP teacher order); 0 when none.
// Positions kept. The Courant form takes the current teacher.
std::uint32_t ProfesseurGEPDeProfesseur(std::uint32_t professeur, std::uint32_t etablissement);
std::uint32_t ProfesseurGEPDuProfesseurCourant(std::uint32_t etablissement);
// That link made current; false when there is none.
bool AllerALaRelationDeProfesseurEtEtablissement(std::uint32_t professeur,
                                                 std::uint32_t etablissement);
// The teacher of a GEP teacher's first link; the base's default teacher
// when it has none. Position kept.
std::uint32_t ProfesseurDeProfesseurGEP(std::uint32_t professeurGEP);
// Whether a link of another teacher than `professeur` holds the individual
// number (cut to 10, case ignored): in a base of one establishment, the
// first link holding it tells; in a base of several, a link counts when its
// GEP teacher is of the establishment or is no record.
bool NumeroIndividuGEPDUnAutreProfesseur(std::string_view numeroIndividu,
                                         std::uint32_t etablissement, std::uint32_t professeur);
std::string NumeroIndividuGEPRelationCourante();

// Walks with the link current: of a teacher (GEP teacher order), of a GEP
// teacher; the Courant forms take the current record of that side.
// Collected first: an action may delete the link.
bool ParcourirRelationsDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirRelationsDeProfesseurCourant(const std::function<bool()>& action);
bool ParcourirRelationsDeProfesseurGEP(std::uint32_t professeurGEP,
                                       const std::function<bool()>& action);
bool ParcourirRelationsDeProfesseurGEPCourant(const std::function<bool()>& action);
// The GEP teachers of a teacher, each current (the link too); positions of
// both kept.
bool ParcourirProfesseursGEPDeProfesseur(std::uint32_t professeur,
                                         const std::function<bool()>& action);
bool ParcourirProfesseursGEPDeProfesseurCourant(const std::function<bool()>& action);
std::uint32_t NombreDeProfesseursDeProfesseurGEP(std::uint32_t professeurGEP);

// Actions offered to the walks (each goes on): the current link deleted;
// deleted when its GEP teacher is no record; its number added to a sorted
// list.
bool SupprimerRelationCouranteParAction();
bool SupprimerRelationCouranteSansProfesseurGEPParAction();
bool AjouterRelationCouranteParAction(TListeNumeros& liste);

// Once the GEP teachers of an old-format file are read: the links made by
// its teachers name their GEP teacher by its place in the file, made its
// number straight in the store; a link whose place the file holds no GEP
// teacher at is deleted, and told in the conversion's report.
void TraduireProfesseursGEPRelationsProfesseurProfesseurGEP();

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfesseurProfesseurGEP
}  // namespace zem
