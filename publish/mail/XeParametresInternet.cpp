#include "publish/mail/XeParametresInternet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesXeParametresInternet[] = {
    {"ParametresInternetTitre", "Paramètres de connexion"},
    {"ParametresInternetConfigurationEmail", "Expéditeur des courriers électroniques"},
    {"ParametresInternetServeurSortant", "Serveur de courrier sortant"},
    {"ParametresInternetRequiertAuthentification", "Mon serveur requiert une authentification"},
    {"ParametresInternetNomCompte", "Nom du compte :"},
    {"ParametresInternetMotDePasse", "Mot de passe :"},
    {"ParametresInternetNom", "Nom :"},
    {"ParametresInternetEmail", "Adresse électronique :"},
    {"ParametresInternetReply", "Adresse de réponse :"},
    {"ParametresInternetServeurSMTP", "Serveur SMTP :"},
    {"ParametresInternetPortSMTP", "Port :"},
    {"ParametresInternetConfigurationProxy", "Proxy"},
    {"ParametresInternetUtiliserProxy", "Utiliser un serveur proxy"},
    {"ParametresInternetServeurProxy", "Adresse :"},
    {"ParametresInternetPortProxy", "Port :"},
    {"ParametresInternetValider", "Valider"},
    {"FicheParametreInternetCompteSMTPVide",
     "Vous avez indiqué que votre serveur requiert une authentification : saisissez le nom du "
     "compte."},
};

QLineEdit* Saisie(QWidget* parent, const char* nom, const char* cleEtiquette, int y,
                  const std::string& valeur) {
  auto* l = new QLabel(VersQString(Traduire(cleEtiquette)), parent);
  l->setGeometry(10, y + 3, 150, 18);
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(nom));
  e->setGeometry(165, y, 240, 22);
  e->setMaxLength(static_cast<int>(ParametresInternet::LongueurMaxValeur));
  e->setText(VersQString(valeur));
  l->setBuddy(e);
  return e;
}

std::string Texte(const QLineEdit* e) { return DepuisQString(e->text()); }

}  // namespace

TXeFicheParametreInternet::TXeFicheParametreInternet(QWidget* owner, const TypeInfosInternet& infos)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("XeFicheParametreInternet"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("ParametresInternetTitre"));
  QWidget* c = Client();

  GroupBoxEmail = new QGroupBox(VersQString(Traduire("ParametresInternetConfigurationEmail")), c);
  GroupBoxEmail->setObjectName(QStringLiteral("GroupBoxEmail"));
  GroupBoxEmail->setGeometry(10, 8, 420, 112);
  EditNom = Saisie(GroupBoxEmail, "EditNom", "ParametresInternetNom", 22, infos.Nom);
  EditEmail = Saisie(GroupBoxEmail, "EditEmail", "ParametresInternetEmail", 50, infos.Email);
  EditReponse =
      Saisie(GroupBoxEmail, "EditReponse", "ParametresInternetReply", 78, infos.AdresseReponse);

  GroupBoxSMTP = new QGroupBox(VersQString(Traduire("ParametresInternetServeurSortant")), c);
  GroupBoxSMTP->setObjectName(QStringLiteral("GroupBoxSMTP"));
  GroupBoxSMTP->setGeometry(10, 126, 420, 170);
  EditServeurSMTP = Saisie(GroupBoxSMTP, "EditServeurSMTP", "ParametresInternetServeurSMTP", 22,
                           infos.ServeurSMTP);
  EditPortSMTP =
      Saisie(GroupBoxSMTP, "EditPortSMTP", "ParametresInternetPortSMTP", 50, infos.PortSMTP);
  CheckBoxRequiertAuthentification =
      new QCheckBox(VersQString(Traduire("ParametresInternetRequiertAuthentification")), GroupBoxSMTP);
  CheckBoxRequiertAuthentification->setObjectName(QStringLiteral("CheckBoxRequiertAuthentification"));
  CheckBoxRequiertAuthentification->setGeometry(10, 80, 400, 22);
  // Set before its handler is connected: no event at the opening.
  CheckBoxRequiertAuthentification->setChecked(infos.UtiliserAuthentificationSMTP);
  connect(CheckBoxRequiertAuthentification, &QCheckBox::clicked, this,
          [this] { CheckBoxRequiertAuthentificationClick(); });
  PanelAuthentification = new QWidget(GroupBoxSMTP);
  PanelAuthentification->setObjectName(QStringLiteral("PanelAuthentification"));
  PanelAuthentification->setGeometry(0, 104, 420, 62);
  EditCompte = Saisie(PanelAuthentification, "EditCompte", "ParametresInternetNomCompte", 4,
                      infos.CompteSMTP);
  EditMotDePasse = Saisie(PanelAuthentification, "EditMotDePasse", "ParametresInternetMotDePasse",
                          32, infos.MotDePasseSMTP);
  EditMotDePasse->setMaxLength(static_cast<int>(ParametresInternet::LongueurMaxMotDePasse));
  EditMotDePasse->setEchoMode(QLineEdit::Password);

  GroupBoxProxy = new QGroupBox(VersQString(Traduire("ParametresInternetConfigurationProxy")), c);
  GroupBoxProxy->setObjectName(QStringLiteral("GroupBoxProxy"));
  GroupBoxProxy->setGeometry(10, 302, 420, 112);
  CBProxy = new QCheckBox(VersQString(Traduire("ParametresInternetUtiliserProxy")), GroupBoxProxy);
  CBProxy->setObjectName(QStringLiteral("CBProxy"));
  CBProxy->setGeometry(10, 22, 400, 22);
  CBProxy->setChecked(infos.UtiliserProxy);
  connect(CBProxy, &QCheckBox::clicked, this, [this] { CBProxyMouseUp(); });
  PanelProxy = new QWidget(GroupBoxProxy);
  PanelProxy->setObjectName(QStringLiteral("PanelProxy"));
  PanelProxy->setGeometry(0, 46, 420, 62);
  EditServeurProxy = Saisie(PanelProxy, "EditServeurProxy", "ParametresInternetServeurProxy", 4,
                            infos.ServeurProxy);
  EditPortProxy =
      Saisie(PanelProxy, "EditPortProxy", "ParametresInternetPortProxy", 32, infos.PortProxy);

  ButtonValider = new TXebsSkinButton(c);
  ButtonValider->setObjectName(QStringLiteral("ButtonValider"));
  ButtonValider->SetCaption(Traduire("ParametresInternetValider"));
  ButtonValider->setGeometry(340, 424, 90, 25);
  ButtonValider->SetDefault(true);
  ButtonValider->ModalResult = mrOk;
  SetClientSize(440, 460);
  CBProxyMouseUp();
  CheckBoxRequiertAuthentificationClick();
}

