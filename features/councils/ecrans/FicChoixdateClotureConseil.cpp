/*
 * Runs a modal calendar and returns the picked day through a reference, with 0 standing for no
 * date. ChoisirDateCloture places, bounds and preselects the dialog before running it; the click
 * handlers store their result in DateChoisie and then accept, and the caller's date is replaced
 * only after that acceptance. A static pointer gives access to the dialog while it is running.
 */
#include "features/councils/ecrans/FicChoixdateClotureConseil.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesChoixDate[] = {
    {"FicChoixdateClotureConseilTitre", "Date de clôture des notes"},
    {"FicChoixdateClotureConseilAucuneDate", "Aucune date"},
    {"WinConstOK", "OK"},
    {"WinConstAnnuler", "Annuler"},
};

// The fractional part of a TDateTime is the time of day; floor removes it, so 45000.75 is decoded
// as day 45000.
QDate VersQDate(TDateTime d) {
  int a = 0, m = 0, j = 0;
  DecodeDate(std::floor(d), a, m, j);
  return QDate(a, m, j);
}

TDateTime DepuisQDate(const QDate& d) {
  TDateTime r = 0;
  TryEncodeDate(d.year(), d.month(), d.day(), r);
  return r;
}

// Returns a reference to the static pointer, so the same function serves to set, clear and read
// it.
TFicheChoixDateClotureConseil*& CouranteChoixDate() {
  static TFicheChoixDateClotureConseil* f = nullptr;
  return f;
}

}  // namespace

TFicheChoixDateClotureConseil::TFicheChoixDateClotureConseil(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheChoixDateClotureConseil"));
  setWindowTitle(VersQString(Traduire("FicChoixdateClotureConseilTitre")));
  auto* v = new QVBoxLayout(this);
  Calendrier = new QCalendarWidget(this);
  Calendrier->setObjectName(QStringLiteral("Calendrier"));
  Calendrier->setGridVisible(true);
  v->addWidget(Calendrier);
  auto* h = new QHBoxLayout();
  BtnAucuneDate = new QPushButton(VersQString(Traduire("FicChoixdateClotureConseilAucuneDate")), this);
  BtnAucuneDate->setObjectName(QStringLiteral("BtnAucuneDate"));
  BtnCancel = new QPushButton(VersQString(Traduire("WinConstAnnuler")), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  BtnOk = new QPushButton(VersQString(Traduire("WinConstOK")), this);
  BtnOk->setObjectName(QStringLiteral("BtnOk"));
  BtnOk->setDefault(true);
  h->addWidget(BtnAucuneDate);
  h->addStretch();
  h->addWidget(BtnCancel);
  h->addWidget(BtnOk);
  v->addLayout(h);
  connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(BtnAucuneDate, &QPushButton::clicked, this, [this] { BtnAucuneClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Activating a day in the calendar, by double click or Enter, validates at once, as OK does.
  connect(Calendrier, &QCalendarWidget::activated, this, [this] { BtnOkClick(); });
}

void TFicheChoixDateClotureConseil::BtnOkClick() {
  // Stored before accept, which ends the exec loop whose caller then reads DateChoisie.
  DateChoisie = DepuisQDate(Calendrier->selectedDate());
  accept();
}

void TFicheChoixDateClotureConseil::BtnAucuneClick() {
  DateChoisie = 0;
  accept();
}

namespace FicChoixdateClotureConseil {

bool ChoisirDateCloture(QPoint point, TDateTime& date, bool aucuneDatePermise, TDateTime premiere,
                        TDateTime derniere, const char* cleTitre) {
  TFicheChoixDateClotureConseil fiche(QApplication::activeWindow());
  if (cleTitre) fiche.setWindowTitle(VersQString(Traduire(cleTitre)));
  // The size must be settled, title included, before the position is computed from width and
  // height.
  fiche.adjustSize();
  QWidget* principale = QApplication::activeWindow();
  if (!point.isNull() && principale) {
    // Kept inside the main window.
    const QRect r = principale->frameGeometry();
    // The left and top edges win when the dialog is larger than the window. With a frame from 100
    // to 900, a dialog 300 wide and a point at 800, x becomes min(800, 600) = 600. A point of (0,
    // 0) counts as null and takes the centred branch.
    const int x = std::max(r.left(), std::min(point.x(), r.right() - fiche.width()));
    const int y = std::max(r.top(), std::min(point.y(), r.bottom() - fiche.height()));
    fiche.move(x, y);
  } else if (const QScreen* ecran = QApplication::primaryScreen()) {
    fiche.move(ecran->availableGeometry().center() - fiche.rect().center());
  }
  if (premiere > 0) fiche.Calendrier->setMinimumDate(VersQDate(premiere));
  if (derniere > 0) fiche.Calendrier->setMaximumDate(VersQDate(derniere));
  fiche.BtnAucuneDate->setEnabled(aucuneDatePermise);
  // With a date of 0 nothing is selected here and the calendar keeps its own initial day.
  if (date > 0) fiche.Calendrier->setSelectedDate(VersQDate(date));
  fiche.DateChoisie = date;
  CouranteChoixDate() = &fiche;
  const bool ok = fiche.exec() == QDialog::Accepted;
  // Cleared before the local dialog is destroyed, so FicheCourante never returns a dangling
  // pointer.
  CouranteChoixDate() = nullptr;
  if (ok) date = fiche.DateChoisie;
  return ok;
}

TFicheChoixDateClotureConseil* FicheCourante() { return CouranteChoixDate(); }

void Initialiser() { Traduction::AjouterTextes(TextesChoixDate); }

}  // namespace FicChoixdateClotureConseil
}  // namespace zem
