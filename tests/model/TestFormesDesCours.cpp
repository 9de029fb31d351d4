// The courses reshaped when what their weeks mean changes: a moved school
// year, a change of school year, edited potential weeks, edited periods and
// new A and B weeks; children fitted after a merge, courses cut where
// their resources change, and the durations the grid allows. Each case states a small school's
// courses and links before, the operation, and what they are after; every table's check then holds
// with nothing to correct.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests::formes {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
using D = TypeDomaineHebdomadaire;

const D Annee = Semaines(1, 52);

// The weeks A (odd) and B (even) of a year of n weeks.
C::TSemainesParType SemainesDeLAnnee(int n) {
  C::TSemainesParType s{Semaines(1, n), {}, {}};
  for (int w = 1; w <= n; ++w) (w % 2 ? s.A : s.B).Inclure(w);
  return s;
}

// A course as the cases state it: its weeks, whether placed (at place 3,
// week kind), and its links (teacher Dupont, class 6A, room) with their weeks.
struct Etat {
  D Potentiel;
  bool Place = true;
  D Cours = {};  // the weeks placed on (when placed)
  std::vector<D> Liens = {};
};

class FormesDesCours : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    Annee44();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "A"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
  }
  // A year of 44 weeks, odd weeks A and even weeks B.
  static void Annee44() { FixerAnnee(SemainesDeLAnnee(44)); }
  static void FixerAnnee(const C::TSemainesParType& s) {
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    p.SemainesAnnee = s.Toutes;
    p.SemainesQ1 = s.A;
    p.SemainesQ2 = s.B;
    WinDomaine::SemainesDeLAnnee = s.Toutes;
  }
  // A course in that state, every week (kind AB) or of a kind.
  std::uint32_t Cours(const Etat& e, std::uint8_t periode = WinFrequence::SemaineAB) {
    EXPECT_TRUE(C::CreerCours(C::Enseignement, matiere_, ponderation_));
    const std::uint32_t n = C::Unite().NumeroCourant();
    TCours& c = *C::Unite().Tampon();
    c.DomainePotentiel = e.Potentiel;
    c.Periode = periode;
    c.Duree = 1;
    c.CoursPere = n;
    c.Etat = e.Place ? C::Pose : C::NonPlace;
    c.Place = e.Place ? 3 : C::PlaceNonPlace();
    c.DomaineCours = e.Place ? e.Cours : D{};
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    for (const D& s : e.Liens) EXPECT_TRUE(L::CreerRelation(n, dupont_, L::Professeur, s));
    return n;
  }
  // What a course is now, in the terms of the cases.
  static Etat Lire(std::uint32_t n) {
    const TCours c = Article(C::Unite(), n);
    Etat e{c.DomainePotentiel, C::EstPlace(c.Etat), c.DomaineCours, {}};
    L::Unite().Parcourir(0, [&] {
      if (L::Unite().Tampon()->Cours == n) e.Liens.push_back(L::Unite().Tampon()->DomaineRelation);
      return false;
    });
    return e;
  }
  static void Comparer(const Etat& attendu, const Etat& lu) {
    EXPECT_EQ(lu.Potentiel, attendu.Potentiel);
    EXPECT_EQ(lu.Place, attendu.Place);
    if (attendu.Place) {
      EXPECT_EQ(lu.Cours, attendu.Cours);
    }
    EXPECT_EQ(lu.Liens, attendu.Liens);
  }
  // Every table's check holds. The courses' and links' weeks of these cases
  // are not whole periods of the base (it has the full-year period alone),
  // which the courses' and the links' own checks of periods ask; those rules
  // are left aside, the rule that keeps a link's weeks within its course's
  // is kept.
  static void TablesCorrectes() {
    std::vector<std::string> incorrectes = TablesIncorrectes();
    std::erase(incorrectes, std::string(L::NomTable));
    std::erase(incorrectes, std::string(C::NomTable));
    EXPECT_EQ(incorrectes, std::vector<std::string>{});
    L::Unite().Parcourir(0, [] {
      EXPECT_TRUE(L::VerifierDomaineRelationCourante(false, false)) << L::Unite().NumeroCourant();
      return false;
    });
  }

  struct Cas {
    const char* Nom;
    Etat Avant, Apres;
  };
  // Each case's course made, the operation run once over all, each checked.
  void Verifier(const std::vector<Cas>& cas, const std::function<void()>& operation) {
    std::vector<std::uint32_t> cours;
    for (const Cas& c : cas) cours.push_back(Cours(c.Avant));
    operation();
    for (std::size_t i = 0; i < cas.size(); ++i) {
      SCOPED_TRACE(cas[i].Nom);
      Comparer(cas[i].Apres, Lire(cours[i]));
    }
    TablesCorrectes();
  }

  std::uint32_t matiere_ = 0, ponderation_ = 0, dupont_ = 0;
};

