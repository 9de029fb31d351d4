#pragma once
// The members of the room groups (table RELATIONSALLES): one record per
// (group, member room) with the member's rank in the group. A group is a room
// of several occurrences (SALLE); a member is a simple room or a group, so
// that groups nest: a group inside a group holds simple rooms only, a room
// belongs to one group at most, and no group ever contains itself, directly
// or through another group (such a membership is refused, also when a base
// file holds one).
//
// Joining a group, a room loses its own unavailabilities (the group's apply
// to it); leaving it, it receives a copy of the group's. The ranks of the
// members that remain are not renumbered by a deletion: RenumeroterSallesDuGroupe.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

class TArrayOfCardinal;
struct TListeNumeros;
struct TContexteFusion;

struct TRelationSalles {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t GroupeDeSalles;
  std::uint32_t Salle;
  std::uint32_t Rang;  // 1 to n in the group
};

namespace WinRelationSalles {

inline constexpr std::uint8_t CodeTable = 0x35;
inline constexpr std::uint32_t TailleFichier = 16, TailleFichierAvant11 = 12;
// Indexes: 3 (group, member) unique; 4 (member, group): the groups of a room;
// 5 (group, rank): the members of a group in their order.
inline constexpr std::uint32_t IndexGroupeSalle = 3, IndexSalleGroupe = 4, IndexGroupeRang = 5;
inline constexpr std::uint8_t ChampRang = 0x00;
inline constexpr int DecrireGroupe = 3, DecrireSalle = 4;
// The flags of the walks of the members of a group (those of WinSalle):
// simple rooms 1, groups 2, the rooms of the member groups 4.
inline constexpr int MembresSalles = 1, MembresGroupes = 2, MembresRecursif = 4;

// True while a walk over the members of a group runs (nested walks keep it).
inline bool ParcoursGroupeEnCours = false;

// The common pattern: DeclarerTableRelationSalles (the 12-byte records of
// files before version 11, their ranks those of the members' names),
// InitialiserRelationSalles, InsererRelationSallesCourante,
// SupprimerRelationSallesCourante (the room takes a copy of the group's
// unavailabilities), ModifierRangRelationSallesCourante,
// VerifierRelationSallesCourante (the group, that it is a group, the member;
// a wrong membership is deleted when correcting), VerifierTableRelationSalles,
// DecrireRelationSallesCourante, FusionnerRelationsSalles (the members merged
// after the members the receiving group has)...
ZEM_ROUTINES_TABLE(TRelationSalles, RelationSalles, RelationsSalles, ALaRelationSalles,
                   DeRelationsSalles, Courante, RelationsSalles);
ZEM_CHAMP_TABLE(GroupeDeSalles, RelationSalles, Courante);
ZEM_CHAMP_TABLE(Salle, RelationSalles, Courante);
ZEM_CHAMP_TABLE(Rang, RelationSalles, Courante);
ZEM_MODIFIER_TABLE(Rang, RelationSalles, Courante, ChampRang);
ZEM_REFERENCE_TABLE(Groupe, GroupeDeSalles, RelationSalles, RelationsSalles, Courante);
ZEM_REFERENCE_TABLE(Salle, Salle, RelationSalles, RelationsSalles, Courante);

// Lookups (position of the memberships kept, unless the record is made current).
bool AllerALaRelationSalles(std::uint32_t groupe, std::uint32_t salle);
// From (room, group) on index 4; group 0 finds the room's first membership.
bool AllerALaRelationSallesDeLaSalle(std::uint32_t salle, std::uint32_t groupe);
// The group of the room's first membership (lowest group number); 0: none.
std::uint32_t GroupeDeSallesDeLaSalle(std::uint32_t salle);
std::uint32_t GroupeDeSallesDeLaSalleCourante();
// The outermost group enclosing the room; 0: none.
std::uint32_t GroupeDeSallesRacineDeLaSalle(std::uint32_t salle);
std::uint32_t GroupeDeSallesRacineDeLaSalleCourante();
// That group made the current room; false when there is none.
bool AllerAuGroupeDeSallesDeLaSalle(std::uint32_t salle);
bool AllerAuGroupeDeSallesDeLaSalleCourante();
bool AllerAuGroupeDeSallesRacineDeLaSalle(std::uint32_t salle);
bool AllerAuGroupeDeSallesRacineDeLaSalleCourante();
// The group is the room itself or one of the groups enclosing it.
bool SalleEstDansGroupeDeSalles(std::uint32_t salle, std::uint32_t groupe);
// Several occurrences.
bool EstGroupeDeSalles(std::uint32_t salle);
bool EstGroupeDeSallesCourant();
// Not one occurrence, or direct members of some occurrences.
bool EstSalleMultiple(std::uint32_t salle);
bool EstSalleMultipleCourante();
// A direct member of the current room is a group.
bool GroupeDeSallesCourantContientGroupe();
// The occurrences of the members a walk with those flags visits.
std::int32_t NombreDOccurencesDesSallesDuGroupe(std::uint32_t groupe, int membres);
std::int32_t NombreDOccurencesDesSallesDuGroupeCourant(int membres);
// The highest rank of the direct members; 0 when none.
std::uint32_t RangMaxDuGroupe(std::uint32_t groupe);
// The room (when asked) then each enclosing group, innermost first; false
// without an array.
bool AjouterGroupesEnglobants(TArrayOfCardinal* tableau, std::uint32_t salle, bool avecSalle);
// The rooms that are the group of a membership while they have fewer than
// two occurrences, into a sorted list.
void ListerGroupesInvalides(TListeNumeros& liste);

// Whether room S can join group G (G's capacity, site and occurrences given):
// 0 no, 1 yes, 2 yes with a warning (an occupation beyond limit A in a week
// of the displayed weeks, or beyond limit B in another week, when both are
// given). With compterMembres, S's occurrences and those of G's members
// must fit in G's. The position of the rooms is kept.
int PeutAjouterSalleAuGroupe(std::uint32_t groupe, std::uint32_t salle, std::int32_t capacite,
                             std::uint32_t site, std::int32_t nombreDOccurences,
                             const std::int32_t* limiteA, const std::int32_t* limiteB,
                             bool compterMembres);
// With G's own values, counting its members, without limits: answer 1.
bool EstSalleCompatibleAvecGroupe(std::uint32_t groupe, std::uint32_t salle);

// Walks. The memberships of a group in the order of its members' numbers,
// each member made the current room: a member group gets the action with
// MembresGroupes and, with MembresRecursif, its own members are walked as
// with MembresSalles; a simple room gets it with MembresSalles. The
// memberships' position is kept; an action may delete the current one.
bool ParcourirSallesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action,
                             int membres);
