#pragma once
// The program's event loop on Qt: the application object of the screen,
// which drives TApplicationZem. Every event is handled inside a guard that
// hands an escaped exception to the application's exception handler (an
// exception never crosses Qt's event dispatch) and the loop goes on. When no
// event waits, the idle turn of TApplicationZem runs (the purge pool drained
// only at the outermost loop, never inside a modal window). Installs the
// processing of pending messages behind Noyau::TraiterMessages and the Qt
// timer behind the core's TZemTimer.
//
// The system's requests to stop (SIGINT from the terminal, SIGTERM from the
// session or a service manager) reach the program through the loop: their
// handler only writes the signal's number into a pipe, and the loop, reading
// it at an ordinary turn, calls the procedure it was given. Nothing else runs
// inside the handler.

#include <QApplication>

#include <functional>

namespace zem {

class TApplicationQt : public QApplication {
  Q_OBJECT

 public:
  TApplicationQt(int& argc, char** argv);
  ~TApplicationQt() override;

  bool notify(QObject* destinataire, QEvent* evenement) override;

  // Connects the idle turn and the core's hooks to this loop, and the
  // application object's end to the loop's; Debrancher undoes it. The
  // program's module list connects the Qt application that exists when the
  // modules start (BrancherApplicationCourante), once the program's
  // application class is registered.
  static void Brancher(QCoreApplication* application);
  static void BrancherApplicationCourante();
  static void Debrancher();

  // One idle turn, as the loop runs it when no event waits (tests).
  static void TourInactif();

  // Turns SIGINT and SIGTERM into a call of `arret` from the loop (a signal
  // that was ignored when the program started stays ignored). After the
  // first one the signals take back their former action, so that a second
  // request stops a program that does not stop by itself.
  static void InstallerSignauxArret(std::function<void()> arret);
  // Gives the signals their former action back and forgets the procedure.
  static void RetirerSignauxArret();
};

}  // namespace zem
