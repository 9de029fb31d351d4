// The values of the places of one course: a grid of 5 days of 10 places, 4
// evaluated weeks, a course of 2 places and 10 constraints of the kinds the
// engine runs most (unavailabilities and wishes over starts, breaks over
// covering starts, overlaps with linked courses through the course's mask,
// counters of a room of two occurrences, services taken by bits, overlaps of
// a placed course). Reported: the time of one constraint application (the
// evaluation's time over its 10 constraints, the table's initialisation
// included), the time of one pass taking the minimum over the weeks at every
// place, and the heap allocations of each (expected: none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintes.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace {

using namespace zem;

constexpr int NombreContraintes = 10;

TSemaines Semaines(std::initializer_list<int> l) {
  TSemaines s = 0;
  for (int w : l) s |= Hebdo::Seule(w);
  return s;
}

// One constraint of the bench: what it does to the values.
class TContrainteBanc : public TContrainte {
 public:
  using Action = void (*)(TContrainteBanc&, TValeursPlaces&, TSemaines);
  TContrainteBanc(int raison, Action action, const TMasqueCours* masque = nullptr)
      : TContrainte(RaisonSeule(raison)), Raison(raison), Faire(action), Masque(masque) {}
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override {
    Faire(*this, valeurs, semaines);
  }
  int Raison;
  Action Faire;
  const TMasqueCours* Masque;
};

struct TBanc {
  TModelePlacement Modele;
  TIndexSemaines Index{Semaines({1, 2, 27, 28})};
  TSemaines Evaluees = Index.Semaines();
  TReserveVI Reserve;
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TMasqueCours> Masque;
  std::unique_ptr<TDiagnostics> Diagnostics;
  std::uint32_t Cours = 0;

  TBanc() {
    Modele.Geometrie = TGeometrie::De(5, 10, 10);
    Cours = Modele.AjouterCours({.Duree = 2});
    Modele.AjouterLien(Cours, GenreSalle, 1, Semaines({1, 2, 27}));
    Modele.AjouterLien(Cours, GenreProfesseur, 1, Hebdo::Annee);
    Modele.Indexer();
    Masque = std::make_unique<TMasqueCours>(Modele, Index, Cours, Evaluees, false);
    Valeurs = std::make_unique<TValeursPlaces>(Modele.Geometrie, Index, Reserve);
    auto contexte = std::make_unique<TContexteContraintesCours>(Modele.Geometrie, Modele, Index);
    Contexte = contexte.get();
    Contexte->Cours = Cours;
    Contexte->Duree = 2;
    Contexte->JourEvalue = Modele.Geometrie.NombreJours;
    Jeu = std::make_unique<TJeuDeContraintes>(std::move(contexte));
    Diagnostics =
        std::make_unique<TDiagnostics>(Modele.Geometrie.PlacesParSemaine, Hebdo::Annee, &Modele);
    const TMasqueCours* m = Masque.get();
    Jeu->Ajouter(
        1,
        {
            // The course's unavailabilities: two starts.
            new TContrainteBanc(42,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  v.InterdireDebutsSemaines(w, 0, false, c.Raison, nullptr, 2);
                                  v.InterdireDebutsSemaines(w, 1, false, c.Raison, nullptr, 2);
                                }),
            // A wish: a bonus on five starts.
            new TContrainteBanc(1,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  for (int p = 20; p < 25; ++p)
                                    v.AjouterDebuts(w, p, false, c.Raison, 30, nullptr, 2);
                                }),
            // A break before place 13 of every day, week by week.
            new TContrainteBanc(20,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  Hebdo::PourChaque(w, [&](int s) {
                                    for (int jour = 0; jour < 5; ++jour)
                                      v.InterdireCouvrant(s, jour * 10 + 2, {}, true, false,
                                                          c.Raison, {}, nullptr, 2, jour * 10 + 3);
                                  });
                                }),
            // A resource's unavailable afternoon.
            new TContrainteBanc(44,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  v.InterdireCouvrantSemaines(w, 45, {}, true, true, c.Raison, {},
                                                              nullptr, 2, 49);
                                }),
            // A soft unavailability: a penalty over a range.
            new TContrainteBanc(30,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  v.AjouterCouvrantSemaines(w, 5, true, c.Raison, {}, -200, nullptr,
                                                            2, 8);
                                }),
            // Three linked courses met through the course's mask.
            new TContrainteBanc(
                45,
                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                  for (int p : {31, 33, 36})
                    v.InterdireCouvrantSemaines(w, p, {}, true, true, c.Raison, {}, c.Masque, 2, p);
                },
                m),
            // A room of two occurrences and four courses in it.
            new TContrainteBanc(47,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  TValeursIntermediaires* compteurs = v.ValeursIntermediaires();
                                  compteurs->AffecterToutesPlaces(2, w);
                                  for (int p : {11, 12, 15, 16})
                                    compteurs->AppliquerDecompteSemainesCouvrant(
                                        w, p, {}, true, true, c.Raison, {}, 1, nullptr, 2, p);
                                  v.RendreValeursIntermediaires(compteurs);
                                }),
            // Lunch services taken by the courses around midday.
            new TContrainteBanc(40,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  TValeursIntermediaires* services = v.ValeursIntermediaires();
                                  services->AffecterToutesPlaces(0, w);
                                  Hebdo::PourChaque(w, [&](int s) {
                                    for (int jour = 0; jour < 5; ++jour) {
                                      services->AjouterBits(s, jour * 10 + 4, 0b11, jour * 10 + 5);
                                      services->AppliquerRetraitCouvrant(s, jour * 10 + 4, true,
                                                                         true, c.Raison, {}, 0b01,
                                                                         nullptr, 2, jour * 10 + 4);
                                    }
                                  });
                                  v.RendreValeursIntermediaires(services);
                                }),
            // A course placed at place 26 and its overlaps.
            new TContrainteBanc(45,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  v.InterdireChevauchements(w, 26, true, c.Raison, nullptr, 2, 27);
                                }),
            // A preference for the first places of each day.
            new TContrainteBanc(2,
                                [](TContrainteBanc& c, TValeursPlaces& v, TSemaines w) {
                                  for (int jour = 0; jour < 5; ++jour)
                                    v.AjouterDebuts(w, jour * 10 + 2, true, c.Raison, 15, nullptr,
                                                    2);
                                }),
        });
  }

  void Evaluer(TCustomDiagnostics* diagnostics) {
    Valeurs->Initialiser(Contexte, diagnostics, false, Evaluees);
    Jeu->AppliquerNiveau(1, *Valeurs, Evaluees);
    Valeurs->MemoriserCle();
  }
};

void CompterAllocations(benchmark::State& state, long avant) {
  state.counters["allocations/iteration"] = benchmark::Counter(
      static_cast<double>(Banc::Allocations() - avant), benchmark::Counter::kAvgIterations);
}

void Remplir(benchmark::State& state, bool avecDiagnostics) {
  TBanc banc;
  TCustomDiagnostics* diagnostics = avecDiagnostics ? banc.Diagnostics.get() : nullptr;
  banc.Evaluer(diagnostics);  // the pools and the diagnostics' entries are made once
  const long avant = Banc::Allocations();
  for (auto _ : state) {
    banc.Evaluer(diagnostics);
    benchmark::DoNotOptimize(banc.Valeurs->Valeur(1, 20));
  }
  CompterAllocations(state, avant);
  state.counters["par_contrainte"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * NombreContraintes,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RemplirValeurs(benchmark::State& state) { Remplir(state, false); }
BENCHMARK(BM_RemplirValeurs);

void BM_RemplirValeursAvecDiagnostics(benchmark::State& state) { Remplir(state, true); }
BENCHMARK(BM_RemplirValeursAvecDiagnostics);

// The reading of the evaluation: at every start, the minimum over the
// evaluated weeks, and whether the place is possible without violation.
void BM_MinimumSurSemaines(benchmark::State& state) {
  TBanc banc;
  banc.Evaluer(nullptr);
  const TValeursPlaces& v = *banc.Valeurs;
  const int places = v.NombrePlaces();
  const long avant = Banc::Allocations();
  for (auto _ : state) {
    std::int64_t somme = 0;
    int possibles = 0;
    for (int p = 0; p < places; ++p) {
      const std::int32_t m = v.Minimum(banc.Evaluees, p);
      if (!ValeurPlace::EstImpossible(m)) somme += m;
      possibles += v.EstPossibleSansViolation(banc.Evaluees, p) ? 1 : 0;
    }
    benchmark::DoNotOptimize(somme);
    benchmark::DoNotOptimize(possibles);
  }
  CompterAllocations(state, avant);
  state.counters["par_place"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * places,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MinimumSurSemaines);

// The same over two of the four weeks (a fortnight half).
void BM_MinimumSurUneQuinzaine(benchmark::State& state) {
  TBanc banc;
  banc.Evaluer(nullptr);
  const TValeursPlaces& v = *banc.Valeurs;
  const TSemaines quinzaine = Semaines({1, 27});
  const int places = v.NombrePlaces();
  for (auto _ : state) {
    std::int64_t somme = 0;
    for (int p = 0; p < places; ++p) somme += v.Minimum(quinzaine, p);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_MinimumSurUneQuinzaine);

}  // namespace
