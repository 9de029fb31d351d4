// The periods a print covers: the store of a class's calendar over the
// whole year, the one period shown, the same period never twice; the week
// kind a course shows under for a period and for the actualised week; a
// course's potential weeks against every printed period; the three ways a
// resource takes part in a course. The resources a print goes through: the
// list windows' rows for each choice, a page a period, the e-mail filters,
// and whether a print would have no page.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>
#include <cstdint>
#include <set>
#include <string>

#include "model/UniteTable.h"
#include "app/noyau/WinAffichage.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinRessource.h"
#include "ui/grids/AffichagesGrilles.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/WinPrUtl.h"
#include "store/Xi.h"
#include "print/TrimestresDeTest.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
using periodes::PeriodeDe;
using periodes::Trimestres;

// The rows run in turn: a period is shown, the class and the part are made current, the store is
// created and filled, and its pages are checked. What counts as right differs from row to row, so
// the branches in the loop choose the check: one period shown, then the class, then the part, then
// a plain count for the rest.
TEST(WinPrUtlPeriodes, TheStoreHoldsThePeriodsOfTheResourceOnce) {
  Trimestres t;
  ASSERT_EQ(t.trimestres.size(), 3u);
  const std::uint32_t toutes = WinPeriode::NombreDePeriodes();
  // nombre is compared in the last branch alone. The 0 in the 6A and part rows is never read:
  // those rows are checked by membership in the calendar and by group rank.
  struct Cas {
    const char* nom;
    bool uneSeule;        // the first quarter shown instead of the year
    std::uint32_t ressource;
    std::uint8_t genre;
    std::uint32_t nombre;
  };
  const Cas cas[] = {
      {"no resource: every period", false, 0, U::GenreClasse, toutes},
      {"a teacher has no calendar: every period", false, t.Dupont, U::GenreProfesseur, toutes},
      {"6A: its calendar's periods only", false, t.c6A, U::GenreClasse, 0},
      {"a part of 6A: its class's calendar", false, t.g1, U::GenrePartie, 0},
      {"one period shown: that one alone", true, t.c6A, U::GenreClasse, 1},
      {"one period shown, no resource", true, 0, U::GenreClasse, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t t1 = t.trimestres[0];
    if (c.uneSeule)
      t.Montrer(WinPeriode::DomaineDeLaPeriode(t1), t1);
    else
      t.Montrer(AnneeEntiere, t.annee);
    ASSERT_TRUE(WinClasse::AllerALaClasse(t.c6A));
    ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(t.g1));
    U::CreerPeriodesImprimees();
    U::RemplirPeriodesImprimees(c.genre, c.ressource);
    const std::vector<std::uint32_t> pages = t.Pages();
    // This branch has to come before the one on 6A: the fifth row is 6A as well, yet with the
    // first quarter shown it must give that quarter alone and not the class's three.
    if (c.uneSeule) {
      EXPECT_EQ(pages, std::vector<std::uint32_t>{t1});
    } else if (c.ressource == t.c6A) {
      // Every quarter once, in the group of the class's calendar rank; no
      // half-year.
      for (std::uint32_t p : t.trimestres)
        EXPECT_EQ(std::count(pages.begin(), pages.end(), p), 1);
      for (std::uint32_t p : pages) EXPECT_TRUE(WinPeriode::PeriodeDansCalendrier(p, t.calendrier));
      EXPECT_LT(pages.size(), toutes);
      // Ranks start at 1, and the move returns false past the last one, which ends the loop. A
      // successful move makes TablePeriodesImprimees show the record of that rank.
      for (std::int32_t r = 1; U::AllerALaPeriodeImprimee(r); ++r)
        EXPECT_EQ(U::TablePeriodesImprimees->GroupeRang, 2u);
    } else if (c.genre == U::GenrePartie) {
      // A part prints every period: those of its class's calendar first
      // (group 0), the others after (group 1).
      EXPECT_EQ(pages.size(), toutes);
      // autres is set at the first period outside the calendar and stays set, so a later period
      // inside it fails: group ranks 0, 0, 1, 1 pass, while 0, 1, 0 fails at the third. The check
      // after the loop makes sure an outside period was met at all; otherwise the order would have
      // been tested on nothing.
      bool autres = false;
      for (std::int32_t r = 1; U::AllerALaPeriodeImprimee(r); ++r) {
        const bool dedans =
            WinPeriode::PeriodeDansCalendrier(U::TablePeriodesImprimees->Periode, t.calendrier);
        EXPECT_EQ(U::TablePeriodesImprimees->GroupeRang, dedans ? 0u : 1u);
        if (!dedans) autres = true;
        EXPECT_FALSE(dedans && autres) << "a period of the calendar after the others";
      }
      EXPECT_TRUE(autres);
    } else {
      EXPECT_EQ(pages.size(), c.nombre);
      // The set drops repeats, so equal sizes mean that no period number occurs twice. The count
      // alone would not show one period missing and another doubled.
      EXPECT_EQ(std::set<std::uint32_t>(pages.begin(), pages.end()).size(), pages.size());
    }
    // Filling again inserts no period a second time.
    const std::uint32_t n = U::NombrePeriodesImprimees();
    // The store is not created anew here: the second fill runs with the same arguments on a store
    // that already holds its n periods.
    U::RemplirPeriodesImprimees(c.genre, c.ressource);
    EXPECT_EQ(U::NombrePeriodesImprimees(), n);
  }
  // The whole year's labels are the program's own.
  t.Montrer(AnneeEntiere, t.annee);
  U::CreerPeriodesImprimees();
  U::RemplirPeriodesImprimees(U::GenreClasse, 0);
  // vue proves that the year's record was met. The label checks sit inside the condition, so
  // without it a store lacking the whole year would pass.
  bool vue = false;
  for (std::int32_t r = 1; U::AllerALaPeriodeImprimee(r); ++r)
    if (U::TablePeriodesImprimees->Periode == t.annee) {
      vue = true;
      EXPECT_EQ(U::TablePeriodesImprimees->Libelle.str(), "Année complète");
      EXPECT_EQ(U::TablePeriodesImprimees->Abreviation.str(), "AC");
      EXPECT_EQ(U::TablePeriodesImprimees->Semaines, AnneeEntiere);
    }
  EXPECT_TRUE(vue);
  // After the release the pointer is null, and the move to rank 1, which succeeded in the loop
  // above, returns false.
  U::LibererPeriodesImprimees();
  EXPECT_EQ(U::TablePeriodesImprimees, nullptr);
  EXPECT_FALSE(U::AllerALaPeriodeImprimee(1));
}

