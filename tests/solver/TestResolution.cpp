// The failure resolution: the levels and their depths, the backup store, the
// rules of the search on small chains of courses (locked courses stay, the
// depth rises pass after pass, a course whose search never reached the
// limit has no solution), the listing that leaves nothing moved, the exact
// undo of a failed attempt on a placed school, the quality test of the
// optimisation, and the run that resolves its failures.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ModeleDeTest.h"
#include "VerificateurEmploiDuTemps.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinStati.h"
#include "tests/generateur/EcolesPlacables.h"

namespace zem {
namespace {

using namespace tests;
using Niveaux = TNiveauDeResolutionOptimisation;

// Every course's place, week kind, weeks and state, and who moved it.
std::string PlacementsDuModele(const TModelePlacement& m) {
  std::string s;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    s += std::to_string(m.Place[c]) + "/" + std::to_string(m.Periode[c]) + "/" +
         std::to_string(m.DomaineCours[c]) + "/" + std::to_string(m.Etat[c]) + "/" +
         std::to_string(m.CoursDeposePar[c]) + " ";
  return s;
}

// A run over an indexed model and its resolution, over the weeks evaluated.
struct Resolveur {
  TParametresEvaluation parametres;
  THoteMoteur hote;
  int pret;
  TCalcul calcul;
  TResolution resolution;
  explicit Resolveur(TModelePlacement& m, TSemaines evaluees = S({1, 2}))
      : pret((parametres.SemainesEvaluees = evaluees, 0)),
        calcul(m, parametres, hote),
        resolution(calcul, hote) {
    resolution.Extrait = &calcul.Extrait;
  }
};

TEST(Resolution, LevelsStartAgainUnlessAWindowLevelWasRaisedThisWeek) {
  const auto t0 = Niveaux::THorloge::time_point{} + std::chrono::hours(24 * 1000);
  struct Cas {
    std::uint8_t niveau;
    double joursApres;  // since the last raise
    bool recente;
  };
  for (const Cas& c : std::vector<Cas>{{3, 6.9, true},
                                       {3, 7.0, false},
                                       {1, 1.0, true},
                                       {0, 1.0, false},
                                       {4, 1.0, false},
                                       {7, 1.0, false},
                                       {10, 1.0, false}}) {
    Niveaux n;
    n.Choisir(c.niveau, false, t0);
    n.Augmenter(t0);
    const auto plus = std::chrono::duration_cast<Niveaux::THorloge::duration>(
        std::chrono::duration<double, std::ratio<86400>>(c.joursApres));
    EXPECT_EQ(n.AugmentationRecente(c.niveau, t0 + plus), c.recente) << int{c.niveau};
    // Choosing the level again keeps the raise only when it is recent.
    const std::int32_t surplus = n.Choisir(c.niveau, false, t0 + plus);
    EXPECT_EQ(surplus, c.recente ? 1 : 0) << int{c.niveau};
    EXPECT_EQ(n.Valeur(), Niveaux::ValeursInitiales[c.niveau] + (c.recente ? 1u : 0u));
  }
  // The calculation's level: lowered to 2, then raised by each pass to 3, 4.
  Niveaux n;
  EXPECT_EQ(n.Choisir(Niveaux::ResolutionCalcul, true), 0);
  EXPECT_EQ(n.Valeur(), 2u);
  n.Augmenter();
  EXPECT_EQ(n.Valeur(), 3u);
  n.Augmenter();
  EXPECT_EQ(n.Valeur(), 4u);
  EXPECT_EQ(n.Surplus(Niveaux::ResolutionCalcul), 1);
  // A counter below its initial value has no surplus.
  n.Compteurs[Niveaux::ResolutionCalcul] = 1;
  EXPECT_EQ(n.Surplus(Niveaux::ResolutionCalcul), 0);
  n.RevenirAuNiveauZero();
  EXPECT_EQ(n.Valeur(), 0u);
}

TEST(Resolution, TheBackupStoreKeepsTheFirstSaveOfACourse) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = m.AjouterCours({.Place = 3, .Etat = Pose, .DomaineCours = S({1, 2})});
  m.Indexer();
  TSauvegardePlacements s;
  EXPECT_TRUE(s.Sauver(m, c));
  m.DefinirPlace(c, 7);
  EXPECT_FALSE(s.Sauver(m, c));
  ASSERT_NE(s.Trouver(c), nullptr);
  EXPECT_EQ(s.Trouver(c)->Place, 3);
  EXPECT_EQ(s.Trouver(c)->Semaines, S({1, 2}));
  EXPECT_EQ(s.Nombre(), 1u);
  s.Retirer(c);
  EXPECT_EQ(s.Trouver(c), nullptr);
}

// Records taken off in the middle, cut after the first ones, or all
// forgotten leave each other course's record found as it was saved.
TEST(Resolution, TheBackupStoreFindsEachRecordAfterRemovalsAndCuts) {
  TModelePlacement m = ModeleDeTest();
  std::vector<std::uint32_t> cours;
  for (int i = 0; i < 5; ++i)
    cours.push_back(m.AjouterCours({.Place = 10 + i, .Etat = Pose, .DomaineCours = S({1})}));
  m.Indexer();
  TSauvegardePlacements s;
  // The places saved of the courses, in the order given; -1 for none.
  const auto places = [&] {
    std::vector<std::int32_t> p;
    for (const std::uint32_t c : cours) p.push_back(s.Trouver(c) ? s.Trouver(c)->Place : -1);
    return p;
  };
  for (const std::uint32_t c : cours) EXPECT_TRUE(s.Sauver(m, c));
  s.Retirer(cours[1]);
  s.Retirer(cours[1]);
  EXPECT_EQ(places(), (std::vector<std::int32_t>{10, -1, 12, 13, 14}));
  m.DefinirPlace(cours[1], 21);
  EXPECT_TRUE(s.Sauver(m, cours[1]));
  EXPECT_EQ(s.Nombre(), 5u);
  // Saved last, it goes first when the store is cut.
  s.Ramener(4);
  EXPECT_EQ(places(), (std::vector<std::int32_t>{10, -1, 12, 13, 14}));
  s.Retirer(cours[0]);
  s.Ramener(2);
  EXPECT_EQ(places(), (std::vector<std::int32_t>{-1, -1, 12, 13, -1}));
  s.Vider();
  EXPECT_EQ(places(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1}));
  EXPECT_TRUE(s.Sauver(m, cours[4]));
  EXPECT_EQ(places(), (std::vector<std::int32_t>{-1, -1, -1, -1, 14}));
}

// A list of courses holds a course while one of its places is left, in the
// order the courses joined, through removals, cuts and new starts.
TEST(Resolution, AListOfCoursesHoldsACourseWhileOneOfItsPlacesIsLeft) {
  TListeCours l;
  const auto cours = [&] { return std::vector<std::uint32_t>(l.begin(), l.end()); };
  const auto contenus = [&] {
    std::vector<std::uint32_t> c;
    for (std::uint32_t x = 0; x < 12; ++x)
      if (l.Contient(x)) c.push_back(x);
    return c;
  };
  for (const std::uint32_t x : {7u, 3u, 7u, 9u, 5u}) l.push_back(x);
  l.Retirer(7);
  l.Retirer(11);
  EXPECT_EQ(cours(), (std::vector<std::uint32_t>{3, 9, 5}));
  EXPECT_EQ(contenus(), (std::vector<std::uint32_t>{3, 5, 9}));
  l.push_back(5);
  l.resize(3);
  EXPECT_EQ(contenus(), (std::vector<std::uint32_t>{3, 5, 9}));
  l.resize(1);
  EXPECT_EQ(cours(), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(contenus(), (std::vector<std::uint32_t>{3}));
  l.Commencer(11);
  EXPECT_EQ(contenus(), (std::vector<std::uint32_t>{11}));
  l.clear();
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(contenus(), (std::vector<std::uint32_t>{}));
}

TEST(Resolution, FailureGenresHaveTheirNames) {
  EXPECT_EQ(NomGenreEchec(GenreEchecPlageTropPetite), "PlageTropPetite");
  EXPECT_EQ(NomGenreEchec(128 + GenreEchecAucuneSolution), "AucuneSolution");
  EXPECT_EQ(NomGenreEchec(10), "?");
}

// A chain on one teacher, on the test grid: course 1 in failure may only
// start at place 0; course i (from 2) is placed at place i - 2 and may only
// start there or at place i - 1; the last place of the chain is free. Course
// 1 is resolved by moving each course of the chain one place on, each one
// level deeper than the one before.
struct Chaine {
  TModelePlacement m = ModeleDeTest();
  std::unique_ptr<Resolveur> r;
  TResolution* resolution = nullptr;

  Chaine(int longueur, std::uint8_t etatDeLaChaine) {
    const std::uint32_t c = m.AjouterCours({.Place = 50, .Etat = EnEchec});
    m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 1, 49, Hebdo::Annee});
    for (int i = 0; i < longueur; ++i) {
      const std::uint32_t x = m.AjouterCours(
          {.Place = i, .Etat = i == 0 ? etatDeLaChaine : std::uint8_t{Pose}, .DomaineCours = S({1, 2})});
      m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
      if (i > 0) m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 0, i - 1, Hebdo::Annee});
      m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, i + 2, 49, Hebdo::Annee});
    }
    m.Indexer();
    r = std::make_unique<Resolveur>(m);
    resolution = &r->resolution;
    resolution->InitialiserResolution();
  }
};

TEST(Resolution, TheDepthRisesPassAfterPassAndAHopelessSearchHasNoSolution) {
  struct Cas {
    int longueur;
    std::uint8_t etat;  // of the course at place 0
    bool resolu;
    std::uint32_t profondeurFinale;  // the calculation level's counter after
    std::uint8_t genre;
    std::uint64_t tentatives;
  };
  for (const Cas& c : std::vector<Cas>{
           // Three moves deep: found in the first pass, at depth 3.
           {2, Pose, true, 3, GenreEchecIndetermine, 1},
           // Four: the first pass reaches its limit, the second goes deeper.
           {3, Pose, true, 4, GenreEchecIndetermine, 2},
           // Five: both passes reach their limit; a deeper search could
           // still succeed, so the course keeps no genre.
           {4, Pose, false, 4, GenreEchecIndetermine, 2},
           // A locked course is never moved: the course has no solution
           // and is not tried again by the second pass. Its only place held
           // by a course that may not move, the early test sees it without
           // an attempt.
           {2, Impose, false, 4, GenreEchecAucuneSolution, 0}}) {
    Chaine ch(c.longueur, c.etat);
    // The passes alone, without the chain of moves of the last step.
    ch.resolution->Options.EvaluationsParChaine = 0;
    const std::string avant = PlacementsDuModele(ch.m);
    EXPECT_EQ(ch.resolution->ResoudreEchecs(Hebdo::Annee, 1, 2), c.resolu) << c.longueur;
    EXPECT_EQ(ch.resolution->Niveaux.Compteurs[Niveaux::ResolutionCalcul], c.profondeurFinale)
        << c.longueur;
    EXPECT_EQ(ch.resolution->RaisonEchec[1], c.genre) << c.longueur;
    EXPECT_EQ(ch.resolution->Travail.Tentatives, c.tentatives) << c.longueur;
    EXPECT_EQ(ch.resolution->Niveaux.NiveauCourant, 0);
    if (c.resolu) {
      EXPECT_EQ(ch.m.Place[1], 0);
      for (int i = 0; i < c.longueur; ++i)
        EXPECT_EQ(ch.m.Place[2 + static_cast<std::uint32_t>(i)], i + 1) << c.longueur;
      EXPECT_EQ(VerifierEmploiDuTemps(ch.m, S({1, 2})), std::vector<std::string>{});
    } else {
      EXPECT_EQ(PlacementsDuModele(ch.m), avant) << c.longueur;
      EXPECT_EQ(ch.m.Etat[2], c.etat);
    }
    EXPECT_EQ(ch.resolution->Sauvegarde.Nombre(), 0u);
    EXPECT_TRUE(ch.resolution->CoursEnDeplacement.empty());
  }
}

// The early test of a course in failure: on the chain of two, course 1
// may only go where course 2 stands, and course 2 only there or where course
// 3 stands. When the course in the way may not move, or has no other place
// because a course that may not move holds it, the course has no solution
// and no attempt is made; when everything may move, the test lets the search
// run, which resolves the course. A course placed by a window before the
// resolution runs changes what the test sees.
TEST(Resolution, TheEarlyTestGivesUpOnACourseHeldByCoursesWithNoOtherPlace) {
  struct Cas {
    const char* nom;
    std::uint8_t etat2, etat3;  // of the courses at places 0 and 1
    bool sansIssue;
  };
  for (const Cas& c : std::vector<Cas>{{"all may move", Pose, Pose, false},
                                       {"in the way locked", Impose, Pose, true},
                                       {"its other place locked", Pose, Impose, true}}) {
    SCOPED_TRACE(c.nom);
    Chaine ch(2, c.etat2);
    ch.m.DefinirEtat(3, c.etat3);
    ch.resolution->Options.EvaluationsParChaine = 0;
    const std::string avant = PlacementsDuModele(ch.m);
    EXPECT_EQ(ch.resolution->ResoudreEchecs(Hebdo::Annee, 1, 2), !c.sansIssue);
    EXPECT_EQ(ch.resolution->Travail.SansIssue, c.sansIssue ? 1u : 0u);
    EXPECT_EQ(ch.resolution->Travail.Tentatives, c.sansIssue ? 0u : 1u);
    if (c.sansIssue) {
      EXPECT_EQ(ch.resolution->RaisonEchec[1], GenreEchecAucuneSolution);
      EXPECT_EQ(ch.resolution->Travail.Evaluations + ch.resolution->Travail.EvaluationsALaPlace, 0u);
      EXPECT_EQ(PlacementsDuModele(ch.m), avant);
    } else {
      EXPECT_EQ(ch.m.Place[1], 0);
    }
  }
}

TEST(Resolution, PlaceAndArrangeGoesDeeperAttemptAfterAttempt) {
  struct Cas {
    int longueur;
    std::uint8_t etat;  // of the course at place 0
    bool nePasDepositionner;
    bool place;
    std::uint32_t profondeur;  // the depth of the last attempt
  };
  for (const Cas& c : std::vector<Cas>{{1, Pose, true, true, 2},
                                       {3, Pose, true, true, 4},
                                       // A locked course stays unless the
                                       // preference lets it move.
                                       {1, Impose, true, false, 2},
                                       {1, Impose, false, true, 2}}) {
    Chaine ch(c.longueur, c.etat);
    ch.resolution->Options.NePasDepositionnerCoursVerrouilles = c.nePasDepositionner;
    const std::string avant = PlacementsDuModele(ch.m);
    EXPECT_EQ(ch.resolution->PlacerEtAmenager(1, 0, SemaineAB, Hebdo::Annee), c.place)
        << c.longueur << " " << int{c.etat};
    EXPECT_EQ(ch.resolution->Niveaux.Compteurs[Niveaux::PlacerEtAmenager], c.profondeur)
        << c.longueur << " " << int{c.etat};
    EXPECT_FALSE(ch.resolution->PlacerEtAmenagerEnCours);
    if (c.place) {
      EXPECT_EQ(ch.m.Place[1], 0);
      EXPECT_TRUE(EstEtatPlace(ch.m.Etat[1]));
      EXPECT_EQ(VerifierEmploiDuTemps(ch.m, S({1, 2})), std::vector<std::string>{});
    } else {
      EXPECT_EQ(PlacementsDuModele(ch.m), avant);
    }
  }
}

TEST(Resolution, ACourseWithAFailureGenreIsNotSearched) {
  // Ranges of four places for a course of five: no move can help.
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = m.AjouterCours({.Duree = 5, .Place = 50, .Etat = EnEchec});
  m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  for (int j = 0; j < 5; ++j)
    m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 10 * j + 4, 10 * j + 5, Hebdo::Annee});
  m.Indexer();
  Resolveur r(m);
  TResolution& resolution = r.resolution;
  resolution.InitialiserResolution();
  EXPECT_FALSE(resolution.ResoudreEchecs(Hebdo::Annee, c, 2));
  EXPECT_EQ(resolution.RaisonEchec[c], GenreEchecPlageTropPetite);
  EXPECT_EQ(resolution.Travail.Tentatives, 0u);
  // A new calculation makes it eligible again.
  resolution.InitialiserResolution();
  EXPECT_EQ(resolution.RaisonEchec[c], GenreEchecIndetermine);
}

TEST(Resolution, TheTimeBudgetStopsTheSearchAndKeepsTheCourseEligible) {
  Chaine ch(3, Pose);
  ch.r->calcul.Options.DelaiResolution = std::chrono::nanoseconds(1);
  const std::string avant = PlacementsDuModele(ch.m);
  EXPECT_FALSE(ch.resolution->ResoudreEchecs(Hebdo::Annee, 1, 2));
  EXPECT_TRUE(ch.resolution->Interrompu);
  EXPECT_EQ(ch.resolution->Travail.DelaisAtteints, 1u);
  EXPECT_EQ(PlacementsDuModele(ch.m), avant);
  EXPECT_EQ(ch.resolution->RaisonEchec[1], GenreEchecIndetermine);
}

// A chain of three courses to move: the first pass fails at its depth, the
// second finds the moves. An attempt that spends its budget of work gives
// up, everything back in place, and the course stays eligible; the work a
// search does, and so its result, is the same run after run.
TEST(Resolution, AnAttemptGivesUpOnItsBudgetOfWorkAlwaysAtTheSamePoint) {
  struct Cas {
    std::uint64_t budget;
    bool resolu;
    std::uint64_t arretees;
  };
  for (const Cas& c : std::vector<Cas>{{0, true, 0}, {1000, true, 0}, {5, false, 1}}) {
    std::vector<TTravailResolution> travaux;
    for (int fois = 0; fois < 2; ++fois) {
      Chaine ch(3, Pose);
      ch.resolution->Options.EvaluationsParTentative = c.budget;
      ch.resolution->Options.EvaluationsParChaine = 0;
      const std::string avant = PlacementsDuModele(ch.m);
      EXPECT_EQ(ch.resolution->ResoudreEchecs(Hebdo::Annee, 1, 2), c.resolu) << c.budget;
      const TTravailResolution& t = ch.resolution->Travail;
      EXPECT_EQ(t.TentativesArretees, c.arretees) << c.budget;
      EXPECT_FALSE(ch.resolution->Interrompu) << c.budget;
      EXPECT_GT(t.Evaluations, 0u) << c.budget;
      if (c.budget != 0) {
        EXPECT_LE(t.Evaluations + t.EvaluationsALaPlace, t.Tentatives * c.budget) << c.budget;
      }
      if (!c.resolu) {
        EXPECT_EQ(PlacementsDuModele(ch.m), avant) << c.budget;
        EXPECT_EQ(ch.resolution->RaisonEchec[1], GenreEchecIndetermine) << c.budget;
      }
      travaux.push_back(t);
    }
    EXPECT_EQ(travaux[0].Evaluations, travaux[1].Evaluations) << c.budget;
    EXPECT_EQ(travaux[0].EvaluationsALaPlace, travaux[1].EvaluationsALaPlace) << c.budget;
    EXPECT_EQ(travaux[0].PlacesEssayees, travaux[1].PlacesEssayees) << c.budget;
  }
}

// The last step: a course the two passes leave in failure is placed by a
// chain of moves deeper than they search, found within its own budget of
// work, always the same; a chain that cannot be found, or that spends its
// budget, leaves everything where it was.
TEST(Resolution, TheLastStepPlacesACourseByAChainOfMovesDeeperThanThePasses) {
  struct Cas {
    const char* nom;
    int longueur;
    std::uint8_t etat;  // of the course at place 0
    std::uint64_t budget;
    std::int32_t profondeur;  // the most moves of a chain
    bool resolu;
    std::uint64_t arretees;
    // The course's genre afterwards: a course the passes found without
    // solution keeps it.
    std::uint8_t genre;
  };
  for (const Cas& c : std::vector<Cas>{
           {"five moves", 4, Pose, 30000, 32, true, 0, GenreEchecIndetermine},
           {"nine moves", 8, Pose, 30000, 32, true, 0, GenreEchecIndetermine},
           {"nine moves are too many for a chain of eight", 8, Pose, 30000, 8, false, 0,
            GenreEchecIndetermine},
           {"a budget spent", 8, Pose, 20, 32, false, 1, GenreEchecIndetermine},
           {"a locked course is never moved", 4, Impose, 30000, 32, false, 0,
            GenreEchecAucuneSolution}}) {
    std::vector<TTravailResolution> travaux;
    for (int fois = 0; fois < 2; ++fois) {
      Chaine ch(c.longueur, c.etat);
      TOptionsResolution& o = ch.resolution->Options;
      o.EvaluationsParChaine = c.budget;
      o.ProfondeurChaine = c.profondeur;
      const std::string avant = PlacementsDuModele(ch.m);
      EXPECT_EQ(ch.resolution->ResoudreEchecs(Hebdo::Annee, 1, 2), c.resolu) << c.nom;
      const TTravailResolution& t = ch.resolution->Travail;
      // A course whose only place a locked course holds is given up by the
      // early test: no chain is searched for it.
      EXPECT_EQ(t.Chaines, c.etat == Impose ? 0u : 1u) << c.nom;
      EXPECT_EQ(t.ChainesReussies, c.resolu ? 1u : 0u) << c.nom;
      EXPECT_EQ(t.TentativesArretees, c.arretees) << c.nom;
      if (c.resolu) {
        EXPECT_EQ(ch.m.Place[1], 0) << c.nom;
        for (int i = 0; i < c.longueur; ++i)
          EXPECT_EQ(ch.m.Place[2 + static_cast<std::uint32_t>(i)], i + 1) << c.nom;
        EXPECT_EQ(VerifierEmploiDuTemps(ch.m, S({1, 2})), std::vector<std::string>{}) << c.nom;
      } else {
        EXPECT_EQ(PlacementsDuModele(ch.m), avant) << c.nom;
        EXPECT_EQ(ch.m.Etat[1], EnEchec) << c.nom;
      }
      EXPECT_EQ(ch.resolution->RaisonEchec[1], c.genre) << c.nom;
      EXPECT_EQ(ch.resolution->Sauvegarde.Nombre(), 0u) << c.nom;
      EXPECT_TRUE(ch.resolution->CoursEnDeplacement.empty()) << c.nom;
      EXPECT_EQ(ch.resolution->Niveaux.NiveauCourant, 0) << c.nom;
      travaux.push_back(t);
    }
    EXPECT_EQ(travaux[0].Evaluations, travaux[1].Evaluations) << c.nom;
    EXPECT_EQ(travaux[0].EvaluationsALaPlace, travaux[1].EvaluationsALaPlace) << c.nom;
    EXPECT_EQ(travaux[0].PlacesEssayees, travaux[1].PlacesEssayees) << c.nom;
  }
}

TEST(Resolution, TheListingFindsThePlacesReachableInOneMoveAndUndoesEveryMove) {
  // Course 1 placed at place 0 and its teacher's other course at place 1:
  // course 1 can reach place 1 by moving that one course.
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t a = m.AjouterCours({.Place = 0, .Etat = Pose, .DomaineCours = S({1, 2})});
  const std::uint32_t b = m.AjouterCours({.Place = 1, .Etat = Pose, .DomaineCours = S({1, 2})});
  const std::uint32_t verrou =
      m.AjouterCours({.Place = 2, .Etat = Impose, .DomaineCours = S({1, 2})});
  for (const std::uint32_t x : {a, b, verrou}) m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
  m.Indexer();
  Resolveur r(m);
  TResolution& resolution = r.resolution;
  resolution.Options.NombreCoupsCherches = 1;
  const std::string avant = PlacementsDuModele(m);
  EXPECT_TRUE(resolution.ChercherSolutionsCours(a, Hebdo::Annee));
  EXPECT_EQ(PlacementsDuModele(m), avant);
  EXPECT_EQ(resolution.Solutions[0][1], std::vector<std::uint32_t>{b});
  // The locked course's place is no solution; free places need no move.
  EXPECT_TRUE(resolution.Solutions[0][2].empty());
  EXPECT_TRUE(resolution.Solutions[0][5].empty());
  EXPECT_TRUE(resolution.RecherchePlaceSolutions.has_value());
  EXPECT_EQ(resolution.Niveaux.NiveauCourant, 0);
}

// A Maths course of class 1 in failure that may only start on Monday after
// the French courses of that morning, French and Maths being forbidden on
// the same day: only lifting the French courses of Monday frees a place.
// The violations of a place are given as the violation manager would: one
// per French course of the day, each curable by taking that course off.
TEST(Resolution, TheSearchLiftsTheCoursesWhoseSoftRuleForbidsThePlace) {
  enum : std::uint32_t { Francais = 1, Maths = 2 };
  struct Cas {
    const char* nom;
    std::int32_t niveau;  // of the blocking-set analysis
    int francais;         // French courses on Monday, at places 0, 1, ...
    bool methodeAvancee;  // three courses moved at the first depth, else two
    bool verrouille;      // the first French course is locked
    bool resolu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"without the analysis no place is freed", 0, 1, true, false, false},
           {"one French course lifted", 1, 1, true, false, true},
           {"the refusal of the day's failures changes nothing here", 2, 1, true, false, true},
           {"a locked course is never lifted", 1, 1, true, true, false},
           {"three courses lifted with the advanced method", 1, 3, true, false, true},
           {"three courses are too many without it", 1, 3, false, false, false}}) {
    TModelePlacement m = ModeleDeTest();
    std::vector<std::uint32_t> francais;
    for (int i = 0; i < c.francais; ++i) {
      const std::uint32_t f = m.AjouterCours(
          {.Place = i,
           .Etat = c.verrouille && i == 0 ? std::uint8_t{Impose} : std::uint8_t{Pose},
           .DomaineCours = S({1, 2}),
           .Matiere = Francais});
      m.AjouterLien(f, GenreClasse, 1, Hebdo::Annee);
      francais.push_back(f);
    }
    const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec, .Matiere = Maths});
    m.AjouterLien(x, GenreClasse, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 0, c.francais - 1, Hebdo::Annee});
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 10, 49, Hebdo::Annee});
    m.DefinirPartie(1, 1);
    // The base holds the rule in both orders.
    for (const auto& [m1, m2] : {std::pair{Francais, Maths}, std::pair{Maths, Francais}})
      m.AjouterContrainteMatiere(
          {.Classe = 1, .Matiere1 = m1, .Matiere2 = m2, .Incompatibilite = MatieresMemeJournee});
    m.Indexer();
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.Options.NiveauMethodeAvancee = c.niveau;
    resolution.Options.MethodeAvancee = c.methodeAvancee;
    resolution.Options.EvaluationsParChaine = 0;
    int appels = 0;
    resolution.ViolationsALaPlace = [&](const TModelePlacement& mm, std::uint32_t cours,
                                        TSemaines semaines, std::int32_t place, std::uint8_t) {
      ++appels;
      std::vector<TViolationPlace> violations;
      const std::int32_t ppj = mm.Geometrie.PlacesParJour;
      for (const std::uint32_t f : francais)
        if (EstEtatPlace(mm.Etat[f]) && mm.Place[f] / ppj == place / ppj &&
            (mm.DomaineCours[f] & semaines) != 0)
          violations.push_back({15,
                                {{.Cours = cours, .PereCours = cours, .DomaineContribution = semaines},
                                 {.Cours = f, .PereCours = f, .DomaineContribution = mm.DomaineCours[f]}}});
      return violations;
    };
    resolution.InitialiserResolution();
    const std::string avant = PlacementsDuModele(m);
    EXPECT_EQ(resolution.ResoudreEchecs(Hebdo::Annee, x, 2), c.resolu) << c.nom;
    EXPECT_EQ(appels > 0, c.niveau != 0) << c.nom;
    if (c.resolu) {
      // The first place after the French courses, every one of them gone to
      // another day.
      EXPECT_EQ(m.Place[x], c.francais) << c.nom;
      for (const std::uint32_t f : francais) {
        EXPECT_TRUE(EstEtatPlace(m.Etat[f])) << c.nom;
        EXPECT_NE(m.Place[f] / 10, 0) << c.nom;
      }
      EXPECT_EQ(VerifierEmploiDuTemps(m, S({1, 2})), std::vector<std::string>{}) << c.nom;
    } else {
      EXPECT_EQ(PlacementsDuModele(m), avant) << c.nom;
    }
    EXPECT_EQ(resolution.Sauvegarde.Nombre(), 0u) << c.nom;
    EXPECT_TRUE(resolution.CoursEnDeplacement.empty()) << c.nom;
  }
}

