// Large pages are asked for the heaps alone: the range found in the map of
// the memory is the mapping that holds the address, when it is a heap, and
// never one of a file, of other rights, or past a gap.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/PagesLarges.h"

namespace zem {
namespace {

using PagesLarges::TEtendue;

// A map as the system writes it: the program, its main heap, a thread's heap
// (its part in use, then what it may grow into), a library, a thread's stack
// with its guard before it, and a reserve after a gap.
constexpr const char* Carte =
    "55d0c0000000-55d0c0010000 r-xp 00000000 08:01 131 /usr/bin/zem\n"
    "55d0c1000000-55d0c5000000 rw-p 00000000 00:00 0                          [heap]\n"
    "7f0480000000-7f0480200000 rw-p 00000000 00:00 0 \n"
    "7f0480200000-7f0484000000 ---p 00000000 00:00 0 \n"
    "7f0484000000-7f0484100000 rw-p 00000000 00:00 0\n"
    "7f0484100000-7f0484200000 ---p 00000000 08:01 77 /tmp/verrou.sem\n"
    "7f0490000000-7f0490100000 r--p 00000000 08:01 99   /usr/lib/x86_64-linux-gnu/libicuuc.so.72\n"
    "7f0490100000-7f0490101000 ---p 00000000 00:00 0\n"
    "7f0490101000-7f0490901000 rw-p 00000000 00:00 0\n"
    "7f0490a00000-7f0490b00000 ---p 00000000 00:00 0\n"
    "7ffc00000000-7ffc00021000 rw-p 00000000 00:00 0                          [stack]\n";

TEST(PagesLarges, TheRangeIsTheHeapThatHoldsTheAddressAndNothingElse) {
  struct TCas {
    const char* Nom;
    std::uintptr_t Adresse;
    bool Principal;
    TEtendue Attendue;
  };
  const TCas cas[] = {
      {"the main heap, from its first byte",
       0x55d0c1000000,
       true,
       {0x55d0c1000000, 0x55d0c5000000}},
      {"the main heap, from its last byte", 0x55d0c4ffffff, true, {0x55d0c1000000, 0x55d0c5000000}},
      {"the main heap is not a thread's", 0x55d0c1000010, false, {}},
      {"a thread's heap is not the main one", 0x7f0480000b70, true, {}},
      {"a thread's heap, with the room it grows into",
       0x7f0480000b70,
       false,
       {0x7f0480000000, 0x7f0484000000}},
      {"the room a heap grows into is no heap of its own", 0x7f0480300000, false, {}},
      {"a mapping of no access of a file is no room to grow into",
       0x7f0484000010,
       false,
       {0x7f0484000000, 0x7f0484100000}},
      {"a library", 0x7f0490000010, false, {}},
      {"a guard", 0x7f0490100010, false, {}},
      {"a reserve past a gap is left out", 0x7f0490101000, false, {0x7f0490101000, 0x7f0490901000}},
      {"the program's stack is named", 0x7ffc00000100, false, {}},
      {"an address in a gap", 0x7f0490950000, false, {}},
      {"the end of a mapping is past it", 0x55d0c5000000, true, {}},
      {"an address before every mapping", 0x1000, true, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(PagesLarges::EtendueDuTas(Carte, c.Adresse, c.Principal), c.Attendue);
  }
}

TEST(PagesLarges, ALineOfAnotherFormIsPassedOver) {
  const std::string carte = std::string("not a line of a map\n") +
                            "55d0c1000000 rw-p 00000000 00:00 0 [heap]\n"               // no end
                            "55d0c1000000-55d0c0000000 rw-p 00000000 00:00 0 [heap]\n"  // end first
                            "55d0c1000000-55d0c5000000 rw-p\n"                          // cut short
                            "55d0c1000000-55d0c5000000 rwxp- 0 00:00 0 [heap]\n"        // rights
                            "55D0C1000000-55D0C5000000 rw-p 00000000 00:00 0 [heap]\n"  // capitals
                            "155d0c1000000000-155d0c5000000000 rw-p 0 00:00 0 [heap]\n"  // too long
                            "\n"
                            "7f0480000000-7f0480200000 rw-p 00000000 00:00 0";  // no newline
  EXPECT_EQ(PagesLarges::EtendueDuTas(carte, 0x55d0c1000010, true), TEtendue{});
  EXPECT_EQ(PagesLarges::EtendueDuTas(carte, 0x7f0480000010, false),
            (TEtendue{0x7f0480000000, 0x7f0480200000}));
  EXPECT_EQ(PagesLarges::EtendueDuTas("", 0x7f0480000010, false), TEtendue{});
}

TEST(PagesLarges, TheSettingInForceIsTheOneBetweenBrackets) {
  struct TCas {
    const char* Reglage;
    bool Accordees;
  };
  const TCas cas[] = {
      {"always [madvise] never\n", true},
      {"[always] madvise never\n", true},
      {"always madvise [never]\n", false},
      {"always defer defer+madvise [madvise] never\n", true},  // the setting of "defrag"
      {"always madvise never\n", false},
      {"always [madvise never\n", false},
      {"[]", false},
      {"", false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Reglage);
    EXPECT_EQ(PagesLarges::AccordeesSelon(c.Reglage), c.Accordees);
  }
}

// The flags the system gives the mapping of the process that holds `adresse`
// ("hg" when large pages were asked for it).
std::string DrapeauxDe(std::uintptr_t adresse) {
  std::ifstream f("/proc/self/smaps");
  std::string ligne;
  bool dedans = false;
  while (std::getline(f, ligne)) {
    std::uintptr_t debut = 0, fin = 0;
    char tiret = 0;
    std::istringstream l(ligne);
    if (l >> std::hex >> debut >> tiret >> fin && tiret == '-')
      dedans = adresse >= debut && adresse < fin;
    else if (dedans && ligne.rfind("VmFlags:", 0) == 0)
      return ligne;
  }
  return {};
}

TEST(PagesLarges, TheHeapsAskedForKeepAllocatingAsBefore) {
  // Where the allocator is the system's and the system gives large pages,
  // the heaps carry the request; elsewhere (the sanitizers) nothing is asked
  // and nothing changes.
  const bool tas = PagesLarges::PreparerTas();
  EXPECT_EQ(PagesLarges::PreparerTas(), tas) << "asked once";
  std::vector<std::unique_ptr<char[]>> blocs;
  for (std::size_t taille = 16; taille <= (std::size_t(8) << 20); taille *= 4) {
    blocs.push_back(std::make_unique<char[]>(taille));
    blocs.back()[taille - 1] = 1;
  }
  if (tas) {
    EXPECT_NE(DrapeauxDe(reinterpret_cast<std::uintptr_t>(blocs.front().get())).find(" hg"),
              std::string::npos);
  }
  const bool principal = PagesLarges::PreparerFil();
  bool fil = false;
  std::string drapeaux;
  std::thread([&] {
    fil = PagesLarges::PreparerFil();
    const auto bloc = std::make_unique<char[]>(std::size_t(1) << 20);
    drapeaux = DrapeauxDe(reinterpret_cast<std::uintptr_t>(bloc.get()));
  }).join();
  if (tas) {
    EXPECT_FALSE(principal) << "the main thread allocates from the main heap, which is no thread's";
    EXPECT_TRUE(fil);
    EXPECT_NE(drapeaux.find(" hg"), std::string::npos) << drapeaux;
  } else {
    EXPECT_FALSE(principal);
    EXPECT_FALSE(fil);
  }
}

}  // namespace
}  // namespace zem
