#pragma once
// The copy of a council session asked for: its new name and first day,
// and whether the unavailabilities are dropped, the councils unplaced or
// turned within each day. On another weekday the unavailabilities and
// places mean nothing, so the first two are forced and the turn is off.

#include <QDialog>

#include <cstdint>

#include "framework/DateHeure.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zem {

class TFicheDupliquerSessionConseil : public QDialog {
  Q_OBJECT

 public:
  TFicheDupliquerSessionConseil(QWidget* parent, std::uint32_t session);

  QLineEdit* ZemPanelNomSession;
  QDateEdit* SaisieDateDebutSession;
  QLabel* LabelJourSession;
  QCheckBox *CBSupprimerIndispos, *CBDepositionnerConseils, *CBPermuterConseils;
  QPushButton *BtnValider, *BtnAnnuler;
  std::uint32_t NouvelleSessionDupliquee = 0;

  void SaisieDateDebutSessionChange();
  void CBDepositionnerConseilsClick();
  void BtnValiderClick();

 private:
  std::uint32_t source_ = 0;
  TDateTime debutSource_ = 0;
  bool memeJour_ = true;
  bool sauves_[3] = {false, false, false};
  bool permuterSauve_ = false;
};

namespace FicDupliquerSession {

// The dialog on a session: the new session's number, 0 when cancelled or
// refused (consultation).
std::uint32_t DupliquerSessionConseil(std::uint32_t session);
TFicheDupliquerSessionConseil* FicheCourante();
void Initialiser();

}  // namespace FicDupliquerSession
}  // namespace zem
