#pragma once
// The teaching modalities (table MODALITE): a code of two characters, unique
// whatever the case of its letters, a label, and the GEP modality it stands
// for (MODALITEGEP, 0 for none). A new base holds a modality of empty code
// and the default one, whose code is the text of "WinCoursModaliteCG": a new
// course takes it, the courses of a deleted modality take it, and its code
// is neither changed nor deleted unless forced (its label and GEP modality
// may change).
//
//   File record (28 bytes): Ident 0, Ident of ModaliteGEP 4, Code 8 (1 + 2),
//   Libelle 11 (1 + 15), 1 byte of padding.
//   Old-format files before version 10 (no Ident), 24 bytes: the GEP
//   modality by its place in the old file 0, Code 4, Libelle 7; the leading
//   blanks of a code become "_", those of a label go. The GEP modalities are
//   translated once every table is read.
//
// Usage bits, set by the tables that refer to modalities: 1 courses,
// 2 forecast services, 3 services of planned classes.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TModalite {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ModaliteGEP;  // 0: none
  ShortString<2> Code;
  ShortString<15> Libelle;
};

namespace WinModalite {

inline constexpr std::uint8_t CodeTable = 0x58;
inline constexpr std::uint32_t TailleFichier = 28;
inline constexpr std::uint32_t IndexCode = 3, IndexModaliteGEP = 4;
inline constexpr std::uint8_t ChampModaliteGEP = 0x00, ChampCode = 0x02, ChampLibelle = 0x04;
inline constexpr int DecrireModaliteGEP = 3, DecrireCode = 4, DecrireLibelle = 5;
inline constexpr int BitCours = 1, BitServicesPrevisionnels = 2, BitServicesClassePrev = 3;

// The pattern's routines, the default modality's among them
// (AllerALaModaliteParDefaut, NumeroModaliteParDefaut...).
ZEM_ROUTINES_TABLE(TModalite, Modalite, Modalites, ALaModalite, DeModalites, Courante, Modalites);
// CodeModaliteCourante, CodeModalite, LibelleModaliteCourante, LibelleModalite.
ZEM_CHAMP_TABLE(Code, Modalite, Courante);
ZEM_CHAMP_TABLE(Libelle, Modalite, Courante);
ZEM_CHAMP_TABLE(ModaliteGEP, Modalite, Courante);
// The GEP modality (0 or a record; allowed on the default modality), the
// code (refused on the default modality; cut to 2), the label (cut to 15).
ZEM_MODIFIER_TABLE(ModaliteGEP, Modalite, Courante, ChampModaliteGEP);
ZEM_MODIFIER_TABLE(Code, Modalite, Courante, ChampCode);
ZEM_MODIFIER_TABLE(Libelle, Modalite, Courante, ChampLibelle);
// VerifierModaliteGEPModaliteCourante (corrected to none),
// ParcourirModalitesDeModaliteGEP...
ZEM_REFERENCE_TABLE(ModaliteGEP, ModaliteGEP, Modalite, Modalites, Courante);

inline bool EstModaliteCouranteParDefaut() { return EstModaliteParDefaut(); }
// The text of "WinCoursModaliteCG", cut to 2: the default modality's code.
std::string CodeParDefaut();
// Under 0x80580100: false when the GEP modality is neither 0 nor a record,
// or the code is taken.
bool CreerModalite(std::uint32_t modaliteGEP, std::string_view code, std::string_view libelle);
// Cut to 2; exact as the index compares.
bool AllerALaModaliteDeCode(std::string_view code);
// The first modality of that GEP modality.
bool AllerALaModaliteDeModaliteGEP(std::uint32_t modaliteGEP);
// The correction of the check: no GEP modality. Answers false.
bool EffacerModaliteGEPModaliteCourante();
// Once every table of an old-format file is read: each modality's GEP
// modality, its place in the old file, becomes the one that stands for it
// (none when none does).
void TraduireModalitesGEP();

void Initialiser();
void Finaliser();

}  // namespace WinModalite
}  // namespace zem
