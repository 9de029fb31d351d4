#pragma once
// The quick-entry window of the constraints between subjects: a rule given
// to, or taken from, all the rows of a table or only the selected ones, by
// four radio buttons (assign to all, assign to the selection, remove from
// all, remove from the selection). The choice for the selection is offered
// only when rows are selected. It serves the table of a pair of subjects
// over the classes; the constraints of one class have their window derived
// from it (FicSaisieRapideContrainteClasse), with its own texts (their keys
// share a prefix).

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TXeSkinRadioButton;

class TFicheSaisieRapideContrainte : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The prefix of the texts' keys ("FicSaisieRapideContrainte" for the
  // pair's table, "FicSaisieRapideContrainteClasse" for a class's window).
  explicit TFicheSaisieRapideContrainte(const std::string& prefixe, QWidget* owner = nullptr);

  QLabel* LabelTitre;
  QLabel* LabelAffecter;
  QLabel* LabelEnlever;
  TXeSkinRadioButton* RB1;
  TXeSkinRadioButton* RB2;
  TXeSkinRadioButton* RB3;
  TXeSkinRadioButton* RB4;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

  // The title, the choice checked on opening (0 to 3, as Choix gives it),
  // and whether rows are selected.
  void Preparer(const std::string& titre, int preChoix, bool avecSelection);
  // 0 assign to all, 1 assign to the selection, 2 remove from all, 3 remove
  // from the selection.
  int Choix() const;

 private:
  std::string prefixe_;
};

namespace FicSaisieRapideContrainte {

// The preferred choice: assign, or remove when every row concerned holds
// the rule already; on the selection when rows are selected.
int PreChoix(bool retirer, bool avecSelection);
// The window shown modally; the choice, or -1 when cancelled.
int SaisirRapidement(const std::string& prefixe, const std::string& titre, int preChoix,
                     bool avecSelection);

void Initialiser();

}  // namespace FicSaisieRapideContrainte
}  // namespace zem
