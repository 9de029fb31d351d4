#include "exchange/gep/import/conversion/ZemDeGEP.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/Xi.h"

namespace zem::ZemDeGEP {

namespace {

namespace RC = WinRelationCoursRessource;
namespace RM = WinRelationMatiereMatiereGEP;
namespace RP = WinRelationProfesseurProfesseurGEP;
namespace SG = WinServiceGEP;

const Traduction::TTexte Textes[] = {
    {"ZemDeGepAlternanceH", "H"},
    {"ZemDeGepAlternanceQ", "Q"},
    {"ZemDeGepAlternanceQ1", "Q1"},
    {"ZemDeGepAlternanceQ2", "Q2"},
    {"ZemDeGEPProfesseursNonImportes",
     "Ces professeurs n'ont pas été importés : trop de professeurs portent déjà leur nom.\n%s"},
    {"ZemDeGEPSallesNonImportees",
     "Ces salles n'ont pas été importées : aucun nom libre n'a pu leur être donné.\n%s"},
};

// A subject's colour until the user gives it one: silver.
constexpr std::int32_t CouleurArgent = 0x00C0C0C0;
// The highest number a teacher's name takes before he is left out.
constexpr int NumeroHomonymeMaximal = 999;

// The run's state: the establishments of a SCONET update, the class given
// to each GEP division (by its record number), the GEP discipline each new
// subject takes until the disciplines exist.
std::optional<std::vector<std::uint32_t>> FiltreEtablissements;
std::vector<std::uint32_t> ClassesDesDivisions;
std::map<std::uint32_t, std::uint32_t> DisciplinesGEPDesMatieres;
std::vector<std::string> ProfesseursLaisses, SallesLaissees;
bool Refuse = false;

std::uint32_t Etablissement() { return WinEtablissement::NumeroEtablissementCourant(); }

// The live record numbers of a table in record order, taken before a walk
// that may write to the table.
template <class Rec>
std::vector<std::uint32_t> Numeros(TTableDe<Rec>& table) {
  std::vector<std::uint32_t> n;
  if (!table.Handle()) return n;
  for (auto c = table.Vue().Curseur(0); c.Suivant();) n.push_back(c.Numero());
  std::sort(n.begin(), n.end());
  return n;
}

template <class Rec>
void Marquer(TTableDe<Rec>& table, std::uint32_t numero, std::uint8_t champ) {
  if (numero != 0 && table.Existe(numero)) table.Modifier(numero, champ, true);
}

std::string_view SansBlancsDeTete(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  return debut == std::string_view::npos ? std::string_view() : texte.substr(debut);
}

// The names a step left out, told once at its end.
void Signaler(const char* cle, const std::vector<std::string>& noms) {
  if (noms.empty()) return;
  std::string liste;
  for (const std::string& n : noms) liste += (liste.empty() ? "" : "\n") + n;
  VclDialogue::AfficherMessage(true, Format(Traduction::Traduire(cle), liste), "", gmInformation,
                               {mdbOk});
}

std::uint32_t ClasseDeDivision(std::uint32_t division) {
  return division < ClassesDesDivisions.size() ? ClassesDesDivisions[division] : 0;
}

// The teacher a GEP teacher was converted into (0: none).
std::uint32_t ProfesseurDe(std::uint32_t professeurGEP) {
  if (professeurGEP == 0 || RP::NombreDeProfesseursDeProfesseurGEP(professeurGEP) == 0) return 0;
  return RP::ProfesseurDeProfesseurGEP(professeurGEP);
}

// The number `numero` given to a teacher's name: appended when it fits;
// else written over the name's last characters before its 30th, which a
// name cut to 30 keeps.
std::string NomNumerote(std::string_view nom, bool coupe, int numero) {
  const std::string chiffres = std::to_string(numero);
  constexpr std::size_t longueur = 30;
  if (!coupe && nom.size() + chiffres.size() <= longueur) return std::string(nom) + chiffres;
  if (coupe) {
    std::string n(nom);
    n.replace(longueur - 1 - chiffres.size(), chiffres.size(), chiffres);
    return n;
  }
  return std::string(nom.substr(0, longueur - chiffres.size())) + chiffres;
}

// The potential weeks of a new course and its calendar (that of rank 1
// when the base has calendars).
std::uint32_t CalendrierDesCours() {
  return WinCalendrier::NombreDeCalendriers() > 0 ? WinCalendrier::NumeroCalendrierDeRang(1) : 0;
}

TypeDomaineHebdomadaire SemainesDuCalendrier(std::uint32_t calendrier) {
  return calendrier != 0 ? WinPeriode::SemainesDesPeriodesRencontrees(WinDomaine::AnneeComplete, calendrier)
                         : WinDomaine::AnneeComplete;
}

// The resources of a course made for a service: the teacher, and the
// classes of its division or of its group's divisions (a part standing for
// its division); the group's name on the teacher's link. Whether any was
// given.
bool CreerRessourcesCours(std::uint32_t cours, const TServiceGEP& s, const TypeDomaineHebdomadaire& semaines) {
  bool donnee = false;
  std::string nomGroupe;
  std::vector<std::uint32_t> classes;
  if (s.TypeGroupe) {
    if (const TGroupeGEP* g = WinGroupeGEP::Unite().Vue().Si(s.GroupeGEP)) {
      nomGroupe = g->Nom.str();
      std::vector<std::uint32_t> divisions;
      TTableDe<TDivisionGEP>& d = WinDivisionGEP::Unite();
      TGardePosition garde(d);
      WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(s.GroupeGEP, [&] {
        divisions.push_back(d.NumeroCourant());
        return false;
      });
      for (std::uint32_t division : divisions) {
        if (const TDivisionGEP* r = d.Vue().Si(division); r && r->Partie)
          division = WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(division);
        classes.push_back(ClasseDeDivision(division));
      }
    }
  } else {
    classes.push_back(ClasseDeDivision(s.GroupeGEP));
  }
  if (const std::uint32_t p = ProfesseurDe(s.ProfesseurGEP); p != 0 && RC::CreerRelation(cours, p, RC::Professeur, semaines)) {
    donnee = true;
    if (!nomGroupe.empty()) RC::Unite().Modifier(RC::Unite().NumeroCourant(), RC::ChampNomGroupe, ShortString<16>(nomGroupe));
  }
  std::vector<std::uint32_t> faites;
  for (const std::uint32_t c : classes) {
    if (c == 0 || std::find(faites.begin(), faites.end(), c) != faites.end()) continue;
    faites.push_back(c);
    if (RC::CreerRelation(cours, c, RC::Classe, semaines)) donnee = true;
  }
  return donnee;
}

}  // namespace

// ---------------------------------------------------------------------------
// The whole conversion

int ConstruireBaseDepuisGEP(const std::uint8_t* avecCours) {
  // The data go to the establishment the reading chose.
  if (const std::uint32_t e = GEPdeDBF::EtablissementImport();
      e != 0 && e != Etablissement() && WinEtablissement::Unite().Existe(e))
    WinEtablissement::Unite().AllerA(e);
  ProfesseursLaisses.clear();
  SallesLaissees.clear();
  DisciplinesGEPDesMatieres.clear();
  std::uint32_t plusGrande = 0;
  for (const std::uint32_t n : Numeros(WinDivisionGEP::Unite())) plusGrande = std::max(plusGrande, n);
  ClassesDesDivisions.assign(plusGrande + 1, 0);
  ImporterNombreDeSemainesGEP();
  ImporterMatieres();
  ImporterAlternances();
  ImporterModalites();
  ImporterDisciplines();
  ImporterProfesseurs();
  ImporterDivisions();
  ImporterSalles();
  AffecterDisciplinesMatieres();
  if (avecCours == nullptr || *avecCours != 0) CreerCoursDesServices();
  WinMAJRessource::MarquerToutesRessources();
  ClassesDesDivisions.clear();
  DisciplinesGEPDesMatieres.clear();
  ReclasserCours();
  UniteTable::SignalerBaseModifiee();
  return 0;
}

// ---------------------------------------------------------------------------
// Subjects, alternations, modalities, disciplines

void ImporterMatieres() {
  TTableDe<TMatiere>& t = WinMatiere::Unite();
  TTableDe<TMatiereGEP>& gep = WinMatiereGEP::Unite();
  if (!t.Handle() || !gep.Handle() || !RM::Unite().Handle()) return;
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    const TMatiereGEP g = gep.Vue()[n];
    if (g.Etablissement != e) continue;
    ShortString<6> code;
    code = g.Code.vue();
    ShortString<30> libelle;
    libelle = g.Libelle.size() != 0 ? g.Libelle.vue() : g.LibelleLong.vue();
    const bool creee = t.Creer([&](void* a) {
      TMatiere& m = *static_cast<TMatiere*>(a);
      m.Code = code;
      m.Libelle = libelle;
      m.CouleurMatiere = CouleurArgent;
    });
    if (creee) {
      const std::uint32_t matiere = t.NumeroCourant();
      if (const std::uint32_t d = DisciplineGEPDeMatiereGEP(n); d != 0) DisciplinesGEPDesMatieres[matiere] = d;
      // A subject with itself: not twice the same day, for the whole school
      // and every class.
      WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
          matiere, matiere, WinContrainteMatiereClasse::MemeJournee);
      RM::CreerRelationMatiereMatiereGEP(matiere, n, g.Code.vue(), g.Matricule.vue());
    } else if (WinMatiere::AllerALaMatiereDeLibelleEtCode(libelle.vue(), code.vue())) {
      const std::uint32_t matiere = t.NumeroCourant();
      if (RM::MatiereGEPDeMatiere(matiere, e) != n) {
        if (RM::AllerALaRelationDeMatiereEtEtablissement(matiere, e))
          RM::SupprimerRelationMatiereMatiereGEPCourante(true);
        RM::CreerRelationMatiereMatiereGEP(matiere, n, g.Code.vue(), g.Matricule.vue());
      }
    }
  }
  VizDeGEP::CorrespondreMatieres();
}

