// The free classes' print settings: the defaults read at their offsets in
// the block as written, a block written by hand read and written back byte
// for byte, a block of another length skipped, and each bound that sends
// the record back to its defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "print/framework/ParametresClassesLibres.h"
#include "print/plannings/SemaineDeTest.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {
namespace classes_libres {

namespace P = ParametresClassesLibres;
using TCL = TypeParametresClassesLibres;

// The record under test is global, so each test would otherwise inherit the last one's values.
// GoogleTest destroys the fixture after every test, even when an ASSERT ends the body early, and
// the destructor leaves the record zero-filled.
struct ReglagesClassesLibres : SemaineDeTest {
  ~ReglagesClassesLibres() override { P::InitialiserParametresClassesLibres(true); }
};

// Writes the global record and drops the 4-byte length, once checked, so that index 0 of the
// result is offset 0 of the block.
std::vector<std::uint8_t> Octets() {
  std::ostringstream o;
  EXPECT_TRUE(P::EcrireParametresClassesLibres(&o));
  const std::string s = o.str();
  EXPECT_EQ(s.size(), 4u + P::TailleBloc);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(s.data())), P::TailleBloc);
  return std::vector<std::uint8_t>(s.begin() + 4, s.end());
}
// The length is written as given, not computed from the bytes, so the caller decides what the
// reader is told to expect.
std::string AvecLongueur(const std::vector<std::uint8_t>& octets, std::uint32_t longueur) {
  std::string s(4, '\0');
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(s.data()), longueur);
  s.append(reinterpret_cast<const char*>(octets.data()), octets.size());
  return s;
}
// The offset counts from the start of the block, without its length, and needs four bytes from
// there on.
std::int32_t Entier(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(o.data() + offset));
}

TEST_F(ReglagesClassesLibres, TheDefaultsLieAtTheirOffsets) {
  // Set before the defaults are computed because two of them come from the grid: 6 days give a
  // last day of 6 at offset 68, and 20 places, numbered from 0, give a last place of 19 at offset
  // 76.
  TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  g.NombreJours = 6;
  g.PlacesParJour = 20;
  P::InitialiserParametresClassesLibres(false);
  const std::vector<std::uint8_t> o = Octets();
  // The bytes 0 to 39, one by one: the reserved ones keep the values the
  // drawing may read.
  const std::vector<std::size_t> uns = {1, 12, 13, 20, 24, 25, 26, 28, 31};
  for (std::size_t i = 0; i < 40; ++i)
    EXPECT_EQ(o[i], std::count(uns.begin(), uns.end(), i) ? 1 : 0) << i;
  struct Cas {
    std::size_t Offset;
    std::int32_t Defaut;
  };
  // The 32-bit integers run without a gap from 40 to 100; the one at 872 follows the three texts.
  const Cas cas[] = {{40, 0},  {44, 10}, {48, 10}, {52, 10}, {56, 10}, {60, 100},
                     {64, 1},  {68, 6},  {72, 0},  {76, 19}, {80, 8},  {84, 1},
                     {88, 10}, {92, 1},  {96, 1},  {100, 0}, {872, 0}};
  for (const Cas& c : cas) EXPECT_EQ(Entier(o, c.Offset), c.Defaut) << c.Offset;
  // Each text takes 256 bytes, a count and then its characters: 104, 360 and 616 hold the counts,
  // and 616 + 256 = 872 is where the integers resume.
  EXPECT_EQ(o[104], 0);
  EXPECT_EQ(o[360], 0);
  EXPECT_EQ(o[616], 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&o[617]), 5), "Arial");
  EXPECT_FALSE(P::ParametresClassesLibresIncorrects());
  // With true the record is all zeros, which cannot pass the check: a first day of 0 or no
  // timetable across is already out of bounds.
  P::InitialiserParametresClassesLibres(true);
  EXPECT_EQ(Octets(), std::vector<std::uint8_t>(P::TailleBloc, 0));
  EXPECT_TRUE(P::ParametresClassesLibresIncorrects())
      << "a zero-filled block is reset at the next print";
}

