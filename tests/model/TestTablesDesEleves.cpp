// The reference tables of the students' records: towns, countries, regimes
// and exit regimes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "TablesDeReference.h"
#include "framework/ArrayOfCardinal.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinVille.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

using Textes = std::vector<std::string>;

// Exercises each table through functions that work on a current record: a creation that succeeds
// leaves its record current, so a test reads its number or changes it straight after. SetUp gives
// each test a new base; the tests of record use make bases of their own, and the merge tests fill
// base 1 as the source, then base 0 as the target. TearDown requires an empty command list, so a
// test must leave no command behind.
class TablesDesEleves : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  BasesDeTest bases_{false};
};

// ---- Towns

TEST_F(TablesDesEleves, ATownHasANameThatIsUniqueWhateverItsCase) {
  EXPECT_EQ(WinVille::NombreDeVilles(), 0u);
  EXPECT_FALSE(WinVille::CreerVille(""));
  // This insertion goes round CreerVille, with a buffer that holds just the initial values. The
  // empty name is refused here too, and DernierIdent stays at 0: neither refusal has used up an
  // Ident.
  TVille* v = WinVille::Unite().Tampon();
  WinVille::InitialiserVille(*v);
  EXPECT_FALSE(WinVille::InsererVilleCourante());
  EXPECT_EQ(WinVille::Unite().DernierIdent(), 0u);
  // A label keeps 30 characters, so the cut falls after the Y of Yvette. The name in capitals is
  // refused because uniqueness is judged on the stored label whatever the case, accented letters
  // included.
  ASSERT_TRUE(WinVille::CreerVille("Saint-Rémy-lès-Chevreuse sur Yvette"));
  EXPECT_EQ(WinVille::LibelleVilleCourante(), "Saint-Rémy-lès-Chevreuse sur Y");
  EXPECT_FALSE(WinVille::CreerVille("SAINT-RÉMY-LÈS-CHEVREUSE SUR Y"));
  ASSERT_TRUE(WinVille::CreerVille("Orsay"));
  // The full name is longer than a stored label and still finds the town, so the search must
  // compare no more than the 30 characters kept.
  EXPECT_TRUE(WinVille::AllerALaVilleDeLibelle("saint-rémy-lès-chevreuse sur yvette"));
  EXPECT_EQ(WinVille::IdentVille(WinVille::Unite().NumeroCourant()), 1u);
  EXPECT_EQ(WinVille::NumeroVilleParDefaut(), 0u);
  EXPECT_EQ(WinVille::DecrireVille(2, {0, 3}, "", 0, false, false),
            "Ville : N°2; Libelle = 'Orsay';");
}

// A town any record names is used, whichever table it is: a town of
// students only is no longer taken for unused (and deleted with the towns
// that no parent names).
TEST_F(TablesDesEleves, ATownIsUnusedOnlyWhenNoRecordOfAnyTableNamesIt) {
  for (int bit : {WinVille::BitResponsables, WinVille::BitEleves, WinVille::BitElevesGEP}) {
    SCOPED_TRACE(bit);
    // Each turn of the loop has its own bases and its own referent table, declared under the bit
    // being tried, so a use seen under one bit cannot come from the turn before.
    ReferentDeTest referents("VILLE", bit);
    BasesDeTest bases(false);
    bases.Nouvelle();
    referents.Declarer();
    ASSERT_TRUE(WinVille::CreerVille("Orsay"));
    const std::uint32_t orsay = WinVille::Unite().NumeroCourant();
    EXPECT_TRUE(WinVille::EstVilleInutilisee());
    ASSERT_NE(referents.Creer(orsay), 0u);
    ASSERT_TRUE(WinVille::AllerALaVille(orsay));
    EXPECT_FALSE(WinVille::EstVilleInutilisee());
  }
}

// ---- Countries

std::uint32_t Pays(const char* nom, const char* nationalite, const char* code = "") {
  // Gives 0 when the creation is refused, so a caller can tell a duplicate from a new country;
  // otherwise the number of the record just created, which is current.
  return WinPays::CreerPays(nom, nationalite, code) ? WinPays::Unite().NumeroCourant() : 0;
}

