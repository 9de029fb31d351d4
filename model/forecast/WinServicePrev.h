#pragma once
// What changes the forecast services of the classes together with their
// courses and their links to the subject-formation relations: the services a
// class follows from the formations it is linked to, built, found again,
// rebuilt and taken away; a father's sons; the discipline a new service
// takes from the services of the same subject. No table of its own.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace zem {
class TFluxFichier;
}

namespace zem::WinServicePrev {

// ---- Sons
// The current service (the father) gets a son of `minutes` of the kind (0
// whole class, 1 split, 2 reduced), with that head count and modality, its
// other values the father's; the son made current (true), else the father
// again with its count of sons as it was.
bool AjouterServiceFils(std::uint32_t minutes, std::int32_t effectif, std::uint32_t modalite,
                        int genre);
// A whole-class son with the father's head count and modality.
bool AjouterServiceFilsClasse(std::uint32_t minutes);

// The level of the class of the current service, of a service (position
// kept; 0 when not a record).
std::uint32_t NiveauServicePrevisionnelCourant();
std::uint32_t NiveauServicePrevisionnel(std::uint32_t service);

// ---- Alignments
// The services aligned (a course of their own, which sons just made do not
// have, goes): one alignment of that colour (for none, the colour its level uses
// least), an alignment subject per subject met, the services' teachers on
// them, and the alignment's course made from the first service. Nothing
// for fewer than two services.
bool AlignerServicesPrevisionnels(const std::vector<std::uint32_t>& services,
                                  std::uint32_t couleur);
// The current service out of its alignment with its own copy of the
// alignment's course; when the alignment has none, a course of its own
// made from its minutes.
void DetacherServicePrevisionnelCourant();
// The current service out of its alignment: an alignment of two is
// dissolved; of three or more, the service is detached alone when another
// service shares its alignment subject, else its subject leaves the
// alignment with its teachers.
void DesalignerServicePrevisionnelCourant();
// The level of an alignment: its services' classes' when they all have the
// same, 0 when they differ, -1 for an alignment without services.
std::int32_t NiveauAlignementPrevisionnel(std::uint32_t alignement);
// The current service's course given the level of its class; `change` set
// when it changed.
void AlignerNiveauCoursPrevisionnelSurClasse(bool* change = nullptr);
void DesalignerServiceEtAlignerNiveauCours();

// ---- Durations
// One duration of the current service changed, its course made again (or
// made, when it has none and now has minutes); a service switched off with
// minutes is switched on. Whole class: a son of split or reduced minutes is
// left; otherwise the service leaves its alignment. Split or reduced: a
// father takes the value; a son without minutes of that kind is left, else
// it leaves its alignment and keeps only that kind. False when nothing
// changed. With `garderAlignement` the service stays in its alignment, whose
// course is made again from the service's new minutes (the preparation of
// services changes an aligned service so, once the user has agreed).
bool ModifierDureeClasseServicePrevisionnelCourant(std::uint32_t minutes,
                                                   bool garderAlignement = false);
bool ModifierDureeDedoubleeServicePrevisionnelCourant(std::uint32_t minutes,
                                                      bool garderAlignement = false);
bool ModifierDureeReduiteServicePrevisionnelCourant(std::uint32_t minutes,
                                                    bool garderAlignement = false);

// ---- Services from the subject-formation relations
// The current relation (a leaf) has the current service's subject, election
// mode and weighting, and with `avecDurees` its three durations; `service`
// is then the current service's number. Whether the relation is switched
// off is not asked.
bool EstServiceCompatibleAvecRelationMatiereMEFCourante(bool avecDurees, std::uint32_t& service);
// A father of the current class made from the current relation, with its
// course and its link to the relation, made current.
bool CreerServicePrevisionnelDeLaRelationMatiereMEFCourante();
// The father of the current class that stands for the current relation,
// made current: of the relation's subject, mode and weighting, with its
// durations, and linked to the relation's mother, else linked to no
// relation of the relation's formation. False when none.
bool ChercherServicePrevisionnelCompatible();
// The current service linked to the current relation: the link to the
// relation's mother, when it has one, moved to the relation.
bool LierServicePrevisionnelCourantALaRelationMatiereMEFCourante();
// The service found for the current class and relation linked to it, else
// one made from the relation.
bool AjouterRelationMatiereMEFCouranteALaClasseCourante();
// The same for every class of the relation's formation.
bool AjouterRelationMatiereMEFCouranteAuxClassesDuMEF();
// A service for the current relation in every class of the formation.
void CreerServicesPrevisionnelsDeLaRelationMatiereMEFCourante(std::uint32_t mef);
// The current formation taken out of the services of the current class: a
// father standing only for relations of the formation goes, another loses
// its links to them.
void RetirerMEFCourantDesServicesDeLaClasseCourante();
bool EstServicePrevisionnelCourantLieAuMEF(std::uint32_t mef);
// The services' links to the current relation deleted; a service left
// standing for no relation goes.
void SupprimerServicesPrevisionnelsDeLaRelationMatiereMEFCourante();

// ---- Rebuilding
// The service of the current class (of the current class-formation link)
// for the current relation, found and brought in line with the relation, or
// made; nothing for a relation switched off or with daughters.
void ReconstruireServiceDeLaRelationPourLaClasseCourante();
// Every relation of the formation rebuilt in the class, when the class
// follows the formation.
void ReconstruireServicesDeLaClassePourLeMEF(std::uint32_t mef, std::uint32_t classe);
// Every service made again from the relations (the services' and their
// links' stores emptied first); the services left switched off without
// minutes deleted.
bool ReconstruireServicesPrevisionnels();

// The forecast services of a base just built from the national data: made
// from the subject-formation relations, taking in the imported services.
bool ConstruireServices();
// Their total, as the forecast displays count it: the minutes of every
// father service switched on.
std::uint64_t TotaliserServices();

// The current service without a discipline takes the discipline of another
// service of its subject, in a class of the current formation; true when
// one gave it.
bool CompleterDisciplineServicePrevisionnelCourant();

// Whether imported services of the national staff databases are present:
// the services made from the relations then start switched off and take
// those services in.
bool ServicesImportesPresents();

// An imported service of the national staff databases, as the services
// made from the relations take it in: the service of a division (a class)
// or of a group of divisions.
struct TServiceGEP {
  std::uint32_t Numero = 0;
  bool DeGroupe = false;
  std::uint32_t MatiereGEP = 0;
  // Its GEP discipline, else its teacher's; 0 for none.
  std::uint32_t DisciplineGEP = 0;
  std::uint32_t ModaliteGEP = 0;  // 0 for none
  // The time taught, in halves of the grid's places.
  std::int32_t DureeEnseignee = 0;
  // A group's: its time taught (halves of places), its headcount, its divisions.
  std::int32_t DureeEnseignementGroupe = 0;
  std::int32_t EffectifGroupe = 0;
  std::vector<std::uint32_t> DivisionsGEP;
};
using TActionServiceGEP = std::function<bool(const TServiceGEP& service)>;

// What the services ask of the imported services' tables.
struct TServicesServicePrev {
  // The imported services table holds records. Until the exchange with the
  // national staff databases imports them, none.
  std::function<bool()> ExisteServicesGEP;
  // The imported services of a GEP subject and a GEP division (the
  // division's, then those of its groups) of that election mode, each given
  // to the action until one answers true. None until they are imported.
  std::function<bool(std::uint32_t matiereGEP, std::uint8_t modalite, std::uint32_t divisionGEP,
                     const TActionServiceGEP& action)>
      ParcourirServicesGEPDeMatiereEtDivision;
};
inline TServicesServicePrev Services;

// An imported service taken into the current father (being rebuilt for the
// current formation): a division's gives its discipline, its modality and a
// son of the time it teaches beyond the father's; a group's, once in
// `pris`, a son in each class of its divisions following the formation, the
// sons aligned. The father current again after.
void ImporterServiceGEP(const TServiceGEP& service, std::vector<std::uint32_t>& pris);

// Installs what the classes ask of the forecast services.
// Walks over the alignments (positions kept; the first action answering
// true ends them).
// The services of the current service's alignment; false without one.
bool ParcourirServicesPrevisionnelsDeLAlignementDuServiceCourant(const std::function<bool()>& action);
// The teachers of the current service: those of its alignment subject, else
// its own teacher; each made current.
bool ParcourirProfesseursDuServicePrevisionnelCourant(const std::function<bool()>& action);
// Each service of class c1 (sons included) whose alignment holds a service
// of class c2, made current with its alignment subject and alignment.
bool ParcourirServicesAlignesEntreClasses(std::uint32_t c1, std::uint32_t c2,
                                          const std::function<bool()>& action);
// The services of the current alignment subject, each made current with its class.
bool ParcourirServicesPrevisionnelsEtClassesDeLAlignementMatiereCourant(
    const std::function<bool()>& action);
// The classes sharing an alignment with a service of the class (the class
// itself included), in their names' order, each made current.
bool ParcourirClassesAligneesAvecLaClasse(std::uint32_t classe, const std::function<bool()>& action);
// The alignments between two classes broken: each service of the class
// aligned with a service of the other taken out of its alignment
// (DesalignerServicePrevisionnelCourant). Positions kept.
void RompreAlignement(std::uint32_t classe, std::uint32_t autre);

// ---- The two blocks of pairs of an old-format file
// Among the sections of the forecast services an old-format file holds two
// blocks of 8-byte records, each two 32-bit numbers. The first is kept with
// the base while it is open (a working store, never saved): a pair held
// twice is kept once and counted in the reading's report under `section`,
// where it used to stop the reading of the whole base. The second is read
// and left. A block cut short raises the reading's error.
void LirePairesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, std::string_view section);
void IgnorerPairesAncienFormat(TFluxFichier& flux, std::uint32_t nombre);
// The pairs of the first block read into the current base, in the order of
// their numbers.
std::vector<std::pair<std::uint32_t, std::uint32_t>> PairesLues();

void Initialiser();
void Finaliser();

}  // namespace zem::WinServicePrev
