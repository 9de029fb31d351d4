// The entry of one attribute for the resources selected in the current list,
// on a generated collège: the information and abbreviation with their limits
// and their confirmation from two items, the capacity and number of rooms
// with the rooms that refuse a value named, and the replacer status with its
// cycle and what it asks of the replacement subjects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinSaisieRessources.h"

namespace zem {
namespace {

namespace S = WinSaisieRessources;

// Runs the entry functions of WinSaisieRessources against a generated collège and reads the
// results back through the model units. A test selects resources with Selectionner, calls a
// function that takes no target, and compares the stored values before and after. The targets come
// from state shared through WinAffichage: the kind of list shown and the selection of that list.
// Confirmations take their answers from a ReponsesScriptees object, which must be filled before
// the call it answers. Hooks, preference and composition are global, so TearDown resets them for
// the next test.
class SaisieRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 10, true, &erreur)) << erreur;
    // The global state receives the address of a fixture member, so Selectionner can later change
    // the kind of list by writing to composition_ alone.
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinParametreUtilisateur::Parametres().Confirmer = true;
  }
  void TearDown() override {
    // Done first, while composition_ still exists: the pointer would otherwise outlive the fixture
    // that owns the object.
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::ViderSelectionsListes();
    // A hook set by a test captures that test's locals by reference, so it must not survive into
    // the next test.
    S::Services = {};
    // The text test turns this preference off in one of its rows, and later tests count on being
    // asked.
    WinParametreUtilisateur::Parametres().Confirmer = true;
    generateur::LibererCollege();
  }
  // The list of that kind shown, these items selected (their own resources).
  void Selectionner(std::uint8_t genreListe, const std::vector<std::uint32_t>& elements) {
    composition_.GenreListe = genreListe;
    // The selections are emptied before the insertions because table tests call this once per row,
    // and the items of the previous row would otherwise still be targets.
    WinAffichage::ViderSelectionsListes();
    TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
    // With no conversion from element to resource, the numbers inserted below are taken as the
    // resources' own numbers.
    infos.ElementVersRessource = nullptr;
    for (const std::uint32_t e : elements) Traces::InsererTrie(e, infos.Selection);
  }

  generateur::TBaseGeneree base_;
  TCompositionAffichage composition_;
};

TEST_F(SaisieRessources, TheTextGoesToTheSelectionWithinItsLimitAndIsConfirmedFromTwoItems) {
  std::vector<std::uint32_t>& profs = base_.Professeurs;
  std::vector<std::uint32_t>& classes = base_.Classes;
  std::vector<std::uint32_t>& salles = base_.Salles;
  ASSERT_GE(profs.size(), 2u);
  ASSERT_GE(classes.size(), 2u);
  ASSERT_GE(salles.size(), 2u);
  const std::string long45(45, 'x');
  // The answers serve twice: they are queued for the dialogs, and their count is the number of
  // messages expected. An empty list therefore also asserts that nothing was asked.
  struct Cas {
    const char* nom;
    std::uint8_t liste;
    std::vector<std::uint32_t> elements;
    std::uint8_t genre;
    std::string texte;
    bool preference;
    std::vector<std::int32_t> reponses;  // to the confirmation, when shown
    bool change;
    std::string attendu;  // the stored text of every item when changed
  };
  // The cuts are by length: "ABCDEFG" has 7 characters and keeps its first 5, and 45 letters x
  // become 40. The row with two rooms needs no answer because its preference is off, not because
  // of its count.
  const Cas cas[] = {
      {"one teacher's information, asked nothing", 2, {profs[0]}, S::SaisieInformation, "TZR", true,
       {}, true, "TZR"},
      {"two teachers' abbreviation cut to 5, confirmed", 2, {profs[0], profs[1]},
       S::SaisieAbreviation, "ABCDEFG", true, {mrYes}, true, "ABCDE"},
      {"two classes' information declined", 3, {classes[0], classes[1]}, S::SaisieInformation,
       "Bilangue", true, {mrNo}, false, ""},
      {"two rooms' information cut to 40, preference off", 6, {salles[0], salles[1]},
       S::SaisieInformation, long45, false, {}, true, std::string(40, 'x')},
      {"the abbreviation is for teachers only", 3, {classes[0]}, S::SaisieAbreviation, "AB", true,
       {}, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Selectionner(c.liste, c.elements);
    // Set on every row, so the row that turns confirmation off does not affect the one after it.
    WinParametreUtilisateur::Parametres().Confirmer = c.preference;
    // The list decides which text is read before the kind of entry does. For the class given an
    // abbreviation, this reads the class's information, which shows that "AB" was not stored there
    // instead.
    const auto texteDe = [&](std::uint32_t n) -> std::string {
      if (c.liste == 2)
        return c.genre == S::SaisieAbreviation ? WinProfesseur::AbrevProfesseur(n)
                                               : WinProfesseur::InfosProfesseur(n);
      return c.liste == 3 ? WinClasse::InfosClasse(n) : WinSalle::InfosSalle(n);
    };
    // Read before the call, because a declined or inapplicable row must leave each item with its
    // own former text; attendu is not used in that case.
    std::vector<std::string> avant;
    for (const std::uint32_t n : c.elements) avant.push_back(texteDe(n));
    tests::ReponsesScriptees reponses;
    for (const std::int32_t r : c.reponses) reponses.Repondre(r);
    EXPECT_EQ(S::AppliquerRenseignement(c.genre, c.texte), c.change);
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.reponses.size());
    for (std::size_t i = 0; i < c.elements.size(); ++i)
      EXPECT_EQ(texteDe(c.elements[i]), c.change ? c.attendu : avant[i]);
  }
  // These are the same limits that the cuts in the table above rely on.
  EXPECT_EQ(S::LongueurMaximale(S::SaisieInformation), 40);
  EXPECT_EQ(S::LongueurMaximale(S::SaisieAbreviation), 5);
}

