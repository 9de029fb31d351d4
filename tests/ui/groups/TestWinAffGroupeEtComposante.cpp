// The components of a group: their order, the placed courses of the group
// that a new component would meet (and what the user's answer does with
// them), and the removal of a component, refused for the last one of a
// group whose courses are placed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/WinAffGroupeEtComposante.h"

namespace zem::tests {
namespace {

namespace GE = WinAffGroupeEtComposante;
namespace GC = WinRelationGroupeComposante;
using TC = GE::TComposante;

struct ComposantesDeGroupe : ::testing::Test, EcoleGrilles {
  static bool Composante(std::uint32_t g, std::uint8_t genre, std::uint32_t n) {
    return GC::ExisteComposanteDuGroupe(g, genre, n);
  }
  static bool Place(std::uint32_t cours) {
    return C::EstPlace(C::Unite().Valeur(cours, &TCours::Etat));
  }
  static bool Extrait(std::uint32_t cours) { return C::Unite().Valeur(cours, &TCours::EstExtrait); }
};

TEST_F(ComposantesDeGroupe, ClassesComeFirstThenPartsInNameOrder) {
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, g2, 3));
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, g1, 3));
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c5B, 2));
  EXPECT_EQ(GE::ComposantesDuGroupe(groupe),
            (std::vector<TC>{{2, c5B}, {2, c6A}, {3, g1}, {3, g2}}));
  EXPECT_EQ(GE::LibelleComposante({2, c5B}), "5B");
}

// Latin (6A) has a course placed at 8; 5B a course at a place of the case.
struct CasAjout {
  const char* nom;
  std::int32_t place5B;  // where 5B's own course lies
  std::int32_t reponse;  // the answer to the question (0: none asked)
  bool extraire, deplacer;
  bool resultat, ajoute, placeApres, extraitApres;
};

class AjoutDeComposantes : public ComposantesDeGroupe,
                           public ::testing::WithParamInterface<CasAjout> {};

TEST_P(AjoutDeComposantes, ThePlacedCoursesMetAreWeighed) {
  const CasAjout& c = GetParam();
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  const std::uint32_t latin = Cours(Francais, 2, AB, {{1, groupe}, {0, Dupont}}, 8);
  Cours(Maths, 2, AB, {{2, c5B}, {0, Martin}}, c.place5B);
  ASSERT_TRUE(Place(latin));
  EXPECT_EQ(GE::CoursGenes({c5B}, {}, groupe),
            c.reponse != 0 ? std::vector<std::uint32_t>{latin} : std::vector<std::uint32_t>{});
  int questions = 0;
  bool actualiser = false;
  const bool r = GE::AjouterComposantes(
      {c5B}, {}, groupe,
      [&](const GE::TQuestionAjout& q, bool& extraire, bool& deplacer) {
        ++questions;
        EXPECT_NE(q.Texte.find("cette ressource"), std::string::npos);
        EXPECT_TRUE(extraire);
        EXPECT_FALSE(deplacer);
        extraire = c.extraire;
        deplacer = c.deplacer;
        return c.reponse;
      },
      actualiser);
  EXPECT_EQ(questions, c.reponse != 0 ? 1 : 0);
  EXPECT_EQ(r, c.resultat);
  EXPECT_EQ(Composante(groupe, 2, c5B), c.ajoute);
  EXPECT_EQ(Place(latin), c.placeApres);
  EXPECT_EQ(Extrait(latin), c.extraitApres);
  EXPECT_EQ(actualiser, !c.extraitApres);
}

