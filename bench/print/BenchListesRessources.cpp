// The list prints of the data work group on the generated lycée: the rows
// of the courses list, every course column printed, each course on its
// lines and kept on its page (under 400 ms); the courses list's print form
// written to a PDF (under 8 s); the rows of the students list sorted by the
// print's two keys (under 300 ms); the rows of the classes list, the parts
// unfolded and the statistics read from the base's (under 200 ms); the
// peak memory of the process (under 200 MB) beside the PDF's.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/print/LyceeListes.h"
#include "bench/support/Memoire.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "tests/generateur/Generateur.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/ListeModulesNoyau.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceCoursListe.h"
#include "print/lists/ListeModulesImpressions.h"
#include "print/lists/WinImpRessourceClasseListe.h"
#include "print/lists/WinImpRessourceCoursListe.h"
#include "print/lists/WinImpRessourceEleveListe.h"
#include "solver/base/StatistiquesDeLaBase.h"
#include "app/noyau/ListeModulesApp.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "ui/groups/ListeModules.h"
#include "ui/lists/ListeModules.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/resources/classes/ListeModules.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace {

using namespace zem;
namespace LC = WinImpListeColonneImpression;
namespace RCoL = WinImpRessourceCoursListe;
namespace RCL = WinImpRessourceClasseListe;
namespace REL = WinImpRessourceEleveListe;
namespace AC = WinAffClasse;

// The print forms are widgets: the application is a widgets' one.
void ApplicationEcrans() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "print_listes_ressources_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
}

void ToutImprimer(std::uint8_t genre) {
  for (const std::uint32_t n : LC::RecordsParRang(RCoL::GroupeDonnees, genre))
    WinColon::Table()->Article(n)->Options |= LC::BitOffert | LC::BitImprime;
}

struct Lycee {
  int Application = (ApplicationEcrans(), 0);
  banc::TLyceeListes Ecole{
      Modules::Concatener({ModulesNoyau(), ModulesControles(), ModulesApp(), ModulesListes(),
                           ModulesClasses(), ModulesGroupes(), ModulesControlesEcrans(),
                           ModulesHabillageEcrans(), ModulesListesEcrans(), ModulesImpression(),
                           ModulesImpressionsListes()}),
      Banc::Taille(generateur::Lycee(), generateur::College()), RCoL::GroupeDonnees};

  Lycee() {
    WinPreference::InfosBaseCourante().GererEleves = 1;
    // The classes' statistics as the program reads them for the classes list.
    AC::Services.Statistiques = [](std::uint8_t genre, std::uint32_t numero, AC::TStatistiquesClasse& c) {
      const TStatistiqueRessource* s = StatistiquesDeLaBase::Statistique(genre, numero);
      if (!s) return false;
      c = {.Trous = s->Trous, .TrousCourts = s->TrousCourts, .TrousMoyens = s->TrousMoyens,
           .TrousLongs = s->TrousLongs, .DureeTrousHeures = s->DureeTrousHeures,
           .DureeTrousReste = s->DureeTrousReste, .CoursIsoles = s->CoursIsoles,
           .DemiJournees = s->DemiJourneesLibres};
      return true;
    };
    for (const std::uint8_t genre : {RCoL::GenreImpression, RCL::GenreImpression, REL::GenreImpression})
      ToutImprimer(genre);
    AC::ListeDeployee = true;
    // The statistics counted once, as the classes list has done before a
    // print.
    RCL::TLignesImpClasse chauffe;
    RCL::ConstruireLignes(0, chauffe);
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The lines of a portrait A4 page of the courses' print.
int LignesParPage() {
  TQRVCLReport r;
  r.CoeffHauteurLigne = 1.2;
  r.LignesFixes = 1;
  r.CalculerLignesParPage();
  return static_cast<int>(r.LignesParPage);
}

void BM_LignesListeCours(benchmark::State& state) {
  LeLycee();
  const int parPage = LignesParPage();
  const RCoL::TColonnesImprimees colonnes = RCoL::ColonnesImprimees();
  std::size_t cours = 0;
  std::uint32_t n = 0;
  for (auto _ : state) {
    RCoL::TLignesImpCours lignes(parPage);
    n = RCoL::ConstruireLignes(0, parPage, colonnes, lignes);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  cours = RCoL::CoursDuChoix(0).size();
  if (n == 0 || !colonnes.Professeurs || !colonnes.Classes || !colonnes.Salles)
    state.SkipWithError("no course printed on its lines");
  state.counters["cours"] = static_cast<double>(cours);
  state.counters["lignes"] = n;
}
BENCHMARK(BM_LignesListeCours)->Unit(benchmark::kMillisecond);

// The form's own print: the rows built, every page drawn into the PDF.
void BM_ListeCoursEnPdf(benchmark::State& state) {
  LeLycee();
  const double avant = Banc::MemoireMaximaleMo();
  banc::PagesEnPdf(
      state, "zem-liste-cours",
      [](const std::string& pdf) -> std::uint32_t {
        TFicheImpRessourceCoursListe f;
        f.Imprimante->CocherTout(true);
        TQRVCLReport report;
        return f.PreparerReport(report) ? banc::Ecrire(report, pdf) : 0;
      },
      "the list was not written");
  state.counters["Mo_avant"] = avant;
  state.counters["Mo_apres"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_ListeCoursEnPdf)->Unit(benchmark::kMillisecond);

void BM_LignesListeEleves(benchmark::State& state) {
  LeLycee();
  REL::DefinirColonneTri(1, REL::ColClasse);
  REL::DefinirColonneTri(2, REL::ColNom);
  std::uint32_t n = 0;
  for (auto _ : state) {
    REL::TLignesImpEleve lignes;
    n = REL::ConstruireLignes(0, lignes);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  if (n == 0) state.SkipWithError("no student printed");
  state.counters["eleves"] = n;
}
BENCHMARK(BM_LignesListeEleves)->Unit(benchmark::kMillisecond);

void BM_LignesListeClasses(benchmark::State& state) {
  LeLycee();
  std::uint32_t n = 0;
  for (auto _ : state) {
    RCL::TLignesImpClasse lignes;
    n = RCL::ConstruireLignes(0, lignes);
    benchmark::DoNotOptimize(lignes.Nombre());
  }
  if (n == 0) state.SkipWithError("no class printed");
  state.counters["lignes"] = n;
  state.counters["Mo"] = Banc::MemoireMaximaleMo();
}
BENCHMARK(BM_LignesListeClasses)->Unit(benchmark::kMillisecond);

}  // namespace
