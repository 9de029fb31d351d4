#pragma once
// The preferences panel of the calculation window, made for another window
// to show inside itself (the course placement page of the settings).

class QWidget;

namespace zem::PanneauPreferencesPlacement {

// The panel made into the given parent at its top left, its font at 9
// points and its controls showing the open base; in consultation every
// control of it is disabled. The form behind it is a hidden child of the
// parent, so that both go with it.
QWidget* Creer(QWidget* parent, bool consultation);

}  // namespace zem::PanneauPreferencesPlacement
