#pragma once
// The services of the distribution of teaching (table SERVICEREPARTITION):
// one share of teaching, the hours of a subject in a discipline, with the
// teacher initially in charge, the teacher finally chosen, a duration in
// hours x 100 (150 = 1h30) and the state the distribution reached.
//
// Services form groups of one level: a parent service (EstPere) stands for
// the group and carries its teacher; its children each cover one part of
// the teaching; a standalone service is a parent without children. A
// parent's DureeService is the sum of its children's and NombreDeFils their
// count. ServicePere (not stored) is the parent's number for a child and the
// service's own number otherwise; the links themselves belong to the
// distribution of services (see Liens below).

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TServiceRepartition {
  std::int32_t Position;
  std::uint32_t Ident;
  bool EstPere;
  bool ProfDeLaDiscipline;  // the discipline came from the initial teacher
  std::uint32_t NombreDeFils;
  std::uint32_t ServicePere;  // working field
  std::uint32_t Discipline;
  std::uint32_t Professeur;
  std::uint32_t ProfInitial;
  std::uint32_t IndiceProfInitial;
  std::uint32_t Matiere;
  std::int32_t DureeService;  // hours x 100
  std::uint8_t EtatService;
  std::uint8_t CauseEchec;
  bool EstRattache;  // handled by the current run of the automatic distribution
};

