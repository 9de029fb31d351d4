#pragma once
// The export of one list of the base to other software: the kind of list,
// the fields the user picks and orders, the format (dBase, fixed-width text,
// text with a separator), the separators and options, a preview of the rows
// and the export to the file named. Every choice lives in the import/export
// settings kept with the base. The columns and their writers are WinExpor's;
// the dialog walks the records and makes each one current.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "exchange/text/WinExpor.h"
#include "exchange/text/vclexpor.h"
#include "framework/Ensemble.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zem {

struct TEntreePeriode;

class TFenetrePatience;
class TXebsSkinButton;
class TXeSkinListe;
class TXeFlatBoutonImage;

class TFicheExport : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExport(QWidget* owner = nullptr);
  ~TFicheExport() override;

  QGroupBox* GroupBoxChoixItems;
  QComboBox* ChoixItems;
  QGroupBox* GroupBoxChoixPeriode;
  QComboBox* ComboChoixPeriode;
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
  // The fields the kind offers and those chosen, on skinned lists (one
  // title row, one column).
  TXeSkinListe* ListChampsDisponibles;
  TXeSkinListe* ListChampsAExporter;
  TXebsSkinButton* BtnAjouterChamps;
  TXebsSkinButton* BtnSupprimerChamps;
  TXebsSkinButton* BtnTous;
  TXebsSkinButton* BtnAucun;
  // The arrows in the scroll bar of the chosen fields.
  TXeFlatBoutonImage* BoutonMonter;
  TXeFlatBoutonImage* BoutonDescendre;
  QGroupBox* GroupBoxVisualisation;
  // The preview: one row per line written, on the skinned list.
  TXeSkinListe* AffListe;
  TXebsSkinButton* BoutonVoir;
  TXebsSkinButton* GoExport;
  TXebsSkinButton* BtnFermer;

  void FormShow();
  // False when the kind is refused (a kind whose rows are not written yet).
  bool ChoisirGenre(int genre);
  void ChoixItemsChange();
  void RemplirPeriodes();
  void ComboChoixPeriodeExportChange();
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
  // The rank from 0 of the row selected in a field list (-1 for none);
  // that row selected alone (-1: none).
  static int RangSelectionne(const TXeSkinListe& liste);
  static void SelectionnerRang(TXeSkinListe& liste, int rang);
  // The captions the two field lists show, in their order.
  const std::vector<std::string>& LibellesDisponibles() const { return libellesDisponibles_; }
  const std::vector<std::string>& LibellesChoisis() const { return libellesChoisis_; }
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
  void PreparerCours();
  void RetablirCours();
  bool AllerALaLigne(std::size_t i);

  // The periods of the two calendars (one entry per period) and, for each
  // item of the period choice, its weeks and period (0: the whole year).
  struct TChoixPeriode {
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Periode = 0;
  };
  std::vector<TChoixPeriode> periodes_;
  std::array<TEntreePeriode*, 2> listesPeriodes_{};
  std::uint32_t periodeExport_ = 0;
  std::string nomFichierGenre_;
  std::unique_ptr<TFenetrePatience> patience_;
  TFichierExport composant_;
  std::vector<std::string> apercu_;
  std::vector<std::int16_t> codesDisponibles_;
  std::vector<std::string> libellesDisponibles_, libellesChoisis_;
  void DeclarerListeChamps(TXeSkinListe& liste, const char* colonne, const char* titre,
                           const std::vector<std::string>& libelles);
  struct TLigne {
    std::uint32_t Numero;
    std::uint8_t Genre;
    std::int32_t SousLigne = 0;  // courses: the sub-row index and count
    std::int32_t SousLignes = 0;
  };
  std::vector<WinExpor::TLigneServiceExport> lignesServices_;
  bool visibiliteChangee_ = false;
  bool extractionPropagee_ = false;
  std::vector<TLigne> lignes_;
  std::size_t ligne_ = 0;
  std::int32_t compteur_ = 0;
  bool enChargement_ = false;
};

namespace FicExpor {

// The dialog, while it exists.
inline TFicheExport* FicheExport = nullptr;
// The last kind accepted.
inline int GenreCourant = 0;
// The chosen-field array of the current kind and its field count.
std::span<std::int16_t> OrdreExport();
int NombreChampsExport();
// The kinds whose rows the dialog writes.
bool GenreDisponible(int genre);
// Where the captions of a kind of the dialog stand among the export's captions.
int IndiceLibellesExport(int genre);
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
