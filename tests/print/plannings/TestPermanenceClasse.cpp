// The classes' study-hall ranges of a week on the small school (6A with its
// partitions Langues and Demi, 5B without parts): classes listed for
// themselves or through their free parts, links between parts that make a
// part busy or its head count uncertain, the day limits of each class and
// part, the course states that count, runs merged within a day, public
// holidays and weeks outside the year.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "model/CoursDeLEcoleDeTest.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/plannings/WinPermanenceClasse.h"

namespace zem::tests {
namespace {
namespace permanence_classe {

using P = TPermanenceClasse;
namespace W = WinPermanenceClasse;
constexpr std::uint8_t KClasse = 2, KPartie = 3;

class PermanenceClasse : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    W::Services = {};
    auto& infos = WinPreference::InfosBaseCourante();
    infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
    for (int s = 1; s <= 52; ++s) (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
    infos.DemiPension.DebutDemiPension = 0;
    infos.DemiPension.FinDemiPension = 0;
    ppj_ = W::PlacesParJour();
    ASSERT_GE(ppj_, 8);
    ASSERT_GE(W::NombreJours(), 2);
  }
  void TearDown() override {
    W::Services = {};
    CoursDeLEcoleDeTest::TearDown();
  }
  std::uint32_t Cours(std::uint32_t ressource, std::uint8_t genre, std::int32_t place) {
    const std::uint32_t c = NouveauCours();
    Lier(c, ressource, genre);
    Fixer(c, &TCours::Etat, std::uint8_t{3});
    Fixer(c, &TCours::Place, place);
    Fixer(c, &TCours::Duree, std::int32_t{1});
    Fixer(c, &TCours::DomaineCours, Semaines(1, 52));
    return c;
  }
  std::string Nom(std::uint8_t genre, std::uint32_t n) const {
    return genre == KClasse ? WinClasse::Unite().Valeur(n, &TClasse::Nom)
                            : WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Nom);
  }
  // A range as "its names, by Numero (6A was made first), ? after an uncertain part"; "-" when none.
  std::string Texte(const TPlagePermanenceClasse* g) const {
    if (!g) return "-";
    std::string t;
    for (std::int32_t i = 1; i <= g->NombreRessources(); ++i) {
      std::uint8_t genre = 0;
      std::uint32_t n = 0;
      g->Ressource(i, genre, n);
      t += (t.empty() ? "" : " ") + Nom(genre, n) +
           (genre == KPartie && g->EstIncertaine(n) ? "?" : "");
    }
    return t;
  }
  void Calculer(P& p, std::uint8_t motifs, std::uint8_t plages, int semaine = 1) {
    p.Semaine = static_cast<std::uint8_t>(semaine);
    p.Motifs = motifs;
    p.PlagesHoraires = plages;
    p.Population = P::PopulationTout;
    p.Calculer();
  }
  // The ranges of the given places of the first day.
  std::vector<std::string> Places(std::uint8_t motifs, std::uint8_t plages,
                                  const std::vector<std::int32_t>& places) {
    P p;
    Calculer(p, motifs, plages);
    std::vector<std::string> v;
    for (const std::int32_t place : places) v.push_back(Texte(p.PlagePermanence(place)));
    return v;
  }
  std::int32_t ppj_ = 0;
};

TEST_F(PermanenceClasse, PlacesWithoutCourseListClassesOrTheirFreeParts) {
  namespace L = WinRelationPartiesDeClasse;
  struct Cas {
    const char* nom;
    std::uint8_t genre;  // of the course at place 3
    bool g1G2Liees;      // G1 and G2, of one partition, linked
    std::string attendu;
  };
  const Cas cas[] = {
      {"no course: the class itself", 0, false, "6A 5B"},
      {"the class's course: not free", KClasse, false, "5B"},
      {"G1 busy: the parts linked to it in the other partition are busy, G2 is free", KPartie,
       false, "5B G2"},
      {"G2 linked to G1 of its own partition: uncertain", KPartie, true, "5B G2?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    if (c.genre == KClasse) Cours(e_.c6A, KClasse, 3);
    if (c.genre == KPartie) Cours(e_.g1, KPartie, 3);
    if (c.g1G2Liees) {
      ASSERT_TRUE(L::CreerRelationsPartiesDeClasse(e_.g1, e_.g2, false));
    }
    EXPECT_EQ(Places(P::MotifSansCours, P::PlageDebutFin, {3}), std::vector<std::string>{c.attendu});
    P p;
    Calculer(p, P::MotifSansCours, P::PlageDebutFin);
    const TPlagePermanenceClasse* g = p.PlagePermanence(3);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->TexteEffectif().back() == '?', c.g1G2Liees);
    TearDown();
  }
}

TEST_F(PermanenceClasse, NoMotifOrAWeekOutsideTheYearGivesNoRange) {
  P p;
  Calculer(p, 0, 7);
  EXPECT_TRUE(p.Plages().empty());
  Calculer(p, 7, 7, 60);
  EXPECT_TRUE(p.Plages().empty());
  auto& infos = WinPreference::InfosBaseCourante();
  infos.SemainesQ2 = TypeDomaineHebdomadaire{};
  Calculer(p, 7, 7, 2);
  EXPECT_TRUE(p.Plages().empty()) << "a week neither A nor B";
  Calculer(p, 7, 7, 1);
  EXPECT_FALSE(p.Plages().empty());
}

TEST_F(PermanenceClasse, OnlyThePlacesWithinADayOfCoursesCountUnlessTheWholeDayIsTicked) {
  // 5B: places 2 and 5; 6A: G1 at 1 and Anglais at 6 (so 6A's day is 1 to 6).
  Cours(e_.c5B, KClasse, 2);
  Cours(e_.c5B, KClasse, 5);
  Cours(e_.g1, KPartie, 1);
  Cours(e_.g1, KPartie, 6);
  struct Cas {
    const char* nom;
    std::uint8_t plages;
    std::vector<std::string> attendus;  // places 0 to 7
  };
  const Cas cas[] = {
      // G2 is free at 1 and 6 but nothing is held for it that day.
      {"within each day", 0, {"-", "-", "6A", "6A 5B", "6A 5B", "6A", "-", "-"}},
      {"the whole day", P::PlageDebutFin, {"6A 5B", "5B G2", "6A", "6A 5B", "6A 5B", "6A", "5B G2", "6A 5B"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Places(P::MotifSansCours, c.plages, {0, 1, 2, 3, 4, 5, 6, 7}), c.attendus);
  }
}

TEST_F(PermanenceClasse, ALinkedPartsHeldCoursesWidenThePartsDay) {
  // 6A's own course at 1; Anglais busy at 5; G1 at 7. Allemand is free at 5
  // (Anglais is of its own partition and not linked to it); its day runs to
  // 7 only through G1, linked to it.
  Cours(e_.c6A, KClasse, 1);
  Cours(e_.anglais, KPartie, 5);
  const std::uint32_t g1 = Cours(e_.g1, KPartie, 7);
  EXPECT_EQ(Places(P::MotifSansCours, 0, {5}), std::vector<std::string>{"Allemand"});
  // G1's course not replaced: no longer held, Allemand's day ends at 1.
  W::Services.EtatCoursAPlace = [&](std::uint32_t cours, std::int32_t, int, std::uint8_t,
                                    std::uint32_t) -> std::uint8_t { return cours == g1 ? 4 : 0; };
  EXPECT_EQ(Places(P::MotifSansCours, 0, {5}), std::vector<std::string>{"-"});
}

TEST_F(PermanenceClasse, AnUncertainPartLeftOutOfTheRangeMakesNoQuestionMark) {
  namespace L = WinRelationPartiesDeClasse;
  ASSERT_TRUE(L::CreerRelationsPartiesDeClasse(e_.g1, e_.g2, false));
  // 5B busy around place 3; G1's course at 3 is not replaced, so it is
  // busy for its class but holds nothing: G2 is uncertain there, and outside
  // its day (nothing held for it on that day).
  Cours(e_.c5B, KClasse, 2);
  Cours(e_.c5B, KClasse, 4);
  const std::uint32_t g1 = Cours(e_.g1, KPartie, 3);
  W::Services.EtatCoursAPlace = [&](std::uint32_t cours, std::int32_t, int, std::uint8_t,
                                    std::uint32_t) -> std::uint8_t { return cours == g1 ? 4 : 0; };
  P p;
  Calculer(p, P::MotifSansCours, 0);
  const TPlagePermanenceClasse* g = p.PlagePermanence(3);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Texte(g), "5B");
  EXPECT_TRUE(g->PartiesIncertaines.empty());
  EXPECT_EQ(g->TexteEffectif().find('?'), std::string::npos);
}

TEST_F(PermanenceClasse, CancelledCoursesCountByTheirState) {
  const std::uint32_t c5B = Cours(e_.c5B, KClasse, 2);
  const std::uint32_t g1 = Cours(e_.g1, KPartie, 2);
  std::uint8_t etat5B = 0, etatG1 = 0;
  W::Services.EtatCoursAPlace = [&](std::uint32_t cours, std::int32_t, int, std::uint8_t,
                                    std::uint32_t) -> std::uint8_t {
    return cours == c5B ? etat5B : cours == g1 ? etatG1 : 0;
  };
  struct Cas {
    const char* nom;
    std::uint8_t motifs, etat5B, etatG1;
    std::string attendu;
  };
  const Cas cas[] = {
      {"not replaced, motif 1", P::MotifNonRemplace, 4, 4, "5B G1"},
      {"not replaced, motif 2 only", P::MotifPermanence, 4, 4, "-"},
      {"turned into study hall, motif 2", P::MotifPermanence, 3, 0, "5B"},
      {"replaced: no one", P::MotifNonRemplace | P::MotifPermanence, 5, 5, "-"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    etat5B = c.etat5B;
    etatG1 = c.etatG1;
    EXPECT_EQ(Places(c.motifs, P::PlageDebutFin, {2}), std::vector<std::string>{c.attendu});
  }
}

TEST_F(PermanenceClasse, RunsMergeWithinADayAndHolidaysHaveNoRange) {
  Cours(e_.c6A, KClasse, 3);
  P p;
  Calculer(p, P::MotifSansCours, P::PlageDebutFin);
  const TPlagePermanenceClasse* debut = p.PlagePermanence(0);
  ASSERT_NE(debut, nullptr);
  EXPECT_EQ(debut->Place, 0);
  EXPECT_EQ(debut->Duree, 3);
  EXPECT_EQ(p.PlagePermanence(2), debut);
  const TPlagePermanenceClasse* cinqB = p.PlagePermanence(3);
  ASSERT_NE(cinqB, nullptr);
  EXPECT_EQ(Texte(cinqB), "5B");
  const TPlagePermanenceClasse* fin = p.PlagePermanence(4);
  ASSERT_NE(fin, nullptr);
  EXPECT_EQ(fin->Duree, ppj_ - 4);
  const TPlagePermanenceClasse* lendemain = p.PlagePermanence(ppj_);
  ASSERT_NE(lendemain, nullptr);
  EXPECT_NE(lendemain, fin) << "days never merge";
  EXPECT_EQ(lendemain->Place, ppj_);
  EXPECT_EQ(lendemain->Duree, ppj_);
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(W::DateDeLaPlace(1, 0), W::DateDeLaPlace(1, 0)));
  Calculer(p, P::MotifSansCours, P::PlageDebutFin);
  for (std::int32_t i = 0; i < ppj_; ++i) EXPECT_EQ(p.PlagePermanence(i), nullptr) << i;
  EXPECT_NE(p.PlagePermanence(ppj_), nullptr);
}

TEST_F(PermanenceClasse, TheLunchBreakCountsOnlyWhenTicked) {
  auto& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 4;
  infos.DemiPension.FinDemiPension = 6;
  EXPECT_EQ(Places(P::MotifSansCours, P::PlageDebutFin, {3, 4, 5, 6}),
            (std::vector<std::string>{"6A 5B", "-", "-", "6A 5B"}));
  EXPECT_EQ(Places(P::MotifSansCours, P::PlageDebutFin | P::PlageDemiPension, {4, 5}),
            (std::vector<std::string>{"6A 5B", "6A 5B"}));
}

TEST_F(PermanenceClasse, ARangesResourcesCountsAndEquality) {
  TPlagePermanenceClasse g;
  g.Classes = {e_.c5B};
  g.PartiesDeClasse = {e_.g1, e_.g2};
  EXPECT_EQ(g.NombreRessources(), 3);
  EXPECT_EQ(g.NombreClasses(), 2) << "5B and the class of G1 and G2";
  std::vector<std::uint32_t> classes{12345};
  g.ClassesConcernees(&classes);
  std::vector<std::uint32_t> attendues{e_.c6A, e_.c5B};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(classes, attendues);
  g.ClassesConcernees(nullptr);
  struct Cas {
    std::int32_t n;
    std::uint8_t genre;
    std::uint32_t numero;
  };
  const Cas cas[] = {{0, 9, 77}, {1, KClasse, e_.c5B}, {2, KPartie, e_.g1},
                     {3, KPartie, e_.g2}, {4, 9, 77}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.n);
    std::uint8_t genre = 9;
    std::uint32_t numero = 77;
    g.Ressource(c.n, genre, numero);
    EXPECT_EQ(genre, c.genre);
    EXPECT_EQ(numero, c.numero);
  }
  TPlagePermanenceClasse h = g;
  EXPECT_TRUE(TPlagePermanenceClasse::Egales(&g, &h));
  EXPECT_FALSE(TPlagePermanenceClasse::Egales(&g, nullptr));
  h.PartiesIncertaines = {e_.g2};
  EXPECT_FALSE(TPlagePermanenceClasse::Egales(&g, &h));
  EXPECT_EQ(h.TexteEffectif(), std::to_string(h.Effectif()) + "?");
  EXPECT_EQ(g.TexteEffectif(), std::to_string(g.Effectif()));
  // Without owner a range adds nothing: its motifs are 0.
  EXPECT_FALSE(h.Calculer({e_.c5B}, {}));
  EXPECT_TRUE(h.PartiesIncertaines.empty());
}

