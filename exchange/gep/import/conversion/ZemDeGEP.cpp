/*
 * Turns the GEP staging tables into records of the base: subjects, teachers, classes, formations,
 * students, guardians, rooms and courses. ConstruireBaseDepuisGEP runs the whole chain in a fixed
 * order, while MettreAJourElevesDepuisGEP runs the formation, student and guardian steps alone.
 * The steps pass results on through the maps and sets below and through links written in the base,
 * so a step moved ahead of one it depends on finds nothing to work with. Initialiser lends some of
 * these functions to the correspondence code and to the SCONET import, and Finaliser takes them
 * back.
 */
#include "exchange/gep/import/conversion/ZemDeGEP.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/noyau/WinAffichage.h"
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
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/repartition/WinRepar.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "model/meetings/WinRencontre.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMEF.h"
#include "ui/groups/WinAffEleve.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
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
#include "model/relations/WinInfoPoids.h"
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

// The four alternation texts are also data: ImporterAlternances compares them with the GEP codes
// and CreerCoursDesServices looks its alternation up by one of them. A change of wording changes
// what matches.
const Traduction::TTexte Textes[] = {
    // The wait window of a SCONET update, shared with the GEP import window.
    {"FicBaseGep1StrTraductionFichiers", "Traduction des fichiers"},
    {"ZemDeGepAlternanceH", "H"},
    {"ZemDeGepAlternanceQ", "Q"},
    {"ZemDeGepAlternanceQ1", "Q1"},
    {"ZemDeGepAlternanceQ2", "Q2"},
    {"ZemDeGEPProfesseursNonImportes",
     "Ces professeurs n'ont pas été importés : trop de professeurs portent déjà leur nom.\n%s"},
    {"ZemDeGEPVoulezVTransferer",
     "Certains élèves ont une adresse e-mail alors que leur responsable n'en a pas. Voulez-vous transférer l'adresse e-mail de ces élèves à leur responsable ?"},
    {"ZemDeGepElevesMisAJour", "%d élèves mis à jour"},
    {"ZemDeGEPAucunEleveMisAJour", "Aucun élève n'a été mis à jour."},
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
// Indexed by GEP division record number, 0 standing for no class. It is sized at the start of a
// whole conversion and emptied at its end, so outside one ClasseDeDivision answers 0.
std::vector<std::uint32_t> ClassesDesDivisions;
std::map<std::uint32_t, std::uint32_t> DisciplinesGEPDesMatieres;
std::vector<std::string> ProfesseursLaisses, SallesLaissees;
// Set when the last student update stopped because the management of students could not be turned
// on.
bool Refuse = false;
// The students of the run: the student each GEP student gave, those made
// new by it, the guardian each GEP guardian gave, and the students an
// update changed through their guardians.
std::map<std::uint32_t, std::uint32_t> ElevesDesElevesGEP;
// In a plain import, ImporterLiensElevesResponsables touches the guardians of these students
// alone.
std::set<std::uint32_t> NouveauxEleves;
std::map<std::uint32_t, std::uint32_t> ResponsablesDesResponsablesGEP;
// Gathered while guardians are handled and flagged at the end of the update, once the links are
// settled.
std::set<std::uint32_t> ElevesAExtraire;
// The formations made by a students' import or update or by a second
// establishment's import (the links are then made for them only).
std::set<std::uint32_t> NouveauxMEF;

// Asked again at each use, since a whole conversion may first move to another establishment.
std::uint32_t Etablissement() { return WinEtablissement::NumeroEtablissementCourant(); }

// The live record numbers of a table in record order, taken before a walk
// that may write to the table.
template <class Rec>
std::vector<std::uint32_t> Numeros(TTableDe<Rec>& table) {
  // The list is complete before the caller changes anything, so records added or moved in an index
  // during the work can't disturb the walk. A table that is not open gives an empty list.
  std::vector<std::uint32_t> n;
  if (!table.Handle()) return n;
  for (auto c = table.Vue().Curseur(0); c.Suivant();) n.push_back(c.Numero());
  std::sort(n.begin(), n.end());
  return n;
}

template <class Rec>
void Marquer(TTableDe<Rec>& table, std::uint32_t numero, std::uint8_t champ) {
  // Number 0 and records deleted meanwhile are ignored, so callers need not test them.
  if (numero != 0 && table.Existe(numero)) table.Modifier(numero, champ, true);
}

std::string_view SansBlancsDeTete(std::string_view texte) {
  // Leading blanks alone are removed; those at the end stay. A text of blanks gives an empty view.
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
  // A number beyond the table, as when the table is empty, counts as a division without class.
  return division < ClassesDesDivisions.size() ? ClassesDesDivisions[division] : 0;
}

// The teacher a GEP teacher was converted into (0: none).
std::uint32_t ProfesseurDe(std::uint32_t professeurGEP) {
  // The existence of a link is tested first, so that the number is asked for a linked teacher
  // only.
  if (professeurGEP == 0 || RP::NombreDeProfesseursDeProfesseurGEP(professeurGEP) == 0) return 0;
  return RP::ProfesseurDeProfesseurGEP(professeurGEP);
}

// The discipline made for a GEP discipline (0: none).
std::uint32_t DisciplineDe(std::uint32_t disciplineGEP) {
  if (disciplineGEP == 0) return 0;
  // The search moves the discipline table; the guard puts it back after the result has been read,
  // so callers can use this in the middle of a walk.
  TGardePosition garde(WinDiscipline::Unite());
  return WinDiscipline::AllerALaDisciplineDeDisciplineGEP(disciplineGEP) ? WinDiscipline::Unite().NumeroCourant() : 0;
}

// The details a reading of the teachers' files noted for a GEP teacher
// (false when the reading kept none).
bool DetailsDe(std::uint32_t professeurGEP, GEPStruc::TDetailsProfesseurGEP& details) {
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur);
  if (!stock) return false;
  auto* tampon = static_cast<GEPStruc::TDetailsProfesseurGEP*>(stock);
  // The stock's address is also its record buffer: the key goes in there, and a successful search
  // leaves the found record in the same place.
  tampon->ProfesseurGEP = professeurGEP;
  Xi::Chercher(stock, 1);
  // The status belongs to the latest store call, so it is read right after the search, before
  // another call replaces it.
  if (Xi::Statut != Xi::StatutTrouve) return false;
  details = *tampon;
  return true;
}

// The grade of the base that a GEP grade code names, through the grades
// the reading of the teachers' files noted (0: none).
std::uint32_t GradeDe(std::int32_t code) {
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades);
  if (!stock || code == 0) return 0;
  auto* tampon = static_cast<GEPStruc::TGradeGEP*>(stock);
  tampon->Code = code;
  Xi::Chercher(stock, 1);
  if (Xi::Statut != Xi::StatutTrouve) return 0;
  // The label is copied out of the stock's buffer before the grade table is searched with it. A
  // code noted without a matching label in the base gives 0.
  const std::string libelle = tampon->Libelle.str();
  TGardePosition garde(WinGrade::Unite());
  return WinGrade::AllerAuGradeDeLibelle(libelle) ? WinGrade::Unite().NumeroCourant() : 0;
}

// A teacher's details written from those of his GEP teacher, field by
// field where they differ; the discipline the details name taken by a
// teacher without one (or, in an update, whose own was the details' one).
void EcrireInfosProfesseur(std::uint32_t professeur, std::uint32_t professeurGEP) {
  GEPStruc::TDetailsProfesseurGEP d{};
  if (!DetailsDe(professeurGEP, d)) return;
  namespace I = WinInfosProfesseur;
  TTableDe<TInfosProfesseur>& t = I::Unite();
  if (!t.Handle()) return;
  TGardePosition garde(t);
  // A teacher without a details record gets one here. Either way the table then stands on his
  // record, whose number is taken next.
  if (!I::AllerAuInfosProfesseurDeProfesseur(professeur) && !I::CreerInfosProfesseur(professeur)) return;
  const std::uint32_t n = t.NumeroCourant();
  // This copy keeps the teacher as he was before the writes below, and the tests on his name,
  // discipline and service hours refer to that state.
  const TProfesseur p = WinProfesseur::Unite().Vue()[professeur];
  // Writes one field when its value differs. The value is first converted to the field's own type,
  // so the comparison is made on what the field can hold and not on the longer source text.
  auto ecrire = [&](auto TInfosProfesseur::*membre, std::uint8_t champ, auto valeur) {
    using V = std::remove_cvref_t<decltype(t.Vue()[n].*membre)>;
    V v{};
    v = valeur;
    if (!(t.Vue()[n].*membre == v)) t.Modifier(n, champ, v);
  };
  // The maiden name is written only when it differs from the current name, so the same name is not
  // stored twice.
  if (d.NomJeuneFille.vue() != p.Nom.vue()) ecrire(&TInfosProfesseur::NomJeuneFille, I::ChampNomJeuneFille, d.NomJeuneFille.vue());
  // The address, telephone, date and step fields follow the reading even when it is empty or zero.
  // The coded fields further down are treated otherwise: a code of 0 leaves the value already
  // there.
  ecrire(&TInfosProfesseur::Adresse, I::ChampAdresse, d.Adresse.vue());
  ecrire(&TInfosProfesseur::CodePostal, I::ChampCodePostal, d.CodePostal.vue());
  ecrire(&TInfosProfesseur::Ville, I::ChampVille, d.Ville.vue());
  ecrire(&TInfosProfesseur::NumeroTel1, I::ChampNumeroTel1, d.NumeroTel1.vue());
  ecrire(&TInfosProfesseur::DateGrade, I::ChampDateGrade, d.DateGrade);
  ecrire(&TInfosProfesseur::DateAffectation, I::ChampDateAffectation, d.DateAffectation);
  ecrire(&TInfosProfesseur::DateInspection, I::ChampDateInspection, d.DateInspection);
  ecrire(&TInfosProfesseur::EchelonGrade, I::ChampEchelonGrade, static_cast<std::int32_t>(d.EchelonGrade));
  if (d.ModaliteAffectation != 0)
    ecrire(&TInfosProfesseur::ModaliteAffectation, I::ChampModaliteAffectation, d.ModaliteAffectation);
  if (d.ModaliteService != 0) ecrire(&TInfosProfesseur::ModaliteService, I::ChampModaliteService, d.ModaliteService);
  if (d.FonctionProf != 0) ecrire(&TInfosProfesseur::FonctionProf, I::ChampFonctionProf, d.FonctionProf);
  if (d.NatureSupport != 0) ecrire(&TInfosProfesseur::NatureSupport, I::ChampNatureSupport, d.NatureSupport);
  // A support read without its occupation tells no kind.
  if (d.GenreSupport <= 2) ecrire(&TInfosProfesseur::Support, I::ChampSupport, d.GenreSupport);
  if (const std::uint32_t grade = GradeDe(d.Grade); grade != 0)
    ecrire(&TInfosProfesseur::Grade, I::ChampGrade, grade);
  std::uint32_t discipline = 0;
  {
    TGardePosition g(WinDisciplineGEP::Unite());
    // The guard restores the GEP discipline table once its current number has been turned into a
    // discipline of the base.
    if (d.CodeDiscipline.size() != 0 && WinDisciplineGEP::AllerALaDisciplineGEPDeNom(d.CodeDiscipline.vue()))
      discipline = DisciplineDe(WinDisciplineGEP::Unite().NumeroCourant());
  }
  if (discipline != 0) {
    // The former value is read before it is overwritten, because the test below needs it. With
    // details at 5 and GEP now giving 8, a teacher still at 5 moves to 8 with his details, while a
    // teacher set to 6 by hand keeps 6.
    const std::uint32_t avant = t.Vue()[n].Discipline;
    ecrire(&TInfosProfesseur::Discipline, I::ChampDiscipline, discipline);
    const std::uint32_t defaut = WinDiscipline::Unite().NumeroParDefaut();
    if ((p.Discipline == 0 || p.Discipline == defaut || (p.Discipline == avant && avant != discipline)) &&
        p.Discipline != discipline)
      WinProfesseur::Unite().Modifier(professeur, WinProfesseur::ChampDiscipline, discipline);
  }
  // A quota that is zero or negative is taken as not given and leaves the teacher's own.
  if (d.QuotiteMinutes > 0 && p.QuotiteService != d.QuotiteMinutes)
    WinProfesseur::Unite().Modifier(professeur, WinProfesseur::ChampQuotiteService, d.QuotiteMinutes);
}

