#pragma once
// The dialog of the change of school year: the new first and last days, and
// what the base keeps of the old year (its courses, possibly unplaced and
// without rooms; its councils, possibly unplaced; its periods and calendars,
// or one period of each calendar whose weeks decide which courses stay).
// A panel is shown only when the base has something it speaks of.

#include <QRect>
#include <vector>

#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;

class TFicheChangementAnneeScolaire : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheChangementAnneeScolaire(QWidget* owner = nullptr);

  // The parameters shown, and read back from the controls.
  void SetParametres(const WinParametreEtablissementAnneeScolaire::TParametresChangementAnnee& p);
  const WinParametreEtablissementAnneeScolaire::TParametresChangementAnnee& Parametres() const {
    return parametres_;
  }

  // A date typed: an invalid one gives the former back with a message; the
  // other date follows so that the year stays of whole weeks.
  void ValiderDateDebut();
  void ValiderDateFin();
  // The choices read again from the controls, the dependent boxes enabled.
  void LireChoix();

  QGroupBox* GBDates;
  QDateEdit* DateDebutPicker;
  QDateEdit* DateFinPicker;
  QGroupBox* GBDonneesConservees;
  QWidget* PanneauCours;
  QRadioButton* RBConserverCours;
  QCheckBox* CBDepositionnerCours;
  QCheckBox* CBEnleverSallesCours;
  QRadioButton* RBSupprimerCours;
  QWidget* PanneauConseils;
  QRadioButton* RBConserverConseils;
  QCheckBox* CBDepositionnerConseils;
  QRadioButton* RBSupprimerConseils;
  QWidget* PanneauPeriodes;
  QRadioButton* RBConserverPeriodes;
  QRadioButton* RBSupprimerPeriodes;
  TXebsSkinComboBox* ComboPeriodeCalendrier1;
  TXebsSkinComboBox* ComboPeriodeCalendrier2;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

 private:
  void RemplirPeriodesCalendrier(TXebsSkinComboBox* combo, std::uint32_t rang);
  // The date of an edit checked, then the year's dates set by the rule.
  void ValiderDate(const QDateEdit* edit, void (*regle)(TDateTime, TDateTime&, TDateTime&));
  void Disposer();
  void AfficherDates();

  WinParametreEtablissementAnneeScolaire::TParametresChangementAnnee parametres_;
  bool lecture_ = false;  // controls being filled: their signals ignored
};

namespace FicChangementAnneeScolaire {

// Shows the dialog with the parameters, its right edge at the rectangle's
// right and its top at the rectangle's top (raised to end above its
// bottom); the parameters read back; the modal result (mrOk when
// validated).
int ChoisirChangementAnnee(const QRect& rectangle,
                           WinParametreEtablissementAnneeScolaire::TParametresChangementAnnee& p);

void Initialiser();

}  // namespace FicChangementAnneeScolaire
}  // namespace zem
