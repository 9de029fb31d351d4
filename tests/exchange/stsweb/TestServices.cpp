// The services of the national file: the imported services the transfer
// writes, one per teacher, and the courses the generation makes of them,
// with their classes, teachers, co-teaching and links to the services.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/FichierSTS.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

// Services name a subject by CODE, while the course texts below show its CODE_GESTION, so a
// service on 061300 comes out as MATHS. A subject or mode used by a test has to be listed here.
const char* const Nomenclatures =
    "<MATIERES><MATIERE CODE=\"061300\"><CODE_GESTION>MATHS</CODE_GESTION></MATIERE>"
    "<MATIERE CODE=\"020100\"><CODE_GESTION>FRANC</CODE_GESTION></MATIERE>"
    "<MATIERE CODE=\"030100\"><CODE_GESTION>ANGL</CODE_GESTION></MATIERE></MATIERES>"
    "<MODS_COURS><MOD_COURS CODE=\"CG\"/><MOD_COURS CODE=\"CE\"/></MODS_COURS>";

// The teachers 1 to 4 of the file, each a local individual.
std::string Individus() {
  // The usage names PROF1 to PROF4 are what Cours() later prints, so a teacher's ID can be read
  // straight off an expected text.
  std::string r = "<INDIVIDUS>";
  for (const char* id : {"1", "2", "3", "4"})
    r += std::string("<INDIVIDU TYPE=\"local\" ID=\"") + id + "\" NOM_USAGE=\"PROF" + id +
         "\"/>";
  return r + "</INDIVIDUS>";
}

// A service of the subject, mode and hours, by those teachers (id:hours).
std::string Service(const char* matiere, const char* heures,
                    const std::vector<std::pair<const char*, const char*>>& enseignants = {},
                    bool coEns = false, const char* mode = "CG") {
  // Hours are put in as raw text, which lets a test pass values such as "-3". HEURES_STRUCTURE
  // holds the hours of the whole service, HEURES_AGENT those of one teacher, and the two may
  // differ.
  std::string r = std::string("<SERVICE CODE_MATIERE=\"") + matiere + "\" CODE_MOD_COURS=\"" +
                  mode + "\"><HEURES_STRUCTURE>" + heures + "</HEURES_STRUCTURE>" +
                  (coEns ? "<CO_ENS>true</CO_ENS>" : "");
  // With no teacher the whole ENSEIGNANTS element is left out, not written empty.
  if (!enseignants.empty()) {
    r += "<ENSEIGNANTS>";
    for (const auto& [id, h] : enseignants)
      r += std::string("<ENSEIGNANT TYPE=\"local\" ID=\"") + id + "\"><HEURES_AGENT>" + h +
           "</HEURES_AGENT></ENSEIGNANT>";
    r += "</ENSEIGNANTS>";
  }
  return r + "</SERVICE>";
}

auto& ProfsGEP() { return WinProfesseurGEP::Unite(); }

// A test calls Importer, then Generer, then compares Cours(). The order matters: the generation
// works on the classes, teachers and subjects that Importer makes in the base and links to the
// imported records.
class Services : public FichierSTS {
 protected:
  // The loops below also call this by hand after TearDown to start each case afresh. The base
  // fixture runs first because the grid is looked up through NetBase::BaseCourante.
  void SetUp() override {
    FichierSTS::SetUp();
    TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
    // Two places an hour and ten a day make a day of five hours; this is the limit at which the
    // expected courses are cut.
    grille.PlacesParHeure = 2;
    grille.PlacesParJour = 10;
    grille.PlacesParSemaine = 50;
    // Half places of a grid of two places an hour.
    ArticleProgramme::Services.DureeGEPVersDuree = [](double heures) {
      // Service durations are thus in quarter hours while courses count places of half an hour:
      // 3.5 h is 14 here and gives a course of 7. Rounding to the nearest keeps a fraction from
      // being cut down.
      return static_cast<std::int32_t>(std::lround(heures * 4));
    };
  }

