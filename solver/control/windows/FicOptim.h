#pragma once
// The optimisation window: it improves the placed timetables of all the
// teachers or of all the classes, moving the extracted courses one by one
// while three quality criteria (free half-days, hours of holes, isolated
// courses) are ranked by the user, dragging their graphs into order. The
// window sets the run's rules, launches the passes, follows them (the pass,
// a gauge, a curve per criterion, the time spent), lets the user stop them
// and resume later from the pass where they stopped.
//
// The window is the engine's host: the run calls it between two moves only,
// and it lets the pending window messages through inside those calls. While
// it is shown the other windows are disabled and the save and archive
// timers wait; during a run closing is refused.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "solver/placement/HoteMoteur.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QLineEdit;

namespace zem {

class TNiveauDeResolutionOptimisation;
class TOptimisationDeLaBase;
struct TQualite;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;
class TXebsSkinButton;
class TXebsSkinGauge;
class TFicheOptimisation;

// A criterion's curve: one point per measure, its header above and its
// caption below; pressed with the left button it is dragged onto another to
// exchange their priorities.
class TGrapheOptimisation : public QWidget {
  Q_OBJECT

 public:
  TGrapheOptimisation(TFicheOptimisation& fiche, int tag, QWidget* parent);
  int Tag() const { return tag_; }
  void Vider() { points_.clear(); update(); }
  void AjouterPoint(std::int32_t valeur);
  const std::vector<std::int32_t>& Points() const { return points_; }
  std::string EnTete;
  std::string Legende;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TFicheOptimisation& fiche_;
  int tag_;
  std::vector<std::int32_t> points_;
};

// A caption written upwards beside a graph.
class TLibelleVertical : public QWidget {
 public:
  explicit TLibelleVertical(QWidget* parent) : QWidget(parent) {}
  void SetTexte(const std::string& texte);
  const std::string& Texte() const { return texte_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::string texte_;
};

class TFicheOptimisation : public TXeSkinFormArrondie, public THoteMoteur {
  Q_OBJECT

 public:
  explicit TFicheOptimisation(QWidget* owner = nullptr);
  ~TFicheOptimisation() override;

  // The graphs by criterion (0 free half-days, 1 holes, 2 isolated).
  TGrapheOptimisation* GrapheDJLibres;
  TGrapheOptimisation* GrapheTrous;
  TGrapheOptimisation* GrapheIsoles;
  std::array<TGrapheOptimisation*, 3> Graphes{};
  // Beside the graphs from the top: priorities 1, 2 and 3.
  TLibelleVertical* OvcRotatedLabel1;
  TLibelleVertical* OvcRotatedLabel2;
  TLibelleVertical* OvcRotatedLabel3;
  TXebsSkinButton* BtnLancer;
  TXebsSkinButton* BtnFermer;
  TXebsSkinButton* BtnInterrompre;
  TXebsSkinButton* BtnReprendre;
  TXeSkinGroupBox* GroupBox1;
  TXeSkinRadioButton* RBtProf;
  TXeSkinRadioButton* RBtClasse;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLineEdit* EditQualite;
  TXeSkinCheckBox* CheckInit;
  TXeSkinCheckBox* CheckBoxEtalerCours;
  TXeSkinCheckBox* CheckBoxDeplacerCoursFixe;
  TXebsSkinGauge* Jauge1;
  QLabel* LabelPasse;
  QLabel* LibelleTemps;
  QLabel* LabelTemps;
  QLabel* Label3;
  QLabel* Label4;
  TXeSkinGroupBox* GroupBoxMethode;
  TXeSkinRadioButton* RadioBtnMethodeStandard;
  TXeSkinRadioButton* RadioBtnMethodeAvancee;
  QTimer Minuterie;

  // What the window shows.
  void DisposerGraphes();
  void AfficherCritereDemiJournees();
  void PreparerOptimisation();
  void ActualiserBoutonReprendre(std::uint8_t niveau);

