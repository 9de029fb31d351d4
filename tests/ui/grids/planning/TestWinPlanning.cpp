// The planning's layout by resource and by course, and the run of days read
// back from the settings file, checked and bounded whatever the file holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/relations/WinJoursOuvres.h"
#include "support/DossierTemporaire.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/planning/WinPlanning.h"

namespace zem::tests {
namespace {

namespace P = WinPlanning;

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
    bool Avant704, Avant1001;
    bool Lu;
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
    TJoursPlanning jours{9, 9, 9};
    EXPECT_EQ(P::LireConfigurationPlanning(flux, c.Avant704, c.Avant1001, 5, jours), c.Lu) << c.Nom;
    EXPECT_EQ(jours.PremierJour, c.Jours.PremierJour) << c.Nom;
    EXPECT_EQ(jours.DernierJour, c.Jours.DernierJour) << c.Nom;
    EXPECT_EQ(jours.NombreJours, c.Jours.NombreJours) << c.Nom;
    if (c.Suivant >= 0) {
      char octets[4] = {};
      ASSERT_TRUE(flux.read(octets, 4)) << c.Nom;
      EXPECT_EQ(static_cast<std::uint8_t>(octets[0]), c.Suivant) << c.Nom;
    }
  }
  // Written as read.
  std::ostringstream ecrit;
  P::EcrireConfigurationPlanning(ecrit, {1, 2, 2});
  EXPECT_EQ(ecrit.str(), Entiers({1, 2, 2}));
}

// The days kept among the program's settings come back through the settings
// file's reader: what the user chose as it was, a damaged value within the
// week, and a value that is not one leaves the days as they are.
TEST(Planning, TheDaysKeptInTheProgramsSettingsAreReadBackBounded) {
  EcoleGrilles ecole;
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  TJoursPlanning jours{9, 9, 9};
  EXPECT_FALSE(P::RelireJoursPlanning(5, jours)) << "nothing kept yet";
  EXPECT_EQ(jours.PremierJour, 9);
  P::MemoriserJoursPlanning({1, 3, 2});
  EXPECT_EQ(Registre::LireSession("JoursPlanning"), "010000000300000002000000");
  ASSERT_TRUE(P::RelireJoursPlanning(5, jours));
  EXPECT_EQ(jours.PremierJour, 1);
  EXPECT_EQ(jours.DernierJour, 3);
  EXPECT_EQ(jours.NombreJours, 2);
  struct Cas {
    const char* Nom;
    const char* Valeur;
    bool Lu;
    TJoursPlanning Jours;
  };
  const Cas cas[] = {
      {"days beyond the week, in lower-case digits", "fdffffff6300000000000000", true, {0, 4, 1}},
      {"a last day before the first", "030000000100000028000000", true, {3, 3, 5}},
      {"too short: the base's own days", "01000000", false, {0, 4, 5}},
      {"not hexadecimal: left as it is", "01000000030000000200000G", false, {9, 9, 9}},
      {"an odd count of digits: left as it is", "010", false, {9, 9, 9}},
  };
  for (const Cas& c : cas) {
    Registre::EcrireSession("JoursPlanning", c.Valeur);
    jours = {9, 9, 9};
    EXPECT_EQ(P::RelireJoursPlanning(5, jours), c.Lu) << c.Nom;
    EXPECT_EQ(jours.PremierJour, c.Jours.PremierJour) << c.Nom;
    EXPECT_EQ(jours.DernierJour, c.Jours.DernierJour) << c.Nom;
    EXPECT_EQ(jours.NombreJours, c.Jours.NombreJours) << c.Nom;
  }
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

TEST(Planning, TheGridIsLaidOutByResourceAndByCourse) {
  EcoleGrilles ecole;
  struct Cas {
    const char* Nom;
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
  ASSERT_EQ(titres.size(), 100u);
  for (int c = 0; c < 100; ++c) {
    std::string jour;
    if (c % 20 == 10) WinJoursOuvres::NomDuJourOuvre(c / 20, jour);
    EXPECT_EQ(titres[static_cast<std::size_t>(c)], jour) << c;
  }
  EXPECT_FALSE(titres[10].empty());
}

}  // namespace
}  // namespace zem::tests
