#pragma once
// The print of the teachers' service statements (print number 4020200),
// registered for the teacher information display: the printer panel with
// the eleven content options, the lines built for the teachers chosen, and
// their drawing on 18 columns, one statement a page or more.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "ui/resources/teachers/WinImpVSProfesseurFicheIdent.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheimpVSProfesseurFicheIdent : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheimpVSProfesseurFicheIdent(QWidget* parent = nullptr);
  ~TFicheimpVSProfesseurFicheIdent() override;

  WinImpVSProfesseurFicheIdent::TOptions Options() const;
  void EnregistrerOptions();
  // The teachers the panel's choice gives, in name order.
  std::vector<std::uint32_t> ProfesseursAImprimer() const;
  // The statements of the teachers chosen built (under the wait window)
  // and laid out in the report; false, once told why, when nothing is to
  // be printed.
  bool PreparerImpression(TQRVCLReport& report);
  // Preview (1) or print (2), run once the form is closed.
  void Lancer(int bouton);
  // The button that closed the form (1 preview, 2 print; 0 none).
  int BoutonDemande() const { return boutonDemande_; }

  QGroupBox* GroupBoxContenu;
  QCheckBox* Cases[11];

 private:
  int boutonDemande_ = 0;
};

namespace FicImpVSProfesseurFicheIdent {

// The report set up to draw these lines with those options (18 columns over
// the page's width).
void PreparerReport(TQRVCLReport& report,
                    const std::vector<WinImpVSProfesseurFicheIdent::TLigneEtatService>& lignes,
                    const WinImpVSProfesseurFicheIdent::TOptions& options);
// The options kept for the print, else the defaults taken on a teacher.
WinImpVSProfesseurFicheIdent::TOptions OptionsEnregistrees(std::uint32_t professeurParDefaut);
void EnregistrerOptions(const WinImpVSProfesseurFicheIdent::TOptions& options);

void Initialiser();

}  // namespace FicImpVSProfesseurFicheIdent
}  // namespace zem
