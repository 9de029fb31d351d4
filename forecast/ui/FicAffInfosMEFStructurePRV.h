#pragma once
// "Detail des MEFs de la structure": the formations of one forecast
// structure with the headcount each brings, and the students per class and
// per group the count of its classes and groups uses (those columns shown
// only when the formations differ on them).

#include <cstdint>
#include <vector>

#include "forecast/ui/WinAffInfosMEFStructurePRV.h"
#include "ui/skin/XeSkinFrame.h"

class QWidget;

namespace zem {

class TXeSkinListe;

class TFrameInfosMEFStructurePRV : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameInfosMEFStructurePRV(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFicheListeInfosMEFStructurePRV"; }

  // The rows of the structure, the list defined and laid out.
  void Initialiser(std::uint32_t structure);

  TXeSkinListe* ListeInfos = nullptr;
  std::vector<TInfoMEFStructure> Infos;
};

namespace FicAffInfosMEFStructurePRV {

// The window of a structure, its top-left corner at a point of the screen
// (centred when the point is 0, 0), shown until closed.
void AfficherInfosMEFStructure(std::uint32_t structure, int x, int y);

void Initialiser();

}  // namespace FicAffInfosMEFStructurePRV
}  // namespace zem
