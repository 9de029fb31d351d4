/*
 * Brings each weighting rate read from the file into the base. The rate is turned into the integer
 * value that identifies a weighting, which is then looked up: found, it is only marked; missing,
 * it is created with the mark already set. The kind uses the general table class.
 */
#include "exchange/stsweb/ArticleTauxPonderation.h"

#include "framework/ShortString.h"
#include "model/resources/WinPonderation.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesTauxPonderation[] = {
    {"Taux", "Double", tkFloat, nullptr, 0},
    {"CpgeBts", "string", tkLString, nullptr, 1},
};

}  // namespace

const TClasseArticleSTS<TArticleTauxPonderation> ClasseTArticleTauxPonderation{
    "TArticleTauxPonderation",
    ProprietesTauxPonderation,
    2,
    "TauxPondParCode",
    {TArticleTauxPonderation::ChampTaux}};

const TClasseArticle& TArticleTauxPonderation::ClasseArticle() const {
  return ClasseTArticleTauxPonderation;
}

PErreurStatut TArticleTauxPonderation::Transferer() {
  const std::int32_t valeur = WinPonderation::ValeurDeTaux(LireReel(ChampTaux));
  // The search leaves the weighting found as the current one, and it is written to only if the
  // mark is missing.
  if (WinPonderation::AllerALaPonderationDeValeur(valeur)) {
    if (!WinPonderation::Unite().Tampon()->DepuisSTSWEB)
      WinPonderation::ModifierDepuisSTSWEBPonderationCourante(true);
  } else {
    WinPonderation::CreerPonderation(valeur, true);
  }
  return nullptr;
}

namespace ArticleTauxPonderation {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportSTS>(
      12, "TTableImportExportTauxPonderation", ClasseTArticleTauxPonderation, 7, true, true);
}

}  // namespace ArticleTauxPonderation

}  // namespace zem
