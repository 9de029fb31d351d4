#include "exchange/gep/tables/WinEleveGEP.h"

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/Comparai.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinEleveGEP {

namespace {

using R = TEleveGEP;

std::string OuiNon(bool oui) { return oui ? "OUI" : "NON"; }

std::string TexteDate(TDateTime date) {
  return date > 0 ? FormatDateTime("dd/mm/yyyy", date) : std::string();
}

std::string TexteSexe(bool fille) {
  return Traduction::Traduire(fille ? "WinAffEleveF" : "WinAffEleveM");
}

std::string TexteBooleen(bool valeur) {
  return Traduction::Traduire(valeur ? "WinConst/Vrai" : "WinConst/Faux");
}

std::uint32_t Defaut(std::string_view table) { return UniteTable::NumeroParDefautDe(table); }

// A reference in a dump: its record number, or that record's Ident.
std::uint32_t Reference(std::string_view table, std::uint32_t numero, bool enIdents) {
  if (!enIdents || numero == 0) return numero;
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->Ident(numero) : 0;
}

// The establishment number of the files before 12.0.7, an integer: its
// decimal text of at least five digits, none for 0.
void NumeroEntier(const std::uint8_t* fichier, R& e) {
  const auto n = static_cast<std::int32_t>(OctetsFichier::Lire32(fichier + 56));
  std::string texte;
  if (n != 0) {
    texte = std::to_string(n);
    if (n > 0 && texte.size() < 5) texte.insert(0, 5 - texte.size(), '0');
  }
  e.NumeroDansEtablissement = texte;
}

// The default records of a table a file may lack, made before the first
// student needs them.
std::uint32_t DefautFait(std::string_view table) {
  return UniteTable::NumeroParDefautFaitDe(table);
}

// The exit regime is the base's, whatever the file.
bool ApresLecture(const std::uint8_t*, R& e) {
  e.RegimeSortie = DefautFait("REGIMESORTIE");
  return true;
}

bool ApresLectureAncienne(const std::uint8_t* fichier, R& e) {
  NumeroEntier(fichier, e);
  return ApresLecture(fichier, e);
}

// Files before 12 hold no regime: the base's default one.
bool ApresLectureSansRegime(const std::uint8_t* fichier, R& e) {
  e.Regime = DefautFait("REGIME");
  return ApresLectureAncienne(fichier, e);
}

// The places of the old format's records that name tables read after the
// students' section, kept as they stand until every section is read
// (TraduireReferencesElevesGEP).
constexpr std::uint32_t LieuAncien = 80, PaysAncien = 84, MEFInfoAnneeAncien = 96,
                        MEFAncien = 108;

// The fields of the layouts before 12.0.7 from the set of guardians to the
// formation, with the offsets of the version.
struct TDecalages {
  std::uint32_t Date, Lieu, Nationalite, Sexe, MEFInfoAnnee, Redoublant, DivisionGEP, MEFGEP;
};

void ChampsAnciens(TDescripteur<R>& t, const TDecalages& d, std::uint32_t tailleNational) {
  t.Champ(&R::Ident, 0)
      .Champ(&R::Nom, 4)
      .Champ(&R::Prenom, 30)
      .Champ(&R::ResponsablesEleveGEP, 60)
      .Champ(&R::NumeroNational, 64, tailleNational)
      .Champ(&R::Date, d.Date)
      .Champ(&R::Lieu, d.Lieu)
      .Champ(&R::Nationalite, d.Nationalite)
      .Champ(&R::Sexe, d.Sexe)
      .Champ(&R::MEFGEPInfoAnnee, d.MEFInfoAnnee)
      .Champ(&R::Redoublant, d.Redoublant)
      .Champ(&R::DivisionGEP, d.DivisionGEP)
      .Champ(&R::MEFGEP, d.MEFGEP);
}

// What a merge gives a formation, a division or a regime the target has
// no copy of: a conversion leaves the student out, another merge gives the
// field its default.
TCopieAbsente SelonLaFusion(const TContexteFusion& contexte, TCopieAbsente sinon) {
  return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : sinon;
}

// The rules every reference of a GEP student follows: 0 is none, a setter
// refuses a number that is no record, the deletion of the record referred
// to empties it.
TOptionsReference Facultative(std::int32_t champ, TEnsembleChamps description,
                              int utilisation = -1) {
  return {.PeutEtreVide = true,
          .Champ = champ,
          .Suppression = TSuppression::Vider,
          .Utilisation = utilisation,
          .ChampsDescription = description};
}

TDescriptionTable Description() {
  TDescripteur<R> t("ELEVEGEP", CodeTable, "EleveGEP", "EleveGEP", "l'eleveGEP");
  t.TableGEP();
  t.MotsCommandes("ELEVESGEP", WinTraitement::TGenreMot::Masculin);
  t.Modificateur(ChampNom, &R::Nom)
      .Modificateur(ChampPrenom, &R::Prenom)
      .Modificateur(ChampPrenom2, &R::Prenom2)
      .Modificateur(ChampPrenom3, &R::Prenom3)
      .Modificateur(ChampNumeroDansEtablissement, &R::NumeroDansEtablissement,
                    TOptionsModificateur{.Mot = "NUMERODANSETABLISSEMENT"})
      .Modificateur(ChampResponsablesEleveGEP, &R::ResponsablesEleveGEP,
                    TOptionsModificateur{.Mot = "NUMERORESPONSABLESELEVEGEP"})
      .Modificateur(ChampNumeroNational, &R::NumeroNational)
      .Modificateur(ChampDate, &R::Date, TOptionsModificateur{.Mot = "DATE"})
      .Modificateur(ChampLieu, &R::Lieu, TOptionsModificateur{.Mot = "LIEU"})
      .Modificateur(ChampNationalite, &R::Nationalite, TOptionsModificateur{.Mot = "NATIONALITE"})
      .Modificateur(ChampSexe, &R::Sexe, TOptionsModificateur{.Mot = "SEXE"})
      .Modificateur(ChampMEFGEPInfoAnnee, &R::MEFGEPInfoAnnee,
                    TOptionsModificateur{.Mot = "MEFGEPINFOANNEE"})
      .Modificateur(ChampRedoublant, &R::Redoublant, TOptionsModificateur{.Mot = "REDOUBLANT"})
      .Modificateur(ChampDivisionGEP, &R::DivisionGEP)
      .Modificateur(ChampMEFGEP, &R::MEFGEP)
      .Modificateur(ChampRegime, &R::Regime)
      .Modificateur(ChampTelephone, &R::Telephone)
      .Modificateur(ChampAvecSMS, &R::AvecSMS, TOptionsModificateur{.Mot = "AVECSMS"})
      .Modificateur(ChampAdresse1, &R::Adresse1)
      .Modificateur(ChampAdresse2, &R::Adresse2)
      .Modificateur(ChampCodePostal, &R::CodePostal, TOptionsModificateur{.Mot = "CODEPOSTAL"})
      .Modificateur(ChampVille, &R::Ville, TOptionsModificateur{.Mot = "VILLE"})
      .Modificateur(ChampEMail, &R::EMail);
  // A reference whose check message names it otherwise than the step of
  // the cascade of the table referred to (a step's name is a word).
  const auto referenceAEtape = [&t](std::uint32_t R::*membre, std::string nom,
                                    std::string_view table, TOptionsReference o,
                                    std::string etape) {
    TEffetSuppression effet;
    effet.Etape = std::move(etape);
    effet.Action = o.Suppression;
    effet.Bit = o.Utilisation;
    o.Suppression = TSuppression::Aucune;
    o.Utilisation = -1;
    t.Reference(membre, std::move(nom), table, std::move(o));
    t.EffetSuppression(membre, std::move(effet));
  };
  // A formation or a division the target of a merge has no copy of: see
  // SelonLaFusion.
  const auto selonLaFusion = [](TOptionsReference o) {
    o.SansCopieSelon = [](const TContexteFusion& c) {
      return SelonLaFusion(c, TCopieAbsente::Vider);
    };
    return o;
  };
  // The references in the order of the checks. A set of guardians, a
  // birth place or a country the target of a merge has no copy of leaves
  // the student out.
  t.Reference(&R::ResponsablesEleveGEP, "NumeroResponsablesEleveGEP", "RESPONSABLESELEVEGEP",
              Facultative(ChampResponsablesEleveGEP, {3}));
  t.Reference(&R::Lieu, "NumeroLieu", "LIEU", Facultative(ChampLieu, {3}, 2));
  referenceAEtape(&R::Nationalite, "Nationalite", "PAYS", Facultative(ChampNationalite, {3}, 2),
                  "NumeroPays");
  referenceAEtape(&R::MEFGEPInfoAnnee, "InfoAnnee.NumeroMEF", "MEFGEP",
                  selonLaFusion(Facultative(ChampMEFGEPInfoAnnee, {4, 6, 7})),
                  "NumeroMEFInfoAnnee");
  t.Reference(&R::DivisionGEP, "NumeroDivision", "DIVISIONGEP",
              selonLaFusion(Facultative(ChampDivisionGEP, {3})));
  t.Reference(&R::MEFGEP, "NumeroMEF", "MEFGEP",
              selonLaFusion(Facultative(ChampMEFGEP, {4, 6, 7})));
  // Never none: a regime gone gives the default one.
  t.Reference(&R::Regime, "NumeroRegime", "REGIME",
              {.Champ = ChampRegime,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 2,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& c) {
                 return SelonLaFusion(c, TCopieAbsente::ParDefaut);
               }});
  // A town the target of a merge has no copy of is none (never the source
  // base's number); its check is the table's own (its message is).
  {
    TOptionsReference o = Facultative(ChampVille, {3}, 3);
    o.NonVerifiee = true;
    o.SansCopie = TCopieAbsente::Vider;
    t.Reference(&R::Ville, "NumeroVille", "VILLE", std::move(o));
  }

  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Nom, 4)
      .Champ(&R::Prenom, 30)
      .Champ(&R::Prenom2, 56)
      .Champ(&R::Prenom3, 82)
      .Champ(&R::NumeroDansEtablissement, 108)
      .Champ(&R::ResponsablesEleveGEP, 120)
      .Champ(&R::NumeroNational, 124)
      .Zeros(141, 3)
      .Champ(&R::Date, 144)
      .Champ(&R::Lieu, 152)
      .Champ(&R::Nationalite, 156)
      .Champ(&R::Sexe, 160)
      .Zeros(161, 7)
      .Champ(&R::MEFGEPInfoAnnee, 168)
      .Champ(&R::Redoublant, 172)
      .Zeros(173, 3)
      .Champ(&R::Regime, 176)
      .Champ(&R::DivisionGEP, 180)
      .Champ(&R::MEFGEP, 184)
      .Champ(&R::Telephone, 188)
      .Champ(&R::AvecSMS, 209)
      .Champ(&R::Adresse1, 210)
      .Champ(&R::Adresse2, 236)
      .Champ(&R::CodePostal, 262)
      .Champ(&R::Ville, 268)
      .Champ(&R::EMail, 272)
      .Zeros(333, 3)
      .ApresDecodage(&ApresLecture);
  t.Disposition(120, AvantVersion(11));
  ChampsAnciens(t, {80, 88, 92, 96, 104, 108, 112, 116}, 16);
  t.ApresDecodage(&ApresLectureSansRegime);
  t.Disposition(128, AvantVersion(12));
  ChampsAnciens(t, {88, 96, 100, 104, 112, 116, 120, 124}, 0);
  t.ApresDecodage(&ApresLectureSansRegime);
  t.Disposition(160, AvantVersion(12, 0, 2));
  ChampsAnciens(t, {88, 96, 100, 104, 112, 116, 124, 128}, 0);
  t.Champ(&R::Regime, 120).Champ(&R::Telephone, 132).ApresDecodage(&ApresLectureAncienne);
  t.Disposition(280, AvantVersion(12, 0, 7));
  ChampsAnciens(t, {88, 96, 100, 104, 112, 116, 124, 128}, 0);
  t.Champ(&R::Regime, 120)
      .Champ(&R::Telephone, 132)
      .Champ(&R::AvecSMS, 153)
      .Champ(&R::Adresse1, 154)
      .Champ(&R::Adresse2, 180)
      .Champ(&R::CodePostal, 206)
      .Champ(&R::Ville, 212)
      .Champ(&R::EMail, 216)
      .ApresDecodage(&ApresLectureAncienne);
  // The division is read before the students; the other tables named may
  // come after them in the old file: their places are translated once
  // every section is read.
  t.DispositionAncienFormat(112, AvantVersion(10))
      .Champ(&R::Nom, 0)
      .Champ(&R::Prenom, 26)
      .Champ(&R::NumeroNational, 52)
      .Champ(&R::Date, 72)
      .Champ(&R::Sexe, 88)
      .Champ(&R::Redoublant, 100)
      .Correspondance(&R::DivisionGEP, 104, TCopieAbsente::Vider)
      .ApresDecodage([](const std::uint8_t* fichier, R& e) {
        std::memcpy(&e.Lieu, fichier + LieuAncien, sizeof e.Lieu);
        std::memcpy(&e.Nationalite, fichier + PaysAncien, sizeof e.Nationalite);
        std::memcpy(&e.MEFGEPInfoAnnee, fichier + MEFInfoAnneeAncien, sizeof e.MEFGEPInfoAnnee);
        std::memcpy(&e.MEFGEP, fichier + MEFAncien, sizeof e.MEFGEP);
        e.Regime = DefautFait("REGIME");
        e.RegimeSortie = DefautFait("REGIMESORTIE");
        return true;
      });
  // A second record of the same names and date in an old file stands for
  // the first: the links naming it go to that student.
  t.D.DoublonAncienVersExistant = true;

  t.Index(IndexNom, true)
      .Segment(&R::Nom, Comparai::ComparaisonString)
      .Segment(&R::Prenom, Comparai::ComparaisonString)
      .Segment(&R::Date, Comparai::ComparaisonDates);
  t.Index(IndexNumeroDansEtablissement, false)
      .Segment(&R::NumeroDansEtablissement, Comparai::ComparaisonString);
  t.Index(IndexResponsables, false)
      .Segment(&R::ResponsablesEleveGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexNumeroNational, false).Segment(&R::NumeroNational, Comparai::ComparaisonString);

  t.Decrire(DecrireNom, "Nom", &R::Nom)
      .Decrire(DecrirePrenom, "Prenom", &R::Prenom)
      .Decrire(DecrirePrenom2, "Prenom2", &R::Prenom2)
      .Decrire(DecrirePrenom3, "Prenom3", &R::Prenom3)
      .DecrireTexte(DecrireNumeroDansEtablissement, "NumeroDansEtablissement",
                    [](const R& e) { return e.NumeroDansEtablissement.str(); })
      .Decrire(DecrireResponsablesEleveGEP, "ResponsablesEleveGEP", &R::ResponsablesEleveGEP)
      .Decrire(DecrireNumeroNational, "NumeroNational", &R::NumeroNational)
      .DecrireTexte(DecrireNaissance, "Date", [](const R& e) { return TexteSexe(e.Sexe); })
      .DecrireTexte(DecrireInfoAnnee, "InfoAnneeMEFGEP",
                    [](const R& e) { return TexteBooleen(e.Redoublant); })
      .Decrire(DecrireDivisionGEP, "DivisionGEP", &R::DivisionGEP)
      .Decrire(DecrireMEFGEP, "MEFGEP", &R::MEFGEP)
      .Decrire(DecrireRegime, "Regime", &R::Regime)
      .Decrire(DecrireTelephone, "Telephone", &R::Telephone)
      .DecrireTexte(DecrireAvecSMS, "AvecSMS",
                    [](const R& e) { return "'" + OuiNon(e.AvecSMS) + "'"; })
      .Decrire(DecrireAdresse1, "Adresse1", &R::Adresse1)
      .Decrire(DecrireAdresse2, "Adresse2", &R::Adresse2)
      .Decrire(DecrireCodePostal, "Code postal", &R::CodePostal)
      .Decrire(DecrireEMail, "EMail", &R::EMail)
      .DecrireTexte(DecrireVille, "Ville", [](const R& e) {
        return "'" + UniteTable::LibelleDans("VILLE", e.Ville) + "'";
      });
  // Two items show several fields, their references as numbers or Idents:
  // what comes before their last value is their name.
  for (TChampDecrit& c : t.D.Champs) {
    if (c.Numero == DecrireNaissance) {
      const auto nom = [](const void* a, bool enIdents) {
        const R& e = *static_cast<const R*>(a);
        return "Date = " + TexteDate(e.Date) +
               Format("; Lieu = %d; Nationalite = %d; Sexe", Reference("LIEU", e.Lieu, enIdents),
                      Reference("PAYS", e.Nationalite, enIdents));
      };
      c.NomSelon = [nom](const void* a) { return nom(a, false); };
      c.NomEnIdents = [nom](const void* a) { return nom(a, true); };
    } else if (c.Numero == DecrireInfoAnnee) {
      const auto nom = [](const void* a, bool enIdents) {
        const R& e = *static_cast<const R*>(a);
        return Format("InfoAnneeMEFGEP = %d; Redoublant",
                      Reference("MEFGEP", e.MEFGEPInfoAnnee, enIdents));
      };
      c.NomSelon = [nom](const void* a) { return nom(a, false); };
      c.NomEnIdents = [nom](const void* a) { return nom(a, true); };
    }
  }
  t.D.ChampsLibelle = {DecrireNom, DecrirePrenom};
  t.D.Initialiser = [](void* a) {
    R& e = *static_cast<R*>(a);
    e.Regime = Defaut("REGIME");
    e.RegimeSortie = Defaut("REGIMESORTIE");
  };
  // The exit regime and the town, after the references: the exit regime is
  // mended without a change told; the town's message is its own.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    TTableDe<R>& u = Unite();
    const auto existe = [](std::string_view table, std::uint32_t n) {
      return UniteTable::ExisteDans(table, n);
    };
    if (!u.VerifierRegle(
            "NumeroRegimeSortie incorrect pour l'eleveGEP ", u.Description().ChampsIdentification,
            [&] { return existe("REGIMESORTIE", u.Tampon()->RegimeSortie); },
            [&] {
              u.Tampon()->RegimeSortie = Defaut("REGIMESORTIE");
              Xi::Modifier(u.Handle());
            },
            corriger, signaler))
      return false;
    return u.VerifierRegle(
        "NumeroVille incorrect pour le EleveGEP ", u.Description().ChampsIdentification,
        [&] { return u.Tampon()->Ville == 0 || existe("VILLE", u.Tampon()->Ville); },
        [] { ModifierVilleEleveGEPCourant(0); }, corriger, signaler);
  };
  // Whoever inserts a student, its exit regime is the base's default one.
  t.D.ApresInsertion = [] {
    R& e = *Unite().Tampon();
    const std::uint32_t sortie = Defaut("REGIMESORTIE");
    if (e.RegimeSortie == sortie) return;
    e.RegimeSortie = sortie;
    Xi::Modifier(Unite().Handle());
  };
  // A student of the target of the same names and birth date is the one a
  // merged student stands for; the exit regime is the target's.
  t.D.ClesDeFusion = {IndexNom};
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion&) {
    static_cast<R*>(a)->RegimeSortie = Defaut("REGIMESORTIE");
  };
  // The base's students lose it; its options and its groups go. Its set of
  // guardians stays.
  t.Cascade("ELEVE.NumeroEleveGEP")
      .Cascade("RELATIONMATIEREELEVEGEP.NumeroEleveGEP")
      .Cascade("RELATIONGROUPEELEVEGEP.NumeroEleveGEP");
  return std::move(t).Description();
}

