// The calendar's periods and the optional unavailabilities, as the base's
// tables hold them, in a calculation and in the searches the windows start:
// a course that may be split by period is placed over the periods it fits,
// a course taught in one period is not held back by the others, and the
// resolution and place-and-arrange windows put a course on the optional
// unavailabilities they are allowed to.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/control/WinPermutationCours.h"
#include "solver/placement/HoteMoteur.h"

namespace zem {
namespace {

namespace D = WinDisponibilite;

// A generated collège of 40 courses ready for a run, given up at the end.
class CollegeDeTest {
 public:
  explicit CollegeDeTest(std::size_t impossibles = 0) {
    tests::PreparerCollegeAPlacer(base_, 40, impossibles);
  }
  ~CollegeDeTest() { generateur::LibererCollege(); }
  const generateur::TBaseGeneree& Base() const { return base_; }

 private:
  generateur::TBaseGeneree base_;
};

const TCours& Cours(std::uint32_t c) {
  EXPECT_TRUE(WinCours::AllerAuCours(c));
  return *WinCours::Unite().Tampon();
}

// The first simple course of every week with a calendar of several periods
// (the collège's calendar is in terms), and the weeks of its terms.
std::uint32_t CoursEnTrimestres(const std::vector<std::uint32_t>& cours,
                                std::vector<TSemaines>& trimestres) {
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  for (const std::uint32_t c : cours) {
    if (!m.EstCours(c) || m.Parente[c] != CoursSimple || m.Periode[c] != SemaineAB ||
        m.CalendrierCours[c] == 0)
      continue;
    trimestres.clear();
    for (const TPeriodeModele& p : m.Periodes)
      if (!p.AnneeComplete &&
          (p.Calendriers[0] == m.CalendrierCours[c] || p.Calendriers[1] == m.CalendrierCours[c]))
        trimestres.push_back(p.Semaines);
    if (trimestres.size() >= 2) return c;
  }
  return 0;
}

TEST(ResolutionDeLaBase, ACourseGoesOverThePeriodsOfItsCalendarThatItFits) {
  struct Cas {
    const char* nom;
    bool fractionnable;
    bool premierTrimestreSeul;  // its potential weeks
    bool place;
  };
  for (const Cas& c : std::vector<Cas>{
           {"a course that may be split goes over the first term alone", true, false, true},
           {"a course of the first term is not held back by the others", false, true, true},
           {"a course that cannot be split needs every term", false, false, false}}) {
    CollegeDeTest college;
    std::vector<TSemaines> trimestres;
    const std::uint32_t x = CoursEnTrimestres(college.Base().Cours, trimestres);
    ASSERT_NE(x, 0u);
    const TSemaines premier = trimestres.front();
    const TSemaines autres = Hebdo::Annee & ~premier;
    ASSERT_TRUE(WinCours::AllerAuCours(x));
    ASSERT_TRUE(WinCours::ModifierFractionnableCoursCourant(c.fractionnable));
    if (c.premierTrimestreSeul) {
      ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(Hebdo::EnDomaine(premier)));
    }
    // Nowhere after the first term.
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, 0,
                                        static_cast<std::uint32_t>(m.Geometrie.PlacesParSemaine - 1),
                                        Hebdo::EnDomaine(autres)));
    tests::PlacerCollege();
    const TCours& k = Cours(x);
    EXPECT_EQ(WinCours::EstPlace(k.Etat), c.place) << c.nom;
    if (c.place) {
      const TSemaines semaines = Hebdo::DepuisDomaine(k.DomaineCours);
      EXPECT_NE(semaines, 0u) << c.nom;
      EXPECT_EQ(semaines & autres, 0u) << c.nom;
    }
  }
}

// The displayed weeks of each course's calendar reach the model, which the
// overlap analyser reads.
TEST(ResolutionDeLaBase, TheModelHoldsTheDisplayedWeeksOfEachCoursesCalendar) {
  CollegeDeTest college;
  const TSemaines affichees = Hebdo::Intervalle(3, 9);
  const auto avant = WinDomaine::DomainesCourants;
  for (auto& d : WinDomaine::DomainesCourants) d = Hebdo::EnDomaine(affichees);
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  WinDomaine::DomainesCourants = avant;
  int vus = 0;
  for (const std::uint32_t c : college.Base().Cours) {
    if (!m.EstCours(c)) continue;
    EXPECT_EQ(m.SemainesCourantesCours[c], affichees) << c;
    ++vus;
  }
  EXPECT_GT(vus, 0);
}

// A course of the placed collège put back in failure, which may only start
// at the place it held, where its teacher has an optional unavailability.
TEST(ResolutionDeLaBase, TheWindowsPlaceOnTheOptionalUnavailabilitiesTheyAreAllowedTo) {
  enum Fenetre { Resolution, PlacerEtAmenager };
  for (const Fenetre fenetre : {Resolution, PlacerEtAmenager})
    for (const bool ignorer : {false, true}) {
      CollegeDeTest college;
      tests::PlacerCollege();
      TModelePlacement m = ModeleDeLaBase::LireModele();
      std::uint32_t x = 0, professeur = 0;
      for (const std::uint32_t c : college.Base().Cours) {
        if (!m.EstCours(c) || m.Parente[c] != CoursSimple || !EstEtatPlace(m.Etat[c])) continue;
        for (const std::uint32_t l : m.LiensDuCours(c))
          if (m.LienGenre[l] == GenreProfesseur && professeur == 0) professeur = m.LienRessource[l];
        if (professeur != 0) {
          x = c;
          break;
        }
      }
      ASSERT_NE(x, 0u);
      const auto q = static_cast<std::uint32_t>(m.Place[x]);
      const auto fin = q + static_cast<std::uint32_t>(m.Duree[x]) - 1;
      const auto derniere = static_cast<std::uint32_t>(m.Geometrie.PlacesParSemaine - 1);
      const TypeDomaineHebdomadaire annee = Hebdo::EnDomaine(Hebdo::Annee);
      if (q > 0) {
        ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, 0, q - 1, annee));
      }
      if (fin < derniere) {
        ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Cours, x, D::GD_IndisponibiliteDure, fin + 1,
                                            derniere, annee));
      }
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, professeur, D::GD_IndisponibiliteSouple, q,
                                          fin, annee));
      ASSERT_TRUE(WinCours::AllerAuCours(x));
      const TCours k = *WinCours::Unite().Tampon();
      WinCours::PlacerCoursCourant(WinCours::EnEchec, true, k.DomaineCours, k.Periode,
                                   WinCours::PlaceNonPlace());
      SemainesEvaluees::Calculer();
      THoteMoteur hote;
      TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
      calcul.Resolution().Options.RaisonsIgnorees =
          ignorer ? RaisonSeule(RaisonIndispoOptionnelleAutres) |
                        RaisonSeule(RaisonIndispoOptionnelleProfesseurs) |
                        RaisonSeule(RaisonIndispoOptionnelleSalles) | RaisonSeule(32)
                  : 0;
      if (fenetre == Resolution) {
        calcul.Resolution().InitialiserResolution();
        calcul.Resoudre(Hebdo::Annee);
      } else {
        calcul.PlacerEtAmenager(x, m.Geometrie.PlacesParSemaine, SemaineAB, Hebdo::Annee);
      }
      const TCours& apres = Cours(x);
      EXPECT_EQ(WinCours::EstPlace(apres.Etat), ignorer) << fenetre << " " << ignorer;
      if (ignorer) {
        EXPECT_EQ(apres.Place, static_cast<std::int32_t>(q)) << fenetre;
      }
    }
}

}  // namespace
}  // namespace zem
