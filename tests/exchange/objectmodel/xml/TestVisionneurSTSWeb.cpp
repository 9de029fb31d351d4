// The viewer of exchange XML files: the pages written from the program's
// style sheets into the user's cache folder, the menu page given to the
// desktop's URL opener, the transformation's safety, encoding and parameter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"
#include "framework/FIO.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

// Runs the viewer for real on small XML files and checks what reaches the disk and the URL opener.
// The fixture points the program folder and XDG_CACHE_HOME at a temporary folder and records the
// URLs in urls_. Tests of Afficher then read the pages back from the cache, while tests of
// Transformer compare the returned text with the expected bytes. A null PErreurStatut means
// success throughout, so tests that expect a failure assert the status is there before reading its
// message.
std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before the viewer opens it. An existing file of that name is replaced.
void EcrireFichier(const std::string& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

bool Contient(const std::string& texte, const std::string& morceau) {
  return texte.find(morceau) != std::string::npos;
}

// Two MATIERE elements, which the menu page must show as a count of 2. Code 061300 is the one that
// the first pupil of DocumentEleves refers to.
const char* const DocumentImport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<STS_ZEM><NOMENCLATURES><MATIERES>"
    "<MATIERE CODE=\"030201\"><LIBELLE_LONG>ANGLAIS LV1</LIBELLE_LONG></MATIERE>"
    "<MATIERE CODE=\"061300\"><LIBELLE_LONG>MATHEMATIQUES</LIBELLE_LONG></MATIERE>"
    "</MATIERES></NOMENCLATURES></STS_ZEM>\n";

// The bytes C3 A9 are one é in UTF-8. A hex escape takes in every hex digit after it, so the "<"
// that follows is what ends \xA9; a letter from a to f there would change the byte.
const char* const DocumentEleves =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<BEE_ELEVES><DONNEES><ELEVES>"
    "<ELEVE ELEVE_ID=\"1\"><NOM>DUPONT</NOM><PRENOM>Zo\xC3\xA9</PRENOM>"
    "<CODE_MATIERE>061300</CODE_MATIERE></ELEVE>"
    "<ELEVE ELEVE_ID=\"2\"><NOM>MARTIN</NOM><PRENOM>JEAN PIERRE</PRENOM></ELEVE>"
    "</ELEVES></DONNEES></BEE_ELEVES>\n";

// The program's and the user's folders in a temporary folder, the URL
// opener replaced by a recorder.
class Visionneur : public ::testing::Test {
 protected:
  // The previous XDG_CACHE_HOME is copied before setenv replaces it, as the pointer from getenv
  // may not outlive that call.
  void SetUp() override {
    FIO::DefinirDossierProgramme(dossier_.fichier("programme") + "/");
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache) cacheAvant_ = cache;
    avaitCache_ = cache != nullptr;
    setenv("XDG_CACHE_HOME", dossier_.fichier("cache").c_str(), 1);
    // The lambda captures the fixture, not the value of ouvre_, so a test may set ouvre_ to false
    // after SetUp and the next call answers false.
    VisionneurSTSWeb::Services.OuvrirURL = [this](const std::string& url) {
      urls_.push_back(url);
      return ouvre_;
    };
  }
  // A variable that was unset is removed again rather than set to an empty text; avaitCache_ tells
  // the two cases apart.
  void TearDown() override {
    FIO::DefinirDossierProgramme("");
    if (avaitCache_)
      setenv("XDG_CACHE_HOME", cacheAvant_.c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
  }
  // Calling it again with the same name overwrites the file, which the loops below use to renew
  // feuille.xslt on each turn.
  std::string Fichier(const std::string& nom, const std::string& texte) {
    const std::string chemin = dossier_.fichier(nom);
    EcrireFichier(chemin, texte);
    return chemin;
  }
  // A page that was never written reads as an empty text, so a check that some text is absent also
  // holds when there is no page.
  std::string Page(const char* nom) const {
    return Lire(dossier_.fichier("cache") + "/corvane/visionneur/" + nom);
  }

  DossierTemporaire dossier_;
  std::vector<std::string> urls_;
  bool ouvre_ = true;

 private:
  std::string cacheAvant_;
  bool avaitCache_ = false;
};

TEST_F(Visionneur, AnImportFileGivesItsMenuAndDataPagesAndTheMenuPageIsOpened) {
  TVisionneurSTSWeb v;
  v.EstImport = true;
  v.FichierAssocie = Fichier("autre.xml", DocumentEleves);  // ignored for an import file
  const std::string document = Fichier("sts.xml", DocumentImport);
  EXPECT_EQ(v.Afficher(document), nullptr);
  const std::string menu = Page("menu.html");
  EXPECT_TRUE(Contient(menu, "href=\"donnees.html#MATIERE\"")) << menu;
  EXPECT_TRUE(Contient(menu, "<td>2</td>")) << menu;
  EXPECT_TRUE(Contient(Page("donnees.html"), "<td>ANGLAIS LV1</td>"));
  // Fatal on purpose: the next lines index urls_[0], which must exist.
  ASSERT_EQ(urls_.size(), 1u);
  EXPECT_EQ(urls_[0], VisionneurSTSWeb::UrlFichier(dossier_.fichier("cache") +
                                                   "/corvane/visionneur/menu.html"));
  EXPECT_TRUE(urls_[0].starts_with("file:///"));
  // The style sheets were written into the program's data folder.
  EXPECT_TRUE(std::filesystem::exists(dossier_.fichier("programme") + "/xslt/exportDonnees.xslt"));
}

TEST_F(Visionneur, AnotherFileShowsTheLabelsOfItsCodesFromTheAssociatedImportFile) {
  TVisionneurSTSWeb v;
  const std::string document = Fichier("eleves.xml", DocumentEleves);
  struct Cas {
    const char* quoi;
    std::string associe;
    const char* cellule;
  };
  // The same document is shown twice. Without an import file the cell holds the bare code 061300;
  // with one, the label found under that code is added in parentheses.
  const Cas cas[] = {
      {"without an associated file", "", "<td>061300</td>"},
      {"with one", Fichier("sts.xml", DocumentImport), "<td>061300 (MATHEMATIQUES)</td>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // One viewer serves both turns, so the associated file is set on each, even when empty.
    v.FichierAssocie = c.associe;
    EXPECT_EQ(v.Afficher(document), nullptr);
    const std::string donnees = Page("donnees.html");
    EXPECT_TRUE(Contient(donnees, c.cellule)) << donnees;
    // Blanks inside a text are kept; accents are the UTF-8 the sheet declares.
    EXPECT_TRUE(Contient(donnees, "<td>JEAN PIERRE</td>"));
    EXPECT_TRUE(Contient(donnees, "<td>Zo\xC3\xA9</td>"));
    EXPECT_TRUE(Contient(Page("menu.html"), "href=\"donnees.html#ELEVE\""));
  }
}

// The recorder answers false here. Afficher must still leave both pages in the cache, and its
// status must carry the flag that marks a message meant for the user.
TEST_F(Visionneur, WithoutAURLOpenerBothPagesAreWrittenAndTheUserIsTold) {
  ouvre_ = false;
  TVisionneurSTSWeb v;
  PErreurStatut s = v.Afficher(Fichier("eleves.xml", DocumentEleves));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Il n'y a pas d'explorateur Web Par Défaut");
  EXPECT_TRUE(TErreurStatut::EstPourUtilisateur(s.get()));
  EXPECT_FALSE(Page("menu.html").empty());
  EXPECT_FALSE(Page("donnees.html").empty());
}

TEST_F(Visionneur, ThePageHoldsTheBytesInTheEncodingTheStyleSheetDeclares) {
  const std::string document = Fichier("eleves.xml", DocumentEleves);
  struct Cas {
    const char* encodage;
    std::string octets;
  };
  // The same é takes two bytes, C3 A9, in UTF-8 and one byte, E9, in ISO-8859-1. The result must
  // follow the sheet's encoding, not that of the source document.
  const Cas cas[] = {{"UTF-8", "Zo\xC3\xA9"}, {"ISO-8859-1", "Zo\xE9"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.encodage);
    // The text output method adds no markup or XML declaration, so the result can be compared byte
    // for byte with the first name alone.
    const std::string feuille = Fichier(
        "feuille.xslt",
        std::string("<xsl:stylesheet version=\"1.0\" "
                    "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                    "<xsl:output method=\"text\" encoding=\"") +
            c.encodage +
            "\"/><xsl:template match=\"/\"><xsl:value-of select=\"//ELEVE[1]/PRENOM\"/>"
            "</xsl:template></xsl:stylesheet>");
    TVisionneurSTSWeb v;
    std::string html;
    PErreurStatut s;
    v.Transformer(document, feuille, html, s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(html, c.octets);
  }
}

TEST_F(Visionneur, TheAssociatedFileIsANamedStringParameter) {
  const std::string document = Fichier("eleves.xml", DocumentEleves);
  // The first parameter of the sheet keeps its name; quotes in the file
  // name never reach the expression language.
  const std::string feuille = Fichier(
      "feuille.xslt",
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:output method=\"text\" encoding=\"UTF-8\"/>"
      "<xsl:param name=\"premier\" select=\"'P'\"/>"
      "<xsl:param name=\"nomDocumentImportAssocie\" select=\"'aucun'\"/>"
      "<xsl:template match=\"/\"><xsl:value-of select=\"concat($premier, '|', "
      "$nomDocumentImportAssocie)\"/></xsl:template></xsl:stylesheet>");
  struct Cas {
    std::string associe;
    std::string attendu;
  };
  // An empty associated file leaves the parameter at its default, 'aucun'. The last path mixes
  // both kinds of quote, which no single XPath 1.0 literal can hold, so it comes out intact only
  // if passed as a plain string value. In each case $premier must stay 'P'.
  const Cas cas[] = {{"", "P|aucun"},
                     {"/tmp/a.xml", "P|/tmp/a.xml"},
                     {"/tmp/l'\"x\") or (1.xml", "P|/tmp/l'\"x\") or (1.xml"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.associe);
    TVisionneurSTSWeb v;
    v.FichierAssocie = c.associe;
    std::string html;
    PErreurStatut s;
    v.Transformer(document, feuille, html, s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(html, c.attendu);
  }
}

TEST_F(Visionneur, AStyleSheetThatWritesAFileOrReadsTheNetworkIsRefused) {
  const std::string document = Fichier("eleves.xml", DocumentEleves);
  const std::string ecrit = dossier_.fichier("ecrit.txt");
  const std::string entete =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\">";
  const std::string fin = "</xsl:template></xsl:stylesheet>";
  struct Cas {
    const char* quoi;
    std::string corps;
  };
  // The first body would create ecrit.txt through xsl:document; the second loads a document over
  // HTTP from the local machine. Both must end in an error status, not in an empty result.
  const Cas cas[] = {
      {"a file written", "<xsl:document href=\"" + ecrit + "\">x</xsl:document>"},
      {"a URL read", "<xsl:copy-of select=\"document('http://127.0.0.1:9/x.xml')\"/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::string feuille = Fichier("feuille.xslt", entete + c.corps + fin);
    TVisionneurSTSWeb v;
    std::string html;
    PErreurStatut s;
    v.Transformer(document, feuille, html, s);
    ASSERT_NE(s, nullptr);
    // Only the start of the message is compared, up to the sheet's path and the fixed words; what
    // follows is left free.
    EXPECT_TRUE(s->Message.starts_with("La transformation avec " + feuille +
                                       " a engendrer l'erreur : "))
        << s->Message;
    EXPECT_FALSE(std::filesystem::exists(ecrit));
  }
}

TEST_F(Visionneur, ADocumentNamingAnExternalEntityIsRefusedWithoutReadingIt) {
  const std::string secret = Fichier("secret.txt", "SECRET");
  const std::string document = Fichier(
      "entite.xml", "<?xml version=\"1.0\"?><!DOCTYPE BEE_ELEVES [<!ENTITY s SYSTEM \"file://" +
                        secret + "\">]><BEE_ELEVES><NOM>&s;</NOM></BEE_ELEVES>");
  TVisionneurSTSWeb v;
  PErreurStatut s = v.Afficher(document);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Contient(Page("donnees.html"), "SECRET"));
  // The refusal must come before the menu page is handed to the opener.
  EXPECT_TRUE(urls_.empty());
}

TEST_F(Visionneur, NestedEntitiesAreNeverExpandedIntoThePages) {
  // Ten levels of ten references: a billion copies once expanded.
  std::string dtd = "<!ENTITY e0 \"rire\">";
  // Each entity refers ten times to the one before: e1 gives 10 copies of e0, e2 gives 100, and e9
  // gives 10^9, about 4 GB of text at four bytes each.
  for (int i = 1; i <= 9; ++i) {
    dtd += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) dtd += "&e" + std::to_string(i - 1) + ";";
    dtd += "\">";
  }
  const std::string document =
      Fichier("rires.xml", "<?xml version=\"1.0\"?><!DOCTYPE BEE_ELEVES [" + dtd +
                               "]><BEE_ELEVES><ELEVE><NOM>&e9;</NOM></ELEVE></BEE_ELEVES>");
  TVisionneurSTSWeb v;
  // The status is not checked: refusing the document and showing it unexpanded are both accepted,
  // as long as the page stays under 100000 bytes.
  v.Afficher(document);
  EXPECT_LT(Page("donnees.html").size(), 100000u);
}

TEST_F(Visionneur, AnImportFileIsKnownByItsRootElement) {
  struct Cas {
    const char* quoi;
    std::string chemin;
    bool import;
    std::string statut;
  };
  const std::string absent = dossier_.fichier("absent.xml");
  // Having no path is an ordinary "no" without a status, while a missing or malformed file answers
  // false with a message ending in its path. Element names are case-sensitive in XML, so sts_zem
  // is another root.
  const Cas cas[] = {
      {"an import file", Fichier("sts.xml", DocumentImport), true, ""},
      {"another root", Fichier("eleves.xml", DocumentEleves), false, ""},
      {"a root differing by case", Fichier("casse.xml", "<sts_zem/>"), false, ""},
      {"no path", "", false, ""},
      {"a missing file", absent, false, "Erreur lors chargement du document " + absent},
      {"a malformed file", Fichier("mal.xml", "<STS_ZEM>"), false,
       "Erreur lors chargement du document " + dossier_.fichier("mal.xml")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    PErreurStatut s;
    EXPECT_EQ(TVisionneurSTSWeb::EstFichierImport(c.chemin, s), c.import);
    // A null status is turned into an empty text, which lets one column of the table cover success
    // and failure.
    EXPECT_EQ(s ? s->Message : std::string(), c.statut);
  }
}

TEST_F(Visionneur, ACancelledDialogAnswersItsStatusAndAnEmptyDocumentNothing) {
  // A dialog answering false is an error for Visionner. One answering true with no document
  // chosen, as set further down, is not, and neither case opens a URL.
  VisionneurSTSWeb::Services.ChoisirDocuments = [](TVisionneurSTSWeb&) { return false; };
  TVisionneurSTSWeb v;
  PErreurStatut s = v.Visionner();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "Erreur dans la boite de dialogue visionneur SCONET");
  VisionneurSTSWeb::Services.ChoisirDocuments = [](TVisionneurSTSWeb& w) {
    w.Document.clear();
    return true;
  };
  EXPECT_EQ(v.Visionner(), nullptr);
  EXPECT_TRUE(urls_.empty());
}

}  // namespace
}  // namespace zem::tests
