// The publication's settings block: its defaults and rules, its readers by
// version on blocks made by hand from its layout, the copy over the print
// block, and the dialog's margin rules.

#include <gtest/gtest.h>

#include <sstream>

#include "publish/web/PublicationDeTest.h"
#include "model/relations/WinPreference.h"
#include "print/framework/WinPParm.h"
#include "publish/web/ParametresHTML.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

using namespace ParametresHTML;

// Builds a version from its four numbers, most significant first; those left out are zero, so
// V(10, 5) is 10.5.0.0.
TypeVersion V(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0) {
  TypeVersion v{};
  v.Version = a;
  v.SousVersion = b;
  v.Release = c;
  v.SousRelease = d;
  return v;
}

// A block of a file: n bytes, each 0x11 (a value no default has).
std::string BlocFichier(std::size_t n) { return std::string(n, '\x11'); }

// The settings block Parametres is a global shared by these tests, so each test that uses it first
// fills it, with the defaults or with a marker byte.
class ParametresHTMLTest : public SurPublication {
 protected:
  // The limits on days and places come from the open base, so the expected values follow its grid
  // instead of being fixed numbers.
  const TypeGeometrieGrille& Grille() const {
    return WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  }
  // The block as it was before a read: every byte 0x77.
  static void Avant() { Parametres.fill(0x77); }
};

// A block of zeros cannot pass the checks, if only because days are counted from 1; this is how
// settings never filled in are recognised.
TEST_F(ParametresHTMLTest, ANewInstallationsZerosAreInvalidAndTheDefaultsHold) {
  InitialiserParametresHTML(true);
  EXPECT_TRUE(ParametresHTMLInvalides());
  InitialiserParametresHTML(false);
  EXPECT_FALSE(ParametresHTMLInvalides());
  // Every field exists four times, once per slot k, and the defaults are the same in all four.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Octet(Parametres, OffsetPortrait, k), 0) << "landscape";
    EXPECT_EQ(Entier(Parametres, OffsetMargeGauche, k), 10);
    EXPECT_EQ(Entier(Parametres, OffsetMargeBas, k), 10);
    // Days run from 1 to NombreJours but places from 0 to PlacesParJour - 1, which is why the two
    // upper limits below differ in form.
    EXPECT_EQ(Entier(Parametres, OffsetJourDebut, k), 1);
    EXPECT_EQ(Entier(Parametres, OffsetJourFin, k), Grille().NombreJours);
    EXPECT_EQ(Entier(Parametres, OffsetHeureDebut, k), 0);
    EXPECT_EQ(Entier(Parametres, OffsetHeureFin, k), Grille().PlacesParJour - 1);
    EXPECT_EQ(Entier(Parametres, OffsetTailleSouhaitee, k), 8);
    EXPECT_EQ(Entier(Parametres, OffsetTailleMinimale, k), 1);
    EXPECT_EQ(Entier(Parametres, 228, k), 100);
    EXPECT_EQ(Entier(Parametres, 340, k), 10);
    // One-byte fields: slot k of the field at offset o is byte o + k. These are on by default,
    // those of the next list off.
    for (std::uint32_t o : {4u, 48u, 52u, 84u, 96u, 100u, 108u, 112u, 3492u, 3552u})
      EXPECT_EQ(Octet(Parametres, o, k), 1) << o;
    for (std::uint32_t o : {0u, 80u, 88u, 92u, 104u, 136u, 3544u, 3548u, 3568u})
      EXPECT_EQ(Octet(Parametres, o, k), 0) << o;
    EXPECT_EQ(Texte(Parametres, OffsetPolice, k), "Arial");
    EXPECT_EQ(Texte(Parametres, OffsetTitre, k), "");
  }
  // The gaps stay zero.
  for (std::uint32_t o : {144u, 147u, 388u, 403u, 3476u, 3479u, 3576u, 3579u})
    EXPECT_EQ(Parametres[o], 0) << o;
}

