#pragma once
// A teacher's share of a service in the national staff-and-services file:
// the individual, the hours and the weighting rate. The service reads its
// teachers when it is transferred; an export gathers the durations a
// teaching row receives at different rates into the one rate it writes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleEnseignant : public TArticleSTS {
 public:
  enum : int {
    ChampNumeroService = 0,
    ChampTypeRessource,
    ChampNumeroIndividu,
    ChampHeuresAgent,
    ChampTauxPonderation
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  PErreurStatut LierAuParent() override;
  bool EstValeurParDefautParNumeroChamp(int numeroChamp) override;
  // A national teacher's row, or a local one's.
  bool EstAExporter(PErreurStatut& statut) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

class TTableImportExportEnseignant : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;

  struct TDureePonderee {
    std::uint32_t Duree = 0;  // minutes
    double Taux = 1;
  };

  // The teaching rows of a service row, in individual order.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
  // An export gathers minutes into the rows: written as hours.
  PErreurStatut CompleterExport(TImportExport& importExport) override;
  // Their row numbers, found through the rows' index.
  std::vector<std::uint32_t> EnseignantsDuService(std::uint32_t service);
  // The rate to write for a teaching row that receives a further duration
  // at a rate: the rate of the largest duration, or the weighted mean when
  // that mean is a weighting STS-Web gave.
  double CombinerDureesPonderees(TArticle& enseignant, std::uint32_t minutes, double taux);

 private:
  // By teaching row: the durations it received, by rate.
  std::map<std::uint32_t, std::vector<TDureePonderee>> durees_;
};

extern const TClasseArticleSTS<TArticleEnseignant> ClasseTArticleEnseignant;

namespace ArticleEnseignant {
void Initialiser();
}  // namespace ArticleEnseignant

}  // namespace zem
