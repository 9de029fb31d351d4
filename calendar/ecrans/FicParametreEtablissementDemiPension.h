#pragma once
// The lunch page of the settings: half-board on or off, the lunch range on
// an hour scale between two cursors, up to four lunch services (used from
// the first), each a bar within the range, the most classes each takes and
// whether those maxima apply or the services are balanced, and the days
// half-board concerns. Every change is written into the base at once.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TEchelleDemiPension;

class TFicheParametreEtablissementDemiPension : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreEtablissementDemiPension(QWidget* owner = nullptr);
  ~TFicheParametreEtablissementDemiPension() override;

  static constexpr int NombreServices = 4;

  QCheckBox* DemiPension;
  QCheckBox* Repartition;
  QCheckBox* CBEquilibrerServices;
  TEchelleDemiPension* Echelle;
  std::array<QPushButton*, NombreServices> BoutonDemip{};
  std::array<QSpinBox*, NombreServices> Effectif{};
  QLabel* ZemPanel7;
  std::vector<QCheckBox*> JoursDemiPension;  // one per worked day

  // The left end of the scale (the earliest end of the morning) and its right end.
  int PremierePlace() const { return premierePlace_; }
  int DernierePlace() const;

  void DemiPensionClick();
  void RepartitionClick();
  void CBEquilibrerServicesClick();
  void BasculerService(int service);
  void SaisieEffectifExit(int service);
  void JoursDemiPensionClick(int rang);
  // A cursor (1 the start of the range, 2 its end) let go on a place: kept
  // within its bounds, the services refitted into the range; false when
  // refused or unchanged.
  bool DeplacerCurseur(int curseur, int place);
  // A service's bar given new edges (places from the scale's start): at
  // least one place wide, within the range; false when refused or unchanged.
  bool DeplacerService(int service, int debut, int fin);
  void AfficherParametres();
  void AfficherNombreServices();
  // The services' bars brought inside the range when it has moved, and the
  // range widened to the services when they lie outside it.
  void AjusterPauseMiJournee();

 private:
  void SignalerModificationDemiPension(bool final);
  bool modifie_ = false;
  bool demiPensionModifiee_ = false;
  bool affiche_ = false;
  int premierePlace_ = 0;
};

// The scale of the lunch range: the hours from the page's first place, the
// two cursors of the range and a track for each service with its bar. The
// cursors and the bars' edges are dragged with the mouse.
class TEchelleDemiPension : public QWidget {
  Q_OBJECT

 public:
  explicit TEchelleDemiPension(TFicheParametreEtablissementDemiPension* page);

  static constexpr int HauteurEntete = 22;
  static constexpr int HauteurPiste = 30;
  // The x of the boundary before a place; the place nearest an x.
  int XDeLaPlace(int place) const;
  int PlaceDuX(int x) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TFicheParametreEtablissementDemiPension* page_;
  // What is dragged: 0 nothing, 1 and 2 the cursors, 10 + 2s the start of
  // service s's bar, 11 + 2s its end; and the place it is on.
  int prise_ = 0;
  int placePrise_ = 0;
};

namespace FicParametreEtablissementDemiPension {
void Initialiser();
}  // namespace FicParametreEtablissementDemiPension

}  // namespace zem
