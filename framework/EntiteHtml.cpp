#include "framework/EntiteHtml.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "framework/Exceptions.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

struct TEntite {
  char16_t Code;
  const char* Nom;
};

// The references of HTML 4.01 in the order of its three sets: Latin-1,
// symbols, special characters.
constexpr TEntite kEntites[] = {
    // Latin-1
    {160, "&nbsp;"}, {161, "&iexcl;"}, {162, "&cent;"}, {163, "&pound;"}, {164, "&curren;"},
    {165, "&yen;"}, {166, "&brvbar;"}, {167, "&sect;"}, {168, "&uml;"}, {169, "&copy;"},
    {170, "&ordf;"}, {171, "&laquo;"}, {172, "&not;"}, {173, "&shy;"}, {174, "&reg;"},
    {175, "&macr;"}, {176, "&deg;"}, {177, "&plusmn;"}, {178, "&sup2;"}, {179, "&sup3;"},
    {180, "&acute;"}, {181, "&micro;"}, {182, "&para;"}, {183, "&middot;"}, {184, "&cedil;"},
    {185, "&sup1;"}, {186, "&ordm;"}, {187, "&raquo;"}, {188, "&frac14;"}, {189, "&frac12;"},
    {190, "&frac34;"}, {191, "&iquest;"}, {192, "&Agrave;"}, {193, "&Aacute;"},
    {194, "&Acirc;"}, {195, "&Atilde;"}, {196, "&Auml;"}, {197, "&Aring;"}, {198, "&AElig;"},
    {199, "&Ccedil;"}, {200, "&Egrave;"}, {201, "&Eacute;"}, {202, "&Ecirc;"}, {203, "&Euml;"},
    {204, "&Igrave;"}, {205, "&Iacute;"}, {206, "&Icirc;"}, {207, "&Iuml;"}, {208, "&ETH;"},
    {209, "&Ntilde;"}, {210, "&Ograve;"}, {211, "&Oacute;"}, {212, "&Ocirc;"},
    {213, "&Otilde;"}, {214, "&Ouml;"}, {215, "&times;"}, {216, "&Oslash;"}, {217, "&Ugrave;"},
    {218, "&Uacute;"}, {219, "&Ucirc;"}, {220, "&Uuml;"}, {221, "&Yacute;"}, {222, "&THORN;"},
    {223, "&szlig;"}, {224, "&agrave;"}, {225, "&aacute;"}, {226, "&acirc;"}, {227, "&atilde;"},
    {228, "&auml;"}, {229, "&aring;"}, {230, "&aelig;"}, {231, "&ccedil;"}, {232, "&egrave;"},
    {233, "&eacute;"}, {234, "&ecirc;"}, {235, "&euml;"}, {236, "&igrave;"}, {237, "&iacute;"},
    {238, "&icirc;"}, {239, "&iuml;"}, {240, "&eth;"}, {241, "&ntilde;"}, {242, "&ograve;"},
    {243, "&oacute;"}, {244, "&ocirc;"}, {245, "&otilde;"}, {246, "&ouml;"}, {247, "&divide;"},
    {248, "&oslash;"}, {249, "&ugrave;"}, {250, "&uacute;"}, {251, "&ucirc;"}, {252, "&uuml;"},
    {253, "&yacute;"}, {254, "&thorn;"}, {255, "&yuml;"},
    // Symbols: the Latin f, the Greek letters, punctuation, letter-like
    // symbols, arrows, mathematics, technical, shapes.
    {402, "&fnof;"}, {913, "&Alpha;"}, {914, "&Beta;"}, {915, "&Gamma;"}, {916, "&Delta;"},
    {917, "&Epsilon;"}, {918, "&Zeta;"}, {919, "&Eta;"}, {920, "&Theta;"}, {921, "&Iota;"},
    {922, "&Kappa;"}, {923, "&Lambda;"}, {924, "&Mu;"}, {925, "&Nu;"}, {926, "&Xi;"},
    {927, "&Omicron;"}, {928, "&Pi;"}, {929, "&Rho;"}, {931, "&Sigma;"}, {932, "&Tau;"},
    {933, "&Upsilon;"}, {934, "&Phi;"}, {935, "&Chi;"}, {936, "&Psi;"}, {937, "&Omega;"},
    {945, "&alpha;"}, {946, "&beta;"}, {947, "&gamma;"}, {948, "&delta;"}, {949, "&epsilon;"},
    {950, "&zeta;"}, {951, "&eta;"}, {952, "&theta;"}, {953, "&iota;"}, {954, "&kappa;"},
    {955, "&lambda;"}, {956, "&mu;"}, {957, "&nu;"}, {958, "&xi;"}, {959, "&omicron;"},
    {960, "&pi;"}, {961, "&rho;"}, {962, "&sigmaf;"}, {963, "&sigma;"}, {964, "&tau;"},
    {965, "&upsilon;"}, {966, "&phi;"}, {967, "&chi;"}, {968, "&psi;"}, {969, "&omega;"},
    {977, "&thetasym;"}, {978, "&upsih;"}, {982, "&piv;"}, {8226, "&bull;"},
    {8230, "&hellip;"}, {8242, "&prime;"}, {8243, "&Prime;"}, {8254, "&oline;"},
    {8260, "&frasl;"}, {8472, "&weierp;"}, {8465, "&image;"}, {8476, "&real;"},
    {8482, "&trade;"}, {8501, "&alefsym;"}, {8592, "&larr;"}, {8593, "&uarr;"},
    {8594, "&rarr;"}, {8595, "&darr;"}, {8596, "&harr;"}, {8629, "&crarr;"}, {8656, "&lArr;"},
    {8657, "&uArr;"}, {8658, "&rArr;"}, {8659, "&dArr;"}, {8660, "&hArr;"}, {8704, "&forall;"},
    {8706, "&part;"}, {8707, "&exist;"}, {8709, "&empty;"}, {8711, "&nabla;"}, {8712, "&isin;"},
    {8713, "&notin;"}, {8715, "&ni;"}, {8719, "&prod;"}, {8721, "&sum;"}, {8722, "&minus;"},
    {8727, "&lowast;"}, {8730, "&radic;"}, {8733, "&prop;"}, {8734, "&infin;"}, {8736, "&ang;"},
    {8743, "&and;"}, {8744, "&or;"}, {8745, "&cap;"}, {8746, "&cup;"}, {8747, "&int;"},
    {8756, "&there4;"}, {8764, "&sim;"}, {8773, "&cong;"}, {8776, "&asymp;"}, {8800, "&ne;"},
    {8801, "&equiv;"}, {8804, "&le;"}, {8805, "&ge;"}, {8834, "&sub;"}, {8835, "&sup;"},
    {8836, "&nsub;"}, {8838, "&sube;"}, {8839, "&supe;"}, {8853, "&oplus;"}, {8855, "&otimes;"},
    {8869, "&perp;"}, {8901, "&sdot;"}, {8968, "&lceil;"}, {8969, "&rceil;"}, {8970, "&lfloor;"},
    {8971, "&rfloor;"}, {9001, "&lang;"}, {9002, "&rang;"}, {9674, "&loz;"}, {9824, "&spades;"},
    {9827, "&clubs;"}, {9829, "&hearts;"}, {9830, "&diams;"},
    // Special characters: markup, Latin extended, spacing and punctuation.
    {34, "&quot;"}, {38, "&amp;"}, {60, "&lt;"}, {62, "&gt;"}, {338, "&OElig;"},
    {339, "&oelig;"}, {352, "&Scaron;"}, {353, "&scaron;"}, {376, "&Yuml;"}, {710, "&circ;"},
    {732, "&tilde;"}, {8194, "&ensp;"}, {8195, "&emsp;"}, {8201, "&thinsp;"}, {8204, "&zwnj;"},
    {8205, "&zwj;"}, {8206, "&lrm;"}, {8207, "&rlm;"}, {8211, "&ndash;"}, {8212, "&mdash;"},
    {8216, "&lsquo;"}, {8217, "&rsquo;"}, {8218, "&sbquo;"}, {8220, "&ldquo;"},
    {8221, "&rdquo;"}, {8222, "&bdquo;"}, {8224, "&dagger;"}, {8225, "&Dagger;"},
    {8240, "&permil;"}, {8249, "&lsaquo;"}, {8250, "&rsaquo;"}, {8364, "&euro;"},
};

