/*
 * Ties the core to Qt's event loop and turns stop signals into ordinary calls from that loop.
 * Brancher sets the idle connection, the message pump, the timer factory and the quit procedure;
 * Debrancher clears the same four. For signals, SurSignalArret writes to a pipe, a QSocketNotifier
 * wakes the loop, and LireSignaux gives back the former actions before it calls the given
 * procedure. The state of both parts lives in function statics, one per process and not per
 * object.
 */
#include "app/ApplicationQt.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <exception>
#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "framework/ZemTimer.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"

namespace zem {

namespace {

// The core's timer on a QTimer. While a long piece of work runs under a wait
// window its event waits for the next interval: nothing else may change the
// base meanwhile.
class TZemTimerQt : public TZemTimer {
 public:
  TZemTimerQt() {
    // A timeout that falls during such work is dropped, not queued: the repeating timer tries
    // again one interval later.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (Patience::TraitementEnCours()) return;
      Declencher();
    });
    Reprogrammer();
  }
  const char* NomClasse() const override { return "TZemTimerQt"; }

 protected:
  // An interval of 0 stops the timer, because a QTimer started with 0 would fire at every turn of
  // the loop.
  void Reprogrammer() override {
    timer_.setInterval(static_cast<int>(Interval()));
    if (Enabled() && Interval() != 0)
      timer_.start();
    else
      timer_.stop();
  }

 private:
  QTimer timer_;
};

std::unique_ptr<TZemTimer> CreerTimerQt() { return std::make_unique<TZemTimerQt>(); }

QMetaObject::Connection& ConnexionInactivite() {
  static QMetaObject::Connection c;
  return c;
}

bool& DansTourInactif() {
  static bool dedans = false;
  return dedans;
}

// --- The stop signals ----------------------------------------------------------

constexpr int SignauxArret[] = {SIGINT, SIGTERM};

// The pipe's writing end, read by the handler: an int the handler may read at
// any moment.
std::atomic<int> TubeEcriture{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe: one write() of one byte, errno kept.
extern "C" void SurSignalArret(int numero) {
  const int erreur = errno;
  const int fd = TubeEcriture.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const unsigned char octet = static_cast<unsigned char>(numero);
    // The pipe does not block: when it is full the write fails and the byte is lost, but the
    // unread bytes already wake the loop.
    [[maybe_unused]] const ssize_t n = ::write(fd, &octet, 1);
  }
  errno = erreur;
}

struct TEtatSignaux {
  int Tube[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> Lecteur;
  std::function<void()> Arret;
  struct sigaction Anciennes[std::size(SignauxArret)] = {};
  bool Installes[std::size(SignauxArret)] = {};
};

TEtatSignaux& EtatSignaux() {
  static TEtatSignaux e;
  return e;
}

// Only the entries marked in Installes are given back, and the mark is then cleared, so a second
// call changes nothing.
void RendreActionsSignaux() {
  TEtatSignaux& e = EtatSignaux();
  for (std::size_t i = 0; i < std::size(SignauxArret); ++i)
    if (e.Installes[i]) {
      ::sigaction(SignauxArret[i], &e.Anciennes[i], nullptr);
      e.Installes[i] = false;
    }
}

// At a turn of the loop: empties the pipe, then asks the program to stop.
void LireSignaux() {
  TEtatSignaux& e = EtatSignaux();
  // Reads until the empty pipe returns -1: 20 waiting bytes come as 16, then 4, then the end.
  // However many were waiting, the procedure is called once.
  unsigned char octets[16];
  bool recu = false;
  while (::read(e.Tube[0], octets, sizeof octets) > 0) recu = true;
  if (!recu) return;
  RendreActionsSignaux();
  if (e.Arret) {
    // The call runs on a copy, so that emptying or replacing e.Arret meanwhile does not destroy
    // the function being run.
    const std::function<void()> arret = e.Arret;
    arret();
  }
}

}  // namespace

