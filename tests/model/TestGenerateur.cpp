// The generated bases: made through the tables' routines for several seeds,
// every table's check holding without correction, the same seed giving the
// same base, and the base going through writing and reading unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

class BasesGenerees : public ::testing::Test {
 protected:
  // A new base filled from the seed; the names of the tables whose check fails.
  std::vector<std::string> Generer(std::uint64_t graine, Gen::TBaseGeneree& base) {
    bases_.Nouvelle();
    std::string erreur;
    EXPECT_TRUE(Gen::Generer(graine, Gen::College(), base, &erreur)) << "refused at " << erreur;
    return Incorrectes();
  }
  // The tables whose check fails; their messages, when some fail, shown as
  // failures of the test.
  std::vector<std::string> Incorrectes() {
    const std::vector<std::string> tables = Gen::TablesIncorrectes();
    for (const std::string& t : tables) UniteTable::Trouver(t)->VerifierTable(false, true);
    return tables;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // The tables of a base file: what follows its header and parameter block
  // (the parameters' worked days of a new base depend on the bases made
  // before it in the process).
  static std::vector<std::uint8_t> Tables(const std::string& fichier) {
    const std::vector<std::uint8_t> f = LireOctets(fichier);
    if (f.size() < 20) return f;
    const std::size_t debut = 20 + OctetsFichier::Lire32(&f[4]) + OctetsFichier::Lire32(&f[8]);
    return debut < f.size()
               ? std::vector<std::uint8_t>(f.begin() + static_cast<std::ptrdiff_t>(debut), f.end())
               : f;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(BasesGenerees, ACollegeOfEverySeedHoldsEveryTablesCheck) {
  for (const std::uint64_t graine : {1ull, 2ull, 77ull, 123456789ull}) {
    Gen::TBaseGeneree base;
    EXPECT_EQ(Generer(graine, base), std::vector<std::string>{}) << "seed " << graine;
    const Gen::TTaille t = Gen::College();
    EXPECT_EQ(base.Professeurs.size(), t.Professeurs);
    EXPECT_EQ(base.Classes.size(), t.Classes);
    EXPECT_EQ(base.Eleves.size(), t.Eleves);
    EXPECT_EQ(base.Cours.size(), t.Cours);
    EXPECT_GE(base.Liens, 3 * t.Cours) << "seed " << graine;
    EXPECT_FALSE(base.Parties.empty());
    EXPECT_FALSE(base.Periodes.empty());
    EXPECT_FALSE(base.Absences.empty());
    EXPECT_GT(base.Responsables.size(), t.Eleves / 2);
    EXPECT_GT(base.Disponibilites, 0u);
    EXPECT_TRUE(reponses_.MessagesAffiches().empty()) << reponses_.MessagesAffiches()[0].Texte;
    bases_.Liberer(0);
  }
}

TEST_F(BasesGenerees, TheSameSeedGivesTheSameFileAndAnotherSeedAnother) {
  const HorlogeFixe horloge(EncodeDate(2025, 10, 6) + 0.4375);
  Gen::TBaseGeneree a, b, c;
  Generer(5, a);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("A.ZEM")));
  bases_.Liberer(0);
  Generer(5, b);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("B.ZEM")));
  bases_.Liberer(0);
  Generer(6, c);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("C.ZEM")));
  EXPECT_TRUE(Tables(Fichier("A.ZEM")) == Tables(Fichier("B.ZEM")));
  EXPECT_FALSE(Tables(Fichier("A.ZEM")) == Tables(Fichier("C.ZEM")));
}

TEST_F(BasesGenerees, AGeneratedBaseIsReadBackAndWrittenTheSame) {
  Gen::TBaseGeneree base;
  Generer(9, base);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Un.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Un.ZEM"), 1));
  EXPECT_EQ(Incorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Deux.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Un.ZEM")) == LireOctets(Fichier("Deux.ZEM")));
}

}  // namespace
}  // namespace zem::tests