const Traduction::TTexte TextesEntiteHtml[] = {
    {"EntiteHtml_RS_EntiteHtmlNonTerminee_SD",
     "Une entité html n'est pas terminée dans la chaîne '%0:s' à la position %1:d"},
    {"EntiteHtml_RS_EntiteHtmlHorsBorne_SSD",
     "L'entité HTML '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"},
    {"EntiteHtml_RS_EntiteHtmlInconnue_S", "L'entité HTML '%s' est inconnue"},
};

[[noreturn]] void NonTerminee(std::string_view texte, std::size_t positionEsperluette) {
  throw EConvertError(Traduction::TraduireFormat("EntiteHtml_RS_EntiteHtmlNonTerminee_SD",
                                                 std::string(texte),
                                                 static_cast<int>(positionEsperluette + 1)));
}

// The character of the digits of a decimal reference: plain decimal digits
// only, up to 65535, and never half of a surrogate pair, which no code page
// can hold alone.
char16_t CodeReference(std::string_view chiffres, std::string_view texte,
                       std::size_t positionEsperluette) {
  std::uint32_t valeur = 0;
  bool valide = !chiffres.empty() && chiffres.size() <= 5;
  for (char c : chiffres) {
    if (!valide) break;
    if (c < '0' || c > '9') {
      valide = false;
    } else {
      valeur = valeur * 10 + static_cast<std::uint32_t>(c - '0');
    }
  }
  if (valide && (valeur > 0xFFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))) valide = false;
  if (!valide)
    throw EConvertError(Traduction::TraduireFormat(
        "EntiteHtml_RS_EntiteHtmlHorsBorne_SSD", std::string(chiffres), std::string(texte),
        static_cast<int>(positionEsperluette + 1)));
  return static_cast<char16_t>(valeur);
}

void AjouterDecimal(std::string& r, std::uint32_t code) {
  r += "&#";
  r += std::to_string(code);
  r += ';';
}

int PageReelle(int page) {
  if (page == 0) return PagesDeCode::CP_ANSI;
  if (page == 1) return PagesDeCode::CP_OEM;
  return page;
}

}  // namespace

TEntitesHtml::TEntitesHtml() : TAssociationCardinalString("", true) {
  for (const TEntite& e : kEntites) Associer(e.Code, e.Nom);
}

std::string TEntitesHtml::Nom(char16_t Code) const { return std::string(Valeur(Code).vue()); }

std::string TEntitesHtml::CaractereEnHtml(char16_t Code) const {
  if (std::string nom = Nom(Code); !nom.empty()) return nom;
  if (Code >= 128) {
    std::string r;
    AjouterDecimal(r, Code);
    return r;
  }
  return std::string(1, static_cast<char>(Code));
}

std::string TEntitesHtml::EntitesNommeesEnNumeriques(std::string_view Texte) const {
  std::string r;
  r.reserve(Texte.size());
  std::size_t copie = 0, recherche = 0;
  while (true) {
    const std::size_t et = Texte.find('&', recherche);
    if (et == std::string_view::npos) break;
    const std::size_t pv = Texte.find(';', et + 1);
    if (pv == std::string_view::npos) NonTerminee(Texte, et);
    if (et + 1 < Texte.size() && Texte[et + 1] == '#') {
      CodeReference(Texte.substr(et + 2, pv - et - 2), Texte, et);
    } else {
      const std::string_view reference = Texte.substr(et, pv - et + 1);
      std::uint32_t code = 0;
      if (!CleDeValeur(reference, code))
        throw EConvertError(Traduction::TraduireFormat("EntiteHtml_RS_EntiteHtmlInconnue_S",
                                                       std::string(reference)));
      r.append(Texte.substr(copie, et - copie));
      AjouterDecimal(r, code);
      copie = pv + 1;
    }
    recherche = pv + 1;
  }
  r.append(Texte.substr(copie));
  return r;
}

std::string TEntitesHtml::EntitesNumeriquesEnNommees(std::string_view Texte) const {
  std::string r;
  r.reserve(Texte.size());
  std::size_t copie = 0, recherche = 0;
  while (true) {
    const std::size_t et = Texte.find("&#", recherche);
    if (et == std::string_view::npos) break;
    const std::size_t pv = Texte.find(';', et + 2);
    if (pv == std::string_view::npos) NonTerminee(Texte, et);
    const char16_t code = CodeReference(Texte.substr(et + 2, pv - et - 2), Texte, et);
    if (const std::string nom = Nom(code); !nom.empty()) {
      r.append(Texte.substr(copie, et - copie));
      r.append(nom);
      copie = pv + 1;
    }
    recherche = pv + 1;
  }
  r.append(Texte.substr(copie));
  return r;
}

std::u16string TEntitesHtml::EntitesNumeriquesEnNommeesUnicode(std::u16string_view Texte) const {
  return PagesDeCode::Utf8VersUtf16(
      EntitesNumeriquesEnNommees(PagesDeCode::Utf16VersUtf8(Texte)));
}

const TEntitesHtml& EntitesHtmlParDefaut() {
  static const TEntitesHtml table;
  return table;
}

std::u16string TFragmentHtml::HtmlVersUnicode(std::string_view Texte, int CodePage,
                                              const TEntitesHtml& Entites) {
  const std::string numerique = Entites.EntitesNommeesEnNumeriques(Texte);
  const std::u16string w = PagesDeCode::VersUnicode(numerique, PageReelle(CodePage));
  // One pass: every reference above 127 becomes its character (all were
  // checked above, so each one is closed and in range).
  std::u16string r;
  r.reserve(w.size());
  bool resteReferences = false;
  std::size_t i = 0;
  while (i < w.size()) {
    if (w[i] != u'&' || i + 1 >= w.size()) {
      r += w[i++];
      continue;
    }
    std::size_t fin = i + 2;
    std::uint32_t valeur = 0;
    while (fin < w.size() && w[fin] != u';') {
      if (w[fin] >= u'0' && w[fin] <= u'9' && valeur <= 0xFFFF)
        valeur = valeur * 10 + static_cast<std::uint32_t>(w[fin] - u'0');
      ++fin;
    }
    const std::size_t apres = fin < w.size() ? fin + 1 : fin;
    if (valeur > 127) {
      r += static_cast<char16_t>(valeur);
    } else {
      r.append(w, i, apres - i);
      resteReferences = true;
    }
    i = apres;
  }
  if (resteReferences) return Entites.EntitesNumeriquesEnNommeesUnicode(r);
  return r;
}

std::string TFragmentHtml::UnicodeVersHtml(std::u16string_view Texte, int CodePage,
                                           const TEntitesHtml& Entites) {
  const int page = PageReelle(CodePage);
  if (page == PagesDeCode::CP_UTF8) return PagesDeCode::Utf16VersUtf8(Texte);
  if (!PagesDeCode::EstConnue(page)) return PagesDeCode::DepuisUnicode(Texte, page);
  std::string r;
  r.reserve(Texte.size());
  for (std::size_t i = 0; i < Texte.size(); ++i) {
    const char16_t c = Texte[i];
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A character beyond 16 bits, or half of one.
      if (c < 0xDC00 && i + 1 < Texte.size() && Texte[i + 1] >= 0xDC00 && Texte[i + 1] <= 0xDFFF)
        ++i;
      r += '?';
    } else {
      // Kept as is only when the page gives the same character back.
      const int o = PagesDeCode::OctetDepuisUnicode(c, page);
      if (o >= 0 && PagesDeCode::CaractereUnicode(static_cast<unsigned char>(o), page) == c) {
        r += static_cast<char>(o);
      } else {
        r += Entites.CaractereEnHtml(c);
      }
    }
  }
  return r;
}

std::string TFragmentHtml::HtmlVersUTF8(std::string_view Texte, int CodePage,
                                        const TEntitesHtml& Entites) {
  return PagesDeCode::Utf16VersUtf8(HtmlVersUnicode(Texte, CodePage, Entites));
}

std::string TFragmentHtml::UTF8VersHtml(std::string_view Texte, int CodePage,
                                        const TEntitesHtml& Entites) {
  return UnicodeVersHtml(PagesDeCode::Utf8VersUtf16(Texte), CodePage, Entites);
}

std::u16string TFragmentHtml::VersUnicode(std::string_view texte, int pageDeCode) {
  return HtmlVersUnicode(texte, pageDeCode, Entites());
}
std::string TFragmentHtml::DepuisUnicode(std::u16string_view texteLarge, int pageDeCode) {
  return UnicodeVersHtml(texteLarge, pageDeCode, Entites());
}
std::string TFragmentHtml::VersUTF8(std::string_view texte, int pageDeCode) {
  return HtmlVersUTF8(texte, pageDeCode, Entites());
}
std::string TFragmentHtml::DepuisUTF8(std::string_view texteUTF8, int pageDeCode) {
  return UTF8VersHtml(texteUTF8, pageDeCode, Entites());
}

std::string TexteVersHtmlAscii(std::string_view Texte) {
  // What the three replacements, the trip through UTF-8 and the US-ASCII
  // fragment give, byte by byte from a table made once: the text is read
  // once whatever its length.
  static const std::array<std::string, 256> formes = [] {
    std::array<std::string, 256> f;
    const TEntitesHtml& entites = EntitesHtmlParDefaut();
    for (int o = 0; o < 256; ++o) {
      const char c = static_cast<char>(o);
      if (c == '&') {
        f[o] = "&amp;";
      } else if (c == '<') {
        f[o] = "&lt;";
      } else if (c == '>') {
        f[o] = "&gt;";
      } else {
        const std::u16string w = PagesDeCode::VersUnicode(std::string_view(&c, 1),
                                                          PagesDeCode::CP_ANSI);
        f[o] = TFragmentHtml::UnicodeVersHtml(w, PagesDeCode::CP_US_ASCII, entites);
      }
    }
    return f;
  }();
  std::string r;
  r.reserve(Texte.size() + Texte.size() / 8);
  for (char c : Texte) {
    const auto o = static_cast<unsigned char>(c);
    if (o < 0x80 && c != '&' && c != '<' && c != '>') {
      r += c;
    } else {
      r += formes[o];
    }
  }
  return r;
}

namespace EntiteHtml {
void Initialiser() { Traduction::AjouterTextes(TextesEntiteHtml); }
}  // namespace EntiteHtml

}  // namespace zem
