#pragma once
// The students' selection list: the students of the resources selected in
// the list above it (the groups list, the classes list), docked into a tab
// sheet under that list and withdrawn by it. While docked it is the list of
// the students (list kind 4) for the program, and the student selected in it
// is designated to the zoom grid; withdrawn, the grid shows again the
// resource of the list above.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeElevesSelection : public TCustomFicheListe {
  Q_OBJECT

 public:
  explicit TFicheListeElevesSelection(QWidget* parent = nullptr);
  ~TFicheListeElevesSelection() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeElevesSelection; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;

  // What a cell shows (data rows from 1, a column of the students' list).
  std::string Texte(int rang, std::uint8_t colonne) const;
  // The sort cursors moved (bit 2 cursor 1, bit 4 cursor 2).
  void ListeElevesSelectionSurTrierColonnes(int curseurs);
  // The row that typed text leads to (-1: none).
  int ListeElevesSelectionSurParseur(const std::string& texte);

  QWidget* PanelElevesSelection;
  TXeSkinPanelTitre* PanelTitreElevesSelection;
  QWidget* PanelListeElevesSelection;
  TXeSkinListe* ListeElevesSelection;

 private:
  void Reconstruire();
  void PanelElevesSelectionPreResize();
  bool eventFilter(QObject* objet, QEvent* e) override;
  bool titreVisible_ = true;
};

namespace FicLstSelectionEleves {

// The list is docked; the students' tab of the list above is open (set by
// the hosts). Both false when the program starts.
inline bool ListeElevesIntegree = false;
inline bool ElevesAffiches = false;

// Docks a new list into the sheet (option 1: no title); nothing when one is
// docked already.
void IntegrerListeEleves(QWidget* feuille, std::uint16_t options);
// Withdraws and frees the docked list; nothing when none is.
void RetirerListeEleves();
// The docked list (null when none).
TFicheListeElevesSelection* ListeIntegree();
// The students' list's selection stored in list kind 4; its first row's
// student designated (none without selection), the displays refreshed.
void MemoriserSelectionEleves();
// No student designated any more: the grids show again the resource of
// the list above.
void RendreRessourceDesignee();

void Initialiser();
void Finaliser();

}  // namespace FicLstSelectionEleves
}  // namespace zem
