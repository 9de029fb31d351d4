// A parents' evening on the large lycée of the generator (its collège in
// the build for the counts): one session of four hours, meetings of 5
// minutes between each student's parents and three teachers of his class's
// teaching team (one meeting the parents call indispensable, two wished),
// a pause of 5 minutes between two meetings of the same parents. The
// session's calculation is timed (evaluations per second and the share
// placed per priority class, beside a first fit that places the meetings in
// priority order each at its first possible minute); then the step-by-step
// solver on the failures (its time and the meetings it places). Last, the
// placed evening's base merged with its own saved copy: every meeting keeps
// its state and place.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinEquipePedagogique.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinResoluteurRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/WinTranslation.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "tests/generateur/Generateur.h"
#include "store/NetBase.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace RRE = WinRencontre;
namespace Calcul = WinCalculRencontres;

constexpr std::int32_t Debut = 16 * 60, Duree = 240;

struct Observateur : IObservateurCalculRencontres {
  void Progression(int) override {}
  bool Interrompu() override { return false; }
};

struct Soiree {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::uint32_t Session = 0;
  std::vector<std::uint32_t> Rencontres;

  Soiree() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!WinSessionRencontre::CreerSessionRencontre("Soirée", Debut, Duree, EncodeDate(2025, 11, 20),
                                                    5, WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    Session = WinSessionRencontre::Unite().NumeroCourant();
    WinSessionRencontre::ModifierDureeInterRencontresResponsablesSessionRencontreCourante(5);
    std::map<std::uint32_t, std::vector<std::uint32_t>> parents;
    WinResponsablesEleve::Unite().Parcourir(0, [&] {
      const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
      for (const std::uint32_t p : {r.Responsable1, r.Responsable2})
        if (p != 0) parents[r.Eleve].push_back(p);
      return false;
    });
    std::map<std::uint32_t, std::vector<std::uint32_t>> equipes;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    std::uint32_t k = 0;
    for (const std::uint32_t eleve : Base.Eleves) {
      const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
      if (classe == 0 || parents[eleve].empty()) continue;
      if (!equipes.count(classe)) {
        TListeNumeros& liste = WinEquipePedagogique::EquipePedagogique();
        WinEquipePedagogique::ProfesseursDeLEquipePedagogique(WinRelationCoursRessource::Classe,
                                                             classe, liste, annee);
        for (std::uint32_t i = 1; i <= liste.Nombre; ++i) equipes[classe].push_back(liste.Valeur(i));
      }
      const std::vector<std::uint32_t>& equipe = equipes[classe];
      if (equipe.size() < 3) continue;
      for (std::uint32_t j = 0; j < 3; ++j) {
        const std::uint32_t prof = equipe[(k + j * 5) % equipe.size()];
        if (!RRE::CreerRencontre(Session, eleve, prof)) continue;
        const std::uint32_t r = RRE::Unite().NumeroCourant();
        RRE::ModifierVoeuEleveRencontreCourante(j == 0 ? Indispensable : Souhaitee);
        for (const std::uint32_t p : parents[eleve])
          WinRelationRencontreResponsable::CreerRelationRencontreResponsable(r, p);
        Rencontres.push_back(r);
      }
      ++k;
    }
    if (Rencontres.empty()) throw std::runtime_error("no meeting");
  }

  void ToutRetirer() {
    for (const std::uint32_t r : Rencontres) {
      RRE::AllerALaRencontre(r);
      Calcul::PlacerRencontreCourante(NonPlace, 1440, true);
      RRE::ModifierNonUrgenceRencontreCourante(0);
    }
    Calcul::CreerCalculateur();
  }

  // Per priority class: meetings, and those placed.
  std::map<int, std::pair<int, int>> Parts() const {
    std::map<int, std::pair<int, int>> parts;
    for (const std::uint32_t r : Rencontres) {
      TRencontre m{};
      RRE::Unite().CopierArticle(r, &m);
      auto& p = parts[RRE::PrioriteRencontre(m.VoeuProfesseur, m.VoeuEleve)];
      ++p.first;
      p.second += RRE::EstPlacee(m.Etat);
    }
    return parts;
  }

  // Each meeting in priority order at its first possible minute.
  void PremierePlaceLibre() {
    std::vector<std::uint32_t> ordre = Rencontres;
    std::stable_sort(ordre.begin(), ordre.end(), [](std::uint32_t a, std::uint32_t b) {
      return RRE::PrioriteRencontreDeNumero(a) < RRE::PrioriteRencontreDeNumero(b);
    });
    TCalculateurRencontres& c = Calcul::CalculateurRencontres();
    for (const std::uint32_t r : ordre) {
      RRE::AllerALaRencontre(r);
      c.EvaluerRencontre(0, false, 0, false);
      for (std::int32_t s = Debut; s < Debut + Duree; ++s)
        if (c.Valeurs().EstPossible(s) && c.PlacerRencontre(Pose, s, nullptr, false)) break;
    }
  }
};

Soiree& LaSoiree() {
  static Soiree soiree;
  return soiree;
}

void Rapporter(benchmark::State& state, const Soiree& s, const std::string& prefixe) {
  int total = 0, placees = 0;
  for (const auto& [classe, p] : s.Parts()) {
    state.counters[prefixe + "classe" + std::to_string(classe)] =
        p.first ? 100.0 * p.second / p.first : 0.0;
    total += p.first;
    placees += p.second;
  }
  state.counters[prefixe + "toutes"] = total ? 100.0 * placees / total : 0.0;
}

