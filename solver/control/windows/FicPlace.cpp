/*
 * Runs the search that puts one course on a chosen place by moving others, from the window the
 * user drives it with. AfficherPlacerEtAmenager fills in the request and shows the window; showing
 * it disables the other windows and suspends the save timers, and hiding it gives them back.
 * BtnLancerClick runs the engine synchronously, and the engine calls back InterruptionDemandee and
 * AfficherPasseResolution, which let window messages through, so handlers can run while
 * BtnLancerClick is still on the stack and test PlacementEnCours. The result reaches FormHide
 * through FicPlace::PlacementEffectue.
 */
#include "solver/control/windows/FicPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include <string>

#include "calendar/SemainesEvaluees.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/StatistiquesDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/control/windows/FicSolut.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The window also asks for the keys FicPlaceSurIndispCours and FicPlaceAutoriserChangement, which
// are registered with the texts of FicSolut; removing them there would take them from this window
// too.
const Traduction::TTexte TextesFicPlace[] = {
    {"FicPlacePlaceEtAmenager", "Placer et aménager"},
    {"FicPlace1NiveauRecherche", "1er niveau de recherche"},
    {"FicPlaceAnnuler", "Annuler"},
    {"FicPlaceLancerRecherche", "Lancer la recherche"},
    {"FicPlaceOptions", "Options"},
    {"FicPlaceSurIndisp", "Autoriser le placement sur les indisponibilités optionnelles..."},
    {"FicPlaceSurIndispRess", "... des classes"},
    {"FicPlaceSurIndispSalle", "... des salles"},
    {"FicPlaceSurIndispProf", "... des professeurs"},
    {"FicPlaceLabelInit", "Réinitialiser la famille des cours déplacés"},
    {"FicPlaceInterrompre", "Interrompre"},
    {"FicPlaceFermer", "Fermer"},
    {"FicPlacePlacementEffectuee", "Le cours a été placé."},
    {"FicPlacePlacementInterrompu", "La recherche a été interrompue : aucun cours n'a été déplacé."},
    {"FicPlacePasDeSolution", "Aucune solution n'a été trouvée."},
    {"FicPlaceCoursDepositionnesSansPlace", "Aucun cours n'a été déplacé."},
    {"FicPlaceVoulezVousInterrompre", "Voulez-vous vraiment interrompre la recherche ?"},
    {"WinOptimNiveauDeRecherche1", "1er niveau de recherche"},
    {"WinOptimEmeNiveauDeRecherche", "ème niveau de recherche"},
};

using Traduction::Traduire;

// The gauge goes up by one step per level of the search.
constexpr int NiveauxMaximum = 10, PasParNiveau = 12;

// The QPointer goes back to null by itself when the window is destroyed, so a test of it tells
// whether a window exists, even after the deferred deletion done by FormHide.
QPointer<TFichePlacerEtAmenager>& FicheOuvertePlace() {
  static QPointer<TFichePlacerEtAmenager> fiche;
  return fiche;
}

}  // namespace

TFichePlacerEtAmenager::TFichePlacerEtAmenager(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FichePlacerEtAmenager"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetCaption(Traduire("FicPlacePlaceEtAmenager"));
  QWidget* c = Client();
  auto coche = [](QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
    auto* b = new TXeSkinCheckBox(parent);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(texte);
    b->setGeometry(place);
    return b;
  };
  GroupBoxOptions = new TXeSkinGroupBox(c);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  std::string titre(" ");
  titre += Traduire("FicPlaceOptions");
  titre += ' ';
  GroupBoxOptions->SetCaption(titre);
  GroupBoxOptions->setGeometry(8, 8, 420, 142);
  QWidget* g = GroupBoxOptions;
  LabelSurIndisp =
      ControlesFiches::Label(g, "LabelSurIndisp", Traduire("FicPlaceSurIndisp"), QRect(12, 20, 400, 18));
  CheckSurIndispSalle =
      coche(g, "CheckSurIndispSalle", Traduire("FicPlaceSurIndispSalle"), QRect(24, 42, 180, 20));
  CheckSurIndispCours =
      coche(g, "CheckSurIndispCours", Traduire("FicPlaceSurIndispCours"), QRect(24, 64, 180, 20));
  CheckSurIndispProf =
      coche(g, "CheckSurIndispProf", Traduire("FicPlaceSurIndispProf"), QRect(214, 42, 196, 20));
  CheckSurIndispClasse =
      coche(g, "CheckSurIndispClasse", Traduire("FicPlaceSurIndispRess"), QRect(214, 64, 196, 20));
  CheckInit = coche(g, "CheckInit", Traduire("FicPlaceLabelInit"), QRect(12, 92, 400, 20));
  CheckBoxDeplacerCoursFixe = coche(g, "CheckBoxDeplacerCoursFixe",
                                    Traduire("FicPlaceAutoriserChangement"), QRect(12, 114, 400, 20));
  // Hidden until FormShow has looked at the number of periods, which may change between two
  // openings.
  CheckBoxDeplacerCoursFixe->hide();
  LabelPasse = ControlesFiches::Label(c, "LabelPasse", Traduire("FicPlace1NiveauRecherche"),
                                      QRect(8, 158, 420, 18));
  Jauge1 = new TXebsSkinGauge(c);
  Jauge1->setObjectName(QStringLiteral("Jauge1"));
  Jauge1->setGeometry(8, 180, 420, 18);
  LabelInfos = ControlesFiches::Label(c, "LabelInfos", "", QRect(8, 202, 420, 40));
  LabelInfos->setWordWrap(true);
  LabelInfos->hide();
  BtnAnnuler = ControlesFiches::Bouton(c, "BtnAnnuler", Traduire("FicPlaceAnnuler"), 0,
                                       QRect(188, 250, 116, 26));
  BtnLancer = ControlesFiches::Bouton(c, "BtnLancer", Traduire("FicPlaceLancerRecherche"), 0,
                                      QRect(312, 250, 116, 26));
  connect(BtnLancer, &QPushButton::clicked, this, [this] { BtnLancerClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  SetClientSize(436, 284);
}

TFichePlacerEtAmenager::~TFichePlacerEtAmenager() {
  // A window destroyed while still shown receives no hideEvent of this class any more, so the
  // other windows and the timers are given back here. montree_ keeps FormHide from running a
  // second time when the window was hidden first.
  if (montree_) FormHide();
}

void TFichePlacerEtAmenager::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Qt may send several show events for one opening; montree_ makes FormShow run once until
  // FormHide has run, so that the suspended timers and disabled windows stay paired with their
  // release.
  if (!montree_) FormShow();
}

void TFichePlacerEtAmenager::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

void TFichePlacerEtAmenager::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery()) {
    TXeSkinFormArrondie::closeEvent(e);
    return;
  }
  e->ignore();
}

void TFichePlacerEtAmenager::paintEvent(QPaintEvent* e) {
  TXeSkinFormArrondie::paintEvent(e);
  // The search holds the thread, so the window brings itself back to the front each time it is
  // painted during a run.
  if (PlacementEnCours) FicSolut::GarderEnVue(*this);
}

void TFichePlacerEtAmenager::FormShow() {
  montree_ = true;
  int x = 0, y = 0;
  // The sheet's visibility must be read before MasquerFicheCours hides it. Coin may be unset,
  // hence the test before the call; the coordinates it fills in are not used, its answer alone
  // matters.
  FicPlace::FicheCoursVisible = WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y);
  WinRubri::MasquerFicheCours();
  desactivees_.Desactiver(this);
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  FicSolut::CocherRaisons(CasesIndisponibilites(), FicSolut::RaisonsIgnorees());
  // The fixed courses matter only when the year has periods.
  CheckBoxDeplacerCoursFixe->setVisible(WinPeriode::Unite().Nombre() > 1);
  CheckBoxDeplacerCoursFixe->SetCheckedSansNotification(FicPlace::DeplacerCoursFixesPlacement);
  // Cleared at each opening: without it, closing the window with no search launched would make
  // FormHide act on the success of an earlier one.
  FicPlace::PlacementEffectue = false;
  Jauge1->SetMinValue(0);
  Jauge1->SetMaxValue(NiveauxMaximum * PasParNiveau);
  Jauge1->SetValue(0);
  BtnLancer->setFocus();
}

