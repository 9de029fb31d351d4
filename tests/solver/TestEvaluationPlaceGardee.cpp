// The one-place evaluations kept while a run allows it: given back only
// when everything they read stands as it stood, and what they give back is
// what an evaluation keeping nothing finds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

constexpr std::uint32_t Calendrier = 4;

TSemaines PremierTrimestre() {
  TSemaines s = 0;
  for (int w = 1; w <= 19; ++w) s |= Hebdo::Seule(w);
  return s;
}

// An evaluation that keeps its one-place evaluations, and a witness over the
// same rules and model that keeps nothing, each with its own values. Two
// terms, weeks 1 to 19 and 20 to 52, each standing for itself by its first
// week A and its first week B.
struct BancPlaceGardee : BancRegles {
  TParametresEvaluation parametres;
  std::unique_ptr<TEvaluation> evaluation;
  std::unique_ptr<TValeursPlaces> valeursTemoin;
  std::unique_ptr<TEvaluation> temoin;
  BancPlaceGardee() {
    const TSemaines premier = PremierTrimestre();
    index = TIndexSemaines(S({1, 2, 20, 21}));
    m.Periodes = {{Hebdo::Annee, {Calendrier, 0}, true},
                  {premier, {Calendrier, 0}},
                  {Hebdo::Annee & ~premier, {Calendrier, 0}}};
  }
  void Preparer() {
    BancRegles::Preparer();
    parametres.SemainesEvaluees = index.Semaines();
    evaluation = std::make_unique<TEvaluation>(m, *jeu, *valeurs, parametres);
    evaluation->ValeursGardables = true;
    valeursTemoin = TValeursPlaces::CreerDepuis(*valeurs);
    temoin = std::make_unique<TEvaluation>(m, *jeu, *valeursTemoin, parametres);
  }
  std::uint32_t Cours(TCoursModele c = {}) {
    const std::uint32_t n = m.AjouterCours(c);
    m.AjouterLien(n, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(n, GenreClasse, 1, Hebdo::Annee);
    return n;
  }
  // Both evaluate the course at the place: whether they found the same.
  bool Evaluer(std::uint32_t cours, std::int32_t place, TSemaines semaines, TRaisons raisons) {
    {
      const TRaisonsIgnoreesEvaluation r(*evaluation, raisons);
      evaluation->EvaluerPlace(cours, place, semaines);
    }
    {
      const TRaisonsIgnoreesEvaluation r(*temoin, raisons);
      temoin->EvaluerPlace(cours, place, semaines);
    }
    return valeurs->MemesValeurs(*valeursTemoin) &&
           valeurs->Raisons(place, index.Semaines()) ==
               valeursTemoin->Raisons(place, index.Semaines());
  }
};

// Each case evaluates the course at one place once more with one input off
// the kept evaluation's: a course in its way moved, the weeks of that
// course's link, another place of the same day, other weeks, other relaxed
// reasons. The course, which may be split by term, takes weeks B only
// (which at one place marks that place alone impossible in weeks A) and
// would rather not be at that place (a soft unavailability, relaxed in the
// last case). It is evaluated anew, a kept table given back there differing
// from the witness's; back as it was, a course elsewhere moved meanwhile,
// the kept table comes back, and so does the one of the case's inputs.
// Every evaluation is counted among the one-place evaluations, none among
// the whole ones. The test build evaluates a kept one anyway and checks it
// finds the same.
TEST(EvaluationPlaceGardee, GivenBackOnlyWhenEverythingItReadsStandsAsBefore) {
  struct Cas {
    std::string nom;
    std::int32_t place;
    TSemaines semaines;
    TRaisons raisons;
    // The course in the way (its teacher link given) moved off the base state.
    std::function<void(TModelePlacement&, std::uint32_t, std::uint32_t)> ecarter;
  };
  // The reason of a course's soft unavailability.
  const TRaisons souple = RaisonSeule(32);
  const TSemaines premier = PremierTrimestre();
  for (const Cas& c : std::vector<Cas>{
           {"a course in its way moved", 2, Hebdo::Annee, 0,
            [](TModelePlacement& m, std::uint32_t x, std::uint32_t) {
              m.DefinirPlacementCours(x, Pose, 4, SemaineAB, Hebdo::Annee);
            }},
           {"the weeks of that course's link", 2, Hebdo::Annee, 0,
            [&](TModelePlacement& m, std::uint32_t, std::uint32_t lien) {
              m.DefinirSemainesLien(lien, Hebdo::Seule(1));
            }},
           {"another place of the same day", 3, Hebdo::Annee, 0, nullptr},
           {"other weeks: the first term", 2, premier, 0, nullptr},
           {"other relaxed reasons", 2, Hebdo::Annee, souple, nullptr},
       }) {
    BancPlaceGardee b;
    const std::uint32_t cours = b.Cours(
        {.Place = 50, .ChoixSemaine = 2, .Calendrier = Calendrier, .Fractionnable = true});
    b.m.AjouterDisponibilite({ArticleCours, cours, IndisponibiliteSouple, 2, 2, Hebdo::Annee});
    const std::uint32_t autre = b.m.AjouterCours({.Place = 50});
    const std::uint32_t lien = b.m.AjouterLien(autre, GenreProfesseur, 1, Hebdo::Annee);
    const std::uint32_t ailleurs = b.m.AjouterCours({.Place = 50});
    b.m.AjouterLien(ailleurs, GenreProfesseur, 9, Hebdo::Annee);
    b.Preparer();
    const auto base = [&] {
      b.m.DefinirPlacementCours(autre, Pose, 2, SemaineAB, Hebdo::Annee);
      b.m.DefinirSemainesLien(lien, Hebdo::Annee);
    };
    const auto ecarter = [&] {
      if (c.ecarter) c.ecarter(b.m, autre, lien);
    };
    const auto reprises = [&] { return b.evaluation->NombreEvaluationsPlaceReprises(); };
    base();
    EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0)) << c.nom;
    EXPECT_FALSE(b.valeurs->EstPossible(Hebdo::Annee, 2)) << c.nom << ": the place is taken";
    const std::unique_ptr<TValeursPlaces> premieres = TValeursPlaces::CreerDepuis(*b.valeurs);
    premieres->CopierTout(*b.valeurs);
    EXPECT_EQ(reprises(), 0u) << c.nom;

