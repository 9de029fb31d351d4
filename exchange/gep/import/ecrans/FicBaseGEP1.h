#pragma once
// The window through which every GEP import starts: the folder of the GEP
// tables, the data sets and files found there, the optional data sets
// chosen, and the action that reads them and runs the operation.
//
// The main menu creates it, opens it through one of its three entry points
// and frees it; the menu's GEP commands are installed from here, by name.

#include <QLabel>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QFileSystemModel;

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;
class TZemCustomList;

class TFicheBasesGEP1 : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheBasesGEP1(QWidget* owner = nullptr);
  ~TFicheBasesGEP1() override;

  // ---- The three entry points (each shows the window modally)
  // Kind 0 (a new base), 2 (correspondence), 3 (teachers), 4 (new
  // students), 5 (students' data); layout 2 or 4, else nothing happens.
  void OuvrirPourOperation(int genre, std::uint8_t disposition);
  void OuvrirPourPrevisionnel();
  void OuvrirPourDeuxiemeBase();
  // The source is named "GEP" while the window is open; for the updates of
  // an existing base the name in force is put back when the window goes.
  void ForcerSourceGEP();

  // The establishment the menu chose (0: none).
  std::uint32_t EtablissementAppelant = 0;

  // ---- Controls
  QWidget* PanelDroit;
  QWidget* PanelBas;
  QWidget* PanelDateImport;
  QWidget* PanelNomdeFichier;
  QLabel* LabelBaseTrouvee;
  QLabel* LabelBasePartielle;
  QWidget* PanelBoutons;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BoutonCharger;
  QWidget* PanelHaut;
  QLabel* LabelTitre;
  QWidget* PanelList;
  TXeSkinListe* ListFichiers;
  QWidget* Panel3;
  QLabel* LabelTitreShell;
  QWidget* PanelDossier;
  QTreeView* ShellTreeView1;

  // ---- Events
  void FormShow();
  // The folder chosen in the tree (also what a change of selection runs).
  void ChoisirDossier(const std::string& dossier);
  void ShellTreeView1Change(const std::string& dossier);
  void ChercherEtAjouterFichiersGEP(const std::string& dossier);
  void MettreAJourEtat();
  // A click in a row's cell: column "1" toggles the data set's choice, the
  // file columns fold or unfold the row.
  void ListFichiersClic(const std::string& colonne, std::uint32_t ligne);
  void ChoisirEnsemble(std::uint32_t numero);
  void BtnAnnulerClick();
  void BoutonChargerClick();
  // The folder shown (empty before a choice).
  const std::string& Dossier() const { return dossier_; }
  // The handler the action button runs.
  std::function<void()> Action;

  // ---- The operations (the action button's handlers)
  void ConstruireBase();
  void MettreEnCorrespondance();
  void MettreAJourEnseignants();
  void ImporterEleves();
  void ConstruirePrevisionnel();
  void ImporterDeuxiemeBase();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void DimensionnerLignes();
  // The window's height to its list's needed one.
  void AjusterHauteur();
  void ElargirBouton();
  void Ouvrir(const char* cleBouton, const char* cleTitre, std::function<void()> action);
  bool DeterminerEtablissement(std::uint32_t& etablissement);
  bool Lire();
  void ActiverEleves();
  void ListFichiersMouseDown(TZemCustomList& liste, int x, int y);

  QFileSystemModel* modele_ = nullptr;
  std::string dossier_;
  std::string sourceGardee_;
  bool remettreSource_ = false;
  bool eleveRefuses_ = false;
};

namespace FicBaseGEP1 {

// Set by the menu before it creates the window: false for the two commands
// that open a folder of layout 4, true for the others.
inline bool AvecFichiersComplementaires = true;
// Whether the students were refused (the window's cancel, the grid's
// cancel, the students' conversion).
inline bool ElevesRefuses = false;

void Initialiser();
void Finaliser();

}  // namespace FicBaseGEP1
}  // namespace zem
