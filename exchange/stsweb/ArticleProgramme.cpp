/*
 * Links imported subjects to imported formations, with the hours of the programme turned into a
 * duration. Convertir resolves the two codes of a row into row numbers, and Transferer turns those
 * into records through their associations, then creates the link or finds it. The conversion of
 * hours is a service installed from outside, which the service rows use too.
 */
#include "exchange/stsweb/ArticleProgramme.h"

#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "framework/Crochets.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesProgramme[] = {
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroMatiere", "Cardinal", tkInteger, nullptr, 1},
    {"Horaire", "Double", tkFloat, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleProgramme> ClasseTArticleProgramme{
    "TArticleProgramme",
    ProprietesProgramme,
    3,
    "ProgrammeParNumeroMEFEtNumeroMatiere",
    {TArticleProgramme::ChampNumeroMEF, TArticleProgramme::ChampNumeroMatiere}};

const TClasseArticle& TArticleProgramme::ClasseArticle() const { return ClasseTArticleProgramme; }

PErreurStatut TArticleProgramme::Convertir(int numeroChamp, const std::string& texte) {
  if (numeroChamp == ChampNumeroMEF) return ConvertirCode(numeroChamp, texte, 11, true);
  // 10 is the table number with which ArticleMatiere registers the subjects.
  if (numeroChamp == ChampNumeroMatiere) return ConvertirCode(numeroChamp, texte, 10, true);
  return TArticleSTS::Convertir(numeroChamp, texte);
}

PErreurStatut TArticleProgramme::Transferer() {
  namespace R = WinRelationMatiereMEFGEP;
  std::uint32_t matiere = 0, mef = 0;
  // Both records must already be associated with their rows, so subjects and formations have to be
  // transferred before programmes.
  if (!Associe(10, ChampNumeroMatiere, matiere) || !Associe(11, ChampNumeroMEF, mef))
    return ErreurTransfert();
  // The duration is written only on a link just created, and is 0 while no conversion is
  // installed. A link that already exists is only found and associated.
  if (R::CreerRelationMatiereMEFGEP(matiere, mef, 0)) {
    const auto& duree = ArticleProgramme::Services.DureeGEPVersDuree;
    if (!R::ModifierDureeServiceRelationMatiereMEFGEPCourante(duree ? duree(LireReel(ChampHoraire))
                                                                    : 0))
      return ErreurTransfert();
  } else if (!R::AllerALaRelationMatiereMEFGEP(matiere, mef, 0)) {
    return ErreurTransfert();
  }
  Associer(R::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleProgramme {

void Initialiser() {
  Crochets::Declarer("ArticleProgramme::Services", "zem_exchange_stsweb", Services,
                     {ZEM_CROCHET(TServicesDureeGEP, DureeGEPVersDuree, "FicMenusOperations")});
  // This empties the services, so the conversion has to be installed after Initialiser has run.
  Services = {};
  ImportExport::EnregistrerKind(10, "TTableImportExportProgramme", ClasseTArticleProgramme, 12,
                                true, false);
}

}  // namespace ArticleProgramme

}  // namespace zem
