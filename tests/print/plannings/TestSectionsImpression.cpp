// The print and publication sections of a base's ".CFG" file: every block
// in its order read and written back byte for byte, a file cut short, the
// table of saved parameters in both layouts and its bad counts, the old
// print settings file's table, and the resets without a file or on closing.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/WinPParm.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/SemaineDeTest.h"
#include "store/OctetsFichier.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace W = WinImpression;
using TBloc = W::TBloc;

TypeVersion V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Version::Creer("ZEM", a, b, c, d);
}

// The length of 4 is passed explicitly because the number's bytes often include zeros, as in a
// count of 3, and a C string append would stop at the first one.
void Ajouter32(std::string& s, std::uint32_t v) {
  std::uint8_t b[4];
  OctetsFichier::Ecrire32(b, v);
  s.append(reinterpret_cast<const char*>(b), 4);
}

// n bytes that tell their block and place apart.
std::string Reconnaissables(std::size_t n, int graine) {
  std::string s(n, '\0');
  // Seed 10 starts at (0 + 310 + 1) % 251 = 60 and steps by 7, seed 11 starts at 91. Two nearby
  // seeds therefore differ at every position, so swapped or shifted blocks can't compare equal. A
  // negative seed such as -2 wraps in unsigned arithmetic, which is well defined and gives the
  // same bytes each time.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(graine) * 31 + 1) % 251);
  return s;
}

// A record of the current layout: its number, then 2000 recognisable bytes.
std::string Article(std::int32_t numero, std::size_t taille = 2004) {
  // The size includes the 4 bytes of the number: 2004 leaves a body of 2000 bytes, and the 1004
  // passed for older files leaves 1000. The number also seeds the body, so records with different
  // numbers differ in content too.
  std::string s;
  Ajouter32(s, static_cast<std::uint32_t>(numero));
  s += Reconnaissables(taille - 4, numero);
  return s;
}

// Numbers come back in ascending signed order whatever the order of insertion: records written as
// 8 then 4 are listed as 4, 8, and -2 comes before 5.
std::vector<std::int32_t> NumerosDeLaTable() {
  std::vector<std::int32_t> n;
  for (Xi::TCurseurXi c(W::TableParametres, 1); c.Suivant();)
    n.push_back(static_cast<const W::TArticleParametres*>(c.Article())->Numero);
  return n;
}

// An empty vector gives false, so a block that has no bytes at all can't pass for a cleared one.
bool Zeros(const std::vector<std::uint8_t>& o) {
  for (std::uint8_t b : o)
    if (b != 0) return false;
  return !o.empty();
}

// The timetable block's defaults taken from the base week of the test.
struct Sections : SemaineDeTest {
  Sections() { WinPParm::InitialiserParametresImpression(false); }
  // The parameter blocks and the table are namespace-level state that outlives a test. They are
  // reset here, and the table is left empty, so that the next test doesn't start from this one's
  // values.
  ~Sections() override {
    W::ReinitialiserParametresPublication(true);
    W::LireParametresImpression(nullptr, {});
    W::CreerTableParametres();
  }