// Course 1 in failure may only start at place 0, where course 2 is placed
// on both weeks, each a period of course 2's calendar; course 2 may also go
// at place 1. A search over week 1 alone would move course 2 in week 1 and
// cut it from week 2: it stays unless it may be split or fixed courses may
// move. Course 2 placed on week 1 alone meets no period outside it.
TEST(Resolution, ACourseFixedOnPeriodsOutsideTheWeeksSearchedIsNotMoved) {
  struct Cas {
    const char* nom;
    TSemaines semaines;  // searched
    bool fractionnable;
    bool autoriser;
    bool resolu;
    TSemaines siennes = S({1, 2});  // course 2's
  };
  for (const Cas& c : std::vector<Cas>{
           {"week 1 alone", S({1}), false, false, false},
           {"a course that may be split", S({1}), true, false, true},
           {"fixed courses allowed to move", S({1}), false, true, true},
           {"both periods searched", S({1, 2}), false, false, true},
           {"course 2 on the week searched alone", S({1}), false, false, true, S({1})}}) {
    TModelePlacement m = ModeleDeTest();
    m.Periodes = {{.Semaines = S({1}), .Calendriers = {1, 0}},
                  {.Semaines = S({2}), .Calendriers = {1, 0}}};
    const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec});
    m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 1, 49, Hebdo::Annee});
    const std::uint32_t b = m.AjouterCours({.Place = 0,
                                            .Etat = Pose,
                                            .DomaineCours = c.siennes,
                                            .Calendrier = 1,
                                            .Fractionnable = c.fractionnable});
    m.AjouterLien(b, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, b, IndisponibiliteDure, 2, 49, Hebdo::Annee});
    m.Indexer();
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.Options.AutoriserCoursFixes = c.autoriser;
    resolution.InitialiserResolution();
    const std::string avant = PlacementsDuModele(m);
    EXPECT_EQ(resolution.ResoudreEchecs(c.semaines, x, 2), c.resolu) << c.nom;
    if (c.resolu) {
      EXPECT_EQ(m.Place[x], 0) << c.nom;
      EXPECT_EQ(m.Place[b], 1) << c.nom;
    } else {
      EXPECT_EQ(PlacementsDuModele(m), avant) << c.nom;
    }
  }
}

// A course of calendar 1, whose periods are week 1 and week 2, that can go
// nowhere in the weeks blocked.
TEST(Resolution, ACourseThatMayBeSplitIsAnalysedPeriodByPeriod) {
  struct Cas {
    const char* nom;
    bool fractionnable;
    std::uint32_t calendrier;
    TSemaines bloquees;
    bool sansGenre;
    TSemaines semainesGardees;  // when no genre
    std::uint8_t genre;
  };
  for (const Cas& c : std::vector<Cas>{
           {"the second period is open", true, 1, S({1}), true, S({2}), GenreEchecIndetermine},
           {"the first period is open", true, 1, S({2}), true, S({1}), GenreEchecIndetermine},
           {"a course that cannot be split needs both", false, 1, S({1}), false, 0,
            GenreEchecPlageTropPetite},
           {"every period blocked", true, 1, S({1, 2}), false, 0, GenreEchecPlageTropPetite},
           {"no calendar: all its weeks at once", true, 0, S({1}), false, 0,
            GenreEchecPlageTropPetite}}) {
    TModelePlacement m = ModeleDeTest();
    m.Periodes = {{.Semaines = S({1}), .Calendriers = {1, 0}},
                  {.Semaines = S({2}), .Calendriers = {1, 0}}};
    const std::uint32_t x = m.AjouterCours(
        {.Place = 50, .Etat = EnEchec, .Calendrier = c.calendrier, .Fractionnable = c.fractionnable});
    m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 0, 49, c.bloquees});
    m.Indexer();
    Resolveur r(m);
    TSemaines w = S({1, 2});
    EXPECT_EQ(r.resolution.DeterminerGenreEchec(x, w), c.sansGenre) << c.nom;
    EXPECT_EQ(r.resolution.RaisonEchec[x], c.genre) << c.nom;
    if (c.sansGenre) {
      EXPECT_EQ(w, c.semainesGardees) << c.nom;
    }
  }
}

TEST(Resolution, AFailedAttemptPutsTheWholeSchoolBackExactly) {
  generateur::TEcolePlacable ecole =
      generateur::EcolePlacable(generateur::PetiteEcolePlacable(), 11);
  TModelePlacement& m = ecole.Modele;
  // The first course may go on neither half of the fortnight: any place is
  // refused, after its teachers' and classes' courses were lifted.
  std::uint32_t impossible = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours() && impossible == 0; ++c)
    if (m.EstCours(c) && m.Parente[c] == CoursSimple) impossible = c;
  ASSERT_NE(impossible, 0u);
  m.ChoixSemaine[impossible] = 0;
  Resolveur r(m, ecole.SemainesEvaluees);
  r.calcul.BouclePlacement();
  ASSERT_EQ(m.Etat[impossible], EnEchec);
  TResolution& resolution = r.resolution;
  resolution.InitialiserResolution();
  const std::string avant = PlacementsDuModele(m);
  EXPECT_FALSE(resolution.ResoudreEchecs(Hebdo::Annee, impossible, 2));
  EXPECT_GT(resolution.Travail.PlacesEssayees, 0u);
  EXPECT_EQ(PlacementsDuModele(m), avant);
  EXPECT_EQ(VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{});
}

TEST(Resolution, TheRunWithResolutionPlacesEveryCourseOfAPlaceableSchool) {
  // A small school, and the same made tight: its classes busy every place of
  // the week, five teachers with sixteen unavailabilities each. Placeable
  // by construction, the tight one defeats the run alone.
  generateur::TTailleEcolePlacable serree = generateur::PetiteEcolePlacable();
  serree.HeuresParClasse = 40;
  serree.Professeurs = 5;
  serree.IndisponibilitesParProfesseur = 16;
  struct Cas {
    generateur::TTailleEcolePlacable taille;
    std::uint64_t graine;
    bool echecsSansResolution;
  };
  for (const Cas& c : std::vector<Cas>{{generateur::PetiteEcolePlacable(), 3, false},
                                       {serree, 3, true},
                                       {serree, 1, true}}) {
    for (const bool avecResolution : {false, true}) {
      generateur::TEcolePlacable ecole = generateur::EcolePlacable(c.taille, c.graine);
      Resolveur r(ecole.Modele, ecole.SemainesEvaluees);
      TCalcul& calcul = r.calcul;
      if (avecResolution) {
        calcul.Options.ProfondeurResolution = 2;
        WinOptim::InstallerResolution(calcul);
      }
      EXPECT_EQ(calcul.BouclePlacement(), TFinCalcul::ToutPlace);
      const TModelePlacement& m = ecole.Modele;
      int echecs = 0;
      for (std::uint32_t x = 1; x <= m.NombreCours(); ++x) {
        if (!EstEtatPlace(m.Etat[x])) {
          ++echecs;
          continue;
        }
        // A placed course holds every week of its kind: a course the
        // resolution lifted is put back over all its weeks, not only those
        // of the course placed in its stead.
        const TSemaines semaines =
            ecole.SemainesEvaluees & m.DomaineDeSemaine(m.Periode[x] == SemaineAB ? SemaineAB
                                                                                   : m.Periode[x]);
        EXPECT_EQ(m.DomaineCours[x] & semaines, semaines)
            << "course " << x << " " << c.graine << " " << avecResolution;
      }
      EXPECT_EQ(echecs > 0, !avecResolution && c.echecsSansResolution)
          << c.graine << " " << avecResolution;
      EXPECT_EQ(VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{})
          << c.graine << " " << avecResolution;
    }
  }
}

