#include "framework/NombreAleatoire.h"

namespace zem {

namespace {

// The mixing step: s := x + y + c (all taken before any change); c advances;
// x takes y's value; y takes s with its two bytes exchanged. Yields the new y.
std::uint16_t Melanger(std::uint16_t& x, std::uint16_t& y, std::uint16_t& c) {
  const std::uint16_t s = static_cast<std::uint16_t>(x + y + c);
  c = static_cast<std::uint16_t>(c + 1);
  x = y;
  y = static_cast<std::uint16_t>((s << 8) | (s >> 8));
  return y;
}

}  // namespace

TEtatGraine::TEtatGraine() { Initialiser({}); }

void TEtatGraine::Initialiser(std::string_view cle) {
  w1_ = ConstantesGraine::W1;
  w2_ = ConstantesGraine::W2;
  w3_ = ConstantesGraine::W3;
  w4_ = ConstantesGraine::W4;
  c1_ = ConstantesGraine::DepartC1;
  c2_ = ConstantesGraine::DepartC2;
  for (const char caractere : cle) {
    const auto b = static_cast<std::uint16_t>(static_cast<unsigned char>(caractere));
    // Each step is followed by an assignment that overrides what it left in its target.
    w1_ = static_cast<std::uint16_t>(Melanger(w1_, w3_, c1_) + b);
    w2_ = static_cast<std::uint16_t>(Melanger(w1_, w4_, c1_) + b);
    w3_ = static_cast<std::uint16_t>(Melanger(w2_, w3_, c1_) + b);
    w4_ = static_cast<std::uint16_t>(Melanger(w2_, w4_, c1_) + b);
  }
  for (auto& mot : table_) mot = Melanger(w1_, w3_, c1_);
}

std::uint16_t TEtatGraine::Suivant() {
  // C1 restarts once it has reached its limit (seeding may have carried it past).
  if (c1_ >= ConstantesGraine::LimiteC1) c1_ = ConstantesGraine::DepartC1;
  const std::size_t j = Melanger(w2_, w4_, c2_) % ConstantesGraine::LongueurTable;
  const std::uint16_t tirage = table_[j];
  table_[j] = Melanger(w1_, w3_, c1_);
  return tirage;
}

namespace {

TEtatGraine& EtatGlobal() {
  static TEtatGraine etat;
  return etat;
}

}  // namespace

void TGraineFibonacci::Initialiser(std::string_view cle) { EtatGlobal().Initialiser(cle); }

std::uint16_t TGraineFibonacci::Suivant() { return EtatGlobal().Suivant(); }

}  // namespace zem
