// Days of the week, day indexes, worked-day ranks, names and dates.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ParametresDeTest.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"

namespace zem::tests {
namespace {

using namespace WinJoursOuvres;

// Days run from 1 for Sunday to 7 for Saturday, whereas day indexes run from 0 to 6 and count from
// the first day of the base's week. With a week starting on Wednesday (4), Sunday (1) has index 4.
constexpr int Dimanche = 1, Lundi = 2, Mardi = 3, Mercredi = 4, Jeudi = 5, Vendredi = 6, Samedi = 7;

class JoursOuvres : public ParametresProteges {
 protected:
  // Base 1 current, its week starting on `premier`, its worked days by index.
  void Base(int premier, std::vector<std::uint8_t> jours, std::int32_t joursGrille = 5) {
    // IndiceDuJourDeLaDate, AjusterJoursOuvres and others take no base number, so base 1 has to be
    // the current one before they are called.
    NetBase::BaseCourante = 1;
    // The 20 is the number of places in a day, which the place tests below divide by.
    DefinirGrille(1, joursGrille, 10, 20, premier);
    // Short lists are padded with unworked days; without this the copy of 7 bytes would read past
    // the end of the vector.
    jours.resize(7, 0);
    std::memcpy(WinPreference::InfosBase(1).JoursOuvres, jours.data(), 7);
  }
  const std::uint8_t* Ouvres() { return WinPreference::InfosBase(1).JoursOuvres; }
  // A copy, so that the comparison bears on the seven flags and not on a pointer.
  std::vector<std::uint8_t> OuvresVecteur() { return {Ouvres(), Ouvres() + 7}; }
};

// Monday 6 September 2021, and the days after it.
TDateTime Jour(int decalage) { return EncodeDate(2021, 9, 6) + decalage; }

TEST_F(JoursOuvres, DayOfWeekAndDayIndexConvertBothWays) {
  for (int premier = Dimanche; premier <= Samedi; ++premier) {
    Base(premier, {1, 1, 1, 1, 1});
    for (int i = 0; i < 7; ++i) {
      const int jour = JourDeLaSemaineDeLIndice(1, i);
      // With a week starting on Wednesday (4), index 5 gives (3 + 5) % 7 + 1 = 2, Monday.
      EXPECT_EQ(jour, (premier - 1 + i) % 7 + 1) << premier << " " << i;
      EXPECT_EQ(IndiceDuJourDeLaSemaine(1, jour), i) << premier << " " << i;
    }
  }
  struct Cas {
    int Premier, Jour, Indice;
  };
  // Values written by hand, independent of the formula above; the day just before the first one
  // must get index 6, not -1.
  for (const Cas& c : {Cas{Lundi, Lundi, 0}, Cas{Lundi, Samedi, 5}, Cas{Lundi, Dimanche, 6},
                       Cas{Dimanche, Dimanche, 0}, Cas{Dimanche, Samedi, 6},
                       Cas{Mercredi, Mardi, 6}, Cas{Samedi, Vendredi, 6}}) {
    Base(c.Premier, {});
    EXPECT_EQ(IndiceDuJourDeLaSemaine(1, c.Jour), c.Indice) << c.Premier << " " << c.Jour;
    EXPECT_EQ(JourDeLaSemaineDeLIndice(1, c.Indice), c.Jour) << c.Premier << " " << c.Jour;
  }
}

TEST_F(JoursOuvres, DatesGiveTheirDayIndex) {
  struct Cas {
    int Premier;
    int Decalage;  // from a Monday
    int Indice;
  };
  for (const Cas& c : {Cas{Lundi, 0, 0}, Cas{Lundi, 6, 6}, Cas{Lundi, -1, 6}, Cas{Dimanche, 0, 1},
                       Cas{Mercredi, 2, 0}, Cas{Mercredi, 1, 6}, Cas{Mercredi, 8, 6}}) {
    Base(c.Premier, {});
    // The time of day, 0.7, must not move the date to the next index. For a week starting on
    // Wednesday, 8 days after the Monday is a Tuesday, the last day of that week: 6.
    EXPECT_EQ(IndiceDuJourDeLaDate(Jour(c.Decalage) + 0.7), c.Indice)
        << c.Premier << " " << c.Decalage;
  }
  Base(Lundi, {1, 1, 0, 1, 1});
  EXPECT_TRUE(EstJourCocheALaDate(WinPreference::InfosBase(1).JoursOuvres, Jour(1)));
  EXPECT_FALSE(EstJourCocheALaDate(WinPreference::InfosBase(1).JoursOuvres, Jour(2)));
  EXPECT_FALSE(EstJourCocheALaDate(WinPreference::InfosBase(1).JoursOuvres, Jour(5)));
}

TEST_F(JoursOuvres, WorkedDayRanks) {
  // Monday, Tuesday, Thursday and Friday.
  Base(Lundi, {1, 1, 0, 1, 1}, 4);
  EXPECT_EQ(IndiceDuJourOuvre(1, 0), 0);
  // Ranks count the worked days from 0: Wednesday is skipped, so rank 2 is Thursday, index 3.
  EXPECT_EQ(IndiceDuJourOuvre(1, 2), 3);
  EXPECT_EQ(JourDeLaSemaineDuJourOuvre(1, 2), Jeudi);
  EXPECT_EQ(IndiceDuJourOuvre(1, 4), 4);  // none: the grid's number of days
  // The reverse way gives the number of worked days before the index, so 7 is accepted and gives
  // the whole count, 4.
  EXPECT_EQ(RangDuJourOuvre(1, 3), 2);
  EXPECT_EQ(RangDuJourOuvre(1, 0), 0);
  EXPECT_EQ(RangDuJourOuvre(1, 7), 4);
  EXPECT_EQ(EnsembleDesJoursOuvres().EnChaine(), "[0..1,3..4]");
  // A place gives a rank first, then an index: 25 / 20 is rank 1, index 1, while 79 / 20 is rank
  // 3, index 4 because Wednesday is skipped. The 4 for place 80 is not that index but the size of
  // the grid.
  EXPECT_EQ(IndiceDuJourDeLaPlace(25), 1);
  EXPECT_EQ(IndiceDuJourDeLaPlace(79), 4);
  EXPECT_EQ(IndiceDuJourDeLaPlace(80), 4);  // past the week: the grid's number of days
  // The argument is a day of the week, not an index, and the day itself is counted: Wednesday
  // gives 1, Sunday gives Wednesday, Saturday and Sunday.
  EXPECT_EQ(NombreDeJoursNonOuvresJusquA(Lundi), 0);
  EXPECT_EQ(NombreDeJoursNonOuvresJusquA(Mercredi), 1);
  EXPECT_EQ(NombreDeJoursNonOuvresJusquA(Dimanche), 3);
}

TEST_F(JoursOuvres, WorkedDaysKeptToTheGrid) {
  struct Cas {
    std::int32_t Jours;
    std::vector<std::uint8_t> Avant, Apres;
  };
  // Surplus days are cleared from the end of the week and lacking ones are set from its start; the
  // other flags stay. With 4 days wanted and only indexes 2 and 6 set, indexes 0 and 1 are added.
  const Cas cas[] = {
      {5, {1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 0, 0}},
      {6, {1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 0}},
      {3, {0, 1, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 1, 0}},
      {2, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}},
      {4, {0, 0, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 0, 1}},
      {7, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Cas& c : cas) {
    Base(Lundi, c.Avant, c.Jours);
    AjusterJoursOuvres();
    EXPECT_EQ(OuvresVecteur(), c.Apres) << c.Jours;
  }
}

TEST_F(JoursOuvres, DefaultWorkedDaysFollowTheFirstDay) {
  struct Cas {
    int Premier;
    std::vector<std::uint8_t> Attendus;
  };
  // Sunday is the one day left out, wherever it falls: index 4 in a week starting on Wednesday.
  // Six days are set although the grid has five.
  for (const Cas& c : {Cas{Lundi, {1, 1, 1, 1, 1, 1, 0}}, Cas{Dimanche, {0, 1, 1, 1, 1, 1, 1}},
                       Cas{Mercredi, {1, 1, 1, 1, 0, 1, 1}}}) {
    Base(c.Premier, {});
    TJoursCoches jours{};
    JoursOuvresParDefaut(jours);
    EXPECT_EQ(std::vector<std::uint8_t>(jours, jours + 7), c.Attendus) << c.Premier;
  }
}

TEST_F(JoursOuvres, CountingFlaggedDaysBetweenDates) {
  Base(Lundi, {1, 1, 1, 1, 1});
  const auto& jours = WinPreference::InfosBase(1).JoursOuvres;
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    std::int64_t Attendu;
  };
  // Both ends count, and whole days are compared: from 0.75 to 2.25 is a day and a half, yet three
  // days. Ten days from a Monday are a week of 5 plus 3 more.
  const Cas cas[] = {
      {"ten days from a Monday", Jour(0), Jour(9), 8},
      {"three whole weeks", Jour(0), Jour(20), 15},
      {"one worked day", Jour(2), Jour(2), 1},
      {"one weekend day", Jour(5), Jour(5), 0},
      {"a weekend", Jour(5), Jour(6), 0},
      {"times of day ignored", Jour(0) + 0.75, Jour(2) + 0.25, 3},
      {"first after last", Jour(3), Jour(1), 0},
      {"from a Saturday over two weeks", Jour(5), Jour(18), 10},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NombreDeJoursOuvresEntre(jours, c.Debut, c.Fin), c.Attendu) << c.Nom;
}

TEST_F(JoursOuvres, WalkingOverWorkedDays) {
  Base(Lundi, {1, 1, 1, 1, 1});
  const auto& jours = WinPreference::InfosBase(1).JoursOuvres;
  struct Cas {
    const char* Nom;
    bool Avancer;
    int N;
    TDateTime Depart, Attendu;
  };
  // The starting day is never counted, and the walk ends on a worked day unless n is 0. Tuesday -
  // 6 passes Monday, then Friday back to Tuesday, and ends on the Monday of the week before.
  const Cas cas[] = {
      {"Friday + 1", true, 1, Jour(4), Jour(7)},
      {"Saturday + 1", true, 1, Jour(5), Jour(7)},
      {"Wednesday + 3", true, 3, Jour(2), Jour(7)},
      {"n = 0 on a Sunday", true, 0, Jour(6), Jour(6)},
      {"time of day kept", true, 2, Jour(3) + 0.5, Jour(7) + 0.5},
      {"Monday - 1", false, 1, Jour(7), Jour(4)},
      {"Sunday - 1", false, 1, Jour(6), Jour(4)},
      {"Tuesday - 6", false, 6, Jour(8), Jour(0)},
      {"n = 0 backwards", false, 0, Jour(5), Jour(5)},
  };
  for (const Cas& c : cas) {
    const TDateTime d = c.Avancer ? AvancerDeJoursOuvres(c.N, jours, c.Depart)
                                  : ReculerDeJoursOuvres(c.N, jours, c.Depart);
    EXPECT_EQ(d, c.Attendu) << c.Nom;
  }
  // No flagged day: the walks stop at once instead of running for ever.
  const TJoursCoches aucun{};
  EXPECT_EQ(AvancerDeJoursOuvres(3, aucun, Jour(2)), Jour(2));
  EXPECT_EQ(ReculerDeJoursOuvres(3, aucun, Jour(2)), Jour(2));
}

TEST_F(JoursOuvres, FlagCounts) {
  const TJoursCoches jours = {0, 1, 0, 2, 1, 0, 0};
  // The flags are added up, 1 + 2 + 1, so a flag of 2 weighs two here.
  EXPECT_EQ(NombreDeJoursCoches(jours), 4);
  EXPECT_EQ(IndiceDuNiemeJourCoche(0, jours), 1);
  EXPECT_EQ(IndiceDuNiemeJourCoche(1, jours), 3);
  // The search takes a non-zero flag as one day whatever its value, so rank 2 is index 4; a rank
  // past the last flagged day gives 7.
  EXPECT_EQ(IndiceDuNiemeJourCoche(2, jours), 4);
  EXPECT_EQ(IndiceDuNiemeJourCoche(3, jours), 7);
}

TEST_F(JoursOuvres, DayNames) {
  std::string texte = "avant";
  Base(Lundi, {1, 1, 0, 1, 1}, 4);
  NomDuJour(0, true, texte);
  EXPECT_EQ(texte, "Lundi");
  NomDuJour(0, false, texte);
  EXPECT_EQ(texte, "Lun");
  NomDuJour(6, true, texte);
  EXPECT_EQ(texte, "Dimanche");
  // An index past the week empties the text instead of leaving the former name in it.
  NomDuJour(7, true, texte);
  EXPECT_EQ(texte, "");
  Base(Dimanche, {});
  NomDuJour(0, true, texte);
  EXPECT_EQ(texte, "Dimanche");

  // A worked flag other than 1 does not name a worked day.
  Base(Lundi, {1, 1, 2, 1, 1}, 4);
  struct Cas {
    int Rang;
    const char* Nom;
  };
  // Wednesday, flagged 2, is passed over, so rank 2 is Thursday; IndiceDuNiemeJourCoche would have
  // stopped on it.
  for (const Cas& c : {Cas{0, "Lundi"}, Cas{2, "Jeudi"}, Cas{3, "Vendredi"}, Cas{4, ""}}) {
    NomDuJourOuvre(c.Rang, texte);
    EXPECT_EQ(texte, c.Nom) << c.Rang;
  }
}

TEST_F(JoursOuvres, NameOfTheDayOfAPlace) {
  Base(Lundi, {1, 1, 0, 1, 1}, 4);
  // The second record of the cache, chosen by grids of the second kind.
  WinPreference::DimensionsGrille(1, 1) = WinOuverture::CalculerGeometrie({4, 10, 40});
  struct Cas {
    std::int32_t Place;
    int Grille;
    const char* Nom;
  };
  // Place 45 is rank 2 with 20 places a day, Thursday, but rank 1 with the 40 of the second
  // record, Tuesday. Bit 0x80 of the grid does not change the record chosen: 0x81 reads as 1 and
  // 0x80 as 0.
  const Cas cas[] = {
      {0, 0, "Lundi"},     {25, 0, "Mardi"},     {45, 0, "Jeudi"}, {79, 0, "Vendredi"},
      {80, 0, ""},         {-1, 0, ""},          {45, 1, "Mardi"}, {45, 0x81, "Mardi"},
      {45, 0x80, "Jeudi"}, {159, 1, "Vendredi"},
  };
  for (const Cas& c : cas) {
    // Set again for each case, so that an expected empty text cannot be left over from the case
    // before.
    std::string texte = "avant";
    NomDuJourDeLaPlace(c.Place, c.Grille, texte);
    EXPECT_EQ(texte, c.Nom) << c.Place << " " << c.Grille;
  }
}

}  // namespace
}  // namespace zem::tests
