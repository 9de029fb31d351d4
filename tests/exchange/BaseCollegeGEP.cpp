#include "BaseCollegeGEP.h"

#include <cstdint>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "framework/FIO.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinPreference.h"

namespace zem::tests {

bool ConstruireBaseDuDossierGEPDuCollege(const std::string& dossier, std::string& erreur) {
  namespace G = GEPdeDBF;
  generateur::NouvelleBase(0);
  G::DefinirEtablissementImport(0);
  generateur::TBaseGeneree base;
  if (!generateur::Generer(1, generateur::College(), base, &erreur) || !generateur::AjouterFormations(base, &erreur))
    return false;
  if (!generateur::DonnerIdentiteEtablissement(false)) {
    erreur = "no identity for the establishment";
    return false;
  }
  const std::string gep = FIO::JoindreChemin(dossier, "College-GEP");
  if (!generateur::EcrireDossierGep(gep, base, nullptr, &erreur)) return false;
  generateur::NouvelleBase(0);
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  std::uint32_t etablissement = 0;
  const bool lu = G::ConstruireCatalogueGEP(gep, true) && G::EtablissementDeLImport(gep, etablissement, 0) &&
                  G::LireFichiersGEP();
  if (lu) ZemDeGEP::ConstruireBaseDepuisGEP();
  G::LibererCatalogueGEP();
  GEPStruc::OperationGEP = 0;
  G::DefinirEtablissementImport(0);
  if (!lu) {
    erreur = "the GEP folder was not read";
    return false;
  }
  if (auto c = WinConstanteGEP::Unite().Vue().Curseur(0); c.Suivant())
    WinPreference::InfosBaseCourante().DenominateurAlternance = c->NombreSemaines;
  return true;
}

}  // namespace zem::tests
