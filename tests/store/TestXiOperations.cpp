// The record store: walks, copies, ranks, blocks, the status per thread and
// memory failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

using tests::Invariants;
using tests::Photographier;
using tests::TableTest;
using tests::TArticleTest;
using Numeros = std::vector<std::uint32_t>;

TEST(Xi, StatutDUnParcoursSelonLaCleVoisine) {
  TableTest t;
  std::uint32_t ident = 1;
  for (const char* nom : {"b", "a", "c", "A", "b"}) t.Inserer(ident++, nom);
  t.Remplir(0, "a");
  std::vector<std::int32_t> statuts;
  std::string noms;
  Xi::Premier(t.h, 2);
  while (Xi::Statut > 0) {
    statuts.push_back(Xi::Statut);
    noms += t.h->Nom.str();
    Xi::Suivant(t.h, 2);
  }
  EXPECT_EQ(noms, "aAbbc");
  EXPECT_EQ(statuts, (std::vector<std::int32_t>{1, 1, 2, 1, 2}));
  // A loop that changes the key in the buffer changes what the next move compares with.
  t.Remplir(0, "b");
  Xi::Chercher(t.h, 2);
  ASSERT_EQ(Xi::Statut, Xi::StatutTrouve);
  t.h->Nom = "z";
  Xi::Suivant(t.h, 2);
  EXPECT_EQ(Xi::Statut, Xi::StatutAutreCle);
  EXPECT_EQ(t.h->Nom, "b");
}

TEST(Xi, ArticlesQuiNeBougentPasEtBlocsLibresParLaFin) {
  TableTest t(0, 4096);  // 64 records a block
  ASSERT_EQ(Xi::Entete(t.h)->ArticlesParBloc, 64u);
  for (std::uint32_t i = 1; i <= 200; ++i) t.Inserer(i);
  EXPECT_EQ(Xi::Entete(t.h)->NombreBlocs, 4u);
  Xi::AllerA(t.h, 5);
  const std::uint8_t* adresse = Xi::Entete(t.h)->ArticleCourant;
  for (std::uint32_t i = 201; i <= 500; ++i) t.Inserer(i);
  for (std::uint32_t n = 500; n > 128; --n) {
    Xi::AllerA(t.h, n);
    Xi::Supprimer(t.h);
  }
  EXPECT_EQ(Xi::Entete(t.h)->NombreBlocs, 2u);
  for (std::uint32_t n : {10u, 64u, 65u, 100u}) {
    Xi::AllerA(t.h, n);
    Xi::Supprimer(t.h);
  }
  EXPECT_EQ(Xi::Entete(t.h)->NombreBlocs, 2u);
  Xi::AllerA(t.h, 5);
  EXPECT_EQ(Xi::Entete(t.h)->ArticleCourant, adresse);
  EXPECT_EQ(t.h->Ident, 5u);
  // Dropping the highest frees the emptied last blocks and the free numbers above.
  for (std::uint32_t n = 128; n >= 66; --n) {
    Xi::AllerA(t.h, n);
    Xi::Supprimer(t.h);
  }
  EXPECT_EQ(Xi::Entete(t.h)->NombreBlocs, 1u);
  EXPECT_EQ(t.Libres(), (Numeros{10}));
  Invariants(t.h);
}

TEST(Xi, ModifierDeplaceLArticleDansSesIndex) {
  TableTest t;
  const char* noms[] = {"d", "b", "f", "a", "e", "c"};
  for (std::uint32_t i = 0; i < 6; ++i) t.Inserer(i + 1, noms[i], static_cast<std::int32_t>(i));
  EXPECT_EQ(t.Ordre(2), (Numeros{4, 2, 6, 1, 5, 3}));
  struct Cas {
    std::uint32_t numero;
    const char* nom;
    Numeros ordre;
    std::uint32_t rang;
  };
  for (const Cas& c : {Cas{4, "g", {2, 6, 1, 5, 3, 4}, 6}, Cas{4, "a", {4, 2, 6, 1, 5, 3}, 1},
                       Cas{2, "cc", {4, 6, 2, 1, 5, 3}, 3}, Cas{3, "b", {4, 3, 6, 2, 1, 5}, 2},
                       Cas{3, "B", {4, 3, 6, 2, 1, 5}, 2}}) {
    Xi::AllerA(t.h, c.numero);
    t.h->Nom = c.nom;
    EXPECT_TRUE(Xi::Modifier(t.h));
    EXPECT_EQ(t.Ordre(2), c.ordre) << c.nom;
    EXPECT_EQ(Xi::RangCourant(t.h, 2), c.rang) << c.nom;
    EXPECT_EQ(Xi::NumeroCourant(t.h), c.numero);
    Invariants(t.h);
  }
  // Equal keys keep record-number order after a move.
  Xi::AllerA(t.h, 6);
  t.h->Nom = "d";
  Xi::Modifier(t.h);
  EXPECT_EQ(t.Ordre(2), (Numeros{4, 3, 2, 1, 6, 5}));
  Xi::AllerA(t.h, 1);
  t.h->Nom = "e";
  Xi::Modifier(t.h);
  EXPECT_EQ(t.Ordre(2), (Numeros{4, 3, 2, 6, 1, 5}));
  Invariants(t.h);
}

TEST(Xi, RangDeEtNumeroAuRangGardentLeCourant) {
  TableTest t;
  for (std::uint32_t i : {30u, 10u, 20u}) t.Inserer(i, "", static_cast<std::int32_t>(i));
  Xi::AllerA(t.h, 1);
  t.h->Valeur = 555;  // changed in the buffer only: reloaded by the restore
  EXPECT_EQ(Xi::RangDe(t.h, 2, 1), 1u);
  EXPECT_EQ(Xi::RangDe(t.h, 1, 1), 3u);
  EXPECT_EQ(Xi::RangDe(t.h, 9, 1), 0u);
  EXPECT_EQ(Xi::NumeroCourant(t.h), 1u);
  EXPECT_EQ(t.h->Valeur, 30);
  EXPECT_EQ(Xi::Statut, Xi::StatutTrouve);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 2, 1), 3u);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 4, 1), 0u);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 0, 3), 0u);
  EXPECT_EQ(Xi::NumeroCourant(t.h), 1u);
  EXPECT_TRUE(Xi::Entete(t.h)->Positions->Nombre() == 0);
  // An index the store lacks: 0, nothing touched.
  t.h->Valeur = 556;
  Xi::Statut = 42;
  const auto avant = Photographier(t.h);
  EXPECT_EQ(Xi::RangDe(t.h, 1, 4), 0u);
  EXPECT_EQ(Xi::NumeroAuRang(t.h, 1, 4), 0u);
  EXPECT_EQ(Photographier(t.h), avant);
  EXPECT_EQ(Xi::Statut, 42);
  // Without a current record, the restore leaves none.
  t.Remplir(99);
  Xi::Chercher(t.h, 1);
  EXPECT_EQ(Xi::RangDe(t.h, 3, 1), 2u);
  EXPECT_EQ(Xi::NumeroCourant(t.h), 0u);
  EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
  Invariants(t.h);
}

TEST(Xi, RangCourantDansUnAutreIndex) {
  TableTest t;
  for (std::uint32_t i : {3u, 1u, 2u}) t.Inserer(i, i == 1 ? "c" : (i == 2 ? "a" : "b"));
  Xi::AllerA(t.h, 1);  // ident 3, name "b"
  EXPECT_EQ(Xi::RangCourant(t.h, 1), 3u);
  EXPECT_EQ(Xi::RangCourant(t.h, 2), 2u);
  EXPECT_EQ(Xi::RangCourant(t.h, 0), 1u);
  EXPECT_TRUE(Xi::Suivant(t.h, 0));
  EXPECT_EQ(Xi::NumeroCourant(t.h), 2u);
  EXPECT_TRUE(Xi::Precedent(t.h, 2));  // rank 3 in names ("c") -> rank 2 ("b")
  EXPECT_EQ(Xi::NumeroCourant(t.h), 1u);
  EXPECT_EQ(Xi::RangCourant(t.h, 7), 0u);
  Invariants(t.h);
}

