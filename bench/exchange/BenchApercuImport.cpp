// The import wizard's "Tout visualiser" on a file of 1 MB, painted: the
// check pass over every cell, the preview laid out and its first screen
// drawn. Its cost follows the cells the file holds, whatever the width of
// its lines: it stays under a second for rows of courses as for one line
// of 500,000 cells (of which the preview lays out the columns a field can
// take).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "exchange/text/FicImpor.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/ListeModulesEcrans.h"
#include "exchange/text/WinImportExport.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/store/ListeModulesEcrans.h"
#include "store/WinFichier.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem {
namespace {

constexpr std::size_t UnMega = 1 << 20;

void Application() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "exchange_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
}

// 1 MB of course rows (state.range(0) 0), or one line of 1 MB of cells
// separated by ";" (1).
std::string Fichier(bool large) {
  std::string t;
  t.reserve(UnMega + 100);
  for (int n = 1; t.size() < UnMega; ++n)
    t += large ? "x;" : std::to_string(n) + ";1;H;DUPONT Jean;MA;Mathématiques;4A+4B;S" +
                            std::to_string(n % 40) + "\n";
  return t;
}

void BM_ToutVisualiser(benchmark::State& state) {
  Application();
  generateur::TProgrammeDeBase programme(Modules::Concatener(
      {ModulesEchangeTexte(), ModulesControles(), ModulesControlesEcrans(),
       ModulesHabillageEcrans(), ModulesStoreEcrans(), ModulesEchangeTexteEcrans()}));
  generateur::NouvelleBase(0);
  VclDialogue::DefinirProcAfficherMessage(
      [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage b, QWidget*,
         std::int32_t, std::int32_t, std::int32_t, bool) {
        return VclDialogue::ReponseSansAffichage(b);
      });
  const std::string chemin =
      (std::filesystem::temp_directory_path() / "zem-bench-apercu-import.txt").string();
  {
    const std::string texte = Fichier(state.range(0) == 1);
    std::ofstream(chemin, std::ios::binary).write(texte.data(),
                                                  static_cast<std::streamsize>(texte.size()));
  }
  WinImportExport::ParametresImportExport().SeparateurChamps = ';';
  WinFichier::Services.ChoisirFichier = [&chemin](const WinFichier::TDialogueFichier&,
                                                  std::string& nom) {
    nom = chemin;
    return true;
  };
  TFicheImport fiche(0);
  fiche.CBChoixDonnees->setCurrentIndex(5);  // courses
  if (!fiche.QueryFormShow()) {
    state.SkipWithError("the wizard does not open the file");
    return;
  }
  fiche.FormShow();
  fiche.show();
  QImage image(fiche.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    fiche.CBToutVisualiser->setChecked(true);
    fiche.render(&image);
    state.PauseTiming();
    state.counters["lignes"] = fiche.LignesApercu();
    state.counters["colonnes"] = fiche.ColonnesApercu();
    fiche.CBToutVisualiser->setChecked(false);
    state.ResumeTiming();
  }
  WinFichier::Services.ChoisirFichier = nullptr;
  VclDialogue::DefinirProcAfficherMessage(nullptr);
  std::error_code erreur;
  std::filesystem::remove(chemin, erreur);
}
BENCHMARK(BM_ToutVisualiser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zem
