// Tables, typed columns and indexes of the object data model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassesDeTest.h"
#include "exchange/objectmodel/ChampBooleen.h"
#include "exchange/objectmodel/ChampDouble.h"
#include "exchange/objectmodel/Champ.h"
#include "exchange/objectmodel/ChampInteger.h"
#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/ChampString.h"
#include "exchange/objectmodel/ChampTDateTime.h"
#include "exchange/objectmodel/ChampWideString.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"

namespace zem::tests {
namespace {

// Number of the index that orders pupils by name and refuses a second row of the same name. The
// tests pass it wherever an index number is expected.
constexpr std::uint32_t ParNom = 1;

// A pupils' table of a base, filled through transient articles.

TEST(TTable, FreedRowsAreReusedLastFreedFirst) {
  Eleves e;
  for (const char* nom : {"a", "b", "c", "d"}) e.Ajouter(nom);
  EXPECT_EQ(e.table->NombreArticles, 4);
  EXPECT_TRUE(e.table->Supprimer(2));
  EXPECT_TRUE(e.table->Supprimer(3));
  EXPECT_FALSE(e.table->Supprimer(3));
  EXPECT_EQ(e.table->MessageErreur(), "CustomTable : Article inexistant");
  // Rows 2 then 3 were freed, so 3 is given first, then 2. With no free row left, the next number
  // follows the four rows already made, which gives 5.
  EXPECT_EQ(e.Ajouter("e"), 3u);
  EXPECT_EQ(e.Ajouter("f"), 2u);
  EXPECT_EQ(e.Ajouter("g"), 5u);
  // The last failure's text stays after successes.
  EXPECT_EQ(e.table->MessageErreur(), "CustomTable : Article inexistant");
}

TEST(TTable, DuplicateRefusedUnlessLoadingAndEqualWritesTouchNothing) {
  Eleves e;
  e.Ajouter("Martin", 12);
  const std::uint32_t dupont = e.Ajouter("Dupont", 13);
  EXPECT_EQ(e.Ajouter("MARTIN", 14), AucuneLigne);  // the same name, case ignored
  EXPECT_EQ(e.table->MessageErreur(), "Table : Création d'un doublon");
  EXPECT_EQ(e.table->NombreArticles, 2);

  // Rewriting a row with its own values changes nothing and waits nowhere.
  TArticle* copie = ClasseTEleveTest.ArticleTransitoire(e.table, dupont);
  TIndex* index0 = e.table->IndexNumero(e.table->NumeroIndex0);
  // Adding the two pupils may leave rows waiting in this index. Placing them first empties the
  // list, so a count of 0 after Modifier shows that the unchanged row was not queued again.
  index0->RangerEnAttente();
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(index0->LignesATrier.NombreElements(), 0);
  // Renaming it onto another's name is refused and leaves the row as it was.
  static_cast<TEleveTest*>(copie)->SetNom("martin");
  // Modifier answers null on success and an owned error on refusal. The copy still carries the
  // refused name, so the row is read again through the table to show that it kept Dupont.
  const std::unique_ptr<TErreur> erreur = copie->Modifier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message, "TEleveTest.Creer : Impossible de modifier l'article");
  EXPECT_EQ(e.Nom(dupont), "Dupont");
  copie->Liberer();

