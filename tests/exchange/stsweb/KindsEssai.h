#pragma once
// Small record kinds of the tests, one per table number of the element
// table: six text fields (0 to 5), the parent's row (6) and the log of the
// conversions (7). Texts steer them: a field "ERREUR" fails its conversion,
// "AVERTIR" warns, "EXCEPTION" raises; a record whose field 0 is "REFUS" is
// refused when its reading ends; at the transfer, field 0 "ERREUR" fails,
// "AVERTIR" warns, "USAGER" warns the user, anything else is transferred
// and associated with 1000 + its number. A nested kind needs its parent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"

namespace zem::tests {

class TArticleEssai : public TArticleImportExport {
 public:
  virtual int NumeroTableEssai() const = 0;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  PErreurStatut TerminerLecture() override;
  PErreurStatut Transferer() override;
};

class TTableEssai : public TTableImportExport {
 public:
  TTableEssai(const TClasseArticle& classe, TBase* base, std::uint8_t numero);
  const char* NomClasse() const override { return nom_.c_str(); }

 private:
  std::string nom_;
};

// The field 0 of every record transferred, in order.
std::vector<std::string>& Transferes();
// What a record transferred does in the base besides (nothing when empty).
std::function<void(const std::string& code)>& AuTransfert();

// The kinds registered, in the order of their numbers (or of the order
// given), for the life of the object, in place of the program's own, or
// beside them for the numbers the program has no kind of yet.
class TKindsEssai {
 public:
  explicit TKindsEssai(const std::vector<int>& numeros = {}, bool aCoteDuProgramme = false);
  ~TKindsEssai();

 private:
  std::vector<std::string> classes_;
  std::vector<TLigneRegistreSTS> kinds_;
};

// The rows of an open table: "field0|field1|link|log" each.
std::vector<std::string> Lignes(TImportExport& ie, int numero);

}  // namespace zem::tests