  // The handlers.
  void FormShow();
  void FormHide();
  // Whether the window may close: not while a run goes on.
  bool FormCloseQuery();
  // From the launch button, or from the resume button (reprise).
  void BtnLancerClick(bool reprise = false);
  void BtnFermerClick();
  void BtnInterrompreClick();
  // The tolerated loss typed and validated.
  void EditQualiteChange(const std::string& texte);
  void RBtProfClick();
  void RBtClasseClick();
  void ActualiserSurTimer();
  // A press starts dragging the graph (left button, no key); the target
  // accepts it while no run goes on; the drop exchanges the priorities.
  bool GrapheMouseDown(TGrapheOptimisation* graphe, Qt::MouseButtons boutons,
                       Qt::KeyboardModifiers touches);
  bool GrapheDragOver(TGrapheOptimisation* cible, TGrapheOptimisation* source) const;
  void GrapheDragDrop(TGrapheOptimisation* cible, TGrapheOptimisation* source);
  void RadioBtnMethodeClick(TXeSkinRadioButton* bouton);
  void CheckBoxEtalerCoursClick();
  void CheckBoxDeplacerCoursFixeMouseUp();

  TGrapheOptimisation* GrapheGlisse() const { return glisse_; }
  void LacherGraphe(const QPoint& global);
  TOptimisationDeLaBase* Optimisation() const { return optimisation_.get(); }
  bool EnCours() const { return enCours_; }

  // The engine's host.
  bool InterruptionDemandee() override;
  int Confirmer(const char* cle) override;
  void AvancerOptimisation(std::int32_t passe, std::int32_t traites) override;
  bool SauvegardeDemandee() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void AjouterPoints(const TQualite& bilan);
  void ActiverPendantRun(bool enCours);
  std::uint8_t Niveau() const;
  std::unique_ptr<TOptimisationDeLaBase> optimisation_;
  TFenetresDesactivees desactivees_;
  TGrapheOptimisation* glisse_ = nullptr;
  bool montree_ = false;
  // The engine has not returned yet.
  bool enCours_ = false;
  // The save and archiving timers, suspended while the window is shown and
  // given back however it is hidden or destroyed.
  std::optional<WinArchivageEtSauvegarde::TSuspensionMinuteries> minuteries_;
};

namespace FicOptim {

// The run's settings, kept from one opening to the next (none is saved).
inline std::array<std::uint8_t, 3> OrdrePriorites{0, 1, 2};
inline bool SauvegardeDemandee = false;
inline std::int32_t TopsOptimisation = 0;
inline std::int32_t PerteQualiteToleree = 0;
inline bool OptimisationEnCours = false;
inline bool OptimiserProfesseurs = true;
inline bool MethodeAvancee = false;
inline bool DeplacerCoursFixesOptimisation = false;
inline bool ReinitialiserFamilleDeplaces = false;
inline bool Interrompre = false;
// The search levels of the optimisations, kept for a resume.
TNiveauDeResolutionOptimisation& Niveaux();

// The stop asked by the user, read once the pending window messages went
// through (the request is then cleared): what both optimisation windows
// answer the engine.
bool InterruptionDemandee();
// The pass a run enters, as the windows show it.
std::string TextePasse(std::int32_t passe);

// The time spent, as the window shows it after so many ticks of 2 s.
std::string TexteTemps(std::int32_t tops);
// The priorities with free half-days moved to the front (spreading the
// courses makes it the first concern).
std::array<std::uint8_t, 3> DemiJourneesEnTete(std::array<std::uint8_t, 3> ordre);

// The window shown without waiting, for the teachers or the classes; an
// open one is freed first.
void AfficherOptimisation(bool professeurs);
TFicheOptimisation* FicheOuverte();

void Initialiser();
void Finaliser();

}  // namespace FicOptim
}  // namespace zem