// A text given to the selection sorts its list again when the list is
// sorted on the column it changed (the abbreviation 5, the information 27,
// 19 and 6 of the teachers, classes and rooms), and only then.
TEST_F(SaisieRessources, AListSortedOnTheColumnChangedIsSortedAgain) {
  namespace T = WinTri;
  // The hooks record a letter for the list and the column instead of sorting, so a sort of the
  // wrong list fails as clearly as one on the wrong column.
  std::vector<std::pair<char, std::uint8_t>> tris;
  T::Services.TrierListeProfesseurs = [&](std::uint8_t c) { tris.emplace_back('P', c); };
  T::Services.TrierListeClasses = [&](std::uint8_t c) { tris.emplace_back('C', c); };
  T::Services.TrierListeSalles = [&](std::uint8_t c) { tris.emplace_back('S', c); };
  // Restores the sort state and removes the hooks even when an assertion leaves the test early. It
  // must be declared after tris: locals are destroyed in reverse order, so the hooks are gone
  // before the vector they refer to.
  struct Garde {
    T::TEtatTri avant = T::Etat();
    ~Garde() {
      T::Etat() = avant;
      T::Services.TrierListeProfesseurs = nullptr;
      T::Services.TrierListeClasses = nullptr;
      T::Services.TrierListeSalles = nullptr;
    }
  } garde;
  struct Cas {
    const char* nom;
    std::uint8_t liste;
    std::uint32_t element;
    std::uint8_t genre;
    std::uint8_t colonne;  // the column the list of the element is sorted on
    std::vector<std::pair<char, std::uint8_t>> attendus;
  };
  // Teachers are tried both ways round: sorted on 5, an abbreviation triggers a sort and an
  // information does not; sorted on 27, an information does. An empty list of expected sorts means
  // that no hook may be called.
  const Cas cas[] = {
      {"teachers by abbreviation", 2, base_.Professeurs[0], S::SaisieAbreviation, 5, {{'P', 5}}},
      {"teachers by name, abbreviation changed", 2, base_.Professeurs[0], S::SaisieAbreviation, 2,
       {}},
      {"teachers by information", 2, base_.Professeurs[0], S::SaisieInformation, 27, {{'P', 27}}},
      {"teachers by abbreviation, information changed", 2, base_.Professeurs[0],
       S::SaisieInformation, 5, {}},
      {"classes by information", 3, base_.Classes[0], S::SaisieInformation, 19, {{'C', 19}}},
      {"classes by name", 3, base_.Classes[0], S::SaisieInformation, 1, {}},
      {"rooms by information", 6, base_.Salles[0], S::SaisieInformation, 6, {{'S', 6}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Variant 1 goes with the middle of the three entries set below. The outer entries keep
    // another column, 2 for teachers and 1 for classes and rooms, so reading the wrong entry would
    // miss the expected sort.
    T::Etat().VarianteProfesseurs = T::Etat().VarianteClasses = T::Etat().VarianteSalles = 1;
    T::Etat().Reglages.Professeurs = {2, c.liste == 2 ? c.colonne : std::uint8_t{2}, 2};
    T::Etat().Reglages.Classes = {1, c.liste == 3 ? c.colonne : std::uint8_t{1}, 1};
    T::Etat().Reglages.Salles = {1, c.liste == 6 ? c.colonne : std::uint8_t{1}, 1};
    tris.clear();
    Selectionner(c.liste, {c.element});
    // The entry succeeds on every row, whether a sort follows or not. A single item is selected,
    // so no answer has to be scripted, and "AB" fits both limits.
    EXPECT_TRUE(S::AppliquerRenseignement(c.genre, "AB"));
    EXPECT_EQ(tris, c.attendus);
  }
}

TEST_F(SaisieRessources, TheRoomValueStartsFromTheFirstRoomAndRefusalsAreNamed) {
  const std::vector<std::uint32_t>& salles = base_.Salles;
  ASSERT_GE(salles.size(), 2u);
  // The two capacities differ so that the starting value shows which room it came from: 24 is the
  // first room's, 30 the second's.
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(salles[0], 24));
  ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(salles[1], 30));
  Selectionner(6, {salles[0], salles[1]});
  // The flag chooses the quantity: true for the capacity, false for the number of occurrences.
  // AppliquerSaisieSalle below takes it the same way.
  EXPECT_EQ(S::ValeurPremiereSalle(true), 24);
  EXPECT_EQ(S::ValeurPremiereSalle(false), WinSalle::NombreDOccurencesSalle(salles[0]));
  {
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    // Declining returns false and leaves the second room at 30, so the next block starts from
    // unchanged capacities.
    EXPECT_FALSE(S::AppliquerSaisieSalle(true, 35));
    EXPECT_EQ(WinSalle::CapaciteSalle(salles[1]), 30);
  }
  {
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(S::AppliquerSaisieSalle(true, 35));
    EXPECT_EQ(WinSalle::CapaciteSalle(salles[0]), 35);
    EXPECT_EQ(WinSalle::CapaciteSalle(salles[1]), 35);
    // One question covers the whole selection: two rooms changed, one message shown.
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
  // No room of none: the value is refused by the rooms' rules, and the
  // refusal says why.
  Selectionner(6, {salles[0]});
  const std::int32_t nombre = WinSalle::NombreDOccurencesSalle(salles[0]);
  tests::ReponsesScriptees reponses;
  // With one room selected there is no confirmation, so this answer goes to the refusal message,
  // the single one counted below.
  reponses.Repondre(mrOk);
  EXPECT_FALSE(S::AppliquerSaisieSalle(false, 0));
  EXPECT_EQ(WinSalle::NombreDOccurencesSalle(salles[0]), nombre);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinAffSalleModificationImpossibleNombreSallesNul"));
}

TEST_F(SaisieRessources, TheReplacerStatusProposesCyclesAndAppliesWithItsSubjects) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  ASSERT_GE(p.size(), 3u);
  struct Cas {
    const char* nom;
    std::vector<bool> remplacants;  // of p[0], p[1]
    S::TEtatRemplacant initial;
  };
  // The pairs are Tous then Aucun. When no teacher is a replacer both flags are set, a state that
  // the cycle traced further down does not pass through; a mixed selection sets neither.
  const Cas cas[] = {
      {"none is one: all proposed", {false, false}, {true, true}},
      {"all are", {true, true}, {true, false}},
      {"mixed: grey", {true, false}, {false, false}},
  };
  Selectionner(2, {p[0], p[1]});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (std::size_t i = 0; i < 2; ++i)
      ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(p[i], c.remplacants[i]));
    const S::TEtatRemplacant e = S::EtatInitialRemplacant();
    EXPECT_EQ(e.Tous, c.initial.Tous);
    EXPECT_EQ(e.Aucun, c.initial.Aucun);
  }
  // The check box's cycle: all, none, as they are, all.
  S::TEtatRemplacant e{true, false};
  // The flags go from {true, false} to {false, true}, then {false, false}, then back to {true,
  // false}.
  e = S::EtatSuivantRemplacant(e);
  EXPECT_TRUE(!e.Tous && e.Aucun);
  e = S::EtatSuivantRemplacant(e);
  EXPECT_TRUE(!e.Tous && !e.Aucun);
  e = S::EtatSuivantRemplacant(e);
  EXPECT_TRUE(e.Tous && !e.Aucun);

  // Applying: the status and the subjects asked of each teacher.
  std::vector<std::pair<std::uint32_t, bool>> matieres;
  // The hook takes the place of the recording in the table of substitutes' subjects, so this test
  // sees which teachers are passed and with which flag, without touching that table.
  S::Services.MatieresRemplacement = [&](std::uint32_t prof, bool enseignees) {
    matieres.emplace_back(prof, enseignees);
  };
  struct Application {
    const char* nom;
    S::TEtatRemplacant etat;
    std::uint8_t mode;
    std::int32_t reponse;
    std::vector<bool> apres;
    std::vector<std::pair<std::uint32_t, bool>> matieres;
  };
  // The mode asks for the subjects taught on every row, yet "none" passes false for both teachers:
  // removing the status overrides the mode. Both teachers are passed even when the status of one
  // was already right.
  const Application applications[] = {
      {"declined", {true, false}, S::MatieresEnseignees, mrNo, {true, false}, {}},
      {"all with their subjects", {true, false}, S::MatieresEnseignees, mrYes, {true, true},
       {{p[0], true}, {p[1], true}}},
      {"none", {false, true}, S::MatieresEnseignees, mrYes, {false, false},
       {{p[0], false}, {p[1], false}}},
  };
  for (const Application& a : applications) {
    SCOPED_TRACE(a.nom);
    // Each row starts again from a mixed pair, so "all" has to change the second teacher and
    // "none" the first, and "declined" can be told apart from both.
    ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(p[0], true));
    ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(p[1], false));
    matieres.clear();
    tests::ReponsesScriptees reponses;
    reponses.Repondre(a.reponse);
    EXPECT_EQ(S::AppliquerStatutRemplacant(a.etat, a.mode), a.reponse == mrYes);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_EQ(WinProfesseur::Unite().Valeur(p[i], &TProfesseur::RemplacantPotentiel),
                a.apres[i]);
    EXPECT_EQ(matieres, a.matieres);
  }
  // Mixed and kept: only the replacer's subjects are given again; one
  // teacher is not asked to confirm.
  ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(p[0], true));
  ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseur(p[1], false));
  matieres.clear();
  {
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(S::AppliquerStatutRemplacant({false, false}, S::MatieresEnlevees));
  }
  // The second teacher is not a replacer and is left out; the first gets false because the mode is
  // MatieresEnlevees.
  EXPECT_EQ(matieres, (std::vector<std::pair<std::uint32_t, bool>>{{p[0], false}}));
  Selectionner(2, {p[2]});
  matieres.clear();
  // Nothing is scripted here, since a single teacher is changed without a question.
  EXPECT_TRUE(S::AppliquerStatutRemplacant({true, false}, S::MatieresEnseignees));
  EXPECT_EQ(matieres, (std::vector<std::pair<std::uint32_t, bool>>{{p[2], true}}));
}