void ImporterAlternances() {
  TTableDe<TAlternance>& t = WinAlternance::Unite();
  TTableDe<TAlternanceGEP>& gep = WinAlternanceGEP::Unite();
  if (!t.Handle()) return;
  TGardePosition garde(t);
  const auto semaines = static_cast<std::uint32_t>(
      std::max(WinPreference::InfosBaseCourante().DenominateurAlternance, 0));
  if (!WinAlternance::AllerALAlternanceDeCode(""))
    WinAlternance::CreerAlternance("", 0, WinAlternance::ToutesLesSemaines, TypeDomaineHebdomadaire{});
  const std::string h = Traduction::Traduire("ZemDeGepAlternanceH");
  const std::pair<const char*, std::uint8_t> frequences[] = {
      {"ZemDeGepAlternanceH", WinAlternance::ToutesLesSemaines},
      {"ZemDeGepAlternanceQ", WinAlternance::UneSemaineSurDeux},
      {"ZemDeGepAlternanceQ1", WinAlternance::PremiereSemaine},
      {"ZemDeGepAlternanceQ2", WinAlternance::SecondeSemaine}};
  for (const std::uint32_t n : Numeros(gep)) {
    const TAlternanceGEP g = gep.Vue()[n];
    auto nombre = static_cast<std::uint32_t>(std::max(g.NombreSemaines, 0));
    if (g.Code.vue() == h) nombre = std::min(nombre, semaines);
    std::uint8_t choix = WinAlternance::ToutesLesSemaines;
    TypeDomaineHebdomadaire domaine{};
    for (const auto& [cle, frequence] : frequences)
      if (g.Code.vue() == Traduction::Traduire(cle)) {
        choix = frequence;
        domaine = WinDomaine::AnneeComplete;
      }
    WinAlternance::CreerAlternance(g.Code.vue(), nombre, choix, domaine);
  }
  WinAlternance::CreerAlternance(h, semaines, WinAlternance::ToutesLesSemaines, WinDomaine::AnneeComplete);
  WinAlternance::CreerAlternance(Traduction::Traduire("ZemDeGepAlternanceQ"), semaines / 2,
                                 WinAlternance::UneSemaineSurDeux, WinDomaine::AnneeComplete);
  VizDeGEP::CorrespondreAlternances();
}