TEST(Xi, RangsDansIndex) {
  TableTest t;
  for (std::uint32_t i : {40u, 10u, 30u, 20u}) t.Inserer(i);
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  for (std::uint32_t n : {3u, 99u, 1u, 1u}) Traces::AjouterEnFin(n, liste);
  Xi::RangsDansIndex(liste, t.h, 1);
  EXPECT_EQ(std::vector<std::uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
            (Numeros{3, 4}));
  EXPECT_EQ(Xi::NumeroCourant(t.h), 1u);
  Traces::ViderListe(liste);
  Traces::AjouterEnFin(2, liste);
  Traces::AjouterEnFin(99, liste);
  Xi::RangsDansIndex(liste, t.h, 1);
  EXPECT_EQ(std::vector<std::uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
            (Numeros{1}));
  EXPECT_EQ(Xi::NumeroCourant(t.h), 0u);  // the last number listed was not a record
  EXPECT_EQ(liste.Capacite, 5u);
  Traces::LibererListe(liste);
  TListeNumeros vide{};
  Xi::RangsDansIndex(vide, t.h, 1);
  EXPECT_EQ(vide.Elements, nullptr);
  Invariants(t.h);
}

struct Compteurs {
  std::vector<std::uint32_t> actions;
  std::uint32_t filtres = 0;
};

TEST(Xi, ParcoursFiltresArretsEtPosition) {
  TableTest t;
  for (std::uint32_t i = 1; i <= 8; ++i) t.Inserer(i, "", static_cast<std::int32_t>(9 - i));
  Xi::AllerA(t.h, 6);
  t.h->Nom = "pas écrit";
  Compteurs c;
  auto filtre = [&](void* seuil) {
    ++c.filtres;
    return t.h->Valeur % 2 == *static_cast<int*>(seuil);
  };
  int pair = 0;
  // In the order of index 3 (values 1..8 = idents 8..1), even values only,
  // stopping at the third action.
  const bool arrete = Xi::ParcourirMethode(
      t.h, 3, nullptr,
      [&](void*) {
        c.actions.push_back(t.h->Ident);
        return c.actions.size() == 3;
      },
      filtre, &pair, true);
  EXPECT_TRUE(arrete);
  EXPECT_EQ(c.actions, (Numeros{7, 5, 3}));
  EXPECT_EQ(c.filtres, 8u + 3u);  // every record when collecting, then again before each action
  EXPECT_EQ(Xi::NumeroCourant(t.h), 6u);
  EXPECT_EQ(t.h->Nom, "");  // restored from the store
  EXPECT_EQ(Xi::Statut, Xi::StatutTrouve);
  // Without keeping the position, the last record acted on stays current.
  c.actions.clear();
  EXPECT_FALSE(Xi::ParcourirMethode(
      t.h, 1, nullptr,
      [&](void*) {
        c.actions.push_back(t.h->Ident);
        return false;
      },
      TMethodeBooleenne(), nullptr, false));
  EXPECT_EQ(c.actions, (Numeros{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Xi::NumeroCourant(t.h), 8u);
}

TEST(Xi, ParcoursPendantQueLActionChangeLaTable) {
  TableTest t;
  for (std::uint32_t i = 1; i <= 5; ++i) t.Inserer(i, "m");
  std::vector<std::uint32_t> vus;
  std::uint32_t prochainIdent = 100;
  // Each action renames its record past all others (re-keying the walked
  // index), inserts a record, and deletes record 4 when it meets record 3
  // (number 4 is then taken again by the insert of the next action, after
  // the walk has passed it).
  Xi::ParcourirMethode(
      t.h, 2, nullptr,
      [&](void*) {
        const std::uint32_t numero = Xi::NumeroCourant(t.h);
        vus.push_back(numero);
        t.h->Nom = "zz";
        Xi::Modifier(t.h);
        Xi::SauverPosition(t.h);
        t.Inserer(prochainIdent++, "a");
        if (numero == 3) {
          Xi::AllerA(t.h, 4);
          Xi::Supprimer(t.h);
        }
        Xi::RestaurerPosition(t.h);
        return false;
      },
      TMethodeBooleenne(), nullptr, true);
  EXPECT_EQ(vus, (Numeros{1, 2, 3, 5}));
  EXPECT_EQ(Xi::NombreArticles(t.h), 8u);
  Invariants(t.h);
}

bool FiltreValeurPositive(void* handle) { return static_cast<TArticleTest*>(handle)->Valeur > 0; }
bool MettreAZeroLeSuivant(void* handle) {
  auto* h = static_cast<TArticleTest*>(handle);
  const std::uint32_t numero = Xi::NumeroCourant(h);
  Xi::SauverPosition(h);
  if (Xi::AllerA(h, numero + 1)) {
    h->Valeur = 0;
    Xi::Modifier(h);
  }
  Xi::RestaurerPosition(h);
  return false;
}

TEST(Xi, ParcoursAvecRoutinesRefiltreAvantChaqueAction) {
  TableTest t;
  for (std::uint32_t i = 1; i <= 6; ++i) t.Inserer(i, "", 1);
  std::uint32_t compte = 0;
  EXPECT_FALSE(Xi::Parcourir(t.h, 0, &Traces::Compter, &compte, &FiltreValeurPositive, t.h, true));
  EXPECT_EQ(compte, 6u);
  // Record 1 clears record 2 before its turn, which then no longer passes.
  EXPECT_FALSE(
      Xi::Parcourir(t.h, 0, &MettreAZeroLeSuivant, t.h, &FiltreValeurPositive, t.h, false));
  std::vector<std::int32_t> valeurs;
  Xi::Premier(t.h, 0);
  while (Xi::Statut > 0) {
    valeurs.push_back(t.h->Valeur);
    Xi::Suivant(t.h, 0);
  }
  EXPECT_EQ(valeurs, (std::vector<std::int32_t>{1, 0, 1, 0, 1, 0}));
  TAppelRoutine appel(&Traces::ToujoursVrai);
  EXPECT_TRUE(Xi::ParcourirMethode(t.h, 1, nullptr, appel.CommeMethode(), TMethodeBooleenne(),
                                   nullptr, true));
}

TEST(Xi, HandleNul) {
  void* nul = nullptr;
  Xi::Detruire(nul);
  void* copie = reinterpret_cast<void*>(0x1234);
  Xi::Copier(nul, copie);
  EXPECT_EQ(copie, reinterpret_cast<void*>(0x1234));
  Xi::SauverPosition(nul);
  Xi::Statut = 5;
  EXPECT_FALSE(Xi::RestaurerPosition(nul));
  EXPECT_EQ(Xi::Statut, 5);
  EXPECT_EQ(Xi::NombreArticles(nul), 0u);
  EXPECT_EQ(Xi::NumeroCourant(nul), 0u);
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  Traces::AjouterEnFin(1, liste);
  Xi::RangsDansIndex(liste, nul, 0);
  EXPECT_EQ(liste.Nombre, 1u);
  Traces::LibererListe(liste);
  EXPECT_FALSE(Xi::Parcourir(nul, 0, &Traces::ToujoursVrai, nullptr, nullptr, nullptr, true));
  // The calls that need a store report that nothing was reached.
  EXPECT_FALSE(Xi::Premier(nul, 0));
  EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
  EXPECT_FALSE(Xi::Inserer(nul));
  EXPECT_EQ(Xi::Statut, Xi::StatutPlein);
  EXPECT_FALSE(Xi::Supprimer(nul));
  EXPECT_EQ(Xi::Statut, Xi::StatutSuppressionSansCourant);
}

TEST(Xi, IndexEtSegmentsHorsDefinition) {
  TableTest t;
  // A segment outside the record is refused.
  Xi::DefinirSegment(t.h, 1, 1, reinterpret_cast<std::uint8_t*>(t.h) + 30, 4,
                     Comparai::ComparaisonCardinaux);
  EXPECT_EQ(Xi::Entete(t.h)->Index[1].Segments[0].Decalage, 0u);
  Xi::DefinirSegment(t.h, 1, 2, &t.h->Valeur, 4, Comparai::ComparaisonEntiers);  // no segment 2
  Xi::DefinirSegment(t.h, 9, 1, &t.h->Valeur, 4, Comparai::ComparaisonEntiers);  // no index 9
  t.Inserer(1);
  // An index defined over existing records would miss them: refused.
  Xi::DefinirIndex(t.h, 3, 2, true);
  EXPECT_EQ(Xi::Entete(t.h)->Index[3].NombreSegments, 1u);
  EXPECT_FALSE(Xi::Entete(t.h)->Index[3].Unique);
  // Positioning through an index the store lacks reaches nothing.
  EXPECT_FALSE(Xi::Premier(t.h, 4));
  EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
  EXPECT_EQ(Xi::Chercher(t.h, 4), 0u);
  Invariants(t.h);
}

struct TArticleTexte {
  char Nom[8];
  std::uint32_t Ident;
};

TEST(Xi, IndexAlphabetiqueSansToucherAuxArticles) {
  TArticleTexte* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticleTexte), 1);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonAlphabetique);
  for (const char* nom : {"durand", "Dupont", "martin", "DURAND"}) {
    std::memset(h, 0, sizeof *h);
    std::strncpy(h->Nom, nom, sizeof h->Nom);
    Xi::Inserer(h);
  }
  EXPECT_EQ(Xi::Statut, Xi::StatutDoublon);  // DURAND is durand ignoring case
  std::vector<std::string> noms;
  Xi::Premier(h, 1);
  while (Xi::Statut > 0) {
    noms.emplace_back(h->Nom);
    Xi::Suivant(h, 1);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"Dupont", "durand", "martin"}));
  Invariants(h);
  Xi::Detruire(h);
}

