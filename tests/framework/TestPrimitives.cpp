// The building blocks every record and message relies on: counted strings,
// sets in file layout, dates, formatting, code pages and French collation.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/ShortString.h"
#include "framework/TexteLocale.h"

namespace zem {
namespace {

TEST(ShortString, LayoutAndCut) {
  // The value is copied as raw bytes, so its size must be exact: one byte of length and 30 of
  // characters make 31, with no padding.
  static_assert(std::is_trivially_copyable_v<ShortString<30>>);
  static_assert(sizeof(ShortString<30>) == 31);
  ShortString<5> s;
  // Fills the object with a visible value first, so that bytes the assignment fails to clear would
  // be noticed.
  std::memset(&s, 0xCC, sizeof s);
  s = "Dupont";
  // "Dupont" has six characters for a capacity of five: the text is cut without an error, and the
  // length is that of what was kept.
  EXPECT_EQ(s.Longueur, 5);
  EXPECT_EQ(s.str(), "Dupon");
  s = std::string("a\0b", 3);  // a NUL is data
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.vue(), std::string_view("a\0b", 3));
  EXPECT_EQ(s.Caracteres[3], 0);  // tail cleared so equal values are equal bytes
  ShortString<5> t("a\0b");
  EXPECT_FALSE(s == t);  // "a\0b" built from a C string stops at the NUL
}

TEST(ShortString, CorruptLengthNeverReadsPastCapacity) {
  ShortString<3> s{};
  s.Longueur = 200;  // as a corrupt file could leave it
  // The size is limited to the capacity, here 3 for a stored length of 200, so readers that go by
  // size() stay inside the array.
  EXPECT_EQ(s.size(), 3u);
}

TEST(Ensemble, WeekSetLayout) {
  const auto annee = TypeDomaineHebdomadaire::Plein();
  // Week n is bit n mod 8 of byte n / 8. Bit 0 of the first byte stays clear as there is no week
  // 0, and the last byte, which starts at 48, stops at bit 4, week 52.
  const std::array<std::uint8_t, 7> attendu{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  EXPECT_EQ(annee.Octets, attendu);
  TypeDomaineHebdomadaire d{1, 8, 9, 52};
  // Week 1 is bit 1 of byte 0, giving 0x02. Weeks 8 and 9 are bits 0 and 1 of byte 1, giving 0x03.
  // Week 52 is bit 4 of byte 6, giving 0x10.
  EXPECT_EQ(d.Octets[0], 0x02);
  EXPECT_EQ(d.Octets[1], 0x03);
  EXPECT_EQ(d.Octets[6], 0x10);
  EXPECT_EQ(d.Cardinal(), 4);
  EXPECT_FALSE(d.Contient(0));
  EXPECT_FALSE(d.Contient(53));
  d.Inclure(0);  // out of range: ignored
  d.Inclure(60);
  EXPECT_EQ(d.Cardinal(), 4);
  EXPECT_EQ(d.EnChaine(), "[1,8..9,52]");
  // The complement stays within weeks 1 to 52. If it turned over whole bytes, the spare bits at
  // both ends would be set and the result would differ from the empty set.
  EXPECT_EQ(annee.Complement(), TypeDomaineHebdomadaire());
  // The question is whether the object is contained in the argument, hence the opposite answers
  // when the two change places.
  EXPECT_TRUE(d.Inclus(annee));
  EXPECT_FALSE(annee.Inclus(d));
}

TEST(Ensemble, OperationsAndText) {
  BitSet a{0, 1, 2, 5};
  EXPECT_EQ(a.EnChaine(), "[0..2,5]");
  EXPECT_EQ(BitSet().EnChaine(), "[]");
  BitSet b{2, 5, 31};
  EXPECT_EQ((a + b).EnChaine(), "[0..2,5,31]");
  EXPECT_EQ((a * b).EnChaine(), "[2,5]");
  EXPECT_EQ((a - b).EnChaine(), "[0..1]");
  // 31 is bit 7 of byte 3.
  EXPECT_EQ(b.Octets[3], 0x80);
  // A set starting past a byte boundary keeps the bits of that first byte in place.
  Ensemble<10, 20> c{10, 20};
  // The storage starts at the byte that holds the lower bound, so bit 0 stands for 8 and not for
  // 10. Then 10 is bit 2 of the first byte (0x04), and 20 is bit 4 of the second (0x10).
  static_assert(sizeof(c) == 2);
  EXPECT_EQ(c.Octets[0], 0x04);
  EXPECT_EQ(c.Octets[1], 0x10);
}

TEST(DateHeure, Origin) {
  // Dates are counts of days from 30 December 1899, so 1 January 1900 is 2.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  int a, m, j;
  // -1.5 gives day -1, 29 December; rounding down would give the 28th. The sum that follows packs
  // year, month and day into one number, so that one comparison checks all three.
  DecodeDate(-1.5, a, m, j);  // before the origin: the day part truncates toward zero
  EXPECT_EQ(a * 10000 + m * 100 + j, 18991229);
  DecodeDate(45292.75, a, m, j);
  EXPECT_EQ(a * 10000 + m * 100 + j, 20240101);
  // Days are numbered from 1 for Sunday to 7 for Saturday.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2);  // a Monday
  EXPECT_EQ(DayOfWeek(0), 7);                       // a Saturday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  // 1900 divides by 100 but not by 400 and is no leap year; 2000 is one.
  EXPECT_EQ(JoursDansMois(1900, 2), 28);
  EXPECT_EQ(JoursDansMois(2000, 2), 29);
  int h, n, s, ms;
  // The last millisecond of the day must survive its passage through a fraction of a day. Plain
  // truncation on the way back could lose it.
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235959999);
}

TEST(DateHeure, ReplaceableClock) {
  // The previous clock is kept and put back below, because the replacement holds for the whole
  // program and would reach the tests that follow.
  auto precedente = DefinirHorloge([] { return 45000.25; });
  EXPECT_EQ(Now(), 45000.25);
  EXPECT_EQ(Date(), 45000.0);
  EXPECT_EQ(Time(), 0.25);
  DefinirHorloge(precedente);
  EXPECT_GT(Now(), 45000.0);
}

TEST(Format, Cases) {
  struct Cas {
    std::string attendu;
    std::string obtenu;
  };
  // A precision on an integer adds zeros after the sign, while a width adds spaces. Decimals use a
  // comma and thousands a no-break space, 0xA0. That literal is cut in pieces because a
  // hexadecimal escape would otherwise swallow the digits after it.
  const Cas cas[] = {
      {"[     7 ] ", Format("[ %5d ] ", 7)},
      {"[ 12345 ] x", Format("[ %5d ] %s", 12345, "x")},
      {"007", Format("%.3d", 7)},
      {"-007", Format("%.3d", -7)},
      {"ab   |", Format("%-5s|", "ab")},
      {"   ab|", Format("%5s|", "ab")},
      {"abc", Format("%.3s", "abcdef")},
      {"3,14", Format("%f", 3.14159)},
      {"3,1416", Format("%.4f", 3.14159)},
      {"-0,50", Format("%f", -0.5)},
      {"1\xA0"
       "234\xA0"
       "567,89",
       Format("%n", 1234567.891)},
      {"FF", Format("%x", 255)},
      {"FFFFFFFF", Format("%x", -1)},
      {"00FF", Format("%.4x", 255)},
      {"4294967295", Format("%u", -1)},
      {"100%", Format("%d%%", 100)},
      {"b a", Format("%1:s %0:s", "a", "b")},
      {"  42", Format("%*d", 4, 42)},
      {"b", Format("%*:s", 2, "a", "b")},   // the index taken from an argument
      {"x  |", Format("%0:-*s|", 3, "x")},  // index, left, width from an argument
      {"3,1", Format("%.*f", 1, 3.14)},
      {"1,5", Format("%g", 1.5)},
      {"1E+20", Format("%g", 1e20)},
      {"1,00000000000000E+002", Format("%e", 100.0)},
      {"Table COURS NbNetXi = 3 NbXiCree = 2",
       Format("Table %s NbNetXi = %d NbXiCree = %d", std::string("COURS"), 3, 2)},
      {"x", Format("%s", 'x')},
      {"-9223372036854775808", Format("%d", INT64_MIN)},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
}

TEST(Format, ArgumentChecks) {
  // An argument of another kind is refused, not converted: even an integer given to "%f" throws.
  EXPECT_THROW(Format("%d", "texte"), EConvertError);
  EXPECT_THROW(Format("%s", 12), EConvertError);
  EXPECT_THROW(Format("%f", 12), EConvertError);
  EXPECT_THROW(Format("%d %d", 1), EConvertError);
  EXPECT_THROW(Format("%", 1), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
  EXPECT_THROW(Format("%*d", "a", 1), EConvertError);
  // An excessive width is an error too, rather than a request for a text of that length.
  EXPECT_THROW(Format("%999999999d", 1), EConvertError);
  try {
    Format("%d", "x");
    // Reached if nothing was thrown; without it the test would pass with the message unchecked.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "Format '%d' incorrect ou incompatible avec l'argument");
  }
}

TEST(Format, DateTime) {
  const TDateTime d = EncodeDate(2026, 9, 1) + EncodeTime(8, 5, 3, 0);
  EXPECT_EQ(FormatDateTime("dd/mm/yy hh:nn:ss", d), "01/09/26 08:05:03");
  EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy", d), "mardi 1 septembre 2026");
  EXPECT_EQ(FormatDateTime("ddd dd mmm", EncodeDate(2026, 2, 5)), "jeu. 05 févr.");
  EXPECT_EQ(FormatDateTime("hh'h'mm", d), "08h05");  // m after an hour is minutes
  EXPECT_EQ(FormatDateTime("\"le\" d/m", d), "le 1/9");
}

TEST(Format, NumberConversions) {
  struct Cas {
    const char* texte;
    bool ok;
    int valeur;
  };
  // Surrounding spaces and a plus sign are accepted, and "$" introduces hexadecimal: $1F is 31.
  // One past the largest 32-bit value is refused instead of wrapping round.
  const Cas cas[] = {{"12", true, 12},         {" -7 ", true, -7},
                     {"$1F", true, 31},        {"2147483647", true, INT32_MAX},
                     {"2147483648", false, 0}, {"", false, 0},
                     {"1,5", false, 0},        {"abc", false, 0},
                     {"+3", true, 3}};
  for (const Cas& c : cas) {
    int v = -1;
    EXPECT_EQ(TryStrToInt(c.texte, v), c.ok) << c.texte;
    // The value is looked at on success alone, so nothing here fixes what a failed conversion
    // leaves in it.
    if (c.ok) {
      EXPECT_EQ(v, c.valeur) << c.texte;
    }
  }
  EXPECT_THROW(StrToInt("x"), EConvertError);
  EXPECT_EQ(StrToIntDef("x", 9), 9);
  double d = 0;
  EXPECT_TRUE(TryStrToFloat("1,25", d));
  EXPECT_EQ(d, 1.25);
  // Both the comma and the point are read as the decimal mark, though writing uses the comma.
  EXPECT_TRUE(TryStrToFloat("1.25", d));
  EXPECT_FALSE(TryStrToFloat("1,2,5", d));
  EXPECT_EQ(FloatToStr(0.1), "0,1");
  EXPECT_EQ(FloatToStr(2.0), "2");
}

// The tables against the C library's own converters, byte by byte.
std::string ParIconv(const std::string& texte, const char* de, const char* vers) {
  // iconv_open takes the target first and the source second, the reverse of this function's own
  // parameters.
  iconv_t cd = iconv_open(vers, de);
  // Failures return marker texts, so that a comparison fails with a readable cause instead of an
  // empty string.
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv?>";
  std::string entree = texte;
  // Four bytes for each byte of input are enough for one character of UTF-8.
  std::string sortie(texte.size() * 4 + 4, '\0');
  char* in = entree.data();
  size_t inLeft = entree.size();
  char* out = sortie.data();
  size_t outLeft = sortie.size();
  const size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
  // Closed before the result is examined, so the failing path releases the descriptor as well.
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "<erreur>";
  sortie.resize(sortie.size() - outLeft);
  return sortie;
}

TEST(PagesDeCode, TablesMatchTheSystemConverters) {
  struct Page {
    int numero;
    const char* nom;
  };
  for (const Page p :
       {Page{PagesDeCode::CP_OEM, "CP850"}, Page{PagesDeCode::CP_ISO_8859_15, "ISO-8859-15"},
        Page{PagesDeCode::CP_ANSI, "CP1252"}}) {
    // The counter is an int: a char could not reach 256 and end the loop. Bytes below 0x20 are not
    // compared here.
    for (int b = 0x20; b < 256; ++b) {
      if (p.numero == PagesDeCode::CP_ANSI &&
          (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D))
        continue;  // left undefined by the system's table
      if (p.numero == PagesDeCode::CP_OEM && b == 0x7F) continue;
      const std::string octet(1, static_cast<char>(b));
      const std::string utf8 = PagesDeCode::Convertir(octet, p.numero, PagesDeCode::CP_UTF8);
      EXPECT_EQ(utf8, ParIconv(octet, p.nom, "UTF-8")) << p.nom << " " << b;
      // The way back must give the same byte, so no two bytes of a page may share one character.
      EXPECT_EQ(PagesDeCode::Convertir(utf8, PagesDeCode::CP_UTF8, p.numero), octet)
          << p.nom << " " << b;
    }
  }
}

TEST(PagesDeCode, RoundTripsAndUnmapped) {
  std::string tout;
  for (int b = 0; b < 256; ++b) tout += static_cast<char>(b);
  // All 256 values go there and back, including NUL and the bytes the previous test leaves aside
  // for the ANSI page.
  EXPECT_EQ(PagesDeCode::Utf8VersAnsi(PagesDeCode::AnsiVersUtf8(tout)), tout);
  EXPECT_EQ(PagesDeCode::Utf16VersAnsi(PagesDeCode::AnsiVersUtf16(tout)), tout);
  // The expected bytes hold because accented literals are stored here in Windows-1252, one byte
  // for each character. Saving or compiling this source in another encoding would break this test.
  EXPECT_EQ(PagesDeCode::AnsiVersUtf8("é€"), "\xC3\xA9\xE2\x82\xAC");
  // Characters that Windows-1252 lacks, and broken UTF-8, become "?".
  EXPECT_EQ(PagesDeCode::Utf8VersAnsi("\xCE\xB1-\xF0\x9F\x98\x80-\xC3"), "?-?-?");
  EXPECT_EQ(PagesDeCode::Convertir("Œuvre €", PagesDeCode::CP_ANSI, PagesDeCode::CP_OEM),
            "?uvre ?");
  EXPECT_EQ(PagesDeCode::Convertir("Œuvre €", PagesDeCode::CP_ANSI, PagesDeCode::CP_ISO_8859_15),
            "\xBCuvre \xA4");
  EXPECT_EQ(PagesDeCode::Convertir("Élève", PagesDeCode::CP_ANSI, PagesDeCode::CP_OEM),
            "\x90l\x8Ave");
  try {
    PagesDeCode::Convertir("x", 437, PagesDeCode::CP_ANSI);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "La page de code 437 n'est pas installée");
  }
}

TEST(TexteLocale, FrenchOrder) {
  std::vector<std::string> noms = {"Zoé",  "élodie", "Eric", "Émile", "cote",
                                   "côte", "coté",   "Côté", "abc",   "ABD"};
  // A strict "less than zero" is what std::sort requires: equal names must not be declared before
  // one another.
  std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    return ComparerTexteLocale(a, b, true) < 0;
  });
  // Accents come after their letter; case does not order when ignored.
  const std::vector<std::string> attendu = {"abc",  "ABD",    "cote",  "coté", "côte",
                                            "Côté", "élodie", "Émile", "Eric", "Zoé"};
  // Letters are compared before accents, so "élodie" and "Émile" precede "Eric" by l, m and r.
  // Between "coté" and "côte" the first accent met from the left decides, and o comes before ô.
  EXPECT_EQ(noms, attendu);
  EXPECT_EQ(ComparerTexteLocale("élodie", "Eric", true), -1);
  EXPECT_EQ(ComparerTexteLocale("DUPONT", "dupont", true), 0);
  EXPECT_NE(ComparerTexteLocale("DUPONT", "dupont", false), 0);
  EXPECT_EQ(ComparerTexteLocale("Dupont", "Dupond", true), 1);
  EXPECT_EQ(ComparerTexteLocale("", "a", true), -1);
  EXPECT_EQ(ComparerTexteLocale("é", "e", true), 1);  // accents still count
  for (std::size_t i = 0; i + 1 < noms.size(); ++i)
    EXPECT_LE(ComparerTexteLocale(noms[i], noms[i + 1], true), 0) << noms[i] << " " << noms[i + 1];
}

TEST(TexteLocale, Case) {
  // The sharp s has no capital in the code page and is kept as it is.
  EXPECT_EQ(MajusculesAnsi("élève œuf ÿ ß"), "ÉLÈVE ŒUF Ÿ ß");
  EXPECT_EQ(MinusculesAnsi("ÉLÈVE ŒUF Ÿ"), "élève œuf ÿ");
  // These two signs are 0x20 apart in the code page, like a capital and its small letter, but they
  // are not letters and must not be exchanged.
  EXPECT_EQ(MajusculesAnsi("÷×"), "÷×");
}

}  // namespace
}  // namespace zem
