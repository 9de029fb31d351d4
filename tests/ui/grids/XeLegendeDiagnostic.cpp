// The legend of the placement diagnostic placed into a panel: its captions,
// its two lists and the program's own pictures of the reasons, each a tile
// of its colour with its translated letter. A picture of the legend is
// written to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <cstdlib>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/FicLegendeDiagnostic.h"

namespace zem::tests {
namespace {

using Img = WinLegendeDiagnostic::TImage;

TEST(LegendeDiagnosticEcran, TheLegendExplainsTheColoursAndPicturesOfTheStrips) {
  QWidget panneau;
  panneau.resize(420, 260);
  TFicheLegendeDiagnostic* l = FicLegendeDiagnostic::InstallerLegende(&panneau);
  ASSERT_NE(l, nullptr);
  panneau.show();
  QApplication::processEvents();
  EXPECT_EQ(l->LabelTitre->text(),
            VersQString(Traduction::Traduire("FicLegendeDiagnosticContraintesPrisesEnCompte")));
  EXPECT_EQ(l->ListeLegendeRessource->height(), 8 * 15);
  EXPECT_EQ(l->ListeLegendeMatiere->height(), 15);
  // Each reason's picture is drawn; a reason without one gives a blank.
  for (const Img i : {Img::Quinzaine, Img::MHRessource, Img::VerrouRouge, Img::DemiIndispo})
    EXPECT_GT(FicLegendeDiagnostic::Image(i).width(), 2) << int(i);
  EXPECT_EQ(FicLegendeDiagnostic::Image(Img::Aucune).size(), QSize(2, 2));
  // Installed again: the previous legend goes.
  TFicheLegendeDiagnostic* encore = FicLegendeDiagnostic::InstallerLegende(nullptr);
  EXPECT_EQ(panneau.findChildren<TFicheLegendeDiagnostic*>().size(), 0);
  encore->setParent(&panneau);
  encore->resize(420, 260);
  encore->show();
  QApplication::processEvents();
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(encore->grab().save(QFile::decodeName(dossier) + QStringLiteral("/legende.png")));
  }
}

}  // namespace
}  // namespace zem::tests
