/*
 * Keeps the choice and order of the planning's lines, for two sides of five kinds each, as a block
 * of bytes in the user's settings. Reading decodes the block and falls back to the defaults when
 * the ranks do not hold together; writing encodes it without that check. Entries are stored by
 * kind, so the line functions search for the rank. They change only the configuration they are
 * given, and DefinirConfigurationPlanningRencontres must follow to store it.
 */
#include "model/meetings/WinPlanningRencontres.h"

#include <algorithm>
#include <cstring>

#include "model/relations/WinParametreUtilisateur.h"

namespace zem {
namespace WinPlanningRencontres {

namespace {

// Five entries of 8 bytes put side 0 at 4 to 43 and side 1 at 44 to 83. Kind 3 of side 1 starts at
// 44 + 24 = 68, with its rank at 72 to 75.
constexpr int DebutCote[2] = {4, 44};

void Entree(TEntreePlanningRencontres& e, bool coche, bool disponible, std::int32_t rang) {
  e.Coche = coche;
  e.Disponible = disponible;
  e.Rang = rang;
}

}  // namespace

TConfigurationPlanningRencontres ConfigurationParDefaut() {
  TConfigurationPlanningRencontres c;
  c.AfficherDesiderata = true;
  // Each side leaves one kind unavailable and gives the other four the ranks 0 to 3, once each, as
  // EstValide requires of ranks.
  auto& p = c.Cotes[0];
  Entree(p[0], true, true, 2);
  Entree(p[1], false, false, 0);
  Entree(p[2], true, true, 0);
  Entree(p[3], true, true, 1);
  Entree(p[4], true, true, 3);
  auto& r = c.Cotes[1];
  Entree(r[0], true, true, 2);
  Entree(r[1], true, true, 0);
  Entree(r[2], true, true, 1);
  Entree(r[3], false, false, 0);
  Entree(r[4], true, true, 3);
  return c;
}

TOctetsPlanningRencontres Encoder(const TConfigurationPlanningRencontres& c) {
  TOctetsPlanningRencontres o{};
  o[0] = c.AfficherDesiderata ? 1 : 0;
  for (int cote = 0; cote < 2; ++cote)
    for (int g = 0; g < 5; ++g) {
      const TEntreePlanningRencontres& e = c.Cotes[cote][g];
      const std::size_t d = static_cast<std::size_t>(DebutCote[cote] + 8 * g);
      o[d] = e.Coche ? 1 : 0;
      o[d + 1] = e.Disponible ? 1 : 0;
      // Written low byte first whatever the machine; going through unsigned lets a negative rank
      // survive the round trip.
      const auto r = static_cast<std::uint32_t>(e.Rang);
      for (std::size_t i = 0; i < 4; ++i) o[d + 4 + i] = static_cast<std::uint8_t>(r >> (8 * i));
    }
  return o;
}

bool EstValide(const TConfigurationPlanningRencontres& c) {
  for (const auto& cote : c.Cotes) {
    int vus = 0, offerts = 0;
    for (const TEntreePlanningRencontres& e : cote) {
      if (!e.Disponible) continue;
      ++offerts;
      // The range is tested before the shift, which a negative or large rank would make undefined.
      // Ranks 2, 0, 1, 3 take the mask through 4, 5, 7 and 15; a repeated rank finds its bit
      // already set.
      if (e.Rang < 0 || e.Rang >= NombreLignes || (vus & (1 << e.Rang))) return false;
      vus |= 1 << e.Rang;
    }
    // Distinct ranks in range, as many as there are lines, mean that every line has exactly one
    // kind.
    if (offerts != NombreLignes) return false;
  }
  return true;
}

TConfigurationPlanningRencontres Decoder(const TOctetsPlanningRencontres& o) {
  TConfigurationPlanningRencontres c;
  c.AfficherDesiderata = o[0] != 0;
  for (int cote = 0; cote < 2; ++cote)
    for (int g = 0; g < 5; ++g) {
      TEntreePlanningRencontres& e = c.Cotes[cote][g];
      const std::size_t d = static_cast<std::size_t>(DebutCote[cote] + 8 * g);
      e.Coche = o[d] != 0;
      e.Disponible = o[d + 1] != 0;
      std::uint32_t r = 0;
      for (std::size_t i = 0; i < 4; ++i) r |= static_cast<std::uint32_t>(o[d + 4 + i]) << (8 * i);
      e.Rang = static_cast<std::int32_t>(r);
    }
  // One bad rank discards the whole block, ticks and AfficherDesiderata included.
  return EstValide(c) ? c : ConfigurationParDefaut();
}

TConfigurationPlanningRencontres ConfigurationPlanningRencontres() {
  return Decoder(WinParametreUtilisateur::Parametres().GrilleRencontres);
}

void DefinirConfigurationPlanningRencontres(const TConfigurationPlanningRencontres& c) {
  WinParametreUtilisateur::Parametres().GrilleRencontres = Encoder(c);
}

int GenreDeLaLigne(const TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne) {
  for (std::uint8_t g = 0; g < 5; ++g) {
    const TEntreePlanningRencontres& e = c.Entree(cote, g);
    if (e.Disponible && e.Rang == ligne) return g;
  }
  return -1;
}

int GenreAfficheALaLigne(const TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne) {
  const int g = GenreDeLaLigne(c, cote, ligne);
  // An unticked kind gives -1, just like a line without a kind; GenreDeLaLigne tells the two
  // apart.
  return g >= 0 && c.Entree(cote, static_cast<std::uint8_t>(g)).Coche ? g : -1;
}

void EchangerLignes(TConfigurationPlanningRencontres& c, std::uint8_t cote, int a, int b) {
  if (a < 0 || b < 0 || a >= NombreLignes || b >= NombreLignes || a == b) return;
  for (std::uint8_t g = 0; g < 5; ++g) {
    TEntreePlanningRencontres& e = c.Entree(cote, g);
    if (!e.Disponible) continue;
    // Both ranks change in one pass; the else keeps an entry just moved to b from being moved
    // back. Ranks stay distinct, so a valid configuration remains valid.
    if (e.Rang == a)
      e.Rang = b;
    else if (e.Rang == b)
      e.Rang = a;
  }
}

void BasculerLigne(TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne) {
  const int g = GenreDeLaLigne(c, cote, ligne);
  if (g < 0) return;
  TEntreePlanningRencontres& e = c.Entree(cote, static_cast<std::uint8_t>(g));
  // The rank is untouched, so a line ticked again returns to its place.
  e.Coche = !e.Coche;
}

void Initialiser() {
  // The settings were read before this module started: bytes that say
  // nothing yet take the defaults.
  auto& octets = WinParametreUtilisateur::Parametres().GrilleRencontres;
  // Valid settings keep their meaning through the round trip.
  octets = Encoder(Decoder(octets));
}

}  // namespace WinPlanningRencontres
}  // namespace zem