// The AHE hours a reading of the teachers' files noted for a GEP teacher
// given to his teacher (a link already there takes the hours).
void ImporterIndemnitesProfesseur(std::uint32_t professeur, std::uint32_t professeurGEP) {
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::HeuresAHEProfesseur);
  if (!stock || !WinRelationProfAHE::Unite().Handle()) return;
  // The other fields of the key stay at zero, so the search starts at the head of this teacher's
  // rows. The walk ends at the first row of another teacher.
  GEPStruc::THeuresAHEProfesseurGEP cle{};
  cle.ProfesseurGEP = professeurGEP;
  // The rows are copied before the links are written, which keeps the walk of the stock apart from
  // the changes to the base.
  std::vector<GEPStruc::THeuresAHEProfesseurGEP> heures;
  Xi::TCurseurXi c(stock, 1);
  for (bool sur = c.Chercher(&cle); sur; sur = c.Suivant()) {
    const auto* h = static_cast<const GEPStruc::THeuresAHEProfesseurGEP*>(c.Article());
    if (h->ProfesseurGEP != professeurGEP) break;
    heures.push_back(*h);
  }
  TTableDe<TRelationProfAHE>& t = WinRelationProfAHE::Unite();
  TGardePosition garde(t);
  for (const auto& h : heures) {
    // When the link exists the table stands on it, and its minutes are rewritten only if they
    // differ.
    if (WinRelationProfAHE::AllerALaRelationProfAHE(h.AHE, professeur)) {
      if (t.Tampon()->DureeAHE != h.DureeMinutes)
        t.Modifier(t.NumeroCourant(), WinRelationProfAHE::ChampDureeAHE, h.DureeMinutes);
    } else {
      WinRelationProfAHE::CreerRelationProfAHE(professeur, h.AHE, h.DureeMinutes);
    }
  }
}

// The number `numero` given to a teacher's name: appended when it fits;
// else written over the name's last characters before its 30th, which a
// name cut to 30 keeps.
std::string NomNumerote(std::string_view nom, bool coupe, int numero) {
  const std::string chiffres = std::to_string(numero);
  constexpr std::size_t longueur = 30;
  // "DUPONT" with 2 gives "DUPONT2". A name of 29 characters has room for one digit but not for
  // two.
  if (!coupe && nom.size() + chiffres.size() <= longueur) return std::string(nom) + chiffres;
  if (coupe) {
    std::string n(nom);
    // For a name of 30 characters and number 7, the digit replaces the 29th character and the 30th
    // stays. With 12, the 28th and 29th are replaced. The length does not change.
    n.replace(longueur - 1 - chiffres.size(), chiffres.size(), chiffres);
    return n;
  }
  // With 29 characters and number 12, the first 28 are kept and the result is exactly 30 long.
  return std::string(nom.substr(0, longueur - chiffres.size())) + chiffres;
}

// The potential weeks of a new course and its calendar (that of rank 1
// when the base has calendars).
std::uint32_t CalendrierDesCours() {
  return WinCalendrier::NombreDeCalendriers() > 0 ? WinCalendrier::NumeroCalendrierDeRang(1) : 0;
}

TypeDomaineHebdomadaire SemainesDuCalendrier(std::uint32_t calendrier) {
  // Without a calendar the course may be placed in the whole year; with one, in the weeks its
  // periods meet.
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
      // The callback only notes the numbers and returns false, which lets the walk go on. The
      // look-ups on parts and classes come after it.
      WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(s.GroupeGEP, [&] {
        divisions.push_back(d.NumeroCourant());
        return false;
      });
      for (std::uint32_t division : divisions) {
        // Parts have no class of their own, since ImporterDivisions skips them, so the class is
        // found through the division they belong to.
        if (const TDivisionGEP* r = d.Vue().Si(division); r && r->Partie)
          division = WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(division);
        classes.push_back(ClasseDeDivision(division));
      }
    }
  } else {
    // When the service is not for a group, its GroupeGEP field holds the record number of a
    // division.
    classes.push_back(ClasseDeDivision(s.GroupeGEP));
  }
  // The new link is the current record right after its creation, which is what the group's name is
  // written on. A service without a converted teacher still gets its classes.
  if (const std::uint32_t p = ProfesseurDe(s.ProfesseurGEP); p != 0 && RC::CreerRelation(cours, p, RC::Professeur, semaines)) {
    donnee = true;
    if (!nomGroupe.empty()) RC::Unite().Modifier(RC::Unite().NumeroCourant(), RC::ChampNomGroupe, ShortString<16>(nomGroupe));
  }
  std::vector<std::uint32_t> faites;
  for (const std::uint32_t c : classes) {
    // Two parts of one division lead to the same class, which must be linked once. Class 0 is a
    // division that gave no class.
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
  // The lists of names left out are emptied at the start and not at the end, so that
  // ProfesseursNonImportes and SallesNonImportees can still give them after the run.
  ProfesseursLaisses.clear();
  SallesLaissees.clear();
  DisciplinesGEPDesMatieres.clear();
  std::uint32_t plusGrande = 0;
  for (const std::uint32_t n : Numeros(WinDivisionGEP::Unite())) plusGrande = std::max(plusGrande, n);
  // One entry beyond the highest number makes that number a valid index: divisions 3 and 8 give
  // nine entries, 0 to 8. Without divisions there is the single entry 0.
  ClassesDesDivisions.assign(plusGrande + 1, 0);
  // The number of weeks comes first because ImporterAlternances caps and halves it.
  ImporterNombreDeSemainesGEP();
  // This step notes the GEP discipline of each new subject, and ImporterDisciplines reads those
  // notes to decide what to create.
  ImporterMatieres();
  ImporterAlternances();
  ImporterModalites();
  ImporterDisciplines();
  // Teachers follow the disciplines, whose links they look up, and precede the divisions, which
  // look for their main teacher.
  ImporterProfesseurs();
  ImporterDivisions();
  ImporterMEF();
  ImporterLiensMatiereMEF();
  // This needs both ends: the classes given by ImporterDivisions and the formations given by
  // ImporterMEF.
  ImporterLiensDivisionMEF();
  // Students are matched with their class by the division name written on it, and with their
  // formation by its codes, so both must be there already.
  ImporterEleves();
  ImporterResponsables();
  ImporterLiensElevesResponsables();
  ImporterSalles();
  ResponsablesDesResponsablesGEP.clear();
  // Done after the links: before them, the guardians just created would have no student and would
  // be removed too.
  WinResponsable::SupprimerResponsablesSansEleve();
  AffecterDisciplinesMatieres();
  // After the subjects took theirs, so that a discipline only a subject
  // uses is kept.
  WinDiscipline::NettoyerDisciplines();
  // The durations are adjusted for the classes of each formation, so the links between classes and
  // formations must have been made.
  AjusterDureesMatiereMEF();
  // A null pointer means that courses are wanted; the caller must point to 0 to leave them out.
  if (avecCours == nullptr || *avecCours != 0) CreerCoursDesServices();
  WinMAJRessource::MarquerToutesRessources();
  ClassesDesDivisions.clear();
  DisciplinesGEPDesMatieres.clear();
  NouveauxMEF.clear();
  ReclasserCours();
  UniteTable::SignalerBaseModifiee();
  // The main window and menu refreshed for the records made (the timetable
  // statistics follow the engine model of the base, made again with them).
  WinAffichage::EcranAActualiser = true;
  WinAffichage::MenusAActualiser = true;
  // The weights of the classes' subjects follow the courses made.
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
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
    // The code and the label are brought to the sizes of the working texts first, so that a search
    // for an existing subject uses the same texts as the creation.
    ShortString<6> code;
    code = g.Code.vue();
    ShortString<30> libelle;
    // The long label stands in when the short one is empty.
    libelle = g.Libelle.size() != 0 ? g.Libelle.vue() : g.LibelleLong.vue();
    const bool creee = t.Creer([&](void* a) {
      TMatiere& m = *static_cast<TMatiere*>(a);
      m.Code = code;
      m.Libelle = libelle;
      m.CouleurMatiere = CouleurArgent;
      // Shown in the subjects list the build ends on, as the teachers,
      // classes and students it makes are.
      m.EstExtraite = true;
    });
    if (creee) {
      const std::uint32_t matiere = t.NumeroCourant();
      // Noted for new subjects only; a subject that was already there keeps its own discipline.
      if (const std::uint32_t d = DisciplineGEPDeMatiereGEP(n); d != 0) DisciplinesGEPDesMatieres[matiere] = d;
      // A subject with itself: not twice the same day, for the whole school
      // and every class.
      WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
          matiere, matiere, WinContrainteMatiereClasse::MemeJournee);
      RM::CreerRelationMatiereMatiereGEP(matiere, n, g.Code.vue(), g.Matricule.vue());
    } else if (WinMatiere::AllerALaMatiereDeLibelleEtCode(libelle.vue(), code.vue())) {
      const std::uint32_t matiere = t.NumeroCourant();
      // In an establishment a subject is linked to one GEP subject. When the link points
      // elsewhere, the old one is removed before the new one is made.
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
  // A negative number of weeks counts as 0, since the value is turned into an unsigned one.
  const auto semaines = static_cast<std::uint32_t>(
      std::max(WinPreference::InfosBaseCourante().DenominateurAlternance, 0));
  // An alternation with an empty code must exist, whatever GEP lists.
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
    // The cap is for the H code alone. With 37 weeks in GEP and a year brought to 36 by
    // ImporterNombreDeSemainesGEP, H gets 36.
    if (g.Code.vue() == h) nombre = std::min(nombre, semaines);
    // A code that is none of the four known ones keeps these values: every week, with an empty
    // domain. A known code takes its own frequency and the full year.
    std::uint8_t choix = WinAlternance::ToutesLesSemaines;
    TypeDomaineHebdomadaire domaine{};
    for (const auto& [cle, frequence] : frequences)
      if (g.Code.vue() == Traduction::Traduire(cle)) {
        choix = frequence;
        domaine = WinDomaine::AnneeComplete;
      }
    WinAlternance::CreerAlternance(g.Code.vue(), nombre, choix, domaine);
  }
  // H and Q are asked for even if GEP did not list them, because the courses look H up. Q takes
  // half the weeks by whole division: 36 gives 18, 35 gives 17.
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
    // A modality already in the base is found by its code and keeps its texts; just its link to
    // the GEP record is brought up to date.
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
  // A discipline is created if something refers to it: a GEP teacher, a new subject or the details
  // read for a teacher. The three sources are gathered in this list.
  std::vector<std::uint32_t> utilisees;
  for (const std::uint32_t p : Numeros(WinProfesseurGEP::Unite()))
    utilisees.push_back(WinProfesseurGEP::Unite().Vue()[p].DisciplineGEP);
  for (const auto& [matiere, discipline] : DisciplinesGEPDesMatieres) utilisees.push_back(discipline);
  // Those the teachers' details name.
  if (void* details = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur)) {
    std::vector<std::string> codes;
    // The codes are copied out before the search of the discipline table begins.
    Xi::TCurseurXi c(details, 1);
    for (bool sur = c.Premier(); sur; sur = c.Suivant())
      codes.push_back(static_cast<const GEPStruc::TDetailsProfesseurGEP*>(c.Article())->CodeDiscipline.str());
    TGardePosition garde(gep);
    for (const std::string& code : codes)
      if (!code.empty() && WinDisciplineGEP::AllerALaDisciplineGEPDeNom(code)) utilisees.push_back(gep.NumeroCourant());
  }
  // The binary search below needs a sorted list. Numbers present several times do no harm to it.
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
    // Marked whether or not a discipline was created, since an unused one has been dealt with too.
    Marquer(gep, n, WinDisciplineGEP::ChampTraite);
  }
}

