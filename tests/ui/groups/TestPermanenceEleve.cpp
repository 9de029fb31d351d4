// The study-hall slots of a week on the small school: the reasons, the
// time ranges and the regimes ticked, a class without timetable, a public
// holiday, the lunch break, runs of places merged, and the students of a
// slot by class with their exit regimes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/CoursDeLEcoleDeTest.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "store/Xi.h"
#include "print/plannings/WinPermanenceEleve.h"
#include "ui/groups/impressions/WinImpPermanenceEleve.h"

namespace zem::tests {
namespace {
namespace permanence_eleve {

namespace RE = WinRelationRessourceEleve;
using P = TPermanenceEleve;
constexpr std::uint8_t KClasse = 2, KPartie = 3;

class PermanenceEleve : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    WinPermanenceClasse::Services = {};
    auto& infos = WinPreference::InfosBaseCourante();
    ppj_ = WinPermanenceClasse::PlacesParJour();
    ASSERT_GE(ppj_, 8);
    ASSERT_GE(WinPermanenceClasse::NombreJours(), 2);
    infos.DemiPension.DebutDemiPension = 0;
    infos.DemiPension.FinDemiPension = 0;
    WinDomaine::SemainesDeLAnnee.Inclure(1);
    // Odd weeks are weeks A, even weeks B: a week neither A nor B has no slot.
    infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
    for (int s = 1; s <= 52; ++s) (s % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(s);
    // Regimes: a and c half-boarders, b day pupil.
    std::vector<std::uint32_t> regimes;
    WinRegime::ParcourirRegimes(WinRegime::IndexLibelleLong, [&] {
      if (!WinRegime::Unite().Tampon()->LibelleLong.empty())
        regimes.push_back(WinRegime::Unite().NumeroCourant());
      return false;
    });
    ASSERT_GE(regimes.size(), 2u);
    dp_ = regimes[0];
    ext_ = regimes[1];
    ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("S1", "Sortie libre"));
    s1_ = WinRegimeSortie::Unite().NumeroCourant();
    a_ = Eleve("ALBERT", e_.c6A, e_.g1, dp_);
    b_ = Eleve("BLANC", e_.c6A, e_.g2, ext_);
    // 5B has no course: CARON has no day of courses, and is free at every
    // place when the whole day counts.
    c_ = Eleve("CARON", e_.c5B, 0, dp_);
    // 6A: places 1 and 4 of the first day; its part G1: place 2.
    Cours(e_.c6A, KClasse, 1);
    Cours(e_.c6A, KClasse, 4);
    Cours(e_.g1, KPartie, 2);
  }
  void TearDown() override {
    WinPermanenceClasse::Services = {};
    CoursDeLEcoleDeTest::TearDown();
  }
  std::uint32_t Eleve(const char* nom, std::uint32_t classe, std::uint32_t partie,
                      std::uint32_t regime) {
    const std::uint32_t e = EleveDeTest(nom, "Jean");
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, e, KClasse));
    if (partie) {
      EXPECT_TRUE(RE::CreerRelationRessourceEleve(partie, e, KPartie));
    }
    EXPECT_TRUE(WinEleve::AllerAuEleve(e));
    EXPECT_TRUE(WinEleve::ModifierRegimeEleveCourant(regime));
    EXPECT_TRUE(WinEleve::ModifierRegimeSortieEleveCourant(s1_));
    return e;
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
  // The slots of the first day as "place:count:students" with students as
  // letters.
  std::vector<std::string> Jour1(std::uint8_t motifs, std::uint8_t plages,
                                 std::vector<std::uint32_t> regimes = {}) {
    P p;
    p.Semaine = 1;
    p.Motifs = motifs;
    p.Plages = plages;
    p.Regimes = regimes.empty() ? std::vector<std::uint32_t>{dp_, ext_} : regimes;
    p.Calculer();
    std::vector<std::string> v;
    for (const TPlagePermanence& s : p.PlagesPermanence()) {
      if (s.Debut >= ppj_) continue;
      std::string t = std::to_string(s.Debut) + ":" + std::to_string(s.Nombre) + ":";
      for (const std::uint32_t e : s.Eleves) t += e == a_ ? "a" : e == b_ ? "b" : e == c_ ? "c" : "?";
      v.push_back(t);
    }
    return v;
  }
  std::int32_t ppj_ = 0;
  std::uint32_t dp_ = 0, ext_ = 0, s1_ = 0, a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(PermanenceEleve, SlotsFollowTheReasonsRangesAndRegimes) {
  const std::string fin = std::to_string(ppj_ - 5);
  struct Cas {
    const char* nom;
    std::uint8_t motifs, plages;
    bool externesSeuls;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"no reason: nothing", 0, P::PlageDebutFin, false, {}},
      {"between the first and the last course: G1's course takes A out", P::MotifSansCours, 0,
       false, {"2:1:b", "3:1:ab"}},
      {"the whole day: runs of the same students merged", P::MotifSansCours, P::PlageDebutFin,
       false, {"0:1:abc", "1:1:c", "2:1:bc", "3:1:abc", "4:1:c", "5:" + fin + ":abc"}},
      {"the day pupils only, merged", P::MotifSansCours, 0, true, {"2:2:b"}},
      {"courses held: no slot for absences", P::MotifNonRemplace | P::MotifPermanence,
       P::PlageDebutFin, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Jour1(c.motifs, c.plages, c.externesSeuls ? std::vector<std::uint32_t>{ext_}
                                                           : std::vector<std::uint32_t>{}),
              c.attendus);
  }
}

