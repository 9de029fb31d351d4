#pragma once
// The list of classes beside Données › Répartition › "Équipes pédagogiques":
// the classes by name, level and head count, read-only, in the program's
// class sort. Its selection is the one of list kind 3, shared with the other
// class lists; each change of it shows the teaching team of the class
// chosen beside.

#include <cstdint>

#include "ui/resources/classes/FicListeClasse.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeRepartitionClasses : public TCustomFicheListeClasses {
  Q_OBJECT

 public:
  explicit TFicheListeRepartitionClasses(QWidget* parent = nullptr);
  ~TFicheListeRepartitionClasses() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeRepartitionClasses; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  // The rows rebuilt with the selection kept; a mode other than 0 refreshes
  // the display beside with them.
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreRepartitionClasses;
  TXeSkinPanelTitre* PanelTitreRepartitionClasses;
  QWidget* PanelListeRepartitionClasse;
  TXeSkinListe* ListeRepartitionClasses;

  // The display's selected classes taken from the list's selection (the
  // menus told whether rows are left unselected); the display refreshed
  // when asked.
  void MettreAJourSelectionClasses(bool rafraichir);

 private:
  void PanelFenetreRepartitionClassesPreResize();
  void ListeRepartitionClassesSurTrierColonnes();
  void RemplirControle();
};

namespace FicListeRepartitionClasse {

// The class sort the list's rows follow: the program's, save a sort on the
// half-hour gaps in a base of one place an hour, which falls back to the
// name (and stays so).
std::uint8_t ColonneTri();

// The list window registered beside the teaching team display.
void Initialiser();

}  // namespace FicListeRepartitionClasse
}  // namespace zem
