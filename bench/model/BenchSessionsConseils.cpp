// The councils list and its actions on the term the planning's benchmarks
// place (bench/model/SessionPlaceeBanc.h), run after them:
// the list filled and sorted by each column (goal under 10 ms), the
// session's councils made again in a new session from its composition or
// from each class's whole teaching team (goal under 1 s), the evening frame widened and narrowed again (goal
// under 200 ms a change), every council locked (goal under 200 ms), and a
// teacher made compulsory in 20 councils with the simulation of the
// councils it would unplace (goal under 100 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/model/SessionPlaceeBanc.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "tests/generateur/SessionConseilsBanc.h"
#include "framework/noyau/VclDialogue.h"

namespace {

using namespace zem;
namespace AC = WinAffConseilDeClasse;
namespace AS = WinAffSessionConseil;
namespace CC = WinConseilDeClasse;
namespace SC = WinSessionConseil;

// The term, every question answered yes without a screen.
struct TermeDuLycee {
  banc::SessionPlacee& Placee = banc::LaSessionPlacee();
  generateur::TSessionConseilsBanc& Session = Placee.Session;
  std::vector<std::uint32_t>& Conseils = Placee.Conseils;

  TermeDuLycee() {
    AS::ChoisirSession(Session.Session);
    WinParametreUtilisateur::Parametres().Confirmer = false;
    VclDialogue::DefinirProcAfficherMessage(
        [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage, QWidget*,
           std::int32_t, std::int32_t, std::int32_t, bool) { return std::int32_t{mrYes}; });
    WinEdCns::Services.ConfirmerChoix = [](const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&,
                                           bool& depositionner) {
      depositionner = true;
      return true;
    };
  }
  std::int32_t Places() const {
    std::int32_t n = 0;
    for (const std::uint32_t c : Conseils)
      if (WinCalCn::EstPlace(AC::EtatConseil(c))) ++n;
    return n;
  }
};

TermeDuLycee& LeTerme() {
  static TermeDuLycee t;
  return t;
}

// The argument is the sort column, "1" (colour) to "9" (rooms).
void BM_TrierLaListeDesConseils(benchmark::State& state) {
  TermeDuLycee& t = LeTerme();
  const std::string colonne = std::to_string(state.range(0));
  std::size_t lignes = 0;
  for (auto _ : state) {
    AC::ColonneTri() = colonne;
    AC::CalculerValeursTri(t.Session.Session);
    lignes = WinConseilDeClasse::ListeConseilsExtraitsDeSession(t.Session.Session).size();
  }
  AC::ColonneTri().assign(1, '2');  // one character: GCC 12 sees a false overlap in the literal's copy
  if (lignes != t.Conseils.size()) state.SkipWithError("rows missing from the list");
  state.counters["conseils"] = static_cast<double>(lignes);
}
BENCHMARK(BM_TrierLaListeDesConseils)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

void BM_ComposerLesConseils(benchmark::State& state) {
  TermeDuLycee& t = LeTerme();
  TSessionConseil modele{};
  SC::CopierSessionConseil(t.Session.Session, modele);
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t c : t.Conseils) classes.push_back(CC::ClasseDuConseil(c));
  std::size_t crees = 0;
  int numero = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string nom = "Banc " + std::to_string(++numero);
    if (!SC::CreerSessionConseilSurModele(modele, nom, modele.DateDebut, modele.DateFin)) {
      state.SkipWithError("no new session");
      break;
    }
    const std::uint32_t session = SC::Unite().NumeroCourant();
    CC::TParamCreationConseil p;
    p.Classes = classes;
    if (state.range(0) == 1) {
      p.TouteEquipe = true;
    } else {
      p.SessionSource = t.Session.Session;
      p.ConserverCritere = true;
    }
    state.ResumeTiming();
    CC::CreerConseilsDeSession(session, p);
    state.PauseTiming();
    crees = p.ConseilsCrees.size();
    if (!SC::AllerALaSessionConseil(session) || !SC::SupprimerSessionConseilCourante(false))
      state.SkipWithError("the new session was not deleted");
    state.ResumeTiming();
  }
  if (crees != classes.size()) state.SkipWithError("councils missing from the composition");
  state.counters["conseils"] = static_cast<double>(crees);
}
// Argument 0: the teachers of the term's council of each class; 1: each
// class's whole teaching team.
BENCHMARK(BM_ComposerLesConseils)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One change a turn: a place added before the evening, then taken off; the
// councils keep their clock time both ways.
void BM_ChangerLaPlageHoraire(benchmark::State& state) {
  TermeDuLycee& t = LeTerme();
  TSessionConseil s{};
  SC::CopierSessionConseil(t.Session.Session, s);
  const std::int32_t debut = AS::DebutEnPlacesDeSession(s), fin = debut + s.DureeParJour;
  const std::int32_t places = t.Places();
  bool elargie = false;
  for (auto _ : state) {
    elargie = !elargie;
    if (!AS::ChangerPlageHoraireSession(t.Session.Session, elargie ? debut - 1 : debut, fin)) {
      state.SkipWithError("the frame was not changed");
      break;
    }
  }
  if (elargie) AS::ChangerPlageHoraireSession(t.Session.Session, debut, fin);
  if (t.Places() != places) state.SkipWithError("councils were unplaced by the frame");
  state.counters["conseils_places"] = places;
}
BENCHMARK(BM_ChangerLaPlageHoraire)->Unit(benchmark::kMillisecond);

void BM_VerrouillerTousLesConseils(benchmark::State& state) {
  TermeDuLycee& t = LeTerme();
  std::size_t verrouilles = 0;
  for (auto _ : state) {
    verrouilles = AC::ModifierEtatConseils(t.Conseils, false, 1).size();
    state.PauseTiming();
    AC::ModifierEtatConseils(t.Conseils, false, 3);
    state.ResumeTiming();
  }
  if (verrouilles == 0) state.SkipWithError("no council locked");
  state.counters["conseils"] = static_cast<double>(verrouilles);
}
BENCHMARK(BM_VerrouillerTousLesConseils)->Unit(benchmark::kMillisecond);

// A teacher of the first council's team made optional in twenty councils
// (made a member where he is not), then compulsory again, timed.
void BM_ProfesseurObligatoireDansVingtConseils(benchmark::State& state) {
  TermeDuLycee& t = LeTerme();
  const std::vector<std::uint32_t> vingt(
      t.Conseils.begin(), t.Conseils.begin() + std::min<std::ptrdiff_t>(20, static_cast<std::ptrdiff_t>(t.Conseils.size())));
  const std::vector<std::uint32_t> profs =
      vingt.empty() ? std::vector<std::uint32_t>{}
                    : CC::ProfesseursDeLaClasse(CC::ClasseDuConseil(vingt.front()), WinDomaine::AnneeComplete);
  if (profs.empty()) {
    state.SkipWithError("no teacher in the first council");
    return;
  }
  std::size_t modifies = 0, depositionnes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WinEdCns::BasculerObligationConseils(WinEdCns::SectionProfesseurs, profs.front(), false, vingt);
    state.ResumeTiming();
    const WinEdCns::TResultat r =
        WinEdCns::BasculerObligationConseils(WinEdCns::SectionProfesseurs, profs.front(), true, vingt);
    modifies = r.Modifies.size();
    depositionnes = r.Depositionnes.size();
  }
  if (modifies == 0) state.SkipWithError("no council changed");
  state.counters["conseils"] = static_cast<double>(modifies);
  state.counters["depositionnes"] = static_cast<double>(depositionnes);
}
BENCHMARK(BM_ProfesseurObligatoireDansVingtConseils)->Unit(benchmark::kMillisecond);

}  // namespace