// The kinds are plain numbers: 0 for week A, 1 for week B, 2 for every week, 3 for a fortnight.
// When all the weeks of the period are of one kind the expected answer is 2, whatever the course;
// a period mixing A and B keeps the course's own kind.
TEST(WinPrUtlPeriodes, TheWeekKindACourseShowsUnder) {
  Trimestres t;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // Two weeks of each kind, taken from the base's own alternation.
  std::vector<int> a, b;
  // A week is taken when one of the two sets holds it and the other does not, so weeks in both or
  // in neither are passed over. The size test stops at two. The week numbers are looked up and not
  // written down, because they depend on the base.
  for (int s = 1; s <= 52; ++s) {
    if (base.SemainesQ1.Contient(s) && !base.SemainesQ2.Contient(s) && a.size() < 2) a.push_back(s);
    if (base.SemainesQ2.Contient(s) && !base.SemainesQ1.Contient(s) && b.size() < 2) b.push_back(s);
  }
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // d{} starts with no week, so the domain holds the weeks listed and nothing else: de({a[0],
  // b[0]}) is a period of two weeks, one of each kind.
  const auto de = [](std::initializer_list<int> l) {
    TypeDomaineHebdomadaire d{};
    for (int s : l) d.Inclure(s);
    return d;
  };
  const TypeDomaineHebdomadaire seulementA = de({a[0], a[1]}), seulementB = de({b[0], b[1]}),
                                melange = de({a[0], b[0]}), vide{};
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire semaines;
    std::uint8_t genre, attendu;
  };
  const Cas cas[] = {
      {"week A course on a period of weeks A: every week", seulementA, 0, 2},
      {"week B course on a period of weeks A: every week", seulementA, 1, 2},
      {"week B course on a period of weeks B: every week", seulementB, 1, 2},
      {"fortnight course on a period of weeks B: every week", seulementB, 3, 2},
      {"week A course on weeks of both kinds: week A", melange, 0, 0},
      {"week B course on weeks of both kinds: week B", melange, 1, 1},
      {"fortnight on weeks of both kinds: fortnight", melange, 3, 3},
      {"every week stays every week", melange, 2, 2},
      {"an empty period: every week", vide, 0, 2},
  };
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // AlternanceAImprimer receives the course's kind alone. The weeks it is weighed against come
    // from the period set here, so this call has to precede it.
    PeriodeDe(c.semaines);
    EXPECT_EQ(U::AlternanceAImprimer(c.genre), c.attendu);
  }
  // The actualised week: kept (2) only when the course is on that week.
  U::SemaineActualisee = true;
  // With the actualised week the answer no longer names a kind: 2 says the course is on that week,
  // 0 that it is not. A week B course in a week A gives 0, and so does a fortnight course, while
  // an every-week course gives 2.
  struct Actualisee {
    const char* nom;
    int semaine;
    std::uint8_t genre, attendu;
  };
  const Actualisee actualisees[] = {
      {"week A course in a week A", a[0], 0, 2},  {"week B course in a week A", a[0], 1, 0},
      {"week B course in a week B", b[0], 1, 2},  {"week A course in a week B", b[0], 0, 0},
      {"every week in a week B", b[0], 2, 2},     {"fortnight in a week A", a[0], 3, 0},
  };
  for (const Actualisee& c : actualisees) {
    SCOPED_TRACE(c.nom);
    t.Montrer(de({c.semaine}), 0);
    EXPECT_EQ(U::AlternanceAImprimer(c.genre), c.attendu);
  }
}

