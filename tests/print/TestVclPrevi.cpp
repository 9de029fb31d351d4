// The e-mail choice of the timetable prints in the user's settings: two
// one-byte blocks written and read back, a damaged block stopping the
// reading, the two raw bytes of old settings files from version 9.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/FIO.h"
#include "framework/Version.h"
#include "print/framework/VclPrevi.h"

namespace zem::tests {
namespace {

namespace V = VclPrevi;

TEST(VclPrevi, TheTwoFlagsWrittenAndReadBack) {
  struct Cas {
    bool tout, double_;
  };
  for (const Cas c : {Cas{true, true}, Cas{false, true}, Cas{true, false}, Cas{false, false}}) {
    V::ImprimerTout = c.tout;
    V::DoublerParMail = c.double_;
    std::stringstream flux;
    ASSERT_TRUE(V::EcrireOptions(&flux));
    // Length-prefixed one-byte blocks, the printing flag first.
    EXPECT_EQ(flux.str(), std::string("\x01\0\0\0", 4) + char(c.tout) +
                              std::string("\x01\0\0\0", 4) + char(c.double_));
    V::InitialiserOptions();
    ASSERT_TRUE(V::LireOptions(&flux));
    EXPECT_EQ(V::ImprimerTout, c.tout);
    EXPECT_EQ(V::DoublerParMail, c.double_);
  }
  EXPECT_TRUE(V::EcrireOptions(nullptr));
  EXPECT_TRUE(V::LireOptions(nullptr));
}

TEST(VclPrevi, ReadingStopsAtTheFirstBlockThatFails) {
  V::ImprimerTout = V::DoublerParMail = true;
  // The first block read, the second cut short.
  std::stringstream flux(std::string("\x01\0\0\0\0\x01\0", 7));
  EXPECT_FALSE(V::LireOptions(&flux));
  EXPECT_FALSE(V::ImprimerTout);
  EXPECT_TRUE(V::DoublerParMail);
  // A block of another size: nothing taken.
  V::InitialiserOptions();
  std::stringstream autre(std::string("\x02\0\0\0\0\0", 6));
  EXPECT_FALSE(V::LireOptions(&autre));
  EXPECT_TRUE(V::ImprimerTout);
}

TEST(VclPrevi, OldSettingsFilesFromVersionNine) {
  struct Cas {
    const char* nom;
    std::uint32_t version;
    std::string octets;
    bool lu, tout, double_;
    std::streamoff position;
  };
  const Cas cas[] = {
      {"version 9 holds the two bytes", 9, std::string("\0\x01", 2), true, false, true, 2},
      {"version 10 too", 10, std::string("\x01\0", 2), true, true, false, 2},
      {"version 8 holds none", 8, std::string("\0\0", 2), true, true, true, 0},
      {"a file cut short", 9, std::string("\0", 1), false, true, true, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    V::InitialiserOptions();
    std::istringstream flux(c.octets);
    EXPECT_EQ(V::LireOptionsAncienFormat(flux, Version::Creer("ZEM", c.version, 0, 0, 0)), c.lu);
    EXPECT_EQ(V::ImprimerTout, c.tout);
    EXPECT_EQ(V::DoublerParMail, c.double_);
    EXPECT_EQ(static_cast<std::streamoff>(flux.tellg()), c.position);
  }
}

}  // namespace
}  // namespace zem::tests
