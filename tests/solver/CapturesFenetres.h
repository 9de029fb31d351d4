#pragma once
// Pictures of a window for the eye: with ZEM_CAPTURES naming a folder, the
// widget is grabbed there under the name given; nothing otherwise.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QWidget>

#include <cstdlib>

#include "ui/controls/ChaineQt.h"

namespace zem::tests {

inline void CapturerFenetre(QWidget* w, const char* nom) {
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(w->grab().save(QFile::decodeName(dossier) + "/" + VersQString(nom)));
  }
}

}  // namespace zem::tests
