/*
 * Finds the skin data a control draws with, applies it and hands it down the widget tree. A skin
 * given through SetXeSkinData, or found by SkinAutour after a change of parent, goes first through
 * Prendre, which sets the look and runs the handlers, then through Transmettre, which walks the
 * children. The constructor only notes the surrounding skin; the event filter applies it at the
 * first Polish event, and applique_ records that a skin has been applied. A control with propre_
 * set ignores what surrounds it, both when searching up and when a parent passes its skin down.
 */
#include "ui/skin/XeSkinnable.h"

#include <QEvent>
#include <QWidget>

#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

// Follows the control's moves between parents and its first showing.
class TFiltreSkin : public QObject {
 public:
  TFiltreSkin(QObject* parent, TXeCustomSkinnable& skinnable)
      : QObject(parent), skinnable_(skinnable) {}

 protected:
  // Polish comes once the control is fully constructed, so the virtual AppliquerSkin reaches the
  // derived class. At ParentChange the new parent is already in place for Adopter to search from.
  // Returning false lets the control handle both events itself.
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == skinnable_.controle_) {
      if (e->type() == QEvent::ParentChange)
        skinnable_.Adopter();
      else if (e->type() == QEvent::Polish && !skinnable_.applique_ && skinnable_.skin_)
        skinnable_.Prendre(skinnable_.skin_);
    }
    return false;
  }

 private:
  TXeCustomSkinnable& skinnable_;
};

TXeCustomSkinnable::TXeCustomSkinnable(QWidget* controle)
    : controle_(controle), filtre_(new TFiltreSkin(controle, *this)) {
  controle_->installEventFilter(filtre_);
  // Its colours are taken when it is first shown (its class is not made yet).
  if (controle_->parentWidget()) skin_ = SkinAutour(controle_->parentWidget());
}

// The widget must still exist here: a class deriving from both lists the widget first, so this
// part is destroyed before it. The filter goes now because it holds a reference to this object.
TXeCustomSkinnable::~TXeCustomSkinnable() {
  controle_->removeEventFilter(filtre_);
  delete filtre_;
}

void TXeCustomSkinnable::SetXeSkinData(const TXebsSkinData* skin) {
  propre_ = skin != nullptr;
  // The search starts at the parent, since from the control itself SkinAutour would find the old
  // skin_ again.
  if (!skin && controle_->parentWidget()) skin = SkinAutour(controle_->parentWidget());
  Prendre(skin);
  Transmettre(skin);
}

void TXeCustomSkinnable::RechercherSkinParent() {
  if (propre_ || !controle_->parentWidget()) return;
  const TXebsSkinData* autour = SkinAutour(controle_->parentWidget());
  // A skin that was noted by the constructor but not yet applied still has to be taken.
  if (autour == skin_ && applique_) return;
  Prendre(autour);
  Transmettre(autour);
}

void TXeCustomSkinnable::Adopter() { RechercherSkinParent(); }

void TXeCustomSkinnable::SetSurChangementSkin(
    std::function<void(const TXebsSkinData*)> gestionnaire) {
  surChangement_ = std::move(gestionnaire);
}

const TXebsSkinData* TXeCustomSkinnable::SkinEffectif() const {
  if (skin_) return skin_;
  if (const TXebsSkinData* autour = SkinAutour(controle_)) return autour;
  return Habillage(0);
}

TXeCustomSkinnable* TXeCustomSkinnable::De(QWidget* w) {
  return dynamic_cast<TXeCustomSkinnable*>(w);
}

const TXeCustomSkinnable* TXeCustomSkinnable::De(const QWidget* w) {
  return dynamic_cast<const TXeCustomSkinnable*>(w);
}

const TXebsSkinData* TXeCustomSkinnable::SkinAutour(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (const TXeCustomSkinnable* s = De(p); s && s->skin_) return s->skin_;
    // Tested after the window's own skin, so a dialog never looks into the window that owns it.
    if (p->isWindow()) break;
  }
  return nullptr;
}

void TXeCustomSkinnable::AppliquerSkin(const TXebsSkinData* skin) {
  AppliquerPaletteSkin(controle_, skin);
}

void TXeCustomSkinnable::Prendre(const TXebsSkinData* skin) {
  // Worked out before skin_ is overwritten; applique_ makes the first application count as a
  // change even when the constructor had already noted the same skin.
  const bool change = skin != skin_ || !applique_;
  skin_ = skin;
  // Null clears the pointer but leaves the palette and font as they are, and runs no handler.
  if (!skin) return;
  applique_ = true;
  AppliquerSkin(skin);
  controle_->update();
  if (change && surChangement_) surChangement_(skin);
  if (OnPostInitSkinData) OnPostInitSkinData();
}

void TXeCustomSkinnable::Transmettre(const TXebsSkinData* skin) {
  TransmettreSous(controle_, skin);
}

// Down through plain widgets too; a control with its own skin keeps it, and
// so does what it holds.
void TXeCustomSkinnable::TransmettreSous(QWidget* w, const TXebsSkinData* skin) {
  for (QObject* o : w->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    // Matches SkinAutour, which does not search beyond a window either.
    if (!enfant || enfant->isWindow()) continue;
    TXeCustomSkinnable* s = De(enfant);
    if (s && s->propre_) continue;
    if (s) {
      s->Prendre(skin);
      s->Transmettre(skin);
    } else {
      TransmettreSous(enfant, skin);
    }
  }
}

void AppliquerPaletteSkin(QWidget* w, const TXebsSkinData* skin) {
  if (!w || !skin) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, VersQColor(skin->CouleurFond()));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, VersQColor(skin->CouleurFond()));
  p.setColor(QPalette::Button, VersQColor(skin->CouleurBouton()));
  p.setColor(QPalette::Highlight, VersQColor(CouleurDuJeu(skin->SkinJeuxCouleurs(), 4)));
  p.setColor(
      QPalette::HighlightedText,
      VersQColor(graphpan::CouleurTexteContrastee(CouleurDuJeu(skin->SkinJeuxCouleurs(), 4))));
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(r, Qt::black);
  // setColor without a group writes every group, so the disabled grey has to come after the black
  // above.
  p.setColor(QPalette::Disabled, QPalette::WindowText, VersQColor(clGray));
  p.setColor(QPalette::Disabled, QPalette::Text, VersQColor(clGray));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, VersQColor(clGray));
  p.setColor(QPalette::Mid, VersQColor(skin->CouleurBordure()));
  p.setColor(QPalette::Dark, VersQColor(skin->CouleurBordure()));
  w->setPalette(p);
  w->setFont(skin->Police());
}

}  // namespace zem