  // The timetable block as its owner writes it.
  static std::string BlocEdt() {
    std::ostringstream o;
    // The helpers that return a value use EXPECT, since the ASSERT macros return without a value
    // and only compile in functions returning void. A failed write is reported, but the helper
    // still returns what it has.
    EXPECT_TRUE(WinPParm::EcrireParametresImpression(&o));
    return o.str();
  }
  // The planning block as its owner writes it, a few values off their
  // defaults (its length first).
  static std::string BlocPlannings() {
    namespace P = ParametresPlannings;
    // This helper and the similar ones below work on the live parameters, not on a copy: after a
    // call, the off-default values stay in memory. A test that wants other values there must set
    // or read them after building its file.
    P::InitialiserParametresPlannings(false);
    P::Parametres.RessourcesParGrille[2] = 7;
    P::Parametres.Commentaire[1].Assigner("Semaine B");
    // The reserve fields are given values as well, here and in the council block, so that the byte
    // for byte comparison also covers them.
    P::Parametres.Reserve3608[3] = 5;
    std::ostringstream o;
    EXPECT_TRUE(P::EcrireParametresPlannings(&o));
    return o.str();
  }
  // The pole and absence planning blocks as their owners write them, a few
  // values off their defaults.
  static std::string BlocPole() {
    namespace PO = ParametresPlanningsPole;
    PO::ParametresParDefaut(false);
    PO::Parametres.RessourcesParGrille[0] = 9;
    PO::Parametres.PiedDePage[0].Assigner("Pôle");
    std::ostringstream o;
    EXPECT_TRUE(PO::EcrireParametres(&o));
    return o.str();
  }
  static std::string BlocAbsences() {
    namespace PA = ParametresPlanningAbsences;
    PA::ParametresParDefaut(false);
    PA::Parametres.RessourcesParGrille = 8;
    PA::Parametres.TitreDePage.Assigner("Absences");
    std::ostringstream o;
    EXPECT_TRUE(PA::EcrireParametres(&o));
    return o.str();
  }
  // The special plannings' and free classes' blocks as their owners write
  // them, a few values off their defaults.
  static std::string BlocSpeciaux() {
    namespace SP = ParametresPlanningsParticuliers;
    SP::InitialiserParametres(false);
    SP::Parametres.RessourcesParGrille[1] = 20;
    SP::Parametres.Commentaire[1].Assigner("Sans cours");
    std::ostringstream o;
    EXPECT_TRUE(SP::EcrireParametres(&o));
    return o.str();
  }
  static std::string BlocClassesLibres() {
    namespace CL = ParametresClassesLibres;
    CL::InitialiserParametresClassesLibres(false);
    CL::Parametres.TailleTexte = 11;
    CL::Parametres.Commentaire.Assigner("Permanences");
    std::ostringstream o;
    EXPECT_TRUE(CL::EcrireParametresClassesLibres(&o));
    return o.str();
  }
  // The council planning block as its owner writes it (its length first),
  // a few values off its defaults.
  static std::string BlocConseils() {
    namespace CP = ParametresConseilsPlannings;
    CP::InitialiserParametresConseilsPlannings(false);
    CP::Parametres.JoursParPage = 5;
    CP::Parametres.Commentaire.Assigner("Conseils");
    CP::Parametres.Reserve72 = 9;
    std::ostringstream o;
    EXPECT_TRUE(CP::EcrireParametresConseilsPlannings(&o));
    return o.str();
  }
  // Both sections of a file of the current version, made by hand.
  static std::string Fichier() {
    // The order of the blocks is the file format itself: they follow one another with no tag to
    // find them by, so moving one shifts the reading of all that come after it. A block added to
    // the format has to be added here at the same place.
    std::string s = BlocEdt();
    s += BlocPlannings();
    s += BlocSpeciaux();
    s += BlocClassesLibres();
    s += BlocConseils();
    Ajouter32(s, 3);
    // The records are in ascending signed order, the order in which the table lists them. Another
    // order here would no longer match the file written back.
    s += Article(-2) + Article(5) + Article(900);
    s += BlocPole();
    s += BlocAbsences();
    s += Reconnaissables(3580, 10);  // actualised timetables
    s += Reconnaissables(3580, 11);  // publication of timetables
    s += Reconnaissables(3580, 12);  // publication of actualised timetables
    s += Reconnaissables(864, 13);   // publication of council plannings
    return s;
  }
  // Both sections are read from one stream, the publication section starting where the print
  // section stopped. Each result is kept in a variable because a direct && would skip the second
  // call after a failure, leaving the publication blocks with their previous values.
  static bool Lire(const std::string& fichier, const TypeVersion& v) {
    std::istringstream i(fichier);
    const bool impression = W::LireParametresImpression(&i, v);
    const bool publication = W::LireParametresPublication(&i, v);
    return impression && publication;
  }
  static std::string Ecrire() {
    std::ostringstream o;
    EXPECT_TRUE(W::EcrireParametresImpression(&o));
    EXPECT_TRUE(W::EcrireParametresPublication(&o));
    return o.str();
  }
};

// The blocks after the timetable block still kept as bytes.
const TBloc BlocsApresEdt[] = {TBloc::EmploisDuTempsActualises,
                               TBloc::PublicationEmploisDuTemps, TBloc::PublicationActualises,
                               TBloc::PublicationConseils};

TEST_F(Sections, BothSectionsAreReadAndWrittenBackByteForByte) {
  const std::string f = Fichier();
  ASSERT_TRUE(Lire(f, V(12, 0, 9, 2)));
  EXPECT_EQ(NumerosDeLaTable(), (std::vector<std::int32_t>{-2, 5, 900}));
  EXPECT_EQ(ParametresClassesLibres::Parametres.Commentaire.vue(), "Permanences");
  EXPECT_EQ(ParametresClassesLibres::Parametres.TailleTexte, 11);
  EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.RessourcesParGrille[1], 20);
  EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.Commentaire[1].vue(), "Sans cours");
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.JoursParPage, 5);
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.Commentaire.vue(), "Conseils");
  // Compared inside EXPECT_TRUE so that a failure doesn't print two binary strings of many
  // thousand bytes.
  EXPECT_TRUE(Ecrire() == f);
}

