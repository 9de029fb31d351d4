/*
 * Holds the rows linking an individual to an AHE with a number of hours, and gives their fields as
 * text for the export. AjouterARE keeps one row per pair and sums the hours of repeated links,
 * using the set ajoutes_ to tell a repeat from a first link. The index on both numbers serves that
 * lookup as well as the listing under an individual.
 */
#include "exchange/stsweb/ArticleARE.h"

#include "exchange/objectmodel/ConversionImportExport.h"

namespace zem {

namespace {

// The last number of each entry is the field's position and must match the Champ constants, which
// the readers and writers use.
const TInfoPropriete ProprietesARE[] = {
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroAHE", "Cardinal", tkInteger, nullptr, 1},
    {"Heures", "Double", tkFloat, nullptr, 2},
};

}  // namespace

// The individual comes first in the key so that one individual's rows lie together in the index,
// ordered by AHE.
const TClasseArticleSTS<TArticleARE> ClasseTArticleARE{
    "TArticleARE", ProprietesARE, 3, "AREParNumeroIndividuEtNumeroAHE",
    {TArticleARE::ChampNumeroIndividu, TArticleARE::ChampNumeroAHE}};

const TClasseArticle& TArticleARE::ClasseArticle() const { return ClasseTArticleARE; }

PErreurStatut TArticleARE::GetValeurAttribut(int numeroChamp, std::string& texte) {
  PErreurStatut statut;
  switch (numeroChamp) {
    case ChampNumeroIndividu:
    case ChampNumeroAHE:
      // The stored number is exported as the key of the article it refers to. Without a current
      // ImportExport the text is empty and the status null.
      texte = ImportExport ? ImportExport::NumeroArticleVersCle(
                                 LireCardinal(numeroChamp), numeroChamp == ChampNumeroAHE ? 4 : 13,
                                 statut, *ImportExport)
                           : std::string();
      return statut;
    case ChampHeures:
      texte = TConversionImportExport::ReelVersTexte(LireReel(ChampHeures));
      return nullptr;
    default:
      return std::make_unique<TErreurStatut>("TArticleARE.GetValeurAttribut : Champ Inconnu !",
                                             TErreurStatut::StatutErreur |
                                                 TErreurStatut::StatutARapporter);
  }
}

// Adding (7, 12, 1.5) makes a row; adding (7, 12, 2.0) later finds the same row and leaves it with
// 3.5 hours.
PErreurStatut TTableImportExportARE::AjouterARE(std::uint32_t numeroIndividu,
                                                std::uint32_t numeroAHE, double heures) {
  PErreurStatut statut;
  // A second link of the individual to the same AHE finds its row taken:
  // its hours join that row's rather than being dropped.
  const std::uint32_t ligne = AjouterLigne(
      [&](TArticle& a) {
        a.EcrireCardinal(TArticleARE::ChampNumeroIndividu, numeroIndividu);
        a.EcrireCardinal(TArticleARE::ChampNumeroAHE, numeroAHE);
        a.EcrireReel(TArticleARE::ChampHeures, heures);
      },
      statut, ClasseTArticleARE.NumeroIndex);
  if (statut || ligne == AucuneLigne) return statut;
  TArticle* a = Article(ligne);
  if (a && (a->LireCardinal(TArticleARE::ChampNumeroIndividu) != numeroIndividu ||
            a->LireCardinal(TArticleARE::ChampNumeroAHE) != numeroAHE))
    return nullptr;
  // AjouterLigne's row number does not say whether the row is new; its presence in ajoutes_ does.
  // On a first link the hours are already written, and adding them here would count them twice.
  if (a && NombreArticles > 0 && ajoutes_.count(ligne)) {
    // The sum is made on a transient copy and stored through ModifierLigne, so the row changes
    // only if the store accepts it.
    TArticle* copie = ClasseTArticleARE.ArticleTransitoire(this, ligne);
    copie->EcrireReel(TArticleARE::ChampHeures, copie->LireReel(TArticleARE::ChampHeures) + heures);
    const bool reussi = ModifierLigne(ligne, *copie);
    // Released before the result is tested, so both outcomes free the copy.
    copie->Liberer();
    if (!reussi)
      return std::make_unique<TErreurStatut>(MessageErreur(),
                                             TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  }
  // Recorded only after success; inserting a row already present changes nothing.
  ajoutes_.insert(ligne);
  return nullptr;
}

void TTableImportExportARE::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  // Selects through the key's first field, the individual's number, taken from the parent article.
  ListerLignesDe(ClasseTArticleARE.NumeroIndex, TArticleARE::ChampNumeroIndividu, articleParent,
                 liste);
}

namespace ArticleARE {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportARE>(25, "TTableImportExportARE",
                                                       ClasseTArticleARE, 24, false, true);
}

}  // namespace ArticleARE

}  // namespace zem
