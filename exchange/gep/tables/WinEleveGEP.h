#pragma once
// The students of the establishment as the national systems deliver them
// (table ELEVEGEP): names, national and establishment numbers, birth date,
// place and nationality, sex, the year's formation and repeating flag, the
// division, the formation, the regime, telephone, postal and e-mail
// addresses, and the set of guardians (RESPONSABLESELEVEGEP) that names the
// student's guardians. The base's students (ELEVE) may come from one.
//
//   File record (336 bytes): Ident 0, Nom 4, Prenom 30, Prenom2 56, Prenom3
//   82 (1 + 25 each), NumeroDansEtablissement 108 (1 + 11), the Idents of
//   the set of guardians 120, NumeroNational 124 (1 + 16), three bytes
//   unused, Date 144, the Idents of the birth place 152 and of the country
//   156, Sexe 160, seven bytes unused, the Ident of the year's formation
//   168, Redoublant 172, three bytes unused, the Idents of the regime 176,
//   the division 180 and the formation 184, Telephone 188 (1 + 20), AvecSMS
//   209, Adresse1 210, Adresse2 236 (1 + 25 each), CodePostal 262 (1 + 5),
//   the town's Ident 268, EMail 272 (1 + 60), three bytes unused. The exit
//   regime is not in the file (the base's default one).
//   Older files keep the establishment number as an integer at 56 (read as
//   text of at least five digits, "00042"; 0 as none) and the set of
//   guardians at 60, NumeroNational at 64, without second and third first
//   names:
//     before 12.0.7, 280 bytes: Date 88, place 96, country 100, Sexe 104,
//       year's formation 112, Redoublant 116, regime 120, division 124,
//       formation 128, Telephone 132, AvecSMS 153, Adresse1 154, Adresse2
//       180, CodePostal 206, town 212, EMail 216;
//     before 12.0.2, 160 bytes: the same up to Telephone (no SMS flag,
//       addresses, town nor e-mail);
//     before 12, 128 bytes: no regime (the default one) nor telephone,
//       division 120, formation 124;
//     before 11, 120 bytes: NumeroNational of 15 characters, Date 80, place
//       88, country 92, Sexe 96, year's formation 104, Redoublant 108,
//       division 112, formation 116.
//   Old-format files before version 10, 112 bytes (no Ident; references are
//   places of their records in the old file): Nom 0, Prenom 26,
//   NumeroNational 52, Date 72, place 80, country 84, Sexe 88, year's
//   formation 96, Redoublant 100, division 104, formation 108.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TEleveGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Nom;
  ShortString<25> Prenom;
  ShortString<25> Prenom2;
  ShortString<25> Prenom3;
  ShortString<11> NumeroDansEtablissement;
  std::uint32_t ResponsablesEleveGEP;  // RESPONSABLESELEVEGEP; 0 none
  ShortString<16> NumeroNational;
  TDateTime Date;  // 0 or below: unknown
  std::uint32_t Lieu;
  std::uint32_t Nationalite;  // PAYS
  bool Sexe;                  // a girl
  // The year's information: a formation kept with it and the repeating flag.
  std::uint32_t MEFGEPInfoAnnee;
  bool Redoublant;
  std::uint32_t Regime;
  std::uint32_t RegimeSortie;  // not in the file
  std::uint32_t DivisionGEP;
  std::uint32_t MEFGEP;
  ShortString<20> Telephone;
  bool AvecSMS;
  ShortString<25> Adresse1;
  ShortString<25> Adresse2;
  ShortString<5> CodePostal;
  std::uint32_t Ville;
  ShortString<60> EMail;
};

