// The display list of a calendar's periods: its entries by mode, its texts
// of alternations and dates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"

namespace zem::tests::affperiodes {
namespace {

using namespace WinAffPeriodeCalendrier;

// Copies the entries by value, in list order. The callback returns false so that the walk goes on
// to the last one.
std::vector<TEntreePeriode> Entrees(TListePeriodes liste) {
  std::vector<TEntreePeriode> entrees;
  ParcourirListePeriodes(liste, [&](const TEntreePeriode& e) {
    entrees.push_back(e);
    return false;
  });
  return entrees;
}

class ListePeriodes : public BaseCalendrier {
 protected:
  void SetUp() override {
    BaseCalendrier::SetUp();
    // Weeks 8, 9 and 45 to 52 are holidays, so a period over weeks 1 to 12 and 15 to 20 counts 12
    // - 2 + 6 = 16 weeks.
    WinPreference::InfosBaseCourante().SemainesFeriees = Semaines({{8, 9}, {45, 52}});
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 1));
    calendrier_ = WinCalendrier::Unite().NumeroCourant();
    WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(calendrier_);
  }
  void TearDown() override {
    LibererListePeriodes(liste_);
    BaseCalendrier::TearDown();
  }
  std::uint32_t calendrier_ = 0;
  TListePeriodes liste_ = nullptr;
};

TEST_F(ListePeriodes, NoEntryNoList) {
  ConstruireListePeriodes(1, liste_, ModeComplet);
  EXPECT_EQ(liste_, nullptr);  // the full-year period is never listed
  EXPECT_EQ(NombreDEntrees(liste_), 0u);
  EXPECT_FALSE(ParcourirListePeriodes(liste_, [](const TEntreePeriode&) { return true; }));
  ASSERT_TRUE(WinPeriode::CreerPeriode("P", Semaines(1, 3), calendrier_));
  ConstruireListePeriodes(2, liste_, ModeComplet);  // no calendar of Rang 2
  EXPECT_EQ(liste_, nullptr);
  ConstruireListePeriodes(1, liste_, ModeComplet);
  ASSERT_NE(liste_, nullptr);
  TListePeriodes avant = liste_;
  // Like rank 2 above, but with a list already built: the pointer must stay as it was.
  for (std::uint32_t rang : {0u, 3u}) {
    ConstruireListePeriodes(rang, liste_, ModeComplet);
    EXPECT_EQ(liste_, avant);
  }
  CreerListePeriodes(liste_);
  EXPECT_EQ(NombreDEntrees(liste_), 0u);
}

