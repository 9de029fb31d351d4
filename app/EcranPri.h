#pragma once
// The main window: its caption, the central area where the displays of the
// work groups are placed, and its placement kept in the settings (restored
// when it is shown, saved when it closes). Work groups, tabs, displays and
// menus come with their own units.

#include <QMainWindow>

#include <functional>
#include <string>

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

  // The placement read from the settings (the window maximized on a first start).
  void RestaurerPlacement();
  void SauverPlacement() const;

  // Called when the window has closed (its placement already saved).
  std::function<void()> OnFermeture;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* zone_;
};

// The main window seen by the settings.
class TPlacementFenetreQt : public IFenetrePlacement {
 public:
  explicit TPlacementFenetreQt(QWidget* w) : w_(w) {}
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  bool EstMaximisee() const override;
  void Placer(int left, int top, int width, int height) override;
  void Maximiser() override;

 private:
  QWidget* w_;
};

namespace EcranPri {
// The main window of the program (null before start-up and after its end).
TEcranPrincipal* EcranPrincipal();
void DefinirEcranPrincipal(TEcranPrincipal* ecran);
// The unit's texts.
void Initialiser();
}  // namespace EcranPri

}  // namespace zem
