// Descriptors of published properties: placement by index specifiers,
// inherited properties first, traces, and the texts of the data model's traces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ProprietePubliee.h"
#include "framework/Traceur.h"

namespace zem {
namespace {

// A small hierarchy of article classes publishing properties.
const TInfoPropriete ProprietesBase[] = {
    {"Numero", "Integer", tkInteger, nullptr, 2},
    {"Nom", "String", tkLString, nullptr, 0},
};
// The last value is the number of entries in the table and must follow any change made to it.
const TInfoClasse ClasseTBase{"TArticleBase", &ClasseTObject, ProprietesBase, 2};
const TInfoClasse ClasseTCible{"TCible", &ClasseTObject};
const TInfoPropriete ProprietesDerive[] = {
    {"Lien", "TCible", tkClass, &ClasseTCible, 5},
    {"Note", "Double", tkFloat},
};
const TInfoClasse ClasseTDerive{"TArticleDerive", &ClasseTBase, ProprietesDerive, 2};
const TInfoPropriete ProprietesSuivies[] = {
    {"A", "Integer", tkInteger, nullptr, 0},
    {"B", "Integer", tkInteger, nullptr, 1},
    {"C", "Integer", tkInteger, nullptr, 3},
};
const TInfoClasse ClasseTSuivie{"TSuivie", &ClasseTObject, ProprietesSuivies, 3};

// Publishes whatever class table it is given, so one C++ class is enough to test several
// hierarchies.
class TArticleTest : public TObject, public IProprietesPubliees {
 public:
  explicit TArticleTest(TClass classe) : classe_(classe) {}
  TClass ClassePubliee() const override { return classe_; }

