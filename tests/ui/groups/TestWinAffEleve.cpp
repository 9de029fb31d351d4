// Switching student management on and off: the delegates' question, the
// parts that share students without a link (the window's choices, its
// cancelling), the links made compulsory, the head counts, the summary and
// its extraction; the pairs window's states driven without a screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/CoursDeLEcoleDeTest.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffEleve.h"

namespace zem::tests {
namespace {
namespace gestion_eleves {

namespace E = WinAffEleve;
namespace L = WinRelationPartiesDeClasse;
namespace RE = WinRelationRessourceEleve;
// Kind codes passed with a resource number to Lier and to the relation calls. The tests below also
// pass 0 for a teacher and 1 for a group as plain literals.
constexpr std::uint8_t KClasse = 2, KPartie = 3;

// Fixture for switching student management on and off. E::Services holds the hooks that replace
// the windows; each test installs the ones it expects to be reached and queues the answers to the
// plain questions in reponses_, in the order they will be asked.
class GestionEleves : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    E::Services = {};
    // Management starts switched on, so the cancelled activation, which expects 0 afterwards,
    // shows that the flag is really written and not merely left alone.
    WinPreference::InfosBaseCourante().GererEleves = 1;
  }
  void TearDown() override {
    // The hooks are shared state and most capture locals of the test body by reference. Those
    // locals are gone by now, so the hooks must not outlive the test.
    E::Services = {};
    CoursDeLEcoleDeTest::TearDown();
  }
  // A student of 6A in the parts given.
  std::uint32_t Eleve(const char* nom, std::vector<std::uint32_t> parties) {
    const std::uint32_t e = EleveDeTest(nom, "Jean");
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(e_.c6A, e, KClasse));
    for (const std::uint32_t p : parties) EXPECT_TRUE(RE::CreerRelationRessourceEleve(p, e, KPartie));
    return e;
  }
  // Moves the link table to the pair and reads the flag from its current record, so the read must
  // directly follow a successful move. Without a link, *obligatoire keeps the value the caller
  // gave it.
  static bool Lien(std::uint32_t a, std::uint32_t b, bool* obligatoire = nullptr) {
    if (!L::AllerALaRelationPartiesDeClasse(a, b)) return false;
    if (obligatoire) *obligatoire = L::Unite().Tampon()->Obligatoire;
    return true;
  }
  static bool DansLaPartie(std::uint32_t eleve, std::uint32_t partie) {
    const auto v = RE::ElevesDeLaRessource(KPartie, partie);
    // The binary search relies on ElevesDeLaRessource returning student numbers in ascending
    // order; on an unsorted list a member could be reported as absent.
    return std::binary_search(v.begin(), v.end(), eleve);
  }
  // A placed course of one part, in state 3 over weeks 1 to 52. The duration stays as NouveauCours
  // sets it, and the link-restoring test needs it to exceed one place: its courses at places 10
  // and 11 must overlap.
  std::uint32_t CoursPlace(std::uint32_t partie, std::int32_t place) {
    const std::uint32_t c = NouveauCours();
    Lier(c, partie, KPartie);
    Fixer(c, &TCours::Etat, std::uint8_t{3});
    Fixer(c, &TCours::Place, place);
    Fixer(c, &TCours::DomaineCours, Semaines(1, 52));
    return c;
  }
  // A council delegate of 6A tied to the student, and a parent delegate tied
  // to a guardian of his; their numbers.
  std::pair<std::uint32_t, std::uint32_t> Delegues(std::uint32_t eleve) {
    // Each creation leaves the new record current. NumeroCourant and the Modifier...Courant calls
    // that follow work on that record, so no other move in the same table may come between them.
    EXPECT_TRUE(WinEleveConseil::CreerEleveConseil("Délégué", e_.c6A));
    const std::uint32_t d = WinEleveConseil::Unite().NumeroCourant();
    EXPECT_TRUE(WinEleveConseil::ModifierEleveEleveConseilCourant(eleve));
    EXPECT_TRUE(WinResponsable::CreerResponsable("Parent", "Paul", "",
                                                 WinCivilite::NumeroCiviliteParDefaut()));
    const std::uint32_t r = WinResponsable::Unite().NumeroCourant();
    EXPECT_TRUE(WinParentDEleveConseil::CreerParentDEleveConseil("Parent Paul"));
    const std::uint32_t p = WinParentDEleveConseil::Unite().NumeroCourant();
    EXPECT_TRUE(WinParentDEleveConseil::ModifierResponsableParentCourant(r));
    // The guardian's number does not fit in the returned pair, so it is kept in the fixture for
    // the tests that check he survives or is still named.
    responsable_ = r;
    return {d, p};
  }
  static std::uint32_t EleveDuDelegue(std::uint32_t d) {
    TEleveConseil e{};
    // Copies the record by its number into a zeroed local, so the result does not depend on which
    // record is current. A return of 0 means the place names nobody.
    WinEleveConseil::Unite().CopierArticle(d, &e);
    return e.Eleve;
  }
  static std::uint32_t ResponsableDuParent(std::uint32_t p) {
    TParentDEleveConseil e{};
    WinParentDEleveConseil::Unite().CopierArticle(p, &e);
    return e.Responsable;
  }
  std::uint32_t responsable_ = 0;
  static bool Place(std::uint32_t cours) {
    TCours c{};
    WinCours::Unite().CopierArticle(cours, &c);
    return WinCours::EstPlace(c.Etat);
  }
};

