#pragma once
// The half-day page of the settings: where the midday break lies (the end
// of the morning and the start of the afternoon, two bars over the closing
// grid or two lists of times), which mornings and afternoons are not
// worked (a click in the grid), which days the counts of free days ignore,
// and whether the hours shown start again on full hours after the break.
// While half-board is on, the break is set on the lunch page only.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametreEtablissementMiJournee : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreEtablissementMiJournee(QWidget* owner = nullptr);
  ~TFicheParametreEtablissementMiJournee() override;

  QTableWidget* GrilleFermeture;
  QFrame* PanelBarreDemiJournee;  // the end of the morning
  QFrame* PanelFinDP;             // the start of the afternoon
  QComboBox* ComboBoxDemiJournee;
  QComboBox* ComboBoxDemiJourneeApresMidi;
  QCheckBox* CBHeuresPleines;
  QWidget* PanelCBFermeture;
  std::vector<QCheckBox*> JoursIgnores;  // one per worked day, in order
  QLabel* LabelMessageDemiPension;

  // The earliest end of the morning (the first place the lists offer).
  int PremierePlace() const { return premierePlace_; }
  // Whether a bar (the afternoon's, or the morning's) may stand on a row.
  bool RangAdmis(bool apresMidi, int rang) const;
  // A bar let go on a row: the limit stored when it is admitted and differs.
  bool DeplacerBarre(bool apresMidi, int rang);
  void ComboBoxDemiJourneeChange(int indice);
  void ComboBoxDemiJourneeApresMidiChange(int indice);
  // A click on a cell: the half day of its row (none in the break) worked
  // or not on the column's day.
  void GrilleFermetureSurGrilleMouseDown(int colonne, int ligne);
  void CBHeuresPleinesClick();
  void JourneesAIgnorerClick(int rang);
  void Actualiser();
  // Whether the half-day of the cell is not worked, and whether its row
  // lies in the break.
  bool CelluleFermee(int colonne, int ligne) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RemplirGrille();
  void RemplirCombosMiJournee();
  void PlacerBarres();
  void LimitesChangees();
  // The top of a row in the cells' area, and the row whose top is nearest.
  int YDuRang(int rang) const;
  int RangSousPointeur(int y) const;

  int premierePlace_ = 0;
  bool change_ = false;
  // The bar being dragged (null when none) and the row it is on.
  QFrame* barreTiree_ = nullptr;
  int rangTire_ = 0;
};

namespace FicParametreEtablissementMiJournee {
void Initialiser();
}  // namespace FicParametreEtablissementMiJournee

}  // namespace zem
