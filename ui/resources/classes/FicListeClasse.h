#pragma once
// The classes list display: the classes of the base (their parts under
// them when the list is deployed) in the columns of the class catalogue,
// with a statistics mode, a creation row, edits in place and deletion,
// shown beside every display of the classes tab. Its selection is kept by
// item in list kind 3, and the class or part of the first selected row
// becomes the current resource of the displays (the timetable grids).
//
// The establishment chooser of the classes (and of the merge options) is
// here too: the establishments by RNE number and name, one chosen.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XeSkinFormArrondie.h"


namespace zem {

class TXeSkinListe;
class TXebsSkinButton;
class TXeSkinPanelTitre;
class TXeFlatBoutonImage;
class TPanneauCoursEtEleves;
class TXebsSkinTabSheet;

// What every list window of classes shares: its rows, the classes and their
// parts over the catalogue's source, and how the displays read them (the
// selection by item, the resource of an item, the counts, every class by the
// order shown or by name), through the list the window shows.
class TCustomFicheListeClasses : public TCustomFicheListe {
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

  // The rows (null before the columns are defined).
  WinAffClasse::TSourceClasses* Lignes() const { return lignes_.get(); }
  // The rows ordered by a column of the class catalogue, as the sort
  // command asks (the selection is applied again by its caller).
  void TrierSelonColonne(std::uint8_t colonne) override;

 protected:
  // The class, part or level of a row of the list, counted from 1 (null: none).
  const WinAffClasse::TLigneClasse* LigneDe(int ligne) const;
  // The selection written into list kind 3, its first class or part made
  // the displays' current resource; the display refreshed when asked.
  void PublierClasses(bool actualiser);
  // A data cell of a column of the class catalogue: a level row's name in
  // bold, a class with parts in bold and a part in italics, greyed when
  // read-only, a rate above 100 in red.
  void DessinerCellule(TZemCustomList& l, int ligne, std::uint8_t indice, const QRect& r);
  // The selected classes and parts deleted when the list asks for it.
  void BrancherSuppressionClasses(TXeSkinListe& liste);
  // A class row of the list dragged (Ctrl+Alt, one row) and released over
  // the parts display becomes a part of the class shown there.
  void BrancherDeplacementClasses(TXeSkinListe& liste);

  std::unique_ptr<WinAffClasse::TSourceClasses> lignes_;

 private:
  // The class of the row being dragged onto the parts display (0: none).
  std::uint32_t classeDeplacee_ = 0;
};

class TFicheListeClasses : public TCustomFicheListeClasses {
  Q_OBJECT

 public:
  explicit TFicheListeClasses(QWidget* parent = nullptr);
  ~TFicheListeClasses() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeClasses; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;
  void MettreAJourBoutonComposantes() override;

  QWidget* PanelFenetreClasses;
  TXeSkinPanelTitre* PanelTitreClasses;
  QWidget* PanelListeClasse;
  TXeSkinListe* ListeClasses;
  // The folding tab under the list: the courses not placed of the first
  // selected class or part while the display asks for them, and the students
  // of the selected classes and parts beside the zoom grid.
  TPanneauCoursEtEleves* PanelCoursNonPlace;
  TXebsSkinTabSheet* TabEleve;
  TXeFlatBoutonImage* BoutonStatistiques;

  void ListeClassesBoutonDeploiementClick();
  void ListeClassesBoutonStatClick();
  // A sheet of the tab chosen, or the tab folded.
  void AffichageCoursNonPlaceOuEleveChange();
  void PanelFenetreClassesPreResize();

 private:
  void ListeClassesSurSelection();
  void ListeClassesSurTrierColonnes();
  void MettreAJourBoutonStatistiques();
  void RemplirControle();
  TProcEditionColonne Edition(std::uint8_t indice);
  void PublierSelectionClasses(bool actualiser);
  void SuivreCoursNonPlaces();

  std::uint16_t options_ = 0;
};

// The establishments of the base by RNE number and name (in the order of
// their names' index), one chosen: a click selects a row and allows
// Valider, a double click chooses at once.
class TFicheListeEtablissement : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheListeEtablissement(QWidget* parent = nullptr);
  // The establishment chosen (none until one is, or given beforehand).
  std::uint32_t Choisi = 0;
  void FormShow();
  void BtnValiderClick();

  TXeSkinListe* ZEMListe;
  TXebsSkinButton *BtnAnnuler, *BtnValider;
};

namespace FicListeEtablissement {
// The dialog with a caption (empty: its own) opened on an establishment;
// true and the establishment chosen when validated.
bool ChoisirEtablissement(std::uint32_t& etablissement, const std::string& titre);
}  // namespace FicListeEtablissement

namespace FicListeClasse {

// The display's list window registered for every display of the classes tab.
void Initialiser();
// The column the classes list is ordered by: that of the sort variant in use
// (the name when none is set).
std::uint8_t ColonneTriClasses();

}  // namespace FicListeClasse
}  // namespace zem
