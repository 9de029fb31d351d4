// The pole and absence planning settings as the settings file holds them:
// both blocks' defaults against records written by hand from their layouts,
// the bytes the defaults leave alone, a record read and written back byte
// for byte, and the reading by the file's version.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/SemaineDeTest.h"
#include "print/plannings/WinImpression.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace blocs_poles {
namespace {

namespace PO = ParametresPlanningsPole;
namespace PA = ParametresPlanningAbsences;

TypeVersion V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Version::Creer("ZEM", a, b, c, d);
}

// A field of a layout: a byte, an int32 or a string[255] at its offset.
enum class Genre { Octet, Entier, Texte };
struct Champ {
  std::uint32_t Decalage;
  Genre G;
  std::int32_t Valeur;
  const char* Texte = "";
};

// Writes a field into a record by hand; with `quatre`, into each of the four
// quatre of the planning layout (byte k, int32 4k, text 256k further).
void Ecrire(std::vector<std::uint8_t>& b, const Champ& c, bool quatre) {
  for (std::uint32_t k = 0; k < (quatre ? 4u : 1u); ++k) {
    switch (c.G) {
      case Genre::Octet: b[c.Decalage + k] = static_cast<std::uint8_t>(c.Valeur); break;
      case Genre::Entier:
        OctetsFichier::Ecrire32(b.data() + c.Decalage + 4 * k, static_cast<std::uint32_t>(c.Valeur));
        break;
      case Genre::Texte: {
        const std::string t = c.Texte;
        std::uint8_t* o = b.data() + c.Decalage + 256 * k;
        o[0] = static_cast<std::uint8_t>(t.size());
        for (std::size_t i = 0; i < t.size(); ++i) o[1 + i] = static_cast<std::uint8_t>(t[i]);
        break;
      }
    }
  }
}

constexpr Genre Oc = Genre::Octet, En = Genre::Entier, Tx = Genre::Texte;

// The pole defaults of a week of 5 days of 10 places, field by field; every
// other byte is 0.
const Champ DefautsPole[] = {
    {0, Oc, 1},    {4, Oc, 1},    {8, Oc, 1},    {12, Oc, 1},   {16, Oc, 1},   {20, Oc, 1},
    {24, Oc, 1},   {28, Oc, 1},   {32, Oc, 1},   {36, Oc, 1},   {40, Oc, 1},   {44, Oc, 1},
    {48, Oc, 1},   {52, Oc, 1},   {56, Oc, 1},   {60, Oc, 1},   {64, Oc, 1},   {68, Oc, 1},
    {72, Oc, 1},   {76, Oc, 1},   {80, Oc, 1},   {84, Oc, 1},   {88, Oc, 1},   {100, Oc, 1},
    {112, Oc, 1},  {116, Oc, 1},  {120, Oc, 1},  {124, Oc, 1},  {132, Oc, 1},  {136, Oc, 1},
    {140, Oc, 1},  {148, Oc, 1},  {152, En, 1},  {168, En, 1},  {184, En, 1},  {200, En, 10},
    {216, En, 10}, {232, En, 10}, {248, En, 10}, {264, En, 100}, {280, En, 1}, {296, En, 5},
    {312, En, 0},  {328, En, 9},  {344, En, 6},  {360, En, 20}, {376, En, 6},  {392, En, 1},
    {408, En, 6},  {424, En, 1},  {440, En, 10}, {456, En, 6},  {472, En, 1},  {488, En, 1},
    {2568, Tx, 0, "Arial"},      {3596, Oc, 1}, {3600, Oc, 1}, {3604, Oc, 1}, {3612, Oc, 1},
    {3616, Oc, 1}, {3620, Oc, 1}, {3624, Oc, 1}, {3628, Oc, 1}, {3632, Oc, 1}, {3636, Oc, 1},
    {3640, Oc, 1}, {3648, Oc, 1}, {3656, Oc, 1},
};

// The absence defaults, and the bytes they do not set.
const Champ DefautsAbsences[] = {
    {0, Oc, 1},    {1, Oc, 1},     {2, Oc, 1},    {18, Oc, 1},   {21, Oc, 1},   {22, Oc, 1},
    {23, Oc, 1},   {24, Oc, 1},    {32, En, 1},   {36, En, 1},   {40, En, 1},   {44, En, 10},
    {48, En, 10},  {52, En, 10},   {56, En, 10},  {60, En, 100}, {64, En, 1},   {68, En, 5},
    {72, En, 0},   {76, En, 9},    {80, En, 6},   {84, En, 20},  {88, En, 6},   {92, En, 1},
    {96, En, 6},   {100, En, 1},   {104, En, 10}, {108, En, 12}, {112, En, 1},  {116, En, 1},
    {636, Tx, 0, "Arial"},
};
const std::uint32_t NonFixesAbsences[] = {30, 31, 120, 121, 122, 123, 892, 905, 906, 907};

