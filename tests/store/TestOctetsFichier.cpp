// The field-coding engine: every kind of codec from the bytes of a file to
// the record and back, on any host little-endian in the file; and the faults
// a layout is checked for.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/ShortString.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;

// One field for each form of data a codec handles. Codecs find a field by its place in memory, so
// the order and padding here are independent of the file. The type must stay fit for offsetof and
// for access by bytes, and smaller than 200 bytes, since a fault case below uses offset 200 as
// lying outside it.
struct TEssai {
  std::int8_t I8;
  std::int16_t I16;
  std::int32_t I32;
  std::int64_t I64;
  std::uint8_t U8;
  std::uint16_t U16;
  std::uint32_t U32;
  std::uint64_t U64;
  bool B;
  std::uint8_t Drapeau;
  double R8;
  float R4;
  ShortString<5> S;
  std::uint8_t Brut[3];
  std::int32_t Tableau[2];
  ShortString<2> Textes[2];
  std::uint8_t Reserve[2];
};

// The bytes written back are kept apart from the bytes read because a round trip may normalise
// them: a boolean byte of 2 comes back as 1, and whatever follows a short string comes back as
// zeros.
struct CasDeCodec {
  const char* nom;
  TCodec codec;
  Octets fichier;                         // the field's bytes in the file, at offset 0
  std::function<bool(const TEssai&)> lu;  // the record read from them
  Octets reecrit;                         // the bytes the record gives back
};

// The codec is taken by value and its width in the file alone is changed. The width in memory
// stays that of the field, which is how the cases get integers and strings that are widened or
// cut.
TCodec Largeur(TCodec c, std::uint32_t tailleFichier) {
  c.TailleFichier = tailleFichier;
  return c;
}

using OctetsFichier::Champ;

