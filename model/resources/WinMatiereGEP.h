#pragma once
// The subjects as the GEP import brings them (table MATIEREGEP), one set per
// establishment of the base (ETABLISSEMENT): a matricule, a code, a short
// and a long label, the ETP flag and whether the import turned it into a
// subject of the timetable yet. Within one establishment a code and a
// matricule each name at most one GEP subject. The table has no default
// record.
//
//   File record (92 bytes): Ident 0, Matricule 4 (1 + 6), Code 11 (1 + 6),
//   Libelle 18 (1 + 25), LibelleLong 44 (1 + 40), ETP 85, Traite 86, one
//   byte unused, the establishment's Ident 88. Files before version 11: 88
//   bytes, every GEP subject in the main establishment.
//   Old-format files before version 10 (no Ident): 69 bytes up to version
//   6, 70 up to 8.0.3, 78 up to 8.5.1, 83 up to 10.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TMatiereGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<6> Matricule;
  ShortString<6> Code;
  ShortString<25> Libelle;
  ShortString<40> LibelleLong;
  bool ETP;
  bool Traite;  // turned into a subject of the timetable by the import
  std::uint32_t Etablissement;
};

namespace WinMatiereGEP {

inline constexpr std::uint8_t CodeTable = 0x49;
inline constexpr std::uint32_t TailleFichier = 92;
// Indexes: 3 (Etablissement, Code) unique; 4 (Etablissement, Matricule)
// unique; 5 LibelleLong; 6 Libelle.
inline constexpr std::uint32_t IndexCode = 3, IndexMatricule = 4, IndexLibelleLong = 5,
                               IndexLibelle = 6;
inline constexpr std::uint8_t ChampMatricule = 0x00, ChampCode = 0x02, ChampLibelle = 0x04,
                              ChampLibelleLong = 0x06, ChampETP = 0x08, ChampTraite = 0x0A,
                              ChampEtablissement = 0x0C;
inline constexpr int DecrireMatricule = 3, DecrireCode = 4, DecrireLibelle = 5,
                     DecrireLibelleLong = 6, DecrireETP = 7, DecrireTraite = 8,
                     DecrireEtablissement = 9;

// The common pattern: DeclarerTableMatiereGEP, CreerMatieresGEPParDefaut
// (its command code only), InsererMatiereGEPCourante,
// SupprimerMatiereGEPCourante, SupprimerMatieresGEP,
// VerifierMatiereGEPCourante (the establishment, set back to the main one),
// VerifierTableMatiereGEP, DecrireMatiereGEPCourante, DecrireMatiereGEP,
// FusionnerMatieresGEP, LireMatieresGEPAncienFormat...
ZEM_ROUTINES_TABLE(TMatiereGEP, MatiereGEP, MatieresGEP, ALaMatiereGEP, DeMatieresGEP, Courante,
                   MatieresGEP);
ZEM_CHAMP_TABLE(Matricule, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(Code, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(Libelle, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(LibelleLong, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(ETP, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(Traite, MatiereGEP, Courante);
ZEM_CHAMP_TABLE(Etablissement, MatiereGEP, Courante);
ZEM_MODIFIER_TABLE(Matricule, MatiereGEP, Courante, ChampMatricule);
ZEM_MODIFIER_TABLE(Code, MatiereGEP, Courante, ChampCode);
ZEM_MODIFIER_TABLE(Libelle, MatiereGEP, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(LibelleLong, MatiereGEP, Courante, ChampLibelleLong);
ZEM_MODIFIER_TABLE(ETP, MatiereGEP, Courante, ChampETP);
ZEM_MODIFIER_TABLE(Traite, MatiereGEP, Courante, ChampTraite);
ZEM_MODIFIER_TABLE(Etablissement, MatiereGEP, Courante, ChampEtablissement);
ZEM_TEXTE_CHAMP_TABLE(ETP, MatiereGEP, Courante, Booleen);
ZEM_TEXTE_CHAMP_TABLE(Traite, MatiereGEP, Courante, Booleen);
ZEM_REFERENCE_TABLE(Etablissement, Etablissement, MatiereGEP, MatieresGEP, Courante);

// The GEP subject of a code, of a matricule, in an establishment (cut to 6).
bool AllerALaMatiereGEPDeCode(std::uint32_t etablissement, std::string_view code);
bool AllerALaMatiereGEPDeMatricule(std::uint32_t etablissement, std::string_view matricule);
// The GEP subject exists and belongs to the establishment; position kept.
bool EstMatiereGEPDEtablissement(std::uint32_t numero, std::uint32_t etablissement);
// The GEP subjects of an establishment in code order, each made current.
bool ParcourirMatieresGEPDEtablissement(std::uint32_t etablissement,
                                        const std::function<bool()>& action);
// Filters of the walks on the current GEP subject.
bool EtablissementEgal(std::uint32_t etablissement);
bool ETPEgal(bool etp);
// The establishment's name.
std::string TexteEtablissementMatiereGEPCourante();

// The deletion; with `supprimerLiens` false the links of the subjects of the
// timetable to it stay (the walks that keep them give false).
bool SupprimerMatiereGEPCourante(bool forcer, bool supprimerLiens);
// Whether the deletion in progress takes the subject links with it (read by
// the links' own step of the cascade).
bool LiensSupprimes();

void Initialiser();
void Finaliser();

}  // namespace WinMatiereGEP
}  // namespace zem
