// The planning of a disciplinary pole on the generator's large lycée: a pole
// of 30 of its teachers shown over the five days of the week in a display of
// 1100 x 700 pixels, offscreen; each refresh rebuilds the grid's rows (every
// teacher's timetable over the days shown). Target: under 100 ms. An error
// is reported when the planning does not show the pole's teachers. Beside the
// tests (counts only) the collège and a pole of 20 of its teachers.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "app/noyau/ListeModulesApp.h"
#include "bench/support/TailleBanc.h"
#include "framework/Modules.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/ListeModules.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"
#include "ui/resources/replacements/ecrans/FicAffPlanningPoleDisciplinaire.h"
#include "ui/resources/replacements/ecrans/ListeModulesPoles.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem {
namespace {

namespace AP = WinAffPoleDisciplinaire;

// The offscreen application the display needs, made once.
void ApplicationPole() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nom[] = "ui_poles_bench";
  static char* argv[] = {nom, nullptr};
  new QApplication(argc, argv);
  vclliste::Initialiser();
}

constexpr std::size_t ProfesseursDuPole = Banc::Taille<std::size_t>(30, 20);

struct PlanningPoleLycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  TFicheAffPlanningPoleDisciplinaire* Fiche = nullptr;

  PlanningPoleLycee() {
    ApplicationPole();
    Modules::Initialiser(Modules::Concatener(
        {ModulesGrilles(),
         ModulesControles(),
         ModulesControlesEcrans(),
         ModulesHabillageEcrans(),
         ModulesApp(),
         {{"FicAffichageZEM", FicAffichageZEM::Initialiser, nullptr},
          {"WinAffPoleDisciplinaire", AP::Initialiser, AP::Finaliser}},
         ModulesPolesEcrans()}));
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!AP::CreerPole("Banc"))
      throw std::runtime_error("the pole was not made");
    const std::uint32_t pole = WinPoleDisciplinaire::PoleDisciplinaireSelectionne;
    std::vector<std::uint32_t> membres;
    for (const std::uint32_t p : Base.Professeurs)
      if (membres.size() < ProfesseursDuPole) membres.push_back(p);
    AP::DefinirProfesseursDuPole(pole, membres);
    AP::JoursPole = {0, 4, 5};
    Fiche = new TFicheAffPlanningPoleDisciplinaire;
    Fiche->resize(1100, 700);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
  }
};

PlanningPoleLycee& LePlanningPole() {
  static PlanningPoleLycee p;
  return p;
}

void BM_PlanningPoleDeTrenteProfesseurs(benchmark::State& state) {
  PlanningPoleLycee& p = LePlanningPole();
  for (auto _ : state) p.Fiche->Actualiser(0);
  const int lignes = p.Fiche->Grille->RowCount();
  if (lignes != static_cast<int>(ProfesseursDuPole) || p.Fiche->Grille->isHidden())
    state.SkipWithError("the planning does not show the pole's teachers");
  state.counters["teachers"] = lignes;
  state.counters["columns"] = p.Fiche->Grille->ColCount();
}
BENCHMARK(BM_PlanningPoleDeTrenteProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zem
