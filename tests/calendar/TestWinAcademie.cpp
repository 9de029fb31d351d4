// The académies: a postal code gives its département and académie, an
// académie its zone, a name is found whatever its case and accents.

#include <gtest/gtest.h>

#include "calendar/WinAcademie.h"

namespace zem::tests {
namespace {

TEST(WinAcademie, LeCodePostalDonneLeDepartementEtLAcademie) {
  struct Cas {
    const char* Code;
    int Departement;
    const char* Academie;
    const char* Zone;
  };
  // A code starting with 97 or 98 gives three digits, 97400 giving 974, where 75005 gives 75. An
  // unassigned number, a letter or an empty code gives 0.
  const Cas cas[] = {
      {"75005", 75, "Paris", "C"},         {"01000", 1, "Lyon", "A"},
      {"13001", 13, "Aix-Marseille", "B"}, {"97400", 974, "Réunion", "Réunion"},
      {"98800", 988, "Nouvelle Calédonie", "Nouvelle Calédonie"},
      {"20000", 20, "Corse", "Corse"},     {"96000", 0, nullptr, ""},
      {"00100", 0, nullptr, ""},           {"7A001", 0, nullptr, ""},
      {"", 0, nullptr, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(WinAcademie::DepartementDuCodePostal(c.Code), c.Departement) << c.Code;
    const int a = WinAcademie::AcademieDuCodePostal(c.Code);
    if (c.Academie) {
      ASSERT_GT(a, 0) << c.Code;
      // Académies are numbered from 1 and the array from 0, hence a - 1; the assertion above keeps
      // 0 from being used as an index.
      EXPECT_STREQ(WinAcademie::Academies[static_cast<std::size_t>(a - 1)].Nom, c.Academie);
    } else {
      EXPECT_EQ(a, 0) << c.Code;
    }
    // Checked for 0 too: no académie gives an empty zone.
    EXPECT_EQ(WinAcademie::TexteZone(a), c.Zone) << c.Code;
  }
}

// Lower case without accents and capitals with a cedilla both match; an unknown name gives 0.
TEST(WinAcademie, UnNomEstTrouveSansEgardALaCasseNiAuxAccents) {
  EXPECT_EQ(WinAcademie::AcademieDeNom("creteil"), 8);
  EXPECT_EQ(WinAcademie::AcademieDeNom("BESANÇON"), 3);
  EXPECT_EQ(WinAcademie::AcademieDeNom("Atlantide"), 0);
}

}  // namespace
}  // namespace zem::tests
