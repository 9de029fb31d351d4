// The pages of the publication made from pictures the tests write, read
// back with libxml2's HTML parser.

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "publish/web/PublicationDeTest.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinPreference.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinHTML.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
using namespace WinHTML;
using namespace PagesHTML;

// An HTML page parsed, and the values an XPath expression selects in it.
class PageLue {
 public:
  // The encoding is given by the caller, so the bytes are decoded as windows-1252 whatever the
  // page itself declares. The parser stays off the network and prints no complaints about loose
  // HTML. When the file cannot be read the document is null, which Lue reports.
  explicit PageLue(const std::string& fichier)
      : doc_(htmlReadFile(fichier.c_str(), "windows-1252",
                          HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING)) {}
  ~PageLue() {
    if (doc_) xmlFreeDoc(doc_);
  }
  // The object owns its document and frees it once; a copy would free the same tree a second time.
  PageLue(const PageLue&) = delete;
  PageLue& operator=(const PageLue&) = delete;
  bool Lue() const { return doc_ != nullptr; }
  // Returns the contents in the order of the node set. A page that was not read gives an empty
  // list, exactly like a page where nothing matches, so a test that expects an empty result must
  // first check Lue.
  std::vector<std::string> Valeurs(const char* xpath) const {
    std::vector<std::string> r;
    if (!doc_) return r;
    xmlXPathContextPtr c = xmlXPathNewContext(doc_);
    xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath), c);
    // The object is null when the expression does not compile, and its node set may be null when
    // nothing matches; both cases give an empty list.
    if (o && o->nodesetval)
      for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
        xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
        // libxml2 holds its text in UTF-8 whatever the page's encoding, so accented text is
        // brought back to the ANSI code page before the tests compare it. The content is a copy
        // that the caller must free.
        r.push_back(PagesDeCode::Utf8VersAnsi(t ? reinterpret_cast<const char*>(t) : ""));
        xmlFree(t);
      }
    xmlXPathFreeObject(o);
    xmlXPathFreeContext(c);
    return r;
  }

 private:
  htmlDocPtr doc_;
};

// Gives the raw bytes, with no parsing and no change of line ends, for the checks the parser would
// hide. A file that cannot be opened gives an empty string.
std::string Lire(const std::string& fichier) {
  std::ifstream f(FIO::VersChemin(fichier), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class PagesHTMLTest : public SurPublication {
 protected:
  std::string Genre(std::uint8_t g) const { return Racine() + "/" + RepertoireGenre(g); }
  // The last day of the school year as the picture names write it, read from the open base so that
  // the expected names follow its settings.
  std::string Fin() const {
    return DateEnJJMMAA(WinPreference::InfosBaseCourante().DateFinAnnee);
  }
  // Runs the two steps in the order the tests rely on. No picture is drawn here: the pages list
  // the files already lying in the kind's folder, so a test must put them there first.
  void Publier(std::uint8_t genre) {
    GenererPublication(genre);
    GenererPagesGenre(genre);
  }
};

// No class and no picture exist here, so what remains is the fixed skeleton of the publication.
TEST_F(PagesHTMLTest, AKindWithoutPicturesStillGetsItsPagesAndTheRootItsFrames) {
  Publier(GenreClasses);
  // The whole folder is compared, so one page too many fails as well as one missing. The order is
  // that of the bytes, capitals before the underscore and the underscore before small letters, and
  // the kind's subfolder is listed among the files.
  EXPECT_EQ(Fichiers(Racine()),
            (std::vector<std::string>{"Classes", "Classes.html", "_bandeau.html",
                                      "_bandeauconseils.html", "_bandeaugeneral.html",
                                      "_blank.html", "_fonctions.js", "index.html",
                                      "indexconseils.html", "indexzems.html"}));
  EXPECT_EQ(Fichiers(Genre(GenreClasses)),
            (std::vector<std::string>{"_Classes.html", "_blank.html", "_grille.html",
                                      "_grille2.html"}));
  const PageLue index(Racine() + "/index.html");
  ASSERT_TRUE(index.Lue());
  EXPECT_EQ(index.Valeurs("//frameset/@rows"), std::vector<std::string>{"35,*"});
  EXPECT_EQ(index.Valeurs("//frame/@name"),
            (std::vector<std::string>{"bandeaugeneral", "publication"}));
  // Two frames but one address: the publication frame has no src in the markup.
  EXPECT_EQ(index.Valeurs("//frame/@src"), std::vector<std::string>{"_bandeaugeneral.html"});
  const PageLue zem(Racine() + "/indexzems.html");
  EXPECT_EQ(zem.Valeurs("//script/@src"), std::vector<std::string>{"_fonctions.js"});
  EXPECT_EQ(zem.Valeurs("//frame/@src"), std::vector<std::string>{"_bandeau.html"});
  const PageLue genre(Racine() + "/Classes.html");
  EXPECT_EQ(genre.Valeurs("//title"), std::vector<std::string>{"Emploi du temps des Classes"});
  EXPECT_EQ(genre.Valeurs("//frameset/frameset/@cols"), std::vector<std::string>{"50%,50%"});
  EXPECT_EQ(genre.Valeurs("//frame/@name"),
            (std::vector<std::string>{"recherche", "periode", "grille"}));
  // Addresses are relative to the root, where this frameset lies, hence the folder before the
  // list's name. The period and grid frames start on the blank page.
  EXPECT_EQ(genre.Valeurs("//frame/@src"),
            (std::vector<std::string>{"Classes/_Classes.html", "_blank.html", "_blank.html"}));
  const PageLue conseils(Racine() + "/indexconseils.html");
  EXPECT_EQ(conseils.Valeurs("//frameset/frameset/@cols"), std::vector<std::string>{"100%,0%"});
  EXPECT_EQ(conseils.Valeurs("//frame/@src"),
            (std::vector<std::string>{"_bandeauconseils.html", "sessions/_sessions.html",
                                      "_blank.html", "_blank.html"}));
  const PageLue liste(Genre(GenreClasses) + "/_Classes.html");
  // With no resource to offer, the list keeps only its heading option, which leads to the blank
  // page.
  EXPECT_EQ(liste.Valeurs("//select[@name='liste']/option/@value"),
            std::vector<std::string>{"_blank.html"});
  EXPECT_EQ(liste.Valeurs("//select/option"), std::vector<std::string>{"Sélectionner une classe"});
  EXPECT_EQ(Lire(Genre(GenreClasses) + "/_blank.html"), "<HTML></HTML>");
  EXPECT_EQ(PageLue(Genre(GenreClasses) + "/_grille2.html").Valeurs("//img/@style"),
            (std::vector<std::string>{"display:none", "display:none"}));
  // Searched in the raw text because PageLue imposes the encoding and would read the page equally
  // well without this declaration.
  EXPECT_NE(Lire(Racine() + "/index.html").find("charset=windows-1252"), std::string::npos);
}

// Publishes kinds one after the other in the same folder, to show that the banners are written
// again each time from what has been published so far.
TEST_F(PagesHTMLTest, TheBannersLinkOnlyToWhatWasPublished) {
  Publier(GenreClasses);
  const PageLue bandeau(Racine() + "/_bandeau.html");
  EXPECT_EQ(bandeau.Valeurs("//a/@href"), std::vector<std::string>{"Classes.html"});
  EXPECT_EQ(bandeau.Valeurs("//a"), std::vector<std::string>{"CLASSES"});
  EXPECT_EQ(bandeau.Valeurs("//a/@target"), std::vector<std::string>{"ressource"});
  EXPECT_EQ(PageLue(Racine() + "/_bandeaugeneral.html").Valeurs("//a/@href"),
            std::vector<std::string>{"indexzems.html"});
  Publier(GenreProfesseurs);
  Publier(GenreSessions);
  // The teachers come first although the classes were published before them: the order of the
  // links does not follow the order of publication.
  EXPECT_EQ(PageLue(Racine() + "/_bandeau.html").Valeurs("//a/@href"),
            (std::vector<std::string>{"Professeurs.html", "Classes.html"}))
      << "the sessions have no link in the timetables' banner";
  const PageLue general(Racine() + "/_bandeaugeneral.html");
  EXPECT_EQ(general.Valeurs("//a/@href"),
            (std::vector<std::string>{"indexzems.html", "indexconseils.html"}));
  EXPECT_EQ(general.Valeurs("//a"),
            (std::vector<std::string>{"emploi du temps", "conseils de classe"}));
}

// Weeks are counted from Monday 1 September 2025, so week n begins 7 x (n - 1) days later: week 16
// on 15 December, week 19 on 5 January 2026, week 30 on 23 March.
TEST_F(PagesHTMLTest, TheListHoldsOneOptionPerResourceAndThePeriodsFollowTheWeeks) {
  ASSERT_TRUE(ClasseDeTest("6A") && ClasseDeTest("5B") && ClasseDeTest("4C"));
  const std::string c = Genre(GenreClasses) + "/";
  // A name ends with the first and last day its picture covers, as day, month and year. For 6A
  // that makes weeks 1 to 16, weeks 1 to 4, week 3 alone and the whole year; for 5B, weeks 1 to 16
  // and 19 to 30. 4C gets none on purpose.
  for (const std::string& f : std::vector<std::string>{"6a___zem_010925_191225", "6a___zem_010925_280925", "6a___sem_150925_210925",
        "6a___zem_010925_" + Fin(), "5b___zem_010925_191225", "5b___zem_050126_270326"})
    ASSERT_TRUE(Toucher(c + f + ".gif"));
  // An older page of 6A, in other letters, and one of an older naming.
  ASSERT_TRUE(Toucher(c + "6A__.html"));
  ASSERT_TRUE(Toucher(c + "6a___zem.html"));
  Publier(GenreClasses);
  const PageLue liste(c + "_Classes.html");
  // The options are sorted by class although the files of 6A were made first, and 4C, without a
  // picture, is not offered.
  EXPECT_EQ(liste.Valeurs("//select/option/@value"),
            (std::vector<std::string>{"_blank.html", "5b__.html", "6a__.html"}));
  EXPECT_EQ(liste.Valeurs("//select/option"),
            (std::vector<std::string>{"Sélectionner une classe", "5B", "6A"}));
  // Twelve files: the kind's four fixed pages, the six pictures and one periods page for each of
  // the two classes. The two older pages are no longer counted.
  EXPECT_EQ(Fichiers(Genre(GenreClasses)).size(), 12u);
  // The new page 6a__.html exists by now, so this check needs a file system that tells capitals
  // from small letters.
  EXPECT_FALSE(fs::exists(c + "6A__.html"));
  EXPECT_FALSE(fs::exists(c + "6a___zem.html"));

  const PageLue p6a(c + "6a__.html");
  ASSERT_TRUE(p6a.Lue());
  EXPECT_EQ(p6a.Valeurs("//title"), std::vector<std::string>{"Périodes de 6A"});
  // The periods page lies one folder below the root, where the script is.
  EXPECT_EQ(p6a.Valeurs("//script/@src"), std::vector<std::string>{"../_fonctions.js"});
  EXPECT_EQ(p6a.Valeurs("//body/@onload"),
            std::vector<std::string>{"javascript:SelectionPardefaut (Montableau)"});
  // An option's value holds up to two pictures separated by a comma; with a single picture the
  // comma stays at the end.
  const auto valeurs = p6a.Valeurs("//select[@name='listeUrl']/option/@value");
  const std::string tout = "6a___zem_010925_" + Fin() + ".gif,";
  // Index 0 is the heading, so here the index is also the week's number. In week 5 the short
  // period is over and only the long one is left.
  const std::vector<std::string> debut = {
      "_grille2.html,",
      // Weeks 1, 2 and 4: both period pictures, the whole year dropped.
      "6a___zem_010925_191225.gif,6a___zem_010925_280925.gif",
      "6a___zem_010925_191225.gif,6a___zem_010925_280925.gif",
      // Week 3: its own picture alone.
      "6a___sem_150925_210925.gif,",
      "6a___zem_010925_191225.gif,6a___zem_010925_280925.gif",
      "6a___zem_010925_191225.gif,"};
  // Asserted, not merely expected, because index 18 is read below: more than 6 + 12 values are
  // needed for it to exist.
  ASSERT_GT(valeurs.size(), debut.size() + 12);
  EXPECT_EQ(std::vector<std::string>(valeurs.begin(), valeurs.begin() + 6), debut);
  // Index 16 is week 16, the last of the long period. The separator at 17 stands for weeks 17 and
  // 18 together, so from there the index lags by one and 18 is week 19.
  EXPECT_EQ(valeurs[16], "6a___zem_010925_191225.gif,");
  EXPECT_EQ(valeurs[17], "_grille2.html,") << "the holidays: one separator";
  EXPECT_EQ(valeurs[18], tout) << "after the period, the whole year";
  const auto textes = p6a.Valeurs("//select[@name='listeUrl']/option");
  EXPECT_EQ(textes[0], "Sélectionner la semaine");
  EXPECT_EQ(textes[1], "Du 1 septembre 25 Au 7 septembre 25");
  // The dates array: one entry per option, the Monday of its week.
  const std::string page = Lire(c + "6a__.html");
  const std::size_t a = page.find("var Montableau = ["), b = page.find("];", a);
  ASSERT_NE(a, std::string::npos);
  // The 18 is the length of the text searched for, up to and including its opening bracket;
  // changing that text means changing both uses of the number.
  const std::string tableau = page.substr(a + 18, b - a - 18);
  // Counts the entries as one more than the commas outside parentheses, since each date has commas
  // of its own. For example, 0, new Date (2025, 8, 1).getTime () has three commas, of which one is
  // outside, so two entries.
  std::size_t entrees = 1;
  int profondeur = 0;
  for (const char ch : tableau) {
    profondeur += ch == '(' ? 1 : ch == ')' ? -1 : 0;
    entrees += ch == ',' && profondeur == 0 ? 1 : 0;
  }
  // The array and the options must stay the same length, as an entry is matched to its option by
  // position.
  EXPECT_EQ(entrees, valeurs.size());
  // Searching backwards from position 0 tests that the text begins this way. The leading 0 belongs
  // to the heading, and JavaScript counts months from 0, so 8 is September.
  EXPECT_EQ(tableau.rfind("0, new Date (2025, 8, 1).getTime (), new Date (2025, 8, 8).getTime ()", 0),
            0u)
      << tableau;

  // 5B: one separator for the two holiday weeks, another after March.
  const PageLue p5b(c + "5b__.html");
  const auto v5 = p5b.Valeurs("//select/option/@value");
  const auto t5 = p5b.Valeurs("//select/option");
  // 31 options in all: the heading, 16 weeks, a separator, 12 weeks and a last separator. 5B has
  // no picture for the whole year, so nothing fills the weeks outside its two periods.
  std::vector<std::string> attendu{"_grille2.html,"};
  for (int s = 1; s <= 16; ++s) attendu.push_back("5b___zem_010925_191225.gif,");
  attendu.push_back("_grille2.html,");
  for (int s = 19; s <= 30; ++s) attendu.push_back("5b___zem_050126_270326.gif,");
  attendu.push_back("_grille2.html,");
  EXPECT_EQ(v5, attendu);
  EXPECT_EQ(t5[17], "---");
  const std::string page5 = Lire(c + "5b__.html");
  // The separator has its own 0 in the array, between 15 December (month 11), the Monday of week
  // 16, and 5 January (month 0), that of week 19.
  EXPECT_NE(page5.find("(2025, 11, 15).getTime (), 0, new Date (2026, 0, 5)"), std::string::npos)
      << page5;
  EXPECT_FALSE(fs::exists(c + "4c__.html")) << "no picture, no page";
}

// Sets the globals the tags are computed from and asks for the values directly, without writing a
// page.
TEST_F(PagesHTMLTest, ASessionsPeriodsPageOpensOnItsPicture) {
  GenreCourant = GenreSessions;
  ImageSession = true;
  // The name is given without its extension; the tag's value adds .gif and the closing comma.
  ImageCourante.NomFichier = "trimestre@32@1___cons_010925_191225";
  EXPECT_EQ(ValeurBalise("ONLOAD"),
            "onload=\"javascript:AfficherComplet('trimestre@32@1___cons_010925_191225.gif,')\"");
  EXPECT_EQ(ValeurBalise("PERIODES"), "");
  EXPECT_EQ(ValeurBalise("TABLEAUJOURS"), "0");
  // The flag is a global that outlives the test. The checks above do not leave the function when
  // they fail, so this reset is still reached.
  ImageSession = false;
}

TEST_F(PagesHTMLTest, ASessionsPublishedPageHasNoWeeksAndShowsItsPlanning) {
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 1", Jour(2025, 12, 1),
                                                     Jour(2025, 12, 12)));
  const std::string s = Genre(GenreSessions) + "/";
  // The session's name appears in small letters, with its space written as the character's code
  // between two at signs, and the dates are those of the session just created. The page expected
  // below has the same beginning.
  ASSERT_TRUE(Toucher(s + "trimestre@32@1___cons_011225_121225.gif"));
  Publier(GenreSessions);
  const PageLue liste(s + "_sessions.html");
  EXPECT_EQ(liste.Valeurs("//select/option"),
            (std::vector<std::string>{"Sélectionner une session", "Trimestre 1"}));
  const PageLue page(s + "trimestre@32@1__.html");
  ASSERT_TRUE(page.Lue());
  EXPECT_EQ(page.Valeurs("//body/@onload"),
            std::vector<std::string>{
                "javascript:AfficherComplet('trimestre@32@1___cons_011225_121225.gif,')"});
  EXPECT_TRUE(page.Valeurs("//select/option").empty());
  // The heading's 0 is the whole array, since a session has no weeks to choose from.
  EXPECT_NE(Lire(s + "trimestre@32@1__.html").find("var Montableau = [0];"), std::string::npos);
  // No timetable kind was published, so the general banner offers the councils alone.
  EXPECT_EQ(PageLue(Racine() + "/_bandeaugeneral.html").Valeurs("//a/@href"),
            std::vector<std::string>{"indexconseils.html"});
}

TEST_F(PagesHTMLTest, TheFillerReplacesEveryTagAndEmptiesUnknownOnes) {
  // The values of the tags depend on the current kind, so it is set before the first call.
  GenreCourant = GenreSalles;
  // The known tags give Salles/_Salles.html and salle, the unknown one gives nothing, and the
  // letters around them stay in place. The next line shows that a tag never closed is left as
  // plain text.
  EXPECT_EQ(Remplir("a<#FIC_LISTE>b<#INCONNUE>c<#GENRE>"), "aSalles/_Salles.htmlbcsalle");
  EXPECT_EQ(Remplir("<# sans fin"), "<# sans fin");
  EXPECT_EQ(Remplir("<#TAILLE_COLONNESCONSEILS>"), "100%,0%");
  // No template keeps a tag unreplaced.
  for (int m = 0; m <= static_cast<int>(TModele::Functions); ++m)
    EXPECT_EQ(Remplir(Modele(static_cast<TModele>(m))).find("<#"), std::string::npos) << m;
}

TEST_F(PagesHTMLTest, APageThatCannotBeWrittenStopsThePublication) {
  // The folders are made first, so that the page alone is the cause of the failure.
  ASSERT_TRUE(PreparerRepertoireGenre(GenreClasses));
  // A folder bearing the page's name keeps the file from being opened for writing.
  fs::create_directories(Racine() + "/_blank.html");
  EXPECT_THROW(GenererPagesIndex(), EInOutError);
}

}  // namespace
}  // namespace zem::tests