void AffecterDisciplinesMatieres() {
  TTableDe<TMatiere>& t = WinMatiere::Unite();
  for (const auto& [matiere, disciplineGEP] : DisciplinesGEPDesMatieres) {
    // The notes hold GEP record numbers; by this point the matching disciplines exist and can be
    // found. A subject already at the right value is not rewritten.
    const std::uint32_t d = DisciplineDe(disciplineGEP);
    if (d != 0 && t.Existe(matiere) && t.Vue()[matiere].Discipline != d)
      t.Modifier(matiere, WinMatiere::ChampDiscipline, d);
  }
}

std::uint32_t DisciplineGEPDeMatiereGEP(std::uint32_t matiereGEP) {
  TTableDe<TServiceGEP>& s = SG::Unite();
  if (!s.Handle() || matiereGEP == 0) return 0;
  TGardePosition garde(s);
  std::uint32_t discipline = 0;
  // Returning true stops the walk, so the first service found for the subject decides, even if its
  // discipline is 0.
  SG::ParcourirServicesGEPDeMatiereGEP(matiereGEP, [&] {
    discipline = s.Tampon()->DisciplineGEP;
    return true;
  });
  return discipline;
}

// ---------------------------------------------------------------------------
// Teachers

bool InsererProfesseurNomUnique() {
  TTableDe<TProfesseur>& t = WinProfesseur::Unite();
  // The caller has filled the table's buffer with the teacher wanted. He is copied because the
  // search by name below replaces the buffer's content.
  TProfesseur voulu = *t.Tampon();
  const std::string nom(voulu.Nom.vue());
  const bool coupe = nom.size() >= 30;
  if (t.InsererCourant()) return true;
  // A refused insertion with no teacher of that name has another cause than the name, and a number
  // would not help.
  if (!WinProfesseur::AllerAuProfesseurDeNom(voulu.Nom.vue(), voulu.Prenom.vue())) return false;
  const TProfesseur existant = *t.Tampon();
  // The teacher found is taken as the same person if he has no individual number or the same one.
  // The table then stands on him, so the caller reads his number as it would a new one.
  if (existant.NumeroIndividu.size() == 0 || existant.NumeroIndividu.vue() == voulu.NumeroIndividu.vue())
    return true;
  for (int numero = 1; numero <= NumeroHomonymeMaximal; ++numero) {
    // Each try starts again from the name wanted, so the numbers do not pile up: "DUPONT1", then
    // "DUPONT2", not "DUPONT12".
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
  // Each step tells the teachers it left out, those of this step only.
  ProfesseursLaisses.clear();
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    // The GEP table must stand on the teacher, because his title is read from the current record
    // further down.
    if (!gep.AllerA(n)) continue;
    const TProfesseurGEP g = *gep.Tampon();
    if (g.Etablissement != e) continue;
    const std::uint32_t civilite = WinProfesseurGEP::CiviliteProfesseurGEPCourant();
    TProfesseur& p = *t.Tampon();
    // The defaults are laid down first, then the GEP values over them. The reference is to the
    // table's own buffer, which InsererProfesseurNomUnique inserts.
    WinProfesseur::InitialiserProfesseur(p);
    p.Nom = g.Nom.vue();
    p.Prenom = g.Prenom.vue();
    p.Abrev = g.Abreviation.vue();
    p.NumeroIndividu = g.NumeroIndividu.vue();
    // No converted discipline gives 0, which is replaced by the default one.
    p.Discipline = WinDiscipline::NumeroDisciplineDeDisciplineGEP(g.DisciplineGEP);
    if (p.Discipline == 0) p.Discipline = WinDiscipline::Unite().NumeroParDefaut();
    if (civilite != 0) p.Civilite = civilite;
    if (!InsererProfesseurNomUnique()) {
      ProfesseursLaisses.push_back(g.Nom.str() + " " + g.Prenom.str());
      continue;
    }
    const std::uint32_t professeur = t.NumeroCourant();
    // The link is tested first because a teacher met again may already have it.
    if (!RP::AllerALaRelationProfesseurProfesseurGEP(professeur, n))
      RP::CreerRelationProfesseurProfesseurGEP(professeur, n, g.NumeroIndividu.vue());
    if (t.Existe(professeur)) {
      TProfesseur r = t.Vue()[professeur];
      if (!r.EstExtrait) {
        t.AllerA(professeur);
        // The flag is set in the buffer and saved through the store directly, for a teacher found
        // as well as for a new one.
        t.Tampon()->EstExtrait = true;
        Xi::Modifier(t.Handle());
      }
    }
    ImporterIndemnitesProfesseur(professeur, n);
    // The details come after the teacher exists, since they can also change his discipline and
    // service quota.
    EcrireInfosProfesseur(professeur, n);
    Marquer(gep, n, WinProfesseurGEP::ChampTraite);
    Noyau::TraiterMessages();
  }
  Signaler("ZemDeGEPProfesseursNonImportes", ProfesseursLaisses);
}

void MettreAJourProfesseurs() {
  // The teachers matched as the correspondence matches them (by their link,
  // else by name with an agreeing individual number), then their details
  // brought up to date.
  VizDeGEP::CorrespondreProfesseurs();
  TTableDe<TProfesseurGEP>& gep = WinProfesseurGEP::Unite();
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    if (gep.Vue()[n].Etablissement != e) continue;
    const std::uint32_t p = ProfesseurDe(n);
    // No teacher is created here. A GEP teacher without a match is passed over and stays unmarked.
    if (p == 0) continue;
    EcrireInfosProfesseur(p, n);
    Marquer(gep, n, WinProfesseurGEP::ChampTraite);
    ImporterIndemnitesProfesseur(p, n);
  }
}

void MettreAJourProfesseursDepuisGEP() {
  MettreAJourProfesseurs();
  UniteTable::SignalerBaseModifiee();
  // The teachers' totals the displays show are computed again.
  WinTauxOccupation::TotauxProfesseursModifies = true;
}

// ---------------------------------------------------------------------------
// Formations and their links

