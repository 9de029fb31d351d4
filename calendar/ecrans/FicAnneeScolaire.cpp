/*
 * Builds the settings page where the dates of the school year, its holidays and its weeks A and B
 * are edited, and registers it as a tab. The handlers that change the base read the controls, pass
 * the change to Services or to the calendar units, signal the modification, then call Actualiser.
 * That method fills the controls again from the base, which stays the reference: the page keeps no
 * record of its own. Initialiser has to run before a page is built, because Actualiser already
 * calls Services.ImpressionPossible and an empty std::function throws when called.
 */
#include "calendar/ecrans/FicAnneeScolaire.h"

#include <cmath>

#include "calendar/ecrans/FicChangementAnneeScolaire.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/WinAffFrequence.h"
#include "calendar/WinDomaineCourant.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicAnneeScolaire[] = {
    {"WinEtatAnneeScolaire", "Année scolaire"},
    {"FicAnneeScolaireDebut", "Premier jour de l'année :"},
    {"FicAnneeScolaireFin", "Dernier jour de l'année :"},
    {"FicAnneeScolaireModifierDates", "Modifier les dates"},
    {"FicAnneeScolaireChangerAnnee", "Changer d'année scolaire"},
    {"FicAnneeScolaireFeries", "Jours fériés et vacances"},
    {"FicAnneeScolaireDu", "Du"},
    {"FicAnneeScolaireAu", "au"},
    {"FicAnneeScolaireAjouter", "Ajouter"},
    {"FicAnneeScolaireSupprimer", "Supprimer"},
    {"FicAnneeScolaireCalculer", "Fériés de l'année"},
    {"FicAnneeScolaireSemaines", "Semaines A et B (cliquez une semaine pour changer son type)"},
    {"FicAnneeScolaireSemaineA", "A"},
    {"FicAnneeScolaireSemaineB", "B"},
    {"FicAnneeScolaireDatesInversees", "Le dernier jour de l'année doit suivre le premier."},
    {"FicAnneeScolaireAnneeTropLongue", "Une année scolaire ne peut dépasser 52 semaines."},
    {"FicAnneeScolaireFerieHorsAnnee",
     "Les jours fériés doivent tomber dans l'année scolaire, le premier avant le dernier."},
    {"FicAnneeScolaireFerieRefuse", "Ces jours fériés n'ont pas pu être enregistrés."},
    {"FicEtatBtnImprimer", "Imprimer"},
};

using Traduction::Traduire;

// Gives a reference, not a copy: a write through it changes the record itself. Code that only
// prepares values copies it first, as ChangerDatesParDefaut does.
TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

QDateEdit* Date(QWidget* parent, const char* nom, const QRect& place) {
  auto* d = new TXebsSkinDateEdit(parent);
  d->setObjectName(QLatin1String(nom));
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setGeometry(place);
  return d;
}

// Takes the key of the text and translates it here, whereas Label is handed text already
// translated. The parent owns the button, so nothing deletes it explicitly.
QPushButton* Bouton(QWidget* parent, const char* nom, const char* cle, const QRect& place) {
  auto* b = new QPushButton(VersQString(Traduire(cle)), parent);
  b->setObjectName(QLatin1String(nom));
  b->setGeometry(place);
  return b;
}

TDateTime JourDe(const QDateEdit* d) { return XebsSkinDateEdit::DepuisQDate(d->date()); }

std::string TexteDate(TDateTime date) {
  return DepuisQString(XebsSkinDateEdit::VersQDate(date).toString(QStringLiteral("dd/MM/yyyy")));
}

// Aligns a copy of the record, so the base still holds its former dates when ChangerDates is
// called with the new ones.
bool ChangerDatesParDefaut(TDateTime debut, TDateTime fin) {
  // The dates typed are brought onto whole weeks first, as the year always
  // is; the change then carries every weekly datum of the base along.
  TypeInfosBase dates = Infos();
  dates.DateDebutAnnee = debut;
  dates.DateFinAnnee = fin;
  WinPreference::AlignerAnneeSurSemaines(dates);
  return WinParametreEtablissementAnneeScolaire::ChangerDates(dates.DateDebutAnnee,
                                                              dates.DateFinAnnee);
}

