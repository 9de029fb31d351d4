#pragma once
// The resolution window ("Recherche de solution pour les cours en échec"):
// the user chooses the search's options (placement allowed on the optional
// unavailabilities, fixed courses movable), its method and depth, launches
// the resolution of every extracted course in failure, follows its
// counters, its pass and the time spent, stops it, and resumes it later at
// the depth it reached.
//
// The window is the engine's host, as the calculation window is: the search
// runs inside the launch handler and lets the pending window messages
// through at its safe points only. While the window is shown, the other
// windows of the program are disabled and the save and archive timers wait;
// during a search only the interruption is offered and closing is refused.

#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/control/WinOptim.h"
#include "solver/base/HoteProgramme.h"
#include "solver/placement/HoteMoteur.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TCalculDeLaBase;
class TFicheAssouplissements;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinGauge;

namespace FicSolut {
// The four boxes of the optional unavailabilities a search may ignore, as
// the calculation windows show them, and the reasons of impossibility they
// stand for: classes 29, teachers 30, rooms 31, courses 32.
struct TCasesIndisponibilites {
  TXeSkinCheckBox* Classes;
  TXeSkinCheckBox* Professeurs;
  TXeSkinCheckBox* Salles;
  TXeSkinCheckBox* Cours;
};
inline constexpr TRaisons RaisonsIndisponibilitesOptionnelles =
    RaisonSeule(29) | RaisonSeule(30) | RaisonSeule(31) | RaisonSeule(32);
}  // namespace FicSolut

class TFicheSolutioneur : public TXeSkinFormArrondie, public THoteProgramme {
  Q_OBJECT

 public:
  explicit TFicheSolutioneur(QWidget* owner = nullptr);
  ~TFicheSolutioneur() override;

  // A search launched from this window is running (cleared at show and by
  // a confirmed interruption only).
  bool RechercheEnCours = false;
  // Timer ticks (two seconds each) since the launch.
  std::int32_t CompteurTicks = 0;

  QWidget* PanelDroite;
  TXeSkinCheckBox* CheckBoxDeplacerCoursFixe;
  TXeSkinGroupBox* GroupBoxOptions;
  QLabel* LabelSurIndisp;
  TXeSkinCheckBox* CheckSurIndispRessource;
  TXeSkinCheckBox* CheckSurIndispCours;
  TXeSkinCheckBox* CheckSurIndispProf;
  TXeSkinCheckBox* CheckSurIndispClasse;
  TXeSkinGroupBox* GroupBoxMethode;
  QLabel* LabelHelp2;
  QLabel* LabelHelp3;
  TXeSkinRadioButton* RadioBtnMethodeStandard;
  TXeSkinRadioButton* RadioBtnMethodeAvancee;
  QLabel* LabelNiveauMethodeAvancee;
  TXebsSkinComboBox* ComboBoxNiveauMethodeAvancee;
  TXeSkinGroupBox* PanelVisu;
  QLabel* LabelEchecs;
  QLabel* LabelSolution;
  QLabel* LabelSansSolution;
  QLabel* LabelCoursTraites;
  QLabel* LabelPasse;
  QLabel* LibelleTemps;
  QLabel* LabelTemps;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* LabelHelp5;
  QLabel* PanelEchecs;
  QLabel* PanelSolution;
  QLabel* PanelSansSolution;
  TXebsSkinGauge* JaugeEchecs;
  QLabel* LabelJaugeMin;
  QLabel* LabelJaugeMax;
  QWidget* PanelGauche;
  TXeSkinCheckBox* CheckInit;
  QWidget* PanelBoutons;
  TXebsSkinButton* BtnLancer;
  TXebsSkinButton* BtnReprendre;
  TXebsSkinButton* BtnInterrompre;
  TXebsSkinButton* BtnFermer;
  QTimer Minuterie;
  // The relaxation settings, made while the window is shown: only their
  // group box is seen, set at the left of the window.
  TFicheAssouplissements* FicheAssouplissements = nullptr;

  // What the window shows of the search.
  void AfficherCompteurs(std::int32_t initial, std::int32_t actuels, std::int32_t maximum,
                         std::int32_t valeur, std::int32_t sansSolution);
  void AfficherPasse(std::int32_t passe);

  // The handlers.
  void FormShow();
  void FormHide();
  bool FormCloseQuery() const { return !RechercheEnCours; }
  void BtnLancerClick(bool reprendre);
  void BtnInterrompreClick();
  void BtnFermerClick();
  void RadioBtnMethodeClick(bool avancee);
  void ComboBoxNiveauMethodeAvanceeClick();
  void CheckBoxDeplacerCoursFixeClick();
  void ActualiserSurTimer();

  // The search of the window (while it is shown).
  TCalculDeLaBase* Calcul() const { return calcul_.get(); }
  // The window is freed once hidden (when the menu opened it).
  bool LibererAuMasquage = false;
  // Opened from the class councils: the failures of the councils of the
  // session shown are treated (the course options do not apply).
  bool ModeConseils = false;
  std::uint32_t SessionConseils = 0;

  // The engine's host.
  bool InterruptionDemandee() override;
  void AfficherCompteursResolution(std::int32_t initial, std::int32_t actuels,
                                   std::int32_t maximum, std::int32_t valeur,
                                   std::int32_t sansSolution) override;
  void AfficherPasseResolution(std::int32_t passe) override;
  bool SauvegardeDemandee() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void EcrireOptions();
  FicSolut::TCasesIndisponibilites CasesIndisponibilites() const;
  void AfficherReprise();
  void AfficherBornesJauge(bool visibles);
  void LancerConseils();
  void CreerAssouplissements();
  void LibererAssouplissements();
  void ActiverAssouplissements(bool actif);
  std::unique_ptr<TCalculDeLaBase> calcul_;
  TFenetresDesactivees desactivees_;
  bool interrompre_ = false;
  bool montree_ = false;
  // The course sheet was on screen when the window put it aside.
  bool ficheCoursMontree_ = false;
  // The optimisation's tolerated loss of quality the user had set, given
  // back when the window hides (the searches take a wide one meanwhile).
  std::int32_t toleranceSauvee_ = 0;
};

namespace FicSolut {

// The choices the window keeps from one opening to the next: the method,
// its depth, and whether fixed courses may move on the active period.
inline bool MethodeAvancee = false;
inline std::int32_t NiveauMethodeAvancee = 0;
inline bool DeplacerCoursFixes = false;
// The reasons of impossibility the searches ignore (the optional
// unavailabilities of classes 29, teachers 30, rooms 31 and courses 32),
// kept in the current base's calculation options and saved with it: the
// resolution, the place-and-arrange search and the search by moves share
// them. A change marks the base modified.
TRaisons RaisonsIgnorees();
void DefinirRaisonsIgnorees(TRaisons raisons);
// The optimisation's tolerated loss of quality while the window is shown.
inline constexpr std::int32_t ToleranceRecherche = 200;
// The resolution levels outlive the window: a raise of the last search is
// resumed at the next opening (within seven days).
TNiveauDeResolutionOptimisation& Niveaux();
// Set each half-hour of a search: the base is to be saved.
inline bool SauvegardeDemandee = false;

// The reasons of the boxes ticked; the boxes ticked after the reasons
// (without running their handlers).
TRaisons RaisonsCochees(const TCasesIndisponibilites& cases);
void CocherRaisons(const TCasesIndisponibilites& cases, TRaisons raisons);

// The window, shown from the menu; it requires the base saved to a file
// that is not read-only.
void AfficherSolutioneur();

// A window painted while its search runs stays in sight: the main window it
// stands over, minimised, is put back to its normal state, and the window
// comes to the front. The engine's windows share it.
void GarderEnVue(QWidget& fiche);

void Initialiser();
void Finaliser();

}  // namespace FicSolut
}  // namespace zem
