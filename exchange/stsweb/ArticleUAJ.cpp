/*
 * Settles which establishment a run works on, then writes the file's identity to it. The choice is
 * made as soon as the record has been read and is kept in the run's Etablissement, which the
 * transfer gets back through EtablissementDuRun. The changes go to WinEtablissement's current
 * establishment, so the position has to be set before writing. A choice refused or given up comes
 * back as a status. On export, one row carries the establishment's number.
 */
#include "exchange/stsweb/ArticleUAJ.h"

#include "framework/TexteLocale.h"
#include "model/relations/WinEtablissement.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesUAJ[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"Sigle", "string", tkLString, nullptr, 1},
    {"DenomPrinc", "string", tkLString, nullptr, 2},
    {"DenomCompl", "string", tkLString, nullptr, 3},
    {"CodeNature", "string", tkLString, nullptr, 4},
    {"CodeCategorie", "string", tkLString, nullptr, 5},
    {"MentionDistribution", "string", tkLString, nullptr, 6},
    {"Adresse", "string", tkLString, nullptr, 7},
    {"Commune", "string", tkLString, nullptr, 8},
    {"CodePostal", "string", tkLString, nullptr, 9},
    {"BoitePostale", "string", tkLString, nullptr, 10},
    {"Cedex", "string", tkLString, nullptr, 11},
    {"Telephone", "string", tkLString, nullptr, 12},
    {"Statut", "string", tkLString, nullptr, 13},
    {"EtablissementSensible", "Boolean", tkEnumeration, nullptr, 14},
};

// For the cases with no message to show: an entry given up, or a check that fails without a text.
PErreurStatut AbandonUAJ() {
  return std::make_unique<TErreurStatut>(std::string(), TErreurStatut::StatutAbandon);
}

PErreurStatut RefusUAJ(const std::string& message) {
  return std::make_unique<TErreurStatut>(message, TErreurStatut::StatutAvertissement |
                                                      TErreurStatut::StatutBloquant |
                                                      TErreurStatut::StatutPourUtilisateur);
}

}  // namespace

const TClasseArticleSTS<TArticleUAJ> ClasseTArticleUAJ{
    "TArticleUAJ", ProprietesUAJ, 15, "UAJParCode", {TArticleUAJ::ChampCode}};

const TClasseArticle& TArticleUAJ::ClasseArticle() const { return ClasseTArticleUAJ; }

// The field asked for is ignored: the code is the only value PreparerExport writes.
PErreurStatut TArticleUAJ::GetValeurAttribut(int, std::string& texte) {
  texte = LireChaine(ChampCode);
  return nullptr;
}

PErreurStatut TArticleUAJ::TerminerLecture() {
  namespace E = WinEtablissement;
  const std::uint8_t mode = ImportExport->Mode;
  if (mode == 1) {
    // 0 stands for no choice, and EtablissementDuRun then falls back on the main establishment.
    ImportExport->Etablissement = 0;
    return nullptr;
  }
  const std::string code = LireChaine(ChampCode);
  // Counted before the check, which may add an establishment: a count going from 1 to 2 puts the
  // number in EtablissementAjoute, while an unchanged count leaves that field alone.
  const std::uint32_t avant = E::NombreDEtablissements();
  std::uint32_t numero = 0;
  std::string message;
  if (!code.empty()) {
    if (!E::ControlerEtablissement(code, mode, numero, message))
      return message.empty() ? AbandonUAJ() : RefusUAJ(message);
  } else if (E::NombreDEtablissements() >= 2) {
    // With no code in the file and several establishments in the base, the run's own choice wins
    // over the current one.
    numero = ImportExport->Etablissement != 0 ? ImportExport->Etablissement
                                              : E::NumeroEtablissementCourant();
  } else if (mode == 2) {
    std::string rne, nom;
    std::uint32_t genre = 0;
    const auto& saisir = ImportExport::Services.SaisirDeuxiemeEtablissement;
    // Reached in mode 2 when the file has no code and the base has fewer than two establishments.
    // With no entry service installed, or an entry given up, the run is abandoned.
    if (!saisir || !saisir(rne, nom, genre)) return AbandonUAJ();
    if (!E::ControlerEtablissement(rne, mode, numero, message))
      return message.empty() ? AbandonUAJ() : RefusUAJ(message);
    E::ModifierNomEtablissementCourant(nom);
    E::ModifierGenreEtablissementCourant(genre);
  } else {
    numero = E::NumeroEtablissementPrincipal();
  }
  if (E::NombreDEtablissements() > avant) ImportExport->EtablissementAjoute = numero;
  E::AllerALEtablissement(numero);
  ImportExport->Etablissement = numero;
  return nullptr;
}

