/*
 * Keeps the table of sent messages: it describes the record, its indexes and its links to other
 * tables, then creates, finds, walks and prints messages. CreerSMS checks the recipient and the
 * template before storing a message as pending. ListerSMSEnAttente then gives the identifiers
 * still awaiting a report, and ChercherPNSMID makes one of them current so that
 * ModifierStatutSMSCourant can record the outcome. The functions share the single table returned
 * by Unite() and, for the most part, its current record.
 */
#include "model/relations/WinSMS.h"

#include <utility>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinSMSType.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinSMS {

namespace {

using S = TSMS;

std::string TexteDate(TDateTime date) { return FormatDateTime(Regional().FormatDateCourt, date); }

// A text of the current message; empty when there is none.
template <class F>
std::string TexteCourant(F&& texte) {
  // The buffer is read only when the table is open and stands on a record.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return texte(*Unite().Tampon());
}

// The kind stored in a message chooses the table its recipient number refers to. Callers take a
// null result as a refusal.
TUniteTable* TableDuGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur:
      return &WinProfesseur::Unite();
    case GenreResponsable:
      return &WinResponsable::Unite();
    case GenreEleve:
      return &WinEleve::Unite();
    default:
      return nullptr;
  }
}

// The offsets, index numbers and description numbers set here must agree with the constants of the
// header, since searches and files rely on them.
TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, NomTable, NomTable, "le SMS");
  t.Modificateur(ChampSMSType, &S::SMSType, TOptionsModificateur{.Mot = "SMSTYPE"});
  t.MotsCommandes("SMS", WinTraitement::TGenreMot::Masculin, "SMS");
  // The recipient, in the table of its kind: a message goes with it. A
  // student message may have none (the gateway's messages the base did not
  // know); a message whose recipient is gone is left out of a reading.
  t.ReferenceSelonGenre(&S::Destinataire, "NumeroDestinataire", &S::GenreDestinataire,
                        {"PROFESSEUR", "RESPONSABLE", "ELEVE"},
                        {.PeutEtreVide = true, .Suppression = TSuppression::Supprimer});
  // Usage bits are declared for teachers and guardians; students get none here.
  t.EffetSuppression(&S::Destinataire, UniteTable::EffetUtilisation("PROFESSEUR", BitProfesseur))
      .EffetSuppression(&S::Destinataire,
                        UniteTable::EffetUtilisation("RESPONSABLE", BitResponsable));
  // The template: a deleted one leaves its messages without a template.
  t.Reference(&S::SMSType, "NumeroSMSType", WinSMSType::NomTable,
              {.PeutEtreVide = true, .Champ = ChampSMSType, .Suppression = TSuppression::Vider});
  // Zeros fills the gaps so that the offsets follow on without holes. Telephone, for example,
  // takes 21 bytes from 44 to 65, and 3 zero bytes lead to CodeStatut at 68. The last text ends at
  // 345, and 7 more bytes reach the 352 of TailleFichier. Position has no offset, so it is not
  // part of the file record.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .Champ(&S::PNSMID, 4)
      .Zeros(20, 4)
      .Champ(&S::DateEnvoi, 24)
      .Champ(&S::GenreDestinataire, 32)
      .Zeros(33, 3)
      .Champ(&S::Destinataire, 36)
      .Champ(&S::SMSType, 40)
      .Champ(&S::Telephone, 44)
      .Zeros(65, 3)
      .Champ(&S::CodeStatut, 68)
      .Champ(&S::Erreur, 72)
      .Zeros(173, 3)
      .Champ(&S::Cout, 176)
      .Champ(&S::Texte, 184)
      .Zeros(345, 7);
  // Being unique, this index lets an identifier stand for one message, which ChercherPNSMID
  // depends on.
  t.Index(IndexPNSMID, true).Segment(&S::PNSMID, Comparai::ComparaisonString);
  // The kind comes first because the same number can exist in several recipient tables; a number
  // alone would not tell a teacher from a student.
  t.Index(IndexDestinataire, false)
      .Segment(&S::GenreDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&S::Destinataire, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrirePNSMID, "PNSMID", &S::PNSMID)
      .DecrireTexte(DecrireDateEnvoi, "DateEnvoi",
                    [](const S& s) { return TexteDate(s.DateEnvoi); })
      .DecrireTexte(
          DecrireGenreDestinataire, "GenreDestinataire",
          [](const S& s) { return WinSMSType::TexteGenreDestinataire(s.GenreDestinataire); })
      .Decrire(DecrireDestinataire, "Destinataire", &S::Destinataire)
      .Decrire(DecrireSMSType, "SMSType", &S::SMSType)
      .Decrire(DecrireTelephone, "Telephone", &S::Telephone)
      .DecrireTexte(DecrireCodeStatut, "CodeStatut",
                    [](const S& s) { return IntToStr(s.CodeStatut); })
      .Decrire(DecrireErreur, "Erreur", &S::Erreur)
      .DecrireTexte(DecrireCout, "Cout", [](const S& s) { return FloatToStr(s.Cout); })
      .Decrire(DecrireTexte, "Texte", &S::Texte);
  t.D.ChampsIdentification = {0};
  // A merge of bases brings no message over.
  t.D.ModesDeFusion = TModesFusion{};
  return std::move(t).Description();
}

}  // namespace

// The table is built with its description at the first call, and later calls return the same
// object.
TTableDe<TSMS>& Unite() {
  static TTableDe<TSMS> unite(Description());
  return unite;
}

