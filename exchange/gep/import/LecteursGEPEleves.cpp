#include "exchange/gep/import/LecteursGEPEleves.h"

#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinCivilite.h"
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

namespace R = WinResponsableGEP;

// A guardian read: its record and the key its telephones are given by.
struct TLu {
  TResponsableGEP Fiche;
  std::string Cle;
  bool Nomme() const { return !Fiche.Nom.vue().empty(); }
  bool MemesNoms(const TResponsableGEP& r) const { return r.Nom == Fiche.Nom && r.Prenoms == Fiche.Prenoms; }
};

std::string Ascii(const std::string& t) {
  return MajusculesAnsi(PagesDeCode::Convertir(t, 1252, PagesDeCode::CP_US_ASCII));
}

TLu Guardian(const TFichierDBase& f, const char* nom, const char* prenoms, const char* adresse1,
             const char* adresse2, const char* cp, const char* ville) {
  TLu l;
  R::InitialiserResponsableGEP(l.Fiche);
  if (G::Texte(f, nom).empty()) return l;
  l.Fiche.Nom = G::Texte(f, nom);
  l.Fiche.Prenoms = G::Texte(f, prenoms);
  l.Fiche.Adresse1 = G::Texte(f, adresse1);
  if (adresse2) l.Fiche.Adresse2 = G::Texte(f, adresse2);
  l.Fiche.CodePostal = G::Texte(f, cp);
  l.Fiche.Ville = G::Texte(f, ville);
  l.Cle = Ascii(l.Fiche.Nom.str() + " " + l.Fiche.Prenoms.str());
  return l;
}

// The six fields a guardian takes from what was read.
void MettreAJour(const TLu& l) {
  R::ModifierAdresse1ResponsableGEPCourant(l.Fiche.Adresse1.str());
  R::ModifierAdresse2ResponsableGEPCourant(l.Fiche.Adresse2.str());
  R::ModifierCodePostalResponsableGEPCourant(l.Fiche.CodePostal.str());
  R::ModifierVilleResponsableGEPCourant(l.Fiche.Ville.str());
  R::ModifierTelephoneResponsableGEPCourant(l.Fiche.Telephone.str());
  R::ModifierTelephonePortableResponsableGEPCourant(l.Fiche.TelephonePortable.str());
}

std::uint32_t TrouverOuCreer(const TLu& l) {
  *R::Unite().Tampon() = l.Fiche;
  if (R::InsererResponsableGEPCourant()) return R::Unite().NumeroCourant();
  std::uint32_t trouve = 0;
  WinCivilite::ParcourirCivilites(0, [&] {
    if (!R::AllerAuResponsableGEPDeNom(l.Fiche.Nom.vue(), l.Fiche.Prenoms.vue(), l.Fiche.Adresse1.vue(),
                                       WinCivilite::Unite().NumeroCourant()))
      return false;
    MettreAJour(l);
    trouve = R::Unite().NumeroCourant();
    return true;
  });
  return trouve != 0 ? trouve : R::NumeroResponsableGEPParDefaut();
}

// A guardian of the pair: neither none nor the default one.
bool Reel(std::uint32_t r) { return r != 0 && r != R::NumeroResponsableGEPParDefaut() && R::ExisteResponsableGEP(r); }

}  // namespace

void LireF_ERE(TFichierDBase& f) {
  TLu r1 = Guardian(f, "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "ERELCOM");
  TLu r2 = Guardian(f, "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREALCOM");
  for (int n = 1; n <= 3; ++n) {
    const std::string cle = Ascii(G::Texte(f, "ERENP" + std::to_string(n)));
    for (TLu* l : {&r1, &r2})
      if (l->Nomme() && cle == l->Cle) {
        l->Fiche.Telephone = G::Texte(f, "EREPP" + std::to_string(n));
        l->Fiche.TelephonePortable = G::Texte(f, "EREEP" + std::to_string(n));
      }
  }
  std::int32_t numero = 0;
  if (!TryStrToInt(G::Texte(f, "ERENO"), numero) || numero <= 0) return;
  const auto numeroPaire = static_cast<std::uint32_t>(numero);
  const std::uint32_t defaut = R::NumeroResponsableGEPParDefaut();
  namespace P = WinResponsablesEleveGEP;
  if (P::CreerResponsablesEleveGEP(numeroPaire)) {
    const std::uint32_t premier = r1.Nomme() ? TrouverOuCreer(r1) : defaut;
    const std::uint32_t second = r2.Nomme() ? TrouverOuCreer(r2) : defaut;
    if (P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numeroPaire)) {
      P::ModifierResponsableGEP1ResponsablesEleveGEPCourant(premier);
      P::ModifierResponsableGEP2ResponsablesEleveGEPCourant(second);
    }
    return;
  }
  if (!P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numeroPaire)) return;
  const std::uint32_t g1 = P::Unite().Tampon()->ResponsableGEP1, g2 = P::Unite().Tampon()->ResponsableGEP2;
  std::uint32_t premier = defaut, second = defaut;
  // A guardian already in the pair is brought up to date only from the
  // guardian read under its names, whichever place the file gives it.
  const auto garder = [&](std::uint32_t g, const TLu& meme, std::uint32_t& place, const TLu& autre,
                          std::uint32_t& autrePlace) {
    if (!Reel(g) || !R::AllerAuResponsableGEP(g)) return;
    const TResponsableGEP actuel = *R::Unite().Tampon();
    if (meme.Nomme() && meme.MemesNoms(actuel)) {
      MettreAJour(meme);
      place = g;
    } else if (autre.Nomme() && autre.MemesNoms(actuel)) {
      MettreAJour(autre);
      autrePlace = g;
    } else if (meme.Nomme()) {
      place = TrouverOuCreer(meme);
    }
  };
  garder(g1, r1, premier, r2, second);
  garder(g2, r2, second, r1, premier);
  // A guardian the file names is in the pair, even when the decisions above
  // left its place to none (a guardian already there taken for the other
  // place).
  if (premier == defaut && r1.Nomme()) premier = TrouverOuCreer(r1);
  if (second == defaut && r2.Nomme()) second = TrouverOuCreer(r2);
  if (P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numeroPaire)) {
    P::ModifierResponsableGEP1ResponsablesEleveGEPCourant(premier);
    P::ModifierResponsableGEP2ResponsablesEleveGEPCourant(second);
  }
}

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
