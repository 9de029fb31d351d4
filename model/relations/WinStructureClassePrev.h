#pragma once
// The structures of next year's planned classes (table STRUCTURECLASSEPREV):
// one teaching need of a service of a planned class, of one kind of
// duration (the whole class, the class split in two, reduced groups), in
// one discipline, with a head count and the number of structures (groups)
// to staff. A structure may group the services of several planned classes
// taught together (same subject, discipline, duration, weighting and
// election modality); its links to them are the table
// RELATIONSTRUCTURESERVICECLASSEPREV.
//
// What a structure teaches (its subject, duration, weighting, level,
// election modality) is read from its first leaf service.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TStructureClassePrev {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Discipline;
  // The head count given for the structure; -1 when not given (the sum of
  // its services' head counts then).
  std::int32_t Effectif;
  std::uint8_t GenreDuree;  // 0 the whole class, 1 split in two, 2 reduced groups
  std::int32_t NombreStructures;
};

namespace WinStructureClassePrev {

inline constexpr const char* NomTable = "STRUCTURECLASSEPREV";
inline constexpr std::uint8_t CodeTable = 0x8B;
inline constexpr std::uint32_t TailleFichier = 20;
inline constexpr std::uint32_t IndexDiscipline = 3;

// Kinds of duration, and sets of them (bit n for kind n; 7 all three).
inline constexpr std::uint8_t GenreClasse = 0, GenreDedoublee = 1, GenreReduite = 2;
inline constexpr std::uint8_t TousLesGenres = 7;

// The setters' fields (0x808B02nn).
inline constexpr std::uint8_t ChampDiscipline = 0x00, ChampEffectif = 0x02,
                              ChampNombreStructures = 0x04;
inline constexpr int DecrireDiscipline = 3, DecrireEffectif = 4, DecrireGenreDuree = 5,
                     DecrireNombreStructures = 6;

// The common pattern: DeclarerTableStructureClassePrev,
// DefinirIndexStructureClassePrev, InitialiserStructureClassePrev (the default
// discipline, Effectif -1), CreerStructuresClassePrevParDefaut (none: only its
// command code), EstStructureClassePrevParDefaut (always false),
// AllerALaStructureClassePrevDIdent, ExisteStructureClassePrev,
// ExisteIdentStructureClassePrev, IdentStructureClassePrev,
// NumeroStructureClassePrevDIdent, InsererStructureClassePrevCourante,
// ParcourirStructuresClassePrev (index), VerifierStructureClassePrevCourante
// (the discipline, then the services), VerifierTableStructureClassePrev,
// DecrireStructureClassePrev(Courante), FusionnerStructuresClassePrev...
ZEM_ROUTINES_TABLE(TStructureClassePrev, StructureClassePrev, StructuresClassePrev,
                   ALaStructureClassePrev, DeStructuresClassePrev, Courante, StructuresClassePrev);
ZEM_CHAMP_TABLE(Discipline, StructureClassePrev, Courante);
ZEM_CHAMP_TABLE(Effectif, StructureClassePrev, Courante);
ZEM_CHAMP_TABLE(GenreDuree, StructureClassePrev, Courante);
ZEM_CHAMP_TABLE(NombreStructures, StructureClassePrev, Courante);
ZEM_MODIFIER_TABLE(Discipline, StructureClassePrev, Courante, ChampDiscipline);
ZEM_MODIFIER_TABLE(NombreStructures, StructureClassePrev, Courante, ChampNombreStructures);
// VerifierDisciplineStructureClassePrevCourante,
// RetablirDisciplineStructureClassePrevCourante,
// ParcourirStructuresClassePrevDeDiscipline(Courante).
ZEM_REFERENCE_TABLE(Discipline, Discipline, StructureClassePrev, StructuresClassePrev, Courante);
bool ReinitialiserDisciplineStructureClassePrevCourante();
bool ParcourirStructuresClassePrevDeLaDisciplineCourante(const std::function<bool()>& action);

// The stored head count; a change recomputes NombreStructures when the value
// differs from the old one.
bool ModifierEffectifStructureClassePrevCourante(std::int32_t effectif);
bool ModifierEffectifStructureClassePrev(std::uint32_t numero, std::int32_t effectif);

// A new structure (then current): refused, untraced, unless the discipline exists.
bool CreerStructureClassePrev(std::uint32_t discipline, std::uint8_t genreDuree,
                              std::int32_t nombreStructures);
// The deletion of a structure with its links (Forcer changes nothing).
bool SupprimerStructureClassePrev(std::uint32_t numero);

// What a structure teaches, read from its first leaf service (0 when it has
// none); each for a structure (position kept) and for the current one.
std::int32_t DureeStructureClassePrev(std::uint32_t numero);
std::int32_t DureeStructureClassePrevCourante();
std::int32_t DureePondereeStructureClassePrevCourante();
std::uint32_t MatiereStructureClassePrev(std::uint32_t numero);
std::uint32_t MatiereStructureClassePrevCourante();
std::uint32_t PonderationStructureClassePrev(std::uint32_t numero);
std::uint32_t PonderationStructureClassePrevCourante();
std::uint8_t ModaliteDElectionStructureClassePrev(std::uint32_t numero);
std::uint8_t ModaliteDElectionStructureClassePrevCourante();
std::uint32_t NiveauStructureClassePrev(std::uint32_t numero);
std::uint32_t NiveauStructureClassePrevCourante();
// The stored head count, or the sum of the services' when it is -1.
std::int32_t EffectifCalculeStructureClassePrev(std::uint32_t numero);
std::int32_t EffectifCalculeStructureClassePrevCourante();
// The smallest group size over the linked services; 0 without service.
std::int32_t EffectifParGroupeStructureClassePrevCourante();
std::uint32_t NombreDeClassesPrevDeLaStructureCourante();
// The number of structures the need makes: the number of planned classes
// (whole class), 2 (split), the head count over the group size rounded up
// (reduced groups; 0 without group size); 0 for another kind.
std::int32_t CalculerNombreStructures(std::uint32_t numero);
std::int32_t CalculerNombreStructuresCourante();
// The planned classes of the linked services, sorted, each once; the same
// as their ranks in the order of the planned classes' names.
std::vector<std::uint32_t> ClassesPrevDeStructure(std::uint32_t numero);
std::vector<std::uint32_t> ClassesPrevDeLaStructureCourante();
std::vector<std::uint32_t> ClassesDeStructure(std::uint32_t numero);
std::vector<std::uint32_t> ClassesDeLaStructureCourante();
bool StructureClassePrevAPlusieursServices(std::uint32_t numero);
bool StructureClassePrevCouranteAPlusieursServices();
// Not the whole class, or several services.
bool StructureClassePrevCouranteEstPartagee();
// The current structure has a first leaf service (the services' position kept).
bool StructureClassePrevCouranteAUnService();
// Structures that can be merged: at least two, each like the one before it
// (kind, discipline, duration, subject, weighting, election modality).
bool PeutRegrouperStructuresClassePrev(const std::vector<std::uint32_t>& structures);
std::string TexteGenreDureeStructureClassePrevCourante();
// The planned classes: none, the name of one, or the count and the names.
std::string TexteClassesStructureClassePrevCourante();

// NombreStructures set to what CalculerNombreStructuresCourante gives.
bool RecalculerNombreStructuresCourante();
// The structures of the current service of a planned class, for each kind of
// the set whose duration is not 0 (unless the service is deactivated): true
// when every one tried was made, linked and counted.
bool CreerStructuresDuServiceClassePrevCourant(std::uint8_t genres);
// Every structure of the current service of a planned class whose kind is
// in the set counted again (a change of the service's head count, level,
// subject...); ActualiserStructuresAction does it for the three kinds and
// answers false, as a walk's action.
void ActualiserStructuresDuServiceClassePrevCourant(std::uint8_t genres);
bool ActualiserStructuresAction();
// The current service taken out of its structures of the kinds of the set:
// a structure shared with other services keeps them (head count not given
// any more), a structure of its own is deleted.
void RetirerStructuresDuServiceClassePrevCourant(std::uint8_t genres);
// The current service given a structure of its own in place of each of its
// shared structures of the kinds of the set.
void SeparerStructuresDuServiceClassePrevCourant(std::uint8_t genres);
void SeparerToutesStructuresDuServiceClassePrevCourant();
// Walk action over the structures of the current service: the service taken
// out of the current structure (when it has other services) into a new one
// of the same discipline and kind. Answers false.
bool SeparerServiceDeLaStructureCourante();
// Every service of a structure but the last given a structure of its own.
void EclaterStructureClassePrevCourante();
void EclaterStructureClassePrev(std::uint32_t numero);
// The structures merged into the first: false, nothing changed, when they
// cannot be.
bool RegrouperStructuresClassePrev(const std::vector<std::uint32_t>& structures);
// Walk action: the current structure of the old discipline takes the new
// one. Answers false.
bool RemplacerDisciplineStructureClassePrevCourante(std::uint32_t ancienne, std::uint32_t nouvelle);
// Each subject-MEF relation of each service of a structure made current
// until an action answers true (the answer).
bool ParcourirRelationsMatiereMEFDeStructure(std::uint32_t numero,
                                             const std::function<bool()>& action);
// The merge's test: the first leaf service of a structure of the source base
// has its copy in the target base (current).
bool ServiceDeLaStructureCopie(std::int32_t baseSource, std::uint32_t structure);

// The check of the services: a structure has at least one.
bool VerifierServicesStructureClassePrevCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinStructureClassePrev
}  // namespace zem
