#pragma once
// The rooms (table SALLE): name, capacity, site (SITE) and the GEP room
// (SALLEGEP) they come from. A room whose NombreDOccurences is above 1 stands
// for that many interchangeable rooms used as one resource, a room group: it
// may host as many courses at once, and the rooms that make it up are its
// members in the table of memberships (RELATIONSALLES), where a group may
// itself belong to a larger group.
//
// The default room (empty name) stands for "no room": its name, occurrences,
// capacity and text never change and it is deleted only by force.
//
// The memberships live in the table of room memberships, which the rooms
// ask directly.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

class TAssociationCardinalCardinal;
struct TListeNumeros;

struct TSalle {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<15> Nom;
  std::int32_t NombreDOccurences;  // 1 to 100
  std::int32_t Capacite;           // seats; 0: not given
  std::uint32_t Site;
  std::uint32_t SalleGEP;  // 0: none
  bool EstExtraite;        // working flag: the room belongs to the extraction
  ShortString<40> Infos;
};

namespace WinSalle {

inline constexpr std::uint8_t CodeTable = 0x18;
inline constexpr std::uint32_t TailleFichier = 80, TailleFichierAvant12 = 36;
inline constexpr std::int32_t OccurencesMaximales = 100;
// Indexes: 3 the name, unique; 4 the extracted first, then by name; 5 the GEP room.
inline constexpr std::uint32_t IndexNom = 3, IndexExtraites = 4, IndexSalleGEP = 5;
// Setters (command codes 0x801802nn; the by-list variant under nn + 1).
inline constexpr std::uint8_t ChampNom = 0x00, ChampNombreDOccurences = 0x02, ChampCapacite = 0x04,
                              ChampSite = 0x06, ChampSalleGEP = 0x08, ChampInfos = 0x0A;
// Dump fields (3 to 10; 8 shows nothing).
inline constexpr int DecrireNom = 3, DecrireNombreDOccurences = 4, DecrireCapacite = 5,
                     DecrireSite = 6, DecrireSalleGEP = 7, DecrireEstExtraite = 9,
                     DecrireInfos = 10;
// Usage bits of the table's own (the others are those the referring tables
// declare: 0x2 availabilities, 0x20 the memberships of room groups, 0x200
// the resources' priorities of a room group).
inline constexpr int BitParDefaut = 0, BitDisponibilites = 1, BitGroupe = 5, BitPriorites = 9;

// The nature of a room (NatureSalle): bit 1 one occurrence, 2 several, 4
// member of a group, 8 member of a group that is itself a member. The values
// met are 1, 5, 13, 2 and 6.
inline constexpr int NatureSimple = 1, NatureMultiple = 2, NatureMembre = 4,
                     NatureMembreDeMembre = 8;

// The walks over the members of a room group: the simple rooms (1), the
// groups (2), and the rooms of the member groups (4, walked as 1 only).
inline constexpr int MembresSalles = 1, MembresGroupes = 2, MembresRecursif = 4;

// The common pattern: DeclarerTableSalle, CreerSallesParDefaut,
// AllerALaSalleParDefaut, NumeroSalleParDefaut, EstSalleParDefaut,
// AllerALaSalleDIdent, AllerALaSalleDePosition, IdentSalle, NumeroSalleDIdent,
// ExisteSalle, ExisteIdentSalle, NombreDeSalles, ParcourirSalles,
// AppliquerAuxSalles, InsererSalleCourante, SupprimerSalleCourante (the default
// room only when forced), SupprimerSalle, SupprimerSalles,
// UtilisationsSalleCourante, VerifierSallesParDefaut, VerifierSalleCourante
// (the site, then the GEP room), VerifierTableSalle, DecrireSalle,
// FusionnerSalles...
ZEM_ROUTINES_TABLE(TSalle, Salle, Salles, ALaSalle, DeSalles, Courante, Salles);

ZEM_CHAMP_TABLE(Nom, Salle, Courante);
ZEM_CHAMP_TABLE(NombreDOccurences, Salle, Courante);
ZEM_CHAMP_TABLE(Capacite, Salle, Courante);
ZEM_CHAMP_TABLE(Site, Salle, Courante);
ZEM_CHAMP_TABLE(SalleGEP, Salle, Courante);
ZEM_CHAMP_TABLE(Infos, Salle, Courante);
ZEM_CHAMP_TABLE(EstExtraite, Salle, Courante);

ZEM_MODIFIER_TABLE(Nom, Salle, Courante, ChampNom);
ZEM_MODIFIER_TABLE(Site, Salle, Courante, ChampSite);
ZEM_MODIFIER_TABLE(SalleGEP, Salle, Courante, ChampSalleGEP);
ZEM_MODIFIER_TABLE(Infos, Salle, Courante, ChampInfos);
ZEM_MODIFIER_LISTE_TABLE(Infos, Salles, ChampInfos);
ZEM_REFERENCE_TABLE(Site, Site, Salle, Salles, Courante);
ZEM_REFERENCE_TABLE(SalleGEP, SalleGEP, Salle, Salles, Courante);

// The check of the default room (under the name of a table of one default record).
inline bool VerifierSalleParDefaut(bool corriger, bool signaler) {
  return VerifierSallesParDefaut(corriger, signaler);
}

// A new room (name cut to 15), current when made; false when a room of that
// name exists (case ignored).
bool CreerSalle(std::string_view nom);
bool AllerALaSalleDeNom(std::string_view nom);
// The walks of the rooms of a site, of the current site (position kept).
bool ParcourirSallesDuSite(std::uint32_t site, const std::function<bool()>& action);
bool ParcourirSallesDuSiteCourant(const std::function<bool()>& action);
// The rooms of several occurrences in the order of an index.
bool ParcourirGroupesDeSalles(std::uint32_t index, const std::function<bool()>& action);
// The rooms that are extracted, or whose outermost group is.
std::uint32_t NombreDeSallesExtraites();
bool EstExtraiteSalleOuSonGroupe();

// NombreDOccurences above 1 (and the count, when asked).
bool SalleCouranteAOccurencesMultiples(std::int32_t* nombre = nullptr);
bool SalleAOccurencesMultiples(std::uint32_t numero, std::int32_t* nombre = nullptr);
bool EstSalleSimpleCourante();
bool EstSalleSimple(std::uint32_t numero);
int NatureSalleCourante();
int NatureSalle(std::uint32_t numero);

// Walk actions: the current room's number, its site (when not 0), inserted
// into a sorted list; the capacities summed (a room of capacity 0 makes the
// total the largest signed integer and stops the walk). The first two never
// stop the walk.
bool AjouterSalleCourante(TListeNumeros& liste);
bool AjouterSiteSalleCourante(TListeNumeros& liste);
bool SommerCapacites(std::int32_t& total);
// The distinct meeting sessions whose teacher-room links name the room.
std::uint32_t NombreDeSessionsDeRencontreDeLaSalle(std::uint32_t salle);

// Texts of the current room and of a room.
std::string TexteNombreDOccurencesSalleCourante();
std::string TexteNombreDOccurencesSalle(std::uint32_t numero);
std::string TexteCapaciteSalleCourante();  // "-" for 0
std::string TexteCapaciteSalle(std::uint32_t numero);
std::string NomSiteSalleCourante();
std::string NomSiteSalle(std::uint32_t numero);
// The name of the group that directly contains the room; empty when none;
// "(name)" when asked, after a blank when asked.
std::string LibelleGroupeDeSallesSalleCourante(bool entreParentheses, bool blancDevant);
std::string LibelleGroupeDeSallesSalle(std::uint32_t numero, bool entreParentheses,
                                       bool blancDevant);

// The verdict on a new number of occurrences of a room, with the limit it
// gives and, for 13, its text "%d-%d". Only 0, 1, 3, 4 and 5 allow the change.
struct TVerdictOccurences {
  int Verdict = 0;
  std::int32_t Limite = 0;
  std::string Texte;
};
TVerdictOccurences VerifierNombreDOccurencesSalle(std::uint32_t salle, std::int32_t nombre);
bool VerdictOccurencesPermis(int verdict);
bool ModifierNombreDOccurencesSalleCourante(std::int32_t nombre);
bool ModifierNombreDOccurencesSalle(std::uint32_t numero, std::int32_t nombre);
bool ModifierNombreDOccurencesSalles(TListeNumeros& liste, std::int32_t nombre);

// The verdict on a new capacity K: 0 not a record, 1 allowed, 2 the room lies
// in a group (at any depth) of a larger capacity (the limit), 3 the room is a
// group with a member of a smaller capacity (the smallest). 0 is always
// allowed. The pending capacities stand in for the stored ones of the rooms
// they hold; an allowed capacity is recorded in them.
int VerifierCapaciteSalle(std::uint32_t salle, std::int32_t capacite, std::int32_t& limite,
                          TAssociationCardinalCardinal* enAttente = nullptr);
bool ModifierCapaciteSalleCourante(std::int32_t capacite);
bool ModifierCapaciteSalle(std::uint32_t numero, std::int32_t capacite);
bool ModifierCapaciteSalles(TListeNumeros& liste, std::int32_t capacite);

// After an old-format base is read: the sites and GEP rooms of the rooms
// translated through the correspondences of the read; a reference that is 0
// or has none becomes the default one.
void CorrigerReferencesSalles();

// What the rooms ask of the courses and of the groups' priorities, each
// hook's default being the routine of the table that holds it, which tests
// may replace.
struct TServices {
  // The most courses the current room hosts at one place of the week grid
  // over the whole year.
  std::function<std::int32_t()> OccupationMaximaleSalleCourante;
  // The resource priorities of a room group, deleted, computed over the year.
  std::function<void(std::uint32_t groupe)> SupprimerPrioritesGroupe;
  std::function<void(std::uint32_t groupe)> CalculerPrioritesGroupe;
};
inline TServices Services;

// The room groups, from the table of memberships.
std::uint32_t GroupeDeSallesDeLaSalle(std::uint32_t salle);
std::uint32_t GroupeDeSallesRacineDeLaSalle(std::uint32_t salle);
bool SalleEstDansGroupeDeSalles(std::uint32_t salle, std::uint32_t groupe);
bool ParcourirSallesDuGroupe(std::uint32_t groupe, int membres,
                             const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinSalle
}  // namespace zem
