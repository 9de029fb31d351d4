// The reset of a base's parameters, the names of days and months, and the
// texts of the small codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"

namespace zem::tests {
namespace {

using WinParametre::TEtapeReinitialisation;
using WinPreference::InfosBase;

// Checks the names of days, months and small codes, then the reset that gives a base its default
// parameters. The naming tests stand alone, while the reset tests share a fixture that fixes the
// clock and keeps a journal of the steps registered with the reset. Those steps look at the
// parameters while the reset runs, so they prove what is already set at their moment as well as
// their order. The last tests check the values left behind: the start of the year, the site
// pauses, the colours and the grid made when the program starts.
TEST(NomsDuCalendrier, DaysAndMonthsInTheirOrder) {
  const std::vector<std::string> longs = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                          "Jeudi",    "Vendredi", "Samedi"};
  const std::vector<std::string> courts = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
  // Days are numbered from 1 for Sunday while the vectors start at 0, hence the d - 1.
  for (int d = 1; d <= 7; ++d) {
    EXPECT_EQ(WinParametre::NomJourLong(d), longs[static_cast<std::size_t>(d - 1)]);
    EXPECT_EQ(WinParametre::NomJourCourt(d), courts[static_cast<std::size_t>(d - 1)]);
    // The short name of day d follows the long names, at d + 7.
    EXPECT_EQ(WinParametre::NomsJours()[static_cast<std::size_t>(d + 7)],
              WinParametre::NomJourCourt(d));
  }
  EXPECT_EQ(WinParametre::NomMoisLong(1), "Janvier");
  EXPECT_EQ(WinParametre::NomMoisLong(8), "Août");
  EXPECT_EQ(WinParametre::NomMoisCourt(2), "Févr");
  EXPECT_EQ(WinParametre::NomMoisLong(12), "Décembre");
  for (int horsLimites : {0, 13, -1}) {
    EXPECT_EQ(WinParametre::NomMoisLong(horsLimites), "");
    // 13 is replaced by 8, the first number past the week, so both edges of the days are tried. A
    // number out of range gives an empty name.
    EXPECT_EQ(WinParametre::NomJourLong(horsLimites == 13 ? 8 : horsLimites), "");
  }
}

TEST(NomsDesCodes, ElectionModality) {
  struct Cas {
    std::uint8_t Code;
    const char* Court;
    const char* Long;
  };
  // The top bit plays no part in the name: 0x82 reads as 2 and 0x85 as 5, while 0xFF leaves 0x7F,
  // which is unknown. Unknown codes give question marks; code 0 has a long name but an empty short
  // one.
  const Cas cas[] = {
      {0, "", "SansModalite"},
      {1, "S", "Sans"},
      {2, "O", "Obligatoire"},
      {3, "F", "Facultative"},
      {4, "N", "Normale"},
      {5, "X", "Extra"},
      {6, "?", "??"},
      {9, "?", "??"},
      {0x82, "O", "Obligatoire"},
      {0x80, "", "SansModalite"},
      {0x85, "X", "Extra"},
      {0xFF, "?", "??"},
  };
  for (const Cas& c : cas) {
    // Starts with a text no code gives, so a call that left it untouched would show, above all for
    // code 0, whose short name is empty.
    std::string texte = "avant";
    WinParametre::NomModaliteDElection(c.Code, true, texte);
    EXPECT_EQ(texte, c.Court) << int(c.Code);
    WinParametre::NomModaliteDElection(c.Code, false, texte);
    EXPECT_EQ(texte, c.Long) << int(c.Code);
  }
}

TEST(NomsDesCodes, DurationKind) {
  struct Cas {
    std::uint8_t Genre;
    const char* Attendu;
  };
  // An unknown kind leaves the caller's text as it was, unlike an unknown election modality, which
  // overwrites it.
  for (const Cas& c : {Cas{0, "Classe"}, Cas{1, "Dedoublee"}, Cas{2, "Reduite"}, Cas{3, "avant"},
                       Cas{255, "avant"}}) {
    std::string texte = "avant";
    WinParametre::NomGenreDuree(c.Genre, texte);
    EXPECT_EQ(texte, c.Attendu) << int(c.Genre);
  }
}

class Reinitialisation : public ParametresProteges {
 protected:
  void SetUp() override {
    ParametresProteges::SetUp();
    // The result depends on today's date, so the clock is fixed at 0.4 of a day, 9 h 36. The
    // previous clock is kept for TearDown to put back.
    horloge_ = DefinirHorloge([] { return EncodeDate(2021, 9, 8) + 0.4; });  // a Wednesday
  }
  void TearDown() override {
    // The registered steps hold a pointer to this fixture and references to a test's locals, so
    // they must be removed before a later reset could run them.
    for (const auto& [moment, nom] : etapes_)
      WinParametre::RetirerEtapeReinitialisation(moment, nom);
    DefinirHorloge(horloge_);
    ParametresProteges::TearDown();
  }
  // Registers a step that writes its name in the journal and then runs its checks. The name is
  // noted first for TearDown.
  void Noter(TEtapeReinitialisation moment, const std::string& nom,
             std::function<void()> action = {}) {
    etapes_.emplace_back(moment, nom);
    // The name and the action are captured by value because the step runs long after this call has
    // returned.
    WinParametre::AjouterEtapeReinitialisation(moment, nom, [this, nom, action] {
      journal_.push_back(nom);
      if (action) action();
    });
  }
  THorloge horloge_;
  std::vector<std::pair<TEtapeReinitialisation, std::string>> etapes_;
  std::vector<std::string> journal_;
};

TEST_F(Reinitialisation, TheStepsOfOtherPartsRunAtTheirMoment) {
  NetBase::BaseCourante = 8;
  DefinirGrille(8, 5, 10, 20);
  TypeInfosBase& r = InfosBase(8);
  // Values that differ from the defaults, so a step can tell whether it runs before or after they
  // are replaced.
  r.NomSemaineA = "Avant";
  r.TotalDGH = 99;
  // A copy of another base's parameters, compared byte for byte after the reset.
  const TypeInfosBase premiere = InfosBase(0);

  // This first step still sees the old name, so it can read the previous parameters; from the
  // calendar step on, the defaults are in.
  Noter(TEtapeReinitialisation::PreferenceDuree, "duree",
        [&] { EXPECT_EQ(r.NomSemaineA.str(), "Avant"); });
  Noter(TEtapeReinitialisation::Calendrier, "calendrier", [&] {
    EXPECT_EQ(r.NomSemaineA.str(), "Q1");  // the defaults are in
    EXPECT_EQ(r.DateDebutAnnee, 0);        // the year not started yet
  });
  Noter(TEtapeReinitialisation::EtatCours, "etat", [&] { EXPECT_EQ(r.DateDebutAnnee, 0); });
  // The year is started between the state step, which still reads 0, and this one; the site values
  // are filled in later still, before the step for planned classes.
  Noter(TEtapeReinitialisation::TableCouts, "couts", [&] {
    EXPECT_NE(r.DateDebutAnnee, 0);
    EXPECT_EQ(r.FrequencesActives, 1);
    EXPECT_EQ(r.ParametresSites.Pauses[0].Active, 1);  // the sites come after
  });
  Noter(TEtapeReinitialisation::LignesClassesPrevues, "lignes", [&] {
    EXPECT_EQ(r.ParametresSites.Pauses[0].Active, 0);
    EXPECT_EQ(r.PositionRecreation[0], 255);
  });
  Noter(TEtapeReinitialisation::JoursPlanning, "jours");
  Noter(TEtapeReinitialisation::ChoixPlanning, "choix");
  Noter(TEtapeReinitialisation::OptionCourrier, "courrier", [&] { EXPECT_EQ(r.TotalDGH, 0); });
  WinPreference::Services.ReinitialiserModesConsultation = [&] {
    journal_.push_back("consultation");
  };
  WinPreference::Services.InitialiserEnTete = [&](TypeInfosBase& infos) {
    EXPECT_EQ(&infos, &r);
    journal_.push_back("entete");
  };

  WinParametre::ReinitialiserParametres();
  // The letterhead defaults run twice: with the record's defaults, then as
  // the reset's own step.
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"duree", "entete", "calendrier", "etat", "couts", "lignes",
                                      "jours", "choix", "consultation", "entete", "courrier"}));
  EXPECT_EQ(NetBase::BaseCourante, 8);
  EXPECT_EQ(std::memcmp(&InfosBase(0), &premiere, sizeof premiere), 0);  // only the current base

  // A step registered again under its name replaces the first one.
  journal_.clear();
  // The first step is still registered and expects the old name when the reset runs again. The
  // calendar step likewise expects a start date of 0, so the reset has to clear the one left by
  // the first run.
  r.NomSemaineA = "Avant";
  // Registered directly, not through Noter: the same moment and name are already on the list that
  // TearDown removes.
  WinParametre::AjouterEtapeReinitialisation(TEtapeReinitialisation::JoursPlanning, "jours",
                                             [&] { journal_.push_back("jours bis"); });
  WinParametre::ReinitialiserParametres();
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "jours bis"), 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "jours"), 0);
}

