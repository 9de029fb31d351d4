#include "model/relations/ImageBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <limits>

namespace zem {

struct TImageBitmap::TDonnees {
  QImage Image;
};

TImageBitmap::TImageBitmap() : d_(std::make_unique<TDonnees>()) {}

TImageBitmap::~TImageBitmap() = default;

TImageBitmap::TImageBitmap(const TImageBitmap& autre) : d_(std::make_unique<TDonnees>(*autre.d_)) {}

TImageBitmap& TImageBitmap::operator=(const TImageBitmap& autre) {
  if (this != &autre) *d_ = *autre.d_;
  return *this;
}

bool TImageBitmap::Vide() const { return d_->Image.isNull(); }

void TImageBitmap::Vider() { d_->Image = QImage(); }

std::int32_t TImageBitmap::Largeur() const { return d_->Image.width(); }

std::int32_t TImageBitmap::Hauteur() const { return d_->Image.height(); }

bool TImageBitmap::ChargerBMP(std::span<const std::uint8_t> octets) {
  QImage image;
  // The bitmap decoder alone, whatever the bytes claim to be: the bytes come
  // from a file and are decoded by no other format's code.
  if (octets.size() < 2 || octets[0] != 'B' || octets[1] != 'M' ||
      octets.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      !image.loadFromData(reinterpret_cast<const uchar*>(octets.data()),
                          static_cast<int>(octets.size()), "BMP")) {
    d_->Image = QImage();
    return false;
  }
  d_->Image = std::move(image);
  return true;
}

std::vector<std::uint8_t> TImageBitmap::EnBMP() const {
  if (d_->Image.isNull()) return {};
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  if (!d_->Image.save(&tampon, "BMP")) return {};
  const auto* debut = reinterpret_cast<const std::uint8_t*>(octets.constData());
  return std::vector<std::uint8_t>(debut, debut + octets.size());
}

}  // namespace zem
