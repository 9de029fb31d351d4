// Week sets of the school year and the calendar arithmetic behind them: byte
// layout, runs, ranks, alternations, weeks of dates (also across year ends),
// the two text forms, and the fixed-length row of week sets.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/Calendrier.h"
#include "framework/DateHeure.h"
#include "framework/Domaine.h"
#include "framework/Exceptions.h"
#include "framework/TableauDomaine.h"

namespace zem {
namespace {

using D = TypeDomaineHebdomadaire;

// Named wrapper around the braced constructor, so that the case tables below can write a set as a
// list of its weeks.
D Semaines(std::initializer_list<int> s) { return D(s); }

TEST(TMethodesDomaine, WholeYearAndEmptySet) {
  const D annee = D::Plein();
  // Week w is bit w % 8 of byte w / 8. Bit 0 of the first byte would be week 0, which does not
  // exist, hence 0xFE; the last byte holds weeks 48 to 52, hence 0x1F. Week 52, for example, is
  // bit 4 of byte 6.
  const std::array<std::uint8_t, 7> octets{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  EXPECT_EQ(annee.Octets, octets);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(annee), 52);
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(annee), 1);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(annee), 52);
  EXPECT_TRUE(TMethodesDomaine::EstContinu(annee));
  std::string texte;
  TMethodesDomaine::DomaineEnChaine(annee, 52, texte);
  EXPECT_EQ(texte, "[1..52]");

  const D vide;
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(vide), 0);
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(vide), 0);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(vide), 0);
  EXPECT_FALSE(TMethodesDomaine::EstContinu(vide));
  // Starting from values that no empty set can give shows that PremiereSuite writes all three
  // results even when there is no run.
  int p = 9, d = 9;
  bool u = true;
  TMethodesDomaine::PremiereSuite(vide, p, d, u);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(d, 0);
  EXPECT_FALSE(u);
  TMethodesDomaine::DomaineEnChaine(vide, 52, texte);
  EXPECT_EQ(texte, "[]");
  // An empty set has no first or last week to turn into dates, so the date form gives a question
  // mark whatever the flags, where the numeric form gives empty brackets.
  TMethodesDomaine::DomaineEnDates(vide, 0, EncodeDate(2009, 1, 5), 6, false, true, true, true,
                                   false, false, texte);
  EXPECT_EQ(texte, "?");
}

TEST(TMethodesDomaine, RunsAndText) {
  struct Cas {
    D domaine;
    int premiere, derniere;
    // True when the first run is the whole set. In {3, 4, 5, 9} the run 3..5 is followed by 9, so
    // it is false. The loop expects EstContinu to agree with it for every case.
    bool unique;
    const char* texte;
  };
  const std::vector<Cas> cas{
      {Semaines({3, 4, 5, 9}), 3, 5, false, "[3..5,9]"},
      {Semaines({4, 5}), 4, 5, true, "[4..5]"},
      {Semaines({52}), 52, 52, true, "[52]"},
      {Semaines({1}), 1, 1, true, "[1]"},
      {Semaines({1, 3, 51, 52}), 1, 1, false, "[1,3,51..52]"},
      {D::Intervalle(10, 52), 10, 52, true, "[10..52]"},
  };
  for (const auto& c : cas) {
    int p, d;
    bool u;
    TMethodesDomaine::PremiereSuite(c.domaine, p, d, u);
    EXPECT_EQ(p, c.premiere) << c.texte;
    EXPECT_EQ(d, c.derniere) << c.texte;
    EXPECT_EQ(u, c.unique) << c.texte;
    EXPECT_EQ(TMethodesDomaine::EstContinu(c.domaine), c.unique) << c.texte;
    TMethodesDomaine::BornesPremiereSuite(c.domaine, p, d);
    EXPECT_EQ(p, c.premiere);
    std::string texte;
    TMethodesDomaine::DomaineEnChaine(c.domaine, 52, texte);
    EXPECT_EQ(texte, c.texte);
  }
}

