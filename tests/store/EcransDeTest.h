#pragma once
// Acting on the store's dialogs as a user would: typing text into a field
// (each character a key press, so that the field's signals fire), entering a
// control, pressing Return.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "ui/controls/ChaineQt.h"

namespace zem::tests {

inline void Taper(QWidget* w, const std::string& texte) {
  for (const QChar c : VersQString(texte)) {
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &appui);
  }
}

inline void Entree(QWidget* w) {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
}

// The control gains the focus, as a click on it would give it.
inline void Entrer(QWidget* w) {
  QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(w, &e);
}

}  // namespace zem::tests
