// The school bench: import folders written by hand go through the import,
// the constraints file and the run to the timetable expected; a damaged
// folder gives its messages and still runs; a grid out of range is refused
// before anything; a generated placeable school comes out placed whole; a
// full class takes its last course by a chain of moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "VerificateurReglesBase.h"
#include "generateur/BancEcole.h"
#include "generateur/DossierEcole.h"
#include "generateur/EcolesPlacables.h"
#include "generateur/ProgrammeDeBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

class BancEcoleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  void Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier_.fichier(nom), std::ios::binary) << texte;
  }
  // A school of one day of three hours: DUPONT's two-hour course and
  // MARTIN's one-hour course share the one room; DUPONT cannot teach the
  // first hour and 6B is free only then.
  void EcrireEcole() {
    Ecrire("EXP_MAT.txt", "MAT\tMathematiques\r\nFRA\tFrancais\r\n");
    Ecrire("EXP_PROF.txt", "\tDUPONT\r\n\tMARTIN\r\n");
    Ecrire("EXP_SAL.txt", "S1\r\n");
    Ecrire("EXP_DIP.txt", "1\t6A\r\n2\t6B\r\n");
    Ecrire("EXP_GRP.txt", "");
    Ecrire("EXP_CRS.txt",
           "10\t2h00\t\tDUPONT\tMAT\tMathematiques\t6A\tS1\r\n"
           "20\t1h00\t\tMARTIN\tFRA\tFrancais\t6B\tS1\r\n");
    Ecrire("MODELE.tsv",
           "# DUPONT never at the first hour, 6B only then\n"
           "AVAIL\tteacher\tDUPONT\t2\t0\t0\tALL\n"
           "AVAIL\tclass\t6B\t2\t1\t2\tALL\n"
           "FREEDAYS\tMARTIN\t0\n"
           "PAIR\tMAT\tFRA\t1\t*\n");
  }
  // One day of eight hours from 08h00. Course 1 (TX) may only be at the
  // first hour; course 10 + i (T i) is imported at hour i and may be at
  // hours i and i + 1; 6A works the first n + 1 hours, so that it is full
  // once every course is placed.
  void EcrireChaine(int n) {
    std::string matieres = "S0\tMatiere0\r\n", professeurs = "\tTX\r\n";
    std::string cours = "1\t1h00\t\tTX\tS0\tMatiere0\t6A\r\n";
    std::string modele = "AVAIL\tteacher\tTX\t2\t1\t7\tALL\n";
    for (int i = 0; i < n; ++i) {
      const std::string s = std::to_string(i + 1), t = "T" + std::to_string(i);
      matieres += "S" + s + "\tMatiere" + s + "\r\n";
      professeurs += "\t" + t + "\r\n";
      const std::string heure = (8 + i < 10 ? "0" : "") + std::to_string(8 + i) + "h00";
      cours += std::to_string(10 + i) + "\t1h00\t\t" + t + "\tS" + s + "\tMatiere" + s +
               "\t6A\t\t\t\t\t\t\t\tLundi\t" + heure + "\r\n";
      if (i > 0) modele += "AVAIL\tteacher\t" + t + "\t2\t0\t" + std::to_string(i - 1) + "\tALL\n";
      if (i + 2 <= 7) modele += "AVAIL\tteacher\t" + t + "\t2\t" + std::to_string(i + 2) + "\t7\tALL\n";
    }
    if (n + 1 <= 7) modele += "AVAIL\tclass\t6A\t2\t" + std::to_string(n + 1) + "\t7\tALL\n";
    Ecrire("EXP_MAT.txt", matieres);
    Ecrire("EXP_PROF.txt", professeurs);
    Ecrire("EXP_SAL.txt", "");
    Ecrire("EXP_DIP.txt", "1\t6A\r\n");
    Ecrire("EXP_GRP.txt", "");
    Ecrire("EXP_CRS.txt", cours);
    Ecrire("MODELE.tsv", modele);
  }
  static BancEcole::TOptions UnJour() {
    BancEcole::TOptions o;
    o.Jours = 1;
    o.PlacesParJour = 3;
    return o;
  }
  static std::string Messages(const BancEcole::TResultat& r) {
    std::string s;
    for (const std::string& m : r.Messages) s += m + "\n";
    return s;
  }

  generateur::TTablesDeclarees tables_;
  DossierTemporaire dossier_;
};

