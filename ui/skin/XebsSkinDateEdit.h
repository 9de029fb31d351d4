#pragma once
// The skinned dates: a date edit with its drop-down month calendar, both
// kept within the same bounds; the month calendar alone; and the skinned
// in-place date entry field, which counts as the open entry of the program
// while it exists (Saisies::ChampSkinne) and ends as the other in-place
// entries do (its key procedure, Escape, a loss of focus, Terminer).
//
// Both date fields are typed as a masked "jj/mm/aaaa": each digit replaces
// the one under the cursor and the cursor steps over the separators, so
// that a date is typed over the one shown from wherever the cursor stands.
// The date is taken as soon as the text is a date within the field's
// bounds; an entry that ends (Enter, or the focus leaving the field) on a
// text that is no date, or a date out of the bounds, says why and shows
// the date the field holds again.

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>

#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XeSkinnable.h"

namespace zem {

namespace XebsSkinDateEdit {
// A date of the program as a calendar date, and back (the time of day dropped).
QDate VersQDate(TDateTime date);
TDateTime DepuisQDate(const QDate& date);

// The typing of a date field, shared by the skinned date edit and the
// in-place date field: a digit or a separator typed over the text (true
// when the key was one of them), and why the text typed cannot be taken
// (empty when it can: a date of the field's format within its bounds).
bool TaperSurMasque(QDateEdit& edit, QLineEdit& ligne, const QKeyEvent& touche);
std::string RaisonRefus(const QDateEdit& edit, const QString& texte);
// An entry that ends: false, once the reason is told and the field shows
// its date again, when the text typed cannot be taken.
bool TerminerSaisie(QDateEdit& edit, QLineEdit& ligne);
// A date typed or picked in place over a rectangle of a control (a list's
// cell), within the bounds given (0: none); true when validated, and then
// Date holds it. An entry already in progress is ended as validated and
// nothing opens (false).
bool SaisirDate(QWidget* Proprietaire, const QRect& Rect, TDateTime& Date, TDateTime Premiere,
                TDateTime Derniere);

void Initialiser();
}  // namespace XebsSkinDateEdit

class TXebsSkinMonthCalendar : public QCalendarWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinMonthCalendar(QWidget* parent = nullptr);

  TDateTime Date() const;
  void SetDate(TDateTime date);
  // The bounds (0: none).
  void SetMinDate(TDateTime date);
  void SetMaxDate(TDateTime date);
  // The first day of a week: 1 Monday .. 7 Sunday.
  void SetPremierJourSemaine(int jour);

  std::function<void(TXebsSkinMonthCalendar& Sender)> OnClick;
};

class TXebsSkinDateEdit : public QDateEdit, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinDateEdit(QWidget* parent = nullptr);

  TDateTime Date() const;
  // Sets the date (kept within the bounds) and runs OnDateChange when it changed.
  void SetDate(TDateTime date);
  // The same without OnDateChange.
  void SetDateSansEvenement(TDateTime date);
  // The bounds of the edit and of its calendar (0: none); a date they move
  // runs no OnDateChange.
  void SetMinDate(TDateTime date);
  void SetMaxDate(TDateTime date);

  TXebsSkinMonthCalendar* Calendrier() const { return calendrier_; }

  // Runs when the user or SetDate changes the date.
  std::function<void(TXebsSkinDateEdit& Sender)> OnDateChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TXebsSkinMonthCalendar* calendrier_;
};

// The skinned in-place date entry over a rectangle.
class TChampsSkinSaisieDate : public QDateEdit, public IChampSaisie, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TChampsSkinSaisieDate(QWidget* parent);
  ~TChampsSkinSaisieDate() override;

  TDateTime Date() const;
  void SetDate(TDateTime date);
  // The bounds (0: none).
  void SetMinDate(TDateTime date);
  void SetMaxDate(TDateTime date);

  // Decides which keys validate (Enter when none is given).
  Saisies::TProcTouche ProcTouche = Saisies::ToucheValidationRetour;
  TypeToucheDeValidation ToucheFinale = tvAucune;

  bool EstVisible() const override { return isVisible(); }
  // Places the field over the rectangle, shows it and gives it the focus.
  void Placer(const QRect& Rect);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool OffrirTouche(QKeyEvent* e);
};

}  // namespace zem
