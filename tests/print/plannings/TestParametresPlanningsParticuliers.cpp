// The special plannings' settings: the defaults of the three entries at
// their offsets, a block written by hand read and written back byte for
// byte, the shorter block of the files before version 11 (the data chosen
// becoming the extraction), a block of another length skipped, and each
// bound that sends the record back to its defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/plannings/SemaineDeTest.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {
namespace speciaux {

namespace P = ParametresPlanningsParticuliers;
using TSp = TypeParametresPlanningsParticuliers;

// The settings block is shared state that outlives a test, so the destructor zeroes it and no
// test's values reach the next one. Each test therefore has to fill the block itself before
// relying on it.
struct ReglagesSpeciaux : SemaineDeTest {
  ~ReglagesSpeciaux() override { P::InitialiserParametres(true); }
};

TypeVersion VersionSp(std::uint32_t a) { return Version::Creer("ZEM", a, 0, 0, 0); }

// Goes through the real writer, then checks and strips the 4-byte length prefix, so the index of a
// byte in the result is its offset in the block. It uses EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::vector<std::uint8_t> Octets() {
  std::ostringstream o;
  EXPECT_TRUE(P::EcrireParametres(&o));
  const std::string s = o.str();
  EXPECT_EQ(s.size(), 4u + P::TailleBloc);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(s.data())), P::TailleBloc);
  return std::vector<std::uint8_t>(s.begin() + 4, s.end());
}
// The length is passed apart from the bytes and is not compared with them; callers keep the two
// equal.
std::string AvecLongueur(const std::vector<std::uint8_t>& octets, std::uint32_t longueur) {
  std::string s(4, '\0');
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(s.data()), longueur);
  s.append(reinterpret_cast<const char*>(octets.data()), octets.size());
  return s;
}
// Reads a signed value, with no bounds check: offset + 4 must not exceed the size of the vector.
std::int32_t Entier(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(o.data() + offset));
}

TEST_F(ReglagesSpeciaux, TheDefaultsOfTheThreeEntriesLieAtTheirOffsets) {
  // A reference, so the two assignments change the grid itself. They must come before the defaults
  // are set, which derive from them: 6 days give 6 at offset 212, and 20 places, counted from 0,
  // give 19 at offset 236.
  TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  g.NombreJours = 6;
  g.PlacesParJour = 20;
  P::InitialiserParametres(false);
  const std::vector<std::uint8_t> o = Octets();
  // First offsets of the byte groups that default to 1. A group holds one byte per entry, so 21
  // covers bytes 21, 22 and 23.
  const std::vector<std::size_t> uns = {0, 21, 24, 27, 69, 72, 78, 81, 84};
  for (std::size_t f = 0; f < 102; f += 3)
    for (std::size_t e = 0; e < 3; ++e)
      EXPECT_EQ(o[f + e], std::count(uns.begin(), uns.end(), f) ? 1 : 0) << f << " entry " << e;
  struct Cas {
    std::size_t Offset;
    std::int32_t Defaut;
  };
  // Each offset starts three consecutive 32-bit values, hence the step of 12: the last place of
  // entry 2 is at 236 + 8 = 244.
  const Cas cas[] = {{104, 1},  {116, 1},   {128, 1}, {140, 10}, {152, 10}, {164, 10},
                     {176, 10}, {188, 100}, {200, 1}, {212, 6},  {224, 0},  {236, 19},
                     {248, 6},  {260, 15},  {272, 5}, {284, 6},  {296, 6},  {308, 6},
                     {320, 10}, {332, 12},  {344, 1}, {356, 1}};
  for (const Cas& c : cas)
    for (std::size_t e = 0; e < 3; ++e)
      EXPECT_EQ(Entier(o, c.Offset + 4 * e), c.Defaut) << c.Offset << " " << e;
  // A text takes 256 bytes, its length first, so the font of entry 2 has its length at 1904 + 512
  // = 2416 and its letters from 2417.
  for (std::size_t e = 0; e < 3; ++e) {
    EXPECT_EQ(o[368 + 256 * e], 0);
    EXPECT_EQ(o[1136 + 256 * e], 0);
    EXPECT_EQ(o[1904 + 256 * e], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&o[1905 + 256 * e]), 5), "Arial");
    EXPECT_EQ(o[2675 + e], 1);
  }
  for (std::size_t i : {102u, 103u, 2672u, 2673u, 2674u, 2678u, 2679u}) EXPECT_EQ(o[i], 0) << i;
  EXPECT_FALSE(P::ParametresPlanningsParticuliersIncorrects());
  P::InitialiserParametres(true);
  EXPECT_EQ(Octets(), std::vector<std::uint8_t>(P::TailleBloc, 0));
  // A zeroed record cannot pass: a row title width of 0 or a divisor of 0 is enough to refuse it.
  EXPECT_TRUE(P::ParametresPlanningsParticuliersIncorrects());
}

