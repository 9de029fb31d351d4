// The legend of the placement diagnostic placed into a panel: its captions,
// its two lists and the program's own pictures of the reasons, each a tile
// of its colour with its translated letter. A picture of the legend is
// written to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QToolTip>

#include <cstdlib>
#include <string>

#include "EcoleGrilles.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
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

// A teacher's strip: each picture spells its reasons out in its hint (an
// hour maximum over the A and B weeks hidden by the same one without them,
// a relaxed reason said so and framed), the bar tells whose periods it
// shows, and the padlock shown again starts with no reason. A picture of a
// letter's hint is written to ZEM_CAPTURES when it names a folder.
TEST(LegendeDiagnosticEcran, EachPictureOfAStripSpellsItsReasonsOutInItsHint) {
  using Traduction::Traduire;
  QWidget panneau;
  panneau.resize(300, 60);
  auto* bande = new TAffichageDiagnostic(&panneau);
  bande->setGeometry(10, 10, 0, 17);
  bande->DefinirGenre(1);
  bande->DefinirBarre(true, 4);
  bande->DefinirCouleursPeriodes(1, {Qt::red, Qt::blue});
  bande->DefinirVerrou(true);
  bande->DefinirNombreLettres(WinLegendeDiagnostic::NombreLettres);
  bande->DefinirRaisonsLettres(RaisonSeule(8) | RaisonSeule(4));
  bande->DefinirRaisonsLettresAssouplies(RaisonSeule(12));
  bande->DefinirRaisonsVerrou(RaisonSeule(49));
  panneau.show();
  QApplication::processEvents();
  EXPECT_EQ(bande->width(), bande->Modele().Largeur());
  EXPECT_EQ(bande->width(), 31 + 10 + 8 * 8);
  ASSERT_EQ(bande->Lettres.size(), 8u);
  // Letter 3 (the resources' hour maxima): reason 8 alone.
  EXPECT_EQ(bande->Lettres[2]->toolTip(),
            VersQString(Traduire("FicLegendeDiagnosticMaxHoraireRessourceJournee")));
  EXPECT_FALSE(bande->Lettres[2]->pixmap().isNull());
  // Letter 1: a relaxed reason alone, said so and framed.
  EXPECT_EQ(bande->Lettres[0]->toolTip(),
            VersQString(Traduire("FicLegendeDiagnosticPlageHoraireGarantie") + " " +
                        Traduire("FicLegendeDiagnosticAssouplissement")));
  EXPECT_TRUE(bande->Lettres[0]->Indice().Crochets);
  EXPECT_EQ(bande->Lettres[0]->pixmap().toImage().pixelColor(0, 0), QColor(Qt::black));
  // Letters without reasons show nothing.
  EXPECT_TRUE(bande->Lettres[7]->toolTip().isEmpty());
  EXPECT_TRUE(bande->Lettres[7]->pixmap().isNull());
  EXPECT_EQ(bande->BarrePeriodes->toolTip(),
            VersQString(Traduire("FicLegendeDiagnosticPeriodeProf")));
  ASSERT_EQ(bande->Verrous.size(), 1u);
  EXPECT_EQ(bande->Verrous[0]->toolTip(),
            VersQString(Traduire("FicLegendeDiagnosticOccupeVerrouilleDure")));
  // Every picture within the strip, none over another.
  EXPECT_EQ(bande->Lettres[0]->x(), bande->Verrous[0]->geometry().right() + 1);
  EXPECT_EQ(bande->Lettres[7]->x() + 8, bande->width());
  if (const char* dossier = std::getenv("ZEM_CAPTURES");
      dossier && QGuiApplication::platformName() == QLatin1String("xcb")) {
    TImageDiagnostic* lettre = bande->Lettres[0];
    QToolTip::showText(lettre->mapToGlobal(QPoint(4, 16)), lettre->toolTip(), lettre);
    for (int i = 0; i < 20; ++i) {
      QApplication::processEvents();
      QThread::msleep(20);
    }
    const QPoint coin = panneau.mapToGlobal(QPoint(0, 0));
    const QPixmap ecran =
        QGuiApplication::primaryScreen()->grabWindow(0, coin.x(), coin.y(), 420, 80);
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(ecran.save(QFile::decodeName(dossier) + QStringLiteral("/indice.png")));
    QToolTip::hideText();
  }
  // The padlock shown again is a fresh picture, with no reason.
  bande->DefinirVerrou(false);
  EXPECT_TRUE(bande->Verrous.empty());
  EXPECT_EQ(bande->width(), 31 + 8 * 8);
  bande->DefinirVerrou(true);
  ASSERT_EQ(bande->Verrous.size(), 1u);
  EXPECT_EQ(bande->Verrous[0]->Raisons(), 0u);
  EXPECT_TRUE(bande->Verrous[0]->toolTip().isEmpty());
  // The subject's halves: both pictures of a course of both weeks.
  bande->DefinirVerrou(false);
  bande->DefinirDemiCarresMatiere(true);
  bande->DefinirRaisonsDemiMatiere(2, RaisonSeule(42));
  ASSERT_EQ(bande->Verrous.size(), 2u);
  for (TImageDiagnostic* demi : bande->Verrous)
    EXPECT_EQ(demi->toolTip(), VersQString(Traduire("FicLegendeDiagnosticIndispoCours")));
}

