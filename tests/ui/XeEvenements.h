#pragma once
// Simulated mouse and keys for the screen tests of the controls, a clock the
// tests move by hand, and waiting for the timers of the event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {

// Sends a mouse event to a widget at a point of it.
inline void Souris(QWidget* w, QEvent::Type type, QPoint point,
                   Qt::MouseButton bouton = Qt::LeftButton,
                   Qt::KeyboardModifiers touches = Qt::NoModifier) {
  const Qt::MouseButtons boutons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                       ? Qt::MouseButtons()
                                       : Qt::MouseButtons(bouton);
  QMouseEvent e(type, QPointF(point), QPointF(w->mapToGlobal(point)),
                type == QEvent::MouseMove ? Qt::NoButton : bouton,
                type == QEvent::MouseMove ? Qt::MouseButtons(bouton) : boutons, touches);
  QApplication::sendEvent(w, &e);
}

inline void Presser(QWidget* w, QPoint p, Qt::KeyboardModifiers t = Qt::NoModifier,
                    Qt::MouseButton b = Qt::LeftButton) {
  Souris(w, QEvent::MouseButtonPress, p, b, t);
}
inline void Relacher(QWidget* w, QPoint p, Qt::KeyboardModifiers t = Qt::NoModifier,
                     Qt::MouseButton b = Qt::LeftButton) {
  Souris(w, QEvent::MouseButtonRelease, p, b, t);
}
// A move with the button held (NoButton for a plain move).
inline void Deplacer(QWidget* w, QPoint p, Qt::MouseButton tenu = Qt::LeftButton,
                     Qt::KeyboardModifiers t = Qt::NoModifier) {
  Souris(w, QEvent::MouseMove, p, tenu, t);
}
inline void Cliquer(QWidget* w, QPoint p, Qt::KeyboardModifiers t = Qt::NoModifier) {
  Presser(w, p, t);
  Relacher(w, p, t);
}
inline void DoubleCliquer(QWidget* w, QPoint p, Qt::KeyboardModifiers t = Qt::NoModifier) {
  Cliquer(w, p, t);
  Souris(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, t);
  Relacher(w, p, t);
}

inline void Roulette(QWidget* w, QPoint p, int crans) {
  QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, 120 * crans),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// A key pressed (with its character when it has one) and released.
inline void Taper(QWidget* w, int touche, Qt::KeyboardModifiers t = Qt::NoModifier,
                  const QString& texte = QString()) {
  QKeyEvent appui(QEvent::KeyPress, touche, t, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, t, texte);
  QApplication::sendEvent(w, &relache);
}
// A character typed (its key is its upper-case letter or digit).
inline void TaperCaractere(QWidget* w, char c) {
  const QString texte = VersQString(std::string(1, c));
  Taper(w, texte.toUpper()[0].unicode(), Qt::NoModifier, texte);
}
inline void TaperTexte(QWidget* w, const char* texte) {
  for (const char* c = texte; *c; ++c) TaperCaractere(w, *c);
}

// Runs the event loop for that long (the timers fire).
inline void Attendre(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A clock moved by the test.
class HorlogeManuelle {
 public:
  HorlogeManuelle() : precedente_(DefinirHorloge([this] { return maintenant_; })) {}
  ~HorlogeManuelle() { DefinirHorloge(precedente_); }
  HorlogeManuelle(const HorlogeManuelle&) = delete;
  HorlogeManuelle& operator=(const HorlogeManuelle&) = delete;
  void Avancer(int ms) { maintenant_ += ms / 86400000.0; }

 private:
  TDateTime maintenant_ = 45000.5;
  THorloge precedente_;
};

// Runs the action from the event loop once the entry opened by the code that
// follows is on screen (at most `essais` turns later).
inline void PendantSaisie(std::function<void()> action, std::function<bool()> ouverte,
                          int essais = 200) {
  QTimer::singleShot(0,
                     [action = std::move(action), ouverte = std::move(ouverte), essais]() mutable {
                       if (ouverte())
                         action();
                       else if (essais > 0)
                         PendantSaisie(std::move(action), std::move(ouverte), essais - 1);
                     });
}

}  // namespace zem::tests