// Answers 2 for "above": the search reads only 1 as above.
int ComparateurHorsContrat(const void* a, const void* b, std::uint32_t) {
  std::uint32_t x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return x < y ? -1 : (x > y ? 2 : 0);
}

TEST(Xi, ComparateurHorsContratSansDegat) {
#ifdef ZEM_INVARIANTS
  GTEST_SKIP() << "a comparator out of contract leaves its index out of order on purpose";
#endif
  TArticleTest* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticleTest), 1);
  Xi::DefinirIndex(h, 1, 1, false);
  Xi::DefinirSegment(h, 1, 1, &h->Ident, 4, &ComparateurHorsContrat);
  for (std::uint32_t ident : {3u, 1u, 2u}) {
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    h->Ident = ident;
    Xi::Inserer(h);
  }
  // Greater keys read as below: each record went to the end, and a search
  // for a key below every key reaches nothing.
  const TIndexXi& index = Xi::Entete(h)->Index[1];
  EXPECT_EQ(Numeros(index.Numeros, index.Numeros + 3), (Numeros{1, 2, 3}));
  h->Ident = 0;
  EXPECT_EQ(Xi::Chercher(h, 1), 4u);
  EXPECT_EQ(Xi::Statut, Xi::StatutAbsent);
  // Deletes and updates still move the right entries.
  Xi::AllerA(h, 2);
  h->Ident = 9;
  EXPECT_TRUE(Xi::Modifier(h));
  for (std::uint32_t n : {1u, 2u, 3u}) {
    Xi::AllerA(h, n);
    EXPECT_TRUE(Xi::Supprimer(h));
    const TIndexXi& i1 = Xi::Entete(h)->Index[1];
    Numeros reste(i1.Numeros, i1.Numeros + Xi::NombreArticles(h));
    std::sort(reste.begin(), reste.end());
    EXPECT_EQ(reste, Numeros(Xi::Entete(h)->Index[0].Numeros,
                             Xi::Entete(h)->Index[0].Numeros + Xi::NombreArticles(h)));
  }
  EXPECT_EQ(Xi::NombreArticles(h), 0u);
  Xi::Detruire(h);
}

TEST(Xi, StatutParFil) {
  Xi::Statut = 3;
  Xi::IndexViole = 2;
  std::int32_t vuAuDepart = -1, indexVuAuDepart = -1;
  std::thread fil([&] {
    vuAuDepart = Xi::Statut;
    indexVuAuDepart = Xi::IndexViole;
    TableTest t;
    t.Inserer(1);
    t.Inserer(1);
  });
  fil.join();
  EXPECT_EQ(vuAuDepart, 0);
  EXPECT_EQ(indexVuAuDepart, 0);
  EXPECT_EQ(Xi::Statut, 3);
  EXPECT_EQ(Xi::IndexViole, 2);
}

