#pragma once
// The zoom-grid display: the week timetable of the main window's current
// resource and of up to three other resources side by side, each in a
// labelled grid (a title naming its resource over a zoom grid), the zoom
// choice below them. The first grid follows the current resource; the
// others keep what they were given; all four come back as they were when
// the display is shown again (for the same base).
//
// A refresh asked while the mouse is handled on a block of one of the grids
// waits for the event loop, so that no block is freed under its own
// handler.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/FicAffichageZEM.h"
#include "ui/grids/AffichageGrilleZoom.h"

class QComboBox;
class QLabel;

namespace zem {

class TGrilleZoom;
struct TSelectionCours;

// A zoom grid under a title naming its resource ("Grille vide" without
// one); the title in the selection colour while it is the current grid; a
// click on the title asks to make it current.
class TGrilleZoomAvecLabel : public QWidget {
  Q_OBJECT

 public:
  TGrilleZoomAvecLabel(QWidget* parent, int numero);
  ~TGrilleZoomAvecLabel() override;

  const int Numero;
  TGrilleZoom* Grille() const { return grille_; }
  bool Selectionnee() const { return selectionnee_; }
  void DefinirSelection(bool valeur);
  // The display kind of the grid, then the resource it shows (0: none).
  void DefinirGenre(std::uint8_t genre);
  void ChangerObjet(std::uint32_t ressource);
  std::string Titre() const;
  std::function<void(TGrilleZoomAvecLabel& Sender)> OnClick;

  static constexpr int HauteurTitre = 22;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void ActualiserTitre();
  TGrilleZoom* grille_;
  QLabel* titre_;
  bool selectionnee_ = false;
};

class TFicheAffGrilleZoom : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffGrilleZoom(QWidget* parent = nullptr);
  ~TFicheAffGrilleZoom() override;

  const char* ClasseFiche() const override { return "TFicheAffGrilleZoom"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelGrilleZoom;
  QComboBox* ChoixZoom;
  // The four grids while the display is shown (null otherwise).
  std::array<TGrilleZoomAvecLabel*, AffichageGrilleZoom::NombreGrilles> Grilles{};
  // The grid the user works in (1 to 4).
  int GrilleCourante = 1;
  // The course selection the grids work on (not owned).
  TSelectionCours* Selection = nullptr;

  // Lays the grids out for the zoom choice in the panel.
  void Disposer();
  // A labelled grid clicked: it becomes the current grid.
  void SelectionnerGrilleCourante(TGrilleZoomAvecLabel& grille);
  // The zoom choice changed (refused for three or four grids on a screen
  // 800 pixels wide); the screen's width is given to tell.
  void ChoixZoomChange(int indice, int largeurEcran);
  // A refresh asked for is waiting for the event loop.
  bool ActualisationDifferee() const { return differee_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool differee_ = false;
};

namespace FicAffGrilleZoom {
// The form of the display, registered for the timetable displays of the
// work group of the data.
inline TFicheAffGrilleZoom* FicheAffGrilleZoom = nullptr;
void Initialiser();
}  // namespace FicAffGrilleZoom

}  // namespace zem
