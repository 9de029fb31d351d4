// The object data model at its working size: 100,000 articles of twelve
// fields written through transient articles into a table with three indexes
// (one unique), with the table valid (every row checked and placed as it
// comes) and loading (rows collected, then placed by one sort when the
// table turns valid); 100,000 searches on the unique index; a walk of every
// row with a visitor; a transient article taken and given back 100,000
// times, which allocates nothing after the first turn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/CompteAllocations.h"
#include "bench/support/TailleBanc.h"
#include "exchange/objectmodel/Index.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/TablesTransitoires.h"
#include "framework/ApplicationCorvane.h"
#include "framework/DateHeure.h"
#include "framework/ListeModules.h"

namespace {

using namespace zem;

// Times the filling, searching, walking and recycling of articles on one synthetic class. Each row
// passes through a transient article that is taken from the class, filled by field index, inserted
// and given back. The class registers the indexes on a table and leaves their numbers in globals,
// which the benchmarks then use to search and walk, so a table has to be created before those
// numbers mean anything. The insertion benchmarks build a new base on each pass, whereas the
// others fill one table before their timed loop.
constexpr int kArticles = Banc::Taille(100000, 5000);

class TMesure : public TArticle {
 public:
  const TClasseArticle& ClasseArticle() const override;
};

// The last number of each entry is the field index that the index definitions and the write calls
// use. Moving a field means changing all of them together.
const TInfoPropriete ProprietesMesure[] = {
    {"Numero", "Integer", tkInteger, nullptr, 0},    {"Groupe", "Integer", tkInteger, nullptr, 1},
    {"Rang", "Integer", tkInteger, nullptr, 2},      {"Nom", "string", tkLString, nullptr, 3},
    {"Prenom", "string", tkLString, nullptr, 4},     {"Ville", "string", tkLString, nullptr, 5},
    {"Code", "Cardinal", tkInteger, nullptr, 6},     {"Classe", "Cardinal", tkInteger, nullptr, 7},
    {"Moyenne", "Double", tkFloat, nullptr, 8},      {"Naissance", "TDateTime", tkFloat, nullptr, 9},
    {"Inscrit", "Boolean", tkEnumeration, nullptr, 10}, {"Age", "Integer", tkInteger, nullptr, 11},
};

// Overwritten whenever DefinirIndex runs. Sharing them between tables works because each table of
// this class registers the same indexes in the same order.
std::uint32_t indexNumero = 0, indexGroupe = 0, indexRang = 0;

class TClasseMesure : public TClasseArticleDe<TMesure> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DefinirIndex(TTable& table) const override {
    indexNumero = table.AjouterIndex("ParNumero", {0, 0, 0}, ruiCleUnique);
    // Each group of three numbers starts with a field index, so this key is field 1, Groupe, then
    // field 2, Rang.
    indexGroupe = table.AjouterIndex("ParGroupe", {1, 0, 0, 2, 0, 0}, ruiSansRegle);
    indexRang = table.AjouterIndex("ParRangDecroissant", {2, 1, 0}, ruiSansRegle);
  }
};
// The 12 must equal the number of entries in ProprietesMesure.
const TClasseMesure ClasseTMesure{"TMesure", &ClasseTArticle, ProprietesMesure, 12};
const TClasseArticle& TMesure::ClasseArticle() const { return ClasseTMesure; }

void Demarrer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Modules::Initialiser(Modules::Concatener({ModulesFramework(), ModulesModeleObjet()}));
}

// Identities given in increasing order, as a file gives them; the other
// keys come in no order.
std::int32_t Numero(int i) { return i + 1; }

void Remplir(TTable& table, int n) {
  const std::string noms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT"};
  for (int i = 0; i < n; ++i) {
    // No table and no row: the article starts detached and reaches the table only through Inserer.
    TArticle* a = ClasseTMesure.ArticleTransitoire(nullptr, AucuneLigne);
    a->EcrireEntier(0, Numero(i));
    a->EcrireEntier(1, i % 97);
    // Scatters the ranks over 0 to 1012: i = 1, 2, 3 give 828, 643, 458. The product is taken in
    // 64 bits because a 32-bit one would overflow from i = 271,182, should the article count be
    // raised.
    a->EcrireEntier(2, static_cast<std::int32_t>((static_cast<std::int64_t>(i) * 7919) % 1013));
    a->EcrireChaine(3, noms[i % 5]);
    a->EcrireChaine(4, "Prénom");
    a->EcrireChaine(5, "Lyon");
    a->EcrireCardinal(6, static_cast<std::uint32_t>(i));
    a->EcrireCardinal(7, static_cast<std::uint32_t>(i % 30));
    a->EcrireReel(8, (i % 200) / 10.0);
    // Adds 0 to 364 days, so the dates stay within 2010.
    a->EcrireDateHeure(9, EncodeDate(2010, 1, 1) + i % 365);
    a->EcrireBooleen(10, i % 2 == 0);
    // Ages run from 10 to 17 and are never zero, which the visitor benchmark's check on its sum
    // relies on.
    a->EcrireEntier(11, 10 + i % 8);
    table.Inserer(*a);
    // Gives the article back so that the next turn can take it again instead of making another.
    a->Liberer();
  }
}

void BM_InsererTableValide(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    // Declared inside the loop, so each pass starts from an empty table, and the creation and
    // destruction of the base are timed too.
    TBase base;
    TTable* table = base.CreerTable(ClasseTMesure);
    Remplir(*table, kArticles);
    if (table->NombreArticles != kArticles) state.SkipWithError("rows lost");
    // The plain indexes place their rows at their first read.
    if (table->NumeroAuRang(kArticles, indexGroupe) == AucuneLigne) state.SkipWithError("index");
  }
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_InsererTableValide)->Unit(benchmark::kMillisecond);

void BM_InsererEnChargement(benchmark::State& state) {
  Demarrer();
  for (auto _ : state) {
    TBase base;
    TTable* table = base.CreerTable(ClasseTMesure);
    // Must come before the first insertion, or the rows would be checked and placed one by one as
    // in the previous benchmark.
    table->SetEtat(EI_EnChargement);
    Remplir(*table, kArticles);
    table->SetEtat(EI_Valide);
    // The change of state can be refused by the unique index, so it is read back. Numero gives no
    // duplicates here, hence a refusal is an error.
    if (table->Etat() != EI_Valide) state.SkipWithError("the unique index kept loading");
    // Ranks count from 1, so kArticles is the last one; finding a row there shows that the index
    // is filled to its end.
    if (table->NumeroAuRang(kArticles, indexRang) == AucuneLigne) state.SkipWithError("index");
  }
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_InsererEnChargement)->Unit(benchmark::kMillisecond);

struct TableRemplie {
  // Must stay declared before the table pointer: members are initialised in declaration order, and
  // the table is created from the base.
  TBase base;
  TTable* table;
  TableRemplie() : table(base.CreerTable(ClasseTMesure)) {
    table->SetEtat(EI_EnChargement);
    Remplir(*table, kArticles);
    table->SetEtat(EI_Valide);
  }
};

void BM_ChercherIndexUnique(benchmark::State& state) {
  Demarrer();
  TableRemplie t;
  // One key article serves every search; only field 0, the unique index's key, is rewritten.
  TArticle* cle = ClasseTMesure.ArticleTransitoire(nullptr, AucuneLigne);
  for (auto _ : state) {
    int trouves = 0;
    for (int i = 0; i < kArticles; ++i) {
      cle->EcrireEntier(0, Numero(i));
      // Starts at a value other than 0, the code for a key found, so a search that leaves it
      // untouched is not counted as a success.
      int statut = 2;
      t.table->Chercher(*cle, indexNumero, statut);
      trouves += statut == 0;
    }
    if (trouves != kArticles) state.SkipWithError("keys not found");
  }
  cle->Liberer();
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_ChercherIndexUnique)->Unit(benchmark::kMillisecond);

struct TSomme : TCustomTraiterArticle {
  std::int64_t somme = 0;
  bool Traiter(TListeArticles&) override {
    somme += ArticleCourant()->LireEntier(11);
    // Returning false lets the walk go on to the next row.
    return false;
  }
};

void BM_ParcourirAvecVisiteur(benchmark::State& state) {
  Demarrer();
  TableRemplie t;
  for (auto _ : state) {
    TSomme visiteur;
    t.table->Parcourir(indexGroupe, visiteur);
    benchmark::DoNotOptimize(visiteur.somme);
    // Shows only that some row was visited. A full walk of 100,000 rows gives 1,350,000, the ages
    // averaging 13.5.
    if (visiteur.somme == 0) state.SkipWithError("nothing visited");
  }
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_ParcourirAvecVisiteur)->Unit(benchmark::kMillisecond);

void BM_TransitoireRecycle(benchmark::State& state) {
  Demarrer();
  TableRemplie t;
  // The first turn makes the article, its row and the arrays' cells.
  ClasseTMesure.ArticleTransitoire(t.table, 1)->Liberer();
  long allocations = 0;
  for (auto _ : state) {
    // Read just around the inner loop, so that allocations made by the benchmark library between
    // passes are left out.
    const long avant = Banc::Allocations();
    for (int i = 0; i < kArticles; ++i) {
      // Row numbers start at 1: i = 0 takes row 1 and i = 99,999 takes row 100,000.
      TArticle* a = ClasseTMesure.ArticleTransitoire(t.table, static_cast<std::uint32_t>(i % kArticles) + 1);
      benchmark::DoNotOptimize(a->LireEntier(0));
      a->Liberer();
    }
    allocations += Banc::Allocations() - avant;
  }
  if (allocations != 0) state.SkipWithError("a recycled transient article allocates");
  state.counters["allocations"] = static_cast<double>(allocations);
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_TransitoireRecycle)->Unit(benchmark::kMillisecond);

}  // namespace
