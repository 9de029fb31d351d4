#pragma once
// The replacement settings of the teacher selected in the absences' teachers
// list (Absences > Professeurs > Paramètres): the subjects he can replace,
// given by three buttons and thinned by deleting rows, and his priority-1
// and priority-2 replacement ranges painted with the mouse on his week grid,
// over his courses, wishes and unavailabilities, for every week or for one
// fortnight. Giving him subjects, or a range that keeps a place, makes him a
// potential substitute. In consultation mode the display only shows.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"
#include "ui/grids/contraintes/WinTraceDispo.h"
#include "ui/resources/replacements/WinPlagesRemplacement.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TXeCustomGrille;
class TXeFlatBoutonImage;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TXeSkinRadioButton;
class TXebsSkinButton;

class TFicheRemplacement : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheRemplacement(QWidget* parent = nullptr);
  ~TFicheRemplacement() override;

  const char* ClasseFiche() const override { return "TFicheRemplacement"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  QWidget* PanelRemplacement;
  TXeSkinPanelTitre* PanelTitreRemplacement;
  QWidget* PanelMatieres;
  TXeSkinPanelTitre* LabelTitreMatieres;
  QWidget* PanelBoutonsMatieres;
  TXebsSkinButton *BtnToutesLesMatieres, *BtnMatieresEnseignees, *BtnChoisirMatieres;
  TXeSkinListe* ListeMatieres;
  QWidget* PanelPlages;
  TXeSkinPanelTitre* LabelTitrePlages;
  QWidget* PanelChoixPriorite;
  QLabel* LabelChoixPriorite;
  TXeFlatBoutonImage *BtnPriorite1, *BtnPriorite2;
  QLabel *LabelPriorite1, *LabelPriorite2;
  QWidget* PanelChoixQuinzaine;
  TXeSkinRadioButton *RBhebdomadaire, *RBQuinzaine1, *RbQuinzaine2;
  TXeCustomGrille* GrilleRemplacement;
  QLabel* PanelMessage;

  // The handlers, as the controls call them.
  void BtnToutesLesMatieresClick();
  void BtnMatieresEnseigneesClick();
  void BtnChoisirMatieresClick();
  void BtnPriorite1Click();
  void BtnPriorite2Click();
  void RBQuinzaineMouseUp(int tag);
  void ListeMatieresSurSuppression();
  // The mouse on the grid's cells (column the day, row the place of the day).
  void GrilleMouseDown(int colonne, int ligne);
  void GrilleMouseMove(int colonne, int ligne);
  void GrilleMouseUp();

  std::uint32_t ProfesseurAffiche() const { return professeur_; }
  bool EstRemplacant() const { return estRemplacant_; }
  bool EnDeplacement() const { return enDeplacement_; }
  std::uint8_t Priorite() const { return priorite_; }
  std::uint8_t Quinzaines() const { return quinzaines_; }
  const TOccupation& Occupation() const { return occupation_; }
  // The rows of the subjects list: subject numbers in name order.
  const std::vector<std::uint32_t>& MatieresAffichees() const { return matieres_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void DeclarerColonnes();
  void ActualiserMatieres();
  void ActualiserGrille();
  void CalculerSemaines();
  void FinSelectionMatieres();
  void RafraichirAvecLaListe();
  void GrilleRemplacementDrawCell(TCustomGrille& grille, int colonne, int ligne, const QRect& r);
  int PlacesParJour() const;

  std::vector<std::uint32_t> matieres_;
  TOccupation occupation_, occupationInitiale_;
  TZoneTrace zone_;
  int colonneAncre_ = 0, ligneAncre_ = 0;
  bool enDeplacement_ = false, modeEffacement_ = false, estRemplacant_ = false;
  std::uint8_t priorite_ = WinPlagesRemplacement::Priorite1;
  std::uint8_t quinzaines_ = WinPlagesRemplacement::Hebdomadaire;
  WinPlagesRemplacement::TSemainesPlages semaines_;
  std::uint32_t professeur_ = 0;
  bool consultation_ = false;
};

namespace FicAffRemplacement {

inline TFicheRemplacement* Instance = nullptr;
// Set between the display's entry and its exit.
inline bool AffichageActif = false;

void Initialiser();
void Finaliser();

}  // namespace FicAffRemplacement
}  // namespace zem
