// The services sent back to STS-Web from the courses of a small base: the
// services they share, the teachers' hours, the placed courses' rows and
// the hours written once the minutes are gathered.

#include <gtest/gtest.h>

#include "exchange/stsweb/ArticleCours.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/stsweb/ArticleARE.h"
#include "exchange/stsweb/ArticleIndemnite.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinDivisionGEP.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/ArticleTypeAHE.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/export/ExportServices.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "framework/Format.h"

#include <map>
#include <set>
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests {

// Builds a small base in memory, runs the STS-Web export tables on it, and checks the rows,
// control marks, status messages and final file they give. The fixture holds the record numbers of
// one class, one subject, two modalities and two teachers, and an import/export object whose
// tables it opens. A test first adds courses and national data to the base, then fills the tables
// the export looks things up in, by hand or through their own PreparerExport, and last reads the
// result. Base records go through a current record and its buffer, so creating or going to a
// record decides what the next call acts on. Table rows are a second numbering, tied to the base's
// numbers by association. One test goes through the whole export and searches the file as a text
// tree.
std::string ArbreDuFichier(const std::string& fichier);

namespace {

namespace RCR = WinRelationCoursRessource;

// The import/export object and the temporary folder come from FichierSTS. SetUp adds the base
// records that the helpers and tests count on, so a test starts with open tables but no course.
class ServicesExport : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // Two places an hour make a place 30 minutes, the unit behind the expected hours: a course of
    // 3 places lasts 90 minutes, written 0130.
    infos.PlacesParHeure = 2;
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    // One entry more than the places of a day, all blank at first. Only the places where the tests
    // put courses get a time: place 0 gives 0800 and place 2, an hour later, gives 0900.
    donnees.Horaires1.assign(static_cast<std::size_t>(infos.PlacesParJour) + 1, THorairePlace{});
    donnees.Horaires1[0].Heure = "8h00";
    donnees.Horaires1[2].Heure = "9h00";
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    // The default modality is the general course's.
    ASSERT_TRUE(WinModalite::AllerALaModaliteDeCode(WinModalite::CodeParDefaut()));
    cg_ = WinModalite::Unite().NumeroCourant();
    ASSERT_TRUE(WinModalite::CreerModalite(0, "TP", "Travaux pratiques"));
    tp_ = WinModalite::Unite().NumeroCourant();
    // The order counts: professeurs_[0] is DURAND and professeurs_[1] is MARTIN, and the tests
    // expect their rows and messages by that position.
    for (const char* nom : {"DURAND", "MARTIN"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "Anne"));
      professeurs_.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    ie_ = std::make_unique<TImportExport>();
    ie_->Mode = 9;
    ie_->Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    ie_->OuvrirTables();
  }

  // Adds by hand a row holding one code to a reference table and ties it to a record of the base,
  // so that the export can go from the base's number to the row's. Returns the row number, which
  // is not the base number. The checks here are EXPECT_ ones because GoogleTest's ASSERT_ macros
  // need a function returning void.
  std::uint32_t Ligne(int table, int champ, const std::string& code, std::uint32_t base) {
    auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(table));
    PErreurStatut s;
    const std::uint32_t n = t->AjouterLigne([&](TArticle& a) { a.EcrireChaine(champ, code); }, s);
    EXPECT_EQ(s, nullptr);
    t->AssocierNumero(base, n);
    return n;
  }

  // A course of the class and subject, of that many places, mode and
  // teachers, placed on the first place of the week or not.
  std::uint32_t Cours(std::int32_t places, std::uint32_t modalite,
                      const std::vector<std::uint32_t>& professeurs, bool place, std::int32_t sur = 0) {
    EXPECT_TRUE(WinCours::CreerCours(0, matiere_, WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    // The buffer is that of the course just created, which is current; the fields set here reach
    // the base only with Xi::Modifier below.
    TCours& c = *WinCours::Unite().Tampon();
    c.Duree = places;
    c.Modalite = modalite;
    // The course runs over the same weeks 1 to 52 as its class and teacher relations below, so
    // each takes part in it all year.
    c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    c.DomaineCours = c.DomainePotentiel;
    c.Periode = WinFrequence::SemaineAB;
    // Every week of the year.
    if (WinAlternance::AllerALAlternanceDeCode("H")) c.Alternance = WinAlternance::Unite().NumeroCourant();
    c.Etat = place ? 1 : 4;
    // The place argument sur counts only for a placed course; otherwise the course takes the value
    // that stands for no place, whatever sur holds.
    c.Place = place ? sur : WinCours::PlaceNonPlace();
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    EXPECT_TRUE(RCR::CreerRelation(cours, classe_, RCR::Classe, annee));
    for (const std::uint32_t p : professeurs)
      EXPECT_TRUE(RCR::CreerRelation(cours, p, RCR::Professeur, annee));
    // Creating relations moves through other records, so the course is made current again: a
    // caller may change its weighting straight after without looking it up.
    WinCours::AllerAuCours(cours);
    return cours;
  }

  // Fills the tables that the services refer to, then runs the service export. Call it once the
  // test's courses exist, since the alternation rows are taken from them. A test using a further
  // subject must add that subject's row itself beforehand.
  void Preparer() {
    matiereLigne_ = Ligne(10, 0, "030201", matiere_);
    // CG goes in before TP, so they become rows 1 and 2 of table 8. These are the numbers that
    // begin the service texts, as in "1:5 coens" and "2:1".
    Ligne(8, 0, "CG", cg_);
    Ligne(8, 0, "TP", tp_);
    Ligne(15, 0, "6A", classe_);
    for (std::size_t i = 0; i < professeurs_.size(); ++i) {
      auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(13));
      PErreurStatut s;
      // The teachers are added in the order of professeurs_, so the first is row 1 and the second
      // row 2 of the individuals, as the "service/individual" texts expect.
      const std::uint32_t n = t->AjouterLigne(
          [&](TArticle& a) {
            a.EcrireChaine(TArticleIndividu::ChampTypeRessource, "EPP");
            a.EcrireEntier(TArticleIndividu::ChampId, static_cast<std::int32_t>(100 + i));
          },
          s);
      ASSERT_EQ(s, nullptr);
      t->AssocierNumero(professeurs_[i], n);
    }
    // A set, so that courses sharing an alternation give one row for it and its number is
    // associated once.
    std::set<std::uint32_t> alternances;
    WinCours::ParcourirCours(0, [&] {
      alternances.insert(WinCours::Unite().Tampon()->Alternance);
      return false;
    });
    // The code is made from the record number only to be distinct. The real code is seen in the
    // whole-file test, which does not use this helper.
    for (const std::uint32_t a : alternances) Ligne(27, 0, "H" + std::to_string(a), a);
    TTableImportExport* services = ie_->Table(17);
    ASSERT_EQ(services->PreparerExport(*ie_), nullptr);
    // The order matters: the first pass gathers minutes from the courses, and the completions turn
    // them into hours, for the services and then for the teaching rows of table 22. Reading hours
    // before this would not give the totals.
    ASSERT_EQ(services->CompleterExport(*ie_), nullptr);
    ASSERT_EQ(ie_->Table(22)->CompleterExport(*ie_), nullptr);
  }

  // "mode row:hours[ coens]" of every service; "service/individual:hours"
  // of every teaching row; "teaching row:day start duration" of every course.
  std::vector<std::string> Lignes(int table) {
    std::vector<std::string> r;
    TTableImportExport* t = ie_->Table(table);
    // Rows are numbered from 1, so the last one equals the count, and an empty table gives an
    // empty list.
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t->NombreArticles); ++n) {
      TArticle* a = t->Article(n);
      std::string texte;
      // Tables 17 and 22 have their own layout; any other number is read as a course row, so the
      // helper suits only 17, 22 and 29. Hours pass through Format, which writes a decimal comma:
      // 150 minutes read as "2,5", while 300 read as "5".
      if (table == 17)
        texte = std::to_string(a->LireCardinal(TArticleService::ChampNumeroModCours)) + ":" +
                Format("%g", a->LireReel(TArticleService::ChampHeure)) +
                (a->LireBooleen(TArticleService::ChampCoEnseignement) ? " coens" : "");
      else if (table == 22)
        texte = std::to_string(a->LireCardinal(TArticleEnseignant::ChampNumeroService)) + "/" +
                std::to_string(a->LireCardinal(TArticleEnseignant::ChampNumeroIndividu)) + ":" +
                Format("%g", a->LireReel(TArticleEnseignant::ChampHeuresAgent));
      else
        texte = std::to_string(a->LireCardinal(TArticleCours::ChampNumeroEnseignant)) + ":" +
                std::to_string(a->LireCardinal(TArticleCours::ChampJourSemaine)) + " " +
                a->LireChaine(TArticleCours::ChampHeureDebut) + " " +
                a->LireChaine(TArticleCours::ChampDuree);
      r.push_back(texte);
    }
    return r;
  }

  // The individual rows of the teachers, associated with them.
  std::vector<std::uint32_t> Individus() {
    std::vector<std::uint32_t> lignes;
    auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(13));
    for (std::size_t i = 0; i < professeurs_.size(); ++i) {
      PErreurStatut s;
      // Returns the row numbers in the order of professeurs_, for tests that need an individual's
      // row without running Preparer. It can be called again after the tables are reopened, since
      // the association is then made anew.
      lignes.push_back(t->AjouterLigne(
          [&](TArticle& a) {
            a.EcrireChaine(TArticleIndividu::ChampTypeRessource, "EPP");
            a.EcrireEntier(TArticleIndividu::ChampId, static_cast<std::int32_t>(200 + i));
          },
          s));
      t->AssocierNumero(professeurs_[i], lignes.back());
    }
    return lignes;
  }

  // These are numbers of base records, except matiereLigne_, which is a row number in table 10.
  std::uint32_t classe_ = 0, matiere_ = 0, cg_ = 0, tp_ = 0, matiereLigne_ = 0;
  std::vector<std::uint32_t> professeurs_;
};

