// The council print on the generated lycée's term (a council per class,
// placed by the councils' calculation, four presidents): the list with one
// list per teacher, the councils read from the base (goal under 200 ms);
// the table of slots by president on an A4 page, tried at its line heights
// and its widths measured (goal under 300 ms); the lines of every
// convocation, each council's people read from the base; every convocation
// printed to a PDF, as the print window's run lays it out (goal under 4 s).

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>


#include "bench/print/PdfBanc.h"
#include "bench/support/TailleBanc.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinPeriode.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpConseilsListeSessionEtConseil.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace {

using namespace zem;
namespace C = WinImpConseilsListeSessionEtConseil;

struct Trimestre {
  int Application = (Demarrer(), 0);
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  generateur::TSessionConseilsBanc Session;

  // The report measures its texts through Qt's fonts.
  static void Demarrer() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nom[] = "print_conseils_bench";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
  }

  Trimestre() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::SessionConseilsBanc(Session, &erreur))
      throw std::runtime_error("no council session: " + erreur);
    WinCalCn::CalculerConseils(Session.Session, nullptr);
    if (!WinSessionConseil::Unite().AllerA(Session.Session))
      throw std::runtime_error("the session is not there");
  }
};

Trimestre& LeTrimestre() {
  static Trimestre t;
  return t;
}

std::vector<TConseilImprime> Conseils() {
  std::vector<TConseilImprime> v;
  for (std::uint32_t c : C::ConseilsAImprimer(0, {}))
    v.push_back(C::DonneesConseil(c, WinPeriode::AnneeComplete));
  return v;
}

void BM_ListeParProfesseur(benchmark::State& state) {
  LeTrimestre();
  TOptionsConseils o;
  o.UneListeParProf = true;
  std::uint32_t lignes = 0;
  std::size_t conseils = 0;
  for (auto _ : state) {
    const std::vector<TConseilImprime> v = Conseils();
    TLignesListeConseils l(60);
    C::RemplirLignesListe(v, o, {}, l);
    lignes = l.Nombre();
    conseils = v.size();
  }
  if (lignes == 0) state.SkipWithError("no line printed");
  state.counters["conseils"] = static_cast<double>(conseils);
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ListeParProfesseur)->Unit(benchmark::kMillisecond);

void BM_Tableau(benchmark::State& state) {
  LeTrimestre();
  std::uint32_t lignes = 0;
  std::int32_t w3 = 0;
  bool prepare = false;
  for (auto _ : state) {
    TQRVCLReport report;
    report.LignesFixes = 1;
    const std::vector<TConseilImprime> v = Conseils();
    TLignesTableauConseils l;
    C::TLargeursTableau largeurs;
    prepare = C::PreparerLignesTableau(report, v, TOptionsConseils{}, l, largeurs);
    lignes = l.Nombre();
    w3 = largeurs.W3;
  }
  if (!prepare) state.SkipWithError("no council placed");
  state.counters["lignes"] = lignes;
  state.counters["largeur_president"] = w3;
}
BENCHMARK(BM_Tableau)->Unit(benchmark::kMillisecond);

void BM_Convocations(benchmark::State& state) {
  LeTrimestre();
  std::uint32_t lignes = 0;
  for (auto _ : state) {
    std::vector<TConvocationImprimee> v;
    for (std::uint32_t c : C::ConseilsAImprimer(0, {}))
      v.push_back(C::DonneesConvocation(c, WinPeriode::AnneeComplete, TOptionsConseils{}));
    TLignesConvocationConseils l(50);
    C::RemplirLignesConvocation(v, l);
    lignes = l.Nombre();
  }
  if (lignes == 0) state.SkipWithError("no convocation");
  state.counters["lignes"] = lignes;
}
BENCHMARK(BM_Convocations)->Unit(benchmark::kMillisecond);

void BM_ConvocationsEnPdf(benchmark::State& state) {
  LeTrimestre();
  TOptionsConseils& o = C::Options();
  const TOptionsConseils avant = o;
  o.ChoixImpression = 2;
  banc::PagesEnPdf(
      state, "zem-convocations",
      [](const std::string& pdf) {
        TQRVCLReport report;
        return banc::EcrireLignes(report, pdf, [](TQRVCLReport& r) {
          return FicImpConseilsListeSessionEtConseil::Preparer(r, 0);
        });
      },
      "the convocations were not written");
  o = avant;
}
BENCHMARK(BM_ConvocationsEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
