// The vocabulary of the placement diagnostic: the line and picture of each
// reason by the kind of row, the families of the letters, and the strip of
// a course-sheet row: the width of its period bar for any count of periods
// (none and one included), its width from what it shows, and the week
// halves it keeps, a half that is no half of the fortnight included.

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "ui/grids/WinLegendeDiagnostic.h"

namespace zem::tests {
namespace {

namespace D = WinLegendeDiagnostic;
using Bande = D::TBandeDiagnostic;

TEST(LegendeDiagnostic, ThePeriodBarIsNeverNegativeAndNeverDividesByZero) {
  const std::pair<int, int> cas[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 31}, {4, 31},
                                     {7, 31}, {8, 36}, {53, 261}, {400, 261}};
  for (const auto& [periodes, largeur] : cas)
    EXPECT_EQ(Bande::LargeurBarrePeriodes(periodes), largeur) << periodes;
  const std::tuple<int, int, int> necessaire[] = {{2, 5, 50}, {2, -1, 74}, {2, 0, 10}, {1, 5, 0}};
  for (const auto& [genre, n, largeur] : necessaire)
    EXPECT_EQ(Bande::LargeurNecessaire(genre, n), largeur);
  EXPECT_EQ(Bande::PartsBarre(31, 0), (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(Bande::PartsBarre(31, 3),
            (std::vector<std::pair<int, int>>{{0, 9}, {10, 19}, {20, 29}}));
}

TEST(LegendeDiagnostic, TheStripIsAsWideAsWhatItShows) {
  Bande b;
  EXPECT_EQ(b.Largeur(), 0);
  b.DefinirBarre(true, 4);
  b.DefinirCapacite(true);
  b.DefinirAucuneSeance(true);
  b.DefinirVerrou(true);
  b.DefinirNombreLettres(5);
  EXPECT_EQ(b.Largeur(), 31 + 7 + 15 + 10 + 40);
  b.DefinirBarre(true, 0);
  b.DefinirVerrou(false);
  EXPECT_EQ(b.Largeur(), 7 + 15 + 40);
  // The padlock keeps its reasons while shown, fresh when shown again.
  b.DefinirVerrou(true);
  b.DefinirRaisonsVerrou(RaisonSeule(49) | RaisonSeule(12));
  EXPECT_EQ(b.RaisonsVerrou(), RaisonSeule(49));
  b.DefinirVerrou(false);
  b.DefinirVerrou(true);
  EXPECT_EQ(b.RaisonsVerrou(), 0u);
}

TEST(LegendeDiagnostic, EachLetterTakesItsFamilyAndEachHalfItsOwnReasons) {
  Bande b;
  b.DefinirNombreLettres(D::NombreLettres);
  TRaisons toutes = 0;
  for (int n = 0; n <= 53; ++n) toutes |= RaisonSeule(n);
  b.DefinirRaisonsLettres(toutes);
  for (int l = 1; l <= D::NombreLettres; ++l) {
    EXPECT_EQ(b.RaisonsLettre(l) & ~D::FamilleLettre(l), 0u) << l;
    for (int m = 1; m < l; ++m) EXPECT_EQ(D::FamilleLettre(l) & D::FamilleLettre(m), 0u);
  }
  EXPECT_EQ(b.RaisonsLettre(1), RaisonSeule(12) | RaisonSeule(20));
  EXPECT_EQ(b.RaisonsLettre(9), 0u);
  // The subject's halves: 2 fills both, 3 (a block of no week kind) none.
  const TRaisons r = RaisonSeule(42) | RaisonSeule(2);
  struct Cas {
    int Demi;
    TRaisons A, B;
  };
  for (const Cas& c : {Cas{0, RaisonSeule(42), 0}, Cas{1, 0, RaisonSeule(42)},
                       Cas{2, RaisonSeule(42), RaisonSeule(42)}, Cas{3, 0, 0}, Cas{-1, 0, 0}}) {
    b.DefinirRaisonsDemiMatiere(0, RaisonSeule(29));
    b.DefinirRaisonsDemiMatiere(c.Demi, r);
    EXPECT_EQ(b.RaisonsDemiMatiere(0), c.A) << c.Demi;
    EXPECT_EQ(b.RaisonsDemiMatiere(1), c.B) << c.Demi;
    b.DefinirRaisonsDemiRessource(c.Demi, r);
    EXPECT_EQ(b.RaisonsDemiRessource(0), c.Demi == 0 ? RaisonSeule(2) : 0u) << c.Demi;
    EXPECT_EQ(b.RaisonsDemiRessource(1), c.Demi == 1 ? RaisonSeule(2) : 0u) << c.Demi;
  }
}

TEST(LegendeDiagnostic, EachReasonSpellsItselfOutByTheKindOfItsRow) {
  const auto cles = [](TRaisons r, std::uint8_t genre) {
    std::vector<std::string> c;
    for (const auto& l : D::LignesRaisons(r, genre))
      for (const std::string& k : l.Cles) c.push_back(k);
    return c;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(cles(RaisonSeule(2), 1), V{"FicLegendeDiagnosticVoeuProf"});
  EXPECT_EQ(cles(RaisonSeule(2), 2), V{});
  EXPECT_EQ(cles(RaisonSeule(44), 4), V{"FicLegendeDiagnosticIndispoClasse"});
  EXPECT_EQ(cles(RaisonSeule(5), 1), (V{"FicLegendeDiagnosticMaxHoraireRessourceMatin",
                                        "FicLegendeDiagnosticMaxHoraireAB"}));
  EXPECT_EQ(cles(RaisonSeule(40) | RaisonSeule(41), 3),
            V{"FicLegendeDiagnosticDemiPensionPasDeService"});
  EXPECT_EQ(cles(RaisonSeule(41), 3), V{"FicLegendeDiagnosticDemiPensionMaximaDepasses"});
  for (const int sans : {0, 45, 46, 47, 50, 51, 53})
    EXPECT_TRUE(D::LignesRaisons(RaisonSeule(sans), 1).empty()) << sans;
  // Every line has its French text.
  TRaisons toutes = 0;
  for (int n = 0; n <= 53; ++n) toutes |= RaisonSeule(n);
  for (std::uint8_t genre = 0; genre <= 5; ++genre)
    for (const std::string& c : cles(toutes, genre))
      EXPECT_FALSE(Traduction::Traduire(c).empty()) << c;
  EXPECT_EQ(D::LignesRaisons(RaisonSeule(49), 1).front().Image, D::TImage::VerrouRouge);
}

}  // namespace
}  // namespace zem::tests
