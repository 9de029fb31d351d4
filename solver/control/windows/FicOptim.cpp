/*
 * Drives the window that runs the general optimisation of the timetables, either for teachers or
 * for classes. AfficherOptimisation opens it, FormShow builds the engine and disables the other
 * windows, and FormHide undoes both. BtnLancerClick runs the engine synchronously, so the timer,
 * the repaints and the Interrompre button work only because the engine calls the window back and
 * those calls process pending messages. Settings, flags and tick counts live in the FicOptim
 * namespace and outlast the window. The stop and save requests are flags that handlers raise and
 * the engine's next query consumes.
 */
#include "solver/control/windows/FicOptim.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/SemainesEvaluees.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "solver/base/OptimisationDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/control/windows/FicSolut.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinTri.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// TexteTemps joins the units to the numbers with no separator of its own, so the spaces inside " h
// " and " mn" are part of the result. The resume caption must keep its single %d, which receives
// the pass number.
const Traduction::TTexte TextesFicOptim[] = {
    {"FicOptimTitre", "Optimisation générale de tous les emplois du temps de la base"},
    {"FicOptim1Passe", "1re passe"},
    {"FicOptimTpsEcoule", "Temps écoulé"},
    {"FicOptimTempsEcoule", "Temps écoulé :"},
    {"FicOptim0mn", "0 mn"},
    {"FicoptimHeureMin", " h "},
    {"FicOptimMinuteMin", " mn"},
    {"FicOptimEvaluationZem", "Évaluation des emplois du temps"},
    {"FicOptimChangerOrdre",
     "Faites glisser un graphique sur un autre pour changer l'ordre des priorités."},
    {"FicOptimLancerOptim", "Lancer l'optimisation"},
    {"FicOptimFermer", "Fermer"},
    {"FicOptimInterrompre", "Interrompre"},
    {"FicOptimReprendreOptimisation", "Reprendre à la passe %d"},
    {"FicOptimOptimZem", " Emplois du temps à optimiser "},
    {"FicOptimProf", "Des professeurs"},
    {"FicOptimClasse", "Des classes"},
    {"FicOptimPerteToleree", "Perte de qualité tolérée"},
    {"FicOptimPourClasses", "pour les classes"},
    {"FicOptimPourLesClasses", "pour les classes"},
    {"FicOptimPourLesProfesseurs", "pour les professeurs"},
    {"FicOptimPourcentage", "%"},
    {"FicOptimGroupMethode", "Méthode"},
    {"FicOptimMethodeCourante", "Standard"},
    {"FicOptimMethodeAvancee", "Avancée (plus lente)"},
    {"FicOptimReinitialiser", "Vider la famille des cours déplacés au prochain placement"},
    {"FicOptimEtalerCours", "Étaler les cours sur toutes les demi-journées"},
    {"FicPlaceAutoriserChangement",
     "Autoriser le déplacement des cours fixes sur la période active"},
    {"FicOptimPriorite", "Priorité"},
    {"FicOptimEnTeteDJ", "Demi-journées libres"},
    {"FicOptimDureeCumuleeTrous", "Durée cumulée des trous (heures)"},
    {"FicOptimEnTeteIsoles", "Cours isolés"},
    {"FicOptimDemiJ", "demi-journées"},
    {"FicOptimTrou", "heures"},
    {"FicOptimCrsIsoles", "cours"},
    {"FicOptimVVInterrompreRecherche", "Voulez-vous vraiment interrompre l'optimisation ?"},
    {"FicOptimErreurSaisieNumerique", "Saisissez un nombre entier de 0 à 999."},
    {"FicOptimOptimisationNonEcrite",
     "Les déplacements de l'optimisation n'ont pas pu être enregistrés dans la base : elle est "
     "restée telle qu'elle était avant l'optimisation."},
    {"WinOptim1erPasse", "1re passe"},
    {"WinOptimEmePasse", "e passe"},
};

using Traduction::Traduire;

// A QPointer goes back to null by itself when the window is destroyed, whichever path frees it:
// the close box, the Fermer button, a reopening or Finaliser. Callers can therefore test it
// without anyone resetting it.
QPointer<TFicheOptimisation>& Ouverte() {
  static QPointer<TFicheOptimisation> fiche;
  return fiche;
}

void CouleurTexte(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// The value a graph shows of a measure of the timetables.
std::int32_t ValeurCritere(int critere, const TQualite& q) {
  // Half-days are halved, so a count of 9 shows as 4. Gaps are counted in places and shown in
  // whole hours: with 4 places per hour, 10 places of gaps show as 2. A base without a
  // places-per-hour value shows the raw count rather than dividing by zero.
  switch (critere) {
    case CritereDemiJournees:
      return q.DemiJourneesLibres / 2;
    case CritereTrous: {
      const std::int32_t parHeure = WinPreference::InfosBaseCourante().PlacesParHeure;
      return parHeure > 0 ? q.Trous / parHeure : q.Trous;
    }
    default:
      return q.Isoles;
  }
}

}  // namespace

// The graphs.

TGrapheOptimisation::TGrapheOptimisation(TFicheOptimisation& fiche, int tag, QWidget* parent)
    : QWidget(parent), fiche_(fiche), tag_(tag) {}

