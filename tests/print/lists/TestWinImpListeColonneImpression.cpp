// The frame of the column-list prints: pixels and millimetres both ways on
// the 417-pixel gauge, a cancelled entry snapping to the millimetre shown,
// widths keeping their millimetres when the margins change, each
// orientation keeping its own widths, the gauge and the red line scrolling
// with the columns, a dragged column trading ranks with a column not
// offered, the transfer panel's renumbering, a typed width read or refused,
// the columns of a page band cut at the printable width; and the faults
// mended: a rank past the memory, a printable width of 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "support/ReponsesScriptees.h"
#include "ui/lists/WinColon.h"

namespace zem::tests {
namespace {

namespace LC = WinImpListeColonneImpression;

constexpr std::uint8_t Groupe = 3, Genre = WinColon::GenreSalles + 1;

// A4 with margins leaving 197 mm across in portrait, 284 mm down.
LC::TPage Page(double margeDroite = 6.5, bool portrait = true) {
  LC::TPage p;
  p.Largeur = portrait ? 210 : 297;
  p.Longueur = portrait ? 297 : 210;
  p.MargeGauche = 6.5;
  p.MargeDroite = margeDroite;
  p.MargeHaut = 6.5;
  p.MargeBas = 6.5;
  return p;
}

class Frame : public ::testing::Test {
 protected:
  ReponsesScriptees reponses_;
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinColon::CreerTableColonnes(true);
    LC::Etat() = LC::TEtat{};
  }
  void TearDown() override { WinColon::LibererTableColonnes(); }

  static TColonneListe& Colonne(std::uint32_t n) { return *WinColon::Table()->Article(n); }
  // The room print's records in rank order.
  static std::vector<std::uint32_t> Records() { return LC::RecordsParRang(Groupe, Genre); }
  // Ranks, options and widths given to the first records; the others not
  // offered, after them.
  static std::vector<std::uint32_t> Disposer(const std::vector<std::int32_t>& largeurs,
                                             std::uint8_t options = LC::BitOffert | LC::BitImprime) {
    std::vector<std::uint32_t> v = Records();
    std::int32_t rang = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      TColonneListe& c = Colonne(v[i]);
      c.Rang = ++rang;
      if (i < largeurs.size()) {
        c.Options = options;
        c.Largeurs[9] = largeurs[i];
      } else {
        c.Options = 0;
      }
    }
    v.resize(largeurs.size());
    return v;
  }
};

TEST_F(Frame, PixelsAndMillimetresOnTheGaugeBothWays) {
  LC::CalculerLargeursImprimables(Page(), true);
  ASSERT_EQ(LC::Etat().LargeurImprimablePortrait, 197);
  EXPECT_EQ(LC::Etat().LargeurImprimablePaysage, 284);
  const struct {
    std::int32_t Pixels, Millimetres;
  } mm[] = {{100, 48}, {0, 0}, {416, 197}, {207, 98}};
  for (const auto& c : mm) EXPECT_EQ(LC::LargeurEnMillimetres(c.Pixels, true), c.Millimetres) << c.Pixels;
  const struct {
    std::int32_t Millimetres, Pixels;
  } px[] = {{48, 101}, {197, 416}, {1, 1}, {0, -1}};
  for (const auto& c : px) EXPECT_EQ(LC::LargeurEnPixels(c.Millimetres, true), c.Pixels) << c.Millimetres;
  // The whole gauge less one pixel: 197 mm of paper over 416 pixels.
  EXPECT_EQ(LC::PixelsDisponibles(true), 416);
  EXPECT_DOUBLE_EQ(LC::FacteurLargeurPapier(Page(), true), 1970.0 / 416);
}

TEST_F(Frame, ATypedWidthIsAWholeNumberAboveZeroAndACancelledEntrySnaps) {
  const std::vector<std::uint32_t> v = Disposer({100});
  LC::CalculerLargeursImprimables(Page(), true);
  const char* const nulle = "La largeur d'une colonne ne peut être nulle.";
  const char* const entiere = "La largeur des colonnes doit être une valeur entière.";
  const struct {
    const char* Texte;
    std::int32_t Pixels;  // after the entry
    const char* Message;  // null: accepted
  } cas[] = {
      {"48", 101, nullptr},
      {"1 2", 24, nullptr},
      {"0", 100, nulle},
      // Converting to 0 or less is no width either.
      {"00", 100, nulle},
      {"-5", 100, nulle},
      {"4,5", 100, entiere},
      {"", 100, entiere},
      {"a", 100, entiere},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    Colonne(v[0]).Largeurs[9] = 100;
    const std::size_t avant = reponses_.Messages().size();
    EXPECT_EQ(LC::AppliquerLargeurSaisie(v[0], std::string(c.Texte), Page(), true), c.Message == nullptr);
    EXPECT_EQ(Colonne(v[0]).Largeurs[9], c.Pixels);
    if (c.Message) {
      ASSERT_EQ(reponses_.Messages().size(), avant + 1);
      EXPECT_EQ(reponses_.Messages().back().Texte, c.Message);
    } else {
      EXPECT_EQ(reponses_.Messages().size(), avant);
    }
  }
  // Cancelled: the 48 mm shown, 101 pixels.
  Colonne(v[0]).Largeurs[9] = 100;
  EXPECT_TRUE(LC::AppliquerLargeurSaisie(v[0], std::nullopt, Page(), true));
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 101);
}

