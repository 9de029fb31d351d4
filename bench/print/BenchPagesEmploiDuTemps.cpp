// Whole timetable pages of the generated lycée drawn through the print run
// to a PDF file: the 160 teachers one a page with their totals line and
// groups' legend (under 8 s), the 90 classes with their teaching team
// (under 8 s), the 2,000 students one a page, each over his class's grid
// (under 60 s), the teachers four a page (under 5 s); the resident memory
// flat over a run (no page kept).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/print/EcoleGeneree.h"
#include "bench/support/Memoire.h"
#include "bench/support/TailleBanc.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "print/EmploisDuTempsDeTest.h"
#include "print/framework/ListeModulesDessin.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace U = WinPrUtl;

struct Lycee : banc::TEcoleGeneree {
  Lycee()
      : TEcoleGeneree(Modules::Concatener({ModulesDessin(), ModulesPages()}),
                      Banc::Taille(generateur::Lycee(), generateur::College())) {
    WinEffectif::CalculerEffectifs();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The resources (each over its student where Eleves gives one) printed to
// a PDF file in the slot's settings as Regler leaves them.
template <class R>
void ImprimerEnPdf(benchmark::State& state, std::uint8_t Genre, std::uint8_t Slot,
                   const std::vector<std::uint32_t>& Ressources,
                   const std::vector<std::uint32_t>& Eleves, R Regler, int FeuillesAttendues) {
  QTemporaryDir dossier;
  setenv("ZEM_DOSSIER_PDF", QFile::encodeName(dossier.path()).constData(), 1);
  vclprint::Finaliser();
  vclprint::Initialiser();
  ZemPrinter().GetPrinterIndex();  // the PDF entry, the only printer
  WinPParm::InitialiserParametresImpression(false);
  auto& s = WinPParm::ParametresImpressionEmploiDuTemps;
  s.SansDuree[0] = 0;
  s.SansCompoDesGroupes[0] = 0;
  Regler(s);
  int feuilles = 0;
  double croissance = 0;
  for (auto _ : state) {
    const double avant = Banc::MemoireResidenteMo();
    ZemPrinter().Title = "Emplois du temps";
    ZemCanvasDestination().SetSurImprimante(true);
    feuilles = tests::emplois::Imprimer(Genre, Slot, Ressources, Eleves);
    ZemCanvasDestination().SetSurImprimante(false);
    croissance = Banc::MemoireResidenteMo() - avant;
  }
  unsetenv("ZEM_DOSSIER_PDF");
  if (feuilles < FeuillesAttendues) state.SkipWithError("a timetable was not drawn");
  state.counters["ressources"] = static_cast<double>(Ressources.size());
  state.counters["feuilles"] = feuilles;
  state.counters["Mo_gardes"] = croissance;
  WinPParm::InitialiserParametresImpression(true);
}

using TParametres = TypeParametresImpressionEmploiDuTemps;

void BM_EmploisDesProfesseursEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  ImprimerEnPdf(
      state, U::GenreProfesseur, 0, l.Base.Professeurs, {}, [](TParametres&) {},
      static_cast<int>(l.Base.Professeurs.size()));
}
BENCHMARK(BM_EmploisDesProfesseursEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmploisDesProfesseursQuatreParPageEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  const int n = static_cast<int>(l.Base.Professeurs.size());
  ImprimerEnPdf(
      state, U::GenreProfesseur, 0, l.Base.Professeurs, {},
      [](TParametres& s) {
        s.NombreX[0] = 2;
        s.NombreY[0] = 2;
      },
      (n + 3) / 4);
}
BENCHMARK(BM_EmploisDesProfesseursQuatreParPageEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmploisDesClassesAvecEquipeEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  ImprimerEnPdf(
      state, U::GenreClasse, 2, l.Base.Classes, {},
      [](TParametres& s) {
        // The teaching team by teacher, with his subjects and hours.
        s.SansClassePedaProf[2] = 0;
        s.SansClassePeda[2] = 1;
        s.SansClassePedaHoraire[2] = 0;
      },
      static_cast<int>(l.Base.Classes.size()));
}
BENCHMARK(BM_EmploisDesClassesAvecEquipeEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmploisDesElevesEnPdf(benchmark::State& state) {
  Lycee& l = LeLycee();
  // Printed from the students' tab: each student over his class's grid.
  std::vector<std::uint32_t> classes, eleves;
  for (const std::uint32_t e : l.Base.Eleves)
    if (const std::uint32_t c = WinRelationRessourceEleve::ClasseDeLEleve(e); c != 0) {
      classes.push_back(c);
      eleves.push_back(e);
    }
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant,
                     onglet = WinAffichage::OngletCourant;
  WinAffichage::GroupeDeTravailCourant = 3;
  WinAffichage::OngletCourant = 3;
  ImprimerEnPdf(
      state, U::GenreClasse, 2, classes, eleves, [](TParametres&) {},
      static_cast<int>(eleves.size()));
  WinAffichage::GroupeDeTravailCourant = groupe;
  WinAffichage::OngletCourant = onglet;
  if (eleves.empty()) state.SkipWithError("no student in a class");
}
BENCHMARK(BM_EmploisDesElevesEnPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
