// The timetable print settings: the defaults of each slot, the check that
// sends a record back to them, the block written and read by the settings
// file's version, and the block of an old-format base's print file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

using TEdt = TypeParametresImpressionEmploiDuTemps;
TEdt& Edt() { return WinPParm::ParametresImpressionEmploiDuTemps; }

// A base week of 5 days of 10 places, given back after the test.
struct SemaineEdt : ::testing::Test {
  TypeGeometrieGrille avant{};
  SemaineEdt() {
    TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
    avant = g;
    g.NombreJours = 5;
    g.PlacesParJour = 10;
  }
  ~SemaineEdt() override {
    WinPreference::DimensionsGrille(NetBase::BaseCourante, 0) = avant;
    WinPParm::InitialiserParametresImpression(true);
  }
};

TypeVersion VersionEdt(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Version::Creer("ZEM", a, b, c, d);
}

std::string BlocEdt() {
  std::ostringstream o;
  EXPECT_TRUE(WinPParm::EcrireParametresImpression(&o));
  return o.str();
}

TEST_F(SemaineEdt, EachSlotGetsTheDefaultsOfTheBasesWeek) {
  WinPParm::InitialiserParametresImpression(false);
  const TEdt& p = Edt();
  for (std::size_t k = 0; k < 4; ++k) {
    // Landscape, days across, one timetable a page, Arial 8 down to 1,
    // margins of 10 mm, the whole week.
    EXPECT_EQ(p.Portrait[k], 0);
    EXPECT_EQ(p.HeureAxeHorizontal[k], 0);
    EXPECT_EQ(p.NombreX[k], 1);
    EXPECT_EQ(p.NombreY[k], 1);
    EXPECT_EQ(p.NomPolice[k].vue(), "Arial");
    EXPECT_EQ(p.TailleSouhaitee[k], 8);
    EXPECT_EQ(p.TailleMinimale[k], 1);
    EXPECT_EQ(p.MargeGauche[k], 10);
    EXPECT_EQ(p.MargeBas[k], 10);
    EXPECT_EQ(p.JourDebut[k], 1);
    EXPECT_EQ(p.JourFin[k], 5);
    EXPECT_EQ(p.HeureDebut[k], 0);
    EXPECT_EQ(p.HeureFin[k], 9);
    EXPECT_EQ(p.DiviseurCellule[k], 10);
    EXPECT_EQ(p.SansDuree[k], 1);
    EXPECT_EQ(p.SansClassePedaProf[k], 1);
    EXPECT_EQ(p.FondCouleur[k] + p.FondGris[k] + p.SansCouleur[k] + p.TexteCouleur[k], 1);
    EXPECT_EQ(p.QueAnneeComplete[k], 1);
    EXPECT_EQ(p.GroupePrecise[k], k == 2 ? 1 : 0) << k;
    EXPECT_EQ(p.Reserve228[k], 100);
  }
  EXPECT_FALSE(WinPParm::ParametresImpressionIncorrects());
  WinPParm::InitialiserParametresImpression(true);
  EXPECT_TRUE(BlocEdt() == std::string(WinPParm::TailleBloc, '\0')) << "zeros only";
  EXPECT_TRUE(WinPParm::ParametresImpressionIncorrects()) << "a zero-filled record is reset at the next print";
}

TEST_F(SemaineEdt, TheCheckFailsOnAnySlotBreakingARule) {
  struct Cas {
    const char* Quoi;
    void (*Changer)(TEdt&);
    bool Incorrect;
  };
  const Cas cas[] = {
      {"defaults", [](TEdt&) {}, false},
      {"smallest 12 over a wished 10", [](TEdt& p) { p.TailleMinimale[3] = 12, p.TailleSouhaitee[3] = 10; }, true},
      {"wished 21", [](TEdt& p) { p.TailleSouhaitee[0] = 21; }, true},
      {"wished 20, smallest 20", [](TEdt& p) { p.TailleSouhaitee[1] = 20, p.TailleMinimale[1] = 20; }, false},
      {"a margin of 251 mm", [](TEdt& p) { p.MargeDroite[2] = 251; }, true},
      {"a margin of 250 mm", [](TEdt& p) { p.MargeDroite[2] = 250; }, false},
      {"last day past a shortened week", [](TEdt& p) { p.JourFin[1] = 6; }, true},
      {"first day 0", [](TEdt& p) { p.JourDebut[0] = 0; }, true},
      {"days out of order", [](TEdt& p) { p.JourDebut[0] = 4, p.JourFin[0] = 3; }, true},
      {"last place 10 of 10", [](TEdt& p) { p.HeureFin[3] = 10; }, true},
      {"places out of order", [](TEdt& p) { p.HeureDebut[2] = 5, p.HeureFin[2] = 4; }, true},
      {"a place of 256", [](TEdt& p) { p.HeureDebut[0] = 256; }, true},
      {"no timetable across", [](TEdt& p) { p.NombreX[2] = 0; }, true},
      {"four timetables down", [](TEdt& p) { p.NombreY[0] = 4; }, true},
      {"three by three", [](TEdt& p) { p.NombreX[0] = 3, p.NombreY[0] = 3; }, false},
      {"a cell divisor of 0", [](TEdt& p) { p.DiviseurCellule[1] = 0; }, true},
  };
  for (const Cas& c : cas) {
    WinPParm::InitialiserParametresImpression(false);
    c.Changer(Edt());
    EXPECT_EQ(WinPParm::ParametresImpressionIncorrects(), c.Incorrect) << c.Quoi;
  }
}

