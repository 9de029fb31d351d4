// The model behind the absences grid: what a cell shows over the shown weeks
// and teachers, and the gestures that paint or erase absences, cut those
// they cross and give their replacements again.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinPlAbs.h"

#include <cstdio>
#include <string>

namespace zem::tests {
namespace {

namespace G = WinPlAbs;

// Fixture for the model behind the absences grid: tests create absences in the table, choose the
// weeks and teachers shown, then check either what a cell reports or what a gesture leaves in the
// table. Afficher must come before a cell is read or a gesture made, as both work on the computed
// model. Geste then recomputes it, so successive gestures each see the result of the one before.
// The weeks shown and the current reason are shared state outside the fixture, set up again for
// each test.
class PlAbs : public Absen {
 protected:
  // The base fixture goes first, since looking up the reason and reading motif_ both need its
  // data. The current reason is set after G::Initialiser, so each test starts with motif_ whatever
  // that call leaves there.
  void SetUp() override {
    Absen::SetUp();
    // The lookup moves to the reason found, and the next line reads the number of that current
    // record.
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
    formation_ = WinMotifAbsence::Unite().NumeroCourant();
    G::Initialiser();
    G::MotifCourant = motif_;
  }
  // Afficher overwrites the shared set of shown weeks, so it is initialised again here, before the
  // base fixture is taken down.
  void TearDown() override {
    G::Finaliser();
    WA::InitialiserSemainesAffichees();
    Absen::TearDown();
  }
  // The weeks shown and the teachers, the model rebuilt.
  void Afficher(std::vector<int> semaines, std::vector<std::uint32_t> profs) {
    // Inclure only adds a week, so without this reset the weeks of an earlier call would still be
    // shown.
    WA::SemainesGrilleAbsences = TypeDomaineHebdomadaire{};
    for (int w : semaines) WA::SemainesGrilleAbsences.Inclure(w);
    G::CalculerGrilleAbsences(profs);
  }
  static std::int32_t C(std::int32_t g, int semaine) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }
  // A positive decision is the number of the substitute, 0 means nothing decided and -1 a study
  // hall. A subject of 0 stands for matiere_.
  std::uint32_t AbsenceDe(std::uint32_t prof, std::uint32_t motif, std::int32_t debut,
                          std::int32_t fin, std::int32_t decision = 0, std::uint32_t matiere = 0) {
    // EXPECT is needed here because the ASSERT macros return without a value, which a function
    // returning a number cannot do.
    EXPECT_TRUE(A::CreerAbsence(debut, fin, motif, prof, decision, matiere ? matiere : matiere_));
    return A::Unite().NumeroCourant();
  }
  // The defaulted equality lets whole lists be compared, so an extra, missing or misplaced absence
  // fails a test as surely as a wrong field.
  struct Vue {
    std::int32_t Debut, Fin;
    std::uint32_t Motif;
    std::int32_t Decision;
    std::uint32_t Matiere;
    bool operator==(const Vue&) const = default;
  };
  // Walks the whole table and keeps one teacher's absences. The expected lists are written by
  // increasing first place, the order this index gives.
  std::vector<Vue> Toutes(std::uint32_t prof) {
    std::vector<Vue> v;
    A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
      // The buffer and RemplacantAbsenceCourante both speak of the record the walk stands on, so
      // the values are copied out before the callback returns.
      const TAbsence& a = *A::Unite().Tampon();
      if (a.Professeur == prof)
        v.push_back({a.PlaceDebut, a.PlaceFin, a.Motif, A::RemplacantAbsenceCourante(), a.Matiere});
      return false;
    });
    return v;
  }
  // Takes two grid places without a week, in either order; the gesture applies them to the shown
  // weeks. The list of withdrawn replacements is dropped, so a test that needs it calls
  // SaisirAbsences itself.
  void Geste(std::int32_t a, std::int32_t b) {
    std::vector<TRemplacementSupprime> liste;
    G::SaisirAbsences(a, b, liste);
    // Called without teachers, this keeps those of the last Afficher. The next gesture needs it:
    // whether it paints or erases depends on what its first cell now shows.
    G::CalculerGrilleAbsences();
  }
  std::uint32_t formation_ = 0;
};

