#include "exchange/gep/tables/WinProfesseurGEP.h"

#include <utility>

#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/resources/WinCivilite.h"
#include "store/NetBase.h"

namespace zem::WinProfesseurGEP {

namespace {

using P = TProfesseurGEP;

const Traduction::TTexte Textes[] = {
    {"ZemDeGepMonsieur", "M."},
    {"ZemDeGepMadame", "Mme"},
    {"ZemDeGepMademoiselle", "Mlle"},
};

// Set for the time of a deletion that leaves the teacher links in place.
bool SansLiens = false;

std::uint32_t EtablissementPrincipal() { return UniteTable::NumeroParDefautDe("ETABLISSEMENT"); }

bool DansLePrincipal(const std::uint8_t*, P& p) {
  p.Etablissement = EtablissementPrincipal();
  return true;
}

std::string TexteTypeRessource(std::uint8_t type) {
  switch (type) {
    case 0:
      return "epp";
    case 1:
      return "local";
    default:
      return std::string();
  }
}

// The fields every layout of the base file holds at the same offsets.
void ChampsCommuns(TDescripteur<P>& t) {
  t.Champ(&P::Ident, 0)
      .Champ(&P::NumeroIndividu, 4)
      .Zeros(15, 1)
      .Champ(&P::DisciplineGEP, 16)
      .Champ(&P::Nom, 20)
      .Champ(&P::Prenom, 51)
      .Champ(&P::Abreviation, 68)
      .Zeros(74, 2)
      .Champ(&P::Sexe, 76)
      .Champ(&P::Traite, 80)
      .Zeros(81, 3);
}

// An old-format record: no Ident, the discipline's place in the old file,
// the main establishment; a layout without abbreviation leaves it empty.
void AncienneDisposition(TDescripteur<P>& t, std::uint32_t taille, TBorneVersion borne,
                         std::uint32_t largeurNom, std::uint32_t prenom,
                         std::uint32_t largeurPrenom, std::int32_t abreviation,
                         std::uint32_t sexe) {
  t.DispositionAncienFormat(taille, borne)
      .Champ(&P::NumeroIndividu, 0)
      .Correspondance(&P::DisciplineGEP, 12, TCopieAbsente::Vider)
      .Champ(&P::Nom, 16, largeurNom)
      .Champ(&P::Prenom, prenom, largeurPrenom)
      .Champ(&P::Sexe, sexe)
      .Champ(&P::Traite, sexe + 4)
      .ApresDecodage(&DansLePrincipal);
  if (abreviation >= 0) t.Champ(&P::Abreviation, static_cast<std::uint32_t>(abreviation));
}

TDescriptionTable Description() {
  TDescripteur<P> t("PROFESSEURGEP", CodeTable, "ProfesseurGEP", "ProfesseurGEP",
                    "le professeurGEP");
  t.TableGEP();
  t.Modificateur(ChampDisciplineGEP, &P::DisciplineGEP)
      .Modificateur(ChampTraite, &P::Traite)
      .Modificateur(ChampEtablissement, &P::Etablissement,
                    TOptionsModificateur{.Mot = "ETABLISSEMENT"});
  // A discipline without a copy: a conversion leaves the teacher out, a
  // merge keeps it without discipline.
  t.Reference(&P::DisciplineGEP, "NumeroDiscipline", "DISCIPLINEGEP",
              {.PeutEtreVide = true,
               .Champ = ChampDisciplineGEP,
               .ChampsDescription = {WinDisciplineGEP::DecrireNom, WinDisciplineGEP::DecrireLibelle},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // The establishment has its check of its own (below); one that goes
  // leaves its GEP teachers to the main one, as the check would.
  t.Reference(&P::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.NonVerifiee = true,
               .Champ = ChampEtablissement,
               .Suppression = TSuppression::RetablirParDefaut});
  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  t.Champ(&P::Etablissement, 84).Champ(&P::TypeRessourceProf, 88).Champ(&P::Fonction, 89);
  t.Disposition(84, AvantVersion(11));
  ChampsCommuns(t);
  t.ApresDecodage(&DansLePrincipal);
  t.Disposition(88, AvantVersion(11, 0, 2, 0));
  ChampsCommuns(t);
  t.Champ(&P::Etablissement, 84);
  // The byte at 88 of the files of 11.0.2.0 to 11.0.5.0 is not the resource
  // type yet: those teachers are of type 0, as the older ones.
  t.Disposition(92, AvantVersion(11, 0, 5, 0));
  ChampsCommuns(t);
  t.Champ(&P::Etablissement, 84);
  AncienneDisposition(t, 56, AvantVersion(8, 0, 4, 0), 21, 37, 11, -1, 48);
  AncienneDisposition(t, 72, AvantVersion(8, 5, 1, 0), 31, 47, 17, -1, 64);
  AncienneDisposition(t, 80, AvantVersion(10), 31, 47, 17, 64, 72);

  t.Index(IndexNom, false)
      .Segment(&P::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&P::Nom, Comparai::ComparaisonString)
      .Segment(&P::Prenom, Comparai::ComparaisonString);
  t.Index(IndexNumeroIndividu, true)
      .Segment(&P::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&P::NumeroIndividu, Comparai::ComparaisonString);
  t.Index(IndexPrenom, false).Segment(&P::Prenom, Comparai::ComparaisonString);

  t.Decrire(DecrireNumeroIndividu, "NumeroIndividu", &P::NumeroIndividu)
      .Decrire(DecrireDisciplineGEP, "DisciplineGEP", &P::DisciplineGEP)
      .Decrire(DecrireNom, "Nom", &P::Nom)
      .Decrire(DecrirePrenom, "Prenom", &P::Prenom)
      .Decrire(DecrireAbreviation, "Abreviation", &P::Abreviation)
      .Decrire(DecrireSexe, "Sexe", &P::Sexe)
      .Decrire(DecrireTraite, "Traite", &P::Traite)
      .DecrireTexte(
          DecrireEtablissement, "Etablissement",
          [](const P& p) { return UniteTable::LibelleDans("ETABLISSEMENT", p.Etablissement); })
      .DecrireTexte(DecrireTypeRessourceProf, "TypeRessourceProf",
                    [](const P& p) { return TexteTypeRessource(p.TypeRessourceProf); })
      .DecrireTexte(DecrireFonction, "Fonction", [](const P& p) { return p.Fonction.str(); });
  t.D.ChampsLibelle = {DecrireNom};
  t.D.Initialiser = [](void* a) {
    P& p = *static_cast<P*>(a);
    p.Etablissement = EtablissementPrincipal();
  };
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return Unite().VerifierRegle(
        "NumeroEtablissement incorrect pour le professeur GEP ", {0},
        [] { return UniteTable::ExisteDans("ETABLISSEMENT", Unite().Tampon()->Etablissement); },
        [] { ModifierEtablissementProfesseurGEPCourant(EtablissementPrincipal()); }, corriger,
        signaler);
  };
  // A second old record of an individual number already read stands for the
  // first: the reading goes on.
  t.D.DoublonAncienVersExistant = true;
  // A merged GEP teacher whose number is taken in its establishment is the
  // target's of that number.
  t.D.ClesDeFusion = {IndexNumeroIndividu};
  // The divisions it heads lose their head teacher, then its links with the
  // base's teachers go (unless the deletion keeps them), then the services
  // it teaches.
  t.Cascade("DIVISIONGEP.NumeroProfPrincipal")
      .Cascade("RELATIONPROFESSEURPROFESSEURGEP.NumeroProfesseurGEP")
      .Cascade("SERVICEGEP.NumeroProfesseur");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TProfesseurGEP>& Unite() {
  static TTableDe<TProfesseurGEP> unite(Description());
  return unite;
}

bool AllerAuProfesseurGEPDeNom(std::uint32_t etablissement, std::string_view nom,
                               std::string_view prenom) {
  return Unite().AllerALaCle(IndexNom, [&](P& p) {
    p.Etablissement = etablissement;
    p.Nom = nom;
    p.Prenom = prenom;
  });
}

bool AllerAuProfesseurGEPDeNumeroIndividu(std::uint32_t etablissement,
                                          std::string_view numeroIndividu) {
  return Unite().AllerALaCle(IndexNumeroIndividu, [&](P& p) {
    p.Etablissement = etablissement;
    p.NumeroIndividu = numeroIndividu;
  });
}

std::uint32_t NombreDeProfesseursGEPDeNom(std::uint32_t etablissement, std::string_view nom,
                                          std::string_view prenom) {
  P cle{};
  cle.Etablissement = etablissement;
  cle.Nom = nom;
  cle.Prenom = prenom;
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexNom, [&](P& p) { p = cle; },
              [&](const P& p) {
                return p.Etablissement == etablissement && p.Nom.vue() == cle.Nom.vue() &&
                       p.Prenom.vue() == cle.Prenom.vue();
              })
          .size());
}

bool ParcourirProfesseursGEPDEtablissement(std::uint32_t etablissement,
                                           const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexNom, [&](P& p) { p.Etablissement = etablissement; },
      [&](const P& p) { return p.Etablissement == etablissement; }, action);
}

