/*
 * Prepares a two-day session without councils, which each test then fills through the helpers.
 * Conseil and Enseignement return course numbers, and Placer, Ecrire, Lier and Cours all take
 * them; conseils_ leads back from a course to its council. Writes go through the current record's
 * buffer and are saved by Xi::Modifier, so a helper first makes its record current. The ASSERT
 * checks inside void helpers leave only the helper, and the test itself goes on.
 */
#pragma once
// The small school of the councils' calculation and planning tests: a
// session of two days (17 and 18 November 2025), 8 places a day, every
// place of the timetable's day one place of the session's day; teachers P0
// to P5, classes C0 to C5, presidents Martin and Durand, a subject.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinOptCn.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

class SessionDeDeuxJoursDeTest : public ::testing::Test {
 protected:
  static TDateTime DateCn(int a, int m, int j) { return EncodeDate(a, m, j); }

  void SetUp() override {
    bases_.Nouvelle();
    TypeInfosBase& base = WinPreference::InfosBaseCourante();
    for (int j = 0; j < 7; ++j) base.JoursOuvres[j] = 0;
    for (int j = 0; j < 5; ++j) {
      // The date decides the index, and a negative one is skipped so that nothing is written
      // before the array.
      const int i = WinJoursOuvres::IndiceDuJourDeLaDate(DateCn(2025, 11, 17) + j);
      if (i >= 0) base.JoursOuvres[i] = 1;
    }
    base.PlacesParHeure = 2;
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur("P" + std::to_string(i), ""));
      profs_.push_back(WinProfesseur::Unite().NumeroCourant());
      ASSERT_TRUE(WinClasse::CreerClasse("C" + std::to_string(i)));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
    }
    for (const char* nom : {"Martin", "Durand"}) {
      ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil(nom));
      presidents_.push_back(WinPresidentConseil::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinMatiere::CreerMatiere("PH", "Physique"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", DateCn(2025, 11, 17), DateCn(2025, 11, 18)));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& r = *WinSessionConseil::Unite().Tampon();
    r.DureeParJour = 8;
    r.PlacesParHeure = 2;
    r.PlaceRelativeAZem = 0;
    // Two days of 8 places give 16: Monday holds places 0 to 7 and Tuesday 8 to 15. The check
    // closing SetUp confirms the two days this product relies on.
    r.PlacesDansSession = 8 * r.JoursDansSession;
    r.DureeParDefaut = 2;
    // Zero means no maximum of councils at the same time; tests that need one set it through
    // Session.
    r.NbMaxConseils = 0;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    ASSERT_EQ(r.JoursDansSession, 2);
  }
  // These two are globals that outlive the fixture. An interruption or a search budget set by one
  // test would otherwise carry over into the next.
  void TearDown() override {
    WinCalCn::CalculInterrompu = false;
    WinOptCn::Options = {};
  }

  // Makes the session current again, since other calls may have moved the position. Totals are not
  // worked out again: a test that sets DureeParJour to 6 must also set PlacesDansSession to 12.
  void Session(const std::function<void(TSessionConseil&)>& changer) {
    ASSERT_TRUE(WinSessionConseil::AllerALaSessionConseil(session_));
    changer(*WinSessionConseil::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
  }
  // The function given edits the buffer of the current course, so it must not move to another
  // course before the save.
  static void Ecrire(std::uint32_t cours, const std::function<void(TCours&)>& changer) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    changer(*WinCours::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // Gives a reference into the table, not a copy; to compare a course before and after a
  // calculation, copy it first.
  static const TCours& Cours(std::uint32_t cours) { return WinCours::Unite().Vue()[cours]; }
  static void Lier(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool obligatoire) {
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, ressource, genre, WinPeriode::AnneeComplete));
    // The link just created is still current, so the compulsory flag can be set on it directly.
    TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
    l.RessourceObligatoire = obligatoire;
    ASSERT_TRUE(Xi::Modifier(WinRelationCoursRessource::Unite().Handle()));
  }

  // A council of class k with its teachers (index, compulsory); its course.
  std::uint32_t Conseil(int k, const std::vector<std::pair<int, bool>>& profs, std::int32_t duree = 2,
                        int president = -1) {
    WinConseilDeClasse::TParamCreationConseil p;
    p.Classes = {classes_[static_cast<std::size_t>(k)]};
    EXPECT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
    EXPECT_EQ(p.ConseilsCrees.size(), 1u);
    // Unlike [0], at() throws when no council was made, instead of reading past an empty vector.
    const std::uint32_t conseil = p.ConseilsCrees.at(0);
    const std::uint32_t cours = WinConseilDeClasse::Unite().Vue()[conseil].Cours;
    // Only the teachers asked.
    std::vector<std::uint32_t> liens;
    // Links are gathered first and deleted after the walk, so the table does not change while it
    // is being read. Returning false lets the walk continue. Only links of kind 0, the teachers,
    // are taken.
    WinRelationCoursRessource::Unite().Parcourir(0, [&] {
      const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
      if (l.Cours == cours && l.GenreRessource == 0) liens.push_back(WinRelationCoursRessource::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t l : liens) WinRelationCoursRessource::SupprimerRelation(l, true);
    for (const auto& [i, obligatoire] : profs) Lier(cours, 0, profs_[static_cast<std::size_t>(i)], obligatoire);
    Ecrire(cours, [&](TCours& c) {
      c.Duree = duree;
      // A negative index stores 0, which stands for no president.
      c.PresidentConseil = president < 0 ? 0 : presidents_[static_cast<std::size_t>(president)];
    });
    conseils_[cours] = conseil;
    return cours;
  }
  // The place counts from the start of the session, so 12 is Tuesday's fifth place. It is written
  // straight to the course, with no check for conflicts and no new scoring of other councils,
  // which lets a test build any starting position.
  void Placer(std::uint32_t cours, std::int32_t place, std::uint8_t etat = WinCours::Pose) {
    Ecrire(cours, [&](TCours& c) {
      c.Place = place;
      c.Etat = etat;
    });
  }
  // A teaching course of a teacher (and a class) placed on day j (0 Monday)
  // at place p of the day, priority over the councils or not.
  std::uint32_t Enseignement(int prof, int jour, std::int32_t place, std::int32_t duree, bool prioritaire,
                             int classe = -1) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_, ArticleDe("PONDERATION", 6)));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    Lier(cours, 0, profs_[static_cast<std::size_t>(prof)], true);
    if (classe >= 0) Lier(cours, 2, classes_[static_cast<std::size_t>(classe)], true);
    const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
    Ecrire(cours, [&](TCours& c) {
      // Counted in the timetable's places per day, not the session's 8: day 1, place 0 is stored
      // as parJour itself.
      c.Place = jour * parJour + place;
      c.Duree = duree;
      c.Etat = WinCours::Pose;
      c.DomaineCours = WinPeriode::AnneeComplete;
    });
    // The course may already have its record for this session, so one is made only if none is
    // found. The search after it makes the record current in both cases, and EstGenant is then
    // written so that an existing record also takes the priority asked.
    if (!WinCoursGenantSession::ChercherCoursGenantSession(session_, cours)) {
      EXPECT_TRUE(WinCoursGenantSession::CreerCoursGenantSession(session_, cours, prioritaire));
    }
    EXPECT_TRUE(WinCoursGenantSession::ChercherCoursGenantSession(session_, cours));
    WinCoursGenantSession::Unite().Tampon()->EstGenant = prioritaire;
    EXPECT_TRUE(Xi::Modifier(WinCoursGenantSession::Unite().Handle()));
    return cours;
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> profs_, classes_, presidents_;
  // Needed because an unavailability of the council itself is created with the council's number,
  // while the tests hold the course's.
  std::map<std::uint32_t, std::uint32_t> conseils_;  // course -> council
  std::uint32_t matiere_ = 0, session_ = 0;
};

}  // namespace zem::tests