TEST_F(PlAbs, ACellShowsAReasonOnlyWhenEveryShownWeekAndTeacherHasIt) {
  const auto m = static_cast<std::int32_t>(motif_), f = static_cast<std::int32_t>(formation_);
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> semaine2, semaine3;  // reasons of Dupont's absence on the cell
    // Expected answer of MotifCellule: 0 for no absence, the reason's number when it is common to
    // all, -1 when the weeks differ.
    std::int32_t motif;
  };
  for (const Cas& k : {
           Cas{"nothing", {}, {}, 0},
           Cas{"week 2 only", {motif_}, {}, -1},
           Cas{"both weeks, one reason", {motif_}, {motif_}, m},
           Cas{"both weeks, two reasons", {motif_}, {formation_}, -1},
           Cas{"another reason in both weeks", {formation_}, {formation_}, f},
       }) {
    SCOPED_TRACE(k.nom);
    // Each case starts from an empty absence table, otherwise the absences of the case before
    // would still fill the cell.
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    for (std::uint32_t r : k.semaine2) AbsenceDe(dupont_, r, C(Mardi + 3, 2), C(Mardi + 3, 2));
    for (std::uint32_t r : k.semaine3) AbsenceDe(dupont_, r, C(Mardi + 3, 3), C(Mardi + 3, 3));
    Afficher({2, 3}, {dupont_});
    EXPECT_EQ(G::MotifCellule(Mardi + 3), k.motif);
    EXPECT_EQ(G::MotifCellule(Mardi + 4), 0);
    // A gesture starting there erases only on the current reason everywhere.
    EXPECT_EQ(G::MotifAPeindre(Mardi + 3), k.motif == m ? 0u : motif_);
    // The teacher depends on who is absent, not on why: two different reasons still give dupont_,
    // while an absence in week 2 only gives Plusieurs, even with a single teacher shown.
    EXPECT_EQ(G::ProfesseurCellule(Mardi + 3),
              k.semaine2.empty() ? 0u : k.semaine3.empty() ? G::Plusieurs : dupont_);
  }
  // While replacements are being entered there is no reason to paint: the empty cell gives 0,
  // where it would otherwise give motif_.
  G::SaisieRemplacements = true;
  EXPECT_EQ(G::MotifAPeindre(Mardi + 4), 0u);
}

// Between two absences of one teacher, a single free cell is marked free
// too: another teacher's reason there is not common to both.
TEST_F(PlAbs, EveryGapOfATeacherIsMarkedWithoutAbsence) {
  AbsenceDe(dupont_, motif_, C(Mardi + 2, 2), C(Mardi + 2, 2));
  AbsenceDe(dupont_, formation_, C(Mardi + 4, 2), C(Mardi + 4, 2));
  // Martin covers all three cells with one reason. Cell +2 is therefore common, +3 is mixed
  // because Dupont is free there, and +4 is mixed because Dupont has another reason.
  AbsenceDe(martin_, motif_, C(Mardi + 2, 2), C(Mardi + 4, 2));
  Afficher({2}, {dupont_, martin_});
  EXPECT_EQ(G::MotifCellule(Mardi + 2), static_cast<std::int32_t>(motif_));
  EXPECT_EQ(G::MotifCellule(Mardi + 3), -1);
  EXPECT_EQ(G::MotifCellule(Mardi + 4), -1);
  EXPECT_EQ(G::MotifAPeindre(Mardi + 3), motif_);
  EXPECT_EQ(G::ProfesseurCellule(Mardi + 3), G::Plusieurs);
  // The week's last cell, every day worked: Dupont stops one place before.
  for (auto& j : WinPreference::InfosBaseCourante().JoursOuvres) j = 1;
  NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
  // Dupont's absence ends at 7 * Ppj - 2 and Martin's at 7 * Ppj - 1, so only the last cell is
  // mixed. This gap has no later absence of Dupont to close it.
  AbsenceDe(dupont_, motif_, C(6 * Ppj, 2), C(7 * Ppj - 2, 2));
  AbsenceDe(martin_, motif_, C(6 * Ppj, 2), C(7 * Ppj - 1, 2));
  Afficher({2}, {dupont_, martin_});
  EXPECT_EQ(G::MotifCellule(7 * Ppj - 2), static_cast<std::int32_t>(motif_));
  EXPECT_EQ(G::MotifCellule(7 * Ppj - 1), -1);
}

