// A full class where the last course goes in only by a chain of moves: its
// teacher teaches only at the first hour, held by a course whose teacher
// also teaches at the second hour, held by another, and so on to the last
// hour the class works, left free. The import puts every course but the
// first where it stands; the calculation, with the resolution of failures
// as the calculation window runs it, must move each of them one hour on.
// A short chain is within the resolution's passes; a long one is found by
// the last step, the chain of moves, and the independent checker finds no
// rule broken in the tables written back.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "VerificateurReglesBase.h"
#include "generateur/BancEcole.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

class ChaineDeDeplacements : public ::testing::Test {
 protected:
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  void Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier_.fichier(nom), std::ios::binary) << texte;
  }
  // One day of eight hours from 08h00. Course 1 (TX) may only be at the
  // first hour; course 10 + i (T i) is imported at hour i and may be at
  // hours i and i + 1; 6A works the first n + 1 hours, so that it is full
  // once every course is placed.
  void EcrireEcole(int n) {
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

  generateur::TTablesDeclarees tables_;
  tests::DossierTemporaire dossier_;
};

TEST_F(ChaineDeDeplacements, AFullClassTakesItsLastCourseByMovingEveryCourseOneHourOn) {
  struct Cas {
    const char* nom;
    int n;
  };
  for (const Cas& c : {Cas{"six moves, within the passes", 5}, Cas{"seven moves", 6},
                       Cas{"eight moves, the whole day", 7}}) {
    SCOPED_TRACE(c.nom);
    EcrireEcole(c.n);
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
    EXPECT_EQ(tests::VerifierReglesDeLaBase(), std::vector<std::string>{});
    generateur::LibererBase(0);
  }
}

}  // namespace
}  // namespace zem
