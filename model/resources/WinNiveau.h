#pragma once
// The school levels (table NIVEAU): a short label each, unique whatever the
// case of its letters. A new base holds the seven levels of the French
// secondary school, from the first year to the final one; those seven are
// protected (neither relabelled nor deleted unless forced) for as long as
// their label is the text the program gives them. The table has no default
// level: 0 is no level, and the classes, groups, formations and the other
// tables that refer to a level take 0 when it is deleted.
//
//   File record (16 bytes): Ident 0, Libelle 4 (1 + 10), 1 byte of padding.
//   Old-format files (no Ident): before version 8.5, the label alone in 4
//   bytes (1 + 3); before version 10, in 11 bytes (1 + 10); the leading
//   blanks of a label become as many "_".
//
// Usage bits, set by the tables that refer to levels: 1 forecast courses,
// 2 formations, 3 nomenclature links, 4 teachers' levels, 5 classes,
// 6 groups, 7 forecast structures, 8 planned classes.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TNiveau {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<10> Libelle;
};

namespace WinNiveau {

inline constexpr std::uint8_t CodeTable = 0x33;
inline constexpr std::uint32_t TailleFichier = 16;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr int DecrireLibelle = 3;
inline constexpr int BitCoursPrevisionnels = 1, BitMEF = 2, BitNomenclatures = 3,
                     BitProfesseurs = 4, BitClasses = 5, BitGroupes = 6, BitStructures = 7,
                     BitClassesPrev = 8;
// The keys of the labels of the seven levels a new base holds.
inline constexpr const char* ClesLibelles[7] = {"WinRessoLibelleNiveau1", "WinRessoLibelleNiveau2",
                                                "WinRessoLibelleNiveau3", "WinRessoLibelleNiveau4",
                                                "WinRessoLibelleNiveau5", "WinRessoLibelleNiveau6",
                                                "WinRessoLibelleNiveau7"};

// The pattern's routines (DeclarerTableNiveau, AllerAuNiveauDIdent,
// SupprimerNiveauCourant, UtilisationsNiveauCourant, DecrireNiveau...).
// There is no default level: AllerAuNiveauParDefaut answers false and
// NumeroNiveauParDefaut 0; EstNiveauCourantParDefaut tells a protected one.
ZEM_ROUTINES_TABLE(TNiveau, Niveau, Niveaux, AuNiveau, DeNiveaux, Courant, Niveaux);
// LibelleNiveauCourant, LibelleNiveau (empty for a number that is no level).
ZEM_CHAMP_TABLE(Libelle, Niveau, Courant);
// ModifierLibelleNiveauCourant: refused on a protected level or for a label
// another level holds (cut to 10).
ZEM_MODIFIER_TABLE(Libelle, Niveau, Courant, ChampLibelle);

inline bool EstNiveauCourantParDefaut() { return EstNiveauParDefaut(); }
// Under 0x80330100 (cut to 10); false when the label is taken.
bool CreerNiveau(std::string_view libelle);
// The level of exactly that label (cut to 10, case ignored as the index
// compares) made current.
bool AllerAuNiveauDeLibelle(std::string_view libelle);
// The level a national level code designates by its first character ("6" the
// first year ... "1" the sixth, "T" or "t" the final year): the one holding
// that level's label; 0 for none. Position kept. The same rule gives the
// level of a class from its name.
std::uint32_t NumeroNiveauDeCode(std::string_view code);
inline std::uint32_t NiveauDuNomDeClasse(std::string_view nom) { return NumeroNiveauDeCode(nom); }
// The number of levels that a formation has.
std::uint32_t NombreDeNiveauxDesMEF();
// Walk action (false): the current level's number into the sorted list when
// a class has it.
bool AjouterNiveauDesClassesAction(TListeNumeros& liste);
// Walk action (false): the current level deleted, not forced.
bool SupprimerNiveauAction();

void Initialiser();
void Finaliser();

}  // namespace WinNiveau
}  // namespace zem
