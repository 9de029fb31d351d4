/*
 * Carries the school year between the file's single record and the base. On import, Transferer may
 * move the base's year dates, then stores the year number on the run's establishment, each step
 * depending on the run's mode. On export, PreparerExport makes one row holding the year of the
 * base's first date.
 */
#include "exchange/stsweb/ArticleAnneeScolaire.h"

#include "framework/DateHeure.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesAnneeScolaire[] = {
    {"Annee", "Cardinal", tkInteger, nullptr, 0},
    {"DateDebut", "TDateTime", tkFloat, nullptr, 1},
    {"DateFin", "TDateTime", tkFloat, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleAnneeScolaire> ClasseTArticleAnneeScolaire{
    "TArticleAnneeScolaire", ProprietesAnneeScolaire, 3};

const TClasseArticle& TArticleAnneeScolaire::ClasseArticle() const {
  return ClasseTArticleAnneeScolaire;
}

PErreurStatut TArticleAnneeScolaire::GetValeurAttribut(int, std::string& texte) {
  texte = std::to_string(LireCardinal(ChampAnnee));
  return nullptr;
}

PErreurStatut TArticleAnneeScolaire::Transferer() {
  const std::uint8_t mode = ImportExport->Mode;
  if (mode == 1) {
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The base's dates are compared with the week of today, so a base whose dates were set from an
    // earlier week no longer matches and keeps them.
    const TDateTime semaine =
        WinPreference::DebutDeSemaine(static_cast<TDateTime>(JourEntier(Date())));
    const TDateTime debut = LireDateHeure(ChampDateDebut);
    // Only the dates a new base starts with are replaced; a date that could
    // not be read (0) is no year to move them to.
    if (debut != 0 && infos.DateDebutAnnee == semaine && infos.DateFinAnnee == semaine + 363) {
      // The start is brought back to the beginning of its week and the end is derived from it: 363
      // days later makes 364 days with both ends counted, or 52 whole weeks. The end date given by
      // the file is not used.
      infos.DateDebutAnnee =
          WinPreference::DebutDeSemaine(static_cast<TDateTime>(JourEntier(debut)));
      infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    }
  }
  // Modes 2 and 3 store the year too, though they leave the base's dates alone.
  if (mode >= 1 && mode <= 3) {
    const std::uint32_t etablissement = EtablissementDuRun();
    WinEtablissement::ModifierAnneeScolaireSTSEtablissement(
        etablissement, static_cast<std::int32_t>(LireCardinal(ChampAnnee)));
  }
  return nullptr;
}

PErreurStatut TTableImportExportAnneeScolaire::PreparerExport(TImportExport&) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  PErreurStatut statut;
  AjouterLigne(
      [&](TArticle& a) {
        a.EcrireCardinal(TArticleAnneeScolaire::ChampAnnee, static_cast<std::uint32_t>(annee));
      },
      statut);
  return statut;
}

namespace ArticleAnneeScolaire {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportAnneeScolaire>(
      3, "TTableImportExportAnneeScolaire", ClasseTArticleAnneeScolaire, 2, true, true);
}

}  // namespace ArticleAnneeScolaire

}  // namespace zem
