/*
 * Drives a modal wizard that checks the timetable base step by step and stops at one failure at a
 * time for the user to correct, ignore or extract. SkinButtonSuiteClick runs the loop:
 * ChercherEchec runs the check of the current step, EtapeSuivante moves on when nothing is left to
 * show, and AfficherEchec shows the failure chosen. Etape, Genre and Bilan hold the state between
 * clicks, and AfficherEtape turns them into what is on screen. The checks call back Progresser and
 * Interrompu while they run, so clicks are handled in the middle of a run and EnCours tells the
 * two situations apart.
 */
#include "solver/coherence/windows/FicCoherenceBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

#include <algorithm>
#include <bit>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "solver/base/ExtractionCoherence.h"
#include "solver/base/LectureVerificateur.h"
#include "solver/coherence/WinVerificateurContexte.h"
#include "solver/coherence/windows/FicCoherenceVariable.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Each entry pairs a key with its French text. Some texts are fragments joined by AfficherEtape,
// so their spaces count: "Extraire " ends with one and " et les cours" starts with one, which
// gives "Extraire le professeur et les cours". The %d of the grid message receives the number of
// days of the base.
const Traduction::TTexte TextesFicCoherenceBase[] = {
    {"FicCoherenceBase_RS_CaptionFiche", "Analyseur de contraintes"},
    {"FicCoherenceBase_RS_BoutonFermer", "Quitter"},
    {"FicCoherenceBase_RS_BoutonLancer", "Lancer la vérification"},
    {"FicCoherenceBase_RS_BoutonInterrompre", "Interrompre"},
    {"FicCoherenceBase_RS_BoutonReverifier", "Relancer la vérification"},
    {"FicCoherenceBase_RS_BoutonRelancer", "Relancer la vérification"},
    {"FicCoherenceBase_RS_BoutonPoursuivre", "Poursuivre la vérification"},
    {"FicCoherenceBase_RS_BoutonIgnorer", "Ignorer et continuer la vérification"},
    {"FicCoherenceBase_RS_BoutonExtraire", "Extraire "},
    {"FicCoherenceBase_RS_DiagnosticEnCours", "Diagnostic en cours"},
    {"FicCoherenceBase_RS_EtapesTitre", "LES ETAPES"},
    {"FicCoherenceBase_RS_LigneEtapeCours", "1. Contrôle des cours sans place"},
    {"FicCoherenceBase_RS_LigneEtapeOccupation", "2. Contrôle de l'occupation des ressources"},
    {"FicCoherenceBase_RS_LigneEtapeCroisee", "3. Contrôle de la cohérence des équipes pédagogiques"},
    {"FicCoherenceBase_RS_LigneEtapeMatieres", "4. Contrôle des contraintes matières"},
    {"FicCoherenceBase_RS_DetailProbleme", "Détail"},
    {"FicCoherenceBase_RS_ResolutionProbleme", "Résolution"},
    {"FicCoherenceBase_RS_Suggestions", "Actions permettant de résoudre le problème"},
    {"FicCoherenceBase_RS_EnonceProbleme", "Enoncé du problème"},
    {"FicCoherenceBase_RS_EtapeGenerale", "Vérification de la cohérence de la base"},
    {"FicCoherenceBase_RS_EtapeGeneraleDetail",
           "ZEM va vérifier que les données saisies (cours et contraintes) permettent le "
           "placement de tous les cours"},
    {"FicCoherenceBase_RS_EtapeCours", "Détection des cours sans places"},
    {"FicCoherenceBase_RS_EtapeCoursDetail", "ZEM vérifie que chaque cours a une durée qui permet de le placer"},
    {"FicCoherenceBase_RS_EtapeOccupation", "Contrôle de l'occupation"},
    {"FicCoherenceBase_RS_EtapeOccupationDetail",
           "ZEM vérifie que les cours peuvent tous être placés compte tenu des "
           "indisponibilités et des contraintes de la ressource"},
    {"FicCoherenceBase_RS_EtapeCroiseeParProf", "Cohérence des services"},
    {"FicCoherenceBase_RS_EtapeCroiseeParProfDetail",
           "ZEM vérifie que les contraintes croisées des professeurs et de leurs classes "
           "permettent le placement de tous leurs cours"},
    {"FicCoherenceBase_RS_EtapeCroiseeParClasse", "Cohérence des équipes pédagogiques"},
    {"FicCoherenceBase_RS_EtapeCroiseeParClasseDetail",
           "ZEM vérifie que les contraintes croisées des classes et de leurs professeurs "
           "permettent le placement de tous leurs cours"},
    {"FicCoherenceBase_RS_EtapeMatieres", "Vérification des contraintes matières"},
    {"FicCoherenceBase_RS_EtapeMatieresDetail",
           "ZEM vérifie que les contraintes matières laissent assez de jours libres aux cours "
           "pour pouvoir les placer"},
    {"FicCoherenceBase_RS_desProfs", "des professeurs"},
    {"FicCoherenceBase_RS_leProf", "le professeur"},
    {"FicCoherenceBase_RS_desClasses", "des classes"},
    {"FicCoherenceBase_RS_laClasse", "la classe"},
    {"FicCoherenceBase_RS_desSalles", "des salles"},
    {"FicCoherenceBase_RS_laSalle", "la salle"},
    {"FicCoherenceBase_RS_etLesCours", " et les cours"},
    {"FicCoherenceBase_RS_lesCours", "les cours"},
    {"FicCoherenceBase_RS_lesProfsClassesCours", "professeur, classe et cours"},
    {"FicCoherenceBase_RS_lesClassesProfsCours", "classe, professeurs et cours"},
    {"FicCoherenceBase_RS_lesMatieresRessourcesCours", "matières, ressources concernées et cours"},
    {"FicCoherenceBase_RS_EtapeIncomplete", "Vérification incomplète"},
    {"FicCoherenceBase_RS_GrilleNonVerifiable",
     "L'analyseur ne sait vérifier qu'une grille de 7 jours au plus : celle de la base en "
     "compte %d. Aucune contrainte n'a été vérifiée."},
    {"FicCoherenceBase_RS_InterruptionParUtilisateur", "Interruption par l'utilisateur."},
    {"FicCoherenceBase_RS_EtapeFin", "Vérification terminée"},
    {"FicCoherenceBase_RS_IncoherencesSubsistent", "Des incohérences subsistent."},
    {"FicCoherenceBase_RS_IncoherencesCorrigees", "Toutes les incohérences détectées ont été corrigées."},
    {"FicCoherenceBase_RS_IncoherencesCorrigeesSurCoches",
           "Parmi les vérifications cochées, toutes les incohérences détectées ont été corrigées."},
    {"FicCoherenceBase_RS_Relancez",
           "Vous devez relancer la vérification pour être sûr que vos corrections sont "
           "cohérentes entre elles"},
    {"FicCoherenceBase_RS_IncoherencesPartiellementCorrigees", "Certaines incohérences ont été corrigées."},
    {"FicCoherenceBase_RS_IncoherencesAucune", "Aucune incohérence n'a été détectée."},
    {"FicCoherenceBase_RS_IncoherencesAucuneSurCoches",
           "Parmi les vérifications cochées, aucune incohérence n'a été détectée."},
    {"FicCoherenceBase_RS_ProblemeResolu", "Le problème a été résolu"},
    {"FicCoherenceBase_RS_ProblemeSubsiste", "Le problème subsiste."},
    {"FicCoherenceBase_RS_ProblemeAggrave", "Le problème a été aggravé."},
};

