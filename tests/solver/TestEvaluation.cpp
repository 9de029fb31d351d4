// The evaluation of a course: which courses it evaluates, how it chooses the
// weeks, the best place and its tie-breaks, and the urgency it gives.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

struct BancEvaluation : BancRegles {
  TParametresEvaluation parametres;
  std::unique_ptr<TEvaluation> evaluation;

  void Preparer() {
    BancRegles::Preparer();
    parametres.SemainesEvaluees = index.Semaines();
    evaluation = std::make_unique<TEvaluation>(m, *jeu, *valeurs, parametres);
  }
  std::uint32_t Cours(TCoursModele c = {}) {
    const std::uint32_t n = m.AjouterCours(c);
    m.AjouterLien(n, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(n, GenreClasse, 1, Hebdo::Annee);
    return n;
  }
  const TResultatEvaluation& Evaluer(std::uint32_t cours, int mode = EvaluationChoix) {
    evaluation->EvaluerCours(cours, mode, Hebdo::Annee);
    return evaluation->Resultat(cours);
  }
};

TEST(EvaluationCours, CoursesOfNoDurationAndCouncilsAreNotEvaluatedAndMode1ChoosesNothing) {
  BancEvaluation b;
  const std::uint32_t vide = b.Cours({.Duree = 0});
  const std::uint32_t conseil = b.Cours({.StatutCours = 1});
  const std::uint32_t cours = b.Cours({.NonUrgence = 77});
  b.Preparer();
  EXPECT_FALSE(b.evaluation->EvaluerCours(vide, EvaluationChoix, Hebdo::Annee));
  EXPECT_FALSE(b.evaluation->EvaluerCours(conseil, EvaluationChoix, Hebdo::Annee));
  EXPECT_TRUE(b.evaluation->EvaluerCours(cours, EvaluationSeule, Hebdo::Annee));
  EXPECT_EQ(b.m.NonUrgence[cours], 77);
  EXPECT_EQ(b.evaluation->Resultat(cours).MeilleurePlace, 50);
  EXPECT_EQ(b.evaluation->NombreEvaluations, 1u);
}

// A course evaluated again while results may be kept gives what it found
// only while nothing it reads moved: a course placed in its way on a
// resource its links reach (directly, through its class's parts and the
// groups holding them, through its room's group) or a move of its own has
// it evaluated anew; a course moved elsewhere does not. Kept or not, the
// evaluation is counted. The test build evaluates a kept course anyway and
// checks it finds the same.
TEST(EvaluationCours, AKeptResultHoldsOnlyWhileNothingTheCourseReadsMoved) {
  struct Cas {
    std::string nom;
    std::uint8_t genre;
    std::uint32_t ressource;
    bool lui;  // the course itself moves to place 7 instead
    bool garde;
    std::int32_t attendue;  // the best place, the next day for a day taken
  };
  for (const Cas& c : std::vector<Cas>{
           {"a course of another teacher", GenreProfesseur, 9, false, true, 0},
           {"a course of its teacher", GenreProfesseur, 1, false, false, 10},
           {"a course of a part of its class", GenrePartieDeClasse, 2, false, false, 10},
           {"a course of a group holding its class", GenreGroupe, 1, false, false, 10},
           {"a course of a group holding a part of its class", GenreGroupe, 5, false, false, 10},
           // Read, though it leaves the course its place.
           {"a course of the room group holding its room", GenreSalle, 3, false, false, 0},
           {"the course itself placed", GenreProfesseur, 9, true, false, 7},
       }) {
    BancEvaluation b;
    b.m.DefinirPartie(1, 1);
    b.m.DefinirPartie(2, 1);
    b.m.AjouterComposanteGroupe(1, GenreClasse, 1);
    b.m.AjouterComposanteGroupe(5, GenrePartieDeClasse, 2);
    b.m.DefinirSalle(1, 3);
    const std::uint32_t cours = b.Cours({.Place = 50});
    b.m.AjouterLien(cours, GenreSalle, 1, Hebdo::Annee);
    const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
    b.m.AjouterLien(autre, c.genre, c.ressource, Hebdo::Annee);
    b.Preparer();
    b.evaluation->GarderResultats = true;
    EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, 0) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 0u) << c.nom;
    if (c.lui)
      b.m.DefinirPlacementCours(cours, Pose, 7, SemaineAB, Hebdo::Annee);
    else
      b.m.DefinirPlacementCours(autre, Pose, 0, SemaineAB, Hebdo::Annee);
    EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, c.attendue) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, c.garde ? 1u : 0u) << c.nom;
    // Once evaluated anew, the course keeps that result in turn; a course
    // never kept anything outside the runs that ask it.
    EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, c.attendue) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, c.garde ? 2u : 1u) << c.nom;
    b.evaluation->GarderResultats = false;
    EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, c.attendue) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, c.garde ? 2u : 1u) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluations, 4u) << c.nom;
  }
}

// A result worked out ahead by another evaluation over the same model (its
// own rule set, values and settings) concludes nothing: the course's
// urgency and the set of courses to re-evaluate stand. Taken over, it is
// given back as the evaluation's own kept result would be, with what a
// fresh evaluation finds, and only while nothing the course reads moved.
TEST(EvaluationCours, AResultWorkedOutAheadConcludesNothingAndHoldsWhileNothingMoved) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50, .NonUrgence = 77});
  const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
  b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
  b.Preparer();
  TEnsembleCoursAReclasser ensemble;
  b.evaluation->Ensemble = &ensemble;
  WinCousi::AjouterCoursAReclasser(ensemble, b.m, cours);
  TParametresEvaluation parametres = b.parametres;
  TReserveVI reserve;
  TValeursPlaces valeurs(b.m.Geometrie, b.index, reserve);
  const std::unique_ptr<TJeuDeContraintesCours> jeu =
      WinDefContraintesCours::CreerJeuDeContraintesCours(b.m.Geometrie, b.m, b.index);
  TEvaluation avance(b.m, *jeu, valeurs, parametres);

  EXPECT_TRUE(avance.PreparerResultat(cours));
  EXPECT_EQ(b.m.NonUrgence[cours], 77);
  EXPECT_EQ(ensemble.Liste, std::vector<std::uint32_t>{cours});
  EXPECT_FALSE(avance.GarderResultats);
  EXPECT_FALSE(b.evaluation->ResultatGardeCourant(cours));
  b.evaluation->AdopterResultat(cours, avance);
  EXPECT_TRUE(b.evaluation->ResultatGardeCourant(cours));
  b.evaluation->GarderResultats = true;
  EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, 0);
  EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 1u);
  const std::int32_t urgence = b.m.NonUrgence[cours];
  EXPECT_NE(urgence, 77);
  EXPECT_TRUE(ensemble.Liste.empty());
  b.evaluation->GarderResultats = false;
  EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, 0);
  EXPECT_EQ(b.m.NonUrgence[cours], urgence);

  // Worked out ahead, then a course of its teacher placed in its way.
  EXPECT_TRUE(avance.PreparerResultat(cours));
  b.m.DefinirPlacementCours(autre, Pose, 0, SemaineAB, Hebdo::Annee);
  b.evaluation->AdopterResultat(cours, avance);
  EXPECT_FALSE(b.evaluation->ResultatGardeCourant(cours));
  b.evaluation->GarderResultats = true;
  EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, 10);
  EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 1u);
}

// A child reads its parent's place and its brothers' through it: a brother
// moved, though none of the child's resources, has it evaluated anew.
TEST(EvaluationCours, AChildKeepsNoResultOnceABrotherMoved) {
  BancEvaluation b;
  const std::uint32_t pere = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent, .Place = 50});
  const std::uint32_t fils1 = b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
  const std::uint32_t fils2 =
      b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 1});
  b.m.AjouterLien(fils1, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(fils2, GenreProfesseur, 2, Hebdo::Annee);
  b.Preparer();
  b.evaluation->GarderResultats = true;
  for (int i = 0; i < 2; ++i) b.evaluation->EvaluerCours(fils1, EvaluationChoix, Hebdo::Annee);
  EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 1u);
  b.m.DefinirPlace(fils2, 0);
  b.evaluation->EvaluerCours(fils1, EvaluationChoix, Hebdo::Annee);
  EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 1u);
  b.evaluation->EvaluerCours(fils1, EvaluationChoix, Hebdo::Annee);
  EXPECT_EQ(b.evaluation->NombreEvaluationsGardees, 2u);
}

// The failures' resolution lifts courses and puts them back, so a course
// comes back to states of its neighbours it was evaluated in before, its
// versions moved all the same. While values may be kept, such a state gives
// back the values table and result it gave, whatever moved in between; one
// field of a course in its way not as it was has it evaluated anew. The
// test build evaluates a kept state anyway and checks it finds the same.
TEST(EvaluationCours, KeptValuesComeBackOnlyWhenEveryNeighbourStandsAsBefore) {
  struct Cas {
    std::string nom;
    // The neighbour (its teacher link given) moved off the base state by one field.
    std::function<void(TModelePlacement&, std::uint32_t, std::uint32_t)> ecarter;
  };
  const TSemaines a = Hebdo::Seule(1);
  for (const Cas& c : std::vector<Cas>{
           {"its place",
            [](TModelePlacement& m, std::uint32_t x, std::uint32_t) {
              m.DefinirPlacementCours(x, Pose, 1, SemaineAB, Hebdo::Annee);
            }},
           {"its weeks",
            [&](TModelePlacement& m, std::uint32_t x, std::uint32_t) {
              m.DefinirPlacementCours(x, Pose, 0, SemaineA, a);
            }},
           {"its state",
            [](TModelePlacement& m, std::uint32_t x, std::uint32_t) {
              m.DefinirPlacementCours(x, ToujoursPose, 0, SemaineAB, Hebdo::Annee);
            }},
           {"its length",
            [](TModelePlacement& m, std::uint32_t x, std::uint32_t) { m.DefinirDuree(x, 2); }},
           {"the weeks of its link",
            [&](TModelePlacement& m, std::uint32_t, std::uint32_t lien) {
              m.DefinirSemainesLien(lien, a);
            }},
       }) {
    BancEvaluation b;
    const std::uint32_t cours = b.Cours({.Place = 50});
    const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
    const std::uint32_t lien = b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
    const std::uint32_t ailleurs = b.m.AjouterCours({.Place = 50});
    b.m.AjouterLien(ailleurs, GenreProfesseur, 9, Hebdo::Annee);
    b.Preparer();
    const auto base = [&] {
      b.m.DefinirPlacementCours(autre, Pose, 0, SemaineAB, Hebdo::Annee);
      b.m.DefinirDuree(autre, 1);
      b.m.DefinirSemainesLien(lien, Hebdo::Annee);
    };
    base();
    b.evaluation->ValeursGardables = true;
    b.evaluation->GarderValeurs = true;
    const std::int32_t meilleure = b.Evaluer(cours).MeilleurePlace;
    const std::unique_ptr<TValeursPlaces> premieres = TValeursPlaces::CreerDepuis(*b.valeurs);
    premieres->CopierTout(*b.valeurs);
    EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 0u) << c.nom;

    c.ecarter(b.m, autre, lien);
    b.Evaluer(cours);
    EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 0u) << c.nom;
    EXPECT_FALSE(premieres->MemesValeurs(*b.valeurs)) << c.nom;

    // Back as it was, a course elsewhere moved meanwhile: the values come back.
    base();
    b.m.DefinirPlacementCours(ailleurs, Pose, 3, SemaineAB, Hebdo::Annee);
    EXPECT_EQ(b.Evaluer(cours).MeilleurePlace, meilleure) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 1u) << c.nom;
    EXPECT_TRUE(premieres->MemesValeurs(*b.valeurs)) << c.nom;
    EXPECT_EQ(b.valeurs->Raisons(0, Hebdo::Seule(1)), premieres->Raisons(0, Hebdo::Seule(1)))
        << c.nom;
    // The state moved off is kept too.
    c.ecarter(b.m, autre, lien);
    b.Evaluer(cours);
    EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 2u) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluations, 4u) << c.nom;
  }
}

// Two courses of one teacher read the same words of the teacher's links,
// brought up to date as the teacher's courses move: each course gets its
// values back only in a state of the teacher's courses it was evaluated in
// itself, whichever of the two was evaluated in between. A link's words
// follow its course's fields, its weeks and, for a child, its parent's.
TEST(EvaluationCours, KeptValuesFollowTheNeighboursOfEachCourseSharingAResource) {
  struct Cas {
    std::string nom;
    // One of the teacher's courses moved off the base state: the simple
    // course (with its link), or the parent of a child of the teacher.
    std::function<void(TModelePlacement&, std::uint32_t, std::uint32_t, std::uint32_t)> ecarter;
  };
  for (const Cas& c : std::vector<Cas>{
           {"a course of the teacher moved",
            [](TModelePlacement& m, std::uint32_t autre, std::uint32_t, std::uint32_t) {
              m.DefinirPlacementCours(autre, Pose, 1, SemaineAB, Hebdo::Annee);
            }},
           {"the weeks of a link of the teacher",
            [](TModelePlacement& m, std::uint32_t, std::uint32_t lien, std::uint32_t) {
              m.DefinirSemainesLien(lien, Hebdo::Seule(1));
            }},
           {"the parent of a child of the teacher moved",
            [](TModelePlacement& m, std::uint32_t, std::uint32_t, std::uint32_t pere) {
              m.DefinirPlacementCours(pere, Pose, 20, SemaineAB, Hebdo::Annee);
            }},
       }) {
    BancEvaluation b;
    const std::uint32_t premier = b.Cours({.Place = 50});
    const std::uint32_t second = b.Cours({.Place = 50});
    const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
    const std::uint32_t lien = b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
    // A course of the teacher that never moves.
    const std::uint32_t fixe = b.m.AjouterCours({.Place = 30, .Etat = Pose});
    b.m.AjouterLien(fixe, GenreProfesseur, 1, Hebdo::Annee);
    const std::uint32_t pere = b.m.AjouterCours({.Duree = 2, .Parente = CoursParent, .Place = 50});
    const std::uint32_t fils = b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
    b.m.AjouterLien(fils, GenreProfesseur, 1, Hebdo::Annee);
    b.Preparer();
    const auto base = [&] {
      b.m.DefinirPlacementCours(autre, Pose, 0, SemaineAB, Hebdo::Annee);
      b.m.DefinirSemainesLien(lien, Hebdo::Annee);
      b.m.DefinirPlacementCours(pere, Pose, 12, SemaineAB, Hebdo::Annee);
    };
    base();
    b.evaluation->ValeursGardables = true;
    b.evaluation->GarderValeurs = true;
    const auto reprises = [&] { return b.evaluation->NombreEvaluationsReprises; };
    b.Evaluer(premier);
    b.Evaluer(second);
    EXPECT_EQ(reprises(), 0u) << c.nom;
    c.ecarter(b.m, autre, lien, pere);
    b.Evaluer(premier);
    EXPECT_EQ(reprises(), 0u) << c.nom << ": a state of the teacher's courses not seen yet";
    base();
    b.Evaluer(second);
    EXPECT_EQ(reprises(), 1u) << c.nom << ": the second course's own state, back";
    b.Evaluer(premier);
    EXPECT_EQ(reprises(), 2u) << c.nom;
    c.ecarter(b.m, autre, lien, pere);
    b.Evaluer(second);
    EXPECT_EQ(reprises(), 2u) << c.nom << ": a state only the first course was evaluated in";
    b.Evaluer(premier);
    EXPECT_EQ(reprises(), 3u) << c.nom;
  }
}

// Two courses trading what they hold (places or weeks of one teacher, the
// places of two children of the course's parent) leave the same words in
// another order: a state of its own, whose values are not those of the
// state before the trade, and which gives its own back once the courses
// trade again, the state before the trade kept all along.
TEST(EvaluationCours, KeptValuesTellApartCoursesTradingTheirPlacesOrWeeks) {
  struct Cas {
    std::string nom;
    // The two courses holding what they trade: of the teacher, or the
    // children of the evaluated course's parent; and the trade itself.
    bool fratrie;
    std::function<void(TModelePlacement&, std::uint32_t, std::uint32_t, bool)> placer;
  };
  const TSemaines a = Hebdo::Seule(1);
  const TSemaines autres = Hebdo::Annee & ~a;
  for (const Cas& c : std::vector<Cas>{
           {"two courses of the teacher trading places", false,
            [](TModelePlacement&m, std::uint32_t x, std::uint32_t y, bool echange) {
              m.DefinirPlacementCours(x, Pose, echange ? 3 : 2, SemaineAB, Hebdo::Annee);
              m.DefinirPlacementCours(y, Pose, echange ? 2 : 3, SemaineAB, Hebdo::Annee);
            }},
           {"two courses of the teacher trading weeks", false,
            [&](TModelePlacement&m, std::uint32_t x, std::uint32_t y, bool echange) {
              m.DefinirPlacementCours(x, Pose, 2, SemaineAB, echange ? autres : a);
              m.DefinirPlacementCours(y, Pose, 2, SemaineAB, echange ? a : autres);
            }},
           {"two children of the parent trading places", true,
            [](TModelePlacement&m, std::uint32_t x, std::uint32_t y, bool echange) {
              m.DefinirPlace(x, echange ? 1 : 0);
              m.DefinirPlace(y, echange ? 0 : 1);
            }},
       }) {
    BancEvaluation b;
    std::uint32_t cours = 0;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    if (c.fratrie) {
      const std::uint32_t pere =
          b.m.AjouterCours({.Duree = 3, .Parente = CoursParent, .Place = 10, .Etat = Pose});
      cours = b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 2});
      b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
      x = b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
      y = b.m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
      b.m.AjouterLien(x, GenreProfesseur, 2, Hebdo::Annee);
      b.m.AjouterLien(y, GenreProfesseur, 3, Hebdo::Annee);
    } else {
      cours = b.Cours({.Place = 50});
      x = b.m.AjouterCours({.Place = 50});
      y = b.m.AjouterCours({.Place = 50});
      b.m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
      b.m.AjouterLien(y, GenreProfesseur, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.evaluation->ValeursGardables = true;
    b.evaluation->GarderValeurs = true;
    const auto reprises = [&] { return b.evaluation->NombreEvaluationsReprises; };
    c.placer(b.m, x, y, false);
    b.Evaluer(cours);
    const std::unique_ptr<TValeursPlaces> avant = TValeursPlaces::CreerDepuis(*b.valeurs);
    avant->CopierTout(*b.valeurs);
    c.placer(b.m, x, y, true);
    b.Evaluer(cours);
    EXPECT_EQ(reprises(), 0u) << c.nom << ": the trade is a state not seen yet";
    const std::unique_ptr<TValeursPlaces> apres = TValeursPlaces::CreerDepuis(*b.valeurs);
    apres->CopierTout(*b.valeurs);
    for (const bool echange : {false, true, false}) {
      c.placer(b.m, x, y, echange);
      b.Evaluer(cours);
      EXPECT_TRUE((echange ? apres : avant)->MemesValeurs(*b.valeurs)) << c.nom << echange;
    }
    EXPECT_EQ(reprises(), 3u) << c.nom << ": each state gives its own values back";
    EXPECT_EQ(b.evaluation->NombreEvaluations, 5u) << c.nom;
  }
}

