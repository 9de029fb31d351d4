#pragma once
// The weighting rates of the national staff-and-services file: each gives
// the base the weighting of its value in thousandths, marked as coming
// from the file.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleTauxPonderation : public TArticleSTS {
 public:
  enum : int { ChampTaux = 0, ChampCpgeBts };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

extern const TClasseArticleSTS<TArticleTauxPonderation> ClasseTArticleTauxPonderation;

namespace ArticleTauxPonderation {
void Initialiser();
}  // namespace ArticleTauxPonderation

}  // namespace zem