std::vector<std::uint8_t> Record(std::size_t taille, std::initializer_list<Champ> champs,
                                 const Champ* debut, const Champ* fin, bool quatre) {
  std::vector<std::uint8_t> b(taille, 0);
  for (const Champ* c = debut; c != fin; ++c) Ecrire(b, *c, quatre);
  for (const Champ& c : champs) Ecrire(b, c, quatre);
  return b;
}
std::vector<std::uint8_t> RecordPole(std::initializer_list<Champ> champs = {}) {
  return Record(PO::TailleBloc, champs, std::begin(DefautsPole), std::end(DefautsPole), true);
}
std::vector<std::uint8_t> RecordAbsences(std::initializer_list<Champ> champs = {}) {
  return Record(PA::TailleBloc, champs, std::begin(DefautsAbsences), std::end(DefautsAbsences),
                false);
}

std::string Texte(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The first differing offset, for the failure's message.
std::size_t PremiereDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? std::string::npos : std::min(a.size(), b.size());
}

struct ParametresPoles : SemaineDeTest {
  ~ParametresPoles() override {
    PO::ParametresParDefaut(true);
    PA::Parametres = {};
  }
};

TEST_F(ParametresPoles, ThePoleDefaultsAreTheRecordOfItsLayoutInEverySlot) {
  PO::ParametresParDefaut(false);
  const std::vector<std::uint8_t> attendu = RecordPole();
  EXPECT_EQ(PO::Octets(), attendu) << PremiereDifference(PO::Octets(), attendu);
  PO::ParametresParDefaut(true);
  EXPECT_EQ(PO::Octets(), std::vector<std::uint8_t>(PO::TailleBloc, 0));
}

TEST_F(ParametresPoles, TheAbsenceDefaultsSetTheirFieldsAndLeaveTheOthers) {
  // A block full of 0x2A: every field with a default takes it, the bytes
  // without one keep 0x2A.
  std::vector<std::uint8_t> ancien(PA::TailleBloc, 0x2A);
  std::istringstream i(Texte(ancien));
  ASSERT_TRUE(PA::LireParametres(&i, V(12, 0, 9, 2)));
  PA::ParametresParDefaut(false);
  std::vector<std::uint8_t> attendu = RecordAbsences();
  for (std::uint32_t o : NonFixesAbsences) attendu[o] = 0x2A;
  EXPECT_EQ(PA::Octets(), attendu) << PremiereDifference(PA::Octets(), attendu);
  // Zeros only: nothing changes at all.
  PA::Parametres.RessourcesParGrille = 40;
  PA::ParametresParDefaut(true);
  EXPECT_EQ(PA::Parametres.RessourcesParGrille, 40);
}

