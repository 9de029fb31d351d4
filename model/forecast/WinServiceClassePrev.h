#pragma once
// The services of next year's planned classes (table SERVICECLASSEPREV):
// one teaching need of a planned class, a subject with its discipline,
// modality, weighting and election modality, a head count and three weekly
// durations (whole class, reduced size, split groups). A father service
// comes from the subject-formation relations of the formations the class
// follows (RELATIONSERVICECLASSEPREVMATIEREMEF); it may be doubled into sons
// (RELATIONSERVICESCLASSEPREV), copies of it standing for the groups of the
// class. The structures of planned classes follow every active service
// with a duration of a kind.
//
//   File record (56 bytes): Ident 0, EstPere 4, Idents of the planned class
//   8, subject 12, discipline 16, modality 20 (0 for none), weighting 24;
//   Desactive 28, Effectif 32, DureeClasse 36, DureeReduite 40,
//   DureeDedoublee 44, a reserved value 48, ModaliteDElection 52.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TServiceClassePrev {
  std::int32_t Position;
  std::uint32_t Ident;
  bool EstPere;
  bool Desactive;
  std::uint8_t ModaliteDElection;
  std::uint8_t Reserve0;
  std::uint32_t ClassePrev;
  std::uint32_t Matiere;
  std::uint32_t Discipline;
  std::uint32_t Modalite;
  std::uint32_t Ponderation;
  std::int32_t Effectif;
  std::int32_t DureeClasse;
  std::int32_t DureeReduite;
  std::int32_t DureeDedoublee;
  // Read and written with the record, copied into the sons; nothing else
  // reads or sets it.
  std::uint32_t Reserve;
};

