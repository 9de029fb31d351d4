/*
 * Runs two modal dialogs used when councils are created: one picks classes, the other decides
 * which teachers are convoked and writes that into a TParamCreationConseil. ComposerConseils first
 * has InitialiserComposition work out which choices exist for the classes; if there are none it
 * settles on the whole team without showing anything. Otherwise the radio handlers keep the
 * dependent controls and the Valider button in step with the choice, and AppliquerComposition
 * copies the result after acceptance. Two static pointers expose whichever dialog is running.
 */
#include "features/councils/ecrans/FicCompositionConseil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Two dialogs share this table: the "FicCompositionConseil" keys belong to the composition dialog,
// the "FicListeSessionEtConseil" keys to the class picker built in ChoisirClasses.
const Traduction::TTexte TextesComposition[] = {
    {"FicCompositionConseilTitre", "Composition des conseils"},
    {"FicCompositionConseilValider", "Valider"},
    {"FicCompositionConseilAnnuler", "Annuler"},
    {"FicCompositionConseilPresenceProf", "Professeurs convoqués"},
    {"FicCompositionConseilSelonSession", "Les professeurs des conseils de la session"},
    {"FicCompositionConseilCritereObligatoire", "Conserver le caractère obligatoire"},
    {"FicCompositionConseilSelonPeriode", "Les professeurs des périodes"},
    {"FicCompositionConseilTouteEquipe", "Toute l'équipe pédagogique"},
    {"FicListeSessionEtConseilFicheSelectionCaption", "Classes des nouveaux conseils"},
    {"FicListeSessionEtConseilBoutonAnnuler", "Annuler"},
    {"FicListeSessionEtConseilBoutonValider", "Valider"},
};

// Set only while ChoisirClasses is inside exec; the reference lets the same function write and
// read it.
QDialog*& ChoixCourant() {
  static QDialog* d = nullptr;
  return d;
}

TFicheCompositionConseil*& CouranteComposition() {
  static TFicheCompositionConseil* f = nullptr;
  return f;
}

}  // namespace

// Builds the controls with no session or period in them. InitialiserComposition must run before
// the dialog is shown, as it fills the lists, ticks one of the radio buttons and sets which
// controls are enabled.
TFicheCompositionConseil::TFicheCompositionConseil(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheCompositionConseil"));
  setWindowTitle(VersQString(Traduire("FicCompositionConseilTitre")));
  auto* v = new QVBoxLayout(this);
  // Piece by piece: GCC 12 sees an overlapping copy in " " + a temporary.
  std::string presence(1, ' ');
  presence += Traduire("FicCompositionConseilPresenceProf");
  LabelPresence = new QLabel(VersQString(presence), this);
  LabelPresence->setObjectName(QStringLiteral("LabelPresence"));
  v->addWidget(LabelPresence);
  RdBtnSession = new QRadioButton(VersQString(Traduire("FicCompositionConseilSelonSession")), this);
  RdBtnSession->setObjectName(QStringLiteral("RdBtnSession"));
  v->addWidget(RdBtnSession);
  CBPresenceSession = new QComboBox(this);
  CBPresenceSession->setObjectName(QStringLiteral("CBPresenceSession"));
  v->addWidget(CBPresenceSession);
  CBConserverCritere =
      new QCheckBox(VersQString(Traduire("FicCompositionConseilCritereObligatoire")), this);
  CBConserverCritere->setObjectName(QStringLiteral("CBConserverCritere"));
  v->addWidget(CBConserverCritere);
  // Without a calendar shared by the classes, the other choice is the
  // whole teaching team.
  RdBtnPeriode = new QRadioButton(VersQString(Traduire("FicCompositionConseilTouteEquipe")), this);
  RdBtnPeriode->setObjectName(QStringLiteral("RdBtnPeriode"));
  v->addWidget(RdBtnPeriode);
  ListePeriodes = new QListWidget(this);
  ListePeriodes->setObjectName(QStringLiteral("ListePeriodes"));
  ListePeriodes->setVisible(false);
  v->addWidget(ListePeriodes);
  // Each tick or untick re-evaluates Valider. The signal also fires while InitialiserComposition
  // fills the list, which is harmless because the radio handler called at its end evaluates the
  // state again.
  connect(ListePeriodes, &QListWidget::itemChanged, this, [this] { ActiverValider(); });
  auto* h = new QHBoxLayout();
  BtnAnnuler = new QPushButton(VersQString(Traduire("FicCompositionConseilAnnuler")), this);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnValider = new QPushButton(VersQString(Traduire("FicCompositionConseilValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->setDefault(true);
  h->addStretch();
  h->addWidget(BtnAnnuler);
  h->addWidget(BtnValider);
  v->addLayout(h);
  // clicked is emitted for user actions, not for setChecked, which is why InitialiserComposition
  // calls the handlers itself after ticking a button.
  connect(RdBtnSession, &QRadioButton::clicked, this, [this] { RdBtnSessionClick(); });
  connect(RdBtnPeriode, &QRadioButton::clicked, this, [this] { RdBtnPeriodeClick(); });
  connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFicheCompositionConseil::InitialiserComposition(const std::vector<std::uint32_t>& classes) {
  // Kept in the same order as the combo's entries, because AppliquerComposition uses the combo's
  // index to find the session number here.
  modeles_ = WinAffConseilDeClasse::SessionsModeles(classes);
  CBPresenceSession->clear();
  for (const std::uint32_t s : modeles_)
    CBPresenceSession->addItem(VersQString(WinSessionConseil::LibelleSessionConseil(s)));
  // The calendar every chosen class follows, when it has several periods.
  calendrierCommun_ = 0;
  ListePeriodes->clear();
  if (!classes.empty()) {
    const std::uint32_t calendrier = WinClasse::Unite().Valeur(classes[0], &TClasse::Calendrier);
    // A calendar number of 0 never counts as shared. Classes with calendars 4, 4 and 4 have 4 in
    // common; 4, 4 and 5 have none, and the periods are then not even looked up.
    const bool commun = calendrier != 0 && std::all_of(classes.begin(), classes.end(), [&](std::uint32_t c) {
      return WinClasse::Unite().Valeur(c, &TClasse::Calendrier) == calendrier;
    });
    std::vector<std::uint32_t> periodes;
    if (commun && WinPeriode::Unite().Handle()) {
      TGardePosition garde(WinPeriode::Unite());
      WinPeriode::Unite().Parcourir(0, [&] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        // The full-year test takes no argument: it concerns the record the walk is on, so it has
        // to be made inside the walk. Full-year periods are left out, since the list is there to
        // choose between parts of the calendar.
        if (!WinPeriode::EstPeriodeAnneeCompleteCourante() && WinPeriode::PeriodeDansCalendrier(p, calendrier))
          periodes.push_back(p);
        return false;
      });
    }
    // A single period would leave nothing to choose, so calendrierCommun_ stays 0 and the second
    // choice remains the whole team. From here on, a non-zero calendrierCommun_ means that the
    // list holds at least two periods.
    if (periodes.size() > 1) {
      calendrierCommun_ = calendrier;
      for (const std::uint32_t p : periodes) {
        auto* item = new QListWidgetItem(VersQString(WinPeriode::LibellePeriode(p)), ListePeriodes);
        // The period's number travels with its row, and AppliquerComposition reads it back from
        // there rather than from the label.
        item->setData(Qt::UserRole, QVariant::fromValue(p));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // All periods start ticked, so Valider is available from the outset in period mode.
        item->setCheckState(Qt::Checked);
      }
    }
  }
  RdBtnPeriode->setText(VersQString(Traduire(calendrierCommun_ != 0 ? "FicCompositionConseilSelonPeriode"
                                                                    : "FicCompositionConseilTouteEquipe")));
  ListePeriodes->setVisible(calendrierCommun_ != 0);
  // Without a model session, only the second choice can be taken. If there is no period list
  // either, the result is false and ComposerConseils skips the dialog altogether.
  if (modeles_.empty()) {
    RdBtnSession->setEnabled(false);
    RdBtnPeriode->setChecked(true);
    RdBtnPeriodeClick();
    return calendrierCommun_ != 0;
  }
  RdBtnSession->setChecked(true);
  // Called after the button is ticked, because ActiverValider, which it ends with, reads the state
  // of the radio buttons.
  RdBtnSessionClick();
  CBPresenceSession->setCurrentIndex(0);
  return true;
}

// Only the period mode with a shared calendar can block validation: unticking the last of three
// periods disables Valider, ticking one again enables it. In the session mode, or when the second
// choice means the whole team, the loop is not entered.
void TFicheCompositionConseil::ActiverValider() {
  // By periods, at least one of them.
  bool une = !RdBtnPeriode->isChecked() || calendrierCommun_ == 0;
  for (int i = 0; !une && i < ListePeriodes->count(); ++i)
    une = ListePeriodes->item(i)->checkState() == Qt::Checked;
  BtnValider->setEnabled(une);
}

// Exactly one of three sources is chosen: a model session, the ticked periods, or the whole team.
// SessionSource and TouteEquipe are reset first, so a value the parameter arrived with cannot
// remain beside the new choice.
void TFicheCompositionConseil::AppliquerComposition(
    WinConseilDeClasse::TParamCreationConseil& p) const {
  p.TouteEquipe = false;
  p.SessionSource = 0;
  const int i = CBPresenceSession->currentIndex();
  // The index is -1 when the combo is empty, hence the range check. With modeles_ holding 12 and
  // 15 and the second entry chosen, SessionSource becomes 15.
  if (!RdBtnPeriode->isChecked() && i >= 0 && i < static_cast<int>(modeles_.size())) {
    p.SessionSource = modeles_[static_cast<std::size_t>(i)];
  } else if (calendrierCommun_ != 0) {
    p.Periodes.clear();
    // At least one row is ticked here after a normal validation, since ActiverValider disables the
    // button otherwise.
    for (int k = 0; k < ListePeriodes->count(); ++k)
      if (ListePeriodes->item(k)->checkState() == Qt::Checked)
        p.Periodes.push_back(ListePeriodes->item(k)->data(Qt::UserRole).toUInt());
  } else {
    p.TouteEquipe = true;
    p.Periodes.clear();
  }
  p.ConserverCritere = CBConserverCritere->isChecked();
}

// The combo and the criterion box only make sense with a source session, so they are enabled here
// and disabled by RdBtnPeriodeClick; the period list goes the opposite way.
void TFicheCompositionConseil::RdBtnSessionClick() {
  RdBtnPeriode->setChecked(false);
  CBPresenceSession->setEnabled(true);
  CBConserverCritere->setEnabled(true);
  ListePeriodes->setEnabled(false);
  ActiverValider();
}

void TFicheCompositionConseil::RdBtnPeriodeClick() {
  RdBtnSession->setChecked(false);
  CBPresenceSession->setEnabled(false);
  CBConserverCritere->setEnabled(false);
  ListePeriodes->setEnabled(true);
  ActiverValider();
}

namespace FicCompositionConseil {

// An empty result means either a cancel or a validation with no row selected; the caller cannot
// tell the two apart.
std::vector<std::uint32_t> ChoisirClasses(const std::vector<std::uint32_t>& proposees) {
  QDialog d(QApplication::activeWindow());
  d.setObjectName(QStringLiteral("FicheChoixClassesConseil"));
  d.setWindowTitle(VersQString(Traduire("FicListeSessionEtConseilFicheSelectionCaption")));
  auto* v = new QVBoxLayout(&d);
  auto* l = new QListWidget(&d);
  l->setObjectName(QStringLiteral("ListeChoixClasses"));
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const std::uint32_t c : proposees) {
    auto* item = new QListWidgetItem(VersQString(WinClasse::NomClasse(c)), l);
    item->setData(Qt::UserRole, QVariant::fromValue(c));
  }
  v->addWidget(l);
  auto* h = new QHBoxLayout();
  auto* annuler = new QPushButton(VersQString(Traduire("FicListeSessionEtConseilBoutonAnnuler")), &d);
  annuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  auto* valider = new QPushButton(VersQString(Traduire("FicListeSessionEtConseilBoutonValider")), &d);
  valider->setObjectName(QStringLiteral("BoutonValider"));
  valider->setDefault(true);
  h->addStretch();
  h->addWidget(annuler);
  h->addWidget(valider);
  v->addLayout(h);
  QObject::connect(valider, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, &d, &QDialog::reject);
  d.resize(220, 360);
  ChoixCourant() = &d;
  const bool ok = d.exec() == QDialog::Accepted;
  ChoixCourant() = nullptr;
  std::vector<std::uint32_t> choisies;
  if (!ok) return choisies;
  // In the order offered.
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) choisies.push_back(l->item(i)->data(Qt::UserRole).toUInt());
  return choisies;
}

QDialog* ChoixClassesCourant() { return ChoixCourant(); }

// Expects p.Classes to be filled in beforehand. True also covers the case where no question was
// needed; after a cancel the parameter is left as it was received.
bool ComposerConseils(WinConseilDeClasse::TParamCreationConseil& p) {
  TFicheCompositionConseil fiche(QApplication::activeWindow());
  if (!fiche.InitialiserComposition(p.Classes)) {
    p.TouteEquipe = true;
    return true;
  }
  // The dialog is local, so the pointer is valid only during exec and is cleared as soon as it
  // returns.
  CouranteComposition() = &fiche;
  const bool ok = fiche.exec() == QDialog::Accepted;
  CouranteComposition() = nullptr;
  if (ok) fiche.AppliquerComposition(p);
  return ok;
}

TFicheCompositionConseil* FicheCourante() { return CouranteComposition(); }

// Supplies the texts of both dialogs, which look them up while being built, so it has to run
// before either is opened.
void Initialiser() { Traduction::AjouterTextes(TextesComposition); }

}  // namespace FicCompositionConseil
}  // namespace zem
