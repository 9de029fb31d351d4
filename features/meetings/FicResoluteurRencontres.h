#pragma once
// The failure solver window of the meetings ("Recherche de solution pour
// les rencontres en échec"): the step-by-step solver runs over the failed
// meetings of the current session, showing the failures left, solved and
// without solution, the meetings handled in the pass, the pass and the time
// spent; the base is saved every half hour of search. Opened modally from
// the menu when the base lies in a file it may write.

#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

#include "model/meetings/WinResoluteurRencontre.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinGroupBox;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFicheResoluteurRencontres : public TXeSkinFormArrondie, public IObservateurResolution {
  Q_OBJECT

 public:
  explicit TFicheResoluteurRencontres(QWidget* owner = nullptr);
  ~TFicheResoluteurRencontres() override;

  QLabel *Label1, *Label2, *LabelHelpSauvegarde;
  TXeSkinGroupBox* PanelVisu;
  QLabel *LabelEchecs, *LabelSolution, *LabelSansSolution, *LabelCoursTraites, *LibelleTemps,
      *LabelTemps, *LabelPasse;
  QLabel *PanelNbAResoudre, *PanelNbResolus, *PanelNbIrremediables;
  TXebsSkinGauge* JaugeEchecs;
  TXebsSkinButton *BtnLancer, *BtnInterrompre, *BtnFermer;
  QTimer Timer1;

  // The observer of the solver.
  void DebutResolution(std::size_t echecs, std::size_t definitifs) override;
  void Resultat(int genre) override;
  void FinPasse() override;
  bool Interrompu() override;

  // The handlers.
  void BtnLancerClick();
  void BtnInterrompreClick();
  void BtnFermerClick();
  // The clock's tick, with the milliseconds since the launch (the timer
  // gives its own).
  void Timer1Timer(std::int64_t ecoule);

  bool EnCours() const { return enCours_; }
  bool SauvegardeDemandee() const { return sauvegardeDemandee_; }
  std::int32_t NombreAResoudre() const { return nombreAResoudre_; }
  std::int32_t NombreResolus() const { return nombreResolus_; }
  std::int32_t NombreIrremediables() const { return nombreIrremediables_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormShow();
  void ActualiserCompteurs();
  void SauvegarderSiDemande();

  TResoluteurRencontre resoluteur_;
  bool enCours_ = false, interruptionDemandee_ = false, sauvegardeDemandee_ = false;
  bool montree_ = false;
  std::int64_t debutRecherche_ = 0, prochaineSauvegarde_ = 0;
  std::int32_t nombreAResoudre_ = 0, nombreIrremediables_ = 0, nombreResolus_ = 0,
               nombreTraites_ = 0, passe_ = 1, compteurAppels_ = 0;
};

namespace FicResoluteurRencontres {

// The half hour between two saves, in milliseconds.
inline constexpr std::int64_t IntervalleSauvegarde = 1800000;
// The time spent as the window shows it: hours, separator, minutes on two
// digits past an hour, the minutes' suffix.
std::string TexteTemps(std::int64_t millisecondes);
// The window, shown modally from the menu; it requires the base saved to a
// file that is not read-only.
void AfficherResoluteur();

void Initialiser();

}  // namespace FicResoluteurRencontres
}  // namespace zem
