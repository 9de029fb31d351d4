// The record store's indexes kept in pieces: sequences of calls that split
// pieces, join them, pass entries from piece to piece and empty them, each
// checked after every step against a simple model (each index a vector of
// record numbers sorted by key, equal keys by number); the ranks across
// pieces; memory refused when a piece is needed; the encoded keys that let
// most comparisons read no record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/ShortString.h"
#include "framework/TexteLocale.h"
#include "store/ChampsDeTest.h"
#include "store/CleXi.h"
#include "store/Comparai.h"
#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem::morceaux_xi {
namespace {

constexpr std::uint32_t kB = kEntreesMorceauXi;

struct TArticleMorceaux {
  std::int32_t Cle;      // index 1
  std::uint16_t Groupe;  // index 2: Groupe, then Cle in the opposite order
  ShortString<40> Nom;   // index 3 (when the table has it): the French order, case ignored
};

using Numeros = std::vector<std::uint32_t>;

// A fixed pseudo-random sequence.
class Alea {
 public:
  explicit Alea(std::uint64_t graine) : etat_(graine) {}
  std::uint32_t operator()(std::uint32_t n) {
    etat_ = etat_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((etat_ >> 33) % n);
  }

 private:
  std::uint64_t etat_;
};

// The store and its model side by side.
class Banc {
 public:
  explicit Banc(bool avecNoms) : noms_(avecNoms) {
    Xi::Creer(h, 0, sizeof(TArticleMorceaux), avecNoms ? 3 : 2);
    Xi::DefinirIndex(h, 1, 1, false);
    Xi::DefinirSegment(h, 1, 1, &h->Cle, 4, Comparai::ComparaisonEntiers);
    Xi::DefinirIndex(h, 2, 2, false);
    Xi::DefinirSegment(h, 2, 1, &h->Groupe, 2, Comparai::ComparaisonMots);
    Xi::DefinirSegment(h, 2, 2, &h->Cle, 4, Comparai::ComparaisonEntiersInverses);
    if (avecNoms) {
      Xi::DefinirIndex(h, 3, 1, false);
      Xi::DefinirSegment(h, 3, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
    }
  }
  ~Banc() { Xi::Detruire(h); }
  Banc(const Banc&) = delete;
  Banc& operator=(const Banc&) = delete;

  std::uint32_t NombreIndex() const { return noms_ ? 4 : 3; }

  std::uint32_t Inserer(std::int32_t cle, std::uint16_t groupe = 0, const std::string& nom = "") {
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    h->Cle = cle;
    h->Groupe = groupe;
    h->Nom = nom;
    const TArticleMorceaux a = *h;
    EXPECT_TRUE(Xi::Inserer(h)) << Ou();
    const std::uint32_t numero = Xi::NumeroCourant(h);
    // The smallest number not in use.
    std::uint32_t attendu = 1;
    while (articles.count(attendu)) ++attendu;
    EXPECT_EQ(numero, attendu) << Ou();
    articles[numero] = a;
    ++etape_;
    return numero;
  }

  void Supprimer(std::uint32_t numero) {
    ASSERT_TRUE(Xi::AllerA(h, numero)) << Ou();
    ASSERT_TRUE(Xi::Supprimer(h)) << Ou();
    articles.erase(numero);
    ++etape_;
  }

  void Modifier(std::uint32_t numero, std::int32_t cle, std::uint16_t groupe) {
    ASSERT_TRUE(Xi::AllerA(h, numero)) << Ou();
    h->Cle = cle;
    h->Groupe = groupe;
    ASSERT_TRUE(Xi::Modifier(h)) << Ou();
    articles[numero].Cle = cle;
    articles[numero].Groupe = groupe;
    ++etape_;
  }

  void ModifierNom(std::uint32_t numero, const std::string& nom) {
    ASSERT_TRUE(Xi::AllerA(h, numero)) << Ou();
    h->Nom = nom;
    ASSERT_TRUE(Xi::Modifier(h)) << Ou();
    articles[numero].Nom = nom;
    ++etape_;
  }

  // The model's order of index k.
  Numeros Ordre(std::uint32_t k) const {
    Numeros o;
    for (const auto& [numero, a] : articles) o.push_back(numero);
    std::stable_sort(o.begin(), o.end(), [&](std::uint32_t x, std::uint32_t y) {
      return Comparer(k, articles.at(x), articles.at(y)) < 0;
    });
    return o;
  }

  // The store's order of index k, read from its pieces.
  Numeros OrdreDuStock(std::uint32_t k) const {
    const TIndexXi& index = Xi::Entete(h)->Index[k];
    Numeros o;
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c)
      o.insert(o.end(), index.Morceaux[c]->Numeros,
               index.Morceaux[c]->Numeros + index.Morceaux[c]->Nombre);
    return o;
  }

  // Everything checked: each index's order (pieces and plain array), the
  // ranks at each piece's ends and a few others, the invariants.
  void Verifier() {
    ASSERT_EQ(Xi::VerifierInvariants(h), "") << Ou();
    const std::uint32_t n = Xi::NombreArticles(h);
    ASSERT_EQ(n, articles.size()) << Ou();
    const std::uint32_t courant = Xi::NumeroCourant(h);
    for (std::uint32_t k = 0; k < NombreIndex(); ++k) {
      const Numeros ordre = Ordre(k);
      ASSERT_EQ(OrdreDuStock(k), ordre) << Ou() << " index " << k;
      const TIndexXi& index = Xi::Entete(h)->Index[k];
      ASSERT_EQ(Numeros(index.Numeros, index.Numeros + n), ordre) << Ou() << " index " << k;
      std::set<std::uint32_t> rangs{1, n, n / 2 + 1};
      for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
        rangs.insert(index.Debuts[c] + 1);
        rangs.insert(index.Debuts[c] + index.Morceaux[c]->Nombre);
      }
      for (std::uint32_t r : rangs) {
        if (r < 1 || r > n) continue;
        ASSERT_EQ(Xi::NumeroAuRang(h, r, k), ordre[r - 1]) << Ou() << " index " << k;
        ASSERT_EQ(Xi::RangDe(h, ordre[r - 1], k), r) << Ou() << " index " << k;
      }
    }
    ASSERT_EQ(Xi::NumeroCourant(h), courant) << Ou();
  }

  // Verifier after a step that split or joined pieces, and every eighth step.
  void VerifierParfois() {
    Numeros morceaux;
    for (std::uint32_t k = 0; k < NombreIndex(); ++k) morceaux.push_back(Morceaux(k));
    if (morceaux != morceauxVerifies_ || etape_ % 8 == 0) {
      morceauxVerifies_ = morceaux;
      Verifier();
    }
  }

  // Walks every index both ways and searches the key of each record.
  void Parcourir() {
    for (std::uint32_t k = 0; k < NombreIndex(); ++k) {
      const Numeros ordre = Ordre(k);
      Numeros vu;
      for (Xi::Premier(h, k); Xi::Statut > 0; Xi::Suivant(h, k)) vu.push_back(Xi::NumeroCourant(h));
      ASSERT_EQ(vu, ordre) << Ou() << " index " << k;
      vu.clear();
      for (Xi::Dernier(h, k); Xi::Statut > 0; Xi::Precedent(h, k))
        vu.push_back(Xi::NumeroCourant(h));
      std::reverse(vu.begin(), vu.end());
      ASSERT_EQ(vu, ordre) << Ou() << " index " << k;
      if (k == 0) continue;
      // A search gives the first record of equal key.
      for (std::uint32_t r = 1; r <= ordre.size(); r += 7) {
        const TArticleMorceaux a = articles.at(ordre[r - 1]);
        std::uint32_t premier = r;
        while (premier > 1 && Comparer(k, articles.at(ordre[premier - 2]), a) == 0) --premier;
        std::memset(static_cast<void*>(h), 0, sizeof *h);
        *h = a;
        ASSERT_EQ(Xi::Chercher(h, k), premier) << Ou() << " index " << k;
        ASSERT_EQ(Xi::Statut, Xi::StatutTrouve) << Ou();
      }
    }
  }

  // The entries of piece c of index k.
  std::uint32_t Taille(std::uint32_t k, std::uint32_t c) const {
    return Xi::Entete(h)->Index[k].Morceaux[c]->Nombre;
  }
  std::uint32_t Morceaux(std::uint32_t k) const { return Xi::Entete(h)->Index[k].NombreMorceaux; }
  // The key of the entry at place i of piece c of index 1.
  std::int32_t CleDans(std::uint32_t c, std::uint32_t i) const {
    return articles.at(Xi::Entete(h)->Index[1].Morceaux[c]->Numeros[i]).Cle;
  }

  std::string Ou() const { return "étape " + std::to_string(etape_); }

  TArticleMorceaux* h = nullptr;
  std::map<std::uint32_t, TArticleMorceaux> articles;

 private:
  static int Signe(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
  static int Comparer(std::uint32_t k, const TArticleMorceaux& a, const TArticleMorceaux& b) {
    switch (k) {
      case 1:
        return Signe(a.Cle, b.Cle);
      case 2:
        if (int c = Signe(a.Groupe, b.Groupe)) return c;
        return -Signe(a.Cle, b.Cle);
      case 3: {
        // Letters a and b in either case: the French order ignoring case is
        // the order of the upper-case bytes.
        const std::string x = MajusculesAnsi(a.Nom.vue()), y = MajusculesAnsi(b.Nom.vue());
        return x < y ? -1 : (x > y ? 1 : 0);
      }
      default:
        return 0;
    }
  }

  bool noms_;
  std::uint32_t etape_ = 0;
  Numeros morceauxVerifies_;
};

// Fills piece c of index 1 up to its last place with keys just after its
// first one (every key between it and the next is free).
void RemplirMorceau(Banc& b, std::uint32_t c) {
  const std::int32_t premiere = b.CleDans(c, 0);
  const std::uint32_t manque = kB - b.Taille(1, c);
  for (std::uint32_t i = 1; i <= manque; ++i) b.Inserer(premiere + static_cast<std::int32_t>(i));
  ASSERT_EQ(b.Taille(1, c), kB);
}

struct Sequence {
  const char* nom;
  bool avecNoms;
  // Runs the calls; Verifier after each step is the sequence's to call.
  void (*jouer)(Banc&);
};
std::ostream& operator<<(std::ostream& os, const Sequence& s) { return os << s.nom; }

class SequencesXiMorceaux : public ::testing::TestWithParam<Sequence> {};

TEST_P(SequencesXiMorceaux, SuiventLeModele) {
  Banc b(GetParam().avecNoms);
  GetParam().jouer(b);
  if (::testing::Test::HasFatalFailure()) return;
  b.Verifier();
  b.Parcourir();
}

// Appends 700 keys: each full last piece is followed by a new one, so that
// in index 1, as in index 0 by number, every piece but the last is full.
void Croissantes(Banc& b) {
  for (std::int32_t i = 0; i < 700; ++i) {
    b.Inserer(i * 10, static_cast<std::uint16_t>(i % 3));
    ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
  }
  for (const std::uint32_t k : {0u, 1u}) {
    ASSERT_EQ(b.Morceaux(k), 3u) << "index " << k;
    EXPECT_EQ(b.Taille(k, 0), kB) << "index " << k;
    EXPECT_EQ(b.Taille(k, 1), kB) << "index " << k;
    EXPECT_EQ(b.Taille(k, 2), 700 - 2 * kB) << "index " << k;
  }
}

// Keys 0, 1000, 2000... up to 895,000 in index 1 in pieces of kB / 2, the
// last one full: the largest key first, so that each of the others goes just
// before the end and the full last piece splits in halves.
void MorceauxAMoitiePleins(Banc& b) {
  b.Inserer(895 * 1000);
  for (std::int32_t i = 0; i < 895; ++i) b.Inserer(i * 1000);
  ASSERT_EQ(b.Morceaux(1), 6u);
  for (std::uint32_t c = 0; c < 5; ++c) ASSERT_EQ(b.Taille(1, c), kB / 2);
  ASSERT_EQ(b.Taille(1, 5), kB);
}

INSTANTIATE_TEST_SUITE_P(
    Xi, SequencesXiMorceaux,
    ::testing::Values(
        Sequence{"CroissantesPuisVideesParLeDebut", false,
                 [](Banc& b) {
                   Croissantes(b);
                   // Index 1's first record each time: the first piece
                   // shrinks, then joins its neighbour.
                   while (!b.articles.empty()) {
                     b.Supprimer(Xi::NumeroAuRang(b.h, 1, 1));
                     ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
                   }
                   EXPECT_EQ(b.Morceaux(1), 0u);
                   EXPECT_EQ(b.Morceaux(0), 0u);
                   // And it fills again from nothing.
                   for (std::int32_t i = 0; i < 300; ++i) b.Inserer(-i);
                 }},
        Sequence{"DecroissantesPuisVideesParLaFin", false,
                 [](Banc& b) {
                   for (std::int32_t i = 0; i < 700; ++i) {
                     b.Inserer(-i, static_cast<std::uint16_t>(i % 2));
                     ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
                   }
                   EXPECT_GE(b.Morceaux(1), 4u);
                   // The last record of index 1 each time: the last piece
                   // shrinks, then joins the one before.
                   while (b.articles.size() > 1) {
                     b.Supprimer(Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1));
                     ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
                   }
                   EXPECT_EQ(b.Morceaux(1), 1u);
                 }},
        Sequence{"ClesEgalesSurPlusieursMorceaux", false,
                 [](Banc& b) {
                   // 900 equal keys in index 1, three groups in index 2: the
                   // records follow their numbers across the pieces.
                   for (std::uint32_t i = 0; i < 900; ++i)
                     b.Inserer(5, static_cast<std::uint16_t>(i % 3));
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   ASSERT_GT(b.Morceaux(1), 3u);
                   // Every third number goes; new records take those numbers
                   // back, in the middle of the equal keys.
                   for (std::uint32_t n = 3; n <= 900; n += 3) {
                     b.Supprimer(n);
                     if (n % 30 == 0) {
                       ASSERT_NO_FATAL_FAILURE(b.Verifier());
                     }
                   }
                   for (std::uint32_t i = 0; i < 350; ++i) {
                     b.Inserer(5, static_cast<std::uint16_t>(i % 2));
                     if (i % 25 == 0) {
                       ASSERT_NO_FATAL_FAILURE(b.Verifier());
                     }
                   }
                 }},
        Sequence{"AuHasardJusquAuVide", false,
                 [](Banc& b) {
                   // Grows towards 750 records, then shrinks to nothing,
                   // with updates that move records across the pieces.
                   Alea alea(36);
                   std::uint32_t plusDeMorceaux = 0;
                   for (std::uint32_t etape = 0; etape < 2500; ++etape) {
                     const bool croitre = etape < 1250;
                     const std::uint32_t tirage = alea(10);
                     const std::uint32_t n = Xi::NombreArticles(b.h);
                     if (n == 0 && !croitre) break;
                     if (n == 0 || (croitre && tirage < 6) || (!croitre && tirage < 2)) {
                       b.Inserer(static_cast<std::int32_t>(alea(400)),
                                 static_cast<std::uint16_t>(alea(4)));
                     } else if (tirage < 8 || !croitre) {
                       b.Supprimer(Xi::NumeroAuRang(b.h, alea(n) + 1, 0));
                     } else {
                       b.Modifier(Xi::NumeroAuRang(b.h, alea(n) + 1, 0),
                                  static_cast<std::int32_t>(alea(400)),
                                  static_cast<std::uint16_t>(alea(4)));
                     }
                     plusDeMorceaux = std::max(plusDeMorceaux, b.Morceaux(1));
                     if (etape % 5 == 0) {
                       ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
                     }
                   }
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   EXPECT_EQ(Xi::NombreArticles(b.h), 0u);
                   EXPECT_GE(plusDeMorceaux, 2u);
                 }},
        Sequence{
            "ModificationsVersDesMorceauxPleinsSansMemoire", false,
            [](Banc& b) {
              // Every update below runs with the store's memory refused: a
              // full piece then makes room by passing entries on.
              const auto modifier = [&](std::uint32_t numero, std::int32_t cle,
                                        std::uint16_t groupe) {
                tests::EchecAllocationXi refus(0);
                b.Modifier(numero, cle, groupe);
              };
              ASSERT_NO_FATAL_FAILURE(MorceauxAMoitiePleins(b));
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              // Pieces 1 to 4 full, piece 0 with room. A record of the
              // last piece moves into piece 2: entries pass from piece 0.
              for (std::uint32_t c = 1; c <= 4; ++c) RemplirMorceau(b, c);
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              const std::uint32_t dernier = Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1);
              modifier(dernier, b.CleDans(2, 10), 0);
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              ASSERT_EQ(b.Morceaux(1), 6u);
              // Right between pieces 1 and 2, both full, with room
              // nearest in piece 0: the entry ends piece 1.
              ASSERT_EQ(b.Taille(1, 1), kB);
              ASSERT_EQ(b.Taille(1, 2), kB);
              ASSERT_EQ(b.Taille(1, 3), kB);
              ASSERT_LT(b.Taille(1, 0), kB);
              modifier(Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1), b.CleDans(2, 0) - 1, 0);
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              // Right between pieces 2 and 3, both full.
              const std::uint32_t avantDernier = Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1);
              ASSERT_EQ(b.Taille(1, 2), kB);
              ASSERT_EQ(b.Taille(1, 3), kB);
              modifier(avantDernier, b.CleDans(3, 0) - 1, 0);
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              // Before everything while piece 0 is full: entries pass
              // to the right.
              RemplirMorceau(b, 0);
              ASSERT_NO_FATAL_FAILURE(b.Verifier());
              for (std::uint32_t i = 0; i < 20; ++i) {
                const std::uint32_t n = Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1);
                modifier(n, -1 - static_cast<std::int32_t>(i), 1);
                ASSERT_NO_FATAL_FAILURE(b.Verifier());
              }
              // And back to the end.
              for (std::uint32_t i = 0; i < 20; ++i) {
                modifier(Xi::NumeroAuRang(b.h, 1, 1), 10000000 + static_cast<std::int32_t>(i), 2);
                ASSERT_NO_FATAL_FAILURE(b.Verifier());
              }
              ASSERT_EQ(b.Morceaux(1), 6u);
            }},
        Sequence{"ModificationsVersDesMorceauxPleinsAvecMemoire", false,
                 [](Banc& b) {
                   // The same full pieces: an update into one of them passes one
                   // entry to a neighbour with room, or else splits it; no entry
                   // passes through the pieces between the entry's old and new
                   // places.
                   ASSERT_NO_FATAL_FAILURE(MorceauxAMoitiePleins(b));
                   for (std::uint32_t c = 1; c <= 4; ++c) RemplirMorceau(b, c);
                   const auto tailles = [&] {
                     Numeros v;
                     for (std::uint32_t c = 0; c < b.Morceaux(1); ++c) v.push_back(b.Taille(1, c));
                     return v;
                   };
                   // The last piece down to its first entry (its full neighbour
                   // cannot take it in).
                   while (b.Taille(1, 5) > 1)
                     b.Supprimer(Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1));
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   ASSERT_EQ(tailles(), (Numeros{kB / 2, kB, kB, kB, kB, 1}));
                   // Its last entry into piece 2: piece 2 splits in two halves,
                   // the first taking the entry, and the piece left empty, now
                   // one place further, goes.
                   b.Modifier(Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1), b.CleDans(2, 10),
                              0);
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   EXPECT_EQ(tailles(), (Numeros{kB / 2, kB, kB / 2 + 1, kB / 2, kB, kB}));
                   // The first entry into the middle of piece 5, full, as is its
                   // only neighbour: it splits after the piece the entry left,
                   // which keeps its place.
                   b.Modifier(Xi::NumeroAuRang(b.h, 1, 1), b.CleDans(5, 100), 0);
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   EXPECT_EQ(tailles(),
                             (Numeros{kB / 2 - 1, kB, kB / 2 + 1, kB / 2, kB, kB / 2 + 1, kB / 2}));
                   // The last entry into piece 4, full, whose neighbour before it
                   // has room: one entry passes to it, and no piece is added.
                   b.Modifier(Xi::NumeroAuRang(b.h, Xi::NombreArticles(b.h), 1), b.CleDans(4, 100),
                              0);
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                   EXPECT_EQ(tailles(), (Numeros{kB / 2 - 1, kB, kB / 2 + 1, kB / 2 + 1, kB,
                                                 kB / 2 + 1, kB / 2 - 1}));
                   // Records moved back and forth across the whole index: the
                   // order follows the model at every step.
                   Alea alea(121);
                   for (std::uint32_t i = 0; i < 400; ++i) {
                     const std::uint32_t n = Xi::NombreArticles(b.h);
                     b.Modifier(Xi::NumeroAuRang(b.h, alea(n) + 1, 0),
                                static_cast<std::int32_t>(alea(1000000)),
                                static_cast<std::uint16_t>(alea(3)));
                     ASSERT_NO_FATAL_FAILURE(b.VerifierParfois());
                   }
                   ASSERT_NO_FATAL_FAILURE(b.Verifier());
                 }},
        Sequence{"NomsLongsAuxDebutsCommuns", true,
                 [](Banc& b) {
                   // Names longer than the kept prefix, alike for their first
                   // 20 letters: the comparator decides what the prefix cannot.
                   Alea alea(7);
                   const std::string debut = "aBaBaBaBaBaBaBaBaBaB";
                   auto nom = [&] {
                     std::string s = alea(4) == 0 ? std::string("ab") : debut;
                     const std::uint32_t n = alea(6);
                     for (std::uint32_t i = 0; i < n; ++i) s += "abAB"[alea(4)];
                     return s;
                   };
                   for (std::uint32_t i = 0; i < 700; ++i) {
                     b.Inserer(static_cast<std::int32_t>(alea(50)), 0, nom());
                     if (i % 20 == 0) {
                       ASSERT_NO_FATAL_FAILURE(b.Verifier());
                     }
                   }
                   ASSERT_GT(b.Morceaux(3), 2u);
                   for (std::uint32_t i = 0; i < 300; ++i) {
                     const std::uint32_t n = Xi::NombreArticles(b.h);
                     const std::uint32_t numero = Xi::NumeroAuRang(b.h, alea(n) + 1, 0);
                     if (i % 3 == 0)
                       b.Supprimer(numero);
                     else
                       b.ModifierNom(numero, nom());
                     if (i % 20 == 0) {
                       ASSERT_NO_FATAL_FAILURE(b.Verifier());
                     }
                   }
                 }}),
    [](const ::testing::TestParamInfo<Sequence>& cas) { return std::string(cas.param.nom); });

// An insert that needs new pieces, each allocation refused in turn: the call
// reports -6 and the store is exactly as before, until all are granted.
TEST(XiMorceaux, MemoireRefuseeQuandUnMorceauSeScinde) {
  for (const bool premier : {true, false}) {
    tests::TableTest t;
    // Either the very first record (a directory and a piece per index), or
    // the one that splits the full pieces of indexes 0, 1 and 3.
    if (!premier)
      for (std::uint32_t i = 1; i <= kB; ++i) t.Inserer(i, "n");
    t.Remplir(kB + 1, "nouveau");
    const std::uint32_t attendu = premier ? 1 : kB + 1;
    int refus = 0;
    for (;; ++refus) {
      ASSERT_LT(refus, 20);
      const auto photo = tests::Photographier(t.h);
      bool reussi;
      {
        tests::EchecAllocationXi echec(refus);
        reussi = Xi::Inserer(t.h);
      }
      tests::Invariants(t.h);
      if (reussi) break;
      EXPECT_EQ(Xi::Statut, Xi::StatutMemoireInsuffisante) << refus;
      EXPECT_EQ(tests::Photographier(t.h), photo) << refus;
      t.Remplir(kB + 1, "nouveau");
    }
    EXPECT_EQ(Xi::NumeroCourant(t.h), attendu);
    // Each of the four indexes asked for a piece (and the first time for its
    // directory, which may stay as spare room once obtained).
    EXPECT_GE(refus, 4);
    EXPECT_EQ(Xi::RangDe(t.h, attendu, 2), attendu);
  }
}

TEST(XiMorceaux, CopieDePlusieursMorceauxIndependante) {
  Banc b(false);
  for (std::int32_t i = 0; i < 700; ++i) b.Inserer(i % 97, static_cast<std::uint16_t>(i % 5));
  TArticleMorceaux* copie = nullptr;
  Xi::Copier(b.h, copie);
  ASSERT_NE(copie, nullptr);
  tests::Invariants(copie);
  const tests::PhotoXi avant = tests::Photographier(b.h);
  EXPECT_EQ(tests::Photographier(copie).index, avant.index);
  // Emptying the copy leaves the source as it was.
  while (Xi::NombreArticles(copie) != 0) {
    Xi::Dernier(copie, 2);
    ASSERT_TRUE(Xi::Supprimer(copie));
  }
  tests::Invariants(copie);
  Xi::Detruire(copie);
  EXPECT_EQ(tests::Photographier(b.h), avant);
  b.Verifier();
}

// Encoded keys compare byte for byte as their comparators compare the fields.
using tests::Brut;
using tests::Compte;
using tests::Octets;

Octets Encode(TComparateur comparateur, const Octets& champ) {
  const std::uint32_t codage = CleXi::CodageDe(comparateur);
  const auto longueur = static_cast<std::uint32_t>(champ.size());
  const std::size_t n = CleXi::Encoder(codage, champ.data(), longueur, nullptr, 0);
  Octets cle(n);
  EXPECT_EQ(CleXi::Encoder(codage, champ.data(), longueur, cle.data(), n), n);
  // A shorter room gets the start of the same key.
  if (n > 2) {
    Octets debut(n - 2);
    CleXi::Encoder(codage, champ.data(), longueur, debut.data(), n - 2);
    EXPECT_TRUE(std::equal(debut.begin(), debut.end(), cle.begin()));
  }
  return cle;
}

int Ordre(const Octets& a, const Octets& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()) ? -1
                                                                              : (a == b ? 0 : 1);
}

TEST(XiMorceaux, ClesEncodeesDansLOrdreDesComparateurs) {
  using namespace Comparai;
  const std::vector<Octets> entiers = {
      Brut<std::int32_t>({0}),         Brut<std::int32_t>({-1}),        Brut<std::int32_t>({1}),
      Brut<std::int32_t>({INT32_MIN}), Brut<std::int32_t>({INT32_MAX}), Brut<std::int32_t>({256}),
      Brut<std::int32_t>({-256}),      Brut<std::int32_t>({65535})};
  const std::vector<Octets> mots = {Brut<std::uint16_t>({0}), Brut<std::uint16_t>({1}),
                                    Brut<std::uint16_t>({255}), Brut<std::uint16_t>({256}),
                                    Brut<std::uint16_t>({65535})};
  const std::vector<Octets> octets = {{0}, {1}, {127}, {128}, {255}};
  const std::vector<Octets> entiers64 = {
      Brut<std::int64_t>({0}), Brut<std::int64_t>({-1}), Brut<std::int64_t>({INT64_MIN}),
      Brut<std::int64_t>({INT64_MAX}), Brut<std::int64_t>({1ll << 40})};
  const std::vector<Octets> tableaux = {Brut<std::int32_t>({1, 2}), Brut<std::int32_t>({1, -2}),
                                        Brut<std::int32_t>({-1, 2}), Brut<std::int32_t>({0, 0}),
                                        Brut<std::int32_t>({1, 2})};
  const std::vector<Octets> memoire = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {255, 0, 0}, {0, 255, 9}};
  const std::vector<Octets> textes = {
      Compte(""),      Compte("a"),     Compte("A"),     Compte("ab"),  Compte("AB"),
      Compte("b"),     Compte("é"),     Compte("E"),     Compte("e"),   Compte("école"),
      Compte("ECOLE"), Compte("Ecole"), Compte("ecole"), Compte("œuf"), Compte("oeuf"),
      Compte("Zoé"),   Compte("zoe"),   Compte("a b"),   Compte("a-b"), Compte("1"),
      Compte("10"),    Compte("9"),     Compte("ÿ"),     Compte("ß"),   Compte("ss")};
  struct Cas {
    const char* nom;
    TComparateur comparateur;
    const std::vector<Octets>* valeurs;
  };
  for (const Cas& c :
       {Cas{"Entiers", ComparaisonEntiers, &entiers},
        Cas{"EntiersInverses", ComparaisonEntiersInverses, &entiers},
        Cas{"EntiersLongs", ComparaisonEntiersLongs, &entiers},
        Cas{"Cardinaux", ComparaisonCardinaux, &entiers},
        Cas{"CardinauxInverses", ComparaisonCardinauxInverses, &entiers},
        Cas{"Mots", ComparaisonMots, &mots},
        Cas{"MotsInverses", ComparaisonMotsInverses, &mots},
        Cas{"Booleens", ComparaisonBooleens, &octets},
        Cas{"BooleensInverses", ComparaisonBooleensInverses, &octets},
        Cas{"Entiers64", ComparaisonEntiers64, &entiers64},
        Cas{"Entiers64Inverses", ComparaisonEntiers64Inverses, &entiers64},
        Cas{"TableauxEntiers", ComparaisonTableauxEntiers, &tableaux},
        Cas{"TableauxEntiersInverses", ComparaisonTableauxEntiersInverses, &tableaux},
        Cas{"TableauxCardinaux", ComparaisonTableauxCardinaux, &tableaux},
        Cas{"TableauxMots", ComparaisonTableauxMots, &tableaux},
        Cas{"Caracteres", ComparaisonCaracteres, &memoire},
        Cas{"CaracteresInverses", ComparaisonCaracteresInverses, &memoire},
        Cas{"TableauxBooleens", ComparaisonTableauxBooleens, &memoire},
        Cas{"String", ComparaisonString, &textes},
        Cas{"StringAvecMajuscules", ComparaisonStringAvecMajuscules, &textes}}) {
    ASSERT_NE(CleXi::CodageDe(c.comparateur), 0u) << c.nom;
    for (const Octets& a : *c.valeurs)
      for (const Octets& b : *c.valeurs) {
        const auto longueur = static_cast<std::uint32_t>(a.size());
        EXPECT_EQ(Ordre(Encode(c.comparateur, a), Encode(c.comparateur, b)),
                  c.comparateur(a.data(), b.data(), longueur))
            << c.nom;
      }
  }
  // Orders that are no byte order are not encoded.
  for (TComparateur c : {ComparaisonDates, ComparaisonMois, ComparaisonDomaines, ComparaisonReels,
                         ComparaisonNString, ComparaisonAlphabetique})
    EXPECT_EQ(CleXi::CodageDe(c), 0u);
}

// Two segments put one after the other compare as the segments do in turn:
// no encoded text is the start of another.
TEST(XiMorceaux, SegmentsEncodesBoutABout) {
  const std::vector<std::string> textes = {"", "a", "A", "ab", "abc", "é", "e", "b"};
  auto cle = [](const std::string& texte, std::int32_t v) {
    Octets o = Encode(Comparai::ComparaisonString, Compte(texte));
    const Octets e = Encode(Comparai::ComparaisonEntiers, Brut<std::int32_t>({v}));
    o.insert(o.end(), e.begin(), e.end());
    return o;
  };
  for (const std::string& ta : textes)
    for (const std::string& tb : textes)
      for (std::int32_t va : {-1, 0, 300})
        for (std::int32_t vb : {-1, 0, 300}) {
          int attendu = ComparerTexteLocale(ta, tb, true);
          if (attendu == 0) attendu = va < vb ? -1 : (va > vb ? 1 : 0);
          EXPECT_EQ(Ordre(cle(ta, va), cle(tb, vb)), attendu) << ta << " " << tb;
        }
}

// Each index k of the store walks its records in the order of cles[k - 1]
// and finds every record's key again.
template <class TArticle, class TCle, std::size_t N>
void VerifierIndex(TArticle* h, const std::vector<TArticle>& articles,
                   const std::function<TCle(const TArticle&)> (&cles)[N]) {
  for (std::uint32_t k = 1; k <= N; ++k) {
    SCOPED_TRACE(k);
    const auto& cle = cles[k - 1];
    TCle precedente;
    std::uint32_t vus = 0;
    for (Xi::TCurseurXi c(h, k); c.Suivant(); ++vus) {
      const TCle courante = cle(*static_cast<const TArticle*>(c.Article()));
      EXPECT_LE(precedente, courante) << "rank " << c.Rang();
      precedente = courante;
    }
    EXPECT_EQ(vus, articles.size());
    for (const TArticle& a : articles) {
      *h = a;
      Xi::Chercher(h, k);
      ASSERT_EQ(Xi::Statut, Xi::StatutTrouve);
      EXPECT_EQ(cle(*h), cle(a));
    }
  }
}