// The argument of CoursSurToutesPeriodes is the last rank looked at, counting from 1. The course
// passes as created; then one week of the last period is taken away, and the answer must be false
// up to n but still true up to n - 1.
TEST(WinPrUtlPeriodes, ACourseOverEveryPrintedPeriod) {
  Trimestres t;
  ASSERT_EQ(t.trimestres.size(), 3u);
  const std::uint32_t cours = t.Cours(t.Francais, 2, AB, {{U::GenreClasse, t.c6A}});
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinClasse::AllerALaClasse(t.c6A));
  U::CreerPeriodesImprimees();
  U::RemplirPeriodesImprimees(U::GenreClasse, t.c6A);
  const std::int32_t n = static_cast<std::int32_t>(U::NombrePeriodesImprimees());
  // At least three periods keep the final check up to n - 1 meaningful: with n = 1 it would look
  // at no period.
  ASSERT_GE(n, 3);
  // The store's current period is kept.
  ASSERT_TRUE(U::AllerALaPeriodeImprimee(1));
  // Walking the ranks moves the shared record TablePeriodesImprimees. The number noted here shows
  // that the call leaves the store on rank 1, where it found it.
  const std::uint32_t premiere = U::TablePeriodesImprimees->Periode;
  EXPECT_TRUE(U::CoursSurToutesPeriodes(n));
  EXPECT_EQ(U::TablePeriodesImprimees->Periode, premiere);
  // Potential weeks that leave one week of a period out.
  std::vector<std::uint32_t> pages = t.Pages();
  const TypeDomaineHebdomadaire derniere = WinPeriode::DomaineDeLaPeriode(pages.back());
  int semaine = 0;
  // The search runs down from 52 and stops at the first hit, so semaine becomes the latest week of
  // the last period. 0 lies outside the weeks searched and means that none was found.
  for (int s = 52; s >= 1 && semaine == 0; --s)
    if (derniere.Contient(s)) semaine = s;
  ASSERT_NE(semaine, 0);
  // The potential weeks become the whole year less that one week: a single missing week is enough
  // for the course to fail the period.
  TypeDomaineHebdomadaire potentiel = AnneeEntiere;
  potentiel.Exclure(semaine);
  // The change applies to the current course, so the course is selected again just before it.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(potentiel));
  EXPECT_FALSE(U::CoursSurToutesPeriodes(n));
  // Up to the rank before that period it still holds them all.
  EXPECT_TRUE(U::CoursSurToutesPeriodes(n - 1));
}

// The weeks of a resource's link to a course changed in place.
void SemainesDuLien(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                    const TypeDomaineHebdomadaire& semaines) {
  namespace R = WinRelationCoursRessource;
  // An ASSERT in a helper leaves the helper and not the test that called it. If the link is not
  // found its weeks stay as they were, the test is marked as failed, and the caller still runs on.
  ASSERT_TRUE(R::AllerALaRelationDuCours(cours, genre, ressource));
  // The order matters: the move makes the link the current record, its buffer is changed, and
  // Xi::Modifier then writes it. Changing the buffer before the move would touch whichever link
  // was current.
  R::Unite().Tampon()->DomaineRelation = semaines;
  ASSERT_TRUE(Xi::Modifier(R::Unite().Handle()));
}

