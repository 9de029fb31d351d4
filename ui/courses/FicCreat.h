#pragma once
// The course creation window, in its two uses: making new courses (one to
// ten copies) from a subject, resources, a duration, a frequency, periods
// and an availability grid, pre-filled from the lists' selection; and
// merging the selected courses into a new one. What it edits and decides is
// WinCreationCours; this is its screen.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "ui/courses/WinCreationCours.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeFlatBoutonImage;
class TXeMultiListes;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;

// The week grid of the course's availabilities: columns the days, rows the
// places of the day; each cell shows the first week on its left half and
// the second on its right half, painted by dragging the brush.
class TGrilleCreation : public QWidget {
  Q_OBJECT

 public:
  TGrilleCreation(QWidget* parent, int jours, int placesParJour);

  static constexpr int LargeurCellule = 52, HauteurCellule = 14;
  static constexpr int TitreHorizontal = 18, TitreVertical = 44;

  bool CelluleEn(QPoint point, int& colonne, int& ligne) const;
  QRect RectangleCellule(int colonne, int ligne) const;
  std::uint32_t Pinceau = WinCreationCours::Indisponible;
  QColor Fond;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int jours_, placesParJour_;
  WinCreationCours::TPeinture peinture_;
};

class TFicheCreation : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheCreation(QWidget* owner, bool fusion);
  ~TFicheCreation() override;

  void BtnValiderClick();
  void ComboBoxFrequenceChange();
  void CheckBoxInterClasseClick();
  void ChoisirPinceau(std::uint8_t mode);
  // The lists and the Create button follow the selection.
  void ActualiserListes();
  // The period lists drawn again from the choice.
  void ActualiserPeriodes();
  void EditerListe(int liste, int ligne);
  void SupprimerLigne(int liste);

  TXebsSkinComboBox *ComboBoxExemplaire, *ComboBoxDuree, *ComboBoxFrequence, *ComboBoxSite;
  TXebsSkinButton *BtnValider, *BtnAnnuler;
  TXeSkinCheckBox* CheckBoxInterClasse;
  TXeSkinGroupBox *PanelDureeFrequence, *PanelFicheCreation, *PanelProprietesPlacement,
      *PanelPeriodes, *GroupBoxDisponibilite;
  TXeMultiListes* MultiListesCreation;
  TXeSkinRadioButton *RadioButtonPlaceFixe, *RadioButtonPlaceVariable;
  TXebsSkinButton* BoutonInterrogationCoursFixe = nullptr;
  QListWidget *ListePeriodesCalendrier1, *ListePeriodesCalendrier2;
  TXeFlatBoutonImage *BtnIndisponibilites, *BtnOptionnelles, *BtnVoeux;
  TGrilleCreation* GrilleCreation;
  // Merge: the courses merged (the selection when the window opened).
  std::vector<std::uint32_t> CoursFusionnes;
  // The courses made by the last validation.
  std::vector<std::uint32_t> CoursFaits;

 private:
  void Construire();
  void RemplirPeriodes(QListWidget* liste, std::uint32_t calendrier);
  void CliquerPeriode(QListWidget* liste, QListWidgetItem* ligne);
  bool fusion_;
  // The free-resource context before the form was opened, given back.
  std::uint8_t contexteSauve_ = 0;
  std::vector<std::uint32_t> sites_;
  std::vector<std::uint32_t> calendriers_;
};

namespace FicCreat {

// The two uses, from the menu: a new course pre-filled from the current
// selection of the lists; the selected courses merged.
void CreerCours();
void FusionnerCours();

// What the window asks of screens above it: the subjects (category 0) or
// the resources of a genre (category g + 1) chosen in the selection pop-up,
// each with the occurrences asked for a room (1 otherwise).
struct TServices {
  std::function<std::vector<std::uint32_t>(std::uint8_t categorie)> ChoisirCritere;
  // The subjects chosen in the subject chooser, each with the election
  // modality chosen with it (0 none).
  std::function<std::vector<std::pair<std::uint32_t, std::uint32_t>>()> ChoisirMatieres;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace FicCreat
}  // namespace zem
