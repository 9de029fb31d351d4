// The courses list of the export on a small school: its rows deployed
// teacher by teacher or not, its resource cells, its other cells; the split
// of the complex courses and their compaction afterwards; the services rows.

#include <gtest/gtest.h>

#include <functional>
#include "model/relations/WinDomaine.h"
#include <string>
#include <vector>

#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "BaseImport.h"

namespace zem::tests::colonnescours {
namespace {

namespace RCR = WinRelationCoursRessource;
using Lignes = std::vector<std::string>;

// Lays out the same small school in a new base before each test: two teachers, two classes, a
// group of both classes, two rooms, two subjects and a weighting of 1.5. The tests then add
// courses through NouveauCours, Lier and CoursComplexe, and compare the exported rows with literal
// text. The school is kept as record numbers, since the current record of each table moves as the
// tests go on.
class ColonnesCours : public SurNouvelleBase {
 protected:
  void SetUp() override {
    // The base is set up before any record is created, and TearDown takes it down last.
    SurNouvelleBase::SetUp();
    annee_ = TypeDomaineHebdomadaire::Intervalle(1, 52);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
    // A creation leaves the new record current, so its number is read at once; the next creation
    // moves the position.
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Anne"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("3A"));
    c3A_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinClasse::CreerClasse("3B"));
    c3B_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinGroupe::CreerGroupe("G3"));
    g3_ = WinGroupe::Unite().NumeroCourant();
    // G3 holds both classes. That is why a course linked to G3 and to 3A is exported with G3 alone
    // when it is not deployed.
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(g3_, c3A_, RCR::Classe));
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(g3_, c3B_, RCR::Classe));
    ASSERT_TRUE(WinSalle::CreerSalle("B12"));
    b12_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("B14"));
    b14_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("PC", "Physique"));
    physique_ = WinMatiere::Unite().NumeroCourant();
    // A base has the weighting 1.5 among its defaults.
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500) || WinPonderation::CreerPonderation(1500, false));
    // Either side of the || above leaves the weighting of 1500 current, whether it was found or
    // created. The value counts in thousandths: 1500 is exported as 1.500.
    ponderation_ = WinPonderation::Unite().NumeroCourant();
    auto& p = WinImportExport::ParametresImportExport();
    // These settings are shared by the whole program, so the common ones are set again for each
    // test. The "+" is what joins two teachers in one cell, as in "DUPONT/Jean+MARTIN/Anne".
    p.SeparateurRessources = "+";
    p.TypeFichier = 2;
    p.NomsComplets = 0;
    WinExpor::SemainesExport = annee_;
  }
  void TearDown() override {
    // These are globals of the export. They are emptied so that the row left by the services test
    // does not reach the next test.
    WinExpor::Services = {};
    WinExpor::LigneServiceExport = {};
    SurNouvelleBase::TearDown();
  }

  // Leaves the new course current, which callers rely on when they change "the current course"
  // straight after. The checks are EXPECT_ and not ASSERT_ because a GoogleTest ASSERT_ returns
  // without a value and cannot be used in a function that returns one.
  std::uint32_t NouveauCours(std::uint32_t matiere) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere, WinPonderation::Unite().NumeroParDefaut()));
    // Over the school year.
    EXPECT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(WinDomaine::SemainesDeLAnnee));
    EXPECT_TRUE(WinCours::ModifierDomaineCoursCourant(WinDomaine::SemainesDeLAnnee));
    return WinCours::Unite().NumeroCourant();
  }
  // Links a resource over the whole of annee_ and returns the number of the link, not of the
  // resource. Tests that need a shorter period call CreerRelation themselves.
  std::uint32_t Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre) {
    EXPECT_TRUE(RCR::CreerRelation(cours, ressource, genre, annee_));
    return RCR::Unite().NumeroCourant();
  }

  // The course complex of the school: Dupont takes 3A in B12 with his own
  // subject, Martin 3B in B14; the course is for the group and for 3A.
  std::uint32_t CoursComplexe() {
    const std::uint32_t cours = NouveauCours(maths_);
    // The two teachers' links are kept because the details and the teacher's own subject or
    // weighting are attached to the link.
    const std::uint32_t lienDupont = Lier(cours, dupont_, RCR::Professeur);
    const std::uint32_t lienMartin = Lier(cours, martin_, RCR::Professeur);
    Lier(cours, g3_, RCR::Groupe);
    Lier(cours, c3A_, RCR::Classe);
    Lier(cours, b12_, RCR::Salle);
    Lier(cours, b14_, RCR::Salle);
    // Each detail ties a class or a room to one teacher's link. Deployed rows take their class and
    // room cells from these: 3A and B12 for Dupont, 3B and B14 for Martin.
    EXPECT_TRUE(WinPrecision::CreerPrecision(lienDupont, cours, dupont_, c3A_, RCR::Classe));
    EXPECT_TRUE(WinPrecision::CreerPrecision(lienDupont, cours, dupont_, b12_, RCR::Salle));
    EXPECT_TRUE(WinPrecision::CreerPrecision(lienMartin, cours, martin_, c3B_, RCR::Classe));
    EXPECT_TRUE(WinPrecision::CreerPrecision(lienMartin, cours, martin_, b14_, RCR::Salle));
    // One value is overridden on each link, so that both the teacher's own value and the course's
    // value show up. Dupont's row gets PC with the course's 1.000, Martin's gets the course's MA
    // with 1.500.
    EXPECT_TRUE(RCR::ModifierMatiereRelation(lienDupont, physique_));
    EXPECT_TRUE(RCR::ModifierPonderationRelation(lienMartin, ponderation_));
    return cours;
  }

  TypeDomaineHebdomadaire annee_;
  std::uint32_t dupont_ = 0, martin_ = 0, c3A_ = 0, c3B_ = 0, g3_ = 0, b12_ = 0, b14_ = 0;
  std::uint32_t maths_ = 0, physique_ = 0, ponderation_ = 0;
};

