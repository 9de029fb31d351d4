#include "framework/Codage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "framework/DateHeure.h"
#include "framework/Encryption.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem {

void TCustomCodage::SetCode(std::string_view code) {
  if (code != code_) code_ = std::string(code);
}

void TCustomCodage::SetCodeDepuisTampon(const void* tampon) {
  code_ = TexteDepuisTampon(tampon, LongueurCodeComplet);
}

std::string TCustomCodage::TexteDepuisTampon(const void* tampon, std::size_t taille) {
  if (tampon == nullptr) return std::string(taille, '\0');
  return std::string(static_cast<const char*>(tampon), taille);
}

void TCustomCodage::EcrireDonnees(IEcrivain* ecrivain, TObject* /*contexte*/) {
  if (ecrivain == nullptr) return;
  ecrivain->EcrireEntier(static_cast<std::int32_t>(code_.size()));
  if (!code_.empty()) ecrivain->EcrireOctets(code_.data(), code_.size());
}

void TCustomCodage::LireDonnees(ILecteur* lecteur, TObject* /*contexte*/) {
  if (lecteur == nullptr) return;
  const std::int32_t longueur = lecteur->LireEntier();
  std::string code;
  // Read in pieces: a corrupt length can ask for no more memory than the
  // source really holds, since the reader raises when its data run out.
  std::size_t reste = longueur > 0 ? static_cast<std::size_t>(longueur) : 0;
  while (reste > 0) {
    const std::size_t morceau = std::min<std::size_t>(reste, 4096);
    const std::size_t debut = code.size();
    code.resize(debut + morceau);
    lecteur->LireOctets(code.data() + debut, morceau);
    reste -= morceau;
  }
  code_ = std::move(code);
}

int TCustomCodage::Comparer(TObject* autre, int /*option*/) {
  auto* codage = dynamic_cast<TCustomCodage*>(autre);
  if (codage == nullptr) throw EInvalidCast();
  const int c = ValeurClaire().compare(codage->ValeurClaire());
  return (c > 0) - (c < 0);
}

std::string TCustomCodage::Coder(std::string_view clair, std::string_view cle) {
  // The key, completed with NULs to four characters when shorter.
  std::string k(cle.empty() ? CleCodageParDefaut : cle);
  if (k.size() < 4) k.resize(4, '\0');
  const TDateTime d = Now();
  // The first four bytes of the date in memory (little-endian) order.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((bits >> (8 * i)) & 0xFF);
  s.append(k, 4, std::string::npos);
  s += k;
  // The salt: the key scrambled under a key that changes with the clock.
  const std::string sel = TEncryption::CrypterTexte(s, 4).substr(4, 4);
  std::string p = sel;
  p += clair;
  p += '\0';
  const std::string jour = IntToStr(static_cast<std::int64_t>(std::trunc(d)));
  for (int i = 0; i < 6; ++i) p += jour;
  p.resize(LongueurCodeComplet);
  return TEncryption::CrypterTexte(p, 4);
}

std::string TCustomCodage::Decoder(std::string_view code) {
  if (code.empty()) return {};
  const std::string t = TEncryption::CrypterTexte(code, 4);
  if (t.size() <= 4) return {};
  const std::size_t nul = t.find('\0', 4);
  return nul == std::string::npos ? t.substr(4) : t.substr(4, nul - 4);
}

}  // namespace zem
