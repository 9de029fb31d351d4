/*
 * Runs the search that resolves the failed courses, or the failed councils when their work group
 * is current, and shows its progress. FormShow chooses between the two and, for courses, builds a
 * calculation that lives until FormHide. BtnLancerClick gives it the options and the levels kept
 * in FicSolut::Niveaux, then runs it synchronously; the engine calls back into the window for
 * counters, passes, stops and saves. LancerConseils does the same through a local observer. The
 * functions at the end convert the base's calculation options to and from masks of reasons, which
 * the place-and-arrange window uses too.
 */
#include "solver/control/windows/FicSolut.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/SemainesEvaluees.h"
#include "model/UniteTable.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinOptCn.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/windows/FicOptim.h"
#include "solver/placement/windows/FicAssouplissements.h"
#include "solver/placement/windows/FicCalcu.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinTri.h"
#include "ui/controls/VclForme.h"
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

// FicSolutReprendreResolution carries a %d that TraduireFormat fills with the pass, so a
// translation must keep it. FicSolutIlReste and FicSolutEchecsNonResolus are the two halves of one
// sentence, with the count put between them.
const Traduction::TTexte TextesFicSolut[] = {
    {"FicSolutTitreFicheCours", "Recherche de solution pour les cours en échec"},
    {"FicSolutLabelCoursSans", "Cours sans solution :"},
    {"FicSolutLabelCoursTraites", "Cours traités"},
    {"FicSolutGroupeOptions", "Options de recherche"},
    {"FicSolutSurIndisp", "Autoriser le placement sur les indisponibilités optionnelles..."},
    {"FicSolutSurIndispSalles", "... des salles"},
    {"FicSolutSurIndispClasse", "... des classes"},
    {"FicSolutSurIndispProf", "... des professeurs"},
    {"FicPlaceSurIndispCours", "... des cours"},
    {"FicSolutLabelCheckInit", "Réinitialiser la famille des cours déplacés."},
    {"FicSolutGroupMethode", "Choix de la méthode"},
    {"FicSolutMethodeCourante", "Méthode standard"},
    {"FicSolutMethodeAvancee", "Méthode avancée"},
    {"FicSolutHelp2", "Rapide : déplace peu de cours pour chaque place essayée."},
    {"FicSolutHelp3", "Plus longue : déplace plus de cours et cherche plus profond."},
    {"FicPlaceAutoriserChangement",
     "Autoriser le déplacement des cours fixes sur la période active"},
    {"FicSolutHelpSauve", "La base est enregistrée toutes les demi-heures de recherche."},
    {"FicSolutLabelEchecs", "Cours en échec :"},
    {"FicSolutLabelSolution", "Solutions trouvées :"},
    {"FicSolutLabelBtnInterrompre", "Interrompre"},
    {"FicSolutLabelBtnFermer", "Fermer"},
    {"FicSolutLabelBtnLancer", "Lancer"},
    {"FicSolutTempsEcoule", "Temps écoulé :"},
    {"FicSolutNiveauProfondeur", "Niveau de profondeur :"},
    {"FicSolut1erNiveau", "1er niveau"},
    {"FicSolut2emeNiveau", "2ème niveau"},
    {"FicSolut3emeNiveau", "3ème niveau"},
    {"FicSolut1erPasse", "1ère passe"},
    {"FicSolutEmePasse", "ème passe"},
    {"FicSolutReprendreResolution", "Reprendre (passe %d)"},
    {"FicSolutAucunCoursEnEchec", "Aucun cours en échec à résoudre."},
    {"FicSolutAucunConseilEnEchec", "Aucun conseil en échec à résoudre."},
    {"FicSolutRechercheTerminee", "Recherche terminée."},
    {"FicSolutTousEchecsResolus", "Tous les échecs ont été résolus."},
    {"FicSolutReste1EchecNonResolu", "Il reste 1 échec non résolu."},
    {"FicSolutIlReste", "Il reste"},
    {"FicSolutEchecsNonResolus", "échecs non résolus."},
    {"FicSolut0mn", "0mn"},
    {"FicSolutInterrompreRecherche", "Voulez-vous vraiment interrompre la recherche de solution ?"},
    {"FicSolutEnregistrerAvant",
     "Enregistrez d'abord la base dans un fichier modifiable : la recherche de solution "
     "l'enregistre pendant qu'elle travaille."},
    {"FicSolutPlacementsNonEcrits",
     "Les placements de la recherche n'ont pas pu être enregistrés dans la base : elle est "
     "restée telle qu'elle était avant la recherche."},
};

using Traduction::Traduire;

std::string Encadre(const std::string& texte) { return " " + texte + " "; }

// Blanks before a text (a text taken by reference: the optimised build warns
// falsely on a literal prefixed to a temporary string).
std::string Precede(const char* blancs, const std::string& texte) { return blancs + texte; }

QLabel* Libelle(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  return ControlesFiches::Label(parent, nom, texte, place);
}

