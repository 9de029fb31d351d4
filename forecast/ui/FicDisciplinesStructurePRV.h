#pragma once
// "Disciplines de la structure": one row for each class or each group of a
// forecast structure, with the class it stands for (classes only) and the
// discipline that teaches it; a class or a discipline is chosen from its
// cell, and the button above gives one discipline to every row.

#include <cstdint>

#include "ui/skin/XeSkinFrame.h"

class QPoint;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

class TFrameDisciplinesStructurePRV : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameDisciplinesStructurePRV(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFicheDisciplinesStructurePRV"; }

  // The rows of the structure's groups or classes, the frame laid out.
  void Initialiser(std::uint32_t structure, bool parGroupe);
  int NombreLignes() const;
  // The link of a row (from 1); 0 for none.
  std::uint32_t Lien(int ligne) const;
  // The texts of a row's two cells.
  std::string TexteIndice(int ligne) const;
  std::string TexteDiscipline(int ligne) const;
  // A row's class or discipline, every row's discipline; false when nothing
  // changed (consultation, a class not of the level or already named).
  bool ChoisirClasse(int ligne, std::uint32_t classe);
  bool ChoisirDiscipline(int ligne, std::uint32_t discipline);
  bool ModifierToutes(std::uint32_t discipline);

  QWidget* PanelAffectationToutesStructures = nullptr;
  TXebsSkinButton* BtnModifierDiscipline = nullptr;
  TXeSkinListe* ListeDisciplines = nullptr;
  std::uint32_t Structure = 0;
  bool ParGroupe = false;
};

namespace FicDisciplinesStructurePRV {

// The window of a structure's groups or classes, beside a point of the
// screen, shown until closed.
void OuvrirDisciplinesStructure(std::uint32_t structure, bool parGroupe, const QPoint& point);

void Initialiser();

}  // namespace FicDisciplinesStructurePRV
}  // namespace zem
