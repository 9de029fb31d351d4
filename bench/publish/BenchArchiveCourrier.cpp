// Cost of the archive of the letters sent over a school year of 5,000
// letters to the students of the generated collège (500 in the build for
// the counts): the rows and totals of the students and the year (goal:
// under 100 ms), both sort keys (under 50 ms), a level applied (under
// 10 ms), and the print of the year's rows, every level expanded, written
// to a PDF file (under 10 s).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/TailleBanc.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/VclQrReport.h"
#include "publish/letters/ListeModules.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/ecrans/FicImpArchiveCourrier.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ChaineQt.h"

namespace {

using namespace zem;
namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;

const std::uint32_t NombreLettres = Banc::Taille(5000u, 500u);

struct Annee {
  generateur::TProgrammeDeBase Programme{[] {
    std::vector<Modules::TModule> m = ModulesDessin();
    for (const Modules::TModule& l : ModulesLettres()) m.push_back(l);
    m.push_back({"VclQrReport", VclQrReport::Initialiser, nullptr});
    return m;
  }()};
  generateur::TBaseGeneree Base;
  TDateTime Debut = 0, Fin = 0;

  Annee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::College(), Base, &erreur))
      throw std::runtime_error("the collège was not generated: " + erreur);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    Debut = infos.DateDebutAnnee;
    Fin = infos.DateFinAnnee;
    const double jours = Fin - Debut;
    // The letters spread over the year and the students, a few per student.
    for (std::uint32_t i = 0; i < NombreLettres; ++i) {
      const std::uint32_t eleve = Base.Eleves[(i * 7) % Base.Eleves.size()];
      if (!CE::CreerCourrierEnvoye(CE::GenreEleve, static_cast<std::uint8_t>(i % 3), eleve,
                                   Debut + jours * i / NombreLettres, "",
                                   std::to_string(10000000 + i) + ".ACO", 0))
        throw std::runtime_error("a sent letter was refused");
    }
  }
};

// Freed at the end of main: once the statics are destroyed, the modules'
// list its program stops is gone.
std::unique_ptr<Annee> annee;
Annee& LAnnee() {
  if (!annee) annee = std::make_unique<Annee>();
  return *annee;
}

void BM_LignesEtTotaux(benchmark::State& state) {
  Annee& a = LAnnee();
  for (auto _ : state) A::RemplirTableArchive(CE::GenreEleve, a.Debut, a.Fin);
  std::uint32_t lettres = 0;
  for (bool encore = Xi::Premier(A::TableArchive(), 0); encore;
       encore = Xi::Suivant(A::TableArchive(), 0))
    if (A::TableArchive()->EstCourrier) ++lettres;
  state.counters["lignes"] = static_cast<double>(Xi::NombreArticles(A::TableArchive()));
  state.counters["lettres"] = lettres;
  state.counters["envoyes"] = CE::Unite().Vue().Nombre();
  if (lettres != NombreLettres) state.SkipWithError("a letter is missing from the rows");
}
BENCHMARK(BM_LignesEtTotaux)->Unit(benchmark::kMillisecond);

void BM_ClesDeTri(benchmark::State& state) {
  Annee& a = LAnnee();
  A::RemplirTableArchive(CE::GenreEleve, a.Debut, a.Fin);
  // Each turn sorts by other columns, so that every row gets new keys.
  const char* const colonnes[2][2] = {{"ColArcDateCourrier", "ColArcEleve"},
                                      {"ColArcLibelleModele", "ColArcClasse"}};
  std::size_t tour = 0;
  for (auto _ : state) {
    const auto& c = colonnes[tour++ % 2];
    A::CalculerClesTri(CE::GenreEleve, A::NumeroColonne(CE::GenreEleve, c[0]),
                       A::NumeroColonne(CE::GenreEleve, c[1]));
  }
}
BENCHMARK(BM_ClesDeTri)->Unit(benchmark::kMillisecond);

void BM_Niveau(benchmark::State& state) {
  Annee& a = LAnnee();
  A::RemplirTableArchive(CE::GenreEleve, a.Debut, a.Fin);
  std::uint32_t niveau = 0;
  for (auto _ : state) A::AppliquerNiveau(niveau++ % 4);
  A::AppliquerNiveau(1);
  state.counters["classes"] = A::NombreVisibles();
}
BENCHMARK(BM_Niveau)->Unit(benchmark::kMillisecond);

void BM_ImpressionPdf(benchmark::State& state) {
  Annee& a = LAnnee();
  A::RemplirTableArchive(CE::GenreEleve, a.Debut, a.Fin);
  A::AppliquerNiveau(3);
  TInfosImpressionArchive infos;
  infos.Niveau = 3;
  infos.NombreLignes = A::NombreVisibles();
  infos.Debut = a.Debut;
  infos.Fin = a.Fin;
  QTemporaryDir dossier;
  const std::string pdf = DepuisQString(dossier.filePath(QStringLiteral("archive.pdf")));
  for (auto _ : state) {
    TQRVCLReport report;
    const int n = FicImpArchiveCourrier::PreparerLignes(report, infos);
    if (n <= 0 || !report.Preparer(static_cast<std::uint32_t>(n)) || !report.EcrirePdf(pdf))
      state.SkipWithError("the print was not written");
  }
  state.counters["lignes"] = infos.NombreLignes;
}
BENCHMARK(BM_ImpressionPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  annee.reset();
  return 0;
}
