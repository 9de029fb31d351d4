// The planning's layout by resource and by course, and the run of days read
// back from the base's settings file, checked and bounded whatever the file
// holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/relations/WinJoursOuvres.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/planning/WinPlanning.h"

namespace zem::tests {
namespace {

namespace P = WinPlanning;

// Encodes each value as four bytes, lowest byte first, whatever the machine's own byte order. The
// cast to unsigned makes the shift well defined for negative values: -3 becomes FD FF FF FF.
std::string Entiers(const std::vector<std::int32_t>& valeurs) {
  std::ostringstream flux;
  for (std::int32_t v : valeurs)
    for (int i = 0; i < 4; ++i)
      flux.put(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  return flux.str();
}

TEST(Planning, TheDaysOfTheSettingsFileAreBoundedAndTheSkippedCountsChecked) {
  struct Cas {
    const char* Nom;
    std::vector<std::int32_t> Fichier;
    // Avant704 wins when both are set: the defaults are given and the stream does not move.
    // Avant1001 alone means a fourth value follows the three days and counts further values to
    // pass over, so a count of 2 skips 111 and 222 and leaves 77 next.
    bool Avant704, Avant1001;
    // A false result does not always mean the defaults. A bad count leaves the three days already
    // read in place, while a file too short for those three gives {0, 4, 5}.
    bool Lu;
    // The number of days on screen is bounded by the week, not by the span chosen: {3, 1, 40}
    // becomes {3, 3, 5}.
    TJoursPlanning Jours;
    std::int32_t Suivant;  // the value read after, -1 when none is expected
  };
  const Cas cas[] = {
      {"current base: three values", {1, 3, 2, 77}, false, false, true, {1, 3, 2}, 77},
      {"base before 7.0.4: the defaults, nothing read", {1, 3, 2}, true, true, true, {0, 4, 5}, 1},
      {"values beyond the week are brought within it",
       {-3, 99, 0},
       false,
       false,
       true,
       {0, 4, 1},
       -1},
      {"a last day before the first is the first", {3, 1, 40}, false, false, true, {3, 3, 5}, -1},
      {"a base of version 9: the values after the count are skipped",
       {0, 2, 3, 2, 111, 222, 77},
       false,
       true,
       true,
       {0, 2, 3},
       77},
      {"a negative count of skipped values", {0, 2, 3, -5, 111}, false, true, false, {0, 2, 3}, -1},
      {"a count running past the file's end",
       {0, 2, 3, 2000000000, 1},
       false,
       true,
       false,
       {0, 2, 3},
       -1},
      {"a file ending early gives the defaults", {2}, false, false, false, {0, 4, 5}, -1},
  };
  EcoleGrilles ecole;
  for (const Cas& c : cas) {
    std::istringstream flux(Entiers(c.Fichier));
    // No expected result holds a 9, so a reader that leaves a field unwritten fails the
    // comparison.
    TJoursPlanning jours{9, 9, 9};
    EXPECT_EQ(P::LireConfigurationPlanning(flux, c.Avant704, c.Avant1001, 5, jours), c.Lu) << c.Nom;
    EXPECT_EQ(jours.PremierJour, c.Jours.PremierJour) << c.Nom;
    EXPECT_EQ(jours.DernierJour, c.Jours.DernierJour) << c.Nom;
    EXPECT_EQ(jours.NombreJours, c.Jours.NombreJours) << c.Nom;
    // The next value shows exactly how much was consumed, which the days alone cannot tell.
    if (c.Suivant >= 0) {
      char octets[4] = {};
      ASSERT_TRUE(flux.read(octets, 4)) << c.Nom;
      // Only the lowest byte is compared, so an expected next value must stay between 0 and 255.
      EXPECT_EQ(static_cast<std::uint8_t>(octets[0]), c.Suivant) << c.Nom;
    }
  }
  // Written as read.
  std::ostringstream ecrit;
  P::EcrireConfigurationPlanning(ecrit, {1, 2, 2});
  EXPECT_EQ(ecrit.str(), Entiers({1, 2, 2}));
}

// The days kept as a section of the base's settings file come back through
// the settings file's reader: what the user chose as it was, a damaged value
// within the week, and a section missing or of another length gives the
// base's own week.
TEST(Planning, TheDaysKeptInTheBasesSettingsAreReadBackBounded) {
  std::ostringstream ecrit;
  ASSERT_TRUE(P::EcrireSectionJoursPlanning(ecrit, {1, 3, 2}));
  // The leading 12 is the block's length in bytes, three values of four bytes each.
  EXPECT_EQ(ecrit.str(), Entiers({12, 1, 3, 2})) << "one block of the three values";
  TJoursPlanning jours{9, 9, 9};
  std::istringstream relu(ecrit.str());
  ASSERT_TRUE(P::LireSectionJoursPlanning(relu, 5, jours));
  EXPECT_EQ(jours.PremierJour, 1);
  EXPECT_EQ(jours.DernierJour, 3);
  EXPECT_EQ(jours.NombreJours, 2);
  struct Cas {
    const char* Nom;
    std::string Octets;
    // Values outside the week are corrected and still count as read; only a block of the wrong
    // length or an absent one answers false.
    bool Lu;
    TJoursPlanning Jours;
  };
  const Cas cas[] = {
      {"days beyond the week", Entiers({12, -3, 99, 0}), true, {0, 4, 1}},
      {"a last day before the first", Entiers({12, 3, 1, 40}), true, {3, 3, 5}},
      {"a block of another length: the base's own days", Entiers({4, 1}), false, {0, 4, 5}},
      {"no section: the base's own days", "", false, {0, 4, 5}},
  };
  for (const Cas& c : cas) {
    std::istringstream flux(c.Octets);
    // Reset for each case: the last two expect the same days, so a leftover result would hide a
    // reader that wrote nothing.
    jours = {9, 9, 9};
    EXPECT_EQ(P::LireSectionJoursPlanning(flux, 5, jours), c.Lu) << c.Nom;
    EXPECT_EQ(jours.PremierJour, c.Jours.PremierJour) << c.Nom;
    EXPECT_EQ(jours.DernierJour, c.Jours.DernierJour) << c.Nom;
    EXPECT_EQ(jours.NombreJours, c.Jours.NombreJours) << c.Nom;
  }
}

TEST(Planning, TheGridIsLaidOutByResourceAndByCourse) {
  EcoleGrilles ecole;
  struct Cas {
    const char* Nom;
    // The order is columns, rows, columns on screen, rows on screen. By course, days 2 to 4 make 3
    // x 20 = 60 columns, with 2 x 20 = 40 on screen.
    P::TDisposition Obtenue, Attendue;
  };
  const Cas cas[] = {
      {"3 teachers: 6 columns seen", P::DispositionRessources(3, 20, 900), {3, 20, 6, 20}},
      {"160 teachers: as many as 60 pixels allow",
       P::DispositionRessources(160, 20, 900),
       {160, 20, 15, 20}},
      {"the default week, 4 resources",
       P::DispositionCours(4, {0, 4, 5}, 20, 400),
       {100, 4, 100, 12}},
      {"days 2 to 4 with 2 on screen", P::DispositionCours(4, {2, 4, 2}, 20, 400), {60, 4, 40, 12}},
      {"30 resources in 500 pixels",
       P::DispositionCours(30, {0, 4, 5}, 20, 500),
       {100, 30, 100, 20}},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenue, c.Attendue) << c.Nom;
  // Each day's name over its middle column.
  const std::vector<std::string> titres = P::TitresColonnesCours({0, 4, 5}, 20);
  // Must stop the test on a wrong size, since the loop below indexes all 100 entries.
  ASSERT_EQ(titres.size(), 100u);
  for (int c = 0; c < 100; ++c) {
    std::string jour;
    // With 20 places a day the names fall on columns 10, 30, 50, 70 and 90; column 50 gives 50 /
    // 20 = 2, the third day. Elsewhere the expected title stays empty.
    if (c % 20 == 10) WinJoursOuvres::NomDuJourOuvre(c / 20, jour);
    EXPECT_EQ(titres[static_cast<std::size_t>(c)], jour) << c;
  }
  // The loop would also pass if both sides were empty, so one title is checked to hold a name.
  EXPECT_FALSE(titres[10].empty());
}

}  // namespace
}  // namespace zem::tests
