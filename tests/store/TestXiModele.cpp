// The record store against a simple model of it: a fixed-seed random mix of
// inserts, deletes, updates, searches, moves, ranks, saved positions, walks
// and copies. After every call the result, the status, the violated index,
// the current record, the current index and rank and the buffer must be the
// model's; every thousand calls the whole store (records, free numbers, every
// index order) and its invariants are compared too.
//
// The model keeps the records in a map and each index as a vector sorted by
// (key, record number), with keys compared by plain C++: names are made of
// the letters a, b, c in either case, for which the French order ignoring
// case is the order of the upper-case bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/ShortString.h"
#include "framework/TexteLocale.h"
#include "store/Comparai.h"
#include "store/TableTest.h"
#include "store/Xi.h"

namespace zem {
namespace {

struct TArticleModele {
  std::uint32_t Ident;   // index 1, unique
  ShortString<3> Nom;    // index 2; index 4 with Valeur, unique
  std::uint8_t Drapeau;  // index 3: set first, then Valeur
  std::uint8_t Vide[3];
  std::int32_t Valeur;
};
// The fields and the explicit filler account for all 16 bytes. With no hidden padding, records can
// be compared byte by byte with memcmp without meeting undefined bytes.
static_assert(sizeof(TArticleModele) == 16);

// Index 0, the order of record numbers, is counted, so the store is created with kIndex - 1 key
// indexes and kIndex itself serves as an index it lacks.
constexpr std::uint32_t kIndex = 5;  // 0 to 4

using Octets = std::vector<std::uint8_t>;

// Copies the bytes out because a byte vector holds no TArticleModele to point at. A stored record
// may be longer, such as 4,096 bytes; only its first 16 carry fields.
TArticleModele Lire(const Octets& o) {
  TArticleModele a;
  std::memcpy(&a, o.data(), sizeof a);
  return a;
}

// The 64-bit parameters take an unsigned Ident and a signed Valeur alike, and comparing instead of
// subtracting cannot overflow.
int Signe(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int ComparerNoms(const TArticleModele& a, const TArticleModele& b) {
  const std::string na = MajusculesAnsi(a.Nom.vue()), nb = MajusculesAnsi(b.Nom.vue());
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

// The key order of index k (0 has no key).
int ComparerCles(std::uint32_t k, const TArticleModele& a, const TArticleModele& b) {
  switch (k) {
    case 1:
      return Signe(a.Ident, b.Ident);
    case 2:
      return ComparerNoms(a, b);
    case 3:
      // Negated so that a set flag sorts first: flag 1 with value 5 comes before flag 0 with value
      // -3. The value decides only between equal flags.
      if (int c = -Signe(a.Drapeau, b.Drapeau)) return c;
      return Signe(a.Valeur, b.Valeur);
    case 4:
      if (int c = ComparerNoms(a, b)) return c;
      return Signe(a.Valeur, b.Valeur);
    default:
      // For index 0 all keys count as equal. The record number then breaks the tie, which is how
      // the same insertion code keeps index 0 in number order.
      return 0;
  }
}

bool Unique(std::uint32_t k) { return k == 1 || k == 4; }

// Each public method does to these fields what the store's call of the same name must do, and
// returns the result expected of it. Essai makes both calls and then compares the fields with the
// store.
class Modele {
 public:
  // A maximum of zero or less means no limit and is kept as -1.
  Modele(std::uint32_t taille, std::int32_t maximum)
      : tampon(taille, 0), maximum_(maximum <= 0 ? -1 : maximum) {}

  // What the store exposes after a call.
  Octets tampon;
  // 1 for a record loaded or inserted, 2 for one loaded whose key differs from the buffer's, 0 for
  // no record or a completed change. Refusals are -1 full, -2 duplicate on insert, -3 nothing to
  // delete, -4 nothing to update, -5 duplicate on update.
  std::int32_t statut = 0;
  std::int32_t indexViole = 0;
  std::uint32_t courant = 0;
  std::int32_t indexCourant = -1;
  std::uint32_t rangCourant = 0;
  std::map<std::uint32_t, Octets> articles;
  // Holds only numbers below the highest live one; Inserer relies on that to choose the next
  // number.
  std::set<std::uint32_t> libres;
  std::vector<std::uint32_t> ordres[kIndex];
  std::vector<std::uint32_t> pile;

  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(articles.size()); }
  bool Vivant(std::uint32_t n) const { return articles.count(n) != 0; }
  TArticleModele Article(std::uint32_t n) const { return Lire(articles.at(n)); }
  TArticleModele Tampon() const { return Lire(tampon); }

  // Position of the first entry of index k not below (key, numero).
  std::size_t PremierNonInferieur(std::uint32_t k, const TArticleModele& cle,
                                  std::uint32_t numero) const {
    // Each order is sorted by key, then number, as the binary search requires. With number 0,
    // below every live number, it stops at the first of equal keys: among A(3), A(7), B(1), the
    // key (A, 0) gives position 0 and (A, 5) gives 1.
    const auto& o = ordres[k];
    return static_cast<std::size_t>(std::partition_point(o.begin(), o.end(),
                                                         [&](std::uint32_t n) {
                                                           const int c =
                                                               ComparerCles(k, Article(n), cle);
                                                           return c < 0 || (c == 0 && n < numero);
                                                         }) -
                                    o.begin());
  }

  bool AllerA(std::uint32_t numero) {
    // Cleared before loading: without a current index, Charger compares no key and the status of a
    // live record is 1.
    indexCourant = -1;
    return Charger(numero, true);
  }

  bool AllerAuRang(std::uint32_t k, std::uint32_t rang) {
    if (k >= kIndex) return AucunCourant();
    // The index becomes current even when the rank turns out to be out of range. An index the
    // store lacks returns earlier and leaves the former one in place.
    indexCourant = static_cast<std::int32_t>(k);
    if (rang >= 1 && rang <= Nombre()) {
      rangCourant = rang;
      return Charger(ordres[k][rang - 1], false);
    }
    rangCourant = 0;
    return AucunCourant();
  }

  std::uint32_t Chercher(std::uint32_t k) {
    if (k >= kIndex) {
      AucunCourant();
      return 0;
    }
    // Past the last key the rank is Nombre() + 1: it is still returned, though AllerAuRang then
    // leaves no current record. Index 0 has no key to search and gives 0.
    const std::uint32_t rang =
        k == 0 ? 0 : static_cast<std::uint32_t>(PremierNonInferieur(k, Tampon(), 0) + 1);
    AllerAuRang(k, rang);
    return rang;
  }

  bool Premier(std::uint32_t k) { return AllerAuRang(k, 1); }
  bool Dernier(std::uint32_t k) { return AllerAuRang(k, Nombre()); }
  bool Suivant(std::uint32_t k) {
    if (k >= kIndex) return AucunCourant();
    // After the last record the rank is reset to 0, so the next call starts again at the first.
    // With three records, ranks go 3, none, 1.
    return AllerAuRang(k, RangCourant(k) + 1);
  }
  bool Precedent(std::uint32_t k) {
    if (k >= kIndex) return AucunCourant();
    const std::uint32_t rang = RangCourant(k);
    // The same circle backwards: from rank 1 there is no record, and from rank 0 the walk goes to
    // the last.
    return AllerAuRang(k, rang > 0 ? rang - 1 : Nombre());
  }

  std::uint32_t RangCourant(std::uint32_t k) {
    if (k >= kIndex) return 0;
    std::uint32_t rang = 0;
    // The remembered rank is used as it stands when the index is the current one. Otherwise the
    // current record is looked up by number, which always succeeds since every order holds every
    // live record.
    if (static_cast<std::int32_t>(k) == indexCourant) {
      rang = rangCourant;
    } else if (courant != 0) {
      const auto& o = ordres[k];
      rang = static_cast<std::uint32_t>(std::find(o.begin(), o.end(), courant) - o.begin()) + 1;
    }
    rangCourant = rang;
    indexCourant = static_cast<std::int32_t>(k);
    return rang;
  }

  std::uint32_t RangDe(std::uint32_t numero, std::uint32_t k) {
    if (k >= kIndex) return 0;
    const std::uint32_t sauve = courant;
    const std::uint32_t rang = AllerA(numero) ? RangCourant(k) : 0;
    // Going back reloads the saved record, so unsaved changes in the buffer are lost and no index
    // stays current. The status too is that of this last move, not of the search for the rank.
    AllerA(sauve);
    return rang;
  }

  std::uint32_t NumeroAuRang(std::uint32_t rang, std::uint32_t k) {
    if (k >= kIndex) return 0;
    const std::uint32_t sauve = courant;
    const std::uint32_t numero = AllerAuRang(k, rang) ? courant : 0;
    AllerA(sauve);
    return numero;
  }

  bool Inserer() {
    // When no number is free the live ones are exactly 1 to Nombre(), so the next is Nombre() + 1.
    // Otherwise the lowest free number is used again.
    const std::uint32_t candidat = libres.empty() ? Nombre() + 1 : *libres.begin();
    // Fullness is tested before the keys: a duplicate offered to a full store gives -1, and
    // indexViole keeps its earlier value.
    if (maximum_ != -1 && Nombre() >= static_cast<std::uint32_t>(maximum_)) {
      statut = -1;
      return false;
    }
    if (!VerifierUnicite(candidat)) {
      statut = -2;
      return false;
    }
    libres.erase(candidat);
    // Stored before the indexes are touched, because Placer reads the keys back from the map.
    articles[candidat] = tampon;
    for (std::uint32_t k = 0; k < kIndex; ++k) Placer(k, candidat);
    courant = candidat;
    indexCourant = -1;
    statut = 1;
    return true;
  }

  bool Supprimer() {
    if (courant == 0 || !Vivant(courant)) {
      statut = -3;
      return false;
    }
    const std::uint32_t plusHaut = articles.rbegin()->first;
    if (courant < plusHaut) {
      libres.insert(courant);
    } else {
      // When the highest record goes, free numbers above the new highest cease to be free numbers.
      // With 1, 2 and 5 live and 3 and 4 free, deleting 5 leaves 2 as highest and nothing free;
      // deleting the only record empties the set.
      const std::uint32_t suivant = articles.size() > 1 ? std::prev(articles.end(), 2)->first : 0;
      libres.erase(libres.upper_bound(suivant), libres.end());
    }
    for (auto& o : ordres) o.erase(std::find(o.begin(), o.end(), courant));
    articles.erase(courant);
    // Must come after the erasures, which still need courant. The current index and rank are left
    // alone: after a delete at rank 5, Suivant in that index goes to rank 6 of the shortened
    // order.
    AucunCourant();
    statut = 0;
    return true;
  }

  bool Modifier() {
    if (courant == 0 || !Vivant(courant)) {
      statut = -4;
      return false;
    }
    if (!VerifierUnicite(courant)) {
      statut = -5;
      return false;
    }
    // The new bytes go in first so that Placer sees the new keys. In each order the entry is taken
    // out before it is placed again, since one left under a changed key would break the sorting
    // the search relies on.
    articles[courant] = tampon;
    // Starts at 1 because an update never changes the record number, hence not index 0.
    for (std::uint32_t k = 1; k < kIndex; ++k) {
      auto& o = ordres[k];
      o.erase(std::find(o.begin(), o.end(), courant));
      Placer(k, courant);
    }
    indexCourant = -1;
    statut = 0;
    return true;
  }

  // A number is saved, not a rank or the bytes: restoring loads the record as it then is, or none
  // if it was deleted meanwhile.
  void SauverPosition() { pile.push_back(courant); }

  bool RestaurerPosition() {
    // An empty stack changes nothing, not even the status.
    if (pile.empty()) return false;
    const std::uint32_t numero = pile.back();
    pile.pop_back();
    return AllerA(numero);
  }

 private:
  bool AucunCourant() {
    courant = 0;
    statut = 0;
    std::fill(tampon.begin(), tampon.end(), 0);
    return false;
  }

  bool Charger(std::uint32_t numero, bool refuserLibre) {
    (void)refuserLibre;  // the model never loads a free number
    if (!Vivant(numero)) return AucunCourant();
    const TArticleModele article = Article(numero);
    // The key is compared before the buffer is overwritten: a search for "ab" that lands on "AB"
    // gives 1, one that lands on "b" gives 2. In a walk the buffer holds the previous record, so 1
    // means the same key as that one.
    statut = indexCourant < 0 ||
                     ComparerCles(static_cast<std::uint32_t>(indexCourant), article, Tampon()) == 0
                 ? 1
                 : 2;
    tampon = articles[numero];
    courant = numero;
    return true;
  }

  bool VerifierUnicite(std::uint32_t exclu) {
    indexViole = 0;
    const TArticleModele cle = Tampon();
    for (std::uint32_t k = 1; k < kIndex; ++k) {
      if (!Unique(k)) continue;
      // One look is enough: a unique index holds at most one record with this key. If that one is
      // the excluded record there is no other, and an update that keeps its own key passes.
      const std::size_t p = PremierNonInferieur(k, cle, 0);
      if (p < ordres[k].size()) {
        const std::uint32_t n = ordres[k][p];
        if (n != exclu && ComparerCles(k, Article(n), cle) == 0) {
          indexViole = static_cast<std::int32_t>(k);
          return false;
        }
      }
    }
    return true;
  }

  // The record must already be in articles and its number absent from this order; nothing here
  // removes an older entry.
  void Placer(std::uint32_t k, std::uint32_t numero) {
    auto& o = ordres[k];
    o.insert(
        o.begin() + static_cast<std::ptrdiff_t>(PremierNonInferieur(k, Article(numero), numero)),
        numero);
  }

  std::int32_t maximum_;
};

// A fixed pseudo-random sequence.
class Alea {
 public:
  explicit Alea(std::uint64_t graine) : etat_(graine) {}
  // Gives 0 to n - 1, so n must not be 0. The sequence depends on the seed and on the order of the
  // draws: adding or moving one changes all the operations after it.
  std::uint32_t operator()(std::uint32_t n) {
    etat_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = etat_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z % n);
  }

 private:
  std::uint64_t etat_;
};

struct Configuration {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* nom;
  std::uint32_t taille;
  std::int32_t maximum;
  std::uint32_t operations;
  std::uint64_t graine;
};

class Essai {
 public:
  // The model's buffer must be as long as the store's, whose real size is read back below and used
  // as the length of memcmp.
  explicit Essai(const Configuration& c) : modele_(Arrondie(c.taille), c.maximum), alea_(c.graine) {
    Xi::Creer(h_, c.maximum, c.taille, kIndex - 1);
    Xi::DefinirIndex(h_, 1, 1, true);
    // Segments are given as addresses of fields in the store's buffer, so Creer must have supplied
    // h_ first. Each comparison chosen here has to order keys as ComparerCles does, or the two
    // sides part.
    Xi::DefinirSegment(h_, 1, 1, &h_->Ident, 4, Comparai::ComparaisonCardinaux);
    Xi::DefinirIndex(h_, 2, 1, false);
    Xi::DefinirSegment(h_, 2, 1, &h_->Nom, sizeof h_->Nom, Comparai::ComparaisonString);
    Xi::DefinirIndex(h_, 3, 2, false);
    Xi::DefinirSegment(h_, 3, 1, &h_->Drapeau, 1, Comparai::ComparaisonBooleensInverses);
    Xi::DefinirSegment(h_, 3, 2, &h_->Valeur, 4, Comparai::ComparaisonEntiers);
    Xi::DefinirIndex(h_, 4, 2, true);
    Xi::DefinirSegment(h_, 4, 1, &h_->Nom, sizeof h_->Nom, Comparai::ComparaisonString);
    Xi::DefinirSegment(h_, 4, 2, &h_->Valeur, 4, Comparai::ComparaisonEntiersLongs);
    taille_ = Xi::Entete(h_)->TailleArticle;
    Xi::IndexViole = 0;  // per thread: left by earlier tests
  }
  ~Essai() { Xi::Detruire(h_); }

