// The print windows' small routines: a length typed with one decimal read
// in tenths, blanks read as zeros, the lists of the places' times, an item
// chosen by its text.

#include <gtest/gtest.h>

#include <QComboBox>

#include <string>

#include "model/relations/WinPreference.h"
#include "print/framework/FicPParm.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

TEST(FicPParm, TextsInTenths) {
  struct Cas {
    const char* texte;
    std::int32_t dixiemes;
  };
  const Cas cas[] = {
      {"2", 20},     {"0,5", 5},    {"3.", 30},   {"", 0},       {"1,2,3", 12},
      // Only the first decimal counts: "1,25" once gave 35.
      {"1,25", 12},  {"12.5", 125}, {"1,5", 15},  {" 4,0", 40},  {"2,x", 20},
      {",7", 7},     {"abc", 0},    {"1.2,5", 15},
  };
  for (const Cas& c : cas) EXPECT_EQ(FicPParm::TexteEnDixiemes(c.texte), c.dixiemes) << c.texte;
}

TEST(FicPParm, BlanksReadAsZeros) {
  EXPECT_EQ(FicPParm::BlancsEnZeros(" 5"), "05");
  EXPECT_EQ(FicPParm::BlancsEnZeros("1,5"), "1,5");
  EXPECT_EQ(FicPParm::BlancsEnZeros(""), "");
}

TEST(FicPParm, TheTimesOfThePlaces) {
  ApplicationEcrans();
  // A day of four places from 8 o'clock, its tables one record longer (the
  // end of the day), as a base holds them.
  const int places = 4;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t placesAvant = infos.PlacesParJour;
  infos.PlacesParJour = places;
  WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const auto debutsAvant = d.Horaires1, finsAvant = d.Horaires2;
  const char* heures[] = {"08:00", "08:30", "09:00", "09:30", "10:00", "10:30"};
  d.Horaires1.assign(6, THorairePlace{});
  d.Horaires2.assign(6, THorairePlace{});
  for (std::size_t i = 0; i < 6; ++i) {
    d.Horaires1[i].Heure = heures[i];
    if (i + 1 < 6) d.Horaires2[i].Heure = heures[i + 1];
  }
  QComboBox debuts, fins;
  FicPParm::RemplirHoraires(debuts, true);
  FicPParm::RemplirHoraires(fins, false);
  ASSERT_EQ(debuts.count(), places);
  ASSERT_EQ(fins.count(), places);
  // A place ends when the next one starts.
  for (int i = 0; i + 1 < places; ++i)
    EXPECT_EQ(fins.itemText(i), debuts.itemText(i + 1)) << i;
  EXPECT_EQ(DepuisQString(debuts.itemText(0)), "08:00");
  // Twice adds twice.
  FicPParm::RemplirHoraires(debuts, true);
  EXPECT_EQ(debuts.count(), 2 * places);
  EXPECT_EQ(DepuisQString(fins.itemText(places - 1)), "10:00");
  infos.PlacesParJour = placesAvant;
  d.Horaires1 = debutsAvant;
  d.Horaires2 = finsAvant;
}

TEST(FicPParm, AnItemChosenByItsText) {
  ApplicationEcrans();
  QComboBox l;
  l.addItems({QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A4"),
              QStringLiteral("a5")});
  struct Cas {
    const char* texte;
    std::int16_t defaut;
    int indice;
  };
  const Cas cas[] = {
      {"A3", 0, 1},
      {"A4", 3, 0},  // the first of two
      {"Lettre", 0, 0},
      {"Lettre", 2, 2},
      {"A5", 1, 1},  // the case counts
  };
  for (const Cas& c : cas) {
    l.setCurrentIndex(3);
    FicPParm::ChoisirElement(l, c.texte, c.defaut);
    EXPECT_EQ(l.currentIndex(), c.indice) << c.texte << " " << c.defaut;
  }
}

}  // namespace
}  // namespace zem::tests
