#pragma once
// The print of the services of the classes (print number 4030100), the
// print of the services display of the classes: its options (one class per
// page, the optional columns), the lines of the display's visible rows and
// their drawing. Its painting of the line store serves the print of the
// teachers' services too.

#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/services/impressions/WinImpService.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;
class QImage;
class QRectF;
class QColor;

namespace zem {

class TQRVCLBande;
class TQRVCLReport;

class TFicheImpServiceClasse : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpServiceClasse(QWidget* parent = nullptr);
  WinImpService::TOptionsClasses Options() const;
  void EnregistrerParametres();

  QGroupBox* GroupBoxOption;
  QGroupBox* GroupBoxRubrique;
  QCheckBox* UnePageParClasse;
  QCheckBox* colModalite;
  QCheckBox* colCoursAvec;
  QCheckBox* colAlternance;
  QCheckBox* colOccupation;
  QCheckBox* colHEff;
};

namespace FicImpServiceClasse {

// The report set up for the visible rows of the classes' services: its
// settings, its lines and columns. The number of lines; -1 when a page
// holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const WinImpService::TOptionsClasses& options);

// What the services prints share.
struct TImpression : TImpressionLignes<WinImpService::TLigneService> {
  std::vector<WinImpService::TColonne> Colonnes;
  // The band column of a cell (0 when left out).
  int ColonneDeCellule(int cellule) const;
};
// The report's page settings of the services and distribution prints.
void ReglerPage(TQRVCLReport& report);
// The colours of a print: skin 0's set (the program's first when absent).
TJeuxCouleurs JeuImpression();
QColor Couleur(TCouleur c);
// A cell in its line's colours and style, with those borders (all by default).
void CelluleLigne(TQRVCLBande& b, const QRectF& r, const WinImpService::TLigneService& l,
                  int cellule, Qt::Alignment a, int cotes = 15);
// A caption between blanks.
std::string Entoure(const char* cle);
// The co-teaching picture in a square at the right end of the cell.
void DessinerCoEnseignement(TQRVCLBande& b, const QRectF& cellule);
// The options of a print from the panel's record, with their defaults.
template <std::size_t N>
std::array<std::uint8_t, N> LireOptions(const TXeSkinImprimante& p,
                                        const std::array<std::uint8_t, N>& defauts) {
  const std::vector<std::uint8_t> v = p.LireOptions({defauts.begin(), defauts.end()});
  std::array<std::uint8_t, N> o{};
  for (std::size_t i = 0; i < N; ++i) o[i] = v[i];
  return o;
}

void Initialiser();

}  // namespace FicImpServiceClasse
}  // namespace zem
