#pragma once
// The GEP groups (table GROUPEGEP): the teaching groups as the school's
// administration knows them, one per name and establishment (the name
// unique within an establishment whatever its case), with a headcount, a
// number of sub-groups, a processed flag, an ANFF code, the establishment
// (ETABLISSEMENT) and a contract (CONTRAT). The table has no default record:
// a group of the base without a GEP group names 0.
//
//   File record (48 bytes): Ident 0, NbSousGroupe 4, Nom 8 (1 + 16),
//   Effectif 28, Traite 32, ANFF 33 (1 + 4), Idents of Etablissement 40 and
//   Contrat 44 (0 for none). Files before 11.0.1.0: 44 bytes, no contract
//   (the default one); before 11: 40 bytes, no establishment either (the
//   main one).
//   Old-format files before version 10 (36 bytes, no Ident): NbSousGroupe 0,
//   Nom 4, Effectif 24, Traite 28, ANFF 29.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TGroupeGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::int32_t NbSousGroupe;
  ShortString<16> Nom;
  std::int32_t Effectif;
  bool Traite;
  ShortString<4> ANFF;
  std::uint32_t Etablissement;
  std::uint32_t Contrat;
};

namespace WinGroupeGEP {

inline constexpr std::uint8_t CodeTable = 0x45;
inline constexpr std::uint32_t TailleFichier = 48;
inline constexpr std::uint32_t IndexEtablissementNom = 3;
inline constexpr std::uint8_t ChampNbSousGroupe = 0x00, ChampNom = 0x02, ChampEffectif = 0x04,
                              ChampTraite = 0x06, ChampANFF = 0x08, ChampEtablissement = 0x0A,
                              ChampContrat = 0x0C;
inline constexpr int DecrireNbSousGroupe = 3, DecrireNom = 4, DecrireEffectif = 5,
                     DecrireTraite = 6, DecrireANFF = 7, DecrireEtablissement = 8,
                     DecrireContrat = 9;

ZEM_ROUTINES_TABLE(TGroupeGEP, GroupeGEP, GroupesGEP, AuGroupeGEP, DeGroupesGEP, Courant,
                   GroupesGEP);
ZEM_CHAMP_TABLE(Nom, GroupeGEP, Courant);
ZEM_CHAMP_TABLE(ANFF, GroupeGEP, Courant);
ZEM_TEXTE_CHAMP_TABLE(Traite, GroupeGEP, Courant, Booleen);
ZEM_MODIFIER_TABLE(NbSousGroupe, GroupeGEP, Courant, ChampNbSousGroupe);
// Cut to 16; refused when the name is taken in the group's establishment.
ZEM_MODIFIER_TABLE(Nom, GroupeGEP, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Effectif, GroupeGEP, Courant, ChampEffectif);
ZEM_MODIFIER_TABLE(Traite, GroupeGEP, Courant, ChampTraite);
ZEM_MODIFIER_TABLE(ANFF, GroupeGEP, Courant, ChampANFF);
// An establishment where the group's name is free.
ZEM_MODIFIER_TABLE(Etablissement, GroupeGEP, Courant, ChampEtablissement);
// A contract (0 refused).
bool ModifierContratGroupeGEPCourant(std::uint32_t contrat);

// Under 0x80450100; false with nothing pushed when the establishment is no
// record; false when the name is taken there.
bool CreerGroupeGEP(std::uint32_t etablissement, std::string_view nom);
// The name cut to 16, case ignored.
bool AllerAuGroupeGEP(std::uint32_t etablissement, std::string_view nom);
// NbSousGroupe + 1, position kept; false for a number that is no record.
bool IncrementerNbSousGroupeGroupeGEP(std::uint32_t numero);
std::uint32_t NombreDeGroupesGEPDeLEtablissement(std::uint32_t etablissement);
// The groups of an establishment in name order; position kept.
bool ParcourirGroupesGEPDeLEtablissement(std::uint32_t etablissement,
                                         const std::function<bool()>& action);
std::string NomEtablissementGroupeGEPCourant();
std::string CodeContratGroupeGEPCourant();

// The contract, then the establishment, of the current group.
bool VerifierContratGroupeGEPCourant(bool corriger, bool signaler);
bool VerifierEtablissementGroupeGEPCourant(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinGroupeGEP
}  // namespace zem
