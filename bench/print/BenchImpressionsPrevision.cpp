// The forecast's prints on the generated lycée (its 12 formations, 90
// planned classes and their services): the services of every formation,
// one list each (goal under 200 ms); the planned classes' services, their
// rows rebuilt class by class (under 1.5 s); the distribution over the
// formations, the TRMD table and the structure's cost, each from its
// display's computed table (under 50 ms each); the classes' services to a
// PDF file (under 3 s).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "forecast/impressions/FicImpStructureClassesPRVServices.h"
#include "forecast/impressions/ListeModulesImpressions.h"
#include "forecast/impressions/WinImpCoutStructurePRV.h"
#include "forecast/impressions/WinImpRepartitionClassePrev.h"
#include "forecast/impressions/WinImpStructureClassesPRVServices.h"
#include "forecast/impressions/WinImpStructureMEFServices.h"
#include "forecast/impressions/WinImpStructureTRMDListe.h"
#include "forecast/ui/ListeModulesEcrans.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/XeConstantes.h"
#include "model/UniteTable.h"
#include "model/forecast/WinClassePrev.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "print/framework/VclQrReport.h"

namespace {

using namespace zem;

// For the counts, the collège given a few formations and planned classes.
generateur::TTaille Comptee() {
  generateur::TTaille t = generateur::College();
  // The small size handed to Banc::Taille below. Formations and ClassesPrev must stay above zero,
  // because the Prevision constructor throws when either list comes out empty.
  t.Formations = 3;
  t.RelationsParFormation = 5;
  t.ClassesPrev = 6;
  return t;
}

// A widgets application, and the program's application object whose
// colours the prints take (made first: the end steps it registers must
// outlive the school).
void Demarrer() {
  // Later calls do nothing once a QApplication exists. On the first call the class is registered
  // before Instance() is asked for, and the Qt application comes last.
  if (QApplication::instance()) return;
  TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
  TApplicationCorvane::Instance();
  banc::DemarrerApplication<QApplication>();
}

// The base class is built first, so the modules and the generated school are in place when the
// constructor body walks the tables. The three vectors hold record numbers, not copies of the
// records, and serve only as long as those records stay in the tables.
struct Prevision : banc::TEcoleGeneree {
  std::vector<std::uint32_t> Mefs, Classes, Niveaux;
  Prevision()
      : TEcoleGeneree(Modules::Concatener({ModulesPrevisionEcrans(), ModulesPrevisionImpressions()}),
                      Banc::Taille(generateur::Lycee(), Comptee()), &Demarrer) {
    // The number comes from the table's current record, so it has to be taken inside the callback.
    // Returning false lets the walk go on to the next record.
    WinMEF::Unite().Parcourir(WinMEF::IndexCodes, [this] {
      Mefs.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
    WinClassePrev::Unite().Parcourir(WinClassePrev::IndexNom, [this] {
      // Records without a name are passed over, so Classes can be shorter than the table.
      if (!WinClassePrev::NomClassePrevCourante().empty()) Classes.push_back(WinClassePrev::Unite().NumeroCourant());
      return false;
    });
    WinNiveau::Unite().Parcourir(0, [this] {
      Niveaux.push_back(WinNiveau::Unite().NumeroCourant());
      return false;
    });
    // With an empty list the service benchmarks would time loops that build nothing and still
    // report a figure, so the run stops here instead.
    if (Mefs.empty() || Classes.empty()) throw std::runtime_error("no formation or no planned class generated");
  }
};

// Built on the first call and shared by the benchmarks after it. Each one calls this ahead of its
// timed work, which keeps the generation of the school out of the figures.
Prevision& LaPrevision() {
  static Prevision p;
  return p;
}

void BM_ServicesDesFormations(benchmark::State& state) {
  Prevision& p = LaPrevision();
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    // The row store and the lengths are made anew in each pass, so no rows pile up from one pass
    // to the next; making and freeing them is part of the time.
    WinImpStructureMEFServices::TLignesServicesMEF l(60);
    WinImpStructureMEFServices::TLongueurs longueurs;
    WinImpStructureMEFServices::ConstruireLignes(p.Mefs, {}, {}, jeu, false, l, longueurs);
    lignes = l.Nombre();
  }
  state.counters["formations"] = static_cast<double>(p.Mefs.size());
  // The count of the last pass, not a sum over the passes.
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ServicesDesFormations)->Unit(benchmark::kMillisecond);

void BM_ServicesDesClassesPrev(benchmark::State& state) {
  Prevision& p = LaPrevision();
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    WinImpStructureClassesPRVServices::TLignesServicesClasses l(60);
    WinImpStructureClassesPRVServices::TLongueurs longueurs;
    WinImpStructureClassesPRVServices::ConstruireLignes(p.Classes, {}, jeu, l, longueurs);
    lignes = l.Nombre();
  }
  state.counters["classes"] = static_cast<double>(p.Classes.size());
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ServicesDesClassesPrev)->Unit(benchmark::kMillisecond);

void BM_RepartitionClassesPrev(benchmark::State& state) {
  LaPrevision();
  // Computed once before the loop and const, so the time covers only turning the table into rows.
  const TMefsClassesPrev table({}, 0);
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    WinImpRepartitionClassePrev::TLignesRepartition l(40);
    WinImpRepartitionClassePrev::ConstruireLignes(table, 3, l);
    lignes = l.Nombre();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_RepartitionClassesPrev)->Unit(benchmark::kMillisecond);

void BM_TableauTRMD(benchmark::State& state) {
  LaPrevision();
  TPrevisionTRMD prevision;
  prevision.Calculer();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    WinImpStructureTRMDListe::TLignesTRMD l;
    WinImpStructureTRMDListe::ConstruireLignes(prevision, 6000, 300, l);
    lignes = l.Nombre();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_TableauTRMD)->Unit(benchmark::kMillisecond);

void BM_CoutStructure(benchmark::State& state) {
  Prevision& p = LaPrevision();
  TCoutStructure cout;
  // Calculer takes no argument: the levels to cost are set on the object before the call.
  cout.NiveauxCalcules = p.Niveaux;
  cout.Calculer();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    WinImpCoutStructurePRV::TLignesImpCout l(60);
    // The colour set is fetched in each pass here, so its cost is in the time, while the two
    // services benchmarks fetch it once beforehand.
    WinImpCoutStructurePRV::ConstruireLignes(cout, 3, false, XeConstantes::JeuCouleurs(0), l);
    lignes = l.Nombre();
  }
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_CoutStructure)->Unit(benchmark::kMillisecond);

void BM_ServicesDesClassesPrevEnPdf(benchmark::State& state) {
  Prevision& p = LaPrevision();
  // There is no loop over state here: PagesEnPdf receives it with the callback that writes one
  // file to the given path. Capturing p by reference holds because it refers to the static object
  // in LaPrevision.
  banc::PagesEnPdf(
      state, "zem-services-classes-prev",
      [&p](const std::string& pdf) {
        TQRVCLReport report;
        // The rows are prepared by the inner callback on a report made for this call, so building
        // them belongs to the work of each file, unlike in BM_ServicesDesClassesPrev, which stops
        // at the rows.
        return banc::EcrireLignes(report, pdf, [&p](TQRVCLReport& r) {
          return FicImpStructureClassesPRVServices::PreparerLignes(r, p.Classes, {});
        });
      },
      "the classes' services were not written");
}
BENCHMARK(BM_ServicesDesClassesPrevEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