void TGrapheOptimisation::AjouterPoint(std::int32_t valeur) {
  points_.push_back(valeur);
  update();
}

// The whole graph is redrawn from points_ at each paint: frame, titles and axes first, then the
// curve. An empty graph still gets its scale, from 0 to 1.
void TGrapheOptimisation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, Qt::white);
  p.setPen(Qt::gray);
  p.drawRect(r);
  p.setPen(Qt::black);
  const int haut = 18, bas = 16;
  p.drawText(QRect(6, 0, width() - 12, haut), Qt::AlignLeft | Qt::AlignVCenter,
             VersQString(EnTete));
  const QRect zone(36, haut + 2, width() - 44, height() - haut - bas - 4);
  p.setPen(Qt::lightGray);
  p.drawLine(zone.bottomLeft(), zone.bottomRight());
  p.drawLine(zone.bottomLeft(), zone.topLeft());
  // Starting from 1 keeps the scale positive when the points are all zero. For a highest point of
  // 8 the maximum is 8 + 2 + 1 = 11, so that point sits at 8/11 of the height. The search covers
  // points too old to be drawn as well.
  std::int32_t plusHaut = 1;
  for (const std::int32_t v : points_) plusHaut = std::max(plusHaut, v);
  // Some room above the highest point, whose value the scale shows.
  const std::int32_t maximum = plusHaut + plusHaut / 4 + 1;
  p.setPen(Qt::black);
  const int yHaut = zone.bottom() - static_cast<int>(static_cast<std::int64_t>(plusHaut) *
                                                     zone.height() / maximum);
  p.drawText(QRect(2, yHaut - 7, 32, 14), Qt::AlignRight, QString::number(plusHaut));
  p.drawText(QRect(2, zone.bottom() - 8, 32, 14), Qt::AlignRight, QStringLiteral("0"));
  p.drawText(QRect(6, height() - bas, width() - 12, bas), Qt::AlignRight | Qt::AlignVCenter,
             VersQString(Legende));
  if (points_.empty()) return;
  // From 3 to 20 pixels between two points, the last ones shown.
  const int pas = std::clamp(points_.size() > 1 ? zone.width() / static_cast<int>(points_.size() - 1)
                                                : 20,
                             3, 20);
  // At a width of 440 the zone is 396 pixels wide. With 100 points the step is 396 / 99 = 4 and
  // all of them fit; with 200 the step would be 1, is raised to 3, and the last 396 / 3 + 1 = 133
  // are drawn, from index 67.
  const std::size_t visibles = static_cast<std::size_t>(zone.width() / pas + 1);
  const std::size_t debut = points_.size() > visibles ? points_.size() - visibles : 0;
  // Takes an index into points_, not into the visible part, so it must be at least debut. The
  // product is computed in 64 bits because a large value times the height could overflow an int.
  auto point = [&](std::size_t i) {
    const int x = zone.left() + static_cast<int>(i - debut) * pas;
    const int y = zone.bottom() - static_cast<int>(static_cast<std::int64_t>(points_[i]) *
                                                   zone.height() / maximum);
    return QPoint(x, y);
  };
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 90, 170), 2));
  // The segments start at debut + 1 because each one looks back at the previous point. A single
  // point gives no segment, and only its dot below is seen.
  for (std::size_t i = debut + 1; i < points_.size(); ++i) p.drawLine(point(i - 1), point(i));
  p.setBrush(QColor(0, 90, 170));
  for (std::size_t i = debut; i < points_.size(); ++i) p.drawEllipse(point(i), 2, 2);
}

void TGrapheOptimisation::mousePressEvent(QMouseEvent* e) {
  // When the window takes the press, the event stays accepted and Qt sends the matching release to
  // this same graph, wherever the pointer is by then. The base handler would ignore the event and
  // pass it to the parent.
  if (!fiche_.GrapheMouseDown(this, e->buttons(), e->modifiers())) QWidget::mousePressEvent(e);
}

void TGrapheOptimisation::mouseReleaseEvent(QMouseEvent* e) {
  // The release reaches the graph where the drag began, not the one under the pointer, so the
  // position is passed in global coordinates and the window looks for the target itself.
  if (fiche_.GrapheGlisse() == this) fiche_.LacherGraphe(e->globalPosition().toPoint());
  QWidget::mouseReleaseEvent(e);
}

void TLibelleVertical::SetTexte(const std::string& texte) {
  texte_ = texte;
  update();
}

void TLibelleVertical::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Moving the origin to the bottom left and then turning by -90 degrees makes the text read
  // upwards. In the turned frame the sides are exchanged, hence the rectangle of height by width.
  p.translate(0, height());
  p.rotate(-90);
  p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, VersQString(texte_));
}

// The window.

