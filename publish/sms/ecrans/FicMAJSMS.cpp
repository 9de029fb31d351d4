/*
 * Asks for a range of dates within the current year and has the SMS batch update the statuses of
 * the messages sent in it. MettreAJourStatuts, run from a menu command, owns the form for the
 * length of the modal dialogue, reads both dates once it is accepted, and refreshes the sent-SMS
 * display only if that is the one in front.
 */
#include "publish/sms/ecrans/FicMAJSMS.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cmath>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinPreference.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

const Traduction::TTexte TextesMajSMS[] = {
    {"FicMAJSMSTitre", "Mettre à jour les SMS"},
    {"FicMAJSMSDateDebut", "SMS envoyés à partir du"},
    {"FicMAJSMSDateFin", "jusqu'au"},
    {"FicMAJSMSAnnuler", "Annuler"},
    {"FicMAJSMSTelecharger", "Télécharger"},
};

using Traduction::Traduire;

// The buttons are placed from these sizes: download spans x 190 to 285 and cancel 290 to 385, both
// from y 90 to 115.
constexpr int LargeurMajSMS = 397, HauteurMajSMS = 127;

}  // namespace

TFicheMajSMS::TFicheMajSMS(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheMajSMS"));
  SetCaption(Traduire("FicMAJSMSTitre"));
  QWidget* c = Client();
  const auto etiquette = [c](const char* nom, const char* cle, int y) {
    auto* l = new QLabel(c);
    l->setObjectName(VersQString(nom));
    l->setText(VersQString(Traduire(cle)));
    l->setGeometry(16, y, 200, 22);
    return l;
  };
  const auto date = [c](const char* nom, int y) {
    auto* d = new TXebsSkinDateEdit(c);
    d->setObjectName(VersQString(nom));
    d->Calendrier()->SetPremierJourSemaine(1);
    d->setGeometry(230, y, 100, 22);
    return d;
  };
  LabelDateDebut = etiquette("LabelDateDebut", "FicMAJSMSDateDebut", 14);
  ChoixDateDebut = date("ChoixDateDebut", 14);
  LabelDateFin = etiquette("LabelDateFin", "FicMAJSMSDateFin", 46);
  ChoixDateFin = date("ChoixDateFin", 46);
  const auto bouton = [c](const char* nom, const char* cle, int resultat, int x) {
    auto* b = new TXebsSkinButton(c);
    b->setObjectName(VersQString(nom));
    b->SetCaption(Traduire(cle));
    b->ModalResult = resultat;
    b->setGeometry(x, HauteurMajSMS - 37, 95, 25);
    return b;
  };
  BtnTelecharger = bouton("BtnTelecharger", "FicMAJSMSTelecharger", mrOk, LargeurMajSMS - 2 * 95 - 17);
  BtnAnnuler = bouton("BtnAnnuler", "FicMAJSMSAnnuler", mrCancel, LargeurMajSMS - 95 - 12);
  BtnAnnuler->Cancel = true;
  SetClientSize(LargeurMajSMS, HauteurMajSMS);
}

TDateTime TFicheMajSMS::DateDebut() const { return ChoixDateDebut->Date(); }
TDateTime TFicheMajSMS::DateFin() const { return ChoixDateFin->Date(); }

void TFicheMajSMS::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  XeSkinFormArrondieShow();
}

// Runs at each showing, so dates picked earlier are replaced by the bounds of the current year.
void TFicheMajSMS::XeSkinFormArrondieShow() {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // Rounded down to drop any time of day, leaving whole dates as bounds.
  const TDateTime premiere = std::floor(b.DateDebutAnnee), derniere = std::floor(b.DateFinAnnee);
  for (TXebsSkinDateEdit* d : {ChoixDateDebut, ChoixDateFin}) {
    // The lower bound is opened first, so the new maximum cannot fall below a minimum left from
    // another year; the real minimum follows.
    d->SetMinDate(0);
    d->SetMaxDate(derniere);
    d->SetMinDate(premiere);
  }
  ChoixDateDebut->SetDateSansEvenement(premiere);
  ChoixDateFin->SetDateSansEvenement(derniere);
  if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect r = ecran->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  BtnTelecharger->setFocus();
}

namespace {

// The program's application, when there is one.
TApplicationZem* Application() {
  return TApplicationCorvane::Existe()
             ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
             : nullptr;
}

}  // namespace

namespace FicMAJSMS {

void MettreAJourStatuts() {
  TFicheMajSMS* fiche = nullptr;
  if (TApplicationZem* a = Application())
    a->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TFicheMajSMS;
  // Takes ownership whichever way the form was created, so each return below destroys it.
  std::unique_ptr<TFicheMajSMS> garde(fiche);
  if (fiche->ShowModal() != mrOk) return;
  // Nothing is refreshed when the update reports failure.
  if (!TWinEnvoiSMS::MiseAJourGlobale(fiche->DateDebut(), fiche->DateFin())) return;
  const TApplicationZem* a = Application();
  IFicheAffichage* courante = a ? a->FicheAffichageCourante() : nullptr;
  // The test on Instance is needed: with no application and no display both pointers are null and
  // would compare equal, and the call below would go through a null pointer.
  if (FicAffSMSEnvoyes::Instance && courante == FicAffSMSEnvoyes::Instance)
    FicAffSMSEnvoyes::Instance->Actualiser(0);
}

void Initialiser() {
  // The menu operation is found by this name; the number it is given is ignored.
  Traduction::AjouterTextes(TextesMajSMS);
  WinCommandesMenus::DefinirOperation("TFicheMajSMS.MettreAJourStatuts",
                                      [](std::int32_t) { MettreAJourStatuts(); });
}

}  // namespace FicMAJSMS
}  // namespace zem