void ChangerSemainesABParDefaut(const std::array<bool, 52>& semainesA) {
  // A holiday week keeps the kind it had, for the day it is a school week
  // again; the placed courses follow the new weeks of their kind.
  WinAffFrequence::TTableauQuinzaines tableau = WinAffFrequence::LireTableauQuinzaines();
  const TypeDomaineHebdomadaire& feriees = Infos().SemainesFeriees;
  // Week s sits at index s - 1, with 1 for a week A and 2 for a week B: week 10 flagged true gives
  // tableau[9] = 1. The holiday weeks must be skipped because BtnSemaineClick builds its flags
  // from SemainesQ1, which leaves them out: their flag is false, and without the test a holiday
  // week of kind A would turn into a week B.
  for (int s = 1; s <= 52; ++s)
    if (!feriees.Contient(s))
      tableau[static_cast<std::size_t>(s - 1)] = semainesA[static_cast<std::size_t>(s - 1)] ? 1 : 2;
  WinAffFrequence::AppliquerTableauQuinzaines(tableau, true);
}

// The values follow the order of the fields in TServicesAnneeScolaire. The last two, Imprimer and
// ImpressionPossible, have the same type, so swapping them would still compile.
FicAnneeScolaire::TServicesAnneeScolaire ServicesParDefaut() {
  return {&ChangerDatesParDefaut, &ChangerSemainesABParDefaut, [] { return false; },
          [] { return false; }};
}

}  // namespace

TFicheAnneeScolaire::TFicheAnneeScolaire(QWidget* owner) : TXeSkinFrame(owner) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheAnneeScolaire"));
  Label(this, "LabelDebut", Traduire("FicAnneeScolaireDebut"), QRect(10, 10, 170, 22));
  EditDebutAnnee = Date(this, "EditDebutAnnee", QRect(185, 10, 110, 22));
  Label(this, "LabelFin", Traduire("FicAnneeScolaireFin"), QRect(10, 38, 170, 22));
  EditFinAnnee = Date(this, "EditFinAnnee", QRect(185, 38, 110, 22));
  BtnModifierDates =
      Bouton(this, "BtnModifierDates", "FicAnneeScolaireModifierDates", QRect(310, 10, 170, 26));
  BtnChangerAnnee =
      Bouton(this, "BtnChangerAnnee", "FicAnneeScolaireChangerAnnee", QRect(310, 38, 170, 26));

  Label(this, "LabelFeries", Traduire("FicAnneeScolaireFeries"), QRect(10, 72, 300, 20));
  ListeFeries = new QListWidget(this);
  ListeFeries->setObjectName(QStringLiteral("ListeFeries"));
  ListeFeries->setGeometry(10, 94, 300, 150);
  Label(this, "LabelDu", Traduire("FicAnneeScolaireDu"), QRect(320, 94, 30, 22));
  EditDebutFerie = Date(this, "EditDebutFerie", QRect(350, 94, 110, 22));
  Label(this, "LabelAu", Traduire("FicAnneeScolaireAu"), QRect(470, 94, 30, 22));
  EditFinFerie = Date(this, "EditFinFerie", QRect(500, 94, 110, 22));
  BtnAjouterFerie =
      Bouton(this, "BtnAjouterFerie", "FicAnneeScolaireAjouter", QRect(320, 124, 140, 26));
  BtnSupprimerFerie =
      Bouton(this, "BtnSupprimerFerie", "FicAnneeScolaireSupprimer", QRect(320, 156, 140, 26));
  BtnCalculerFeries =
      Bouton(this, "BtnCalculerFeries", "FicAnneeScolaireCalculer", QRect(320, 188, 140, 26));
  BtnImprimerCalendrier =
      Bouton(this, "BtnImprimerCalendrier", "FicEtatBtnImprimer", QRect(470, 188, 140, 26));

  Label(this, "LabelSemaines", Traduire("FicAnneeScolaireSemaines"), QRect(10, 256, 600, 20));
  constexpr int Largeur = 26, Hauteur = 34;
  for (int s = 1; s <= 52; ++s) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("BtnSemaine%1").arg(s));
    const int i = s - 1;
    // Two rows of 26 buttons: week 26 (i = 25) ends the first row at x = 660, and week 27 (i = 26)
    // starts the second at x = 10, y = 318. The 2 and 4 pixels leave a gap between neighbours.
    b->setGeometry(10 + (i % 26) * Largeur, 280 + (i / 26) * (Hauteur + 4), Largeur - 2, Hauteur);
    b->setToolTip(QString::number(s));
    // The week is captured by value: the loop variable is gone by the time a button is clicked.
    connect(b, &QPushButton::clicked, this, [this, s] { BtnSemaineClick(s); });
    BtnSemaines[static_cast<std::size_t>(i)] = b;
  }

  connect(BtnModifierDates, &QPushButton::clicked, this,
          &TFicheAnneeScolaire::BtnModifierDatesClick);
  // Dates typed or picked and left without the button are written as the
  // page is left, as every other page writes what it shows.
  FicParametre::EnregistrerValidation(this, [this] { return !DatesEnAttente() || ModifierDates(); });
  connect(BtnChangerAnnee, &QPushButton::clicked, this, &TFicheAnneeScolaire::BtnChangerAnneeClick);
  connect(BtnAjouterFerie, &QPushButton::clicked, this, &TFicheAnneeScolaire::BtnAjouterFerieClick);
  connect(BtnSupprimerFerie, &QPushButton::clicked, this,
          &TFicheAnneeScolaire::BtnSupprimerFerieClick);
  connect(BtnCalculerFeries, &QPushButton::clicked, this,
          &TFicheAnneeScolaire::BtnCalculerFeriesClick);
  connect(BtnImprimerCalendrier, &QPushButton::clicked, this,
          &TFicheAnneeScolaire::BtnImprimerClick);
  // Comes last because it writes to the controls created above, the 52 week buttons included.
  Actualiser();
}

