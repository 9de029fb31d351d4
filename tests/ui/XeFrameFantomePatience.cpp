// Frames, the ghost window, the plain wait window and the pictures loaded by
// name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

#include <stdexcept>
#include <vector>

#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/XeFrame.h"
#include "framework/noyau/Patienc2.h"

namespace zem {
namespace {

// Shared by the frame classes below, which add their name when their resource is loaded; a test
// must clear it before creating the frames it wants to observe.
std::vector<std::string> Construits;

class TCadreParent : public TXeFrame {
 public:
  using TXeFrame::TXeFrame;
  // Stands in for a loaded resource: it sets the size and returns true to say that one was found.
  bool ChargerRessource() override {
    Construits.push_back("parent");
    resize(200, 100);
    return true;
  }
  std::string NomClasse() const override { return "TCadreParent"; }
};

class TCadreEnfant : public TCadreParent {
 public:
  using TCadreParent::TCadreParent;
  // Loads the parent's part first, as a frame that extends another must, so its own settings are
  // applied over a frame already filled in.
  bool ChargerRessource() override {
    TCadreParent::ChargerRessource();
    Construits.push_back("enfant");
    return true;
  }
  std::string NomClasse() const override { return "TCadreEnfant"; }
};

// Does not override ChargerRessource, so creating it fails, and the name it gives below ends up in
// the error message.
class TCadreSansRessource : public TXeCustomFrame {
 public:
  using TXeCustomFrame::TXeCustomFrame;
  std::string NomClasse() const override { return "TCadreSansRessource"; }
};

TEST(XeFrame, BareFrameAndFramesOfFrames) {
  QWidget fenetre;
  // A plain TXeFrame needs no resource: it is created at its default size without an exception.
  // The window is the parent of the frames and deletes them.
  TXeFrame* nu = TXeCustomFrame::Creer<TXeFrame>(&fenetre);
  EXPECT_EQ(nu->size(), QSize(320, 240));
  EXPECT_EQ(nu->focusPolicy(), Qt::NoFocus);
  Construits.clear();
  TCadreEnfant* enfant = TXeCustomFrame::Creer<TCadreEnfant>(&fenetre);
  EXPECT_EQ(Construits, (std::vector<std::string>{"parent", "enfant"}));
  EXPECT_EQ(enfant->size(), QSize(200, 100));
  try {
    TXeCustomFrame::Creer<TCadreSansRessource>(&fenetre);
    ADD_FAILURE() << "no exception";
  } catch (const EResNotFound& e) {
    // The message is in a one-byte encoding, where E9 is the accented letter. The literal is split
    // after it because a hexadecimal escape takes every hexadecimal digit that follows, and the
    // final "e" would be read as one of them.
    EXPECT_STREQ(e.what(),
                 "Ressource TCadreSansRessource non trouv\xE9"
                 "e");
  }
}

TEST(VclFanto, PlacementNearTheEdges) {
  // The screen is passed in, so the expected positions do not depend on the machine's real one.
  const QRect ecran(0, 0, 1000, 800);
  // A bubble near the right edge, adjusted: to the left of the point, tail right.
  TPlacementFantome p =
      CalculerPlacementFantome(QPoint(990, 100), true, 80, 30, 50, true, true, true, ecran);
  EXPECT_TRUE(p.QueueADroite);
  EXPECT_EQ(p.Largeur, 76);
  // The bubble's right edge lands on the point: it covers 914 to 990.
  EXPECT_EQ(p.Gauche, 990 - 76);
  EXPECT_EQ(p.Haut, 105);  // the tail takes the point 5 pixels lower
  // The same without adjusting: kept inside, no tail to the right.
  p = CalculerPlacementFantome(QPoint(990, 100), false, 80, 30, 50, true, true, true, ecran);
  EXPECT_FALSE(p.QueueADroite);
  // Kept at its full width of 80, with 3 pixels left before the screen's edge: it starts at 917.
  EXPECT_EQ(p.Gauche, 1000 - 80 - 3);
  // Plain ghost above the point (raised by three quarters of its height).
  p = CalculerPlacementFantome(QPoint(100, 100), false, 60, 20, 30, false, false, false, ecran);
  EXPECT_EQ(p.Gauche, 103);
  // Three quarters of the height of 20 are 15, taken from 100; the left side is simply 3 pixels
  // after the point.
  EXPECT_EQ(p.Haut, 85);
  EXPECT_EQ(p.Largeur, 40);
  // Below the bottom: brought back inside.
  p = CalculerPlacementFantome(QPoint(100, 795), true, 60, 20, 30, false, false, true, ecran);
  // Starting near 795 with a height of 20 would pass the bottom at 800, so it is moved up to 777,
  // which keeps the same margin of 3.
  EXPECT_EQ(p.Haut, 800 - 3 - 20);
}

TEST(VclFanto, OneGhostAtATime) {
  TSourceFantomeListe liste;
  liste.Skinne = true;
  liste.EtatEdition = 4;
  TFantome* f = VclFanto::CreerFantomeDeplacement(liste);
  EXPECT_EQ(VclFanto::Fantome(), f);
  // No split is needed in this literal, since "l" is not a hexadecimal digit and ends the escape.
  EXPECT_EQ(f->Caption(), "S\xE9lection");
  EXPECT_EQ(f->Couleur, clRed);
  EXPECT_EQ(f->size(), QSize(64 + 16, 18));
  // The new ghost takes the place of the first as the current one, so `f` is not used again after
  // this line.
  TFantome* info = VclFanto::CreerFantomeInfo(liste);
  EXPECT_EQ(VclFanto::Fantome(), info);
  EXPECT_EQ(info->size(), QSize(64 + 21, 18 + 5));
  EXPECT_EQ(info->Couleur, clWhite);
  info->resize(80, 40);
  // The shape is computed from the size and the tail's side, so both are set before it is asked
  // for.
  info->QueueADroite = true;
  const QRegion forme = info->Forme();
  EXPECT_TRUE(forme.contains(QPoint(78, 38)));  // the tail's tip on the right
  EXPECT_FALSE(forme.contains(QPoint(2, 38)));
  // Acts on the current ghost without being given it, which is why the colour is read from `info`.
  VclFanto::ColorerFantome(QPoint(10, 10), QPoint(5, 5), 20, 20);
  EXPECT_EQ(info->Couleur, clYellow);
  VclFanto::DetruireFantome();
  EXPECT_EQ(VclFanto::Fantome(), nullptr);
  // Called again with no ghost left: it must simply do nothing.
  VclFanto::DetruireFantome();
}

TEST(Patienc2, MissingPictureGivesABlankTwoByTwo) {
  for (auto c : {Patienc2::TClasseGraphique::Bitmap, Patienc2::TClasseGraphique::Icone,
                 Patienc2::TClasseGraphique::Png, Patienc2::TClasseGraphique::Jpeg}) {
    const QImage i = Patienc2::ChargerGraphiqueRessource(c, "PasDeTelleImage");
    EXPECT_EQ(i.size(), QSize(2, 2));
  }
  QImage rouge(8, 8, QImage::Format_ARGB32);
  rouge.fill(Qt::red);
  // A picture is registered under its name alone; the one loaded back keeps its own 8 by 8 size
  // instead of the blank 2 by 2.
  Patienc2::EnregistrerGraphique("TestRouge", rouge);
  EXPECT_EQ(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "TestRouge").size(),
      QSize(8, 8));
  QImage fond(60, 20, QImage::Format_RGB32);
  fond.fill(Qt::white);
  Patienc2::EcrireTexteSurGraphique(fond, "Ab", "Arial", 10, clBlack, Patienc2::fsBold);
  // Counts the dark pixels instead of comparing pictures, so the test holds whatever font is
  // really used to draw.
  int encre = 0;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 20; ++y) encre += qGray(fond.pixel(x, y)) < 128 ? 1 : 0;
  EXPECT_GT(encre, 0);
  EXPECT_LT(qGray(fond.pixel(0, 0)), 256);
  EXPECT_EQ(fond.pixel(0, 0), QColor(Qt::white).rgb());  // only the centre is written
}

