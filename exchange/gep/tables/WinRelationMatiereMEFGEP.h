#pragma once
// The GEP subjects a GEP formation teaches (table RELATIONMATIEREMEFGEP): one
// record per (GEP subject, formation, election modality), with the service,
// minimum, maximum and split durations of the subject in the formation.
// Filled by the GEP and SCONET readings; deleting either side deletes its
// links.
//
//   File record (32 bytes): Ident 0, Idents of MatiereGEP 4 and MEFGEP 8,
//   DureeService 12, DureeMinimum 16, DureeMaximum 20, DureeDedoublee 24,
//   ModaliteDElection 28, three bytes unused.
//   Old-format files before version 10 (no Ident; both sides the places of
//   their records in the old file): before 7, 9 bytes: MatiereGEP 0, MEFGEP
//   4, ModaliteDElection 8 (no durations); from 7, 28 bytes: MatiereGEP 0,
//   MEFGEP 4, the four durations from 8, ModaliteDElection 24. A modality
//   above 5 there is read as none (0).

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationMatiereMEFGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t MatiereGEP;
  std::uint32_t MEFGEP;
  std::int32_t DureeService;
  std::int32_t DureeMinimum;
  std::int32_t DureeMaximum;
  std::int32_t DureeDedoublee;
  std::uint8_t ModaliteDElection;  // 0 none, 1 Sans ... 5 Extra
};

namespace WinRelationMatiereMEFGEP {

inline constexpr std::uint8_t CodeTable = 0x53;
inline constexpr std::uint32_t TailleFichier = 32;
// Indexes: 3 (GEP subject, formation, modality), unique; 4 the formation.
inline constexpr std::uint32_t IndexMatiereGEP = 3, IndexMEFGEP = 4;
inline constexpr std::uint8_t ChampMatiereGEP = 0x00, ChampDureeService = 0x02,
                              ChampDureeMinimum = 0x04, ChampDureeMaximum = 0x06,
                              ChampDureeDedoublee = 0x08;
inline constexpr int DecrireMatiereGEP = 3, DecrireMEFGEP = 4, DecrireDureeService = 5,
                     DecrireDureeMinimum = 6, DecrireDureeMaximum = 7, DecrireDureeDedoublee = 8,
                     DecrireModaliteDElection = 9;

ZEM_ROUTINES_TABLE(TRelationMatiereMEFGEP, RelationMatiereMEFGEP, RelationsMatiereMEFGEP,
                   ALaRelationMatiereMEFGEP, DeRelationsMatiereMEFGEP, Courante,
                   RelationsMatiereMEFGEP);
ZEM_CHAMP_TABLE(MatiereGEP, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(MEFGEP, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(DureeService, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(DureeMinimum, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(DureeMaximum, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(DureeDedoublee, RelationMatiereMEFGEP, Courante);
ZEM_CHAMP_TABLE(ModaliteDElection, RelationMatiereMEFGEP, Courante);
// Refused for a number that is no GEP subject (0 included: a link of no
// subject would only be deleted by the checks).
ZEM_MODIFIER_TABLE(MatiereGEP, RelationMatiereMEFGEP, Courante, ChampMatiereGEP);
ZEM_MODIFIER_TABLE(DureeService, RelationMatiereMEFGEP, Courante, ChampDureeService);
ZEM_MODIFIER_TABLE(DureeMinimum, RelationMatiereMEFGEP, Courante, ChampDureeMinimum);
ZEM_MODIFIER_TABLE(DureeMaximum, RelationMatiereMEFGEP, Courante, ChampDureeMaximum);
ZEM_MODIFIER_TABLE(DureeDedoublee, RelationMatiereMEFGEP, Courante, ChampDureeDedoublee);
ZEM_TEXTE_CHAMP_TABLE(DureeService, RelationMatiereMEFGEP, Courante, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureeMinimum, RelationMatiereMEFGEP, Courante, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureeMaximum, RelationMatiereMEFGEP, Courante, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureeDedoublee, RelationMatiereMEFGEP, Courante, Entier);

bool AllerALaRelationMatiereMEFGEP(std::uint32_t matiereGEP, std::uint32_t mefGEP,
                                   std::uint8_t modalite);
// Under 0x80530100: false, nothing pushed, when the GEP subject or the
// formation is no record; false when the triple exists.
bool CreerRelationMatiereMEFGEP(std::uint32_t matiereGEP, std::uint32_t mefGEP,
                                std::uint8_t modalite);
// The links whose GEP subject exists and belongs to the establishment.
std::uint32_t NombreDeRelationsMatiereMEFGEPDEtablissement(std::uint32_t etablissement);
// The GEP subjects of a formation, each current with its link; the
// formations of a GEP subject, likewise. Positions kept.
bool ParcourirMatieresGEPDeMEFGEP(std::uint32_t mefGEP, const std::function<bool()>& action);
bool ParcourirMatieresGEPDeMEFGEPCourant(const std::function<bool()>& action);
bool ParcourirMEFGEPDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action);
bool ParcourirMEFGEPDeMatiereGEPCourante(const std::function<bool()>& action);
// The formations of every GEP subject the current subject of the base is
// linked to, the GEP subjects in increasing number order.
bool ParcourirMEFGEPDeMatiereCourante(const std::function<bool()>& action);
// Walk actions that go on: the current link added to a sorted list; the
// current link deleted.
bool AjouterRelationCouranteALaListe(TListeNumeros& liste);
bool SupprimerRelationCouranteParAction();
// The long name of the current link's election modality.
std::string TexteModaliteDElectionRelationCourante();

void Initialiser();
void Finaliser();

}  // namespace WinRelationMatiereMEFGEP
}  // namespace zem