// The population of a calculation: the classes and parts selected in the
// classes list (a class with all its parts, a part alone with its class), or
// the extracted classes. G1 busy at place 3 leaves G2 free.
TEST_F(PermanenceClasse, ThePopulationIsTheSelectionOrTheExtraction) {
  Cours(e_.g1, KPartie, 3);
  // The list's items: a class n as n, a part n as 10000 + n.
  TypeInfosListe& liste = WinAffichage::InfosListe(3);
  liste.ElementVersRessource = [](std::uint32_t e, std::uint32_t& n, std::uint32_t& g) {
    g = e >= 10000 ? KPartie : KClasse;
    n = e % 10000;
    return true;
  };
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> elements;
    std::string attendu;
    std::vector<std::uint32_t> classes, parties;
  };
  const Cas cas[] = {
      {"nothing selected", {}, "-", {}, {}},
      {"5B", {e_.c5B}, "5B", {e_.c5B}, {}},
      {"6A with its parts", {e_.c6A}, "G2", {e_.c6A}, {e_.g1, e_.g2, e_.anglais, e_.allemand}},
      {"G2 alone, with its class", {10000 + e_.g2}, "G2", {e_.c6A}, {e_.g2}},
      // 6A entered with G1 is busy there, and replaced by the free parts of
      // the whole class, the whole day counting.
      {"G1 alone: busy", {10000 + e_.g1}, "G2", {e_.c6A}, {e_.g1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAffichage::ViderSelectionsListes();
    for (const std::uint32_t e : c.elements) Traces::InsererTrie(e, liste.Selection);
    P p;
    p.Semaine = 1;
    p.Motifs = P::MotifSansCours;
    p.PlagesHoraires = P::PlageDebutFin;
    p.Population = P::PopulationSelection;
    p.Calculer();
    EXPECT_EQ(Texte(p.PlagePermanence(3)), c.attendu);
    std::vector<std::uint32_t> classes = c.classes, parties = c.parties;
    std::sort(classes.begin(), classes.end());
    std::sort(parties.begin(), parties.end());
    EXPECT_EQ(std::vector<std::uint32_t>(p.Classes.begin(), p.Classes.end()), classes);
    EXPECT_EQ(std::vector<std::uint32_t>(p.PartiesDeClasse.begin(), p.PartiesDeClasse.end()), parties);
  }
  WinAffichage::ViderSelectionsListes();
  liste.ElementVersRessource = nullptr;
  // Extracted: 5B alone.
  for (const std::uint32_t c : {e_.c6A, e_.c5B}) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(c));
    WinClasse::Unite().Tampon()->EstExtraite = c == e_.c5B;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  P p;
  p.Semaine = 1;
  p.Motifs = P::MotifSansCours;
  p.PlagesHoraires = P::PlageDebutFin;
  p.Population = P::PopulationExtraites;
  p.Calculer();
  EXPECT_EQ(Texte(p.PlagePermanence(3)), "5B");
}

}  // namespace permanence_classe
}  // namespace
}  // namespace zem::tests
