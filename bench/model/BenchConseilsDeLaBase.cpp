// The class councils in the base, on the large lycée of the generator (its
// collège in the build for the counts), run in this order:
// - the base saved and read back, first without councils, then with its
//   term of councils (goal: under 10 % more with them);
// - the session's start moved a week earlier and back, with every council
//   placed and 500 ranges of participants' unavailabilities (goal: under
//   200 ms a change);
// - the rubric of one council, then of every council, computed again (goals:
//   under 5 ms and under 100 ms).
// The term is the councils' benchmark session: ten worked days, an evening
// of three hours, a council of one hour per class with its whole team.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"

namespace {

using namespace zem;
namespace CC = WinConseilDeClasse;
namespace SC = WinSessionConseil;
namespace IP = WinIndisponibiliteParticipantConseil;

struct LyceeEtSesConseils {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  generateur::TSessionConseilsBanc Session;
  std::vector<std::uint32_t> Conseils;
  std::string Fichier = (std::filesystem::temp_directory_path() / "zem-bench-conseils.ZEM").string();

  LyceeEtSesConseils() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
  ~LyceeEtSesConseils() {
    std::error_code e;
    std::filesystem::remove(Fichier, e);
  }
  // The term of councils, made on first use.
  void AvecConseils() {
    if (Session.Session != 0) return;
    std::string erreur;
    if (!generateur::SessionConseilsBanc(Session, &erreur))
      throw std::runtime_error("no council session: " + erreur);
    Conseils = CC::ListeConseilsDeSession(Session.Session);
  }
};

LyceeEtSesConseils& LeLycee() {
  static LyceeEtSesConseils l;
  return l;
}

// Argument 0: the lycée without councils; 1: with its term of councils.
void BM_EnregistrerEtRelire(benchmark::State& state) {
  LyceeEtSesConseils& l = LeLycee();
  if (state.range(0) == 1) l.AvecConseils();
  std::uint32_t conseils = 0;
  // Once before the timing, so that the first case does not pay for the
  // file's first writing.
  if (l.Programme.Enregistrer(l.Fichier) && l.Programme.Charger(l.Fichier, 1)) l.Programme.Liberer(1);
  NetBase::BaseCourante = 0;
  for (auto _ : state) {
    NetBase::BaseCourante = 0;
    if (!l.Programme.Enregistrer(l.Fichier) || !l.Programme.Charger(l.Fichier, 1)) {
      state.SkipWithError("the lycée was not saved and read back");
      break;
    }
    state.PauseTiming();
    conseils = CC::NombreDeConseils();
    l.Programme.Liberer(1);
    NetBase::BaseCourante = 0;
    state.ResumeTiming();
  }
  NetBase::BaseCourante = 0;
  if (conseils != l.Conseils.size()) state.SkipWithError("councils lost on the way");
  state.counters["conseils"] = conseils;
  // The records of every table: the reading's and the writing's work goes
  // by record far more than by byte.
  double articles = 0;
  for (std::int32_t t = 1; t <= NetBase::Base(0)->NombreTables(); ++t)
    if (const TNetXi* table = NetBase::Base(0)->Table(t))
      articles += Xi::NombreArticles(table->Handle());
  state.counters["articles"] = articles;
  std::error_code e;
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(l.Fichier, e));
}
BENCHMARK(BM_EnregistrerEtRelire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every council of the term placed (the calculation's work is not what is
// measured here: each at a place of the session in turn) and, once, 500
// ranges of the teachers' unavailabilities, none touching another.
void PlacerToutEtIndisponibilites(LyceeEtSesConseils& l) {
  static bool fait = false;
  if (fait) return;
  fait = true;
  TSessionConseil s{};
  SC::CopierSessionConseil(l.Session.Session, s);
  std::int32_t place = 0;
  for (const std::uint32_t conseil : l.Conseils) {
    if (!WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours)) continue;
    TCours& c = *WinCours::Unite().Tampon();
    if (c.Duree >= s.DureeParJour) continue;
    const std::int32_t jour = place / s.DureeParJour % std::max(s.JoursDansSession, 1);
    const std::int32_t dansJour = place % (s.DureeParJour - c.Duree + 1);
    c.Etat = 3;
    c.Place = jour * s.DureeParJour + dansJour;
    Xi::Modifier(WinCours::Unite().Handle());
    ++place;
  }
  std::vector<std::uint32_t> profs;
  WinProfesseur::Unite().Parcourir(0, [&] {
    if (!WinProfesseur::Unite().EstParDefaut()) profs.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  if (profs.empty() || s.DureeParJour < 2) return;
  // Ranges of one place, a place apart, spread over the teachers and days.
  const std::int32_t parJour = s.DureeParJour / 2;
  for (std::int32_t k = 0; k < 500; ++k) {
    const std::uint32_t prof = profs[static_cast<std::size_t>(k) % profs.size()];
    const std::int32_t rang = k / static_cast<std::int32_t>(profs.size());
    const std::int32_t jour = rang / parJour % std::max(s.JoursDansSession, 1);
    const auto debut = static_cast<std::uint32_t>(jour * s.DureeParJour + (rang % parJour) * 2);
    IP::AjouterIndisponibiliteParticipant(l.Session.Session, 0, prof, debut, debut);
  }
}

// One change a turn: the session starting a week earlier (its councils and
// ranges moved by five days' places), then at its own first day again (the
// days taken off hold no council).
void BM_ChangerLesDatesDeLaSession(benchmark::State& state) {
  LyceeEtSesConseils& l = LeLycee();
  l.AvecConseils();
  PlacerToutEtIndisponibilites(l);
  TSessionConseil s{};
  SC::CopierSessionConseil(l.Session.Session, s);
  const auto placesDesConseils = [&] {
    std::vector<std::pair<std::uint32_t, std::int32_t>> p;
    for (const std::uint32_t c : l.Conseils) {
      TCours k{};
      if (CC::CoursDuConseil(c, k) && k.Etat >= 1 && k.Etat <= 3) p.emplace_back(c, k.Place);
    }
    return p;
  };
  const auto avant = placesDesConseils();
  state.counters["conseils_places"] = static_cast<double>(avant.size());
  state.counters["plages"] = static_cast<double>(IP::NombreDIndisponibilitesParticipant());
  bool avance = false;
  for (auto _ : state) {
    avance = !avance;
    if (!SC::AllerALaSessionConseil(l.Session.Session)) {
      state.SkipWithError("no session");
      break;
    }
    SC::ChangerDatesSessionConseilCourante(avance ? s.DateDebut - 7 : s.DateDebut, s.DateFin,
                                           SC::TModeDates::ToutRetirer);
  }
  if (avance) {
    SC::AllerALaSessionConseil(l.Session.Session);
    SC::ChangerDatesSessionConseilCourante(s.DateDebut, s.DateFin, SC::TModeDates::ToutRetirer);
  }
  if (placesDesConseils() != avant) state.SkipWithError("councils moved or unplaced for good");
}
BENCHMARK(BM_ChangerLesDatesDeLaSession)->Unit(benchmark::kMillisecond);

// Argument: the councils selected, the one of the middle of the term or
// every one.
void BM_RecalculerLaRubrique(benchmark::State& state) {
  LyceeEtSesConseils& l = LeLycee();
  l.AvecConseils();
  PlacerToutEtIndisponibilites(l);
  TDonneesRubriqueConseils d;
  WinRbCns::ReinitialiserRubrique(d, l.Session.Session);
  if (state.range(0) == 1)
    WinRbCns::AjouterConseilRubrique(l.Conseils[l.Conseils.size() / 2], false, d);
  else
    for (const std::uint32_t c : l.Conseils) WinRbCns::AjouterConseilRubrique(c, false, d);
  for (auto _ : state) WinRbCns::RecalculerRubrique(d);
  state.counters["conseils"] = static_cast<double>(d.ConseilsSelectionnes.size());
  state.counters["lignes"] = static_cast<double>(d.Lignes.size());
}
BENCHMARK(BM_RecalculerLaRubrique)->Arg(1)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
