// The periods: the full-year period of every base, the file records, the
// standard periods of quarterly and half-yearly calendars with their
// alternations, the weeks of periods met by a week set, a change of a
// period's weeks followed by its alternations, the lookups and texts, the
// check, the deletion and the merge's check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinBase.h"
#include "store/WinFusion.h"

namespace zem::tests::periodes {
namespace {

using namespace WinPeriode;
using LiensPeriodes::Tous;

TPeriode Article(std::uint32_t numero) { return CopieArticle(WinPeriode::Unite(), numero); }

TAlternance AlternanceDeCode(const char* code) {
  TAlternance a{};
  if (WinAlternance::AllerALAlternanceDeCode(code)) a = *WinAlternance::Unite().Tampon();
  return a;
}

std::uint32_t NumeroAlternance(const char* code) {
  return WinAlternance::AllerALAlternanceDeCode(code) ? WinAlternance::Unite().NumeroCourant() : 0;
}

// The period of a name (0 when none).
std::uint32_t PeriodeDeNom(const std::string& nom) {
  std::uint32_t trouvee = 0;
  ParcourirPeriodes(0, [&] {
    if (Article(WinPeriode::Unite().NumeroCourant()).Libelle.str() != nom) return false;
    trouvee = WinPeriode::Unite().NumeroCourant();
    return true;
  });
  return trouvee;
}

class Periodes : public BaseCalendrier {
 protected:
  // A calendar of a Rang and model, the full-year period in it.
  std::uint32_t Calendrier(std::uint32_t rang, std::uint8_t modele = 0) {
    const char* noms[] = {"Trimestriel", "Semestriel", "Personnalisé"};
    EXPECT_TRUE(WinCalendrier::CreerCalendrier(noms[modele], modele, rang));
    const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
    WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c);
    return c;
  }
  // The holiday weeks of the base (its 44 weeks and those after them).
  static void Vacances(const TypeDomaineHebdomadaire& semaines) {
    WinPreference::InfosBaseCourante().SemainesFeriees = semaines + Semaines(45, 52);
  }
  // A new base of that alternation denominator and those holidays.
  void NouvelleBase(std::int32_t denominateur, const TypeDomaineHebdomadaire& vacances) {
    bases_.Nouvelle();
    WinPreference::InfosBaseCourante().DenominateurAlternance = denominateur;
    Vacances(vacances);
    WinBase::PreparerTables();
    WinBase::TablesParDefaut();
  }
  static int Ouvrees(const TypeDomaineHebdomadaire& semaines) {
    return WinDomaine::NombreDeSemainesOuvrees(semaines);
  }
};

TEST_F(Periodes, ANewBaseHoldsTheFullYearPeriodAlone) {
  ASSERT_EQ(NombreDePeriodes(), 1u);
  const std::uint32_t annee = NumeroPeriodeAnneeComplete();
  ASSERT_NE(annee, 0u);
  const TPeriode p = Article(annee);
  EXPECT_EQ(p.Libelle.str(), "  Année Complète");
  EXPECT_EQ(p.LibelleRacine.str(), "  Année Complète");
  EXPECT_EQ(p.Abreviation.str(), "AC");
  EXPECT_EQ(p.Couleur, CouleurAnneeComplete);
  EXPECT_EQ(p.DomainePeriode, AnneeComplete);
  EXPECT_FALSE(p.EstCloturee);
  // Its texts are the translated ones; its dump shows what is stored.
  EXPECT_EQ(LibellePeriode(annee), "Année complète");
  ASSERT_TRUE(AllerALaPeriode(annee));
  EXPECT_EQ(AbreviationPeriodeCourante(), "AC");
  EXPECT_EQ(DecrirePeriode(annee, {0, 2, 3, 4, 5, 6, 7, 8}, "", 0, false, false),
            "Periode : N°1; Ident = 1; Libelle = '  Année Complète'; DomainePeriode = [1..52]; "
            "Abreviation = 'AC'; LibelleRacine = '  Année Complète'; Couleur =     66CC; "
            "EstCloturee = faux;");
  EXPECT_EQ(DecrirePeriode(7, {0}, "", 0, false, false), "Periode N°7 inconnu");
  // No setter changes it; it goes only when forced.
  EXPECT_FALSE(ModifierLibellePeriodeCourante("Autre"));
  EXPECT_FALSE(ModifierDomainePeriodeCourante(Semaines(1, 3)));
  EXPECT_FALSE(ModifierEstClotureePeriodeCourante(true));
  EXPECT_FALSE(ModifierCouleurPeriodeCourante(1));
  EXPECT_FALSE(ModifierAlternancePeriodeCourante(NumeroAlternance("H")));
  EXPECT_FALSE(SupprimerPeriodeCourante(false));
  EXPECT_EQ(NombreDePeriodes(), 1u);
  EXPECT_TRUE(VerifierTablePeriode(false, true));
  EXPECT_TRUE(Messages().empty());
  // In the file, its weeks are FE FF FF FF FF FF 1F.
  std::vector<std::uint8_t> fichier(TailleFichier, 0);
  TPeriode copie = p;
  ASSERT_TRUE(WinPeriode::Unite().Ecrire(&copie, fichier.data(), 0x40, 1));
  EXPECT_EQ(std::vector<std::uint8_t>(fichier.begin() + 30, fichier.begin() + 37),
            (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}));
}

TEST_F(Periodes, TheFileRecordsOfBothFormats) {
  const TypeDomaineHebdomadaire s = Semaines({{1, 12}, {15, 20}});
  const auto courant = OctetsArticle(TailleFichier)
                           .Entier(0, 9)
                           .Texte(4, "Trimestre 1")
                           .Domaine(30, s)
                           .Texte(37, "T1")
                           .Texte(40, "Racine")
                           .Entier(68, 0x00FF00)
                           .Octet(72, 1);
  TPeriode p{};
  ASSERT_TRUE(WinPeriode::Unite().Lire(WinPeriode::Unite().Description().Dispositions[0],
                                       courant.Octets().data(), &p, 0x10, 0));
  EXPECT_EQ(p.Ident, 9u);
  EXPECT_EQ(p.Libelle.str(), "Trimestre 1");
  EXPECT_EQ(p.DomainePeriode, s);
  EXPECT_EQ(p.Abreviation.str(), "T1");
  EXPECT_EQ(p.LibelleRacine.str(), "Racine");
  EXPECT_EQ(p.Couleur, 0x00FF00u);
  EXPECT_TRUE(p.EstCloturee);
  std::vector<std::uint8_t> ecrit(TailleFichier, 0);
  ASSERT_TRUE(WinPeriode::Unite().Ecrire(&p, ecrit.data(), 0x10, 1));
  EXPECT_EQ(ecrit, courant.Octets());

  // Before version 10: 68 bytes, another order, no Ident.
  NetBase::Courante()->TableParNom(NomTable)->RecreerStock();
  WinTranslation::Creer();
  LireAncien(&LirePeriodesAncienFormat,
             {OctetsArticle(TailleAvantVersion10)
                  .Texte(0, "Trimestre 1")
                  .Texte(26, "T1")
                  .Domaine(29, s)
                  .Entier(36, 0xCC66FF)
                  .Texte(40, "Racine")
                  .Octet(66, 1)},
             Version::Creer("ZEM", 9, 0, 0, 0));
  ASSERT_EQ(NombreDePeriodes(), 1u);
  const TPeriode ancienne = Article(1);
  EXPECT_EQ(ancienne.Ident, 1u);
  EXPECT_EQ(ancienne.Libelle.str(), "Trimestre 1");
  EXPECT_EQ(ancienne.Abreviation.str(), "T1");
  EXPECT_EQ(ancienne.DomainePeriode, s);
  EXPECT_EQ(ancienne.Couleur, 0xCC66FFu);
  EXPECT_EQ(ancienne.LibelleRacine.str(), "Racine");
  EXPECT_TRUE(ancienne.EstCloturee);
  std::uint32_t place = 1;
  EXPECT_TRUE(WinTranslation::TraduireReference(place, WinPeriode::Unite().Handle()));
}

// The quarters: blocks of working weeks (E div 3 of the E working weeks of
// the year up to 24 of them, 12 above), the third to the end of the year;
// their weights from the alternation denominator D.
TEST_F(Periodes, TheQuartersOfACalendar) {
  struct Cas {
    const char* Nom;
    TypeDomaineHebdomadaire Vacances;
    std::int32_t D;
    std::vector<int> Ouvrees;  // of each quarter
    std::vector<std::uint32_t> Numerateurs;
  };
  const std::vector<Cas> cas = {
      {"36 working weeks",
       Semaines({{8, 9}, {17, 18}, {26, 27}, {35, 36}}),
       36,
       {12, 12, 12},
       {12, 12, 12}},
      {"40 working weeks", Semaines(41, 44), 35, {12, 12, 16}, {12, 12, 11}},
      {"30 working weeks", Semaines(31, 44), 36, {12, 12, 6}, {12, 12, 12}},
      {"24 working weeks", Semaines(25, 44), 36, {8, 8, 8}, {12, 12, 12}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    NouvelleBase(c.D, c.Vacances);
    const std::uint32_t cal = Calendrier(1);
    ASSERT_TRUE(CreerPeriodesTrimestrielles(cal));
    ASSERT_EQ(NombreDePeriodes(), 4u);
    TypeDomaineHebdomadaire toutes;
    std::vector<std::uint32_t> numeros;
    for (int i = 0; i < 3; ++i) {
      const std::string nom = Traduction::Traduire("WinPeriodeTrimestre" + std::to_string(i + 1));
      const std::uint32_t p = PeriodeDeNom(nom);
      ASSERT_NE(p, 0u) << nom;
      numeros.push_back(p);
      const TPeriode q = Article(p);
      EXPECT_EQ(Ouvrees(q.DomainePeriode), c.Ouvrees[static_cast<std::size_t>(i)]) << nom;
      EXPECT_TRUE(TMethodesDomaine::EstContinu(q.DomainePeriode)) << nom;
      EXPECT_TRUE((q.DomainePeriode * toutes).Vide()) << nom;
      toutes += q.DomainePeriode;
      EXPECT_EQ(q.LibelleRacine, q.Libelle);
      EXPECT_EQ(q.Abreviation.str(), "T" + std::to_string(i + 1));
      EXPECT_TRUE(EstPeriodeStandard(p, cal));
      // Its own alternation, of its weeks and weight, goes with it.
      const char* code = i == 0 ? "T1" : i == 1 ? "T2" : "T3";
      const TAlternance a = AlternanceDeCode(code);
      EXPECT_EQ(a.Numerateur, c.Numerateurs[static_cast<std::size_t>(i)]) << code;
      EXPECT_EQ(a.DomaineAlternance, q.DomainePeriode);
      EXPECT_EQ(AlternanceDeLaPeriode(p, cal), NumeroAlternance(code));
    }
    EXPECT_EQ(toutes, Semaines(1, 44));
    // The combined quarters span their two periods.
    const TAlternance t13 = AlternanceDeCode("T13");
    EXPECT_EQ(t13.Numerateur, c.Numerateurs[0] + c.Numerateurs[2]);
    EXPECT_EQ(t13.DomaineAlternance,
              Article(numeros[0]).DomainePeriode + Article(numeros[2]).DomainePeriode);
    EXPECT_TRUE(LiensPeriodes::ExisteLien(NumeroAlternance("T13"), numeros[2], cal));
    EXPECT_TRUE(WinAlternance::VerifierTableAlternance(false, true));
    EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
    EXPECT_TRUE(Messages().empty());
    // Made a second time: found again, nothing doubled.
    const std::uint32_t liens = LiensPeriodes::NombreDeLiens({});
    EXPECT_TRUE(CreerPeriodesTrimestrielles(cal));
    EXPECT_EQ(NombreDePeriodes(), 4u);
    EXPECT_EQ(WinAlternance::NombreDAlternances(), 11u);
    EXPECT_EQ(LiensPeriodes::NombreDeLiens({}), liens);
    EXPECT_EQ(AlternanceDeCode("T12").DomaineAlternance,
              Article(numeros[0]).DomainePeriode + Article(numeros[1]).DomainePeriode);
  }
}

// A year without a working week: no division by its count; the first two
// quarters have no week, the third the whole school year.
TEST_F(Periodes, TheQuartersOfAYearWithoutWorkingWeeks) {
  NouvelleBase(36, Semaines(1, 44));
  const std::uint32_t cal = Calendrier(1);
  EXPECT_TRUE(CreerPeriodesTrimestrielles(cal));
  EXPECT_TRUE(DomaineDeLaPeriode(PeriodeDeNom("1er trimestre")).Vide());
  EXPECT_TRUE(DomaineDeLaPeriode(PeriodeDeNom("2e trimestre")).Vide());
  EXPECT_EQ(DomaineDeLaPeriode(PeriodeDeNom("3e trimestre")), Semaines(1, 44));
  EXPECT_TRUE(CreerPeriodesSemestrielles(Calendrier(2, WinCalendrier::ModeleSemestriel)));
  EXPECT_EQ(DomaineDeLaPeriode(PeriodeDeNom("2e semestre")), Semaines(1, 44));
}

TEST_F(Periodes, TheHalfYearsOfACalendar) {
  struct Cas {
    TypeDomaineHebdomadaire Vacances;
    std::int32_t D;
    int Premier;
    std::uint32_t N1, N2;
  };
  for (const Cas& c :
       {Cas{Semaines(31, 44), 35, 18, 18, 17}, Cas{Semaines(17, 44), 36, 8, 18, 18}}) {
    NouvelleBase(c.D, c.Vacances);
    // The second calendar of a base that has no first one.
    const std::uint32_t cal = Calendrier(2, WinCalendrier::ModeleSemestriel);
    ASSERT_TRUE(CreerPeriodesSemestrielles(cal));
    const std::uint32_t s1 = PeriodeDeNom("1er semestre"), s2 = PeriodeDeNom("2e semestre");
    ASSERT_NE(s1, 0u);
    ASSERT_NE(s2, 0u);
    EXPECT_EQ(Ouvrees(Article(s1).DomainePeriode), c.Premier);
    EXPECT_EQ(Article(s1).DomainePeriode + Article(s2).DomainePeriode, Semaines(1, 44));
    EXPECT_EQ(AlternanceDeCode("S1").Numerateur, c.N1);
    EXPECT_EQ(AlternanceDeCode("S2").Numerateur, c.N2);
    EXPECT_EQ(AlternanceDeLaPeriode(s2, cal), NumeroAlternance("S2"));
    EXPECT_EQ(Article(s1).Couleur, CouleurSemestre1);
  }
}

// A change of a period's weeks: the alternations whose weeks it changes
// follow it, or leave the period when they also serve the other calendar.
TEST_F(Periodes, TheAlternationsFollowAChangeOfAPeriodsWeeks) {
  Vacances(Semaines(37, 44));
  const std::uint32_t c1 = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(c1));
  const std::uint32_t q1 = PeriodeDeNom("1er trimestre"), q2 = PeriodeDeNom("2e trimestre");
  const std::uint32_t t1 = NumeroAlternance("T1"), t12 = NumeroAlternance("T12"),
                      t13 = NumeroAlternance("T13");
  struct Cas {
    const char* Nom;
    TypeDomaineHebdomadaire Semaines;
    TypeDomaineHebdomadaire T1, T12, T13;
  };
  const std::vector<Cas> cas = {
      {"one week more", Semaines(1, 13), Semaines(1, 13), Semaines(1, 24),
       Semaines({{1, 13}, {25, 44}})},
      // T12 keeps the ends of its weeks: it keeps them all, week 12 being
      // given to the next quarter in a second change.
      {"one week less", Semaines(1, 11), Semaines(1, 11), Semaines(1, 24),
       Semaines({{1, 11}, {25, 44}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Back to the quarter's weeks first.
    ASSERT_TRUE(ModifierDomainePeriode(q1, Semaines(1, 12)));
    ASSERT_TRUE(WinAlternance::ModifierDomaineAlternance(t1, Semaines(1, 12)));
    ASSERT_TRUE(WinAlternance::ModifierDomaineAlternance(t12, Semaines(1, 24)));
    ASSERT_TRUE(WinAlternance::ModifierDomaineAlternance(t13, Semaines({{1, 12}, {25, 44}})));
    ASSERT_TRUE(ModifierDomainePeriode(q1, c.Semaines));
    EXPECT_EQ(DomaineDeLaPeriode(q1), c.Semaines);
    EXPECT_EQ(AlternanceDeCode("T1").DomaineAlternance, c.T1);
    EXPECT_EQ(AlternanceDeCode("T12").DomaineAlternance, c.T12);
    EXPECT_EQ(AlternanceDeCode("T13").DomaineAlternance, c.T13);
    EXPECT_TRUE(LiensPeriodes::ExisteLien(t1, q1, c1));
  }
  // The quarter's own alternation also serves the second calendar: it leaves
  // the period in the first, and keeps its weeks.
  ASSERT_TRUE(ModifierDomainePeriode(q1, Semaines(1, 12)));
  ASSERT_TRUE(WinAlternance::ModifierDomaineAlternance(t1, Semaines(1, 12)));
  const std::uint32_t c2 = Calendrier(2, WinCalendrier::ModelePersonnalise);
  ASSERT_TRUE(CreerPeriode("Début", Semaines(1, 12), c2));
  const std::uint32_t debut = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(t1, debut, c2));
  ASSERT_TRUE(ModifierDomainePeriode(q1, Semaines(1, 13)));
  EXPECT_FALSE(LiensPeriodes::ExisteLien(t1, q1, c1));
  EXPECT_TRUE(LiensPeriodes::ExisteLien(t1, debut, c2));
  EXPECT_EQ(AlternanceDeCode("T1").DomaineAlternance, Semaines(1, 12));
  // A change the period cannot take leaves the alternations alone.
  const TypeDomaineHebdomadaire h = AlternanceDeCode("H").DomaineAlternance;
  EXPECT_FALSE(ModifierDomainePeriode(NumeroPeriodeAnneeComplete(), Semaines(1, 20)));
  EXPECT_EQ(AlternanceDeCode("H").DomaineAlternance, h);
  EXPECT_EQ(DomaineDeLaPeriode(q2), Semaines(13, 24));
}

TEST_F(Periodes, TheWeeksOfThePeriodsAWeekSetMeets) {
  Vacances(Semaines(37, 44));
  const std::uint32_t c1 = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(c1));
  const std::uint32_t seul = Calendrier(2, WinCalendrier::ModelePersonnalise);
  WinDomaine::CalculerSemainesDeLAnnee();
  ASSERT_EQ(WinDomaine::SemainesDeLAnnee, Semaines(1, 44));
  const struct {
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Calendrier;
    TypeDomaineHebdomadaire Resultat;
  } cas[] = {
      {Semaines(3, 3), c1, Semaines(1, 12)},
      {Semaines(12, 13), c1, Semaines(1, 24)},
      {Semaines(12, 30), c1, AnneeComplete},  // the whole school year
      {Semaines(48, 50), c1, {}},
      {Semaines(3, 3), seul, AnneeComplete},  // a calendar of one period
      {Semaines(3, 3), 0, Semaines(1, 12)},   // every calendar
  };
  for (const auto& c : cas)
    EXPECT_EQ(SemainesDesPeriodesRencontrees(c.Semaines, c.Calendrier), c.Resultat)
        << c.Semaines.EnChaine() << " in " << c.Calendrier;
}

TEST_F(Periodes, LookupsAndTexts) {
  Vacances(Semaines(37, 44));
  const std::uint32_t c1 = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(c1));
  const std::uint32_t q1 = PeriodeDeNom("1er trimestre"), q2 = PeriodeDeNom("2e trimestre");
  const std::uint32_t annee = NumeroPeriodeAnneeComplete();
  ASSERT_TRUE(AllerALaPeriodeContenantSemaine(13));
  EXPECT_EQ(WinPeriode::Unite().NumeroCourant(), q2);
  EXPECT_FALSE(AllerALaPeriodeContenantSemaine(50));  // the full-year period passed over
  ASSERT_TRUE(AllerALaPeriodeCommencantSemaine(c1, 13));
  EXPECT_EQ(WinPeriode::Unite().NumeroCourant(), q2);
  EXPECT_FALSE(AllerALaPeriodeCommencantSemaine(c1, 14));
  ASSERT_TRUE(AllerALaPeriodeDeSemaine(c1, 1));
  EXPECT_EQ(WinPeriode::Unite().NumeroCourant(), q1);
  EXPECT_EQ(RangPeriodeDansCalendrier(c1, q2), 3u);  // after the full-year period (week 1)
  EXPECT_EQ(RangPeriodeDansCalendrier(0, q2), 0u);
  EXPECT_TRUE(PeriodeDansCalendrier(q1, c1));
  EXPECT_FALSE(PeriodeDansCalendrier(q1, 0));
  EXPECT_TRUE(EstPeriodeCommune(annee));
  EXPECT_FALSE(EstPeriodeCommune(q1));
  EXPECT_EQ(LibellesCalendriersDeLaPeriode(q1), "Trimestriel");
  EXPECT_EQ(LibellesCalendriersDeLaPeriode(annee), "Tous les calendriers");
  // Dates: the first day of the first week, the last day of the last.
  ASSERT_TRUE(AllerALaPeriode(q2));
  EXPECT_EQ(TexteDebutPeriodeCourante("dd/mm/yyyy"), "24/11/2025");
  EXPECT_EQ(TexteFinPeriodeCourante("dd/mm/yyyy"), "15/02/2026");
  ASSERT_TRUE(AllerALaPeriode(annee));
  EXPECT_EQ(TexteFinPeriodeCourante("dd/mm/yyyy"), "05/07/2026");  // the year ends on a Sunday
  // A standard period renamed.
  ASSERT_TRUE(AllerALaPeriode(q1));
  ASSERT_TRUE(ModifierLibellePeriodeCourante("Automne"));
  EXPECT_FALSE(EstPeriodeStandardCourante(c1));
  EXPECT_TRUE(EstPeriodeStandardRenommeeCourante(c1));
  EXPECT_EQ(LibellePeriode(q1), "Automne");
  // Closed periods and the dates of the year.
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  Traces::AjouterEnFin(q1, liste);
  Traces::AjouterEnFin(q2, liste);
  EXPECT_TRUE(ModifierEstClotureePeriodes(liste, true));
  EXPECT_EQ(liste.Nombre, 0u);
  Traces::LibererListe(liste);
  EXPECT_TRUE(EstPeriodeCloturee(q2));
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
  EXPECT_FALSE(PeriodeClotureeHorsDates(debut, debut + 200));
  EXPECT_TRUE(PeriodeClotureeHorsDates(debut + 1, debut + 200));
  EXPECT_TRUE(PeriodeClotureeHorsDates(debut, debut + 70));
  EXPECT_TRUE(PeriodeHorsSemaines(13, 44));
  EXPECT_FALSE(PeriodeHorsSemaines(1, 44));
}

TEST_F(Periodes, APeriodInNoCalendarIsReportedAndRemoved) {
  ASSERT_TRUE(CreerPeriode("Seule", Semaines(5, 9), 0));
  const std::uint32_t seule = WinPeriode::Unite().NumeroCourant();
  EXPECT_TRUE(VerifierTablePeriode(false, true));  // in no calendar: calendar 0
  RetirerLiensDuStock({Tous, seule, Tous});
  EXPECT_FALSE(VerifierTablePeriode(false, true));
  const std::string dump = "Periode : N°" + std::to_string(seule) + "; Libelle = 'Seule';";
  EXPECT_EQ(Messages(), std::vector<std::string>{"La période est dans aucun calendrier : " + dump});
  EXPECT_FALSE(VerifierTablePeriode(true, true));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"La période est dans aucun calendrier : " + dump,
                                      "Correction impossible pour la période " + dump}));
  EXPECT_FALSE(ExistePeriode(seule));
  EXPECT_TRUE(VerifierTablePeriode(true, true));
}

TEST_F(Periodes, APeriodLeavesACalendar) {
  const std::uint32_t c1 = Calendrier(1, WinCalendrier::ModelePersonnalise);
  const std::uint32_t c2 = Calendrier(2, WinCalendrier::ModelePersonnalise);
  ASSERT_TRUE(CreerPeriode("Commune", Semaines(1, 9), c1));
  const std::uint32_t commune = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), commune, c2));
  ASSERT_TRUE(CreerPeriode("Propre", Semaines(10, 19), c1));
  const std::uint32_t propre = WinPeriode::Unite().NumeroCourant();
  EXPECT_EQ(WinRelationAlternancePeriodeCalendrier::NombreDeCalendriersDeLaPeriode(commune), 2u);
  RetirerPeriodeDuCalendrier(commune, c1);
  EXPECT_TRUE(ExistePeriode(commune));
  EXPECT_EQ(LiensPeriodes::CalendriersDeLaPeriode(commune), std::vector<std::uint32_t>{c2});
  RetirerPeriodeDuCalendrier(propre, c2);  // not in it: nothing
  EXPECT_TRUE(ExistePeriode(propre));
  RetirerPeriodeDuCalendrier(propre, c1);
  EXPECT_FALSE(ExistePeriode(propre));
  // Moved to another period in the calendar.
  ASSERT_TRUE(CreerPeriode("Nouvelle", Semaines(20, 29), 0));
  const std::uint32_t nouvelle = WinPeriode::Unite().NumeroCourant();
  RemplacerPeriodeDansCalendrier(commune, c2, nouvelle);
  EXPECT_FALSE(ExistePeriode(commune));
  EXPECT_TRUE(PeriodeDansCalendrier(nouvelle, c2));
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Periodes, DeletingTheFullYearPeriodByForceLeavesNoLinkToIt) {
  const std::uint32_t annee = NumeroPeriodeAnneeComplete();
  ASSERT_TRUE(SupprimerPeriode(annee, true));
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({Tous, annee, Tous}), 0u);
  EXPECT_EQ(LiensPeriodes::NombreDeLiens({}), 0u);
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
}

TEST_F(Periodes, TheMergesCheckOfThePeriods) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<const char*, TypeDomaineHebdomadaire>> Cible, Source;
    bool CloturerSource;
    const char* Erreur;
  };
  const auto t1 = std::pair{"T1", Semaines(1, 12)}, t2 = std::pair{"T2", Semaines(13, 24)};
  const std::vector<Cas> cas = {
      {"one period each", {}, {}, false, nullptr},
      {"two against one", {t1}, {}, false, nullptr},
      {"three against two", {t1, t2}, {t1}, false, "WinFusionErreurPeriode"},
      {"the same periods", {t1, t2}, {t2, t1}, false, nullptr},
      {"another period", {t1, t2}, {t1, {"T2", Semaines(13, 25)}}, false, "WinFusionErreurPeriode"},
      {"closed in one base", {t1, t2}, {t1, t2}, true, "WinFusionErreurPeriodeCloturee"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    bases_.Nouvelle(0);
    for (const auto& [nom, semaines] : c.Cible) ASSERT_TRUE(CreerPeriode(nom, semaines, 0));
    bases_.Nouvelle(1);
    for (const auto& [nom, semaines] : c.Source) {
      ASSERT_TRUE(CreerPeriode(nom, semaines, 0));
      if (c.CloturerSource) {
        ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
      }
    }
    NetBase::BaseCourante = 0;
    Messages();
    TContexteFusion contexte;
    contexte.BaseSource = 1;
    contexte.BaseCible = 0;
    contexte.ModeDemande = 1;
    TNetXi& source = *NetBase::Base(1)->TableParNom(NomTable);
    TNetXi& cible = *NetBase::Base(0)->TableParNom(NomTable);
    EXPECT_EQ(cible.SurFusionner(source, cible, contexte), c.Erreur == nullptr);
    EXPECT_EQ(Messages(), c.Erreur ? std::vector<std::string>{Traduction::Traduire(c.Erreur)}
                                   : std::vector<std::string>{});
    contexte.ModeDemande = 3;
    EXPECT_TRUE(cible.SurFusionner(source, cible, contexte));
  }
}

// A failed creation of the standard periods answers false and leaves
// nothing of what it made: no alternation, period or link is left behind,
// and no record is reached through the number given for a failure.
TEST_F(Periodes, AFailedCreationOfTheStandardPeriodsLeavesNothing) {
  Vacances(Semaines(37, 44));
  const std::uint32_t alternances = WinAlternance::NombreDAlternances();
  const std::uint32_t liens = LiensPeriodes::NombreDeLiens({});
  // A calendar that is no record: the first period cannot join it.
  for (const auto creer : {&CreerPeriodesTrimestrielles, &CreerPeriodesSemestrielles}) {
    EXPECT_FALSE(creer(77));
    EXPECT_EQ(NombreDePeriodes(), 1u);
    EXPECT_EQ(WinAlternance::NombreDAlternances(), alternances);
    EXPECT_EQ(LiensPeriodes::NombreDeLiens({}), liens);
    EXPECT_EQ(NumeroAlternance("T1") + NumeroAlternance("S1"), 0u);
  }
  // The finding routines give the failure as such.
  std::vector<std::uint32_t> liste;
  std::uint32_t numero = 5;
  EXPECT_FALSE(TrouverOuCreerPeriode("P", Semaines(1, 4), 77, "P", 1, "P", liste, numero));
  EXPECT_EQ(numero, Aucune);
  ASSERT_EQ(liste.size(), 1u);  // made, not linked: listed to be undone
  EXPECT_TRUE(SupprimerPeriode(liste.front(), true));
  // Found again: the same number, nothing listed.
  const std::uint32_t cal = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(cal));
  liste.clear();
  const TypeDomaineHebdomadaire q1 = DomaineDeLaPeriode(PeriodeDeNom("1er trimestre"));
  EXPECT_TRUE(
      TrouverOuCreerPeriode("1er trimestre", q1, cal, "X", 3, "1er trimestre", liste, numero));
  EXPECT_EQ(numero, PeriodeDeNom("1er trimestre"));
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(Article(numero).Abreviation.str(), "X");
  const std::uint32_t numerateur = AlternanceDeCode("T1").Numerateur;
  EXPECT_TRUE(TrouverOuCreerAlternance("T1", numerateur + 1, WinAlternance::ToutesLesSemaines, q1,
                                       false, liste, numero));
  EXPECT_EQ(numero, NumeroAlternance("T1"));
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(AlternanceDeCode("T1").Numerateur, numerateur);  // left alone
}

// The weeks of a set moved to a school year that starts elsewhere.
TEST_F(Periodes, WeekSetsFollowAMovedSchoolYear) {
  struct Cas {
    TypeDomaineHebdomadaire Avant;
    int Decalage, Nouvelle, Ancienne;
    TypeDomaineHebdomadaire Apres;
    bool Reste;
  };
  const std::vector<Cas> cas = {
      {Semaines(1, 52), 2, 44, 44, Semaines(1, 52), true},
      {Semaines(1, 44), 2, 46, 44, Semaines(1, 44), true},  // the old year is the new one
      {Semaines(5, 10), 2, 44, 44, Semaines(3, 8), true},
      {Semaines(1, 2), 2, 44, 44, {}, false},
      {Semaines(45, 48), 2, 44, 46, {}, false},
      {Semaines(40, 44), 2, 44, 44, Semaines(38, 42), true},
      {Semaines(40, 44), 0, 46, 44, Semaines(40, 46), true},  // a longer year
      {Semaines(1, 5), -2, 42, 44, Semaines(1, 7), true},     // an earlier start
      {Semaines({{3, 4}, {20, 21}}), 3, 44, 44, Semaines({{1, 1}, {17, 18}}), true},
  };
  for (const Cas& c : cas) {
    TypeDomaineHebdomadaire s = c.Avant;
    EXPECT_EQ(WinDomaine::DecalerSemaines(s, c.Decalage, c.Nouvelle, c.Ancienne), c.Reste);
    EXPECT_EQ(s, c.Apres);
  }
}

// A moved school year: every period and alternation follows, a period left
// without a week goes, and a calendar left with too few periods keeps none
// of its own.
TEST_F(Periodes, ThePeriodsFollowAMovedSchoolYear) {
  Vacances(Semaines(37, 44));
  const std::uint32_t c1 = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(c1));
  const std::uint32_t c2 = Calendrier(2, WinCalendrier::ModelePersonnalise);
  ASSERT_TRUE(CreerPeriode("Début", Semaines(1, 2), c2));
  const std::uint32_t debut = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(CreerPeriode("Suite", Semaines(3, 44), c2));
  const std::uint32_t suite = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelation(
      WinAlternance::NumeroAlternanceParDefaut(), suite, c1));
  ASSERT_TRUE(
      WinAlternance::CreerAlternance("ZZ", 3, WinAlternance::ToutesLesSemaines, Semaines(5, 9)));
  const std::uint32_t q1 = PeriodeDeNom("1er trimestre"), q3 = PeriodeDeNom("3e trimestre");
  DecalerPeriodes(3, 44, 44);
  // Before → after: [1..12] → [1..10], [25..44] → [23..42]; [3..44] →
  // [1..42], the new year, stored as the whole year; [1..2] has nothing left.
  EXPECT_EQ(DomaineDeLaPeriode(q1), Semaines(1, 10));
  EXPECT_EQ(DomaineDeLaPeriode(q3), Semaines(23, 42));
  EXPECT_FALSE(ExistePeriode(debut));
  EXPECT_EQ(DomaineDeLaPeriode(suite), Semaines(1, 52));
  EXPECT_EQ(AlternanceDeCode("T1").DomaineAlternance, Semaines(1, 10));
  EXPECT_EQ(AlternanceDeCode("ZZ").DomaineAlternance, Semaines(3, 7));
  EXPECT_EQ(AlternanceDeCode("H").DomaineAlternance, Semaines(1, 52));
  EXPECT_TRUE(AlternanceDeCode("").DomaineAlternance.Vide());
  // The second calendar holds the full year and "Suite" only: it lets it go.
  EXPECT_FALSE(PeriodeDansCalendrier(suite, c2));
  EXPECT_TRUE(PeriodeDansCalendrier(suite, c1));
  EXPECT_TRUE(PeriodeDansCalendrier(q1, c1));
  EXPECT_TRUE(VerifierTablePeriode(false, true));
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  EXPECT_TRUE(Messages().empty());
}

// A shorter or longer school year, periods kept: those starting after the
// new end go, the others are reopened, cut to the end or stretched to it.
TEST_F(Periodes, ThePeriodsFollowAShorterOrLongerSchoolYear) {
  Vacances(Semaines(37, 44));
  const std::uint32_t c1 = Calendrier(1);
  ASSERT_TRUE(CreerPeriodesTrimestrielles(c1));
  const std::uint32_t q1 = PeriodeDeNom("1er trimestre"), q2 = PeriodeDeNom("2e trimestre"),
                      q3 = PeriodeDeNom("3e trimestre");
  ASSERT_TRUE(
      WinPeriode::Unite().AppliquerA(q1, [] { return ModifierEstClotureePeriodeCourante(true); }));
  AdapterPeriodesALaDureeDeLAnnee(true, 20, 44);
  EXPECT_FALSE(ExistePeriode(q3));
  EXPECT_FALSE(EstPeriodeCloturee(q1));
  EXPECT_EQ(DomaineDeLaPeriode(q1), Semaines(1, 12));
  EXPECT_EQ(DomaineDeLaPeriode(q2), Semaines(13, 20));
  EXPECT_EQ(AlternanceDeCode("T2").DomaineAlternance, Semaines(13, 20));
  AdapterPeriodesALaDureeDeLAnnee(true, 30, 20);
  EXPECT_EQ(DomaineDeLaPeriode(q2), Semaines(13, 30));
  EXPECT_EQ(DomaineDeLaPeriode(q1), Semaines(1, 12));
  EXPECT_EQ(DomaineDeLaPeriode(NumeroPeriodeAnneeComplete()), AnneeComplete);
  EXPECT_TRUE(VerifierTablePeriode(false, true));
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::VerifierTableRelation(false, true));
  EXPECT_TRUE(Messages().empty());
  // Not kept: the calendars go, and the classes lose theirs.
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(c1));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  AdapterPeriodesALaDureeDeLAnnee(false, 30, 30);
  EXPECT_EQ(WinCalendrier::NombreDeCalendriers(), 0u);
  EXPECT_EQ(WinClasse::CalendrierClasse(classe), 0u);
}

TEST_F(Periodes, ThePeriodsOfTheWeeksAOrB) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.SemainesQ1 = Semaines({{1, 1}, {3, 3}, {5, 5}});
  p.SemainesQ2 = Semaines({{2, 2}, {4, 4}});
  ASSERT_TRUE(CreerPeriode("A", Semaines({{1, 1}, {5, 5}}), 0));
  const std::uint32_t a = WinPeriode::Unite().NumeroCourant();
  ASSERT_TRUE(CreerPeriode("AB", Semaines(1, 2), 0));
  ASSERT_TRUE(CreerPeriode("B", Semaines(4, 4), 0));
  const std::uint32_t b = WinPeriode::Unite().NumeroCourant();
  std::vector<std::uint32_t> liste = {99};
  EXPECT_TRUE(ListerPeriodesDesSemainesAOuB(liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a, b}));
}

}  // namespace
}  // namespace zem::tests::periodes