TEST_F(ServicesExport, CoursesShareTheServiceOfTheirClassSubjectAndMode) {
  const std::uint32_t p1 = professeurs_[0], p2 = professeurs_[1];
  Cours(3, cg_, {p1, p2}, true, 0);  // 90 minutes of two teachers, placed at 8h00
  Cours(2, cg_, {p1}, false);        // not placed: hours, no course row
  Cours(2, tp_, {}, false);          // no teacher: its minutes, no teaching row
  Cours(2, cg_, {p2}, true, 2);      // placed at 9h00
  Preparer();
  // CG (row 1): 90 + 90 + 60 + 60 minutes; TP (row 2): 60 minutes.
  EXPECT_EQ(Lignes(17), (std::vector<std::string>{"1:5 coens", "2:1"}));
  // Each teacher has 90 minutes from the shared course and 60 from one of their own: 150 minutes,
  // or 2.5 hours. The TP course adds nothing here, as it has no teacher to write a row for.
  EXPECT_EQ(Lignes(22), (std::vector<std::string>{"1/1:2,5", "1/2:2,5"}));
  // The number before the colon is the teaching row, not the service. The shared course appears
  // once under each teacher, and the 9h00 course only under the second; the course that is not
  // placed shows up in the hours alone.
  EXPECT_EQ(Lignes(29), (std::vector<std::string>{"1:1 0800 0130", "2:1 0800 0130",
                                                  "2:1 0900 0100"}));
}

