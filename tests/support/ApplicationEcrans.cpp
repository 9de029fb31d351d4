/*
 * Drives Qt windows from test code, on one application object. A modal display blocks its caller,
 * so the action is queued on the event loop beforehand and polls until a window shows. Key and
 * mouse events then go synchronously to the widget.
 */
#include "support/ApplicationEcrans.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace zem::tests {

void ApplicationEcrans() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to argc and argv, so they must outlive it.
  static int argc = 1;
  static char nom[] = "tests";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
}

void SurFenetreModale(std::function<void(QWidget*)> action, QWidget* autreQue, int essais) {
  QPointer<QWidget> exclue = autreQue;
  QTimer::singleShot(0, [action = std::move(action), exclue, autreQue, essais]() mutable {
    QWidget* w = QApplication::activeModalWidget();
    // Once the excluded window is destroyed, its address may be reused, so the comparison stops
    // counting.
    const bool autre = !autreQue || (w != autreQue) || !exclue;
    if (w && w->isVisible() && autre) {
      action(w);
    } else if (essais > 0) {
      // With essais at 2 the window is looked for three times, then the action is dropped
      // silently.
      SurFenetreModale(std::move(action), exclue ? autreQue : nullptr, essais - 1);
    }
  });
}

void Touche(QWidget* w, int touche, int modificateurs) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::KeyboardModifiers(modificateurs));
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::KeyboardModifiers(modificateurs));
  QApplication::sendEvent(w, &relache);
}

void Clic(QWidget* w, int x, int y) {
  const QPointF p(x, y);
  const QPointF global = w->mapToGlobal(p);
  QMouseEvent appui(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

std::int32_t RepondreMessageParTouche(TBoutonsMessage boutons, int touche) {
  SurFenetreModale([touche](QWidget* f) {
    Touche(f, touche);
    // Waits a turn so the key can act first; the QPointer is null if the window was deleted.
    QTimer::singleShot(0, [f = QPointer<QWidget>(f)] {
      if (f && f->isVisible()) f->close();
    });
  });
  return VclDialogue::AfficherMessage(true, "Question", "", gmConfirmation, boutons);
}

}  // namespace zem::tests
