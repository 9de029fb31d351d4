#pragma once
// The guardians of the students as the national systems deliver them
// (table RESPONSABLEGEP): civility, names, postal address, e-mail, three
// telephone numbers and consent to text messages. The sets of guardians of
// RESPONSABLESELEVEGEP name them.
//
//   File record (284 bytes): Ident 0, Nom 4 (1 + 20), Prenoms 25 (1 + 25),
//   Adresse1 51, Adresse2 77 (1 + 25 each), CodePostal 103 (1 + 5), Ville 109
//   and EMail 160 (1 + 50 each), Telephone 211, TelephonePortable 232 and
//   AutreTelephone 253 (1 + 20 each), two bytes unused, the civility's Ident
//   276, AvecSMS 280, three bytes unused. Files before 12.0.2: 280 bytes,
//   without AvecSMS (none); before 12: 260 bytes, without AutreTelephone
//   (empty), the civility at 256.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TResponsableGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Nom;
  ShortString<25> Prenoms;
  ShortString<25> Adresse1;
  ShortString<25> Adresse2;
  ShortString<5> CodePostal;
  ShortString<50> Ville;
  ShortString<50> EMail;
  ShortString<20> Telephone;
  ShortString<20> TelephonePortable;
  ShortString<20> AutreTelephone;
  std::uint32_t Civilite;
  bool AvecSMS;
};

namespace WinResponsableGEP {

inline constexpr std::uint8_t CodeTable = 0x4B;
inline constexpr std::uint32_t TailleFichier = 284;
// Indexes: 3 (Nom, Prenoms, Adresse1, Civilite), unique; 4 Civilite.
inline constexpr std::uint32_t IndexNom = 3, IndexCivilite = 4;
inline constexpr std::uint8_t ChampAdresse1 = 0x04, ChampAdresse2 = 0x06, ChampCodePostal = 0x08,
                              ChampVille = 0x0A, ChampEMail = 0x0C, ChampTelephone = 0x0E,
                              ChampTelephonePortable = 0x10, ChampCivilite = 0x12,
                              ChampAutreTelephone = 0x14, ChampAvecSMS = 0x16;
inline constexpr int DecrireNom = 3, DecrirePrenoms = 4, DecrireAdresse1 = 5, DecrireAdresse2 = 6,
                     DecrireCodePostal = 7, DecrireVille = 8, DecrireEMail = 9, DecrireTelephone = 10,
                     DecrireTelephonePortable = 11, DecrireAutreTelephone = 12,
                     DecrireCivilite = 13, DecrireAvecSMS = 14;

ZEM_ROUTINES_TABLE(TResponsableGEP, ResponsableGEP, ResponsablesGEP, AuResponsableGEP,
                   DeResponsablesGEP, Courant, ResponsablesGEP);
ZEM_CHAMP_TABLE(Nom, ResponsableGEP, Courant);
ZEM_CHAMP_TABLE(Prenoms, ResponsableGEP, Courant);
ZEM_CHAMP_TABLE(Civilite, ResponsableGEP, Courant);
ZEM_CHAMP_TABLE(AvecSMS, ResponsableGEP, Courant);
ZEM_MODIFIER_TABLE(Adresse1, ResponsableGEP, Courant, ChampAdresse1);
ZEM_MODIFIER_TABLE(Adresse2, ResponsableGEP, Courant, ChampAdresse2);
ZEM_MODIFIER_TABLE(CodePostal, ResponsableGEP, Courant, ChampCodePostal);
ZEM_MODIFIER_TABLE(Ville, ResponsableGEP, Courant, ChampVille);
ZEM_MODIFIER_TABLE(EMail, ResponsableGEP, Courant, ChampEMail);
ZEM_MODIFIER_TABLE(Telephone, ResponsableGEP, Courant, ChampTelephone);
ZEM_MODIFIER_TABLE(TelephonePortable, ResponsableGEP, Courant, ChampTelephonePortable);
// Refused for a civility that is none or no record.
ZEM_MODIFIER_TABLE(Civilite, ResponsableGEP, Courant, ChampCivilite);
ZEM_MODIFIER_TABLE(AutreTelephone, ResponsableGEP, Courant, ChampAutreTelephone);
ZEM_MODIFIER_TABLE(AvecSMS, ResponsableGEP, Courant, ChampAvecSMS);

// The guardian of those names (cut to 20 and 25), first address line (cut
// to 25) and civility, made current.
bool AllerAuResponsableGEPDeNom(std::string_view nom, std::string_view prenoms,
                                std::string_view adresse1, std::uint32_t civilite);
// "OUI" or "NON".
std::string TexteAvecSMSResponsableGEPCourant();
// Every guardian deleted with its cascade, under 0x804B0302.
void SupprimerTousLesResponsablesGEP();

void Initialiser();
void Finaliser();

}  // namespace WinResponsableGEP
}  // namespace zem
