/*
 * Exports the base's alternations as rows that the exported courses can refer to. PreparerExport
 * walks the alternations through their shared unit, adds a row for each one that qualifies and
 * associates the alternation's number with that row. CompleterExport then works on the rows, not
 * on the base, and rewrites their codes in two modes, so it needs the table already filled. The
 * kind is registered under 27, the number ArticleCours passes when it turns an alternation row
 * into a key.
 */
#include "exchange/stsweb/ArticleAlternance.h"

#include "framework/Mathematique.h"
#include "model/courses/WinAlternance.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesAlternance[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleAlternance> ClasseTArticleAlternance{
    "TArticleAlternance", ProprietesAlternance, 3, "IDX_AlternanceParCode",
    {TArticleAlternance::ChampCode}};

const TClasseArticle& TArticleAlternance::ClasseArticle() const { return ClasseTArticleAlternance; }

PErreurStatut TArticleAlternance::GetValeurAttribut(int numeroChamp, std::string& texte) {
  if (numeroChamp < ChampCode || numeroChamp > ChampLibelleLong)
    return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  texte = LireChaine(numeroChamp);
  return nullptr;
}

PErreurStatut TTableImportExportAlternances::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  // The walk moves the unit's current record, so its position is noted here and put back at the
  // end; 0 means there was none to go back to.
  const std::uint32_t position = WinAlternance::Unite().NumeroCourant();
  WinAlternance::ParcourirAlternances(0, [&] {
    importExport.Progresser();
    const TAlternance& a = *WinAlternance::Unite().Tampon();
    const std::uint8_t choix = a.ChoixFrequence;
    // Keeps an alternation whose domain is not empty and whose frequency choice has exactly one
    // bit set: binary 0100 passes, 0000 and 0110 are skipped.
    if (a.DomaineAlternance.Vide() || TMethodesMathematique::NombreBitsAUn(&choix, 1) != 1)
      return false;
    const std::string code = a.Code.str();
    const std::uint32_t numero = WinAlternance::Unite().NumeroCourant();
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& r) {
          r.EcrireChaine(TArticleAlternance::ChampCode, code);
          r.EcrireChaine(TArticleAlternance::ChampLibelleCourt, code);
          r.EcrireChaine(TArticleAlternance::ChampLibelleLong, std::string());
        },
        statut);
    // A row that could not be added ends the walk, and the caller gets its error through statut.
    if (ligne == AucuneLigne) return true;
    AssocierNumero(numero, ligne);
    return false;
  });
  if (position != 0) WinAlternance::AllerALAlternance(position);
  return statut;
}

PErreurStatut TTableImportExportAlternances::CompleterExport(TImportExport& importExport) {
  if (importExport.Mode != 8 && importExport.Mode != 9) return nullptr;
  const std::uint32_t index = ClasseTArticleAlternance.NumeroIndex;
  // The row numbers are gathered before anything is changed, because the index is on the code
  // being rewritten. Changing "'Z" to "Z" during the walk could move it behind "B", so that the
  // next rank would give "Z" again and miss "B".
  std::vector<std::uint32_t> lignes;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t n = NumeroAuRang(rang, index);
    if (n == AucuneLigne) break;
    lignes.push_back(n);
  }
  for (const std::uint32_t n : lignes) {
    TArticle* a = Article(n);
    if (!a) continue;
    std::string code = a->LireChaine(TArticleAlternance::ChampCode);
    std::string sans;
    for (const char c : code)
      if (c != '\'') sans += c;
    if (sans == code) continue;
    // The change is made on a transient article that ModifierLigne applies to row n. A refusal is
    // logged and the loop goes on to the next row; the transient article is released either way.
    TArticle* copie = ClasseTArticleAlternance.ArticleTransitoire(this, n);
    copie->EcrireChaine(TArticleAlternance::ChampCode, sans);
    copie->EcrireChaine(TArticleAlternance::ChampLibelleCourt, sans);
    if (!ModifierLigne(n, *copie))
      importExport.Journaliser(1, MessageErreur());
    copie->Liberer();
  }
  return nullptr;
}

namespace ArticleAlternance {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportAlternances>(
      13, "TTableImportExportAlternances", ClasseTArticleAlternance, 27, false, true);
}

}  // namespace ArticleAlternance

}  // namespace zem
