// The course-start report and the school-year calendar on the generated
// lycée (160 teachers, 2,500 courses, 200 absences): the report of one day
// (under 30 ms); the print of a five-week range, its lines built (under 1 s)
// and written to a PDF (under 5 s); the calendar, one table per month and
// one column per month, written to a PDF (under 1 s).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/noyau/WinApplicationZem.h"
#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ListeModules.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpEtatDebutCours.h"
#include "print/lists/WinAffEtatDebutCours.h"
#include "print/plannings/FicImpCalendrier.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/lists/ListeModules.h"
#include "ui/resources/rooms/ListeModules.h"
#include "ui/resources/teachers/ListeModules.h"

namespace {

using namespace zem;
namespace E = WinAffEtatDebutCours;
namespace I = FicImpEtatDebutCours;
namespace C = FicImpCalendrier;

struct Lycee {
  int Application = (Demarrer(), 0);
  generateur::TProgrammeDeBase Programme{Modules::Concatener(
      {ModulesImpression(), ModulesListes(), ModulesSalles(), ModulesProfesseurs(),
       {{"WinAffEtatDebutCours", &E::Initialiser, nullptr},
        {"FicImpEtatDebutCours", &I::Initialiser, nullptr},
        {"FicImpCalendrier", &C::Initialiser, &C::Finaliser}}})};
  generateur::TBaseGeneree Base;
  // The sixth Monday of the year.
  TDateTime Lundi = 0;

  // A widgets application: the prints' modules start the settings panel's;
  // the program's application object, whose colours the course-start print
  // takes.
  static void Demarrer() {
    if (QApplication::instance()) return;
    // Made now, not at the first print: the program's end steps it registers
    // must outlive the lycée, whose end runs them.
    TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
    TApplicationCorvane::Instance();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "print_etat_debut_cours_bench";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
  }

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    // Replacements earlier in the day than the substitutes' own courses,
    // from the fifth week: the report's rows that take the absent
    // colleague's rooms.
    if (!generateur::RemplacementsEtJourFerie(Base, 12))
      throw std::runtime_error("the replacements were refused");
    Lundi = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 35;
    while (DayOfWeek(Lundi) != 2) Lundi += 1;
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void BM_EtatDebutCoursDUnJour(benchmark::State& state) {
  Lycee& l = LeLycee();
  TEtatDebutCours etat;
  std::size_t lignes = 0;
  for (auto _ : state) {
    E::CalculerEtatDebutCours(etat, true, false, E::ChoixTous, l.Lundi);
    lignes = etat.NombreLignes();
    benchmark::DoNotOptimize(lignes);
  }
  E::LibererEtatDebutCours(etat);
  if (lignes == 0) state.SkipWithError("no teacher starts that day");
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_EtatDebutCoursDUnJour)->Unit(benchmark::kMillisecond);

const int Semaines = Banc::Taille(5, 1);

void BM_EtatDebutCoursCinqSemainesLignes(benchmark::State& state) {
  Lycee& l = LeLycee();
  TEtatDebutCours etat;
  std::uint32_t lignes = 0, jours = 0;
  for (auto _ : state) {
    TLignesImpression<TLigneImpEtatDebutCours> v(60);
    if (!I::ConstruireLignes(v, etat, l.Lundi, l.Lundi + 7 * Semaines - 1, {true, "Signature"},
                             false)) {
      state.SkipWithError("the lines were refused");
      break;
    }
    lignes = v.Nombre();
    jours = 0;
    for (std::uint32_t n = 1; n <= v.Nombre(); ++n)
      if (v[n].Tag == "DateEtJour" && v[n].TexteJour.find('(') == std::string::npos) ++jours;
  }
  E::LibererEtatDebutCours(etat);
  state.counters["lignes"] = lignes;
  state.counters["jours"] = jours;
}
BENCHMARK(BM_EtatDebutCoursCinqSemainesLignes)->Unit(benchmark::kMillisecond);

void BM_EtatDebutCoursCinqSemainesEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  banc::PagesEnPdf(
      state, "zem-etat-debut-cours",
      [&l](const std::string& pdf) {
        TQRVCLReport report;
        return banc::EcrireLignes(report, pdf, [&l](TQRVCLReport& r) {
          return I::Preparer(r, l.Lundi, l.Lundi + 7 * Semaines - 1, {true, "Signature"});
        });
      },
      "the course-start print was not written");
}
BENCHMARK(BM_EtatDebutCoursCinqSemainesEnPdf)->Unit(benchmark::kMillisecond);

// arg 0: one table per month; 1: one column per month, four copies.
void BM_CalendrierEnPdf(benchmark::State& state) {
  LeLycee();
  C::TParametres p;
  p.ColonneParMois = state.range(0) == 1;
  p.NumeroSemaine = p.Quinzaine = !p.ColonneParMois;
  p.CalendriersParPage = p.ColonneParMois ? 3 : 0;
  banc::PagesEnPdf(
      state, "zem-calendrier",
      [&p](const std::string& pdf) -> std::uint32_t {
        TQRVCLReport report;
        report.ImprimeEnteteDePage = false;
        report.Portrait = !p.ColonneParMois;
        const std::uint32_t pages =
            banc::EcrireLignes(report, pdf, [&p](TQRVCLReport& r) { return C::Preparer(r, p); });
        return pages == 1 ? pages : 0;
      },
      "the calendar was not written on one page");
}
BENCHMARK(BM_CalendrierEnPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
