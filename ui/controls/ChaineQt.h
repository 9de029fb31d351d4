#pragma once
// The one place where the screens turn the program's narrow texts
// (Windows-1252, one byte a character) into Qt's strings and back. Qt reads a
// std::string as UTF-8, so its own conversions would garble every accented
// character: never call QString::fromStdString, toStdString or fromUtf8 on a
// narrow text; go through these.

#include <QString>

#include <string>

namespace zem {

// A Windows-1252 text as a Qt string.
QString VersQString(const std::string& ansi);
// A Qt string as Windows-1252 text; a character with no mapping becomes "?".
std::string DepuisQString(const QString& texte);

}  // namespace zem
