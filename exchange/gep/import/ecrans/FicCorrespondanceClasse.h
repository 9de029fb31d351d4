#pragma once
// The class correspondence window: the GEP divisions left without class,
// each beside the base class it will lead to. A click in the column of the
// base's classes opens the selection pop-up, where the user chooses the
// class, asks for the class to be created from GEP or ignores the division;
// a click in the column of the name used switches the name an associated
// class keeps. Closing the window, by either button, gives the choices to
// the base's classes.

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/gep/import/conversion/WinCorrespondanceClasse.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinListe;
class TXeSkinMemo;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;

class TFicheCorrespondanceClasse : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheCorrespondanceClasse(QWidget* owner = nullptr);
  ~TFicheCorrespondanceClasse() override;

  WinCorrespondanceClasse::TLignesCorrespondanceClasse& Lignes() { return *lignes_; }

  // What a cell of the list shows: a heading (rows 0 and 1) or a row's
  // cell (from row 2), by the column's name.
  std::string TexteCellule(const std::string& colonne, int ligne) const;
  // A click in a cell of a row (of its rank): the name switched, or the
  // pop-up opened over the cell.
  void ClicCellule(const std::string& colonne, std::uint32_t rang);
  // The rank of the row selected (0: none).
  std::uint32_t RangSelectionne() const;

  // The rows given to the classes, the students list's filter reset.
  void Appliquer();
  // Both buttons: the rows applied, the window closed with that result.
  void BoutonValiderClick(int resultat);

  TXeSkinMemo* MemoInstructions;
  TXeSkinPanelTitre* LabelEntete;
  TXeSkinPanel* PanelListeClasses;
  TXeSkinListe* ListeClasses;
  TXebsSkinButton* Annuler;
  TXebsSkinButton* BoutonValider;
  // The class chooser shows only the classes without correspondence.
  bool SeulementClassesSansCorrespondance = true;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // Closed by its close box: the rows applied as by "Annuler".
  void reject() override;

 private:
  void DefinirListe();
  void Disposer();
  void ChoisirClasse(std::uint32_t rang);
  std::unique_ptr<WinCorrespondanceClasse::TLignesCorrespondanceClasse> lignes_;
  bool applique_ = false;
};

namespace FicCorrespondanceClasse {

// The window made, shown modally and freed (a window left from a previous
// use freed first); its modal result (1 "Valider", 2 "Annuler").
int OuvrirCorrespondanceClasse();
// The window shown, while it is.
TFicheCorrespondanceClasse* Instance();

void Initialiser();
void Finaliser();

}  // namespace FicCorrespondanceClasse
}  // namespace zem
