#pragma once
// Article classes of the object data model's tests.

#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/Article.h"
#include "exchange/objectmodel/ChampsPublies.h"
#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/Table.h"

namespace zem::tests {

// A pupil: Nom (0), Age (1), Inscrit (2), Moyenne (3), Naissance (4), Code (5).
class TEleveTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
  std::string Nom() const { return LireChaine(0); }
  void SetNom(const std::string& v) { EcrireChaine(0, v); }
  std::int32_t Age() const { return LireEntier(1); }
  void SetAge(std::int32_t v) { EcrireEntier(1, v); }
  std::uint32_t Code() const { return LireCardinal(5); }
  void SetCode(std::uint32_t v) { EcrireCardinal(5, v); }
};

// The pupils' class declares a unique index on Nom ("ParNom", number 1).
class TClasseEleveTest : public TClasseArticleDe<TEleveTest> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DefinirIndex(TTable& table) const override;
};
extern const TClasseEleveTest ClasseTEleveTest;

// A class of its own fields and one without any: TEleveTest's descendants.
class TInterneTest : public TEleveTest {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
extern const TClasseArticleDe<TInterneTest> ClasseTInterneTest;
class TExterneTest : public TEleveTest {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
extern const TClasseArticleDe<TExterneTest> ClasseTExterneTest;

// A class without any field.
class TVideTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
extern const TClasseArticleDe<TVideTest> ClasseTVideTest;

// An enrolment: Eleve (0), a reference to a pupil kept in an index and
// accepting none, and NomEleve (1), read through the reference.
class TInscriptionTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
class TClasseInscriptionTest : public TClasseArticleDe<TInscriptionTest> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  std::unique_ptr<TListeChampsPublies> ListeChampsPublies() const override;
};
extern const TClasseInscriptionTest ClasseTInscriptionTest;

// A reference without index that refuses none.
class TLienTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
extern const TClasseArticleDe<TLienTest> ClasseTLienTest;

// A pupils' table of a base, filled through transient articles.
struct Eleves {
  TBase base;
  TTable* table = base.CreerTable(ClasseTEleveTest);

  std::uint32_t Ajouter(const std::string& nom, int age = 0);
  std::string Nom(std::uint32_t numero);
  // The names in the order of an index.
  std::vector<std::string> Ordre(std::uint32_t index);
};

}  // namespace zem::tests
