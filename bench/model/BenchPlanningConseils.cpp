// The councils planning on the large lycée's term (the session of the
// councils' calculation, its councils placed by it): the planning of the
// whole session built (every day's blocks, the current council's courses in
// the way and its rubric; goal under 50 ms), one range diagnosed while a
// council is dragged (goal under 5 ms), and the teaching the session's
// councils cost collected (goal under 500 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/model/SessionPlaceeBanc.h"
#include "bench/support/TailleBanc.h"
#include "model/councils/WinAffBilanSession.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"

namespace {

using namespace zem;

using banc::SessionPlacee;

SessionPlacee& LaSession() { return banc::LaSessionPlacee(); }

void BM_ConstruireLePlanning(benchmark::State& state) {
  SessionPlacee& s = LaSession();
  std::size_t blocs = 0, genants = 0;
  for (auto _ : state) {
    blocs = genants = 0;
    for (std::int32_t j = 0; j < s.Jours; ++j) blocs += WinPlCns::BlocsConseilsDuJour(s.Session.Session, j).size();
    genants = WinPlCns::CoursGenantsDuConseil(s.Conseil, 0).size();
    WinPlCns::ChoisirConseil(s.Conseil, WinRbCns::RubriqueConseils());
  }
  state.counters["jours"] = s.Jours;
  state.counters["conseils"] = static_cast<double>(s.Session.Cours.size());
  state.counters["blocs"] = static_cast<double>(blocs);
  state.counters["cours_genants"] = static_cast<double>(genants);
}
BENCHMARK(BM_ConstruireLePlanning)->Unit(benchmark::kMillisecond);

void BM_DiagnostiquerUnePlage(benchmark::State& state) {
  SessionPlacee& s = LaSession();
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinPlCns::ChoisirConseil(s.Conseil, d);
  std::int32_t place = 0;
  for (auto _ : state) {
    WinRbCns::DiagnostiquerPlage({place, 2}, d);
    place = (place + 1) % std::max(s.Jours * s.PlacesParJour - 2, 1);
  }
}
BENCHMARK(BM_DiagnostiquerUnePlage)->Unit(benchmark::kMicrosecond);

void BM_CoursNonAssures(benchmark::State& state) {
  SessionPlacee& s = LaSession();
  std::size_t lignes = 0;
  for (auto _ : state) lignes = WinAffBilanSession::ConstruireBilanSession(s.Session.Session, 1, false).size();
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_CoursNonAssures)->Unit(benchmark::kMillisecond);

}  // namespace

namespace zem::banc {

SessionPlacee::SessionPlacee() {
  Programme.NouvelleBase(0);
  std::string erreur;
  if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                          &erreur))
    throw std::runtime_error("the lycée was not generated: " + erreur);
  if (!generateur::SessionConseilsBanc(Session, &erreur))
    throw std::runtime_error("no council session: " + erreur);
  WinCalCn::CalculerConseils(Session.Session, nullptr);
  Conseils = WinConseilDeClasse::ListeConseilsDeSession(Session.Session);
  TSessionConseil s{};
  WinSessionConseil::CopierSessionConseil(Session.Session, s);
  Jours = s.JoursDansSession;
  PlacesParJour = s.DureeParJour;
  // A placed council of the middle of the list is the current one.
  for (std::size_t i = Session.Cours.size() / 2; i < Session.Cours.size() && Conseil == 0; ++i)
    if (WinCalCn::EstPlace(WinCours::Unite().Vue()[Session.Cours[i]].Etat) &&
        WinConseilDeClasse::ChercherConseilDeCours(Session.Cours[i]))
      Conseil = WinConseilDeClasse::Unite().NumeroCourant();
  if (Conseil == 0) throw std::runtime_error("no council placed");
}

SessionPlacee& LaSessionPlacee() {
  static SessionPlacee s;
  return s;
}

}  // namespace zem::banc