TEST_F(ParametresHTMLTest, EachRuleOfTheChecksFailsTheBlock) {
  const std::int32_t P = Grille().PlacesParJour, D = Grille().NombreJours;
  // Each case changes one field of a valid block. The accepted values beside refused ones mark the
  // exact limits: 20 passes and 21 fails for the wanted size, 250 passes and 251 fails for the
  // bottom margin.
  struct Cas {
    std::uint32_t offset;
    std::int32_t valeur;
    bool invalide;
  } cas[] = {
      {OffsetHeureDebut, -1, true},      {OffsetHeureDebut, P, true},
      {OffsetHeureFin, P, true},         {OffsetHeureFin, P - 1, false},
      {OffsetJourDebut, 0, true},        {OffsetJourDebut, D + 1, true},
      {OffsetJourFin, D + 1, true},      {OffsetJourFin, 0, true},
      {OffsetTailleSouhaitee, 0, true},  {OffsetTailleSouhaitee, 21, true},
      {OffsetTailleSouhaitee, 20, false}, {OffsetTailleMinimale, 21, true},
      {OffsetTailleMinimale, 9, true},   // above the wanted size (8)
      {OffsetMargeGauche, 251, true},    {OffsetMargeHaut, 251, true},
      {OffsetMargeDroite, 251, true},    {OffsetMargeBas, 251, true},
      {OffsetMargeBas, 250, false},      {OffsetNombreX, 2, true},
      {OffsetNombreY, 0, true},
  };
  // Each case is tried in all four slots, so a check that looked at the first slot only would be
  // caught.
  for (const Cas& c : cas)
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(testing::Message() << c.offset << " = " << c.valeur << " slot " << k);
      // Starts again from the defaults each time; otherwise one bad value would make every later
      // case invalid.
      InitialiserParametresHTML(false);
      FixerEntier(Parametres, c.offset, k, c.valeur);
      EXPECT_EQ(ParametresHTMLInvalides(), c.invalide);
    }
  // The last place below the first, the last day below the first.
  InitialiserParametresHTML(false);
  // Both values are set within the grid, so only their order can make the block invalid. The days
  // get the same treatment below, in another slot.
  FixerEntier(Parametres, OffsetHeureDebut, 1, 2);
  FixerEntier(Parametres, OffsetHeureFin, 1, 1);
  EXPECT_TRUE(ParametresHTMLInvalides());
  InitialiserParametresHTML(false);
  FixerEntier(Parametres, OffsetJourDebut, 3, 2);
  FixerEntier(Parametres, OffsetJourFin, 3, 1);
  EXPECT_TRUE(ParametresHTMLInvalides());
}

TEST_F(ParametresHTMLTest, EachVersionOfTheSettingsFileGivesItsShareOfTheBlock) {
  // The number of bytes each version supplies. The share grows by four bytes at a time, one byte
  // for each slot, up to the full 3580.
  struct Cas {
    TypeVersion version;
    std::size_t lus;
  } cas[] = {{V(10, 0, 2, 9), 3560}, {V(10, 0, 3, 5), 3564}, {V(10, 0, 4, 0), 3568},
             {V(10, 5), 3568},       {V(11, 0, 2, 0), 3572}, {V(11, 0, 2, 1), 3576},
             {V(12), 3580},          {V(12, 0, 9, 2), 3580}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lus);
    Avant();
    // The file goes on after the block. A reader that took too much would put these extra bytes
    // over the 0x77 checked below.
    std::istringstream f(BlocFichier(c.lus) + "reste");
    ASSERT_TRUE(LireParametresHTML(&f, c.version));
    EXPECT_EQ(Parametres[c.lus - 5], 0x11);
    if (c.lus < TailleBloc) {
      EXPECT_EQ(Parametres[3579], 0x77) << "the bytes not read keep their values";
    }
    EXPECT_EQ(Parametres[0], 0x11);
    // Before 12: the replacement slots' choices cleared.
    const bool avant12 = c.lus < 3580;
    // Three outcomes for these bytes: 0x11 when the file holds the whole block, 0 for the share of
    // 3576 bytes, which stops just before them, and 0x77, untouched, for the shorter shares.
    for (std::uint32_t o = 3576; o <= 3578; ++o)
      EXPECT_EQ(Parametres[o], c.lus == 3576 ? 0 : avant12 ? 0x77 : 0x11) << o;
  }
  // A short file: false, the block as it was.
  Avant();
  // 3000 bytes are fewer than version 12 needs. Byte 0 still being 0x77 shows that the block is
  // not partly overwritten by a failed read.
  std::istringstream court(BlocFichier(3000));
  EXPECT_FALSE(LireParametresHTML(&court, V(12)));
  EXPECT_EQ(Parametres[0], 0x77);
  // Having no stream at all counts as success, unlike a stream that ends too soon.
  EXPECT_TRUE(LireParametresHTML(nullptr, V(12)));
}