  // Runs the operations; stops at the first difference.
  void Jouer(std::uint32_t operations) {
    for (operation_ = 1; operation_ <= operations; ++operation_) {
      Une();
      // A failed ASSERT leaves only the function it stands in. Without this test the run would go
      // on after the first difference with the two sides out of step.
      if (::testing::Test::HasFatalFailure()) return;
      if (operation_ % 1000 == 0) {
        ComparerTout();
        if (::testing::Test::HasFatalFailure()) return;
      }
      if (operation_ % 2000 == 0) {
        ASSERT_EQ(Xi::VerifierInvariants(h_), "") << Ou();
      }
    }
    ComparerTout();
  }

  std::uint32_t PlusGrandNombre() const { return plusGrand_; }
  std::uint32_t BlocsLiberes() const { return blocsLiberes_; }
  std::uint32_t Refus(std::int32_t statut) const {
    return refus_.count(statut) ? refus_.at(statut) : 0;
  }

 private:
  static std::uint32_t Arrondie(std::uint32_t t) { return t + (t & 1u); }

  std::string Ou() const {
    return "operation " + std::to_string(operation_) + " (" + derniere_ + ")";
  }

  // The call's result and everything observable afterwards.
  void Verifier(std::int64_t obtenu, std::int64_t attendu) {
    // Both calls have already been made when this runs, one on each side and neither touching the
    // other, so their order of evaluation does not matter.
    ASSERT_EQ(obtenu, attendu) << Ou();
    ASSERT_EQ(Xi::Statut, modele_.statut) << Ou();
    ASSERT_EQ(Xi::IndexViole, modele_.indexViole) << Ou();
    ASSERT_EQ(Xi::NumeroCourant(h_), modele_.courant) << Ou();
    ASSERT_EQ(Xi::NombreArticles(h_), modele_.Nombre()) << Ou();
    const TStockXi* s = Xi::Entete(h_);
    ASSERT_EQ(s->IndexCourant, modele_.indexCourant) << Ou();
    // Without a current index the rank has no meaning and may hold anything, so it is compared
    // only when there is one.
    if (s->IndexCourant >= 0) {
      ASSERT_EQ(s->RangCourant, modele_.rangCourant) << Ou();
    }
    ASSERT_EQ(std::memcmp(h_, modele_.tampon.data(), taille_), 0) << Ou();
    if (Xi::Statut < 0) ++refus_[Xi::Statut];
    plusGrand_ = std::max(plusGrand_, modele_.Nombre());
    // A fall in the block count since the previous comparison is counted as a release; the test
    // requires some in the unlimited store.
    if (s->NombreBlocs < blocs_) ++blocsLiberes_;
    blocs_ = s->NombreBlocs;
  }

  void ComparerTout() {
    const tests::PhotoXi p = tests::Photographier(h_);
    // Equal sizes are required first, so that the iterator moved along with the loop below cannot
    // run past the model's map.
    ASSERT_EQ(p.articles.size(), modele_.articles.size()) << Ou();
    auto it = modele_.articles.begin();
    for (const auto& [numero, octets] : p.articles) {
      ASSERT_EQ(numero, it->first) << Ou();
      ASSERT_EQ(octets, it->second) << Ou();
      ++it;
    }
    for (std::uint32_t k = 0; k < kIndex; ++k)
      ASSERT_EQ(p.index[k], modele_.ordres[k]) << Ou() << " index " << k;
    ASSERT_EQ(p.libres, std::vector<std::uint32_t>(modele_.libres.begin(), modele_.libres.end()))
        << Ou();
    ASSERT_EQ(p.positions, modele_.pile) << Ou();
  }

  std::uint32_t Index() {
    // One draw in 40 gives index 5, which must be refused; the others spread evenly over 0 to 4.
    return alea_(40) == 0 ? kIndex : alea_(kIndex);
  }  // now and then one the store lacks

  void NomAuHasard(TArticleModele& a) {
    static const char lettres[] = "abcABC";
    std::string nom;
    // Zero to two letters give 43 spellings but only 13 keys once case is ignored, so equal keys
    // with different bytes are common.
    const std::uint32_t longueur = alea_(3);
    for (std::uint32_t i = 0; i < longueur; ++i) nom += lettres[alea_(6)];
    a.Nom = nom;
  }

