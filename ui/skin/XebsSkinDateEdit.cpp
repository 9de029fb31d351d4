#include "ui/skin/XebsSkinDateEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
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

namespace {

const Traduction::TTexte TextesXebsSkinDateEdit[] = {
    {"XebsSkinDateEditDateInvalide",
     "« %s » n'est pas une date : saisissez le jour, le mois et l'année (jj/mm/aaaa)."},
    {"XebsSkinDateEditHorsLimites", "La date doit être comprise entre le %s et le %s."},
    {"XebsSkinDateEditTitre", "Date refusée"},
};

bool EstChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool TaperSurMasque(QDateEdit& edit, QLineEdit& ligne, const QKeyEvent& touche) {
  if (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const QString frappe = touche.text();
  if (frappe.size() != 1 || edit.isReadOnly()) return false;
  const QChar c = frappe.front();
  const bool chiffre = EstChiffre(c);
  if (!chiffre && c != QLatin1Char('/') && c != QLatin1Char('.') && c != QLatin1Char('-'))
    return false;
  QString texte = ligne.text();
  const int longueur = static_cast<int>(texte.size());
  int position = ligne.hasSelectedText() ? ligne.selectionStart() : ligne.cursorPosition();
  if (chiffre) {
    // Over the next digit place; past the last one the key does nothing.
    while (position < longueur && !EstChiffre(texte[position])) ++position;
    if (position < longueur) {
      texte[position] = c;
      ++position;
    }
  } else if (position > 0 && position < longueur && EstChiffre(texte[position - 1])) {
    // A separator typed within a part of the date goes to the start of the
    // next one (at the start of a part, it is the one just stepped over).
    while (position < longueur && EstChiffre(texte[position])) ++position;
  }
  while (position < longueur && !EstChiffre(texte[position])) ++position;
  // Out of the toolkit's sight, which would mend a part typed half-way (a
  // day 35 on the way to 31, a 31 February on the way to 31 March) at each
  // change of the text or move of the cursor: the text is read when the
  // entry ends.
  const QSignalBlocker bloqueur(&ligne);
  const QValidator* validateur = ligne.validator();
  ligne.setValidator(nullptr);
  if (texte != ligne.text()) ligne.setText(texte);
  ligne.setCursorPosition(position);
  ligne.setValidator(validateur);
  return true;
}

std::string RaisonRefus(const QDateEdit& edit, const QString& texte) {
  const QDate date = QDate::fromString(texte, edit.displayFormat());
  if (!date.isValid())
    return Traduction::TraduireFormat("XebsSkinDateEditDateInvalide", DepuisQString(texte));
  if (date < edit.minimumDate() || date > edit.maximumDate())
    return Traduction::TraduireFormat(
        "XebsSkinDateEditHorsLimites",
        DepuisQString(edit.minimumDate().toString(edit.displayFormat())),
        DepuisQString(edit.maximumDate().toString(edit.displayFormat())));
  return {};
}

bool TerminerSaisie(QDateEdit& edit, QLineEdit& ligne) {
  const std::string raison = RaisonRefus(edit, ligne.text());
  if (raison.empty()) {
    // Taken at once, whatever the toolkit made of the text on its way.
    edit.setDate(QDate::fromString(ligne.text(), edit.displayFormat()));
    return true;
  }
  ligne.setText(edit.date().toString(edit.displayFormat()));
  VclDialogue::AfficherMessage(true, raison, Traduction::Traduire("XebsSkinDateEditTitre"),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
  return false;
}

void Initialiser() { Traduction::AjouterTextes(TextesXebsSkinDateEdit); }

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
  // What is typed stands as typed until the entry ends.
  setKeyboardTracking(false);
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

void TXebsSkinDateEdit::keyPressEvent(QKeyEvent* e) {
  if (XebsSkinDateEdit::TaperSurMasque(*this, *lineEdit(), *e)) {
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter ends the entry of the field, taken or refused, and nothing more:
    // the window's default button is not pressed (a window closed by the
    // Enter that validates a date is not what the user asked).
    if (XebsSkinDateEdit::TerminerSaisie(*this, *lineEdit())) QDateEdit::keyPressEvent(e);
    e->accept();
    return;
  }
  QDateEdit::keyPressEvent(e);
}

void TXebsSkinDateEdit::focusOutEvent(QFocusEvent* e) {
  // The drop-down calendar takes the focus without ending the entry.
  if (e->reason() != Qt::PopupFocusReason) XebsSkinDateEdit::TerminerSaisie(*this, *lineEdit());
  QDateEdit::focusOutEvent(e);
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
  setKeyboardTracking(false);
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
  if (XebsSkinDateEdit::TaperSurMasque(*this, *lineEdit(), *e)) {
    e->accept();
    return;
  }
  // A date refused is not validated: the entry goes on.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      !XebsSkinDateEdit::TerminerSaisie(*this, *lineEdit())) {
    e->accept();
    return;
  }
  if (OffrirTouche(e)) return;
  QDateEdit::keyPressEvent(e);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* e) {
  // The drop-down calendar takes the focus without ending the entry.
  if (e->reason() == Qt::PopupFocusReason) {
    QDateEdit::focusOutEvent(e);
    return;
  }
  XebsSkinDateEdit::TerminerSaisie(*this, *lineEdit());
  QDateEdit::focusOutEvent(e);
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (etat == 0) etat |= Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur;
}

bool XebsSkinDateEdit::SaisirDate(QWidget* Proprietaire, const QRect& Rect, TDateTime& Date,
                                  TDateTime Premiere, TDateTime Derniere) {
  if (Saisies::SaisieEnCours()) {
    Saisies::TerminerSaisieEnCours(false);
    return false;
  }
  QPointer<QWidget> garde(new TChampsSkinSaisieDate(Proprietaire));
  struct TLiberer {
    QPointer<QWidget>& g;
    ~TLiberer() { delete g.data(); }
  } liberer{garde};
  auto* champ = static_cast<TChampsSkinSaisieDate*>(garde.data());
  champ->setFont(Proprietaire->font());
  champ->SetMinDate(Premiere);
  champ->SetMaxDate(Derniere);
  champ->SetDate(Date);
  Saisies::EtatSaisie() = 0;
  // Over the cell, at least as wide as a whole date and its button.
  QRect r = Rect;
  r.setWidth(std::max(r.width(), champ->sizeHint().width()));
  champ->Placer(r);
  if (auto* ligne = champ->findChild<QLineEdit*>()) ligne->selectAll();
  Saisies::BouclerSaisie(garde);
  if (!garde) return false;
  const bool valide = Saisies::SaisieValidee(Saisies::EtatSaisie());
  champ->hide();
  if (!valide) return false;
  Date = champ->Date();
  return true;
}

}  // namespace zem
