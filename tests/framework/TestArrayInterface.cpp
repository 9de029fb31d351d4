// The array interface, which reaches any typed array's operations without
// knowing its class, and the arrays written over the data model's classes
// (columns, articles, indexes, base-and-table pairs, article references,
// transient-table registry, type names), seen here over small stand-ins.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ArrayOfArticle.h"
#include "framework/ArrayOfBaseEtTable.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/ArrayOfChamp.h"
#include "framework/ArrayOfIndex.h"
#include "framework/ArrayOfInterface.h"
#include "framework/ArrayOfReferenceArticle.h"
#include "framework/ArrayOfString.h"
#include "framework/ArrayOfTableDeTransitoires.h"
#include "framework/NomTypeEtClasseChamp.h"
#include "framework/Traceur.h"

namespace zem {

// Stand-ins for the data model's base and table, which the framework only
// knows by name.
class TBase {
 public:
  // The pair trace test looks for this fixed text as "Base = base".
  std::string Resume() { return "base"; }
  TCustomTable* TableDeClasse(TClass classe);
  // Pairs of class and table. The base holds plain pointers and frees none of them, so a test must
  // keep the tables alive as long as the base is used.
  std::vector<std::pair<TClass, TCustomTable*>> Tables;
};

// A table reduced to one column of integers. A row number is an index into Valeurs, and the fixed
// strings returned below are what the trace tests search for.
class TCustomTable {
 public:
  explicit TCustomTable(TClass classe) : ClasseArticle(classe) {}
  TClass ClasseArticle;
  std::vector<int> Valeurs;  // the one column compared, by row
  const char* NomClasse() const { return "TTable"; }
  std::string NomClasseArticle() const { return std::string(NomDeClasse(ClasseArticle)); }
  // The column number is ignored, so any column a caller asks for compares Valeurs. Rows are not
  // range-checked, hence both must exist in their tables.
  int ComparerChampLignes(int, std::uint32_t ligne, const TCustomTable& autre,
                          std::uint32_t autreLigne) const {
    const int a = Valeurs[ligne], b = autre.Valeurs[autreLigne];
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  std::string TexteArticle(std::uint32_t ligne) { return "ligne " + std::to_string(ligne); }
  std::string TracerArticle(std::uint32_t, std::uint8_t, TCustomTraceur*) { return "article"; }
  std::string Tracer(std::uint8_t, TCustomTraceur*) { return "table"; }
};

// Classes are matched by the address of their descriptor, not by name, and the first matching pair
// wins.
TCustomTable* TBase::TableDeClasse(TClass classe) {
  for (auto& [c, t] : Tables)
    if (c == classe) return t;
  // Null tells the caller that this base has no table of the class.
  return nullptr;
}

namespace {

// The same operations through the interface, whatever the array.
template <class E>
std::vector<E> Exercer(IArray<E>& a, const std::vector<E>& valeurs) {
  // The array is emptied first so that the result depends on nothing but the values given.
  a.Vider();
  // Duplicates are allowed before the additions, otherwise an equal value could be refused and the
  // result come out shorter.
  a.SetAvecDoublons(true);
  for (const E& v : valeurs) a.Ajouter(v);
  // Sorting is switched on after the additions, so this call itself must sort what is already
  // stored: 3, 1, 2 is read back as 1, 2, 3.
  a.SetToujoursTrie(true);
  std::vector<E> r;
  for (int i = 0; i < a.NombreElements(); ++i) r.push_back(a.Element(i));
  return r;
}

TEST(ArrayInterface, ReachesTheOperationsOfEachArray) {
  TArrayOfCardinal c(32, true);
  EXPECT_EQ(Exercer<std::uint32_t>(c, {3, 1, 2}), (std::vector<std::uint32_t>{1, 2, 3}));
  IArray<std::uint32_t>& ic = c;
  int rang = -1;
  // The search returns whether it found the value and writes its rank through the second argument.
  // In 1, 2, 3 the value 2 is at rank 1.
  EXPECT_TRUE(ic.Chercher(2, rang, DepartRecherche));
  EXPECT_EQ(rang, 1);
  // Reversing the order re-sorts at once: with no further call, the first element becomes 3.
  ic.SetTriInverse(true);
  EXPECT_EQ(ic.Element(0), 3u);
  ic.SetParametreLibre(7);
  EXPECT_EQ(c.ParametreLibre(), 7);
  ic.SetAvecDoublons(false);
  // A refused duplicate is reported by -1 in place of a rank.
  EXPECT_EQ(ic.Ajouter(2), -1);
  EXPECT_TRUE(ic.Supprimer(2));
  EXPECT_FALSE(ic.Contient(2));

  TArrayOfString s(32, true);
  EXPECT_EQ(Exercer<std::string>(s, {"b", "A", "c"}), (std::vector<std::string>{"A", "b", "c"}));
  IArray<std::string>& is = s;
  // Sorting goes off first because the next three calls place elements by position, which an array
  // kept sorted would contradict.
  is.SetToujoursTrie(false);
  is.Inserer("z", 0, false);
  is.Echanger(0, 3, false);
  // From A, b, c the insertion gives z, A, b, c and the exchange c, A, b, z. The move then puts c
  // just before the element at position 3, not after it, which ends as A, b, c, z.
  is.Deplacer(0, 3, true);
  EXPECT_EQ(s.Elements(), (std::vector<std::string>{"A", "b", "c", "z"}));
  // Zero for "B" against the stored "b" shows that strings compare without case; the sort above
  // would give the same order either way.
  EXPECT_EQ(is.Comparer("B", 1, false), 0);
  EXPECT_TRUE(is.ChercherDepuisLaFin("Z", rang, DepartRecherche));
  EXPECT_EQ(rang, 3);
  // Removing b takes two steps here, freeing its cell and then compacting the array, which leaves
  // A, c, z.
  is.Liberer(1, true);
  is.Compacter();
  EXPECT_EQ(s.Elements(), (std::vector<std::string>{"A", "c", "z"}));
  // False does not mean that nothing was removed, since the count drops from 3 to 2.
  EXPECT_FALSE(is.SupprimerEtDecaler(0, false));
  EXPECT_EQ(s.NombreElements(), 2);

  // Every element of the interface array equals every other.
  TArrayOfIInterface i(32, true);
  IArray<std::shared_ptr<TObject>>& ii = i;
  ii.Ajouter(nullptr);
  // The stored element is null and the one sought is a new object, so a match cannot come from
  // comparing addresses.
  EXPECT_TRUE(ii.Contient(std::make_shared<TObject>()));
  EXPECT_TRUE(ii.Chercher(std::make_shared<TObject>(), rang, DepartRecherche));
  EXPECT_EQ(rang, 0);
  ii.SetAvecDoublons(false);
  EXPECT_EQ(ii.Ajouter(std::make_shared<TObject>()), -1);

  // Copies go through the interface too, and refuse another kind of array.
  TArrayOfCardinal copie(32, true);
  IArray<std::uint32_t>& icopie = copie;
  // By now c holds 3, 1 in descending order, and the copy must give back that same sequence.
  icopie.Assigner(&c, nullptr);
  EXPECT_EQ(copie.Elements(), c.Elements());
  // The source is passed in a form that accepts any array, so a wrong kind is caught at run time,
  // by an exception.
  EXPECT_THROW(icopie.Assigner(&s, nullptr), EInvalidCast);
}

// A column that counts its copies. The counter belongs to the test and is shared by the originals
// and their copies, so it totals them all.
struct ChampFactice {
  std::string Nom;
  int* copies;
  // The caller owns the returned object. The copy keeps the same counter pointer, so copying a
  // copy would count too.
  ChampFactice* CopierChamp(TCustomParametre*) {
    ++*copies;
    return new ChampFactice{Nom, copies};
  }
  std::string Tracer(std::uint8_t, TCustomTraceur*) { return "champ " + Nom + "\n"; }
};

TEST(ArraysOfModelObjects, ColumnsByNameOrAddress) {
  int copies = 0;
  // The elements of a vector are contiguous, which fixes the order of their addresses for the
  // cases below. The vector must not grow once those addresses are taken.
  std::vector<ChampFactice> champs{{"Nom", &copies}, {"age", &copies}, {"NOM", &copies}};
  using M = TMethodesChampDe<ChampFactice>;
  struct Cas {
    int p1;
    ChampFactice* a;
    ChampFactice* b;
    int attendu;
  };
  // The first number picks the comparison: 0 by name without case, so "Nom" equals "NOM" and "age"
  // comes before "Nom"; 1 by address; any other value tried, 2 or -1, finds all columns equal.
  const Cas cas[] = {
      {0, &champs[0], &champs[2], 0},  {0, &champs[1], &champs[0], -1},
      {0, &champs[0], &champs[1], 1},  {1, &champs[0], &champs[2], -1},
      {1, &champs[2], &champs[0], 1},  {1, &champs[1], &champs[1], 0},
      {2, &champs[0], &champs[1], 0},  {-1, &champs[1], &champs[0], 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(M::Comparer(c.a, c.b, c.p1, 0), c.attendu) << c.p1;

  TArrayOfChampDe<ChampFactice> t(32, true);
  for (ChampFactice& c : champs) t.Ajouter(&c);
  TArrayOfChampDe<ChampFactice> copie(32, true);
  copie.Assigner(&t, nullptr);
  // One CopierChamp call per column, no more: three columns, three copies.
  EXPECT_EQ(copies, 3);
  // The test frees the copies through these pointers. An array that also deleted its elements
  // would free them twice.
  std::vector<std::unique_ptr<ChampFactice>> nouveaux;
  for (int i = 0; i < copie.NombreElements(); ++i) {
    nouveaux.emplace_back(copie.Element(i));
    // A new address with the same name shows a real copy, not a shared pointer.
    EXPECT_NE(copie.Element(i), t.Element(i));
    EXPECT_EQ(copie.Element(i)->Nom, t.Element(i)->Nom);
  }
  EXPECT_EQ(t.Tracer(0, nullptr).find("champ age") != std::string::npos, true);
}

struct ArticleFactice {
  int NumeroInstance;
  int Valeur;
  // The sign is reversed from the usual one: 30.Comparer(10) gives -1 because the argument is the
  // smaller. To order a against b, call it on b with a as the argument.
  int Comparer(const ArticleFactice* autre) const {  // the other's value against this one's
    return autre->Valeur < Valeur ? -1 : (autre->Valeur > Valeur ? 1 : 0);
  }
  std::string Tracer(std::uint8_t, TCustomTraceur*) { return {}; }
};

TEST(ArraysOfModelObjects, ArticlesByValueOrCreation) {
  ArticleFactice premier{1, 30}, second{2, 10}, troisieme{3, 20};
  TArrayOfArticleDe<ArticleFactice> t(32, true);
  // Added as 20, 30, 10, so neither the order by value nor the order by instance number is there
  // beforehand.
  for (ArticleFactice* a : {&troisieme, &premier, &second}) t.Ajouter(a);
  t.SetToujoursTrie(true);
  EXPECT_EQ(t.Elements(), (std::vector<ArticleFactice*>{&second, &troisieme, &premier}));
  // Parameter 1 changes the key from Valeur to NumeroInstance and re-sorts at once, from 10, 20,
  // 30 by value to 1, 2, 3 by number.
  t.SetParametreComparaison1(1);
  EXPECT_EQ(t.Elements(), (std::vector<ArticleFactice*>{&premier, &second, &troisieme}));
  EXPECT_TRUE(t.Contient(&second));
  EXPECT_EQ(TMethodesArticleDe<ArticleFactice>::Comparer(&second, &second, 1, 0), 0);
  // With a parameter other than 0 or 1, here 5, two different articles compare as equal.
  EXPECT_EQ(TMethodesArticleDe<ArticleFactice>::Comparer(&premier, &second, 5, 0), 0);
}

struct IndexFactice {
  std::string Nom;
};
// The test does not call this function or CopierIndex itself; the index array reaches them, for
// names when it compares and for copies when it is assigned. The reference returned lives no
// longer than the index.
const std::string& NomIndex(const IndexFactice* i) { return i->Nom; }
// The added quote tells a copy from its source by name. The caller owns the new index.
IndexFactice* CopierIndex(const IndexFactice* i, TCustomParametre*) {
  return new IndexFactice{i->Nom + "'"};
}

TEST(ArraysOfModelObjects, IndexesByNameWithoutCase) {
  IndexFactice a{"Index0"}, b{"ParNom"}, c{"INDEX0"};
  TArrayOfIndexDe<IndexFactice> t(32, true);
  t.SetAvecDoublons(false);
  // Sorting was not asked for, so ranks follow the order of addition.
  EXPECT_EQ(t.Ajouter(&a), 0);
  EXPECT_EQ(t.Ajouter(&b), 1);
  // "INDEX0" equals "Index0" once case is ignored, so it counts as a duplicate.
  EXPECT_EQ(t.Ajouter(&c), -1);
  EXPECT_EQ(t.TracerContenu(0, nullptr), "");
  TArrayOfIndexDe<IndexFactice> copie(32, true);
  copie.Assigner(&t, nullptr);
  // The copies were made with new, and these pointers free them at the end of the test.
  std::unique_ptr<IndexFactice> c0(copie.Element(0)), c1(copie.Element(1));
  EXPECT_EQ(c0->Nom, "Index0'");
  EXPECT_EQ(c1->Nom, "ParNom'");
}

// Two descriptors with the same parent. Code that compares classes by address tells them apart
// whatever their names.
const TInfoClasse ClasseEleveA{"TEleveA", &ClasseTObject};
const TInfoClasse ClasseEleveB{"TEleveB", &ClasseTObject};

TEST(ArraysOfModelObjects, BaseAndTablePairsCompareByBaseAlone) {
  TBase b1, b2;
  TCustomTable t1(&ClasseEleveA), t2(&ClasseEleveB);
  TArrayOfBaseEtTableDe<TBase, TCustomTable> paires(32, true);
  paires.SetToujoursTrie(true);
  paires.SetAvecDoublons(false);
  EXPECT_GE(paires.Ajouter({&b1, &t1}), 0);
  EXPECT_EQ(paires.Ajouter({&b1, &t2}), -1);  // one pair per base
  EXPECT_GE(paires.Ajouter({&b2, nullptr}), 0);
  // A null base is a valid key of its own and sorts before the real ones, which is why it is
  // expected at rank 0 below.
  EXPECT_GE(paires.Ajouter({nullptr, &t2}), 0);
  EXPECT_EQ(paires.Element(0).Base, nullptr);
  TTraceurTexte traceur;
  const std::string trace = paires.Tracer(0, &traceur);
  EXPECT_NE(trace.find("Base = base"), std::string::npos) << trace;
  // The text joins NomClasse and NomClasseArticle of the table with "de"; a null base or table is
  // written NIL.
  EXPECT_NE(trace.find("Table = TTable de TEleveA"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Table = NIL"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Base = NIL"), std::string::npos) << trace;
}

// Carries the base that a copy of references should point into; left null, it names none.
struct ParametreFactice : TCustomParametre {
  TBase* BaseDestination = nullptr;
};

TEST(ArraysOfModelObjects, ArticleReferencesGroupedByTableThenRow) {
  TCustomTable t1(&ClasseEleveA), t2(&ClasseEleveA);
  t1.Valeurs = {50, 10, 30};
  t2.Valeurs = {20, 40};
  using Tableau = TArrayOfReferenceArticleDe<TCustomTable, TBase, ParametreFactice>;
  Tableau refs(32, true);
  // The rows of both tables are added interleaved and out of order, so the grouping checked below
  // has to come from the sort.
  for (auto r : std::vector<TypeReferenceArticle>{{2, &t1}, {1, &t2}, {0, &t1}, {0, &t2}, {1, &t1}})
    refs.Ajouter(r);
  refs.SetToujoursTrie(true);
  const auto v = refs.Elements();
  ASSERT_EQ(v.size(), 5u);
  // Rows must increase strictly within a table. Nothing is asserted about which table comes first.
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    if (v[i].Table == v[i + 1].Table) {
      EXPECT_LT(v[i].IndiceArticle, v[i + 1].IndiceArticle);
    }
  }
  // Holds whichever table comes first, as t1 has three references and t2 two.
  EXPECT_EQ(v[0].Table, v[1].Table);
  // By the values of column 1 of the designated rows.
  refs.SetParametreComparaison2(1);
  // The two tables now mix: 10 is row 1 of t1, 20 row 0 of t2, 30 row 2 of t1, 40 row 1 of t2 and
  // 50 row 0 of t1.
  std::vector<int> valeurs;
  for (const auto& r : refs.Elements()) valeurs.push_back(r.Table->Valeurs[r.IndiceArticle]);
  EXPECT_EQ(valeurs, (std::vector<int>{10, 20, 30, 40, 50}));

  // A copy into another base takes that base's table of the same class.
  TBase destination;
  TCustomTable t3(&ClasseEleveA);
  destination.Tables = {{&ClasseEleveA, &t3}};
  ParametreFactice p;
  p.BaseDestination = &destination;
  Tableau copie(32, true);
  copie.Assigner(&refs, &p);
  // Both source tables are of class TEleveA, so all five references end up on t3.
  for (const auto& r : copie.Elements()) EXPECT_EQ(r.Table, &t3);
  Tableau copieSimple(32, true);
  // Without a parameter the references keep their own tables.
  copieSimple.Assigner(&refs, nullptr);
  EXPECT_EQ(copieSimple.Elements(), refs.Elements());

  std::string texte;
  TMethodesReferenceArticleDe<TCustomTable, TBase, ParametreFactice>::Texte({2, &t1}, texte);
  EXPECT_EQ(texte, "ligne 2");
  // The text still holds "ligne 2", so this also shows that a null reference clears it.
  TMethodesReferenceArticleDe<TCustomTable, TBase, ParametreFactice>::Texte(ReferenceArticleNulle, texte);
  EXPECT_EQ(texte, "");
  TTraceurTexte traceur;
  // A null row index is enough for an empty trace, even with a real table.
  TMethodesReferenceArticleDe<TCustomTable, TBase, ParametreFactice>::Tracer({IndiceArticleNul, &t1}, 0,
                                                                      texte, &traceur);
  EXPECT_EQ(texte, "");
  TMethodesReferenceArticleDe<TCustomTable, TBase, ParametreFactice>::Tracer({1, &t1}, 0, texte, &traceur);
  EXPECT_NE(texte.find("IndiceArticle = 1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Table = table"), std::string::npos) << texte;
}

struct TableFactice;
using RegistreFactice = TArrayOfTableDeTransitoiresDe<TableFactice>;
struct TableFactice {
  // Shared by the tables of the test, which read the total after the tables are gone.
  int* liberees;
  RegistreFactice* registre;
  TClass classe;
  // When the registry frees a table, this destructor calls back into it to remove the entry. The
  // registry must therefore bear losing an entry while it is freeing its tables.
  ~TableFactice() {
    ++*liberees;
    if (registre) registre->Supprimer(classe);  // withdraws itself, as the model's tables do
  }
};

const TInfoClasse ClasseEleveC{"tEleveC", &ClasseTObject};

TEST(ArraysOfModelObjects, TransientRegistryOneTablePerClassAndFreesThem) {
  int liberees = 0;
  {
    // The inner block ends the registry's life before the count is read, since its destructor is
    // what frees the tables.
    RegistreFactice registre;
    auto* a = new TableFactice{&liberees, &registre, &ClasseEleveA};
    auto* b = new TableFactice{&liberees, nullptr, &ClasseEleveB};  // does not withdraw
    auto* c = new TableFactice{&liberees, &registre, &ClasseEleveC};
    EXPECT_TRUE(registre.Ajouter(&ClasseEleveB, b));
    EXPECT_TRUE(registre.Ajouter(&ClasseEleveA, a));
    EXPECT_TRUE(registre.Ajouter(&ClasseEleveC, c));
    // A second table for a class already held is refused and stays the caller's. It lives on the
    // stack, so the registry must not delete it.
    TableFactice autre{&liberees, nullptr, &ClasseEleveA};
    EXPECT_FALSE(registre.Ajouter(&ClasseEleveA, &autre));
    EXPECT_EQ(registre.Chercher(&ClasseEleveA), a);
    EXPECT_EQ(registre.Chercher(&ClasseEleveC), c);
    // The parent class of the registered ones finds nothing: the lookup wants the exact class and
    // does not follow inheritance.
    EXPECT_EQ(registre.Chercher(&ClasseTObject), nullptr);
    EXPECT_EQ(registre.Element(2).Classe, &ClasseEleveC);  // by name, case ignored
    // Removal withdraws the entry without freeing the table, so a is still valid and can be added
    // again below.
    EXPECT_TRUE(registre.Supprimer(&ClasseEleveA));
    EXPECT_FALSE(registre.Supprimer(&ClasseEleveA));
    EXPECT_EQ(registre.Chercher(&ClasseEleveA), nullptr);
    // Putting a back hands it to the registry again; left out, it would not be freed and the count
    // would end at 3.
    registre.Ajouter(&ClasseEleveA, a);
    EXPECT_EQ(registre.TracerContenu(0, nullptr), "");
  }
  EXPECT_EQ(liberees, 4);  // the three tables, then the one on the stack
}

TEST(ArraysOfModelObjects, TypeNamesWithoutCase) {
  TArrayOfTypeNomTypeEtClasseChamp t(32, true);
  t.SetToujoursTrie(true);
  t.SetAvecDoublons(false);
  EXPECT_GE(t.Ajouter({"STRING", &ClasseEleveA}), 0);
  EXPECT_GE(t.Ajouter({"INTEGER", &ClasseEleveB}), 0);
  // The name alone decides a duplicate: another class under the same name is still refused.
  EXPECT_EQ(t.Ajouter({"string", &ClasseEleveB}), -1);
  int rang;
  // The class is left null because the search looks at the name alone. The assertion stops the
  // test on failure, before rang is read unset.
  ASSERT_TRUE(t.Chercher({"String", nullptr}, rang, DepartRecherche));
  // Still the first class, so the refused addition did not overwrite the entry.
  EXPECT_EQ(t.Element(rang).Classe, &ClasseEleveA);
  TTraceurTexte traceur;
  const std::string trace = t.Tracer(0, &traceur);
  EXPECT_NE(trace.find("Nom = INTEGER"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Classe = TEleveB"), std::string::npos) << trace;
}

}  // namespace
}  // namespace zem
