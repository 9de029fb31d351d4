#include "ui/skin/XebsSkinDateEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/skin/XeSkinData.h"

namespace zem {

namespace XebsSkinDateEdit {

QDate VersQDate(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  return QDate(a, m, j);
}

TDateTime DepuisQDate(const QDate& date) {
  TDateTime d = 0;
  if (!date.isValid() || !TryEncodeDate(date.year(), date.month(), date.day(), d)) return 0;
  return d;
}

}  // namespace XebsSkinDateEdit

using XebsSkinDateEdit::DepuisQDate;
using XebsSkinDateEdit::VersQDate;

namespace {

// The widest range of dates the calendars take.
const QDate PremiereDateCalendrier(1900, 1, 1);
const QDate DerniereDateCalendrier(2999, 12, 31);

QDate BorneDate(TDateTime date, const QDate& defaut) {
  return date == 0 ? defaut : VersQDate(date);
}

// The French way of the program's calendars, whatever the machine's.
void FranciserCalendrier(QWidget* w) { w->setLocale(QLocale(QLocale::French, QLocale::France)); }

}  // namespace

TXebsSkinMonthCalendar::TXebsSkinMonthCalendar(QWidget* parent)
    : QCalendarWidget(parent), TXeCustomSkinnable(this) {
  FranciserCalendrier(this);
  setFirstDayOfWeek(Qt::Monday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setDateRange(PremiereDateCalendrier, DerniereDateCalendrier);
  connect(this, &QCalendarWidget::clicked, this, [this] {
    if (OnClick) OnClick(*this);
  });
}

TDateTime TXebsSkinMonthCalendar::Date() const { return DepuisQDate(selectedDate()); }

void TXebsSkinMonthCalendar::SetDate(TDateTime date) { setSelectedDate(VersQDate(date)); }

void TXebsSkinMonthCalendar::SetMinDate(TDateTime date) {
  setMinimumDate(BorneDate(date, PremiereDateCalendrier));
}

void TXebsSkinMonthCalendar::SetMaxDate(TDateTime date) {
  setMaximumDate(BorneDate(date, DerniereDateCalendrier));
}

void TXebsSkinMonthCalendar::SetPremierJourSemaine(int jour) {
  setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(jour < 1 || jour > 7 ? 1 : jour));
}

TXebsSkinDateEdit::TXebsSkinDateEdit(QWidget* parent)
    : QDateEdit(parent), TXeCustomSkinnable(this), calendrier_(new TXebsSkinMonthCalendar) {
  FranciserCalendrier(this);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCalendarWidget(calendrier_);  // the edit owns it
  setDateRange(PremiereDateCalendrier, DerniereDateCalendrier);
  connect(this, &QDateEdit::dateChanged, this, [this] {
    if (OnDateChange) OnDateChange(*this);
  });
}

TDateTime TXebsSkinDateEdit::Date() const { return DepuisQDate(date()); }

void TXebsSkinDateEdit::SetDate(TDateTime d) { setDate(VersQDate(d)); }

void TXebsSkinDateEdit::SetDateSansEvenement(TDateTime d) {
  const QSignalBlocker bloqueur(this);
  setDate(VersQDate(d));
}

void TXebsSkinDateEdit::SetMinDate(TDateTime d) {
  // The edit's range bounds its calendar too; a date the bounds move is not
  // a change of the user's.
  const QSignalBlocker bloqueur(this);
  setMinimumDate(BorneDate(d, PremiereDateCalendrier));
}

void TXebsSkinDateEdit::SetMaxDate(TDateTime d) {
  const QSignalBlocker bloqueur(this);
  setMaximumDate(BorneDate(d, DerniereDateCalendrier));
}

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* parent)
    : QDateEdit(parent), TXeCustomSkinnable(this) {
  hide();
  FranciserCalendrier(this);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCalendarWidget(new TXebsSkinMonthCalendar);
  setDateRange(PremiereDateCalendrier, DerniereDateCalendrier);
  Saisies::EtatSaisie() = 0;
  Saisies::ChampSkinne() = this;
}

TChampsSkinSaisieDate::~TChampsSkinSaisieDate() {
  if (Saisies::ChampSkinne() == this) Saisies::ChampSkinne() = nullptr;
}

TDateTime TChampsSkinSaisieDate::Date() const { return DepuisQDate(date()); }

void TChampsSkinSaisieDate::SetDate(TDateTime d) { setDate(VersQDate(d)); }

void TChampsSkinSaisieDate::SetMinDate(TDateTime d) {
  setMinimumDate(BorneDate(d, PremiereDateCalendrier));
}

void TChampsSkinSaisieDate::SetMaxDate(TDateTime d) {
  setMaximumDate(BorneDate(d, DerniereDateCalendrier));
}

void TChampsSkinSaisieDate::Placer(const QRect& Rect) {
  setGeometry(Rect);
  show();
  raise();
  setFocus();
}

bool TChampsSkinSaisieDate::OffrirTouche(QKeyEvent* e) {
  return Saisies::OffrirToucheChamp(e, ProcTouche, false, false, ToucheFinale, false);
}

bool TChampsSkinSaisieDate::event(QEvent* e) {
  if (Saisies::IntercepterTabulation(e, [this](QKeyEvent* k) { OffrirTouche(k); })) return true;
  return QDateEdit::event(e);
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Saisies::EtatSaisie() |= Saisies::esAnnulee;
    e->accept();
    return;
  }
  if (OffrirTouche(e)) return;
  QDateEdit::keyPressEvent(e);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* e) {
  QDateEdit::focusOutEvent(e);
  // The drop-down calendar takes the focus without ending the entry.
  if (e->reason() == Qt::PopupFocusReason) return;
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (etat == 0) etat |= Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur;
}

}  // namespace zem
