#include "app/ApplicationQt.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <exception>

#include "app/WinApplicationZem.h"
#include "framework/ZemTimer.h"
#include "ui/controls/Noyau.h"
#include "ui/controls/Patience.h"

namespace zem {

namespace {

// The core's timer on a QTimer. While a long piece of work runs under a wait
// window its event waits for the next interval: nothing else may change the
// base meanwhile.
class TZemTimerQt : public TZemTimer {
 public:
  TZemTimerQt() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (Patience::TraitementEnCours()) return;
      Declencher();
    });
    Reprogrammer();
  }
  const char* NomClasse() const override { return "TZemTimerQt"; }

 protected:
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

}  // namespace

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
  if (encore)
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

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
