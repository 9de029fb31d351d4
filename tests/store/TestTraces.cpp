// Number lists and their set operations, the walk adapters, memory blocks,
// bit arrays and the stacks and queues.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "framework/ArrayOfCardinal.h"
#include "store/LongSet.h"
#include "store/Memoire.h"
#include "store/Stockage.h"
#include "store/Traces.h"

namespace zem {
namespace {

using Valeurs = std::vector<std::uint32_t>;

// Takes only the first Nombre entries, so a comparison checks values and order but not the spare
// places up to Capacite. A list with null Elements and Nombre 0 gives an empty vector.
Valeurs Contenu(const TListeNumeros& l) { return Valeurs(l.Elements, l.Elements + l.Nombre); }

// A list holding the values, built as its users build one.
struct Liste {
  TListeNumeros l{};
  // AjouterEnFin keeps the given order and neither sorts nor drops repeats, so a test of a sorted
  // routine must pass its values in ascending order. Capacity grows on the way: six values give
  // 10.
  explicit Liste(const Valeurs& valeurs = {}) {
    Traces::InitialiserListe(l);
    for (auto v : valeurs) Traces::AjouterEnFin(v, l);
  }
  // Frees the array even when an ASSERT leaves the test early.
  ~Liste() { Traces::LibererListe(l); }
  // A copy would share Elements, and both destructors would free the same array.
  Liste(const Liste&) = delete;
  Liste& operator=(const Liste&) = delete;
};

// Allocations fail from the n-th one on (0: the next one).
int gAvantEchec = -1;
// At 0 the count stays at 0, so each later call fails too; a negative count never fails. With 2,
// two calls succeed and the third returns null.
void* AllocationQuiEchoue(std::size_t taille) {
  if (gAvantEchec == 0) return nullptr;
  if (gAvantEchec > 0) --gAvantEchec;
  return std::calloc(1, taille);
}
// Installs the failing allocator for the length of a block. Lists are built before the block
// opens, so only the calls inside it meet the refusal.
struct EchecAllocation {
  Memoire::TAllocateur precedent;
  explicit EchecAllocation(int avant) {
    gAvantEchec = avant;
    precedent = Memoire::DefinirAllocateur(&AllocationQuiEchoue);
  }
  // Only the allocator is put back. The count keeps its value, which no longer matters: the
  // failing routine alone reads it, and the next guard sets it again.
  ~EchecAllocation() { Memoire::DefinirAllocateur(precedent); }
};

TEST(ListeNumeros, InitialisationEtLiberation) {
  TListeNumeros l{};
  Traces::InitialiserListe(l);
  EXPECT_EQ(l.Capacite, 5u);
  EXPECT_EQ(l.Nombre, 0u);
  ASSERT_NE(l.Elements, nullptr);
  // The spare places are read although Nombre is 0, because PlacerAuRang later turns such places
  // into values and they must then be zeros.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.Elements[i], 0u);
  // A freed list has the same fields as a zeroed one, a state that CopierListe, UnionTriee and
  // ConcatenerListe also accept.
  Traces::LibererListe(l);
  EXPECT_EQ(l.Capacite, 0u);
  EXPECT_EQ(l.Nombre, 0u);
  EXPECT_EQ(l.Elements, nullptr);
}

TEST(ListeNumeros, GranditEtRetrecitParCinq) {
  Liste liste;
  TListeNumeros& l = liste.l;
  std::vector<std::uint32_t> capacites;
  // The sixth value no longer fits in 5 places and brings 10; the eleventh brings 15.
  for (std::uint32_t v = 1; v <= 11; ++v) {
    Traces::AjouterEnFin(v * 10, l);
    capacites.push_back(l.Capacite);
  }
  EXPECT_EQ(capacites, (Valeurs{5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15}));
  // Down to 10 values: 15 - 5; down to 5: 10 - 5; the last removal of a
  // list of capacity 5 gives its memory back.
  std::vector<std::uint32_t> apres;
  while (l.Nombre > 0) {
    // Ranks start at 1, so Nombre is the rank of the last value and removing it shifts nothing.
    Traces::SupprimerAuRang(l.Nombre, l);
    apres.push_back(l.Capacite);
  }
  EXPECT_EQ(apres, (Valeurs{10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 0}));
  EXPECT_EQ(l.Elements, nullptr);
  // An emptied list takes values again.
  Traces::InsererTrie(7, l);
  EXPECT_EQ(Contenu(l), Valeurs{7});
  EXPECT_EQ(l.Capacite, 5u);
}

TEST(ListeNumeros, SixValeursPuisRetourACinq) {
  Liste liste({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(liste.l.Capacite, 10u);
  // Memory is given back as soon as the count fits the smaller size: five values left in 10 places
  // bring the capacity to 5. The list is then full, and one more value would make it grow again.
  Traces::RetirerTrie(6, liste.l);
  EXPECT_EQ(liste.l.Capacite, 5u);
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2, 3, 4, 5}));
}

// A sorted search gives a rank even when the value is absent: the one where it would be inserted.
// For 10, 20, 30, the value 25 gives 3 and 35 gives 4, one past the end.
TEST(ListeNumeros, PositionTrieeEtRecherches) {
  Liste liste({10, 20, 30});
  struct Cas {
    std::uint32_t valeur, position;
    bool present;
  };
  for (const Cas& c : {Cas{20, 2, true}, Cas{25, 3, false}, Cas{5, 1, false}, Cas{35, 4, false},
                       Cas{10, 1, true}, Cas{30, 3, true}}) {
    EXPECT_EQ(Traces::PositionTriee(c.valeur, liste.l), c.position) << c.valeur;
    // No case expects 99, so a search that leaves the position unset is noticed.
    std::uint32_t position = 99;
    EXPECT_EQ(Traces::ChercherTrie(c.valeur, liste.l, position), c.present) << c.valeur;
    EXPECT_EQ(position, c.position) << c.valeur;
  }
  Liste vide;
  std::uint32_t position = 0;
  EXPECT_FALSE(Traces::ChercherTrie(4, vide.l, position));
  EXPECT_EQ(position, 1u);
  // Null Elements with a zero count must answer like an initialised empty list: absent, rank 1.
  TListeNumeros sansElements{};
  EXPECT_FALSE(Traces::ChercherTrie(4, sansElements, position));
  EXPECT_EQ(position, 1u);

  Liste desordre({7, 3, 7});
  // 7 stands at ranks 1 and 3; the search from the front reports the first.
  EXPECT_TRUE(Traces::ChercherNonTrie(7, desordre.l, position));
  EXPECT_EQ(position, 1u);
  EXPECT_TRUE(Traces::ChercherNonTrie(3, desordre.l, position));
  EXPECT_EQ(position, 2u);
  EXPECT_FALSE(Traces::ChercherNonTrie(4, desordre.l, position));
}

TEST(ListeNumeros, ValeursNonSignees) {
  Liste liste;
  // Compared as signed numbers, 0x80000000 and 0xFFFFFFFF would be negative and land before 0.
  for (std::uint32_t v : {0x80000000u, 1u, 0xFFFFFFFFu, 0u}) Traces::InsererTrie(v, liste.l);
  EXPECT_EQ(Contenu(liste.l), (Valeurs{0, 1, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(ListeNumeros, InsertionsTriees) {
  Liste liste({1, 2, 3});
  // This copies the fields only, so avant shares Elements with the list. Just its Capacite is
  // read, and it must not be freed.
  const TListeNumeros avant = liste.l;
  EXPECT_FALSE(Traces::InsererTrie(2, liste.l));
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2, 3}));
  EXPECT_EQ(liste.l.Capacite, avant.Capacite);
  EXPECT_TRUE(Traces::InsererTrieAvecDoublons(2, liste.l));
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2, 2, 3}));
  EXPECT_TRUE(Traces::InsererTrie(0, liste.l));
  // This is the sixth value, so the insertion also has to enlarge an array that is full at five.
  EXPECT_TRUE(Traces::InsererTrie(9, liste.l));
  EXPECT_EQ(Contenu(liste.l), (Valeurs{0, 1, 2, 2, 3, 9}));
}

TEST(ListeNumeros, PlacerAuRang) {
  {
    Liste liste({4, 5});
    // A rank past the end fills the gap with zeros: from two values, ranks 3 to 7 become 0 and 9
    // takes rank 8. Eight values need a capacity of 10.
    EXPECT_TRUE(Traces::PlacerAuRang(9, 8, liste.l));
    EXPECT_EQ(Contenu(liste.l), (Valeurs{4, 5, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(liste.l.Capacite, 10u);
  }
  {
    Liste liste;
    EXPECT_TRUE(Traces::PlacerAuRang(9, 8, liste.l));
    EXPECT_EQ(Contenu(liste.l), (Valeurs{0, 0, 0, 0, 0, 0, 0, 9}));
  }
  {
    Liste liste({4, 5, 6});
    // Rank 0 does not exist, so the call answers false and the list stays as it was, which the
    // next expected contents confirm.
    EXPECT_FALSE(Traces::PlacerAuRang(9, 0, liste.l));
    EXPECT_TRUE(Traces::PlacerAuRang(9, 2, liste.l));
    EXPECT_EQ(Contenu(liste.l), (Valeurs{4, 9, 5, 6}));
    // With four values, rank 5 is the place just after the end: no gap, a plain append.
    EXPECT_TRUE(Traces::PlacerAuRang(1, 5, liste.l));
    EXPECT_EQ(Contenu(liste.l), (Valeurs{4, 9, 5, 6, 1}));
  }
  {
    // After removals, the places past the end are zeros again.
    Liste liste({1, 2, 3, 4});
    // The capacity stays at 5 through both removals, so the same array is used again. If the
    // removed 4 and 3 were left in their places, they would reappear in the gap before 7.
    Traces::SupprimerAuRang(4, liste.l);
    Traces::SupprimerAuRang(3, liste.l);
    Traces::PlacerAuRang(7, 5, liste.l);
    EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2, 0, 0, 7}));
  }
}