TEST_F(ColonnesCours, ADeployedCourseGivesARowPerTeacherWithHisClassesAndRooms) {
  const std::uint32_t complexe = CoursComplexe();
  const std::uint32_t coEnseigne = NouveauCours(maths_);
  // Set while the new course is still current. The flag keeps both teachers on a single row
  // numbered 2 even when courses are deployed, where the complex course becomes 1.01 and 1.02.
  ASSERT_TRUE(WinCours::ModifierCoEnseignementCoursCourant(true));
  Lier(coEnseigne, dupont_, RCR::Professeur);
  Lier(coEnseigne, martin_, RCR::Professeur);
  Lier(coEnseigne, c3B_, RCR::Classe);
  // Codes of the cells in the order wanted: number, teachers, classes, rooms, subject, weighting,
  // taught together. The cells follow this order and not that of the codes.
  const std::vector<std::int16_t> champs = {1, 4, 7, 8, 5, 13, 12};
  struct Cas {
    bool Deployes;
    Lignes Attendu;
  };
  const std::vector<Cas> cas = {
      // Each teacher with the classes and rooms he takes, his own subject
      // (else the course's) and his own weighting (else the course's).
      {true,
       {"1.01;DUPONT/Jean;3A;B12;PC;1.000;0", "1.02;MARTIN/Anne;3B;B14;MA;1.500;0",
        "2;DUPONT/Jean+MARTIN/Anne;3B;;MA;1.000;1"}},
      // Not deployed: the course's teachers and rooms, the group alone
      // since it holds 3A.
      {false,
       {"1;DUPONT/Jean+MARTIN/Anne;G3;B12+B14;MA;1.000;0", "2;DUPONT/Jean+MARTIN/Anne;3B;;MA;1.000;1"}},
  };
  for (const Cas& c : cas) {
    WinImportExport::ParametresImportExport().CoursDeployes = c.Deployes ? 1 : 0;
    EXPECT_EQ(ExporterCours(champs, {complexe, coEnseigne}), c.Attendu) << c.Deployes;
  }
}

// The teachers are those linked during the export period: a course whose
// second teacher leaves before it is one row there, plainly numbered.
TEST_F(ColonnesCours, TheTeachersAreThoseOfTheExportPeriod) {
  const std::uint32_t cours = NouveauCours(maths_);
  Lier(cours, c3A_, RCR::Classe);
  Lier(cours, dupont_, RCR::Professeur);
  // Created directly and not through Lier, which would link Martin for the whole year.
  ASSERT_TRUE(RCR::CreerRelation(cours, martin_, RCR::Professeur, TypeDomaineHebdomadaire::Intervalle(1, 20)));
  WinImportExport::ParametresImportExport().CoursDeployes = 1;
  struct Cas {
    TypeDomaineHebdomadaire Semaines;
    Lignes Attendu;
  };
  const std::vector<Cas> cas = {
      {TypeDomaineHebdomadaire::Intervalle(1, 52), {"1.01;DUPONT/Jean;3A", "1.02;MARTIN/Anne;3A"}},
      {TypeDomaineHebdomadaire::Intervalle(30, 52), {"1;DUPONT/Jean;3A"}},
  };
  for (const Cas& c : cas) {
    // Weeks 1 to 52 meet Martin's 1 to 20, so there are two teachers and the rows are 1.01 and
    // 1.02. Weeks 30 to 52 do not, so Dupont is alone and the row is a plain 1. SetUp puts the
    // whole year back for the next test.
    WinExpor::SemainesExport = c.Semaines;
    EXPECT_EQ(ExporterCours({1, 4, 7}, {cours}), c.Attendu);
  }
}

