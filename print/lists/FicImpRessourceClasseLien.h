#pragma once
// The print of the links of one part of a class with the other parts of its
// class (print number 3031200), from the display of links between parts:
// a line per other part, the chosen part, a mark where the two are linked
// in that order, the other part, each part with the marker of its
// partition's colour; one framed table a page down to its foot.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

struct TLigneLien {
  std::string PartieChoisie;
  TCouleur CouleurChoisie = 0;
  bool Lie = false;
  std::string AutrePartie;
  TCouleur CouleurAutre = 0;
};

namespace FicImpRessourceClasseLien {

inline constexpr std::int32_t NumeroImpression = 3031200;
// The partitions' colour whose parts get the fuchsia marker.
inline constexpr TCouleur CouleurCyanClair = 0xFFFF80;

// The part chosen in the classes list (exactly one selected item that is a
// part), else 0.
std::uint32_t PartieChoisie();
// A line per other part of its class, in the parts' order.
std::vector<TLigneLien> Lignes(std::uint32_t partie);
// The marker's colour (0xBBGGRR) of a partition's colour.
TCouleur CouleurMarqueur(TCouleur couleurPartition);

void Initialiser();

}  // namespace FicImpRessourceClasseLien

class TFicheImpRessourceClasseLien : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceClasseLien(QWidget* parent = nullptr);
  int Preparer(TQRVCLReport& report);
};

}  // namespace zem
