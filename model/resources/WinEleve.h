#pragma once
// The students of the school (table ELEVE): surname and up to three first
// names, national number and number in the establishment, date and place of
// birth (LIEU), nationality (PAYS), sex, formation (MEF), repeating flag,
// regime (REGIME) and exit regime (REGIMESORTIE), the name of the GEP
// division they belong to and the GEP student they come from (ELEVEGEP),
// e-mail, phone with an SMS flag, a postal address with its town (VILLE),
// and the working flag of the student lists' extraction (not stored). Two
// students may not have the same surname and first name (case ignored) and
// the same date of birth. The table has no default record.
//
//   File record (352 bytes): Ident 0, Nom 4, Prenom 30, Prenom2 56, Prenom3
//   82 (each 1 + 25), NumeroNational 108 (1 + 16), Date 128, Idents of Lieu
//   136, Pays 140, Sexe 144, Ident of MEF 152, Redoublant 156, Idents of
//   Regime 160 and RegimeSortie 164, NomDivisionGEP 168 (1 + 16), Ident of
//   EleveGEP 188, Email 192 (1 + 60), Telephone 253 (1 + 20), AvecSMS 274,
//   Adresse1 275, Adresse2 301 (1 + 25), CodePostal 327 (1 + 5), Ident of
//   Ville 336, NumeroDansEtablissement 340 (1 + 11).
//   Files from 12.0.2 to 12.0.6 (296 bytes): Ident 0, Nom 4, Prenom 30,
//   NumeroNational 56, Date 80, Lieu 88, Pays 92, Sexe 96, MEF 104,
//   Redoublant 108, Regime 112, RegimeSortie 116, NomDivisionGEP 120,
//   EleveGEP 140, Email 144, Telephone 205, AvecSMS 226, Adresse1 227,
//   Adresse2 253, CodePostal 279, Ville 288. Files 12.0.0 and 12.0.1 (232
//   bytes): the same up to AvecSMS. Files of version 11 (200 bytes): up to
//   Redoublant, then NomDivisionGEP 112, EleveGEP 132, Email 136, no regime.
//   Files before 11 (192 bytes): NumeroNational 56 (1 + 15), Date 72, Lieu
//   80, Pays 84, Sexe 88, MEF 96, Redoublant 100, NomDivisionGEP 104,
//   EleveGEP 124, Email 128.
//   Old-format files before version 10 (192 bytes, no Ident): Nom 0, Prenom
//   26, NumeroNational 52, Date 72, Lieu 80 and Pays 84 (translated once
//   every table is read), Sexe 88, MEF 96, Redoublant 100, NomDivisionGEP
//   104, EleveGEP 124, Email 128, EstExtrait 189.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TEleve {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<25> Nom;
  ShortString<25> Prenom;
  ShortString<25> Prenom2;
  ShortString<25> Prenom3;
  ShortString<16> NumeroNational;
  TDateTime Date;  // 0: not given
  std::uint32_t Lieu;
  std::uint32_t Pays;
  std::uint8_t Sexe;  // 0 male, otherwise female
  std::uint32_t MEF;
  bool Redoublant;
  std::uint32_t Regime;
  std::uint32_t RegimeSortie;
  ShortString<16> NomDivisionGEP;
  std::uint32_t EleveGEP;
  ShortString<60> Email;
  ShortString<20> Telephone;
  bool AvecSMS;
  ShortString<25> Adresse1;
  ShortString<25> Adresse2;
  ShortString<5> CodePostal;
  std::uint32_t Ville;
  ShortString<11> NumeroDansEtablissement;
  bool EstExtrait;  // working value, not stored
};

