// The participants of a term's councils on the large lycée of the
// generator (its collège in the build for the counts): the participants
// list of the session rebuilt (goal: under 20 ms), a president given to 30
// councils (goal: under 200 ms), the unavailability sets of two selected
// teachers computed again (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/councils/WinAffIndispoProf.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPresidentConseil.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace {

using namespace zem;
namespace AP = WinAffParticipantConseil;

// The generated school and its council session, shared by the three benchmarks below. Building it
// is costly, so it happens once and outside their timed loops.
struct SessionDesParticipants {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  generateur::TSessionConseilsBanc Session;
  std::vector<std::uint32_t> Conseils;

  // The order matters: the school is generated into the new base, the council session is built on
  // that school, and only then can the session be chosen and its councils listed. A step that
  // returns false stops the construction with the text it left in erreur.
  SessionDesParticipants() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!generateur::SessionConseilsBanc(Session, &erreur))
      throw std::runtime_error("no council session: " + erreur);
    WinAffSessionConseil::ChoisirSession(Session.Session);
    Conseils = WinConseilDeClasse::ListeConseilsDeSession(Session.Session);
  }
};

// The static is built on the first call, whichever benchmark makes it, and kept until the program
// ends. What one benchmark changes in the base is therefore still there for the next. If the
// constructor throws, the next call tries again.
SessionDesParticipants& LaSession() {
  static SessionDesParticipants s;
  return s;
}

void BM_ListeDesParticipants(benchmark::State& state) {
  SessionDesParticipants& s = LaSession();
  for (auto _ : state) AP::ConstruireRessourcesConvoquees(true);
  state.counters["conseils"] = static_cast<double>(s.Conseils.size());
  state.counters["participants"] = static_cast<double>(AP::Lignes().size());
}
BENCHMARK(BM_ListeDesParticipants)->Unit(benchmark::kMillisecond);

void BM_PresidentATrenteConseils(benchmark::State& state) {
  SessionDesParticipants& s = LaSession();
  WinParametreUtilisateur::Parametres().Confirmer = false;
  // The library may call this function several times while it settles the number of iterations, so
  // a president made by an earlier call is looked up before one is created.
  if (!WinPresidentConseil::AllerAuPresidentConseilDeNom("Banc") &&
      !WinPresidentConseil::CreerPresidentConseil("Banc"))
    state.SkipWithError("no president");
  const std::uint32_t president = WinPresidentConseil::Unite().NumeroCourant();
  // Takes the first thirty councils, or all of them when there are fewer: with 12 councils the end
  // is begin() + 12, where begin() + 30 would run past the vector.
  const std::vector<std::uint32_t> trente(s.Conseils.begin(),
                                          s.Conseils.begin() + std::min<std::ptrdiff_t>(30, static_cast<std::ptrdiff_t>(s.Conseils.size())));
  WinEdCns::TEdition e;
  e.Section = WinEdCns::SectionPresident;
  std::size_t modifies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Untimed: each council's course gets president 0 again, so that every timed run has the same
    // assignments to make. The setter works on the current course, hence the move to it first.
    for (const std::uint32_t c : trente) {
      WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[c].Cours);
      WinCours::ModifierPresidentConseilCoursCourant(0);
    }
    state.ResumeTiming();
    // Overwritten at each run, so the counter shows the councils changed by the last run and not a
    // total.
    modifies = WinEdCns::AffecterParticipantsAuxConseils(e, trente, {president}).Modifies.size();
  }
  state.counters["conseils"] = static_cast<double>(modifies);
}
BENCHMARK(BM_PresidentATrenteConseils)->Unit(benchmark::kMillisecond);

void BM_IndisponibilitesDeDeuxProfesseurs(benchmark::State& state) {
  SessionDesParticipants& s = LaSession();
  // The rows must exist before the loop below reads them to pick its teachers.
  AP::ConstruireRessourcesConvoquees(true);
  std::vector<AP::TParticipant> deux;
  // Keeps the first two teachers in row order and passes over participants of other kinds. With a
  // single teacher in the list, deux holds just that one.
  for (const TRessourceConvoquee& r : AP::Lignes())
    if (r.GenreConvoque == AP::GenreProfesseur && deux.size() < 2)
      deux.emplace_back(r.GenreConvoque, r.RessourceConvoquee);
  // Entered before the timed loop, so that only the calculation is measured.
  for (const AP::TParticipant& p : deux)
    WinIndisponibiliteParticipantConseil::AjouterIndisponibiliteParticipant(s.Session.Session, p.first,
                                                                          p.second, 0, 3);
  WinAffIndispoProf::TEnsembles e;
  for (auto _ : state) WinAffIndispoProf::Calculer(s.Session.Session, deux, e);
  state.counters["places"] = e.Places;
}
BENCHMARK(BM_IndisponibilitesDeDeuxProfesseurs)->Unit(benchmark::kMicrosecond);

}  // namespace
