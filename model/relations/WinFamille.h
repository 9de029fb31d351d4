#pragma once
// The families (table FAMILLE): named ways of sorting the subjects, the
// teachers or the students into groups, the sub-families (SOUSFAMILLE). A
// family has a name (9 characters) and a kind; two families of one kind
// never have names that differ only in case. Deleting a family deletes its
// sub-families and its assignments. No default record.
//
//   File record (16 bytes; old-format files from version 10 too): Ident 0,
//   Nom 4 (1 + 9), GenreFamille 14.
//   Old-format files before version 10 (11 bytes, no Ident): Nom 0,
//   GenreFamille 10.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TFamille {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<9> Nom;
  std::uint8_t GenreFamille;
};

namespace WinFamille {

inline constexpr std::uint8_t CodeTable = 0x19;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexGenreNom = 3;
inline constexpr std::uint8_t ChampNom = 0x00;
inline constexpr int DecrireNom = 3, DecrireGenreFamille = 4;
// The kinds of family; only subjects, teachers and students make families
// that a base keeps.
inline constexpr std::uint8_t FamAucun = 0, FamMatiere = 1, FamProfesseur = 2, FamGroupe = 3,
                              FamClasse = 4, FamSalle = 5, FamCours = 6, FamEleve = 7;
// The usage bits: assignments, sub-families.
inline constexpr int BitRelations = 1, BitSousFamilles = 2;

ZEM_ROUTINES_TABLE(TFamille, Famille, Familles, ALaFamille, DeFamilles, Courante, Familles);
// NomFamilleCourante, NomFamille (by number).
ZEM_CHAMP_TABLE(Nom, Famille, Courante);
// Refused when the kind has a family of that name (case ignored).
ZEM_MODIFIER_TABLE(Nom, Famille, Courante, ChampNom);

// The bits of the last usage test.
inline std::uint32_t DerniereUtilisationFamille() { return Unite().DernieresUtilisations(); }

// The name of a kind ("FamMatiere"...; "??" for another value) and the
// registered name of the table of its elements (empty for none); the top
// bit of the kind is not read.
std::string NomGenreFamille(std::uint8_t genre);
std::string TableDuGenreFamille(std::uint8_t genre);
bool EstGenreFamilleValide(std::uint8_t genre);

// A family of a kind by its name (cut to 9, case ignored); the n-th family
// of a kind in name order (0 and 1 the first), false for kind 0.
bool AllerALaFamilleDeNom(std::uint8_t genre, std::string_view nom);
bool AllerALaFamilleDuGenre(std::uint32_t n, std::uint8_t genre);
// Position kept; 0 for no record.
std::uint8_t GenreFamille(std::uint32_t numero);
std::string LibelleGenreFamilleCourante();
// The rank from 0 of a family among those of its kind, in name order.
std::uint32_t RangFamilleDansSonGenre(std::uint32_t numero);
std::uint32_t NombreDeFamillesDuGenre(std::uint8_t genre);

// The name cut to 9 characters, the kind stored as given; false when the
// kind has a family of that name.
bool CreerFamille(std::string_view nom, std::uint8_t genre);

// UtilisationsFamilleCourante: 2 the family has an assignment, 4 a
// sub-family. Whether it has either.
bool EstFamilleUtilisee();

// The families of a kind in name order, each made current, until an action
// answers true; the position kept when asked.
bool ParcourirFamillesDuGenre(std::uint8_t genre, const std::function<bool()>& action,
                              bool garderPosition);

// A family of a kind that a base keeps (subjects, teachers, students);
// deleted when correcting.
bool VerifierGenreFamilleCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinFamille
}  // namespace zem