// ---- The pairs window's states

TEST_F(GestionEleves, ThePairsOfAClassAreListedUnderItsHeaderWithTheirStudentsByMembership) {
  // One student in both parts and one in each part alone, created in an order that differs from
  // the expected listing, so the listing cannot pass by creation order.
  const std::uint32_t deux = Eleve("Deux", {e_.anglais, e_.allemand});
  const std::uint32_t un = Eleve("Un", {e_.anglais});
  const std::uint32_t autre = Eleve("Autre", {e_.allemand});
  TElevesEnCommun f;
  f.Remplir();
  ASSERT_TRUE(f.AMontrer());
  ASSERT_EQ(f.Paires().size(), 2u);
  EXPECT_TRUE(f.Paires()[0].EstEntete());
  EXPECT_EQ(f.Paires()[0].Classe, e_.c6A);
  const TPaireEnCommun& p = f.Paires()[1];
  // Either part may come first in the pair, so the two are compared as an unordered couple.
  EXPECT_EQ(std::minmax(p.Partie1, p.Partie2), std::minmax(e_.anglais, e_.allemand));
  // State 1 is an unresolved pair: no link, and at least one student in both parts. It is what
  // blocks validation at the end of this test.
  EXPECT_EQ(p.Etat, 1);
  std::vector<std::pair<std::uint32_t, int>> eleves;
  // ElevesDeLaPaire returns indexes into Eleves(), not student numbers.
  for (const std::size_t i : f.ElevesDeLaPaire(1))
    eleves.emplace_back(f.Eleves()[i].Eleve, f.Eleves()[i].EtatInitial);
  // The expected students depend on which part came first. If Partie1 is Anglais, "Un" is the one
  // in part 1 only. The initial states are then 1 for part 2 only, 2 for part 1 only and 3 for
  // both, listed in that order.
  const std::uint32_t seulEn1 = p.Partie1 == e_.anglais ? un : autre;
  const std::uint32_t seulEn2 = p.Partie1 == e_.anglais ? autre : un;
  EXPECT_EQ(eleves, (std::vector<std::pair<std::uint32_t, int>>{
                        {seulEn2, 1}, {seulEn1, 2}, {deux, 3}}));
  EXPECT_EQ(f.NombreDansLesDeux(1), 1);
  EXPECT_FALSE(f.ValiderPossible());
}

// Each student is in two parts, but Anglais with G1 and Allemand with G2 are linked pairs. Only an
// unlinked pair sharing a student calls for the window.
TEST_F(GestionEleves, NoSharedStudentNoWindow) {
  Eleve("Un", {e_.anglais, e_.g1});
  Eleve("Deux", {e_.allemand, e_.g2});
  TElevesEnCommun f;
  f.Remplir();
  EXPECT_FALSE(f.AMontrer());
}

