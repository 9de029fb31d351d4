// The times of the places of the day: times read and written as text, the
// day rebuilt from a start time with the times shown at the full hours (and
// on the afternoon's hours after the midday break), a time changed with or
// without the later ones following, the tables of old base files, the blank
// first digits repaired, and the tables kept by a base written and read.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "support/DossierTemporaire.h"

namespace zem::tests::horaires {
namespace {

TEST(Horaires, TimesAsText) {
  struct CasFormat {
    int h, m;
    char remplissage;
    const char* texte;
  };
  const std::vector<CasFormat> formats = {
      {23, 75, '0', "00h15"}, {0, -10, '0', "23h50"}, {8, 5, ' ', " 8h05"},
      {9, 0, '0', "09h00"},   {25, 0, '0', "01h00"},  {12, 59, ' ', "12h59"},
  };
  for (const CasFormat& c : formats)
    EXPECT_EQ(Horaires::FormaterHeure(c.h, c.m, c.remplissage), c.texte) << c.h << " " << c.m;

  struct CasLecture {
    const char* texte;
    int h, m;
  };
  const std::vector<CasLecture> lectures = {
      {"9", 9, 0},        {"ab", 8, 0}, {"10h", 10, 0}, {" 9h 5", 9, 5},
      {"13h45", 13, 45},  {"", 8, 0},   {"h30", 8, 0},  {"12h30xyz", 8, 0},  // "30x"
      {"07h15 x", 7, 15},  // beyond the sixth character nothing counts
  };
  for (const CasLecture& c : lectures) {
    int h = -1, m = -1;
    Horaires::DecomposerHeure(c.texte, h, m);
    EXPECT_EQ(h, c.h) << c.texte;
    EXPECT_EQ(m, c.m) << c.texte;
  }
  EXPECT_EQ(Horaires::HeureEnDateTime(""), 0.0);
  EXPECT_DOUBLE_EQ(Horaires::HeureEnDateTime("12h00"), 0.5);
  EXPECT_DOUBLE_EQ(Horaires::HeureEnDateTime("06h30"), 390.0 / 1440.0);
  EXPECT_EQ(Horaires::CorrigerSeparateurHeure("08:30"), "08h30");
  EXPECT_EQ(Horaires::CorrigerSeparateurHeure(""), "");
  EXPECT_EQ(Horaires::CorrigerSeparateurHeure("8"), "8");
}

class JourDeTest : public ::testing::Test {
 protected:
  // A day of 10 hours of 2 places.
  void SetUp() override {
    bases_.Nouvelle();
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    p.HeuresParJour = 10;
    p.PlacesParJour = 20;
    p.PlacesParHeure = 2;
    p.DemiPension.FinDemiPension = 9;
    p.HeuresPleinesApresPause = 0;
    WinPreference::CalculerDimensionsGrille(NetBase::BaseCourante);
    D().Horaires1.assign(21, THorairePlace{});
    D().Horaires2.assign(21, THorairePlace{});
  }
  static WinOuverture::TDonneesBase& D() {
    return WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  }
  static std::vector<std::string> Textes(const std::vector<THorairePlace>& t, int de, int a) {
    std::vector<std::string> r;
    for (int i = de; i <= a; ++i) r.push_back(t[static_cast<std::size_t>(i)].Heure.str());
    return r;
  }
  // The places whose time is shown on the screen (on prints).
  static std::vector<int> Montres(const std::vector<THorairePlace>& t, bool impression) {
    std::vector<int> r;
    for (std::size_t i = 0; i < t.size(); ++i)
      if ((impression ? t[i].AfficheImpression : t[i].AfficheEcran) != 0)
        r.push_back(static_cast<int>(i));
    return r;
  }