namespace WinServiceRepartition {

inline constexpr const char* NomTable = "SERVICEREPARTITION";
inline constexpr std::uint8_t CodeTable = 0x6F;
inline constexpr std::uint32_t TailleFichier = 40;

// Indexes (1 Ident and 2 Position are the frame's); EstPere sorts
// descending, so parents come first.
inline constexpr std::uint32_t IndexProfInitial = 3;  // EstPere, ProfInitial, IndiceProfInitial
inline constexpr std::uint32_t IndexProfesseur =
    4;                                            // EstPere, Professeur, DureeService desc, Matiere
inline constexpr std::uint32_t IndexMatiere = 5;  // EstPere, Matiere
inline constexpr std::uint32_t IndexEtat = 6;     // EstPere, EtatService, EstRattache
inline constexpr std::uint32_t IndexGroupe = 7;   // ServicePere, EstPere, Matiere
inline constexpr std::uint32_t IndexDiscipline = 8;  // EstPere, Discipline, Professeur, Matiere,
                                                     // DureeService desc

// EtatService.
inline constexpr std::uint8_t NonAttribue = 0, Attribue = 1, VerrouilleRepart = 2,
                              EnEchecRepart = 3;

// The setters' fields (0x806F02nn).
inline constexpr std::uint8_t ChampDiscipline = 0x02, ChampProfesseur = 0x04,
                              ChampProfInitial = 0x06, ChampDureeService = 0x0C;

// The common pattern: DeclarerTableServiceRepartition, DefinirIndexServicesRepartition
// (DefinirIndexServiceRepartition), InitialiserServiceRepartition,
// CreerServicesRepartitionParDefaut (no default service: only its command
// code), AllerAuServiceRepartitionDIdent, IdentServiceRepartition,
// NumeroServiceRepartitionDIdent, ExisteServiceRepartition,
// ExisteIdentServiceRepartition, EstServiceRepartitionParDefaut (always
// false), InsererServiceRepartitionCourant, AppliquerAuxServicesRepartition,
// VerifierTableServiceRepartition, DecrireServiceRepartition(Courant),
// FusionnerServicesRepartition, LireServicesRepartitionAncienFormat...
ZEM_ROUTINES_TABLE(TServiceRepartition, ServiceRepartition, ServicesRepartition,
                   AuServiceRepartition, DeServicesRepartition, Courant, ServicesRepartition);
ZEM_CHAMP_TABLE(EstPere, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(NombreDeFils, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(ServicePere, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(Discipline, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(Professeur, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(ProfInitial, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(Matiere, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(DureeService, ServiceRepartition, Courant);
ZEM_CHAMP_TABLE(EtatService, ServiceRepartition, Courant);
ZEM_MODIFIER_TABLE(Discipline, ServiceRepartition, Courant, ChampDiscipline);
ZEM_MODIFIER_TABLE(Professeur, ServiceRepartition, Courant, ChampProfesseur);
ZEM_MODIFIER_TABLE(ProfInitial, ServiceRepartition, Courant, ChampProfInitial);
// VerifierDisciplineServiceRepartitionCourant, RetablirDiscipline...
ZEM_REFERENCE_TABLE(Discipline, Discipline, ServiceRepartition, ServicesRepartition, Courant);
// The checks of the teachers (a wrong one becomes none) and of the subject
// (a wrong one cannot be mended: the service goes).
bool VerifierProfesseurServiceRepartitionCourant(bool corriger, bool signaler);
bool VerifierProfInitialServiceRepartitionCourant(bool corriger, bool signaler);
bool VerifierMatiereServiceRepartitionCourant(bool corriger, bool signaler);

// The texts of the current service's fields.
std::string TexteEstPereServiceRepartitionCourant();
std::string TexteProfDeLaDisciplineServiceRepartitionCourant();
std::string TexteEstRattacheServiceRepartitionCourant();
std::string TexteDureeServiceServiceRepartitionCourant();
// The state's and the failure cause's names; `texte` left as it is for a
// value out of range.
void TexteEtatServiceServiceRepartitionCourant(std::string& texte);
void TexteCauseEchecServiceRepartitionCourant(std::string& texte);

// A new service (then current): refused, untraced, for a subject that is
// not 0 and not a record, or a child whose parent is not a service. A
// parent points to itself; a child is linked to its parent.
bool CreerServiceRepartition(bool estPere, std::uint32_t servicePere, std::uint32_t matiere);
// The duration of the current service; a child's change is carried to its parent.
bool ModifierDureeServiceServiceRepartitionCourant(std::int32_t duree);
// The deletion that keeps groups whole (always false, to serve as a walk
// action): a parent takes its children; a child deleted alone shrinks its
// group, dissolves a group of two and deletes a group of one. `avecPere`
// tells that the child goes with its parent (nil: alone).
bool SupprimerServiceRepartitionCourant(const bool* avecPere);
// The deletion of one record with its links (Forcer changes nothing).
bool DetruireServiceRepartitionCourant(bool forcer);
bool DetruireServiceRepartition(std::uint32_t numero);
bool DetruireServicesRepartition(TListeNumeros& liste);

// Walks (the action on each service made current; the first true ends the
// walk and is the answer; position kept; an action may delete the service
// visited). With AvecFils, the children of each parent follow it.
bool ParcourirServicesPeres(const std::function<bool()>& action);
bool ParcourirServicesPeresDeDiscipline(std::uint32_t discipline,
                                        const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesPeresDeProfesseur(std::uint32_t professeur,
                                        const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesPeresDeProfInitial(std::uint32_t professeur,
                                         const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesRepartitionDeProfInitial(std::uint32_t professeur,
                                               const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeMatiere(std::uint32_t matiere,
                                           const std::function<bool()>& action);
// The same walks for the current record of the discipline, teacher or
// subject table.
bool ParcourirServicesPeresDeLaDisciplineCourante(const std::function<bool()>& action,
                                                  bool avecFils);
bool ParcourirServicesPeresDuProfesseurCourant(const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesPeresDeProfInitialCourant(const std::function<bool()>& action, bool avecFils);
bool ParcourirServicesRepartitionDeProfInitialCourant(const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeLaMatiereCourante(const std::function<bool()>& action);

// The check of the links of the current service with its group fields, and
// of the durations over the table.
bool VerifierRelationsServiceRepartitionCourant(bool corriger, bool signaler);
bool VerifierDureesServicesRepartition(bool corriger, bool signaler);

// The last Ident of a base kept aside and put back around a rebuild of the
// services (nothing outside bases 0 to 39).
void SauverDernierIdentServiceRepartition(std::int32_t base);
void RestaurerDernierIdentServiceRepartition(std::int32_t base);

// After an old-format file is read whole: the parents named by their place
// in the old file turned into the services read from it, and the children
// linked to them (a child whose parent the file does not hold heads its own
// family, and the conversion's report tells the link lost).
void RetablirServicesPeresAncienFormat();

// The parent-child links and the links to courses and classes, kept by the
// distribution of services: the table of family links installs its
// routines when it starts (these defaults read the group fields of the
// services themselves); the course and class links go with their service
// through the cascade; no rebuild from the courses is installed yet.
struct TLiens {
  // The parent given by the links (the service itself when it is no
  // child); the number of children.
  std::function<std::uint32_t(std::uint32_t service)> ServicePere;
  std::function<std::uint32_t(std::uint32_t service)> NombreDeFils;
  // Each child of a service made current until an action answers true.
  std::function<bool(std::uint32_t service, const std::function<bool()>& action)> ParcourirFils;
  // A new link: the parent made a parent pointing to itself, the child a
  // child pointing to it.
  std::function<bool(std::uint32_t pere, std::uint32_t fils)> Creer;
  // The link deleted: the child standalone pointing to itself, the parent
  // losing its duration and one child.
  std::function<void(std::uint32_t pere, std::uint32_t fils)> Supprimer;
  // The course and class links of a service deleted.
  std::function<void(std::uint32_t service)> SupprimerLiensCoursEtClasses;
  // Every service rebuilt from the courses (the table emptied first); false
  // when nothing was done.
  std::function<bool()> Reconstruire;
  // After the services of another base were merged into the current one:
  // each copied child linked to the copy of its parent (to none when its
  // parent was not copied).
  std::function<void(const TContexteFusion& contexte)> ApresFusion;
};
inline TLiens Liens;
TLiens LiensParDefaut();

void Initialiser();
void Finaliser();

}  // namespace WinServiceRepartition
}  // namespace zem