TEST_F(ColonnesCours, TheOtherCellsOfACourse) {
  const std::uint32_t cours = NouveauCours(maths_);
  Lier(cours, c3A_, RCR::Classe);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::ModifierLibelleDisciplineCourante("Mathématiques"));
  struct Cas {
    const char* Nom;
    // Runs with the course current. An ASSERT_ that fails inside it leaves the lambda only, so the
    // export below still takes place.
    std::function<void()> Preparer;
    std::vector<std::int16_t> Champs;
    std::string Attendu;
  };
  // The cases share one course and their changes add up, so their order counts: "no discipline"
  // has to come before the case that sets one. An empty last cell still has its separator before
  // it, hence the trailing ";" of the unplaced course.
  const std::vector<Cas> cas = {
      {"unplaced: no day, no hour", [] {}, {15, 16}, Traduction::Traduire("WinExportNonPlace") + ";"},
      {"no discipline: empty", [] {}, {9, 1}, ";1"},
      {"a discipline with a name", [&] { ASSERT_TRUE(WinCours::ModifierDisciplineCoursCourant(discipline)); },
       {9}, "L1300+Mathématiques"},
      {"a weighting of 1500", [&] { ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(ponderation_, annee_)); },
       {13}, "1.500"},
      {"a simple course is not taught together", [] {}, {12, 14}, "0;"},
      {"its distribution mode", [] { ASSERT_TRUE(WinCours::ModifierModeRepartitionCoursCourant(4)); }, {14}, "AQ"},
  };
  for (const Cas& c : cas) {
    // The previous export may have moved the position, and the Modifier... calls of Preparer act
    // on the current course.
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    c.Preparer();
    EXPECT_EQ(ExporterCours(c.Champs, {cours}), Lignes{c.Attendu}) << c.Nom;
  }
}

TEST_F(ColonnesCours, FixedWidthAlignsTheNumbersAndTheWeightings) {
  const std::uint32_t complexe = CoursComplexe();
  auto& p = WinImportExport::ParametresImportExport();
  // SetUp chose the separated text; 1 is the fixed width, where padding takes the place of the
  // separator.
  p.TypeFichier = 1;
  struct Cas {
    bool Deployes;
    Lignes Attendu;
  };
  // Number then weighting (columns 10 and 8 wide, the component padding).
  const std::vector<Cas> cas = {
      {true, {"     1.01       1.000", "     1.02       1.500"}},
      {false, {"     1      1.000"}},
  };
  for (const Cas& c : cas) {
    p.CoursDeployes = c.Deployes ? 1 : 0;
    Lignes lignes = ExporterCours({1, 13}, {complexe});
    // Only the padding on the right is dropped; the spaces on the left are the alignment under
    // test. A row of spaces alone would become empty, since npos + 1 is 0.
    for (std::string& l : lignes) l.erase(l.find_last_not_of(' ') + 1);
    EXPECT_EQ(lignes, c.Attendu) << c.Deployes;
  }
}

TEST_F(ColonnesCours, DeployingSplitsTheTeachingCoursesWhereATeacherLeavesThenCompactionResumes) {
  const std::uint32_t cours = NouveauCours(maths_);
  Lier(cours, c3A_, RCR::Classe);
  Lier(cours, dupont_, RCR::Professeur);
  // Martin takes the course up to week 20 only.
  ASSERT_TRUE(RCR::CreerRelation(cours, martin_, RCR::Professeur, TypeDomaineHebdomadaire::Intervalle(1, 20)));
  // A council session with the same change is no teaching course.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, maths_, WinPonderation::Unite().NumeroParDefaut()));
  // The council is linked to Martin for weeks 1 to 20 like the course, so only its kind can
  // explain that it is not split.
  const std::uint32_t conseil = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(WinDomaine::SemainesDeLAnnee));
  ASSERT_TRUE(RCR::CreerRelation(conseil, martin_, RCR::Professeur, TypeDomaineHebdomadaire::Intervalle(1, 20)));
  // The split itself is the courses' business: what is asked of it.
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> scissions;
  // The services are a global table of functions. It is copied here and put back right after the
  // call to DeployerCoursComplexes.
  const auto garde = WinCours::ServicesFormes;
  // Stands in for the real split: it notes which course is current and the weeks asked for, then
  // answers true without changing the course.
  WinCours::ServicesFormes.ScinderCoursCourant = [&](const TypeDomaineHebdomadaire& semaines) {
    scissions.emplace_back(WinCours::Unite().NumeroCourant(), semaines);
    return true;
  };
  // The position is put on the council, which is not the course to be split, so that the check
  // further down can tell whether it was restored.
  ASSERT_TRUE(WinCours::Unite().AllerA(conseil));
  // The level is read beforehand and compared by difference, so the test does not depend on its
  // starting value.
  const int niveau = WinCompactageCours::NiveauSuspension;
  WinExpor::DeployerCoursComplexes(1, 0);
  WinCours::ServicesFormes = garde;
  // Dupont stays all year and Martin leaves after week 20, so the teachers change at week 21. One
  // split is expected, for weeks 21 to 52, and none for the council.
  EXPECT_EQ(scissions, (std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>>{
                           {cours, TypeDomaineHebdomadaire::Intervalle(21, 52)}}));
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, niveau + 1) << "compaction waits for the caller";
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), conseil) << "the course position comes back";
  // Takes back the one level that DeployerCoursComplexes added; the two calls go in pairs.
  WinExpor::RecompacterCours();
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, niveau) << "one level resumed, not all";
}