TEST(TMethodesDomaine, TextOfOtherSmallSetsAndMaximum) {
  std::string texte;
  // Member 0 is never written; members above the maximum are left out.
  TMethodesDomaine::EnsembleEnChaine(BitSet{0, 1, 2, 5, 31}, 31, texte);
  EXPECT_EQ(texte, "[1..2,5,31]");
  TMethodesDomaine::EnsembleEnChaine(BitSet{1, 2, 30, 31}, 30, texte);
  EXPECT_EQ(texte, "[1..2,30]");
  // The run ends on 255, the largest value a byte can hold, so it has to be closed without the
  // scan stepping to a 256 that a byte cannot represent.
  TMethodesDomaine::EnsembleEnChaine(EnsembleOctets{254, 255}, 255, texte);
  EXPECT_EQ(texte, "[254..255]");
  // With a maximum of 0 no week is left to write, so even the full year gives empty brackets.
  TMethodesDomaine::DomaineEnChaine(D::Plein(), 0, texte);
  EXPECT_EQ(texte, "[]");
}

// The rank is counted among weeks of the same kind. A week in the set is ranked among its members:
// 9 is the fourth of 3, 4, 5, 9. A week outside is ranked among the weeks left out: 6 comes third
// after 1 and 2, and 52 gives 52 - 4 = 48. Zero and negative weeks have rank 0, while 53 is still
// counted, as 49.
TEST(TMethodesDomaine, RangSemaine) {
  const D d = Semaines({3, 4, 5, 9});
  struct Cas {
    int semaine, rang;
  };
  for (const Cas c : std::vector<Cas>{
           {9, 4}, {6, 3}, {3, 1}, {5, 3}, {1, 1}, {2, 2}, {0, 0}, {-4, 0}, {52, 48}, {53, 49}}) {
    EXPECT_EQ(TMethodesDomaine::RangSemaine(c.semaine, d), c.rang) << c.semaine;
  }
}

TEST(TMethodesDomaine, AlternerSemaines) {
  struct Cas {
    // inclure adds the selected weeks to the set, and false removes them. tete selects the places
    // before k in each cycle, and false selects the last k places.
    bool inclure, tete;
    // p is the length of the cycle in weeks. With k = 2 and p = 3, the head is place 1 and the
    // tail is places 2 and 3.
    int k, p;
    D avant, apres;
  };
  // Cycles are counted from the first week of the set, not from week 1, and stop at its last week.
  // From {5..10} with p = 2 the second places are 6, 8 and 10, which leaves 5, 7, 9. From {10, 16}
  // the third cycle starts at 16, and its places 17 and 18 are not added because they lie past the
  // span.
  const std::vector<Cas> cas{
      // Every second week of the span removed, starting with its second week.
      {false, false, 1, 2, D::Intervalle(1, 8), Semaines({1, 3, 5, 7})},
      {false, false, 1, 2, D::Intervalle(5, 10), Semaines({5, 7, 9})},
      // Head of a three-week cycle: places 1..k-1, weeks outside the set included.
      {true, true, 2, 3, Semaines({1, 9}), Semaines({1, 4, 7, 9})},
      // The last two places of each three-week cycle.
      {true, false, 2, 3, Semaines({10, 16}), Semaines({10, 11, 12, 14, 15, 16})},
      {false, false, 2, 3, D::Intervalle(1, 6), Semaines({1, 4})},
      // A one-week cycle with k = 1 selects every week of the span.
      {true, false, 1, 1, Semaines({2, 6}), D::Intervalle(2, 6)},
      // Nothing to do: empty set, a cycle of no week (no division by zero).
      {true, false, 1, 2, D(), D()},
      {false, false, 1, 0, D::Intervalle(1, 8), D::Intervalle(1, 8)},
      {false, false, 1, -3, D::Intervalle(1, 8), D::Intervalle(1, 8)},
  };
  for (const auto& c : cas) {
    // AlternerSemaines changes the set in place, so each case works on a copy and the original
    // stays available for the failure message.
    D d = c.avant;
    TMethodesDomaine::AlternerSemaines(c.inclure, c.tete, c.k, c.p, d);
    EXPECT_EQ(d.EnChaine(), c.apres.EnChaine())
        << c.avant.EnChaine() << " k=" << c.k << " p=" << c.p;
  }
}

