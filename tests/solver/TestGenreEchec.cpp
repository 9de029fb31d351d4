// The failure genres: closed weeks, a full resource (at 100 percent, or with no place
// available, but not at 99), no free range long enough, no day with room
// for one more course of the subject, every range cut by a break, every
// range over the lunch service, a teacher's guaranteed free half-days.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/control/WinGenreEchec.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace {

using namespace tests;

// Each case gives teacher 1 a known load, reads his rate through TauxOccupation, then asks
// AnalyserSemaines about a failed course of the same teacher. The two answers must agree on one
// threshold: 99 still leaves the course free to be analysed, 100 gives GenreEchecPasDePlace.
TEST(GenreEchec, AResourceIsFullFromOneHundredPercentOfItsAvailablePlaces) {
  struct Cours {
    std::int32_t duree, place;
    TSemaines semaines;
  };
  struct Cas {
    const char* nom;
    std::vector<Cours> cours;
    bool indisponibleToutLeTemps;
    // The rate expected from TauxOccupation. With places 0 to 49 all unavailable there is nothing
    // to take a percentage of, and the expected answer is 0x7FFFFFFF, which also lies above 99 and
    // so counts as full.
    std::int32_t taux;
  };
  // Five days of ten places over two weeks make 100 places, so one place held in one week weighs
  // exactly one percent.
  const TSemaines deux = S({1, 2});
  // Four whole days held in both weeks: 4 x 10 x 2 = 80 of the 100 places. The fifth day, from
  // place 40, decides the case.
  std::vector<Cours> quatreJours;
  for (int j = 0; j < 4; ++j) quatreJours.push_back({10, 10 * j, deux});
  std::vector<Cours> pleine = quatreJours, presque = quatreJours;
  // Ten more places in both weeks bring the load to 80 + 20 = 100.
  pleine.push_back({10, 40, deux});
  // The last day is held by a different course in each week, ten places in week 1 and nine in week
  // 2: 80 + 10 + 9 = 99. The only free place is number 49 in week 2.
  presque.push_back({10, 40, S({1})});
  presque.push_back({9, 40, S({2})});
  for (const Cas& c : std::vector<Cas>{{"empty", {}, false, 0},
                                       {"ninety-nine places of a hundred", presque, false, 99},
                                       {"every place", pleine, false, 100},
                                       {"no place available", {}, true, 0x7FFFFFFF}}) {
    TModelePlacement m = ModeleDeTest();
    for (const Cours& x : c.cours) {
      const std::uint32_t n =
          m.AjouterCours({.Duree = x.duree, .Place = x.place, .Etat = Pose, .DomaineCours = x.semaines});
      m.AjouterLien(n, GenreProfesseur, 1, Hebdo::Annee);
    }
    // Place 50 is one past the last place of the week, 49. The course hangs on the same teacher
    // but is in failure, so it adds nothing to his rate: the empty case still expects 0.
    const std::uint32_t echec = m.AjouterCours({.Place = 50, .Etat = EnEchec});
    m.AjouterLien(echec, GenreProfesseur, 1, Hebdo::Annee);
    if (c.indisponibleToutLeTemps)
      m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteDure, 0, 49, Hebdo::Annee});
    m.Indexer();
    // The context below keeps a pointer to this object's occupation, so the placement has to be
    // built on the indexed model first and outlive the context.
    TPlacement placement(m, TIndexSemaines(deux));
    const WinGenreEchec::TContexteGenre contexte{.Modele = m,
                                                 .Occupation = &placement.Occupation(),
                                                 .SemainesEvaluees = deux};
    EXPECT_EQ(WinGenreEchec::TauxOccupation(contexte, GenreProfesseur, 1, deux), c.taux) << c.nom;
    TSemaines w = deux;
    std::uint8_t genre = 0;
    const bool libre = WinGenreEchec::AnalyserSemaines(contexte, echec, w, genre);
    // The return value and the genre go together: true with GenreEchecIndetermine when nothing
    // stops the course, false with a precise genre otherwise.
    EXPECT_EQ(libre, c.taux <= 99) << c.nom;
    EXPECT_EQ(genre, c.taux > 99 ? GenreEchecPasDePlace : GenreEchecIndetermine) << c.nom;
  }
}

