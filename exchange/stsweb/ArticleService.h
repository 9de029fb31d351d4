#pragma once
// The services of the national staff-and-services file: weekly hours of a
// subject in a course mode, given to a division or a group, by the teachers
// named. Each becomes an imported service of the base per teacher; once the
// whole file is in the base, the services make the base's courses, linked to
// their classes, their teachers and the imported service, and the
// co-teaching services of one structure share their courses.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleService : public TArticleSTS {
 public:
  enum : int {
    ChampNumeroMatiere = 0,
    ChampNumeroModCours,
    ChampNumeroStructure,
    ChampEstGroupe,
    ChampHeure,
    ChampCoEnseignement
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;
  // The export's texts: the subject's and course mode's codes, the hours
  // (none written for 0) and whether it is co-teaching.
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;

  // The service's teaching rows, through their index; false when the run
  // has no teachers' table.
  bool ListerEnseignants(std::vector<std::uint32_t>& enseignants) const;
  // The courses of the service, for each teacher (one pass for a
  // co-teaching service, with every teacher); the courses made added to
  // coursCrees when given.
  PErreurStatut CreerCours(const std::vector<std::uint32_t>& enseignants,
                           std::vector<std::uint32_t>* coursCrees, bool avecMatiere);
  // One course of the rest (in half places), the rest lessened by it.
  bool CreerUnCours(std::uint32_t matiere, std::uint32_t modalite, std::int32_t& reste);
  // The current course linked to the service's class or the classes of its
  // group's divisions.
  bool AjouterStructure();
  bool AjouterEnseignants(const std::vector<std::uint32_t>& enseignants, bool avecMatiere);
  bool AjouterEnseignant(std::uint32_t enseignant, bool premier, bool avecMatiere);
  bool MatiereDuService(std::uint32_t& matiere) const;
  bool ModaliteDuService(std::uint32_t& modalite) const;
  bool ClasseDeDivision(std::uint32_t& classe, std::uint32_t divisionGEP) const;

  // The courses of a group of co-teaching services of one structure: made
  // from the first, every other one's first teacher added to them.
  static PErreurStatut CreerCoursCoEnseignement(const std::vector<TArticleService*>& services,
                                                TImportExport& importExport);
  // The subject of shared co-teaching courses ("COENS"), made when missing.
  static std::uint32_t MatiereCoEnseignement();

  // The hours of the file in half places of the grid.
  std::int32_t DureeConvertie(double heures) const;

 private:
  PErreurStatut ErreurCreation() const;
};

class TTableImportExportService : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // The base's courses from every service read.
  PErreurStatut GenererCours(TImportExport& importExport);
  // The services of a division or group row, by subject and course mode.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
  static bool EstDuMemeCoEnseignement(const std::vector<TArticleService*>& services,
                                      const TArticleService& service);
};

class TClasseArticleService : public TClasseArticleSTS<TArticleService> {
 public:
  using TClasseArticleSTS<TArticleService>::TClasseArticleSTS;
  void DefinirIndex(TTable& table) const override;
  // The index of the generation's order.
  mutable std::uint32_t NumeroIndexCoEnseignement = AucuneLigne;
};

extern const TClasseArticleService ClasseTArticleService;

namespace ArticleService {
void Initialiser();
}  // namespace ArticleService

}  // namespace zem
