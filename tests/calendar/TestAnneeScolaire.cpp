// The change of the first or last day of the school year on a small school
// (periods, courses and their links, unavailabilities, holidays, weeks A and
// B): each change is a before -> change -> after table whose every table's
// check passes; a change that fails part way leaves the base as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CalendrierDeBase.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"

namespace zem::tests::annee {
namespace {

namespace A = WinParametreEtablissementAnneeScolaire;
using D = TypeDomaineHebdomadaire;

using generateur::TablesIncorrectes;

TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// What the tests compare of the school before and after a change.
struct Ecole {
  TDateTime debut, fin;
  std::vector<D> periodes;  // the calendar's periods in week order
  D coursUn, coursAnnee, coursDeux, indispo;
  D a, b, feriees;
  std::size_t jours;  // holiday ranges
  friend bool operator==(const Ecole&, const Ecole&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Ecole& e) {
    o << e.debut << ".." << e.fin << " periods";
    for (const D& p : e.periodes) o << " " << ::testing::PrintToString(p.Octets);
    return o << " courses " << ::testing::PrintToString(e.coursUn.Octets) << " "
             << ::testing::PrintToString(e.coursAnnee.Octets) << " "
             << ::testing::PrintToString(e.coursDeux.Octets) << " unavailable "
             << ::testing::PrintToString(e.indispo.Octets) << " A "
             << ::testing::PrintToString(e.a.Octets) << " B "
             << ::testing::PrintToString(e.b.Octets) << " holidays " << e.jours;
  }
};

class AnneeScolaire : public SurBaseCalendrier {
 protected:
  void SetUp() override {
    SurBaseCalendrier::SetUp();
    reponses_.ReponseParDefaut(mrYes);
    k_ = Calendrier(1, "Perso");
    un_ = Periode(k_, "Un", Suites({{1, 14}}));
    deux_ = Periode(k_, "Deux", Suites({{15, 44}}));
    const std::uint32_t classe = Classe("3A", k_);
    coursUn_ = Cours(k_, Suites({{1, 14}}), classe);
    coursAnnee_ = Cours(k_, WinPeriode::AnneeComplete, classe);
    coursDeux_ = Cours(k_, Suites({{15, 44}}), classe);
    prof_ = Indisponible("UN", Suites({{1, 14}}));
    // A holiday in the first week, another in week 10.
    const TDateTime d = Infos().DateDebutAnnee;
    EXPECT_TRUE(WinJourFerie::CreerJourFerie(d + 2, d + 3));
    EXPECT_TRUE(WinJourFerie::CreerJourFerie(d + 63, d + 64));
    WinJourFerie::RecalculerSemainesFeriees();
  }
  Ecole Etat() const {
    Ecole e{Infos().DateDebutAnnee, Infos().DateFinAnnee, {}, {}, {}, {}, {}, {}, {}, {}, 0};
    for (const std::uint32_t p : {un_, deux_})
      if (WinPeriode::ExistePeriode(p)) e.periodes.push_back(WinPeriode::DomaineDeLaPeriode(p));
    e.coursUn = SemainesDuCours(coursUn_);
    e.coursAnnee = SemainesDuCours(coursAnnee_);
    e.coursDeux = SemainesDuCours(coursDeux_);
    e.indispo = SemainesIndisponibles(prof_);
    e.a = Infos().SemainesQ1;
    e.b = Infos().SemainesQ2;
    e.feriees = Infos().SemainesFeriees;
    e.jours = WinJourFerie::NombreDeJoursFeries();
    return e;
  }
  std::uint32_t k_ = 0, un_ = 0, deux_ = 0, coursUn_ = 0, coursAnnee_ = 0, coursDeux_ = 0,
                prof_ = 0;
};

TEST_F(AnneeScolaire, EveryWeeklyDatumFollowsANewFirstOrLastDay) {
  struct Cas {
    const char* nom;
    int premier, dernier;  // days added to the first and last day
    std::vector<D> periodes;
    D coursUn, coursDeux, indispo, a, b;
    std::size_t jours;
  };
  const Cas cas[] = {
      // Week 1 is lost with its holiday; week 2 becomes week 1, of kind B.
      {"the first day a week later",
       7,
       0,
       {Suites({{1, 13}}), Suites({{14, 43}})},
       Suites({{1, 13}}),
       Suites({{14, 43}}),
       Suites({{1, 13}}),
       UneSurDeux(2, 42),
       UneSurDeux(1, 43),
       1},
      // Two weeks in front that carry the alternation backward.
      {"the first day two weeks earlier",
       -14,
       0,
       {Suites({{1, 16}}), Suites({{17, 46}})},
       Suites({{1, 16}}),
       Suites({{17, 46}}),
       Suites({{1, 16}}),
       UneSurDeux(1, 45),
       UneSurDeux(2, 46),
       2},
      {"the last day four weeks earlier",
       0,
       -28,
       {Suites({{1, 14}}), Suites({{15, 40}})},
       Suites({{1, 14}}),
       Suites({{15, 40}}),
       Suites({{1, 14}}),
       UneSurDeux(1, 39),
       UneSurDeux(2, 40),
       2},
      {"the last day two weeks later",
       0,
       14,
       {Suites({{1, 14}}), Suites({{15, 46}})},
       Suites({{1, 14}}),
       Suites({{15, 46}}),
       Suites({{1, 14}}),
       UneSurDeux(1, 45),
       UneSurDeux(2, 46),
       2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    const Ecole avant = Etat();
    ASSERT_TRUE(A::ChangerDates(avant.debut + c.premier, avant.fin + c.dernier));
    const Ecole apres = Etat();
    EXPECT_EQ(apres.debut, avant.debut + c.premier);
    EXPECT_EQ(apres.fin, avant.fin + c.dernier);
    EXPECT_EQ(apres.periodes, c.periodes);
    EXPECT_EQ(apres.coursUn, c.coursUn);
    EXPECT_EQ(apres.coursAnnee, WinPeriode::AnneeComplete);
    EXPECT_EQ(apres.coursDeux, c.coursDeux);
    EXPECT_EQ(apres.indispo, c.indispo);
    EXPECT_EQ(apres.a, c.a);
    EXPECT_EQ(apres.b, c.b);
    EXPECT_EQ(apres.jours, c.jours);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

// Meeting sessions: one on the first day, lost with the first week; one in
// week 10, kept.
TEST_F(AnneeScolaire, AMeetingSessionLeftOutsideTheNewDatesIsDeleted) {
  namespace SR = WinSessionRencontre;
  const TDateTime d = Infos().DateDebutAnnee;
  ASSERT_TRUE(SR::CreerSessionRencontre("Rentrée", 32, 8, d, 2, WinPeriode::NumeroPeriodeAnneeComplete()));
  ASSERT_TRUE(SR::CreerSessionRencontre("Novembre", 32, 8, d + 66, 2,
                                        WinPeriode::NumeroPeriodeAnneeComplete()));
  const TDateTime fin = Infos().DateFinAnnee;
  ASSERT_TRUE(A::ChangerDates(d + 7, fin));
  EXPECT_FALSE(SR::AllerALaSessionRencontreDeLibelle("Rentrée"));
  EXPECT_TRUE(SR::AllerALaSessionRencontreDeLibelle("Novembre"));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(AnneeScolaire, AChangeThatFailsPartWayLeavesTheBaseAsItWas) {
  const Ecole avant = Etat();
  // Every change of a store from the first, the fourth or the eighth on is
  // refused: the holidays cut, the courses, links or periods part moved.
  for (const int refusee : {1, 4, 8}) {
    SCOPED_TRACE(refusee);
    int changements = 0;
    Xi::DefinirInjecteur([&](char, const void*) { return ++changements >= refusee; });
    const std::size_t messages = reponses_.MessagesAffiches().size();
    EXPECT_FALSE(A::ChangerDates(avant.debut + 7, avant.fin - 28));
    Xi::DefinirInjecteur({});
    // The warning, answered Yes, then the failure.
    ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 2);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              "Les dates n'ont pas pu être modifiées : la base est restée telle qu'elle était.");
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // Nothing refused: the same change is made.
  ASSERT_TRUE(A::ChangerDates(avant.debut + 7, avant.fin - 28));
  EXPECT_EQ(Etat().periodes, (std::vector<D>{Suites({{1, 13}}), Suites({{14, 39}})}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(AnneeScolaire, AClosedPeriodOutsideOrANoToTheWarningKeepsTheDates) {
  const Ecole avant = Etat();
  // Deux ends after the new last day: closed, it refuses the change.
  ASSERT_TRUE(WinPeriode::AllerALaPeriode(deux_));
  ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true));
  EXPECT_FALSE(A::ChangerDates(avant.debut, avant.fin - 28));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Une période clôturée se trouve en dehors des nouvelles dates.");
  ASSERT_TRUE(WinPeriode::AllerALaPeriode(deux_));
  ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(false));
  // The holiday of week 1 lies outside a later first day: No keeps all.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(A::ChangerDates(avant.debut + 7, avant.fin));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Les jours fériés seront supprimés du 01/09/2025 au 08/09/2025.\r\n"
            "Voulez-vous continuer ?");
  EXPECT_EQ(Etat(), avant);
  // The same dates: nothing asked, nothing done.
  const std::size_t messages = reponses_.MessagesAffiches().size();
  EXPECT_FALSE(A::ChangerDates(avant.debut, avant.fin));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), messages);
}

TEST(TexteAvertissementDates, EachPieceSaysWhatLiesOutsideAndWhere) {
  const TDateTime f0 = EncodeDate(2025, 9, 1), f1 = EncodeDate(2025, 9, 8);
  const TDateTime l0 = EncodeDate(2026, 7, 5), l1 = EncodeDate(2026, 6, 28);
  struct Cas {
    TDateTime f1, l1;
    A::THorsDates hors;
    const char* texte;
  };
  const Cas cas[] = {
      {f1, l0, {}, ""},
      {f1,
       l0,
       {.Absences = true},
       "Les absences seront supprimées du 01/09/2025 au 08/09/2025.\r\nVoulez-vous continuer ?"},
      {f0,
       l1,
       {.Feries = true, .Absences = true},
       "Les absences et les jours fériés seront supprimés du 28/06/2026 au 05/07/2026.\r\n"
       "Voulez-vous continuer ?"},
      {f1,
       l1,
       {.Feries = true, .Periodes = true},
       "Les jours fériés seront supprimés du 01/09/2025 au 08/09/2025 et du 28/06/2026 au "
       "05/07/2026.\r\nLes périodes seront supprimées s'ils finissent avant le 08/09/2025 ou "
       "commencent après le 28/06/2026.\r\nVoulez-vous continuer ?"},
      {f0,
       l1,
       {.Periodes = true, .Conseils = true, .Sessions = true},
       "Attention : les périodes et les conseils seront supprimés s'ils commencent après le "
       "28/06/2026.\r\nDe plus, des sessions seront tronquées.\r\nVoulez-vous continuer ?"},
      {f1,
       l0,
       {.Sessions = true},
       "Attention : des sessions seront tronquées.\r\nVoulez-vous continuer ?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(A::TexteAvertissementDates(f0, c.f1, l0, c.l1, c.hors), c.texte);
}

}  // namespace
}  // namespace zem::tests::annee