TFicheOptimisation::TFicheOptimisation(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheOptimisation"));
  SetCaption(Traduire("FicOptimTitre"));
  QWidget* c = Client();
  auto libelle = [c](const char* nom, const std::string& texte, const QRect& place,
                     QWidget* parent = nullptr) {
    return ControlesFiches::Label(parent ? parent : c, nom, texte, place);
  };
  Label3 = libelle("Label3", Traduire("FicOptimEvaluationZem"), QRect(40, 8, 440, 20));
  QFont gras = Label3->font();
  gras.setBold(true);
  Label3->setFont(gras);
  // Graphe is a reference to the pointer member, so the loop below fills the members themselves
  // and not copies.
  struct TGrapheDecrit {
    TGrapheOptimisation*& Graphe;
    const char* Nom;
    const char* EnTete;
    const char* Legende;
  };
  const TGrapheDecrit graphes[] = {
      {GrapheDJLibres, "GrapheDJLibres", "FicOptimEnTeteDJ", "FicOptimDemiJ"},
      {GrapheTrous, "GrapheTrous", "FicOptimDureeCumuleeTrous", "FicOptimTrou"},
      {GrapheIsoles, "GrapheIsoles", "FicOptimEnTeteIsoles", "FicOptimCrsIsoles"},
  };
  int tag = 0;
  // The position in this table becomes the graph's tag, its index in Graphes and the criterion
  // number that ValeurCritere and OrdrePriorites use. Reordering the rows would show measures
  // under the wrong titles.
  for (const TGrapheDecrit& g : graphes) {
    g.Graphe = new TGrapheOptimisation(*this, tag, c);
    g.Graphe->setObjectName(QLatin1String(g.Nom));
    g.Graphe->EnTete = Traduire(g.EnTete);
    g.Graphe->Legende = Traduire(g.Legende);
    g.Graphe->setGeometry(40, 36 + tag * 132, 440, 124);
    Graphes[static_cast<std::size_t>(tag)] = g.Graphe;
    ++tag;
  }
  // The slots from the bottom: priorities 3, 2 and 1.
  int priorite = 3;
  // Label 1 is the bottom slot, priority 3, at 36 + 2 * 132 = 300. AfficherCritereDemiJournees
  // relies on this: with one graph fewer, it is the bottom label that must go. The labels stay in
  // place while the graphs move beside them.
  for (TLibelleVertical** l : {&OvcRotatedLabel1, &OvcRotatedLabel2, &OvcRotatedLabel3}) {
    *l = new TLibelleVertical(c);
    (*l)->setGeometry(10, 36 + (priorite - 1) * 132, 24, 124);
    (*l)->SetTexte(Format("%s %d", Traduire("FicOptimPriorite"), priorite));
    --priorite;
  }
  OvcRotatedLabel1->setObjectName(QStringLiteral("OvcRotatedLabel1"));
  OvcRotatedLabel2->setObjectName(QStringLiteral("OvcRotatedLabel2"));
  OvcRotatedLabel3->setObjectName(QStringLiteral("OvcRotatedLabel3"));
  Label4 = libelle("Label4", Traduire("FicOptimChangerOrdre"), QRect(40, 432, 440, 34));
  Label4->setWordWrap(true);

  GroupBox1 = new TXeSkinGroupBox(c);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->SetCaption(Traduire("FicOptimOptimZem"));
  GroupBox1->setGeometry(496, 36, 330, 128);
  auto radio = [](QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
    auto* r = new TXeSkinRadioButton(parent);
    r->setObjectName(QLatin1String(nom));
    r->SetCaption(texte);
    r->setGeometry(place);
    return r;
  };
  RBtProf = radio(GroupBox1, "RBtProf", Traduire("FicOptimProf"), QRect(12, 22, 150, 20));
  RBtClasse = radio(GroupBox1, "RBtClasse", Traduire("FicOptimClasse"), QRect(170, 22, 150, 20));
  RBtProf->OnClick = [this](TXeCustomCBRB&) { RBtProfClick(); };
  RBtClasse->OnClick = [this](TXeCustomCBRB&) { RBtClasseClick(); };
  Label6 = libelle("Label6", Traduire("FicOptimPerteToleree"), QRect(12, 54, 190, 20), GroupBox1);
  EditQualite = new QLineEdit(GroupBox1);
  EditQualite->setObjectName(QStringLiteral("EditQualite"));
  // Digits only: a minus sign cannot be typed.
  EditQualite->setInputMask(QStringLiteral("999"));
  EditQualite->setGeometry(206, 52, 50, 22);
  EditQualite->setAlignment(Qt::AlignRight);
  // The value is read when Return is pressed, not at each keystroke; until then FicOptim keeps the
  // former tolerated loss.
  connect(EditQualite, &QLineEdit::returnPressed, this,
          [this] { EditQualiteChange(DepuisQString(EditQualite->text())); });
  Label8 = libelle("Label8", Traduire("FicOptimPourcentage"), QRect(262, 54, 20, 20), GroupBox1);
  Label7 = libelle("Label7", Traduire("FicOptimPourClasses"), QRect(12, 84, 300, 20), GroupBox1);

  GroupBoxMethode = new TXeSkinGroupBox(c);
  GroupBoxMethode->setObjectName(QStringLiteral("GroupBoxMethode"));
  GroupBoxMethode->SetCaption(" " + Traduire("FicOptimGroupMethode") + " ");
  GroupBoxMethode->setGeometry(496, 172, 330, 54);
  RadioBtnMethodeStandard = radio(GroupBoxMethode, "RadioBtnMethodeStandard",
                                  Traduire("FicOptimMethodeCourante"), QRect(12, 24, 120, 20));
  RadioBtnMethodeAvancee = radio(GroupBoxMethode, "RadioBtnMethodeAvancee",
                                 Traduire("FicOptimMethodeAvancee"), QRect(140, 24, 180, 20));
  RadioBtnMethodeStandard->SetCheckedSansNotification(true);
  for (TXeSkinRadioButton* r : {RadioBtnMethodeStandard, RadioBtnMethodeAvancee})
    r->OnClick = [this, r](TXeCustomCBRB&) { RadioBtnMethodeClick(r); };

  auto coche = [c](const char* nom, const std::string& texte, const QRect& place) {
    auto* b = new TXeSkinCheckBox(c);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(texte);
    b->setGeometry(place);
    return b;
  };
  CheckInit = coche("CheckInit", Traduire("FicOptimReinitialiser"), QRect(496, 236, 330, 20));
  CheckBoxEtalerCours =
      coche("CheckBoxEtalerCours", Traduire("FicOptimEtalerCours"), QRect(496, 260, 330, 20));
  CheckBoxEtalerCours->OnClick = [this](TXeCustomCBRB&) { CheckBoxEtalerCoursClick(); };
  CheckBoxDeplacerCoursFixe = coche("CheckBoxDeplacerCoursFixe",
                                    Traduire("FicPlaceAutoriserChangement"), QRect(496, 284, 370, 20));
  CheckBoxDeplacerCoursFixe->OnClick = [this](TXeCustomCBRB&) { CheckBoxDeplacerCoursFixeMouseUp(); };
  // Hidden until FormShow knows whether the base has more than one period.
  CheckBoxDeplacerCoursFixe->hide();

  LabelPasse = libelle("LabelPasse", Traduire("FicOptim1Passe"), QRect(496, 320, 330, 20));
  Jauge1 = new TXebsSkinGauge(c);
  Jauge1->setObjectName(QStringLiteral("Jauge1"));
  Jauge1->setGeometry(496, 342, 330, 18);
  LibelleTemps = libelle("LibelleTemps", Traduire("FicOptimTpsEcoule"), QRect(496, 370, 140, 20));
  LabelTemps = libelle("LabelTemps", "", QRect(640, 370, 186, 20));

  BtnReprendre = ControlesFiches::Bouton(c, "BtnReprendre", "", 0, QRect(496, 400, 160, 26));
  BtnLancer = ControlesFiches::Bouton(c, "BtnLancer", Traduire("FicOptimLancerOptim"), 0,
                                      QRect(666, 400, 160, 26));
  BtnInterrompre = ControlesFiches::Bouton(c, "BtnInterrompre", Traduire("FicOptimInterrompre"),
                                           0, QRect(496, 436, 160, 26));
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", Traduire("FicOptimFermer"), 0,
                                      QRect(666, 436, 160, 26));
  BtnInterrompre->setEnabled(false);
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(false); });
  connect(BtnReprendre, &QPushButton::clicked, this, [this] { BtnLancerClick(true); });
  connect(BtnInterrompre, &QPushButton::clicked, this, [this] { BtnInterrompreClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  // One tick is two seconds, and the divisors in ActualiserSurTimer and TexteTemps are counted in
  // that unit: 30 ticks make a minute, 1800 an hour. Changing the interval means changing them
  // too.
  Minuterie.setInterval(2000);
  connect(&Minuterie, &QTimer::timeout, this, [this] { ActualiserSurTimer(); });
  SetClientSize(876, 474);
}

// The cleanup has to happen here: once the base class destructor hides the window, the hideEvent
// override can no longer be reached. montree_ prevents a second FormHide when the window was
// hidden beforehand.
TFicheOptimisation::~TFicheOptimisation() {
  // A window freed while shown gives the other windows and the timers back.
  if (montree_) FormHide();
}

void TFicheOptimisation::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // montree_ pairs each FormShow with one FormHide, so a repeated show event does not build a
  // second engine over the first.
  if (!montree_) FormShow();
}

