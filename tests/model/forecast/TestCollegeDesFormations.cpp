// The formations the generator gives a collège: one per level of its
// classes, each class following its level's, with the services and the
// structures they call for and a planned class after each class, every
// table's check holding, kept through a write and a read.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinStructurePRV.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace GenC = ::zem::generateur;
namespace RM = WinRelationMatiereMEF;
namespace SP = WinServicePrevisionnel;
namespace ST = WinStructurePRV;

// What the forecast of a base holds, to compare a base with its copy read
// back: per formation (by code) its level's label, its relations (subject
// code, minutes of each kind, modality, headcount) and its classes; per
// class its services' subjects; per level the structures (subject,
// sub-subject, kind, minutes, modality); the planned classes with their
// formations and headcounts.
struct TPrevision {
  std::map<std::string, std::vector<std::string>> Formations;
  std::map<std::string, std::multiset<std::string>> Services;
  std::multiset<std::string> Structures;
  std::multiset<std::string> ClassesPrev;
  bool operator==(const TPrevision&) const = default;
};

std::string Code(std::uint32_t matiere) { return WinMatiere::Unite().Valeur(matiere, &TMatiere::Code); }

TPrevision Prevision() {
  TPrevision p;
  WinMEF::Unite().Parcourir(0, [&] {
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    const std::string code = WinMEF::Unite().Tampon()->Code.str();
    std::vector<std::string>& f = p.Formations[code];
    f.push_back("niveau " + std::to_string(WinMEF::NiveauMEF(mef)));
    RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
      const TRelationMatiereMEF& r = *RM::Unite().Tampon();
      f.push_back(Code(r.Matiere) + " " + std::to_string(r.DureeClasseEtablissement) + "/" +
                  std::to_string(r.DureeDedoubleeEtablissement) + "/" +
                  std::to_string(r.DureeReduiteEtablissement) + " m" +
                  std::to_string(r.ModaliteDElection) + " e" + std::to_string(r.Effectif));
      return false;
    });
    return false;
  });
  WinRelationClasseMEF::Unite().Parcourir(0, [&] {
    const TRelationClasseMEF& r = *WinRelationClasseMEF::Unite().Tampon();
    p.Formations[WinMEF::Unite().Valeur(r.MEF, &TMEF::Code)].push_back(WinClasse::NomClasse(r.Classe));
    return false;
  });
  SP::Unite().Parcourir(0, [&] {
    const TServicePrevisionnel& s = *SP::Unite().Tampon();
    p.Services[WinClasse::NomClasse(s.Classe)].insert(Code(s.Matiere));
    return false;
  });
  ST::Unite().Parcourir(0, [&] {
    const TStructurePRV& s = *ST::Unite().Tampon();
    p.Structures.insert(std::to_string(s.Niveau) + " " + Code(s.Matiere) + "/" +
                        Code(s.SousMatiere) + " g" + std::to_string(s.GenreDuree) + " " +
                        std::to_string(s.DureeMEF) + " m" + std::to_string(s.Modalite));
    return false;
  });
  WinRelationClassePrevMef::Unite().Parcourir(0, [&] {
    const TRelationClassePrevMef& r = *WinRelationClassePrevMef::Unite().Tampon();
    p.ClassesPrev.insert(WinClassePrev::Unite().Valeur(r.ClassePrev, &TClassePrev::Nom) +
                         " " + WinMEF::Unite().Valeur(r.Mef, &TMEF::Code) + " " +
                         std::to_string(r.Effectif));
    return false;
  });
  return p;
}

class CollegeDesFormations : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle(0);
    GenC::TTaille t = GenC::College();
    t.Eleves = 0;
    t.Cours = 40;
    std::string erreur;
    ASSERT_TRUE(GenC::Generer(7, t, base_, &erreur)) << erreur;
    ASSERT_TRUE(GenC::AjouterFormations(base_, &erreur)) << erreur;
  }

  BasesDeTest bases_{false};
  GenC::TBaseGeneree base_;
  DossierTemporaire dossier_;
};