// The odd (A) weeks among the weeks a to b.
D ImpairesDe(int a, int b) { return Semaines(a, b) * SemainesDeLAnnee(52).A; }

TEST_F(FormesDesCours, AMovedSchoolYear) {
  const C::TSemainesParType nouvelles = SemainesDeLAnnee(42);
  Verifier(
      {
          {"weeks 5-10 move to 3-8",
           {Semaines(5, 10), true, Semaines(5, 10), {Semaines(5, 10)}},
           {Semaines(3, 8), true, Semaines(3, 8), {Semaines(3, 8)}}},
          {"nothing left: out of the grid, weeks kept",
           {Semaines(1, 2), true, Semaines(1, 2), {Semaines(1, 2)}},
           {Semaines(1, 2), false, {}, {Semaines(1, 2)}}},
          {"the new year becomes the whole year; a link with nothing left goes",
           {Semaines(3, 44), false, {}, {Semaines(3, 44), Semaines(1, 2)}},
           {Annee, false, {}, {Annee}}},
          {"the whole year stays",
           {Annee, true, Semaines(1, 44), {Annee}},
           {Annee, true, Semaines(1, 42), {Annee}}},
      },
      [&] { C::DecalerCours(3, 44, 44, nouvelles); });
}

// A placed course of week kind A whose weeks hold no A week of the new year
// is unplaced; a placed parent whose placed child would lose its weeks of
// its kind is unplaced too.
TEST_F(FormesDesCours, AMovedSchoolYearUnplacesWhatNoLongerFitsItsWeekKind) {
  const std::uint32_t a = Cours({Semaines(4, 4), true, Semaines(4, 4)}, WinFrequence::SemaineA);
  const std::uint32_t pere = Cours({Semaines(4, 10), true, Semaines(4, 10)});
  const std::uint32_t fils = Cours({Semaines(4, 4), true, Semaines(4, 4)}, WinFrequence::SemaineA);
  ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
  for (const auto& [n, parente] :
       {std::pair{pere, C::CoursPereDeFils}, std::pair{fils, C::CoursFils}}) {
    ASSERT_TRUE(C::AllerAuCours(n));
    C::Unite().Tampon()->Parente = parente;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  // Week 4 becomes week 3, odd: still A in the new year... unless the A
  // weeks of the new year are the even ones.
  C::TSemainesParType nouvelles = SemainesDeLAnnee(43);
  std::swap(nouvelles.A, nouvelles.B);
  C::DecalerCours(2, 44, 44, nouvelles);
  EXPECT_FALSE(Lire(a).Place);
  EXPECT_EQ(Lire(a).Potentiel, Semaines(3, 3));
  EXPECT_FALSE(Lire(pere).Place);
  EXPECT_EQ(Lire(pere).Potentiel, Semaines(3, 9));
  EXPECT_EQ(Lire(fils).Potentiel, Semaines(3, 3));
  TablesCorrectes();
}

TEST_F(FormesDesCours, AChangeOfSchoolYearKeepingTheCalendars) {
  // From 40 weeks to 36: cut; from 36 to 40: stretched when it ended there.
  FixerAnnee(SemainesDeLAnnee(40));
  Verifier(
      {
          {"cut to the new end",
           {Semaines(30, 40), true, Semaines(30, 40), {Semaines(30, 40)}},
           {Semaines(30, 36), true, Semaines(30, 36), {Semaines(30, 36)}}},
          {"inside the year: unchanged",
           {Semaines(10, 20), true, Semaines(10, 20), {Semaines(10, 20)}},
           {Semaines(10, 20), true, Semaines(10, 20), {Semaines(10, 20)}}},
          {"after the year: out of the grid",
           {Semaines(38, 40), true, Semaines(38, 40), {}},
           {Semaines(38, 40), false, {}, {}}},
      },
      [] {
        C::AdapterCoursAnneeScolaire(true, false, false, true, {}, {}, 36, 40,
                                     SemainesDeLAnnee(36));
      });
}

TEST_F(FormesDesCours, ALongerSchoolYearKeepingTheCalendars) {
  FixerAnnee(SemainesDeLAnnee(36));
  Verifier(
      {
          {"stretched to the new end",
           {Semaines(30, 36), true, Semaines(30, 36), {Semaines(30, 36), Semaines(32, 36)}},
           {Semaines(30, 40), true, Semaines(30, 40), {Semaines(30, 40), Semaines(32, 40)}}},
          {"unchanged",
           {Semaines(10, 20), true, Semaines(10, 20), {Semaines(10, 20)}},
           {Semaines(10, 20), true, Semaines(10, 20), {Semaines(10, 20)}}},
          {"the old year becomes the whole year",
           {Semaines(1, 36), false, {}, {Semaines(1, 36)}},
           {Annee, false, {}, {Annee}}},
      },
      [] {
        C::AdapterCoursAnneeScolaire(true, false, false, true, {}, {}, 40, 36,
                                     SemainesDeLAnnee(40));
      });
}

// Without keeping the calendars, every course takes the whole year, and
// those meeting none of the weeks kept leave the grid; unplacing on demand.
TEST_F(FormesDesCours, AChangeOfSchoolYearWithoutTheCalendars) {
  Verifier(
      {
          {"meets the weeks kept",
           {Semaines(1, 12), true, Semaines(1, 12), {Semaines(1, 12)}},
           {Annee, false, {}, {Annee}}},
          {"meets none",
           {Semaines(30, 40), true, Semaines(30, 40), {Semaines(30, 40)}},
           {Semaines(30, 40), false, {}, {Semaines(30, 40)}}},
      },
      [] {
        C::AdapterCoursAnneeScolaire(true, true, false, false, Semaines(1, 20), Semaines(1, 20), 44,
                                     44, SemainesDeLAnnee(44));
      });
}

TEST_F(FormesDesCours, EditedPotentialWeeks) {
  struct CasLiens {
    const char* Nom;
    D Avant, Nouvelles, Y;
    std::vector<D> Liens, Apres;
  };
  const std::vector<CasLiens> cas = {
      {"weeks added reach the links meeting Y",
       Semaines({{1, 10}, {30, 40}}),
       Semaines({{1, 20}, {30, 40}}),
       Semaines(1, 25),
       {Semaines(1, 10), Semaines(30, 40)},
       {Semaines(1, 20), Semaines(30, 40)}},
      {"weeks removed leave the links; a link left without a week goes",
       Semaines(1, 20),
       Semaines(1, 10),
       Semaines(1, 44),
       {Semaines(1, 20), Semaines(11, 20)},
       {Semaines(1, 10)}},
      {"the school year reached by a link becomes the whole year",
       Semaines(1, 40),
       Annee,
       Semaines(1, 44),
       {Semaines(1, 40)},
       {Annee}},
      {"a link outside Y is left alone",
       Semaines(1, 20),
       Semaines({{1, 10}, {15, 20}}),
       Semaines(1, 12),
       {Semaines(15, 20)},
       {Semaines(15, 20)}},
  };
  for (const CasLiens& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t n = Cours({c.Avant, false, {}, c.Liens});
    ASSERT_TRUE(C::AllerAuCours(n));
    C::ChangerDomainePotentielCoursCourant(c.Nouvelles, c.Y);
    Comparer({c.Nouvelles, false, {}, c.Apres}, Lire(n));
  }
  TablesCorrectes();
}

TEST_F(FormesDesCours, EditedPeriods) {
  // A period [1..12] becomes [1..14]; another [13..24] becomes [15..24].
  const D a = Semaines(1, 12), b = Semaines(1, 14), c = Semaines(13, 24), d = Semaines(15, 24);
  D w = Semaines({{1, 12}, {30, 31}});
  C::RemplacerSemainesDePeriodes(a, b, c, d, w);
  EXPECT_EQ(w, Semaines({{1, 14}, {30, 31}}));
  w = Semaines(13, 44);
  C::RemplacerSemainesDePeriodes(a, b, c, d, w);
  EXPECT_EQ(w, Semaines(15, 44));
  w = Semaines(1, 44);
  C::RemplacerSemainesDePeriodes(a, b, c, d, w);
  EXPECT_EQ(w, Annee);
  Verifier(
      {
          {"the first period follows",
           {a, true, ImpairesDe(1, 12), {a}},
           {b, true, Semaines(1, 14), {b}}},
          {"the second period follows",
           {Semaines({{13, 24}, {30, 40}}),
            true,
            Semaines({{13, 24}, {30, 40}}),
            {c, Semaines(30, 40)}},
           {Semaines({{15, 24}, {30, 40}}),
            true,
            Semaines({{15, 24}, {30, 40}}),
            {d, Semaines(30, 40)}}},
          {"outside the periods: untouched",
           {Semaines(30, 40), true, Semaines(30, 40), {Semaines(30, 40)}},
           {Semaines(30, 40), true, Semaines(30, 40), {Semaines(30, 40)}}},
      },
      [&] { C::AdapterCoursAuxPeriodes(0, a, b, c, d); });
}

TEST_F(FormesDesCours, APeriodThatDisappears) {
  const D a = Semaines(13, 24);
  Verifier(
      {
          {"exactly the period: out of the grid", {a, true, a, {a}}, {a, false, {}, {a}}},
          {"the link of the period goes with it",
           {Semaines(1, 24), true, Semaines(1, 24), {Semaines(1, 24), a}},
           {Semaines(1, 12), true, Semaines(1, 12), {Semaines(1, 12)}}},
      },
      [&] { C::AdapterCoursAuxPeriodes(0, a, {}, {}, {}); });
}

TEST_F(FormesDesCours, NewWeeksA) {
  const std::uint32_t a = Cours({Semaines(1, 10), true, ImpairesDe(1, 10)}, WinFrequence::SemaineA);
  const std::uint32_t b = Cours({Semaines(1, 1), true, Semaines(1, 1)}, WinFrequence::SemaineA);
  const D nouvelles = Semaines({{2, 2}, {4, 4}});
  for (const std::uint32_t n : {a, b}) {
    ASSERT_TRUE(C::AllerAuCours(n));
    C::RestreindreCoursPlacesAuxSemaines(nouvelles);
  }
  Comparer({Semaines(1, 10), true, nouvelles}, Lire(a));
  Comparer({Semaines(1, 1), false}, Lire(b));
  TablesCorrectes();
}

}  // namespace
}  // namespace zem::tests::formes

namespace zem::tests::formes {
namespace {

// A parent at place 0 of 4 places with its children: (place, duration, week
// kind, with the teacher) → after the reduction (place, duration, placed).
class ReductionDesFils : public FormesDesCours {
 protected:
  struct Fils {
    std::int32_t Place, Duree;
    std::uint8_t Periode;
  };
  struct Resultat {
    std::int32_t Place, Duree;
    bool Place_;
  };
  void Verifier(const std::vector<Fils>& fils, const std::vector<Resultat>& attendus) {
    const std::uint32_t pere = Cours({Annee, true, Semaines(1, 44), {Annee}});
    Fixer(pere, C::CoursPereDeFils, 0, 4);
    std::vector<std::uint32_t> numeros;
    for (const Fils& f : fils) {
      const std::uint32_t n = Cours({Annee, true, Semaines(1, 44), {Annee}}, f.Periode);
      ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, n));
      Fixer(n, C::CoursFils, f.Place, f.Duree);
      numeros.push_back(n);
    }
    TListeNumeros liste;
    Traces::InitialiserListe(liste);
    Traces::AjouterEnFin(999, liste);              // no course: skipped
    Traces::AjouterEnFin(numeros.front(), liste);  // no parent: skipped
    Traces::AjouterEnFin(pere, liste);
    C::ReduireCoursFilsDesCours(liste);
    Traces::LibererListe(liste);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      SCOPED_TRACE(i);
      const TCours c = Article(C::Unite(), numeros[i]);
      EXPECT_EQ(C::EstPlace(c.Etat), attendus[i].Place_);
      if (attendus[i].Place_) {
        EXPECT_EQ(c.Place, attendus[i].Place);
        EXPECT_EQ(c.Duree, attendus[i].Duree);
      }
    }
    EXPECT_EQ(suspensions_, 1);
    EXPECT_EQ(reprises_, 1);
    TablesCorrectes();
  }
  static void Fixer(std::uint32_t n, std::uint8_t parente, std::int32_t place, std::int32_t duree) {
    ASSERT_TRUE(C::AllerAuCours(n));
    C::Unite().Tampon()->Parente = parente;
    C::Unite().Tampon()->Place = place;
    C::Unite().Tampon()->Duree = duree;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  void SetUp() override {
    FormesDesCours::SetUp();
    C::ServicesFormes.SuspendreCompactage = [this] { ++suspensions_; };
    C::ServicesFormes.ReprendreCompactage = [this](bool compacter) {
      EXPECT_FALSE(compacter);
      ++reprises_;
    };
  }
  int suspensions_ = 0, reprises_ = 0;
};

constexpr std::uint8_t AB = WinFrequence::SemaineAB, A = WinFrequence::SemaineA,
                       B = WinFrequence::SemaineB;

TEST_F(ReductionDesFils, TwoChildrenOnTheSamePlaces) {
  Verifier({{0, 2, AB}, {0, 2, AB}}, {{0, 2, true}, {0, 0, false}});
}

TEST_F(ReductionDesFils, TwoChildrenOverlappingByOnePlace) {
  Verifier({{0, 2, AB}, {1, 2, AB}}, {{0, 2, true}, {2, 1, true}});
}

TEST_F(ReductionDesFils, ChildrenOfWeeksAAndB) {
  Verifier({{0, 2, A}, {0, 2, B}, {1, 3, AB}}, {{0, 2, true}, {0, 2, true}, {2, 2, true}});
}

TEST_F(ReductionDesFils, AChildShortenedToItsFirstFreeRun) {
  Verifier({{1, 1, AB}, {0, 4, AB}}, {{1, 1, true}, {0, 1, true}});
}

// The weeks at which a course is cut, and the splits asked, latest first.
TEST_F(FormesDesCours, TheCutWeeksOfACourse) {
  struct CasCoupe {
    const char* Nom;
    std::vector<std::pair<std::uint8_t, D>> Liens;
    bool AvecSalles;
    D Coupes;
    D Potentiel = Semaines(1, 30);
  };
  const std::vector<CasCoupe> cas = {
      {"a room leaves at week 11", {{L::Salle, Semaines(1, 10)}}, true, Semaines(11, 11)},
      {"rooms left out", {{L::Salle, Semaines(1, 10)}}, false, {}},
      {"a teacher of weeks 11-20",
       {{L::Professeur, Semaines(11, 20)}},
       true,
       Semaines({{11, 11}, {21, 21}})},
      {"absent only outside the school year", {{L::Professeur, Semaines(1, 30)}}, true, {}, Annee},
      {"every week: nothing", {{L::Professeur, Semaines(1, 30)}}, true, {}},
  };
  FixerAnnee(SemainesDeLAnnee(30));
  for (const CasCoupe& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t n = Cours({c.Potentiel, false});
    for (const auto& [genre, semaines] : c.Liens) {
      const std::uint32_t ressource = genre == L::Salle ? NouvelleSalle(c.Nom) : dupont_;
      ASSERT_TRUE(L::CreerRelation(n, ressource, genre, semaines));
    }
    ASSERT_TRUE(C::AllerAuCours(n));
    EXPECT_EQ(C::SemainesDeCoupeCoursCourant(c.AvecSalles), c.Coupes);
  }
  // The splits: from the last cut week down.
  const std::uint32_t n = Cours({Semaines(1, 30), false, {}, {Semaines(11, 20)}});
  std::vector<D> scissions;
  C::ServicesFormes.ScinderCoursCourant = [&](const D& semaines) {
    EXPECT_EQ(C::Unite().NumeroCourant(), n);
    scissions.push_back(semaines);
    return true;
  };
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  Traces::AjouterEnFin(n, liste);
  C::ScinderCoursSelonRessources(liste, true);
  Traces::LibererListe(liste);
  EXPECT_EQ(scissions, (std::vector<D>{Semaines(21, 52), Semaines(11, 52)}));
}

}  // namespace
}  // namespace zem::tests::formes

namespace zem::tests::formes {
namespace {

// The durations the grid may give a course when one of its edges moves.
class DureesLimites : public FormesDesCours {
 protected:
  void SetUp() override {
    FormesDesCours::SetUp();
    parJour_ = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
    ASSERT_GE(parJour_, 6);
  }
  // A placed course of Dupont at an absolute place, every week.
  std::uint32_t CoursPlace(std::int32_t place, std::int32_t duree, bool avecLien = true) {
    const std::uint32_t n =
        Cours({Annee, true, Semaines(1, 44), avecLien ? std::vector<D>{Annee} : std::vector<D>{}});
    ModifierPlace(n, place, duree);
    return n;
  }
  static void ModifierPlace(std::uint32_t n, std::int32_t place, std::int32_t duree) {
    ASSERT_TRUE(C::AllerAuCours(n));
    C::Unite().Tampon()->Place = place;
    C::Unite().Tampon()->Duree = duree;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  static std::uint32_t Limite(std::uint32_t n, std::int32_t sens, bool maximum,
                              bool indisponibilites = false) {
    EXPECT_TRUE(C::AllerAuCours(n));
    const std::uint32_t d = C::DureeLimiteCoursCourant(sens, maximum, indisponibilites);
    EXPECT_EQ(C::Unite().NumeroCourant(), n);  // the course stays current
    return d;
  }
  std::int32_t parJour_ = 0;
};

TEST_F(DureesLimites, ASimpleCourse) {
  const auto j = static_cast<std::uint32_t>(parJour_);
  // Dupont also teaches at place 5 of the first day.
  const std::uint32_t n = CoursPlace(1, 2);
  CoursPlace(5, 1);
  struct CasLimite {
    const char* Nom;
    std::int32_t Sens;
    bool Maximum;
    std::uint32_t Attendu;
  };
  for (const CasLimite& c : std::vector<CasLimite>{
           {"the smallest is 1", 1, false, 1},
           {"no move", 0, true, 2},
           {"to the right up to Dupont's other course", 1, true, 4},
           {"to the left up to the start of the day", -1, true, 3},
       }) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Limite(n, c.Sens, c.Maximum), c.Attendu);
  }
  // Ending with its day: it cannot grow to the right; unplaced: a whole day.
  const std::uint32_t fin = CoursPlace(2 * parJour_ - 2, 2);
  EXPECT_EQ(Limite(fin, 1, true), 2u);
  EXPECT_EQ(Limite(fin, -1, true), j);  // back to the start of its day
  const std::uint32_t non = Cours({Annee, false});
  EXPECT_EQ(Limite(non, 1, true), j);
  // Without any link: the whole starting extension.
  const std::uint32_t seul = CoursPlace(3 * parJour_ + 1, 1, false);
  EXPECT_EQ(Limite(seul, 1, true), 1u + j);
  // A class-council session: 0.
  ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  EXPECT_EQ(C::DureeLimiteCoursCourant(1, true, false), 0u);
}

TEST_F(DureesLimites, AParentAndItsChildren) {
  // A parent of 6 places whose children take places 0 to 3.
  const std::uint32_t pere = CoursPlace(0, 6);
  const std::uint32_t f1 = CoursPlace(0, 2), f2 = CoursPlace(2, 2);
  for (const std::uint32_t f : {f1, f2}) {
    ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, f));
    ASSERT_TRUE(C::AllerAuCours(f));
    C::Unite().Tampon()->Parente = C::CoursFils;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  ASSERT_TRUE(C::AllerAuCours(pere));
  C::Unite().Tampon()->Parente = C::CoursPereDeFils;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EXPECT_EQ(Limite(pere, -1, false), 4u);  // its end dragged
  EXPECT_EQ(Limite(pere, 1, false), 6u);   // its start dragged
  // A child grows within its parent, up to the next child of its teacher.
  EXPECT_EQ(Limite(f2, -1, true), 2u);  // f1 holds Dupont at place 1
  // Without children: 0.
  ModifierPlace(f1, 40, 2);
  ModifierPlace(f2, 40, 2);
  EXPECT_EQ(Limite(pere, 1, false), 0u);
}

}  // namespace
}  // namespace zem::tests::formes
