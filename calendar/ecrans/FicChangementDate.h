#pragma once
// The dialog that chooses a new first or last day of the school year: a
// month calendar kept within the months around its date and the bounds of
// its own, Valider and Annuler.

#include <QRect>

#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "framework/DateHeure.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinMonthCalendar;

class TFicheChangementDate : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheChangementDate(QWidget* owner = nullptr);

  // Each setter brings the calendar's range up to date.
  void SetDate(TDateTime date);
  TDateTime Date() const;
  void SetMoisAvant(std::int32_t mois);
  void SetMoisApres(std::int32_t mois);
  void SetDateMin(TDateTime date);
  void SetDateMax(TDateTime date);
  // 1 Sunday ... 7 Saturday, as the base counts the days.
  void SetPremierJourSemaine(std::int32_t jour);

  TXebsSkinMonthCalendar* Calendrier;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

 private:
  void AppliquerBornes();
  std::int32_t moisAvant_ = 120, moisApres_ = 120;
  TDateTime dateMin_ = 0, dateMax_ = 0;
  std::int32_t premierJour_ = 2;
};

namespace FicChangementDate {

// Shows the dialog at the top left of the rectangle (screen coordinates)
// with the parameters; the modal result (mrOk when validated), the date
// chosen, within the bounds, in DateChoisie.
int ChoisirDate(const QRect& rectangle,
                WinParametreEtablissementAnneeScolaire::TypeChangementDate& p);

void Initialiser();

}  // namespace FicChangementDate
}  // namespace zem
