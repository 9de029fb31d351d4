#pragma once
// The article of an academy in an import from the national staff-and-
// services file: its code and name as the file gives them, and the
// establishment article it was read under. Transferred, its name becomes
// the academy of that establishment in the base.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ArticleImportExport.h"

namespace zem {

class TArticleAcademie : public TArticleImportExport {
 public:
  const TClasseArticle& ClasseArticle() const override;

  std::string Code() const { return LireChaine(0); }
  void SetCode(const std::string& v) { EcrireChaine(0, v); }
  std::string Libelle() const { return LireChaine(1); }
  void SetLibelle(const std::string& v) { EcrireChaine(1, v); }
  // The establishment article of the import; 2147483647 for none.
  std::uint32_t NumeroEtablissement() const { return LireCardinal(2); }
  void SetNumeroEtablissement(std::uint32_t v) { EcrireCardinal(2, v); }

  // The name written into the establishment the import's establishment
  // article went to, through the establishment's setter.
  PErreurStatut Transferer() override;
  // Field 0 the code, 1 the name.
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  // The establishment article it was read under.
  PErreurStatut LierAuParent() override;
};

// The table kind of the establishments of an import.
inline constexpr int NumeroTableEtablissements = 1;

extern const TClasseArticleDe<TArticleAcademie> ClasseTArticleAcademie;

namespace ArticleAcademie {

// Module start: the academies' row of the registry (read with the
// establishment, imported only).
void Initialiser();

}  // namespace ArticleAcademie

}  // namespace zem