TEST_F(ServicesExport, CoTeachingTeachersWithTheirOwnSubjectsGiveOneServicePerSubject) {
  // The course is created with the Maths subject; the subjects written on the teacher relations
  // below are what split it.
  const std::uint32_t cours = Cours(2, cg_, {professeurs_[0], professeurs_[1]}, false);
  ASSERT_TRUE(WinMatiere::CreerMatiere("PHYS", "Physique"));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  // Going to the relation makes it current, and the Modifier call after it acts on that one, so
  // each pair of lines must stay together.
  ASSERT_TRUE(RCR::AllerALaRelationDuCours(cours, RCR::Professeur, professeurs_[1]));
  ASSERT_TRUE(RCR::Unite().Modifier(RCR::ChampMatiere, physique));
  ASSERT_TRUE(RCR::AllerALaRelationDuCours(cours, RCR::Professeur, professeurs_[0]));
  ASSERT_TRUE(RCR::Unite().Modifier(RCR::ChampMatiere, matiere_));
  // Preparer makes a row only for the fixture's subject, so the second subject needs its own
  // before the services are prepared.
  Ligne(10, 0, "061300", physique);
  Preparer();
  // Both services show modality row 1, as the text does not carry the subject. Each has just its
  // own teacher's 60 minutes, yet both stay marked as co-teaching because the course has two
  // teachers.
  EXPECT_EQ(Lignes(17), (std::vector<std::string>{"1:1 coens", "1:1 coens"}));
  EXPECT_EQ(Lignes(22), (std::vector<std::string>{"1/1:1", "2/2:1"}));
}