TEST_F(ParametresPoles, RecordsWrittenByHandAreReadAndWrittenBackByteForByte) {
  struct Cas {
    const char* Nom;
    std::vector<std::uint8_t> Octets;
    std::function<bool(std::istream*)> Lire;
    std::function<bool(std::ostream*)> Ecrire;
    std::function<void()> Verifier;
  };
  const std::vector<Cas> cas = {
      {"pole",
       RecordPole({{0, Oc, 0}, {456, En, 9}, {520, Tx, 0, "Semaine B"}, {1544, Tx, 0, "Pied"},
                   {3592, Oc, 7}, {3668, Oc, 1}, {504, En, -3}}),
       [](std::istream* f) { return PO::LireParametres(f, V(12, 0, 9, 2)); },
       [](std::ostream* f) { return PO::EcrireParametres(f); },
       [] {
         EXPECT_EQ(PO::Parametres.RessourcesParGrille[2], 9);
         EXPECT_EQ(PO::Parametres.Commentaire[3].vue(), "Semaine B");
         EXPECT_EQ(PO::Parametres.Jour(1, 1), 0);
         EXPECT_EQ(PO::Parametres.UniquementParties[0], 1);
       }},
      {"absences",
       RecordAbsences({{9, Oc, 1}, {108, En, 30}, {124, Tx, 0, "Conseil"}, {120, En, 77},
                       {892, Oc, 5}, {906, Oc, 3}}),
       [](std::istream* f) { return PA::LireParametres(f, V(11, 0, 1, 0)); },
       [](std::ostream* f) { return PA::EcrireParametres(f); },
       [] {
         EXPECT_EQ(PA::Parametres.SansClasseGroupeOuPartie, 1);
         EXPECT_EQ(PA::Parametres.RessourcesParGrille, 30);
         EXPECT_EQ(PA::Parametres.TitreDePage.vue(), "Conseil");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::istringstream i(Texte(c.Octets) + "suite");
    ASSERT_TRUE(c.Lire(&i));
    c.Verifier();
    std::string reste;
    i >> reste;
    EXPECT_EQ(reste, "suite");
    std::ostringstream o;
    ASSERT_TRUE(c.Ecrire(&o));
    const std::string ecrit = o.str();
    EXPECT_EQ(std::vector<std::uint8_t>(ecrit.begin(), ecrit.end()), c.Octets)
        << PremiereDifference(std::vector<std::uint8_t>(ecrit.begin(), ecrit.end()), c.Octets);
    EXPECT_TRUE(c.Lire(nullptr));
    EXPECT_TRUE(c.Ecrire(nullptr));
  }
}

TEST_F(ParametresPoles, ThePoleBlockIsReadByTheFilesVersion) {
  // The file's record: parts only in every slot, full part names kept.
  const std::vector<std::uint8_t> fichier = RecordPole({{3668, Oc, 1}, {3672, Oc, 0}, {456, En, 9}});
  struct Cas {
    TypeVersion Version;
    std::size_t Lus;       // bytes taken from the stream
    std::int32_t Ressources;  // slot 1's resources a grid afterwards
    std::uint8_t Parties, NomsComplets;  // slot 2's two choices of the parts
  };
  // Before the read the block holds the defaults with 4 resources a grid.
  const Cas cas[] = {{V(10, 9, 9, 9), 0, 4, 0, 0},
                     {V(11, 0, 1, 0), 3668, 9, 0, 1},
                     {V(11, 0, 2, 0), 3668, 9, 0, 1},
                     {V(11, 0, 2, 1), 3676, 9, 1, 0},
                     {V(12, 0, 9, 2), 3676, 9, 1, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.Version.Version << '.' << c.Version.SousVersion << '.'
                                       << c.Version.Release << '.' << c.Version.SousRelease);
    PO::ParametresParDefaut(false);
    PO::Parametres.RessourcesParGrille.fill(4);
    std::istringstream i(Texte(fichier));
    ASSERT_TRUE(PO::LireParametres(&i, c.Version));
    EXPECT_EQ(static_cast<std::size_t>(i.tellg()), c.Lus);
    EXPECT_EQ(PO::Parametres.RessourcesParGrille[1], c.Ressources);
    EXPECT_EQ(PO::Parametres.UniquementParties[2], c.Parties);
    EXPECT_EQ(PO::Parametres.SansNomCompletParties[2], c.NomsComplets);
  }
  // A block cut short fails and leaves the block as it was.
  PO::ParametresParDefaut(false);
  std::istringstream court(Texte(fichier).substr(0, 3000));
  EXPECT_FALSE(PO::LireParametres(&court, V(12, 0, 9, 2)));
  EXPECT_EQ(PO::Octets(), RecordPole());
}

TEST_F(ParametresPoles, TheAbsenceBlockIsReadFrom11On) {
  const std::vector<std::uint8_t> fichier = RecordAbsences({{108, En, 30}});
  for (const auto& [version, lus, ressources] :
       {std::tuple{V(10, 0, 5, 0), 0, 12}, std::tuple{V(11, 0, 1, 0), 908, 30}}) {
    PA::ParametresParDefaut(false);
    std::istringstream i(Texte(fichier));
    ASSERT_TRUE(PA::LireParametres(&i, version));
    EXPECT_EQ(static_cast<int>(i.tellg()), lus);
    EXPECT_EQ(PA::Parametres.RessourcesParGrille, ressources);
  }
  std::istringstream court(Texte(fichier).substr(0, 907));
  EXPECT_FALSE(PA::LireParametres(&court, V(12, 0, 9, 2)));
}

TEST_F(ParametresPoles, TheOpenersTestReadsTheBlocksAsTheyStand) {
  namespace W = WinImpression;
  PO::ParametresParDefaut(false);
  PA::ParametresParDefaut(false);
  EXPECT_FALSE(W::ParametresPoleIncorrects());
  EXPECT_FALSE(W::ParametresPlAbsIncorrects());
  // The courses slot is not tested; the teachers' is.
  PO::Parametres.DernierePlace[3] = 40;
  EXPECT_FALSE(W::ParametresPoleIncorrects());
  PO::Parametres.PremierePlace[0] = 5;
  PO::Parametres.DernierePlace[0] = 4;
  EXPECT_TRUE(W::ParametresPoleIncorrects());
  // A smallest size of 0 is kept; a wished size of 21 is not.
  PA::Parametres.TailleMinimale = 0;
  EXPECT_FALSE(W::ParametresPlAbsIncorrects());
  PA::Parametres.TailleSouhaitee = 21;
  EXPECT_TRUE(W::ParametresPlAbsIncorrects());
  PO::ParametresParDefaut(true);
  EXPECT_TRUE(W::ParametresPoleIncorrects());
}

}  // namespace
}  // namespace blocs_poles
}  // namespace zem::tests
