#pragma once
// The print of the formations' services (print number 1030200), the print
// of the services display of the formations: the selected formations, or
// every formation of the list, one list each or one for all, with the
// columns the options keep.

#include <QColor>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <vector>

#include "forecast/impressions/WinImpStructureMEFServices.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TOrganiseurColonnes;
class TQRVCLBande;
class TQRVCLReport;
namespace WinImpListeColonneImpression {
class TMagasinTableColonnes;
}

class TFicheImpStructureMEFServices : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpStructureMEFServices(QWidget* parent = nullptr);
  ~TFicheImpStructureMEFServices() override;
  // The formations the panel's choice gives, in the formations list's order.
  std::vector<std::uint32_t> MEFsAImprimer() const;
  // Those of the formations list's selection.
  std::vector<std::uint32_t> MEFsAImprimerSelection() const;
  WinImpStructureMEFServices::TOptions Options() const;

  QGroupBox* GroupBoxDisposition;
  QGroupBox* GroupBoxContenu;
  QCheckBox* CheckBoxUnMEFParPage;
  QCheckBox* CheckBoxUneListeParMEF;
  QCheckBox* CheckBoxAvecServicesDesactives;
  QCheckBox* CheckBoxAvecHeuresGEP;
  QCheckBox* CheckBoxAvecPonderation;
  QCheckBox* CheckBoxAvecModalite;

 private:
  void EnregistrerLesOptions();
  // The formations list's columns a formation's title names, chosen in the
  // panel's transfer lists (their ranks and printed marks are the column
  // table's, kept with it).
  std::unique_ptr<WinImpListeColonneImpression::TMagasinTableColonnes> colonnesTitre_;
  std::unique_ptr<TOrganiseurColonnes> choixColonnes_;
};

namespace FicImpStructureMEFServices {

// The active column of a service of the forecast's prints: in colour the
// picture of its state centred in its cell, in black and white the word; a
// sub-service's only its sides (and its foot at a page's last line).
void DessinerActif(TQRVCLBande& b, const QRectF& r, const QColor& fond, bool actif, bool sousService,
                   bool finDePage);

// The formations list's formations, in its order (the formations' code order
// when it has no rows).
std::vector<std::uint32_t> MEFsDeLaListe();

// The report set up for those formations' services. The number of lines; -1
// when a page holds too few lines (said to the user).
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& mefs,
                   const WinImpStructureMEFServices::TOptions& options);

void Initialiser();

}  // namespace FicImpStructureMEFServices
}  // namespace zem