TEST_F(BancEcoleTest, AHandWrittenSchoolGetsItsOnlyTimetable) {
  EcrireEcole();
  BancEcole::TOptions o = UnJour();
  o.FichierBase = dossier_.fichier("Ecole.ZEM");
  const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), o);
  ASSERT_TRUE(r.Execute) << Messages(r);
  EXPECT_EQ(r.Cours, 2u);
  EXPECT_EQ(r.Places, 2u) << Messages(r);
  EXPECT_EQ(r.Echecs + r.NonPlaces, 0u);
  EXPECT_EQ(r.Solution, (std::vector<std::string>{"10\t0\t1\tAB\t3", "20\t0\t0\tAB\t3"}));
  for (const std::string& m : r.Messages) EXPECT_EQ(m.find("MODELE.tsv"), std::string::npos) << m;
  ASSERT_TRUE(BancEcole::EcrireSolution(dossier_.chemin().string(), r));
  std::ifstream solution(dossier_.fichier("SOLUTION.tsv"));
  std::string texte((std::istreambuf_iterator<char>(solution)), {});
  EXPECT_EQ(texte, "10\t0\t1\tAB\t3\n20\t0\t0\tAB\t3\n");
  const std::string json = BancEcole::Json(r);
  EXPECT_EQ(json.rfind("{\"courses\":2,\"placed\":2,\"failed\":0,\"not_placed\":0,\"seconds\":", 0), 0u)
      << json;
  EXPECT_NE(json.find("\"statistics\":{\"teachers\":["), std::string::npos) << json;
  // The wall time split by step: the launch is the calculation and its
  // writing, each step measured once.
  EXPECT_NE(json.find(",\"split\":{\"start\":"), std::string::npos) << json;
  EXPECT_NE(json.find(",\"evaluation_us\":{\"sampled\":"), std::string::npos) << json;
  EXPECT_NE(json.find(",\"evaluations_kept\":{\"results\":"), std::string::npos) << json;
  const BancEcole::TResultat::TDurees& d = r.Durees;
  for (const double s : {d.Base, d.Import, d.Modele, d.Calcul, d.Ecriture, d.Solution})
    EXPECT_GE(s, 0.0);
  EXPECT_GT(d.Ecriture, 0.0);
  EXPECT_DOUBLE_EQ(d.Calcul + d.Ecriture, r.Secondes);

  // The base saved opens again.
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(o.FichierBase, 0));
}

// The spread of one evaluation's time: nearest rank, in microseconds,
// whatever the order the times came in.
TEST(BancEcoleRepartition, TheMedianAndPercentilesAreTakenByNearestRank) {
  std::vector<std::uint32_t> cent;
  for (std::uint32_t k = 100; k >= 1; --k) cent.push_back(k * 1000);
  struct TCas {
    std::vector<std::uint32_t> Durees;
    std::size_t Mesurees;
    double Mediane, P90, P99;
  };
  const std::vector<TCas> cas = {
      {{}, 0, 0, 0, 0},
      {{2500}, 1, 2.5, 2.5, 2.5},
      {{9000, 1000, 5000, 3000}, 4, 3, 9, 9},
      {cent, 100, 50, 90, 99},
  };
  for (const TCas& c : cas) {
    const auto d = BancEcole::RepartitionDurees(c.Durees);
    EXPECT_EQ(d.Mesurees, c.Mesurees);
    EXPECT_DOUBLE_EQ(d.Mediane, c.Mediane) << c.Mesurees;
    EXPECT_DOUBLE_EQ(d.P90, c.P90) << c.Mesurees;
    EXPECT_DOUBLE_EQ(d.P99, c.P99) << c.Mesurees;
  }
}

// A caller that ends the process at once gets the calculation with the
// result, still alive: the run is the same, its model holding the
// timetable written.
TEST_F(BancEcoleTest, TheCalculationHandedOverIsTheRunsOwn) {
  EcrireEcole();
  BancEcole::TOptions o = UnJour();
  const BancEcole::TResultat libre = BancEcole::Executer(dossier_.chemin().string(), o);
  ASSERT_TRUE(libre.Execute) << Messages(libre);
  EXPECT_EQ(libre.Calcul, nullptr);
  o.GarderCalcul = true;
  const BancEcole::TResultat garde = BancEcole::Executer(dossier_.chemin().string(), o);
  ASSERT_TRUE(garde.Execute) << Messages(garde);
  ASSERT_NE(garde.Calcul, nullptr);
  EXPECT_EQ(garde.Solution, libre.Solution);
  EXPECT_EQ(garde.Evaluations, libre.Evaluations);
  const TCalculDeLaBase& calcul = *garde.Calcul;
  for (std::uint32_t c = 1; c <= calcul.Modele().NombreCours(); ++c) {
    if (calcul.Modele().EstCours(c)) {
      EXPECT_NE(calcul.Modele().Etat[c], EnEchec) << c;
    }
  }
}

