#pragma once
// The title bar of the skinned windows: the title, and on the right the
// configuration, help and close buttons. Pressing and dragging it moves its
// window.

#include <QFrame>
#include <QLabel>
#include <QPoint>

#include <functional>
#include <string>

namespace zem {

class TXebsSkinData;
class TXeFlatBoutonImage;

enum TypeTitre { TT_Principal, TT_Secondaire };

class TXeCustomPanelTitre : public QFrame {
  Q_OBJECT

 public:
  explicit TXeCustomPanelTitre(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string GetCaption() const;
  // The width the title needs: its text, its left margin and 4 pixels.
  int LargeurTitre() const;
  void SetTypeTitre(TypeTitre t);
  TypeTitre GetTypeTitre() const { return type_; }

  void SetAide(bool avecAide);
  void SetBoutonConfiguration(bool avecBouton);
  void SetBoutonConfigurationEnabled(bool actif);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonFermer(bool avecBouton);

  void SetXeSkinData(const TXebsSkinData* skin);

  std::function<void()> OnAideClick, OnConfigurationClick, OnFermerClick;

  QLabel* LabelTitre;
  TXeFlatBoutonImage* BoutonConfiguration;
  TXeFlatBoutonImage* BoutonAide;
  TXeFlatBoutonImage* BoutonFermer;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Disposer();
  TypeTitre type_ = TT_Secondaire;
  QPoint prise_;
  bool enPrise_ = false;
};

class TXeSkinPanelTitre : public TXeCustomPanelTitre {
  Q_OBJECT

 public:
  using TXeCustomPanelTitre::TXeCustomPanelTitre;
};

}  // namespace zem
