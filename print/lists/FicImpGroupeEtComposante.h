#pragma once
// The print of the groups of each chosen class (print number 3031000): for
// every class, once however many of its rows are chosen, the groups holding
// it or one of its parts, in name order, each with all its components
// (class, partition, part, head count) in a ruled table under the class's
// title and a two-line heading, a group's cell spanning its lines on the
// page; a group kept on one page when it fits one, the heading repeated as
// continued on each new page.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

// A printed line: blank (0), the class's title (1), heading lines (2, 3),
// a component (4).
struct TLigneGroupeEtComposante {
  std::uint8_t Genre = 0;
  std::string Texte1;
  std::int32_t LigneDansGroupe = 0;
  std::string Texte2, Texte3, Texte4, Texte5;
};

namespace FicImpGroupeEtComposante {

inline constexpr std::int32_t NumeroImpression = 3031000;

// The classes of a choice (0 all, 1 extracted, 2 selected), a part's row
// standing for its class, each class once, in the classes list's order.
std::vector<std::uint32_t> Classes(std::uint8_t choix);
// The groups holding the class or one of its parts, each once, by name.
std::vector<std::uint32_t> GroupesDeLaClasse(std::uint32_t classe);

// The lines of the classes; false, nothing built, when a page holds no line.
bool ConstruireLignes(const std::vector<std::uint32_t>& classes, bool uneClasseParPage,
                      TLignesImpression<TLigneGroupeEtComposante>& lignes);

void Initialiser();

}  // namespace FicImpGroupeEtComposante

class TFicheImpGroupeEtComposante : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpGroupeEtComposante(QWidget* parent = nullptr);

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUneClasseParPage;

  bool UneClasseParPage() const { return uneClasseParPage_; }
  void CheckBoxUneClasseParPageClick();
  int Preparer(TQRVCLReport& report);

 private:
  bool uneClasseParPage_ = false;
};

}  // namespace zem
