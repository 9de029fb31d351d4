#include "exchange/gep/import/LecteursGEPProfesseurs.h"

#include <string>

#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"

namespace zem::LecteursGEPProfesseurs {

namespace G = GEPdeDBF;

void LireX_IND(TFichierDBase& f) {
  TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  p.Etablissement = G::EtablissementImport();
  p.NumeroIndividu = G::Texte(f, "NUMIND");
  p.Nom = G::Texte(f, "AINOMU");
  p.Prenom = G::Texte(f, "AIPREN");
  if (G::DispositionCourante() == G::DispositionReduite) p.Abreviation = G::Texte(f, "AIABRE");
  const std::string civilite = G::Texte(f, "AICIVI");
  p.Sexe = civilite.size() < 2 ? 0 : civilite[1] == 'L' ? 3 : civilite[1] == 'M' ? 2 : 1;
  // A teacher already staged keeps what was staged.
  WinProfesseurGEP::InsererProfesseurGEPCourant();
}

}  // namespace zem::LecteursGEPProfesseurs
