#pragma once
// The participants' unavailabilities display of tab Conseils: beside it the
// sessions window lists the current session's participants; for those
// selected there, each place of the session is filled when all of them are
// unavailable, hatched when some are. Dragging a rectangle makes its places
// unavailable for every selected participant, or available again when the
// drag starts on a filled place.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/councils/PlagesDePlaces.h"
#include "model/councils/WinAffIndispoProf.h"
#include "model/councils/WinAffParticipantConseil.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TGrilleZoom;
class TXeCustomGrille;
class TXeSkinPanelTitre;

class TFicheAffichageIndispoProf : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichageIndispoProf();
  ~TFicheAffichageIndispoProf() override;
  const char* ClasseFiche() const override { return "TFicheAffichageIndispoProf"; }
  std::string TitreAffichage() const override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  // The participants selected in the list beside (kind and number); nothing
  // happens when they are those shown.
  void DefinirParticipants(const std::vector<WinAffParticipantConseil::TParticipant>& p);
  const std::vector<WinAffParticipantConseil::TParticipant>& ParticipantsAffiches() const {
    return participants_;
  }
  const WinAffIndispoProf::TEnsembles& Ensembles() const { return ensembles_; }
  bool EstAffiche() const { return affiche_; }

  QWidget* PanelAffichageIndispoProf;
  QLabel* PanelMessageAffichageIndispoProf;
  TXeSkinPanelTitre* TitreAffichageIndispoProf;
  QWidget* PanelIndisponibilites;
  TXeCustomGrille* GrilleIndispoProf;
  // The timetable of the one teacher, or of the one student delegate's
  // class, over the session's days.
  QWidget* PanelEmploiDuTemps;
  TXeSkinPanelTitre* TitreEmploiDuTemps;
  TGrilleZoom* GrilleZoom;
  const WinAffIndispoProf::TObjetEmploiDuTemps& ObjetEmploiDuTemps() const { return objet_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void DefinirSession(std::uint32_t session);
  // The message, or the title, grid and timetable, as the session and the
  // participants allow; laid out and painted.
  void Montrer();
  void MettreEnPage();
  void EcrireTitre();
  void ActualiserEmploiDuTemps();
  void Disposer();
  void GrilleIndispoProfDrawCell(TCustomGrille& g, int x, int y, const QRect& r);

  std::uint32_t session_ = 0;
  std::int32_t placesParJour_ = 0;
  std::vector<WinAffParticipantConseil::TParticipant> participants_;
  WinAffIndispoProf::TEnsembles ensembles_;
  WinAffIndispoProf::TObjetEmploiDuTemps objet_;
  bool affiche_ = false;
  bool enSaisie_ = false, rendreIndisponible_ = true;
  PlagesDePlaces::TRectangle rectangle_;
  int colonneAncre_ = 0, ligneAncre_ = 0;
};

namespace FicAffIndispoProf {

// The display made (null before its first showing).
TFicheAffichageIndispoProf* Instance();
// The list beside tells the display its selection; nothing without a
// display shown.
void DefinirParticipants(const std::vector<WinAffParticipantConseil::TParticipant>& p);

void Initialiser();
void Finaliser();

}  // namespace FicAffIndispoProf
}  // namespace zem
