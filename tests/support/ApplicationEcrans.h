#pragma once
// The Qt application of a screens test program (made once, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise), and helpers to act on the
// modal windows that a test opens.

#include <cstdint>
#include <functional>

#include "framework/noyau/VclDialogue.h"

class QWidget;

namespace zem::tests {

// Makes the application if there is none yet.
void ApplicationEcrans();

// Runs `action` on the modal window once it is on screen (from the event
// loop of its modal display), at most `essais` turns of the loop later.
// A window other than `autreQue` when it is given.
void SurFenetreModale(std::function<void(QWidget* fenetre)> action, QWidget* autreQue = nullptr,
                      int essais = 200);

// Sends a key press and release to a widget.
void Touche(QWidget* w, int touche, int modificateurs = 0);

// Sends a press and a release of the left button at a point of a widget.
void Clic(QWidget* w, int x, int y);

// Shows a confirmation with these buttons through the message procedure in
// force and answers it with a key (a window the key does not close is closed
// by its close box); the modal result.
std::int32_t RepondreMessageParTouche(TBoutonsMessage boutons, int touche);

}  // namespace zem::tests