// Every class follows the one formation of its own level; it gets a service
// for each subject the formation teaches (the second language's mother
// standing through its daughters); each level's structures hold its
// formation's subjects in the kinds of hours they are taught in.
TEST_F(CollegeDesFormations, EachClassFollowsItsLevelsFormationWithItsServicesAndStructures) {
  std::map<std::uint32_t, std::uint32_t> mefDuNiveau;
  WinMEF::Unite().Parcourir(0, [&] {
    mefDuNiveau[WinMEF::Unite().Tampon()->Niveau] = WinMEF::Unite().NumeroCourant();
    return false;
  });
  ASSERT_EQ(mefDuNiveau.size(), 4u);
  EXPECT_EQ(mefDuNiveau.count(0), 0u) << "a formation without level";

  std::map<std::uint32_t, std::vector<std::uint32_t>> mefsDe;
  WinRelationClasseMEF::Unite().Parcourir(0, [&] {
    const TRelationClasseMEF& r = *WinRelationClasseMEF::Unite().Tampon();
    mefsDe[r.Classe].push_back(r.MEF);
    return false;
  });
  for (const std::uint32_t c : base_.Classes) {
    const std::uint32_t niveau = WinClasse::Unite().Valeur(c, &TClasse::Niveau);
    ASSERT_EQ(mefsDe[c], std::vector<std::uint32_t>{mefDuNiveau[niveau]}) << WinClasse::NomClasse(c);
  }

  // The subjects a class's services must have, from its formation's relations.
  struct TCas {
    char Niveau;
    std::multiset<std::string> Matieres;
  };
  const std::multiset<std::string> communes = {"FRA", "MATHS", "HG", "ANG", "SVT", "PC",
                                               "TECH", "EPS", "AP", "MUS", "EMC"};
  std::multiset<std::string> avecLangue = communes;
  avecLangue.insert({"ALL", "ESP", "LAT"});
  const TCas cas[] = {{'6', communes}, {'5', avecLangue}, {'4', avecLangue}, {'3', avecLangue}};
  const TPrevision p = Prevision();
  for (const TCas& c : cas)
    for (const std::uint32_t classe : base_.Classes) {
      const std::string nom = WinClasse::NomClasse(classe);
      if (nom[0] == c.Niveau) {
        EXPECT_EQ(p.Services.at(nom), c.Matieres) << nom;
      }
    }

  // 6e: French in class and in reduced groups, the sciences in class and
  // split; 5e: German and Spanish under German, Latin an option.
  const auto structure = [&](char chiffre, const char* matiere, const char* sousMatiere,
                             std::uint8_t genre, std::uint32_t minutes, std::uint8_t modalite) {
    const std::uint32_t niveau =
        WinClasse::Unite().Valeur(base_.Classes[chiffre == '6' ? 0 : 3], &TClasse::Niveau);
    return std::to_string(niveau) + " " + matiere + "/" + sousMatiere + " g" +
           std::to_string(genre) + " " + std::to_string(minutes) + " m" + std::to_string(modalite);
  };
  for (const std::string& s :
       {structure('6', "FRA", "FRA", ST::GenreClasse, 270, 2),
        structure('6', "FRA", "FRA", ST::GenreReduite, 60, 2),
        structure('6', "SVT", "SVT", ST::GenreDedoublee, 60, 2),
        structure('5', "ALL", "ALL", ST::GenreClasse, 150, 2),
        structure('5', "ALL", "ESP", ST::GenreClasse, 150, 2),
        structure('5', "LAT", "LAT", ST::GenreClasse, 60, 3)})
    EXPECT_EQ(p.Structures.count(s), 1u) << s;

  // A planned class after each class, at its formation's level.
  EXPECT_EQ(p.ClassesPrev.size(), base_.Classes.size());
  EXPECT_TRUE(p.ClassesPrev.count("6A 10010 28")) << *p.ClassesPrev.begin();
  EXPECT_TRUE(GenC::TablesIncorrectes().empty());
}

// Written and read back, the base holds the same formations, links,
// services, structures and planned classes.
TEST_F(CollegeDesFormations, WrittenAndReadBackTheForecastIsKept) {
  const TPrevision avant = Prevision();
  const std::string fichier = dossier_.fichier("College.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  bases_.Liberer(0);
  ASSERT_TRUE(bases_.Charger(fichier, 0));
  EXPECT_EQ(Prevision(), avant);
  EXPECT_TRUE(GenC::TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests
