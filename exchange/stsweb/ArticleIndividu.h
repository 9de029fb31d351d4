#pragma once
// The individuals of the establishment's staff in the national
// staff-and-services file: an individual who teaches becomes an imported
// teacher of the run's establishment, with the details the conversion into
// the base reads (birth name, birth date, grade, function, service quota);
// the teachers' update refreshes the matched teachers' birth date, grade
// and function from them.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleIndividu : public TArticleSTS {
 public:
  enum : int {
    ChampTypeRessource = 0,
    ChampId,
    ChampSexe,
    ChampNumeroCivilite,
    ChampNomUsage,
    ChampNomPatronimique,
    ChampPrenom,
    ChampDateNaissance,
    ChampNumeroGrade,
    ChampNumeroFonction
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  // Written only for a national teacher who has AHE hours or an allowance.
  bool EstAExporter(PErreurStatut& statut) override;
  void GetCode(std::string& texte) override;
  void PreparerRechercheParCode(const std::string& texte, int& numeroIndex) override;
  // A row starts with neither grade nor function.
  PErreurStatut LierAuParent() override;
  PErreurStatut Transferer() override;

  // Whether the individual teaches in the establishment: a local one always,
  // a national one when its function is none, "ENS" or "FIJ".
  bool EstEnseignant(bool& estLocal);
  // The teachers' update of the base's teacher this individual stands for.
  PErreurStatut MettreAJourProfesseur();
  // The individual's rows of hours on the establishment's AHE from
  // STS-Web, for an export; the current teacher is the individual's.
  PErreurStatut AjouterARE();

 private:
  std::string CodeFonction();
  // The grade's row kept in the national layer's grades store, with its
  // label, so that the conversion finds the base grade its details name.
  void NoterGrade(std::uint32_t rang);
};

class TTableImportExportIndividu : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // The teachers' update over every individual, in the order of their ids.
  PErreurStatut MettreAJourVS(TImportExport& importExport);
};

extern const TClasseArticleSTS<TArticleIndividu> ClasseTArticleIndividu;

namespace ArticleIndividu {
void Initialiser();
}  // namespace ArticleIndividu

}  // namespace zem
