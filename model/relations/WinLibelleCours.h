#pragma once
// The labels of courses (table LIBELLECOURS): what kind of teaching a course
// is (general teaching, tutorial work, practical work, or any label the user
// adds). A course names its label, 0 for none. Two labels never differ only
// by the case of their letters. The three labels of a new base are default
// labels while their text is, with its case, the translation of their key
// in the language in use: they are not renamed, nor deleted unless forced.
//
//   File record (28 bytes): Ident 0, Libelle 4 (1 + 20), 3 bytes not written.
//   Old-format files before version 10 (21 bytes, no Ident): the label alone;
//   the other tables name a label by its place in the section. An old label
//   that another one already holds (letter case aside) stands for it.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TLibelleCours {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Libelle;
};

namespace WinLibelleCours {

inline constexpr std::uint8_t CodeTable = 0x0F;
inline constexpr std::uint32_t TailleFichier = 28;
inline constexpr std::uint32_t IndexLibelle = 3;
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr int DecrireLibelle = 3;
// Obstacles to a deletion: 0 a default label, 1 courses carry it.
inline constexpr int BitCours = 1;

ZEM_ROUTINES_TABLE(TLibelleCours, LibelleCours, LibellesCours, AuLibelleCours, LibellesCours,
                   Courant, LibellesCours);
ZEM_CHAMP_TABLE(Libelle, LibelleCours, Courant);
ZEM_MODIFIER_TABLE(Libelle, LibelleCours, Courant, ChampLibelle);

inline std::uint32_t TailleLibellesCours(std::uint32_t n) { return TailleLibelleCours(n); }
// The label of that text (its first 20 characters), letter case ignored.
bool AllerAuLibelleCours(std::string_view libelle);
// Under 0x800F0100; false when a label of that text exists.
bool CreerLibelleCours(std::string_view libelle);
bool EstLibelleCoursParDefautCourant();
// The 1-based rank in the order of the labels of the first label not below
// the text; the number of labels when every label is below it.
std::uint32_t RangLibelleCours(std::string_view libelle);
// The asked bits among: 1 a default label, 2 courses carry it; kept as
// ObstaclesSuppression().
std::uint32_t ObstaclesSuppressionLibelleCoursCourant(std::uint32_t bits);
std::uint32_t ObstaclesSuppression();
bool LibelleCoursCourantNonSupprimable();

void Initialiser();
void Finaliser();

}  // namespace WinLibelleCours
}  // namespace zem
