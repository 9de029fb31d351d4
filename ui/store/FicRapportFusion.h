#pragma once
// The report of a merge of bases or of a conversion: the number of records
// of each kind before, in the other base and after (a conversion: before and
// after), the "after" value in red where it changed, and for a conversion
// what the new grid changed. The counts are the run's (TRapportFusion).

#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

#include "store/WinFusion.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXeSkinListe;

class TFicheRapportFusion : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheRapportFusion(const TRapportFusion& rapport, QWidget* owner = nullptr);

  // One line of the conversion panel: a title and the new base's value.
  struct TLigneModification {
    QWidget* Panel = nullptr;
    QLabel* Titre = nullptr;
    QLabel* Valeur = nullptr;
  };

  QWidget* PanelRapportFusion;
  QWidget* PanelInfos;
  QLabel* LabelInfo1;
  QLabel* LabelNomBase1;
  QLabel* LabelInfo2;
  QLabel* LabelNomBase2;
  QWidget* PanelModifSurConversion;
  QLabel* LabelModificationsTitre;
  TLigneModification PanelPasHoraire, PanelNbSequences, PanelDateDebut, PanelDateFin,
      PanelPremierJour, PanelJoursOuvres;
  QLabel* PanelAucuneModification;
  TXeSkinListe* ListeDonnees;
  QWidget* PanelAutre;
  QLabel* LabelRelationSallesNonImportees;
  QLabel* LabelCoursNonImportes;
  QWidget* PanelBouton;
  TXebsSkinButton* BtnFermer;

  // The rows of the report shown, in order (the rows of the report's kinds).
  const std::vector<int>& Lignes() const { return lignes_; }
  // The text of a cell of the list (row 0 the titles), as it is drawn, and
  // whether its value is drawn in red.
  std::string TexteCellule(int colonne, int ligne) const;
  bool EnRouge(int colonne, int ligne) const;

  void FormCreate();
  void FormShow();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Disposer();
  std::uint32_t Valeur(const std::string& colonne, int ligne) const;

  TRapportFusion rapport_;
  std::vector<int> lignes_;
  std::vector<std::string> colonnes_;
};

namespace FicRapportFusion {

// The report of a run, shown modally.
void AfficherRapport(const TRapportFusion& rapport);

// Installs the report as the merge's.
void Initialiser();
void Finaliser();

}  // namespace FicRapportFusion
}  // namespace zem
