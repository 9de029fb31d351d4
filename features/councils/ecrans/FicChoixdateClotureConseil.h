#pragma once
// The small calendar in which the user picks a date: the closing date of
// a council's marks (or no date at all, when allowed), and the dates of a
// council session typed on its row. It opens at a point of the screen,
// kept inside the main window, or centred; the calendar may be bounded.

#include <QDialog>
#include <QPoint>

#include "framework/DateHeure.h"

class QCalendarWidget;
class QPushButton;

namespace zem {

class TFicheChoixDateClotureConseil : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheChoixDateClotureConseil(QWidget* parent = nullptr);

  QCalendarWidget* Calendrier;
  QPushButton *BtnOk, *BtnCancel, *BtnAucuneDate;
  // The date chosen (0: no date).
  TDateTime DateChoisie = 0;

  void BtnOkClick();
  void BtnAucuneClick();
};

namespace FicChoixdateClotureConseil {

// The date asked for (in and out); bounds of 0 leave that side open. True
// when the user validated (the date 0 for "no date").
bool ChoisirDateCloture(QPoint point, TDateTime& date, bool aucuneDatePermise, TDateTime premiere,
                        TDateTime derniere, const char* cleTitre = nullptr);
// The dialog shown (null when none): tests answer it.
TFicheChoixDateClotureConseil* FicheCourante();

void Initialiser();

}  // namespace FicChoixdateClotureConseil
}  // namespace zem