// The colour of the selected subjects: the dialog opens on the first one's;
// two subjects are asked about first, one is not; a refusal, or another
// list shown, changes nothing.
TEST_F(SaisieRessources, TheColourGoesToTheSelectedSubjectsOnlyInTheSubjectsList) {
  const std::vector<std::uint32_t>& m = base_.Matieres;
  ASSERT_GE(m.size(), 3u);
  // Three distinct colours, so a value copied from one subject to another would show in the
  // comparisons.
  ASSERT_TRUE(WinMatiere::ModifierCouleurMatiereMatiere(m[0], 0x112233));
  ASSERT_TRUE(WinMatiere::ModifierCouleurMatiereMatiere(m[1], 0x445566));
  ASSERT_TRUE(WinMatiere::ModifierCouleurMatiereMatiere(m[2], 0x778899));
  Selectionner(S::ListeMatieres, {m[0], m[1]});
  EXPECT_EQ(S::CouleurPremiereMatiere(), 0x112233);
  struct Cas {
    const char* Nom;
    std::uint8_t Liste;
    std::vector<std::uint32_t> Matieres;
    std::vector<std::int32_t> Reponses;  // the answers to the confirmations
    bool Change;
  };
  // The rows run in turn on the same subjects, and the second puts subject numbers in the
  // teachers' list to show that the list's kind is checked before any colour is written.
  const Cas cas[] = {
      {"two subjects, declined", S::ListeMatieres, {m[0], m[1]}, {mrNo}, false},
      {"another list", 2, {m[0], m[1]}, {}, false},
      {"two subjects, confirmed", S::ListeMatieres, {m[0], m[1]}, {mrYes}, true},
      {"one subject, not asked", S::ListeMatieres, {m[2]}, {}, true},
  };
  std::int32_t couleur = 0x0000FF;
  for (const Cas& c : cas) {
    Selectionner(c.Liste, c.Matieres);
    tests::ReponsesScriptees reponses;
    for (const std::int32_t r : c.Reponses) reponses.Repondre(r);
    // Read again on each row, because a confirmed row changes what the following row must find
    // unchanged.
    const std::vector<std::int32_t> avant = {WinMatiere::CouleurMatiereMatiere(m[0]),
                                              WinMatiere::CouleurMatiereMatiere(m[1]),
                                              WinMatiere::CouleurMatiereMatiere(m[2])};
    // A new colour per row keeps an earlier success from passing for the current one: the rows try
    // 0x100, 0x101, 0x102 and 0x103, and the confirmed pair receives 0x102.
    ++couleur;
    EXPECT_EQ(S::AppliquerCouleurMatieres(couleur), c.Change) << c.Nom;
    for (std::size_t i = 0; i < 3; ++i) {
      const bool choisie =
          std::find(c.Matieres.begin(), c.Matieres.end(), m[i]) != c.Matieres.end();
      // A subject must take the new colour when the row succeeds and names it. In the last row
      // this holds for the third subject, while the first two keep the colour from the row before.
      EXPECT_EQ(WinMatiere::CouleurMatiereMatiere(m[i]), c.Change && choisie ? couleur : avant[i])
          << c.Nom << " " << i;
    }
  }
}

