/*
 * Runs a series of automatic course placements, with the ranges of the placement criteria set in a
 * small grid and the results written to a .RES file. Ranges, steps and current values live in the
 * shared WinBoucl::Criteres: the grid draws from them, ValiderSaisie writes to them, AfficherTotal
 * multiplies their counts and BoutonLancerCalculClick hands them to a TMultiCalcul. The window is
 * that series' host: its callbacks move the gauge, let pending messages through and report a stop
 * request. The two option boxes write straight into the weights of the current base. Initialiser
 * must register the texts before the window is built, and FormShow and FormHide go in pairs, since
 * the second gives back what the first took.
 */
#include "solver/placement/windows/FicMCalc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

// The unit's own helpers (named apart from those of the other windows built
// in the same batch).
namespace FicMCalcPrive {
namespace {

// The keys here must match, letter for letter, those passed to Traduire below, accents included
// ("FicMCalcIntituléFichier"). Initialiser registers the whole table.
const Traduction::TTexte TextesFicMCalc[] = {
    {"FicmcalcMulticalculateur", "Multi-calcul"},
    {"FicmcalcLabTotal", "Nombre de calculs :"},
    {"FicmcalcLeMulticalculateur",
     "Le multi-calcul lance plusieurs fois le placement automatique des cours, chaque fois avec "
     "d'autres valeurs des critères de placement."},
    {"FicmcalcZEMRealise",
     "Après chaque calcul, il enregistre la qualité de l'emploi du temps obtenu :"},
    {"FicmcalcProfesseurs", "- pour les professeurs : trous, cours isolés, demi-journées libres ;"},
    {"FicmcalcClasses", "- pour les classes : trous et cours isolés ;"},
    {"FicmcalcCours", "- pour les cours : le nombre de cours en échec."},
    {"FicmcalcCetteOperation",
     "Chaque calcul repart de la base telle qu'elle est : la base n'est pas modifiée. Vous "
     "comparez ensuite les calculs dans la fenêtre des résultats et relancez celui qui vous "
     "convient."},
    {"FicmCalcPersonnaliserCriteres",
     "Les critères standard donnent 72 calculs. Pour choisir vous-même les valeurs des "
     "critères, cliquez sur « Personnaliser »."},
    {"FicmcalcPersonnaliser", "Personnaliser"},
    {"FicMCalcValeursStandard", "Valeurs standard"},
    {"FicmCalcGroupBox2", "Avancement"},
    {"FicmcalcTempsRestant", "Temps restant estimé :"},
    {"FicmcalcOption", "Options"},
    {"FicmcalcSuperposerCoursQuinzaine", "Superposer les cours de quinzaine"},
    {"FicmcalcLaisserDemiHeureStup", "Laisser les trous d'une demi-heure"},
    {"FicmcalcGroupBoxRappel", "Rappel des paramètres"},
    {"FicmcalcDemiPension", "Demi-pension :"},
    {"FicmcalcActive", "active"},
    {"FicmcalcInactive", "inactive"},
    {"FicmcalcRepartition", "Répartition sur les services :"},
    {"FicmcalcActif", "actif"},
    {"FicmcalcInactif", "inactif"},
    {"FicmCalcGroupBox3", "Fichier de résultats"},
    {"FicmcalcFichierResultatEnregistreSous", "Résultats enregistrés sous :"},
    {"FicmcalcDansLeChemin", "dans le dossier :"},
    {"FicmcalcParcourir", "Parcourir ..."},
    {"FicmcalcLancerCalcul", "Lancer le multi-calcul"},
    {"FicmcalcAnnuler", "Annuler"},
    {"FicmcalcArreterCalcul", "Arrêter le calcul"},
    {"FicmcalcFermer", "Fermer"},
    {"FicmcalcCriteresDeCalcul", "Critères de calcul"},
    {"FicmcalcDebut", "Début"},
    {"FicmcalcFin", "Fin"},
    {"FicmcalcPasResultat", "Pas"},
    {"FicmcalcTotal", "Total"},
    {"FicmcalcEnCours", "En cours"},
    {"FicmcalcPasStrictementPositif", "Le pas doit être strictement positif."},
    {"FicMCalcPasCeCaractere", "Le nom du fichier ne peut contenir aucun de ces caractères :"},
    {"FicmcalcfichierExisteDeja",
     "Le fichier de résultats existe déjà. Voulez-vous le remplacer ? (l'ancien fichier est "
     "gardé avec l'extension .OLD)"},
    {"FicMCalcIntituléFichier", "Fichier résultat"},
    {"FicMCalcChoixChemin", "Choisir le dossier du fichier de résultats"},
    {"FicMenusEnregistrezAvantMulticalculateur",
     "Enregistrez la base avant de lancer le multi-calcul."},
};

using Traduction::Traduire;

// The hints of the ranges, by criterion number.
const char* const IndicationsBornes[] = {
    "[0 > 1000]", "[0 > 1000]", "[0 > 1000]", "[0 >  500]", "[0 > 1000]", "[0 >  100]",
    "[0 >  500]", "[0 >  100]", "[0 > 3000]", "[0 >  500]", "[0 > 1000]", "[0 > 1000]",
};

// The largest number of calculations that can be launched: above it AfficherTotal turns the total
// red and disables the launch button. It also serves as the gauge's maximum while there is no
// usable total.
constexpr int MaximumAffiche = 500;
// What a file name may not hold, in the order the message lists them.
constexpr char Interdits[] = "\\/:*?\"<>|";

// The palette is copied, changed and set again, because palette() gives only a constant reference
// and setPalette is what makes the label repaint.
void Couleur(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// Works on a copy of the label's font, so that its family and size stay as they were and only the
// weight changes.
void Gras(QLabel* l, bool gras) {
  QFont f = l->font();
  f.setBold(gras);
  l->setFont(f);
}

void Information(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Criteria are numbered from 1 and stored from 0: Critere(4) is Criteres[3]. The number must be at
// least 1, as 0 would wrap round to a huge index.
TCritereMultiCalcul& Critere(int numero) {
  return WinBoucl::Criteres[static_cast<std::size_t>(numero - 1)];
}

// The number of values of a range: none when it ends before it starts.
double NombreValeurs(const TCritereMultiCalcul& k) {
  // This test comes before the division, so an inverted range gives 0 whatever its step.
  if (k.Fin < k.Debut) return 0;
  // The difference is taken in 64 bits, as the two ends of a 32-bit range can lie further apart
  // than 32 bits hold. Both ends count when the step falls on them: 0 to 100 by 30 gives 100 / 30
  // + 1 = 4 values (0, 30, 60, 90). The step must not be 0 here; AfficherTotal tests it first and
  // ValiderSaisie refuses it.
  return static_cast<double>((static_cast<std::int64_t>(k.Fin) - k.Debut) / k.Pas + 1);
}

// The one slot for the window. Being a QPointer, it goes back to null by itself when the window is
// destroyed, whether by its close or by its owner.
QPointer<TFicheMultiCalcul>& FicheOuverte() {
  static QPointer<TFicheMultiCalcul> fiche;
  return fiche;
}

}  // namespace
}  // namespace FicMCalcPrive

namespace M = FicMCalcPrive;
using Traduction::Traduire;

// Builds the controls from left to right and top to bottom, each position being computed from what
// was placed before it: the grid fixes the width of the left column, which fixes the right column,
// then the file box and the buttons. A control moved or resized therefore shifts those built after
// it. The values that depend on the base are filled in by FormShow.
TFicheMultiCalcul::TFicheMultiCalcul(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheMultiCalcul"));
  SetCaption(Traduire("FicmcalcMulticalculateur"));
  QWidget* c = Client();

  PanelCriteres = ControlesFiches::Panneau(c, "PanelCriteres");
  // A provisional size: the panel is fitted to the grid once the grid's own size is known.
  PanelCriteres->setGeometry(10, 10, 560, 230);
  GrilleCriteres = new TXeSkinListe(PanelCriteres);
  GrilleCriteres->setObjectName(QStringLiteral("GrilleCriteres"));
  struct TColonne {
    const char* Nom;
    int Largeur;
    const char* Cle;
  };
  // The order counts: entry k becomes column k + 1, the number by which TexteCellule and
  // ValiderSaisie know it. Moving an entry changes what its cells show and edit.
  const TColonne colonnes[] = {{"1", 350, "FicmcalcCriteresDeCalcul"},
                               {"2", 43, "FicmcalcDebut"},
                               {"3", 43, "FicmcalcFin"},
                               {"4", 43, "FicmcalcPasResultat"},
                               {"5", 43, "FicmcalcTotal"},
                               {"6", 58, "FicmcalcEnCours"}};
  for (int k = 0; k < 6; ++k) {
    const int colonne = k + 1;
    const std::string titre = Traduire(colonnes[k].Cle);
    // The title is captured by value, since the drawing function is called long after this loop's
    // variables are gone. Only columns 2 to 4 (start, end, step) get an edit function; the label,
    // the count and the current value can't be typed.
    GrilleCriteres->AjouterColonne(
        colonnes[k].Nom, colonnes[k].Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          l.Canvas().EcrireTexteCellule(r, 2, 1, titre, DT_CENTER | DT_VCENTER);
        },
        nullptr,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          TCanevas& canevas = l.Canvas();
          // The canvas serves the other cells too, so its font is kept here and put back once the
          // cell is drawn.
          const QFont avant = canevas.Police;
          canevas.Police.setBold(true);
          if (colonne == 1) {
            // The hint keeps its place: a long label stops short of it.
            const std::string indication = M::IndicationsBornes[CritereDeLigne(ligne)];
            // The cell is cleared once, then the hint and the label are both written without
            // background: a background drawn with the second text could wipe out the first.
            canevas.RemplirRect(r);
            canevas.Police = QFont(QStringLiteral("Courier New"), avant.pointSize());
            const int largeurIndication = canevas.LargeurTexte(indication);
            canevas.EcrireTexteCelluleSansFond(r, 2, 1, indication, DT_RIGHT | DT_VCENTER);
            canevas.Police = avant;
            canevas.Police.setBold(true);
            // The label's rectangle ends 4 pixels before the hint. The hint was measured in its
            // own font, which is why the measure is taken before the font changes back.
            canevas.EcrireTexteCelluleSansFond(r.adjusted(0, 0, -largeurIndication - 4, 0), 2, 1,
                                               TexteCellule(ligne, 1),
                                               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
          } else {
            canevas.EcrireTexteCellule(r, 3, 1, TexteCellule(ligne, colonne),
                                       DT_RIGHT | DT_VCENTER);
          }
          canevas.Police = avant;
        },
        colonne >= 2 && colonne <= 4
            ? TProcEditionColonne([this](TZemCustomList& l, int a, int ligne, bool& continuer,
                                         TypeToucheDeValidation&) {
                continuer = false;
                EditerCellule(l, a, ligne);
              })
            : TProcEditionColonne(),
        "");
  }
  TZemCustomList& interne = *GrilleCriteres->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  GrilleCriteres->SetScrollBars(TScrollStyle::ssNone);
  GrilleCriteres->SetDefaultRowHeight(22);
  GrilleCriteres->InitialiserLignes(7, 0, 0);
  GrilleCriteres->SetFixedRows(1);
  GrilleCriteres->SetFixedCols(1);
  TZemOptions zem = GrilleCriteres->GetZemOptions();
  zem.Inclure(AvecModification);
  GrilleCriteres->SetZemOptions(zem);
  TListOptions options = GrilleCriteres->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(o);
  GrilleCriteres->SetOptions(options);
  GrilleCriteres->SetEditable(true);
  // With no scroll bars, whatever didn't fit would be out of reach, so the grid takes the full
  // size it needs. This has to follow the columns, row height and row count, and precede the
  // controls placed from its width and height.
  GrilleCriteres->setGeometry(0, 0, GrilleCriteres->LargeurNecessaire(),
                              GrilleCriteres->HauteurNecessaire());
  LabTotal = ControlesFiches::Label(PanelCriteres, "LabTotal", Traduire("FicmcalcLabTotal"),
                                    QRect(0, GrilleCriteres->height() + 8, 200, 20));
  LabValTotal = ControlesFiches::Label(PanelCriteres, "LabValTotal", "0",
                                       QRect(200, GrilleCriteres->height() + 8, 100, 20));
  M::Gras(LabTotal, true);
  M::Gras(LabValTotal, true);
  PanelCriteres->setGeometry(10, 10, GrilleCriteres->width(), GrilleCriteres->height() + 30);

