/*
 * Builds and runs the modal dialog that picks the dates of the next school year and what is kept
 * from the present one. Its state lives in parametres_: SetParametres copies the caller's values
 * into the controls, and a user's choice comes back through LireChoix, which fills the structure
 * again from the controls. A typed date takes a longer way, since a rule first sets both ends of
 * the year from it. While lecture_ is true the controls are being filled and the reading methods
 * return at once. Disposer places the panels and buttons, so it runs after the texts and the
 * visibility are set.
 */
#include "calendar/ecrans/FicChangementAnneeScolaire.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "framework/Traduction.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

namespace A = WinParametreEtablissementAnneeScolaire;

// Initialiser hands this table to Traduction, and the dialog looks its texts up by key. Some keys
// start with "fic" and others with "Fic"; the calls below spell each one exactly as it stands
// here, so a key must be changed in both places.
const Traduction::TTexte TextesChangementAnnee[] = {
    {"ficChangementAnneeScolaireTitre", "Changement d'année scolaire"},
    {"ficChangementAnneeScolaireNouvelleAnnee", "Nouvelle année scolaire"},
    {"ficChangementAnneeScolaireDateDeDebut", "Premier jour :"},
    {"ficChangementAnneeScolaireDateDeFin", "Dernier jour :"},
    {"ficChangementAnneeScolaireDonneesConservees", "Données conservées"},
    {"ficChangementAnneeScolaireCours", "Cours"},
    {"ficChangementAnneeScolaireConserverCours", "Conserver les cours"},
    {"ficChangementAnneeScolaireDepositionnerCours", "Dépositionner les cours"},
    {"ficChangementAnneeScolaireEnleverSallesCours", "Enlever les salles des cours"},
    {"ficChangementAnneeScolaireSupprimerCours", "Supprimer tous les cours"},
    {"ficChangementAnneeScolaireConseils", "Conseils de classe"},
    {"ficChangementAnneeScolaireConserverConseils", "Conserver les conseils"},
    {"ficChangementAnneeScolaireDepositionnerConseils", "Dépositionner les conseils"},
    {"ficChangementAnneeScolaireSupprimerConseils", "Supprimer tous les conseils"},
    {"ficChangementAnneeScolairePeriodesCalendriers", "Périodes et calendriers"},
    {"ficChangementAnneeScolaireConserverPeriodesCalendriers",
     "Conserver les calendriers et leurs périodes"},
    {"FicChangementAnneeScolaireSupprimerPeriodesCalendriers",
     "Supprimer les calendriers, en gardant les cours"},
    {"ficChangementAnneeScolairePeriodes", "Périodes"},
    {"ficChangementAnneeScolaireConserverPeriodes", "Conserver les périodes"},
    {"FicChangementAnneeScolaireSupprimerPeriodes", "Supprimer les périodes, en gardant les cours"},
    {"FicChangementAnneeScolaireDeLaPeriode", "de la période"},
    {"FicChangementAnneeScolaireDateInvalide", "Cette date n'est pas valide."},
    {"ficChangementAnneeScolaireValider", "Valider"},
    {"ficChangementAnneeScolaireAnnuler", "Annuler"},
};

using Traduction::Traduire;

// Qt widgets take a QString, while the SetCaption methods take the result of Traduire directly;
// this is the short way for the former.
QString Texte(const char* cle) { return VersQString(Traduire(cle)); }

QRadioButton* Radio(QWidget* parent, const char* nom, const char* cle) {
  auto* r = new QRadioButton(Texte(cle), parent);
  r->setObjectName(QLatin1String(nom));
  r->setAutoExclusive(false);  // each button unchecks its partner itself
  return r;
}

QCheckBox* Case(QWidget* parent, const char* nom, const char* cle) {
  auto* c = new QCheckBox(Texte(cle), parent);
  c->setObjectName(QLatin1String(nom));
  return c;
}

// The combo belongs to its parent widget and starts empty; RemplirPeriodesCalendrier fills it.
TXebsSkinComboBox* Combo(QWidget* parent, const char* nom) {
  auto* c = new TXebsSkinComboBox(parent);
  c->setObjectName(QLatin1String(nom));
  return c;
}

// The width a control's text asks for, its box or button included.
int LargeurTexte(const QWidget* w, const QString& texte) {
  // Measured with the widget's own font, so the result holds only as long as that font does. A
  // text 150 pixels wide asks for 178.
  return QFontMetrics(w->font()).horizontalAdvance(texte) + 28;
}

}  // namespace

// Creates the controls, connects them, then shows the default parameters. Only the dates group has
// final positions here: the panels, their buttons and combos are placed by Disposer, because their
// places depend on the widths of the texts and on what the base contains.
TFicheChangementAnneeScolaire::TFicheChangementAnneeScolaire(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChangementAnneeScolaire"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("ficChangementAnneeScolaireTitre"));
  QWidget* c = Client();

  GBDates = new QGroupBox(Texte("ficChangementAnneeScolaireNouvelleAnnee"), c);
  GBDates->setObjectName(QStringLiteral("GBDates"));
  ControlesFiches::Label(GBDates, "LabelDebut", Traduire("ficChangementAnneeScolaireDateDeDebut"),
                         QRect(10, 22, 110, 22));
  ControlesFiches::Label(GBDates, "LabelFin", Traduire("ficChangementAnneeScolaireDateDeFin"),
                         QRect(10, 50, 110, 22));
  // The loop goes over the addresses of the two members, so that both pickers get the same set-up
  // and are stored straight into the fields.
  for (QDateEdit** d : {&DateDebutPicker, &DateFinPicker}) {
    auto* e = new TXebsSkinDateEdit(GBDates);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    *d = e;
  }
  DateDebutPicker->setObjectName(QStringLiteral("DateDebutPicker"));
  DateFinPicker->setObjectName(QStringLiteral("DateFinPicker"));
  DateDebutPicker->setGeometry(125, 22, 120, 22);
  DateFinPicker->setGeometry(125, 50, 120, 22);

  GBDonneesConservees = new QGroupBox(Texte("ficChangementAnneeScolaireDonneesConservees"), c);
  GBDonneesConservees->setObjectName(QStringLiteral("GBDonneesConservees"));
  QWidget* g = GBDonneesConservees;
  PanneauCours = ControlesFiches::Panneau(g, "PanneauCours");
  // SetParametres and Disposer find the labels again with findChild, by these names and not
  // through a field. A label renamed here must be renamed there too.
  ControlesFiches::Label(PanneauCours, "LabelCours", Traduire("ficChangementAnneeScolaireCours"),
                         QRect(0, 0, 200, 20))
      ->setStyleSheet(QStringLiteral("font-weight: bold"));
  RBConserverCours =
      Radio(PanneauCours, "RBConserverCours", "ficChangementAnneeScolaireConserverCours");
  CBDepositionnerCours =
      Case(PanneauCours, "CBDepositionnerCours", "ficChangementAnneeScolaireDepositionnerCours");
  CBEnleverSallesCours =
      Case(PanneauCours, "CBEnleverSallesCours", "ficChangementAnneeScolaireEnleverSallesCours");
  RBSupprimerCours =
      Radio(PanneauCours, "RBSupprimerCours", "ficChangementAnneeScolaireSupprimerCours");

  PanneauConseils = ControlesFiches::Panneau(g, "PanneauConseils");
  ControlesFiches::Label(PanneauConseils, "LabelConseils",
                         Traduire("ficChangementAnneeScolaireConseils"), QRect(0, 0, 200, 20))
      ->setStyleSheet(QStringLiteral("font-weight: bold"));
  RBConserverConseils =
      Radio(PanneauConseils, "RBConserverConseils", "ficChangementAnneeScolaireConserverConseils");
  CBDepositionnerConseils = Case(PanneauConseils, "CBDepositionnerConseils",
                                 "ficChangementAnneeScolaireDepositionnerConseils");
  RBSupprimerConseils =
      Radio(PanneauConseils, "RBSupprimerConseils", "ficChangementAnneeScolaireSupprimerConseils");

  PanneauPeriodes = ControlesFiches::Panneau(g, "PanneauPeriodes");
  // Created without text: SetParametres writes the title, which depends on the number of
  // calendars. The texts of the two buttons below are replaced at the same moment.
  ControlesFiches::Label(PanneauPeriodes, "LabelPeriodes", {}, QRect(0, 0, 300, 20))
      ->setStyleSheet(QStringLiteral("font-weight: bold"));
  RBConserverPeriodes =
      Radio(PanneauPeriodes, "RBConserverPeriodes", "ficChangementAnneeScolaireConserverPeriodes");
  RBSupprimerPeriodes =
      Radio(PanneauPeriodes, "RBSupprimerPeriodes", "FicChangementAnneeScolaireSupprimerPeriodes");
  // An empty rectangle is enough, since Disposer puts this label beside its combo. Both labels
  // carry the same text, which lets Disposer measure just one of them.
  ControlesFiches::Label(PanneauPeriodes, "LabelDeLaPeriode1",
                         Traduire("FicChangementAnneeScolaireDeLaPeriode"), QRect());
  ControlesFiches::Label(PanneauPeriodes, "LabelDeLaPeriode2",
                         Traduire("FicChangementAnneeScolaireDeLaPeriode"), QRect());
  ComboPeriodeCalendrier1 = Combo(PanneauPeriodes, "ComboPeriodeCalendrier1");
  ComboPeriodeCalendrier2 = Combo(PanneauPeriodes, "ComboPeriodeCalendrier2");

  // The width 400 and the height 0 are provisional. Disposer moves both buttons once the real
  // width of the dialog is known.
  ControlesFiches::BoutonsValiderAnnuler(c, 400, 0, BtnValider, BtnAnnuler);
  BtnValider->SetCaption(Traduire("ficChangementAnneeScolaireValider"));
  BtnAnnuler->SetCaption(Traduire("ficChangementAnneeScolaireAnnuler"));

  // Each radio button unchecks its partner; every choice is read again.
  const auto paire = [this](QRadioButton* a, QRadioButton* b) {
    // The clicked signal comes from the user and not from setChecked, so the two calls inside the
    // handler do not start the handlers again.
    connect(a, &QRadioButton::clicked, this, [this, a, b] {
      // With auto-exclusion off, a click on a button already checked unchecks it. Checking it
      // again keeps exactly one of the pair on; without this line a second click would leave
      // neither chosen.
      a->setChecked(true);
      b->setChecked(false);
      LireChoix();
    });
    connect(b, &QRadioButton::clicked, this, [this, a, b] {
      b->setChecked(true);
      a->setChecked(false);
      LireChoix();
    });
  };
  paire(RBConserverCours, RBSupprimerCours);
  paire(RBConserverConseils, RBSupprimerConseils);
  paire(RBConserverPeriodes, RBSupprimerPeriodes);
  for (QCheckBox* b : {CBDepositionnerCours, CBEnleverSallesCours, CBDepositionnerConseils})
    connect(b, &QCheckBox::clicked, this, [this] { LireChoix(); });
  // These handlers are plain function members of the combos, not Qt signals. They may run while a
  // combo is being filled, which is one reason why LireChoix looks at lecture_ first.
  for (TXebsSkinComboBox* b : {ComboPeriodeCalendrier1, ComboPeriodeCalendrier2})
    b->OnChange = [this](TXebsSkinComboBox&) { LireChoix(); };
  // editingFinished comes when the entry is completed, by Enter or by leaving the field, so the
  // rule is not applied to a date still being typed.
  connect(DateDebutPicker, &QDateEdit::editingFinished, this,
          &TFicheChangementAnneeScolaire::ValiderDateDebut);
  connect(DateFinPicker, &QDateEdit::editingFinished, this,
          &TFicheChangementAnneeScolaire::ValiderDateFin);
  // Has to stay last: it uses the controls created above, both to fill them and to lay them out.
  SetParametres(A::InitialiserChangementAnnee());
}