TEST(Resolution, TheOptimisationTakesAHoleOutOfATeachersDayAndKeepsEveryCoursePlaced) {
  for (const bool general : {false, true}) {
    TModelePlacement m = ModeleDeTest();
    // A teacher's two courses with a free hour between them.
    for (const std::int32_t place : {0, 2}) {
      const std::uint32_t c = m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    }
    m.Indexer();
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.OptimisationGeneraleEnCours = general;
    // Through the entry points of the runs, as the optimisation windows do.
    resolution.InitialiserResolution(true);
    EXPECT_EQ(resolution.QualiteInitiale.NombreTrous, 1);
    EXPECT_TRUE(resolution.ResoudreEchec(Hebdo::Annee, 0, 0));
    TQualite apres, autre;
    resolution.MesurerQualite(apres, autre);
    EXPECT_EQ(apres.NombreTrous, 0) << general;
    EXPECT_GE(resolution.CoursAmeliores, 1) << general;
    EXPECT_EQ(m.Etat[1], Pose);
    EXPECT_EQ(m.Etat[2], Pose);
    EXPECT_EQ(std::abs(m.Place[1] - m.Place[2]), 1) << general;
    // The sort keys of the last pass were reckoned with the hole gone.
    EXPECT_EQ(resolution.ValeurTri1[1], 0) << general;
    EXPECT_EQ(resolution.ValeurTri1[2], 0) << general;
    // The run is over: the general window's flag is down, the level too.
    EXPECT_FALSE(resolution.OptimisationGeneraleEnCours);
    EXPECT_EQ(resolution.Niveaux.NiveauCourant, 0);
    // The placement no longer tells the statistics of the run, which are gone.
    r.calcul.Placer(1, NonPlace, 50, SemaineAB, Hebdo::Annee);
    EXPECT_EQ(m.Etat[1], NonPlace);
  }
}

// Teachers 1 and 2, class 1 and class 2 through its part 5: teacher 1 and
// class 1 have a hole of two hours on Monday, teacher 2 and class 2 one of
// an hour on Tuesday, and each teacher an isolated course on Wednesday.
// Courses: a and b (teacher 1, class 1), c and d
// (teacher 2, part 5), e (both teachers, no class).
TEST(Resolution, TheSortKeysGiveEachCourseTheWorstFigureOfItsResources) {
  struct Cas {
    const char* nom;
    bool professeurs;
    std::array<std::uint8_t, 3> priorites;
    std::array<std::int32_t, 5> cles1;  // of a to e
    std::array<std::int32_t, 5> cles2;
  };
  const std::array<std::int32_t, 5> zero{};
  // Each teacher's Wednesday course, alone in its half-day.
  const std::array<std::int32_t, 5> isoles{-1, -1, -1, -1, -1};
  for (const Cas& c : std::vector<Cas>{
           {"teachers' holes", true, {CritereTrous, CritereIsoles, CritereDemiJournees},
            {-2, -2, -1, -1, -2}, isoles},
           {"holes second", true, {CritereIsoles, CritereTrous, CritereDemiJournees},
            isoles, {-2, -2, -1, -1, -2}},
           {"classes' holes, a part counting as its class", false,
            {CritereTrous, CritereIsoles, CritereDemiJournees}, {-2, -2, -1, -1, 0}, zero},
           // A class's free half-days give a figure below 0: no key below 0.
           {"classes' free half-days", false,
            {CritereDemiJournees, CritereTrous, CritereIsoles}, zero, {-2, -2, -1, -1, 0}}}) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirPartie(5, 2);
    struct CoursAPoser {
      std::int32_t place;
      std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    };
    for (const CoursAPoser& p : std::vector<CoursAPoser>{
             {0, {{GenreProfesseur, 1}, {GenreClasse, 1}}},
             {3, {{GenreProfesseur, 1}, {GenreClasse, 1}}},
             {10, {{GenreProfesseur, 2}, {GenrePartieDeClasse, 5}}},
             {12, {{GenreProfesseur, 2}, {GenrePartieDeClasse, 5}}},
             {20, {{GenreProfesseur, 1}, {GenreProfesseur, 2}}}}) {
      const std::uint32_t x =
          m.AjouterCours({.Place = p.place, .Etat = Pose, .DomaineCours = S({1, 2})});
      for (const auto& [genre, ressource] : p.ressources)
        m.AjouterLien(x, genre, ressource, Hebdo::Annee);
    }
    m.Indexer();
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.OptimiserProfesseurs = c.professeurs;
    resolution.OptimisationEnCours = true;
    resolution.ReglesAmelioration.Priorites = c.priorites;
    resolution.CalculerValeursTri();
    for (std::uint32_t x = 1; x <= 5; ++x) {
      EXPECT_EQ(resolution.ValeurTri1[x], c.cles1[x - 1]) << c.nom << " course " << x;
      EXPECT_EQ(resolution.ValeurTri2[x], c.cles2[x - 1]) << c.nom << " course " << x;
    }
  }
}

TEST(Resolution, AnOptimisationRunEndsAtItsDeepestLevelOrOnItsTimeBudget) {
  // Each deeper pass costs many times the one before: a run must end by
  // itself, with nothing lost, even when its time budget is lifted.
  EXPECT_GT(TOptionsCalcul{}.DelaiOptimisation.count(), 0);
  EXPECT_GT(TOptionsResolution{}.ProfondeurMaxOptimisation, 0u);
  struct Cas {
    std::uint32_t profondeurMax;
    std::chrono::steady_clock::duration delai;
    bool interrompu;
  };
  for (const Cas& c : std::vector<Cas>{{1, {}, false},
                                       {2, {}, false},
                                       {9, std::chrono::nanoseconds(1), true}}) {
    generateur::TEcolePlacable ecole =
        generateur::EcolePlacable(generateur::PetiteEcolePlacable(), 3);
    TModelePlacement& m = ecole.Modele;
    Resolveur r(m, ecole.SemainesEvaluees);
    r.calcul.BouclePlacement();
    r.calcul.Options.DelaiOptimisation = c.delai;
    TResolution& resolution = r.resolution;
    resolution.Options.ProfondeurMaxOptimisation = c.profondeurMax;
    resolution.OptimisationGeneraleEnCours = true;
    resolution.InitialiserResolution(true);
    const TQualite avant = resolution.QualiteInitiale;
    const std::string placementsAvant = PlacementsDuModele(m);
    std::vector<std::uint8_t> etats(m.Etat.begin(), m.Etat.end());
    resolution.ResoudreEchec(ecole.SemainesEvaluees, 0, 0);
    EXPECT_EQ(resolution.Interrompu, c.interrompu) << c.profondeurMax;
    EXPECT_LE(resolution.Travail.ProfondeurAtteinte, static_cast<std::int32_t>(c.profondeurMax));
    for (std::uint32_t x = 1; x <= m.NombreCours(); ++x)
      EXPECT_EQ(EstEtatPlace(m.Etat[x]), EstEtatPlace(etats[x])) << x;
    EXPECT_EQ(VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{});
    TQualite apres, autre;
    resolution.MesurerQualite(apres, autre);
    EXPECT_LE(apres.Trous, avant.Trous) << c.profondeurMax;
    if (c.interrompu) {
      EXPECT_EQ(PlacementsDuModele(m), placementsAvant);
    } else {
      EXPECT_GT(resolution.CoursAmeliores, 0) << c.profondeurMax;
      // The deepest pass gained too little: the run ended there instead of
      // going deeper.
      EXPECT_EQ(resolution.Niveaux.Compteurs[Niveaux::OptimisationGeneraleProfesseurs],
                c.profondeurMax);
    }
  }
}

// A host that asks the periodic save at its second safe point.
struct HoteSauvegarde : THoteMoteur {
  int questions = 0;
  bool SauvegardeDemandee() override { return ++questions == 2; }
};

