#pragma once
// The rooms list display: the rooms and room groups of the base as one
// sorted, indented list, shown beside every display of the rooms tab. Its
// selection is kept by room number in list kind 6, and the room of the
// first selected row becomes the current resource of the displays (the
// timetable grids, the plannings).

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TPanneauCoursNonPlaces;

// What every list window of rooms answers the displays, over its rows: the
// selection by room number, the resource of an item (a room and the group
// it belongs to), the counts, every room in the order shown or by name, and
// the rows ordered by a column of the rooms' catalogue.
class TCustomFicheListeSalles : public TCustomFicheListe {
 public:
  using TCustomFicheListe::TCustomFicheListe;

  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override;
  void TrierSelonColonne(std::uint8_t colonne) override;

  // The rows (null before the columns are defined).
  WinAffSalle::TSourceSalles* Lignes() const { return lignes_.get(); }

 protected:
  // The row of a data row of the list (null beyond the rows).
  const WinAffSalle::TLigneSalle* LigneDe(int ligne) const;
  // The rows refreshed and their count given to the list.
  void RemplirControle();

  std::unique_ptr<WinAffSalle::TSourceSalles> lignes_;
};

class TFicheListeSalles : public TCustomFicheListeSalles {
  Q_OBJECT

 public:
  explicit TFicheListeSalles(QWidget* parent = nullptr);
  ~TFicheListeSalles() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeSalles; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreSalles;
  TXeSkinPanelTitre* PanelTitreSalles;
  QWidget* PanelListeSalles;
  TXeSkinListe* ListeSalles;
  // The courses not placed of the first selected room or room group,
  // folded under the list while the display asks for them.
  TPanneauCoursNonPlaces* PanelCoursNonPlace;

 private:
  void ListeSallesSurSelection();
  void ListeSallesSurTrierColonnes();
  void PanelFenetreSallesPreResize();
  // The entry of a column's cell (none for the occupancy).
  TProcEditionColonne Edition(std::uint8_t indice);
  TProcEditionColonne EditionSite();
  // The list kind's first item list from the control's selection; the
  // resource of the first selected item becomes the displays' current one.
  void PublierSelectionSalles(bool actualiser);
  void SuivreCoursNonPlaces();

  std::uint16_t options_ = 0;
  bool publication_ = false;
};

namespace FicListeSalle {

// What the list asks of the screens above it.
struct TServices {
  // The site of a room chosen among the names of the sites (in their
  // order) in the program's selection pop-up, opened beside the rectangle
  // (screen coordinates): the rank chosen, from 0; false when the pop-up is
  // closed without a choice.
  std::function<bool(const QRect& ecran, const std::vector<std::string>& noms, int& rang)>
      ChoisirSite;
};
inline TServices Services;

// The display's list window registered for every display of the rooms tab.
void Initialiser();
void Finaliser();

}  // namespace FicListeSalle
}  // namespace zem