const CasAjout casAjout[] = {
    // 5B is free when Latin meets: nothing asked.
    {"FreeClass", 20, 0, true, false, true, true, true, false},
    {"Cancelled", 9, mrCancel, true, true, false, false, true, false},
    // Added as it is: the course stays placed, with its new conflict.
    {"AddedAsItIs", 9, mrNo, true, true, true, true, true, false},
    {"BoxesUnticked", 8, mrYes, false, false, true, true, true, false},
    {"CoursesExtracted", 8, mrYes, true, false, true, true, true, true},
    {"CoursesUnplaced", 7, mrYes, false, true, true, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cas, AjoutDeComposantes, ::testing::ValuesIn(casAjout),
                         [](const auto& i) { return std::string(i.param.nom); });

// Latin (6A, French, 2 places on Monday at 8, every week) and what 5B's
// timetable and rules hold: the engine's own rules say whether 5B, added to
// the group, would disturb it.
struct CasRegle {
  const char* nom;
  std::function<void(ComposantesDeGroupe&)> preparer;
  bool gene;
};

class ReglesDeLaComposante : public ComposantesDeGroupe,
                             public ::testing::WithParamInterface<CasRegle> {};

TEST_P(ReglesDeLaComposante, TheEngineJudgesTheCourseWithTheComponentAdded) {
  const CasRegle& k = GetParam();
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  const std::uint32_t latin = Cours(Francais, 2, AB, {{1, groupe}, {2, c6A}, {0, Dupont}}, 8);
  k.preparer(*this);
  // The courses' records as they stand: the test only reads them.
  const auto photo = [] {
    std::vector<std::vector<unsigned char>> v;
    C::ParcourirCours(0, [&v] {
      const auto* octets = reinterpret_cast<const unsigned char*>(C::Unite().Tampon());
      v.emplace_back(octets, octets + sizeof(TCours));
      return false;
    });
    return v;
  };
  const auto avant = photo();
  ASSERT_FALSE(avant.empty());
  CompteurModifications modifications;
  EXPECT_EQ(GE::CoursGenes({c5B}, {}, groupe),
            k.gene ? std::vector<std::uint32_t>{latin} : std::vector<std::uint32_t>{});
  EXPECT_EQ(modifications.Nombre, 0);
  EXPECT_EQ(photo(), avant);
}

void Indisponible(std::uint32_t classe, std::uint8_t genre, std::uint32_t debut,
                  std::uint32_t fin) {
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Classe, classe, genre,
                                                   debut, fin, AnneeEntiere));
}

void MaxParJour(std::uint32_t classe, std::uint32_t max) {
  ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(max));
}

// 5B keeps French and Maths to different days.
void FrancaisEtMathsSeparees(ComposantesDeGroupe& e) {
  ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
      e.c5B, e.Francais, e.Maths, WinContrainteMatiereClasse::MemeJournee, 0, false, false));
}

const CasRegle casRegles[] = {
    {"NothingBroken", [](ComposantesDeGroupe&) {}, false},
    {"ACourseOf5BInTheWay",
     [](ComposantesDeGroupe& e) { e.Cours(e.Maths, 2, AB, {{2, e.c5B}, {0, e.Martin}}, 9); },
     true},
    {"AnUnavailability",
     [](ComposantesDeGroupe& e) {
       Indisponible(e.c5B, WinDisponibilite::GD_IndisponibiliteDure, 9, 9);
     },
     true},
    {"ASoftUnavailability",
     [](ComposantesDeGroupe& e) {
       Indisponible(e.c5B, WinDisponibilite::GD_IndisponibiliteSouple, 8, 8);
     },
     true},
    {"AnUnavailabilityElsewhere",
     [](ComposantesDeGroupe& e) {
       Indisponible(e.c5B, WinDisponibilite::GD_IndisponibiliteDure, 10, 19);
     },
     false},
    {"AMaximumPerDayPassed",
     [](ComposantesDeGroupe& e) {
       MaxParJour(e.c5B, 2);
       e.Cours(e.Maths, 4, AB, {{2, e.c5B}, {0, e.Martin}}, 12);
     },
     true},
    {"AMaximumPerDayKept",
     [](ComposantesDeGroupe& e) {
       MaxParJour(e.c5B, 2);
       e.Cours(e.Maths, 4, AB, {{2, e.c5B}, {0, e.Martin}}, 32);
     },
     false},
    {"ASubjectRuleBroken",
     [](ComposantesDeGroupe& e) {
       FrancaisEtMathsSeparees(e);
       e.Cours(e.Maths, 2, AB, {{2, e.c5B}, {0, e.Martin}}, 14);
     },
     true},
    {"ASubjectRuleKept",
     [](ComposantesDeGroupe& e) {
       FrancaisEtMathsSeparees(e);
       e.Cours(e.Maths, 2, AB, {{2, e.c5B}, {0, e.Martin}}, 34);
     },
     false},
    // A teacher of 5B busy at 8 is no concern of the group's students.
    {"ATeacherOf5BElsewhere",
     [](ComposantesDeGroupe& e) { e.Cours(e.Maths, 2, AB, {{0, e.Martin}}, 8); }, false},
};
INSTANTIATE_TEST_SUITE_P(Cas, ReglesDeLaComposante, ::testing::ValuesIn(casRegles),
                         [](const auto& i) { return std::string(i.param.nom); });

