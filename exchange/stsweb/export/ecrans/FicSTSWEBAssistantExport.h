#pragma once
// The wizard of the export to STS-Web: one page per check the timetable
// must pass before it is written (year and establishment number, courses
// that can be transferred, the date of the national data, subjects,
// teachers and classes with a national counterpart, the teachers' AHE, the
// courses against the formations, the group names sent and, in a private
// establishment, the groups' contracts), then the file chosen and written.
// A failing page says what is wrong and offers to extract the records at
// fault into the main window's lists, which closes the wizard so that the
// user corrects them; the run's own checks decide, the wizard walks the
// records, counts, shows and extracts.
//
// The pages live in a hidden page holder; the one shown is moved into the
// right panel and given back when the wizard leaves it. The step index at
// the left shows the step of the page shown.

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/stsweb/ImportExport.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TEtape;
class TXebsSkinButton;
class TXebsSkinEdit;
class TXebsSkinGauge;
class TXeSkinListe;

// How the wizard treats one page.
struct TDefinitionComportementPage {
  // The step number; -1 no step; -2 the page is absent.
  int Etape = -1;
  // The label of the step in the step index (its name), empty when none.
  std::string LibelleEtape;
  QWidget* Feuille = nullptr;
  // 1 shown when reached; 2 a passing check goes on at once; 4 shown when
  // reached (with 2: shown while its check runs); 8 never reached by
  // "next", shown only on request.
  std::uint8_t Comportement = 0;
  std::function<void()> SurEntree;
  std::function<bool()> SurControle;
};

class TFicheSTSWEBAssistantExport : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSTSWEBAssistantExport(QWidget* owner = nullptr);
  ~TFicheSTSWEBAssistantExport() override;

  // ---- Fields
  TImportExport* ImportExport = nullptr;
  std::uint32_t Etablissement = 0;
  std::vector<TDefinitionComportementPage> Pages;
  int PageCourante = -1;
  std::vector<std::uint32_t> CoursNonConformes, MatieresNonConformes, ProfesseursNonConformes,
      ClassesNonConformes, GroupesNonConformes;
  std::string NomFichier;
  // The work group the extracted teachers are shown in; empty: the GEP one.
  std::string GroupeExtraction;
  // The cells of the group-correction list, four per row, its two title
  // rows first.
  std::vector<std::string> CellulesCorrection;

  // What the wizard asked for as it closed: the display shown after an
  // extraction (work group and tab), the parameters' group and tab to open
  // (empty when none).
  std::string GroupeAffiche, OngletAffiche, GroupeParametres, OngletParametres;

  // ---- Controls
  TEtape* EtapeAssistant;
  QWidget* PanelListeEtape;
  QWidget* ZemPanelParenTTabSheet;
  QWidget* PageEtapes;
  TXebsSkinButton *BtnRetour, *BtnFermer, *BtnSuivant;
  QWidget *PA_AnneeRNE, *PA_Accueil, *PA_CtrlCours, *PA_CtrlDate, *PA_CtrlConformite, *PA_CtrlARE,
      *PA_CtrlMEF, *PA_CtrlGroupe, *PA_CorrectionGroupe, *PA_CtrlContratGroupe, *PA_ChoixFichier,
      *PA_EcritureFichier;
  QLabel *Label7, *LabelCtrlCoursTitre, *LabelCtrlDateTitre, *LabelCtrlConformiteTitre,
      *LabelCtrlARETitre, *LabelCtrlMEFTitre, *LabelCtrlGroupeTitre, *LabelCorrectionGroupeTitre,
      *LabelCtrlContratTitre, *LabelChoixFichierTitre, *LabelEcritureFichierTitre;
  // Year and number.
  QLabel *LabeCtrlAnneeZEM, *LabeCtrlAnneeSTS, *LabeCtrlRNEZEM, *LabeCtrlRNESTS;
  TXebsSkinButton *BtnChangerAnneeScolaire, *BtnChangerRNE;
  // Courses.
  QLabel *LabelCtrlCoursJauge, *LabelCtrlCoursResultat;
  TXebsSkinGauge* JaugeCtrlCours;
  QWidget* PanelCtrlCoursResultat;
  // Date.
  QLabel *LabelCtrlDate02, *LabelCtrlDate15;
  // Conformity.
  QLabel *LabelCtrlConformiteJauge, *LabelCtrlConformiteMaxMatieres,
      *LabelCtrlConformiteMaxProfesseurs, *LabelCtrlConformiteMaxClasses,
      *LabelCtrlConformiteNbMatieres, *LabelCtrlConformiteNbProfesseurs,
      *LabelCtrlConformiteNbClasses;
  TXebsSkinGauge *JaugeCtrlMatieres, *JaugeCtrlProfesseurs, *JaugeCtrlClasses;
  QWidget* PanelCtrlConformiteResultat;
  // AHE.
  QLabel *LabelCtrlAREJauge, *LabelCtrlAREResultat;
  TXebsSkinGauge* JaugeCtrlARE;
  QWidget* PanelCtrlAREResultat;
  // Formations.
  QLabel *LabelCtrlMEFJauge, *LabelCtrlMEFResultat;
  TXebsSkinGauge* JaugeCtrlMEF;
  QWidget* PanelCtrlMEFResultat;
  QRadioButton *RadioButtonCtrlMEFExport, *RadioButtonCtrlMEFIgnore, *RadioButtonCtrlMEFCorriger;
  // Group names.
  QLabel *LabelCtrlGroupeJauge, *LabelCtrlGroupe05;
  TXebsSkinGauge* JaugeCtrlGroupe;
  QWidget* PanelCtrlGroupeResultat;
  TXebsSkinButton* BtnCtrlGroupeShow;
  QRadioButton *RadioCorrectionGroupeOui, *RadioCorrectionGroupeNon;
  TXeSkinListe* ListeCorrectionGroupe;
  // Contracts.
  QLabel *LabelCtrlContratJauge, *PanelCtrlContratResultat01;
  TXebsSkinGauge* JaugeCtrlContrat;
  QWidget* PanelCtrlContratResultat;
  // File and writing.
  TXebsSkinEdit* EditChoixFichierFilePath;
  TXebsSkinButton* BtnChoixFichierParcourir;
  QLabel *LabelEcritureFichier01, *LabelEcritureFichier02;
  QWidget* PanelEcritureFichierResultat;
  TXebsSkinEdit* EditEcritureFichier;
  QPlainTextEdit* MemoResultatInfos;

  // ---- Handlers
  void FormShow();
  void BtnSuivantClick();
  void BtnChangerAnneeScolaireClick();
  void BtnChangerRNEClick();
  void BtnChoixFichierParcourirClick();
  void BtnCtrlGroupeShowClick();
  void RadioButtonCtrlMEFExportClick(int tag);
  void RadioCorrectionGroupeOuiClick();
  void RadioCorrectionGroupeNonClick();

  // ---- Own operations
  void DefinirPages();
  void AllerALaPage(int delta);
  void AfficherPage(int page);
  void PlacerBoutons();
  void ExtraireCours();
  void ExtraireNonConformes();
  // The memo of the writing page: one line per check of the run that left
  // something out (weightings of 0, negative AHE, principal teachers),
  // hidden when there is none.
  void RemplirMemoResultats();
  // The page shown (its sheet in the right panel), null when none.
  QWidget* FeuilleAffichee() const;

  // ---- Entries and checks of the pages
  void EntreeAccueil();
  void EntreeCtrlCours();
  void EntreeCtrlConformite();
  void EntreeCtrlARE();
  void EntreeCtrlMEF();
  void EntreeCtrlGroupe();
  void EntreeCorrectionGroupe();
  void EntreeCtrlContrat();
  void EntreeChoixFichier();
  void EntreeEcritureFichier();
  bool ControleAnneeRNE();
  bool ControleCours();
  bool ControleDate();
  bool ControleConformite();
  bool ControleARE();
  bool ControleMEF();
  bool ControleGroupe();
  bool ControleContrat();
  bool ControleEcriture();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* NouvelleFeuille(QWidget*& feuille, const char* nom);
  void RendreFeuille();
  // A failing check's buttons: Fermer interrupts, Suivant runs the
  // extraction.
  void BoutonsEchec(const std::string& suivant, std::function<void()> action);
  void Suivant(const std::string& texte, std::function<void()> action);
  void CacherBoutons();
  void FermerClick();
  bool Prive() const;

  std::function<void()> actionSuivant_, actionFermer_;
  bool montre_ = false;
};

namespace FicSTSWEBAssistantExport {

// The wizard shown modally for the driver of the run; the parameters it
// asked for opened once it is closed.
void Executer(TImportExport& importExport);

void Initialiser();
void Finaliser();

}  // namespace FicSTSWEBAssistantExport
}  // namespace zem