// Keys of several cardinals and a byte, as the tables of links have them:
// written into the kept prefix whole (four cardinals and a byte fill 13 of
// its 15 bytes) or cut in the middle of one (three, then a fourth), each
// index walks in the order of its comparators, values on every byte, and
// each key is found again.
TEST(XiMorceaux, CardinauxEtOctetsDansLePrefixe) {
  struct TLien {
    std::uint32_t A, B, C;
    std::uint8_t D;
    std::uint8_t Vide[3];
    std::uint32_t E;
  };
  TLien* h = nullptr;
  Xi::Creer(h, 0, sizeof(TLien), 3);
  ASSERT_NE(h, nullptr);
  Xi::DefinirIndex(h, 1, 4, false);
  Xi::DefinirSegment(h, 1, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 1, 2, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 1, 3, &h->C, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 1, 4, &h->D, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirIndex(h, 2, 4, false);
  Xi::DefinirSegment(h, 2, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 2, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 3, &h->C, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 4, &h->E, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 3, 2, false);
  Xi::DefinirSegment(h, 3, 1, &h->D, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(h, 3, 2, &h->E, 4, Comparai::ComparaisonCardinaux);
  const std::uint32_t valeurs[] = {0, 1, 255, 256, 65536, 1u << 24, 0x80000000u, 0xFFFFFFFFu};
  Alea alea(31);
  std::vector<TLien> liens;
  for (std::uint32_t i = 0; i < 600; ++i) {
    TLien l{};
    l.A = valeurs[alea(3)];
    l.B = valeurs[alea(8)];
    l.C = valeurs[alea(8)];
    l.D = static_cast<std::uint8_t>(alea(2) == 0 ? alea(3) : 255 - alea(3));
    l.E = valeurs[alea(8)];
    liens.push_back(l);
    *h = l;
    ASSERT_TRUE(Xi::Inserer(h)) << i;
  }
  using TCle = std::vector<std::uint64_t>;
  const std::function<TCle(const TLien&)> cles[] = {
      [](const TLien& l) { return TCle{l.A, l.B, l.C, l.D}; },
      [](const TLien& l) { return TCle{l.A, l.B, l.C, l.E}; },
      [](const TLien& l) { return TCle{l.D, l.E}; }};
  VerifierIndex(h, liens, cles);
  Xi::Detruire(h);
}

// Signed integers in the kept prefix (the records' positions, many
// settings): whole after a cardinal, cut after three, and after a byte, each
// index walks in the order of the signed values and finds each key again.
TEST(XiMorceaux, EntiersSignesDansLePrefixe) {
  struct TArticle {
    std::uint32_t A, B, C;
    std::int32_t S;
    std::uint8_t D;
  };
  TArticle* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticle), 3);
  ASSERT_NE(h, nullptr);
  Xi::DefinirIndex(h, 1, 2, false);
  Xi::DefinirSegment(h, 1, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 1, 2, &h->S, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirIndex(h, 2, 4, false);
  Xi::DefinirSegment(h, 2, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 2, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 3, &h->C, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 4, &h->S, 4, Comparai::ComparaisonEntiersLongs);
  Xi::DefinirIndex(h, 3, 2, false);
  Xi::DefinirSegment(h, 3, 1, &h->D, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(h, 3, 2, &h->S, 4, Comparai::ComparaisonEntiers);
  const std::int32_t signes[] = {INT32_MIN, -65536, -256, -1, 0, 1, 255, 256, INT32_MAX};
  Alea alea(47);
  std::vector<TArticle> articles;
  for (std::uint32_t i = 0; i < 500; ++i) {
    TArticle a{};
    a.A = alea(3);
    a.B = alea(2) == 0 ? 0 : 0x80000000u;
    a.C = alea(3);
    a.S = signes[alea(9)];
    a.D = static_cast<std::uint8_t>(alea(2) == 0 ? 1 : 254);
    articles.push_back(a);
    *h = a;
    ASSERT_TRUE(Xi::Inserer(h)) << i;
  }
  using TCle = std::vector<std::int64_t>;
  const std::function<TCle(const TArticle&)> cles[] = {
      [](const TArticle& a) { return TCle{a.A, a.S}; },
      [](const TArticle& a) { return TCle{a.A, a.B, a.C, a.S}; },
      [](const TArticle& a) { return TCle{a.D, a.S}; }};
  VerifierIndex(h, articles, cles);
  Xi::Detruire(h);
}

// Keys of whole numbers only, one to three of them, signed or not (a
// reference then a number, as most indexes of the tables): each index walks
// in the order of its values and finds each key again, in the store and in
// a copy of it. A segment defined again as a text makes its index a text's,
// and four numbers no longer fit the kept prefix whole.
TEST(XiMorceaux, EntiersSeulsDansLePrefixe) {
  struct TArticle {
    std::uint32_t A;
    std::int32_t S, T;
    std::uint32_t B;
    ShortString<15> Nom;
  };
  TArticle* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticle), 5);
  ASSERT_NE(h, nullptr);
  Xi::DefinirIndex(h, 1, 1, false);
  Xi::DefinirSegment(h, 1, 1, &h->S, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirIndex(h, 2, 3, false);
  Xi::DefinirSegment(h, 2, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 2, 2, &h->S, 4, Comparai::ComparaisonEntiersLongs);
  Xi::DefinirSegment(h, 2, 3, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 3, 3, false);
  Xi::DefinirSegment(h, 3, 1, &h->T, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(h, 3, 2, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 3, 3, &h->S, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirIndex(h, 4, 2, false);
  Xi::DefinirSegment(h, 4, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 4, 2, &h->B, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 4, 1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
  Xi::DefinirIndex(h, 5, 4, false);
  Xi::DefinirSegment(h, 5, 1, &h->A, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(h, 5, 2, &h->S, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(h, 5, 3, &h->T, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(h, 5, 4, &h->B, 4, Comparai::ComparaisonCardinaux);
  const std::int32_t signes[] = {INT32_MIN, -65536, -256, -1, 0, 1, 255, 256, INT32_MAX};
  const std::uint32_t cardinaux[] = {0, 1, 255, 65536, 0x80000000u, 0xFFFFFFFFu};
  const char* noms[] = {"b", "A", "a", "é", "e", "ab"};
  Alea alea(53);
  std::vector<TArticle> articles;
  for (std::uint32_t i = 0; i < 700; ++i) {
    TArticle a{};
    a.A = cardinaux[alea(6)];
    a.S = signes[alea(9)];
    a.T = signes[alea(9)];
    a.B = cardinaux[alea(6)];
    a.Nom = noms[alea(6)];
    articles.push_back(a);
    *h = a;
    ASSERT_TRUE(Xi::Inserer(h)) << i;
  }
  using TCle = std::vector<std::int64_t>;
  // A name by its rank in the order of the text's comparator (equal names
  // of that order the same rank).
  std::map<std::string, std::int64_t> rangDuNom;
  for (const char* n : noms) {
    ShortString<15> x;
    x = n;
    std::int64_t rang = 0;
    for (const char* m : noms) {
      ShortString<15> y;
      y = m;
      if (Comparai::ComparaisonString(&y, &x, sizeof x) < 0) ++rang;
    }
    rangDuNom[n] = rang;
  }
  const std::function<TCle(const TArticle&)> cles[] = {
      [](const TArticle& a) { return TCle{a.S}; },
      [](const TArticle& a) { return TCle{a.A, a.S, a.B}; },
      [](const TArticle& a) { return TCle{a.T, a.B, a.S}; },
      [&](const TArticle& a) { return TCle{rangDuNom.at(std::string(a.Nom.vue())), a.B}; },
      [](const TArticle& a) { return TCle{a.A, a.S, a.T, a.B}; }};
  VerifierIndex(h, articles, cles);
  TArticle* copie = nullptr;
  Xi::Copier(h, copie);
  ASSERT_NE(copie, nullptr);
  VerifierIndex(copie, articles, cles);
  Xi::Detruire(copie);
  Xi::Detruire(h);
}

// Keys of fixed widths (numbers signed or not, single bytes, runs of
// bytes), whole in the kept prefix or cut by its end in the middle of a
// field: after inserts, deletions, inserts into the numbers freed and
// updates, each index walks, in the store and in a copy, in the order of its
// comparators and, for equal keys, of the record numbers. Few values on
// every byte, so that many keys are equal and many differ only past the
// prefix.
TEST(XiMorceaux, LargeursFixesDansLePrefixe) {
  struct TArticle {
    std::uint32_t A, B, C;
    std::int32_t S;
    std::uint8_t G;
    std::uint8_t Code[5];
  };
  struct TSegment {
    std::uint32_t Decalage, Longueur;
    TComparateur Comparateur;
  };
  using namespace Comparai;
  const TSegment a{offsetof(TArticle, A), 4, ComparaisonCardinaux};
  const TSegment b{offsetof(TArticle, B), 4, ComparaisonCardinaux};
  const TSegment c{offsetof(TArticle, C), 4, ComparaisonCardinaux};
  const TSegment sg{offsetof(TArticle, S), 4, ComparaisonEntiers};
  const TSegment g{offsetof(TArticle, G), 1, ComparaisonCaracteres};
  const TSegment code{offsetof(TArticle, Code), 5, ComparaisonCaracteres};
  const std::vector<std::vector<TSegment>> indexes = {
      {g, a, b},            // 9 bytes: a genre, then two references
      {code, sg},           // 9 bytes: a run of bytes, then a signed number
      {sg, g, code, g},     // 11 bytes
      {sg, a, code, g},     // 14 bytes
      {a, b, c, code},      // cut after 3 of the 5 bytes
      {g, a, b, c, sg},     // cut after 2 bytes of the signed number
      {g, code, a, b, c}};  // cut after 1 byte of the third reference
  TArticle* h = nullptr;
  Xi::Creer(h, 0, sizeof(TArticle), static_cast<std::uint32_t>(indexes.size()));
  ASSERT_NE(h, nullptr);
  auto* tampon = reinterpret_cast<std::uint8_t*>(h);
  for (std::uint32_t k = 1; k <= indexes.size(); ++k) {
    const std::vector<TSegment>& segments = indexes[k - 1];
    Xi::DefinirIndex(h, k, static_cast<std::uint32_t>(segments.size()), false);
    for (std::uint32_t j = 1; j <= segments.size(); ++j)
      Xi::DefinirSegment(h, k, j, tampon + segments[j - 1].Decalage, segments[j - 1].Longueur,
                         segments[j - 1].Comparateur);
  }
  const std::uint32_t cardinaux[] = {0, 1, 0x01000000u, 0xFFFFFFFFu};
  const std::int32_t signes[] = {INT32_MIN, -1, 0, 1};
  const std::uint8_t octets[] = {0, 1, 255};
  Alea alea(61);
  auto tirer = [&] {
    TArticle t{};
    t.A = cardinaux[alea(2)];
    t.B = cardinaux[alea(4)];
    t.C = cardinaux[alea(4)];
    t.S = signes[alea(4)];
    t.G = octets[alea(2)];
    for (std::uint8_t& o : t.Code) o = octets[alea(3)];
    return t;
  };
  std::map<std::uint32_t, TArticle> articles;
  auto inserer = [&](std::uint32_t nombre) {
    for (std::uint32_t i = 0; i < nombre; ++i) {
      *h = tirer();
      const TArticle t = *h;
      ASSERT_TRUE(Xi::Inserer(h));
      articles[Xi::NumeroCourant(h)] = t;
    }
  };
  auto verifier = [&](TArticle* store, const char* etape) {
    for (std::uint32_t k = 1; k <= indexes.size(); ++k) {
      SCOPED_TRACE(std::string(etape) + ", index " + std::to_string(k));
      Numeros attendu;
      for (const auto& [numero, t] : articles) attendu.push_back(numero);
      std::stable_sort(attendu.begin(), attendu.end(), [&](std::uint32_t x, std::uint32_t y) {
        const auto* px = reinterpret_cast<const std::uint8_t*>(&articles.at(x));
        const auto* py = reinterpret_cast<const std::uint8_t*>(&articles.at(y));
        for (const TSegment& s : indexes[k - 1])
          if (const int r = s.Comparateur(px + s.Decalage, py + s.Decalage, s.Longueur); r != 0)
            return r < 0;
        return false;
      });
      Numeros vus;
      for (Xi::TCurseurXi curseur(store, k); curseur.Suivant();) vus.push_back(curseur.Numero());
      EXPECT_EQ(vus, attendu);
    }
  };
  inserer(700);
  verifier(h, "inserts");
  for (std::uint32_t numero = 1; numero <= 700; numero += 1 + alea(3)) {
    ASSERT_TRUE(Xi::AllerA(h, numero));
    ASSERT_TRUE(Xi::Supprimer(h));
    articles.erase(numero);
  }
  // The freed numbers, below those of records with the same keys, go first among them.
  inserer(300);
  verifier(h, "inserts into freed numbers");
  for (auto& [numero, t] : articles) {
    if (alea(4) != 0) continue;
    ASSERT_TRUE(Xi::AllerA(h, numero));
    *h = tirer();
    t = *h;
    ASSERT_TRUE(Xi::Modifier(h));
  }
  verifier(h, "updates");
  TArticle* copie = nullptr;
  Xi::Copier(h, copie);
  ASSERT_NE(copie, nullptr);
  verifier(copie, "copy");
  Xi::Detruire(copie);
  Xi::Detruire(h);
}

}  // namespace
}  // namespace zem::morceaux_xi
