#pragma once
// The form the prints of the courses of each teacher, class or group share:
// its options (a page per resource, the period's name in the page title, the
// page title) kept with the print's settings, its rows built from what the
// courses display shows, and the drawing of its fixed columns: two header
// lines over a base of several periods, the totals' cells on their colours,
// the period boxes of each course, the legend of the periods' colours.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/lists/WinImpRessourceCours.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

namespace FicImpRessourceCours {

// The longest page title the options keep.
inline constexpr std::size_t LongueurTitre = 80;

struct TOptions {
  bool UnePageParRessource = true;
  std::string TitrePage;
  bool PeriodeDansLeTitre = true;
};
// The options as the print's own bytes (a boolean, the title as a string
// of 80 characters, a boolean), and back; a record too short or a length
// byte out of range gives the defaults of the print.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o);
TOptions OptionsDOctets(WinImpRessourceCours::TVariante v, const std::vector<std::uint8_t>& octets);
std::vector<std::uint8_t> OptionsParDefaut(WinImpRessourceCours::TVariante v);

}  // namespace FicImpRessourceCours

class TFicheImpRessourceCours : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  TFicheImpRessourceCours(WinImpRessourceCours::TVariante variante, QWidget* parent = nullptr);

  QGroupBox* GroupBoxOptions;
  QCheckBox* UnePageParRessource;
  QCheckBox* CheckBoxPeriodeDansLeTitre;

  WinImpRessourceCours::TVariante Variante() const { return variante_; }
  const FicImpRessourceCours::TOptions& Options() const { return options_; }
  void UnePageParRessourceClick();
  void CheckBoxPeriodeDansLeTitreClick();
  void EnregistrerOptions();
  // The report set up and its lines built for the panel's choice; the
  // number of lines, -1 when refused.
  int Preparer(TQRVCLReport& report);

 private:
  WinImpRessourceCours::TVariante variante_;
  FicImpRessourceCours::TOptions options_;
};

}  // namespace zem
