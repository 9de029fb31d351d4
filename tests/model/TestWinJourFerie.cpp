// The public holidays: ranges joined when they touch, the French holidays of
// a year, the holiday weeks of a school year, the restriction to a new year,
// the checks, the records of old files (a first day repeated standing for
// the range already read), the merge and the weeks computed again on opening.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"

namespace zem::tests::joursferies {
namespace {

using namespace WinJourFerie;

struct Plage {
  TDateTime Debut, Fin;
  friend bool operator==(const Plage&, const Plage&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Plage& p) {
    return o << "[" << p.Debut << ", " << p.Fin << "]";
  }
};

std::vector<Plage> Plages() {
  std::vector<Plage> plages;
  ParcourirJoursFeries(IndexDateDebut, [&] {
    plages.push_back(
        {WinJourFerie::Unite().Tampon()->DateDebut, WinJourFerie::Unite().Tampon()->DateFin});
    return false;
  });
  return plages;
}

TDateTime D(int annee, int mois, int jour) { return EncodeDate(annee, mois, jour); }

class JoursFeries : public BaseCalendrier {
 protected:
  // A day of the school year (1 September 2025 + n).
  static TDateTime J(int n) { return WinPreference::InfosBaseCourante().DateDebutAnnee + n; }
};

TEST_F(JoursFeries, EasterAndTheHolidaysOfAYear) {
  const struct {
    int Annee;
    TDateTime Paques;
  } cas[] = {{2024, D(2024, 3, 31)}, {2011, D(2011, 4, 24)}, {2016, D(2016, 3, 27)},
             {2019, D(2019, 4, 21)}, {2000, D(2000, 4, 23)}, {2038, D(2038, 4, 25)},
             {1900, D(1900, 4, 15)}, {2099, D(2099, 4, 12)}, {2008, D(2008, 3, 23)}};
  for (const auto& c : cas) EXPECT_EQ(CalculerJoursFeriesDeLAnnee(c.Annee)[0], c.Paques) << c.Annee;
  const auto f = CalculerJoursFeriesDeLAnnee(2024);
  EXPECT_EQ(f[1], D(2024, 4, 1));
  EXPECT_EQ(f[2], D(2024, 5, 9));   // Ascension
  EXPECT_EQ(f[3], D(2024, 5, 19));  // Whit Sunday
  EXPECT_EQ(f[4], D(2024, 5, 20));  // Whit Monday
  EXPECT_EQ(f[5], D(2024, 1, 1));
  EXPECT_EQ(f[12], D(2024, 12, 25));
}

TEST_F(JoursFeries, ARangeJoinsTheRangesItTouches) {
  struct Cas {
    const char* Nom;
    std::vector<Plage> Creees;
    std::vector<Plage> Attendues;
  };
  const std::vector<Cas> cas = {
      {"the day after", {{J(10), J(12)}, {J(13), J(15)}}, {{J(10), J(15)}}},
      {"the day before: not joined",
       {{J(13), J(15)}, {J(10), J(12)}},
       {{J(10), J(12)}, {J(13), J(15)}}},
      {"over two", {{J(6), J(7)}, {J(9), J(10)}, {J(5), J(20)}}, {{J(5), J(20)}}},
      {"overlapping", {{J(5), J(8)}, {J(7), J(9)}}, {{J(5), J(9)}}},
      {"apart", {{J(5), J(6)}, {J(8), J(9)}}, {{J(5), J(6)}, {J(8), J(9)}}},
      {"inside", {{J(5), J(20)}, {J(7), J(9)}}, {{J(5), J(20)}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SupprimerTousLesJoursFeries();
    for (const Plage& p : c.Creees) ASSERT_TRUE(CreerJourFerie(p.Debut, p.Fin));
    EXPECT_EQ(Plages(), c.Attendues);
  }
  // Ranges that follow each other are joined on demand.
  RegrouperJoursFeriesContigus();
  EXPECT_EQ(Plages(), (std::vector<Plage>{{J(5), J(20)}}));
  SupprimerTousLesJoursFeries();
  for (const Plage& p : {Plage{J(13), J(15)}, Plage{J(10), J(12)}, Plage{J(16), J(16)}})
    ASSERT_TRUE(CreerJourFerie(p.Debut, p.Fin));
  RegrouperJoursFeriesContigus();
  EXPECT_EQ(Plages(), (std::vector<Plage>{{J(10), J(16)}}));
  // Another range cannot take the first day of one.
  ASSERT_TRUE(CreerJourFerie(J(30), J(31)));
  EXPECT_FALSE(ModifierDatesJourFerieCourant(J(10), J(31)));
  EXPECT_TRUE(ModifierDatesJourFerieCourant(J(29), J(31)));
}

TEST_F(JoursFeries, LookupsByDate) {
  ASSERT_TRUE(CreerJourFerie(J(10), J(12)));
  ASSERT_TRUE(CreerJourFerie(J(20), J(20)));
  EXPECT_TRUE(EstJourFerie(J(11)));
  EXPECT_FALSE(EstJourFerie(J(13)));
  ASSERT_TRUE(AllerAuJourFerieDeDate(J(20)));
  const std::uint32_t vingt = WinJourFerie::Unite().NumeroCourant();
  EXPECT_FALSE(AllerAuJourFerieDeDate(J(15)));
  EXPECT_EQ(WinJourFerie::Unite().NumeroCourant(), vingt);
  EXPECT_TRUE(AllerAuJourFerieDeDateDebut(J(10)));
  EXPECT_FALSE(AllerAuJourFerieDeDateDebut(J(11)));
  EXPECT_FALSE(ExisteJourFerieHorsPeriode(J(10), J(20)));
  EXPECT_TRUE(ExisteJourFerieHorsPeriode(J(11), J(20)));
  EXPECT_TRUE(ExisteJourFerieHorsPeriode(J(10), J(19)));
  SupprimerTousLesJoursFeries();
  EXPECT_FALSE(EstJourFerie(J(11)));
  EXPECT_FALSE(AllerAuJourFerieDeDate(J(11)));
}

TEST_F(JoursFeries, ThePublicHolidaysOfASchoolYear) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.DateDebutAnnee = D(2024, 9, 2);
  p.DateFinAnnee = D(2025, 7, 4);
  ASSERT_TRUE(CreerJourFerie(D(2024, 10, 31), D(2024, 10, 31)));
  CreerJoursFeriesDeLAnnee(false);
  const std::vector<Plage> plages = Plages();
  // The eve of All Saints' Day joins it; the holidays of both calendar years.
  std::vector<TDateTime> jours;
  for (const Plage& pl : plages)
    for (TDateTime j = pl.Debut; j <= pl.Fin; ++j) jours.push_back(j);
  for (TDateTime attendu : {D(2024, 10, 31), D(2024, 11, 1), D(2024, 11, 11), D(2024, 12, 25),
                            D(2025, 1, 1), D(2025, 4, 20), D(2025, 4, 21), D(2025, 5, 1),
                            D(2025, 5, 8), D(2025, 5, 29), D(2025, 6, 8), D(2025, 6, 9)})
    EXPECT_NE(std::find(jours.begin(), jours.end(), attendu), jours.end()) << attendu;
  EXPECT_EQ(std::find(jours.begin(), jours.end(), D(2025, 7, 14)), jours.end());
  EXPECT_EQ(plages.front(), (Plage{D(2024, 10, 31), D(2024, 11, 1)}));
  EXPECT_EQ(plages.size(),
            jours.size() - 3);  // Easter's two days and Whitsun's two are one range each
  // Asked to start afresh: the eve goes.
  CreerJoursFeriesDeLAnnee(true);
  EXPECT_EQ(Plages().front(), (Plage{D(2024, 11, 1), D(2024, 11, 1)}));
}

// The holiday weeks: a week is a holiday when the ranges cover it from its
// first day to its last worked day; the weeks after the year's end count.
TEST_F(JoursFeries, TheHolidayWeeksOfASchoolYear) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  // Monday to Friday worked, the week from Monday.
  p.PremierJourDeLaSemaine = 2;
  for (int i = 0; i < 7; ++i) p.JoursOuvres[i] = i < 5;
  const TDateTime lundi = p.DateDebutAnnee;  // Monday 1 September 2025: week 1
  struct Cas {
    const char* Nom;
    std::vector<Plage> Plages;
    TDateTime Fin;
    TypeDomaineHebdomadaire Semaines;
  };
  const TDateTime fin44 = lundi + 7 * 44 - 1;
  const std::vector<Cas> cas = {
      {"a whole week, Monday to Friday",
       {{lundi + 14, lundi + 18}},
       fin44,
       Semaines({{3, 3}, {45, 52}})},
      {"Tuesday to Friday", {{lundi + 15, lundi + 18}}, fin44, Semaines(45, 52)},
      {"Monday to Thursday", {{lundi + 14, lundi + 17}}, fin44, Semaines(45, 52)},
      {"two weeks over a weekend", {{lundi + 14, lundi + 27}}, fin44, Semaines({{3, 4}, {45, 52}})},
      {"a week of two ranges",
       {{lundi + 14, lundi + 16}, {lundi + 17, lundi + 18}},
       fin44,
       Semaines({{3, 3}, {45, 52}})},
      {"two ranges with a worked day between",
       {{lundi + 14, lundi + 15}, {lundi + 17, lundi + 18}},
       fin44,
       Semaines(45, 52)},
      // Ranges over the ends of the year count for the year's weeks only.
      {"over the first day of the year",
       {{lundi - 10, lundi + 4}},
       fin44,
       Semaines({{1, 1}, {45, 52}})},
      {"over the last day of the year",
       {{lundi + 7 * 43, lundi + 7 * 46}},
       fin44,
       Semaines(44, 52)},
      {"a year ending in week 40", {}, lundi + 7 * 40 - 1, Semaines(41, 52)},
      {"a year of 52 weeks", {}, lundi + 7 * 52 - 1, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SupprimerTousLesJoursFeries();
    for (const Plage& pl : c.Plages) ASSERT_TRUE(CreerJourFerie(pl.Debut, pl.Fin));
    EXPECT_EQ(CalculerSemainesFeriees(c.Fin, lundi), c.Semaines);
  }
}

// A new school year keeps the ranges within it, cut to it.
TEST_F(JoursFeries, RangesRestrictedToANewSchoolYear) {
  const struct {
    Plage Avant;
    std::vector<Plage> Apres;
  } cas[] = {
      {{J(1), J(4)}, {}},    // ends before the year
      {{J(60), J(70)}, {}},  // begins after it
      {{J(20), J(30)}, {{J(20), J(30)}}},
      {{J(40), J(55)}, {{J(40), J(50)}}},
      {{J(5), J(15)}, {{J(10), J(15)}}},
      {{J(5), J(55)}, {{J(10), J(50)}}},  // over both ends: the year's part
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Avant.Debut);
    SupprimerTousLesJoursFeries();
    ASSERT_TRUE(CreerJourFerie(c.Avant.Debut, c.Avant.Fin));
    RestreindreJoursFeries(J(50), J(10));
    EXPECT_EQ(Plages(), c.Apres);
  }
}

TEST_F(JoursFeries, ChecksOfTheDates) {
  ASSERT_TRUE(CreerJourFerie(J(10), J(12)));
  EXPECT_TRUE(VerifierTableJourFerie(false, true));
  ASSERT_TRUE(CreerJourFerie(J(400), J(401)));
  const std::uint32_t tard = WinJourFerie::Unite().NumeroCourant();
  ASSERT_TRUE(CreerJourFerie(J(30), J(20)));
  const std::uint32_t inverse = WinJourFerie::Unite().NumeroCourant();
  EXPECT_FALSE(VerifierTableJourFerie(false, true));
  const std::string n = "JourFerie : N°";
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{
          "DateDebut incorrect pour le JourFerie " + n + std::to_string(tard) + ";",
          "DateDebut > DateFin incorrect pour le JourFerie " + n + std::to_string(inverse) + ";"}));
  EXPECT_FALSE(VerifierTableJourFerie(true, false));
  EXPECT_EQ(Plages(), (std::vector<Plage>{{J(10), J(12)}}));
  EXPECT_EQ(DecrireJourFerie(1, {0, 3, 4}, "", 0, false, false),
            "JourFerie : N°1; DateDebut = '11/09/2025'; DateFin = '13/09/2025';");
  EXPECT_EQ(DecrireJourFerie(7, {0}, "", 0, false, false), "JourFerie N°7 inconnu");
}