// Apart from the lone call at the end, each case shapes the days of one failed course through its
// preparer. Cases come in contrasting forms, so that a genre is shown to come from the one setting
// that differs, such as the breaks with and without AvecInterClasse.
TEST(GenreEchec, TheRangesOfTheDayDecideTheGenre) {
  struct Cas {
    const char* nom;
    std::int32_t duree;
    // Receives the model and the number of the failed course, since some settings are attached to
    // that number.
    std::function<void(TModelePlacement&, std::uint32_t)> preparer;
    std::uint8_t genre;
  };
  for (const Cas& c : std::vector<Cas>{
           {"a free day", 5, [](TModelePlacement&, std::uint32_t) {}, GenreEchecIndetermine},
           {"ranges of four for a course of five", 5,
            [](TModelePlacement& m, std::uint32_t x) {
              // Places 4 and 5 of each day are closed, which leaves 0 to 3 and 6 to 9: two ranges
              // of four, one short of the five needed.
              for (int j = 0; j < 5; ++j)
                m.AjouterDisponibilite(
                    {ArticleCours, x, IndisponibiliteDure, 10 * j + 4, 10 * j + 5, Hebdo::Annee});
            },
            GenreEchecPlageTropPetite},
           {"breaks at 3 and 7 cut every range of five", 5,
            [](TModelePlacement& m, std::uint32_t x) {
              // This flag, held per course, makes the breaks count; the next case sets the same
              // breaks without it and expects no genre. With breaks at 3 and 7 the longest uncut
              // stretch of a day is four places, so a course of five always meets one.
              m.AvecInterClasse[x] = 1;
              m.Parametres.RecreationActive = {true, true};
              m.Parametres.PositionRecreation = {3, 7};
            },
            GenreEchecPlageAvecInterclasse},
           {"the same breaks, the course does not keep them", 5,
            [](TModelePlacement& m, std::uint32_t) {
              m.Parametres.RecreationActive = {true, true};
              m.Parametres.PositionRecreation = {3, 7};
            },
            GenreEchecIndetermine},
           {"a whole day over the lunch service", 10,
            [](TModelePlacement& m, std::uint32_t) {
              // A course of ten places can only start at the first place of a day and so covers 4
              // to 6. The service is set on all days, since one day without it would give the
              // course a place.
              m.Parametres.DemiPension = true;
              m.Parametres.JoursConcernesParDemiPension.fill(true);
              m.Parametres.DebutDemiPension = 4;
              m.Parametres.FinDemiPension = 6;
            },
            GenreEchecPlageAvecDP},
           {"a morning course before the lunch service", 3,
            [](TModelePlacement& m, std::uint32_t) {
              // The same service as above, but a course of three can hold places 0 to 2 and end
              // before the service starts at 4.
              m.Parametres.DemiPension = true;
              m.Parametres.JoursConcernesParDemiPension.fill(true);
              m.Parametres.DebutDemiPension = 4;
              m.Parametres.FinDemiPension = 6;
            },
            GenreEchecIndetermine}}) {
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t x = m.AjouterCours({.Duree = c.duree, .Place = 50, .Etat = EnEchec});
    m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    // Runs once the course exists, because its number is needed, and before Indexer, so that the
    // index is built on the finished model.
    c.preparer(m, x);
    m.Indexer();
    const WinGenreEchec::TContexteGenre contexte{.Modele = m, .SemainesEvaluees = S({1, 2})};
    // Week 3 is asked for but is not among the evaluated weeks 1 and 2. The analysis has to drop
    // it from w, which is both input and output.
    TSemaines w = S({1, 2, 3});
    // Starts at a value that no case expects, so that a call which writes no genre is noticed.
    std::uint8_t genre = 99;
    EXPECT_EQ(WinGenreEchec::AnalyserSemaines(contexte, x, w, genre),
              c.genre == GenreEchecIndetermine)
        << c.nom;
    EXPECT_EQ(genre, c.genre) << c.nom;
    // The weeks handed back are checked only when the analysis lets the course through; after a
    // failure this test expects nothing of w.
    if (c.genre == GenreEchecIndetermine) {
      EXPECT_EQ(w, S({1, 2})) << c.nom;
    }
  }
  // No weeks: no analysis, no genre.
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec});
  m.Indexer();
  TSemaines w = 0;
  std::uint8_t genre = 0;
  // Here false does not come with a failure genre: with no week to look at, the call just
  // declines, and only its return value is checked.
  EXPECT_FALSE(WinGenreEchec::AnalyserSemaines({.Modele = m}, x, w, genre));
}

// A course that cannot be split needs all its weeks, so one closed week among them is enough to
// stop it. A course that can be split goes on with the weeks left open, {1, 2} less {2} giving
// {1}, and fails only when none is left.
TEST(GenreEchec, ClosedWeeksStopACourseThatCannotBeSplitAndNarrowOneThatCan) {
  struct Cas {
    const char* nom;
    bool fractionnable;
    // The closed weeks count only where they meet the evaluated ones: week 5 closed changes
    // nothing for weeks 1 and 2.
    TSemaines fermees;
    std::uint8_t genre;
    // Compared only in the cases that end undetermined; the 0 of the other cases is never read.
    TSemaines analysees;
  };
  for (const Cas& c : std::vector<Cas>{
           {"no week closed", false, 0, GenreEchecIndetermine, S({1, 2})},
           {"a closed week outside its weeks", false, S({5}), GenreEchecIndetermine, S({1, 2})},
           {"one of its weeks closed", false, S({2}), GenreEchecDomaineCloture, 0},
           {"one closed, the course split", true, S({2}), GenreEchecIndetermine, S({1})},
           {"all closed, the course split", true, S({1, 2}), GenreEchecDomaineCloture, 0}}) {
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec,
                                            .Fractionnable = c.fractionnable,
                                            .SemainesCloturees = c.fermees});
    m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    m.Indexer();
    const WinGenreEchec::TContexteGenre contexte{.Modele = m, .SemainesEvaluees = S({1, 2})};
    TSemaines w = S({1, 2});
    std::uint8_t genre = 99;
    EXPECT_EQ(WinGenreEchec::AnalyserSemaines(contexte, x, w, genre),
              c.genre == GenreEchecIndetermine)
        << c.nom;
    EXPECT_EQ(genre, c.genre) << c.nom;
    if (c.genre == GenreEchecIndetermine) {
      EXPECT_EQ(w, c.analysees) << c.nom;
    }
  }
}

