#include "ui/lists/FicSaisieNumerique.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace DSaisieNumerique {

using Traduction::Traduire;

const Traduction::TTexte TextesSaisieNumerique[] = {
    {"FicSaisieNumeriqueTitre", "Saisie d'un nombre"},
    {"FicSaisieNumeriqueEffectifParGroupe", "Nombre d'élèves par groupe :"},
    {"FicSaisieNumeriqueNombre", "Nombre :"},
    {"FicSaisieNumeriqueDuree", "Durée (en minutes) :"},
    {"FicSaisieNumeriqueValider", "Valider"},
    {"FicSaisieNumeriqueAnnuler", "Annuler"},
};

constexpr int Bord = 6;

}  // namespace DSaisieNumerique

using namespace DSaisieNumerique;

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheFenetreSaisie"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  LabelSaisie = new QLabel(c);
  LabelSaisie->setObjectName(QStringLiteral("LabelSaisie"));
  EditNombre = new QLineEdit(c);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  EditNombre->setValidator(new QIntValidator(0, 999, EditNombre));
  EditNombre->setMaxLength(3);
  EditNombre->setAlignment(Qt::AlignRight);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicSaisieNumeriqueValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicSaisieNumeriqueAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });
  QObject::connect(EditNombre, &QLineEdit::returnPressed, this, [this] { SetModalResult(mrOk); });
}

void TFicheFenetreSaisie::Preparer(std::uint8_t option, std::int32_t valeur) {
  SetCaption(Traduire("FicSaisieNumeriqueTitre"));
  LabelSaisie->setText(VersQString(Traduire(option == FicSaisieNumerique::OptionEffectifParGroupe
                                                ? "FicSaisieNumeriqueEffectifParGroupe"
                                            : option == FicSaisieNumerique::OptionDureeMinutes
                                                ? "FicSaisieNumeriqueDuree"
                                                : "FicSaisieNumeriqueNombre")));
  EditNombre->setText(VersQString(IntToStr(std::clamp(valeur, 0, 999))));
  EditNombre->selectAll();
  const int hb = std::max(BtnValider->sizeHint().height(), 22);
  const int lb = std::max(BtnValider->sizeHint().width(), 80);
  const int largeur = 2 * lb + 4 + 2 * Bord;
  LabelSaisie->setGeometry(Bord, Bord, largeur - 2 * Bord, 18);
  EditNombre->setGeometry(largeur - Bord - 60, Bord + 22, 60, 22);
  BtnValider->setGeometry(largeur - Bord - lb, Bord + 52, lb, hb);
  BtnAnnuler->setGeometry(largeur - Bord - 2 * lb - 4, Bord + 52, lb, hb);
  BtnValider->setDefault(true);
  SetClientSize(largeur, Bord + 52 + hb + Bord);
  EditNombre->setFocus();
}

std::int32_t TFicheFenetreSaisie::Valeur() const {
  return StrToIntDef(DepuisQString(EditNombre->text().trimmed()), 0);
}

namespace FicSaisieNumerique {

std::int32_t SaisirNombre(const QRect& rectangle, std::uint8_t option, std::int32_t& valeur) {
  TFicheFenetreSaisie fiche(FenetrePrincipaleVisible());
  fiche.Preparer(option, valeur);
  if (!rectangle.isNull()) fiche.move(rectangle.topLeft());
  const std::int32_t resultat = fiche.ShowModal();
  if (resultat == mrOk) valeur = fiche.Valeur();
  return resultat;
}

void Initialiser() { Traduction::AjouterTextes(TextesSaisieNumerique); }

}  // namespace FicSaisieNumerique
}  // namespace zem