namespace WinEleveGEP {

inline constexpr std::uint8_t CodeTable = 0x4A;
inline constexpr std::uint32_t TailleFichier = 336;
// Indexes: 3 (Nom, Prenom, Date), unique; 4 NumeroDansEtablissement; 5 the
// set of guardians; 6 NumeroNational.
inline constexpr std::uint32_t IndexNom = 3, IndexNumeroDansEtablissement = 4,
                               IndexResponsables = 5, IndexNumeroNational = 6;
inline constexpr std::uint8_t ChampNom = 0x00, ChampPrenom = 0x02,
                              ChampNumeroDansEtablissement = 0x04,
                              ChampResponsablesEleveGEP = 0x06, ChampNumeroNational = 0x08,
                              ChampDate = 0x0A, ChampLieu = 0x0C, ChampNationalite = 0x0E,
                              ChampSexe = 0x10, ChampMEFGEPInfoAnnee = 0x12,
                              ChampRedoublant = 0x14, ChampDivisionGEP = 0x16, ChampMEFGEP = 0x18,
                              ChampRegime = 0x1A, ChampTelephone = 0x1C, ChampAvecSMS = 0x1E,
                              ChampAdresse1 = 0x20, ChampAdresse2 = 0x22, ChampCodePostal = 0x24,
                              ChampVille = 0x26, ChampEMail = 0x28, ChampPrenom2 = 0x2A,
                              ChampPrenom3 = 0x2C;
inline constexpr int DecrireNom = 3, DecrirePrenom = 4, DecrirePrenom2 = 5, DecrirePrenom3 = 6,
                     DecrireNumeroDansEtablissement = 7, DecrireResponsablesEleveGEP = 8,
                     DecrireNumeroNational = 9, DecrireNaissance = 10, DecrireInfoAnnee = 11,
                     DecrireDivisionGEP = 12, DecrireMEFGEP = 13, DecrireRegime = 14,
                     DecrireTelephone = 15, DecrireAvecSMS = 16, DecrireAdresse1 = 17,
                     DecrireAdresse2 = 18, DecrireCodePostal = 19, DecrireEMail = 20,
                     DecrireVille = 21;

ZEM_ROUTINES_TABLE(TEleveGEP, EleveGEP, ElevesGEP, AuEleveGEP, DElevesGEP, Courant, ElevesGEP);
ZEM_CHAMP_TABLE(Nom, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Prenom, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Prenom2, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Prenom3, EleveGEP, Courant);
ZEM_CHAMP_TABLE(NumeroDansEtablissement, EleveGEP, Courant);
ZEM_CHAMP_TABLE(ResponsablesEleveGEP, EleveGEP, Courant);
ZEM_CHAMP_TABLE(NumeroNational, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Date, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Lieu, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Nationalite, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Sexe, EleveGEP, Courant);
ZEM_CHAMP_TABLE(MEFGEPInfoAnnee, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Redoublant, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Regime, EleveGEP, Courant);
ZEM_CHAMP_TABLE(RegimeSortie, EleveGEP, Courant);
ZEM_CHAMP_TABLE(DivisionGEP, EleveGEP, Courant);
ZEM_CHAMP_TABLE(MEFGEP, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Telephone, EleveGEP, Courant);
ZEM_CHAMP_TABLE(AvecSMS, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Adresse1, EleveGEP, Courant);
ZEM_CHAMP_TABLE(Adresse2, EleveGEP, Courant);
ZEM_CHAMP_TABLE(CodePostal, EleveGEP, Courant);
ZEM_CHAMP_TABLE(EMail, EleveGEP, Courant);
ZEM_MODIFIER_TABLE(Nom, EleveGEP, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Prenom, EleveGEP, Courant, ChampPrenom);
ZEM_MODIFIER_TABLE(Prenom2, EleveGEP, Courant, ChampPrenom2);
ZEM_MODIFIER_TABLE(Prenom3, EleveGEP, Courant, ChampPrenom3);
ZEM_MODIFIER_TABLE(NumeroDansEtablissement, EleveGEP, Courant, ChampNumeroDansEtablissement);
ZEM_MODIFIER_TABLE(NumeroNational, EleveGEP, Courant, ChampNumeroNational);
ZEM_MODIFIER_TABLE(Date, EleveGEP, Courant, ChampDate);
ZEM_MODIFIER_TABLE(Sexe, EleveGEP, Courant, ChampSexe);
ZEM_MODIFIER_TABLE(Redoublant, EleveGEP, Courant, ChampRedoublant);
ZEM_MODIFIER_TABLE(Telephone, EleveGEP, Courant, ChampTelephone);
ZEM_MODIFIER_TABLE(AvecSMS, EleveGEP, Courant, ChampAvecSMS);
ZEM_MODIFIER_TABLE(Adresse1, EleveGEP, Courant, ChampAdresse1);
ZEM_MODIFIER_TABLE(Adresse2, EleveGEP, Courant, ChampAdresse2);
ZEM_MODIFIER_TABLE(CodePostal, EleveGEP, Courant, ChampCodePostal);
ZEM_MODIFIER_TABLE(EMail, EleveGEP, Courant, ChampEMail);
// The reference setters refuse a number that is no record of their table
// (0, none, is taken but for the regime).
ZEM_MODIFIER_TABLE(ResponsablesEleveGEP, EleveGEP, Courant, ChampResponsablesEleveGEP);
ZEM_MODIFIER_TABLE(Lieu, EleveGEP, Courant, ChampLieu);
ZEM_MODIFIER_TABLE(Nationalite, EleveGEP, Courant, ChampNationalite);
ZEM_MODIFIER_TABLE(MEFGEPInfoAnnee, EleveGEP, Courant, ChampMEFGEPInfoAnnee);
ZEM_MODIFIER_TABLE(DivisionGEP, EleveGEP, Courant, ChampDivisionGEP);
ZEM_MODIFIER_TABLE(MEFGEP, EleveGEP, Courant, ChampMEFGEP);
ZEM_MODIFIER_TABLE(Regime, EleveGEP, Courant, ChampRegime);
ZEM_MODIFIER_TABLE(Ville, EleveGEP, Courant, ChampVille);
ZEM_REFERENCE_TABLE_ACTION(ResponsablesEleveGEP, ResponsablesEleveGEP, EleveGEP, ElevesGEP,
                           Courant);
ZEM_REFERENCE_TABLE_ACTION(Lieu, Lieu, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(Nationalite, Nationalite, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(MEFGEPInfoAnnee, MEFGEPInfoAnnee, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(DivisionGEP, DivisionGEP, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(MEFGEP, MEFGEP, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(Regime, Regime, EleveGEP, ElevesGEP, Courant);
ZEM_REFERENCE_TABLE_ACTION(Ville, Ville, EleveGEP, ElevesGEP, Courant);

inline bool ParcourirElevesGEPDePaysCourant(const std::function<bool()>& action) {
  return ParcourirElevesGEPDeNationaliteCourant(action);
}
inline bool ParcourirElevesGEPDeDivisionGEPCourante(const std::function<bool()>& action) {
  return ParcourirElevesGEPDeDivisionGEPCourant(action);
}
inline bool ParcourirElevesGEPDeVilleCourante(const std::function<bool()>& action) {
  return ParcourirElevesGEPDeVilleCourant(action);
}

// The lookups make the record found current. Names cut to 25, the
// establishment number to 11, the national number to 16; the last two give
// the first record of that number.
bool AllerAuEleveGEPDeNom(std::string_view nom, std::string_view prenom, TDateTime date);
bool AllerAuEleveGEPDeNumeroDansEtablissement(std::string_view numero);
bool AllerAuEleveGEPDeNumeroNational(std::string_view numero);
// The first student of that establishment number, when two of its name,
// first name (both without accents, case ignored) and birth date agree.
bool AllerAuEleveGEPDeNumeroEtNom(std::string_view numero, std::string_view nom,
                                  std::string_view prenom, TDateTime date);

// The students of that name (compared as its index compares it, case
// ignored) and that birth date, in the index's order, read through the
// index: the current record is left alone.
std::vector<std::uint32_t> ElevesGEPDeNomEtDate(std::string_view nom, TDateTime date);

// Texts of the current student: the birth date (empty when unknown), the
// sex ("F" or "M"), the repeating flag (true or false, translated), the
// SMS flag ("OUI" or "NON"), the town's name.
std::string TexteDateEleveGEPCourant();
std::string TexteSexeEleveGEPCourant();
std::string TexteRedoublantEleveGEPCourant();
std::string TexteAvecSMSEleveGEPCourant();
std::string VilleEleveGEPCourant();

// Whether the current student's set of guardians names that guardian
// first or second.
bool APourResponsableGEP(std::uint32_t responsableGEP);
// A walk's action that goes on: the current student added to a sorted list.
bool AjouterEleveGEPCourantALaListe(TListeNumeros& liste);
// Whether the current student's division is of that establishment (the
// answer given for a student without division); of one of those.
bool EstDeLEtablissement(std::uint32_t etablissement, bool sansDivision);
bool EstDUnDesEtablissements(std::span<const std::uint32_t> etablissements, bool sansDivision);

// Every student deleted with its cascade, under 0x804A0302.
void SupprimerTousLesElevesGEP();
// After an old-format file is read: the places its students named of
// their country, birth place, set of guardians and formations become
// those records (none when the file held none).
void TraduireReferencesElevesGEP();

void Initialiser();
void Finaliser();

}  // namespace WinEleveGEP
}  // namespace zem
