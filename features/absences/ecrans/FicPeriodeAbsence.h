#pragma once
// The period bar the absence displays share: a period combo with its label,
// then "du" and "au" with a date entry each, laid out from the left.

#include <functional>
#include <string>
#include <vector>

#include "features/absences/WinAffAbsence.h"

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
  // The combo's items, made again by Ajuster.
  std::vector<WinAffAbsence::TElementPeriode> Periodes;

  // The date entries bounded by the school year and showing the absence
  // period (brought back within the year, a start on its last day kept),
  // the combo filled and set on the item of those dates; no change event.
  void Ajuster();
  // The handlers of the three controls: the absence period set from the
  // combo or from one date entry, the other controls following without
  // their events; true when the period changed and the rows are to be
  // computed again.
  bool ChangerPeriode();
  bool ChangerDebut() { return ChangerDate(true); }
  bool ChangerFin() { return ChangerDate(false); }

 private:
  bool ChangerDate(bool debut);
};

namespace FicPeriodeAbsence {

// The bar in the parent, its three captions from the keys, each change
// handed to its handler.
TPanneauPeriodeAbsence Creer(QWidget* parent, const char* clePeriode, const char* cleDu,
                             const char* cleAu, std::function<void()> surPeriode,
                             std::function<void()> surDebut, std::function<void()> surFin);

}  // namespace FicPeriodeAbsence
}  // namespace zem