void BM_PlacerLaSoiree(benchmark::State& state) {
  Soiree& s = LaSoiree();
  s.ToutRetirer();
  s.PremierePlaceLibre();
  Rapporter(state, s, "premiere_place_%_");
  std::uint64_t evaluations = 0;
  double secondes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.ToutRetirer();
    state.ResumeTiming();
    Observateur o;
    const auto t0 = std::chrono::steady_clock::now();
    Calcul::CalculateurRencontres().PlacerRencontresDeLaSession(s.Session, o, false);
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    evaluations += Calcul::CalculateurRencontres().NombreEvaluations;
  }
  state.counters["rencontres"] = static_cast<double>(s.Rencontres.size());
  // What no placement can pass: a teacher holds at most the session's length
  // of meetings, one after the other.
  {
    std::map<std::uint32_t, std::int32_t> minutes;
    for (const std::uint32_t r : s.Rencontres) {
      TRencontre m{};
      RRE::Unite().CopierArticle(r, &m);
      minutes[m.PointeurProfesseur] += std::max<std::int32_t>(1, m.Duree);
    }
    double possibles = 0;
    for (const std::uint32_t r : s.Rencontres) {
      TRencontre m{};
      RRE::Unite().CopierArticle(r, &m);
      const std::int32_t t = minutes[m.PointeurProfesseur];
      possibles += t <= Duree ? 1.0 : static_cast<double>(Duree) / t;
    }
    state.counters["borne_%"] = 100.0 * possibles / static_cast<double>(s.Rencontres.size());
  }
  state.counters["evaluations/s"] = secondes > 0 ? static_cast<double>(evaluations) / secondes : 0;
  Rapporter(state, s, "calcul_%_");
  const auto parts = s.Parts();
  int calcul = 0, premiere = 0;
  for (const auto& [c, p] : parts) calcul += p.second;
  s.ToutRetirer();
  s.PremierePlaceLibre();
  for (const auto& [c, p] : s.Parts()) premiere += p.second;
  if (calcul < premiere) state.SkipWithError("the calculation places fewer than a first fit");
}
BENCHMARK(BM_PlacerLaSoiree)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ResoudreLesEchecs(benchmark::State& state) {
  Soiree& s = LaSoiree();
  int avant = 0, apres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.ToutRetirer();
    Observateur o;
    Calcul::CalculateurRencontres().PlacerRencontresDeLaSession(s.Session, o, false);
    avant = 0;
    for (const auto& [c, p] : s.Parts()) avant += p.second;
    WinSessionRencontre::SessionRencontreCourante() = s.Session;
    state.ResumeTiming();
    TResoluteurRencontre solveur(s.Session);
    solveur.Resoudre(3, nullptr);
    state.counters["arret_par_limite"] = solveur.ArretParLimite ? 1 : 0;
  }
  for (const auto& [c, p] : s.Parts()) apres += p.second;
  state.counters["placees_avant"] = avant;
  state.counters["placees_en_plus"] = apres - avant;
}
BENCHMARK(BM_ResoudreLesEchecs)->Unit(benchmark::kMillisecond)->Iterations(1);

// The evening placed by the calculation, the base saved and read back into
// another slot, then merged into the open base through the merge command's
// run (the reading not counted). The copy's sessions bear the names of the
// base's own and bring nothing: a meeting whose state or place the merge
// changed is an error.
void BM_FusionnerDansSaCopie(benchmark::State& state) {
  Soiree& s = LaSoiree();
  s.ToutRetirer();
  Observateur o;
  Calcul::CalculateurRencontres().PlacerRencontresDeLaSession(s.Session, o, false);
  const auto etats = [&] {
    std::vector<std::pair<std::uint8_t, std::int32_t>> v;
    for (const std::uint32_t r : s.Rencontres) {
      TRencontre m{};
      RRE::Unite().CopierArticle(r, &m);
      v.emplace_back(m.Etat, m.Place);
    }
    return v;
  };
  const auto avant = etats();
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-rencontres-copie.ZEM").string();
  NetBase::BaseCourante = 0;
  if (!s.Programme.Enregistrer(fichier)) {
    state.SkipWithError("the base was not saved");
    return;
  }
  WinFusion::Dialogues.ChoisirOptions = [](const TChoixFusion&, TDonneesFusion&) { return true; };
  bool fusionnee = true;
  for (auto _ : state) {
    state.PauseTiming();
    NetBase::BaseCourante = 0;
    if (!s.Programme.Charger(fichier, 1)) {
      state.SkipWithError("the copy was not read");
      break;
    }
    NetBase::BaseCourante = 0;
    TDonneesFusion options;
    WinFusion::InitialiserOptions(options);
    state.ResumeTiming();
    fusionnee = WinFusion::Executer(1, 0, 1, options) && fusionnee;
    state.PauseTiming();
    WinFusion::LibererOptions(options);
    s.Programme.Liberer(1);
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    state.ResumeTiming();
  }
  WinFusion::Dialogues = {};
  std::error_code e;
  std::filesystem::remove(fichier, e);
  const auto apres = etats();
  int placees = 0, changees = 0;
  for (std::size_t i = 0; i < avant.size(); ++i) {
    placees += RRE::EstPlacee(apres[i].first);
    changees += avant[i] != apres[i];
  }
  state.counters["rencontres"] = static_cast<double>(s.Rencontres.size());
  state.counters["placees"] = placees;
  state.counters["changees"] = changees;
  if (!fusionnee) state.SkipWithError("the merge was refused");
  if (changees != 0) state.SkipWithError("the merge changed meetings of the base");
}
BENCHMARK(BM_FusionnerDansSaCopie)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
