#pragma once
// The choices of what the course blocks show, kind of resource by kind
// (teachers, groups, classes and parts, rooms): which information lines and
// in which order, whether blocks take the colour of their site rather than
// of their subject, and whether the title bars of the grids name the
// teacher's discipline. Every change is made at once; there is no cancel.
//
// The site line is offered only in a base with sites; without them the list
// passes over it, and a line moved past it changes places with the line
// beyond.

#include <QDialog>

#include <cstdint>
#include <vector>

#include "ui/grids/WinChoixAffichagePlanning.h"

class QLabel;
class QListWidget;
class QToolButton;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeSkinCheckBox;
class TXeSkinRadioButton;

class TFicheChoixAffichagePlanning : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheChoixAffichagePlanning(QWidget* parent = nullptr);

  QWidget *PanelGenres, *PanelChoixCouleurs, *PanelTitre;
  QLabel *LabelCours, *LabelChoix, *LabelCours2, *LabelCouleurs, *LabelTitre;
  TXebsSkinComboBox* ComboChoixRessource;
  QListWidget* ListGenres;
  QToolButton *BtnUp, *BtnDown;
  TXeSkinRadioButton *RadioButtonMatieres, *RadioButtonSites;
  TXeSkinCheckBox* CheckBoxDiscipline;
  TXebsSkinButton* BtnFermer;

  // The kind of the combo's item (0, 1, 2 or 4).
  std::uint8_t GenreChoisi() const;
  void ComboChoixRessourceChange();
  void BtnUpClick();
  void BtnDownClick();
  void EnregistrerChoixCouleur();
  void BtnFermerClick();

 private:
  void RemplirListe(int selection);
  void ActiverBoutonsOrdre();
  bool creation_ = true;
};

namespace FicChoixAffichagePlanning {

// The lines of a kind in their order (the site's only in a base with sites).
std::vector<TChoixAffichage> LignesChoix(std::uint8_t genre);
// The line at that rank of the list shown or hidden.
bool BasculerChoix(std::uint8_t genre, int rang);
// The line at that rank changes places with the one above (or below); false
// at the ends.
bool DeplacerChoix(std::uint8_t genre, int rang, bool monter);
// While the zoom-grid display is shown, each of its grids shown names its
// resource again (the teacher's discipline following the base's option).
void ActualiserTitresGrillesZoom();

void Initialiser();
void Finaliser();

}  // namespace FicChoixAffichagePlanning
}  // namespace zem