TEST_F(SemaineEdt, TheBlockHoldsEachFieldAtItsOffsetAndReadsBackByteForByte) {
  WinPParm::InitialiserParametresImpression(false);
  TEdt& p = Edt();
  p.SansHSA = {1, 2, 3, 4};
  p.Quadrillage[3] = 7;
  p.Reserve144 = {9, 8, 7, 6};
  p.Reserve148[1] = -2;
  p.MargeGauche[1] = 0x01020304;
  p.NombreY[3] = 3;
  p.TitreDePage[1].Assigner("Année 2026");
  p.NomPolice[3].Assigner("Tahoma");
  p.UniquementParties[2] = 1;
  p.LegendeRemplacement = 1;
  p.MemeGrilleSurPage = 5;
  const std::string b = BlocEdt();
  ASSERT_EQ(b.size(), WinPParm::TailleBloc);
  const auto octet = [&](std::size_t o) { return static_cast<std::uint8_t>(b[o]); };
  EXPECT_EQ(octet(0), 1);
  EXPECT_EQ(octet(3), 4);
  EXPECT_EQ(octet(140 + 3), 7);
  EXPECT_EQ(octet(144), 9);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(b.data()) + 148 + 4), 0xFFFFFFFEu);
  EXPECT_EQ(octet(164 + 4), 0x04);  // little-endian
  EXPECT_EQ(octet(164 + 7), 0x01);
  EXPECT_EQ(octet(372 + 12), 3);
  EXPECT_EQ(octet(404 + 256), 10);  // the length byte of slot 1
  EXPECT_EQ(b.substr(404 + 256 + 1, 10), "Année 2026");
  EXPECT_EQ(octet(2452), 5);        // "Arial"
  EXPECT_EQ(b.substr(2452 + 3 * 256 + 1, 6), "Tahoma");
  EXPECT_EQ(octet(3552 + 2), 1);    // GroupePrecise, classes slot
  EXPECT_EQ(octet(3572 + 2), 1);
  EXPECT_EQ(octet(3576), 1);
  EXPECT_EQ(octet(3579), 5);
  // Read back: the same record, the reserved bytes as they were.
  WinPParm::InitialiserParametresImpression(true);
  std::istringstream i(b);
  ASSERT_TRUE(WinPParm::LireParametresImpression(&i, VersionEdt(12, 0, 0, 0)));
  EXPECT_EQ(BlocEdt(), b);
}

TEST_F(SemaineEdt, AnOlderSettingsFileHoldsFewerBytesAndTheRestReadsAsZero) {
  // A block of that version's size, every byte 1, read: the bytes past it
  // are 0 in the record, and the stream is left at the block's end.
  struct Cas {
    TypeVersion Version;
    std::size_t Taille;
  };
  const Cas cas[] = {
      {VersionEdt(10, 0, 2, 9), 3560}, {VersionEdt(10, 0, 3, 0), 3564}, {VersionEdt(10, 0, 4, 0), 3568}, {VersionEdt(11, 0, 0, 0), 3572},
      {VersionEdt(11, 0, 2, 1), 3576}, {VersionEdt(12, 0, 0, 0), 3580}, {VersionEdt(13, 1, 0, 0), 3580},
  };
  for (const Cas& c : cas) {
    std::string fichier(c.Taille, '\x01');
    fichier += "suite";
    std::istringstream i(fichier);
    ASSERT_TRUE(WinPParm::LireParametresImpression(&i, c.Version)) << c.Taille;
    const std::string b = BlocEdt();
    // The choices and numbers ahead of the texts, then the first text of
    // length 1.
    EXPECT_EQ(b.find_first_not_of('\x01'), 406u);
    EXPECT_EQ(b.substr(3476, c.Taille - 3476), std::string(c.Taille - 3476, '\x01')) << c.Taille;
    EXPECT_EQ(b.find_first_not_of('\0', c.Taille), std::string::npos) << c.Taille;
    std::string reste;
    i >> reste;
    EXPECT_EQ(reste, "suite") << c.Taille;
  }
}