TEST(TMethodesCalendrier, SchoolWeekNumbers) {
  // A Monday, so school weeks and ISO weeks begin on the same day in the checks below.
  const TDateTime premier = EncodeDate(2008, 9, 1);
  struct Cas {
    double decalage;
    int semaine;
  };
  // The number is the count of whole days divided by seven, rounded down, plus one. Rounding down
  // matters before the first day: -1 gives week 0 and -8 gives week -1, whereas truncation would
  // put -1 in week 1. Nothing is capped at 52, so callers can see 53.
  for (const Cas c : std::vector<Cas>{{0, 1},
                                      {-1, 0},
                                      {-7, 0},
                                      {-8, -1},
                                      {7, 2},
                                      {6.99, 1},
                                      {13, 2},
                                      {14, 3},
                                      {7 * 51, 52},
                                      {7 * 52, 53}}) {
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, premier + c.decalage, premier), c.semaine)
        << c.decalage;
  }
  // The time of day plays no part, for the date or for the first day.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, premier + 6.9, premier + 0.75), 1);
  std::string texte;
  TMethodesCalendrier::NumeroSemaineEnChaine(17, false, premier, texte);
  EXPECT_EQ(texte, "17");
  // School week 18 begins on 29 December 2008, ISO week 1 of 2009.
  TMethodesCalendrier::NumeroSemaineEnChaine(18, true, premier, texte);
  EXPECT_EQ(texte, "1");
  TMethodesCalendrier::NumeroSemaineEnChaine(17, true, premier, texte);
  EXPECT_EQ(texte, "52");
  // Here the week is an offset counted from zero, unlike in NumeroSemaineEnChaine: 17 weeks after
  // 1 September is 29 December, the start of school week 18.
  TMethodesCalendrier::DebutSemaineEnChaine(17, texte, premier);
  EXPECT_EQ(texte, "29/12/2008");
}

TEST(TMethodesCalendrier, IsoWeeksAtYearEnds) {
  struct Cas {
    int a, m, j, semaine;
  };
  // An ISO week belongs to the year that holds its Thursday. Monday 29 December 2008 has its
  // Thursday on 1 January 2009, so it is in week 1; Sunday 3 January 2010 follows Thursday 31
  // December 2009, so it is still in week 53.
  const std::vector<Cas> cas{
      {2008, 12, 28, 52}, {2008, 12, 29, 1}, {2009, 1, 1, 1},  {2009, 12, 31, 53},
      {2010, 1, 3, 53},   {2010, 1, 4, 1},   {2005, 1, 1, 53}, {2005, 1, 2, 53},
      {2005, 1, 3, 1},    {2007, 12, 31, 1}, {2012, 1, 1, 52}, {2012, 1, 2, 1},
      {2015, 12, 31, 53}, {2016, 1, 3, 53},  {2021, 1, 3, 53}, {2021, 1, 4, 1},
      {2009, 6, 15, 25},
  };
  for (const auto& c : cas) {
    // The ISO number does not depend on the first day of the school year, so 0 will do for it. The
    // half day added checks that the time is ignored.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, EncodeDate(c.a, c.m, c.j) + 0.5, 0),
              c.semaine)
        << c.a << "-" << c.m << "-" << c.j;
  }
}

TEST(TMethodesDomaine, WeeksOfDates) {
  const TDateTime premier = EncodeDate(2008, 9, 1);
  struct Cas {
    // jusqua asks for all weeks from week 1 up to the date's week, and inclusif says whether that
    // week itself belongs. Without jusqua the result is the date's week alone.
    bool jusqua, inclusif;
    double decalage;
    D attendu;
  };
  // Day offset 20 is in week 20 / 7 + 1 = 3, hence {3}, 1..3 or 1..2 depending on the flags.
  // Offset 7 * 51 + 6 is the last day of week 52, and 7 * 52 is the first day past the year.
  const std::vector<Cas> cas{
      {false, false, 0, Semaines({1})},
      {false, true, 20, Semaines({3})},
      {true, true, 20, D::Intervalle(1, 3)},
      {true, false, 20, D::Intervalle(1, 2)},
      {true, false, 3, D()},  // up to, not inclusive, week 1: nothing
      {true, true, 3, Semaines({1})},
      {true, true, 7 * 51 + 6, D::Plein()},
      {false, false, 7 * 51 + 6, Semaines({52})},
      {true, false, 7 * 52, D::Plein()},  // after week 52: the whole year
      {false, false, 7 * 52, D()},
      {true, true, -1, D()},  // before the first day
      {false, false, -1, D()},
  };
  for (const auto& c : cas) {
    // The set starts with an unrelated week, which would show up in the result if DomaineDeDate
    // added to the set instead of replacing it.
    D d = Semaines({40});
    TMethodesDomaine::DomaineDeDate(c.jusqua, c.inclusif, premier + c.decalage, premier, d);
    EXPECT_EQ(d.EnChaine(), c.attendu.EnChaine()) << c.decalage << c.jusqua << c.inclusif;
  }

  D d = Semaines({40});
  // The two dates may come in either order: offset 30 is in week 5 and offset 8 in week 2, giving
  // 2..5.
  TMethodesDomaine::DomaineEntreDates(d, premier + 30, premier + 8, premier);
  EXPECT_EQ(d.EnChaine(), "[2..5]");
  TMethodesDomaine::DomaineEntreDates(d, premier, premier + 7 * 51 + 6, premier);
  EXPECT_EQ(d, D::Plein());
  // A range that leaves the year at either end gives the empty set and is not cut down to the
  // weeks that do exist. One day earlier, the same range was the full year.
  TMethodesDomaine::DomaineEntreDates(d, premier, premier + 7 * 52, premier);
  EXPECT_EQ(d, D());
  d = Semaines({40});
  TMethodesDomaine::DomaineEntreDates(d, premier - 1, premier + 8, premier);
  EXPECT_EQ(d, D());
}