TEST_F(GestionEleves, ValiderFollowsTheUnresolvedPairsAsTheUserTogglesLinksAndStudents) {
  Eleve("Deux", {e_.anglais, e_.allemand});
  TElevesEnCommun f;
  f.Remplir();
  // The student in both parts has the highest initial state and so comes last in the pair's list.
  const std::size_t deux = f.ElevesDeLaPaire(1).back();
  struct Pas {
    const char* quoi;
    std::function<void(TElevesEnCommun&)> faire;
    // Expected state of the pair after the step: 2 linked, 1 unlinked with a student in both, 0
    // unlinked with nobody in both. Validation is possible in states 2 and 0.
    int etat;
    bool valider;
  };
  // The steps are cumulative and run on one window, so their order matters. The student taken out
  // of part 1 in the fifth step stays out, which is why giving up the link ends in state 0 in the
  // last step but in state 1 in the second. The second argument of BasculerEleve is 2 for part 1
  // and 3 for part 2, a different coding from the student states.
  const Pas pas[] = {
      {"link restored", [](auto& x) { x.BasculerLien(1); }, 2, true},
      {"link given up while a student is in both", [](auto& x) { x.BasculerLien(1); }, 1, false},
      {"the student out of part 2", [&](auto& x) { x.BasculerEleve(deux, 3); }, 0, true},
      {"back in part 2", [&](auto& x) { x.BasculerEleve(deux, 3); }, 1, false},
      {"out of part 1", [&](auto& x) { x.BasculerEleve(deux, 2); }, 0, true},
      {"a header does nothing", [](auto& x) { x.BasculerLien(0); }, 0, true},
      {"link restored", [](auto& x) { x.BasculerLien(1); }, 2, true},
      {"given up with nobody in both", [](auto& x) { x.BasculerLien(1); }, 0, true},
  };
  for (const Pas& p : pas) {
    p.faire(f);
    EXPECT_EQ(f.Paires()[1].Etat, p.etat) << p.quoi;
    EXPECT_EQ(f.ValiderPossible(), p.valider) << p.quoi;
  }
}

TEST_F(GestionEleves, AStudentInOnePartOnlyCannotBeToggled) {
  Eleve("Deux", {e_.anglais, e_.allemand});
  Eleve("Un", {e_.anglais});
  TElevesEnCommun f;
  f.Remplir();
  // Sorted by initial state, the single-part student comes first even though he was created
  // second.
  const std::size_t un = f.ElevesDeLaPaire(1).front();
  ASSERT_NE(f.Eleves()[un].EtatInitial, 3);
  const auto avant = f.Eleves()[un].Etat;
  // Both columns are tried: neither the part he has nor the one he lacks may change, and the pair
  // stays unresolved because of the other student.
  f.BasculerEleve(un, 2);
  f.BasculerEleve(un, 3);
  EXPECT_EQ(f.Eleves()[un].Etat, avant);
  EXPECT_EQ(f.Paires()[1].Etat, 1);
}

// ---- Switching on

struct CasActivation {
  const char* nom;
  // The window's answer (not called when there are no pairs).
  std::function<bool(TElevesEnCommun&, std::uint32_t allemand)> fenetre;
  // When false, the student is in Anglais only, no pair arises and the window hook must not be
  // reached.
  bool deuxParties;      // a student in Anglais and Allemand
  int reponseEffectifs;  // to the head-count question (0: not asked)
  bool resultat;
  bool gerer;  // the flag after
  bool lienAnglaisAllemand, obligatoire, dansAllemand;
  int effectif6A;
};

// Runs one activation per row of CasActivations, starting from a class count of 24.
class Activation : public GestionEleves, public ::testing::WithParamInterface<CasActivation> {};

