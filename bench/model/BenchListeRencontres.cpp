// The meetings list of a whole session on the large lycée of the generator
// (its collège in the test build): filled and sorted, sorted again on
// another column, every row selected. The meetings grid of the busiest
// teacher: "Tout placer" of his meetings, his grid built, a meeting moved
// through the calculator with the grid following it, and random moves
// after which the grid's step-by-step blocks must equal a full rebuild.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "bench/support/TailleBanc.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinExtRencontre.h"
#include "features/meetings/WinPermutationGroupes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "features/meetings/WinTableRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinRencontreNonPlace.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace ARe = WinAffRencontre;

// The lycée with one session of every class, all its meetings to be held
// and extracted, shown in the meetings list.
struct SessionDuLycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  TCompositionAffichage Composition;

  SessionDuLycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                            &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    if (!WinSessionRencontre::CreerSessionRencontre("Liste", 17 * 60, 180,
                                                    EncodeDate(2025, 11, 20), 5,
                                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    const std::uint32_t session = WinSessionRencontre::Unite().NumeroCourant();
    std::vector<std::uint32_t> classes;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) {
      WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, session);
      WinGenerationRencontre::GenererRencontresDeLaClasse(c, session);
    }
    WinRencontre::ExtraireRencontres();
    WinSessionRencontre::SessionRencontreCourante() = session;
    Composition.GenreListe = ARe::GenreRencontres;
    WinAffichage::DefinirCompositionCourante(&Composition);
  }
};

SessionDuLycee& LaSession() {
  static SessionDuLycee s;
  return s;
}

void BM_RemplirEtTrierLaListe(benchmark::State& state) {
  LaSession();
  for (auto _ : state) {
    ARe::RemplirListeRencontres();
    ARe::TrierListeRencontres("ColNomProfesseur");
    benchmark::DoNotOptimize(ARe::LigneRencontre(0));
  }
  state.counters["rencontres"] = static_cast<double>(ARe::NombreLignesRencontres());
  if (ARe::NombreLignesRencontres() == 0) state.SkipWithError("no row");
}
BENCHMARK(BM_RemplirEtTrierLaListe)->Unit(benchmark::kMillisecond);

void BM_TrierLaListeAutrement(benchmark::State& state) {
  LaSession();
  ARe::RemplirListeRencontres();
  bool debut = false;
  for (auto _ : state) {
    debut = !debut;
    ARe::TrierListeRencontres(debut ? "ColDebutRencontre" : "ColNomEleve");
    benchmark::DoNotOptimize(ARe::LigneRencontre(0));
  }
  state.counters["rencontres"] = static_cast<double>(ARe::NombreLignesRencontres());
}
BENCHMARK(BM_TrierLaListeAutrement)->Unit(benchmark::kMillisecond);

void BM_ToutSelectionner(benchmark::State& state) {
  LaSession();
  ARe::RemplirListeRencontres();
  for (auto _ : state) {
    ARe::SelectionnerToutesLesRencontres();
    benchmark::DoNotOptimize(WinRbRct::ResumeSelectionRencontres().Rencontres.size());
  }
  state.counters["selectionnees"] =
      static_cast<double>(WinRbRct::ResumeSelectionRencontres().Rencontres.size());
}
BENCHMARK(BM_ToutSelectionner)->Unit(benchmark::kMillisecond);

// A second session of one class (about thirty meetings for its busiest
// teacher), current while the grid's benchmarks run.
struct SessionDUneClasse {
  std::uint32_t Session = 0, Precedente = 0;
  SessionDUneClasse() {
    LaSession();
    Precedente = WinSessionRencontre::SessionRencontreCourante();
    if (!WinSessionRencontre::CreerSessionRencontre("Grille", 17 * 60, 180,
                                                    EncodeDate(2025, 11, 27), 5,
                                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      throw std::runtime_error("no session");
    Session = WinSessionRencontre::Unite().NumeroCourant();
    std::uint32_t classe = 0;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) classe = WinClasse::Unite().NumeroCourant();
      return classe != 0;
    });
    WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(classe, Session);
    WinGenerationRencontre::GenererRencontresDeLaClasse(classe, Session);
    WinRencontre::ExtraireRencontres();
  }
};
struct CouranteLeTempsDUnBanc {
  std::uint32_t Precedente;
  explicit CouranteLeTempsDUnBanc(std::uint32_t s)
      : Precedente(WinSessionRencontre::SessionRencontreCourante()) {
    WinSessionRencontre::SessionRencontreCourante() = s;
  }
  ~CouranteLeTempsDUnBanc() { WinSessionRencontre::SessionRencontreCourante() = Precedente; }
};
std::uint32_t SessionDeLaGrille() {
  static SessionDUneClasse s;
  return s.Session;
}

// The teacher whose count of meetings in the session is preferred (a
// count, then the best so far: whether it is better), and that count.
std::pair<std::uint32_t, int> ProfesseurChoisi(std::uint32_t session,
                                               bool (*meilleur)(int k, int m)) {
  std::map<std::uint32_t, int> n;
  WinRencontre::ParcourirRencontresDeLaSession(session, [&] {
    ++n[WinRencontre::Unite().Tampon()->PointeurProfesseur];
    return false;
  });
  std::uint32_t p = 0;
  int m = 0;
  for (const auto& [prof, k] : n)
    if (meilleur(k, m)) {
      p = prof;
      m = k;
    }
  return {p, m};
}

// The teacher with the most meetings in the session.
std::uint32_t ProfesseurLePlusCharge(std::uint32_t session) {
  return ProfesseurChoisi(session, [](int k, int m) { return k > m; }).first;
}

void DeplacerLesRencontres(std::uint32_t session, std::uint32_t prof) {
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session, prof, [] {
    WinCalculRencontres::PlacerRencontreCourante(NonPlace, 1440, true);
    return false;
  });
}

void BM_ToutPlacerUnProfesseur(benchmark::State& state) {
  const std::uint32_t session = SessionDeLaGrille();
  CouranteLeTempsDUnBanc courante(session);
  const std::uint32_t prof = ProfesseurLePlusCharge(session);
  TRencontresNonPlacees liste;
  std::size_t listees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DeplacerLesRencontres(session, prof);
    liste.DefinirRessource(2, prof);
    listees = liste.RencontresAffichees().size();
    state.ResumeTiming();
    liste.ToutPlacer();
  }
  state.counters["listees"] = static_cast<double>(listees);
  state.counters["restantes"] = static_cast<double>(liste.RencontresAffichees().size());
  if (listees == 0) state.SkipWithError("nothing to place");
}
BENCHMARK(BM_ToutPlacerUnProfesseur)->Unit(benchmark::kMillisecond);

// "Tout placer" of thirty meetings on the lycée's session of every class
// (its tens of thousands of other meetings extracted and waiting): the
// teacher with the fewest meetings among those who have thirty at least
// (the busiest in a smaller school), thirty of his meetings to be held and
// unplaced before each run, his others made optional so that the list holds
// those thirty. His meetings are given back as they were at the end.
void BM_ToutPlacerTrenteRencontresDeLaSession(benchmark::State& state) {
  LaSession();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  const auto [prof, m] = ProfesseurChoisi(session, [](int k, int best) {
    return (k >= 30 && (best < 30 || k < best)) || (best < 30 && k > best);
  });
  std::vector<std::uint32_t> trente, facultatives;
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session, prof, [&] {
    const std::uint32_t r = WinRencontre::Unite().NumeroCourant();
    if (trente.size() < 30 && WinRencontre::Unite().Tampon()->EstIndispensable) {
      trente.push_back(r);
    } else if (WinRencontre::Unite().Tampon()->EstIndispensable) {
      facultatives.push_back(r);
      WinRencontre::ModifierEstIndispensableRencontreCourante(false);
    }
    return false;
  });
  TRencontresNonPlacees liste;
  std::size_t listees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::uint32_t r : trente) {
      WinRencontre::AllerALaRencontre(r);
      WinCalculRencontres::PlacerRencontreCourante(NonPlace, 1440, true);
    }
    liste.DefinirRessource(2, prof);
    listees = liste.RencontresAffichees().size();
    state.ResumeTiming();
    liste.ToutPlacer();
  }
  state.counters["rencontres"] = static_cast<double>(m);
  state.counters["listees"] = static_cast<double>(listees);
  state.counters["restantes"] = static_cast<double>(liste.RencontresAffichees().size());
  DeplacerLesRencontres(session, prof);
  for (const std::uint32_t r : facultatives) {
    WinRencontre::AllerALaRencontre(r);
    WinRencontre::ModifierEstIndispensableRencontreCourante(true);
  }
  if (listees == 0) state.SkipWithError("nothing to place");
}
BENCHMARK(BM_ToutPlacerTrenteRencontresDeLaSession)->Unit(benchmark::kMillisecond);

// The busiest teacher of the grid's session, his meetings placed by "Tout
// placer", and his grid's columns.
std::uint32_t ProfesseurPlace(std::uint32_t session) {
  const std::uint32_t prof = ProfesseurLePlusCharge(session);
  TRencontresNonPlacees liste;
  liste.DefinirRessource(2, prof);
  liste.ToutPlacer();
  return prof;
}

void BM_GrilleDUnProfesseur(benchmark::State& state) {
  const std::uint32_t session = SessionDeLaGrille();
  CouranteLeTempsDUnBanc courante(session);
  const std::uint32_t prof = ProfesseurPlace(session);
  const int heures = WinGrilleRencontre::NombreDHeuresSession(session);
  std::size_t blocs = 0;
  for (auto _ : state) {
    TJourneesRencontre j;
    j.CreerJournees(heures, 60, session, false);
    j.DefinirGenre(2);
    j.DefinirRessource(prof);
    blocs = 0;
    for (int c = 0; c < j.NombreJournees(); ++c) blocs += j.Journee(c).Blocs().size();
    benchmark::DoNotOptimize(blocs);
  }
  state.counters["blocs"] = static_cast<double>(blocs);
  if (blocs == 0) state.SkipWithError("no block");
}
BENCHMARK(BM_GrilleDUnProfesseur)->Unit(benchmark::kMillisecond);

// A meeting picked (diagnosed) and placed elsewhere by hand, the grid's
// columns following the calculator: what a double click costs but the
// painting.
void BM_PlacementALaMain(benchmark::State& state) {
  const std::uint32_t session = SessionDeLaGrille();
  CouranteLeTempsDUnBanc courante(session);
  const std::uint32_t prof = ProfesseurPlace(session);
  TJourneesRencontre j;
  j.CreerJournees(WinGrilleRencontre::NombreDHeuresSession(session), 60, session, false);
  j.DefinirGenre(2);
  j.DefinirRessource(prof);
  std::uint32_t r = 0;
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session, prof, [&] {
    if (WinRencontre::EstPlacee(WinRencontre::Unite().Tampon()->Etat)) r = WinRencontre::Unite().NumeroCourant();
    return r != 0;
  });
  if (r == 0) {
    state.SkipWithError("no placed meeting");
    return;
  }
  const std::int32_t depart = WinRencontre::PlaceRencontre(r);
  bool aller = true;
  for (auto _ : state) {
    WinRencontre::AllerALaRencontre(r);
    WinCalculRencontres::DiagnostiquerRencontreCourante(true);
    WinRencontre::AllerALaRencontre(r);
    WinCalculRencontres::PlacerRencontreCourante(Pose, aller ? 17 * 60 : depart, true, &j);
    aller = !aller;
  }
  state.counters["blocs"] = static_cast<double>(j.Journee(0).Blocs().size());
}
BENCHMARK(BM_PlacementALaMain)->Unit(benchmark::kMillisecond);

// The blocks of a column as compared: place, length and meetings, sorted.
std::vector<std::tuple<std::int32_t, std::int32_t, std::vector<std::uint32_t>>> BlocsDe(
    const TZemJourneeRencontre& j) {
  std::vector<std::tuple<std::int32_t, std::int32_t, std::vector<std::uint32_t>>> v;
  for (const auto& b : j.Blocs()) v.emplace_back(b->Place, b->Duree, b->Rencontres);
  std::sort(v.begin(), v.end());
  return v;
}

// The busiest teacher's meetings moved at random through the calculator (a
// start anywhere in the session, or none), his grid's columns following
// them step by step: after each move every column holds the blocks a full
// rebuild gives. A difference is an error; the time is the move's alone.
void BM_BlocsPasAPasApresDesDeplacements(benchmark::State& state) {
  const std::uint32_t session = SessionDeLaGrille();
  CouranteLeTempsDUnBanc courante(session);
  const std::uint32_t prof = ProfesseurPlace(session);
  const int heures = WinGrilleRencontre::NombreDHeuresSession(session);
  TJourneesRencontre j;
  j.CreerJournees(heures, 60, session, false);
  j.DefinirGenre(2);
  j.DefinirRessource(prof);
  std::vector<std::uint32_t> siennes;
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session, prof, [&] {
    siennes.push_back(WinRencontre::Unite().NumeroCourant());
    return false;
  });
  if (siennes.empty()) {
    state.SkipWithError("no meeting");
    return;
  }
  TSessionRencontre s{};
  WinSessionRencontre::Unite().CopierArticle(session, &s);
  std::uint32_t graine = 2026;
  auto hasard = [&](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  int ecarts = 0, placees = 0;
  for (auto _ : state) {
    const std::uint32_t r = siennes[hasard(static_cast<std::uint32_t>(siennes.size()))];
    const std::int32_t d = WinRencontre::DureeRencontre(r);
    std::int32_t m = 1440;
    if (hasard(6) != 0 && s.Duree > d)
      m = s.DebutSession + static_cast<std::int32_t>(hasard(static_cast<std::uint32_t>(s.Duree - d + 1)));
    WinRencontre::AllerALaRencontre(r);
    if (WinCalculRencontres::PlacerRencontreCourante(m < 1440 ? Pose : NonPlace, m, true, &j) && m < 1440)
      ++placees;
    state.PauseTiming();
    TJourneesRencontre complet;
    complet.CreerJournees(heures, 60, session, false);
    complet.DefinirGenre(2);
    complet.DefinirRessource(prof);
    for (int c = 0; c < heures; ++c)
      if (BlocsDe(j.Journee(c)) != BlocsDe(complet.Journee(c))) ++ecarts;
    state.ResumeTiming();
  }
  state.counters["rencontres"] = static_cast<double>(siennes.size());
  state.counters["placees"] = static_cast<double>(placees);
  state.counters["ecarts"] = static_cast<double>(ecarts);
  if (ecarts != 0) state.SkipWithError("the step-by-step blocks differ from a full rebuild");
}
BENCHMARK(BM_BlocsPasAPasApresDesDeplacements)->Iterations(300)->Unit(benchmark::kMillisecond);

// The whole session's planning columns (every teacher, grouped by room) and
// the table of its families by teacher.
void BM_ColonnesDuPlanning(benchmark::State& state) {
  LaSession();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  std::size_t n = 0;
  for (auto _ : state) n = WinTableRencontre::ColonnesProfesseurs(session, 0, true).size();
  state.counters["colonnes"] = static_cast<double>(n);
}
BENCHMARK(BM_ColonnesDuPlanning)->Unit(benchmark::kMillisecond);

void BM_TableDesFamilles(benchmark::State& state) {
  LaSession();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  TTableRencontres t;
  for (auto _ : state) t = WinTableRencontre::ConstruireTable(session, 0, true);
  state.counters["lignes"] = static_cast<double>(t.Lignes.size());
  state.counters["colonnes"] = static_cast<double>(t.Colonnes.size());
}
BENCHMARK(BM_TableDesFamilles)->Unit(benchmark::kMillisecond);

// An extraction of the session's meetings by a teacher and a length,
// replacing the extraction (timed), then every meeting added back.
void BM_ExtractionDeLaSession(benchmark::State& state) {
  LaSession();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  const auto colonnes = WinTableRencontre::ColonnesProfesseurs(session, 0, false);
  if (colonnes.empty()) {
    state.SkipWithError("no teacher");
    return;
  }
  std::size_t n = 0;
  for (auto _ : state) {
    TExtractionRencontre x(session);
    WinRbRct::AjouterAuResume(colonnes.front().Professeur, 1, x.Ressources, ResumeProfesseur);
    WinExtRencontre::ChoisirDuree(x, 3);
    x.Appliquer();
    // Every meeting added back, untimed: the figure is one extraction's.
    state.PauseTiming();
    TExtractionRencontre tout(session);
    tout.DefinirMode(TExtraction::Ajouter);
    tout.Appliquer();
    state.ResumeTiming();
  }
  WinRencontre::ParcourirRencontresDeLaSession(session, [&] {
    ++n;
    return false;
  });
  state.counters["rencontres"] = static_cast<double>(n);
}
BENCHMARK(BM_ExtractionDeLaSession)->Unit(benchmark::kMillisecond);

// A course of four teachers, each taking one of four classes, turned into
// four courses with the classes permuted (the copies deleted between runs).
void BM_PermuterLesGroupesDeQuatreProfesseurs(benchmark::State& state) {
  LaSession();
  namespace C = WinCours;
  namespace L = WinRelationCoursRessource;
  std::vector<std::uint32_t> profs, classes;
  WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
    const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
    if (p != WinProfesseur::NumeroProfesseurParDefaut() && p != WinProfesseur::NumeroProfesseurNonDesigne())
      profs.push_back(p);
    return profs.size() == 4;
  });
  WinClasse::Unite().Parcourir(0, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return classes.size() == 4;
  });
  const TCours* modele = C::Unite().Vue().Si(1);
  if (profs.size() < 4 || classes.size() < 4 || !modele ||
      !C::CreerCours(C::Enseignement, modele->Matiere, modele->Ponderation)) {
    state.SkipWithError("no course of four teachers");
    return;
  }
  const std::uint32_t cours = C::Unite().NumeroCourant();
  TCours& c = *C::Unite().Tampon();
  c.ModeRepartition = 1;
  c.Parente = 0;
  c.DomainePotentiel = WinDomaine::SemainesSelectionnees;
  Xi::Modifier(C::Unite().Handle());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (int i = 0; i < 4; ++i) L::CreerRelation(cours, classes[static_cast<std::size_t>(i)], 2, annee);
  for (int i = 0; i < 4; ++i) {
    L::CreerRelation(cours, profs[static_cast<std::size_t>(i)], 0, annee);
    const std::uint32_t lien = L::Unite().NumeroCourant();
    WinPrecision::CreerPrecision(lien, cours, profs[static_cast<std::size_t>(i)],
                                 classes[static_cast<std::size_t>(i)], 2);
  }
  if (WinPermutationGroupes::VerifierPermutationGroupes(cours) != 0) {
    state.SkipWithError("the course cannot be permuted");
    return;
  }
  std::size_t n = 0;
  for (auto _ : state) {
    std::vector<std::uint32_t> liste;
    WinPermutationGroupes::DupliquerEtPermuterGroupes(cours, liste, false);
    state.PauseTiming();
    n = liste.size();
    for (const std::uint32_t copie : liste)
      if (copie != cours) C::SupprimerCours(copie, true);
    state.ResumeTiming();
  }
  state.counters["cours"] = static_cast<double>(n);
}
BENCHMARK(BM_PermuterLesGroupesDeQuatreProfesseurs)->Unit(benchmark::kMillisecond);

}  // namespace