void ImporterModalites() {
  TTableDe<TModalite>& t = WinModalite::Unite();
  TTableDe<TModaliteGEP>& gep = WinModaliteGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  TGardePosition garde(t);
  if (!WinModalite::AllerALaModaliteDeCode("")) WinModalite::CreerModalite(0, "", "");
  for (const std::uint32_t n : Numeros(gep)) {
    const TModaliteGEP g = gep.Vue()[n];
    if (WinModalite::AllerALaModaliteDeCode(g.Code.vue())) {
      if (t.Tampon()->ModaliteGEP != n) t.Modifier(t.NumeroCourant(), WinModalite::ChampModaliteGEP, n);
    } else {
      WinModalite::CreerModalite(n, g.Code.vue(), g.Code.vue());
    }
  }
  VizDeGEP::CorrespondreModalites();
}

void ImporterDisciplines() {
  TTableDe<TDisciplineGEP>& gep = WinDisciplineGEP::Unite();
  TTableDe<TDiscipline>& t = WinDiscipline::Unite();
  if (!gep.Handle() || !t.Handle()) return;
  std::vector<std::uint32_t> utilisees;
  for (const std::uint32_t p : Numeros(WinProfesseurGEP::Unite()))
    utilisees.push_back(WinProfesseurGEP::Unite().Vue()[p].DisciplineGEP);
  for (const auto& [matiere, discipline] : DisciplinesGEPDesMatieres) utilisees.push_back(discipline);
  std::sort(utilisees.begin(), utilisees.end());
  for (const std::uint32_t n : Numeros(gep)) {
    if (std::binary_search(utilisees.begin(), utilisees.end(), n) &&
        !WinDiscipline::AllerALaDisciplineDeDisciplineGEP(n)) {
      const TDisciplineGEP g = gep.Vue()[n];
      t.Creer([&](void* a) {
        TDiscipline& d = *static_cast<TDiscipline*>(a);
        d.Nom = g.Nom.vue();
        d.Libelle = g.Libelle.vue();
        d.DisciplineGEP = n;
      });
    }
    Marquer(gep, n, WinDisciplineGEP::ChampTraite);
  }
}

