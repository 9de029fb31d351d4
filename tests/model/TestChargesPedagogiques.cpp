// The pedagogical load of classes: the weekly load of a class against the
// capacity its half-day limits give, the weights of the parts of a day, and
// those of a day with a course moved onto it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "CoursDeLEcoleDeTest.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

namespace IP = WinInfoPoids;
namespace L = WinRelationCoursRessource;

// A week of 5 worked days of 8 places, 2 places an hour; the morning ends
// and the afternoon starts at the 5th place of a day; weeks A odd, B even.
class ChargesPedagogiques : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.JoursParSemaine = 5;
    infos.HeuresParJour = 4;
    infos.PlacesParJour = 8;
    for (int i = 0; i < 7; ++i) infos.JoursOuvres[i] = i < 5 ? 1 : 0;
    infos.DemiPension.DemiPension = 0;
    infos.DemiPension.DebutDemiPension = 3;
    infos.DemiPension.FinDemiPension = 5;
    infos.SemainesAnnee = Semaines(1, 52);
    infos.SemainesQ1 = infos.SemainesQ2 = {};
    for (int w = 1; w <= 52; ++w) (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    infos.PoidsMaxDemiJournee = 40;
    infos.LimitePoidsMatin = infos.LimitePoidsJournee = infos.LimitePoidsApresMidi = 0;
    WinPreference::CalculerDimensionsGrille(NetBase::BaseCourante);
  }
  // A course of the class, of that duration and subject weight.
  std::uint32_t Cours(std::uint32_t matiere, std::int32_t duree, std::uint32_t poids,
                      std::uint8_t periode = WinFrequence::SemaineAB) {
    const std::uint32_t c = NouveauCours(matiere);
    Lier(c, e_.c6A, L::Classe);
    Fixer(c, &TCours::Duree, duree);
    Fixer(c, &TCours::Periode, periode);
    Fixer(c, &TCours::Etat, WinCours::NonPlace);
    if (!WinRelationClasseMatiere::AllerALaRelationClasseMatiere(e_.c6A, matiere)) {
      EXPECT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(e_.c6A, matiere, poids));
    }
    return c;
  }
  void Placer(std::uint32_t cours, std::int32_t place) {
    Fixer(cours, &TCours::Place, place);
    Fixer(cours, &TCours::Etat, WinCours::Pose);
    Fixer(cours, &TCours::DomaineCours, Semaines(1, 52));
  }
  IP::TChargeHebdomadaire Charge() const {
    IP::TChargeHebdomadaire charge;
    IP::ChargeHebdomadaireClasse(e_.c6A, 2, charge);
    return charge;
  }
};

TEST_F(ChargesPedagogiques, AnUnplacedAlternatingCourseWeighsHalfOnWeeksAAndTheRestOnWeeksB) {
  IP::TValeursSemaines v{};
  Cours(fr_, 3, 1, WinFrequence::SemaineQ);
  IP::PoidsDeLaDemiJournee(e_.c6A, 0, 0, v, {}, 2);
  EXPECT_EQ(v[0], 2);  // the heaviest week: a week B
  // Every-week course of 3 places of weight 7: 21 each week, 11 weight-hours.
  Cours(ma_, 3, 7);
  const IP::TChargeHebdomadaire c = Charge();
  EXPECT_EQ(c.Charge, 23u);
  EXPECT_FALSE(c.Surcharge);
  IP::TValeursSemaines semaine{};
  semaine.fill(21);
  EXPECT_EQ(IP::PoidsMaximumEnHeures(semaine, Semaines(1, 52)), 11u);
  EXPECT_EQ(IP::MaximumSurDomaine(semaine, {}), 0u);
  // A part's course counts in its class's load.
  const std::uint32_t partie = NouveauCours(an_);
  Lier(partie, e_.g1, L::PartieDeClasse);
  Fixer(partie, &TCours::Duree, 2);
  Fixer(partie, &TCours::Etat, WinCours::NonPlace);
  ASSERT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(e_.c6A, an_, 5));
  EXPECT_EQ(Charge().Charge, 33u);
}

