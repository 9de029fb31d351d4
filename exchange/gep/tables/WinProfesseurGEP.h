#pragma once
// The teachers of each establishment as the national systems deliver them
// (table PROFESSEURGEP): an individual number (unique in its
// establishment), a GEP discipline, names, an abbreviation, a civility code,
// a processed flag, the establishment, a resource type and a function.
// Homonyms are allowed. The teacher links, the GEP services and the GEP
// divisions' head teachers refer to them.
//
//   File record (140 bytes): Ident 0, NumeroIndividu 4 (1 + 10), one byte
//   unused, the discipline's Ident 16, Nom 20 (1 + 30), Prenom 51 (1 + 16),
//   Abreviation 68 (1 + 5), two bytes unused, Sexe 76, Traite 80, three bytes
//   unused, the establishment's Ident 84, TypeRessourceProf 88, Fonction 89
//   (1 + 50). Files before 11.0.5.0: 92 bytes, ending after the
//   establishment with four bytes that are not read (resource type 0, no
//   function); before 11.0.2.0: 88 bytes; before 11: 84 bytes, every GEP
//   teacher in the main establishment.
//   Old-format files before version 10 (no Ident; the discipline is its
//   place in the old file's disciplines): NumeroIndividu 0, discipline 12,
//   Nom 16; up to 8.0.4, 56 bytes: Nom of 20 characters, Prenom 37 of 10,
//   Sexe 48, Traite 52; up to 8.5.1, 72 bytes: Prenom 47, Sexe 64, Traite
//   68; up to 10, 80 bytes: Abreviation 64, Sexe 72, Traite 76.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TProfesseurGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<10> NumeroIndividu;
  std::uint32_t DisciplineGEP;  // 0 none
  ShortString<30> Nom;
  ShortString<16> Prenom;
  ShortString<5> Abreviation;
  std::int32_t Sexe;  // 0 none, 1 Monsieur, 2 Madame, any other Mademoiselle
  bool Traite;
  std::uint32_t Etablissement;
  std::uint8_t TypeRessourceProf;  // 0 epp, 1 local
  ShortString<50> Fonction;
};

namespace WinProfesseurGEP {

inline constexpr std::uint8_t CodeTable = 0x41;
inline constexpr std::uint32_t TailleFichier = 140;
// Indexes: 3 (Etablissement, Nom, Prenom); 4 (Etablissement,
// NumeroIndividu), unique; 5 Prenom.
inline constexpr std::uint32_t IndexNom = 3, IndexNumeroIndividu = 4, IndexPrenom = 5;
inline constexpr std::uint8_t ChampDisciplineGEP = 0x02, ChampTraite = 0x0C,
                              ChampEtablissement = 0x0E;
inline constexpr int DecrireNumeroIndividu = 3, DecrireDisciplineGEP = 4, DecrireNom = 5,
                     DecrirePrenom = 6, DecrireAbreviation = 7, DecrireSexe = 8,
                     DecrireTraite = 9, DecrireEtablissement = 10, DecrireTypeRessourceProf = 11,
                     DecrireFonction = 12;

// The common pattern: DeclarerTableProfesseurGEP, InsererProfesseurGEPCourant
// (false when the establishment holds that individual number),
// VerifierProfesseurGEPCourant (the discipline emptied, the establishment set
// back to the main one), DecrireProfesseurGEP, FusionnerProfesseursGEP,
// LireProfesseursGEPAncienFormat...
ZEM_ROUTINES_TABLE(TProfesseurGEP, ProfesseurGEP, ProfesseursGEP, AuProfesseurGEP,
                   DeProfesseursGEP, Courant, ProfesseursGEP);
ZEM_CHAMP_TABLE(NumeroIndividu, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(DisciplineGEP, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Nom, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Prenom, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Abreviation, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Sexe, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Traite, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Etablissement, ProfesseurGEP, Courant);
ZEM_CHAMP_TABLE(Fonction, ProfesseurGEP, Courant);
// Refused for a discipline that is no record (0 is none) and for an
// establishment that is none or no record.
ZEM_MODIFIER_TABLE(DisciplineGEP, ProfesseurGEP, Courant, ChampDisciplineGEP);
ZEM_MODIFIER_TABLE(Traite, ProfesseurGEP, Courant, ChampTraite);
ZEM_MODIFIER_TABLE(Etablissement, ProfesseurGEP, Courant, ChampEtablissement);
ZEM_TEXTE_CHAMP_TABLE(Sexe, ProfesseurGEP, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(Traite, ProfesseurGEP, Courant, Booleen);

// The GEP teacher of the names in the establishment (cut to 30 and 16), the
// first of homonyms; of the individual number (cut to 10).
bool AllerAuProfesseurGEPDeNom(std::uint32_t etablissement, std::string_view nom,
                               std::string_view prenom);
bool AllerAuProfesseurGEPDeNumeroIndividu(std::uint32_t etablissement,
                                          std::string_view numeroIndividu);
// The GEP teachers of the establishment with exactly those names.
std::uint32_t NombreDeProfesseursGEPDeNom(std::uint32_t etablissement, std::string_view nom,
                                          std::string_view prenom);
// The GEP teachers of the establishment in the order of their names, each
// current, until an action answers true; the teachers are taken before the
// first action runs, so that an action may delete the one it visits.
bool ParcourirProfesseursGEPDEtablissement(std::uint32_t etablissement,
                                           const std::function<bool()>& action);

// "epp" for 0, "local" for 1, empty otherwise (and for no record).
std::string TexteTypeRessourceProfProfesseurGEP(std::uint32_t numero);
std::string TexteTypeRessourceProfProfesseurGEPCourant();
std::string NomEtablissementProfesseurGEPCourant();
// The civility of the base that the current GEP teacher's code names: the
// civility whose label is exactly the text of that code, the default
// civility for code 0 and when the base holds no such label.
std::uint32_t CiviliteProfesseurGEPCourant();

// The deletion; with `supprimerLiens` false the links of the base's teachers
// to it stay (the emptying of an establishment's GEP teachers before it is
// imported again).
bool SupprimerProfesseurGEPCourant(bool forcer, bool supprimerLiens);
bool SupprimerProfesseurGEP(std::uint32_t numero);
// A walk's action: the current GEP teacher deleted, the links as the walk's
// data says; the walk goes on.
bool SupprimerProfesseurGEPCourantAction(bool supprimerLiens);
// Whether the deletion in progress takes the teacher links with it.
bool LiensSupprimes();

void Initialiser();
void Finaliser();

}  // namespace WinProfesseurGEP
}  // namespace zem
