// The large lycée of the generator (160 teachers, 90 classes, 300 parts and
// groups, 80 rooms, 2,000 students with their parents, 2,500 courses with
// about 10,000 links, 3,000 availability intervals, calendars with their
// periods, absences, families): the walk of a resource's courses over a
// week set, the resources of a course, the presence of a resource in a
// course, the placement state of every course, the forbidden weeks of every
// place of a resource, the annual grid of a class with its linked
// resources, the writing and reading of the whole base, the check of every
// table, the merge of the whole base into an empty one, the reading of a
// new base, and the matching of 2,000 incoming students with the students of
// the base. The walks report
// their heap allocations per step (expected: none once the walkers' buffers
// have grown). One teacher's links with their courses' place and duration
// are read four ways, reported per link: through the tables' walker,
// through the store's current records, through the tables' views (no
// current record), and from arrays by record number (what a model built
// from the tables reads).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinEleve.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace D = WinDisponibilite;
using Banc::Allocations;

constexpr std::uint64_t kGraine = 2026;
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// The large lycée of the generator in base 0; the incoming students, the
// base's ones as an import brings them (names in capitals without accents,
// without their national number).
struct Lycee {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<TEleve> Entrants;
  std::string Fichier = (std::filesystem::temp_directory_path() / "zem-bench-lycee.ZEM").string();

  Lycee() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(kGraine, generateur::Lycee(), Base, &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
    for (const std::uint32_t eleve : Base.Eleves) {
      TEleve e = WinEleve::Unite().DeLArticle(eleve, [] { return *WinEleve::Unite().Tampon(); });
      e.Nom = WinEleve::MajusculesSansAccents(e.Nom.vue());
      e.Prenom = WinEleve::MajusculesSansAccents(e.Prenom.vue());
      e.NumeroNational = "";
      Entrants.push_back(e);
    }
  }
  ~Lycee() {
    std::error_code erreur;
    std::filesystem::remove(Fichier, erreur);
  }
  std::uint32_t Professeur(std::uint32_t i) const {
    return Base.Professeurs[i % Base.Professeurs.size()];
  }
  std::uint32_t Classe(std::uint32_t i) const { return Base.Classes[i % Base.Classes.size()]; }
  std::uint32_t PlusHautProfesseur() const {
    return *std::max_element(Base.Professeurs.begin(), Base.Professeurs.end());
  }
  std::uint32_t Cours(std::uint32_t i) const { return Base.Cours[i % Base.Cours.size()]; }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

// The steps walked and the allocations per step, which must be none (a
// benchmark that fails its count reports an error, which scripts/test.sh
// turns into a failure).
void Rapporter(benchmark::State& state, long allocations, std::int64_t pas) {
  state.SetItemsProcessed(pas);
  state.counters["allocations/pas"] =
      pas ? static_cast<double>(allocations) / static_cast<double>(pas) : 0.0;
  if (pas == 0) state.SkipWithError("the walk visited nothing");
  if (allocations != 0) state.SkipWithError("the walk allocates");
}

// The reads of the system an opening made, which must be a few per table
// (the table headers read again after each table's records) plus one per
// block of 64 KB of the file, never one per record.
void RapporterLectures(benchmark::State& state, std::uint64_t lectures, const std::string& fichier,
                       std::int32_t tables) {
  const auto blocs = static_cast<std::uint64_t>(std::filesystem::file_size(fichier) / 65536 + 1);
  state.counters["lectures"] = static_cast<double>(lectures);
  if (lectures > blocs + 2 * static_cast<std::uint64_t>(tables) + 1)
    state.SkipWithError("the base is not read in blocks");
}

// The courses of each teacher over the first half-year, links merged.
void BM_CoursDUneRessource(benchmark::State& state) {
  Lycee& l = LeLycee();
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 26);
  std::int64_t pas = 0;
  long allocations = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const long avant = Allocations();
    L::ParcourirCoursDeRessource(
        L::Professeur, l.Professeur(i++), C::Enseignement,
        [&pas](void*) {
          ++pas;
          return false;
        },
        nullptr, false, false, false, semaines);
    allocations += Allocations() - avant;
  }
  Rapporter(state, allocations, pas);
}
BENCHMARK(BM_CoursDUneRessource);

// ---- One teacher's links and each linked course's place and duration

void RapporterLiens(benchmark::State& state, std::int64_t liens, std::int64_t somme) {
  benchmark::DoNotOptimize(somme);
  state.SetItemsProcessed(liens);
  state.counters["par_lien"] = benchmark::Counter(
      static_cast<double>(liens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The tables' walker, each link's course made current, read by the getters.
void BM_LiensDUnProfesseur_Parcours(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::int64_t liens = 0, somme = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    L::ParcourirCoursDeRessource(
        L::Professeur, l.Professeur(i++), C::Enseignement,
        [&](void*) {
          ++liens;
          somme +=
              C::Unite().ValeurCourante(&TCours::Place) + C::Unite().ValeurCourante(&TCours::Duree);
          return false;
        },
        nullptr, true, true, true, Annee);
  }
  RapporterLiens(state, liens, somme);
}
BENCHMARK(BM_LiensDUnProfesseur_Parcours);

// The store's current records: the links' index searched and walked, each
// course made current.
void BM_LiensDUnProfesseur_Stock(benchmark::State& state) {
  Lycee& l = LeLycee();
  auto* lien = static_cast<TRelationCoursRessource*>(L::Unite().Handle());
  auto* cours = static_cast<TCours*>(C::Unite().Handle());
  std::int64_t liens = 0, somme = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const std::uint32_t professeur = l.Professeur(i++);
    std::memset(static_cast<void*>(lien), 0, sizeof *lien);
    lien->GenreRessource = L::Professeur;
    lien->Ressource = professeur;
    for (Xi::Chercher(lien, L::IndexRessource);
         Xi::Statut > 0 && lien->GenreRessource == L::Professeur && lien->Ressource == professeur;
         Xi::Suivant(lien, L::IndexRessource)) {
      Xi::AllerA(cours, lien->Cours);
      ++liens;
      somme += cours->Place + cours->Duree;
    }
  }
  RapporterLiens(state, liens, somme);
}
BENCHMARK(BM_LiensDUnProfesseur_Stock);

// The tables' views: a cursor of its own over the links' index, each course
// read in place by number.
void BM_LiensDUnProfesseur_Vues(benchmark::State& state) {
  Lycee& l = LeLycee();
  const TVueTable<TRelationCoursRessource> vueLiens = L::Unite().Vue();
  const TVueTable<TCours> cours = C::Unite().Vue();
  std::int64_t liens = 0, somme = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const std::uint32_t professeur = l.Professeur(i++);
    for (auto c = vueLiens.Depuis(L::IndexRessource,
                                  [&](TRelationCoursRessource& r) {
                                    r.GenreRessource = L::Professeur;
                                    r.Ressource = professeur;
                                  });
         c.Valide() && c->GenreRessource == L::Professeur && c->Ressource == professeur;
         c.Suivant()) {
      const TCours& k = cours[c->Cours];
      ++liens;
      somme += k.Place + k.Duree;
    }
  }
  RapporterLiens(state, liens, somme);
}
BENCHMARK(BM_LiensDUnProfesseur_Vues);

// Arrays by record number: each teacher's links' courses in a row, the
// courses' place and duration by number.
struct TableauxDesLiens {
  std::vector<std::uint32_t> Debut;  // by teacher's number, then one past the last
  std::vector<std::uint32_t> Cours;
  std::vector<std::int32_t> Place, Duree;  // by course number

  // Built through the views, for the teachers up to that number.
  static TableauxDesLiens Construire(std::uint32_t plusHautProfesseur) {
    TableauxDesLiens t;
    std::uint32_t plusHaut = 0;
    for (auto c = C::Unite().Vue().Curseur(0); c.Suivant();) plusHaut = c.Numero();
    t.Place.assign(plusHaut + 1, 0);
    t.Duree.assign(plusHaut + 1, 0);
    for (auto c = C::Unite().Vue().Curseur(0); c.Suivant();) {
      t.Place[c.Numero()] = c->Place;
      t.Duree[c.Numero()] = c->Duree;
    }
    t.Debut.assign(plusHautProfesseur + 2, 0);
    for (auto c = L::Unite().Vue().Curseur(L::IndexRessource);
         c.Suivant() && c->GenreRessource == L::Professeur;) {
      ++t.Debut[c->Ressource + 1];
      t.Cours.push_back(c->Cours);
    }
    for (std::size_t p = 1; p < t.Debut.size(); ++p) t.Debut[p] += t.Debut[p - 1];
    return t;
  }
};

void BM_LiensDUnProfesseur_Tableaux(benchmark::State& state) {
  Lycee& l = LeLycee();
  const TableauxDesLiens t = TableauxDesLiens::Construire(l.PlusHautProfesseur());
  std::int64_t liens = 0, somme = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const std::uint32_t professeur = l.Professeur(i++);
    for (std::uint32_t k = t.Debut[professeur]; k < t.Debut[professeur + 1]; ++k) {
      const std::uint32_t c = t.Cours[k];
      ++liens;
      somme += t.Place[c] + t.Duree[c];
    }
  }
  RapporterLiens(state, liens, somme);
}
BENCHMARK(BM_LiensDUnProfesseur_Tableaux);

// The arrays above built from the tables through the views.
void BM_ConstruireLesTableauxDesLiens(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::size_t liens = 0;
  for (auto _ : state) liens = TableauxDesLiens::Construire(l.PlusHautProfesseur()).Cours.size();
  state.counters["liens"] = static_cast<double>(liens);
}
BENCHMARK(BM_ConstruireLesTableauxDesLiens)->Unit(benchmark::kMicrosecond);

// The resources of each course over the year, links merged.
void BM_RessourcesDUnCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::int64_t pas = 0;
  long allocations = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const long avant = Allocations();
    L::ParcourirRessourcesDuCours(
        l.Cours(i++),
        [&pas](L::TInfosRessourceParcourue&) {
          ++pas;
          return false;
        },
        nullptr, false, false, false, Annee);
    allocations += Allocations() - avant;
  }
  Rapporter(state, allocations, pas);
}
BENCHMARK(BM_RessourcesDUnCours);

// Is this teacher in this course over the first half-year?
void BM_RessourceDansCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 26);
  long allocations = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const long avant = Allocations();
    benchmark::DoNotOptimize(
        L::RessourceDansCours(L::Professeur, l.Professeur(i), l.Cours(i), semaines, true, true));
    allocations += Allocations() - avant;
    ++i;
  }
  Rapporter(state, allocations, state.iterations());
}
BENCHMARK(BM_RessourceDansCours);

// The placement state of every course: place, open weeks, week count, kind.
void BM_EtatDePlacementDeTousLesCours(benchmark::State& state) {
  Lycee& l = LeLycee();
  long allocations = 0;
  std::int64_t somme = 0;
  void* h = C::Unite().Handle();
  for (auto _ : state) {
    const long avant = Allocations();
    for (const std::uint32_t c : l.Base.Cours) {
      Xi::AllerA(h, c);
      somme += C::PlaceCoursCourant();
      somme += C::NombreSemainesCoursCourant(Annee);
      somme += C::SemaineCoursCourant();
      somme += C::SemainesOuvertesCoursCourant().Vide() ? 0 : 1;
      somme += C::EstPlace(C::Unite().Tampon()->Etat) ? 1 : 0;
    }
    allocations += Allocations() - avant;
  }
  benchmark::DoNotOptimize(somme);
  Rapporter(state, allocations,
            state.iterations() * static_cast<std::int64_t>(l.Base.Cours.size()));
}
BENCHMARK(BM_EtatDePlacementDeTousLesCours)->Unit(benchmark::kMicrosecond);

// The weeks in which each place of the week is forbidden to a teacher, per call.
void BM_SemainesInterditesRessource(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t i = 0;
  for (auto _ : state) {
    auto t = D::SemainesInterditesRessource(L::Professeur, l.Professeur(i++), Annee);
    benchmark::DoNotOptimize(t->Nombre());
  }
  state.counters["intervalles"] = static_cast<double>(D::NombreDeDisponibilites());
}
BENCHMARK(BM_SemainesInterditesRessource)->Unit(benchmark::kMicrosecond);

// The annual grid of a class with its linked resources, folded into A and B
// weeks, per call.
void BM_GrilleAnnuelleClasse(benchmark::State& state) {
  Lycee& l = LeLycee();
  TZemAnnuelRessource grille;
  TOccupation occupation;
  std::uint32_t i = 0;
  for (auto _ : state) {
    grille.Vider(-1);
    grille.AjouterRessource(L::Classe, l.Classe(i++), true, Annee, 0, false);
    grille.VersOccupation(occupation, Annee);
    benchmark::DoNotOptimize(occupation.A.data());
  }
}
BENCHMARK(BM_GrilleAnnuelleClasse)->Unit(benchmark::kMicrosecond);

// The whole base written to its file.
void BM_EnregistrerLaBase(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBases::FichierCourant = l.Fichier;
  bool ok = true;
  for (auto _ : state) {
    WinReseau::Enregistrer(ok);
    if (!ok) state.SkipWithError("base not written");
  }
  state.counters["eleves"] = WinEleve::NombreDEleves();
}
BENCHMARK(BM_EnregistrerLaBase)->Unit(benchmark::kMillisecond);