  // Sets key fields of the buffer: often those of a live record, so that searches meet equal keys.
  void CleAuHasard(TArticleModele& a) {
    if (!modele_.articles.empty() && alea_(2) == 0) {
      auto it = modele_.articles.begin();
      std::advance(it, alea_(modele_.Nombre()));
      const TArticleModele source = Lire(it->second);
      a.Ident = source.Ident;
      a.Nom = source.Nom.vue();
      a.Drapeau = source.Drapeau;
      a.Valeur = source.Valeur;
      // In a third of these cases the value is shifted by -1, 0 or 1, so searches also land just
      // beside an existing key.
      if (alea_(3) == 0) a.Valeur += static_cast<std::int32_t>(alea_(3)) - 1;
      return;
    }
    a.Ident = alea_(1000) + 1;
    NomAuHasard(a);
    a.Drapeau = static_cast<std::uint8_t>(alea_(2));
    a.Valeur = static_cast<std::int32_t>(alea_(50)) - 10;
  }

  // Writes into the store's buffer and the model's alike.
  template <class Changement>
  void Ecrire(Changement changement) {
    // The change is applied twice, once to each side, so it must not draw random numbers itself.
    // Callers draw first and capture the result, as in [v = alea_(50)]; otherwise the two buffers
    // would get different values.
    changement(*h_);
    TArticleModele a = modele_.Tampon();
    changement(a);
    std::memcpy(modele_.tampon.data(), &a, sizeof a);
  }

  std::uint32_t NumeroAuHasard() {
    // Numbers go from 0 to two past the highest, so zero, free numbers and numbers beyond the end
    // all come up.
    const std::uint32_t borne = modele_.articles.empty() ? 3 : modele_.articles.rbegin()->first + 3;
    return alea_(borne);
  }

  void Une() {
    // The store grows towards 230 records, then shrinks towards 20, in turn.
    const std::uint32_t n = modele_.Nombre();
    // Operations 1 to 4,999 aim at 230, 5,000 to 9,999 at 20, and so on. A store limited to 150
    // never reaches 230, so it stays full in the growing phases and keeps refusing inserts.
    const std::uint32_t cible = (operation_ / 5000) % 2 == 0 ? 230 : 20;
    // While growing, 260 draws in 1,320 insert and 60 delete; while shrinking it is the reverse.
    // The other 1,000 are shared out by the fixed ranges below.
    const std::uint32_t poidsInsertion = n < cible ? 260 : 60;
    const std::uint32_t poidsSuppression = n > cible ? 260 : 60;
    std::uint32_t tirage = alea_(poidsInsertion + poidsSuppression + 1000);
    if (tirage < poidsInsertion) {
      derniere_ = "Inserer";
      std::uint32_t ident = alea_(1000) + 1;
      // Clears the whole record and not only the 16 bytes with fields, so that what is stored
      // beyond them is the same on both sides.
      std::memset(static_cast<void*>(h_), 0, taille_);
      std::fill(modele_.tampon.begin(), modele_.tampon.end(), 0);
      TArticleModele a{};
      a.Ident = ident;
      NomAuHasard(a);
      a.Drapeau = static_cast<std::uint8_t>(alea_(2));
      a.Valeur = static_cast<std::int32_t>(alea_(50)) - 10;
      Ecrire([&](TArticleModele& b) {
        b.Ident = a.Ident;
        b.Nom = a.Nom.vue();
        b.Drapeau = a.Drapeau;
        b.Valeur = a.Valeur;
      });
      Verifier(Xi::Inserer(h_), modele_.Inserer());
      return;
    }
    // Each subtraction brings what remains back to 0, so after the second one tirage lies between
    // 0 and 999 and the limits below read as thousandths.
    tirage -= poidsInsertion;
    if (tirage < poidsSuppression) {
      // The current record, one reached by number, or the highest number.
      switch (alea_(3)) {
        case 0: {
          derniere_ = "AllerA avant Supprimer";
          const std::uint32_t numero = NumeroAuHasard();
          Verifier(Xi::AllerA(h_, numero), modele_.AllerA(numero));
          break;
        }
        case 1:
          derniere_ = "Dernier 0 avant Supprimer";
          Verifier(Xi::Dernier(h_, 0), modele_.Dernier(0));
          break;
        default:
          // Deletes whatever is current, often nothing, which is how the -3 refusals arise.
          break;
      }
      derniere_ = "Supprimer";
      Verifier(Xi::Supprimer(h_), modele_.Supprimer());
      return;
    }
    tirage -= poidsSuppression;
    // Drawn here for all the branches that follow, including those that do not use it.
    const std::uint32_t k = Index();
    if (tirage < 120) {
      derniere_ = "Modifier";
      switch (alea_(5)) {
        case 0:
          Ecrire([v = alea_(1000) + 1](TArticleModele& a) { a.Ident = v; });
          break;
        case 1: {
          TArticleModele t{};
          NomAuHasard(t);
          Ecrire([&](TArticleModele& a) { a.Nom = t.Nom.vue(); });
          break;
        }
        case 2:
          Ecrire([v = alea_(2)](TArticleModele& a) { a.Drapeau = static_cast<std::uint8_t>(v); });
          break;
        case 3:
          Ecrire(
              [v = alea_(50)](TArticleModele& a) { a.Valeur = static_cast<std::int32_t>(v) - 10; });
          break;
        default:
          break;  // unchanged keys
      }
      Verifier(Xi::Modifier(h_), modele_.Modifier());
    } else if (tirage < 240) {
      derniere_ = "Chercher " + std::to_string(k);
      TArticleModele cle{};
      CleAuHasard(cle);
      Ecrire([&](TArticleModele& a) {
        a.Ident = cle.Ident;
        a.Nom = cle.Nom.vue();
        a.Drapeau = cle.Drapeau;
        a.Valeur = cle.Valeur;
      });
      Verifier(Xi::Chercher(h_, k), modele_.Chercher(k));
    } else if (tirage < 300) {
      // From 0 to n + 1, so one rank too low and one too high are included.
      const std::uint32_t rang = alea_(n + 2);
      derniere_ = "AllerAuRang " + std::to_string(k) + " " + std::to_string(rang);
      Verifier(Xi::AllerAuRang(h_, k, rang), modele_.AllerAuRang(k, rang));
    } else if (tirage < 340) {
      derniere_ = "Premier " + std::to_string(k);
      Verifier(Xi::Premier(h_, k), modele_.Premier(k));
    } else if (tirage < 370) {
      derniere_ = "Dernier " + std::to_string(k);
      Verifier(Xi::Dernier(h_, k), modele_.Dernier(k));
    } else if (tirage < 560) {
      derniere_ = "Suivant " + std::to_string(k);
      Verifier(Xi::Suivant(h_, k), modele_.Suivant(k));
    } else if (tirage < 640) {
      derniere_ = "Precedent " + std::to_string(k);
      Verifier(Xi::Precedent(h_, k), modele_.Precedent(k));
    } else if (tirage < 700) {
      const std::uint32_t numero = NumeroAuHasard();
      derniere_ = "AllerA " + std::to_string(numero);
      Verifier(Xi::AllerA(h_, numero), modele_.AllerA(numero));
    } else if (tirage < 740) {
      derniere_ = "RangCourant " + std::to_string(k);
      Verifier(Xi::RangCourant(h_, k), modele_.RangCourant(k));
    } else if (tirage < 770) {
      const std::uint32_t numero = NumeroAuHasard();
      derniere_ = "RangDe " + std::to_string(numero) + " " + std::to_string(k);
      Verifier(Xi::RangDe(h_, numero, k), modele_.RangDe(numero, k));
    } else if (tirage < 800) {
      const std::uint32_t rang = alea_(n + 2);
      derniere_ = "NumeroAuRang " + std::to_string(rang) + " " + std::to_string(k);
      Verifier(Xi::NumeroAuRang(h_, rang, k), modele_.NumeroAuRang(rang, k));
    } else if (tirage < 830) {
      derniere_ = "SauverPosition";
      // Keeps the stack to 20 entries. The call has no result, so Verifier is given equal values
      // and compares the state only.
      if (modele_.pile.size() < 20) {
        Xi::SauverPosition(h_);
        modele_.SauverPosition();
      }
      Verifier(0, 0);
    } else if (tirage < 860) {
      derniere_ = "RestaurerPosition";
      Verifier(Xi::RestaurerPosition(h_), modele_.RestaurerPosition());
    } else if (tirage < 960) {
      // A change of the buffer that is not written.
      derniere_ = "tampon";
      // The stored record is untouched, but the next move compares its key with this altered
      // buffer, which decides between status 1 and 2. A later Modifier may also write it.
      if (alea_(2) == 0) {
        TArticleModele t{};
        NomAuHasard(t);
        Ecrire([&](TArticleModele& a) { a.Nom = t.Nom.vue(); });
      } else {
        Ecrire(
            [v = alea_(50)](TArticleModele& a) { a.Valeur = static_cast<std::int32_t>(v) - 10; });
      }
      Verifier(0, 0);
    } else if (tirage < 962) {
      Parcours(k);
    } else if (tirage < 963) {
      Copie();
    } else {
      derniere_ = "Suivant 2";
      Verifier(Xi::Suivant(h_, 2), modele_.Suivant(2));
    }
  }

