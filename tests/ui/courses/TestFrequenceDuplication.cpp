// The week kind of the selected courses (which kinds a course may take, the
// chooser's rows, the change with its unplacing and placing back) and their
// duplication (its questions by period situation, the copies made on the
// weeks that may change, the choice that leaves fixed courses out).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/PeriodeDuCours.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace A = WinAffCours;
namespace M = WinAffCoursModification;
namespace F = WinFrequence;
using TQ = WinEtatCours::TQuestion;
using Traduction::Traduire;

TCours Article(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

TypeDomaineHebdomadaire Semaines(std::uint8_t semaine) {
  TypeDomaineHebdomadaire w;
  F::DomaineDeSemaine(semaine, w);
  return w;
}

// --- The duplication's questions ---------------------------------------------------

TEST(QuestionsDuplication, EachPeriodSituationHasItsQuestion) {
  const std::string actif = Traduire("WinAffCoursPeriodeActive") + " T1";
  const std::string cloture = Traduire("WinAffCoursPeriodeCloturee") + " T3";
  const std::string cette = Traduire("WinAffCoursConfirmezCetteDuplication");
  const std::string la = Traduire("WinAffCoursConfirmezLaDuplication");
  struct CasDup {
    const char* Nom;
    std::int32_t N, F;
    bool Annee, Dans, Cloturees;
    bool Force, Choix;
    std::string Titre, Texte;
  };
  const CasDup cas[] = {
      {"one course inside the active period", 1, 1, false, true, false, false, false, "", cette},
      {"one fixed course beyond it", 1, 1, false, false, false, true, false,
       actif + "\r\n" + Traduire("WinAffCoursAttentionCoursFixe"),
       Traduire("WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive")},
      {"one variable course beyond it", 1, 0, false, false, false, true, false, actif,
       Traduire("WinAffCoursCoursEstDupliqueSurPeriodeActive") + "\r\n" + cette},
      {"one course meeting a closed period", 1, 0, true, true, true, true, false, cloture,
       Traduire("WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees") + "\r\n" + la},
      {"one course, whole year, nothing closed", 1, 0, true, true, false, false, false, "", cette},
      {"several inside the active period", 3, 2, false, true, false, false, false, "", la},
      {"several beyond it, some fixed: the choice", 3, 2, false, false, false, true, true, actif,
       Traduire("WinAffCoursCoursSontDupliquesSurPeriodeActive")},
      {"several beyond it, none fixed", 3, 0, false, false, false, true, false, actif,
       Traduire("WinAffCoursCoursSontDupliquesSurPeriodeActive") + "\r\n" + cette},
      {"several meeting closed weeks", 2, 1, true, true, true, true, false, cloture,
       Traduire("WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees") + "\r\n" + la},
      {"several, whole year, nothing closed", 2, 0, true, true, false, false, false, "", cette},
  };
  for (const CasDup& c : cas) {
    SCOPED_TRACE(c.Nom);
    WinEtatCours::TSituation s;
    s.N = c.N;
    s.F = c.F;
    s.AnneeComplete = c.Annee;
    s.DansPeriode = c.Dans;
    s.AvecCloturees = c.Cloturees;
    s.PeriodesCloturees = c.Cloturees ? 1 : 0;
    s.NomPeriode = "T1";
    s.NomsCloturees = "T3";
    const M::TQuestionDuplication q = M::QuestionDuplication(s);
    EXPECT_EQ(q.Question.Genre, TQ::Question);
    EXPECT_EQ(q.Question.Force, c.Force);
    EXPECT_EQ(q.ChoixFixes, c.Choix);
    EXPECT_EQ(q.Question.Titre, c.Titre);
    EXPECT_EQ(q.Question.Texte, c.Texte);
  }
}

TEST(ChoixFrequence, EachRowGivesAWeekKindAndAChoice) {
  struct CasLigne {
    bool TousPlaces;
    std::uint32_t Ligne;
    bool Valide;
    std::uint8_t Semaine, Choix;
  };
  const CasLigne cas[] = {
      {true, 1, true, F::SemaineAB, 3}, {true, 2, true, F::SemaineA, 3},
      {true, 3, true, F::SemaineB, 3},  {true, 4, true, F::SemaineA, 1},
      {true, 5, true, F::SemaineB, 2},  {true, 6, false, 0, 0},
      {false, 1, true, F::SemaineAB, 3}, {false, 2, true, F::SemaineQ, 3},
      {false, 3, true, F::SemaineA, 1}, {false, 4, true, F::SemaineB, 2},
      {false, 5, false, 0, 0},          {false, 0, false, 0, 0},
  };
  for (const CasLigne& c : cas) {
    std::uint8_t semaine = 0, choix = 0;
    EXPECT_EQ(M::FrequenceDeLigne(c.TousPlaces, c.Ligne, semaine, choix), c.Valide)
        << c.TousPlaces << " " << c.Ligne;
    if (!c.Valide) continue;
    EXPECT_EQ(semaine, c.Semaine) << c.TousPlaces << " " << c.Ligne;
    EXPECT_EQ(choix, c.Choix) << c.TousPlaces << " " << c.Ligne;
  }
}

// --- On a small school ----------------------------------------------------------------

struct EcoleFrequence : EcoleGrilles {
  // X every week at Monday's first places; Z Bernard's in week B on
  // Tuesday's; Q Bernard's in week A at the same place; U not placed;
  // a father every week with two children of Dupont's, one in each half.
  std::uint32_t X = 0, Z = 0, Q = 0, U = 0, Pere = 0, FA = 0, FB = 0;
  bool confirmer_ = false;
  EcoleFrequence() {
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 0, C::Pose);
    Z = Cours(Maths, 2, B, {{L::Professeur, Bernard}}, 20, C::Pose);
    Q = Cours(Francais, 2, F::SemaineA, {{L::Professeur, Bernard}}, 20, C::Pose);
    U = Cours(Maths, 2, AB, {{L::Professeur, Martin}});
    Pere = Cours(Maths, 2, AB, {{L::Classe, c5B}}, 40, C::Pose);
    FA = Cours(Maths, 2, F::SemaineA, {{L::Professeur, Dupont}}, 40, C::Pose);
    FB = Cours(Maths, 2, B, {{L::Professeur, Dupont}}, 40, C::Pose);
    Filiation(Pere, {{FA, 0}, {FB, 0}});
    for (const std::uint32_t c : {X, Z, Q, U, Pere, FA, FB}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    confirmer_ = WinParametreUtilisateur::Parametres().Confirmer;
    WinParametreUtilisateur::Parametres().Confirmer = true;
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
  ~EcoleFrequence() {
    WinParametreUtilisateur::Parametres().Confirmer = confirmer_;
    M::Services = {};
    A::SelectionnerCours({});
  }
};

TEST(FrequencePossible, TheRulesOfTheWeekKinds) {
  EcoleFrequence e;
  const TypeDomaineHebdomadaire annee = AnneeEntiere;
  struct CasFreq {
    const char* Nom;
    std::uint32_t Cours;
    std::uint8_t Semaine;
    TypeDomaineHebdomadaire W;
    bool Attendu;
  };
  const CasFreq cas[] = {
      {"a placed course never takes the undecided fortnight", e.X, F::SemaineQ, annee, false},
      {"an every-week course takes a half", e.X, F::SemaineA, annee, true},
      {"nor a half when its weeks are all of that half", e.X, F::SemaineA, Semaines(F::SemaineA),
       false},
      {"nor a kind of which the weeks hold none", e.X, F::SemaineB, Semaines(F::SemaineA), false},
      {"its own kind", e.Z, F::SemaineB, annee, true},
      {"every week: the other half is taken by Bernard's other course", e.Z, F::SemaineAB, annee,
       false},
      {"the other half the same", e.Z, F::SemaineA, annee, false},
      {"a course not placed takes any kind", e.U, F::SemaineA, annee, true},
      {"and the undecided fortnight", e.U, F::SemaineQ, annee, true},
      {"a child every week meets its sibling's half on Dupont", e.FA, F::SemaineAB, annee, false},
      {"a child keeps its own half", e.FA, F::SemaineA, annee, true},
      {"a father every week asked a half: its children cannot all", e.Pere, F::SemaineB, annee,
       false},
  };
  for (const CasFreq& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(C::AllerAuCours(c.Cours));
    EXPECT_EQ(M::FrequencePossible(c.Semaine, c.W), c.Attendu);
    EXPECT_EQ(C::Unite().NumeroCourant(), c.Cours) << "the current course is kept";
  }
  // Bernard's week-A course gone, Z may run every week.
  EcoleGrilles::Placer(e.Q, -1, F::SemaineA);
  ASSERT_TRUE(C::AllerAuCours(e.Z));
  EXPECT_TRUE(M::FrequencePossible(F::SemaineAB, annee));
  // The siblings' overlap on their own: FA at its place in week B meets FB;
  // elsewhere in the father, nothing.
  ASSERT_TRUE(C::AllerAuCours(e.FA));
  EXPECT_TRUE(M::CoursSeSuperposent(0, 2, F::SemaineB, annee));
  EXPECT_FALSE(M::CoursSeSuperposent(0, 2, F::SemaineA, annee));
  EXPECT_FALSE(M::CoursSeSuperposent(2, 2, F::SemaineB, annee));
}

TEST(ModificationFrequence, PlacedCoursesStayWhereTheyAreAndRefusalsAreCounted) {
  EcoleFrequence e;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);  // the question on the two courses
  // The second row of the chooser's four: week A, first week. X placed
  // keeps its place in week A; U not placed takes the undecided fortnight
  // with the first week as its choice.
  A::SelectionnerCours({e.X, e.U});
  EXPECT_EQ(M::ModifierFrequenceCours(F::SemaineA, 1), 2);
  EXPECT_EQ(Article(e.X).Periode, F::SemaineA);
  EXPECT_EQ(Article(e.X).ChoixSemaine, 1);
  EXPECT_EQ(Article(e.X).Place, 0);
  EXPECT_EQ(Article(e.X).Etat, C::Pose);
  EXPECT_EQ(Article(e.U).Periode, F::SemaineQ);
  EXPECT_EQ(Article(e.U).ChoixSemaine, 1);
  EXPECT_EQ(A::CopierSelectionCours(), (std::vector<std::uint32_t>{e.X, e.U}));
  // Z every week would meet Bernard's week-A course: left as it was and
  // counted.
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.Z});
  EXPECT_EQ(M::ModifierFrequenceCours(F::SemaineAB, 3), 0);
  EXPECT_EQ(Article(e.Z).Periode, F::SemaineB);
  EXPECT_EQ(Article(e.Z).Etat, C::Pose);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte, Traduire("WinAffCoursAucunCoursModifie"));
  // X back to every week: nothing is asked for one course, and it stays.
  A::SelectionnerCours({e.X});
  EXPECT_EQ(M::ModifierFrequenceCours(F::SemaineAB, 3), 1);
  EXPECT_EQ(Article(e.X).Periode, F::SemaineAB);
  EXPECT_EQ(Article(e.X).Place, 0);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 2u);
}

TEST(ModificationFrequence, AFatherTakesTheKindWithItsChildren) {
  EcoleFrequence e;
  // Both children on one half: the father may then take the fortnight.
  EcoleGrilles::Periode(e.FB, F::SemaineA);
  ASSERT_TRUE(C::AllerAuCours(e.FB));
  C::Unite().Tampon()->Place = 2;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ReponsesScriptees reponses;
  A::SelectionnerCours({e.Pere});
  ASSERT_TRUE(C::AllerAuCours(e.Pere));
  ASSERT_TRUE(M::FrequencePossible(F::SemaineA, AnneeEntiere));
  EXPECT_EQ(M::ModifierFrequenceCours(F::SemaineA, 3), 1);
  EXPECT_EQ(Article(e.Pere).Periode, F::SemaineA);
  EXPECT_EQ(Article(e.FA).Periode, F::SemaineA);
  EXPECT_EQ(Article(e.FB).Periode, F::SemaineA);
  EXPECT_EQ(Article(e.Pere).Place, 40);
  EXPECT_TRUE(C::EstPlace(Article(e.Pere).Etat));
}

TEST(Duplication, TheCopyIsUnplacedOnTheSameWeeksAndBecomesTheSelection) {
  EcoleFrequence e;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  const TCours avant = Article(e.X);
  A::SelectionnerCours({e.X});
  ASSERT_EQ(M::DupliquerCours(), 1);
  const std::vector<std::uint32_t> s = A::CopierSelectionCours();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_NE(s[0], e.X);
  const TCours copie = Article(s[0]);
  EXPECT_EQ(copie.Etat, C::NonPlace);
  EXPECT_EQ(copie.Matiere, avant.Matiere);
  EXPECT_EQ(copie.Duree, avant.Duree);
  EXPECT_EQ(copie.DomainePotentiel, avant.DomainePotentiel);
  EXPECT_EQ(Article(e.X).Etat, avant.Etat) << "the course itself is left as it was";
  EXPECT_EQ(Article(e.X).Place, avant.Place);
  // One course, the whole year, nothing closed: the plain question, shown
  // since the confirmations are on.
  ASSERT_EQ(reponses.Messages().size(), 1u);
  EXPECT_EQ(reponses.Messages()[0].Texte, Traduire("WinAffCoursConfirmezCetteDuplication"));
  // Answered No: nothing is copied.
  reponses.Repondre(mrNo);
  A::SelectionnerCours({e.X});
  EXPECT_EQ(M::DupliquerCours(), 0);
}

// --- The periods ----------------------------------------------------------------------

// The links of a course: resource (genre, number) and weeks.
std::map<std::pair<std::uint8_t, std::uint32_t>, TypeDomaineHebdomadaire> Liens(std::uint32_t cours) {
  std::map<std::pair<std::uint8_t, std::uint32_t>, TypeDomaineHebdomadaire> r;
  L::Unite().Parcourir(0, [&r, cours] {
    const TRelationCoursRessource& l = *L::Unite().Tampon();
    if (l.Cours == cours) r[{l.GenreRessource, l.Ressource}] = l.DomaineRelation;
    return false;
  });
  return r;
}

TEST(Periodes, NewWeeksAddTickedRemoveUntickedAndKeepPartlyTicked) {
  EcoleFrequence e;
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const auto I = [&annee](int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b) * annee; };
  M::TChoixPeriodes c;
  c.RangPresent[0] = true;
  c.SemainesToutes[0] = I(11, 20);
  c.SemainesCertaines[0] = I(21, 30);
  struct CasSem {
    const char* Nom;
    TypeDomaineHebdomadaire Potentiel, Attendu;
  };
  const CasSem cas[] = {
      {"a ticked period added, an unticked one removed", I(1, 10), I(11, 20)},
      {"a partly ticked period kept as the course had it", I(1, 25), I(11, 25)},
      {"a course without the partly ticked weeks does not gain them", I(11, 20), I(11, 20)},
  };
  for (const CasSem& x : cas)
    EXPECT_EQ(M::NouvellesSemaines(x.Potentiel, 1, c), x.Attendu) << x.Nom;
  // Every week ticked: the whole year, weeks outside the school year
  // included.
  M::TChoixPeriodes tout;
  tout.SemainesToutes[0] = WinDomaine::AnneeComplete;
  EXPECT_EQ(M::NouvellesSemaines(I(1, 10), 1, tout), WinDomaine::AnneeComplete);
}

TEST(Periodes, TheChoiceOfTheSelectionAndItsToggles) {
  EcoleFrequence e;
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const auto I = [&annee](int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b) * annee; };
  for (const auto& [cours, semaines] : {std::pair{e.X, I(1, 20)}, std::pair{e.U, I(11, 30)}}) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->DomainePotentiel = semaines;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  const std::vector<std::uint32_t> s{e.X, e.U};
  M::TChoixPeriodes c = M::PreparerChoixPeriodes(s);
  EXPECT_TRUE(c.RangPresent[0]);
  EXPECT_TRUE(c.PasAnneeComplete[0]);
  EXPECT_EQ(c.SemainesToutes[0], I(11, 20));
  EXPECT_EQ(c.SemainesCertaines[0], I(1, 10) + I(21, 30));
  EXPECT_EQ(M::EtatPeriode(c, 1, I(11, 20)), 2);
  EXPECT_EQ(M::EtatPeriode(c, 1, I(1, 10)), 1);
  EXPECT_EQ(M::EtatPeriode(c, 1, I(31, 40)), 0);
  // A partly ticked period ticked: every course has it.
  EXPECT_TRUE(M::BasculerPeriode(c, s, 1, I(1, 10)));
  EXPECT_EQ(M::EtatPeriode(c, 1, I(1, 10)), 2);
  // A ticked period unticked.
  EXPECT_TRUE(M::BasculerPeriode(c, s, 1, I(11, 20)));
  EXPECT_EQ(M::EtatPeriode(c, 1, I(11, 20)), 0);
  ASSERT_TRUE(M::BasculerPeriode(c, s, 1, I(21, 30)));  // partly -> ticked
  ASSERT_TRUE(M::BasculerPeriode(c, s, 1, I(21, 30)));  // ticked -> unticked
  EXPECT_FALSE(M::BasculerPeriode(c, s, 1, I(1, 10))) << "nothing would be left to the courses";
  EXPECT_EQ(M::EtatPeriode(c, 1, I(1, 10)), 2) << "the choice unchanged";
}

TEST(Periodes, ACourseThatCannotStayAtItsPlaceKeepsItsWeeksAndEveryLink) {
  EcoleFrequence e;
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const auto I = [&annee](int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b) * annee; };
  // X on its first weeks, its room on the first half of them only; Y, left
  // over-booked on Dupont at X's place on the second half (as an imported
  // base may hold it).
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(x));
  C::Unite().Tampon()->DomainePotentiel = I(1, 20);
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(L::CreerRelation(x, e.s101, L::Salle, I(1, 10)));
  EcoleGrilles::Placer(x, 60, AB);
  const std::uint32_t y = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(y));
  C::Unite().Tampon()->DomainePotentiel = I(11, 20);
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EcoleGrilles::Placer(y, 60, AB);
  const TCours avant = Article(x);
  const auto liensAvant = Liens(x);
  ASSERT_EQ(liensAvant.size(), 2u);
  // Its periods become the second half: the room's link is emptied.
  M::TChoixPeriodes c;
  c.RangPresent[0] = true;
  c.SemainesToutes[0] = I(11, 20);
  ASSERT_TRUE(C::AllerAuCours(x));
  EXPECT_FALSE(M::NouvellesPeriodesCoursCourant(c));
  EXPECT_EQ(Article(x).DomainePotentiel, avant.DomainePotentiel);
  EXPECT_EQ(Article(x).Etat, avant.Etat);
  EXPECT_EQ(Article(x).Place, avant.Place);
  EXPECT_EQ(Liens(x), liensAvant) << "the room's link is given back with its weeks";
  // Y gone, the change is made: X stays at its place on its new weeks, the
  // emptied link goes.
  EcoleGrilles::Placer(y, -1, AB);
  ASSERT_TRUE(C::AllerAuCours(x));
  EXPECT_TRUE(M::NouvellesPeriodesCoursCourant(c));
  EXPECT_EQ(Article(x).DomainePotentiel, I(11, 20));
  EXPECT_EQ(Article(x).Place, avant.Place);
  EXPECT_TRUE(C::EstPlace(Article(x).Etat));
  EXPECT_EQ(Liens(x).size(), 1u);
}

TEST(Periodes, TheSelectionIsChangedAndCountedWhateverTheConfirmationOption) {
  EcoleFrequence e;
  WinParametreUtilisateur::Parametres().Confirmer = false;
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  const auto I = [&annee](int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b) * annee; };
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);  // the whole selection
  // Three courses given the weeks 1 to 20, X and Q staying placed.
  M::TChoixPeriodes c;
  c.RangPresent[0] = true;
  c.SemainesToutes[0] = I(1, 20);
  A::SelectionnerCours({e.U, e.X, e.Q});
  EXPECT_EQ(M::AppliquerPeriodes(c), 3);
  for (const std::uint32_t k : {e.U, e.X, e.Q}) EXPECT_EQ(Article(k).DomainePotentiel, I(1, 20)) << k;
  EXPECT_TRUE(C::EstPlace(Article(e.X).Etat));
  EXPECT_TRUE(C::EstPlace(Article(e.Q).Etat));
  // Nothing to change the second time: counted, and shown though the
  // confirmations are off.
  reponses.Repondre(mrYes);
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.U, e.X});
  EXPECT_EQ(M::AppliquerPeriodes(c), 0);
  const auto affiches = reponses.MessagesAffiches();
  ASSERT_FALSE(affiches.empty());
  EXPECT_EQ(affiches.back().Texte, Traduire("WinAffCoursAucunCoursModifie"));
}

// --- On a placed collège, saved and reopened ------------------------------------------

class CollegeFrequence : public CollegeDesCours {
 protected:
  void TearDown() override {
    A::SelectionnerCours({});
    M::Services = {};
    M::DupliquerUniquementCoursVariables = true;
    CollegeDesCours::TearDown();
  }
};

TEST_F(CollegeFrequence, AWeekKindChangedIsWhatTheReopenedBaseHolds) {
  // A placed every-week course whose week-B half may go: it keeps week A.
  std::uint32_t cours = 0;
  for (const std::uint32_t c : places_) {
    if (Article(c).Periode != F::SemaineAB) continue;
    ASSERT_TRUE(C::AllerAuCours(c));
    if (M::FrequencePossible(F::SemaineA, C::SemainesOuvertesCoursCourant())) {
      cours = c;
      break;
    }
  }
  ASSERT_NE(cours, 0u);
  const TCours avant = Article(cours);
  const std::uint32_t ident = C::Unite().Ident(cours);
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  A::SelectionnerCours({cours});
  ASSERT_EQ(M::ModifierFrequenceCours(F::SemaineA, 3), 1);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});

  DossierTemporaire dossier;
  ASSERT_NO_FATAL_FAILURE(EnregistrerEtRecharger(dossier.fichier("College.ZEM")));
  const TCours relu = Article(C::Unite().NumeroDIdent(ident));
  EXPECT_EQ(relu.Periode, F::SemaineA);
  EXPECT_EQ(relu.Place, avant.Place);
  EXPECT_EQ(relu.Etat, avant.Etat);
  EXPECT_EQ(relu.DomainePotentiel, avant.DomainePotentiel);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CollegeFrequence, OnAnActivePeriodTheCopiesTakeItsPeriodsAndFixedCoursesMayStay) {
  std::uint32_t periode = 0, cours = 0;
  std::tie(periode, cours) = PeriodeEtCoursQuiLaDepasse(g_.Periodes, places_);
  ASSERT_NE(cours, 0u);
  // Another course of the same calendar beyond the period, made fixed.
  std::uint32_t fixe = 0;
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  for (const std::uint32_t c : places_) {
    const TCours k = Article(c);
    if (c != cours && k.Calendrier == Article(cours).Calendrier && !(k.DomainePotentiel * w).Vide() &&
        !(k.DomainePotentiel - w).Vide()) {
      fixe = c;
      break;
    }
  }
  ASSERT_NE(fixe, 0u);
  ASSERT_TRUE(C::AllerAuCours(fixe));
  C::Unite().Tampon()->Fractionnable = false;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::Unite().Tampon()->Fractionnable = true;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  // The user keeps the variable courses only.
  int demandes = 0;
  M::Services.ConfirmerChoixVraiFaux = [&demandes](const std::string&, const std::string&,
                                                   const std::string&, const std::string&,
                                                   const std::string&, const std::string&,
                                                   bool afficher, bool& valeur) {
    ++demandes;
    EXPECT_TRUE(afficher) << "the choice is always asked";
    EXPECT_TRUE(valeur) << "variable courses only, the first time";
    valeur = true;
    return static_cast<std::int32_t>(mrYes);
  };
  ReponsesScriptees reponses;
  A::SelectionnerCours({cours, fixe});
  ASSERT_EQ(M::DupliquerCours(), 1);
  EXPECT_EQ(demandes, 1);
  const std::vector<std::uint32_t> s = A::CopierSelectionCours();
  ASSERT_EQ(s.size(), 1u);
  const TCours copie = Article(s[0]);
  const TCours k = Article(cours);
  EXPECT_EQ(copie.Matiere, k.Matiere);
  EXPECT_EQ(copie.Etat, C::NonPlace);
  // The copy has the course's weeks of the period's whole periods.
  EXPECT_EQ(copie.DomainePotentiel,
            k.DomainePotentiel * WinPeriode::PeriodesEntieres(w, k.Calendrier));
  // The choice is remembered; choosing every course copies the fixed one too.
  M::Services.ConfirmerChoixVraiFaux = [](const std::string&, const std::string&,
                                          const std::string&, const std::string&,
                                          const std::string&, const std::string&, bool,
                                          bool& valeur) {
    EXPECT_TRUE(valeur);
    valeur = false;
    return static_cast<std::int32_t>(mrYes);
  };
  A::SelectionnerCours({cours, fixe});
  EXPECT_EQ(M::DupliquerCours(), 2);
  EXPECT_FALSE(M::DupliquerUniquementCoursVariables);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
