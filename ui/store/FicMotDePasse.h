#pragma once
// The dialog in which a consultation password is typed when a base protected
// by consultation modes is opened in consultation: one masked field and two
// buttons. The checks are WinMotDePasse's; a wrong password keeps the
// dialog open with the text typed, for another try or a cancel.

#include <QLabel>
#include <QLineEdit>

#include <cstdint>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TFicheMotDePasse : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheMotDePasse(QWidget* owner = nullptr);

  // The entry asked for, set before the dialog is shown: 5, the consultation
  // password, is the only one this program uses.
  std::uint8_t Mode = 0;

  QWidget* PanelPassword;
  QLabel* LabelPassword;
  QLineEdit* Password;
  QWidget* PanelBouton;
  TXebsSkinButton* BtnOk;
  TXebsSkinButton* BtnCancel;

  void FormShow();
  void BtnOkClick();

  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;
};

namespace FicMotDePasse {

// Shows the dialog in that mode; true when it closed with OK. Any mode other
// than the consultation password's is refused without a dialog.
bool DemanderMotDePasse(std::int32_t mode);

void Initialiser();
void Finaliser();

}  // namespace FicMotDePasse
}  // namespace zem
