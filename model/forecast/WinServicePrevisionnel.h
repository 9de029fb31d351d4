#pragma once
// Next year's teaching services of the classes (table SERVICEPREVISIONNEL):
// a subject for so many minutes a week in a class, whole, split or reduced,
// with its teacher, discipline, modality and weighting. Services form
// two-level trees: a father and its sons (RELATIONSERVICESPREVISIONNELS).
// A father with sons has no forecast course of its own; an active leaf with
// minutes has one, or its alignment has one (COURSPREVISIONNEL).
//
//   File record (64 bytes, version 12 on): Ident 0, EstPere 4, Desactive 5,
//   NombreDeFils 8, Idents of the alignment subject 12 and the teacher 16,
//   NombreDeGroupes 20, Idents of the discipline 24, class 28, subject 32,
//   modality 36, Effectif 40, DureeClasse 44, DureeDedoublee 48,
//   DureeReduite 52, Ident of the weighting 56, ModaliteDElection 60.
//   Before version 12 (60 bytes): the total duration at 44, DureeDedoublee
//   48, weighting 52, ModaliteDElection 56; the whole-class minutes are the
//   total less the split ones, and no reduced minutes.
//   NumeroServicePere is not written: a father names itself, a son the
//   father of its link, once the base is read.
//   Old-format files before version 10: 56 bytes (before 8.5) or 60 bytes,
//   without Ident, references as places in the old sections; the father and
//   the alignment subject are translated once every section is read.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TServicePrevisionnel {
  std::int32_t Position;
  std::uint32_t Ident;
  bool EstPere;
  bool Desactive;
  std::uint8_t Reserve[2];
  std::int32_t NombreDeFils;
  std::uint32_t AlignementMatierePrevisionnel;
  std::uint32_t Professeur;
  std::uint32_t NumeroServicePere;
  std::int32_t NombreDeGroupes;
  std::uint32_t Discipline;
  std::uint32_t Classe;
  std::uint32_t Matiere;
  std::uint32_t Modalite;
  std::int32_t Effectif;
  std::uint32_t DureeClasse;
  std::uint32_t DureeDedoublee;
  std::uint32_t DureeReduite;
  std::uint32_t Ponderation;
  std::uint8_t ModaliteDElection;
  std::uint8_t Reserve2[3];
};