// Year dates typed but not yet written are lost here, since both fields take the base's dates
// again; a handler must therefore read the fields it needs before calling this. The flag
// InitialisationEnCours stays set while the controls are filled, and BtnSemaineClick does nothing
// meanwhile. A return added between its two assignments would leave it set and the week buttons
// dead.
void TFicheAnneeScolaire::Actualiser() {
  FicParametre::InitialisationEnCours = true;
  const TypeInfosBase& infos = Infos();
  EditDebutAnnee->setDate(XebsSkinDateEdit::VersQDate(infos.DateDebutAnnee));
  EditFinAnnee->setDate(XebsSkinDateEdit::VersQDate(infos.DateFinAnnee));
  ListeFeries->clear();
  WinJourFerie::Unite().Parcourir(WinJourFerie::IndexDateDebut, [this] {
    const TJourFerie& f = *WinJourFerie::Unite().Tampon();
    auto* item = new QListWidgetItem(
        VersQString(Traduire("FicAnneeScolaireDu") + " " + TexteDate(f.DateDebut) + " " +
                    Traduire("FicAnneeScolaireAu") + " " + TexteDate(f.DateFin)));
    // The record number travels with the row, and BtnSupprimerFerieClick deletes by it. The text
    // is for display only, so two holidays with the same dates remain distinct.
    item->setData(Qt::UserRole, static_cast<qulonglong>(WinJourFerie::Unite().NumeroCourant()));
    ListeFeries->addItem(item);
    return false;
  });
  // Only a start before the year is replaced; a later one is kept, so an entry in progress
  // survives the refresh. With a year starting on 1 September, a start of 15 August puts both
  // fields on 1 September. The end moves too, as an end left before the start would be refused
  // when adding.
  if (EditDebutFerie->date() < EditDebutAnnee->date()) {
    EditDebutFerie->setDate(EditDebutAnnee->date());
    EditFinFerie->setDate(EditDebutAnnee->date());
  }
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  // Each week shows its kind in the table of the weeks A and B: a holiday
  // week, in neither set, the kind it takes again once it is a school week.
  const WinAffFrequence::TTableauQuinzaines tableau = WinAffFrequence::LireTableauQuinzaines();
  for (int s = 1; s <= 52; ++s) {
    QPushButton* b = BtnSemaines[static_cast<std::size_t>(s - 1)];
    // Any value other than 1 is shown as a week B.
    const bool a = tableau[static_cast<std::size_t>(s - 1)] == 1;
    b->setText(QString::number(s) + QLatin1Char('\n') +
               VersQString(Traduire(a ? "FicAnneeScolaireSemaineA" : "FicAnneeScolaireSemaineB")));
    b->setEnabled(annee.Contient(s));
    // Weeks A and B told apart by their colour, the holiday weeks greyed.
    const QString fond = a ? QStringLiteral("#cfe2ff") : QStringLiteral("#ffe0c0");
    // The two signs are independent: the background tells whether the week belongs to annee, the
    // text colour whether it is among the holiday weeks.
    b->setStyleSheet(
        QStringLiteral("font-size: 8px; background-color: %1; %2")
            .arg(annee.Contient(s) ? fond : QStringLiteral("#e0e0e0"),
                 infos.SemainesFeriees.Contient(s) ? QStringLiteral("color: gray") : QString()));
  }
  BtnImprimerCalendrier->setEnabled(FicAnneeScolaire::Services.ImpressionPossible());
  FicParametre::InitialisationEnCours = false;
}

