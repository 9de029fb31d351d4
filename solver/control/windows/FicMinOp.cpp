/*
 * Runs a timetable optimisation for one teacher or one class behind a small modal window, and
 * supplies the helpers that choose and mark the courses it works on. Opening the window marks the
 * resource's courses as extracted; starting a run clears the extraction, marks those courses
 * alone, builds the engine and lets it call back into the window for progress and interruption.
 * The loss tolerance and the priority order live in FicOptim's variables, so edits made here are
 * written there at once and read again when a run starts. Messages are handled during a run, so
 * the handlers test enCours_ to stay correct when re-entered.
 */
#include "solver/control/windows/FicMinOp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/SemainesEvaluees.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/OptimisationDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/control/windows/FicOptim.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The captions are looked up by these keys, so a key changed here must change in the calls that
// use it. The priority text needs its %d, which receives 1 to 3.
const Traduction::TTexte TextesFicMinOp[] = {
    {"FicMinOpCaption", "Optimisation de l'emploi du temps"},
    {"FicMinOpProfesseurs", "pour les professeurs"},
    {"FicMinOpClasses", "pour les classes"},
    {"FicMinOpjourneeLibres", "Demi-journées libres"},
    {"FicMinOpTrous", "Trous"},
    {"FicMinOpCoursIsoles", "Cours isolés"},
    {"FicMinOpFermer", "Fermer"},
    {"FicMinOpInterrompre", "Interrompre"},
    {"FicMinOpGroupPriorite", " Ordre des priorités "},
    {"FicMinOpPriorite", "Priorité %d"},
    {"FicMinOpLabelQualite1", "Perte de qualité tolérée"},
    {"FicMinOpCheckInit", "Vider la famille des cours déplacés"},
    {"FicMinOpLabelPasse", "Passe :"},
    {"FicMinOpBtnOptimiser", "Optimiser"},
};

using Traduction::Traduire;

namespace RCR = WinRelationCoursRessource;

// The combos' items, by criterion.
constexpr const char* ClesCriteres[] = {"FicMinOpjourneeLibres", "FicMinOpTrous",
                                        "FicMinOpCoursIsoles"};

// Any genre other than Professeur is read as a class, so the number must belong to the class table
// in that case.
std::string NomRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (genre == RCR::Professeur) return WinProfesseur::LibelleProfesseur(ressource, 3);
  return WinClasse::Unite().Valeur(ressource, &TClasse::Nom);
}

}  // namespace

// Builds the controls and copies the shared priorities, but leaves the tolerance, the title and
// the extraction to FormShow, which runs at the first display.
TFicheMinOptimisation::TFicheMinOptimisation(std::uint8_t genre, std::uint32_t ressource,
                                             const TypeDomaineHebdomadaire& semaines,
                                             QWidget* owner)
    : TXeSkinFormArrondie(owner), genre_(genre), ressource_(ressource), semaines_(semaines) {
  setObjectName(QStringLiteral("FicheMinOptimisation"));
  SetCaption(Traduire("FicMinOpCaption"));
  QWidget* c = Client();
  PanelTitre2 = ControlesFiches::Label(c, "PanelTitre2", "", QRect(10, 8, 340, 22));
  // A name from the base, shown as typed.
  PanelTitre2->setTextFormat(Qt::PlainText);
  PanelTitre2->setAlignment(Qt::AlignCenter);
  QFont gras = PanelTitre2->font();
  gras.setBold(true);
  PanelTitre2->setFont(gras);
  PanelTitre2->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  LabelQualite1 = ControlesFiches::Label(c, "LabelQualite1", Traduire("FicMinOpLabelQualite1"),
                                         QRect(10, 42, 190, 20));
  EditQualite = new QLineEdit(c);
  EditQualite->setObjectName(QStringLiteral("EditQualite"));
  // Digits only, three at most.
  EditQualite->setInputMask(QStringLiteral("999"));
  EditQualite->setGeometry(204, 40, 50, 22);
  EditQualite->setAlignment(Qt::AlignRight);
  // textEdited fires for the user's typing only, so the setText in FormShow does not come back
  // through this handler.
  connect(EditQualite, &QLineEdit::textEdited, this,
          [this](const QString& t) { EditQualiteChange(DepuisQString(t)); });
  connect(EditQualite, &QLineEdit::returnPressed, this, [this] { BtnOptimiser->setFocus(); });
  Label8 = ControlesFiches::Label(c, "Label8", "%", QRect(260, 42, 20, 20));
  // The other side, whose quality may drop.
  LabelPourRessource = ControlesFiches::Label(
      c, "LabelPourRessource",
      Traduire(genre_ == RCR::Professeur ? "FicMinOpClasses" : "FicMinOpProfesseurs"),
      QRect(10, 64, 340, 20));

  CheckInit = new TXeSkinCheckBox(c);
  CheckInit->setObjectName(QStringLiteral("CheckInit"));
  CheckInit->SetCaption(Traduire("FicMinOpCheckInit"));
  CheckInit->setGeometry(10, 92, 340, 20);

  GroupPriorite = new TXeSkinGroupBox(c);
  GroupPriorite->setObjectName(QStringLiteral("GroupPriorite"));
  GroupPriorite->SetCaption(Traduire("FicMinOpGroupPriorite"));
  GroupPriorite->setGeometry(10, 120, 340, 110);
  // A working copy: ComboPrioriteChange alters it, then writes it back to the shared order.
  priorites_ = FicOptim::OrdrePriorites;
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string n = std::to_string(k + 1);
    LabelPriorite[i] =
        ControlesFiches::Label(GroupPriorite, ("LabelPriorite" + n).c_str(),
                               Traduction::TraduireFormat("FicMinOpPriorite", k + 1),
                               QRect(12, 24 + 28 * k, 90, 22));
    auto* combo = new TXebsSkinComboBox(GroupPriorite);
    combo->setObjectName(VersQString("ComboPriorite" + n));
    combo->setGeometry(108, 24 + 28 * k, 218, 22);
    // Items are added in criterion order, so an item's index is the criterion's number: 0 for free
    // half-days, 1 for holes, 2 for isolated courses. AfficherPriorites and ComboPrioriteChange
    // rely on this.
    for (const char* cle : ClesCriteres) {
      std::string element(" ");
      element += Traduire(cle);
      combo->AjouterElement(element);
    }
    // k is captured by value because the loop variable is gone by the time the combo calls back.
    combo->OnChange = [this, k](TXebsSkinComboBox&) { ComboPrioriteChange(k); };
    ComboPriorite[i] = combo;
  }
  AfficherPriorites();

  LabelPasse = ControlesFiches::Label(c, "LabelPasse", Traduire("FicMinOpLabelPasse"),
                                      QRect(10, 240, 340, 20));
  JaugeOptim = new TXebsSkinGauge(c);
  JaugeOptim->setObjectName(QStringLiteral("JaugeOptim"));
  JaugeOptim->ShowProgressText = true;
  JaugeOptim->setGeometry(10, 262, 340, 18);
  // The gauge counts in percent, as AvancerOptimisation computes it.
  JaugeOptim->SetMaxValue(100);

  BtnOptimiser = ControlesFiches::Bouton(c, "BtnOptimiser", Traduire("FicMinOpBtnOptimiser"), 0,
                                         QRect(90, 294, 126, 26));
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", Traduire("FicMinOpFermer"), mrCancel,
                                      QRect(224, 294, 126, 26));
  BtnFermer->Cancel = true;
  connect(BtnOptimiser, &QPushButton::clicked, this, [this] { BtnOptimiserClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  SetClientSize(360, 330);
}

TFicheMinOptimisation::~TFicheMinOptimisation() = default;

// A window can receive several show events; montree_ keeps the initialisation to the first one, so
// a later one does not extract the courses again or reset the gauge.
void TFicheMinOptimisation::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montree_) FormShow();
}

void TFicheMinOptimisation::closeEvent(QCloseEvent* e) {
  // Not while the run holds the base's model.
  if (enCours_) {
    e->ignore();
    return;
  }
  TXeSkinFormArrondie::closeEvent(e);
}

// Adds the resource's courses to those already extracted; nothing is cleared until a run starts.
void TFicheMinOptimisation::FormShow() {
  montree_ = true;
  FicMinOp::ExtraireCours(FicMinOp::CoursDeRessource(genre_, ressource_, semaines_));
  EditQualite->setText(QString::number(FicOptim::PerteQualiteToleree));
  JaugeOptim->SetValue(0);
  PanelTitre2->setText(VersQString(FicMinOp::NomCourt(NomRessource(genre_, ressource_))));
}

void TFicheMinOptimisation::AfficherPriorites() {
  for (std::size_t k = 0; k < 3; ++k) ComboPriorite[k]->SetItemIndex(priorites_[k]);
}

// Rejects a combo without a selection (index below 0) before the index is narrowed to an unsigned
// byte. All three combos are then refreshed, because choosing a criterion also changes the combo
// that held it.
void TFicheMinOptimisation::ComboPrioriteChange(int combo) {
  if (combo < 0 || combo > 2) return;
  const int v = ComboPriorite[static_cast<std::size_t>(combo)]->ItemIndex();
  if (v < 0 || v > 2) return;
  priorites_ = FicMinOp::ChangerPriorite(priorites_, combo, static_cast<std::uint8_t>(v));
  AfficherPriorites();
  FicOptim::OrdrePriorites = priorites_;
}

void TFicheMinOptimisation::EditQualiteChange(const std::string& texte) {
  // The mask lets digits only through; an empty box is no loss.
  const QString t = VersQString(texte).trimmed();
  bool ok = false;
  const int valeur = t.toInt(&ok);
  // Text that is not a number gives 0, so the shared tolerance stays between 0 and 999: "12" gives
  // 12, an empty box 0.
  FicOptim::PerteQualiteToleree = ok ? std::clamp(valeur, 0, 999) : 0;
}

// Switches the controls between rest and run. A ModalResult of 0 keeps a click on the close button
// from ending the modal display while the engine is still on the call stack.
void TFicheMinOptimisation::ActiverPendantRun(bool enCours) {
  for (QWidget* w : {static_cast<QWidget*>(EditQualite), static_cast<QWidget*>(CheckInit)})
    w->setEnabled(!enCours);
  for (TXebsSkinComboBox* combo : ComboPriorite) combo->setEnabled(!enCours);
  // During the run the close button asks the stop, and closes nothing.
  BtnFermer->SetCaption(Traduire(enCours ? "FicMinOpInterrompre" : "FicMinOpFermer"));
  BtnFermer->ModalResult = enCours ? 0 : mrCancel;
  BtnFermer->Cancel = !enCours;
}

// The whole run happens inside this handler, which returns only when the engine has finished,
// stopped or thrown. The test on enCours_ refuses a second start made while messages are being
// handled.
void TFicheMinOptimisation::BtnOptimiserClick() {
  if (enCours_) return;
  FicOptim::ReinitialiserFamilleDeplaces = CheckInit->Checked();
  BtnOptimiser->setEnabled(false);
  const bool professeurs = genre_ == RCR::Professeur;
  FicOptim::OptimiserProfesseurs = professeurs;
  // The run works on the resource's courses alone: the others extracted
  // are set aside, and put back afterwards.
  const std::vector<std::uint32_t> misDeCote = FicMinOp::DesextraireCours();
  FicMinOp::ExtraireCours(FicMinOp::CoursDeRessource(genre_, ressource_, semaines_));
  enCours_ = true;
  // Cleared before each run, since a click on the close button at rest also sets it and would
  // otherwise stop the next run.
  FicOptim::Interrompre = false;
  ActiverPendantRun(true);
  setFocus();
  bool interrompu = false, ecrit = true;
  // Shared by the normal and the exception paths. It captures by reference and so reads interrompu
  // as it stands when called: the start button comes back only after an interrupted run. The
  // courses set aside are marked again beside the resource's own, which keep their mark.
  auto terminer = [&] {
    enCours_ = false;
    ActiverPendantRun(false);
    BtnOptimiser->setEnabled(interrompu);
    BtnFermer->setFocus();
    FicMinOp::ExtraireCours(misDeCote);
  };
  try {
    SemainesEvaluees::Calculer();
    // Local to the try block, so the engine is destroyed before terminer runs on either path. The
    // results needed later are therefore copied out first.
    TOptimisationDeLaBase optimisation(SemainesEvaluees::DeLaBase(), *this);
    optimisation.Preparer(professeurs);
    // Must be set before Lancer, whose progress calls divide by it.
    aOptimiser_ = optimisation.NombreCoursAOptimiser();
    TReglesAmelioration regles;
    regles.PerteQualiteToleree = FicOptim::PerteQualiteToleree;
    regles.Priorites = FicOptim::OrdrePriorites;
    regles.EtalerCours = WinPreference::InfosBaseCourante().EtalerCours != 0;
    optimisation.ReinitialiserFamilleDeplaces = FicOptim::ReinitialiserFamilleDeplaces;
    optimisation.Lancer(regles, false, FicOptim::Niveaux(), false);
    // A request no placement took waits for the next one.
    FicOptim::ReinitialiserFamilleDeplaces = optimisation.ReinitialiserFamilleDeplaces;
    interrompu = optimisation.Interrompu();
    ecrit = optimisation.Ecrit();
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  // Tested after terminer, so the window is already back at rest when the message appears.
  if (!ecrit)
    VclDialogue::AfficherMessage(true, Traduire("FicOptimOptimisationNonEcrite"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void TFicheMinOptimisation::BtnFermerClick() {
  // Outside a run the button's result closes the window.
  FicOptim::Interrompre = true;
  // Covers a window shown without a modal loop, where a button result closes nothing.
  if (!enCours_ && !EnAffichageModal()) hide();
}

// The engine's host: the pending messages go through at its calls only.

bool TFicheMinOptimisation::InterruptionDemandee() { return FicOptim::InterruptionDemandee(); }

// Answers yes to every question the engine asks, without showing a dialog.
int TFicheMinOptimisation::Confirmer(const char*) { return ReponseOui; }

// A count of 0 marks the start of a pass and renews its label. The percentage is a whole number
// capped at 100: 7 courses out of 40 give 17, and 45 out of 40 give 100. With nothing to optimise
// the gauge stays at 0, which also avoids a division by zero.
void TFicheMinOptimisation::AvancerOptimisation(std::int32_t passe, std::int32_t traites) {
  if (traites == 0)
    LabelPasse->setText(
        VersQString(Traduire("FicMinOpLabelPasse") + " " + FicOptim::TextePasse(passe)));
  JaugeOptim->SetValue(aOptimiser_ > 0 ? std::min(100, traites * 100 / aOptimiser_) : 0);
  // A click on the close button is handled here, in the middle of the run.
  Noyau::TraiterMessages();
}

namespace FicMinOp {

// Swaps rather than overwrites: from {0, 1, 2}, giving combo 0 the criterion 2 yields {2, 1, 0}.
// An index outside 0 to 2, or a criterion already in place, returns the order unchanged.
std::array<std::uint8_t, 3> ChangerPriorite(std::array<std::uint8_t, 3> priorites, int k,
                                            std::uint8_t v) {
  if (k < 0 || k > 2) return priorites;
  const auto i = static_cast<std::size_t>(k);
  const std::uint8_t t = priorites[i];
  if (v == t) return priorites;
  priorites[i] = v;
  for (std::size_t j = 0; j < 3; ++j)
    if (j != i && priorites[j] == v) {
      priorites[j] = t;
      break;
    }
  return priorites;
}

// The length is counted on the QString, not on the bytes of the std::string, so an accented letter
// does not count double. A name of 26 characters becomes 23 plus the ellipsis, 24 in all.
std::string NomCourt(const std::string& nom) {
  const QString q = VersQString(nom);
  if (q.size() <= 25) return nom;
  return DepuisQString(q.left(23) + QChar(0x2026));
}

std::vector<std::uint32_t> CoursDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                            const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> cours;
  TGardePosition garde(WinCours::Unite());
  RCR::ParcourirCoursDeRessource(
      genre, ressource, WinCours::Enseignement,
      [&](void*) {
        if (WinCours::Unite().Tampon()->Parente != WinCours::CoursFils)
          cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, false, false, false, semaines);
  // unique removes neighbouring duplicates only, hence the sort first: 12, 7, 12 becomes 7, 12.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Collects the numbers during the walk and clears the flags afterwards, so the table is not
// modified while it is being walked. The list returned is what BtnOptimiserClick later gives back
// to ExtraireCours.
std::vector<std::uint32_t> DesextraireCours() {
  std::vector<std::uint32_t> cours;
  TUniteTable& u = WinCours::Unite();
  TGardePosition garde(u);
  u.Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils && c.EstExtrait)
      cours.push_back(u.NumeroCourant());
    return false;
  });
  std::sort(cours.begin(), cours.end());
  const auto& definir = WinParametreUtilisateur::Services.DefinirExtraction;
  // The service receives no course number, only the table's name, so the table must first be
  // placed on the course. One that can no longer be reached is skipped.
  for (const std::uint32_t n : cours)
    if (definir && u.AllerA(n)) definir(WinCours::NomTable, false);
  return cours;
}

// Only adds marks: courses already extracted and absent from the list keep theirs. Without the
// service it does nothing.
void ExtraireCours(const std::vector<std::uint32_t>& cours) {
  const auto& definir = WinParametreUtilisateur::Services.DefinirExtraction;
  if (!definir) return;
  TUniteTable& u = WinCours::Unite();
  TGardePosition garde(u);
  for (const std::uint32_t n : cours)
    if (u.AllerA(n)) definir(WinCours::NomTable, true);
}

void AfficherModal(std::uint8_t genre, std::uint32_t ressource,
                   const TypeDomaineHebdomadaire& semaines, const QRect& panneauZoom) {
  // Read before the window exists; it serves both as its owner and as the reference for centring.
  QWidget* principale = QApplication::activeWindow();
  TFicheMinOptimisation fiche(genre, ressource, semaines, principale);
  // Beside the zoom grid when there is room at its left, else in the middle
  // of the main window.
  if (!panneauZoom.isEmpty() && fiche.width() < panneauZoom.left()) {
    fiche.move(panneauZoom.left() - fiche.width(), panneauZoom.top());
  } else if (principale != nullptr) {
    const QRect r = principale->geometry();
    fiche.move(r.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
  }
  fiche.ShowModal();
}

void Initialiser() { Traduction::AjouterTextes(TextesFicMinOp); }

}  // namespace FicMinOp
}  // namespace zem