// Shows the stored dates without reading them back. The flag ends as false whatever it was on
// entry, so a caller that is still filling controls must set it again.
void TFicheChangementAnneeScolaire::AfficherDates() {
  lecture_ = true;
  DateDebutPicker->setDate(XebsSkinDateEdit::VersQDate(parametres_.PremierJour));
  DateFinPicker->setDate(XebsSkinDateEdit::VersQDate(parametres_.DernierJour));
  lecture_ = false;
}

// Fills the combo with the periods of the calendar at this rank, counted from 1. The number of the
// period is kept as the value of its item, and LireChoix uses that value to find the weeks. When
// no calendar has this rank, the combo stays empty.
void TFicheChangementAnneeScolaire::RemplirPeriodesCalendrier(TXebsSkinComboBox* combo,
                                                              std::uint32_t rang) {
  combo->Vider();
  const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang);
  if (calendrier == 0) return;
  const std::uint32_t anneeComplete = WinPeriode::NumeroPeriodeAnneeComplete();
  std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  // The full-year period is offered only when the calendar has no other.
  if (periodes.size() > 1) std::erase(periodes, anneeComplete);
  // Guarantees at least one item for an existing calendar. If the full-year period were number 1,
  // a calendar with periods 1, 4 and 7 would offer 4 and 7, while a calendar with 1 alone, or with
  // none, would offer 1.
  if (periodes.empty()) periodes.push_back(anneeComplete);
  int choisi = 0;
  for (const std::uint32_t p : periodes) {
    const int i =
        combo->AjouterElement(WinPeriode::LibellePeriode(p), static_cast<std::intptr_t>(p));
    // The period currently selected in the application is proposed first; if this calendar does
    // not offer it, the first item stays chosen.
    if (p == WinDomaine::PeriodeSelectionnee) choisi = i;
  }
  combo->SetItemIndex(choisi);
}

