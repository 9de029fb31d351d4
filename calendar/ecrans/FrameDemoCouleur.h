#pragma once
// The preview of a colour set on the colours page of the settings: a small
// imitation of the main window in that set, a work group's tabs and
// displays, a titled panel holding a list of courses (a subject band, a
// teacher, classes and parts of classes, a total), a combo box and a button.

#include <QTabBar>
#include <QWidget>

#include <memory>
#include <string>

#include "framework/XeConstantes.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinData;
class TXeSkinPanelTitre;

class TFrameDemoCouleurs : public TXeSkinFrame {
  Q_OBJECT

 public:
  TFrameDemoCouleurs(QWidget* owner, const TJeuxCouleurs& jeu);
  ~TFrameDemoCouleurs() override;

  const TJeuxCouleurs JeuxCouleurs;
  QTabBar* Onglets;
  QTabBar* Affichages;
  QWidget* PanelContainer;
  TXeSkinPanelTitre* PanelTitre;
  QWidget* SkinListe;
  TXebsSkinComboBox* SkinComboBox;
  TXebsSkinButton* SkinButton;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<TXebsSkinData> habillage_;
};

namespace FrameDemoCouleur {

// A cell of the preview's list (12 rows under the titles, 4 columns): its
// colour of the set (-1 white, -2 the list's plain cell), its text, bold,
// and written in white; and whether it spans the first three columns.
struct TCelluleDemo {
  int Couleur = -2;
  std::string Texte;
  bool Gras = false;
  bool TexteBlanc = false;
  bool Fusionnee = false;
};
inline constexpr int LignesDemo = 12;
inline constexpr int ColonnesDemo = 4;
TCelluleDemo Cellule(int ligne, int colonne);

void Initialiser();

}  // namespace FrameDemoCouleur
}  // namespace zem