void TFichePlacerEtAmenager::FormHide() {
  montree_ = false;
  // Two exclusive ways back: after a success the placed course is selected, otherwise the sheet
  // put aside by FormShow is shown again for the current selection, if it was visible then.
  if (FicPlace::PlacementEffectue) {
    // The course now stands where it was asked and others have moved: the
    // statistics are counted again, and the course alone is selected in the
    // list and the grids, over the displayed weeks, the sheet showing it.
    StatistiquesDeLaBase::Oublier();
    WinGrill::SelectionnerCoursDansListe({Cours});
  } else if (FicPlace::FicheCoursVisible) {
    WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
  }
  desactivees_.Reactiver();
  WinArchivageEtSauvegarde::RetablirMinuteries();
  // The deletion is deferred because FormHide runs inside the window's own hide event; an
  // immediate delete would destroy the object whose method is still running.
  if (LibererAuMasquage) deleteLater();
}

// The four boxes are given by position: classes, teachers, rooms, courses. They share one type, so
// two of them swapped would still compile and would tick the wrong reasons.
FicSolut::TCasesIndisponibilites TFichePlacerEtAmenager::CasesIndisponibilites() const {
  return {CheckSurIndispClasse, CheckSurIndispProf, CheckSurIndispSalle, CheckSurIndispCours};
}

void TFichePlacerEtAmenager::ActiverOptions(bool actives) {
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (QWidget* w : {static_cast<QWidget*>(CheckSurIndispClasse),
                     static_cast<QWidget*>(CheckSurIndispCours),
                     static_cast<QWidget*>(CheckSurIndispProf),
                     static_cast<QWidget*>(CheckSurIndispSalle), static_cast<QWidget*>(CheckInit),
                     static_cast<QWidget*>(CheckBoxDeplacerCoursFixe)})
    w->setEnabled(actives);
}

void TFichePlacerEtAmenager::BtnLancerClick() {
  // The engine lets messages through, so a click can arrive while a search is on the stack. The
  // button test also refuses a direct call after a success, when the launch button stays disabled.
  if (PlacementEnCours || !BtnLancer->isEnabled()) return;
  // The same set goes to the base, where FicSolut's window finds it again, and to this search's
  // options below.
  const TRaisons r = FicSolut::RaisonsCochees(CasesIndisponibilites());
  FicSolut::DefinirRaisonsIgnorees(r);
  FicPlace::ReinitialiserFamilleDeplaces = CheckInit->Checked();
  FicPlace::DeplacerCoursFixesPlacement = CheckBoxDeplacerCoursFixe->Checked();
  BtnAnnuler->SetCaption(Traduire("FicPlaceInterrompre"));
  BtnLancer->setEnabled(false);
  LabelInfos->hide();
  ActiverOptions(false);
  Jauge1->SetMaxValue(NiveauxMaximum * PasParNiveau);
  Jauge1->SetValue(0);
  interrompre_ = false;
  PlacementEnCours = true;
  bool place = false;
  // Shared by the normal end and the exception path, so the controls come back either way. It
  // captures place by reference and sees the value at the time of the call: an exception leaves it
  // false, and the window then offers another launch. A success wins over a stop confirmed too
  // late.
  auto terminer = [this, &place] {
    FicPlace::PlacementEffectue = place;
    PlacementEnCours = false;
    BtnLancer->setEnabled(!place);
    ActiverOptions(true);
    Jauge1->SetValue(place ? Jauge1->MaxValue() : 0);
    BtnAnnuler->SetCaption(Traduire(place ? "FicPlaceFermer" : "FicPlaceAnnuler"));
    // Appended piece by piece: the optimised build warns falsely on a
    // literal prefixed to a temporary string.
    std::string infos("\n");
    if (place) {
      infos += Traduire("FicPlacePlacementEffectuee");
    } else if (interrompre_) {
      infos += Traduire("FicPlacePlacementInterrompu");
    } else {
      infos += Traduire("FicPlacePasDeSolution");
      infos += '\n';
      infos += Traduire("FicPlaceCoursDepositionnesSansPlace");
    }
    LabelInfos->setText(VersQString(infos));
    LabelInfos->show();
  };
  try {
    // The evaluated weeks must be calculated before the calculation is built on them. The window
    // passes itself as host, so the engine's callbacks arrive here during PlacerEtAmenager.
    SemainesEvaluees::Calculer();
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), *this);
    calcul.Resolution().Options.RaisonsIgnorees = r;
    calcul.Resolution().Options.AutoriserCoursFixes = FicPlace::DeplacerCoursFixesPlacement;
    calcul.Calcul().Options.ReinitialiserFamilleDeplaces = FicPlace::ReinitialiserFamilleDeplaces;
    place = calcul.PlacerEtAmenager(Cours, Place, TypeSemaine, Hebdo::Annee);
    // A request no placement took waits for the next one.
    FicPlace::ReinitialiserFamilleDeplaces = calcul.Calcul().Options.ReinitialiserFamilleDeplaces;
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
}

void TFichePlacerEtAmenager::BtnAnnulerClick() {
  if (PlacementEnCours) {
    // The question is asked while the search waits on the stack below. The answer is stored
    // whatever it is, and the search learns it when InterruptionDemandee returns; a No leaves the
    // search going.
    interrompre_ = VclDialogue::AfficherMessage(true, Traduire("FicPlaceVoulezVousInterrompre"),
                                                "", gmConfirmation,
                                                BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) ==
                   mrYes;
    return;
  }
  // Outside a search the same button closes the window, and hiding it triggers FormHide through
  // hideEvent.
  hide();
}

bool TFichePlacerEtAmenager::InterruptionDemandee() {
  // Messages go first: a click on the stop button is handled inside this call, and its answer is
  // returned to the engine by the same call.
  Noyau::TraiterMessages();
  return interrompre_;
}

void TFichePlacerEtAmenager::AfficherPasseResolution(std::int32_t niveau) {
  std::string texte;
  if (niveau <= 1) {
    texte = Traduire("WinOptimNiveauDeRecherche1");
  } else {
    texte = std::to_string(niveau);
    texte += Traduire("WinOptimEmeNiveauDeRecherche");
  }
  LabelPasse->setText(VersQString(texte));
  // Level 3 gives 3 * 12 = 36 on a gauge that ends at 120; a level above 10 stays at 120.
  Jauge1->SetValue(std::min(niveau, NiveauxMaximum) * PasParNiveau);
  Noyau::TraiterMessages();
}

namespace FicPlace {

void AfficherPlacerEtAmenager(std::uint32_t cours, std::int32_t place, std::uint8_t typeSemaine) {
  // While a window exists it is only raised: the new course, place and week kind are dropped, so a
  // running search keeps its request.
  if (FicheOuvertePlace()) {
    FicheOuvertePlace()->raise();
    return;
  }
  auto* fiche = new TFichePlacerEtAmenager(QApplication::activeWindow());
  fiche->Cours = cours;
  fiche->Place = place;
  fiche->TypeSemaine = typeSemaine;
  // The request and this flag are set before show(), because the window can be used, and hidden
  // again, as soon as it is shown.
  fiche->LibererAuMasquage = true;
  FicheOuvertePlace() = fiche;
  fiche->show();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPlace);
  // The grids open the window through this pointer, which must be set before a course is dropped
  // on a place.
  WinGrill::ServicesEvaluation.OuvrirPlacerEtAmenager = &AfficherPlacerEtAmenager;
}

void Finaliser() {
  QPointer<TFichePlacerEtAmenager>& fiche = FicheOuvertePlace();
  // Deleting a null pointer does nothing; a window still shown goes through FormHide in its
  // destructor.
  delete fiche.data();
  fiche = nullptr;
}

}  // namespace FicPlace
}  // namespace zem
