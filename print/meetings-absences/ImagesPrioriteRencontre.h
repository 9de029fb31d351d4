#pragma once
// The pictures of a meeting's priority (0 to 7), drawn by the program: a
// disc of the priority's colour carrying its number (priority + 1), made
// once and shared by the prints that show a meeting's priority.

#include <QColor>
#include <QImage>

#include <cstdint>

namespace zem::ImagesPrioriteRencontre {

inline constexpr int Taille = 64;  // pixels a side
// The disc's colour of a priority (a higher one past 7 takes the last).
QColor Couleur(std::uint8_t priorite);
const QImage& Image(std::uint8_t priorite);

}  // namespace zem::ImagesPrioriteRencontre