TEST_P(Activation, LeavesTheBaseConsistentOrUnchanged) {
  const CasActivation& c = GetParam();
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  // The count of 24 must survive when its replacement is refused or the question is not reached;
  // the stored field must read 0 once replacement is accepted.
  ASSERT_TRUE(WinClasse::ModifierEffectifClasseCourante(24));
  const std::uint32_t eleve = Eleve("Deux", c.deuxParties ? std::vector{e_.anglais, e_.allemand}
                                                           : std::vector{e_.anglais});
  // Counts the window's openings. Rows without pairs carry an empty std::function, which would
  // throw if the hook were called for them.
  int fenetres = 0;
  E::Services.ExecuterPartieElevesEnCommun = [&](TElevesEnCommun& f) {
    ++fenetres;
    return c.fenetre(f, e_.allemand);
  };
  // An answer is queued only when the row expects the question; the cancelled row stops before the
  // head counts.
  if (c.reponseEffectifs) reponses_.Repondre(c.reponseEffectifs);
  EXPECT_EQ(E::ActiverGestionEleves(false), c.resultat);
  EXPECT_EQ(fenetres, c.deuxParties ? 1 : 0);
  EXPECT_EQ(WinPreference::InfosBaseCourante().GererEleves, c.gerer ? 1 : 0);
  bool obligatoire = false;
  EXPECT_EQ(Lien(e_.anglais, e_.allemand, &obligatoire), c.lienAnglaisAllemand);
  // The flag is compared only when the link exists, since Lien does not write it otherwise.
  if (c.lienAnglaisAllemand) {
    EXPECT_EQ(obligatoire, c.obligatoire);
  }
  EXPECT_EQ(DansLaPartie(eleve, e_.allemand), c.dansAllemand);
  // A linked pair that shares a student (Anglais with nothing else here)
  // keeps its link as it was when the window was cancelled.
  EXPECT_EQ(Article(WinClasse::Unite(), e_.c6A).Effectif, c.effectif6A);
  // The shared pointer must be null again after each outcome, cancellation included.
  EXPECT_EQ(E::GestionEleve, nullptr);
}

// In the hooks, index 0 is the class header and index 1 the only pair. A hook plays the user: it
// makes the choice, calls Valider itself and returns true; returning false is a cancel.
const CasActivation CasActivations[] = {
    {"no pairs, counts replaced", nullptr, false, mrYes, true, true, false, false, false, 0},
    {"no pairs, counts kept", nullptr, false, mrNo, true, true, false, false, false, 24},
    {"link restored",
     [](TElevesEnCommun& f, std::uint32_t) {
       f.BasculerLien(1);
       f.Valider();
       return true;
     },
     true, mrNo, true, true, true, true, true, 24},
    {"student out of Allemand",
     [](TElevesEnCommun& f, std::uint32_t allemand) {
       const std::size_t i = f.ElevesDeLaPaire(1).back();
       // Chooses the column that removes him from Allemand whichever part came first: 2 if
       // Allemand is Partie1, otherwise 3.
       f.BasculerEleve(i, f.Paires()[1].Partie1 == allemand ? 2 : 3);
       f.Valider();
       return true;
     },
     true, mrNo, true, true, false, false, false, 24},
    {"cancelled", [](TElevesEnCommun&, std::uint32_t) { return false; }, true, 0, false, false, false, false,
     true, 24},
};
// Test names come from the index because GoogleTest accepts only letters, digits and underscores
// there, and the row labels contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(Cas, Activation, ::testing::ValuesIn(CasActivations),
                         [](const auto& i) { return "Cas" + std::to_string(i.index); });

TEST_F(GestionEleves, LinkedPartsThatShareAStudentGetACompulsoryLinkWithoutTheWindow) {
  Eleve("Un", {e_.anglais, e_.g1});
  reponses_.Repondre(mrNo);
  bool appelee = false;
  // Assigns and returns true in one expression, so an unexpected opening is recorded while the
  // activation carries on to the checks.
  E::Services.ExecuterPartieElevesEnCommun = [&](TElevesEnCommun&) { return appelee = true; };
  EXPECT_TRUE(E::ActiverGestionEleves(false));
  EXPECT_FALSE(appelee);
  bool obligatoire = false;
  ASSERT_TRUE(Lien(e_.anglais, e_.g1, &obligatoire));
  EXPECT_TRUE(obligatoire);
  // The link is read from both sides, so a flag set in one direction only would be caught.
  ASSERT_TRUE(Lien(e_.g1, e_.anglais, &obligatoire));
  EXPECT_TRUE(obligatoire);
  // The control pair: linked, but sharing no student, so its link must stay optional.
  ASSERT_TRUE(Lien(e_.allemand, e_.g2, &obligatoire));
  EXPECT_FALSE(obligatoire);
  // One question (the head counts), no summary.
  EXPECT_EQ(Textes().size(), 1u);
}

