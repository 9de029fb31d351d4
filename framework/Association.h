#pragma once
// The association: keys mapped to values, kept sorted so that a value is
// found by binary search, keys are walked in order and, on request, values
// are walked in order and keys are found from a value. Written once here and
// instantiated per key type and value type through one struct of element
// operations per type (TElementAssocCardinal...); the named classes of
// Associations.h fix the settings of each instance.
//
// Settings, fixed at creation: one value per key or several (Unique), whether
// the association owns its values and releases those that leave it
// (Proprietaire), whether a second index by value is kept (ParValeur), and
// the null value, which stands for the absence of a value: reading an absent
// key gives it, and associating it removes the key.
//
// Storage. Each (key, value) pair lives in a slot that it keeps while it
// lives; the slot of a removed pair takes the null value and is reused, the
// last freed first. The key index holds the live slots sorted by key, then by
// value; the value index, when kept, sorted by value, then by key.
//
// Walks. Each kind of walk (keys; distinct values; the values of one key; the
// keys of one value) keeps its own cursor in the object, so one walk of each
// kind runs at a time. A walk must not run while pairs are added, removed or
// changed: a caller that decides during a key walk to remove pairs collects
// them with AjouterARetirer (after ViderARetirer) and calls RetirerEnAttente
// once the walk is over. A walk moved past the end by such changes ends.
//
// Owned values. A value leaving an owning association (its pair removed, its
// key given another value, the association emptied or freed) is released by
// LibererValeur, unless a pair still holds it: with the value index an
// object shared by several keys is released with its last pair; without it a
// value is taken to belong to one pair only. Emptying releases each value
// once, in the order of the slots. A derived class that overrides
// LibererValeur must call Vider in its own destructor, since the base's
// destructor no longer reaches the override.
//
// Element operations expected of each element struct:
//   using Type;        what a slot holds
//   using Parametre;   how the operations take it (Type is built from it)
//   static int Comparer(const Type& a, const Type& b);   -1, 0 or 1
//   static void Liberer(Type& valeur);   releases an owned value (values only)

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/InfoClasse.h"
#include "framework/ObjetInterfacable.h"
#include "framework/ShortString.h"

namespace zem {

// Unsigned 32-bit numbers.
struct TElementAssocCardinal {
  using Type = std::uint32_t;
  using Parametre = std::uint32_t;
  TElementAssocCardinal() = delete;
  static int Comparer(Type a, Type b) { return a < b ? -1 : (a > b ? 1 : 0); }
  static void Liberer(Type&) {}
};

// A text handed to an association: any form of text (a literal, a string, a
// short text such as a walk gives back), cut to 255 characters when stored.
struct TTexteAssoc {
  TTexteAssoc(std::string_view texte) : vue(texte) {}    // NOLINT: implicit by design
  TTexteAssoc(const std::string& texte) : vue(texte) {}  // NOLINT
  TTexteAssoc(const char* texte) : vue(texte) {}         // NOLINT
  template <std::size_t N>
  TTexteAssoc(const ShortString<N>& texte) : vue(texte.vue()) {}  // NOLINT
  operator std::string_view() const { return vue; }               // NOLINT
  std::string_view vue;
};

// Short texts (a length byte and at most 255 characters) copied into the
// slot; ordinal order, byte by byte, a prefix first; case counts.
struct TElementAssocTexte {
  using Type = ShortString<255>;
  using Parametre = TTexteAssoc;
  TElementAssocTexte() = delete;
  static int Comparer(const Type& a, const Type& b) {
    const std::string_view va = a.vue(), vb = b.vue();
    const std::size_t n = std::min(va.size(), vb.size());
    const int c = n == 0 ? 0 : std::memcmp(va.data(), vb.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
    return va.size() < vb.size() ? -1 : (va.size() > vb.size() ? 1 : 0);
  }
  static void Liberer(Type&) {}
};

// Object references, compared by address; an owned object is freed.
struct TElementAssocObjet {
  using Type = TObject*;
  using Parametre = TObject*;
  TElementAssocObjet() = delete;
  static int Comparer(const TObject* a, const TObject* b) {
    const auto ua = reinterpret_cast<std::uintptr_t>(a), ub = reinterpret_cast<std::uintptr_t>(b);
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
  }
  static void Liberer(Type& objet) {
    delete objet;
    objet = nullptr;
  }
};

// Class references, compared by address.
struct TElementAssocClasse {
  using Type = TClass;
  using Parametre = TClass;
  TElementAssocClasse() = delete;
  static int Comparer(TClass a, TClass b) {
    const auto ua = reinterpret_cast<std::uintptr_t>(a), ub = reinterpret_cast<std::uintptr_t>(b);
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
  }
  static void Liberer(Type&) {}
};

// Week sets: equal sets are equal; otherwise the lowest week from 1 to 52
// held by one set only decides, the set that holds it ordering first.
struct TElementAssocDomaine {
  using Type = TypeDomaineHebdomadaire;
  using Parametre = const TypeDomaineHebdomadaire&;
  TElementAssocDomaine() = delete;
  static int Comparer(const Type& a, const Type& b) {
    for (int semaine = 1; semaine <= 52; ++semaine) {
      const bool dansA = a.Contient(semaine);
      if (dansA != b.Contient(semaine)) return dansA ? -1 : 1;
    }
    return 0;
  }
  static void Liberer(Type&) {}
};

template <class MCle, class MValeur>
class TTemplateAssoc : public TObjetInterfacable {
 public:
  using MethodesCle = MCle;
  using MethodesValeur = MValeur;
  using TCle = typename MCle::Type;
  using TValeur = typename MValeur::Type;
  using PCle = typename MCle::Parametre;
  using PValeur = typename MValeur::Parametre;
  // Called on each pair of a walk by value with the caller's data; true stops the walk.
  using TRappel = std::function<bool(const TCle& cle, const TValeur& valeur, void* donnees)>;

  TTemplateAssoc(PValeur valeurNulle, bool unique, bool proprietaire, bool parValeur)
      : unique_(unique),
        proprietaire_(proprietaire),
        parValeur_(parValeur),
        valeurNulle_(valeurNulle) {}
  ~TTemplateAssoc() override { Vider(); }
  const char* NomClasse() const override { return "TTemplateAssoc"; }

  bool Unique() const { return unique_; }
  bool Proprietaire() const { return proprietaire_; }
  bool ParValeur() const { return parValeur_; }
  const TValeur& ValeurNulle() const { return valeurNulle_; }
  // Live pairs.
  int NombrePaires() const { return Nombre(); }
  // Slots ever taken since the last Vider (live pairs plus free slots).
  int EmplacementsUtilises() const { return static_cast<int>(elements_.size()); }
  int NombreARetirer() const { return static_cast<int>(aRetirer_.size()); }

  // Releases the owned values, then drops every pair, slot and pending
  // removal; every walk ends.
  virtual void Vider() {
    std::vector<TPaire> elements = std::move(elements_);
    std::vector<std::int32_t> indexValeurs = std::move(indexValeurs_);
    elements_.clear();
    indexValeurs_.clear();
    indexCles_.clear();
    indexCles_.shrink_to_fit();
    libres_.clear();
    libres_.shrink_to_fit();
    aRetirer_.clear();
    aRetirer_.shrink_to_fit();
    curseurCle_ = curseurValeur_ = curseurValeursDeCle_ = curseurClesDeValeur_ = -1;
    // The association is empty before the first value is released, so that
    // a released object may reach it safely.
    if (!proprietaire_) return;
    if (!parValeur_) {
      for (TPaire& p : elements)
        if (!EstNulle(p.Valeur)) LibererValeur(p.Valeur);
      return;
    }
    // Each distinct value once, in the order of its first slot.
    std::vector<std::int32_t> premiers;
    for (std::size_t i = 0; i < indexValeurs.size();) {
      std::size_t j = i;
      std::int32_t premier = indexValeurs[i];
      const TValeur& v = elements[static_cast<std::size_t>(indexValeurs[i])].Valeur;
      while (++j < indexValeurs.size() &&
             MValeur::Comparer(elements[static_cast<std::size_t>(indexValeurs[j])].Valeur, v) == 0)
        premier = std::min(premier, indexValeurs[j]);
      premiers.push_back(premier);
      i = j;
    }
    std::sort(premiers.begin(), premiers.end());
    for (std::int32_t s : premiers) LibererValeur(elements[static_cast<std::size_t>(s)].Valeur);
  }

  // The null value removes the key's first pair. Any other value: an absent
  // key gets the pair; a present key whose first value differs takes the new
  // value, and the old one is released (owner) unless a pair still holds it.
  void Associer(PCle cle, PValeur valeur) {
    const TCle c(cle);
    const TValeur v(valeur);
    bool trouve;
    const int p = ChercherCle(c, trouve);
    if (EstNulle(v)) {
      if (trouve) RetirerEn(p);
    } else if (!trouve) {
      AjouterEn(p, c, v);
    } else if (MValeur::Comparer(Slot(indexCles_, p).Valeur, v) != 0) {
      ChangerValeurEn(p, v);
    }
  }
  // The value of the key's first pair, or the null value.
  TValeur Valeur(PCle cle) const {
    bool trouve;
    const int p = ChercherCle(TCle(cle), trouve);
    return trouve ? Slot(indexCles_, p).Valeur : valeurNulle_;
  }
  bool Existe(PCle cle) const {
    bool trouve;
    ChercherCle(TCle(cle), trouve);
    return trouve;
  }
  bool ExistePaire(PCle cle, PValeur valeur) const {
    bool trouve;
    ChercherPaire(TCle(cle), TValeur(valeur), trouve);
    return trouve;
  }
  // The null value removes every pair of the key; any other value adds the
  // pair when absent (ajouter) or removes it when present (not ajouter).
  // Adding a second pair to a key of a unique association is the caller's
  // mistake: the association would no longer be unique.
  void AssocierPaire(PCle cle, PValeur valeur, bool ajouter) {
    const TCle c(cle);
    const TValeur v(valeur);
    if (EstNulle(v)) {
      SupprimerCle(cle);
      return;
    }
    bool trouve;
    const int p = ChercherPaire(c, v, trouve);
    if (ajouter && !trouve)
      AjouterEn(p, c, v);
    else if (!ajouter && trouve)
      RetirerEn(p);
  }
  // Removes every pair of the key; how many were removed.
  int SupprimerCle(PCle cle) {
    const TCle c(cle);
    int n = 0;
    for (;;) {
      bool trouve;
      const int p = ChercherCle(c, trouve);
      if (!trouve) return n;
      RetirerEn(p);
      ++n;
    }
  }
  // The number of distinct keys; no walk is disturbed.
  int NombreCles() const {
    if (unique_) return Nombre();
    int n = 0;
    for (int i = 0; i < Nombre(); ++i)
      if (i == 0 || MCle::Comparer(Slot(indexCles_, i).Cle, Slot(indexCles_, i - 1).Cle) != 0) ++n;
    return n;
  }

  // Key walk: the first key; false when empty.
  bool PremiereCle(TCle& cle) {
    curseurCle_ = Nombre() == 0 ? -1 : 0;
    if (curseurCle_ < 0) return false;
    cle = Slot(indexCles_, 0).Cle;
    return true;
  }
  // The next key of the walk (each key once in a multi association, the key
  // passed being the one the walk gave last); false at the end, which ends
  // the walk, and when no walk runs.
  bool CleSuivante(TCle& cle) {
    if (curseurCle_ < 0) return false;
    ++curseurCle_;
    if (!unique_)
      while (curseurCle_ < Nombre() && MCle::Comparer(Slot(indexCles_, curseurCle_).Cle, cle) == 0)
        ++curseurCle_;
    if (curseurCle_ >= Nombre()) {
      curseurCle_ = -1;
      return false;
    }
    cle = Slot(indexCles_, curseurCle_).Cle;
    return true;
  }
  // Value walk (value index only): the smallest value; false when empty.
  bool PremiereValeur(TValeur& valeur) {
    curseurValeur_ = indexValeurs_.empty() ? -1 : 0;
    if (curseurValeur_ < 0) return false;
    valeur = Slot(indexValeurs_, 0).Valeur;
    return true;
  }
  // The next distinct value; false at the end.
  bool ValeurSuivante(TValeur& valeur) {
    const int n = static_cast<int>(indexValeurs_.size());
    if (curseurValeur_ < 0 || curseurValeur_ >= n) {
      curseurValeur_ = -1;
      return false;
    }
    const TValeur precedente = Slot(indexValeurs_, curseurValeur_).Valeur;
    do ++curseurValeur_;
    while (curseurValeur_ < n &&
           MValeur::Comparer(Slot(indexValeurs_, curseurValeur_).Valeur, precedente) == 0);
    if (curseurValeur_ >= n) {
      curseurValeur_ = -1;
      return false;
    }
    valeur = Slot(indexValeurs_, curseurValeur_).Valeur;
    return true;
  }
  // Walk over the values of one key, in value order; false when the key is absent.
  bool PremiereValeurDe(PCle cle, TValeur& valeur) {
    bool trouve;
    const int p = ChercherCle(TCle(cle), trouve);
    curseurValeursDeCle_ = trouve ? p : -1;
    if (!trouve) return false;
    valeur = Slot(indexCles_, p).Valeur;
    return true;
  }
  // The next value of that key; false at the end.
  bool ValeurSuivanteDe(PCle cle, TValeur& valeur) {
    if (curseurValeursDeCle_ < 0) return false;
    ++curseurValeursDeCle_;
    if (curseurValeursDeCle_ < Nombre() &&
        MCle::Comparer(Slot(indexCles_, curseurValeursDeCle_).Cle, TCle(cle)) == 0) {
      valeur = Slot(indexCles_, curseurValeursDeCle_).Valeur;
      return true;
    }
    curseurValeursDeCle_ = -1;
    return false;
  }
  // Places the per-value cursor on the first pair holding the value (value
  // index only) and gives its key; false, and the cursor off, when none does.
  bool PremiereCleDeValeur(PValeur valeur, TCle& cle) {
    bool trouve;
    const int q = ChercherValeur(TValeur(valeur), trouve);
    curseurClesDeValeur_ = trouve ? q : -1;
    if (!trouve) return false;
    cle = Slot(indexValeurs_, q).Cle;
    return true;
  }
  // The smallest key of a pair holding the value (value index only); false,
  // the key left as it was, when none does.
  bool CleDeValeur(PValeur valeur, TCle& cle) const {
    bool trouve;
    const int q = ChercherValeur(TValeur(valeur), trouve);
    if (trouve) cle = Slot(indexValeurs_, q).Cle;
    return trouve;
  }
  // Ends the value walk and the walk over the values of one key.
  void ArreterParcours() { curseurValeur_ = curseurValeursDeCle_ = -1; }
  // Calls the callback on every pair in value order (value index only) until
  // one call answers true; whether one did.
  bool ParcourirParValeur(void* donnees, const TRappel& rappel) {
    for (std::size_t i = 0; i < indexValeurs_.size(); ++i) {
      const TPaire paire = elements_[static_cast<std::size_t>(indexValeurs_[i])];
      if (rappel(paire.Cle, paire.Valeur, donnees)) return true;
    }
    return false;
  }

  // Deferred removal: the pairs collected during a walk.
  void AjouterARetirer(PCle cle, PValeur valeur) {
    if (aRetirer_.size() == aRetirer_.capacity()) aRetirer_.reserve(aRetirer_.size() + 20);
    aRetirer_.push_back({TCle(cle), TValeur(valeur)});
  }
  void ViderARetirer() { aRetirer_.clear(); }
  // Removes the pending pairs in the order they were collected: one whose
  // value is the null value removes every pair of its key, any other the
  // pair when it exists. How many pairs were removed; the pending list stays.
  int RetirerEnAttente() {
    int n = 0;
    for (std::size_t i = 0; i < aRetirer_.size(); ++i) {
      const TPaire paire = aRetirer_[i];
      if (EstNulle(paire.Valeur)) {
        for (;;) {
          bool trouve;
          const int p = ChercherCle(paire.Cle, trouve);
          if (!trouve) break;
          RetirerEn(p);
          ++n;
        }
      } else {
        bool trouve;
        const int p = ChercherPaire(paire.Cle, paire.Valeur, trouve);
        if (trouve) {
          RetirerEn(p);
          ++n;
        }
      }
    }
    return n;
  }

 protected:
  // Releases a value leaving an owning association.
  virtual void LibererValeur(TValeur& valeur) { MValeur::Liberer(valeur); }

  // The smallest key above the given one, whatever walk runs; false when none.
  bool CleApres(const TCle& cle, TCle& suivante) const {
    int lo = 0, hi = Nombre() - 1;
    while (lo <= hi) {
      const int m = Milieu(lo, hi);
      if (MCle::Comparer(cle, Slot(indexCles_, m).Cle) >= 0)
        lo = m + 1;
      else
        hi = m - 1;
    }
    if (lo >= Nombre()) return false;
    suivante = Slot(indexCles_, lo).Cle;
    return true;
  }
  // The slot of the pair at a rank of the key index.
  int EmplacementAuRang(int rang) const { return indexCles_[static_cast<std::size_t>(rang)]; }

 private:
  struct TPaire {
    TCle Cle;
    TValeur Valeur;
  };

  int Nombre() const { return static_cast<int>(indexCles_.size()); }
  bool EstNulle(const TValeur& v) const { return MValeur::Comparer(v, valeurNulle_) == 0; }
  const TPaire& Slot(const std::vector<std::int32_t>& index, int position) const {
    return elements_[static_cast<std::size_t>(index[static_cast<std::size_t>(position)])];
  }
  static int Milieu(int lo, int hi) {
    return static_cast<int>((static_cast<unsigned>(lo) + static_cast<unsigned>(hi)) / 2);
  }
  static int ComparerParCle(const TPaire& a, const TPaire& b) {
    const int c = MCle::Comparer(a.Cle, b.Cle);
    return c != 0 ? c : MValeur::Comparer(a.Valeur, b.Valeur);
  }
  static int ComparerParValeur(const TPaire& a, const TPaire& b) {
    const int c = MValeur::Comparer(a.Valeur, b.Valeur);
    return c != 0 ? c : MCle::Comparer(a.Cle, b.Cle);
  }

  // The four searches. Each gives the position of the item found or, when
  // none is, the position where it belongs. By key: with Unique the pair
  // found, otherwise the first pair of the key. By value alone: the first
  // pair holding it. By pair, in either index: the pair found.
  int ChercherCle(const TCle& cle, bool& trouve) const {
    trouve = false;
    int lo = 0, hi = Nombre() - 1;
    while (lo <= hi) {
      const int m = Milieu(lo, hi);
      const int c = MCle::Comparer(cle, Slot(indexCles_, m).Cle);
      if (c > 0) {
        lo = m + 1;
      } else {
        hi = m - 1;
        if (c == 0) {
          trouve = true;
          if (unique_) return m;
        }
      }
    }
    return lo;
  }
  int ChercherValeur(const TValeur& valeur, bool& trouve) const {
    trouve = false;
    int lo = 0, hi = static_cast<int>(indexValeurs_.size()) - 1;
    while (lo <= hi) {
      const int m = Milieu(lo, hi);
      const int c = MValeur::Comparer(valeur, Slot(indexValeurs_, m).Valeur);
      if (c > 0) {
        lo = m + 1;
      } else {
        hi = m - 1;
        if (c == 0) trouve = true;
      }
    }
    return lo;
  }
  int ChercherDans(const std::vector<std::int32_t>& index, const TPaire& paire,
                   int (*comparer)(const TPaire&, const TPaire&), bool& trouve) const {
    trouve = false;
    int lo = 0, hi = static_cast<int>(index.size()) - 1;
    while (lo <= hi) {
      const int m = Milieu(lo, hi);
      const int c = comparer(paire, Slot(index, m));
      if (c > 0) {
        lo = m + 1;
      } else {
        hi = m - 1;
        if (c == 0) {
          trouve = true;
          return m;
        }
      }
    }
    return lo;
  }
  int ChercherPaire(const TCle& cle, const TValeur& valeur, bool& trouve) const {
    return ChercherDans(indexCles_, TPaire{cle, valeur}, &ComparerParCle, trouve);
  }
  int ChercherPaireParValeur(const TPaire& paire) const {
    bool trouve;
    return ChercherDans(indexValeurs_, paire, &ComparerParValeur, trouve);
  }
  // The position of a live slot in the value index: the pair search, then
  // among equal pairs the entry of that very slot.
  int PositionParValeur(std::int32_t slot) const {
    const TPaire& paire = elements_[static_cast<std::size_t>(slot)];
    const int q = ChercherPaireParValeur(paire);
    const int n = static_cast<int>(indexValeurs_.size());
    for (int d = 0; q - d >= 0 || q + d < n; ++d) {
      if (q - d >= 0 && indexValeurs_[static_cast<std::size_t>(q - d)] == slot) return q - d;
      if (q + d < n && indexValeurs_[static_cast<std::size_t>(q + d)] == slot) return q + d;
    }
    return q;  // not reached: every live slot is in the index
  }

  static void Inserer(std::vector<std::int32_t>& index, int position, std::int32_t slot) {
    index.insert(index.begin() + position, slot);
  }
  static void Enlever(std::vector<std::int32_t>& index, int position) {
    index.erase(index.begin() + position);
  }
  // Room for one more entry, taken before anything changes so that a
  // failing allocation leaves the association as it was. Growth by 20.
  template <class T>
  static void Prevoir(std::vector<T>& v) {
    if (v.size() == v.capacity()) v.reserve(v.size() + 20);
  }

  // Adds a pair at its key-index position p.
  void AjouterEn(int p, const TCle& cle, const TValeur& valeur) {
    if (libres_.empty()) Prevoir(elements_);
    Prevoir(indexCles_);
    if (parValeur_) Prevoir(indexValeurs_);
    std::int32_t slot;
    if (!libres_.empty()) {
      slot = libres_.back();  // the last freed
      libres_.pop_back();
      elements_[static_cast<std::size_t>(slot)] = TPaire{cle, valeur};
    } else {
      slot = static_cast<std::int32_t>(elements_.size());
      elements_.push_back(TPaire{cle, valeur});
    }
    const int q =
        parValeur_ ? ChercherPaireParValeur(elements_[static_cast<std::size_t>(slot)]) : 0;
    Inserer(indexCles_, p, slot);
    if (parValeur_) Inserer(indexValeurs_, q, slot);
  }
  // Removes the pair at key-index position p; its slot becomes free.
  void RetirerEn(int p) {
    Prevoir(libres_);
    const std::int32_t slot = indexCles_[static_cast<std::size_t>(p)];
    if (parValeur_) Enlever(indexValeurs_, PositionParValeur(slot));
    Enlever(indexCles_, p);
    TPaire& paire = elements_[static_cast<std::size_t>(slot)];
    TValeur ancienne = paire.Valeur;
    paire.Valeur = valeurNulle_;
    libres_.push_back(slot);
    LibererSiAbandonnee(ancienne);
  }
  // Gives the pair at key-index position p another value.
  void ChangerValeurEn(int p, const TValeur& valeur) {
    const std::int32_t slot = indexCles_[static_cast<std::size_t>(p)];
    TPaire& paire = elements_[static_cast<std::size_t>(slot)];
    TValeur ancienne = paire.Valeur;
    if (!unique_ || parValeur_) {
      // Out of the indexes and back in at the places of the new value.
      if (parValeur_) Enlever(indexValeurs_, PositionParValeur(slot));
      Enlever(indexCles_, p);
      bool trouve;
      const int p2 = ChercherPaire(paire.Cle, valeur, trouve);
      const int q2 = parValeur_ ? ChercherPaireParValeur(TPaire{paire.Cle, valeur}) : 0;
      paire.Valeur = valeur;
      Inserer(indexCles_, p2, slot);
      if (parValeur_) Inserer(indexValeurs_, q2, slot);
    } else {
      paire.Valeur = valeur;
    }
    LibererSiAbandonnee(ancienne);
  }
  // A value that left a pair: released when owned, not null, and (with the
  // value index) held by no remaining pair.
  void LibererSiAbandonnee(TValeur& ancienne) {
    if (!proprietaire_ || EstNulle(ancienne)) return;
    if (parValeur_) {
      bool trouve;
      ChercherValeur(ancienne, trouve);
      if (trouve) return;
    }
    LibererValeur(ancienne);
  }

  std::vector<TPaire> elements_;  // the slots
  std::vector<TPaire> aRetirer_;  // pending removals
  std::vector<std::int32_t> libres_;
  std::vector<std::int32_t> indexCles_;
  std::vector<std::int32_t> indexValeurs_;
  std::int32_t curseurCle_ = -1;
  std::int32_t curseurValeur_ = -1;
  std::int32_t curseurValeursDeCle_ = -1;
  std::int32_t curseurClesDeValeur_ = -1;
  bool unique_;
  bool proprietaire_;
  bool parValeur_;
  TValeur valeurNulle_;
};

}  // namespace zem