  // The file of those divisions' services (a division "code|services"),
  // read and transferred; then the base's subjects, modes, classes and
  // teachers made and linked to what the file gave, as the conversion into
  // the base does.
  void Importer(const std::vector<std::pair<std::string, std::string>>& divisions,
                const std::string& groupes = "") {
    // Divisions come before the groups, whose memberships refer to them by code. An ASSERT that
    // fails in this helper leaves only the helper, so the calling test still goes on to its own
    // checks.
    std::string structure = Individus() + "<DIVISIONS>";
    for (const auto& [code, services] : divisions)
      structure += "<DIVISION CODE=\"" + code + "\"><SERVICES>" + services +
                   "</SERVICES></DIVISION>";
    structure += "</DIVISIONS>" + groupes;
    // The qualified name is needed: this method hides the fixture's own Importer, and a plain call
    // would not reach it.
    ASSERT_EQ(FichierSTS::Importer(1, Ecrire("", Nomenclatures, structure)), nullptr);
    // Rows are numbered from 1. For each row, NumeroAssocie gives the number of the imported
    // record the transfer made of it, which is what the base's new subject is then linked to.
    for (std::int32_t n = 1; n <= ie_->Table(10)->NombreArticles; ++n) {
      std::uint32_t gep = 0;
      ASSERT_TRUE(ie_->NumeroAssocie(10, static_cast<std::uint32_t>(n), gep));
      const std::string code = ie_->Table(10)->Article(static_cast<std::uint32_t>(n))->LireChaine(1);
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, "Matière " + code));
      // CreerMatiere leaves the new subject current, so its number has to be read before another
      // subject is created or sought.
      ASSERT_TRUE(WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(
          WinMatiere::Unite().NumeroCourant(), gep, code, ""));
    }
    for (std::int32_t n = 1; n <= ie_->Table(8)->NombreArticles; ++n) {
      std::uint32_t gep = 0;
      ASSERT_TRUE(ie_->NumeroAssocie(8, static_cast<std::uint32_t>(n), gep));
      const std::string code = ie_->Table(8)->Article(static_cast<std::uint32_t>(n))->LireChaine(0);
      // A mode the base already has is only linked, on the record the search made current;
      // otherwise a new one is created with the link already in it.
      if (WinModalite::AllerALaModaliteDeCode(code))
        ASSERT_TRUE(WinModalite::ModifierModaliteGEPModaliteCourante(gep));
      else
        ASSERT_TRUE(WinModalite::CreerModalite(gep, code, code));
    }
    for (std::int32_t n = 1; n <= ie_->Table(15)->NombreArticles; ++n) {
      std::uint32_t gep = 0;
      ASSERT_TRUE(ie_->NumeroAssocie(15, static_cast<std::uint32_t>(n), gep));
      // The class takes the division's code as its name, and the next call acts on the class just
      // made current. Without that link a service of the division has no class to go to.
      ASSERT_TRUE(WinClasse::CreerClasse(ie_->Table(15)->Article(static_cast<std::uint32_t>(n))->LireChaine(0)));
      ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(gep));
    }
    for (std::int32_t n = 1; n <= ie_->Table(13)->NombreArticles; ++n) {
      std::uint32_t gep = 0;
      ASSERT_TRUE(ie_->NumeroAssocie(13, static_cast<std::uint32_t>(n), gep));
      // The name is taken from the imported teacher, not from the file's row, so it is the one the
      // transfer stored.
      const std::string nom = ProfsGEP().Vue()[gep].Nom.str();
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
      ASSERT_TRUE(WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
          WinProfesseur::Unite().NumeroCourant(), gep, ProfsGEP().Vue()[gep].NumeroIndividu.str()));
    }
  }

  PErreurStatut Generer() {
    auto* t = dynamic_cast<TTableImportExportService*>(ie_->Table(17));
    // EXPECT is used because ASSERT needs a function returning void. If the table is missing, the
    // nullptr returned below looks like success, but the test has already failed here.
    EXPECT_NE(t, nullptr);
    return t ? t->GenererCours(*ie_) : nullptr;
  }

  // Each course: "duration|subject code|classes|teachers(:subject)|C when
  // co-teaching|S when linked to an imported service", in creation order.
  static std::vector<std::string> Cours() {
    std::vector<std::string> r;
    std::vector<std::uint32_t> cours;
    // Returning false keeps a walk going to its end. The numbers are gathered first so that the
    // walk over the links is not nested in the one over the courses.
    WinCours::Unite().Parcourir(0, [&] {
      cours.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    std::sort(cours.begin(), cours.end());
    for (const std::uint32_t c : cours) {
      const TCours k = WinCours::Unite().Vue()[c];
      std::vector<std::string> classes, profs;
      WinRelationCoursRessource::Unite().Parcourir(0, [&] {
        const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
        // The walk covers the links of the whole base, so those of other courses are skipped here.
        if (l.Cours != c) return false;
        if (l.GenreRessource == WinRelationCoursRessource::Classe)
          classes.push_back(WinClasse::Unite().Vue()[l.Ressource].Nom.str());
        // A teacher's own subject and group name are added only when the link carries them, as in
        // "PROF1:MATHS" or "PROF3@LATIN". Teachers stay in the order of the links, whereas classes
        // are sorted.
        if (l.GenreRessource == WinRelationCoursRessource::Professeur)
          profs.push_back(WinProfesseur::Unite().Vue()[l.Ressource].Nom.str() +
                          (WinMatiere::Unite().Vue()[l.Matiere].Code.str().empty()
                               ? std::string()
                               : ":" + WinMatiere::Unite().Vue()[l.Matiere].Code.str()) +
                          (l.NomGroupe.str().empty() ? std::string() : "@" + l.NomGroupe.str()));
        return false;
      });
      std::sort(classes.begin(), classes.end());
      // Each name is followed by a space and an empty list leaves nothing, so a course without a
      // teacher reads "4|MATHS|6A |||S".
      std::string texte = std::to_string(k.Duree) + "|" + WinMatiere::Unite().Vue()[k.Matiere].Code.str() + "|";
      for (const auto& s : classes) texte += s + " ";
      texte += "|";
      for (const auto& s : profs) texte += s + " ";
      // The callback stops at the first service found, and the walk's result then tells whether
      // the course has one at all.
      texte += std::string("|") + (k.CoEnseignement ? "C" : "") + "|" +
               (WinRelationCoursServiceGEP::ParcourirServicesGEPDeCours(c, [] { return true; }) ? "S" : "");
      r.push_back(texte);
    }
    return r;
  }
};

// At ten places a day, 12 h are 24 places, cut into 10, 10 and 4. Several teachers without
// co-teaching get separate courses by their own hours: 2, 2 and 1 h give 4, 4 and 2. Without a
// teacher the service's hours are used.
TEST_F(Services, HoursMakeCoursesOfADayAtMost) {
  struct Cas {
    const char* nom;
    std::string services;
    std::vector<std::string> cours;
  } const cas[] = {
      {"3.5 h", Service("061300", "3.5", {{"1", "3.5"}}), {"7|MATHS|6A |PROF1 ||S"}},
      {"12 h", Service("061300", "12", {{"1", "12"}}),
       {"10|MATHS|6A |PROF1 ||S", "10|MATHS|6A |PROF1 ||S", "4|MATHS|6A |PROF1 ||S"}},
      {"three teachers",
       Service("061300", "5", {{"1", "2"}, {"2", "2"}, {"3", "1"}}),
       {"4|MATHS|6A |PROF1 ||S", "4|MATHS|6A |PROF2 ||S", "2|MATHS|6A |PROF3 ||S"}},
      {"no teacher", Service("061300", "2"), {"4|MATHS|6A |||S"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The framework has already called SetUp once. Without this restart the courses of the
    // previous case would still be in the base and appear in Cours().
    TearDown();
    SetUp();
    Importer({{"6A", c.services}});
    EXPECT_EQ(Generer(), nullptr);
    EXPECT_EQ(Cours(), c.cours);
  }
}

// Negative, null and excessive hours are refused without an error status: the generation goes
// through and leaves a message. The largest value, 100000000 h, becomes 400000000 here and still
// fits in 32 bits, so the refusal does not come from an overflow of the conversion.
TEST_F(Services, HoursThatCannotBeCoursesMakeNoneAndAreSaid) {
  for (const char* heures : {"-3", "0", "100000000"}) {
    SCOPED_TRACE(heures);
    TearDown();
    SetUp();
    Importer({{"6A", Service("061300", heures, {{"1", heures}})}});
    EXPECT_EQ(Generer(), nullptr);
    EXPECT_EQ(Cours(), std::vector<std::string>{});
    // The count is asserted before the first message is read, since indexing an empty list would
    // be undefined.
    ASSERT_EQ(ie_->MessagesPourUtilisateur.size(), 1u);
    EXPECT_EQ(ie_->MessagesPourUtilisateur[0],
              "Erreur lors de la création des cours à partir du service STSWEB n°1");
  }
}

// Two teachers give two records and the service without one gives a third, each with its own code.
// The taught duration is the teacher's (3 h is 12, 2 h is 8), while the group's stays that of the
// service (5 h is 20).
TEST_F(Services, EveryTeacherGivesAnImportedServiceWithItsOwnNumber) {
  Importer({{"6A", Service("061300", "5", {{"1", "3"}, {"2", "2"}}) + Service("020100", "4")}});
  std::vector<std::string> lus;
  WinServiceGEP::Unite().Parcourir(0, [&] {
    const TServiceGEP& s = *WinServiceGEP::Unite().Tampon();
    lus.push_back(s.Matricule.str() + "|" +
                  (s.ProfesseurGEP ? ProfsGEP().Vue()[s.ProfesseurGEP].Nom.str() : std::string("-")) +
                  "|" + std::to_string(s.DureeEnseignee) + "|" +
                  std::to_string(s.DureeEnseignementGroupe));
    return false;
  });
  // Codes have a fixed width of five characters, so sorting the texts puts them in order of
  // number.
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, (std::vector<std::string>{"00001|PROF1|12|20", "00002|PROF2|8|20",
                                           "00003|-|16|16"}));
}

// Six hours are 12 places, more than a day, so there are two courses. Without co-teaching each
// teacher would have courses of their own; here both teachers are on both courses.
TEST_F(Services, ACoTeachingServiceGivesCoursesWithBothTeachersEachMarked) {
  Importer({{"6A", Service("061300", "6", {{"1", "6"}, {"2", "6"}}, true)}});
  EXPECT_EQ(Generer(), nullptr);
  const std::vector<std::string> cours = Cours();
  ASSERT_EQ(cours.size(), 2u);
  for (const std::string& c : cours) {
    EXPECT_NE(c.find("|PROF1 PROF2 |"), std::string::npos) << c;
    // Not only the last course of the service.
    EXPECT_EQ(c.substr(c.size() - 3), "C|S") << c;
  }
}

// Two services of 2 h give one course of 4 places, not two. Its subject is COENS, and each
// teacher's real subject is kept on the teacher's link.
TEST_F(Services, CoTeachingServicesOfOneDivisionShareTheirCourses) {
  Importer({{"6A", Service("061300", "2", {{"1", "2"}}, true) +
                       Service("020100", "2", {{"2", "2"}}, true)}});
  EXPECT_EQ(Generer(), nullptr);
  EXPECT_EQ(Cours(), std::vector<std::string>{"4|COENS|6A |PROF1:MATHS PROF2:FRANC ||S"});
}

// The divisions have no service of their own but must be listed, as they provide the classes. One
// hour gives a single course of 2 places over both classes, with the group's name on the teacher's
// link.
TEST_F(Services, AGroupServiceGoesToTheClassesOfItsDivisions) {
  Importer({{"6A", ""}, {"6B", ""}},
           "<GROUPES><GROUPE CODE=\"LATIN\"><DIVISIONS_APPARTENANCE>"
           "<DIVISION_APPARTENANCE CODE=\"6A\"/><DIVISION_APPARTENANCE CODE=\"6B\"/>"
           "</DIVISIONS_APPARTENANCE><SERVICES>" +
               Service("030100", "1", {{"3", "1"}}) + "</SERVICES></GROUPE></GROUPES>");
  EXPECT_EQ(Generer(), nullptr);
  EXPECT_EQ(Cours(), std::vector<std::string>{"2|ANGL|6A 6B |PROF3@LATIN ||S"});
}

// One of the two teachers cannot be found among the individuals. The import still succeeds and the
// other teacher's service is made.
TEST_F(Services, ATeacherMissingFromTheIndividualsIsOnlyJournaled) {
  Importer({{"6A", "<SERVICE CODE_MATIERE=\"061300\" CODE_MOD_COURS=\"CG\">"
                   "<HEURES_STRUCTURE>3</HEURES_STRUCTURE><ENSEIGNANTS>"
                   "<ENSEIGNANT TYPE=\"local\" ID=\"\"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT>"
                   "<ENSEIGNANT TYPE=\"local\" ID=\"2\"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT>"
                   "</ENSEIGNANTS></SERVICE>"}});
  std::size_t services = 0;
  WinServiceGEP::Unite().Parcourir(0, [&] {
    ++services;
    return false;
  });
  // One and not two: the teacher that was not found leaves no service behind, not even one without
  // a teacher.
  EXPECT_EQ(services, 1u);
  // Only a part of the line is sought, so the test does not depend on the rest of its wording.
  EXPECT_NE(std::find_if(ie_->Journal.begin(), ie_->Journal.end(),
                         [](const std::string& l) {
                           return l.find("n'est pas dans la liste des individus") !=
                                  std::string::npos;
                         }),
            ie_->Journal.end());
}

}  // namespace
}  // namespace zem::tests
