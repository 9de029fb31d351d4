/*
 * Describes the guardian table to the generic table unit and adds the routines that the header's
 * macros do not give. The description is built on the first call of Unite(), and from then on the
 * searches, the text and the deletions all work on that single unit, with its current record and
 * its buffer. The reference to CIVILITE, the unique key and the cascades declared here settle what
 * happens to a guardian when its civility goes, and to the sets of guardians when a guardian goes.
 * Initialiser and Finaliser act on the unit alone.
 */
#include "exchange/gep/tables/WinResponsableGEP.h"

#include <utility>

#include "model/resources/WinCivilite.h"

namespace zem::WinResponsableGEP {

namespace {

using R = TResponsableGEP;

// Shared by the described field and by the text of the current guardian, so that both show the
// consent in the same words.
std::string OuiNon(bool oui) { return oui ? "OUI" : "NON"; }

// The fields every layout holds at the same offsets.
void ChampsCommuns(TDescripteur<R>& t) {
  // A string takes one length byte and its capacity: Nom starts at 4 and takes 21 bytes, so
  // Prenoms starts at 25. TelephonePortable ends at 253, where the three layouts part. Moving an
  // offset here changes the reading of the older files too.
  t.Champ(&R::Ident, 0)
      .Champ(&R::Nom, 4)
      .Champ(&R::Prenoms, 25)
      .Champ(&R::Adresse1, 51)
      .Champ(&R::Adresse2, 77)
      .Champ(&R::CodePostal, 103)
      .Champ(&R::Ville, 109)
      .Champ(&R::EMail, 160)
      .Champ(&R::Telephone, 211)
      .Champ(&R::TelephonePortable, 232);
}

TDescriptionTable Description() {
  TDescripteur<R> t("RESPONSABLEGEP", CodeTable, "ResponsableGEP", "ResponsableGEP",
                    "le responsableGEP");
  t.TableGEP();
  t.Modificateur(ChampAdresse1, &R::Adresse1)
      .Modificateur(ChampAdresse2, &R::Adresse2)
      .Modificateur(ChampCodePostal, &R::CodePostal)
      .Modificateur(ChampVille, &R::Ville)
      .Modificateur(ChampEMail, &R::EMail)
      .Modificateur(ChampTelephone, &R::Telephone)
      .Modificateur(ChampTelephonePortable, &R::TelephonePortable)
      .Modificateur(ChampCivilite, &R::Civilite)
      .Modificateur(ChampAutreTelephone, &R::AutreTelephone)
      .Modificateur(ChampAvecSMS, &R::AvecSMS);
  // A civility gone gives its guardians the default one, as the check does.
  t.Reference(&R::Civilite, "NumeroCivilite", "CIVILITE",
              {.Champ = ChampCivilite,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {0}});
  // AutreTelephone ends at 274; two zero bytes bring the civility to 276, and three after AvecSMS
  // fill the record up to 284.
  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  t.Champ(&R::AutreTelephone, 253)
      .Zeros(274, 2)
      .Champ(&R::Civilite, 276)
      .Champ(&R::AvecSMS, 280)
      .Zeros(281, 3);
  // With no third telephone the civility comes at 256 and ends the record at 260.
  t.Disposition(260, AvantVersion(12));
  ChampsCommuns(t);
  t.Champ(&R::Civilite, 256);
  t.Disposition(280, AvantVersion(12, 0, 2));
  ChampsCommuns(t);
  t.Champ(&R::AutreTelephone, 253).Champ(&R::Civilite, 276);
  // Four fields make the key: two guardians of the same names and address line but of different
  // civilities are two records.
  t.Index(IndexNom, true)
      .Segment(&R::Nom, Comparai::ComparaisonString)
      .Segment(&R::Prenoms, Comparai::ComparaisonString)
      .Segment(&R::Adresse1, Comparai::ComparaisonString)
      .Segment(&R::Civilite, Comparai::ComparaisonCardinaux);
  t.Index(IndexCivilite, false).Segment(&R::Civilite, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &R::Nom)
      .Decrire(DecrirePrenoms, "Prenoms", &R::Prenoms)
      .Decrire(DecrireAdresse1, "Adresse1", &R::Adresse1)
      .Decrire(DecrireAdresse2, "Adresse2", &R::Adresse2)
      .Decrire(DecrireCodePostal, "CodePostal", &R::CodePostal)
      .Decrire(DecrireVille, "Ville", &R::Ville)
      .Decrire(DecrireEMail, "EMail", &R::EMail)
      .Decrire(DecrireTelephone, "Telephone", &R::Telephone)
      .Decrire(DecrireTelephonePortable, "TelephonePortable", &R::TelephonePortable)
      .Decrire(DecrireAutreTelephone, "AutreTelephone", &R::AutreTelephone)
      .Decrire(DecrireCivilite, "Civilite", &R::Civilite)
      .DecrireTexte(DecrireAvecSMS, "AvecSMS",
                    [](const R& r) { return "'" + OuiNon(r.AvecSMS) + "'"; });
  t.D.ChampsLibelle = {DecrireNom, DecrirePrenoms};
  // A new guardian starts with the default civility, because the reference above does not allow
  // none.
  t.D.Initialiser = [](void* a) {
    static_cast<R*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  // A merged guardian whose names, address and civility the target holds
  // is the target's.
  t.D.ClesDeFusion = {IndexNom};
  // The sets naming it lose it, as second guardian then as first.
  t.Cascade("RESPONSABLESELEVEGEP.NumeroResponsableGEP2")
      .Cascade("RESPONSABLESELEVEGEP.NumeroResponsableGEP1");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TResponsableGEP>& Unite() {
  static TTableDe<TResponsableGEP> unite(Description());
  return unite;
}

bool AllerAuResponsableGEPDeNom(std::string_view nom, std::string_view prenoms,
                                std::string_view adresse1, std::uint32_t civilite) {
  // The values pass through the record's short strings, so a name of 23 characters is searched by
  // its first 20. Each segment of the index has to be set.
  return Unite().AllerALaCle(IndexNom, [&](R& r) {
    r.Nom = nom;
    r.Prenoms = prenoms;
    r.Adresse1 = adresse1;
    r.Civilite = civilite;
  });
}

std::string TexteAvecSMSResponsableGEPCourant() {
  // No current guardian gives an empty text, which a caller can tell from "NON".
  if (Unite().NumeroCourant() == 0) return std::string();
  return OuiNon(Unite().Tampon()->AvecSMS);
}

void SupprimerTousLesResponsablesGEP() {
  // The command lasts until the function returns, so the deletions and the default records made
  // after them fall under the same code.
  const WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
  // The action answers false to go on to the next guardian; true would end the walk with guardians
  // left.
  ParcourirResponsablesGEP(0, [] {
    SupprimerResponsableGEPCourant(false);
    return false;
  });
  CreerResponsablesGEPParDefaut();
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinResponsableGEP
