#include "model/relations/ImageBitmap.h"

#include <limits>
#include <utility>

#include "framework/Crochets.h"

namespace zem {

namespace ImageBitmap {

void Initialiser() {
  Crochets::Declarer("ImageBitmap::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServicesImageBitmap, Decoder, "ImagesBitmap")});
  Services = TServicesImageBitmap{};
}

void Finaliser() { Services = TServicesImageBitmap{}; }

}  // namespace ImageBitmap

void TImageBitmap::Vider() {
  Largeur_ = 0;
  Hauteur_ = 0;
  Octets_.clear();
}

bool TImageBitmap::ChargerBMP(std::span<const std::uint8_t> octets) {
  Vider();
  // The bitmap decoder alone, whatever the bytes claim to be: the bytes come
  // from a file and are decoded by no other format's code.
  if (octets.size() < 2 || octets[0] != 'B' || octets[1] != 'M' ||
      octets.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return false;
  if (!ImageBitmap::Services.Decoder) {
    Octets_.assign(octets.begin(), octets.end());
    return true;
  }
  TBitmapDecode image;
  if (!ImageBitmap::Services.Decoder(octets, image) || image.Octets.empty()) return false;
  Largeur_ = image.Largeur;
  Hauteur_ = image.Hauteur;
  Octets_ = std::move(image.Octets);
  return true;
}

}  // namespace zem
