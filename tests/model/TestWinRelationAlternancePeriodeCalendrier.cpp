// The links of alternations, periods and calendars: the default links, the
// deletion of a link and what follows it, the weights of week sets and the
// durations pro rata of the weeks, the checks, the records of old files, the
// merge and the dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::tests::liens {
namespace {

using namespace WinRelationAlternancePeriodeCalendrier;
using LiensPeriodes::Tous;

std::uint32_t Alternance(const char* code) {
  return WinAlternance::AllerALAlternanceDeCode(code) ? WinAlternance::Unite().NumeroCourant() : 0;
}

TypeDomaineHebdomadaire SemainesAlternance(std::uint32_t a) {
  return WinAlternance::Unite().Valeur(a, &TAlternance::DomaineAlternance);
}

class Liens : public BaseCalendrier {
 protected:
  void SetUp() override {
    BaseCalendrier::SetUp();
    annee_ = WinPeriode::NumeroPeriodeAnneeComplete();
    defaut_ = WinAlternance::NumeroAlternanceParDefaut();
  }
  // A custom calendar of a Rang with its default links.
  std::uint32_t Calendrier(std::uint32_t rang) {
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, rang));
    const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(CreerRelationsParDefautDuCalendrier(c));
    return c;
  }
  std::uint32_t Periode(const char* nom, const TypeDomaineHebdomadaire& semaines,
                        std::uint32_t calendrier) {
    EXPECT_TRUE(WinPeriode::CreerPeriode(nom, semaines, calendrier));
    return WinPeriode::Unite().NumeroCourant();
  }
  std::uint32_t annee_ = 0, defaut_ = 0;
};

TEST_F(Liens, TheDefaultLinksOfNoCalendar) {
  // The full-year period with the default alternation and the four
  // fortnight ones.
  EXPECT_EQ(NombreDeRelations(), 5u);
  for (const char* code : {"", "H", "Q", "Q1", "Q2"})
    EXPECT_TRUE(LiensPeriodes::ExisteLien(Alternance(code), annee_, 0)) << code;
  ASSERT_TRUE(AllerALaRelationParDefaut());
  EXPECT_TRUE(EstRelationParDefautCourante());
  EXPECT_FALSE(SupprimerRelationCourante(false));
  EXPECT_EQ(NombreDeRelations(), 5u);
  // Made again: refused, nothing doubled; an alternation tied to a part of
  // the year is not linked to the full-year period of a calendar.
  EXPECT_FALSE(CreerRelationsParDefautDuCalendrier(0));
  EXPECT_EQ(NombreDeRelations(), 5u);
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p = Periode("P", Semaines(1, 10), c);
  ASSERT_TRUE(CreerRelation(Alternance("Q"), p, c));
  LiensPeriodes::SupprimerLiens({Alternance("Q"), annee_, Tous});
  const std::uint32_t c2 = Calendrier(2);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Alternance("H"), annee_, c2));
  EXPECT_FALSE(LiensPeriodes::ExisteLien(Alternance("Q"), annee_, c2));
  // A link of a missing record, or a duplicate, is refused.
  EXPECT_FALSE(CreerRelation(99, p, c));
  EXPECT_FALSE(CreerRelation(defaut_, 99, c));
  EXPECT_FALSE(CreerRelation(defaut_, p, 99));
  EXPECT_FALSE(CreerRelation(Alternance("Q"), p, c));
}

TEST_F(Liens, PeriodsAndCalendarsOfTheLinks) {
  const std::uint32_t c1 = Calendrier(1), c2 = Calendrier(2);
  const std::uint32_t p1 = Periode("P1", Semaines(1, 10), c1);
  const std::uint32_t p2 = Periode("P2", Semaines(11, 20), c1);
  ASSERT_TRUE(CreerRelation(defaut_, p2, c2));
  EXPECT_EQ(ListerPeriodesDuCalendrier(c1, true), (std::vector<std::uint32_t>{annee_, p1, p2}));
  EXPECT_EQ(ListerPeriodesDuCalendrier(c1, false), (std::vector<std::uint32_t>{p1, p2}));
  EXPECT_EQ(NombreDePeriodesDuCalendrier(c2), 2u);
  EXPECT_EQ(ListerCalendriersDeLaPeriode(p2), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(NombreDeCalendriersDeLaPeriode(annee_), 3u);
  std::vector<std::uint32_t> vus;
  ParcourirPeriodesDuCalendrier(
      c1,
      [&] {
        vus.push_back(WinPeriode::Unite().NumeroCourant());
        return false;
      },
      false, true, [] { return !WinPeriode::EstClotureePeriodeCourante(); });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{p1, p2}));
  std::uint32_t n = 0;
  ParcourirRelationsDeCalendrier(c2, [&] {
    ++n;
    return false;
  });
  EXPECT_EQ(n, 6u);  // the full-year period's five and P2
  // A period copies the alternations of another in a calendar.
  ASSERT_TRUE(CreerRelation(Alternance("Q"), p1, c1));
  const std::uint32_t p3 = Periode("P3", Semaines(21, 30), c1);
  CopierAlternancesDePeriode(p3, p1, c1);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Alternance("Q"), p3, c1));
  // The links of a period in a calendar moved to another period.
  RemplacerPeriodeDansCalendrier(c2, p2, p3);
  EXPECT_FALSE(LiensPeriodes::ExisteLien(defaut_, p2, c2));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(defaut_, p3, c2));
  SupprimerRelationsPeriodeCalendrier(p3, c2);
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({Tous, p3, c2}), 0u);
}

// Deleting the link of T12 to the second quarter, when T12 keeps only the
// first there and T1 is linked to the first quarter alone, deletes T12's
// last link there too: the first quarter has its own alternation already.
TEST_F(Liens, ALinkDeletedTakesTheLinkItLeavesRedundant) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 1));
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(c));
  const std::uint32_t t12 = Alternance("T12");
  std::uint32_t q1 = 0, q2 = 0;
  LiensPeriodes::ParcourirLiens({t12, Tous, c}, [&](const TRelationAlternancePeriodeCalendrier& l) {
    (q1 == 0 ? q1 : q2) = l.Periode;
    return false;
  });
  if (WinPeriode::DomaineDeLaPeriode(q1).Contient(13)) std::swap(q1, q2);
  ASSERT_TRUE(AllerALaRelation(t12, q2, c));
  ASSERT_TRUE(SupprimerRelationCourante(false));
  EXPECT_FALSE(LiensPeriodes::ExisteLien(t12, q1, c));
  EXPECT_TRUE(SemainesAlternance(t12).Vide());
  // T13 keeps both its periods: deleting its link to the third quarter
  // leaves the first (no other alternation of the first is its own there...
  // T1 is: so it goes as well), T23 keeps the second's.
  const std::uint32_t t23 = Alternance("T23");
  std::uint32_t q3 = 0;
  LiensPeriodes::ParcourirLiens({t23, Tous, c}, [&](const TRelationAlternancePeriodeCalendrier& l) {
    if (l.Periode != q2) q3 = l.Periode;
    return false;
  });
  ASSERT_TRUE(AllerALaRelation(Alternance("T1"), q1, c));
  ASSERT_TRUE(SupprimerRelationCourante(false));
  ASSERT_TRUE(AllerALaRelation(t23, q3, c));
  ASSERT_TRUE(SupprimerRelationCourante(false));
  // T23 keeps the second quarter, whose own T2 makes it redundant there.
  EXPECT_FALSE(LiensPeriodes::ExisteLien(t23, q2, c));
  // The weeks of every alternation are those of its periods.
  EXPECT_TRUE(WinAlternance::VerifierTableAlternance(false, true));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Liens, TheDefaultAlternationKeepsNoWeeks) {
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p = Periode("P", Semaines(1, 10), c);
  ASSERT_TRUE(WinAlternance::FixerDomaineAlternance(defaut_, Semaines(1, 3)));
  ASSERT_TRUE(AllerALaRelation(defaut_, p, c));
  ASSERT_TRUE(SupprimerRelationCourante(false));
  EXPECT_TRUE(SemainesAlternance(defaut_).Vide());
}

TEST_F(Liens, TheWeightOfAWeekSet) {
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p = Periode("P", Semaines(1, 10), c);
  ASSERT_TRUE(
      WinAlternance::CreerAlternance("X", 10, WinAlternance::ToutesLesSemaines, Semaines(1, 10)));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  ASSERT_TRUE(
      WinAlternance::CreerAlternance("Y", 5, WinAlternance::PremiereSemaine, Semaines(1, 10)));
  // Linked in the calendar, of those weeks, every week: X.
  EXPECT_EQ(NumerateurSemaines(Semaines(1, 10), c), 0u);
  ASSERT_TRUE(CreerRelation(Alternance("Y"), p, c));
  EXPECT_EQ(NumerateurSemaines(Semaines(1, 10), c), 0u);
  ASSERT_TRUE(CreerRelation(x, p, c));
  EXPECT_EQ(NumerateurSemaines(Semaines(1, 10), c), 10u);
  EXPECT_EQ(NumerateurSemaines(Semaines(1, 10), 0), 0u);
  EXPECT_EQ(NumerateurSemaines(WinPeriode::AnneeComplete, c), 36u);  // H
}

// A duration pro rata of the weeks: by the weights when the alternation and
// the three sets have one, by the counts of working weeks otherwise; a
// course or a set without weeks gives 0, never a division by zero.
TEST_F(Liens, DurationsProRataOfTheWeeks) {
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p1 = Periode("P1", Semaines(1, 18), c);
  const std::uint32_t p2 = Periode("P2", Semaines(19, 44), c);
  for (const auto& [code, numerateur, p, s] :
       {std::tuple{"S1", 18u, p1, Semaines(1, 18)}, std::tuple{"S2", 18u, p2, Semaines(19, 44)}}) {
    ASSERT_TRUE(
        WinAlternance::CreerAlternance(code, numerateur, WinAlternance::ToutesLesSemaines, s));
    ASSERT_TRUE(CreerRelation(WinAlternance::Unite().NumeroCourant(), p, c));
  }
  WinPreference::InfosBaseCourante().SemainesFeriees =
      Semaines({{8, 9}, {17, 18}, {26, 27}, {35, 36}, {45, 52}});
  const TypeDomaineHebdomadaire annee = WinPeriode::AnneeComplete;
  struct Cas {
    const char* Nom;
    std::int32_t Duree;
    TypeDomaineHebdomadaire E1, E2;
    TCoursAuProrata Cours;
    std::int32_t Resultat;
  };
  const auto cours = [&](std::uint32_t a, const TypeDomaineHebdomadaire& potentiel,
                         const TypeDomaineHebdomadaire& semaines, bool toutes = true) {
    TCoursAuProrata x;
    x.Numerateur = a;
    x.DomainePotentiel = potentiel;
    x.Semaines = semaines;
    x.Calendrier = c;
    x.ToutesLesSemaines = toutes;
    return x;
  };
  // The year has 36 working weeks, the first half-year 14.
  const std::vector<Cas> cas = {
      // A half-year's course over its half-year: the whole duration.
      {"S1 over S1", 3600, Semaines(1, 18), annee, cours(18, Semaines(1, 18), Semaines(1, 18)),
       3600},
      // A yearly course: by the weights of the year (36), of the weeks met
      // (S1, 18) and of E1.
      {"H over S1", 3600, Semaines(1, 18), annee, cours(36, annee, annee), 3600},
      {"H over S1 of the year", 3600, annee, Semaines(1, 18), cours(36, annee, annee), 1800},
      // No weight for the weeks 1 to 5: the working weeks counted instead.
      {"H over weeks 1 to 5 of the year", 3600, annee, Semaines(1, 5), cours(36, annee, annee),
       500},
      // One week in two: half of the working weeks, rounded up (18 of 36).
      {"a fortnight course", 3600, Semaines(1, 5), Semaines(1, 5),
       cours(0, Semaines(1, 44), Semaines(1, 44), false), 1800},
      {"no alternation", 3600, annee, Semaines(1, 18), cours(0, annee, annee), 1400},
      // Nothing to divide by: 0.
      {"a course on holidays only", 3600, Semaines(1, 18), annee,
       cours(0, Semaines(8, 9), Semaines(8, 9)), 0},
      {"an empty course", 3600, Semaines(1, 18), annee, cours(0, {}, {}), 0},
      {"no weeks counted", 3600, {}, annee, cours(36, annee, annee), 0},
      {"holiday weeks counted", 3600, Semaines(8, 9), annee, cours(36, annee, annee), 0},
      // Each quotient rounded to the nearest, halves away from zero: 3 of 6
      // working weeks, one week in two.
      {"a half up", 1, Semaines(1, 6), annee, cours(0, Semaines(1, 6), Semaines(1, 6), false), 1},
      {"a half down", -1, Semaines(1, 6), annee, cours(0, Semaines(1, 6), Semaines(1, 6), false),
       -1},
      {"one and a half", 3, Semaines(1, 6), annee, cours(0, Semaines(1, 6), Semaines(1, 6), false),
       2},
      {"a fifth", 1, Semaines(1, 5), annee, cours(0, Semaines(1, 5), Semaines(1, 5), false), 1},
  };
  for (const Cas& x : cas)
    EXPECT_EQ(DureeAuProrataDesSemaines(x.Duree, x.E1, x.E2, x.Cours), x.Resultat) << x.Nom;
}