// Fills the whole dialog from p, then calls LireChoix so that the derived fields and the enabled
// states agree with what is shown. It can be called again: the combos are emptied and the texts,
// checks and visibility are set anew.
void TFicheChangementAnneeScolaire::SetParametres(const A::TParametresChangementAnnee& p) {
  parametres_ = p;
  lecture_ = true;
  AfficherDates();
  // AfficherDates has just cleared the flag. It is raised again because a change announced by a
  // combo during the filling would make LireChoix overwrite parametres_ with controls that are
  // only half set.
  lecture_ = true;
  const std::uint32_t calendriers = WinCalendrier::NombreDeCalendriers();
  // With two calendars or more the texts speak of calendars and the second combo appears. With one
  // they speak only of periods, and with none the whole panel is hidden further down.
  const bool plusieurs = calendriers > 1;
  PanneauPeriodes->findChild<QLabel*>(QStringLiteral("LabelPeriodes"))
      ->setText(Texte(plusieurs ? "ficChangementAnneeScolairePeriodesCalendriers"
                                : "ficChangementAnneeScolairePeriodes"));
  RBConserverPeriodes->setText(Texte(plusieurs
                                         ? "ficChangementAnneeScolaireConserverPeriodesCalendriers"
                                         : "ficChangementAnneeScolaireConserverPeriodes"));
  RBSupprimerPeriodes->setText(Texte(plusieurs
                                         ? "FicChangementAnneeScolaireSupprimerPeriodesCalendriers"
                                         : "FicChangementAnneeScolaireSupprimerPeriodes"));
  RemplirPeriodesCalendrier(ComboPeriodeCalendrier1, 1);
  RemplirPeriodesCalendrier(ComboPeriodeCalendrier2, 2);
  // The two buttons of a pair are set from the same value, one as its opposite, because Qt does
  // not keep them exclusive here.
  RBConserverCours->setChecked(p.ConserverCours);
  RBSupprimerCours->setChecked(!p.ConserverCours);
  CBDepositionnerCours->setChecked(p.DepositionnerCours);
  CBEnleverSallesCours->setChecked(p.EnleverSallesCours);
  RBConserverConseils->setChecked(p.ConserverConseils);
  RBSupprimerConseils->setChecked(!p.ConserverConseils);
  CBDepositionnerConseils->setChecked(p.DepositionnerConseils);
  RBConserverPeriodes->setChecked(p.ConserverPeriodes);
  RBSupprimerPeriodes->setChecked(!p.ConserverPeriodes);
  // Hiding a panel does not reset its controls: LireChoix still reads the course and council
  // choices behind a hidden panel, so the values received in p are handed back for them.
  PanneauCours->setVisible(WinCours::NombreCoursDeStatut(WinCours::Enseignement) > 0);
  PanneauConseils->setVisible(WinCours::NombreCoursDeStatut(WinCours::ConseilDeClasse) > 0);
  PanneauPeriodes->setVisible(calendriers > 0);
  ComboPeriodeCalendrier2->setVisible(plusieurs);
  PanneauPeriodes->findChild<QLabel*>(QStringLiteral("LabelDeLaPeriode2"))->setVisible(plusieurs);
  lecture_ = false;
  // The flag must be down by now, or this call would return without doing anything. It sets the
  // calendar count, the weeks and the enabled states, which the filling above leaves alone.
  LireChoix();
  // Comes after the texts and the visibility, since the layout measures the former and leaves out
  // hidden panels.
  Disposer();
}

