// The absence planning of one day on the generated lycée: 60 classes each
// losing its courses of the first day, 12 a grid, drawn through the absence
// planning print run to a PDF file (under 1 s).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/print/EcoleGeneree.h"
#include "bench/support/TailleBanc.h"
#include "features/absences/WinAbsen.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/resources/WinClasse.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ListeModulesPlannings.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/WinPrPla.h"
#include "print/plannings/WinPrSp1.h"
#include "tests/generateur/Generateur.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

// Builds one generated school, gathers the lost courses of its classes before the timed loop, then
// times a single print of them. CoursPerdus hands back the planning entries and, through its
// second argument, how many classes gave at least one; the benchmark derives the expected page
// count from that number. The planning's settings, the chosen weeks, the PDF folder and the canvas
// destination are global state, so they are set before the run that reads them.
struct Lycee : banc::TEcoleGeneree {
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages(), ModulesPlannings(),
                                           {{"WinPrSp1", WinPrSp1::Initialiser, nullptr}}}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    WinEffectif::CalculerEffectifs();
  }
};

// The courses of the first day of up to 60 classes, every one lost.
std::vector<TEntreePlanningAbsences> CoursPerdus(const std::vector<std::uint32_t>& classes,
                                                 std::size_t& nombreClasses) {
  const std::int32_t P = U::PlacesDuJour();
  std::vector<TEntreePlanningAbsences> entrees;
  nombreClasses = 0;
  for (std::uint32_t c : classes) {
    // The limit is on classes that gave an entry, not on classes visited: one with nothing on the
    // first day doesn't use up a place among the 60.
    if (nombreClasses == 60) break;
    const std::string nom = WinClasse::Unite().Vue().Si(c)->Nom.str();
    const std::size_t avant = entrees.size();
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        U::GenreClasse, c, WinCours::Enseignement,
        [&](void*) {
          TCours k{};
          const std::uint32_t n = WinCours::Unite().NumeroCourant();
          // The copy comes first because k holds only zeros until it succeeds. Place is tested for
          // a negative value before the division, which truncates towards zero: with P = 10, a
          // Place of -1 would give day 0 and pass for a first-day course.
          if (WinCours::Unite().CopierArticle(n, &k) && WinCours::EstPlace(k.Etat) && k.Place >= 0 &&
              k.Place / P == 0 && k.Parente != WinCours::CoursFils) {
            TEntreePlanningAbsences e;
            e.Classe = e.Ressource = c;
            e.NomClasse = e.NomRessource = nom;
            e.Cours = n;
            e.PlaceDebut = k.Place % P;
            // The last place is inclusive: a course at place 4 with a Duree of 2 runs from 4 to 5.
            e.PlaceFin = e.PlaceDebut + k.Duree - 1;
            entrees.push_back(e);
          }
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
    if (entrees.size() > avant) ++nombreClasses;
  }
  return entrees;
}

void BM_PlanningAbsencesDUnJourEnPdf(benchmark::State& state) {
  static Lycee lycee;
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  std::size_t classes = 0;
  const std::vector<TEntreePlanningAbsences> entrees = CoursPerdus(lycee.Base.Classes, classes);
  ParametresPlanningAbsences::ParametresParDefaut(false);
  WinAbsen::SemainesPlanningAbsences.Inclure(1);
  U::ContinuerApercu = true;
  for (auto _ : state) {
    ZemCanvasDestination().SetSurImprimante(true);
    // Zeroed inside the loop so that the count checked below is that of one run.
    WinPrPla::PagesImprimees = 0;
    WinPrSp1::Imprimer(entrees, 0, true);
    ZemCanvasDestination().SetSurImprimante(false);
  }
  unsetenv("ZEM_DOSSIER_PDF");
  // Twelve classes a grid, rounded up: 60 classes give 71 / 12 = 5 pages, 25 give 36 / 12 = 3.
  if (WinPrPla::PagesImprimees != static_cast<std::int32_t>((classes + 11) / 12))
    state.SkipWithError("a page of the absence planning was not drawn");
  state.counters["classes"] = static_cast<double>(classes);
  state.counters["base"] = static_cast<double>(lycee.Base.Classes.size());
  state.counters["cours"] = static_cast<double>(entrees.size());
  state.counters["pages"] = WinPrPla::PagesImprimees;
  ParametresPlanningAbsences::Parametres = {};
}
BENCHMARK(BM_PlanningAbsencesDUnJourEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