  // While the table loads, the duplicate test is suspended and a second Martin is accepted. The
  // clash is met again when the state is set back to valid, and Etat then still answers loading.
  e.table->SetEtat(EI_EnChargement);
  EXPECT_NE(e.Ajouter("Martin"), AucuneLigne);
  EXPECT_EQ(e.table->NombreArticles, 3);
  // Back to valid: the duplicate keeps the unique index loading.
  e.table->SetEtat(EI_Valide);
  EXPECT_EQ(e.table->Etat(), EI_EnChargement);
}

TEST(TTable, AnIndexRefusingAfterTheWriteLeavesTheRowAsItWas) {
  Eleves e;
  const std::uint32_t martin = e.Ajouter("Martin", 12);
  const std::uint32_t dupont = e.Ajouter("Dupont", 13);
  // The table loads (no test before the write) while its unique index is
  // valid: the index refuses the row once its values are written.
  e.table->SetEtat(EI_EnChargement);
  // This comes after the table's own state is set, so that the index is valid while the table
  // still loads. In the opposite order the table's change could act on the index as well.
  e.table->IndexNumero(ParNom)->SetEtat(EI_Valide);

  TArticle* copie = ClasseTEleveTest.ArticleTransitoire(e.table, dupont);
  static_cast<TEleveTest*>(copie)->SetNom("Martin");
  static_cast<TEleveTest*>(copie)->SetAge(40);
  const std::unique_ptr<TErreur> erreur = copie->Modifier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(e.table->MessageErreur(), "Table : Erreur sur indexation");
  // Name and age were both changed in the copy, and the index refuses only after they are written
  // to the row. Both columns are checked because undoing just the indexed one would leave Dupont
  // with age 40.
  EXPECT_EQ(e.Nom(dupont), "Dupont");
  EXPECT_EQ(static_cast<TEleveTest*>(e.table->Article(dupont))->Age(), 13);
  copie->Liberer();

  // A new row refused so goes, and its number is the next one given.
  EXPECT_EQ(e.Ajouter("Martin", 50), AucuneLigne);
  EXPECT_EQ(e.table->NombreArticles, 2);
  e.table->SetEtat(EI_Valide);
  // The refused rows left no duplicate behind, so here the table does become valid, unlike a table
  // that accepted a second Martin while loading.
  ASSERT_EQ(e.table->Etat(), EI_Valide);
  EXPECT_EQ(e.Ordre(ParNom), (std::vector<std::string>{"Dupont", "Martin"}));
  // Index 0 gives the rows in the order of their numbers, Martin being row 1 and Dupont row 2,
  // where the name index gives them alphabetically.
  EXPECT_EQ(e.Ordre(e.table->NumeroIndex0), (std::vector<std::string>{"Martin", "Dupont"}));
  EXPECT_EQ(e.Ajouter("Bernard"), 3u);
  (void)martin;
}

TEST(TTable, AClassWithoutFieldHasNoRowAndTooManyFieldsAreRefused) {
  TBase base;
  TTable* vide = base.CreerTable(ClasseTVideTest);
  EXPECT_EQ(vide->NombreChamps(), 0);
  // The values cover 0, an ordinary line and the "no line" marker: without a column to hold rows,
  // LigneExiste answers false for each of them.
  for (std::uint32_t l : {0u, 1u, AucuneLigne}) EXPECT_FALSE(vide->LigneExiste(l));

  static std::vector<TInfoPropriete> champs;
  static std::vector<std::string> noms;
  // The names are all built before any pointer to them is taken. Growing the vector moves its
  // strings, and a short string keeps its characters inside the object, so a pointer taken during
  // this loop could be left dangling. The vectors are static because the static class description
  // keeps pointers into them.
  for (int i = 0; i < 257; ++i) noms.push_back("C" + std::to_string(i));
  for (int i = 0; i < 257; ++i) champs.push_back({noms[static_cast<std::size_t>(i)].c_str(), "Integer", tkInteger, nullptr, i});
  static const TClasseArticleDe<TArticle> large{"TLargeTest", &ClasseTArticle, champs.data(), 257};
  // The refusal is an exception from the constructor, so no table comes into being and the base
  // still counts just the one made above.
  EXPECT_THROW(TTable(large, &base), EZem);
  EXPECT_EQ(base.NombreTables(), 1);
}

TEST(TChamp, EachTypedColumnOnANewRow) {
  Eleves e;
  const std::uint32_t n = e.Ajouter("");
  // Two numberings are in use: the table gives article numbers from 1, while its columns take
  // lines from 0. Article n is line n - 1 in the columns, and mixing the two reads the
  // neighbouring row.
  const std::uint32_t l = n - 1;
  // Line l exists with nothing set, and l + 1 lies past the only row. A column tells the two
  // apart: the first is null and not free, the second free and not null. Freeing a line that is
  // already free answers false.
  for (int c = 0; c < e.table->NombreChamps(); ++c) {
    TCustomChamp* champ = e.table->Champ(c);
    EXPECT_TRUE(champ->EstNulle(l)) << champ->Nom;
    EXPECT_FALSE(champ->EstLibre(l)) << champ->Nom;
    EXPECT_TRUE(champ->EstLibre(l + 1)) << champ->Nom;
    EXPECT_FALSE(champ->EstNulle(l + 1)) << champ->Nom;
    // Against a free row: 254, whatever the values.
    EXPECT_EQ(champ->ComparerValeur(*champ, l, l + 1, 0, 0), 254) << champ->Nom;
    EXPECT_FALSE(champ->LibererLigne(l + 1)) << champ->Nom;
  }
  struct Cas {
    int champ;
    std::string texte;
  };
  const Cas cas[] = {{0, ""}, {1, "0"}, {2, "False"}, {3, "0,00"}, {5, "0"}};
  for (const Cas& c : cas) EXPECT_EQ(e.table->Champ(c.champ)->ValeurTexte(l), c.texte);
}

TEST(TChamp, TextsAndComparisonsOfTheTypedColumns) {
  Eleves e;
  const std::uint32_t l = e.Ajouter("école") - 1;
  const std::uint32_t m = e.Ajouter("zèbre") - 1;
  auto& dates = static_cast<TChampTDateTime&>(*e.table->Champ(4));
  dates.SetValeur(l, EncodeDate(2026, 9, 1));
  // A date counts in days, so 0.5 adds twelve hours. The text shows the time for this row and
  // leaves it out for the other one, which falls at midnight.
  dates.SetValeur(m, EncodeDate(2026, 9, 1) + 0.5);
  EXPECT_EQ(dates.ValeurTexte(l), "01/09/2026");
  EXPECT_EQ(dates.ValeurTexte(m), "01/09/2026 12:00:00");
  EXPECT_EQ(dates.ComparerValeur(dates, l, m, 0, 0), -1);
  auto& reels = static_cast<TChampDouble&>(*e.table->Champ(3));
  reels.SetValeur(l, 12.5);
  EXPECT_EQ(reels.ValeurTexte(l), "12,50");
  auto& noms = static_cast<TChampString&>(*e.table->Champ(0));
  EXPECT_EQ(noms.ComparerAvecLigne("ÉCOLE", l, 0, 0), 0);
  EXPECT_EQ(noms.ComparerAvecLigne("ecole", l, 0, 0), -1);  // accents count
  // The result is -1 when the first operand sorts before the second and 0 when they are equal.
  // Here école comes before zèbre.
  EXPECT_EQ(noms.ComparerValeur(noms, l, m, 0, 0), -1);
  std::uint32_t position = 0;
  // AucuneLigne as the starting line searches the whole column. On success position holds the
  // 0-based line, and on failure it is set to AucuneLigne, so the 1 from the previous search does
  // not linger.
  EXPECT_TRUE(noms.Chercher("ZÈBRE", AucuneLigne, position));
  EXPECT_EQ(position, 1u);
  EXPECT_FALSE(noms.Chercher("absent", AucuneLigne, position));
  EXPECT_EQ(position, AucuneLigne);
}

TEST(TChampReference, IndexedReferencesPathsAndNullReferences) {
  Eleves e;
  const std::uint32_t martin = e.Ajouter("Martin");
  const std::uint32_t dupont = e.Ajouter("Dupont");
  TTable* inscriptions = e.base.CreerTable(ClasseTInscriptionTest);
  auto* eleve = static_cast<TChampReference*>(inscriptions->Champ(0));
  ASSERT_NE(eleve->Index(), nullptr);
  EXPECT_EQ(eleve->NomType(), "TEleveTest");
  std::vector<std::uint32_t> lignes;
  for (int i = 0; i < 3; ++i) {
    std::uint32_t l;
    // CreerLigne hands back a 0-based line, ready for the columns. Article numbers, as Supprimer
    // and Article take them, are one higher.
    ASSERT_TRUE(inscriptions->CreerLigne(l));
    lignes.push_back(l);
  }
  eleve->SetReference(lignes[0], dupont - 1, e.table);
  eleve->SetReference(lignes[1], martin - 1, e.table);
  eleve->SetReference(lignes[2], dupont - 1, e.table);
  // Read through the reference: the pupil's name; none through a null one.
  auto* nom = static_cast<TChampString*>(inscriptions->Champ(1));
  EXPECT_EQ(nom->Valeur(lignes[1]), "Martin");
  // rfind with position 0 tests only the start of the text: the pupil's text begins with the name
  // and goes on with other columns.
  EXPECT_EQ(eleve->ValeurTexte(lignes[1]).rfind("Martin", 0), 0u);
  eleve->SetReference(lignes[1], AucuneLigne, e.table);
  EXPECT_EQ(nom->Valeur(lignes[1]), "");
  EXPECT_EQ(eleve->ValeurTexte(lignes[1]), "");
  // The answer tells whether any row was changed. The first call clears two rows and the second
  // finds nothing left. The middle row was already set to null, so all three end up null.
  EXPECT_TRUE(eleve->EffacerReferences({dupont - 1, e.table}));
  EXPECT_FALSE(eleve->EffacerReferences({dupont - 1, e.table}));
  for (std::uint32_t l : lignes) EXPECT_TRUE(EstReferenceNulle(eleve->Valeur(l)));
}

TEST(TChampReference, WithoutIndexTheRowsHoldingTheReferenceAreFoundByRow) {
  Eleves e;
  const std::uint32_t martin = e.Ajouter("Martin");
  const std::uint32_t dupont = e.Ajouter("Dupont");
  TTable* liens = e.base.CreerTable(ClasseTLienTest);
  auto* cible = static_cast<TChampReference*>(liens->Champ(0));
  EXPECT_EQ(cible->Index(), nullptr);
  std::uint32_t l0, l1, l2;
  liens->CreerLigne(l0);
  liens->CreerLigne(l1);
  liens->CreerLigne(l2);
  cible->SetReference(l0, martin - 1, e.table);
  cible->SetReference(l1, martin - 1, e.table);
  cible->SetReference(l2, dupont - 1, e.table);
  // The first row goes: the rows' positions among used rows no longer match.
  liens->Supprimer(l0 + 1);
  EXPECT_TRUE(cible->EffacerReferences({dupont - 1, e.table}));
  EXPECT_TRUE(EstReferenceNulle(cible->Valeur(l2)));
  EXPECT_EQ(cible->Valeur(l1).IndiceArticle, martin - 1);
  // Null references are refused by a column that does not keep them.
  EXPECT_TRUE(cible->ApresModification(l1));
}

TEST(TIndex, OrderSearchAndLazyPlacement) {
  Eleves e;
  for (auto [nom, age] : std::vector<std::pair<const char*, int>>{
           {"d", 10}, {"b", 12}, {"a", 10}, {"c", 12}, {"e", 11}})
    e.Ajouter(nom, age);
  // A segment starts with the column number, 1 for the age, and its second value turns the order
  // to descending. Without a rule the index accepts equal keys and orders them by row: d is row 1
  // and a is row 3, so d comes first among the tens.
  const std::uint32_t parAge =
      e.table->AjouterIndexParSegments("ParAge", {{1, 0, 0}}, ruiSansRegle);
  const std::uint32_t parAgeDecroissant =
      e.table->AjouterIndexParSegments("ParAgeDesc", {{1, 1, 0}, {0, 0, 0}}, ruiSansRegle);
  // Equal keys in row order; a descending segment reverses its column only.
  EXPECT_EQ(e.Ordre(parAge), (std::vector<std::string>{"d", "a", "e", "b", "c"}));
  // Age goes down while the name still goes up: 12 gives b, c, then 11 gives e, and 10 gives a, d.
  // Reversing the whole order would have given c before b and d before a.
  EXPECT_EQ(e.Ordre(parAgeDecroissant), (std::vector<std::string>{"b", "c", "e", "a", "d"}));
  EXPECT_EQ(e.Ordre(ParNom), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

  // A key is an article tied to no table; it just carries the values to search for. The same one
  // serves for all the cases, with its age set again each time.
  TArticle* cle = ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne);
  struct Cas {
    int age;
    int statut;
    std::uint32_t rang;
  };
  // The ages in index order are 10, 10, 11, 12, 12. Status 0 is an exact match and gives the first
  // of the equal ranks, so 12 gives 4. Status 1 gives the rank of the next larger key, so 9 gives
  // 1. Status 2 means that every key is smaller, and there is no rank.
  const Cas cas[] = {{12, 0, 4}, {10, 0, 1}, {9, 1, 1}, {11, 0, 3}, {13, 2, AucuneLigne}};
  for (const Cas& c : cas) {
    static_cast<TEleveTest*>(cle)->SetAge(c.age);
    int statut = -1;
    EXPECT_EQ(e.table->Chercher(*cle, parAge, statut), c.rang) << c.age;
    EXPECT_EQ(statut, c.statut) << c.age;
  }
  cle->Liberer();

  // A changed key waits and is placed at the next read.
  TArticle* copie = ClasseTEleveTest.ArticleTransitoire(e.table, 1);
  static_cast<TEleveTest*>(copie)->SetAge(20);
  ASSERT_EQ(copie->Modifier(), nullptr);
  copie->Liberer();
  EXPECT_TRUE(e.table->IndexNumero(parAge)->LignesATrier.Contient(0));
  EXPECT_EQ(e.Ordre(parAge), (std::vector<std::string>{"a", "e", "b", "c", "d"}));
  EXPECT_EQ(e.table->IndexNumero(parAge)->LignesATrier.NombreElements(), 0);
  // Ranks outside the placed rows read no row.
  for (std::uint32_t rang : {0u, 6u, AucuneLigne}) {
    EXPECT_EQ(e.table->NumeroAuRang(rang, parAge), AucuneLigne) << rang;
    EXPECT_EQ(e.table->ArticleAuRang(parAge, rang), nullptr) << rang;
  }
  // An unknown index gives the same answer as a rank outside the rows, and the message text is
  // what tells the two cases apart.
  EXPECT_EQ(e.table->NumeroAuRang(1, 99), AucuneLigne);
  EXPECT_EQ(e.table->MessageErreur(), "Table : Index non existant");
}

TEST(TIndex, ARuleAddedOverDuplicatesPlacesTheRowsBeforeTheSecond) {
  Eleves e;
  for (auto [nom, age] : std::vector<std::pair<const char*, int>>{
           {"a", 10}, {"b", 11}, {"c", 10}, {"d", 12}, {"e", 9}})
    e.Ajouter(nom, age);
  // The index is made even though the rows break its rule. Rows are placed in turn: a with 10, b
  // with 11, then c clashes on 10 and the work stops. Rows d and e wait as well, although 12 and 9
  // clash with nothing, which makes three waiting rows.
  const std::uint32_t unique = e.table->AjouterIndex("AgeUnique", {1, 0, 0}, ruiCleUnique);
  ASSERT_NE(unique, AucuneLigne);
  EXPECT_EQ(e.Ordre(unique), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(e.table->IndexNumero(unique)->LignesATrier.NombreElements(), 3);
  // The table holds 5 rows; ranks past the 2 placed read nothing.
  EXPECT_EQ(e.table->NumeroAuRang(3, unique), AucuneLigne);
  EXPECT_EQ(e.table->NumeroAuRang(5, unique), AucuneLigne);

  // Zero keys never clash under the rule for non-null keys.
  Eleves z;
  for (const char* nom : {"a", "b", "c"}) z.Ajouter(nom, 0);
  const std::uint32_t siNonNulle =
      z.table->AjouterIndex("AgeSiNonNul", {1, 0, 0}, ruiCleUniqueSiNonNulle);
  EXPECT_EQ(z.Ordre(siNonNulle).size(), 3u);
  EXPECT_NE(z.Ajouter("d", 0), AucuneLigne);
  // The first 7 is accepted and the second refused, so the rule is still active for keys other
  // than zero.
  EXPECT_NE(z.Ajouter("e", 7), AucuneLigne);
  EXPECT_EQ(z.Ajouter("f", 7), AucuneLigne);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The same use of a column through its typed access, whatever its class.
template <class T>
std::vector<T> Utiliser(IAccesChamp<T>& champ, const std::vector<T>& valeurs) {
  champ.Vider();
  for (const T& v : valeurs) champ.Ajouter(v);
  std::vector<T> lus;
  for (int l = 0; l < champ.NombreValeurs(); ++l) lus.push_back(champ.Valeur(static_cast<std::uint32_t>(l)));
  return lus;
}

TEST(TChamp, TypedAccessReachesEachColumnsValues) {
  TBase base;
  TTable* table = base.CreerTable(ClasseTEleveTest);
  auto& noms = static_cast<TChampString&>(*table->Champ(0));
  auto& ages = static_cast<TChampInteger&>(*table->Champ(1));
  EXPECT_EQ(Utiliser<std::string>(noms, {"b", "a"}), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(Utiliser<std::int32_t>(ages, {3, -4, 3}), (std::vector<std::int32_t>{3, -4, 3}));
  IAccesChamp<std::int32_t>& acces = ages;
  std::uint32_t position = 0;
  EXPECT_TRUE(acces.ChercherDepuisFin(3, AucuneLigne, position));
  EXPECT_EQ(position, 2u);
  EXPECT_TRUE(acces.Chercher(3, AucuneLigne, position));
  EXPECT_EQ(position, 0u);
  EXPECT_TRUE(acces.LibererLigne(0));
  EXPECT_FALSE(acces.LibererLigne(0));
  EXPECT_EQ(acces.ComparerAvecLigne(3, 0, 0, 0), 254);
  EXPECT_EQ(acces.ComparerAvecLigne(-5, 1, 0, 0), -1);
  EXPECT_EQ(acces.Ajouter(9), 0u);  // the first free row
  EXPECT_FALSE(acces.EstNulle(0));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// A reference kept in an index that refuses the null reference.
class TRenvoiTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
const TInfoPropriete ProprietesRenvoi[] = {{"Cible", "TEleveTest", tkClass, &ClasseTEleveTest, 0}};
class TClasseRenvoiTest : public TClasseArticleDe<TRenvoiTest> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  // Takes the list that the base class builds from the properties and changes one flag of its
  // first column before the list is handed over. The flag for keeping null references is left as
  // it was, and the test finds it off, so the index has to refuse them.
  std::unique_ptr<TListeChampsPublies> ListeChampsPublies() const override {
    auto liste = TClasseArticleDe::ListeChampsPublies();
    liste->Champ(0)->ReferenceIndexee = true;
    return liste;
  }
};
const TClasseRenvoiTest ClasseTRenvoiTest{"TRenvoiTest", &ClasseTArticle, ProprietesRenvoi, 1};
const TClasseArticle& TRenvoiTest::ClasseArticle() const { return ClasseTRenvoiTest; }

TEST(TChampReference, AColumnRefusingNullReferencesKeepsThemOutOfItsIndex) {
  Eleves e;
  const std::uint32_t martin = e.Ajouter("Martin");
  TTable* renvois = e.base.CreerTable(ClasseTRenvoiTest);
  auto* cible = static_cast<TChampReference*>(renvois->Champ(0));
  ASSERT_NE(cible->Index(), nullptr);
  EXPECT_FALSE(cible->ReferenceNulle);
  std::uint32_t l0, l1;
  renvois->CreerLigne(l0);
  renvois->CreerLigne(l1);
  cible->SetReference(l0, martin - 1, e.table);
  cible->SetReference(l1, AucuneLigne, nullptr);
  // Setting a reference and telling the column that the row changed are separate steps. The second
  // one puts the row in the index and answers false when the column refuses the row's value, as it
  // does for the null reference on l1.
  EXPECT_TRUE(cible->ApresModification(l0));
  EXPECT_FALSE(cible->ApresModification(l1));
  std::uint32_t rang = 0;
  // Starts as true so that the false expected below has to come from the search itself.
  bool trouve = true;
  cible->Index()->ChercherReference(ReferenceArticleNulle, rang, trouve);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(cible->Index()->LignesTriees.NombreElements(), 1);
  cible->Index()->ChercherReference({martin - 1, e.table}, rang, trouve);
  EXPECT_TRUE(trouve);
  // The search gives a rank in the index and not a line; LigneAuRang turns the rank into the row
  // that holds the reference.
  EXPECT_EQ(cible->Index()->LigneAuRang(rang), l0);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(TListeArticles, ReferencesSortedByAColumnOfTheirRows) {
  Eleves e;
  for (auto [nom, age] : std::vector<std::pair<const char*, int>>{{"a", 14}, {"b", 11}, {"c", 12}})
    e.Ajouter(nom, age);
  TArrayOfReferenceArticle refs(32, true);
  for (std::uint32_t l = 0; l < 3; ++l) refs.Ajouter({l, e.table});
  refs.SetParametreComparaison2(1);  // Age
  refs.SetToujoursTrie(true);
  std::vector<std::uint32_t> lignes;
  for (const auto& r : refs.Elements()) lignes.push_back(r.IndiceArticle);
  EXPECT_EQ(lignes, (std::vector<std::uint32_t>{1, 2, 0}));
  std::string texte;
  TMethodesReferenceArticle::Texte({1, e.table}, texte);
  EXPECT_EQ(texte.rfind("b | 11", 0), 0u) << texte;
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Columns of wide texts, counted references, objects and identities.
class TDiversTest : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};
// The type name counts as well as the kind: Ident has the kind tkInteger, yet its type name gives
// it an unsigned identity column instead of a signed integer one.
const TInfoPropriete ProprietesDivers[] = {
    {"Titre", "WideString", tkWString, nullptr, 0},
    {"Lien", "IInterface", tkInterface, nullptr, 1},
    {"Objet", "TObject", tkClass, &ClasseTObject, 2},
    {"Ident", "TypeNumeroIdent", tkInteger, nullptr, 3},
};
const TClasseArticleDe<TDiversTest> ClasseTDiversTest{"TDiversTest", &ClasseTArticle,
                                                      ProprietesDivers, 4};
const TClasseArticle& TDiversTest::ClasseArticle() const { return ClasseTDiversTest; }

TEST(TChamp, ColumnsChosenByKindAndTypeName) {
  TBase base;
  TTable* table = base.CreerTable(ClasseTDiversTest);
  ASSERT_EQ(table->NombreChamps(), 4);
  struct Cas {
    int champ;
    const char* classe;
    const char* type;
  };
  // The type a column reports is its own and may differ from the declared name: TObject comes back
  // as TOBJECT, and TypeNumeroIdent as CARDINAL.
  const Cas cas[] = {{0, "TChampWideString", "WideString"},
                     {1, "TChampInterface", "IInterface"},
                     {2, "TChampObject", "TOBJECT"},
                     {3, "TChampIdent", "CARDINAL"}};
  std::uint32_t l;
  ASSERT_TRUE(table->CreerLigne(l));
  for (const Cas& c : cas) {
    EXPECT_STREQ(table->Champ(c.champ)->NomClasse(), c.classe);
    EXPECT_EQ(table->Champ(c.champ)->NomType(), c.type);
    EXPECT_TRUE(table->Champ(c.champ)->EstNulle(l)) << c.classe;
  }
  TArticle* a = table->Article(l + 1);
  auto& titre = static_cast<TChampWideString&>(*table->Champ(0));
  titre.SetValeur(l, u"Été");
  EXPECT_EQ(titre.ValeurTexte(l), "Été");
  EXPECT_EQ(titre.ComparerAvecLigne(u"ÉTÉ", l, 0, 0), 0);
  EXPECT_EQ(table->Champ(1)->ValeurTexte(l), "IInterface");
  TObject objet;
  // The column holds the address itself, so reading gives back this very object and not a copy.
  // The object has to be alive while the column's text is asked for.
  a->EcrireObjet(2, &objet);
  EXPECT_EQ(a->LireObjet(2), &objet);
  EXPECT_EQ(table->Champ(2)->ValeurTexte(l), "objet");
  // Above 2147483647, the largest signed 32-bit value, so a column that stored or printed it as
  // signed would show a negative number.
  a->EcrireIdent(3, 4000000000u);
  EXPECT_EQ(table->Champ(3)->ValeurTexte(l), "4000000000");
  // A field read through an accessor of another type reads the zero value.
  EXPECT_EQ(a->LireEntier(3), 0);
}

}  // namespace
}  // namespace zem::tests