// Any number of countries may have no nationality; the others' are unique.
TEST_F(TablesDesEleves, AnEmptyNationalityIsNoKeyOfTheCountries) {
  const std::uint32_t france = Pays("France", "Française", "FRA");
  ASSERT_NE(france, 0u);
  EXPECT_EQ(Pays("Royaume de France", "FRANÇAISE"), 0u);
  EXPECT_EQ(Pays("FRANCE", "Autre"), 0u);
  const std::uint32_t antarctique = Pays("Antarctique", "");
  const std::uint32_t monaco = Pays("Monaco", "");
  ASSERT_NE(antarctique, 0u);
  ASSERT_NE(monaco, 0u);
  // Two countries now have an empty nationality, yet a search for it finds neither.
  EXPECT_FALSE(WinPays::AllerAuPaysDeNationalite(""));
  EXPECT_TRUE(WinPays::AllerAuPaysDeNationalite("française"));
  EXPECT_EQ(WinPays::Unite().NumeroCourant(), france);
  // A nationality given, taken, or taken away.
  ASSERT_TRUE(WinPays::AllerAuPays(monaco));
  EXPECT_FALSE(WinPays::ModifierNationalitePaysCourant("française"));
  EXPECT_TRUE(WinPays::ModifierNationalitePaysCourant("Monégasque"));
  EXPECT_TRUE(WinPays::ModifierNationalitePaysCourant(""));
  ASSERT_TRUE(WinPays::AllerAuPays(france));
  EXPECT_TRUE(WinPays::ModifierNationalitePaysCourant(""));
  EXPECT_EQ(WinPays::NationalitePays(france), "");
  EXPECT_EQ(WinPays::CodePays(france), "FRA");
  EXPECT_EQ(WinPays::NomPays(99), "");
  EXPECT_EQ(WinPays::DecrirePays(france, {3, 4, 5}, "", 0, false, false),
            "Pays : Nom = 'France'; Nationalite = ''; Code = 'FRA';");
}

// Being used and being protected are two questions. A country named under BitEleves counts as used
// in UtilisationsPaysCourant, but PaysNonSupprimable stays false for it.
TEST_F(TablesDesEleves, ACountryUsedByGEPStudentsOrPlacesCannotBeDeleted) {
  struct Cas {
    int bit;
    bool nonSupprimable;
  };
  for (const Cas c : {Cas{WinPays::BitEleves, false}, Cas{WinPays::BitElevesGEP, true},
                      Cas{WinPays::BitLieux, true}}) {
    SCOPED_TRACE(c.bit);
    ReferentDeTest referents("PAYS", c.bit);
    BasesDeTest bases(false);
    bases.Nouvelle();
    referents.Declarer();
    const std::uint32_t p = Pays("Italie", "Italienne");
    EXPECT_FALSE(WinPays::PaysNonSupprimable());
    ASSERT_NE(referents.Creer(p), 0u);
    ASSERT_TRUE(WinPays::AllerAuPays(p));
    EXPECT_EQ(WinPays::PaysNonSupprimable(), c.nonSupprimable);
    // The answer has one bit set for the table that names the country: a bit numbered 2 would give
    // 4.
    EXPECT_EQ(WinPays::UtilisationsPaysCourant(0xF), 1u << c.bit);
  }
}

// Follows five source countries into a base of three. Espagne and Brésil are found by name and
// Portugal by its nationality; España and Chili match nothing and are copied as 4 and 5. The
// target's Espagne has no nationality, and neither has Chili, yet they are not taken for the same
// country.
TEST_F(TablesDesEleves, AMergedCountryIsTheOneOfItsNameElseOfItsNationality) {
  bases_.Nouvelle(1);
  Pays("Espagne", "Espagnole");
  Pays("España", "ESPAGNOLE ");  // another nationality: the blank counts
  Pays("Portugal", "Portugaise");
  Pays("Brésil", "");
  Pays("Chili", "");
  bases_.Nouvelle(0);
  const std::uint32_t espagne = Pays("Espagne", "");
  const std::uint32_t portugal = Pays("République portugaise", "portugaise");
  const std::uint32_t bresil = Pays("Brésil", "Brésilienne");
  WinTranslation::Creer();
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(LibellesDe(WinPays::Unite()),
            (Textes{"Espagne", "République portugaise", "Brésil", "España", "Chili"}));
  const std::uint32_t attendus[] = {espagne, 4, portugal, bresil, 5};
  // TraduireReference replaces the number in place with the one noted during the merge: source 3,
  // Portugal, becomes 2, the number of République portugaise.
  for (std::uint32_t source = 1; source <= 5; ++source) {
    std::uint32_t r = source;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinPays::Unite().Handle())) << source;
    EXPECT_EQ(r, attendus[source - 1]) << source;
  }
  // The records matched keep their own values.
  EXPECT_EQ(WinPays::NationalitePays(bresil), "Brésilienne");
}