 private:
  TClass classe_;
};

// Reduces a list to its labels. A placeholder shows as an empty string, so gaps are visible in the
// comparison.
std::vector<std::string> Libelles(const TListeProprietesPubliees& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.NombreElements(); ++i) r.push_back(l.Propriete(i)->Libelle);
  return r;
}

TEST(TListeProprietesPubliees, PlacedByIndexSpecifiersAncestorsFirst) {
  TArticleTest base(&ClasseTBase);
  TListeProprietesPubliees l(&base);
  // Indexes 2 then 0: two placeholders, the property of index 2, then that of index 0.
  EXPECT_EQ(Libelles(l), (std::vector<std::string>{"", "", "Numero", "Nom"}));
  // A placeholder is a full descriptor, with a type, a class and the instance, so code that goes
  // through the list need not expect null entries.
  EXPECT_EQ(l.Propriete(0)->Type, tkRecord);
  EXPECT_EQ(l.Propriete(0)->Classe, &ClasseTObject);
  EXPECT_EQ(l.Propriete(0)->Instance, &base);
  // The type name is declared "Integer" and stored in capitals.
  EXPECT_EQ(l.Propriete(2)->NomDuType, "INTEGER");
  EXPECT_EQ(l.Article(), &base);

  TArticleTest suivie(&ClasseTSuivie);
  TListeProprietesPubliees s(&suivie);
  // The indexes are 0, 1 and 3, so one placeholder fills position 2.
  EXPECT_EQ(Libelles(s), (std::vector<std::string>{"A", "B", "", "C"}));

  TArticleTest derive(&ClasseTDerive);
  TListeProprietesPubliees d(&derive);
  // The four inherited entries take positions 0 to 3. "Lien" asks for 5, so position 4 is filled
  // first, and "Note", which gives no index, goes to the end.
  EXPECT_EQ(Libelles(d), (std::vector<std::string>{"", "", "Numero", "Nom", "", "Lien", "Note"}));
  EXPECT_EQ(d.Propriete(5)->Classe, &ClasseTCible);
  // "Note" names no class in its table, and TObject is what its descriptor then holds.
  EXPECT_EQ(d.Propriete(6)->Classe, &ClasseTObject);

  TListeProprietesPubliees vide(nullptr);
  EXPECT_EQ(vide.NombreElements(), 0);
  // A null article and an object that does not publish properties both give an empty list, not an
  // error.
  TObject simple;  // publishes nothing
  EXPECT_EQ(TListeProprietesPubliees(&simple).NombreElements(), 0);
}

class TChampTest : public TProprietePubliee {
 public:
  using TProprietePubliee::TProprietePubliee;
  // The list builds its elements with these two arguments. The prefix added to the label proves
  // that this constructor ran, and not that of the base class.
  TChampTest(TObject* instance, const TInfoPropriete& info)
      : TProprietePubliee(instance, std::string("champ ") + info.Nom, info.NomDuType, info.Type,
                          info.Classe) {}
  const char* NomClasse() const override { return "TChampTest"; }
};

TEST(TListeProprietesPubliees, ElementClassAndSharedDescriptors) {
  TArticleTest base(&ClasseTBase);
  auto source = std::make_unique<TListeProprietesPubliees>(&base, ClasseProprieteDe<TChampTest>());
  EXPECT_EQ(Libelles(*source), (std::vector<std::string>{"", "", "champ Numero", "champ Nom"}));
  EXPECT_STREQ(source->Propriete(3)->NomClasse(), "TChampTest");
  // Placeholders are created in the requested class too, not in the default one.
  EXPECT_STREQ(source->Propriete(0)->NomClasse(), "TChampTest");

  TArticleTest suivie(&ClasseTSuivie);
  TListeProprietesPubliees l(&suivie);
  l.AjouterTableau(*source);
  source.reset();  // the appended descriptors live on with the list that shares them
  // Four entries of its own, one of them a placeholder, and the four of the source, appended with
  // their placeholders and without being placed again by index.
  EXPECT_EQ(l.NombreElements(), 8);
  EXPECT_EQ(l.Propriete(7)->Libelle, "champ Nom");
}

TEST(TProprietePubliee, Traces) {
  TCustomTraceur traceur;
  // Built without a class, so the trace has no "Classe" line; the next descriptor has one and
  // therefore counts one line more.
  TProprietePubliee entier(nullptr, "Numero", "Integer", tkInteger, nullptr);
  entier.Tracer(0, &traceur);
  EXPECT_EQ(traceur.TexteMemoire(),
            "TProprietePubliee\r\n"
            "  Libelle = Numero\r\n"
            "  NomDuType = INTEGER\r\n"
            "  Type = tkInteger\r\n");
  TCustomTraceur t2;
  TProprietePubliee lien(nullptr, ProprietesDerive[0]);
  lien.Tracer(0, &t2);
  EXPECT_EQ(t2.NombreLignes(), 5);  // the class line and four properties
  EXPECT_NE(t2.TexteMemoire().find("  Classe = TCible\r\n"), std::string::npos);
  EXPECT_NE(lien.Resume().find("Type = tkClass"), std::string::npos);
  lien.SetTraceActive(false);
  EXPECT_EQ(lien.Resume(), "");
  EXPECT_STREQ(NomTypeKind(tkDynArray), "tkDynArray");
  EXPECT_STREQ(NomTypeKind(tkUnknown), "tkUnknown");
  // A number with no name in the enumeration gives a text, as do the unknown states and rules
  // further down.
  EXPECT_STREQ(NomTypeKind(18), "Inconnu");
}

TEST(TChaineType, Texts) {
  struct Cas {
    int valeur;
    const char* etat;
    const char* regle;
  };
  for (const Cas c : std::vector<Cas>{{0, "EI_Valide", "ruiSansRegle"},
                                      {1, "EI_EnChargement", "ruiCleUnique"},
                                      {2, "EI_Detruite", "ruiCleUniqueSiNonNulle"},
                                      {3, "Inconnu", "Inconnu"},
                                      {-1, "Inconnu", "Inconnu"}}) {
    EXPECT_EQ(TChaineType::EtatInstanceEnChaine(c.valeur), c.etat);
    EXPECT_EQ(TChaineType::RegleUniciteEnChaine(c.valeur), c.regle);
  }
  EXPECT_EQ(TChaineType::EnsembleOctetsEnChaine(EnsembleOctets{0, 1, 2, 255}), "[0..2,255]");
  EXPECT_EQ(TChaineType::EnsembleOctetsEnChaine(EnsembleOctets{}), "[]");
  // A lone value stands by itself, and two neighbours are already written as a range.
  EXPECT_EQ(TChaineType::EnsembleOctetsEnChaine(EnsembleOctets{7, 9, 10}), "[7,9..10]");
}

TEST(TypeReferenceArticle, NullReferences) {
  // An invented address that just has to differ from null. It must never be dereferenced.
  TCustomTable* table = reinterpret_cast<TCustomTable*>(0x1000);
  struct Cas {
    TypeReferenceArticle r;
    bool nulle;
  };
  // Either sign is enough to make a reference null: no table, or the index 2147483647. Index 0 is
  // an ordinary article when there is a table, and so is 2147483646, the value just below the
  // reserved one.
  for (const Cas c : std::vector<Cas>{{{2147483647u, table}, true},
                                      {{0, nullptr}, true},
                                      {{5, nullptr}, true},
                                      {{2147483647u, nullptr}, true},
                                      {{0, table}, false},
                                      {{2147483646u, table}, false}}) {
    EXPECT_EQ(EstReferenceNulle(c.r), c.nulle) << c.r.IndiceArticle;
  }
}

}  // namespace
}  // namespace zem