// A resource may have its own link to the course, a class may take part through one of its halves,
// and a half through its class or its group. Two questions are put for each row: one about the
// weeks given, and one about the whole year, which takes no weeks.
TEST(WinPrUtlPeriodes, TheThreeWaysAResourceTakesPartInACourse) {
  EcoleGrilles e;
  const TypeDomaineHebdomadaire debut = TypeDomaineHebdomadaire::Intervalle(1, 10),
                                fin = TypeDomaineHebdomadaire::Intervalle(40, 52), aucune{};
  // This makes G1 a component of the group, which separates the two rows on latin: G1 is in that
  // course through the group, G2 is not.
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1,
                                                                         U::GenrePartie));
  // Dupont in weeks 1-10 with 6A all year; the half G1 alone; 5B alone with
  // 6A in weeks 1-10; the group of G1.
  const std::uint32_t commun =
      e.Cours(e.Francais, 2, AB, {{U::GenreProfesseur, e.Dupont}, {U::GenreClasse, e.c6A}});
  // Cutting Dupont's link to weeks 1-10 makes weeks 40-52 miss it and turns his whole-year answer
  // to false, while 6A's link to the same course stays whole.
  SemainesDuLien(U::GenreProfesseur, e.Dupont, commun, debut);
  const std::uint32_t demi = e.Cours(e.Maths, 2, AB, {{U::GenrePartie, e.g1}});
  const std::uint32_t deux =
      e.Cours(e.Maths, 2, AB, {{U::GenreClasse, e.c5B}, {U::GenreClasse, e.c6A}});
  SemainesDuLien(U::GenreClasse, e.c6A, deux, debut);
  const std::uint32_t latin = e.Cours(e.Francais, 2, AB, {{U::GenreGroupe, e.groupe}});
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ressource, cours;
    TypeDomaineHebdomadaire semaines;
    bool partiesDansClasses, classesDansParties;
    bool periode, annee;
  };
  // Compare Dupont in commun with G2 in deux, both asked about weeks 40-52. Dupont's own link
  // covers weeks 1-10, so periode is false. G2 comes in through 6A, whose link also covers weeks
  // 1-10, and yet periode is true and annee false: the weeks of the class's link do not limit the
  // first answer. With no week at all periode is false, while annee, which does not look at the
  // weeks given, stays true.
  const Cas cas[] = {
      {"own link meeting the weeks", U::GenreProfesseur, e.Dupont, commun, debut, true, true,
       true, false},
      {"own link outside the weeks", U::GenreProfesseur, e.Dupont, commun, fin, true, true, false,
       false},
      {"no link", U::GenreProfesseur, e.Martin, commun, debut, true, true, false, false},
      {"own link all year", U::GenreClasse, e.c6A, commun, fin, true, true, true, true},
      {"a class through its half", U::GenreClasse, e.c6A, demi, fin, true, true, true, true},
      {"a class through its half, parts not shown", U::GenreClasse, e.c6A, demi, fin, false,
       true, false, false},
      {"a class through its half, no week", U::GenreClasse, e.c6A, demi, aucune, true, true,
       false, true},
      {"another class's half", U::GenreClasse, e.c5B, demi, fin, true, true, false, false},
      {"a half through its class", U::GenrePartie, e.g2, deux, fin, true, true, true, false},
      {"a half through its class, classes not shown", U::GenrePartie, e.g2, deux, fin, true,
       false, false, false},
      {"a half through its class all year", U::GenrePartie, e.g2, commun, fin, true, true, true,
       true},
      {"a half through its group", U::GenrePartie, e.g1, latin, fin, true, true, true, true},
      {"a half outside the group", U::GenrePartie, e.g2, latin, fin, true, true, false, false},
      {"a half's own link first", U::GenrePartie, e.g1, demi, debut, true, false, true, true},
  };
  // Both display options are global and the rows overwrite them, so they are saved here and put
  // back after the loop.
  const bool parties = WinGrill::AfficherPartiesDansClasses,
             classes = WinGrill::AfficherClassesDansParties;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinGrill::AfficherPartiesDansClasses = c.partiesDansClasses;
    WinGrill::AfficherClassesDansParties = c.classesDansParties;
    // The two functions take a kind and a course but no resource number: they answer for the
    // current record of that kind's table, so this move must come first.
    ASSERT_TRUE(Xi::AllerA(WinRessource::TableRessource(static_cast<TGenreRessource>(c.genre)),
                           c.ressource));
    // latin is made current although most rows ask about another course. Finding it still current
    // afterwards shows that the functions put back the position they may have moved.
    ASSERT_TRUE(WinCours::AllerAuCours(latin));
    EXPECT_EQ(U::RessourceConcerneeSurPeriode(c.genre, c.cours, c.semaines), c.periode);
    EXPECT_EQ(U::RessourceSurAnneeComplete(c.genre, c.cours), c.annee);
    // The course table's position is kept.
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), latin);
  }
  WinGrill::AfficherPartiesDansClasses = parties;
  WinGrill::AfficherClassesDansParties = classes;
  // The absence planning's weeks, while shown, stand for the weeks given.
  ASSERT_TRUE(Xi::AllerA(WinRessource::TableRessource(TGenreRessource::Professeur), e.Dupont));
  // For Dupont in this course the weeks 40-52 gave false in the table above, so a true answer now
  // comes from the service's weeks 1-10. The lambda holds debut by reference and has to be removed
  // before the test returns.
  U::Services.SemainesPlanningAbsences = [&](TypeDomaineHebdomadaire& s) {
    s = debut;
    return true;
  };
  EXPECT_TRUE(U::RessourceConcerneeSurPeriode(U::GenreProfesseur, commun, fin));
  U::Services.SemainesPlanningAbsences = nullptr;
  // The actualised week stands for them too.
  const TypeDomaineHebdomadaire affichees = WinDomaine::SemainesSelectionnees;
  U::SemaineActualisee = true;
  // Week 3 lies within Dupont's weeks 1-10, so true for weeks 40-52 again shows the replacement.
  // The flag and the selected weeks are global, and both are put back below.
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(3, 3);
  EXPECT_TRUE(U::RessourceConcerneeSurPeriode(U::GenreProfesseur, commun, fin));
  U::SemaineActualisee = false;
  WinDomaine::SemainesSelectionnees = affichees;
}

// The list windows' initialisers for the time of a test: each genre's rows
// are the resources given, in that order; the codes asked are kept.
struct Listes {
  // This copy is made before the constructor's body replaces the four services, so it holds the
  // earlier ones for the destructor to put back.
  U::TServicesWinPrUtl servicesAvant = U::Services;
  std::vector<std::pair<std::uint8_t, std::uint16_t>> codes;
  // The array is indexed by the number of the kind, 0 to 4. Parts have no service of their own
  // here; their rows go into the classes' list.
  std::array<std::vector<U::TLigneListeImprimee>, 5> lignes;

  Listes() {
    // One factory serves the four lists: the inner function keeps the kind it was made for, notes
    // that kind with the code asked, and returns that kind's rows. It also keeps this, so a Listes
    // must not be moved or copied while its services are installed, and has to outlive the calls
    // to them.
    const auto initialiseur = [this](std::uint8_t genre) {
      return [this, genre](std::uint16_t code) {
        codes.emplace_back(genre, code);
        return lignes[genre];
      };
    };
    U::Services.InitialiserListeProfesseurs = initialiseur(U::GenreProfesseur);
    U::Services.InitialiserListeGroupes = initialiseur(U::GenreGroupe);
    U::Services.InitialiserListeClasses = initialiseur(U::GenreClasse);
    U::Services.InitialiserListeSalles = initialiseur(U::GenreSalle);
  }
  // The services go back to the saved copy, but the choice and the two flags go to fixed values,
  // whatever they were before: selection, not by period, whole year.
  ~Listes() {
    U::Services = servicesAvant;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
    U::ParPeriode = false;
    // U::AnneeEntiere is a flag. The unqualified AnneeEntiere used elsewhere in these tests is the
    // set of the year's weeks.
    U::AnneeEntiere = true;
  }
};

TEST(WinPrUtlPeriodes, EachChoiceAsksTheListWindowsForItsCode) {
  EcoleGrilles e;
  Listes l;
  l.lignes[U::GenreProfesseur] = {{e.Martin, U::GenreProfesseur, 7}, {e.Dupont, U::GenreProfesseur, 7}};
  // The classes' list mixes a class and a part, so the kind returned has to come from the row and
  // not from the kind asked for.
  l.lignes[U::GenreClasse] = {{e.c6A, U::GenreClasse, 0}, {e.g1, U::GenrePartie, 11}};
  l.lignes[U::GenreGroupe] = {{e.groupe, U::GenreGroupe, 12}};
  l.lignes[U::GenreSalle] = {{e.s102, U::GenreSalle, 0}};
  struct Cas {
    std::uint8_t genre;
    std::array<std::uint16_t, 3> imprimer, selonChoix;  // selection, extraction, all
  };
  // Both code arrays are indexed by the choice. They are equal for teachers and rooms; the codes
  // for printing are higher by 128 for groups (40 + 128 = 168) and by 256 for classes (36 + 256 =
  // 292).
  const Cas cas[] = {
      {U::GenreProfesseur, {1, 16, 8}, {1, 16, 8}},
      {U::GenreGroupe, {129, 168, 164}, {1, 40, 36}},
      {U::GenreClasse, {257, 296, 292}, {1, 40, 36}},
      {U::GenreSalle, {1, 24, 20}, {1, 24, 20}},
  };
  for (const Cas& c : cas) {
    for (std::uint8_t choix = 0; choix < 3; ++choix) {
      SCOPED_TRACE(testing::Message() << "genre " << int(c.genre) << " choice " << int(choix));
      U::ChoixRessourcesImprimees = choix;
      // The codes pile up from call to call. Emptied here, the log holds just this round's two
      // requests when it is compared below.
      l.codes.clear();
      std::vector<std::uint32_t> r, v;
      EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, c.genre, U::FiltreAucun));
      std::vector<std::uint32_t> attendues, genres;
      for (const U::TLigneListeImprimee& ligne : l.lignes[c.genre]) {
        attendues.push_back(ligne.Ressource);
        genres.push_back(ligne.Genre);
      }
      // In the list's order, each with its genre.
      EXPECT_EQ(r, attendues);
      EXPECT_EQ(v, genres);
      r.clear();
      v.clear();
      EXPECT_TRUE(U::ListeRessourcesSelonChoix(r, v, c.genre));
      EXPECT_EQ(r, attendues);
      for (std::size_t i = 0; i < v.size(); ++i) {
        // The second vector depends on the function that fills it: ListeRessourcesAImprimer puts
        // the kind there, ListeRessourcesSelonChoix a value. Teachers give 0 although their rows
        // carry 7, rooms give 4 although theirs carries 0, and groups and classes pass on the
        // row's own value, such as 11 for G1.
        const std::uint32_t valeur = c.genre == U::GenreProfesseur ? 0u
                                     : c.genre == U::GenreSalle    ? 4u
                                                                   : l.lignes[c.genre][i].Valeur;
        EXPECT_EQ(v[i], valeur);
      }
      // Comparing the whole log also checks the number and order of the requests: one for each
      // function, the printing code first.
      const std::vector<std::pair<std::uint8_t, std::uint16_t>> demandes = {
          {c.genre, c.imprimer[choix]}, {c.genre, c.selonChoix[choix]}};
      EXPECT_EQ(l.codes, demandes);
    }
  }
  // Parts and unknown genres have no list of their own.
  std::vector<std::uint32_t> r, v;
  EXPECT_FALSE(U::ListeRessourcesAImprimer(r, v, U::GenrePartie, U::FiltreAucun));
  EXPECT_FALSE(U::ListeRessourcesAImprimer(r, v, 9, U::FiltreAucun));
}

// On the disciplinary poles the teachers printed are those of the current
// pole, in teacher order, whatever the choice; the lists are not asked.
TEST(WinPrUtlPeriodes, ThePolesPrintTheTeachersOfTheCurrentPole) {
  EcoleGrilles e;
  Listes l;
  // Bernard is in the window's list but not in the pole, so a result drawn from the wrong source
  // is seen at once.
  l.lignes[U::GenreProfesseur] = {{e.Bernard, U::GenreProfesseur, 0}};
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Sciences"));
  const std::uint32_t pole = WinPoleDisciplinaire::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(e.Martin, pole));
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(e.Dupont, pole));
  ASSERT_TRUE(WinPoleDisciplinaire::AllerAuPoleDisciplinaire(pole));
  std::vector<std::uint32_t> membres;
  // Returning false lets the walk go on to the next teacher. The expected order is the one this
  // walk gives, whatever the order in which the links were created.
  WinRelationProfPoleDisciplinaire::ParcourirProfesseursDuPole(pole, [&membres] {
    membres.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  ASSERT_EQ(membres.size(), 2u);
  // These three numbers together select the poles' display. Further down the last one alone
  // changes to 1, and that is enough to bring the window's list back.
  WinAffichage::GroupeDeTravailCourant = 3;
  WinAffichage::OngletCourant = 1;
  WinAffichage::NumeroAffichageCourant = 6;
  for (std::uint8_t choix = 0; choix < 3; ++choix) {
    SCOPED_TRACE(int(choix));
    U::ChoixRessourcesImprimees = choix;
    l.codes.clear();
    std::vector<std::uint32_t> r, v;
    EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreProfesseur, U::FiltreAucun));
    EXPECT_EQ(r, membres);
    r.clear();
    v.clear();
    EXPECT_TRUE(U::ListeRessourcesSelonChoix(r, v, U::GenreProfesseur));
    EXPECT_EQ(r, membres);
    // An empty log shows that the pole's teachers replace the list and do not filter it: a request
    // would have left its code here.
    EXPECT_TRUE(l.codes.empty());
  }
  // The teachers' list elsewhere.
  WinAffichage::NumeroAffichageCourant = 1;
  std::vector<std::uint32_t> r, v;
  EXPECT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreProfesseur, U::FiltreAucun));
  EXPECT_EQ(r, std::vector<std::uint32_t>{e.Bernard});
  WinAffichage::GroupeDeTravailCourant = 0;
  WinAffichage::OngletCourant = 255;
  WinAffichage::NumeroAffichageCourant = 0;
  U::ChoixRessourcesImprimees = U::ChoixSelection;
}

TEST(WinPrUtlPeriodes, TheEMailFilters) {
  EcoleGrilles e;
  Listes l;
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Dupont));
  ASSERT_TRUE(WinProfesseur::ModifierEMailProfesseurCourant("dupont@exemple.fr"));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
  ASSERT_TRUE(WinProfesseur::ModifierEMailProfesseurCourant(""));
  l.lignes[U::GenreProfesseur] = {{e.Martin, U::GenreProfesseur, 0},
                                  {e.Dupont, U::GenreProfesseur, 0}};
  l.lignes[U::GenreSalle] = {{e.s101, U::GenreSalle, 0}};
  struct Cas {
    const char* nom;
    std::uint8_t genre, filtre;
    std::vector<std::uint32_t> attendues;
  };
  const Cas cas[] = {
      {"no filter", U::GenreProfesseur, U::FiltreAucun, {e.Martin, e.Dupont}},
      {"with an address: Martin dropped", U::GenreProfesseur, U::FiltreAvecEMail, {e.Dupont}},
      {"without an address: Martin kept", U::GenreProfesseur, U::FiltreSansEMail, {e.Martin}},
      {"rooms have no address to filter on", U::GenreSalle, U::FiltreAvecEMail, {e.s101}},
  };
  U::ChoixRessourcesImprimees = U::ChoixTout;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::uint32_t> r, v;
    // The return value says whether any resource is left. RessourcesSansPageFiltre must give the
    // opposite answer for the same kind and filter.
    EXPECT_EQ(U::ListeRessourcesAImprimer(r, v, c.genre, c.filtre), !c.attendues.empty());
    EXPECT_EQ(r, c.attendues);
    EXPECT_EQ(U::RessourcesSansPageFiltre(c.genre, c.filtre), c.attendues.empty());
  }
  // Nobody left by the filter: no page.
  l.lignes[U::GenreProfesseur] = {{e.Martin, U::GenreProfesseur, 0}};
  // With Martin alone in the list the filter leaves nobody, while the question without a filter
  // still finds a page. Once the list is emptied, that question finds none either.
  EXPECT_TRUE(U::RessourcesSansPageFiltre(U::GenreProfesseur, U::FiltreAvecEMail));
  EXPECT_FALSE(U::RessourcesSansPage(U::GenreProfesseur));
  l.lignes[U::GenreProfesseur].clear();
  EXPECT_TRUE(U::RessourcesSansPage(U::GenreProfesseur));
}

// Pages are expressed as repeats: a resource's number stands in the list once for each page it
// gets, which is why the checks count occurrences.
TEST(WinPrUtlPeriodes, APageAPeriodOfTheResourcesCalendar) {
  Trimestres t;
  Listes l;
  l.lignes[U::GenreClasse] = {{t.c6A, U::GenreClasse, 0}, {t.c5B, U::GenreClasse, 0},
                              {t.g1, U::GenrePartie, 0}};
  l.lignes[U::GenreProfesseur] = {{t.Dupont, U::GenreProfesseur, 0}};
  U::ChoixRessourcesImprimees = U::ChoixTout;
  const std::uint32_t t1 = t.trimestres[0];
  // The last three fields say how often each number must occur. Splitting by period takes three
  // things together: parPeriode set, anneeEntiere clear and the whole year shown. In the last
  // three rows one of them is not met, and the counts are all 1.
  struct Cas {
    const char* nom;
    bool unePeriode, parPeriode, anneeEntiere;
    std::uint8_t onglet;
    std::uint32_t fois6A, fois5B, foisG1;
  };
  // On the classes' tab 6A (and its half) follow the quarters: three pages;
  // 5B has no calendar: the whole year alone. On another tab every class
  // takes the store's periods but one (the whole year and five periods).
  const Cas cas[] = {
      {"the whole year by period", false, true, false, 2, 3, 1, 3},
      {"the same on the groups' tab", false, true, false, 4, 3, 1, 3},
      {"the teachers' tab: the store's periods", false, true, false, 1, 5, 5, 5},
      {"the whole year on one page", false, true, true, 2, 1, 1, 1},
      {"not by period", false, false, false, 2, 1, 1, 1},
      {"one period shown", true, true, false, 2, 1, 1, 1},
  };
  WinAffichage::GroupeDeTravailCourant = 3;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAffichage::OngletCourant = c.onglet;
    if (c.unePeriode)
      t.Montrer(WinPeriode::DomaineDeLaPeriode(t1), t1);
    else
      t.Montrer(AnneeEntiere, t.annee);
    U::ParPeriode = c.parPeriode;
    U::AnneeEntiere = c.anneeEntiere;
    // The store is rebuilt once the period shown is set, because its content follows from it: six
    // periods for the year, one for a single quarter. Filling it without a resource keeps 6A's
    // calendar from narrowing it.
    U::CreerPeriodesImprimees();
    U::RemplirPeriodesImprimees(U::GenreClasse, 0);
    std::vector<std::uint32_t> r, v;
    ASSERT_TRUE(U::ListeRessourcesAImprimer(r, v, U::GenreClasse, U::FiltreAucun));
    EXPECT_EQ(std::count(r.begin(), r.end(), t.c6A), c.fois6A);
    EXPECT_EQ(std::count(r.begin(), r.end(), t.c5B), c.fois5B);
    EXPECT_EQ(std::count(r.begin(), r.end(), t.g1), c.foisG1);
    // The current class appended alone, as many times as in the list; a
    // group appends nothing.
    std::vector<std::uint32_t> seule, genres;
    ASSERT_TRUE(WinClasse::AllerALaClasse(t.c6A));
    EXPECT_TRUE(U::AjouterRessourceCourante(seule, genres, U::GenreClasse));
    // The parentheses matter: they make c.fois6A copies of 6A, where braces would make a list of
    // the two numbers.
    EXPECT_EQ(seule, std::vector<std::uint32_t>(c.fois6A, t.c6A));
    EXPECT_EQ(genres, std::vector<std::uint32_t>(c.fois6A, U::GenreClasse));
    std::vector<std::uint32_t> aucune, rien;
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(t.groupe));
    EXPECT_FALSE(U::AjouterRessourceCourante(aucune, rien, U::GenreGroupe));
    // A teacher's pages are the store's periods but one.
    std::vector<std::uint32_t> p, w;
    ASSERT_TRUE(U::ListeRessourcesAImprimer(p, w, U::GenreProfesseur, U::FiltreAucun));
    const std::uint32_t n = U::NombrePeriodesImprimees();
    // The two comparisons joined by || form the whole condition. fois6A equal to 1 marks the rows
    // that are not split; in the others the six periods of the store give 6 - 1 = 5 pages.
    EXPECT_EQ(p.size(), c.fois6A == 1 || n == 1 ? 1u : n - 1);
  }
  WinAffichage::GroupeDeTravailCourant = 0;
  WinAffichage::OngletCourant = 255;
}

TEST(WinPrUtlPeriodes, NoPageLeavesThePrintUnderWayAsItWas) {
  Trimestres t;
  Listes l;
  l.lignes[U::GenreSalle] = {{t.s101, U::GenreSalle, 0}};
  U::ChoixRessourcesImprimees = U::ChoixTout;
  // A print under way: its store of one period, its page state.
  const std::uint32_t t1 = t.trimestres[0];
  t.Montrer(WinPeriode::DomaineDeLaPeriode(t1), t1);
  U::CreerPeriodesImprimees();
  U::RemplirPeriodesImprimees(U::GenreClasse, 0);
  ASSERT_EQ(U::NombrePeriodesImprimees(), 1u);
  U::TPeriodeImprimee* store = U::TablePeriodesImprimees;
  // The store was filled while one quarter was shown and keeps that single period; the display now
  // turns to the whole year. A refill during the questions below would bring in more periods and
  // change the count.
  t.Montrer(AnneeEntiere, t.annee);
  // The values differ from one another, so a field that is reset or mixed up with another would be
  // noticed.
  U::PremierJour = 1;
  U::DernierJour = 4;
  U::PremierePlace = 3;
  U::FinPlaces = 9;
  U::PeriodeImprimee = 5;
  // Both outcomes, a room to print and none, are asked for before the state is checked, so the
  // checks cover the two together.
  EXPECT_FALSE(U::RessourcesSansPage(U::GenreSalle));
  l.lignes[U::GenreSalle].clear();
  EXPECT_TRUE(U::RessourcesSansPage(U::GenreSalle));
  // The unchanged address shows that no other store took this one's place, and the count that it
  // was not refilled.
  EXPECT_EQ(U::TablePeriodesImprimees, store);
  EXPECT_EQ(U::NombrePeriodesImprimees(), 1u);
  EXPECT_EQ(U::PremierJour, 1);
  EXPECT_EQ(U::DernierJour, 4);
  EXPECT_EQ(U::PremierePlace, 3);
  EXPECT_EQ(U::FinPlaces, 9);
  EXPECT_EQ(U::PeriodeImprimee, 5);
  U::PeriodeImprimee = 2;
}

}  // namespace
}  // namespace zem::tests
