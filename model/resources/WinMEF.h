#pragma once
// The formations of the school (table MEF): a national code (Matricule), a
// pair of short codes (Code, Code2), unique together whatever the case of
// their letters, a short and a long label, a school level (NIVEAU, 0 for
// none), the GEP formation it comes from (MEFGEP, 0 for none), the number of
// students per class and the headcount of the formation, and whether it was
// made by hand. The table has no default record: 0 is no formation.
// Deleting a formation takes it from its students.
//
//   File record (100 bytes): Ident 0, Matricule 4 (1 + 11), Code 16 (1 + 6),
//   Code2 23 (1 + 5), Libelle 29 (1 + 6), LibelleLong 36 (1 + 40), Idents
//   of Niveau 80 and MEFGEP 84, EffectifParClasse 88, EffectifMEF 92,
//   CreationManuelle 96.
//   Old-format files (no Ident; references by their place in the old file):
//   before version 8, 84 bytes: Matricule 0, Code 12, Libelle 19,
//   LibelleLong 26, Code2 67, MEFGEP 76, CreationManuelle 80; versions 8
//   and 9, 92 bytes: the same up to Code2, Niveau 76, EffectifMEF 80,
//   MEFGEP 84, CreationManuelle 88. The GEP formation is translated once
//   every table is read.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TMEF {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<11> Matricule;
  ShortString<6> Code;
  ShortString<5> Code2;
  ShortString<6> Libelle;
  ShortString<40> LibelleLong;
  std::uint32_t Niveau;  // 0: none
  std::uint32_t MEFGEP;  // 0: none
  std::int32_t EffectifParClasse;
  std::int32_t EffectifMEF;
  bool CreationManuelle;
};

namespace WinMEF {

inline constexpr std::uint8_t CodeTable = 0x39;
inline constexpr std::uint32_t TailleFichier = 100;
inline constexpr std::uint32_t IndexCodes = 3, IndexMEFGEP = 4, IndexLibelleLong = 5,
                               IndexNiveau = 6;
// Setters (command codes 0x803902nn; a by-list variant under nn + 1).
inline constexpr std::uint8_t ChampNiveau = 0x06, ChampMEFGEP = 0x08, ChampEffectifParClasse = 0x0A,
                              ChampEffectifMEF = 0x0C;
inline constexpr int DecrireMatricule = 3, DecrireCode = 4, DecrireCode2 = 5, DecrireLibelle = 6,
                     DecrireLibelleLong = 7, DecrireNiveau = 8, DecrireMEFGEP = 9,
                     DecrireEffectifParClasse = 10, DecrireEffectifMEF = 11,
                     DecrireCreationManuelle = 12;
// Usage bit set by the students.
inline constexpr int BitEleves = 1;

ZEM_ROUTINES_TABLE(TMEF, MEF, MEFs, AuMEF, DeMEF, Courant, MEFs);
ZEM_CHAMP_TABLE(Code, MEF, Courant);
ZEM_CHAMP_TABLE(Code2, MEF, Courant);
ZEM_CHAMP_TABLE(LibelleLong, MEF, Courant);
ZEM_CHAMP_TABLE(EffectifMEF, MEF, Courant);
ZEM_TEXTE_CHAMP_TABLE(CreationManuelle, MEF, Courant, Booleen);
ZEM_MODIFIER_TABLE(Niveau, MEF, Courant, ChampNiveau);
ZEM_MODIFIER_LISTE_TABLE(Niveau, MEFs, ChampNiveau);
ZEM_MODIFIER_TABLE(MEFGEP, MEF, Courant, ChampMEFGEP);
ZEM_MODIFIER_TABLE(EffectifParClasse, MEF, Courant, ChampEffectifParClasse);
ZEM_MODIFIER_LISTE_TABLE(EffectifParClasse, MEFs, ChampEffectifParClasse);
// ModifierEffectifMEFMEFCourant and ModifierEffectifMEFMEF (by Numero).
ZEM_MODIFIER_TABLE(EffectifMEF, MEF, Courant, ChampEffectifMEF);
ZEM_MODIFIER_LISTE_TABLE(EffectifMEF, MEFs, ChampEffectifMEF);
// VerifierNiveauMEFCourant, RetablirNiveauMEFCourant, ParcourirMEFDeNiveau,
// ParcourirMEFDeNiveauCourant; the same for the GEP formation.
ZEM_REFERENCE_TABLE(Niveau, Niveau, MEF, MEF, Courant);
ZEM_REFERENCE_TABLE(MEFGEP, MEFGEP, MEF, MEF, Courant);

// Cut to 6 and 5, case ignored.
bool AllerAuMEFDeCodes(std::string_view code, std::string_view code2);
// The first formation of that long label (cut to 40).
bool AllerAuMEFDeLibelleLong(std::string_view libelleLong);
// Under 0x80390100; false when the pair of codes is taken.
bool CreerMEF(std::string_view code, std::string_view code2, std::string_view libelle,
              std::string_view libelleLong, bool creationManuelle);

// Position kept; 0 or the empty text for a number that is no record.
std::uint32_t NiveauMEF(std::uint32_t numero);
std::int32_t EffectifMEF(std::uint32_t numero);
std::string TexteNiveauMEFCourant();
// "-" for 0.
std::string TexteEffectifParClasseMEFCourant();
std::string TexteEffectifMEFMEFCourant();
std::string TexteEffectifMEFMEF(std::uint32_t numero);
// The Codes of the formations at those ranks of the index of codes, joined
// with ", ".
void CodesMEFs(const TListeNumeros& rangs, std::string& texte);
inline void TexteCodesMEF(const TListeNumeros& rangs, std::string& texte) { CodesMEFs(rangs, texte); }
// Walk action over the levels: true when a formation has the current level.
bool NiveauCourantAMEF();
// The ranks, in the levels' label order, of the levels some formation has,
// added to a sorted list.
void PositionsNiveauxAvecMEF(TListeNumeros& liste);
// The school level (1 to 7) that the long label begins with; 0 for none.
std::uint32_t NiveauScolaireMEFCourant();

// Walk actions (false): the current formation's number, its rank in the
// index of codes, into a sorted list.
bool AjouterMEFCourant(TListeNumeros& liste);
bool AjouterRangMEFCourant(TListeNumeros& liste);
// Adds 1 to the count and the headcount to the sum.
bool CompterEffectifMEF(std::uint32_t& nombre, std::int64_t& somme);
// Lowers the value to the number of students per class (unsigned).
bool MinimumEffectifParClasse(std::uint32_t& valeur);
bool FiltreEffectifParClasse(std::int32_t valeur);

// Once every table of an old-format file is read: each formation's GEP
// formation, in a file before version 10 its place in the old file, becomes
// the one that stands for it (0 when none); a later file names it by its
// Ident, already made its number.
void TraduireMEFGEPMEFs();

void Initialiser();
void Finaliser();

}  // namespace WinMEF
}  // namespace zem
