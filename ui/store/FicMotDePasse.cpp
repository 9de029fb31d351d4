/*
 * Asks the user for a consultation password and reports whether it was accepted.
 * DemanderMotDePasse, which Initialiser hooks into WinFichier::Services, builds the dialog, sets
 * Mode and runs it modally. The show event then completes the layout and texts for that mode, and
 * a click on OK passes the typed text to WinMotDePasse::Valider. A non-zero answer closes the
 * dialog with mrOk, which becomes the function's true.
 */
#include "ui/store/FicMotDePasse.h"

#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "store/ModesConsultation.h"
#include "store/Secret.h"
#include "store/WinFichier.h"
#include "store/WinMotDePasse.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

constexpr int LargeurMotDePasse = 300;

}  // namespace

TFicheMotDePasse::TFicheMotDePasse(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheMotDePasse"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  PanelPassword = new QWidget(c);
  PanelPassword->setObjectName(QStringLiteral("PanelPassword"));
  PanelPassword->setGeometry(0, 0, LargeurMotDePasse, 64);
  LabelPassword =
      Label(PanelPassword, "LabelPassword", "", QRect(12, 10, LargeurMotDePasse - 24, 18));
  Password =
      Saisie(PanelPassword, "Password", static_cast<int>(ModesConsultation::LongueurMotDePasse),
             true, QRect(12, 30, LargeurMotDePasse - 24, 22));
  PanelBouton = new QWidget(c);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  PanelBouton->setGeometry(0, 64, LargeurMotDePasse, 41);
  // BtnOk carries mrNone because its click must not close the dialog by itself: BtnOkClick decides
  // after the check. With a width of 300, BtnOk starts at 134 and BtnCancel at 213, so the latter
  // ends at 288, in line with the right edge of the field.
  BtnOk = Bouton(PanelBouton, "BtnOk", Traduction::Traduire("WinConstOK"), mrNone,
                 QRect(LargeurMotDePasse - 2 * 79 - 8, 8, 75, 25));
  BtnCancel = Bouton(PanelBouton, "BtnCancel", Traduction::Traduire("WinConstAnnuler"), mrCancel,
                     QRect(LargeurMotDePasse - 79 - 8, 8, 75, 25));
  BtnCancel->Cancel = true;
  connect(BtnOk, &QAbstractButton::clicked, this, &TFicheMotDePasse::BtnOkClick);
  SetClientSize(LargeurMotDePasse, PanelPassword->height() + PanelBouton->height());
}

void TFicheMotDePasse::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheMotDePasse::FormShow() {
  // Mode is read here and not in the constructor, since the caller sets it on the finished object.
  if (Mode != WinMotDePasse::ModeConsultation) return;
  PanelPassword->show();
  PanelBouton->show();
  SetClientSize(LargeurMotDePasse, PanelPassword->height() + PanelBouton->height());
  SetCaption(Traduction::Traduire("FicMotDePasseSaisie"));
  LabelPassword->setText(VersQString(Traduction::Traduire("FicMotDePassePourConsultation")));
  BtnOk->SetDefault(true);
  Password->setFocus();
}

void TFicheMotDePasse::BtnOkClick() {
  if (Mode != WinMotDePasse::ModeConsultation) return;
  const Secret::TTexteClair saisi(DepuisQString(Password->text()));
  if (WinMotDePasse::Valider(saisi.Texte()) != 0) {
    SetModalResult(mrOk);
  } else {
    // Another try: the text stays as typed.
    SetModalResult(mrNone);
    Password->setFocus();
  }
}

void TFicheMotDePasse::done(int resultat) {
  // The field is emptied whatever the result, so the typed password does not stay in it after
  // closing. BtnOkClick has already read it by then.
  Password->clear();
  TXeSkinFormArrondie::done(resultat);
}

namespace FicMotDePasse {

bool DemanderMotDePasse(std::int32_t mode) {
  if (mode != WinMotDePasse::ModeConsultation) return false;
  TFicheMotDePasse fiche(FenetreDeRattachement());
  // Set before ShowModal, because FormShow and BtnOkClick do nothing in another mode. The
  // narrowing cast loses nothing after the test above.
  fiche.Mode = static_cast<std::uint8_t>(mode);
  return fiche.ShowModal() == mrOk;
}

void Initialiser() { WinFichier::Services.DemanderMotDePasse = &DemanderMotDePasse; }

void Finaliser() { WinFichier::Services.DemanderMotDePasse = nullptr; }

}  // namespace FicMotDePasse
}  // namespace zem
