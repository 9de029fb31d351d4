/*
 * The readers gather what several files say about a teacher and join it by code, agent number or
 * support number. LireX_IND stages the teachers; the nomenclature and agent readers fill work
 * stores; LireF_WIND then looks those stores up and inserts one details record, which LireF_AFF
 * and LireF_AGT complete. That order matters, since a lookup made too early finds nothing and
 * leaves the field at its default. A store has one buffer, used both to pass the search key and to
 * receive the record found, and the outcome of a search is left in the global Xi::Statut.
 */
#include "exchange/gep/import/LecteursGEPProfesseurs.h"

#include <cmath>
#include <string>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "store/Xi.h"

namespace zem::LecteursGEPProfesseurs {
namespace {

namespace G = GEPdeDBF;

using S = GEPStruc::TStockGEP;
using GEPStruc::TDetailsProfesseurGEP, GEPStruc::THeuresAHEProfesseurGEP, GEPStruc::TGradeGEP,
    GEPStruc::TModaliteAffectationGEP, GEPStruc::TEchelonGEP, GEPStruc::TNotationGEP,
    GEPStruc::TSupportGEP, GEPStruc::TFonctionGEP, GEPStruc::TModaliteServiceGEP,
    GEPStruc::TModaliteServiceAgentGEP;

// The work store (null when not created: a reader then keeps nothing).
void* Stock(S s) { return GEPStruc::StockGEP(s); }

// The store pointer is itself the address of the record buffer, so R must be the record type that
// store holds: the cast checks nothing. The result is null for a store not created.
template <class R>
R* Tampon(S s) {
  return static_cast<R*>(Stock(s));
}

// The buffer's key found (the record then in the buffer).
bool Trouve(S s) {
  // The caller puts the key fields in the buffer first. After a miss, the callers that go on to
  // insert rewrite the whole record rather than trust what the search left there.
  if (!Stock(s)) return false;
  Xi::Chercher(Stock(s), 1);
  return Xi::Statut == Xi::StatutTrouve;
}
// False for a store not created as well as for a refused insertion.
bool Inserer(S s) { return Stock(s) && Xi::Inserer(Stock(s)); }

// Hours become whole minutes: 1.5 gives 90, and 0.33 (19.8) gives 20. Under the default rounding
// mode a half goes to the even minute, so 0.375 (22.5) gives 22.
std::int32_t Minutes(double heures) { return static_cast<std::int32_t>(std::nearbyint(heures * 60)); }

// True for an empty text as well as for one made of spaces only.
bool Vide(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The staged teacher of "NUMIND" in the import's establishment, and its
// details when asked (their record then in the details buffer).
bool Professeur(const TFichierDBase& f, std::uint32_t& professeur) {
  // The search also moves the staging table's current record, from which the number is then taken.
  if (!WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(G::EtablissementImport(), G::Texte(f, "NUMIND")))
    return false;
  professeur = WinProfesseurGEP::Unite().NumeroCourant();
  return true;
}
bool Details(const TFichierDBase& f) {
  std::uint32_t professeur = 0;
  if (!Professeur(f, professeur) || !Stock(S::DetailsProfesseur)) return false;
  // The teacher's number is the search key of the details; the caller may modify the record
  // directly after a true result.
  Tampon<TDetailsProfesseurGEP>(S::DetailsProfesseur)->ProfesseurGEP = professeur;
  return Trouve(S::DetailsProfesseur);
}

// The agent's record of a store keyed by NumeroAgent, made current.
template <class R>
bool Agent(S s, std::int32_t agent) {
  if (!Stock(s)) return false;
  Tampon<R>(s)->NumeroAgent = agent;
  return Trouve(s);
}

// A label of a nomenclature of the teachers' details, created in the base
// when absent, and its GEP code kept in its work store.
template <class R>
void Nomenclature(S s, const std::string& libelle, const std::string& code,
                  bool (*aller)(std::string_view), bool (*creer)(std::string_view)) {
  // The base receives the label only. The GEP code lives in the work store, which lets later
  // readers go from code to label and from label to the base's number.
  if (!aller(libelle)) creer(libelle);
  if (R* r = Tampon<R>(s)) {
    *r = R{};
    r->Libelle = libelle;
    r->Code = code;
    Inserer(s);
  }
}

}  // namespace

void LireX_IND(TFichierDBase& f) {
  TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  p.Etablissement = G::EtablissementImport();
  p.NumeroIndividu = G::Texte(f, "NUMIND");
  p.Nom = G::Texte(f, "AINOMU");
  p.Prenom = G::Texte(f, "AIPREN");
  // The abbreviation is read in the reduced layout only; otherwise it stays as initialised.
  if (GEPStruc::DispositionGEP == GEPStruc::DispositionReduite) p.Abreviation = G::Texte(f, "AIABRE");
  const std::string civilite = G::Texte(f, "AICIVI");
  // The second letter decides: "MLLE" gives 3, "MME" gives 2, "M." gives 1. A title shorter than
  // two characters gives 0, which also keeps the index within the text.
  p.Sexe = civilite.size() < 2 ? 0 : civilite[1] == 'L' ? 3 : civilite[1] == 'M' ? 2 : 1;
  // A teacher already staged keeps what was staged.
  WinProfesseurGEP::InsererProfesseurGEPCourant();
}

void LireF_TSA(TFichierDBase& f) {
  TAHE& a = *WinAHE::Unite().Tampon();
  WinAHE::InitialiserAHE(a);
  a.Code = G::Texte(f, "VSERCO");
  const auto ascii = [](const std::string& t) {
    return MajusculesAnsi(PagesDeCode::Convertir(t, 1252, PagesDeCode::CP_US_ASCII));
  };
  // Both labels are reduced to ASCII, then put in capitals.
  a.Libelle = ascii(G::Texte(f, "VSERLC"));
  a.LibelleLong = ascii(G::Texte(f, "VSERLL"));
  // Only a blank type sets the kind to 1; otherwise the initialised value stays.
  if (Vide(G::Texte(f, "VSETYP"))) a.Genre = 1;
  a.DepuisGEP = true;
  WinAHE::InsererAHECourant();
}

void LireF_TGR(TFichierDBase& f) {
  const std::string libelle = G::Texte(f, "GRADLC");
  // A blank code is passed over before its conversion to an integer, and its label is not added to
  // the base either.
  if (Vide(G::Texte(f, "GRADCO"))) return;
  const std::int32_t code = G::EntierDeTexte(f, "GRADCO");
  if (TGradeGEP* g = Tampon<TGradeGEP>(S::Grades)) {
    *g = TGradeGEP{};
    g->Libelle = libelle;
    g->Code = code;
    Inserer(S::Grades);
  }
  if (!WinGrade::AllerAuGradeDeLibelle(libelle)) WinGrade::CreerGrade(libelle);
}

void LireF_TMO(TFichierDBase& f) {
  // LireF_MSE translates an agent's MOSECO through this store, so the modalities have to be read
  // before it.
  Nomenclature<TModaliteServiceGEP>(S::ModalitesService, G::Texte(f, "MOSELC"), G::Texte(f, "MOSECO"),
                                    &WinModaliteService::AllerALaModaliteServiceDeLibelle,
                                    &WinModaliteService::CreerModaliteService);
}

void LireF_TMA(TFichierDBase& f) {
  Nomenclature<TModaliteAffectationGEP>(S::ModalitesAffectation, G::Texte(f, "AFMILC"), G::Texte(f, "AFMICO"),
                                        &WinModaliteAffectation::AllerALaModaliteAffectationDeLibelle,
                                        &WinModaliteAffectation::CreerModaliteAffectation);
}

void LireF_TFC(TFichierDBase& f) {
  Nomenclature<TFonctionGEP>(S::Fonctions, G::Texte(f, "FONCLC"), G::Texte(f, "FONCCO"),
                             &WinFonctionProf::AllerALaFonctionProfDeLibelle, &WinFonctionProf::CreerFonctionProf);
}

void LireF_SAF(TFichierDBase& f) {
  const std::string libelle = G::Texte(f, "NSAFCO");
  if (!WinNatureSupport::AllerALaNatureSupportDeLibelle(libelle)) WinNatureSupport::CreerNatureSupport(libelle);
  const std::int32_t numero = G::EntierDeTexte(f, "SAFNUM");
  if (TSupportGEP* s = Tampon<TSupportGEP>(S::Supports)) {
    *s = TSupportGEP{};
    // LireF_OCC assigns only 0, 1 or 2, so 3 marks a support that no occupation has described yet.
    s->GenreSupport = 3;
    s->Libelle = libelle;
    s->NumeroSupport = numero;
    Inserer(S::Supports);
  }
}

void LireF_OCC(TFichierDBase& f) {
  const std::int32_t numero = G::EntierDeTexte(f, "SAFNUM");
  const std::string type = G::Texte(f, "OCCTYP");
  // A blank or unknown type falls into 2, like any type that is neither principal nor secondary.
  const std::uint8_t genre = type == "P" || type == "Principal" ? 0 : type == "S" || type == "Secondaire" ? 1 : 2;
  const std::int32_t quotite = Minutes(G::Nombre(f, "OCCQS"));
  const TDateTime date = G::DateColonne(f, "OCCDF");
  TSupportGEP* s = Tampon<TSupportGEP>(S::Supports);
  if (!s) return;
  s->NumeroSupport = numero;
  if (Trouve(S::Supports)) {
    // The later-dated support wins; its label stays.
    if (s->DateSupport < date) {
      // The nature's label set by LireF_SAF is left alone because LireF_WIND searches the support
      // natures by it.
      s->GenreSupport = genre;
      s->QuotiteMinutes = quotite;
      s->DateSupport = date;
      Xi::Modifier(Stock(S::Supports));
    }
    return;
  }
  *s = TSupportGEP{};
  s->GenreSupport = genre;
  // No nature is known for this number, so the type stands in as label; LireF_WIND will find a
  // nature only if one bears that very text.
  s->Libelle = type;
  s->NumeroSupport = numero;
  s->QuotiteMinutes = quotite;
  s->DateSupport = date;
  Inserer(S::Supports);
}

void LireF_ECH(TFichierDBase& f) {
  const TDateTime date = G::DateColonne(f, "ECAIDD");
  const std::int32_t agent = G::EntierDeTexte(f, "NUMAGT");
  const std::int32_t echelon = G::EntierDeTexte(f, "ECHENR");
  if (!Stock(S::Echelons)) return;
  // The agent keeps one step, the latest: an older one is deleted here to make room for the
  // insertion below. With a stored step 5 and a later-dated step 6, 5 goes and 6 is inserted; at
  // equal dates the stored one stays.
  if (Agent<TEchelonGEP>(S::Echelons, agent) && Tampon<TEchelonGEP>(S::Echelons)->DateEchelon < date)
    Xi::Supprimer(Stock(S::Echelons));
  TEchelonGEP& e = *Tampon<TEchelonGEP>(S::Echelons);
  // The search may have left the stored record in the buffer, so every field is set afresh.
  e = TEchelonGEP{};
  e.Echelon = echelon;
  e.NumeroAgent = agent;
  e.DateEchelon = date;
  Inserer(S::Echelons);  // refused when the agent keeps a later step
}

void LireF_NTE(TFichierDBase& f) {
  // Records with any other code are ignored; only the date of those coded "9" is used, as the
  // inspection date.
  if (G::Texte(f, "NOTECO") != "9") return;
  const std::int32_t agent = G::EntierDeTexte(f, "NUMAGT");
  const TDateTime date = G::DateColonne(f, "NOTDAT");
  if (!Stock(S::Notations)) return;
  TNotationGEP& n = *Tampon<TNotationGEP>(S::Notations);
  if (Agent<TNotationGEP>(S::Notations, agent)) {
    // One record is kept per agent with its latest date, modified in place since the date is its
    // only content besides the key.
    if (n.DateInspection < date) {
      n.DateInspection = date;
      Xi::Modifier(Stock(S::Notations));
    }
    return;
  }
  n = TNotationGEP{};
  n.DateInspection = date;
  n.NumeroAgent = agent;
  Inserer(S::Notations);
}

void LireF_MSE(TFichierDBase& f) {
  const TDateTime date = G::DateColonne(f, "MSERDF");
  const std::int32_t agent = G::EntierDeTexte(f, "NUMAGT");
  if (!Stock(S::ModalitesServiceAgent)) return;
  // The same replacement as in LireF_ECH: an older modality is deleted, and a stored one that is
  // not older makes the insertion at the end fail.
  if (Agent<TModaliteServiceAgentGEP>(S::ModalitesServiceAgent, agent) &&
      Tampon<TModaliteServiceAgentGEP>(S::ModalitesServiceAgent)->DateModalite < date)
    Xi::Supprimer(Stock(S::ModalitesServiceAgent));
  const std::string code = G::Texte(f, "MOSECO");
  // The code itself serves as label when the nomenclature does not know it or has no store.
  std::string libelle = code;
  if (TModaliteServiceGEP* m = Tampon<TModaliteServiceGEP>(S::ModalitesService)) {
    m->Code = code;
    if (Trouve(S::ModalitesService)) libelle = m->Libelle.str();
  }
  TModaliteServiceAgentGEP& r = *Tampon<TModaliteServiceAgentGEP>(S::ModalitesServiceAgent);
  r = TModaliteServiceAgentGEP{};
  r.Libelle = libelle;
  r.DateModalite = date;
  r.NumeroAgent = agent;
  Inserer(S::ModalitesServiceAgent);
}

void LireF_WIND(TFichierDBase& f) {
  std::uint32_t professeur = 0;
  // Without a staged teacher there is nothing to attach the details to, so LireX_IND must have
  // read the teacher first.
  if (!Professeur(f, professeur) || !Stock(S::DetailsProfesseur)) return;
  // The record is put together in a local and copied into the store's buffer only when complete.
  TDetailsProfesseurGEP d{};
  d.ProfesseurGEP = professeur;
  d.NomJeuneFille = G::Texte(f, "AINOMN");
  // The separators are added even around empty parts, so a missing middle part leaves two spaces
  // in a row.
  d.Adresse = G::Texte(f, "AIADNO") + " " + G::Texte(f, "AIADNV") + " " + G::Texte(f, "AIADDV");
  d.CodePostal = G::Texte(f, "AIADCP");
  d.Ville = G::Texte(f, "AIADBD");
  d.NumeroTel1 = G::Texte(f, "AITELE");
  if (TFonctionGEP* fc = Tampon<TFonctionGEP>(S::Fonctions)) {
    fc->Code = G::Texte(f, "FONCCO");
    // Code to label in the store, then label to number in the base: a miss at either step leaves
    // the function unset.
    if (Trouve(S::Fonctions) && WinFonctionProf::AllerALaFonctionProfDeLibelle(fc->Libelle.str()))
      d.FonctionProf = WinFonctionProf::Unite().NumeroCourant();
  }
  const std::string discipline = G::Texte(f, "DISCCO").substr(0, 5);
  if (!Vide(discipline)) {
    // A discipline not yet staged is created, but the details keep its code as text, not its
    // number.
    if (!WinDisciplineGEP::AllerALaDisciplineGEPDeNom(discipline)) WinDisciplineGEP::CreerDisciplineGEP(discipline);
    d.CodeDiscipline = discipline;
  }
  // Unlike the function or the modality, the grade is kept as its GEP code, the one LireF_TGR
  // stores beside the label, and not as a number of the base's grades.
  if (!Vide(G::Texte(f, "GRADCO"))) d.Grade = G::EntierDeTexte(f, "GRADCO");
  if (!Vide(G::Texte(f, "NUMAGT"))) {
    const std::int32_t agent = G::EntierDeTexte(f, "NUMAGT");
    // The three agent lookups are independent: one that finds nothing leaves its own field at the
    // default and does not stop the others.
    if (Agent<TEchelonGEP>(S::Echelons, agent))
      d.EchelonGrade = static_cast<std::uint32_t>(Tampon<TEchelonGEP>(S::Echelons)->Echelon);
    if (Agent<TNotationGEP>(S::Notations, agent))
      d.DateInspection = Tampon<TNotationGEP>(S::Notations)->DateInspection;
    if (Agent<TModaliteServiceAgentGEP>(S::ModalitesServiceAgent, agent) &&
        WinModaliteService::AllerALaModaliteServiceDeLibelle(
            Tampon<TModaliteServiceAgentGEP>(S::ModalitesServiceAgent)->Libelle.str()))
      d.ModaliteService = WinModaliteService::Unite().NumeroCourant();
  }
  // A blank support number leaves the quota at 0; the default quota below is only for a number
  // that is given but not found.
  if (!Vide(G::Texte(f, "SAFNUM"))) {
    const std::int32_t numero = G::EntierDeTexte(f, "SAFNUM");
    TSupportGEP* s = Tampon<TSupportGEP>(S::Supports);
    if (s) s->NumeroSupport = numero;
    if (s && Trouve(S::Supports)) {
      if (WinNatureSupport::AllerALaNatureSupportDeLibelle(s->Libelle.str()))
        d.NatureSupport = WinNatureSupport::Unite().NumeroCourant();
      d.GenreSupport = s->GenreSupport;
      d.QuotiteMinutes = s->QuotiteMinutes;
    } else {
      // The default comes from a callback that may not be installed, in which case the quota is 0.
      d.QuotiteMinutes = G::Services.QuotiteParDefaut ? G::Services.QuotiteParDefaut() : 0;
    }
  }
  d.DateNaissance = G::DateColonne(f, "AINADD");
  *Tampon<TDetailsProfesseurGEP>(S::DetailsProfesseur) = d;
  Inserer(S::DetailsProfesseur);
}

void LireF_WVSD(TFichierDBase& f) {
  std::uint32_t professeur = 0;
  if (!Professeur(f, professeur) || !Stock(S::HeuresAHEProfesseur)) return;
  const std::string code = G::Texte(f, "VSERCO");
  // The first AHE of that code, whatever its label.
  TAHE& a = *WinAHE::Unite().Tampon();
  a.Code = code;
  // A single space sorts ahead of ordinary labels, so the search lands on the first entry with
  // this code. It can also land on the next code: looking for "A" when only "B" exists brings "B"
  // into the buffer, hence the comparison of codes after the search.
  a.Libelle = " ";
  Xi::Chercher(WinAHE::Unite().Handle(), WinAHE::IndexCodeLibelle);
  if (Xi::Statut == Xi::StatutAbsent || a.Code.str() != code) return;
  const std::uint32_t ahe = WinAHE::Unite().NumeroCourant();
  const double heures = G::Nombre(f, "VSDNBU");
  // A zero or negative number of hours leaves no record.
  if (heures <= 0) return;
  THeuresAHEProfesseurGEP& h = *Tampon<THeuresAHEProfesseurGEP>(S::HeuresAHEProfesseur);
  h = THeuresAHEProfesseurGEP{professeur, ahe, Minutes(heures)};
  Inserer(S::HeuresAHEProfesseur);
}

void LireF_AFF(TFichierDBase& f) {
  if (!Details(f)) return;
  TModaliteAffectationGEP* m = Tampon<TModaliteAffectationGEP>(S::ModalitesAffectation);
  if (!m) return;
  m->Code = G::Texte(f, "AFMICO");
  // The modality must be known by code in the store and by label in the base; otherwise the
  // earlier assignment stays whole, date included.
  if (!Trouve(S::ModalitesAffectation) ||
      !WinModaliteAffectation::AllerALaModaliteAffectationDeLibelle(m->Libelle.str()))
    return;
  const TDateTime date = G::DateColonne(f, "AFFDD");
  TDetailsProfesseurGEP& d = *Tampon<TDetailsProfesseurGEP>(S::DetailsProfesseur);
  // Strictly later, so of two assignments with the same date the first one read is kept.
  if (date > d.DateAffectation) {
    d.ModaliteAffectation = WinModaliteAffectation::Unite().NumeroCourant();
    d.DateAffectation = date;
    // This writes the record that Details made current; the lookups in between touched other
    // tables and left its buffer alone.
    Xi::Modifier(Stock(S::DetailsProfesseur));
  }
}

void LireF_AGT(TFichierDBase& f) {
  if (!Details(f)) return;
  const TDateTime date = G::DateColonne(f, "GRSTDD");
  TDetailsProfesseurGEP& d = *Tampon<TDetailsProfesseurGEP>(S::DetailsProfesseur);
  // Only the latest date is kept from this file; the grade itself comes from LireF_WIND.
  if (date > d.DateGrade) {
    d.DateGrade = date;
    Xi::Modifier(Stock(S::DetailsProfesseur));
  }
}

}  // namespace zem::LecteursGEPProfesseurs
