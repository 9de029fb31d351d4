#pragma once
// The import wizard: the kind of data and its source (a delimited text file
// or the clipboard), the separators and the first line, a preview of the
// first lines in which a click on a column's header gives the column a field
// of the kind, the cells in red with what is wrong with them as their hint,
// the count of the mandatory fields still without a column, and the import
// with the message that tells what was created and what could not be done.
// The rows themselves are WinImpor's.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinImpor.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QRect;

namespace zem {

class TXebsSkinButton;
class TXeSkinListe;
class TCanevas;

class TFicheImport : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // Source 0 a file, 1 the clipboard.
  explicit TFicheImport(std::uint8_t source, QWidget* owner = nullptr);
  ~TFicheImport() override;

  QLabel* LabelTypeDonnees;
  QComboBox* CBChoixDonnees;
  QGroupBox* PanelLocalisationFichierImport;
  QLabel* LabelNomFichier;
  TXebsSkinButton* BtnParcourir;
  QGroupBox* GBTypeImport;
  QRadioButton* RadioExpTXT;
  QRadioButton* SelTab;
  QRadioButton* SelEspace;
  QRadioButton* SelPointVirgule;
  QGroupBox* GBOptionsImport;
  QCheckBox* CBChampPremiereLigne;
  QLabel* LabelSeparateurRessources;
  QLineEdit* EditSepRessource;
  QLabel* LabelTitreVisualisation;
  QCheckBox* CBToutVisualiser;
  QLabel* PanelListeVisualisation;
  // The preview, on the skinned list: a title row, then one row per line
  // read, one column per column seen; each cell read from the check pass's
  // store when it is painted.
  TXeSkinListe* AffListe;
  QLabel* LabelChampsObligatoires;
  QLabel* LabelMessageErreur;
  TXebsSkinButton* BtnImporter;
  TXebsSkinButton* BtnFermer;

  // Before the window is shown: the kind preselected, the file chosen (or
  // the clipboard's text there); false when it is not to be shown.
  bool QueryFormShow();
  void FormShow();
  // The combo position (0 to 7) and its kind.
  int IndexChoisi() const;
  std::uint8_t IdImportChoisi() const;
  void CBChoixDonneesChange();
  void BtnParcourirClick();
  // A run over the source: a preview of `limite` lines (0 the whole), or
  // the import.
  void Importer(bool apercu, std::int32_t limite);
  void PrevisualiserFichierImport();
  void BtnImporterClick();
  // The header of a preview column clicked: the menu of the kind's fields
  // for it (its items: "no field" first, then one per field, the data of
  // each its import index).
  void EnTeteClique(int colonne);
  QMenu* PopupChoixColonne() const { return popup_; }
  // The column clicked takes the field of that import index (0: none); a
  // field placed elsewhere moves.
  void ChoixChamp(int index);
  // The number of mandatory fields without a column among those seen.
  int ChampsManquants() const;
  // The preview's rows of lines, its columns, a column's title and field
  // (0: none), columns from 1.
  int LignesApercu() const { return lignesApercu_; }
  int ColonnesApercu() const { return static_cast<int>(champsApercu_.size()); }
  const std::string& TitreApercu(int colonne) const { return titresApercu_.at(static_cast<std::size_t>(colonne - 1)); }
  int ChampApercu(int colonne) const { return champsApercu_.at(static_cast<std::size_t>(colonne - 1)); }
  TColor CouleurNonImportee() const { return nonImportee_; }
  // The last message the import ended with.
  const std::string& MessageFin() const { return messageFin_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The preview and the row of buttons below it follow the window's size.
  void Disposer();
  void InitialiserChamps();
  void MettreAJourMessageErreur();
  void RemplirApercu();
  void ViderApercu();
  void DefinirSource();

  std::uint8_t source_;
  bool annule_ = false;
  bool affichage_ = false;
  int colonneCliquee_ = 0;
  std::int32_t colonnesVues_ = 0;
  std::unique_ptr<WinImpor::TGenreImport> genre_;
  TZemFichierImport composant_;
  QMenu* popup_ = nullptr;
  std::vector<int> champsApercu_;
  std::vector<std::string> titresApercu_;
  int lignesApercu_ = 0;
  TColor nonImportee_ = 0x808080;
  std::string messageFin_;
};

namespace FicImpor {

// How a preview cell is painted, from the check pass's store: its text (the
// empty-field text for an empty cell in error), red for a cell in error or
// a row left out (not in a column without field, unless the cell itself is
// in error), italic when in error, bold in a row left out, on the secondary
// colour in a column not imported; its hint (the message) when red.
struct TAspectCellule {
  std::string Texte;
  bool Rouge = false, Italique = false, Gras = false, NonImportee = false;
  std::string Bulle;
};
TAspectCellule AspectCellule(std::uint32_t ligne, std::uint32_t colonne, bool colonneSansChamp);
// A column's title, bold on the title row; a cell as its aspect says.
void DessinerEnTeteColonne(TCanevas& canevas, const QRect& r, const std::string& titre);
void DessinerCellule(TCanevas& canevas, const QRect& r, const TAspectCellule& aspect, TColor nonImportee);

// What the wizard asks of the program's displays.
struct TServices {
  // The kind of list the current display shows (1 subjects, 2 teachers,
  // 3 classes, 4 students, 5 groups, 6 rooms, 7 courses, 8 formations; 0
  // none), whose data the wizard offers first.
  std::function<std::uint8_t()> GenreListeCourante;
  // The current display and its list refreshed, after an import that made
  // or changed records.
  std::function<void()> ActualiserAffichage;
};
inline TServices Services;

// The wizard's position of the kind of a list kind; -1 for a list of no
// kind the wizard imports.
int PositionDeLaListe(std::uint8_t genreListe);

// The wizard made and shown modally when QueryFormShow allows it; freed
// afterwards in every case.
void OuvrirImport(std::uint8_t source);
// The caption of a kind in the wizard's order (0 to 7).
std::string LibelleGenre(int position);

void Initialiser();
void Finaliser();

}  // namespace FicImpor
}  // namespace zem
