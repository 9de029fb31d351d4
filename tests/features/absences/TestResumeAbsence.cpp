// The absence summary: detail rows sorted by two columns (the substitute's
// order among them), the display modes, the two levels of cumuls and the
// total, and the merge of a co-taught occurrence when the classes are a
// shown level.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinResumeAbsence.h"
#include "model/resources/WinClasse.h"

namespace zem::tests {
namespace {

namespace R = WinResumeAbsence;
namespace RCR = WinRelationCoursRessource;

// Each test sets the two sort columns and the display mode, computes the summary, then compares
// the rows that Vues reads back. These settings are shared by the whole namespace, not held by the
// fixture.
class ResumeAbsence : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    R::Initialiser();
    WinAssure::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The period covers the whole school year, so the absences of weeks 3 and 4 fall inside it.
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
  }
  void TearDown() override {
    R::Vider();
    // The mode outlives a test: left at 1 or 6, it would hide the total and first-level cumuls
    // from the next test that counts on mode 0.
    R::ModeAffichage = 0;
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
  // The shown rows as "kind duration [teacher] state".
  std::vector<std::string> Vues() {
    std::vector<std::string> v;
    for (std::size_t i : R::Ordre()) {
      const TLigneResumeAbsence& l = R::Lignes()[i];
      std::string t = R::EstTotal(l) ? "T" : R::EstCumul1(l) ? "C1" : R::EstCumul2(l) ? "C2" : "D";
      t += " " + std::to_string(l.Duree);
      // Total and cumul rows have no course, so their text stops at the duration, as in "C1 4".
      if (l.Cours != 0) t += " [" + R::TexteProfesseur(l) + "] " + R::TexteRemplacant(l);
      v.push_back(t);
    }
    return v;
  }
  std::string Prof(std::uint32_t p) { return WinProfesseur::LibelleProfesseur(p, 3); }
};

TEST_F(ResumeAbsence, TheSubstituteColumnSortsNothingAndCancelledFirstSupervisedLast) {
  // Dupont, week 3: Monday 1 supervised, 2 cancelled, 3 replaced by Durand,
  // 4 nothing decided.
  for (std::int32_t p : {1, 2, 3, 4}) Cours({dupont_}, p, 1);
  Absence(dupont_, C(1, 3), C(1, 3), -1);
  Absence(dupont_, C(2, 3), C(2, 3), -2);
  Absence(dupont_, C(3, 3), C(3, 3), static_cast<std::int32_t>(durand_));
  Absence(dupont_, C(4, 3), C(4, 3));
  R::ColonneTri1() = "ColRemplacant";
  R::ColonneTri2() = "ColDate";
  R::ModeAffichage = 1;  // details only
  R::CalculerResume();
  const std::string d = "D 1 [" + Prof(dupont_) + "] ";
  // By place the order is 2, 4, 3, 1: neither the date order nor that of the raw decisions, where
  // -1 would come before 0.
  EXPECT_EQ(Vues(), (std::vector<std::string>{d + "Annulé", d, d + Prof(durand_), d + "Permanence"}));
}

TEST_F(ResumeAbsence, CumulsOfBothLevelsAndTheTotalFollowTheMode) {
  Cours({dupont_}, 1, 2);
  Cours({martin_}, Mardi, 1);
  // Dupont's course holds 2 places a week, so two weeks give 4; Martin adds 1, hence the total of
  // 5.
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(dupont_, C(0, 4), C(9, 4));
  Absence(martin_, C(Mardi, 3), C(Mardi + 9, 3));
  R::ColonneTri1() = "ColNomProf";
  R::ColonneTri2() = "ColLibelleMatiere";
  R::CalculerResume();
  struct Cas {
    std::uint8_t mode;
    std::vector<std::string> vues;
  };
  const std::string dupont = " [" + Prof(dupont_) + "] ", martin = " [" + Prof(martin_) + "] ";
  for (const Cas& k : {Cas{0, {"T 5", "C1 4", "C2 4", "D 2" + dupont, "D 2" + dupont, "C1 1", "C2 1",
                                "D 1" + martin}},
                       Cas{3, {"T 5", "C1 4", "C1 1"}},
                       Cas{4, {"C2 4", "C2 1"}},
                       Cas{6, {"C2 4", "D 2" + dupont, "D 2" + dupont, "C2 1", "D 1" + martin}}}) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    R::ModeAffichage = k.mode;
    // A new mode only needs the rows marked again; the summary computed before the loop serves all
    // four cases.
    R::MarquerLignesVisibles();
    EXPECT_EQ(Vues(), k.vues);
    EXPECT_EQ(R::NombreLignesVisibles(), k.vues.size());
  }
}

TEST_F(ResumeAbsence, ACoTaughtOccurrenceIsMergedWhenTheClassesAreAShownLevel) {
  ASSERT_TRUE(WinClasse::CreerClasse("3A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t cours = Cours({dupont_, martin_}, 1, 2, true);
  ASSERT_TRUE(RCR::CreerRelation(cours, classe, RCR::Classe, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(martin_, C(0, 3), C(9, 3), -1);
  R::ColonneTri1() = "ColNomProf";
  R::ColonneTri2() = "ColDate";
  // Both teachers miss the same 2 places, counted once each: 4. The total is stored last in
  // Lignes, though Ordre shows it first.
  R::CalculerResume();
  // Not a shown level: each teacher's row counts.
  EXPECT_EQ(R::Lignes().back().Duree, 4u);
  R::ColonneTri1() = "ColNomClasse";
  // Recomputing the keys is enough to merge the occurrence, without another CalculerResume.
  R::RecalculerCles();
  const std::vector<std::string> vues = Vues();
  // The six rows are the total, one cumul of each level, the merged row and the two teachers'
  // rows.
  ASSERT_EQ(vues.size(), 6u);
  EXPECT_EQ(vues[0], "T 2");
  EXPECT_EQ(vues[3], "D 2 [" + WinAssure::TexteProfesseursDuCours(cours, 0) + "] ");
  // The teachers' rows stay under the merged one, indented by four spaces and with duration 0, so
  // the 2 places count once.
  EXPECT_EQ(vues[4].substr(0, 9), "D 0 [    ");
  EXPECT_EQ(vues[5].substr(0, 9), "D 0 [    ");
  // Back to a sort by teacher: the two rows again.
  R::ColonneTri1() = "ColNomProf";
  R::RecalculerCles();
  EXPECT_EQ(R::Lignes().back().Duree, 4u);
}

}  // namespace
}  // namespace zem::tests