TEST(Resolution, ThePeriodicSaveComesAtASafePointOfTheResolutionAndOfTheOptimisation) {
  generateur::TTailleEcolePlacable serree = generateur::PetiteEcolePlacable();
  serree.HeuresParClasse = 40;
  serree.Professeurs = 5;
  serree.IndisponibilitesParProfesseur = 16;
  for (const bool optimisation : {false, true}) {
    generateur::TEcolePlacable ecole = generateur::EcolePlacable(
        optimisation ? generateur::PetiteEcolePlacable() : serree, 3);
    TModelePlacement& m = ecole.Modele;
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    HoteSauvegarde hote;
    TCalcul calcul(m, parametres, hote);
    calcul.BouclePlacement();
    TResolution resolution(calcul, hote);
    resolution.Extrait = &calcul.Extrait;
    resolution.Options.ProfondeurMaxOptimisation = 1;
    int placesAvant = 0;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) placesAvant += EstEtatPlace(m.Etat[c]);
    // The run alone left failures to resolve.
    if (!optimisation) {
      ASSERT_LT(placesAvant, static_cast<int>(m.NombreCours()));
    }
    // What the save would write: a whole timetable, no course lost.
    int sauvegardes = 0;
    resolution.Enregistrer = [&] {
      ++sauvegardes;
      int places = 0;
      for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) places += EstEtatPlace(m.Etat[c]);
      EXPECT_GE(places, placesAvant) << optimisation;
      EXPECT_EQ(VerifierEmploiDuTemps(m, ecole.SemainesEvaluees), std::vector<std::string>{})
          << optimisation;
    };
    resolution.InitialiserResolution(optimisation);
    resolution.ResoudreEchec(ecole.SemainesEvaluees, 0, optimisation ? 0 : 2);
    EXPECT_EQ(sauvegardes, 1) << optimisation;
    EXPECT_GT(hote.questions, 2) << optimisation;
  }
}

// Course 1, in failure, may only start at place 0, where three placed
// courses stand, one of each of its three teachers; each of them may also
// start at place 1. Three courses lifted at the first depth is the advanced
// method's allowance: the standard method lifts two.
struct TroisGenants {
  TModelePlacement m = ModeleDeTest();
  TroisGenants() {
    const std::uint32_t c = m.AjouterCours({.Place = 50, .Etat = EnEchec});
    m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 1, 49, Hebdo::Annee});
    for (std::uint32_t p = 1; p <= 3; ++p) {
      m.AjouterLien(c, GenreProfesseur, p, Hebdo::Annee);
      const std::uint32_t b = m.AjouterCours({.Place = 0, .Etat = Pose, .DomaineCours = S({1, 2})});
      m.AjouterLien(b, GenreProfesseur, p, Hebdo::Annee);
      m.AjouterDisponibilite({ArticleCours, b, IndisponibiliteDure, 2, 49, Hebdo::Annee});
    }
    m.Indexer();
  }
};

TEST(Resolution, TheStandardMethodIsTheWindowsFirstChoiceAndTheCalculationSearchesWithTheAdvanced) {
  // The resolution window's search, as the window leaves the method.
  for (const bool avancee : {false, true}) {
    TroisGenants t;
    Resolveur r(t.m);
    TResolution& resolution = r.resolution;
    if (avancee) resolution.Options.MethodeAvancee = true;
    resolution.InitialiserResolution();
    EXPECT_EQ(resolution.ResoudreEchecs(Hebdo::Annee, 0, 0), avancee) << avancee;
    EXPECT_EQ(EstEtatPlace(t.m.Etat[1]), avancee) << avancee;
  }
  // A calculation resolving its failures: the advanced method at its first
  // level, whatever the window chose, which it finds again afterwards.
  TroisGenants t;
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(t.m, parametres, hote);
  calcul.Options.ProfondeurResolution = 2;
  const std::shared_ptr<TResolution> resolution = WinOptim::InstallerResolution(calcul);
  resolution->Options.MethodeAvancee = false;
  resolution->Options.NiveauMethodeAvancee = 2;
  calcul.BouclePlacement();
  EXPECT_TRUE(EstEtatPlace(t.m.Etat[1]));
  EXPECT_EQ(t.m.Place[1], 0);
  for (std::uint32_t b = 2; b <= 4; ++b) EXPECT_EQ(t.m.Place[b], 1) << b;
  EXPECT_EQ(VerifierEmploiDuTemps(t.m, S({1, 2})), std::vector<std::string>{});
  EXPECT_FALSE(resolution->Options.MethodeAvancee);
  EXPECT_EQ(resolution->Options.NiveauMethodeAvancee, 2);
}

// One teacher's chain: course a at place 0, b at place 1 (it may only start
// at 1 or 2), d at place 2 (it may only start at 2 or 3). Course a reaches
// place 1 in two moves: b to place 2, d to place 3; place 2 in one: d to 3.
TEST(Resolution, TheListingRecordsAChainOfMovesByItsWholeCount) {
  struct Cas {
    int coups;
    std::vector<std::uint32_t> place1, place2;
  };
  for (const Cas& c : std::vector<Cas>{{1, {}, {3}}, {2, {2}, {}}}) {
    TModelePlacement m = ModeleDeTest();
    for (const std::int32_t place : {0, 1, 2}) {
      const std::uint32_t x = m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
      if (place > 0) {
        m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 0, place - 1, Hebdo::Annee});
        m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, place + 2, 49, Hebdo::Annee});
      }
    }
    m.Indexer();
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.Options.NombreCoupsCherches = c.coups;
    const std::string avant = PlacementsDuModele(m);
    EXPECT_TRUE(resolution.ChercherSolutionsCours(1, Hebdo::Annee)) << c.coups;
    EXPECT_EQ(PlacementsDuModele(m), avant) << c.coups;
    for (std::size_t s = 0; s < 2; ++s) {
      EXPECT_EQ(resolution.Solutions[s][1], c.place1) << c.coups;
      EXPECT_EQ(resolution.Solutions[s][2], c.place2) << c.coups;
      // A free place needs no move.
      EXPECT_TRUE(resolution.Solutions[s][5].empty()) << c.coups;
    }
  }
}

// Course x, in failure, may only start at place 0 and needs room 1, of two
// occurrences, which placed courses of other teachers take at the places x
// would cover; each of them may also start at places 2 to 5. The room is
// freed by lifting as many of its occupants as the place needs, within
// what is left of the allowance.
TEST(Resolution, ARoomOfSeveralOccurrencesIsFreedByLiftingSomeOfItsOccupants) {
  struct Cas {
    const char* nom;
    std::int32_t duree;  // of x: two occupants of the room at each of its places
    int verrouilles;     // the first occupants locked
    bool professeur;     // a course of x's teacher stands at place 0 too
    bool avancee;
    bool resolu;
    int deplaces;  // occupants of the room moved
  };
  for (const Cas& c : std::vector<Cas>{
           {"one of two occupants moves", 1, 0, false, false, true, 1},
           {"the locked occupant stays, the other moves", 1, 1, false, false, true, 1},
           {"both occupants locked", 1, 2, false, false, false, 0},
           {"one occupant of each place moves", 2, 0, false, false, true, 2},
           {"one move left after the teacher's course: one occupant", 1, 0, true, false, true, 1},
           {"one move left after the teacher's course: two needed", 2, 0, true, false, false, 0},
           {"two moves left with the advanced method", 2, 0, true, true, true, 2}}) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 1, 2);
    const std::uint32_t x = m.AjouterCours({.Duree = c.duree, .Place = 50, .Etat = EnEchec});
    m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(x, GenreSalle, 1, Hebdo::Annee);
    m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, c.duree, 49, Hebdo::Annee});
    std::vector<std::uint32_t> occupants;
    for (std::int32_t place = 0; place < c.duree; ++place)
      for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<int>(occupants.size());
        const std::uint32_t o = m.AjouterCours(
            {.Place = place,
             .Etat = n < c.verrouilles ? std::uint8_t{Impose} : std::uint8_t{Pose},
             .DomaineCours = S({1, 2})});
        m.AjouterLien(o, GenreProfesseur, 10 + static_cast<std::uint32_t>(n), Hebdo::Annee);
        m.AjouterLien(o, GenreSalle, 1, Hebdo::Annee);
        m.AjouterDisponibilite({ArticleCours, o, IndisponibiliteDure, 6, 49, Hebdo::Annee});
        if (place > 0)
          m.AjouterDisponibilite({ArticleCours, o, IndisponibiliteDure, 0, place - 1, Hebdo::Annee});
        occupants.push_back(o);
      }
    if (c.professeur) {
      const std::uint32_t p = m.AjouterCours({.Place = 0, .Etat = Pose, .DomaineCours = S({1, 2})});
      m.AjouterLien(p, GenreProfesseur, 1, Hebdo::Annee);
    }
    m.Indexer();
    ASSERT_EQ(VerifierEmploiDuTemps(m, S({1, 2})), std::vector<std::string>{}) << c.nom;
    Resolveur r(m);
    TResolution& resolution = r.resolution;
    resolution.Options.MethodeAvancee = c.avancee;
    resolution.InitialiserResolution();
    const std::string avant = PlacementsDuModele(m);
    EXPECT_EQ(resolution.ResoudreEchecs(Hebdo::Annee, x, 2), c.resolu) << c.nom;
    if (c.resolu) {
      EXPECT_EQ(m.Place[x], 0) << c.nom;
      int deplaces = 0;
      for (const std::uint32_t o : occupants) {
        EXPECT_TRUE(EstEtatPlace(m.Etat[o])) << c.nom;
        if (m.Place[o] < c.duree) continue;
        ++deplaces;
      }
      EXPECT_EQ(deplaces, c.deplaces) << c.nom;
      EXPECT_EQ(VerifierEmploiDuTemps(m, S({1, 2})), std::vector<std::string>{}) << c.nom;
    } else {
      EXPECT_EQ(PlacementsDuModele(m), avant) << c.nom;
    }
  }
}