void AffecterDisciplinesMatieres() {
  TTableDe<TMatiere>& t = WinMatiere::Unite();
  for (const auto& [matiere, disciplineGEP] : DisciplinesGEPDesMatieres) {
    const std::uint32_t d = WinDiscipline::NumeroDisciplineDeDisciplineGEP(disciplineGEP);
    if (d != 0 && t.Existe(matiere) && t.Vue()[matiere].Discipline != d)
      t.Modifier(matiere, WinMatiere::ChampDiscipline, d);
  }
}

std::uint32_t DisciplineGEPDeMatiereGEP(std::uint32_t matiereGEP) {
  TTableDe<TServiceGEP>& s = SG::Unite();
  if (!s.Handle() || matiereGEP == 0) return 0;
  for (auto c = s.Vue().Depuis(SG::IndexMatiere, [&](TServiceGEP& r) { r.MatiereGEP = matiereGEP; });
       c.Suivant();)
    return c->MatiereGEP == matiereGEP ? c->DisciplineGEP : 0;
  return 0;
}

// ---------------------------------------------------------------------------
// Teachers

bool InsererProfesseurNomUnique() {
  TTableDe<TProfesseur>& t = WinProfesseur::Unite();
  TProfesseur voulu = *t.Tampon();
  const std::string nom(voulu.Nom.vue());
  const bool coupe = nom.size() >= 30;
  if (t.InsererCourant()) return true;
  if (!WinProfesseur::AllerAuProfesseurDeNom(voulu.Nom.vue(), voulu.Prenom.vue())) return false;
  const TProfesseur existant = *t.Tampon();
  if (existant.NumeroIndividu.size() == 0 || existant.NumeroIndividu.vue() == voulu.NumeroIndividu.vue())
    return true;
  for (int numero = 1; numero <= NumeroHomonymeMaximal; ++numero) {
    TProfesseur essai = voulu;
    essai.Nom = NomNumerote(nom, coupe, numero);
    *t.Tampon() = essai;
    if (t.InsererCourant()) return true;
  }
  return false;
}