// A period of two runs of weeks (1 to 12 with two holiday weeks, 15 to 20).
TEST_F(ListePeriodes, TheEntriesOfAPeriodOfTwoRunsByMode) {
  ASSERT_TRUE(WinPeriode::CreerPeriode("Automne", Semaines({{1, 12}, {15, 20}}), calendrier_));
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::ModifierAbreviationPeriodeCourante("AU"));
  ASSERT_TRUE(WinPeriode::ModifierCouleurPeriodeCourante(0x123456));
  struct Cas {
    int Mode;
    std::vector<std::string> Libelles;
    std::vector<TypeDomaineHebdomadaire> Semaines;
    std::uint32_t Periode;
  };
  // The first four modes cut the period at the gap of weeks 13 and 14, one entry for each run;
  // ModePeriodes keeps both runs in one entry. ModeSuites leaves out the name and the period
  // number, and ModeSuitesNumerotees adds the rank of the run, from 1.
  const std::vector<Cas> cas = {
      {ModeComplet, {"Automne", "Automne"}, {Semaines(1, 12), Semaines(15, 20)}, p},
      {ModeSuites, {"", ""}, {Semaines(1, 12), Semaines(15, 20)}, 0},
      {ModeSuitesNommees, {"Automne", "Automne"}, {Semaines(1, 12), Semaines(15, 20)}, p},
      {ModeSuitesNumerotees,
       {"Automne (1)", "Automne (2)"},
       {Semaines(1, 12), Semaines(15, 20)},
       p},
      {ModePeriodes, {"Automne"}, {Semaines({{1, 12}, {15, 20}})}, p},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Mode);
    // The same list serves for the five modes, so a build has to replace the entries of the one
    // before: the counts are 2, 2, 2, 2, then 1.
    ConstruireListePeriodes(1, liste_, c.Mode);
    const std::vector<TEntreePeriode> entrees = Entrees(liste_);
    ASSERT_EQ(entrees.size(), c.Libelles.size());
    for (std::size_t i = 0; i < entrees.size(); ++i) {
      EXPECT_EQ(LibelleEntree(entrees[i]), c.Libelles[i]);
      EXPECT_EQ(entrees[i].Semaines, c.Semaines[i]);
      EXPECT_EQ(entrees[i].Periode, c.Periode);
      EXPECT_EQ(entrees[i].Couleur, 0x123456u);
      const bool complet = c.Mode == ModeComplet;
      EXPECT_EQ(AbreviationEntree(entrees[i]), complet || c.Mode == ModePeriodes ? "AU" : "");
      // Both entries give the count of the whole period, 16, not that of their own run.
      EXPECT_EQ(NombreDeSemainesEntreeEnTexte(entrees[i]), complet ? "16" : "0");
      // The key is 100 times the first week of the run plus the 16 weeks of the period: 116 for
      // weeks 1 to 12, 1516 for weeks 15 to 20.
      EXPECT_EQ(entrees[i].CleDeTri, complet ? 16u + 100u * (i == 0 ? 1u : 15u) : 0u);
      EXPECT_EQ(entrees[i].Alternance, complet ? WinAlternance::NumeroAlternanceParDefaut() : 0u);
    }
  }
}

TEST_F(ListePeriodes, TextsOfAlternationsAndDates) {
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode("H"));
  EXPECT_EQ(TexteAlternanceCourante(), "H  ( 36/36 )");
  ASSERT_TRUE(WinAlternance::CreerAlternance("T12", 24, WinAlternance::ToutesLesSemaines, {}));
  EXPECT_EQ(TexteAlternanceCourante(), "T12  ( 24/36 )");
  ASSERT_TRUE(WinAlternance::AllerALAlternanceParDefaut());
  EXPECT_EQ(TexteAlternanceCourante(), "?");
  TEntreePeriode e{};
  e.Alternance = 99;
  EXPECT_EQ(TexteAlternanceEntree(e), "?");
  e.Alternance = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ");
  EXPECT_EQ(TexteAlternanceEntree(e), "Q  ( 18/36 )");
  // Making the text of Q must not move the current alternation, left on the default one above.
  EXPECT_EQ(WinAlternance::Unite().NumeroCourant(), WinAlternance::NumeroAlternanceParDefaut());

  // Monday 1 September 2025 is the first day of week 1.
  const TDateTime premier = WinPreference::InfosBaseCourante().DateDebutAnnee;
  e.Semaines = Semaines(1, 2);
  EXPECT_EQ(TexteDebutEntree(e, 0, premier), "1er Septembre 25");
  // The second argument counts days from the Monday of the first week and may pass the end of that
  // week: 1 + 8 gives the 9th.
  EXPECT_EQ(TexteDebutEntree(e, 8, premier), "9 Septembre 25");
  EXPECT_EQ(TexteFinEntree(e, 0, premier), "14 Septembre 25");
  // Week 18 ends 18 x 7 - 1 = 125 days after 1 September, on Sunday 4 January.
  EXPECT_EQ(TexteFinSemaines(Semaines(18, 18), 0, premier), "4 Janvier 26");
  // Week 3 starts 14 days after the first day, plus 1 for the Tuesday.
  EXPECT_EQ(DateDebutSemaines(Semaines(3, 4), 1, premier), premier + 15);
  EXPECT_EQ(DateFinSemaines(Semaines(3, 4), 0, premier), premier + 27);
  // With no weeks the date is the first day of the year, the day offset left out, while the text
  // is empty.
  EXPECT_EQ(DateDebutSemaines({}, 1, premier), premier);
  EXPECT_EQ(TexteDebutSemaines({}, 0, premier), "");
}

}  // namespace
}  // namespace zem::tests::affperiodes
