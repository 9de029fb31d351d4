/*
 * Puts Windows-1252 and UTF-16 texts in French reading order and changes the letter case of
 * Windows-1252 text. Comparisons and keys share two ICU collators, one per case mode, built on
 * first use; Windows-1252 text is widened to UTF-16 before it reaches them. When there is no
 * collator, Windows-1252 comparisons and keys both turn to byte order, so they still agree. Letter
 * case does without ICU and reads two 256-entry tables.
 */
#include "framework/TexteLocale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/PagesDeCode.h"

namespace zem {

namespace {

std::unique_ptr<icu::Collator> CreerCollateur(bool ignorerCasse) {
  UErrorCode statut = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getFrench(), statut));
  if (U_FAILURE(statut) || !c) {
    // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
    // before the root locale is tried.
    statut = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), statut));
  }
  // Secondary strength tells accents apart but not case; tertiary adds case. The result is null
  // when both locales failed, and callers must test for it.
  if (c) c->setStrength(ignorerCasse ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
  return c;
}

const icu::Collator* Collateur(bool ignorerCasse) {
  static std::once_flag once;
  static std::unique_ptr<icu::Collator> sansCasse;
  static std::unique_ptr<icu::Collator> avecCasse;
  // One flag covers both collators, so threads arriving together wait for a single construction.
  // Callers borrow the pointers and must not free them.
  std::call_once(once, [] {
    sansCasse = CreerCollateur(true);
    avecCasse = CreerCollateur(false);
  });
  return ignorerCasse ? sansCasse.get() : avecCasse.get();
}

// Windows-1252 to UTF-16 into a buffer that stays on the stack for usual
// lengths, so that comparing keys allocates nothing.
class TamponUtf16 {
 public:
  explicit TamponUtf16(std::string_view texte) {
    // One byte gives one UTF-16 unit, so 512 bytes still fit in local_ and 513 go to the vector.
    if (texte.size() > local_.size()) {
      tas_.resize(texte.size());
      donnees_ = tas_.data();
    } else {
      donnees_ = local_.data();
    }
    for (std::size_t i = 0; i < texte.size(); ++i)
      donnees_[i] = static_cast<UChar>(PagesDeCode::CaractereUnicode(
          static_cast<unsigned char>(texte[i]), PagesDeCode::CP_ANSI));
    taille_ = static_cast<int32_t>(texte.size());
  }
  const UChar* donnees() const { return donnees_; }
  int32_t taille() const { return taille_; }

 private:
  std::array<UChar, 512> local_;
  std::vector<UChar> tas_;
  // Points into local_ or tas_ of this same object, so an instance must stay where it was built.
  UChar* donnees_;
  int32_t taille_;
};

struct TablesCasse {
  std::array<unsigned char, 256> majuscules;
  std::array<unsigned char, 256> minuscules;
  TablesCasse() {
    for (int i = 0; i < 256; ++i) majuscules[i] = minuscules[i] = static_cast<unsigned char>(i);
    auto paire = [this](int minuscule, int majuscule) {
      majuscules[minuscule] = static_cast<unsigned char>(majuscule);
      minuscules[majuscule] = static_cast<unsigned char>(minuscule);
    };
    for (int c = 'a'; c <= 'z'; ++c) paire(c, c - 32);
    // These accented letters sit 32 above their capitals, as é 0xE9 and É 0xC9. 0xF7 is the
    // division sign and 0xD7 the multiplication sign, so that pair is left out.
    for (int c = 0xE0; c <= 0xFE; ++c)
      if (c != 0xF7) paire(c, c - 32);
    paire(0x9A, 0x8A);  // š Š
    paire(0x9C, 0x8C);  // œ Œ
    paire(0x9E, 0x8E);  // ž Ž
    paire(0xFF, 0x9F);  // ÿ Ÿ
  }
};

const TablesCasse& Casse() {
  static const TablesCasse tables;
  return tables;
}

}  // namespace

int ComparerTexteLocale(std::string_view a, std::string_view b, bool ignorerCasse) {
  const icu::Collator* c = Collateur(ignorerCasse);
  if (!c) return a < b ? -1 : (a == b ? 0 : 1);
  TamponUtf16 ua(a);
  TamponUtf16 ub(b);
  UErrorCode statut = U_ZERO_ERROR;
  const UCollationResult r =
      c->compare(ua.donnees(), ua.taille(), ub.donnees(), ub.taille(), statut);
  if (U_FAILURE(statut)) return a < b ? -1 : (a == b ? 0 : 1);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

std::size_t CleTexteLocale(std::string_view texte, bool ignorerCasse, std::uint8_t* cle,
                           std::size_t taille) {
  const icu::Collator* c = Collateur(ignorerCasse);
  if (c) {
    TamponUtf16 u(texte);
    std::array<std::uint8_t, 1024> local;
    std::int32_t longueur = c->getSortKey(u.donnees(), u.taille(), local.data(),
                                          static_cast<std::int32_t>(local.size()));
    if (longueur > 0) {
      const auto n = static_cast<std::size_t>(longueur);
      // ICU returns the full length needed even when the buffer is too small, so a key over 1024
      // bytes is computed again in a buffer of that exact size. With taille 0 the call only
      // measures and cle is not touched.
      if (taille != 0 && n <= local.size()) {
        std::memcpy(cle, local.data(), std::min(n, taille));
      } else if (taille != 0) {
        std::vector<std::uint8_t> tas(n);
        c->getSortKey(u.donnees(), u.taille(), tas.data(), longueur);
        std::memcpy(cle, tas.data(), std::min(n, taille));
      }
      return n;
    }
  }
  // Without a collator texts compare byte for byte: each byte becomes the
  // byte above it (254 and 255 become 255 1 and 255 2), then a zero ends the key.
  std::size_t n = 0;
  auto ajouter = [&](std::uint8_t o) {
    if (n < taille) cle[n] = o;
    ++n;
  };
  // Adding one keeps the order and frees zero for the end mark: the bytes 65 253 254 give 66 254
  // 255 1 0.
  for (const char ch : texte) {
    const auto o = static_cast<std::uint8_t>(ch);
    if (o >= 254) {
      ajouter(255);
      ajouter(static_cast<std::uint8_t>(o - 253));
    } else {
      ajouter(static_cast<std::uint8_t>(o + 1));
    }
  }
  ajouter(0);
  return n;
}

int ComparerTexteLocaleW(std::u16string_view a, std::u16string_view b, bool ignorerCasse) {
  const icu::Collator* c = Collateur(ignorerCasse);
  if (!c) return a < b ? -1 : (a == b ? 0 : 1);
  UErrorCode statut = U_ZERO_ERROR;
  const UCollationResult r =
      c->compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                 reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()), statut);
  if (U_FAILURE(statut)) return a < b ? -1 : (a == b ? 0 : 1);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

char MajusculeAnsi(char c) {
  // The cast comes first because a byte above 127 held in a signed char would give a negative
  // index.
  return static_cast<char>(Casse().majuscules[static_cast<unsigned char>(c)]);
}

char MinusculeAnsi(char c) {
  return static_cast<char>(Casse().minuscules[static_cast<unsigned char>(c)]);
}

std::string MajusculesAnsi(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) c = MajusculeAnsi(c);
  return r;
}

std::string MinusculesAnsi(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) c = MinusculeAnsi(c);
  return r;
}

}  // namespace zem
