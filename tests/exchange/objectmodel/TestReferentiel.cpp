// The referentiel of article classes and bases: registration, the pairs of
// bases and tables, presence marks, addresses and the verification pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassesDeTest.h"
#include "exchange/objectmodel/ChampReference.h"
#include "framework/ApplicationCorvane.h"

namespace zem::tests {
namespace {

// The labels in list order, so that comparing them checks the order of the fields too.
std::vector<std::string> Noms(const TListeChampsPublies& liste) {
  std::vector<std::string> r;
  for (int i = 0; i < liste.NombreElements(); ++i) r.push_back(liste.Propriete(i)->Libelle);
  return r;
}

// Registering TInterneTest alone must also bring in its ancestor TEleveTest, between it and the
// root.
TEST(TReferentiel, AClassIsRegisteredAfterItsAncestorsWithItsOwnFields) {
  ASSERT_TRUE(TReferentiel::EnregistrerClasse(ClasseTInterneTest));
  TNoeudReferentiel* interne = TReferentiel::Racine()->ChercherNoeud(&ClasseTInterneTest);
  ASSERT_NE(interne, nullptr);
  TNoeudReferentiel* eleve = interne->Pere();
  ASSERT_NE(eleve, nullptr);
  EXPECT_EQ(eleve->Classe, &ClasseTEleveTest);
  EXPECT_EQ(eleve->Pere(), TReferentiel::Racine());
  // A node lists only the fields its own class adds. TReferentiel::ChampsPublies gathers the whole
  // line, ancestors first: the 6 of TEleveTest, then "Chambre".
  EXPECT_EQ(Noms(interne->ChampsPublies), (std::vector<std::string>{"Chambre"}));
  EXPECT_EQ(eleve->NombreChampsPropres(), 6);
  EXPECT_EQ(Noms(*TReferentiel::ChampsPublies(&ClasseTInterneTest)),
            (std::vector<std::string>{"Nom", "Age", "Inscrit", "Moyenne", "Naissance", "Code",
                                      "Chambre"}));
  // A class without a field of its own.
  ASSERT_TRUE(TReferentiel::EnregistrerClasse(ClasseTExterneTest));
  TNoeudReferentiel* externe = TReferentiel::Racine()->ChercherNoeud(&ClasseTExterneTest);
  EXPECT_EQ(externe->NombreChampsPropres(), 0);
  EXPECT_EQ(TReferentiel::ChampsPublies(&ClasseTExterneTest)->NombreElements(), 6);
  EXPECT_EQ(externe->Niveau, 2);
  // Children are numbered in the order they were added.
  EXPECT_EQ(externe->Adresse(), eleve->Adresse() + "." + std::to_string(externe->Numero));
  EXPECT_NE(interne->Numero, externe->Numero);
  EXPECT_EQ(TReferentiel::Racine()->Adresse(), "0");
}

// A root of its own, apart from the shared tree, so the numbers don't depend on the classes
// registered so far.
TEST(TReferentiel, FirstChildrenOfTheRootRead00And01) {
  TNoeudReferentiel racine(ClasseTArticle);
  auto* a = new TNoeudReferentiel(ClasseTVideTest);
  auto* b = new TNoeudReferentiel(ClasseTEleveTest);
  racine.Ajouter(a);
  racine.Ajouter(b);
  EXPECT_EQ(a->Adresse(), "0.0");
  EXPECT_EQ(b->Adresse(), "0.1");
  // The sign is the reverse of the usual comparison: 1 when the first node comes earlier in the
  // tree, -1 when it comes later. A node and its ancestor compare as 0.
  EXPECT_EQ(TNoeudReferentiel::Comparer(a, b), 1);
  EXPECT_EQ(TNoeudReferentiel::Comparer(b, a), -1);
  EXPECT_EQ(TNoeudReferentiel::Comparer(&racine, b), 0);
}

// A reference cycle: each class designates the other.
class TCycleA : public TArticle {};
class TCycleB : public TArticle {};
// Declared ahead of their definitions because each property table needs the address of the other
// class, and each class in turn needs its own property table.
extern const TClasseArticleDe<TCycleA> ClasseTCycleA;
extern const TClasseArticleDe<TCycleB> ClasseTCycleB;
const TInfoPropriete ProprietesCycleA[] = {{"B", "TCycleB", tkClass, &ClasseTCycleB, 0}};
const TInfoPropriete ProprietesCycleB[] = {{"A", "TCycleA", tkClass, &ClasseTCycleA, 0}};
const TClasseArticleDe<TCycleA> ClasseTCycleA{"TCycleA", &ClasseTArticle, ProprietesCycleA, 1};
const TClasseArticleDe<TCycleB> ClasseTCycleB{"TCycleB", &ClasseTArticle, ProprietesCycleB, 1};

// A designated class has to be registered before the one that designates it. Here each would have
// to come before the other, so both calls must return false.
TEST(TReferentiel, ACycleOfReferencesIsRefusedInsteadOfRecursingForEver) {
  EXPECT_FALSE(TReferentiel::EnregistrerClasse(ClasseTCycleA));
  EXPECT_FALSE(TReferentiel::EnregistrerClasse(ClasseTCycleB));
  // The refusal leaves no node behind for the class it began with.
  EXPECT_EQ(TReferentiel::Racine()->ChercherNoeud(&ClasseTCycleA), nullptr);
  // A class that designates another is registered after it.
  ASSERT_TRUE(TReferentiel::EnregistrerClasse(ClasseTLienTest));
  TNoeudReferentiel* lien = TReferentiel::Racine()->ChercherNoeud(&ClasseTLienTest);
  TNoeudReferentiel* eleve = TReferentiel::Racine()->ChercherNoeud(&ClasseTEleveTest);
  // Comparer would give 1 if the link stood before the pupil. -1 means after it, and 0 the same
  // branch; both respect the order.
  EXPECT_LE(TNoeudReferentiel::Comparer(lien, eleve), 0);
}

TEST(TBase, TablesOfAClassFoundThroughTheReferentiel) {
  TBase base;
  TTable* eleves = base.CreerTable(ClasseTEleveTest);
  EXPECT_EQ(base.Table(ClasseTEleveTest), eleves);
  EXPECT_EQ(base.NombreTables(), 1);
  // A second table of the class in the same base is not registered.
  {
    // Building this table must not take the place of the first one. Its destruction at the end of
    // the block must not remove the first one's registration either, which the check after the
    // block covers.
    TTable seconde(ClasseTEleveTest, &base);
    EXPECT_EQ(base.Table(ClasseTEleveTest), eleves);
    EXPECT_EQ(base.NombreTables(), 1);
  }
  EXPECT_EQ(base.Table(ClasseTEleveTest), eleves);

  // Two descendants' tables: the table of their ancestor is none.
  TBase autre;
  TTable* internes = autre.CreerTable(ClasseTInterneTest);
  // The base has no table of TEleveTest itself, but a single descendant's table answers for it.
  EXPECT_EQ(autre.Table(ClasseTEleveTest), internes);
  autre.CreerTable(ClasseTExterneTest);
  // With two candidates no single table can be chosen, so Table gives null; ListeTables is the
  // call that returns both.
  EXPECT_EQ(autre.Table(ClasseTEleveTest), nullptr);
  EXPECT_EQ(autre.ListeTables(ClasseTEleveTest).size(), 2u);
  EXPECT_EQ(autre.NombreTables(), 2);
  EXPECT_EQ(autre.Resume(), "TBase contenant 2 tables(s)");
}

// A table puts a pair of base and table on its own class's node, and on each ancestor's node a
// pair with a null table: the presence mark. All of them must go with the base, or the shared tree
// would keep the address of a dead object.
TEST(TBase, DestroyingABaseFreesItsTablesAndItsPresenceMarks) {
  TNoeudReferentiel* racine = TReferentiel::Racine();
  TReferentiel::EnregistrerClasse(ClasseTInterneTest);
  TNoeudReferentiel* eleve = racine->ChercherNoeud(&ClasseTEleveTest);
  auto base = std::make_unique<TBase>();
  // Kept as a search key only: after the reset it is compared with the pairs but not followed.
  TBase* adresse = base.get();
  base->CreerTable(ClasseTInterneTest);
  ASSERT_NE(eleve->Paire(adresse), nullptr);
  EXPECT_EQ(eleve->Paire(adresse)->Table, nullptr);  // a presence mark
  ASSERT_NE(racine->Paire(adresse), nullptr);
  base.reset();
  EXPECT_EQ(eleve->Paire(adresse), nullptr);
  EXPECT_EQ(racine->Paire(adresse), nullptr);
  // The whole tree must still obey the rules once the base is gone.
  EXPECT_EQ(TReferentiel::Verifier(), nullptr);
}

// The messages directly under an error, or the error's own message when it has none under it. A
// null error gives an empty list, which callers can read as "nothing wrong".
std::vector<std::string> Messages(const TErreur* e) {
  std::vector<std::string> r;
  if (!e) return r;
  for (int i = 0; i < e->Count(); ++i)
    r.push_back(static_cast<TCustomReponse*>(e->Items(i))->Message);
  if (r.empty()) r.push_back(e->Message);
  return r;
}

bool Contient(const std::vector<std::string>& messages, const std::string& debut) {
  // rfind from position 0 can match only at the start, so this tests a prefix. The cases can then
  // leave out the end of a message.
  for (const auto& m : messages)
    if (m.rfind(debut, 0) == 0) return true;
  return false;
}

// Each case breaks one rule in the shared tree, looks for its message, then repairs it. A repair
// has to undo the whole break, since the following cases and tests use the same nodes.
TEST(TReferentiel, VerificationReportsEachBrokenRule) {
  TReferentiel::EnregistrerClasse(ClasseTInterneTest);
  TReferentiel::EnregistrerClasse(ClasseTLienTest);
  TNoeudReferentiel* racine = TReferentiel::Racine();
  TNoeudReferentiel* eleve = racine->ChercherNoeud(&ClasseTEleveTest);
  TNoeudReferentiel* interne = racine->ChercherNoeud(&ClasseTInterneTest);
  EXPECT_EQ(TReferentiel::Verifier(), nullptr);

  TBase base;
  // Built without a base, so it isn't tied to the one above. The cases use it where a pair needs a
  // table that is not null.
  TTable table(ClasseTVideTest, nullptr);  // an unregistered stand-in
  struct Cas {
    const char* attendu;
    std::function<void()> casser;
    std::function<void()> reparer;
  };
  // Outside the table of cases, because casser creates the node and reparer has to find it again
  // to remove and delete it.
  TNoeudReferentiel* intrus = nullptr;
  const Cas cas[] = {
      {"La classe du noeud parent",
       [&] {
         // TExterneTest descends from TEleveTest and not from TInterneTest, so it has no place
         // under the latter's node.
         intrus = new TNoeudReferentiel(ClasseTExterneTest);
         interne->Ajouter(intrus);
       },
       [&] {
         interne->Retirer(intrus);
         delete intrus;
       }},
      {"Le père du noeud devrait avoir la même base",
       [&] { interne->BasesEtTables.Ajouter({&base, nullptr}); },
       [&] { interne->BasesEtTables.Supprimer({&base, nullptr}); }},
      {"Un fils du noeud ne doit pas avoir la même base",
       [&] {
         // The root is marked first, so the rule on fathers holds. What stays broken is that the
         // pupils' node has a table for the base while its child also holds the same base.
         racine->BasesEtTables.Ajouter({&base, nullptr});
         eleve->BasesEtTables.Ajouter({&base, &table});
         interne->BasesEtTables.Ajouter({&base, nullptr});
       },
       [&] {
         interne->BasesEtTables.Supprimer({&base, nullptr});
         // This pair was added with a table and is removed with a null one: a pair is found by its
         // base alone.
         eleve->BasesEtTables.Supprimer({&base, nullptr});
         racine->BasesEtTables.Supprimer({&base, nullptr});
       }},
      {"Table et Base à NIL pour le noeud",
       [&] { interne->BasesEtTables.Ajouter({nullptr, nullptr}); },
       [&] { interne->BasesEtTables.Supprimer({nullptr, nullptr}); }},
      {"Erreur d'ordonnancement des tables dans le référentiel : TEleveTest --> TLienTest",
       [&] {
         // A pupils' table that designates the links, registered after it.
         table.Champs.Ajouter(
             new TChampReference("Lien", &table, &ClasseTLienTest, true, false));
         racine->BasesEtTables.Ajouter({&base, nullptr});
         eleve->BasesEtTables.Ajouter({&base, &table});
       },
       [&] {
         // Only the pairs are removed. The field stays on the table, but the table is no longer
         // reachable from the tree, so the rule is no longer broken.
         eleve->BasesEtTables.Supprimer({&base, nullptr});
         racine->BasesEtTables.Supprimer({&base, nullptr});
       }},
  };
  for (const Cas& c : cas) {
    c.casser();
    // The caller owns the error that Verifier returns; null means that no rule is broken.
    const std::unique_ptr<TErreur> erreurs = TReferentiel::Verifier();
    const std::vector<std::string> messages = Messages(erreurs.get());
    EXPECT_TRUE(Contient(messages, c.attendu)) << c.attendu << " / " << (messages.empty() ? "" : messages[0]);
    c.reparer();
    // Checked again after the repair, so a leftover fails under the name of the case that caused
    // it.
    EXPECT_EQ(TReferentiel::Verifier(), nullptr) << c.attendu;
  }
}

// The rules again, as the application's verification pass reports them: the
// referentiel's verifier is in the pass from the root's making on.
TEST(TReferentiel, TheApplicationsVerificationPassReportsABrokenRule) {
  TReferentiel::EnregistrerClasse(ClasseTInterneTest);
  TNoeudReferentiel* racine = TReferentiel::Racine();
  TNoeudReferentiel* interne = racine->ChercherNoeud(&ClasseTInterneTest);
  TBase base;
  // One entry for each call of the handler, so its size counts the reports of a pass.
  std::vector<std::vector<std::string>> rapports;
  // The handler holds references to this test's locals but is stored in the application's single
  // instance, so it must be taken off before the test ends.
  TApplicationCorvane::Instance()->SurErreurs = [&](TErreur& r) {
    // The report has two levels: the pass, then the verifier that found something, with the broken
    // rules under it. A failed ASSERT leaves only the handler, and the report is then not
    // recorded.
    ASSERT_EQ(r.Message, "TApplicationCorvane.Verifier");
    ASSERT_EQ(r.Count(), 1);
    const auto* verificateur = static_cast<const TErreur*>(r.Items(0));
    EXPECT_EQ(verificateur->Message, "TCustomVerifiable.Verifier");
    rapports.push_back(Messages(verificateur));
  };
  struct Cas {
    const char* attendu;  // none: nothing reported
    std::function<void()> casser;
    std::function<void()> reparer;
    // Adding a node marks the tree, while adding a pair directly to BasesEtTables does not.
    bool marque;  // the referentiel is marked for verification after the break
  };
  TNoeudReferentiel* intrus = nullptr;
  const Cas cas[] = {
      {nullptr, [] {}, [] {}, false},
      {"Table et Base à NIL pour le noeud",
       [&] { interne->BasesEtTables.Ajouter({nullptr, nullptr}); },
       [&] { interne->BasesEtTables.Supprimer({nullptr, nullptr}); }, false},
      {"Le père du noeud devrait avoir la même base",
       [&] { interne->BasesEtTables.Ajouter({&base, nullptr}); },
       [&] { interne->BasesEtTables.Supprimer({&base, nullptr}); }, false},
      {"La classe du noeud parent",
       [&] {
         intrus = new TNoeudReferentiel(ClasseTExterneTest);
         interne->Ajouter(intrus);
       },
       [&] {
         interne->Retirer(intrus);
         delete intrus;
       },
       true},
  };
  for (const Cas& c : cas) {
    // Clears the mark, so that the one read after the break can only come from the break.
    TReferentiel::Verifier();
    EXPECT_FALSE(TReferentiel::AVerifier());
    rapports.clear();
    c.casser();
    EXPECT_EQ(TReferentiel::AVerifier(), c.marque);
    // The cases with marque at false must be reported as well: the pass checks the rules even when
    // nothing was marked.
    TApplicationCorvane::Verifier();
    EXPECT_FALSE(TReferentiel::AVerifier());  // the pass checked it
    if (c.attendu == nullptr) {
      EXPECT_TRUE(rapports.empty());
    } else {
      ASSERT_EQ(rapports.size(), 1u) << c.attendu;
      EXPECT_TRUE(Contient(rapports[0], c.attendu)) << c.attendu;
    }
    c.reparer();
    // Emptied again, or the report of the break would be counted against the repair.
    rapports.clear();
    TApplicationCorvane::Verifier();
    EXPECT_TRUE(rapports.empty()) << (c.attendu ? c.attendu : "");
  }
  // Switched off through the root's verifiable side, it reports nothing.
  interne->BasesEtTables.Ajouter({nullptr, nullptr});
  // The broken pair stays in place during the whole switch. Silence while off and exactly one
  // report once back on show that the switch alone makes the difference.
  static_cast<IVerifiable*>(racine)->SetVerificationActive(false);
  TApplicationCorvane::Verifier();
  EXPECT_TRUE(rapports.empty());
  // Switched on again for the tests that follow, as the root is shared.
  static_cast<IVerifiable*>(racine)->SetVerificationActive(true);
  TApplicationCorvane::Verifier();
  EXPECT_EQ(rapports.size(), 1u);
  interne->BasesEtTables.Supprimer({nullptr, nullptr});
  TApplicationCorvane::Instance()->SurErreurs = nullptr;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TReferentiel, WalksOfNodesAndTables) {
  TBase base;
  base.CreerTable(ClasseTInterneTest);
  base.CreerTable(ClasseTVideTest);
  TGetListesBasesEtTables listes;
  EXPECT_FALSE(base.TraiterTables(listes));
  // Both tables belong to the same base, which must be listed once and not once per table.
  EXPECT_EQ(listes.Bases.Elements(), (std::vector<TObject*>{&base}));
  EXPECT_EQ(listes.TablesSansBase.NombreElements(), 0);
  TTrouverTables trouver(&base);
  base.TraiterTables(trouver);
  // Unlike the list of bases, this visitor keeps one entry for each table: two here.
  EXPECT_EQ(trouver.Liste.size(), 2u);

  // A walk of the nodes holding the base stops at the first that holds it
  // (the presence test not inverted), and never at one when inverted.
  TVerifierPresenceBase present(&base, false);
  EXPECT_TRUE(TReferentiel::Racine()->TraiterNoeuds(present, &base));
  // Every node of this walk holds the base, so the inverted test finds nothing to stop at and the
  // walk runs to its end, giving false.
  TVerifierPresenceBase absent(&base, true);
  EXPECT_FALSE(TReferentiel::Racine()->TraiterNoeuds(absent, &base));

  TSetEtatTable charger(EI_EnChargement);
  // Here the visitor sets the state table by table.
  base.TraiterTables(charger);
  EXPECT_EQ(base.Table(ClasseTInterneTest)->Etat(), EI_EnChargement);
  base.SetEtat(EI_EnChargement);
  // Set on the base this time, the state must reach its tables: the same table goes from
  // EI_EnChargement to EI_Valide.
  base.SetEtat(EI_Valide);
  EXPECT_EQ(base.Table(ClasseTInterneTest)->Etat(), EI_Valide);
}

}  // namespace
}  // namespace zem::tests