TEST_F(ReglagesClassesLibres, ABlockIsReadAndWrittenBackByteForByteAndAnotherLengthSkipped) {
  std::vector<std::uint8_t> o(P::TailleBloc, 0);
  // Multiplying by 7 modulo 256 gives these 104 bytes distinct values, so two swapped or shifted
  // fields would show. Byte 33, for example, is 33 * 7 + 3 = 234.
  for (std::size_t i = 0; i < 104; ++i) o[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t i = 872; i < P::TailleBloc; ++i) o[i] = static_cast<std::uint8_t>(i);
  const char* textes[] = {"Surveillance", "Pied de page", "Times New Roman"};
  for (std::size_t t = 0; t < 3; ++t) {
    const std::string s = textes[t];
    // The bytes after each text stay 0 and are compared too, so the unused end of a text must also
    // come back unchanged.
    o[104 + 256 * t] = static_cast<std::uint8_t>(s.size());
    std::memcpy(&o[105 + 256 * t], s.data(), s.size());
  }
  std::istringstream i(AvecLongueur(o, P::TailleBloc));
  ASSERT_TRUE(P::LireParametresClassesLibres(&i));
  // The read must stop exactly at the end of the block.
  EXPECT_EQ(i.peek(), std::char_traits<char>::eof());
  EXPECT_EQ(P::Parametres.Police.vue(), "Times New Roman");
  EXPECT_EQ(P::Parametres.MargeHaut, Entier(o, 48));
  EXPECT_EQ(P::Parametres.HeuresEnAbscisse, o[33]);
  EXPECT_TRUE(Octets() == o);

  // A block of another length: skipped, false, the record as it was.
  const TCL lu = P::Parametres;
  // Filled with 0xFF so that even a partial copy into the record would show in the comparison
  // below.
  std::vector<std::uint8_t> court(P::TailleBloc - 4, 0xFF);
  // The word behind the block shows that a refused block is still consumed by its stated length,
  // leaving the stream at what follows.
  std::istringstream c(AvecLongueur(court, P::TailleBloc - 4) + "suite");
  EXPECT_FALSE(P::LireParametresClassesLibres(&c));
  EXPECT_EQ(std::memcmp(&lu, &P::Parametres, sizeof lu), 0);
  std::string reste;
  c >> reste;
  EXPECT_EQ(reste, "suite");
  // No stream: nothing read or written, and success.
  EXPECT_TRUE(P::LireParametresClassesLibres(nullptr));
  EXPECT_TRUE(P::EcrireParametresClassesLibres(nullptr));
}

TEST_F(ReglagesClassesLibres, OneValueOutOfItsBoundsMakesTheRecordIncorrect) {
  // A base of 5 days of 10 places.
  struct Cas {
    const char* Nom;
    std::function<void(TCL&)> Changer;
    bool Incorrect;
  };
  // Limits are tested on both sides where it matters: places count from 0, so 9 passes and 10
  // fails, while days count from 1, so 5 passes and 6 fails.
  const Cas cas[] = {
      {"last place of the day", [](TCL& p) { p.DernierePlace = 9; }, false},
      {"place past the day", [](TCL& p) { p.DernierePlace = 10; }, true},
      {"negative first place", [](TCL& p) { p.PremierePlace = -1; }, true},
      {"places out of order", [](TCL& p) { p.PremierePlace = 5, p.DernierePlace = 4; }, true},
      {"last day of the week", [](TCL& p) { p.DernierJour = 5; }, false},
      {"day past the week", [](TCL& p) { p.DernierJour = 6; }, true},
      {"day 0", [](TCL& p) { p.PremierJour = 0; }, true},
      {"days out of order", [](TCL& p) { p.PremierJour = 3, p.DernierJour = 2; }, true},
      {"size 20", [](TCL& p) { p.TailleTexte = 20; }, false},
      {"size 21", [](TCL& p) { p.TailleTexte = 21; }, true},
      {"smallest size 0", [](TCL& p) { p.TailleTexteMin = 0; }, true},
      {"wished below smallest", [](TCL& p) { p.TailleTexte = 4, p.TailleTexteMin = 5; }, true},
      {"margin 250", [](TCL& p) { p.MargeBas = 250; }, false},
      {"margin 251", [](TCL& p) { p.MargeGauche = 251; }, true},
      {"negative margin", [](TCL& p) { p.MargeHaut = -1; }, true},
      {"no timetable across", [](TCL& p) { p.NombreX = 0; }, true},
      {"eight timetables down", [](TCL& p) { p.NombreY = 8; }, true},
  };
  for (const Cas& c : cas) {
    // Starting again from valid defaults keeps the cases independent; a bad value left by one
    // would make the next incorrect too.
    P::InitialiserParametresClassesLibres(false);
    c.Changer(P::Parametres);
    EXPECT_EQ(P::ParametresClassesLibresIncorrects(), c.Incorrect) << c.Nom;
  }
}

}  // namespace classes_libres
}  // namespace
}  // namespace zem::tests