TEST_F(Sections, AFileCutAfterTheTimetableBlockGivesEveryLaterBlockItsDefaults) {
  // A complete file is read first so that the later blocks hold values other than their defaults,
  // for example 9 in the pole block. The defaults found after the cut, 6 for that one, can then
  // only come from the second reading.
  ASSERT_TRUE(Lire(Fichier(), V(12, 0, 9, 2)));
  // 2 differs from the default of 1, which tells a timetable block kept from the file apart from
  // one that was reset along with the blocks after the cut.
  WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0] = 2;
  const std::string edt = BlocEdt();
  std::istringstream i(edt);
  EXPECT_FALSE(W::LireParametresImpression(&i, V(12, 0, 9, 2)));
  EXPECT_FALSE(W::LireParametresPublication(&i, V(12, 0, 9, 2)));
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0], 2);
  EXPECT_EQ(ParametresPlannings::Parametres.RessourcesParGrille[2], 12);
  EXPECT_TRUE(ParametresPlannings::Parametres.Commentaire[1].vue().empty());
  EXPECT_EQ(ParametresPlanningsPole::Parametres.RessourcesParGrille[0], 6);
  EXPECT_EQ(ParametresPlanningAbsences::Parametres.RessourcesParGrille, 12);
  EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.RessourcesParGrille[1], 12);
  EXPECT_EQ(ParametresClassesLibres::Parametres.TailleTexte, 8);
  EXPECT_TRUE(ParametresClassesLibres::Parametres.Commentaire.vue().empty());
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.JoursParPage, 12);
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.Commentaire.vue(), "Planning des conseils de classe");
  // For the blocks kept as bytes the default is all zeros, unlike the typed blocks above, which
  // get real values.
  for (TBloc b : BlocsApresEdt) EXPECT_TRUE(Zeros(W::OctetsBloc(b))) << int(b);
  EXPECT_EQ(Xi::NombreArticles(W::TableParametres), 0u);
}

TEST_F(Sections, ABadRecordCountFailsTheTableAndTheLaterBlocks) {
  // Negative, beyond the records present, beyond any file.
  for (std::uint32_t nombre : {0xFFFFFFFFu, 10u, 0x40000000u}) {
    // Each round starts again from a good file, so that there are three records and filled blocks
    // to lose.
    ASSERT_TRUE(Lire(Fichier(), V(12, 0, 9, 2)));
    std::string f = BlocEdt() + BlocPlannings() + BlocSpeciaux() + BlocClassesLibres() +
                    BlocConseils();
    Ajouter32(f, nombre);
    f += Article(1) + Article(2) + Article(3);
    // There are enough bytes here for the pole, absence and actualised timetable blocks, and few
    // of them are 0. The defaults and zeros expected below thus show that nothing after a bad
    // table is taken from the stream.
    f += Reconnaissables(3676 + 908 + 3580, 1);
    std::istringstream i(f);
    EXPECT_FALSE(W::LireParametresImpression(&i, V(12, 0, 9, 2))) << nombre;
    EXPECT_EQ(Xi::NombreArticles(W::TableParametres), 0u) << nombre;
    EXPECT_TRUE(Zeros(W::OctetsBloc(TBloc::EmploisDuTempsActualises))) << nombre;
    EXPECT_EQ(ParametresPlanningsPole::Parametres.RessourcesParGrille[0], 6) << nombre;
    EXPECT_EQ(ParametresPlanningAbsences::Parametres.RessourcesParGrille, 12) << nombre;
  }
}

TEST_F(Sections, AnEmptyTableIsWrittenAsACountOf0AndReadBackEmpty) {
  W::CreerTableParametres();
  std::ostringstream o;
  ASSERT_TRUE(W::EcrireTable(&o));
  EXPECT_EQ(o.str(), std::string(4, '\0'));
  std::istringstream i(o.str());
  EXPECT_TRUE(W::LireTable(&i, V(12, 0, 9, 2)));
  EXPECT_EQ(Xi::NombreArticles(W::TableParametres), 0u);
  // Without a stream there is nothing to write, and that counts as a success.
  EXPECT_TRUE(W::EcrireTable(nullptr));
}

