#pragma once
// The legend of the placement diagnostic: the panel the course sheet places
// under its lists to explain the colours and pictures of its diagnostic
// strips, and the pictures of the reasons, drawn by the program itself (a
// coloured tile with its translated letter, padlocks, half-squares).

#include <QPixmap>
#include <QWidget>

#include "ui/grids/WinLegendeDiagnostic.h"

class QLabel;

namespace zem {

class TFicheLegendeDiagnostic : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheLegendeDiagnostic(QWidget* parent = nullptr);

  QWidget* PanelLegendeDiagnostic = nullptr;
  QLabel* LabelTitre = nullptr;
  QLabel* LabelMatiere = nullptr;
  QLabel* LabelMatiereRouge = nullptr;
  QLabel* LabelContrainteMatiere = nullptr;
  QLabel* LabelRessource = nullptr;
  QLabel* Label1RessourceRouge = nullptr;
  QLabel* LabelRessourceOccupeeCours = nullptr;
  QLabel* Label2RessourceRouge = nullptr;
  QLabel* LabelRessourceOccupeeVerrou = nullptr;
  QWidget* ListeLegendeMatiere = nullptr;
  QWidget* ListeLegendeRessource = nullptr;
};

namespace FicLegendeDiagnostic {

// The picture of a reason (a blank 2 x 2 picture for none).
QPixmap Image(WinLegendeDiagnostic::TImage image);
// The legend placed into a panel of the course sheet (a previous one freed).
TFicheLegendeDiagnostic* InstallerLegende(QWidget* panneau);

void Initialiser();

}  // namespace FicLegendeDiagnostic
}  // namespace zem
