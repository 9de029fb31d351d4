#pragma once
// The rows of a list: one row per record of its table, by record number,
// holding what the list shows and sorts by, computed once from the tables
// (never by moving a table's current record while the list paints), and
// the list's order as record numbers sorted by the rows' keys.
//
// The rows are refreshed, not rebuilt: the counter of changes of what they
// are built from (a base's, NetBase::Modification) says whether anything
// moved; a notice of the records a change touched (the courses a
// calculation moved) says which rows to build again, when it covers every
// change since the rows were built; otherwise every row is built again.
// The list asks only for the rows it paints, by rank in the order; its
// selection is kept by record number (RangDe finds a record's row again).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"

namespace zem {

template <class TLigne>
class TSourceLignes {
 public:
  struct TDefinition {
    // The record numbers that may have a row.
    std::function<void(std::vector<std::uint32_t>& numeros)> Enumerer;
    // The row of a record; false when the record has no row in this list.
    std::function<bool(std::uint32_t numero, TLigne& ligne)> Construire;
    // The order of two rows (true: a comes first); equal rows by number.
    std::function<bool(const TLigne& a, const TLigne& b)> Avant;
    // The counter of the changes of what the rows are built from.
    std::function<std::uint64_t()> Compteur;
  };

  explicit TSourceLignes(TDefinition definition) : d_(std::move(definition)) {}

  // Up to date: true when a row or the order changed.
  bool Actualiser() {
    const std::uint64_t compteur = d_.Compteur ? d_.Compteur() : 0;
    if (construit_ && !toutRefaire_ && compteur == connu_ && marques_.empty() && !ordreAFaire_)
      return false;
    if (!construit_ || toutRefaire_ || compteur != connu_) {
      ToutConstruire();
    } else {
      for (std::uint32_t n : marques_) Construire(n);
      ordreAFaire_ = true;
    }
    marques_.clear();
    toutRefaire_ = false;
    connu_ = compteur;
    if (ordreAFaire_) Ordonner();
    return true;
  }

  // The records whose rows a change touched, the counter having gone from
  // `avant` to `apres` with it: when nothing else changed since the rows
  // were built (or since the previous notice), only those rows are built
  // again at the next refresh.
  void Signaler(const std::vector<std::uint32_t>& numeros, std::uint64_t avant,
                std::uint64_t apres) {
    if (!construit_ || toutRefaire_ || avant != connu_) {
      // Another change came between: every row again.
      toutRefaire_ = true;
      return;
    }
    marques_.insert(marques_.end(), numeros.begin(), numeros.end());
    connu_ = apres;
  }

  // Every row built again at the next refresh.
  void Invalider() { construit_ = false; }
  // A new order, applied at the next refresh.
  void DefinirOrdre(std::function<bool(const TLigne& a, const TLigne& b)> avant) {
    d_.Avant = std::move(avant);
    ordreAFaire_ = true;
  }
  // The rows in the list's order.
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(ordre_.size()); }
  std::uint32_t Numero(std::uint32_t rang) const {
    return rang >= 1 && rang <= ordre_.size() ? ordre_[rang - 1] : 0;
  }
  const TLigne* Ligne(std::uint32_t rang) const { return LigneDe(Numero(rang)); }
  const TLigne* LigneDe(std::uint32_t numero) const {
    return numero < lignes_.size() && lignes_[numero] ? &*lignes_[numero] : nullptr;
  }
  // The rank of a record's row (0 when it has none).
  std::uint32_t RangDe(std::uint32_t numero) const {
    return numero < rangs_.size() ? rangs_[numero] : 0;
  }
  const std::vector<std::uint32_t>& Ordre() const { return ordre_; }
  // The rows built since the source was made (what a refresh cost).
  std::uint64_t LignesConstruites() const { return lignesConstruites_; }

 protected:
  void Redefinir(TDefinition definition) {
    d_ = std::move(definition);
    Invalider();
  }

 private:
  void Construire(std::uint32_t numero) {
    if (numero >= lignes_.size()) lignes_.resize(static_cast<std::size_t>(numero) + 1);
    TLigne l{};
    ++lignesConstruites_;
    if (d_.Construire && d_.Construire(numero, l))
      lignes_[numero] = std::move(l);
    else
      lignes_[numero].reset();
  }
  void ToutConstruire() {
    lignes_.clear();
    std::vector<std::uint32_t> numeros;
    if (d_.Enumerer) d_.Enumerer(numeros);
    for (std::uint32_t n : numeros) Construire(n);
    construit_ = true;
    ordreAFaire_ = true;
  }
  void Ordonner() {
    ordre_.clear();
    for (std::uint32_t n = 0; n < lignes_.size(); ++n)
      if (lignes_[n]) ordre_.push_back(n);
    if (d_.Avant)
      std::stable_sort(ordre_.begin(), ordre_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return d_.Avant(*lignes_[a], *lignes_[b]);
      });
    rangs_.assign(lignes_.size(), 0);
    for (std::size_t r = 0; r < ordre_.size(); ++r)
      rangs_[ordre_[r]] = static_cast<std::uint32_t>(r + 1);
    ordreAFaire_ = false;
  }

  TDefinition d_;
  std::vector<std::optional<TLigne>> lignes_;
  std::vector<std::uint32_t> ordre_, rangs_, marques_;
  // The counter the rows and the records marked account for.
  std::uint64_t connu_ = 0, lignesConstruites_ = 0;
  bool construit_ = false, toutRefaire_ = false, ordreAFaire_ = true;
};

// ---- The courses

// What the course lists sort by: the keys of the two sort columns, and what
// the course order puts first (the teaching courses, those of the displayed
// period, the extracted ones) and last (a parent's children after it).
struct TLigneCours {
  std::uint8_t StatutCours = 0;
  bool DansDomaine = false;
  bool EstExtrait = false;
  std::int32_t Cle1 = 0;
  std::int32_t Cle2 = 0;
  std::uint32_t CoursPere = 0;
  std::uint8_t Parente = 0;
};

// The courses of the current base by their two sort columns (catalogue
// indexes of the course columns; the special order's state and non-urgency
// when it is set), refreshed from the base's counter.
class TSourceCours : public TSourceLignes<TLigneCours> {
 public:
  TSourceCours(std::uint8_t colonne1, std::uint8_t colonne2);
  TSourceCours(const TSourceCours&) = delete;
  TSourceCours& operator=(const TSourceCours&) = delete;
  // Other columns: every row built again at the next refresh.
  void DefinirColonnes(std::uint8_t colonne1, std::uint8_t colonne2);

 private:
  std::uint8_t colonnes_[2];
};

// The course order: status, the displayed period's first, the extracted
// first, key 1, key 2, the parent's number, the parent before its children.
bool AvantCours(const TLigneCours& a, const TLigneCours& b);

// ---- The subjects

// A row of the subjects list: what its columns show (the family column in
// the family the lists show) and its sort value.
struct TLigneMatiere {
  std::int32_t ValeurTri = 0;
  std::int32_t Couleur = 0;
  std::string Code, Libelle, Discipline, Effectif, Famille;
};

// The extracted subjects (the default one left out) in the order of their
// sort values, equal values by record number, as the subjects' index of
// the extracted ones gives them; refreshed from the base's counter, built
// again when the family shown changes.
class TSourceMatieres : public TSourceLignes<TLigneMatiere> {
 public:
  TSourceMatieres();
  TSourceMatieres(const TSourceMatieres&) = delete;
  TSourceMatieres& operator=(const TSourceMatieres&) = delete;
  // The family whose sub-families the rows name; rows built again when it changes.
  void DefinirFamille(std::uint32_t famille);

 private:
  std::uint32_t famille_ = 0;
};

}  // namespace zem
