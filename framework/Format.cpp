/*
 * Builds text from placeholders and date patterns, and converts numbers to and from text.
 * FormatArgs walks the format, lets LireSpecification parse each placeholder, takes arguments
 * through one moving cursor, then checks the kind, converts and pads. The real conversions share
 * Fixe and Scientifique, which put in the regional decimal separator, so later steps such as
 * AvecMilliers and the trimming in FormatG search for that separator and not for a point. The
 * TryStrTo functions report failure by their result, which StrToInt and StrToFloat turn into
 * EConvertError.
 */
#include "framework/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/Exceptions.h"
#include "framework/Regional.h"

namespace zem {

namespace {

// Never returns, and the checks in FormatArgs rely on it: after a failed kind test the code would
// otherwise read a field that the argument did not set. The message carries the whole format text.
[[noreturn]] void FormatIncorrect(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) +
                      "' incorrect ou incompatible avec l'argument");
}

[[noreturn]] void ArgumentManquant(std::string_view format) {
  throw EConvertError("Aucun argument pour le format '" + std::string(format) + "'");
}

std::string Fixe(double v, int decimales) {
  // Large enough for what the callers can ask: up to 309 integer digits for the largest double, a
  // sign, a separator and at most 22 decimals.
  char tampon[400];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, decimales);
  if (r.ec != std::errc()) return "";
  std::string s(tampon, r.ptr);
  for (char& c : s)
    if (c == '.') c = Regional().SeparateurDecimal;
  return s;
}

// Mantissa with `chiffres` significant digits and exponent, as "d.ddd" and e.
void Scientifique(double v, int chiffres, std::string& mantisse, int& exposant) {
  char tampon[64];
  // The library counts the digits after the point, so one is taken off for the digit before it:
  // 1234.5 with 3 digits gives mantissa 1,23 and exponent 3.
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::scientific,
                         chiffres > 0 ? chiffres - 1 : 0);
  std::string s(tampon, r.ptr);
  const auto e = s.find('e');
  mantisse = s.substr(0, e);
  exposant = std::atoi(s.c_str() + e + 1);
  for (char& c : mantisse)
    if (c == '.') c = Regional().SeparateurDecimal;
}

// Pads the exponent with zeros to chiffresMin digits and writes its sign in both cases: 3 gives
// E+003 with a minimum of 3, and E+3 with 0.
std::string TexteExposant(int exposant, int chiffresMin) {
  std::string e = std::to_string(std::abs(exposant));
  while (static_cast<int>(e.size()) < chiffresMin) e.insert(e.begin(), '0');
  return std::string("E") + (exposant < 0 ? "-" : "+") + e;
}

std::string NonFini(double v) {
  // NaN compares false with everything, so without this test first it would come out as INF.
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string FormatE(double v, int precision) {
  if (!std::isfinite(v)) return NonFini(v);
  // Precision counts significant digits here. Outside 0 to 18, the -1 of an absent precision
  // included, it becomes 15; 0 becomes 1 because the mantissa needs a digit.
  if (precision < 0 || precision > 18) precision = 15;
  if (precision == 0) precision = 1;
  std::string mantisse;
  int exposant = 0;
  Scientifique(v, precision, mantisse, exposant);
  return mantisse + TexteExposant(exposant, 3);
}

std::string FormatG(double v, int precision) {
  if (!std::isfinite(v)) return NonFini(v);
  if (precision < 0 || precision > 18) precision = 15;
  if (precision == 0) precision = 1;
  // Negative zero compares equal too, so it prints without a sign.
  if (v == 0) return "0";
  std::string mantisse;
  int exposant = 0;
  Scientifique(v, precision, mantisse, exposant);
  const char sep = Regional().SeparateurDecimal;
  auto sansZeros = [sep](std::string s) {
    // Without a separator the zeros are part of the integer: 100 must not become 1.
    if (s.find(sep) == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == sep) s.pop_back();
    return s;
  };
  // Fixed notation holds while the integer part fits the precision and the value is not tiny. With
  // 15 digits, 1234.5 has exponent 3, gets 11 decimals and is trimmed to 1234,5; 1e15 has exponent
  // 15 and comes out as 1E+15.
  if (exposant < precision && std::fabs(v) >= 0.00001) {
    const int decimales = std::max(0, precision - 1 - exposant);
    return sansZeros(Fixe(v, decimales));
  }
  return sansZeros(mantisse) + TexteExposant(exposant, 0);
}

// Groups the integer part alone; the sign and the decimals are set aside and put back unchanged.
std::string AvecMilliers(const std::string& fixe) {
  const char sep = Regional().SeparateurDecimal;
  std::size_t debut = (!fixe.empty() && fixe[0] == '-') ? 1 : 0;
  std::size_t fin = fixe.find(sep);
  if (fin == std::string::npos) fin = fixe.size();
  std::string entiere = fixe.substr(debut, fin - debut);
  std::string groupee;
  for (std::size_t i = 0; i < entiere.size(); ++i) {
    // A separator goes in where the number of digits left is a multiple of three: for 1234567,
    // before indexes 1 and 4. The test on i keeps 123456 from starting with one.
    if (i > 0 && (entiere.size() - i) % 3 == 0) groupee += Regional().SeparateurMilliers;
    groupee += entiere[i];
  }
  return fixe.substr(0, debut) + groupee + fixe.substr(fin);
}

std::string Hexa(std::uint64_t v) {
  static const char chiffres[] = "0123456789ABCDEF";
  // The loop below would give an empty text for zero.
  if (v == 0) return "0";
  std::string s;
  while (v) {
    s.insert(s.begin(), chiffres[v & 15]);
    v >>= 4;
  }
  return s;
}

}  // namespace

