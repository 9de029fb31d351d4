#pragma once
// The rows of the formations list: one row per formation (label, codes,
// headcount, level, students per class), keyed for the sort column, read
// back in key order by the list window and its prints. The rows hold a
// copy of the formations' values: every change is made on the formation
// first, and the row follows only once the base took it, so the list never
// shows a value the base does not hold.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ShortString.h"

namespace zem {

struct TListeNumeros;

struct TLigneMEF {
  std::int32_t CleTri = 0;  // 0x7FFFFFFF for an empty value
  ShortString<40> LibelleLong;
  ShortString<6> Code;
  ShortString<5> Code2;
  std::int32_t EffectifMEF = 0;
  std::int32_t EffectifParClasse = 0;
  std::uint32_t Niveau = 0;
  std::uint32_t MEF = 0;
  bool CreationManuelle = false;
};

namespace WinPrevisionnel {

inline constexpr std::int32_t CleVide = 0x7FFFFFFF;

// The sort types: the columns of the formations list in their catalogue.
inline constexpr std::uint8_t TriBidon = 0, TriLibelle = 1, TriCode = 2, TriEffectif = 3,
                              TriNiveau = 4, TriEffectifParClasse = 5, TriCode2 = 6;
// The column names of the catalogue, by sort type.
inline constexpr const char* ColonnesMEF[7] = {"ColMEFBidon",    "ColLibelleMEF",
                                               "ColCode1MEF",    "ColEffectifMEF",
                                               "ColNiveauMEF",   "ColEffectifMEFParClasse",
                                               "ColCode2MEF"};
// The position of a column name in the catalogue; 0 for another name.
std::uint8_t IndiceColonneMEF(const std::string& nom);

// The list's sort type (kept until the program ends).
std::uint8_t& TypeTriMEF();

// The rows exist from CreerLignesMEF to LibererLignesMEF.
bool LignesMEFExistent();
void CreerLignesMEF();
void LibererLignesMEF();
// A row of every formation, in the order of their codes, then keyed and
// ordered for TypeTriMEF.
void RemplirLignesMEF();
// The keys of every row for that type, and the rows in key order (equal
// keys in the order of the codes).
void TrierLignesMEF(std::uint8_t type);
// The row's values from the current formation.
TLigneMEF LigneDuMEFCourant();

std::size_t NombreLignesMEF();
// Row r (from 1) in display order; null out of range.
const TLigneMEF* LigneMEF(std::size_t rang);
// The row of a formation (from 1); 0 when it has none.
std::size_t RangDuMEF(std::uint32_t mef);

// The formation made from a row typed on the creation row (made by hand,
// no short label); true when the base took it (current then).
bool CreerMEFDepuisLigne(const TLigneMEF& ligne);

// The three texts typed in the list.
enum class TTexteMEF : std::uint8_t { LibelleLong, Code, Code2 };
// The formation takes the text first (cut to its field); only once the base
// took it (the pair of codes is unique) the row follows. False when refused:
// the formation and the row unchanged.
bool ModifierTexteMEF(std::uint32_t mef, TTexteMEF champ, const std::string& texte);
// The headcount, the students per class and the level of a formation, the
// row following.
bool ModifierEffectifMEF(std::uint32_t mef, std::int32_t effectif);
bool ModifierEffectifParClasseMEF(std::uint32_t mef, std::int32_t effectif);
bool ModifierNiveauMEF(std::uint32_t mef, std::uint32_t niveau);

// The formations the services display shows (the list's selection, or what
// it shows when nothing is selected), in the order of their numbers.
std::vector<std::uint32_t>& MEFsAffiches();

// No class follows the formation.
bool MEFSansClasse(std::uint32_t mef);

// The deletion of the formations listed, with its questions (always shown):
// one for all, then for each formation a class follows a word saying it
// stays, and for one imported from the national system a second question.
// The list keeps the formations not deleted; the answer is whether the user
// confirmed the first question.
bool SupprimerMEFs(std::vector<std::uint32_t>& mefs);

void Initialiser();
void Finaliser();

}  // namespace WinPrevisionnel
}  // namespace zem