PErreurStatut TArticleUAJ::Transferer() {
  namespace E = WinEtablissement;
  const std::uint32_t etablissement = EtablissementDuRun();
  Associer(etablissement);
  if (!E::AllerALEtablissement(etablissement)) return ErreurTransfert();
  const std::string code = LireChaine(ChampCode);
  const std::uint8_t mode = ImportExport->Mode;
  bool reussi = true;
  if (mode == 1) reussi = E::ModifierNumeroRNEEtablissementCourant(code);
  // In modes 3 and 4, a file whose code differs from the establishment's leaves its name, address
  // and the rest untouched; only the STS number below is still written. Case does not count: 12ab
  // and 12AB are the same code.
  const bool autre = (mode == 3 || mode == 4) &&
                     MajusculesAnsi(code) != MajusculesAnsi(E::NumeroRNEEtablissementCourant());
  if (reussi && !autre) {
    std::string nom = LireChaine(ChampDenomPrinc);
    const std::string complement = LireChaine(ChampDenomCompl);
    if (!complement.empty()) nom += " " + complement;
    // The chain stops at the first write refused, the later ones are not tried, and the transfer
    // ends in an error.
    reussi =
        E::ModifierNomEtablissementCourant(nom) &&
        E::ModifierAdresseEtablissementCourant(LireChaine(ChampAdresse)) &&
        E::ModifierCPEtablissementCourant(LireChaine(ChampCodePostal)) &&
        E::ModifierVilleEtablissementCourant(LireChaine(ChampCommune)) &&
        E::ModifierTelSecretariatEtablissementCourant(LireChaine(ChampTelephone)) &&
        E::ModifierDateFichiersGEPEtablissementCourant(ImportExport->DateFichier) &&
        E::ModifierStatutEtablissementCourant(LireChaine(ChampStatut) == "prive" ? 1 : 0) &&
        E::ModifierSensibleEtablissementCourant(LireBooleen(ChampEtablissementSensible) ? 1 : 0) &&
        E::ModifierOrigineConstructionEtablissementCourant(E::OrigineSTS);
  }
  if (reussi) reussi = E::ModifierNumeroRNESTSEtablissementCourant(code);
  // Marked at the transfer rather than when the record is read: a run that
  // fails afterwards takes the mark back with the rest.
  if (reussi && mode <= 3) {
    reussi = E::ModifierOrigineConstructionEtablissements(E::OrigineSTS);
    // The marking above concerns the establishments as a whole, so the position is set again on
    // the run's own.
    E::AllerALEtablissement(etablissement);
  }
  return reussi ? nullptr : ErreurTransfert();
}

PErreurStatut TTableImportExportUAJ::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  AjouterLigne(
      [&](TArticle& a) {
        a.EcrireChaine(TArticleUAJ::ChampCode,
                       WinEtablissement::NumeroRNEEtablissement(importExport.Etablissement));
      },
      statut);
  return statut;
}

namespace ArticleUAJ {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportUAJ>(1, "TTableImportExportUAJ",
                                                       ClasseTArticleUAJ, 1, true, true);
}

}  // namespace ArticleUAJ

}  // namespace zem