namespace WinServiceClassePrev {

inline constexpr const char* NomTable = "SERVICECLASSEPREV";
inline constexpr std::uint8_t CodeTable = 0x88;
inline constexpr std::uint32_t TailleFichier = 56;
inline constexpr std::uint32_t IndexClassePrev = 3, IndexMatiere = 4, IndexDiscipline = 5,
                               IndexPereClasseMatiere = 6;
inline constexpr std::uint8_t ChampMatiere = 0x01, ChampDiscipline = 0x03, ChampModalite = 0x05,
                              ChampPonderation = 0x07, ChampDesactive = 0x09,
                              ChampEffectif = 0x0B, ChampDureeClasse = 0x0D,
                              ChampDureeReduite = 0x0F, ChampDureeDedoublee = 0x11,
                              ChampModaliteDElection = 0x15;
// Kinds of duration: 0 whole class, 1 split groups, 2 reduced size.
inline constexpr int GenreClasse = 0, GenreDedoublee = 1, GenreReduite = 2;

ZEM_ROUTINES_TABLE(TServiceClassePrev, ServiceClassePrev, ServicesClassePrev,
                   AuServiceClassePrev, DeServicesClassePrev, Courant, ServicesClassePrev);
ZEM_CHAMP_TABLE(EstPere, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(ClassePrev, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Matiere, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Discipline, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Modalite, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Ponderation, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Effectif, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(DureeClasse, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(DureeReduite, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(DureeDedoublee, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(ModaliteDElection, ServiceClassePrev, Courant);
ZEM_CHAMP_TABLE(Desactive, ServiceClassePrev, Courant);

// ---- Creation, doubling, deletion
// A father (pere 0) of the planned class and subject, or a son copying its
// father; then current. False, nothing changed, for a father that is no
// service, a planned class or a subject that is none.
bool CreerServiceClassePrev(std::uint32_t pere, std::uint32_t classe, std::uint32_t matiere,
                            std::uint8_t modaliteDElection);
// A son of the current service, an active father; false otherwise.
bool DedoublerServiceClassePrevCourant();
bool DedoublerServiceClassePrev(std::uint32_t service);
// With its sons (a father), its father link (a son), its relation links
// and its structures.
bool SupprimerServiceClassePrev(std::uint32_t service);
bool SupprimerServiceClassePrevAction();

// ---- Setters (refused for a value that is not valid), their by-number and
// by-list variants; the structures of planned classes follow each change.
bool ModifierMatiereServiceClassePrevCourant(std::uint32_t matiere);
bool ModifierDisciplineServiceClassePrevCourant(std::uint32_t discipline);
bool ModifierDisciplineServiceClassePrev(std::uint32_t service, std::uint32_t discipline);
bool ModifierModaliteServiceClassePrevCourant(std::uint32_t modalite);
bool ModifierPonderationServiceClassePrevCourant(std::uint32_t ponderation);
bool ModifierPonderationServiceClassePrev(std::uint32_t service, std::uint32_t ponderation);
// A father takes its sons along; the structures are withdrawn or given back.
bool ModifierDesactiveServiceClassePrevCourant(bool desactive);
bool ModifierEffectifServiceClassePrevCourant(std::int32_t effectif);
bool ModifierEffectifServiceClassePrev(std::uint32_t service, std::int32_t effectif);
bool ModifierDureeClasseServiceClassePrevCourant(std::int32_t minutes);
bool ModifierDureeClasseServiceClassePrev(std::uint32_t service, std::int32_t minutes);
bool ModifierDureeReduiteServiceClassePrevCourant(std::int32_t minutes);
bool ModifierDureeReduiteServiceClassePrev(std::uint32_t service, std::int32_t minutes);
bool ModifierDureeDedoubleeServiceClassePrevCourant(std::int32_t minutes);
bool ModifierDureeDedoubleeServiceClassePrev(std::uint32_t service, std::int32_t minutes);
bool ModifierModaliteDElectionServiceClassePrevCourant(std::uint8_t modalite);
// The list variants: true at once for an empty list; a reference that is
// no record refused; the services changed are taken out of the list.
bool ModifierMatiereServicesClassePrev(TListeNumeros& services, std::uint32_t matiere);
bool ModifierDisciplineServicesClassePrev(TListeNumeros& services, std::uint32_t discipline);
bool ModifierPonderationServicesClassePrev(TListeNumeros& services, std::uint32_t ponderation);
bool ModifierDureeClasseServicesClassePrev(TListeNumeros& services, std::int32_t minutes);
bool ModifierDureeReduiteServicesClassePrev(TListeNumeros& services, std::int32_t minutes);
bool ModifierDureeDedoubleeServicesClassePrev(TListeNumeros& services, std::int32_t minutes);
bool ModifierModaliteDElectionServicesClassePrev(TListeNumeros& services, std::uint8_t modalite);
// A reference of the current service back to its table's default; false.
bool RemettreDisciplineParDefautAction();
bool RemettreModaliteParDefautAction();
bool RemettrePonderationParDefautAction();

// ---- Getters (the current service; by number, position kept)
bool EstActifServiceClassePrevCourant();
bool EstActifServiceClassePrev(std::uint32_t service);
// 0 whole class, 1 split groups, 2 reduced size; 0 for another kind.
std::int32_t DureeServiceClassePrev(std::uint32_t service, int genre);
std::int32_t DureeTotaleServiceClassePrevCourant();
std::string NomClassePrevServiceClassePrev(std::uint32_t service);
std::string LibelleMatiereServiceClassePrev(std::uint32_t service);
std::string TexteEffectifServiceClassePrev(std::uint32_t service);
std::string TexteModaliteDElectionServiceClassePrev(std::uint32_t service);

// ---- Walks
// The fathers of a planned class (collected first, so that an action may
// delete the service it is given), then, with sons, each father's sons
// when the action answered false for it; the first true ends the walk.
bool ParcourirServicesClassePrevDeLaClassePrev(std::uint32_t classe,
                                               const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesClassePrevDeLaClassePrevCourante(const std::function<bool()>& action,
                                                       bool avecFils);
bool ParcourirServicesClassePrevDeLaMatiere(std::uint32_t matiere,
                                            const std::function<bool()>& action);
bool ParcourirServicesClassePrevDeLaDiscipline(std::uint32_t discipline,
                                               const std::function<bool()>& action);
bool AjouterServiceClassePrevAction(TListeNumeros& liste);
// From the last to the first; the first false ends it; true when one
// answered true. Position kept.
bool ParcourirListeServicesClassePrev(const TListeNumeros& liste,
                                      const std::function<bool()>& action);

// ---- Services and subject-formation relations
// With the current planned class and the current relation: a father
// service for the relation (a matching one, else a new one carrying its
// values), linked to it, its head count recomputed. Nothing for a relation
// switched off or with daughters. Answers false.
bool AjouterRelationMatiereMEFCouranteALaClassePrevCourante();
// The same for every planned class of the current relation's formation.
bool AjouterRelationMatiereMEFCouranteAuxClassesPrev();
bool AjouterRelationMatiereMEFAuxClassesPrev(std::uint32_t relation);
// A father of the current planned class matching the current relation,
// made current.
bool ChercherServicePereCompatible();
bool EstRelieAuMEF(std::uint32_t mef);
// Each of the relations that the planned class's formations call for (the
// relation usable, the class and its formation link not being deleted) and
// that no father of the class stands for any more is attached to the class
// again: after a father, or a father's link to a relation, went on its own.
void RattacherRelationsSansPere(std::uint32_t classe, const std::vector<std::uint32_t>& relations);
// The formation taken out of the fathers of a planned class: their links to
// its relations go, and a father that stood only for it goes.
void RetirerMEFDesServicesDeLaClassePrev(std::uint32_t classe, std::uint32_t mef);
// The current relation taken out of every service linked to it: a service
// left without relation goes, the others count their students again.
void RetirerRelationMatiereMEFCouranteDesServicesClassePrev();
void RetirerRelationMatiereMEFDesServicesClassePrev(std::uint32_t relation);
// The services that follow the current relation alone, a service shared
// with other relations first split off: ready to change with it.
void ServicesClassePrevPropresDeLaRelationMatiereMEFCourante(TListeNumeros& liste);
// The current relation moved from the current service to a new father
// copy of it (then current).
bool SeparerServiceDeLaRelationCourante();
// The current service (linked to the current relation) merged into
// another matching service of its planned class; answers false.
bool RegrouperServiceClassePrevAction();
bool EstConformeALaRelationCourante();
bool EstConformeAToutesSesRelations();
// The computed head count: the sum of the class's head counts in the
// formations whose relation the whole formation follows; 0 as soon as one
// relation is an option followed by part of its formation.
std::int32_t EffectifCalculeServiceClassePrevCourant();
bool RecalculerEffectifServiceClassePrevCourant();
bool EstEffectifCalculeServiceClassePrevCourant();
bool AjouterServiceAEffectifCalculeAction(TListeNumeros& liste);
// The smallest group size of its relations; 0 without relation.
std::int32_t EffectifParGroupeServiceClassePrevCourant();
std::int32_t EffectifParGroupeServiceClassePrev(std::uint32_t service);

void Initialiser();
void Finaliser();

}  // namespace WinServiceClassePrev
}  // namespace zem