namespace WinServicePrevisionnel {

inline constexpr const char* NomTable = "SERVICEPREVISIONNEL";
inline constexpr std::uint8_t CodeTable = 0x71;
inline constexpr std::uint32_t TailleFichier = 64, TailleAvant12 = 60, TailleAvant8_5 = 56;
inline constexpr std::uint32_t IndexPereClasseMatiere = 3, IndexPere = 4,
                               IndexDisciplineClasseDuree = 5, IndexClasseMatiere = 6,
                               IndexDisciplineClasseMatiere = 7, IndexMatiereClasse = 8,
                               IndexAlignementMatiere = 9;
inline constexpr std::uint8_t ChampDesactive = 0x00, ChampAlignementMatiere = 0x02,
                              ChampProfesseur = 0x04, ChampDiscipline = 0x08, ChampModalite = 0x0A,
                              ChampPonderation = 0x14;
// Usage bits of a service: 1 it has sons, 2 forecast courses, 3 links to
// courses, 4 links to subject-formation relations.
inline constexpr int BitFils = 1, BitCours = 2, BitLiensCours = 3, BitLiensMEF = 4;
// The usage bits the services set in the tables they name.
inline constexpr int BitProfesseur = 19, BitMatiere = 15, BitClasse = 18, BitDiscipline = 2;

ZEM_ROUTINES_TABLE(TServicePrevisionnel, ServicePrevisionnel, ServicesPrevisionnels,
                   AuServicePrevisionnel, DeServicesPrevisionnels, Courant, ServicesPrevisionnels);
ZEM_CHAMP_TABLE(EstPere, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(Desactive, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(NombreDeFils, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(AlignementMatierePrevisionnel, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(Professeur, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(NumeroServicePere, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(Classe, ServicePrevisionnel, Courant);
ZEM_CHAMP_TABLE(Matiere, ServicePrevisionnel, Courant);
ZEM_MODIFIER_TABLE(Desactive, ServicePrevisionnel, Courant, ChampDesactive);
ZEM_MODIFIER_TABLE(Professeur, ServicePrevisionnel, Courant, ChampProfesseur);
ZEM_MODIFIER_TABLE(Discipline, ServicePrevisionnel, Courant, ChampDiscipline);
ZEM_MODIFIER_LISTE_TABLE(Discipline, ServicesPrevisionnels, ChampDiscipline);
ZEM_MODIFIER_TABLE(Modalite, ServicePrevisionnel, Courant, ChampModalite);
ZEM_MODIFIER_TABLE(Ponderation, ServicePrevisionnel, Courant, ChampPonderation);
bool ModifierAlignementMatiereServicePrevisionnelCourant(std::uint32_t alignementMatiere);

// InitialiserServicePrevisionnel: zeros and the defaults, a lone father,
// active, with the default weighting.
std::uint32_t DureeTotaleServicePrevisionnelCourant();
// 0 whole class, 1 split, 2 reduced; 0 for another kind.
std::uint32_t DureeServicePrevisionnelCourant(int genre);

// Removes the alignment subject of the current service and its alignment;
// the service's course, when the alignment's, becomes the service's own.
void RetirerAlignementServicePrevisionnelCourant();
// Takes the current service out of its alignment: the alignment subject is
// deleted when no service holds it any more, and the alignment when it has
// no subject left. (A son deleted or switched off leaves its alignment by
// the forecast operations' rule, WinServicePrev.)
void DesalignerServicePrevisionnelCourant();

// Whether the current service (a father: one of its sons) is aligned with
// another service, `seul` set when an alignment subject holds one service
// only. A service without an alignment subject is not aligned.
bool EstAligneServicePrevisionnelCourant(bool& seul);

bool ParcourirServicesPrevisionnelsDeLAlignementMatiere(std::uint32_t alignementMatiere,
                                                        const std::function<bool()>& action);
std::uint32_t NombreDeServicesPrevisionnelsDeLAlignementMatiere(std::uint32_t alignementMatiere);
bool ParcourirServicesPrevisionnelsDeLAlignement(std::uint32_t alignement,
                                                 const std::function<bool()>& action);
bool ParcourirServicesPrevisionnelsDuProfesseur(std::uint32_t professeur,
                                                const std::function<bool()>& action);
bool ParcourirServicesPrevisionnelsDeLaDiscipline(std::uint32_t discipline,
                                                  const std::function<bool()>& action);
bool ParcourirServicesPrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                               const std::function<bool()>& action);
// The fathers of a class (each made current), then, with `avecFils`, when
// the action answered false, each of its sons.
bool ParcourirServicesPrevisionnelsDeLaClasse(std::uint32_t classe,
                                              const std::function<bool()>& action, bool avecFils);
// The services of a forecast course: those of its alignment, else its one service.
bool ParcourirServicesPrevisionnelsDuCoursPrevisionnel(std::uint32_t cours,
                                                       const std::function<bool()>& action);
// The current service is of that class.
bool EstServiceDeLaClasse(std::uint32_t classe);

// The current subject-formation relation has the current service's subject,
// election mode and minutes, and is not switched off.
bool EstRelationMatiereMEFCompatibleAvecServicePrevisionnelCourant();
// A father stands for at least one relation of a formation of its class,
// each compatible with it; mended by dropping the wrong links and linking it
// to a free compatible relation of each formation, else deleted.
bool VerifierRelationsMatiereMEFServicePrevisionnelCourant(bool corriger, bool signaler);
bool VerifierRelationsMatiereMEFServicesPrevisionnels(bool corriger, bool signaler);

// The forecast services of an old-format base, once every section is read:
// fathers and alignment subjects translated, the father-son links made (a
// son whose father the file does not hold keeps none, and the conversion's
// report tells the link lost).
void TerminerLectureServicesPrevisionnelsAncienFormat();
// The services of an old-format file before 8.5 name their formation (its
// place in its section): once the formations and their relations are read
// and translated, each such service read is linked to the first relation of
// that formation with its subject and election modality (none when the
// formation has no copy or no such relation).
void LierServicesLusAuxFormations();

void Initialiser();
void Finaliser();

}  // namespace WinServicePrevisionnel
}  // namespace zem
