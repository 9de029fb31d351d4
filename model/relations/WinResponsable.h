#pragma once
// The parents and guardians of students (table RESPONSABLE): name and first
// names, civility, postal address with its town (VILLE), e-mail, three
// telephones and the wish to receive SMS, and a few values received from the
// student administration (kept as read: only parent, receives the reports,
// a coded password, situation and social category). A parent is shared by
// brothers and sisters through their parents records (RESPONSABLESELEVE).
// Two parents may not have the same surname, first names, first address line
// (case ignored) and civility. The table has no default record.
//
//   File record (264 bytes): Ident 0, Nom 4 (1 + 20), Prenoms 25, Adresse1
//   51, Adresse2 77 (each 1 + 25), CodePostal 103 (1 + 5), Ident of Ville
//   112, EMail 116 (1 + 50), SeulResponsable 167, DestinataireBulletin 168,
//   MotDePasse 169 (its 16 characters, no length byte), Telephone 185,
//   TelephonePortable 206, AutreTelephone 227 (each 1 + 20), Ident of
//   Civilite 248, NumeroSituation 252, NumeroCategorieSociale 256, AvecSMS
//   260. Files before version 12 (240 bytes): the same up to
//   TelephonePortable, then Civilite 228, NumeroSituation 232,
//   NumeroCategorieSociale 236; no other telephone, no SMS.
//
// Deleting a parent takes it from every record that names it: a student's
// parents record left with no parent goes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TResponsable {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Nom;
  ShortString<25> Prenoms;
  ShortString<25> Adresse1;
  ShortString<25> Adresse2;
  ShortString<5> CodePostal;
  std::uint32_t Ville;
  ShortString<50> EMail;
  bool SeulResponsable;
  bool DestinataireBulletin;
  ShortString<16> MotDePasse;  // read as 16 characters, zeros included
  ShortString<20> Telephone;
  ShortString<20> TelephonePortable;
  ShortString<20> AutreTelephone;
  std::uint32_t Civilite;
  std::int32_t NumeroSituation;
  std::int32_t NumeroCategorieSociale;
  bool AvecSMS;
};

