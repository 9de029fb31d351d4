/*
 * Makes a list walk rows that it does not hold by answering both walk events with true, whatever
 * the coordinate. Options are read, extended and written back, so those already set stay.
 */
#include "ui/skin/XeSkinListeSimple.h"

#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::XeSkinListeSimple {

void Preparer(TXeSkinListe& l, int hauteurLigne, int lignesTitre, bool multiSelection) {
  l.SetXeSkinData(Habillage(1));
  TZemCustomList& interne = *l.ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(hauteurLigne);
  // The count equals the title rows, so the list starts with no data row.
  l.SetRowCount(lignesTitre);
  l.SetFixedRows(lignesTitre);
  TZemOptions zem = l.GetZemOptions();
  zem.Inclure(multiSelection ? AvecMultiSelec : SansSelection);
  l.SetZemOptions(zem);
  TListOptions options = l.GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(o);
  if (multiSelection) options.Inclure(goRangeSelect);
  l.SetOptions(options);
}

}  // namespace zem::XeSkinListeSimple
