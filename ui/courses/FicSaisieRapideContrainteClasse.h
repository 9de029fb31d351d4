#pragma once
// The quick-entry window of the constraints of one class: the window of the
// pairs of subjects' table over the classes, with the texts of a class (a
// rule given to, or taken from, all its pairs of subjects or the selected
// ones).

#include <string>

#include "ui/courses/FicSaisieRapideContrainte.h"

namespace zem {

class TFicheSaisieRapideContrainteClasse : public TFicheSaisieRapideContrainte {
  Q_OBJECT

 public:
  explicit TFicheSaisieRapideContrainteClasse(QWidget* owner = nullptr);
};

namespace FicSaisieRapideContrainteClasse {

// The window shown modally with its title; the choice (as
// TFicheSaisieRapideContrainte::Choix gives it), or -1 when cancelled.
int SaisirRapidement(const std::string& titre, int preChoix, bool avecSelection);

void Initialiser();

}  // namespace FicSaisieRapideContrainteClasse
}  // namespace zem
