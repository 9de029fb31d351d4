/*
 * Gives a menu bar or a pop-up menu a private Qt style that measures and paints its items. The
 * style holds references to the menu's skin and dimensions and reads them at each measure or
 * paint, so it copies neither. Qt calls the style when it lays out or draws a menu, and what the
 * style does not handle goes on to the base proxy style. Lists added to a bar, and sub-menus made
 * elsewhere, borrow the style of the skinned menu above them.
 */
#include "ui/skin/XeMenus.h"

#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

// Draws the menus of one skinned menu (its bar, its lists) in its skin.
class TStyleMenuSkinne : public QProxyStyle {
 public:
  // Both references must outlive the style. Making the menu its parent matters because
  // QWidget::setStyle does not take ownership: the style is then deleted with the menu.
  TStyleMenuSkinne(QObject* proprietaire, const TXeCustomSkinnable& skin,
                   const TDimensionsMenu& dimensions)
      : skin_(skin), dimensions_(dimensions) {
    setParent(proprietaire);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                         const QWidget* w) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, taille, w);
    if (type == CT_MenuItem)
      if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // A separator keeps the width Qt worked out; only its height is imposed.
        if (m->menuItemType == QStyleOptionMenuItem::Separator)
          return {s.width(), dimensions_.HauteurSeparateur};
        // The text is measured whole, shortcut included, and 24 pixels are added. With the default
        // side bar of 18, a text of 30 pixels gives 18 + 8 + 54 + 16 = 96 pixels in width.
        const int texte = m->fontMetrics.horizontalAdvance(m->text) + 24;
        return {dimensions_.LargeurBarreLaterale + 8 + texte + 16, dimensions_.HauteurElement};
      }
    return s;
  }

  int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* w) const override {
    switch (m) {
      case PM_MenuPanelWidth:
        // One pixel for the frame that drawPrimitive draws; with the margins at 0, the items and
        // their side bars reach that frame.
        return 1;
      case PM_MenuHMargin:
      case PM_MenuVMargin:
        return 0;
      default:
        return QProxyStyle::pixelMetric(m, option, w);
    }
  }

  void drawPrimitive(PrimitiveElement e, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
    if (e == PE_FrameMenu || e == PE_PanelMenu) {
      p->fillRect(option->rect, Qt::white);
      p->setPen(Couleur(5));
      // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and
      // height, hence the -1 that keeps the right and bottom edges inside.
      p->drawRect(option->rect.adjusted(0, 0, -1, -1));
      return;
    }
    QProxyStyle::drawPrimitive(e, option, p, w);
  }

  void drawControl(ControlElement e, const QStyleOption* option, QPainter* p,
                   const QWidget* w) const override {
    const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (e == CE_MenuBarEmptyArea) {
      p->fillRect(option->rect, Couleur(0));
      return;
    }
    if (e == CE_MenuBarItem && m) {
      // A bar whose window is disabled behind a modal window still shows
      // which of its menus the program offers, as they were before.
      bool actif = m->state & State_Enabled;
      if (const auto* barre = qobject_cast<const QMenuBar*>(w); barre && !barre->isEnabled())
        if (const QAction* a = barre->actionAt(m->rect.center())) actif = a->isEnabled();
      // A disabled menu is not highlighted, even when Qt reports it as selected.
      const bool choisi = (m->state & State_Selected) && actif;
      p->fillRect(m->rect, choisi ? Couleur(2) : Couleur(0));
      p->setPen(actif ? QColor(Qt::black) : VersQColor(clGray));
      p->drawText(m->rect, Qt::AlignCenter | Qt::TextShowMnemonic, m->text);
      return;
    }
    if (e == CE_MenuItem && m) {
      DessinerElement(*m, *p);
      return;
    }
    QProxyStyle::drawControl(e, option, p, w);
  }

 private:
  // Looked up from the effective skin at each call, so a repaint is enough to show other colours.
  QColor Couleur(int i) const {
    return VersQColor(CouleurDuJeu(skin_.SkinEffectif()->SkinJeuxCouleurs(), i));
  }

  void DessinerElement(const QStyleOptionMenuItem& m, QPainter& p) const {
    // The items of a menu are drawn one after the other with one painter:
    // what one item sets (a submenu arrow's brush) must not fill the next
    // one's frame.
    p.save();
    // Restores the painter on leaving the function, including by the early return for separators.
    struct TRestaurer {
      QPainter& p;
      ~TRestaurer() { p.restore(); }
    } restaurer{p};
    p.setBrush(Qt::NoBrush);
    const QRect r = m.rect;
    const int barre = dimensions_.LargeurBarreLaterale;
    p.fillRect(r, Qt::white);
    const QRect laterale(r.left(), r.top(), barre, r.height());
    // The gradient runs from left to right across the side bar only; the rest of the item stays
    // white.
    if (dimensions_.BarreDegradee) {
      QLinearGradient degrade(laterale.topLeft(), laterale.topRight());
      degrade.setColorAt(0, Couleur(1).darker(125));
      degrade.setColorAt(1, Couleur(1).lighter(125));
      p.fillRect(laterale, degrade);
    } else {
      p.fillRect(laterale, Couleur(1));
    }
    if (m.menuItemType == QStyleOptionMenuItem::Separator) {
      p.setPen(Couleur(3));
      const int y = r.top() + r.height() / 2;
      p.drawLine(r.left() + barre + 4, y, r.right() - 4, y);
      return;
    }
    const bool actif = m.state & State_Enabled;
    if ((m.state & State_Selected) && actif) {
      p.fillRect(r.adjusted(1, 0, -1, 0), Couleur(2));
      p.setPen(Couleur(5));
      p.drawRect(r.adjusted(1, 0, -2, -1));
    }
    const QRect icone(r.left(), r.top(), barre, r.height());
    // The tick and the icon share the side bar, so a checked item shows its tick and not its icon.
    if (m.checked) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Couleur(6), 2));
      const QPointF c = QRectF(icone).center();
      p.drawPolyline(QPolygonF({c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)}));
      // Switched off again so that the submenu arrow further down is drawn without smoothing.
      p.setRenderHint(QPainter::Antialiasing, false);
    } else if (!m.icon.isNull()) {
      m.icon.paint(&p, icone.adjusted(1, 1, -1, -1), Qt::AlignCenter,
                   actif ? QIcon::Normal : QIcon::Disabled);
    }
    p.setPen(actif ? QColor(Qt::black) : VersQColor(clGray));
    p.setFont(m.font);
    QString texte = m.text, raccourci;
    // Qt puts the shortcut after a tab in the item's text: "Open\tCtrl+O" gives "Open", drawn on
    // the left, and "Ctrl+O", drawn on the right.
    if (const auto tab = texte.indexOf(u'\t'); tab >= 0) {
      raccourci = texte.mid(tab + 1);
      texte = texte.left(tab);
    }
    // The 14 pixels left free on the right hold the submenu arrow, centred 7 pixels from the edge.
    const QRect zone = r.adjusted(barre + 6, 0, -14, 0);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, texte);
    if (!raccourci.isEmpty()) p.drawText(zone, Qt::AlignRight | Qt::AlignVCenter, raccourci);
    if (m.menuItemType == QStyleOptionMenuItem::SubMenu) {
      const QPointF c(r.right() - 7, r.center().y());
      // The pen still has the text's colour, so the arrow turns grey with a disabled item.
      p.setBrush(p.pen().color());
      p.drawPolygon(QPolygonF({c + QPointF(-2, -3), c + QPointF(-2, 3), c + QPointF(1, 0)}));
    }
  }

  const TXeCustomSkinnable& skin_;
  const TDimensionsMenu& dimensions_;
};

