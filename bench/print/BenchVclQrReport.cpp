// The report of the list prints at the size of a lycée's course list: 2,500
// rows in 8 columns (fills, borders, a picture in one column), landscape,
// prepared and written to a PDF file (under 2 s, no page kept as a
// picture); one page drawn as a 100 dpi picture, a preview's turn (under
// 40 ms); a print number's settings record restored and saved (under
// 2 ms), through the settings panel; the same report's pages turned into
// GIF pictures (60 pages under 6 s). The PDF's run tells the process's
// peak memory before and after it: no page is kept as a picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "framework/ListeModules.h"
#include "framework/Modules.h"
#include "framework/Registre.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/XeSkinImprimante.h"
#include "print/plannings/WinImpression.h"
#include "store/ListeModules.h"
#include "ui/controls/ChaineQt.h"

namespace zem {
namespace {

void DemarrerReport() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  Modules::Initialiser(Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesDessin(), ModulesPages(), {{"VclQrReport", VclQrReport::Initialiser, nullptr}}}));
}

const std::uint32_t Lignes = Banc::Taille(2500u, 120u);

// The course list: subject, class, teacher, room, a colour picture,
// duration, weeks, remarks.
struct TListe {
  TQRVCLReport report;
  QImage image{32, 32, QImage::Format_RGB32};
  std::uint32_t ligne = 0;
  TListe() {
    image.fill(QColor(30, 120, 200));
    report.Portrait = false;
    report.CoeffHauteurLigne = 1.2;
    report.TitrePage = "Liste des cours";
    report.PiedPage = "Lycée de démonstration";
    report.Encadrement = report.TraitSeparation = true;
    report.OnLire = [this](TQRVCLReport&, std::uint32_t l) { ligne = l; };
    report.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande& b) {
      const double largeurs[] = {500, 250, 450, 250, 120, 200, 350, 600};
      for (int k = 0; k < 8; ++k)
        b.AjouterColonneMethode(
            0, 255, largeurs[k] * r.LargeurImprimable / 2720,
            [this](TQRVCLBande& bande, std::uint32_t, TEtatLigne& e, QPainter&, const QRectF& c,
                   std::intptr_t colonne) {
              if (e.EstLigneFixe) {
                bande.DessinerCellule(c, QColor(0xC0, 0xC0, 0xC0), Qt::black, true, false,
                                      Qt::AlignCenter, "Colonne " + std::to_string(colonne));
                return;
              }
              if (!e.LigneLue) return;
              if (colonne == 5) {
                bande.Report().DessinerImage(bande, TQRVCLReport::CarreCentre(c, 0.875), QColor(),
                                             image);
                bande.TracerBordures(c, Cotes::Tous);
                return;
              }
              bande.DessinerCellule(c, ligne % 2 ? QColor(0xE0, 0xF0, 0xFF) : QColor(Qt::white),
                                    Qt::black, colonne == 1, false, Qt::AlignLeft | Qt::AlignVCenter,
                                    "Cours " + std::to_string(ligne) + " - " + std::to_string(colonne));
            },
            k + 1);
    };
  }
  bool Preparer() {
    report.CalculerLignesParPage();
    return report.Preparer(Lignes, true);
  }
};

void BM_ReportPdf(benchmark::State& state) {
  DemarrerReport();
  const double avant = Banc::MemoireMaximaleMo();
  QTemporaryDir dossier;
  const std::string pdf = DepuisQString(dossier.filePath(QStringLiteral("cours.pdf")));
  std::uint32_t pages = 0;
  for (auto _ : state) {
    TListe l;
    if (!l.Preparer() || !l.report.EcrirePdf(pdf)) state.SkipWithError("PDF");
    pages = l.report.NombrePages;
  }
  state.counters["pages"] = pages;
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

void BM_ReportPageApercu(benchmark::State& state) {
  DemarrerReport();
  TListe l;
  if (!l.Preparer()) state.SkipWithError("Preparer");
  std::uint32_t page = 1;
  for (auto _ : state) {
    const QImage image = l.report.PageEnImage(page, 100);
    if (image.width() != 1169) state.SkipWithError("size");
    page = page % l.report.NombrePages + 1;
  }
}
BENCHMARK(BM_ReportPageApercu)->Unit(benchmark::kMillisecond);

void BM_ReglagesImpression(benchmark::State& state) {
  DemarrerReport();
  QTemporaryDir dossier;
  Registre::DefinirFichierReglages(DepuisQString(dossier.filePath(QStringLiteral("registre.ini"))));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  // The saved settings live in the print dispatcher's table, which the
  // program makes when it starts.
  WinImpression::CreerTableParametres();
  TParametresImpression p;
  TReglagesImprimante r;
  r.Numero = 4020200;
  r.TitrePage = "Liste des cours";
  ParametresImpression::EcrireReglages(p, r);
  ParametresImpression::Ecrire(4020200, p);
  for (auto _ : state) {
    const auto lu = ParametresImpression::Lire(4020200);
    if (!lu) {
      state.SkipWithError("record");
      break;
    }
    TReglagesImprimante relu = ParametresImpression::LireReglages(*lu);
    relu.Portrait = !relu.Portrait;
    TParametresImpression e = *lu;
    ParametresImpression::EcrireReglages(e, relu);
    ParametresImpression::Ecrire(4020200, e);
  }
  WinImpression::DetruireTableParametres();
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}
BENCHMARK(BM_ReglagesImpression)->Unit(benchmark::kMicrosecond);

// The panel's restore of a print number's record into its controls and the
// report, and its save.
void BM_PanneauReglages(benchmark::State& state) {
  DemarrerReport();
  QTemporaryDir dossier;
  Registre::DefinirFichierReglages(DepuisQString(dossier.filePath(QStringLiteral("registre.ini"))));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  XeSkinImprimante::Services().Polices = [] {
    return std::vector<std::string>{"Arial", "Courier", "Times New Roman"};
  };
  WinImpression::CreerTableParametres();
  TQRVCLReport report;
  TXeSkinImprimante panneau;
  panneau.Etat = &report;
  panneau.DefinirNumeroImpression(4020201);
  panneau.SetA_TitrePage("Liste des cours");
  panneau.SetImprimerTraitSeparation(true);
  for (auto _ : state) {
    panneau.RestaurerParametres();
    panneau.EnregistrerParametres();
  }
  if (!ParametresImpression::Lire(4020201)) state.SkipWithError("record");
  WinImpression::DetruireTableParametres();
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}
BENCHMARK(BM_PanneauReglages)->Unit(benchmark::kMicrosecond);

void BM_ReportPagesGif(benchmark::State& state) {
  DemarrerReport();
  TListe l;
  if (!l.Preparer()) state.SkipWithError("Preparer");
  for (auto _ : state) {
    if (!l.report.ExporterPagesEnImages()) state.SkipWithError("GIF");
    l.report.SupprimerImagesTemporaires();
  }
  state.counters["pages"] = l.report.NombrePages;
}
BENCHMARK(BM_ReportPagesGif)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zem
