// Unicode text in two forms, the US-ASCII best fit, version comparisons and
// line ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ChaineUnicode.h"
#include "framework/Exceptions.h"
#include "framework/PagesDeCode.h"
#include "framework/RetourChariot.h"
#include "framework/Version.h"

namespace zem {
namespace {

// Counts the conversions, to show which reads convert and which do not.
class TChaineComptee : public TChaineUnicode {
 public:
  int VersUnicodeAppels = 0;
  int DepuisUnicodeAppels = 0;

 protected:
  std::u16string VersUnicode(std::string_view texte, int page) override {
    ++VersUnicodeAppels;
    return TChaineUnicode::VersUnicode(texte, page);
  }
  std::string DepuisUnicode(std::u16string_view texte, int page) override {
    ++DepuisUnicodeAppels;
    return TChaineUnicode::DepuisUnicode(texte, page);
  }
};

// A subclass whose UTF-8 conversions are replaced: the object must go through them.
class TChaineMajuscules : public TChaineUnicode {
 protected:
  std::string VersUTF8(std::string_view texte, int page) override {
    std::string r = TChaineUnicode::VersUTF8(texte, page);
    for (char& c : r)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return r;
  }
};

TEST(ChaineUnicode, NewObjectIsEmptyAndUpToDate) {
  TChaineUnicode s;
  EXPECT_EQ(s.Etat(), 2);
  EXPECT_EQ(s.CodePage(), 0);
  EXPECT_EQ(s.GetUTF8(), "");
  EXPECT_EQ(s.GetChaineCodePage(1252), "");
}

TEST(ChaineUnicode, CodePageFormToUtf8AndBackWithoutConvertingAgain) {
  TChaineComptee s;
  s.SetChaineCodePage(1252, "é");
  EXPECT_EQ(s.Etat(), 0);
  EXPECT_EQ(s.GetUTF8(), "\xC3\xA9");
  EXPECT_EQ(s.Etat(), 2);
  // VersUTF8 goes to this class's VersUnicode directly, not through the override.
  EXPECT_EQ(s.VersUnicodeAppels, 0);
  EXPECT_EQ(s.GetChaineCodePage(1252), "é");
  EXPECT_EQ(s.Etat(), 2);
  EXPECT_EQ(s.GetUTF8(), "\xC3\xA9");
}

TEST(ChaineUnicode, ReadingInAnotherCodePageGoesThroughUtf8) {
  TChaineUnicode s;
  s.SetChaineCodePage(1252, "\x80 \x9C");  // euro sign, oe ligature
  EXPECT_EQ(s.GetChaineCodePage(65001), "\xE2\x82\xAC \xC5\x93");
  EXPECT_EQ(s.CodePage(), 65001);
  EXPECT_EQ(s.GetChaineCodePage(28605), "\xA4 \xBD");  // their ISO-8859-15 bytes
  EXPECT_EQ(s.GetChaineCodePage(850), "? ?");          // CP850 has neither
  EXPECT_EQ(s.GetChaineCodePage(1252), "\x80 \x9C");   // nothing was lost on the way
}

TEST(ChaineUnicode, SettersOnlyMarkChangesWhenSomethingChanged) {
  TChaineUnicode s;
  s.SetChaineCodePage(1252, "abc");
  s.GetUTF8();
  s.SetChaineCodePage(1252, "abc");  // same page, same text: still up to date
  EXPECT_EQ(s.Etat(), 2);
  s.SetUTF8("abc");
  EXPECT_EQ(s.Etat(), 2);
  s.SetUTF8("abd");
  EXPECT_EQ(s.Etat(), 1);
  s.SetChaineCodePage(1252, "abc");  // state 1: the code-page form takes over
  EXPECT_EQ(s.Etat(), 0);
  EXPECT_EQ(s.GetUTF8(), "abc");
}

TEST(ChaineUnicode, ChangingThePageKeepsTheTextThroughUtf8) {
  TChaineUnicode s;
  s.SetChaineCodePage(850, "\x82t\x82");  // "été" in CP850
  s.SetPageDeCode(1252);
  EXPECT_EQ(s.Etat(), 1);
  EXPECT_EQ(s.GetChaineCodePage(1252), "été");
}

TEST(ChaineUnicode, ReplacedConversionsAreUsed) {
  TChaineMajuscules s;
  s.SetChaineCodePage(1252, "abc");
  EXPECT_EQ(s.GetUTF8(), "ABC");
}

TEST(ChaineUnicode, UsAsciiBestFitBothWays) {
  struct Cas {
    const char* utf8;
    const char* ascii;
  };
  const std::vector<Cas> cas = {
      {"\xC3\xA9l\xC3\xA8ve", "eleve"},  // élève
      {"\xC3\x80 l'\xC3\x89"
       "cole",
       "A l'Ecole"},                                                      // À l'École
      {"Fran\xC3\xA7oise \xE2\x80\x93 No\xC3\xABl", "Francoise - Noel"},  // en dash
      {"\xC5\x92uvre \xC5\x93uf", "Ouvre ouf"},  // ligatures: one letter each
      {"\xE2\x80\x9C"
       "cit\xC3\xA9\xE2\x80\x9D \xE2\x80\x99",
       "\"cite\" '"},
      {"\xC2\xAB"
       "a\xC2\xA0"
       "b\xC2\xBB",
       "<a b>"},                             // guillemets, no-break space
      {"\xE2\x82\xAC \xE4\xB8\xAD", "? ?"},  // euro sign, a CJK ideograph
      {"\xF0\x9F\x98\x80", "?"},             // outside the basic plane
  };
  for (const Cas& c : cas) {
    TChaineUnicode s;
    s.SetUTF8(c.utf8);
    EXPECT_EQ(s.GetChaineCodePage(20127), c.ascii) << c.utf8;
  }
  // In the other direction every byte of 128 or more is "?".
  TChaineUnicode s;
  s.SetChaineCodePage(20127, "a\xE9z\x80");
  EXPECT_EQ(s.GetUTF8(), "a?z?");
}

TEST(ChaineUnicode, BestFitTableGivesOnlyPrintableAscii) {
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    const char f = ChaineUnicode::FormeAscii(c);
    if (f != 0) {
      EXPECT_GE(f, 0x20) << std::hex << static_cast<unsigned>(c);
      EXPECT_LT(f, 0x7F) << std::hex << static_cast<unsigned>(c);
    }
  }
  // Every accented letter of Windows-1252 has its bare letter.
  for (int b = 0xC0; b <= 0xFF; ++b) {
    if (b == 0xD7 || b == 0xF7 || b == 0xDE || b == 0xFE) continue;  // x, /, thorn
    EXPECT_NE(ChaineUnicode::FormeAscii(
                  PagesDeCode::CaractereUnicode(static_cast<unsigned char>(b), 1252)),
              0)
        << b;
  }
}

TEST(ChaineUnicode, UnknownCodePageRaisesAndLeavesTheTextOutOfDate) {
  TChaineUnicode s;
  s.SetUTF8("x");
  try {
    s.GetChaineCodePage(37);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "La page de code 37 n'est pas installée");
  }
  // The page asked for stays recorded, its form out of date: a later read tries again.
  EXPECT_EQ(s.CodePage(), 37);
  EXPECT_EQ(s.Etat(), 1);
  EXPECT_THROW(s.GetChaineCodePage(37), EConvertError);
  EXPECT_EQ(s.GetChaineCodePage(1252), "x");

