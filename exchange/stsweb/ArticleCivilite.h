#pragma once
// The civilities of the national staff-and-services file: each row goes
// with the base's civility of its short label, none being made.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleCivilite : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

extern const TClasseArticleSTS<TArticleCivilite> ClasseTArticleCivilite;

namespace ArticleCivilite {
void Initialiser();
}  // namespace ArticleCivilite

}  // namespace zem
