#pragma once
// The progress window of the automatic distribution of services: one gauge
// per step of the run (the generation of courses, the analysis of teachings,
// the analysis and the generation of partitions), each label greyed until
// its step starts, and a button that stops the run once the user confirms.

#include <cstdint>
#include <functional>

#include "model/repartition/WinRepar.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QProgressBar;

namespace zem {

class TXebsSkinButton;

class TPatienterRepartition : public TXeSkinFormArrondie,
                              public WinRepar::TProgressionRepartition {
  Q_OBJECT

 public:
  // The caption of a run of the kind (0: a simulation).
  explicit TPatienterRepartition(std::uint8_t genre, QWidget* owner = nullptr);

  void Commencer(int jauge, std::int32_t maximum) override;
  void Avancer(int jauge) override;
  bool Annule() override { return annule_; }
  void BoutonAnnulerClick();

  QLabel* LabelGenerationCours;
  QProgressBar* JaugeGenerationCours;
  QLabel* LabelAnalyseEnseignements;
  QProgressBar* JaugeAnalyseEnseignements;
  QLabel* LabelAnalysePartitions;
  QProgressBar* JaugeAnalysePartitions;
  QLabel* LabelGenerationPartitions;
  QProgressBar* JaugeGenerationPartitions;
  TXebsSkinButton* BoutonAnnuler;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* Label(int jauge) const;
  QProgressBar* Jauge(int jauge) const;
  bool annule_ = false;
};

namespace FicRepa2 {

// The window shown for a run of the kind, the steps run under it, then the
// window hidden and freed.
void ExecuterAvecPatienceRepartition(
    std::uint8_t genre,
    const std::function<void(WinRepar::TProgressionRepartition& progression)>& etapes);

void Initialiser();
void Finaliser();

}  // namespace FicRepa2
}  // namespace zem
