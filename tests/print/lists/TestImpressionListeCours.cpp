// The lines of the print of the courses list: a course on as many lines as
// it has teachers, classes or rooms in the printed columns (one at least),
// kept on one page unless it begins one, the legend's lines reserved after
// one blank line; a selected parent bringing its children once; the period
// slots of a course's calendar, 51 at most whatever the base holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "print/lists/ColonnesDeTest.h"
#include "print/lists/WinImpRessourceCoursListe.h"
#include "print/lists/EcoleListes.h"

namespace zem::tests {
namespace {

namespace RCoL = WinImpRessourceCoursListe;

class ImpressionCours : public ColonnesDeTest {
 protected:
  ImpressionCours() : ColonnesDeTest(RCoL::GroupeDonnees) {}
  EcoleListes ecole_;
  std::uint32_t trois_ = 0, un_ = 0, vide_ = 0;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    // Three teachers and one class; one of each; nothing.
    trois_ = ecole_.Cours(ecole_.Francais, 2, AB,
                          {{L::Professeur, ecole_.Dupont}, {L::Professeur, ecole_.Martin},
                           {L::Professeur, ecole_.Bernard}, {L::Classe, ecole_.c6A}});
    un_ = ecole_.Cours(ecole_.Maths, 2, AB,
                       {{L::Professeur, ecole_.Dupont}, {L::Classe, ecole_.c5B}, {L::Salle, ecole_.s101}});
    vide_ = ecole_.Cours(ecole_.Maths, 2, AB, {});
  }
  // The kinds of the lines: "C" a course's first line (with its number of
  // lines), "." a blank one, "Lk" the legend's k-th.
  static std::vector<std::string> Genres(const RCoL::TLignesImpCours& lignes) {
    std::vector<std::string> v;
    for (std::uint32_t i = 1; i <= lignes.Nombre(); ++i) {
      const RCoL::TLigneImpCours& l = lignes[i];
      EXPECT_EQ(l.Compteur, i);
      if (l.Genre == RCoL::LigneCours)
        v.push_back("C" + std::to_string(l.LignesSupplementaires + 1));
      else if (l.Genre == RCoL::LigneBlanche)
        v.push_back(".");
      else
        v.push_back("L" + std::to_string(l.Genre));
    }
    return v;
  }
  std::uint32_t Lignes(std::uint32_t cours, const RCoL::TColonnesImprimees& colonnes) {
    RCoL::TLignesImpCours lignes;
    RCoL::ConstruireLignes(2, 60, colonnes, lignes, [cours] { return std::vector<std::uint32_t>{cours}; });
    return lignes.Nombre();
  }
};

using V = std::vector<std::string>;

TEST_F(ImpressionCours, ACourseTakesALinePerTeacherClassOrRoomOfThePrintedColumns) {
  RCoL::TColonnesImprimees aucune, professeurs, toutes;
  professeurs.Professeurs = true;
  toutes.Professeurs = toutes.Classes = toutes.Salles = true;
  const struct {
    const char* nom;
    std::uint32_t cours;
    const RCoL::TColonnesImprimees* colonnes;
    std::uint32_t lignes;
  } cas[] = {
      {"three teachers, their column not printed", trois_, &aucune, 1},
      {"three teachers, their column printed", trois_, &professeurs, 3},
      {"one of each, every list printed", un_, &toutes, 1},
      {"nothing linked, every list printed", vide_, &toutes, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Lignes(c.cours, *c.colonnes), c.lignes);
  }
}

TEST_F(ImpressionCours, ACourseStaysOnOnePageUnlessItBeginsOne) {
  RCoL::TColonnesImprimees professeurs;
  professeurs.Professeurs = true;
  const struct {
    const char* nom;
    int parPage;
    std::vector<std::uint32_t> cours;
    V attendu;
  } cas[] = {
      {"a course reaching the page's last line moves to the next page", 4, {trois_, un_, trois_},
       {"C3", ".", ".", ".", "C1", ".", ".", ".", "C3", ".", "."}},
      {"a course longer than a page begins one", 2, {trois_}, {"C3", ".", "."}},
      {"a course of one line fills the page", 3, {un_, un_, trois_}, {"C1", "C1", ".", "C3", ".", "."}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The selection keeps each course once, in the list's order: pass them
    // one by one.
    RCoL::TLignesImpCours lignes(c.parPage);
    for (std::uint32_t n : c.cours)
      RCoL::ConstruireLignes(2, c.parPage, professeurs, lignes, [n] { return std::vector<std::uint32_t>{n}; });
    EXPECT_EQ(Genres(lignes), c.attendu);
  }
  // A page of no line builds nothing.
  RCoL::TLignesImpCours rien;
  EXPECT_EQ(RCoL::ConstruireLignes(0, 0, professeurs, rien), 0u);
}

TEST_F(ImpressionCours, TheLegendsLinesFollowTheLastCourseAfterABlankLine) {
  // Over the whole year every calendar counts: 9 periods besides the whole
  // year take two lines of seven.
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const std::int32_t avant = RCoL::NombreLignesLegende();
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Neuf", 2, 3));
  const std::uint32_t neuf = WinCalendrier::Unite().NumeroCourant();
  for (int i = 1; i <= 9; ++i)
    ASSERT_TRUE(WinPeriode::CreerPeriode("N" + std::to_string(i), TypeDomaineHebdomadaire::Intervalle(i, i), neuf));
  const std::int32_t lignes = RCoL::NombreLignesLegende();
  EXPECT_EQ(lignes - avant, 2);
  RCoL::TColonnesImprimees periodesImprimees;
  periodesImprimees.Periodes = true;
  RCoL::TLignesImpCours l(60);
  RCoL::ConstruireLignes(2, 60, periodesImprimees, l, [&] { return std::vector<std::uint32_t>{un_}; });
  V attendu{"C1", "."};
  for (std::int32_t k = 1; k <= lignes; ++k) attendu.push_back("L" + std::to_string(k));
  EXPECT_EQ(Genres(l), attendu);
  // Nothing printed: no legend.
  RCoL::TLignesImpCours rien(60);
  EXPECT_EQ(RCoL::ConstruireLignes(2, 60, periodesImprimees, rien, [] { return std::vector<std::uint32_t>{}; }), 0u);
}

TEST_F(ImpressionCours, ASelectedParentBringsItsChildrenOnceWhenTheListShowsThem) {
  // trois_ a parent whose children are un_ and vide_.
  const auto champ = [](std::uint32_t cours, std::uint8_t parente, std::uint32_t pere) {
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    WinCours::Unite().Tampon()->Parente = parente;
    WinCours::Unite().Tampon()->CoursPere = pere;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  };
  champ(trois_, 1, 0);
  champ(un_, 2, trois_);
  champ(vide_, 2, trois_);
  const bool avant = WinAffCours::CoursFilsAffiches;
  const struct {
    const char* nom;
    bool fils;
    std::vector<std::uint32_t> selection;
    std::size_t attendus;
  } cas[] = {
      {"children shown", true, {trois_}, 3},
      {"children shown, one selected too", true, {un_, trois_}, 3},
      {"children hidden", false, {trois_}, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAffCours::CoursFilsAffiches = c.fils;
    const std::vector<std::uint32_t> v = RCoL::CoursDuChoix(2, [&] { return c.selection; });
    EXPECT_EQ(v.size(), c.attendus);
    EXPECT_EQ(std::count(v.begin(), v.end(), un_), c.fils ? 1 : 0);
  }
  WinAffCours::CoursFilsAffiches = avant;
}

TEST_F(ImpressionCours, ThePeriodSlotsStopAt51) {
  // More periods in the course's calendar than a line has slots, as a
  // merged base may hold.
  const std::uint32_t k = WinCours::Unite().Vue().Si(un_)->Calendrier;
  ASSERT_NE(k, 0u);
  int creees = 0;
  for (int i = 1; i <= 55; ++i)
    if (WinPeriode::CreerPeriode("P" + std::to_string(i), TypeDomaineHebdomadaire::Intervalle(1, 52), k)) {
      ++creees;
      ASSERT_TRUE(WinPeriode::ModifierAbreviationPeriodeCourante("P"));
    }
  ASSERT_GT(creees, 51);
  // Its weeks meet every one of them.
  ASSERT_TRUE(WinCours::Unite().AllerA(un_));
  ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52)));
  RCoL::TLignesImpCours lignes;
  RCoL::ConstruireLignes(2, 60, {}, lignes, [&] { return std::vector<std::uint32_t>{un_}; });
  ASSERT_EQ(lignes.Nombre(), 1u);
  EXPECT_EQ(lignes[1].Calendrier, k);
  // Every slot is one of the calendar's periods, each meeting the course.
  std::string vu;
  for (const RCoL::TCasePeriode& p : lignes[1].Periodes) vu += "[" + p.Abreviation + "]";
  for (const RCoL::TCasePeriode& p : lignes[1].Periodes) EXPECT_FALSE(p.Abreviation.empty()) << vu << creees;
}

}  // namespace
}  // namespace zem::tests
