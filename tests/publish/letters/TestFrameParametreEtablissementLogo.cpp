// The letterhead's settings page on a new base: the size bars' limits with
// and without proportions, the defaults a new base shows, a picture twice
// as wide as high driving the bars, a bitmap over a million bytes asking
// first (Non keeps the logo), the logo removed, and the lines written back.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/FIO.h"
#include "model/BaseDeTest.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinPreference.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FrameParametreEtablissementLogo.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VCLBtns.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem::tests {
namespace {

namespace FE = FrameParametreEtablissementLogo;
namespace fs = std::filesystem;

TEST(BornesLogo, TheBarsFollowThePicturesRatioWhenProportionsAreKept) {
  struct Cas {
    bool proportion;
    double largeur, hauteur;
    int minL, maxL, minH, maxH;
  };
  const Cas cas[] = {
      {false, 2, 1, 28, 252, 28, 84},
      {true, 1, 1, 28, 84, 28, 84},
      {true, 2, 1, 28, 168, 14, 84},
      {true, 3, 1, 28, 252, 9, 84},
      {true, 4, 1, 112, 252, 28, 63},
      {true, 1, 2, 28, 42, 56, 84},
  };
  for (const Cas& c : cas) {
    const FE::TBornesTaille b = FE::Bornes(c.proportion, c.largeur / c.hauteur, c.hauteur / c.largeur);
    EXPECT_EQ(b.MinLargeur, c.minL) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(b.MaxLargeur, c.maxL) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(b.MinHauteur, c.minH) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(b.MaxHauteur, c.maxH) << c.largeur << "x" << c.hauteur;
  }
}

class PageEntete : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    WinLogoEtablissement::ViderLogo();
  }
  void TearDown() override {
    FE::Services = {};
    WinLogoEtablissement::ViderLogo();
  }
  // A bitmap file of that size, chosen by the next "Modifier".
  void Choisir(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB888);
    image.fill(Qt::blue);
    const fs::path p = dossier_.chemin() / ("logo" + std::to_string(largeur) + ".bmp");
    ASSERT_TRUE(image.save(QString::fromStdU16String(p.u16string()), "BMP"));
    const std::string chemin = FIO::DepuisChemin(p);
    FE::Services.ChoisirImage = [chemin](const std::string& filtre) {
      EXPECT_EQ(filtre, "Bitmaps (*.bmp)|*.bmp");
      return chemin;
    };
  }
  static TypeEnTete& EnTete() { return WinPreference::InfosBaseCourante().EnTete; }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(PageEntete, ANewBaseShowsTheDefaultLetterhead) {
  TFrameEtablissementLogo page;
  EXPECT_TRUE(WinLogoEtablissement::Logo().Vide());
  EXPECT_TRUE(page.AffLogoType->Checked());
  EXPECT_TRUE(page.Proportion->Checked());
  EXPECT_TRUE(page.CBAffichageCadre->Checked());
  EXPECT_TRUE(page.AffichageTexteDroite->Checked());
  EXPECT_FALSE(page.AffichageTexteDessous->Checked());
  EXPECT_TRUE(page.Fer_Gauche->isChecked());
  const char* tailles[] = {"9", "9", "8", "8", "8"};
  const int styles[] = {2, 2, 0, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(page.Taille[i]->currentText(), QLatin1String(tailles[i])) << i;
    EXPECT_EQ(page.Style[i]->currentIndex(), styles[i]) << i;
  }
  // The default picture, 64 by 48, keeps its proportions: 84 high, 112 wide.
  EXPECT_EQ(page.ScrollH->Position(), 84);
  EXPECT_EQ(page.ScrollW->Position(), 112);
  EXPECT_EQ(EnTete().LargeurLogo, 112);
  EXPECT_EQ(EnTete().HauteurLogo, 84);
}

// The pixels of the logo's box that are not white, in a letterhead drawn as
// the settings' preview (252 by 84) or as a printed letter's first page.
int PointsDuLogo(bool imprime) {
  const TypeEnTete& e = WinPreference::InfosBaseCourante().EnTete;
  QImage toile(imprime ? 800 : 252, imprime ? 400 : 84, QImage::Format_RGB32);
  toile.fill(Qt::white);
  QRect boite(0, 0, 252 * e.LargeurLogo / 252, 84 * e.HauteurLogo / 84);
  {
    QPainter p(&toile);
    if (imprime) {
      // 96 pixels an inch: the letterhead at 18 mm by 19 mm, 67 by 22 mm.
      WinCourrierStructure::DessinerEnteteEtablissement(p, 0, 96, true, 96);
      const auto mm = [](double v) { return static_cast<int>(std::lround(96 * v / 25.4)); };
      boite = QRect(mm(18), mm(19), mm(67) * e.LargeurLogo / 252, mm(22) * e.HauteurLogo / 84);
    } else {
      WinCourrierStructure::DessinerEnteteDansZone(p, QRect(0, 0, 252, 84), 96, true);
    }
  }
  int n = 0;
  for (int y = boite.top() + 1; y < boite.bottom(); ++y)
    for (int x = boite.left() + 1; x < boite.right(); ++x)
      if (toile.pixel(x, y) != qRgb(255, 255, 255)) ++n;
  return n;
}