// A part of 5B shares its students with 5B: its course meets Latin too; a
// part of 6A in the group already is left out.
TEST_F(ComposantesDeGroupe, APartIsBusyWhenItsClassIs) {
  ASSERT_TRUE(WinPartition::CreerPartition("Demi", c5B, false));
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("H1", c5B,
                                                     WinPartition::Unite().NumeroCourant(), false));
  const std::uint32_t h1 = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, g1, 3));
  const std::uint32_t latin = Cours(Francais, 2, AB, {{1, groupe}}, 8);
  Cours(Maths, 2, AB, {{2, c5B}}, 8);
  EXPECT_EQ(GE::CoursGenes({}, {h1, g1}, groupe), (std::vector<std::uint32_t>{latin}));
  EXPECT_TRUE(GE::CoursGenes({}, {g1}, groupe).empty());
  // Week A and week B never meet.
  const std::uint32_t autre = WinGroupe::CreerGroupe("Grec") ? WinGroupe::Unite().NumeroCourant() : 0;
  Cours(Francais, 2, A, {{1, autre}}, 30);
  Cours(Maths, 2, B, {{2, c5B}}, 30);
  EXPECT_TRUE(GE::CoursGenes({c5B}, {}, autre).empty());
}

// A half of 5B joins Latin while the other half has a course at that time:
// nothing is disturbed, the halves share no student; a language set made
// since shares students with each half, and its course is in the way.
TEST_F(ComposantesDeGroupe, OnlyThePartsSharingItsStudentsStandInTheWayOfAPart) {
  const auto partie = [this](const char* partition, const char* nom) {
    EXPECT_TRUE(WinPartition::CreerPartition(partition, c5B, false));
    const std::uint32_t p = WinPartition::Unite().NumeroCourant();
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(nom, c5B, p, false));
    return std::pair{p, WinPartieDeClasse::Unite().NumeroCourant()};
  };
  const auto [demi, h1] = partie("Demi", "H1");
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("H2", c5B, demi, false));
  const std::uint32_t h2 = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  const std::uint32_t latin = Cours(Francais, 2, AB, {{1, groupe}, {2, c6A}, {0, Dupont}}, 8);
  Cours(Maths, 2, AB, {{3, h2}, {0, Martin}}, 8);
  EXPECT_TRUE(GE::CoursGenes({}, {h1}, groupe).empty());
  EXPECT_EQ(GE::CoursGenes({c5B}, {}, groupe), (std::vector<std::uint32_t>{latin}));
  const std::uint32_t allemand = partie("Langue", "ALL").second;
  Cours(Maths, 2, AB, {{3, allemand}, {0, Bernard}}, 9);
  EXPECT_EQ(GE::CoursGenes({}, {h1}, groupe), (std::vector<std::uint32_t>{latin}));
}

TEST_F(ComposantesDeGroupe, TheLastComponentOfAGroupWithPlacedCoursesStays) {
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  const std::uint32_t latin = Cours(Francais, 2, AB, {{1, groupe}}, 8);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(GE::RetirerComposante(2, c6A, groupe));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              "La classe 6A ne peut pas être retirée du groupe Latin : c'est sa seule composante "
              "et des cours placés l'utilisent.");
    EXPECT_TRUE(Composante(groupe, 2, c6A));
  }
  Placer(latin, -1, AB, C::NonPlace);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(GE::RetirerComposante(2, c6A, groupe));
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Retirer la classe 6A du groupe Latin ?");
    EXPECT_TRUE(Composante(groupe, 2, c6A));
  }
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(GE::RetirerComposante(2, c6A, groupe));
  EXPECT_FALSE(Composante(groupe, 2, c6A));
}

// With another component, the course keeps its group's students: the
// removal is only asked.
TEST_F(ComposantesDeGroupe, AComponentAmongOthersIsRemovedOnceAsked) {
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, c6A, 2));
  ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, g1, 3));
  Cours(Francais, 2, AB, {{1, groupe}}, 8);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(GE::RetirerComposante(3, g1, groupe));
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Retirer la partie <6A> <Demi> G1 du groupe Latin ?");
  EXPECT_EQ(GE::ComposantesDuGroupe(groupe), (std::vector<TC>{{2, c6A}}));
}

}  // namespace
}  // namespace zem::tests
