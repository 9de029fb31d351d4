#pragma once
// "Configurer les plannings": which lines of information the meeting blocks
// show, in which order, and whether the two sides' wishes colour them, with
// the legend of the colours. Every change is written at once into the
// program's record; the display that opened it refreshes when it closes.

#include <cstdint>

#include "model/meetings/WinPlanningRencontres.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace zem {

class TXebsSkinButton;

class TFicheLegendeGrilleRencontre : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheLegendeGrilleRencontre(std::uint8_t genre, QWidget* owner = nullptr);

  QWidget *PanelLegende, *PanelCoche, *PanelFermer;
  QLabel *LabelLegende[4], *LabelInfosAffichees, *LabelChoixGenre, *LabelAsterixEleve;
  QWidget* PaintBox[4];
  QCheckBox* CheckBoxDesiderata;
  QComboBox* ComboBoxGenre;
  QTableWidget* ListeGenre;
  TXebsSkinButton *BtnUp, *BtnDown, *BtnFermer;

  std::uint8_t Genre() const { return genre_; }
  void Actualiser();
  void ComboBoxGenreChange(int index);
  void CheckBoxDesiderataClick();
  void BtnUpClick();
  void BtnDownClick();
  // A click on a row's first column ticks or unticks its line.
  void ListeGenreClick(int ligne, int colonne);
  void ListeGenreSurSelection();

 private:
  void RemplirListe(int selection);
  std::uint8_t genre_;
};

namespace FicLegendeGrilleRencontre {

void ConfigurerPlanningsRencontres(bool professeurs);
void Initialiser();

}  // namespace FicLegendeGrilleRencontre
}  // namespace zem