TEST_F(BancEcoleTest, ADamagedFolderGivesItsMessagesAndStillRuns) {
  EcrireEcole();
  std::filesystem::remove(dossier_.fichier("EXP_SAL.txt"));
  Ecrire("MODELE.tsv",
         "AVAIL\tteacher\tDURAND\t2\t0\t0\tALL\n"
         "AVAIL\tteacher\tDUPONT\t2\t2\t1\tALL\n"
         "AVAIL\tteacher\tDUPONT\t2\t0\t7\tALL\n"
         "AVAIL\troom\tS1\t2\t0\t0\tC\n"
         "AVAIL\tcourse\t99\t2\t0\t0\tALL\n"
         "WISH\tDUPONT\n"
         "FREEDAYS\tDUPONT\tdeux\n"
         "PAIR\tMAT\tHIS\t1\t*\n"
         "PAIR\tMAT\tFRA\t1\t6Z\n"
         "AVAIL\tclass\t6B\t2\t1\t2\tALL\n"
         "AVAIL\tcourse\t20\t2\t0\t0\tALL\n");
  const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), UnJour());
  ASSERT_TRUE(r.Execute) << Messages(r);
  const std::string m = Messages(r);
  EXPECT_NE(m.find("EXP_SAL.txt : fichier absent"), std::string::npos) << m;
  for (int ligne = 1; ligne <= 9; ++ligne)
    EXPECT_NE(m.find("MODELE.tsv ligne " + std::to_string(ligne) + " : "), std::string::npos)
        << "line " << ligne << "\n" << m;
  // The last two lines are sound: course 20 loses the only place 6B has.
  EXPECT_EQ(m.find("MODELE.tsv ligne 10 "), std::string::npos) << m;
  EXPECT_EQ(m.find("MODELE.tsv ligne 11 "), std::string::npos) << m;
  EXPECT_EQ(r.Cours, 2u);
  EXPECT_EQ(r.Places, 1u) << m;
}

// A school works every half-day of its grid unless the bench is told which
// it does not: 6A is free only on Wednesday afternoon (13h00 to 16h00,
// places 21 to 23 of a week of three days of 8 hours from 08h00, after the
// midday hour), and Saturday afternoon lies in a grid of six days.
TEST_F(BancEcoleTest, TheSchoolWorksTheHalfDaysItIsGiven) {
  struct Cas {
    const char* nom;
    std::int32_t jours;
    // The only places where 6A is free.
    std::int32_t debutLibre, finLibre;
    std::vector<std::int32_t> apresMidisFermes;
    std::uint32_t places;
  };
  const Cas cas[] = {
      {"Wednesday afternoon worked", 3, 21, 23, {}, 1},
      {"Wednesday afternoon closed", 3, 21, 23, {3}, 0},
      {"Saturday afternoon worked", 6, 45, 47, {3}, 1},
      {"Saturday afternoon closed", 6, 45, 47, {6}, 0},
  };
  Ecrire("EXP_MAT.txt", "MAT\tMathematiques\r\n");
  Ecrire("EXP_PROF.txt", "\tDUPONT\r\n");
  Ecrire("EXP_SAL.txt", "S1\r\n");
  Ecrire("EXP_DIP.txt", "1\t6A\r\n");
  Ecrire("EXP_GRP.txt", "");
  Ecrire("EXP_CRS.txt", "10\t1h00\t\tDUPONT\tMAT\tMathematiques\t6A\tS1\r\n");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::int32_t derniere = c.jours * 8 - 1, debutLibre = c.debutLibre, finLibre = c.finLibre;
    std::string modele = "AVAIL\tclass\t6A\t2\t0\t" + std::to_string(debutLibre - 1) + "\tALL\n";
    if (finLibre < derniere)
      modele += "AVAIL\tclass\t6A\t2\t" + std::to_string(finLibre + 1) + "\t" +
                std::to_string(derniere) + "\tALL\n";
    Ecrire("MODELE.tsv", modele);
    BancEcole::TOptions o;
    o.Jours = c.jours;
    o.ApresMidisFermes = c.apresMidisFermes;
    const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), o);
    ASSERT_TRUE(r.Execute) << Messages(r);
    EXPECT_EQ(r.Cours, 1u);
    EXPECT_EQ(r.Places, c.places) << Messages(r);
    if (c.places == 1) {
      ASSERT_EQ(r.Solution.size(), 1u);
      EXPECT_EQ(r.Solution[0].rfind("10\t" + std::to_string(debutLibre / 8) + "\t", 0), 0u)
          << r.Solution[0];
    }
    generateur::LibererBase(0);
  }
}