TEST_F(JoursFeries, TheFileRecordGoesToTheRecordAndBack) {
  const auto fichier = OctetsArticle(TailleFichier).Entier(0, 4).Reel(8, J(3)).Reel(16, J(5));
  TJourFerie j{};
  ASSERT_TRUE(WinJourFerie::Unite().Lire(WinJourFerie::Unite().Description().Dispositions[0],
                                         fichier.Octets().data(), &j, 0x80, 0));
  EXPECT_EQ(j.Ident, 4u);
  EXPECT_EQ(j.DateDebut, J(3));
  EXPECT_EQ(j.DateFin, J(5));
  std::vector<std::uint8_t> ecrit(TailleFichier, 0);
  ASSERT_TRUE(WinJourFerie::Unite().Ecrire(&j, ecrit.data(), 0x80, 1));
  EXPECT_EQ(ecrit, fichier.Octets());
}

// Old files: before version 10 no Ident and, before version 6, dates from
// the year 1; ranges outside the school year dropped, the others cut to it;
// a range that begins on the day of a range already read stands for it, and
// the reading goes on.
TEST_F(JoursFeries, RangesOfOldFiles) {
  const double avant6 = DecalageDatesAvantVersion6;
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    std::vector<OctetsArticle> Articles;
    std::vector<Plage> Attendues;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Correspondances;  // place, record
  };
  const auto seize = [](double debut, double fin) {
    return OctetsArticle(TailleAvantVersion10).Reel(0, debut).Reel(8, fin);
  };
  const auto courant = [](std::uint32_t ident, double debut, double fin) {
    return OctetsArticle(TailleFichier).Entier(0, ident).Reel(8, debut).Reel(16, fin);
  };
  const std::vector<Cas> cas = {
      {"version 9",
       Version::Creer("ZEM", 9, 0, 0, 0),
       {seize(J(10), J(12)), seize(J(-20), J(-10)), seize(J(-2), J(3)), seize(J(10), J(11)),
        seize(J(30), J(31))},
       {{J(0), J(3)}, {J(10), J(12)}, {J(30), J(31)}},
       {{1, 1}, {3, 2}, {4, 1}, {5, 3}}},
      {"version 5",
       Version::Creer("ZEM", 5, 0, 0, 0),
       {seize(J(10) + avant6, J(12) + avant6)},
       {{J(10), J(12)}},
       {{1, 1}}},
      {"version 10",
       Version::Creer("ZEM", 10, 1, 0, 0),
       {courant(8, J(10), J(12)), courant(9, J(10), J(20)), courant(3, J(400), J(401)),
        courant(5, J(40), J(41))},
       {{J(10), J(12)}, {J(40), J(41)}},
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
    WinTranslation::Creer();
    LireAncien(&LireJoursFeriesAncienFormat, c.Articles, c.Version);
    EXPECT_EQ(Plages(), c.Attendues);
    for (const auto& [place, numero] : c.Correspondances) {
      std::uint32_t r = place;
      ASSERT_TRUE(WinTranslation::TraduireReference(r, WinJourFerie::Unite().Handle())) << place;
      EXPECT_EQ(r, numero) << place;
    }
  }
  EXPECT_EQ(WinJourFerie::Unite().DernierIdent(), 9u);
}

