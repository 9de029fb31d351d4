#pragma once
// The print of the groups with their components (print number 3050600),
// from the groups' parts display: for each chosen group a heading, its
// values (name, head count, computed head count when the students give
// them, level, occupancy) and, when it has components, their heading and
// one line each (name, head count); groups two blank lines apart, a group's
// block starting on a new page when it does not fit in the rest of one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

// A printed line: group heading (0), group values (1), components heading
// (2), a component (3), blank (4).
struct TLigneGroupeComposante {
  std::uint8_t Genre = 4;
  std::array<std::string, 5> Textes;
};

namespace FicImpRessourceGroupeComposante {

inline constexpr std::int32_t NumeroImpression = 3050600;

// A row of the groups list: a group (1), or a class (2) or part (3)
// component of the group before it.
struct TRangee {
  std::uint8_t Genre = 1;
  std::uint32_t Numero = 0;
};
// The rows of a choice (0 all, 1 extracted, 2 selected) in the list's order.
std::vector<TRangee> Rangees(std::uint8_t choix);
// The head counts computed from the students make a column of their own.
bool EffectifsCalcules();

// The lines of the rows on pages of the store's lines; false, nothing
// built, when a page holds no line.
bool ConstruireLignes(const std::vector<TRangee>& rangees, bool calcules,
                      TLignesImpression<TLigneGroupeComposante>& lignes);
// The widths of the columns (four, or five with computed head counts) over
// the printable width.
std::vector<double> Largeurs(double largeur, bool calcules);

void Initialiser();

}  // namespace FicImpRessourceGroupeComposante

class TFicheImpRessourceGroupeComposante : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceGroupeComposante(QWidget* parent = nullptr);
  int Preparer(TQRVCLReport& report);
};

}  // namespace zem
