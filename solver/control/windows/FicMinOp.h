#pragma once
// The optimisation of one teacher's or one class's timetable, opened from
// the zoom grid: it lessens that resource's free half-days, holes and
// isolated courses by moving its own courses only, under the priorities and
// the tolerated loss of quality of the general optimisation. For the run,
// the courses extracted in the base are set aside and the resource's courses
// extracted alone; afterwards both stay extracted.
//
// The window is the engine's host: the run calls it between two moves only,
// and it lets the pending window messages through inside those calls, so
// that its close button, which then reads "Interrompre", can stop the run.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/placement/HoteMoteur.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QLineEdit;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinGauge;

class TFicheMinOptimisation : public TXeSkinFormArrondie, public THoteMoteur {
  Q_OBJECT

 public:
  // For a teacher or a class (its genre in the course-resource links), over
  // the weeks the grid shows.
  TFicheMinOptimisation(std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines, QWidget* owner = nullptr);
  ~TFicheMinOptimisation() override;

  QLabel* PanelTitre2;
  QLabel* LabelQualite1;
  QLineEdit* EditQualite;
  QLabel* Label8;
  QLabel* LabelPourRessource;
  TXeSkinCheckBox* CheckInit;
  TXeSkinGroupBox* GroupPriorite;
  std::array<QLabel*, 3> LabelPriorite{};
  std::array<TXebsSkinComboBox*, 3> ComboPriorite{};
  QLabel* LabelPasse;
  TXebsSkinGauge* JaugeOptim;
  TXebsSkinButton* BtnOptimiser;
  TXebsSkinButton* BtnFermer;

  // The criteria the three combos show, a permutation of 0, 1, 2.
  const std::array<std::uint8_t, 3>& PrioritesLocales() const { return priorites_; }

  // The handlers.
  void FormShow();
  void BtnOptimiserClick();
  void BtnFermerClick();
  void EditQualiteChange(const std::string& texte);
  void ComboPrioriteChange(int combo);
  bool EnCours() const { return enCours_; }

  // The engine's host.
  bool InterruptionDemandee() override;
  int Confirmer(const char* cle) override;
  void AvancerOptimisation(std::int32_t passe, std::int32_t traites) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ActiverPendantRun(bool enCours);
  void AfficherPriorites();
  std::uint8_t genre_;
  std::uint32_t ressource_;
  TypeDomaineHebdomadaire semaines_;
  std::array<std::uint8_t, 3> priorites_{};
  std::int32_t aOptimiser_ = 0;
  bool enCours_ = false;
  bool montree_ = false;
};

namespace FicMinOp {

// The priorities after combo k shows criterion v: the combo that showed v
// (the first of the two when both did) takes the criterion k showed, so the
// three stay a permutation.
std::array<std::uint8_t, 3> ChangerPriorite(std::array<std::uint8_t, 3> priorites, int k,
                                            std::uint8_t v);
// A resource's name as the title shows it: up to 25 characters whole,
// longer cut to its first 23 followed by an ellipsis.
std::string NomCourt(const std::string& nom);
// The teaching courses of a resource over the weeks, child courses left
// out (a parent stands for its children), in ascending order.
std::vector<std::uint32_t> CoursDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                            const TypeDomaineHebdomadaire& semaines);
// The extracted teaching courses that are not child courses, their flag
// cleared; in ascending order.
std::vector<std::uint32_t> DesextraireCours();
// The courses given marked extracted (a parent with its children).
void ExtraireCours(const std::vector<std::uint32_t>& cours);

// The window shown modally for the resource, beside the zoom grid's panel
// (its place on the screen) when there is room, and freed on return.
void AfficherModal(std::uint8_t genre, std::uint32_t ressource,
                   const TypeDomaineHebdomadaire& semaines, const QRect& panneauZoom);

void Initialiser();

}  // namespace FicMinOp
}  // namespace zem