TEST_F(PermanenceEleve, CoursesNotHeldPutTheirStudentsInStudyHall) {
  // 6A's course at place 1 not replaced, G1's at place 2 turned into study hall.
  WinPermanenceClasse::Services.EtatCoursAPlace = [this](std::uint32_t, std::int32_t place, int,
                                                        std::uint8_t genre, std::uint32_t r) {
    if (genre == KClasse && r == e_.c6A && place == 1) return std::uint8_t{4};
    if (genre == KPartie && r == e_.g1 && place == 2) return std::uint8_t{3};
    return std::uint8_t{0};
  };
  EXPECT_EQ(Jour1(P::MotifNonRemplace, P::PlageDebutFin), (std::vector<std::string>{"1:1:ab"}));
  EXPECT_EQ(Jour1(P::MotifPermanence, P::PlageDebutFin), (std::vector<std::string>{"2:1:a"}));
  // The course not held is no longer the first of the day: place 1 is outside.
  EXPECT_EQ(Jour1(P::MotifNonRemplace, 0), (std::vector<std::string>{}));
  // Every reason over the whole day: the places not held join those without course.
  EXPECT_EQ(Jour1(P::MotifNonRemplace | P::MotifPermanence | P::MotifSansCours, P::PlageDebutFin),
            (std::vector<std::string>{"0:4:abc", "4:1:c", "5:" + std::to_string(ppj_ - 5) + ":abc"}));
}

TEST_F(PermanenceEleve, TheLunchBreakAndAPublicHolidayAreLeftOut) {
  auto& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 3;
  infos.DemiPension.FinDemiPension = 4;
  EXPECT_EQ(Jour1(P::MotifSansCours, 0), (std::vector<std::string>{"2:1:b"}));
  EXPECT_EQ(Jour1(P::MotifSansCours, P::PlageDemiPension), (std::vector<std::string>{"2:1:b", "3:1:ab"}));
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(WinPermanenceClasse::DateDeLaPlace(1, 0),
                                           WinPermanenceClasse::DateDeLaPlace(1, 0)));
  EXPECT_EQ(Jour1(P::MotifSansCours, P::PlageDebutFin | P::PlageDemiPension),
            (std::vector<std::string>{}));
  // A week outside the school year gives nothing.
  P p;
  p.Semaine = 60;
  p.Motifs = 7;
  p.Calculer();
  EXPECT_TRUE(p.PlagesPermanence().empty());
}

