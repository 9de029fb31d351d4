#pragma once
// The planning of absences of the absences work group: for one day of the
// shown week, one row per class (and per part of it) that loses courses
// because a teacher is absent with nothing decided or the course is
// cancelled, the lost courses drawn as blocks over the places of the day.
// The week is chosen in a one-week editor, the day in a combo.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinPlanningAbsences.h"

#include <QPoint>

class QComboBox;
class QLabel;

namespace zem {

class TCustomDomaine;
class TXeSkinPanelTitre;
class TGrillePlanningAbsences;

class TFichePlanningAbsences : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFichePlanningAbsences(QWidget* parent = nullptr);
  ~TFichePlanningAbsences() override;

  const char* ClasseFiche() const override { return "TFichePlanningAbsences"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  bool AvecBarrePeriodes() override { return false; }
  std::string TitreAffichage() const override;

  const std::vector<TEntreePlanningAbsences>& Entrees() const { return entrees_; }
  const std::vector<TLignePlanningAbsences>& Lignes() const { return lignes_; }

  void ListeJoursPlanningChange(int index);
  void ObjetDomaineAbsenceSurPostModificationDomaine();

  TXeSkinPanelTitre* PanelTitre;
  TCustomDomaine* ObjetDomaineAbsence;
  QComboBox* ListeJoursPlanning;
  QLabel* LabelDate;
  QLabel* LabelMessage;
  TGrillePlanningAbsences* Planning;
  // The course of the block under a point of the planning; 0 when none.
  std::uint32_t CoursEnPoint(QPoint point) const;

 private:
  void ActualiserPlanning();

  std::vector<TEntreePlanningAbsences> entrees_;
  std::vector<TLignePlanningAbsences> lignes_;
};

namespace FicPlAbs {

inline TFichePlanningAbsences* Instance = nullptr;

void Initialiser();
void Finaliser();

}  // namespace FicPlAbs
}  // namespace zem