TEST_F(ParametresHTMLTest, A10_0_3FileShowsTheTeachingTeamWithTheSubjectAndTheHours) {
  std::string bloc = BlocFichier(3564);
  // In this field 0 means shown and 1 left out, and the index is the offset plus the slot: 48 is
  // slot 0 and 49 slot 1.
  bloc[48] = 0;  // slot 0: the taught subject shown
  bloc[49] = 1;  // slot 1: left out
  // The team's byte starts at 1 in both slots, so the 0 found afterwards in slot 0 can only come
  // from the conversion, and the 1 kept in slot 1 shows that it goes slot by slot.
  bloc[52] = bloc[53] = 1;
  Avant();
  std::istringstream f(bloc);
  ASSERT_TRUE(LireParametresHTML(&f, V(10, 0, 3, 1)));
  EXPECT_EQ(Octet(Parametres, 52, 0), 0) << "shown with the subject";
  EXPECT_EQ(Octet(Parametres, 52, 1), 1);
  // These four bytes lie just past the 3564 read; they are set to 0 and do not keep the 0x77 put
  // there before.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Octet(Parametres, 3564, k), 0) << k;
  // A later file keeps both as written.
  Avant();
  std::istringstream g(BlocFichier(3580));
  ASSERT_TRUE(LireParametresHTML(&g, V(10, 0, 4, 0)));
  EXPECT_EQ(Octet(Parametres, 52, 0), 0x11);
}

TEST_F(ParametresHTMLTest, AnOldFormatBaseGivesTheBlockOfItsVersion) {
  // Before 8: nothing read, the defaults.
  Avant();
  // A full block is available, so the position still at 0 afterwards shows that the reader left it
  // alone and did not merely run short.
  std::istringstream rien(BlocFichier(3580));
  ASSERT_TRUE(LireParametresHTMLAncienFormat(rien, V(7, 9)));
  EXPECT_FALSE(ParametresHTMLInvalides());
  EXPECT_EQ(rien.tellg(), 0);
  struct Cas {
    TypeVersion version;
    std::size_t lus;
    std::vector<std::uint32_t> effaces;
  } cas[] = {{V(8), 3528, {3532, 3536, 3540, 3544, 3548, 3552}},
             {V(8, 5, 0, 5), 3540, {3544, 3548, 3552}},
             {V(9), 3580, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lus);
    Avant();
    std::istringstream f(BlocFichier(c.lus));
    ASSERT_TRUE(LireParametresHTMLAncienFormat(f, c.version));
    // Index lus - 1 is the last byte of the share, so the whole of it was read.
    EXPECT_EQ(Parametres[c.lus - 1], 0x11);
    for (const std::uint32_t o : c.effaces)
      for (int k = 0; k < 4; ++k) EXPECT_EQ(Octet(Parametres, o, k), 0) << o << " " << k;
    if (c.lus < TailleBloc) {
      // Past the fields that are cleared, the block keeps what it held before.
      EXPECT_EQ(Parametres[3560], 0x77);
    }
  }
}

