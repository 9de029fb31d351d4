#pragma once
// The program's date pop-up: a date chosen on a month calendar in a small
// modal window under its title, within limits, placed at a share of the
// main window's width a quarter of its height down (at the place the user
// last left it for the same share), always inside the main window.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <string>

#include "framework/DateHeure.h"

namespace zem::FicDateTimePicker {

// The modal date entry starting on the date (today when it is 0): 1 (OK)
// when a date was chosen, which is then written back, 2 otherwise, the
// date left as it was. The position is a share of the main window's width
// in percent; a limit of 0 is none, and a date outside the limits cannot be
// chosen.
std::int32_t SaisirDate(TDateTime& date, const std::string& titre, int position,
                        TDateTime limiteHaute, TDateTime limiteBasse);

// Where a window of that size opens over the main window's frame for a
// share of its width: centred on the share, a quarter of the height down,
// kept inside the frame.
QPoint Emplacement(const QRect& principale, const QSize& taille, int position);

void Initialiser();
void Finaliser();

}  // namespace zem::FicDateTimePicker
