#pragma once
// The session editor: a modal dialog in which a meeting session is created,
// or its name, day, hours and meeting length changed. It edits the session
// under edition of the sessions list; the name must be free, the day a
// worked day of the school year that is no public holiday, otherwise the
// validation shows the reason and the dialog stays open. The start, the
// length and the meeting length are entered by a click on their panels.

#include <QWidget>

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zem {

class TXebsSkinButton;

class TFicheCreationSessionRencontre : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // Mode 0 creation; 1, 2, 3 modification, the focus on the start, the
  // length or the meeting length.
  TFicheCreationSessionRencontre(QWidget* owner, int mode);

  QLabel *LabelNom, *LabelJour, *LabelHeure, *LabelDuree, *LabelDureeRencontre, *LabelPeriode;
  QLineEdit* EditLibelle;
  QCalendarWidget* CalendrierSession;
  QComboBox* ComboPeriode;
  QPushButton *PanelDebutSession, *PanelDureeSession, *PanelDureeRencontre;
  QWidget* PanelBas;
  TXebsSkinButton *BtnValider, *BtnAnnuler;

  int Mode() const { return mode_; }
  int Drapeaux() const { return drapeaux_; }

  // The handlers.
  void EditLibelleChange();
  void CalendrierSessionClick();
  void ComboPeriodeChange();
  void BtnValiderClick();
  // The three in-place entries, from the text typed (a time "17h05" or
  // "17:05", a length in hours and minutes, a meeting length in minutes).
  void SaisirDebut(const std::string& texte);
  void SaisirDuree(const std::string& texte);
  void SaisirDureeRencontre(const std::string& texte);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void DefinirEtatFiche(int drapeaux);
  void AfficherValeurs();
  void EntrerEnEdition(int panneau);

  int mode_ = 0;
  int drapeaux_ = 0;
  bool enSaisie_ = false;
};

namespace FicCreationSessionRencontre {

// Minutes from a time or a length typed ("17h05", "17:05", "1h30", "90");
// -1 when it is none.
int MinutesDuTexte(const std::string& texte);
// The creation of a session through the dialog: true when one was made (it
// is then current).
bool CreerSessionRencontreParFiche();
// The selected session changed through the dialog in mode 1, 2 or 3.
bool ModifierSessionRencontreParFiche(int mode);

void Initialiser();

}  // namespace FicCreationSessionRencontre
}  // namespace zem
