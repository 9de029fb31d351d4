#pragma once
// The main window: its caption, the central area where the displays of the
// work groups are placed, the welcome screen while no base is open, and its
// placement kept in the settings (restored when it is shown, saved when it
// closes). Work groups, tabs, displays and menus come with their own units.
//
// The window has two menu bars: MenuDebut while no base is loaded, MenuCharge
// while the main base is; the list of the open bases' files tells it when
// the main base is loaded or closed (FichiersZemSurChargement), and it then
// swaps the bars, brings the work groups' tree up to date and shows the
// default display, or leaves the current one. Below the menu, the toolbar
// row: the commands panel (its buttons), the work groups' control, and the
// control of the current group's tabs and of the current tab's displays,
// shown while the main base is loaded (DisposerBarreOutils). The displays
// are laid out in the central area, again whenever it changes size.
//
// A placement saved on a larger screen, or on a second screen that is gone,
// is brought back onto the screens there are when it is restored, so that
// the window never opens where nobody can reach it.

#include <QMainWindow>
#include <QRect>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Registre.h"

class QMenuBar;
class QPixmap;
class QTabBar;

namespace zem {

class TXebsSkinButton;
class TXeChoixPeriodes;
class TXeMainMenu;
class TFicheLogo;

class TEcranPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  explicit TEcranPrincipal(QWidget* parent = nullptr);
  ~TEcranPrincipal() override;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The caption: the product, and the base open with its mode ("ZEM -
  // /home/x/Lycee.ZEM (consultation)").
  void ActualiserTitre();
  // The window cannot be made smaller than its widest menu bar in one row,
  // its toolbar and room for a display need.
  void AjusterTailleMinimale();

  // Where the displays go.
  QWidget* ZoneAffichage() const { return zone_; }

  // The welcome screen, shown while no base is open (null before it was
  // first made): made when the window is, hidden when the main base is
  // loaded, shown again when it is closed or an opening is given up.
  TFicheLogo* Logo() const { return logo_.get(); }
  void MasquerAccueil();
  void AfficherAccueil();

  // The placement read from the settings (the window maximized on a first
  // start), brought onto the available areas of the screens (default: the
  // screens of this display).
  void RestaurerPlacement();
  void RestaurerPlacement(const std::vector<QRect>& zones);
  void SauverPlacement() const;

  // Called when the window has closed (its placement already saved).
  std::function<void()> OnFermeture;
  // Closing the window (the close box, "Quitter", Ctrl+Q) first offers to
  // save the main base's changes, as opening another base does: Annuler, or
  // a save that fails, keeps the program open. A stop the system asks for
  // sets this, and the window then closes without a question.
  bool FermetureSansQuestion = false;

  // The two menu bars; the one shown.
  TXeMainMenu* MenuDebut;
  TXeMainMenu* MenuCharge;
  TXeMainMenu* Menu() const;
  // The toolbar row.
  QWidget* PanelCommandes;
  TXebsSkinButton* BtnCourrier;
  TXebsSkinButton* BtnSMS;
  QTabBar* ControleGroupes;
  QTabBar* ControleOnglets;
  QTabBar* ControleAffichages;
  // The period bar, above the displays: a row per calendar of the main
  // base; picking weeks in a row chooses the period every display shows.
  TXeChoixPeriodes* ChoixPeriodes;
  // The bar filled from the main base (emptied without one), and shown while
  // the current display works on periods and the base has a calendar.
  void RemplirBarrePeriodes();
  void ActualiserBarrePeriodes();

  // The main base was loaded or closed (the entry of the list of files).
  void FichiersZemSurChargement(std::int32_t indice, bool charge);
  void DisposerBarreOutils();
  // The work groups, tabs and displays shown in the toolbar as they stand.
  void ActualiserNavigation();
  bool EstFicheActive() const;
  // The mail-merge actions of the current display.
  void BtnCourrierClick();
  void BtnSMSClick();

  // The pictures the window loads when it is made (null when the skin has
  // none of that name).
  const QPixmap* Image(const std::string& nom) const;
  static const std::vector<std::string>& NomsImages();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ConstruireBarres();
  void ChoisirGroupe(int index);
  void ChoisirOnglet(int index);
  void ChoisirAffichage(int index);
  QWidget* zone_;
  QWidget* barreOutils_;
  bool navigationEnCours_ = false;
  std::map<std::string, const QPixmap*> images_;
  std::unique_ptr<TFicheLogo> logo_;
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
// The main window's totals of the courses' durations recomputed at their next use.
void InvaliderDureesCours();
// The welcome screen of the main window hidden (nothing without one).
void MasquerAccueil();
// Set at start-up when the main window's font has size 12.
inline bool PoliceTaille12 = false;
// The width of the screen the program started on (0 before start-up).
inline int LargeurEcran = 0;
void DefinirEcranPrincipal(TEcranPrincipal* ecran);
// The unit's texts.
void Initialiser();
}  // namespace EcranPri

}  // namespace zem