TEST_F(Reinitialisation, TheYearStartsOnTheFirstDayOfThisWeek) {
  struct Cas {
    int Premier;
    TDateTime Debut;
  };
  // Today is Wednesday 8 September 2021.
  int semaines = 0;
  WinPreference::Services.CalculerSemaineCourante = [&] { ++semaines; };
  // The start goes back from Wednesday the 8th to the latest first day of the week: Monday gives
  // the 6th, Sunday the 5th, Wednesday the same day, and Thursday goes back six days to the 2nd.
  for (const Cas& c : {Cas{2, EncodeDate(2021, 9, 6)}, Cas{1, EncodeDate(2021, 9, 5)},
                       Cas{4, EncodeDate(2021, 9, 8)}, Cas{5, EncodeDate(2021, 9, 2)}}) {
    NetBase::BaseCourante = 8;
    semaines = 0;
    // The reset gives the first day of the week its default; a base that
    // keeps another one starts its year the same way.
    WinParametre::ReinitialiserParametres();
    InfosBase(8).PremierJourDeLaSemaine = c.Premier;
    WinPreference::CommencerAnneeAujourdhui();
    EXPECT_EQ(InfosBase(8).DateDebutAnnee, c.Debut) << c.Premier;
    // The end is included, so 363 days later makes 364 days, exactly 52 weeks.
    EXPECT_EQ(InfosBase(8).DateFinAnnee, c.Debut + 363) << c.Premier;
    // The counter covers both the reset and the explicit start of the year, so the current week is
    // computed once over the two.
    EXPECT_EQ(semaines, 1);
  }
  WinParametre::ReinitialiserParametres();
  EXPECT_EQ(InfosBase(8).DateDebutAnnee, EncodeDate(2021, 9, 6));  // Monday, two days before
}

