// The councils' planning print settings: the defaults at their offsets, the
// session's dates and hours taken at each request, a block written by hand
// read and written back byte for byte, a block of another length skipped,
// and each bound that sends the record back to its defaults.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "print/PageBlocsDeTest.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {
namespace conseils_plannings {

namespace P = ParametresConseilsPlannings;
using TCP = TypeParametresConseilsPlannings;

// The parameter record is one shared object, so the destructor zeroes it after each test, even one
// stopped by a failed ASSERT, and no setting reaches the next test.
struct ReglagesConseils : ::testing::Test {
  ~ReglagesConseils() override { P::InitialiserParametresConseilsPlannings(true); }
};

// Writes the current record and strips the four-byte length prefix, so that index 0 of the result
// is offset 0 of the block. The checks are EXPECT because an ASSERT cannot be used in a function
// that returns a value.
std::vector<std::uint8_t> Octets() {
  std::ostringstream o;
  EXPECT_TRUE(P::EcrireParametresConseilsPlannings(&o));
  const std::string s = o.str();
  EXPECT_EQ(s.size(), 4u + P::TailleBloc);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(s.data())), P::TailleBloc);
  return std::vector<std::uint8_t>(s.begin() + 4, s.end());
}
// The length is passed apart from the bytes and is written as given; nothing here compares it with
// the payload's size.
std::string AvecLongueur(const std::vector<std::uint8_t>& octets, std::uint32_t longueur) {
  std::string s(4, '\0');
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(s.data()), longueur);
  s.append(reinterpret_cast<const char*>(octets.data()), octets.size());
  return s;
}
std::int32_t Entier(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(o.data() + offset));
}
// The eight bytes are copied into the double with memcpy, since reading them through a cast
// pointer would break the aliasing rules.
double Reel(const std::vector<std::uint8_t>& o, std::size_t offset) {
  const std::uint64_t bits = OctetsFichier::Lire64(o.data() + offset);
  double d = 0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
// A text is stored as one length byte followed by its characters, so it holds at most 255 of them
// in a 256-byte slot.
std::string Texte(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(&o[offset + 1]), o[offset]);
}

TEST_F(ReglagesConseils, TheDefaultsLieAtTheirOffsetsWithoutASession) {
  P::InitialiserParametresConseilsPlannings(false);
  const std::vector<std::uint8_t> o = Octets();
  const std::uint8_t octets[12] = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(o[i], octets[i]) << i;
  struct Cas {
    std::size_t Offset;
    std::int32_t Defaut;
  };
  // Sixteen four-byte integers fill offsets 12 to 75, then three text slots of 256 bytes start at
  // 76, 332 and 588. The last integer follows at 844 and the two dates, as doubles, at 848 and
  // 856.
  const Cas cas[] = {{12, 0}, {16, 1},  {20, 10}, {24, 10}, {28, 10}, {32, 10},
                     {36, 0}, {40, 1},  {44, 10}, {48, 30}, {52, 1},  {56, 10},
                     {60, 1}, {64, 10}, {68, 12}, {72, 0},  {844, 0}};
  for (const Cas& c : cas) EXPECT_EQ(Entier(o, c.Offset), c.Defaut) << c.Offset;
  EXPECT_EQ(Texte(o, 76), Traduction::Traduire("FicPrCplPlanningConseils"));
  EXPECT_EQ(Texte(o, 332), Traduction::Traduire("FicPrCplLesDatesIndiquees"));
  EXPECT_EQ(Texte(o, 588), "Arial");
  EXPECT_EQ(Reel(o, 848), 0.0);
  EXPECT_EQ(Reel(o, 856), 0.0);
  EXPECT_FALSE(P::ParametresConseilsPlanningsIncorrects());
  P::InitialiserParametresConseilsPlannings(true);
  EXPECT_EQ(Octets(), std::vector<std::uint8_t>(P::TailleBloc, 0));
  EXPECT_TRUE(P::ParametresConseilsPlanningsIncorrects())
      << "a zero-filled block is reset at the next print";
}

TEST_F(ReglagesConseils, EachRequestTakesTheSessionsDatesAndHours) {
  blocs::PageDessinee page;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 2", EncodeDate(2027, 6, 2),
                                                     EncodeDate(2027, 6, 6)));
  const std::uint32_t s = WinSessionConseil::SessionConseilCourante();
  const std::int32_t duree = WinSessionConseil::DureeParJourSessionConseil(s);
  // Places count from 0, so the place 1 set below lies within the day only if a day has at least
  // two.
  ASSERT_GT(duree, 1);
  P::InitialiserParametresConseilsPlannings(false);
  // The range chosen for a request does not carry over to the next.
  P::Parametres.PremierePlace = 1;
  P::Parametres.DernierePlace = 1;
  P::Parametres.DateDebut = EncodeDate(2027, 6, 4);
  // The whole session replaces the narrower choice: the start goes back from 4 June to 2 June, and
  // the places run from 0 to duree - 1.
  P::ReprendreSession(s);
  EXPECT_EQ(P::Parametres.PremierePlace, 0);
  EXPECT_EQ(P::Parametres.DernierePlace, duree - 1);
  EXPECT_EQ(P::Parametres.DateDebut, EncodeDate(2027, 6, 2));
  EXPECT_EQ(P::Parametres.DateFin, EncodeDate(2027, 6, 6));
  // No such session: nothing taken.
  P::Parametres.DernierePlace = 1;
  P::ReprendreSession(s + 100);
  P::ReprendreSession(0);
  EXPECT_EQ(P::Parametres.DernierePlace, 1);
}

