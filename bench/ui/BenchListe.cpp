// The list control over large contents, painted offscreen: eight named
// columns whose cells are written from the owner's records. A repaint asks
// the owner only for the rows shown, so its cost does not grow with the
// number of rows; typed search costs the owner's own search, and selecting a
// range costs the rows it selects.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BancListes.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"

namespace zem {
namespace {

// A window with a list of n rows and eight columns; the owner's records are
// sorted names.
struct Banc : bancs::ProprietaireNoms {
  QWidget Fenetre;
  TZemStringList* Liste;

  explicit Banc(int n) : ProprietaireNoms(n) {
    Liste = new TZemStringList(&Fenetre);
    Brancher(*Liste, n, false, [](TZemCustomList&) { return clWhite; });
    Liste->SurParseur = [this](TZemCustomList&, const std::string& texte) {
      const auto it = std::lower_bound(Noms.begin(), Noms.end(), texte);
      return it == Noms.end() ? -1 : static_cast<int>(it - Noms.begin()) + 1;
    };
    Liste->setGeometry(0, 0, 800, 600);
    Fenetre.resize(800, 600);
    Fenetre.show();
    QApplication::processEvents();
  }
};

// A repaint of the whole client area scrolled somewhere in the list.
void BM_Repeindre(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  Banc b(n);
  QImage image(b.Liste->viewport()->size(), QImage::Format_RGB32);
  long i = 0;
  b.LignesDemandees = 0;
  for (auto _ : state) {
    b.Liste->SetTopRow(1 + static_cast<int>((i++ * 7919) % (n - 40)));
    b.Liste->viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["lignes_demandees"] = benchmark::Counter(static_cast<double>(b.LignesDemandees),
                                                          benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Repeindre)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Scrolling one row down, the list moving its content and painting the row
// that appears.
void BM_DefilerDUneLigne(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  Banc b(n);
  int haut = 1;
  for (auto _ : state) {
    haut = haut + 1 > n - 40 ? 1 : haut + 1;
    b.Liste->SetTopRow(haut);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DefilerDUneLigne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Typing a whole name: each key searches the owner's records and selects
// the row found.
void BM_RechercheTapee(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  Banc b(n);
  TDateTime maintenant = 45000;
  const THorloge precedente = DefinirHorloge([&] { return maintenant; });
  long i = 0;
  for (auto _ : state) {
    maintenant += 2.0 / 86400;  // a new word
    const std::string cible = b.Noms[static_cast<std::size_t>((i++ * 7919) % n)];
    for (char c : cible) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, VersQString(std::string(1, c)));
      QApplication::sendEvent(b.Liste, &e);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10);
  DefinirHorloge(precedente);
}
BENCHMARK(BM_RechercheTapee)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Shift-click over a range of k rows of a list of 100,000.
void BM_EtendreSelection(benchmark::State& state) {
  bancs::Application();
  const int k = static_cast<int>(state.range(0));
  Banc b(100000);
  for (auto _ : state) {
    b.Liste->ViderSelection();
    b.Liste->SelectionnerLigne(1);
    b.Liste->EtendreSelection({1, k});
    benchmark::DoNotOptimize(b.Liste->NombreLignesSelectionnees());
  }
  state.SetItemsProcessed(state.iterations() * k);
}
BENCHMARK(BM_EtendreSelection)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zem
