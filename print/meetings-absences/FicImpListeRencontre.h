#pragma once
// The print of the meetings list as its display shows it (print number
// 8040100), and the ten columns both meeting lists' prints draw: time,
// duration, priority, teacher and his wish, student, parents and their
// wish, subject, room; the headings over two lines, each meeting coloured
// by its state, the list's title and the priorities' legend across the
// columns.

#include <cstdint>
#include <memory>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpListeRencontre.h"

namespace zem {

class TQRVCLReport;

class TFicheImpListeRencontre : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpListeRencontre(QWidget* parent = nullptr);
  ~TFicheImpListeRencontre() override;
  int PreparerLignes(TQRVCLReport& report);
};

namespace FicImpListeRencontre {

using TImpression = TImpressionLignes<TLigneImpListeRencontre>;

// The report set up for the meeting lists (one fixed line, lines 1.2 high)
// with its line reader and its ten columns over the rows; `liste`: the
// second print's headings and priorities.
void PreparerReport(TQRVCLReport& report, const std::shared_ptr<TImpression>& impression, bool liste);
// The defaults of the two prints' settings.
void ParametresParDefaut(TXeSkinImprimante& imprimante);

void Initialiser();

}  // namespace FicImpListeRencontre
}  // namespace zem
