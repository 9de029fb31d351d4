// Freeing rooms on the generated collège: a room leaves its courses on every
// week that may still change; a closed period keeps its rooms, the course
// split there, as a save and reopen finds them; a room not freed keeps its
// courses; "no" changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/menu/WinLibererSalles.h"

namespace zem::tests {
namespace {

constexpr std::uint8_t Salle = 4;

// The weeks over which a room is linked to courses, all courses together,
// and the calendar of the last of them.
TypeDomaineHebdomadaire SemainesDeLaSalle(std::uint32_t salle, std::uint32_t* calendrier = nullptr) {
  TypeDomaineHebdomadaire w{};
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      Salle, salle, WinCours::Enseignement,
      [&](void*) {
        w += WinRelationCoursRessource::Unite().Tampon()->DomaineRelation;
        if (calendrier) *calendrier = WinCours::Unite().Tampon()->Calendrier;
        return false;
      },
      nullptr, true, true, true, WinDomaine::AnneeComplete);
  return w;
}

class LibererSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 120, false, &erreur)) << erreur;
  }
  void TearDown() override {
    WinDomaine::SemainesCloturees = {};
    generateur::LibererCollege();
  }
  generateur::TBaseGeneree base_;
};

TEST_F(LibererSalles, ARoomLeavesItsCoursesButOnClosedWeeks) {
  std::uint32_t salle = 0, autre = 0, calendrier = 0;
  for (const std::uint32_t s : base_.Salles) {
    if (SemainesDeLaSalle(s).Vide()) continue;
    (salle == 0 ? salle : autre) = s;
    if (autre != 0) break;
  }
  ASSERT_NE(autre, 0u) << "two rooms with courses";
  const TypeDomaineHebdomadaire avant = SemainesDeLaSalle(salle, &calendrier);
  const TypeDomaineHebdomadaire avantAutre = SemainesDeLaSalle(autre);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(WinLibererSalles::LibererSalles({salle}));
    EXPECT_EQ(SemainesDeLaSalle(salle), avant);
  }
  // The first period of the courses' calendar closed.
  TypeDomaineHebdomadaire premiere{};
  for (int w = 1; w <= 52 && premiere.Vide(); ++w)
    if (avant.Contient(w)) premiere.Inclure(w);
  const TypeDomaineHebdomadaire closes =
      WinPeriode::SemainesDesPeriodesRencontrees(premiere, calendrier);
  ASSERT_NE(closes, WinDomaine::AnneeComplete) << "a calendar cut into periods";
  for (TypeDomaineHebdomadaire& c : WinDomaine::SemainesCloturees) c = closes;
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(WinLibererSalles::LibererSalles({salle}));
  }
  const TypeDomaineHebdomadaire apres = SemainesDeLaSalle(salle);
  EXPECT_EQ(apres, avant * closes) << "the closed weeks keep their room, and they only";
  EXPECT_EQ(SemainesDeLaSalle(autre), avantAutre);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  // Saved and read again as it is.
  {
    DossierTemporaire dossier;
    const std::string fichier = dossier.fichier("Salles.ZEM");
    struct Garde {
      Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
      ~Garde() { Version::Services.FournisseurVersion = Ancien; }
    } garde;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
    EXPECT_EQ(SemainesDeLaSalle(salle), apres);
    EXPECT_EQ(SemainesDeLaSalle(autre), avantAutre);
  }

  // Nothing closed: the room leaves every course.
  WinDomaine::SemainesCloturees = {};
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(WinLibererSalles::LibererSalles({salle}));
  }
  EXPECT_TRUE(SemainesDeLaSalle(salle).Vide());
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests
