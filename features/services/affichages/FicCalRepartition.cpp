/*
 * Builds and drives the window for one distribution run, from launch to close. BtnLancerClick
 * calls RepartirServices and stays inside it until the run returns; meanwhile the run reports
 * through the observer methods, which change the step, the gauge and the totals. FixerEtape and
 * FixerProgression process waiting messages, which is how a click on the interrupt button gets in
 * during the run. The step held in etape_ governs the controls: 0 is ready, 1 to 3 are running, 4
 * is over. Showing the window suspends the timers and disables the other windows; hiding or
 * destroying it undoes both.
 */
#include "features/services/affichages/FicCalRepartition.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace CR = WinCalRepartition;

const Traduction::TTexte TextesFicCalRepartition[] = {
    {"FicCalRepartitionTitre", "Répartition des services aux professeurs"},
    {"FicCalRepartitionOption", "Option"},
    {"FicCalRepartitionIndispo", "Tenir compte des indisponibilités des professeurs"},
    {"FicCalRepartitionDureeAttribuee", "Durée attribuée :"},
    {"FicCalRepartitionDureeNonAttribuee", "Durée non attribuée :"},
    {"FicCalRepartitionDureeTotale", "Durée totale d'enseignement :"},
    {"FicCalRepartitionDureeSupplementaire", "Heures supplémentaires :"},
    {"FicCalRepartitionEvaluation", "Évaluation des services"},
    {"FicCalRepartitionRepartition", "Répartition des services"},
    {"FicCalRepartitionOptimisation", "Optimisation de la répartition"},
    {"FicCalRepartitionLancer", "Lancer"},
    {"FicCalRepartitionFermer", "Fermer"},
    {"FicCalRepartitionInterrompre", "Interrompre"},
    {"FicCalRepartitionTermine", "Répartition terminée !"},
    {"FicCalRepartitionInterrompu", "Répartition interrompue !"},
    {"FicCalRepartitionConfirmerInterrompreRepartition",
     "Voulez-vous vraiment interrompre la répartition des services ?"},
};

// A QPointer empties itself when its window is destroyed. The window deletes itself after being
// hidden, so Fiche() then returns null and not a dangling address.
QPointer<TFicheRepartiteur>& FicheOuverte() {
  static QPointer<TFicheRepartiteur> fiche;
  return fiche;
}
std::function<void()>& ApresFermeture() {
  static std::function<void()> f;
  return f;
}

QLabel* Valeur(QWidget* parent, const char* nom, const QRect& place) {
  QLabel* l = ControlesFiches::Label(parent, nom, "0h00", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

std::string DureeRepartiteur(std::int32_t minutes) { return TCustomTime::DureeEnChaine(minutes, false, false); }

}  // namespace

TFicheRepartiteur::TFicheRepartiteur(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheRepartiteur"));
  SetCaption(Traduire("FicCalRepartitionTitre"));
  QWidget* c = Client();
  LabelTermine = ControlesFiches::Label(c, "LabelTermine", Traduire("FicCalRepartitionTermine"),
                                        QRect(12, 8, 400, 18));
  LabelProgression = ControlesFiches::Label(c, "LabelProgression", Traduire("FicCalRepartitionEvaluation"),
                                            QRect(12, 30, 400, 18));
  JaugeProgression = new TXebsSkinGauge(c);
  JaugeProgression->setObjectName(QStringLiteral("JaugeProgression"));
  JaugeProgression->ShowProgressText = true;
  JaugeProgression->setGeometry(12, 52, 400, 18);
  // The gauge counts in percent whatever maximum the run announces; FixerProgression does the
  // conversion.
  JaugeProgression->SetMinValue(0);
  JaugeProgression->SetMaxValue(100);
  JaugeProgression->SetValue(0);
  auto libelle = [c](const char* nom, const char* cle, int y) {
    return ControlesFiches::Label(c, nom, Traduire(cle), QRect(12, y, 260, 20));
  };
  // Each caption pairs by its y with a value label placed below: 84 total, 108 attributed, 132 not
  // attributed, 156 overtime. Moving a row means changing both.
  Label2 = libelle("Label2", "FicCalRepartitionDureeTotale", 84);
  Label5 = libelle("Label5", "FicCalRepartitionDureeAttribuee", 108);
  Label6 = libelle("Label6", "FicCalRepartitionDureeNonAttribuee", 132);
  Label4 = libelle("Label4", "FicCalRepartitionDureeSupplementaire", 156);
  LabelTotaleEnseignement = Valeur(c, "LabelTotaleEnseignement", QRect(292, 84, 120, 20));
  LabelDureeAttribuee = Valeur(c, "LabelDureeAttribuee", QRect(292, 108, 120, 20));
  LabelDureeNonAttribuee = Valeur(c, "LabelDureeNonAttribuee", QRect(292, 132, 120, 20));
  LabelDureeDepassee = Valeur(c, "LabelDureeDepassee", QRect(292, 156, 120, 20));
  GroupBoxOptions = new TXeSkinGroupBox(c);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  std::string titre = " ";
  titre += Traduire("FicCalRepartitionOption");
  titre += ' ';
  GroupBoxOptions->SetCaption(titre);
  GroupBoxOptions->setGeometry(12, 184, 400, 48);
  CheckIndisponibilites = ControlesFiches::Case(GroupBoxOptions, "CheckIndisponibilites",
                                                Traduire("FicCalRepartitionIndispo"), 0,
                                                QRect(10, 20, 380, 20));
  // Connected to clicked, which setChecked does not emit: loading the stored option in FormShow
  // does not write it back.
  connect(CheckIndisponibilites, &QCheckBox::clicked, this, [this] { CheckIndisponibilitesClick(); });
  BtnLancer = ControlesFiches::Bouton(c, "BtnLancer", Traduire("FicCalRepartitionLancer"), 0,
                                      QRect(172, 244, 116, 26));
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", Traduire("FicCalRepartitionFermer"), 0,
                                      QRect(296, 244, 116, 26));
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  SetClientSize(424, 282);
}

// Covers a window destroyed while still shown. hideEvent of this class can no longer be reached
// from the base destructors, so the windows and timers are restored here, and the closing callback
// is not called.
TFicheRepartiteur::~TFicheRepartiteur() {
  if (montree_) {
    desactivees_.Reactiver();
    WinArchivageEtSauvegarde::RetablirMinuteries();
  }
}

void TFicheRepartiteur::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Qt can send several show events to one window; montree_ lets the timers be suspended and the
  // windows disabled once.
  if (!montree_) FormShow();
}

void TFicheRepartiteur::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (!montree_) return;
  // Cleared first, so that neither a second hide event nor the destructor restores the windows and
  // timers again.
  montree_ = false;
  desactivees_.Reactiver();
  WinArchivageEtSauvegarde::RetablirMinuteries();
  // The callback is moved out of its static slot before it runs, and it runs after the other
  // windows are enabled again, so the caller finds them usable.
  if (auto f = std::move(ApresFermeture())) f();
  // Deferred because this object is still handling its own event; deleting it here would destroy
  // it under the running method.
  deleteLater();
}

void TFicheRepartiteur::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  e->ignore();
}

void TFicheRepartiteur::FormShow() {
  montree_ = true;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  desactivees_.Desactiver(this);
  CheckIndisponibilites->setChecked(WinPreference::InfosBaseCourante().RepartiteurIndisponibilites != 0);
  CR::CalculerDureeTotale();
  // Every control set: the last step, then the first.
  FixerEtape(4);
  FixerEtape(0);
  AfficherDurees();
}

void TFicheRepartiteur::FixerEtape(std::uint8_t etape) {
  // A repeated step changes nothing: the gauge and the progression count are reset only on a real
  // change of step.
  if (etape == etape_) return;
  etape_ = etape;
  const bool repos = etape == 0 || etape == 4;
  GroupBoxOptions->setEnabled(repos);
  CheckIndisponibilites->setEnabled(repos);
  // Indexed by step. Only 1 to 3 have a text; at 0 and 4 the label keeps its last one, and the
  // range test below also keeps 4 from reading past the four entries.
  const char* textes[] = {nullptr, "FicCalRepartitionEvaluation", "FicCalRepartitionRepartition",
                          "FicCalRepartitionOptimisation"};
  if (etape >= 1 && etape <= 3) LabelProgression->setText(VersQString(Traduire(textes[etape])));
  JaugeProgression->SetValue(etape == 4 ? 100 : 0);
  progression_ = 0;
  // Enabled at step 0 only. A run ends at step 4, so each window serves for one run and another
  // needs a new window.
  BtnLancer->setEnabled(etape == 0);
  LabelTermine->setVisible(etape == 4);
  BtnFermer->SetCaption(Traduire(repos ? "FicCalRepartitionFermer" : "FicCalRepartitionInterrompre"));
  Noyau::TraiterMessages();
}

void TFicheRepartiteur::FixerProgression(std::int32_t position) {
  // Without a maximum there is nothing to divide by: the position is not stored and messages are
  // not processed.
  if (progressionMax_ == 0) return;
  progression_ = position;
  // Position 50 of 200 gives 5000 / 200 = 25, shown as 26; position 0 already shows 1. The 64-bit
  // product keeps large positions from overflowing when multiplied by 100.
  JaugeProgression->SetValue(
      static_cast<std::int32_t>(static_cast<std::int64_t>(position) * 100 / progressionMax_) + 1);
  Noyau::TraiterMessages();
}

void TFicheRepartiteur::AfficherDurees() {
  const CR::TTotaux& t = CR::Totaux();
  LabelTotaleEnseignement->setText(VersQString(DureeRepartiteur(t.DureeTotale)));
  LabelDureeAttribuee->setText(VersQString(DureeRepartiteur(t.DureeAttribuee)));
  LabelDureeNonAttribuee->setText(VersQString(DureeRepartiteur(t.DureeTotale - t.DureeAttribuee)));
  LabelDureeDepassee->setText(VersQString(DureeRepartiteur(t.DureeDepassee)));
  // Painted at once, without waiting for the event loop, so the totals move even while the run
  // holds the thread.
  repaint();
}

void TFicheRepartiteur::TraiterMessages() { Noyau::TraiterMessages(); }

void TFicheRepartiteur::CheckIndisponibilitesClick() {
  // Stored on the click, not at launch: the choice is kept even if the window is closed without a
  // run, and FormShow reads it back next time.
  WinPreference::InfosBaseCourante().RepartiteurIndisponibilites = CheckIndisponibilites->isChecked() ? 1 : 0;
}

void TFicheRepartiteur::BtnLancerClick() {
  if (etape_ != 0) return;
  // Set before the run, because an interruption replaces this text while RepartirServices is still
  // working and its wording must remain afterwards.
  LabelTermine->setText(VersQString(Traduire("FicCalRepartitionTermine")));
  interrompu_ = false;
  CR::RepartirServices(this);
  FixerEtape(4);
  AfficherDurees();
}

void TFicheRepartiteur::BtnFermerClick() {
  if (FormCloseQuery()) {
    hide();
    return;
  }
  // Reached only at steps 1 to 3, from messages processed inside the run. Any answer but yes
  // leaves the run as it was.
  if (VclDialogue::AfficherMessage(true, Traduire("FicCalRepartitionConfirmerInterrompreRepartition"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
    LabelTermine->setText(VersQString(Traduire("FicCalRepartitionInterrompu")));
    // Only raises the flag that the run reads through Interrompu(); RepartirServices still has to
    // return to BtnLancerClick.
    interrompu_ = true;
    FixerEtape(4);
  }
}

namespace FicCalRepartition {

void OuvrirRepartiteur(std::function<void()> apresFermeture) {
  // Deleting first also drops a hidden window still waiting for its deferred deletion. The old
  // callback is then replaced without being called.
  delete FicheOuverte().data();
  ApresFermeture() = std::move(apresFermeture);
  auto* fiche = new TFicheRepartiteur();
  FicheOuverte() = fiche;
  fiche->show();
}

TFicheRepartiteur* Fiche() { return FicheOuverte().data(); }

void Initialiser() { Traduction::AjouterTextes(TextesFicCalRepartition); }

void Finaliser() {
  delete FicheOuverte().data();
  FicheOuverte() = nullptr;
}

}  // namespace FicCalRepartition
}  // namespace zem
