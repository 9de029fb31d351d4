#pragma once
// The GEP divisions (table DIVISIONGEP): the divisions (classes) and parts
// of divisions (groups) as the GEP import brings them, per establishment: a
// name, unique within an establishment among the divisions and among the
// parts, a headcount, the part flag, a head teacher among the GEP teachers
// (PROFESSEURGEP, 0 for none), a processed flag, an ANFF code, the
// establishment (ETABLISSEMENT) and a contract (CONTRAT). The table has no
// default record. Classes and parts of classes refer to a division by its
// number, students by its name.
//
//   File record (52 bytes): Ident 0, Nom 4 (1 + 16), Effectif 24, Partie 28,
//   Ident of ProfPrincipal 32, Traite 36, ANFF 37 (1 + 4), Idents of
//   Etablissement 44 and Contrat 48 (0 for none). Files before 11.0.1.0: 48
//   bytes, no contract (the default one); before 11: 44 bytes, no
//   establishment either (the main one).
//   Old-format files before version 10 (40 bytes, no Ident): Nom 0,
//   Effectif 20, Partie 24, ProfPrincipal 28 (its place in the old file),
//   Traite 32, ANFF 33.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TDivisionGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<16> Nom;
  std::int32_t Effectif;
  bool Partie;
  std::uint32_t ProfPrincipal;  // 0: none
  bool Traite;
  ShortString<4> ANFF;
  std::uint32_t Etablissement;
  std::uint32_t Contrat;
};

namespace WinDivisionGEP {

inline constexpr std::uint8_t CodeTable = 0x4D;
inline constexpr std::uint32_t TailleFichier = 52;
// Indexes: 3 (establishment, part flag, name), unique; 4 (part flag, name).
inline constexpr std::uint32_t IndexEtablissement = 3, IndexNom = 4;
inline constexpr std::uint8_t ChampNom = 0x00, ChampEffectif = 0x02, ChampProfPrincipal = 0x06,
                              ChampTraite = 0x08, ChampANFF = 0x0A, ChampEtablissement = 0x0C,
                              ChampContrat = 0x0E;
inline constexpr int DecrireNom = 3, DecrireEffectif = 4, DecrirePartie = 5,
                     DecrireProfPrincipal = 6, DecrireTraite = 7, DecrireANFF = 8,
                     DecrireEtablissement = 9, DecrireContrat = 10;

ZEM_ROUTINES_TABLE(TDivisionGEP, DivisionGEP, DivisionsGEP, ALaDivisionGEP, DeDivisionsGEP,
                   Courante, DivisionsGEP);
// NomDivisionGEPCourante and NomDivisionGEP (by number).
ZEM_CHAMP_TABLE(Nom, DivisionGEP, Courante);
ZEM_TEXTE_CHAMP_TABLE(Partie, DivisionGEP, Courante, Booleen);
ZEM_TEXTE_CHAMP_TABLE(Traite, DivisionGEP, Courante, Booleen);
// Cut to 16, unique per establishment and part flag.
ZEM_MODIFIER_TABLE(Nom, DivisionGEP, Courante, ChampNom);
ZEM_MODIFIER_TABLE(Effectif, DivisionGEP, Courante, ChampEffectif);
// 0 or a GEP teacher.
ZEM_MODIFIER_TABLE(ProfPrincipal, DivisionGEP, Courante, ChampProfPrincipal);
ZEM_MODIFIER_TABLE(Traite, DivisionGEP, Courante, ChampTraite);
ZEM_MODIFIER_TABLE(ANFF, DivisionGEP, Courante, ChampANFF);
// An establishment.
ZEM_MODIFIER_TABLE(Etablissement, DivisionGEP, Courante, ChampEtablissement);
// VerifierProfPrincipalDivisionGEPCourante, RetablirProfPrincipal...,
// ParcourirDivisionsGEPDeProfPrincipal and ...DeProfPrincipalCourant (the
// current GEP teacher).
ZEM_REFERENCE_TABLE(ProfPrincipal, ProfPrincipal, DivisionGEP, DivisionsGEP, Courante);

// A contract (0 refused); under 0x804D020E.
bool ModifierContratDivisionGEPCourante(std::uint32_t contrat);

// The record of that establishment, part flag and name (cut to 16, case
// ignored).
bool AllerALaDivisionGEP(std::uint32_t etablissement, bool partie, std::string_view nom);
// A record of that part flag and exactly that name, in any establishment.
bool AllerALaDivisionGEPDeNom(bool partie, std::string_view nom);
// The same, position kept: its number, its Ident; 0 for none.
std::uint32_t NumeroDivisionGEPDeNom(std::string_view nom, bool partie);
std::uint32_t IdentDivisionGEPDeNom(std::string_view nom, bool partie);
// Position kept; false or 0 for a number that is no record.
bool PartieDivisionGEP(std::uint32_t numero);
std::int32_t EffectifDivisionGEP(std::uint32_t numero);
std::string TexteEffectifDivisionGEPCourante();
std::string TexteEtablissementDivisionGEPCourante();
std::string TexteContratDivisionGEPCourante();

// The divisions a GEP group is linked to, a part standing for the division
// it belongs to, added to the sorted list (each once); true when the list
// holds any. Positions kept.
bool DivisionsDeElementGEP(std::uint32_t groupeGEP, TListeNumeros& liste);

// The divisions in record order, up to the first part met; position kept.
bool ParcourirDivisionsGEP(const std::function<bool()>& action);
// The divisions, then the parts, of an establishment, each in name order.
bool ParcourirDivisionsGEPDEtablissement(std::uint32_t etablissement,
                                         const std::function<bool()>& action);

// The checks of the current record beyond its head teacher.
bool VerifierPartieDivisionGEPCourante(bool corriger, bool signaler);
bool VerifierEtablissementDivisionGEPCourante(bool corriger, bool signaler);
bool VerifierContratDivisionGEPCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinDivisionGEP
}  // namespace zem
