#pragma once
// The decoder of the bitmap files the tables keep (the school logo): Qt
// Gui's image code, installed when the module starts, so that the logic
// below the drawing links none of it. Only the bitmap format is decoded;
// the image is kept as the bytes it saves as, the same image always saving
// as the same bytes.

#include <cstdint>
#include <span>

#include "model/relations/ImageBitmap.h"

namespace zem::ImagesBitmap {

// The image of a bitmap file and the bytes it saves as; false when the
// bytes hold no bitmap or the image cannot be saved again.
bool Decoder(std::span<const std::uint8_t> octets, TBitmapDecode& image);

// Module: installs the decoder, and takes it away at the end.
void Initialiser();
void Finaliser();

}  // namespace zem::ImagesBitmap
