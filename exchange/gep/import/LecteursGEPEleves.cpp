/*
 * Takes the records of the student files one at a time and stages what they hold: guardians and
 * their pairs, places, countries, regimes, students, and the links from students to subjects and
 * groups. The readers pass data to one another through the tables. A student record finds its pair
 * by ERENO and its regime by the code LireF_TABN stored, so those files have to be read before the
 * students, and the students before their groups. Setters act on a table's current record, which
 * makes the order of searches matter. The state kept here between records is ElevesLus, which
 * CommencerLecture empties.
 */
#include "exchange/gep/import/LecteursGEPEleves.h"

#include <unordered_set>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::LecteursGEPEleves {
namespace {

namespace G = GEPdeDBF;

// The second and third characters of a department code ("075" gives "75").
std::string Departement(const std::string& d) { return d.size() > 1 ? d.substr(1, 2) : std::string(); }

// The comparison is on text with both ends excluded: "971" and "974" pass, "970", "990" and "075"
// do not.
bool OutreMer(const std::string& d) { return d > "970" && d < "990"; }

// Creation is tried only when no place has that label. Either way the number is read from the
// place left current; 0 means that neither worked.
std::uint32_t Lieu(const std::string& nom) {
  if (WinLieu::AllerAuLieuDeLibelle(nom) || WinLieu::CreerLieu(nom)) return WinLieu::Unite().NumeroCourant();
  return 0;
}

namespace R = WinResponsableGEP;

// A guardian read: its record and the key its telephones are given by.
struct TLu {
  TResponsableGEP Fiche;
  std::string Cle;
  // An empty name is how a guardian absent from the record is told from one that was read.
  bool Nomme() const { return !Fiche.Nom.vue().empty(); }
  // Compares the stored names themselves, not the accentless key in Cle, which serves only to
  // match telephones.
  bool MemesNoms(const TResponsableGEP& r) const { return r.Nom == Fiche.Nom && r.Prenoms == Fiche.Prenoms; }
};

std::string Ascii(const std::string& t) { return GEPdeDBF::MajusculesSansAccents(t); }

// Passing null for adresse2 leaves the second address as initialised, for a guardian whose columns
// have none.
TLu Guardian(const TFichierDBase& f, const char* nom, const char* prenoms, const char* adresse1,
             const char* adresse2, const char* cp, const char* ville) {
  TLu l;
  R::InitialiserResponsableGEP(l.Fiche);
  // Without a name the result keeps an empty Nom and an empty Cle, and the other columns are not
  // read.
  if (G::Texte(f, nom).empty()) return l;
  l.Fiche.Nom = G::Texte(f, nom);
  l.Fiche.Prenoms = G::Texte(f, prenoms);
  l.Fiche.Adresse1 = G::Texte(f, adresse1);
  if (adresse2) l.Fiche.Adresse2 = G::Texte(f, adresse2);
  l.Fiche.CodePostal = G::Texte(f, cp);
  l.Fiche.Ville = G::Texte(f, ville);
  // "Lefèvre" and "Zoé" give "LEFEVRE ZOE", the form in which LireF_ERE puts the names beside the
  // telephones before comparing.
  l.Cle = Ascii(l.Fiche.Nom.str() + " " + l.Fiche.Prenoms.str());
  return l;
}

// The six fields a guardian takes from what was read.
void MettreAJour(const TLu& l) {
  // Acts on the current guardian, so callers must have moved to it first. Empty values are passed
  // on too, and the names and civility stay as they are.
  R::ModifierAdresse1ResponsableGEPCourant(l.Fiche.Adresse1.str());
  R::ModifierAdresse2ResponsableGEPCourant(l.Fiche.Adresse2.str());
  R::ModifierCodePostalResponsableGEPCourant(l.Fiche.CodePostal.str());
  R::ModifierVilleResponsableGEPCourant(l.Fiche.Ville.str());
  R::ModifierTelephoneResponsableGEPCourant(l.Fiche.Telephone.str());
  R::ModifierTelephonePortableResponsableGEPCourant(l.Fiche.TelephonePortable.str());
}

// Insertion is tried first. When it is refused, the guardian is sought by name, first name and
// first address under one civility after another, because the search needs a civility and the
// files read here give it only later, with the student. A guardian found is brought up to date;
// failing that, the default guardian is returned.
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

namespace EG = WinEleveGEP;

// The students staged or brought up to date by the reading under way.
std::unordered_set<std::uint32_t> ElevesLus;

std::string SansBlancsAFin(std::string t) {
  const std::size_t fin = t.find_last_not_of(' ');
  // "6A  " has its last non-blank at index 1 and is cut to two characters; a text that is empty or
  // all blanks becomes empty.
  t.resize(fin == std::string::npos ? 0 : fin + 1);
  return t;
}

// The division of a student's "DIVCOD": as the structure's readers find it,
// else the first GEP division whose name without its trailing blanks is the
// code, case ignored.
std::uint32_t DivisionDeCode(const std::string& code) {
  // The shared search comes first; the walk below runs only when it fails, and stops at the first
  // match. 0 means no division.
  if (GEPdeDBF::ChercherDivisionGEP(code)) return WinDivisionGEP::Unite().NumeroCourant();
  const std::string cherche = MajusculesAnsi(code);
  std::uint32_t trouvee = 0;
  const auto vue = WinDivisionGEP::Unite().Vue();
  WinDivisionGEP::Unite().Parcourir(0, [&] {
    const std::uint32_t n = WinDivisionGEP::Unite().NumeroCourant();
    if (MajusculesAnsi(SansBlancsAFin(vue[n].Nom.str())) != cherche) return false;
    trouvee = n;
    return true;
  });
  return trouvee;
}

// The country of that code, 0 when none.
std::uint32_t PaysDeCode(const std::string& code) {
  TGardePosition garde(WinPays::Unite());
  const ShortString<3> cle(code);
  // The number is evaluated before garde goes out of scope, so the answer does not depend on where
  // the table stands afterwards.
  return WinPays::Unite().AllerALaCle(WinPays::IndexCode, &TPays::Code, cle) ? WinPays::Unite().NumeroCourant()
                                                                             : 0;
}

// The civility a guardian takes from its column of the student's record:
// 0, 1 and 2 name "M. et Mme", "M." and "Mme" as the base spells them
// (nothing when the base has no such civility), any other integer the
// default civility; a blank column changes nothing.
void DonnerCivilite(std::uint32_t responsable, const TFichierDBase& f, const char* colonne) {
  // The default guardian is refused because pairs with an unnamed place share it: a civility
  // written there would show in all of them.
  if (!Reel(responsable) || G::Texte(f, colonne).empty()) return;
  // A text that is no integer raises EConvertError here and stops the reading, unlike ERENO, which
  // is tested with TryStrToInt.
  const std::int32_t valeur = G::EntierDeTexte(f, colonne);
  std::uint32_t civilite = WinCivilite::NumeroCiviliteParDefaut();
  if (valeur >= 0 && valeur <= 2) {
    static const char* const Cles[] = {"GepDeDBFMEtMme", "ZemDeGepMonsieur", "ZemDeGepMadame"};
    const ShortString<5> libelle(Traduction::Traduire(Cles[valeur]));
    TGardePosition garde(WinCivilite::Unite());
    if (!WinCivilite::AllerALaCiviliteDeLibelle(libelle.vue())) return;
    civilite = WinCivilite::Unite().NumeroCourant();
  }
  TGardePosition garde(R::Unite());
  if (R::AllerAuResponsableGEP(responsable) && R::Unite().Tampon()->Civilite != civilite)
    R::ModifierCiviliteResponsableGEPCourant(civilite);
}

// A recognised student, current, takes what was read through the setters.
void MettreAJourEleve(const TEleveGEP& lu) {
  // The student must already be current. The copy keeps the values from before the setters, and
  // the name, first name and birth date are written only when they differ.
  const TEleveGEP avant = *EG::Unite().Tampon();
  if (avant.Nom != lu.Nom) EG::ModifierNomEleveGEPCourant(lu.Nom.str());
  if (avant.Prenom != lu.Prenom) EG::ModifierPrenomEleveGEPCourant(lu.Prenom.str());
  if (avant.Date != lu.Date) EG::ModifierDateEleveGEPCourant(lu.Date);
  // From here on the values are passed without comparison, so a column blank in the file replaces
  // what was staged.
  EG::ModifierNumeroDansEtablissementEleveGEPCourant(lu.NumeroDansEtablissement.str());
  EG::ModifierResponsablesEleveGEPEleveGEPCourant(lu.ResponsablesEleveGEP);
  EG::ModifierNumeroNationalEleveGEPCourant(lu.NumeroNational.str());
  EG::ModifierLieuEleveGEPCourant(lu.Lieu);
  EG::ModifierNationaliteEleveGEPCourant(lu.Nationalite);
  EG::ModifierSexeEleveGEPCourant(lu.Sexe);
  EG::ModifierMEFGEPInfoAnneeEleveGEPCourant(lu.MEFGEPInfoAnnee);
  EG::ModifierRedoublantEleveGEPCourant(lu.Redoublant);
  EG::ModifierDivisionGEPEleveGEPCourant(lu.DivisionGEP);
  EG::ModifierMEFGEPEleveGEPCourant(lu.MEFGEP);
  EG::ModifierRegimeEleveGEPCourant(lu.Regime);
}

}  // namespace

// To be called before each reading: numbers left from an earlier one would keep those students out
// of the last recognition test.
void CommencerLecture() { ElevesLus.clear(); }

// Stages one pair of guardians under its ERENO. A new pair simply takes the guardians read; for an
// existing one, each guardian is matched by name so that it is updated rather than duplicated when
// the file swaps places.
void LireF_ERE(TFichierDBase& f) {
  TLu r1 = Guardian(f, "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "ERELCOM");
  TLu r2 = Guardian(f, "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREALCOM");
  for (int n = 1; n <= 3; ++n) {
    // Each of the three slots names the person its telephones belong to. If ERENP2 gives the key
    // of the first guardian, that guardian takes EREPP2 and EREEP2; when several slots match, the
    // last one wins. Unnamed guardians are left out, since their empty key would equal a blank
    // slot.
    const std::string cle = Ascii(G::Texte(f, "ERENP" + std::to_string(n)));
    for (TLu* l : {&r1, &r2})
      if (l->Nomme() && cle == l->Cle) {
        l->Fiche.Telephone = G::Texte(f, "EREPP" + std::to_string(n));
        l->Fiche.TelephonePortable = G::Texte(f, "EREEP" + std::to_string(n));
      }
  }
  std::int32_t numero = 0;
  // Without a positive number no student could refer to the pair, so the record is dropped before
  // anything is written.
  if (!TryStrToInt(G::Texte(f, "ERENO"), numero) || numero <= 0) return;
  const auto numeroPaire = static_cast<std::uint32_t>(numero);
  const std::uint32_t defaut = R::NumeroResponsableGEPParDefaut();
  namespace P = WinResponsablesEleveGEP;
  // A successful creation means the number was new. On refusal the code goes on to look for an
  // existing pair.
  if (P::CreerResponsablesEleveGEP(numeroPaire)) {
    const std::uint32_t premier = r1.Nomme() ? TrouverOuCreer(r1) : defaut;
    const std::uint32_t second = r2.Nomme() ? TrouverOuCreer(r2) : defaut;
    // The pair is sought again by its number because guardians were searched or created in between
    // and the setters below act on the current pair.
    if (P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numeroPaire)) {
      P::ModifierResponsableGEP1ResponsablesEleveGEPCourant(premier);
      P::ModifierResponsableGEP2ResponsablesEleveGEPCourant(second);
    }
    return;
  }
  if (!P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(numeroPaire)) return;
  // Both numbers are copied out before the guardian work, and the new places start from the
  // default guardian.
  const std::uint32_t g1 = P::Unite().Tampon()->ResponsableGEP1, g2 = P::Unite().Tampon()->ResponsableGEP2;
  std::uint32_t premier = defaut, second = defaut;
  // A guardian already in the pair is brought up to date only from the
  // guardian read under its names, whichever place the file gives it.
  const auto garder = [&](std::uint32_t g, const TLu& meme, std::uint32_t& place, const TLu& autre,
                          std::uint32_t& autrePlace) {
    // A place that holds no real guardian is left alone here and filled, if the file names
    // someone, by the tests after the two calls.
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
  // For a pair (A, B) read as (B, A), the first call finds A under the second guardian's names and
  // sets second to A; the second call sets premier to B. Both keep their records and only the
  // places change.
  garder(g1, r1, premier, r2, second);
  garder(g2, r2, second, r1, premier);
  // A guardian the file names is in the pair, even when the decisions above
  // left its place to none (a guardian already there taken for the other
  // place).
  if (premier == defaut && r1.Nomme()) premier = TrouverOuCreer(r1);
  // For a pair (A, default) read as (A, B), the second call to garder did nothing, so B is found
  // or created here.
  if (second == defaut && r2.Nomme()) second = TrouverOuCreer(r2);
  // A place the file leaves unnamed is written as the default guardian: (A, B) read as (A, nobody)
  // loses B from the pair, though B's own record is not deleted here.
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
      // "CRETEIL" with "094" gives "CRETEIL (94)", the label LieuDeNaissance builds for the same
      // town, so a birth there finds this place.
      WinLieu::CreerLieu(libelle + " (" + Departement(departement) + ")");
    } else if (nature == "D") {
      if (OutreMer(departement)) WinLieu::CreerLieu(libelle);
    } else if (nature == "P") {
      // The country is stored with its code, by which PaysDeCode finds a nationality, and its name
      // is also made a place for births abroad.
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
    // Only the first two characters are kept; a shorter code is taken whole.
    const std::string code = G::Texte(f, "TABCOD").substr(0, 2);
    const std::string court = G::Texte(f, "TABLIC");
    const std::string libelle = G::Texte(f, "TABLIL");
    // A code given to another regime is taken back from it.
    if (WinRegime::AllerAuRegimeDeCodeGEP(code) && WinRegime::LibelleLongRegimeCourant() != libelle)
      WinRegime::ModifierCodeGEPRegimeCourant("");
    // The code was first cleared from a regime with another label, so that a student's ELEREG
    // leads to this one. A regime known by its long label only changes code; its short label is
    // set only on creation.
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
  // The order is that of text, so "02A" passes as well as "075": "PARIS" with "075" gives "PARIS
  // (75)".
  if (departement <= "095") return Lieu(ville + " (" + Departement(departement) + ")");
  // Overseas the code is kept whole: "SAINT-DENIS" with "974" gives "SAINT-DENIS (974)".
  if (OutreMer(departement)) return Lieu(ville + " (" + departement + ")");
  // For any other code the town's text must be the label of a known place. Only "999" may create
  // one, together with a country of that name and the code in pays; otherwise the birthplace is 0.
  if (WinLieu::AllerAuLieuDeLibelle(ville)) return WinLieu::Unite().NumeroCourant();
  if (departement != "999") return 0;
  WinPays::CreerPays(ville, ville, pays);
  return Lieu(ville);
}

void LireF_ELE(TFichierDBase& f) {
  // A record with a date in ELEDSE is skipped, so its student is neither staged nor updated.
  if (G::DateColonne(f, "ELEDSE") != 0) return;
  TEleveGEP lu;
  EG::InitialiserEleveGEP(lu);
  lu.NumeroDansEtablissement = G::Texte(f, "ELENOET");
  lu.Nom = G::Texte(f, "ELENOM");
  lu.Prenom = G::Texte(f, "ELEPRE");
  if (lu.NumeroDansEtablissement.vue().empty() || lu.Nom.vue().empty() || lu.Prenom.vue().empty()) return;
  lu.NumeroNational = G::Texte(f, "ELENONAT");
  lu.Date = G::DateColonne(f, "ELEDATNAIS");
  // The birth date is required, as the recognition of a student by name depends on it.
  if (lu.Date == 0) return;
  lu.Sexe = G::Texte(f, "ELESEXE") == "F";
  const std::string ville = G::Texte(f, "ELELNAIS"), departement = G::Texte(f, "ELEDEPNAIS"),
                    pays = G::Texte(f, "ELECNAIS");
  if (!ville.empty() || !departement.empty() || !pays.empty())
    lu.Lieu = LieuDeNaissance(ville, departement, pays);
  if (const std::string nationalite = G::Texte(f, "ELENAT"); !nationalite.empty())
    lu.Nationalite = PaysDeCode(nationalite);
  lu.Redoublant = G::Texte(f, "ELEDOUBL") == "O";
  lu.MEFGEPInfoAnnee = 0;
  if (const std::string division = G::CodeDivision(f); !division.empty()) lu.DivisionGEP = DivisionDeCode(division);
  if (const std::string mef = G::Texte(f, "MEFLCF"); !mef.empty() &&
                                                       WinMEFGEP::AllerAuMEFGEPDeCode(mef, G::Texte(f, "MEFLCM")))
    lu.MEFGEP = WinMEFGEP::Unite().NumeroCourant();
  const std::string regime = G::Texte(f, "ELEREG");
  // A blank or unknown code gives the default regime rather than none.
  lu.Regime = !regime.empty() && WinRegime::AllerAuRegimeDeCodeGEP(regime) ? WinRegime::Unite().NumeroCourant()
                                                                           : WinRegime::NumeroRegimeParDefaut();
  lu.ResponsablesEleveGEP = 0;
  std::int32_t paire = 0;
  // Blank, "0" and anything that is not a positive integer all mean no pair, without raising an
  // error.
  if (const std::string ereno = G::Texte(f, "ERENO");
      !ereno.empty() && ereno != "0" && TryStrToInt(ereno, paire) && paire > 0) {
    namespace P = WinResponsablesEleveGEP;
    TGardePosition garde(P::Unite());
    if (P::AllerAuResponsablesEleveGEPDeNumeroEREGEP(static_cast<std::uint32_t>(paire))) {
      // The student keeps the pair's record number in its table, not the ERENO it was found by.
      lu.ResponsablesEleveGEP = P::Unite().NumeroCourant();
      const TResponsablesEleveGEP p = *P::Unite().Tampon();
      DonnerCivilite(p.ResponsableGEP1, f, "ELELI");
      DonnerCivilite(p.ResponsableGEP2, f, "ELEALI");
    }
  }

  // A student found is left current, which MettreAJourEleve relies on; nothing may move the
  // student table between the two calls.
  std::uint32_t eleve = G::EleveGEPDejaPresent(lu, ElevesLus);
  if (eleve != 0) {
    MettreAJourEleve(lu);
    // Its groups are read again from their file.
    if (G::FichierPresent("F_EAG.DBF"))
      WinRelationGroupeEleveGEP::ParcourirGroupesGEPDEleveGEP(
          eleve, &WinRelationGroupeEleveGEP::SupprimerRelationCouranteParAction);
  } else {
    *EG::Unite().Tampon() = lu;
    // When insertion is refused the record ends here, before any subject link is touched.
    if (!EG::InsererEleveGEPCourant()) return;
    eleve = EG::Unite().NumeroCourant();
  }
  // Noted in both cases, so that a later record of this reading, such as a twin's, is not taken
  // for this student by the loosest test.
  ElevesLus.insert(eleve);

  namespace ME = WinRelationMatiereEleveGEP;
  // The old subject links go first, so an option dropped from the file does not survive an update.
  ME::ParcourirMatieresGEPDEleveGEP(eleve, &ME::SupprimerRelationMatiereEleveGEPCouranteAction);
  const std::uint32_t etablissement = G::EtablissementImport();
  for (int n = 1; n <= 12; ++n) {
    const std::string code = G::Texte(f, "ELEOPT" + std::to_string(n));
    // The first blank option ends the list: with ELEOPT3 blank, ELEOPT4 is not read. A code
    // without a subject is merely skipped, and later options keep their own rank n.
    if (code.empty()) break;
    TGardePosition garde(WinMatiereGEP::Unite());
    if (WinMatiereGEP::AllerALaMatiereGEPDeCode(etablissement, code))
      ME::CreerRelationMatiereEleveGEP(n, eleve, WinMatiereGEP::Unite().NumeroCourant());
  }
}

void LireF_EAG(TFichierDBase& f) {
  const std::string numero = G::Texte(f, "ELENOET");
  // The blank is tested first because EntierDeTexte gives 0 for it but raises an error for text
  // that is no integer.
  if (numero.empty() || G::EntierDeTexte(f, "ELENOET") <= 0) return;
  // The number is sought as text, as LireF_ELE stored it; a student who was not staged gets no
  // group.
  if (!EG::AllerAuEleveGEPDeNumeroDansEtablissement(numero)) return;
  const std::uint32_t eleve = EG::Unite().NumeroCourant();
  const TEleveGEP e = *EG::Unite().Tampon();
  if (!WinGroupeGEP::AllerAuGroupeGEP(G::EtablissementImport(), SansBlancsAFin(G::Texte(f, "GROCOD")))) return;
  const std::uint32_t groupe = WinGroupeGEP::Unite().NumeroCourant();
  if (GEPStruc::OperationGEP == GEPStruc::OperationNouveauxEleves) {
    // A student the base already has keeps the groups it is in.
    TGardePosition garde(WinEleve::Unite());
    // For new students, one already in the base under the same name, first name and birth date
    // gets no link from this file.
    if (WinEleve::AllerAuEleveDeNomPrenomDate(e.Nom.vue(), e.Prenom.vue(), e.Date)) return;
  }
  WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(eleve, groupe);
}

}  // namespace zem::LecteursGEPEleves
