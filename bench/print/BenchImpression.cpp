// The hand-drawn prints at the size of a large run: 50 pages of 200
// primitives each (texts fitted with ReduireHauteurTexte, boxed labels,
// rectangles, lines, a logo) through the destination, to a PDF file at 600
// dpi (under 1.5 s) and into preview pictures at 100 % (under 3 s); the
// printers list with the default printer (under 50 ms); the printers'
// section of the settings file written and read back (under 1 ms); a run
// of 100 pages with their information and footer lines to PDF (under 2 s);
// one preview page redrawn at 200 % (under 300 ms).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <sstream>
#include <string>

#include "bench/support/TailleBanc.h"
#include "framework/ListeModules.h"
#include "framework/Modules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "store/ListeModules.h"

namespace zem {
namespace {

namespace U = WinPrUtl;

// The program's modules and a Qt application on the offscreen platform, once
// (a widgets application: the list prints' benchmarks of this program build
// the settings panel).
void Demarrer() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  Modules::Initialiser(Modules::Concatener({ModulesFramework(), ModulesNoyau(), ModulesStore(),
                                            ModulesModel(), ModulesParametres(), ModulesDessin(),
                                            ModulesPages()}));
}

const int Pages = Banc::Taille(50, 3);

// A page of 200 primitives in the toolbox's page coordinates.
void DessinerPage(int page, const QImage& logo) {
  const std::string noms[] = {"Mathématiques", "Histoire-géographie", "Sciences de la vie",
                              "Éducation physique et sportive", "Anglais LV1"};
  U::PreparerCanevas();
  ZemCanvasDestination().StretchDraw(U::RectanglePage(0, 0, 600, 300), logo);
  for (int i = 0; i < 40; ++i) {
    const int x = (i % 5) * 900, y = 400 + (i / 5) * 700;
    const std::string& texte = noms[(i + page) % 5];
    U::HauteurTexte = 90;
    U::ReduireHauteurTexte(850, texte);
    U::EcrireTexte(x + 10, y + 10, texte);
    U::EcrireEtiquette("6A", x + 10, y + 300);
    U::TracerRectangle(x, y, x + 880, y + 680);
    U::DeplacerA(x, y + 200);
    U::TracerLigneVers(x + 880, y + 200);
  }
  // One primitive short of 200: the page number.
  U::EcrireTexte(100, 6200, "Page " + std::to_string(page));
}

void BM_ImpressionPdf(benchmark::State& state) {
  Demarrer();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  TZemPrinter& p = ZemPrinter();
  p.SetPrinterIndex(static_cast<int>(p.GetPrinters().size()) - 1);
  ZemCanvasDestination().SetSurImprimante(true);
  QImage logo(300, 150, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  U::MargeGauche = U::MargeHaut = 10;
  U::ConvertirMesuresPage(false);
  for (auto _ : state) {
    p.Title = "Emplois du temps";
    p.BeginDoc();
    for (int page = 1; page <= Pages; ++page) {
      if (page > 1) p.NewPage();
      DessinerPage(page, logo);
    }
    p.EndDoc();
  }
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  state.counters["pages"] = Pages;
}
BENCHMARK(BM_ImpressionPdf)->Unit(benchmark::kMillisecond);

void BM_ImpressionApercu(benchmark::State& state) {
  Demarrer();
  TZemPrinter& p = ZemPrinter();
  p.SetPrinterIndex(static_cast<int>(p.GetPrinters().size()) - 1);
  TZemCanvasDestination& d = ZemCanvasDestination();
  QImage image;
  d.SetAvecZoom(true);
  d.SetBoite(TBoiteApercu{800, 600});
  d.SetImage(&image);
  d.SetZoom(100);
  QImage logo(300, 150, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  for (auto _ : state) {
    for (int page = 1; page <= Pages; ++page) {
      // Each page on a fresh picture, as the preview shows them one by one.
      d.Actualiser();
      DessinerPage(page, logo);
    }
    benchmark::DoNotOptimize(image.bits());
  }
  if (image.width() != 721 || image.height() != 1020)
    state.SkipWithError("the preview picture is not the A4 page at 100 %");
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  state.counters["pages"] = Pages;
}
BENCHMARK(BM_ImpressionApercu)->Unit(benchmark::kMillisecond);

// A run of 100 pages through DebuterImpression, EcrireEntetePage and
// PageSuivante to a PDF file: each page its primitives, the information
// line and five footer lines (under 2 s).
const int PagesRun = Banc::Taille(100, 3);

void BM_RunPdfAvecEntetes(benchmark::State& state) {
  Demarrer();
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  TZemPrinter& p = ZemPrinter();
  p.SetPrinterIndex(static_cast<int>(p.GetPrinters().size()) - 1);
  ZemCanvasDestination().SetSurImprimante(true);
  QImage logo(300, 150, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  U::MargeGauche = U::MargeHaut = U::MargeDroite = 10;
  U::ConvertirMesuresPage(false);
  U::Services.PiedDePage = [] {
    return std::string("Collège Jean Moulin\r\nAnnée scolaire 2026-2027\r\n"
                       "Emplois du temps valables à partir du lundi 7 septembre\r\n"
                       "Toute modification sera affichée en salle des professeurs\r\n"
                       "Vie scolaire : 01 23 45 67 89");
  };
  U::AvecDate = U::AvecNumeroPage = U::AvecNomFichier = true;
  U::HauteurZone = U::HauteurZoneInitiale = 5800;
  U::DroiteGrille = 4400;
  U::NombreX = U::NombreY = 1;
  U::YEntete = 0;
  int lignesPied = 0;
  for (auto _ : state) {
    p.Title = "Emplois du temps avec entetes";
    U::DebuterImpression();
    std::int32_t numero = 0;
    for (int page = 1; page <= PagesRun; ++page) {
      DessinerPage(page, logo);
      U::EcrireEntetePage(numero);
      U::PageSuivante(numero, page == PagesRun);
    }
    U::TerminerImpression(true, false);
    lignesPied = static_cast<int>(U::LignesPiedDePage(U::Services.PiedDePage(), U::DroiteGrille).size());
  }
  if (lignesPied != 5) state.SkipWithError("the footer does not take five lines");
  U::Services.PiedDePage = nullptr;
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  state.counters["pages"] = PagesRun;
}
BENCHMARK(BM_RunPdfAvecEntetes)->Unit(benchmark::kMillisecond);

// One preview page redrawn at 200 % into its picture (under 300 ms).
void BM_ApercuPage200(benchmark::State& state) {
  Demarrer();
  TZemPrinter& p = ZemPrinter();
  p.SetPrinterIndex(static_cast<int>(p.GetPrinters().size()) - 1);
  TZemCanvasDestination& d = ZemCanvasDestination();
  QImage image;
  d.SetAvecZoom(true);
  d.SetBoite(TBoiteApercu{800, 600});
  d.SetImage(&image);
  d.SetZoom(200);
  QImage logo(300, 150, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  for (auto _ : state) {
    d.Actualiser();
    DessinerPage(1, logo);
    benchmark::DoNotOptimize(image.bits());
  }
  if (image.width() != 1442 && image.width() != 1443)
    state.SkipWithError("the preview picture is not the A4 page at 200 %");
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  d.SetZoom(100);
}
BENCHMARK(BM_ApercuPage200)->Unit(benchmark::kMillisecond);

// The printers list made and the default printer chosen, from a printer
// object afresh.
void BM_ListeImprimantes(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    TZemPrinter p;
    benchmark::DoNotOptimize(p.GetPrinters().size());
    benchmark::DoNotOptimize(p.GetPrinterIndex());
  }
}
BENCHMARK(BM_ListeImprimantes)->Unit(benchmark::kMicrosecond);

// The printers' section written, then read back over the same printers.
void BM_SectionImprimante(benchmark::State& state) {
  Demarrer();
  TZemPrinter p;
  p.SetCopies(2);
  std::size_t octets = 0;
  for (auto _ : state) {
    std::ostringstream o;
    if (!p.EcrireModes(&o)) state.SkipWithError("the section was not written");
    std::istringstream i(o.str());
    if (!p.LireModes(&i)) state.SkipWithError("the section was not read");
    octets = o.str().size();
  }
  // Count, then one device mode of the fixed size.
  if (octets != 8 + 8 + 4 + vclprint::TailleFixe) state.SkipWithError("unexpected section");
}
BENCHMARK(BM_SectionImprimante)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zem
