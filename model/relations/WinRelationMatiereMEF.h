#pragma once
// The subjects taught in each formation (table RELATIONMATIEREMEF), with
// what the forecast needs of them: weighting, discipline, head counts, the
// programme's durations and the establishment's, the election modality.
// A relation may be divided into daughters (RELATIONRELATIONSMATIEREMEF);
// RelationMatiereMEF is then the mother's number, and a relation's own
// number when it is its own mother (a mother, or a relation alone).
//
//   File record (60 bytes; 56 before version 12, without the reduced
//   duration): Ident 0, Idents of the subject 4, formation 8, weighting 12,
//   discipline 16; head count 20, per group 24; durations in minutes:
//   minimum 28, maximum 32, split 36, the establishment's class 40, split
//   44, reduced 48; election modality 52, own-mother flag 53, from GEP 54,
//   deactivated 55, made by hand 56. The mother is not stored: the flag
//   gives a relation its own number, the mother-daughter links the others.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TRelationMatiereMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t RelationMatiereMEF;
  std::uint32_t Matiere;
  std::uint32_t MEF;
  std::uint32_t Ponderation;
  std::uint32_t Discipline;
  std::uint32_t Effectif;
  std::uint32_t EffectifParGroupe;
  std::uint32_t DureeMinimum;
  std::uint32_t DureeMaximum;
  std::uint32_t DureeDedoublee;
  std::uint32_t DureeClasseEtablissement;
  std::uint32_t DureeDedoubleeEtablissement;
  std::uint32_t DureeReduiteEtablissement;
  std::uint8_t ModaliteDElection;
  bool DepuisGEP;
  bool Desactivee;
  bool CreationManuelle;
};