TEST_F(ParametresHTMLTest, TheBlockIsWrittenWholeAndReadBackTheSame) {
  InitialiserParametresHTML(false);
  // An accented text in a slot other than the first shows that neither the characters nor the
  // slot's place change on the way.
  FixerTexte(Parametres, OffsetPiedDePage, 2, "Lycée Jean Moulin");
  std::ostringstream sortie;
  ASSERT_TRUE(EcrireParametresHTML(&sortie));
  EXPECT_EQ(sortie.str().size(), TailleBloc);
  // A copy is needed, since Avant overwrites the global block before it is read back.
  const TBloc ecrit = Parametres;
  Avant();
  std::istringstream entree(sortie.str());
  // The version must be one that supplies the whole block; with an older one the last bytes would
  // stay at 0x77 and the comparison would fail.
  ASSERT_TRUE(LireParametresHTML(&entree, V(12, 0, 9, 2)));
  EXPECT_EQ(Parametres, ecrit);
  EXPECT_EQ(Texte(Parametres, OffsetPiedDePage, 2), "Lycée Jean Moulin");
}

TEST_F(ParametresHTMLTest, APublicationDrawsWithItsBlockAndThePrintBlockComesBack) {
  WinPParm::InitialiserParametresImpression(false);
  // 33, 77 and the default 10 all differ, so each check tells which block the margin came from.
  WinPParm::ParametresImpressionEmploiDuTemps.MargeGauche[0] = 33;
  InitialiserParametresHTML(false);
  FixerEntier(Parametres, OffsetMargeGauche, 0, 77);
  FixerTexte(Parametres, OffsetPolice, 0, "Liberation Sans");
  // The saving has to come before the copy, which overwrites the print block; in the other order
  // the 33 would be lost.
  SauverParametresImpression();
  CopierParametresHTMLVersImpression();
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeGauche[0], 77);
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.NomPolice[0].str(), "Liberation Sans");
  RestaurerParametresImpression();
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeGauche[0], 33);
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.NomPolice[0].str(), "Arial");
}

TEST_F(ParametresHTMLTest, MarginsStayWithinTwoThirdsOfThePage) {
  // Margins are in millimetres and two opposite ones may take two thirds of the side: 140 of 210,
  // or 198 of 297. With 99 opposite on the short side, 140 - 99 leaves 41; with 250 opposite
  // nothing is left, and the result is 0 rather than negative.
  struct Cas {
    std::int32_t marge, opposee, cote, admise;
  } cas[] = {{99, 99, HauteurPage(false), 41},   // 9,9 cm on both of a landscape page
             {99, 41, HauteurPage(false), 99},
             {99, 99, HauteurPage(true), 99},
             {250, 0, LargeurPage(false), 198},
             {10, 250, LargeurPage(true), 0}};
  for (const Cas& c : cas)
    EXPECT_EQ(MargeAdmise(c.marge, c.opposee, c.cote), c.admise)
        << c.marge << " " << c.opposee << " " << c.cote;
}

