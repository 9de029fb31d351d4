/*
 * Shows a wait window around a piece of work, and serves pictures by name. ExecuterSousFenetre
 * builds a TPatience2, paints it before the work starts and lets its destructor hide it;
 * InstallerFenetresParDefaut hands that routine to DefinirProcedures. A picture is looked up first
 * among those given to EnregistrerGraphique, then in an index of the files under ":/images", and a
 * blank one is made when both fail. The two tables are static and last for the whole run.
 */
#include "ui/controls/Patienc2Fenetre.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>

#include <map>
#include <memory>

#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patienc2.h"

namespace zem {

namespace {

std::map<std::string, QImage>& Graphiques() {
  static std::map<std::string, QImage> graphiques;
  return graphiques;
}

// The wait picture: an hourglass.
QPixmap ImagePatience() {
  QPixmap pm(38, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(0xF0, 0xD0, 0x60));
  // The outline passes twice through (19, 16), the waist, which makes two triangles joined at
  // their tips.
  const QPointF sablier[] = {{11, 3}, {27, 3}, {19, 16}, {27, 29}, {11, 29}, {19, 16}};
  p.drawPolygon(sablier, 6);
  return pm;
}

}  // namespace

TPatience2::TPatience2(const std::string& Message, QWidget* parent)
    : TForme(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Patience2"));
  setFixedSize(218, 49);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 218, 49);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without this a child widget does not fill its background, and the blue set in the palette
  // below would not show.
  Panel1->setAutoFillBackground(true);
  QPalette pal = Panel1->palette();
  pal.setColor(QPalette::Window, VersQColor(clBlue));
  Panel1->setPalette(pal);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(3, 8, 38, 32);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(ImagePatience());
  Texte = new QLabel(Panel1);
  Texte->setObjectName(QStringLiteral("Texte"));
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(13);
  police.setBold(true);
  Texte->setFont(police);
  // A message holding "<" or "&" is shown as written, not read as rich text.
  Texte->setTextFormat(Qt::PlainText);
  Texte->setWordWrap(true);
  Texte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette palTexte = Texte->palette();
  palTexte.setColor(QPalette::WindowText, Qt::white);
  Texte->setPalette(palTexte);
  Texte->setText(VersQString(Message));
  // The label keeps 160 pixels and grows with the text; centred vertically
  // while it is lower than the panel, else at its top.
  const int h = QFontMetrics(police)
                    .boundingRect(QRect(0, 0, 160, 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                                  Texte->text().isEmpty() ? QStringLiteral(" ") : Texte->text())
                    .height();
  // A text 16 pixels high in the 49 of the panel starts at (49 - 16) / 2 = 16; one of 64 pixels
  // starts at 0 and is cut at the bottom.
  const int haut = h < Panel1->height() ? (Panel1->height() - h) / 2 : 0;
  Texte->setGeometry(48, haut, 160, h);
  // (109, 24) is half of the 218 x 49 window, so the two centres meet. With no window to attach
  // to, the position is left to the system.
  if (QWidget* p = FenetreDeRattachement()) move(p->frameGeometry().center() - QPoint(109, 24));
}

TPatience2::~TPatience2() { FormHide(); }

void TPatience2::FormShow() {
  // Set before show(): Qt does not apply a change of modality to a window already visible.
  setWindowModality(Qt::ApplicationModal);
  show();
  // The work that follows gives the loop no chance to paint.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // repaint() draws at once, where update() would wait for an event loop that the work keeps busy.
  // User input was left out of the processing above, so no click or key is handled before the work
  // begins.
  repaint();
}

void TPatience2::FormHide() {
  // The test lets FormHide be called by hand and then again by the destructor.
  if (isVisible()) hide();
}

namespace Patienc2 {

// The work runs in the calling thread, between the painting of the window and its release; an
// exception goes on to the caller.
void ExecuterSousFenetre(const std::string& Message, const std::function<void()>& Travail) {
  auto fenetre = std::make_unique<TPatience2>(Message, FenetreDeRattachement());
  fenetre->FormShow();
  Travail();  // on an exception the window is hidden and freed by its owner
}

void InstallerFenetresParDefaut() { DefinirProcedures(ExecuterSousFenetre); }

namespace {

// The program's pictures by name, found whatever the case of the name as the
// program writes it: the file of each name under ":/images", by extension.
// (Read again while empty: the pictures are registered when the screens'
// modules start.)
const std::map<std::string, std::map<std::string, QString>>& IndexImages() {
  static std::map<std::string, std::map<std::string, QString>> index;
  if (index.empty()) {
    QDirIterator it(QStringLiteral(":/images"), QDir::Files);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      // ":/images/Coche.PNG" is filed under "coche", then ".png"; files that differ by extension
      // alone share one entry. Subfolders are not searched.
      index[DepuisQString(f.completeBaseName().toLower())]
           [DepuisQString(QLatin1Char('.') + f.suffix().toLower())] = f.filePath();
    }
  }
  return index;
}

// The pointer leads into the static index, which is no longer changed once it holds an entry, so
// it stays valid after the call.
const std::map<std::string, QString>* FichiersImage(const std::string& NomRessource) {
  const auto it = IndexImages().find(DepuisQString(VersQString(NomRessource).toLower()));
  return it == IndexImages().end() ? nullptr : &it->second;
}

}  // namespace

bool ExisteGraphiqueRessource(const std::string& NomRessource) {
  return Graphiques().count(NomRessource) || FichiersImage(NomRessource);
}

// A registered picture is returned whatever the class asked for. For a resource the class decides
// which extension is tried first, not which ones are accepted.
QImage ChargerGraphiqueRessource(TClasseGraphique Classe, const std::string& NomRessource) {
  const auto it = Graphiques().find(NomRessource);
  if (it != Graphiques().end()) return it->second;
  const char* extensions[] = {".png", ".bmp", ".ico", ".jpg"};
  const char* prioritaire = Classe == TClasseGraphique::Png      ? ".png"
                            : Classe == TClasseGraphique::Bitmap ? ".bmp"
                            : Classe == TClasseGraphique::Icone  ? ".ico"
                                                                 : ".jpg";
  QImage image;
  if (const auto* fichiers = FichiersImage(NomRessource)) {
    const auto charger = [&](const char* e) {
      const auto f = fichiers->find(e);
      return f != fichiers->end() && image.load(f->second);
    };
    // A Bitmap asked for when there is just an .ico file fails on ".bmp", then goes through the
    // list in order until ".ico" loads.
    if (!charger(prioritaire))
      for (const char* e : extensions)
        if (charger(e)) break;
  }
  // Reached when the name is unknown and also when its files cannot be decoded. The Png blank
  // needs a format with alpha to be transparent; the others are opaque white.
  if (image.isNull()) {
    image = QImage(2, 2,
                   Classe == TClasseGraphique::Png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Classe == TClasseGraphique::Png ? Qt::transparent : Qt::white);
  }
  return image;
}

// A name registered twice keeps the last picture.
void EnregistrerGraphique(const std::string& NomRessource, const QImage& Image) {
  Graphiques()[NomRessource] = Image;
}

void EcrireTexteSurGraphique(QImage& Graphique, const std::string& Texte,
                             const std::string& NomPolice, int Taille, TColor Couleur, int Style) {
  if (Graphique.isNull()) return;
  QFont police(VersQString(NomPolice));
  // QFont takes a point size above 0 only, hence the 8 in place of zero or a negative size.
  police.setPointSize(Taille > 0 ? Taille : 8);
  police.setBold(Style & fsBold);
  police.setItalic(Style & fsItalic);
  police.setUnderline(Style & fsUnderline);
  police.setStrikeOut(Style & fsStrikeOut);
  // QPainter cannot draw on an 8-bit indexed picture, and a one-bit one could not hold the colour
  // asked for. The caller's picture itself changes format.
  if (Graphique.format() == QImage::Format_Indexed8 || Graphique.format() == QImage::Format_Mono)
    Graphique = Graphique.convertToFormat(QImage::Format_ARGB32);
  const QString t = VersQString(Texte);
  const QFontMetrics m(police);
  // In a picture 100 wide, a text of 41 starts at 50 - 20 = 30. A text wider than the picture gets
  // a negative start and loses both ends.
  const int gauche = Graphique.width() / 2 - m.horizontalAdvance(t) / 2;
  const int haut = Graphique.height() / 2 - m.height() / 2;
  QPainter p(&Graphique);
  p.setFont(police);
  p.setPen(VersQColor(Couleur));
  p.setBackgroundMode(Qt::TransparentMode);
  // drawText places the baseline, not the top of the letters, so the ascent is added to the top.
  p.drawText(QPoint(gauche, haut + m.ascent()), t);
}

// A 16 x 16 picture in a rectangle 40 wide and 10 high at (0, 0) goes to (12, 0). One 50 wide
// would start at -5, overflowing equally on both sides.
QPoint PositionCentree(const QSize& Graphique, const QRect& Rect) {
  const int gauche = Rect.left() + (Rect.width() - Graphique.width()) / 2;
  const int haut = Graphique.height() < Rect.height()
                       ? Rect.top() + (Rect.height() - Graphique.height()) / 2
                       : Rect.top();
  return {gauche, haut};
}

void DessinerGraphiqueCentre(const QImage& Graphique, QPainter& Canvas, const QRect& Rect) {
  Canvas.drawImage(PositionCentree(Graphique.size(), Rect), Graphique);
}

}  // namespace Patienc2
}  // namespace zem