// The third record repeats the nationality of the first, so no country is made for it and its
// place stands for country 1. Places 1 to 4 thus translate to 1, 2, 1 and 3, and Andorre, fourth
// in the file, gets Ident 3.
TEST_F(TablesDesEleves, OldFormatCountriesAreNamedByTheirPlaceAndRepeatsStandForTheFirst) {
  std::vector<std::uint8_t> f(4 * 66, 0);
  const auto pays = [&](int i, const char* code, const char* nom, const char* nationalite) {
    // Record i starts at i times 66, with the code at 0, the name at 4 and the nationality at 35:
    // the nationality of Italie, record 1, goes to byte 101.
    const std::size_t o = static_cast<std::size_t>(i) * 66;
    EcrireTexte(f, o, code);
    EcrireTexte(f, o + 4, nom);
    EcrireTexte(f, o + 35, nationalite);
  };
  pays(0, "FRA", "France", "Française");
  pays(1, "ITA", "Italie", "Italienne");
  pays(2, "FR", "République française", "française");  // the nationality of the first
  pays(3, "AND", "Andorre", "");
  LireAncienFormat(WinPays::Unite(), V(9, 0, 0, 0), f, 4);
  EXPECT_EQ(LibellesDe(WinPays::Unite()), (Textes{"France", "Italie", "Andorre"}));
  const std::uint32_t attendus[] = {1, 2, 1, 3};
  for (std::uint32_t rang = 1; rang <= 4; ++rang) {
    std::uint32_t r = rang;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinPays::Unite().Handle())) << rang;
    EXPECT_EQ(r, attendus[rang - 1]) << rang;
  }
  EXPECT_EQ(WinPays::IdentPays(3), 3u);
  EXPECT_EQ(WinPays::CodePays(1), "FRA");
  ASSERT_EQ(NetBase::Courante()->PertesLecture().size(), 1u);
  EXPECT_EQ(NetBase::Courante()->PertesLecture()[0].Doublons, Textes{"République française"});
}

// ---- Regimes

TEST_F(TablesDesEleves, ANewBaseHoldsTheDefaultRegimeAndTheThreeStandardOnes) {
  EXPECT_EQ(LibellesDe(WinRegime::Unite()),
            (Textes{"", "Externe", "Interne", "Demi-pensionnaire"}));
  EXPECT_EQ(WinRegime::NumeroRegimeParDefaut(), 1u);
  EXPECT_EQ(WinRegime::IdentRegime(4), 4u);
  EXPECT_EQ(LibellesDe(WinRegimeSortie::Unite()), Textes{""});
  EXPECT_EQ(WinRegimeSortie::NumeroRegimeSortieParDefaut(), 1u);
  // A reset creates the standard regimes only beside the default one alone.
  WinRegime::CreerRegimesParDefaut();
  EXPECT_EQ(WinRegime::NombreDeRegimes(), 4u);
  // The three deletions succeed with the numbers as first given, so deleting a record does not
  // renumber those after it. With Interne beside the default regime the reset then adds nothing;
  // once it is gone, the three standard ones come back in their order.
  for (std::uint32_t n : {2u, 3u, 4u}) ASSERT_TRUE(WinRegime::SupprimerRegime(n, false));
  ASSERT_TRUE(WinRegime::CreerRegime("Interne"));
  const std::uint32_t interne = WinRegime::Unite().NumeroCourant();
  WinRegime::CreerRegimesParDefaut();
  EXPECT_EQ(LibellesDe(WinRegime::Unite()), (Textes{"", "Interne"}));
  ASSERT_TRUE(WinRegime::SupprimerRegime(interne, false));
  WinRegime::CreerRegimesParDefaut();
  EXPECT_EQ(LibellesDe(WinRegime::Unite()),
            (Textes{"", "Externe", "Interne", "Demi-pensionnaire"}));
}