// A day has room if what the class already holds of the subject, plus the one place needed, stays
// within the limit. With a limit of 2, a day holding 2 would reach 3 and is full, while a day
// holding 1 reaches 2 and still takes the course. One such day, open to the course, is enough to
// avoid the genre.
TEST(GenreEchec, ASubjectWithoutRoomLeftInAnyDayOfTheClassGivesItsGenre) {
  // Class 1 already has two places of subject 7 on every day (on some days
  // or weeks less); the course of subject 7 in failure needs one place.
  struct Cas {
    const char* nom;
    std::uint8_t type;
    // Read per day or per half-day according to the type: 1 a half-day amounts to 2 a day. The
    // once-a-day rule carries no amount and gets 0.
    std::int32_t maxHeures;
    // The places of subject 7 held on day 2, and in which weeks the others.
    std::int32_t placesJour2;
    TSemaines semainesPrises;
    // A weekly course needs room in both weeks, so days full in week 1 alone stop it. A fortnight
    // course needs one week only, and week 2 is still open.
    std::uint8_t periode;
    // Day 2 is the only day with room in that case. Closing its places 20 to 29 to the course
    // leaves only full days, so the genre comes back.
    bool jour2Indisponible;
    std::uint8_t genre;
  };
  const TSemaines deux = S({1, 2});
  for (const Cas& c : std::vector<Cas>{
           {"two a day at most, every day full", MatieresMaxJournee, 2, 2, deux, SemaineAB, false,
            GenreEchecTropDureeCoursMM},
           {"one place left on day 2", MatieresMaxJournee, 2, 1, deux, SemaineAB, false,
            GenreEchecIndetermine},
           {"that day is not available to the course", MatieresMaxJournee, 2, 1, deux, SemaineAB,
            true, GenreEchecTropDureeCoursMM},
           {"one a half-day: two a day", MatieresMaxDemiJournee, 1, 2, deux, SemaineAB, false,
            GenreEchecTropDureeCoursMM},
           {"three a day at most", MatieresMaxJournee, 3, 2, deux, SemaineAB, false,
            GenreEchecIndetermine},
           {"full in week 1 only, a weekly course", MatieresMaxJournee, 2, 2, S({1}), SemaineAB,
            false, GenreEchecTropDureeCoursMM},
           {"full in week 1 only, a fortnight course", MatieresMaxJournee, 2, 2, S({1}), SemaineA,
            false, GenreEchecIndetermine},
           {"once a day, every day taken", MatieresMemeJournee, 0, 2, deux, SemaineAB, false,
            GenreEchecTropCoursMM},
           {"once a day, day 2 free", MatieresMemeJournee, 0, 0, deux, SemaineAB, false,
            GenreEchecIndetermine},
           {"no rule for the subject", MatieresAucune, 0, 2, deux, SemaineAB, false,
            GenreEchecIndetermine}}) {
    TModelePlacement m = ModeleDeTest();
    for (int jour = 0; jour < 5; ++jour) {
      const std::int32_t n = jour == 2 ? c.placesJour2 : 2;
      // A day with nothing held gets no course at all, which is what the once-a-day rule needs to
      // find day 2 free.
      if (n == 0) continue;
      const std::uint32_t y = m.AjouterCours({.Duree = n, .Place = 10 * jour, .Etat = Pose,
                                              .DomaineCours = c.semainesPrises, .Matiere = 7});
      m.AjouterLien(y, GenreClasse, 1, Hebdo::Annee);
    }
    // A course of another subject counts for nothing.
    const std::uint32_t autre =
        m.AjouterCours({.Duree = 2, .Place = 22, .Etat = Pose, .DomaineCours = deux, .Matiere = 8});
    // Linked to the same class on day 2, so that it would show if subjects were mixed up: with one
    // place of subject 7 held, counting these two as well would give 1 + 2 + 1 = 4, over the limit
    // of 2, and the day would wrongly look full.
    m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t x = m.AjouterCours(
        {.Periode = c.periode, .Place = 50, .Etat = EnEchec, .Matiere = 7});
    m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    if (c.jour2Indisponible)
      m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 20, 29, Hebdo::Annee});
    // The case without a rule adds no constraint at all. The others name subject 7 on both sides,
    // which limits the subject against itself.
    if (c.type != MatieresAucune)
      m.AjouterContrainteMatiere({.Classe = 1, .Matiere1 = 7, .Matiere2 = 7,
                                  .Incompatibilite = c.type, .MaxHeures = c.maxHeures});
    m.Indexer();
    const WinGenreEchec::TContexteGenre contexte{.Modele = m, .SemainesEvaluees = deux};
    TSemaines w = deux;
    std::uint8_t genre = 99;
    EXPECT_EQ(WinGenreEchec::AnalyserSemaines(contexte, x, w, genre),
              c.genre == GenreEchecIndetermine)
        << c.nom;
    EXPECT_EQ(genre, c.genre) << c.nom;
  }
}

