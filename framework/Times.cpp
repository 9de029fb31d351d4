/*
 * Writes durations held as minutes, centihours, seconds or grid places as text, reads minutes and
 * centihours back, and checks typed times of day. Conversions of minutes and centihours work on
 * the magnitude in 64 bits and put the sign back last, so a value and its opposite round alike.
 * Default separators come from one process-wide settings object read at each call, so a change
 * affects writing and parsing at once. Duration parsers let number errors escape as exceptions,
 * while the time-of-day checks answer with a bool.
 */
#include "framework/Times.h"

#include <cmath>
#include <cstdlib>

#include "framework/Format.h"

namespace zem {

namespace Times {

TReglages& Reglages() {
  static TReglages r;
  return r;
}

void Initialiser() { Reglages() = TReglages(); }

}  // namespace Times

namespace {

// Delphi integers wrap: results are computed in 64 bits and narrowed on purpose.
std::int32_t Tronquer32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

std::int64_t Abs64(std::int64_t v) { return v < 0 ? -v : v; }

std::string DeuxChiffres(std::int64_t v) {
  std::string s = std::to_string(v);
  return v < 10 ? "0" + s : s;
}

// Short negative durations need a separate sign: -30 minutes have 0 hours, and only this prefix
// makes -0h30 of them.
std::string Signe(bool negatif, std::string texte) { return negatif ? "-" + texte : texte; }

// A decimal integer of the text; EConvertError when it is not one.
std::int64_t Nombre(std::string_view texte) { return StrToInt(texte); }

// [-] before [sep] after, as read by both parsers.
std::int32_t LireDuree(std::string_view texte, char separateur, std::int64_t facteur) {
  bool negatif = false;
  const auto moins = texte.find('-');
  // The minus is taken off first and applied to the whole result: -0h30 reads as 0 * 60 + 30, then
  // -30. Left on the hours alone, it would vanish with the zero.
  if (moins != std::string_view::npos) {
    negatif = true;
    texte = texte.substr(moins + 1);
  }
  const auto p = texte.find(separateur);
  std::int64_t v;
  // Without a separator the number is already in the small unit, so 90 is 90 minutes; h45 reads as
  // 45.
  if (p == std::string_view::npos || p == 0)
    v = Nombre(p == std::string_view::npos ? texte : texte.substr(p + 1));
  else
    v = Nombre(texte.substr(0, p)) * facteur + Nombre(texte.substr(p + 1));
  return Tronquer32(negatif ? -v : v);
}

std::string Grouper(std::uint64_t v) {
  std::string s = std::to_string(v);
  // Going from the right, an insertion never shifts the places still to come: 1234567 becomes 1234
  // 567, then 1 234 567. The index is signed because it falls below zero for short numbers.
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 3; i > 0; i -= 3)
    s.insert(static_cast<std::size_t>(i), 1, ' ');
  return s;
}

}  // namespace

std::string TCustomTime::MinutesEnChaine(std::int32_t minutes) {
  const std::int64_t m = Abs64(minutes);
  return Signe(minutes < 0,
               std::to_string(m / 60) + Times::Reglages().SeparateurHeure + DeuxChiffres(m % 60));
}

std::string TCustomTime::DureeEnChaine(std::int32_t valeur, bool enCentiemes, bool decimal) {
  // Minutes pass through centihours even when minutes are printed. Rounding to the nearest both
  // ways brings them back: 65 becomes 108, whose 8 centihours give 5 minutes again.
  if (!enCentiemes) valeur = MinutesEnCentiemes(valeur);
  return CentiemesEnChaine(valeur, decimal, true, "");
}

std::string TCustomTime::CentiemesEnChaine(std::int32_t centiemes, bool decimal,
                                           bool avecSeparateur, std::string_view separateur) {
  const std::int64_t v = Abs64(centiemes);
  const std::int64_t h = v / 100;
  const std::int64_t r = v % 100;
  std::string sep;
  if (avecSeparateur) {
    if (decimal)
      sep = Times::Reglages().SeparateurDecimal;
    else if (!separateur.empty())
      sep = separateur;
    else
      sep = Times::Reglages().SeparateurHeure;
  }
  // Rounds to the nearest minute: 50 centihours give 3050 / 100 = 30. The largest remainder, 99,
  // gives 59, so no carry into the hours is needed.
  const std::int64_t second = decimal ? r : (r * 60 + 50) / 100;
  return Signe(centiemes < 0, std::to_string(h) + sep + DeuxChiffres(second));
}

