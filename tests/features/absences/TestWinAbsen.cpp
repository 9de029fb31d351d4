// What absences do to the timetable: the place numberings, the states of a
// co-taught and of a plain course under its teachers' decisions, the
// decisions checked again after the timetable changed (a run, a moved
// course), the half-days of absence, the half-days not worked, and the
// school year cut.

#include "features/absences/AbsencesDeTest.h"

#include <cmath>
#include <functional>
#include <set>

#include "features/absences/WinParco.h"
#include "model/resources/WinSalle.h"
#include "support/DossierTemporaire.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem::tests {
namespace {

// ---- Numberings

TEST_F(Absen, PlacesConvertBetweenTheGridTheWeekAndTheCalendar) {
  // With 20 slots a day, place 45 is day 2, slot 5 (2 * 20 + 5). Week places number the days of
  // the calendar week, while grid places number only the worked days, so the two agree until a day
  // without work comes before the place.
  Grille(0, 20);
  // Monday to Friday: the third worked day is Wednesday.
  EXPECT_EQ(WA::PlaceSemaineDePlaceGrille(45), 45);
  bool valide = false;
  EXPECT_EQ(WA::PlaceGrilleDePlaceSemaine(45, valide), 45);
  EXPECT_TRUE(valide);
  // Wednesday not worked: the third worked day is Thursday.
  WinPreference::InfosBaseCourante().JoursOuvres[2] = 0;
  // The grid's third day is now the week's fourth: 45 = 2 * 20 + 5 becomes 3 * 20 + 5 = 65.
  EXPECT_EQ(WA::PlaceSemaineDePlaceGrille(45), 65);
  EXPECT_EQ(WA::PlaceGrilleDePlaceSemaine(65, valide), 45);
  EXPECT_TRUE(valide);
  // Week place 45 lies on the Wednesday that is no longer worked, so it has no grid place. The
  // answer is then the number of grid places, one past the last valid index, and valide is
  // cleared; a caller must test valide before using the result as an index.
  EXPECT_EQ(WA::PlaceGrilleDePlaceSemaine(45, valide), WA::PlacesGrilleParSemaine());
  EXPECT_FALSE(valide);
  // Four worked days of 20 slots are left.
  EXPECT_EQ(WA::PlacesGrilleParSemaine(), 80);
  // Calendar places of week 3: Thursday slot 5.
  EXPECT_EQ(WA::PlaceAbsenceDePlaceGrille(45, 3), 2 * 140 + 65);
  // The way back splits 345 into week and remainder: 345 = 2 * 140 + 65 gives week 3, counted from
  // 1, and week place 65, which is grid place 45.
  int semaine = 0;
  EXPECT_EQ(WA::PlaceGrilleDePlaceAbsence(2 * 140 + 65, semaine, valide), 45);
  EXPECT_EQ(semaine, 3);
  EXPECT_TRUE(valide);
}

TEST_F(Absen, AnAbsenceMeetsTheWeeksOfItsPlaces) {
  Grille(0, 20);
  // Monday slot 0 to Friday slot 19 of week 2.
  Absence(dupont_, 140, 239);
  // These calls take no absence number: they read the current absence, here the one just created.
  // Weeks 1 and 3 check both neighbours of the week it fills.
  for (int w : {1, 2, 3}) EXPECT_EQ(WA::AbsenceCouranteDansSemaine(w), w == 2) << w;
  EXPECT_EQ(WA::DebutAbsenceCouranteDansSemaine(2), 0);
  // The bounds are places inside the week, both included: 239 - 140 = 99, Friday slot 19.
  EXPECT_EQ(WA::FinAbsenceCouranteDansSemaine(2), 99);
  // A week the absence does not touch also answers 0, the same value as a true start on Monday
  // slot 0. Only AbsenceCouranteDansSemaine tells the two apart.
  EXPECT_EQ(WA::DebutAbsenceCouranteDansSemaine(3), 0);
}

TEST_F(Absen, AnInvalidPlaceMovesToTheNextOrPreviousValidDay) {
  const TDateTime lundi = WinPreference::InfosBaseCourante().DateDebutAnnee;
  const std::int32_t samedi = 5 * Ppj + 3;
  // The slot within the day is not kept. Going forward lands on the first place of the next valid
  // day, and going back lands on the last place of the previous one, Friday.
  EXPECT_EQ(WA::PlaceValideOuSuivante(samedi), S);
  EXPECT_EQ(WA::PlaceValideOuPrecedente(samedi), 5 * Ppj - 1);
  // A place that is already valid is returned as it is.
  EXPECT_EQ(WA::PlaceValideOuSuivante(12), 12);
  // The next Monday a public holiday: Tuesday.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi + 7, lundi + 7));
  // The search passes over several invalid days in a row: Saturday, Sunday, then the holiday
  // Monday of week 2.
  EXPECT_EQ(WA::PlaceValideOuSuivante(samedi), S + Ppj);
  EXPECT_FALSE(WA::EstPlaceValide(S + 3));
  // This call takes a place in the week and a week number, so (3, 2) is the same Monday as the
  // calendar place S + 3.
  EXPECT_TRUE(WA::EstPlaceFeriee(3, 2));
  // Nothing valid before the first day of the year.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi, lundi));
  // Place 5 is on the first day, with no day before it. Places start at 0, so -1 cannot be
  // mistaken for one.
  EXPECT_EQ(WA::FinJourValidePrecedent(5), -1);
}

// ---- Occurrence states

TEST_F(Absen, ACoTaughtCourseCombinesTheDecisionsOfItsTwoTeachers) {
  // Tuesday slot 4, Dupont and Martin.
  const std::uint32_t cours = Cours({dupont_, martin_}, Ppj + 4, 1, true);
  // The calendar place of Tuesday slot 4 in week 2. Absences are stored in calendar places,
  // courses in grid places, so a test that mixes them has to convert.
  const std::int32_t c = WA::PlaceAbsenceDePlaceGrille(Ppj + 4, 2);
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  // Zero cannot mean "not absent" here, because it is the decision of an absence for which nothing
  // is decided.
  constexpr std::int32_t Aucune = 99;  // no absence
  struct Cas {
    const char* nom;
    std::int32_t dupont, martin;
    std::uint8_t etat;
    // What each teacher's decision reads as once both are combined. Besides the stored values, -4
    // marks an undecided teacher whose course is still held, and -3 an undecided teacher when both
    // are absent.
    std::int32_t remplacementDupont, remplacementMartin;
  };
  // Supervised study or cancellation decided for one teacher reads back for both, even for one who
  // has no absence: Dupont at -1 with Martin present gives -1 and -1. When the two differ, -1 then
  // -2, the state stays supervised study while both teachers read -2.
  for (const Cas& k : {
           Cas{"both present", Aucune, Aucune, Present, 0, 0},
           Cas{"one absent, nothing decided", 0, Aucune, Maintenu, -4, 0},
           Cas{"both absent, nothing decided", 0, 0, TousAbsents, -3, -3},
           Cas{"one replaced, the other absent", d, 0, Maintenu, d, -4},
           Cas{"one replaced, the other present", d, Aucune, Maintenu, d, 0},
           Cas{"one in supervised study", -1, Aucune, Permanence, -1, -1},
           Cas{"one cancelled", -2, 0, Annule, -2, -2},
           Cas{"supervised study first, then cancelled", -1, -2, Permanence, -2, -2},
       }) {
    SCOPED_TRACE(k.nom);
    // The table is emptied for each case, or the absences of the previous case would still cover
    // the same places.
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    if (k.dupont != Aucune) Absence(dupont_, c, c, k.dupont);
    // Martin's absence starts two places before the course and ends one after it, so his decision
    // has to be found by the absence covering the place, not by one starting there.
    if (k.martin != Aucune) Absence(martin_, c - 2, c + 1, k.martin);
    TEtatAbsenceCoursCoEnseignementPlace e(cours, c);
    ASSERT_EQ(e.Nombre, 2u);
    EXPECT_EQ(e.Professeur(1), dupont_);
    EXPECT_EQ(e.Professeur(2), martin_);
    // Teachers are numbered from 1, and an index past Nombre gives 0 instead of a teacher.
    EXPECT_EQ(e.Professeur(3), 0u);
    EXPECT_EQ(e.EtatCours(), k.etat);
    EXPECT_EQ(e.RemplacementProfesseur(dupont_), k.remplacementDupont);
    EXPECT_EQ(e.RemplacementProfesseur(martin_), k.remplacementMartin);
    // A course with one teacher absent still counts as held. It stops being held when both are
    // absent, or once supervised study or a cancellation is decided.
    EXPECT_EQ(WA::CoursAssureAPlace(cours, c),
              k.etat != TousAbsents && k.etat != Permanence && k.etat != Annule);
    // Both teachers absent with nothing decided counts as cancelled here, although nobody recorded
    // a cancellation.
    EXPECT_EQ(WA::CoursAnnuleAPlace(cours, c), k.etat == TousAbsents || k.etat == Annule);
    EXPECT_EQ(WA::CoursMaintenuAPlace(cours, c), k.etat == Maintenu);
    // The same occurrence is reached by grid place and week, Ppj + 4 in week 2, instead of the
    // calendar place c.
    EXPECT_EQ(WA::EtatCoursAPlace(cours, Ppj + 4, 2, 2, 1), k.etat);
  }
  // Another place of the same course: nobody absent there.
  TEtatAbsenceCoursCoEnseignementPlace e(cours, c);
  // One object can be moved along the occurrences of its course. The absences of the last case lie
  // in week 2, so one week later both teachers are present.
  e.ChangerPlace(c + S);
  EXPECT_EQ(e.EtatCours(), Present);
}

TEST_F(Absen, APlainCourseTakesItsStateFromItsTeachersDecisions) {
  const std::uint32_t cours = Cours({dupont_}, 2, 2);
  // In week 1, while each worked day comes before the weekend, grid place 2 is also calendar place
  // 2. The absence from c to c + 1 covers both places of the course.
  const std::int32_t c = WA::PlaceAbsenceDePlaceGrille(2, 1);
  // The state object knows only co-taught courses.
  Absence(dupont_, c, c + 1, 0);
  TEtatAbsenceCoursCoEnseignementPlace e(cours, c);
  // For a plain course the object holds no teacher and answers Present even though Dupont is
  // absent. The state of a plain course has to come from EtatCoursAPlace.
  EXPECT_EQ(e.Nombre, 0u);
  EXPECT_EQ(e.EtatCours(), Present);
  struct Cas {
    std::int32_t decision;
    std::uint8_t etat;
  };
  // An undecided absence already cancels a plain course, because no second teacher can hold it. A
  // co-taught course with one teacher absent would be Maintenu for the same decision 0.
  for (const Cas& k : {Cas{0, Annule}, Cas{-2, Annule}, Cas{-1, Permanence},
                       Cas{static_cast<std::int32_t>(durand_), Remplace}}) {
    SCOPED_TRACE(k.decision);
    // The modification applies to the current absence, so the absence covering the place is made
    // current first. One absence is reused for the four decisions.
    ASSERT_TRUE(A::AllerAAbsenceCouvrant(dupont_, c));
    ASSERT_TRUE(A::ModifierRemplacantAbsenceCourante(k.decision));
    EXPECT_EQ(WA::EtatCoursAPlace(cours, 2, 1, 0, dupont_), k.etat);
    EXPECT_EQ(WA::EtatCoursAPlace(cours, 2, 1, 2, 1), k.etat);
    // Another teacher, or another week, sees it held.
    EXPECT_EQ(WA::EtatCoursAPlace(cours, 2, 1, 0, martin_), Present);
    // Week 2 has no absence, so the decision given in week 1 does not reach the same course there.
    EXPECT_EQ(WA::EtatCoursAPlace(cours, 2, 2, 0, dupont_), Present);
  }
}

// ---- Decisions checked again

TEST_F(Absen, AMovedCourseResetsExactlyTheDecisionsItLeft) {
  // Dupont: Monday 2..3 and Tuesday 2..3; Martin: Monday 2..3 too.
  const std::uint32_t lundi = Cours({dupont_}, 2, 2);
  Cours({dupont_}, Ppj + 2, 2);
  Cours({martin_}, 2, 2);
  const std::int32_t w2 = S;  // Monday of week 2
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  // Dupont's Monday of week 2: nothing decided around the course, replaced on it.
  Absence(dupont_, w2, w2 + 1);
  // This piece has to be separate from its neighbours because an absence carries a single decision
  // for all its places.
  Absence(dupont_, w2 + 2, w2 + 3, d);
  Absence(dupont_, w2 + 4, w2 + Ppj - 1);
  // Tuesday replaced, and Martin's Monday.
  Absence(dupont_, w2 + Ppj + 2, w2 + Ppj + 3, d);
  // Martin is cancelled on the same places as Dupont's replacement. It must survive the move,
  // since it is his own course, still in place, that supports it.
  Absence(martin_, w2 + 2, w2 + 3, -2);
  // Nothing moved: nothing changes and the base is not marked modified.
  modifiee_ = 0;
  // The counter was set to zero just before, because the setup above also writes to the base. A
  // check that finds nothing to change must not make the base look modified.
  WA::ActualiserAbsences(true);
  EXPECT_EQ(modifiee_, 0);
  // Three pieces on Monday and one on Tuesday. Adjacent pieces with different decisions stay
  // apart.
  EXPECT_EQ(Absences(dupont_).size(), 4u);
  // The Monday course moves to slot 5: its replacement goes back to nothing
  // decided and the day is one absence again; Tuesday and Martin keep theirs.
  Deplacer(lundi, 5);
  modifiee_ = 0;
  // Places 2 and 3 no longer hold a course of Dupont, so the replacement there drops to 0. The
  // three Monday pieces, 0 to 1, 2 to 3 and 4 to the end of the day, then carry the same decision
  // and join into one.
  WA::ActualiserAbsences(true);
  EXPECT_GT(modifiee_, 0);
  EXPECT_EQ(Absences(dupont_),
            (std::vector<Vue>{{w2, w2 + Ppj - 1, 0}, {w2 + Ppj + 2, w2 + Ppj + 3, d}}));
  EXPECT_EQ(Absences(martin_), (std::vector<Vue>{{w2 + 2, w2 + 3, -2}}));
}

TEST_F(Absen, EachWeekOfADecisionIsCheckedAgainstThatWeeksCourses) {
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  // Weeks 1 to 10 only: a decision of week 20 on those places has no course.
  Cours({dupont_}, 2, 2, false, 1, 10);
  // Week 20 begins at place 19 * S. The later absence is created first, yet the views below come
  // back in order of place.
  Absence(dupont_, 19 * S + 2, 19 * S + 3, d);
  Absence(dupont_, 2, 3, d);
  WA::ActualiserAbsences(false);
  // Losing its decision does not delete an absence: the teacher is still absent in week 20, with 0
  // as decision. The same places in week 1 keep theirs, because the course exists in that week.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{2, 3, d}, {19 * S + 2, 19 * S + 3, 0}}));
}

TEST_F(Absen, ADecisionOverAWeekEndIsCheckedOnBothSides) {
  // Friday slot 9 and Monday slots 0..3.
  Cours({dupont_}, 4 * Ppj + 9, 1);
  // Four places long, so together with Friday's course it covers every worked place of the absence
  // below.
  const std::uint32_t lundi = Cours({dupont_}, 0, 4);
  // From Friday of week 1, slot 9, to Monday of week 2, slot 3.
  Absence(dupont_, 4 * Ppj + 9, S + 3, -1);
  WA::ActualiserAbsences(false);
  // Saturday and Sunday lie inside the absence and hold no course, but days without work do not
  // count against the decision.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{4 * Ppj + 9, S + 3, -1}}));
  // Monday's course moves: the weekend no longer hides it.
  Deplacer(lundi, 2 * Ppj);
  WA::ActualiserAbsences(false);
  // Friday's course is still there, but Monday slots 0 to 3 are now bare. One uncovered side is
  // enough to reset the whole absence, since its decision cannot be kept for half of it.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{4 * Ppj + 9, S + 3, 0}}));
}

TEST_F(Absen, AChangedCourseChecksOnlyItsOwnTeachers) {
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  const std::uint32_t dupont = Cours({dupont_}, 2, 2);
  const std::uint32_t martin = Cours({martin_}, 2, 2);
  Absence(dupont_, 2, 3, d);
  Absence(martin_, 2, 3, d);
  // Both courses leave their places, so both decisions are out of date. Only the scope of the
  // check can then explain why one of them remains.
  Deplacer(dupont, 6);
  Deplacer(martin, 6);
  // ActualiserAbsencesDuCours takes only the weeks and works on the current course, so the course
  // has to be made current just before.
  ASSERT_TRUE(WinCours::AllerAuCours(dupont));
  WA::ActualiserAbsencesDuCours(TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{2, 3, 0}}));
  // Martin's decision keeps its old value until a check covers him: this call is no substitute for
  // the general one when several courses have moved.
  EXPECT_EQ(Absences(martin_), (std::vector<Vue>{{2, 3, d}}));
}

// ---- Half-days

TEST_F(Absen, HalfDaysOfAbsenceCountMorningsAndAfternoons) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::int32_t, std::int32_t>> absences;
    std::int32_t demiJournees;
  };
  const std::int32_t mercredi = 2 * Ppj;
  // A half-day counts once however little of it is missed. Slots 4 and 5 are the midday break:
  // alone they count for one, but next to a missed morning they add nothing. Friday from slot 6 to
  // Monday slot 3 gives one afternoon and one morning, with nothing for the weekend.
  for (const Cas& k : {
           Cas{"a whole Wednesday", {{mercredi, mercredi + Ppj - 1}}, 2},
           Cas{"the midday break only", {{mercredi + 4, mercredi + 5}}, 1},
           Cas{"a morning and its break", {{mercredi, mercredi + 5}}, 1},
           Cas{"two mornings in two absences", {{0, 1}, {S, S + 2}}, 2},
           Cas{"a Saturday", {{5 * Ppj, 5 * Ppj + 9}}, 0},
           Cas{"Friday noon to Monday noon", {{4 * Ppj + 6, S + 3}}, 2},
       }) {
    SCOPED_TRACE(k.nom);
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    for (auto [debut, fin] : k.absences) Absence(dupont_, debut, fin);
    // The count is computed for the current teacher, then read back from him, so he must be
    // current before both calls.
    ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
    WA::CalculerDemiJourneesAbsenceProfesseurCourant();
    EXPECT_EQ(P::DemiJourneesAbsenceProfesseurCourant(), k.demiJournees);
  }
}

TEST_F(Absen, HalfDaysNotWorkedFollowTheMiddayLimits) {
  Grille(0, 20);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The midday limits split the 20 slots into a morning of 0 to 7, a break of 8 and 9, and an
  // afternoon of 10 to 19. The second limit is the first slot after the break.
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  TypeGeometrieGrille& g = WinPreference::DimensionsGrille(0, 0);
  g.PlacesParJour = 20;
  // Six days, so that the Saturday afternoon set below belongs to the grid and is counted.
  g.NombreJours = 6;
  // Both tables are cleared first, so that the totals below depend only on the half-days set here.
  std::fill(std::begin(infos.MatinsNonTravailles), std::end(infos.MatinsNonTravailles), 0);
  std::fill(std::begin(infos.ApresMidisNonTravailles), std::end(infos.ApresMidisNonTravailles), 0);
  infos.ApresMidisNonTravailles[2] = infos.ApresMidisNonTravailles[5] = 1;
  EXPECT_TRUE(WinGrill::DemiJourneeNonOuvree(2 * 20 + 12, 0));
  // Slot 9 belongs to the break. It stays open while only one half of its day is closed.
  EXPECT_FALSE(WinGrill::DemiJourneeNonOuvree(2 * 20 + 9, 0));
  EXPECT_FALSE(WinGrill::DemiJourneeNonOuvree(2 * 20 + 3, 0));
  // Wednesday and Saturday afternoons, ten slots each: 20 places.
  EXPECT_EQ(WinGrill::NombrePlacesNonOuvrees(0), 2 * (20 - 10));
  // Both halves of Wednesday: the break too.
  infos.MatinsNonTravailles[2] = 1;
  EXPECT_TRUE(WinGrill::DemiJourneeNonOuvree(2 * 20 + 9, 0));
  // Wednesday now gives 8 for the morning, 10 for the afternoon and 2 for the break, so the whole
  // day; Saturday afternoon adds 10, for 30 places.
  EXPECT_EQ(WinGrill::NombrePlacesNonOuvrees(0), 8 + (20 - 10) + (10 - 8) + (20 - 10));
}

// ---- The school year cut

TEST_F(Absen, CuttingTheYearKeepsThePartsOfAbsencesInsideIt) {
  // Wholly in week 2, before the first week kept, so this absence is deleted. Its number is kept
  // to check that.
  const std::uint32_t semaine2 = Absence(dupont_, S + 1, S + 3);
  // Begins on Friday of week 2 and ends on the Tuesday of week 3: only the part from week 3 on
  // remains.
  Absence(dupont_, S + 4 * Ppj, 2 * S + 12);
  // Begins on Monday of week 40 and runs into week 42, so it is cut at its end.
  Absence(dupont_, 39 * S + 5, 41 * S + 2);
  // Weeks 3 to 40 are kept, both included. What lies inside them is also shifted, since places are
  // counted from the start of the year.
  WA::RecadrerAbsences(3, 40);
  EXPECT_FALSE(A::ExisteAbsence(semaine2));
  // Week 3 becomes week 1; week 40 ends on its Friday.
  const std::int32_t d = 2 * S;
  // Two weeks are taken off the places kept. The first absence, from S + 4 * Ppj to 2 * S + 12,
  // becomes 0 to 12. The second stops at Friday slot 9 of the old week 40, not on its Sunday: a
  // cut end is brought back to a worked day.
  EXPECT_EQ(Absences(dupont_),
            (std::vector<Vue>{{0, 2 * S + 12 - d, 0}, {39 * S + 5 - d, 39 * S + 4 * Ppj + 9 - d, 0}}));
}


// ---- Decisions given to places

TEST_F(Absen, ADecisionCutsTheAbsenceAroundItsPlace) {
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  const std::int32_t vendredi = 4 * Ppj;
  struct Cas {
    const char* nom;
    std::int32_t debut, fin, place;
    // The teacher's absences in order of place after the decision, as start, end and decision.
    // Undecided pieces show 0.
    std::vector<Vue> attendu;
  };
  // A decision in the middle gives three pieces, at either end two, and over a single place no cut
  // at all. Next to a weekend, the pieces stop on Friday slot 9 and resume on Monday at S, so the
  // days without work in between belong to no piece.
  for (const Cas& k : {
           Cas{"inside", 0, 7, 3, {{0, 2, 0}, {3, 3, d}, {4, 7, 0}}},
           Cas{"its first place", 0, 7, 0, {{0, 0, d}, {1, 7, 0}}},
           Cas{"its last place", 0, 7, 7, {{0, 6, 0}, {7, 7, d}}},
           Cas{"its only place", 5, 5, 5, {{5, 5, d}}},
           Cas{"before a week end", vendredi + 5, S + 2, vendredi + 9,
               {{vendredi + 5, vendredi + 8, 0}, {vendredi + 9, vendredi + 9, d}, {S, S + 2, 0}}},
           Cas{"after a week end", vendredi + 5, S + 2, S,
               {{vendredi + 5, vendredi + 9, 0}, {S, S, d}, {S + 1, S + 2, 0}}},
       }) {
    SCOPED_TRACE(k.nom);
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    Absence(dupont_, k.debut, k.fin);
    // True means the decision was stored. The absence covering the place is found from the teacher
    // and the place, so the caller passes no absence number.
    EXPECT_TRUE(WinRemplacement::AffecterDecisionAPlaceDuProfesseur(k.place, dupont_, d, -1));
    EXPECT_EQ(Absences(dupont_), k.attendu);
  }
  // Given place by place to the whole morning, the pieces join again.
  NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
  Absence(dupont_, 0, 7);
  // The first argument lists the places that receive the decision, and the two bounds give the
  // range it is worked in. Only place 3 is listed, so the rest of 0 to 7 stays undecided.
  WinRemplacement::AffecterRemplacementAuxPlaces({3}, 0, 7, dupont_, d, {-1});
  EXPECT_EQ(Absences(dupont_).size(), 3u);
  // Giving the same substitute to the other seven places leaves neighbours with equal decisions,
  // which are joined back into one absence.
  WinRemplacement::AffecterRemplacementAuxPlaces({0, 1, 2, 4, 5, 6, 7}, 0, 7, dupont_, d, {});
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{0, 7, d}}));
  // Nothing decided over the range: back to one absence of nothing decided.
  WinRemplacement::AffecterRemplacementAuxPlaces({}, 2, 4, dupont_, 0, {});
  // With an empty list, the range 2 to 4 itself is reset. It is cut out of the joined absence, and
  // the pieces on both sides keep the substitute.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{0, 1, d}, {2, 4, 0}, {5, 7, d}}));
}

TEST_F(Absen, ARefusedDecisionLeavesTheAbsenceWhole) {
  Absence(dupont_, 0, 7);
  // The absent teacher is not his own substitute.
  EXPECT_FALSE(WinRemplacement::AffecterDecisionAPlaceDuProfesseur(
      3, dupont_, static_cast<std::int32_t>(dupont_), -1));
  // The absence is still one piece from 0 to 7: a refusal must not leave it cut around place 3.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{0, 7, 0}}));
  // A piece the table refuses (the default teacher as substitute): the
  // absence keeps every place.
  EXPECT_FALSE(WinRemplacement::AffecterDecisionAPlaceDuProfesseur(
      3, dupont_, static_cast<std::int32_t>(P::NumeroProfesseurParDefaut()), -1));
  // Had the cut remained without its middle piece, the teacher would no longer be recorded as
  // absent at place 3.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{0, 7, 0}}));
}

TEST_F(Absen, SupervisedStudyOrCancellationTakesTheWholeCoTaughtCourse) {
  const std::int32_t d = static_cast<std::int32_t>(durand_);
  Cours({dupont_, martin_}, Ppj + 4, 1, true);
  const std::int32_t c = Ppj + 4;  // Tuesday of week 1
  struct Cas {
    // Martin's decision before, the one then given to Dupont, and what must be left of Martin's
    // afterwards.
    std::int32_t martin, decision, martinApres;
  };
  // A decision for the whole course overrides a substitute given to the other teacher, so Martin's
  // d goes back to 0. His supervised study also gives way to a cancellation (-1 then -2 leaves 0),
  // but his cancellation stays when Dupont gets supervised study (-2 then -1 leaves -2).
  for (const Cas& k : {Cas{d, -1, 0}, Cas{-1, -1, -1}, Cas{d, -2, 0}, Cas{-1, -2, 0},
                       Cas{-2, -1, -2}}) {
    SCOPED_TRACE(testing::Message() << k.martin << " then " << k.decision);
    NetBase::Courante()->TableParNom("ABSENCE")->RecreerStock();
    // Martin's decision has to be in place before Dupont's is given, because the test is about
    // what the second does to the first.
    Absence(martin_, c, c, k.martin);
    Absence(dupont_, c, c);
    const std::int32_t decision = k.decision;
    WinRemplacement::AffecterRemplacementAuxPlaces({c}, c, c, dupont_, decision, {-1});
    EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{c, c, decision}}));
    EXPECT_EQ(Absences(martin_), (std::vector<Vue>{{c, c, k.martinApres}}));
  }
}

TEST_F(Absen, ATeacherBecomingAbsentReleasesTheReplacementsHeGave) {
  const std::int32_t m = static_cast<std::int32_t>(martin_);
  // Martin replaces Dupont on Tuesday slot 4, within an absence of the day.
  Absence(dupont_, Ppj, Ppj + 3);
  // The day is stored as three pieces because only this one has a substitute.
  Absence(dupont_, Ppj + 4, Ppj + 4, m);
  Absence(dupont_, Ppj + 5, Ppj + 9);
  std::vector<TRemplacementSupprime> liste;
  // The range is the whole Tuesday of week 1, with its end included. The teacher passed is the
  // substitute, not the absent teacher whose records change.
  WinRemplacement::LibererRemplacementsDuProfesseur(Ppj, 2 * Ppj - 1, martin_, liste);
  // With the replacement gone, the three pieces carry the same decision and become one absence of
  // the day.
  EXPECT_EQ(Absences(dupont_), (std::vector<Vue>{{Ppj, Ppj + 9, 0}}));
  ASSERT_EQ(liste.size(), 1u);
  // The list names the absent teacher who lost his substitute, with the place and week of that
  // loss, which can no longer be read from the joined absence.
  EXPECT_EQ(liste[0].Professeur, dupont_);
  EXPECT_EQ(liste[0].Debut, Ppj + 4);
  EXPECT_EQ(liste[0].Semaine, 1);
  // Offering the same absence number again adds no second entry, so a caller may collect from
  // several ranges into one list.
  WinRemplacement::AjouterRemplacementSupprime(liste[0].Absence, liste, Ppj, 2 * Ppj - 1);
  EXPECT_EQ(liste.size(), 1u);
}

// ---- Substitutes proposed

// The substitutes sought for a teacher absent the Monday of week 1, at the
// two places of his course on slots 2 and 3.
TContexteRemplacement ContexteDuLundi(std::uint32_t professeur, std::uint32_t cours) {
  TContexteRemplacement c;
  c.PlaceDebut = 0;
  // The last place is included: the range covers the whole Monday.
  c.PlaceFin = Ppj - 1;
  c.Professeur = professeur;
  c.Places = {2, 3};
  // One course number for each entry of Places, so the two lists must keep the same length. The
  // course is two slots long and appears twice.
  c.Cours = {cours, cours};
  return c;
}

TEST_F(Absen, CandidatesAreOfferedThePlacesTheOptionsAllow) {
  // Dupont absent on Monday of week 1, his course at slots 2 and 3; Durand
  // is the candidate.
  const std::uint32_t cours = Cours({dupont_}, 2, 2);
  Absence(dupont_, 0, Ppj - 1);
  const TContexteRemplacement base = ContexteDuLundi(dupont_, cours);
  struct Cas {
    const char* nom;
    // Sets up Durand's situation and the options of one case. It receives the copy of the context,
    // so an option set here does not carry over to the next case.
    std::function<void(TContexteRemplacement&)> preparer;
    std::vector<std::int32_t> attendu;
  };
  const std::vector<std::int32_t> tout{2, 3}, rien{};
  // Marks Durand as a potential substitute. A failed ASSERT in a lambda leaves only the lambda, so
  // the case itself would still run.
  const auto potentiel = [this] {
    ASSERT_TRUE(P::AllerAuProfesseur(durand_));
    ASSERT_TRUE(P::ModifierRemplacantPotentielProfesseurCourant(true));
  };
  // Places are judged one by one: being busy, absent or already replacing at slot 3 removes that
  // place and still leaves slot 2.
  for (const Cas& k : std::vector<Cas>{
           {"not a potential substitute", [](auto&) {}, rien},
           {"a potential substitute, free", [&](auto&) { potentiel(); }, tout},
           {"a course at slot 3",
            [&](auto&) {
              potentiel();
              Cours({durand_}, 3, 1);
            },
            {2}},
           {"absent at slot 2",
            [&](auto&) {
              potentiel();
              Absence(durand_, 2, 2);
            },
            {3}},
           {"replacing Martin at slot 3",
            [&](auto&) {
              potentiel();
              Absence(martin_, 3, 3, static_cast<std::int32_t>(durand_));
            },
            {2}},
           {"every teacher with one occurrence, even busy",
            [&](TContexteRemplacement& c) {
              // Durand has a course on slot 2 and is not marked as a potential substitute, yet
              // both places are offered: TousLesProfs sets both conditions aside.
              Cours({durand_}, 2, 2);
              c.TousLesProfs = true;
            },
            tout},
           {"present on the day: no course that day",
            [&](TContexteRemplacement& c) {
              potentiel();
              // His only course is on Tuesday, so he does not come in on Monday, and being free
              // then is not enough.
              Cours({durand_}, Ppj + 1, 1);
              c.Present = true;
            },
            rien},
           {"present on the day: a course at slot 8",
            [&](TContexteRemplacement& c) {
              potentiel();
              Cours({durand_}, 8, 1);
              c.Present = true;
            },
            tout},
           {"present in the half-day: a course in the afternoon only",
            [&](TContexteRemplacement& c) {
              potentiel();
              // Slot 8 is in the afternoon and the places sought are in the morning. The same
              // course satisfies Present in the case above, but not this narrower option.
              Cours({durand_}, 8, 1);
              c.PresentDemiJournee = true;
            },
            rien},
           {"in a hole between slots 1 and 4",
            [&](TContexteRemplacement& c) {
              potentiel();
              // Courses at 1 and 4 enclose slots 2 and 3. A hole needs a course on each side, as
              // the next case shows by leaving out the first.
              Cours({durand_}, 1, 1);
              Cours({durand_}, 4, 1);
              c.AyantUnTrou = true;
            },
            tout},
           {"no course before the place: no hole",
            [&](TContexteRemplacement& c) {
              potentiel();
              Cours({durand_}, 4, 1);
              c.AyantUnTrou = true;
            },
            rien},
           {"a priority 1 range over slot 2",
            [&](TContexteRemplacement& c) {
              potentiel();
              ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
                  0, durand_, 3, 2, 2, TypeDomaineHebdomadaire::Intervalle(1, 52)));
              // The range covers slot 2 alone, so slot 3 is dropped although Durand is free there.
              c.AyantP1 = true;
            },
            {2}},
           {"a priority 2 range asked, only priority 1",
            [&](TContexteRemplacement& c) {
              potentiel();
              // The range covers both places, so only its priority can explain the empty answer: a
              // priority 1 range does not satisfy a request for priority 2.
              ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
                  0, durand_, 3, 2, 3, TypeDomaineHebdomadaire::Intervalle(1, 52)));
              c.AyantP2 = true;
            },
            rien},
           {"the course's subject among his",
            [&](TContexteRemplacement& c) {
              potentiel();
              ASSERT_TRUE(WinRelationRemplacantMatiere::CreerRelation(durand_, maths_));
              c.Matieres = true;
            },
            tout},
           {"other subjects only",
            [&](TContexteRemplacement& c) {
              potentiel();
              // The new subject is the current one after its creation, which is how its number is
              // read for the relation below.
              ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
              ASSERT_TRUE(WinRelationRemplacantMatiere::CreerRelation(
                  durand_, WinMatiere::Unite().NumeroCourant()));
              c.Matieres = true;
            },
            rien},
       }) {
    SCOPED_TRACE(k.nom);
    // Each case starts from a fresh copy, with the places and course of Dupont and no option set
    // by an earlier case.
    TContexteRemplacement c = base;
    k.preparer(c);
    // The search works on the current teacher. The preparation creates records and may move that
    // position, so Durand is made current again.
    ASSERT_TRUE(P::AllerAuProfesseur(durand_));
    EXPECT_EQ(WinRemplacement::PlacesProposeesAuProfesseurCourant(c), k.attendu);
    // Back to a Durand with nothing.
    ASSERT_TRUE(P::AllerAuProfesseur(durand_));
    P::ModifierRemplacantPotentielProfesseurCourant(false);
    // Availability ranges and subject relations are dropped for everyone, which is enough here
    // since only Durand was given any.
    for (const char* table : {"DISPONIBILITE", "RELATIONREMPLACANTMATIERE"})
      if (auto* t = NetBase::Courante()->TableParNom(table)) t->RecreerStock();
    // The numbers of his courses are collected first and the courses deleted after the walk, so
    // that the walk does not lose the records it is reading.
    std::vector<std::uint32_t> siens;
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        0, durand_, 0,
        [&](void*) {
          siens.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, true, true, TypeDomaineHebdomadaire::Intervalle(1, 52));
    for (std::uint32_t n : siens) WinCours::SupprimerCours(n, true);
    A::ParcourirAbsences(0, [this] {
      // Dupont's own absence is spared: the context of the following cases is built on it.
      if (A::Unite().Tampon()->Professeur != dupont_) A::SupprimerAbsenceCourante(true);
      return false;
    });
  }
  // The absent teacher himself is never offered anything.
  ASSERT_TRUE(P::AllerAuProfesseur(dupont_));
  // Even marked as a potential substitute, Dupont gets no place in his own absence.
  P::ModifierRemplacantPotentielProfesseurCourant(true);
  EXPECT_EQ(WinRemplacement::PlacesProposeesAuProfesseurCourant(base), rien);
}


// ---- The feasibility of a substitute writes nothing

TEST_F(Absen, SeekingSubstitutesLeavesASavedBaseByteForByte) {
  DossierTemporaire dossier;
  // Dupont's course with a room, absent on Monday; Martin and Durand
  // potential substitutes, one of them busy at the same time.
  const std::uint32_t cours = Cours({dupont_}, 2, 2);
  Cours({martin_}, 3, 1);
  Absence(dupont_, 0, Ppj - 1);
  for (std::uint32_t p : {martin_, durand_}) {
    ASSERT_TRUE(P::AllerAuProfesseur(p));
    ASSERT_TRUE(P::ModifierRemplacantPotentielProfesseurCourant(true));
  }
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Avant.ZEM")));
  // The parent and the number of courses are noted because seeking a substitute must neither
  // divide a course nor create one.
  const std::uint32_t pere = WinCours::Unite().Valeur(cours, &TCours::CoursPere);
  const std::uint32_t nombreCours = WinCours::Unite().Nombre();
  TContexteRemplacement c = ContexteDuLundi(dupont_, cours);
  // The setup and the marks given to the teachers count as modifications, so the counter restarts
  // just before the searches.
  modifiee_ = 0;
  std::size_t offertes = 0;
  // Round 0 has no option and rounds 1 to 6 have one each. Every flag is assigned in every round,
  // which switches off the one before.
  for (int option = 0; option < 7; ++option) {
    c.TousLesProfs = option == 1;
    c.Present = option == 2;
    c.PresentDemiJournee = option == 3;
    c.AyantUnTrou = option == 4;
    c.AyantP1 = option == 5;
    c.AyantP2 = option == 6;
    for (std::uint32_t p : {martin_, durand_}) {
      ASSERT_TRUE(P::AllerAuProfesseur(p));
      offertes += WinRemplacement::PlacesProposeesAuProfesseurCourant(c).size();
      // Durand is free, so the place must be replaceable for him. For Martin either answer is
      // accepted: the call matters there for what it might write.
      EXPECT_TRUE(WinRemplacement::PlaceRemplacable(2, 1, dupont_, cours) || p == martin_);
    }
  }
  // Without this, searches that offered nothing would pass the checks below without having tested
  // anything.
  EXPECT_GT(offertes, 0u);
  EXPECT_EQ(modifiee_, 0);
  EXPECT_EQ(WinCours::Unite().Nombre(), nombreCours);
  EXPECT_EQ(WinCours::Unite().Valeur(cours, &TCours::CoursPere), pere);
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Apres.ZEM")));
  // Comparing the files finds a change that neither the counter nor the two values above would
  // show. It relies on an unchanged base being written the same way twice.
  EXPECT_EQ(LireOctets(dossier.fichier("Avant.ZEM")), LireOctets(dossier.fichier("Apres.ZEM")));
}

// ---- Walks of the courses

