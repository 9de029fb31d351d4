// Splitting a course on weeks and compacting the copies back: each case is a
// course before, an operation, and the courses after (weeks, place, state,
// duration, links), every table's check holding afterwards; the visibility of
// courses for the period displayed; the alternations scaled on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CoursDeLEcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Garde.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "store/Traces.h"

namespace zem::tests {
namespace {

namespace AD = WinAffDomaine;
namespace CC = WinCompactageCours;
namespace L = WinRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;
using TLienCours = TRelationCoursRessource;

// What a test looks at in a course.
struct Etat {
  TSemaines potentiel, place;
  std::uint8_t etat;
  std::int32_t position;
  std::uint8_t periode;
  std::int32_t duree;
  // (genre, resource) -> weeks
  std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines> liens;
  bool operator==(const Etat&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Etat& e) {
  o << "potentiel " << e.potentiel.Cardinal() << " place " << e.place.Cardinal() << " etat "
    << int{e.etat} << " position " << e.position << " periode " << int{e.periode} << " liens";
  for (const auto& [cle, semaines] : e.liens)
    o << " (" << int{cle.first} << "," << cle.second << ":" << semaines.Cardinal() << ")";
  return o;
}

class ScissionCompactage : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    WinDomaine::CalculerSemainesDeLAnnee();
    annee_ = WinDomaine::SemainesAnneeScolaire();
    ASSERT_FALSE(annee_.Vide());
    // The base's weeks by week kind, as the school-year settings keep them:
    // a placed course takes those of its kind.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.SemainesAnnee = annee_;
    infos.SemainesQ1 = infos.SemainesQ2 = {};
    bool premiere = true;
    for (int w = 1; w <= 52; ++w)
      if (annee_.Contient(w)) {
        (premiere ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        premiere = !premiere;
      }
    // The links of a course are whole periods: periods whose bounds are
    // those of the week sets of these tests.
    calendrier_ = CalendrierDeTest("Annuel", 1);
    ASSERT_NE(calendrier_, 0u);
    int fin = 52;
    while (fin > 41 && !annee_.Contient(fin)) --fin;
    for (auto [a, b] :
         {std::pair{1, 5}, std::pair{6, 10}, std::pair{11, 19}, std::pair{20, 20},
          std::pair{21, 29}, std::pair{30, 30}, std::pair{31, 40}, std::pair{41, fin}})
      ASSERT_TRUE(WinPeriode::CreerPeriode("P" + std::to_string(a), Semaines(a, b), calendrier_));
  }
  static Etat EtatDe(std::uint32_t cours) {
    Etat e{};
    TCours c{};
    EXPECT_TRUE(WinCours::Unite().CopierArticle(cours, &c));
    e.potentiel = c.DomainePotentiel;
    e.place = c.DomaineCours;
    e.etat = c.Etat;
    e.position = c.Place;
    e.periode = c.Periode;
    e.duree = c.Duree;
    for (std::uint32_t n : L::Unite().NumerosDeLaCle(
             L::IndexCours, [&](TLienCours& l) { l.Cours = cours; },
             [&](const TLienCours& l) { return l.Cours == cours; })) {
      TLienCours l{};
      L::Unite().CopierArticle(n, &l);
      e.liens[{l.GenreRessource, l.Ressource}] = l.DomaineRelation;
    }
    return e;
  }
  // A course of 6A placed at place 10 over the weeks given.
  std::uint32_t CoursPlace(const TSemaines& potentiel, const TSemaines& place) {
    const std::uint32_t c = NouveauCours();
    Fixer(c, &TCours::DomainePotentiel, potentiel);
    Fixer(c, &TCours::DomaineCours, place);
    Fixer(c, &TCours::Etat, WinCours::Pose);
    Fixer(c, &TCours::Place, std::int32_t{10});
    Fixer(c, &TCours::Duree, std::int32_t{2});
    Fixer(c, &TCours::AlternanceAutomatique, true);
    return c;
  }
  // The courses sharing a course's IdentifiantCours, the course first.
  static std::vector<std::uint32_t> Copies(std::uint32_t cours) {
    std::vector<std::uint32_t> copies{cours};
    const std::uint32_t id = WinCours::IdentifiantCoursCours(cours);
    WinCours::Unite().Parcourir(0, [&] {
      const std::uint32_t n = WinCours::Unite().NumeroCourant();
      if (n != cours && WinCours::Unite().Tampon()->IdentifiantCours == id) copies.push_back(n);
      return false;
    });
    return copies;
  }
  void Scinder(std::uint32_t cours, const TSemaines& s) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    AD::ScinderCoursCourant(s);
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours);
    EXPECT_EQ(CC::NiveauSuspension, 0);
  }
  TSemaines annee_;
  std::uint32_t calendrier_ = 0;
};

TEST_F(ScissionCompactage, ASplitCourseKeepsItsWeeksAndACopyTakesTheOthersWithTheirLinks) {
  const std::uint32_t c = CoursPlace(Semaines(1, 52), Semaines(1, 52));
  Lier(c, e_.c6A, L::Classe);
  Lier(c, dupont_, L::Professeur, Semaines(1, 10));  // wholly in S: not copied
  Lier(c, s1_, L::Salle, Semaines(30, 40));          // wholly outside S: moves to the copy
  Scinder(c, Semaines(1, 20));
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  const TSemaines autres = annee_ - Semaines(1, 20);
  Etat garde{Semaines(1, 20),
             Semaines(1, 20),
             WinCours::Pose,
             10,
             WinFrequence::SemaineAB,
             2,
             {{{L::Professeur, dupont_}, Semaines(1, 10)}, {{L::Classe, e_.c6A}, Semaines(1, 20)}}};
  Etat copie{autres,
             autres,
             WinCours::Pose,
             10,
             WinFrequence::SemaineAB,
             2,
             {{{L::Classe, e_.c6A}, autres}, {{L::Salle, s1_}, Semaines(30, 40) * autres}}};
  EXPECT_EQ(EtatDe(c), garde);
  EXPECT_EQ(EtatDe(copies[1]), copie);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // Compacted back: one course over the school year, stored as [1..52].
  EXPECT_TRUE(CC::CompacterCours({copies[1]}));
  EXPECT_FALSE(WinCours::ExisteCours(c));
  Etat un{Semaines(1, 52),
          Semaines(1, 52),
          WinCours::Pose,
          10,
          WinFrequence::SemaineAB,
          2,
          {{{L::Classe, e_.c6A}, Semaines(1, 52)},
           {{L::Professeur, dupont_}, Semaines(1, 10)},
           {{L::Salle, s1_}, Semaines(30, 40) * autres}}};
  if (!(annee_ == Semaines(1, 52))) un.place = annee_;
  EXPECT_EQ(EtatDe(copies[1]), un);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A course's weeks detached into a new course off the grid: the new course
// takes those weeks (whole periods) with its links over them, its rooms'
// left out when asked; the course keeps its other weeks at its place, and
// goes when it keeps none. Weeks the course does not have detach nothing.
TEST_F(ScissionCompactage, DetachedWeeksGoToANewCourseOffTheGridWithoutItsRoomsWhenAsked) {
  using Liens = std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines>;
  struct Cas {
    const char* nom;
    TSemaines potentiel, demandees;
    bool sansSalles, fait, resteCours;
    TSemaines copiees;
    Liens liensCopies;
  };
  const TSemaines annee = annee_;
  const std::uint32_t classe = e_.c6A, salle = s1_;
  const auto lien = [](std::uint8_t genre, std::uint32_t ressource) {
    return std::pair<std::uint8_t, std::uint32_t>{genre, ressource};
  };
  const std::vector<Cas> cas = {
      {"a period, without its rooms", Semaines(1, 52), Semaines(33, 35), true, true, true,
       Semaines(31, 40), {{lien(L::Classe, classe), Semaines(31, 40)}}},
      {"a period, with its rooms", Semaines(1, 52), Semaines(31, 40), false, true, true,
       Semaines(31, 40),
       {{lien(L::Classe, classe), Semaines(31, 40)}, {lien(L::Salle, salle), Semaines(31, 40)}}},
      {"every week, without its rooms", Semaines(1, 52), Semaines(1, 52), true, true, false,
       Semaines(1, 52), {{lien(L::Classe, classe), Semaines(1, 52)}}},
      {"weeks it does not have", Semaines(1, 10), Semaines(31, 40), true, false, true, {}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const std::uint32_t c = CoursPlace(k.potentiel, k.potentiel * annee);
    Lier(c, classe, L::Classe, k.potentiel);
    if (k.potentiel.Contient(30)) Lier(c, salle, L::Salle, Semaines(30, 40));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    const Etat avant = EtatDe(c);
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    bool fait = !k.fait;
    WinCours::DetacherSemainesCoursCourant(k.demandees, k.sansSalles, fait);
    EXPECT_EQ(CC::NiveauSuspension, 0);
    EXPECT_EQ(fait, k.fait);
    const std::uint32_t copie = WinCours::Unite().NumeroCourant();
    if (!k.fait) {
      EXPECT_EQ(copie, c);
      EXPECT_EQ(EtatDe(c), avant);
      EXPECT_EQ(Copies(c).size(), 1u);
    } else {
      ASSERT_NE(copie, c);
      EXPECT_EQ(EtatDe(copie), (Etat{k.copiees, {}, WinCours::NonPlace, WinCours::PlaceNonPlace(),
                                     WinFrequence::SemaineAB, 2, k.liensCopies}));
      EXPECT_EQ(WinCours::ExisteCours(c), k.resteCours);
      if (k.resteCours) {
        // Its other weeks where they were, its room over them.
        const TSemaines reste = annee - k.copiees;
        EXPECT_EQ(EtatDe(c), (Etat{reste, reste, WinCours::Pose, 10, WinFrequence::SemaineAB, 2,
                                   {{lien(L::Classe, classe), reste},
                                    {lien(L::Salle, salle), Semaines(30, 40) * reste}}}));
      }
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    for (const std::uint32_t n : {c, copie}) {
      if (WinCours::ExisteCours(n)) {
        ASSERT_TRUE(WinCours::SupprimerCours(n, false));
      }
    }
  }
}

// Asked for weeks that cut a period of its calendar, a split keeps whole
// periods on both sides, as the checks of courses and links ask: the course
// keeps the periods the weeks meet, its copy the others, and a link over part
// of the year follows the part its weeks lie in.
TEST_F(ScissionCompactage, ASplitOnWeeksCuttingPeriodsKeepsWholePeriodsOnBothSides) {
  using Liens = std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines>;
  struct Cas {
    const char* nom;
    TSemaines potentiel, demandees;
    // The weeks the course keeps; those of the copy (empty: no copy).
    TSemaines gardees, copiees;
    Liens liensGardes, liensCopies;
  };
  const TSemaines annee = annee_;
  const std::uint32_t classe = e_.c6A, prof = dupont_, salle = s1_;
  const auto lien = [](std::uint8_t genre, std::uint32_t ressource) {
    return std::pair<std::uint8_t, std::uint32_t>{genre, ressource};
  };
  const TSemaines autres10 = annee - Semaines(1, 10), gardees11 = Semaines(11, 29) * annee,
                  autres11 = annee - Semaines(11, 29);
  const std::vector<Cas> cas = {
      {"inside two periods of the year",
       Semaines(1, 52),
       Semaines(3, 8),
       Semaines(1, 10),
       autres10,
       {{lien(L::Classe, classe), Semaines(1, 10)}, {lien(L::Professeur, prof), Semaines(6, 10)}},
       {{lien(L::Classe, classe), autres10}, {lien(L::Salle, salle), Semaines(30, 40) * annee}}},
      {"over the bounds of three periods",
       Semaines(1, 52),
       Semaines(15, 25),
       gardees11,
       autres11,
       {{lien(L::Classe, classe), gardees11}},
       {{lien(L::Classe, classe), autres11},
        {lien(L::Professeur, prof), Semaines(6, 10)},
        {lien(L::Salle, salle), Semaines(30, 40) * annee}}},
      {"a course over two periods, split inside the first",
       Semaines(1, 10),
       Semaines(3, 4),
       Semaines(1, 5),
       Semaines(6, 10),
       {{lien(L::Classe, classe), Semaines(1, 5)}},
       {{lien(L::Classe, classe), Semaines(6, 10)}, {lien(L::Professeur, prof), Semaines(6, 10)}}},
      {"weeks whose periods hold the whole course",
       Semaines(1, 10),
       Semaines(2, 9),
       Semaines(1, 10),
       {},
       {{lien(L::Classe, classe), Semaines(1, 10)}, {lien(L::Professeur, prof), Semaines(6, 10)}},
       {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // Placed over the weeks of its week kind, as the course check asks.
    const std::uint32_t c = CoursPlace(k.potentiel, k.potentiel * annee);
    Lier(c, classe, L::Classe, k.potentiel);
    Lier(c, prof, L::Professeur, Semaines(6, 10));
    if (k.potentiel.Contient(30)) Lier(c, salle, L::Salle, Semaines(30, 40));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    Scinder(c, k.demandees);
    const auto place = [&annee](const TSemaines& semaines, const Liens& liens) {
      return Etat{semaines, semaines * annee, WinCours::Pose, 10, WinFrequence::SemaineAB, 2,
                  liens};
    };
    const std::vector<std::uint32_t> copies = Copies(c);
    EXPECT_EQ(EtatDe(c), place(k.gardees, k.liensGardes));
    if (k.copiees.Vide()) {
      EXPECT_EQ(copies.size(), 1u);
    } else {
      ASSERT_EQ(copies.size(), 2u);
      EXPECT_EQ(EtatDe(copies[1]), place(k.copiees, k.liensCopies));
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    for (const std::uint32_t n : copies) ASSERT_TRUE(WinCours::SupprimerCours(n, false));
  }
}

// Split on a period, each part keeps whole periods of the course's
// calendar: the period takes those that overlap it there, and a calendar of
// a single period, where every course holds the whole year, splits nothing.
TEST_F(ScissionCompactage, ASplitOnAPeriodLeavesEachPartWholePeriodsOfItsCalendar) {
  const std::uint32_t chevauchants = CalendrierDeTest("Chevauchant", 2);
  const std::uint32_t seul = CalendrierDeTest("Seul", 3);
  ASSERT_NE(chevauchants * seul, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Debut", Semaines(1, 19), chevauchants));
  const std::uint32_t debut = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("Milieu", Semaines(11, 29), chevauchants));
  int derniere = 52;
  while (derniere > 30 && !annee_.Contient(derniere)) --derniere;
  const TSemaines fin = Semaines(30, derniere);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Fin", fin, chevauchants));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Unique", Semaines(1, 19), seul));
  const std::uint32_t unique = WinPeriode::Unite().NumeroCourant();

  const std::uint32_t c = CoursPlace(Semaines(1, 52), Semaines(1, 52));
  Fixer(c, &TCours::Calendrier, chevauchants);
  Lier(c, e_.c6A, L::Classe);
  Lier(c, dupont_, L::Professeur, fin);
  AD::ScinderCoursSurPeriode({c}, debut);
  std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(EtatDe(c).potentiel, Semaines(1, 29));
  EXPECT_EQ(EtatDe(c).liens, (std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines>{
                                 {{L::Classe, e_.c6A}, Semaines(1, 29)}}));
  EXPECT_EQ(EtatDe(copies[1]).potentiel, fin);
  EXPECT_EQ(EtatDe(copies[1]).liens,
            (std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines>{
                {{L::Classe, e_.c6A}, fin}, {{L::Professeur, dupont_}, fin}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  const std::uint32_t entier = CoursPlace(Semaines(1, 52), annee_);
  Fixer(entier, &TCours::Calendrier, seul);
  Lier(entier, e_.c6A, L::Classe);
  AD::ScinderCoursSurPeriode({entier}, unique);
  EXPECT_EQ(Copies(entier).size(), 1u);
  EXPECT_EQ(EtatDe(entier).potentiel, Semaines(1, 52));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ScissionCompactage, ACopyWithoutPlacedWeeksIsNotPlacedAndTakesWeekKindQ) {
  const std::uint32_t c = CoursPlace(Semaines(1, 52), Semaines(1, 10));
  Fixer(c, &TCours::Periode, WinFrequence::SemaineA);
  Lier(c, e_.c6A, L::Classe);
  Scinder(c, Semaines(1, 20));
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  const TSemaines autres = annee_ - Semaines(1, 20);
  EXPECT_EQ(EtatDe(copies[1]), (Etat{autres,
                                     {},
                                     WinCours::NonPlace,
                                     WinCours::PlaceNonPlace(),
                                     WinFrequence::SemaineQ,
                                     2,
                                     {{{L::Classe, e_.c6A}, autres}}}));
  EXPECT_EQ(EtatDe(c).etat, WinCours::Pose);
  EXPECT_EQ(EtatDe(c).periode, WinFrequence::SemaineA);
  // The source course is placed on part of its weeks of kind A only, which
  // the course check would widen to all of them: the other tables hold.
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{"COURS"});
}

TEST_F(ScissionCompactage, ACourseIsNotSplitWhenItsOtherWeeksAreHolidays) {
  const std::uint32_t c = CoursPlace(Semaines(1, 30), Semaines(1, 30));
  WinPreference::InfosBaseCourante().SemainesFeriees = Semaines(21, 30);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  EXPECT_FALSE(AD::EstCoursCourantScindable(Semaines(1, 20)));
  EXPECT_FALSE(AD::EstCoursCourantScindable(Semaines(40, 45)));
  EXPECT_TRUE(AD::EstCoursCourantScindable(Semaines(1, 19)));
  const Etat avant = EtatDe(c);
  Scinder(c, Semaines(1, 20));
  EXPECT_EQ(Copies(c).size(), 1u);
  EXPECT_EQ(EtatDe(c), avant);
}

TEST_F(ScissionCompactage, AParentIsSplitWithItsChildrenAndAChildWhollyInTheWeeksStays) {
  const std::uint32_t pere = NouveauCours();
  const std::uint32_t fils1 = NouveauCours(fr_), fils2 = NouveauCours(an_);
  Filiation(pere, fils1);
  Filiation(pere, fils2);
  Fixer(fils2, &TCours::DomainePotentiel, Semaines(1, 10));
  Lier(fils1, e_.c6A, L::Classe);
  Lier(fils2, e_.g1, L::PartieDeClasse, Semaines(1, 10));
  Scinder(fils1, Semaines(1, 20));  // a child splits its whole family
  const std::vector<std::uint32_t> peres = Copies(pere), premiers = Copies(fils1);
  ASSERT_EQ(peres.size(), 2u);
  ASSERT_EQ(premiers.size(), 2u);
  EXPECT_EQ(Copies(fils2).size(), 1u);
  EXPECT_EQ(WinRelationCours::CoursPere(premiers[1]), peres[1]);
  EXPECT_EQ(WinRelationCours::CoursPere(fils2), pere);
  EXPECT_EQ(WinRelationCours::NombreDeCoursFils(peres[1]), 1u);
  EXPECT_EQ(EtatDe(peres[1]).potentiel, annee_ - Semaines(1, 20));
  EXPECT_EQ(EtatDe(fils1).liens.at({L::Classe, e_.c6A}), Semaines(1, 20));
  EXPECT_TRUE(TablesIncorrectes().empty());
  // The second child has no like under the copy: the families stay apart
  // from either side, and the child keeps its link.
  EXPECT_FALSE(CC::CompacterCours({peres[1]}));
  EXPECT_FALSE(CC::CompacterCours({pere}));
  ASSERT_TRUE(WinCours::ExisteCours(pere));
  ASSERT_TRUE(WinCours::ExisteCours(fils2));
  EXPECT_EQ(WinRelationCours::CoursPere(fils2), pere);
  EXPECT_EQ(WinRelationCours::NombreDeCoursFils(pere), 2u);
  EXPECT_EQ(EtatDe(fils2).liens.at({L::PartieDeClasse, e_.g1}), Semaines(1, 10));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A family split with every child: compacted from the copy, it is one family
// again, each child holding the links of its copy.
TEST_F(ScissionCompactage, AFamilySplitWholeIsCompactedBackFromItsCopy) {
  const std::uint32_t pere = NouveauCours();
  const std::uint32_t fils1 = NouveauCours(fr_), fils2 = NouveauCours(an_);
  Filiation(pere, fils1);
  Filiation(pere, fils2);
  Lier(fils1, e_.c6A, L::Classe);
  Lier(fils2, e_.g1, L::PartieDeClasse);
  Scinder(pere, Semaines(1, 20));
  const std::vector<std::uint32_t> peres = Copies(pere);
  ASSERT_EQ(peres.size(), 2u);
  ASSERT_EQ(WinRelationCours::NombreDeCoursFils(peres[1]), 2u);
  EXPECT_TRUE(CC::CompacterCours({peres[1]}));
  EXPECT_FALSE(WinCours::ExisteCours(pere));
  const std::vector<std::uint32_t> enfants = WinRelationCours::CoursFils(peres[1]);
  ASSERT_EQ(enfants.size(), 2u);
  std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines> liens;
  for (std::uint32_t f : enfants)
    for (const auto& [cle, semaines] : EtatDe(f).liens) liens[cle] = semaines;
  const TSemaines tout = Semaines(1, 52);
  EXPECT_EQ(liens, (std::map<std::pair<std::uint8_t, std::uint32_t>, TSemaines>{
                       {{L::Classe, e_.c6A}, tout}, {{L::PartieDeClasse, e_.g1}, tout}}));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Two copies of one course, and what keeps them apart.
TEST_F(ScissionCompactage, CopiesMergeOnlyWhenAlikeWithDisjointWeeks) {
  struct Cas {
    const char* quoi;
    TSemaines potentielB;
    std::int32_t placeB;
    std::uint8_t etatA, etatB;
    bool ponderationPropre;
    bool fusion;
    std::uint8_t etatFinal;
  };
  const Cas cas[] = {
      {"alike", Semaines(21, 52), 10, WinCours::Pose, WinCours::Pose, false, true, WinCours::Pose},
      {"one week shared", Semaines(20, 52), 10, WinCours::Pose, WinCours::Pose, false, false, 0},
      {"placed elsewhere", Semaines(21, 52), 12, WinCours::Pose, WinCours::Pose, false, false, 0},
      {"failed and not placed", Semaines(21, 52), 10, WinCours::EnEchec, WinCours::NonPlace, false,
       true, WinCours::EnEchec},
      {"not placed takes the other's", Semaines(21, 52), 10, WinCours::NonPlace, WinCours::EnEchec,
       false, true, WinCours::EnEchec},
      {"a teacher line's own weighting", Semaines(21, 52), 10, WinCours::Pose, WinCours::Pose, true,
       false, 0},
  };
  for (const Cas& k : cas) {
    const std::uint32_t a = CoursPlace(Semaines(1, 20), Semaines(1, 20));
    const TSemaines potentielB = k.potentielB * annee_;
    const std::uint32_t b = CoursPlace(potentielB, potentielB);
    Fixer(b, &TCours::IdentifiantCours, WinCours::IdentifiantCoursCours(a));
    Fixer(b, &TCours::Place, k.placeB);
    for (auto [c, etat] : {std::pair{a, k.etatA}, std::pair{b, k.etatB}}) {
      Fixer(c, &TCours::Etat, etat);
      if (!WinCours::EstPlace(etat)) {  // off the grid: at no place, on no week
        Fixer(c, &TCours::Place, WinCours::PlaceNonPlace());
        Fixer(c, &TCours::DomaineCours, TSemaines{});
      }
    }
    for (std::uint32_t c : {a, b})
      Lier(c, dupont_, L::Professeur, WinCours::Unite().Valeur(c, &TCours::DomainePotentiel));
    if (k.ponderationPropre) {
      ASSERT_TRUE(L::AllerALaRelationDuCours(b, L::Professeur, dupont_));
      ASSERT_TRUE(L::ModifierPonderationRelationCourante(ponderation_));
    }
    ASSERT_TRUE(WinCours::AllerAuCours(a));
    EXPECT_EQ(CC::CompacterCoursCourant(), k.fusion) << k.quoi;
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), a) << k.quoi;
    EXPECT_EQ(WinCours::ExisteCours(b), !k.fusion) << k.quoi;
    if (k.fusion) {
      const Etat e = EtatDe(a);
      EXPECT_EQ(e.potentiel, Semaines(1, 20) + potentielB == annee_ ? Semaines(1, 52)
                                                                    : Semaines(1, 20) + potentielB)
          << k.quoi;
      EXPECT_EQ(e.etat, k.etatFinal) << k.quoi;
    }
    EXPECT_TRUE(TablesIncorrectes().empty()) << k.quoi;
    for (std::uint32_t c : {a, b})
      if (WinCours::ExisteCours(c)) {
        ASSERT_TRUE(WinCours::SupprimerCours(c, false));
      }
  }
}

TEST_F(ScissionCompactage, NothingIsCompactedWhileSuspended) {
  const std::uint32_t a = CoursPlace(Semaines(1, 20), Semaines(1, 20));
  const std::uint32_t b = CoursPlace(Semaines(21, 52), Semaines(21, 52));
  Fixer(b, &TCours::IdentifiantCours, WinCours::IdentifiantCoursCours(a));
  CC::ReprendreCompactage(false);
  EXPECT_EQ(CC::NiveauSuspension, 0);
  CC::SuspendreCompactage();
  CC::SuspendreCompactage();
  ASSERT_TRUE(WinCours::AllerAuCours(a));
  EXPECT_FALSE(CC::CompacterCoursCourant());
  CC::ReprendreCompactage(false);
  EXPECT_EQ(CC::NiveauSuspension, 1);
  EXPECT_FALSE(CC::CompacterCours({a}));
  EXPECT_TRUE(WinCours::ExisteCours(b));
  CC::ReprendreCompactage(true);
  EXPECT_EQ(CC::NiveauSuspension, 0);
  EXPECT_TRUE(CC::CompacterCours({}));
  EXPECT_TRUE(CC::CompacterCours({a}));
  EXPECT_FALSE(WinCours::ExisteCours(b));
}

// The course unit's reshaping splits and compacts through these units: a
// split through its hook gives a copy, the list compaction merges it back.
TEST_F(ScissionCompactage, TheCourseUnitSplitsAndCompactsThroughThem) {
  const WinCours::TServicesFormes& formes = WinCours::ServicesFormes;
  ASSERT_TRUE(formes.ScinderCoursCourant && formes.SuspendreCompactage &&
              formes.ReprendreCompactage);
  const std::uint32_t c = CoursPlace(Semaines(1, 52), Semaines(1, 52));
  Lier(c, e_.c6A, L::Classe);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  ASSERT_TRUE(formes.ScinderCoursCourant(Semaines(1, 20)));
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  formes.SuspendreCompactage();
  CC::CompacterCours({copies[1]});
  EXPECT_TRUE(WinCours::ExisteCours(c));  // suspended: nothing merged
  formes.ReprendreCompactage(true);
  CC::CompacterCours({copies[1]});
  EXPECT_EQ(Copies(copies[1]).size(), 1u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A weighting given on some weeks: the course takes it on the periods those
// weeks meet, a copy keeps the former one on the others; given on the rest,
// the copies are alike again and compacted into one course.
TEST_F(ScissionCompactage, AWeightingOnSomeWeeksSplitsTheCourseOnItsPeriodsAndCompactsItBack) {
  const std::uint32_t autre = InsererArticleDe("PONDERATION", 61);
  const std::uint32_t c = NouveauCours();
  Lier(c, e_.c6A, L::Classe);
  std::vector<std::uint32_t> triees;
  TGarde<std::function<void()>> tri(AD::Services.CalculerClesTriCoursCourant,
                                    [&] { triees.push_back(WinCours::Unite().NumeroCourant()); });
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(autre, Semaines(2, 3)));
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), c);
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(EtatDe(c).potentiel, Semaines(1, 5));
  EXPECT_EQ(EtatDe(copies[1]).potentiel, annee_ - Semaines(1, 5));
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Ponderation), autre);
  EXPECT_EQ(WinCours::Unite().Valeur(copies[1], &TCours::Ponderation), ponderation_);
  // The copy took its own keys as it was made, the course its new ones.
  EXPECT_EQ(triees, (std::vector<std::uint32_t>{copies[1], c}));
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(WinCours::AllerAuCours(copies[1]));
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(autre, Semaines(1, 52)));
  ASSERT_EQ(Copies(copies[1]).size(), 1u);
  EXPECT_EQ(EtatDe(copies[1]).potentiel, Semaines(1, 52));
  EXPECT_EQ(EtatDe(copies[1]).liens.at({L::Classe, e_.c6A}), Semaines(1, 52));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A parent's weighting on some weeks: the family is split there, and the
// children that had the parent's weighting take the new one on those weeks.
TEST_F(ScissionCompactage, AParentsWeightingOnSomeWeeksSplitsItsFamilyAndReachesTheLikeChildren) {
  const std::uint32_t autre = InsererArticleDe("PONDERATION", 61);
  // Another of the base's own weightings.
  const std::uint32_t troisieme = ponderation_ == 2 ? 3 : 2;
  ASSERT_TRUE(UniteTable::ExisteDans("PONDERATION", troisieme));
  const std::uint32_t pere = NouveauCours();
  const std::uint32_t fils1 = NouveauCours(fr_), fils2 = NouveauCours(an_);
  Filiation(pere, fils1);
  Filiation(pere, fils2);
  Lier(fils1, e_.c6A, L::Classe);
  Lier(fils2, e_.g1, L::PartieDeClasse);
  Fixer(fils2, &TCours::Ponderation, troisieme);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(autre, Semaines(12, 14)));
  const std::vector<std::uint32_t> peres = Copies(pere);
  ASSERT_EQ(peres.size(), 2u);
  const TSemaines changees = Semaines(11, 19);
  for (const std::uint32_t f : {pere, fils1, fils2}) EXPECT_EQ(EtatDe(f).potentiel, changees);
  EXPECT_EQ(WinCours::Unite().Valeur(pere, &TCours::Ponderation), autre);
  EXPECT_EQ(WinCours::Unite().Valeur(fils1, &TCours::Ponderation), autre);
  EXPECT_EQ(WinCours::Unite().Valeur(fils2, &TCours::Ponderation), troisieme);
  EXPECT_EQ(WinCours::Unite().Valeur(peres[1], &TCours::Ponderation), ponderation_);
  for (const std::uint32_t f : WinRelationCours::CoursFils(peres[1])) {
    EXPECT_EQ(EtatDe(f).potentiel, annee_ - changees);
    EXPECT_NE(WinCours::Unite().Valeur(f, &TCours::Ponderation), autre);
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The scaled alternations: found by numerator or made with a code from it.
TEST_F(ScissionCompactage, AScaledNumeratorFindsOrMakesItsAlternation) {
  struct Cas {
    std::uint32_t numerateur;
    const char* code;  // nullptr: the default alternation
  };
  for (const Cas& c : {Cas{7, "Al7"}, Cas{12, "A12"}, Cas{123, "123"}, Cas{1234, nullptr}}) {
    const std::uint32_t a =
        AD::AlternanceAuProrata(c.numerateur, Semaines(1, 10), Semaines(1, 10), 0);
    if (!c.code) {
      EXPECT_EQ(a, WinAlternance::NumeroAlternanceParDefaut());
      continue;
    }
    EXPECT_EQ(WinAlternance::CodeAlternance(a), c.code);
    EXPECT_EQ(WinAlternance::NumerateurAlternance(a), c.numerateur);
    // Found again by its numerator.
    EXPECT_EQ(AD::AlternanceAuProrata(c.numerateur * 2, Semaines(1, 10), Semaines(1, 5), 0), a);
  }
  // Holidays do not count: 4 of 8 working weeks.
  WinPreference::InfosBaseCourante().SemainesFeriees = Semaines(9, 10);
  EXPECT_EQ(WinAlternance::NumerateurAlternance(
                AD::AlternanceAuProrata(14, Semaines(1, 10), Semaines(1, 4), 0)),
            7u);
  // An old set without a working week scales nothing.
  const std::uint32_t avant = WinAlternance::NombreDAlternances();
  EXPECT_EQ(AD::AlternanceAuProrata(2, Semaines(9, 10), Semaines(1, 4), 0), 0u);
  EXPECT_EQ(WinAlternance::NombreDAlternances(), avant);
}

// A teacher line with its own alternation in closed weeks is scaled to the
// weeks it keeps; without closed weeks it goes back to the default.
TEST_F(ScissionCompactage, ATeacherLineWithItsOwnAlternationIsScaledInClosedWeeks) {
  ASSERT_TRUE(WinAlternance::CreerAlternance("X2", 2, WinAlternance::ToutesLesSemaines, {}));
  const std::uint32_t x2 = WinAlternance::Unite().NumeroCourant();
  const auto ligne = [&](std::uint32_t cours) {
    EXPECT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, dupont_));
    return WinAlternance::NumerateurAlternance(L::Unite().Tampon()->Alternance);
  };
  for (bool closes : {true, false}) {
    // The closed weeks of the courses' calendar, of rank 1.
    WinDomaine::SemainesCloturees[1] = closes ? Semaines(1, 52) : TSemaines{};
    const std::uint32_t c = CoursPlace(Semaines(1, 10), Semaines(1, 10));
    Lier(c, dupont_, L::Professeur, Semaines(1, 10));
    ASSERT_TRUE(L::ModifierAlternanceRelationCourante(x2));
    Scinder(c, Semaines(1, 5));
    const std::vector<std::uint32_t> copies = Copies(c);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ligne(c), closes ? 1u : 0u);
    EXPECT_EQ(ligne(copies[1]), closes ? 1u : 0u);
    EXPECT_TRUE(TablesIncorrectes().empty());
    for (std::uint32_t n : copies) ASSERT_TRUE(WinCours::SupprimerCours(n, false));
  }
}

// A line whose former weeks are all holidays has no working week to scale
// from: it keeps its alternation (no alternation of numerator -1 is made).
TEST_F(ScissionCompactage, ALineOnlyOnHolidaysKeepsItsAlternation) {
  ASSERT_TRUE(WinAlternance::CreerAlternance("X2", 2, WinAlternance::ToutesLesSemaines, {}));
  const std::uint32_t x2 = WinAlternance::Unite().NumeroCourant();
  WinDomaine::SemainesCloturees[1] = Semaines(1, 52);
  WinPreference::InfosBaseCourante().SemainesFeriees = Semaines(31, 40);
  const std::uint32_t c = CoursPlace(Semaines(1, 40), Semaines(1, 40));
  Lier(c, e_.c6A, L::Classe, Semaines(1, 40));
  Lier(c, dupont_, L::Professeur, Semaines(31, 40));
  ASSERT_TRUE(L::ModifierAlternanceRelationCourante(x2));
  const std::uint32_t avant = WinAlternance::NombreDAlternances();
  Scinder(c, Semaines(1, 20));
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_TRUE(L::AllerALaRelationDuCours(copies[1], L::Professeur, dupont_));
  EXPECT_EQ(L::Unite().Tampon()->Alternance, x2);
  EXPECT_FALSE(L::AllerALaRelationDuCours(c, L::Professeur, dupont_));
  // The course itself, in closed weeks, took alternations scaled to its
  // working weeks (30 before, 10 and 20 after).
  EXPECT_EQ(WinAlternance::NombreDAlternances(), avant + 2);
  EXPECT_EQ(WinAlternance::CodeAlternance(WinCours::AlternanceCours(c)), "A20");
  EXPECT_EQ(WinAlternance::CodeAlternance(WinCours::AlternanceCours(copies[1])), "A10");
  WinAlternance::Unite().Parcourir(0, [] {
    EXPECT_LT(WinAlternance::Unite().Tampon()->Numerateur, 1000u);
    return false;
  });
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Visibility for the period displayed (weeks 1 to 10 of the fixture's
// calendar).
TEST_F(ScissionCompactage, ACourseIsShownWhenItsWeeksMeetThePeriodOfItsCalendar) {
  const std::uint32_t c1 = calendrier_, c2 = CalendrierDeTest("C2", 2);
  ASSERT_NE(c1 * c2, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("P1", Semaines(1, 10), c1));
  const std::uint32_t periode = WinPeriode::Unite().NumeroCourant();
  struct Cas {
    const char* quoi;
    std::uint32_t calendrier;
    std::uint8_t etat;
    TSemaines place, potentiel;
    bool visible;
  };
  const Cas cas[] = {
      {"placed elsewhere, possible in it", c1, WinCours::Pose, Semaines(20, 30), Semaines(1, 52),
       true},
      {"placed in it, possible elsewhere", c1, WinCours::Impose, Semaines(5, 6), Semaines(20, 30),
       true},
      {"not placed: its possible weeks", c1, WinCours::NonPlace, Semaines(5, 6), Semaines(20, 30),
       false},
      {"failed, possible in it", c1, WinCours::EnEchec, {}, Semaines(10, 12), true},
      {"another calendar", c2, WinCours::Pose, Semaines(1, 52), Semaines(1, 52), false},
  };
  std::vector<std::uint32_t> cours;
  for (const Cas& k : cas) {
    cours.push_back(NouveauCours());
    Fixer(cours.back(), &TCours::Calendrier, k.calendrier);
    Fixer(cours.back(), &TCours::Etat, k.etat);
    Fixer(cours.back(), &TCours::DomaineCours, k.place);
    Fixer(cours.back(), &TCours::DomainePotentiel, k.potentiel);
  }
  AD::ActualiserVisibiliteDesCoursPourPeriode(periode);
  for (std::size_t i = 0; i < cours.size(); ++i)
    EXPECT_EQ(WinCours::Unite().Valeur(cours[i], &TCours::DansDomaine), cas[i].visible)
        << cas[i].quoi;
  // A parent is shown exactly when one of its children is.
  const std::uint32_t pere = NouveauCours(), fils1 = NouveauCours(), fils2 = NouveauCours();
  Filiation(pere, fils1);
  Filiation(pere, fils2);
  for (std::uint32_t c : {pere, fils1, fils2}) Fixer(c, &TCours::Calendrier, c1);
  Fixer(pere, &TCours::DomainePotentiel, Semaines(40, 50));
  Fixer(fils1, &TCours::DomainePotentiel, Semaines(20, 30));
  Fixer(fils1, &TCours::Etat, WinCours::NonPlace);
  Fixer(fils2, &TCours::DomainePotentiel, Semaines(9, 30));
  Fixer(fils2, &TCours::Etat, WinCours::NonPlace);
  ASSERT_TRUE(WinCours::AllerAuCours(fils1));
  AD::ActualiserVisibiliteCoursCourant(periode);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), fils1);
  EXPECT_TRUE(WinCours::Unite().Valeur(pere, &TCours::DansDomaine));
  EXPECT_FALSE(WinCours::Unite().Valeur(fils1, &TCours::DansDomaine));
  Fixer(fils2, &TCours::DomainePotentiel, Semaines(20, 30));
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  AD::ActualiserVisibiliteCoursCourant(periode);
  EXPECT_FALSE(WinCours::Unite().Valeur(pere, &TCours::DansDomaine));

  // A family given another calendar is shown as the displayed period of its
  // new calendar says, the change made on a child.
  TGarde<std::uint32_t> affichee(WinDomaine::PeriodeSelectionnee, periode);
  Fixer(fils2, &TCours::DomainePotentiel, Semaines(9, 30));
  for (std::uint32_t c : {pere, fils1, fils2}) Fixer(c, &TCours::Calendrier, c2);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  AD::ActualiserVisibiliteCoursCourant(periode);
  EXPECT_FALSE(WinCours::Unite().Valeur(pere, &TCours::DansDomaine));
  ASSERT_TRUE(WinCours::ModifierCalendrierCours(fils1, c1));
  EXPECT_TRUE(WinCours::Unite().Valeur(pere, &TCours::DansDomaine));
  EXPECT_TRUE(WinCours::Unite().Valeur(fils2, &TCours::DansDomaine));
  EXPECT_FALSE(WinCours::Unite().Valeur(fils1, &TCours::DansDomaine));
  ASSERT_TRUE(WinCours::ModifierCalendrierCours(fils1, c2));
  EXPECT_FALSE(WinCours::Unite().Valeur(pere, &TCours::DansDomaine));
  EXPECT_FALSE(WinCours::Unite().Valeur(fils2, &TCours::DansDomaine));
}

// The precisions of a line go with its copy, and a precision on one copy
// only keeps the copies apart.
TEST_F(ScissionCompactage, PrecisionsAreCopiedWithTheirLineAndMustAgreeToMerge) {
  const std::uint32_t c = CoursPlace(Semaines(1, 52), Semaines(1, 52));
  Lier(c, dupont_, L::Professeur);
  const std::uint32_t ligne = L::Unite().NumeroCourant();
  Lier(c, e_.c6A, L::Classe);
  ASSERT_TRUE(WinPrecision::CreerPrecision(ligne, c, dupont_, e_.c6A, L::Classe));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  Scinder(c, Semaines(1, 20));
  const std::vector<std::uint32_t> copies = Copies(c);
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_TRUE(L::AllerALaRelationDuCours(copies[1], L::Professeur, dupont_));
  const std::uint32_t ligneCopie = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::ExistePrecision(ligneCopie, L::Classe, e_.c6A));
  EXPECT_EQ(WinPrecision::Unite().Tampon()->Cours, copies[1]);
  EXPECT_EQ(WinPrecision::Unite().Tampon()->NbRessources, 1);
  EXPECT_TRUE(TablesIncorrectes().empty());
  // Alike precisions: the copies merge back, the precision of the survivor kept.
  ASSERT_TRUE(WinCours::AllerAuCours(copies[1]));
  EXPECT_TRUE(CC::SontCoursEquivalents(copies[1], c, CC::TousLesCriteres));
  // A count that differs keeps them apart.
  ASSERT_TRUE(WinPrecision::ExistePrecision(ligneCopie, L::Classe, e_.c6A));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(2));
  EXPECT_FALSE(CC::SontCoursEquivalents(copies[1], c, CC::TousLesCriteres));
  bool particulier = false;
  EXPECT_FALSE(CC::ComparerProfesseursDesCours(copies[1], c, particulier));
  ASSERT_TRUE(WinPrecision::ExistePrecision(ligneCopie, L::Classe, e_.c6A));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  EXPECT_TRUE(CC::ComparerProfesseursDesCours(copies[1], c, particulier));
  EXPECT_TRUE(particulier);
  EXPECT_TRUE(CC::CompacterCours({copies[1]}));
  EXPECT_FALSE(WinCours::ExisteCours(c));
  EXPECT_EQ(WinPrecision::NombreDePrecisions(), 1u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests
