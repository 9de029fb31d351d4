/*
 * Converts between the panel's choices and a record of raw bytes at fixed offsets, and moves such
 * records to and from the print dispatcher's table. To change a print's choices and keep its own
 * options, read the record with Lire, pass it through EcrireReglages, then give it to Ecrire.
 * Integers are stored least significant byte first whatever the machine, and texts as a length
 * byte followed by a fixed number of bytes. EcrireReglages and LireReglages mirror each other and
 * must change together.
 */
#include "print/framework/ParametresImpression.h"

#include <algorithm>
#include <string>

#include "print/plannings/WinImpression.h"

namespace zem::ParametresImpression {

namespace {

void Ecrire32(TParametresImpression& p, std::size_t pos, std::uint32_t v) {
  // 1000 is stored as the bytes E8 03 00 00.
  for (int i = 0; i < 4; ++i) p.Octets[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Lire32(const TParametresImpression& p, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p.Octets[pos + static_cast<std::size_t>(i)]) << (8 * i);
  return v;
}

void EcrireChaine(TParametresImpression& p, std::size_t pos, std::size_t capacite,
                  const std::string& s) {
  // A title of 300 bytes keeps its first 250. The rest of a shorter text's field is zeroed, so
  // nothing of a longer former text stays in the record.
  const std::size_t n = std::min(capacite, s.size());
  p.Octets[pos] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < capacite; ++i)
    p.Octets[pos + 1 + i] = i < n ? static_cast<std::uint8_t>(s[i]) : 0;
}

std::string LireChaine(const TParametresImpression& p, std::size_t pos, std::size_t capacite) {
  // The stored length is capped, so a font length byte of 200 reads 50 characters and does not run
  // into the size index.
  const std::size_t n = std::min<std::size_t>(capacite, p.Octets[pos]);
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(p.Octets[pos + 1 + i]);
  return s;
}

// Offsets of the record's fields.
constexpr std::size_t ONumero = 0, ONoirEtBlanc = 4, OPolice = 5, OTaille = 56, OPortrait = 60,
                      OMarges = 61, OEntete = 93, OTitre = 94, OPied = 345, OTextePied = 346,
                      ODrapeaux = 597;

}  // namespace

void EcrireReglages(TParametresImpression& p, const TReglagesImprimante& r) {
  Ecrire32(p, ONumero, r.Numero);
  p.Octets[ONoirEtBlanc] = r.NoirEtBlanc ? 1 : 0;
  EcrireChaine(p, OPolice, 50, r.Police);
  Ecrire32(p, OTaille, static_cast<std::uint32_t>(r.IndexTaille));
  p.Octets[OPortrait] = r.Portrait ? 1 : 0;
  // Each side's portrait margin, then its landscape one.
  for (std::size_t c = 0; c < 4; ++c) {
    // The left margins (c = 2) lie at 77 for portrait and 81 for landscape.
    Ecrire32(p, OMarges + 8 * c, static_cast<std::uint32_t>(r.MargesPortrait[c]));
    Ecrire32(p, OMarges + 8 * c + 4, static_cast<std::uint32_t>(r.MargesPaysage[c]));
  }
  p.Octets[OEntete] = r.Entete ? 1 : 0;
  EcrireChaine(p, OTitre, 250, r.TitrePage);
  p.Octets[OPied] = r.Pied ? 1 : 0;
  EcrireChaine(p, OTextePied, 250, r.PiedPage);
  // The order is the record's layout, from TraitSeparation at 597 to NumeroPage at 604, and the
  // list in LireReglages must match it.
  const bool drapeaux[] = {r.TraitSeparation, r.Selection, r.Extraction, r.Tout,
                           r.Date, r.Encadre, r.TraitSeparationColonne, r.NumeroPage};
  for (std::size_t i = 0; i < 8; ++i) p.Octets[ODrapeaux + i] = drapeaux[i] ? 1 : 0;
}

TReglagesImprimante LireReglages(const TParametresImpression& p) {
  TReglagesImprimante r;
  r.Numero = Lire32(p, ONumero);
  r.NoirEtBlanc = p.Octets[ONoirEtBlanc] != 0;
  r.Police = LireChaine(p, OPolice, 50);
  r.IndexTaille = static_cast<std::int32_t>(Lire32(p, OTaille));
  r.Portrait = p.Octets[OPortrait] != 0;
  for (std::size_t c = 0; c < 4; ++c) {
    r.MargesPortrait[c] = static_cast<std::int32_t>(Lire32(p, OMarges + 8 * c));
    r.MargesPaysage[c] = static_cast<std::int32_t>(Lire32(p, OMarges + 8 * c + 4));
  }
  r.Entete = p.Octets[OEntete] != 0;
  r.TitrePage = LireChaine(p, OTitre, 250);
  r.Pied = p.Octets[OPied] != 0;
  r.PiedPage = LireChaine(p, OTextePied, 250);
  bool* drapeaux[] = {&r.TraitSeparation, &r.Selection, &r.Extraction, &r.Tout,
                      &r.Date, &r.Encadre, &r.TraitSeparationColonne, &r.NumeroPage};
  for (std::size_t i = 0; i < 8; ++i) *drapeaux[i] = p.Octets[ODrapeaux + i] != 0;
  return r;
}

std::optional<TParametresImpression> Lire(std::int32_t numero) {
  WinImpression::TArticleParametres a;
  if (!WinImpression::LireParametres(numero, a)) return std::nullopt;
  TParametresImpression p;
  // The table keeps the number apart from its two blocks of 1000 bytes, so bytes 0 to 3 are
  // rebuilt from it.
  Ecrire32(p, ONumero, static_cast<std::uint32_t>(a.Numero));
  std::copy(a.Bloc1.begin(), a.Bloc1.end(), p.Octets.begin() + 4);
  std::copy(a.Bloc2.begin(), a.Bloc2.end(), p.Octets.begin() + 1004);
  return p;
}

bool Ecrire(std::int32_t numero, const TParametresImpression& parametres) {
  WinImpression::TArticleParametres a;
  // The argument decides which print is saved; the number in the record's bytes 0 to 3 is ignored.
  a.Numero = numero;
  std::copy(parametres.Octets.begin() + 4, parametres.Octets.begin() + 1004, a.Bloc1.begin());
  std::copy(parametres.Octets.begin() + 1004, parametres.Octets.end(), a.Bloc2.begin());
  return WinImpression::EcrireParametres(a);
}

}  // namespace zem::ParametresImpression