  // A walk whose filter keeps even values and whose action deletes every
  // third record it is given and stops at the twentieth.
  struct Marche {
    Essai* essai;
    std::uint32_t actions = 0;
  };

  void Parcours(std::uint32_t k) {
    const bool garder = alea_(2) == 0;
    derniere_ = "Parcourir " + std::to_string(k);
    Marche marche{this};
    // The action returns true to stop the walk, and ParcourirMethode reports whether it was
    // stopped. The delete happens inside the action, while the walk is under way.
    const bool arrete = Xi::ParcourirMethode(
        h_, k, &marche,
        [this](void* m) {
          auto* mm = static_cast<Marche*>(m);
          ++mm->actions;
          if (mm->actions % 3 == 0) Xi::Supprimer(h_);
          return mm->actions == 20;
        },
        [this](void*) { return h_->Valeur % 2 == 0; }, nullptr, garder);
    // The same walk on the model, call by call.
    if (garder) modele_.SauverPosition();
    // The walk has two passes: all numbers that pass the filter are collected first, then visited
    // by number. The deletes in the second pass therefore shift no rank the first depends on.
    std::vector<std::uint32_t> collectes;
    modele_.Premier(k);
    // Loading a record gives 1 or 2; stepping past the last, or naming an index the store lacks,
    // gives 0 and ends the loop.
    while (modele_.statut > 0) {
      if (modele_.Tampon().Valeur % 2 == 0) collectes.push_back(modele_.courant);
      modele_.Suivant(k);
    }
    bool resultat = false;
    std::uint32_t actions = 0;
    for (std::uint32_t numero : collectes) {
      if (resultat) break;
      if (!modele_.AllerA(numero)) continue;
      // The filter is applied again to the record as reloaded, just before the action.
      if (modele_.Tampon().Valeur % 2 != 0) continue;
      ++actions;
      if (actions % 3 == 0) modele_.Supprimer();
      resultat = actions == 20;
    }
    // If the walk deleted the record that was current before it, restoring finds no such number
    // and leaves no current record.
    if (garder) modele_.RestaurerPosition();
    ASSERT_EQ(marche.actions, actions) << Ou();
    Verifier(arrete, resultat);
  }

  void Copie() {
    derniere_ = "Copier";
    TArticleModele* copie = nullptr;
    Xi::Copier(h_, copie);
    ASSERT_NE(copie, nullptr) << Ou();
    ASSERT_EQ(Xi::Statut, 0) << Ou();
    // Copying sets the status to 0 and otherwise leaves the source as it was, so this is the only
    // field of the model to follow.
    modele_.statut = 0;
    ASSERT_EQ(Xi::VerifierInvariants(copie), "") << Ou();
    const tests::PhotoXi source = tests::Photographier(h_);
    const tests::PhotoXi p = tests::Photographier(copie);
    ASSERT_EQ(p.articles, source.articles) << Ou();
    ASSERT_EQ(p.index, source.index) << Ou();
    ASSERT_EQ(p.libres, source.libres) << Ou();
    ASSERT_EQ(p.positions, source.positions) << Ou();
    ASSERT_EQ(p.courant, source.courant) << Ou();
    // The copy's buffer holds the current record as stored, not the source's unsaved changes, so
    // it is compared with the model's record and not with its buffer. Without a current record it
    // is not compared.
    if (modele_.courant != 0) {
      ASSERT_EQ(std::memcmp(copie, modele_.articles[modele_.courant].data(), taille_), 0) << Ou();
    }
    Xi::Detruire(copie);
    // Run after the copy is destroyed, to show that the source's position, counts and buffer did
    // not suffer from it.
    Verifier(0, 0);
  }

  TArticleModele* h_ = nullptr;
  std::uint32_t taille_ = 0;
  Modele modele_;
  Alea alea_;
  std::uint32_t operation_ = 0;
  std::string derniere_;
  std::uint32_t plusGrand_ = 0;
  std::uint32_t blocs_ = 0;
  std::uint32_t blocsLiberes_ = 0;
  std::map<std::int32_t, std::uint32_t> refus_;
};

class ModeleXi : public ::testing::TestWithParam<Configuration> {};

TEST_P(ModeleXi, SuitLeModele) {
  const Configuration& c = GetParam();
  Essai essai(c);
  // The counts below are read even after a difference, but a run that stopped early may fail them
  // as well; the first message is the one to look at.
  essai.Jouer(c.operations);
  // The mix reached the cases it is meant to reach.
  EXPECT_GT(essai.PlusGrandNombre(), 100u);
  EXPECT_GT(essai.Refus(-2), 100u);
  EXPECT_GT(essai.Refus(-3), 100u);
  EXPECT_GT(essai.Refus(-4), 100u);
  EXPECT_GT(essai.Refus(-5), 100u);
  // Each store has its own case to reach: the limited one must refuse inserts for being full, the
  // unlimited one must give blocks back. At 64 records to a block, 230 records need four blocks
  // where 20 can fit in one.
  if (c.maximum > 0) {
    EXPECT_GT(essai.Refus(-1), 100u);
  } else {
    EXPECT_GT(essai.BlocsLiberes(), 10u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Xi, ModeleXi,
    ::testing::Values(
        // Records of 4 KiB, 64 to a block: blocks come and go.
        Configuration{"GrandsArticles", 4096, 0, 100000, 20260101},
        // Small records in a store limited to 220 records.
        Configuration{"PetitsArticlesLimites", sizeof(TArticleModele), 150, 60000, 77}),
    [](const ::testing::TestParamInfo<Configuration>& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace zem