std::string TexteTypeRessourceProfProfesseurGEP(std::uint32_t numero) {
  if (!Unite().Existe(numero)) return std::string();
  return TexteTypeRessource(Unite().Valeur(numero, &P::TypeRessourceProf));
}

std::string TexteTypeRessourceProfProfesseurGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TexteTypeRessource(Unite().Tampon()->TypeRessourceProf);
}

std::string NomEtablissementProfesseurGEPCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return UniteTable::LibelleDans("ETABLISSEMENT", Unite().Tampon()->Etablissement);
}

std::uint32_t CiviliteProfesseurGEPCourant() {
  const std::int32_t sexe = Unite().NumeroCourant() == 0 ? 0 : Unite().Tampon()->Sexe;
  if (sexe == 0) return WinCivilite::NumeroCiviliteParDefaut();
  const char* cle = sexe == 1   ? "ZemDeGepMonsieur"
                    : sexe == 2 ? "ZemDeGepMadame"
                                : "ZemDeGepMademoiselle";
  // Only the civility of that very label: the next label in the index would
  // give the teacher another civility.
  const ShortString<5> libelle(Traduction::Traduire(cle));
  TGardePosition garde(WinCivilite::Unite());
  if (WinCivilite::AllerALaCiviliteDeLibelle(libelle.vue()))
    return WinCivilite::Unite().NumeroCourant();
  return WinCivilite::NumeroCiviliteParDefaut();
}

bool SupprimerProfesseurGEPCourant(bool forcer, bool supprimerLiens) {
  const TGarde<bool> garde(SansLiens, !supprimerLiens);
  return Unite().SupprimerCourant(forcer);
}

bool SupprimerProfesseurGEP(std::uint32_t numero) { return Unite().Supprimer(numero, false); }

bool SupprimerProfesseurGEPCourantAction(bool supprimerLiens) {
  SupprimerProfesseurGEPCourant(false, supprimerLiens);
  return false;
}

bool LiensSupprimes() { return !SansLiens; }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  SansLiens = false;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinProfesseurGEP
