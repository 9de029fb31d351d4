#pragma once
// The school-year page of the settings: the first and last days of the
// year (changed in place, or the base carried into the next year), the holidays (entered as ranges
// of days or computed for the year), and the strip of the 52 weeks on which each school week is
// made a week A or a week B.

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>

#include "framework/DateHeure.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheAnneeScolaire : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheAnneeScolaire(QWidget* owner = nullptr);

  QDateEdit* EditDebutAnnee;
  QDateEdit* EditFinAnnee;
  QPushButton* BtnModifierDates;
  QPushButton* BtnChangerAnnee;
  QListWidget* ListeFeries;
  QDateEdit* EditDebutFerie;
  QDateEdit* EditFinFerie;
  QPushButton* BtnAjouterFerie;
  QPushButton* BtnSupprimerFerie;
  QPushButton* BtnCalculerFeries;
  QPushButton* BtnImprimerCalendrier;
  // Week n is button n - 1; its text is the week's kind.
  std::array<QPushButton*, 52> BtnSemaines{};

  void BtnModifierDatesClick();
  // The dates shown differ from the base's: typed or picked, not yet written.
  bool DatesEnAttente() const;
  // The dates shown written to the base (the change asks first when it
  // cuts something); false when refused, with the reason shown. The page
  // shows the base's dates again either way.
  bool ModifierDates();
  // The base carried into the next school year, as the dialog chooses.
  void BtnChangerAnneeClick();
  void BtnAjouterFerieClick();
  void BtnSupprimerFerieClick();
  void BtnCalculerFeriesClick();
  // The calendar of the year printed, when printing is allowed.
  void BtnImprimerClick();
  // Week n (1..52) made a week A or a week B, the other kind of what it is.
  void BtnSemaineClick(int semaine);

  void Actualiser();
};

namespace FicAnneeScolaire {

// The operations of the year behind the page. ChangerDates brings the dates
// typed onto whole weeks and moves every weekly datum of the base to them
// (false when nothing changed). ChangerSemainesAB makes the school weeks
// flagged weeks A and the others weeks B, the placed fortnight courses
// brought onto the new weeks of their kind. The calendar's print, which
// stands above the page, opens through Imprimer, and ImpressionPossible tells
// whether it may (no print in the program: the button stays greyed).
struct TServicesAnneeScolaire {
  std::function<bool(TDateTime debut, TDateTime fin)> ChangerDates;
  std::function<void(const std::array<bool, 52>& semainesA)> ChangerSemainesAB;
  std::function<bool()> Imprimer;
  std::function<bool()> ImpressionPossible;
};
inline TServicesAnneeScolaire Services;

// The longest school year: 52 weeks.
inline constexpr int JoursMaximum = 364;

void Initialiser();
void Finaliser();

}  // namespace FicAnneeScolaire
}  // namespace zem