TEST_F(Absen, TheCoursesLinkedToACourseAreThoseOfItsResourcesInItsWeeks) {
  namespace RCR = WinRelationCoursRessource;
  // Dupont teaches a and b, Martin c; a and c share a room in weeks 1..10
  // only.
  const std::uint32_t a = Cours({dupont_}, 2, 2), b = Cours({dupont_}, Ppj + 2, 2),
                      c = Cours({martin_}, 3, 1);
  ASSERT_TRUE(WinSalle::CreerSalle("S1"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  for (std::uint32_t k : {a, c})
    ASSERT_TRUE(RCR::CreerRelation(k, salle, RCR::Salle, TypeDomaineHebdomadaire::Intervalle(1, 10)));
  // Gives the courses met in a walk from a, for the weeks asked. A set is used because the order
  // and any repeated visit do not matter.
  const auto lies = [&](const TypeDomaineHebdomadaire& w) {
    std::set<std::uint32_t> vus;
    // EXPECT is needed in this lambda: ASSERT returns without a value and would not compile in a
    // function that returns a set.
    EXPECT_TRUE(WinCours::AllerAuCours(a));
    // A callback that always answers false lets the walk reach its end, and the walk itself then
    // returns false.
    EXPECT_FALSE(WinParco::ParcourirCoursLiesAuCoursCourant(
        WinCours::Enseignement,
        [&](void*) {
          vus.insert(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, w));
    // The current course is left current.
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), a);
    return vus;
  };
  // The starting course is among those visited. b comes through the teacher, c through the room
  // shared in weeks 1 to 10.
  EXPECT_EQ(lies(TypeDomaineHebdomadaire::Intervalle(1, 52)), (std::set<std::uint32_t>{a, b, c}));
  // In week 20 the room link is over, so c disappears while the teacher still links a and b.
  EXPECT_EQ(lies(TypeDomaineHebdomadaire{20}), (std::set<std::uint32_t>{a, b}));
  // A true answer stops the walk; walks nest twelve deep at most.
  int niveaux = 0;
  // A std::function, because the callback passes itself to the walk it starts and needs a name to
  // do so.
  std::function<bool(void*)> plusLoin = [&](void*) {
    ++niveaux;
    WinParco::ParcourirCoursLiesAuCoursCourant(WinCours::Enseignement, plusLoin, nullptr, false,
                                               TypeDomaineHebdomadaire{1});
    // Stopping at the first course means each level calls back once, so niveaux measures depth and
    // not the number of courses. Without a limit on nesting this would never end.
    return true;
  };
  ASSERT_TRUE(WinCours::AllerAuCours(a));
  EXPECT_TRUE(WinParco::ParcourirCoursLiesAuCoursCourant(WinCours::Enseignement, plusLoin, nullptr,
                                                         false, TypeDomaineHebdomadaire{1}));
  // A walk asked for beyond the limit does not call back, so the count stops exactly there.
  EXPECT_EQ(niveaux, WinParco::ProfondeurMaximale);
}

TEST_F(Absen, ARoomGroupLinkedInTheWeeksIsFound) {
  namespace RCR = WinRelationCoursRessource;
  const std::uint32_t a = Cours({dupont_}, 2, 2);
  ASSERT_TRUE(WinSalle::CreerSalle("Gymnase"));
  const std::uint32_t gymnase = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(RCR::CreerRelation(a, gymnase, RCR::Salle, TypeDomaineHebdomadaire::Intervalle(1, 10)));
  // The room is linked to a course, but with a single occurrence it is not a group.
  EXPECT_FALSE(WinParco::ExisteCoursAvecGroupeDeSalles(TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // The number of occurrences is changed on the current room, so the room is made current by its
  // name first.
  ASSERT_TRUE(WinSalle::AllerALaSalleDeNom("Gymnase"));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(3));
  EXPECT_TRUE(WinParco::ExisteCoursAvecGroupeDeSalles(TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // The room is now a group, but its link ends at week 10: both conditions must hold in the weeks
  // asked.
  EXPECT_FALSE(WinParco::ExisteCoursAvecGroupeDeSalles(TypeDomaineHebdomadaire{20}));
}

// ---- The displayed weeks when the year is cut

TEST_F(Absen, CuttingTheYearRenumbersTheDisplayedWeeks) {
  using D = TypeDomaineHebdomadaire;
  // The whole part of the date is the day. Dropping the fraction keeps the weeks counted from
  // midnight.
  const double debut = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  // Today in week `w` of the former year.
  const auto jour = [&](int w) { return debut + 7.0 * (w - 1) + 2; };
  const struct {
    const char* Nom;
    D Avant;
    // The first and last weeks kept, in the old numbering, and the number of weeks the former year
    // had. A kept week w becomes w - Premiere + 1: with 5 to 40 kept, week 6 becomes 2 and week 40
    // becomes 36.
    int Premiere, Derniere, Anciennes;
    // Used only when none of the displayed weeks is kept. With 5 to 44 kept, week 10 gives 6 and
    // week 2 is brought up to the first, 1; with 5 to 20 kept, week 30 is brought down to the
    // last, 16.
    double Aujourdhui;
    D Apres;
  } cas[] = {
      {"every week stays every week", D::Intervalle(1, 52), 5, 44, 44, jour(10), D::Intervalle(1, 52)},
      {"the former year becomes the new one", D::Intervalle(1, 44), 5, 40, 44, jour(10),
       D::Intervalle(1, 36)},
      {"weeks kept are renumbered, the others dropped", D{3, 6, 7, 40, 41}, 5, 40, 44, jour(10), D{2, 3, 36}},
      {"outside: today's week renumbered", D{3}, 5, 44, 44, jour(10), D{6}},
      {"outside: today well before the kept weeks", D{3}, 5, 44, 44, jour(2), D{1}},
      {"outside: today after them", D{3}, 5, 20, 44, jour(30), D{16}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    // The three displays keep their own weeks, and all of them must be renumbered, or one would
    // show other dates than before the cut.
    WA::SemainesGrilleAbsences = WA::SemainesPlanningAbsences = WA::SemainesGrilleAbsenceClasse = k.Avant;
    WA::RecadrerSemainesAbsences(k.Premiere, k.Derniere, k.Anciennes, k.Aujourdhui);
    EXPECT_EQ(WA::SemainesGrilleAbsences, k.Apres);
    EXPECT_EQ(WA::SemainesPlanningAbsences, k.Apres);
    EXPECT_EQ(WA::SemainesGrilleAbsenceClasse, k.Apres);
  }
  // These weeks are shared and outlive the test, so they are put back for the tests that follow.
  WA::InitialiserSemainesAffichees();
}

// The actualised timetable opens on the week the absences grid works on:
// the first of its weeks; no week leaves it where it was.
TEST_F(Absen, TheActualisedTimetableFollowsTheWeekOfTheAbsencesGrid) {
  using D = TypeDomaineHebdomadaire;
  const struct {
    // The weeks given to the absences grid, then those of the timetable before and after. Several
    // weeks leave only the first, so 10 to 13 gives 10.
    D Grille, Avant, Apres;
  } cas[] = {
      {D{12}, D{36}, D{12}},
      {D::Intervalle(10, 13), D{36}, D{10}},
      {D{}, D{36}, D{36}},
  };
  for (const auto& k : cas) {
    // Week 36 is in none of the choices, so finding it afterwards shows that the timetable was
    // left alone.
    WA::SemainesGrilleAbsenceClasse = k.Avant;
    WA::ChoisirSemainesGrilleAbsences(k.Grille);
    EXPECT_EQ(WA::SemainesGrilleAbsences, k.Grille);
    EXPECT_EQ(WA::SemainesGrilleAbsenceClasse, k.Apres);
  }
  WA::InitialiserSemainesAffichees();
}

// ---- Deleting the absences of the selected teachers

// A display that counts its refreshes.
struct AffichageCompte : IFicheAffichage {
  int Actualisations = 0;
  const char* ClasseFiche() const override { return "AffichageCompte"; }
  void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
  void Entrer() override {}
  void Sortir() override {}
  // The argument is ignored: the test only needs to know how often a refresh was asked.
  void Actualiser(std::int32_t) override { ++Actualisations; }
  bool EstVisible() override { return true; }
  void Attacher(QWidget*) override {}
  void Detacher() override {}
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return true; }
};

// A teachers list that counts its refreshes.
struct ListeCompte : IAffichageListe {
  int Actualisations = 0;
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage&) override {}
  void RecupereSelection(TListeNumeros&) override {}
  void AppliquerSelection(const TListeNumeros&) override {}
  bool RecupereRessource(std::uint32_t, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                         std::uint32_t&) override {
    return false;
  }
  // Counted apart from the display, so that a refresh of one cannot hide a missing refresh of the
  // other.
  void Actualiser(std::uint8_t) override { ++Actualisations; }
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t&, std::int32_t&, std::int32_t&) override {}
  std::int32_t RemplirAvecTout(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal&) override { return 0; }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}
};

TEST_F(Absen, TheSelectedTeachersLoseEveryAbsenceOnceConfirmed) {
  // The teachers list and the absence display beside it show the deletion.
  AffichageCompte affichage;
  auto liste = std::make_shared<ListeCompte>();
  TCompositionAffichage composition;
  // The composition keeps the address of a local display, and is itself registered by address
  // below. Both must outlive their registration, which is removed at the end of the test.
  composition.Fiche = &affichage;
  composition.Liste = liste;
  WinAffichage::DefinirCompositionCourante(&composition);
  Absence(dupont_, 0, 3);
  // Durand is the substitute here. He is not selected, and deleting this absence must leave his
  // own untouched.
  Absence(dupont_, S, S + 3, static_cast<std::int32_t>(durand_));
  Absence(martin_, 2, 5);
  Absence(durand_, 4, 4);
  // A reference to the list's real selection, not a copy: what is inserted here is what the
  // deletion reads.
  TListeNumeros& selection = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(selection);
  Traces::InsererTrie(dupont_, selection);
  Traces::InsererTrie(martin_, selection);
  // Answered No: nothing is deleted.
  reponses_.Repondre(mrNo);
  WinAffAbsence::SupprimerAbsencesProfesseursSelectionnes();
  // Two absences of Dupont, one of Martin and one of Durand.
  EXPECT_EQ(A::NombreDAbsences(), 4u);
  // The answer has to be prepared before the call, which asks for confirmation while it runs.
  reponses_.Repondre(mrYes);
  WinAffAbsence::SupprimerAbsencesProfesseursSelectionnes();
  EXPECT_TRUE(Absences(dupont_).empty());
  EXPECT_TRUE(Absences(martin_).empty());
  EXPECT_EQ(Absences(durand_), (std::vector<Vue>{{4, 4, 0}}));
  // One refresh for the whole deletion, not one for each teacher or absence, and none for the
  // refused attempt.
  EXPECT_EQ(affichage.Actualisations, 1);
  EXPECT_EQ(liste->Actualisations, 1);
  Traces::ViderListe(selection);
  // The registered composition is a local variable, so it is withdrawn before it disappears.
  WinAffichage::DefinirCompositionCourante(nullptr);
}


// ---- A generated school

TEST(AbsencesGenerees, TheGeneratorsDecisionsFitTheTimetableAndNeverOverlap) {
  ReponsesScriptees reponses;
  BasesDeTest bases(false);
  bases.Nouvelle(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(7, generateur::College(), base, &erreur)) << erreur;
  // A local view with the teacher added, since this test looks at the absences of the whole school
  // at once.
  struct Vue {
    std::uint32_t Professeur;
    std::int32_t Debut, Fin, Decision;
    bool operator==(const Vue&) const = default;
  };
  const auto vues = [] {
    std::vector<Vue> v;
    // The order by teacher, then start, is what lets the overlap check below compare only
    // neighbours.
    A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
      const TAbsence& a = *A::Unite().Tampon();
      v.push_back({a.Professeur, a.PlaceDebut, a.PlaceFin, A::RemplacantAbsenceCourante()});
      return false;
    });
    return v;
  };
  const std::vector<Vue> avant = vues();
  ASSERT_FALSE(avant.empty());
  int decidees = 0, remplacees = 0;
  for (std::size_t i = 0; i < avant.size(); ++i) {
    // Any decision counts here, supervised study and cancellation included. The next line counts
    // only substitutes, whose numbers are positive.
    decidees += avant[i].Decision != 0;
    remplacees += avant[i].Decision > 0;
    EXPECT_NE(avant[i].Decision, static_cast<std::int32_t>(avant[i].Professeur));
    if (i > 0 && avant[i].Professeur == avant[i - 1].Professeur) {
      // The end of an absence is included in it, so the next one must start strictly after: an
      // equal place would be an overlap.
      EXPECT_GT(avant[i].Debut, avant[i - 1].Fin) << "overlap at " << avant[i].Debut;
    }
  }
  EXPECT_GT(decidees, 0);
  EXPECT_GT(remplacees, 0);
  // Every decision lies on an occurrence of its teacher's courses: checking
  // them again changes nothing.
  WA::ActualiserAbsences(false);
  EXPECT_EQ(vues(), avant);
  bool coEnseigne = false;
  // The walk stops at the first true answer, so coEnseigne keeps the value of the course that
  // ended it, or false if none is co-taught.
  WinCours::ParcourirCours(0, [&] { return coEnseigne = WinCours::EstCoEnseignementCoursCourant(); });
  EXPECT_TRUE(coEnseigne);
  NetBase::BaseCourante = 0;
  WinTranslation::Liberer();
}

