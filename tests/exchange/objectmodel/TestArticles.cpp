// Articles, transient copies, article lists and visitors, and the
// collection of what the tables hand out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassesDeTest.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/ApplicationCorvane.h"
#include "framework/noyau/Noyau.h"
#include "framework/Traceur.h"

namespace zem::tests {
namespace {


// Follows one transient article through its life: blank, written to a table as a new row, given
// back, then reused for another copy.
TEST(TArticle, BlankCopiesCreationAndModification) {
  Eleves e;
  auto* blanc = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  EXPECT_EQ(blanc->Numero(), AucuneLigne);
  EXPECT_TRUE(EstReferenceNulle(blanc->Reference()));
  blanc->SetNom("Martin");
  blanc->SetAge(12);
  // Creer answers null on success and an error object otherwise.
  ASSERT_EQ(blanc->Creer(e.table), nullptr);
  EXPECT_EQ(blanc->Numero(), 1u);  // its origin is the new row
  EXPECT_EQ(blanc->TableReelle(), e.table);
  blanc->Liberer();
  // A recycled article comes back blank.
  auto* encore = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  // Comparing the pointers shows that the same object is reused; the empty fields below show that
  // nothing of Martin stayed in it.
  EXPECT_EQ(encore, blanc);
  EXPECT_EQ(encore->Nom(), "");
  EXPECT_EQ(encore->Age(), 0);
  // Two copies at once are two objects and two rows.
  TArticle* autre = ClasseTEleveTest.ArticleTransitoire(e.table, 1);
  EXPECT_NE(autre, encore);
  EXPECT_NE(autre->Ligne, encore->Ligne);
  EXPECT_EQ(static_cast<TEleveTest*>(autre)->Nom(), "Martin");
  // The row goes: the copy's origin is forgotten and writing it back fails.
  ASSERT_TRUE(e.table->Supprimer(1));
  // The copy itself stays usable after its row has gone; what it loses is the link to that row.
  EXPECT_EQ(autre->Numero(), AucuneLigne);
  const std::unique_ptr<TErreur> erreur = autre->Modifier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message, "TEleveTest.Creer : Impossible de modifier l'article");
  // The outer message is general. The cause is the single item nested in it.
  ASSERT_EQ(erreur->Count(), 1);
  EXPECT_EQ(static_cast<TCustomReponse*>(erreur->Items(0))->Message,
            "TableDeTransitoires : Pas d'article original");
  // Deleting a copy without origin does nothing and answers no error.
  EXPECT_EQ(autre->Supprimer(), nullptr);
  autre->Liberer();
  encore->Liberer();
}

TEST(TArticle, TableArticlesAreCollectedAtTheIdleTurn) {
  Eleves e;
  e.Ajouter("Martin");
  TArticle* a = e.table->Article(1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(e.table->Article(1), a);
  // Instances are told apart by number and not by address, because a recycled object can come back
  // at the same address.
  const std::int32_t numero = a->NumeroInstance;
  // The purge is called directly here in place of waiting for an idle turn.
  TApplicationCorvane::PurgerObjets();
  TArticle* b = e.table->Article(1);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->NumeroInstance, numero);
  EXPECT_EQ(static_cast<TEleveTest*>(b)->Nom(), "Martin");
  // A deleted row's article stands for nothing.
  ASSERT_TRUE(e.table->Supprimer(1));
  EXPECT_FALSE(b->EstValide());
  EXPECT_EQ(e.table->Article(1), nullptr);
}

TEST(TTableDeTransitoires, EmptyTransientTablesAreCollected) {
  // No other test in this file makes a transient article of TExterneTest, so releasing this one
  // leaves the class's transient table empty.
  TArticle* a = ClasseTExterneTest.ArticleTransitoire(nullptr, AucuneLigne);
  ASSERT_NE(TGestionnaireTablesTransitoires::TableExistante(ClasseTExterneTest), nullptr);
  a->Liberer();
  TApplicationCorvane::PurgerObjets();
  EXPECT_EQ(TGestionnaireTablesTransitoires::TableExistante(ClasseTExterneTest), nullptr);
  TArticle* b = ClasseTExterneTest.ArticleTransitoire(nullptr, AucuneLigne);
  EXPECT_NE(b, nullptr);
  // Asking for an article again brings the collected table back.
  EXPECT_NE(TGestionnaireTablesTransitoires::TableExistante(ClasseTExterneTest), nullptr);
  b->Liberer();
}

TEST(TArticlePersistant, IdentsAndPositions) {
  TBase base;
  // Declared after the base it points to, so it is destroyed before it.
  TTablePersistante table(ClasseTArticlePersistant, &base);
  // Creates a row and answers its number, or AucuneLigne if the table refuses it. The transient
  // article is given back in both cases.
  auto nouveau = [&](std::int32_t position, std::uint32_t ident) {
    auto* a = static_cast<TArticlePersistant*>(
        ClasseTArticlePersistant.ArticleTransitoire(nullptr, AucuneLigne));
    a->SetPosition(position);
    a->SetIdent(ident);
    std::unique_ptr<TErreur> erreur = a->Creer(&table);
    // The number is read before Liberer, while the article still stands for the new row.
    const std::uint32_t resultat = erreur ? AucuneLigne : a->Numero();
    a->Liberer();
    return resultat;
  };
  auto ident = [&](std::uint32_t numero) {
    return static_cast<TArticlePersistant*>(table.Article(numero))->Ident();
  };
  const std::uint32_t a = nouveau(0, 77);
  const std::uint32_t b = nouveau(0, 77);
  ASSERT_NE(a, AucuneLigne);
  ASSERT_NE(b, AucuneLigne);  // zero positions never clash
  // The 77 asked for twice is ignored outside loading: the table hands out 1, then 2.
  EXPECT_EQ(ident(a), 1u);
  EXPECT_EQ(ident(b), 2u);
  EXPECT_NE(nouveau(5, 0), AucuneLigne);
  // Position 5 is taken by the row just created, so a second one is refused.
  EXPECT_EQ(nouveau(5, 0), AucuneLigne);
  table.SetEtat(EI_EnChargement);
  const std::uint32_t c = nouveau(0, 40);
  EXPECT_EQ(ident(c), 40u);  // a table being loaded keeps the identity
  // Three rows were numbered by the table: 1, 2 and the one at position 5. Neither the refused
  // creation nor the loaded identity 40 moved the counter.
  EXPECT_EQ(table.DernierIdent, 3u);
}

// Records the name of each article visited, then runs an optional action on it. Answering false
// lets the walk go on to the next element.
struct Compteur : TCustomTraiterArticle {
  std::vector<std::string> vus;
  std::function<void(TArticle*)> action;
  bool Traiter(TListeArticles&) override {
    TArticle* a = ArticleCourant();
    // The name is noted before the action runs, since the action may delete rows.
    vus.push_back(static_cast<TEleveTest*>(a)->Nom());
    if (action) action(a);
    return false;
  }
};

TEST(TListeArticles, WalksSurviveDeletions) {
  Eleves e;
  for (const char* nom : {"a", "b", "c", "d"}) e.Ajouter(nom);
  // Every row deleted after the list was taken: nothing visited, list emptied.
  {
    std::unique_ptr<TListeArticles> liste(e.table->ListeArticles(e.table->NumeroIndex0));
    // The unique_ptr frees this list, so it is taken off the objects to purge.
    liste->RetirerDesObjetsAPurger();
    ASSERT_EQ(liste->NombreElements(), 4);
    Compteur rien;
    // The visitor deletes the rows after its own as it goes.
    rien.action = [&](TArticle*) {
      // The walk stands on row 1, so rows 2 to 4 go before it reaches them.
      for (std::uint32_t n = 2; n <= 4; ++n) e.table->Supprimer(n);
    };
    liste->Parcourir(rien);
    EXPECT_EQ(rien.vus, (std::vector<std::string>{"a"}));
    // The three elements whose rows went were dropped during the walk, which takes the count from
    // 4 to 1.
    EXPECT_EQ(liste->NombreElements(), 1);
  }
  // Row \"a\" is still there. The other names can be added again because their deletion freed them
  // in the unique index, which makes four rows once more.
  for (const char* nom : {"b", "c", "d"}) e.Ajouter(nom);
  // A visitor that deletes every row it meets.
  {
    // Index 1 is ParNom, so this walk goes by name while each deletion also changes the index it
    // was taken from.
    std::unique_ptr<TListeArticles> liste(e.table->ListeArticles(1));
    liste->RetirerDesObjetsAPurger();
    TSupprimerArticle suppression;
    EXPECT_FALSE(liste->Parcourir(suppression));
    // Both sides end empty: the list drops each element whose row was deleted, and the table has
    // no row left.
    EXPECT_EQ(liste->NombreElements(), 0);
    EXPECT_EQ(e.table->NombreArticles, 0);
  }
}

TEST(TListeArticles, ElementsArticlesAndRepeatedReferences) {
  Eleves e;
  for (const char* nom : {"a", "b"}) e.Ajouter(nom);
  TListeArticles liste;
  liste.AjouterArticle(e.table->Article(1));
  // The same row is added twice on purpose: a list keeps repeated references and visits each of
  // them.
  liste.AjouterArticle(e.table->Article(1));
  liste.AjouterArticle(e.table->Article(2));
  // Taken before the deletion, because the table answers null for a deleted row.
  TArticle* detache = e.table->Article(2);
  Compteur deux;
  liste.Parcourir(deux);
  EXPECT_EQ(deux.vus, (std::vector<std::string>{"a", "a", "b"}));
  ASSERT_TRUE(e.table->Supprimer(2));
  liste.AjouterArticle(detache);  // detached: nothing added
  // Deleting row 2 does not shorten the list at once. Its element stays and counts, but Article()
  // below answers null for it.
  EXPECT_EQ(liste.NombreElements(), 3);
  EXPECT_EQ(liste.Article(2), nullptr);
  // An index past the end also answers null. List indices start at 0, unlike row numbers, which
  // start at 1.
  EXPECT_EQ(liste.Article(7), nullptr);
  TArticle* premier = liste.Article(0);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(static_cast<TEleveTest*>(premier)->Nom(), "a");
  // The article obtained from the list is given back here, unlike those read from the table.
  premier->Liberer();
  TListeArticles copie(liste, false);
  EXPECT_EQ(copie.NombreElements(), 3);
  TListeArticles fin;
  fin.CopierDepuis(liste, 2);
  // Copying starts at element 2, so of the elements 0 to 2 one is taken.
  EXPECT_EQ(fin.NombreElements(), 1);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Rows are c = 1, a = 2, b = 3, so the index order a, b, c differs from the row order and shows
// which one the cursor follows.
TEST(TArticle, CursorsOverAnIndex) {
  Eleves e;
  for (const char* nom : {"c", "a", "b"}) e.Ajouter(nom);
  auto* curseur = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  // The answer 0 means that a row was found and loaded into the cursor.
  EXPECT_EQ(curseur->Premier(e.table, 1), 0);
  EXPECT_EQ(curseur->Nom(), "a");
  EXPECT_EQ(curseur->Suivant(1), 0);
  EXPECT_EQ(curseur->Nom(), "b");
  EXPECT_EQ(curseur->Suivant(1), 0);
  EXPECT_EQ(curseur->Nom(), "c");
  // Past the last rank: 2, and the article stays on the last row.
  EXPECT_EQ(curseur->Suivant(1), 2);
  EXPECT_EQ(curseur->Nom(), "c");
  EXPECT_EQ(curseur->Numero(), 1u);
  // The name written into the cursor serves as the search key. \"bb\" falls between \"b\" and
  // \"c\", so the cursor lands on \"c\" and the answer is 1, not 0.
  curseur->SetNom("bb");
  EXPECT_EQ(curseur->Positionner(e.table, 1), 1);  // on the next greater key
  EXPECT_EQ(curseur->Nom(), "c");
  curseur->Liberer();
  // Two articles of the same row: nothing to copy.
  TArticle* a = e.table->Article(1);
  // The table hands out one article per row until a purge, so both pointers name the same object.
  TArticle* b = e.table->Article(1);
  EXPECT_TRUE(a->Assigner(b));
}

TEST(TBase, ACopyOfABaseHoldsCopiesOfItsTables) {
  Eleves e;
  for (const char* nom : {"a", "b"}) e.Ajouter(nom);
  TBase copie;
  copie.Assigner(&e.base);
  TTable* t = copie.Table(ClasseTEleveTest);
  ASSERT_NE(t, nullptr);
  // The copied base has a table of its own, so the rows checked next are copies too.
  ASSERT_NE(t, e.table);
  EXPECT_EQ(t->NombreArticles, 2);
  EXPECT_EQ(static_cast<TEleveTest*>(t->Article(2))->Nom(), "b");
  // The copy keeps its unique index.
  auto* doublon = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  // The copy holds \"a\", and \"A\" clashes with it: the index compares names without regard to
  // case.
  doublon->SetNom("A");
  EXPECT_NE(doublon->Creer(t), nullptr);
  doublon->Liberer();
  EXPECT_EQ(e.table->NombreArticles, 2);
}

// A visitor that lets the messages be processed in the middle of the walk,
// as a long import does under its wait window.
struct PompeMessages : TCustomTraiterArticle {
  std::vector<std::int32_t> instances;
  // Taken at the first visit and kept through the later ones, so that it lives across several
  // pumps.
  TArticle* garde = nullptr;
  bool Traiter(TListeArticles&) override {
    TArticle* a = ArticleCourant();
    // Asked of the table, whose articles are the ones a purge collects, and not taken from the
    // walk's current article.
    if (!garde) garde = ActuelTable->Article(a->Numero());
    Noyau::TraiterMessages();
    // Noted after the pump: the same number at each visit means that the article was not replaced
    // meanwhile.
    instances.push_back(garde->NumeroInstance);
    EXPECT_TRUE(garde->EstValide());
    return false;
  }
  TTable* ActuelTable = nullptr;
};

TEST(TArticle, AnArticleHeldAcrossAPumpOfMessagesIsNotCollected) {
  Eleves e;
  for (const char* nom : {"a", "b", "c"}) e.Ajouter(nom);
  int tours = 0;
  // The inner turn of a modal loop drains nothing; only the outer one does.
  const Noyau::TProcedure avant = Noyau::DefinirTraitementMessages([&tours] { ++tours; });
  {
    PompeMessages visiteur;
    visiteur.ActuelTable = e.table;
    e.table->Parcourir(e.table->NumeroIndex0, visiteur);
    // One pump for each of the three rows.
    EXPECT_EQ(tours, 3);
    ASSERT_EQ(visiteur.instances.size(), 3u);
    EXPECT_EQ(visiteur.instances[0], visiteur.instances[2]);
  }
  Noyau::DefinirTraitementMessages(avant);
  TArticle* a = e.table->Article(1);
  const std::int32_t numero = a->NumeroInstance;
  TApplicationCorvane::PurgerObjets();
  // A real purge does replace the table's article, so the equal numbers above come from the pumps
  // not purging.
  EXPECT_NE(e.table->Article(1)->NumeroInstance, numero);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TArticle, ATransientArticleNotGivenBackIsCollectedWithAWarning) {
  Eleves e;
  e.Ajouter("Martin");
  // Deliberately not given back before the purge.
  TArticle* oublie = ClasseTEleveTest.ArticleTransitoire(e.table, 1);
  // Built before the purge, since the instance number has to be read while the article still
  // exists.
  const std::string attendu = "Attention : Collecter d'une instance valide : Class = TEleveTest; Handle = " +
                              std::to_string(oublie->NumeroInstance);
  // The trace holds what earlier tests wrote, so its length is marked and only the text after that
  // point is searched.
  const std::size_t avant = TraceurParDefaut()->TexteMemoire().size();
  TApplicationCorvane::PurgerObjets();
  const std::string apres = TraceurParDefaut()->TexteMemoire().substr(avant);
  EXPECT_NE(apres.find(attendu), std::string::npos) << apres;
  // Given back, it is collected without a word.
  ClasseTEleveTest.ArticleTransitoire(e.table, 1)->Liberer();
  const std::size_t ensuite = TraceurParDefaut()->TexteMemoire().size();
  TApplicationCorvane::PurgerObjets();
  // An unchanged length proves that this purge wrote nothing at all to the trace.
  EXPECT_EQ(TraceurParDefaut()->TexteMemoire().size(), ensuite);
}

TEST(TListeArticles, DeletableArticlesAndTracesOfATable) {
  Eleves e;
  e.Ajouter("a", 10);
  e.Ajouter("b", 16);
  e.Ajouter("c", 12);
  std::unique_ptr<TListeArticles> tous(e.table->ListeArticles(e.table->NumeroIndex0));
  tous->RetirerDesObjetsAPurger();
  struct Supprimables : TCustomTraiterArticle {
    std::vector<std::string> noms;
    bool Traiter(TListeArticles&) override {
      TArticle* a = ArticleCourant();
      // With ages 10, 16 and 12, the limit of 15 keeps \"a\" and \"c\".
      if (static_cast<TEleveTest*>(a)->Age() <= 15) noms.push_back(static_cast<TEleveTest*>(a)->Nom());
      return false;
    }
  } supprimables;
  tous->Parcourir(supprimables);
  EXPECT_EQ(supprimables.noms, (std::vector<std::string>{"a", "c"}));
  // Every article of a plain class may go.
  TArticle* a = e.table->Article(1);
  std::unique_ptr<TListeArticles> liste(a->ListerSupprimables(*tous));
  liste->RetirerDesObjetsAPurger();
  EXPECT_EQ(liste->NombreElements(), 3);
  // One line per row, fields in rank order. Unset fields show their zero values, and the zero date
  // is 30/12/1899. There is no line break after the last row.
  EXPECT_EQ(e.table->Resume(), "a | 10 | False | 0,00 | 30/12/1899 | 0\r\n"
                               "b | 16 | False | 0,00 | 30/12/1899 | 0\r\n"
                               "c | 12 | False | 0,00 | 30/12/1899 | 0");
  TTraceurTexte traceur;
  const std::string trace = e.table->TracerContenu(1, &traceur);
  EXPECT_NE(trace.find("TTable (TEleveTest)"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Nom = b"), std::string::npos) << trace;
  std::unique_ptr<TErreur> erreurs;
  e.table->Verifier(false, erreurs);
  // The pointer stays null when no check fails, so callers can test it directly.
  EXPECT_EQ(erreurs, nullptr);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// An article in use (Age above 15) may not be deleted.
class TOccupeTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
  // The limit itself is not in use: 15 may be deleted, 16 may not.
  bool EstUtilise() const override { return LireEntier(0) > 15; }
};
// The class descends directly from TArticle, so its ranks start at 0 and Age is field 0, not 1 as
// for the pupils.
const TInfoPropriete ProprietesOccupe[] = {{"Age", "Integer", tkInteger, nullptr, 0}};
const TClasseArticleDe<TOccupeTest> ClasseTOccupeTest{"TOccupeTest", &ClasseTArticle,
                                                      ProprietesOccupe, 1};
const TClasseArticle& TOccupeTest::ClasseArticle() const { return ClasseTOccupeTest; }

TEST(TListeArticles, OnlyArticlesNotInUseAreListedAsDeletable) {
  TBase base;
  TTable* table = base.CreerTable(ClasseTOccupeTest);
  for (int age : {10, 16, 12, 30}) {
    TArticle* a = ClasseTOccupeTest.ArticleTransitoire(nullptr, AucuneLigne);
    a->EcrireEntier(0, age);
    ASSERT_EQ(a->Creer(table), nullptr);
    a->Liberer();
  }
  std::unique_ptr<TListeArticles> tous(table->ListeArticles(table->NumeroIndex0));
  tous->RetirerDesObjetsAPurger();
  // Article 1 merely gives access to the method; the rows examined are those of the list passed
  // in.
  std::unique_ptr<TListeArticles> liste(table->Article(1)->ListerSupprimables(*tous));
  liste->RetirerDesObjetsAPurger();
  std::vector<std::uint32_t> lignes;
  for (const TypeReferenceArticle& r : liste->Elements()) lignes.push_back(r.IndiceArticle);
  // IndiceArticle starts at 0: ages 10 and 12 are rows 1 and 3, hence 0 and 2. Ages 16 and 30 are
  // left out.
  EXPECT_EQ(lignes, (std::vector<std::uint32_t>{0, 2}));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TArticle, CopiesOfARowForgetItWhenItsTableGoes) {
  // Held by pointer so that the base and its table can be destroyed while the copy lives on.
  auto e = std::make_unique<Eleves>();
  e->Ajouter("Martin");
  TArticle* copie = ClasseTEleveTest.ArticleTransitoire(e->table, 1);
  EXPECT_EQ(copie->Numero(), 1u);
  e.reset();
  EXPECT_EQ(copie->Numero(), AucuneLigne);
  EXPECT_EQ(copie->TableReelle(), nullptr);
  // Writing back fails with the same cause as for a deleted row: the copy has no origin any more.
  const std::unique_ptr<TErreur> erreur = copie->Modifier();
  ASSERT_NE(erreur, nullptr);
  ASSERT_EQ(erreur->Count(), 1);
  EXPECT_EQ(static_cast<TCustomReponse*>(erreur->Items(0))->Message,
            "TableDeTransitoires : Pas d'article original");
  // The copy belongs to its class's transient table, not to the freed one, so it is still given
  // back.
  copie->Liberer();
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TListeArticles, AListOfAFreedTablesRowsVisitsNothing) {
  auto e = std::make_unique<Eleves>();
  e->Ajouter("a");
  e->Ajouter("b");
  std::unique_ptr<TListeArticles> liste(e->table->ListeArticles(e->table->NumeroIndex0));
  // The list must outlive the base, so the unique_ptr alone decides when it goes.
  liste->RetirerDesObjetsAPurger();
  e.reset();
  EXPECT_EQ(liste->Article(0), nullptr);
  Compteur rien;
  EXPECT_FALSE(liste->Parcourir(rien));
  EXPECT_TRUE(rien.vus.empty());
  // The walk found no living row and emptied the list without calling the visitor.
  EXPECT_EQ(liste->NombreElements(), 0);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Shared by the checks, which add one entry per row, and the test, which clears it before each
// pass. The static local is created at first use.
std::vector<bool>& Corrections() {
  static std::vector<bool> corrections;
  return corrections;
}

// An article whose own check fails on a negative age; it notes whether
// correction was asked.
class TControleTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
  void Verifier(bool corriger, std::unique_ptr<TErreur>& erreurs) override {
    // Noted before the age is tested, so valid rows are counted too.
    Corrections().push_back(corriger);
    if (LireEntier(0) < 0) TErreur::CreerDans("Age hors limites : " + std::to_string(LireEntier(0)), erreurs);
  }
};
const TInfoPropriete ProprietesControle[] = {{"Age", "Integer", tkInteger, nullptr, 0}};
const TClasseArticleDe<TControleTest> ClasseTControleTest{"TControleTest", &ClasseTArticle,
                                                          ProprietesControle, 1};
const TClasseArticle& TControleTest::ClasseArticle() const { return ClasseTControleTest; }

// Collects the messages of the innermost errors, depth first. An error that holds others passes on
// theirs and leaves out its own text, so the test does not depend on how errors are grouped.
void Feuilles(const TCustomReponse& r, std::vector<std::string>& messages) {
  if (r.Count() == 0) messages.push_back(r.Message);
  for (int i = 0; i < r.Count(); ++i) Feuilles(*static_cast<TCustomReponse*>(r.Items(i)), messages);
}

TEST(TTable, TheVerificationPassChecksTheRegisteredTablesUntilTheyGo) {
  TBase a;
  TBase b;
  // Held by pointer so that it can be freed before the last pass. It is declared after its base
  // and so goes first at the end as well.
  auto persistante = std::make_unique<TTablePersistante>(ClasseTControleTest, &a);
  TTable* simple = b.CreerTable(ClasseTControleTest);
  // The persistent table gets ages -1 and 5, the plain one -2: three rows to check, two of which
  // fail.
  for (auto [table, age] : {std::pair<TTable*, int>{persistante.get(), -1}, {persistante.get(), 5},
                            {simple, -2}}) {
    TArticle* article = ClasseTControleTest.ArticleTransitoire(nullptr, AucuneLigne);
    article->EcrireEntier(0, age);
    ASSERT_EQ(article->Creer(table), nullptr);
    article->Liberer();
  }
  std::vector<std::string> messages;
  // The application object is shared and this handler refers to a local, so it is removed at the
  // end of the test.
  TApplicationCorvane::Instance()->SurErreurs = [&](TErreur& r) { Feuilles(r, messages); };
  // The order of registration gives the order of the expected messages, -1 before -2.
  TApplicationCorvane::AjouterVerifiable(persistante->Verifiable());
  TApplicationCorvane::AjouterVerifiable(simple->Verifiable());

  struct Cas {
    TOptionsPasse options;  // of both tables' verifiable sides
    std::vector<std::string> messages;
    std::vector<bool> corrections;  // one per row checked
  };
  // The default options check all three rows without correction. The set holding 1 asks for
  // correction, yet the messages stay, since this class's check changes nothing. With the empty
  // set no row is checked.
  const std::vector<Cas> cas = {
      {TCustomVerifiable::OptionsParDefaut,
       {"Age hors limites : -1", "Age hors limites : -2"},
       {false, false, false}},
      {TOptionsPasse{1}, {"Age hors limites : -1", "Age hors limites : -2"}, {true, true, true}},
      {TOptionsPasse{}, {}, {}},
  };
  for (const Cas& c : cas) {
    persistante->Verifiable()->SetOptions(c.options);
    simple->Verifiable()->SetOptions(c.options);
    messages.clear();
    Corrections().clear();
    TApplicationCorvane::Verifier();
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(Corrections(), c.corrections);
  }
  // The last case left the options empty. Without this the next pass would check nothing.
  simple->Verifiable()->SetOptions(TCustomVerifiable::OptionsParDefaut);

  // A table freed leaves the pass: the next pass checks only the other one.
  persistante.reset();
  messages.clear();
  Corrections().clear();
  TApplicationCorvane::Verifier();
  EXPECT_EQ(messages, std::vector<std::string>{"Age hors limites : -2"});
  // The plain table has one row, so a single check shows that the freed table's two rows were not
  // visited.
  EXPECT_EQ(Corrections().size(), 1u);
  TApplicationCorvane::Instance()->SurErreurs = nullptr;
}

}  // namespace
}  // namespace zem::tests
