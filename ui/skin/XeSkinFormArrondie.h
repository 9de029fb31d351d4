#pragma once
// The base form of the program's windows: a borderless window with rounded
// corners, its skinned title bar and a client area below it. Closing it (the
// title's close button, Escape without a cancel button... only the close
// button) gives the modal result 2.

#include <string>

#include "ui/controls/VclForme.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

class TXebsSkinData;

class TXeCustomFormArrondie : public TForme {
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

  void SetXeSkinData(const TXebsSkinData* skin);
  const TXebsSkinData* GetXeSkinData() const { return skin_; }
  // The skin of the skinned window that holds a widget (skin data 0 when none).
  static const TXebsSkinData* SkinDe(const QWidget* w);
  // The skin data of the nearest skinned window above a widget that has
  // some, null when none (the skinned controls take it when they have none).
  static const TXebsSkinData* SkinParent(const QWidget* w);

  TXeSkinPanelTitre* PanelTitre() const { return titre_; }
  // Where the window's controls go.
  QWidget* Client() const { return client_; }
  // Sizes the window for a client area of that size.
  void SetClientSize(int largeur, int hauteur);

  static constexpr int Bordure = 1;
  static constexpr int Rayon = 10;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Construire();
  void Disposer();
  TXeSkinPanelTitre* titre_ = nullptr;
  QWidget* client_ = nullptr;
  const TXebsSkinData* skin_ = nullptr;
};

class TXeSkinFormArrondie : public TXeCustomFormArrondie {
  Q_OBJECT

 public:
  using TXeCustomFormArrondie::TXeCustomFormArrondie;
};

}  // namespace zem
