#pragma once
// The teachers list of the data work groups: every teacher of the base in
// the 45 columns of the teacher catalogue the window declares, with a
// statistics mode (gaps, isolated courses, half-days worked instead of the
// characteristics), a creation row, edits of the text columns and
// deletion, shown beside every display of the teachers tab. Under the list
// a folding tab holds the window of the courses not placed of the teacher
// designated by the selection, when the display asks for it. Its selection
// is kept by teacher in list kind 2, and the teacher of the first selected
// row becomes the current resource of the displays.

#include <QWidget>

class QMenu;

#include <array>
#include <cstdint>
#include <memory>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXeFlatBoutonImage;
class TPanneauCoursNonPlaces;
class TAffichageZEM;

// What every list window of teachers shares: its rows, the teachers over
// the catalogue's source, and how the displays read them (the selection by
// teacher, the resource of an item, the counts, every teacher by the order
// shown or by name), through the list the window shows.
class TFicheListeDeProfesseurs : public TCustomFicheListe {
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
  WinAffProfesseur::TSourceProfesseurs* Lignes() const { return lignes_.get(); }

 protected:
  // The teacher of a row of the list, counted from 1 (null: none).
  const WinAffProfesseur::TLigneProfesseur* LigneDe(int ligne) const;
  // A cell of a teacher column drawn from its row: the text in the
  // column's alignment, grey where the column cannot be edited; the check
  // mark of the half-day worker and of the potential substitute; in red an
  // occupancy above 100 % and priority-1 hours their ranges do not cover;
  // the civility and name in bold for the teachers EnGras names.
  void DessinerCellule(TZemCustomList& l, std::uint8_t indice, int ligne, const QRect& r);
  virtual bool EnGras(std::uint32_t /*professeur*/) const { return false; }
  // A title of a teacher column: the long title where it fits, else the
  // short one; the families' and the councils' titles with the pencil
  // that says a click on them chooses (the family shown, the councils'
  // period, named beside the short title).
  void DessinerTitre(TZemCustomList& l, std::uint8_t genreColonnes, const std::string& nom,
                     int ligne, const QRect& r);
  // The entry of a text column, the name and first name of the creation
  // row, the potential substitute's switch (none for the other columns);
  // `remplir` refreshes the rows after a change.
  TProcEditionColonne Edition(std::uint8_t indice, std::function<void()> remplir);
  // What every list of teachers gives its list: the deletion of the
  // selected teachers with their confirmations, and a cell's hint (the full
  // text of that teacher column for the row).
  void BrancherListeProfesseurs(TXeSkinListe& liste);
  // The menus a click on a title pops up: the councils' periods over the
  // councils column, the families over the families column.
  void BrancherMenusDeTitre(TXeSkinListe& liste);

 public:
  QMenu* MenuFamilles = nullptr;
  QMenu* MenuPeriodesConseils = nullptr;

 protected:
  // Where an entry goes after a validated cell: down the column to the next
  // row whose cell is empty, past the last row when none is.
  void BrancherSuiteEdition(TXeSkinListe& liste);
  // The rows of the teachers, sorted by a column, from the source the
  // options name (the extracted teachers when asked).
  void CreerLignes(std::uint8_t colonneTri, std::uint8_t options);
  // The rows refreshed and the list given their number.
  void RemplirLignes(TXeSkinListe& liste);
  // The teachers sorted by the column under sort cursor 1 of the list,
  // which becomes the shared sort column, the selection kept.
  void TrierSelonCurseur(TXeSkinListe& liste);

  std::unique_ptr<WinAffProfesseur::TSourceProfesseurs> lignes_;
};

class TFicheListeProfesseurs : public TFicheListeDeProfesseurs {
  Q_OBJECT

 public:
  explicit TFicheListeProfesseurs(QWidget* parent = nullptr);
  ~TFicheListeProfesseurs() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeProfesseurs; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;


  QWidget* PanelFenetreProfesseurs;
  TXeSkinPanelTitre* PanelTitreProfesseurs;
  QWidget* PanelListeProfesseurs;
  TXeSkinListe* ListeProfesseurs;
  TXeFlatBoutonImage* BoutonStatistiques;
  // The courses not placed of the designated teacher, folded under the list.
  TPanneauCoursNonPlaces* PanelCoursNonPlace;

  void ListeProfesseursBoutonStatClick();
  void ListeProfesseursSurTrierColonnes();
  void MettreAJourBoutonStatistiques();
  void PanelListeProfesseursPreResize();

 private:
  void PanelFenetreProfesseursPreResize();
  void RemplirControle();
  void MemoriserSelectionProfesseurs(bool actualiser);
  void SuivreCoursNonPlaces();

  std::uint16_t options_ = 0;
};

namespace FicListeProfesseur {

// The councils' period at that rank of the periods menu (none for 0) counted
// by the councils column; the list sorted again when sorted by it.
void ChoisirPeriodeConseils(int rang);
// The columns the statistics mode shows, and those it hides.
void AppliquerColonnesStatistiques();
// The statistics mode of the teachers switched, the columns applied.
void BasculerModeStatistiques();

// The columns entered through a choice, a duration field or a dialog
// rather than a text (civility, service, AHE and discharge hours,
// discipline, maximum hours, work time, status, maximum of overtime,
// preferred subject), and that entry on
// a teacher's row.
bool EntreeParticuliere(std::uint8_t indice);
WinAffProfesseur::TResultatEntree Entrer(TZemCustomList& l, std::uint8_t indice, int col, int ligne,
                                         std::uint32_t professeur);

// The display's list window registered for every display of the teachers
// tab of the data work group.
void Initialiser();
void Finaliser();

}  // namespace FicListeProfesseur
}  // namespace zem
