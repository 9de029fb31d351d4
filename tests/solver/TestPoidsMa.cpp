// The working data of the pedagogical weights: the week limit, the
// strongest weight of a set, the classes' weights, the subjects' summary of
// the classes chosen and the weight given to the subjects chosen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "solver/placement/WinPoidsMa.h"

namespace zem {
namespace {

// The rows run through one function for five days, and a limit left out of a row keeps its
// default. From the expected values, a day counts for its morning plus its afternoon, cut down to
// the day limit when there is one.
TEST(PoidsMa, WeekLimit) {
  struct {
    std::string Nom;
    TLimitesPoidsPedagogiques Limites;
    // Applied in the loop to index 2 of the afternoons, which makes Wednesday the third day of the
    // week.
    bool MercrediApresMidiFerme;
    // With 20, 15 and a day limit of 30, a day is min(35, 30) = 30 and five days give 150. With
    // Wednesday afternoon closed, four days of 30 plus a morning of 20 give 140. Without a day
    // limit, five days of 35 give 175. Zero stands for no week limit.
    std::int32_t Attendu;
  } const cas[] = {
      {"no limit", {.PoidsMaxDemiJournee = 100}, false, 0},
      {"a morning limit alone sets none", {.PoidsMaxDemiJournee = 100, .LimiteMatin = 20}, false, 0},
      {"half-days and a smaller day limit",
       {.PoidsMaxDemiJournee = 100, .LimiteMatin = 20, .LimiteJournee = 30, .LimiteApresMidi = 15},
       false,
       150},
      {"a closed afternoon: the morning of that day holds its own limit",
       {.PoidsMaxDemiJournee = 100, .LimiteMatin = 20, .LimiteJournee = 30},
       true,
       140},
      {"half-days without a day limit",
       {.PoidsMaxDemiJournee = 100, .LimiteMatin = 20, .LimiteApresMidi = 15},
       false,
       175},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The array of afternoons is made again for each row, so one row's closed afternoon cannot
    // leak into the next.
    std::array<bool, 7> apresMidis{};
    apresMidis[2] = c.MercrediApresMidiFerme;
    EXPECT_EQ(WinPoidsMa::CalculerLimiteSemaine(c.Limites, 5, {}, apresMidis), c.Attendu);
  }
  EXPECT_EQ(TLimitesPoidsPedagogiques::ParDefaut(8).PoidsMaxDemiJournee, 80);
}

// Bit n of the set stands for weight n, so bits 2 and 3 together give 3. The empty set gives -1,
// and so does bit 12 alone, which does not count as a weight.
TEST(PoidsMa, StrongestWeightOfASet) {
  struct {
    TEnsemblePoids Poids;
    int Attendu;
  } const cas[] = {{0, -1}, {1u << 0, 0}, {(1u << 2) | (1u << 3), 3}, {1u << 10, 10}, {1u << 12, -1}};
  for (const auto& c : cas) EXPECT_EQ(WinPoidsMa::PoidsLePlusFort(c.Poids), c.Attendu) << c.Poids;
}

// A base of three classes named out of order and four subjects.
class TBaseDeTest : public TBasePoids {
 public:
  std::map<std::uint32_t, std::string> Noms{{1, "6B"}, {2, "6A"}, {3, "5A"}};
  // The key is (class, subject). Class 3 has no link at all, while the link of class 2 with
  // subject 13 exists with weight 0: the tests need both the missing link and the zero weight.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> Liens{
      {{1, 10}, 2}, {{1, 11}, 1}, {{1, 12}, 5}, {{2, 10}, 3}, {{2, 13}, 0}};
  std::map<std::uint32_t, std::int32_t> PoidsHebdo{{1, 40}, {2, 50}, {3, 60}};
  mutable int Calculs = 0;

  // Written by hand to match the names above (5A, 6A, 6B); a name changed there must be followed
  // here.
  std::vector<std::uint32_t> ClassesParNom() const override { return {3, 2, 1}; }
  std::string NomClasse(std::uint32_t c) const override { return Noms.at(c); }
  void PoidsHebdomadaire(std::uint32_t c, std::int32_t& poids, bool& horsLimite) const override {
    ++Calculs;
    poids = PoidsHebdo.at(c);
    // With the starting weights 40, 50 and 60, class 3 alone is over 55.
    horsLimite = poids > 55;
  }
  std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t c) const override {
    std::vector<std::uint32_t> v;
    // The map is sorted by pair, so a class's subjects come out in rising order.
    for (const auto& [k, p] : Liens)
      if (k.first == c) v.push_back(k.second);
    return v;
  }
  bool PoidsLien(std::uint32_t c, std::uint32_t m, std::int32_t& poids) const override {
    const auto i = Liens.find({c, m});
    // A missing link leaves the caller's weight untouched; a test below relies on it.
    if (i == Liens.end()) return false;
    poids = i->second;
    return true;
  }
  // Covers every pair of a given class and a given subject but writes only to links that exist, so
  // giving a weight cannot create a link.
  void ModifierPoids(std::int32_t poids, const std::vector<std::uint32_t>& classes,
                     const std::vector<std::uint32_t>& matieres) override {
    for (std::uint32_t c : classes)
      for (std::uint32_t m : matieres)
        if (Liens.contains({c, m})) Liens[{c, m}] = poids;
  }
  void DecrireMatiere(std::uint32_t m, std::string& code, std::string& libelle, std::int32_t& couleur,
                      std::int32_t& rangCode, std::int32_t& rangLibelle) const override {
    code = "M" + std::to_string(m);
    // The letter falls as the number rises: subject 10 gives "Z-label" and 12 gives "X-label".
    // Sorting by label therefore reverses the order by code, and the two ranks below agree with
    // that.
    libelle = std::string(1, static_cast<char>('Z' - m % 10)) + "-label";
    couleur = static_cast<std::int32_t>(m % 3);
    rangCode = static_cast<std::int32_t>(m);
    rangLibelle = static_cast<std::int32_t>(100 - m);
  }
};

// Dereferences the optional list, so it may be called only once the list has been built.
std::vector<std::uint32_t> Ordre(const TDonneesPoids& d) {
  std::vector<std::uint32_t> v;
  for (const TPoidsMatiere& m : *d.Matieres()) v.push_back(m.Matiere);
  return v;
}

TEST(PoidsMa, SummaryOfTheSubjectsOfTheClassesChosen) {
  TBaseDeTest base;
  TDonneesPoids d(base);
  d.AjouterDuree(1, 10, 60);
  // Adds to the 60 minutes above instead of replacing them: class 1 then has 90 minutes of subject
  // 10.
  d.AjouterDuree(1, 10, 30);
  d.AjouterDuree(2, 10, 120);
  d.AjouterDuree(1, 12, 55);
  d.AjouterDuree(2, 13, 0);  // nothing recorded
  // No class is chosen yet, and the list then stays without a value rather than becoming an empty
  // one.
  d.ConstruireListeMatieres(3);
  EXPECT_FALSE(d.Matieres().has_value());
  d.ClassesChoisies = {1, 2};
  d.ConstruireListeMatieres(4);
  // Subject 11 has no minutes and subject 13 none recorded: not listed.
  ASSERT_TRUE(d.Matieres().has_value());
  EXPECT_EQ(Ordre(d), (std::vector<std::uint32_t>{12, 10}));
  // A reference into the list, read in full before the sorts below, which can put another subject
  // at index 1.
  const TPoidsMatiere& m10 = d.Matieres()->at(1);
  EXPECT_EQ(m10.Duree, 210);
  // Each class's minutes are multiplied by its own weight for the subject: 180 for class 1 and 360
  // for class 2, 540 together.
  EXPECT_EQ(m10.PoidsTotal, 90 * 2 + 120 * 3);
  EXPECT_EQ(m10.Poids, (1u << 2) | (1u << 3));
  EXPECT_EQ(m10.Code, "M10");
  // Sorts the list already built by another key; the calls swap the two subjects back and forth,
  // so a sort that did nothing would show.
  d.CalculerClesTri(5);
  EXPECT_EQ(Ordre(d), (std::vector<std::uint32_t>{10, 12}));
  d.CalculerClesTri(2);
  EXPECT_EQ(Ordre(d), (std::vector<std::uint32_t>{10, 12}));
  d.CalculerClesTri(3);
  EXPECT_EQ(Ordre(d), (std::vector<std::uint32_t>{12, 10}));
  // A class's minutes forgotten.
  d.OublierDureesClasse(1);
  // Starting at -1 lets the test tell "no minutes" from a real duration, zero included.
  std::int32_t duree = -1, poids = -1;
  d.DureeEtPoids(1, 10, duree, poids);
  EXPECT_EQ(duree, -1);
  EXPECT_EQ(poids, 2);
  d.DureeEtPoids(3, 10, duree, poids);
  // This 2 is left over from the call before: class 3 has no link with subject 10, so nothing is
  // written.
  EXPECT_EQ(poids, 2);
  // Unlike the call above, this one answers for a missing link too, with weight 1.
  EXPECT_EQ(d.PoidsClasseMatiere(3, 10), 1);
}

