/*
 * Sets up a fresh base before each test, making records in order of dependence: open days, then
 * teachers and classes, then the courses linked to them, and last the session with its councils. A
 * creation leaves the new record current, so its number is read at once and kept for the tests.
 * Helpers change a stored record in three steps: make it current, edit its buffer through Tampon,
 * and save it with Xi::Modifier.
 */
#pragma once
// The small school the class councils' tests share: Monday to Friday,
// teachers Curie and Perrin, classes 6A and 5B, a teaching course of each,
// and a session "T1" with a council per class.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

// Adding j to the result gives the date j days later, which is how SetUp walks the week.
inline TDateTime JourConseils(int a, int m, int j) { return EncodeDate(a, m, j); }

// A school on Monday to Friday: teachers Curie and Perrin, classes 6A and
// 5B, a teaching course of Curie in 6A and one of Perrin in 5B; a session
// "T1" of the week of 17 November 2025 (five days of 4 places) with a
// council per class.
class EcoleConseilsDeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    TypeInfosBase& base = WinPreference::InfosBaseCourante();
    for (int j = 0; j < 7; ++j) base.JoursOuvres[j] = 0;
    // The index comes from the date, so nothing here assumes which day the array starts with. A
    // negative index is skipped because it would write before the array, and j < 5 leaves Saturday
    // 22 and Sunday 23 at 0.
    for (int j = 0; j < 7; ++j)
      if (WinJoursOuvres::IndiceDuJourDeLaDate(JourConseils(2025, 11, 17) + j) >= 0 && j < 5)
        base.JoursOuvres[WinJoursOuvres::IndiceDuJourDeLaDate(JourConseils(2025, 11, 17) + j)] = 1;
    for (const char* nom : {"Curie", "Perrin"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
      profs_.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    for (const char* nom : {"6A", "5B"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinMatiere::CreerMatiere("PH", "Physique"));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                       ArticleDe("PONDERATION", 6)));
      ASSERT_TRUE(CoursSainCourant());
      cours_.push_back(WinCours::Unite().NumeroCourant());
      // The three vectors run in parallel: course 0 joins Curie and 6A, course 1 joins Perrin and
      // 5B. The third argument is the kind of resource, 0 for a teacher and 2 for a class.
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours_[i], profs_[i], 0, WinPeriode::AnneeComplete));
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours_[i], classes_[i], 2, WinPeriode::AnneeComplete));
    }
    session_ = Session("T1", JourConseils(2025, 11, 17), JourConseils(2025, 11, 21));
    ASSERT_EQ(WinSessionConseil::JoursDansSessionSessionConseil(session_), 5);
    WinConseilDeClasse::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = classes_;
    ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
    ASSERT_EQ(p.ConseilsCrees.size(), 2u);
    conseils_ = p.ConseilsCrees;
  }
  // A test fails if a command is still stacked at its end, so each one pushed must have been
  // popped.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Checks with EXPECT because ASSERT needs a function returning void; a failed creation is
  // reported, yet the lines below still run.
  std::uint32_t Session(const char* nom, TDateTime debut, TDateTime fin) {
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil(nom, debut, fin));
    const std::uint32_t s = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& r = *WinSessionConseil::Unite().Tampon();
    r.DureeParJour = 4;
    r.PlacesParHeure = 2;
    // Follows from the 4 places a day set above: the five days of T1 give 20 places.
    r.PlacesDansSession = 4 * r.JoursDansSession;
    EXPECT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
    return s;
  }
  // Takes a council's number but writes to its course, which holds the place and state. The copy c
  // only proves that the council has a course.
  void Placer(std::uint32_t conseil, std::int32_t place, std::uint8_t etat = 3) {
    TCours c{};
    ASSERT_TRUE(WinConseilDeClasse::CoursDuConseil(conseil, c));
    ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
    WinCours::Unite().Tampon()->Place = place;
    WinCours::Unite().Tampon()->Etat = etat;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  TCours CoursDe(std::uint32_t conseil) {
    TCours c{};
    EXPECT_TRUE(WinConseilDeClasse::CoursDuConseil(conseil, c));
    return c;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> profs_, classes_, cours_, conseils_;
  std::uint32_t session_ = 0;
};

}  // namespace zem::tests