TEST_F(Liens, ChecksAndTheirCorrections) {
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p = Periode("P", Semaines(1, 10), c);
  ASSERT_TRUE(CreerRelation(Alternance("Q"), p, c));
  const std::uint32_t q = Unite().NumeroCourant();
  // The period linked to the calendar by another alternation only.
  RetirerLiensDuStock({defaut_, p, c});
  ASSERT_TRUE(AllerALaRelation(q));
  EXPECT_FALSE(VerifierRelationCourante(false, true));
  const std::string dump = "RelationAlternancePeriodeCalendrier : N°" + std::to_string(q) +
                           "; Alternance = " + std::to_string(Alternance("Q")) +
                           "; Periode = " + std::to_string(p) +
                           "; Calendrier = " + std::to_string(c) + ";";
  EXPECT_EQ(Messages(),
            std::vector<std::string>{
                "La période n'est pas liée au calendrier par l'alternance par défaut " + dump});
  ASSERT_TRUE(AllerALaRelation(q));
  EXPECT_FALSE(VerifierRelationCourante(true, false));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(defaut_, p, c));
  EXPECT_TRUE(VerifierTableRelation(true, true));
  // A reference to no record: no default to fall back on, the link goes.
  TRelation* l = Unite().Tampon();
  ASSERT_TRUE(AllerALaRelation(q));
  l->Alternance = 77;
  ASSERT_TRUE(Xi::Modifier(Unite().Handle()));
  EXPECT_FALSE(VerifierTableRelation(true, true));
  const std::string numero = "RelationAlternancePeriodeCalendrier : N°" + std::to_string(q) + ";";
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "NumeroAlternance incorrect pour la relationAlternancePeriodeCalendrier " + numero,
                "Correction impossible pour la relationAlternancePeriodeCalendrier " + numero}));
  EXPECT_FALSE(ExisteRelation(q));
}

TEST_F(Liens, TheDumpWithItsReferences) {
  const std::uint32_t c = Calendrier(1);
  ASSERT_TRUE(AllerALaRelation(Alternance("H"), annee_, c));
  const std::uint32_t n = Unite().NumeroCourant();
  EXPECT_EQ(DecrireRelation(n, {3, 4, 5}, "", 0, true, true),
            // The words wider than the indentation: no blank before them.
            "RelationAlternancePeriodeCalendrier : Alternance = 2; Periode = 1; Calendrier = 1;"
            "\r\nAlternance : Code = 'H';\r\nPeriode : Libelle = '  Année Complète';"
            "\r\nCalendrier : Libelle = 'Libre';");
  // No calendar: nothing shown for it.
  ASSERT_TRUE(AllerALaRelation(Alternance("H"), annee_, 0));
  EXPECT_EQ(DecrireRelationCourante({5}, "", 0, false, true),
            "RelationAlternancePeriodeCalendrier : Calendrier = 0;");
  EXPECT_EQ(DecrireRelation(99, {0}, "", 0, false, false),
            "RelationAlternancePeriodeCalendrier N°99 inconnu");
}

// Old files: a section of periods and calendars, each a link of the default
// alternation (no correspondence), then the links (before version 10 by the
// places of their records, an alternation 0 kept as it is).
TEST_F(Liens, LinksOfOldFiles) {
  WinTranslation::Creer();
  const std::uint32_t c = Calendrier(1);
  const std::uint32_t p = Periode("P", Semaines(1, 10), c);
  // The places in the old sections of the records they stand for.
  WinTranslation::MemoriserCorrespondance(WinPeriode::Unite().Handle(), 1, annee_);
  WinTranslation::MemoriserCorrespondance(WinPeriode::Unite().Handle(), 2, p);
  WinTranslation::MemoriserCorrespondance(WinCalendrier::Unite().Handle(), 1, c);
  WinTranslation::MemoriserCorrespondance(WinAlternance::Unite().Handle(), 2, Alternance("H"));
  NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
  LireAncien(
      &LirePeriodesCalendriersAncienFormat,
      {OctetsArticle(8).Entier(0, 1).Entier(4, 0), OctetsArticle(8).Entier(0, 2).Entier(4, 1),
       OctetsArticle(8).Entier(0, 3).Entier(4, 1)},  // a period without a copy: passed over
      Version::Creer("ZEM", 9, 0, 0, 0));
  EXPECT_EQ(NombreDeRelations(), 2u);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(defaut_, annee_, 0));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(defaut_, p, c));
  LireAncien(&LireRelationsAncienFormat,
             {OctetsArticle(12).Entier(0, 2).Entier(4, 2).Entier(8, 1),
              OctetsArticle(12).Entier(0, 0).Entier(4, 1).Entier(8, 0),
              OctetsArticle(12).Entier(0, 9).Entier(4, 1).Entier(8, 0)},  // no such alternation
             Version::Creer("ZEM", 9, 0, 0, 0));
  EXPECT_EQ(NombreDeRelations(), 4u);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(Alternance("H"), p, c));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(0, annee_, 0));
  std::uint32_t place = 1;
  ASSERT_TRUE(WinTranslation::TraduireReference(place, Unite().Handle()));
  EXPECT_TRUE(AllerALaRelation(place));
  EXPECT_EQ(Unite().Tampon()->Alternance, Alternance("H"));
  // An alternation 0 fails the check.
  EXPECT_FALSE(VerifierTableRelation(false, false));
}

TEST_F(Liens, AMergeTranslatesTheLinksAndKeepsTheWeeksOfTheAlternations) {
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinPeriode::CreerPeriode("P", Semaines(1, 10), 0));
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(
      WinAlternance::CreerAlternance("X", 10, WinAlternance::ToutesLesSemaines, Semaines(1, 10)));
  ASSERT_TRUE(CreerRelation(WinAlternance::Unite().NumeroCourant(), p, 0));
  NetBase::BaseCourante = 0;
  // The target has its own X, of other weeks.
  ASSERT_TRUE(
      WinAlternance::CreerAlternance("X", 10, WinAlternance::ToutesLesSemaines, Semaines(30, 31)));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  TDonneesFusion donnees;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
  const std::uint32_t pCible = WinPeriode::NombreDePeriodes() == 2 ? 2u : 0u;
  ASSERT_NE(pCible, 0u);
  EXPECT_TRUE(LiensPeriodes::ExisteLien(x, pCible, 0));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(defaut_, pCible, 0));
  EXPECT_EQ(SemainesAlternance(x), Semaines(1, 10));
  EXPECT_TRUE(SemainesAlternance(defaut_).Vide());
  EXPECT_EQ(NombreDeRelations(), 7u);
}

}  // namespace
}  // namespace zem::tests::liens
