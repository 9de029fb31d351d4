// The weeks of the displayed period for each calendar: closed weeks, current
// week sets, the weeks of a resource, the refresh after the displayed period
// went away, and the evaluated weeks of the base computed from its periods
// and fortnight weeks, when they are stored and when a base is read.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "CalendrierDeBase.h"
#include "calendar/SemainesEvaluees.h"
#include "calendar/WinDomaineCourant.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "solver/modele/Semaines.h"
#include "store/WinOuverture.h"
#include "support/DossierTemporaire.h"

namespace zem::tests::domaines {
namespace {

using D = TypeDomaineHebdomadaire;
namespace W = WinDomaine;

const D Annee = D::Intervalle(1, 52);

// Weeks A and B alternating over the weeks of the school year (1 to 44)
// that are not holidays, the first an A week.
W::TSemainesFrequences Quinzaines(const D& feriees) {
  W::TSemainesFrequences f{D::Intervalle(1, 44) - feriees, {}, {}};
  bool a = true;
  for (int w = 1; w <= 44; ++w) {
    if (feriees.Contient(w)) continue;
    f[a ? 1 : 2].Inclure(w);
    a = !a;
  }
  return f;
}

class DomainesCourants : public SurBaseCalendrier {
 protected:
  // Two calendars: trimesters of Rang 1, the first closed; semesters of Rang 2.
  void DeuxCalendriers() {
    c1_ = Calendrier(1, "Trimestres");
    t1_ = Periode(c1_, "T1", Suites({{1, 14}}), true);
    t2_ = Periode(c1_, "T2", Suites({{15, 28}}));
    t3_ = Periode(c1_, "T3", Suites({{29, 52}}));
    c2_ = Calendrier(2, "Semestres");
    s1_ = Periode(c2_, "S1", Suites({{1, 20}}));
    s2_ = Periode(c2_, "S2", Suites({{21, 52}}));
  }
  void Afficher(const D& semaines) {
    W::SemainesSelectionnees = semaines;
    W::CalculerSemainesCloturees();
    W::CalculerDomainesCourants();
  }

  std::uint32_t c1_ = 0, c2_ = 0, t1_ = 0, t2_ = 0, t3_ = 0, s1_ = 0, s2_ = 0;
};

struct CasAffichage {
  const char* nom;
  D affiche;
  D courant0, courant1, courant2;
};

void Verifier(const std::vector<CasAffichage>& cas, const std::function<void(const D&)>& afficher) {
  for (const CasAffichage& c : cas) {
    SCOPED_TRACE(c.nom);
    afficher(c.affiche);
    EXPECT_EQ(W::DomainesCourants[0], c.courant0);
    EXPECT_EQ(W::DomainesCourants[1], c.courant1);
    EXPECT_EQ(W::DomainesCourants[2], c.courant2);
  }
}

TEST_F(DomainesCourants, EachCalendarGetsThePeriodsTheDisplayMeetsOutOfItsClosedWeeks) {
  DeuxCalendriers();
  Afficher(Annee);
  EXPECT_EQ(W::SemainesCloturees[1], Suites({{1, 14}}));
  EXPECT_TRUE(W::SemainesCloturees[2].Vide());
  EXPECT_EQ(W::SemainesCloturees[0], Suites({{1, 14}}));
  const auto afficher = [this](const D& d) { Afficher(d); };
  Verifier(
      {
          {"the whole year", Annee, Annee, Suites({{15, 52}}), Annee},
          {"across the closed trimester's end", Suites({{10, 16}}), Suites({{10, 16}}),
           Suites({{15, 28}}), Suites({{1, 20}})},
          // Closed in the first calendar only: the weeks stay for slot 0.
          {"inside the closed trimester",
           Suites({{5, 10}}),
           Suites({{5, 10}}),
           {},
           Suites({{1, 20}})},
          {"past the year's last week", Suites({{40, 52}}), Suites({{40, 44}}), Suites({{29, 52}}),
           Suites({{21, 52}})},
          {"two runs", Suites({{16, 16}, {30, 30}}), Suites({{16, 16}, {30, 30}}),
           Suites({{15, 52}}), Annee},
      },
      afficher);

  // The first semester closed too: weeks 1 to 14 are closed in every
  // calendar and leave slot 0.
  ASSERT_TRUE(WinPeriode::AllerALaPeriode(s1_));
  ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true));
  Afficher(Annee);
  EXPECT_EQ(W::SemainesCloturees[0], Suites({{1, 20}}));
  Verifier(
      {
          {"the whole year, closed everywhere", Annee, Suites({{15, 44}}), Suites({{15, 52}}),
           Suites({{21, 52}})},
          {"across the ends", Suites({{10, 22}}), Suites({{15, 22}}), Suites({{15, 28}}),
           Suites({{21, 52}})},
      },
      afficher);
  // The weeks of a calendar's periods met by a set, without or with the
  // closed weeks; calendar 0 loses only the weeks closed everywhere.
  EXPECT_EQ(W::DomaineDuCalendrier(c1_, Suites({{10, 16}}), false), Suites({{1, 28}}));
  EXPECT_EQ(W::DomaineDuCalendrier(c1_, Suites({{10, 16}}), true), Suites({{15, 28}}));
  EXPECT_EQ(W::DomaineDuCalendrier(c2_, Suites({{10, 16}}), true), D{});
  EXPECT_EQ(W::DomaineDuCalendrier(0, Suites({{10, 16}}), false), Suites({{1, 28}}));
  EXPECT_EQ(W::DomaineDuCalendrier(0, Suites({{10, 16}}), true), Suites({{15, 28}}));

  // A resource takes the sets of its calendar: a class of the semesters, a
  // group of that class, a teacher (no calendar).
  const std::uint32_t classe = Classe("3A", c2_);
  Afficher(Suites({{25, 26}}));
  EXPECT_EQ(W::DomaineCourantDeRessource(2, classe), Suites({{21, 52}}));
  EXPECT_EQ(W::DomaineCourantDeRessource(0, 1), Suites({{25, 26}}));
  EXPECT_EQ(W::DomaineDeRessource(2, classe, Suites({{2, 3}}), true), D{});
  EXPECT_EQ(W::DomaineDeRessource(2, classe, Suites({{2, 3}}), false), Suites({{1, 20}}));
  // The same for the current class: that one, then a class without calendar.
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
  EXPECT_EQ(W::DomaineCourantDuGenre(2), Suites({{21, 52}}));
  EXPECT_EQ(W::DomaineDuGenre(2, Suites({{2, 3}}), false), Suites({{1, 20}}));
  Classe("3B", 0);
  EXPECT_EQ(W::DomaineCourantDuGenre(2), Suites({{25, 26}}));
  EXPECT_EQ(W::DomaineDuGenre(2, Suites({{2, 3}}), false),
            W::DomaineDuCalendrier(0, Suites({{2, 3}}), false));
}

TEST_F(DomainesCourants, WithoutCalendarOrWithOnePeriodTheDisplayStands) {
  Verifier(
      {
          {"no calendar, the whole year", Annee, Annee, {}, {}},
          {"no calendar, within the school year", Suites({{40, 52}}), Suites({{40, 44}}), {}, {}},
      },
      [this](const D& d) { Afficher(d); });
  // A calendar of the full-year period alone: its set is the whole year.
  Calendrier(1, "Annuel");
  Verifier({{"a single period", Suites({{5, 10}}), Suites({{5, 10}}), Annee, {}}},
           [this](const D& d) { Afficher(d); });
}

TEST_F(DomainesCourants, ADisplayedPeriodThatWentAwayGivesWayToTheYear) {
  DeuxCalendriers();
  W::PeriodeSelectionnee = t2_;
  Afficher(Suites({{15, 28}}));
  // The period's weeks changed: the display follows them.
  ASSERT_TRUE(WinPeriode::ModifierDomaineDeLaPeriode(t2_, Suites({{15, 30}})));
  W::ActualiserDomainesCourants();
  EXPECT_EQ(W::PeriodeSelectionnee, t2_);
  EXPECT_EQ(W::SemainesSelectionnees, Suites({{15, 30}}));
  EXPECT_EQ(W::DomainesCourants[2], Annee);
  // The period deleted: the whole year and the full-year period.
  ASSERT_TRUE(WinPeriode::SupprimerPeriode(t2_, false));
  W::ActualiserDomainesCourants();
  EXPECT_EQ(W::SemainesSelectionnees, Annee);
  EXPECT_EQ(W::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  EXPECT_EQ(W::DomainesCourants[0], Annee);
  // After a reset, the first period and the whole year.
  W::ReinitialiserDomaines();
  EXPECT_EQ(W::PeriodeSelectionnee, 1u);
  EXPECT_EQ(W::SemainesSelectionnees, Annee);
  EXPECT_EQ(W::DomainesCourants[1], Annee);
  EXPECT_EQ(W::SemainesCloturees[1], Suites({{1, 14}}));
}

TEST_F(DomainesCourants, TheDisplayedShareCountsTeachingWeeksOnly) {
  WinPreference::InfosBaseCourante().SemainesFeriees = Suites({{8, 9}});
  struct Cas {
    D affiche, semaines;
    double part;
  };
  const std::vector<Cas> cas = {
      {Suites({{1, 10}}), Suites({{5, 12}}), 0.5},
      {Suites({{1, 10}}), Suites({{1, 10}}), 1.0},
      {Suites({{1, 10}}), Suites({{8, 9}}), 0.0},
      {Suites({{8, 9}}), Suites({{8, 9}}), 0.0},  // no teaching week displayed
  };
  for (const Cas& c : cas) {
    W::SemainesSelectionnees = c.affiche;
    EXPECT_DOUBLE_EQ(W::ProportionDansDomaineAffiche(c.semaines), c.part);
  }
}

TEST_F(DomainesCourants, TheBaseEvaluatesOneWeekAAndOneWeekBPerGroupOfPeriods) {
  DeuxCalendriers();
  const W::TSemainesFrequences f = Quinzaines(Suites({{8, 9}}));
  W::AffecterSemainesFrequences(f);
  EXPECT_EQ(WinPreference::InfosBaseCourante().SemainesQ1, f[1]);
  EXPECT_EQ(WinPreference::InfosBaseCourante().SemainesQ2, f[2]);
  const TParametresEvaluation& p = SemainesEvaluees::DeLaBase();
  // Groups: 1-14 (T1, S1), 15-20 (T2, S1), 21-28 (T2, S2), 29-44 (T3, S2);
  // holidays 8 and 9 shift the kinds after them by one week.
  EXPECT_EQ(Hebdo::EnDomaine(p.SemainesEvaluees), D({1, 2, 15, 16, 21, 22, 29, 30}));
  for (const auto& [a, b] :
       std::vector<std::pair<int, int>>{{1, 2}, {15, 16}, {21, 22}, {29, 30}}) {
    EXPECT_EQ(p.SemaineAppariee(a), static_cast<std::uint32_t>(b));
    EXPECT_EQ(p.SemaineAppariee(b), static_cast<std::uint32_t>(a));
  }
  // Every period holds a week A and a week B evaluated: no calendar has
  // evaluated weeks of its own.
  EXPECT_TRUE(SemainesEvaluees::SemainesDuCalendrier(c1_).Vide());
  // Weeks A only in the third trimester: its evaluated week goes to the
  // first calendar, and the second semester's to the second.
  W::TSemainesFrequences g = f;
  g[2] -= Suites({{29, 52}});
  g[1] += Suites({{29, 52}}) * g[0];
  W::AffecterSemainesFrequences(g);
  EXPECT_EQ(Hebdo::EnDomaine(p.SemainesEvaluees), D({1, 2, 15, 16, 21, 22, 29}));
  EXPECT_EQ(SemainesEvaluees::SemainesDuCalendrier(c1_), D({29}));
  EXPECT_EQ(SemainesEvaluees::SemainesDuCalendrier(c2_), D{});
  EXPECT_EQ(p.SemaineAppariee(29), 29u);
}

TEST_F(DomainesCourants, AReadBaseHasItsWeeksComputed) {
  DeuxCalendriers();
  W::AffecterSemainesFrequences(Quinzaines({}));
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("Calendrier.ZEM")));
  // Stale sets, as another base would have left them.
  W::SemainesCloturees.fill(Annee);
  W::DomainesCourants.fill(D{});
  SemainesEvaluees::DeLaBase() = TParametresEvaluation{};
  W::SemainesSelectionnees = Annee;
  // Read as the program opens a base: the tables, then the checks after a read.
  ASSERT_TRUE(generateur::ChargerBase(dossier.fichier("Calendrier.ZEM"), 0));
  WinOuverture::ControlerBase();
  EXPECT_EQ(W::SemainesCloturees[1], Suites({{1, 14}}));
  EXPECT_EQ(W::SemainesCloturees[2], D{});
  EXPECT_EQ(W::DomainesCourants[1], Suites({{15, 52}}));
  EXPECT_EQ(W::DomainesCourants[2], Annee);
  EXPECT_EQ(Hebdo::EnDomaine(SemainesEvaluees::DeLaBase().SemainesEvaluees),
            D({1, 2, 15, 16, 21, 22, 29, 30}));
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests::domaines