// The text as the matching compares it: US-ASCII (accents dropped), upper case.
std::string FormeComparee(std::string_view texte) {
  std::string r = PagesDeCode::Convertir(texte, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// The first record of an index whose text key is that text.
template <std::size_t N>
bool AllerAuPremier(std::uint32_t index, ShortString<N> R::*membre, std::string_view texte) {
  const ShortString<N> cle(texte);
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      index, [&](R& e) { e.*membre = cle; },
      [&](const R& e) { return (e.*membre).vue() == cle.vue(); });
  return !numeros.empty() && Unite().AllerA(numeros.front());
}

}  // namespace

TTableDe<TEleveGEP>& Unite() {
  static TTableDe<TEleveGEP> unite(Description());
  return unite;
}

bool AllerAuEleveGEPDeNom(std::string_view nom, std::string_view prenom, TDateTime date) {
  return Unite().AllerALaCle(IndexNom, [&](R& e) {
    e.Nom = nom;
    e.Prenom = prenom;
    e.Date = date;
  });
}

bool AllerAuEleveGEPDeNumeroDansEtablissement(std::string_view numero) {
  return AllerAuPremier(IndexNumeroDansEtablissement, &R::NumeroDansEtablissement, numero);
}

bool AllerAuEleveGEPDeNumeroNational(std::string_view numero) {
  return AllerAuPremier(IndexNumeroNational, &R::NumeroNational, numero);
}

