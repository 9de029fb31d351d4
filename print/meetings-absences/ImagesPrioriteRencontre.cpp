#include "print/meetings-absences/ImagesPrioriteRencontre.h"

#include <QFont>
#include <QPainter>

#include <array>
#include <string>

namespace zem::ImagesPrioriteRencontre {

namespace {

// From the most urgent, red, to the least, grey: each readable with the
// white number on it, and apart in grey when printed in black and white.
const std::array<QColor, 8> Couleurs = {QColor(200, 30, 30),  QColor(220, 110, 20), QColor(190, 150, 0),
                                        QColor(60, 140, 40),  QColor(30, 130, 160), QColor(40, 70, 180),
                                        QColor(120, 60, 160), QColor(90, 90, 90)};

QImage Dessiner(std::uint8_t priorite) {
  QImage image(Taille, Taille, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Couleur(priorite));
  p.drawEllipse(QRectF(1, 1, Taille - 2, Taille - 2));
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  police.setPixelSize(Taille * 5 / 8);
  p.setFont(police);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, Taille, Taille), Qt::AlignCenter,
             QString::number(static_cast<int>(priorite < 8 ? priorite : 7) + 1));
  return image;
}

}  // namespace

QColor Couleur(std::uint8_t priorite) { return Couleurs[priorite < 8 ? priorite : 7]; }

const QImage& Image(std::uint8_t priorite) {
  static const std::array<QImage, 8> images = [] {
    std::array<QImage, 8> v;
    for (std::uint8_t i = 0; i < 8; ++i) v[i] = Dessiner(i);
    return v;
  }();
  return images[priorite < 8 ? priorite : 7];
}

}  // namespace zem::ImagesPrioriteRencontre
