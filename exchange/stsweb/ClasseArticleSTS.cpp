#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

std::uint32_t TTableImportExportSTS::AjouterLigne(
    const std::function<void(TArticle& article)>& remplir, PErreurStatut& statut,
    std::uint32_t indexRetrouver) {
  TArticle* a = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  remplir(*a);
  std::uint32_t numero = AucuneLigne;
  if (std::unique_ptr<TErreur> erreur = a->Creer(this)) {
    int trouve = 2;
    const std::uint32_t rang =
        indexRetrouver == AucuneLigne ? AucuneLigne : Chercher(*a, indexRetrouver, trouve);
    if (trouve == 0)
      numero = NumeroAuRang(rang, indexRetrouver);
    else
      statut = TErreurStatut::CreerDepuisException(
          std::move(erreur), TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  } else {
    numero = a->Numero();
  }
  a->Liberer();
  return numero;
}

namespace ImportExport {

namespace {
bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string SansBlancsFinaux(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

std::string SansBlancsAutour(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  return SansBlancsFinaux(texte);
}

}  // namespace ImportExport

}  // namespace zem