TEST(TMethodesCalendrier, WeekStartsAndDays) {
  // Wednesday 7 January 2009 (day 4, 1 = Sunday).
  const TDateTime mercredi = EncodeDate(2009, 1, 7) + 0.3;
  ASSERT_EQ(DayOfWeek(mercredi), 4);
  struct Cas {
    int jour;
    int debut;
    int fin;
  };  // day of month
  // Both results fall between 4 and 10 January, three days either side of the Wednesday. The start
  // is the date of weekday jour, and the end is the date of the weekday before it. The end can
  // therefore precede the start: day 4 gives 7 and 6. Day 1 gives 4 and 10.
  for (const Cas c : std::vector<Cas>{
           {4, 7, 6}, {1, 4, 10}, {2, 5, 4}, {7, 10, 9}, {5, 8, 7}, {3, 6, 5}, {6, 9, 8}}) {
    EXPECT_EQ(TMethodesCalendrier::DebutDeSemaine(c.jour, mercredi), EncodeDate(2009, 1, c.debut))
        << c.jour;
    EXPECT_EQ(TMethodesCalendrier::FinDeSemaine(c.jour, mercredi), EncodeDate(2009, 1, c.fin))
        << c.jour;
  }
  // The day four days after the date's own: three days earlier.
  EXPECT_EQ(TMethodesCalendrier::DebutDeSemaine(1, mercredi), mercredi - 0.3 - 3);

  // Week 1 is the week that holds the date, and days count from 1 = Monday here, not from Sunday
  // as above. Week 2, day 7 is 5 January + 7 + 6 = 18 January.
  EXPECT_EQ(TMethodesCalendrier::DateDuJour(1, 1, mercredi), EncodeDate(2009, 1, 5));
  EXPECT_EQ(TMethodesCalendrier::DateDuJour(2, 7, mercredi), EncodeDate(2009, 1, 18));
  // Across a year end: the week of Wednesday 31 December 2008 holds Friday 2 January 2009.
  EXPECT_EQ(TMethodesCalendrier::DateDuJour(1, 5, EncodeDate(2008, 12, 31)),
            EncodeDate(2009, 1, 2));
  // A Sunday belongs to the week that began the Monday before.
  EXPECT_EQ(TMethodesCalendrier::DateDuJour(1, 1, EncodeDate(2009, 1, 4)),
            EncodeDate(2008, 12, 29));
}

TEST(TMethodesCalendrier, Months) {
  const TDateTime septembre = EncodeDate(2009, 9, 1);
  struct Cas {
    int rang, mois, annee;
  };
  // Rank 1 is the month of the first date, and the year follows the months passed. Rank 17 is 16
  // months after September 2009, so January 2011; rank 0 is the month before, August 2009.
  for (const Cas c : std::vector<Cas>{{1, 9, 2009},
                                      {4, 12, 2009},
                                      {5, 1, 2010},
                                      {12, 8, 2010},
                                      // Past December of the following year: still a month.
                                      {17, 1, 2011},
                                      {25, 9, 2011},
                                      {0, 8, 2009}}) {
    EXPECT_EQ(TMethodesCalendrier::NumeroMois(c.rang, septembre), c.mois) << c.rang;
    EXPECT_EQ(TMethodesCalendrier::DebutMois(c.rang, false, septembre),
              EncodeDate(c.annee, c.mois, 1))
        << c.rang;
  }
  // Starting from the 31st must not skip or repeat a month, although some months have no such day.
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(1, EncodeDate(2009, 1, 31)), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroMois(12, EncodeDate(2009, 1, 31)), 12);
  // 1 January 2010 is a Friday: the Monday before is 28 December 2009.
  EXPECT_EQ(TMethodesCalendrier::DebutMois(5, true, septembre), EncodeDate(2009, 12, 28));
  // 1 February 2010 is a Monday: itself.
  EXPECT_EQ(TMethodesCalendrier::DebutMois(6, true, septembre), EncodeDate(2010, 2, 1));
  // Rank 5 from September 9999 is January of year 10000, which a date cannot hold, so the encoding
  // error reaches the caller.
  EXPECT_THROW(TMethodesCalendrier::DebutMois(5, false, EncodeDate(9999, 9, 1)), EConvertError);
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2008, 2), 29);
  // A century year is a leap year only when divisible by 400, so 1900 has 28 days and 2000 has 29.
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(1900, 2), 28);
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2000, 2), 29);
  // A month that does not exist has 0 days and raises no error.
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMois(2009, 13), 0);
}