using Traduction::Traduire;

// The label gets an empty rectangle here; the caller or resizeEvent gives it its place.
QLabel* Titre(QWidget* parent, const char* nom, const std::string& texte) {
  QLabel* l = ControlesFiches::Label(parent, nom, texte, QRect());
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Works on a copy of the label's own palette, so that its other colours stay as they were.
void Couleur(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// The bits of a category key, over its four bytes.
int Bits(std::int32_t cle) { return std::popcount(static_cast<std::uint32_t>(cle)); }

// A course that cannot be copied counts as not imposed, so its failure is still shown.
// ChercherEchec uses this to pass over imposed courses in the first step.
bool CoursImpose(std::uint32_t cours) {
  TCours copie{};
  return WinCours::Unite().CopierArticle(cours, &copie) && copie.Etat == Impose;
}

// The collapsed height holds the steps (150), a gap of 2 and the buttons (42), 194 in all, which
// leaves almost nothing to the problem panel until Deplier runs.
constexpr int HauteurReduite = 200;
constexpr int LargeurParDefaut = 940;
constexpr int HauteurParDefaut = 700;
// The problem panel's heights: what its titles, the statement, the status
// line and the margins take; the detail's and the actions' largest and
// smallest heights; the variables area's wanted and smallest heights (the
// unavailability box with every place of a day, and its scroll bar).
constexpr int HauteurHorsZones = 168;
constexpr int HauteurDetailMax = 100;
constexpr int HauteurActionsMax = 76;
constexpr int HauteurZoneMin = 40;
constexpr int HauteurVariablesVoulue = 280;
constexpr int HauteurVariablesMin = 170;

}  // namespace

namespace FicCoherenceBase {

// The form lives on the stack, so it and its child widgets are destroyed as soon as the modal loop
// returns.
void OuvrirFicheModale() {
  TFormCoherenceBase fiche(QApplication::activeWindow());
  fiche.ShowModal();
}

// The constructor and AfficherEtape look their texts up by key, so this has to run before a form
// is opened.
void Initialiser() { Traduction::AjouterTextes(TextesFicCoherenceBase); }

}  // namespace FicCoherenceBase

using namespace FicCoherenceBase;

// The widgets are all created before the first SetClientSize, because resizeEvent places them
// through their pointers without testing them. Most get an empty rectangle here for the same
// reason: their real geometry depends on the size of the client area and is computed there.
TFormCoherenceBase::TFormCoherenceBase(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FormCoherenceBase"));
  SetCaption(Traduire("FicCoherenceBase_RS_CaptionFiche"));
  QWidget* c = Client();

  PanelTopEtape = ControlesFiches::Panneau(c, "PanelTopEtape");
  Titre(PanelTopEtape, "LabelEtapes", Traduire("FicCoherenceBase_RS_EtapesTitre"))->setGeometry(10, 6, 300, 20);
  const char* lignes[] = {
      "FicCoherenceBase_RS_LigneEtapeCours", "FicCoherenceBase_RS_LigneEtapeOccupation",
      "FicCoherenceBase_RS_LigneEtapeCroisee", "FicCoherenceBase_RS_LigneEtapeMatieres"};
  // Box i stands for step i + 1, the numbering that AfficherEtape and EtapeSuivante rely on when
  // they index SkinEtapes.
  for (std::size_t i = 0; i < SkinEtapes.size(); ++i) {
    auto* b = new TXeSkinCheckBox(PanelTopEtape);
    b->setObjectName(QStringLiteral("SkinEtapes%1").arg(i + 1));
    b->SetCaption(Traduire(lignes[i]));
    b->setGeometry(10, 30 + 24 * static_cast<int>(i), 400, 22);
    // A set bit means an unchecked step, so a mask of 0 checks all four; a mask of binary 0100
    // leaves the third one unchecked. closeEvent writes the mask with the same layout.
    b->SetCheckedSansNotification((EtapesDecochees & (1u << i)) == 0);
    SkinEtapes[i] = b;
  }
  HtmlLiteEtape = ControlesFiches::Label(PanelTopEtape, "HtmlLiteEtape", "", QRect());
  HtmlLiteEtape->setTextFormat(Qt::RichText);
  HtmlLiteEtape->setWordWrap(true);
  HtmlLiteEtape->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelGauge = ControlesFiches::Label(PanelTopEtape, "LabelGauge", Traduire("FicCoherenceBase_RS_DiagnosticEnCours"), QRect());
  SkinGauge = new TXebsSkinGauge(PanelTopEtape);
  SkinGauge->setObjectName(QStringLiteral("SkinGauge"));
  SkinGauge->SetMinValue(0);
  SkinGauge->SetMaxValue(100);
  SkinGauge->SetValue(0);

  PanelWizard = ControlesFiches::Panneau(c, "PanelWizard");
  SkinPaneEnonce = Titre(PanelWizard, "SkinPaneEnonce", Traduire("FicCoherenceBase_RS_EnonceProbleme"));
  LabelProbleme = ControlesFiches::Label(PanelWizard, "LabelProbleme", "", QRect());
  // The statement is shown as it reads, never as markup.
  LabelProbleme->setTextFormat(Qt::PlainText);
  LabelProbleme->setWordWrap(true);
  SkinPanelTitreDetail = Titre(PanelWizard, "SkinPanelTitreDetail", Traduire("FicCoherenceBase_RS_DetailProbleme"));
  // The detail is HTML built with the names of the base escaped; it scrolls.
  HtmlLiteDetail = new QTextBrowser(PanelWizard);
  HtmlLiteDetail->setObjectName(QStringLiteral("HtmlLiteDetail"));
  HtmlLiteDetail->setFrameShape(QFrame::NoFrame);
  // Without this, QTextBrowser would try to navigate to a clicked link and replace the detail
  // shown.
  HtmlLiteDetail->setOpenLinks(false);
  HtmlLiteDetail->viewport()->setAutoFillBackground(false);
  SkinPanelTitreResolution =
      Titre(PanelWizard, "SkinPanelTitreResolution", Traduire("FicCoherenceBase_RS_ResolutionProbleme"));
  SkinScrollBoxVariable = new QScrollArea(PanelWizard);
  SkinScrollBoxVariable->setObjectName(QStringLiteral("SkinScrollBoxVariable"));
  // The scroll area owns this empty widget, which serves as the parent of the boxes lent by the
  // variables form. It is not resizable by the area because AjusterZoneVariables computes its size
  // from the boxes.
  SkinScrollBoxVariable->setWidget(new QWidget);
  SkinScrollBoxVariable->setWidgetResizable(false);
  // The boxes are resized to the height of the view, so there is nothing to scroll vertically.
  SkinScrollBoxVariable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // No correction in consultation.
  SkinScrollBoxVariable->setEnabled(!WinFichier::EnConsultation());
  PanelArrondiStatus = ControlesFiches::Label(PanelWizard, "PanelArrondiStatus", "", QRect());
  SkinButtonReverifier = ControlesFiches::Bouton(PanelWizard, "SkinButtonReverifier",
                                                 Traduire("FicCoherenceBase_RS_BoutonReverifier"), 0, QRect());
  SkinPanelTitreSuggestion = Titre(PanelWizard, "SkinPanelTitreSuggestion", Traduire("FicCoherenceBase_RS_Suggestions"));
  SkinMemoSuggestion = new QPlainTextEdit(PanelWizard);
  SkinMemoSuggestion->setObjectName(QStringLiteral("SkinMemoSuggestion"));
  SkinMemoSuggestion->setReadOnly(true);
  SkinMemoSuggestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  PanelBottomBoutons = ControlesFiches::Panneau(c, "PanelBottomBoutons");
  SkinButtonFermer =
      ControlesFiches::Bouton(PanelBottomBoutons, "SkinButtonFermer", Traduire("FicCoherenceBase_RS_BoutonFermer"), 0,
                              QRect(0, 8, 110, 26));
  SkinButtonExtraire = ControlesFiches::Bouton(PanelBottomBoutons, "SkinButtonExtraire",
                                               Traduire("FicCoherenceBase_RS_BoutonExtraire"), 0, QRect(0, 8, 330, 26));
  // This one button launches, interrupts, ignores, continues and relaunches. Its text follows the
  // state, but the action is chosen from EnCours, Bilan and Etape, never from the text.
  SkinButtonSuite = ControlesFiches::Bouton(PanelBottomBoutons, "SkinButtonSuite",
                                            Traduire("FicCoherenceBase_RS_BoutonLancer"), 0, QRect(0, 8, 260, 26));
  connect(SkinButtonFermer, &QPushButton::clicked, this, [this] { SkinButtonFermerClick(); });
  connect(SkinButtonExtraire, &QPushButton::clicked, this, [this] { SkinButtonExtraireClick(); });
  connect(SkinButtonSuite, &QPushButton::clicked, this, [this] { SkinButtonSuiteClick(); });
  connect(SkinButtonReverifier, &QPushButton::clicked, this,
          [this] { SkinButtonReverifierClick(); });

  // Creates the checker before any click can need it; the launch and the recheck read the base
  // again, since it may have changed in between.
  Relire();
  // Collapsed until the first launch: the steps and the buttons only.
  SetClientSize(LargeurParDefaut, HauteurReduite);
  AfficherEtape();
}

TFormCoherenceBase::~TFormCoherenceBase() = default;

// The checker is created once and registered with this form as its host; later calls just give it
// the new base, so the progress and interruption callbacks stay connected. base_ is replaced at
// the same time, because the failures are interpreted against it and must match what was checked.
void TFormCoherenceBase::Relire() {
  base_ = LectureVerificateur::LireBaseCourante();
  if (!acces_) {
    acces_ = std::make_unique<TVerificateurAcces>(base_);
    acces_->DefinirHote(this);
  } else {
    acces_->DefinirBase(base_);
  }
}

// Everything is placed by hand from the client size. The fixed strips come first, then the problem
// panel takes the height between them, at least 0. While the form is collapsed the rows inside
// that panel run past its foot, which does not show because the panel is hidden.
void TFormCoherenceBase::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  QWidget* c = Client();
  const int l = c->width();
  const int h = c->height();
  PanelTopEtape->setGeometry(0, 0, l, 150);
  HtmlLiteEtape->setGeometry(420, 8, l - 430, 100);
  LabelGauge->setGeometry(420, 112, 200, 18);
  SkinGauge->setGeometry(420, 130, l - 430, 14);
  PanelBottomBoutons->setGeometry(0, h - 42, l, 42);
  PanelWizard->setGeometry(0, 152, l, std::max(0, h - 152 - 42));
  const int w = PanelWizard->width() - 20;
  const int hw = PanelWizard->height();
  SkinPaneEnonce->setGeometry(10, 0, w, 20);
  LabelProbleme->setGeometry(10, 22, w, 36);
  SkinPanelTitreDetail->setGeometry(10, 60, w, 20);
  // The variables area first gets the height its tallest box (the
  // unavailability grid, every place of the day) needs, taken from the
  // detail and then from the actions, each kept to a few lines; what is
  // left over widens the area.
  int detail = HauteurDetailMax, actions = HauteurActionsMax;
  // With a client 700 high the panel has 506, so the area starts at 506 - 168 - 100 - 76 = 162 for
  // a wanted 280. The detail gives up 60 (100 to 40), then the actions 36 (76 to 40), and the area
  // ends at 258. In a tall window the difference is negative, the clamp makes it 0 and both keep
  // their largest height.
  int variables = hw - HauteurHorsZones - detail - actions;
  for (int* zone : {&detail, &actions}) {
    const int pris = std::clamp(HauteurVariablesVoulue - variables, 0, *zone - HauteurZoneMin);
    *zone -= pris;
    variables += pris;
  }
  // On a very low panel the smallest height wins over the sum, and the rows below are pushed down
  // rather than the boxes crushed.
  variables = std::max(HauteurVariablesMin, variables);
  HtmlLiteDetail->setGeometry(10, 82, w, detail);
  SkinPanelTitreResolution->setGeometry(10, 86 + detail, w, 20);
  const int haut = 108 + detail;
  SkinScrollBoxVariable->setGeometry(10, haut, w, variables);
  // The boxes take their height from the area, so this must follow its setGeometry.
  AjusterZoneVariables();
  const int y = haut + variables + 4;
  PanelArrondiStatus->setGeometry(10, y, w - 270, 26);
  SkinButtonReverifier->setGeometry(w - 250, y, 260, 26);
  SkinPanelTitreSuggestion->setGeometry(10, y + 30, w, 20);
  SkinMemoSuggestion->setGeometry(10, y + 52, w, std::max(HauteurZoneMin, hw - y - 56));
  PlacerBoutons();
  // The collapsed size is not remembered. Without this test the small launch size would replace
  // the one the user chose for the expanded wizard.
  if (deplie_) {
    HauteurFiche = height();
    LargeurFiche = width();
  }
}