void ImporterProfesseurs() {
  TTableDe<TProfesseur>& t = WinProfesseur::Unite();
  TTableDe<TProfesseurGEP>& gep = WinProfesseurGEP::Unite();
  if (!t.Handle() || !gep.Handle() || !RP::Unite().Handle()) return;
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    if (!gep.AllerA(n)) continue;
    const TProfesseurGEP g = *gep.Tampon();
    if (g.Etablissement != e) continue;
    const std::uint32_t civilite = WinProfesseurGEP::CiviliteProfesseurGEPCourant();
    TProfesseur& p = *t.Tampon();
    WinProfesseur::InitialiserProfesseur(p);
    p.Nom = g.Nom.vue();
    p.Prenom = g.Prenom.vue();
    p.Abrev = g.Abreviation.vue();
    p.NumeroIndividu = g.NumeroIndividu.vue();
    p.Discipline = WinDiscipline::NumeroDisciplineDeDisciplineGEP(g.DisciplineGEP);
    if (p.Discipline == 0) p.Discipline = WinDiscipline::Unite().NumeroParDefaut();
    if (civilite != 0) p.Civilite = civilite;
    if (!InsererProfesseurNomUnique()) {
      ProfesseursLaisses.push_back(g.Nom.str() + " " + g.Prenom.str());
      continue;
    }
    const std::uint32_t professeur = t.NumeroCourant();
    if (!RP::AllerALaRelationProfesseurProfesseurGEP(professeur, n))
      RP::CreerRelationProfesseurProfesseurGEP(professeur, n, g.NumeroIndividu.vue());
    if (t.Existe(professeur)) {
      TProfesseur r = t.Vue()[professeur];
      if (!r.EstExtrait) {
        t.AllerA(professeur);
        t.Tampon()->EstExtrait = true;
        Xi::Modifier(t.Handle());
      }
    }
    Marquer(gep, n, WinProfesseurGEP::ChampTraite);
    Noyau::TraiterMessages();
  }
  Signaler("ZemDeGEPProfesseursNonImportes", ProfesseursLaisses);
}

void MettreAJourProfesseurs() {
  // The teachers matched as the correspondence matches them, the GEP
  // teachers left marked processed.
  VizDeGEP::CorrespondreProfesseurs();
}

void MettreAJourProfesseursDepuisGEP() {
  MettreAJourProfesseurs();
  UniteTable::SignalerBaseModifiee();
}

// ---------------------------------------------------------------------------
// Classes and rooms

void ImporterDivisions() {
  TTableDe<TClasse>& t = WinClasse::Unite();
  TTableDe<TDivisionGEP>& gep = WinDivisionGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  const std::uint32_t calendrier = CalendrierDesCours();
  for (const std::uint32_t n : Numeros(gep)) {
    const TDivisionGEP d = gep.Vue()[n];
    if (d.Partie || !EtablissementRetenu(d.Etablissement)) continue;
    ShortString<16> nom;
    nom = SansBlancsDeTete(d.Nom.vue());
    std::uint32_t classe = 0;
    if (WinClasse::CreerClasse(nom.vue())) {
      classe = t.NumeroCourant();
      const std::uint32_t principal = ProfesseurDe(d.ProfPrincipal);
      if (principal != 0) t.Modifier(classe, WinClasse::ChampProfPrincipal, principal);
      t.Modifier(classe, WinClasse::ChampNomDivisionGEP, d.Nom);
      t.Modifier(classe, WinClasse::ChampEffectif, d.Effectif);
      if (calendrier != 0) t.Modifier(classe, WinClasse::ChampCalendrier, calendrier);
      if (t.AllerA(classe)) {
        t.Tampon()->EstExtraite = true;
        Xi::Modifier(t.Handle());
      }
    } else if (WinClasse::AllerALaClasseDeNom(nom.vue())) {
      classe = t.NumeroCourant();
    }
    if (classe == 0) continue;
    t.Modifier(classe, WinClasse::ChampDivisionGEP, n);
    if (t.Vue()[classe].Etablissement != d.Etablissement)
      t.Modifier(classe, WinClasse::ChampEtablissement, d.Etablissement);
    if (n < ClassesDesDivisions.size()) ClassesDesDivisions[n] = classe;
    Marquer(gep, n, WinDivisionGEP::ChampTraite);
  }
}

