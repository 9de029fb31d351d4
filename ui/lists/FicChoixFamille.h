#pragma once
// The family chooser: every family of the current list's kind as a column,
// its sub-families as rows, a green tick where every selected element lies,
// a grey one where some do. A click takes a tick off or gives the family's
// one tick to another sub-family; Valider brings the links of the selected
// elements in line (confirmed from two elements), Annuler changes nothing.
// Opened from the family column of the lists and from the menu's "Affecter
// une famille...".

#include <cstdint>
#include <vector>

#include "framework/controles/Saisies.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;
class TZemCustomList;

class TFicheChoixFamille : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheChoixFamille(QWidget* owner = nullptr);

  TXeSkinListe* ListeFamille;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  WinAffFamille::TChoixFamilles Choix;

  // The columns and rows for the selected elements of the current list.
  void Preparer();
  // A click on the cell of a family (column from 0) and a sub-family rank.
  void CliquerCellule(int colonne, int rang);
  void BtnValiderClick();

 private:
  std::vector<std::uint32_t> elements_;
};

namespace FicChoixFamille {

// The selected elements of the current list (records of the list's kind).
std::vector<std::uint32_t> ElementsSelectionnes();
// The edit procedure of the family columns.
void EditerFamilleCellule(TZemCustomList& liste, int colonne, int ligne, bool& continuer,
                          TypeToucheDeValidation& toucheFinale);
// The menu command: the chooser on the current list's selection, the list
// refreshed afterwards.
void AffecterFamille();

void Initialiser();

}  // namespace FicChoixFamille
}  // namespace zem