// A counter panel: a sunken, right-aligned number.
QLabel* PanneauCompteur(QWidget* parent, const char* nom, const QRect& place) {
  QLabel* l = Libelle(parent, nom, "0", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

// Becomes null by itself once the window is destroyed, so AfficherSolutioneur can tell an open
// window from one already freed.
QPointer<TFicheSolutioneur>& FicheOuverte() {
  static QPointer<TFicheSolutioneur> fiche;
  return fiche;
}

}  // namespace

TFicheSolutioneur::TFicheSolutioneur(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheSolutioneur"));
  SetCaption(Traduire("FicSolutTitreFicheCours"));
  QWidget* c = Client();
  auto coche = [this](QWidget* parent, const char* nom, const std::string& texte,
                      const QRect& place) {
    auto* b = new TXeSkinCheckBox(parent);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(texte);
    b->setGeometry(place);
    return b;
  };

  PanelDroite = ControlesFiches::Panneau(c, "PanelDroite");
  PanelDroite->setGeometry(8, 8, 470, 470);
  CheckBoxDeplacerCoursFixe = coche(PanelDroite, "CheckBoxDeplacerCoursFixe",
                                    Traduire("FicPlaceAutoriserChangement"), QRect(4, 0, 462, 20));
  CheckBoxDeplacerCoursFixe->OnClick = [this](TXeCustomCBRB&) {
    CheckBoxDeplacerCoursFixeClick();
  };

  GroupBoxOptions = new TXeSkinGroupBox(PanelDroite);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(Encadre(Traduire("FicSolutGroupeOptions")));
  GroupBoxOptions->setGeometry(0, 26, 470, 92);
  LabelSurIndisp = Libelle(GroupBoxOptions, "LabelSurIndisp", Traduire("FicSolutSurIndisp"),
                           QRect(12, 20, 450, 18));
  CheckSurIndispRessource = coche(GroupBoxOptions, "CheckSurIndispRessource",
                                  Traduire("FicSolutSurIndispSalles"), QRect(24, 42, 200, 20));
  CheckSurIndispCours = coche(GroupBoxOptions, "CheckSurIndispCours",
                              Traduire("FicPlaceSurIndispCours"), QRect(24, 64, 200, 20));
  CheckSurIndispProf = coche(GroupBoxOptions, "CheckSurIndispProf",
                             Traduire("FicSolutSurIndispProf"), QRect(240, 42, 220, 20));
  CheckSurIndispClasse = coche(GroupBoxOptions, "CheckSurIndispClasse",
                               Traduire("FicSolutSurIndispClasse"), QRect(240, 64, 220, 20));

  GroupBoxMethode = new TXeSkinGroupBox(PanelDroite);
  GroupBoxMethode->setObjectName(QStringLiteral("GroupBoxMethode"));
  GroupBoxMethode->SetCaption(Encadre(Traduire("FicSolutGroupMethode")));
  GroupBoxMethode->setGeometry(0, 124, 470, 118);
  // Each radio button remembers by value which method it stands for, and both end in
  // RadioBtnMethodeClick, which unticks the other one.
  auto radio = [this](const char* nom, const std::string& texte, const QRect& place,
                      bool avancee) {
    auto* b = new TXeSkinRadioButton(GroupBoxMethode);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(texte);
    b->setGeometry(place);
    b->OnClick = [this, avancee](TXeCustomCBRB&) { RadioBtnMethodeClick(avancee); };
    return b;
  };
  RadioBtnMethodeStandard = radio("RadioBtnMethodeStandard", Traduire("FicSolutMethodeCourante"),
                                  QRect(12, 20, 180, 20), false);
  LabelHelp2 = Libelle(GroupBoxMethode, "LabelHelp2", Traduire("FicSolutHelp2"),
                       QRect(32, 40, 430, 18));
  RadioBtnMethodeAvancee = radio("RadioBtnMethodeAvancee", Traduire("FicSolutMethodeAvancee"),
                                 QRect(12, 62, 180, 20), true);
  LabelHelp3 = Libelle(GroupBoxMethode, "LabelHelp3", Traduire("FicSolutHelp3"),
                       QRect(32, 82, 430, 18));
  LabelNiveauMethodeAvancee =
      Libelle(GroupBoxMethode, "LabelNiveauMethodeAvancee", Traduire("FicSolutNiveauProfondeur"),
              QRect(200, 62, 140, 20));
  ComboBoxNiveauMethodeAvancee = new TXebsSkinComboBox(GroupBoxMethode);
  ComboBoxNiveauMethodeAvancee->setObjectName(QStringLiteral("ComboBoxNiveauMethodeAvancee"));
  ComboBoxNiveauMethodeAvancee->setGeometry(344, 60, 116, 22);
  // The position of an item is its meaning: ComboBoxNiveauMethodeAvanceeClick turns the index into
  // a level through a table in the same order. Adding or moving an item means changing that table
  // and its bound of 3.
  for (const char* cle : {"FicSolut1erNiveau", "FicSolut2emeNiveau", "FicSolut3emeNiveau"})
    ComboBoxNiveauMethodeAvancee->addItem(VersQString(Precede(" ", Traduire(cle))));
  ComboBoxNiveauMethodeAvancee->OnChange = [this](TXebsSkinComboBox&) {
    ComboBoxNiveauMethodeAvanceeClick();
  };

  PanelVisu = new TXeSkinGroupBox(PanelDroite);
  PanelVisu->setObjectName(QStringLiteral("PanelVisu"));
  PanelVisu->setGeometry(0, 248, 470, 222);
  QWidget* v = PanelVisu;
  LabelEchecs = Libelle(v, "LabelEchecs", Traduire("FicSolutLabelEchecs"), QRect(12, 18, 200, 20));
  PanelEchecs = PanneauCompteur(v, "PanelEchecs", QRect(220, 18, 70, 20));
  LabelSolution =
      Libelle(v, "LabelSolution", Traduire("FicSolutLabelSolution"), QRect(12, 42, 200, 20));
  PanelSolution = PanneauCompteur(v, "PanelSolution", QRect(220, 42, 70, 20));
  LabelSansSolution =
      Libelle(v, "LabelSansSolution", Traduire("FicSolutLabelCoursSans"), QRect(12, 66, 200, 20));
  PanelSansSolution = PanneauCompteur(v, "PanelSansSolution", QRect(220, 66, 70, 20));
  LabelCoursTraites = Libelle(v, "LabelCoursTraites", Traduire("FicSolutLabelCoursTraites"),
                              QRect(12, 94, 84, 18));
  LabelPasse = Libelle(v, "LabelPasse", " :", QRect(98, 94, 220, 18));
  JaugeEchecs = new TXebsSkinGauge(v);
  JaugeEchecs->setObjectName(QStringLiteral("JaugeEchecs"));
  JaugeEchecs->ShowProgressText = true;
  JaugeEchecs->setGeometry(12, 116, 446, 18);
  LabelJaugeMin = Libelle(v, "LabelJaugeMin", "0", QRect(12, 136, 60, 16));
  LabelJaugeMax = Libelle(v, "LabelJaugeMax", "", QRect(398, 136, 60, 16));
  LabelJaugeMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LibelleTemps = Libelle(v, "LibelleTemps", Traduire("FicSolutTempsEcoule"), QRect(12, 156, 110, 18));
  LabelTemps = Libelle(v, "LabelTemps", "", QRect(122, 156, 120, 18));
  Label1 = Libelle(v, "Label1", "", QRect(12, 178, 446, 18));
  Label2 = Libelle(v, "Label2", "", QRect(12, 198, 446, 18));
  // This line spans 188 to 206 and overlaps Label1 (178 to 196) and Label2 (198 to 216). It is
  // therefore hidden whenever the result labels are shown, and shown again when they are cleared.
  LabelHelp5 = Libelle(v, "LabelHelp5", Traduire("FicSolutHelpSauve"), QRect(12, 188, 446, 18));
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);

  PanelGauche = ControlesFiches::Panneau(c, "PanelGauche");
  PanelGauche->setGeometry(8, 482, 470, 22);
  CheckInit = coche(PanelGauche, "CheckInit", Precede("  ", Traduire("FicSolutLabelCheckInit")),
                    QRect(4, 0, 462, 20));

  PanelBoutons = ControlesFiches::Panneau(c, "PanelBoutons");
  PanelBoutons->setGeometry(8, 510, 470, 30);
  BtnReprendre = ControlesFiches::Bouton(PanelBoutons, "BtnReprendre", "", 0, QRect(0, 2, 130, 26));
  BtnInterrompre = ControlesFiches::Bouton(PanelBoutons, "BtnInterrompre",
                                           Traduire("FicSolutLabelBtnInterrompre"), 0,
                                           QRect(140, 2, 100, 26));
  BtnFermer = ControlesFiches::Bouton(PanelBoutons, "BtnFermer",
                                      Traduire("FicSolutLabelBtnFermer"), 0, QRect(250, 2, 100, 26));
  BtnLancer = ControlesFiches::Bouton(PanelBoutons, "BtnLancer", Traduire("FicSolutLabelBtnLancer"),
                                      0, QRect(360, 2, 110, 26));
  // Launch and resume share one handler; the argument says which button was pressed, and so
  // whether the depth already reached is kept.
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(false); });
  connect(BtnReprendre, &QPushButton::clicked, this, [this] { BtnLancerClick(true); });
  connect(BtnInterrompre, &QPushButton::clicked, this, [this] { BtnInterrompreClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  BtnInterrompre->setEnabled(false);
  // The fixed courses matter only when the year has periods.
  CheckBoxDeplacerCoursFixe->setVisible(WinPeriode::Unite().Nombre() > 1);
  CheckBoxDeplacerCoursFixe->SetCheckedSansNotification(FicSolut::DeplacerCoursFixes);
  // The clock and the half-hourly save count these ticks of 2 seconds; ActualiserSurTimer relies
  // on 30 of them making a minute, so another interval would falsify both.
  Minuterie.setInterval(2000);
  connect(&Minuterie, &QTimer::timeout, this, [this] { ActualiserSurTimer(); });
  SetClientSize(486, PanelBoutons->geometry().bottom() + 8);
}

TFicheSolutioneur::~TFicheSolutioneur() {
  // A window freed while shown gives the other windows and the timers back.
  if (montree_) FormHide();
}

void TFicheSolutioneur::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // A repeated show event must not run FormShow twice: it would save a tolerance already replaced,
  // and the user's own value would be lost when the window is hidden.
  if (!montree_) FormShow();
}

void TFicheSolutioneur::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

void TFicheSolutioneur::paintEvent(QPaintEvent* e) {
  TXeSkinFormArrondie::paintEvent(e);
  // The search occupies the thread, so each painting during a run is used to keep the window in
  // front.
  if (RechercheEnCours) FicSolut::GarderEnVue(*this);
}

void TFicheSolutioneur::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  e->ignore();
}

void TFicheSolutioneur::AfficherBornesJauge(bool visibles) {
  LabelJaugeMin->setVisible(visibles);
  LabelJaugeMax->setVisible(visibles);
}

void TFicheSolutioneur::CreerAssouplissements() {
  // Any earlier settings window goes first, so that its group box is not left behind in this one.
  LibererAssouplissements();
  FicheAssouplissements = new TFicheAssouplissements(this);
  FicheAssouplissements->hide();
  // The settings' group box stands right of the counters, its top level
  // with theirs, so that the window stays within the smallest screen.
  QGroupBox* g = FicheAssouplissements->GroupBoxViolContrainte;
  // Changing the parent hides a Qt widget, hence the show() further down. The panel's right edge
  // is 8 + 470 - 1 = 477, so the box starts at 477 + 9 = 486, just where the window ended until
  // now, and at 8 + 248 = 256 from the top.
  g->setParent(Client());
  g->move(PanelDroite->geometry().right() + 9, PanelDroite->y() + PanelVisu->y());
  SetClientSize(g->geometry().right() + 9,
                std::max(PanelBoutons->geometry().bottom(), g->geometry().bottom()) + 9);
  g->show();
  // Placed at its narrower size, the window grew to the right: it comes back
  // inside the screen.
  RamenerDansZoneDeTravail(*this);
  FicheAssouplissements->Actualiser();
}

void TFicheSolutioneur::LibererAssouplissements() {
  if (!FicheAssouplissements) return;
  // The group box goes back to its window, and with it.
  FicheAssouplissements->GroupBoxViolContrainte->setParent(FicheAssouplissements);
  delete FicheAssouplissements;
  // The null pointer is what the rest of the window tests to know that no settings are open, as in
  // the councils' mode.
  FicheAssouplissements = nullptr;
}

void TFicheSolutioneur::ActiverAssouplissements(bool actif) {
  if (FicheAssouplissements) FicheAssouplissements->GroupBoxViolContrainte->setEnabled(actif);
}

void TFicheSolutioneur::AfficherReprise() {
  const TNiveauDeResolutionOptimisation& n = FicSolut::Niveaux();
  const std::uint8_t niveau = TNiveauDeResolutionOptimisation::ResolutionFenetre;
  // The caption names the pass a resume would start from: a surplus of 2 levels gives pass 3.
  BtnReprendre->SetCaption(Traduction::TraduireFormat("FicSolutReprendreResolution",
                                                      n.Surplus(niveau) + 1));
  // Whether a resume is offered depends on the time as well: the level must have been raised
  // recently. This is worked out when the window opens and after each search, not continuously.
  BtnReprendre->setEnabled(n.AugmentationRecente(niveau, TNiveauDeResolutionOptimisation::THorloge::now()));
}

void TFicheSolutioneur::FormShow() {
  montree_ = true;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  int x = 0, y = 0;
  // Read before MasquerFicheCours, which would make the answer false. The coordinates are ignored.
  ficheCoursMontree_ = WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y);
  WinRubri::MasquerFicheCours();
  RechercheEnCours = false;
  // The tolerated loss is one variable shared with the optimisation window. The search's own value
  // replaces it while this window is shown, and FormHide puts the user's value back.
  toleranceSauvee_ = FicOptim::PerteQualiteToleree;
  FicOptim::PerteQualiteToleree = FicSolut::ToleranceRecherche;
  Label1->clear();
  Label1->hide();
  Label2->clear();
  Label2->hide();
  LabelHelp5->show();
  LabelTemps->clear();
  LabelPasse->setText(QStringLiteral(" :"));
  // Nothing but this window changes the base while it is shown.
  desactivees_.Desactiver(this);
  // The mode is settled here for the whole showing; launching and hiding follow this choice, not
  // the work group current at that moment.
  ModeConseils = WinAffichage::GroupeDeTravailCourant == NumeroGroupe::Conseil;
  if (ModeConseils) {
    // The councils' failures: no course option applies to them.
    SessionConseils = WinCalCn::SessionCourante();
    const std::int32_t n = WinOptCn::NombreEchecsSession(SessionConseils, false);
    GroupBoxOptions->setEnabled(false);
    GroupBoxMethode->setEnabled(false);
    CheckBoxDeplacerCoursFixe->setVisible(false);
    PanelGauche->setVisible(false);
    BtnReprendre->setVisible(false);
    AfficherBornesJauge(n > 0);
    BtnLancer->setEnabled(n > 0);
    if (n == 0) {
      Label1->show();
      LabelHelp5->hide();
      Label1->setText(VersQString(Traduire("FicSolutAucunConseilEnEchec")));
    }
    AfficherCompteurs(n, n, n, 0, 0);
    if (BtnLancer->isEnabled()) BtnLancer->setFocus();
    // Leaving here means that neither the settings window nor calcul_ exists in the councils'
    // mode; the code that uses them tests for null.
    return;
  }
  CreerAssouplissements();
  // The weeks come before the calculation built on them. The calculation is kept from one launch
  // to the next while the window is shown, with the window as its host.
  SemainesEvaluees::Calculer();
  calcul_ = std::make_unique<TCalculDeLaBase>(SemainesEvaluees::DeLaBase(), *this);
  TResolution& r = calcul_->Resolution();
  // This first initialisation serves to count the failures, which decide whether a launch is
  // possible; each launch initialises again with the options chosen by then.
  r.InitialiserResolution(false);
  const std::int32_t n = r.NombreEchecsAResoudre;
  // A caption for the case without failures; with failures, AfficherReprise replaces it by the
  // real pass.
  BtnReprendre->SetCaption(Traduction::TraduireFormat("FicSolutReprendreResolution", 0));
  if (n > 0) {
    AfficherBornesJauge(true);
    BtnLancer->setEnabled(true);
    AfficherReprise();
  } else {
    AfficherBornesJauge(false);
    Label1->show();
    LabelHelp5->hide();
    Label1->setText(VersQString(Traduire("FicSolutAucunCoursEnEchec")));
    BtnLancer->setEnabled(false);
    BtnReprendre->setEnabled(false);
  }
  AfficherCompteurs(n, n, n, 0, 0);
  // Each opening starts from the standard method at level 0. The shared settings and the controls
  // are reset together, without notification, so that they agree and no click handler runs.
  FicSolut::MethodeAvancee = false;
  RadioBtnMethodeStandard->SetCheckedSansNotification(true);
  RadioBtnMethodeAvancee->SetCheckedSansNotification(false);
  LabelNiveauMethodeAvancee->setEnabled(false);
  ComboBoxNiveauMethodeAvancee->setEnabled(false);
  FicSolut::NiveauMethodeAvancee = 0;
  ComboBoxNiveauMethodeAvancee->setCurrentIndex(0);
  FicSolut::CocherRaisons(CasesIndisponibilites(), FicSolut::RaisonsIgnorees());
  if (BtnLancer->isEnabled()) BtnLancer->setFocus();
}

void TFicheSolutioneur::FormHide() {
  montree_ = false;
  Minuterie.stop();
  desactivees_.Reactiver();
  FicOptim::PerteQualiteToleree = toleranceSauvee_;
  WinArchivageEtSauvegarde::RetablirMinuteries();
  EcrireOptions();
  // Must be noted before LibererAssouplissements clears the pointer, since the violations are
  // dealt with further down, once the calculation has been released.
  const bool assouplissements = FicheAssouplissements != nullptr;
  LibererAssouplissements();
  calcul_.reset();
  // The refresh of the absences is an optional service: the pointer may be unset.
  if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
  // The base keeps its violations exactly when the settings left in the
  // window relax its rules: found again now when they were just ticked,
  // forgotten when unticked. Tables that refused leave the settings saying
  // what the base holds.
  if (assouplissements) {
    TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
    if (!ViolationsDeLaBase::Activer(jeu.AvecAssouplissement))
      jeu.AvecAssouplissement = ViolationsDeLaBase::BaseAvecViolations();
  }
  // The sheet put aside at the opening comes back, showing the selection as
  // the search left it.
  if (ficheCoursMontree_) {
    // Cleared before the call, so the sheet is brought back once for each opening.
    ficheCoursMontree_ = false;
    WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
  }
  // The course list ordered by the courses' state follows what the searches
  // placed.
  if (!ModeConseils) WinTri::TrierCoursSelonEtat();
  // Deferred, because this method runs inside the window's own hide event; deleting at once would
  // free the object under the caller.
  if (LibererAuMasquage) deleteLater();
}

FicSolut::TCasesIndisponibilites TFicheSolutioneur::CasesIndisponibilites() const {
  // Filled by position, in the order classes, teachers, rooms, courses; the box named Ressource is
  // the one for the rooms. The pointers have the same type, so the compiler would not notice a
  // swap.
  return {CheckSurIndispClasse, CheckSurIndispProf, CheckSurIndispRessource, CheckSurIndispCours};
}

void TFicheSolutioneur::EcrireOptions() {
  // Only the four options of the window are kept: whatever else the set
  // held goes.
  FicSolut::DefinirRaisonsIgnorees(FicSolut::RaisonsCochees(CasesIndisponibilites()));
}

// With 12 failures at the start, 9 now and 2 of them without solution, the panels show 9 - 2 = 7
// failures, 2 without solution and 12 - 9 = 3 solutions. The gauge is separate: it runs from 0 to
// maximum and stands at valeur.
void TFicheSolutioneur::AfficherCompteurs(std::int32_t initial, std::int32_t actuels,
                                          std::int32_t maximum, std::int32_t valeur,
                                          std::int32_t sansSolution) {
  JaugeEchecs->SetMinValue(0);
  JaugeEchecs->SetMaxValue(maximum);
  JaugeEchecs->SetValue(valeur);
  LabelJaugeMax->setText(QString::number(maximum));
  PanelEchecs->setText(QString::number(actuels - sansSolution));
  PanelSansSolution->setText(QString::number(sansSolution));
  // More failures than at the start (a course the search moved into
  // failure) counts no solution found.
  PanelSolution->setText(QString::number(
      static_cast<std::uint32_t>(initial) < static_cast<std::uint32_t>(actuels) ? 0
                                                                                : initial - actuels));
  // The options are open to changes when there was something to resolve and no search is going on;
  // they are reviewed at each update of the counters.
  const bool reglable = initial != 0 && !RechercheEnCours;
  GroupBoxMethode->setEnabled(reglable);
  GroupBoxOptions->setEnabled(reglable);
  // Draws at once instead of waiting for the event loop, which gets no turn of its own while a
  // search runs.
  repaint();
}

void TFicheSolutioneur::AfficherPasse(std::int32_t passe) {
  // Built by appending: the optimised build warns falsely on a literal
  // prefixed to a temporary string.
  std::string texte("(");
  // Pass 1 has a text of its own because its French ordinal differs; pass 4 gives "(4ème passe)
  // :".
  if (passe == 1) {
    texte += Traduire("FicSolut1erPasse");
  } else {
    texte += std::to_string(passe);
    texte += Traduire("FicSolutEmePasse");
  }
  texte += ") :";
  LabelPasse->setText(VersQString(texte));
}

void TFicheSolutioneur::BtnLancerClick(bool reprendre) {
  // A launch from a disabled button (nothing to resolve, nothing to resume,
  // or a search going on) is refused.
  if (ModeConseils && !RechercheEnCours && BtnLancer->isEnabled() && !reprendre) {
    LancerConseils();
    return;
  }
  if (RechercheEnCours || !calcul_ || !(reprendre ? BtnReprendre : BtnLancer)->isEnabled())
    return;
  // The boxes are written to the base first, since the search reads its ignored reasons back from
  // the base and not from the window.
  EcrireOptions();
  FicCalcu::ReinitialiserFamilleDeplaces = CheckInit->Checked();
  CheckBoxDeplacerCoursFixe->setEnabled(false);
  RechercheEnCours = true;
  // A save asked by the timer during an earlier search must not trigger one at the start of this
  // search.
  FicSolut::SauvegardeDemandee = false;
  BtnInterrompre->setEnabled(true);
  // The casts give the list one element type. Closing is blocked along with launching, because
  // hiding the window would release the calculation in use.
  for (QWidget* w : {static_cast<QWidget*>(BtnLancer), static_cast<QWidget*>(BtnReprendre),
                     static_cast<QWidget*>(BtnFermer)})
    w->setEnabled(false);
  Label1->clear();
  Label1->hide();
  Label2->clear();
  Label2->hide();
  LabelHelp5->show();
  AfficherPasse(1);
  // The timer changes this text once a minute, so without it the label would stay empty for the
  // first minute.
  LabelTemps->setText(VersQString(Traduire("FicSolut0mn")));
  (FicSolut::MethodeAvancee ? static_cast<QWidget*>(RadioBtnMethodeStandard)
                            : static_cast<QWidget*>(RadioBtnMethodeAvancee))
      ->setEnabled(false);
  ComboBoxNiveauMethodeAvancee->setEnabled(false);
  GroupBoxOptions->setEnabled(false);
  ActiverAssouplissements(false);
  CompteurTicks = 0;
  Minuterie.start();
  // Cleared before the engine starts, or the stop of the previous search would end this one at its
  // first call to InterruptionDemandee.
  interrompre_ = false;
  // The search works with the base's violations exactly when the settings
  // relax its rules: switched on, they are found again at its first safe
  // point and written with its placements.
  if (FicheAssouplissements)
    calcul_->ActiverViolations(AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement);
  TNiveauDeResolutionOptimisation& niveaux = FicSolut::Niveaux();
  // Lancer starts again from the initial depth; Reprendre keeps the depth
  // the last search reached.
  if (!reprendre) niveaux.Reinitialiser(TNiveauDeResolutionOptimisation::ResolutionFenetre);
  // The window's levels and options go to the search, and the levels it
  // raised come back.
  auto resoudre = [this, &niveaux] {
    TResolution& r = calcul_->Resolution();
    r.Niveaux = niveaux;
    r.Options.MethodeAvancee = FicSolut::MethodeAvancee;
    r.Options.NiveauMethodeAvancee = FicSolut::NiveauMethodeAvancee;
    r.Options.RaisonsIgnorees = FicSolut::RaisonsIgnorees();
    r.Options.AutoriserCoursFixes = FicSolut::DeplacerCoursFixes;
    // Comes after the options and levels are in place and before Resoudre; the number of failures
    // read at the end belongs to this initialisation.
    r.InitialiserResolution(false);
    calcul_->Calcul().Options.ReinitialiserFamilleDeplaces = FicCalcu::ReinitialiserFamilleDeplaces;
    try {
      calcul_->Resoudre(Hebdo::Annee);
      // A request no placement took waits for the next one.
      FicCalcu::ReinitialiserFamilleDeplaces =
          calcul_->Calcul().Options.ReinitialiserFamilleDeplaces;
    } catch (...) {
      niveaux = calcul_->Resolution().Niveaux;
      throw;
    }
    niveaux = calcul_->Resolution().Niveaux;
  };
  // Common to the normal end and to an exception, so the timer is stopped and the controls are
  // usable again in both cases. The caller then either throws the exception on or goes on to the
  // messages and the refresh.
  auto terminer = [this] {
    Minuterie.stop();
    // The search is over however it ended: the window may close again and
    // a new search may start.
    RechercheEnCours = false;
    TResolution& r = calcul_->Resolution();
    // After a write that failed the model was read again: its failures are
    // counted afresh.
    if (!calcul_->Ecrit()) r.InitialiserResolution(false);
    const std::int32_t n = r.NombreEchecsAResoudre;
    Label1->show();
    Label2->show();
    LabelHelp5->hide();
    Label1->setText(VersQString(Traduire("FicSolutRechercheTerminee")));
    ActiverAssouplissements(true);
    Label2->setText(VersQString(
        n == 0   ? Traduire("FicSolutTousEchecsResolus")
        : n == 1 ? Traduire("FicSolutReste1EchecNonResolu")
                 : Traduire("FicSolutIlReste") + " " + std::to_string(n) + " " +
                       Traduire("FicSolutEchecsNonResolus")));
    BtnInterrompre->setEnabled(false);
    BtnLancer->setEnabled(true);
    // The levels may have been raised by the search, so the caption and the state of the resume
    // button are worked out again, after the levels have been copied back.
    AfficherReprise();
    BtnFermer->setEnabled(true);
    CheckBoxDeplacerCoursFixe->setEnabled(true);
    RadioBtnMethodeStandard->setEnabled(true);
    RadioBtnMethodeAvancee->setEnabled(true);
    ComboBoxNiveauMethodeAvancee->setEnabled(FicSolut::MethodeAvancee);
    GroupBoxOptions->setEnabled(true);
    GroupBoxMethode->setEnabled(true);
    // The request to reset the family holds for one launch: the box is unticked at the end, and a
    // further reset has to be ticked again.
    CheckInit->SetCheckedSansNotification(false);
  };
  try {
    resoudre();
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  // Asked after terminer, so the window is back to rest while the message box is open. Before it,
  // terminer has already counted the failures of the reloaded model.
  if (!calcul_->Ecrit())
    VclDialogue::AfficherMessage(true, Traduire("FicSolutPlacementsNonEcrits"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
  // A search changes which courses are placed, so the list sorted by state and the display follow,
  // even when it was stopped.
  WinTri::TrierCoursSelonEtat();
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// The councils' failure treatment, the window telling its progress and its
// pass, letting the interruption through and saving every half-hour.
void TFicheSolutioneur::LancerConseils() {
  // Adapts the councils' calculation to this window. It lives on the stack of LancerConseils and
  // holds a reference to the window, so it must not be kept beyond the call it is passed to.
  struct TObservateur : IObservateurCalculConseils {
    TFicheSolutioneur& Fiche;
    explicit TObservateur(TFicheSolutioneur& f) : Fiche(f) {}
    void TraiterMessages() override {
      Noyau::TraiterMessages();
      // The click is handled inside TraiterMessages, so the stop is tested just after it. This
      // calculation learns of a stop through a shared flag, where the courses' engine gets a
      // return value.
      if (Fiche.interrompre_) WinCalCn::CalculInterrompu = true;
    }
    void AfficherProgression(std::int32_t initial, std::int32_t actuels, std::int32_t debutPasse,
                             std::int32_t traites, std::int32_t sansSolution) override {
      Fiche.AfficherCompteurs(initial, actuels, debutPasse, traites, sansSolution);
      Noyau::TraiterMessages();
      if (Fiche.interrompre_) WinCalCn::CalculInterrompu = true;
    }
    void AfficherPasse(std::int32_t passe) override { Fiche.AfficherPasse(passe); }
    // The same one-time answer as for the courses: reading the request clears it, so one half-hour
    // gives one save.
    bool SauvegardeDemandee() override { return Fiche.SauvegardeDemandee(); }
    void Enregistrer() override {
      // A base never saved has no file to save into.
      if (!NetBases::FichierCourant.empty() &&
          MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante))
        WinFichier::EnregistrerBase();
    }
  } observateur(*this);
  RechercheEnCours = true;
  interrompre_ = false;
  FicSolut::SauvegardeDemandee = false;
  BtnInterrompre->setEnabled(true);
  BtnLancer->setEnabled(false);
  BtnFermer->setEnabled(false);
  Label1->clear();
  Label1->hide();
  Label2->clear();
  Label2->hide();
  LabelHelp5->show();
  AfficherPasse(1);
  LabelTemps->setText(VersQString(Traduire("FicSolut0mn")));
  CompteurTicks = 0;
  Minuterie.start();
  // Still set if an earlier calculation was stopped; it has to be cleared before this one begins.
  WinCalCn::CalculInterrompu = false;
  // Counted again at the launch rather than taken from the opening, because an earlier launch in
  // the same window may have resolved some of the failures.
  const std::int32_t initial = WinOptCn::NombreEchecsSession(SessionConseils, false);
  std::int32_t n = initial;
  try {
    n = WinOptCn::ResoudreEchecsSession(SessionConseils, initial, &observateur);
  } catch (...) {
    Minuterie.stop();
    RechercheEnCours = false;
    BtnFermer->setEnabled(true);
    throw;
  }
  Minuterie.stop();
  RechercheEnCours = false;
  // With 5 failures at the start and 2 left, 3 solutions are shown; the gauge goes back to 0 with
  // the remaining count as its end.
  AfficherCompteurs(initial, n, n, 0, WinOptCn::Bilan().SansSolution);
  Label1->show();
  Label2->show();
  LabelHelp5->hide();
  Label1->setText(VersQString(Traduire("FicSolutRechercheTerminee")));
  Label2->setText(VersQString(
      n == 0   ? Traduire("FicSolutTousEchecsResolus")
      : n == 1 ? Traduire("FicSolutReste1EchecNonResolu")
               : Traduire("FicSolutIlReste") + " " + std::to_string(n) + " " +
                     Traduire("FicSolutEchecsNonResolus")));
  BtnInterrompre->setEnabled(false);
  // Another launch is possible while failures remain; it starts from the new count.
  BtnLancer->setEnabled(n > 0);
  BtnFermer->setEnabled(true);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void TFicheSolutioneur::BtnInterrompreClick() {
  // The question opens while the search waits on the stack below; any answer but Yes changes
  // nothing, and the search goes on.
  if (VclDialogue::AfficherMessage(true, Traduire("FicSolutInterrompreRecherche"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // Nothing stops at once: the courses' engine reads this at its next InterruptionDemandee, and
  // the councils' observer after the next messages it lets through.
  interrompre_ = true;
  RechercheEnCours = false;
}

void TFicheSolutioneur::BtnFermerClick() { hide(); }

void TFicheSolutioneur::RadioBtnMethodeClick(bool avancee) {
  (avancee ? RadioBtnMethodeStandard : RadioBtnMethodeAvancee)->SetCheckedSansNotification(false);
  // The two buttons exclude each other by hand, unticked without notification so that the other
  // one's handler does not answer. Choosing the advanced method takes the level from the item
  // already selected in the list; going back to the standard one sets it to 0.
  FicSolut::MethodeAvancee = avancee;
  LabelNiveauMethodeAvancee->setEnabled(avancee);
  ComboBoxNiveauMethodeAvancee->setEnabled(avancee);
  if (avancee)
    ComboBoxNiveauMethodeAvanceeClick();
  else
    FicSolut::NiveauMethodeAvancee = 0;
}

void TFicheSolutioneur::ComboBoxNiveauMethodeAvanceeClick() {
  // The second item refuses a blocking set holding a course that already
  // failed deeper on the place's day (2); the third does not refuse it (1).
  static constexpr std::int32_t Niveaux[] = {0, 2, 1};
  // Item 0 gives level 0, item 1 gives 2 and item 2 gives 1, so the levels do not follow the order
  // of the list. With no selection the index is -1 and the level is 0.
  const int i = ComboBoxNiveauMethodeAvancee->currentIndex();
  FicSolut::NiveauMethodeAvancee = i >= 0 && i < 3 ? Niveaux[i] : 0;
}

void TFicheSolutioneur::CheckBoxDeplacerCoursFixeClick() {
  FicSolut::DeplacerCoursFixes = CheckBoxDeplacerCoursFixe->Checked();
}

void TFicheSolutioneur::ActualiserSurTimer() {
  ++CompteurTicks;
  // The label changes once a minute, every 30 ticks. The save test at the end is still reached
  // when needed, since 900 is a multiple of 30.
  if (CompteurTicks % 30 != 0) return;
  // At tick 1950, h = 1950 / 1800 = 1 and m = 150 / 30 = 5, shown as 1, the hour separator, then
  // 05 and the minutes unit. The zero is added only after an hour; tick 150 shows a plain 5.
  const std::int32_t h = CompteurTicks / 1800;
  const std::int32_t m = (CompteurTicks % 1800) / 30;
  const Times::TReglages& unite = Times::Reglages();
  std::string texte;
  if (h > 0) {
    texte = std::to_string(h) + unite.SeparateurHeure;
    if (m <= 9) texte += '0';
  }
  texte += std::to_string(m) + unite.UniteMinutes;
  LabelTemps->setText(VersQString(texte));
  // 900 ticks of 2 seconds make half an hour. The timer merely raises the request, because the
  // base may be in the middle of a change; the search picks it up where a save is possible.
  if (RechercheEnCours && CompteurTicks % 900 == 0) FicSolut::SauvegardeDemandee = true;
}

// The engine's host: the pending messages go through at its calls only.

bool TFicheSolutioneur::InterruptionDemandee() {
  // The messages go first, so a stop confirmed during this call is returned by this call and not
  // by the next one.
  Noyau::TraiterMessages();
  return interrompre_;
}

void TFicheSolutioneur::AfficherCompteursResolution(std::int32_t initial, std::int32_t actuels,
                                                    std::int32_t maximum, std::int32_t valeur,
                                                    std::int32_t sansSolution) {
  AfficherCompteurs(initial, actuels, maximum, valeur, sansSolution);
  // The counters are drawn before the messages go through; this also lets the timer tick and the
  // stop button answer during long passes.
  Noyau::TraiterMessages();
}

void TFicheSolutioneur::AfficherPasseResolution(std::int32_t passe) {
  AfficherPasse(passe);
  Noyau::TraiterMessages();
}

// The timer asks the half-hourly save; the engine does it after the course
// in hand.
bool TFicheSolutioneur::SauvegardeDemandee() {
  // Read and cleared in one go, so that the engine is told once for each request.
  const bool demandee = FicSolut::SauvegardeDemandee;
  FicSolut::SauvegardeDemandee = false;
  return demandee;
}

namespace FicSolut {

TNiveauDeResolutionOptimisation& Niveaux() {
  // Built at the first call and kept for the whole program, which is how a window opened later can
  // offer to resume the depth reached in an earlier one.
  static TNiveauDeResolutionOptimisation niveaux = [] {
    TNiveauDeResolutionOptimisation n;
    n.ReinitialiserTout();
    return n;
  }();
  return niveaux;
}

namespace {
// These numbers are used both as elements of the base's OptionsCalcul and as reasons in the mask;
// changing one would give another meaning to the options a base already holds.
constexpr int RaisonClasses = 29, RaisonProfesseurs = 30, RaisonSalles = 31, RaisonCours = 32;
}  // namespace

// Gives a mask holding nothing but these four reasons. With the classes and courses ticked, it
// contains reasons 29 and 32.
TRaisons RaisonsCochees(const TCasesIndisponibilites& cases) {
  TRaisons r = 0;
  if (cases.Salles->Checked()) r |= RaisonSeule(RaisonSalles);
  if (cases.Classes->Checked()) r |= RaisonSeule(RaisonClasses);
  if (cases.Professeurs->Checked()) r |= RaisonSeule(RaisonProfesseurs);
  if (cases.Cours->Checked()) r |= RaisonSeule(RaisonCours);
  return r;
}

// The reverse of RaisonsCochees: it sets all four boxes, unticking those whose reason is absent,
// without notification. Other reasons in the mask have no box and are not shown.
void CocherRaisons(const TCasesIndisponibilites& cases, TRaisons raisons) {
  auto cocher = [raisons](TXeSkinCheckBox* b, int raison) {
    b->SetCheckedSansNotification((raisons & RaisonSeule(raison)) != 0);
  };
  cocher(cases.Cours, RaisonCours);
  cocher(cases.Classes, RaisonClasses);
  cocher(cases.Professeurs, RaisonProfesseurs);
  cocher(cases.Salles, RaisonSalles);
}

TRaisons RaisonsIgnorees() {
  const TypeOptionsCalcul& options = WinPreference::InfosBaseCourante().OptionsCalcul;
  TRaisons raisons = 0;
  // Each option from 0 to 55 becomes the reason of the same number, so TRaisons must be wide
  // enough for 56 distinct reasons. DefinirRaisonsIgnorees uses the same bounds; the two loops
  // must change together.
  for (int n = 0; n <= 55; ++n)
    if (options.Contient(n)) raisons |= RaisonSeule(n);
  return raisons;
}

void DefinirRaisonsIgnorees(TRaisons raisons) {
  TypeOptionsCalcul options{};
  for (int n = 0; n <= 55; ++n)
    if ((raisons & RaisonSeule(n)) != 0) options.Inclure(n);
  TypeOptionsCalcul& base = WinPreference::InfosBaseCourante().OptionsCalcul;
  // An unchanged set leaves the base unmarked, so opening and closing the window does not by
  // itself ask for a save. With 12 and 29 in the base, however, the boxes give back 29 alone: the
  // sets differ, 12 is dropped and the base is marked as modified.
  if (options == base) return;
  base = options;
  UniteTable::SignalerBaseModifiee();
}

void GarderEnVue(QWidget& fiche) {
  // A window with a parent also restores that parent's top-level window when it is minimised. The
  // window opened by AfficherSolutioneur has no parent, so for it only raise() applies.
  if (QWidget* principale = fiche.parentWidget() ? fiche.parentWidget()->window() : nullptr)
    if (principale->isMinimized()) principale->showNormal();
  fiche.raise();
}

void AfficherSolutioneur() {
  if (FicheOuverte()) {
    FicheOuverte()->raise();
    return;
  }
  // The search saves the base as it goes: it needs a file it may write.
  if (NetBases::FichierCourant.empty() || WinFichier::EstEnLectureSeule(NetBases::FichierCourant)) {
    VclDialogue::AfficherMessage(true, Traduire("FicSolutEnregistrerAvant"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // Each opening starts from the window as designed; it is freed once hidden.
  // A window of its own: it disables every other window while shown.
  auto* fiche = new TFicheSolutioneur();
  // Set before show(), so that the window is freed however soon it is hidden; the pointer kept by
  // FicheOuverte then turns null and the next call builds a new one.
  fiche->LibererAuMasquage = true;
  FicheOuverte() = fiche;
  fiche->show();
}

void Initialiser() { Traduction::AjouterTextes(TextesFicSolut); }

void Finaliser() {
  QPointer<TFicheSolutioneur>& fiche = FicheOuverte();
  // Does nothing when no window is left; one still shown gives everything back through its
  // destructor.
  delete fiche.data();
  fiche = nullptr;
}

}  // namespace FicSolut
}  // namespace zem
