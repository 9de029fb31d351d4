#pragma once
// The groups list display: the groups of the base (their classes and parts
// beneath each when components are shown) with their head counts, a
// creation row and deletion, shown beside every display of the groups tab.
// Its selection is kept by item in list kind 5 (a group's number; a
// component row carries its link above), and the group of the first
// selected row becomes the current resource of the displays. Beside the
// zoom grid, a folding tab under the list holds the courses not placed and
// the students of the selected rows.

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "ui/controls/vclliste.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TPanneauCoursEtEleves;
class TXebsSkinTabSheet;
class TXeSkinListe;
class TXeSkinPanelTitre;

// What every list window of groups answers the displays, over its rows: the
// selection by identifier (a group, or a component row's link above it),
// the resource of an identifier (the group, and the class or part of a
// component row, made current), the counts (the groups but the default one;
// the group rows shown), every group in the order shown or by name, and the
// rows ordered by a column of the groups' catalogue.
class TCustomFicheListeGroupes : public TCustomFicheListe {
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

  const ListeGroupes::TListe& Lignes() const { return lignes_; }

 protected:
  // The row of a data row of the list (from 1; null beyond the rows).
  const ListeGroupes::TLigne* LigneDe(int ligne) const;
  // The list given the rows' count.
  void RemplirControle();

  ListeGroupes::TListe lignes_;
};

class TFicheListeGroupes : public TCustomFicheListeGroupes {
  Q_OBJECT

 public:
  explicit TFicheListeGroupes(QWidget* parent = nullptr);
  ~TFicheListeGroupes() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeGroupes; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void MettreAJourBoutonComposantes() override;

  // What a cell shows (rows from 1, a column of the groups' catalogue).
  std::string Texte(int rang, int colonne) const;
  // The creation row's name: a group made and shown first.
  bool CreerGroupe(const std::string& nom);
  // The components button: the classes and parts shown under each group,
  // or not.
  void ListeGroupesBoutonDeploiementClick();
  // The folding tab followed: the students' list docked in its tab while
  // that tab is open, withdrawn otherwise.
  void AffichageCoursNonPlaceOuEleveChange();
  void ActualiserListeEleves();
  void PanelFenetreGroupesPreResize();

  QWidget* PanelFenetreGroupes;
  TXeSkinPanelTitre* PanelTitreGroupes;
  QWidget* PanelListeGroupes;
  TXeSkinListe* ListeGroupes;
  // The folding tab under the list: the courses not placed, the students.
  TPanneauCoursEtEleves* PanelCoursNonPlace;
  TXebsSkinTabSheet* TabEleve;
  bool CoursNonPlacesVisibles = false;

 private:
  void PublierSelectionGroupes(bool actualiser);
  void DessinerCellule(TZemCustomList& l, int ligne, std::uint8_t colonne, const QRect& r);
  // The entry of a column's cell (none for the computed ones).
  TProcEditionColonne Edition(std::uint8_t colonne);

  std::uint16_t options_ = 0;
  bool publication_ = false;
};

namespace FicListeGroupe {

// The groups list shows the components under each group (false at start).
inline bool ComposantesDeployees = false;

void Initialiser();
void Finaliser();

}  // namespace FicListeGroupe
}  // namespace zem