std::string TCustomTime::CentiemesEnTexte(std::int32_t centiemes, bool compact) {
  const std::int64_t v = Abs64(centiemes);
  const std::int64_t h = v / 100;
  const std::int64_t r = v % 100;
  std::string texte = std::to_string(h);
  if (!compact) {
    texte += Times::Reglages().SeparateurDecimal + DeuxChiffres(r);
  } else if (r != 0) {
    std::string decimales = DeuxChiffres(r);
    // At most one zero can go, since r is not 0: 50 becomes 5, while 05 stays whole.
    if (decimales.back() == '0') decimales.pop_back();
    texte += Times::Reglages().SeparateurDecimal + decimales;
  }
  return Signe(centiemes < 0, texte);
}

std::int32_t TCustomTime::ChaineEnMinutes(std::string_view texte) {
  char separateur = Times::Reglages().SeparateurHeure;
  if (texte.find(separateur) == std::string_view::npos) separateur = SeparateurAlternatif();
  return LireDuree(texte, separateur, 60);
}

std::int32_t TCustomTime::ChaineEnCentiemes(std::string_view texte) {
  return LireDuree(texte, Times::Reglages().SeparateurDecimal, 100);
}

std::int32_t TCustomTime::CentiemesEnMinutes(std::int32_t centiemes) {
  const std::int64_t h = Abs64(centiemes);
  const std::int64_t m = (h / 100) * 60 + ((h % 100) * 60 + 50) / 100;
  return Tronquer32(centiemes < 0 ? -m : m);
}

std::int32_t TCustomTime::MinutesEnCentiemes(std::int32_t minutes) {
  const std::int64_t m = Abs64(minutes);
  // 20 minutes give 2030 / 60 = 33 and 59 give 98, so the part below the hour never reaches 100.
  const std::int64_t c = (m / 60) * 100 + ((m % 60) * 100 + 30) / 60;
  return Tronquer32(minutes < 0 ? -c : c);
}

double TCustomTime::MinutesEnHeuresDecimales(std::int32_t minutes) {
  return MinutesEnCentiemes(minutes) / 100.0;
}

std::int32_t TCustomTime::MinutesEnHeures(std::int32_t minutes, bool arrondir) {
  // The 30 is added to the magnitude, so 90 minutes round to 2 hours and -90 to -2.
  const std::int64_t m = Abs64(minutes) + (arrondir ? 30 : 0);
  return Tronquer32(minutes < 0 ? -(m / 60) : m / 60);
}

std::int32_t TCustomTime::EcartEnMinutes(TDateTime date1, TDateTime date2) {
  const double d = std::fabs(date2 - date1);
  int h, m, s, ms;
  DecodeTime(d, h, m, s, ms);
  return Tronquer32(static_cast<std::int64_t>(std::trunc(d)) * 1440 + h * 60 + m);
}

std::int64_t TCustomTime::EcartEnCentiemesDeSeconde(TDateTime date1, TDateTime date2) {
  const double d = std::fabs(date2 - date1);
  int h, m, s, ms;
  DecodeTime(d, h, m, s, ms);
  // A day holds 8640000 hundredths of a second, so from 249 days on the count no longer fits in 32
  // bits.
  return static_cast<std::int64_t>(std::trunc(d)) * 8640000 + h * 360000LL + m * 6000LL +
         s * 100LL + ms / 10;
}

std::string TCustomTime::SecondesEnChaine(std::string_view prefixe, bool decimal,
                                          std::int64_t secondes, bool unites,
                                          std::string_view separateur, bool grouper) {
  std::string sep(separateur);
  if (sep.empty()) sep = Times::Reglages().SeparateurHeure;
  const bool negatif = secondes < 0;
  // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude has
  // no signed form.
  const std::uint64_t s =
      negatif ? 0 - static_cast<std::uint64_t>(secondes) : static_cast<std::uint64_t>(secondes);
  // Rounding comes before the split so that it carries into the hours: 3599 seconds make 60
  // minutes, thus 1 hour. Exactly 30 seconds round down, 31 up.
  const std::uint64_t minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  const std::uint64_t heures = minutes / 60;
  const std::uint64_t m = minutes % 60;
  const std::string texteHeures = grouper ? Grouper(heures) : std::to_string(heures);
  std::string texte;
  if (decimal) {
    texte = texteHeures + Times::Reglages().SeparateurDecimal +
            DeuxChiffres(static_cast<std::int64_t>(m * 10 / 6));
  } else {
    texte = texteHeures + sep + DeuxChiffres(static_cast<std::int64_t>(m));
    if (unites) texte += "mn00s";
  }
  if (heures < 10) texte = std::string(prefixe) + texte;
  return Signe(negatif, texte);
}

std::string TCustomTime::DureePlacesEnChaine(bool heuresEtMinutes, std::int32_t placesParHeure,
                                             std::int32_t valeur) {
  // Without places there is no duration to give, and nothing to divide by.
  if (placesParHeure < 1) return std::string();
  const std::int64_t p = placesParHeure;
  if (heuresEtMinutes) {
    const std::int64_t k = 36 / p;
    std::int64_t secondes = 0;
    // With 4 places per hour k is 9, and one place (1000) gives 1000 * 9 / 10 = 900 seconds, a
    // quarter of an hour. Above 36 places k is 0: the test avoids dividing by it and secondes
    // stays 0.
    if (k != 0)
      secondes =
          valeur > INT32_MAX / k ? (valeur / 10) * k : static_cast<std::int64_t>(valeur) * k / 10;
    return SecondesEnChaine("0", false, secondes, false,
                            std::string(1, Times::Reglages().SeparateurHeure), false);
  }
  const std::int64_t v = Abs64(valeur);
  std::int64_t heures = v / (1000 * p);
  const std::int64_t r = v % (1000 * p);
  // An hour is 1000 * p, so a hundredth is 10 * p; an exact half rounds down. With p = 4, a
  // remainder of 3990 gives 4010 / 40 = 100, which the next test carries into the hours.
  std::int64_t c = r % (10 * p) > 5 * p ? (r + 5 * p) / (10 * p) : r / (10 * p);
  if (c == 100) {
    ++heures;
    c = 0;
  }
  return Signe(valeur < 0,
               std::to_string(heures) + Times::Reglages().SeparateurDecimal + DeuxChiffres(c));
}

// The text is completed in place while it is checked, so it may already have changed when the
// answer is false.
bool TCustomTime::VerifierSaisieHeure(std::string& texte, char separateur) {
  if (texte.size() != 5) return false;
  const auto minuscule = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  };
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  if (minuscule(texte[2]) != minuscule(separateur)) return false;
  if (texte[0] == ' ' && texte[1] == ' ' && texte[3] == ' ' && texte[4] == ' ') return false;
  // A lone hour digit typed on the left moves to the units place, leaving a blank in front, so
  // that 8 is not taken for a ten.
  if (chiffre(texte[0]) && texte[1] == ' ') {
    texte[1] = texte[0];
    texte[0] = ' ';
  } else if (!(texte[0] == ' ' || (texte[0] >= '0' && texte[0] <= '2') ||
               (chiffre(texte[0]) && texte[1] == '0'))) {
    return false;
  }
  if (texte[1] == ' ')
    texte[1] = '0';
  else if (!chiffre(texte[1]) || (texte[0] == '2' && texte[1] > '3'))
    return false;
  if (texte[3] == ' ')
    texte[3] = '0';
  else if (texte[3] < '0' || texte[3] > '5')
    return false;
  if (texte[4] == ' ')
    texte[4] = '0';
  else if (!chiffre(texte[4]))
    return false;
  return true;
}

bool TCustomTime::SaisieHeureVide(std::string& texte) {
  // Position 2, the separator, is not looked at, and missing characters count as blanks, so an
  // empty text also answers true.
  const auto blanc = [&](std::size_t i) { return i >= texte.size() || texte[i] == ' '; };
  if (!(blanc(0) && blanc(1) && blanc(3) && blanc(4))) return false;
  texte.clear();
  return true;
}

char TCustomTime::SeparateurAlternatif() {
  return Times::Reglages().SeparateurHeure == 'h' ? '.' : 'h';
}

namespace Horaires {

bool DecomposerTexteHeure(std::string_view texte, std::int32_t& heures, std::int32_t& minutes) {
  // Set first so that each refusal below leaves both at 0; the parsed values are stored only after
  // the last check.
  heures = minutes = 0;
  std::size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  std::string h, m;
  while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') h += texte[i++];
  if (h.empty()) return false;
  if (i < texte.size()) {
    ++i;  // the separator, whatever it is
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') m += texte[i++];
    while (i < texte.size() && texte[i] == ' ') ++i;
    if (i < texte.size()) return false;
  } else if (h.size() == 4) {
    // Reached only when the digits end the text: 0830 splits into 08 and 30, while 830 stays whole
    // and fails the length test below.
    m = h.substr(2);
    h = h.substr(0, 2);
  }
  if (h.size() > 2 || m.size() > 2) return false;
  const std::int32_t hh = std::stoi(h);
  const std::int32_t mm = m.empty() ? 0 : std::stoi(m);
  if (hh > 23 || mm > 59) return false;
  heures = hh;
  minutes = mm;
  return true;
}

}  // namespace Horaires

}  // namespace zem