TEST_F(SemaineEdt, BeforeTheTeamHoursASlotShowingTheSubjectsShowsTheTeam) {
  WinPParm::InitialiserParametresImpression(false);
  TEdt& p = Edt();
  p.SansClassePeda = {0, 1, 0, 1};
  p.SansClassePedaProf = {1, 1, 0, 0};
  const std::string b = BlocEdt();
  for (const TypeVersion& v : {VersionEdt(10, 0, 3, 5), VersionEdt(9, 0, 0, 0)}) {
    std::istringstream i(b);
    ASSERT_TRUE(WinPParm::LireParametresImpression(&i, v));
    EXPECT_EQ(Edt().SansClassePeda, (TOctetsGenres{0, 1, 0, 1}));
    EXPECT_EQ(Edt().SansClassePedaProf, (TOctetsGenres{0, 1, 0, 0}));
  }
  std::istringstream i(b);
  ASSERT_TRUE(WinPParm::LireParametresImpression(&i, VersionEdt(10, 0, 4, 0)));
  EXPECT_EQ(Edt().SansClassePedaProf, (TOctetsGenres{1, 1, 0, 0})) << "from 10.0.4 as written";
}

TEST_F(SemaineEdt, AShortBlockGivesTheDefaultsAndNoStreamReadsOrWritesNothing) {
  WinPParm::InitialiserParametresImpression(false);
  Edt().MargeHaut[0] = 33;
  std::istringstream court(std::string(3000, '\x02'));
  EXPECT_FALSE(WinPParm::LireParametresImpression(&court, VersionEdt(12, 0, 0, 0)));
  EXPECT_EQ(Edt().MargeHaut[0], 10);
  EXPECT_EQ(Edt().JourFin[2], 5);
  Edt().MargeHaut[0] = 33;
  EXPECT_TRUE(WinPParm::LireParametresImpression(nullptr, VersionEdt(12, 0, 0, 0)));
  EXPECT_TRUE(WinPParm::EcrireParametresImpression(nullptr));
  EXPECT_EQ(Edt().MargeHaut[0], 33);
}

TEST_F(SemaineEdt, AnOldPrintFileKeepsTheChoicesPastTheGroupPrecision) {
  // The old file's block by its version; after a short block the byte
  // choices it did not hold up to the group precision are 0, the later
  // ones keep what the record held.
  struct Cas {
    TypeVersion Version;
    std::size_t Taille;
  };
  const Cas cas[] = {
      {VersionEdt(6, 1, 0, 9), 3496}, {VersionEdt(6, 1, 1, 0), 3508}, {VersionEdt(7, 5, 0, 0), 3520},
      {VersionEdt(8, 5, 0, 4), 3528}, {VersionEdt(8, 5, 0, 5), 3540}, {VersionEdt(9, 0, 0, 0), 3580},
  };
  for (const Cas& c : cas) {
    WinPParm::InitialiserParametresImpression(false);
    TEdt& p = Edt();
    p.DonneesAImprimer = {2, 2, 2, 2};
    p.Priorite2 = 1;
    p.FinMatin = {1, 1, 1, 1};  // at 3540: read or cleared
    std::string fichier(c.Taille, '\x03');
    std::istringstream i(fichier);
    ASSERT_TRUE(WinPParm::LireParametresImpressionAncienFormat(i, c.Version)) << c.Taille;
    EXPECT_EQ(p.SansHSA[0], 3) << c.Taille;
    EXPECT_EQ(p.Infos[1], c.Taille > 3496 ? 3 : 0) << c.Taille;
    EXPECT_EQ(p.FinMatin[2], c.Taille > 3540 ? 3 : 0) << c.Taille;
    EXPECT_EQ(p.GroupePrecise[2], c.Taille > 3552 ? 3 : 0) << c.Taille;
    EXPECT_EQ(p.DonneesAImprimer[3], c.Taille == 3580 ? 3 : 2) << c.Taille;
    EXPECT_EQ(p.Priorite2, c.Taille == 3580 ? 3 : 1) << c.Taille;
  }
  std::istringstream court(std::string(100, '\x03'));
  EXPECT_FALSE(WinPParm::LireParametresImpressionAncienFormat(court, VersionEdt(9, 0, 0, 0)));
  EXPECT_EQ(Edt().NomPolice[0].vue(), "Arial") << "a file cut short gives the defaults";
}

