#include "exchange/stsweb/ArticleIndemnite.h"

#include <map>

#include "model/relations/WinEtablissement.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesIndemnite[] = {
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 1},
    {"NumeroMEFStat4", "Cardinal", tkInteger, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleIndemnite> ClasseTArticleIndemnite{
    "TArticleIndemnite", ProprietesIndemnite, 3, "IndemniteParNumeroIndividuEtNumeroStructure",
    {TArticleIndemnite::ChampNumeroIndividu, TArticleIndemnite::ChampNumeroStructure}};

const TClasseArticle& TArticleIndemnite::ClasseArticle() const { return ClasseTArticleIndemnite; }

PErreurStatut TArticleIndemnite::GetValeurAttribut(int numeroChamp, std::string& texte) {
  static const std::uint8_t tables[] = {13, 15, 6};
  if (numeroChamp < ChampNumeroIndividu || numeroChamp > ChampNumeroMEFStat4)
    return std::make_unique<TErreurStatut>("TArticleIndemnite.GetValeurAttribut : Champ Inconnu !",
                                           TErreurStatut::StatutErreur |
                                               TErreurStatut::StatutARapporter);
  PErreurStatut statut;
  texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp),
                                                            tables[numeroChamp], statut,
                                                            *ImportExport)
                       : std::string();
  return statut;
}

void TTableImportExportINDEMNITE::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  TListeArticles toutes;
  ListerLignesDe(ClasseTArticleIndemnite.NumeroIndex, TArticleIndemnite::ChampNumeroIndividu,
                 articleParent, toutes);
  for (int i = 0; i < toutes.NombreElements() && i < 2; ++i)
    if (TArticle* a = toutes.Article(i)) {
      liste.AjouterArticle(Article(a->Numero()));
      a->Liberer();
    }
}

PErreurStatut TTableImportExportINDEMNITE::CompleterExport(TImportExport& importExport) {
  std::map<std::uint32_t, int> parStructure, parIndividu;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t n = NumeroAuRang(rang, ClasseTArticleIndemnite.NumeroIndex);
    if (n == AucuneLigne) break;
    if (TArticle* a = Article(n)) {
      ++parStructure[a->LireCardinal(TArticleIndemnite::ChampNumeroStructure)];
      ++parIndividu[a->LireCardinal(TArticleIndemnite::ChampNumeroIndividu)];
    }
  }
  const int limite =
      WinEtablissement::SensibleEtablissement(importExport.Etablissement) != 0 ? 2 : 1;
  for (const auto& [structure, nombre] : parStructure)
    if (nombre > limite) importExport.MarquerControle(6);
  for (const auto& [individu, nombre] : parIndividu)
    if (nombre > limite) importExport.MarquerControle(7);
  return nullptr;
}

namespace ArticleIndemnite {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportINDEMNITE>(
      26, "TTableImportExportINDEMNITE", ClasseTArticleIndemnite, 23, false, true);
}

}  // namespace ArticleIndemnite

}  // namespace zem