TEST_F(PlAbs, ACellShowsTheDecisionOfItsAbsencesAndOfCoTaughtCourses) {
  const auto d = static_cast<std::int32_t>(durand_);
  AbsenceDe(dupont_, motif_, C(Mardi, 2), C(Mardi + 1, 2), d);
  AbsenceDe(dupont_, motif_, C(Mardi + 2, 3), C(Mardi + 2, 3), -1);
  // Wednesday slot 5, co-taught with Martin, who is present.
  Cours({dupont_, martin_}, 2 * Ppj + 5, 1, true);
  // No decision is given to this absence, so the -4 expected below comes from the co-taught course
  // and the colleague's presence alone.
  AbsenceDe(dupont_, motif_, C(2 * Ppj + 5, 2), C(2 * Ppj + 5, 2));
  Afficher({2}, {dupont_});
  EXPECT_EQ(G::RemplacementCellule(Mardi), d);
  EXPECT_EQ(G::RemplacementCellule(2 * Ppj + 5), -4);
  EXPECT_EQ(G::RemplacementCellule(Mardi + 2), 0);
  // Durand's grid shows where he replaces Dupont, and whom.
  Afficher({2}, {durand_});
  EXPECT_EQ(G::RemplacementCellule(Mardi + 1), d);
  EXPECT_EQ(G::ProfesseurCellule(Mardi + 1), dupont_);
  // Durand is not absent himself: his cell carries a replacement but no reason.
  EXPECT_EQ(G::MotifCellule(Mardi + 1), 0);
  // Over two weeks: a decision of the first week only stands; one met first
  // in a later week gives several.
  Afficher({2, 3}, {dupont_});
  EXPECT_EQ(G::RemplacementCellule(Mardi), d);
  EXPECT_EQ(G::RemplacementCellule(Mardi + 2), G::Plusieurs);
  // Martin sees Dupont's supervised study of their co-taught course.
  NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
  AbsenceDe(dupont_, motif_, C(2 * Ppj + 5, 2), C(2 * Ppj + 5, 2), -1);
  Afficher({2}, {martin_});
  EXPECT_EQ(G::RemplacementCellule(2 * Ppj + 5), -1);
  EXPECT_EQ(G::ProfesseurCellule(2 * Ppj + 5), dupont_);
}

TEST_F(PlAbs, AGesturePaintsTheCurrentReasonOrErasesIt) {
  const std::uint32_t m = motif_, f = formation_, d0 = matiere_;
  struct Cas {
    const char* nom;
    std::int32_t a, b;
    // The absences created before the gesture, and the complete list expected for Dupont after it.
    std::vector<Vue> avant, apres;
  };
  // In the weekend case the absence runs from Friday to the next week's Tuesday and the gesture
  // erases Friday's last two places. What is left restarts at C(0, 3), the Monday, and not on the
  // Saturday.
  for (const Cas& k : {
           Cas{"paint", Mardi + 2, Mardi + 4, {}, {{C(Mardi + 2, 2), C(Mardi + 4, 2), m, 0, d0}}},
           Cas{"backwards", Mardi + 4, Mardi + 2, {}, {{C(Mardi + 2, 2), C(Mardi + 4, 2), m, 0, d0}}},
           Cas{"cut another reason",
               Mardi + 3,
               Mardi + 5,
               {{C(Mardi, 2), C(Mardi + 8, 2), f, 0, d0}},
               {{C(Mardi, 2), C(Mardi + 2, 2), f, 0, d0},
                {C(Mardi + 3, 2), C(Mardi + 5, 2), m, 0, d0},
                {C(Mardi + 6, 2), C(Mardi + 8, 2), f, 0, d0}}},
           Cas{"erase the current reason",
               Mardi + 3,
               Mardi + 5,
               {{C(Mardi, 2), C(Mardi + 8, 2), m, 0, d0}},
               {{C(Mardi, 2), C(Mardi + 2, 2), m, 0, d0}, {C(Mardi + 6, 2), C(Mardi + 8, 2), m, 0, d0}}},
           Cas{"erase the whole absence", Mardi + 1, Mardi + 9, {{C(Mardi + 1, 2), C(Mardi + 3, 2), m, 0, d0}}, {}},
           Cas{"join what touches",
               Mardi + 3,
               Mardi + 4,
               {{C(Mardi, 2), C(Mardi + 2, 2), m, 0, d0}},
               {{C(Mardi, 2), C(Mardi + 4, 2), m, 0, d0}}},
           Cas{"over the weekend of a Friday absence",
               4 * Ppj + 8,
               4 * Ppj + 9,
               {{C(4 * Ppj, 2), C(Ppj, 3), m, 0, d0}},
               {{C(4 * Ppj, 2), C(4 * Ppj + 7, 2), m, 0, d0}, {C(0, 3), C(Ppj, 3), m, 0, d0}}},
       }) {
    SCOPED_TRACE(k.nom);
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    for (const Vue& v : k.avant) AbsenceDe(dupont_, v.Motif, v.Debut, v.Fin, v.Decision);
    // The model must be computed after the absences are created, since the gesture reads its first
    // cell to choose between painting and erasing.
    Afficher({2}, {dupont_});
    Geste(k.a, k.b);
    EXPECT_EQ(Toutes(dupont_), k.apres);
  }
}

