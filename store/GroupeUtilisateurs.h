#pragma once
// The groups of users, each with a set of 256 rights. The rights are kept,
// written and read back with their group; no command tests one.
//
// Groups stream (32-bit little-endian integers): version (5 written), number
// of records N, last Ident given, N records of 72 bytes (Ident, Nom as a
// length byte and 32 characters, Genre, Droits 32 bytes, 2 zero bytes), end
// mark 666.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"

namespace zem {

using TDroitsUtilisateurs = Ensemble<0, 255>;

struct TypeGroupeUtilisateurs {
  std::uint32_t Ident;
  ShortString<32> Nom;
  std::uint8_t Genre;  // 0 administration, 1 any other group
  TDroitsUtilisateurs Droits;
};
static_assert(sizeof(TypeGroupeUtilisateurs) == 72);

namespace GroupeUtilisateurs {

inline constexpr std::uint8_t GenreAdministration = 0;
inline constexpr std::uint8_t GenreOrdinaire = 1;
// Stands for the absence of a group in the answers about a user's group.
inline constexpr std::uint8_t GenreAucun = 3;
inline constexpr std::int32_t VersionFlux = 5;
inline constexpr std::size_t TailleArticleFlux = 72;

// The store (its buffer holds the current group); nil when not created.
inline TypeGroupeUtilisateurs* Groupes = nullptr;
inline std::uint32_t DernierIdent = 0;
// The names of the built-in groups, translated when the unit starts.
inline std::string NomGroupeAdministration;
inline std::string NomGroupeModification;
inline std::string NomGroupeConsultation;
// Called at the end of CreerGroupesParDefaut.
struct TServices {
  std::function<void()> ApresCreationGroupesParDefaut;
};
inline TServices Services;

// Converts the rights of a group read from a stream of another version.
using TConversionDroits = std::function<void(std::int32_t version, TDroitsUtilisateurs& droits)>;

// (Re)creates the store with its indexes: Nom (unique), Genre, Ident (unique).
void CreerTableGroupes();
void DetruireTableGroupes();
// The buffer zero-filled, Genre 1, rights 1 to 255.
void InitialiserGroupe();
// A group of that name (cut to 32) with the next Ident; true when inserted.
bool CreerGroupe(std::string_view nom);
// Copies the name, kind and rights over the group of the same Ident.
bool ModifierGroupe(const TypeGroupeUtilisateurs& article);
bool AllerAuGroupeDIdent(std::uint32_t ident);
bool AllerAuGroupeDeNom(std::string_view nom);
// The administration group (kind 0) when it can be created, then the hook.
void CreerGroupesParDefaut();
// Creates the administration group when no group is of kind 0.
void VerifierGroupeAdministration();

void LireGroupes(std::istream& flux, const TConversionDroits& conversion);
void LireArticlesGroupes(std::istream& flux, std::int32_t version, std::uint32_t nombre,
                         const TConversionDroits& conversion);
void EcrireGroupes(std::ostream& flux);

void Initialiser();
void Finaliser();

}  // namespace GroupeUtilisateurs

}  // namespace zem