// The subjects behind a reason change while the reason stays (the block
// moved beside another course of the class): the letter names the new ones.
TEST(LegendeDiagnosticEcran, ALetterNamesTheSubjectsGivenEvenUnderTheSameReasons) {
  EcoleGrilles e;
  QWidget panneau;
  auto* bande = new TAffichageDiagnostic(&panneau);
  bande->DefinirGenre(3);
  bande->DefinirNombreLettres(WinLegendeDiagnostic::NombreLettres);
  WinLegendeDiagnostic::TMatieresRaisons matieres{}, aucune{};
  matieres[14] = {e.Francais, e.Maths, 0, 0};
  bande->DefinirMatieresRaisons(matieres, aucune);
  bande->DefinirRaisonsLettres(RaisonSeule(14));
  const auto indice = [&] { return DepuisQString(bande->Lettres[3]->toolTip()); };
  const std::string francais = WinMatiere::LibelleMatiere(e.Francais);
  const std::string maths = WinMatiere::LibelleMatiere(e.Maths);
  EXPECT_NE(indice().find(francais), std::string::npos) << indice();
  EXPECT_NE(indice().find(maths), std::string::npos) << indice();
  matieres[14] = {e.Maths, 0, 0, 0};
  bande->DefinirMatieresRaisons(matieres, aucune);
  EXPECT_EQ(indice().find(francais), std::string::npos) << indice();
  EXPECT_NE(indice().find(maths), std::string::npos) << indice();
}

// A resource's halves are given one after the other, A then B, as the course
// sheet gives them for a block held on both weeks: each picture keeps the
// set of its own half. Before, the second half emptied the first picture.
TEST(LegendeDiagnosticEcran, EachHalfPictureOfAResourceKeepsItsOwnReasons) {
  QWidget panneau;
  auto* bande = new TAffichageDiagnostic(&panneau);
  bande->DefinirGenre(1);
  bande->DefinirDemiCarresRessource(true);
  ASSERT_EQ(bande->Verrous.size(), 2u);
  bande->DefinirRaisonsDemiRessource(0, RaisonSeule(44));
  bande->DefinirRaisonsDemiRessource(1, RaisonSeule(2));
  EXPECT_EQ(bande->Verrous[0]->Raisons(), RaisonSeule(44));
  EXPECT_EQ(bande->Verrous[1]->Raisons(), RaisonSeule(2));
  // Only the reasons a half shows are kept.
  bande->DefinirRaisonsDemiRessource(0, RaisonSeule(47));
  EXPECT_EQ(bande->Verrous[0]->Raisons(), 0u);
  EXPECT_EQ(bande->Verrous[1]->Raisons(), RaisonSeule(2));
}

}  // namespace
}  // namespace zem::tests