TEST_F(JoursFeries, AMergeKeepsTheTargetsHolidaysAConversionTakesTheSources) {
  ASSERT_TRUE(CreerJourFerie(J(10), J(12)));
  bases_.Nouvelle(1);
  ASSERT_TRUE(CreerJourFerie(J(10), J(11)));
  ASSERT_TRUE(CreerJourFerie(J(13), J(14)));
  ASSERT_TRUE(CreerJourFerie(J(30), J(30)));
  NetBase::BaseCourante = 0;
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  EXPECT_EQ(Plages(), (std::vector<Plage>{{J(10), J(12)}}));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, &donnees));
  EXPECT_EQ(NetBase::BaseCourante, 0);
  EXPECT_EQ(Plages(), (std::vector<Plage>{{J(10), J(14)}, {J(30), J(30)}}));
}

TEST_F(JoursFeries, OpeningABaseComputesItsHolidayWeeksAgain) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.PremierJourDeLaSemaine = 2;
  for (int i = 0; i < 7; ++i) p.JoursOuvres[i] = i < 5;
  ASSERT_TRUE(CreerJourFerie(J(14), J(18)));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Feries.ZEM")));
  WinPreference::InfosBase(1).SemainesFeriees = TypeDomaineHebdomadaire{};
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Feries.ZEM"), 1));
  EXPECT_EQ(WinPreference::InfosBase(1).SemainesFeriees, Semaines({{3, 3}, {45, 52}}));
}