TEST_F(ParametresHTMLTest, TheOrientationSwapsTheMarginsAndBackAgain) {
  InitialiserParametresHTML(false);
  // Four different values, so that a wrong pairing would show. Left changes with top and right
  // with bottom: 15, 20, 25, 30 become 20, 15, 30, 25.
  FixerEntier(Parametres, OffsetMargeGauche, 2, 15);
  FixerEntier(Parametres, OffsetMargeHaut, 2, 20);
  FixerEntier(Parametres, OffsetMargeDroite, 2, 25);
  FixerEntier(Parametres, OffsetMargeBas, 2, 30);
  ChoisirOrientation(2, true);
  EXPECT_EQ(Octet(Parametres, OffsetPortrait, 2), 1);
  EXPECT_EQ(Entier(Parametres, OffsetMargeGauche, 2), 20);
  EXPECT_EQ(Entier(Parametres, OffsetMargeHaut, 2), 15);
  EXPECT_EQ(Entier(Parametres, OffsetMargeDroite, 2), 30);
  EXPECT_EQ(Entier(Parametres, OffsetMargeBas, 2), 25);
  // The way back gives the first values exactly, because no pair is large enough to be lowered: 15
  // + 25 and 20 + 30 are both under 140.
  ChoisirOrientation(2, false);
  EXPECT_EQ(Octet(Parametres, OffsetPortrait, 2), 0);
  EXPECT_EQ(Entier(Parametres, OffsetMargeGauche, 2), 15);
  EXPECT_EQ(Entier(Parametres, OffsetMargeHaut, 2), 20);
  EXPECT_EQ(Entier(Parametres, OffsetMargeDroite, 2), 25);
  EXPECT_EQ(Entier(Parametres, OffsetMargeBas, 2), 30);
  EXPECT_EQ(Entier(Parametres, OffsetMargeGauche, 0), 10) << "the other slots unchanged";
  // Tall margins of a portrait page lowered when it turns landscape: the
  // larger first, so that the smaller one stays.
  FixerOctet(Parametres, OffsetPortrait, 1, 1);
  FixerEntier(Parametres, OffsetMargeGauche, 1, 120);
  FixerEntier(Parametres, OffsetMargeDroite, 1, 30);
  FixerEntier(Parametres, OffsetMargeHaut, 1, 10);
  FixerEntier(Parametres, OffsetMargeBas, 1, 10);
  // The swap gives a top of 120 and a bottom of 30, in all 150 on a side that admits 140. The top
  // loses the excess of 10 and the bottom is kept.
  ChoisirOrientation(1, false);
  EXPECT_EQ(Entier(Parametres, OffsetMargeHaut, 1), 110);  // 140 - 30
  EXPECT_EQ(Entier(Parametres, OffsetMargeBas, 1), 30);
  EXPECT_EQ(Entier(Parametres, OffsetMargeGauche, 1), 10);
}

TEST_F(ParametresHTMLTest, ARangeChosenPastItsOtherEndMovesIt) {
  InitialiserParametresHTML(false);
  const std::int32_t D = Grille().NombreJours, P = Grille().PlacesParJour;
  // The flag says which end is chosen, true for the first. The last day is already D by default,
  // so the range shrinks to that single day.
  ChoisirJour(0, true, D);
  EXPECT_EQ(Entier(Parametres, OffsetJourDebut, 0), D);
  EXPECT_EQ(Entier(Parametres, OffsetJourFin, 0), D);
  // Choosing 1 as the last day while the first is D would reverse the range, so the first is
  // pulled down to 1.
  ChoisirJour(0, false, 1);
  EXPECT_EQ(Entier(Parametres, OffsetJourDebut, 0), 1) << "the first day follows the last";
  ChoisirJour(0, false, 2);
  EXPECT_EQ(Entier(Parametres, OffsetJourDebut, 0), 1);
  EXPECT_EQ(Entier(Parametres, OffsetJourFin, 0), 2);
  ChoisirHeure(3, true, P - 1);
  EXPECT_EQ(Entier(Parametres, OffsetHeureFin, 3), P - 1);
  // The same rule for the places, whose lowest value is 0: the first place comes down from P - 1
  // with the last.
  ChoisirHeure(3, false, 0);
  EXPECT_EQ(Entier(Parametres, OffsetHeureDebut, 3), 0);
  // The wanted size never below the smallest.
  ChoisirTaille(1, true, 12);
  EXPECT_EQ(Entier(Parametres, OffsetTailleSouhaitee, 1), 12);
  ChoisirTaille(1, false, 4);
  EXPECT_EQ(Entier(Parametres, OffsetTailleMinimale, 1), 4);
  // After all these choices the block still passes the checks that refuse a reversed range.
  EXPECT_FALSE(ParametresHTMLInvalides());
  // Set by hand to show that the two choices exclude each other: turning on the one at 3548 turns
  // off the one at 3544.
  FixerOctet(Parametres, 3544, 2, 1);
  ChoisirGrilleParPeriode(2, true);
  EXPECT_EQ(Octet(Parametres, 3544, 2), 0);
  EXPECT_EQ(Octet(Parametres, 3548, 2), 1);
  ChoisirGrilleParPeriode(2, false);
  EXPECT_EQ(Octet(Parametres, 3548, 2), 0);
}

}  // namespace
}  // namespace zem::tests
