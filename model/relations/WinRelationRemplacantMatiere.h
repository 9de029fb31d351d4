#pragma once
// The subjects a substitute can replace (table RELATIONREMPLACANTMATIERE):
// one record per teacher and subject, at most one per pair; neither the
// default teacher nor the default subject is ever recorded. A record goes
// with its teacher and with its subject.
//
//   File record (12 bytes): Ident 0, Idents of the teacher 4 and of the
//   subject 8.
//   Old-format files before version 10: 8 bytes, the place of the teacher in
//   the old resource section and that of the subject in its section; a pair
//   such a file holds twice is read once, the second counted in the report
//   of the records the reading left out.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationRemplacantMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t NumeroRemplacant;
  std::uint32_t NumeroMatiere;
};

namespace WinRelationRemplacantMatiere {

inline constexpr const char* NomTable = "RELATIONREMPLACANTMATIERE";
inline constexpr std::uint8_t CodeTable = 0x2E;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvantVersion10 = 8;
// Index 3: (teacher, subject), unique: the subjects of one substitute;
// index 4: (subject, teacher): the substitutes of one subject.
inline constexpr std::uint32_t IndexRemplacantMatiere = 3, IndexMatiereRemplacant = 4;
inline constexpr int DecrireRemplacant = 3, DecrireMatiere = 4;
// The usage bits the records set in the teachers' and the subjects' masks.
inline constexpr int BitProfesseur = 17, BitMatiere = 13;

// The common pattern with the short name Relation:
// DeclarerTableRelationRemplacantMatiere, InitialiserRelation,
// InsererRelationCourante, SupprimerRelationCourante (force changes
// nothing), SupprimerRelations (a list; the failures stay in it),
// AppliquerAuxRelations, VerifierRelationCourante (the teacher, then the
// subject; nothing can be repaired), VerifierTableRelation,
// DecrireRelationCourante, FusionnerRelations (a pair already in the target
// stands for the source's), LireRelationsAncienFormat...
ZEM_ROUTINES_TABLE(TRelationRemplacantMatiere, Relation, Relations, ALaRelation, DeRelations,
                   Courante, Relations);
inline void DeclarerTableRelationRemplacantMatiere() { DeclarerTableRelation(); }
ZEM_CHAMP_TABLE(NumeroRemplacant, Relation, Courante);
ZEM_CHAMP_TABLE(NumeroMatiere, Relation, Courante);
ZEM_REFERENCE_TABLE(Remplacant, NumeroRemplacant, Relation, Relations, Courante);
ZEM_REFERENCE_TABLE(Matiere, NumeroMatiere, Relation, Relations, Courante);

// The record of a pair made current: whether it exists.
bool AllerALaRelation(std::uint32_t professeur, std::uint32_t matiere);
// The same, the position kept.
bool ExisteRelation(std::uint32_t professeur, std::uint32_t matiere);
// A pair recorded (current when made): refused, nothing pushed, for a
// missing or default teacher or subject; false when the pair exists.
bool CreerRelation(std::uint32_t professeur, std::uint32_t matiere);

// The subjects of a substitute in subject-number order, each record made
// current with its subject, until the action answers true (the answer);
// the substitutes of a subject likewise, each record current with its
// teacher. The action may delete the record it is given. Positions kept.
bool ParcourirMatieresDuRemplacant(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirMatieresDuRemplacantCourant(const std::function<bool()>& action);
bool ParcourirRemplacantsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirRemplacantsDeMatiereCourante(const std::function<bool()>& action);
std::uint32_t NombreDeMatieresDuRemplacant(std::uint32_t professeur);

// Walk actions: the current record's number added to a sorted list (false);
// the current record deleted (false, so a walk deletes all it visits); the
// current record deleted, answering whether it was (for AppliquerAuxRelations).
bool AjouterRelationCouranteALaListe(TListeNumeros& liste);
bool SupprimerRelationCouranteEtContinuer();
bool EssayerSupprimerRelationCourante();

// Every record of a teacher deleted.
void SupprimerRelationsDuRemplacant(std::uint32_t professeur);
// The subjects the current teacher teaches, into a sorted list: for each of
// his links to a teaching course over the year, the link's own subject, else
// the course's; each once, never the default subject.
void ListerMatieresEnseigneesProfesseurCourant(TListeNumeros& liste);
// Those subjects recorded for the current teacher (pairs already there stay).
void AffecterMatieresEnseigneesProfesseurCourant();

void Initialiser();
void Finaliser();

}  // namespace WinRelationRemplacantMatiere
}  // namespace zem
