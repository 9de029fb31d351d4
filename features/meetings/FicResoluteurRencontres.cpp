/*
 * Runs the solver over the failed meetings from a modal window and shows how it progresses. The
 * search is synchronous inside the launch handler, so the solver drives the window through the
 * observer methods: each result updates the counters, and Interrompu lets waiting messages through
 * so that the stop button and the clock still work. The clock merely raises a flag, and the base
 * is written between two results. enCours_ marks a run and refuses closing; montree_ pairs the
 * suspension of the archiving timers with their restoration.
 */
#include "features/meetings/FicResoluteurRencontres.h"

#include <QCloseEvent>
#include <QLabel>

#include <chrono>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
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

// The constructor and the handlers look these keys up through Traduire, so Initialiser has to
// register the table before a window is built.
const Traduction::TTexte TextesResoluteur[] = {
    {"FicResoluteurRencontresTitre", "Recherche de solution pour les rencontres en échec"},
    {"FicResoluteurRencontresAucuneRencontreEnEchec", "Aucune rencontre en échec à résoudre."},
    {"FicResoluteurRencontresEchecs", "Rencontres en échec :"},
    {"FicResoluteurRencontresSolutions", "Solutions trouvées :"},
    {"FicResoluteurRencontresSansSolution", "Rencontres sans solution :"},
    {"FicResoluteurRencontresTraitees", "Rencontres traitées"},
    {"FicResoluteurRencontresTempsEcoule", "Temps écoulé :"},
    {"FicResoluteurRencontresSauvegarde",
     "La base est enregistrée toutes les demi-heures de recherche."},
    {"FicResoluteurRencontresLancer", "Lancer"},
    {"FicResoluteurRencontresInterrompre", "Interrompre"},
    {"FicResoluteurRencontresFermer", "Fermer"},
    {"FicResoluteurRencontresPremierePasse", "ère passe"},
    {"FicResoluteurRencontresEmePasse", "ème passe"},
    {"FicResoluteurRencontresEnregistrerAvant",
     "Enregistrez d'abord la base dans un fichier modifiable : la recherche de solution "
     "l'enregistre pendant qu'elle travaille."},
    {"FicSolut0mn", "0mn"},
    {"FicSolutRechercheTerminee", "Recherche terminée."},
    {"FicSolutTousEchecsResolus", "Tous les échecs ont été résolus."},
    {"FicSolutReste1EchecNonResolu", "Il reste 1 échec non résolu."},
    {"FicSolutIlReste", "Il reste"},
    {"FicSolutEchecsNonResolus", "échecs non résolus."},
    {"FicSolutInterrompreRecherche", "Voulez-vous vraiment interrompre la recherche de solution ?"},
};

// A steady clock, so that changing the system time during a search moves neither the time shown
// nor the moment of the next save.
std::int64_t MaintenantResoluteur() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QLabel* LibelleResoluteur(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  return ControlesFiches::Label(parent, nom, texte, place);
}