  // From the code-page form: the UTF-8 form keeps its previous value.
  TChaineUnicode t;
  t.SetUTF8("avant");
  t.SetChaineCodePage(37, "y");
  EXPECT_THROW(t.GetUTF8(), EConvertError);
  EXPECT_EQ(t.Etat(), 0);
  EXPECT_THROW(t.SetPageDeCode(1252), EConvertError);
  EXPECT_EQ(t.CodePage(), 37);
  EXPECT_EQ(t.Etat(), 0);
}

TEST(Version, RecordLayout) {
  static_assert(std::is_trivially_copyable_v<TypeVersion>);
  const TypeVersion v = Version::Creer("ZEM", 12, 0, 9, 2);
  const auto* octets = reinterpret_cast<const unsigned char*>(&v);
  EXPECT_EQ(octets[0], 3);
  EXPECT_EQ(octets[1], 'Z');
  EXPECT_EQ(octets[256], 12);
  EXPECT_EQ(octets[264], 9);
  EXPECT_EQ(octets[268], 2);
}

TEST(Version, Comparisons) {
  struct Cas {
    TypeVersion a;
    std::uint32_t b[4];
    int n;
    bool anterieure, egale, anterieureOuEgale;
  };
  const auto V = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return Version::Creer("", a, b, c, d);
  };
  const std::vector<Cas> cas = {
      {V(6, 0, 9, 9), {6, 1, 0, 0}, 2, true, false, true},
      {V(6, 1, 0, 0), {6, 1, 0, 0}, 2, false, true, true},
      {V(6, 1, 0, 0), {6, 1, 0, 0}, 4, false, true, true},
      {V(12, 0, 6, 1), {12, 0, 9, 2}, 2, false, true, true},
      {V(12, 0, 9, 2), {12, 0, 0, 0}, 2, false, true, true},
      {V(12, 0, 9, 2), {12, 0, 0, 0}, 3, false, false, false},
      {V(12, 0, 9, 1), {12, 0, 9, 2}, 3, false, true, true},
      {V(12, 0, 9, 1), {12, 0, 9, 2}, 4, true, false, true},
      {V(5, 9, 9, 9), {6, 0, 0, 0}, 1, true, false, true},
      {V(7, 0, 0, 0), {6, 9, 9, 9}, 4, false, false, false},
      // Unsigned: a huge number is later, never negative.
      {V(0x80000000u, 0, 0, 0), {1, 0, 0, 0}, 1, false, false, false},
      {V(1, 0, 0, 0), {0xFFFFFFFFu, 0, 0, 0}, 1, true, false, true},
      // No component compared: every comparison is false.
      {V(1, 0, 0, 0), {2, 0, 0, 0}, 0, false, false, false},
      {V(1, 0, 0, 0), {1, 0, 0, 0}, 0, false, false, false},
      // More than four counts as four.
      {V(1, 2, 3, 4), {1, 2, 3, 5}, 9, true, false, true},
  };
  for (const Cas& c : cas) {
    const TypeVersion b = V(c.b[0], c.b[1], c.b[2], c.b[3]);
    SCOPED_TRACE(testing::Message() << c.a.Version << "." << c.a.SousVersion << "." << c.a.Release
                                    << "." << c.a.SousRelease << " vs " << c.b[0] << "." << c.b[1]
                                    << "." << c.b[2] << "." << c.b[3] << " n=" << c.n);
    EXPECT_EQ(Version::EstAnterieure(c.a, b, c.n), c.anterieure);
    EXPECT_EQ(Version::EstAnterieure(c.a, c.b[0], c.b[1], c.b[2], c.b[3], c.n), c.anterieure);
    EXPECT_EQ(Version::EstEgale(c.a, b, c.n), c.egale);
    EXPECT_EQ(Version::EstEgale(c.a, c.b[0], c.b[1], c.b[2], c.b[3], c.n), c.egale);
    EXPECT_EQ(Version::EstAnterieureOuEgale(c.a, c.b[0], c.b[1], c.b[2], c.b[3], c.n),
              c.anterieureOuEgale);
  }
}