    ecarter();
    EXPECT_TRUE(b.Evaluer(cours, c.place, c.semaines, c.raisons)) << c.nom;
    EXPECT_EQ(reprises(), 0u) << c.nom;
    EXPECT_FALSE(premieres->MemesValeurs(*b.valeurs))
        << c.nom << ": the kept table would not do";

    base();
    b.m.DefinirPlacementCours(ailleurs, Pose, 2, SemaineAB, Hebdo::Annee);
    EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0)) << c.nom;
    EXPECT_EQ(reprises(), 1u) << c.nom;
    EXPECT_TRUE(premieres->MemesValeurs(*b.valeurs)) << c.nom;

    ecarter();
    EXPECT_TRUE(b.Evaluer(cours, c.place, c.semaines, c.raisons)) << c.nom;
    EXPECT_EQ(reprises(), 2u) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluationsPlace, 4u) << c.nom;
    EXPECT_EQ(b.evaluation->NombreEvaluations, 0u) << c.nom;
  }
}

// Nothing is kept where the run keeps no values, and what was kept is given
// up there: evaluated again, the same place in the same state is evaluated
// anew before it is kept again.
TEST(EvaluationPlaceGardee, NothingKeptWhereTheRunKeepsNoValues) {
  BancPlaceGardee b;
  const std::uint32_t cours = b.Cours({.Place = 50});
  b.Preparer();
  b.evaluation->ValeursGardables = false;
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0));
  EXPECT_EQ(b.evaluation->NombreEvaluationsPlaceReprises(), 0u) << "not allowed by the run";
  b.evaluation->ValeursGardables = true;
  EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0));
  EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0));
  EXPECT_EQ(b.evaluation->NombreEvaluationsPlaceReprises(), 1u);
  b.evaluation->ValeursGardables = false;
  EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0));
  b.evaluation->ValeursGardables = true;
  EXPECT_TRUE(b.Evaluer(cours, 2, Hebdo::Annee, 0));
  EXPECT_EQ(b.evaluation->NombreEvaluationsPlaceReprises(), 1u) << "given up";
  EXPECT_EQ(b.evaluation->NombreEvaluationsPlace, 6u);
}

}  // namespace
}  // namespace zem