TEST_F(PermanenceEleve, TheStudentsOfASlotAreListedByClassWithTheirExitRegimes) {
  P p;
  p.Semaine = 1;
  p.Motifs = P::MotifSansCours;
  p.Plages = 0;  // within the day: CARON, of 5B without course, is not there
  p.Regimes = {dp_, ext_};
  p.Calculer();
  const TPlagePermanence* s = p.PlagePermanence(3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->NombreClasses(), 1u);
  EXPECT_EQ(p.PlagePermanence(1), nullptr);
  TInfosElevesPermanence infos;
  infos.Remplir(s, {s1_});
  ASSERT_EQ(infos.NombreLignes(), 3u);
  EXPECT_TRUE(infos.EstEntete(0));
  EXPECT_EQ(infos.NomClasse(0), "6A");
  EXPECT_EQ(infos.TexteNombre(0), "2 élèves concernés");
  EXPECT_EQ(infos.NomEleve(1), WinEleve::NomPrenomEleve(a_));
  EXPECT_EQ(infos.RegimeSortie(1), "S1");
  EXPECT_EQ(infos.NombreEleves(), 2u);
  // No exit regime ticked: the class stays, without students.
  infos.Remplir(s, {});
  ASSERT_EQ(infos.NombreLignes(), 1u);
  EXPECT_EQ(infos.TexteNombre(0), "Aucun élève concerné");
  EXPECT_EQ(infos.NombreEleves(), 0u);
}

// The print's lines: a header per class with its count, its students with
// their exit regime and regime; a long regime label widens its column.
TEST_F(PermanenceEleve, ThePrintListsTheSlotByClassAndWidensItsColumns) {
  P p;
  p.Semaine = 1;
  p.Motifs = P::MotifSansCours;
  p.Plages = 0;  // within the day: CARON, of 5B without course, is not there
  p.Regimes = {dp_, ext_};
  p.Calculer();
  const TPlagePermanence* s = p.PlagePermanence(3);
  ASSERT_NE(s, nullptr);
  TInfosElevesPermanence infos;
  infos.Remplir(s, {s1_});
  namespace I = WinImpPermanenceEleve;
  I::TLignesPermanence l = I::ConstruireLignes(infos);
  ASSERT_EQ(l.Lignes.size(), 3u);
  EXPECT_EQ(l.Lignes[0].Genre, 1);
  EXPECT_EQ(l.Lignes[0].Texte1, "6A");
  EXPECT_EQ(l.Lignes[0].Texte2, "2 élèves concernés");
  EXPECT_EQ(l.Lignes[1].Genre, 2);
  EXPECT_EQ(l.Lignes[1].Texte1, "  " + WinEleve::NomPrenomEleve(a_));
  EXPECT_EQ(l.Lignes[1].Texte3, "S1");
  EXPECT_EQ(l.Lignes[1].Texte2, infos.Regime(1));
  EXPECT_EQ(l.Lignes[2].Numero, 3);
  const std::size_t regime = std::max({std::size_t{15}, infos.Regime(1).size(), infos.Regime(2).size()});
  EXPECT_EQ(l.Caracteres, (std::array<std::size_t, 3>{25, 5, regime}));
  ASSERT_TRUE(WinRegime::Unite().AllerA(dp_));
  WinRegime::Unite().Tampon()->LibelleLong = "Demi-pensionnaire quatre jours";
  ASSERT_TRUE(Xi::Modifier(WinRegime::Unite().Handle()));
  infos.Remplir(s, {s1_});
  l = I::ConstruireLignes(infos);
  EXPECT_EQ(l.Caracteres[2], std::string("Demi-pensionnaire quatre jours").size());
  // A slot without students: nothing but the titles.
  infos.Remplir(nullptr, {s1_});
  EXPECT_TRUE(I::ConstruireLignes(infos).Lignes.empty());
}

}  // namespace permanence_eleve
}  // namespace
}  // namespace zem::tests
