// The students' study-hall slots on the generated lycée, whole weeks: the
// same students at the same places as the program found before its
// occupations were kept in memory, for the reasons and ranges that matter.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/absences/WinAbsen.h"
#include "model/BaseDeTest.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRegime.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "print/plannings/WinPermanenceEleve.h"

namespace zem::tests {
namespace {
namespace permanence_eleve_lycee {

struct TEmpreinte {
  std::uint64_t Plages = 0, Eleves = 0, Hachage = 0xcbf29ce484222325ull;
  void Ajouter(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      Hachage ^= (v >> (8 * i)) & 0xFF;
      Hachage *= 0x100000001b3ull;
    }
  }
};

TEST(PermanenceEleveLycee, WholeWeeksGiveTheSameStudentsAsBefore) {
  ReponsesScriptees reponses;
  BasesDeTest bases{false};
  bases.Nouvelle();
  generateur::TBaseGeneree g;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(2026, generateur::Lycee(), g, &erreur)) << erreur;
  WinEffectif::CalculerEffectifs();
  WinPermanenceClasse::Services.EtatCoursAPlace = [](std::uint32_t cours, std::int32_t place,
                                                     int semaine, std::uint8_t genre,
                                                     std::uint32_t ressource) {
    return WinAbsen::EtatCoursAPlace(cours, place, semaine, genre, ressource);
  };
  std::vector<std::uint32_t> regimes;
  WinRegime::Unite().Parcourir(0, [&] {
    regimes.push_back(WinRegime::Unite().NumeroCourant());
    return false;
  });
  // Every reason and range; every reason within the students' days; the
  // places without course over the whole day; the courses not held. The
  // slots of the 52 weeks, their places and students, as found before.
  struct Cas {
    std::uint8_t motifs, plages;
    std::uint64_t plages_, eleves, hachage;
  };
  const Cas cas[] = {{7, 7, 4424, 7182651, 0xd35fdd58c6e40101ull},
                     {7, 0, 3949, 1781308, 0xbe650aeb16a0011aull},
                     {4, 1, 4444, 6564309, 0x5277be8bdad2515dull},
                     {3, 1, 1285, 45916, 0x802ecd525f04b207ull}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.motifs) + " " + std::to_string(c.plages));
    TEmpreinte e;
    for (int semaine = 1; semaine <= 52; ++semaine) {
      TPermanenceEleve p;
      p.Semaine = semaine;
      p.Motifs = c.motifs;
      p.Plages = c.plages;
      p.Regimes = regimes;
      p.Calculer();
      for (const TPlagePermanence& s : p.PlagesPermanence()) {
        ++e.Plages;
        e.Ajouter(static_cast<std::uint64_t>(semaine) << 32 | static_cast<std::uint32_t>(s.Debut));
        e.Ajouter(static_cast<std::uint64_t>(s.Nombre));
        for (const std::uint32_t el : s.Eleves) {
          ++e.Eleves;
          e.Ajouter(el);
        }
      }
    }
    EXPECT_EQ(e.Plages, c.plages_);
    EXPECT_EQ(e.Eleves, c.eleves);
    EXPECT_EQ(e.Hachage, c.hachage);
  }
  WinPermanenceClasse::Services = {};
}

}  // namespace permanence_eleve_lycee
}  // namespace
}  // namespace zem::tests
