/*
 * Keeps 32-bit values in a vector whose size is the capacity and whose first nombre_ cells are the
 * contents, addressed from outside by positions counted from 1. The set operations share one
 * binary search, which tells both whether a value is present and where it belongs, then hand over
 * to the positional insert and remove. The search, the merge and the comparisons of two arrays
 * rely on strictly increasing values. The positional methods do not check that order, so a caller
 * who mixes both uses must keep it.
 */
#include "exchange/objectmodel/TableauIndices.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Traceur.h"

namespace zem {

void TTableauIndices::Vider() {
  // Swapping with a temporary gives the memory back, which clear() does not promise; the capacity
  // returns to 0.
  std::vector<std::uint32_t>().swap(cellules_);
  nombre_ = 0;
}

std::optional<std::uint32_t> TTableauIndices::Element(int position) const {
  if (position < 1 || position > nombre_) return std::nullopt;
  return Valeur(position);
}

int TTableauIndices::Recherche(std::uint32_t valeur, bool& present) const {
  // The bounds 0 and nombre_ + 1 lie outside the values and are never read. An equal value moves
  // both bounds to m and ends the loop. With [10, 20, 30], searching 25 reads 20 then 30 and
  // returns 3, the place where 25 belongs; searching 20 stops at once on 2.
  int bas = 0, haut = nombre_ + 1;
  while (haut > bas + 1) {
    const int m = (bas + haut) / 2;
    const std::uint32_t v = Valeur(m);
    if (valeur <= v) haut = m;
    if (valeur >= v) bas = m;
  }
  present = haut <= nombre_ && Valeur(haut) == valeur;
  return haut;
}

int TTableauIndices::Position(std::uint32_t valeur) const {
  bool present;
  const int p = Recherche(valeur, present);
  return present ? p : 0;
}

void TTableauIndices::Agrandir(std::int64_t n) {
  std::int64_t capacite = static_cast<std::int64_t>(cellules_.size());
  if (n <= capacite) return;
  // With pages of 512, asking for 513 cells when 512 exist gives 1024. The sum is 64-bit, so it
  // cannot wrap before the limit is tested, and a refusal leaves the array unchanged.
  do capacite += taillePage_;
  while (capacite < n);
  if (capacite > 0x7FFFFFFF) throw EListError("TTableauIndices : capacité dépassée");
  cellules_.resize(static_cast<std::size_t>(capacite), 0);
}

bool TTableauIndices::Ajouter(std::uint32_t valeur) {
  bool present;
  const int p = Recherche(valeur, present);
  if (present) return false;
  return Inserer(valeur, p);
}

bool TTableauIndices::Enlever(std::uint32_t valeur) {
  bool present;
  const int p = Recherche(valeur, present);
  if (!present) return false;
  return SupprimerA(p);
}

bool TTableauIndices::AjouterALaFin(std::uint32_t valeur) {
  // The value is not compared with the last one: a caller building a set this way must supply
  // increasing values.
  if (nombre_ == NombreMaxElements()) Agrandir(std::int64_t{nombre_} + 1);
  cellules_[static_cast<std::size_t>(nombre_)] = valeur;
  ++nombre_;
  return true;
}

bool TTableauIndices::Inserer(std::uint32_t valeur, int position) {
  if (position <= 0) return false;
  if (position > NombreMaxElements() || nombre_ == NombreMaxElements())
    Agrandir(std::max<std::int64_t>(position, std::int64_t{nombre_} + 1));
  // The iterator is taken after Agrandir, since a resize may move the cells.
  auto debut = cellules_.begin();
  if (position > nombre_) {
    // With 2 values and position 5, cells 3 and 4 become zero and the count goes straight to 5.
    std::fill(debut + nombre_, debut + position - 1, 0u);
    nombre_ = position;
  } else {
    // The move runs from the end so that no value is overwritten before it has been moved.
    std::move_backward(debut + position - 1, debut + nombre_, debut + nombre_ + 1);
    ++nombre_;
  }
  cellules_[static_cast<std::size_t>(position - 1)] = valeur;
  return true;
}

bool TTableauIndices::SupprimerA(int position) {
  if (position < 1 || position > nombre_) return false;
  auto debut = cellules_.begin();
  std::move(debut + position, debut + nombre_, debut + position - 1);
  cellules_[static_cast<std::size_t>(nombre_ - 1)] = 0;
  --nombre_;
  // The capacity drops by a page; the memory stays for the next growth, so
  // that a set emptied and filled again at each turn allocates nothing.
  if (nombre_ <= NombreMaxElements() - taillePage_)
    cellules_.resize(cellules_.size() - static_cast<std::size_t>(taillePage_));
  return true;
}

void TTableauIndices::Copier(const TTableauIndices& source) {
  // Without this test, Vider would empty the source before it is read.
  if (&source == this) return;
  Vider();
  cellules_ = source.cellules_;
  nombre_ = source.nombre_;
}

void TTableauIndices::Fusionner(const TTableauIndices& autre) {
  if (&autre == this) return;
  // The test is on the capacity, not the count: an emptied array that still has cells goes through
  // the merge and keeps them.
  if (cellules_.empty()) {
    Copier(autre);
    return;
  }
  Agrandir(std::int64_t{nombre_} + autre.nombre_);
  // Merge from the ends, in place: the union never needs more than both counts.
  std::vector<std::uint32_t> fusion;
  // The union is built front to back in a separate vector, because writing it straight into
  // cellules_ could overwrite values still to be read.
  fusion.reserve(static_cast<std::size_t>(nombre_ + autre.nombre_));
  int i = 1, j = 1;
  while (i <= nombre_ && j <= autre.nombre_) {
    const std::uint32_t a = Valeur(i), b = autre.Valeur(j);
    if (a < b) {
      fusion.push_back(a);
      ++i;
    } else if (a == b) {
      fusion.push_back(a);
      ++i;
      ++j;
    } else {
      fusion.push_back(b);
      ++j;
    }
  }
  for (; i <= nombre_; ++i) fusion.push_back(Valeur(i));
  for (; j <= autre.nombre_; ++j) fusion.push_back(autre.Valeur(j));
  std::copy(fusion.begin(), fusion.end(), cellules_.begin());
  nombre_ = static_cast<int>(fusion.size());
}

bool TTableauIndices::EstInclusDans(const TTableauIndices& autre) const {
  int i = 1, j = 1;
  while (i <= nombre_) {
    if (j > autre.nombre_) return false;
    const std::uint32_t a = Valeur(i), b = autre.Valeur(j);
    // Both arrays increase, so once the other has passed a, it cannot hold it further on.
    if (a < b) return false;
    if (a == b) ++i;
    ++j;
  }
  return true;
}

bool TTableauIndices::Intersecte(const TTableauIndices& autre) const {
  int i = 1, j = 1;
  while (i <= nombre_ && j <= autre.nombre_) {
    const std::uint32_t a = Valeur(i), b = autre.Valeur(j);
    if (a == b) return true;
    if (a < b)
      ++i;
    else
      ++j;
  }
  return false;
}

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t;
  t += traceur->EcrireValeur("TaillePage", std::to_string(taillePage_));
  t += traceur->EcrireValeur("NombreMaxElements", std::to_string(NombreMaxElements()));
  t += traceur->EcrireValeur("NombreElements", std::to_string(nombre_));
  return t;
}

std::string TTableauIndices::TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t;
  if (detail != 0) {
    for (int p = 1; p <= nombre_; ++p) {
      t += traceur->Ouvrir("Element", "CARDINAL");
      // The indentation is saved and put back around the value, so that the closing line aligns
      // with the opening one.
      const int profondeur = traceur->Indentation();
      traceur->SetIndentation(profondeur + 1);
      t += traceur->EcrireValeur("Valeur", std::to_string(Valeur(p)));
      traceur->SetIndentation(profondeur);
      t += traceur->Fermer("Element");
    }
    return t;
  }
  std::string ligne = "[";
  for (int p = 1; p <= nombre_; ++p) {
    if (p > 1) ligne += ", ";
    ligne += std::to_string(Valeur(p));
  }
  ligne += "]";
  return traceur->EcrireValeur("Elements", ligne);
}

}  // namespace zem