namespace WinEleve {

inline constexpr std::uint8_t CodeTable = 0x5F;
inline constexpr std::uint32_t TailleFichier = 352;
inline constexpr std::uint32_t IndexNomPrenomDate = 3, IndexEleveGEP = 4, IndexExtraits = 5,
                               IndexNumeroNational = 6, IndexNumeroDansEtablissement = 7;
inline constexpr std::uint8_t ChampNom = 0x00, ChampPrenom = 0x02, ChampNumeroNational = 0x04,
                              ChampDate = 0x06, ChampLieu = 0x08, ChampPays = 0x0A,
                              ChampSexe = 0x0C, ChampMEF = 0x0E, ChampRedoublant = 0x10,
                              ChampNomDivisionGEP = 0x12, ChampEleveGEP = 0x14, ChampEmail = 0x16,
                              ChampRegime = 0x18, ChampRegimeSortie = 0x1A, ChampTelephone = 0x1C,
                              ChampAvecSMS = 0x1E, ChampAdresse1 = 0x20, ChampAdresse2 = 0x22,
                              ChampCodePostal = 0x24, ChampVille = 0x26,
                              ChampNumeroDansEtablissement = 0x28, ChampPrenom2 = 0x2A,
                              ChampPrenom3 = 0x2C;
inline constexpr int DecrireNom = 3, DecrirePrenom = 4, DecrireDate = 9, DecrireLieu = 10,
                     DecrireVille = 25, DecrireEstExtrait = 26;

ZEM_ROUTINES_TABLE(TEleve, Eleve, Eleves, AuEleve, DEleves, Courant, Eleves);
// NomEleveCourant, NomEleve (by number) and the like.
ZEM_CHAMP_TABLE(Nom, Eleve, Courant);
ZEM_CHAMP_TABLE(Prenom, Eleve, Courant);
ZEM_CHAMP_TABLE(NumeroNational, Eleve, Courant);
ZEM_CHAMP_TABLE(Email, Eleve, Courant);
ZEM_CHAMP_TABLE(Telephone, Eleve, Courant);
ZEM_CHAMP_TABLE(Adresse1, Eleve, Courant);
ZEM_CHAMP_TABLE(Adresse2, Eleve, Courant);
ZEM_CHAMP_TABLE(CodePostal, Eleve, Courant);
ZEM_CHAMP_TABLE(NumeroDansEtablissement, Eleve, Courant);

// The setters (strings cut to their capacity). Nom, Prenom or Date refused
// when another student has the same three; a place, country, formation or
// town 0 or a record; a regime and an exit regime a record; a GEP student 0
// or a record.
ZEM_MODIFIER_TABLE(Nom, Eleve, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Prenom, Eleve, Courant, ChampPrenom);
ZEM_MODIFIER_TABLE(Prenom2, Eleve, Courant, ChampPrenom2);
ZEM_MODIFIER_TABLE(Prenom3, Eleve, Courant, ChampPrenom3);
ZEM_MODIFIER_TABLE(NumeroNational, Eleve, Courant, ChampNumeroNational);
ZEM_MODIFIER_TABLE(Date, Eleve, Courant, ChampDate);
ZEM_MODIFIER_TABLE(Lieu, Eleve, Courant, ChampLieu);
ZEM_MODIFIER_TABLE(Pays, Eleve, Courant, ChampPays);
ZEM_MODIFIER_TABLE(Sexe, Eleve, Courant, ChampSexe);
ZEM_MODIFIER_TABLE(MEF, Eleve, Courant, ChampMEF);
ZEM_MODIFIER_TABLE(Redoublant, Eleve, Courant, ChampRedoublant);
ZEM_MODIFIER_TABLE(EleveGEP, Eleve, Courant, ChampEleveGEP);
ZEM_MODIFIER_TABLE(Email, Eleve, Courant, ChampEmail);
ZEM_MODIFIER_TABLE(Regime, Eleve, Courant, ChampRegime);
ZEM_MODIFIER_TABLE(RegimeSortie, Eleve, Courant, ChampRegimeSortie);
ZEM_MODIFIER_TABLE(Telephone, Eleve, Courant, ChampTelephone);
ZEM_MODIFIER_TABLE(AvecSMS, Eleve, Courant, ChampAvecSMS);
ZEM_MODIFIER_TABLE(Adresse1, Eleve, Courant, ChampAdresse1);
ZEM_MODIFIER_TABLE(Adresse2, Eleve, Courant, ChampAdresse2);
ZEM_MODIFIER_TABLE(CodePostal, Eleve, Courant, ChampCodePostal);
ZEM_MODIFIER_TABLE(Ville, Eleve, Courant, ChampVille);
ZEM_MODIFIER_TABLE(NumeroDansEtablissement, Eleve, Courant, ChampNumeroDansEtablissement);
// Empty, or the name of a GEP division (not a part).
bool ModifierNomDivisionGEPEleveCourant(std::string_view nom);

// Verifier<Ref>EleveCourant, Retablir<Ref>EleveCourant (through the setter,
// to 0 or the default regime; false, so that a walk using it as its action
// goes to its end), ParcourirElevesDe<Ref> and ParcourirElevesDe<Ref>Courant
// (record order).
ZEM_REFERENCE_TABLE_ACTION(Lieu, Lieu, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(Pays, Pays, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(MEF, MEF, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(Regime, Regime, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(RegimeSortie, RegimeSortie, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(Ville, Ville, Eleve, Eleves, Courant);
ZEM_REFERENCE_TABLE_ACTION(EleveGEP, EleveGEP, Eleve, Eleves, Courant);
bool VerifierNomDivisionGEPEleveCourant(bool corriger, bool signaler);
bool RetablirNomDivisionGEPEleveCourant();
bool ParcourirElevesDeVilleCourante(const std::function<bool()>& action);
// The students whose GEP division name names that division.
bool ParcourirElevesDeDivisionGEP(std::uint32_t division, const std::function<bool()>& action);
bool ParcourirElevesDeDivisionGEPCourante(const std::function<bool()>& action);
std::uint32_t NombreDElevesDeMEFCourant();
std::uint32_t NombreDElevesDeRegime(std::uint32_t regime);
std::uint32_t NombreDElevesDeRegimeSortie(std::uint32_t regimeSortie);

// The deletion with the flag handed to the deletion of the student's links
// to groups and parts of classes (the force flag is the pattern's, and
// changes nothing: the table has no default record).
bool SupprimerEleveCourant(bool detacher, bool forcer);
// The walk action: the detach flag as data; never stops the walk.
bool SupprimerEleveCourantParAction(bool detacher);
// Takes the responsible person of that rank (1, else 2) away from the
// current student.
void RetirerResponsableDeLEleveCourant(int rang);
// What the deletion of a GEP division does to the students that name it.
void RetirerDivisionGEPDesEleves(std::uint32_t division);

// Lookups (exact): names cut to 25, national number cut to 16.
bool AllerAuEleveDeNomPrenomDate(std::string_view nom, std::string_view prenom, TDateTime date);
bool AllerAuEleveDEleveGEP(std::uint32_t eleveGEP);
bool AllerAuEleveDeNumeroNational(std::string_view numero);

// ---- Matching an incoming student (a candidate, left unchanged) with the
// students of the base. On true the student found is current.
inline constexpr std::uint8_t ParNumeroNational = 0x20, ParNumeroDansEtablissement = 0x40,
                              ParNomPrenomDate = 0x01, ParNomPremierPrenomDate = 0x02,
                              ParNomPrenomSansDate = 0x04, ParNomDateSansPrenom = 0x08,
                              ParNomPrenom = 0x10;
bool ChercherEleveCorrespondant(const TEleve& candidat, std::uint8_t recherches,
                                bool accepterAmbigu);
bool ChercherEleveParNumeroDansEtablissement(const TEleve& candidat);
bool ChercherEleveParNomPrenomDate(const TEleve& candidat);
bool ChercherEleveParNomPremierPrenomDate(const TEleve& candidat, bool accepterAmbigu,
                                          bool& ambigu);
bool ChercherEleveParNomPrenom(const TEleve& candidat, bool accepterAmbigu, bool& ambigu);
// A text in US-ASCII, accents dropped; the same with a..z upper-cased.
std::string SansAccents(std::string_view texte);
std::string MajusculesSansAccents(std::string_view texte);

// ---- Extraction of the student lists
std::uint32_t NombreDElevesExtraits();
bool ParcourirElevesExtraits(const std::function<bool()>& action);
// Walk actions (false): the number, the rank in name order, into a sorted
// list.
bool AjouterEleveCourant(TListeNumeros& liste);
bool AjouterRangEleveCourant(TListeNumeros& liste);

// ---- Texts (the by-number forms keep the position; empty for no record)
std::string NomPrenomEleveCourant();
std::string NomPrenomEleve(std::uint32_t numero);
std::string PremierPrenomEleveCourant();
std::string PremierPrenomEleve(std::uint32_t numero);
std::string NomPremierPrenomEleveCourant();
std::string NomPremierPrenomEleve(std::uint32_t numero);
std::string PremierPrenomNomEleveCourant();
std::string PremierPrenomNomEleve(std::uint32_t numero);
std::string TexteDateEleveCourant();
std::string LieuEleveCourant();
std::string TexteSexeEleveCourant();
std::string RegimeEleveCourant();
std::string RegimeEleve(std::uint32_t numero);
std::string RegimeSortieEleveCourant();
std::string RegimeSortieEleve(std::uint32_t numero);
std::uint32_t NumeroRegimeSortieEleve(std::uint32_t numero);
std::string TexteRedoublantEleveCourant();
std::string TexteAvecSMSEleveCourant();
std::string VilleEleveCourant();
std::string TexteEstExtraitEleveCourant();
// The first five characters read as a decimal number; 0 when they are not.
std::int32_t NumeroDansEtablissementEnEntier(std::string_view numero);
inline std::int32_t NumeroDansEtablissementEntier(std::string_view numero) {
  return NumeroDansEtablissementEnEntier(numero);
}
// The teachers of the current student during the weeks (sorted).
void ProfesseursDeLEleveCourant(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines);

// ---- Base upkeep
// Once every table of an old-format file is read: the place and country of
// each student, in a file before version 10 their places in the old file,
// become the records that stand for them (0 when none); a later file names
// them by their Idents, already made their numbers.
void TraduireLieuPaysEleves();
// For bases before version 12: every student gets the default regime and
// exit regime.
void RetablirRegimesEleves();

// The student's surname in capitals, a blank and the first name with a
// capital at its start and after a blank or a hyphen, lower case elsewhere;
// the surname alone without a first name (empty for no student).
std::string NomEleveFormate(std::uint32_t eleve);

void Initialiser();
void Finaliser();

}  // namespace WinEleve
}  // namespace zem
