#pragma once
// The geometry of a list's grid along one direction (columns across, rows
// down): where the fixed cells end, which scrolled cells are visible, where a
// cell starts, which cell lies under a point, the largest first scrolled
// cell. A direction is cut into fixed cells at its start (title rows, left
// columns), scrolled cells from the first one shown, and fixed cells at its
// end (right columns), each followed by one grid line. Everything costs the
// number of cells shown, never the number of cells of the grid.

#include <cstdint>
#include <vector>

namespace zem {

// A cell of a list: X the column, Y the row, from 0.
struct TListCoord {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

// One direction of a grid as the list holds it.
struct TAxeGrille {
  std::int32_t Nombre = 0;    // cells (ColCount, RowCount)
  std::int32_t Fixes = 0;     // fixed cells at the start (FixedCols, FixedRows)
  std::int32_t FixesFin = 0;  // fixed cells at the end (RightFixedCols; 0 for rows)
  std::int32_t Premier = 0;   // first scrolled cell shown (LeftCol, TopRow)
  std::int32_t LargeurLigne = 0;
  std::int32_t Decalage = 0;  // pixels scrolled inside the first cell (a list of one column)
  const std::vector<std::int32_t>* Tailles = nullptr;  // sizes by cell, when stored
  std::int32_t TailleDefaut = 0;

  // The size of a cell: the stored one, else the default.
  std::int32_t Taille(std::int32_t i) const {
    return Tailles && i >= 0 && i < static_cast<std::int32_t>(Tailles->size())
               ? (*Tailles)[static_cast<std::size_t>(i)]
               : TailleDefaut;
  }
  // The first fixed cell of the end (Nombre when there is none).
  std::int32_t PremierFixeFin() const { return Nombre - FixesFin; }
  bool EstFixe(std::int32_t i) const { return i < Fixes || i >= PremierFixeFin(); }
};

// Where things are along one direction of the client area.
struct TInfosAxe {
  std::int32_t LargeurLigne = 0;
  std::int32_t LimiteFixe = 0;  // after the fixed cells of the start
  std::int32_t LimiteFin = 0;   // where the fixed cells of the end begin
  std::int32_t TailleClient = 0;
  std::int32_t LimiteGrille = 0;     // end of the drawn cells (the client size when they overflow)
  std::int32_t DerniereVisible = 0;  // last scrolled cell shown whole
  std::int32_t LimiteVisible = 0;    // end of that cell
};

namespace ListeGeometrie {

// The geometry of a direction. LimiteFin is where the scrolled cells must
// end (before the fixed cells of the end, which are taken off it while each
// leaves room); a scrolled cell is shown whole while its end, line included,
// does not pass Seuil (LimiteFin, or the client size plus a line for rows).
TInfosAxe Calculer(const TAxeGrille& Axe, std::int32_t TailleClient, std::int32_t LimiteFin,
                   bool SeuilPlusLigne);
// Where a cell starts; -1 when it is not shown (a scrolled cell before the
// first one shown, or after the first one that passes the end).
std::int32_t Debut(const TAxeGrille& Axe, const TInfosAxe& Infos, std::int32_t i);
// The cell under a position of the client area, -1 for none.
std::int32_t CelluleEn(const TAxeGrille& Axe, const TInfosAxe& Infos, std::int32_t Position);
// The start and end (end excluded, one line included) of the visible part of
// the cells from Premier to Dernier; false when nothing of it is shown.
bool Bloc(const TAxeGrille& Axe, const TInfosAxe& Infos, std::int32_t Premier, std::int32_t Dernier,
          std::int32_t& DebutBloc, std::int32_t& FinBloc);
// The first scrolled cell that makes cell i the last one shown whole, not
// below the fixed count.
std::int32_t PremierPourDernier(const TAxeGrille& Axe, const TInfosAxe& Infos, std::int32_t i,
                                bool SeuilPlusLigne);
// The largest first scrolled cell (for the last scrolled cell).
std::int32_t PremierMaximal(const TAxeGrille& Axe, const TInfosAxe& Infos, bool SeuilPlusLigne);

}  // namespace ListeGeometrie
}  // namespace zem