TEST_F(Frame, WidthsKeepTheirMillimetresWhenTheMarginsChange) {
  const std::vector<std::uint32_t> v = Disposer({100, 50});
  LC::InitialiserMemoireLargeurs(Page(), true, Groupe, Genre);
  // The right margin from 6.5 to 23.5 mm: 197 to 180 mm across.
  LC::ChangerMarges(Page(23.5), true, Groupe, Genre);
  EXPECT_EQ(LC::Etat().LargeurImprimablePortrait, 180);
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 109);
  EXPECT_EQ(Colonne(v[1]).Largeurs[9], 54);
  // Margins that leave no width: nothing divided by 0, the widths stay.
  LC::ChangerMarges(Page(210), true, Groupe, Genre);
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 109);
  EXPECT_EQ(LC::LargeurEnPixels(10, true), 0);
  EXPECT_DOUBLE_EQ(LC::FacteurLargeurPapier(Page(210), true), 1.0);
}

TEST_F(Frame, EachOrientationKeepsItsOwnWidths) {
  const std::vector<std::uint32_t> v = Disposer({100, 50});
  LC::InitialiserMemoireLargeurs(Page(), true, Groupe, Genre);
  // To landscape: each width scaled by 197 / 284 mm.
  LC::PasserEnPaysage(Page(6.5, false), false, Groupe, Genre);
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 69);
  EXPECT_EQ(Colonne(v[1]).Largeurs[9], 34);
  // A button of the other orientation does nothing.
  LC::PasserEnPortrait(Page(), false, Groupe, Genre);
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 69);
  // And back: the portrait widths again, not 69 x 284 / 197.
  LC::PasserEnPortrait(Page(), true, Groupe, Genre);
  EXPECT_EQ(Colonne(v[0]).Largeurs[9], 100);
  EXPECT_EQ(Colonne(v[1]).Largeurs[9], 50);
  // A width stored while in portrait gives its landscape twin; while the
  // other orientation has no width, the twin is left as it was.
  LC::EnregistrerLargeurColonne(v[0], 142, Page(), true);
  EXPECT_EQ(LC::Etat().MemoireLargeurs[1][1], 142 * 197 / 284);
  LC::Etat().LargeurImprimablePaysage = 0;
  Colonne(v[0]).Largeurs[9] = 10;
  LC::MemoriserLargeur(Colonne(v[0]), true);
  EXPECT_EQ(LC::Etat().MemoireLargeurs[1][0], 10);
  EXPECT_EQ(LC::Etat().MemoireLargeurs[1][1], 142 * 197 / 284);
}

TEST_F(Frame, ARankPastTheMemoryIsRenumberedAfterTheOthers) {
  const std::vector<std::uint32_t> v = Disposer({30, 40, 50});
  Colonne(v[0]).Rang = 250;
  Colonne(v[1]).Rang = -3;
  Colonne(v[2]).Rang = 7;
  LC::InitialiserMemoireLargeurs(Page(), true, Groupe, Genre);
  // Ranks 1..n, those in the memory's range first in their order.
  const std::vector<std::uint32_t> r = Records();
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(Colonne(r[i]).Rang, static_cast<std::int32_t>(i + 1));
  EXPECT_LT(Colonne(v[2]).Rang, Colonne(v[0]).Rang);
  EXPECT_LT(Colonne(v[0]).Rang, Colonne(v[1]).Rang);
  EXPECT_LE(Colonne(v[1]).Rang, LC::RangMax);
  EXPECT_EQ(LC::Etat().MemoireLargeurs[static_cast<std::size_t>(Colonne(v[0]).Rang)][0], 30);
}

TEST_F(Frame, TheGaugeAndTheRedLineScrollWithTheColumns) {
  Disposer({100, 50, 80});
  std::int32_t jauge = 0, separateur = LC::LargeurJauge;
  // Two columns to the right: both widths to the left.
  LC::DecalerZoneImprimee(LC::DecalageZone(Groupe, Genre, 0, 2), jauge, separateur);
  EXPECT_EQ(jauge, -150);
  EXPECT_EQ(separateur, 267);
  LC::DecalerZoneImprimee(LC::DecalageZone(Groupe, Genre, 2, 1), jauge, separateur);
  EXPECT_EQ(jauge, -100);
  EXPECT_EQ(separateur, 317);
  EXPECT_EQ(LC::DecalageZone(Groupe, Genre, 1, 1), 0);
  // The gauge's left never becomes positive.
  jauge = -20;
  LC::DecalerZoneImprimee(100, jauge, separateur);
  EXPECT_EQ(jauge, 0);
}