// The sample base's absences: replacements of each kind the summary counts,
// absences for reasons of both statuses, co-taught courses with a teacher
// absent and nothing decided.
TEST(AbsencesGenerees, TheSamplesAbsencesGiveEveryReplacementKindAndBothStatuses) {
  namespace R = WinAffRecapitulatifRemplacement;
  ReponsesScriptees reponses;
  BasesDeTest bases(false);
  bases.Nouvelle(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(7, generateur::College(), base, &erreur)) << erreur;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The summary is limited to these two dates, so they are opened to the whole school year or some
  // replacements would not be counted.
  WA::DateDebutAbsences = infos.DateDebutAnnee;
  WA::DateFinAbsences = infos.DateFinAnnee;
  // The totals are copied before the summary is destroyed, since they are read from it. Building
  // it anew for each call makes the two measures comparable.
  const auto totaux = [] {
    R::ConstruireRecapitulatif(R::ListerRemplacantsDuRecapitulatif(), 1, false);
    const std::array<std::int32_t, 4> t{R::TotalP1(), R::TotalP2(), R::TotalEtab(),
                                        R::TotalAutre()};
    R::DetruireRecapitulatif();
    return t;
  };
  // Records the absences that already exist, to tell the added ones apart later. An insertion that
  // succeeds makes the callback answer false, so the walk goes on.
  std::set<std::uint32_t> anciennes;
  A::ParcourirAbsences(0, [&] { return !anciennes.insert(A::Unite().NumeroCourant()).second; });
  const std::array<std::int32_t, 4> avant = totaux();
  constexpr std::uint32_t nombre = 3;
  // The generator adds its absences on top of those of the school, so the counts below are
  // compared as differences or limited to the new numbers.
  ASSERT_TRUE(generateur::AbsencesDeLExemple(base, nombre));
  const std::array<std::int32_t, 4> apres = totaux();
  for (std::size_t g = 0; g < 4; ++g)
    EXPECT_GE(apres[g] - avant[g], static_cast<std::int32_t>(nombre)) << "kind " << g;
  // The new absences: the statuses of the replaced ones; those turned into
  // a supervised study; those left undecided, over a co-taught course of
  // their teacher or over a day of plain courses.
  std::set<std::uint8_t> statutsRemplaces, statutsCoEnseignes;
  std::uint32_t coEnseignes = 0, simples = 0, permanences = 0;
  A::ParcourirAbsences(0, [&] {
    if (anciennes.count(A::Unite().NumeroCourant())) return false;
    // A copy, not a reference to the current record, because the calls below move through other
    // records.
    const TAbsence a = *A::Unite().Tampon();
    const std::uint8_t statut = WinMotifAbsence::Unite().Valeur(a.Motif, &TMotifAbsence::StatutMotif);
    if (A::RemplacantAbsenceCourante() > 0) {
      statutsRemplaces.insert(statut);
      return false;
    }
    if (A::RemplacantAbsenceCourante() == -1) {
      ++permanences;
      return false;
    }
    // Substitutes and supervised study have been dealt with above, so what is left must be
    // undecided. A cancellation would fail here.
    EXPECT_EQ(A::RemplacantAbsenceCourante(), A::SansRemplacant);
    int semaine = 0;
    bool valide = false;
    // The absence has a calendar place and courses have grid places, so its start is converted
    // into a grid place and a week before the two are compared.
    const std::int32_t q = WA::PlaceGrilleDePlaceAbsence(a.PlaceDebut, semaine, valide);
    EXPECT_TRUE(valide);
    TypeDomaineHebdomadaire w{};
    w.Inclure(semaine);
    bool coEnseigne = false, cours = false;
    TGardePosition garde(A::Unite());
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        0, a.Professeur, 0,
        [&](void*) {
          const TCours& c = *WinCours::Unite().Tampon();
          const std::int32_t p = WinCours::PlaceCoursCourant();
          // A course counts only if it is placed, runs in that week, and stands at the place where
          // the absence starts.
          const bool ici = WinCours::EstPlace(c.Etat) && c.DomaineCours.Contient(semaine) && p == q;
          cours = cours || ici;
          // Stops at the first co-taught course found there. A plain one lets the walk go on,
          // while cours remembers that at least one course was met.
          return coEnseigne = ici && c.CoEnseignement;
        },
        nullptr, false, false, false, w);
    // An undecided absence must still start on a course of its teacher, or there would be nothing
    // to replace.
    EXPECT_TRUE(cours) << "absence at " << a.PlaceDebut;
    if (coEnseigne) {
      ++coEnseignes;
      statutsCoEnseignes.insert(statut);
    } else {
      ++simples;
    }
    return false;
  });
  const std::set<std::uint8_t> deux{WinMotifAbsence::Administratif, WinMotifAbsence::Personnel};
  EXPECT_EQ(statutsRemplaces, deux);
  // Exact counts, unlike the lower bounds used for the replacement kinds: the example adds this
  // many of each undecided or supervised kind and no more.
  EXPECT_EQ(coEnseignes, nombre);
  EXPECT_EQ(statutsCoEnseignes, deux);
  EXPECT_EQ(permanences, nombre);
  EXPECT_EQ(simples, nombre);
  NetBase::BaseCourante = 0;
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
