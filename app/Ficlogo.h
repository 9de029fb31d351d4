#pragma once
// The welcome screen, shown by the main window while no base is open: the
// product's picture filling the panel, a signature picture in its
// bottom-right corner and a row of picture buttons along its bottom edge to
// open a base, build one from STS-Web or from GEP, and create a new one. The
// form itself is never shown: its panel is moved into the main window. A
// button runs the command the main menu gives it (Ficlogo::Commandes), which
// records itself as the deferred menu command and runs at the next idle turn
// of the event loop; a button without command is disabled. In consultation
// no base can be created: only the open button is offered.

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

class QMainWindow;

namespace zem {

class TXeFlatBoutonImage;

class TFicheLogo : public QWidget {
  Q_OBJECT

 public:
  // The panel goes into the main window's area given. A screen of at most 800
  // pixels wide (0: not known) gets a warning, unless the main window's font
  // has size 12.
  TFicheLogo(QMainWindow* principale, QWidget* zone, bool policeTaille12 = false,
             int largeurEcran = 0);
  ~TFicheLogo() override;

  QWidget* PanelLogo;
  QLabel* Logo;
  QLabel* Signature;
  TXeFlatBoutonImage* ButtonOuvrir;
  TXeFlatBoutonImage* ButtonSTSWEB;
  TXeFlatBoutonImage* BtnPrevisionGEPAvecPrev;
  TXeFlatBoutonImage* ButtonCreerAvecPrev;

  // The buttons shown and placed, the signature placed; nothing while the
  // main window is not visible.
  void Disposer();
  // The picture kept at its size, or stretched over the whole panel when
  // the panel is larger in either direction.
  void PanelLogoResize();

  void ButtonOuvrirClick();
  void ButtonSTSWEBClick();
  void BtnPrevisionnelClick();
  void ButtonCreerAvecPrevClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QMainWindow* principale_;
};

namespace Ficlogo {

// The commands of the buttons, given by the main menu (none: disabled).
struct TCommandes {
  std::function<void()> Ouvrir;
  std::function<void()> STSWEB;
  std::function<void()> Previsionnel;
  std::function<void()> Creer;
};
inline TCommandes Commandes;

// The size of the product's picture.
inline constexpr int LargeurLogo = 1000;
inline constexpr int HauteurLogo = 680;
// The margin of the buttons and of the signature from the panel's edges.
inline constexpr int Marge = 20;

// The texts of the welcome screen.
void Initialiser();

}  // namespace Ficlogo
}  // namespace zem