// Each allocation a call makes is refused in turn: the call reports -6 and
// the store is exactly as before, until every allocation is granted.
// Gives the number of refusals the call met.
template <class Appel>
int EchouerAChaqueAllocation(TableTest& t, Appel appel) {
  int avant = 0;
  for (;; ++avant) {
    if (avant >= 50) {
      ADD_FAILURE() << "the call never succeeds";
      break;
    }
    const auto photo = Photographier(t.h);
    bool reussi;
    {
      tests::EchecAllocationXi echec(avant);
      reussi = appel();
    }
    if (reussi) break;
    EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante) << avant;
    EXPECT_EQ(Photographier(t.h), photo) << avant;
    EXPECT_EQ(Xi::VerifierInvariants(t.h), "") << avant;
  }
  EXPECT_EQ(Xi::VerifierInvariants(t.h), "");
  return avant;
}

TEST(Xi, MemoireRefuseeAInsertion) {
  // A new block needs four index arrays, the block table and the block: each
  // refused in turn, on a fresh table each time.
  for (int avant = 0; avant <= 6; ++avant) {
    TableTest t(0, 4096);
    for (std::uint32_t i = 1; i <= 64; ++i) t.Inserer(i, "n");
    Xi::AllerA(t.h, 7);
    t.Remplir(65, "nouveau");
    const auto photo = Photographier(t.h);
    bool reussi;
    {
      tests::EchecAllocationXi echec(avant);
      reussi = Xi::Inserer(t.h);
    }
    Invariants(t.h);
    if (avant == 6) {
      EXPECT_TRUE(reussi);
      EXPECT_EQ(Xi::NumeroCourant(t.h), 65u);
      EXPECT_EQ(Xi::Entete(t.h)->NombreBlocs, 2u);
      break;
    }
    EXPECT_FALSE(reussi) << avant;
    EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante) << avant;
    EXPECT_EQ(Photographier(t.h), photo) << avant;
    // The store goes on as if nothing happened.
    EXPECT_EQ(t.Inserer(65, "nouveau"), 65u);
    Invariants(t.h);
  }
}

TEST(Xi, MemoireRefuseeASuppression) {
  TableTest t;
  for (std::uint32_t i = 1; i <= 10; ++i) t.Inserer(i);
  for (std::uint32_t n = 1; n <= 5; ++n) {
    Xi::AllerA(t.h, n);
    Xi::Supprimer(t.h);
  }
  ASSERT_EQ(t.Libres().size(), 5u);
  Xi::AllerA(t.h, 6);
  EXPECT_EQ(EchouerAChaqueAllocation(t, [&] { return Xi::Supprimer(t.h); }), 1);
  EXPECT_EQ(t.Libres(), (Numeros{1, 2, 3, 4, 5, 6}));
}

TEST(Xi, MemoireRefuseeALaCopie) {
  TableTest t(0, 4096);
  for (std::uint32_t i = 1; i <= 100; ++i) t.Inserer(i, "c");
  Xi::AllerA(t.h, 3);
  Xi::Supprimer(t.h);
  Xi::AllerA(t.h, 50);
  Xi::SauverPosition(t.h);
  void* copie = nullptr;
  EXPECT_GT(EchouerAChaqueAllocation(t,
                                     [&] {
                                       Xi::Copier(t.h, copie);
                                       if (Xi::Statut == Xi::StatutMemoireInsuffisante) {
                                         EXPECT_EQ(copie, nullptr);
                                       }
                                       return copie != nullptr;
                                     }),
            10);
  EXPECT_EQ(Photographier(copie).articles, Photographier(t.h).articles);
  Invariants(copie);
  Xi::Detruire(copie);
}

TEST(Xi, MemoireRefuseeALaCreation) {
  for (int avant = 0; avant < 3; ++avant) {
    tests::EchecAllocationXi echec(avant);
    void* h = reinterpret_cast<void*>(0x10);
    Xi::Creer(h, 0, 16, 2);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante);
  }
  void* h = nullptr;
  Xi::Creer(h, 0, 16, 2);
  {
    tests::EchecAllocationXi echec(0);
    Xi::Statut = 0;
    Xi::DefinirIndex(h, 1, 2, true);
    EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante);
    EXPECT_EQ(Xi::Entete(h)->Index[1].NombreSegments, 0u);
  }
  Xi::Detruire(h);
}

}  // namespace
}  // namespace zem
