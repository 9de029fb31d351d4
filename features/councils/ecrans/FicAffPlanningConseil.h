#pragma once
// The councils planning display of tab Conseils: the current session's
// worked days as columns and its places of the evening as rows, the placed
// councils as blocks (side by side where they overlap), the courses that
// stand in the way of the current council behind them (all, the priority
// ones, or none), and the current council's best place framed. A council
// block is clicked to become current (Ctrl adds it to the selection),
// dragged to another place (each cell then tells, from the councils rubric,
// how many compulsory teachers are busy there, red and orange), or
// stretched by its lower edge; both ask before anything changes.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/councils/WinPlCns.h"
#include "ui/skin/XeCustomGrille.h"

class QComboBox;
class QLabel;

namespace zem {

class TXeSkinPanelTitre;

class TPlanningConseils : public TXeCustomGrille {
  Q_OBJECT

 public:
  explicit TPlanningConseils(QWidget* parent = nullptr);
  ~TPlanningConseils() override;

  std::uint32_t NumeroSession() const { return session_; }
  std::uint32_t NumeroConseil() const { return conseil_; }
  std::uint8_t FiltreCoursGenants() const { return filtre_; }
  bool ModeDiagnostic() const { return diagnostic_; }
  void SetNumeroSession(std::uint32_t session);
  void SetNumeroConseil(std::uint32_t conseil);
  void SetFiltreCoursGenants(std::uint8_t filtre);
  // The blocks read again from the base.
  void Recharger();
  // The session place under a point of the cells' panel (-1 outside).
  std::int32_t PlaceDuPoint(QPoint point) const;
  // The rectangle of a run of places of one day on the cells' panel.
  QRect RectPlaces(std::int32_t place, std::int32_t duree) const;
  const std::vector<WinPlCns::TBlocConseil>& Blocs() const { return blocs_; }
  // The day structures of the columns, kept while the session is shown.
  const WinPlCns::TJourneesPlanning& Journees() const { return journees_; }
  const std::vector<WinPlCns::TCoursGenant>& CoursGenants() const { return genants_; }
  // The place the dragged council is tried at (-1 when no drag).
  std::int32_t PlaceEssai() const { return diagnostic_ ? placeEssai_ : -1; }

  // The mouse on the blocks' layer (points of the cells' panel).
  void Presser(QPoint point, Qt::KeyboardModifiers touches);
  void Deplacer(QPoint point);
  void Relacher(QPoint point);
  void Peindre(QPainter& p);

 private:
  void DessinerCellule(TCustomGrille& grille, int x, int y, const QRect& r);
  void ChoisirSeul(std::uint32_t conseil);
  void BasculerDansSelection(std::uint32_t conseil);
  void SelectionChangee();
  void Diagnostiquer();
  // The block of the current council: where it stands, or where it would
  // go when it is not placed.
  bool BlocCourant(std::int32_t& place, std::int32_t& duree) const;

  QWidget* calque_ = nullptr;
  std::uint32_t session_ = 0, conseil_ = 0;
  std::int32_t placesParJour_ = 0, jours_ = 0;
  std::uint8_t filtre_ = 0;
  bool diagnostic_ = false;
  WinPlCns::TJourneesPlanning journees_;
  std::vector<WinPlCns::TBlocConseil> blocs_;
  std::vector<WinPlCns::TCoursGenant> genants_;
  std::vector<bool> feries_;
  std::int32_t meilleure_ = -1;
  enum class TGlisse { Aucun, Deplacer, Etirer } glisse_ = TGlisse::Aucun;
  std::int32_t placeOrigine_ = -1, dureeOrigine_ = 1, placeEssai_ = -1, dureeEssai_ = 1, prise_ = 0;
  QPoint pression_;
};

// Program-wide: the planning display is entered.
inline bool PlanningConseilsActif = false;

class TFicheAffichagePlanningConseil : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichagePlanningConseil();
  ~TFicheAffichagePlanningConseil() override;
  const char* ClasseFiche() const override { return "TFicheAffichagePlanningConseil"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichagePlanningConseil;
  QLabel* PanelMessageAffichagePlanningConseil;
  TXeSkinPanelTitre* TitreAffichagePlanningConseil;
  QComboBox* FiltreCoursPrioritaires;
  TPlanningConseils* Grille;

  void FiltreCoursPrioritairesChange(int index);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MettreEnPage();
  void EcrireTitre();
  void Disposer();
  std::uint32_t session_ = 0;
};

namespace FicAffPlanningConseil {

// A grid laid out on a session: its days as columns (titled "L 24"), its
// places of the evening as rows (titled with their clock time), a line
// between hours; 20 rows of 6 empty columns without session.
void MettreEnPageGrilleSession(TCustomGrille& grille, std::uint32_t session);

TFicheAffichagePlanningConseil* Instance();
void Initialiser();
void Finaliser();

}  // namespace FicAffPlanningConseil
}  // namespace zem