// A base file of the current format holding these public holidays and
// nothing else the program would not make itself: its parameters (those of
// the base open) and the table of the holidays, each record at the offsets
// of its layout.
std::vector<std::uint8_t> BaseDeJoursFeries(const std::vector<OctetsArticle>& plages) {
  const TypeVersion v = Version::Creer("ZEM", 12, 0, 9, 2);
  TTableDeFichier feries;
  for (const OctetsArticle& p : plages) feries.Articles.push_back(p.Octets());
  return FichierFaitMain(v, BlocDeParametres(WinPreference::InfosBaseCourante(), v),
                         {{NomTable, feries}}, true);
}

OctetsArticle Enregistrement(std::uint32_t ident, double debut, double fin) {
  return OctetsArticle(TailleFichier).Entier(0, ident).Reel(8, debut).Reel(16, fin);
}

// A date of a file that is no date the program handles leaves its range out
// before any day is computed from it, and the range is told with the other
// records the reading did not keep.
TEST_F(JoursFeries, ADateOfAFileThatIsNoDateLeavesItsRangeOut) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.PremierJourDeLaSemaine = 2;
  for (int i = 0; i < 7; ++i) p.JoursOuvres[i] = i < 5;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infini = std::numeric_limits<double>::infinity();
  const struct {
    const char* Nom;
    double Debut, Fin;
  } cas[] = {
      {"not a number, first day", nan, J(20)},
      {"not a number, last day", J(20), nan},
      {"infinite", J(20), infini},
      {"minus infinite", -infini, J(20)},
      {"beyond the year 9999", J(20), 2958466.0},
      {"before the year 1", -693594.0, J(20)},
      {"far beyond", J(20), 1e300},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // With a sound range of one whole week (the third of the year).
    const std::string fichier = dossier_.fichier("Feries.ZEM");
    EcrireOctets(fichier, BaseDeJoursFeries({Enregistrement(3, c.Debut, c.Fin),
                                             Enregistrement(4, J(14), J(18))}));
    ASSERT_TRUE(bases_.Charger(fichier, 1));
    EXPECT_EQ(Plages(), (std::vector<Plage>{{J(14), J(18)}}));
    const std::vector<TPerteLecture>& pertes = NetBase::Courante()->PertesLecture();
    ASSERT_EQ(pertes.size(), 1u);
    EXPECT_EQ(pertes[0].Table, NomTable);
    EXPECT_EQ(pertes[0].Lus, 2u);
    EXPECT_EQ(pertes[0].Inseres, 1u);
    EXPECT_EQ(WinPreference::InfosBase(1).SemainesFeriees, Semaines({{3, 3}, {45, 52}}));
  }
}

