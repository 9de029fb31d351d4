// The two prints of the free-classes display on the generated lycée, a
// third of its classes extracted, one week, every reason and range, each
// course's state as the decided absences give it: the supervision
// timetable and the plannings of the classes without courses of the five
// days, each written to a PDF file (under 1 s each).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "features/absences/WinAbsen.h"
#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/resources/WinClasse.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/WinPermanenceClasse.h"
#include "print/plannings/WinPrSp1Permanences.h"
#include "print/plannings/WinPrSpe.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"

namespace {

using namespace zem;
namespace ICL = ImpressionsClassesLibres;

struct Lycee : banc::TEcoleGeneree {
  std::size_t Extraites = 0;
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesPlannings()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    WinEffectif::CalculerEffectifs();
    WinPermanenceClasse::Services.EtatCoursAPlace = [](std::uint32_t cours, std::int32_t place,
                                                        int semaine, std::uint8_t genre,
                                                        std::uint32_t ressource) {
      return WinAbsen::EtatCoursAPlace(cours, place, semaine, genre, ressource);
    };
    for (std::size_t i = 0; i < Base.Classes.size(); i += 3) {
      if (!Xi::AllerA(WinClasse::Unite().Handle(), Base.Classes[i])) continue;
      WinClasse::Unite().Tampon()->EstExtraite = true;
      if (Xi::Modifier(WinClasse::Unite().Handle())) ++Extraites;
    }
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

ICL::TAffichage Affichage() {
  ICL::TAffichage a;
  a.Semaine = 3;
  a.Motifs = 7;
  a.PlagesHoraires = 7;
  return a;
}

// Each iteration prints to a PDF file of its own folder; the pages the
// print drew are counted.
template <class F>
void EnPdf(benchmark::State& state, F imprimer) {
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  WinPrUtl::ContinuerApercu = true;
  for (auto _ : state) {
    ZemCanvasDestination().SetSurImprimante(true);
    imprimer();
    ZemCanvasDestination().SetSurImprimante(false);
  }
  unsetenv("ZEM_DOSSIER_PDF");
  state.counters["classes"] = static_cast<double>(LeLycee().Base.Classes.size());
  state.counters["extraites"] = static_cast<double>(LeLycee().Extraites);
}

void BM_GestionDesPermanencesEnPdf(benchmark::State& state) {
  LeLycee();
  ParametresClassesLibres::InitialiserParametresClassesLibres(false);
  TPermanenceClasse p;
  ICL::Calculer(p, Affichage());
  std::size_t plages = 0;
  for (int j = 0; j < WinPermanenceClasse::NombreJours(); ++j)
    plages += WinPrSp1::PlagesDuJour(p, j, 0, WinPermanenceClasse::PlacesParJour() - 1).size();
  if (plages == 0) state.SkipWithError("the week holds no study-hall range to draw");
  EnPdf(state, [] { WinPrSp1::ImprimerPermanences(Affichage()); });
  state.counters["plages"] = static_cast<double>(plages);
}
BENCHMARK(BM_GestionDesPermanencesEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClassesSansCoursEnPdf(benchmark::State& state) {
  LeLycee();
  namespace SP = ParametresPlanningsParticuliers;
  SP::InitialiserParametres(false);
  // The five days of the week.
  for (std::size_t d = 0; d < 7; ++d) SP::Parametres.Jours[d][SP::IndiceParametres] = d < 5;
  EnPdf(state, [] {
    WinPrSpe::PagesImprimees = 0;
    WinPrSpe::Imprimer(Affichage());
  });
  if (WinPrSpe::PagesImprimees == 0) state.SkipWithError("no page of classes without courses was drawn");
  state.counters["pages"] = WinPrSpe::PagesImprimees;
}
BENCHMARK(BM_ClassesSansCoursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
