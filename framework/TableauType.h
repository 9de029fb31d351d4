#pragma once
// The typed array: a growable row of cells of one element type, each cell
// occupied or free (a hole). Written once here and instantiated per element
// type through a struct of element operations (copy, compare, trace), the
// element class of each instance unit (ArrayOfCardinal, ArrayOfString...).
//
// Indexes and ranks. Cells are numbered from 0 (the index). The rank of an
// occupied cell is the number of occupied cells below it, so ranks run from 0
// to NombreElements() - 1 and skip free cells; operations given a position
// and EstIndice take it as an index (true) or a rank (false). While the
// occupied cells form an unbroken prefix, ranks and indexes coincide. A free
// cell keeps the value it last held until it is overwritten or dropped.
//
// Flags. AvecDoublons (equal elements allowed), ToujoursTrie (elements held
// in order, searched by binary search), TriInverse (every comparison
// reversed: descending order), Dynamique (freeing a cell shrinks the cells to
// fit). The number of cells is always a multiple of ElementsParPage.
//
// An array that is kept sorted stays sorted: removing an element from it
// shifts the later cells down instead of leaving a hole that a later
// addition would fill out of order. Writing a cell directly so that a hole
// lies below an occupied cell switches sorting off. Positions are checked:
// an index outside the cells or a rank outside 0..NombreElements() - 1 given
// to an operation that reads or writes that cell raises EListError.
//
// Element operations expected of Traits:
//   using Element;                                  the cell type
//   static constexpr const char* NomClasseTableau;  the class name in traces
//   static void Copier(const TypeElement& e, Element& copie, TCustomParametre* p);
//   static std::int8_t Comparer(const TypeElement& a, const TypeElement& b, int p1, int p2);
//       a is the value sought or added, b the element of the array: -1, 0, +1
//   static void Tracer(const TypeElement& e, std::uint8_t detail, std::string& texte,
//                      TCustomTraceur* traceur);
//   static constexpr bool ComparaisonDeTableaux (optional): offers ComparerTableau.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ArrayOfBit.h"
#include "framework/Exceptions.h"
#include "framework/Parametre.h"
#include "framework/Tracable.h"

namespace zem {

// The start value of the searches: Chercher from the first rank,
// ChercherDepuisLaFin from the last.
inline constexpr std::int32_t DepartRecherche = std::numeric_limits<std::int32_t>::min();

namespace TableauType {

// Raises EListError for a position outside the cells or the ranks.
[[noreturn]] void ErreurPosition(std::int64_t position);

// "True" or "False", as the traces print a boolean.
const char* TexteBooleen(bool valeur);

// The usual block of one element: the line of the type name (tag "Element"),
// then, one level deeper, "Valeur = <valeur>" (no such line when valeur is
// null); the default sink when none is given.
std::string TracerElement(const char* nomType, const std::string* valeur, TCustomTraceur* traceur);
// The same block with the lines of a contained object in place of the value line.
std::string TracerElementObjet(const char* nomType, TObject* objet, std::uint8_t detail,
                               TCustomTraceur* traceur);

}  // namespace TableauType

// The array interface: the operations every typed array offers over its
// element type, reached from any array by converting a reference to it (no
// query), so that code can handle arrays of one element type whatever their
// class. The operations are the array's own, in this order.
template <class E>
class IArray {
 public:
  virtual int NombreElements() const = 0;
  virtual E Element(int rang) const = 0;
  virtual void SetElement(int rang, const E& valeur) = 0;
  virtual bool AvecDoublons() const = 0;
  virtual void SetAvecDoublons(bool valeur) = 0;
  virtual bool ToujoursTrie() const = 0;
  virtual void SetToujoursTrie(bool valeur) = 0;
  virtual bool TriInverse() const = 0;
  virtual void SetTriInverse(bool valeur) = 0;
  virtual int ParametreComparaison1() const = 0;
  virtual void SetParametreComparaison1(int valeur) = 0;
  virtual int ParametreComparaison2() const = 0;
  virtual void SetParametreComparaison2(int valeur) = 0;
  virtual int ParametreLibre() const = 0;
  virtual void SetParametreLibre(int valeur) = 0;
  virtual void Assigner(const TObject* source, TCustomParametre* parametre) = 0;
  virtual void Vider() = 0;
  virtual int Ajouter(const E& valeur) = 0;
  virtual bool Supprimer(const E& valeur) = 0;
  virtual void Inserer(const E& valeur, int position, bool estIndice) = 0;
  virtual bool SupprimerEtDecaler(int position, bool estIndice) = 0;
  virtual void Liberer(int position, bool estIndice) = 0;
  virtual void Echanger(int p1, int p2, bool estIndice) = 0;
  virtual void Deplacer(int depart, int arrivee, bool estIndice) = 0;
  virtual void Compacter() = 0;
  virtual int Comparer(const E& valeur, int position, bool estIndice) const = 0;
  virtual bool Chercher(const E& valeur, int& rang, int depart) const = 0;
  virtual bool ChercherDepuisLaFin(const E& valeur, int& rang, int depart) const = 0;
  virtual bool Contient(const E& valeur) const = 0;

 protected:
  ~IArray() = default;
};

template <class Traits>
class TTableauType : public TDelegueTracable<TObjetInterfacable>,
                     public IArray<typename Traits::Element> {
 public:
  using TypeElement = typename Traits::Element;
  using TMethodes = Traits;

  // elementsParPage: the growth step of the cells (at least 1).
  explicit TTableauType(int elementsParPage = 32, bool dynamique = true)
      : elementsParPage_(elementsParPage < 1 ? 1 : elementsParPage), dynamique_(dynamique) {}
  ~TTableauType() override = default;
  const char* NomClasse() const override { return Traits::NomClasseTableau; }

  // --- Flags and parameters -------------------------------------------------

  int ElementsParPage() const { return elementsParPage_; }
  bool Dynamique() const { return dynamique_; }
  bool AvecDoublons() const override { return avecDoublons_; }
  bool ToujoursTrie() const override { return toujoursTrie_; }
  bool TriInverse() const override { return triInverse_; }
  int ParametreComparaison1() const override { return parametreComparaison1_; }
  int ParametreComparaison2() const override { return parametreComparaison2_; }
  int ParametreLibre() const override { return parametreLibre_; }

  // Duplicates cannot be forbidden while equal elements are present.
  void SetAvecDoublons(bool valeur) override {
    if (valeur == avecDoublons_) return;
    avecDoublons_ = valeur || ContientDoublons();
  }
  // Switching sorting on compacts the cells and sorts them.
  void SetToujoursTrie(bool valeur) override {
    if (valeur == toujoursTrie_) return;
    toujoursTrie_ = valeur;
    if (valeur && nombreElements_ > 0) {
      TTableauType::Compacter();
      Trier();
    }
  }
  void SetTriInverse(bool valeur) override {
    if (valeur == triInverse_) return;
    triInverse_ = valeur;
    if (toujoursTrie_) Trier();
  }
  void SetParametreComparaison1(int valeur) override {
    if (valeur == parametreComparaison1_) return;
    parametreComparaison1_ = valeur;
    if (toujoursTrie_) Trier();
  }
  void SetParametreComparaison2(int valeur) override {
    if (valeur == parametreComparaison2_) return;
    parametreComparaison2_ = valeur;
    if (toujoursTrie_) Trier();
  }
  void SetParametreLibre(int valeur) override { parametreLibre_ = valeur; }

  // --- Cells ------------------------------------------------------------------

  int NombreTotalElements() const { return nombreTotalElements_; }
  int NombreElements() const override { return nombreElements_; }

  // Resizes to n cells rounded up to a multiple of ElementsParPage: the cells
  // below keep their values, new ones are zero, those beyond are dropped.
  virtual void SetNombreTotalElements(int n) {
    if (n < 0) n = 0;
    if (n == nombreTotalElements_) return;
    const std::int64_t page = elementsParPage_;
    const std::int64_t m64 = (n + page - 1) / page * page;
    if (m64 > std::numeric_limits<int>::max()) ErreurPosition(n);
    const int m = static_cast<int>(m64);
    if (m == nombreTotalElements_) return;
    cellules_.resize(static_cast<std::size_t>(m));
    if (m < nombreTotalElements_)  // dropped cells: nothing of them stays occupied
      for (int i = m; i < nombreTotalElements_; ++i) EffacerBit(i);
    nombreTotalElements_ = m;
    if (!occupation_)
      occupation_ = std::make_unique<TArrayOfBit>(m);
    else
      occupation_->SetTaille(m);
    nombreElements_ = m == 0 ? 0 : occupation_->NombreBitsArmes(DepartRecherche, DepartRecherche);
    prefixe_ = -1;
  }

  // The index of the occupied cell of that rank; -1 for an empty array or a
  // negative rank; beyond the cells (the span of the occupancy bits) for a
  // rank at or past NombreElements().
  int IndiceDuRang(int rang) const {
    if (nombreElements_ == 0 || rang < 0) return -1;
    if (rang >= nombreElements_) return occupation_->Taille();
    if (rang < Prefixe()) return rang;
    return occupation_->PositionNiemeBitArme(rang + 1);
  }
  // The rank of an occupied cell; for a free one, the rank of the previous occupied cell.
  int RangDeLIndice(int indice) const {
    if (!occupation_ || indice < 0) return -1;
    if (indice >= occupation_->Taille()) indice = occupation_->Taille() - 1;
    return occupation_->NombreBitsArmes(0, indice) - 1;
  }
  // Shrinks to the smallest page multiple that holds every occupied cell.
  void Ajuster() { SetNombreTotalElements(DernierIndiceOccupe() + 1); }
  // Marks a cell free; its value stays.
  void LibererCellule(int indice) {
    VerifierIndice(indice);
    if (occupation_->Bit(indice)) {
      occupation_->SetBit(indice, false);
      --nombreElements_;
      if (indice < prefixe_) prefixe_ = indice;
    }
  }
  // True for a free cell, and for an index outside the cells.
  bool CelluleLibre(int indice) const {
    if (!occupation_ || indice < 0 || indice >= nombreTotalElements_) return true;
    return !occupation_->Bit(indice);
  }
  // The first free cell: NombreTotalElements() when every cell is occupied.
  int PremiereCelluleLibre() const {
    if (!occupation_) return 0;
    return std::min(occupation_->PremierBitLibre(), std::max(nombreTotalElements_, 0));
  }
  // The first free cell after the index; past the cells (rounded up to 32)
  // when none follows; NombreElements() when the index + 1 lies outside the
  // occupancy bits.
  int CelluleLibreSuivante(int indice) const {
    if (!occupation_) return nombreElements_;
    const int p = occupation_->PositionNiemeBitLibreApres(1, indice);
    return p < 0 ? nombreElements_ : p;
  }
  TypeElement LireCellule(int indice) const {
    VerifierIndice(indice);
    return Val(indice);
  }
  // The cell itself, without a copy of its value.
  const TypeElement& CelluleRef(int indice) const {
    VerifierIndice(indice);
    return Val(indice);
  }
  // Writes a cell, growing the cells to hold it; it becomes occupied. When
  // the array is kept sorted and the write leaves a free cell below an
  // occupied one, sorting is switched off.
  void EcrireCellule(const TypeElement& valeur, int indice) {
    if (indice < 0) ErreurPosition(indice);
    if (indice >= nombreTotalElements_) {
      if (indice == std::numeric_limits<int>::max()) ErreurPosition(indice);
      SetNombreTotalElements(indice + 1);
    }
    if (!occupation_->Bit(indice)) {
      occupation_->SetBit(indice, true);
      ++nombreElements_;
      // Filling the first free cell lengthens the run of occupied cells by
      // an unknown amount; a cell above it leaves the run as it was.
      if (indice == prefixe_) prefixe_ = -1;
    }
    Val(indice) = valeur;
    if (toujoursTrie_ && Prefixe() < nombreElements_) toujoursTrie_ = false;
  }
  // Removes cell numero - 1 and shifts the later ones down; true when the
  // removed cell was occupied. Refused (false) outside the cells or past the
  // last occupied one.
  bool RetirerCellule(int numero) {
    const std::int64_t a64 = static_cast<std::int64_t>(numero) - 1;
    if (a64 < 0 || a64 >= nombreTotalElements_) return false;
    const int a = static_cast<int>(a64);
    const int d = DernierIndiceOccupe();
    if (d < a) return false;
    const bool occupee = occupation_->Bit(a);
    if (d > a) {
      auto debut = cellules_.begin();
      std::move(debut + a + 1, debut + d + 1, debut + a);
      cellules_[static_cast<std::size_t>(d)] = Cellule{};
      occupation_->SupprimerBit(a);
      prefixe_ = -1;
      if (occupee) --nombreElements_;
      Ajuster();
    } else {
      LibererIndice(a);
    }
    return occupee;
  }
  // Shifts the cells from the index up by one and leaves the index free;
  // false outside the cells.
  bool OuvrirCellule(int indice) {
    if (indice < 0 || indice >= nombreTotalElements_) return false;
    const int d = DernierIndiceOccupe();
    if (indice <= d) {
      if (d + 1 >= nombreTotalElements_) SetNombreTotalElements(d + 2);
      auto debut = cellules_.begin();
      std::move_backward(debut + indice, debut + d + 1, debut + d + 2);
      cellules_[static_cast<std::size_t>(indice)] = Cellule{};
      occupation_->InsererBit(indice);
      prefixe_ = -1;
      nombreElements_ = occupation_->NombreBitsArmes(DepartRecherche, DepartRecherche);
    }
    return true;
  }
  // No cells, nothing occupied.
  void Vider() override { SetNombreTotalElements(0); }

  // --- Elements ---------------------------------------------------------------

  // The element of a rank (0 to NombreElements() - 1).
  TypeElement Element(int rang) const override { return Val(IndiceVerifie(rang)); }
  void SetElement(int rang, const TypeElement& valeur) override {
    EcrireCellule(valeur, static_cast<int>(IndiceVerifie(rang)));
  }

  // Adds a value: in its place by order when the array is kept sorted,
  // otherwise in the first free cell. The index written, or -1 when the value
  // is refused as a duplicate.
  int Ajouter(const TypeElement& valeur) override {
    int r;
    if (!avecDoublons_ && TTableauType::Chercher(valeur, r, DepartRecherche)) return -1;
    const int p = PositionDInsertion(valeur);
    if (CelluleLibre(p))
      EcrireCellule(valeur, p);
    else
      TTableauType::Inserer(valeur, p, true);
    return p;
  }
  // Removes one element equal to the value; true when one was found.
  bool Supprimer(const TypeElement& valeur) override {
    int r;
    if (!TTableauType::Chercher(valeur, r, DepartRecherche)) return false;
    TTableauType::Liberer(IndiceDuRang(r), true);
    return true;
  }
  // Inserts before the position, shifting the later cells up. A rank equal
  // to NombreElements() inserts after the last element; on an empty array,
  // or for a negative rank, the value is added.
  void Inserer(const TypeElement& valeur, int position, bool estIndice) override {
    if (!estIndice) {
      if (nombreElements_ == 0 || position < 0) {
        TTableauType::Ajouter(valeur);
        return;
      }
      if (position > nombreElements_) ErreurPosition(position);
      position = position == nombreElements_ ? DernierIndiceOccupe() + 1 : IndiceDuRang(position);
    }
    if (position < 0) ErreurPosition(position);
    if (DernierIndiceOccupe() == nombreTotalElements_ - 1)
      SetNombreTotalElements(nombreTotalElements_ + 1);
    OuvrirCellule(position);
    EcrireCellule(valeur, position);
  }
  // Removes the cell and shifts the later ones down. Index form: true when
  // the removed cell was occupied. Rank form: always false.
  bool SupprimerEtDecaler(int position, bool estIndice) override {
    if (estIndice) {
      if (position == std::numeric_limits<int>::max()) return false;
      return RetirerCellule(position + 1);
    }
    const int i = IndiceDuRang(position);
    if (i >= 0) RetirerCellule(i + 1);
    return false;
  }
  // Frees a cell (shrinking the cells when Dynamique). In an array kept
  // sorted the later cells are shifted down instead, so that no hole is left
  // among its elements. A negative rank, or any rank of an empty array, does nothing.
  void Liberer(int position, bool estIndice) override {
    int i = position;
    if (!estIndice) {
      if (position < 0 || nombreElements_ == 0) return;
      i = static_cast<int>(IndiceVerifie(position));
    }
    if (toujoursTrie_) {
      VerifierIndice(i);
      RetirerCellule(i + 1);
    } else {
      LibererIndice(i);
    }
  }
  // Exchanges the values and the occupancy of two cells.
  void Echanger(int p1, int p2, bool estIndice) override {
    if (!estIndice) {
      p1 = static_cast<int>(IndiceVerifie(p1));
      p2 = static_cast<int>(IndiceVerifie(p2));
    }
    VerifierIndice(p1);
    VerifierIndice(p2);
    const TypeElement v1 = Val(p1);
    const bool o1 = !CelluleLibre(p1);
    if (CelluleLibre(p2))
      LibererIndice(p1);
    else
      EcrireCellule(TypeElement(Val(p2)), p1);
    if (o1)
      EcrireCellule(v1, p2);
    else
      LibererIndice(p2);
  }
  // Moves the cell at depart to arrivee, the cells between shifting by one;
  // moving a free cell moves a hole.
  void Deplacer(int depart, int arrivee, bool estIndice) override {
    if (depart == arrivee) return;
    if (!estIndice) {
      depart = static_cast<int>(IndiceVerifie(depart));
      arrivee = static_cast<int>(IndiceVerifie(arrivee));
    }
    VerifierIndice(depart);
    VerifierIndice(arrivee);
    const TypeElement v = Val(depart);
    const bool occupee = !CelluleLibre(depart);
    TTableauType::SupprimerEtDecaler(depart, true);
    if (arrivee > depart) --arrivee;
    TTableauType::Inserer(v, arrivee, true);
    if (!occupee) LibererIndice(arrivee);
  }
  // Closes every hole: the occupied cells become a prefix in their order and
  // the cells shrink to fit.
  void Compacter() override {
    int i = DernierIndiceOccupe();
    while (i >= 0) {
      if (i < nombreTotalElements_ && CelluleLibre(i)) {
        TTableauType::SupprimerEtDecaler(i, true);
        const int l = DernierIndiceOccupe();
        i = i > l ? l : i - 1;
      } else {
        --i;
      }
    }
  }
  // The value compared with a cell: -1, 0 or +1 (reversed under TriInverse);
  // -2 for a free cell in the index form.
  int Comparer(const TypeElement& valeur, int position, bool estIndice) const override {
    std::size_t i;
    if (estIndice) {
      if (CelluleLibre(position)) return -2;
      i = static_cast<std::size_t>(position);
    } else {
      i = IndiceVerifie(position);
    }
    return ComparerCellule(valeur, i);
  }
  // Sorted array: binary search; rang is then, when the value is absent, the
  // rank where it belongs (the number of elements ordering before it).
  // Otherwise a linear search from the rank after depart (DepartRecherche:
  // from the first), rang -1 when absent.
  bool Chercher(const TypeElement& valeur, int& rang, int depart) const override {
    rang = -1;
    if (toujoursTrie_) {
      int lo = 0, hi = nombreElements_ + 1, c = -1;
      const bool prefixe = EstPrefixe();
      while (lo + 1 < hi) {
        const int m = (lo + hi) / 2;
        c = ComparerCellule(valeur, IndiceInterne(m - 1, prefixe));
        if (c <= 0) hi = m;
        if (c >= 0) lo = m;
      }
      rang = hi - 1;
      return c == 0;
    }
    const std::int64_t debut = depart == DepartRecherche ? 0 : std::int64_t{depart} + 1;
    if (debut >= nombreElements_) return false;
    int r = debut < 0 ? 0 : static_cast<int>(debut);
    // Walk the occupied cells from the one of rank r.
    for (int i = IndiceDuRang(r); i < nombreTotalElements_; ++i) {
      if (!occupation_->Bit(i)) continue;
      if (ComparerCellule(valeur, static_cast<std::size_t>(i)) == 0) {
        rang = r;
        return true;
      }
      ++r;
    }
    return false;
  }
  // As Chercher, walking backwards from the rank before depart
  // (DepartRecherche: from the last); a sorted array searches as Chercher.
  bool ChercherDepuisLaFin(const TypeElement& valeur, int& rang, int depart) const override {
    if (toujoursTrie_) return TTableauType::Chercher(valeur, rang, DepartRecherche);
    rang = -1;
    int r = (depart == DepartRecherche || depart > nombreElements_) ? nombreElements_ : depart;
    --r;
    if (r < 0) return false;
    for (int i = IndiceDuRang(r); i >= 0; --i) {
      if (!occupation_->Bit(i)) continue;
      if (ComparerCellule(valeur, static_cast<std::size_t>(i)) == 0) {
        rang = r;
        return true;
      }
      --r;
    }
    return false;
  }
  bool Contient(const TypeElement& valeur) const override {
    int r;
    return TTableauType::Chercher(valeur, r, DepartRecherche);
  }

  // Adds, then removes, each element of another array, in its rank order.
  void AjouterTableau(const TTableauType& autre) {
    const std::vector<TypeElement> valeurs = autre.Elements();
    for (const TypeElement& v : valeurs) TTableauType::Ajouter(v);
  }
  void SupprimerTableau(const TTableauType& autre) {
    const std::vector<TypeElement> valeurs = autre.Elements();
    for (const TypeElement& v : valeurs) TTableauType::Supprimer(v);
  }

  // Copies another array of the same element class: its flags (not
  // ParametreLibre), its size, and its occupied cells at their indexes, each
  // through the element Copier (parametre, when given, learns the index being
  // copied); a cell free in the source keeps what this array held. Raises
  // EInvalidCast, changing nothing, for any other object.
  void Assigner(const TObject* source, TCustomParametre* parametre) override {
    auto* s = dynamic_cast<const TTableauType*>(source);
    if (!s) throw EInvalidCast();
    if (s == this) return;
    elementsParPage_ = s->elementsParPage_;
    parametreComparaison1_ = s->parametreComparaison1_;
    parametreComparaison2_ = s->parametreComparaison2_;
    avecDoublons_ = s->avecDoublons_;
    toujoursTrie_ = s->toujoursTrie_;
    triInverse_ = s->triInverse_;
    dynamique_ = s->dynamique_;
    SetNombreTotalElements(s->nombreTotalElements_);
    for (int i = 0; i < s->nombreTotalElements_; ++i) {
      if (s->CelluleLibre(i)) continue;
      if (parametre) parametre->IndiceElement = i;
      TypeElement copie = Val(i);
      Traits::Copier(s->Val(i), copie, parametre);
      EcrireCellule(copie, i);
    }
  }

  // Compares two arrays element by element in the elements' natural order,
  // then by count: -1, 0 or +1 (reversed when this array sorts in reverse).
  int ComparerTableau(const TTableauType& autre) const requires requires {
    Traits::ComparaisonDeTableaux;
  }
  {
    const int n = std::min(nombreElements_, autre.nombreElements_);
    for (int i = 0; i < n; ++i) {
      int r = autre.Comparer(TTableauType::Element(i), i, false);
      if (autre.triInverse_) r = -r;
      if (r != 0) return r;
    }
    int r = nombreElements_ > autre.nombreElements_   ? 1
            : nombreElements_ < autre.nombreElements_ ? -1
                                                      : 0;
    return triInverse_ ? -r : r;
  }

  // The elements in rank order.
  std::vector<TypeElement> Elements() const {
    std::vector<TypeElement> r;
    r.reserve(static_cast<std::size_t>(nombreElements_));
    for (int i = 0; i < nombreTotalElements_; ++i)
      if (!CelluleLibre(i)) r.push_back(Val(i));
    return r;
  }

  // --- Traces -----------------------------------------------------------------

  std::string TracerProprietes(TCustomTraceur* traceur) override {
    if (!GetTraceActive()) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t;
    t += traceur->EcrireValeur("Dynamique", TableauType::TexteBooleen(dynamique_));
    t += traceur->EcrireValeur("AvecDoublons", TableauType::TexteBooleen(avecDoublons_));
    t += traceur->EcrireValeur("ToujoursTrie", TableauType::TexteBooleen(toujoursTrie_));
    t += traceur->EcrireValeur("TriInverse", TableauType::TexteBooleen(triInverse_));
    t += traceur->EcrireValeur("ElementsParPage", std::to_string(elementsParPage_));
    t += traceur->EcrireValeur("NombreTotalElements", std::to_string(nombreTotalElements_));
    t += traceur->EcrireValeur("NombreElements", std::to_string(nombreElements_));
    return t;
  }
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override {
    if (!GetTraceActive()) return {};
    std::string t;
    for (int i = 0; i < nombreTotalElements_; ++i) {
      if (CelluleLibre(i)) continue;
      std::string e;
      Traits::Tracer(Val(i), detail, e, traceur);
      t += e;
    }
    return t;
  }
  // The summary through ITracable is always empty; Resume(true) is the whole
  // block through the default sink.
  std::string Resume() override { return Resume(false); }
  std::string Resume(bool complet) { return complet ? Tracer(0, nullptr) : std::string(); }

 protected:
  // For the arrays whose cells are all occupied and whose size changes only
  // on request: exactly n cells, every one occupied (new ones zero).
  void FixerCellulesOccupees(int n) {
    if (n < 0) n = 0;
    cellules_.resize(static_cast<std::size_t>(n));
    if (!occupation_)
      occupation_ = std::make_unique<TArrayOfBit>(n);
    else
      occupation_->SetTaille(n);
    for (int i = 0; i < occupation_->Taille(); ++i) {
      if (i < n)
        occupation_->SetBit(i, true);
      else
        occupation_->SetBit(i, false);
    }
    nombreTotalElements_ = n;
    nombreElements_ = n;
    prefixe_ = -1;
  }
  // Only the number of cells becomes 0; the cells are released with the object.
  void OublierCellules() { nombreTotalElements_ = 0; }
  // Every cell takes the zero value; occupancy unchanged.
  void RemettreAZero() {
    for (auto& c : cellules_) c = Cellule{};
  }

 private:
  [[noreturn]] static void ErreurPosition(std::int64_t p) { TableauType::ErreurPosition(p); }

  void VerifierIndice(int indice) const {
    if (indice < 0 || indice >= nombreTotalElements_) ErreurPosition(indice);
  }
  // The index of a rank that must name an element.
  std::size_t IndiceVerifie(int rang) const {
    if (rang < 0 || rang >= nombreElements_) ErreurPosition(rang);
    if (rang < Prefixe()) return static_cast<std::size_t>(rang);
    return static_cast<std::size_t>(occupation_->PositionNiemeBitArme(rang + 1));
  }
  int DernierIndiceOccupe() const { return occupation_ ? occupation_->DernierBitArme() : -1; }
  void EffacerBit(int i) {
    if (occupation_ && i < occupation_->Taille()) occupation_->SetBit(i, false);
    prefixe_ = -1;
  }
  // The index form of Liberer as cells see it: free the cell, shrink when Dynamique.
  void LibererIndice(int indice) {
    LibererCellule(indice);
    if (dynamique_) Ajuster();
  }
  // The occupied cells form an unbroken prefix: ranks are indexes.
  bool EstPrefixe() const { return Prefixe() >= nombreElements_; }
  std::size_t IndiceInterne(int rang, bool prefixe) const {
    return static_cast<std::size_t>(prefixe ? rang : occupation_->PositionNiemeBitArme(rang + 1));
  }
  int ComparerCellule(const TypeElement& valeur, std::size_t indice) const {
    int r = Traits::Comparer(valeur, Val(indice), parametreComparaison1_, parametreComparaison2_);
    if (triInverse_ && r >= -1) r = -r;
    return r;
  }
  // Where Ajouter puts a value: the first free cell, or, in a sorted array,
  // the cell of the rank where the value belongs.
  int PositionDInsertion(const TypeElement& valeur) const {
    if (!toujoursTrie_) return PremiereCelluleLibre();
    if (nombreElements_ == 0) return 0;
    int rang;
    TTableauType::Chercher(valeur, rang, DepartRecherche);
    return rang >= nombreElements_ ? DernierIndiceOccupe() + 1 : IndiceDuRang(rang);
  }
  bool ContientDoublons() const {
    if (nombreElements_ < 2) return false;
    const std::vector<TypeElement> v = Elements();
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
      for (std::size_t j = i + 1; j < v.size(); ++j) {
        if (ComparerValeurs(v[i], v[j]) == 0) return true;
        if (toujoursTrie_) break;  // equal elements are neighbours
      }
    }
    return false;
  }
  int ComparerValeurs(const TypeElement& a, const TypeElement& b) const {
    int r = Traits::Comparer(a, b, parametreComparaison1_, parametreComparaison2_);
    if (triInverse_ && r >= -1) r = -r;
    return r;
  }
  void Trier() {
    if (nombreElements_ > 1) TriRapide(0, nombreElements_ - 1, EstPrefixe());
  }
  // Quicksort over ranks (not stable); under TriInverse the order is descending.
  void TriRapide(int lo, int hi, bool prefixe) {
    int i;
    do {
      i = lo;
      int j = hi;
      const TypeElement pivot = Val(IndiceInterne((lo + hi) / 2, prefixe));
      do {
        while (ComparerValeurs(pivot, Val(IndiceInterne(i, prefixe))) > 0) ++i;
        while (ComparerValeurs(pivot, Val(IndiceInterne(j, prefixe))) < 0) --j;
        if (i <= j) {
          if (i != j) std::swap(Val(IndiceInterne(i, prefixe)), Val(IndiceInterne(j, prefixe)));
          ++i;
          --j;
        }
      } while (i <= j);
      if (lo < j) TriRapide(lo, j, prefixe);
      lo = i;
    } while (i < hi);
  }

  // One cell; a struct so that no element type gets a packed container.
  struct Cellule {
    TypeElement Valeur{};
  };
  TypeElement& Val(std::size_t i) { return cellules_[i].Valeur; }
  const TypeElement& Val(std::size_t i) const { return cellules_[i].Valeur; }
  TypeElement& Val(int i) { return cellules_[static_cast<std::size_t>(i)].Valeur; }
  const TypeElement& Val(int i) const { return cellules_[static_cast<std::size_t>(i)].Valeur; }

  int nombreTotalElements_ = 0;
  int elementsParPage_;
  int parametreComparaison1_ = 0;
  int parametreComparaison2_ = 0;
  int parametreLibre_ = 0x7FFFFFFF;
  bool avecDoublons_ = true;
  bool toujoursTrie_ = false;
  bool triInverse_ = false;
  bool dynamique_;
  int nombreElements_ = 0;
  // How many cells from the first are all occupied, so that a rank below it
  // is its own index: walking an array by rank would otherwise count the
  // occupancy bits from the start at every element. -1 when not known since
  // the last change of the occupancy.
  mutable int prefixe_ = -1;
  int Prefixe() const {
    if (prefixe_ < 0) prefixe_ = PremiereCelluleLibre();
    return prefixe_;
  }
  std::unique_ptr<TArrayOfBit> occupation_;
  std::vector<Cellule> cellules_;
};

}  // namespace zem
