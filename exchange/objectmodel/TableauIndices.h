#pragma once
// A compact growable array of unsigned 32-bit values (row indexes, record
// numbers) used either as an ordered set (increasing unsigned order, no
// duplicates, binary search) or as a plain positional array. Positions run
// from 1 to NombreElements(); the capacity grows and shrinks by whole pages.
// A position outside 1..NombreElements() reads no value and removes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Tracable.h"

namespace zem {

class TTableauIndices : public TCustomTracable {
 public:
  explicit TTableauIndices(int taillePage = 512) : taillePage_(taillePage < 1 ? 1 : taillePage) {}
  const char* NomClasse() const override { return "TTableauIndices"; }

  int NombreMaxElements() const { return static_cast<int>(cellules_.size()); }
  int NombreElements() const { return nombre_; }
  int TaillePage() const { return taillePage_; }

  // No cell, no value.
  void Vider();
  // The value at a position from 1 to NombreElements(); none outside.
  std::optional<std::uint32_t> Element(int position) const;
  // The value at a position the caller knows to be within 1..NombreElements().
  std::uint32_t Valeur(int position) const { return cellules_[static_cast<std::size_t>(position - 1)]; }

  // --- As an ordered set ------------------------------------------------------
  // False when present; otherwise inserted at its place.
  bool Ajouter(std::uint32_t valeur);
  // False when absent; otherwise removed.
  bool Enlever(std::uint32_t valeur);
  // The position of a value, 0 when absent.
  int Position(std::uint32_t valeur) const;
  bool Contient(std::uint32_t valeur) const { return Position(valeur) != 0; }
  // The union with another set, in order, without duplicates.
  void Fusionner(const TTableauIndices& autre);
  // Every value of this set is in the other (true for an empty set).
  bool EstInclusDans(const TTableauIndices& autre) const;
  // A value is in both sets.
  bool Intersecte(const TTableauIndices& autre) const;

  // --- As a positional array --------------------------------------------------
  bool AjouterALaFin(std::uint32_t valeur);
  // Position 0 is refused (false). Past the count, the cells between are
  // zero; otherwise the later values move up one place.
  bool Inserer(std::uint32_t valeur, int position);
  // Removes the value at a position from 1 to NombreElements(), the later
  // ones moving down; false, changing nothing, outside.
  bool SupprimerA(int position);
  // The source's capacity, count and values (the page size stays this array's).
  void Copier(const TTableauIndices& source);

  // "TaillePage", "NombreMaxElements", "NombreElements".
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // Detail: one "Element" block per value; otherwise "Elements = [v1, v2]".
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override;

 private:
  // The insertion position (1-based) of a value, and whether it is there.
  int Recherche(std::uint32_t valeur, bool& present) const;
  // Capacity grows by whole pages until it holds n cells (at least one page more).
  void Agrandir(std::int64_t n);

  int taillePage_;
  int nombre_ = 0;
  std::vector<std::uint32_t> cellules_;  // the capacity is its size
};

}  // namespace zem
