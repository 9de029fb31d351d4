// A run on the base's tables splits a course that may be split by period
// and fits at one place in the first term and at another in the others:
// both parts are placed, the tables hold them as two courses of one
// identifier that pass the tables' checks; the run taken back gives the one
// course again. Two parts that end at the same place are one course again.
// A complex course goes the same way with its child.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CollegeAPlacer.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/JournalCalcul.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/Xi.h"

namespace zem {
namespace scission_base {

namespace D = WinDisponibilite;

// Places where the generated collège lets its first course of terms go,
// each on its own (a late hour on Monday, one on Thursday).
constexpr std::uint32_t Lundi = 18;
constexpr std::uint32_t Jeudi = 75;

// A generated collège of 40 courses ready for a run, given up at the end.
// The whole year displayed, as when a base is opened: the parts split off
// a course meet it, and the next run takes them.
class CollegeDeTest {
 public:
  CollegeDeTest() {
    tests::PreparerCollegeAPlacer(base_, 40);
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  }
  ~CollegeDeTest() {
    WinDomaine::PeriodeSelectionnee = periode_;
    generateur::LibererCollege();
  }
  const generateur::TBaseGeneree& Base() const { return base_; }

 private:
  generateur::TBaseGeneree base_;
  std::uint32_t periode_ = WinDomaine::PeriodeSelectionnee;
};

// The first simple weekly course with a calendar of several terms, and the
// weeks of its terms. With `fils`, it is made the parent of the next course
// of the same calendar and weeks, as the course screens join them (its
// child at offset 0); none when there is no such course.
std::uint32_t CoursEnTrimestres(const std::vector<std::uint32_t>& cours,
                                std::vector<TSemaines>& trimestres, bool fils = false) {
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  const auto simple = [&m](std::uint32_t c) {
    return m.EstCours(c) && m.Parente[c] == CoursSimple && m.Periode[c] == SemaineAB &&
           m.CalendrierCours[c] != 0;
  };
  for (const std::uint32_t c : cours) {
    if (!simple(c)) continue;
    trimestres.clear();
    for (const TPeriodeModele& p : m.Periodes)
      if (!p.AnneeComplete &&
          (p.Calendriers[0] == m.CalendrierCours[c] || p.Calendriers[1] == m.CalendrierCours[c]))
        trimestres.push_back(p.Semaines);
    if (trimestres.size() < 2) continue;
    if (!fils) return c;
    for (const std::uint32_t f : cours) {
      if (f == c || !simple(f) || m.CalendrierCours[f] != m.CalendrierCours[c] ||
          m.DomainePotentiel[f] != m.DomainePotentiel[c] || m.Duree[f] > m.Duree[c])
        continue;
      if (!WinRelationCours::CreerRelationCours(c, f)) return 0;
      for (const auto& [n, parente] :
           {std::pair{c, WinCours::CoursPereDeFils}, std::pair{f, WinCours::CoursFils}}) {
        if (!WinCours::AllerAuCours(n)) return 0;
        WinCours::Unite().Tampon()->Parente = parente;
        if (n == f) WinCours::Unite().Tampon()->Place = 0;
        if (!Xi::Modifier(WinCours::Unite().Handle())) return 0;
      }
      return c;
    }
  }
  return 0;
}

// The course may be split by period, and goes only at place `premiere` in
// the first term and at `autre` in the others.
void PreparerCours(std::uint32_t x, TSemaines premier, TSemaines autres, std::uint32_t premiere,
                   std::uint32_t autre) {
  ASSERT_TRUE(WinCours::AllerAuCours(x));
  ASSERT_TRUE(WinCours::ModifierFractionnableCoursCourant(true));
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  const auto derniere = static_cast<std::uint32_t>(m.Geometrie.PlacesParSemaine - 1);
  for (const auto& [semaines, place] :
       {std::pair{premier, premiere}, std::pair{autres, autre}}) {
    const TypeDomaineHebdomadaire w = Hebdo::EnDomaine(semaines);
    if (place > 0) {
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, 0, place - 1, w));
    }
    if (place < derniere) {
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, place + 1,
                                          derniere, w));
    }
  }
}

// The courses of the tables that carry the identifier: (place, state,
// placed weeks, and for a parent, each child's state and placed weeks), by
// place.
struct Part {
  std::int32_t Place;
  std::uint8_t Etat;
  TSemaines Semaines;
  std::vector<std::pair<std::uint8_t, TSemaines>> Fils;
  friend bool operator==(const Part&, const Part&) = default;
  friend bool operator<(const Part& a, const Part& b) { return a.Place < b.Place; }
  friend void PrintTo(const Part& p, std::ostream* os) {
    *os << "{place " << p.Place << ", state " << int{p.Etat} << ", weeks " << p.Semaines;
    for (const auto& [etat, semaines] : p.Fils)
      *os << ", child {state " << int{etat} << ", weeks " << semaines << "}";
    *os << "}";
  }
};
std::vector<Part> Parts(std::uint32_t identifiant) {
  std::vector<Part> parts;
  std::vector<std::uint32_t> numeros;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& k = *WinCours::Unite().Tampon();
    if (k.IdentifiantCours == identifiant) {
      parts.push_back({k.Place, k.Etat, Hebdo::DepuisDomaine(k.DomaineCours), {}});
      numeros.push_back(WinCours::Unite().NumeroCourant());
    }
    return false;
  });
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (const std::uint32_t f : WinRelationCours::CoursFils(numeros[i]))
      if (WinCours::AllerAuCours(f))
        parts[i].Fils.emplace_back(WinCours::Unite().Tampon()->Etat,
                                   Hebdo::DepuisDomaine(WinCours::Unite().Tampon()->DomaineCours));
  std::sort(parts.begin(), parts.end());
  return parts;
}

// The children a part of the course has (none for a simple course), each in
// the state and on the weeks of its parent.
std::vector<std::pair<std::uint8_t, TSemaines>> Fils(bool avecFils, std::uint8_t etat,
                                                     TSemaines semaines) {
  if (!avecFils) return {};
  return {{etat, semaines}};
}

TEST(ScissionDeLaBase, ACourseThatFitsTermByTermIsPlacedInTwoPartsKeptByTheTables) {
  for (const bool avecFils : {false, true}) {
    SCOPED_TRACE(avecFils ? "a parent and its child" : "a simple course");
    CollegeDeTest college;
    std::vector<TSemaines> trimestres;
    const std::uint32_t x = CoursEnTrimestres(college.Base().Cours, trimestres, avecFils);
    ASSERT_NE(x, 0u);
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    const TSemaines premier = trimestres.front() & m.SemainesDeLAnnee;
    const TSemaines autres = m.SemainesDeLAnnee & ~premier;
    ASSERT_NO_FATAL_FAILURE(PreparerCours(x, premier, autres, Lundi, Jeudi));
    ASSERT_TRUE(WinCours::AllerAuCours(x));
    const std::uint32_t identifiant = WinCours::Unite().Tampon()->IdentifiantCours;
    const std::uint32_t nombre = WinCours::Unite().Nombre();
    const std::vector<Part> avant = Parts(identifiant);
    {
      TJournalCalcul journal;
      tests::PlacerCollege();
      const std::vector<Part> attendues{
          {Lundi, Pose, premier, Fils(avecFils, Pose, premier)},
          {Jeudi, Pose, autres, Fils(avecFils, Pose, autres)}};
      EXPECT_EQ(Parts(identifiant), attendues);
      EXPECT_EQ(WinCours::Unite().Nombre(), nombre + (avecFils ? 2 : 1));
      EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
      // The run taken back: the one course, not placed, as before.
      journal.Annuler();
    }
    const std::vector<Part> une = Parts(identifiant);
    EXPECT_EQ(une, avant);
    ASSERT_EQ(une.size(), 1u);
    EXPECT_EQ(une.front().Etat, NonPlace);
    EXPECT_EQ(WinCours::Unite().Nombre(), nombre);
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  }
}

// The course fits only at one place, term by term: a first run with the
// later terms closed places it on the first term alone (the tables keep
// the later terms as a course of their own); once they open, the next run
// places that course at the same place, and the two are one course again.
TEST(ScissionDeLaBase, TwoPartsPlacedAtTheSamePlaceAreOneCourseAgain) {
  for (const bool avecFils : {false, true}) {
    SCOPED_TRACE(avecFils ? "a parent and its child" : "a simple course");
    CollegeDeTest college;
    std::vector<TSemaines> trimestres;
    const std::uint32_t x = CoursEnTrimestres(college.Base().Cours, trimestres, avecFils);
    ASSERT_NE(x, 0u);
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    const TSemaines premier = trimestres.front();
    const TSemaines autres = m.SemainesDeLAnnee & ~premier;
    ASSERT_NO_FATAL_FAILURE(PreparerCours(x, premier, autres, Lundi, Lundi));
    ASSERT_TRUE(WinCours::AllerAuCours(x));
    const std::uint32_t identifiant = WinCours::Unite().Tampon()->IdentifiantCours;
    const std::uint32_t nombre = WinCours::Unite().Nombre();
    // The later terms closed to the course for the first run.
    ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, Lundi, Lundi,
                                        Hebdo::EnDomaine(autres)));

    tests::PlacerCollege();
    std::vector<Part> parts = Parts(identifiant);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(WinCours::Unite().Nombre(), nombre + (avecFils ? 2 : 1));
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    // The later terms opened: the closing goes from both parts (the part
    // split off took the course's availabilities).
    std::vector<std::uint32_t> fermetures;
    D::Unite().Parcourir(0, [&] {
      const TDisponibilite& d = *D::Unite().Tampon();
      if (d.GenreArticle == D::GA_Cours && d.PlaceDebut == Lundi && d.PlaceFin == Lundi)
        fermetures.push_back(D::Unite().NumeroCourant());
      return false;
    });
    ASSERT_EQ(fermetures.size(), 2u);
    for (const std::uint32_t f : fermetures) ASSERT_TRUE(D::Unite().Supprimer(f, true));
    tests::PlacerCollege();
    parts = Parts(identifiant);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front(), (Part{Lundi, Pose, m.SemainesDeLAnnee,
                                   Fils(avecFils, Pose, m.SemainesDeLAnnee)}));
    EXPECT_EQ(WinCours::Unite().Nombre(), nombre);
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  }
}

}  // namespace scission_base
}  // namespace zem
