#pragma once
// The dialog that sets the school year from the calendar of an académie's
// zone: the académie, and what its calendar sets (the first and last day of
// the year, the national public holidays, the zone's school holidays).

#include <QPlainTextEdit>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeSkinCheckBox;
class TXeSkinGroupBox;

class TFicheChoixDatesAcademie : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheChoixDatesAcademie(QWidget* owner = nullptr);

  // The académie selected (1 to 35; 0 none).
  int Academie() const;
  // The boxes a zone without a calendar for the year cannot keep checked,
  // Valider enabled when something can be set.
  void MettreAJourFiche();

  TXeSkinGroupBox* GroupeAcademie;
  TXebsSkinComboBox* ComboBoxAcademie;
  TXeSkinGroupBox* GroupeDates;
  TXeSkinCheckBox* CheckBoxDebutAnnee;
  TXeSkinCheckBox* CheckBoxFinAnnee;
  TXeSkinCheckBox* CheckBoxFeriesNationaux;
  TXeSkinCheckBox* CheckBoxVacancesZone;
  QPlainTextEdit* MemoCommentaire;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

 private:
  bool Disponible() const;
  // A box checked while the zone has no calendar for the year: unchecked
  // again, with the message.
  void Verifier(TXeSkinCheckBox* boite, const char* message);
};

namespace FicChoixDatesAcademie {

// Shows the dialog on the establishment's académie; once validated, the
// académie's calendar sets what was chosen. True when the dates of the
// school year changed.
bool CalculerCalendrier();

void Initialiser();

}  // namespace FicChoixDatesAcademie
}  // namespace zem
