/*
 * Lets the user pick a date in a modal calendar window and reports 1 when it is validated, 2
 * otherwise. SaisirDate places the window inside the frame given by CadrePrincipal, either where
 * the user last left it for the same share of the width or where Emplacement computes. The
 * remembered places live in a static map that Initialiser and Finaliser empty. Initialiser also
 * registers the button texts that SaisirDate looks up by key.
 */
#include "ui/skin/FicDateTimePicker.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <map>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::FicDateTimePicker {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicDateTimePickerValider", "Valider"},
    {"FicDateTimePickerAnnuler", "Annuler"},
};

// The place the user left the window at, by share of the width: the same
// pop-up opens there again.
std::map<int, QPoint>& PlacesLaissees() {
  static std::map<int, QPoint> places;
  return places;
}

QRect CadrePrincipal() {
  QWidget* principale = QApplication::activeWindow();
  QRect cadre = principale ? principale->frameGeometry() : QRect();
  // With no active window, or one with an empty frame, the primary screen's available area serves
  // instead.
  if (cadre.isEmpty())
    if (QScreen* ecran = QGuiApplication::primaryScreen()) cadre = ecran->availableGeometry();
  return cadre;
}

QPoint DansLeCadre(const QRect& cadre, const QSize& taille, QPoint p) {
  // QRect::right() is left + width - 1, hence the + 1: in a frame from 0 of width 1000, a window
  // 300 wide may start from 0 to 700. The inner max keeps the upper bound from falling below the
  // lower one, which std::clamp requires, so a window wider than the frame starts at its left
  // edge.
  p.setX(std::clamp(p.x(), cadre.left(), std::max(cadre.left(), cadre.right() + 1 - taille.width())));
  p.setY(std::clamp(p.y(), cadre.top(), std::max(cadre.top(), cadre.bottom() + 1 - taille.height())));
  return p;
}

}  // namespace

QPoint Emplacement(const QRect& principale, const QSize& taille, int position) {
  const int part = std::clamp(position, 0, 100);
  // The window is centred on the share of the width, a quarter of the way down. In a frame of 1000
  // by 800 at (0, 0), a window 300 wide at position 50 goes to (350, 200); at position 100, x
  // would be 850 and is brought back to 700.
  const QPoint p(principale.left() + principale.width() * part / 100 - taille.width() / 2,
                 principale.top() + principale.height() / 4);
  return DansLeCadre(principale, taille, p);
}

std::int32_t SaisirDate(TDateTime& date, const std::string& titre, int position,
                        TDateTime limiteHaute, TDateTime limiteBasse) {
  // A menu left open would take the clicks meant for the window.
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  QWidget* principale = QApplication::activeWindow();
  QDialog d(principale);
  d.setObjectName(QStringLiteral("FicDateTimePicker"));
  d.setWindowTitle(VersQString(titre));
  auto* calendrier = new TXebsSkinMonthCalendar(&d);
  calendrier->setObjectName(QStringLiteral("Calendrier"));
  calendrier->SetPremierJourSemaine(1);
  calendrier->setGridVisible(true);
  calendrier->SetMinDate(limiteBasse);
  calendrier->SetMaxDate(limiteHaute);
  // A date of 0 or less counts as none given, and the calendar then opens on Date().
  calendrier->SetDate(date > 0 ? date : Date());
  auto* boutons = new QDialogButtonBox(&d);
  boutons->setObjectName(QStringLiteral("Boutons"));
  QPushButton* valider = boutons->addButton(VersQString(Traduction::Traduire("FicDateTimePickerValider")),
                                            QDialogButtonBox::AcceptRole);
  valider->setObjectName(QStringLiteral("BtnValider"));
  boutons->addButton(VersQString(Traduction::Traduire("FicDateTimePickerAnnuler")),
                     QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("BtnAnnuler"));
  QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  // A double click or Enter on a day chooses it.
  QObject::connect(calendrier, &QCalendarWidget::activated, &d, &QDialog::accept);
  auto* disposition = new QVBoxLayout(&d);
  disposition->addWidget(calendrier);
  disposition->addWidget(boutons);
  // The size must be settled first, since the placement below uses d.size().
  d.adjustSize();
  const QRect cadre = CadrePrincipal();
  const int part = std::clamp(position, 0, 100);
  const auto laissee = PlacesLaissees().find(part);
  // A remembered place is fitted again, because the frame may have moved or shrunk since.
  d.move(laissee != PlacesLaissees().end() ? DansLeCadre(cadre, d.size(), laissee->second)
                                           : Emplacement(cadre, d.size(), part));
  calendrier->setFocus();
  const int resultat = d.exec();
  // Kept after a cancel too, under the clamped share, so positions 100 and 120 have one place in
  // common.
  PlacesLaissees()[part] = d.pos();
  // The caller's date is left untouched here.
  if (resultat != QDialog::Accepted) return 2;
  date = calendrier->Date();
  return 1;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  PlacesLaissees().clear();
}

void Finaliser() { PlacesLaissees().clear(); }

}  // namespace zem::FicDateTimePicker
