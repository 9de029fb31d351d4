/*
 * Runs the modal dialog that edits a session and, once it is validated, creates or changes the
 * record. The controls write straight into one shared edited session, so it must be loaded before
 * the dialog reads it: the constructor does so for a creation, ModifierSessionRencontreParFiche
 * for a change. Each change of name or day recomputes a set of flags, and only an empty set lets
 * the validation button close the dialog. The record itself is written after ShowModal returns 1,
 * so cancelling leaves the table as it was.
 */
#include "features/meetings/FicCreationSessionRencontre.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <vector>

#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesEditeur[] = {
    {"FicCreationSessionRencontreNom", "Nom :"},
    {"FicCreationSessionRencontreJour", "Jour :"},
    {"FicCreationSessionRencontrePeriode", "Période :"},
    {"FicCreationSessionRencontreHeure", "Début :"},
    {"FicCreationSessionRencontreDuree", "Durée :"},
    {"FicCreationSessionRencontreDureeRencontre", "Durée d'une rencontre :"},
    {"FicCreationSessionRencontreAnnuler", "Annuler"},
    {"FicCreationSessionRencontreAnneeComplete", "Année complète"},
    {"FicCreationSessionRencontreTitreModif", "Modification de la session"},
    {"FicCreationSessionRencontreValider", "Valider"},
    {"FicCreationSessionRencontreTitre", "Nouvelle session de rencontres"},
    {"FicCreationSessionRencontreCreer", "Créer"},
    {"FicListeSessionRencontreModificationImpossible", "Modification impossible"},
    {"FicListeSessionRencontreinfosDuree",
     "La durée d'une rencontre doit être comprise entre 3 et 30 minutes."},
    {"FicListeSessionRencontreCetteNouvelleDuree",
     "Cette nouvelle durée vaudra pour les rencontres créées désormais ; les rencontres "
     "existantes gardent leur durée."},
};

// A reference to the shared edited session, not a copy: an assignment through it is at once seen
// by the sessions list's code.
TSessionRencontre& EditeeEditeur() { return Aff::SessionRencontreEditee(); }

std::string TexteMinutesEditeur(std::int32_t minutes) { return Aff::TexteHeure(minutes); }

std::string TexteDureeRencontreEditeur(std::int32_t minutes) {
  std::string t = std::to_string(minutes);
  t += " mn";
  return t;
}

// The periods in their name order (the whole year first).
std::vector<std::uint32_t> PeriodesEditeur() {
  std::vector<std::uint32_t> v;
  // Without an open table the list is empty, and the dialog then hides its period combo.
  if (!WinPeriode::Unite().Handle()) return v;
  // The walk below moves the table's current record; the guard lives until the function returns
  // and so covers all of it.
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::Unite().Parcourir(3, [&] {
    v.push_back(WinPeriode::Unite().NumeroCourant());
    return false;
  });
  return v;
}

// Carries the calendar day only; a time of day in the value does not survive the way to QDate and
// back.
QDate VersQDateEditeur(TDateTime jour) {
  int a = 0, m = 0, j = 0;
  DecodeDate(jour, a, m, j);
  return QDate(a, m, j);
}

TDateTime DepuisQDateEditeur(const QDate& d) { return EncodeDate(d.year(), d.month(), d.day()); }

}  // namespace

namespace FicCreationSessionRencontre {

// Turns typed text into minutes. Spaces are dropped first, so "1 h 30" reads as "1h30". The first
// character that is no digit is the separator, whatever it is: "17h05" gives 17 * 60 + 5 = 1025,
// and "2h" gives 120 as the minutes may be missing. Text starting with a separator has no hours
// and gives -1.
int MinutesDuTexte(const std::string& texte) {
  std::string t;
  for (const char c : texte)
    if (c != ' ') t += c;
  if (t.empty()) return -1;
  std::size_t sep = t.find_first_not_of("0123456789");
  int heures = 0, minutes = 0;
  // "90" gives 90, and "17" gives 17 minutes, not 17 hours. No upper bound is checked on this
  // path; the callers for start and length pass the value on to a rounding function.
  if (sep == std::string::npos) {
    // Digits alone: minutes.
    return TryStrToInt(t, minutes) ? minutes : -1;
  }
  if (!TryStrToInt(t.substr(0, sep), heures)) return -1;
  const std::string reste = t.substr(sep + 1);
  if (!reste.empty() && !TryStrToInt(reste, minutes)) return -1;
  // Checked only when a separator was typed. Minutes run from 0 to 59, so "1h75" is refused
  // instead of being read as 2h15.
  if (minutes < 0 || minutes > 59 || heures < 0 || heures > 24) return -1;
  return heures * 60 + minutes;
}

}  // namespace FicCreationSessionRencontre

// Builds the controls, then loads them from the edited session. The order at the end matters:
// EditLibelleChange also reads the calendar back into the edited day, so the calendar must already
// show that day, or the day would be replaced by the calendar's initial one.
TFicheCreationSessionRencontre::TFicheCreationSessionRencontre(QWidget* owner, int mode)
    : TXeSkinFormArrondie(owner), mode_(mode) {
  setObjectName(QStringLiteral("FicheCreationSessionRencontre"));
  QWidget* c = Client();
  auto libelle = [c](const char* nom, const char* cle, int y) {
    return ControlesFiches::Label(c, nom, Traduire(cle), QRect(12, y, 150, 20));
  };
  LabelNom = libelle("LabelNom", "FicCreationSessionRencontreNom", 12);
  EditLibelle = new QLineEdit(c);
  EditLibelle->setObjectName(QStringLiteral("EditLibelle"));
  EditLibelle->setMaxLength(25);
  EditLibelle->setGeometry(168, 10, 240, 22);
  LabelJour = libelle("LabelJour", "FicCreationSessionRencontreJour", 42);
  CalendrierSession = new QCalendarWidget(c);
  CalendrierSession->setObjectName(QStringLiteral("CalendrierSession"));
  CalendrierSession->setGeometry(168, 40, 240, 170);
  LabelPeriode = libelle("LabelPeriode", "FicCreationSessionRencontrePeriode", 220);
  ComboPeriode = new QComboBox(c);
  ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
  ComboPeriode->setGeometry(168, 218, 240, 22);
  auto panneau = [c](const char* nom, int y) {
    auto* p = new QPushButton(c);
    p->setObjectName(QLatin1String(nom));
    p->setGeometry(168, y, 100, 22);
    return p;
  };
  LabelHeure = libelle("LabelHeure", "FicCreationSessionRencontreHeure", 250);
  PanelDebutSession = panneau("PanelDebutSession", 248);
  LabelDuree = libelle("LabelDuree", "FicCreationSessionRencontreDuree", 278);
  PanelDureeSession = panneau("PanelDureeSession", 276);
  LabelDureeRencontre = libelle("LabelDureeRencontre", "FicCreationSessionRencontreDureeRencontre", 306);
  PanelDureeRencontre = panneau("PanelDureeRencontre", 304);
  PanelBas = ControlesFiches::Panneau(c, "PanelBas");
  PanelBas->setGeometry(0, 336, 420, 40);
  ControlesFiches::BoutonsValiderAnnuler(PanelBas, 420, 6, BtnValider, BtnAnnuler);
  BtnAnnuler->SetCaption(Traduire("FicCreationSessionRencontreAnnuler"));
  // The validation closes the dialog only when nothing is wrong (its modal
  // result is then OK, see DefinirEtatFiche).
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(EditLibelle, &QLineEdit::textChanged, this, [this] { EditLibelleChange(); });
  // Return moves the focus to the validation button instead of validating, and does nothing while
  // the name is empty, as the button is then disabled.
  connect(EditLibelle, &QLineEdit::returnPressed, this, [this] {
    if (BtnValider->isEnabled()) BtnValider->setFocus();
  });
  // A single click can raise both signals; the handler recomputes everything from the selected
  // date, so running twice gives the same result. selectionChanged also covers moves made with the
  // keyboard.
  connect(CalendrierSession, &QCalendarWidget::clicked, this, [this] { CalendrierSessionClick(); });
  connect(CalendrierSession, &QCalendarWidget::selectionChanged, this,
          [this] { CalendrierSessionClick(); });
  // activated is emitted for the user's choices only, so filling the combo and setting its index
  // below need no blocked signals.
  connect(ComboPeriode, qOverload<int>(&QComboBox::activated), this, [this] { ComboPeriodeChange(); });
  connect(PanelDebutSession, &QPushButton::clicked, this, [this] { EntrerEnEdition(1); });
  connect(PanelDureeSession, &QPushButton::clicked, this, [this] { EntrerEnEdition(2); });
  connect(PanelDureeRencontre, &QPushButton::clicked, this, [this] { EntrerEnEdition(3); });

  // What FormCreate and FormShow do: the edited copy shown.
  if (mode_ == 0) Aff::InitialiserSessionRencontreEditee();
  SetCaption(Traduire(mode_ == 0 ? "FicCreationSessionRencontreTitre"
                                 : "FicCreationSessionRencontreTitreModif"));
  BtnValider->SetCaption(Traduire(mode_ == 0 ? "FicCreationSessionRencontreCreer"
                                             : "FicCreationSessionRencontreValider"));
  const std::vector<std::uint32_t> periodes = PeriodesEditeur();
  // With one period or none there is nothing to choose: the combo is hidden and the edited session
  // keeps the period it came with.
  const bool avecPeriodes = periodes.size() > 1;
  for (const std::uint32_t p : periodes)
    ComboPeriode->addItem(VersQString(p == WinPeriode::NumeroPeriodeAnneeComplete()
                                          ? Traduire("FicCreationSessionRencontreAnneeComplete")
                                          : WinPeriode::LibellePeriode(p)),
                          QVariant::fromValue(p));
  // When the period is not found, findData gives -1 and no row is selected; the edited period
  // stays as it is until the user picks one.
  ComboPeriode->setCurrentIndex(ComboPeriode->findData(QVariant::fromValue(EditeeEditeur().Periode)));
  LabelPeriode->setVisible(avecPeriodes);
  ComboPeriode->setVisible(avecPeriodes);
  // The calendar bounded to the school year shows the edited day; its own
  // moves meanwhile (today brought within the year) are not the user's.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  CalendrierSession->blockSignals(true);
  // Applied only when the bounds are set and in order; otherwise the calendar keeps its own range.
  if (infos.DateDebutAnnee > 0 && infos.DateFinAnnee >= infos.DateDebutAnnee)
    CalendrierSession->setDateRange(VersQDateEditeur(infos.DateDebutAnnee), VersQDateEditeur(infos.DateFinAnnee));
  CalendrierSession->setSelectedDate(VersQDateEditeur(EditeeEditeur().Jour));
  CalendrierSession->blockSignals(false);
  EditLibelle->blockSignals(true);
  EditLibelle->setText(VersQString(EditeeEditeur().Libelle.str()));
  EditLibelle->blockSignals(false);
  AfficherValeurs();
  // Called by hand because the signals were blocked: it sets the first flags, the state of the
  // validation button and the button's modal result.
  EditLibelleChange();
  SetClientSize(420, 376);
}

// The focus is given here, once the dialog is shown, on the value the caller asked to change; a
// creation starts on the name.
void TFicheCreationSessionRencontre::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  switch (mode_) {
    case 1:
      PanelDebutSession->setFocus();
      break;
    case 2:
      PanelDureeSession->setFocus();
      break;
    case 3:
      PanelDureeRencontre->setFocus();
      break;
    default:
      EditLibelle->setFocus();
  }
}

// Shows the three values as they stand in the edited session, after any rounding, and sets which
// of them can be changed.
void TFicheCreationSessionRencontre::AfficherValeurs() {
  PanelDebutSession->setText(VersQString(TexteMinutesEditeur(EditeeEditeur().DebutSession)));
  PanelDureeSession->setText(VersQString(TexteMinutesEditeur(EditeeEditeur().Duree)));
  PanelDureeRencontre->setText(VersQString(TexteDureeRencontreEditeur(EditeeEditeur().DureeRencontre)));
  // A day has 1440 minutes. The length can be changed while more than 30 remain after the start: a
  // start at 23:29 (1409) leaves 31 and allows it, 23:30 (1410) leaves 30 and does not. A session
  // of 1440 minutes fills the day, so its start cannot move.
  PanelDureeSession->setEnabled(1440 - EditeeEditeur().DebutSession > 30);
  PanelDebutSession->setEnabled(EditeeEditeur().Duree != 1440);
}

// The one place where flags and modal result are set, which keeps them in step: with a flag raised
// the button has mrNone, so a click leaves the dialog open and BtnValiderClick gives the reason.
void TFicheCreationSessionRencontre::DefinirEtatFiche(int drapeaux) {
  drapeaux_ = drapeaux;
  BtnValider->ModalResult = drapeaux == 0 ? mrOk : mrNone;
}

void TFicheCreationSessionRencontre::EditLibelleChange() {
  std::string nom = DepuisQString(EditLibelle->text().trimmed());
  if (nom.size() > 25) nom.resize(25);
  EditeeEditeur().Libelle = nom;
  // A session under change is left out of the search, or its own unchanged name would count as
  // taken. A creation leaves out none.
  const std::uint32_t sauf = mode_ == 0 ? 0 : RSR::SessionRencontreCourante();
  // Only the name's flag is recomputed; those of the day are kept here and renewed by the call at
  // the end.
  int d = drapeaux_ & ~Aff::DrapeauNomPris;
  if (!nom.empty() && Aff::NomPris(nom, sauf)) d |= Aff::DrapeauNomPris;
  DefinirEtatFiche(d);
  // An empty name raises no flag and so shows no message; it disables the button instead.
  BtnValider->setEnabled(!nom.empty());
  CalendrierSessionClick();
}

void TFicheCreationSessionRencontre::CalendrierSessionClick() {
  EditeeEditeur().Jour = DepuisQDateEditeur(CalendrierSession->selectedDate());
  // Only the name's flag is kept, so a reason tied to the former day disappears when another day
  // is chosen.
  int d = drapeaux_ & Aff::DrapeauNomPris;
  d |= Aff::VerifierJourSession(EditeeEditeur().Jour);
  DefinirEtatFiche(d);
}

void TFicheCreationSessionRencontre::ComboPeriodeChange() {
  const QVariant v = ComboPeriode->currentData();
  if (v.isValid()) EditeeEditeur().Periode = v.toUInt();
}

