/*
 * Converts by way of UTF-16 in both directions, the form that Qt strings and the code page
 * routines have in common.
 */
#include "ui/controls/ChaineQt.h"

#include "framework/PagesDeCode.h"

namespace zem {

QString VersQString(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

std::string DepuisQString(const QString& texte) {
  return PagesDeCode::Utf16VersAnsi(texte.toStdU16String());
}

}  // namespace zem