// The refusal must come before anything else: the window hook fails the test if reached, although
// the student's two unlinked parts would otherwise open it.
TEST_F(GestionEleves, RefusingTheDelegatesQuestionChangesNothing) {
  const std::uint32_t eleve = Eleve("Deux", {e_.anglais, e_.allemand});
  const auto [delegue, parent] = Delegues(eleve);
  E::Services.ExecuterPartieElevesEnCommun = [](TElevesEnCommun&) -> bool {
    ADD_FAILURE() << "window shown";
    return true;
  };
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(E::ActiverGestionEleves(false));
  EXPECT_TRUE(WinEleveConseil::ExisteEleveConseil(delegue));
  EXPECT_TRUE(WinParentDEleveConseil::ExisteParentDEleveConseil(parent));
  EXPECT_FALSE(Lien(e_.anglais, e_.allemand));
  ASSERT_FALSE(Textes().empty());
  EXPECT_NE(Textes()[0].find(Traduction::Traduire("WinConseilSupprimerDelegues")),
            std::string::npos);
}

TEST_F(GestionEleves, AcceptingTheDelegatesQuestionDeletesEveryCouncilPlaceOfStudentsAndParents) {
  const std::uint32_t eleve = Eleve("Un", {e_.anglais, e_.g1});
  const auto [delegue, parent] = Delegues(eleve);
  // A delegate named by hand, tied to nobody, goes too.
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("Autre", e_.c6A));
  const std::uint32_t autre = WinEleveConseil::Unite().NumeroCourant();
  // Answers in the order asked: yes to deleting the delegates, then no to replacing the head
  // counts.
  reponses_.Repondre(mrYes).Repondre(mrNo);
  ASSERT_TRUE(E::ActiverGestionEleves(false));
  EXPECT_FALSE(WinEleveConseil::ExisteEleveConseil(delegue));
  EXPECT_FALSE(WinEleveConseil::ExisteEleveConseil(autre));
  EXPECT_FALSE(WinParentDEleveConseil::ExisteParentDEleveConseil(parent));
  // Only the council places are deleted; the guardian and the student they named remain.
  EXPECT_TRUE(WinResponsable::ExisteResponsable(responsable_));
  EXPECT_TRUE(WinEleve::ExisteEleve(eleve));
}

