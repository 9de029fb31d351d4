/*
 * Runs the automatic placement of courses from a modal window that launches a run, follows it and
 * interrupts it. Showing the window creates the run object calcul_ with the window itself as host;
 * a launch copies the module's settings into the run's options and calls Lancer, which calls back
 * here for progress, passes and stop requests. Those callbacks let pending messages through, so a
 * click on the cancel button is handled in the middle of Lancer and leaves flags for the run to
 * read. EtatFiche decides what that click does, so each pass must set it and put it back. Hiding
 * the window drops the run object and gives the other windows back.
 */
#include "solver/placement/windows/FicCalcu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <chrono>
#include <limits>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/SemainesEvaluees.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/placement/windows/FicPreferencesPlacement.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// A text with places to fill must keep the number, order and kind of its places in step with its
// TraduireFormat call. The counts of work are 64-bit and go in as text, hence %s, while counts of
// courses such as the failures go in as integers, hence %d.
const Traduction::TTexte TextesFicCalcu[] = {
    {"FicCalcuTitre", "Placement automatique"},
    {"FicCalcuInformations", "Informations"},
    {"FicCalcuPreferences", "Préférences"},
    {"FicCalcuCriteres", "Critères"},
    {"FicCalcuMemoInfo",
     "Le calcul place les cours extraits qui ne sont pas encore placés, les plus difficiles "
     "d'abord, à la meilleure place que leur laissent les contraintes et les préférences. "
     "Pour faire de la place à un cours difficile, il peut retirer de la grille des cours "
     "placés qui ne sont pas verrouillés et les replacer ensuite, ailleurs si besoin ; un cours "
     "retiré qui ne trouve plus de place finit en échec. Les cours verrouillés ne bougent pas."},
    {"FicCalcuMemoInfoSuite",
     "Vous pouvez l'interrompre à tout moment : les cours placés à ce moment le restent, et un "
     "nouveau calcul reprend les cours qui restent à placer, y compris ceux que le calcul "
     "avait retirés de la grille."},
    {"FicCalcuOptions", "Options"},
    {"FicCalcuArretPremierEchec", "S'arrêter au premier cours en échec"},
    {"FicCalcuResoudreEchec", "Rechercher une solution pour les cours en échec"},
    {"FicCalcuRappelParametre", "Rappel des paramètres"},
    {"FicCalcuDemiPension", "Demi-pension"},
    {"FicCalcuMaximaDemiPension", "Maxima de la demi-pension respectés"},
    {"FicCalcuRecreations", "Récréations"},
    {"FicCalcuSites", "Sites distants"},
    {"FicCalcuEtatAvancement", "État d'avancement"},
    {"FicCalcuPanelCours", "Cours"},
    {"FicCalcuExtraits", "Extraits"},
    {"FicCalcuTous", "Tous"},
    {"FicCalcuDeLaPeriode", "De la période"},
    {"FicCalcuEnEchec", "En échec"},
    {"FicCalcuVerrouilles", "Verrouillés"},
    {"FicCalcuPlaces", "Placés"},
    {"FicCalcuNonPlaces", "Non placés"},
    {"FicCalcuReclassementCours", "Réévaluation des cours"},
    {"FicCalcuPlacementCours", "Placement des cours"},
    {"FicCalcuResolution", "Recherche de solution"},
    {"FicCalcuReinitFamilleCoursDeplaces",
     "Vider la famille des cours déplacés au prochain placement"},
    {"FicCalcuBtnFermer", "Fermer"},
    {"FicCalcuLancerCalcul", "Lancer le calcul"},
    {"FicCalcuPersonnaliserCriteres", "Personnaliser les critères"},
    {"FicCalcuInterrompre", "Interrompre"},
    {"FicCalcuPlacementsNonEcrits",
     "Les placements du calcul n'ont pas pu être enregistrés dans la base : elle est restée "
     "telle qu'elle était avant le calcul."},
    {"FicCalcuLabelTitre", "Placement automatique des cours extraits sur toute l'année"},
    {"FicCalcuLabelTitrePeriode", "Placement automatique des cours extraits sur la période"},
    {"FicCalcuPasseResoluteur", "Recherche de solution pour un cours en échec"},
    // What a run that leaves courses without a place says at its end.
    {"FicCalcuBilanBorneTours",
     "Le calcul s'est arrêté avant d'avoir placé tous les cours : des cours se délogeaient les "
     "uns les autres sans se stabiliser."},
    {"FicCalcuBilanDelai", "Le calcul s'est arrêté au bout du temps qui lui était donné."},
    {"FicCalcuBilanBudget",
     "Le calcul s'est arrêté au bout du travail qui lui était donné, au meilleur état qu'il avait "
     "atteint."},
    // How the last run spent its budget of work, below the information.
    {"FicCalcuTravail", "Travail du dernier calcul : %s évaluations de cours sur %s permises."},
    {"FicCalcuTravailSansBudget", "Travail du dernier calcul : %s évaluations de cours."},
    {"FicCalcuTravailEpuise", "Le budget d'évaluations est épuisé : le calcul s'est arrêté là."},
    {"FicCalcuCoursDecoupes",
     "Le calcul a placé des cours différemment selon les périodes et en a fait un cours par "
     "période : la base compte %d cours de plus, que le prochain calcul comptera."},
    {"FicCalcuTravailTours", "Tours de calcul : %d, dont %s évaluations pour les reprises."},
    {"FicCalcuTravailEtape", "- %s : %s évaluations, %s cours retirés, %s cours placés."},
    {"FicCalcuEtapePlacement", "Placement"},
    {"FicCalcuEtapeReevaluation", "Réévaluation et replacement"},
    {"FicCalcuEtapeResolution", "Recherche de solution"},
    {"FicCalcuEtapeChaines", "Chaînes de déplacements"},
    {"FicCalcuEtapeOptimisation", "Optimisation"},
    {"FicCalcuBilanPremierEchec", "Le calcul s'est arrêté au premier cours en échec."},
    {"FicCalcuBilanUnEchec", "1 cours n'a pas trouvé de place : il est en échec."},
    {"FicCalcuBilanEchecs", "%d cours n'ont pas trouvé de place : ils sont en échec."},
    {"FicCalcuBilanResteAPlacer", "%d cours restent à placer."},
    {"FicCalcuBilanCauses", "Ce qui les en empêche :"},
    {"FicCalcuCauseCapacite", "%s a plus d'heures de cours que de places dans sa semaine."},
    {"FicCalcuCauseIndisponibilites",
     "%s a plus d'heures de cours que de places hors de ses indisponibilités."},
    {"FicCalcuCauseAutres",
     "%s ne peut pas tenir tous ses cours avec ses maxima, ses jours libres, ses demi-journées "
     "ou ses poids pédagogiques."},
    {"FicCalcuCausesSuivantes", "et %d autres ressources dans le même cas."},
    {"FicCalcuLaClasse", "La classe %s"},
    {"FicCalcuLeProfesseur", "Le professeur %s"},
    {"FicCalcuLaSalle", "La salle %s"},
    {"FicCalcuBilanSansCause",
     "L'analyseur de contraintes (menu Placement) cherche ce qui les empêche de trouver une "
     "place."},
    {"FicCalcuOptimisation", "Optimisation du placement"},
    {"FicCalcuConfirmArretResoluteur",
     "Voulez-vous interrompre le calcul ?\n"
     "Oui : le calcul s'arrête.\n"
     "Non : seule la recherche de solution en cours s'arrête, le calcul continue."},
    // The confirmations the run asks by their keys.
    {"WinCalcuVVInterromprePlacementAutomatique",
     "Voulez-vous vraiment interrompre le placement automatique ?"},
    {"WinCalcuInterromprePhaseOptim", "Voulez-vous interrompre l'optimisation du placement ?"},
    {"WinCousinInterromprePlacementAutomatique",
     "Voulez-vous vraiment interrompre le placement automatique ?"},
};

using Traduction::Traduire;
using Traduction::TraduireFormat;

// A text between blanks (a group box's caption).
std::string Encadre(const std::string& texte, const char* avant, const char* apres = " ") {
  // Encadre("Options", " ") gives " Options ": the blanks keep the caption off the frame. The box
  // about moved courses passes an empty last argument and gets leading blanks only.
  std::string s(avant);
  s += texte;
  s += apres;
  return s;
}

QLabel* Libelle(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  return ControlesFiches::Label(parent, nom, texte, place);
}

// A counter, right-aligned in its column.
QLabel* Compteur(QWidget* parent, const char* nom, const QRect& place) {
  // The "0" stands only until AfficherCompteurs writes the real count.
  QLabel* l = Libelle(parent, nom, "0", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// A label's palette can't be changed in place, so a copy is altered and set back. Only the text
// colour changes.
void Couleur(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// Milliseconds since the first call, which fixes the origin. The steady clock keeps a change of
// the system time from shortening or stretching a resolution pass.
std::int32_t TicsParDefaut() {
  using namespace std::chrono;
  static const steady_clock::time_point debut = steady_clock::now();
  const auto ms = duration_cast<milliseconds>(steady_clock::now() - debut).count();
  // The count stays in 0 to 2147483647 and then starts again from 0, after a little under 25 days:
  // 2147483647 is kept, 2147483648 gives 0. The modulus is worked out in 64 bits because the
  // maximum plus one doesn't fit in 32.
  return static_cast<std::int32_t>(ms % (std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1));
}

FicCalcu::TServices ServicesParDefaut() {
  FicCalcu::TServices s;
  s.Tics = &TicsParDefaut;
  return s;
}

// A resource named as the end of a run names it, and what keeps its
// courses out of its week.
std::string TexteCause(std::uint8_t genre, std::uint32_t numero, CalculDeLaBase::TNatureCause nature) {
  std::string nom;
  // A kind that is neither a teacher nor a room is named as a class, here and in the default case
  // below.
  const char* cle = "FicCalcuLaClasse";
  switch (genre) {
    case GenreProfesseur: {
      cle = "FicCalcuLeProfesseur";
      nom = WinProfesseur::Unite().Valeur(numero, &TProfesseur::Nom);
      const std::string prenom = WinProfesseur::Unite().Valeur(numero, &TProfesseur::Prenom);
      // The blank goes in with the first name, so a teacher without one gets no trailing blank
      // inside the sentence.
      if (!prenom.empty()) nom += " " + prenom;
      break;
    }
    case GenreSalle:
      cle = "FicCalcuLaSalle";
      nom = WinSalle::Unite().Valeur(numero, &TSalle::Nom);
      break;
    default:
      nom = WinClasse::Unite().Valeur(numero, &TClasse::Nom);
      break;
  }
  // The sentence is built in two steps. A class "6A" first gives "La classe 6A", which then fills
  // the %s of the cause: "La classe 6A a plus d'heures de cours que de places dans sa semaine."
  const std::string sujet = TraduireFormat(cle, nom);
  switch (nature) {
    case CalculDeLaBase::TNatureCause::Capacite:
      return TraduireFormat("FicCalcuCauseCapacite", sujet);
    case CalculDeLaBase::TNatureCause::Indisponibilites:
      return TraduireFormat("FicCalcuCauseIndisponibilites", sujet);
    default:
      return TraduireFormat("FicCalcuCauseAutres", sujet);
  }
}

// The QPointer goes back to null by itself when the window is destroyed, so AfficherCalcul sets it
// and has nothing to clear, even if the window is left by an exception.
QPointer<TFicheCalcul>& FicheOuverte() {
  static QPointer<TFicheCalcul> fiche;
  return fiche;
}

}  // namespace

// Builds the controls once, with fixed places. What depends on the base, the period or the
// settings is filled in by FormShow, since it can differ from one showing to the next. The tab
// pages must exist before the preference panels are moved into them, and the bottom buttons before
// the window takes its size from them.
TFicheCalcul::TFicheCalcul(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheCalcul"));
  SetCaption(Traduire("FicCalcuTitre"));
  QWidget* c = Client();
  LabelTitre = Libelle(c, "LabelTitre", "", QRect(10, 6, 900, 22));
  QFont titre = LabelTitre->font();
  titre.setBold(true);
  LabelTitre->setFont(titre);

  PageControlReglages = new TXebsSkinPageControl(c);
  PageControlReglages->setObjectName(QStringLiteral("PageControlReglages"));
  PageControlReglages->setGeometry(10, 34, 466, 430);
  TabSheetInfo = new TXebsSkinTabSheet(PageControlReglages, Traduire("FicCalcuInformations"));
  TabSheetInfo->setObjectName(QStringLiteral("TabSheetInfo"));
  TabSheetPreferences =
      new TXebsSkinTabSheet(PageControlReglages, Traduire("FicCalcuPreferences"));
  TabSheetPreferences->setObjectName(QStringLiteral("TabSheetPreferences"));
  TabSheetCriteres = new TXebsSkinTabSheet(PageControlReglages, Traduire("FicCalcuCriteres"));
  TabSheetCriteres->setObjectName(QStringLiteral("TabSheetCriteres"));
  MemoInfo = new QPlainTextEdit(TabSheetInfo);
  MemoInfo->setObjectName(QStringLiteral("MemoInfo"));
  MemoInfo->setReadOnly(true);
  MemoInfo->setGeometry(8, 8, 444, 320);
  MemoInfo->setPlainText(VersQString(Traduire("FicCalcuMemoInfo") + "\n\n" +
                                     Traduire("FicCalcuMemoInfoSuite")));
  BtnPersonnaliserCriteres =
      ControlesFiches::Bouton(TabSheetInfo, "BtnPersonnaliserCriteres",
                              Traduire("FicCalcuPersonnaliserCriteres"), 0, QRect(8, 340, 200, 26));
  connect(BtnPersonnaliserCriteres, &QPushButton::clicked, this,
          [this] { BtnPersonnaliserCriteresClick(); });

  GroupBoxOptions = new TXeSkinGroupBox(c);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(Encadre(Traduire("FicCalcuOptions"), " "));
  GroupBoxOptions->setGeometry(486, 34, 430, 74);
  // Makes a check box whose click runs a method of this window. The handler is passed as a pointer
  // to member and called on the captured window, which is safe to capture because the box is its
  // descendant and goes with it.
  auto coche = [this](QWidget* parent, const char* nom, const std::string& texte,
                      const QRect& place, void (TFicheCalcul::*gestionnaire)()) {
    auto* b = new TXeSkinCheckBox(parent);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(texte);
    b->setGeometry(place);
    b->OnClick = [this, gestionnaire](TXeCustomCBRB&) { (this->*gestionnaire)(); };
    return b;
  };
  CheckBoxArretSur1Echec = coche(GroupBoxOptions, "CheckBoxArretSur1Echec",
                                 Traduire("FicCalcuArretPremierEchec"), QRect(12, 22, 410, 20),
                                 &TFicheCalcul::CheckBoxArretSur1EchecClick);
  CheckBoxResoluteurIntegre = coche(GroupBoxOptions, "CheckBoxResoluteurIntegre",
                                    Traduire("FicCalcuResoudreEchec"), QRect(12, 46, 410, 20),
                                    &TFicheCalcul::CheckBoxResoluteurIntegreClick);

  GroupBoxParametres = new TXeSkinGroupBox(c);
  GroupBoxParametres->setObjectName(QStringLiteral("GroupBoxParametres"));
  GroupBoxParametres->SetCaption(Encadre(Traduire("FicCalcuRappelParametre"), " "));
  GroupBoxParametres->setGeometry(486, 114, 430, 70);
  LabelParamDemiPension = Libelle(GroupBoxParametres, "LabelParamDemiPension",
                                  Traduire("FicCalcuDemiPension"), QRect(12, 22, 200, 18));
  LabelParamMaximaDemiPension =
      Libelle(GroupBoxParametres, "LabelParamMaximaDemiPension",
              Traduire("FicCalcuMaximaDemiPension"), QRect(12, 44, 200, 18));
  LabelParamRecreations = Libelle(GroupBoxParametres, "LabelParamRecreations",
                                  Traduire("FicCalcuRecreations"), QRect(220, 22, 200, 18));
  LabelParamSites = Libelle(GroupBoxParametres, "LabelParamSites", Traduire("FicCalcuSites"),
                            QRect(220, 44, 200, 18));

  PanelResultats = new TXeSkinGroupBox(c);
  PanelResultats->setObjectName(QStringLiteral("PanelResultats"));
  PanelResultats->SetCaption(Encadre(Traduire("FicCalcuEtatAvancement"), " "));
  PanelResultats->setGeometry(486, 190, 430, 274);
  QWidget* r = PanelResultats;
  LabelCours = Libelle(r, "LabelCours", Traduire("FicCalcuPanelCours"), QRect(12, 24, 150, 18));
  LabelCoursExtraits =
      Libelle(r, "LabelCoursExtraits", Traduire("FicCalcuExtraits"), QRect(190, 24, 100, 18));
  LabelCoursTous = Libelle(r, "LabelCoursTous", Traduire("FicCalcuTous"), QRect(300, 24, 110, 18));
  for (QLabel* l : {LabelCours, LabelCoursExtraits, LabelCoursTous}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  LabelCoursExtraits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelCoursTous->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The fields are references to the window's own label pointers, so filling a row of the table in
  // the loop below sets LabelCoursEchecs, LabEchecsExt and the others. That is also why the loop
  // can assign through a const row.
  struct TLigne {
    QLabel*& Legende;
    const char* Nom;
    const char* Cle;
    QLabel*& Extraits;
    const char* NomExtraits;
    QLabel*& Tous;
    const char* NomTous;
  };
  const TLigne lignes[] = {
      {LabelCoursEchecs, "LabelCoursEchecs", "FicCalcuEnEchec", LabEchecsExt, "LabEchecsExt",
       LabEchecsTot, "LabEchecsTot"},
      {LabelCoursVerrous, "LabelCoursVerrous", "FicCalcuVerrouilles", LabVerrousExt,
       "LabVerrousExt", LabVerrousTot, "LabVerrousTot"},
      {LabelCoursPlaces, "LabelCoursPlaces", "FicCalcuPlaces", LabPosesExt, "LabPosesExt",
       LabPosesTot, "LabPosesTot"},
      {LabelCoursNonPlaces, "LabelCoursNonPlaces", "FicCalcuNonPlaces", LabResteExt,
       "LabResteExt", LabResteTot, "LabResteTot"},
  };
  // Four rows 22 apart from 46 fall at 46, 68, 90 and 112; the last ends at 130, above the
  // placement label at 142. A fifth row would run into it.
  int y = 46;
  for (const TLigne& l : lignes) {
    l.Legende = Libelle(r, l.Nom, Traduire(l.Cle), QRect(24, y, 160, 18));
    l.Extraits = Compteur(r, l.NomExtraits, QRect(190, y, 100, 18));
    l.Tous = Compteur(r, l.NomTous, QRect(300, y, 110, 18));
    y += 22;
  }
  Couleur(LabEchecsExt, Qt::red);
  Couleur(LabEchecsTot, Qt::red);
  LabelPlacement = Libelle(r, "LabelPlacement", Traduire("FicCalcuPlacementCours"),
                           QRect(12, 142, 400, 18));
  GaugeCalculateur = new TXebsSkinGauge(r);
  GaugeCalculateur->setObjectName(QStringLiteral("GaugeCalculateur"));
  GaugeCalculateur->ShowProgressText = true;
  GaugeCalculateur->setGeometry(12, 162, 406, 18);
  LabelReclassement = Libelle(r, "LabelReclassement", Traduire("FicCalcuReclassementCours"),
                              QRect(12, 190, 300, 18));
  LabelAReclasser = Libelle(r, "LabelAReclasser", "", QRect(318, 190, 100, 18));
  LabelAReclasser->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelResolution = Libelle(r, "LabelResolution", Traduire("FicCalcuResolution"),
                            QRect(12, 218, 400, 18));
  JaugeResolution = new TXebsSkinGauge(r);
  JaugeResolution->setObjectName(QStringLiteral("JaugeResolution"));
  JaugeResolution->setGeometry(12, 238, 406, 14);

  CheckBoxFamilleCoursDeplaces =
      coche(c, "CheckBoxFamilleCoursDeplaces",
            Encadre(Traduire("FicCalcuReinitFamilleCoursDeplaces"), "  ", ""),
            QRect(10, 474, 460, 22), &TFicheCalcul::CheckBoxFamilleCoursDeplacesClick);
  BoutonLancerCalcul = ControlesFiches::Bouton(c, "BoutonLancerCalcul",
                                               Traduire("FicCalcuLancerCalcul"), 0,
                                               QRect(676, 472, 120, 26));
  BoutonAnnuler = ControlesFiches::Bouton(c, "BoutonAnnuler", Traduire("FicCalcuBtnFermer"), 0,
                                          QRect(806, 472, 110, 26));
  connect(BoutonLancerCalcul, &QPushButton::clicked, this, [this] { BoutonLancerCalculClick(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });

  // The preferences and the weights: the panels of the preferences form,
  // which this window owns.
  Preferences = new TFichePreferencesPlacement(this);
  // The panels leave the preferences form and belong to the tab pages from here on. Qt hides a
  // widget when its parent changes, so each one needs its show() after the move. The form object
  // stays, because its methods still fill the panels and answer for the weights.
  Preferences->PanelPreferences->setParent(TabSheetPreferences);
  Preferences->PanelPreferences->move(0, 0);
  Preferences->PanelPreferences->show();
  Preferences->PanelCriteres->setParent(TabSheetCriteres);
  Preferences->PanelCriteres->move(8, 8);
  Preferences->PanelCriteres->show();
  // The criteria page stays hidden as long as the weights are the standard ones;
  // BtnPersonnaliserCriteresClick brings it back on request.
  PageControlReglages->setTabVisible(TabSheetCriteres->PageIndex(),
                                     !Preferences->CriteresParDefaut());
  // The height follows the close button: with a top of 472 and a height of 26, QRect's bottom() is
  // 497, so the client area is 505 high.
  SetClientSize(926, BoutonAnnuler->geometry().bottom() + 8);
}

// Once this destructor has ended, a hide event no longer reaches this class's hideEvent, so the
// clean-up has to be done here. FormHide clears montree_, which keeps it from running twice when
// the window was hidden first.
TFicheCalcul::~TFicheCalcul() {
  // A window freed while shown gives the other windows and the timers back.
  if (montree_) FormHide();
}

void TFicheCalcul::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // montree_ pairs the two events: FormShow runs once per showing, and FormHide only after a
  // FormShow. Without the test, a further show event would replace calcul_ and lose the state it
  // holds.
  if (!montree_) FormShow();
}

void TFicheCalcul::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

// At rest the base class closes the window. During a run the event is refused and treated as a
// click on the cancel button, which in the three running states sets flags or asks a question and
// doesn't come back to close(), so the two can't call each other endlessly.
void TFicheCalcul::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  // Closing during a run asks the run to stop first.
  e->ignore();
  BoutonAnnulerClick();
}

// Brings the window up to date with the base and creates the run object. montree_ is set first, so
// that a show event arriving meanwhile doesn't start this again. What is taken here, the timers
// and the disabled windows, is given back by FormHide.
void TFicheCalcul::FormShow() {
  montree_ = true;
  minuteries_.emplace();
  // The course sheet would show places the run is changing.
  WinRubri::MasquerFicheCours();
  // Nothing but this window changes the base while it is shown.
  desactivees_.Desactiver(this);
  // The second column of counters is headed "Tous" for the whole year and "De la période" for any
  // other selected period, in step with the title.
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete()) {
    LabelTitre->setText(VersQString(Traduire("FicCalcuLabelTitre")));
    LabelCoursTous->setText(VersQString(Traduire("FicCalcuTous")));
  } else {
    LabelTitre->setText(VersQString(Traduire("FicCalcuLabelTitrePeriode") + " " +
                                    WinPeriode::LibellePeriode(periode)));
    LabelCoursTous->setText(VersQString(Traduire("FicCalcuDeLaPeriode")));
  }
  // The boxes are set without their handlers, which would write the settings back: the resolution
  // handler would turn any other non-zero depth into 2. A depth of 3 therefore shows as ticked and
  // stays 3 until the user clicks.
  CheckBoxResoluteurIntegre->SetCheckedSansNotification(FicCalcu::ProfondeurResolution != 0);
  CheckBoxArretSur1Echec->SetCheckedSansNotification(FicCalcu::ArretPremierEchec);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const bool demiPension = infos.DemiPension.DemiPension != 0;
  LabelParamDemiPension->setEnabled(demiPension);
  LabelParamMaximaDemiPension->setVisible(demiPension && infos.DemiPension.Repartition != 0);
  LabelParamRecreations->setEnabled(infos.RecreationActive[0] != 0 ||
                                    infos.RecreationActive[1] != 0);
  LabelParamSites->setEnabled(infos.ParametresSites.ModeChangementSite != 0);
  Preferences->Afficher(true);
  PageControlReglages->SetTabIndex(0);
  // The order matters: the weeks are worked out first because the run object is built on them, and
  // the counters come after it because AfficherCompteurs shows nothing without calcul_.
  SemainesEvaluees::Calculer();
  calcul_ = std::make_unique<TCalculDeLaBase>(SemainesEvaluees::DeLaBase(), *this);
  AfficherCompteurs();
  EtatFiche = EtatInactif;
  PreparationFaite = false;
  Interrompre = false;
  ArretDemande = false;
  JaugeResolution->hide();
  LabelResolution->hide();
  DonnerFocusLancement();
}

// Undoes FormShow. With calcul_ gone, AfficherCompteurs, PasseOptimisation and
// BoutonLancerCalculClick return at once until the window is shown again.
void TFicheCalcul::FormHide() {
  montree_ = false;
  minuteries_.reset();
  calcul_.reset();
  desactivees_.Reactiver();
}

bool TFicheCalcul::FormCloseQuery() { return !EstActive(); }

// The option boxes end their handlers here, so that the launch button is ready for the keyboard
// after each setting. While the button is disabled the focus stays where it is.
void TFicheCalcul::DonnerFocusLancement() {
  if (BoutonLancerCalcul->isEnabled()) BoutonLancerCalcul->setFocus();
}

void TFicheCalcul::AfficherCompteurs() {
  if (!calcul_) return;
  const TCalcul& k = calcul_->Calcul();
  GaugeCalculateur->SetMinValue(0);
  GaugeCalculateur->SetMaxValue(k.NbExtraits);
  // The gauge counts the extracted courses that no longer wait for a place: with 40 extracted and
  // 12 left it stands at 28 of 40.
  GaugeCalculateur->SetValue(k.NbExtraits - k.NbResteAPlacer);
  auto texte = [](QLabel* l, std::int32_t n) { l->setText(QString::number(n)); };
  texte(LabEchecsExt, k.NbExtraitsParEtat[EnEchec]);
  texte(LabEchecsTot, k.NbCoursParEtat[EnEchec]);
  // A locked course is in one of two states, Impose or ToujoursPose, and the counter adds both.
  // Courses placed without a lock are counted apart, under Pose.
  texte(LabVerrousExt, k.NbExtraitsParEtat[Impose] + k.NbExtraitsParEtat[ToujoursPose]);
  texte(LabVerrousTot, k.NbCoursParEtat[Impose] + k.NbCoursParEtat[ToujoursPose]);
  texte(LabPosesExt, k.NbExtraitsParEtat[Pose]);
  texte(LabPosesTot, k.NbCoursParEtat[Pose]);
  texte(LabResteExt, k.NbExtraitsParEtat[NonPlace]);
  texte(LabResteTot, k.NbCoursParEtat[NonPlace]);
  // Draws at once. During a run the event loop gets its turn only when a host call lets messages
  // through, so an ordinary update() would wait for that.
  repaint();
}

void TFicheCalcul::ActiverControles(bool enCalcul) {
  // Nothing is done when the window is already in the state asked for. A repeated call during a
  // run would otherwise put EtatFiche back to EtatPlacement in the middle of a resolution or an
  // optimisation.
  if (EstActive() == enCalcul) return;
  EtatFiche = enCalcul ? EtatPlacement : EtatInactif;
  // The cancel button isn't in this list: it must stay enabled, as it is the way to interrupt the
  // run. The information page also stays usable.
  for (QWidget* w : {static_cast<QWidget*>(BoutonLancerCalcul),
                     static_cast<QWidget*>(TabSheetCriteres),
                     static_cast<QWidget*>(TabSheetPreferences),
                     static_cast<QWidget*>(GroupBoxOptions),
                     static_cast<QWidget*>(CheckBoxFamilleCoursDeplaces)})
    w->setEnabled(!enCalcul);
}

// Opens or closes the search for a solution to one failed course. The start puts the labels in
// red, sets a busy cursor and uses the gauge as a clock, from the present tick to the tick where
// the time runs out. The end puts all of that back and returns to EtatPlacement.
void TFicheCalcul::PasseResoluteur(bool debut) {
  if (debut) {
    EtatFiche = EtatResolution;
    Couleur(LabelReclassement, Qt::red);
    Couleur(LabelAReclasser, Qt::red);
    LabelReclassement->setText(VersQString(Traduire("FicCalcuPasseResoluteur")));
    LabelAReclasser->setText(QStringLiteral("0"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    debutResolution_ = FicCalcu::Services.Tics();
    // The test subtracts from the maximum instead of adding to the start, which could overflow.
    // With a duration of 10000 and a start at 2147480000, the start is above 2147473647, so the
    // gauge takes 2147483647, which TempsResolutionEcoule reads as no limit.
    const std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
    JaugeResolution->SetMinValue(debutResolution_);
    // Near the end of the count, the gauge never ends the pass.
    JaugeResolution->SetMaxValue(debutResolution_ > maximum - FicCalcu::DureeResolution
                                     ? maximum
                                     : debutResolution_ + FicCalcu::DureeResolution);
    JaugeResolution->SetValue(debutResolution_);
    return;
  }
  // Qt stacks the override cursors, so each one set needs exactly one restore. The state tells
  // whether this pass set one.
  if (EtatFiche == EtatResolution) QApplication::restoreOverrideCursor();
  EtatFiche = EtatPlacement;
  Couleur(LabelReclassement, Qt::black);
  Couleur(LabelAReclasser, Qt::black);
  LabelReclassement->setText(VersQString(Traduire("FicCalcuReclassementCours")));
  LabelAReclasser->clear();
  JaugeResolution->hide();
  LabelResolution->hide();
}

// Answers whether the pass has used up its time, and moves the gauge on the way. The gauge and its
// label appear only after 2 seconds, so a short search doesn't make them flash: for a start at
// 5000 they stay hidden at 6500 and show from 7000.
bool TFicheCalcul::TempsResolutionEcoule() {
  const std::int32_t maintenant = FicCalcu::Services.Tics();
  JaugeResolution->SetValue(maintenant);
  if (static_cast<std::int64_t>(maintenant) - debutResolution_ >= 2000) {
    JaugeResolution->show();
    LabelResolution->show();
  }
  return JaugeResolution->MaxValue() != std::numeric_limits<std::int32_t>::max() &&
         maintenant >= JaugeResolution->MaxValue();
}

// Switches the main gauge between placement and optimisation. For the optimisation its range is a
// tenth of the extracted courses, in whole numbers: 250 give 25 steps, and AfficherProgression
// adds one at each call. The end leaves the maximum as it is; the next AfficherCompteurs sets it
// back to the number of extracted courses.
void TFicheCalcul::PasseOptimisation(bool debut) {
  if (!calcul_) return;
  EtatFiche = debut ? EtatOptimisation : EtatPlacement;
  LabelPlacement->setText(
      VersQString(Traduire(debut ? "FicCalcuOptimisation" : "FicCalcuPlacementCours")));
  GaugeCalculateur->SetMinValue(0);
  if (debut) GaugeCalculateur->SetMaxValue(calcul_->Calcul().NbExtraits / 10);
}

void TFicheCalcul::BoutonLancerCalculClick() {
  // A launch while a run goes on (the button is then disabled) is refused.
  if (EstActive() || !calcul_) return;
  BoutonLancerCalcul->setEnabled(false);
  BoutonAnnuler->SetCaption(Traduire("FicCalcuInterrompre"));
  WinRubri::MasquerFicheCours();
  // The tick serves one launch. Its value moves to the module's setting and the box is cleared
  // straight away, without calling its handler.
  FicCalcu::ReinitialiserFamilleDeplaces = CheckBoxFamilleCoursDeplaces->Checked();
  CheckBoxFamilleCoursDeplaces->SetCheckedSansNotification(false);
  // From here EtatFiche is EtatPlacement, so the cancel button, already renamed, interrupts the
  // run instead of closing the window.
  ActiverControles(true);
  // The three flags start clear. A request left from an earlier run would stop this one at its
  // first InterruptionDemandee, and a leftover arretConfirme_ would answer yes to its first
  // question unseen.
  Interrompre = false;
  ArretDemande = false;
  arretConfirme_ = false;
  // Taken before the run, because AfficherTravail finds the number of split courses by difference
  // with the count after it.
  coursAvant_ = FicCalcu::NombreCours();
  // The window comes back to rest whatever ends the run.
  auto terminer = [this] {
    // An open pass is closed first, which restores the cursor and the labels and leaves
    // EtatPlacement; ActiverControles then takes the window to EtatInactif. In the reverse order
    // the pass would no longer be recognised and the busy cursor would stay.
    if (EtatFiche == EtatResolution) PasseResoluteur(false);
    if (EtatFiche == EtatOptimisation) PasseOptimisation(false);
    AfficherCompteurs();
    ActiverControles(false);
    BoutonAnnuler->SetCaption(Traduire("FicCalcuBtnFermer"));
    BoutonLancerCalcul->setEnabled(true);
  };
  try {
    // Use this reference only before Lancer. The run object may be replaced during the run, so the
    // options are read again through calcul_ afterwards.
    TOptionsCalcul& options = calcul_->Calcul().Options;
    options.ArretPremierEchec = FicCalcu::ArretPremierEchec;
    options.ProfondeurResolution = FicCalcu::ProfondeurResolution;
    options.ReinitialiserFamilleDeplaces = FicCalcu::ReinitialiserFamilleDeplaces;
    options.BudgetEvaluations = FicCalcu::BudgetEvaluations;
    // With the stop at the first failure, the preparation is done once and the following launches
    // go on without it. FormShow and a click on the box that sets this stop clear
    // PreparationFaite, so the next such launch prepares again.
    if (FicCalcu::ArretPremierEchec && !PreparationFaite) {
      calcul_->PreparerCalcul();
      PreparationFaite = true;
    }
    // Returns only when the run is over; until then the window lives through the host methods
    // below. The reason for the end is kept for AfficherBilan.
    fin_ = calcul_->Lancer();
    // A request no placement took waits for the next one (the run object
    // is a new one when the tables refused its placements).
    FicCalcu::ReinitialiserFamilleDeplaces = calcul_->Calcul().Options.ReinitialiserFamilleDeplaces;
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  AfficherTravail();
  // The decisions whose course the run moved go back to nothing decided.
  if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
  // When the placements couldn't be written, the base is as it was, so the courses aren't marked
  // for a new evaluation and no summary is given. The refreshes further down are done in both
  // cases.
  if (!calcul_->Ecrit()) {
    VclDialogue::AfficherMessage(true, Traduire("FicCalcuPlacementsNonEcrits"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
  } else {
    // What the run left changes every course's possible places: each is
    // counted again when it is next shown.
    ReevaluationDeLaBase::MarquerTousCours();
    AfficherBilan();
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  // The refresh of the list leaves the timetable beside it as it was: it
  // shows the new places too.
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // The refreshes may have brought the course sheet back.
  WinRubri::MasquerFicheCours();
}

// Rewrites the whole information text from its fixed part, so it tells of the last run only and
// doesn't grow with each launch. A budget of 0 stands for no limit and takes the sentence without
// a maximum. If the base goes from 1200 to 1203 courses, the split line says 3; with no increase
// it is left out.
void TFicheCalcul::AfficherTravail() {
  const TBilanBudget& b = calcul_->Calcul().Bilan;
  const auto n = [](std::uint64_t x) { return std::to_string(x); };
  std::string texte = Traduire("FicCalcuMemoInfo") + "\n\n" + Traduire("FicCalcuMemoInfoSuite") +
                      "\n\n" +
                      (b.Budget != 0
                           ? TraduireFormat("FicCalcuTravail", n(b.Depense).c_str(), n(b.Budget).c_str())
                           : TraduireFormat("FicCalcuTravailSansBudget", n(b.Depense).c_str()));
  // Each line is appended after its newline rather than as "\n" + text:
  // g++ 12 at -O3 warns falsely on that.
  if (b.Epuise) (texte += '\n') += Traduire("FicCalcuTravailEpuise");
  // The counts of "Tous" before and after the run differ by the courses split.
  if (const std::int32_t decoupes = FicCalcu::NombreCours() - coursAvant_; decoupes > 0)
    (texte += '\n') += TraduireFormat("FicCalcuCoursDecoupes", decoupes);
  (texte += '\n') += TraduireFormat("FicCalcuTravailTours", b.Tours, n(b.EvaluationsReprises).c_str());
  // The names must follow the order of the entries in Bilan.Etapes, since both are read with the
  // same index. If NombreEtapesCalcul grew without a name added here, the array would still
  // compile, with a null pointer at its end.
  static constexpr const char* Etapes[NombreEtapesCalcul] = {
      "FicCalcuEtapePlacement", "FicCalcuEtapeReevaluation", "FicCalcuEtapeResolution",
      "FicCalcuEtapeChaines", "FicCalcuEtapeOptimisation"};
  for (std::size_t k = 0; k < NombreEtapesCalcul; ++k) {
    const TTravailEtape& e = b.Etapes[k];
    (texte += '\n') += TraduireFormat("FicCalcuTravailEtape", Traduire(Etapes[k]).c_str(),
                                   n(e.Evaluations).c_str(), n(e.Leves).c_str(),
                                   n(e.Places).c_str());
  }
  MemoInfo->setPlainText(VersQString(texte));
  PageControlReglages->SetTabIndex(0);
}

// Tells why the run ended and what it left out, or says nothing when no extracted course is failed
// or waiting. The counts are those of the extracted courses, the ones the run had to place. It
// reads fin_ and the state of calcul_, so it must come after Lancer and before the window is
// hidden.
void TFicheCalcul::AfficherBilan() {
  // A run the user stopped ends with what the counters show.
  if (fin_ == TFinCalcul::Arret) return;
  const TCalcul& k = calcul_->Calcul();
  const std::int32_t echecs = k.NbExtraitsParEtat[EnEchec];
  const std::int32_t reste = k.NbExtraitsParEtat[NonPlace];
  if (echecs + reste == 0) return;
  std::string texte;
  // The newline goes before each line except the first, so the message has no empty line at either
  // end whichever lines are present.
  auto ligne = [&texte](const std::string& l) {
    if (!texte.empty()) texte += "\n";
    texte += l;
  };
  // fin_ holds a single reason, so at most one of these four lines appears. The counts follow: 3
  // failures and 2 courses waiting give one line each.
  if (fin_ == TFinCalcul::BorneTours) ligne(Traduire("FicCalcuBilanBorneTours"));
  if (fin_ == TFinCalcul::Delai) ligne(Traduire("FicCalcuBilanDelai"));
  if (fin_ == TFinCalcul::Budget) ligne(Traduire("FicCalcuBilanBudget"));
  if (fin_ == TFinCalcul::PremierEchec) ligne(Traduire("FicCalcuBilanPremierEchec"));
  if (echecs == 1) ligne(Traduire("FicCalcuBilanUnEchec"));
  if (echecs > 1) ligne(TraduireFormat("FicCalcuBilanEchecs", echecs));
  if (reste > 0) ligne(TraduireFormat("FicCalcuBilanResteAPlacer", reste));
  // What the calculation assistant finds of resources whose week cannot
  // hold their courses.
  const std::vector<CalculDeLaBase::TCauseEchecs> causes = CalculDeLaBase::CausesDesEchecs(
      calcul_->Modele(), calcul_->Calcul().Evaluation().Parametres().SemainesEvaluees);
  if (causes.empty()) {
    ligne(Traduire("FicCalcuBilanSansCause"));
  } else {
    ligne(Traduire("FicCalcuBilanCauses"));
    // Keeps the message to a readable height: with 9 causes, six are listed and the last line
    // speaks of 3 others. The difference is cast to int to match the %d of that text.
    constexpr std::size_t Montrees = 6;
    for (std::size_t i = 0; i < causes.size() && i < Montrees; ++i)
      ligne("- " + TexteCause(causes[i].Genre, causes[i].Numero, causes[i].Nature));
    if (causes.size() > Montrees)
      ligne(TraduireFormat("FicCalcuCausesSuivantes", static_cast<int>(causes.size() - Montrees)));
  }
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// During a run this is called from inside Lancer, by way of the messages the host methods let
// through. It therefore must not destroy or hide anything then: it raises flags, and the run stops
// at a point of its own choosing.
void TFicheCalcul::BoutonAnnulerClick() {
  switch (EtatFiche) {
    case EtatPlacement:
    case EtatOptimisation:
      Interrompre = true;
      break;
    case EtatResolution: {
      const std::int32_t r = VclDialogue::AfficherMessage(
          true, Traduire("FicCalcuConfirmArretResoluteur"), "", gmConfirmation,
          BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
      // Yes stops the search and the run, No stops the search alone, and Cancel changes nothing.
      // The run waits for the answer, as the question is asked within one of its own host calls.
      if (r == mrYes) {
        ArretDemande = true;
        Interrompre = true;
        // The stop is confirmed already: the run does not ask again.
        arretConfirme_ = true;
      } else if (r == mrNo) {
        ArretDemande = true;
      }
      break;
    }
    default:
      // At rest the button closes the window. hide() leads through hideEvent to FormHide, which
      // gives back what FormShow took, and close() then passes FormCloseQuery since no run is
      // active.
      hide();
      close();
      break;
  }
}

void TFicheCalcul::CheckBoxArretSur1EchecClick() {
  FicCalcu::ArretPremierEchec = CheckBoxArretSur1Echec->Checked();
  // A preparation made before the setting changed no longer counts: the next launch that stops at
  // the first failure does it again.
  PreparationFaite = false;
  DonnerFocusLancement();
}

void TFicheCalcul::CheckBoxResoluteurIntegreClick() {
  // The box knows only two depths, 2 or 0. The value is read at the next launch, when it is copied
  // into the run's options.
  FicCalcu::ProfondeurResolution = CheckBoxResoluteurIntegre->Checked() ? 2 : 0;
  DonnerFocusLancement();
}

// Nothing is stored on a click: the tick is read at launch.
void TFicheCalcul::CheckBoxFamilleCoursDeplacesClick() { DonnerFocusLancement(); }

void TFicheCalcul::BtnPersonnaliserCriteresClick() {
  // The page must be visible before it is selected, as it is hidden while the weights are the
  // standard ones.
  PageControlReglages->setTabVisible(TabSheetCriteres->PageIndex(), true);
  PageControlReglages->SetTabIndex(TabSheetCriteres->PageIndex());
}

// The engine's host: the pending messages go through at its calls only.

void TFicheCalcul::CommencerReclassement() {
  Couleur(LabelReclassement, Qt::red);
  Noyau::TraiterMessages();
}

void TFicheCalcul::AfficherAReclasser(int restants) {
  // The count is shown and the messages go through, so a long re-evaluation keeps the window alive
  // and lets a click on the cancel button be noticed.
  LabelAReclasser->setText(QString::number(restants));
  Noyau::TraiterMessages();
}

void TFicheCalcul::TerminerReclassement(int restants) {
  Couleur(LabelReclassement, Qt::black);
  // What is still to be re-evaluated stays displayed; a count of 0 leaves the field empty instead
  // of showing a zero.
  LabelAReclasser->setText(restants > 0 ? QString::number(restants) : QString());
}

// The messages go through first, so a click still waiting in the queue is seen by this very call.
// Reading the request also clears it: one click gives true once, then false. If the user then
// declines the confirmation, the same click doesn't raise the question again.
bool TFicheCalcul::InterruptionDemandee() {
  Noyau::TraiterMessages();
  const bool demande = Interrompre;
  Interrompre = false;
  return demande;
}

// Asks the question whose key the engine passes. After a Yes in BoutonAnnulerClick, the first
// question is answered without being shown and the mark is used up, so a later one is asked as
// usual. Closing the message without choosing counts as no.
int TFicheCalcul::Confirmer(const char* cle) {
  if (arretConfirme_) {
    arretConfirme_ = false;
    return ReponseOui;
  }
  return VclDialogue::AfficherMessage(true, Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes
             ? ReponseOui
             : ReponseNon;
}

void TFicheCalcul::AfficherProgression(const TProgressionCalcul&) {
  // During the optimisation the gauge counts steps on its own range, and AfficherCompteurs would
  // put back the range and value of the placement. In the other states the counters are read again
  // from calcul_, so the argument isn't needed.
  if (EtatFiche == EtatOptimisation) {
    GaugeCalculateur->AddProgress(1);
    repaint();
  } else {
    AfficherCompteurs();
  }
  Noyau::TraiterMessages();
}

void TFicheCalcul::CommencerPasse(TPasseCalcul passe) {
  switch (passe) {
    case TPasseCalcul::Resolution:
      PasseResoluteur(true);
      break;
    case TPasseCalcul::Optimisation:
      PasseOptimisation(true);
      break;
    case TPasseCalcul::Placement:
    case TPasseCalcul::Replacement:
      // A pass isn't told of its own end: the start of a placement or replacement closes the one
      // still open, and the end of the run does so for the last. The state shows which one that
      // is, so nothing is undone when neither was open.
      if (EtatFiche == EtatResolution) PasseResoluteur(false);
      if (EtatFiche == EtatOptimisation) PasseOptimisation(false);
      break;
  }
  Noyau::TraiterMessages();
}

namespace FicCalcu {

// Counts the teaching courses of the whole base, leaving out those whose Parente is CoursFils. The
// walk passes no record to the function, which reads the current one from the unit's buffer.
std::int32_t NombreCours() {
  std::int32_t n = 0;
  WinCours::Unite().Parcourir(0, [&n] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils) ++n;
    return false;
  });
  return n;
}

void AfficherCalcul() {
  // A second request while the window is open is ignored; it could come from the messages a run
  // lets through.
  if (FicheOuverte()) return;
  // Each opening starts from the window as designed; it is freed once closed.
  TFicheCalcul fiche(QApplication::activeWindow());
  FicheOuverte() = &fiche;
  // Blocks until the window is closed. The window is a local object, so the return destroys it
  // along with its run object.
  fiche.ShowModal();
}

// Must run before the window is opened: the captions come from the texts added here, and a
// resolution pass calls Services.Tics without testing it. The same default function serves the
// declaration of the hook and the first value of Services.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicCalcu);
  Crochets::Declarer("FicCalcu::Services", "zem_solver_placement_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Tics)}, &ServicesParDefaut);
  Services = ServicesParDefaut();
}

void Finaliser() {}

}  // namespace FicCalcu
}  // namespace zem