// A full class where the last course goes in only by a chain of moves: its
// teacher teaches only at the first hour, held by a course whose teacher
// also teaches at the second hour, held by another, and so on to the last
// hour the class works, left free. The import puts every course but the
// first where it stands; the calculation, with the resolution of failures
// as the calculation window runs it, must move each of them one hour on.
// A short chain is within the resolution's passes; a long one is found by
// the last step, the chain of moves, and the independent checker finds no
// rule broken in the tables written back.
TEST_F(BancEcoleTest, AFullClassTakesItsLastCourseByMovingEveryCourseOneHourOn) {
  struct Cas {
    const char* nom;
    int n;
  };
  for (const Cas& c : {Cas{"six moves, within the passes", 5}, Cas{"seven moves", 6},
                       Cas{"eight moves, the whole day", 7}}) {
    SCOPED_TRACE(c.nom);
    EcrireChaine(c.n);
    BancEcole::TOptions o;
    o.Jours = 1;
    o.PlacesParJour = 8;
    const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), o);
    ASSERT_TRUE(r.Execute);
    EXPECT_EQ(r.Cours, static_cast<std::uint32_t>(c.n + 1));
    EXPECT_EQ(r.Places, r.Cours);
    // Each course one hour on: the only timetable.
    std::vector<std::string> attendue{"1\t0\t0\tAB\t3"};
    for (int i = 0; i < c.n; ++i)
      attendue.push_back(std::to_string(10 + i) + "\t0\t" + std::to_string(i + 1) + "\tAB\t3");
    EXPECT_EQ(r.Solution, attendue);
    EXPECT_EQ(VerifierReglesDeLaBase(), std::vector<std::string>{});
    generateur::LibererBase(0);
  }
}

// One day of three hours: each of three teachers teaches each of three
// classes once, a subject a class; DUPONT's courses all need room S0, and
// room S1 is shared by two of MARTIN's courses and one of THOMAS's. Taken
// in record order without the failures' resolution, the run leaves
// MARTIN's first course in failure; started again with MARTIN's courses
// first among those of equal urgency, it places every course. With the
// resolution, every course is placed too.
TEST_F(BancEcoleTest, ARunLeftWithAFailureStartsAgainWithItsTeachersCoursesFirst) {
  Ecrire("EXP_MAT.txt", "M1\tMat1\r\nM2\tMat2\r\nM3\tMat3\r\n");
  Ecrire("EXP_PROF.txt", "\tDUPONT\r\n\tTHOMAS\r\n\tMARTIN\r\n");
  Ecrire("EXP_SAL.txt", "S0\r\nS1\r\n");
  Ecrire("EXP_DIP.txt", "1\tC0\r\n2\tC1\r\n3\tC2\r\n");
  Ecrire("EXP_GRP.txt", "");
  Ecrire("EXP_CRS.txt",
         "1\t1h00\t\tDUPONT\tM1\tMat1\tC0\tS0\r\n"
         "2\t1h00\t\tDUPONT\tM1\tMat1\tC2\tS0\r\n"
         "3\t1h00\t\tDUPONT\tM1\tMat1\tC1\tS0\r\n"
         "4\t1h00\t\tMARTIN\tM2\tMat2\tC1\tS1\r\n"
         "5\t1h00\t\tMARTIN\tM3\tMat3\tC1\r\n"
         "6\t1h00\t\tMARTIN\tM2\tMat2\tC0\tS1\r\n"
         "7\t1h00\t\tTHOMAS\tM3\tMat3\tC0\r\n"
         "8\t1h00\t\tTHOMAS\tM2\tMat2\tC2\tS1\r\n"
         "9\t1h00\t\tTHOMAS\tM3\tMat3\tC2\r\n");
  for (const std::int32_t profondeur : {0, 2}) {
    SCOPED_TRACE("resolution depth " + std::to_string(profondeur));
    BancEcole::TOptions o;
    o.Jours = 1;
    o.PlacesParJour = 3;
    o.ProfondeurResolution = profondeur;
    const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), o);
    ASSERT_TRUE(r.Execute) << Messages(r);
    EXPECT_EQ(r.Cours, 9u);
    EXPECT_EQ(r.Places, 9u) << Messages(r) << ::testing::PrintToString(r.Solution);
    EXPECT_EQ(r.Echecs + r.NonPlaces, 0u);
    EXPECT_EQ(VerifierReglesDeLaBase(), std::vector<std::string>{});
    generateur::LibererBase(0);
  }
}

