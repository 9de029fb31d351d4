// What each element type brings to the array template: its order, its copy
// and the trace of one element.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ArrayOfBooleen.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/ArrayOfClasses.h"
#include "framework/ArrayOfDouble.h"
#include "framework/ArrayOfIdent.h"
#include "framework/ArrayOfInteger.h"
#include "framework/ArrayOfInterface.h"
#include "framework/ArrayOfObject.h"
#include "framework/ArrayOfString.h"
#include "framework/ArrayOfTDateTime.h"
#include "framework/ArrayOfWideString.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "framework/Traceur.h"

namespace zem {
namespace {

// Checks what the element types supply to the shared array code: a three-way comparison, ownership
// of the stored values and a text trace. Small template helpers call the static functions of a
// method class directly, then real arrays are filled, sorted, copied and emptied to show the same
// rules at work through their interface. Text, object, class and interface arrays get the closest
// look, because equality there differs from plain identity. Objects are held by bare pointer and
// interfaces by shared ownership, which the tests watch through lifetimes.
template <class M>
void VerifierOrdre(
    const std::vector<std::pair<typename M::Element, typename M::Element>>& croissants) {
  for (const auto& [a, b] : croissants) {
    EXPECT_EQ(M::Comparer(a, b, 0, 0), -1);
    EXPECT_EQ(M::Comparer(b, a, 0, 0), 1);
    EXPECT_EQ(M::Comparer(a, a, 0, 0), 0);
  }
}

TEST(ArrayInstances, OrderOfEachElementType) {
  // The pairs sit where shortcuts fail: read as signed 32-bit numbers, 2147483648 is negative and
  // would sort before 2147483647.
  VerifierOrdre<TMethodesCardinal>({{0u, 1u}, {2147483647u, 2147483648u}, {1u, 4294967295u}});
  VerifierOrdre<TMethodesIdent>({{0u, 1u}, {5u, 4294967295u}});
  // Subtracting would overflow for the smallest and largest values. The smallest is written as
  // -2147483647 - 1 because 2147483648 does not fit a 32-bit int literal.
  VerifierOrdre<TMethodesInteger>({{-1, 0}, {-2147483647 - 1, 2147483647}, {-5, -4}});
  VerifierOrdre<TMethodesBooleen>({{false, true}});
  VerifierOrdre<TMethodesDouble>({{-0.5, 0.25}, {1.0, 1.0000001}});
  // Same day, half a day later: the fraction takes part in the order, not just the date.
  VerifierOrdre<TMethodesTDateTime>({{EncodeDate(2009, 1, 5), EncodeDate(2009, 1, 5) + 0.5}});
  // French collation, case ignored: accents after their letter, "é" before "f".
  VerifierOrdre<TMethodesString>({{"abc", "abd"}, {"e", "é"}, {"é", "f"}, {"Zèbre", "zéro"}});
  // The helper tests strict order and an element against itself; texts that differ in case alone,
  // accented capitals included, need this separate check for 0.
  EXPECT_EQ(TMethodesString::Comparer("ABC", "abc", 0, 0), 0);
  EXPECT_EQ(TMethodesString::Comparer("ÉCOLE", "école", 0, 0), 0);
  VerifierOrdre<TMethodesWideString>(
      {{u"abc", u"abd"}, {u"e", u"é"}, {u"é", u"f"}, {u"\u0153uf", u"\u0153uvre"}});
  EXPECT_EQ(TMethodesWideString::Comparer(u"ÉCOLE", u"école", 0, 0), 0);
}

TEST(ArrayInstances, SortedArraysOfEachType) {
  TArrayOfBooleen b(32, true);
  b.SetToujoursTrie(true);
  for (bool v : {true, false, true, false, false}) b.Ajouter(v);
  // Equal values are kept side by side here: two true and three false go in, five elements come
  // out.
  EXPECT_EQ(b.Elements(), (std::vector<bool>{false, false, false, true, true}));

  TArrayOfInteger i(32, true);
  i.SetToujoursTrie(true);
  for (int v : {3, -7, 0, -2147483647 - 1, 2147483647}) i.Ajouter(v);
  EXPECT_EQ(i.Elements(), (std::vector<std::int32_t>{-2147483647 - 1, -7, 0, 3, 2147483647}));

  TArrayOfString s(32, true);
  s.SetToujoursTrie(true);
  s.SetAvecDoublons(false);
  for (const char* v : {"zéro", "École", "ecole2", "abc", "Zèbre"}) s.Ajouter(v);
  EXPECT_EQ(s.Ajouter("ABC"), -1);  // the same text, case ignored
  // Letters decide before accents: "École" precedes "ecole2" because it is the shorter word once
  // the accent is set aside, and "Zèbre" precedes "zéro" because b comes before r. The refused
  // "ABC" leaves "abc" as it was.
  EXPECT_EQ(s.Elements(), (std::vector<std::string>{"abc", "École", "ecole2", "Zèbre", "zéro"}));
  EXPECT_TRUE(s.Contient("ZÉRO"));
  // Removal looks for an element equal under the array's own comparison, so "ECOLE" misses "École"
  // while "éCOLE" finds it.
  EXPECT_FALSE(s.Supprimer("ECOLE"));  // accents count
  EXPECT_TRUE(s.Supprimer("éCOLE"));
  EXPECT_EQ(s.Elements(), (std::vector<std::string>{"abc", "ecole2", "Zèbre", "zéro"}));

  TArrayOfWideString w(32, true);
  w.SetToujoursTrie(true);
  w.SetAvecDoublons(false);
  for (const char16_t* v : {u"b", u"\u0416", u"A"}) w.Ajouter(v);
  EXPECT_EQ(w.Ajouter(u"a"), -1);
  // The Cyrillic letter sorts after the Latin ones, and the refused "a" does not replace the
  // stored "A".
  EXPECT_EQ(w.Elements(), (std::vector<std::u16string>{u"A", u"b", u"\u0416"}));

  TArrayOfDouble d(32, true);
  d.SetToujoursTrie(true);
  d.SetTriInverse(true);
  for (double v : {1.5, -2.0, 3.25}) d.Ajouter(v);
  EXPECT_EQ(d.Elements(), (std::vector<double>{3.25, 1.5, -2.0}));
}

TEST(ArrayInstances, TextsAreOwnedByTheirCells) {
  TArrayOfString s(2, true);
  std::string long_(300, 'x');
  // Numbering the long texts by their suffix gives 0, 1, 2, 3, 4, and cell 1 then becomes "court".
  // The two removals at place 0 drop 0 and "court", leaving 2, 3, 4; inserting at 1 gives 2,
  // "milieu", 3, 4.
  for (int k = 0; k < 5; ++k) s.Ajouter(long_ + std::to_string(k));
  s.SetElement(1, "court");
  s.Liberer(0, false);
  s.SupprimerEtDecaler(0, false);
  s.Inserer("milieu", 1, false);
  EXPECT_EQ(s.Elements(),
            (std::vector<std::string>{long_ + "2", "milieu", long_ + "3", long_ + "4"}));
  TArrayOfString copie(8, true);
  copie.Assigner(&s, nullptr);
  // Emptying the source before reading the copy would expose texts shared between the two arrays.
  s.Vider();
  EXPECT_EQ(copie.Element(1), "milieu");  // the copy holds its own texts
  EXPECT_EQ(copie.NombreElements(), 4);
}

template <class M>
std::string Tracer(const typename M::Element& valeur, TCustomTraceur& traceur) {
  std::string texte;
  M::Tracer(valeur, 0, texte, &traceur);
  return texte;
}

TEST(ArrayInstances, ElementTraces) {
  TCustomTraceur traceur;
  struct M {
    std::string obtenu, attendu;
  };
  const std::vector<M> cas{
      {Tracer<TMethodesCardinal>(4294967295u, traceur), "CARDINAL  Valeur = 4294967295"},
      {Tracer<TMethodesIdent>(4000000000u, traceur), "Ident  Valeur = 4000000000"},
      {Tracer<TMethodesInteger>(-12, traceur), "INTEGER  Valeur = -12"},
      {Tracer<TMethodesBooleen>(true, traceur), "Booleen  Valeur = True"},
      {Tracer<TMethodesBooleen>(false, traceur), "Booleen  Valeur = False"},
      {Tracer<TMethodesDouble>(1.5, traceur), "Double  Valeur = 1,50"},
      {Tracer<TMethodesDouble>(-1234.567, traceur), "Double  Valeur = -1234,57"},
      {Tracer<TMethodesTDateTime>(EncodeDate(2009, 1, 5), traceur),
       "TDateTime  Valeur = 05/01/2009"},
      {Tracer<TMethodesTDateTime>(EncodeDate(2009, 1, 5) + EncodeTime(14, 30, 5, 0), traceur),
       "TDateTime  Valeur = 05/01/2009 14:30:05"},
      {Tracer<TMethodesString>(std::string("é\0b", 3), traceur),
       std::string("STRING  Valeur = é\0b", 20)},
      {Tracer<TMethodesWideString>(std::u16string(u"Noël \u0416"), traceur),
       "WideString  Valeur = Noël ?"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
  std::string texte;
  // Gives the bare number without the label. The largest 32-bit value must come out unsigned, not
  // as -1.
  TMethodesIdent::Texte(4294967295u, texte);
  EXPECT_EQ(texte, "4294967295");
  // The lines reach the sink one level deeper for the value.
  EXPECT_NE(traceur.TexteMemoire().find("CARDINAL\r\n  Valeur = 4294967295\r\n"),
            std::string::npos);
}

template <class T>
concept ComparableEnEntier = requires(const T& a) {
  a.ComparerTableau(a);
};

TEST(ArrayInstances, OnlyNumberArraysCompareAsWholes) {
  // Checked at compile time. Identifiers hold unsigned numbers like cardinals, yet their arrays
  // offer no comparison as wholes.
  static_assert(ComparableEnEntier<TArrayOfCardinal>);
  static_assert(ComparableEnEntier<TArrayOfInteger>);
  static_assert(!ComparableEnEntier<TArrayOfString>);
  static_assert(!ComparableEnEntier<TArrayOfIdent>);
  TArrayOfInteger a(32, true), b(32, true);
  a.Ajouter(-1);
  b.Ajouter(1);
  EXPECT_EQ(a.ComparerTableau(b), -1);
  a.SetTriInverse(true);
  EXPECT_EQ(a.ComparerTableau(b), -1);  // each pair in the natural order
  b.Ajouter(2);
  EXPECT_EQ(b.ComparerTableau(a), 1);
  a.Vider();
  b.Vider();
  a.Ajouter(1);
  b.Ajouter(1);
  b.Ajouter(1);
  // The only pair is equal, so the length decides. Array a is shorter, which would give -1, but
  // its reversed order, still set after Vider, turns this into 1.
  EXPECT_EQ(a.ComparerTableau(b), 1);  // fewer elements, reversed by this array's order
}

TEST(ArrayInstances, ArraysOfDifferentUnitsDoNotMix) {
  TArrayOfCardinal c(32, true);
  TArrayOfIdent i(32, true);
  i.Ajouter(5);
  // Both arrays store unsigned numbers, but assignment goes by array type and throws on a mismatch
  // instead of copying.
  EXPECT_THROW(c.Assigner(&i, nullptr), EInvalidCast);
  TArrayOfIdent j(32, true);
  j.Assigner(&i, nullptr);
  EXPECT_EQ(j.Element(0), 5u);
  EXPECT_STREQ(j.NomClasse(), "TArrayOfIdent");
}

}  // namespace
}  // namespace zem

namespace zem {
namespace {

// An object ordered by its own number.
class TNombre : public TCustomComparable {
 public:
  explicit TNombre(int v) : Valeur(v) {}
  const char* NomClasse() const override { return "TNombre"; }
  // The argument must be a TNombre, since the cast is unchecked. Comparing instead of subtracting
  // avoids overflow, and option 1 negates the result, so 3 against 1 gives -1.
  int Comparer(TObject* autre, int option) override {
    const int w = static_cast<TNombre*>(autre)->Valeur;
    const int r = Valeur < w ? -1 : (Valeur > w ? 1 : 0);
    return option == 1 ? -r : r;
  }
  int Valeur;
};

class TTrace : public TCustomTracable {
 public:
  const char* NomClasse() const override { return "TTrace"; }
  // Hands back the text that the tracer returns for the property, so it can be joined to the
  // element's trace.
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return traceur->EcrireValeur("Nom", "t");
  }
};

TEST(ArrayOfTObject, OrderTracesAndNoOwnership) {
  TNombre trois(3), un(1), deux(2);
  TArrayOfTObject t(32, true);
  t.SetToujoursTrie(true);
  for (TObject* o :
       {static_cast<TObject*>(&trois), static_cast<TObject*>(&un), static_cast<TObject*>(&deux)})
    t.Ajouter(o);
  EXPECT_EQ(t.Elements(), (std::vector<TObject*>{&un, &deux, &trois}));
  // Changing the parameter must sort the existing elements again, since the order 1, 2, 3 no
  // longer fits a comparison that now runs backwards.
  t.SetParametreComparaison1(1);  // handed to the objects' own comparison: re-sorted
  EXPECT_EQ(t.Elements(), (std::vector<TObject*>{&trois, &deux, &un}));
  TNombre autreDeux(2);
  // This object has another address than the stored one; the match comes from both holding 2.
  EXPECT_TRUE(t.Contient(&autreDeux));  // equal by their own comparison

  // Objects without a comparison of their own: by address.
  TObject objets[3];
  TArrayOfTObject a(32, true);
  a.SetToujoursTrie(true);
  a.Ajouter(&objets[2]);
  a.Ajouter(&objets[0]);
  a.Ajouter(&objets[1]);
  EXPECT_EQ(a.Elements(), (std::vector<TObject*>{&objets[0], &objets[1], &objets[2]}));
  EXPECT_FALSE(a.Contient(&trois));

  TCustomTraceur traceur;
  TTrace tracable;
  TArrayOfTObject trace(32, true);
  trace.Ajouter(&tracable);
  trace.Ajouter(&objets[0]);  // traces nothing of its own
  std::string texte;
  TMethodesTObject::Tracer(&tracable, 0, texte, &traceur);
  // Indentation grows by two spaces a level: two before the class name, four before its property.
  EXPECT_EQ(texte, "TObject  TTrace    Nom = t");
  // The same string is passed again without clearing; the result shows that tracing replaces its
  // content rather than appending.
  TMethodesTObject::Tracer(&objets[0], 0, texte, &traceur);
  EXPECT_EQ(texte, "TObject");
  // Freeing the array leaves the objects alone (the sanitizer would see a double free).
  auto tenu = std::make_unique<TArrayOfTObject>(32, true);
  auto* objet = new TNombre(1);
  tenu->Ajouter(objet);
  tenu.reset();
  // Reads the object after the array is gone, so the test still has to delete it itself.
  EXPECT_EQ(objet->Valeur, 1);
  delete objet;
}

// Each description holds a name and a pointer to its parent, forming the chain TEleve, TArticle,
// TObject. The lower-case one is a distinct object whose name differs in case alone.
const TInfoClasse ClasseTArticle{"TArticle", &ClasseTObject};
const TInfoClasse ClasseTEleve{"TEleve", &ClasseTArticle};
const TInfoClasse ClasseTArticleMinuscule{"tarticle", &ClasseTObject};

TEST(ArrayOfClasses, NamesWithoutCase) {
  EXPECT_EQ(TMethodesClasses::Comparer(&ClasseTArticle, &ClasseTArticleMinuscule, 0, 0), 0);
  EXPECT_EQ(TMethodesClasses::Comparer(&ClasseTArticle, &ClasseTEleve, 0, 0), -1);
  // Names decide, not ancestry: TEleve derives from TObject yet sorts before it, as "e" comes
  // before "o". A null class sorts ahead of a named one.
  EXPECT_EQ(TMethodesClasses::Comparer(&ClasseTEleve, &ClasseTObject, 0, 0), -1);
  EXPECT_EQ(TMethodesClasses::Comparer(&ClasseTArticle, &ClasseTObject, 0, 0), -1);  // "a" < "o"
  EXPECT_EQ(TMethodesClasses::Comparer(nullptr, &ClasseTObject, 0, 0), -1);
  TArrayOfClasses t(32, true);
  t.SetToujoursTrie(true);
  t.SetAvecDoublons(false);
  for (TClass c : {&ClasseTObject, &ClasseTEleve, &ClasseTArticle}) t.Ajouter(c);
  // Refused although the pointer differs, because the name equals the stored TArticle once case is
  // ignored.
  EXPECT_EQ(t.Ajouter(&ClasseTArticleMinuscule), -1);
  EXPECT_EQ(t.Elements(), (std::vector<TClass>{&ClasseTArticle, &ClasseTEleve, &ClasseTObject}));
  // The parent pointers are followed through TArticle up to TObject; the relation does not hold
  // from parent to child.
  EXPECT_TRUE(ClasseTEleve.HeriteDe(&ClasseTObject));
  EXPECT_FALSE(ClasseTArticle.HeriteDe(&ClasseTEleve));
  TCustomTraceur traceur;
  std::string texte;
  TMethodesClasses::Tracer(&ClasseTEleve, 0, texte, &traceur);
  EXPECT_EQ(texte, "TClass  Classe = TEleve");
}

TEST(ArrayOfIInterface, EveryElementEqualsEveryOtherAndSharesAreGivenUp) {
  auto a = std::make_shared<TObject>();
  auto b = std::make_shared<TObject>();
  // Weak pointers observe the objects without holding a share, so they reveal the moment the array
  // gives up the last one.
  std::weak_ptr<TObject> temoinA = a, temoinB = b;
  TArrayOfIInterface t(2, true);
  EXPECT_FALSE(t.Contient(b));
  t.Ajouter(a);
  EXPECT_TRUE(t.Contient(b));
  // Starts at a value that cannot be the answer, so that 0 proves the search wrote the place
  // found.
  int rang = 5;
  EXPECT_TRUE(t.Chercher(nullptr, rang, DepartRecherche));
  EXPECT_EQ(rang, 0);
  t.SetAvecDoublons(false);
  // With duplicates off, one stored element blocks any other, since b compares equal to a.
  EXPECT_EQ(t.Ajouter(b), -1);
  t.SetAvecDoublons(true);
  EXPECT_EQ(t.Ajouter(b), 1);
  a.reset();
  b.reset();
  EXPECT_FALSE(temoinA.expired());  // the cells hold their shares
  // After the shift b sits at place 0, which is why the overwrite below releases b.
  t.SupprimerEtDecaler(0, true);    // the shift gives up a's share
  EXPECT_TRUE(temoinA.expired());
  EXPECT_FALSE(temoinB.expired());
  t.SetElement(0, std::make_shared<TObject>());  // overwritten: b's share given up
  EXPECT_TRUE(temoinB.expired());
  std::string texte;
  TCustomTraceur traceur;
  TMethodesIInterface::Tracer(nullptr, 0, texte, &traceur);
  // A null interface still gives the label and nothing more.
  EXPECT_EQ(texte, "IInterface");
}

}  // namespace
}  // namespace zem