TEST_F(ReglagesSpeciaux, ABlockIsReadByItsVersionAndWrittenBackByteForByte) {
  std::vector<std::uint8_t> o(P::TailleBloc, 0);
  // The step of 7 gives neighbouring bytes different values (byte 36 is 255, byte 37 wraps to 6),
  // so a shifted field shows. Such values make a margin of over a billion, yet the read must
  // succeed: bounds are not checked on reading.
  for (std::size_t i = 0; i < 368; ++i) o[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t i = 2672; i < P::TailleBloc; ++i) o[i] = static_cast<std::uint8_t>(i);
  const char* textes[] = {"Permanences", "",      "x",       "Pied",   "de",
                          "page",        "Arial", "Verdana", "Courier"};
  // The texts run field by field, then entry by entry: index 7 is the third field, entry 1, at 368
  // + 1792 = 2160.
  for (std::size_t t = 0; t < 9; ++t) {
    const std::string s = textes[t];
    o[368 + 256 * t] = static_cast<std::uint8_t>(s.size());
    std::memcpy(&o[369 + 256 * t], s.data(), s.size());
  }
  std::istringstream i(AvecLongueur(o, P::TailleBloc));
  ASSERT_TRUE(P::LireParametres(&i, VersionSp(12)));
  EXPECT_EQ(P::Parametres.Police[1].vue(), "Verdana");
  EXPECT_EQ(P::Parametres.MargeHaut[2], Entier(o, 152 + 8));
  // The entry is the last index: group 2, entry 1 is byte 2 * 3 + 1 = 7.
  EXPECT_EQ(P::Parametres.Jours[2][1], o[7]);
  EXPECT_EQ(P::Parametres.ChoixDonnees[0], o[2675]);
  EXPECT_TRUE(Octets() == o);

  // Version 10: 2,676 bytes, then the extraction for the three entries.
  std::vector<std::uint8_t> court(o.begin(), o.begin() + 2676);
  // Differs from the expected 1, so the result cannot have come from this byte.
  court[2675] = 2;
  std::istringstream v10(AvecLongueur(court, 2676));
  ASSERT_TRUE(P::LireParametres(&v10, VersionSp(10)));
  EXPECT_EQ(P::Parametres.ChoixDonnees, (TOctetsSpeciaux{1, 1, 1}));
  EXPECT_EQ(P::Parametres.Police[2].vue(), "Courier");
  // A later file must hold the whole block: the short one is skipped.
  std::istringstream v12(AvecLongueur(court, 2676) + "suite");
  // A copy taken before the refused read, to show that the record keeps its former values.
  const TSp lu = P::Parametres;
  EXPECT_FALSE(P::LireParametres(&v12, VersionSp(12)));
  EXPECT_EQ(std::memcmp(&lu, &P::Parametres, sizeof lu), 0);
  // Finding the next word proves that the refused block was consumed whole and the stream left
  // usable, so a caller can go on to what follows.
  std::string reste;
  v12 >> reste;
  EXPECT_EQ(reste, "suite");
  // Without a stream, reading and writing both count as success.
  EXPECT_TRUE(P::LireParametres(nullptr, VersionSp(12)));
  EXPECT_TRUE(P::EcrireParametres(nullptr));
}

TEST_F(ReglagesSpeciaux, OneValueOutOfItsBoundsInAnyEntryMakesTheRecordIncorrect) {
  // A base of 5 days of 10 places.
  struct Cas {
    const char* Nom;
    std::function<void(TSp&, std::size_t)> Changer;
    bool Incorrect;
  };
  // Each pair out of order uses values that are valid alone, such as places 4 and 3 within 0 to 9,
  // so only their order can be refused. The 5 at 248 fails against the default of 6 at 284.
  const Cas cas[] = {
      {"last place", [](TSp& p, std::size_t e) { p.DernierePlace[e] = 9; }, false},
      {"place past the day", [](TSp& p, std::size_t e) { p.DernierePlace[e] = 10; }, true},
      {"places out of order",
       [](TSp& p, std::size_t e) { p.PremierePlace[e] = 4, p.DernierePlace[e] = 3; }, true},
      {"day past the week", [](TSp& p, std::size_t e) { p.DernierJour[e] = 6; }, true},
      {"days out of order",
       [](TSp& p, std::size_t e) { p.PremierJour[e] = 3, p.DernierJour[e] = 2; }, true},
      {"size at 248 below 284", [](TSp& p, std::size_t e) { p.Reserve248[e] = 5; }, true},
      {"size at 284 of 21", [](TSp& p, std::size_t e) { p.Reserve284[e] = 21; }, true},
      {"value at 128 of 7", [](TSp& p, std::size_t e) { p.Reserve128[e] = 7; }, true},
      {"200 resources a grid", [](TSp& p, std::size_t e) { p.RessourcesParGrille[e] = 200; }, true},
      {"no row title", [](TSp& p, std::size_t e) { p.LargeurTitreLignes[e] = 0; }, true},
      {"names of size 21", [](TSp& p, std::size_t e) { p.TailleNoms[e] = 21; }, true},
      {"margin 250", [](TSp& p, std::size_t e) { p.MargeBas[e] = 250; }, false},
      {"negative margin", [](TSp& p, std::size_t e) { p.MargeGauche[e] = -1; }, true},
      {"no divisor", [](TSp& p, std::size_t e) { p.DiviseurBloc[e] = 0; }, true},
  };
  for (const Cas& c : cas)
    for (std::size_t e = 0; e < 3; ++e) {
      // Starting again from valid defaults leaves one change per round. Otherwise the place 10 of
      // an earlier case would still be there and make the accepted margin of 250 fail.
      P::InitialiserParametres(false);
      c.Changer(P::Parametres, e);
      EXPECT_EQ(P::ParametresPlanningsParticuliersIncorrects(), c.Incorrect) << c.Nom << " entry " << e;
    }
}

}  // namespace speciaux
}  // namespace
}  // namespace zem::tests
