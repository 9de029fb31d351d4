// Putting students in classes and parts of classes: which parts may share a
// student (a group holding both, a course of one that would meet the other),
// the refusals and their reasons, and the compulsory links that follow the
// students.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CoursDeLEcoleDeTest.h"
#include "OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {
namespace affectation_eleves {

namespace A = WinAffRelationRessourceEleve;
namespace R = WinRelationRessourceEleve;
namespace L = WinRelationPartiesDeClasse;
constexpr std::uint8_t KClasse = R::GenreClasse, KPartie = R::GenrePartie;

// Common ground of the two suites below. The case table's lambdas are not members of the fixture,
// so the using declarations at the end make the helpers and the school reachable from them.
class AffectationDesEleves : public CoursDeLEcoleDeTest {
 public:
  // A course of the resources, placed at a place for some weeks (not placed
  // when the place is negative).
  std::uint32_t CoursDe(std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources,
                        std::int32_t place = -1,
                        const TypeDomaineHebdomadaire& semaines = Semaines(1, 52)) {
    const std::uint32_t c = NouveauCours();
    for (auto [r, g] : ressources) Lier(c, r, g);
    // The default place of -1 leaves the course unplaced, and the weeks are then ignored.
    if (place >= 0) Placer(c, place, semaines);
    return c;
  }
  void Placer(std::uint32_t c, std::int32_t place,
              const TypeDomaineHebdomadaire& semaines = Semaines(1, 52)) {
    // State, place and weeks are set together, as the cases compare placed courses by both place
    // and weeks.
    Fixer(c, &TCours::Etat, WinCours::Pose);
    Fixer(c, &TCours::Place, place);
    Fixer(c, &TCours::DomaineCours, semaines);
  }
  // A parent placed at the first place and two children linked to Anglais
  // and to G1, the second starting `decalage` places after the first.
  void Enfants(std::int32_t decalage, std::uint8_t semaine1 = WinFrequence::SemaineAB,
               std::uint8_t semaine2 = WinFrequence::SemaineAB) {
    // Only the second child is given a place; the first keeps the one it was created with, so
    // decalage is the gap between the two. The children carry the parts and the parent has no
    // resource, so a clash can come only from the children.
    const std::uint32_t pere = CoursDe({}, 0);
    const std::uint32_t f1 = CoursDe({{e_.anglais, KPartie}});
    const std::uint32_t f2 = CoursDe({{e_.g1, KPartie}});
    Filiation(pere, f1);
    Filiation(pere, f2);
    Fixer(f2, &TCours::Place, decalage);
    Fixer(f1, &TCours::Periode, semaine1);
    Fixer(f2, &TCours::Periode, semaine2);
  }
  using CoursDeLEcoleDeTest::Filiation;
  using CoursDeLEcoleDeTest::Fixer;
  using SurEcoleDeTest::e_;
};

// ---- Which parts may share a student

struct CasIncompatibles {
  // The name also becomes part of the test's name, so two cases must still differ once their
  // punctuation and spaces are replaced. The preparer adds to a fresh school what the case is
  // about.
  const char* nom;
  std::function<void(AffectationDesEleves&)> preparer;
  bool incompatibles;
};

class PartiesIncompatibles : public AffectationDesEleves,
                             public ::testing::WithParamInterface<CasIncompatibles> {};

TEST_P(PartiesIncompatibles, AnglaisAndG1) {
  GetParam().preparer(*this);
  // The second check runs in every case: a part is never incompatible with itself, even when its
  // courses clash with those of another part.
  EXPECT_EQ(A::PartiesIncompatibles(e_.anglais, e_.g1), GetParam().incompatibles);
  EXPECT_FALSE(A::PartiesIncompatibles(e_.g1, e_.g1));
}

using F = AffectationDesEleves;
// The lambdas run inside each test body, not when this table is built, so they may use the school
// that SetUp has made.
const CasIncompatibles casIncompatibles[] = {
    {"nothing in common", [](F&) {}, false},
    {"a group holds both",
     [](F& f) {
       // Only Anglais is added here: the case rests on the group of the test school already
       // holding G1.
       ASSERT_TRUE(
           WinRelationGroupeComposante::CreerRelationGroupeComposante(f.e_.soutien, f.e_.anglais,
                                                                      KPartie));
     },
     true},
    {"a course of both", [](F& f) { f.CoursDe({{f.e_.g1, KPartie}, {f.e_.anglais, KPartie}}); },
     true},
    {"a council of both",
     [](F& f) {
       // An ordinary course of both parts would make them incompatible, as in the case above; the
       // council status is what lifts that.
       const std::uint32_t c = f.CoursDe({{f.e_.g1, KPartie}, {f.e_.anglais, KPartie}}, 4);
       F::Fixer(c, &TCours::StatutCours, WinCours::ConseilDeClasse);
     },
     false},
    {"a parent course of both",
     [](F& f) {
       // Having a child is what takes this course out of the comparison. The child has no
       // resources, so it brings no clash of its own.
       const std::uint32_t pere = f.CoursDe({{f.e_.g1, KPartie}, {f.e_.anglais, KPartie}}, 4);
       F::Filiation(pere, f.CoursDe({}));
     },
     false},
    {"sibling children at the same time", [](F& f) { f.Enfants(0); }, true},
    {"sibling children overlapping", [](F& f) { f.Enfants(1); }, true},
    {"sibling children one after the other", [](F& f) { f.Enfants(2); }, false},
    {"sibling children in weeks A and B",
     [](F& f) { f.Enfants(0, WinFrequence::SemaineA, WinFrequence::SemaineB); }, false},
    {"sibling children in week A and every week",
     [](F& f) { f.Enfants(0, WinFrequence::SemaineA, WinFrequence::SemaineAB); }, true},
    {"placed courses overlapping",
     [](F& f) {
       // With the next case this fixes the length of a new course at two places: one at 10 covers
       // 10 and 11, so a start at 11 overlaps it and a start at 12 does not.
       f.CoursDe({{f.e_.g1, KPartie}}, 10);
       f.CoursDe({{f.e_.anglais, KPartie}}, 11);
     },
     true},
    {"placed courses one after the other",
     [](F& f) {
       f.CoursDe({{f.e_.g1, KPartie}}, 10);
       f.CoursDe({{f.e_.anglais, KPartie}}, 12);
     },
     false},
    {"placed courses at the same time in other weeks",
     [](F& f) {
       // Same place, but weeks 1 to 26 and 27 to 52 have none in common, so no student would have
       // to be in both courses at once.
       f.CoursDe({{f.e_.g1, KPartie}}, 10, Semaines(1, 26));
       f.CoursDe({{f.e_.anglais, KPartie}}, 10, Semaines(27, 52));
     },
     false},
    {"a course of the other part not placed",
     [](F& f) {
       // An unplaced course has no time to clash with. A single course of both parts differs: it
       // makes them incompatible even when unplaced.
       f.CoursDe({{f.e_.g1, KPartie}});
       f.CoursDe({{f.e_.anglais, KPartie}}, 10);
     },
     false},
    {"a course of the class when the part has none",
     [](F& f) {
       // Anglais has no course of its own, so the course of its class stands in for it and meets
       // G1's at place 10.
       f.CoursDe({{f.e_.g1, KPartie}}, 10);
       f.CoursDe({{f.e_.c6A, KClasse}}, 10);
     },
     true},
    {"a course of the class when the part has one elsewhere",
     [](F& f) {
       // Once Anglais has its own course, the class course no longer stands in for it: 30 is
       // compared with 10 and nothing meets, although the class course is still at 10.
       f.CoursDe({{f.e_.g1, KPartie}}, 10);
       f.CoursDe({{f.e_.c6A, KClasse}}, 10);
       f.CoursDe({{f.e_.anglais, KPartie}}, 30);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cas, PartiesIncompatibles, ::testing::ValuesIn(casIncompatibles),
                         [](const ::testing::TestParamInfo<CasIncompatibles>& i) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, so "a group holds both" becomes "a_group_holds_both". The cast
                           // to unsigned char is needed because isalnum is undefined for negative
                           // values.
                           std::string n;
                           for (const char ch : std::string(i.param.nom))
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

// ---- Assignments

class Affectations : public AffectationDesEleves {
 protected:
  void SetUp() override {
    AffectationDesEleves::SetUp();
    ada_ = EleveDeTest("Lovelace", "Ada");
    eve_ = EleveDeTest("Curie", "Ève");
    // Questions are answered No by default, so the assignments expected to succeed must do so
    // without anyone saying Yes.
    reponses_.ReponseParDefaut(mrNo);
  }
  static std::vector<std::uint32_t> PartiesDe(std::uint32_t eleve) {
    std::vector<std::uint32_t> v;
    // The traversal makes each part current before the callback reads its number, and returning
    // false lets it go on to the next. The tests compare whole vectors, so they also depend on the
    // order of the traversal.
    R::ParcourirPartiesDeLEleve(eleve, [&] {
      v.push_back(WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  // Whether a link exists both ways with that flag.
  static bool Lien(std::uint32_t a, std::uint32_t b, bool obligatoire) {
    // A link is two records, one in each direction, each with its own flag. False therefore has
    // two meanings, a direction missing or a flag that differs, and callers that need to tell them
    // apart must test existence separately.
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      if (!L::AllerALaRelationPartiesDeClasse(x, y)) return false;
      if (L::Unite().Tampon()->Obligatoire != obligatoire) return false;
    }
    return true;
  }
  std::uint32_t ada_ = 0, eve_ = 0;
};

// The given student's parts are those checked, whoever is the current
// student.
TEST_F(Affectations, TheStudentsOwnPartsAreCheckedWhoeverIsCurrent) {
  // This course makes G1 and Anglais incompatible, so a student in Anglais is refused in G1 while
  // one in no part is accepted.
  CoursDe({{e_.g1, KPartie}, {e_.anglais, KPartie}});
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.anglais, ada_, KPartie, false));
  struct Cas {
    const char* nom;
    std::uint32_t eleve, courant;
    A::TRefusAffectation refus;
  };
  // In both cases the current student would give the opposite answer: Eve has no part to clash and
  // Ada has one. Code that looked at the current student would fail both.
  const Cas cas[] = {
      {"Ada in Anglais, Eve current", ada_, eve_, A::TRefusAffectation::CoursSimultanes},
      {"Eve in no part, Ada current", eve_, ada_, A::TRefusAffectation::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinEleve::AllerAuEleve(c.courant));
    EXPECT_EQ(A::AffecterEleve(e_.g1, c.eleve, KPartie, false), c.refus);
    // The assignment must also leave the current student where it was, whether it is accepted or
    // refused.
    EXPECT_EQ(WinEleve::Unite().NumeroCourant(), c.courant);
  }
  EXPECT_EQ(PartiesDe(ada_), std::vector<std::uint32_t>{e_.anglais});
  EXPECT_EQ(PartiesDe(eve_), std::vector<std::uint32_t>{e_.g1});
}

// A refusal says its own reason: another class, or courses at the same
// time.
TEST_F(Affectations, ARefusalSaysItsReason) {
  ASSERT_TRUE(WinPartition::CreerPartition("Demi5B", e_.c5B, false));
  // Creating a record leaves it current: the new partition's number is read that way for this
  // call, and the new part's number just after.
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("A5", e_.c5B,
                                                     WinPartition::Unite().NumeroCourant(), false));
  const std::uint32_t a5 = WinPartieDeClasse::Unite().NumeroCourant();
  CoursDe({{e_.g1, KPartie}, {e_.anglais, KPartie}});
  // Joining Anglais also puts Ada in 6A, its class. That is what makes the part of 5B a part of
  // another class for her.
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.anglais, ada_, KPartie, false));
  struct Cas {
    const char* nom;
    std::uint32_t partie;
    bool signaler;
    A::TRefusAffectation refus;
    const char* raison;  // the message's second line, none when empty
  };
  const Cas cas[] = {
      {"a part of another class", a5, true, A::TRefusAffectation::AutreClasse,
       "cette partie n'est pas une partie de la classe de l'élève."},
      {"a part with courses at the same time", e_.g1, true,
       A::TRefusAffectation::CoursSimultanes,
       "cette partie a des cours en même temps que l'une des parties de l'élève."},
      {"refused without a word", e_.g1, false, A::TRefusAffectation::CoursSimultanes, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Messages pile up from case to case, so each case counts only those added since this point.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    EXPECT_EQ(A::AffecterEleve(c.partie, ada_, KPartie, c.signaler), c.refus);
    if (*c.raison) {
      ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
      EXPECT_EQ(Textes().back(), std::string("Affectation impossible :\n") + c.raison);
    } else {
      // A silent refusal still returns its reason; only the message is left out.
      EXPECT_EQ(reponses_.MessagesAffiches().size(), avant);
    }
  }
  EXPECT_EQ(PartiesDe(ada_), std::vector<std::uint32_t>{e_.anglais});
}

// Joining, moving and leaving: the links follow the students.
TEST_F(Affectations, TheLinksFollowTheStudents) {
  // The school links the parts of two partitions, not compulsorily.
  ASSERT_TRUE(Lien(e_.anglais, e_.g1, false));
  struct Cas {
    const char* nom;
    std::function<bool()> faire;
    bool reussi;
    std::uint32_t classe;
    std::vector<std::uint32_t> parties;  // Ada's
    bool lienObligatoire;                // Anglais–G1 compulsory
  };
  // The cases are steps on the same student and must stay in this order. Ada starts without class,
  // joins Anglais, then G1, repeats both memberships without effect, and ends in 5B with no part
  // left.
  const Cas cas[] = {
      {"a part without class puts her in the class",
       [&] { return A::AffecterEleveALaRessource(e_.anglais, ada_, KPartie, true); }, true,
       e_.c6A, {e_.anglais}, false},
      {"a part of the other partition links both compulsorily",
       [&] { return A::AffecterEleveALaRessource(e_.g1, ada_, KPartie, true); }, true, e_.c6A,
       {e_.anglais, e_.g1}, true},
      {"her own class again changes nothing",
       [&] { return A::AffecterEleveALaRessource(e_.c6A, ada_, KClasse, true); }, true, e_.c6A,
       {e_.anglais, e_.g1}, true},
      {"a part she is in again changes nothing",
       [&] { return A::AffecterEleveALaRessource(e_.g1, ada_, KPartie, true); }, true, e_.c6A,
       {e_.anglais, e_.g1}, true},
      {"another class takes her out of the parts",
       [&] { return A::AffecterEleveALaRessource(e_.c5B, ada_, KClasse, true); }, true, e_.c5B,
       {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.faire(), c.reussi);
    EXPECT_EQ(R::ClasseDeLEleve(ada_), c.classe);
    EXPECT_EQ(PartiesDe(ada_), c.parties);
    // When the flag is not expected, a link that is merely optional and one that is gone both
    // pass. After the move to 5B no student shares the two parts, so the link must have stopped
    // being compulsory.
    if (c.lienObligatoire)
      EXPECT_TRUE(Lien(e_.anglais, e_.g1, true));
    else
      EXPECT_FALSE(Lien(e_.anglais, e_.g1, true));
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// What the GEP exchange runs over the students once its divisions are tied
// to classes: a student without class joins the class of his division, and
// the listed parts of his class.
TEST_F(Affectations, TheGEPExchangePutsStudentsInTheClassOfTheirDivision) {
  const std::uint32_t division = DivisionGEPDeTest("6EME1");
  ASSERT_NE(division, 0u);
  // The division is tied to whichever class is current, so 6A must be reached first.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  const std::uint32_t leo = EleveDeTest("Ferré", "Léo");
  // This division exists but no class is tied to it, which keeps the third case apart from the
  // fourth, where the student has no division at all.
  ASSERT_NE(DivisionGEPDeTest("5EME2"), 0u);
  struct Cas {
    const char* nom;
    std::uint32_t eleve;
    const char* division;
    std::uint32_t classeAvant, classeApres;
  };
  // Léo serves twice: the third case must leave him without class for the fourth to start from
  // none. Eve's division leads to 6A, so staying in 5B shows that an existing class wins.
  const Cas cas[] = {
      {"no class: the class of his division", ada_, "6EME1", 0, e_.c6A},
      {"a class already: kept", eve_, "6EME1", e_.c5B, e_.c5B},
      {"no class tied to his division: none", leo, "5EME2", 0, 0},
      {"no division: none", leo, "", 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinEleve::AllerAuEleve(c.eleve));
    ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant(c.division));
    if (c.classeAvant != 0) {
      ASSERT_TRUE(A::AffecterEleveALaRessource(c.classeAvant, c.eleve, KClasse, false));
    }
    // The function under test takes no argument and works on the current student, so the student
    // is made current again right before it.
    ASSERT_TRUE(WinEleve::AllerAuEleve(c.eleve));
    // False does not mean failure: it is returned even when the student has just joined a class,
    // and tells a traversal to go on.
    EXPECT_FALSE(A::AffecterEleveSansClasseALaClasseDeSaDivision());
    EXPECT_EQ(R::ClasseDeLEleve(c.eleve), c.classeApres);
  }
  // The parts: those of her class are taken, others refused.
  CoursDe({{e_.g1, KPartie}, {e_.anglais, KPartie}});
  ASSERT_TRUE(WinEleve::AllerAuEleve(ada_));
  bool echec = false;
  EXPECT_FALSE(A::AffecterEleveCourantAuxPartiesDeSaClasse({e_.anglais, e_.g2}, echec));
  EXPECT_FALSE(echec);
  // G1 is a part of 6A too, so the refusal does not come from the class: the course shared with
  // Anglais is enough to rule it out. The return value is still false, and only echec reports the
  // refusal.
  EXPECT_FALSE(A::AffecterEleveCourantAuxPartiesDeSaClasse({e_.g1}, echec));
  EXPECT_TRUE(echec);
  EXPECT_EQ(PartiesDe(ada_), (std::vector<std::uint32_t>{e_.anglais, e_.g2}));
  EXPECT_TRUE(Lien(e_.anglais, e_.g2, true));
}

// What the students' moves made is kept by a save: the memberships and the
// links with their flags.
TEST_F(Affectations, SavingAndReadingKeepMembershipsAndLinks) {
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.anglais, ada_, KPartie, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.g1, ada_, KPartie, false));
  ASSERT_TRUE(A::AffecterEleveALaRessource(e_.c5B, eve_, KClasse, false));
  // The entries are, in order, Ada's parts, the classes of Ada and Eve, then for G1 and G2 whether
  // a link with Anglais exists and whether it is compulsory. Existence has its own number because
  // Lien alone cannot tell a missing link from an optional one.
  const auto etat = [&] {
    std::vector<std::vector<std::uint32_t>> v{PartiesDe(ada_),
                                              {R::ClasseDeLEleve(ada_), R::ClasseDeLEleve(eve_)}};
    for (const std::uint32_t b : {e_.g1, e_.g2})
      v.push_back({L::ExisteRelationPartiesDeClasse(e_.anglais, b) ? 1u : 0u,
                   Lien(e_.anglais, b, true) ? 1u : 0u});
    return v;
  };
  const auto avant = etat();
  // These checks make sure that the saved state holds one compulsory and one optional link, so
  // that the comparison after loading covers both values of the flag.
  ASSERT_EQ(avant[2], (std::vector<std::uint32_t>{1, 1}));  // Anglais–G1 compulsory
  ASSERT_EQ(avant[3], (std::vector<std::uint32_t>{1, 0}));  // Anglais–G2 not
  const std::string fichier = Fichier("Division.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  ASSERT_TRUE(bases_.Charger(fichier));
  // The state is read again from the loaded base with the numbers taken before the save, so this
  // also requires students, classes and parts to keep their numbers through the file.
  EXPECT_EQ(etat(), avant);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace affectation_eleves
}  // namespace
}  // namespace zem::tests
