#pragma once
// The kinds of establishment (table GENREETABLISSEMENT) that an
// establishment's kind refers to. A base has at least three: the default
// kind, whose label is empty, and the two built-in ones (collège, lycée,
// under their translated names); these three are protected: their label is
// never changed and they are deleted only when forced. Two kinds never have
// the same label, whatever the case of its letters. Deleting a kind gives the
// establishments of that kind the default kind.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TGenreEtablissement {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Libelle;
};

namespace WinGenreEtablissement {

inline constexpr std::uint8_t CodeTable = 0x07;
inline constexpr std::uint32_t TailleFichier = 32;
// Files of the old format before version 10: the label alone, no Ident.
inline constexpr std::uint32_t TailleAvantVersion10 = 26;
// Index 3, the setter's field and dump field 3: the label.
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr int DecrireLibelle = 3;
// Usage bits: a protected kind (0), a kind that an establishment has (1).
inline constexpr std::uint32_t UtilisationProtege = 1u << 0;
inline constexpr std::uint32_t UtilisationParEtablissement = 1u << 1;

// The common pattern: DeclarerTableGenreEtablissement,
// AllerAuGenreEtablissementDIdent, AllerAuGenreEtablissementParDefaut,
// NumeroGenreEtablissementParDefaut, CreerGenresEtablissementParDefaut,
// InsererGenreEtablissementCourant, SupprimerGenreEtablissementCourant,
// UtilisationsGenreEtablissementCourant, VerifierTableGenreEtablissement (a
// kind refers to nothing: every check passes), DecrireGenreEtablissement,
// FusionnerGenresEtablissement, LireGenresEtablissementAncienFormat...
ZEM_ROUTINES_TABLE(TGenreEtablissement, GenreEtablissement, GenresEtablissement,
                   AuGenreEtablissement, DeGenresEtablissement, Courant, GenresEtablissement);
// LibelleGenreEtablissementCourant and LibelleGenreEtablissement (empty for a
// number that is no kind).
ZEM_CHAMP_TABLE(Libelle, GenreEtablissement, Courant);
// Cut to 25 characters; false with nothing changed (and no command) for a
// protected kind, false when another kind has that label.
ZEM_MODIFIER_TABLE(Libelle, GenreEtablissement, Courant, ChampLibelle);

inline void DefinirIndexGenresEtablissement() { DefinirIndexGenreEtablissement(); }
// The current kind is the default one or a built-in one (its label empty, or
// exactly the current text of a built-in kind).
inline bool EstGenreEtablissementParDefautCourant() { return EstGenreEtablissementParDefaut(); }
// The kind of that label (cut to 25 characters, case ignored), made current.
bool AllerAuGenreEtablissementDeLibelle(std::string_view libelle);
// A new kind (cut to 25 characters) under 0x80070100; false when its label
// is taken.
bool CreerGenreEtablissement(std::string_view libelle);
// The usage bits of the last UtilisationsGenreEtablissementCourant.
std::uint32_t DerniereUtilisationGenreEtablissement();
// A protected kind, or one an establishment has.
bool GenreEtablissementNonSupprimable();

void Initialiser();
void Finaliser();

}  // namespace WinGenreEtablissement
}  // namespace zem
