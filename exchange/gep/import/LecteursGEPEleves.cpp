#include "exchange/gep/import/LecteursGEPEleves.h"

#include "exchange/gep/import/GEPdeDBF.h"
#include "framework/Exceptions.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinLieu.h"

namespace zem::LecteursGEPEleves {
namespace {

namespace G = GEPdeDBF;

// The second and third characters of a department code ("075" gives "75").
std::string Departement(const std::string& d) { return d.size() > 1 ? d.substr(1, 2) : std::string(); }

bool OutreMer(const std::string& d) { return d > "970" && d < "990"; }

std::uint32_t Lieu(const std::string& nom) {
  if (WinLieu::AllerAuLieuDeLibelle(nom) || WinLieu::CreerLieu(nom)) return WinLieu::Unite().NumeroCourant();
  return 0;
}

}  // namespace

void LireF_TCDP(TFichierDBase& f) {
  try {
    const std::string nature = G::Texte(f, "CDPNAT");
    const std::string code = G::Texte(f, "CDPCOP");
    const std::string departement = G::Texte(f, "CDPDPT");
    const std::string libelle = G::Texte(f, "CDPLIB");
    if (nature == "C") {
      WinLieu::CreerLieu(libelle + " (" + Departement(departement) + ")");
    } else if (nature == "D") {
      if (OutreMer(departement)) WinLieu::CreerLieu(libelle);
    } else if (nature == "P") {
      WinPays::CreerPays(libelle, libelle, code);
      WinLieu::CreerLieu(libelle);
    }
  } catch (const EZem&) {
    // A record that cannot be taken is passed over.
  }
}

void LireF_TABN(TFichierDBase& f) {
  try {
    if (G::Texte(f, "TABNAT") != "RG") return;
    const std::string code = G::Texte(f, "TABCOD").substr(0, 2);
    const std::string court = G::Texte(f, "TABLIC");
    const std::string libelle = G::Texte(f, "TABLIL");
    // A code given to another regime is taken back from it.
    if (WinRegime::AllerAuRegimeDeCodeGEP(code) && WinRegime::LibelleLongRegimeCourant() != libelle)
      WinRegime::ModifierCodeGEPRegimeCourant("");
    if (WinRegime::AllerAuRegimeDeLibelleLong(libelle)) {
      if (WinRegime::CodeGEPRegimeCourant() != code) WinRegime::ModifierCodeGEPRegimeCourant(code);
    } else if (WinRegime::CreerRegime(libelle)) {
      WinRegime::ModifierCodeGEPRegimeCourant(code);
      WinRegime::ModifierLibelleCourtRegimeCourant(court);
    }
  } catch (const EZem&) {
    // A record that cannot be taken is passed over.
  }
}

std::uint32_t LieuDeNaissance(const std::string& ville, const std::string& departement,
                              const std::string& pays) {
  if (departement <= "095") return Lieu(ville + " (" + Departement(departement) + ")");
  if (OutreMer(departement)) return Lieu(ville + " (" + departement + ")");
  if (WinLieu::AllerAuLieuDeLibelle(ville)) return WinLieu::Unite().NumeroCourant();
  if (departement != "999") return 0;
  WinPays::CreerPays(ville, ville, pays);
  return Lieu(ville);
}

}  // namespace zem::LecteursGEPEleves