TEST(Patienc2, PlainWaitWindowWrapsItsTextAndIsModalWhileTheWorkRuns) {
  TPatience2 court("Patientez...");
  EXPECT_EQ(court.size(), QSize(218, 49));
  EXPECT_EQ(court.Texte->width(), 160);
  EXPECT_GT(court.Texte->y(), 0);
  TPatience2 long_(
      "Un texte bien trop long pour une seule ligne de cent soixante pixels de large "
      "et qui continue encore");
  EXPECT_GT(long_.Texte->height(), court.Texte->height());
  EXPECT_EQ(long_.Texte->y(), 0);  // higher than the panel: at its top

  // Installs the procedures that make the calls below open real windows; the last line of the test
  // puts empty ones back, so later tests do not open any.
  Patienc2::InstallerFenetresParDefaut();
  QWidget principale;
  principale.show();
  int fenetres = 0;
  // The inner call runs inside the work of the outer one, so both windows are open when they are
  // counted. `court` and `long_` are top-level windows of the same class but were never shown, and
  // the visibility check leaves them out.
  Patienc2::ExecuterAvecPatience("Un", [&] {
    EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
    // A second wait window over the first.
    Patienc2::ExecuterMethodeAvecPatience("Deux", [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TPatience2*>(w) && w->isVisible()) ++fenetres;
    });
  });
  EXPECT_EQ(fenetres, 2);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  // The exception from the work must reach the caller, and the window must still be closed on the
  // way: the checks that follow look for a modal or visible one left behind.
  EXPECT_THROW(Patienc2::ExecuterAvecPatienceDonnee(
                   "Trois", [](void*) { throw std::runtime_error("x"); }, nullptr),
               std::runtime_error);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<TPatience2*>(w) && w->isVisible());
  Patienc2::DefinirProcedures({});
}

}  // namespace
}  // namespace zem