// The whole base read from its file, into a second base.
void BM_ChargerLaBase(benchmark::State& state) {
  Lycee& l = LeLycee();
  NetBases::FichierCourant = l.Fichier;
  bool ok = true;
  WinReseau::Enregistrer(ok);
  std::uint64_t lectures = 0;
  std::int32_t tables = 0;
  for (auto _ : state) {
    NetBase::BaseCourante = 1;
    WinBase::PreparerTables();
    NetBases::LectureEnCours = true;
    const std::uint64_t avant = FluxFichier::NombreLecturesSysteme();
    ok = NetBase::Courante()->Charger(l.Fichier);
    lectures = FluxFichier::NombreLecturesSysteme() - avant;
    tables = NetBase::Courante()->NombreTables();
    NetBases::LectureEnCours = false;
    const std::uint32_t eleves = WinEleve::NombreDEleves();
    NetBase::BaseCourante = 0;
    if (!ok || eleves != l.Base.Eleves.size()) state.SkipWithError("base not read");
  }
  RapporterLectures(state, lectures, l.Fichier, tables);
}
BENCHMARK(BM_ChargerLaBase)->Unit(benchmark::kMillisecond);

// A new base of a few kilobytes (the default records of every table) read
// from its file, its tables declared first as an opening does.
void BM_ChargerUneBaseNeuve(benchmark::State& state) {
  LeLycee();
  generateur::TProgrammeDeBase& programme = LeLycee().Programme;
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-neuve.ZEM").string();
  programme.NouvelleBase(3);
  if (!programme.Enregistrer(fichier)) state.SkipWithError("base not written");
  std::uint64_t lectures = 0;
  for (auto _ : state) {
    const std::uint64_t avant = FluxFichier::NombreLecturesSysteme();
    if (!programme.Charger(fichier, 3)) state.SkipWithError("base not read");
    lectures = FluxFichier::NombreLecturesSysteme() - avant;
  }
  RapporterLectures(state, lectures, fichier, NetBase::Base(3)->NombreTables());
  programme.Liberer(3);
  NetBase::BaseCourante = 0;
  std::error_code erreur;
  std::filesystem::remove(fichier, erreur);
}
BENCHMARK(BM_ChargerUneBaseNeuve)->Unit(benchmark::kMillisecond);

// The 2,000 incoming students matched with the base's 2,000 as an import of
// a student list does (names and birth date, first names, no date, no first
// name), each found through the second scan (accents and case differ).
void BM_CorrespondanceDesEleves(benchmark::State& state) {
  Lycee& l = LeLycee();
  const std::uint8_t recherches =
      WinEleve::ParNomPrenomDate | WinEleve::ParNomPrenomSansDate | WinEleve::ParNomDateSansPrenom;
  std::int64_t trouves = 0;
  for (auto _ : state)
    for (const TEleve& e : l.Entrants)
      trouves += WinEleve::ChercherEleveCorrespondant(e, recherches, false) ? 1 : 0;
  const auto attendus = static_cast<std::int64_t>(state.iterations() * l.Entrants.size());
  if (trouves != attendus) state.SkipWithError("a student not found");
  state.SetItemsProcessed(attendus);
}
BENCHMARK(BM_CorrespondanceDesEleves)->Unit(benchmark::kMillisecond);

// Every table of the base checked, without correcting nor telling.
void BM_VerifierLesTables(benchmark::State& state) {
  LeLycee();
  NetBase::BaseCourante = 0;
  std::size_t incorrectes = 0;
  for (auto _ : state) incorrectes += generateur::TablesIncorrectes().size();
  if (incorrectes) state.SkipWithError("a table of the lycée fails its check");
}
BENCHMARK(BM_VerifierLesTables)->Unit(benchmark::kMillisecond);

// The whole base merged into a new base holding only the same calendars
// (its making not counted).
void BM_FusionnerLaBase(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t cours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    l.Programme.Liberer(2);
    l.Programme.NouvelleBase(2);
    // A base may take another's only with the same calendars.
    generateur::TTaille calendriers;
    calendriers.Calendriers = generateur::Lycee().Calendriers;
    generateur::TBaseGeneree vide;
    if (!generateur::Generer(kGraine, calendriers, vide)) state.SkipWithError("no calendars");
    state.ResumeTiming();
    TDonneesFusion donnees;
    if (!NetBase::Base(2)->Fusionner(NetBase::Base(0), 1, &donnees))
      state.SkipWithError("base not merged");
    cours = WinCours::NombreDeCours();
  }
  NetBase::BaseCourante = 0;
  state.counters["cours"] = cours;
}
BENCHMARK(BM_FusionnerLaBase)->Unit(benchmark::kMillisecond);

}  // namespace