TEST(TMethodesCalendrier, MonthNames) {
  struct Cas {
    int mois;
    bool longue, capitale;
    const char* nom;
  };
  for (const Cas c : std::vector<Cas>{{1, true, false, "janvier"},
                                      {2, true, true, "Février"},
                                      {2, false, false, "févr."},
                                      {8, false, true, "Août"},
                                      {12, true, false, "décembre"},
                                      {0, true, true, ""},
                                      {13, true, false, ""},
                                      {-1, false, false, ""}}) {
    // The text is not empty beforehand, so the cases outside 1 to 12 show that NomDuMois clears
    // it.
    std::string t = "x";
    TMethodesCalendrier::NomDuMois(c.mois, c.longue, t, c.capitale);
    EXPECT_EQ(t, c.nom) << c.mois;
  }
  struct CasTexte {
    const char* avant;
    bool longue, capitale;
    const char* apres;
  };
  // The second group, set off by spaces, is read as the month and replaced by its name. The day
  // loses its leading zero and whatever follows is kept. If there is no space, or the month is not
  // 1 to 12, the text stays exactly as it was, zero included.
  for (const CasTexte c : std::vector<CasTexte>{{"05 01 2009", true, false, "5 janvier 2009"},
                                                {"15 02", false, false, "15 févr."},
                                                {"01 08 09", true, true, "1 Août 09"},
                                                {"10 12", true, false, "10 décembre"},
                                                {"0501", true, false, "0501"},
                                                {"05 13", true, false, "05 13"}}) {
    std::string t = c.avant;
    TMethodesCalendrier::MoisEnNom(t, c.longue, c.capitale);
    EXPECT_EQ(t, c.apres) << c.avant;
  }
}

TEST(TMethodesDomaine, SpanAsDates) {
  const TDateTime janvier = EncodeDate(2009, 1, 5);    // a Monday
  const TDateTime decembre = EncodeDate(2008, 12, 1);  // a Monday
  struct Cas {
    D domaine;
    TDateTime premier;
    // Day offsets into the first and the last week of the set. For {1, 3} from 5 January with 1
    // and 5, the span runs from 5 + 1 = 6 to 5 + 14 + 5 = 24 January; the gap at week 2 plays no
    // part.
    int o1, o2;
    // unique writes the start date alone, so o2 is then ignored: {2, 9} with o1 = 2 gives 5 + 7 +
    // 2 = 14 January. In the long form a month or year shared by both ends is written once, at the
    // end.
    bool tiret, annee, quatre, numerique, abrege, unique;
    const char* texte;
  };
  const std::vector<Cas> cas{
      {Semaines({1, 2}), janvier, 0, 6, false, true, true, true, false, false,
       "du 05/01/2009 au 18/01/2009"},
      {Semaines({1}), janvier, 0, 6, false, false, false, false, false, false,
       "du 05 au 11 janvier"},
      {Semaines({1, 2}), janvier, 0, 6, false, true, false, true, false, false,
       "du 05/01/09 au 18/01/09"},
      {Semaines({1, 2}), janvier, 0, 4, true, false, false, true, false, false, "05/01 - 16/01"},
      {Semaines({1}), janvier, 0, 6, false, true, true, false, false, true, "5 janvier 2009"},
      {Semaines({2, 9}), janvier, 2, 0, false, true, true, true, false, true, "14/01/2009"},
      {Semaines({4, 5}), janvier, 0, 6, false, false, false, false, false, false,
       "du 26 janvier au 8 février"},
      {Semaines({4, 5}), janvier, 0, 6, false, true, true, false, false, false,
       "du 26 janvier au 8 février 2009"},
      {Semaines({4, 5}), janvier, 0, 6, true, false, false, false, true, false,
       "26 janv. - 8 févr."},
      {Semaines({1, 3}), janvier, 1, 5, false, true, true, false, false, false,
       "du 06 au 24 janvier 2009"},
      // Across a year end the start keeps its own month and year.
      {Semaines({5}), decembre, 0, 6, false, true, false, false, false, false,
       "du 29 décembre 08 au 4 janvier 09"},
      {Semaines({5}), decembre, 0, 6, false, false, false, false, false, false,
       "du 29 décembre au 4 janvier"},
  };
  for (const auto& c : cas) {
    std::string texte;
    TMethodesDomaine::DomaineEnDates(c.domaine, c.o1, c.premier, c.o2, c.tiret, c.annee, c.quatre,
                                     c.numerique, c.abrege, c.unique, texte);
    EXPECT_EQ(texte, c.texte);
  }
}