// Class 1 is free only at the first place of each day (a morning of four
// places, a lunch range, an afternoon of four places); the course needs one
// place. The free days are taken from the days with the fewest free
// places, then the half-days from the poorest mornings and afternoons:
// what is left in the weeks A and B together must hold the course, twice
// for a weekly course. A teacher's guaranteed free time is the concern of
// the placement's own rule, not of this test.
TEST(GenreEchec, AClassesGuaranteedFreeHalfDaysMayLeaveTheCourseNoRoom) {
  // Each week offers five free places, one each morning, so ten over weeks 1 and 2, and a weekly
  // course needs two. Nine half-days take the five empty afternoons and four mornings, leaving 1 x
  // 2 = 2, just enough; a tenth leaves 0. Two whole days leave 3 x 2 = 6.
  struct Cas {
    const char* nom;
    std::int32_t jours, demiJours;
    std::uint8_t periode;
    // Both ways block the same nine places, 1 to 9 of each day, so the verdict must not depend on
    // whether courses or unavailabilities fill the week.
    bool occupeParDesCours;  // else unavailable
    // With no afternoon worked, the five half-days must come out of the five mornings, which hold
    // all the free places: nothing is left, where the same guarantee with worked afternoons costs
    // nothing.
    bool apresMidisNonTravailles;
    std::uint8_t genre;
    // The kind of resource the failed course is linked to. Most rows leave it out and take the
    // class.
    std::uint8_t genreRessource = GenreClasse;
  };
  const std::uint8_t rien = GenreEchecIndetermine, sept = GenreEchecPasDePlaceAvecPlagesLibres;
  for (const Cas& c : std::vector<Cas>{
           {"nothing guaranteed", 0, 0, SemaineAB, false, false, rien},
           {"five half-days: the afternoons", 0, 5, SemaineAB, false, false, rien},
           {"nine half-days leave a place a week", 0, 9, SemaineAB, false, false, rien},
           {"ten half-days leave nothing", 0, 10, SemaineAB, false, false, sept},
           {"two days leave three places a week", 2, 0, SemaineAB, false, false, rien},
           {"five days leave nothing", 5, 0, SemaineAB, false, false, sept},
           {"the class's placed courses count", 0, 9, SemaineAB, true, false, rien},
           {"the class's placed courses count, ten half-days", 0, 10, SemaineAB, true, false,
            sept},
           // Half-days the establishment does not work are never kept free.
           {"afternoons not worked", 0, 5, SemaineAB, false, true, sept},
           {"a fortnight course needs half as much", 0, 9, SemaineA, false, false, rien},
           {"a part of the class", 0, 10, SemaineAB, false, false, sept, GenrePartieDeClasse},
           {"a teacher's ten half-days", 0, 10, SemaineAB, false, false, rien, GenreProfesseur},
           {"a teacher's five days", 5, 0, SemaineAB, true, false, rien, GenreProfesseur}}) {
    TModelePlacement m = ModeleDeTest();
    // These bounds cut the day into a morning, places 0 to 3, and an afternoon, places 6 to 9. The
    // test does not switch DemiPension on, unlike the lunch service cases above.
    m.Parametres.DebutDemiPension = 4;
    m.Parametres.FinDemiPension = 6;
    if (c.apresMidisNonTravailles) m.Parametres.ApresMidisNonTravailles.fill(true);
    // The limits and the occupation go to the class even when the course belongs to a part, so the
    // part's case passes only if the analysis goes from part 3 up to class 1 and its guarantees.
    const std::uint8_t genre = c.genreRessource == GenreProfesseur ? GenreProfesseur : GenreClasse;
    const TLimitesProfesseur limites{.JoursLibresGarantis = c.jours,
                                     .DemiJoursLibresGarantis = c.demiJours};
    if (genre == GenreProfesseur)
      m.DefinirLimitesProfesseur(1, limites);
    else
      m.DefinirLimitesClasse(1, limites);
    // Part 3 of class 1.
    m.DefinirPartie(3, 1);
    for (int jour = 0; jour < 5; ++jour) {
      if (c.occupeParDesCours) {
        const std::uint32_t y = m.AjouterCours(
            {.Duree = 9, .Place = 10 * jour + 1, .Etat = Pose, .DomaineCours = S({1, 2})});
        m.AjouterLien(y, genre, 1, Hebdo::Annee);
      } else {
        // Both ends are included: 10 * jour + 1 to 10 * jour + 9 are the nine places that the
        // placed course of the other branch would hold.
        m.AjouterDisponibilite({genre == GenreProfesseur ? ArticleProfesseur : ArticleClasse, 1,
                                IndisponibiliteDure, 10 * jour + 1, 10 * jour + 9,
                                Hebdo::Annee});
      }
    }
    const std::uint32_t x = m.AjouterCours({.Periode = c.periode, .Place = 50, .Etat = EnEchec});
    // The part is number 3, while the class and the teacher are both number 1.
    m.AjouterLien(x, c.genreRessource, c.genreRessource == GenrePartieDeClasse ? 3 : 1,
                  Hebdo::Annee);
    m.Indexer();
    const WinGenreEchec::TContexteGenre contexte{.Modele = m, .SemainesEvaluees = S({1, 2})};
    TSemaines w = S({1, 2});
    std::uint8_t g = 99;
    // For the teacher's rows true is expected even with ten half-days or five days guaranteed,
    // because this analysis leaves a teacher's limits out of account.
    EXPECT_EQ(WinGenreEchec::AnalyserSemaines(contexte, x, w, g), c.genre == rien) << c.nom;
    EXPECT_EQ(g, c.genre) << c.nom;
  }
}

}  // namespace
}  // namespace zem