TEST_F(SemaineEdt, APagesTitleAndNamesReadTheSlotInForce) {
  // The unit's start gives the page toolbox the title's comment and the
  // teachers' abbreviation options of the slot in force; a planning reads
  // settings of its own.
  const WinPrUtl::TServicesWinPrUtl servicesAvant = WinPrUtl::Services;
  WinPParm::Initialiser();
  WinPParm::InitialiserParametresImpression(false);
  TEdt& p = Edt();
  p.TitreDePage[2].Assigner("Semestre 1");
  p.ClasseProfAbreviation[2] = 1;
  p.SalleProfAbreviation[3] = 1;
  struct Cas {
    std::uint8_t Genre;
    const char* Complement;
    bool Option1, Option2;
  };
  for (const Cas c : {Cas{0, "", false, false}, Cas{2, "Semestre 1", true, false}, Cas{3, "", false, true}}) {
    WinPParm::GenreImpressionCourant = c.Genre;
    ASSERT_TRUE(WinPrUtl::Services.ComplementTitre);
    EXPECT_EQ(WinPrUtl::Services.ComplementTitre(), c.Complement) << int(c.Genre);
    const WinPrUtl::TAbreviationsImpression a = WinPrUtl::Services.AbreviationsImpression(false);
    EXPECT_EQ(a.Type, c.Genre);
    EXPECT_EQ(a.Option1, c.Option1) << int(c.Genre);
    EXPECT_EQ(a.Option2, c.Option2) << int(c.Genre);
    const WinPrUtl::TAbreviationsImpression planning = WinPrUtl::Services.AbreviationsImpression(true);
    EXPECT_FALSE(planning.Option1 || planning.Option2) << int(c.Genre);
  }
  // A planning names teachers by abbreviation from its own slot: the
  // classes' option in a classes' planning, the rooms' option in a rooms'
  // planning; never a teachers' or a general planning, whatever is set.
  const std::uint8_t genreAvant = ParametresPlannings::GenrePlanning;
  const TypeParametresPlannings planningsAvant = ParametresPlannings::Parametres;
  struct CasPlanning {
    std::uint8_t Genre;
    bool Classes, Salles, Option;
  };
  for (const CasPlanning c : {CasPlanning{1, true, false, true}, CasPlanning{1, false, true, false},
                              CasPlanning{2, false, true, true}, CasPlanning{2, true, false, false},
                              CasPlanning{0, true, true, false}, CasPlanning{3, true, true, false}}) {
    ParametresPlannings::Parametres = TypeParametresPlannings{};
    ParametresPlannings::GenrePlanning = c.Genre;
    ParametresPlannings::Parametres.AbreviationProfsClasse[c.Genre] = c.Classes ? 1 : 0;
    ParametresPlannings::Parametres.AbreviationProfsSalle[c.Genre] = c.Salles ? 1 : 0;
    const WinPrUtl::TAbreviationsImpression a = WinPrUtl::Services.AbreviationsImpression(true);
    EXPECT_EQ(a.Type, c.Genre);
    EXPECT_EQ(a.Option1, c.Option) << int(c.Genre) << c.Classes << c.Salles;
    EXPECT_FALSE(a.Option2) << int(c.Genre);
  }
  // The timetable prints' slot does not leak into a planning.
  ParametresPlannings::Parametres = TypeParametresPlannings{};
  ParametresPlannings::GenrePlanning = 1;
  EXPECT_FALSE(WinPrUtl::Services.AbreviationsImpression(true).Option1);
  ParametresPlannings::Parametres = planningsAvant;
  ParametresPlannings::GenrePlanning = genreAvant;
  WinPParm::GenreImpressionCourant = 0;
  WinPrUtl::Services = servicesAvant;
}

}  // namespace
}  // namespace zem::tests