// Rebuilds parametres_ from the controls, then enables the controls that depend on a choice. The
// controls are the source, so a value changed only in parametres_ has to be shown before this runs
// or it is lost.
void TFicheChangementAnneeScolaire::LireChoix() {
  if (lecture_) return;
  A::TParametresChangementAnnee& p = parametres_;
  p.PremierJour = XebsSkinDateEdit::DepuisQDate(DateDebutPicker->date());
  p.DernierJour = XebsSkinDateEdit::DepuisQDate(DateFinPicker->date());
  p.ConserverCours = RBConserverCours->isChecked();
  // The sub-choices count only if the courses are kept. A box ticked before the user chose to
  // delete the courses stays ticked but greyed, gives false here, and counts again once the
  // courses are kept.
  p.DepositionnerCours = p.ConserverCours && CBDepositionnerCours->isChecked();
  p.EnleverSallesCours = p.ConserverCours && CBEnleverSallesCours->isChecked();
  p.ConserverConseils = RBConserverConseils->isChecked();
  p.DepositionnerConseils = p.ConserverConseils && CBDepositionnerConseils->isChecked();
  const std::uint32_t calendriers = WinCalendrier::NombreDeCalendriers();
  // Without a calendar there is no period to choose: the periods stay.
  p.ConserverPeriodes = calendriers == 0 || RBConserverPeriodes->isChecked();
  p.NombreDeCalendriers = static_cast<std::int32_t>(calendriers);
  // Emptied on each reading, so that weeks from an earlier choice do not remain when the user goes
  // back to keeping the periods.
  p.SemainesCalendrier1 = p.SemainesCalendrier2 = {};
  if (!p.ConserverPeriodes) {
    TXebsSkinComboBox* combos[2] = {ComboPeriodeCalendrier1, ComboPeriodeCalendrier2};
    TypeDomaineHebdomadaire* semaines[2] = {&p.SemainesCalendrier1, &p.SemainesCalendrier2};
    for (std::uint32_t rang = 1; rang <= 2; ++rang) {
      // The rank starts at 1 and the arrays at 0, hence the rank - 1 below. A missing second
      // calendar leaves its weeks empty.
      const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang);
      if (calendrier == 0) continue;
      TXebsSkinComboBox* combo = combos[rang - 1];
      // A calendar with fewer than two periods takes the full year whatever its combo shows. One
      // with the full year and a single other period counts two, so the weeks come from that other
      // period, the only item on offer.
      if (LiensPeriodes::PeriodesDuCalendrier(calendrier).size() < 2 || combo->ItemIndex() < 0)
        *semaines[rang - 1] = WinDomaine::AnneeComplete;
      else
        *semaines[rang - 1] = WinPeriode::DomaineDeLaPeriode(
            static_cast<std::uint32_t>(combo->Valeur(combo->ItemIndex())));
    }
  }
  CBDepositionnerCours->setEnabled(p.ConserverCours);
  CBEnleverSallesCours->setEnabled(p.ConserverCours);
  CBDepositionnerConseils->setEnabled(p.ConserverConseils);
  // A period is chosen only when the periods are to be deleted. Otherwise the combos stay visible
  // but greyed, and the second one also needs a second calendar.
  ComboPeriodeCalendrier1->setEnabled(!p.ConserverPeriodes && calendriers > 0);
  ComboPeriodeCalendrier2->setEnabled(!p.ConserverPeriodes && calendriers > 1);
}

