/*
 * Shows the window that runs the automatic placement of a session's councils and follows its
 * progress. AfficherCalculConseils replaces an open form with a new one, and showing it suspends
 * timers and disables other windows until FormHide undoes both. The start button hands the form to
 * WinCalCn::CalculerConseils, and DefinirEtatCalcul and RecompterConseils turn the state and the
 * counters into buttons, labels and gauges. Interruption goes through the shared flag
 * WinCalCn::CalculInterrompu, set only after a confirmation. Hiding the form also schedules its
 * deletion, so a form serves for one showing.
 */
#include "features/councils/ecrans/FicCalCn.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinCalCn.h"
#include "framework/Traduction.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Initialiser registers this table with Traduction. The keys must stay identical to those given to
// Traduire in the form, since they are repeated there as plain strings and the compiler can't
// catch a mismatch.
const Traduction::TTexte TextesFicCalCn[] = {
    {"FicCalCnCalculateur", "Calculateur de conseils"},
    {"FicCalCnResultats", "Résultats"},
    {"FicCalCnLabel2", "Extraits"},
    {"FicCalCnLabel5", "Total"},
    {"FicCalCnLabel6", "En échec"},
    {"FicCalCnLabel7", "Verrouillés"},
    {"FicCalCnLabel8", "Placés"},
    {"FicCalCnLabel9", "Reste"},
    {"FicCalCnLabelPlacement", "Placement des conseils"},
    {"FicCalCnLabelEchecs", "Traitement des échecs"},
    {"FicCalCnBtnAnnuler", "Fermer"},
    {"FicCalCnLancerCalcul", "Lancer le calcul"},
    {"FicCalCnBtnInterrompre", "Interrompre"},
    {"FicCalCnTPlacement",
     "Les conseils extraits de la session sont placés, les plus contraints d'abord ; "
     "ceux en échec sont ensuite traités en déplaçant les conseils qui les gênent."},
    {"FicCalCnZemRealise", "Les conseils verrouillés ne sont jamais déplacés."},
    {"FicCalCnVVInterromprePlacementAutomatique",
     "Voulez-vous vraiment interrompre le placement automatique des conseils ?"},
};

using Traduction::Traduire;

// A sunken, right-aligned counter box that reads 0 until RecompterConseils writes into it.
QLabel* Valeur(QWidget* parent, const char* nom, const QRect& place) {
  QLabel* l = ControlesFiches::Label(parent, nom, "0", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

// The QPointer empties itself when the form is destroyed, including by its own deleteLater, so
// callers find null rather than a dangling pointer.
QPointer<TFicheCalculConseil>& FicheOuverte() {
  static QPointer<TFicheCalculConseil> fiche;
  return fiche;
}

}  // namespace

TFicheCalculConseil::TFicheCalculConseil(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheCalculConseil"));
  SetCaption(Traduire("FicCalCnCalculateur"));
  // Read once: the counts and the calculation use this number even if the current session changes
  // while the form is open.
  session_ = WinCalCn::SessionCourante();
  QWidget* c = Client();
  TPlacement = ControlesFiches::Label(c, "TPlacement", Traduire("FicCalCnTPlacement"), QRect(12, 8, 444, 34));
  TPlacement->setWordWrap(true);
  PanelResultats = new TXeSkinGroupBox(c);
  PanelResultats->setObjectName(QStringLiteral("PanelResultats"));
  // Piece by piece: GCC 12's optimiser takes " " + a temporary for an
  // overlapping copy.
  std::string titre = " ";
  titre += Traduire("FicCalCnResultats");
  titre += ' ';
  PanelResultats->SetCaption(titre);
  PanelResultats->setGeometry(12, 46, 444, 178);
  QWidget* r = PanelResultats;
  auto libelle = [r](const char* nom, const char* cle, const QRect& place) {
    return ControlesFiches::Label(r, nom, Traduire(cle), place);
  };
  Label2 = libelle("Label2", "FicCalCnLabel2", QRect(150, 18, 70, 18));
  Label5 = libelle("Label5", "FicCalCnLabel5", QRect(230, 18, 70, 18));
  Label6 = libelle("Label6", "FicCalCnLabel6", QRect(12, 40, 130, 18));
  Label7 = libelle("Label7", "FicCalCnLabel7", QRect(12, 62, 130, 18));
  Label8 = libelle("Label8", "FicCalCnLabel8", QRect(12, 84, 130, 18));
  Label9 = libelle("Label9", "FicCalCnLabel9", QRect(12, 106, 130, 18));
  for (QLabel* l : {Label2, Label5}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The boxes line up with the headings at x 150 (extracted) and 230 (total), and with the row
  // labels at y 40, 62, 84 and 106, 22 pixels apart. Moving a row means moving its label and both
  // boxes.
  LabEchecsExt = Valeur(r, "LabEchecsExt", QRect(150, 40, 70, 20));
  LabEchecsTot = Valeur(r, "LabEchecsTot", QRect(230, 40, 70, 20));
  LabVerrousExt = Valeur(r, "LabVerrousExt", QRect(150, 62, 70, 20));
  LabVerrousTot = Valeur(r, "LabVerrousTot", QRect(230, 62, 70, 20));
  LabPosesExt = Valeur(r, "LabPosesExt", QRect(150, 84, 70, 20));
  LabPosesTot = Valeur(r, "LabPosesTot", QRect(230, 84, 70, 20));
  LabResteExt = Valeur(r, "LabResteExt", QRect(150, 106, 70, 20));
  LabResteTot = Valeur(r, "LabResteTot", QRect(230, 106, 70, 20));
  LabelPlacement = libelle("LabelPlacement", "FicCalCnLabelPlacement", QRect(12, 130, 160, 18));
  LabelEchecs = libelle("LabelEchecs", "FicCalCnLabelEchecs", QRect(12, 152, 160, 18));
  GaugeCalculateur = new TXebsSkinGauge(r);
  GaugeCalculateur->setObjectName(QStringLiteral("GaugeCalculateur"));
  GaugeCalculateur->ShowProgressText = true;
  GaugeCalculateur->setGeometry(176, 130, 256, 18);
  GaugeEchecs = new TXebsSkinGauge(r);
  GaugeEchecs->setObjectName(QStringLiteral("GaugeEchecs"));
  GaugeEchecs->ShowProgressText = true;
  GaugeEchecs->setGeometry(176, 152, 256, 18);
  // RecompterConseils feeds this gauge only in state 2, so it needs an empty range of its own
  // until then.
  GaugeEchecs->SetMinValue(0);
  GaugeEchecs->SetMaxValue(0);
  GaugeEchecs->SetValue(0);
  ZemRealise = ControlesFiches::Label(c, "ZemRealise", Traduire("FicCalCnZemRealise"), QRect(12, 230, 444, 18));
  BoutonAnnuler = ControlesFiches::Bouton(c, "BoutonAnnuler", Traduire("FicCalCnBtnAnnuler"), 0,
                                          QRect(12, 254, 120, 26));
  BoutonInterrompre = ControlesFiches::Bouton(c, "BoutonInterrompre", Traduire("FicCalCnBtnInterrompre"),
                                              0, QRect(174, 254, 120, 26));
  BoutonLancerCalcul = ControlesFiches::Bouton(c, "BoutonLancerCalcul", Traduire("FicCalCnLancerCalcul"),
                                               0, QRect(336, 254, 120, 26));
  connect(BoutonLancerCalcul, &QPushButton::clicked, this, [this] { BoutonLancerCalculClick(); });
  connect(BoutonInterrompre, &QPushButton::clicked, this, [this] { BoutonInterrompreClick(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  BoutonInterrompre->setEnabled(false);
  SetClientSize(468, 287);
}

// Covers deletion while the form is still shown: hideEvent of this class can no longer be reached
// once this destructor has ended, and the other windows would stay disabled.
TFicheCalculConseil::~TFicheCalculConseil() {
  if (montree_) FormHide();
}

void TFicheCalculConseil::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // montree_ keeps a repeated show event from suspending the timers and disabling the windows a
  // second time.
  if (!montree_) FormShow();
}

void TFicheCalculConseil::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

// A refused close must ignore the event, otherwise Qt would hide the window all the same.
void TFicheCalculConseil::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  e->ignore();
}

void TFicheCalculConseil::FormShow() {
  montree_ = true;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  desactivees_.Desactiver(this);
  BoutonLancerCalcul->setFocus();
  RecompterConseils();
}

// Undoes FormShow. montree_ is cleared first so that the destructor doesn't run this a second
// time.
void TFicheCalculConseil::FormHide() {
  montree_ = false;
  desactivees_.Reactiver();
  WinArchivageEtSauvegarde::RetablirMinuteries();
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  // Deferred because this usually runs inside hideEvent, where deleting at once would destroy the
  // form under its caller.
  deleteLater();
}

void TFicheCalculConseil::TraiterMessages() { Noyau::TraiterMessages(); }

// States 1 and 2 are the running ones, placement then failures: the active step's label turns red
// and the other is greyed. In states 0 and 3 both labels are enabled and a calculation can be
// started.
void TFicheCalculConseil::DefinirEtatCalcul(std::uint8_t etat) {
  // Besides saving work, this keeps CommencerTraitementEchecs from being called again when state 2
  // is set twice.
  if (etat == etat_) return;
  etat_ = etat;
  const bool enCours = etat == 1 || etat == 2;
  BoutonLancerCalcul->setEnabled(etat == 0 || etat == 3);
  BoutonAnnuler->setEnabled(!enCours);
  BoutonInterrompre->setEnabled(enCours);
  LabelPlacement->setEnabled(etat != 2);
  LabelEchecs->setEnabled(etat != 1);
  const QString rouge = QStringLiteral("color: red;");
  LabelPlacement->setStyleSheet(etat == 1 ? rouge : QString());
  LabelEchecs->setStyleSheet(etat == 2 ? rouge : QString());
  if (etat == 2) WinCalCn::CommencerTraitementEchecs(session_, compteurs_);
}

void TFicheCalculConseil::RecompterConseils() {
  WinCalCn::RecompterConseils(session_, etat_, compteurs_);
  const WinCalCn::TCompteursConseils& n = compteurs_;
  TXebsSkinGauge* jauge = etat_ == 2 ? GaugeEchecs : GaugeCalculateur;
  jauge->SetMinValue(0);
  jauge->SetMaxValue(n.Total);
  // The gauge shows what is done: with Total 40 and Reste 15 it stands at 25 of 40.
  jauge->SetValue(n.Total - n.Reste);
  auto ecrire = [](QLabel* l, std::int32_t v) { l->setText(QString::number(v)); };
  ecrire(LabEchecsExt, n.Extraits[0]);
  ecrire(LabEchecsTot, n.Tous[0]);
  // Two counters share the locked row: with 3 in slot 1 and 2 in slot 2, it shows 5.
  ecrire(LabVerrousExt, n.Extraits[1] + n.Extraits[2]);
  ecrire(LabVerrousTot, n.Tous[1] + n.Tous[2]);
  ecrire(LabPosesExt, n.Extraits[3]);
  ecrire(LabPosesTot, n.Tous[3]);
  ecrire(LabResteExt, n.Extraits[4]);
  ecrire(LabResteTot, n.Tous[4]);
  // Paints immediately instead of waiting for the event loop, so the figures also change during a
  // long calculation.
  repaint();
}

void TFicheCalculConseil::BoutonLancerCalculClick() {
  // The button is disabled in states 1 and 2, which also refuses a second start while messages are
  // handled during a run.
  if (!BoutonLancerCalcul->isEnabled() || session_ == 0) return;
  // A confirmed interruption leaves the flag true; unless it is cleared, BoutonInterrompreClick
  // would return without asking during the next run.
  WinCalCn::CalculInterrompu = false;
  WinCalCn::CalculerConseils(session_, this);
  RecompterConseils();
}

void TFicheCalculConseil::BoutonInterrompreClick() {
  // Once the interruption is confirmed, further clicks don't ask again.
  if (WinCalCn::CalculInterrompu) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicCalCnVVInterromprePlacementAutomatique"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
    WinCalCn::CalculInterrompu = true;
}

void TFicheCalculConseil::BoutonAnnulerClick() {
  // hide() rather than close(), which would pass through closeEvent and query a second time. The
  // hide event then leads to FormHide.
  if (FormCloseQuery()) hide();
}

namespace FicCalCn {

void AfficherCalculConseils() {
  // Done before the new form exists, so the old one's FormHide has re-enabled the windows before
  // the new one disables them. Without a current session, the old form is still removed and none
  // replaces it.
  delete FicheOuverte().data();
  if (WinCalCn::SessionCourante() == 0) return;
  auto* fiche = new TFicheCalculConseil();
  FicheOuverte() = fiche;
  fiche->show();
}

TFicheCalculConseil* Fiche() { return FicheOuverte().data(); }

void Initialiser() { Traduction::AjouterTextes(TextesFicCalCn); }

void Finaliser() {
  // A form still shown goes through FormHide from its destructor; with no form open, deleting null
  // does nothing.
  delete FicheOuverte().data();
  FicheOuverte() = nullptr;
}

}  // namespace FicCalCn
}  // namespace zem