// However far the ranges of a file reach, the holiday weeks are worked out
// from the days of the school year: ranges over every day the program
// handles make every week of the year a holiday week, at once.
TEST_F(JoursFeries, RangesOverEveryDayMakeEveryWeekAHolidayWeek) {
  const TDateTime premier = EncodeDate(1, 1, 1), dernier = EncodeDate(9999, 12, 31);
  std::vector<std::vector<OctetsArticle>> cas = {
      {Enregistrement(1, premier, dernier)},
      // The last worked day of the third week held by the second range: the
      // days from the first range's first are looked at.
      {Enregistrement(1, premier, J(16)), Enregistrement(2, J(17), dernier)},
      // Ranges of thousands of years each: the program handles them as
      // quickly as one.
      {},
  };
  for (std::uint32_t k = 1; k <= 20; ++k)
    cas.back().push_back(Enregistrement(k, EncodeDate(static_cast<int>(k), 1, 1), dernier));
  for (const std::vector<OctetsArticle>& plages : cas) {
    SCOPED_TRACE(plages.size());
    const std::string fichier = dossier_.fichier("Feries.ZEM");
    EcrireOctets(fichier, BaseDeJoursFeries(plages));
    ASSERT_TRUE(bases_.Charger(fichier, 1));
    EXPECT_EQ(NombreDeJoursFeries(), plages.size());
    EXPECT_EQ(WinPreference::InfosBase(1).SemainesFeriees, Semaines(0, 55));
  }
}

}  // namespace
}  // namespace zem::tests::joursferies
