#pragma once
// The base form of the program's windows: a borderless window with rounded
// corners, its skinned title bar and a client area below it. Closing it (the
// title's close button, Escape without a cancel button... only the close
// button) gives the modal result 2.

#include <string>

#include "ui/controls/VclForme.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinData;

class TXeCustomFormArrondie : public TForme, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeCustomFormArrondie(QWidget* owner = nullptr);
  // A window with its title ("CreateAvecTitre").
  TXeCustomFormArrondie(QWidget* owner, const std::string& titre);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Shows the title bar's help button.
  void SetAide(bool avecAide);
  std::function<void()> OnAide;
  void DemanderPeintureTitre();

  // The skin of the skinned window or control that holds a widget (skin
  // data 0 when none).
  static const TXebsSkinData* SkinDe(const QWidget* w);
  // The skin data of the nearest skinned control or window holding a widget
  // that has some (its own window the last one looked at), null when none
  // (the skinned controls take it when they have none).
  static const TXebsSkinData* SkinParent(const QWidget* w);

  TXeSkinPanelTitre* PanelTitre() const { return titre_; }
  // Where the window's controls go.
  QWidget* Client() const { return client_; }
  // Sizes the window for a client area of that size.
  void SetClientSize(int largeur, int hauteur);
  // Shows or hides the title bar (the client area keeps its size).
  void SetAvecTitre(bool avecTitre);
  // The height the title bar takes (0 when hidden).
  int HauteurTitre() const;

  static constexpr int Bordure = 1;
  static constexpr int Rayon = 10;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void AppliquerSkin(const TXebsSkinData* skin) override;

 private:
  void Construire();
  void Disposer();
  TXeSkinPanelTitre* titre_ = nullptr;
  QWidget* client_ = nullptr;
};

class TXeSkinFormArrondie : public TXeCustomFormArrondie {
  Q_OBJECT

 public:
  using TXeCustomFormArrondie::TXeCustomFormArrondie;
};

}  // namespace zem