TEST_F(PlAbs, ACutKeepsTheReplacementAndSubjectOfWhatIsLeft) {
  const auto d = static_cast<std::int32_t>(durand_);
  AbsenceDe(dupont_, formation_, C(Mardi, 2), C(Mardi + 8, 2), d, maths_);
  Afficher({2}, {dupont_});
  // The first cell shows formation_, not the current reason, so this gesture paints. The same
  // gesture repeated below starts on motif_ and so erases.
  Geste(Mardi + 3, Mardi + 5);
  // The painted range is still absent: the replacement goes on over it.
  EXPECT_EQ(Toutes(dupont_), (std::vector<Vue>{
                                 {C(Mardi, 2), C(Mardi + 2, 2), formation_, d, maths_},
                                 {C(Mardi + 3, 2), C(Mardi + 5, 2), motif_, d, maths_},
                                 {C(Mardi + 6, 2), C(Mardi + 8, 2), formation_, d, maths_},
                             }));
  // Erased, the range is no absence; the parts left keep theirs.
  Geste(Mardi + 3, Mardi + 5);
  EXPECT_EQ(Toutes(dupont_), (std::vector<Vue>{
                                 {C(Mardi, 2), C(Mardi + 2, 2), formation_, d, maths_},
                                 {C(Mardi + 6, 2), C(Mardi + 8, 2), formation_, d, maths_},
                             }));
}

TEST_F(PlAbs, WhatAGestureLeavesIsSavedAndReadAgain) {
  const auto d = static_cast<std::int32_t>(durand_);
  AbsenceDe(dupont_, formation_, C(Mardi, 2), C(Mardi + 8, 2), d, maths_);
  Afficher({2}, {dupont_});
  Geste(Mardi + 3, Mardi + 5);
  const std::vector<Vue> avant = Toutes(dupont_);
  // Makes sure the gesture did cut the absence in three, so that the comparison after reading
  // covers both the parts left and the painted one.
  ASSERT_EQ(avant.size(), 3u);
  const std::string fichier = ::testing::TempDir() + "GesteAbsences.ZEM";
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  ASSERT_TRUE(bases_.Charger(fichier));
  EXPECT_EQ(Toutes(dupont_), avant);
  std::remove(fichier.c_str());
}

TEST_F(PlAbs, AGestureOverSeveralWeeksAndTeachersActsOnEach) {
  const std::uint32_t m = motif_, d0 = matiere_;
  Afficher({2, 3}, {dupont_, martin_, durand_});
  // One gesture over two weeks and three teachers makes six absences, one for each teacher in each
  // week.
  Geste(Mardi + 1, Mardi + 2);
  for (std::uint32_t p : {dupont_, martin_, durand_})
    EXPECT_EQ(Toutes(p), (std::vector<Vue>{{C(Mardi + 1, 2), C(Mardi + 2, 2), m, 0, d0},
                                           {C(Mardi + 1, 3), C(Mardi + 2, 3), m, 0, d0}}))
        << p;
  EXPECT_EQ(G::MotifCellule(Mardi + 1), static_cast<std::int32_t>(m));
  // Started on the current reason everywhere: erased everywhere.
  Geste(Mardi + 1, Mardi + 1);
  for (std::uint32_t p : {dupont_, martin_, durand_})
    EXPECT_EQ(Toutes(p), (std::vector<Vue>{{C(Mardi + 2, 2), C(Mardi + 2, 2), m, 0, d0},
                                           {C(Mardi + 2, 3), C(Mardi + 2, 3), m, 0, d0}}))
        << p;
  // Martin lacks it in week 3: the gesture paints for all.
  NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
  // A single absence running from Tuesday of week 2 to Tuesday of week 3, so Dupont has the reason
  // on this cell in both weeks.
  AbsenceDe(dupont_, m, C(Mardi, 2), C(Mardi, 3));
  AbsenceDe(martin_, m, C(Mardi, 2), C(Mardi, 2));
  // The absences were created directly in the table, so the model has to be computed again before
  // the cell is read.
  G::CalculerGrilleAbsences();
  EXPECT_EQ(G::MotifCellule(Mardi), -1);
  Geste(Mardi, Mardi);
  EXPECT_EQ(Toutes(martin_), (std::vector<Vue>{{C(Mardi, 2), C(Mardi, 2), m, 0, d0},
                                               {C(Mardi, 3), C(Mardi, 3), m, 0, d0}}));
  // Dupont's long absence, cut and painted again, is whole again.
  EXPECT_EQ(Toutes(dupont_), (std::vector<Vue>{{C(Mardi, 2), C(Mardi, 3), m, 0, d0}}));
}