// Course x, of teacher 1, may only start at place 0, where teacher 1 has an
// optional unavailability; course y of teacher 1 stands there, and may
// also start at place 1. Each search finds place 0 only when the optional
// unavailabilities are ignored.
TEST(Resolution, EverySearchPlacesOnTheOptionalUnavailabilitiesItIsAllowedTo) {
  enum Recherche { Resolution, PlacerEtAmenager, Liste };
  for (const Recherche recherche : {Resolution, PlacerEtAmenager, Liste})
    for (const bool ignorer : {false, true}) {
      TModelePlacement m = ModeleDeTest();
      const std::uint32_t x = m.AjouterCours({.Place = 50, .Etat = EnEchec});
      m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
      m.AjouterDisponibilite({ArticleCours, x, IndisponibiliteDure, 1, 49, Hebdo::Annee});
      const std::uint32_t y = m.AjouterCours({.Place = 0, .Etat = Pose, .DomaineCours = S({1, 2})});
      m.AjouterLien(y, GenreProfesseur, 1, Hebdo::Annee);
      m.AjouterDisponibilite({ArticleCours, y, IndisponibiliteDure, 2, 49, Hebdo::Annee});
      m.AjouterDisponibilite({ArticleProfesseur, 1, IndisponibiliteSouple, 0, 0, Hebdo::Annee});
      m.Indexer();
      Resolveur r(m);
      TResolution& resolution = r.resolution;
      resolution.Options.RaisonsIgnorees =
          ignorer ? R({RaisonIndispoOptionnelleAutres, RaisonIndispoOptionnelleProfesseurs,
                       RaisonIndispoOptionnelleSalles, 32})
                  : 0;
      resolution.InitialiserResolution();
      bool trouve = false;
      switch (recherche) {
        case Resolution:
          trouve = resolution.ResoudreEchecs(Hebdo::Annee, x, 2) && m.Place[x] == 0;
          break;
        case PlacerEtAmenager:
          trouve = resolution.PlacerEtAmenager(x, 50, SemaineAB, Hebdo::Annee) && m.Place[x] == 0;
          break;
        case Liste:
          resolution.ChercherSolutionsCours(x, Hebdo::Annee);
          trouve = !resolution.Solutions[0].empty() &&
                   resolution.Solutions[0][0] == std::vector<std::uint32_t>{y};
          break;
      }
      EXPECT_EQ(trouve, ignorer) << recherche << " " << ignorer;
      EXPECT_EQ(VerifierEmploiDuTemps(m, S({1, 2})), std::vector<std::string>{});
      // The run's own evaluation ignores nothing.
      EXPECT_EQ(r.calcul.Evaluation().RaisonsIgnorees, 0u);
    }
}

TEST(Resolution, TheQualityTestKeepsTheFirstTwoPrioritiesAndTheOtherKind) {
  const TQualite base{.DemiJourneesLibres = 10, .Isoles = 10, .Trous = 10, .TrousHeures = 6,
                      .TrousReste = 4, .NombreTrous = 5, .GrandsTrous = 1};
  struct Cas {
    const char* nom;
    TQualite q, a;
    std::int32_t tolerance;
    bool etaler;
    bool accepte;
  };
  auto avec = [&](auto champ, std::int32_t v) {
    TQualite x = base;
    x.*champ = v;
    return x;
  };
  TQualite moinsDeTrous = base;
  moinsDeTrous.TrousHeures = 5;
  moinsDeTrous.Trous = 9;
  TQualite moinsDeTrousPlusIsoles = moinsDeTrous;
  moinsDeTrousPlusIsoles.Isoles = 11;
  TQualite plusDeTrous = base;
  plusDeTrous.TrousReste = 5;
  plusDeTrous.Trous = 11;
  // Priorities: holes, isolated courses, free half-days.
  for (const Cas& c : std::vector<Cas>{
           {"nothing better", base, base, 0, false, false},
           {"fewer holes", moinsDeTrous, base, 0, false, true},
           {"fewer isolated courses (priority 2)", avec(&TQualite::Isoles, 5), base, 0, false,
            true},
           {"more holes (priority 1 worse)", plusDeTrous, base, 0, false, false},
           {"fewer holes, more isolated (priority 2 worse)", moinsDeTrousPlusIsoles, base, 0,
            false, false},
           {"more free half-days alone (priority 3)", avec(&TQualite::DemiJourneesLibres, 11),
            base, 0, false, true},
           {"priority 3 better but spreading asked", avec(&TQualite::DemiJourneesLibres, 11),
            base, 0, true, false},
           {"other kind one more isolated, no tolerance", moinsDeTrous,
            avec(&TQualite::Isoles, 11), 0, false, false},
           {"other kind tripled, tolerance 200", moinsDeTrous, avec(&TQualite::Isoles, 30), 200,
            false, true},
           {"other kind loses free half-days", moinsDeTrous,
            avec(&TQualite::DemiJourneesLibres, 9), 0, false, false},
           {"other kind loses free half-days while spreading", moinsDeTrous,
            avec(&TQualite::DemiJourneesLibres, 9), 0, true, true},
       }) {
    TReglesAmelioration regles;
    regles.PerteQualiteToleree = c.tolerance;
    regles.EtalerCours = c.etaler;
    EXPECT_EQ(Amelioration(c.q, c.a, base, base, regles), c.accepte) << c.nom;
  }
  // Priority 1 getting worse is refused whatever the others gain.
  TReglesAmelioration regles;
  TQualite mieuxAilleurs = plusDeTrous;
  mieuxAilleurs.Isoles = 0;
  mieuxAilleurs.DemiJourneesLibres = 20;
  EXPECT_FALSE(Amelioration(mieuxAilleurs, base, base, base, regles));
}

}  // namespace
}  // namespace zem