TEST_F(Sections, RecordsBefore12AreConvertedFromTheirOlderLayout) {
  std::string f;
  Ajouter32(f, 1);
  const std::string ancien = Article(31, 1004);
  f += ancien;
  std::istringstream i(f);
  ASSERT_TRUE(W::LireTable(&i, V(11, 0, 4, 0)));
  W::TArticleParametres a{};
  ASSERT_TRUE(W::LireParametres(31, a));
  // Skips the 4 bytes of the number, so that the offsets below count from the start of the old
  // record's body.
  const auto* o = reinterpret_cast<const std::uint8_t*>(ancien.data()) + 4;
  struct Cas {
    const std::uint8_t* Nouveau;
    const std::uint8_t* Ancien;
    std::size_t Longueur;
  };
  // The old body is two halves of 500 bytes. The first is split as 139 + 51 + 310 and spread over
  // Bloc1 at 0, 339 and 590, which leaves gaps at 139 to 338, 390 to 589 and 900 to 999. The
  // second goes in one piece to the start of Bloc2, leaving 500 to 999. The checks after this loop
  // look at the first and last byte of each gap.
  for (const Cas& c : {Cas{a.Bloc1.data(), o, 139}, Cas{a.Bloc1.data() + 339, o + 139, 51},
                       Cas{a.Bloc1.data() + 590, o + 190, 310},
                       Cas{a.Bloc2.data(), o + 500, 500}})
    EXPECT_EQ(std::memcmp(c.Nouveau, c.Ancien, c.Longueur), 0);
  // Every other byte is 0.
  for (std::size_t k : {139u, 338u, 390u, 589u, 900u, 999u}) EXPECT_EQ(a.Bloc1[k], 0) << k;
  for (std::size_t k : {500u, 999u}) EXPECT_EQ(a.Bloc2[k], 0) << k;
}

TEST_F(Sections, FourPrintsRecordsAreDroppedBefore10_0_5_0) {
  struct Cas {
    TypeVersion Version;
    std::vector<std::int32_t> Gardes;
  };
  // The two versions lie on either side of the limit, and both are before 12, hence the records of
  // 1004 bytes. Dropped and kept numbers alternate in the file: 823 is only found if the bytes of
  // the dropped 822 are still consumed.
  for (const Cas& c : {Cas{V(10, 0, 4, 9), {821, 823}},
                       Cas{V(10, 0, 5, 0), {821, 822, 823, 824, 832, 834}}}) {
    std::string f;
    Ajouter32(f, 6);
    for (std::int32_t n : {821, 822, 823, 824, 832, 834}) f += Article(n, 1004);
    std::istringstream i(f);
    ASSERT_TRUE(W::LireTable(&i, c.Version));
    EXPECT_EQ(NumerosDeLaTable(), c.Gardes);
  }
}

TEST_F(Sections, TheOldPrintSettingsFilesTableWantsRecordsOf2004Bytes) {
  struct Cas {
    TypeVersion Version;
    std::uint32_t Taille;
    bool Lu;
    std::vector<std::int32_t> Numeros;
  };
  // The last case has the same wrong size as the second yet succeeds, because for 8.4 the size is
  // not looked at.
  for (const Cas& c : {Cas{V(9, 0, 0, 0), 2004, true, {4, 8}},
                       Cas{V(9, 0, 0, 0), 2003, false, {}},
                       // Before 8.5 the file holds no table.
                       Cas{V(8, 4, 0, 0), 2003, true, {}}}) {
    // Record 77 is there to be lost: in each case, even when the reading fails or finds no table
    // to read, it must be gone afterwards.
    W::CreerTableParametres();
    W::TArticleParametres a{};
    a.Numero = 77;
    W::EcrireParametres(a);
    std::string f;
    Ajouter32(f, 2);
    Ajouter32(f, c.Taille);
    // Written as 8 then 4, but expected as 4, 8, since the table lists its records by number.
    f += Article(8) + Article(4);
    std::istringstream i(f);
    EXPECT_EQ(W::LireTableParametresImp(i, c.Version), c.Lu);
    EXPECT_EQ(NumerosDeLaTable(), c.Numeros);
  }
}

