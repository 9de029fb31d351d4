#pragma once
// The planning display of the main window: the timetables of several
// resources side by side on one zoom grid, by resource (a column per
// resource of the list on display, the places of the chosen day down) or,
// for the course list, by course (a row per resource of the planning's own
// list, the configured days across). Its blocks are the zoom grid's.
//
// A column clicked makes its resource the display's current one; when that
// happens while the mouse is handled on a block, the refresh waits for the
// event loop, so that no block is freed under its own handler.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/planning/WinPlanning.h"

class QComboBox;

namespace zem {

class TXebsSkinButton;
class TXeSkinPanelTitre;

// The zoom grid of the planning: a press on a cell selects its column (by
// resource) or its row (by course) and tells the display.
class TGrillePlanning : public TGrilleZoom {
  Q_OBJECT

 public:
  using TGrilleZoom::TGrilleZoom;
  void GrilleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                       TListCoord Cellule) override;
  std::function<void(int colonne)> SurChangementColonne;
  std::function<void(int ligne)> SurChangementLigne;

 protected:
  // By course a day's name stands over its middle column and runs over its
  // neighbours, wider than one column.
  void paintEvent(QPaintEvent* e) override;
};

class TFicheAffPlanning : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffPlanning(QWidget* parent = nullptr);
  ~TFicheAffPlanning() override;

  const char* ClasseFiche() const override { return "TFicheAffPlanning"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelPlanning;
  TXeSkinPanelTitre* TitrePlanning;
  QComboBox* ListeJoursPlanning;
  TGrillePlanning* GrillePlanning;
  QWidget* PanelBoutons;
  TXebsSkinButton *BtnEnleverSelection, *BtnVider;

  bool ModeCours() const { return modeCours_; }
  // The resources shown, column by column or row by row.
  const std::vector<WinPlanning::TRessource>& Ressources() const { return ressources_; }
  // The day shown by resource (0-based worked day).
  void ChoisirJour(int jour);
  // A column (row) of the grid chosen.
  void ChangerColonne(int colonne);
  void ChangerLigne(int ligne);
  void BtnEnleverSelectionClick();
  void BtnViderClick();
  // A refresh asked for is waiting for the event loop.
  bool ActualisationDifferee() const { return differee_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void ConstruirePlanningCours();
  void ConstruirePlanningRessources();
  void AppliquerColonne(int colonne);
  // Each resource shown given to its row of the grid, from that first
  // place; their names.
  std::vector<std::string> DefinirLignes(std::int64_t premiere);
  bool modeCours_ = false;
  bool differee_ = false;
  std::vector<WinPlanning::TRessource> ressources_;
};

namespace FicAffPlanning {

inline TFicheAffPlanning* FicheAffPlanning = nullptr;
// The course planning is shown (read by the menu rules).
inline bool PlanningModeCours = false;
// The worked day shown by resource, kept across entries.
inline int JourPlanning = 0;

void Initialiser();
void Finaliser();

}  // namespace FicAffPlanning
}  // namespace zem
