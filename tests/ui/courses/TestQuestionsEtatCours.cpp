// The questions and refusals of the courses' state operations, case by case:
// the counts an operation found and the situation of the displayed period
// give one title, one text and whether it is asked whatever the user's
// option of confirmations.

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "ui/courses/WinEtatCours.h"

namespace zem::tests {
namespace {

using namespace WinEtatCours;
using Traduction::Traduire;
using G = TQuestion::TGenre;

// Expected texts come from the same lookup as the running text, so a changed wording breaks
// nothing here. What the rows pin down is the choice of keys, their order and the literal pieces
// put between them. Two keys with the same text could not be told apart.
std::string T(const char* k) { return Traduire(k); }
// Separates the sentences of a text, and also the two lines of a title when fixed courses are
// involved.
const std::string L = "\r\n";

// A situation: counts, then the period (0 whole year, 1 a period that holds
// every course, 2 a period some course reaches out of, 3 whole year with
// closed weeks met in one closed period, 4 in two).
TSituation S(std::int32_t n, std::int32_t m, int periode, std::int32_t v = 0, std::int32_t f = 0) {
  // U, L, K and SurSelection are not set by this helper. A case that depends on particular values
  // sets them on the returned situation.
  TSituation s;
  // N counts the courses concerned and M those the operation can act on, so N - M is the number
  // refused. S(3, 2, 0, 1) gives 3 - 2 = 1, shown as "( 1 / 3 )".
  s.N = n;
  s.M = m;
  // V counts the locked courses and selects the reason for a refusal by comparison with N - M.
  // Equal means all are locked, zero means all are closed, and anything between gives the mixed
  // sentence: S(3, 1, 0, 1) has 2 refused with 1 locked.
  s.V = v;
  // F only adds a warning line to the deletion's title when courses reach out of the period.
  // Singular or plural follows the number of courses, not F: two courses with F = 1 still expect
  // the plural.
  s.F = f;
  s.AnneeComplete = periode == 0 || periode >= 3;
  s.DansPeriode = periode != 2;
  s.AvecCloturees = periode >= 3;
  // One closed period expects the singular title key, two the plural one.
  s.PeriodesCloturees = periode == 3 ? 1 : periode == 4 ? 2 : 0;
  // The names are filled in for every situation, even those whose title must stay empty. A
  // question that showed a period name in the wrong situation would therefore fail the comparison.
  s.NomPeriode = "Trimestre 1";
  s.NomsCloturees = periode == 4 ? "Trimestre 1, Trimestre 2" : "Trimestre 1";
  return s;
}

// One row of a table. The rows are brace-initialised by position, so the order of these fields
// must match them. Obtenue is computed while the table is being built, so every question of a test
// has been called before the first row is checked.
struct Cas {
  const char* Nom;
  TQuestion Obtenue;
  // In these tables Rien and Executer come with an empty title and text; Question and Refus carry
  // a text.
  G Genre;
  bool Force;
  std::string Titre;
  std::string Texte;
};

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others and the remaining
// rows still run.
void Verifier(const Cas& c) {
  // All rows fail at the same source lines; the trace adds the row's name to tell them apart.
  SCOPED_TRACE(c.Nom);
  EXPECT_EQ(c.Obtenue.Genre, c.Genre);
  EXPECT_EQ(c.Obtenue.Force, c.Force);
  EXPECT_EQ(c.Obtenue.Titre, c.Titre);
  EXPECT_EQ(c.Obtenue.Texte, c.Texte);
}

// A deletion that can go ahead is expected to be forced in every situation, even the plain
// whole-year one. N = 0 gives Rien, M = 0 with N above zero gives a refusal, and M below N puts
// the refusal sentence before the question about the others.
TEST(QuestionsEtatCours, TheDeletionByPeriodSituation) {
  const std::string periode = T("WinAffCoursPeriodeActive") + " Trimestre 1";
  const std::string confirmez = T("WinAffCoursConfirmezLaSuppression");
  // This count has spaces inside the parentheses and a closing full stop, while the lock and
  // unlock texts use the tight form " (1/3)". The comparison is exact, so the two forms are not
  // interchangeable.
  const std::string verrouilles13 =
      T("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + " ( 1 / 3 ).";
  // With refused courses, the period is no longer explained in a sentence of its own: the final
  // question names it instead. S(3, 2, 2, 1) expects the locked count, then the question about the
  // others on the active period.
  const Cas cas[] = {
      {"nothing selected", QuestionSuppression(S(0, 0, 0)), G::Rien, false, "", ""},
      {"every course locked", QuestionSuppression(S(2, 0, 0, 2)), G::Refus, true, "",
       T("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + "."},
      {"locked or closed", QuestionSuppression(S(3, 0, 0, 1)), G::Refus, true, "",
       T("WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes") + "."},
      {"closed only", QuestionSuppression(S(2, 0, 0)), G::Refus, true, "",
       T("WinAffCoursCoursCloturesNePeuventPasEtreSupprimes") + "."},
      {"whole year, all deletable", QuestionSuppression(S(2, 2, 0)), G::Question, true, "",
       confirmez},
      {"three selected, one locked", QuestionSuppression(S(3, 2, 0, 1)), G::Question, true, "",
       verrouilles13 + L + T("WinAffCoursConfirmezLaSuppressionDesAutres")},
      {"two refused, one locked one closed", QuestionSuppression(S(3, 1, 0, 1)), G::Question, true,
       "",
       T("WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes") + " ( 2 / 3 )." + L +
           T("WinAffCoursConfirmezLaSuppressionDesAutres")},
      {"within the period", QuestionSuppression(S(1, 1, 1)), G::Question, true, "", confirmez},
      {"within the period, one locked", QuestionSuppression(S(3, 2, 1, 1)), G::Question, true, "",
       verrouilles13 + L + T("WinAffCoursConfirmezLaSuppressionDesAutres")},
      {"one course reaching out of the period", QuestionSuppression(S(1, 1, 2)), G::Question, true,
       periode,
       T("WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors") + L + confirmez},
      {"one fixed course reaching out", QuestionSuppression(S(1, 1, 2, 0, 1)), G::Question, true,
       periode + L + T("WinAffCoursAttentionCoursFixe"),
       T("WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors") + L + confirmez},
      {"courses reaching out, fixed ones", QuestionSuppression(S(2, 2, 2, 0, 1)), G::Question, true,
       periode + L + T("WinAffCoursAttentionCoursFixes"),
       T("WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors") + L +
           confirmez},
      {"reaching out, one locked", QuestionSuppression(S(3, 2, 2, 1)), G::Question, true, periode,
       verrouilles13 + L + T("WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive")},
      {"one closed period met", QuestionSuppression(S(1, 1, 3)), G::Question, true,
       T("WinAffCoursPeriodeCloturee") + " Trimestre 1",
       T("WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees") + L + confirmez},
      {"two closed periods met", QuestionSuppression(S(2, 2, 4)), G::Question, true,
       T("WinAffCoursPeriodesCloturees") + " Trimestre 1, Trimestre 2",
       T("WinAffCoursLesCoursSontSupprimesUniquementSurPeriodesNonCloturees") + L + confirmez},
      {"closed periods, one locked", QuestionSuppression(S(3, 2, 3, 1)), G::Question, true,
       T("WinAffCoursPeriodeCloturee") + " Trimestre 1",
       verrouilles13 + L + T("WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees")},
  };
  for (const Cas& c : cas) Verifier(c);
}

// Unlike deletion, the plain question is not forced. It becomes so when M is below N, when a
// course reaches out of the period, or when a closed period is met.
TEST(QuestionsEtatCours, TheUnplacingIsForcedOnlyWhenCoursesAreRefusedOrPeriodsLimitIt) {
  const Cas cas[] = {
      {"whole year", QuestionDepositionnement(S(2, 2, 0)), G::Question, false, "",
       T("WinAffCoursConfirmezLeDepositionnement")},
      {"within the period", QuestionDepositionnement(S(2, 2, 1)), G::Question, false, "",
       T("WinAffCoursConfirmezLeDepositionnement")},
      {"one locked", QuestionDepositionnement(S(2, 1, 0, 1)), G::Question, true, "",
       T("WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes") + " ( 1 / 2 )." + L +
           T("WinAffCoursConfirmezLeDepositionnementDesAutres")},
      {"every course locked", QuestionDepositionnement(S(1, 0, 0, 1)), G::Refus, true, "",
       T("WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes") + "."},
      {"reaching out of the period", QuestionDepositionnement(S(2, 2, 2)), G::Question, true,
       T("WinAffCoursPeriodeActive") + " Trimestre 1",
       T("WinAffCoursLesCoursSontDepositionnesSurPeriodeActive") + L +
           T("WinAffCoursConfirmezLeDepositionnement")},
      {"a closed period met", QuestionDepositionnement(S(1, 1, 3)), G::Question, true,
       T("WinAffCoursPeriodeCloturee") + " Trimestre 1",
       T("WinAffCoursLeCoursEstDepositionneUniquementSurPeriodesNonCloturees") + L +
           T("WinAffCoursConfirmezLeDepositionnement")},
  };
  for (const Cas& c : cas) Verifier(c);
}

TEST(QuestionsEtatCours, TheLocksRefuseCoursesNotPlacedAndOnesLockedTheOtherWay) {
  // Takes the situation by value and returns the changed copy, so it can wrap a call to S inside a
  // row.
  const auto U = [](TSituation s, std::int32_t u, std::int32_t l = 0, bool selection = true) {
    // U counts the courses not placed and is not taken off M: U(S(3, 3, 0), 1) keeps M at 3 and
    // expects "(1/3)". When U equals N, nothing can be locked and a refusal is expected.
    s.U = u;
    // L counts courses holding the other kind of lock, which the always-placed lock refuses. With
    // N = 3, U = 1 and L = 2 nobody is left, so the refusal lists both reasons, "(1/3)" then
    // "(2/3)".
    s.L = l;
    s.SurSelection = selection;
    return s;
  };
  const std::string periode = T("WinAffCoursPeriodeActive") + " Trimestre 1";
  const std::string verrou = T("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
  const std::string deverrouiller =
      T("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces");
  // An empty set is expected to run, whereas two courses with M = 0 give Rien. A partial refusal
  // alone does not force the question here; reaching out of the period does.
  const Cas cas[] = {
      {"same place, an empty set runs", QuestionVerrouillageMemePlace(S(0, 0, 0)), G::Executer,
       false, "", ""},
      {"same place, all already locked", QuestionVerrouillageMemePlace(S(2, 0, 0)), G::Rien, false,
       "", ""},
      {"same place, one course not placed", QuestionVerrouillageMemePlace(U(S(1, 1, 0), 1)),
       G::Refus, true, T("WinAffCoursCoursNonPlace"),
       T("WinAffCoursVerrouillageAMemePlaceImpossible")},
      {"same place, one course", QuestionVerrouillageMemePlace(U(S(1, 1, 0), 0)), G::Question,
       false, "", T("WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours")},
      {"same place, one course reaching out", QuestionVerrouillageMemePlace(U(S(1, 1, 2), 0)),
       G::Question, true, periode,
       verrou + L + T("WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours")},
      {"same place, none of them placed", QuestionVerrouillageMemePlace(U(S(3, 3, 0), 3)), G::Refus,
       true, T("WinAffCoursCoursNonPlaces"), T("WinAffCoursVerrouillageAMemePlaceImpossible")},
      {"same place, some not placed", QuestionVerrouillageMemePlace(U(S(3, 3, 0), 1)), G::Question,
       false, "",
       T("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace") + " (1/3)" + L +
           T("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours")},
      {"same place, the extracted courses", QuestionVerrouillageMemePlace(U(S(3, 3, 0), 0, 0, false)),
       G::Question, false, "", T("WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits")},
      {"same place, some not placed, reaching out", QuestionVerrouillageMemePlace(U(S(3, 3, 2), 1)),
       G::Question, true, periode,
       T("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace") + " (1/3)" + L +
           verrou + L +
           T("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes")},
      {"always, one course locked at the same place",
       QuestionVerrouillageToujoursPlace(U(S(1, 1, 0), 0, 1)), G::Refus, true, "", deverrouiller},
      {"always, one course not placed", QuestionVerrouillageToujoursPlace(U(S(1, 1, 0), 1)),
       G::Refus, true, T("WinAffCoursCoursNonPlace"),
       T("WinAffCoursVerrouillageToujoursPlaceImpossible")},
      {"always, nothing left to lock", QuestionVerrouillageToujoursPlace(U(S(3, 3, 0), 1, 2)),
       G::Refus, true, "",
       T("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace") + " (1/3)" + L +
           deverrouiller + " (2/3)"},
      {"always, the selection", QuestionVerrouillageToujoursPlace(U(S(2, 2, 1), 0)), G::Question,
       false, "", T("WinAffCoursConfirmezVerrouillageToujoursPlaceDeTouteLaSelection")},
      {"always, some locked the other way", QuestionVerrouillageToujoursPlace(U(S(3, 3, 0), 0, 1)),
       G::Question, false, "",
       deverrouiller + " (1/3)" + L + T("WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours")},
  };
  for (const Cas& c : cas) Verifier(c);
}

// The second argument chooses the lock to remove: true for always placed, false for same place. It
// also changes the sentences, including the one that announces a partial unlock.
TEST(QuestionsEtatCours, TheUnlocksTellWhichCoursesTheyUnlock) {
  const auto K = [](TSituation s, std::int32_t k, std::int32_t l) {
    // K counts the courses holding the lock to remove and L those holding the other one; the rest
    // of N are not locked. K = 1 of N = 2 expects a forced question with "(1/2) ?".
    s.K = k;
    s.L = l;
    return s;
  };
  const std::string impossible = T("WinAffCoursDeverrouillageImpossible");
  const std::string verrou = T("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
  // With K = 0, the "locked the other way" texts need L to equal N. For two courses and L = 1, the
  // general "not locked" text is expected instead.
  const Cas cas[] = {
      {"nothing", QuestionDeverrouillage(S(0, 0, 0), true), G::Refus, true, "",
       T("WinAffCoursAucunCoursModifie")},
      {"one always placed", QuestionDeverrouillage(K(S(1, 1, 0), 1, 0), true), G::Question, false,
       "", T("WinAffCoursConfirmezDeverrouillageDeCeCours")},
      {"one always placed reaching out", QuestionDeverrouillage(K(S(1, 1, 2), 1, 0), true),
       G::Question, true, T("WinAffCoursPeriodeActive") + " Trimestre 1",
       verrou + L + T("WinAffCoursDeverrouillageToutePeriodesDuCours")},
      {"one locked the other way", QuestionDeverrouillage(K(S(1, 1, 0), 0, 1), true), G::Refus,
       true, impossible, T("WinAffCoursCoursPasVerrouilleToujoursPlace")},
      {"one locked the other way, same place", QuestionDeverrouillage(K(S(1, 1, 0), 0, 1), false),
       G::Refus, true, impossible, T("WinAffCoursCeCoursNEstPasVerrouilleAMemePlace")},
      {"one not locked", QuestionDeverrouillage(K(S(1, 1, 0), 0, 0), true), G::Refus, true,
       impossible, T("WinAffCoursCoursPasVerrouille")},
      {"all locked the other way", QuestionDeverrouillage(K(S(2, 2, 0), 0, 2), false), G::Refus,
       true, impossible, T("WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace")},
      {"none locked", QuestionDeverrouillage(K(S(2, 2, 0), 0, 1), true), G::Refus, true, impossible,
       T("WinAffCoursCoursNeSontPasVerrouilles")},
      {"one of two, whole year", QuestionDeverrouillage(K(S(2, 2, 0), 1, 1), true), G::Question,
       true, "", T("WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles") + " (1/2) ?"},
      {"all of them, whole year", QuestionDeverrouillage(K(S(2, 2, 0), 2, 0), false), G::Question,
       false, "", T("WinAffCoursConfirmezDeverrouillageTouteLaSelection")},
      {"one of two, reaching out", QuestionDeverrouillage(K(S(2, 2, 2), 1, 1), false), G::Question,
       true, T("WinAffCoursPeriodeActive") + " Trimestre 1",
       T("WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles") + " (1/2) ?" + L + verrou + L +
           T("WinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes")},
  };
  for (const Cas& c : cas) Verifier(c);
}

TEST(QuestionsEtatCours, FixedOrVariableIsAskedExceptForOneCourseWithinThePeriod) {
  TSituation extraits = S(3, 3, 2);
  // Makes the final question speak of the extracted courses instead of the selection.
  extraits.SurSelection = false;
  const std::string periode = T("WinAffCoursPeriodeActive") + " Trimestre 1";
  const std::string variabilite = T("WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre");
  // Several courses are asked about with force even for the whole year, while a single one within
  // the period runs at once. The refusal for an empty set is not forced here, unlike the unlock's
  // refusal with the same text.
  const Cas cas[] = {
      {"nothing", QuestionVariabilite(S(0, 0, 0)), G::Refus, false, "",
       T("WinAffCoursAucunCoursModifie")},
      {"one course, whole year", QuestionVariabilite(S(1, 1, 0)), G::Executer, false, "", ""},
      {"one course within the period", QuestionVariabilite(S(1, 1, 1)), G::Executer, false, "", ""},
      {"one course reaching out", QuestionVariabilite(S(1, 1, 2)), G::Question, true, periode,
       variabilite + L + T("WinAffCoursConfirmezModificationToutesPeriodesCours")},
      {"the selection", QuestionVariabilite(S(3, 3, 0)), G::Question, true, "",
       T("WinAffCoursConfirmezModificationTouteLaSelection")},
      {"the extracted courses reaching out", QuestionVariabilite(extraits), G::Question, true,
       periode,
       variabilite + L + T("WinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits")},
  };
  for (const Cas& c : cas) Verifier(c);
}

}  // namespace
}  // namespace zem::tests
