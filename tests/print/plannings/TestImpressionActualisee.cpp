// What the actualised timetable print is told of the printed week: each
// absent teacher of a course at a place with who replaces him and the
// replacement's subject, and the colleagues' courses a substitute takes
// over on a day; a change of an absence shows at the next question.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinAbsen.h"
#include "model/courses/WinFrequence.h"
#include "model/resources/WinClasse.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpressionActualisee.h"

namespace zem::tests {
namespace {

namespace IA = WinImpressionActualisee;
namespace U = WinPrUtl;
namespace RCR = WinRelationCoursRessource;

using Absents = std::vector<std::pair<std::uint32_t, std::int64_t>>;

class ImpressionActualisee : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    ASSERT_TRUE(WinClasse::CreerClasse("3A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    // Dupont's course on Monday slots 2 and 3, Durand's on Tuesday slot 1,
    // both of 3A, every week.
    lundi_ = Cours({dupont_}, 2, 2);
    mardi_ = Cours({durand_}, Mardi + 1, 1);
    for (std::uint32_t c : {lundi_, mardi_}) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineAB;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      ASSERT_TRUE(RCR::CreerRelation(c, classe_, RCR::Classe, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    }
    // In week 3 Martin replaces Dupont and teaches maths; Durand's class
    // goes to study hall.
    EXPECT_TRUE(A::CreerAbsence(WA::PlaceAbsenceDePlaceGrille(2, 3), WA::PlaceAbsenceDePlaceGrille(3, 3),
                                motif_, dupont_, static_cast<std::int32_t>(martin_), maths_));
    remplacee_ = A::Unite().NumeroCourant();
    Absence(durand_, WA::PlaceAbsenceDePlaceGrille(Mardi, 3), WA::PlaceAbsenceDePlaceGrille(Mardi + 9, 3), -1);
    semaine3_.Inclure(3);
    semaine4_.Inclure(4);
  }
  void TearDown() override {
    U::GenreImprime = U::GenreProfesseur;
    U::RessourceImprimee = 0;
    Absen::TearDown();
  }
  void Imprimer(std::uint8_t genre, std::uint32_t ressource) {
    U::GenreImprime = genre;
    U::RessourceImprimee = static_cast<std::int32_t>(ressource);
  }

  std::uint32_t classe_ = 0, lundi_ = 0, mardi_ = 0, remplacee_ = 0;
  TypeDomaineHebdomadaire semaine3_{}, semaine4_{};
};

TEST_F(ImpressionActualisee, ACoursesAbsentTeachersWithTheirReplacementAtAPlace) {
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    bool classe;  // the class printed, else Martin
    std::uint32_t cours;
    std::int32_t place;
    bool semaine3;
    Absents absents;
    bool matiere;  // the replacement's subject is given
  };
  const Cas cas[] = {
      {"replaced, in the class's week", U::GenreClasse, true, lundi_, 3, true,
       {{dupont_, static_cast<std::int64_t>(martin_)}}, true},
      {"a study hall", U::GenreClasse, true, mardi_, Mardi + 1, true,
       {{durand_, U::RemplacementPermanence}}, false},
      {"another week", U::GenreClasse, true, lundi_, 2, false, {}, false},
      {"a place the absence leaves", U::GenreClasse, true, mardi_, Mardi, true, {}, false},
      {"the substitute's own timetable", U::GenreProfesseur, false, lundi_, 2, true,
       {{dupont_, static_cast<std::int64_t>(martin_)}}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Imprimer(c.genre, c.classe ? classe_ : martin_);
    const U::TAbsencesALaPlace a =
        IA::AbsencesALaPlace(c.cours, c.place, c.semaine3 ? semaine3_ : semaine4_);
    EXPECT_EQ(a.Absents, c.absents);
    EXPECT_EQ(a.MatiereRemplacement, c.matiere ? maths_ : 0u);
  }
}

TEST_F(ImpressionActualisee, ASubstituteTakesOverHisColleaguesCoursesOnTheirDay) {
  EXPECT_EQ(IA::CoursRemplacesDuJour(U::GenreProfesseur, martin_, 0, semaine3_),
            std::vector<std::uint32_t>{lundi_});
  EXPECT_TRUE(IA::CoursRemplacesDuJour(U::GenreProfesseur, martin_, 1, semaine3_).empty());
  EXPECT_TRUE(IA::CoursRemplacesDuJour(U::GenreProfesseur, martin_, 0, semaine4_).empty());
  // The absent teacher keeps his own course, which is not moved to him.
  EXPECT_TRUE(IA::CoursRemplacesDuJour(U::GenreProfesseur, dupont_, 0, semaine3_).empty());
  EXPECT_TRUE(IA::CoursRemplacesDuJour(U::GenreClasse, classe_, 0, semaine3_).empty());
}

// The answers are kept between two questions on one page: a decision
// changed since shows at once.
TEST_F(ImpressionActualisee, ADecisionChangedShowsAtTheNextQuestion) {
  Imprimer(U::GenreClasse, classe_);
  ASSERT_EQ(IA::AbsencesALaPlace(lundi_, 2, semaine3_).Absents,
            (Absents{{dupont_, static_cast<std::int64_t>(martin_)}}));
  ASSERT_TRUE(A::Unite().AllerA(remplacee_));
  ASSERT_TRUE(A::ModifierRemplacantAbsenceCourante(-2));
  EXPECT_EQ(IA::AbsencesALaPlace(lundi_, 2, semaine3_).Absents,
            (Absents{{dupont_, U::RemplacementAnnule}}));
  EXPECT_TRUE(IA::CoursRemplacesDuJour(U::GenreProfesseur, martin_, 0, semaine3_).empty());
}

// While the absences work group shows its classes' planning, a page's
// resources take part in a course by the planning's chosen weeks, not by
// the printed weeks; elsewhere, and in the work group's other displays, the
// printed weeks decide.
TEST_F(ImpressionActualisee, ThePlanningsWeeksDecideWhileTheAbsencesPlanningIsShown) {
  const std::uint32_t semaine4 = Cours({durand_}, Mercredi + 1, 1);
  ASSERT_TRUE(RCR::CreerRelation(semaine4, classe_, RCR::Classe, semaine4_));
  const U::TServicesWinPrUtl avant = U::Services;
  IA::Initialiser();
  Imprimer(U::GenreClasse, classe_);
  const TypeDomaineHebdomadaire planning = WinAbsen::SemainesPlanningAbsences;
  WinAbsen::SemainesPlanningAbsences = semaine3_;
  struct Cas {
    std::uint8_t Groupe, Onglet, Affichage;
    bool GroupeAbsences, Planning;
  };
  const Cas cas[] = {
      {6, 1, 1, true, true},    // Absences > Classes > Planning
      {6, 1, 3, true, false},   // the actualised week of the classes
      {6, 0, 1, true, false},   // the teachers' absences grid
      {3, 1, 1, false, false},  // a display of the data
  };
  for (const Cas& c : cas) {
    WinAffichage::GroupeDeTravailCourant = c.Groupe;
    WinAffichage::OngletCourant = c.Onglet;
    WinAffichage::NumeroAffichageCourant = c.Affichage;
    EXPECT_EQ(U::Services.GroupeTravailAbsences(), c.GroupeAbsences) << int(c.Groupe) << int(c.Onglet);
    TypeDomaineHebdomadaire w{};
    EXPECT_EQ(U::Services.SemainesPlanningAbsences(w), c.Planning) << int(c.Groupe) << int(c.Onglet);
    if (c.Planning) {
      EXPECT_EQ(w, semaine3_);
    }
    // The class's course of week 4 printed for week 4.
    EXPECT_EQ(U::RessourceConcerneeSurPeriode(U::GenreClasse, semaine4, semaine4_), !c.Planning)
        << int(c.Groupe) << int(c.Onglet) << int(c.Affichage);
  }
  WinAffichage::GroupeDeTravailCourant = 0;
  WinAffichage::OngletCourant = 255;
  WinAffichage::NumeroAffichageCourant = 0;
  WinAbsen::SemainesPlanningAbsences = planning;
  U::Services = avant;
}

}  // namespace
}  // namespace zem::tests