// Also gives AfficherVariables the width for the course list, so that the list and the scrolling
// test below reckon with the same view.
int TFormCoherenceBase::LargeurVueVariables() const {
  return std::max(0, SkinScrollBoxVariable->width() - 2 * SkinScrollBoxVariable->frameWidth());
}

// Runs in two passes, because the width of the boxes decides whether a horizontal bar is needed,
// and that bar takes height from the boxes. It has to be called again whenever the area is resized
// or the boxes change.
void TFormCoherenceBase::AjusterZoneVariables() {
  QWidget* zone = SkinScrollBoxVariable->widget();
  if (zone == nullptr) return;
  // As wide as the boxes lent, which scroll when they pass the view; each
  // box as high as the view, so that none is cut at its foot. The view is
  // reckoned from the area's own size: while the panel is hidden its
  // viewport has not followed yet.
  const int cadre = 2 * SkinScrollBoxVariable->frameWidth();
  const int largeurVue = LargeurVueVariables();
  int hauteurVue = std::max(0, SkinScrollBoxVariable->height() - cadre);
  const auto enfants = zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  int largeur = largeurVue;
  // isVisibleTo asks whether a box would show if the zone did; isVisible would answer false for
  // all of them while the panel is hidden. QRect::right() is x + width - 1, hence the + 1: a box
  // at 0 with a width of 300 has its right at 299 and needs 300.
  for (QWidget* g : enfants)
    if (g->isVisibleTo(zone)) largeur = std::max(largeur, g->geometry().right() + 1);
  // Boxes wider than the view bring up the horizontal bar. Its height is taken off first, since no
  // vertical bar would let the user reach a hidden foot.
  if (largeur > largeurVue)
    hauteurVue = std::max(0, hauteurVue - SkinScrollBoxVariable->horizontalScrollBar()->sizeHint().height());
  for (QWidget* g : enfants) g->resize(g->width(), hauteurVue);
  // Comes after the boxes are resized, with the same height, so that the button of the course list
  // follows the foot of its box.
  if (variables_ != nullptr) variables_->PlacerBoutonListeCours(hauteurVue);
  zone->resize(largeur, hauteurVue);
}