namespace {

bool PourLesNouveauxMEF() {
  // In these three operations the subject links and durations are handled for the formations in
  // NouveauxMEF alone, which leaves those of older formations untouched.
  return GEPStruc::OperationGEP == GEPStruc::OperationNouveauxEleves || GEPStruc::OperationGEP == GEPStruc::OperationEleves ||
         GEPStruc::OperationGEP == GEPStruc::OperationDeuxiemeEtablissement;
}

// The formation linked to each GEP formation.
std::map<std::uint32_t, std::uint32_t> MEFDesMEFGEP() {
  std::map<std::uint32_t, std::uint32_t> m;
  TTableDe<TMEF>& t = WinMEF::Unite();
  for (const std::uint32_t n : Numeros(t))
    if (const std::uint32_t g = t.Vue()[n].MEFGEP; g != 0) m.emplace(g, n);
  return m;
}

// Half places of the grid in minutes, rounded.
std::uint32_t Minutes(std::int32_t demiPlaces) {
  const std::int32_t parHeure = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  // Adding half the divisor rounds to the nearest minute. With 2 places an hour, 3 half places
  // give (180 + 2) / 4 = 45. With 4, one half place gives (60 + 4) / 8 = 8 for an exact 7.5.
  // Negative durations count as 0, and a grid without places per hour as 1, so there is no
  // division by zero.
  const std::int64_t m = (static_cast<std::int64_t>(std::max(demiPlaces, 0)) * 60 + parHeure) / (2 * parHeure);
  return static_cast<std::uint32_t>(m);
}

}  // namespace

void ImporterMEF() {
  TTableDe<TMEF>& t = WinMEF::Unite();
  TTableDe<TMEFGEP>& gep = WinMEFGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  TGardePosition garde(t);
  for (const std::uint32_t n : Numeros(gep)) {
    const TMEFGEP g = gep.Vue()[n];
    std::uint32_t mef = 0;
    if (WinMEF::CreerMEF(g.Code.vue(), g.Code2.vue(), g.Libelle.vue(), g.LibelleLong.vue(), false)) {
      mef = t.NumeroCourant();
      if (PourLesNouveauxMEF()) NouveauxMEF.insert(mef);
      // The head count is given at creation only, so a formation already there keeps its own.
      if (g.Effectif > 0) t.Modifier(mef, WinMEF::ChampEffectifMEF, g.Effectif);
    } else if (WinMEF::AllerAuMEFDeCodes(g.Code.vue(), g.Code2.vue())) {
      mef = t.NumeroCourant();
    }
    // New or found, the formation gets the GEP record number, through which MEFDesMEFGEP later
    // finds it.
    if (mef != 0 && t.Vue()[mef].MEFGEP != n) t.Modifier(mef, WinMEF::ChampMEFGEP, n);
  }
}

void ImporterLiensMatiereMEF() {
  TTableDe<TRelationMatiereMEFGEP>& gep = WinRelationMatiereMEFGEP::Unite();
  TTableDe<TRelationMatiereMEF>& t = WinRelationMatiereMEF::Unite();
  if (!gep.Handle() || !t.Handle()) return;
  TGardePosition garde(t);
  const std::map<std::uint32_t, std::uint32_t> mefs = MEFDesMEFGEP();
  const std::uint32_t e = Etablissement();
  namespace R = WinRelationMatiereMEF;
  for (const std::uint32_t n : Numeros(gep)) {
    const TRelationMatiereMEFGEP g = gep.Vue()[n];
    const TMatiereGEP* m = WinMatiereGEP::Unite().Vue().Si(g.MatiereGEP);
    // GEP links have no establishment of their own here; the one of their subject decides.
    if (!m || m->Etablissement != e) continue;
    const std::uint32_t matiere = RM::MatiereDeMatiereGEP(g.MatiereGEP);
    const auto i = mefs.find(g.MEFGEP);
    if (matiere == 0 || i == mefs.end()) continue;
    const std::uint32_t mef = i->second;
    if (PourLesNouveauxMEF() && NouveauxMEF.count(mef) == 0) continue;
    // A link with the same election modality is taken again. If there is none a new one is made,
    // and the modality is written on it at the end.
    if (!R::AllerALaRelationMatiereMEF(mef, matiere, g.ModaliteDElection) &&
        !R::CreerRelationMatiereMEF(0, matiere, mef, true))
      continue;
    const std::uint32_t r = t.NumeroCourant();
    const std::uint32_t service = Minutes(g.DureeService), dedoublee = Minutes(g.DureeDedoublee);
    std::uint32_t maximum = 0, minimum = 0, classe = 0;
    if (g.DureeService > 0) {
      maximum = minimum = service;
      // With a service of 180 minutes of which 60 are split, the maximum and minimum are 180, the
      // class part 120 and the split part 60. A split part larger than the service leaves 0 for
      // the class.
      classe = service > dedoublee ? service - dedoublee : 0;
    } else {
      maximum = Minutes(g.DureeMaximum);
      // Without a service duration the bounds are used, the minimum brought down to the maximum if
      // it exceeds it: a minimum of 300 with a maximum of 240 gives 240, also taken as the class
      // part.
      minimum = classe = std::min(Minutes(g.DureeMinimum), maximum);
    }
    const std::pair<std::uint8_t, std::uint32_t> durees[] = {
        {R::ChampDureeMaximum, maximum},        {R::ChampDureeMinimum, minimum},
        {R::ChampDureeClasseEtablissement, classe}, {R::ChampDureeDedoublee, dedoublee},
        {R::ChampDureeDedoubleeEtablissement, dedoublee}};
    for (const auto& [champ, valeur] : durees) t.Modifier(r, champ, valeur);
    if (t.Vue()[r].ModaliteDElection != g.ModaliteDElection)
      t.Modifier(r, R::ChampModaliteDElection, g.ModaliteDElection);
  }
}

void AjusterDureesMatiereMEF() {
  TTableDe<TRelationMatiereMEF>& t = WinRelationMatiereMEF::Unite();
  TTableDe<TServiceGEP>& services = SG::Unite();
  if (!t.Handle() || !services.Handle() || !WinRelationClasseMEF::Unite().Handle()) return;
  namespace R = WinRelationMatiereMEF;
  const std::uint32_t e = Etablissement();
  // The classes are grouped by formation once, so the links are not walked again for each subject.
  std::map<std::uint32_t, std::vector<std::uint32_t>> classesDesMEF;
  for (auto c = WinRelationClasseMEF::Unite().Vue().Curseur(0); c.Suivant();)
    classesDesMEF[c->MEF].push_back(c->Classe);
  for (const std::uint32_t n : Numeros(t)) {
    const TRelationMatiereMEF r = t.Vue()[n];
    if (PourLesNouveauxMEF() && NouveauxMEF.count(r.MEF) == 0) continue;
    const std::uint32_t matiereGEP = RM::MatiereGEPDeMatiere(r.Matiere, e);
    const auto classes = classesDesMEF.find(r.MEF);
    if (matiereGEP == 0 || classes == classesDesMEF.end()) continue;
    const std::uint32_t minimum = r.DureeMinimum, maximum = r.DureeMaximum;
    // Stays empty until a service is met, which tells no service from a service of 0 minutes. A
    // formation's subject without any service is left as it is.
    std::optional<std::uint32_t> duree;
    for (const std::uint32_t classe : classes->second) {
      const TClasse* c = WinClasse::Unite().Vue().Si(classe);
      if (!c || c->DivisionGEP == 0) continue;
      SG::ParcourirServicesGEPDeMatiereEtDivision(matiereGEP, r.ModaliteDElection, c->DivisionGEP, [&] {
        // With bounds 120 and 240 and a split part of 60, a first service of 90 is taken, a later
        // 180 replaces it, and a later 300 does not. When the two bounds are equal, the first
        // duration stays.
        const std::uint32_t v = Minutes(services.Tampon()->DureeEnseignee);
        // A later duration replaces an earlier one only when it is the
        // whole with its split part or falls within the bounds.
        if (!duree || (minimum != maximum && (v == minimum + r.DureeDedoublee || (v >= minimum && v <= maximum))))
          duree = v;
        return false;
      });
    }
    if (!duree) continue;
    const std::uint32_t v = *duree;
    std::uint32_t classe = r.DureeClasseEtablissement, dedoublee = r.DureeDedoubleeEtablissement;
    // The parts already add up to the duration taught, so their division is kept.
    if (classe + dedoublee == v) continue;
    // From a class part of 120 and a split part of 60: 240 taught gives 180 and 60, 150 gives 120
    // and 30, and 90 gives 90 and 0. With no class part and a split part of 60, 90 taught makes
    // the split part 90.
    if (dedoublee == 0 || classe != 0) {
      if (classe + dedoublee < v) {
        classe = v - dedoublee;
      } else if (v < classe) {
        dedoublee = 0;
        classe = v;
      } else {
        dedoublee = v - classe;
      }
    } else {
      dedoublee = v;
    }
    if (classe != r.DureeClasseEtablissement) t.Modifier(n, R::ChampDureeClasseEtablissement, classe);
    if (dedoublee != r.DureeDedoubleeEtablissement) t.Modifier(n, R::ChampDureeDedoubleeEtablissement, dedoublee);
  }
}

void ImporterLiensDivisionMEF() {
  TTableDe<TRelationDivisionMEFGEP>& gep = WinRelationDivisionMEFGEP::Unite();
  if (!gep.Handle() || !WinRelationClasseMEF::Unite().Handle()) return;
  const std::map<std::uint32_t, std::uint32_t> mefs = MEFDesMEFGEP();
  for (const std::uint32_t n : Numeros(gep)) {
    const TRelationDivisionMEFGEP g = gep.Vue()[n];
    const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(g.DivisionGEP);
    const auto i = mefs.find(g.MEFGEP);
    if (!d || !EtablissementRetenu(d->Etablissement) || i == mefs.end()) continue;
    // The class comes from the table filled by ImporterDivisions in the same run; a division
    // without class makes no link.
    if (const std::uint32_t classe = ClasseDeDivision(g.DivisionGEP); classe != 0)
      WinRelationClasseMEF::CreerRelationClasseMEF(classe, i->second);
  }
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
    // The class name loses its leading blanks, while the name kept in NomDivisionGEP below stays
    // as GEP wrote it.
    nom = SansBlancsDeTete(d.Nom.vue());
    std::uint32_t classe = 0;
    // The main teacher, head count and calendar are given to a new class only. A class found by
    // its name keeps its own, then receives the division's link and establishment like a new one.
    if (WinClasse::CreerClasse(nom.vue())) {
      classe = t.NumeroCourant();
      const std::uint32_t principal = ProfesseurDe(d.ProfPrincipal);
      if (principal != 0) t.Modifier(classe, WinClasse::ChampProfPrincipal, principal);
      // ImporterEleves finds a student's class through this name.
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
    // Recorded for classes found as well as created, so the later steps treat both alike. The size
    // is tested because the table is filled for a whole conversion only.
    if (n < ClassesDesDivisions.size()) ClassesDesDivisions[n] = classe;
    Marquer(gep, n, WinDivisionGEP::ChampTraite);
  }
}

