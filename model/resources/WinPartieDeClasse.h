#pragma once
// The parts of classes (table PARTIEDECLASSE): half-classes, language groups
// and the like. Each part belongs to one class (CLASSE) and to one partition
// of that class (PARTITION); its name is unique within its partition (case
// ignored). A part is the resource of genre 3; groups take parts as
// components, and a part is linked both ways to the parts of the other
// partitions of its class (RELATIONPARTIESDECLASSE).
//
// The default part (empty name, no class, no partition) is not made: a part
// without a class is left out when a base is read, and no part falls back
// on it. A base has none, and none is missed.
//
//   File record (64 bytes): Ident 0, Nom 4 (1 + 16), Effectif 24,
//   HorsEnseignement 28, Idents of Classe 32, Partition 36 and DivisionGEP
//   40, NomDivisionGEP 44 (1 + 16).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TPartieDeClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<16> Nom;
  std::int32_t Effectif;  // 0: not given
  bool HorsEnseignement;
  std::uint32_t Classe;
  std::uint32_t Partition;    // 0 only for the default part
  std::uint32_t DivisionGEP;  // 0: none
  ShortString<16> NomDivisionGEP;
  // Working value, not stored: the weighted occupation (minutes).
  std::int32_t OccupationPonderee;
};

namespace WinPartieDeClasse {

inline constexpr const char* NomTable = "PARTIEDECLASSE";
inline constexpr std::uint8_t CodeTable = 0x17;
inline constexpr std::uint32_t TailleFichier = 64;
// Indexes: 3 (Partition, Nom) unique; 4 the GEP division.
inline constexpr std::uint32_t IndexPartitionNom = 3, IndexDivisionGEP = 4;
// Setters (command codes 0x801702nn).
inline constexpr std::uint8_t ChampNom = 0x00, ChampEffectif = 0x02, ChampHorsEnseignement = 0x04,
                              ChampDivisionGEP = 0x06, ChampNomDivisionGEP = 0x08;
// Dump fields (3 to 10).
inline constexpr int DecrireNom = 3, DecrireEffectif = 4, DecrireHorsEnseignement = 5,
                     DecrireClasse = 6, DecrirePartition = 7, DecrireDivisionGEP = 8,
                     DecrireNomDivisionGEP = 9, DecrireOccupationPonderee = 10;
// Usage bits: 0 the default part; the others are declared by the tables that
// refer to a part (3 a linked part, 4 a group it is a component of...).
// A part is in use when it is the default part, has precisions or takes
// part in a teaching course.
inline constexpr std::uint32_t MasqueUtilisee = 0x1 | 0x2 | 0x4;

// The common pattern: DeclarerTablePartieDeClasse, CreerPartiesDeClasseParDefaut,
// AllerALaPartieDeClasseParDefaut, NumeroPartieDeClasseParDefaut,
// AllerALaPartieDeClasseDIdent, IdentPartieDeClasse, ExistePartieDeClasse,
// NombreDePartiesDeClasse, ParcourirPartiesDeClasse (every part, in the
// order of an index), AppliquerAuxPartiesDeClasse,
// InsererPartieDeClasseCourante (a first part of its partition recolours the
// partitions of its class), SupprimerPartieDeClasseCourante (the default
// part only when forced), SupprimerPartiesDeClasse,
// UtilisationsPartieDeClasseCourante, VerifierTablePartieDeClasse (every part
// but the default one: its class, its partition, the class of its
// partition, its GEP division), DecrirePartieDeClasse, FusionnerPartiesDeClasse...
ZEM_ROUTINES_TABLE(TPartieDeClasse, PartieDeClasse, PartiesDeClasse, ALaPartieDeClasse,
                   DePartiesDeClasse, Courante, PartiesDeClasse);
ZEM_CHAMP_TABLE(Nom, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(Effectif, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(HorsEnseignement, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(Classe, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(Partition, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(DivisionGEP, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(NomDivisionGEP, PartieDeClasse, Courante);
ZEM_CHAMP_TABLE(OccupationPonderee, PartieDeClasse, Courante);
ZEM_MODIFIER_TABLE(Nom, PartieDeClasse, Courante, ChampNom);
ZEM_MODIFIER_TABLE(Effectif, PartieDeClasse, Courante, ChampEffectif);
ZEM_MODIFIER_LISTE_TABLE(Effectif, PartiesDeClasse, ChampEffectif);
ZEM_MODIFIER_TABLE(HorsEnseignement, PartieDeClasse, Courante, ChampHorsEnseignement);
// A GEP division also gives its name and, to a part of no headcount, its
// headcount; 0 empties the name.
ZEM_MODIFIER_TABLE(DivisionGEP, PartieDeClasse, Courante, ChampDivisionGEP);
ZEM_MODIFIER_TABLE(NomDivisionGEP, PartieDeClasse, Courante, ChampNomDivisionGEP);
ZEM_REFERENCE_TABLE(Classe, Classe, PartieDeClasse, PartiesDeClasse, Courante);
ZEM_REFERENCE_TABLE(Partition, Partition, PartieDeClasse, PartiesDeClasse, Courante);
ZEM_REFERENCE_TABLE(DivisionGEP, DivisionGEP, PartieDeClasse, PartiesDeClasse, Courante);

// A new part (name cut to 16), current when made, linked to every part of
// its class in another partition. Unless forced, the class must be a class
// other than the default one and the partition one of its partitions; false
// as well when the partition has a part of that name (case ignored).
bool CreerPartieDeClasse(std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                         bool forcer);
bool AllerALaPartieDeClasseDeNom(std::uint32_t partition, std::string_view nom);
bool EstUtiliseePartieDeClasseCourante();

// Walks (record order, position kept; the action may delete the part it
// visits): the parts of a class (of the current class), of a partition (of
// the current partition), of a GEP division (of the current one).
bool ParcourirToutesLesPartiesDeClasse(std::uint32_t index, const std::function<bool()>& action);
bool ParcourirPartiesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirPartiesDeLaClasseCourante(const std::function<bool()>& action);
bool ParcourirPartiesDeLaPartition(std::uint32_t partition, const std::function<bool()>& action);
bool ParcourirPartiesDeLaPartitionCourante(const std::function<bool()>& action);
bool ParcourirPartiesDeLaDivisionGEP(std::uint32_t divisionGEP,
                                     const std::function<bool()>& action);
bool ParcourirPartiesDeLaDivisionGEPCourante(const std::function<bool()>& action);
std::uint32_t NombreDePartiesDeLaClasse(std::uint32_t classe);
std::uint32_t NombreDePartiesDeLaClasseCourante();
std::uint32_t NombreDePartiesDeLaPartition(std::uint32_t partition);
std::uint32_t NombreDePartiesDeLaPartitionCourante();
// The parts of a list from the last to the first, each live one made
// current; the first action answering false ends the walk; true when one
// answered true before; the list unchanged, position kept.
bool AppliquerAuxPartiesDeClasseJusquAuPremierEchec(const TListeNumeros& liste,
                                                    const std::function<bool()>& action);
// Walk actions on a sorted list (they answer false): the current part's
// number added, removed; its rank in (partition, name) order added.
bool AjouterPartieDeClasseCourante(TListeNumeros& liste);
bool RetirerPartieDeClasseCourante(TListeNumeros& liste);
bool AjouterRangPartieDeClasseCourante(TListeNumeros& liste);

// Texts. The label of a part: mode 0 its name; 1 "<partition> name";
// 2 "<class> name"; 3 "<class> <partition> name"; any other mode empty.
std::string LibellePartieDeClasseCourante(int mode);
std::string LibellePartieDeClasse(std::uint32_t numero, int mode);
std::string TexteEffectifPartieDeClasseCourante();
std::string TexteHorsEnseignementPartieDeClasseCourante();
std::string NomClassePartieDeClasseCourante();
std::string NomClassePartieDeClasse(std::uint32_t numero);
std::string TexteOccupationPondereePartieDeClasseCourante();

// A headcount as the lists show it: "-" when not given.
std::string TexteEffectif(std::int32_t effectif);
// The GEP division given to a class or a part: its name, and its headcount
// to a record of no headcount; 0 empties the name.
void DonnerDivisionGEP(std::uint32_t division, std::uint32_t& champ, ShortString<16>& nom,
                       std::int32_t& effectif);

// After an old-format base is read: a part whose partition stands for no
// record is deleted; the others take the class of their partition and the
// GEP division standing for theirs (none when there is none).
void CorrigerReferencesPartiesDeClasse();

void Initialiser();
void Finaliser();

}  // namespace WinPartieDeClasse
}  // namespace zem