// Without a hook of its own, the status records in the table of the
// substitutes' subjects the subjects the teacher teaches, or clears them.
TEST_F(SaisieRessources, TheReplacerStatusRecordsTheSubjectsTaughtOrClearsThem) {
  namespace RM = WinRelationRemplacantMatiere;
  S::Services.MatieresRemplacement = nullptr;
  const std::uint32_t prof = base_.Professeurs[0];
  TListeNumeros enseignees;
  Traces::InitialiserListe(enseignees);
  // The listing works on the current teacher, so it runs inside AppliquerA, which makes this one
  // current for the call.
  ASSERT_TRUE(WinProfesseur::Unite().AppliquerA(prof, [&] {
    RM::ListerMatieresEnseigneesProfesseurCourant(enseignees);
    return true;
  }));
  // Copied to a vector before the list is released just below, since its elements cannot be read
  // afterwards.
  const std::vector<std::uint32_t> attendues(enseignees.Elements,
                                             enseignees.Elements + enseignees.Nombre);
  Traces::LibererListe(enseignees);
  // With no subject taught, recording and clearing would give the same empty result and the test
  // would prove nothing.
  ASSERT_FALSE(attendues.empty());
  // Reads the table afresh at each call, so the same check serves after the recording and after
  // the clearing. Returning false lets the traversal go on to the next subject.
  const auto matieres = [&] {
    std::vector<std::uint32_t> v;
    RM::ParcourirMatieresDuRemplacant(prof, [&] {
      v.push_back(RM::NumeroMatiereRelationCourante());
      return false;
    });
    return v;
  };
  Selectionner(2, {prof});
  EXPECT_TRUE(S::AppliquerStatutRemplacant({true, false}, S::MatieresEnseignees));
  EXPECT_EQ(matieres(), attendues);
  // The mode still asks for the subjects taught, but the status "none" clears the ones recorded
  // just before.
  EXPECT_TRUE(S::AppliquerStatutRemplacant({false, true}, S::MatieresEnseignees));
  EXPECT_TRUE(matieres().empty());
}

}  // namespace
}  // namespace zem
