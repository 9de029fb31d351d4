// The skinned list over large contents, painted offscreen in a skin's
// colours, with its sort strip, level buttons and information captions: a
// row scrolled, a page scrolled and a whole repaint must cost the rows in
// view, not the rows of the list, so that 100,000 rows scroll without lag.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "BancListes.h"
#include "framework/XeConstantes.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

// A window with a skinned list of n rows and eight columns, every other row
// on the list's secondary colour, as the program's lists draw them.
struct BancSkin : bancs::ProprietaireNoms {
  QWidget Fenetre;
  TXebsSkinData Skin{XeConstantes::JeuCouleurs(1)};
  TXeSkinListe* Liste;

  explicit BancSkin(int n) : ProprietaireNoms(n) {
    Liste = new TXeSkinListe(&Fenetre);
    Liste->SetXeSkinData(&Skin);
    Brancher(*Liste, n, true,
             [](TZemCustomList& l) { return TXeSkinListe::CouleurSecondaire(&l); });
    Liste->SetNombreTris(2);
    Liste->SetColonneTri(1, "C0");
    Liste->SetColonneTri(2, "C3");
    Liste->SetNombreNiveaux(3);
    Liste->GetLibelleSelection()->SetAutomatique(true);
    Liste->SelectionnerLigne(n / 2);
    Liste->setGeometry(0, 0, 800, 600);
    Fenetre.resize(800, 600);
    Fenetre.show();
    QApplication::processEvents();
  }
};

// A repaint of the whole list (frame, strip, rows, captions) scrolled
// somewhere in the list.
void BM_SkinRepeindre(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  BancSkin b(n);
  QImage image(b.Liste->size(), QImage::Format_RGB32);
  long i = 0;
  for (auto _ : state) {
    b.Liste->SetTopRow(1 + static_cast<int>((i++ * 7919) % (n - 40)));
    b.Liste->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_SkinRepeindre)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Scrolling one row (argument 0) or a page (1) down with the scroll bar,
// then painting.
void BM_SkinDefiler(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  const auto action = state.range(1) == 0 ? QAbstractSlider::SliderSingleStepAdd
                                          : QAbstractSlider::SliderPageStepAdd;
  BancSkin b(n);
  QScrollBar* barre = b.Liste->ListeInterne()->verticalScrollBar();
  for (auto _ : state) {
    if (barre->value() >= barre->maximum()) b.Liste->SetTopRow(1);
    barre->triggerAction(action);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SkinDefiler)->ArgsProduct({{1000, 100000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Dragging the thumb across the whole list, position after position.
void BM_SkinGlisserLeCurseur(benchmark::State& state) {
  bancs::Application();
  const int n = static_cast<int>(state.range(0));
  BancSkin b(n);
  QScrollBar* barre = b.Liste->ListeInterne()->verticalScrollBar();
  long i = 0;
  for (auto _ : state) {
    barre->setSliderPosition(static_cast<int>((i++ * 104729) % (barre->maximum() + 1)));
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SkinGlisserLeCurseur)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zem