// The capacity: the free mornings and afternoons times their limits (the
// largest limit for a missing one), no more than the days allow.
TEST_F(ChargesPedagogiques, TheCapacityFollowsTheHalfDayLimits) {
  Cours(ma_, 3, 7);  // 21
  struct Cas {
    std::int32_t matin, journee, apresMidi;
    bool surcharge;
  };
  // h = 2, 5 mornings, 5 afternoons, 5 days, M = 40.
  const Cas cas[] = {
      {0, 0, 0, false},  // min(2x5x40 + 2x5x40, 2x2x5x40) = 800
      {1, 0, 1, true},   // 10 + 10 = 20
      {2, 0, 1, false},  // 20 + 10 = 30
      {0, 2, 0, true},   // min(800, 2x5x2 = 20)
      {0, 3, 0, false},  // 30
  };
  for (const Cas& c : cas) {
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.LimitePoidsMatin = c.matin;
    infos.LimitePoidsJournee = c.journee;
    infos.LimitePoidsApresMidi = c.apresMidi;
    EXPECT_EQ(Charge().Surcharge, c.surcharge) << c.matin << " " << c.journee << " " << c.apresMidi;
    EXPECT_EQ(Charge().Charge, 21u);
  }
}

// A course of 3 places of weight 2 placed on the second day from its 4th
// place: the morning ends at the 5th place (bounds 3 and 5, halved).
TEST_F(ChargesPedagogiques, ACourseAcrossTheEndOfTheMorningCountsInEachPartForItsOwnPlaces) {
  std::int32_t fin = 0, debut = 0;
  IP::BornesDemiJournee(1, e_.c6A, fin, debut);
  EXPECT_EQ(fin, 4);
  EXPECT_EQ(debut, 4);
  const std::uint32_t cours = Cours(ma_, 3, 2);
  Placer(cours, 8 + 3);
  struct Cas {
    int partie;
    std::int64_t poids;
  };
  for (const Cas& c : {Cas{1, 2}, Cas{2, 4}, Cas{3, 6}}) {
    IP::TValeursSemaines v{};
    IP::PoidsDeLaDemiJournee(e_.c6A, 1, c.partie, v, {}, 2);
    EXPECT_EQ(v[0], c.poids) << c.partie;
    EXPECT_EQ(v[51], c.poids) << c.partie;
    IP::TValeursSemaines autreJour{};
    IP::PoidsDeLaDemiJournee(e_.c6A, 2, c.partie, autreJour, {}, 2);
    EXPECT_EQ(autreJour[0], 0);
    IP::TValeursSemaines sansLui{};
    IP::PoidsDeLaDemiJournee(e_.c6A, 1, c.partie, sansLui, {cours}, 2);
    EXPECT_EQ(sansLui[0], 0);
  }
}

TEST_F(ChargesPedagogiques, AMovedCourseAddsItsWeightsToTheDayInWeightHours) {
  const std::uint32_t place = Cours(fr_, 2, 1);
  Placer(place, 8);  // the second day's first two places: 2 in the morning
  const std::uint32_t deplace = Cours(ma_, 3, 2);
  // {0, morning, day, afternoon}: moved to the 4th place of the second day.
  EXPECT_EQ(IP::PoidsDesDemiJournees(L::Classe, e_.c6A, 1, Semaines(1, 52), WinFrequence::SemaineAB,
                                     8 + 3, {deplace}),
            (std::array<std::uint64_t, 4>{0, 2, 4, 2}));
  // Through a part of the class, on another day: only the moved course.
  EXPECT_EQ(IP::PoidsDesDemiJournees(L::PartieDeClasse, e_.g1, 2, Semaines(1, 52),
                                     WinFrequence::SemaineAB, 16 + 3, {deplace}),
            (std::array<std::uint64_t, 4>{0, 1, 3, 2}));
  // Two courses: nothing.
  EXPECT_EQ(IP::PoidsDesDemiJournees(L::Classe, e_.c6A, 1, Semaines(1, 52), WinFrequence::SemaineAB,
                                     8 + 3, {deplace, place}),
            (std::array<std::uint64_t, 4>{}));
}

}  // namespace
}  // namespace zem::tests
