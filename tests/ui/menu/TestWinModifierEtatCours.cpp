// The state commands of the menus on a small school: each action changes
// the courses it may change and leaves the others, a refused write gives the
// base back as it was, and every table's check holds after each.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generateur/Generateur.h"
#include "model/courses/WinRubri.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/Blocs.h"
#include "framework/Traduction.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinModifierEtatCours.h"

namespace zem::tests {
namespace {

namespace E = WinModifierEtatCours;

struct Ecole : EcoleGrilles {
  // Placed, locked at the same place, locked always placed, not placed.
  std::uint32_t X = 0, Y = 0, Z = 0, U = 0;
  Ecole() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 0, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c6A}}, 4, C::Impose);
    Z = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c5B}}, 8, C::ToujoursPose);
    U = Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}});
    // Extracted and in the displayed period, as the courses a user works on.
    for (const std::uint32_t c : {X, Y, Z, U}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    for (const std::uint32_t c : {X, Y, Z, U}) WinRubri::AjouterCoursASelection(c, false, s, AnneeEntiere);
  }
  ~Ecole() { WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante()); }
  static TCours Lire(std::uint32_t c) {
    TCours k{};
    EXPECT_TRUE(C::Unite().CopierArticle(c, &k));
    return k;
  }
  std::vector<std::uint8_t> Etats() const {
    return {Lire(X).Etat, Lire(Y).Etat, Lire(Z).Etat, Lire(U).Etat};
  }
};

TEST(ModifierEtatCours, EachActionChangesTheCoursesItMayAndLeavesTheOthers) {
  using S = std::vector<std::uint8_t>;
  const std::uint8_t P = C::Pose, I = C::Impose, T = C::ToujoursPose, N = C::NonPlace;
  struct Cas {
    std::uint8_t Action;
    S Etats;  // X, Y, Z, U afterwards
  };
  const Cas cas[] = {
      {E::VerrouillerMemePlace, {I, I, I, N}},
      {E::VerrouillerToujoursPlace, {T, I, T, N}},
      {E::DeverrouillerToujoursPlace, {P, I, P, N}},
      {E::DeverrouillerMemePlace, {P, P, T, N}},
      {E::Depositionner, {N, I, T, N}},
      // Only the courses the first step unlocked are then unplaced.
      {E::DeverrouillerMemePlaceEtDepositionner, {P, N, T, N}},
      {E::DeverrouillerToujoursPlaceEtDepositionner, {P, I, N, N}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(static_cast<int>(k.Action));
    Ecole e;
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(E::ModifierEtatCours(true, k.Action, true));
    EXPECT_EQ(e.Etats(), k.Etats);
    // A course unplaced leaves its place; a course locked keeps it.
    EXPECT_EQ(Ecole::Lire(e.X).Place, k.Etats[0] == N ? Blocs::PlacesParSemaine() : 0);
    EXPECT_EQ(Ecole::Lire(e.Y).Place, k.Etats[1] == N ? Blocs::PlacesParSemaine() : 4);
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST(ModifierEtatCours, FlagsChangeOnEveryCourseAndANoIsANo) {
  {
    Ecole e;
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes).Repondre(mrYes).Repondre(mrYes);
    EXPECT_TRUE(E::ModifierEtatCours(true, E::RendreVariable, true));
    for (const std::uint32_t c : {e.X, e.Y, e.Z, e.U}) EXPECT_TRUE(Ecole::Lire(c).Fractionnable);
    EXPECT_TRUE(E::ModifierEtatCours(true, E::RendreFixe, true));
    for (const std::uint32_t c : {e.X, e.Y, e.Z, e.U}) EXPECT_FALSE(Ecole::Lire(c).Fractionnable);
    EXPECT_TRUE(E::ModifierEtatCours(true, E::ActiverInterclasse, true));
    for (const std::uint32_t c : {e.X, e.Y, e.Z, e.U}) EXPECT_TRUE(Ecole::Lire(c).AvecInterClasse);
  }
  Ecole e;
  const auto avant = e.Etats();
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  EXPECT_FALSE(E::ModifierEtatCours(true, E::VerrouillerMemePlace, true));
  EXPECT_EQ(e.Etats(), avant);
}

TEST(ModifierEtatCours, NothingToChangeIsSaidAndARefusedWriteLeavesTheBaseAsItWas) {
  Ecole e;
  {
    // Only U, which is not placed: it cannot be locked, as the refusal says.
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    WinRubri::AjouterCoursASelection(e.U, false, s, AnneeEntiere);
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(E::ModifierEtatCours(true, E::VerrouillerMemePlace, true));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinAffCoursVerrouillageAMemePlaceImpossible"));
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, Traduction::Traduire("WinAffCoursCoursNonPlace"));
  }
  Ecole f;
  const auto avant = f.Etats();
  const auto places = std::vector<std::int32_t>{Ecole::Lire(f.X).Place, Ecole::Lire(f.Z).Place};
  // The course table refuses its second update: the unplacing of Z, once
  // its unlocking was written; the unlocking is taken back too.
  int n = 0;
  const Xi::TInjecteur ancien = Xi::DefinirInjecteur([&](char op, const void* handle) {
    return op == 'M' && handle == C::Unite().Handle() && ++n == 2;
  });
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes).Repondre(mrOk);
  EXPECT_FALSE(E::ModifierEtatCours(true, E::DeverrouillerToujoursPlaceEtDepositionner, true));
  Xi::DefinirInjecteur(ancien);
  EXPECT_EQ(f.Etats(), avant);
  EXPECT_EQ((std::vector<std::int32_t>{Ecole::Lire(f.X).Place, Ecole::Lire(f.Z).Place}), places);
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// The menu's items give the action and the courses by their Tag.
TEST(ModifierEtatCours, TheMenuItemsTagGivesTheActionAndTheCourses) {
  Ecole e;
  // What the installation adds is taken back at the end: the other tests of
  // the program count on no operation being installed.
  std::vector<std::string> ajoutees;
  for (const WinCommandesMenus::TCommande& c : WinCommandesMenus::Commandes())
    for (const char* o : {c.Operation, c.OperationSinon})
      if (o && !WinCommandesMenus::OperationDefinie(o)) ajoutees.emplace_back(o);
  E::InstallerOperation();
  ASSERT_TRUE(WinCommandesMenus::Construite("CmdModifierEtatCours"));
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  // Tag 2: lock at the same place, on the selection.
  EXPECT_TRUE(WinCommandesMenus::Executer("CmdModifierEtatCours", 2));
  EXPECT_EQ(Ecole::Lire(e.X).Etat, C::Impose);
  WinCommandesMenus::DefinirOperation("WinAffCours.ModifierEtatCours", nullptr);
  // The menu's delete over the course list: the selected course U, asked.
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  WinRubri::AjouterCoursASelection(e.U, false, WinRubri::SelectionCourante(), AnneeEntiere);
  reponses.Repondre(mrYes);
  WinCommandesMenus::ExecuterOperation("WinAffCours.SupprimerSelection", 0);
  EXPECT_FALSE(C::Unite().Existe(e.U));
  WinCommandesMenus::DefinirOperation("WinAffCours.SupprimerSelection", nullptr);
  for (const std::string& o : ajoutees) WinCommandesMenus::DefinirOperation(o, nullptr);
}

}  // namespace
}  // namespace zem::tests