// Works once per form: the first click on the launch button expands it, and later clicks leave the
// size the user gave it.
void TFormCoherenceBase::Deplier() {
  if (deplie_) return;
  // deplie_ is still false here, so the resizeEvent this triggers does not overwrite the
  // remembered size before the next line reads it.
  SetClientSize(LargeurParDefaut, HauteurParDefaut);
  if (HauteurFiche > 0 && LargeurFiche > 0) resize(LargeurFiche, HauteurFiche);
  // Expanded, the wizard stays whole inside the work area of its screen:
  // no larger than it, its left and top not before the area's, its right
  // and bottom not beyond.
  if (const QScreen* ecran = screen()) {
    // The size is limited before the form is brought back into the area; one larger than the area
    // could not be held by moving it.
    const QRect zone = ecran->availableGeometry();
    if (!zone.isEmpty())
      resize(std::min(width(), zone.width()), std::min(height(), zone.height()));
  }
  RamenerDansZoneDeTravail(*this);
  // From here on resizeEvent records the size itself. The resizes above were not recorded, so the
  // final size is stored by hand just below.
  deplie_ = true;
  HauteurFiche = height();
  LargeurFiche = width();
}

// Lays the buttons out from right to left, leaving 8 between them. On a panel 940 wide the
// next-step button (260) goes to 672; with the extract button hidden, the close button (110) goes
// to 932 - 260 - 8 - 110 = 554. It must be called again after a button is shown or hidden, or a
// gap or an overlap remains.
void TFormCoherenceBase::PlacerBoutons() {
  int x = PanelBottomBoutons->width() - 8;
  for (TXebsSkinButton* b : {SkinButtonSuite, SkinButtonExtraire, SkinButtonFermer}) {
    // isHidden tells whether the button itself was hidden. isVisible would also be false for all
    // three before the form is first shown.
    if (b->isHidden()) continue;
    b->move(x - b->width(), b->y());
    x = b->x() - 8;
  }
}

// Redraws the top of the form from Etape, Genre and Bilan, and puts away the previous failure: the
// problem panel and the extract button are hidden. AfficherEchec shows them again, so it has to
// come after this call. It ends by handling the pending messages, which lets the new step be
// painted before a long check starts.
void TFormCoherenceBase::AfficherEtape() {
  for (std::size_t i = 0; i < SkinEtapes.size(); ++i) {
    QFont f = SkinEtapes[i]->font();
    // Etape 0 and Etape 5 match no box, so before and after a run no step is in bold.
    f.setBold(Etape == i + 1);
    SkinEtapes[i]->setFont(f);
  }
  const bool jauge = Etape >= 1 && Etape <= 4;
  LabelGauge->setVisible(jauge);
  SkinGauge->setVisible(jauge);
  std::string html;
  std::string extraire;
  // Each check step also sets the words completing the extract button, even though the button
  // stays hidden until a failure is shown.
  switch (Etape) {
    case 0:
      html = Format("<b>%s</b><p></p>%s", Traduire("FicCoherenceBase_RS_EtapeGenerale"), Traduire("FicCoherenceBase_RS_EtapeGeneraleDetail"));
      break;
    case 1:
      html = Format("<b>%s</b><p>%s</p>", Traduire("FicCoherenceBase_RS_EtapeCours"), Traduire("FicCoherenceBase_RS_EtapeCoursDetail"));
      extraire = Traduire("FicCoherenceBase_RS_lesCours");
      break;
    case 2: {
      const std::string p = Genre == GenreProfesseur ? Traduire("FicCoherenceBase_RS_desProfs")
                            : Genre == GenreClasse   ? Traduire("FicCoherenceBase_RS_desClasses")
                            : Genre == GenreSalle    ? Traduire("FicCoherenceBase_RS_desSalles")
                                                     : std::string("des ressources");
      const std::string s = Genre == GenreProfesseur ? Traduire("FicCoherenceBase_RS_leProf")
                            : Genre == GenreClasse   ? Traduire("FicCoherenceBase_RS_laClasse")
                            : Genre == GenreSalle    ? Traduire("FicCoherenceBase_RS_laSalle")
                                                     : std::string("la ressource");
      html = Format("<b>%s %s</b><p></p>%s %s", Traduire("FicCoherenceBase_RS_EtapeOccupation"), p,
                    Traduire("FicCoherenceBase_RS_EtapeOccupationDetail"), p);
      extraire = s + Traduire("FicCoherenceBase_RS_etLesCours");
      break;
    }
    case 3:
      if (Genre == GenreProfesseur) {
        html = Format("<b>%s</b><p></p>%s", Traduire("FicCoherenceBase_RS_EtapeCroiseeParProf"),
                      Traduire("FicCoherenceBase_RS_EtapeCroiseeParProfDetail"));
        extraire = Traduire("FicCoherenceBase_RS_lesProfsClassesCours");
      } else {
        html = Format("<b>%s</b><p></p>%s", Traduire("FicCoherenceBase_RS_EtapeCroiseeParClasse"),
                      Traduire("FicCoherenceBase_RS_EtapeCroiseeParClasseDetail"));
        extraire = Traduire("FicCoherenceBase_RS_lesClassesProfsCours");
      }
      break;
    case 4:
      html = Format("<b>%s</b><p>%s</p>", Traduire("FicCoherenceBase_RS_EtapeMatieres"), Traduire("FicCoherenceBase_RS_EtapeMatieresDetail"));
      extraire = Traduire("FicCoherenceBase_RS_lesMatieresRessourcesCours");
      break;
    default: {
      // Tested before the other results: when the grid is refused no step has run, and any
      // sentence on inconsistencies would mislead.
      if ((Bilan & BilanGrilleRefusee) != 0) {
        html = Format("<b><Font Color=\"red\">%s</Font></b><p>%s</p>",
                      Traduire("FicCoherenceBase_RS_EtapeIncomplete"),
                      Traduction::TraduireFormat("FicCoherenceBase_RS_GrilleNonVerifiable",
                                     base_ ? base_->Geometrie.NombreJours : 0));
        break;
      }
      // Both branches leave a paragraph open; it is closed after the closing sentence is chosen,
      // even when that sentence is empty.
      if ((Bilan & BilanInterrompu) != 0)
        html = Format("<b><Font Color=\"red\">%s</Font></b><p>%s<br>", Traduire("FicCoherenceBase_RS_EtapeIncomplete"),
                      Traduire("FicCoherenceBase_RS_InterruptionParUtilisateur"));
      else
        html = Format("<b>%s</b><p>", Traduire("FicCoherenceBase_RS_EtapeFin"));
      // With a step unchecked the closing sentence is limited to the checked ones, so that a
      // partial run is not read as a full one.
      const bool toutes = std::all_of(SkinEtapes.begin(), SkinEtapes.end(),
                                      [](const TXeSkinCheckBox* b) { return b->Checked(); });
      // The order of the tests matters. An ignored failure outweighs the rest; then a failure seen
      // in a finished run means all were corrected, and one seen in an interrupted run means some
      // were. Without any failure seen, a finished run says so, while an interrupted one leaves
      // the sentence empty because it proves nothing.
      std::string suite;
      if ((Bilan & BilanIgnore) != 0)
        suite = Traduire("FicCoherenceBase_RS_IncoherencesSubsistent");
      else if ((Bilan & BilanEchecVu) != 0 && (Bilan & BilanInterrompu) == 0)
        suite = Format("%s <Font Color=\"red\">%s</Font>",
                       Traduire(toutes ? "FicCoherenceBase_RS_IncoherencesCorrigees"
                                      : "FicCoherenceBase_RS_IncoherencesCorrigeesSurCoches"),
                       Traduire("FicCoherenceBase_RS_Relancez"));
      else if ((Bilan & BilanEchecVu) != 0)
        suite = Traduire("FicCoherenceBase_RS_IncoherencesPartiellementCorrigees");
      else if ((Bilan & BilanInterrompu) == 0)
        suite = Traduire(toutes ? "FicCoherenceBase_RS_IncoherencesAucune"
                       : "FicCoherenceBase_RS_IncoherencesAucuneSurCoches");
      html += Format("%s</p>", suite);
      break;
    }
  }
  HtmlLiteEtape->setText(VersQString(html));
  SkinButtonExtraire->setText(VersQString(Traduire("FicCoherenceBase_RS_BoutonExtraire") + extraire));
  SkinButtonExtraire->setEnabled(false);
  SkinButtonExtraire->hide();
  PlacerBoutons();
  PanelWizard->hide();
  // Clicks waiting in the queue are handled here too, so during a run SkinButtonSuiteClick can be
  // entered again from this line.
  Noyau::TraiterMessages();
}

// Moves to the next check whose box is ticked. The full path is 1, 2 for teachers, classes then
// rooms, 3 for teachers then classes, 4, then 5, the end. Unticked steps are walked through
// without stopping: with just the fourth ticked, a start from 0 goes through six positions before
// it stops at 4. The ignored failures are forgotten, as they count for one step and genre.
void TFormCoherenceBase::EtapeSuivante() {
  ignores_.clear();
  for (;;) {
    // An interruption jumps straight to the end, whatever steps remain.
    if ((Bilan & BilanInterrompu) != 0) {
      Etape = 5;
    } else {
      switch (Etape) {
        case 0:
          // A new run starts with a clear result. Etape 5 goes to 0 and, as the loop does not stop
          // on 0, passes here as well.
          Bilan = 0;
          Etape = 1;
          Genre = 1;
          break;
        case 1:
          Etape = 2;
          Genre = GenreProfesseur;
          break;
        case 2:
          if (Genre == GenreProfesseur) {
            Genre = GenreClasse;
          } else if (Genre == GenreClasse) {
            Genre = GenreSalle;
          } else {
            // The third step starts again with the teachers, like the second.
            if (Genre == GenreSalle) Genre = GenreProfesseur;
            Etape = 3;
          }
          break;
        case 3:
          if (Genre == GenreProfesseur)
            Genre = GenreClasse;
          else
            Etape = 4;
          break;
        case 4:
          Etape = 5;
          Genre = 1;
          break;
        default:
          Etape = 0;
          Genre = 1;
          break;
      }
    }
    // Testing Etape for 0 first keeps the index from wrapping round. With no box ticked the loop
    // still ends, on 5.
    if (Etape == 5 || (Etape != 0 && SkinEtapes[Etape - 1u]->Checked())) break;
  }
  AfficherEtape();
}

// Runs the whole check of the current step and keeps one failure of the groups it fills. Returns
// null when the step is coherent or when everything left is ignored or imposed; the caller then
// moves on to the next step.
std::unique_ptr<TInterpretationEchec> TFormCoherenceBase::ChercherEchec() {
  std::unique_ptr<TGroupementEchecs> groupes;
  bool coherent = true;
  switch (Etape) {
    case 1:
      coherent = acces_->VerifierTousCours(groupes);
      break;
    case 2:
      coherent = acces_->VerifierOccupations(Genre, groupes);
      break;
    case 3:
      coherent = Genre == GenreProfesseur ? acces_->VerifierTousServices(groupes)
                                          : acces_->VerifierToutesEquipes(groupes);
      break;
    case 4:
      coherent = acces_->VerifierToutesMatieres(groupes);
      break;
    default:
      break;
  }
  if (coherent || !groupes) return nullptr;
  // Points into the groups rather than taking the failure at once, since a later group may hold a
  // better one. The groups are not modified before the final move, so the pointer stays valid.
  std::unique_ptr<TVerificateurEchecAcces>* choisi = nullptr;
  std::int32_t cleChoisie = 0;
  for (auto& [cle, liste] : *groupes) {
    for (std::unique_ptr<TVerificateurEchecAcces>& e : liste) {
      if (!e) continue;
      // The binary search needs ignores_ sorted, which the insertion in SkinButtonSuiteClick
      // maintains.
      if (std::binary_search(ignores_.begin(), ignores_.end(),
                             TInterpretationEchec::EmpreinteEchec(*e)))
        continue;
      // In this step the resource of a failure is the course itself.
      if (Etape == 1 && CoursImpose(e->Ressource)) continue;
      // The key with the fewest bits wins, then the smallest as an unsigned number. Among 0110,
      // 1000 and 0100 the first has two bits and loses, and 0100 beats 1000. The unsigned
      // comparison keeps a key with its top bit set from passing as the smallest.
      if (choisi == nullptr || Bits(cle) < Bits(cleChoisie) ||
          (Bits(cle) == Bits(cleChoisie) &&
           static_cast<std::uint32_t>(cle) < static_cast<std::uint32_t>(cleChoisie))) {
        choisi = &e;
        cleChoisie = cle;
      }
      // The first failure of a list that is neither ignored nor imposed stands for its group,
      // chosen or not.
      break;
    }
  }
  // Failures may exist and yet all have been passed over.
  if (choisi == nullptr) return nullptr;
  return TInterpretationEchec::Interpreter(std::move(*choisi), base_);
}

// Checks again just the resource of a failure, under the current Etape and Genre, which must still
// be those it was found with. Null means that this failure is gone. The caller compares the rules
// of the result with the old ones to tell whether it is the same problem.
std::unique_ptr<TInterpretationEchec> TFormCoherenceBase::Reverifier(
    const TInterpretationEchec& echec) {
  const std::uint32_t r = echec.Ressource();
  bool sansEchec = true;
  switch (Etape) {
    case 1:
      sansEchec = acces_->VerifierCours(r);
      break;
    case 2:
      sansEchec = acces_->VerifierOccupation(Genre, r);
      break;
    case 3:
      sansEchec = Genre == GenreProfesseur ? acces_->VerifierServices(r)
                                           : acces_->VerifierEquipes(r);
      break;
    case 4:
      sansEchec = acces_->VerifierMatieres(r);
      if (!sansEchec) {
        // Another pair of subjects than the ones shown: that failure is no
        // longer there.
        const TVerificateurEchecAcces* e = acces_->PrendreEchec();
        // std::includes needs both lists sorted. With subjects 3 and 7 shown, a new failure on 3
        // alone is still the same problem, whereas one on 3 and 9 counts as solved here; the
        // search of the step can find it later.
        const TIndices& montrees = echec.Echec().Matieres;
        if (e != nullptr &&
            !std::includes(montrees.begin(), montrees.end(), e->Matieres.begin(), e->Matieres.end()))
          sansEchec = true;
      }
      break;
    default:
      break;
  }
  if (sansEchec) return nullptr;
  return TInterpretationEchec::Interpreter(acces_->CederEchec(), base_);
}