// Works on a copy of the position, so pos moves only on success. In "2:-10.3f" the first number is
// the index, then come the sign, width 10 and precision 3; in "10d" the first number is the width
// at once.
bool LireSpecification(std::string_view format, std::size_t& pos, TSpecification& spec) {
  spec = TSpecification{};
  const std::size_t n = format.size();
  std::size_t p = pos;
  auto lireNombre = [&](int& valeur, bool& correct) -> bool {
    if (p >= n || format[p] < '0' || format[p] > '9') return false;
    std::int64_t v = 0;
    while (p < n && format[p] >= '0' && format[p] <= '9') {
      v = v * 10 + (format[p] - '0');
      if (v > 100000) correct = false;
      ++p;
    }
    valeur = static_cast<int>(v);
    return true;
  };
  bool correct = true;
  // [index ":"] ["-"] [width] — a leading number or "*" is the index when a
  // ":" follows, the width otherwise.
  int nombre = -1;
  bool etoile = false;
  if (p < n && format[p] == '*') {
    etoile = true;
    ++p;
  } else {
    lireNombre(nombre, correct);
  }
  const bool avecIndex = p < n && format[p] == ':';
  if (avecIndex) {
    if (!etoile && nombre < 0) return false;
    spec.Index = nombre;
    spec.IndexEtoile = etoile;
    ++p;
  } else if (etoile || nombre >= 0) {
    spec.Largeur = nombre;
    spec.LargeurEtoile = etoile;
  }
  // Entered after an index, or when nothing has been read yet, as in "-10s". If the first number
  // or star was already the width, a second one must not be read.
  if (avecIndex || (!etoile && nombre < 0)) {
    if (p < n && format[p] == '-') {
      spec.AGauche = true;
      ++p;
    }
    if (p < n && format[p] == '*') {
      spec.LargeurEtoile = true;
      ++p;
    } else {
      lireNombre(spec.Largeur, correct);
    }
  }
  if (p < n && format[p] == '.') {
    ++p;
    if (p < n && format[p] == '*') {
      spec.PrecisionEtoile = true;
      ++p;
    } else if (!lireNombre(spec.Precision, correct)) {
      spec.Precision = 0;
    }
  }
  // Reaching the end of the text here means that the type letter is missing.
  if (!correct || p >= n) return false;
  spec.Type = static_cast<char>(format[p] | 0x20);  // case does not matter
  pos = p + 1;
  return true;
}

// These letters must stay in step with the switch in FormatArgs, which makes its own checks
// without calling this. The result 'e' means integer and is not the type letter 'e', which gives
// 'r'.
char GenreArgument(char type) {
  switch (type) {
    case 'd':
    case 'u':
    case 'x':
      return 'e';
    case 'e':
    case 'f':
    case 'g':
    case 'n':
    case 'm':
      return 'r';
    case 's':
      return 't';
    case 'p':
      return 'p';
    default:
      return 0;
  }
}

std::string FormatArgs(std::string_view format, std::span<const TArg> arguments) {
  std::string resultat;
  std::size_t prochain = 0;
  std::size_t i = 0;
  const std::size_t n = format.size();
  // The one place that consumes arguments, so an index beyond the list also ends here as a missing
  // argument. Arguments left over at the end raise nothing.
  auto prendre = [&]() -> const TArg& {
    if (prochain >= arguments.size()) ArgumentManquant(format);
    return arguments[prochain++];
  };
  auto entier = [&]() {
    const TArg& a = prendre();
    if (a.genre() != TArg::Genre::Entier) FormatIncorrect(format);
    return static_cast<int>(a.entier());
  };

  while (i < n) {
    const char c = format[i];
    if (c != '%') {
      resultat += c;
      ++i;
      continue;
    }
    ++i;
    if (i >= n) FormatIncorrect(format);
    if (format[i] == '%') {
      resultat += '%';
      ++i;
      continue;
    }
    TSpecification spec;
    if (!LireSpecification(format, i, spec)) FormatIncorrect(format);
    // Arguments taken by "*" come in the order of the placeholder's parts.
    if (spec.IndexEtoile) spec.Index = entier();
    // An index moves the cursor for the placeholders that follow too: with a, b and c, "%1:s %s"
    // takes b, then c. A negative index taken from an argument must be refused before the cast to
    // an unsigned size.
    if (spec.IndexEtoile || spec.Index >= 0) {
      if (spec.Index < 0) FormatIncorrect(format);
      prochain = static_cast<std::size_t>(spec.Index);
    }
    // The order is width, precision, then the value: "%*.*f" with 8, 2 and 3.14159 gives four
    // blanks and 3,14.
    if (spec.LargeurEtoile) spec.Largeur = entier();
    if (spec.PrecisionEtoile) spec.Precision = entier();
    const bool aGauche = spec.AGauche;
    const int largeur = spec.Largeur;
    int precision = spec.Precision;
    const char type = spec.Type;

    const TArg& a = prendre();
    std::string texte;
    switch (type) {
      case 'd': {
        if (a.genre() != TArg::Genre::Entier) FormatIncorrect(format);
        const std::int64_t v = a.entier();
        // The magnitude through unsigned arithmetic, exact for INT64_MIN too.
        std::string chiffres =
            v < 0 ? std::to_string(0 - static_cast<std::uint64_t>(v)) : std::to_string(v);
        // For integers the precision is a minimum number of digits, applied before the sign is
        // added: "%.5d" of -42 gives -00042.
        while (precision > 0 && static_cast<int>(chiffres.size()) < precision)
          chiffres.insert(chiffres.begin(), '0');
        texte = (v < 0 ? "-" : "") + chiffres;
        break;
      }
      case 'u': {
        if (a.genre() != TArg::Genre::Entier) FormatIncorrect(format);
        // A 32-bit value is narrowed first, otherwise its sign extension would show: an int of -1
        // gives 4294967295, not 18446744073709551615.
        const std::uint64_t v = a.est64() ? static_cast<std::uint64_t>(a.entier())
                                          : static_cast<std::uint32_t>(a.entier());
        texte = std::to_string(v);
        while (precision > 0 && static_cast<int>(texte.size()) < precision)
          texte.insert(texte.begin(), '0');
        break;
      }
      case 'x': {
        if (a.genre() != TArg::Genre::Entier) FormatIncorrect(format);
        // Narrowed as for 'u': an int of -1 gives FFFFFFFF, not sixteen F.
        const std::uint64_t v = a.est64() ? static_cast<std::uint64_t>(a.entier())
                                          : static_cast<std::uint32_t>(a.entier());
        texte = Hexa(v);
        while (precision > 0 && static_cast<int>(texte.size()) < precision)
          texte.insert(texte.begin(), '0');
        break;
      }
      case 'f':
      case 'n':
      case 'm': {
        if (a.genre() != TArg::Genre::Reel) FormatIncorrect(format);
        const double v = a.reel();
        // Leaves the switch before grouping and currency symbol; the padding to the width still
        // applies.
        if (!std::isfinite(v)) {
          texte = NonFini(v);
          break;
        }
        if (precision < 0 || precision > 18) precision = 2;
        texte = Fixe(v, precision);
        if (type != 'f') texte = AvecMilliers(texte);
        if (type == 'm') texte += std::string(" ") + Regional().SymboleMonetaire;
        break;
      }
      case 'e':
        if (a.genre() != TArg::Genre::Reel) FormatIncorrect(format);
        texte = FormatE(a.reel(), precision);
        break;
      case 'g':
        if (a.genre() != TArg::Genre::Reel) FormatIncorrect(format);
        texte = FormatG(a.reel(), precision);
        break;
      case 's':
        if (a.genre() != TArg::Genre::Texte && a.genre() != TArg::Genre::Caractere)
          FormatIncorrect(format);
        texte = a.texte();
        // For texts the precision is a maximum, counted in bytes; a negative one cuts nothing.
        if (precision >= 0 && static_cast<std::size_t>(precision) < texte.size())
          texte.resize(static_cast<std::size_t>(precision));
        break;
      case 'p': {
        if (a.genre() != TArg::Genre::Pointeur) FormatIncorrect(format);
        texte = Hexa(a.pointeur());
        while (texte.size() < sizeof(void*) * 2) texte.insert(texte.begin(), '0');
        break;
      }
      default:
        FormatIncorrect(format);
    }
    // The width is a minimum: a longer text stays whole, and an absent, zero or negative width
    // adds nothing.
    if (largeur > 0 && static_cast<int>(texte.size()) < largeur) {
      const std::string blancs(static_cast<std::size_t>(largeur) - texte.size(), ' ');
      texte = aGauche ? texte + blancs : blancs + texte;
    }
    resultat += texte;
  }
  return resultat;
}

// Takes each run of one pattern letter, in either case, as a field whose length picks the form.
std::string FormatDateTime(std::string_view format, TDateTime date) {
  int annee, mois, jour, heure, minute, seconde, milli;
  DecodeDate(date, annee, mois, jour);
  DecodeTime(date, heure, minute, seconde, milli);
  const TParametresRegionaux& reg = Regional();
  auto deux = [](int v) {
    std::string s = std::to_string(v);
    if (v >= 0 && v < 10) s.insert(s.begin(), '0');
    return s;
  };
  std::string r;
  // Set by an hour field and cleared by the next d, y, m, n or s field. Separators, quoted text
  // and z leave it alone, so in "dd/mm/yyyy hh:mm" the first mm is the month and the second the
  // minutes.
  bool apresHeure = false;
  std::size_t i = 0;
  const std::size_t n = format.size();
  auto compter = [&](char c) {
    std::size_t k = 0;
    while (i + k < n && (format[i + k] | 0x20) == c) ++k;
    return k;
  };
  while (i < n) {
    const char c = format[i];
    const char b = static_cast<char>(c | 0x20);
    if (c == '"' || c == '\'') {
      std::size_t fin = format.find(c, i + 1);
      // An unclosed quote takes the rest of the format; i then lands beyond n, which ends the
      // loop.
      if (fin == std::string_view::npos) fin = n;
      r += format.substr(i + 1, fin - i - 1);
      i = fin + 1;
      continue;
    }
    if (c == '/') {
      r += reg.SeparateurDate;
      ++i;
      continue;
    }
    if (c == ':') {
      r += reg.SeparateurHeure;
      ++i;
      continue;
    }
    if (b == 'd') {
      const std::size_t k = compter('d');
      i += k;
      if (k == 1)
        r += std::to_string(jour);
      else if (k == 2)
        r += deux(jour);
      else if (k == 3)
        r += reg.NomsJoursCourts[static_cast<std::size_t>(DayOfWeek(date) - 1)];
      else
        r += reg.NomsJoursLongs[static_cast<std::size_t>(DayOfWeek(date) - 1)];
      apresHeure = false;
      continue;
    }
    if (b == 'y') {
      const std::size_t k = compter('y');
      i += k;
      // One or two letters give two digits, 2005 as 05; three or more give the full year.
      r += k <= 2 ? deux(annee % 100) : std::to_string(annee);
      apresHeure = false;
      continue;
    }
    if (b == 'm') {
      const std::size_t k = compter('m');
      i += k;
      // Three or more letters stay a month name even after an hour.
      if (apresHeure && k <= 2) {
        r += k == 1 ? std::to_string(minute) : deux(minute);
      } else if (k == 1) {
        r += std::to_string(mois);
      } else if (k == 2) {
        r += deux(mois);
      } else if (k == 3) {
        r += reg.NomsMoisCourts[static_cast<std::size_t>(mois - 1)];
      } else {
        r += reg.NomsMoisLongs[static_cast<std::size_t>(mois - 1)];
      }
      apresHeure = false;
      continue;
    }
    if (b == 'h') {
      const std::size_t k = compter('h');
      i += k;
      r += k == 1 ? std::to_string(heure) : deux(heure);
      apresHeure = true;
      continue;
    }
    if (b == 'n') {
      const std::size_t k = compter('n');
      i += k;
      r += k == 1 ? std::to_string(minute) : deux(minute);
      apresHeure = false;
      continue;
    }
    if (b == 's') {
      const std::size_t k = compter('s');
      i += k;
      r += k == 1 ? std::to_string(seconde) : deux(seconde);
      apresHeure = false;
      continue;
    }
    if (b == 'z') {
      const std::size_t k = compter('z');
      i += k;
      std::string z = std::to_string(milli);
      // Only three letters or more pad: 7 milliseconds give 7 with "z" and 007 with "zzz".
      if (k >= 3)
        while (z.size() < 3) z.insert(z.begin(), '0');
      r += z;
      continue;
    }
    r += c;
    ++i;
  }
  return r;
}

std::string IntToStr(std::int64_t valeur) { return std::to_string(valeur); }

// Accepts blanks around the number, a sign, then decimal digits, or hexadecimal ones after "$" or
// "0x": "-$10" gives -16. valeur is written only on success.
bool TryStrToInt64(std::string_view texte, std::int64_t& valeur) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  if (texte.empty()) return false;
  bool negatif = false;
  if (texte.front() == '+' || texte.front() == '-') {
    negatif = texte.front() == '-';
    texte.remove_prefix(1);
  }
  if (texte.empty()) return false;
  // Parsed as unsigned, so a second sign is refused and the magnitude of INT64_MIN, one more than
  // INT64_MAX, still fits.
  std::uint64_t v = 0;
  int base = 10;
  if (texte.front() == '$') {
    base = 16;
    texte.remove_prefix(1);
  } else if (texte.size() > 2 && texte[0] == '0' && (texte[1] | 0x20) == 'x') {
    base = 16;
    texte.remove_prefix(2);
  }
  auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v, base);
  // The pointer test refuses trailing characters: "12a" stops at the a.
  if (r.ec != std::errc() || r.ptr != texte.data() + texte.size()) return false;
  if (negatif) {
    if (v > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
    // The unsigned subtraction wraps to the right bit pattern, where negating a signed INT64_MIN
    // would overflow.
    valeur = static_cast<std::int64_t>(0 - v);
  } else {
    if (v > static_cast<std::uint64_t>(INT64_MAX)) return false;
    valeur = static_cast<std::int64_t>(v);
  }
  return true;
}

bool TryStrToInt(std::string_view texte, int& valeur) {
  std::int64_t v = 0;
  if (!TryStrToInt64(texte, v) || v < INT32_MIN || v > INT32_MAX) return false;
  valeur = static_cast<int>(v);
  return true;
}

int StrToInt(std::string_view texte) {
  int v = 0;
  if (!TryStrToInt(texte, v))
    throw EConvertError("'" + std::string(texte) + "' n'est pas une valeur entière correcte");
  return v;
}

int StrToIntDef(std::string_view texte, int defaut) {
  int v = 0;
  // Malformed text and a number outside the int range both give the default.
  return TryStrToInt(texte, v) ? v : defaut;
}

bool TryStrToFloat(std::string_view texte, double& valeur) {
  std::string s(texte);
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // With both separators turned into points, "1.234,5" becomes "1.234.5" and is refused, since
  // parsing stops at the second point; grouped thousands are therefore not accepted.
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.empty()) return false;
  const char* debut = s.data();
  // from_chars does not take a leading plus sign.
  if (*debut == '+') ++debut;
  double v = 0;
  auto r = std::from_chars(debut, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  valeur = v;
  return true;
}

double StrToFloat(std::string_view texte) {
  double v = 0;
  if (!TryStrToFloat(texte, v))
    throw EConvertError("'" + std::string(texte) +
                        "' n'est pas une valeur en virgule flottante correcte");
  return v;
}

std::string FloatToStr(double valeur) { return FormatG(valeur, 15); }

}  // namespace zem
