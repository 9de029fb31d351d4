#pragma once
// Préparation › Alignements: the grid of next year's services of the
// classes of one level (or all, or picked by hand), a row per subject, a
// column per class, a slice per service. "Alignement des services" shows
// each service's hours and aligns services of several classes;
// "Affectation des professeurs" shows their teachers and gives them. Both
// undo the alignments and make the timetable courses.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "forecast/ui/WinAffPreparationAlignement.h"

class QLabel;
class QMenu;
class QPoint;

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXebsSkinComboBox;

class TFicheAlignementClasse : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // `professeurs`: the "PROF" display (teachers), else "SERV" (alignments).
  explicit TFicheAlignementClasse(bool professeurs, QWidget* parent = nullptr);
  ~TFicheAlignementClasse() override;

  const char* ClasseFiche() const override { return "TFicheAlignementClasse"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelFond;
  TXeSkinPanelTitre* PanelTitreAlignementClasse;
  QLabel* LabelTitreAlignementClasse;
  TXebsSkinComboBox* ComboNiveau;
  TXeSkinListe* ListeAlignementClasse;
  QWidget* PanelBoutonSelection;
  QLabel *LabelAgirServices, *LabelAgirNiveau;
  TXebsSkinButton *BtnAligner, *BtnCreerCours, *BtnSupprimerAlignement, *BtnEnleverProf,
      *BtnEnleverProfNiveau;

  bool ModeProfesseurs() const { return professeurs_; }
  const WinAffPreparationAlignement::TGrilleAlignement& Grille() const { return grille_; }
  const WinAffPreparationAlignement::TSelectionAlignement& Selection() const { return selection_; }
  // A click on a slice (row and column of the grid from 0, slice from 1).
  void CliquerTranche(std::size_t ligne, std::size_t colonne, std::size_t tranche, bool ctrl);
  void ChoisirNiveau(int item);
  // The operations of the buttons and of the menu.
  void BtnAlignerClick();
  void BtnCreerCoursClick();
  void BtnSupprimerAlignementClick();
  void BtnEnleverProfClick();
  void BtnEnleverProfNiveauClick();
  void EditerSelection();
  void AlignerSelection();
  void AffecterSelection();
  void DefaireAlignementSelection();
  void ActualiserGrille(bool reconstruire);
  bool TousNiveauxChoisis() const { return niveau_ == 0; }
  // The sort of the subjects: by label, or grouped by a subject family
  // (0: by label); the menu of the choices, the chosen one ticked.
  void RemplirMenuTriParFamille(QMenu& menu);
  void OuvrirMenuTriParFamille(const QPoint& ou);
  void TrierParFamille(std::uint32_t famille);

 private:
  void RemplirComboNiveau();
  void ConstruireListe();
  void ActualiserBoutons();
  void Disposer();
  bool professeurs_;
  std::vector<std::uint32_t> niveaux_;
  std::uint32_t niveau_ = 0;
  std::vector<std::uint32_t> classes_;
  WinAffPreparationAlignement::TGrilleAlignement grille_;
  WinAffPreparationAlignement::TSelectionAlignement selection_;
  int action_ = 0;
  int premiereColonne_ = 1;
  bool remplissage_ = false;
};

namespace FicAffPreparationAlignement {
// The display shown (null when none).
TFicheAlignementClasse* FicheCourante();
// The level kept from one visit to the next forgotten: the next visit
// starts on the level of the class last selected in the preparation list.
void OublierNiveau();
void Initialiser();
}  // namespace FicAffPreparationAlignement

}  // namespace zem