TEST_F(ServicesExport, AZeroWeightingLeavesTheCourseOutAndCountsIt) {
  ASSERT_TRUE(WinPonderation::CreerPonderation(0, true));
  // The number is read before the next creation, which makes another weighting current.
  const std::uint32_t nulle = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::CreerPonderation(1100, false));
  const std::uint32_t locale = WinPonderation::Unite().NumeroCourant();
  Cours(2, cg_, {professeurs_[0]}, false);
  // This acts on the current course, which is the one the Cours helper has just left current. The
  // weighting is set for weeks 1 to 52, so no week of the course keeps the default one.
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(nulle, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Cours(2, tp_, {professeurs_[0]}, false);
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(locale, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Preparer();
  // Neither course gives a service, but the count of ignored courses below is 1 and not 2, so
  // being left out of the services does not by itself count a course as ignored.
  EXPECT_TRUE(Lignes(17).empty());
  EXPECT_EQ(ie_->NombreCoursIgnores, 1);
  EXPECT_TRUE(ie_->ControleMarque(4));
  EXPECT_TRUE(ie_->ControleMarque(1));
}

TEST_F(ServicesExport, TheAHEHoursOfATeacherFromSTSWebBecomeRows) {
  struct Cas {
    const char* Code;
    std::uint8_t Genre;  // 0 establishment, 1 academy
    bool DepuisGEP;
    std::int32_t Minutes;
    const char* Type;  // the AHE type row's code it goes to
  };
  // The cases are linked to one teacher and exported together, so the single row expected at the
  // end also shows that AC, LO and ZR added nothing.
  const Cas cas[] = {
      {"A1", 0, true, 90, "A1"},   // a row of 1.5 hours
      {"AC", 1, true, 60, "AC"},   // the academy's: nothing, no mark
      {"LO", 0, false, 60, "LO"},  // not from STS-Web: bit 5
      {"ZR", 0, true, 0, "ZR"},    // no minutes: bit 3
      {"A2", 0, true, 30, "A1"},   // a second link to the same AHE type: its minutes added
  };
  // The individual's row must exist first, as AjouterARE is called on it further down.
  const std::vector<std::uint32_t> individus = Individus();
  auto* types = dynamic_cast<TTableImportExportSTS*>(ie_->Table(4));
  std::map<std::string, std::uint32_t> lignes;
  for (const Cas& c : cas) {
    TAHE& a = *WinAHE::Unite().Tampon();
    // The buffer is shared by the cases and still holds the previous one, so it is reset before
    // the new fields are set.
    WinAHE::InitialiserAHE(a);
    a.Code = c.Code;
    a.Genre = c.Genre;
    a.DepuisGEP = c.DepuisGEP;
    ASSERT_TRUE(WinAHE::InsererAHECourant()) << c.Code;
    const std::uint32_t ahe = WinAHE::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(professeurs_[0], ahe, c.Minutes)) << c.Code;
    // A2 finds the row already made for A1 and reuses it. Two AHE numbers then lead to one type
    // row, which is what makes their minutes add up.
    if (!lignes.count(c.Type)) {
      PErreurStatut s;
      lignes[c.Type] = types->AjouterLigne(
          [&](TArticle& t) { t.EcrireChaine(TArticleTypeAHE::ChampCode, c.Type); }, s);
    }
    types->AssocierNumero(ahe, lignes[c.Type]);
  }
  // AjouterARE takes no argument, so the test prepares what it works from: the teacher as current
  // record, and the import/export object on a row that was added by hand.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(professeurs_[0]));
  auto* individu = dynamic_cast<TArticleIndividu*>(ie_->Table(13)->Article(individus[0]));
  individu->ImportExport = ie_.get();
  EXPECT_EQ(individu->AjouterARE(), nullptr);
  TTableImportExport* ares = ie_->Table(24);
  ASSERT_EQ(ares->NombreArticles, 1);
  TArticle* are = ares->Article(1);
  EXPECT_EQ(are->LireCardinal(TArticleARE::ChampNumeroAHE), lignes["A1"]);
  // 90 minutes of A1 and 30 of A2 make 120, or 2 hours, in one row rather than two.
  EXPECT_DOUBLE_EQ(are->LireReel(TArticleARE::ChampHeures), 2.0);
  EXPECT_TRUE(ie_->ControleMarque(3));
  EXPECT_TRUE(ie_->ControleMarque(5));
  EXPECT_FALSE(ie_->ControleMarque(6));
}

