/*
 * Keeps a period combo and two date entries in step with one absence period, held in the two
 * shared dates of WinAbsen. Creer builds the controls and leaves them unbounded and unfilled;
 * Ajuster then sets bounds, dates and combo items, and has to run before ChangerPeriode can accept
 * an item. A user's change goes through the function given to Creer; ChangerPeriode or ChangerDate
 * then updates the shared dates and writes the result back to the other controls.
 */
#include "features/absences/ecrans/FicPeriodeAbsence.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

void TPanneauPeriodeAbsence::Ajuster() {
  TDateTime premiere = 0, derniere = 0;
  WinListeAbsences::BornesPeriodeAbsences(premiere, derniere);
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->SetMinDate(premiere);
    d->SetMaxDate(derniere);
  }
  // AjusterDates corrects its arguments in place, so it works on copies; the shared dates are
  // written once both ends are settled, and the entries and the combo then show the corrected
  // values.
  TDateTime debut = WinAbsen::DateDebutAbsences, fin = WinAbsen::DateFinAbsences;
  WinListeAbsences::AjusterDates(debut, fin);
  WinAbsen::DateDebutAbsences = debut;
  WinAbsen::DateFinAbsences = fin;
  DateDebutPicker->SetDateSansEvenement(debut);
  DateFinPicker->SetDateSansEvenement(fin);
  // Periodes and the combo are filled together and in the same order: ChangerPeriode uses the
  // combo's index directly as an index into Periodes.
  Periodes = WinAffAbsence::ElementsPeriode();
  ComboPeriode->Vider();
  for (const WinAffAbsence::TElementPeriode& e : Periodes) ComboPeriode->AjouterElement(e.Texte);
  ComboPeriode->SetItemIndex(WinAffAbsence::ElementDePeriode(Periodes, debut, fin));
}

bool TPanneauPeriodeAbsence::ChangerPeriode() {
  const int element = ComboPeriode->ItemIndex();
  // No item chosen, or an index past the list (as while Periodes is still empty, before Ajuster),
  // leaves the period as it is.
  if (element < 0 || static_cast<std::size_t>(element) >= Periodes.size()) return false;
  WinAffAbsence::AppliquerPeriode(Periodes, element);
  DateDebutPicker->SetDateSansEvenement(WinAbsen::DateDebutAbsences);
  DateFinPicker->SetDateSansEvenement(WinAbsen::DateFinAbsences);
  return true;
}

bool TPanneauPeriodeAbsence::ChangerDate(bool debut) {
  TXebsSkinDateEdit* entree = debut ? DateDebutPicker : DateFinPicker;
  TXebsSkinDateEdit* autre = debut ? DateFinPicker : DateDebutPicker;
  // The time of day is dropped: 45000.75 counts as 45000, so choosing the same day again returns
  // false and nothing is computed again.
  const TDateTime d = std::floor(entree->Date());
  const TDateTime actuelle = debut ? WinAbsen::DateDebutAbsences : WinAbsen::DateFinAbsences;
  if (d == std::floor(actuelle)) return false;
  // When the new date is refused, the other entry and the combo are left untouched.
  if (!(debut ? WinAffAbsence::FixerDateDebutAbsences(d) : WinAffAbsence::FixerDateFinAbsences(d)))
    return false;
  // The other end may have followed.
  autre->SetDateSansEvenement(debut ? WinAbsen::DateFinAbsences : WinAbsen::DateDebutAbsences);
  ComboPeriode->SetItemIndex(
      WinAffAbsence::ElementDePeriode(Periodes, WinAbsen::DateDebutAbsences, WinAbsen::DateFinAbsences));
  return true;
}

namespace FicPeriodeAbsence {

// The widgets belong to their Qt parents, so the returned struct only carries pointers and can be
// copied. The event lambdas capture the caller's functions and not p, which ends with this call;
// those functions must not be empty, as calling an empty std::function throws.
TPanneauPeriodeAbsence Creer(QWidget* parent, const char* clePeriode, const char* cleDu,
                             const char* cleAu, std::function<void()> surPeriode,
                             std::function<void()> surDebut, std::function<void()> surFin) {
  TPanneauPeriodeAbsence p;
  p.PanelDates = new QWidget(parent);
  p.PanelDates->setObjectName(QStringLiteral("PanelDates"));
  auto* rangee = new QHBoxLayout(p.PanelDates);
  rangee->setContentsMargins(0, 0, 0, 0);
  rangee->setSpacing(5);
  p.LabelComboPeriode = new QLabel(p.PanelDates);
  p.LabelComboPeriode->setObjectName(QStringLiteral("LabelComboPeriode"));
  p.ComboPeriode = new TXebsSkinComboBox(p.PanelDates);
  p.ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
  p.ComboPeriode->SetDropDownCount(28);
  p.ComboPeriode->setFixedWidth(140);
  p.ComboPeriode->OnChange = [surPeriode](TXebsSkinComboBox&) { surPeriode(); };
  p.LabelDu = new QLabel(p.PanelDates);
  p.LabelDu->setObjectName(QStringLiteral("LabelDu"));
  p.DateDebutPicker = new TXebsSkinDateEdit(p.PanelDates);
  p.DateDebutPicker->setObjectName(QStringLiteral("DateDebutPicker"));
  p.DateDebutPicker->OnDateChange = [surDebut](TXebsSkinDateEdit&) { surDebut(); };
  p.LabelAu = new QLabel(p.PanelDates);
  p.LabelAu->setObjectName(QStringLiteral("LabelAu"));
  p.DateFinPicker = new TXebsSkinDateEdit(p.PanelDates);
  p.DateFinPicker->setObjectName(QStringLiteral("DateFinPicker"));
  p.DateFinPicker->OnDateChange = [surFin](TXebsSkinDateEdit&) { surFin(); };
  for (TXebsSkinDateEdit* d : {p.DateDebutPicker, p.DateFinPicker}) {
    d->setFixedWidth(100);
    d->Calendrier()->SetPremierJourSemaine(1);
  }
  for (QWidget* w : {static_cast<QWidget*>(p.LabelComboPeriode), static_cast<QWidget*>(p.ComboPeriode),
                     static_cast<QWidget*>(p.LabelDu), static_cast<QWidget*>(p.DateDebutPicker),
                     static_cast<QWidget*>(p.LabelAu), static_cast<QWidget*>(p.DateFinPicker)})
    rangee->addWidget(w);
  rangee->addStretch(1);
  p.LabelComboPeriode->setText(VersQString(Traduction::Traduire(clePeriode)));
  p.LabelDu->setText(VersQString(Traduction::Traduire(cleDu)));
  p.LabelAu->setText(VersQString(Traduction::Traduire(cleAu)));
  return p;
}

}  // namespace FicPeriodeAbsence
}  // namespace zem
