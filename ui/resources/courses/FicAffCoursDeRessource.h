#pragma once
// The "Cours" display of the teachers, classes and groups tabs: the courses
// of the resources selected in the list beside it, as a tree of rows (class,
// resource, subject, course) with their durations and occupations, opened
// to a depth by the level buttons or row by row by a click on an aggregate
// row. The course rows selected become the course summary the course sheet
// shows. The teachers' variant adds the weighting columns.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

class QLabel;
class QPainter;
class QRect;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zem {

class TXeSkinPanelTitre;

class TFicheAffCoursRessource : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // genreListe: the list kind beside it (2 teachers, 3 classes, 5 groups).
  explicit TFicheAffCoursRessource(std::uint8_t genreListe, QWidget* parent = nullptr);

  const char* ClasseFiche() const override { return "TFicheAffCoursRessource"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  const TableCoursRessource& Table() const { return table_; }
  // The level buttons (1 to 3, 4 for classes).
  void ChangerNiveau(std::int32_t bouton);
  // The visible row r (from 0) opened or closed.
  void BasculerLigne(int rangee);
  // The rows of the course summary's courses selected again.
  void ReselectionnerLignes();
  // The edit request of a cell of the visible row r (from 0) in the column
  // of that display position: the modality, duration, alternation or
  // weighting of a course row's courses changed, then the rows built
  // again; an aggregate row opened or closed.
  void EditerCellule(int rangee, int colonne);
  // The class-and-parts toggle of the title pressed.
  void AfficherParenteOnClick();
  // What a cell draws over its text: the state picture and the session
  // mark, the co-teaching mark, the period strip.
  void DessinerCellule(QPainter& peintre, const QRect& r, int rangee, int colonne,
                       bool selectionnee) const;
  // The column name ("1" ... "13" as a number) at a display position.
  int ColonneALaPosition(int colonne) const;

  QWidget* PanelCoursRessource;
  QLabel* PanelMessageCoursRessource;
  QWidget* PanelFenetreCoursRessource;
  TXeSkinPanelTitre* TitreCoursRessource;
  std::vector<QToolButton*> BoutonsNiveau;
  QTreeWidget* ListeCoursRessource;

 private:
  WinAffCoursDeRessource::TGenreListe Liste() const;
  void DeclarerColonnes();
  void RafraichirLignes();
  void ActualiserBascule();
  void ActualiserBullesEntetes();
  void AppliquerSelection();
  void Disposer();

  std::uint8_t genreListe_;
  TableCoursRessource table_;
  std::vector<std::uint32_t> visibles_;
  std::vector<int> colonnes_;  // the column names ("1" ... "13") in display order
  bool remplissage_ = false;
};

namespace FicAffCoursDeRessource {
// The display is the current one.
inline bool Active = false;
void Initialiser();
}  // namespace FicAffCoursDeRessource

}  // namespace zem
