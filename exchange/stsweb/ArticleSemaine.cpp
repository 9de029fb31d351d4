/*
 * Makes the week rows of the alternations already exported and lists them again under their
 * alternation. PreparerExport reads the rows of table 27, finds each alternation in the base by
 * its code, and adds a dated row for each of its weeks within the year. The row number of the
 * alternation, stored in each week row, is what ListerEnfants searches on. Table 27 therefore has
 * to be filled first.
 */
#include "exchange/stsweb/ArticleSemaine.h"

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/stsweb/ArticleAlternance.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinPreference.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesSemaine[] = {
    {"NumeroAlternance", "Cardinal", tkInteger, nullptr, 0},
    {"DateDebut", "TDateTime", tkFloat, nullptr, 1},
};

// The week set of the alternation's frequency choice (the highest one set).
TypeDomaineHebdomadaire SemainesDuChoix(std::uint8_t choix) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  if (choix & 4) return infos.SemainesQ2;
  if (choix & 2) return infos.SemainesQ1;
  return infos.SemainesAnnee;
}

}  // namespace

const TClasseArticleSTS<TArticleSemaine> ClasseTArticleSemaine{
    "TArticleSemaine", ProprietesSemaine, 2, "IDX_SemaineParAlternanceEtDateDebut",
    {TArticleSemaine::ChampNumeroAlternance, TArticleSemaine::ChampDateDebut}};

const TClasseArticle& TArticleSemaine::ClasseArticle() const { return ClasseTArticleSemaine; }

PErreurStatut TArticleSemaine::GetValeurAttribut(int numeroChamp, std::string& texte) {
  if (numeroChamp != ChampDateDebut) return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  texte = TConversionImportExport::DateVersTexte(LireDateHeure(ChampDateDebut));
  return nullptr;
}

PErreurStatut TTableImportExportSemaines::PreparerExport(TImportExport& importExport) {
  TTableImportExport* alternances = importExport.Table(27);
  // Without the table of alternations there is nothing to hang weeks on, which is no error.
  if (!alternances) return nullptr;
  const TDateTime premierJour = WinPreference::InfosBaseCourante().DateDebutAnnee;
  const std::uint32_t position = WinAlternance::Unite().NumeroCourant();
  PErreurStatut statut;
  // Ranks start at 1 and end at the first AucuneLigne. A status set by AjouterLigne stops both
  // loops and is returned.
  for (std::uint32_t rang = 1; !statut; ++rang) {
    const std::uint32_t ligne = alternances->NumeroAuRang(rang, 0);
    if (ligne == AucuneLigne) break;
    TArticle* a = alternances->Article(ligne);
    // A row whose code is not found in the base is passed over, and the next rank is tried.
    if (!a || !WinAlternance::AllerALAlternanceDeCode(a->LireChaine(TArticleAlternance::ChampCode)))
      continue;
    const TAlternance& alternance = *WinAlternance::Unite().Tampon();
    const TypeDomaineHebdomadaire semaines =
        alternance.DomaineAlternance * SemainesDuChoix(alternance.ChoixFrequence);
    for (int n = 1; n <= 52 && !statut; ++n) {
      if (!semaines.Contient(n)) continue;
      // Week 1 is the week of the year's first date, which starts a week.
      const TDateTime debut = premierJour + 7.0 * (n - 1);
      AjouterLigne(
          [&](TArticle& s) {
            s.EcrireCardinal(TArticleSemaine::ChampNumeroAlternance, ligne);
            s.EcrireDateHeure(TArticleSemaine::ChampDateDebut, debut);
          },
          statut);
    }
  }
  // The walk moved the current alternation; the one that was current before is put back, if there
  // was one.
  if (position != 0) WinAlternance::AllerALAlternance(position);
  return statut;
}

void TTableImportExportSemaines::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  ListerLignesDe(ClasseTArticleSemaine.NumeroIndex, TArticleSemaine::ChampNumeroAlternance,
                 articleParent, liste);
}

namespace ArticleSemaine {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportSemaines>(28, "TTableImportExportSemaines",
                                                            ClasseTArticleSemaine, 28, false, true);
}

}  // namespace ArticleSemaine

}  // namespace zem
