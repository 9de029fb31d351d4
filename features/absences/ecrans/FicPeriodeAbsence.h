#pragma once
// The period bar the absence displays share: a period combo with its label,
// then "du" and "au" with a date entry each, laid out from the left.

#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace zem {

class TXebsSkinComboBox;
class TXebsSkinDateEdit;

struct TPanneauPeriodeAbsence {
  QWidget* PanelDates = nullptr;
  QLabel *LabelComboPeriode = nullptr, *LabelDu = nullptr, *LabelAu = nullptr;
  TXebsSkinComboBox* ComboPeriode = nullptr;
  TXebsSkinDateEdit *DateDebutPicker = nullptr, *DateFinPicker = nullptr;
};

namespace FicPeriodeAbsence {

// The bar in the parent, its three captions from the keys, each change
// handed to its handler.
TPanneauPeriodeAbsence Creer(QWidget* parent, const char* clePeriode, const char* cleDu,
                             const char* cleAu, std::function<void()> surPeriode,
                             std::function<void()> surDebut, std::function<void()> surFin);

}  // namespace FicPeriodeAbsence
}  // namespace zem
