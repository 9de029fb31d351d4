#pragma once
// "Calcul automatique du nombre de structures": the numbers of classes and
// groups of the structures of the level shown, counted from their
// headcounts and the sizes their formations give, every structure or only
// those that have none yet (the box shows only when some have a number and
// others none); a red line warns when a structure's formations give no size.

#include "ui/skin/XeSkinFrame.h"

class QLabel;
class QWidget;

namespace zem {

class TInfosAffichageStructureMefPrev;
class TXeSkinCheckBox;

class TFrameCalculNombreStructures : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameCalculNombreStructures(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFicheCalculNombreStructures"; }

  // The box and the warning shown as the rows ask, and the frame laid out.
  void Preparer(const TInfosAffichageStructureMefPrev& donnees);

  QWidget* PanelAffichage = nullptr;
  TXeSkinCheckBox* CBUniquementLignesVides = nullptr;
  QLabel* LabelExplication = nullptr;
  QLabel* LabelErreur = nullptr;
};

namespace FicCalculNombreStructures {

// The last state of the box, kept between openings.
inline bool UniquementLignesVides = false;

// The dialog over the rows of the display; true when "Calculer" was
// pressed and the numbers counted (the base then marked modified).
bool CalculerNombreStructures(TInfosAffichageStructureMefPrev& donnees);

void Initialiser();

}  // namespace FicCalculNombreStructures
}  // namespace zem
