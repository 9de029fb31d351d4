#pragma once
// The results window of a multi-calculation: the user opens a results file,
// compares its runs in a list of eleven measures sorted on two of them,
// deletes rows, saves the whole list or a selection to another results file,
// and picks one run to launch the ordinary calculation again with that run's
// criteria. The list shows the results table of the program (WinResul),
// which outlives the window; each window starts empty.

#include <QPointer>

#include <string>
#include <vector>

#include "ui/controls/VclForme.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace zem {

class TXeMainMenu;
class TXeSkinListe;
class TXeSkinPanel;
class TXebsSkinButton;
class TZemCustomList;

class TFicheResultatCalcul : public TForme {
  Q_OBJECT

 public:
  explicit TFicheResultatCalcul(QWidget* owner = nullptr);
  ~TFicheResultatCalcul() override;

  TXeMainMenu* MainMenu1;
  QMenu* Fichier1;
  QAction* Charger1;
  QAction* Sauvegarder1;
  QAction* Sauvegardersous1;
  QAction* Sauvegarderlaselection1;
  QMenu* Editer1;
  QAction* Supprimerlaselection1;
  QAction* Supprimerleslignesselectionnes1;
  QAction* Toutselectionner1;
  QMenu* Imprimer1;
  QAction* Imprimerlefichier1;
  QAction* Imprimerlaselection1;
  TXeSkinPanel* Panel1;
  QLabel* LabelNomFicBaseZem;
  QLabel* LabelNomFicRes;
  QLineEdit* EditNomFicRes;
  QLabel* FichierEnCours;
  QLabel* LabelCritereSelec;
  // The captions of the criteria and their values, criteria 1 to 7 and 9
  // (the fourth hidden).
  std::vector<QLabel*> LabelsCriteres;
  std::vector<QLabel*> ValeursCriteres;
  TXeSkinListe* GrilleResultats;
  TXebsSkinButton* LancerCalcul;
  TXebsSkinButton* ButtonFermer;

  // Whether the base has one place per hour (no half-hour gaps to show).
  bool UnePlaceParHeure() const { return unePlaceParHeure_; }

  // The handlers. Those that open a file dialog take the path chosen from
  // the file-dialog service (WinFichier::Services.ChoisirFichier).
  void FormShow();
  void Charger1Click();
  // Loads a file as the open command does once its name is chosen.
  bool ChargerFichier(const std::string& chemin);
  void Sauvegarder1Click();
  void Sauvegardersous1Click();
  void Sauvegarderlaselection1Click();
  void Supprimerlaselection1Click();
  void Supprimerleslignesselectionnes1Click();
  void Toutselectionner1Click();
  // All the rows in row order, or the selected ones ("WinPrLstAucuneDonnee"
  // when none is).
  void Imprimerlefichier1Click();
  void Imprimerlaselection1Click();
  void LancerCalculClick();
  void ButtonFermerClick();
  void GrilleResultatsSurSelection();
  void GrilleResultatsSurTrierColonnes(int curseurs);

  // The selected rows, in row order.
  std::vector<int> LignesSelectionnees() const;
  // Selects exactly those rows, as the user would, and runs the selection
  // handler.
  void Selectionner(const std::vector<int>& lignes);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ViderLibellesCriteres();
  void AjusterNombreLignes();
  void AfficherNombre();
  void ActiverMenus(bool charge);
  // Asks whether to save a modified file, then marks it closed.
  void ProposerEnregistrement();
  bool ChoisirFichierSauvegarde(std::string& chemin);
  void ApresSauvegardeSous();
  bool SupprimerSelection();
  bool SupprimerNonSelectionnes();
  void ImprimerLignes(const std::vector<int>& lignes);
  void DessinerTitre(TZemCustomList& liste, int colonne, int ligne, const QRect& r);
  bool montree_ = false;
  bool unePlaceParHeure_ = false;
  std::string prefixeOrigine_;
};

namespace FicResCa {

// The file shown: its path, whether one is loaded and whether it changed
// since it was read or saved.
struct TFichierResultats {
  std::string Chemin;
  bool Charge = false;
  bool Modifie = false;
};
inline TFichierResultats FichierResCal;
// The user asked to launch the calculation again with a run's criteria.
inline bool RelancerDemande = false;

// The window shown modally, then the calculation window when a run was
// picked (the main menu's results command).
void AfficherResultats();

void Initialiser();

}  // namespace FicResCa
}  // namespace zem