// A state kept holds the fields of the courses its resources' links reach,
// in the order the structure gives them: a link given to another course of
// the same fields makes another structure, under which nothing kept before
// comes back, though the fields read are the same.
TEST(EvaluationCours, KeptValuesDoNotComeBackUnderAnotherStructure) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  const std::uint32_t x = b.m.AjouterCours({.Place = 2, .Etat = Pose});
  const std::uint32_t y = b.m.AjouterCours({.Place = 2, .Etat = Pose, .Matiere = 7});
  const std::uint32_t lien = b.m.AjouterLien(x, GenreProfesseur, 1, Hebdo::Annee);
  b.m.AjouterLien(y, GenreProfesseur, 2, Hebdo::Annee);
  b.Preparer();
  b.evaluation->ValeursGardables = true;
  b.evaluation->GarderValeurs = true;
  const auto reprises = [&] { return b.evaluation->NombreEvaluationsReprises; };
  b.Evaluer(cours);
  b.Evaluer(cours);
  EXPECT_EQ(reprises(), 1u);
  b.m.LienCours[lien] = y;
  b.m.Indexer();
  b.Evaluer(cours);
  EXPECT_EQ(reprises(), 1u) << "the teacher's link is another course's";
  b.Evaluer(cours);
  EXPECT_EQ(reprises(), 2u) << "kept under the new structure";
}

// Values are kept only while both the run allows it and the evaluation asks
// it, and for a few states of a course at most, the least recently used
// given up first.
TEST(EvaluationCours, KeptValuesNeedTheRunAndTheSearchAndAreFewPerCourse) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
  b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
  b.Preparer();
  const auto placer = [&](std::int32_t place) {
    b.m.DefinirPlacementCours(autre, Pose, place, SemaineAB, Hebdo::Annee);
    b.Evaluer(cours);
  };
  b.evaluation->GarderValeurs = true;
  placer(0);
  placer(0);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 0u) << "not allowed by the run";
  b.evaluation->ValeursGardables = true;
  b.evaluation->GarderValeurs = false;
  placer(0);
  placer(0);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 0u) << "not asked by the search";
  b.evaluation->GarderValeurs = true;
  for (std::int32_t place = 0; place <= 16; ++place) placer(place);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 0u);
  placer(16);
  placer(1);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 2u) << "the last sixteen states kept";
  placer(0);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 2u) << "the oldest given up";
  b.evaluation->OublierResultatsGardes();
  placer(0);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, 2u) << "forgotten";
}

// The entries given up keep their tables for the values kept next: each
// such value comes back as its own state's, whichever state the entry held
// before, and a state given up comes back in none.
TEST(EvaluationCours, KeptValuesTakenAgainAfterBeingGivenUpAreTheirOwnStates) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
  b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
  b.Preparer();
  b.evaluation->ValeursGardables = true;
  b.evaluation->GarderValeurs = true;
  std::vector<std::unique_ptr<TValeursPlaces>> fraiches;
  const auto placer = [&](std::int32_t place) {
    b.m.DefinirPlacementCours(autre, Pose, place, SemaineAB, Hebdo::Annee);
    b.Evaluer(cours);
  };
  for (std::int32_t place = 0; place < 4; ++place) {
    placer(place);
    fraiches.push_back(TValeursPlaces::CreerDepuis(*b.valeurs));
    fraiches.back()->CopierTout(*b.valeurs);
  }
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i + 1; j < 4; ++j)
      ASSERT_FALSE(fraiches[i]->MemesValeurs(*fraiches[j])) << i << " and " << j;
  b.evaluation->OublierResultatsGardes();
  const std::uint64_t reprises = b.evaluation->NombreEvaluationsReprises;
  // In another order than they were first kept, so that each entry taken
  // again held another state.
  for (const std::int32_t place : {2, 0, 3}) placer(place);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, reprises);
  for (const std::int32_t place : {3, 2, 0}) {
    placer(place);
    EXPECT_TRUE(b.valeurs->MemesValeurs(*fraiches[static_cast<std::size_t>(place)])) << place;
  }
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, reprises + 3);
  placer(1);
  EXPECT_EQ(b.evaluation->NombreEvaluationsReprises, reprises + 3) << "given up, not kept again";
  EXPECT_TRUE(b.valeurs->MemesValeurs(*fraiches[1]));
}