TEST_F(Frame, ADraggedColumnTradesRanksWithAColumnNotOffered) {
  std::vector<std::uint32_t> v = Disposer({10, 20, 30});
  const std::uint32_t cache = Records()[3];  // not offered
  // The printed ones at 1, 3, 4, a column not offered at 2.
  Colonne(v[1]).Rang = 3;
  Colonne(v[2]).Rang = 4;
  Colonne(cache).Rang = 2;
  // The third dragged in front of the second: it reaches position 2.
  LC::EnregistrerOrdreColonnes(Groupe, Genre, {v[0], v[2], v[1]});
  EXPECT_EQ(Colonne(v[0]).Rang, 1);
  EXPECT_EQ(Colonne(v[2]).Rang, 2);
  EXPECT_EQ(Colonne(v[1]).Rang, 3);
  // The column not offered took the rank the dragged one had.
  EXPECT_EQ(Colonne(cache).Rang, 4);
}

TEST_F(Frame, TheTransferPanelRenumbersPrintedThenAvailableThenTheRest) {
  std::vector<std::uint32_t> v = Disposer({10, 20, 30, 40});
  const LC::TContenuTransfert avant = LC::ContenuTransfert(Groupe, Genre);
  EXPECT_EQ(avant.Imprimees, v);
  EXPECT_TRUE(avant.Disponibles.empty());
  // The second and fourth moved to the available list, the first printed last.
  LC::RenumeroterApresTransfert(Groupe, Genre, {{v[3], v[1]}, {v[2], v[0]}});
  const struct {
    std::uint32_t Numero;
    std::int32_t Rang;
    bool Imprime;
  } cas[] = {{v[2], 1, true}, {v[0], 2, true}, {v[3], 3, false}, {v[1], 4, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(Colonne(c.Numero).Rang, c.Rang) << Colonne(c.Numero).Nom.str();
    EXPECT_EQ((Colonne(c.Numero).Options & LC::BitImprime) != 0, c.Imprime);
  }
  std::int32_t suivant = 5;
  for (const std::uint32_t n : Records())
    if (!(Colonne(n).Options & LC::BitOffert)) {
      EXPECT_EQ(Colonne(n).Rang, suivant++);
    }
  const LC::TContenuTransfert apres = LC::ContenuTransfert(Groupe, Genre);
  EXPECT_EQ(apres.Imprimees, (std::vector<std::uint32_t>{v[2], v[0]}));
  EXPECT_EQ(apres.Disponibles, (std::vector<std::uint32_t>{v[3], v[1]}));
}

TEST_F(Frame, ABandsColumnsStopAtThePrintableWidth) {
  std::vector<std::uint32_t> v = Disposer({200, 150, 100, 50});
  LC::CalculerLargeursImprimables(Page(), true);
  const double f = LC::FacteurLargeurPapier(Page(), true);
  // The third crosses the 416 pixels: 66 left, none after it.
  std::vector<LC::TColonneBande> b = LC::ColonnesBande(Groupe, Genre, Page(), true, {});
  ASSERT_EQ(b.size(), 3u);
  EXPECT_DOUBLE_EQ(b[0].Largeur, 200 * f);
  EXPECT_DOUBLE_EQ(b[1].Largeur, 150 * f);
  EXPECT_DOUBLE_EQ(b[2].Largeur, 66 * f);
  EXPECT_EQ(Colonne(v[2]).Largeurs[9], 100);  // the record keeps its width
  // A column the member does not draw takes no room.
  const std::string second = Colonne(v[1]).Nom.str();
  b = LC::ColonnesBande(Groupe, Genre, Page(), true,
                        [&](std::string_view nom) { return nom != second; });
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].Numero, v[2]);
  EXPECT_DOUBLE_EQ(b[2].Largeur, 50 * f);
  // Available but not printed: not on paper.
  Colonne(v[0]).Options = LC::BitOffert;
  b = LC::ColonnesBande(Groupe, Genre, Page(), true, {});
  EXPECT_EQ(b.front().Numero, v[1]);
}

TEST_F(Frame, ThePeriodFollowsTheTitleWithoutItsBlanks) {
  EXPECT_EQ(LC::TitreAvecPeriode("Liste des salles", "  Trimestre 1 "),
            "Liste des salles (Trimestre 1)");
}

}  // namespace
}  // namespace zem::tests
