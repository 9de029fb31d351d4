#pragma once
// The placed courses sent back to STS-Web, under the teaching row of the
// teacher who gives them: alternation, day of the week, start and length.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleCours : public TArticleSTS {
 public:
  enum : int {
    ChampNumeroEnseignant = 0,
    ChampNumeroAlternance,
    ChampJourSemaine,
    ChampHeureDebut,
    ChampDuree,
    ChampCodeMatiereEtablissement,
    ChampCodeSalle
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  bool EstValeurParDefautParNumeroChamp(int numeroChamp) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

class TTableImportExportCours : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // The courses of a teaching row, by day and start.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
};

extern const TClasseArticleSTS<TArticleCours> ClasseTArticleCours;

namespace ArticleCours {
void Initialiser();
}  // namespace ArticleCours

}  // namespace zem