void TFicheOptimisation::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

void TFicheOptimisation::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  // Ignoring the event keeps the window open. Accepting it during a run would free, through
  // WA_DeleteOnClose, the very object the engine calls back.
  e->ignore();
}

void TFicheOptimisation::paintEvent(QPaintEvent* e) {
  TXeSkinFormArrondie::paintEvent(e);
  if (FicOptim::OptimisationEnCours) FicSolut::GarderEnVue(*this);
}

// Teachers and classes have separate depth counters, so resetting or resuming one side leaves the
// other's depth as it was.
std::uint8_t TFicheOptimisation::Niveau() const {
  return FicOptim::OptimiserProfesseurs ? TNiveauDeResolutionOptimisation::OptimisationGeneraleProfesseurs
                                        : TNiveauDeResolutionOptimisation::OptimisationGeneraleClasses;
}

void TFicheOptimisation::DisposerGraphes() {
  int a = 1;
  // Graphs are placed in priority order, at 36, 168 and 300 for a = 1, 2 and 3. A hidden graph is
  // moved too but does not use up its slot, so the next one takes the same position and the
  // visible graphs stay contiguous from the top.
  for (const std::uint8_t critere : FicOptim::OrdrePriorites) {
    TGrapheOptimisation* g = Graphes[critere % 3];
    g->move(g->x(), a * 132 - 96);
    if (!g->isHidden()) ++a;
  }
}

