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
#include <functional>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/planning/WinPlanning.h"

class QComboBox;
class QLabel;

namespace zem {

struct TSelectionCours;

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
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, std::uint8_t touches) override;
  std::function<void(int colonne)> SurChangementColonne;
  std::function<void(int ligne)> SurChangementLigne;
  // A course was selected (its ghost block shown or hidden).
  std::function<void()> SurSelectionCours;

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
  // By course: the resources of the course selection, or teachers, classes
  // and rooms chosen, added to the planning.
  TXebsSkinButton *BtnCours, *BtnSalles, *BtnClasses, *BtnProfs;
  // The courses not placed of the resource chosen.
  TXebsSkinButton* BtnCoursNonPlaces;
  // The day of the best place of the selected course, when it is not the
  // day shown.
  QLabel* LblMeilleurePlace;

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
  void BtnAjouterRessourceDeCoursClick();
  // Teachers (0), classes (2) or rooms (4) chosen and added.
  void BtnAjouterRessource(std::uint8_t genre);
  void BtnCoursNonPlacesClick();
  // The days of the course planning configured; what the blocks show chosen.
  void BtnConfigurerClick();
  void BtnPrioritePlanningClick();
  // After the choices: the blocks repainted, the base marked modified.
  void ApresChoixAffichage();
  // The unplaced-courses button enabled for the resource chosen.
  void ActualiserBoutonCoursNonPlaces();
  // The best-place label from the grid's ghost block.
  void ActualiserMeilleurePlace();
  // A refresh asked for is waiting for the event loop.
  bool ActualisationDifferee() const { return differee_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void ConstruirePlanningCours();
  void ConstruirePlanningRessources();
  void AppliquerColonne(int colonne);
  // The resource the unplaced-courses button stands for: the selected row's
  // by course, else the first selected in the list on display.
  bool RessourceChoisie(std::uint8_t& genre, std::uint32_t& numero) const;
  // The resources added to the planning: the grid built again when one was.
  void AjouterRessources(const std::vector<WinPlanning::TRessource>& ressources);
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

// What the planning asks of the screens not built here.
struct TServices {
  // The selection pop-up run over a genre with multiple choice: the
  // resources chosen when the user validated.
  std::function<bool(std::uint8_t genre, std::vector<WinPlanning::TRessource>& choisies)>
      ChoisirRessources;
  // The window of the courses not placed of a resource.
  std::function<void(std::uint8_t genre, std::uint32_t numero)> AfficherCoursNonPlaces;
};
inline TServices Services;

// Whether the course sheet may show the summary: always while the planning
// is not shown or lays out courses; by resource, when one of its courses is
// not placed or lies on the day shown, and one of its resources of the
// planning's kind (or a resource linked to it) has a column there.
bool SelectionDansPlanning(const TSelectionCours& selection);

// The builds of the grid run under a wait window when the main window is the
// active one and no base is being closed.
void Preparer(const std::function<void()>& construction);

void Initialiser();
void Finaliser();

}  // namespace FicAffPlanning
}  // namespace zem