void ImporterSalles() {
  TTableDe<TSalle>& t = WinSalle::Unite();
  TTableDe<TSalleGEP>& gep = WinSalleGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  // Each step tells the rooms it left out, those of this step only.
  SallesLaissees.clear();
  for (const std::uint32_t n : Numeros(gep)) {
    const TSalleGEP g = gep.Vue()[n];
    std::string nom(g.Nom.vue());
    if (nom.empty()) continue;
    const bool coupe = nom.size() > 13;
    // A name of 14 characters is unchanged by this; a longer one loses its end.
    if (coupe) nom.resize(14);
    // The character numbered: the last, or the 13th of a cut name (its
    // 14th stays); the codes after "1" until one gives a free name.
    const std::size_t rang = coupe ? 12 : nom.size() - 1;
    // The number replaces a character instead of being added: if "LABO" is taken, "LAB2" and
    // "LAB3" follow. After '9' come the next character codes, up to 255, which makes 206 tries
    // before the room is left out.
    bool creee = WinSalle::CreerSalle(nom);
    for (int code = '2'; !creee && code <= 255; ++code) {
      nom[rang] = static_cast<char>(code);
      creee = WinSalle::CreerSalle(nom);
    }
    if (!creee) {
      SallesLaissees.push_back(g.Nom.str());
      continue;
    }
    // CreerSalle leaves the new room current, so its number is read here before another move.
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
  // The places in a day set the longest course that can be made.
  const std::int32_t parJour = WinPreference::DimensionsGrille(0).PlacesParJour;
  // Without the H alternation, the default alternation of the table is used.
  const std::uint32_t alternance = WinAlternance::AllerALAlternanceDeCode(Traduction::Traduire("ZemDeGepAlternanceH"))
                                       ? WinAlternance::Unite().NumeroCourant()
                                       : UniteTable::NumeroParDefautDe(WinAlternance::NomTable);
  const std::uint32_t ponderation = UniteTable::NumeroParDefautDe("PONDERATION");
  const std::uint32_t calendrier = CalendrierDesCours();
  const TypeDomaineHebdomadaire semaines = SemainesDuCalendrier(calendrier);
  const std::uint32_t e = Etablissement();
  for (const std::uint32_t n : Numeros(gep)) {
    const TServiceGEP s = gep.Vue()[n];
    // Services of another establishment, or without teaching time, are passed over and not marked.
    if (s.Etablissement != e || s.DureeEnseignee <= 0) continue;
    const std::uint32_t matiere = RM::MatiereDeMatiereGEP(s.MatiereGEP);
    if (matiere == 0) continue;
    std::uint32_t modalite = UniteTable::NumeroParDefautDe("MODALITE");
    if (s.ModaliteGEP != 0 && WinModalite::AllerALaModaliteDeModaliteGEP(s.ModaliteGEP))
      modalite = WinModalite::Unite().NumeroCourant();
    // Whole places only: a half place left over (an odd duration) takes
    // no course.
    std::int32_t reste = s.DureeEnseignee;
    // Durations are in half places, two to a place. With 17 of them and days of 6 places, a course
    // of 6 places leaves 5, a course of 2 leaves 1, and the loop ends. A day of 0 places would
    // take nothing off, hence the second condition.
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
      // The course is made its own parent, as a simple course with no other above it. This and the
      // calls around it concern the course just created, which is still current.
      WinCours::FixerCoursPere(cours, cours);
      WinCours::AppliquerAlternanceAutomatiqueCoursCourant();
      WinAffDomaine::ActualiserVisibiliteCoursCourant();
      // A course with neither teacher nor class is deleted again. The duration was already taken
      // off, so the loop goes on to the next part and still ends.
      if (!CreerRessourcesCours(cours, s, semaines)) {
        if (WinCours::AllerAuCours(cours)) WinCours::Unite().Supprimer(cours, true);
        continue;
      }
      // Linked to its service only once it is sure to stay.
      WinRelationCoursServiceGEP::CreerRelationCoursServiceGEP(cours, n);
      // The "Simple" distribution mode only where the course's teachers allow
      // it (two at least): a mode that does not suit a course puts it out of
      // every period, and the course list could then neither change nor
      // delete it (it calls such courses closed).
      if (s.TypeGroupe && ProfesseurDe(s.ProfesseurGEP) != 0 && WinCours::AllerAuCours(cours) &&
          WinRepar::ModeRepartitionPossible(WinRepar::ModeSimple))
        WinCours::Unite().Modifier(cours, WinCours::ChampModeRepartition, WinRepar::ModeSimple);
      // The sort keys are computed last, after the resources and the distribution mode are set.
      // The course is made current again, and the service may be absent.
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
    if (c->StatutCours == WinCours::Enseignement && c->Parente == WinCours::CoursSimple) {
      // Simple teaching courses of the whole base are handed over, not just those made in this
      // run.
      ReevaluationDeLaBase::AjouterCours(c.Numero());
      Noyau::TraiterMessages();
    }
  // The service is optional and is called once, after the walk.
  if (WinCours::ServicesFormes.InvaliderDureesCours) WinCours::ServicesFormes.InvaliderDureesCours();
}

// ---------------------------------------------------------------------------
// Students and guardians

namespace {

bool MiseAJourEleves() { return GEPStruc::OperationGEP == GEPStruc::OperationEleves; }

// A student's or guardian's extraction flag, a working value written in
// the store only.
template <class Rec>
void Extraire(TTableDe<Rec>& t, std::uint32_t numero) {
  // A record already flagged is not written again. The flag is saved through the store and not
  // through the table's setter.
  if (!t.Existe(numero) || t.Vue()[numero].EstExtrait) return;
  TGardePosition garde(t);
  if (!t.AllerA(numero)) return;
  t.Tampon()->EstExtrait = true;
  Xi::Modifier(t.Handle());
}

void DesextraireEleves() {
  TTableDe<TEleve>& t = WinEleve::Unite();
  TGardePosition garde(t);
  for (const std::uint32_t n : Numeros(t))
    if (t.Vue()[n].EstExtrait && t.AllerA(n)) {
      t.Tampon()->EstExtrait = false;
      Xi::Modifier(t.Handle());
    }
}

std::vector<std::uint32_t> ElevesExtraits() {
  std::vector<std::uint32_t> v;
  TTableDe<TEleve>& t = WinEleve::Unite();
  for (const std::uint32_t n : Numeros(t))
    if (t.Vue()[n].EstExtrait) v.push_back(n);
  return v;
}

// Texts compared as the guardians' search compares them: trimmed, plain
// ASCII, upper-cased.
std::string Normal(std::string_view texte) {
  // Given " Éléonore ", the result is "ELEONORE". Text made of blanks alone becomes empty.
  std::string t = WinEleve::MajusculesSansAccents(texte);
  const std::size_t debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return std::string();
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The class whose GEP division name is that of a GEP division (0: none).
std::uint32_t ClasseDeNomDivision(const std::map<std::string, std::uint32_t>& classes, std::uint32_t divisionGEP) {
  const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(divisionGEP);
  if (!d) return 0;
  // Matching by name also works in an update of the students alone, where the table of
  // ImporterDivisions is not filled.
  const auto i = classes.find(d->Nom.str());
  return i == classes.end() ? 0 : i->second;
}

void PlacerDansLaClasse(std::uint32_t eleve, std::uint32_t classe) {
  // An unknown class leaves the student where he is.
  if (classe == 0 || WinRelationRessourceEleve::ClasseDeLEleve(eleve) == classe) return;
  // The old link is removed before the new one is made, so the student is not in two classes.
  WinRelationRessourceEleve::SupprimerClasseDeLEleve(eleve, true);
  WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, eleve, RC::Classe);
}

// A field of a record replaced through its setter when GEP gives another,
// not empty, value.
template <class Rec, class V>
bool Remplacer(TTableDe<Rec>& t, std::uint32_t numero, V Rec::*membre, std::uint8_t champ, const V& gep) {
  const Rec r = t.Vue()[numero];
  // Texts are empty by their size, other values by equality with their zero value. Either way an
  // empty GEP value does not erase what the base holds, and the result is false.
  if constexpr (requires { gep.size(); }) {
    if (gep.size() == 0 || r.*membre == gep) return false;
  } else {
    if (gep == V{} || r.*membre == gep) return false;
  }
  return t.Modifier(numero, champ, gep);
}

TEleve EleveDeEleveGEP(std::uint32_t n, const TEleveGEP& g) {
  TEleve e{};
  // The defaults come first. The GEP boarding scheme and town are copied only when they are not 0,
  // so otherwise the default stays.
  WinEleve::InitialiserEleve(e);
  e.Nom = g.Nom.vue();
  e.Prenom = g.Prenom.vue();
  e.Prenom2 = g.Prenom2.vue();
  e.Prenom3 = g.Prenom3.vue();
  e.NumeroNational = g.NumeroNational.vue();
  e.Date = g.Date > 0 ? g.Date : 0;
  e.Lieu = g.Lieu;
  e.Pays = g.Nationalite;
  e.Sexe = g.Sexe ? 1 : 0;
  // The formation is looked up by the codes of its GEP record; if none is found, the default one
  // stays.
  e.MEF = WinMEF::Unite().NumeroParDefaut();
  if (const TMEFGEP* m = WinMEFGEP::Unite().Vue().Si(g.MEFGEP)) {
    TGardePosition garde(WinMEF::Unite());
    if (WinMEF::AllerAuMEFDeCodes(m->Code.vue(), m->Code2.vue())) e.MEF = WinMEF::Unite().NumeroCourant();
  }
  e.Redoublant = g.Redoublant;
  if (g.Regime != 0) e.Regime = g.Regime;
  e.Telephone = g.Telephone.vue();
  e.AvecSMS = g.AvecSMS;
  e.Adresse1 = g.Adresse1.vue();
  e.Adresse2 = g.Adresse2.vue();
  e.CodePostal = g.CodePostal.vue();
  e.Email = g.EMail.vue();
  if (g.Ville != 0) e.Ville = g.Ville;
  e.NumeroDansEtablissement = g.NumeroDansEtablissement.vue();
  // The GEP record number links the student back to his row, which EleveDeEleveGEP uses when the
  // run's map has no entry.
  e.EleveGEP = n;
  if (const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(g.DivisionGEP)) e.NomDivisionGEP = d->Nom.vue();
  return e;
}

// The found student brought up to date from GEP; whether anything changed.
bool MettreAJourEleve(std::uint32_t eleve, const TEleve& g) {
  namespace E = WinEleve;
  TTableDe<TEleve>& t = E::Unite();
  bool change = false;
  // The |= operator evaluates its right side in each case, so a change already seen does not stop
  // the following fields from being written.
  change |= Remplacer(t, eleve, &TEleve::Nom, E::ChampNom, g.Nom);
  change |= Remplacer(t, eleve, &TEleve::Prenom, E::ChampPrenom, g.Prenom);
  change |= Remplacer(t, eleve, &TEleve::Prenom2, E::ChampPrenom2, g.Prenom2);
  change |= Remplacer(t, eleve, &TEleve::Prenom3, E::ChampPrenom3, g.Prenom3);
  if (g.Date > 0) change |= Remplacer(t, eleve, &TEleve::Date, E::ChampDate, g.Date);
  change |= Remplacer(t, eleve, &TEleve::NumeroNational, E::ChampNumeroNational, g.NumeroNational);
  change |= Remplacer(t, eleve, &TEleve::NumeroDansEtablissement, E::ChampNumeroDansEtablissement,
                      g.NumeroDansEtablissement);
  change |= Remplacer(t, eleve, &TEleve::Lieu, E::ChampLieu, g.Lieu);
  change |= Remplacer(t, eleve, &TEleve::Pays, E::ChampPays, g.Pays);
  // The sex, repeater and text message fields are compared directly: 0 or false is a real answer
  // there, and Remplacer would take it for a missing one.
  if (t.Vue()[eleve].Sexe != g.Sexe) change |= t.Modifier(eleve, E::ChampSexe, g.Sexe);
  change |= Remplacer(t, eleve, &TEleve::MEF, E::ChampMEF, g.MEF);
  if (t.Vue()[eleve].Redoublant != g.Redoublant) change |= t.Modifier(eleve, E::ChampRedoublant, g.Redoublant);
  change |= Remplacer(t, eleve, &TEleve::Regime, E::ChampRegime, g.Regime);
  change |= Remplacer(t, eleve, &TEleve::Telephone, E::ChampTelephone, g.Telephone);
  if (t.Vue()[eleve].AvecSMS != g.AvecSMS) change |= t.Modifier(eleve, E::ChampAvecSMS, g.AvecSMS);
  change |= Remplacer(t, eleve, &TEleve::Adresse1, E::ChampAdresse1, g.Adresse1);
  change |= Remplacer(t, eleve, &TEleve::Adresse2, E::ChampAdresse2, g.Adresse2);
  change |= Remplacer(t, eleve, &TEleve::CodePostal, E::ChampCodePostal, g.CodePostal);
  change |= Remplacer(t, eleve, &TEleve::Email, E::ChampEmail, g.Email);
  change |= Remplacer(t, eleve, &TEleve::Ville, E::ChampVille, g.Ville);
  // The link to the GEP row is kept current but does not count as a change, or a new staging of
  // the same data would report the student as modified.
  if (t.Vue()[eleve].EleveGEP != g.EleveGEP) t.Modifier(eleve, E::ChampEleveGEP, g.EleveGEP);
  change |= Remplacer(t, eleve, &TEleve::NomDivisionGEP, E::ChampNomDivisionGEP, g.NomDivisionGEP);
  return change;
}

// The options GEP gives each GEP student, in their order, as base
// subjects (a GEP subject taken by its link, else by its code).
std::map<std::uint32_t, std::vector<std::uint32_t>> OptionsDesElevesGEP() {
  std::map<std::uint32_t, std::vector<std::pair<std::int32_t, std::uint32_t>>> rangs;
  TTableDe<TRelationMatiereEleveGEP>& t = WinRelationMatiereEleveGEP::Unite();
  std::map<std::uint32_t, std::uint32_t> matieres;
  for (const std::uint32_t n : Numeros(t)) {
    const TRelationMatiereEleveGEP r = t.Vue()[n];
    // Each GEP subject is resolved at its first appearance and remembered, 0 included, so one
    // without a match is not searched again.
    auto [i, neuve] = matieres.emplace(r.MatiereGEP, 0);
    if (neuve) {
      i->second = RM::MatiereDeMatiereGEP(r.MatiereGEP);
      const TMatiereGEP* g = WinMatiereGEP::Unite().Vue().Si(r.MatiereGEP);
      TGardePosition garde(WinMatiere::Unite());
      if (i->second == 0 && g && WinMatiere::AllerALaMatiereDeCode(g->Code.vue()))
        i->second = WinMatiere::Unite().NumeroCourant();
    }
    if (i->second != 0) rangs[r.EleveGEP].push_back({r.Rang, i->second});
  }
  std::map<std::uint32_t, std::vector<std::uint32_t>> options;
  for (auto& [eleve, liste] : rangs) {
    // Sorting the pairs orders by rank, then by subject number when ranks are equal.
    std::sort(liste.begin(), liste.end());
    for (const auto& [rang, matiere] : liste) options[eleve].push_back(matiere);
  }
  return options;
}

// The options of each student of the base, in their order.
std::map<std::uint32_t, std::vector<std::uint32_t>> OptionsDesEleves() {
  std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> ordres;
  TTableDe<TRelationMatiereEleve>& t = WinRelationMatiereEleve::Unite();
  for (const std::uint32_t n : Numeros(t)) {
    const TRelationMatiereEleve r = t.Vue()[n];
    ordres[r.Eleve].push_back({r.Ordre, r.Matiere});
  }
  std::map<std::uint32_t, std::vector<std::uint32_t>> options;
  for (auto& [eleve, liste] : ordres) {
    std::sort(liste.begin(), liste.end());
    for (const auto& [ordre, matiere] : liste) options[eleve].push_back(matiere);
  }
  return options;
}

// A student given the options GEP lists when they differ from his; whether
// they changed.
bool DonnerOptions(std::uint32_t eleve, const std::vector<std::uint32_t>& gep,
                   const std::vector<std::uint32_t>& siennes) {
  // An empty GEP list keeps the student's options. The order counts in the comparison: subjects 3
  // and 5 differ from 5 and 3.
  if (gep.empty() || gep == siennes) return false;
  for (const std::uint32_t m : siennes) WinRelationMatiereEleve::SupprimerRelationMatiereEleve(m, eleve);
  std::uint32_t ordre = 0;
  // The whole list is made again with orders from 1 without gaps, so GEP ranks 2 and 5 become 1
  // and 2.
  for (const std::uint32_t m : gep) WinRelationMatiereEleve::CreerRelationMatiereEleve(m, eleve, ++ordre);
  return true;
}

// The GEP students of a GEP guardian (as first or second guardian).
std::vector<std::uint32_t> ElevesGEPDuResponsableGEP(std::uint32_t responsableGEP) {
  std::vector<std::uint32_t> v;
  TTableDe<TEleveGEP>& t = WinEleveGEP::Unite();
  TTableDe<TResponsablesEleveGEP>& r = WinResponsablesEleveGEP::Unite();
  for (const std::uint32_t n : Numeros(t)) {
    const TResponsablesEleveGEP* l = r.Vue().Si(t.Vue()[n].ResponsablesEleveGEP);
    if (l && (l->ResponsableGEP1 == responsableGEP || l->ResponsableGEP2 == responsableGEP)) v.push_back(n);
  }
  return v;
}

std::uint32_t EleveDeEleveGEP(std::uint32_t eleveGEP) {
  // The students of this run come first; outside them, the link written in the base is used.
  const auto i = ElevesDesElevesGEP.find(eleveGEP);
  if (i != ElevesDesElevesGEP.end()) return i->second;
  TGardePosition garde(WinEleve::Unite());
  return WinEleve::AllerAuEleveDEleveGEP(eleveGEP) ? WinEleve::Unite().NumeroCourant() : 0;
}

std::uint32_t VilleDeNom(std::string_view nom) {
  TTableDe<TVille>& v = WinVille::Unite();
  if (nom.empty()) return v.NumeroParDefaut();
  TGardePosition garde(v);
  // A town not yet in the base is created. The default one is the answer for an empty name or when
  // the creation fails.
  if (WinVille::AllerALaVilleDeLibelle(nom) || WinVille::CreerVille(nom)) return v.NumeroCourant();
  return v.NumeroParDefaut();
}

TResponsable ResponsableDeResponsableGEP(const TResponsableGEP& g) {
  TResponsable r{};
  // The defaults are set before the GEP values; a title of 0 in GEP leaves the default one.
  WinResponsable::InitialiserResponsable(r);
  r.Nom = g.Nom.vue();
  r.Prenoms = g.Prenoms.vue();
  r.Adresse1 = g.Adresse1.vue();
  r.Adresse2 = g.Adresse2.vue();
  r.CodePostal = g.CodePostal.vue();
  r.Ville = VilleDeNom(g.Ville.vue());
  if (g.Civilite != 0) r.Civilite = g.Civilite;
  // The three telephone numbers are cut to their first 12 characters.
  r.Telephone = g.Telephone.vue().substr(0, 12);
  r.TelephonePortable = g.TelephonePortable.vue().substr(0, 12);
  r.AutreTelephone = g.AutreTelephone.vue().substr(0, 12);
  r.AvecSMS = g.AvecSMS;
  r.EMail = g.EMail.vue();
  return r;
}

bool MettreAJourResponsableExistant(std::uint32_t responsable, const TResponsable& g) {
  namespace R = WinResponsable;
  TTableDe<TResponsable>& t = R::Unite();
  bool change = false;
  // The name, first names, first address line and title are the search key of a guardian, and they
  // are not rewritten here.
  change |= Remplacer(t, responsable, &TResponsable::Adresse2, R::ChampAdresse2, g.Adresse2);
  change |= Remplacer(t, responsable, &TResponsable::CodePostal, R::ChampCodePostal, g.CodePostal);
  if (g.Ville != t.NumeroParDefaut()) change |= Remplacer(t, responsable, &TResponsable::Ville, R::ChampVille, g.Ville);
  change |= Remplacer(t, responsable, &TResponsable::Telephone, R::ChampTelephone, g.Telephone);
  change |= Remplacer(t, responsable, &TResponsable::TelephonePortable, R::ChampTelephonePortable,
                      g.TelephonePortable);
  change |= Remplacer(t, responsable, &TResponsable::AutreTelephone, R::ChampAutreTelephone, g.AutreTelephone);
  change |= Remplacer(t, responsable, &TResponsable::EMail, R::ChampEMail, g.EMail);
  if (t.Vue()[responsable].AvecSMS != g.AvecSMS) change |= t.Modifier(responsable, R::ChampAvecSMS, g.AvecSMS);
  return change;
}

// A guardian's link with a student changed: another guardian, or the same
// whose identity GEP now gives otherwise.
bool LienChange(std::uint32_t ancien, std::uint32_t nouveau, std::uint32_t responsableGEP) {
  if (ancien != nouveau) return true;
  const TResponsable* r = WinResponsable::Unite().Vue().Si(ancien);
  const TResponsableGEP* g = WinResponsableGEP::Unite().Vue().Si(responsableGEP);
  if (!r || !g || r->Civilite == WinCivilite::Unite().NumeroParDefaut()) return false;
  const TVille* v = WinVille::Unite().Vue().Si(r->Ville);
  return Normal(r->Nom.vue()) != Normal(g->Nom.vue()) || Normal(r->Prenoms.vue()) != Normal(g->Prenoms.vue()) ||
         Normal(r->CodePostal.vue()) != Normal(g->CodePostal.vue()) ||
         (v && Normal(v->Libelle.vue()) != Normal(g->Ville.vue()));
}

// The question about the addresses is asked once in an update, and its answer holds for the
// remaining students.
bool QuestionPosee = false, TransfertAccepte = false;

}  // namespace

std::uint32_t ChercherResponsableExistant(std::uint32_t responsableGEP) {
  const TResponsableGEP* g = WinResponsableGEP::Unite().Vue().Si(responsableGEP);
  TTableDe<TResponsable>& t = WinResponsable::Unite();
  if (!g || !t.Handle()) return 0;
  const TResponsableGEP r = *g;
  TGardePosition garde(t);
  // The search goes from strict to loose: first the full key, name, first names, first address
  // line and title.
  if (WinResponsable::AllerAuResponsableDeCle(r.Nom.vue(), r.Prenoms.vue(), r.Adresse1.vue(), r.Civilite))
    return t.NumeroCourant();
  // Then the same key with each title of the base, for a guardian whose title was entered
  // differently.
  for (const std::uint32_t c : Numeros(WinCivilite::Unite()))
    if (WinResponsable::AllerAuResponsableDeCle(r.Nom.vue(), r.Prenoms.vue(), r.Adresse1.vue(), c))
      return t.NumeroCourant();
  // A guardian of one of this guardian's students, named alike.
  const std::string nom = Normal(r.Nom.vue()), prenoms = Normal(r.Prenoms.vue());
  for (const std::uint32_t eleveGEP : ElevesGEPDuResponsableGEP(responsableGEP)) {
    const std::uint32_t eleve = EleveDeEleveGEP(eleveGEP);
    if (eleve == 0) continue;
    for (const std::uint32_t p : {WinResponsable::NumeroResponsable1DeLEleve(eleve),
                                  WinResponsable::NumeroResponsable2DeLEleve(eleve)}) {
      const TResponsable* x = t.Vue().Si(p);
      if (x && Normal(x->Nom.vue()) == nom && Normal(x->Prenoms.vue()) == prenoms) return p;
    }
  }
  return 0;
}

void ImporterEleves() {
  TTableDe<TEleveGEP>& gep = WinEleveGEP::Unite();
  TTableDe<TEleve>& t = WinEleve::Unite();
  ElevesDesElevesGEP.clear();
  NouveauxEleves.clear();
  if (!gep.Handle() || !t.Handle()) return;
  // The former selection is dropped, so that the flags set below show the students this run made
  // or changed.
  DesextraireEleves();
  std::map<std::string, std::uint32_t> classes;
  for (const std::uint32_t c : Numeros(WinClasse::Unite()))
    if (const TClasse& r = WinClasse::Unite().Vue()[c]; r.NomDivisionGEP.size() != 0)
      classes.emplace(r.NomDivisionGEP.str(), c);
  const bool unSeul = !WinEtablissement::EstMultiEtablissement();
  const bool miseAJour = MiseAJourEleves();
  // The options are gathered once for both sides before the walk; the base's list is therefore
  // each student's state before this run.
  const std::map<std::uint32_t, std::vector<std::uint32_t>> optionsGEP = OptionsDesElevesGEP();
  const std::map<std::uint32_t, std::vector<std::uint32_t>> options = OptionsDesEleves();
  const std::vector<std::uint32_t> aucune;
  // Returns a reference, to the shared empty list when the student has no options, so nothing is
  // copied.
  auto de = [&](const std::map<std::uint32_t, std::vector<std::uint32_t>>& m, std::uint32_t n) -> const auto& {
    const auto i = m.find(n);
    return i == m.end() ? aucune : i->second;
  };
  std::vector<std::uint32_t> ordre;
  // The numbers are taken in name order before the walk, so new students are created in that
  // order.
  for (auto c = gep.Vue().Curseur(WinEleveGEP::IndexNom); c.Suivant();) ordre.push_back(c.Numero());
  for (const std::uint32_t n : ordre) {
    if (!gep.AllerA(n)) continue;
    // With a single establishment every student is kept. Otherwise the SCONET list decides if
    // there is one, else the current establishment. Both tests read the current GEP record, hence
    // the move just before.
    const bool retenu = unSeul || (FiltreEtablissements
                                       ? WinEleveGEP::EstDUnDesEtablissements(*FiltreEtablissements, false)
                                       : WinEleveGEP::EstDeLEtablissement(Etablissement(), false));
    if (!retenu) continue;
    const TEleveGEP g = *gep.Tampon();
    const TEleve e = EleveDeEleveGEP(n, g);
    std::uint8_t recherches = WinEleve::ParNomPrenomDate | WinEleve::ParNomPremierPrenomDate;
    // The two number searches are added only when the number is given, since an empty one
    // identifies nobody.
    if (e.NumeroNational.size() != 0) recherches |= WinEleve::ParNumeroNational;
    if (e.NumeroDansEtablissement.size() != 0) recherches |= WinEleve::ParNumeroDansEtablissement;
    std::uint32_t eleve = 0;
    if (WinEleve::ChercherEleveCorrespondant(e, recherches, false)) eleve = t.NumeroCourant();
    const std::uint32_t classe = ClasseDeNomDivision(classes, g.DivisionGEP);
    // Three outcomes follow. In an update, a student found takes the GEP values, class and
    // options. In another import, he only gets his link. A student not found is created with
    // everything.
    if (eleve != 0 && miseAJour) {
      bool change = MettreAJourEleve(eleve, e);
      if (classe != 0 && WinRelationRessourceEleve::ClasseDeLEleve(eleve) != classe) {
        PlacerDansLaClasse(eleve, classe);
        change = true;
      }
      if (DonnerOptions(eleve, de(optionsGEP, n), de(options, eleve))) change = true;
      if (change) Extraire(t, eleve);
    } else if (eleve != 0) {
      if (t.Vue()[eleve].EleveGEP != n) t.Modifier(eleve, WinEleve::ChampEleveGEP, n);
    } else {
      if (!t.Creer([&](void* a) { *static_cast<TEleve*>(a) = e; })) continue;
      eleve = t.NumeroCourant();
      NouveauxEleves.insert(eleve);
      Extraire(t, eleve);
      PlacerDansLaClasse(eleve, classe);
      DonnerOptions(eleve, de(optionsGEP, n), aucune);
    }
    // Students found and created are both recorded, as the guardians' steps go through this map.
    ElevesDesElevesGEP[n] = eleve;
    Noyau::TraiterMessages();
  }
}

void ImporterResponsables() {
  TTableDe<TResponsableGEP>& gep = WinResponsableGEP::Unite();
  TTableDe<TResponsable>& t = WinResponsable::Unite();
  ResponsablesDesResponsablesGEP.clear();
  if (!gep.Handle() || !t.Handle()) return;
  for (const std::uint32_t n : Numeros(gep)) {
    const TResponsable r = ResponsableDeResponsableGEP(gep.Vue()[n]);
    std::uint32_t responsable = ChercherResponsableExistant(n);
    if (responsable == 0) {
      if (!t.Creer([&](void* a) { *static_cast<TResponsable*>(a) = r; })) continue;
      responsable = t.NumeroCourant();
    } else if (MiseAJourEleves() && MettreAJourResponsableExistant(responsable, r)) {
      for (const std::uint32_t eleveGEP : ElevesGEPDuResponsableGEP(n))
        if (const std::uint32_t e = EleveDeEleveGEP(eleveGEP)) ElevesAExtraire.insert(e);
    }
    // GEP guardians that lead to the same person share one number here.
    ResponsablesDesResponsablesGEP[n] = responsable;
  }
}

void ImporterLiensElevesResponsables() {
  TTableDe<TEleveGEP>& gep = WinEleveGEP::Unite();
  TTableDe<TResponsablesEleve>& liens = WinResponsablesEleve::Unite();
  if (!gep.Handle() || !liens.Handle()) return;
  const bool miseAJour = MiseAJourEleves();
  auto responsable = [](std::uint32_t responsableGEP) {
    const auto i = ResponsablesDesResponsablesGEP.find(responsableGEP);
    return i == ResponsablesDesResponsablesGEP.end() ? 0u : i->second;
  };
  for (const auto& [eleveGEP, eleve] : ElevesDesElevesGEP) {
    const TResponsablesEleveGEP* l =
        WinResponsablesEleveGEP::Unite().Vue().Si(gep.Vue()[eleveGEP].ResponsablesEleveGEP);
    if (!l) continue;
    // Outside an update, the guardians of students who were already in the base are left alone.
    if (!miseAJour && NouveauxEleves.count(eleve) == 0) continue;
    const TResponsablesEleveGEP lien = *l;
    const std::uint32_t nouveaux[2] = {responsable(lien.ResponsableGEP1), responsable(lien.ResponsableGEP2)};
    const std::uint32_t gepDe[2] = {lien.ResponsableGEP1, lien.ResponsableGEP2};
    if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve)) {
      if (!WinResponsablesEleve::CreerResponsablesEleve(eleve)) continue;
    }
    const std::uint32_t numero = liens.NumeroCourant();
    // The copy keeps the two former guardians while the record is being modified.
    const TResponsablesEleve avant = liens.Vue()[numero];
    const std::uint32_t anciens[2] = {avant.Responsable1, avant.Responsable2};
    const std::uint8_t champs[2] = {WinResponsablesEleve::ChampResponsable1, WinResponsablesEleve::ChampResponsable2};
    bool change = false;
    for (int i = 0; i < 2; ++i) {
      // An empty place takes the GEP guardian in every operation; an occupied one changes in an
      // update only. If GEP gives no guardian then, the place is emptied.
      const bool neuf = anciens[i] == 0;
      if (!neuf && !(miseAJour && LienChange(anciens[i], nouveaux[i], gepDe[i]))) continue;
      if (anciens[i] == nouveaux[i]) continue;
      liens.Modifier(numero, champs[i], nouveaux[i]);
      if (!neuf) {
        // The meetings of the replaced guardian go to the new one, or are
        // left by him when there is none.
        WinRencontre::RemplacerResponsableDesRencontresDeLEleve(eleve, anciens[i], nouveaux[i]);
        change = true;
      }
    }
    if (change && miseAJour) ElevesAExtraire.insert(eleve);
  }
  // Done after the links, because the children of a guardian are read from them.
  if (miseAJour) TransfererEmailsElevesAuxResponsables();
}

