#pragma once
// The list of classes beside the displays of Préparation › Services par
// classe: the classes list of the base under the title "Classes", and,
// when next year is planned by classes, the button that fetches the planned
// classes into the base with the date of the last fetch under it.

#include <memory>

#include "ui/resources/classes/FicListeClasse.h"

class QLabel;

namespace zem {

class TXebsSkinButton;

class TFichePreparationListeClasse : public TFicheListeClasses {
  Q_OBJECT

 public:
  explicit TFichePreparationListeClasse(QWidget* parent = nullptr);

  void Afficher(QWidget* parent, std::uint16_t options) override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelRecuperationClassesPrev;
  QLabel* LabelDateDerniereRecup;
  TXebsSkinButton* BtnRecupereClassesPrev;

  void BtnRecupereClassesPrevClick();

 private:
  // The band under the list (button, then date) in the rectangle given.
  void PanelRecuperationClassesPrevPreResize();
  int HauteurBande() const;
  // The level of a row of the list counted from 1 (0: none).
  std::uint32_t NiveauDeLaLigne(int ligne) const;

  TRectAffichage rect_{};
  TypeTailleAffichage taille_{};
};

namespace FicPreparationListeClasse {

// The fetch asked, run and the display refreshed; false when declined or
// refused.
bool RecupererClassesPrevisionnelles();
// The level of the class row selected last in the list (0: none).
std::uint32_t NiveauSelectionne();

void Initialiser();

}  // namespace FicPreparationListeClasse
}  // namespace zem