void TFicheAnneeScolaire::BtnModifierDatesClick() { ModifierDates(); }

// One differing date is enough. When ModifierDates refuses the entry, its call to Actualiser
// restores the base's dates, so nothing is pending any more and a second attempt to leave the page
// passes.
bool TFicheAnneeScolaire::DatesEnAttente() const {
  const TypeInfosBase& infos = Infos();
  return JourDe(EditDebutAnnee) != infos.DateDebutAnnee ||
         JourDe(EditFinAnnee) != infos.DateFinAnnee;
}

// False is returned only for the two refusals made here. When the service reports no change, the
// result is still true and no modification is signalled, so the page can be left.
bool TFicheAnneeScolaire::ModifierDates() {
  const TDateTime debut = JourDe(EditDebutAnnee), fin = JourDe(EditFinAnnee);
  bool acceptees = true;
  if (fin <= debut) {
    FicParametre::Refuser(Traduire("FicAnneeScolaireDatesInversees"));
    acceptees = false;
  } else if (fin - debut >= FicAnneeScolaire::JoursMaximum) {
    // The last day counts, so a difference of 363 is 364 days, exactly 52 weeks, and is accepted;
    // a difference of 364 is refused.
    FicParametre::Refuser(Traduire("FicAnneeScolaireAnneeTropLongue"));
    acceptees = false;
  } else if (FicAnneeScolaire::Services.ChangerDates(debut, fin)) {
    FicParametre::SignalerModification();
  }
  Actualiser();
  return acceptees;
}

void TFicheAnneeScolaire::BtnChangerAnneeClick() {
  WinParametreEtablissementAnneeScolaire::TParametresChangementAnnee p =
      WinParametreEtablissementAnneeScolaire::InitialiserChangementAnnee();
  // The button's rectangle in screen coordinates, handed to the dialog along with the parameters.
  // Leaving the dialog with anything but mrOk changes nothing and skips the refresh, so dates
  // still being typed stay in the fields.
  const QRect bouton(BtnChangerAnnee->mapToGlobal(QPoint(0, 0)), BtnChangerAnnee->size());
  if (FicChangementAnneeScolaire::ChoisirChangementAnnee(bouton, p) != mrOk) return;
  if (WinParametreEtablissementAnneeScolaire::ChangerAnnee(p)) FicParametre::SignalerModification();
  Actualiser();
}

