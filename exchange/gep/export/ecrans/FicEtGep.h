#pragma once
// The wizard that leads the user from a base built from GEP to the "Y_"
// files GEP reads back: the number of weeks, the courses GEP cannot take,
// the courses without alternation, the subjects, teachers and classes
// without GEP counterpart, the courses whose subjects are not those of the
// MEF of their classes, the group and room names GEP cannot hold, where GEP
// is installed and the folder the files go to. Every check that finds
// something offers to extract what must be corrected and closes the wizard
// so that the user corrects it.
//
// The steps' panels live in a hidden page and are moved one at a time into
// the visible panel; the step index beside it shows the level reached.
//
// Where GEP is: one folder tree per choice, opening on the folder
// remembered for the establishment's GEP folder, else (for the first three
// choices) on "GEP" in the home folder, then on the first establishment
// folder found there and its "AS" + yy subfolder when they exist; the fourth
// choice (a removable medium) opens on the home folder. The files are
// written by their full path into the folder chosen, which must exist and
// be writable.

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/gep/screens/VizDeGEP.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QFileSystemModel;

namespace zem {

class TEtape;
class TXebsSkinButton;
class TXebsSkinGauge;

class TEtapeGep : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TEtapeGep(QWidget* owner = nullptr);
  ~TEtapeGep() override;

  // The texts of the mode (nothing when it is the one set already).
  void DefinirMode(std::uint8_t mode);

  // ---- State
  int EtapeCourante() const { return etape_; }
  int ActionSuivant() const { return action_; }
  const std::vector<std::uint32_t>& CoursACorriger() const { return coursACorriger_; }
  // The panel a step shows, by name ("_2B"); null when none.
  QWidget* Panneau(const std::string& nom) const;
  // The panel in the visible panel (null when none).
  QWidget* PanneauAffiche() const;
  // The folder chosen for the files (the tree of the choice).
  std::string DossierChoisi() const;
  // Whether the files were written by the last write.
  bool FichiersEcrits() const { return ecrits_; }

  // ---- Controls
  TEtape* Etape1;
  QWidget* Panel1;
  QWidget* TabbedNotebook1;
  TXebsSkinButton* BtnSuivant;
  TXebsSkinButton* Fermer;
  TXebsSkinButton* BtnRetour;
  TXebsSkinButton* Button5;
  QLabel *Label0A02, *Label0A03, *Label0A04, *Label107, *Label135, *Label28, *Label31;
  QLabel *CoursNonTransferables, *CoursSansAlternance, *DatedeGep, *CoursNonTransferablesMef, *Label99;
  QWidget* MefPanel;
  QLabel *NbMatNonConf, *NbProNonConf, *NbClaNonConf, *EditMatNonConf, *EditProNonConf, *EditClaNonConf;
  QLabel *NbMatNonConf1, *NbProNonConf1, *NbClaNonConf1, *EditMatNonConf1, *EditProNonConf1, *EditClaNonConf1;
  TXebsSkinGauge *ControleCoursComplexes1A, *ControleCoursSansAlternance1C, *ControleMat, *ControleProfesseur,
      *ControleCla, *ControleCoursMefs, *ControleGro;
  QLabel *NomsModifies, *L4A1, *L4A2, *L4A3, *L4B1, *L4B2, *L4B3, *Label129, *Label130, *Label131;
  QRadioButton *BoutonModifieOui, *BoutonModifieNon;
  QTableWidget* GridModifie;
  QRadioButton *RadioGepMachine, *RadioGepAutredisque, *RadioGepReseau, *RadioGepPasAccessible;
  QLabel *Label146, *Label159, *DisqueGep1, *DisqueGep2, *TDirLabel, *Label164, *Label143, *ChemRep;
  QTreeView *DirectoryListBox1, *DirectoryListBox2, *DirectoryListBox3;

  // ---- Handlers and steps
  void BtnSuivantClick();
  void BtnRetourClick();
  void Button5Click();
  void DirectoryListBoxChange(int liste, const std::string& dossier);
  void AffichePanel(int etape);
  void SortirTousLesPanels();
  void ControleDuNombreDeSemaines();
  void ControleDesCoursComplexes();
  void ControleDesCoursSansAlternance();
  void ControleDeConformite();
  void ControleDesCoursNonConformesAuxMEFS();
  void ControleDesNomsDeGroupes();
  void ControleDesNomsDeSalles();
  void ControleDesSalles_OuEstLApplication();
  void ChoixCheminApplication();
  // The first establishment folder under `debut` (a name of exactly 8
  // characters whose eighth is not a digit): `debut` + that name; false
  // when there is none.
  static bool ControleExistanceEtablissement(const std::string& debut, std::string& resultat);
  void ExtraireLesCoursACorriger();
  void ExtraireLesDonneesNonConformes();
  // The folder a tree opens on for a choice (1 to 4).
  static std::string DossierDeDepart(int choix);
  // Opens a tree on a folder.
  void OuvrirDossier(int liste, const std::string& dossier);

 protected:
  void done(int resultat) override;

 private:
  void FormClose();
  QWidget* NouveauPanneau(const char* nom);
  void MontrerPanneau(const char* nom);
  void InterrompreOuSuivant(const std::string& suivant, int action);
  void AlignerBoutons();
  void Ecrire();
  QTreeView* ListeDossiers(int liste) const;
  QLabel* EtiquetteDossier(int liste) const;
  void RemplirGrille();

  std::uint8_t mode_ = 0;
  int etape_ = 0;
  int action_ = 0;
  bool multi_ = false;
  bool etapeGroupe_ = true;
  bool renommerGarde_ = false;
  bool ferme_ = false;
  // The correspondence runs with services made by the wizard: each left
  // course compaction suspended one level, resumed when it closes.
  int compactagesSuspendus_ = 0;
  // The distribution of the courses its runs make, held from its first run
  // to its close: its later steps and its export read the children.
  std::optional<VizDeGEP::TDistributionDesServices> distribution_;
  bool ecrits_ = false;
  int choix_ = 0;
  std::vector<std::uint32_t> coursACorriger_;
  std::vector<std::pair<std::string, std::string>> paires_;
  std::map<std::string, QWidget*> panneaux_;
  QFileSystemModel* modele_ = nullptr;
};

namespace FicEtGep {

// The menu's command: the establishment of the item, the base checked, the
// wizard shown modally for it.
void ExporterAvecAssistant(std::int32_t tag);

void Initialiser();
void Finaliser();

}  // namespace FicEtGep
}  // namespace zem
