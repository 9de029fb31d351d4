#pragma once
// The connection dialog shown at start-up on a network installation: the
// administrative entry (a user code and its password) or the teacher entry.
// Its state and checks are WinConnexion's; the dialog is made and released
// through the registry of created forms, and connects nobody when cancelled.
//
// The code and the password are typed in fields inside their panels: Return
// in the code goes on to the password, Return in the password validates.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "store/WinConnexion.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TEcranConnexion : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TEcranConnexion(QWidget* owner = nullptr);
  ~TEcranConnexion() override;

  WinConnexion::TEtatConnexion Etat;

  QWidget* Panel3;
  QRadioButton* RBModeAdministrateur;
  QRadioButton* RBModeEnseignant;
  QWidget* PanelModeAdmin;
  QLabel* LUserName;
  QWidget* PUserName;
  QLineEdit* EditUserName;
  QLabel* LPassword;
  QWidget* PPassword;
  QLineEdit* EditPassword;
  QWidget* Panel4;
  TXebsSkinButton* BAnnuler;
  TXebsSkinButton* BValider;

  void FormShow();
  void CBChoixDuMode();
  // Starts the entry of a panel: its field takes the focus, its text selected.
  void ClickOnPanel(QWidget* panel);
  void BValiderClick();

  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The state shown, then the focus it asks for.
  void Afficher();
  // The filter of the code's keys, gone before the field itself.
  QObject* filtre_ = nullptr;
};

namespace FicConnexion {

// The dialog while it exists (registered with the registry of created forms).
inline TEcranConnexion* EcranConnexion = nullptr;

// Makes the dialog with the program's skin, shows it modally and releases it.
void AfficherDialogue();

void Initialiser();
void Finaliser();

}  // namespace FicConnexion
}  // namespace zem