TEST(Version, ComparisonsWithAList) {
  const TypeVersion a = Version::Creer("", 12, 0, 9, 2);
  EXPECT_TRUE(Version::EstAnterieure(a, {12, 1}));
  EXPECT_FALSE(Version::EstAnterieure(a, {12}));
  EXPECT_TRUE(Version::EstEgale(a, {12, 0}));
  EXPECT_FALSE(Version::EstEgale(a, {12, 0, 9, 3}));
  EXPECT_TRUE(Version::EstAnterieureOuEgale(a, {12, 0, 9, 2}));
  EXPECT_FALSE(Version::EstAnterieureOuEgale(a, {12, 0, 9, 1}));
  EXPECT_FALSE(Version::EstAnterieure(a, {}));
  EXPECT_FALSE(Version::EstEgale(a, {}));
  EXPECT_FALSE(Version::EstAnterieureOuEgale(a, {}));
}

TEST(RetourChariot, Modes) {
  const std::string quatreLignes = "un\rdeux\ntrois\r\nquatre";
  struct Cas {
    TypeRetourChariot mode;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {FinDeLigneWindows, "un\r\ndeux\r\ntrois\r\nquatre"},
      {FinDeLigneUnix, "un\ndeux\ntrois\nquatre"},
      {FinDeLigneMac, "un\rdeux\rtrois\rquatre"},
      {FinDeLigneHTML, "un<BR/>deux<BR/>trois<BR/>quatre"},
      {FinDeLigneEchappee, "un\\ndeux\\ntrois\\nquatre"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RetourChariot::ConvertirRetoursChariot(quatreLignes, c.mode), c.attendu)
        << int(c.mode);
    EXPECT_EQ(RetourChariot::ConvertirRetoursChariot("sans fin de ligne", c.mode),
              "sans fin de ligne");
    // "\r\r\n" is two line ends, "\n\r" two as well.
    EXPECT_EQ(RetourChariot::ConvertirRetoursChariot("a\r\r\nb\n\rc", c.mode),
              RetourChariot::ConvertirRetoursChariot("a\n\nb\n\nc", c.mode));
  }
  EXPECT_EQ(RetourChariot::ConvertirRetoursChariot("a\r\nb", static_cast<TypeRetourChariot>(7)),
            "a\r\nb");
}

}  // namespace
}  // namespace zem
