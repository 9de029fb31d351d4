/*
 * Wipes, compares and slows down the checking of clear texts. TTexteClair passes its buffer
 * through Effacer whenever the text is replaced, moved from or destroyed. TEchecs turns its count
 * of failures into a delay and waits through the shared Services.Attendre, which Initialiser sets
 * and Finaliser clears.
 */
#include "store/Secret.h"

#include <algorithm>
#include <thread>

#include "framework/Crochets.h"

namespace zem::Secret {

namespace {

constexpr std::chrono::milliseconds DelaiInitial{500};
constexpr std::chrono::milliseconds DelaiMaximal{8000};

void Dormir(std::chrono::milliseconds delai) { std::this_thread::sleep_for(delai); }

}  // namespace

// Growing to the present capacity does not reallocate, so the loop overwrites the very buffer that
// held the text.
void Effacer(std::string& texte) {
  // The characters of a former longer value may lie past the size.
  texte.resize(texte.capacity(), '\0');
  volatile char* p = texte.data();
  for (std::size_t i = 0; i < texte.size(); ++i) p[i] = '\0';
  texte.clear();
}

// The length test keeps "a" and "a" followed by a zero byte apart, since the padding below would
// make their bytes match.
bool Egaux(std::string_view a, std::string_view b) {
  const std::size_t n = std::max(a.size(), b.size());
  // Every byte of the longer text is visited, whatever matched before.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    difference |= static_cast<unsigned>(x ^ y);
  }
  return difference == 0;
}

TTexteClair::TTexteClair(std::string&& texte) : texte_(texte) { Effacer(texte); }

TTexteClair::TTexteClair(TTexteClair&& autre) noexcept : texte_(autre.texte_) {
  Effacer(autre.texte_);
}

// The self test must come first: the assignment it leads to wipes the target before reading the
// source.
TTexteClair& TTexteClair::operator=(const TTexteClair& autre) {
  if (this != &autre) *this = std::string_view(autre.texte_);
  return *this;
}

TTexteClair& TTexteClair::operator=(TTexteClair&& autre) noexcept {
  if (this != &autre) {
    *this = std::string_view(autre.texte_);
    Effacer(autre.texte_);
  }
  return *this;
}

TTexteClair& TTexteClair::operator=(std::string_view texte) {
  Effacer(texte_);
  texte_.assign(texte);
  return *this;
}

// Three failures give 500, 1000, then 2000 ms; from the fifth on it is 8000. Stopping at the
// maximum also keeps a large count from overflowing the delay.
std::chrono::milliseconds DelaiApresEchecs(int echecs) {
  if (echecs < 1) return std::chrono::milliseconds{0};
  std::chrono::milliseconds delai = DelaiInitial;
  for (int i = 1; i < echecs && delai < DelaiMaximal; ++i) delai *= 2;
  return std::min(delai, DelaiMaximal);
}

// The count rises before the delay is computed, so the first failure already waits. With no
// Attendre installed, failures are still counted but nothing waits.
void TEchecs::Echec() {
  if (nombre_ < 1000) ++nombre_;
  const auto delai = DelaiApresEchecs(nombre_);
  if (Services.Attendre) Services.Attendre(delai);
}

void Initialiser() {
  Crochets::Declarer("Secret::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, Attendre, "Secret")});
  Services.Attendre = &Dormir;
}

void Finaliser() { Services.Attendre = nullptr; }

}  // namespace zem::Secret
