// One course occurrence as planned and as held: its state under its
// teachers' absences at the clicked cell, the part still held, and what a
// teacher's or subject's row shows on each side.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinCoursActualise.h"

namespace zem::tests {
namespace {

namespace CA = WinCoursActualise;
namespace E = EtatCoursActualise;

class CoursActualise : public Absen {
 protected:
  static std::int32_t C(std::int32_t g, int semaine = 3) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }
  // The course clicked on Tuesday (worked day 1) at the slot, week 3.
  TCoursActualise Clic(std::uint32_t cours, std::int32_t creneau) {
    TypeDomaineHebdomadaire s{};
    s.Inclure(3);
    TCoursActualise c;
    EXPECT_TRUE(CA::PreparerCours(cours, s, 1, creneau, c));
    return c;
  }
};

TEST_F(CoursActualise, TheStateFollowsTheDecisionsOfTheTeachersAtTheCell) {
  // Tuesday slots 2 to 5.
  const auto du = static_cast<std::int32_t>(durand_);
  struct Cas {
    const char* nom;
    bool co;
    std::int32_t dupont, martin;  // decisions covering slots 3..4; 99 none
    std::uint8_t etat;
  };
  for (const Cas& k : {
           Cas{"untouched", false, 99, 99, E::Intact},
           Cas{"alone, nothing decided", false, 0, 99, E::SansDecision},
           Cas{"alone, replaced", false, du, 99, E::Tenu},
           Cas{"alone, study hall", false, -1, 99, E::Permanence},
           Cas{"alone, cancelled", false, -2, 99, E::Annule},
           Cas{"two teachers, one absent", false, 0, -100, E::Tenu},
           Cas{"co-taught, one in study hall", true, -1, -100, E::Permanence},
           Cas{"co-taught, one cancelled", true, du, -2, E::Annule},
       }) {
    SCOPED_TRACE(k.nom);
    A::SupprimerToutesLesAbsences();
    std::vector<std::uint32_t> profs{dupont_};
    if (k.martin != 99) profs.push_back(martin_);
    const std::uint32_t cours = Cours(profs, Mardi + 2, 4, k.co);
    if (k.dupont != 99) Absence(dupont_, C(Mardi + 3), C(Mardi + 4), k.dupont);
    if (k.martin != 99 && k.martin != -100) Absence(martin_, C(Mardi + 3), C(Mardi + 4), k.martin);
    const TCoursActualise c = Clic(cours, 3);
    EXPECT_EQ(c.EtatCours, k.etat);
    if (k.etat != E::Intact) {
      EXPECT_EQ(c.DebutActualise, C(Mardi + 3)) << "the part inside the absence";
      EXPECT_EQ(c.FinActualise, C(Mardi + 4));
    }
    ASSERT_TRUE(WinCours::SupprimerCours(cours, true));
  }
}

TEST_F(CoursActualise, AClickOutsideTheAbsenceGivesTheHeldSpanAroundIt) {
  // Absences at slots 2 and 5 of a course over 2..5: a click at 3 is held
  // from 3 to 4.
  const std::uint32_t cours = Cours({dupont_}, Mardi + 2, 4);
  Absence(dupont_, C(Mardi), C(Mardi + 2));
  Absence(dupont_, C(Mardi + 5), C(Mardi + 6));
  const TCoursActualise c = Clic(cours, 3);
  EXPECT_EQ(c.EtatCours, E::Intact);
  EXPECT_EQ(c.DebutActualise - c.DebutPrevu, 1);
  EXPECT_EQ(c.FinActualise - c.FinPrevue, -1);
}

TEST_F(CoursActualise, TheHeldRowsShowTheSubstituteAndHisSubject) {
  const std::uint32_t cours = Cours({dupont_}, Mardi + 2, 2);
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(A::CreerAbsence(C(Mardi), C(Mardi + 9), motif_, dupont_,
                              static_cast<std::int32_t>(durand_), francais));
  const TCoursActualise c = Clic(cours, 2);
  std::uint8_t etat = 0;
  EXPECT_EQ(CA::RessourceActualisee(c, 1, dupont_, false, etat), dupont_);
  EXPECT_EQ(etat, E::Tenu);
  EXPECT_EQ(CA::RessourceActualisee(c, 1, dupont_, true, etat), durand_);
  EXPECT_EQ(CA::RessourceActualisee(c, 1, martin_, true, etat), martin_);
  EXPECT_EQ(etat, E::Intact);
  EXPECT_EQ(CA::RessourceActualisee(c, 0, maths_, true, etat), francais);
  EXPECT_EQ(CA::RessourceActualisee(c, 0, maths_, false, etat), maths_);
}

}  // namespace
}  // namespace zem::tests