TEST(TTableauDomaine, Operations) {
  TTableauDomaine t(3);
  EXPECT_EQ(t.Nombre(), 3);
  // A non-empty set is passed in to show that Lire overwrites it: a new row holds empty sets.
  D d = Semaines({7});
  t.Lire(2, d);
  EXPECT_EQ(d, D());
  t.Remplir(D::Intervalle(1, 10));
  t.Ecrire(1, Semaines({2, 52}));
  // AjouterSemaine and Unir take the index last, while Lire, Ecrire and Contient take it first.
  // Both are plain integers in AjouterSemaine and Contient, so swapping them would compile.
  t.AjouterSemaine(20, 0);
  t.AjouterSemaine(53, 0);  // not a week: nothing
  t.AjouterSemaine(0, 0);
  t.Unir(Semaines({30}), 2);
  t.Lire(0, d);
  EXPECT_EQ(d.EnChaine(), "[1..10,20]");
  EXPECT_TRUE(t.Contient(1, 52));
  EXPECT_FALSE(t.Contient(1, 53));
  // A week out of range is simply not contained, even when it lies past the 56 bits of the set; a
  // bad index throws instead.
  EXPECT_FALSE(t.Contient(1, 200));

  TTableauDomaine court(2);
  court.Remplir(Semaines({2, 3, 40}));
  // Only the two indexes both rows share are intersected: {1..10, 20} with {2, 3, 40} leaves 2..3,
  // and {2, 52} leaves 2.
  t.Intersecter(court);
  t.Lire(0, d);
  EXPECT_EQ(d.EnChaine(), "[2..3]");
  t.Lire(1, d);
  EXPECT_EQ(d.EnChaine(), "[2]");
  t.Lire(2, d);  // beyond the shorter row: unchanged
  EXPECT_EQ(d.EnChaine(), "[1..10,30]");

  TTableauDomaine long_(5);
  long_.Copier(t);  // three copied, the two beyond unchanged
  long_.Lire(2, d);
  EXPECT_EQ(d.EnChaine(), "[1..10,30]");
  long_.Lire(4, d);
  EXPECT_EQ(d, D());
  // Copying from a longer row fills the two sets that exist here and does not lengthen the row.
  court.Copier(long_);
  court.Lire(1, d);
  EXPECT_EQ(d.EnChaine(), "[2]");

  t.Vider();
  t.Lire(2, d);
  EXPECT_EQ(d, D());
  TTableauDomaine vide(0);
  vide.Vider();
  EXPECT_EQ(vide.Nombre(), 0);
}

TEST(TTableauDomaine, IndexesAreChecked) {
  TTableauDomaine t(2);
  D d;
  EXPECT_THROW(t.Lire(2, d), EListError);
  EXPECT_THROW(t.Lire(-1, d), EListError);
  EXPECT_THROW(t.Ecrire(2, d), EListError);
  // The week 5 is valid; it is the index 7 that throws.
  EXPECT_THROW(t.AjouterSemaine(5, 7), EListError);
  EXPECT_THROW(t.Unir(d, -3), EListError);
  EXPECT_THROW(t.Contient(2, 5), EListError);
  EXPECT_THROW(TTableauDomaine(0).Lire(0, d), EListError);
  // A negative length is taken as zero, giving an empty row rather than an error.
  EXPECT_EQ(TTableauDomaine(-4).Nombre(), 0);
}

}  // namespace
}  // namespace zem