TEST_F(ServicesExport, PrincipalTeachersGetAllowancesWithinTheZonesLimits) {
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
  const std::uint32_t avecDroit = WinMEFStat4GEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEFStat4GEP::ModifierIndemnitePPMEFStat4GEPCourant(true));
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2112"));
  const std::uint32_t sansDroit = WinMEFStat4GEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEFStat4GEP::ModifierIndemnitePPMEFStat4GEPCourant(false));
  Ligne(6, 0, "2111", avecDroit);
  Ligne(6, 0, "2112", sansDroit);
  // Creates a formation tied to a MEFStat4 by its code. The right to the allowance is set on that
  // MEFStat4, and a class reaches it through its division, then the division's formation.
  const auto mef = [&](const char* code, const char* mef4) {
    TMEFGEP& m = *WinMEFGEP::Unite().Tampon();
    WinMEFGEP::InitialiserMEFGEP(m);
    m.Code = code;
    m.CodeMEFStat4 = mef4;
    EXPECT_TRUE(WinMEFGEP::InsererMEFGEPCourant());
    return WinMEFGEP::Unite().NumeroCourant();
  };
  const std::uint32_t mefAvec = mef("M1", "2111"), mefSans = mef("M2", "2112");
  // 6A: two principal teachers; 6B and 6D: the first again; 6C: a
  // formation without the allowance.
  struct Classe {
    const char* Nom;
    std::uint32_t Mef;
    std::vector<std::uint32_t> Principaux;
  };
  const Classe classes[] = {{"6A", mefAvec, {professeurs_[0], professeurs_[1]}},
                            {"6B", mefAvec, {professeurs_[0]}},
                            {"6C", mefSans, {professeurs_[1]}},
                            {"6D", mefAvec, {professeurs_[0]}}};
  for (const Classe& c : classes) {
    std::uint32_t classe = classe_;
    // 6A already exists from SetUp; only the other three are created, and creating 6A again would
    // give a second class of that name.
    if (std::string(c.Nom) != "6A") {
      ASSERT_TRUE(WinClasse::CreerClasse(c.Nom));
      classe = WinClasse::Unite().NumeroCourant();
    }
    TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
    WinDivisionGEP::InitialiserDivisionGEP(d);
    d.Nom = c.Nom;
    d.Etablissement = ie_->Etablissement;
    ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
    const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, c.Mef));
    // The division and its formation link were created in between, so the class is made current
    // before the three changes that act on the current class.
    ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
    ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(c.Principaux[0]));
    if (c.Principaux.size() > 1) {
      ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(c.Principaux[1]));
    }
    Ligne(15, 0, c.Nom, classe);
  }
  // The same classes are exported outside a sensitive zone, then inside one; only the
  // establishment's flag differs between the passes.
  for (const int sensible : {0, 1}) {
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(ie_->Etablissement));
    ASSERT_TRUE(
        WinEtablissement::ModifierSensibleEtablissementCourant(static_cast<std::uint8_t>(sensible)));
    // Reopening drops the rows of the previous pass, so the count of 4 is that of one pass. The
    // reference rows go too, and are added again below.
    ie_->FermerTables();
    ie_->OuvrirTables();
    // The helpers that follow use these tables directly, so the test stops here if one did not
    // open.
    for (const int t : {6, 13, 15})
      ASSERT_NE(ie_->Table(t), nullptr);
    const std::vector<std::uint32_t> lignesIndividus = Individus();
    Ligne(6, 0, "2111", avecDroit);
    Ligne(6, 0, "2112", sansDroit);
    for (const char* nom : {"6A", "6B", "6C", "6D"}) {
      ASSERT_TRUE(WinClasse::AllerALaClasseDeNom(nom));
      Ligne(15, 0, nom, WinClasse::Unite().NumeroCourant());
    }
    // Marks pile up from one pass to the next. Without this reset, mark 6 from the first pass
    // would still be set in the second, where it must be absent.
    ie_->Controles = 0;
    TTableImportExport* indemnites = ie_->Table(23);
    ASSERT_EQ(indemnites->PreparerExport(*ie_), nullptr);
    ASSERT_EQ(indemnites->CompleterExport(*ie_), nullptr);
    // The first teacher has three, for 6A, 6B and 6D, and the second has one, for 6A. 6C gives
    // none, as its formation carries no right. The zone changes the marks but not this count.
    EXPECT_EQ(indemnites->NombreArticles, 4) << sensible;
    // A class of two principal teachers is beyond the limit outside a
    // sensitive zone only; a teacher principal of three classes in both.
    EXPECT_EQ(ie_->ControleMarque(6), sensible == 0);
    EXPECT_TRUE(ie_->ControleMarque(7));
    // Two of the first teacher's three allowances are written.
    TListeArticles liste;
    indemnites->ListerEnfants(ie_->Table(13)->Article(lignesIndividus[0]), liste);
    // The table keeps three rows for this teacher, but listing the children of the individual's
    // row, as is done for writing, stops at two.
    EXPECT_EQ(liste.NombreElements(), 2);
  }
}

