#pragma once
// The main window: its caption, the central area where the displays of the
// work groups are placed, and its placement kept in the settings (restored
// when it is shown, saved when it closes). Work groups, tabs, displays and
// menus come with their own units.
//
// A placement saved on a larger screen, or on a second screen that is gone,
// is brought back onto the screens there are when it is restored, so that
// the window never opens where nobody can reach it.

#include <QMainWindow>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

#include "framework/Registre.h"

namespace zem {

class TEcranPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  explicit TEcranPrincipal(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  // Where the displays go.
  QWidget* ZoneAffichage() const { return zone_; }

  // The placement read from the settings (the window maximized on a first
  // start), brought onto the available areas of the screens (default: the
  // screens of this display).
  void RestaurerPlacement();
  void RestaurerPlacement(const std::vector<QRect>& zones);
  void SauverPlacement() const;

  // Called when the window has closed (its placement already saved).
  std::function<void()> OnFermeture;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* zone_;
};

// The main window seen by the settings; the bounds it is given are brought
// onto the screens' available areas.
class TPlacementFenetreQt : public IFenetrePlacement {
 public:
  TPlacementFenetreQt(QWidget* w, std::vector<QRect> zones) : w_(w), zones_(std::move(zones)) {}
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  bool EstMaximisee() const override;
  void Placer(int left, int top, int width, int height) override;
  void Maximiser() override;

 private:
  QWidget* w_;
  std::vector<QRect> zones_;
};

namespace EcranPri {
// The available areas of the screens (without panels and docks), in the
// coordinates windows are placed in.
std::vector<QRect> ZonesEcrans();
// Window bounds brought onto the available areas: kept when they lie wholly
// on them; otherwise placed on the area they overlap most (the first when
// they overlap none), no larger than that area and wholly inside it. Bounds
// without width or height take the whole area. No areas: kept.
QRect RamenerSurEcrans(const QRect& bornes, const std::vector<QRect>& zones);
// The main window of the program (null before start-up and after its end).
TEcranPrincipal* EcranPrincipal();
void DefinirEcranPrincipal(TEcranPrincipal* ecran);
// The unit's texts.
void Initialiser();
}  // namespace EcranPri

}  // namespace zem