// The style receives a reference to Dimensions, a member declared before style_ and so already
// built. Sizes changed later are used the next time the style reads them.
TXeMainMenu::TXeMainMenu(QWidget* parent)
    : QMenuBar(parent),
      TXeCustomSkinnable(this),
      style_(new TStyleMenuSkinne(this, *this, Dimensions)) {
  setStyle(style_);
}

TXeMainMenu::~TXeMainMenu() = default;

QMenu* TXeMainMenu::AjouterMenu(const std::string& caption) {
  QMenu* menu = addMenu(VersQString(caption));
  // Needed because a style set on a widget does not pass to its children. The list borrows the
  // bar's style and does not own it.
  menu->setStyle(style_);
  return menu;
}

TXePopupMenu::TXePopupMenu(QWidget* parent)
    : QMenu(parent),
      TXeCustomSkinnable(this),
      style_(new TStyleMenuSkinne(this, *this, Dimensions)) {
  setStyle(style_);
}

TXePopupMenu::~TXePopupMenu() = default;

void TXePopupMenu::Popup(int x, int y) { popup(QPoint(x, y)); }

namespace XeMenus {

// Climbs the parents and takes the style of the nearest skinned bar or pop-up menu. Without such a
// parent the menu keeps its style. The menu must not be null, and must already have its parent
// when this is called.
void Habiller(QMenu* menu) {
  for (QWidget* p = menu->parentWidget(); p; p = p->parentWidget()) {
    if (auto* barre = qobject_cast<TXeMainMenu*>(p)) {
      menu->setStyle(barre->style());
      return;
    }
    if (auto* popup = qobject_cast<TXePopupMenu*>(p)) {
      menu->setStyle(popup->style());
      return;
    }
  }
}

}  // namespace XeMenus
}  // namespace zem
