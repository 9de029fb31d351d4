#include "framework/PagesDeCode.h"

#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem::PagesDeCode {

namespace {

// Bytes 0x80 to 0xFF of each page. Bytes that Windows leaves undefined in
// 1252 map to the C1 control of the same value, as Windows does, so that any
// byte string survives a round trip.
const char16_t kCp1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

const char16_t kIso885915[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x20AC, 0x00A5, 0x0160, 0x00A7, 0x0161, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x017D, 0x00B5, 0x00B6, 0x00B7, 0x017E, 0x00B9, 0x00BA, 0x00BB,
    0x0152, 0x0153, 0x0178, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

const char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

const char16_t* TableHaute(int page) {
  switch (page) {
    case CP_ANSI:
      return kCp1252;
    case CP_ISO_8859_15:
      return kIso885915;
    case CP_OEM:
      return kCp850;
    default:
      return nullptr;
  }
}

TFormeAscii& FormeAscii() {
  static TFormeAscii forme = nullptr;
  return forme;
}

[[noreturn]] void PageInconnue(int page) {
  throw EConvertError(Format("La page de code %d n'est pas installée", page));
}

// Decodes one code point of UTF-8 at position i; invalid sequences give U+FFFD
// and advance one byte.
char32_t LireUtf8(std::string_view s, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = octet(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int suite = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((c & 0xE0) == 0xC0) {
    suite = 1;
    cp = c & 0x1F;
    minimum = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    suite = 2;
    cp = c & 0x0F;
    minimum = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    suite = 3;
    cp = c & 0x07;
    minimum = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<std::size_t>(suite) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= suite; ++k) {
    const unsigned char d = octet(i + static_cast<std::size_t>(k));
    if ((d & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(suite) + 1;
  return cp;
}

void EcrireUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void EcrireUtf16(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

char32_t LireUtf16(std::u16string_view s, std::size_t& i) {
  const char16_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
    const char16_t d = s[i++];
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (d - 0xDC00);
  }
  if (c >= 0xD800 && c <= 0xDFFF) return 0xFFFD;
  return c;
}

}  // namespace

bool EstConnue(int page) {
  return page == CP_ANSI || page == CP_OEM || page == CP_ISO_8859_15 || page == CP_US_ASCII ||
         page == CP_UTF8;
}

char16_t CaractereUnicode(unsigned char octet, int page) {
  if (octet < 0x80) return octet;
  if (page == CP_US_ASCII) return u'?';
  const char16_t* t = TableHaute(page);
  if (!t) PageInconnue(page);
  return t[octet - 0x80];
}

int OctetDepuisUnicode(char32_t c, int page) {
  if (c < 0x80) return static_cast<int>(c);
  if (page == CP_US_ASCII) {
    const TFormeAscii forme = FormeAscii();
    if (forme) {
      const char f = forme(c);
      if (f > 0) return f;
    }
    return -1;
  }
  const char16_t* t = TableHaute(page);
  if (!t) PageInconnue(page);
  if (c > 0xFFFF) return -1;
  // Pages are small: a linear search over 128 entries is cheap and leaves no
  // second table to keep in step with the first.
  for (int k = 0; k < 128; ++k)
    if (t[k] == c) return 0x80 + k;
  return -1;
}

std::u16string VersUnicode(std::string_view texte, int page) {
  std::u16string r;
  r.reserve(texte.size());
  if (page == CP_UTF8) {
    std::size_t i = 0;
    while (i < texte.size()) EcrireUtf16(LireUtf8(texte, i), r);
    return r;
  }
  if (!EstConnue(page)) PageInconnue(page);
  for (char c : texte) r += CaractereUnicode(static_cast<unsigned char>(c), page);
  return r;
}

std::string DepuisUnicode(std::u16string_view texte, int page) {
  std::string r;
  r.reserve(texte.size());
  if (page == CP_UTF8) {
    std::size_t i = 0;
    while (i < texte.size()) EcrireUtf8(LireUtf16(texte, i), r);
    return r;
  }
  if (!EstConnue(page)) PageInconnue(page);
  std::size_t i = 0;
  while (i < texte.size()) {
    const int o = OctetDepuisUnicode(LireUtf16(texte, i), page);
    r += o < 0 ? '?' : static_cast<char>(o);
  }
  return r;
}

std::string Convertir(std::string_view texte, int source, int destination) {
  if (source == destination && EstConnue(source)) return std::string(texte);
  return DepuisUnicode(VersUnicode(texte, source), destination);
}

std::string AnsiVersUtf8(std::string_view ansi) {
  std::string r;
  r.reserve(ansi.size() + ansi.size() / 4);
  for (char c : ansi) EcrireUtf8(CaractereUnicode(static_cast<unsigned char>(c), CP_ANSI), r);
  return r;
}

std::string Utf8VersAnsi(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int o = OctetDepuisUnicode(LireUtf8(utf8, i), CP_ANSI);
    r += o < 0 ? '?' : static_cast<char>(o);
  }
  return r;
}

std::u16string AnsiVersUtf16(std::string_view ansi) { return VersUnicode(ansi, CP_ANSI); }
std::string Utf16VersAnsi(std::u16string_view utf16) { return DepuisUnicode(utf16, CP_ANSI); }
std::u16string Utf8VersUtf16(std::string_view utf8) { return VersUnicode(utf8, CP_UTF8); }
std::string Utf16VersUtf8(std::u16string_view utf16) { return DepuisUnicode(utf16, CP_UTF8); }

void DefinirFormeAscii(TFormeAscii forme) { FormeAscii() = forme; }

}  // namespace zem::PagesDeCode