TEST_F(ServicesExport, TheStructuresAndIndividualsAreRebuiltFromTheBase) {
  const std::uint32_t etablissement = ie_->Etablissement;
  Cours(2, cg_, {professeurs_[0]}, false);
  // The class's national division, a group of the class under a name
  // STS-Web refuses, and the first teacher's national correspondent.
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "6EME A";
  d.Etablissement = etablissement;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe_));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grp d'anglais"));
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, classe_, 2));
  // The helper also links the course to the class, so the group and its class are both on it.
  const std::uint32_t coursGroupe = Cours(2, cg_, {professeurs_[0]}, false);
  ASSERT_TRUE(RCR::CreerRelation(coursGroupe, groupe, RCR::Groupe,
                                 TypeDomaineHebdomadaire::Intervalle(1, 52)));
  TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  p.NumeroIndividu = "4521";
  p.Nom = "DURAND";
  p.Etablissement = etablissement;
  ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
  const std::uint32_t gep = WinProfesseurGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
      professeurs_[0], gep, "4521"));

  // Table 15 goes first because the group's membership, checked further down, leads to the
  // division row it creates.
  ASSERT_EQ(ie_->Table(15)->PreparerExport(*ie_), nullptr);
  ASSERT_EQ(ie_->Table(15)->NombreArticles, 1);
  EXPECT_EQ(ie_->Table(15)->Article(1)->LireChaine(0), "6EME A");
  std::uint32_t ligne = 0;
  // The row bears the division's name, "6EME A", but is found by the number of the class, which is
  // how courses refer to it.
  EXPECT_TRUE(ie_->NumeroAssocie(15, classe_, ligne));

  ASSERT_EQ(ie_->Table(16)->PreparerExport(*ie_), nullptr);
  ASSERT_EQ(ie_->Table(16)->NombreArticles, 1);
  TArticle* g = ie_->Table(16)->Article(1);
  // The apostrophe is dropped, the letters are put in capitals and the code is cut to 8
  // characters: "GRP DANGLAIS" becomes "GRP DANG". The long label loses only the apostrophe and
  // keeps its case.
  EXPECT_EQ(g->LireChaine(TArticleGroupe::ChampCode), "GRP DANG");
  EXPECT_EQ(g->LireChaine(TArticleGroupe::ChampLibelleLong), "Grp danglais");
  EXPECT_TRUE(ie_->ControleMarque(2));
  // The group draws from the class's division.
  TListeArticles appartenances;
  ie_->Table(19)->ListerEnfants(g, appartenances);
  EXPECT_EQ(appartenances.NombreElements(), 1);

  // A teacher without national correspondent stops the export, named.
  PErreurStatut s = ie_->Table(13)->PreparerExport(*ie_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Le professeur MARTIN Anne n'a pas de correspondant dans STSWEB");
  // p is a reference to the shared buffer, which still holds DURAND's data, so it is reset before
  // being filled for MARTIN.
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  p.NumeroIndividu = "4522";
  p.Nom = "MARTIN";
  p.Etablissement = etablissement;
  ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
  ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
      professeurs_[1], WinProfesseurGEP::Unite().NumeroCourant(), "4522"));
  // The stopped run may have left rows behind. Starting from fresh tables makes the count of 2
  // below that of the second run alone.
  ie_->FermerTables();
  ie_->OuvrirTables();
  s = ie_->Table(13)->PreparerExport(*ie_);
  // GoogleTest evaluates the streamed message only when the check fails, that is when s is not
  // null, so reading s->Message here is sound.
  ASSERT_EQ(s, nullptr) << s->Message;
  ASSERT_EQ(ie_->Table(13)->NombreArticles, 2);
  std::uint32_t individu = 0;
  ASSERT_TRUE(ie_->NumeroAssocie(13, professeurs_[0], individu));
  // The base keeps the national number as the text "4521"; the row holds it as an integer.
  EXPECT_EQ(ie_->Table(13)->Article(individu)->LireEntier(TArticleIndividu::ChampId), 4521);
  // The export writes the type in small letters, and the file test expects the same, whereas the
  // rows added by hand use capitals.
  EXPECT_EQ(ie_->Table(13)->Article(individu)->LireChaine(TArticleIndividu::ChampTypeRessource),
            "epp");
}