  BasesDeTest bases_{false};
};

TEST_F(JourDeTest, TheDayIsRebuiltFromAStartTime) {
  Horaires::HorairesParDefaut();
  EXPECT_EQ(Textes(D().Horaires1, 0, 3),
            (std::vector<std::string>{"08h00", "08h30", "09h00", "09h30"}));
  EXPECT_EQ(Textes(D().Horaires2, 0, 3),
            (std::vector<std::string>{"08h30", "09h00", "09h30", "10h00"}));
  // The record after the last place is set with the others.
  EXPECT_EQ(D().Horaires1[20].Heure.str(), "18h00");
  EXPECT_EQ(D().Horaires2[20].Heure.str(), "18h30");
  const std::vector<int> pairs = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
  const std::vector<int> impairs = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
  EXPECT_EQ(Montres(D().Horaires1, false), pairs);
  EXPECT_EQ(Montres(D().Horaires1, true), pairs);
  EXPECT_EQ(Montres(D().Horaires2, false), impairs);

  // From a later place, with a blank pad: the places before keep theirs.
  Horaires::RecalculerHoraires(4, Horaires::TableDebuts, false, false, " 9h15");
  EXPECT_EQ(Textes(D().Horaires1, 3, 6),
            (std::vector<std::string>{"09h30", " 9h15", " 9h45", "10h15"}));

  // The hours start again on the afternoon's start (place 9) after the
  // midday break: its starts are shown at 9, 11, 13... and the morning's
  // last end is printed.
  WinPreference::InfosBaseCourante().HeuresPleinesApresPause = 1;
  Horaires::HorairesParDefaut();
  const std::vector<int> debuts = {0, 2, 4, 6, 8, 9, 11, 13, 15, 17, 19};
  EXPECT_EQ(Montres(D().Horaires1, false), debuts);
  EXPECT_EQ(Montres(D().Horaires2, false), (std::vector<int>{1, 3, 5, 7, 10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(Montres(D().Horaires2, true),
            (std::vector<int>{1, 3, 5, 7, 8, 10, 12, 14, 16, 18, 20}));
}

TEST_F(JourDeTest, AChangedTimeMovesTheLaterOnesWhenAsked) {
  struct Cas {
    const char* nom;
    int place, table;
    bool propager;
    const char* texte;
    std::vector<std::string> debuts, fins;  // places 2 to 5
  };
  const std::vector<Cas> cas = {
      {"a start, not propagated",
       3,
       Horaires::TableDebuts,
       false,
       "09h45",
       {"09h00", "09h45", "10h00", "10h30"},
       {"09h30", "10h00", "10h30", "11h00"}},
      {"a start, propagated",
       3,
       Horaires::TableDebuts,
       true,
       "09h45",
       {"09h00", "09h45", "10h15", "10h45"},
       {"09h30", "10h15", "10h45", "11h15"}},
      {"an end, propagated: its own start stays",
       3,
       Horaires::TableFins,
       true,
       "09h50",
       {"09h00", "09h30", "09h50", "10h20"},
       {"09h30", "09h50", "10h20", "10h50"}},
      {"earlier",
       3,
       Horaires::TableDebuts,
       true,
       "09h10",
       {"09h00", "09h10", "09h40", "10h10"},
       {"09h30", "09h40", "10h10", "10h40"}},
      // A shift of more than an hour gives valid times.
      {"by 95 minutes",
       3,
       Horaires::TableDebuts,
       true,
       "11h05",
       {"09h00", "11h05", "11h35", "12h05"},
       {"09h30", "11h35", "12h05", "12h35"}},
      {"an empty time is stored alone",
       3,
       Horaires::TableDebuts,
       true,
       "",
       {"09h00", "", "10h00", "10h30"},
       {"09h30", "10h00", "10h30", "11h00"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Horaires::HorairesParDefaut();
    Horaires::RecalculerHoraires(c.place, c.table, c.propager, true, c.texte);
    EXPECT_EQ(Textes(D().Horaires1, 2, 5), c.debuts);
    EXPECT_EQ(Textes(D().Horaires2, 2, 5), c.fins);
  }
  // A place without a time takes the one entered, alone.
  D().Horaires1.assign(21, THorairePlace{});
  Horaires::RecalculerHoraires(5, Horaires::TableDebuts, true, true, "10h00");
  EXPECT_EQ(Textes(D().Horaires1, 4, 6), (std::vector<std::string>{"", "10h00", ""}));
}

TEST_F(JourDeTest, TheTablesOfOldFilesAndOfCurrentFiles) {
  // Two records of the old layout for each table.
  const std::vector<std::uint8_t> debuts = {5, '0', '8', 'h', '0', '0', 0, 1,
                                            5, '0', '8', 'h', '3', '0', 0, 0};
  const std::vector<std::uint8_t> fins = {5, ' ', '8', 'h', '3', '0', 0, 1,
                                          9, '0', '9', 'h', '0', '0', 0, 1};  // length cut to 5
  std::vector<THorairePlace> d, f;
  Horaires::DepuisAncienFormat(debuts, fins, 2, d, f);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].Heure.str(), "08h00");
  EXPECT_EQ(d[0].AfficheEcran, 1);
  EXPECT_EQ(d[0].AfficheImpression, 1);
  EXPECT_EQ(d[1].AfficheEcran, 0);
  EXPECT_EQ(d[1].AfficheImpression, 0);
  EXPECT_EQ(f[1].Heure.str(), "09h00");
  EXPECT_EQ(f[0].AfficheEcran, 0);  // an end is never shown on the screen
  EXPECT_EQ(f[0].AfficheImpression, 0);
  EXPECT_EQ(f[1].AfficheImpression, 1);
  // A blank first digit repaired.
  D().Horaires1 = d;
  D().Horaires2 = f;
  Horaires::CompleterZerosHoraires();
  EXPECT_EQ(D().Horaires2[0].Heure.str(), "08h30");
  EXPECT_EQ(D().Horaires1[0].Heure.str(), "08h00");

  // The current layout: a base written and read keeps its times and flags.
  D().Horaires1.assign(21, THorairePlace{});
  D().Horaires2.assign(21, THorairePlace{});
  Horaires::HorairesParDefaut();
  D().Horaires1[7].AfficheEcran = 1;
  const std::vector<THorairePlace> debutsEcrits = D().Horaires1, finsEcrites = D().Horaires2;
  DossierTemporaire dossier;
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Horaires.ZEM")));
  D().Horaires1.assign(21, THorairePlace{});
  ASSERT_TRUE(bases_.Charger(dossier.fichier("Horaires.ZEM")));
  ASSERT_EQ(D().Horaires1.size(), debutsEcrits.size());
  for (std::size_t i = 0; i < debutsEcrits.size(); ++i) {
    EXPECT_EQ(D().Horaires1[i].Heure.str(), debutsEcrits[i].Heure.str()) << i;
    EXPECT_EQ(D().Horaires1[i].AfficheEcran, debutsEcrits[i].AfficheEcran) << i;
    EXPECT_EQ(D().Horaires2[i].Heure.str(), finsEcrites[i].Heure.str()) << i;
    EXPECT_EQ(D().Horaires2[i].AfficheImpression, finsEcrites[i].AfficheImpression) << i;
  }
}

}  // namespace
}  // namespace zem::tests::horaires