TEST(PoidsMa, ClassesInNameOrderComputedAgainWhenAsked) {
  TBaseDeTest base;
  TDonneesPoids d(base);
  d.CalculerPoidsClasses(3);
  ASSERT_EQ(d.Classes().size(), 3u);
  EXPECT_EQ(d.Classes()[0].Nom, "5A");
  EXPECT_EQ(d.Classes()[2].Nom, "6B");
  EXPECT_TRUE(d.Classe(3)->HorsLimite);
  // Each weight goes up by one, so the value read tells whether a class was computed again.
  base.PoidsHebdo = {{1, 41}, {2, 51}, {3, 61}};
  d.ClassesChoisies = {2};
  // With 0, the chosen class 2 is computed again and class 1 keeps its old 40.
  d.CalculerPoidsClasses(0);
  EXPECT_EQ(d.Classe(2)->Poids, 51);
  EXPECT_EQ(d.Classe(1)->Poids, 40);
  d.ClassesChoisies = {1};
  // Class 1 is chosen, yet nothing changes, as no weight has been given in this test.
  d.CalculerPoidsClasses(2);  // the classes kept by the last change of weight
  EXPECT_EQ(d.Classe(1)->Poids, 40);
  // With 1, class 3 is renewed as well though it is not chosen.
  d.CalculerPoidsClasses(1);
  EXPECT_EQ(d.Classe(1)->Poids, 41);
  EXPECT_EQ(d.Classe(3)->Poids, 61);
}

TEST(PoidsMa, AWeightGivenMovesTheChoiceToTheNextSubject) {
  TBaseDeTest base;
  TDonneesPoids d(base);
  d.AjouterDuree(1, 10, 60);
  d.AjouterDuree(1, 11, 60);
  d.AjouterDuree(1, 12, 60);
  d.ClassesChoisies = {1};
  d.ConstruireListeMatieres(2);
  d.MatieresChoisies = {10};
  // False means that a subject is left to go on to: the choice moves from 10 to 11, the next in
  // the list.
  EXPECT_FALSE(d.AppliquerPoids(7));
  EXPECT_EQ(base.Liens[std::make_pair(1u, 10u)], 7);
  EXPECT_EQ(d.MatieresChoisies, std::vector<std::uint32_t>{11});
  // The summary follows the new weight.
  EXPECT_EQ(d.Matieres()->at(0).Poids, 1u << 7);
  // "None" changes no weight; on the last subject the chooser closes.
  d.MatieresChoisies = {12};
  EXPECT_TRUE(d.AppliquerPoids(11));
  EXPECT_EQ(base.Liens[std::make_pair(1u, 12u)], 5);
  EXPECT_TRUE(d.MatieresChoisies.empty());
  // Several subjects take the weight together, and the result is true although subject 12 still
  // follows them in the list. Zero is written as a real weight, unlike the 11 above.
  d.MatieresChoisies = {10, 11};
  EXPECT_TRUE(d.AppliquerPoids(0));
  EXPECT_EQ(base.Liens[std::make_pair(1u, 11u)], 0);
}

}  // namespace
}  // namespace zem