void TFicheAnneeScolaire::BtnAjouterFerieClick() {
  const TDateTime debut = JourDe(EditDebutFerie), fin = JourDe(EditFinFerie);
  const TypeInfosBase& infos = Infos();
  // The limits come from the base, not from the year fields, which may show dates not yet written.
  // Both ends are inclusive and equal dates pass, so a holiday of one day is allowed, even on the
  // first or last day of the year.
  if (fin < debut || debut < infos.DateDebutAnnee || fin > infos.DateFinAnnee) {
    FicParametre::Refuser(Traduire("FicAnneeScolaireFerieHorsAnnee"));
  } else if (!WinJourFerie::CreerJourFerie(debut, fin)) {
    FicParametre::Refuser(Traduire("FicAnneeScolaireFerieRefuse"));
  } else {
    // The weeks Q1 and Q2 follow the holiday weeks, the courses with them.
    WinAffFrequence::RecalculerSemainesFeriees(true, true);
    FicParametre::SignalerModification();
  }
  Actualiser();
}

void TFicheAnneeScolaire::BtnSupprimerFerieClick() {
  const QListWidgetItem* item = ListeFeries->currentItem();
  if (!item) return;
  // The number is read from the row before Actualiser runs, because clearing the list deletes its
  // items and leaves the pointer invalid.
  if (WinJourFerie::Unite().Supprimer(
          static_cast<std::uint32_t>(item->data(Qt::UserRole).toULongLong()), false)) {
    // The weeks Q1 and Q2 follow the holiday weeks, the courses with them.
    WinAffFrequence::RecalculerSemainesFeriees(true, true);
    FicParametre::SignalerModification();
  }
  Actualiser();
}

void TFicheAnneeScolaire::BtnCalculerFeriesClick() {
  // The holidays have to exist before the holiday weeks are computed again from them.
  WinJourFerie::CreerJoursFeriesDeLAnnee(false);
  // The weeks Q1 and Q2 follow the holiday weeks, the courses with them.
  WinAffFrequence::RecalculerSemainesFeriees(true, true);
  FicParametre::SignalerModification();
  Actualiser();
}

void TFicheAnneeScolaire::BtnImprimerClick() {
  // Asked again at the click, since the state of the button dates from the last refresh.
  if (FicAnneeScolaire::Services.ImpressionPossible()) FicAnneeScolaire::Services.Imprimer();
}

void TFicheAnneeScolaire::BtnSemaineClick(int semaine) {
  if (FicParametre::InitialisationEnCours || semaine < 1 || semaine > 52) return;
  const TypeInfosBase& infos = Infos();
  // A holiday week is no week A nor B.
  if (infos.SemainesFeriees.Contient(semaine)) return;
  std::array<bool, 52> semainesA{};
  for (int s = 1; s <= 52; ++s)
    semainesA[static_cast<std::size_t>(s - 1)] = infos.SemainesQ1.Contient(s);
  // The whole set of 52 flags is sent, with this one reversed. If week 5 is in SemainesQ1,
  // semainesA[4] goes from true to false, and the default service then stores 2 for it, a week B.
  semainesA[static_cast<std::size_t>(semaine - 1)] =
      !semainesA[static_cast<std::size_t>(semaine - 1)];
  FicAnneeScolaire::Services.ChangerSemainesAB(semainesA);
  FicParametre::SignalerModification();
  Actualiser();
}

namespace FicAnneeScolaire {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicAnneeScolaire);
  // Set before the declaration below, which receives Services together with the function that
  // gives its defaults.
  Services = ServicesParDefaut();
  Crochets::Declarer("FicAnneeScolaire::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesAnneeScolaire, ChangerDates),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesAnneeScolaire, ChangerSemainesAB),
                      ZEM_CROCHET(TServicesAnneeScolaire, Imprimer, "FicImpCalendrier"),
                      ZEM_CROCHET(TServicesAnneeScolaire, ImpressionPossible, "FicImpCalendrier")},
                     &ServicesParDefaut);
  FicParametre::EnregistrerOnglet({"ETAB",
                                   "ANNEESCO",
                                   "WinEtatAnneeScolaire",
                                   4,
                                   [](QWidget* owner) { return new TFicheAnneeScolaire(owner); },
                                   -1,
                                   {}});
}

// Leaves the four functions empty, so no page may be refreshed or clicked after this: calling one
// of them would throw.
void Finaliser() { Services = {}; }

}  // namespace FicAnneeScolaire
}  // namespace zem