TEST_F(BancEcoleTest, AGridOutOfRangeIsRefusedBeforeAnyFile) {
  struct Cas {
    const char* nom;
    BancEcole::TOptions options;
  };
  const auto avec = [](auto changer) {
    BancEcole::TOptions o;
    changer(o);
    return o;
  };
  const Cas cas[] = {
      {"no day", avec([](auto& o) { o.Jours = 0; })},
      {"eight days", avec([](auto& o) { o.Jours = 8; })},
      {"three places an hour", avec([](auto& o) { o.PlacesParHeure = 3; })},
      {"a day not in whole hours", avec([](auto& o) { o.PlacesParHeure = 2; o.PlacesParJour = 7; })},
      {"one hour a day", avec([](auto& o) { o.PlacesParJour = 1; })},
      {"a malformed start", avec([](auto& o) { o.Debut = "8 heures"; })},
      {"a day past midnight", avec([](auto& o) { o.Debut = "20h00"; })},
      {"a closed morning past the week", avec([](auto& o) { o.MatinsFermes = {6}; })},
      {"a closed afternoon on day 0", avec([](auto& o) { o.ApresMidisFermes = {0}; })},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), c.options);
    EXPECT_FALSE(r.Execute);
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0].rfind("Grille refusée : ", 0), 0u) << r.Messages[0];
  }
  const BancEcole::TResultat r = BancEcole::Executer(dossier_.fichier("absent"), {});
  EXPECT_FALSE(r.Execute);
}

// The links of each genre.
std::array<std::size_t, 5> LiensParGenre(const TModelePlacement& m) {
  std::array<std::size_t, 5> n{};
  for (std::size_t l = 1; l < m.LienCours.size(); ++l)
    if (m.EstCours(m.LienCours[l])) ++n[m.LienGenre[l]];
  return n;
}

TEST_F(BancEcoleTest, AGeneratedPlaceableSchoolComesOutPlacedWhole) {
  generateur::TTailleEcolePlacable divisions = generateur::PetiteEcolePlacable();
  divisions.Classes = 4;
  divisions.Professeurs = 10;
  divisions.Divisions = true;
  divisions.UneMatiereParJour = true;
  for (const generateur::TTailleEcolePlacable& taille :
       {generateur::PetiteEcolePlacable(), divisions}) {
    SCOPED_TRACE(taille.Divisions ? "classes in a division" : "classes alone");
    const generateur::TEcolePlacable ecole = generateur::EcolePlacable(taille, 7);
    ASSERT_TRUE(generateur::EcrireDossierEcole(ecole, dossier_.chemin().string()));
    const BancEcole::TResultat r = BancEcole::Executer(dossier_.chemin().string(), {});
    ASSERT_TRUE(r.Execute) << Messages(r);
    EXPECT_EQ(r.Cours, ecole.Modele.NombreCours()) << Messages(r);
    EXPECT_EQ(r.Places, r.Cours) << Messages(r);
    // The courses of the division's group came in linked to it and to its
    // classes.
    EXPECT_EQ(LiensParGenre(ModeleDeLaBase::LireModele()), LiensParGenre(ecole.Modele));
    // A weekly course stays weekly; a fortnight course took one half.
    std::map<std::string, std::string> semaines;
    for (const std::string& ligne : r.Solution) {
      std::vector<std::string> champs(1);
      for (const char c : ligne) {
        if (c == '\t')
          champs.emplace_back();
        else
          champs.back().push_back(c);
      }
      ASSERT_EQ(champs.size(), 5u) << ligne;
      semaines[champs[0]] = champs[3];
    }
    for (std::uint32_t c = 1; c <= ecole.Modele.NombreCours(); ++c) {
      const std::uint8_t p = ecole.PeriodesTirees[c];
      const std::string& s = semaines[std::to_string(c)];
      if (p == SemaineAB)
        EXPECT_EQ(s, "AB") << "course " << c;
      else
        EXPECT_TRUE(s == "A" || s == "B") << "course " << c << ": " << s;
    }
  }
}

}  // namespace
}  // namespace zem::tests