TEST(EvaluationCours, TieBreaksOfAWeeklyCourse) {
  struct Cas {
    std::string nom;
    bool midi;
    std::int32_t duree;
    std::int32_t place;  // -1: not placed
    std::int32_t voeu;   // a course wish at this place; -1: none
    std::int32_t attendue;
  };
  for (const Cas& c : std::vector<Cas>{
           {"earliest in the day, first day", false, 1, -1, -1, 0},
           {"nearest lunch, then earliest", true, 2, -1, -1, 6},
           {"a placed course keeps its place of equal value", false, 1, 23, -1, 23},
           {"a higher value wins over position", false, 1, -1, 44, 44},
           {"a higher value wins over the course's own place", false, 1, 23, 44, 44},
       }) {
    BancEvaluation b;
    b.m.Parametres.DebutDemiPension = 8;
    b.m.Parametres.FinDemiPension = 9;
    b.m.Parametres.RegrouperMiJournee = c.midi;
    TCoursModele cm{.Duree = c.duree};
    if (c.place >= 0) {
      cm.Place = c.place;
      cm.Etat = Pose;
      cm.DomaineCours = Hebdo::Annee;
    } else {
      cm.Place = 50;
    }
    const std::uint32_t cours = b.Cours(cm);
    if (c.voeu >= 0)
      b.m.AjouterDisponibilite({ArticleCours, cours, Voeu, c.voeu, c.voeu, Hebdo::Annee});
    b.Preparer();
    const TResultatEvaluation& r = b.Evaluer(cours);
    EXPECT_EQ(r.MeilleurePlace, c.attendue) << c.nom;
    EXPECT_EQ(r.MeilleureSemaine, SemaineAB) << c.nom;
    EXPECT_EQ(r.DomaineMeilleurePlace, S({1, 2})) << c.nom;
  }
}

TEST(EvaluationCours, UrgencyFromTheGapToTheAlternativeAndTheFlexibility) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  b.m.AjouterDisponibilite({ArticleCours, cours, Voeu, 44, 44, Hebdo::Annee});
  b.Preparer();
  const TResultatEvaluation& r = b.Evaluer(cours);
  ASSERT_EQ(r.MeilleurePlace, 44);
  ASSERT_GT(r.ValeurMeilleurePlace, 0);
  EXPECT_EQ(r.NbPlacesPossibles, 50);
  // The second best is worth 0; every place of the 5 days is possible.
  EXPECT_EQ(b.m.NonUrgence[cours], (0 - r.ValeurMeilleurePlace) * 10 + 10 * 50 * 50);

  // Mode 2 passes over the places not above twice the urgency.
  BancEvaluation d;
  const std::uint32_t c2 = d.Cours({.Place = 50, .NonUrgence = 1});
  d.m.AjouterDisponibilite({ArticleCours, c2, Voeu, 17, 17, Hebdo::Annee});
  d.Preparer();
  const TResultatEvaluation& r2 = d.Evaluer(c2, EvaluationChoixAuDessus);
  EXPECT_EQ(r2.MeilleurePlace, 17);
  EXPECT_EQ(r2.NbPlacesPossibles, 1);
}