TEST_F(GestionEleves, RestoringALinkTakesThePartOutOfCommonGroupsAndCoursesAndUnplacesConflicts) {
  Eleve("Deux", {e_.anglais, e_.allemand});
  // A group of both parts, a course of both, two placed courses that meet.
  const std::uint32_t groupe = [] {
    EXPECT_TRUE(WinGroupe::CreerGroupe("LV"));
    return WinGroupe::Unite().NumeroCourant();
  }();
  namespace G = WinRelationGroupeComposante;
  ASSERT_TRUE(G::CreerRelationGroupeComposante(groupe, e_.anglais, KPartie));
  ASSERT_TRUE(G::CreerRelationGroupeComposante(groupe, e_.allemand, KPartie));
  const std::uint32_t commun = NouveauCours();
  Lier(commun, e_.anglais, KPartie);
  Lier(commun, e_.allemand, KPartie);
  Lier(commun, groupe, 1);
  // A group of part 2 alone, on the common course too.
  const std::uint32_t seul = [] {
    EXPECT_TRUE(WinGroupe::CreerGroupe("Seul"));
    return WinGroupe::Unite().NumeroCourant();
  }();
  ASSERT_TRUE(G::CreerRelationGroupeComposante(seul, e_.allemand, KPartie));
  Lier(commun, seul, 1);
  // Which part counts as part 1 is known only once the window has its pairs, so the hook records
  // both numbers and every expectation below is written in terms of p1 and p2.
  std::uint32_t p1 = 0, p2 = 0;
  std::string bilan;
  E::Services.ExecuterPartieElevesEnCommun = [&](TElevesEnCommun& f) {
    p1 = f.Paires()[1].Partie1;
    p2 = f.Paires()[1].Partie2;
    f.BasculerLien(1);
    f.Valider();
    return true;
  };
  const std::uint32_t c1 = CoursPlace(e_.anglais, 10), c2 = CoursPlace(e_.allemand, 11);
  E::Services.InformerAvecCase = [&](const std::string& texte, const std::string&) {
    bilan = texte;
    // Returning true plays a ticked box, which leads to the extraction and to the tab change
    // checked at the end.
    return true;
  };
  std::string onglet;
  E::Services.AfficherOnglet = [&](const std::string& o) { onglet = o; };
  reponses_.Repondre(mrNo);
  ASSERT_TRUE(E::ActiverGestionEleves(false));
  // Part 2 left the group and the common course (with the group holding
  // it); part 1's course meeting part 2's was unplaced.
  EXPECT_TRUE(G::ExisteComposanteDuGroupe(groupe, KPartie, p1));
  EXPECT_FALSE(G::ExisteComposanteDuGroupe(groupe, KPartie, p2));
  EXPECT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(commun, KPartie, p1));
  EXPECT_FALSE(WinRelationCoursRessource::AllerALaRelationDuCours(commun, KPartie, p2));
  // The group of part 2 left the course; the common group, which part 2
  // had already left, stays.
  EXPECT_EQ(WinRelationCoursRessource::AllerALaRelationDuCours(commun, 1, seul),
            p2 != e_.allemand);
  EXPECT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(commun, 1, groupe));
  // c1 is Anglais's course and c2 Allemand's. If part 1 is Anglais, c1 must leave the grid and c2
  // stay; otherwise the reverse.
  const std::uint32_t coursDe1 = p1 == e_.anglais ? c1 : c2;
  const std::uint32_t coursDe2 = p1 == e_.anglais ? c2 : c1;
  EXPECT_FALSE(Place(coursDe1));
  EXPECT_TRUE(Place(coursDe2));
  // One of each: the unplaced course, the common course that lost part 2, and the common group.
  // The second group is not counted, since at most it left the course and its own members did not
  // change.
  EXPECT_NE(bilan.find("1 cours a été retiré de la grille"), std::string::npos) << bilan;
  EXPECT_NE(bilan.find("1 cours a été modifié"), std::string::npos) << bilan;
  EXPECT_NE(bilan.find("1 groupe a été modifié"), std::string::npos) << bilan;
  // The courses tab is chosen even though a group changed as well.
  EXPECT_EQ(onglet, "COURS");
  // Ticked: exactly the changed courses and groups are extracted.
  EXPECT_TRUE(Article(WinCours::Unite(), commun).EstExtrait);
  EXPECT_TRUE(Article(WinCours::Unite(), coursDe1).EstExtrait);
  EXPECT_FALSE(Article(WinCours::Unite(), coursDe2).EstExtrait);
  EXPECT_TRUE(Article(WinGroupe::Unite(), groupe).EstExtrait);
  // A group untouched by the operation, to show that the extraction is not simply everything.
  EXPECT_FALSE(Article(WinGroupe::Unite(), e_.euro).EstExtrait);
}

TEST_F(GestionEleves, TheSummaryCountsByNumber) {
  TGestionEleve g;
  // Ajouter keeps the list sorted and without duplicates: 3, 1, 3 gives {1, 3}, so the summary
  // says 2 and not 3. Empty lists are worded "aucun".
  for (std::uint32_t c : {3u, 1u, 3u}) TGestionEleve::Ajouter(g.CoursDepositionnes, c);
  EXPECT_EQ(g.CoursDepositionnes, (std::vector<std::uint32_t>{1, 3}));
  const std::string b = g.Bilan();
  EXPECT_NE(b.find("2 cours ont été retirés"), std::string::npos) << b;
  EXPECT_NE(b.find("aucun cours n'a été modifié"), std::string::npos) << b;
  EXPECT_NE(b.find("aucun groupe n'a été modifié"), std::string::npos) << b;
  // An unplaced course alone is enough for CoursTouches, with no modified course.
  EXPECT_TRUE(g.CoursTouches());
  EXPECT_FALSE(g.GroupesTouches());
}

// ---- Switching off

