// HTML references and fragments: the conversions both ways, their errors
// with the positions they name, the ASCII HTML of the web pages and the
// dictionary's texts as HTML.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/EntiteHtml.h"
#include "framework/Exceptions.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {
namespace {

// Checks the conversions between plain text, numbered references and named references, on the
// shared default table and on fragments. A fragment is filled in one form and read in the other,
// and the tests expect a bad reference to raise at the read, not at the fill. The accented
// literals are Windows-1252, so Utf8 converts them before SetUTF8 takes them. The last test
// changes the dictionary that the whole process shares and goes back to French once its checks are
// done.
std::string Utf8(std::string_view ansi) { return PagesDeCode::AnsiVersUtf8(ansi); }

TEST(EntiteHtml, TheTableHoldsTheNamesOfHtml401EachOnce) {
  const TEntitesHtml& t = EntitesHtmlParDefaut();
  EXPECT_EQ(t.NombrePaires(), 252);
  std::set<std::string> noms;
  std::uint32_t cle = 0;
  // The table comes as a const reference while the two walking calls need a non-const one, hence
  // the casts. cle holds the position: each call writes the next key into it and returns false
  // when there is none left.
  bool suite = const_cast<TEntitesHtml&>(t).PremiereCle(cle);
  while (suite) {
    const std::string nom(t.Valeur(cle).vue());
    // The walk goes by code, so two codes with the same name would pass unseen without the set:
    // insert then gives second == false.
    EXPECT_TRUE(noms.insert(nom).second) << nom;
    EXPECT_EQ(nom.front(), '&');
    EXPECT_EQ(nom.back(), ';');
    // The longest name is &thetasym;, 8 letters plus the & and the semicolon, which makes 10.
    EXPECT_LE(nom.size(), 10u);
    suite = const_cast<TEntitesHtml&>(t).CleSuivante(cle);
  }
  struct TCas {
    const char* Nom;
    std::uint32_t Code;
  };
  // 160 and 255 are the two ends of the Latin-1 names; the others sample the symbols and the
  // special characters, so a shifted row would show.
  for (const TCas& c : {TCas{"&nbsp;", 160}, TCas{"&yuml;", 255}, TCas{"&fnof;", 402},
                        TCas{"&thetasym;", 977}, TCas{"&piv;", 982}, TCas{"&diams;", 9830},
                        TCas{"&quot;", 34}, TCas{"&OElig;", 338}, TCas{"&euro;", 8364}}) {
    std::uint32_t code = 0;
    EXPECT_TRUE(t.CleDeValeur(c.Nom, code)) << c.Nom;
    EXPECT_EQ(code, c.Code) << c.Nom;
  }
}

TEST(EntiteHtml, ACharacterGivesItsNameItsNumberOrItself) {
  const TEntitesHtml& t = EntitesHtmlParDefaut();
  struct TCas {
    char16_t Code;
    const char* Html;
  };
  // Codes are Unicode, not Windows-1252: 128 is a control character without a name and gives
  // &#128;, while the euro is 8364. The apostrophe (39) has no name in HTML 4.01 and is ASCII, so
  // it stays itself.
  for (const TCas& c : {TCas{233, "&eacute;"}, TCas{8364, "&euro;"}, TCas{38, "&amp;"},
                        TCas{65, "A"}, TCas{128, "&#128;"}, TCas{39, "'"}, TCas{201, "&Eacute;"},
                        TCas{0x263A, "&#9786;"}})
    EXPECT_EQ(t.CaractereEnHtml(c.Code), c.Html) << static_cast<int>(c.Code);
}

// A null Sortie sends the case to the branch that expects EConvertError, so an expected empty
// result has to be written "" and not nullptr.
struct TCasConversion {
  const char* Entree;
  const char* Sortie;   // nullptr: the conversion raises
  const char* Message;  // the error's message
};

TEST(EntiteHtml, NamesBecomeNumbersAndBadReferencesSayWhereTheyAre) {
  const TEntitesHtml& t = EntitesHtmlParDefaut();
  // Positions count from 1 and point at the ampersand: in 'ab&#-1;' it is the third character. An
  // unknown name is reported without a position. Names are case-sensitive, so &EURO; is unknown
  // although &euro; exists. A number must fit in 16 bits: 65535 passes, 70000 does not.
  const TCasConversion cas[] = {
      {"a&eacute;b", "a&#233;b", nullptr},
      {"x&#65;y", "x&#65;y", nullptr},
      {"&Eacute;&eacute;", "&#201;&#233;", nullptr},
      {"&amp;&lt;&#65535;", "&#38;&#60;&#65535;", nullptr},
      {"", "", nullptr},
      {"a & b", nullptr, "Une entité html n'est pas terminée dans la chaîne 'a & b' à la position 3"},
      {"&foo;", nullptr, "L'entité HTML '&foo;' est inconnue"},
      {"&EURO;", nullptr, "L'entité HTML '&EURO;' est inconnue"},
      {"&#70000;", nullptr, "L'entité HTML '&#70000;' est invalide, chaîne '&#70000;', position 1"},
      {"ab&#-1;", nullptr, "L'entité HTML '&#-1;' est invalide, chaîne 'ab&#-1;', position 3"},
      {"&#;", nullptr, "L'entité HTML '&#;' est invalide, chaîne '&#;', position 1"},
      {"&#x41;", nullptr, "L'entité HTML '&#x41;' est invalide, chaîne '&#x41;', position 1"},
      // Halves of a surrogate pair are no character of any code page.
      {"z&#55296;", nullptr, "L'entité HTML '&#55296;' est invalide, chaîne 'z&#55296;', position 2"},
      {"&#57343;", nullptr, "L'entité HTML '&#57343;' est invalide, chaîne '&#57343;', position 1"},
  };
  for (const TCasConversion& c : cas) {
    if (c.Sortie) {
      EXPECT_EQ(t.EntitesNommeesEnNumeriques(c.Entree), c.Sortie) << c.Entree;
    } else {
      // EXPECT_THROW would check only the type; catching the exception lets the test compare the
      // whole message, position included.
      try {
        (void)t.EntitesNommeesEnNumeriques(c.Entree);
        ADD_FAILURE() << c.Entree;
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.Message);
      }
    }
  }
}

TEST(EntiteHtml, NumbersWithANameBecomeTheName) {
  const TEntitesHtml& t = EntitesHtmlParDefaut();
  // 128 has no name and keeps its number, and a reference that is already named passes through
  // unchanged.
  const TCasConversion cas[] = {
      {"&#233;&#128;", "&eacute;&#128;", nullptr},
      {"a&#38;b&amp;", "a&amp;b&amp;", nullptr},
      {"", "", nullptr},
      {"x&#233", nullptr, "Une entité html n'est pas terminée dans la chaîne 'x&#233' à la position 2"},
      {"&#56320;", nullptr, "L'entité HTML '&#56320;' est invalide, chaîne '&#56320;', position 1"},
  };
  for (const TCasConversion& c : cas) {
    if (c.Sortie) {
      EXPECT_EQ(t.EntitesNumeriquesEnNommees(c.Entree), c.Sortie) << c.Entree;
    } else {
      EXPECT_THROW((void)t.EntitesNumeriquesEnNommees(c.Entree), EConvertError) << c.Entree;
    }
  }
  // Only references are rewritten: the euro written as a character stays a character, the one
  // written as &#8364; gets its name.
  EXPECT_EQ(t.EntitesNumeriquesEnNommeesUnicode(u"\u20AC&#8364;"), u"\u20AC&euro;");
}

TEST(EntiteHtml, AFragmentWritesInEachPageWhatThePageCannotHoldAsReferences) {
  struct TCas {
    const char* Texte;  // Windows-1252
    int Page;
    const char* Html;
  };
  // The <b> comes out as it went in, because a fragment's text is already HTML and its markup is
  // not escaped. Page 0 gives the same result here as CP_ANSI.
  const TCas cas[] = {
      {"Réunion <b>", PagesDeCode::CP_US_ASCII, "R&eacute;union <b>"},
      {"Réunion <b>", PagesDeCode::CP_ANSI, "Réunion <b>"},
      {"Réunion <b>", 0, "Réunion <b>"},
      {"Cœur 5 € ’", PagesDeCode::CP_US_ASCII, "C&oelig;ur 5 &euro; &rsquo;"},
      // ISO-8859-15 holds the euro and œ at other places, not the quote.
      {"Cœur 5 € ’", PagesDeCode::CP_ISO_8859_15, "C\xBDur 5 \xA4 &rsquo;"},
      {"", PagesDeCode::CP_US_ASCII, ""},
  };
  for (const TCas& c : cas) {
    TFragmentHtml f;
    f.SetUTF8(Utf8(c.Texte));
    EXPECT_EQ(f.GetChaineCodePage(c.Page), c.Html) << c.Texte << " " << c.Page;
  }
  // A character beyond 16 bits has no reference the program reads back.
  TFragmentHtml f;
  // These four bytes are U+1F600, a surrogate pair in UTF-16; the pair gives one question mark,
  // not two.
  f.SetUTF8("a\xF0\x9F\x98\x80z");
  EXPECT_EQ(f.GetChaineCodePage(PagesDeCode::CP_US_ASCII), "a?z");
}

TEST(EntiteHtml, AFragmentReadsHtmlAndKeepsTheMarkupEscaped) {
  struct TCas {
    const char* Html;
    int Page;
    const char* Texte;  // Windows-1252
  };
  // References to markup characters stay references, otherwise &lt;b&gt; would turn into a real
  // tag. &#34; takes its name &quot;, and &#65; stays a number because A has no name.
  const TCas cas[] = {
      {"caf&eacute; &amp; th&#233;", PagesDeCode::CP_ANSI, "café &amp; thé"},
      {"R&eacute;union &lt;b&gt; &#34;x&#34; &#65;", PagesDeCode::CP_US_ASCII,
       "Réunion &lt;b&gt; &quot;x&quot; &#65;"},
      {"\xE9t\xE9 &euro;", PagesDeCode::CP_ANSI, "été €"},
      {"", PagesDeCode::CP_US_ASCII, ""},
  };
  for (const TCas& c : cas) {
    TFragmentHtml f;
    f.SetChaineCodePage(c.Page, c.Html);
    EXPECT_EQ(f.GetUTF8(), Utf8(c.Texte)) << c.Html;
  }
  TFragmentHtml f;
  f.SetChaineCodePage(PagesDeCode::CP_US_ASCII, "a&#55296;b");
  // 55296 is 0xD800, the first surrogate. SetChaineCodePage accepts it without raising; the
  // conversion, and so the error, waits for GetUTF8.
  EXPECT_THROW((void)f.GetUTF8(), EConvertError);
  TFragmentHtml g;
  g.SetChaineCodePage(PagesDeCode::CP_US_ASCII, "a&#65535;b");
  // 65535 is 0xFFFF, written EF BF BF in UTF-8. The literal is cut before b because b is a
  // hexadecimal digit and would be read as part of the escape.
  EXPECT_EQ(g.GetUTF8(), "a\xEF\xBF\xBF" "b");
}

TEST(EntiteHtml, AFragmentUsesItsOwnTable) {
  TEntitesHtml propre;
  // The fragments below refer to this very table, as the address check shows, so it has to outlive
  // them.
  propre.Associer(233, "");  // no name for é any more
  TFragmentHtml f(&propre);
  EXPECT_EQ(&f.Entites(), &propre);
  f.SetUTF8(Utf8("é€"));
  // Without a name é falls back to its number, while the euro keeps the name it has in a new
  // table.
  EXPECT_EQ(f.GetChaineCodePage(PagesDeCode::CP_US_ASCII), "&#233;&euro;");
  TFragmentHtml g(&propre);
  g.SetChaineCodePage(PagesDeCode::CP_US_ASCII, "&eacute;");
  // The same missing name works in the other direction too: &eacute; is now unknown and the read
  // raises.
  EXPECT_THROW((void)g.GetUTF8(), EConvertError);
  EXPECT_EQ(&TFragmentHtml().Entites(), &EntitesHtmlParDefaut());
}

TEST(EntiteHtml, PlainTextBecomesAsciiHtml) {
  struct TCas {
    const char* Texte;
    const char* Html;
  };
  // Only &, < and > are escaped, so quotes stay. A text that looks like a reference is still plain
  // text: its & becomes &amp; and the reader sees &eacute; literally.
  for (const TCas& c : {TCas{"Salle <B> & Cie", "Salle &lt;B&gt; &amp; Cie"},
                        TCas{"Été", "&Eacute;t&eacute;"}, TCas{"\"M'\"", "\"M'\""},
                        TCas{"5 € – œ", "5 &euro; &ndash; &oelig;"},
                        TCas{"&eacute;", "&amp;eacute;"}, TCas{"", ""}})
    EXPECT_EQ(TexteVersHtmlAscii(c.Texte), c.Html) << c.Texte;
  // Every byte gives what the slow road gives: the replacements, then the
  // text through UTF-8 into a US-ASCII fragment.
  for (int o = 1; o < 256; ++o) {
    std::string texte = "a";
    texte += static_cast<char>(o);
    std::string echappe;
    for (char c : texte) {
      // Going character by character keeps the ampersands of the added references from being
      // escaped a second time.
      if (c == '&') echappe += "&amp;";
      else if (c == '<') echappe += "&lt;";
      else if (c == '>') echappe += "&gt;";
      else echappe += c;
    }
    TFragmentHtml f;
    f.SetUTF8(Utf8(echappe));
    const std::string attendu = f.GetChaineCodePage(PagesDeCode::CP_US_ASCII);
    EXPECT_EQ(TexteVersHtmlAscii(texte), attendu) << o;
    // The cast matters: where char is signed, a byte from 0x80 up is negative and would pass the
    // comparison.
    for (char c : attendu) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << o;
  }
}

TEST(EntiteHtml, TheDictionaryGivesItsTextsAsHtml) {
  static const Traduction::TTexte textes[] = {
      {"TestEntiteHtml_Reunion", "Réunion € <b>"},
  };
  Traduction::AjouterTextes(textes);
  EXPECT_EQ(Traduction::TraduireEnHtml("TestEntiteHtml_Reunion", PagesDeCode::CP_US_ASCII),
            "R&eacute;union &euro; <b>");
  EXPECT_EQ(Traduction::TraduireEnHtml("TestEntiteHtml_Reunion", 0), "Réunion € <b>");
  EXPECT_EQ(Traduction::TraduireEnHtml("TestEntiteHtml_Absente", PagesDeCode::CP_US_ASCII), "");
  // A known key with a page number that does not exist raises, whereas an absent key just gives an
  // empty text.
  EXPECT_THROW((void)Traduction::TraduireEnHtml("TestEntiteHtml_Reunion", 4242), EConvertError);
  // Another language: the entry's HTML follows its new text.
  const auto fichier = std::filesystem::path(testing::TempDir()) / "langue-html.txt";
  {
    // The inner block closes the stream, so the content is on disk before ChargerLangue reads it.
    std::ofstream f(fichier, std::ios::binary);
    // A tab separates the key from its text. The language file is UTF-8, unlike the texts given to
    // AjouterTextes above.
    f << "TestEntiteHtml_Reunion\tR" << "\xC3\xA9" << "union \xC5\x93 <b>\n";
  }
  ASSERT_TRUE(Traduction::ChargerLangue(fichier).Lu);
  EXPECT_EQ(Traduction::TraduireEnHtml("TestEntiteHtml_Reunion", PagesDeCode::CP_US_ASCII),
            "R&eacute;union &oelig; <b>");
  // Other tests in the process use the same dictionary, so the French texts must come back; the
  // HTML has to follow this change as well.
  Traduction::RevenirAuFrancais();
  EXPECT_EQ(Traduction::TraduireEnHtml("TestEntiteHtml_Reunion", PagesDeCode::CP_US_ASCII),
            "R&eacute;union &euro; <b>");
  std::filesystem::remove(fichier);
}

}  // namespace
}  // namespace zem
