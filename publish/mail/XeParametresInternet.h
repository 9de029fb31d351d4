#pragma once
// The dialog of the user's Internet settings: the sender, the outgoing mail
// server with its authentication, the proxy. It shows the values it is given
// and gives back those typed; closing it either way keeps them, except that
// it will not close while authentication is asked for with no account.

#include "publish/mail/ParametresInternet.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QLabel;

namespace zem {

class TXebsSkinButton;

class TXeFicheParametreInternet : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TXeFicheParametreInternet(QWidget* owner, const TypeInfosInternet& infos);

  // The values the boxes hold.
  TypeInfosInternet Valeurs() const;
  // False, with its message, when authentication is ticked and the account
  // is empty.
  bool XeSkinFormArrondieCloseQuery();
  void CheckBoxRequiertAuthentificationClick();
  void CBProxyMouseUp();

  QGroupBox *GroupBoxEmail, *GroupBoxSMTP, *GroupBoxProxy;
  QLineEdit *EditNom, *EditEmail, *EditReponse, *EditServeurSMTP, *EditPortSMTP;
  QCheckBox* CheckBoxRequiertAuthentification;
  QWidget* PanelAuthentification;
  QLineEdit *EditCompte, *EditMotDePasse;
  QCheckBox* CBProxy;
  QWidget* PanelProxy;
  QLineEdit *EditServeurProxy, *EditPortProxy;
  TXebsSkinButton* ButtonValider;

 protected:
  void done(int resultat) override;
  void showEvent(QShowEvent* e) override;
};

namespace XeParametresInternet {

// The main menu's command: the settings shown whatever they hold.
void EditerParametres();

void Initialiser();
void Finaliser();

}  // namespace XeParametresInternet
}  // namespace zem
