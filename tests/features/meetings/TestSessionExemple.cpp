// The sample base's parents' evening on the generated collège: sized as a
// school's, the calculation the placement window launches places every
// meeting, none overlapping another of its teacher, all in the session,
// and the base's tables stay sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generateur/Generateur.h"
#include "generateur/SessionRencontresExemple.h"
#include "model/BaseDeTest.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/Horaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RRE = WinRencontre;

struct ObservateurMuet : IObservateurCalculRencontres {
  void Progression(int) override {}
  bool Interrompu() override { return false; }
};

class SessionExemple : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    // As the sample program makes it: the day's default times, the
    // sample's teaching load.
    Horaires::HorairesParDefaut();
    generateur::TTaille t = generateur::College();
    t.ChargeMax = generateur::ChargeExemple;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(1, t, base_, &erreur)) << erreur;
    WinCalculRencontres::CreerCalculateur();
  }
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  generateur::TBaseGeneree base_;
};

TEST_F(SessionExemple, TheCalculationPlacesEveryMeetingOfTheGeneratedCollege) {
  const std::uint32_t session = generateur::SessionRencontresExemple();
  ASSERT_NE(session, 0u);
  const std::uint32_t total = RRE::NombreDeRencontresDeLaSession(session);
  // Families ask for three teachers each, a few fewer where the student's
  // teachers are all asked enough already.
  EXPECT_GE(total, 2 * base_.Eleves.size());
  EXPECT_LE(total, 3 * base_.Eleves.size() + base_.Eleves.size() / 10);
  ObservateurMuet observateur;
  WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(session, observateur,
                                                                           false);
  EXPECT_EQ(RRE::NombreDeRencontresPlaceesDeLaSession(session), total);
  // The meetings not asked went with their parents' links: every table's
  // check holds without correction.
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  // Each teacher's meetings in the session's hours, none over another, and
  // none asked beyond five sixths of his places.
  TSessionRencontre s{};
  ASSERT_TRUE(WinSessionRencontre::Unite().CopierArticle(session, &s));
  std::map<std::uint32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> parProfesseur;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    if (RRE::EstPlacee(r.Etat)) parProfesseur[r.PointeurProfesseur].emplace_back(r.Place, r.Duree);
    return false;
  });
  for (auto& [professeur, places] : parProfesseur) {
    EXPECT_LE(places.size(), static_cast<std::size_t>(s.Duree / s.DureeRencontre) * 5 / 6)
        << professeur;
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_GE(places[i].first, s.DebutSession) << professeur;
      EXPECT_LE(places[i].first + places[i].second, s.DebutSession + s.Duree) << professeur;
      if (i > 0) {
        EXPECT_GE(places[i].first, places[i - 1].first + places[i - 1].second) << professeur;
      }
    }
  }
}

}  // namespace
}  // namespace zem::tests
