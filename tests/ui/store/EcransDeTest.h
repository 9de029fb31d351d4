#pragma once
// Acting on the store's dialogs as a user would: typing text into a field
// (each character a key press, so that the field's signals fire), entering a
// control, pressing Return.

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The dialog rendered; written as a PNG under the name when ZEM_CAPTURES
// names a folder, for a look.
inline bool Capturer(QWidget& w, const char* nom) {
  const QImage image = w.grab().toImage();
  if (image.isNull()) return false;
  const char* dossier = std::getenv("ZEM_CAPTURES");
  if (!dossier || !*dossier) return true;
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  if (!image.save(&tampon, "PNG")) return false;
  std::filesystem::create_directories(dossier);
  std::ofstream fichier(std::filesystem::path(dossier) / (std::string(nom) + ".png"),
                        std::ios::binary);
  fichier.write(octets.constData(), octets.size());
  return fichier.good();
}

}  // namespace zem::tests