// The whole run on a base matched with its national data: the file read
// back gives the services with their hours, the teachers' rows with their
// hours, the placed course with its alternation, day, start and length,
// and the AHE hours of the teacher who has some.
TEST_F(ServicesExport, TheFileOfAMatchedBaseGivesBackItsServicesTeachersAndCourses) {
  // The number is copied before the tables are closed, as the records below all need it.
  // ExporterFichier then starts without the tables that SetUp opened.
  const std::uint32_t etablissement = ie_->Etablissement;
  ie_->FermerTables();
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement));
  ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0330001A"));
  // The year is given the same weeks 1 to 52 as the courses, so a course held every week counts
  // for its full length.
  WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // National correspondents of the class, the subject, the mode and the teachers.
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = "6A";
  d.Etablissement = etablissement;
  ASSERT_TRUE(WinDivisionGEP::InsererDivisionGEPCourante());
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe_));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(m);
  // This number is what the file shows as CODE_MATIERE, not the short code "MATHS".
  m.Matricule = "030201";
  m.Code = "MATHS";
  m.Etablissement = etablissement;
  ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
  ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
      matiere_, WinMatiereGEP::Unite().NumeroCourant(), "MATHS", "030201"));
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
  const std::uint32_t modaliteGEP = WinModaliteGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinModalite::AllerALaModalite(cg_));
  // The modality holds its national correspondent in a field of its own record, while the subject
  // and the teachers need a separate relation record.
  ASSERT_TRUE(WinModalite::Unite().Modifier(WinModalite::ChampModaliteGEP, modaliteGEP));
  const char* ids[] = {"4521", "4522"};
  for (std::size_t i = 0; i < professeurs_.size(); ++i) {
    TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(p);
    p.NumeroIndividu = ids[i];
    p.Etablissement = etablissement;
    ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
    ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
        professeurs_[i], WinProfesseurGEP::Unite().NumeroCourant(), ids[i]));
  }
  // 90 minutes of AHE from STS-Web for the first teacher.
  TAHE& a = *WinAHE::Unite().Tampon();
  WinAHE::InitialiserAHE(a);
  a.Code = "A1";
  a.DepuisGEP = true;
  ASSERT_TRUE(WinAHE::InsererAHECourant());
  ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(professeurs_[0], WinAHE::Unite().NumeroCourant(), 90));
  // A placed course of 90 minutes of both teachers, one of 60 of the
  // second not placed.
  Cours(3, cg_, {professeurs_[0], professeurs_[1]}, true, 0);
  Cours(2, cg_, {professeurs_[1]}, false);

  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  // The export can ask questions, so a default answer of 1 is set beforehand and the run needs no
  // user. These objects must stay in scope until ExporterFichier returns.
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  const std::string fichier = dossier_.fichier("export.xml");
  PErreurStatut s = zem::ExportSTSWeb::ExporterFichier(*ie_, fichier);
  ASSERT_EQ(s, nullptr) << s->Message;
  const std::string arbre = ArbreDuFichier(fichier);
  const std::string alternance = "H";
  // Only these two fragments are searched for, so the rest of the file may change freely. The
  // service has 90 + 90 + 60 = 240 minutes, or 4 hours: 1.5 for the first teacher and 2.5 for the
  // second. The 60-minute course is in those hours but not under COURS_RATTACHES, as it is not
  // placed. The file uses a decimal point, unlike the Lignes helper.
  for (const std::string& attendu : {
           std::string("INDIVIDUS[INDIVIDU@ID=4521[INDEMNITES ARES[ARE[CODE_ARE=A1 HEURES=1.5]]]]"),
           std::string("DIVISION@CODE=6A[SERVICES[SERVICE@CODE_MATIERE=030201@CODE_MOD_COURS=CG["
                       "HEURES_STRUCTURE=4 CO_ENS=true ENSEIGNANTS["
                       "ENSEIGNANT@TYPE=epp@ID=4521[HEURES_AGENT=1.5 COURS_RATTACHES[COURS["
                       "CODE_ALTERNANCE=") + alternance +
               " JOUR=1 HEURE_DEBUT=0800 DUREE=0130]]] "
               "ENSEIGNANT@TYPE=epp@ID=4522[HEURES_AGENT=2.5 COURS_RATTACHES[COURS["
               "CODE_ALTERNANCE=" + alternance + " JOUR=1 HEURE_DEBUT=0800 DUREE=0130]]]]]]]"})
    EXPECT_NE(arbre.find(attendu), std::string::npos) << attendu << "\n" << arbre;
}

TEST_F(ServicesExport, AClassWithCoursesAndNoNationalDivisionStopsTheExport) {
  // SetUp gives the class no national division, and this course makes it a class in use, which the
  // export cannot leave out.
  Cours(2, cg_, {professeurs_[0]}, false);
  PErreurStatut s = ie_->Table(15)->PreparerExport(*ie_);
  ASSERT_NE(s, nullptr);
  // A status that is not null need not be an error, so its kind is checked as well as its
  // presence.
  EXPECT_TRUE(TErreurStatut::EstErreur(s.get()));
  EXPECT_EQ(s->Message, "La classe 6A n'a pas de correspondant dans STSWEB");
}

}  // namespace
}  // namespace zem::tests
