// The XML output of the object data model: the referentiel's tree, the
// schema and the data of bases, tables, indexes, columns and articles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassesDeTest.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/SaveToXMLNode.h"
#include "support/DossierTemporaire.h"
#include "store/UtilitaireXML.h"

namespace zem::tests {
namespace {

// A node and what is under it as one line: <nom a="v">text<child/></nom>,
// attributes in document order, so that a case states its whole output.
std::string Plat(const TNoeudXML& noeud) {
  // The text is added as it is, without escaping, so a value holding markup can't be told from
  // elements here. The last test compares such a value through Texte() instead.
  if (noeud.EstTexte()) return noeud.Texte();
  std::string s = "<" + noeud.Nom();
  for (const TNoeudXML& a : noeud.Attributs()) s += " " + a.Nom() + "=\"" + a.Texte() + "\"";
  const std::vector<TNoeudXML> enfants = noeud.Enfants();
  if (enfants.empty()) return s + "/>";
  s += ">";
  for (const TNoeudXML& e : enfants) s += Plat(e);
  return s + "</" + noeud.Nom() + ">";
}

// A document whose element "sortie" receives what a case writes.
struct Sortie {
  PDocumentXML document;
  TNoeudXML racine;
  // The document has to be created before it is initialised; the second call also fills racine,
  // under which the cases write.
  Sortie() {
    TUtilitaireXML::CreerDocument(document);
    TUtilitaireXML::InitialiserDocument(document, "sortie", "1.0", "UTF-8", racine);
  }
  // What was written under the document element.
  std::string Texte() const {
    // Starts from the children, so the element "sortie" doesn't appear in the expected texts.
    std::string s;
    for (const TNoeudXML& e : racine.Enfants()) s += Plat(e);
    return s;
  }
};

// Fills a transient article tied to no table, inserts it and gives back its row number, which is 1
// for the first. The row keeps the values after the article is released.
std::uint32_t Ajouter(TTable* table, const std::string& nom, int age) {
  auto* a = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  a->SetNom(nom);
  a->SetAge(age);
  const std::uint32_t numero = table->Inserer(*a);
  a->Liberer();
  return numero;
}

const std::string IndexParNom =
    "<index nom=\"ParNom\" unicite=\"unique\">"
    "<champ nom=\"Nom\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/></index>";

TEST(SortieXML, TheSchemaHoldsTheDeclaredIndexesOnly) {
  TBase base;
  TTable* eleves = base.CreerTable(ClasseTEleveTest);
  TTable* vides = base.CreerTable(ClasseTVideTest);
  // Added once the table is built: never part of the schema.
  eleves->AjouterIndex("ParAge", {1, 1, 0}, ruiSansRegle);
  struct Cas {
    const char* quoi;
    TCustomTable* table;
    std::string attendu;
  };
  const Cas cas[] = {
      {"a class declaring an index", eleves,
       "<table classe=\"TEleveTest\">" + IndexParNom + "</table>"},
      {"a class declaring none", vides, "<table classe=\"TVideTest\"/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Sortie s;
    TNoeudXML noeud;
    c.table->SaveToXMLNode(s.racine, ModeXMLSchema, noeud);
    EXPECT_EQ(s.Texte(), c.attendu);
    // The node handed back must be the very element that was written, not its parent.
    EXPECT_EQ(Plat(noeud), c.attendu);
  }
}

TEST(SortieXML, AnIndexNamesItsRuleAndItsSegments) {
  TBase base;
  TTable* t = base.CreerTable(ClasseTEleveTest);
  struct Cas {
    TRegleUnicite regle;
    const char* unicite;  // none: no attribute
  };
  // 7 is none of the three rules named here. The attribute is then left out entirely, while the
  // rest of the index is still written.
  const Cas cas[] = {{ruiSansRegle, " unicite=\"sans\""},
                     {ruiCleUnique, " unicite=\"unique\""},
                     {ruiCleUniqueSiNonNulle, " unicite=\"saufzero\""},
                     {7, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.unicite);
    // A segment is a field, a direction and a mode. {1, 1, 3} gives Age, descending, mode 3, and
    // {0, 0, 0} gives Nom, ascending, mode 0. They come out in the order of the index, not in that
    // of the fields.
    TIndex index("Cle", t, {{1, 1, 3}, {0, 0, 0}}, c.regle);
    Sortie s;
    TNoeudXML noeud;
    index.SaveToXMLNode(s.racine, ModeXMLSchema, noeud);
    EXPECT_EQ(s.Texte(), std::string("<index nom=\"Cle\"") + c.unicite +
                             "><champ nom=\"Age\" type=\"INTEGER\" sens=\"decroissant\" mode=\"3\"/>"
                             "<champ nom=\"Nom\" type=\"STRING\" sens=\"croissant\" mode=\"0\"/>"
                             "</index>");
    // An index has no data of its own.
    Sortie donnees;
    // noeud still holds the element of the schema call, so the check below proves that it is
    // emptied.
    index.SaveToXMLNode(donnees.racine, ModeXMLDonnees, noeud);
    EXPECT_FALSE(noeud);
    EXPECT_EQ(donnees.Texte(), "");
  }
}

// Row 2 is deleted and the rows left keep their numbers, 1 and 3. By name "Ali" would come before
// "Zoé", so the expected text also proves the row order.
TEST(SortieXML, TheDataHoldEveryRowInRowOrderWithItsValues) {
  TBase base;
  TTable* t = base.CreerTable(ClasseTEleveTest);
  Ajouter(t, "Zoé", 12);
  Ajouter(t, "Bob", 13);
  Ajouter(t, "Ali", 14);
  ASSERT_TRUE(t->Supprimer(2));
  Sortie s;
  TNoeudXML noeud;
  base.SaveToXMLNode(s.racine, ModeXMLDonnees, noeud);
  // The fields that were not set, in their display form: decimal comma, day first, and day zero of
  // the calendar for an empty date. The exchange conversions differ: ReelVersTexte gives an empty
  // text for 0, and DateVersTexte puts the year first.
  const std::string ligne = "<champ nom=\"Inscrit\">False</champ><champ nom=\"Moyenne\">0,00</champ>"
                            "<champ nom=\"Naissance\">30/12/1899</champ><champ nom=\"Code\">0</champ>";
  // The data columns carry their name only; rows in row order (not by name).
  const std::string attendu = "<base classe=\"TBase\"><table classe=\"TEleveTest\">"
                              "<article numero=\"1\"><champ nom=\"Nom\">Zoé</champ>"
                              "<champ nom=\"Age\">12</champ>" + ligne + "</article>"
                              "<article numero=\"3\"><champ nom=\"Nom\">Ali</champ>"
                              "<champ nom=\"Age\">14</champ>" + ligne + "</article>"
                              "</table></base>";
  EXPECT_EQ(s.Texte(), attendu);
}

TEST(SortieXML, AnArticleWritesTheRowItStandsFor) {
  TBase base;
  TTable* t = base.CreerTable(ClasseTEleveTest);
  const std::uint32_t numero = Ajouter(t, "Léa", 15);
  // A transient copy changed but not written: the row's values are written.
  auto* copie = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(t, numero));
  copie->SetNom("Autre");
  {
    Sortie s;
    TNoeudXML noeud;
    copie->SaveToXMLNode(s.racine, ModeXMLSchema, noeud);
    // In schema mode an article's fields carry both type and value. Only the first two are
    // compared, the others following them in the text.
    EXPECT_TRUE(s.Texte().starts_with(
        "<article numero=\"1\"><champ nom=\"Nom\" type=\"STRING\">Léa</champ>"
        "<champ nom=\"Age\" type=\"INTEGER\">15</champ>"))
        << s.Texte();
  }
  copie->Liberer();
  // A blank transient article stands for no row.
  TArticle* blanc = ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne);
  Sortie s;
  TNoeudXML noeud;
  blanc->SaveToXMLNode(s.racine, ModeXMLDonnees, noeud);
  // The number is AucuneLigne, and no field is written as there is no row to read them from.
  EXPECT_EQ(s.Texte(), "<article numero=\"2147483647\"/>");
  blanc->Liberer();
}

// TEleveTest has no table of its own in the base but must stay, since its descendant TInterneTest
// has one. TVideTest has a table only in the other base and is left out.
TEST(SortieXML, TheReferentielOfABaseLeavesOutTheClassesItHoldsNoTableOf) {
  TBase base;
  TBase autre;
  base.CreerTable(ClasseTInterneTest);
  autre.CreerTable(ClasseTVideTest);
  const std::string interne =
      "<noeud classe=\"TEleveTest\"><champ nom=\"Nom\" type=\"STRING\"/>"
      "<champ nom=\"Age\" type=\"INTEGER\"/><champ nom=\"Inscrit\" type=\"BOOLEAN\"/>"
      "<champ nom=\"Moyenne\" type=\"DOUBLE\"/><champ nom=\"Naissance\" type=\"TDATETIME\"/>"
      "<champ nom=\"Code\" type=\"CARDINAL\"/>"
      "<noeud classe=\"TInterneTest\"><champ nom=\"Chambre\" type=\"INTEGER\"/></noeud></noeud>";
  Sortie s;
  TNoeudXML noeud;
  base.SaveToXMLNode(s.racine, ModeXMLReferentiel, noeud);
  // In this mode the node handed back is the one given as parent, whereas a table in schema mode
  // hands back its new element.
  EXPECT_EQ(noeud, s.racine);
  EXPECT_EQ(s.Texte(), "<referentiel><noeud classe=\"TArticle\">" + interne +
                           "</noeud></referentiel>");
  // Without a base, every class.
  Sortie tout;
  // The expected text counts on the tree holding just these classes. Another one registered
  // earlier in the same process, such as TExterneTest, would add a node to it.
  TReferentiel::SauverXML(tout.racine, osxReferentiel, nullptr);
  EXPECT_EQ(tout.Texte(), "<referentiel><noeud classe=\"TArticle\">" + interne +
                              "<noeud classe=\"TVideTest\"/></noeud></referentiel>");
}

TEST(SortieXML, TheReferentielWritesItsTreeThenTheSchemaThenTheData) {
  TBase base;
  TTable* t = base.CreerTable(ClasseTEleveTest);
  Ajouter(t, "Ana", 11);
  Sortie s;
  // The options combine as flags, and each adds its own element under the parent.
  TReferentiel::SauverXML(s.racine, osxReferentiel | osxSchema | osxDonnees, &base);
  std::vector<std::string> noms;
  for (const TNoeudXML& e : s.racine.Enfants()) noms.push_back(e.Nom());
  EXPECT_EQ(noms, (std::vector<std::string>{"referentiel", "schema", "data"}));
  const std::vector<TNoeudXML> parties = s.racine.Enfants();
  // Stops the test here if a part is missing, before the list is indexed below.
  ASSERT_EQ(parties.size(), 3u);
  // The row of "Ana" must not show in the schema, which holds the table and its index only.
  EXPECT_EQ(Plat(parties[1]),
            "<schema><base classe=\"TBase\"><table classe=\"TEleveTest\">" + IndexParNom +
                "</table></base></schema>");
  EXPECT_TRUE(Plat(parties[2]).starts_with(
      "<data><base classe=\"TBase\"><table classe=\"TEleveTest\"><article numero=\"1\">"
      "<champ nom=\"Nom\">Ana</champ>"))
      << Plat(parties[2]);
}

TEST(SortieXML, ValuesAreEscapedAndReadBackWhole) {
  TBase base;
  TTable* t = base.CreerTable(ClasseTEleveTest);
  // Holds the characters that XML reserves, and "]]>", which may not stand unescaped in a text.
  const std::string nom = "A & <B> \"é\" ]]>";
  Ajouter(t, nom, 1);
  Sortie s;
  TNoeudXML noeud;
  t->SaveToXMLNode(s.racine, ModeXMLDonnees, noeud);
  DossierTemporaire dossier;
  const std::string chemin = dossier.fichier("sortie.xml");
  // Escaping happens when the document becomes text, so the value has to go through a file;
  // reading it from the tree in memory would prove nothing.
  ASSERT_TRUE(s.document->Enregistrer(chemin));
  PDocumentXML relu;
  TUtilitaireXML::CreerDocument(relu);
  // A null result means that the file was read; relu must have been created beforehand.
  ASSERT_EQ(TUtilitaireXML::ChargerFichier(chemin, relu, nullptr), nullptr);
  // The document element is "sortie"; under it come the table, its article and the field "Nom".
  // at() throws if a level is missing, where an index would read past the end.
  const TNoeudXML table = relu->ElementDocument().Enfants().at(0);
  const TNoeudXML article = table.Enfants().at(0);
  EXPECT_EQ(article.Enfants().at(0).Attribut("nom"), "Nom");
  EXPECT_EQ(article.Enfants().at(0).Texte(), nom);
}

}  // namespace
}  // namespace zem::tests