TEST(ListeNumeros, Retraits) {
  Liste liste({3, 1, 3, 2});
  EXPECT_TRUE(Traces::RetirerNonTrie(3, liste.l));
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 3, 2}));
  EXPECT_FALSE(Traces::RetirerNonTrie(8, liste.l));
  // Ranks 0 and 4 lie outside the three values; the removal ignores them without an error.
  Traces::SupprimerAuRang(0, liste.l);
  Traces::SupprimerAuRang(4, liste.l);
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 3, 2}));
  Traces::SupprimerAuRang(2, liste.l);
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2}));
  EXPECT_EQ(liste.l.Elements[2], 0u);  // the freed place is zeroed

  Liste triee({1, 2, 2, 5});
  // Only one of the two 2s goes, as in the unsorted removal.
  EXPECT_TRUE(Traces::RetirerTrie(2, triee.l));
  EXPECT_EQ(Contenu(triee.l), (Valeurs{1, 2, 5}));
  EXPECT_FALSE(Traces::RetirerTrie(3, triee.l));
}

TEST(ListeNumeros, CopieIndependante) {
  Liste source({1, 2, 3, 4, 5, 6});
  TListeNumeros copie{};
  Traces::CopierListe(source.l, copie);
  EXPECT_EQ(copie.Capacite, 10u);
  EXPECT_EQ(Contenu(copie), (Valeurs{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(copie.Elements, source.l.Elements);
  Traces::AjouterEnFin(7, source.l);
  EXPECT_EQ(copie.Nombre, 6u);
  // The copy owns its array and has no Liste around it, so the test frees it.
  Traces::LibererListe(copie);

  TListeNumeros sansElements{};
  TListeNumeros copieVide{};
  // Nothing is allocated for a source without elements: the copy keeps null Elements and does not
  // get the five places of InitialiserListe.
  Traces::CopierListe(sansElements, copieVide);
  EXPECT_EQ(copieVide.Elements, nullptr);
  EXPECT_EQ(copieVide.Nombre, 0u);
}

// One row of the set operation tables. Both inputs are written in ascending order, which the
// sorted routines work from; nom only labels a failure message.
struct CasEnsemble {
  const char* nom;
  Valeurs a;
  Valeurs b;
  Valeurs attendu;  // b after the operation (a for the intersection)
};

// Values of a are merged into b, and a is only read. A value that b already holds is not added,
// but repeats within a all enter when b lacks them: {2, 2} into {1, 3} gives {1, 2, 2, 3}, while
// into {2} it leaves {2}.
TEST(ListeNumeros, Union) {
  for (const CasEnsemble& c : {
           CasEnsemble{"cas de reference", {2, 4}, {1, 2, 3}, {1, 2, 3, 4}},
           CasEnsemble{"a devant", {0, 1}, {5}, {0, 1, 5}},
           CasEnsemble{"entrelaces", {1, 3, 5}, {2, 4, 6}, {1, 2, 3, 4, 5, 6}},
           CasEnsemble{"repetes dans a", {2, 2}, {1, 3}, {1, 2, 2, 3}},
           CasEnsemble{"repetes deja dans b", {2, 2}, {2}, {2}},
           CasEnsemble{"a vide", {}, {1, 2}, {1, 2}},
           CasEnsemble{"b vide", {1, 2}, {}, {1, 2}},
       }) {
    Liste a(c.a), b(c.b);
    Traces::UnionTriee(a.l, b.l);
    EXPECT_EQ(Contenu(b.l), c.attendu) << c.nom;
    EXPECT_GE(b.l.Capacite, b.l.Nombre) << c.nom;
  }
  // b without items becomes a copy of a.
  Liste a({3, 8});
  TListeNumeros b{};
  Traces::UnionTriee(a.l, b);
  EXPECT_EQ(Contenu(b), (Valeurs{3, 8}));
  // With a shared array, freeing both lists would release the same memory twice.
  EXPECT_NE(b.Elements, a.l.Elements);
  Traces::LibererListe(b);
}

TEST(ListeNumeros, DifferenceEtIntersection) {
  // Each occurrence in a removes one occurrence from b: the two 2s of a leave one of the three in
  // b, and 5, absent from b, changes nothing.
  for (const CasEnsemble& c : {
           CasEnsemble{"une occurrence par valeur", {2, 2, 5}, {1, 2, 2, 2, 3}, {1, 2, 3}},
           CasEnsemble{"absents ignores", {7, 9}, {1, 2}, {1, 2}},
           CasEnsemble{"tout retire", {1, 2}, {1, 2}, {}},
       }) {
    Liste a(c.a), b(c.b);
    Traces::DifferenceTriee(a.l, b.l);
    EXPECT_EQ(Contenu(b.l), c.attendu) << c.nom;
  }
  {
    Liste a({1});
    TListeNumeros b{};
    Traces::DifferenceTriee(a.l, b);
    // A b without elements comes out initialised with five places, unlike the copy of such a list,
    // so it has to be freed.
    EXPECT_EQ(b.Capacite, 5u);
    EXPECT_EQ(b.Nombre, 0u);
    Traces::LibererListe(b);
  }
  // The intersection reduces a and leaves b as the reference, the reverse of the two other
  // operations. Repeats in a stay if b holds the value even once, and the result tells whether
  // anything is left.
  for (const CasEnsemble& c : {
           CasEnsemble{"communs gardes", {1, 2, 3, 4}, {2, 4, 6}, {2, 4}},
           CasEnsemble{"repetes dans a", {2, 2, 3}, {2}, {2, 2}},
           CasEnsemble{"b vide", {1, 2}, {}, {}},
           CasEnsemble{"aucun commun", {1, 3}, {2}, {}},
       }) {
    Liste a(c.a), b(c.b);
    EXPECT_EQ(Traces::IntersectionTriee(a.l, b.l), !c.attendu.empty()) << c.nom;
    EXPECT_EQ(Contenu(a.l), c.attendu) << c.nom;
  }
}

TEST(ListeNumeros, Concatenation) {
  Liste a({3, 1}), b({2});
  Traces::ConcatenerListe(a.l, b.l);
  EXPECT_EQ(Contenu(b.l), (Valeurs{2, 3, 1}));
  Liste longue({1, 2, 3, 4, 5, 6, 7});
  // Three values plus seven make ten, so one call must find room well past the first five places.
  Traces::ConcatenerListe(longue.l, b.l);
  EXPECT_EQ(b.l.Nombre, 10u);
  EXPECT_GE(b.l.Capacite, 10u);
  TListeNumeros vide{};
  Traces::ConcatenerListe(a.l, vide);
  EXPECT_EQ(Contenu(vide), (Valeurs{3, 1}));
  Traces::LibererListe(vide);
}

TEST(ListeNumeros, Comparaison) {
  struct Cas {
    Valeurs a, b;
    int attendu;
  };
  // The count decides first: {5} comes before {1, 2} although 5 is larger. Values are compared
  // only between lists of equal length, as unsigned numbers.
  for (const Cas& c : {Cas{{5}, {1, 2}, -1}, Cas{{1, 2}, {5}, 1}, Cas{{1, 2}, {1, 2}, 0},
                       Cas{{1, 3}, {1, 2}, 1}, Cas{{0x80000000u}, {1}, 1}, Cas{{}, {}, 0}}) {
    Liste a(c.a), b(c.b);
    EXPECT_EQ(Traces::ComparerListes(a.l, b.l), c.attendu);
  }
}

TEST(ListeNumeros, TriDeLonguesListesDejaRangees) {
  // Already sorted and reversed lists are the worst cases of a naive quicksort.
  for (bool inverse : {false, true}) {
    Liste liste;
    Valeurs attendu;
    for (std::uint32_t i = 0; i < 200000; ++i) {
      const std::uint32_t v = inverse ? 200000 - i : i;
      Traces::AjouterEnFin(v, liste.l);
      attendu.push_back(v);
    }
    // The lists already hold a 7, so this adds a repeat and leaves one value out of place at the
    // end of an ascending list.
    Traces::AjouterEnFin(7, liste.l);
    attendu.push_back(7);
    Traces::TrierListe(liste.l);
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Contenu(liste.l), attendu);
  }
}

TEST(ListeNumeros, VersTableau) {
  Liste liste({5, 1, 5, 0xFFFFFFFFu});
  const auto tableau = Traces::ListeVersTableau(liste.l);
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Elements(), (Valeurs{5, 1, 5, 0xFFFFFFFFu}));
  Liste vide;
  // An empty list gives an array of zero elements, not a null result.
  EXPECT_EQ(Traces::ListeVersTableau(vide.l)->NombreElements(), 0);
}

// The threshold arrives through the walk's untyped argument, so the caller must pass the address
// of a 32-bit unsigned value that lives as long as the walk.
bool PlusGrandQue(std::uint32_t valeur, void* seuil) {
  return valeur > *static_cast<std::uint32_t*>(seuil);
}

TEST(ListeNumeros, Parcours) {
  Liste liste({4, 8, 15, 16});
  std::uint32_t seuil = 10, position = 0;
  // The walk stops at the first true answer: 15 is the first value above 10, at rank 3.
  EXPECT_TRUE(Traces::ParcourirListe(liste.l, &PlusGrandQue, &seuil, position));
  EXPECT_EQ(position, 3u);
  seuil = 100;
  EXPECT_FALSE(Traces::ParcourirListe(liste.l, &PlusGrandQue, &seuil, position));
  // Without a match the position is the last rank visited, so only the returned value tells a
  // match on the last value from none.
  EXPECT_EQ(position, 4u);
  Liste vide;
  EXPECT_FALSE(Traces::ParcourirListe(vide.l, &PlusGrandQue, &seuil, position));
  EXPECT_EQ(position, 0u);
}

TEST(ListeNumeros, MemoireRefuseeLaisseLaListe) {
  Liste liste({1, 2, 3, 4, 5});
  // The address is noted to show later that the array itself was not replaced.
  const std::uint32_t* elements = liste.l.Elements;
  {
    EchecAllocation echec(0);
    // The list is full, so the insertion needs memory. The exception must come before any change
    // to the values, the count or the capacity.
    EXPECT_THROW(Traces::InsererTrie(9, liste.l), std::bad_alloc);
    EXPECT_THROW(Traces::PlacerAuRang(9, 12, liste.l), std::bad_alloc);
  }
  EXPECT_EQ(Contenu(liste.l), (Valeurs{1, 2, 3, 4, 5}));
  EXPECT_EQ(liste.l.Capacite, 5u);
  EXPECT_EQ(liste.l.Elements, elements);
  // A removal that cannot give memory back keeps the larger array.
  Liste longue({1, 2, 3, 4, 5, 6});
  {
    EchecAllocation echec(0);
    // Shrinking asks for a smaller array. Its refusal is not reported, because the removal itself
    // can succeed in the old one.
    EXPECT_TRUE(Traces::RetirerTrie(6, longue.l));
  }
  EXPECT_EQ(Contenu(longue.l), (Valeurs{1, 2, 3, 4, 5}));
  EXPECT_EQ(longue.l.Capacite, 10u);
}

bool Noter(void* argument) {
  ++*static_cast<int*>(argument);
  return true;
}
bool Somme(void* a, void* b) { return *static_cast<int*>(a) + *static_cast<int*>(b) == 5; }

TEST(Adaptateurs, ActionsEtFiltres) {
  EXPECT_TRUE(Traces::ToujoursVrai(nullptr));
  std::uint32_t compteur = 41;
  // Compter answers false, the answer that lets a walk go on, so it can count a whole walk.
  EXPECT_FALSE(Traces::Compter(&compteur));
  EXPECT_EQ(compteur, 42u);
  int deux = 2, trois = 3, quatre = 4;
  // The record packs a two-argument routine and its arguments behind one pointer. 2 + 3 gives the
  // 5 that Somme wants; with 4 as second argument the sum is 6.
  TAppelDeRoutine appel{&Somme, &deux, &trois};
  EXPECT_TRUE(Traces::AppelerRoutine(&appel));
  appel.Second = &quatre;
  EXPECT_FALSE(Traces::AppelerRoutine(&appel));

  int appels = 0;
  TAppelRoutine enveloppe(&Noter);
  TMethodeBooleenne methode = enveloppe.CommeMethode();
  ASSERT_TRUE(static_cast<bool>(methode));
  EXPECT_TRUE(methode(&appels));
  // The method value and the direct call reach the same routine, hence two calls counted.
  EXPECT_TRUE(enveloppe.Appeler(&appels));
  EXPECT_EQ(appels, 2);
  Traces::TracerEntree("Routine", 1);
  Traces::TracerSortie("Routine", 1);
  Traces::TracerMessage("texte", 1, 2);
}

TEST(Memoire, Zones) {
  EXPECT_EQ(Memoire::AllouerZone(0), nullptr);
  auto* zone = static_cast<std::uint8_t*>(Memoire::AllouerZone(8));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(zone[i], 0);
  for (int i = 0; i < 8; ++i) zone[i] = static_cast<std::uint8_t>(i + 1);
  // The bytes already there are kept and the added ones, 8 to 11, are zeros. The pointer is passed
  // by reference because the block may move.
  Memoire::RedimensionnerZone(zone, 8, 12);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(zone[i], i + 1);
  for (int i = 8; i < 12; ++i) EXPECT_EQ(zone[i], 0);
  Memoire::RedimensionnerZone(zone, 12, 3);
  EXPECT_EQ(zone[2], 3);
  std::uint8_t* meme = zone;
  Memoire::RedimensionnerZone(zone, 3, 3);
  EXPECT_EQ(zone, meme);
  {
    EchecAllocation echec(0);
    // A refused growth leaves both the pointer and the bytes, so the zone can still be freed with
    // its old size of 3.
    EXPECT_THROW(Memoire::RedimensionnerZone(zone, 3, 40), std::bad_alloc);
    EXPECT_THROW(Memoire::AllouerZone(1), std::bad_alloc);
  }
  EXPECT_EQ(zone, meme);
  EXPECT_EQ(zone[0], 1);
  Memoire::LibererZone(zone, 3);
  EXPECT_EQ(zone, nullptr);
}

TEST(LongSet, RoutinesSurMots) {
  std::uint32_t bits[3] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  // 33 bits round up to two words; the third word stays full to show that nothing is written
  // beyond.
  LongSet::ViderBits(bits, 33);  // two words
  EXPECT_EQ(bits[0], 0u);
  EXPECT_EQ(bits[1], 0u);
  EXPECT_EQ(bits[2], 0xFFFFFFFFu);
  LongSet::ViderBits(bits, 0);  // no word
  EXPECT_EQ(bits[2], 0xFFFFFFFFu);
  LongSet::PositionnerBit(0, bits);
  LongSet::PositionnerBit(33, bits);
  LongSet::PositionnerBit(63, bits);
  EXPECT_EQ(bits[0], 1u);
  // Bits 33 and 63 are bits 1 and 31 of the second word: 0x2 plus 0x80000000.
  EXPECT_EQ(bits[1], 0x80000002u);
  EXPECT_TRUE(LongSet::BitPositionne(33, bits));
  EXPECT_FALSE(LongSet::BitPositionne(32, bits));
  LongSet::EffacerBit(33, bits);
  EXPECT_FALSE(LongSet::BitPositionne(33, bits));
  // Every bit of the last word counts, even past n.
  EXPECT_EQ(LongSet::CompterBits(bits, 33), 2u);
  EXPECT_EQ(LongSet::CompterBits(bits, 32), 1u);
  EXPECT_EQ(LongSet::CompterBits(bits, 0), 0u);
  std::uint32_t a[2] = {0x0F, 0x100}, b[2] = {0xF0, 0x1};
  // The destination is also the first operand, so the union must work in place.
  LongSet::UnionBits(a, b, 64, a);
  EXPECT_EQ(a[0], 0xFFu);
  EXPECT_EQ(a[1], 0x101u);
}

TEST(LongSet, Ensemble) {
  TLongSet e(64);
  // The argument is the highest bit, not the number of bits: 0 to 64 makes 65 bits, hence a third
  // word.
  EXPECT_EQ(e.NombreMots(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(e.Mots()[i], 0u);
  e.Positionner(64, true);
  EXPECT_TRUE(e.Contient(64));
  e.Positionner(5, true);
  e.Positionner(5, false);
  EXPECT_FALSE(e.Contient(5));
  // Past its words a bit is neither stored nor held.
  e.Positionner(96, true);
  EXPECT_FALSE(e.Contient(96));
  // The third word holds bit 64 alone, so setting bit 96 did not spill into it.
  EXPECT_EQ(e.Mots()[2], 1u);
  e.Vider();
  EXPECT_FALSE(e.Contient(64));
  TLongSet petit(5);
  EXPECT_EQ(petit.NombreMots(), 1u);
}

TEST(Stockage, PilesEtFiles) {
  TFile file;
  TPile pile;
  for (std::uint32_t v : {3u, 1u, 4u, 1u, 5u}) {
    file.Ajouter(v);
    pile.Ajouter(v);
  }
  Valeurs sortieFile, sortiePile;
  while (file.NonVide()) sortieFile.push_back(file.Retirer());
  while (pile.NonVide()) sortiePile.push_back(pile.Retirer());
  EXPECT_EQ(sortieFile, (Valeurs{3, 1, 4, 1, 5}));
  EXPECT_EQ(sortiePile, (Valeurs{5, 1, 4, 1, 3}));
  // An empty stack or queue gives 0, which is also a value it can hold, so callers test NonVide
  // first.
  EXPECT_EQ(pile.Retirer(), 0u);
  EXPECT_EQ(file.Retirer(), 0u);
  TStockage stockage(true);
  EXPECT_TRUE(stockage.DernierEntrePremierSorti());
  EXPECT_FALSE(TFile().DernierEntrePremierSorti());
}

TEST(Stockage, TranchesDeDix) {
  TPile pile;
  EXPECT_EQ(pile.Capacite(), 0u);
  for (std::uint32_t v = 1; v <= 10; ++v) pile.Ajouter(v);
  EXPECT_EQ(pile.Capacite(), 10u);
  pile.Ajouter(11);
  // The eleventh value opens a second chunk of ten, and removing it gives that chunk back at once.
  EXPECT_EQ(pile.Capacite(), 20u);
  pile.Retirer();
  EXPECT_EQ(pile.Capacite(), 10u);
  while (pile.NonVide()) pile.Retirer();
  EXPECT_EQ(pile.Capacite(), 0u);
  {
    // Emptied, it keeps its first chunk: filled again up to ten, it asks
    // for no memory.
    EchecAllocation echec(0);
    for (std::uint32_t v = 1; v <= 10; ++v) pile.Ajouter(v);
    EXPECT_EQ(pile.Capacite(), 10u);
    // Only the eleventh value needs a new chunk. The refused push leaves the ten others and the
    // count as they were.
    EXPECT_THROW(pile.Ajouter(11), std::bad_alloc);
    EXPECT_EQ(pile.Nombre(), 10u);
    EXPECT_EQ(pile.Retirer(), 10u);
  }
  while (pile.NonVide()) pile.Retirer();
  pile.Ajouter(1);
  pile.Vider();
  EXPECT_EQ(pile.Nombre(), 0u);
  EXPECT_EQ(pile.Capacite(), 0u);
}

TEST(Stockage, AjouterToutEtCopie) {
  TPile source;
  for (std::uint32_t v : {1u, 2u, 3u}) source.Ajouter(v);
  TFile file;
  file.AjouterTout(&source);
  file.AjouterTout(nullptr);
  EXPECT_EQ(file.Nombre(), 3u);
  EXPECT_EQ(file.Retirer(), 1u);  // first pushed first
  // Adding a stack to itself must stop at the three values it held at the start; following its own
  // growth, the copy would never end.
  source.AjouterTout(&source);
  EXPECT_EQ(source.Nombre(), 6u);
  TPile copie(source);
  source.Retirer();
  EXPECT_EQ(copie.Nombre(), 6u);
  // The copy has its own values: its top is still the 3 that was just taken from the source.
  EXPECT_EQ(copie.Retirer(), 3u);
  {
    EchecAllocation echec(0);
    TPile pleine;
    // A stack that has never held anything has no chunk to keep, so here even the first push asks
    // for memory.
    EXPECT_THROW(pleine.Ajouter(1), std::bad_alloc);
    EXPECT_EQ(pleine.Nombre(), 0u);
  }
}

}  // namespace
}  // namespace zem
