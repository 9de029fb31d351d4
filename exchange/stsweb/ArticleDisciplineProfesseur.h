#pragma once
// The disciplines of an individual of the national staff-and-services file
// with their hours: each makes the imported discipline of its code; the
// discipline of the most hours carries the teacher's whole service, which
// becomes the imported teacher's quota and main discipline. The teachers'
// update gives the matched teachers that discipline where they have none.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleDisciplineProfesseur : public TArticleSTS {
 public:
  enum : int { ChampNumeroIndividu = 0, ChampCodeDiscipline, ChampLibelle, ChampHeures };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;
  // The teachers' update of the discipline of the teacher the individual
  // was matched with.
  PErreurStatut MettreAJourDiscipline();

 private:
  // The imported discipline of the code, made with its label when new.
  void CreerDisciplineGEP();
};

class TTableImportExportDisciplineProfesseur : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // Of each individual's disciplines, those of the most hours carry the
  // sum of its hours, the others none (-1).
  PErreurStatut PreparerTransfert(TImportExport& importExport) override;
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
  // The teachers' update over every discipline row, by individual.
  PErreurStatut MettreAJourVS(TImportExport& importExport);
};

extern const TClasseArticleSTS<TArticleDisciplineProfesseur> ClasseTArticleDisciplineProfesseur;

namespace ArticleDisciplineProfesseur {
void Initialiser();
}  // namespace ArticleDisciplineProfesseur

}  // namespace zem