TypeInfosInternet TXeFicheParametreInternet::Valeurs() const {
  TypeInfosInternet i;
  i.ServeurSMTP = Texte(EditServeurSMTP);
  i.PortSMTP = Texte(EditPortSMTP);
  i.Email = Texte(EditEmail);
  i.Nom = Texte(EditNom);
  i.AdresseReponse = Texte(EditReponse);
  i.ServeurProxy = Texte(EditServeurProxy);
  i.PortProxy = Texte(EditPortProxy);
  i.UtiliserProxy = CBProxy->isChecked();
  i.UtiliserAuthentificationSMTP = CheckBoxRequiertAuthentification->isChecked();
  i.CompteSMTP = Texte(EditCompte);
  i.MotDePasseSMTP = Texte(EditMotDePasse);
  return i;
}

void TXeFicheParametreInternet::CheckBoxRequiertAuthentificationClick() {
  const bool actif = CheckBoxRequiertAuthentification->isChecked();
  PanelAuthentification->setEnabled(actif);
  for (QWidget* w : PanelAuthentification->findChildren<QWidget*>()) w->setEnabled(actif);
}

void TXeFicheParametreInternet::CBProxyMouseUp() { PanelProxy->setEnabled(CBProxy->isChecked()); }

bool TXeFicheParametreInternet::XeSkinFormArrondieCloseQuery() {
  if (CheckBoxRequiertAuthentification->isChecked() && EditCompte->text().isEmpty()) {
    VclDialogue::AfficherMessage(true, Traduire("FicheParametreInternetCompteSMTPVide"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  return true;
}

void TXeFicheParametreInternet::done(int resultat) {
  if (!XeSkinFormArrondieCloseQuery()) {
    SetModalResult(0);
    return;
  }
  TXeSkinFormArrondie::done(resultat);
}

void TXeFicheParametreInternet::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  EditNom->setFocus();
}

namespace XeParametresInternet {

namespace {

void Editer(TypeInfosInternet& infos) {
  TXeFicheParametreInternet fiche(FenetreDeRattachement(), infos);
  fiche.ShowModal();
  infos = fiche.Valeurs();
}

}  // namespace

void EditerParametres() {
  TypeInfosInternet infos;
  ParametresInternet::RecupererInfosInternetComplet(infos, true, false);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesXeParametresInternet);
  ParametresInternet::Services.EditerParametres = &Editer;
}

void Finaliser() { ParametresInternet::Services.EditerParametres = nullptr; }

}  // namespace XeParametresInternet
}  // namespace zem
