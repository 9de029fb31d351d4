#pragma once
// The breaks page of the settings: the morning break and the afternoon
// break, each switched on or off and placed at a boundary between two places
// of the day (position p: between places p - 1 and p), the morning break
// always before the afternoon one, each on its side of the midday range.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "model/relations/WinPreference.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametreEtablissementRecreations : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreEtablissementRecreations(QWidget* owner = nullptr);

  // The day, one row per place, with a row for each active break.
  QListWidget* GrilleInterclasse;
  QCheckBox* BtnInterclasseMatin;
  QCheckBox* BtnInterclasseApresMidi;
  QComboBox* ComboBoxInterclasseMatin;
  QComboBox* ComboBoxInterclasseApresMidi;

  // Break 1 (morning) or 2 (afternoon) switched on or off.
  void BtnInterclasseClick(int recreation);
  // Break 1 or 2 placed at the position of the entry chosen.
  void ComboBoxInterClasseChange(int recreation);
  void Actualiser();
};

namespace FicParametreEtablissementRecreations {

// The default position of break 1 or 2: the middle of the morning before
// the midday range, the middle of the afternoon after it.
int PositionParDefaut(const TypeInfosBase& infos, int recreation);
// A break stays active only when the midday range leaves room for it.
bool PlacePourRecreation(const TypeInfosBase& infos, int recreation);
// The position of break 1 or 2 made valid: within the day (else its
// default), and the morning break before the afternoon one, the other
// moved to keep them apart.
void ValiderPositionRecreation(TypeInfosBase& infos, int recreation);
// The positions break 1 or 2 may take, given the other.
std::pair<int, int> PositionsPossibles(const TypeInfosBase& infos, int recreation);

void Initialiser();

}  // namespace FicParametreEtablissementRecreations
}  // namespace zem
