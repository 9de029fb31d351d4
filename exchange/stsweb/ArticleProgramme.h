#pragma once
// The programmes of the national staff-and-services file: the weekly hours
// of a subject in a formation, written into the imported formation's
// subjects as a duration of the base's grid.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleProgramme : public TArticleSTS {
 public:
  enum : int { ChampNumeroMEF = 0, ChampNumeroMatiere, ChampHoraire };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;
};

extern const TClasseArticleSTS<TArticleProgramme> ClasseTArticleProgramme;

namespace ArticleProgramme {

// What the national layer's reading of durations gives; stands in as said
// until installed.
struct TServicesDureeGEP {
  // A national duration (hours, the fraction in hundredths of an hour) in
  // half places of the base's grid. None: 0.
  std::function<std::int32_t(double heures)> DureeGEPVersDuree;
};
inline TServicesDureeGEP Services;

void Initialiser();

}  // namespace ArticleProgramme

}  // namespace zem
