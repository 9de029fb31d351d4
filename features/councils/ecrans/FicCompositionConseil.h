#pragma once
// Which teachers the new councils of chosen classes convoke: those of the
// councils of the same classes in another session (keeping, when asked,
// whether each was compulsory there), or the classes' whole teaching team.
// Without any session where every chosen class has a council, nothing is
// asked: the whole team.

#include <QDialog>

#include <cstdint>
#include <vector>

#include "model/councils/WinConseilDeClasse.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zem {

class TFicheCompositionConseil : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheCompositionConseil(QWidget* parent = nullptr);

  QLabel* LabelPresence;
  QRadioButton *RdBtnSession, *RdBtnPeriode;
  QComboBox* CBPresenceSession;
  QCheckBox* CBConserverCritere;
  // The periods of the calendar the classes share (more than one), each
  // ticked or not; hidden without such a calendar.
  QListWidget* ListePeriodes;
  QPushButton *BtnValider, *BtnAnnuler;

  // The sessions offered, in the combo's order, and the periods of the
  // classes' common calendar; false when there is neither.
  bool InitialiserComposition(const std::vector<std::uint32_t>& classes);
  void AppliquerComposition(WinConseilDeClasse::TParamCreationConseil& p) const;
  void RdBtnSessionClick();
  void RdBtnPeriodeClick();

 private:
  void ActiverValider();
  std::vector<std::uint32_t> modeles_;
  std::uint32_t calendrierCommun_ = 0;
};

namespace FicCompositionConseil {

// The classes for new councils, chosen among those offered (in their
// order); none when cancelled. The dialog's list is "ListeChoixClasses".
std::vector<std::uint32_t> ChoisirClasses(const std::vector<std::uint32_t>& proposees);
// The class dialog shown (null when none): tests answer it.
QDialog* ChoixClassesCourant();
// The choice made for the parameter's classes: false when cancelled.
bool ComposerConseils(WinConseilDeClasse::TParamCreationConseil& p);
// The dialog shown (null when none): tests answer it.
TFicheCompositionConseil* FicheCourante();

void Initialiser();

}  // namespace FicCompositionConseil
}  // namespace zem