TEST_F(PlAbs, AGestureSkipsThePublicHolidays) {
  // Dates count in days and the year starts on a Monday, so adding 7 gives the Monday of week 2.
  const TDateTime lundi2 = WinPreference::InfosBaseCourante().DateDebutAnnee + 7;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi2, lundi2));
  Afficher({2}, {dupont_});
  // The whole holiday: nothing.
  Geste(0, Ppj - 1);
  EXPECT_TRUE(Toutes(dupont_).empty());
  // From the holiday to Tuesday: from Tuesday's first place.
  Geste(5, Mardi + 3);
  // The gesture began at place 5 of the Monday, yet no place of that day is kept.
  EXPECT_EQ(Toutes(dupont_),
            (std::vector<Vue>{{C(Mardi, 2), C(Mardi + 3, 2), motif_, 0, matiere_}}));
}

TEST_F(PlAbs, PaintingOverAReplacementGivesItBack) {
  const auto d = static_cast<std::int32_t>(dupont_);
  // Here Dupont is the substitute and Martin the absent teacher. Painting Dupont absent over this
  // place means he can no longer replace Martin.
  AbsenceDe(martin_, formation_, C(Mardi + 3, 2), C(Mardi + 3, 2), d);
  Afficher({2}, {dupont_});
  std::vector<TRemplacementSupprime> liste;
  G::SaisirAbsences(Mardi, Mardi + 5, liste);
  // Stops the test when the list is empty, before its first element is read.
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].Professeur, martin_);
  // Martin's absence itself stays; only its decision goes back to 0.
  EXPECT_EQ(Toutes(martin_).at(0).Decision, 0);
}

TEST_F(PlAbs, WeeksHaveTheirKindAndColour) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Both sets are emptied first, so that weeks 4 and 9 belong to neither.
  infos.SemainesQ1 = TypeDomaineHebdomadaire{};
  infos.SemainesQ2 = TypeDomaineHebdomadaire{};
  infos.SemainesQ1.Inclure(1);
  infos.SemainesQ1.Inclure(3);
  infos.SemainesQ2.Inclure(2);
  infos.CouleursSemaines[0] = 0x112233;
  infos.CouleursSemaines[1] = 0x445566;
  // A week's kind is 0 in the first set, 1 in the second and 3 in neither; the first two also
  // index the colours, and a week in neither gets 255.
  EXPECT_EQ(G::TypeSemaine(3), 0);
  EXPECT_EQ(G::TypeSemaine(2), 1);
  EXPECT_EQ(G::TypeSemaine(4), 3);
  EXPECT_EQ(G::CouleurSemaine(1), 0x112233u);
  EXPECT_EQ(G::CouleurSemaine(2), 0x445566u);
  EXPECT_EQ(G::CouleurSemaine(9), 255u);
  TypeDomaineHebdomadaire s{};
  s.Inclure(1);
  s.Inclure(3);
  // Weeks 1 and 3 share kind 0, so the set has it too. Adding week 2, of kind 1, makes it mixed,
  // which gives 2, as does an empty set.
  EXPECT_EQ(G::TypeSemaines(s), 0);
  s.Inclure(2);
  EXPECT_EQ(G::TypeSemaines(s), 2);
  EXPECT_EQ(G::TypeSemaines(TypeDomaineHebdomadaire{}), 2);
}

}  // namespace
}  // namespace zem::tests
