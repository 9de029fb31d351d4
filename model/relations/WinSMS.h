#pragma once
// The SMS sent from a base (table "SMS"): one record per message, with the
// identifier it shares with the gateway (unique), when it was made for
// sending, its recipient (by kind: 0 teacher, 1 guardian, 2 student; a
// student message may have none, as the gateway's messages the base did not
// know are brought back), the text as sent, the template it came from (0 for
// none), the number it went to, and the status, reason and cost the gateway
// reported (status -1 until it reports). A message goes with its recipient;
// a deleted template leaves its messages without one; a merge of bases
// brings none over. The table has no default record.
//
//   File record (352 bytes, the only layout): Ident 0, PNSMID 4 (1 + 15),
//   4 unused, DateEnvoi 24, GenreDestinataire 32, 3 unused, the recipient's
//   Ident 36, the template's Ident 40, Telephone 44 (1 + 20), 3 unused,
//   CodeStatut 68, Erreur 72 (1 + 100), 3 unused, Cout 176, Texte 184
//   (1 + 160), 7 unused.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSMS {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<15> PNSMID;
  TDateTime DateEnvoi;
  std::uint8_t GenreDestinataire;  // 0 teacher, 1 guardian, 2 student
  std::uint32_t Destinataire;      // in the table of its kind; 0: a student message without one
  ShortString<160> Texte;
  std::uint32_t SMSType;  // 0 for none
  ShortString<20> Telephone;
  std::int32_t CodeStatut;
  ShortString<100> Erreur;
  double Cout;
};

namespace WinSMS {

inline constexpr const char* NomTable = "SMS";
inline constexpr std::uint8_t CodeTable = 0x91;
inline constexpr std::uint32_t TailleFichier = 352;
// Index 3 (unique): PNSMID, case ignored; 4: (GenreDestinataire, Destinataire).
inline constexpr std::uint32_t IndexPNSMID = 3, IndexDestinataire = 4;
inline constexpr std::uint8_t ChampSMSType = 0x00, ChampStatut = 0x08;
inline constexpr int DecrirePNSMID = 3, DecrireDateEnvoi = 4, DecrireGenreDestinataire = 5,
                     DecrireDestinataire = 6, DecrireSMSType = 7, DecrireTelephone = 8,
                     DecrireCodeStatut = 9, DecrireErreur = 10, DecrireCout = 11, DecrireTexte = 12;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreResponsable = 1, GenreEleve = 2;
// The usage bits a message sets in its recipient's table.
inline constexpr int BitProfesseur = 29, BitResponsable = 5;
inline constexpr std::int32_t StatutEnAttente = -1;

// The common pattern: DeclarerTableSMS, CreerSMSParDefaut (nothing),
// AllerAuSMS, ParcourirSMSs, SupprimerSMSCourant, VerifierSMSCourant (the
// recipient, then the template), VerifierTableSMS, DecrireSMS...
ZEM_ROUTINES_TABLE(TSMS, SMS, SMSs, AuSMS, DeSMSs, Courant, SMSs);
ZEM_CHAMP_TABLE(PNSMID, SMS, Courant);
ZEM_CHAMP_TABLE(DateEnvoi, SMS, Courant);
ZEM_CHAMP_TABLE(GenreDestinataire, SMS, Courant);
ZEM_CHAMP_TABLE(Destinataire, SMS, Courant);
ZEM_CHAMP_TABLE(Texte, SMS, Courant);
ZEM_CHAMP_TABLE(SMSType, SMS, Courant);
ZEM_CHAMP_TABLE(Telephone, SMS, Courant);
ZEM_CHAMP_TABLE(CodeStatut, SMS, Courant);
ZEM_CHAMP_TABLE(Erreur, SMS, Courant);
ZEM_CHAMP_TABLE(Cout, SMS, Courant);
// Under 0x80910200: 0 or a live template; false, nothing changed, otherwise.
ZEM_MODIFIER_TABLE(SMSType, SMS, Courant, ChampSMSType);

inline bool SupprimerSMS(std::uint32_t numero) {
  return AllerAuSMS(numero) && SupprimerSMSCourant(false);
}

// Under 0x80910100: a message of status -1 (texts cut to their sizes),
// current when made. False, nothing changed, when the kind is none of 0, 1,
// 2, the recipient is no record of its kind (0 allowed for a student), the
// template is not 0 and no live template, or the identifier is already
// there (case ignored).
bool CreerSMS(std::string_view pnsmid, std::uint8_t genre, std::uint32_t destinataire,
              TDateTime dateEnvoi, std::uint32_t smsType, std::string_view telephone,
              std::string_view texte);
// Under 0x80910208: the gateway's status, reason (cut to 100) and cost.
bool ModifierStatutSMSCourant(std::int32_t codeStatut, std::string_view erreur, double cout);
// The message of that identifier (cut to 15) made current.
bool ChercherPNSMID(std::string_view pnsmid);

// ---- Walks (position kept; an action answering true ends them, the
// result). The action may delete the message it is given.
bool ParcourirSMSDuDestinataire(std::uint8_t genre, std::uint32_t destinataire,
                                const std::function<bool()>& action);
// With the current record of the kind's table; false for another kind.
bool ParcourirSMSDuDestinataireCourant(std::uint8_t genre, const std::function<bool()>& action);
bool ParcourirSMSDuSMSType(std::uint32_t smsType, const std::function<bool()>& action);
bool ParcourirSMSDuSMSTypeCourant(const std::function<bool()>& action);
// The walk actions that delete the current message, take its template away.
bool SupprimerSMSCourantAction();
bool RetirerSMSTypeSMSCourantAction();
// The identifiers of the messages whose status is still -1, in record order.
std::vector<std::string> ListerSMSEnAttente();

// ---- Texts of the current message
std::string DateEnvoiSMSCourantEnTexte();  // the short date
std::string GenreDestinataireSMSCourantEnTexte();
std::string LibelleSMSTypeSMSCourant();
std::string CodeStatutSMSCourantEnTexte();
std::string CoutSMSCourantEnTexte();

void Initialiser();
void Finaliser();

}  // namespace WinSMS
}  // namespace zem
