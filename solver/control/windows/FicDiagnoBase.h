#pragma once
// The calculation assistant ("Assistant de calcul"): a modal window that
// runs the assistant's seven checks of the current base in order (the
// occupation of the classes, the teachers and the rooms, the teaching teams
// seen from the teachers and from the classes, the courses without a place,
// the subject constraints), stops at the first check that found problems,
// shows them one at a time with their statement and the solutions to try,
// and either goes on to the next problem or extracts the resources
// concerned into the main window's lists and closes.
//
// The window is the assistant's host: the checks ask it between two
// resources whether the user asked to stop, and it lets the pending window
// messages through then only.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

#include "solver/control/WinDiagnoBase.h"
#include "solver/modele/ModelePlacement.h"
#include "ui/controls/VclForme.h"

class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace zem {

class TXeSkinCheckBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TDiagnoBase : public TForme, public THoteAssistant {
  Q_OBJECT

 public:
  explicit TDiagnoBase(QWidget* owner = nullptr);
  ~TDiagnoBase() override;

  // Not started, running, a problem shown, finished.
  enum : std::uint8_t { NonDemarre = 0, EnCours = 1, ProblemeAffiche = 2, Termine = 3 };
  std::uint8_t EtatAssistant = NonDemarre;
  // The check in progress (1 to 7; 0: none) and the key of the problem shown.
  int ControleCourant = 0;
  std::uint32_t CleCourante = 0;
  // The user confirmed an interruption; the running check stops at its
  // next resource.
  bool Interruption = false;

  QWidget* PanelPrincipal;
  QLabel* LabelEtape;
  QLabel* LabelEtape1;
  QLabel* LabelEtape2;
  QLabel* LabelEtape3;
  QLabel* LabelEtape4;
  QStackedWidget* PanelEtape;
  QWidget* Page0A;
  QLabel* Label0A1;
  QPlainTextEdit* Memo0A2;
  QPlainTextEdit* Memo0A3;
  QPlainTextEdit* Memo0A4;
  TXeSkinCheckBox* CheckBoxNonPriseEnCompteCoursPlaces;
  QWidget* Page1A;
  QLabel* LabelTitreEtapeEnCours;
  QLabel* LabelSousTitreEtape;
  QLabel* LabelDescriptionEtape;
  QLabel* LabelTitreProbleme;
  QLabel* LabelProbleme;
  QLabel* LabelTitreSolution;
  TXebsSkinGauge* Jauge;
  QPlainTextEdit* MemoSolutions;
  TXebsSkinButton* BtnPrincipal;
  TXebsSkinButton* BtnSecondaire;
  TXebsSkinButton* BtnTerciaire;

  // The handlers.
  void BtnPrincipalClick();
  void BtnSecondaireClick();
  void BtnTerciaireClick();
  void CheckBoxNonPriseEnCompteCoursPlacesClick();

  void VisualiserEtape();
  void VisualiserProbleme();

  // The assistant's host.
  void AfficherJauge(int pourcentage) override;
  bool InterruptionDemandee() override;

  // The analysis under way (null before the start).
  const TAssistantCalcul* Assistant() const { return assistant_.get(); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void LancerControles();
  // The checks run; false when the user interrupted them.
  bool ControlesInterrompus();
  bool ExecuterControle();
  void Extraire();
  void Fermer(int resultat);

  TModelePlacement modele_;
  std::unique_ptr<TAssistantCalcul> assistant_;
};

namespace FicDiagnoBase {

// False: the courses already placed count as not placed. Kept from one
// opening to the next.
inline bool RespecterCoursPlaces = true;

// The resource kind a check is about.
std::uint8_t GenreControle(int controle);
// The kind of problem a check records.
std::uint8_t TypeControle(int controle);

// The words of a check (its name, article, genitive article and agreement
// suffix) in the singular or the plural.
struct TMots {
  std::string Nom;
  std::string Article;
  std::string ArticleGenitif;
  std::string Suffixe;
};
TMots Mots(int controle, bool pluriel);

// The window shown modally (the assistant command of the main menu).
void AfficherAssistant();

void Initialiser();

}  // namespace FicDiagnoBase
}  // namespace zem