bool AllerAuEleveGEPDeNumeroEtNom(std::string_view numero, std::string_view nom,
                                  std::string_view prenom, TDateTime date) {
  if (!AllerAuEleveGEPDeNumeroDansEtablissement(numero)) return false;
  const R& e = *Unite().Tampon();
  const ShortString<25> nomCoupe(nom), prenomCoupe(prenom);
  const int accords = (FormeComparee(e.Nom.vue()) == FormeComparee(nomCoupe.vue())) +
                      (FormeComparee(e.Prenom.vue()) == FormeComparee(prenomCoupe.vue())) +
                      (e.Date == date);
  return accords >= 2;
}

std::vector<std::uint32_t> ElevesGEPDeNomEtDate(std::string_view nom, TDateTime date) {
  const ShortString<25> cle(nom);
  std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      IndexNom,
      [&](R& e) {
        // The first of that name: the smallest first name and date.
        e.Nom = cle;
        e.Prenom = std::string_view();
        e.Date = std::numeric_limits<TDateTime>::lowest();
      },
      [&](const R& e) { return Comparai::ComparaisonString(&e.Nom, &cle, sizeof cle) == 0; });
  const auto vue = Unite().Vue();
  std::erase_if(numeros, [&](std::uint32_t n) { return vue[n].Date != date; });
  return numeros;
}

