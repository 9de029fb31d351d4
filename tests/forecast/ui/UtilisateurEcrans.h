#pragma once
// What the tests of the forecast screens share to act as a user: a click (or
// a double click) at a point of a widget, and a user who answers, in order,
// the in-place entries, pop-up menus and other steps the next actions open.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::tests {

inline void Cliquer(QWidget* w, QPoint p, bool double_ = false) {
  const std::vector<QEvent::Type> types =
      double_ ? std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}
              : std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  for (const QEvent::Type t : types) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// Answers the in-place entries and pop-ups the next actions open, in order:
// a text typed and validated with Return, or the pop-up's item of that text.
class Utilisateur {
 public:
  Utilisateur() {
    minuterie_.setInterval(5);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Agir(); });
    minuterie_.start();
    // The program's selection pop-up is answered alike: the row of the text
    // of the next choice; any other use goes to the pop-up installed.
    ancienChoix_ = WinAffRessource::ServicesModification.Choisir;
    WinAffRessource::ServicesModification.Choisir =
        [this](const WinAffRessource::TChoixParametre& c) -> std::uint32_t {
      if (actions_.empty() || !actions_.front().Menu || actions_.front().Etape)
        return ancienChoix_ ? ancienChoix_(c) : 0;
      for (std::uint32_t l = 0; l < c.NombreLignes; ++l)
        if (c.Texte(l, 0) == actions_.front().Texte) {
          actions_.pop_front();
          return l + 1;
        }
      return 0;
    };
  }
  ~Utilisateur() { WinAffRessource::ServicesModification.Choisir = ancienChoix_; }
  Utilisateur(const Utilisateur&) = delete;
  Utilisateur& operator=(const Utilisateur&) = delete;
  void Taper(const std::string& texte) { actions_.push_back({false, texte, {}}); }
  void Choisir(const std::string& texte) { actions_.push_back({true, texte, {}}); }
  // Any other step: tried at each tick until it answers true.
  void Faire(std::function<bool()> etape) { actions_.push_back({false, {}, std::move(etape)}); }
  bool Fini() const { return actions_.empty(); }

 private:
  struct TAction {
    bool Menu;
    std::string Texte;
    std::function<bool()> Etape;
  };
  // Each action runs from a timer of its own: the ticker is not fired
  // again while one of its calls runs, and an action may open an entry or a
  // dialog whose own loop must see the next actions.
  void Agir() {
    if (actions_.empty() || planifie_) return;
    const TAction a = actions_.front();
    if (a.Etape) {
      actions_.pop_front();
      Planifier([this, a] {
        if (!a.Etape()) actions_.push_front(a);
      });
      return;
    }
    if (a.Menu) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
          for (QAction* x : m->actions())
            if (x->text() == VersQString(a.Texte)) {
              actions_.pop_front();
              Planifier([m, x] {
                m->setActiveAction(x);
                QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(m, &entree);
              });
              return;
            }
      return;
    }
    auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!champ || !champ->isVisible() || champ == dernier_) return;
    dernier_ = champ;
    actions_.pop_front();
    Planifier([champ, texte = a.Texte] {
      champ->setText(VersQString(texte));
      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(champ, &entree);
    });
  }
  void Planifier(std::function<void()> action) {
    planifie_ = true;
    QTimer::singleShot(0, &minuterie_, [this, action = std::move(action)] {
      planifie_ = false;
      action();
    });
  }
  QTimer minuterie_;
  std::deque<TAction> actions_;
  QLineEdit* dernier_ = nullptr;
  bool planifie_ = false;
  std::function<std::uint32_t(const WinAffRessource::TChoixParametre&)> ancienChoix_;
};

}  // namespace zem::tests