TEST_F(ColonnesCours, TheServicesRowsOfTheDisplay) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::ModifierLibelleDisciplineCourante("Mathématiques"));
  const std::uint32_t cours = NouveauCours(maths_);
  struct Cas {
    const char* Nom;
    WinExpor::TLigneServiceExport Ligne;
    std::string Attendu;
  };
  WinExpor::TLigneServiceExport professeur;
  professeur.Ressource = dupont_;
  professeur.Discipline = discipline;
  // In half places of a grid of two places an hour.
  professeur.Apport = 72;
  // Durations count four to the hour here, two places of two halves each: 72 gives 18h00, 8 gives
  // +2h00, and the 16 taught below gives 4h00.
  professeur.HSA = 8;
  // Copied from the teacher's row, contribution of 72 included. The expected text has no 18h00,
  // which shows that a subject's row leaves that cell empty whatever the field holds.
  WinExpor::TLigneServiceExport matiere = professeur;
  matiere.Matiere = maths_;
  matiere.Cours = cours;
  matiere.Classes = {"3A", "3B"};
  matiere.Alternance = "H";
  matiere.Enseigne = 16;
  // A zero overtime is written as an empty cell, not as +0h00.
  matiere.HSA = 0;
  WinExpor::TLigneServiceExport sansDiscipline = professeur;
  // 0 stands for no discipline, and a translated label is then written in place of the code and
  // name.
  sansDiscipline.Discipline = 0;
  const std::vector<Cas> cas = {
      {"a teacher's row: his contribution and overtime",
       professeur,
       "1;L1300 Mathématiques;DUPONT Jean;;;;;;18h00;;;;;+2h00"},
      {"a subject's row: its classes, alternation and taught hours", matiere,
       "1;L1300 Mathématiques;DUPONT Jean;Mathématiques;3A,3B;;0;H;;4h00;;;;"},
      {"no discipline", sansDiscipline,
       "1;" + Traduction::Traduire("FicServiSansDiscipline") + ";DUPONT Jean;;;;;;18h00;;;;;+2h00"},
  };
  auto& ordre = WinImportExport::ParametresImportExport().OrdreServicesDiscipline;
  // Asks for the columns in the order of their codes, 1, 2, 3 and so on, so that the expected rows
  // show them all.
  for (std::size_t k = 0; k < ordre.size(); ++k) ordre[k] = static_cast<std::int16_t>(k + 1);
  for (const Cas& c : cas) {
    TFichierExport e;
    WinExpor::DefinitionsColonnes(e, WinExpor::GenreServicesProfesseurs);
    std::vector<std::string> lignes;
    e.Destination = TFichierExport::TDestination::Memoire;
    e.Separateur = ";";
    // The cells are written from the global row, so it is filled when the export asks for its
    // first record.
    e.SurAccederAuPremier = [&](TFichierExport&) {
      WinExpor::LigneServiceExport = c.Ligne;
      return true;
    };
    // Called once the row is written, which is when XChaineMem holds it. Answering false ends the
    // export after this single row.
    e.SurAvancer = [&](TFichierExport& x) {
      lignes.push_back(x.XChaineMem);
      return false;
    };
    // The row counter is a global; starting each case from 0 makes its row number 1.
    WinExpor::NumeroLigneExport = 0;
    e.Executer(false);
    ASSERT_EQ(lignes.size(), 1u) << c.Nom;
    EXPECT_EQ(lignes[0], c.Attendu) << c.Nom;
  }
}

}  // namespace
}  // namespace zem::tests::colonnescours
