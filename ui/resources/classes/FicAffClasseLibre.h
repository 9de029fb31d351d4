#pragma once
// The free-classes display (Données › Classes › "Classes libres"): for the
// week chosen, the week's grid with a block for each study-hall range of the
// extracted classes (their number of classes and parts, their head count,
// optionally their names), the motifs and time ranges ticked; a click on a
// block opens a pop-up listing its classes and parts with their head counts.
// The week and options are kept while the program runs.

#include <QDialog>

#include <cstdint>
#include <string>

#include "app/FicAffichageZEM.h"
#include "framework/DateHeure.h"
#include "ui/controls/graphpan.h"
#include "print/plannings/WinPermanenceClasse.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace zem {

class TCustomDomaine;
class TXeCustomGrille;
class TXeSkinPanelTitre;

// The pop-up of a range: its classes and parts, their head counts, the
// number of classes and the total.
class TFicheVoirClasses : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheVoirClasses(QWidget* parent = nullptr);
  void Montrer(const TPlagePermanenceClasse& plage, int largeurColonne);

  QWidget* PanelAff;
  QLabel* Nbre;
  QLabel* Effectif;
  QLabel* LabelInterrogation;
  QTreeWidget* ListeSelection;
  QPushButton* BoutonFermer;

 protected:
  void changeEvent(QEvent* e) override;
};

class TFicheAffClasseLibre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffClasseLibre(QWidget* parent = nullptr);
  ~TFicheAffClasseLibre() override;

  const char* ClasseFiche() const override { return "TFicheAffClasseLibre"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  // The first week of the chooser (0 when none); the motifs and ranges
  // ticked, as bits 1, 2 and 4; whether the classes' names are shown.
  int Semaine() const;
  void SetSemaine(int semaine);
  std::uint8_t Motifs() const;
  void SetMotifs(std::uint8_t bits);
  std::uint8_t PlagesHoraires() const;
  void SetPlagesHoraires(std::uint8_t bits);
  bool AvecNomClasse() const;

  const TPermanenceClasse& Permanence() const { return permanence_; }
  const TPlagePermanenceClasse* PlageSelectionnee() const { return plage_; }
  // A click on the grid's cell (column = rank of the day, row = place of the day).
  void GrillePlagesPermanenceSurGrilleMouseDown(int colonne, int ligne);
  // A block's colour: light yellow when the classes list has selected items
  // and each of them is in the range, else white.
  static TColor CouleurPlage(const TPlagePermanenceClasse& plage);
  // The column titles: the day and its date, or "Férié".
  std::vector<std::string> TitresColonnes() const;

  QWidget* PanelClasseLibre;
  TCustomDomaine* ObjetChoixSemaine;
  TXeCustomGrille* GrillePlagesPermanence;
  QGroupBox* GroupBoxOptions;
  QWidget* PanelMotif;
  QLabel* LabelMotif;
  QCheckBox* CBCoursNonRemplaces;
  QCheckBox* CBCoursPermanence;
  QCheckBox* CBPlacesSansCours;
  QWidget* PanelPlages;
  QLabel* LabelPlages;
  QCheckBox* CBPlageDebutFin;
  QCheckBox* CBPlageIndispo;
  QCheckBox* CBPlageDemiPension;
  TXeSkinPanelTitre* TitreClasseLibre;
  QLabel* PanelLegende;
  QCheckBox* CBAvecNomClasse;
  TFicheVoirClasses* VoirClasses;

 private:
  void Construire();
  void ReconstruireGrille();
  void DessinerCellule(int colonne, int ligne, const QRect& r);

  TPermanenceClasse permanence_;
  const TPlagePermanenceClasse* plage_ = nullptr;
};

namespace FicAffClasseLibre {

inline TFicheAffClasseLibre* Fiche = nullptr;

// Where the pop-up goes, beside the column clicked: from its left edge and
// width and the column's corners (a, b) in screen points, its new left when
// it overlaps the column both ways, else its left as it is.
int GaucheFenetre(const QRect& fenetre, const QPoint& a, const QPoint& b);
// The week shown at the first showing: today's, the first before the
// school year, the last after it.
int SemaineInitiale(TDateTime aujourdhui);

void Initialiser();
void Finaliser();

}  // namespace FicAffClasseLibre
}  // namespace zem
