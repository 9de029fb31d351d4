#pragma once
// The extraction of courses by criteria: the states of the courses, the
// places they take or the ranges where they are unavailable painted on a
// week grid, the numbers of teachers, classes and rooms, the duration, the
// week kind, the weighting, fixed or variable placement and the sites; then
// Extraire, Ajouter or Enlever apply them to the courses in that mode
// (WinExtra::ExtraireCoursSelonCriteres). The brush and the weeks of the
// program are kept while the dialog lives.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zem {

class TGrilleExtractionRessource;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeFlatBoutonImage;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;
class TXeMultiListes;
class TZemCustomList;

class TFicheExtractionCours : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExtractionCours(QWidget* owner);
  ~TFicheExtractionCours() override;

  // What the user's actions run.
  void BtnPlacesClick();
  void BtnIndisponiblesClick();
  void CheckBoxVerrouillesClick();
  void CheckBoxPlacesClick();
  void CheckBoxNonPlacesClick();
  void CheckBoxEchecClick();
  void ComboBoxPeriodeChange();
  // "Cours fixes" and "Cours variables" exclude each other.
  void CbPPlacementClick(TXeSkinCheckBox* case_);
  void EditMinimumChange(QLineEdit* edit);
  void ListeParametresSurSelection(QListWidgetItem* ligne);
  // The painted grid released: the range choice only once a range is
  // painted unavailable.
  void GrilleRelachee();
  void BtnExtraireClick(TXebsSkinButton* bouton);
  void BtnAnnulerClick();
  // No brush, nothing painted.
  void ReinitialiserGrille();

  // The minima typed (0: no criterion).
  std::int32_t MinProfesseurs = 0, MinClasses = 0, MinSalles = 0;

  TXeSkinGroupBox *PanelEtatCours, *ZemPanel1, *GroupDureeEtPeriode, *PanelNbRessourcesDetaille;
  TXeSkinCheckBox *CheckBoxVerrouilles, *CheckBoxPlaces, *CheckBoxNonPlaces, *CheckBoxEchec;
  TXeFlatBoutonImage *BtnPlaces, *BtnIndisponibles;
  QLabel *LabelPlaces, *LabelIndisponibles;
  TGrilleExtractionRessource* GrilleExtractionCours;
  TXeSkinRadioButton *RBChevauchantPlage, *RBDansPlage;
  QLineEdit *EditAuMoinsUnProf, *EditAuMoinsUneClasse, *EditAuMoinsUneSalle;
  TXebsSkinComboBox *ComboBoxDuree, *ComboBoxPeriode, *ComboBoxPonderation;
  // Shown when the base has more than two periods, and when it works on
  // several sites.
  TXeSkinGroupBox* panelproprietesplacement;
  TXeSkinCheckBox *CbCoursFixes, *CbCoursVariables;
  TXeSkinGroupBox* PanelSites;
  QLabel* LabelAvecParametres;
  QListWidget* ListeParametres;
  TXeSkinCheckBox* CheckBoxDepuisListeCours;
  // The subjects and resources chosen: six lists (subjects, teachers,
  // groups, classes, parts, rooms), each row added from its first row and
  // removed with Delete; at least one or all of the resources.
  TXeSkinGroupBox* PanelMatiereEtRessources;
  TXeMultiListes* MultiListesExtractionCours;
  QWidget* PanelNbRessources;
  TXeSkinRadioButton *BtnRadioAuMoinsUneRessource, *BtnRadioToutesLesRessources;
  // The criteria lists shown again from the criteria (their rows, the
  // choice between one and all of the resources).
  void ActualiserListes();
  void EditerCritere(int liste);
  void SupprimerCritere(int liste);
  TXebsSkinButton *BtnAnnuler, *BtnAjouter, *BtnEnlever, *BtnExtraire;

 private:
  void Construire();
  void ConstruireCriteres(QWidget* parent, int gauche, int hauteur);
  void RemplirChoix();
  std::vector<std::uint32_t> selectionSauvee_;
  // The four state boxes enabled or not, and ticked as given (the handlers
  // not run).
  void ActiverEtats(bool actifs);
  void CocherEtats(bool verrouilles, bool places, bool nonPlaces, bool echec);
  // The places brush pressed or released through its handler.
  void EnfoncerPlaces(bool enfonce);
  std::uint32_t pinceauSauve_;
  std::uint8_t semainesSauvees_;
  // The weightings of the combo, in its order (after "Toutes").
  std::vector<std::uint32_t> ponderations_;
  // Re-entry guards: no state handler running, no brush handler running;
  // the state boxes may be used (not for weeks A or B).
  bool etatsLibres_ = true, placesLibres_ = true, etatsActifs_ = true;
};

namespace FicExtCours {

// Creates the dialog and shows it modally.
void DefinirExtractionCours();

void Initialiser();
void Finaliser();

}  // namespace FicExtCours

namespace FicExtCours {

// What the dialog asks of the program's selection pop-up, installed by the
// screens above it: the resources of a genre (category g + 1) the user
// chooses; none when cancelled or not installed.
struct TServices {
  std::function<std::vector<std::uint32_t>(std::uint8_t categorie)> ChoisirCritere;
  // The subjects chosen, each with the election modality chosen with it (0
  // none).
  std::function<std::vector<std::pair<std::uint32_t, std::uint32_t>>()> ChoisirMatieres;
};
inline TServices Services;

}  // namespace FicExtCours

}  // namespace zem