TEST_F(Reinitialisation, SitesFortnightsAndAllowances) {
  struct Cas {
    std::int32_t Places;
    std::vector<std::int32_t> Sites;
  };
  // The pauses follow the length of the day: with 20 places they stand at 1, 10 and 19, with 3 at
  // 1, 1 and 2, that is the second place, the middle and the last. The limits on changes drop from
  // 3 to 2 in the short day.
  for (const Cas& c :
       {Cas{20, {0, 0, 1, 0, 10, 0, 19, 0, 3, 3}}, Cas{3, {0, 0, 1, 0, 1, 0, 2, 0, 2, 2}}}) {
    NetBase::BaseCourante = 8;
    DefinirGrille(8, 5, 3, c.Places);
    TypeInfosBase& r = InfosBase(8);
    // Non-zero values put in before the reset, so the zeros expected below show that it clears
    // them.
    r.CouleursSemaines[3] = 0x123456;
    r.HSADGH = 12;
    WinParametre::ReinitialiserParametres();
    const auto& s = r.ParametresSites;
    EXPECT_EQ(std::vector<std::int32_t>({s.ModeChangementSite, s.Pauses[0].Active,
                                         s.Pauses[0].Place, s.Pauses[1].Active, s.Pauses[1].Place,
                                         s.Pauses[2].Active, s.Pauses[2].Place, s.Reserve2,
                                         s.MaxChangementsProfesseurs, s.MaxChangementsClasses}),
              c.Sites)
        << c.Places;
    // Red is in the low byte and blue in the third: 0x38BEEA reads EA = 234 for red, BE = 190 for
    // green and 38 = 56 for blue.
    EXPECT_EQ(r.CouleursSemaines[0], 0x0038BEEAu);  // red 234, green 190, blue 56
    EXPECT_EQ(r.CouleursSemaines[1], 0x00FFC999u);  // red 153, green 201, blue 255
    EXPECT_EQ(r.CouleursSemaines[2], 0u);
    EXPECT_EQ(r.CouleursSemaines[3], 0u);
    EXPECT_EQ(r.FrequencesActives, 1);
    EXPECT_EQ(r.TotalDGH, 0);
    EXPECT_EQ(r.HSADGH, 0);
    // 255 stands for no position here and goes with the inactive flags; 0 would be a real place,
    // the first of the day.
    EXPECT_EQ((std::vector<int>{r.RecreationActive[0], r.RecreationActive[1],
                                r.PositionRecreation[0], r.PositionRecreation[1]}),
              (std::vector<int>{0, 0, 255, 255}));
  }
}

TEST_F(Reinitialisation, StartUpGridOfTheFirstBase) {
  // What the start of the program leaves in the first base's grid cache
  // before any base is read (the reset does not change the cache).
  NetBase::BaseCourante = 0;
  WinParametre::Initialiser();
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(0);
  // The values follow from 6 days of 10 hours at 2 places an hour: 20 places a day and 120 a week,
  // with last indexes one lower. At 32 places a word, 120 need 4 words, the last being number 3.
  EXPECT_EQ(std::vector<std::int32_t>({g.NombreJours, g.DernierJour, g.NombreHeures,
                                       g.PlacesParHeure, g.PlacesParJour, g.DernierePlaceDuJour,
                                       g.PlacesParSemaine, g.DernierePlaceDeLaSemaine,
                                       g.DernierMotDesPlaces, g.NombreDeMotsDesPlaces}),
            std::vector<std::int32_t>({6, 5, 10, 2, 20, 19, 120, 119, 3, 4}));
  // The grid is held in two entries for this base, and the start has to fill both alike.
  EXPECT_EQ(std::memcmp(&g, &WinPreference::DimensionsGrille(0, 1), sizeof g), 0);
  EXPECT_EQ(WinOuverture::PlacesParHeure, 2);
  // The half-board days follow that grid's six days.
  const std::uint8_t six[7] = {1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(std::memcmp(InfosBase(0).JoursConcernesParDemiPension, six, 7), 0);
}

}  // namespace
}  // namespace zem::tests