// Shows a failure, or the same one once solved: then the statement says so, and the durations and
// suggestions, which no longer apply, are left empty. The variables stay on view in both cases, so
// the user can go on correcting.
void TFormCoherenceBase::AfficherEchec(std::unique_ptr<TInterpretationEchec> echec, bool resolu) {
  // A caller may pass interpretation_ itself. Moving it into the parameter has then emptied the
  // member, the pointers differ, and this line puts it back.
  if (echec.get() != interpretation_.get()) interpretation_ = std::move(echec);
  SkinMemoSuggestion->clear();
  if (!interpretation_) {
    AfficherVariables(nullptr);
    return;
  }
  std::string enonce, detail, durees;
  interpretation_->DetailRessources(detail);
  if (resolu) {
    enonce = Traduire("FicCoherenceBase_RS_ProblemeResolu");
  } else {
    interpretation_->Enonce(enonce);
    interpretation_->DetailDurees(durees);
    std::vector<std::string> lignes;
    interpretation_->Suggestions(lignes);
    QStringList l;
    for (const std::string& s : lignes) l << VersQString(s);
    SkinMemoSuggestion->setPlainText(l.join(QLatin1Char('\n')));
  }
  LabelProbleme->setText(VersQString(enonce));
  HtmlLiteDetail->setHtml(VersQString(detail + durees));
  // The boxes are placed while the panel may still be hidden; showing it afterwards avoids
  // displaying them half arranged.
  AfficherVariables(interpretation_.get());
  PanelWizard->show();
  SkinButtonExtraire->show();
  SkinButtonExtraire->setEnabled(true);
  PlacerBoutons();
}

// Borrows from the variables form the boxes that match the rules of the failure and lines them up
// in the scroll area. Those lent for the previous failure are taken back first, even when there is
// nothing new to show.
void TFormCoherenceBase::AfficherVariables(const TInterpretationEchec* echec) {
  if (variables_ != nullptr) variables_->Reprendre();
  if (echec == nullptr) return;
  if (variables_ == nullptr) {
    // Created at the first failure and kept for the next ones. It stays hidden, as its boxes are
    // shown in this form and not in its own window; being a child of this form, it is deleted with
    // it.
    variables_ = new TFormCoherenceVariable(this);
    variables_->hide();
  }
  const TVerificateurEchecAcces& e = echec->Echec();
  // A single associated resource is passed as such, with an empty list; none or several go through
  // the list instead, with a neutral genre and number. This test also protects the front() below
  // from an empty list.
  const bool un = echec->NombreRessourcesAssociees() == 1;
  const std::vector<std::uint32_t> associees(e.RessourcesAssociees.begin(),
                                              e.RessourcesAssociees.end());
  variables_->DefinirBase(base_);
  variables_->Initialiser(e.GenreRessource, e.Ressource, un ? e.GenreAssocie : std::uint8_t{1},
                          un ? e.RessourcesAssociees.front() : 0, Hebdo::EnDomaine(e.Semaines),
                          un ? std::vector<std::uint32_t>{} : associees, e.GenreAssocie,
                          std::vector<std::uint32_t>(e.Cours.begin(), e.Cours.end()));
  QWidget* zone = SkinScrollBoxVariable->widget();
  zone->resize(SkinScrollBoxVariable->viewport()->size());
  const TRegles n = echec->ReglesNormalisees();
  QWidget* precedent = nullptr;
  // Each box is placed after the one before it. A call that returns null leaves precedent alone,
  // so the next box follows the last one really shown.
  const auto suivante = [&](QWidget* g) {
    if (g != nullptr) precedent = g;
  };
  // The unavailabilities first, when the failure meets them.
  if (Regles::Rencontre(n, Regles::Indisponibilites))
    suivante(variables_->AfficherIndisponibilites(zone, precedent));
  if (Regles::Rencontre(n, Regles::FamilleMaxima))
    suivante(variables_->AfficherMaxima(zone, precedent));
  if (Regles::Rencontre(n, Regles::Matieres))
    suivante(variables_->AfficherContraintesMatieres(
        zone, precedent,
        std::vector<std::uint32_t>(e.ContraintesMatieres.begin(), e.ContraintesMatieres.end())));
  if (Regles::Rencontre(n, Regles::Poids)) suivante(variables_->AfficherPoids(zone, precedent));
  if (Regles::Rencontre(n, Regles::Une(13)))
    suivante(variables_->AfficherDemiJournees(zone, precedent));
  if (Regles::Rencontre(n, Regles::Une(12)))
    suivante(variables_->AfficherPlagesLibres(zone, precedent));
  // Then the failing course's box for a course failure, else its courses.
  if (e.Etape == EtapeCours)
    suivante(variables_->AfficherCours(zone, precedent));
  else
    suivante(variables_->AfficherListeCours(zone, precedent, LargeurVueVariables()));
  // Comes last, since the width of the zone and the need for a scroll bar depend on all the boxes.
  AjusterZoneVariables();
}

void TFormCoherenceBase::Statut(const std::string& texte, const QColor& couleur) {
  PanelArrondiStatus->setText(VersQString(texte));
  Couleur(PanelArrondiStatus, couleur);
}

// Outside a run, starts or resumes one; during a run, interrupts it. The second case happens
// inside the first: the run handles messages, the click enters this method again, finds EnCours at
// 1, marks Bilan and returns. The outer call then notices the mark and ends the run.
void TFormCoherenceBase::SkinButtonSuiteClick() {
  Deplier();
  // An interrupted run is not resumed: the next click starts again from the first step.
  if ((Bilan & BilanInterrompu) != 0) {
    Etape = 0;
    Genre = 1;
    Bilan = 0;
    ignores_.clear();
  }
  if (EnCours == 0) {
    SkinButtonSuite->setText(VersQString(Traduire("FicCoherenceBase_RS_BoutonInterrompre")));
    SkinButtonExtraire->setEnabled(false);
    SkinButtonFermer->setEnabled(false);
    EnCours = 1;
    // Comes before the recheck below, so that corrections made since the last stop are taken into
    // account.
    Relire();
    if (interpretation_) {
      // The failure shown is skipped: when it is still there as it was, it
      // is not shown again in this step.
      const TRegles o = interpretation_->ReglesNormalisees();
      std::unique_ptr<TInterpretationEchec> f = Reverifier(*interpretation_);
      interpretation_.reset();
      // Other rules, or no failure at all, mean that the problem changed or went away: nothing is
      // ignored, and the search of the step can show what remains.
      if (f && f->ReglesNormalisees() == o) {
        Bilan |= BilanIgnore;
        const std::uint32_t empreinte = f->Empreinte();
        // Inserted at its sorted place and without duplicates, as the binary search of
        // ChercherEchec requires.
        const auto it = std::lower_bound(ignores_.begin(), ignores_.end(), empreinte);
        if (it == ignores_.end() || *it != empreinte) ignores_.insert(it, empreinte);
      }
    } else if (Etape == 5) {
      // After a finished run this goes round to the first ticked step and clears Bilan.
      EtapeSuivante();
    }
    // Asked after the base is read again, so a grid corrected in the meantime is accepted. The
    // mark is set after EtapeSuivante may have cleared Bilan, and Etape 5 keeps the loop below
    // from starting.
    if (!acces_->GrilleAcceptee()) {
      // Every step would find nothing to check: said, never taken for a base
      // without inconsistency.
      Bilan |= BilanGrilleRefusee;
      Etape = 5;
      AfficherEtape();
    }
    // At the first launch Etape is 0: ChercherEchec has nothing to check and EtapeSuivante leads
    // to the first ticked step. A failure leaves the loop without changing Etape, so the next
    // click resumes the search in the same step.
    while (Etape != 5) {
      Noyau::TraiterMessages();
      if (std::unique_ptr<TInterpretationEchec> f = ChercherEchec()) {
        Bilan |= BilanEchecVu;
        AfficherEchec(std::move(f), false);
        Statut("", Qt::black);
        SkinButtonReverifier->setFocus();
        break;
      }
      EtapeSuivante();
    }
    // An interruption disabled this button so that it could not be clicked twice; the outer call
    // enables it again once the run has stopped.
    SkinButtonSuite->setEnabled(true);
    SkinButtonFermer->setEnabled(true);
    if (Etape == 5) {
      SkinButtonSuite->setText(VersQString(Traduire("FicCoherenceBase_RS_BoutonRelancer")));
      // The focus proposes the likely next action: another run when something was found or cut
      // short, leaving when all is well.
      if (Bilan != 0)
        SkinButtonSuite->setFocus();
      else
        SkinButtonFermer->setFocus();
    } else {
      SkinButtonSuite->setText(VersQString(Traduire("FicCoherenceBase_RS_BoutonIgnorer")));
    }
    EnCours = 0;
  } else {
    // Just leaves a mark: the check sees it through Interrompu, and EtapeSuivante then goes to the
    // end.
    Bilan |= BilanInterrompu;
    EnCours = 0;
    SkinButtonSuite->setEnabled(false);
  }
  PlacerBoutons();
}

// Checks the failure shown after a correction, without moving on to another step. The result
// depends on how the set of rules in conflict changed.
void TFormCoherenceBase::SkinButtonReverifierClick() {
  if (!interpretation_) return;
  const TRegles o = interpretation_->ReglesNormalisees();
  // The check handles messages while it runs and EnCours is not set here, so the panels are
  // disabled to keep a click from starting a second check or closing the form.
  PanelWizard->setEnabled(false);
  PanelBottomBoutons->setEnabled(false);
  Relire();
  std::unique_ptr<TInterpretationEchec> f = Reverifier(*interpretation_);
  // With old rules 0110, a result of 1010 brings in a rule that was not there: the old problem
  // counts as solved. 0110 again means that it remains. 0010 is a smaller set, so fewer rules are
  // now enough to block the placement, and it is reported as worse.
  if (!f || (f->ReglesNormalisees() & ~o) != 0) {
    Statut("  " + Traduire("FicCoherenceBase_RS_ProblemeResolu"), QColor(0, 128, 0));
    SkinButtonSuite->setText(VersQString(Traduire("FicCoherenceBase_RS_BoutonPoursuivre")));
    // The solved failure is kept, not dropped: the next click on the continue button checks it
    // once more before going on, and it can still be extracted.
    AfficherEchec(std::move(interpretation_), true);
  } else if (f->ReglesNormalisees() == o) {
    Statut("  " + Traduire("FicCoherenceBase_RS_ProblemeSubsiste"), Qt::black);
    AfficherEchec(std::move(f), false);
  } else {
    Statut("  " + Traduire("FicCoherenceBase_RS_ProblemeAggrave"), Qt::red);
    AfficherEchec(std::move(f), false);
  }
  PanelWizard->setEnabled(true);
  PanelBottomBoutons->setEnabled(true);
}

// The extraction reads the failure, so it comes before the close; the display is refreshed in
// between to show the extracted items behind the wizard.
void TFormCoherenceBase::SkinButtonExtraireClick() {
  if (!interpretation_) return;
  ExtractionCoherence::Extraire(*interpretation_);
  WinAffichage::ActualiserAffichage(true, 0, 1, 0);
  close();
}

void TFormCoherenceBase::SkinButtonFermerClick() { close(); }

// Called by the checker during a run; the gauge was set up for values from 0 to 100.
void TFormCoherenceBase::Progresser(std::int32_t valeur) { SkinGauge->SetValue(valeur); }

// The checker asks this during its work. Handling the messages first is what lets a click on the
// interrupt button be seen at all, and also keeps the window painted during a long check.
bool TFormCoherenceBase::Interrompu() {
  Noyau::TraiterMessages();
  return (Bilan & BilanInterrompu) != 0;
}

// While EnCours is 1 the close is refused, because the run is still using this form further up the
// call stack. Otherwise the lent boxes go back to their form and the unticked steps are recorded.
void TFormCoherenceBase::closeEvent(QCloseEvent* e) {
  if (EnCours == 1) {
    e->ignore();
    return;
  }
  if (variables_ != nullptr) variables_->Reprendre();
  // Starts from 0 so that a step ticked again loses its bit. With steps 1 and 3 unticked the mask
  // ends as binary 0101.
  EtapesDecochees = 0;
  for (std::size_t i = 0; i < SkinEtapes.size(); ++i)
    if (!SkinEtapes[i]->Checked()) EtapesDecochees |= static_cast<std::uint8_t>(1u << i);
  TXeSkinFormArrondie::closeEvent(e);
}

}  // namespace zem