TEST(EvaluationCours, ACourseWithNoPlaceGetsTheUrgencyOfItsDurationAndResources) {
  for (const std::uint8_t periode : {SemaineAB, SemaineQ}) {
    BancEvaluation b;
    const std::uint32_t cours = b.Cours({.Duree = 2, .Periode = periode, .Place = 50});
    b.m.AjouterDisponibilite({ArticleCours, cours, IndisponibiliteDure, 0, 49, Hebdo::Annee});
    b.Preparer();
    const TResultatEvaluation& r = b.Evaluer(cours);
    EXPECT_EQ(r.MeilleurePlace, 50);
    EXPECT_EQ(r.ValeurMeilleurePlace, ValeurPlace::Impossible);
    EXPECT_EQ(r.DomaineMeilleurePlace, S({1, 2}));
    EXPECT_EQ(r.MeilleureSemaine, periode == SemaineAB ? SemaineAB : SemaineA);
    // -10 x (31 x (2 x 2 div 1) + 2 resources) x the urgency weight 10, and
    // the fortnight grouping preference.
    EXPECT_EQ(b.m.NonUrgence[cours], -12600 - (periode == SemaineAB ? 0 : 800));
  }
}

TEST(EvaluationCours, AFortnightCourseTakesTheHalfThatSuitsIt) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Periode = SemaineQ, .Place = 50});
  b.m.AjouterDisponibilite({ArticleCours, cours, IndisponibiliteDure, 0, 49, S({1})});
  b.Preparer();
  const TResultatEvaluation& r = b.Evaluer(cours);
  EXPECT_EQ(r.MeilleurePlace, 0);
  EXPECT_EQ(r.MeilleureSemaine, SemaineB);
  EXPECT_EQ(r.DomaineMeilleurePlace, S({2}));
}

TEST(EvaluationCours, TheEvaluatedCourseLeavesTheSetOfCoursesToReevaluate) {
  BancEvaluation b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  b.Preparer();
  TEnsembleCoursAReclasser ensemble;
  WinCousi::AjouterCoursAReclasser(ensemble, b.m, cours);
  b.evaluation->Ensemble = &ensemble;
  b.evaluation->EvaluerCours(cours, EvaluationChoix, S({1}));
  EXPECT_EQ(ensemble.Liste.size(), 1u);  // week 2 was not evaluated
  b.evaluation->EvaluerCours(cours, EvaluationChoix, Hebdo::Annee);
  EXPECT_TRUE(ensemble.Liste.empty());
}

TEST(EvaluationCours, WeeksOfAPlaceAndTheChoiceOfWeeks) {
  TModelePlacement m = ModeleDeTest();
  TReserveVI reserve;
  TValeursPlaces v(GrilleDeTest(), TIndexSemaines(S({1, 2, 3, 4})), reserve);
  const TSemaines toutes = S({1, 2, 3, 4});
  v.MarquerSemainesImpossibles(S({1}), 4, {}, false, 44);
  v.MarquerSemainesImpossibles(S({1, 2}), 5, {}, false, 44);
  struct Cas {
    int place;
    bool single;
    bool periodes;
    TSemaines attendues;
  };
  const std::vector<TSemaines> periodes{S({1, 2}), S({3, 4})};
  for (const Cas& c : std::vector<Cas>{
           {0, false, false, toutes},
           // A weekly course with some weeks impossible, without periods: none.
           {4, false, false, 0},
           {4, true, false, S({2, 4})},
           // Impossible weeks in both halves, without periods: none.
           {5, true, false, 0},
           {5, false, true, S({3, 4})},
       }) {
    EXPECT_EQ(WinEvaluation::SemainesPossiblesPlace(v, m, c.place, toutes, c.single, periodes,
                                                    c.periodes),
              c.attendues)
        << c.place << " " << c.single << " " << c.periodes;
  }
  // Any place suiting every week gives every week at once.
  EXPECT_EQ(WinEvaluation::ChoisirSemaines(v, m, toutes, false, {}, false), toutes);
  for (int p = 0; p < 50; ++p) v.MarquerSemainesImpossibles(S({1}), p, {}, false, 44);
  EXPECT_EQ(WinEvaluation::ChoisirSemaines(v, m, toutes, false, {}, false), 0u);
  EXPECT_EQ(WinEvaluation::ChoisirSemaines(v, m, toutes, true, {}, false), S({2, 4}));
  EXPECT_EQ(WinEvaluation::ChoisirSemaines(v, m, toutes, false, periodes, true), S({3, 4}));
}

}  // namespace
}  // namespace zem
