#pragma once
// The partitions of classes (table PARTITION): the ways a class is divided
// into parts. A partition belongs to one class other than the default class
// and its name is unique within that class (case ignored); every part of a
// class (PARTIEDECLASSE) names its partition, and the parts of a partition
// share its colour in the displays: the partitions of a class that have
// parts take two colours in turn, in name order. The distribution of
// teaching services marks the partitions it creates. There is no default
// partition.
//
//   File record (32 bytes): Ident 0, Nom 4 (1 + 12), Ident of Classe 20,
//   CouleurParties 24, CreeParRepartition 28.
//   Old-format files: before 8.5, 24 bytes: Nom 0, the class as a record of
//   the old resource table 16, CouleurParties 20; before 10, 28 bytes, the
//   same and CreeParRepartition 24; then the current layout.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TPartition {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<12> Nom;
  std::uint32_t Classe;
  std::uint32_t CouleurParties;  // 0x00BBGGRR; 0 until first coloured
  bool CreeParRepartition;
};

namespace WinPartition {

inline constexpr const char* NomTable = "PARTITION";
inline constexpr std::uint8_t CodeTable = 0x16;
inline constexpr std::uint32_t TailleFichier = 32;
// Indexes: 3 (Classe, Nom) unique, the name order of a class's partitions;
// 4 the partitions made by the distribution of services last.
inline constexpr std::uint32_t IndexClasseNom = 3, IndexCreeParRepartition = 4;
inline constexpr std::uint8_t ChampNom = 0x00;
inline constexpr int DecrireNom = 3, DecrireClasse = 4, DecrireCouleurParties = 5,
                     DecrireCreeParRepartition = 6;
// The two colours the partitions of a class take in turn.
inline constexpr std::uint32_t CouleurPremiere = 0xFFFF80, CouleurSeconde = 0x800080;
// Usage bits: 1 (never: no default partition), 2 it has parts (declared by
// the parts), 4 one of its parts is in use.
inline constexpr int BitPartieUtilisee = 2;
inline constexpr std::uint32_t MasqueUtilisee = 0x1 | 0x4;

// The common pattern: DeclarerTablePartition, AllerALaPartitionDIdent,
// IdentPartition, NumeroPartitionDIdent, ExistePartition, NombreDePartitions,
// ParcourirPartitions, InsererPartitionCourante, SupprimerPartitionCourante
// (its parts first), UtilisationsPartitionCourante, VerifierPartitionCourante
// (its class, a class other than the default one; nothing to fall back on),
// VerifierTablePartition, DecrirePartition, FusionnerPartitions,
// LirePartitionsAncienFormat...
ZEM_ROUTINES_TABLE(TPartition, Partition, Partitions, ALaPartition, DePartitions, Courante,
                   Partitions);
ZEM_CHAMP_TABLE(Nom, Partition, Courante);
ZEM_CHAMP_TABLE(Classe, Partition, Courante);
ZEM_CHAMP_TABLE(CouleurParties, Partition, Courante);
ZEM_CHAMP_TABLE(CreeParRepartition, Partition, Courante);
// A new name (cut to 12; refused when the class has a partition of that
// name) recolours the partitions of the class.
ZEM_MODIFIER_TABLE(Nom, Partition, Courante, ChampNom);
ZEM_REFERENCE_TABLE(Classe, Classe, Partition, Partitions, Courante);

// A new partition (name cut to 12) of a class other than the default one,
// current when made; not coloured until it has a part. False for no class,
// the default class, or a name the class has already.
bool CreerPartition(std::string_view nom, std::uint32_t classe, bool creeParRepartition);
bool AllerALaPartitionDeNom(std::uint32_t classe, std::string_view nom);
std::string TexteCouleurPartiesPartitionCourante();
std::string TexteCreeParRepartitionPartitionCourante();
// Its parts in use (usage values 1 and 4 asked).
bool EstPartitionUtilisee();

// Walks (position kept; the action may delete the partition it visits): the
// partitions of a class (of the current class) in name order; those the
// distribution of services made.
bool ParcourirPartitionsDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirPartitionsDeLaClasseCourante(const std::function<bool()>& action);
bool ParcourirPartitionsCreeesParRepartition(const std::function<bool()>& action);
// Walk action: the current partition's rank in (class, name) order added to
// a sorted list (it answers false).
bool AjouterRangPartitionCourante(TListeNumeros& liste);

// The partitions of a class that have parts take CouleurPremiere and
// CouleurSeconde in turn, in name order (the others keep theirs); the
// change is reported, under no command of its own. False when the number
// is no class; the class's position kept.
bool ColorerPartitionsDeLaClasse(std::uint32_t classe);
void ColorerPartitionsDeLaClasseCourante();

void Initialiser();
void Finaliser();

}  // namespace WinPartition
}  // namespace zem
