// The skinned list over large contents, painted offscreen in a skin's
// colours, with its sort strip, level buttons and information captions: a
// row scrolled, a page scrolled and a whole repaint must cost the rows in
// view, not the rows of the list, so that 100,000 rows scroll without lag.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "framework/XeConstantes.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

void ApplicationSkin() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "ui_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  vclliste::Initialiser();
}

// A window with a skinned list of n rows and eight columns, every other row
// on the list's secondary colour, as the program's lists draw them.
struct BancSkin {
  QWidget Fenetre;
  TXebsSkinData Skin{XeConstantes::JeuCouleurs(1)};
  TXeSkinListe* Liste;
  std::vector<std::string> Noms;
  int Courant = 0;

  explicit BancSkin(int n) {
    Noms.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) Noms.push_back(Format("Nom%07d", i));
    Liste = new TXeSkinListe(&Fenetre);
    Liste->SetXeSkinData(&Skin);
    Liste->SurAccederAuPremier = [this](TZemCustomList& l, TListCoord c) {
      Courant = c.Y - l.FixedRows();
      return true;
    };
    Liste->SurAvancer = [this](TZemCustomList&, TListCoord) {
      ++Courant;
      return true;
    };
    auto titre = [](TZemCustomList& l, int c, int, TListZemDrawState, const QRect& r) {
      l.Canvas().EcrireTexteCellule(r, 2, 1, Format("Colonne %d", c), DT_CENTER);
    };
    for (int k = 0; k < 8; ++k)
      Liste->AjouterColonne(
          Format("C%d", k), 90, titre, nullptr,
          [this, k](TZemCustomList& l, int, int, TListZemDrawState etat, const QRect& r) {
            if (!etat.Contient(gdSelected) && Courant % 2) {
              l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
              l.Canvas().RemplirRect(r);
            }
            const std::string& nom = Noms[static_cast<std::size_t>(Courant)];
            l.Canvas().EcrireTexte(r.adjusted(3, 0, -3, 0), k == 0 ? nom : nom.substr(3 + k % 4),
                                   DT_VCENTER | (k % 2 ? DT_RIGHT : DT_LEFT));
          },
          nullptr, "");
    Liste->SetFixedCols(1);
    Liste->SetDefaultRowHeight(18);
    Liste->SetNombreTris(2);
    Liste->SetColonneTri(1, "C0");
    Liste->SetColonneTri(2, "C3");
    Liste->SetNombreNiveaux(3);
    Liste->GetLibelleSelection()->SetAutomatique(true);
    Liste->InitialiserLignes(n, 0, 0);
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
  ApplicationSkin();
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

// Scrolling one row down with the scroll bar's arrow, then painting.
void BM_SkinDefilerDUneLigne(benchmark::State& state) {
  ApplicationSkin();
  const int n = static_cast<int>(state.range(0));
  BancSkin b(n);
  QScrollBar* barre = b.Liste->ListeInterne()->verticalScrollBar();
  for (auto _ : state) {
    if (barre->value() >= barre->maximum()) b.Liste->SetTopRow(1);
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SkinDefilerDUneLigne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Scrolling a page down, then painting.
void BM_SkinDefilerDUnePage(benchmark::State& state) {
  ApplicationSkin();
  const int n = static_cast<int>(state.range(0));
  BancSkin b(n);
  QScrollBar* barre = b.Liste->ListeInterne()->verticalScrollBar();
  for (auto _ : state) {
    if (barre->value() >= barre->maximum()) b.Liste->SetTopRow(1);
    barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SkinDefilerDUnePage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Dragging the thumb across the whole list, position after position.
void BM_SkinGlisserLeCurseur(benchmark::State& state) {
  ApplicationSkin();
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
