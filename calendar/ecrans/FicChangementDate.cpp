/*
 * Runs a small modal dialog around a month calendar and gives back the day chosen. The setters
 * store a limit and call AppliquerBornes, which works out the allowed range again from the date
 * displayed, the months before and after it, and the two fixed dates. Since the range depends on
 * that date, ChoisirDate sets the date before the limits.
 */
#include "calendar/ecrans/FicChangementDate.h"

#include <cmath>

#include "framework/Traduction.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesChangementDate[] = {
    {"FicChangementDateTitre", "Changement de date"},
    {"FicChangementDateValider", "Valider"},
    {"FicChangementDateAnnuler", "Annuler"},
};

using Traduction::Traduire;

}  // namespace

TFicheChangementDate::TFicheChangementDate(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheChangementDate"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicChangementDateTitre"));
  QWidget* c = Client();
  constexpr int Largeur = 300;
  Calendrier = new TXebsSkinMonthCalendar(c);
  Calendrier->setObjectName(QStringLiteral("Calendrier"));
  Calendrier->setGeometry(10, 10, Largeur - 20, 200);
  BoutonsValiderAnnuler(c, Largeur, 222, BtnValider, BtnAnnuler);
  BtnValider->SetCaption(Traduire("FicChangementDateValider"));
  BtnAnnuler->SetCaption(Traduire("FicChangementDateAnnuler"));
  SetClientSize(Largeur, 258);
  // The zem:: prefix is needed because the method Date of this class hides the function of the
  // same name. floor drops the time of day: 45000.75 becomes 45000.
  Calendrier->SetDate(std::floor(zem::Date()));
  AppliquerBornes();
}

void TFicheChangementDate::SetDate(TDateTime date) {
  // The range first, so that a date far from the former one is not cut.
  Calendrier->SetMinDate(0);
  // Zero lifts the limit on each side. The new range is then computed from the new date, not from
  // the one shown before.
  Calendrier->SetMaxDate(0);
  Calendrier->SetDate(date);
  AppliquerBornes();
}

TDateTime TFicheChangementDate::Date() const { return Calendrier->Date(); }

void TFicheChangementDate::SetMoisAvant(std::int32_t mois) {
  moisAvant_ = mois;
  AppliquerBornes();
}

void TFicheChangementDate::SetMoisApres(std::int32_t mois) {
  moisApres_ = mois;
  AppliquerBornes();
}

void TFicheChangementDate::SetDateMin(TDateTime date) {
  dateMin_ = date;
  AppliquerBornes();
}

void TFicheChangementDate::SetDateMax(TDateTime date) {
  dateMax_ = date;
  AppliquerBornes();
}

// Takes 1 for Sunday; AppliquerBornes turns it into the calendar's own count, where Monday is 1: 1
// gives 7, 2 gives 1 and 7 gives 6.
void TFicheChangementDate::SetPremierJourSemaine(std::int32_t jour) {
  premierJour_ = jour;
  AppliquerBornes();
}

// Can be called at any time, as it starts again from the stored limits. It reads the date on
// display, so the same limits may give another range after SetDate.
void TFicheChangementDate::AppliquerBornes() {
  TDateTime minimum = 0, maximum = 0;
  WinParametreEtablissementAnneeScolaire::BornesCalendrier(
      Calendrier->Date(), moisAvant_, moisApres_, dateMin_, dateMax_, minimum, maximum);
  Calendrier->SetMinDate(minimum);
  Calendrier->SetMaxDate(maximum);
  // The toolkit counts the days from Monday.
  Calendrier->SetPremierJourSemaine(premierJour_ == 1 ? 7 : premierJour_ - 1);
}

namespace FicChangementDate {

int ChoisirDate(const QRect& rectangle,
                WinParametreEtablissementAnneeScolaire::TypeChangementDate& p) {
  TFicheChangementDate fiche(FenetreDeRattachement());
  fiche.SetCaption(p.Titre);
  fiche.SetDate(p.DateInitiale);
  fiche.SetMoisAvant(p.MoisAvant);
  fiche.SetMoisApres(p.MoisApres);
  fiche.SetDateMin(p.DateMin);
  fiche.SetDateMax(p.DateMax);
  fiche.SetPremierJourSemaine(p.PremierJourSemaine);
  fiche.move(rectangle.topLeft());
  const int resultat = fiche.ShowModal();
  // Written whatever button closed the dialog; the caller tells a choice from a cancellation by
  // the result. DateInitiale is left as it was.
  p.DateChoisie = fiche.Date();
  return resultat;
}

void Initialiser() { Traduction::AjouterTextes(TextesChangementDate); }

}  // namespace FicChangementDate
}  // namespace zem
