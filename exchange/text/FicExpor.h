#pragma once
// The export of one list of the base to other software: the kind of list,
// the fields the user picks and orders, the format (dBase, fixed-width text,
// text with a separator), the separators and options, a preview of the rows
// and the export to the file named. Every choice lives in the import/export
// settings kept with the base. The columns and their writers are WinExpor's;
// the dialog walks the records and makes each one current.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "exchange/text/vclexpor.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zem {

class TFenetrePatience;
class TXebsSkinButton;

class TFicheExport : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExport(QWidget* owner = nullptr);
  ~TFicheExport() override;

  QGroupBox* GroupBoxChoixItems;
  QComboBox* ChoixItems;
  QGroupBox* GroupBoxFichier;
  QLineEdit* EditNomFichier;
  TXebsSkinButton* BtnParcourir;
  QGroupBox* GroupBoxType;
  QRadioButton* ExportDBase;
  QRadioButton* ExportFixe;
  QRadioButton* ExportSepare;
  QRadioButton* SelTab;
  QRadioButton* SelEspace;
  QRadioButton* SelVirgule;
  QRadioButton* SelPointVirgule;
  QRadioButton* SelAutre;
  QLineEdit* EditAutre;
  QGroupBox* GroupBoxOption;
  QCheckBox* ChampsPremiereLigne;
  QCheckBox* CheckBoxNomsComplets;
  QCheckBox* CheckBoxCoursDeployes;
  QLineEdit* EditSepRessource;
  QGroupBox* GroupBoxChamps;
  QListWidget* ListChampsDisponibles;
  QListWidget* ListChampsAExporter;
  TXebsSkinButton* BtnAjouterChamps;
  TXebsSkinButton* BtnSupprimerChamps;
  TXebsSkinButton* BtnTous;
  TXebsSkinButton* BtnAucun;
  TXebsSkinButton* BoutonMonter;
  TXebsSkinButton* BoutonDescendre;
  QGroupBox* GroupBoxVisualisation;
  QListWidget* AffListe;
  TXebsSkinButton* BoutonVoir;
  TXebsSkinButton* GoExport;
  TXebsSkinButton* BtnFermer;

  void FormShow();
  // False when the kind is refused (a kind whose rows are not written yet).
  bool ChoisirGenre(int genre);
  void ChoixItemsChange();
  void MettreAJourBoutons();
  void ProposerNomFichier();
  void ChoixExportClick(int tag);
  void ChoixSeparateurClick(int tag);
  void EditAutreChange();
  void BtnParcourirClick();
  void BtnAjouterChampsClick();
  void BtnSupprimerChampsClick();
  void BtnTousClick();
  void BtnAucunClick();
  void BtnUpClick();
  void BtnDownClick();
  void BoutonVoirClick();
  void GoExportClick();
  // The preview's lines, the header first when asked.
  const std::vector<std::string>& LignesApercu() const { return apercu_; }

 private:
  // The preview (true) or the export: what both share.
  void Executer(bool apercu);
  void RemplirListes();
  void ViderApercu();
  void AvancerProgression();
  // The records of the run, in their order, and the walk over them.
  void PreparerListe();
  bool AllerALaLigne(std::size_t i);

  std::string nomFichierGenre_;
  std::unique_ptr<TFenetrePatience> patience_;
  TFichierExport composant_;
  std::vector<std::string> apercu_;
  struct TLigne {
    std::uint32_t Numero;
    std::uint8_t Genre;
  };
  std::vector<TLigne> lignes_;
  std::size_t ligne_ = 0;
  std::int32_t compteur_ = 0;
  bool enChargement_ = false;
};

namespace FicExpor {

// A row of a resource list as the export walks it: the record and what the
// row is (for groups: a group, a class or a part under it; for classes: a
// class or a part).
struct TLigneListe {
  std::uint32_t Numero = 0;
  std::uint8_t Genre = 0;
};
// What the export asks of the list windows.
struct TServices {
  // The rows of the teachers' (1), groups' (2), classes' (3) or rooms' (4)
  // list as the list sorts them, for the export's options of that list.
  std::function<std::vector<TLigneListe>(int genre)> LignesListe;
};
inline TServices Services;

// The dialog, while it exists.
inline TFicheExport* FicheExport = nullptr;
// The last kind accepted.
inline int GenreCourant = 0;
// The chosen-field array of the current kind and its field count.
std::span<std::int16_t> OrdreExport();
int NombreChampsExport();
// The kinds whose rows the dialog writes.
bool GenreDisponible(int genre);
// The gauge's value after k rows of n, held within 0..100.
std::int32_t ValeurProgression(std::int32_t k, std::int32_t n);
// The name the file will be written under: the extension of its format
// added when it has none.
std::string NomAvecExtension(const std::string& nom, std::uint8_t typeFichier);

// The dialog made with the application's skin, shown modally, freed.
void OuvrirExport();

void Initialiser();
void Finaliser();

}  // namespace FicExpor
}  // namespace zem