void TApplicationQt::InstallerSignauxArret(std::function<void()> arret) {
  RetirerSignauxArret();
  TEtatSignaux& e = EtatSignaux();
  if (::pipe2(e.Tube, O_CLOEXEC | O_NONBLOCK) != 0) {
    e.Tube[0] = e.Tube[1] = -1;
    return;  // the signals keep their action: the program stops as before
  }
  e.Arret = std::move(arret);
  e.Lecteur = std::make_unique<QSocketNotifier>(e.Tube[0], QSocketNotifier::Read);
  QObject::connect(e.Lecteur.get(), &QSocketNotifier::activated, [] { LireSignaux(); });
  // Published before the first handler is installed: a signal arriving earlier would find -1 and
  // be lost.
  TubeEcriture.store(e.Tube[1]);
  for (std::size_t i = 0; i < std::size(SignauxArret); ++i) {
    struct sigaction ancienne {};
    if (::sigaction(SignauxArret[i], nullptr, &ancienne) != 0 || ancienne.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = &SurSignalArret;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SignauxArret[i], &action, &e.Anciennes[i]) == 0) e.Installes[i] = true;
  }
}

// The order matters: the actions go back first, then the handler's descriptor is withdrawn, and
// the notifier goes before its descriptor is closed. With an earlier close the handler could write
// to a number the system has reused.
void TApplicationQt::RetirerSignauxArret() {
  RendreActionsSignaux();
  TEtatSignaux& e = EtatSignaux();
  TubeEcriture.store(-1);
  e.Lecteur.reset();
  for (int& fd : e.Tube) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  e.Arret = nullptr;
}

TApplicationQt::TApplicationQt(int& argc, char** argv) : QApplication(argc, argv) {}

TApplicationQt::~TApplicationQt() { Debrancher(); }

bool TApplicationQt::notify(QObject* destinataire, QEvent* evenement) {
  try {
    return QApplication::notify(destinataire, evenement);
  } catch (...) {
    TApplicationZem::Instance()->GererException(std::current_exception());
    return false;
  }
}

// Runs just before the loop sleeps. The flag is cleared on both ways out; left set, it would end
// all later idle work.
void TApplicationQt::TourInactif() {
  bool& dedans = DansTourInactif();
  if (dedans) return;  // a task that shows a modal window must not re-enter
  dedans = true;
  bool encore = false;
  try {
    // The outermost loop is the one exec() runs; a modal window's loop nests.
    encore = TApplicationZem::Instance()->TourInactif(QThread::currentThread()->loopLevel() <= 1);
  } catch (...) {
    dedans = false;
    TApplicationZem::Instance()->GererException(std::current_exception());
    return;
  }
  dedans = false;
  // Work remains: waking the dispatcher keeps it from sleeping, so another idle turn follows.
  if (encore)
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// Starts with Debrancher, so that a second call does not connect the idle turn twice.
void TApplicationQt::Brancher(QCoreApplication* application) {
  Debrancher();
  if (auto* d = QAbstractEventDispatcher::instance(application->thread()))
    ConnexionInactivite() = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock,
                                             application, &TApplicationQt::TourInactif);
  Noyau::DefinirTraitementMessages([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  TZemTimer::DefinirFabrique(&CreerTimerQt);
  TApplicationZem::Instance()->DefinirProcTerminer([] { QCoreApplication::quit(); });
}

void TApplicationQt::BrancherApplicationCourante() {
  if (QCoreApplication* application = QCoreApplication::instance()) Brancher(application);
}

void TApplicationQt::Debrancher() {
  if (ConnexionInactivite()) QObject::disconnect(ConnexionInactivite());
  Noyau::DefinirTraitementMessages({});
  TZemTimer::DefinirFabrique(nullptr);
  if (TApplicationCorvane::Existe()) TApplicationZem::Instance()->DefinirProcTerminer({});
}

}  // namespace zem