std::string TexteDateEleveGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteDate(Unite().Tampon()->Date);
}

std::string TexteSexeEleveGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteSexe(Unite().Tampon()->Sexe);
}

std::string TexteRedoublantEleveGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteBooleen(Unite().Tampon()->Redoublant);
}

std::string TexteAvecSMSEleveGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return OuiNon(Unite().Tampon()->AvecSMS);
}

std::string VilleEleveGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return UniteTable::LibelleDans("VILLE", Unite().Tampon()->Ville);
}

bool APourResponsableGEP(std::uint32_t responsableGEP) {
  if (Unite().NumeroCourant() == 0 || responsableGEP == 0) return false;
  const std::uint32_t jeu = Unite().Tampon()->ResponsablesEleveGEP;
  TResponsablesEleveGEP r;
  if (!WinResponsablesEleveGEP::Unite().CopierArticle(jeu, &r)) return false;
  return r.ResponsableGEP1 == responsableGEP || r.ResponsableGEP2 == responsableGEP;
}

bool AjouterEleveGEPCourantALaListe(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

bool EstDeLEtablissement(std::uint32_t etablissement, bool sansDivision) {
  if (Unite().NumeroCourant() == 0) return false;
  const std::uint32_t division = Unite().Tampon()->DivisionGEP;
  if (division == 0) return sansDivision;
  return WinDivisionGEP::ExisteDivisionGEP(division) &&
         WinDivisionGEP::Unite().Valeur(division, &TDivisionGEP::Etablissement) == etablissement;
}

bool EstDUnDesEtablissements(std::span<const std::uint32_t> etablissements, bool sansDivision) {
  for (const std::uint32_t e : etablissements)
    if (EstDeLEtablissement(e, sansDivision)) return true;
  return false;
}

void SupprimerTousLesElevesGEP() {
  const WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
  ParcourirElevesGEP(0, [] {
    SupprimerEleveGEPCourant(false);
    return false;
  });
  CreerElevesGEPParDefaut();
}

void TraduireReferencesElevesGEP() {
  ParcourirElevesGEP(0, [] {
    R& e = *Unite().Tampon();
    e.Nationalite = UniteTable::CopieLueApres("PAYS", e.Nationalite, 0);
    e.Lieu = UniteTable::CopieLueApres("LIEU", e.Lieu, 0);
    e.ResponsablesEleveGEP =
        UniteTable::CopieLueApres("RESPONSABLESELEVEGEP", e.ResponsablesEleveGEP, 0);
    e.MEFGEPInfoAnnee = UniteTable::CopieLueApres("MEFGEP", e.MEFGEPInfoAnnee, 0);
    e.MEFGEP = UniteTable::CopieLueApres("MEFGEP", e.MEFGEP, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinEleveGEP
