#pragma once
// The title bar of the skinned windows and displays: the title, and on the
// right the configuration, help and close buttons and, on request, the
// course toggle (two picture buttons, one shown at a time, which tell
// whether the display shows the courses of the selection or all courses; the
// owner sets which one). Pressing and dragging it moves its window. And the
// small title with a bullet of the settings pages.

#include <QFrame>
#include <QLabel>
#include <QPoint>

#include <functional>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinData;
class TXeFlatBoutonImage;

enum TypeTitre { TT_Principal, TT_Secondaire };

class TXeCustomPanelTitre : public QFrame, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeCustomPanelTitre(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string GetCaption() const;
  // The width the title needs: its text, its left margin and 4 pixels.
  int LargeurTitre() const;
  // The width that shows the whole caption beside the buttons shown.
  int LargeurNecessaire() const;
  void SetTypeTitre(TypeTitre t);
  TypeTitre GetTypeTitre() const { return type_; }

  void SetAide(bool avecAide);
  void SetBoutonConfiguration(bool avecBouton);
  void SetBoutonConfigurationEnabled(bool actif);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonFermer(bool avecBouton);
  void SetBulleConfiguration(const std::string& bulle);

  // The course toggle: made or removed; which of its two buttons shows
  // ("AfficherCoursSelection" when true, "AfficherCoursTous" when false);
  // the hint of both.
  void SetBasculeCours(bool avecBascule);
  bool BasculeCours() const { return BoutonCoursSelection != nullptr; }
  void SetAfficherCoursSelection(bool selection);
  bool AfficherCoursSelection() const { return coursSelection_; }
  void DefinirBulleBascule(const std::string& bulle);

  std::function<void()> OnAideClick, OnConfigurationClick, OnFermerClick, OnBasculeCoursClick;

  QLabel* LabelTitre;
  TXeFlatBoutonImage* BoutonConfiguration;
  TXeFlatBoutonImage* BoutonAide;
  TXeFlatBoutonImage* BoutonFermer;
  TXeFlatBoutonImage* BoutonCoursSelection = nullptr;  // while the toggle exists
  TXeFlatBoutonImage* BoutonCoursTous = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void AppliquerSkin(const TXebsSkinData* skin) override;

 private:
  void Habiller(const TXebsSkinData* skin);
  void Disposer();
  TypeTitre type_ = TT_Secondaire;
  QPoint prise_;
  bool enPrise_ = false;
  bool coursSelection_ = true;
  std::string bulleBascule_;
};

class TXeSkinPanelTitre : public TXeCustomPanelTitre {
  Q_OBJECT

 public:
  using TXeCustomPanelTitre::TXeCustomPanelTitre;
};

// A small title of a settings page: a bullet in the skin's title colour,
// then the caption in bold.
class TXeSkinPuceTitre : public QWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeSkinPuceTitre(QWidget* parent = nullptr);
  void SetCaption(const std::string& caption);
  std::string Caption() const { return caption_; }
  // The width the bullet and the caption take.
  int LargeurNecessaire() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void AppliquerSkin(const TXebsSkinData* skin) override;

 private:
  std::string caption_;
};

}  // namespace zem
