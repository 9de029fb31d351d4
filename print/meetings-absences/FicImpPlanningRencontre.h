#pragma once
// The print of the meeting session's planning (print number 8040300): the
// teacher columns of the planning display side by side, N to a page, each
// an hour grid of one row a minute with the teacher's meetings as boxes,
// a time column on the left; H hours a page, so that a longer session takes
// several pages for each group of teachers. The teachers may stand under
// their rooms, and the wishes may colour the boxes, with their legend.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpPlanningRencontre.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace zem {

class TQRVCLReport;

class TFicheImpPlanningRencontre : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpPlanningRencontre(QWidget* parent = nullptr);
  ~TFicheImpPlanningRencontre() override;

  QGroupBox *GroupBoxOptions, *GroupBoxDisposition;
  QCheckBox *CheckBoxDesiderata, *CheckBoxClasseEleve;
  QLabel *LabelNombreProfesseursParPage, *LabelNombreHeuresParPage;
  QComboBox *BoxNombreProfesseursParPage, *BoxNombreHeuresParPage;

  const WinImpPlanningRencontre::TOptions& Options() const { return options_; }
  void BoxNombreProfesseursParPageChange();
  void BoxNombreHeuresParPageChange();
  void CheckBoxDesiderataClick();
  void CheckBoxClasseEleveClick();

 private:
  void EnregistrerOptions();
  WinImpPlanningRencontre::TOptions options_;
};

namespace FicImpPlanningRencontre {

// The planning display's teacher columns as the print takes them: each
// teacher and the columns just before it in his room.
std::vector<WinImpPlanningRencontre::TColonnePlanning> ColonnesAImprimer();
// The report given the drawing of those columns' pages (the current
// session, grouped by room or not), its lines built: their number, or -1
// when a page cannot hold the header, the grid and the legend (said to the
// user).
int PreparerReport(TQRVCLReport& report, const WinImpPlanningRencontre::TOptions& options,
                   const std::vector<WinImpPlanningRencontre::TColonnePlanning>& colonnes, bool parSalle,
                   bool patienter);
void Initialiser();

}  // namespace FicImpPlanningRencontre
}  // namespace zem
