/*
 * Turns the bytes of a bitmap into its size and a re-encoded copy by way of QImage. Initialiser
 * publishes the function in ImageBitmap::Services, and Finaliser sets that pointer back to null.
 */
#include "print/framework/ImagesBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <limits>

namespace zem::ImagesBitmap {

bool Decoder(std::span<const std::uint8_t> octets, TBitmapDecode& image) {
  // Cleared first and filled only after the last check, so a failure never leaves the caller's
  // previous image in place.
  image = TBitmapDecode{};
  // The length is cast to int below: a larger span is refused before the cast can change its
  // value.
  if (octets.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  QImage q;
  if (!q.loadFromData(reinterpret_cast<const uchar*>(octets.data()),
                      static_cast<int>(octets.size()), "BMP"))
    return false;
  QByteArray enregistre;
  QBuffer tampon(&enregistre);
  tampon.open(QIODevice::WriteOnly);
  if (!q.save(&tampon, "BMP") || enregistre.isEmpty()) return false;
  const auto* debut = reinterpret_cast<const std::uint8_t*>(enregistre.constData());
  image.Largeur = q.width();
  image.Hauteur = q.height();
  image.Octets.assign(debut, debut + enregistre.size());
  return true;
}

void Initialiser() { ImageBitmap::Services.Decoder = &Decoder; }

void Finaliser() { ImageBitmap::Services.Decoder = nullptr; }

}  // namespace zem::ImagesBitmap