struct CasDesactivation {
  const char* nom;
  std::int32_t reponse;  // to the check-box confirmation
  // The box in the first confirmation asks for the students to be deleted too, which brings the
  // second question.
  bool coche;
  std::int32_t seconde;  // 0: not asked
  bool resultat;
  bool elevesGardes;
  bool lienObligatoire;
};

// Runs one deactivation per row of CasDesactivations, with a council delegate and a parent
// delegate in place.
class Desactivation : public GestionEleves,
                      public ::testing::WithParamInterface<CasDesactivation> {};

TEST_P(Desactivation, KeepsOrDeletesTheStudents) {
  const CasDesactivation& c = GetParam();
  const std::uint32_t eleve = Eleve("Un", {e_.anglais, e_.g1});
  // The link is made compulsory first, so that a false flag afterwards proves the switching off
  // released it.
  L::ModifierObligatoireRelationsPartiesDeClasse(e_.anglais, e_.g1, true);
  // The flag is already 0 when DesactiverGestionEleves is called.
  WinPreference::InfosBaseCourante().GererEleves = 0;
  E::Services.ConfirmerAvecCase = [&](const std::string&, const std::string&, bool& coche) {
    // The hook answers through two channels: the box by reference, the button by its return value.
    coche = c.coche;
    return c.reponse;
  };
  const auto [delegue, parent] = Delegues(eleve);
  if (c.seconde) reponses_.Repondre(c.seconde);
  EXPECT_EQ(E::DesactiverGestionEleves(), c.resultat);
  EXPECT_EQ(WinEleve::ExisteEleve(eleve), c.elevesGardes);
  if (c.elevesGardes) {
    EXPECT_TRUE(DansLaPartie(eleve, e_.anglais));
  }
  bool obligatoire = false;
  ASSERT_TRUE(Lien(e_.anglais, e_.g1, &obligatoire));
  EXPECT_EQ(obligatoire, c.lienObligatoire);
  // Students kept out of management: the council places stay, naming
  // nobody; a deleted student leaves his place by the deletion itself.
  const bool detaches = c.resultat && c.elevesGardes;
  ASSERT_TRUE(WinEleveConseil::ExisteEleveConseil(delegue));
  // The delegate keeps his student only when the switching off was refused. He names 0 both when
  // detached and when the student was deleted.
  EXPECT_EQ(EleveDuDelegue(delegue), c.elevesGardes && !detaches ? eleve : 0u);
  ASSERT_TRUE(WinParentDEleveConseil::ExisteParentDEleveConseil(parent));
  // Unlike the student delegate, the parent delegate still names his guardian after the student's
  // deletion; only detaching clears it.
  EXPECT_EQ(ResponsableDuParent(parent), detaches ? 0u : responsable_);
}

