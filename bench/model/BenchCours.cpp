// The courses of a large lycée (2,500 courses, 10,000 links to 160
// teachers, 90 classes, 300 parts and groups, 80 rooms; 3,000 availability
// intervals of its teachers and classes; 2,000 students), made in code:
// the walk of a resource's courses over a week set, the resources of a
// course, the presence of a resource in a course, the placement state of
// every course, the forbidden weeks of every place of a resource, the
// annual grid of a class with its linked resources, the writing and reading
// of the whole base, and the matching of 2,000 incoming students with the
// students of the base. The walks report their heap allocations
// per step (expected: none once the walkers' buffers have grown).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "framework/DateHeure.h"
#include "framework/ListeModules.h"
#include "framework/Modules.h"
#include "framework/Version.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/resources/ListeModules.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/ListeModules.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "ui/controls/ListeModulesNoyau.h"

namespace {

using namespace zem;
namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace D = WinDisponibilite;
using Banc::Allocations;

constexpr std::uint32_t kIntervallesParRessource = 12;
constexpr std::uint32_t kCours = 2500, kProfesseurs = 160, kClasses = 90, kParties = 150,
                        kGroupes = 150, kSalles = 80, kEleves = 2000;
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Names of the students: surnames and first names with accents, hyphens
// and namesakes.
const char* const Noms[] = {
    "Martin",        "Bernard",  "Lefèvre", "Dubois",  "Thomas",   "Robert",   "Richard", "Petit",
    "Durand",        "Leroy",    "Moreau",  "Simon",   "Laurent",  "Lefebvre", "Michel",  "Garcia",
    "David",         "Bertrand", "Roux",    "Vincent", "Fournier", "Morel",    "Girard",  "André",
    "Lefèvre-Dupré", "Mercier",  "Dupont",  "Lambert", "Bonnet",   "François"};
const char* const Prenoms[] = {"Léa",   "Hugo",  "Chloé", "Lucas",         "Emma",  "Louis",
                               "Inès",  "Jules", "Zoé",   "Noé",           "Anaïs", "Gaël",
                               "Élise", "Adèle", "Maël",  "Jean-Baptiste", "Célia", "Loïc"};
constexpr std::size_t kNoms = sizeof Noms / sizeof Noms[0],
                      kPrenoms = sizeof Prenoms / sizeof Prenoms[0];

// The student of rank i: its names and birth date (unique together).
void RemplirEleve(TEleve& e, std::uint32_t i) {
  WinEleve::InitialiserEleve(e);
  e.Nom = Noms[i % kNoms];
  e.Prenom = Prenoms[(i / kNoms) % kPrenoms];
  e.Date = EncodeDate(2008, 1, 1) + (i * 7) % 1500;
  char numero[16];
  std::snprintf(numero, sizeof numero, "N%u", 100000 + i);
  e.NumeroNational = numero;
}

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

struct Lycee {
  std::uint32_t Professeurs[kProfesseurs]{}, Classes[kClasses]{}, Parties[kParties]{},
      Groupes[kGroupes]{}, Salles[kSalles]{};
  // The incoming students: the base's ones as an import brings them, names in
  // capitals without accents, without their national number.
  std::vector<TEleve> Entrants;
  std::string Fichier = (std::filesystem::temp_directory_path() / "zem-bench-lycee.ZEM").string();

  Lycee() {
    Modules::Initialiser(Modules::Concatener(
        {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
         ModulesRessources(), ModulesCours(), ModulesRelations()}));
    Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
    Version::FournisseurVersion = &FournirVersion;
    WinBase::DeclarerTables = &WinReseau::DeclarerTables;
    NetBase::BaseCourante = 0;
    WinPreference::InitialiserInfosBase(0);
    TypeInfosBase& infos = WinPreference::InfosBase(0);
    infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
    infos.DateFinAnnee = EncodeDate(2026, 7, 4);
    WinPreference::AlignerAnneeSurSemaines(infos);
    WinPreference::CalculerDimensionsGrille(0);
    WinBase::PreparerTables();
    WinBase::TablesParDefaut();
    for (std::uint32_t i = 0; i < kProfesseurs; ++i) {
      WinProfesseur::CreerProfesseur("Professeur " + std::to_string(i), "A");
      Professeurs[i] = WinProfesseur::Unite().NumeroCourant();
    }
    // Each class has one partition, and the parts are spread over the classes.
    std::uint32_t partitions[kClasses]{};
    for (std::uint32_t i = 0; i < kClasses; ++i) {
      WinClasse::CreerClasse("Classe " + std::to_string(i));
      Classes[i] = WinClasse::Unite().NumeroCourant();
      WinPartition::CreerPartition("Demi", Classes[i], false);
      partitions[i] = WinPartition::Unite().NumeroCourant();
    }
    for (std::uint32_t i = 0; i < kParties; ++i) {
      WinPartieDeClasse::CreerPartieDeClasse("Partie " + std::to_string(i), Classes[i % kClasses],
                                             partitions[i % kClasses], false);
      Parties[i] = WinPartieDeClasse::Unite().NumeroCourant();
    }
    for (std::uint32_t i = 0; i < kGroupes; ++i) {
      WinGroupe::CreerGroupe("Groupe " + std::to_string(i));
      Groupes[i] = WinGroupe::Unite().NumeroCourant();
    }
    for (std::uint32_t i = 0; i < kSalles; ++i) {
      WinSalle::CreerSalle("Salle " + std::to_string(i));
      Salles[i] = WinSalle::Unite().NumeroCourant();
    }
    const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
    // Four links a course: a teacher, a class (or a part, or a group), a room,
    // and a second teacher or room on half the year for one course in two.
    for (std::uint32_t c = 0; c < kCours; ++c) {
      C::CreerCours(C::Enseignement, matiere, 0);
      const std::uint32_t cours = C::Unite().NumeroCourant();
      TCours& r = *C::Unite().Tampon();
      r.DomainePotentiel = Annee;
      r.Periode = c % 4 == 0 ? WinFrequence::SemaineQ : WinFrequence::SemaineAB;
      r.Etat = c % 3 == 0 ? C::NonPlace : C::Pose;
      r.Place = static_cast<std::int32_t>(c % 40);
      r.CoursPere = cours;
      Xi::Modifier(C::Unite().Handle());
      L::CreerRelation(cours, Professeurs[c % kProfesseurs], L::Professeur, Annee);
      switch (c % 3) {
        case 0:
          L::CreerRelation(cours, Classes[c % kClasses], L::Classe, Annee);
          break;
        case 1:
          L::CreerRelation(cours, Parties[c % kParties], L::PartieDeClasse, Annee);
          break;
        default:
          L::CreerRelation(cours, Groupes[c % kGroupes], L::Groupe, Annee);
      }
      L::CreerRelation(cours, Salles[c % kSalles], L::Salle, Annee);
      if (c % 2 == 0)
        L::CreerRelation(cours, Professeurs[(c + 7) % kProfesseurs], L::Professeur,
                         TypeDomaineHebdomadaire::Intervalle(1, 26));
      else
        L::CreerRelation(cours, Salles[(c + 3) % kSalles], L::Salle,
                         TypeDomaineHebdomadaire::Intervalle(27, 52));
    }
    // Twelve intervals of each teacher and class, apart from one another:
    // every kind, runs of 2 to 5 places, a few weeks or the whole year.
    for (std::uint32_t i = 0; i < kProfesseurs + kClasses; ++i) {
      const bool prof = i < kProfesseurs;
      const std::uint8_t genre = prof ? D::GA_Professeur : D::GA_Classe;
      const std::uint32_t numero = prof ? Professeurs[i] : Classes[i - kProfesseurs];
      for (std::uint32_t k = 0; k < kIntervallesParRessource; ++k) {
        const std::uint32_t debut = k * 8 + i % 3;
        const int premiere = static_cast<int>(1 + (i + k) % 30);
        const TypeDomaineHebdomadaire semaines =
            k % 3 == 0 ? Annee : TypeDomaineHebdomadaire::Intervalle(premiere, premiere + 12);
        D::AjouterDisponibilite(genre, numero, static_cast<std::uint8_t>(k % 3), debut,
                                debut + 1 + (i + k) % 4, semaines);
      }
    }
    CreerEleves();
  }
  void CreerEleves() {
    for (std::uint32_t i = 0; i < kEleves; ++i) {
      RemplirEleve(*WinEleve::Unite().Tampon(), i);
      WinEleve::InsererEleveCourant();
      TEleve e;
      RemplirEleve(e, i);
      e.Nom = WinEleve::MajusculesSansAccents(e.Nom.vue());
      e.Prenom = WinEleve::MajusculesSansAccents(e.Prenom.vue());
      e.NumeroNational = "";
      Entrants.push_back(e);
    }
  }
  ~Lycee() {
    std::error_code erreur;
    std::filesystem::remove(Fichier, erreur);
    Version::FournisseurVersion = nullptr;
    for (std::int32_t b = 0; b < NetBase::NombreBases; ++b)
      if (NetBase::Bases[static_cast<std::size_t>(b)]) {
        NetBase::BaseCourante = b;
        NetBase::Bases[static_cast<std::size_t>(b)]->DetruireTables();
        NetBase::Bases[static_cast<std::size_t>(b)].reset();
      }
    NetBase::BaseCourante = 0;
    Modules::Finaliser();
  }
};

Lycee& LeLycee() {
  static Lycee lycee;
  return lycee;
}

void Rapporter(benchmark::State& state, long allocations, std::int64_t pas) {
  state.SetItemsProcessed(pas);
  state.counters["allocations/pas"] =
      pas ? static_cast<double>(allocations) / static_cast<double>(pas) : 0.0;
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
        L::Professeur, l.Professeurs[i++ % kProfesseurs], C::Enseignement,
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

// The resources of each course over the year, links merged.
void BM_RessourcesDUnCours(benchmark::State& state) {
  LeLycee();
  std::int64_t pas = 0;
  long allocations = 0;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const long avant = Allocations();
    L::ParcourirRessourcesDuCours(
        1 + i++ % kCours,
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
    benchmark::DoNotOptimize(L::RessourceDansCours(L::Professeur, l.Professeurs[i % kProfesseurs],
                                                   1 + i % kCours, semaines, true, true));
    allocations += Allocations() - avant;
    ++i;
  }
  Rapporter(state, allocations, state.iterations());
}
BENCHMARK(BM_RessourceDansCours);

// The placement state of every course: place, open weeks, week count, kind.
void BM_EtatDePlacementDeTousLesCours(benchmark::State& state) {
  LeLycee();
  long allocations = 0;
  std::int64_t somme = 0;
  void* h = C::Unite().Handle();
  for (auto _ : state) {
    const long avant = Allocations();
    for (std::uint32_t c = 1; c <= kCours; ++c) {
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
  Rapporter(state, allocations, state.iterations() * kCours);
}
BENCHMARK(BM_EtatDePlacementDeTousLesCours)->Unit(benchmark::kMicrosecond);

// The weeks in which each place of the week is forbidden to a teacher, per call.
void BM_SemainesInterditesRessource(benchmark::State& state) {
  Lycee& l = LeLycee();
  std::uint32_t i = 0;
  for (auto _ : state) {
    auto t =
        D::SemainesInterditesRessource(L::Professeur, l.Professeurs[i++ % kProfesseurs], Annee);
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
    grille.AjouterRessource(L::Classe, l.Classes[i++ % kClasses], true, Annee, 0, false);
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
  for (auto _ : state) {
    NetBase::BaseCourante = 1;
    WinBase::PreparerTables();
    NetBases::LectureEnCours = true;
    ok = NetBase::Courante()->Charger(l.Fichier);
    NetBases::LectureEnCours = false;
    const std::uint32_t eleves = WinEleve::NombreDEleves();
    NetBase::BaseCourante = 0;
    if (!ok || eleves != kEleves) state.SkipWithError("base not read");
  }
}
BENCHMARK(BM_ChargerLaBase)->Unit(benchmark::kMillisecond);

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
  if (trouves != static_cast<std::int64_t>(state.iterations() * kEleves))
    state.SkipWithError("a student not found");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kEleves));
}
BENCHMARK(BM_CorrespondanceDesEleves)->Unit(benchmark::kMillisecond);

}  // namespace