// The checks come before Creer, so a refused message leaves the table as it was. The kind is
// checked even when there is no recipient, because it decides whether 0 is allowed.
bool CreerSMS(std::string_view pnsmid, std::uint8_t genre, std::uint32_t destinataire,
              TDateTime dateEnvoi, std::uint32_t smsType, std::string_view telephone,
              std::string_view texte) {
  TUniteTable* table = TableDuGenre(genre);
  if (!table) return false;
  // Only a student message may have no recipient.
  if (destinataire == 0 ? genre != GenreEleve : !table->Existe(destinataire)) return false;
  // Template 0 means none and skips the lookup.
  if (smsType != 0 && !WinSMSType::ExisteSMSType(smsType)) return false;
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.PNSMID = pnsmid;
    s.GenreDestinataire = genre;
    s.Destinataire = destinataire;
    s.DateEnvoi = dateEnvoi;
    s.SMSType = smsType;
    s.Telephone = telephone;
    s.Texte = texte;
    // This status is what makes the new message appear in ListerSMSEnAttente until a report
    // replaces it.
    s.CodeStatut = StatutEnAttente;
  });
}

bool ModifierStatutSMSCourant(std::int32_t codeStatut, std::string_view erreur, double cout) {
  // The three values are written in one modification under one field code, so the status does not
  // change apart from its reason and cost.
  return Unite().ModifierCourant(ChampStatut, {}, [&](void* a) {
    S& s = *static_cast<S*>(a);
    s.CodeStatut = codeStatut;
    s.Erreur = erreur;
    s.Cout = cout;
  });
}

bool ChercherPNSMID(std::string_view pnsmid) {
  // The key is cut to 15 characters just as the stored identifier is. An identifier of 18
  // characters is kept as its first 15 and is still found when searched in full; two that share
  // their first 15 count as the same.
  const ShortString<15> cle(pnsmid);
  return Unite().AllerALaCle(IndexPNSMID, &S::PNSMID, cle);
}

bool ParcourirSMSDuDestinataire(std::uint8_t genre, std::uint32_t destinataire,
                                const std::function<bool()>& action) {
  // The first function fills in the key to start from, the second tells whether a record still
  // belongs to that recipient.
  return Unite().ParcourirLaCle(
      IndexDestinataire,
      [&](S& s) {
        s.GenreDestinataire = genre;
        s.Destinataire = destinataire;
      },
      [&](const S& s) { return s.GenreDestinataire == genre && s.Destinataire == destinataire; },
      action);
}

bool ParcourirSMSDuDestinataireCourant(std::uint8_t genre, const std::function<bool()>& action) {
  TUniteTable* table = TableDuGenre(genre);
  // A false answer can mean that there was no recipient to walk from as well as that no action
  // ended the walk.
  if (!table || !table->Handle() || table->NumeroCourant() == 0) return false;
  return ParcourirSMSDuDestinataire(genre, table->NumeroCourant(), action);
}

bool ParcourirSMSDuSMSType(std::uint32_t smsType, const std::function<bool()>& action) {
  // Without this test, 0 would select the messages that have no template. No index is declared on
  // SMSType, so the walk filters the table's records and its cost grows with the number of
  // messages.
  if (smsType == 0) return false;
  return Unite().Parcourir(0, action, [smsType] { return Unite().Tampon()->SMSType == smsType; });
}

bool ParcourirSMSDuSMSTypeCourant(const std::function<bool()>& action) {
  TUniteTable& types = WinSMSType::Unite();
  return types.Handle() && ParcourirSMSDuSMSType(types.NumeroCourant(), action);
}

// The outcome of the deletion is dropped: false is returned so that the walk goes on to the next
// message.
bool SupprimerSMSCourantAction() {
  SupprimerSMSCourant(false);
  return false;
}

bool RetirerSMSTypeSMSCourantAction() {
  // Template 0 detaches the message; false again lets the walk continue.
  ModifierSMSTypeSMSCourant(0);
  return false;
}

std::vector<std::string> ListerSMSEnAttente() {
  std::vector<std::string> attente;
  // Reads through a view and a cursor of its own instead of moving the current message. The
  // identifiers are copied out, so the caller can change statuses while going through the list.
  const TVueTable<S> vue = Unite().Vue();
  if (!vue.Handle()) return attente;
  auto c = vue.Curseur(0);
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant())
    if (c->CodeStatut == StatutEnAttente) attente.push_back(c->PNSMID.str());
  return attente;
}

std::string DateEnvoiSMSCourantEnTexte() {
  return TexteCourant([](const S& s) { return TexteDate(s.DateEnvoi); });
}

std::string GenreDestinataireSMSCourantEnTexte() {
  return TexteCourant(
      [](const S& s) { return WinSMSType::TexteGenreDestinataire(s.GenreDestinataire); });
}

std::string LibelleSMSTypeSMSCourant() {
  return TexteCourant([](const S& s) {
    // The template is looked up only if the number is set and still exists; otherwise the label is
    // empty.
    return s.SMSType != 0 && WinSMSType::ExisteSMSType(s.SMSType)
               ? WinSMSType::Unite().Valeur(s.SMSType, &TSMSType::Libelle)
               : std::string();
  });
}

std::string CodeStatutSMSCourantEnTexte() {
  return TexteCourant([](const S& s) { return IntToStr(s.CodeStatut); });
}

std::string CoutSMSCourantEnTexte() {
  return TexteCourant([](const S& s) { return FloatToStr(s.Cout); });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSMS
