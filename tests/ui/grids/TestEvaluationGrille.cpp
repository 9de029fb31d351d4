// The zoom grid as the engine's face, without a screen: what each kind of
// click asks of the grid, how the reasons of a place paint it, the refusal
// and question chosen for each kind of drop; then, on a small placed
// school, the evaluation of a course's places, a drop placing a course,
// refusing it with its reason or moving another course off once asked, and
// two courses exchanging their places once asked. A question answered No
// leaves every table exactly as it was and the base not marked modified;
// every table's check holds after each change.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "EcoleGrilles.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinViolation.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinSalle.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "support/ReponsesScriptees.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/control/WinPermutationCours.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPermutations.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"

namespace zem::tests {
namespace {

namespace WG = WinGrill;
using Action = WG::TActionClic;

TEST(EvaluationGrille, EachKindOfClickAsksItsActionOfTheGrid) {
  struct Cas {
    const char* Nom;
    WG::TSituationClic S;
    Action Attendue;
  };
  const auto s = [](auto&& f) {
    WG::TSituationClic r;
    f(r);
    return r;
  };
  const Cas cas[] = {
      {"Ctrl and Alt together", s([](auto& r) { r.Ctrl = r.Alt = true; }), Action::Rien},
      {"while a search runs", s([](auto& r) { r.EnTraitement = true; }), Action::Rien},
      {"swap: a candidate", s([](auto& r) { r.ModePermutation = r.Candidat = true; }),
       Action::CiblePermutation},
      {"swap: another course", s([](auto& r) { r.ModePermutation = true; }),
       Action::FinPermutation},
      {"swap: a double click",
       s([](auto& r) { r.ModePermutation = r.Candidat = r.Double = true; }), Action::Rien},
      {"swap: the window busy",
       s([](auto& r) { r.ModePermutation = r.Candidat = r.PermutationOccupee = true; }),
       Action::Rien},
      {"Ctrl-click", s([](auto& r) { r.Ctrl = r.DejaSelectionne = true; }),
       Action::BasculerSelection},
      {"double click on a father of several teachers",
       s([](auto& r) { r.Double = r.PreciserPossible = r.DejaSelectionne = true; }),
       Action::Preciser},
      {"the same in an absences grid",
       s([](auto& r) { r.Double = r.PreciserPossible = r.GrilleAbsences = true; }),
       Action::NouvelleSelection},
      {"first click", s([](auto&) {}), Action::NouvelleSelection},
      {"first Alt-click", s([](auto& r) { r.Alt = r.RechercheParClic = true; }),
       Action::NouvelleSelection},
      {"second click", s([](auto& r) { r.DejaSelectionne = true; }), Action::Evaluation},
      {"second double click", s([](auto& r) { r.DejaSelectionne = r.Double = true; }),
       Action::Evaluation},
      {"second click, imposed courses fixed",
       s([](auto& r) { r.DejaSelectionne = r.ImposeFige = true; }), Action::SelectionSeule},
      {"second click, absences grid",
       s([](auto& r) { r.DejaSelectionne = r.GrilleAbsences = true; }), Action::SelectionSeule},
      {"Alt on the selected course",
       s([](auto& r) { r.DejaSelectionne = r.Alt = r.RechercheParClic = true; }),
       Action::RecherchePermutations},
      {"Alt, searches by click off",
       s([](auto& r) { r.DejaSelectionne = r.Alt = true; }), Action::Rien},
      {"Alt, another calendar",
       s([](auto& r) {
         r.DejaSelectionne = r.Alt = r.RechercheParClic = true;
         r.CalendrierAccepte = false;
       }),
       Action::Rien},
  };
  for (const Cas& c : cas) EXPECT_EQ(WG::ActionClic(c.S), c.Attendue) << c.Nom;
}

TEST(EvaluationGrille, APlaceIsRefusedByABlockingReasonAndSoftOnlyWithSoftOnes) {
  struct Cas {
    TRaisons Premieres, Secondes;
    WG::TEvaluationPlace Attendue;
    bool Marque;
  };
  const TRaisons dure = RaisonSeule(44), souple = RaisonSeule(12), autre = RaisonSeule(45);
  const Cas cas[] = {
      {0, 0, WG::TEvaluationPlace::Possible, false},
      {autre, 0, WG::TEvaluationPlace::Possible, false},
      {souple, 0, WG::TEvaluationPlace::Souple, false},
      {dure | souple, 0, WG::TEvaluationPlace::Refusee, false},
      {RaisonSeule(47), 0, WG::TEvaluationPlace::Refusee, false},
      // Past the end of the day: never a place the course can take.
      {RaisonSeule(53), 0, WG::TEvaluationPlace::Refusee, false},
      {0, souple, WG::TEvaluationPlace::Souple, true},
      {dure, souple, WG::TEvaluationPlace::Refusee, false},
  };
  for (const Cas& c : cas) {
    bool marque = !c.Marque;
    EXPECT_EQ(WG::EvaluerPlace(c.Premieres, c.Secondes, marque), c.Attendue) << c.Premieres;
    EXPECT_EQ(marque, c.Marque) << c.Premieres;
  }
  EXPECT_EQ(WG::RaisonsBloquantes() & WG::RaisonsSouples(), 0u);
}

TEST(EvaluationGrille, EachKindOfDropGetsItsRefusalOrItsQuestion) {
  using Situation = WG::TSituationPlacement;
  struct CasRefus {
    const char* Nom;
    Situation S;
    const char* Cle;
  };
  Situation calendrier, cloture, cloture2, clotureAnnee, genre, fils, verrou, clos, rien;
  calendrier.CalendrierAcceptable = false;
  calendrier.SemainesVides = true;  // the calendar comes first
  cloture.SemainesVides = true;
  cloture2 = cloture;
  cloture2.PeriodesActives = 3;
  clotureAnnee = cloture;
  clotureAnnee.AnneeEntiere = false;
  genre.SemainesGenreVides = true;
  fils.FilsSansSemaine = true;
  fils.AnneeEntiere = false;
  verrou.Verrouilles = verrou.Clotures = true;
  clos.Clotures = true;
  const CasRefus refus[] = {
      {"another calendar", calendrier, "WinGrillCalendrierDuCours"},
      {"closed, one period", cloture, "WinGrillLeCoursEstEntierementClotureSurPeriodeActive"},
      {"closed, periods", cloture2, "WinGrillLeCoursEstEntierementClotureSurPeriodesActives"},
      {"closed, part of the year", clotureAnnee, "WinGrillLeCoursEstEntierementCloture"},
      {"no week of the kind", genre, "WinGrillSemaineIncompatibleDomaineActif"},
      {"a child without a week", fils, "WinGrillSemaineIncompatibleFils"},
      {"locked courses", verrou, "WinGrillPresenceCoursVerrouilles"},
      {"closed courses", clos, "WinGrillPresenceCoursClotures"},
      {"nothing", rien, ""},
  };
  for (const CasRefus& c : refus) EXPECT_EQ(WG::CleRefusPlacement(c.S), c.Cle) << c.Nom;

  using D = WG::TSituationDepositionnement;
  struct CasQuestion {
    D S;
    const char* Texte;
    const char* Question;
  };
  const CasQuestion questions[] = {
      {{0, 0, false, true, false, false}, "WinGrillCoursAutresCoursVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnant"},
      {{2, 1, false, true, false, false},
       "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnant"},
      {{1, 0, true, true, false, false}, "WinGrillCoursAutresCoursDontFixesVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive"},
      {{0, 1, true, true, true, false},
       "WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodesActives"},
      {{0, 0, true, false, false, true}, "WinGrillCoursAutresCoursVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesNonClotureesCoursAPlacer"},
      {{0, 0, true, false, false, false}, "WinGrillCoursAutresCoursVontEtredepositionnes",
       "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer"},
  };
  for (const CasQuestion& c : questions) {
    EXPECT_EQ(WG::CleTexteDepositionnement(c.S), c.Texte);
    EXPECT_EQ(WG::CleQuestionDepositionnement(c.S), c.Question);
  }
}

// Every course record, to tell that nothing changed.
std::vector<std::vector<std::uint8_t>> TousLesCours() {
  std::vector<std::vector<std::uint8_t>> r;
  C::Unite().Parcourir(0, [&] {
    const auto* p = reinterpret_cast<const std::uint8_t*>(C::Unite().Tampon());
    r.emplace_back(p, p + sizeof(TCours));
    return false;
  });
  return r;
}

TCours Lire(std::uint32_t cours) {
  TCours c{};
  EXPECT_TRUE(C::Unite().CopierArticle(cours, &c));
  return c;
}

// Dupont teaches French to 6A on Monday's first hour (X) and maths to 5B on
// Monday's fifth place (Z); Martin teaches maths to 6A on Monday's third
// place (Y). Dupont's grid shows both weeks of the whole year, its current
// block on X.
struct Ecole : EcoleGrilles {
  GrilleDeTest Grille;
  std::uint32_t X = 0, Y = 0, Z = 0;
  Ecole() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 0);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 4);
    Z = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c5B}}, 8);
    Grille.DefinirGenre(WinMulti::AffichageProfesseur);
    Grille.DefinirMode(AB);
    Grille.DefinirRessource(Dupont);
    Grille.DefinirSemaines(AnneeEntiere);
    EXPECT_TRUE(C::AllerAuCours(X));
    Grille.PlacerBlocCourant(nullptr);
    Bloc().Ligne = &Grille.Ligne(0);
    WG::EvaluerCoursCourant(AnneeEntiere);
  }
  ~Ecole() { WG::OublierEvaluation(); }
  TBloc& Bloc() { return *Grille.BlocCourant(); }
  void Deposer(std::int64_t place) {
    Bloc().DefinirPlace(static_cast<std::uint32_t>(place));
    Bloc().DefinirEtat(AB);
  }
  static void TablesCorrectes() {
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  }
};

// The course sheet's badges: each of the course's own resources says why
// it cannot take a place, the class where its class is busy, the teacher
// where he is; a course not evaluated, or a resource it does not have, says
// nothing.
TEST(EvaluationGrille, EachResourceOfTheEvaluatedCourseSaysWhyItCannotTakeAPlace) {
  Ecole e;
  constexpr std::uint8_t Professeur = 0, Classe = 2;
  const auto raisons = [&](std::uint8_t genre, std::uint32_t numero, std::int64_t place) {
    return WG::RaisonsALaPlace(e.X, genre, numero, place, AB);
  };
  EXPECT_NE(raisons(Classe, e.c6A, 4), 0u);
  EXPECT_EQ(raisons(Professeur, e.Dupont, 4), 0u);
  EXPECT_NE(raisons(Professeur, e.Dupont, 8), 0u);
  EXPECT_EQ(raisons(Classe, e.c6A, 8), 0u);
  EXPECT_EQ(raisons(Professeur, e.Dupont, 20), 0u);
  EXPECT_EQ(raisons(Classe, e.c6A, 20), 0u);
  for (const std::int64_t place : {4, 8})
    EXPECT_NE(raisons(WG::ToutesLesRaisons, 0, place), 0u) << place;
  EXPECT_EQ(raisons(Professeur, e.Martin, 4), 0u);
  EXPECT_EQ(WG::RaisonsALaPlace(e.Y, Classe, e.c6A, 8, AB), 0u);
  EXPECT_EQ(raisons(Classe, e.c6A, -1), 0u);
}

// A rule between French and maths for 6A at the places where X would meet
// Y (maths, 6A, Monday's third place): right before it (a succession ban),
// or on its day (the same day): the class's reason at the place is hard, or
// lifted by a relaxation of the base when the base calculates with its
// relaxations, the rule's code is applied and both subjects are ticked; in
// either set the rule's two subjects explain it. The grid paints a place
// whose reasons a relaxation lifts soft and marks it; a hard one soft,
// unmarked. Without a rule the class has no subject reason there.
TEST(EvaluationGrille, ASubjectRuleIsHardOrLiftedByARelaxationAndNamesItsSubjects) {
  namespace CM = WinContrainteMatiereClasse;
  constexpr std::uint8_t Classe = 2;
  constexpr std::uint8_t AucuneRegle = 255;
  struct Cas {
    const char* Nom;
    std::uint8_t Regle, Code;
    RegleMatieres::Options Options;
    std::int64_t Place;
    bool Assouplie;
  };
  const Cas cas[] = {
      {"succession, relaxed", CM::SuccessionInterdite, 14, {}, 2, true},
      {"succession, subjects not ticked", CM::SuccessionInterdite, 14, {true, true, false}, 2,
       false},
      {"succession, relaxation not applied", CM::SuccessionInterdite, 14, {true, false, true}, 2,
       false},
      {"succession, base without relaxations", CM::SuccessionInterdite, 14, {false, true, true}, 2,
       false},
      {"same day, relaxed", CM::MemeJournee, 15, {}, 12, true},
      {"same day, hard", CM::MemeJournee, 15, {true, true, false}, 12, false},
      {"no rule", AucuneRegle, 14, {}, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Ecole e;
    std::unique_ptr<RegleMatieres> regle;
    if (c.Regle != AucuneRegle)
      regle = std::make_unique<RegleMatieres>(e.c6A, e.Francais, e.Maths, c.Regle, c.Code, c.Options);
    ASSERT_TRUE(C::AllerAuCours(e.X));
    WG::EvaluerCoursCourant(AnneeEntiere);
    const WG::TDiagnosticALaPlace d = WG::DiagnosticALaPlace(e.X, Classe, e.c6A, c.Place, AB);
    const TRaisons raison = RaisonSeule(c.Code);
    const std::array<std::uint32_t, 4> matieres{e.Francais, e.Maths, 0, 0}, aucune{};
    const auto r = static_cast<std::size_t>(c.Code);
    if (c.Regle == AucuneRegle) {
      EXPECT_EQ((d.Dures | d.Assouplies) & WG::PlageRaisons(14, 28), 0u);
      EXPECT_EQ(d.Matieres[r], aucune);
    } else {
      EXPECT_EQ((d.Assouplies & raison) != 0, c.Assouplie);
      EXPECT_EQ((d.Dures & raison) != 0, !c.Assouplie);
      EXPECT_EQ(c.Assouplie ? d.MatieresAssouplies[r] : d.Matieres[r], matieres);
      EXPECT_EQ(c.Assouplie ? d.Matieres[r] : d.MatieresAssouplies[r], aucune);
    }
    // Only the relaxed evaluation lifts a reason; none is lifted where the
    // class is busy.
    EXPECT_EQ(WG::DiagnosticALaPlace(e.X, Classe, e.c6A, 4, AB).Assouplies, 0u);
    EXPECT_EQ(WG::DiagnosticALaPlace(e.X, Classe, e.c6A, c.Place, AB).Dures,
              WG::RaisonsALaPlace(e.X, Classe, e.c6A, c.Place, AB));
    // Every reason together, as the grid reads it.
    const WG::TDiagnosticALaPlace g =
        WG::DiagnosticALaPlace(e.X, WG::ToutesLesRaisons, 0, c.Place, AB);
    EXPECT_EQ(g.Assouplies & raison, d.Assouplies & raison);
    WG::TEvaluationPlace p{};
    bool marque = false;
    ASSERT_TRUE(WG::EvaluationDeLaPlace(c.Place, A, p, marque));
    if (c.Regle != AucuneRegle) {
      EXPECT_EQ(p, WG::TEvaluationPlace::Souple);
      EXPECT_EQ(marque, c.Assouplie);
    }
  }
}

// The grid keeps its engine from one block taken to the next while the
// base does not change, and sees each change made between two blocks: the
// relaxation of the rule's code no longer applied, the base calculating
// without its relaxations, a subject unticked, the violations written
// again, the base keeping no more violations, the rule removed, the course
// of the class in the way moved or taken off the grid. X ends right before
// Y at Monday's second place: the succession ban between French and maths
// is relaxed there at first.
TEST(EvaluationGrille, AKeptEngineSeesEachChangeOfTheBaseBetweenTwoBlocks) {
  namespace CM = WinContrainteMatiereClasse;
  namespace RA = WinRelationAssouplissementMatiereRessource;
  constexpr std::uint8_t Classe = 2, Succession = 14;
  constexpr std::uint8_t GenreClasse = 2;
  enum class Regle { Assouplie, Dure, Aucune };
  struct Cas {
    const char* Nom;
    std::function<void(Ecole&)> Changer;
    Regle Apres;
    // Where maths keeps the class busy after the change: Monday's third
    // place (4), later that day (12), or neither.
    std::int64_t Maths;
  };
  const auto assouplissements = [] { return &AssouplissementsDeLaBase::AssouplissementsCourants(); };
  const Cas cas[] = {
      {"nothing changed", [](Ecole&) {}, Regle::Assouplie, 4},
      {"relaxation no longer applied",
       [&](Ecole&) { assouplissements()->Trouver(Succession, GenreClasse, Hebdo::Annee)->Appliquer(false); },
       Regle::Dure, 4},
      {"base calculating without its relaxations",
       [&](Ecole&) { assouplissements()->AvecAssouplissement = false; }, Regle::Dure, 4},
      {"maths unticked",
       [](Ecole& e) {
         RA::ModifierAssouplissementMatiere(Succession, GenreClasse, e.c6A, e.Maths, false);
       },
       Regle::Dure, 4},
      {"violations written again", [](Ecole&) { ASSERT_TRUE(ViolationsDeLaBase::Reconstruire()); },
       Regle::Assouplie, 4},
      {"no more violations kept", [](Ecole&) { WinViolation::SupprimerToutesLesViolations(); },
       Regle::Dure, 4},
      {"rule removed", [](Ecole& e) { CM::SupprimerContraintesDePaire(e.Francais, e.Maths); },
       Regle::Aucune, 4},
      {"maths moved later that day", [](Ecole& e) { Ecole::Placer(e.Y, 12, AB); }, Regle::Aucune,
       12},
      {"maths taken off the grid", [](Ecole& e) { Ecole::Placer(e.Y, -1, AB); }, Regle::Aucune,
       -1},
  };
  const auto regle = [](const WG::TDiagnosticALaPlace& d) {
    const TRaisons r = RaisonSeule(Succession);
    if ((d.Dures & r) != 0) return Regle::Dure;
    return (d.Assouplies & r) != 0 ? Regle::Assouplie : Regle::Aucune;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Ecole e;
    RegleMatieres ban(e.c6A, e.Francais, e.Maths, CM::SuccessionInterdite, Succession, {});
    const auto evaluer = [&](std::uint32_t cours) {
      ASSERT_TRUE(C::AllerAuCours(cours));
      WG::EvaluerCoursCourant(AnneeEntiere);
      ASSERT_EQ(WG::CoursEvalue(), cours);
    };
    evaluer(e.X);
    const TPlacementManuel* moteur = WG::Evaluation();
    EXPECT_EQ(regle(WG::DiagnosticALaPlace(e.X, Classe, e.c6A, 2, AB)), Regle::Assouplie);
    // Another course evaluated, then X again: the same engine.
    evaluer(e.Z);
    EXPECT_EQ(WG::Evaluation(), moteur);
    evaluer(e.X);
    EXPECT_EQ(WG::Evaluation(), moteur);
    c.Changer(e);
    evaluer(e.X);
    // Made again after any change.
    EXPECT_EQ(WG::Evaluation() == moteur, std::string_view(c.Nom) == "nothing changed");
    EXPECT_EQ(regle(WG::DiagnosticALaPlace(e.X, Classe, e.c6A, 2, AB)), c.Apres);
    for (const std::int64_t place : {4, 12})
      EXPECT_EQ(WG::RaisonsALaPlace(e.X, Classe, e.c6A, place, AB) != 0, place == c.Maths)
          << place;
  }
}

// A base closed and another opened in its place: the grid's first block
// there is evaluated on that base, not on the engine the other left.
TEST(EvaluationGrille, AnotherBaseOpenedIsEvaluatedOnItsOwn) {
  namespace CM = WinContrainteMatiereClasse;
  constexpr std::uint8_t Classe = 2, Succession = 14;
  {
    Ecole e;
    RegleMatieres ban(e.c6A, e.Francais, e.Maths, CM::SuccessionInterdite, Succession, {});
    ASSERT_TRUE(C::AllerAuCours(e.X));
    WG::EvaluerCoursCourant(AnneeEntiere);
    EXPECT_NE(WG::DiagnosticALaPlace(e.X, Classe, e.c6A, 2, AB).Assouplies, 0u);
  }
  // The same school without the rule, maths later on Monday.
  Ecole e;
  Ecole::Placer(e.Y, 12, AB);
  ASSERT_TRUE(C::AllerAuCours(e.X));
  WG::EvaluerCoursCourant(AnneeEntiere);
  const WG::TDiagnosticALaPlace d = WG::DiagnosticALaPlace(e.X, Classe, e.c6A, 2, AB);
  EXPECT_EQ(d.Dures | d.Assouplies, 0u);
  EXPECT_EQ(WG::RaisonsALaPlace(e.X, Classe, e.c6A, 4, AB), 0u);
  EXPECT_NE(WG::RaisonsALaPlace(e.X, Classe, e.c6A, 12, AB), 0u);
}

// Block after block of a generated collège that keeps its violations and
// calculates with its relaxations, the kept engine gives each course what
// a new engine gives it: its best place and week kind, and at every place
// of the week, in weeks A, B and both, the reasons that forbid the place
// and those a relaxation lifts, with their subjects.
TEST(EvaluationGrille, AKeptEngineEvaluatesEachCourseOfACollegeAsANewOneWould) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(11, generateur::College(), g));
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  const bool avec = jeu.AvecAssouplissement;
  jeu.AvecAssouplissement = true;
  WinViolation::CreerViolationParDefaut();
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t c : g.Cours) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && C::EstPlace(k.Etat)) cours.push_back(c);
  }
  ASSERT_GT(cours.size(), 40u);
  // Forty courses spread over the collège, and the first again at the end.
  std::vector<std::uint32_t> suite;
  for (std::size_t i = 0; i < 40; ++i) suite.push_back(cours[i * cours.size() / 40]);
  suite.push_back(suite.front());
  const TPlacementManuel* moteur = nullptr;
  const C::TSemainesParType types = C::TSemainesParType::DeLaBase();
  for (const std::uint32_t c : suite) {
    SCOPED_TRACE(c);
    ASSERT_TRUE(C::AllerAuCours(c));
    const TypeDomaineHebdomadaire ws = C::SemainesPeriodesCoursCourant(AnneeEntiere, false, true);
    WG::EvaluerCoursCourant(AnneeEntiere);
    TPlacementManuel neuf;
    const bool evalue = neuf.Evaluer(c, Hebdo::DepuisDomaine(ws), true);
    ASSERT_EQ(WG::CoursEvalue() == c, evalue);
    if (!evalue) continue;
    if (moteur == nullptr) moteur = WG::Evaluation();
    EXPECT_EQ(WG::Evaluation(), moteur);
    std::int32_t place = 0;
    std::uint8_t semaine = 0;
    WG::MeilleurePlace(place, semaine);
    EXPECT_EQ(place, neuf.MeilleurePlace());
    EXPECT_EQ(semaine, neuf.MeilleureSemaine());
    int differences = 0;
    for (const std::uint8_t k : {A, B, AB}) {
      const TSemaines w = Hebdo::DepuisDomaine(ws * types.DeType(k));
      for (int p = 0; p < neuf.PlacesParSemaine(); ++p) {
        const WG::TDiagnosticALaPlace d = WG::DiagnosticALaPlace(c, WG::ToutesLesRaisons, 0, p, k);
        const TPlacementManuel::TDiagnosticPlace n =
            neuf.DiagnosticALaPlace(TPlacementManuel::ToutesLesRessources, 0, w, p);
        if (d.Dures != n.Dures || d.Assouplies != n.Assouplies || d.Matieres != n.Matieres ||
            d.MatieresAssouplies != n.MatieresAssouplies)
          ++differences;
      }
    }
    EXPECT_EQ(differences, 0);
  }
  EXPECT_NE(moteur, nullptr);
  jeu.AvecAssouplissement = avec;
  WG::OublierEvaluation();
}

TEST(EvaluationGrille, TheEvaluationTellsThePlacesACourseCanTakeAndWhyNotTheOthers) {
  Ecole e;
  ASSERT_EQ(WG::CoursEvalue(), e.X);
  const auto evaluation = [](std::int64_t place, std::uint8_t demi) {
    WG::TEvaluationPlace r{};
    bool marque = false;
    EXPECT_TRUE(WG::EvaluationDeLaPlace(place, demi, r, marque)) << place;
    return r;
  };
  // Its own place, a free hour of the week, in both halves.
  for (const std::uint8_t demi : {A, B}) {
    EXPECT_EQ(evaluation(0, demi), WG::TEvaluationPlace::Possible);
    EXPECT_EQ(evaluation(20, demi), WG::TEvaluationPlace::Possible);
    // Where its class or its teacher already has a course, where it would
    // run past the end of the day, on a morning the school does not work.
    EXPECT_EQ(evaluation(4, demi), WG::TEvaluationPlace::Refusee);
    EXPECT_EQ(evaluation(8, demi), WG::TEvaluationPlace::Refusee);
    EXPECT_EQ(evaluation(19, demi), WG::TEvaluationPlace::Refusee);
    EXPECT_EQ(evaluation(40, demi), WG::TEvaluationPlace::Refusee);
  }
  std::int32_t place = 0;
  std::uint8_t semaine = 0;
  ASSERT_TRUE(WG::MeilleurePlace(place, semaine));
  EXPECT_GE(place, 0);
  EXPECT_LT(place, 100);
  // Outside the week: nothing evaluated.
  WG::TEvaluationPlace r{};
  bool marque = false;
  EXPECT_FALSE(WG::EvaluationDeLaPlace(100, A, r, marque));
  EXPECT_TRUE(WG::PlaceAvecDepositionnement(e.Bloc()) == false);
}

TEST(EvaluationGrille, ADropOnAFreePlacePlacesTheCourseOnceConfirmed) {
  Ecole e;
  const auto avant = TousLesCours();
  for (const std::int32_t reponse : {mrNo, mrYes}) {
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    CompteurModifications modifications;
    e.Deposer(20);
    EXPECT_EQ(WG::PlacerCoursDuBloc(e.Grille), reponse == mrYes);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinGrillConfirmezPlacement"));
    if (reponse == mrNo) {
      EXPECT_EQ(TousLesCours(), avant);
      EXPECT_EQ(modifications.Nombre, 0);
    } else {
      EXPECT_EQ(Lire(e.X).Place, 20);
      EXPECT_EQ(Lire(e.X).Etat, C::Pose);
      EXPECT_EQ(Lire(e.Z).Place, 8);
      EXPECT_GT(modifications.Nombre, 0);
      Ecole::TablesCorrectes();
    }
  }
}

// Place-and-arrange from the menu opens its window on the current block's
// course, place and week kind, unless a drop there would be refused; a
// course in the way does not stop it (the window moves it), a locked one
// protected does.
TEST(EvaluationGrille, PlaceAndArrangeOpensOnTheCurrentBlockOrSaysWhyNot) {
  struct Cas {
    const char* Nom;
    std::int64_t Place;
    std::uint8_t EtatZ;
    bool Proteger;
    const char* Refus;  // null: opened
  };
  const Cas cas[] = {
      {"a free place", 20, C::Pose, true, nullptr},
      {"on a course in the way", 8, C::Pose, true, nullptr},
      {"on a locked course, locked courses free to move", 8, C::Impose, false, nullptr},
      {"on a locked course, protected", 8, C::Impose, true,
       "WinGrillPresenceCoursVerrCettePlageHoraire"},
  };
  const WG::TServicesEvaluation ancien = WG::ServicesEvaluation;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    Ecole e;
    Ecole::Placer(e.Z, 8, AB, k.EtatZ);
    WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles = k.Proteger;
    WG::EvaluerCoursCourant(AnneeEntiere);
    std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t>> ouvertes;
    WG::ServicesEvaluation.GrilleDeTravail = [&]() -> TModeleGrilleZoom* { return &e.Grille; };
    WG::ServicesEvaluation.OuvrirPlacerEtAmenager =
        [&](std::uint32_t c, std::int32_t p, std::uint8_t s) { ouvertes.emplace_back(c, p, s); };
    const auto avant = TousLesCours();
    ReponsesScriptees reponses;
    if (k.Refus) reponses.Repondre(mrOk);
    e.Deposer(k.Place);
    EXPECT_EQ(WG::PlacerEtAmenager(), k.Refus == nullptr);
    WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles = false;
    if (k.Refus) {
      EXPECT_TRUE(ouvertes.empty());
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire(k.Refus));
    } else {
      EXPECT_EQ(ouvertes, (std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t>>{
                              {e.X, static_cast<std::int32_t>(k.Place), AB}}));
    }
    EXPECT_EQ(TousLesCours(), avant) << "the window places; the command only opens it";
  }
  // Without the timetable display, the planning's grid is the one worked in.
  {
    Ecole e;
    WG::EvaluerCoursCourant(AnneeEntiere);
    std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t>> ouvertes;
    WG::ServicesEvaluation.GrilleDeTravail = [] { return static_cast<TModeleGrilleZoom*>(nullptr); };
    WG::ServicesEvaluation.GrillePlanning = [&]() -> TModeleGrilleZoom* { return &e.Grille; };
    WG::ServicesEvaluation.OuvrirPlacerEtAmenager =
        [&](std::uint32_t c, std::int32_t p, std::uint8_t s) { ouvertes.emplace_back(c, p, s); };
    e.Deposer(20);
    EXPECT_TRUE(WG::PlacerEtAmenager());
    EXPECT_EQ(ouvertes, (std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint8_t>>{
                            {e.X, 20, AB}}));
  }
  // Without a grid to work in, nothing.
  WG::ServicesEvaluation.GrilleDeTravail = [] { return static_cast<TModeleGrilleZoom*>(nullptr); };
  WG::ServicesEvaluation.GrillePlanning = nullptr;
  EXPECT_FALSE(WG::PlacerEtAmenager());
  WG::ServicesEvaluation = ancien;
}

TEST(EvaluationGrille, ADropOnAnotherCourseAsksToMoveItOffOrRefusesWhenItIsLocked) {
  {
    // Z locked and locked courses protected: refused with the reason.
    Ecole e;
    Ecole::Placer(e.Z, 8, AB, C::Impose);
    WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles = true;
    WG::EvaluerCoursCourant(AnneeEntiere);
    const auto avant = TousLesCours();
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    e.Deposer(8);
    EXPECT_FALSE(WG::PlacerCoursDuBloc(e.Grille));
    WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles = false;
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinGrillPresenceCoursVerrouilles"));
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
              Traduction::Traduire("WinGrillModificationImpossible"));
    EXPECT_EQ(TousLesCours(), avant);
  }
  Ecole e;
  const auto avant = TousLesCours();
  for (const std::int32_t reponse : {mrNo, mrYes}) {
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    CompteurModifications modifications;
    e.Deposer(8);
    EXPECT_EQ(WG::PlacerCoursDuBloc(e.Grille), reponse == mrYes);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    const MessageRecu m = reponses.MessagesAffiches()[0];
    EXPECT_EQ(m.Texte, Traduction::Traduire(
                           "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive"));
    EXPECT_NE(m.Titre.find(Traduction::TraduireFormat("WinGrillNombreCoursDepositionnes", 1)),
              std::string::npos)
        << m.Titre;
    if (reponse == mrNo) {
      EXPECT_EQ(TousLesCours(), avant);
      EXPECT_EQ(modifications.Nombre, 0);
    } else {
      EXPECT_EQ(Lire(e.X).Place, 8);
      EXPECT_FALSE(C::EstPlace(Lire(e.Z).Etat));
      Ecole::TablesCorrectes();
    }
  }
}

TEST(EvaluationGrille, ASwapAsksWhenACourseIsLockedOrSplit) {
  struct Cas {
    bool V1, V2, F1, F2;
    const char* Cle;
  };
  const Cas cas[] = {
      {true, true, true, true, "VerrouillesEtFractionnes"},
      {true, true, false, false, "Verrouilles"},
      {true, false, false, true, "APermuterVerrouilleCoursPermutableFractionne"},
      {true, false, true, true, "APermuterVerrouilleEtCoursFractionnes"},
      {false, true, true, false, "PermutableVerrouilleCoursPermuteFractionne"},
      {false, true, false, false, "PermutableVerrouille"},
      {false, false, true, true, "Fractionnes"},
      {false, false, false, true, "PermutableFractionne"},
  };
  for (const Cas& c : cas) {
    const std::string cle = WG::CleConfirmationPermutation(c.V1, c.V2, c.F1, c.F2);
    EXPECT_EQ(cle, std::string("FicPermutationCoursConfirmerPermutationCours") + c.Cle);
    EXPECT_FALSE(Traduction::Traduire(cle).empty()) << cle;
  }
  EXPECT_EQ(WG::CleConfirmationPermutation(false, false, false, false), "");
  // The rooms' question, by which course fits the other's place only
  // without its rooms.
  const std::tuple<bool, bool, const char*> salles[] = {
      {true, true, "CoursAPermuter"}, {true, false, "CoursOrigine"}, {false, true, "CoursCible"}};
  for (const auto& [source, cible, suffixe] : salles) {
    const std::string cle = WG::CleSuppressionSalles(source, cible);
    EXPECT_EQ(cle, std::string("FicPermutationCoursConfirmerSuppressionSalles") + suffixe);
    EXPECT_FALSE(Traduction::Traduire(cle).empty()) << cle;
  }
  EXPECT_EQ(WG::CleSuppressionSalles(false, false), "");
}

TEST(EvaluationGrille, TwoCoursesExchangeTheirPlacesAskedFirstWhenOneIsLocked) {
  Ecole e;
  std::vector<std::uint32_t> autres{99};
  EXPECT_TRUE(WG::PermutationPossible(e.X, e.Y, autres));
  EXPECT_EQ(autres, std::vector<std::uint32_t>{});
  // X locked: the question, answered No, leaves the base as it was.
  Ecole::Placer(e.X, 0, AB, C::Impose);
  const auto avant = TousLesCours();
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    CompteurModifications modifications;
    EXPECT_FALSE(WG::PermuterCours(e.X, e.Y));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire(
                  "FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouille"));
    EXPECT_EQ(TousLesCours(), avant);
    EXPECT_EQ(modifications.Nombre, 0);
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(WG::PermuterCours(e.X, e.Y));
    EXPECT_EQ(Lire(e.X).Place, 4);
    EXPECT_EQ(Lire(e.X).Etat, C::Impose);
    EXPECT_EQ(Lire(e.Y).Place, 0);
    EXPECT_EQ(Lire(e.Z).Place, 8);
    Ecole::TablesCorrectes();
  }
  // Two plain courses: swapped back without a question.
  Ecole::Placer(e.X, 4, AB, C::Pose);
  {
    ReponsesScriptees reponses;
    EXPECT_TRUE(WG::PermuterCours(e.X, e.Y));
    EXPECT_EQ(reponses.MessagesAffiches().size(), 0u);
    EXPECT_EQ(Lire(e.X).Place, 0);
    EXPECT_EQ(Lire(e.Y).Place, 4);
  }
  // A course with itself, or one off the grid: refused, nothing changed.
  Ecole::Placer(e.Y, -1, AB, C::NonPlace);
  const auto ensuite = TousLesCours();
  for (const std::uint32_t autre : {e.X, e.Y}) {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(WG::PermuterCours(e.X, autre));
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinGrillPermutationImpossible"));
    EXPECT_EQ(TousLesCours(), ensuite);
  }
}

// The courses of a base as numbers, and those of one set that another lacks.
std::vector<std::uint32_t> NumerosDesCours() {
  std::vector<std::uint32_t> r;
  C::Unite().Parcourir(0, [&] {
    r.push_back(C::Unite().NumeroCourant());
    return false;
  });
  std::sort(r.begin(), r.end());
  return r;
}
std::vector<std::uint32_t> Nouveaux(const std::vector<std::uint32_t>& avant) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t c : NumerosDesCours())
    if (!std::binary_search(avant.begin(), avant.end(), c)) r.push_back(c);
  return r;
}

// Two courses of 6A searched from X over the class: Y (Martin, room 102) can
// take X's place only without its room, which W (Bernard, 5B) holds there.
// The exchange asks whether Y's rooms go; No leaves the base as it was; Yes
// puts a new course of Martin and 6A without a room at X's place, the former
// Y gone, and X at Y's place with its own room.
TEST(EvaluationGrille, ATargetThatFitsOnlyWithoutItsRoomsIsAskedAndSwapsAsANewCourseWithout) {
  EcoleGrilles e;
  const std::uint32_t x = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}, {L::Salle, e.s101}}, 0);
  const std::uint32_t y = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Martin}, {L::Classe, e.c6A}, {L::Salle, e.s102}}, 4);
  const std::uint32_t w = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Bernard}, {L::Classe, e.c5B}, {L::Salle, e.s102}}, 0);
  constexpr std::uint8_t Classe = 2;
  ASSERT_EQ(WG::ChercherPermutations(Classe, e.c6A, x, AnneeEntiere), std::vector<std::uint32_t>{y});
  TRaisons ici = 0, laBas = 0;
  ASSERT_TRUE(WG::RaisonsPermutationCours(y, ici, laBas));
  EXPECT_EQ(ici & RaisonSeule(50), 0u) << "X keeps its room at Y's place";
  ASSERT_NE(laBas & RaisonSeule(50), 0u) << "Y fits X's place only without its room";
  const auto avant = TousLesCours();
  const auto numeros = NumerosDesCours();
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    CompteurModifications modifications;
    EXPECT_FALSE(WG::PermuterCours(x, y));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("FicPermutationCoursConfirmerSuppressionSallesCoursCible"));
    EXPECT_EQ(TousLesCours(), avant);
    EXPECT_EQ(modifications.Nombre, 0);
  }
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  std::uint32_t source = 0, cible = 0;
  ASSERT_TRUE(WG::PermuterCours(x, y, &source, &cible));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u) << "no course moved off";
  EXPECT_EQ(source, x);
  EXPECT_EQ(Nouveaux(numeros), std::vector<std::uint32_t>{cible});
  EXPECT_FALSE(C::ExisteCours(y)) << "the course the new one was split from is gone";
  EXPECT_EQ(Lire(x).Place, 4);
  EXPECT_EQ(L::RelationsDuCours(x, L::Salle).size(), 1u);
  const TCours k = Lire(cible);
  EXPECT_EQ(k.Place, 0);
  EXPECT_TRUE(C::EstPlace(k.Etat));
  EXPECT_EQ(k.Matiere, e.Maths);
  EXPECT_EQ(L::RelationsDuCours(cible, L::Salle), std::vector<std::uint32_t>{});
  EXPECT_EQ(L::RelationsDuCours(cible, L::Professeur).size(), 1u);
  EXPECT_EQ(L::RelationsDuCours(cible, L::Classe).size(), 1u);
  EXPECT_EQ(Lire(w).Place, 0) << "the room's course stays";
  Ecole::TablesCorrectes();
  WG::OublierCandidatsPermutation();
}

// A calendar of two semesters, the first closed: a course of the whole year
// swaps over the second alone. The question says it will be split; No
// leaves the base as it was; Yes splits it, the first semester staying at
// its place as a course of its own, and the second swapping with Y, a
// course of the second semester.
TEST(EvaluationGrille, ASwapOverTheOpenWeeksOfACourseAsksAndSplitsIt) {
  EcoleGrilles e;
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", WinCalendrier::ModeleSemestriel, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(calendrier));
  std::vector<TypeDomaineHebdomadaire> semestres;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        semestres.push_back(WinPeriode::DomaineDeLaPeriode(WinPeriode::Unite().NumeroCourant()));
        return false;
      },
      false, true);
  ASSERT_EQ(semestres.size(), 2u);
  if (semestres[1].Contient(1)) std::swap(semestres[0], semestres[1]);
  const TypeDomaineHebdomadaire s1 = semestres[0], s2 = semestres[1];
  const std::uint32_t x = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}}, 0);
  const std::uint32_t y = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c6A}}, 4);
  for (const std::uint32_t c : {x, y}) ASSERT_TRUE(C::ModifierCalendrierCours(c, calendrier));
  ASSERT_TRUE(C::AllerAuCours(y));
  ASSERT_TRUE(C::ModifierDomainePotentielCoursCourant(s2));
  ASSERT_TRUE(C::AllerAuCours(y));
  C::PlacerCoursCourant(C::Pose, false, s2, AB, 4);
  for (const std::uint32_t n : L::RelationsDuCours(y)) {
    ASSERT_TRUE(L::Unite().AllerA(n));
    L::ModifierDomaineRelationCourante(s2);
  }
  // The first semester closed.
  const auto ouvertes = WinDomaine::DomainesCourants;
  const auto cloturees = WinDomaine::SemainesCloturees;
  WinDomaine::DomainesCourants[1] = s2;
  WinDomaine::SemainesCloturees[1] = s1;
  ASSERT_EQ(C::SemainesOuvertesCours(x), Lire(x).DomainePotentiel * s2);
  const auto avant = TousLesCours();
  const auto numeros = NumerosDesCours();
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(WG::PermuterCours(x, y));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("FicPermutationCoursConfirmerPermutationCoursPermuteFractionne"));
    EXPECT_EQ(TousLesCours(), avant);
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(WG::PermuterCours(x, y));
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
    const std::vector<std::uint32_t> nouveaux = Nouveaux(numeros);
    ASSERT_EQ(nouveaux.size(), 1u) << "the first semester's part";
    const TCours premier = Lire(nouveaux[0]);
    EXPECT_EQ(premier.Place, 0);
    EXPECT_EQ(premier.DomainePotentiel * s2, TypeDomaineHebdomadaire{});
    EXPECT_NE(premier.DomaineCours * s1, TypeDomaineHebdomadaire{});
    const TCours second = Lire(x);
    EXPECT_EQ(second.Place, 4);
    EXPECT_EQ(second.DomainePotentiel * s1, TypeDomaineHebdomadaire{});
    EXPECT_EQ(Lire(y).Place, 0);
    Ecole::TablesCorrectes();
  }
  WinDomaine::DomainesCourants = ouvertes;
  WinDomaine::SemainesCloturees = cloturees;
}

// An exchange that would put either course, over any of its places, on a
// half-day the school does not work is refused, as the evaluation refuses
// that place, and leaves the model as it was. The lunch range is places 8 to
// 11 of the day; Wednesday afternoon (a new base's setting) and Friday
// morning are not worked.
TEST(EvaluationGrille, AnExchangeIsRefusedThatPutsACourseOnAHalfDayTheSchoolDoesNotWork) {
  Ecole e;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  ASSERT_TRUE(infos.ApresMidisNonTravailles[2]);
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 12;
  infos.MatinsNonTravailles[4] = 1;
  struct Cas {
    const char* Nom;
    std::int32_t Duree, Place;
    bool Permise;
  };
  const Cas cas[] = {
      {"on Wednesday afternoon", 2, 54, false},
      {"from Wednesday's lunch into its afternoon", 1, 51, false},
      {"on Friday morning", 2, 82, false},
      {"on Wednesday morning", 2, 44, true},
      {"on Friday afternoon", 2, 92, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A course of Bernard and 5B standing there, as when the half-day was
    // worked when it was placed.
    const std::uint32_t w =
        e.Cours(e.Maths, c.Duree, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c5B}}, c.Place);
    TPlacementManuel p;
    ASSERT_TRUE(p.Evaluer(e.X, Hebdo::Annee));
    EXPECT_EQ((p.Raisons(Hebdo::Annee, c.Place) & RaisonSeule(52)) == 0, c.Permise);
    for (const auto& [a, b] : {std::pair{e.X, w}, std::pair{w, e.X}}) {
      EXPECT_EQ(p.Permuter(a, b, false), c.Permise);
      if (c.Permise) {
        p.Abandonner();
      } else {
        EXPECT_EQ(p.CoursChanges(), std::vector<std::uint32_t>{});
      }
    }
    if (!c.Permise) {
      // Asked from the grid: refused with its message, the base untouched.
      const auto avant = TousLesCours();
      ReponsesScriptees reponses;
      reponses.Repondre(mrOk);
      CompteurModifications modifications;
      EXPECT_FALSE(WG::PermuterCours(e.X, w));
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
                Traduction::Traduire("WinGrillPermutationImpossible"));
      EXPECT_EQ(TousLesCours(), avant);
      EXPECT_EQ(modifications.Nombre, 0);
    }
    Ecole::Placer(w, -1, AB, C::NonPlace);
  }
}

// A resource given to a placed course meets there the courses of its own
// students and occupations: half a class is not held back by the other
// half's course, and a room of two occurrences the course holds once has its
// second for it while no other course takes it. The reading of the
// resource's rules place by place and the test of the addition agree.
TEST(EvaluationGrille, AResourceGivenToAPlacedCourseMeetsOnlyWhatItsOwnRulesMeet) {
  EcoleGrilles e;
  ASSERT_TRUE(WinSalle::Unite().AllerA(e.s101));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(2));
  const std::int32_t place = 10;
  const std::uint32_t x =
      e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Salle, e.s101}}, place);
  struct Cas {
    const char* Nom;
    // Another course of Martin at the same place, with this resource (none
    // when 0).
    std::uint8_t GenreAutre;
    std::uint32_t Autre;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    bool Occupee;
  };
  const Cas cas[] = {
      {"the other half has a course", L::PartieDeClasse, e.g2, L::PartieDeClasse, e.g1, false},
      {"the class has a course", L::Classe, e.c6A, L::PartieDeClasse, e.g1, true},
      {"the half has a course", L::PartieDeClasse, e.g1, L::PartieDeClasse, e.g1, true},
      {"the class, one half having a course", L::PartieDeClasse, e.g2, L::Classe, e.c6A, true},
      {"a room of two held once", L::Salle, 0, L::Salle, e.s101, false},
      {"a room of two held once, taken there", L::Salle, e.s101, L::Salle, e.s101, true},
  };
  const TSemaines annee = Hebdo::Annee;
  constexpr TRaisons occupation =
      RaisonSeule(45) | RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t autre =
        c.Autre == 0
            ? 0
            : e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {c.GenreAutre, c.Autre}}, place);
    TPlacementManuel m;
    ASSERT_TRUE(m.EvaluerRessource(x, c.Genre, c.Ressource, annee));
    EXPECT_EQ((m.RaisonsRessource(annee, place) & occupation) != 0, c.Occupee);
    TRaisons violees = 0;
    EXPECT_EQ(m.ConflitAjoutRessource(x, c.Genre, c.Ressource, violees, annee), c.Occupee);
    if (autre != 0) EcoleGrilles::Placer(autre, -1, AB);
  }
}

TEST(EvaluationGrille, TheReasonsOfASwapAreWorkedOutWithoutTouchingTheBase) {
  Ecole e;
  const auto avant = TousLesCours();
  CompteurModifications modifications;
  TPlacementManuel p;
  std::vector<TPlacementManuel::TLigneRaisons> deX, deY;
  ASSERT_TRUE(p.RaisonsPermutation(e.X, e.Z, deX, deY));
  // X at Z's place and Z at X's: each meets its teacher's and classes'
  // lines, and nothing hinders the exchange of two courses of one teacher.
  ASSERT_FALSE(deX.empty());
  EXPECT_EQ(deX.front().Genre, TPlacementManuel::LigneDuCours);
  EXPECT_EQ(deX.front().Ressource, e.X);
  EXPECT_EQ(deY.front().Ressource, e.Z);
  const auto ressource = [](const std::vector<TPlacementManuel::TLigneRaisons>& l,
                            std::uint8_t genre, std::uint32_t numero) {
    for (const auto& r : l)
      if (r.Genre == genre && r.Ressource == numero) return true;
    return false;
  };
  EXPECT_TRUE(ressource(deX, L::Professeur, e.Dupont));
  EXPECT_TRUE(ressource(deX, L::Classe, e.c6A));
  EXPECT_TRUE(ressource(deY, L::Classe, e.c5B));
  for (const auto& l : deX) EXPECT_EQ(l.Raisons & WG::RaisonsBloquantes(), 0u) << int(l.Genre);
  // Nothing of it reached the base, nor stays in the model.
  EXPECT_EQ(TousLesCours(), avant);
  EXPECT_EQ(modifications.Nombre, 0);
  EXPECT_EQ(p.CoursChanges(), std::vector<std::uint32_t>{});
  EXPECT_FALSE(p.RaisonsPermutation(e.X, e.X, deX, deY));
}

TEST(EvaluationGrille, TheCoursesACourseCanSwapWithAreFoundWithoutTouchingTheBase) {
  Ecole e;
  const auto avant = TousLesCours();
  CompteurModifications modifications;
  TPlacementManuel p;
  const auto cours = [](const TStockPermutation& stock) {
    std::vector<std::uint32_t> v;
    for (const TPermutationPossible& x : stock.Enregistrements()) v.push_back(x.Cours);
    return v;
  };
  // Among Dupont's courses, X can swap with Z; among 6A's, with Y.
  EXPECT_EQ(cours(p.AnalyserPermutations(L::Professeur, e.Dupont, e.X, Hebdo::Annee)),
            std::vector<std::uint32_t>{e.Z});
  const TStockPermutation& stock = p.AnalyserPermutations(L::Classe, e.c6A, e.X, Hebdo::Annee);
  EXPECT_EQ(cours(stock), std::vector<std::uint32_t>{e.Y});
  TRaisons ici = 0, laBas = 0;
  EXPECT_TRUE(stock.RaisonsCoursPermutation(e.Y, ici, laBas));
  EXPECT_FALSE(stock.RaisonsCoursPermutation(e.Z, ici, laBas));
  EXPECT_EQ(TousLesCours(), avant);
  EXPECT_EQ(modifications.Nombre, 0);
  EXPECT_EQ(p.CoursChanges(), std::vector<std::uint32_t>{});
}

}  // namespace
}  // namespace zem::tests
