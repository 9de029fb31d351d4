#pragma once
// The menus of the recent bases: in a menu or a pop-up, one item per base
// remembered in the settings (hidden until the filler shows it), a
// separator, then the item that opens the dialog of the number of bases
// remembered. Choosing a base runs the program-wide reopening of a base by
// its number.

#include <QMenu>

#include <array>
#include <functional>

namespace zem {

// The items of one reopen menu: at most the 20 bases, the separator and the
// settings item.
struct TMenuReouverture {
  static constexpr int MaximumElements = 22;
  QMenu* Parent = nullptr;
  std::array<QAction*, MaximumElements> Elements{};
  int Nombre = 0;       // items made
  int NombreBases = 0;  // of which the bases, first
};

namespace XeReouvertureBases {

// Frees the menu's items, then makes one hidden item per remembered base
// (its number as tag), a separator when at least one was made, and the
// settings item ("ReouvertureBasesParametrage" and "...").
void ConstruireMenuBasesRecentes(TMenuReouverture& Menu, QMenu* Parent);
// Captions the items "%d:  %s" (" %d:  %s" for 1 to 9 when ten or more are
// shown) and shows those of the bases whose folder exists, numbered in
// order; the others are hidden and, when one was skipped, the settings'
// list of the recent bases is written again without them.
void RemplirMenuBasesRecentes(TMenuReouverture& Menu);
// The number of the base an item stands for (0 for another item).
int NumeroBase(const QAction* Element);

// The program-wide reopening of a base by its number, and the dialog of the
// number of bases remembered; each setter returns the previous one (none:
// the item does nothing).
using TProcRouvrirBase = std::function<void(int Numero)>;
TProcRouvrirBase DefinirProcRouvrirBase(TProcRouvrirBase proc);
using TProcParametrage = std::function<void()>;
TProcParametrage DefinirProcParametrage(TProcParametrage proc);

void Initialiser();
void Finaliser();

}  // namespace XeReouvertureBases
}  // namespace zem
