#pragma once
// The sub-families (table SOUSFAMILLE): the groups of a family (FAMILLE),
// each with a name (9 characters) that no other sub-family of its family
// has, whatever the case. Deleting a sub-family deletes its assignments. No
// default record.
//
//   File record (20 bytes; old-format files from version 10 too): Ident 0,
//   Nom 4 (1 + 9), Ident of Famille 16.
//   Old-format files before version 10 (16 bytes, no Ident): Nom 0, the
//   family's place in the old file 12.

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSousFamille {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<9> Nom;
  std::uint32_t Famille;
};

namespace WinSousFamille {

inline constexpr std::uint8_t CodeTable = 0x1A;
inline constexpr std::uint32_t TailleFichier = 20;
inline constexpr std::uint32_t IndexFamilleNom = 3;
inline constexpr std::uint8_t ChampNom = 0x00;
inline constexpr int DecrireNom = 3, DecrireFamille = 4;
// The usage bit of its assignments.
inline constexpr int BitRelations = 1;

ZEM_ROUTINES_TABLE(TSousFamille, SousFamille, SousFamilles, ALaSousFamille, DeSousFamilles,
                   Courante, SousFamilles);
// NomSousFamilleCourante, NomSousFamille, FamilleSousFamilleCourante,
// FamilleSousFamille (by number; empty or 0 for no record).
ZEM_CHAMP_TABLE(Nom, SousFamille, Courante);
ZEM_CHAMP_TABLE(Famille, SousFamille, Courante);
// Refused when the family has a sub-family of that name (case ignored).
ZEM_MODIFIER_TABLE(Nom, SousFamille, Courante, ChampNom);

inline std::uint32_t DerniereUtilisationSousFamille() { return Unite().DernieresUtilisations(); }

// A sub-family of a family by its name (cut to 9, case ignored); the n-th
// of a family in name order (0 and 1 the first).
bool AllerALaSousFamilleDeNom(std::uint32_t famille, std::string_view nom);
bool AllerALaSousFamilleDeRang(std::uint32_t n, std::uint32_t famille);
// The kind of the family of a sub-family; positions kept.
std::uint8_t GenreFamilleDeSousFamille(std::uint32_t numero);
// The rank from 1 of a sub-family in its family, in name order; 0 for no record.
std::uint32_t RangSousFamille(std::uint32_t numero);
std::uint32_t NombreDeSousFamillesDeFamille(std::uint32_t famille);
std::uint32_t NombreDeSousFamillesDeFamilleCourante();
// The most sub-families one family of the kind has.
std::uint32_t NombreMaxDeSousFamillesDuGenre(std::uint8_t genre);

// False at once, nothing pushed, for a family that is no record; false
// when the family has a sub-family of that name.
bool CreerSousFamille(std::string_view nom, std::uint32_t famille);
// Whether the current sub-family has an assignment (UtilisationsSousFamilleCourante: 2).
bool EstSousFamilleUtilisee();

// The sub-families of a family in name order, each made current, until an
// action answers true; position kept.
bool ParcourirSousFamillesDeFamille(std::uint32_t famille, const std::function<bool()>& action);
bool ParcourirSousFamillesDeFamilleCourante(const std::function<bool()>& action);
// The walk action over families: the current family has a sub-family.
bool FamilleCouranteASousFamilles();

// Its family a live record; deleted when correcting.
bool VerifierFamilleSousFamilleCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinSousFamille
}  // namespace zem
