#pragma once
// The classes of which an individual of the national staff-and-services
// file is principal teacher. Nothing is transferred row by row: once the
// base's teachers and classes exist, the run walks these rows and puts each
// teacher on its class.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleProfesseurPrincipal : public TArticleSTS {
 public:
  enum : int { ChampNumeroIndividu = 0, ChampCodeStructure, ChampDateDebut, ChampDateFin };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

extern const TClasseArticleSTS<TArticleProfesseurPrincipal> ClasseTArticleProfesseurPrincipal;

namespace ArticleProfesseurPrincipal {
void Initialiser();
}  // namespace ArticleProfesseurPrincipal

}  // namespace zem
