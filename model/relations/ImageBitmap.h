#pragma once
// A bitmap image that loads itself from, and saves itself as, a Windows
// bitmap file (BMP) held in memory: the school logo of a base.
//
// Only the bitmap format is read: bytes of any other image format, or a
// bitmap the decoder refuses, leave the image empty. The decoder is picture
// code (Qt Gui's) that the drawing's library installs when its module
// starts: the tables, the engine and the tools that start no drawing link no
// picture code. Without a decoder, bytes of a bitmap file are kept as they
// came, unchecked and of no known size, so that such a tool writes a base's
// logo back as it read it.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zem {

// A bitmap file decoded: its size, and the bytes the image saves as.
struct TBitmapDecode {
  std::int32_t Largeur = 0;
  std::int32_t Hauteur = 0;
  std::vector<std::uint8_t> Octets;
};

class TImageBitmap {
 public:
  // No image.
  bool Vide() const { return Octets_.empty(); }
  void Vider();
  // 0 for an image kept undecoded.
  std::int32_t Largeur() const { return Largeur_; }
  std::int32_t Hauteur() const { return Hauteur_; }

  // The image of a bitmap file; false, the image empty, when the bytes hold
  // none.
  bool ChargerBMP(std::span<const std::uint8_t> octets);
  // The image as a bitmap file; nothing for an empty image. The same image
  // always gives the same bytes, and bytes given here load into an image
  // that gives them again.
  std::vector<std::uint8_t> EnBMP() const { return Octets_; }

 private:
  std::int32_t Largeur_ = 0;
  std::int32_t Hauteur_ = 0;
  std::vector<std::uint8_t> Octets_;
};

namespace ImageBitmap {

struct TServicesImageBitmap {
  // Decodes the bytes of a bitmap file; false when they hold no bitmap it
  // accepts.
  std::function<bool(std::span<const std::uint8_t> octets, TBitmapDecode& image)> Decoder;
};
inline TServicesImageBitmap Services;

// Module: declares the hooks.
void Initialiser();
void Finaliser();

}  // namespace ImageBitmap

}  // namespace zem
