#pragma once
// The multi-calculation window: it shows the criteria of a series with
// their ranges and lets the user change them, counts the runs they give (at
// most 500), offers two options that set placement weights of the base,
// names the results file and its folder, launches the series, follows it
// (the run in progress, the values of its criteria, the time left) and stops
// it on request.
//
// The window is the series' host: the series calls it at its safe points
// only, and the pending window messages go through inside those calls
// alone. While it is shown, the other windows are disabled and the save and
// archive timers wait; during a series only its stop button answers and the
// window cannot be closed.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/base/WinBoucl.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "ui/controls/FenetresDesactivees.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinListe;
class TXebsSkinButton;
class TXebsSkinEdit;
class TXebsSkinGaugeLabels;
class TZemCustomList;

class TFicheMultiCalcul : public TXeSkinFormArrondie, public THoteMultiCalcul {
  Q_OBJECT

 public:
  explicit TFicheMultiCalcul(QWidget* owner = nullptr);
  ~TFicheMultiCalcul() override;

  QWidget* PanelCriteres;
  TXeSkinListe* GrilleCriteres;
  QLabel* LabTotal;
  QLabel* LabValTotal;
  QWidget* PanelInfo;
  TXebsSkinButton* BtnDefault;
  TXeSkinGroupBox* GroupBox2;
  QLabel* TempsRestant;
  QLabel* TempsEstime;
  TXebsSkinGaugeLabels* Jauge1;
  TXeSkinGroupBox* Option;
  TXeSkinCheckBox* BoutonSuperposition;
  TXeSkinCheckBox* LaisserDemiHeureStupide;
  TXeSkinGroupBox* GroupBoxRappel;
  QLabel* Demipension;
  QLabel* DemiPensionEtat;
  QLabel* Repartition;
  QLabel* RepartitionEtat;
  TXeSkinGroupBox* GroupBox3;
  QLabel* LabelNomFichier;
  TXebsSkinEdit* GBFichierResultat;
  QLabel* Label3;
  QLabel* CheminRepertoire;
  TXebsSkinButton* ButtonChoixRepertoire;
  TXebsSkinButton* BoutonLancerCalcul;
  TXebsSkinButton* BoutonAnnuler;

  // A series runs; the user asked to stop it; the criteria were changed
  // since the window was shown.
  bool EnCours() const { return enCours_; }
  void DefinirEnCours(bool enCours);
  bool DemandeInterruption = false;
  bool CriteresModifies = false;
  // The explanatory panel is shown (else the criteria are being customised).
  bool ModeInformation() const { return modeInformation_; }
  // The results file: its folder (ending with a separator) and its name.
  std::string Repertoire;
  std::string NomFichier;

  // The criterion a row of the grid shows (rows 1 to 7).
  static int CritereDeLigne(int ligne);
  // The number of runs recomputed and shown.
  void AfficherTotal();
  // Whether every range is valid (its end not below its start).
  static bool CriteresValides();
  // A value typed in a cell of columns 2 to 4 (start, end, step) and
  // validated.
  void ValiderSaisie(int ligne, int colonne, const std::string& texte);
  // The text a cell of the grid shows (rows from 1, columns 1 to 6).
  std::string TexteCellule(int ligne, int colonne) const;

  // The handlers.
  void FormShow();
  void FormHide();
  bool FormCloseQuery() const { return !enCours_; }
  void BoutonLancerCalculClick();
  void BoutonAnnulerClick();
  void BtnDefaultClick();
  void RevenirautexteClick();
  void BoutonSuperpositionClick();
  void LaisserDemiHeureStupideClick();
  void GBFichierResultatChange();
  void ButtonChoixRepertoireClick();

  // The series' host.
  void AfficherAvancement(std::int32_t nombreCalcules,
                          const TCriteresMultiCalcul& criteres) override;
  void AfficherTempsRestant(const std::string& texte) override;
  bool InterruptionDemandee() override;
  int Confirmer(const char* cle) override;
  void AfficherProgression(const TProgressionCalcul& progression) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void DonnerFocusLancement();
  void AfficherMode();
  void EditerCellule(TZemCustomList& liste, int colonne, int ligne);
  TFenetresDesactivees desactivees_;
  bool enCours_ = false;
  bool modeInformation_ = true;
  bool montree_ = false;
  // The save and archiving timers, suspended while the window is shown and
  // given back however it is hidden or destroyed.
  std::optional<WinArchivageEtSauvegarde::TSuspensionMinuteries> minuteries_;
};

namespace FicMCalc {

// The window (one at most), created and shown when none is.
void AfficherMultiCalcul();
// The main menu's command: a base with changes not saved is to be saved
// first (the series puts the base back as it found it after every run),
// else the window.
void LancerMultiCalcul();
// The window shown, or null.
TFicheMultiCalcul* Fiche();

void Initialiser();
void Finaliser();

}  // namespace FicMCalc
}  // namespace zem
