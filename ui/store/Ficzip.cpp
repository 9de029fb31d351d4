/*
 * Shows a progress window while an archive is written or read. The work runs in the same call as
 * the window and reports through the interface: Afficher opens it with a text, Progression moves
 * the gauge, Masquer hides it. As no event loop runs meanwhile, each report processes pending
 * events itself so that the window is painted.
 */
#include "ui/store/Ficzip.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

// The picture of the window: a parcel tied with a strap.
QPixmap ImageCompactage() {
  QPixmap image(48, 48);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x6B, 0x4A, 0x1E), 2));
  p.setBrush(QColor(0xD9, 0xA8, 0x5B));
  p.drawRoundedRect(QRectF(6, 12, 36, 30), 3, 3);
  p.setBrush(QColor(0xE8, 0xC0, 0x7A));
  const QPointF couvercle[] = {{6, 12}, {14, 4}, {42, 4}, {42, 12}};
  p.drawPolygon(couvercle, 4);
  p.setPen(QPen(QColor(0x3A, 0x5F, 0xA0), 4));
  p.drawLine(QPointF(24, 5), QPointF(24, 41));
  return image;
}

}  // namespace

TFicheZip::TFicheZip(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheZip"));
  SetXeSkinData(Habillage(1));
  // No close button, in keeping with reject, which ignores Escape.
  PanelTitre()->SetBoutonFermer(false);
  QWidget* c = Client();
  Image = new QLabel(c);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setPixmap(ImageCompactage());
  Image->setGeometry(10, 10, 48, 48);
  PanelCaption = new QLabel(c);
  PanelCaption->setObjectName(QStringLiteral("PanelCaption"));
  PanelCaption->setTextFormat(Qt::PlainText);
  PanelCaption->setWordWrap(true);
  PanelCaption->setAlignment(Qt::AlignCenter);
  PanelCaption->setFont(GetXeSkinData()->Police(true));
  PanelCaption->setGeometry(66, 10, 264, 48);
  Jauge = new QProgressBar(c);
  Jauge->setObjectName(QStringLiteral("Jauge"));
  Jauge->setRange(0, 100);
  Jauge->setGeometry(10, 66, 320, 16);
  SetClientSize(340, 92);
  setFixedSize(size());
  SetCaption(VclDialogue::PrefixeTitre());
}

// Hides the window even if the work ended without calling Masquer.
TFicheZip::~TFicheZip() { Masquer(); }

void TFicheZip::Afficher(const std::string& texte) {
  PanelCaption->setText(VersQString(texte));
  Jauge->setValue(0);
  // Set before show, since Qt does not apply a new modality to a window already visible.
  setWindowModality(Qt::ApplicationModal);
  if (QWidget* p = FenetrePrincipaleVisible()) move(p->frameGeometry().center() - rect().center());
  show();
  // User input is left in the queue, so no click or key can start another command in the middle of
  // the work.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFicheZip::Progression(int pourcent) {
  // Values outside the gauge are brought to its ends: 130 shows as 100.
  Jauge->setValue(std::clamp(pourcent, 0, 100));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFicheZip::Masquer() {
  if (isVisible()) hide();
}

void TFicheZip::reject() {
  // The window goes when the work is over, never before.
}

namespace Ficzip {

bool CompacterOuRestaurer(std::uint8_t mode, bool baseCourante) {
  TFicheZip fenetre(FenetreDeRattachement());
  return WinCompactage::CompacterOuRestaurer(mode, baseCourante, &fenetre);
}

}  // namespace Ficzip
}  // namespace zem