namespace WinResponsable {

inline constexpr std::uint8_t CodeTable = 0x34;
inline constexpr std::uint32_t TailleFichier = 264, TailleFichierAvantV12 = 240;
inline constexpr std::uint32_t IndexCle = 3, IndexVille = 4;
inline constexpr std::uint8_t ChampNom = 0x00, ChampPrenoms = 0x02, ChampAdresse1 = 0x04,
                              ChampAdresse2 = 0x06, ChampCodePostal = 0x08, ChampVille = 0x10,
                              ChampEMail = 0x12, ChampCivilite = 0x14, ChampTelephone = 0x18,
                              ChampTelephonePortable = 0x20, ChampAutreTelephone = 0x22,
                              ChampAvecSMS = 0x24;
inline constexpr int DecrireNom = 3, DecrireVille = 8, DecrireCivilite = 12, DecrireAvecSMS = 19;
// The bit of a parent's usage that a student's parents record sets.
inline constexpr int BitResponsablesEleve = 3;
// A parent delegate of the class councils is the guardian.
inline constexpr int BitParentDEleveConseil = 4;

// The parents the meeting screens consider: 1 the first, 2 the second, 3
// both (3 at start; only the meetings change it).
inline std::uint8_t GenreResponsablesRencontre = 3;

ZEM_ROUTINES_TABLE(TResponsable, Responsable, Responsables, AuResponsable, DeResponsables, Courant,
                   Responsables);
// NomResponsableCourant, NomResponsable (by number, empty for no record)...
ZEM_CHAMP_TABLE(Nom, Responsable, Courant);
ZEM_CHAMP_TABLE(Prenoms, Responsable, Courant);
ZEM_CHAMP_TABLE(Adresse1, Responsable, Courant);
ZEM_CHAMP_TABLE(Adresse2, Responsable, Courant);
ZEM_CHAMP_TABLE(CodePostal, Responsable, Courant);
ZEM_CHAMP_TABLE(EMail, Responsable, Courant);
ZEM_CHAMP_TABLE(Telephone, Responsable, Courant);
ZEM_CHAMP_TABLE(TelephonePortable, Responsable, Courant);
ZEM_CHAMP_TABLE(AutreTelephone, Responsable, Courant);

// The setters (texts cut to their capacity). Nom, Prenoms, Adresse1 and
// Civilite refused when another parent has the key they make; a town 0 or
// a record, a civility a record.
ZEM_MODIFIER_TABLE(Nom, Responsable, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Prenoms, Responsable, Courant, ChampPrenoms);
ZEM_MODIFIER_TABLE(Adresse1, Responsable, Courant, ChampAdresse1);
ZEM_MODIFIER_TABLE(Adresse2, Responsable, Courant, ChampAdresse2);
ZEM_MODIFIER_TABLE(CodePostal, Responsable, Courant, ChampCodePostal);
ZEM_MODIFIER_TABLE(Ville, Responsable, Courant, ChampVille);
ZEM_MODIFIER_TABLE(EMail, Responsable, Courant, ChampEMail);
ZEM_MODIFIER_TABLE(Civilite, Responsable, Courant, ChampCivilite);
ZEM_MODIFIER_TABLE(Telephone, Responsable, Courant, ChampTelephone);
ZEM_MODIFIER_TABLE(TelephonePortable, Responsable, Courant, ChampTelephonePortable);
ZEM_MODIFIER_TABLE(AutreTelephone, Responsable, Courant, ChampAutreTelephone);
ZEM_MODIFIER_TABLE(AvecSMS, Responsable, Courant, ChampAvecSMS);
// The default civility; no town.
bool ReinitialiserCiviliteResponsableCourant();
bool ReinitialiserVilleResponsableCourant();

// The checks of the current record: its civility, then its town.
bool VerifierCiviliteResponsableCourant(bool corriger, bool signaler);
bool VerifierVilleResponsableCourant(bool corriger, bool signaler);

// ---- Lookups
// The key cut to 20, 25 and 25 characters; texts equal whatever their case.
bool AllerAuResponsableDeCle(std::string_view nom, std::string_view prenoms,
                             std::string_view adresse1, std::uint32_t civilite);
// The parents of the current student (of a student: the student table's
// position kept), made current; false when none.
bool AllerAuResponsable1DeLEleveCourant();
bool AllerAuResponsable2DeLEleveCourant();
bool AllerAuResponsable1DeLEleve(std::uint32_t eleve);
bool AllerAuResponsable2DeLEleve(std::uint32_t eleve);
// Their numbers (0 when none), positions kept.
std::uint32_t NumeroResponsable1DeLEleveCourant();
std::uint32_t NumeroResponsable2DeLEleveCourant();
std::uint32_t NumeroResponsable1DeLEleve(std::uint32_t eleve);
std::uint32_t NumeroResponsable2DeLEleve(std::uint32_t eleve);
// The civility and name of the first (1), the second (2) or both (3)
// parents of the student, joined by " et " (" et de " with `de`).
std::string NomsDesResponsablesDeLEleveCourant(int genre, bool de);
std::string NomsDesResponsablesDeLEleve(std::uint32_t eleve, int genre, bool de);

// ---- Texts of the current record (the by-number forms keep the position)
std::string VilleResponsableCourant();
std::string VilleResponsable(std::uint32_t numero);
std::string CiviliteResponsableCourant();
std::string CiviliteResponsable(std::uint32_t numero);
// "OUI" or "NON".
std::string AvecSMSResponsableCourant();
std::string AvecSMSResponsable(std::uint32_t numero);
std::string SeulResponsableResponsableCourant();
std::string DestinataireBulletinResponsableCourant();
// The civility, a blank and the name; the civility, a blank, the first
// names, a blank and the name (the blanks always there).
std::string CiviliteEtNomResponsableCourant();
std::string CiviliteEtNomResponsable(std::uint32_t numero);
std::string NomCompletResponsableCourant();
std::string NomCompletResponsable(std::uint32_t numero);

// ---- Creation and deletion
// Under 0x80340100; false when the civility is no record or the key is taken.
bool CreerResponsable(std::string_view nom, std::string_view prenoms, std::string_view adresse1,
                      std::uint32_t civilite);
// Every parent that no student's parents record names, deleted (with its
// letters, SMS, meetings and council places).
void SupprimerResponsablesSansEleve();

// ---- Walks (position kept; the first action answering true ends them)
bool ParcourirResponsablesDeLaVille(std::uint32_t ville, const std::function<bool()>& action);
bool ParcourirResponsablesDeLaVilleCourante(const std::function<bool()>& action);

// ---- Text utilities
std::string SupprimerCaractere(char caractere, std::string_view texte);
// Blanks and dashes removed, cut to 20 characters.
ShortString<20> NormaliserTelephone(std::string_view texte);

// Takes the parent of that rank away from the current student: a parent of
// this student alone is deleted; otherwise the student's record loses it.
void RetirerDeLEleveCourant(int rang);

void Initialiser();
void Finaliser();

}  // namespace WinResponsable
}  // namespace zem