void ImporterSalles() {
  TTableDe<TSalle>& t = WinSalle::Unite();
  TTableDe<TSalleGEP>& gep = WinSalleGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  for (const std::uint32_t n : Numeros(gep)) {
    const TSalleGEP g = gep.Vue()[n];
    std::string nom(g.Nom.vue());
    if (nom.empty()) continue;
    const bool coupe = nom.size() > 13;
    if (coupe) nom.resize(14);
    // The character numbered: the last, or the 13th of a cut name (its
    // 14th stays); the codes after "1" until one gives a free name.
    const std::size_t rang = coupe ? 12 : nom.size() - 1;
    bool creee = WinSalle::CreerSalle(nom);
    for (int code = '2'; !creee && code <= 255; ++code) {
      nom[rang] = static_cast<char>(code);
      creee = WinSalle::CreerSalle(nom);
    }
    if (!creee) {
      SallesLaissees.push_back(g.Nom.str());
      continue;
    }
    t.Modifier(t.NumeroCourant(), WinSalle::ChampSalleGEP, n);
    Marquer(gep, n, WinSalleGEP::ChampTraite);
  }
  Signaler("ZemDeGEPSallesNonImportees", SallesLaissees);
}

// ---------------------------------------------------------------------------
// Courses

void CreerCoursDesServices() {
  TTableDe<TServiceGEP>& gep = SG::Unite();
  if (!gep.Handle() || !WinCours::Unite().Handle()) return;
  const std::int32_t parJour = WinPreference::DimensionsGrille(0).PlacesParJour;
  const std::uint32_t alternance = WinAlternance::AllerALAlternanceDeCode(Traduction::Traduire("ZemDeGepAlternanceH"))
                                       ? WinAlternance::Unite().NumeroCourant()
                                       : UniteTable::NumeroParDefautDe(WinAlternance::NomTable);
  const std::uint32_t ponderation = UniteTable::NumeroParDefautDe("PONDERATION");
  const std::uint32_t calendrier = CalendrierDesCours();
  const TypeDomaineHebdomadaire semaines = SemainesDuCalendrier(calendrier);
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    const TServiceGEP s = gep.Vue()[n];
    if (s.Etablissement != e || s.DureeEnseignee <= 0) continue;
    const std::uint32_t matiere = RM::MatiereDeMatiereGEP(s.MatiereGEP);
    if (matiere == 0) continue;
    std::uint32_t modalite = UniteTable::NumeroParDefautDe("MODALITE");
    if (s.ModaliteGEP != 0 && WinModalite::AllerALaModaliteDeModaliteGEP(s.ModaliteGEP))
      modalite = WinModalite::Unite().NumeroCourant();
    // Whole places only: a half place left over (an odd duration) takes
    // no course.
    std::int32_t reste = s.DureeEnseignee;
    while (reste >= 2 && parJour > 0) {
      const std::int32_t duree = std::min(reste / 2, parJour);
      reste -= 2 * duree;
      const bool cree = WinCours::Unite().Creer([&](void* a) {
        TCours& c = *static_cast<TCours*>(a);
        c.StatutCours = WinCours::Enseignement;
        c.Matiere = matiere;
        c.Ponderation = ponderation;
        c.Modalite = modalite;
        c.ModaliteDElection = s.ModaliteDElection;
        c.Place = WinCours::PlaceNonPlace();
        c.EstExtrait = true;
        c.Etat = WinCours::NonPlace;
        c.Periode = WinFrequence::SemaineAB;
        c.ChoixSemaine = 3;
        c.DomaineCours = TypeDomaineHebdomadaire{};
        c.DomainePotentiel = semaines;
        c.Calendrier = calendrier;
        c.DansDomaine = true;
        c.Duree = duree;
        c.Alternance = alternance;
        c.Parente = WinCours::CoursSimple;
      });
      if (!cree) break;
      const std::uint32_t cours = WinCours::Unite().NumeroCourant();
      WinCours::NouvelIdentifiantCoursCourant();
      WinCours::FixerCoursPere(cours, cours);
      WinCours::AppliquerAlternanceAutomatiqueCoursCourant();
      WinAffDomaine::ActualiserVisibiliteCoursCourant();
      if (!CreerRessourcesCours(cours, s, semaines)) {
        if (WinCours::AllerAuCours(cours)) WinCours::Unite().Supprimer(cours, true);
        continue;
      }
      WinRelationCoursServiceGEP::CreerRelationCoursServiceGEP(cours, n);
      if (s.TypeGroupe && ProfesseurDe(s.ProfesseurGEP) != 0)
        WinCours::Unite().Modifier(cours, WinCours::ChampModeRepartition, std::uint8_t{1});
      if (WinCours::AllerAuCours(cours) && WinAffDomaine::Services.CalculerClesTriCoursCourant)
        WinAffDomaine::Services.CalculerClesTriCoursCourant();
    }
    Marquer(gep, n, SG::ChampTraite);
    Noyau::TraiterMessages();
  }
}

