#include "ui/controls/VclForme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "framework/noyau/VclDialogue.h"

namespace zem {

TForme::TForme(QWidget* parent, Qt::WindowFlags f) : QDialog(parent, f) {}

void TForme::SetModalResult(int resultat) {
  modalResult_ = resultat;
  if (resultat != 0 && modal_ && !verificationPrevue_) {
    // As a modal loop would: look again once the click's handlers have run.
    verificationPrevue_ = true;
    QTimer::singleShot(0, this, [this] {
      verificationPrevue_ = false;
      VerifierFermeture();
    });
  }
}

void TForme::VerifierFermeture() {
  if (modal_ && modalResult_ != 0) done(modalResult_);
}

int TForme::ShowModal() {
  modalResult_ = 0;
  modal_ = true;
  struct Fin {
    TForme* f;
    ~Fin() { f->modal_ = false; }
  } fin{this};
  const int r = exec();
  return r == 0 ? mrCancel : r;
}

TForme* TForme::FormeDe(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* f = qobject_cast<TForme*>(p)) return f;
  return nullptr;
}

void RamenerDansZoneDeTravail(QWidget& fenetre) {
  const QScreen* ecran = fenetre.screen();
  if (!ecran) return;
  const QRect zone = ecran->availableGeometry();
  if (zone.isEmpty()) return;
  const int x = std::max(zone.left(), std::min(fenetre.x(), zone.right() - fenetre.width() + 1));
  const int y = std::max(zone.top(), std::min(fenetre.y(), zone.bottom() - fenetre.height() + 1));
  if (x != fenetre.x() || y != fenetre.y()) fenetre.move(x, y);
}

void TForme::reject() {
  modalResult_ = mrCancel;
  done(mrCancel);
}

IBoutonDialogue* TForme::BoutonMarque(bool defaut) const {
  for (QWidget* w : findChildren<QWidget*>()) {
    auto* b = dynamic_cast<IBoutonDialogue*>(w);
    if (!b || !w->isVisibleTo(this) || !w->isEnabled()) continue;
    if (defaut ? b->EstDefaut() : b->EstAnnulation()) return b;
  }
  return nullptr;
}

void TForme::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (IBoutonDialogue* b = BoutonMarque(true)) {
        b->Presser();
        return;
      }
    } else if (e->key() == Qt::Key_Escape) {
      // Without a cancel button Escape does nothing: only the close box closes.
      if (IBoutonDialogue* b = BoutonMarque(false)) b->Presser();
      return;
    }
  }
  QDialog::keyPressEvent(e);
}

QWidget* FenetrePrincipaleVisible() {
  // A floating sheet, a tool window or a pop-up is never the main window,
  // whatever order the windows are listed in.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::Window && !qobject_cast<TForme*>(w)) return w;
  return nullptr;
}

QWidget* FenetreDeRattachement() {
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale->isVisible())
    return modale;
  // A window the user works in without it being modal (a calculation's
  // window, a floating sheet) owns what it asks as well.
  if (QWidget* active = QApplication::activeWindow();
      active && active->isVisible() && active->isWindow() &&
      (active->windowType() == Qt::Window || active->windowType() == Qt::Dialog))
    return active;
  return FenetrePrincipaleVisible();
}

namespace {

bool EstFenetreFlottante(const QWidget* w) {
  return w->isWindow() && w->windowType() == Qt::Tool &&
         w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !w->isModal();
}

class TRetraitFenetresFlottantes : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->isModal()) return false;
    if (e->type() == QEvent::Show)
      Retirer(*w);
    else
      // The window going is still the modal one while it hides: look again
      // once it is gone.
      QTimer::singleShot(0, this, [this] { Ramener(); });
    return false;
  }

 private:
  void Retirer(const QWidget& modale) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !EstFenetreFlottante(w) ||
          w->testAttribute(Qt::WA_DontShowOnScreen))
        continue;
      // A dialog a sheet asked for stands before the sheet already.
      bool proprietaire = false;
      for (const QWidget* p = modale.parentWidget(); p && !proprietaire; p = p->parentWidget())
        proprietaire = p == w;
      if (proprietaire) continue;
      // Taken off the screen only: the sheet's own code may still hide,
      // fill or show it meanwhile, and what it asked is what comes back.
      w->setAttribute(Qt::WA_DontShowOnScreen, true);
      retirees_.emplace_back(w);
    }
  }
  void Ramener() {
    if (QApplication::activeModalWidget()) return;
    std::vector<QPointer<QWidget>> retirees;
    retirees.swap(retirees_);
    for (const QPointer<QWidget>& w : retirees) {
      if (!w) continue;
      w->setAttribute(Qt::WA_DontShowOnScreen, false);
      if (w->isVisible()) {
        w->hide();
        w->show();
      }
    }
  }

  std::vector<QPointer<QWidget>> retirees_;
};

}  // namespace

void InstallerRetraitFenetresFlottantes() {
  QCoreApplication* app = QCoreApplication::instance();
  // The filter belongs to the application: gone with it, so a later
  // application gets its own.
  static QPointer<QObject> installe;
  if (!app || installe) return;
  installe = new TRetraitFenetresFlottantes(app);
  app->installEventFilter(installe);
}

}  // namespace zem