  // The explanations, over the criteria in information mode.
  PanelInfo = ControlesFiches::Panneau(c, "PanelInfo");
  PanelInfo->setGeometry(PanelCriteres->geometry());
  // Without its own background the panel would let the grid beneath it show through the
  // explanations.
  PanelInfo->setAutoFillBackground(true);
  int y = 4;
  for (const char* cle : {"FicmcalcLeMulticalculateur", "FicmcalcZEMRealise", "FicmcalcProfesseurs",
                          "FicmcalcClasses", "FicmcalcCours", "FicmcalcCetteOperation",
                          "FicmCalcPersonnaliserCriteres"}) {
    const int largeurTexte = PanelInfo->width() - 8;
    QLabel* l = ControlesFiches::Label(PanelInfo, cle, Traduire(cle),
                                       QRect(4, y, largeurTexte, 18));
    // Wrapping is turned on before the height is asked for, as heightForWidth depends on it. The
    // height of 18 given above is only a start: each text takes the height its translation needs,
    // and the next one begins 4 pixels lower.
    l->setWordWrap(true);
    const int hauteur = l->heightForWidth(largeurTexte);
    l->setGeometry(4, y, largeurTexte, hauteur);
    y += hauteur + 4;
  }

  const int xd = PanelCriteres->geometry().right() + 12;
  BtnDefault = ControlesFiches::Bouton(c, "BtnDefault", Traduire("FicmcalcPersonnaliser"), 0,
                                       QRect(10, PanelCriteres->geometry().bottom() + 8, 160, 26));
  connect(BtnDefault, &QPushButton::clicked, this, [this] { BtnDefaultClick(); });

  GroupBox2 = new TXeSkinGroupBox(c);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->SetCaption(" " + Traduire("FicmCalcGroupBox2") + " ");
  GroupBox2->setGeometry(xd, 10, 300, 80);
  TempsRestant = ControlesFiches::Label(GroupBox2, "TempsRestant",
                                        "  " + Traduire("FicmcalcTempsRestant"),
                                        QRect(10, 20, 170, 18));
  TempsEstime = ControlesFiches::Label(GroupBox2, "TempsEstime", "", QRect(180, 20, 110, 18));
  Jauge1 = new TXebsSkinGaugeLabels(GroupBox2);
  Jauge1->setObjectName(QStringLiteral("Jauge1"));
  Jauge1->ShowProgressText = true;
  Jauge1->setGeometry(10, 44, 280, 26);

  Option = new TXeSkinGroupBox(c);
  Option->setObjectName(QStringLiteral("Option"));
  Option->SetCaption(" " + Traduire("FicmcalcOption") + " ");
  Option->setGeometry(xd, 96, 300, 70);
  // Makes a check box whose click calls the given method of this window; both boxes of the group
  // go through it.
  auto coche = [this](QWidget* parent, const char* nom, const char* cle, int yc,
                      void (TFicheMultiCalcul::*gestionnaire)()) {
    auto* b = new TXeSkinCheckBox(parent);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(Traduire(cle));
    b->setGeometry(10, yc, 280, 20);
    b->OnClick = [this, gestionnaire](TXeCustomCBRB&) { (this->*gestionnaire)(); };
    return b;
  };
  BoutonSuperposition = coche(Option, "BoutonSuperposition", "FicmcalcSuperposerCoursQuinzaine",
                              20, &TFicheMultiCalcul::BoutonSuperpositionClick);
  LaisserDemiHeureStupide = coche(Option, "LaisserDemiHeureStupide", "FicmcalcLaisserDemiHeureStup",
                                  42, &TFicheMultiCalcul::LaisserDemiHeureStupideClick);

  GroupBoxRappel = new TXeSkinGroupBox(c);
  GroupBoxRappel->setObjectName(QStringLiteral("GroupBoxRappel"));
  GroupBoxRappel->SetCaption(" " + Traduire("FicmcalcGroupBoxRappel") + " ");
  GroupBoxRappel->setGeometry(xd, 172, 300, 68);
  Demipension = ControlesFiches::Label(GroupBoxRappel, "Demipension", "", QRect(10, 20, 200, 18));
  DemiPensionEtat =
      ControlesFiches::Label(GroupBoxRappel, "DemiPensionEtat", "", QRect(210, 20, 80, 18));
  Repartition = ControlesFiches::Label(GroupBoxRappel, "Repartition", "", QRect(10, 42, 200, 18));
  RepartitionEtat =
      ControlesFiches::Label(GroupBoxRappel, "RepartitionEtat", "", QRect(210, 42, 80, 18));

  // The file box goes below whichever column reaches lower, since the left one varies with the
  // grid.
  const int y3 = std::max(BtnDefault->geometry().bottom(), GroupBoxRappel->geometry().bottom()) + 10;
  // The file box starts at x = 10, so this width makes it end at xd + 300, level with the boxes
  // above. With a grid 590 wide, the panel's right() is 599, xd is 611, the width is 901 and the
  // client area is 921.
  const int largeur = xd + 300 - 10;
  GroupBox3 = new TXeSkinGroupBox(c);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->SetCaption(" " + Traduire("FicmCalcGroupBox3") + " ");
  GroupBox3->setGeometry(10, y3, largeur, 76);
  LabelNomFichier = ControlesFiches::Label(GroupBox3, "LabelNomFichier",
                                           Traduire("FicmcalcFichierResultatEnregistreSous"),
                                           QRect(10, 22, 180, 20));
  GBFichierResultat = new TXebsSkinEdit(GroupBox3);
  GBFichierResultat->setObjectName(QStringLiteral("GBFichierResultat"));
  GBFichierResultat->setGeometry(190, 20, 300, 22);
  // Each change of the text, typed or set by code, updates NomFichier; FormShow blocks the signal
  // where it doesn't want this.
  connect(GBFichierResultat, &QLineEdit::textChanged, this, [this] { GBFichierResultatChange(); });
  Label3 = ControlesFiches::Label(GroupBox3, "Label3", Traduire("FicmcalcDansLeChemin"),
                                  QRect(10, 48, 180, 20));
  CheminRepertoire = ControlesFiches::Label(GroupBox3, "CheminRepertoire", "",
                                            QRect(190, 48, largeur - 330, 20));
  ButtonChoixRepertoire =
      ControlesFiches::Bouton(GroupBox3, "ButtonChoixRepertoire", Traduire("FicmcalcParcourir"), 0,
                              QRect(largeur - 130, 46, 120, 24));
  connect(ButtonChoixRepertoire, &QPushButton::clicked, this,
          [this] { ButtonChoixRepertoireClick(); });