void TransfererEmailsElevesAuxResponsables() {
  TTableDe<TEleve>& eleves = WinEleve::Unite();
  TTableDe<TResponsable>& t = WinResponsable::Unite();
  // A set, because several GEP guardians may have led to the same one, who must be handled once.
  std::set<std::uint32_t> responsables;
  for (const auto& [gep, r] : ResponsablesDesResponsablesGEP) responsables.insert(r);
  for (const std::uint32_t r : responsables) {
    std::vector<std::uint32_t> enfants;
    {
      TGardePosition garde(eleves);
      // The children are noted first: the walk moves the student table, and the guard puts it back
      // before the changes begin.
      WinResponsablesEleve::ParcourirEnfantsDuResponsable(r, [&] {
        enfants.push_back(eleves.NumeroCourant());
        return false;
      });
    }
    for (const std::uint32_t e : enfants) {
      if (!eleves.Existe(e) || !t.Existe(r)) continue;
      const std::string email = eleves.Vue()[e].Email.str();
      if (email.empty()) continue;
      const std::string courriel = t.Vue()[r].EMail.str();
      // An address held by both is removed from the student. A guardian without one receives the
      // student's if the user agreed, and a guardian with a different one changes nothing. With
      // two children sharing an address, the first gives it and the second then falls under the
      // first case.
      if (courriel == email) {
        eleves.Modifier(e, WinEleve::ChampEmail, ShortString<60>());
      } else if (courriel.empty()) {
        if (!QuestionPosee) {
          QuestionPosee = true;
          TransfertAccepte = VclDialogue::AfficherMessage(true, Traduction::Traduire("ZemDeGEPVoulezVTransferer"), "",
                                                          gmConfirmation, {mdbYes, mdbNo}) == mrYes;
        }
        if (!TransfertAccepte) continue;
        t.Modifier(r, WinResponsable::ChampEMail, ShortString<50>(email));
        eleves.Modifier(e, WinEleve::ChampEmail, ShortString<60>());
      }
    }
  }
}