void TFicheOptimisation::AfficherCritereDemiJournees() {
  // When the courses are spread over the half-days, free half-days are no longer shown as a
  // criterion. The two graphs left fill priorities 1 and 2, and the label of priority 3 disappears
  // with the third slot.
  const bool visible = WinPreference::InfosBaseCourante().EtalerCours == 0;
  GrapheDJLibres->setVisible(visible);
  OvcRotatedLabel1->setVisible(visible);
  DisposerGraphes();
}

void TFicheOptimisation::AjouterPoints(const TQualite& bilan) {
  for (TGrapheOptimisation* g : Graphes) g->AjouterPoint(ValeurCritere(g->Tag(), bilan));
}

// Brings the engine and the display back to a starting state for the chosen side. It runs when the
// window is shown, when the side changes and before each launch, and does nothing while there is
// no engine.
void TFicheOptimisation::PreparerOptimisation() {
  if (!optimisation_) return;
  // This must come first: the initial assessment and the number of courses read below depend on
  // the side just prepared.
  optimisation_->Preparer(FicOptim::OptimiserProfesseurs);
  AfficherCritereDemiJournees();
  // The curves are emptied before the initial assessment is added, so their first point is the
  // state before the run and later ones can be compared with it.
  for (TGrapheOptimisation* g : Graphes) g->Vider();
  AjouterPoints(optimisation_->BilanInitial());
  LibelleTemps->clear();
  LabelTemps->clear();
  Jauge1->SetMinValue(0);
  Jauge1->SetMaxValue(optimisation_->NombreCoursAOptimiser());
  Jauge1->SetValue(0);
  // The tolerated loss applies to the side that is not being optimised, which is why the label
  // names the classes when the teachers are chosen, and the reverse.
  if (FicOptim::OptimiserProfesseurs) {
    RBtProf->SetCheckedSansNotification(true);
    Label7->setText(VersQString(Traduire("FicOptimPourLesClasses")));
  } else {
    RBtClasse->SetCheckedSansNotification(true);
    Label7->setText(VersQString(Traduire("FicOptimPourLesProfesseurs")));
  }
  ActualiserBoutonReprendre(Niveau());
}

void TFicheOptimisation::ActualiserBoutonReprendre(std::uint8_t niveau) {
  const TNiveauDeResolutionOptimisation& n = FicOptim::Niveaux();
  // A resume is offered only if the depth of this side grew recently, as judged against the
  // current time. The caption counts passes from 1: a surplus of 2 reads "Reprendre à la passe 3".
  BtnReprendre->setEnabled(
      n.AugmentationRecente(niveau, TNiveauDeResolutionOptimisation::THorloge::now()));
  BtnReprendre->SetCaption(
      Traduction::TraduireFormat("FicOptimReprendreOptimisation", n.Surplus(niveau) + 1));
}

void TFicheOptimisation::FormShow() {
  montree_ = true;
  minuteries_.emplace();
  FicOptim::OptimisationEnCours = false;
  EditQualite->setText(QString::number(FicOptim::PerteQualiteToleree));
  WinRubri::MasquerFicheCours();
  // Nothing but this window changes the base while it is shown.
  desactivees_.Desactiver(this);
  RBtProf->setEnabled(true);
  RBtClasse->setEnabled(true);
  (FicOptim::MethodeAvancee ? RadioBtnMethodeAvancee : RadioBtnMethodeStandard)
      ->SetCheckedSansNotification(true);
  CheckBoxEtalerCours->SetCheckedSansNotification(WinPreference::InfosBaseCourante().EtalerCours !=
                                                  0);
  CheckBoxDeplacerCoursFixe->setVisible(WinPeriode::NombreDePeriodes() > 1);
  CheckBoxDeplacerCoursFixe->SetCheckedSansNotification(FicOptim::DeplacerCoursFixesOptimisation);
  // The evaluated weeks are computed before the engine is built, since it receives them in its
  // constructor. PreparerOptimisation comes last because it returns at once without an engine.
  SemainesEvaluees::Calculer();
  optimisation_ = std::make_unique<TOptimisationDeLaBase>(SemainesEvaluees::DeLaBase(), *this);
  PreparerOptimisation();
  BtnLancer->setFocus();
}

void TFicheOptimisation::FormHide() {
  montree_ = false;
  minuteries_.reset();
  Minuterie.stop();
  // The engine is released before the other windows are enabled again, so none of them can change
  // the base while its model still exists.
  optimisation_.reset();
  desactivees_.Reactiver();
  if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
  // The course list ordered by the courses' state follows what the runs
  // placed.
  WinTri::TrierCoursSelonEtat();
}

// Until the engine has returned, even after a stop was asked, the run still
// holds the window's model.
bool TFicheOptimisation::FormCloseQuery() { return !FicOptim::OptimisationEnCours && !enCours_; }