  const int yb = GroupBox3->geometry().bottom() + 10;
  BoutonLancerCalcul =
      ControlesFiches::Bouton(c, "BoutonLancerCalcul", Traduire("FicmcalcLancerCalcul"), 0,
                              QRect(largeur - 360, yb, 200, 26));
  BoutonAnnuler = ControlesFiches::Bouton(c, "BoutonAnnuler", Traduire("FicmcalcAnnuler"), 0,
                                          QRect(largeur - 150, yb, 160, 26));
  connect(BoutonLancerCalcul, &QPushButton::clicked, this, [this] { BoutonLancerCalculClick(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  SetClientSize(largeur + 20, yb + 36);

  // The title's help button brings the explanations back.
  SetAide(true);
  OnAide = [this] { RevenirautexteClick(); };
  // The window opens on the explanations if the shared criteria are the standard ones, and
  // directly on the grid if they have been changed. AfficherMode, called last, applies the choice.
  modeInformation_ = WinBoucl::CriteresStandard(WinBoucl::Criteres);
  const std::string base = NetBases::FichierCourant;
  Repertoire = FIO::Dossier(base);
  // The extension, dot included, is cut off the base's name and replaced: a base "essai.abc" gives
  // "essai.RES".
  NomFichier = FIO::NomSeul(base.substr(0, base.size() - FIO::Extension(base).size())) + ".RES";
  AfficherMode();
}

// Once this destructor has ended, a hide event no longer reaches this class's hideEvent. A window
// destroyed while shown must therefore undo FormShow here, while its child controls still exist.
TFicheMultiCalcul::~TFicheMultiCalcul() {
  if (montree_) FormHide();
}

// Maps a grid row to a criterion number, rows counting from 1 below the title. Rows 1 to 3 keep
// their number, rows 4 to 6 give 5 to 7 and a later row gives 9. Criterion 4 is left out of the
// grid because the launch sets its range from the base's weight.
int TFicheMultiCalcul::CritereDeLigne(int ligne) {
  if (ligne <= 3) return ligne;
  if (ligne <= 6) return ligne + 1;
  return 9;
}

std::string TFicheMultiCalcul::TexteCellule(int ligne, int colonne) const {
  const TCritereMultiCalcul& k = M::Critere(CritereDeLigne(ligne));
  switch (colonne) {
    case 1:
      return k.Libelle;
    case 2:
      return std::to_string(k.Debut);
    case 3:
      return std::to_string(k.Fin);
    case 4:
      return std::to_string(k.Pas);
    case 5:
      // The count is a double; the cast keeps decimals out of the cell. An inverted range shows 0.
      return std::to_string(static_cast<std::int64_t>(M::NombreValeurs(k)));
    default:
      return std::to_string(k.ValeurCourante);
  }
}

// The button's caption names what its next click will do, so it must change together with the mode
// that BtnDefaultClick tests.
void TFicheMultiCalcul::AfficherMode() {
  PanelInfo->setVisible(modeInformation_);
  PanelInfo->raise();
  BtnDefault->SetCaption(
      Traduire(modeInformation_ ? "FicmcalcPersonnaliser" : "FicMCalcValeursStandard"));
}

// The montree_ flag makes FormShow run once per showing, and hideEvent and the destructor use it
// to run FormHide just as often.
void TFicheMultiCalcul::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montree_) FormShow();
}

void TFicheMultiCalcul::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

// When FormCloseQuery refuses, the event is ignored: the window stays open and, though set to be
// deleted on close, is not freed.
void TFicheMultiCalcul::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  e->ignore();
}

// Brings the window up to date with the current base at each showing: reminders, boxes, total,
// file name and folder. What Desactiver disables here stays disabled until FormHide calls
// Reactiver, so no way out may bypass FormHide.
void TFicheMultiCalcul::FormShow() {
  montree_ = true;
  minuteries_.emplace();
  CriteresModifies = false;
  desactivees_.Desactiver(this);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const bool demiPension = infos.DemiPension.DemiPension != 0;
  // The spread over the services counts as active only when half-board itself is active.
  const bool repartition = demiPension && infos.DemiPension.Repartition != 0;
  Demipension->setText(VersQString(Traduire("FicmcalcDemiPension")));
  DemiPensionEtat->setText(VersQString(Traduire(demiPension ? "FicmcalcActive" : "FicmcalcInactive")));
  M::Gras(DemiPensionEtat, demiPension);
  Repartition->setText(VersQString(Traduire("FicmcalcRepartition")));
  RepartitionEtat->setText(VersQString(Traduire(repartition ? "FicmcalcActif" : "FicmcalcInactif")));
  M::Gras(RepartitionEtat, repartition);
  AfficherTotal();
  // A negative weight shows as a ticked box. The state is set without notification because the
  // click handlers write to the base: a weight of its own would be replaced by the standard one
  // just by opening the window.
  LaisserDemiHeureStupide->SetCheckedSansNotification(infos.PoidsCriteres[4] < 0);
  BoutonSuperposition->SetCheckedSansNotification(infos.PoidsCriteres[10] < 0);
  const std::string base = NetBases::FichierCourant;
  const std::string sansExtension = base.substr(0, base.size() - FIO::Extension(base).size());
  {
    // The signal is blocked because NomFichier is set directly just below; the field shows the
    // name without its extension, NomFichier has it.
    const QSignalBlocker bloque(GBFichierResultat);
    GBFichierResultat->SetText(FIO::NomSeul(sansExtension));
  }
  NomFichier = FIO::NomSeul(sansExtension) + ".RES";
  // The folder last used is kept in the session settings. When none is kept yet, the base's own
  // folder is taken and recorded at once.
  std::string dossier = Registre::LireSession("Base RES");
  if (dossier.empty()) {
    dossier = FIO::Dossier(base);
    Registre::EcrireSession("Base RES", dossier);
  }
  Repertoire = dossier;
  CheminRepertoire->setText(VersQString(dossier));
  Jauge1->SetMinValue(0);
  Jauge1->SetValue(0);
  TempsEstime->clear();
  DonnerFocusLancement();
}

// Undoes FormShow. It is reached from hideEvent or from the destructor, and clears montree_ first
// so that it can't run twice for one showing.
void TFicheMultiCalcul::FormHide() {
  montree_ = false;
  minuteries_.reset();
  modeInformation_ = true;
  AfficherMode();
  desactivees_.Reactiver();
}

void TFicheMultiCalcul::DonnerFocusLancement() {
  if (BoutonLancerCalcul->isEnabled()) BoutonLancerCalcul->setFocus();
}

// Messages are still handled during a series, so the controls that could change its criteria or
// file, or start a second one, are disabled. BoutonAnnuler is not among them: it is the way to
// stop the run.
void TFicheMultiCalcul::DefinirEnCours(bool enCours) {
  if (enCours_ == enCours) return;
  enCours_ = enCours;
  for (QWidget* w : {static_cast<QWidget*>(BoutonLancerCalcul),
                     static_cast<QWidget*>(GrilleCriteres),
                     static_cast<QWidget*>(BoutonSuperposition), static_cast<QWidget*>(BtnDefault),
                     static_cast<QWidget*>(GBFichierResultat),
                     static_cast<QWidget*>(LaisserDemiHeureStupide),
                     static_cast<QWidget*>(ButtonChoixRepertoire)})
    w->setEnabled(!enCours);
  SetAide(!enCours);
}

// Looks at the whole set of criteria, those without a grid row included.
bool TFicheMultiCalcul::CriteresValides() {
  for (const TCritereMultiCalcul& k : WinBoucl::Criteres)
    if (k.Fin < k.Debut) return false;
  return true;
}

// The number of calculations is the product of the counts: 3, 4 and 6 values with a single value
// elsewhere give 72. A double is used so that wide ranges can't overflow. This method may disable
// the launch button but never enables it, so callers enable it first and call this afterwards.
void TFicheMultiCalcul::AfficherTotal() {
  double total = 1;
  for (const TCritereMultiCalcul& k : WinBoucl::Criteres) {
    // A step that is not positive gives no count.
    if (k.Pas <= 0 && k.Fin >= k.Debut) {
      total = -1;
      break;
    }
    total *= M::NombreValeurs(k);
  }
  if (total > M::MaximumAffiche || total < 0 || WinBoucl::MultiCalculEnCours) {
    M::Couleur(LabValTotal, Qt::red);
    Jauge1->SetMaxValue(M::MaximumAffiche);
    if (total < 0)
      LabValTotal->setText(QStringLiteral("????"));
    else if (total < 4294967295.0)
      LabValTotal->setText(QString::number(static_cast<std::int64_t>(total)));
    else
      LabValTotal->setText(QStringLiteral(">>>>"));
    // The launch is refused for an unknown or too large total, and also while
    // WinBoucl::MultiCalculEnCours says a series is running.
    BoutonLancerCalcul->setEnabled(false);
    return;
  }
  M::Couleur(LabValTotal, Qt::black);
  LabValTotal->setText(QString::number(static_cast<std::int64_t>(total)));
  // One gauge unit per calculation, matching the number AfficherAvancement receives.
  Jauge1->SetMaxValue(static_cast<std::int32_t>(total));
}

void TFicheMultiCalcul::EditerCellule(TZemCustomList& liste, int colonne, int ligne) {
  // The grid counts columns from 0 and the criteria code from 1: the grid's column 3 is c = 4, the
  // step. The input helper below still gets the grid's own number.
  const int c = colonne + 1;
  if (c < 2 || c > 4 || enCours_) return;
  std::string texte = TexteCellule(ligne, c);
  TypeToucheDeValidation touche = tvAucune;
  if (Saisies::SaisirTexteCelluleListe(liste, Saisies::stEntier, colonne, ligne, 4, true, true,
                                       nullptr, touche, texte))
    ValiderSaisie(ligne, c, texte);
}

// Applies a typed value and keeps two rules that the counts rely on: the step stays positive and
// the start never passes the end.
void TFicheMultiCalcul::ValiderSaisie(int ligne, int colonne, const std::string& texte) {
  std::string t = texte;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // strtol skips leading blanks but not trailing ones, hence the trimming above. The end pointer
  // must then be at the end of the text: "12 " gives 12, while "12a" stops at the "a" and is
  // dropped.
  char* fin = nullptr;
  const long v = std::strtol(t.c_str(), &fin, 10);
  // A text that is not an integer changes nothing.
  if (t.empty() || fin == nullptr || *fin != '\0' || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max())
    return;
  const auto valeur = static_cast<std::int32_t>(v);
  TCritereMultiCalcul& k = M::Critere(CritereDeLigne(ligne));
  if (colonne == 4) {
    // The step divides in NombreValeurs, so 0 or less is refused with a message and the former
    // step stays.
    if (valeur <= 0) {
      M::Information(Traduire("FicmcalcPasStrictementPositif"));
      return;
    }
    k.Pas = valeur;
  } else if (colonne == 2) {
    // With a range of 10 to 50, typing 80 as the start gives 80 to 80, a single value.
    k.Debut = valeur;
    // A start past the end makes the range that one value.
    if (k.Debut > k.Fin) k.Fin = k.Debut;
  } else if (colonne == 3) {
    k.Fin = valeur;
    // The same rule from the other side: with 10 to 50, typing 5 as the end gives 5 to 5.
    if (k.Fin < k.Debut) k.Debut = k.Fin;
  } else {
    return;
  }
  // The order matters: the button is enabled for valid ranges, then AfficherTotal can disable it
  // again if the total is too large.
  BoutonLancerCalcul->setEnabled(CriteresValides());
  AfficherTotal();
  CriteresModifies = true;
  // A range typed is the user's: the base no longer sets criterion 9's.
  if (colonne == 2 || colonne == 3) WinBoucl::CriteresPersonnalises = true;
  GrilleCriteres->Invalider();
}

// Checks the name and the file, locks the window, runs the series within this call and unlocks it
// again. Each refusal returns before anything has been locked.
void TFicheMultiCalcul::BoutonLancerCalculClick() {
  if (enCours_) return;
  Repertoire = DepuisQString(CheminRepertoire->text());
  const std::string nom = GBFichierResultat->Text();
  if (nom.find_first_of(M::Interdits) != std::string::npos) {
    // The characters listed with a blank after the backslash.
    std::string liste = "\\ ";
    liste += std::string(M::Interdits + 1);
    M::Information(Traduire("FicMCalcPasCeCaractere") + "\r" + liste);
    return;
  }
  // The path uses NomFichier and not the field's text, because it carries the extension. If the
  // field has been emptied, it still holds the last name that wasn't empty.
  const std::string chemin = FIO::JoindreChemin(Repertoire, NomFichier);
  if (FluxFichier::Existe(chemin) &&
      VclDialogue::AfficherMessage(true, Traduire("FicmcalcfichierExisteDeja"), "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  BoutonLancerCalcul->setEnabled(false);
  BoutonAnnuler->SetCaption(Traduire("FicmcalcArreterCalcul"));
  // Criterion 4 has no row in the grid: its range becomes the single value of the base's weight
  // with the sign turned, so a weight of -50 gives 50 to 50 and multiplies the total by 1.
  TCritereMultiCalcul& quatre = M::Critere(4);
  quatre.Debut = quatre.Fin = -WinPreference::InfosBaseCourante().PoidsCriteres[4];
  DefinirEnCours(true);
  // A stop request left over from before must not end the new series at its first check.
  DemandeInterruption = false;
  // Shared by the normal end and the exception path, so that a failed series doesn't leave the
  // window locked. AfficherTotal comes last because it may have to disable the button that was
  // just enabled.
  auto terminer = [this] {
    DefinirEnCours(false);
    Jauge1->SetValue(0);
    TempsEstime->clear();
    BoutonLancerCalcul->setEnabled(true);
    BoutonAnnuler->SetCaption(Traduire("FicmcalcFermer"));
    AfficherTotal();
  };
  try {
    // The window is passed as the host: during Lancer the series calls back AfficherAvancement,
    // InterruptionDemandee and the others on it.
    TMultiCalcul serie(WinBoucl::Criteres, *this);
    serie.Lancer(chemin);
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
}

// The button has two roles. During a series it only raises the flag that InterruptionDemandee
// reads, so the run ends when the series next asks; otherwise it clears the current values shown
// in the last column and closes the window.
void TFicheMultiCalcul::BoutonAnnulerClick() {
  if (enCours_) {
    DemandeInterruption = true;
    return;
  }
  for (TCritereMultiCalcul& k : WinBoucl::Criteres) k.ValeurCourante = 0;
  // Hiding comes first, so FormHide has already given back what FormShow disabled when the close
  // frees the window.
  hide();
  close();
}

// In information mode the button uncovers the grid and leaves the criteria alone; in the grid it
// resets them.
void TFicheMultiCalcul::BtnDefaultClick() {
  if (modeInformation_) {
    modeInformation_ = false;
    AfficherMode();
  } else {
    WinBoucl::InitialiserCriteres();
    GrilleCriteres->Invalider();
    AfficherTotal();
    CriteresModifies = true;
    // The button may be disabled from an earlier total that was too large. It is enabled again,
    // then AfficherTotal has the last word.
    BoutonLancerCalcul->setEnabled(true);
    AfficherTotal();
  }
  DonnerFocusLancement();
}

void TFicheMultiCalcul::RevenirautexteClick() {
  if (!modeInformation_) {
    modeInformation_ = true;
    AfficherMode();
    DonnerFocusLancement();
  }
  DemanderPeintureTitre();
}

// Writes to the current base's weights at once, with no step to confirm it. FormShow reads the
// same weight back and ticks the box when it is below zero.
void TFicheMultiCalcul::BoutonSuperpositionClick() {
  WinPreference::InfosBaseCourante().PoidsCriteres[10] =
      BoutonSuperposition->Checked() ? WinBoucl::PoidsStandard[10] : 0;
  CriteresModifies = true;
}

// The weight written here is the one the launch turns into criterion 4's range. Unticked, it is 0
// and the criterion runs with the single value 0.
void TFicheMultiCalcul::LaisserDemiHeureStupideClick() {
  WinPreference::InfosBaseCourante().PoidsCriteres[4] =
      LaisserDemiHeureStupide->Checked() ? WinBoucl::PoidsStandard[4] : 0;
}

// Keeps NomFichier in step with the field. An empty text is ignored, so the last name stays. The
// extension is compared in capitals: "essai.res" is kept as typed, while "essai.v2" becomes
// "essai.v2.RES".
void TFicheMultiCalcul::GBFichierResultatChange() {
  const std::string texte = GBFichierResultat->Text();
  if (texte.empty()) return;
  std::string extension = FIO::Extension(texte);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can give.
  for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  NomFichier = extension == ".RES" ? texte : texte + ".RES";
}

// The file chooser is a service that may not be installed; then, as when the user cancels, only
// the focus moves.
void TFicheMultiCalcul::ButtonChoixRepertoireClick() {
  std::string chemin = FIO::JoindreChemin(FIO::Dossier(NetBases::FichierCourant), NomFichier);
  if (WinFichier::Services.ChoisirFichier &&
      WinFichier::Services.ChoisirFichier(
          {Traduire("FicMCalcChoixChemin"), FIO::Dossier(NetBases::FichierCourant),
           Traduire("FicMCalcIntituléFichier") + " (*.res)|*.res;*.RES;*.Res", false},
          chemin) &&
      !chemin.empty()) {
    // Setting the text fires the field's change signal, which updates NomFichier, so only the
    // folder is left to set here.
    GBFichierResultat->SetText(FIO::NomSeul(chemin));
    Repertoire = FIO::Dossier(chemin);
    CheminRepertoire->setText(VersQString(Repertoire));
    // The folder is recorded so that FormShow proposes it the next time.
    Registre::EcrireSession("Base RES", Repertoire);
  }
  DonnerFocusLancement();
}

// The series' host: the pending messages go through at its calls only.

void TFicheMultiCalcul::AfficherAvancement(std::int32_t nombreCalcules,
                                           const TCriteresMultiCalcul& criteres) {
  // Only the current values are copied into the shared criteria, which the grid draws from; the
  // ranges and steps the user set are left as they are.
  for (std::size_t c = 0; c < criteres.size(); ++c)
    WinBoucl::Criteres[c].ValeurCourante = criteres[c].ValeurCourante;
  Jauge1->SetValue(nombreCalcules);
  GrilleCriteres->Invalider();
  Noyau::TraiterMessages();
}

void TFicheMultiCalcul::AfficherTempsRestant(const std::string& texte) {
  TempsEstime->setText(VersQString(texte));
  Noyau::TraiterMessages();
}

// Pending messages are handled first, so that a click on the stop button still waiting is seen by
// this very call. The flag is cleared once read: one click is reported once.
bool TFicheMultiCalcul::InterruptionDemandee() {
  Noyau::TraiterMessages();
  const bool demande = DemandeInterruption;
  DemandeInterruption = false;
  return demande;
}

// Any answer but Yes counts as No, including a dialog closed without choosing.
int TFicheMultiCalcul::Confirmer(const char* cle) {
  return VclDialogue::AfficherMessage(true, Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes
             ? ReponseOui
             : ReponseNon;
}

// The details of a single placement are not shown, as the gauge counts whole calculations. The
// call still serves to keep the window drawn and the stop button answering.
void TFicheMultiCalcul::AfficherProgression(const TProgressionCalcul&) {
  Noyau::TraiterMessages();
}

namespace FicMCalc {

// Null when no window exists; a window that was closed may still be returned until it is freed.
TFicheMultiCalcul* Fiche() { return M::FicheOuverte(); }

void AfficherMultiCalcul() {
  QPointer<TFicheMultiCalcul>& fiche = M::FicheOuverte();
  if (fiche && fiche->isVisible()) return;
  // A window closed waits to be freed: it is freed before another is made.
  delete fiche.data();
  fiche = new TFicheMultiCalcul(QApplication::activeWindow());
  // Closing frees the window, and the QPointer then becomes null without further code.
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  fiche->show();
}

// The entry point that guards the series: with unsaved changes in the base it tells the user to
// save and opens nothing. AfficherMultiCalcul does not make this check itself.
void LancerMultiCalcul() {
  if (MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante)) {
    M::Information(Traduire("FicMenusEnregistrezAvantMulticalculateur"));
    return;
  }
  AfficherMultiCalcul();
}

void Initialiser() { Traduction::AjouterTextes(M::TextesFicMCalc); }

// Frees a window still there; if it is shown, its destructor runs FormHide. Deleting a null
// pointer does nothing, so no test is needed.
void Finaliser() {
  QPointer<TFicheMultiCalcul>& fiche = M::FicheOuverte();
  delete fiche.data();
  fiche = nullptr;
}

}  // namespace FicMCalc
}  // namespace zem