void ReclasserCours() {
  TTableDe<TCours>& t = WinCours::Unite();
  if (!t.Handle()) return;
  TGardePosition garde(t);
  for (auto c = t.Vue().Curseur(0); c.Suivant();)
    if (c->StatutCours == WinCours::Enseignement && c->Parente == WinCours::CoursSimple)
      ReevaluationDeLaBase::AjouterCours(c.Numero());
}

// ---------------------------------------------------------------------------
// Students (their conversion comes with the students' import)

void MettreAJourElevesDepuisGEP() {}

void MettreAJourElevesSCONET(const std::vector<std::uint32_t>& etablissements, bool& refuse) {
  FiltreEtablissements = etablissements;
  Refuse = false;
  MettreAJourElevesDepuisGEP();
  refuse = Refuse;
  FiltreEtablissements.reset();
}

bool ElevesRefuses() { return Refuse; }

// ---------------------------------------------------------------------------
// Establishments and weeks

bool EtablissementRetenu(std::uint32_t etablissement, std::int64_t voulu) {
  if (!FiltreEtablissements) {
    const std::int64_t retenu = voulu == -1 ? static_cast<std::int64_t>(Etablissement()) : voulu;
    return etablissement == retenu;
  }
  if (!WinEtablissement::EstMultiEtablissement()) return true;
  return std::find(FiltreEtablissements->begin(), FiltreEtablissements->end(), etablissement) !=
         FiltreEtablissements->end();
}

void ImporterNombreDeSemainesGEP() {
  TTableDe<TConstanteGEP>& t = WinConstanteGEP::Unite();
  const std::vector<std::uint32_t> n = Numeros(t);
  if (n.empty()) return;
  const std::int32_t semaines = t.Vue()[n.front()].NombreSemaines;
  if (semaines == 0) return;
  // A GEP year of 37 weeks is a timetable year of 36.
  WinPreference::InfosBaseCourante().DenominateurAlternance = semaines == 37 ? 36 : semaines;
  UniteTable::SignalerBaseModifiee();
}

const std::vector<std::string>& ProfesseursNonImportes() { return ProfesseursLaisses; }
const std::vector<std::string>& SallesNonImportees() { return SallesLaissees; }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("ZemDeGEP::Services", "zem_exchange_gep_conversion", Services,
                     {ZEM_CROCHET_PROVISOIRE(TServices, OuvrirCorrespondanceClasse)});
  VizDeGEP::Services.ImporterNombreDeSemainesGEP = &ImporterNombreDeSemainesGEP;
  VizDeGEP::Services.EtablissementRetenu = [](std::uint32_t etablissement) {
    return EtablissementRetenu(etablissement, -1);
  };
}

void Finaliser() {
  Services = {};
  VizDeGEP::Services.ImporterNombreDeSemainesGEP = nullptr;
  VizDeGEP::Services.EtablissementRetenu = nullptr;
  FiltreEtablissements.reset();
  ClassesDesDivisions.clear();
  DisciplinesGEPDesMatieres.clear();
}

}  // namespace zem::ZemDeGEP