TEST_F(ReglagesConseils, ABlockIsReadAndWrittenBackByteForByteAndAnotherLengthSkipped) {
  std::vector<std::uint8_t> o(P::TailleBloc, 0);
  // The bytes wrap at 256 but do not repeat within these 76, so a shifted or swapped field shows.
  // JoursParPage, at 68, gets 223, 230, 237 and 244, a negative number that the read still
  // accepts: reading does not apply the bounds.
  for (std::size_t i = 0; i < 76; ++i) o[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The text slots from 76 to 843 are left out of the pattern because their first byte must be a
  // true length. Their unused ends stay at zero and must come back as zero too.
  for (std::size_t i = 844; i < P::TailleBloc; ++i) o[i] = static_cast<std::uint8_t>(i * 3);
  const char* textes[] = {"Conseils du 2e trimestre", "Salle des actes", "Verdana"};
  for (std::size_t t = 0; t < 3; ++t) {
    const std::string s = textes[t];
    o[76 + 256 * t] = static_cast<std::uint8_t>(s.size());
    std::memcpy(&o[77 + 256 * t], s.data(), s.size());
  }
  std::istringstream i(AvecLongueur(o, P::TailleBloc));
  ASSERT_TRUE(P::LireParametresConseilsPlannings(&i));
  EXPECT_EQ(P::Parametres.PiedDePage.vue(), "Salle des actes");
  EXPECT_EQ(P::Parametres.JoursParPage, Entier(o, 68));
  // The pattern gives this double the bytes 8 to 29 in steps of 3, a finite number in either byte
  // order. A NaN would not compare equal even to itself.
  EXPECT_EQ(P::Parametres.DateFin, Reel(o, 856));
  EXPECT_TRUE(Octets() == o);

  const TCP lu = P::Parametres;
  // The stated length matches the payload, so the block is well formed and merely eight bytes too
  // long.
  std::istringstream c(
      AvecLongueur(std::vector<std::uint8_t>(P::TailleBloc + 8, 1), P::TailleBloc + 8) + "suite");
  EXPECT_FALSE(P::LireParametresConseilsPlannings(&c));
  EXPECT_EQ(std::memcmp(&lu, &P::Parametres, sizeof lu), 0);
  std::string reste;
  // The word comes out whole only if the stated length was consumed exactly. Stopping at
  // TailleBloc would leave eight bytes of value 1 stuck to its front.
  c >> reste;
  EXPECT_EQ(reste, "suite");
  // A null stream counts as success in both directions, unlike a block of the wrong length.
  EXPECT_TRUE(P::LireParametresConseilsPlannings(nullptr));
  EXPECT_TRUE(P::EcrireParametresConseilsPlannings(nullptr));
}

TEST_F(ReglagesConseils, OneValueOutOfItsBoundsMakesTheRecordIncorrect) {
  struct Cas {
    const char* Nom;
    std::function<void(TCP&)> Changer;
    bool Incorrect;
  };
  // Several cases sit on either side of a bound: size 20 passes and 21 fails, margin 255 passes
  // and 256 fails. Others break the order between two fields, where equal dates are still accepted
  // as one day.
  const Cas cas[] = {
      {"size 20", [](TCP& p) { p.TailleNoms = 20; }, false},
      {"size 21", [](TCP& p) { p.TailleTexte = 21; }, true},
      {"names below their smallest", [](TCP& p) { p.TailleNoms = 2, p.TailleNomsMin = 3; }, true},
      {"texts below their smallest", [](TCP& p) { p.TailleTexte = 2, p.TailleTexteMin = 3; }, true},
      {"reserved integer not 1", [](TCP& p) { p.Reserve16 = 0; }, true},
      {"199 days a page", [](TCP& p) { p.JoursParPage = 199; }, false},
      {"no day a page", [](TCP& p) { p.JoursParPage = 0; }, true},
      {"legends of 200 mm", [](TCP& p) { p.TailleLegendes = 200; }, true},
      {"reserved size 0", [](TCP& p) { p.Reserve64 = 0; }, true},
      {"margin 255", [](TCP& p) { p.MargeDroite = 255; }, false},
      {"margin 256", [](TCP& p) { p.MargeHaut = 256; }, true},
      {"places out of order", [](TCP& p) { p.PremierePlace = 3, p.DernierePlace = 2; }, true},
      {"dates out of order", [](TCP& p) { p.DateDebut = 46000, p.DateFin = 45999; }, true},
      {"one day", [](TCP& p) { p.DateDebut = p.DateFin = 46000; }, false},
  };
  for (const Cas& c : cas) {
    // Each case starts again from valid defaults; otherwise the size 21 of the second case would
    // make the later ones incorrect too.
    P::InitialiserParametresConseilsPlannings(false);
    c.Changer(P::Parametres);
    EXPECT_EQ(P::ParametresConseilsPlanningsIncorrects(), c.Incorrect) << c.Nom;
  }
}

}  // namespace conseils_plannings
}  // namespace
}  // namespace zem::tests