const std::vector<CasDeCodec>& Cas() {
  // Built on the first call, which happens while the test suite is being registered, so the list
  // does not depend on the order in which globals are initialised.
  static const std::vector<CasDeCodec> cas = {
      {"a boolean byte of 2 reads as true and writes 1",
       Champ(&TEssai::B, 0),
       {2},
       [](const TEssai& e) { return e.B; },
       {1}},
      {"a boolean byte of 0", Champ(&TEssai::B, 0), {0}, [](const TEssai& e) { return !e.B; }, {0}},
      {"a flag held in a byte, coded as a boolean",
       OctetsFichier::Booleen(&TEssai::Drapeau, 0),
       {0x80},
       [](const TEssai& e) { return e.Drapeau == 1; },
       {1}},
      {"signed 8 bits",
       Champ(&TEssai::I8, 0),
       {0xFF},
       [](const TEssai& e) { return e.I8 == -1; },
       {0xFF}},
      {"signed 16 bits from one byte, sign-extended",
       Largeur(Champ(&TEssai::I16, 0), 1),
       {0x80},
       [](const TEssai& e) { return e.I16 == -128; },
       {0x80}},
      {"signed 32 bits from two bytes",
       Largeur(Champ(&TEssai::I32, 0), 2),
       {0xFE, 0xFF},
       [](const TEssai& e) { return e.I32 == -2; },
       {0xFE, 0xFF}},
      {"signed 32 bits, little-endian",
       Champ(&TEssai::I32, 0),
       {0x78, 0x56, 0x34, 0x12},
       [](const TEssai& e) { return e.I32 == 0x12345678; },
       {0x78, 0x56, 0x34, 0x12}},
      {"signed 64 bits, the smallest",
       Champ(&TEssai::I64, 0),
       {0, 0, 0, 0, 0, 0, 0, 0x80},
       [](const TEssai& e) { return e.I64 == std::numeric_limits<std::int64_t>::min(); },
       {0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"unsigned 8 bits",
       Champ(&TEssai::U8, 0),
       {0xC8},
       [](const TEssai& e) { return e.U8 == 200; },
       {0xC8}},
      {"unsigned 16 bits from four bytes, cut",
       Largeur(Champ(&TEssai::U16, 0), 4),
       {0x78, 0x56, 0x34, 0x12},
       [](const TEssai& e) { return e.U16 == 0x5678; },
       {0x78, 0x56, 0, 0}},
      {"unsigned 32 bits from two bytes, zero-extended",
       Largeur(Champ(&TEssai::U32, 0), 2),
       {0xFF, 0xFF},
       [](const TEssai& e) { return e.U32 == 65535; },
       {0xFF, 0xFF}},
      {"unsigned 64 bits, whole",
       Champ(&TEssai::U64, 0),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](const TEssai& e) { return e.U64 == std::numeric_limits<std::uint64_t>::max(); },
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"a real of 8 bytes",
       Champ(&TEssai::R8, 0),
       {0, 0, 0, 0, 0, 0, 0xF8, 0x3F},
       [](const TEssai& e) { return e.R8 == 1.5; },
       {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"a real of 4 bytes",
       Champ(&TEssai::R4, 0),
       {0, 0, 0x20, 0xC0},
       [](const TEssai& e) { return e.R4 == -2.5f; },
       {0, 0, 0x20, 0xC0}},
      {"a longer string of the file cut to the record's capacity",
       Largeur(Champ(&TEssai::S, 0), 9),
       {8, 'B', 'o', 'n', 'j', 'o', 'u', 'r', '!'},
       [](const TEssai& e) { return e.S.vue() == "Bonjo"; },
       {5, 'B', 'o', 'n', 'j', 'o', 0, 0, 0}},
      {"a length byte beyond the capacity",
       Champ(&TEssai::S, 0),
       {200, 'a', 'b', 'c', 'd', 'e'},
       [](const TEssai& e) { return e.S.vue() == "abcde"; },
       {5, 'a', 'b', 'c', 'd', 'e'}},
      {"a shorter string: the bytes after it not significant",
       Champ(&TEssai::S, 0),
       {2, 'o', 'k', 'x', 'y', 'z'},
       [](const TEssai& e) { return e.S.vue() == "ok" && e.S.Caracteres[2] == 0; },
       {2, 'o', 'k', 0, 0, 0}},
      {"bytes as they stand",
       Champ(&TEssai::Brut, 0),
       {1, 2, 3},
       [](const TEssai& e) { return e.Brut[0] == 1 && e.Brut[2] == 3; },
       {1, 2, 3}},
      {"an array of integers, element by element",
       Champ(&TEssai::Tableau, 0),
       {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
       [](const TEssai& e) { return e.Tableau[0] == 1 && e.Tableau[1] == -1; },
       {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"an array of strings, each cut",
       Champ(&TEssai::Textes, 0),
       {3, 'a', 'b', 2, 'c', 'd'},
       [](const TEssai& e) { return e.Textes[0].vue() == "ab" && e.Textes[1].vue() == "cd"; },
       {2, 'a', 'b', 2, 'c', 'd'}},
      {"reserved bytes: cleared when read, written as zeros",
       {TGenreCodec::Zeros, static_cast<std::uint32_t>(offsetof(TEssai, Reserve)), 2, 0, 2, 1, 0},
       {0xAA, 0xBB},
       [](const TEssai& e) { return e.Reserve[0] == 0 && e.Reserve[1] == 0; },
       {0, 0}},
      {"a constant: nothing in the file",
       {TGenreCodec::Constante, static_cast<std::uint32_t>(offsetof(TEssai, I32)), 4, 0, 0, 1, 42},
       {},
       [](const TEssai& e) { return e.I32 == 42; },
       {}},
  };
  // Some cases worked out: one byte 0x80 read into 16 signed bits gives -128, not 128. Four bytes
  // 78 56 34 12 read into 16 unsigned bits give 0x5678, and the two upper bytes are written back
  // as zeros. Nine bytes holding "Bonjour!" give "Bonjo" in a string of capacity 5, written back
  // with a length of 5 and three zeros.
  return cas;
}

// The parameter is an index into Cas(), so the messages add the name of the case to say which one
// failed.
class Codecs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Codecs, GoFromTheFileToTheRecordAndBack) {
  const CasDeCodec& c = Cas()[GetParam()];
  TEssai e;
  std::memset(static_cast<void*>(&e), 0x5A, sizeof e);  // nothing taken from before
  // 0x5A is not a valid value for a bool, so the field gets a proper one after the fill.
  e.B = false;
  Octets fichier = c.fichier;
  // Padded to the 16 bytes that Verifier is given below as the size of the file record. The
  // constant, which has no byte in the file, thus still gets a real buffer.
  fichier.resize(16, 0);
  OctetsFichier::DecoderChamps(std::array{c.codec}, fichier.data(),
                               reinterpret_cast<std::uint8_t*>(&e));
  EXPECT_TRUE(c.lu(e)) << c.nom;
  Octets reecrit(16, 0);
  // The source comes first in both directions: file then memory when decoding, memory then file
  // when encoding.
  OctetsFichier::EncoderChamps(std::array{c.codec}, reinterpret_cast<const std::uint8_t*>(&e),
                               reecrit.data());
  Octets attendu = c.reecrit;
  attendu.resize(16, 0);
  // The whole 16 bytes are compared, so a codec writing past its own field is caught as well as
  // one writing wrong bytes.
  EXPECT_EQ(reecrit, attendu) << c.nom;
  // An empty string means that no fault was found: each codec that works must also pass the check
  // of layouts.
  EXPECT_EQ(OctetsFichier::Verifier(std::array{c.codec}, sizeof(TEssai), 16), "") << c.nom;
}

// The range stops before its upper bound and follows the size of the list, so a new case needs no
// change here.
INSTANTIATE_TEST_SUITE_P(Moteur, Codecs, ::testing::Range<std::size_t>(0, Cas().size()));

// For these three kinds Decoder and Encoder must leave the destination as it is; the caller has to
// handle them.
TEST(Codecs, TheFramesKindsAreLeftToIt) {
  for (TGenreCodec genre :
       {TGenreCodec::Reference, TGenreCodec::Correspondance, TGenreCodec::Repetition}) {
    // The values are, in order, the kind, the offset and width in memory, the offset and width in
    // the file, the number of elements and the constant.
    const TCodec c{genre, 0, 4, 0, 4, 1, 0};
    // The two buffers hold different values so that a copy in either direction would show: 9 must
    // survive the decoding, and 1 the encoding.
    std::uint8_t fichier[4] = {1, 2, 3, 4}, memoire[4] = {9, 9, 9, 9};
    OctetsFichier::Decoder(c, fichier, memoire);
    EXPECT_EQ(memoire[0], 9);
    OctetsFichier::Encoder(c, memoire, fichier);
    EXPECT_EQ(fichier[0], 1);
  }
}

struct CasDeFaute {
  const char* nom;
  std::vector<TCodec> codecs;
  const char* faute;  // a part of the message
};

TEST(Codecs, ALayoutIsCheckedForItsFaults) {
  // The arithmetic of the less obvious cases: 8 bytes at offset 12 end at 20, past the 16 of the
  // file record. A 32-bit field at 0 covers bytes 0 to 3 and so meets a 16-bit one at 2. Integers
  // may change width between file and memory, but not to three bytes, and a real must keep the
  // same width on both sides.
  const CasDeFaute cas[] = {
      {"a field past the record", {Champ(&TEssai::U64, 12)}, "hors de l'enregistrement"},
      {"a field past the memory record",
       {{TGenreCodec::Cardinal, 200, 4, 0, 4, 1, 0}},
       "hors de l'article"},
      {"an integer of three bytes", {Largeur(Champ(&TEssai::U32, 0), 3)}, "largeur impossible"},
      {"a real of another width in the file",
       {Largeur(Champ(&TEssai::R8, 0), 4)},
       "largeur impossible"},
      {"two fields over the same bytes",
       {Champ(&TEssai::U32, 0), Champ(&TEssai::U16, 2)},
       "superposés"},
      {"a reference of two bytes in memory",
       {{TGenreCodec::Reference, 0, 2, 0, 4, 1, 0}},
       "largeur impossible"},
      {"no element", {{TGenreCodec::Cardinal, 0, 4, 0, 4, 0, 0}}, "sans élément"},
  };
  for (const CasDeFaute& c : cas) {
    const std::string faute = OctetsFichier::Verifier(c.codecs, sizeof(TEssai), 16);
    // A part of the message is searched for, so the text around it may change without breaking the
    // test.
    EXPECT_NE(faute.find(c.faute), std::string::npos) << c.nom << ": " << faute;
  }
  // The limit case that must pass: bytes 0 to 3 then 4 to 5 touch without overlapping, and end
  // exactly at the record's size of 6.
  EXPECT_EQ(OctetsFichier::Verifier(std::array{Champ(&TEssai::U32, 0), Champ(&TEssai::U16, 4)},
                                    sizeof(TEssai), 6),
            "");
}

}  // namespace
}  // namespace zem::tests
