#pragma once
// The transformation dialog: the table of course types (ticked, number of
// courses, duration, weekly or fortnightly), the totals of the courses and
// of the time they make, and Transformer, which replaces each selected
// unplaced course by the copies of the ticked types. Opened on a forecast
// service, the same table sets how that service is split into courses: a
// column marks the split types, the total must fit the service's minutes,
// and Transformer writes the service's forecast course.

#include <cstdint>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace zem {

class TXebsSkinButton;

class TFicheTransformerCours : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // With a forecast service (0: the selected courses).
  explicit TFicheTransformerCours(QWidget* owner, std::uint32_t service = 0);

  void ValiderClick();
  // A type changed on row r: ticked first, then the list and the totals.
  void TypeChange(int ligne);
  void ActualiserTotaux();

  QTableWidget* ListeTransformerCours;
  QLabel *Label1, *Label2, *Label3, *PanelTotalCours, *PanelTotalHeures;
  TXebsSkinButton *Valider, *Annuler;
  QCheckBox* CheckBoxRepercussion = nullptr;

  std::uint32_t Service() const { return service_; }
  const std::vector<std::uint32_t>& Dedoublements() const { return dedoublements_; }
  // A split type back to whole class, or the reverse.
  void BasculerDedoublement(int ligne);

 private:
  void Remplir();
  bool remplissage_ = false;
  std::uint32_t service_ = 0;
  bool dedouble_ = false;
  std::int64_t p_ = 0, q_ = 0, r_ = 0;
  std::vector<std::uint32_t> dedoublements_;
};

namespace FicTrans {

// The menu's command: the selection prepared, the dialog shown when some
// course can be transformed, the result told.
void TransformerSelection();
// The split of a forecast service into courses, the user's course types
// kept aside meanwhile; true when the service's course was written.
bool TransformerService(std::uint32_t service);

void Initialiser();

}  // namespace FicTrans
}  // namespace zem