void TFicheOptimisation::ActiverPendantRun(bool enCours) {
  BtnInterrompre->setEnabled(enCours);
  BtnLancer->setEnabled(!enCours);
  for (QWidget* w : {static_cast<QWidget*>(BtnFermer), static_cast<QWidget*>(EditQualite),
                     static_cast<QWidget*>(CheckInit),
                     static_cast<QWidget*>(CheckBoxDeplacerCoursFixe)})
    w->setEnabled(!enCours);
  // Only the method that is not chosen is greyed, so the current one stays readable during the
  // run. Being disabled, it cannot be clicked meanwhile, and the call at the end of the run finds
  // the same button to enable.
  TXeSkinRadioButton* autreMethode =
      RadioBtnMethodeStandard->Checked() ? RadioBtnMethodeAvancee : RadioBtnMethodeStandard;
  autreMethode->setEnabled(!enCours);
  // The resume button is switched off here but not back on: that depends on the depth reached, and
  // ActualiserBoutonReprendre decides it after the run.
  if (enCours) {
    BtnReprendre->setEnabled(false);
    CheckBoxEtalerCours->setEnabled(false);
    CouleurTexte(Label8, Qt::gray);
    RBtProf->setEnabled(RBtProf->Checked());
    RBtClasse->setEnabled(RBtClasse->Checked());
  } else {
    for (TGrapheOptimisation* g : Graphes) g->setEnabled(true);
    // Emptying the family is asked for one launch at a time, so the box does not stay ticked for
    // the next.
    CheckInit->SetCheckedSansNotification(false);
  }
}

// Does not return until the run is over. Other handlers of this window can execute in the
// meantime, nested inside Lancer, whenever the engine lets messages through; enCours_ is what
// tells them so.
void TFicheOptimisation::BtnLancerClick(bool reprise) {
  // A second launch while a run goes on is refused.
  if (enCours_ || !optimisation_) return;
  FicOptim::ReinitialiserFamilleDeplaces = CheckInit->Checked();
  FicOptim::SauvegardeDemandee = false;
  // The model is prepared again at each launch, resumes included, and the curves restart from the
  // state found now.
  PreparerOptimisation();
  FicOptim::OptimisationEnCours = true;
  // Clears a stop request left from an earlier run, which would otherwise end this one at its
  // first query.
  FicOptim::Interrompre = false;
  enCours_ = true;
  ActiverPendantRun(true);
  LibelleTemps->setText(VersQString(Traduire("FicOptimTempsEcoule")));
  LabelTemps->setText(VersQString(Traduire("FicOptim0mn")));
  const bool etaler = WinPreference::InfosBaseCourante().EtalerCours != 0;
  // The new order is stored in FicOptim and not just given to this run, so it remains in force
  // afterwards.
  if (etaler) FicOptim::OrdrePriorites = FicOptim::DemiJourneesEnTete(FicOptim::OrdrePriorites);
  FicOptim::TopsOptimisation = 0;
  Minuterie.start();
  // A new launch starts again from the first pass; a resume keeps the depth
  // reached.
  if (!reprise) FicOptim::Niveaux().Reinitialiser(Niveau());
  TReglesAmelioration regles;
  regles.PerteQualiteToleree = FicOptim::PerteQualiteToleree;
  regles.Priorites = FicOptim::OrdrePriorites;
  regles.EtalerCours = etaler;
  // Both exits go through this, the normal one and the exception. If enCours_ stayed true after a
  // failure, the window would refuse to close and to launch again.
  auto terminer = [this] {
    Minuterie.stop();
    FicOptim::OptimisationEnCours = false;
    enCours_ = false;
    ActiverPendantRun(false);
    ActualiserBoutonReprendre(Niveau());
  };
  try {
    optimisation_->OptionsResolution().AutoriserCoursFixes =
        FicOptim::DeplacerCoursFixesOptimisation;
    optimisation_->ReinitialiserFamilleDeplaces = FicOptim::ReinitialiserFamilleDeplaces;
    optimisation_->Lancer(regles, FicOptim::MethodeAvancee, FicOptim::Niveaux());
    // A request no placement took waits for the next one.
    FicOptim::ReinitialiserFamilleDeplaces = optimisation_->ReinitialiserFamilleDeplaces;
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  // The user is told after terminer, when the timer is stopped and the controls are available
  // again. The displays are refreshed in either case.
  if (!optimisation_->Ecrit())
    VclDialogue::AfficherMessage(true, Traduire("FicOptimOptimisationNonEcrite"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void TFicheOptimisation::BtnFermerClick() {
  // Hiding triggers FormHide through hideEvent but, unlike close(), does not free the window; the
  // second connection made in AfficherOptimisation takes care of that.
  if (FormCloseQuery()) hide();
}

void TFicheOptimisation::BtnInterrompreClick() {
  if (!enCours_) return;
  // This click is handled inside a call from the engine, so Lancer cannot return while the
  // question is open and optimisation_ is still valid after the answer.
  if (VclDialogue::AfficherMessage(true, Traduire("FicOptimVVInterrompreRecherche"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  CouleurTexte(Label8, Qt::black);
  RBtProf->setEnabled(true);
  RBtClasse->setEnabled(true);
  CheckBoxEtalerCours->setEnabled(true);
  FicOptim::Interrompre = true;
  // From here the two flags differ: OptimisationEnCours is false, which ends the half-hourly save
  // requests, while enCours_ stays true until Lancer has returned. The side buttons enabled above
  // therefore have no effect on click until then.
  FicOptim::OptimisationEnCours = false;
  AjouterPoints(optimisation_->BilanCourant());
}

void TFicheOptimisation::EditQualiteChange(const std::string& texte) {
  std::size_t fin = 0;
  long valeur = 0;
  bool nombre = false;
  try {
    // stol leaves in fin the index of the first character it did not use, and only spaces may
    // follow: "12 " gives 12, "12a" is refused. Empty text and numbers too large for a long throw,
    // and are refused the same way.
    valeur = std::stol(texte, &fin);
    nombre = texte.find_first_not_of(' ', fin) == std::string::npos;
  } catch (const std::exception&) {
    nombre = false;
  }
  if (!nombre) {
    VclDialogue::AfficherMessage(true, Traduire("FicOptimErreurSaisieNumerique"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    // The refused text is put back for correction and the stored loss does not change.
    EditQualite->setFocus();
    EditQualite->setText(VersQString(texte));
    return;
  }
  // A number outside the range is brought to its nearest end rather than refused: 1500 becomes
  // 999. The field is then rewritten to show the value really kept.
  FicOptim::PerteQualiteToleree = static_cast<std::int32_t>(std::clamp(valeur, 0L, 999L));
  EditQualite->setText(QString::number(FicOptim::PerteQualiteToleree));
  BtnLancer->setFocus();
}

void TFicheOptimisation::RBtProfClick() {
  // The side is chosen between runs only: the run holds its references.
  if (enCours_) return;
  FicOptim::OptimiserProfesseurs = true;
  PreparerOptimisation();
}

void TFicheOptimisation::RBtClasseClick() {
  if (enCours_) return;
  FicOptim::OptimiserProfesseurs = false;
  PreparerOptimisation();
}

void TFicheOptimisation::ActualiserSurTimer() {
  const std::int32_t tops = ++FicOptim::TopsOptimisation;
  // 150 ticks are 5 minutes, the pace of the points on the curves, and 900 are 30 minutes, the
  // pace of the saves. The save test can be nested because 900 is a multiple of 150.
  if (tops % 150 == 0) {
    if (optimisation_) AjouterPoints(optimisation_->BilanCourant());
    if (FicOptim::OptimisationEnCours && tops % 900 == 0) FicOptim::SauvegardeDemandee = true;
  }
  if (tops % 30 == 0) LabelTemps->setText(VersQString(FicOptim::TexteTemps(tops)));
}

bool TFicheOptimisation::GrapheMouseDown(TGrapheOptimisation* graphe, Qt::MouseButtons boutons,
                                         Qt::KeyboardModifiers touches) {
  // The left button must be the only one held and no modifier key pressed; otherwise the graph
  // falls back on the default handling and no drag begins.
  if (boutons != Qt::LeftButton || touches != Qt::NoModifier) return false;
  glisse_ = graphe;
  return true;
}

bool TFicheOptimisation::GrapheDragOver(TGrapheOptimisation* cible,
                                        TGrapheOptimisation* source) const {
  return cible != nullptr && source != nullptr && BtnLancer->isEnabled() && !enCours_;
}

void TFicheOptimisation::GrapheDragDrop(TGrapheOptimisation* cible, TGrapheOptimisation* source) {
  glisse_ = nullptr;
  // Checked at the drop and not at the press, so a drag begun before a run is refused if it ends
  // during it.
  if (!GrapheDragOver(cible, source) || cible == source) return;
  auto& ordre = FicOptim::OrdrePriorites;
  const auto s = std::find(ordre.begin(), ordre.end(), source->Tag());
  const auto t = std::find(ordre.begin(), ordre.end(), cible->Tag());
  if (s == ordre.end() || t == ordre.end()) return;
  // The two priorities are exchanged and the third keeps its rank: with the order 0, 1, 2,
  // dropping graph 2 on graph 0 gives 2, 1, 0.
  std::iter_swap(s, t);
  DisposerGraphes();
}

void TFicheOptimisation::LacherGraphe(const QPoint& global) {
  TGrapheOptimisation* source = glisse_;
  glisse_ = nullptr;
  // Hidden graphs must be skipped, since DisposerGraphes leaves them at the same place as the next
  // visible one. A release outside the graphs just ends the drag.
  for (TGrapheOptimisation* g : Graphes)
    if (g->isVisible() && g->rect().contains(g->mapFromGlobal(global))) {
      GrapheDragDrop(g, source);
      return;
    }
}

// The two method buttons are kept exclusive by hand here: the one clicked becomes the method and
// the other is unticked.
void TFicheOptimisation::RadioBtnMethodeClick(TXeSkinRadioButton* bouton) {
  (bouton == RadioBtnMethodeAvancee ? RadioBtnMethodeStandard : RadioBtnMethodeAvancee)
      ->SetCheckedSansNotification(false);
  FicOptim::MethodeAvancee = bouton == RadioBtnMethodeAvancee;
}

void TFicheOptimisation::CheckBoxEtalerCoursClick() {
  // Written straight into the current base's preferences, from which the next launch and the
  // choice of visible graphs read it.
  WinPreference::InfosBaseCourante().EtalerCours = CheckBoxEtalerCours->Checked() ? 1 : 0;
  AfficherCritereDemiJournees();
}

void TFicheOptimisation::CheckBoxDeplacerCoursFixeMouseUp() {
  FicOptim::DeplacerCoursFixesOptimisation = CheckBoxDeplacerCoursFixe->Checked();
}

// The engine's host: the pending messages go through at its calls only.

bool TFicheOptimisation::InterruptionDemandee() { return FicOptim::InterruptionDemandee(); }

// The stop is confirmed by the window before it is asked.
int TFicheOptimisation::Confirmer(const char*) { return ReponseOui; }

void TFicheOptimisation::AvancerOptimisation(std::int32_t passe, std::int32_t traites) {
  // Zero courses handled marks the start of a pass, so the label is rewritten once per pass while
  // the gauge moves at each call.
  if (traites == 0)
    LabelPasse->setText(VersQString(FicOptim::TextePasse(passe)));
  Jauge1->SetValue(traites);
  Noyau::TraiterMessages();
}

// The timer asks the half-hourly save; the engine does it at its next safe
// point.
bool TFicheOptimisation::SauvegardeDemandee() {
  // Read and cleared together, so one request from the timer leads to one save.
  const bool demandee = FicOptim::SauvegardeDemandee;
  FicOptim::SauvegardeDemandee = false;
  return demandee;
}

namespace FicOptim {

// Kept outside the window, so the depth reached survives its destruction and a run can be resumed
// from a newly opened one.
TNiveauDeResolutionOptimisation& Niveaux() {
  static TNiveauDeResolutionOptimisation niveaux;
  return niveaux;
}

bool InterruptionDemandee() {
  // Messages are processed before the flag is read, so a stop confirmed during this very call is
  // reported at once. The flag is then cleared, and one confirmation is reported a single time.
  Noyau::TraiterMessages();
  const bool demande = Interrompre;
  Interrompre = false;
  return demande;
}

// Pass 1 has its own wording, "1re passe"; the others are built from the number, as in "3e passe".
std::string TextePasse(std::int32_t passe) {
  return passe <= 1 ? Traduire("WinOptim1erPasse") : std::to_string(passe) + Traduire("WinOptimEmePasse");
}

// Takes ticks of two seconds. 1950 ticks give 1 hour and 150 / 30 = 5 minutes, shown as "1 h 05
// mn"; 600 give "20 mn". The leading zero is added only after an hour.
std::string TexteTemps(std::int32_t tops) {
  const std::int32_t h = tops / 1800;
  const std::int32_t m = (tops % 1800) / 30;
  std::string texte;
  if (h > 0) texte = std::to_string(h) + Traduire("FicoptimHeureMin");
  if (h > 0 && m < 10) texte += "0";
  return texte + std::to_string(m) + Traduire("FicOptimMinuteMin");
}

// Moves the half-days criterion to the front one place at a time, so the two others keep their
// relative order: A, B, half-days becomes A, half-days, B, then half-days, A, B. The order of the
// two tests matters, as the second completes the first.
std::array<std::uint8_t, 3> DemiJourneesEnTete(std::array<std::uint8_t, 3> ordre) {
  if (ordre[2] == CritereDemiJournees) std::swap(ordre[2], ordre[1]);
  if (ordre[1] == CritereDemiJournees) std::swap(ordre[1], ordre[0]);
  return ordre;
}

TFicheOptimisation* FicheOuverte() { return Ouverte(); }

void AfficherOptimisation(bool professeurs) {
  // An open window is freed first: each opening starts from the window as
  // designed.
  if (TFicheOptimisation* f = Ouverte()) {
    if (!f->FormCloseQuery()) return;
    // Deleting runs FormHide, which enables the other windows again before the new one disables
    // them. It also comes before activeWindow() is asked, so the new window cannot become a child
    // of the old one.
    delete f;
  }
  // Must be set before show(), because FormShow prepares the engine for this side.
  OptimiserProfesseurs = professeurs;
  auto* fiche = new TFicheOptimisation(QApplication::activeWindow());
  // Having an owner would otherwise make it a child drawn inside that window; the flag keeps it a
  // separate one.
  fiche->setWindowFlag(Qt::Window);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  Ouverte() = fiche;
  // Hidden, it is freed at the next idle step.
  QObject::connect(fiche->BtnFermer, &QPushButton::clicked, fiche, [fiche] {
    if (fiche->isHidden()) fiche->deleteLater();
  });
  fiche->show();
}

void Initialiser() { Traduction::AjouterTextes(TextesFicOptim); }

// Frees a window still open at the end; its destructor performs the FormHide cleanup if it is
// shown.
void Finaliser() {
  if (TFicheOptimisation* f = Ouverte()) delete f;
}

}  // namespace FicOptim
}  // namespace zem