// Common path of both pickers; only the rule differs. The rule receives the typed date and both
// stored dates by reference, so it can move the other end of the year along with the one typed.
void TFicheChangementAnneeScolaire::ValiderDate(const QDateEdit* edit,
                                                void (*regle)(TDateTime, TDateTime&, TDateTime&)) {
  if (lecture_) return;
  const QDate saisie = edit->date();
  if (!saisie.isValid()) {
    // The former date is put back before the message opens. The message takes the focus, and an
    // editingFinished sent at that moment then meets a valid date instead of asking for a second
    // message.
    AfficherDates();
    VclDialogue::AfficherMessage(true, Traduire("FicChangementAnneeScolaireDateInvalide"), {},
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  regle(XebsSkinDateEdit::DepuisQDate(saisie), parametres_.PremierJour, parametres_.DernierJour);
  // The order matters: LireChoix takes the dates from the pickers, so it would put the old other
  // date back into parametres_ if the pickers did not show the result of the rule first.
  AfficherDates();
  LireChoix();
}

void TFicheChangementAnneeScolaire::ValiderDateDebut() {
  ValiderDate(DateDebutPicker, &A::DatesChangementDepuisPremierJour);
}

void TFicheChangementAnneeScolaire::ValiderDateFin() {
  ValiderDate(DateFinPicker, &A::DatesChangementDepuisDernierJour);
}

// Computes the width from the texts, then stacks the three panels downwards, hidden ones taking no
// room, and ends with the buttons and the size of the window. Each panel lays out its own lines
// from its own top, with y as the running height.
void TFicheChangementAnneeScolaire::Disposer() {
  // Laid out from the widths of the texts: the widest line sets the width.
  constexpr int Marge = 10, Ligne = 24, Retrait = 20;
  int largeur = 260;
  // All nine texts are measured, even those of a hidden panel, so the width does not depend on
  // what the base contains. With 260 as the least width, a text of 250 pixels gives 250 + 28 + 40
  // = 318.
  for (const QWidget* w :
       {static_cast<QWidget*>(RBConserverCours), static_cast<QWidget*>(CBDepositionnerCours),
        static_cast<QWidget*>(CBEnleverSallesCours), static_cast<QWidget*>(RBSupprimerCours),
        static_cast<QWidget*>(RBConserverConseils), static_cast<QWidget*>(CBDepositionnerConseils),
        static_cast<QWidget*>(RBSupprimerConseils), static_cast<QWidget*>(RBConserverPeriodes),
        static_cast<QWidget*>(RBSupprimerPeriodes)}) {
    // Radio buttons and check boxes share QAbstractButton, which is where text() is declared; a
    // plain QWidget has none.
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    largeur = std::max(largeur, LargeurTexte(w, b->text()) + Retrait * 2);
  }
  const int interieur = largeur - 2 * Marge;
  // Puts a control on the current line and moves y, taken by reference, down to the next one. The
  // calls therefore decide the order on screen.
  const auto placer = [&](QWidget* w, int x, int& y) {
    w->setGeometry(x, y, interieur - x - Marge, Ligne - 2);
    y += Ligne;
  };
  int y = 0;
  GBDates->setGeometry(Marge, Marge, interieur, 82);
  int yCours = 22;
  PanneauCours->findChild<QLabel*>(QStringLiteral("LabelCours"))->setGeometry(0, 0, interieur, 20);
  y = 22;
  placer(RBConserverCours, 0, y);
  placer(CBDepositionnerCours, Retrait, y);
  placer(CBEnleverSallesCours, Retrait, y);
  placer(RBSupprimerCours, 0, y);
  PanneauCours->setGeometry(Marge, yCours, interieur - Marge, y);
  // isVisibleTo answers as if the dialog were already open; isVisible would be false for every
  // panel, as the layout is done before ShowModal. Four lines give y = 22 + 4 * 24 = 118, so the
  // next panel starts at 22 + 118 + 6 = 146, or at 22 when there are no courses.
  int yPanneau = PanneauCours->isVisibleTo(this) ? yCours + y + 6 : yCours;

  PanneauConseils->findChild<QLabel*>(QStringLiteral("LabelConseils"))
      ->setGeometry(0, 0, interieur, 20);
  y = 22;
  placer(RBConserverConseils, 0, y);
  placer(CBDepositionnerConseils, Retrait, y);
  placer(RBSupprimerConseils, 0, y);
  PanneauConseils->setGeometry(Marge, yPanneau, interieur - Marge, y);
  if (PanneauConseils->isVisibleTo(this)) yPanneau += y + 6;

  PanneauPeriodes->findChild<QLabel*>(QStringLiteral("LabelPeriodes"))
      ->setGeometry(0, 0, interieur, 20);
  y = 22;
  placer(RBConserverPeriodes, 0, y);
  placer(RBSupprimerPeriodes, 0, y);
  QLabel* de1 = PanneauPeriodes->findChild<QLabel*>(QStringLiteral("LabelDeLaPeriode1"));
  QLabel* de2 = PanneauPeriodes->findChild<QLabel*>(QStringLiteral("LabelDeLaPeriode2"));
  const int texte = LargeurTexte(de1, de1->text());
  for (auto [label, combo] :
       {std::pair{de1, ComboPeriodeCalendrier1}, std::pair{de2, ComboPeriodeCalendrier2}}) {
    // A hidden combo leaves no blank line, and its label is not placed either. If the whole panel
    // is hidden, both are passed over.
    if (!combo->isVisibleTo(this)) continue;
    label->setGeometry(Retrait, y, texte, Ligne - 2);
    // The combo takes what the label leaves on the line, up to 200 pixels.
    combo->setGeometry(Retrait + texte, y, std::min(200, interieur - Retrait - texte - Marge * 2),
                       Ligne - 2);
    y += Ligne;
  }
  PanneauPeriodes->setGeometry(Marge, yPanneau, interieur - Marge, y);
  if (PanneauPeriodes->isVisibleTo(this)) yPanneau += y + 6;

  // yPanneau has moved only if at least one panel is visible. Without any, the group is hidden and
  // the buttons come up just under the dates, at 100. With the three panels and two calendars
  // yPanneau reaches 370, the buttons stand at 484 and the client height is 520.
  const bool donnees = yPanneau > yCours;
  GBDonneesConservees->setVisible(donnees);
  GBDonneesConservees->setGeometry(Marge, 100, interieur, yPanneau + 4);
  const int yBoutons = donnees ? 100 + yPanneau + 14 : 100;
  // Where the common pair puts them, at the right end of their row.
  BtnValider->move(largeur - 2 * 95 - 17, yBoutons);
  BtnAnnuler->move(largeur - 95 - 12, yBoutons);
  SetClientSize(largeur, yBoutons + 36);
}

namespace FicChangementAnneeScolaire {

// The dialog lives only for this call. p serves both ways and is overwritten whatever button
// closes the dialog, so the caller has to look at the result before using it.
int ChoisirChangementAnnee(const QRect& rectangle, A::TParametresChangementAnnee& p) {
  TFicheChangementAnneeScolaire fiche(FenetreDeRattachement());
  fiche.SetParametres(p);
  // Read after SetParametres, which has just fixed the size by way of Disposer.
  const QSize taille = fiche.frameGeometry().size();
  int y = rectangle.top();
  // For a rectangle from 300 to 700 and a dialog 520 high, 300 + 520 passes the bottom, so the top
  // goes up to 180, above the rectangle's own top.
  if (y + taille.height() > rectangle.bottom()) y = rectangle.bottom() - taille.height();
  fiche.move(rectangle.right() - taille.width(), y);
  const int resultat = fiche.ShowModal();
  p = fiche.Parametres();
  return resultat;
}

void Initialiser() { Traduction::AjouterTextes(TextesChangementAnnee); }

}  // namespace FicChangementAnneeScolaire
}  // namespace zem
