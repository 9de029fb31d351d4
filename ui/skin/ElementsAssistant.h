#pragma once
// The elements the export wizards' pages are made of, each named for the
// page's own references and added to its parent's layout when it has one:
// a wrapping label and a gauge running from 0 to 100.

#include <string>

class QLabel;
class QWidget;

namespace zem {

class TXebsSkinGauge;

namespace ElementsAssistant {

QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte = {});
TXebsSkinGauge* Jauge(QWidget* parent, const char* nom);

}  // namespace ElementsAssistant
}  // namespace zem