TEST_F(TablesDesEleves, TheDefaultRegimesAreNeitherChangedNorDeletedUnlessForced) {
  ASSERT_TRUE(WinRegime::AllerAuRegimeParDefaut());
  EXPECT_TRUE(WinRegime::RegimeNonSupprimable());
  EXPECT_FALSE(WinRegime::ModifierLibelleCourtRegimeCourant("DEF"));
  EXPECT_FALSE(WinRegime::ModifierCodeGEPRegimeCourant("0"));
  EXPECT_FALSE(WinRegime::SupprimerRegimeCourant(false));
  ASSERT_TRUE(WinRegimeSortie::AllerAuRegimeSortieParDefaut());
  EXPECT_FALSE(WinRegimeSortie::ModifierDescriptionRegimeSortieCourant("x"));
  EXPECT_TRUE(WinRegimeSortie::SupprimerRegimeSortieCourant(true));
  EXPECT_EQ(WinRegimeSortie::NumeroRegimeSortieParDefaut(), 0u);
  // Labels unique, GEP codes not.
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeLibelleLong("externe"));
  EXPECT_FALSE(WinRegime::ModifierLibelleLongRegimeCourant("INTERNE"));
  EXPECT_TRUE(WinRegime::ModifierCodeGEPRegimeCourant("2"));
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeLibelleLong("Interne"));
  EXPECT_TRUE(WinRegime::ModifierCodeGEPRegimeCourant("2"));
  // Two regimes now carry this code, and the search gives Externe, which comes before Interne in
  // the table.
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeCodeGEP("2"));
  EXPECT_EQ(WinRegime::LibelleLongRegimeCourant(), "Externe");
}

// The text is the code alone when the description is empty, else the code, a dash and the
// description. A code keeps three characters, so AUTORISE shows as AUT, and lib is refused because
// LIB is taken.
TEST_F(TablesDesEleves, TheTextOfAnExitRegime) {
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("LIB", ""));
  EXPECT_EQ(WinRegimeSortie::LibelleRegimeSortieCourant(), "LIB");
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("AUTORISE", "Sorties libres"));
  EXPECT_EQ(WinRegimeSortie::LibelleRegimeSortieCourant(), "AUT - Sorties libres");
  EXPECT_FALSE(WinRegimeSortie::CreerRegimeSortie("lib", "autre"));
  EXPECT_EQ(WinRegimeSortie::LibelleRegimeSortie(99), "");
  EXPECT_EQ(WinRegimeSortie::DecrireRegimeSortie(2, {0, 3, 4}, "", 0, false, false),
            "RegimeSortie : N°2; Code = 'LIB'; Description = '';");
}

// Whether a student in a class has a regime is asked of a replaceable service, so a plain
// condition on the number does here without any student. The list returned holds the numbers for
// which it answers true.
TEST_F(TablesDesEleves, TheRegimesOfStudentsInAClass) {
  TArrayOfCardinal regimes;
  WinRegime::RegimesUtilises(regimes);
  EXPECT_EQ(regimes.NombreElements(), 0);
  WinRegime::Services.RegimeDUnEleveEnClasse = [](std::uint32_t r) { return r == 2 || r == 4; };
  WinRegime::RegimesUtilises(regimes);
  EXPECT_EQ(regimes.Elements(), (std::vector<std::uint32_t>{2, 4}));
  WinRegimeSortie::Services.RegimeSortieDUnEleveEnClasse = [](std::uint32_t r) { return r == 1; };
  // The list still holds 2 and 4 from the regimes; finding 1 alone shows that the call empties it
  // before filling it.
  WinRegimeSortie::RegimesSortieUtilises(regimes);
  EXPECT_EQ(regimes.Elements(), (std::vector<std::uint32_t>{1}));
}

// Both bases hold the default and standard regimes, which a merge without matching would double.
// The target's Externe is put in capitals so that it differs from the source's by case alone: one
// record results, and it keeps the target's writing. ABC falls on abc in the same way.
TEST_F(TablesDesEleves, AMergedRegimeIsTheOneOfItsLabelWhateverItsCase) {
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinRegime::CreerRegime("Interne-externe"));
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("ABC", "Une"));
  bases_.Nouvelle(0);
  ASSERT_TRUE(WinRegime::AllerAuRegimeDeLibelleLong("Externe"));
  ASSERT_TRUE(WinRegime::ModifierLibelleLongRegimeCourant("EXTERNE"));
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("abc", "Autre"));
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(LibellesDe(WinRegime::Unite()),
            (Textes{"", "EXTERNE", "Interne", "Demi-pensionnaire", "Interne-externe"}));
  EXPECT_EQ(LibellesDe(WinRegimeSortie::Unite()), (Textes{"", "abc"}));
  EXPECT_EQ(WinRegimeSortie::DescriptionRegimeSortie(2), "Autre");
}

}  // namespace
}  // namespace zem::tests