void MettreAJourElevesDepuisGEP() {
  Refuse = false;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  if (infos.GererEleves == 0) {
    // The setting is turned on before the activation is attempted and put back to 0 if it fails,
    // in which case nothing has been imported.
    infos.GererEleves = 1;
    if (!WinAffEleve::ActiverGestionEleves(false)) {
      infos.GererEleves = 0;
      Refuse = true;
      return;
    }
  }
  QuestionPosee = false;
  TransfertAccepte = false;
  ElevesAExtraire.clear();
  VizDeGEP::CorrespondanceGEP(false, true);
  // Divisions still without class are shown to the user before the students are read, so that the
  // classes chosen there can receive them.
  if (VizDeGEP::NombreDivisionsSansClasse > 0 && Services.OuvrirCorrespondanceClasse)
    Services.OuvrirCorrespondanceClasse();
  // Emptied before and after, so that the subject links are made for the formations this run
  // creates and no earlier ones.
  NouveauxMEF.clear();
  ImporterMEF();
  ImporterLiensMatiereMEF();
  NouveauxMEF.clear();
  // ImporterEleves clears the selection, so the present one is noted for the case where nothing
  // changes.
  const std::vector<std::uint32_t> avant = ElevesExtraits();
  ImporterEleves();
  ImporterResponsables();
  ImporterLiensElevesResponsables();
  for (const std::uint32_t e : ElevesAExtraire) Extraire(WinEleve::Unite(), e);
  // Guardians replaced by the new links may have lost their last student, so this follows the
  // links.
  WinResponsable::SupprimerResponsablesSansEleve();
  const std::vector<std::uint32_t> extraits = ElevesExtraits();
  if (extraits.empty()) {
    // With no student new or changed, the selection the user had before is given back.
    for (const std::uint32_t e : avant) Extraire(WinEleve::Unite(), e);
  } else if (WinAffEleve::Services.ActualiserListe) {
    WinAffEleve::Services.ActualiserListe(true);
  }
  ElevesDesElevesGEP.clear();
  NouveauxEleves.clear();
  ResponsablesDesResponsablesGEP.clear();
  UniteTable::SignalerBaseModifiee();
  // The number of students is told for an update only; other operations end without a message.
  if (!MiseAJourEleves()) return;
  const std::string message =
      extraits.empty() ? Traduction::Traduire("ZemDeGEPAucunEleveMisAJour")
                       : Format(Traduction::Traduire("ZemDeGepElevesMisAJour"), static_cast<int>(extraits.size()));
  VclDialogue::AfficherMessage(true, message, "", gmInformation, {mdbOk});
}