// Refusing the second question does not cancel the switching off: the last row still returns true
// and ends like "students kept", with the link no longer compulsory.
const CasDesactivation CasDesactivations[] = {
    {"refused", mrNo, false, 0, false, true, true},
    {"students kept", mrYes, false, 0, true, true, false},
    {"deletion confirmed", mrYes, true, mrYes, true, false, false},
    {"deletion refused at second question", mrYes, true, mrNo, true, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cas, Desactivation, ::testing::ValuesIn(CasDesactivations),
                         [](const auto& i) { return "Cas" + std::to_string(i.index); });

// ---- Removals

TEST_F(GestionEleves, RemovalsAskAndAnswerNoKeepsTheMembership) {
  const std::uint32_t eleve = Eleve("Un", {e_.anglais});
  // The links the part loses are kept without a question.
  WinAffRelationRessourceEleve::ReponseLiens = mrYesToAll;
  // Used in order: no, then yes for the part, then yes for the class. The repeated removal from a
  // part he has already left must ask nothing, or it would consume the answer meant for the class.
  reponses_.Repondre(mrNo).Repondre(mrYes).Repondre(mrYes);
  EXPECT_FALSE(E::RetirerEleveDeLaPartie(eleve, e_.anglais));
  EXPECT_TRUE(DansLaPartie(eleve, e_.anglais));
  EXPECT_TRUE(E::RetirerEleveDeLaPartie(eleve, e_.anglais));
  EXPECT_FALSE(DansLaPartie(eleve, e_.anglais));
  // Not in the part: no question.
  EXPECT_FALSE(E::RetirerEleveDeLaPartie(eleve, e_.anglais));
  EXPECT_TRUE(E::RetirerEleveDeSaClasse(eleve));
  EXPECT_EQ(RE::ClasseDeLEleve(eleve), 0u);
  // This shared variable is not reset by this fixture's TearDown, so it is put back by hand. An
  // ASSERT added above that returned early would skip this line.
  WinAffRelationRessourceEleve::ReponseLiens = -1;
}

TEST_F(GestionEleves, TakingADelegateOutOfHisClassSaysHeIsADelegate) {
  const std::uint32_t delegue = Eleve("Un", {});
  const std::uint32_t autre = Eleve("Deux", {});
  Delegues(delegue);
  // One refusal per student, so both questions are asked and both texts recorded while nothing is
  // removed.
  reponses_.Repondre(mrNo).Repondre(mrNo);
  EXPECT_FALSE(E::RetirerEleveDeSaClasse(delegue));
  EXPECT_FALSE(E::RetirerEleveDeSaClasse(autre));
  const std::string avertissement = Traduction::Traduire("WinEleveSupprimerDelegues");
  const std::string question = Traduction::Traduire("WinEleveSupprimerEleveDeSaClasse");
  ASSERT_EQ(Textes().size(), 2u);
  // The warning precedes the usual question in a single message; the student who is no delegate
  // gets the question alone.
  EXPECT_EQ(Textes()[0], avertissement + " " + question);
  EXPECT_EQ(Textes()[1], question);
  EXPECT_EQ(RE::ClasseDeLEleve(delegue), e_.c6A);
}

// ---- The teachers of a student

TEST_F(GestionEleves, AStudentMeetsTheTeachersOfHisClassPartsAndGroupsDuringTheWeeks) {
  // He meets Dupont through his class, in weeks 1 to 10 only, and Martin through his part. The
  // third course ties Martin to 5B, a class he is not in.
  const std::uint32_t eleve = Eleve("Un", {e_.anglais});
  const std::uint32_t deClasse = NouveauCours(), deLaPartie = NouveauCours(),
                      autre = NouveauCours();
  Lier(deClasse, e_.c6A, KClasse, Semaines(1, 10));
  Lier(deClasse, dupont_, 0, Semaines(1, 10));
  Lier(deLaPartie, e_.anglais, KPartie);
  Lier(deLaPartie, martin_, 0);
  Lier(autre, e_.c5B, KClasse);
  Lier(autre, martin_, 0);
  const auto professeurs = [&](const TypeDomaineHebdomadaire& semaines) {
    // The list must be initialised before use and freed afterwards; its values are numbered from
    // 1, hence the loop bounds.
    TListeNumeros l{};
    Traces::InitialiserListe(l);
    // ProfesseursDeLEleveCourant works on the current student, so he is selected again on every
    // call.
    EXPECT_TRUE(WinEleve::AllerAuEleve(eleve));
    WinEleve::ProfesseursDeLEleveCourant(l, semaines);
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
    Traces::LibererListe(l);
    return v;
  };
  // The numbers are expected in ascending order, and min and max avoid assuming which teacher was
  // created first.
  EXPECT_EQ(professeurs(Semaines(1, 52)), (std::vector{std::min(dupont_, martin_),
                                                       std::max(dupont_, martin_)}));
  // Weeks 20 to 30 lie outside the class course's weeks 1 to 10, so Dupont drops out.
  EXPECT_EQ(professeurs(Semaines(20, 30)), std::vector{martin_});
  // A precision withdraws the part from Martin in that course.
  ASSERT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(deLaPartie, 0, martin_));
  // Read straight after the move to Martin's link, while that link is the current record; the
  // precision is attached to this number.
  const std::uint32_t lien = WinRelationCoursRessource::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(lien, deLaPartie, martin_, e_.anglais, KPartie));
  // Empty proves two things: the precision removes Martin, and his course with 5B does not bring
  // him back.
  EXPECT_TRUE(professeurs(Semaines(20, 30)).empty());
}

}  // namespace gestion_eleves
}  // namespace
}  // namespace zem::tests
