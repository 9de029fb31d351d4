// The Extract menu's councils of a session: every council of the session,
// or those where a chosen teacher sits (the others taken out); the other
// sessions untouched, the councils list's selection kept, the councils'
// courses kept out of the courses' extraction.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/extraction/WinExtra.h"

namespace zem::tests {
namespace {

namespace AC = WinAffConseilDeClasse;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;

// Two sessions a week apart, each with a council for 6A and one for 5B, give every test an
// extracted session and a neighbour that must not change. The tests index the councils in the
// order of the classes asked for: 0 is 6A, 1 is 5B.
class ExtractionConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrYes);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The search starts 40 days into the school year and moves to the next Monday (DayOfWeek
    // counts Sunday as 1); from a Wednesday, 4, it takes five steps.
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    session_ = Session("Hiver", lundi);
    autre_ = Session("Printemps", lundi + 7);
    conseils_ = Conseils(session_);
    autres_ = Conseils(autre_);
    // Martin sits in 5B's councils only.
    for (const std::uint32_t c : {conseils_[1], autres_[1]})
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(CC::Unite().Vue()[c].Cours, ecole_.Martin,
                                                           0, WinPeriode::AnneeComplete));
  }
  void TearDown() override {
    // The selection and the teacher chooser live outside the fixture, so they are reset here or
    // they would reach the next test.
    AC::ConseilsSelectionnes().clear();
    WinExtra::Services.ChoisirProfesseurConseils = nullptr;
  }
  std::uint32_t Session(const char* nom, TDateTime debut) {
    EXPECT_TRUE(SC::CreerSessionConseil(nom, debut, debut + 4));
    // Creation leaves the new session current, so its number is read at once and Tampon below
    // edits that same record.
    const std::uint32_t s = SC::Unite().NumeroCourant();
    TSessionConseil& r = *SC::Unite().Tampon();
    r.DureeParJour = 4;
    r.PlacesParHeure = 2;
    // DureeParJour counts places, not hours: 4 places a day, at 2 an hour, make two hours.
    r.PlacesDansSession = 4 * r.JoursDansSession;
    EXPECT_TRUE(Xi::Modifier(SC::Unite().Handle()));
    return s;
  }
  std::vector<std::uint32_t> Conseils(std::uint32_t session) {
    CC::TParamCreationConseil p;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions
    // returning void.
    EXPECT_TRUE(CC::CreerConseilsDeSession(session, p));
    EXPECT_EQ(p.ConseilsCrees.size(), 2u);
    return p.ConseilsCrees;
  }
  static std::vector<bool> Extraits(const std::vector<std::uint32_t>& conseils) {
    std::vector<bool> e;
    for (const std::uint32_t c : conseils) e.push_back(CC::Unite().Vue()[c].EstExtrait);
    return e;
  }
  // Moves the current council as it writes, so a test that checks the current one must set it
  // afterwards.
  static void NonExtraits(const std::vector<std::uint32_t>& conseils) {
    for (const std::uint32_t c : conseils) {
      ASSERT_TRUE(CC::AllerAuConseil(c));
      CC::Unite().Tampon()->EstExtrait = false;
      ASSERT_TRUE(Xi::Modifier(CC::Unite().Handle()));
    }
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  std::uint32_t session_ = 0, autre_ = 0;
  std::vector<std::uint32_t> conseils_, autres_;
};

TEST_F(ExtractionConseils, EveryCouncilOfTheSessionOrThoseOfATeacher) {
  NonExtraits(conseils_);
  NonExtraits(autres_);
  // The selection is in the extracted session and the current council in the other, so a change to
  // either would show.
  AC::ConseilsSelectionnes() = {conseils_[0]};
  ASSERT_TRUE(CC::AllerAuConseil(autres_[0]));
  WinExtra::ExtraireTousLesConseils(session_);
  EXPECT_EQ(Extraits(conseils_), (std::vector<bool>{true, true}));
  EXPECT_EQ(Extraits(autres_), (std::vector<bool>{false, false}));
  EXPECT_EQ(AC::ConseilsSelectionnes(), (std::vector<std::uint32_t>{conseils_[0]}));
  EXPECT_EQ(CC::Unite().NumeroCourant(), autres_[0]);
  // The councils' courses never count among the extracted courses.
  for (const std::uint32_t c : conseils_) {
    const TCours& cours = WinCours::Unite().Vue()[CC::Unite().Vue()[c].Cours];
    EXPECT_FALSE(cours.EstExtrait);
    EXPECT_TRUE(cours.DansDomaine);
  }

  // The teacher chosen: his councils of the session alone.
  struct Cas {
    const char* Nom;
    std::uint32_t Professeur;  // chosen in the pop-up, 0 none
    // Expected flags of conseils_ and autres_, each in the order 6A, 5B.
    std::vector<bool> Session, Autre;
  };
  const Cas cas[] = {
      {"the pop-up closed", 0, {true, true}, {false, false}},
      {"Martin", ecole_.Martin, {false, true}, {false, false}},
      {"a teacher of no council", ecole_.Bernard, {false, false}, {false, false}},
  };
  for (const Cas& c : cas) {
    // Each case starts with both councils extracted: Martin's must turn 6A from true to false,
    // while a closed pop-up must leave both true.
    WinExtra::ExtraireTousLesConseils(session_);
    WinExtra::Services.ChoisirProfesseurConseils = [p = c.Professeur] { return p; };
    WinExtra::ExtraireConseilsDUnProfesseur(session_);
    EXPECT_EQ(Extraits(conseils_), c.Session) << c.Nom;
    EXPECT_EQ(Extraits(autres_), c.Autre) << c.Nom;
    EXPECT_EQ(AC::ConseilsSelectionnes(), (std::vector<std::uint32_t>{conseils_[0]})) << c.Nom;
  }
}

}  // namespace
}  // namespace zem::tests