QLabel* PanneauCompteurResoluteur(QWidget* parent, const char* nom, const QRect& place) {
  QLabel* l = LibelleResoluteur(parent, nom, "0", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

}  // namespace

namespace FicResoluteurRencontres {

// Whole minutes, rounded down: 59 999 ms gives 0 and the suffix, while 3 900 000 ms is 65 minutes
// and gives "1", the separator, "05" and the suffix. The minutes are padded only when an hour
// precedes them.
std::string TexteTemps(std::int64_t millisecondes) {
  const std::int64_t minutes = millisecondes / 60000;
  const std::int64_t h = minutes / 60, m = minutes % 60;
  const Times::TReglages& unite = Times::Reglages();
  std::string texte;
  if (h > 0) {
    texte = std::to_string(h);
    texte += unite.SeparateurHeure;
    if (m < 10) texte += '0';
  }
  texte += std::to_string(m);
  texte += unite.UniteMinutes;
  return texte;
}

}  // namespace FicResoluteurRencontres

TFicheResoluteurRencontres::TFicheResoluteurRencontres(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheResoluteurRencontres"));
  SetCaption(Traduire("FicResoluteurRencontresTitre"));
  QWidget* c = Client();
  PanelVisu = new TXeSkinGroupBox(c);
  PanelVisu->setObjectName(QStringLiteral("PanelVisu"));
  PanelVisu->setGeometry(8, 8, 440, 214);
  QWidget* v = PanelVisu;
  LabelEchecs = LibelleResoluteur(v, "LabelEchecs", Traduire("FicResoluteurRencontresEchecs"),
                        QRect(12, 18, 200, 20));
  PanelNbAResoudre = PanneauCompteurResoluteur(v, "PanelNbAResoudre", QRect(220, 18, 70, 20));
  LabelSolution = LibelleResoluteur(v, "LabelSolution", Traduire("FicResoluteurRencontresSolutions"),
                          QRect(12, 42, 200, 20));
  PanelNbResolus = PanneauCompteurResoluteur(v, "PanelNbResolus", QRect(220, 42, 70, 20));
  LabelSansSolution = LibelleResoluteur(v, "LabelSansSolution",
                              Traduire("FicResoluteurRencontresSansSolution"), QRect(12, 66, 200, 20));
  PanelNbIrremediables = PanneauCompteurResoluteur(v, "PanelNbIrremediables", QRect(220, 66, 70, 20));
  LabelCoursTraites = LibelleResoluteur(v, "LabelCoursTraites", Traduire("FicResoluteurRencontresTraitees"),
                              QRect(12, 94, 130, 18));
  LabelPasse = LibelleResoluteur(v, "LabelPasse", " :", QRect(142, 94, 200, 18));
  JaugeEchecs = new TXebsSkinGauge(v);
  JaugeEchecs->setObjectName(QStringLiteral("JaugeEchecs"));
  JaugeEchecs->ShowProgressText = true;
  JaugeEchecs->setGeometry(12, 116, 416, 18);
  LibelleTemps = LibelleResoluteur(v, "LibelleTemps", Traduire("FicResoluteurRencontresTempsEcoule"),
                         QRect(12, 140, 110, 18));
  LabelTemps = LibelleResoluteur(v, "LabelTemps", "", QRect(122, 140, 120, 18));
  Label1 = LibelleResoluteur(v, "Label1", "", QRect(12, 162, 416, 18));
  // Label2 and LabelHelpSauvegarde occupy the same rectangle; FormShow and BtnLancerClick show one
  // only while the other is hidden, and a new state of the window has to keep to that.
  Label2 = LibelleResoluteur(v, "Label2", "", QRect(12, 184, 416, 18));
  LabelHelpSauvegarde = LibelleResoluteur(v, "LabelHelpSauvegarde", Traduire("FicResoluteurRencontresSauvegarde"),
                                QRect(12, 184, 416, 18));
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);
  BtnInterrompre = ControlesFiches::Bouton(c, "BtnInterrompre",
                                           Traduire("FicResoluteurRencontresInterrompre"), 0,
                                           QRect(118, 230, 100, 26));
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", Traduire("FicResoluteurRencontresFermer"), 0,
                                      QRect(228, 230, 100, 26));
  BtnLancer = ControlesFiches::Bouton(c, "BtnLancer", Traduire("FicResoluteurRencontresLancer"), 0,
                                      QRect(338, 230, 110, 26));
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(); });
  connect(BtnInterrompre, &QPushButton::clicked, this, [this] { BtnInterrompreClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  BtnInterrompre->setEnabled(false);
  // Timer1Timer compares the elapsed time with this interval to recognise the first tick of a
  // minute, so changing it here also changes that window.
  Timer1.setInterval(6000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(MaintenantResoluteur() - debutRecherche_); });
  SetClientSize(456, 264);
}

// Covers destruction while still shown: hideEvent has then not run, and the archiving timers would
// stay suspended. After a normal hide montree_ is false and nothing is restored twice.
TFicheResoluteurRencontres::~TFicheResoluteurRencontres() {
  if (montree_) WinArchivageEtSauvegarde::RetablirMinuteries();
}

void TFicheResoluteurRencontres::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Further show events while the window counts as shown must not reset the counters, nor suspend
  // the timers a second time.
  if (!montree_) FormShow();
}

void TFicheResoluteurRencontres::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (!montree_) return;
  montree_ = false;
  WinArchivageEtSauvegarde::RetablirMinuteries();
}

void TFicheResoluteurRencontres::closeEvent(QCloseEvent* e) {
  // Messages are handled during a search, so a close request can arrive while Resoudre is still on
  // the stack using this window as its observer. It is refused until the run ends.
  if (enCours_) {
    e->ignore();
    return;
  }
  TXeSkinFormArrondie::closeEvent(e);
}

void TFicheResoluteurRencontres::FormShow() {
  montree_ = true;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  enCours_ = false;
  Label2->hide();
  LabelTemps->clear();
  LabelPasse->setText(QStringLiteral(" :"));
  // The counters are cleared first because Preparer receives this window as observer: the failure
  // count read just after it can only come from calls made during the preparation.
  nombreAResoudre_ = nombreIrremediables_ = nombreResolus_ = nombreTraites_ = 0;
  passe_ = 1;
  resoluteur_.Preparer(this);
  const bool echecs = nombreAResoudre_ > 0;
  JaugeEchecs->ShowProgressText = echecs;
  // A consulted base may be looked at but not solved: the counters are filled all the same, and
  // the launch button stays disabled.
  BtnLancer->setEnabled(echecs && !WinFichier::EnConsultation());
  LabelHelpSauvegarde->setVisible(echecs);
  Label1->setVisible(!echecs);
  Label1->setText(echecs ? QString()
                         : VersQString(Traduire("FicResoluteurRencontresAucuneRencontreEnEchec")));
  ActualiserCompteurs();
  // The focus goes to a button that can answer the keyboard, the close button when nothing can be
  // launched.
  if (BtnLancer->isEnabled()) {
    BtnLancer->setFocus();
  } else {
    BtnFermer->setFocus();
  }
}

void TFicheResoluteurRencontres::ActualiserCompteurs() {
  PanelNbAResoudre->setText(QString::number(nombreAResoudre_));
  PanelNbResolus->setText(QString::number(nombreResolus_));
  PanelNbIrremediables->setText(QString::number(nombreIrremediables_));
  JaugeEchecs->SetMaxValue(nombreAResoudre_);
  JaugeEchecs->SetValue(nombreTraites_);
  std::string passe = "(";
  passe += std::to_string(passe_);
  passe += Traduire(passe_ == 1 ? "FicResoluteurRencontresPremierePasse"
                                : "FicResoluteurRencontresEmePasse");
  passe += ')';
  LabelPasse->setText(VersQString(passe));
}

// Meetings already known to have no solution start in their own counter, apart from those to
// solve, so the two add up to everything unsolved.
void TFicheResoluteurRencontres::DebutResolution(std::size_t echecs, std::size_t definitifs) {
  nombreAResoudre_ = static_cast<std::int32_t>(echecs);
  nombreIrremediables_ = static_cast<std::int32_t>(definitifs);
  nombreResolus_ = 0;
  passe_ = 1;
  nombreTraites_ = 0;
  ActualiserCompteurs();
}

// 0 is a solved meeting and 1 one without solution; both leave the count to solve. Any other value
// leaves the meeting among the failures and only counts it as handled in this pass. With 5 to
// solve, results 0, 1 and 2 leave 3 to solve, 1 solved, 1 without solution and 3 handled.
void TFicheResoluteurRencontres::Resultat(int genre) {
  if (genre == 0) {
    ++nombreResolus_;
    --nombreAResoudre_;
  } else if (genre == 1) {
    ++nombreIrremediables_;
    --nombreAResoudre_;
  }
  ++nombreTraites_;
  ActualiserCompteurs();
  // The write happens here, between two meetings, rather than in the timer's handler, which can
  // run in the middle of the solver's work on one.
  SauvegarderSiDemande();
}

// Only the count of the pass restarts; the solved and hopeless meetings accumulate over the whole
// run.
void TFicheResoluteurRencontres::FinPasse() {
  ++passe_;
  nombreTraites_ = 0;
  ActualiserCompteurs();
}

// The solver polls this often, so messages are handled only once in 101 calls to limit the cost. A
// stop confirmed during that handling is returned by the same call, since the flag is read
// afterwards.
bool TFicheResoluteurRencontres::Interrompu() {
  if (++compteurAppels_ > 100) {
    Noyau::TraiterMessages();
    compteurAppels_ = 0;
  }
  return interruptionDemandee_;
}

void TFicheResoluteurRencontres::SauvegarderSiDemande() {
  // A base never saved has no file to write: the save stays pending.
  if (!sauvegardeDemandee_ || !WinFichier::ComposantBaseModifie || NetBases::FichierCourant.empty())
    return;
  // When the write fails, the flag stays raised and the next result tries again. On success the
  // due time advances by a fixed step from the former one, not from now, so a late save doesn't
  // shift those that follow: 30 minutes, then 60, then 90.
  if (WinFichier::EnregistrerBase()) {
    sauvegardeDemandee_ = false;
    prochaineSauvegarde_ += FicResoluteurRencontres::IntervalleSauvegarde;
  }
}

void TFicheResoluteurRencontres::Timer1Timer(std::int64_t ecoule) {
  if (!enCours_) return;
  // True for a tick falling in the first 6 seconds of a minute: 63 000 leaves 3 000 and passes, 69
  // 000 leaves 9 000 and doesn't. The text is thus rewritten about once a minute, and the save is
  // checked at the same pace.
  if (ecoule % 60000 < Timer1.interval()) {
    LabelTemps->setText(VersQString(FicResoluteurRencontres::TexteTemps(ecoule)));
    if (!sauvegardeDemandee_ && ecoule > prochaineSauvegarde_) sauvegardeDemandee_ = true;
  }
}

void TFicheResoluteurRencontres::BtnLancerClick() {
  // Messages run during the search, so this handler could be entered again; one search at a time
  // may use the solver and the counters.
  if (enCours_) return;
  BtnInterrompre->setEnabled(true);
  BtnLancer->setEnabled(false);
  BtnFermer->setEnabled(false);
  Label1->hide();
  Label2->hide();
  LabelHelpSauvegarde->show();
  LabelTemps->setText(VersQString(Traduire("FicSolut0mn")));
  debutRecherche_ = MaintenantResoluteur();
  prochaineSauvegarde_ = FicResoluteurRencontres::IntervalleSauvegarde;
  interruptionDemandee_ = false;
  // The start time, the due time and the stop flag are all set before this point, because from
  // here on the timer and the solver's calls rely on them.
  enCours_ = true;
  Timer1.start();
  compteurAppels_ = 0;
  // The run state is cleared before the exception goes on; otherwise closeEvent would refuse to
  // close the window from then on.
  try {
    resoluteur_.Resoudre(3, this);
  } catch (...) {
    enCours_ = false;
    Timer1.stop();
    throw;
  }
  enCours_ = false;
  Timer1.stop();
  Label1->setText(VersQString(Traduire("FicSolutRechercheTerminee")));
  Label1->show();
  WinFichier::SignalerBaseModifiee();
  LabelHelpSauvegarde->hide();
  // Meetings without solution are still failures, so they count in the closing message: 2 left to
  // solve and 1 hopeless give 3 unresolved.
  const std::int32_t n = nombreAResoudre_ + nombreIrremediables_;
  std::string texte;
  if (n == 0) {
    texte = Traduire("FicSolutTousEchecsResolus");
  } else if (n == 1) {
    texte = Traduire("FicSolutReste1EchecNonResolu");
  } else {
    texte = Traduire("FicSolutIlReste");
    texte += ' ';
    texte += std::to_string(n);
    texte += ' ';
    texte += Traduire("FicSolutEchecsNonResolus");
  }
  Label2->setText(VersQString(texte));
  Label2->show();
  BtnInterrompre->setEnabled(false);
  BtnLancer->setEnabled(true);
  BtnFermer->setEnabled(true);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// Reached through the messages handled inside Interrompu, so the solver waits while the question
// is open. A yes merely sets the flag; the solver learns of it from Interrompu's return value and
// BtnLancerClick then finishes normally.
void TFicheResoluteurRencontres::BtnInterrompreClick() {
  if (VclDialogue::AfficherMessage(true, Traduire("FicSolutInterrompreRecherche"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  interruptionDemandee_ = true;
  BtnInterrompre->setEnabled(false);
}

void TFicheResoluteurRencontres::BtnFermerClick() {
  hide();
  close();
}

namespace FicResoluteurRencontres {

void AfficherResoluteur() {
  // The search writes the base while it works, so it needs a current file that accepts writing;
  // without one the window isn't even created.
  if (NetBases::FichierCourant.empty() || WinFichier::EstEnLectureSeule(NetBases::FichierCourant)) {
    VclDialogue::AfficherMessage(true, Traduire("FicResoluteurRencontresEnregistrerAvant"), "",
                                 gmMessage, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // The window lives on the stack for the time of the modal loop, and its destructor restores the
  // archiving timers if hiding it has not done so.
  TFicheResoluteurRencontres fiche;
  fiche.ShowModal();
}

void Initialiser() { Traduction::AjouterTextes(TextesResoluteur); }

}  // namespace FicResoluteurRencontres
}  // namespace zem
