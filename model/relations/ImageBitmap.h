#pragma once
// A bitmap image that loads itself from, and saves itself as, a Windows
// bitmap file (BMP) held in memory: the school logo of a base.
//
// Only the bitmap format is read: bytes of any other image format, or a
// bitmap the decoder refuses, leave the image empty. The decoding and
// encoding are Qt's (Qt Gui, no window needed); this header keeps them out of
// sight of its users.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zem {

class TImageBitmap {
 public:
  TImageBitmap();
  ~TImageBitmap();
  TImageBitmap(const TImageBitmap& autre);
  TImageBitmap& operator=(const TImageBitmap& autre);

  // No image.
  bool Vide() const;
  void Vider();
  std::int32_t Largeur() const;
  std::int32_t Hauteur() const;

  // The image of a bitmap file; false, the image empty, when the bytes hold
  // none.
  bool ChargerBMP(std::span<const std::uint8_t> octets);
  // The image as a bitmap file; nothing for an empty image. The same image
  // always gives the same bytes, and bytes given here load into an image
  // that gives them again.
  std::vector<std::uint8_t> EnBMP() const;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> d_;
};

}  // namespace zem