void TFicheCreationSessionRencontre::BtnValiderClick() {
  // Only reports. When no flag is raised, the button's modal result closes the dialog.
  if (drapeaux_ != 0) {
    VclDialogue::AfficherMessage(true, Aff::TexteDrapeaux(drapeaux_, EditeeEditeur().Jour), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
}

// Opens a text entry over the clicked panel (1 start, 2 length, 3 meeting length) and passes the
// text to the matching method. A cancelled entry changes nothing.
void TFicheCreationSessionRencontre::EntrerEnEdition(int panneau) {
  // Keeps a second entry from opening while one is in progress.
  if (enSaisie_) return;
  enSaisie_ = true;
  QPushButton* p = panneau == 1 ? PanelDebutSession
                   : panneau == 2 ? PanelDureeSession
                                  : PanelDureeRencontre;
  std::string texte = DepuisQString(p->text());
  // The panel shows "10 mn", which the integer conversion of SaisirDureeRencontre would refuse, so
  // the entry starts from the bare number.
  if (panneau == 3) texte = std::to_string(EditeeEditeur().DureeRencontre);
  TypeToucheDeValidation touche = tvAucune;
  const bool valide = Saisies::SaisirTexte(p->parentWidget(), Saisies::stChaine, p->geometry(), 6,
                                           true, true, true, nullptr, touche, texte);
  enSaisie_ = false;
  if (valide) {
    if (panneau == 1) SaisirDebut(texte);
    if (panneau == 2) SaisirDuree(texte);
    if (panneau == 3) SaisirDureeRencontre(texte);
  }
  if (BtnValider->isEnabled()) {
    BtnValider->setFocus();
  } else {
    EditLibelle->setFocus();
  }
}

// Text that is no time leaves the former start in place without a message. The rounding takes the
// current length into account, so the value shown may differ from the one typed.
void TFicheCreationSessionRencontre::SaisirDebut(const std::string& texte) {
  const int m = FicCreationSessionRencontre::MinutesDuTexte(texte);
  if (m < 0) return;
  EditeeEditeur().DebutSession = Aff::ArrondirDebut(m, EditeeEditeur().Duree);
  AfficherValeurs();
}

// The counterpart of SaisirDebut: here the start is the fixed value and the length is rounded
// against it.
void TFicheCreationSessionRencontre::SaisirDuree(const std::string& texte) {
  const int m = FicCreationSessionRencontre::MinutesDuTexte(texte);
  if (m < 0) return;
  EditeeEditeur().Duree = Aff::ArrondirDuree(m, EditeeEditeur().DebutSession);
  AfficherValeurs();
}

void TFicheCreationSessionRencontre::SaisirDureeRencontre(const std::string& texte) {
  int m = 0;
  if (!TryStrToInt(texte, m)) return;
  if (!Aff::DureeRencontreAdmise(m)) {
    VclDialogue::AfficherMessage(true, Traduire("FicListeSessionRencontreinfosDuree"),
                                 Traduire("FicListeSessionRencontreModificationImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // The message informs and does not block: the new length is stored below in either case. It
  // appears only for a real change to an existing session that already has meetings.
  if (m != EditeeEditeur().DureeRencontre && mode_ != 0 &&
      WinRencontre::NombreDeRencontresDeLaSession(RSR::SessionRencontreCourante()) > 0)
    VclDialogue::AfficherMessage(true, Traduire("FicListeSessionRencontreCetteNouvelleDuree"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
  EditeeEditeur().DureeRencontre = m;
  AfficherValeurs();
}

namespace FicCreationSessionRencontre {

bool CreerSessionRencontreParFiche() {
  TFicheCreationSessionRencontre fiche(nullptr, 0);
  if (fiche.ShowModal() != 1) return false;
  // Copied out of the shared edited session before the table is touched, so the values passed are
  // those validated in the dialog.
  const TSessionRencontre e = EditeeEditeur();
  if (!RSR::CreerSessionRencontre(e.Libelle.vue(), e.DebutSession, e.Duree, e.Jour,
                                  e.DureeRencontre, e.Periode))
    return false;
  // The new number is read from the table's current record right after the creation; nothing that
  // moves the table may come between the two.
  RSR::SessionRencontreCourante() = RSR::Unite().NumeroCourant();
  return true;
}

bool ModifierSessionRencontreParFiche(int mode) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (!RSR::ExisteSessionRencontre(session)) return false;
  // Must precede the dialog, whose constructor loads its controls from the edited session in every
  // mode but 0.
  Aff::EditerSessionRencontre(session);
  TFicheCreationSessionRencontre fiche(nullptr, mode);
  if (fiche.ShowModal() != 1) return false;
  return Aff::ModifierSessionRencontre(session, EditeeEditeur());
}

void Initialiser() { Traduction::AjouterTextes(TextesEditeur); }

}  // namespace FicCreationSessionRencontre
}  // namespace zem
