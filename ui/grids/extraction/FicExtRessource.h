#pragma once
// The extraction of teachers, classes, groups or rooms by their occupation
// of the week: the user paints a week grid with three brushes (Occupé,
// Libre, Indisponible) for the Q1 weeks, the Q2 weeks or both, then
// Extraire, Ajouter or Enlever apply the painted criteria to the resources
// of the current list in that mode (WinExtra::ExtraireRessourcesSelonOccupation).
// Teachers may also be asked for chosen sub-families of a family and chosen
// disciplines, rooms for chosen sites.
// The brush and the weeks of the program are kept while the dialog lives.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/resources/WinRessource.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

class QPainter;
class QRect;

namespace zem {

class TXebsSkinButton;
class TZemCustomList;
class TXebsSkinComboBox;
class TXeFlatBoutonImage;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;

// The painted week grid: columns the days, rows the places of the day; each
// cell shows its Q1 state on its left half and its Q2 state on its right
// half.
class TGrilleExtractionRessource : public QWidget {
  Q_OBJECT

 public:
  TGrilleExtractionRessource(QWidget* parent, int jours, int placesParJour);

  static constexpr int LargeurCellule = 58, HauteurCellule = 15;
  static constexpr int TitreHorizontal = 20, TitreVertical = 45;

  int Jours() const { return jours_; }
  int PlacesParJour() const { return placesParJour_; }
  // The cell under a point (false outside the cells); its rectangle.
  bool CelluleEn(QPoint point, int& colonne, int& ligne) const;
  QRect RectangleCellule(int colonne, int ligne) const;
  // A press, a move and a release on a cell, as the mouse does them.
  void Appuyer(int colonne, int ligne);
  void Deplacer(int colonne, int ligne);
  void Relacher();
  // Called once a drag is over.
  std::function<void()> SurRelacher;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int jours_, placesParJour_;
  WinExtra::TPeintureOccupation peinture_;
};

class TFicheExtractionRessource : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // For the resources of a list kind (2 teachers, 3 classes, 5 groups, 6
  // rooms).
  TFicheExtractionRessource(QWidget* owner, std::uint8_t genreListe);
  ~TFicheExtractionRessource() override;

  TGenreRessource Genre() const { return genre_; }

  // What the user's actions run.
  void BtnPinceauClick(TXeFlatBoutonImage* bouton);
  void BoutonPeriodeClick(TXeSkinRadioButton* bouton);
  void CheckBoxDepuisListeCoursClick();
  void BtnExtraireClick(TXebsSkinButton* bouton);
  void BtnAnnulerClick();
  // Releasing every brush erases the whole drawing.
  void ChoisirPinceauNul();
  // Another teacher family chosen: its sub-families listed, none chosen.
  void ComboBoxFamillesChange();
  // A row clicked: its sub-family, discipline or site chosen or no longer.
  void ListeRubriquesSurSelection(QListWidgetItem* ligne);
  void ListeParametresSurSelection(QListWidgetItem* ligne);

  // Teachers: their families and sub-families (when the base has teacher
  // families), their disciplines (when it has more than one); rooms: their
  // sites (when the base works on several sites). Null when not offered.
  TXeSkinGroupBox* PanelFamilles = nullptr;
  QLabel *LChoixFamille = nullptr, *LChoixRubriques = nullptr;
  TXebsSkinComboBox* ComboBoxFamilles = nullptr;
  QListWidget* ListeRubriques = nullptr;
  TXeSkinGroupBox* PanelParametres = nullptr;
  QLabel* LabelAvecParametres = nullptr;
  QListWidget* ListeParametres = nullptr;

  TXeSkinGroupBox *PanelOccupation, *GroupeBoxPeriode;
  TXeFlatBoutonImage *BtnOccupe, *BtnLibre, *BtnIndisponible;
  QLabel *LabelOccupe, *LabelLibre, *LabelIndisponible;
  TXeSkinRadioButton *BoutonSAB, *BoutonSA, *BoutonSB;
  TGrilleExtractionRessource* GrilleExtractionRessource;
  TXeSkinCheckBox* CheckBoxDepuisListeCours;
  TXebsSkinButton *BtnAnnuler, *BtnAjouter, *BtnEnlever, *BtnExtraire;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Construire();
  // The panels offered to the left of the occupation; their total width.
  int ConstruirePanneaux(int hauteur);
  void RelisterRubriques();
  void RelisterParametres();
  TGenreRessource genre_;
  std::uint32_t pinceauSauve_;
  std::uint8_t semainesSauvees_;
  std::uint32_t famille_ = 0;  // the teacher family chosen
};

namespace FicExtRessource {

// A row of a list of choices (its text and record, the green mark when it
// is chosen); a row clicked: its record chosen, or no longer.
void AjouterLigneChoix(QListWidget* liste, const std::string& texte, std::uint32_t numero,
                       const std::vector<std::uint32_t>& choisis);
void BasculerLigneChoix(QListWidgetItem* ligne, std::vector<std::uint32_t>& choisis);

// The row of buttons of an extraction dialog, right-aligned in a client of
// that width at that height: Annuler (cancels, then runs surAnnuler),
// Ajouter, Enlever, Extraire (each with its mode as Tag, running surAction),
// their texts under the dialog's keys ("<prefixe>Extraire"...).
struct TBoutonsExtraction {
  TXebsSkinButton *Annuler, *Ajouter, *Enlever, *Extraire;
};
TBoutonsExtraction CreerBoutonsExtraction(QWidget* parent, int largeurClient, int y,
                                          const std::string& prefixe,
                                          const std::function<void(TXebsSkinButton*)>& surAction,
                                          const std::function<void()>& surAnnuler);

// A week grid: the days above, the hours at the left, each cell filled by
// the caller, then the lines between the cells.
struct TGeometrieGrille {
  int Jours, PlacesParJour, LargeurCellule, HauteurCellule, TitreHorizontal, TitreVertical;
};
void DessinerGrilleSemaine(QPainter& p, const TGeometrieGrille& g,
                           const std::function<void(int colonne, int ligne, const QRect& r)>& remplir);
// The title row of a list one adds to: a green "+" and the title.
void DessinerTitreAjout(TZemCustomList& l, const QRect& r, const std::string& titre);

// The genre of the resources of a list kind (Aucun for another kind).
TGenreRessource GenreDeListe(std::uint8_t genreListe);
// Creates the dialog for the current list and shows it modally (nothing
// when the current list shows no teachers, classes, groups or rooms).
void OuvrirExtractionRessources();

void Initialiser();
void Finaliser();

}  // namespace FicExtRessource

}  // namespace zem