void MettreAJourElevesSCONET(const std::vector<std::uint32_t>& etablissements, bool& refuse) {
  // While the filter is set, ImporterEleves and EtablissementRetenu use this list and not the
  // current establishment. It is removed once the update has ended.
  FiltreEtablissements = etablissements;
  Refuse = false;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicBaseGep1StrTraductionFichiers") + " SCONET",
                                 [] { MettreAJourElevesDepuisGEP(); });
  refuse = Refuse;
  FiltreEtablissements.reset();
}

bool ElevesRefuses() { return Refuse; }

// ---------------------------------------------------------------------------
// Establishments and weeks

bool EtablissementRetenu(std::uint32_t etablissement, std::int64_t voulu) {
  if (!FiltreEtablissements) {
    // Without a filter, -1 stands for the current establishment and another value for the
    // establishment wanted.
    const std::int64_t retenu = voulu == -1 ? static_cast<std::int64_t>(Etablissement()) : voulu;
    return etablissement == retenu;
  }
  // With a filter, the number wanted plays no part: a base with a single establishment accepts
  // everything, and another one accepts what is in the list.
  if (!WinEtablissement::EstMultiEtablissement()) return true;
  return std::find(FiltreEtablissements->begin(), FiltreEtablissements->end(), etablissement) !=
         FiltreEtablissements->end();
}

void ImporterNombreDeSemainesGEP() {
  TTableDe<TConstanteGEP>& t = WinConstanteGEP::Unite();
  const std::vector<std::uint32_t> n = Numeros(t);
  if (n.empty()) return;
  // The first record, by number, is the one read. A value of 0 leaves the setting of the base.
  const std::int32_t semaines = t.Vue()[n.front()].NombreSemaines;
  if (semaines == 0) return;
  // A GEP year of 37 weeks is a timetable year of 36.
  WinPreference::InfosBaseCourante().DenominateurAlternance = semaines == 37 ? 36 : semaines;
  UniteTable::SignalerBaseModifiee();
}

// This and the next function give the live lists and not copies: their content changes at the next
// run of the steps that fill them.
const std::vector<std::string>& ProfesseursNonImportes() { return ProfesseursLaisses; }
const std::vector<std::string>& SallesNonImportees() { return SallesLaissees; }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("ZemDeGEP::Services", "zem_exchange_gep_conversion", Services,
                     {ZEM_CROCHET(TServices, OuvrirCorrespondanceClasse, "FicCorrespondanceClasse")});
  // These functions are lent through pointers, so the correspondence code calls them without
  // knowing this module.
  VizDeGEP::Services.ImporterNombreDeSemainesGEP = &ImporterNombreDeSemainesGEP;
  VizDeGEP::Services.EtablissementRetenu = [](std::uint32_t etablissement) {
    return EtablissementRetenu(etablissement, -1);
  };
  // The refusal comes back through a reference parameter, which this wrapper turns into a returned
  // value.
  BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET = [](const std::vector<std::uint32_t>& etablissements) {
    bool refuse = false;
    MettreAJourElevesSCONET(etablissements, refuse);
    return refuse;
  };
}

void Finaliser() {
  Services = {};
  // The pointers lent at the start are withdrawn, so nothing calls into this module after it has
  // stopped.
  VizDeGEP::Services.ImporterNombreDeSemainesGEP = nullptr;
  VizDeGEP::Services.EtablissementRetenu = nullptr;
  BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET = nullptr;
  FiltreEtablissements.reset();
  ClassesDesDivisions.clear();
  DisciplinesGEPDesMatieres.clear();
}

}  // namespace zem::ZemDeGEP
