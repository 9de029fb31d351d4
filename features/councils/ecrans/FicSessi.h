#pragma once
// The council session editor: the session's step, the hour its evening
// frame starts at and its length, a council's default length, the most
// councils held at once, and the start and end label of every place of the
// session's day. Opened on a new session from the creation row, or from a
// session's row (its start, length, step and maximum columns) and the
// "Modifier la session" button. It has no cancel: closing writes the values.

#include <QDialog>

#include <cstdint>

#include "model/councils/WinAffSessionConseil.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zem {

class TFicheSession : public QDialog {
  Q_OBJECT

 public:
  // focus: 0 creation, 1 start hour, 2 daily length, 3 maximum, 4 none.
  TFicheSession(QWidget* parent, std::uint32_t session, int focus);

  QRadioButton *Btn10Minute, *Btn15Minute, *Btn30Minute, *Btn1Heure;
  QComboBox *ComboDebutSession, *ComboDureeSession, *ComboDureeConseil;
  QLineEdit* PanelNbMaxConseils;
  QLabel* LabelLundi;
  QCheckBox* CheckRepercuter;
  QTableWidget* GrilleSaisieHoraire;  // a row per place: its start and end labels
  QPushButton* BtnFermer;

  const WinAffSessionConseil::TEditionSession& Edition() const { return edition_; }

  void BtnMinuteClic(std::int32_t placesParHeure);
  void ComboDebutSessionChange(int item);
  void ComboDureeSessionChange(int item);
  void ComboDureeConseilChange(int item);
  void PanelNbMaxConseilsChange();
  // A label typed in a cell (column 0 the start, 1 the end of the row's
  // place): checked, written, then the same label of the next place is
  // offered for entry.
  void EditerNouveauxHoraires(int ligne, int colonne, const QString& texte);
  void done(int resultat) override;

 private:
  void RemplirControles();
  void RemplirHoraires();
  void ActiverPas();
  WinAffSessionConseil::TEditionSession edition_;
  int focus_ = 4;
  bool remplissage_ = false;
};

namespace FicSessi {

// The editor shown modally on a session.
void OuvrirFicheSession(int focus, std::uint32_t session);
// The editor shown (null when none): tests answer it.
TFicheSession* FicheCourante();
void Initialiser();

}  // namespace FicSessi
}  // namespace zem
