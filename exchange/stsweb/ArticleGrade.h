#pragma once
// The grades the individuals of the national staff-and-services file name:
// each goes with the base's grade of that label (25 characters), made when
// the base has none. Each is also noted in the national layer's grades
// store, where the GEP conversion finds the grade of an individual.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleGrade : public TArticleSTS {
 public:
  enum : int { ChampCode = 0 };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
  // The base's grade of the code (cut to 25) made, or found when its
  // label is there: true when a grade is current.
  bool ChercherOuCreerGrade();

 private:
  // The row's code (cut to 25) under the row's number in the national
  // layer's grades store, when the run made it.
  void NoterDansStockGEP();
};

extern const TClasseArticleSTS<TArticleGrade> ClasseTArticleGrade;

namespace ArticleGrade {
void Initialiser();
}  // namespace ArticleGrade

}  // namespace zem
