// The planning display of the 160 teachers of the generator's lycée, by
// resource, painted offscreen: the repaint of the whole display, and a
// scroll of one column followed by its repaint. Each must stay well under a
// frame at 60 Hz (16.7 ms). The counters give the teachers shown and the
// blocks of the day; an error is reported when the planning does not show
// the 160 teachers.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "BancListes.h"
#include "app/FicAffichageZEM.h"
#include "app/noyau/ListeModulesApp.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Modules.h"
#include "model/resources/WinAffPlanning.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "ui/grids/ListeModules.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/grids/planning/ListeModulesEcrans.h"
#include "ui/skin/ListeModulesEcrans.h"

namespace zem {
namespace {

namespace AP = WinAffPlanning;

struct TLigneBanc {
  std::uint32_t Element;
  std::uint32_t Ressource;
};

// The lycée in base 0, its teachers the list on display, the planning shown
// on Monday in a display of 1100 x 700 pixels.
struct PlanningLycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  TLigneBanc* Lignes = nullptr;
  TCompositionAffichage Composition;
  TFicheAffPlanning* Fiche = nullptr;

  PlanningLycee() {
    bancs::Application();
    Modules::Initialiser(
        Modules::Concatener({ModulesGrilles(),
                             ModulesControles(),
                             ModulesControlesEcrans(),
                             ModulesHabillageEcrans(),
                             ModulesApp(),
                             {{"FicAffichageZEM", FicAffichageZEM::Initialiser, nullptr}},
                             ModulesPlanningEcrans()}));
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    Xi::Creer(Lignes, 0, sizeof(TLigneBanc), 1);
    Xi::DefinirIndex(Lignes, 1, 1, false);
    Xi::DefinirSegment(Lignes, 1, 1, &Lignes->Element, 4, Comparai::ComparaisonCardinaux);
    std::uint32_t element = 0;
    for (const std::uint32_t p : Base.Professeurs) {
      *Lignes = {++element, p};
      Xi::Inserer(Lignes);
    }
    AP::Services.GenreListeCourante = [] { return AP::ListeProfesseurs; };
    AP::Services.ListeCourante = [this] {
      AP::TListeAffichee liste;
      liste.Lignes = Lignes;
      liste.IndexTri = 1;
      liste.Lire = [](const void* l) {
        const auto& ligne = *static_cast<const TLigneBanc*>(l);
        return AP::TLigneListe{ligne.Element, ligne.Ressource, TGenreRessource::Professeur};
      };
      return liste;
    };
    Composition.GenreListe = AP::ListeProfesseurs;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fiche = new TFicheAffPlanning;
    Fiche->resize(1100, 700);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
  }

  int Blocs() const {
    int n = 0;
    for (int i = 0; i < Fiche->GrillePlanning->NombreLignes(); ++i)
      n += static_cast<int>(Fiche->GrillePlanning->Ligne(i).Blocs().size());
    return n;
  }
};

PlanningLycee& LePlanning() {
  static PlanningLycee p;
  return p;
}

// The whole display repainted.
void BM_RepeindrePlanning(benchmark::State& state) {
  PlanningLycee& p = LePlanning();
  p.Fiche->GrillePlanning->SetCoinHautGauche({0, 0});
  QImage image(p.Fiche->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    p.Fiche->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  const int colonnes = p.Fiche->GrillePlanning->ColCount();
  if (colonnes != static_cast<int>(p.Base.Professeurs.size()) || colonnes != 160)
    state.SkipWithError("the planning does not show the 160 teachers");
  state.counters["teachers"] = colonnes;
  state.counters["blocks"] = p.Blocs();
}
BENCHMARK(BM_RepeindrePlanning)->Unit(benchmark::kMicrosecond);

// One column further (back to the start at the end), then the repaint.
void BM_DefilerPlanning(benchmark::State& state) {
  PlanningLycee& p = LePlanning();
  TGrillePlanning& g = *p.Fiche->GrillePlanning;
  QImage image(p.Fiche->size(), QImage::Format_RGB32);
  const int fin = std::max(g.ColCount() - g.VisibleCol(), 1);
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % fin;
    g.SetCoinHautGauche({x, 0});
    p.Fiche->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  g.SetCoinHautGauche({0, 0});
  state.counters["teachers seen"] = g.VisibleCol();
}
BENCHMARK(BM_DefilerPlanning)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zem