namespace WinRelationMatiereMEF {

inline constexpr std::uint8_t CodeTable = 0x47;
inline constexpr const char* NomTable = "RELATIONMATIEREMEF";
inline constexpr std::uint32_t TailleFichier = 60, TailleFichierAvant12 = 56;
inline constexpr std::uint32_t IndexMEFMatiere = 3, IndexMatiereMEF = 4, IndexMEFMatiereModalite = 5,
                               IndexEquivalence = 6;
inline constexpr std::uint8_t ChampMatiere = 0x00, ChampPonderation = 0x02, ChampDiscipline = 0x04,
                              ChampEffectif = 0x06, ChampEffectifParGroupe = 0x08,
                              ChampDureeMinimum = 0x0C, ChampDureeMaximum = 0x0E,
                              ChampDureeDedoublee = 0x10, ChampDureeClasseEtablissement = 0x12,
                              ChampDureeDedoubleeEtablissement = 0x14,
                              ChampModaliteDElection = 0x16, ChampDesactivee = 0x1A,
                              ChampDureeReduiteEtablissement = 0x1C;

ZEM_ROUTINES_TABLE(TRelationMatiereMEF, RelationMatiereMEF, RelationsMatiereMEF,
                   ALaRelationMatiereMEF, DeRelationsMatiereMEF, Courante, RelationsMatiereMEF);
ZEM_CHAMP_TABLE(Matiere, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(MEF, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(Ponderation, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(Discipline, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(Effectif, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(EffectifParGroupe, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeClasseEtablissement, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeDedoubleeEtablissement, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(ModaliteDElection, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeMinimum, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeMaximum, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeDedoublee, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(DureeReduiteEtablissement, RelationMatiereMEF, Courante);
ZEM_CHAMP_TABLE(Desactivee, RelationMatiereMEF, Courante);
// The changes of a relation's fields. A subject must be one (never the
// default one), a weighting or a discipline must exist.
// The plain changes: the programme's durations and the head counts.
ZEM_MODIFIER_TABLE(DureeMinimum, RelationMatiereMEF, Courante, ChampDureeMinimum);
ZEM_MODIFIER_TABLE(DureeMaximum, RelationMatiereMEF, Courante, ChampDureeMaximum);
ZEM_MODIFIER_TABLE(DureeDedoublee, RelationMatiereMEF, Courante, ChampDureeDedoublee);
ZEM_MODIFIER_TABLE(Effectif, RelationMatiereMEF, Courante, ChampEffectif);
ZEM_MODIFIER_TABLE(EffectifParGroupe, RelationMatiereMEF, Courante, ChampEffectifParGroupe);
// The changes carried over at once into the relation's forecast services
// (each class of the formation keeps a service that suits the relation:
// the one it had, another it finds, or a new one) and into the services of
// the planned classes (those shared with other relations split off first,
// then the changed ones regrouped with an equal one of their class), and
// into its structures. The table's setter of each of these fields is the
// same change: whoever goes through it gets the change carried over.
bool ModifierMatiereRelationMatiereMEFCourante(std::uint32_t matiere);
bool ModifierPonderationRelationMatiereMEFCourante(std::uint32_t ponderation);
bool ModifierModaliteDElectionRelationMatiereMEFCourante(std::uint8_t modalite);
bool ModifierDureeClasseEtablissementRelationMatiereMEFCourante(std::uint32_t minutes);
bool ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(std::uint32_t minutes);
bool ModifierDureeReduiteEtablissementRelationMatiereMEFCourante(std::uint32_t minutes);
bool ModifierDisciplineRelationMatiereMEFCourante(std::uint32_t discipline);
// Switched off, the relation leaves the services of the planned classes;
// switched on, every planned class of its formation gets a service for it.
bool ModifierDesactiveeRelationMatiereMEFCourante(bool desactivee);
// The same for a relation, position kept.
bool ModifierDureeClasseEtablissementRelationMatiereMEF(std::uint32_t relation,
                                                        std::uint32_t minutes);
bool ModifierDisciplineRelationMatiereMEF(std::uint32_t relation, std::uint32_t discipline);
bool ModifierDesactiveeRelationMatiereMEF(std::uint32_t relation, bool desactivee);
// Every relation switched on whose establishment durations are all 0 and
// that no forecast service stands for is switched off.
void DesactiverRelationsMatiereMEFInutiles();

// A relation of the subject (never the default one) to the formation, with
// a mother (0 for none; false when it is no relation), made current. Alone,
// it is its own mother with the subject's discipline and group head count
// and the formation's head count; a daughter takes its mother's.
bool CreerRelationMatiereMEF(std::uint32_t mere, std::uint32_t matiere, std::uint32_t mef,
                             bool depuisGEP);
// A daughter of the current relation, a copy of it made by hand; false when
// the current relation is itself a daughter.
bool CreerFilleRelationMatiereMEFCourante();
// The first relation of the formation, subject and modality made current.
bool AllerALaRelationMatiereMEF(std::uint32_t mef, std::uint32_t matiere, std::uint8_t modalite);
// The first relation of these values of the index of equivalence (formation,
// subject, modality, weighting and the establishment's three durations)
// made current.
bool AllerALaRelationMatiereMEFEquivalente(std::uint32_t mef, std::uint32_t matiere,
                                           std::uint8_t modalite, std::uint32_t ponderation,
                                           std::uint32_t classe, std::uint32_t dedoublee,
                                           std::uint32_t reduite);
// With `avecFilles` and the current relation its own mother, the action on
// each of its daughters (each made current); then, unless one answered true,
// on the relation itself. The last answer; position kept.
bool AppliquerALaRelationMatiereMEFCouranteEtASesFilles(const std::function<bool()>& action,
                                                        bool avecFilles);
// Walk actions, answering false (EstDesactiveeAction answers the flag, so
// that a walk stops at the first relation switched off): a field equal to
// the old value of the pair set to the new one through its setter.
bool EstDesactiveeAction();
bool RemplacerEffectifAction(std::uint32_t ancien, std::uint32_t nouveau);
bool RemplacerEffectifParGroupeAction(std::uint32_t ancien, std::uint32_t nouveau);
bool RemplacerDisciplineAction(std::uint32_t ancienne, std::uint32_t nouvelle);
// Deleted when switched off (an action answering false); the same over the
// relations of the current formation.
bool SupprimerRelationMatiereMEFDesactiveeAction();
void SupprimerRelationsMatiereMEFDesactiveesDuMEFCourant();
// The current relation's mother's subject and its own (both its own without
// a mother).
void MatieresRelationMatiereMEFCourante(std::uint32_t& matiereMere, std::uint32_t& matiere);
// Its headcount is its formation's.
bool EstEffectifDuMEFRelationMatiereMEFCourante();
// Its establishment durations are the current forecast service's.
bool AMemesDureesQueLeServicePrevisionnelCourant();
// List actions (answering false): the current relation's number inserted in
// or removed from a sorted list; inserted only when switched on and without
// daughter; the smallest number of students per group kept.
bool AjouterALaListeAction(TListeNumeros& liste);
bool RetirerDeLaListeAction(TListeNumeros& liste);
bool AjouterFeuilleActiveALaListeAction(TListeNumeros& liste);
bool EffectifParGroupeMinimumAction(std::uint32_t& minimum);
// "Vrai" or "Faux" for the current relation's flags.
std::string TexteDepuisGEPRelationMatiereMEFCourante();
std::string TexteDesactiveeRelationMatiereMEFCourante();
std::string TexteCreationManuelleRelationMatiereMEFCourante();
// The modality's short text: "", "S", "O", "F", "N", "X", "?" for another.
std::string TexteModaliteDElectionRelationMatiereMEFCourante();
bool EstRelationMatiereMEFCouranteSeule();
bool EstRelationMatiereMEFCouranteMereAvecFilles();

// The programme's weekly durations (a range from the minimum to the
// maximum; when both are equal the duration is fixed, and the split
// duration is its split part) and the establishment's, which follow the
// programme's while they still hold the value drawn from it.
// The class part of a fixed duration becomes `minutes`: the programme's
// duration its class part and split part; the establishment's class
// duration follows when it was the former class part.
bool ModifierDureeClasseRelationMatiereMEFCourante(std::uint32_t minutes);
// The programme's range: a range has no split part, a fixed duration keeps
// at most itself as split part; the establishment's class duration follows
// the former minimum when the establishment does not split the subject.
bool ModifierDureesRelationMatiereMEFCourante(std::uint32_t minimum, std::uint32_t maximum);
// The split part becomes `minutes`: a fixed duration grows or shrinks by
// the difference, a range becomes that fixed duration; the establishment's
// split duration follows when it was the former split part.
bool ModifierDureeDedoubleeEtAjusterRelationMatiereMEFCourante(std::uint32_t minutes);
// After an old base is converted, once its structures hold their
// relations: each relation takes its subject's discipline and group head
// count, and one without a head count its formation's, plus or minus an
// even share of the gap between the real head count of its structures and
// the sum of their formations' (class structures for the class duration,
// split ones for the split duration). A relation taught in both, whose two
// shares differ, is divided in two: a copy takes the split duration and
// the split structures.
void RecalculerRelationsMatiereMEF();

// After an old-format base is read: the formations of relations read by
// their places become the records read for them (a relation whose
// formation was not read goes), the mothers likewise, each daughter tied to
// its mother; every other relation is its own mother. The recomputation
// above follows once the structures' links are made.
void TerminerLectureRelationsMatiereMEFAncienFormat();

// ---- Walks (positions kept; the first action answering true ends them; an
// action may delete the relation it visits)
// The relations of a formation by subject then modality, the relation and
// its subject current.
bool ParcourirRelationsMatiereMEFDuMEF(std::uint32_t mef, const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDuMEFCourant(const std::function<bool()>& action);
// The relations of a subject by formation, the relation and its formation
// current.
bool ParcourirRelationsMatiereMEFDeLaMatiere(std::uint32_t matiere,
                                             const std::function<bool()>& action);
bool ParcourirRelationsMatiereMEFDeLaMatiereCourante(const std::function<bool()>& action);

// What the relations ask of their mother-daughter links, a unit declared
// after them.
struct TServices {
  // The link of a mother and a daughter made, both given the mother.
  std::function<bool(std::uint32_t mere, std::uint32_t fille)> CreerLien;
  std::function<std::uint32_t(std::uint32_t mere)> NombreDeFilles;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRelationMatiereMEF
}  // namespace zem
