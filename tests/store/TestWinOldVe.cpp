// Old-format files: the header and its checks, the count block by version,
// the sections whose layout changed between versions brought to the newest
// one, and the registry of conversion steps guarded by version.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "store/FluxFichier.h"
#include "store/WinOldFichier.h"
#include "store/WinOldVe.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"

namespace zem::tests {
namespace {

// Bytes of a file written little-endian.
using Ecriture = EcritureOctets;

TypeVersion V(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0) {
  return Version::Creer("", a, b, c, d);
}

// Keeps a single stream at a time: the reference given by Ouvrir stays valid until the next call,
// which destroys the stream behind it. A test that needs the position after a read must take it
// before opening another file.
class SectionsAnciennes : public ::testing::Test {
 protected:
  // The bytes written to a file and opened for reading.
  TFluxFichier& Ouvrir(const std::vector<std::uint8_t>& octets) {
    // The counter gives each call its own name (f1.bin, then f2.bin). The previous stream is still
    // open while the new bytes are written, since it is replaced further down, so a shared name
    // would overwrite a file in use.
    const std::string nom = dossier_.fichier("f" + std::to_string(++n_) + ".bin");
    // The temporary ofstream is destroyed at the end of this statement, which flushes and closes
    // the file before it is opened for reading.
    std::ofstream(nom, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
    flux_ = std::make_unique<TFluxFichier>();
    // EXPECT and not ASSERT: a fatal assertion returns void, which does not compile in a function
    // returning a reference.
    EXPECT_TRUE(flux_->Ouvrir(nom, TModeFlux::Lecture));
    return *flux_;
  }
  // Declared before flux_ so that it is destroyed after it: the stream is closed before the
  // directory goes.
  DossierTemporaire dossier_;
  std::unique_ptr<TFluxFichier> flux_;
  int n_ = 0;
};

// Builds 68 bytes: the marker and the major version, then a 64-byte block. In that block the
// sub-version is at offset 2, the release at 4, the sub-release at 6, and the places, days and
// hours at 8, 10 and 12. Those seven words take 14 bytes and zeros fill the other 50.
std::vector<std::uint8_t> Entete(std::uint16_t marque, std::uint16_t version, std::uint16_t sous,
                                 std::uint16_t release, std::uint16_t sousRelease,
                                 std::uint16_t places, std::uint16_t jours, std::uint16_t heures) {
  Ecriture e;
  e.u16(marque).u16(version);
  e.u16(0).u16(sous).u16(release).u16(sousRelease).u16(places).u16(jours).u16(heures);
  e.zeros(64 - 14);
  return e.o;
}

// Takes its argument by value, so the caller's bytes stay whole. The vector must not be empty; a
// header of 68 bytes comes back with 67, one short of what the reader needs.
std::vector<std::uint8_t> Coupe(std::vector<std::uint8_t> octets) {
  octets.pop_back();
  return octets;
}

TEST_F(SectionsAnciennes, TheHeaderIsRefusedOutsideTheVersionsAndGridsThisProgramReads) {
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> octets;
    // Key of the message the exception must begin with, looked up through Traduction when the case
    // runs.
    const char* cle;  // nullptr: read
  };
  // Limits come in pairs, one value accepted and its neighbour refused: 12.0.9 and 12.0.10, 144
  // and 145 places. Each refusal has its own key, so a header must fail for the expected reason.
  // The marker case carries an otherwise readable 12.0.9, and version 5 has sub-version 9 to show
  // that the major number counts first.
  const Cas cas[] = {
      {"current marker", Entete(0xBDED, 12, 0, 9, 0, 20, 5, 10), "WinFichiMauvaiseVersion"},
      {"version 13", Entete(0xFFFF, 13, 0, 0, 0, 20, 5, 10), "WinFichiMauvaiseVersion"},
      {"version 5", Entete(0xFFFF, 5, 9, 0, 0, 20, 5, 10), "WinFichiPasInfA6Point1"},
      {"version 6.0", Entete(0xFFFF, 6, 0, 5, 0, 20, 5, 10), "WinFichiPasInfA6Point1"},
      {"version 6.1", Entete(0xFFFF, 6, 1, 0, 0, 20, 5, 10), nullptr},
      {"version 12.0.9", Entete(0xFFFF, 12, 0, 9, 3, 20, 5, 10), nullptr},
      {"version 12.0.10", Entete(0xFFFF, 12, 0, 10, 0, 20, 5, 10), "WinFichiErreurFichierLu"},
      {"version 12.1", Entete(0xFFFF, 12, 1, 0, 0, 20, 5, 10), "WinFichiErreurFichierLu"},
      {"no day", Entete(0xFFFF, 9, 0, 0, 0, 20, 0, 10), "WinFichiGrilleIncorrecte"},
      {"eight days", Entete(0xFFFF, 9, 0, 0, 0, 20, 8, 10), "WinFichiGrilleIncorrecte"},
      {"seven days, 144 places", Entete(0xFFFF, 9, 0, 0, 0, 144, 7, 24), nullptr},
      {"145 places a day", Entete(0xFFFF, 9, 0, 0, 0, 145, 5, 10), "WinFichiGrilleIncorrecte"},
      {"no place", Entete(0xFFFF, 9, 0, 0, 0, 0, 5, 0), "WinFichiGrilleIncorrecte"},
      {"no hour", Entete(0xFFFF, 9, 0, 0, 0, 20, 5, 0), "WinFichiGrilleIncorrecte"},
      {"more hours than places", Entete(0xFFFF, 9, 0, 0, 0, 20, 5, 21), "WinFichiGrilleIncorrecte"},
      {"cut in the header", Coupe(Entete(0xFFFF, 9, 0, 0, 0, 20, 5, 10)), "WinOldVe/FinDeFichier"},
  };
  for (const Cas& c : cas) {
    TFluxFichier& flux = Ouvrir(c.octets);
    if (!c.cle) {
      EXPECT_NO_THROW(WinOldFichier::LireEnteteFichier(flux)) << c.nom;
      continue;
    }
    // Caught by hand because EXPECT_THROW would check the type and not the text.
    try {
      WinOldFichier::LireEnteteFichier(flux);
      ADD_FAILURE() << c.nom << ": read";
    } catch (const EReadZemError& e) {
      // rfind with position 0 can match at the start alone, so this is a prefix test: details may
      // follow the translated message.
      EXPECT_EQ(std::string(e.what()).rfind(Traduction::Traduire(c.cle), 0), 0u)
          << c.nom << ": " << e.what();
    }
  }
}

TEST_F(SectionsAnciennes, TheHeaderFieldsLandWhereTheirVersionPutsThem) {
  // The first two numbers are the raw words written to the file, the last two what the reader must
  // make of them.
  struct Cas {
    TypeVersion version;
    std::uint16_t premierJour20, drapeau20;
    std::int32_t premierJour;
    bool drapeau;
  };
  // The stored words differ from the expected values wherever the version makes the reader ignore
  // them. For 7.0.5 the file says first day 4 and flag 0, yet 2 and true are expected; for 8.0.0
  // the 4 is taken but the flag 0 is still overruled. The last two rows differ in the flag alone.
  const Cas cas[] = {
      {V(7, 0, 5), 4, 0, 2, true},      // before 8.0.0: Monday; before 9.0.0.4: set
      {V(8, 0, 0), 4, 0, 4, true},      // the first day read from 8.0.0 on
      {V(9, 0, 0, 4), 1, 0, 1, false},  // the flag read from 9.0.0.4 on
      {V(9, 0, 0, 4), 1, 1, 1, true},
  };
  for (const Cas& c : cas) {
    Ecriture e;
    e.u16(0xFFFF).u16(static_cast<std::uint16_t>(c.version.Version));
    e.u16(0).u16(c.version.SousVersion).u16(c.version.Release).u16(c.version.SousRelease);
    e.u16(20).u16(5).u16(10).u16(0).u16(0).u16(1234).u16(c.drapeau20).u16(c.premierJour20);
    // Within the 64-byte block the five option words start at offset 36, after 12 filler bytes.
    // Changing one width here shifts every field behind it, which the size check below catches
    // only if the total changes too.
    e.zeros(12).u32(0xA).u32(0xB).u32(0xC).u32(0xD).u32(0x20001).zeros(4).u16(1).u16(0);
    ASSERT_EQ(e.o.size(), 68u);
    const auto h = WinOldFichier::LireEnteteFichier(Ouvrir(e.o));
    EXPECT_EQ(h.PlacesParJour, 20);
    EXPECT_EQ(h.JoursParSemaine, 5);
    EXPECT_EQ(h.HeuresParJour, 10);
    EXPECT_EQ(h.Valeur18, 1234u);
    EXPECT_EQ(h.PremierJour, c.premierJour) << c.version.Version;
    EXPECT_EQ(h.Drapeau20, c.drapeau) << c.version.Version;
    EXPECT_EQ(h.Options, (std::array<std::uint32_t, 5>{0xA, 0xB, 0xC, 0xD, 0x20001}));
    EXPECT_TRUE(h.ConsultationAutorisee);
  }
}

TEST_F(SectionsAnciennes, VersionSixHeadersWithoutSubVersionHaveTheirGridWordsMoved) {
  WinOldVe::TEnteteAncien e{};
  // Each byte holds its own index, so a byte found elsewhere tells where it came from.
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<std::uint8_t>(i);
  e[2] = e[3] = 0;  // sub-version 0
  WinOldVe::TEnteteAncien attendu = e;
  // The three grid words move up by two bytes: bytes 8 to 13 must hold 6 to 11, while bytes 6 and
  // 7 keep their values. Source and target overlap, so a plain forward copy in place would repeat
  // bytes 6 and 7 over the whole range and fail here.
  for (std::size_t i : {8u, 9u, 10u, 11u, 12u, 13u}) attendu[i] = static_cast<std::uint8_t>(i - 2);
  WinOldVe::TEnteteAncien v6 = e;
  WinOldVe::CorrigerEnteteVersion6(v6, 6);
  EXPECT_EQ(v6, attendu);
  // Both conditions are needed for the move: major version 7 leaves the block alone, and so does
  // version 6 with a sub-version other than 0.
  WinOldVe::TEnteteAncien v7 = e;
  WinOldVe::CorrigerEnteteVersion6(v7, 7);
  EXPECT_EQ(v7, e);
  WinOldVe::TEnteteAncien sous = e;
  sous[2] = 1;
  WinOldVe::TEnteteAncien copie = sous;
  WinOldVe::CorrigerEnteteVersion6(copie, 6);
  EXPECT_EQ(copie, sous);
}

TEST_F(SectionsAnciennes, TheCountBlockHasTheSizeOfItsVersion) {
  struct Cas {
    TypeVersion version;
    // octets is the size of the block in the file, comptes how many of its 32-bit counts are kept.
    // They can differ: from 8.5 to 8.9.9 the block has 280 bytes, or 70 counts, and 69 are kept.
    std::uint32_t octets, comptes;
  };
  const Cas cas[] = {
      {V(6, 0, 0, 5), 104, 26}, {V(6, 0, 3), 124, 31},     {V(6, 1, 1), 128, 32},
      {V(6, 2, 2), 132, 33},    {V(7, 0, 9), 188, 47},     {V(8, 0, 5, 9), 200, 50},
      {V(8, 0, 7, 3), 200, 50}, {V(8, 0, 6, 1), 208, 52},  {V(8, 0, 8), 208, 52},
      {V(8, 4, 9), 208, 52},    {V(8, 5, 0), 280, 69},     {V(8, 9, 9), 280, 69},
      {V(9, 0, 0), 324, 81},    {V(12, 0, 9, 2), 324, 81},
  };
  for (const Cas& c : cas) {
    const auto t = WinOldVe::TailleNombresArticles(c.version);
    EXPECT_EQ(t.Octets, c.octets) << c.version.Version << "." << c.version.SousVersion << "."
                                  << c.version.Release << "." << c.version.SousRelease;
    EXPECT_EQ(t.Comptes, c.comptes) << c.version.Version << "." << c.version.Release;
    // The counts kept land in their slots; the dropped bytes and the slots
    // the version lacks stay 0.
    Ecriture e;
    // Slot i is written as i + 1, so no stored count is 0 and a missing slot can be told from a
    // read one. In the 280-byte block the 70th value must be dropped, leaving slot 69 at 0.
    for (std::uint32_t i = 0; i < c.octets / 4; ++i) e.u32(i + 1);
    e.zeros(100);
    WinOldVe::TComptes comptes{};
    // A nonzero filler shows that the reader itself clears the slots the version lacks.
    comptes.fill(77);
    Ecriture avecRecords = e;
    // The counts are checked against the bytes left in the file. With 81 slots they add up to
    // 3321, more than the 100 zeros already there, so without this padding the read would be
    // refused.
    avecRecords.zeros(4000);
    WinOldVe::LireNombresArticles(Ouvrir(avecRecords.o), c.version, comptes);
    for (std::uint32_t i = 0; i < 81; ++i)
      EXPECT_EQ(comptes[i], i < c.comptes ? i + 1 : 0u) << c.version.Version << " slot " << i;
  }
}

TEST_F(SectionsAnciennes, CountsLargerThanTheFileFailBeforeAnythingIsSized) {
  Ecriture e;
  // Added in 32 bits these two counts wrap round to 9, which would fit in the 50 bytes that
  // follow. The refusal therefore needs a wider sum or a check of each count.
  e.u32(10).u32(0xFFFFFFFF);
  e.zeros(324 - 8);
  e.zeros(50);
  WinOldVe::TComptes comptes{};
  EXPECT_THROW(WinOldVe::LireNombresArticles(Ouvrir(e.o), V(12, 0, 9), comptes), EReadZemError);
  Ecriture juste;
  // The limit is inclusive: 10 + 40 equals the 50 bytes left after the block and passes, while the
  // 51 of the next case is refused.
  juste.u32(10).u32(40);
  juste.zeros(324 - 8).zeros(50);
  EXPECT_NO_THROW(WinOldVe::LireNombresArticles(Ouvrir(juste.o), V(12, 0, 9), comptes));
  Ecriture trop;
  trop.u32(10).u32(41);
  trop.zeros(324 - 8).zeros(50);
  EXPECT_THROW(WinOldVe::LireNombresArticles(Ouvrir(trop.o), V(12, 0, 9), comptes), EReadZemError);
}

// The 40-byte block: the value k of the newest layout.
std::int32_t Valeur(const WinOldVe::TBloc40& b, int k) {
  // k must lie between 0 and 9. Value 0 covers the mode byte and its padding, and value 9 ends on
  // byte 39, the last of the block.
  return static_cast<std::int32_t>(b[4 * k] | b[4 * k + 1] << 8 | b[4 * k + 2] << 16 |
                                   b[4 * k + 3] << 24);
}

TEST_F(SectionsAnciennes, TheFortyByteSettingsOfEveryLayoutEndInTheNewestOne) {
  // Old layouts: byte 0 the mode, then an int32 at every 4 bytes holding 100
  // plus its offset.
  struct Cas {
    TypeVersion version;
    std::size_t taille;
    std::uint8_t mode;
    std::array<std::int32_t, 9> valeurs;
  };
  const auto ancien = [](int offset) { return 100 + offset; };
  // Where the newest layout's values 1 to 7 are found in an old one, by byte offset. The first
  // four are reordered: value 1 comes from offset 12 and so is 112, while value 3 comes from
  // offset 4 and is 104.
  const std::array<std::int32_t, 7> premiers = {ancien(12), ancien(16), ancien(4), ancien(8),
                                                ancien(20), ancien(24), ancien(28)};
  // Builds the nine expected values from the seven shared ones. septieme is false for layouts
  // whose seventh value is not taken over and must end as 0.
  const auto avec = [&](std::int32_t v8, std::int32_t v9, bool septieme) {
    std::array<std::int32_t, 9> v{};
    for (std::size_t k = 0; k < 7; ++k) v[k] = premiers[k];
    if (!septieme) v[6] = 0;
    v[7] = v8;
    v[8] = v9;
    return v;
  };
  const Cas cas[] = {
      {V(6, 0, 9), 32, 2, avec(3, 3, false)},
      {V(6, 0, 10), 32, 2, avec(3, 3, true)},
      {V(7, 5, 0), 40, 2, avec(ancien(36), ancien(36), true)},
      {V(8, 0, 5), 44, 5, avec(ancien(36), ancien(40), true)},
      {V(8, 0, 7, 2), 44, 5, avec(ancien(36), ancien(40), true)},
  };
  for (const Cas& c : cas) {
    Ecriture e;
    e.u8(5).zeros(3);
    for (std::size_t o = 4; o < c.taille; o += 4) e.u32(static_cast<std::uint32_t>(100 + o));
    e.u32(0xDEAD);  // the next section
    TFluxFichier& flux = Ouvrir(e.o);
    WinOldVe::TBloc40 b{};
    WinOldVe::LireReglages40(flux, c.version, 20, b);
    // The stream must stop right at the next section; a wrong size would shift everything read
    // after it.
    EXPECT_EQ(flux.Position(), static_cast<std::int64_t>(c.taille)) << c.version.Version;
    EXPECT_EQ(b[0], c.mode) << c.version.Version;
    for (int k = 1; k <= 9; ++k)
      EXPECT_EQ(Valeur(b, k), c.valeurs[static_cast<std::size_t>(k - 1)])
          << c.version.Version << "." << c.version.Release << " value " << k;
  }
  // The newest layout as it stands, but a break at place 0 and one at the
  // end of the day.
  Ecriture e;
  // With 20 places a day, value 2 is written as 0 and must become 1, and value 6 is written as 20
  // and must become 19. Values 4 and 9 come through as written.
  e.u8(1).zeros(3).u32(1).u32(0).u32(1).u32(7).u32(1).u32(20).u32(0).u32(3).u32(4);
  WinOldVe::TBloc40 b{};
  WinOldVe::LireReglages40(Ouvrir(e.o), V(8, 0, 6), 20, b);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(Valeur(b, 2), 1);
  EXPECT_EQ(Valeur(b, 4), 7);
  EXPECT_EQ(Valeur(b, 6), 19);
  EXPECT_EQ(Valeur(b, 9), 4);
}

TEST_F(SectionsAnciennes, TheOtherSettingsBlocksTakeWhatTheirLayoutLacksFromTheDefaults) {
  // Negative defaults cannot be confused with the stored values 1 to 11.
  const WinOldVe::TValeurs44 defauts = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11};
  struct Cas {
    TypeVersion version;
    // How many 32-bit values are taken from the stream, which is not how many are kept.
    std::size_t lus;
  };
  for (const Cas& c : {Cas{V(8, 0, 5), 9}, Cas{V(8, 0, 7), 9}, Cas{V(9, 5), 10}, Cas{V(10), 11}}) {
    Ecriture e;
    for (std::uint32_t k = 1; k <= 11; ++k) e.u32(k);
    TFluxFichier& flux = Ouvrir(e.o);
    WinOldVe::TValeurs44 v{};
    WinOldVe::LireReglages44(flux, c.version, defauts, v);
    EXPECT_EQ(flux.Position(), static_cast<std::int64_t>(4 * c.lus));
    for (std::size_t k = 0; k < 11; ++k) {
      // Values 9 and 11 come from the defaults even when the file has them. For version 10 all
      // eleven are read and the stream moves 44 bytes, yet value 9 is -9, value 10 is 10 and value
      // 11 is -11. For 8.0.5 the read stops after nine, so value 10 is -10 as well.
      const std::int32_t attendu = k == 8 || k == 10 ? defauts[k]
                                   : k < c.lus       ? static_cast<std::int32_t>(k + 1)
                                                     : defauts[k];
      EXPECT_EQ(v[k], attendu) << c.version.Version << " value " << k + 1;
    }
  }
  WinOldVe::TBloc108 defauts108{};
  defauts108.fill(0xEE);
  for (const auto& [version, lus] :
       {std::pair{V(8, 0, 5), 96u}, std::pair{V(8, 0, 7, 1), 96u}, std::pair{V(8, 0, 6), 108u}}) {
    Ecriture e;
    // Each byte is its own index, so bytes 95 and 96 check both sides of the join.
    for (int k = 0; k < 108; ++k) e.u8(static_cast<std::uint32_t>(k));
    TFluxFichier& flux = Ouvrir(e.o);
    WinOldVe::TBloc108 b{};
    WinOldVe::LireReglages108(flux, version, defauts108, b);
    EXPECT_EQ(flux.Position(), static_cast<std::int64_t>(lus));
    EXPECT_EQ(b[95], 95);
    EXPECT_EQ(b[96], lus == 96 ? 0xEE : 96);
  }
  // The same alternation: present in 8.0.6, absent in 8.0.7, present again from 8.0.8.
  for (const auto& [version, present] :
       {std::pair{V(8, 0, 5, 9), false}, std::pair{V(8, 0, 6, 2), true},
        std::pair{V(8, 0, 7, 0), false}, std::pair{V(8, 0, 8), true}, std::pair{V(11), true}})
    EXPECT_EQ(WinOldVe::PresenceReserve133(version), present) << version.Release;
  std::array<std::int32_t, 4> poids{};
  // Three bytes cannot hold the four 32-bit weights. Version 8.0.7 must answer false without
  // needing them, not fail at the end of the file.
  EXPECT_FALSE(WinOldVe::LirePoidsPedagogiques(Ouvrir({1, 2, 3}), V(8, 0, 7), poids));
  Ecriture p;
  p.u32(50).u32(10).u32(20).u32(30);
  EXPECT_TRUE(WinOldVe::LirePoidsPedagogiques(Ouvrir(p.o), V(8, 0, 6), poids));
  EXPECT_EQ(poids, (std::array<std::int32_t, 4>{50, 10, 20, 30}));
}

// Reads a 7-byte set, lowest bit first: week 10 is bit 2 of byte 1. semaine must lie between 0 and
// 55.
bool Contient(const std::array<std::uint8_t, 7>& s, int semaine) {
  return (s[static_cast<std::size_t>(semaine / 8)] >> (semaine % 8)) & 1;
}

TEST_F(SectionsAnciennes, TheWeeksAndTheHalfBoardOfFilesBeforeNineGoByFortnight) {
  // Weeks 1 to 52: odd weeks are week A.
  Ecriture s;
  // Before version 9 there is one byte per week, 1 for week A and 0 for week B. The sets have a
  // bit for week 0 that no week uses, so it must stay clear.
  for (int w = 1; w <= 52; ++w) s.u8(w % 2);
  const auto semaines = WinOldVe::LireSemainesAnnee(Ouvrir(s.o), V(8, 5));
  for (int w = 1; w <= 52; ++w) {
    EXPECT_TRUE(Contient(semaines.Annee, w)) << w;
    EXPECT_EQ(Contient(semaines.SemaineA, w), w % 2 == 1) << w;
    EXPECT_EQ(Contient(semaines.SemaineB, w), w % 2 == 0) << w;
  }
  EXPECT_FALSE(Contient(semaines.Annee, 0));
  Ecriture n;
  // From version 9 the three 7-byte sets are stored as they stand, one after the other: the year
  // starts with byte value 1, week A with 8, and week B ends with 21.
  for (int k = 0; k < 21; ++k) n.u8(static_cast<std::uint32_t>(k + 1));
  const auto neuf = WinOldVe::LireSemainesAnnee(Ouvrir(n.o), V(9));
  EXPECT_EQ(neuf.Annee[0], 1);
  EXPECT_EQ(neuf.SemaineA[0], 8);
  EXPECT_EQ(neuf.SemaineB[6], 21);

  // Half-board of a file before 8.0.0 whose header byte is 0: the default
  // pair; each week takes the values of its fortnight.
  Ecriture d;
  d.u8(0).u8(1).zeros(2).u32(0).u32(0);
  // An old service record takes 72 bytes: three words, seven daily values for week A, seven for
  // week B, then a flag byte and its padding. Four of them after the 12-byte start make the 300
  // bytes checked below.
  for (std::uint32_t srv = 0; srv < 4; ++srv) {
    d.u32(srv).u32(srv + 10).u32(srv + 20);
    for (std::uint32_t j = 0; j < 7; ++j) d.u32(1000 + j);
    for (std::uint32_t j = 0; j < 7; ++j) d.u32(2000 + j);
    d.u8(1).zeros(3);
  }
  ASSERT_EQ(d.o.size(), 300u);
  std::array<std::uint8_t, WinOldVe::TailleDemiPension> bloc{};
  TFluxFichier& flux = Ouvrir(d.o);
  // Uses the sets read above from the 8.5 file, where odd weeks are A. They decide which of the
  // two rows each week receives.
  WinOldVe::LireDemiPension(flux, V(7, 9), semaines.SemaineA, semaines.SemaineB, {44, 55}, bloc);
  EXPECT_EQ(flux.Position(), 300);
  const auto entier = [&bloc](std::size_t o) {
    return bloc[o] | bloc[o + 1] << 8 | bloc[o + 2] << 16 | bloc[o + 3] << 24;
  };
  EXPECT_EQ(entier(4), 44);
  EXPECT_EQ(entier(8), 55);
  for (std::size_t srv = 0; srv < 4; ++srv) {
    // A converted service takes 1472 bytes: 12 for its three words, 52 weeks of 28 bytes, and 4
    // for the flag with its padding.
    const std::size_t b = 12 + srv * 1472;
    EXPECT_EQ(entier(b + 4), static_cast<int>(srv + 10));
    // Week w is row w - 1, with 28 bytes a row and 4 a day. Values from 1000 come from the week A
    // row and those from 2000 from the week B row, so 1003 is day 3 of an A week.
    EXPECT_EQ(entier(b + 12 + 0 * 28 + 4 * 3), 1003);  // week 1 (A), day 3
    EXPECT_EQ(entier(b + 12 + 1 * 28 + 4 * 6), 2006);  // week 2 (B), day 6
    EXPECT_EQ(entier(b + 12 + 51 * 28), 2000);         // week 52 (B)
    EXPECT_EQ(bloc[b + 12 + 52 * 28], 1);
  }
}

TEST_F(SectionsAnciennes, SubjectConstraintKindsOfVersionsSixAndSevenAreMapped) {
  struct Cas {
    TypeVersion version;
    std::array<std::uint8_t, 4> attendus;  // kinds 0, 1, 2, 3 read
  };
  for (const Cas& c :
       {Cas{V(6, 2), {1, 2, 6, 3}}, Cas{V(7, 1), {1, 2, 6, 3}}, Cas{V(8), {0, 1, 2, 3}}}) {
    Ecriture e;
    // A record takes 12 bytes: two words, the kind at byte 8, then padding. The first word is k +
    // 1, so the check on byte 0 shows that the records keep their order.
    for (std::uint32_t k = 0; k < 4; ++k) e.u32(k + 1).u32(k + 2).u8(k).zeros(3);
    const auto lues = WinOldVe::LireContraintesMatieres(Ouvrir(e.o), 4, c.version);
    ASSERT_EQ(lues.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(lues[k][8], c.attendus[k]) << c.version.Version << " kind " << k;
      EXPECT_EQ(lues[k][0], k + 1);
    }
  }
  // One record is asked for and the file holds 3 of its 12 bytes: a cut section raises and does
  // not return a short list.
  EXPECT_THROW(WinOldVe::LireContraintesMatieres(Ouvrir({1, 2, 3}), 1, V(9)), EReadZemError);
}

TEST(EtapesDeConversion, GuardsCompareOnAsManyNumbersAsGiven) {
  struct Cas {
    WinOldVe::TGardeVersion garde;
    TypeVersion version;
    bool admise;
  };
  using WinOldVe::AuPlus;
  using WinOldVe::Avant;
  using WinOldVe::Exactement;
  const Cas cas[] = {
      {Avant({12}), V(11, 9, 9, 9), true},
      {Avant({12}), V(12, 0, 0, 0), false},
      {Avant({10, 0, 5, 2}), V(10, 0, 5, 1), true},
      {Avant({10, 0, 5, 2}), V(10, 0, 5, 2), false},
      {Avant({8, 5}), V(8, 4, 99), true},
      {Avant({8, 5}), V(8, 5, 0, 0), false},
      {AuPlus({10, 0, 3, 1}), V(10, 0, 3, 1), true},
      {AuPlus({10, 0, 3, 1}), V(10, 0, 3, 2), false},
      {Exactement({12, 0, 8, 0}), V(12, 0, 8, 0), true},
      {Exactement({12, 0, 8, 0}), V(12, 0, 8, 1), false},
      {Exactement({10}), V(10, 7, 7), true},
      {WinOldVe::Toujours(), V(12, 0, 9, 2), true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.garde.Admet(c.version), c.admise)
        << c.version.Version << "." << c.version.SousVersion << "." << c.version.Release << "."
        << c.version.SousRelease;
}

TEST(EtapesDeConversion, StepsRunInRankOrderWhenTheirGuardAdmitsTheBasesVersion) {
  std::vector<int> faites;
  // With action false the step is registered with an empty function, as a step known by rank and
  // name but with nothing to run.
  const auto ajouter = [&](int rang, WinOldVe::TGardeVersion garde, bool action) {
    WinOldVe::DefinirEtape(
        WinOldVe::TListe::SelonVersion,
        {rang, "E" + std::to_string(rang), garde,
         action ? std::function<void()>([&faites, rang] { faites.push_back(rang); })
                : std::function<void()>()});
  };
  ajouter(30, WinOldVe::Toujours(), true);
  ajouter(10, WinOldVe::Avant({11}), true);
  ajouter(20, WinOldVe::Avant({9}), true);   // not for 10.x
  ajouter(25, WinOldVe::Toujours(), false);  // a part not built yet
  ajouter(5, WinOldVe::Toujours(), true);
  // This guard refuses 10.0.2, so the replacement shows as the absence of E5. Had the earlier step
  // of rank 5 been kept beside it, E5 would head the result.
  ajouter(5, WinOldVe::Avant({1}), true);  // replaces the step of rank 5
  // Executer gets the version to test the guards against from this callback, so it must be set
  // first.
  WinOldVe::Services.VersionCourante = [] { return V(10, 0, 2); };
  // The result names the steps that really ran: 20 is stopped by its guard and 25 has no function.
  // Registration began with 30, so the order comes from the ranks.
  EXPECT_EQ(WinOldVe::Executer(WinOldVe::TListe::SelonVersion),
            (std::vector<std::string>{"E10", "E30"}));
  EXPECT_EQ(faites, (std::vector<int>{10, 30}));
  // Each list has its own steps; filling one leaves the other empty.
  EXPECT_TRUE(WinOldVe::Etapes(WinOldVe::TListe::DonneesAnciennes).empty());
}

// The print settings file's header read by the base code: the file's own
// version and the header's values handed to the print layer with the
// stream at the first byte after the header; a reader that refuses the
// bytes, or gives up on them, makes the file bad: deleted, the defaults set.
TEST(ImpressionAncienne, TheHeaderIsHandedOverAndARefusalDeletesTheFile) {
  DossierTemporaire dossier;
  namespace O = WinOldFichier;
  struct Cas {
    const char* Nom;
    int Reponse;  // 1 read, 0 refused, -1 the reader raises
    bool Garde;
  };
  for (const Cas& c : {Cas{"read", 1, true}, Cas{"refused", 0, false}, Cas{"raised", -1, false}}) {
    SCOPED_TRACE(c.Nom);
    // The same name is used in every turn, so the file must be written afresh: a refused turn has
    // deleted it.
    const std::string nom = dossier.fichier("Base.IMP");
    Ecriture e;
    // Seven words and 52 zeros make a 66-byte header. The 0xA7 after it marks the first byte the
    // print layer should see.
    e.u16(O::MarqueImpression).u16(9).u16(1).u16(2).u16(3).u16(5).u16(2).zeros(52).u8(0xA7);
    std::ofstream(nom, std::ios::binary)
        .write(reinterpret_cast<const char*>(e.o.data()), static_cast<std::streamsize>(e.o.size()));
    O::TEnteteImpression lu;
    // -1 is not a byte value, so a callback that was not called cannot pass for one that read
    // 0xA7.
    int suivant = -1, defauts = 0;
    O::Services.LireParametresImpressionAnciens = [&](std::istream& f,
                                                      const O::TEnteteImpression& entete) {
      lu = entete;
      suivant = f.get();
      // Raised after the byte and the header have been noted, so those checks hold in all three
      // cases. LireImpression must absorb the exception and treat it like a refusal; if it came
      // through, the test would fail.
      if (c.Reponse < 0) throw EReadError();
      return c.Reponse == 1;
    };
    O::Services.InitialiserImpression = [&] { ++defauts; };
    // Given the base's name, the code finds the settings beside it under the same name with the
    // extension .IMP.
    O::LireImpression(dossier.fichier("Base.zem"), true, false);
    // Both callbacks hold references to variables of this turn and must be removed before those go
    // out of scope.
    O::Services.LireParametresImpressionAnciens = nullptr;
    O::Services.InitialiserImpression = nullptr;
    EXPECT_EQ(std::vector<std::uint32_t>({lu.Version.Version, lu.Version.SousVersion,
                                          lu.Version.Release, lu.Version.SousRelease}),
              std::vector<std::uint32_t>({9, 1, 2, 3}));
    EXPECT_EQ(lu.ValeurColonnes, 5);
    EXPECT_EQ(lu.NombreModesImprimante, 2);
    EXPECT_EQ(suivant, 0xA7);
    EXPECT_EQ(FluxFichier::Existe(nom), c.Garde);
    EXPECT_EQ(defauts, c.Garde ? 0 : 1);
  }
}

}  // namespace
}  // namespace zem::tests
