/*
 * Asks for a group's name in a modal window: SaisirNomGroupe fills the field with the default,
 * shows the window and reads the field back when the result is mrOk, which both the OK button and
 * Enter give.
 */
#include "ui/lists/FicSsGrp.h"

#include <QLineEdit>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace FicSsGrp {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicSsGrpCaption", "Saisissez le nom du groupe"},
    {"FicSsGrpCancelBtn", "&Fermer"},
    {"FicSsGrpOKBtn", "&Valider"},
};

}  // namespace

void SaisirNomGroupe(const std::string& defaut, std::string& nom) {
  TFicheSaisieGroupe fiche(FenetreDeRattachement());
  fiche.SaisieNomGroupe->setText(VersQString(defaut));
  // Cleared after the default has been copied into the field, so a caller may pass the same string
  // for both arguments. An empty result means either a cancel or an empty field that was
  // validated.
  nom.clear();
  if (fiche.ShowModal() == mrOk) nom = DepuisQString(fiche.SaisieNomGroupe->text());
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace FicSsGrp

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheSaisieGroupe"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  SaisieNomGroupe = new QLineEdit(c);
  SaisieNomGroupe->setObjectName(QStringLiteral("SaisieNomGroupe"));
  // Also cuts a longer default name to its first 16 characters.
  SaisieNomGroupe->setMaxLength(16);
  SaisieNomGroupe->setGeometry(8, 2, 193, 23);
  CancelBtn = new TXebsSkinButton(c);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->SetCaption(Traduction::Traduire("FicSsGrpCancelBtn"));
  CancelBtn->setGeometry(8, 34, 90, 25);
  OKBtn = new TXebsSkinButton(c);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->SetCaption(Traduction::Traduire("FicSsGrpOKBtn"));
  OKBtn->setGeometry(111, 34, 90, 25);
  SetCaption(Traduction::Traduire("FicSsGrpCaption"));
  SetClientSize(207, 65);
  QObject::connect(CancelBtn, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  // No check is made on the name, so an empty one is validated like any other.
  QObject::connect(OKBtn, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(SaisieNomGroupe, &QLineEdit::returnPressed, this, [this] { SetModalResult(mrOk); });
  SaisieNomGroupe->setFocus();
}

}  // namespace zem
