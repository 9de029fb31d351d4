#pragma once
// The AHE hours of the teachers (table RELATIONPROFAHE): a number of minutes
// of one kind of AHE hours (table AHE) for a teacher; at most one link per
// teacher and kind. Links go with their teacher and with their AHE.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationProfAHE {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t AHE;
  std::uint32_t Professeur;
  std::int32_t DureeAHE;  // minutes
};

namespace WinRelationProfAHE {

inline constexpr std::uint8_t CodeTable = 0x12;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (Professeur, AHE), unique.
inline constexpr std::uint32_t IndexProfesseurAHE = 3;
inline constexpr std::uint8_t ChampDureeAHE = 0x00;
inline constexpr int DecrireProfesseur = 3, DecrireAHE = 4, DecrireDureeAHE = 5;

// The common pattern: DeclarerTableRelationProfAHE,
// InsererRelationProfAHECourante, SupprimerRelationProfAHECourante (force
// changes nothing), SupprimerRelationsProfAHE (by list),
// VerifierRelationProfAHECourante (the AHE, then the teacher, which must not
// be the default one; nothing can be repaired), DecrireRelationProfAHECourante,
// FusionnerRelationsProfAHE, LireRelationsProfAHEAncienFormat...
ZEM_ROUTINES_TABLE(TRelationProfAHE, RelationProfAHE, RelationsProfAHE, ALaRelationProfAHE,
                   DeRelationsProfAHE, Courante, RelationsProfAHE);
ZEM_CHAMP_TABLE(AHE, RelationProfAHE, Courante);
ZEM_CHAMP_TABLE(Professeur, RelationProfAHE, Courante);
ZEM_CHAMP_TABLE(DureeAHE, RelationProfAHE, Courante);
ZEM_MODIFIER_TABLE(DureeAHE, RelationProfAHE, Courante, ChampDureeAHE);
ZEM_REFERENCE_TABLE(AHE, AHE, RelationProfAHE, RelationsProfAHE, Courante);
ZEM_REFERENCE_TABLE(Prof, Professeur, RelationProfAHE, RelationsProfAHE, Courante);

// The link of an AHE and a teacher made current; of an AHE and the current
// teacher.
bool AllerALaRelationProfAHE(std::uint32_t ahe, std::uint32_t professeur);
bool AllerALaRelationProfAHEDuProfesseurCourant(std::uint32_t ahe);
// A link (current when made); false, nothing pushed, when the teacher is
// missing or the default teacher, or the AHE is missing; false when the
// teacher has that AHE already.
bool CreerRelationProfAHE(std::uint32_t professeur, std::uint32_t ahe, std::int32_t duree);
// The links of a teacher in AHE order, each made current with its AHE; the
// links of an AHE in record order, each made current with its teacher.
// Positions kept; the action may delete the link it visits.
bool ParcourirAHEDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirAHEDuProfesseurCourant(const std::function<bool()>& action);
bool ParcourirProfesseursDeAHE(std::uint32_t ahe, const std::function<bool()>& action);
bool ParcourirProfesseursDeLAHECourante(const std::function<bool()>& action);
bool ParcourirRelationsDeLAHECourante(const std::function<bool()>& action);
std::uint32_t NombreDAHEDuProfesseurCourant();
// The minutes of the current teacher by kind of AHE: of the establishment
// (all, those from GEP, the others), of the academy.
std::int32_t DureeAHEEtablissementDuProfesseurCourant();
std::int32_t DureeAHEEtablissementGEPDuProfesseurCourant();
std::int32_t DureeAHEEtablissementHorsGEPDuProfesseurCourant();
std::int32_t DureeAHEAcademieDuProfesseurCourant();

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfAHE
}  // namespace zem