bool ParcourirSallesDuGroupeCourant(const std::function<bool()>& action, int membres);
// The memberships of a group in the order of their ranks, each current.
bool ParcourirRelationsDuGroupeParRang(std::uint32_t groupe, const std::function<bool()>& action);

// Walk actions: the current membership deleted (not forced); its number
// into a sorted list; the current room is a group; is multiple.
bool SupprimerRelationSallesCouranteAction();
bool AjouterRelationCouranteALaListe(TListeNumeros& liste);
bool EstGroupeDeSallesCourantAction();
bool EstSalleMultipleCouranteAction();
// The current membership moved into the enclosing group, after its highest
// rank (the counter raised by one each time).
struct TDeplacementMembre {
  std::uint32_t Groupe = 0;
  std::uint32_t Rang = 0;
};
bool DeplacerMembreAction(TDeplacementMembre& deplacement);

// A room made a member of a group at a rank; refused when either is not a
// live room or is the default room, when the room is the group or encloses
// it, or when the pair exists. The room's own unavailabilities are deleted.
bool CreerRelationSalles(std::uint32_t groupe, std::uint32_t salle, std::uint32_t rang);
// The members of a group given the ranks 1, 2... in their order.
void RenumeroterSallesDuGroupe(std::uint32_t groupe);
// The group room has at least two occurrences.
bool VerifierEstGroupeRelationSallesCourante(bool corriger, bool signaler);

// What the room groups do through the availabilities and the courses: by
// default the unit's own behaviour (tests may replace it); the merge's by the
// merge.
struct TServices {
  // The unavailabilities of a room deleted (every week); those of a group
  // copied onto a room.
  std::function<void(std::uint32_t salle)> SupprimerDisponibilitesDeLaSalle;
  std::function<void(std::uint32_t groupe, std::uint32_t salle)>
      CopierDisponibilitesDuGroupeSurLaSalle;
  // The occupation of the year: whether the courses and unavailabilities of
  // room S fit in group G (0, 1 or 2, as PeutAjouterSalleAuGroupe): an
  // unavailability of S where G has one, a course of S taking more links of
  // G than G has occurrences, or a placed course of S where G's courses
  // already take them all or G is unavailable, refuses; with both limits, a
  // place where S raises G's occupation above limit A in a displayed week or
  // above limit B in another week answers 2.
  std::function<int(std::uint32_t groupe, std::uint32_t salle, const std::int32_t* limiteA,
                    const std::int32_t* limiteB)>
      OccupationCompatible;
  // A merge: a membership was not kept (noted in the merge's options), and the
  // unavailabilities of a source group copied onto a room of the receiving base.
  std::function<void(const TContexteFusion& contexte)> SignalerMembreNonConserve;
  std::function<void(const TContexteFusion& contexte, std::uint32_t groupeSource,
                     std::uint32_t salle)>
      CopierDisponibilitesVers;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRelationSalles
}  // namespace zem
