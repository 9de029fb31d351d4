#pragma once
// The coherence wizard ("Analyseur de contraintes"): runs the coherence
// checker on the current base step by step (courses without a place, the
// occupation of the teachers, classes and rooms, the crossed coherence of
// the teaching teams, the subject constraints), stops at the first failure
// of a step, explains it, lets the user correct the data in its variables
// area and check the failing element again, then goes on, or extracts what
// the failure concerns into the main window's lists.
//
// The checks run inside the Suite button's click; between two elements the
// checker asks the window whether to stop, and the window lets the pending
// messages through then only (a second click only asks to stop).

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/coherence/WinCoherenceInterpretation.h"
#include "solver/coherence/WinVerificateur.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTextBrowser;

namespace zem {

class TFormCoherenceVariable;
class TXeSkinCheckBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFormCoherenceBase : public TXeSkinFormArrondie, public IHoteVerificateur {
  Q_OBJECT

 public:
  explicit TFormCoherenceBase(QWidget* owner = nullptr);
  ~TFormCoherenceBase() override;

  // Bits of Bilan: a failure skipped while still present, a failure shown
  // in this run, an interruption asked.
  enum : std::uint8_t {
    BilanIgnore = 1,
    BilanEchecVu = 2,
    BilanInterrompu = 4,
    BilanGrilleRefusee = 8  // a grid the checker cannot model: nothing checked
  };

  QWidget* PanelTopEtape;
  std::array<TXeSkinCheckBox*, 4> SkinEtapes{};
  QLabel* HtmlLiteEtape;
  QLabel* LabelGauge;
  TXebsSkinGauge* SkinGauge;
  QWidget* PanelWizard;
  QLabel* SkinPaneEnonce;
  QLabel* LabelProbleme;
  QLabel* SkinPanelTitreDetail;
  QTextBrowser* HtmlLiteDetail;
  QLabel* SkinPanelTitreResolution;
  QScrollArea* SkinScrollBoxVariable;
  QLabel* PanelArrondiStatus;
  TXebsSkinButton* SkinButtonReverifier;
  QLabel* SkinPanelTitreSuggestion;
  QPlainTextEdit* SkinMemoSuggestion;
  QWidget* PanelBottomBoutons;
  TXebsSkinButton* SkinButtonFermer;
  TXebsSkinButton* SkinButtonExtraire;
  TXebsSkinButton* SkinButtonSuite;

  std::uint8_t Etape = 0;
  std::uint8_t Genre = 1;
  std::uint8_t EnCours = 0;
  std::uint8_t Bilan = 0;
  const TInterpretationEchec* Interpretation() const { return interpretation_.get(); }
  TFormCoherenceVariable* FicheVariables() const { return variables_; }

  void AfficherEtape();
  void EtapeSuivante();
  std::unique_ptr<TInterpretationEchec> ChercherEchec();
  std::unique_ptr<TInterpretationEchec> Reverifier(const TInterpretationEchec& echec);
  void AfficherEchec(std::unique_ptr<TInterpretationEchec> echec, bool resolu);
  void AfficherVariables(const TInterpretationEchec* echec);
  void PlacerBoutons();

  void SkinButtonSuiteClick();
  void SkinButtonReverifierClick();
  void SkinButtonExtraireClick();
  void SkinButtonFermerClick();

  // The checker's host.
  void Progresser(std::int32_t valeur) override;
  bool Interrompu() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The variables area as wide as the boxes lent, each as high as its view.
  void AjusterZoneVariables();
  // The width of the variables area's view, reckoned from the area itself
  // (its viewport follows only once the panel is shown).
  int LargeurVueVariables() const;
  // A copy of the base as it stands now (corrections included) for the
  // checks that follow.
  void Relire();
  void Deplier();
  void Statut(const std::string& texte, const QColor& couleur);

  std::shared_ptr<TBaseVerification> base_;
  std::unique_ptr<TVerificateurAcces> acces_;
  std::unique_ptr<TInterpretationEchec> interpretation_;
  std::vector<std::uint32_t> ignores_;
  TFormCoherenceVariable* variables_ = nullptr;
  bool deplie_ = false;
};

namespace FicCoherenceBase {

// The last size of an expanded wizard and the steps left unchecked when it
// last closed, kept while the program runs.
inline int HauteurFiche = 0;
inline int LargeurFiche = 0;
inline std::uint8_t EtapesDecochees = 0;

// The wizard shown modally (the main menu's command).
void OuvrirFicheModale();

void Initialiser();

}  // namespace FicCoherenceBase
}  // namespace zem
