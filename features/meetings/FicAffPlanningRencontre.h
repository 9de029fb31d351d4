#pragma once
// The planning of a whole meeting session (Rencontres, tab Rencontres,
// display Planning): one column per teacher who has meetings in the session
// (of the class chosen in the meetings list's chooser, when one is), one row
// per minute of the session, the teachers' unavailable and the session's
// closed minutes as cell colours, and every teacher's meetings as blocks of
// the meetings grid. The columns may be grouped by the teachers' rooms; the
// titles above the grid then show each room over its teachers.

#include <cstdint>
#include <vector>

#include <QWidget>

#include "app/FicAffichageZEM.h"
#include "features/meetings/WinTableRencontre.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TGrilleRencontre;
class TXeSkinCheckBox;
class TXeSkinPanelTitre;

// The column titles of the planning: a row of rooms (when grouped) over a
// row of teachers' names, scrolled with the grid.
class TTitresPlanningRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TTitresPlanningRencontre(QWidget* parent = nullptr);
  const std::vector<TColonneProfesseurRencontre>* Colonnes = nullptr;
  bool ParSalle = false;
  int LargeurColonne = 20;
  int PremiereColonne = 0;
  int HauteurLigne = 18;
  int Hauteur() const { return (ParSalle ? 2 : 1) * HauteurLigne; }

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TFichePlanningRencontre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFichePlanningRencontre();
  ~TFichePlanningRencontre() override;
  const char* ClasseFiche() const override { return "TFichePlanningRencontre"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichagePlanning;
  QLabel* LabelMessage;
  QWidget* PanelInfos;
  TXeSkinCheckBox* CheckBoxRegroupement;
  TTitresPlanningRencontre* ListeTitrePlanning;
  TXeSkinPanelTitre* PanelTitrePlanning;

  TGrilleRencontre* Grille() const { return grille_; }
  const std::vector<TColonneProfesseurRencontre>& LignesPlanning() const { return colonnes_; }
  void CheckBoxRegroupementMouseUp();
  void BtnLegendeClick();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerPlanning();
  void RemplirTitresPlanning();
  void AlignerTitres();
  void DessinerCellulePlanning(TCustomGrille& g, int x, int y, const QRect& r);
  void PanelAffichagePlanningPreResize();
  void MontrerFiche();

  TGrilleRencontre* grille_ = nullptr;
  std::uint32_t session_ = 0;
  std::int32_t debut_ = 0, duree_ = 0;
  std::vector<TColonneProfesseurRencontre> colonnes_;
  // Per column, the teacher's unavailable and the session's closed minutes.
  std::vector<std::vector<std::uint32_t>> masques_;
};

namespace FicAffPlanningRencontre {

// Group the columns by room (for the program's run; on at start).
inline bool RegrouperParSalle = true;

TFichePlanningRencontre* Instance();
// The teacher columns as the display shows them: its own while it is open,
// else those it would build for the current session and class.
std::vector<TColonneProfesseurRencontre> ColonnesPlanning();
// The columns just before column i whose teacher is received in its room.
std::uint32_t CompterMemeSalle(const std::vector<TColonneProfesseurRencontre>& colonnes, std::size_t i);
void Initialiser();
void Finaliser();

}  // namespace FicAffPlanningRencontre
}  // namespace zem
