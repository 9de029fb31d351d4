// The GEP staging tables of the large lycée of the generator (its collège in
// the build for the counts), filled through their creators in the order a
// GEP reading fills them: 25 disciplines, 6 alternations, the constants, 12
// MEFSTAT4 codes, 60 formations, 40 GEP subjects, 900 links of the
// formations to their subjects (15 a formation), 160 GEP teachers each of a
// discipline, and the link of each to the base's teacher of its rank while
// there is one. Run in this order:
// - the base saved and read back, without these tables (emptied, when a
//   case before filled them) and with them (goal: under 10 % more with
//   them); run with random interleaving and repetitions, the two cases
//   take turns, so that the machine's load weighs on both alike;
// - the check of each table without correction (goal: under 20 ms each);
// - the 160 GEP teachers deleted one by one with their cascades, their links
//   first (goal: under 50 ms for all), the teachers and their links made
//   again, untimed, before each pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/TailleBanc.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/UniteTable.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"

namespace {

using namespace zem;
namespace PG = WinProfesseurGEP;
namespace LP = WinRelationProfesseurProfesseurGEP;
namespace RM = WinRelationMatiereMEFGEP;

constexpr std::uint32_t kDisciplines = 25, kAlternances = 6, kCodesMEFStat4 = 12, kFormations = 60,
                        kMatieresGEP = 40, kMatieresParFormation = 15, kProfesseursGEP = 160;

// The tables whose check is measured, in the order of the arguments.
const char* const kTables[] = {
    "DISCIPLINEGEP",         "ALTERNANCEGEP", "CONSTANTEGEP",
    "MEFSTAT4GEP",           "MEFGEP",        "MATIEREGEP",
    "RELATIONMATIEREMEFGEP", "PROFESSEURGEP", "RELATIONPROFESSEURPROFESSEURGEP"};

std::string Numero(const char* prefixe, std::uint32_t n, int chiffres) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%0*u", chiffres, n);
  return prefixe + std::string(texte);
}

struct LyceeGEP {
  generateur::TProgrammeDeBase Programme;
  generateur::TBaseGeneree Base;
  std::vector<std::uint32_t> Disciplines;
  bool Rempli = false;
  std::string Fichier =
      (std::filesystem::temp_directory_path() / "zem-bench-tables-gep.ZEM").string();

  LyceeGEP() {
    Programme.NouvelleBase(0);
    std::string erreur;
    if (!generateur::Generer(2026, Banc::Taille(generateur::Lycee(), generateur::College()), Base,
                             &erreur))
      throw std::runtime_error("the lycée was not generated: " + erreur);
  }
  ~LyceeGEP() {
    std::error_code e;
    std::filesystem::remove(Fichier, e);
  }

  // Every table but the teachers', made on first use.
  void AvecTablesGEP() {
    if (Rempli) return;
    Rempli = true;
    for (std::uint32_t i = 0; i < kDisciplines; ++i) {
      if (!WinDisciplineGEP::CreerDisciplineGEP(Numero("L", 100 + i * 10, 4)) ||
          !WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante(Numero("DISC ", i, 2)))
        throw std::runtime_error("a GEP discipline was refused");
      Disciplines.push_back(WinDisciplineGEP::Unite().NumeroCourant());
    }
    TAlternanceGEP* a = WinAlternanceGEP::Unite().Tampon();
    for (std::uint32_t i = 0; i < kAlternances; ++i) {
      WinAlternanceGEP::InitialiserAlternanceGEP(*a);
      a->Code = i == 0 ? std::string("H") : Numero("Q", i, 1);
      a->NombreSemaines = i == 0 ? 36 : 18;
      a->Libelle = Numero("ALT", i, 2);
      a->LibelleLong = Numero("Alternance ", i, 2);
      if (!WinAlternanceGEP::InsererAlternanceGEPCourante())
        throw std::runtime_error("a GEP alternation was refused");
    }
    TConstanteGEP* c = WinConstanteGEP::Unite().Tampon();
    WinConstanteGEP::InitialiserConstanteGEP(*c);
    c->NombreSemaines = 36;
    c->Debut = 1;
    c->Duree = 55;
    if (!WinConstanteGEP::InsererConstanteGEPCourante())
      throw std::runtime_error("the GEP constants were refused");
    std::vector<std::string> codes;
    for (std::uint32_t i = 0; i < kCodesMEFStat4; ++i) {
      codes.push_back(std::to_string(2111 + i));
      if (!WinMEFStat4GEP::CreerMEFStat4GEP(codes.back()))
        throw std::runtime_error("a MEFSTAT4 code was refused");
    }
    std::vector<std::uint32_t> formations;
    TMEFGEP* m = WinMEFGEP::Unite().Tampon();
    for (std::uint32_t i = 0; i < kFormations; ++i) {
      WinMEFGEP::InitialiserMEFGEP(*m);
      m->Matricule = Numero("10010", 12000 + i, 6);
      m->Code = Numero("F", i, 3);
      m->Code2 = "A";
      m->Libelle = Numero("F", i, 3);
      m->LibelleLong = Numero("FORMATION ", i, 3);
      m->Effectif = 30;
      m->CodeMEFStat4 = codes[i % kCodesMEFStat4];
      if (!WinMEFGEP::InsererMEFGEPCourant()) throw std::runtime_error("a formation was refused");
      formations.push_back(WinMEFGEP::Unite().NumeroCourant());
    }
    std::vector<std::uint32_t> matieres;
    TMatiereGEP* s = WinMatiereGEP::Unite().Tampon();
    for (std::uint32_t i = 0; i < kMatieresGEP; ++i) {
      WinMatiereGEP::InitialiserMatiereGEP(*s);
      s->Matricule = Numero("0", 61300 + i, 5);
      s->Code = Numero("M", i, 3);
      s->Libelle = Numero("MATIERE ", i, 2);
      s->LibelleLong = Numero("MATIERE GEP ", i, 2);
      if (!WinMatiereGEP::InsererMatiereGEPCourante())
        throw std::runtime_error("a GEP subject was refused");
      matieres.push_back(WinMatiereGEP::Unite().NumeroCourant());
    }
    for (std::uint32_t f = 0; f < kFormations; ++f)
      for (std::uint32_t k = 0; k < kMatieresParFormation; ++k)
        if (!RM::CreerRelationMatiereMEFGEP(matieres[(f * 7 + k) % kMatieresGEP], formations[f],
                                            2) ||
            !RM::ModifierDureeServiceRelationMatiereMEFGEPCourante(60 + 30 * (k % 4)) ||
            !RM::ModifierDureeMaximumRelationMatiereMEFGEPCourante(120))
          throw std::runtime_error("a subject of a formation was refused");
    ProfesseursGEP();
  }

  // Every record of these tables deleted, the links first, so that the
  // lycée is as it was generated: the two cases of the saving can take
  // turns whatever their order.
  void SansTablesGEP() {
    if (!Rempli) return;
    for (auto t = std::rbegin(kTables); t != std::rend(kTables); ++t) {
      TUniteTable& unite = *UniteTable::Trouver(*t);
      std::vector<std::uint32_t> numeros;
      unite.Parcourir(0, [&] {
        numeros.push_back(unite.NumeroCourant());
        return false;
      });
      for (const std::uint32_t n : numeros) unite.Supprimer(n, true);
    }
    Disciplines.clear();
    Rempli = false;
  }

  // The GEP teachers and their links to the base's teachers, as the reading
  // and the correspondence make them; their numbers.
  std::vector<std::uint32_t> ProfesseursGEP() {
    std::vector<std::uint32_t> numeros;
    TProfesseurGEP* p = PG::Unite().Tampon();
    for (std::uint32_t i = 0; i < kProfesseursGEP; ++i) {
      PG::InitialiserProfesseurGEP(*p);
      const std::string numero = Numero("", 4200000 + i, 10);
      p->NumeroIndividu = numero;
      p->DisciplineGEP = Disciplines[i % kDisciplines];
      p->Nom = Numero("PROFESSEUR-", i, 3);
      p->Prenom = Numero("Prenom", i % 37, 2);
      p->Abreviation = Numero("P", i, 3);
      p->Sexe = static_cast<std::int32_t>(i % 3) + 1;
      if (!PG::InsererProfesseurGEPCourant()) throw std::runtime_error("a GEP teacher was refused");
      numeros.push_back(PG::Unite().NumeroCourant());
      if (i < Base.Professeurs.size() &&
          !LP::CreerRelationProfesseurProfesseurGEP(Base.Professeurs[i], numeros.back(), numero))
        throw std::runtime_error("a teacher's GEP link was refused");
    }
    return numeros;
  }
};

LyceeGEP& LeLycee() {
  static LyceeGEP l;
  return l;
}

std::uint32_t NombreDArticlesGEP() {
  std::uint32_t n = 0;
  for (const char* table : kTables) n += UniteTable::Trouver(table)->Nombre();
  return n;
}

// Argument 0: the lycée without its GEP tables; 1: with them.
void BM_EnregistrerEtRelire(benchmark::State& state) {
  LyceeGEP& l = LeLycee();
  if (state.range(0) == 1)
    l.AvecTablesGEP();
  else
    l.SansTablesGEP();
  const std::uint32_t attendus = NombreDArticlesGEP();
  std::uint32_t relus = 0;
  bool pertes = false;
  // Once before the timing, so that the first case does not pay for the
  // file's first writing.
  if (l.Programme.Enregistrer(l.Fichier) && l.Programme.Charger(l.Fichier, 1))
    l.Programme.Liberer(1);
  NetBase::BaseCourante = 0;
  for (auto _ : state) {
    NetBase::BaseCourante = 0;
    if (!l.Programme.Enregistrer(l.Fichier) || !l.Programme.Charger(l.Fichier, 1)) {
      state.SkipWithError("the lycée was not saved and read back");
      break;
    }
    state.PauseTiming();
    relus = NombreDArticlesGEP();
    pertes = pertes || !NetBase::Courante()->PertesLecture().empty();
    l.Programme.Liberer(1);
    NetBase::BaseCourante = 0;
    state.ResumeTiming();
  }
  NetBase::BaseCourante = 0;
  if (relus != attendus || (state.range(0) == 1) != (attendus != 0))
    state.SkipWithError("GEP records lost on the way");
  if (pertes) state.SkipWithError("records left out by the reading");
  state.counters["articles_gep"] = relus;
  std::error_code e;
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(l.Fichier, e));
}
BENCHMARK(BM_EnregistrerEtRelire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: the table's rank in kTables. A sound table passes its check.
void BM_VerifierSansCorriger(benchmark::State& state) {
  LyceeGEP& l = LeLycee();
  l.AvecTablesGEP();
  TUniteTable& unite = *UniteTable::Trouver(kTables[state.range(0)]);
  state.SetLabel(unite.Nom());
  bool correcte = true;
  for (auto _ : state) correcte = unite.VerifierTable(false, false) && correcte;
  if (!correcte) state.SkipWithError("a sound table failed its check");
  if (unite.Nombre() == 0) state.SkipWithError("the table holds nothing");
  state.counters["articles"] = unite.Nombre();
}
BENCHMARK(BM_VerifierSansCorriger)
    ->DenseRange(0, std::size(kTables) - 1)
    ->Unit(benchmark::kMillisecond);

// The GEP teachers deleted one by one, each with its links.
void BM_SupprimerLesProfesseursGEP(benchmark::State& state) {
  LyceeGEP& l = LeLycee();
  l.AvecTablesGEP();
  std::vector<std::uint32_t> numeros;
  PG::ParcourirProfesseursGEP(0, [&] {
    numeros.push_back(PG::Unite().NumeroCourant());
    return false;
  });
  const std::uint32_t liens = LP::NombreDeRelationsProfesseurProfesseurGEP();
  std::int64_t supprimes = 0;
  bool reste = false;
  for (auto _ : state) {
    for (const std::uint32_t n : numeros)
      if (PG::SupprimerProfesseurGEP(n)) ++supprimes;
    state.PauseTiming();
    reste = reste || PG::NombreDeProfesseursGEP() != 0 ||
            LP::NombreDeRelationsProfesseurProfesseurGEP() != 0;
    numeros = l.ProfesseursGEP();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(supprimes);
  if (supprimes == 0) state.SkipWithError("nothing was deleted");
  if (reste) state.SkipWithError("a GEP teacher or a link was left");
  state.counters["professeurs_gep"] = static_cast<double>(numeros.size());
  state.counters["liens"] = liens;
}
BENCHMARK(BM_SupprimerLesProfesseursGEP)->Unit(benchmark::kMillisecond);

}  // namespace