TEST_F(Sections, WithoutASettingsFileTheBlocksAreOnlyCleared) {
  ASSERT_TRUE(Lire(Fichier(), V(12, 0, 9, 2)));
  // A null stream means that there is no settings file, which is not a failure. Unlike a file cut
  // short, it brings back no defaults: the text size becomes 0 and not 8, NombreX[0] becomes 0 and
  // not 1.
  ASSERT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(nullptr));
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0], 0);
  EXPECT_EQ(ParametresPlannings::Parametres.RessourcesParGrille[2], 0);
  EXPECT_EQ(ParametresPlannings::Parametres.Police[0].vue(), "");
  EXPECT_EQ(ParametresClassesLibres::Parametres.TailleTexte, 0);
  EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.RessourcesParGrille[1], 0);
  for (TBloc b : BlocsApresEdt) EXPECT_TRUE(Zeros(W::OctetsBloc(b))) << int(b);
  EXPECT_TRUE(Zeros(W::OctetsBloc(TBloc::PlanningsConseils)));
  // The pole block is cleared; the absence block keeps what it held.
  EXPECT_TRUE(Zeros(W::OctetsBloc(TBloc::PlanningsPoles)));
  EXPECT_EQ(ParametresPlanningAbsences::Parametres.RessourcesParGrille, 8);
  EXPECT_EQ(ParametresPlanningAbsences::Parametres.TitreDePage.vue(), "Absences");
  EXPECT_EQ(Xi::NombreArticles(W::TableParametres), 0u);
}

TEST_F(Sections, ClosingABaseResetsThePrintSettingsAndEmptiesTheTable) {
  ASSERT_TRUE(Lire(Fichier(), V(12, 0, 9, 2)));
  WinPParm::InitialiserParametresImpression(true);
  ParametresPlannings::InitialiserParametresPlannings(true);
  // The reset on closing is reached through a hook in WinFichier's services, so its presence is
  // asserted before it is called.
  ASSERT_TRUE(WinFichier::Services.ReinitialiserImpressions);
  WinFichier::Services.ReinitialiserImpressions();
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0], 1);
  EXPECT_EQ(ParametresPlannings::Parametres.RessourcesParGrille[2], 12);
  EXPECT_EQ(ParametresPlanningsPole::Parametres.RessourcesParGrille[0], 6);
  EXPECT_EQ(ParametresPlanningAbsences::Parametres.RessourcesParGrille, 12);
  EXPECT_EQ(ParametresClassesLibres::Parametres.TailleTexte, 8);
  EXPECT_EQ(ParametresPlanningsParticuliers::Parametres.RessourcesParGrille[1], 12);
  EXPECT_EQ(ParametresConseilsPlannings::Parametres.JoursParPage, 12);
  for (TBloc b : BlocsApresEdt) {
    // The publication blocks must be zero after closing; nothing is asserted here about the
    // actualised timetables.
    if (b != TBloc::EmploisDuTempsActualises) {
      EXPECT_TRUE(Zeros(W::OctetsBloc(b))) << int(b);
    }
  }
  EXPECT_EQ(Xi::NombreArticles(W::TableParametres), 0u);
}

TEST_F(Sections, TheMeetingWishesBlocksAreReadOnlyFromFilesOf11_0_4UpTo12) {
  // A file of 11.0.4: its blocks before 12.0 (the timetable block of 3,576
  // bytes, the older table layout) and the two blocks of wishes.
  std::string f = BlocEdt().substr(0, 3576) + BlocPlannings() + BlocSpeciaux() +
                  BlocClassesLibres() + BlocConseils();
  Ajouter32(f, 1);
  f += Article(6, 1004);
  // The two blocks of wishes, 964 bytes in all, sit between the table and the pole block. If they
  // were not consumed, the pole and absence blocks would be read from the wrong place.
  f += Reconnaissables(2 * 482, 6);
  f += Reconnaissables(3676 + 908, 7);
  std::istringstream i(f);
  EXPECT_TRUE(W::LireParametresImpression(&i, V(11, 0, 4, 0)));
  EXPECT_EQ(NumerosDeLaTable(), std::vector<std::int32_t>{6});
  EXPECT_FALSE(Zeros(W::OctetsBloc(TBloc::PlanningsAbsences)));
  // A file of this version has no actualised timetables block, so the reading succeeds and leaves
  // the block at zero.
  EXPECT_TRUE(Zeros(W::OctetsBloc(TBloc::EmploisDuTempsActualises)));
  // Reaching the end exactly shows that each block was taken at the length it had in this version.
  EXPECT_EQ(i.peek(), std::char_traits<char>::eof());
  // Never written again: the file written holds one record where the
  // file made by hand holds three.
  EXPECT_EQ(Ecrire().size(), Fichier().size() - 2 * 2004);
}

}  // namespace
}  // namespace zem::tests
