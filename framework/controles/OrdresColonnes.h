#pragma once
// The orders of a list's named columns, by column number (1 for the first
// declared): the column order holds every declared column, the display order
// the columns shown, left to right (they become the grid's columns), and the
// entry order the column that each rank of a creation visits. Both orders are
// doubly linked lists whose elements carry the column number; positions
// count from 1.

#include <cstdint>
#include <vector>

#include "framework/controles/ListeChainee.h"

namespace zem {

class TOrdresColonnes {
 public:
  TOrdresColonnes() = default;
  ~TOrdresColonnes();
  TOrdresColonnes(const TOrdresColonnes&) = delete;
  TOrdresColonnes& operator=(const TOrdresColonnes&) = delete;

  // True once a column was declared (the orders exist, even emptied since).
  bool Crees() const { return ordre_ != nullptr; }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(elementsOrdre_.size()); }

  // Declares a column at the end of both orders; its number.
  std::int32_t Ajouter();
  // Forgets every column; both orders start again, empty.
  void Vider();

  bool EstAffichee(std::int32_t Numero) const;
  std::int32_t NombreAffichees() const { return ListeChainee::Nombre(affichage_); }
  // The column at a 1-based position, -1 when none.
  std::int32_t NumeroAffiche(std::int32_t Position) const;
  std::int32_t NumeroDansOrdre(std::int32_t Position) const;
  // Positions from 1; 0 when not displayed (not declared).
  std::int32_t PositionAffichage(std::int32_t Numero) const;
  std::int32_t PositionDansOrdre(std::int32_t Numero) const;

  // Moves a column to a position of the column order (beyond the end: last)
  // and, when it is displayed, past the displayed columns it went over in
  // the display order. False for position 0 (nothing at all is done).
  bool Deplacer(std::int32_t Numero, std::int32_t Position);
  // Shows the column just after the nearest displayed one before it in the
  // column order (first when none), or hides it; true when the display changed.
  bool Afficher(std::int32_t Numero, bool Afficher);
  // The column shown at display index De (from 0) goes to display index A;
  // in the column order it follows the column now shown before it (first
  // when A is 0).
  void DeplacerAffichee(std::int32_t De, std::int32_t A);

  // The entry order: rank (from 1) to column number.
  std::int32_t OrdreSaisie(std::int32_t Rang) const;
  // Rank Rang (a rank beyond the count is the last one) visits that column.
  void SetOrdreSaisie(std::int32_t Numero, std::int32_t Rang);

 private:
  bool Declaree(std::int32_t Numero) const { return Numero >= 1 && Numero <= Nombre(); }
  static std::int32_t NumeroDe(const TypeElementChaine* e);
  TypeElementChaine* ElementOrdre(std::int32_t Numero) const {
    return elementsOrdre_[static_cast<std::size_t>(Numero - 1)];
  }
  TypeElementChaine* ElementAffichage(std::int32_t Numero) const {
    return elementsAffichage_[static_cast<std::size_t>(Numero - 1)];
  }
  void Liberer();

  TypeListeChainee* ordre_ = nullptr;
  TypeListeChainee* affichage_ = nullptr;
  std::vector<TypeElementChaine*> elementsOrdre_;
  std::vector<TypeElementChaine*> elementsAffichage_;
  std::vector<std::int32_t> saisie_;
};

}  // namespace zem
