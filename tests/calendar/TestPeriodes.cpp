// The operations on the periods of the calendars: the colour and the
// automatic number of a new period, splitting a period (named, numbered, in
// a calendar without periods, shared with the other calendar, displayed),
// closing a shared period, moving and removing a boundary, deleting and
// merging periods; every table's check passes after each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CalendrierDeBase.h"
#include "calendar/WinDomaineCourant.h"
#include "calendar/WinParametreEtablissementPeriodes.h"
#include "framework/Domaine.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem::tests::periodes {
namespace {

namespace P = WinParametreEtablissementPeriodes;
using D = TypeDomaineHebdomadaire;

// A period as the tests compare it.
struct Vue {
  std::string nom, abreviation, racine;
  D semaines;
  std::uint32_t couleur;
  bool cloturee;
  friend bool operator==(const Vue&, const Vue&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Vue& v) {
    return o << v.nom << " [" << v.abreviation << "] " << v.racine << " "
             << ::testing::PrintToString(v.semaines.Octets) << " " << std::hex << v.couleur
             << std::dec << (v.cloturee ? " closed" : "");
  }
};

Vue VueDe(std::uint32_t periode) {
  EXPECT_TRUE(WinPeriode::AllerALaPeriode(periode));
  const TPeriode p = *WinPeriode::Unite().Tampon();
  return {p.Libelle.str(),  p.Abreviation.str(), p.LibelleRacine.str(),
          p.DomainePeriode, p.Couleur,           p.EstCloturee};
}

// The periods of a calendar but the full-year period, in week order.
std::vector<Vue> Periodes(std::uint32_t calendrier) {
  std::vector<std::uint32_t> p = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  std::erase(p, WinPeriode::NumeroPeriodeAnneeComplete());
  std::vector<Vue> v;
  for (std::uint32_t x : p) v.push_back(VueDe(x));
  std::sort(v.begin(), v.end(), [](const Vue& a, const Vue& b) {
    return TMethodesDomaine::PremiereSemaine(a.semaines) <
           TMethodesDomaine::PremiereSemaine(b.semaines);
  });
  return v;
}

// The tables whose check finds something to correct.
std::vector<std::string> TablesIncorrectes() {
  std::vector<std::string> r;
  for (TUniteTable* u : UniteTable::Unites())
    if (!u->Brute() && u->Handle() && !u->VerifierTable(false, false)) {
      r.push_back(u->Nom());
      u->VerifierTable(false, true);
    }
  return r;
}

class Periodes_ : public SurBaseCalendrier {
 protected:
  // A named period of a calendar, its name as its root.
  std::uint32_t Nommee(std::uint32_t calendrier, const std::string& nom, const D& semaines,
                       std::uint32_t couleur) {
    const std::uint32_t p = Periode(calendrier, nom, semaines);
    EXPECT_TRUE(WinPeriode::ModifierLibelleRacinePeriodeCourante(nom));
    EXPECT_TRUE(WinPeriode::ModifierCouleurPeriodeCourante(couleur));
    EXPECT_TRUE(WinPeriode::ModifierAbreviationPeriodeCourante(nom.substr(0, 2)));
    return p;
  }
};

// The calendars of the base as the tests compare them: name, model and the
// names of their periods in week order, by Rang.
struct VueCalendrier {
  std::string nom;
  int modele;
  std::vector<std::string> periodes;
  friend bool operator==(const VueCalendrier&, const VueCalendrier&) = default;
  friend std::ostream& operator<<(std::ostream& o, const VueCalendrier& v) {
    return o << v.nom << " (" << v.modele << ") " << ::testing::PrintToString(v.periodes);
  }
};

std::vector<VueCalendrier> Calendriers() {
  std::vector<VueCalendrier> r;
  for (const std::uint32_t c : WinCalendrier::CalendriersParRang()) {
    EXPECT_TRUE(WinCalendrier::AllerAuCalendrier(c));
    VueCalendrier v{
        WinCalendrier::LibelleCalendrier(c), WinCalendrier::Unite().Tampon()->ModeleCalendrier, {}};
    for (const Vue& p : Periodes(c)) v.periodes.push_back(p.nom);
    r.push_back(v);
  }
  return r;
}

TEST_F(Periodes_, ANewPeriodTakesTheLeastUsedColourThatIsNoNeighboursAndTheFirstFreeNumber) {
  const auto& pal = P::PaletteCouleursPeriodes;
  // No period of its own (the full-year period, of entry 6, is not counted).
  EXPECT_EQ(P::ChoisirCouleurPeriode(P::SansVoisin, P::SansVoisin), pal[5]);
  EXPECT_EQ(P::ChoisirCouleurPeriode(pal[5], pal[6]), pal[7]);
  EXPECT_EQ(P::ChoisirCouleurPeriode(pal[6], pal[5]), pal[7]);
  const std::uint32_t c = Calendrier(1, "Perso");
  Nommee(c, "Un", Suites({{1, 5}}), pal[5]);
  Nommee(c, "Deux", Suites({{6, 10}}), pal[6]);
  Nommee(c, "Trois", Suites({{11, 12}}), pal[0]);  // a semester's colour counts for nothing
  // Entries 6 and 7 used once: entry 8 is the least used, the first of the ties.
  EXPECT_EQ(P::ChoisirCouleurPeriode(P::SansVoisin, P::SansVoisin), pal[7]);
  EXPECT_EQ(P::ChoisirCouleurPeriode(pal[7], P::SansVoisin), pal[8]);
  for (std::size_t i = 7; i < pal.size(); ++i)
    Nommee(c, "X" + std::to_string(i), Suites({{20, 20 + static_cast<int>(i)}}), pal[i]);
  // Every entry from 6 used once: the first that is no neighbour.
  EXPECT_EQ(P::ChoisirCouleurPeriode(pal[5], P::SansVoisin), pal[6]);

  EXPECT_EQ(P::NumeroAutomatiqueLibre(), 1u);
  for (const int n : {1, 2, 4}) {
    const std::uint32_t p = Periode(c, "ZEM " + std::to_string(n), Suites({{40 + n, 40 + n}}));
    (void)p;
    ASSERT_TRUE(WinPeriode::ModifierLibelleRacinePeriodeCourante(P::RacineAutomatique));
  }
  // A "ZEM 3" of another root takes no number.
  Periode(c, "ZEM 3", Suites({{50, 50}}));
  EXPECT_EQ(P::NumeroAutomatiqueLibre(), 3u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ASplitPeriodGivesTheRestOfItsRunToANewPeriod) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t c1 = Calendrier(1, "Perso");
  const std::uint32_t c2 = Calendrier(2, "Autre");
  // A calendar without a period of its own: two automatic periods over the
  // school year (44 weeks).
  const std::uint32_t z2 = P::ScinderPeriode(c2, 20);
  ASSERT_NE(z2, 0u);
  EXPECT_EQ(Periodes(c2), (std::vector<Vue>{
                              {"ZEM 1", "Z1", "ZEM ", Suites({{1, 19}}), pal[5], false},
                              {"ZEM 2", "Z2", "ZEM ", Suites({{20, 44}}), pal[6], false},
                          }));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // An automatic period split: the next free number, the neighbours' colours avoided.
  ASSERT_NE(P::ScinderPeriode(c2, 10), 0u);
  EXPECT_EQ(Periodes(c2), (std::vector<Vue>{
                              {"ZEM 1", "Z1", "ZEM ", Suites({{1, 9}}), pal[5], false},
                              {"ZEM 3", "Z3", "ZEM ", Suites({{10, 19}}), pal[7], false},
                              {"ZEM 2", "Z2", "ZEM ", Suites({{20, 44}}), pal[6], false},
                          }));

  // A named period: A and B, then its first part 1 and 2.
  const std::uint32_t t = Nommee(c1, "Trimestre", Suites({{1, 14}}), pal[2]);
  Nommee(c1, "Suite", Suites({{15, 52}}), pal[3]);
  // Its alternations in the calendar go with the new part.
  ASSERT_TRUE(WinAlternance::CreerAlternance("ALT", 1, WinAlternance::ToutesLesSemaines,
                                             Suites({{1, 14}})));
  const std::uint32_t alt = WinAlternance::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(alt, t, c1));
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // A course of the calendar and its link over the period's weeks.
  const std::uint32_t cours = Cours(c1, Suites({{1, 14}}));
  ASSERT_TRUE(
      WinRelationCoursRessource::CreerRelation(cours, Classe("3A", c1), 2, Suites({{1, 14}})));
  const std::uint32_t lien = WinRelationCoursRessource::Unite().NumeroCourant();
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  WinDomaine::PeriodeSelectionnee = t;
  WinDomaine::SemainesSelectionnees = Suites({{1, 14}});
  const std::uint32_t b = P::ScinderPeriode(c1, 8);
  ASSERT_NE(b, 0u);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(alt, b, c1));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(alt, t, c1));
  // The displayed period was split: its new part is displayed.
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, b);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, Suites({{8, 14}}));
  ASSERT_NE(P::ScinderPeriode(c1, 4), 0u);
  const std::vector<Vue> apres = Periodes(c1);
  ASSERT_EQ(apres.size(), 4u);
  EXPECT_EQ(apres[0].nom, "TrimestreA1");
  EXPECT_EQ(apres[0].abreviation, "A1");
  EXPECT_EQ(apres[0].semaines, Suites({{1, 3}}));
  EXPECT_EQ(apres[1].nom, "TrimestreA2");
  EXPECT_EQ(apres[1].semaines, Suites({{4, 7}}));
  EXPECT_EQ(apres[1].racine, "Trimestre");
  EXPECT_EQ(apres[2].nom, "TrimestreB");
  EXPECT_EQ(apres[2].abreviation, "eB");
  EXPECT_EQ(apres[2].semaines, Suites({{8, 14}}));
  EXPECT_EQ(apres[3].nom, "Suite");
  // The course and its link keep their weeks: the calendar's did not change.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  EXPECT_EQ(WinCours::Unite().Tampon()->DomainePotentiel, Suites({{1, 14}}));
  ASSERT_TRUE(WinRelationCoursRessource::AllerALaRelation(lien));
  EXPECT_EQ(WinRelationCoursRessource::Unite().Tampon()->DomaineRelation, Suites({{1, 14}}));
  // A week in no period of the calendar, or the first week of a run that is
  // the whole period: nothing split.
  EXPECT_EQ(P::ScinderPeriode(c1, 1), 0u);
  EXPECT_EQ(Periodes(c1).size(), 4u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ASharedPeriodSplitInOneCalendarStaysWholeInTheOther) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t c1 = Calendrier(1, "Perso");
  const std::uint32_t c2 = Calendrier(2, "Autre");
  const std::uint32_t s = Nommee(c1, "Commun", Suites({{1, 20}}), pal[9]);
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), s, c2));
  Nommee(c1, "Fin", Suites({{21, 52}}), pal[10]);
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), WinPeriode::Unite().NumeroCourant(), c2));
  // Closing the shared period closes its weeks in both calendars.
  ASSERT_TRUE(P::BasculerCloturePeriode(s));
  EXPECT_EQ(WinDomaine::SemainesCloturees[1], Suites({{1, 20}}));
  EXPECT_EQ(WinDomaine::SemainesCloturees[2], Suites({{1, 20}}));
  ASSERT_TRUE(P::BasculerCloturePeriode(s));
  EXPECT_TRUE(WinDomaine::SemainesCloturees[0].Vide());

  ASSERT_NE(P::ScinderPeriode(c1, 11), 0u);
  const std::vector<Vue> un = Periodes(c1), deux = Periodes(c2);
  ASSERT_EQ(un.size(), 3u);
  EXPECT_EQ(un[0].nom, "CommunA");
  EXPECT_EQ(un[0].semaines, Suites({{1, 10}}));
  EXPECT_EQ(un[1].nom, "CommunB");
  EXPECT_EQ(un[1].semaines, Suites({{11, 20}}));
  // The other calendar keeps a period of the former name, weeks and colour.
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0], (Vue{"Commun", "Co", "Commun", Suites({{1, 20}}), pal[9], false}));
  EXPECT_EQ(LiensPeriodes::CalendriersDeLaPeriode(s), std::vector<std::uint32_t>{c1});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ARenamedPeriodJoinsThePeriodOfTheOtherCalendarWithItsWeeksAndName) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t c1 = Calendrier(1, "Perso");
  const std::uint32_t c2 = Calendrier(2, "Autre");
  const std::uint32_t un = Nommee(c1, "Un", Suites({{1, 20}}), pal[7]);
  const std::uint32_t deux = Nommee(c2, "Deux", Suites({{1, 20}}), pal[8]);
  // Trimmed; in a custom calendar the root follows.
  ASSERT_TRUE(P::ModifierLibellePeriode(un, c1, "  Premier  "));
  EXPECT_EQ(VueDe(un).nom, "Premier");
  EXPECT_EQ(VueDe(un).racine, "Premier");
  // A closed period keeps its name.
  ASSERT_TRUE(P::BasculerCloturePeriode(un));
  EXPECT_FALSE(P::ModifierLibellePeriode(un, c1, "Autre nom"));
  EXPECT_EQ(VueDe(un).nom, "Premier");
  ASSERT_TRUE(P::BasculerCloturePeriode(un));

  // A shared period renamed in one calendar keeps its name in the other.
  const std::uint32_t s = Nommee(c1, "Commun", Suites({{21, 52}}), pal[9]);
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), s, c2));
  ASSERT_TRUE(P::ModifierLibellePeriode(s, c1, "Fin"));
  EXPECT_EQ(Periodes(c1).back().nom, "Fin");
  EXPECT_EQ(Periodes(c2).back().nom, "Commun");
  EXPECT_EQ(Periodes(c2).back().semaines, Suites({{21, 52}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // The name of the other calendar's period of the same weeks: one period
  // of both calendars (neither is a standard period: the other's is kept).
  ASSERT_TRUE(P::ModifierLibellePeriode(un, c1, "Deux"));
  EXPECT_FALSE(WinPeriode::ExistePeriode(un));
  EXPECT_EQ(LiensPeriodes::CalendriersDeLaPeriode(deux), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(Periodes(c1).front().nom, "Deux");
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ACalendarIsMadeOfAModelAndTheTypeBoxKeepsTheTwoCalendarsApart) {
  using namespace WinCalendrier;
  using M = std::vector<std::uint8_t>;
  const std::uint32_t sans = Classe("3A", 0);
  const std::uint32_t cours = Cours(0, WinPeriode::AnneeComplete, sans);
  EXPECT_EQ(P::ModelesProposes(1), (M{ModeleTrimestriel, ModeleSemestriel, ModelePersonnalise}));
  ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModeleTrimestriel));
  const std::uint32_t t = NumeroCalendrierDeRang(1);
  EXPECT_EQ(
      Calendriers(),
      (std::vector<VueCalendrier>{
          {"Trimestriel", ModeleTrimestriel, {"1er trimestre", "2e trimestre", "3e trimestre"}}}));
  // The class and the course without calendar take it.
  ASSERT_TRUE(WinClasse::AllerALaClasse(sans));
  EXPECT_EQ(WinClasse::Unite().Tampon()->Calendrier, t);
  EXPECT_EQ(WinCours::CalendrierCours(cours), t);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // The second calendar cannot be quarterly too.
  EXPECT_EQ(P::ModelesProposes(1), (M{ModeleTrimestriel, ModeleSemestriel, ModelePersonnalise}));
  EXPECT_EQ(P::ModelesProposes(2), (M{ModeleSemestriel, ModelePersonnalise}));
  ASSERT_TRUE(P::ChoisirModeleCalendrier(2, ModeleSemestriel));
  EXPECT_EQ(P::ModelesProposes(1), (M{ModeleTrimestriel, ModelePersonnalise}));
  // A custom calendar in place of the half-yearly one (no question asked),
  // then a custom first calendar: numbered after the one that stands.
  ASSERT_TRUE(P::ChoisirModeleCalendrier(2, ModelePersonnalise));
  ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModelePersonnalise));
  EXPECT_EQ(Calendriers(), (std::vector<VueCalendrier>{{"Personnalisé2", ModelePersonnalise, {}},
                                                       {"Personnalisé1", ModelePersonnalise, {}}}));
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(WinPeriode::NombreDePeriodes(), 1u);
  // The class left without calendar by the replacement takes the new one,
  // and its course with it.
  ASSERT_TRUE(WinClasse::AllerALaClasse(sans));
  EXPECT_EQ(WinClasse::Unite().Tampon()->Calendrier, NumeroCalendrierDeRang(1));
  EXPECT_EQ(WinCours::CalendrierCours(cours), NumeroCalendrierDeRang(1));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // A custom calendar is renamed, a quarterly one is not.
  EXPECT_TRUE(P::RenommerCalendrier(2, "Lycée"));
  EXPECT_EQ(LibelleCalendrier(NumeroCalendrierDeRang(2)), "Lycée");
  ASSERT_TRUE(P::ChoisirModeleCalendrier(2, ModeleTrimestriel));
  EXPECT_FALSE(P::RenommerCalendrier(2, "Lycée"));
  EXPECT_EQ(LibelleCalendrier(NumeroCalendrierDeRang(2)), "Trimestriel");
  EXPECT_FALSE(P::RenommerCalendrier(3, "Lycée"));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ACalendarWithClosedWeeksOrCoursesOfPartOfTheYearIsNeitherReplacedNorReset) {
  using namespace WinCalendrier;
  ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModeleSemestriel));
  const std::uint32_t s = NumeroCalendrierDeRang(1);
  const std::uint32_t classe = Classe("3A", s);
  // The same model: the reset is asked; No keeps the calendar.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(P::ChoisirModeleCalendrier(1, ModeleSemestriel));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Voulez-vous réinitialiser le calendrier Semestriel?");
  EXPECT_EQ(NumeroCalendrierDeRang(1), s);

  struct Cas {
    const char* nom;
    bool cloture, coursPartiel;
    const char* texte;
  };
  const Cas cas[] = {
      {"closed", true, false, "Le calendrier comporte des périodes clôturées."},
      {"partial course", false, true, "Des cours du calendrier ne sont pas annuels."},
      {"both", true, true,
       "Le calendrier comporte des périodes clôturées et des cours qui ne sont pas annuels."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    reponses_.Repondre(mrYes);
    ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModeleSemestriel));  // reset
    const std::uint32_t k = NumeroCalendrierDeRang(1);
    const std::vector<std::uint32_t> propres = LiensPeriodes::PeriodesDuCalendrier(k);
    std::uint32_t premiere = 0;
    for (const std::uint32_t p : propres)
      if (p != WinPeriode::NumeroPeriodeAnneeComplete()) premiere = p;
    ASSERT_NE(premiere, 0u);
    if (c.cloture) {
      ASSERT_TRUE(P::BasculerCloturePeriode(premiere));
    }
    std::uint32_t cours = 0;
    if (c.coursPartiel) cours = Cours(k, WinPeriode::DomaineDeLaPeriode(premiere), classe);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    EXPECT_FALSE(P::ChoisirModeleCalendrier(1, ModelePersonnalise));
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, c.texte);
    EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Remplacement du calendrier impossible");
    EXPECT_EQ(NumeroCalendrierDeRang(1), k);
    EXPECT_EQ(Calendriers().front().modele, ModeleSemestriel);
    // Made annual and opened again, it can be replaced.
    if (cours != 0) {
      ASSERT_TRUE(WinCours::SupprimerCours(cours, false));
    }
    if (c.cloture) {
      ASSERT_TRUE(P::BasculerCloturePeriode(premiere));
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModelePersonnalise));
  EXPECT_EQ(Calendriers().front().nom, "Personnalisé1");
  EXPECT_TRUE(WinDomaine::SemainesCloturees[1].Vide());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, ADeletedCalendarLeavesItsClassesAndCoursesToTheOtherWhichBecomesTheFirst) {
  using namespace WinCalendrier;
  ASSERT_TRUE(P::ChoisirModeleCalendrier(1, ModeleTrimestriel));
  ASSERT_TRUE(P::ChoisirModeleCalendrier(2, ModeleSemestriel));
  const std::uint32_t t = NumeroCalendrierDeRang(1), s = NumeroCalendrierDeRang(2);
  const std::uint32_t classe = Classe("3A", t);
  const std::uint32_t annuel = Cours(t, WinPeriode::AnneeComplete, classe);
  // A course of the first quarter: not annual against the half-years either.
  const std::uint32_t trimestre = Cours(t, Periodes(t).front().semaines, classe);
  WinDomaine::PeriodeSelectionnee = LiensPeriodes::PeriodesDuCalendrier(t).back();
  std::vector<std::uint32_t> aExtraire;
  reponses_.Repondre(mrYes);
  EXPECT_FALSE(P::SupprimerCalendrier(1, &aExtraire));
  EXPECT_EQ(aExtraire, std::vector<std::uint32_t>{trimestre});
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Titre, "Suppression du calendrier impossible");
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Des cours du calendrier ne sont pas annuels.\nVoulez-vous extraire les cours qui ne "
            "sont pas annuels ?");
  EXPECT_TRUE(ExisteCalendrier(t));
  ASSERT_TRUE(WinCours::SupprimerCours(trimestre, false));

  // Refused: No.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(P::SupprimerCalendrier(1));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Voulez-vous supprimer le calendrier Trimestriel  ?");
  EXPECT_TRUE(ExisteCalendrier(t));
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(P::SupprimerCalendrier(1));
  EXPECT_FALSE(ExisteCalendrier(t));
  EXPECT_EQ(NumeroCalendrierDeRang(1), s);
  EXPECT_EQ(NumeroCalendrierDeRang(2), 0u);
  EXPECT_EQ(Calendriers(), (std::vector<VueCalendrier>{
                               {"Semestriel", ModeleSemestriel, {"1er semestre", "2e semestre"}}}));
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
  EXPECT_EQ(WinClasse::Unite().Tampon()->Calendrier, s);
  EXPECT_EQ(WinCours::CalendrierCours(annuel), s);
  // The displayed quarter is gone: the full year is displayed.
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinPeriode::AnneeComplete);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // The last calendar: the classes and courses are left without one.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(P::SupprimerCalendrier(1));
  EXPECT_EQ(NombreDeCalendriers(), 0u);
  EXPECT_EQ(WinCours::CalendrierCours(annuel), 0u);
  ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
  EXPECT_EQ(WinClasse::Unite().Tampon()->Calendrier, 0u);
  EXPECT_EQ(WinPeriode::NombreDePeriodes(), 1u);
  EXPECT_FALSE(P::SupprimerCalendrier(1));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Periodes_, AMovedBoundaryPassesItsWeeksToTheNeighbourAndTheCoursesFollowWholePeriods) {
  const auto& pal = P::PaletteCouleursPeriodes;
  struct Cas {
    const char* nom;
    int ancienne, nouvelle;
    D un, deux;    // the two periods after
    D coursApres;  // a course of the first period before: the whole periods it meets
    D indispo1;    // a teacher unavailable in the first period before
    D indispo2;    // a teacher unavailable in the second period before
  };
  // The weeks that pass take the unavailabilities of the gaining period.
  const Cas cas[] = {
      {"later", 15, 18, Suites({{1, 17}}), Suites({{18, 44}}), Suites({{1, 17}}), Suites({{1, 17}}),
       Suites({{18, 44}})},
      {"earlier", 15, 12, Suites({{1, 11}}), Suites({{12, 44}}), WinPeriode::AnneeComplete,
       Suites({{1, 11}}), Suites({{12, 44}})},
      {"one week later", 15, 16, Suites({{1, 15}}), Suites({{16, 44}}), Suites({{1, 15}}),
       Suites({{1, 15}}), Suites({{16, 44}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case on a new base.
    TearDown();
    SetUp();
    matiere_ = 0;
    const std::uint32_t k = Calendrier(1, "Perso");
    const std::uint32_t p1 = Nommee(k, "Un", Suites({{1, 14}}), pal[6]);
    const std::uint32_t p2 = Nommee(k, "Deux", Suites({{15, 44}}), pal[7]);
    const std::uint32_t classe = Classe("3A", k);
    const std::uint32_t cours = Cours(k, Suites({{1, 14}}), classe);
    const std::uint32_t i1 = Indisponible("UN", Suites({{1, 14}}));
    const std::uint32_t i2 = Indisponible("DEUX", Suites({{15, 44}}));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    ASSERT_TRUE(P::DeplacerLimite(k, c.ancienne, c.nouvelle));
    EXPECT_EQ(WinPeriode::DomaineDeLaPeriode(p1), c.un);
    EXPECT_EQ(WinPeriode::DomaineDeLaPeriode(p2), c.deux);
    EXPECT_EQ(SemainesDuCours(cours), c.coursApres);
    EXPECT_EQ(SemainesIndisponibles(i1), c.indispo1);
    EXPECT_EQ(SemainesIndisponibles(i2), c.indispo2);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    // A period shared with the other calendar keeps its weeks there.
    const std::uint32_t k2 = Calendrier(2, "Autre");
    ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
        WinAlternance::NumeroAlternanceParDefaut(), p1, k2));
    ASSERT_TRUE(P::DeplacerLimite(k, c.nouvelle, 20));
    EXPECT_EQ(WinPeriode::DomaineDeLaPeriode(p1), Suites({{1, 19}}));
    EXPECT_EQ(Periodes(k2), (std::vector<Vue>{{"Un", "Un", "Un", c.un, pal[6], false}}));
    EXPECT_EQ(LiensPeriodes::CalendriersDeLaPeriode(p1), std::vector<std::uint32_t>{k});
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    // A closed neighbour keeps the boundary where it is.
    ASSERT_TRUE(P::BasculerCloturePeriode(p2));
    EXPECT_FALSE(P::DeplacerLimite(k, 20, c.ancienne));
    EXPECT_EQ(WinPeriode::DomaineDeLaPeriode(p1), Suites({{1, 19}}));
  }
}

// The periods of a calendar by name and weeks, in week order.
using Partage = std::vector<std::pair<std::string, D>>;
Partage PartageDe(std::uint32_t calendrier) {
  Partage r;
  for (const Vue& v : Periodes(calendrier)) r.emplace_back(v.nom, v.semaines);
  return r;
}

TEST_F(Periodes_, ARemovedBoundaryGivesARunToTheNeighbourWithItsCoursesAndUnavailabilities) {
  const auto& pal = P::PaletteCouleursPeriodes;
  struct Cas {
    const char* nom;
    int semaine;
    bool enAvant;
    Partage apres;
    D cours;        // a course of Un (1-14) before
    D indispoUn;    // a teacher unavailable in Un
    D indispoDeux;  // a teacher unavailable in 15-26
  };
  const Cas cas[] = {
      {"forward: the later period loses its first run",
       15,
       true,
       {{"Un", Suites({{1, 22}})},
        {"Quatre", Suites({{23, 26}})},
        {"Deux", Suites({{27, 30}})},
        {"Trois", Suites({{31, 44}})}},
       Suites({{1, 22}}),
       Suites({{1, 22}}),
       Suites({{23, 26}})},
      {"backward: the earlier period leaves",
       15,
       false,
       {{"Deux", Suites({{1, 22}, {27, 30}})},
        {"Quatre", Suites({{23, 26}})},
        {"Trois", Suites({{31, 44}})}},
       Suites({{1, 22}, {27, 30}}),
       D{},
       Suites({{1, 26}})},
      {"forward: the gaining period goes on after the run",
       23,
       true,
       {{"Un", Suites({{1, 14}})}, {"Deux", Suites({{15, 30}})}, {"Trois", Suites({{31, 44}})}},
       Suites({{1, 14}}),
       Suites({{1, 14}}),
       Suites({{15, 30}})},
      {"backward: the gaining period stood before the run",
       27,
       false,
       {{"Un", Suites({{1, 14}})}, {"Deux", Suites({{15, 30}})}, {"Trois", Suites({{31, 44}})}},
       Suites({{1, 14}}),
       Suites({{1, 14}}),
       D{}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    matiere_ = 0;
    const std::uint32_t k = Calendrier(1, "Perso");
    Nommee(k, "Un", Suites({{1, 14}}), pal[6]);
    Nommee(k, "Deux", Suites({{15, 22}, {27, 30}}), pal[7]);
    Nommee(k, "Quatre", Suites({{23, 26}}), pal[8]);
    Nommee(k, "Trois", Suites({{31, 44}}), pal[9]);
    const std::uint32_t cours = Cours(k, Suites({{1, 14}}), Classe("3A", k));
    const std::uint32_t un = Indisponible("UN", Suites({{1, 14}}));
    const std::uint32_t deux = Indisponible("DEUX", Suites({{15, 26}}));
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    reponses_.Repondre(mrYes);
    ASSERT_TRUE(P::SupprimerLimitePeriode(k, c.semaine, c.enAvant));
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Voulez-vous supprimer la période ?");
    EXPECT_EQ(PartageDe(k), c.apres);
    EXPECT_EQ(SemainesDuCours(cours), c.cours);
    EXPECT_EQ(SemainesIndisponibles(un), c.indispoUn);
    EXPECT_EQ(SemainesIndisponibles(deux), c.indispoDeux);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(Periodes_, ABoundaryIsCreatedOrMovedOnlyBetweenOpenPeriodsAndNeverInConsultation) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t k = Calendrier(1, "Perso");
  // A calendar without periods of its own may be cut anywhere.
  EXPECT_TRUE(P::PeutCreerLimite(k, 20));
  Nommee(k, "Un", Suites({{1, 14}}), pal[6]);
  const std::uint32_t deux = Nommee(k, "Deux", Suites({{15, 30}}), pal[7]);
  Nommee(k, "Trois", Suites({{31, 44}}), pal[8]);
  ASSERT_TRUE(P::BasculerCloturePeriode(deux));
  struct Cas {
    bool creation;
    int semaine;
    bool permis;
    const char* texte;  // the message shown, none when nullptr
  };
  const Cas cas[] = {
      {true, 10, true, nullptr},
      {true, 20, false, "Création impossible"},
      {true, 50, false, nullptr},                     // no period holds the week
      {false, 31, false, "Modification impossible"},  // the week before is closed
      {false, 15, false, "Modification impossible"},  // the week itself is closed
      {false, 10, true, nullptr},  // within one open period: the move itself refuses it
      {false, 45, false, nullptr},
  };
  for (const Cas& c : cas) {
    const std::size_t avant = reponses_.MessagesAffiches().size();
    const bool permis =
        c.creation ? P::PeutCreerLimite(k, c.semaine) : P::PeutDeplacerLimite(k, c.semaine);
    EXPECT_EQ(permis, c.permis) << c.creation << " " << c.semaine;
    if (c.texte == nullptr) {
      EXPECT_EQ(reponses_.MessagesAffiches().size(), avant) << c.semaine;
    } else {
      ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1) << c.semaine;
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, c.texte);
      EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Période clôturée Deux");
    }
  }
  ASSERT_TRUE(P::BasculerCloturePeriode(deux));
  EXPECT_TRUE(P::PeutDeplacerLimite(k, 15));
  EXPECT_FALSE(P::PeutCreerLimite(0, 10));
  // Nothing changes the periods of a base opened for consultation.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EXPECT_FALSE(P::PeutCreerLimite(k, 10));
  EXPECT_FALSE(P::PeutDeplacerLimite(k, 15));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
}

TEST_F(Periodes_, ABoundaryOfAClosedPeriodStaysAndTheLastOneLeavesTheFullYearAlone) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t k = Calendrier(1, "Perso");
  const std::uint32_t k2 = Calendrier(2, "Autre");
  const std::uint32_t un = Nommee(k, "Un", Suites({{1, 14}}), pal[6]);
  const std::uint32_t deux = Nommee(k, "Deux", Suites({{15, 30}}), pal[7]);
  Nommee(k, "Trois", Suites({{31, 44}}), pal[8]);
  const Partage avant = PartageDe(k);
  // A closed period on either side: told, nothing removed.
  for (const bool enAvant : {true, false}) {
    ASSERT_TRUE(P::BasculerCloturePeriode(deux));
    EXPECT_FALSE(P::SupprimerLimitePeriode(k, 15, enAvant));
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Suppression impossible");
    EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Période clôturée Deux");
    ASSERT_TRUE(P::BasculerCloturePeriode(deux));
  }
  // No: nothing removed; no boundary at the week: nothing asked.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(P::SupprimerLimitePeriode(k, 15, true));
  const std::size_t messages = reponses_.MessagesAffiches().size();
  EXPECT_FALSE(P::SupprimerLimitePeriode(k, 10, true));
  EXPECT_FALSE(P::SupprimerLimitePeriode(k2, 15, true));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), messages);
  EXPECT_EQ(PartageDe(k), avant);

  // Deleting from the list: several rows are refused; a period from week 1
  // goes to the next one, another to the previous one.
  EXPECT_FALSE(P::SupprimerPeriodeDeLaListe(k, {un, deux}));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Sélectionnez une seule période.");
  EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Suppression impossible");
  // The gaining period is shared: the other calendar keeps it as it was.
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), deux, k2));
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(P::SupprimerPeriodeDeLaListe(k, {un}));
  EXPECT_EQ(PartageDe(k), (Partage{{"Deux", Suites({{1, 30}})}, {"Trois", Suites({{31, 44}})}}));
  EXPECT_EQ(PartageDe(k2), (Partage{{"Deux", Suites({{15, 30}})}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // The displayed period gone with the last boundary: the full year.
  WinDomaine::PeriodeSelectionnee = LiensPeriodes::PeriodesDuCalendrier(k).back();
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(P::SupprimerPeriodeDeLaListe(k, {WinDomaine::PeriodeSelectionnee}));
  EXPECT_EQ(PartageDe(k), Partage{});
  EXPECT_EQ(LiensPeriodes::PeriodesDuCalendrier(k),
            std::vector<std::uint32_t>{WinPeriode::NumeroPeriodeAnneeComplete()});
  EXPECT_EQ(PartageDe(k2), (Partage{{"Deux", Suites({{15, 30}})}}));
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinPeriode::AnneeComplete);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// An alternation of its own for a period in a calendar.
std::uint32_t Alternance(const char* code, std::uint32_t periode, std::uint32_t calendrier) {
  EXPECT_TRUE(WinAlternance::CreerAlternance(code, 1, WinAlternance::ToutesLesSemaines,
                                             WinPeriode::DomaineDeLaPeriode(periode)));
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(a, periode, calendrier));
  return a;
}

TEST_F(Periodes_, MergedPeriodsBecomeTheFirstOfThemUnlessACourseWouldBeCut) {
  const auto& pal = P::PaletteCouleursPeriodes;
  struct Cas {
    const char* nom;
    bool deuxCalendriers;    // the selection lies in both calendars
    bool coursCoupe;         // a course of the first calendar on Trois alone
    int alternancesPropres;  // Un and Trois (2), Trois (1) or none (0) have one
    Partage un, deux;        // the calendars after
  };
  const Partage avant{{"Un", Suites({{1, 10}})},
                      {"Deux", Suites({{11, 20}})},
                      {"Trois", Suites({{21, 30}})},
                      {"Quatre", Suites({{31, 44}})}};
  const Partage reunies{{"Un", Suites({{1, 10}, {21, 30}})},
                        {"Deux", Suites({{11, 20}})},
                        {"Quatre", Suites({{31, 44}})}};
  const Cas cas[] = {
      {"a course would be cut", false, true, 0, avant, {{"Un", Suites({{1, 10}})}}},
      {"one calendar: the other keeps its copy",
       false,
       false,
       1,
       reunies,
       {{"Un", Suites({{1, 10}})}}},
      {"both calendars", true, false, 2, reunies, {{"Un", Suites({{1, 10}, {21, 30}})}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    matiere_ = 0;
    const std::uint32_t k1 = Calendrier(1, "Perso");
    const std::uint32_t k2 = Calendrier(2, "Autre");
    const std::uint32_t un = Nommee(k1, "Un", Suites({{1, 10}}), pal[6]);
    Nommee(k1, "Deux", Suites({{11, 20}}), pal[7]);
    const std::uint32_t trois = Nommee(k1, "Trois", Suites({{21, 30}}), pal[8]);
    Nommee(k1, "Quatre", Suites({{31, 44}}), pal[9]);
    const std::uint32_t defaut = WinAlternance::NumeroAlternanceParDefaut();
    ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(defaut, un, k2));
    if (c.deuxCalendriers) {
      ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(defaut, trois, k2));
    }
    const std::uint32_t a1 = c.alternancesPropres == 2 ? Alternance("A1", un, k1) : 0;
    const std::uint32_t a3 = c.alternancesPropres >= 1 ? Alternance("A3", trois, k1) : 0;
    // Courses that do not stop the merge: the whole year, another period,
    // and a course of the other calendar on part of the weeks when only the
    // first calendar merges.
    const std::uint32_t classe = Classe("3A", k1);
    const std::uint32_t annuel = Cours(k1, WinPeriode::AnneeComplete, classe);
    const std::uint32_t deux = Cours(k1, Suites({{11, 20}}), classe);
    if (!c.deuxCalendriers) Cours(k2, Suites({{1, 10}}), Classe("3B", k2));
    if (c.coursCoupe) Cours(k1, Suites({{21, 30}}), classe);
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});

    EXPECT_FALSE(P::ReunirPeriodes({trois}));
    EXPECT_EQ(P::ReunirPeriodes({trois, un}), !c.coursCoupe);
    EXPECT_EQ(PartageDe(k1), c.un);
    EXPECT_EQ(PartageDe(k2), c.deux);
    if (c.coursCoupe) {
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
                "Des cours ne portent pas sur toutes les semaines des périodes à réunir.");
      EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Réunion des périodes impossible");
    } else {
      EXPECT_FALSE(WinPeriode::ExistePeriode(trois));
      // Two alternations of their own: neither kept; one: the survivor's.
      EXPECT_EQ(LiensPeriodes::ExisteLien(a3, un, k1), c.alternancesPropres == 1);
      if (a1 != 0) {
        EXPECT_FALSE(LiensPeriodes::ExisteLien(a1, un, k1));
      }
      if (c.alternancesPropres == 1) {
        ASSERT_TRUE(WinAlternance::AllerALAlternance(a3));
        EXPECT_EQ(WinAlternance::Unite().Tampon()->DomaineAlternance, Suites({{1, 10}, {21, 30}}));
      }
    }
    EXPECT_EQ(SemainesDuCours(annuel), WinPeriode::AnneeComplete);
    EXPECT_EQ(SemainesDuCours(deux), Suites({{11, 20}}));
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(Periodes_, TheOtherCalendarOfAChangedSharedPeriodKeepsItsCoursesAndAlternationsThere) {
  const auto& pal = P::PaletteCouleursPeriodes;
  const std::uint32_t k1 = Calendrier(1, "Perso");
  const std::uint32_t k2 = Calendrier(2, "Autre");
  const std::uint32_t un = Nommee(k1, "Un", Suites({{1, 10}}), pal[6]);
  Nommee(k1, "Deux", Suites({{11, 44}}), pal[7]);
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), un, k2));
  const std::uint32_t a = Alternance("A2", un, k2);
  const std::uint32_t cours = Cours(k2, Suites({{1, 10}}), Classe("3B", k2));
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(P::DeplacerLimite(k1, 11, 13));
  EXPECT_EQ(PartageDe(k1), (Partage{{"Un", Suites({{1, 12}})}, {"Deux", Suites({{13, 44}})}}));
  EXPECT_EQ(PartageDe(k2), (Partage{{"Un", Suites({{1, 10}})}}));
  // The course of the other calendar is not spread over the whole year,
  // and the alternation of the period there goes with its copy.
  EXPECT_EQ(SemainesDuCours(cours), Suites({{1, 10}}));
  const std::uint32_t copie = LiensPeriodes::PeriodesDuCalendrier(k2).back();
  EXPECT_NE(copie, un);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(a, copie, k2));
  EXPECT_FALSE(LiensPeriodes::ExisteLien(a, un, k2));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}
TEST_F(Periodes_, TheAlternationPreSelectedForAPeriodHoldsInBothItsCalendars) {
  const auto& pal = P::PaletteCouleursPeriodes;
  ASSERT_TRUE(WinAlternance::CreerAlternance("ZZ", 1, WinAlternance::ToutesLesSemaines, D{}));
  const std::uint32_t zz = WinAlternance::Unite().NumeroCourant();
  // Every alternation in code order, the default one first.
  const std::vector<P::TLigneAlternance> lignes = P::LignesAlternances();
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.front(), (P::TLigneAlternance{1, "Aucune", "Aucune"}));
  const std::string denominateur =
      std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance);
  EXPECT_EQ(lignes.back(), (P::TLigneAlternance{zz, "ZZ", "1/" + denominateur}));
  EXPECT_EQ(lignes.size(), static_cast<std::size_t>(WinAlternance::NombreDAlternances()));

  const std::uint32_t k1 = Calendrier(1, "Perso");
  const std::uint32_t k2 = Calendrier(2, "Autre");
  const std::uint32_t un = Nommee(k1, "Un", Suites({{1, 10}}), pal[6]);
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), un, k2));
  ASSERT_TRUE(P::BasculerCloturePeriode(un));
  EXPECT_FALSE(P::PreselectionnerAlternance(un, zz));
  ASSERT_TRUE(P::BasculerCloturePeriode(un));
  ASSERT_TRUE(P::PreselectionnerAlternance(un, zz));
  EXPECT_EQ(WinPeriode::AlternanceDeLaPeriode(un, k1), zz);
  EXPECT_EQ(WinPeriode::AlternanceDeLaPeriode(un, k2), zz);
  EXPECT_FALSE(P::PreselectionnerAlternance(WinPeriode::NumeroPeriodeAnneeComplete(), zz));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests::periodes