TEST_F(PageEntete, WithoutALogoTheDefaultPictureIsShownAndPrinted) {
  TFrameEtablissementLogo page;
  ASSERT_TRUE(WinLogoEtablissement::Logo().Vide());
  EXPECT_GT(PointsDuLogo(false), 100);
  EXPECT_GT(PointsDuLogo(true), 100);
  // A logo chosen then removed: the default picture comes back on paper too.
  Choisir(200, 100);
  page.ButtonModifierClick();
  page.ButtonSupprimerClick();
  EXPECT_GT(PointsDuLogo(true), 100);
  // Without the screens' picture the box stays empty: what the letters drew
  // before the default picture was given them.
  const auto garde = WinCourrierStructure::Services;
  WinCourrierStructure::Services.LogoParDefaut = {};
  EXPECT_EQ(PointsDuLogo(true), 0);
  WinCourrierStructure::Services = garde;
}

TEST_F(PageEntete, APictureTwiceAsWideAsHighDrivesBothBars) {
  TFrameEtablissementLogo page;
  Choisir(200, 100);
  page.ButtonModifierClick();
  ASSERT_FALSE(WinLogoEtablissement::Logo().Vide());
  EXPECT_EQ(page.ScrollW->maximum(), 168);
  EXPECT_EQ(page.ScrollH->maximum(), 84);
  EXPECT_EQ(EnTete().LargeurLogo, 168);
  EXPECT_EQ(EnTete().HauteurLogo, 84);
  page.ScrollW->SetPosition(100);
  EXPECT_EQ(EnTete().LargeurLogo, 100);
  EXPECT_EQ(EnTete().HauteurLogo, 50);
  EXPECT_EQ(page.ScrollH->Position(), 50);
  // Without proportions each bar keeps to itself.
  page.Proportion->SetChecked(false);
  EXPECT_EQ(page.ScrollW->maximum(), 252);
  page.ScrollH->SetPosition(30);
  EXPECT_EQ(EnTete().HauteurLogo, 30);
  EXPECT_EQ(EnTete().LargeurLogo, 100);
  // Removed, the logo gives way to the default picture.
  page.ButtonSupprimerClick();
  EXPECT_TRUE(WinLogoEtablissement::Logo().Vide());
  EXPECT_TRUE(page.Proportion->Checked());
  EXPECT_EQ(EnTete().HauteurLogo, 84);
}

TEST_F(PageEntete, ABitmapOverAMillionBytesAsksFirst) {
  TFrameEtablissementLogo page;
  Choisir(200, 100);
  page.ButtonModifierClick();  // small: no question
  const std::vector<std::uint8_t> petit = WinLogoEtablissement::Logo().EnBMP();
  ASSERT_LE(petit.size(), FE::TailleLogoSansQuestion);
  Choisir(600, 600);
  reponses_.Repondre(mrNo);
  page.ButtonModifierClick();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(WinLogoEtablissement::Logo().EnBMP(), petit);
  EXPECT_EQ(page.ScrollW->maximum(), 168);
  reponses_.Repondre(mrYes);
  page.ButtonModifierClick();
  EXPECT_GT(WinLogoEtablissement::Logo().EnBMP().size(), FE::TailleLogoSansQuestion);
  EXPECT_EQ(WinLogoEtablissement::Logo().Largeur(), 600);
  // A file that holds no bitmap leaves the logo as it was.
  const fs::path faux = dossier_.chemin() / "faux.bmp";
  { std::ofstream(faux) << "pas une image"; }
  FE::Services.ChoisirImage = [&](const std::string&) { return FIO::DepuisChemin(faux); };
  reponses_.Repondre(mrOk);
  page.ButtonModifierClick();
  EXPECT_EQ(WinLogoEtablissement::Logo().Largeur(), 600);
}

TEST_F(PageEntete, TheLinesAndTheirStylesAreWrittenBack) {
  TFrameEtablissementLogo page;
  page.Ligne[0]->setText(VersQString("Collège Jean Moulin"));
  page.Style[3]->setCurrentIndex(3);
  page.Taille[4]->setCurrentIndex(8);
  page.AffichageTexteDessous->SetChecked(true);
  page.AffichageTexte();
  EXPECT_EQ(EnTete().Ligne1.str(), "Collège Jean Moulin");
  EXPECT_EQ(EnTete().Style4, 3);
  EXPECT_EQ(EnTete().Taille5, 14);
  EXPECT_EQ(EnTete().AffichageTexteDroite, 0);
  page.Fer_DroitClick();
  EXPECT_EQ(EnTete().Alignement, 2);
  EXPECT_TRUE(page.Fer_Droit->isChecked());
}

}  // namespace
}  // namespace zem::tests
