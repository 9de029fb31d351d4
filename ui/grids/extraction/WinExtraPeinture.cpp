/*
 * Paints or erases the brush's state over a rectangle of cells in an occupation's two arrays, A
 * and B. Commencer fixes the first corner, the masks and the choice between painting and erasing,
 * and takes a snapshot; each later Etendre restores the snapshot and applies the rectangle up to
 * the new cell.
 */
#include <algorithm>

#include "ui/grids/extraction/WinExtra.h"

namespace zem::WinExtra {

namespace {

// The painted state of a cell (its one state among the three).
std::uint32_t Etat(std::uint32_t cellule) { return cellule & EtatsPeints; }

void Peindre(std::uint32_t masque, std::uint32_t& cellule) {
  // A zero mask means this array is left alone; without the test its cell would lose its flags.
  if (masque != 0) cellule = (cellule & ~Cellule::MasqueDrapeaux) | masque;
}

void Effacer(std::uint32_t masque, std::uint32_t& cellule) { cellule &= ~masque; }

}  // namespace

void TPeintureOccupation::Commencer(TOccupation& o, int colonne, int ligne) {
  colonne0_ = colonne;
  ligne0_ = ligne;
  derniere_ = -1;
  enCours_ = true;
  masqueQ1_ = masqueQ2_ = EtatPinceau;
  const auto i = static_cast<std::size_t>(colonne * placesParJour_ + ligne);
  const bool dansQ1 = i < o.A.size() && Etat(o.A[i]) == EtatPinceau;
  const bool dansQ2 = i < o.B.size() && Etat(o.B[i]) == EtatPinceau;
  switch (ChoixSemainesPinceau) {
    case SemainesQ1:
      masqueQ2_ = 0;
      effacer_ = dansQ1;
      break;
    case SemainesQ2:
      masqueQ1_ = 0;
      effacer_ = dansQ2;
      break;
    default:
      // With both arrays active, a start cell painted in only one of them still means paint.
      effacer_ = dansQ1 && dansQ2;
      break;
  }
  instantane_ = o;
  Etendre(o, colonne, ligne);
}

bool TPeintureOccupation::Etendre(TOccupation& o, int colonne, int ligne) {
  if (!enCours_) return false;
  const int indice = colonne * placesParJour_ + ligne;
  if (indice == derniere_) return false;
  derniere_ = indice;
  // Starting again from the snapshot lets the rectangle shrink: cells it no longer covers get
  // their former state back.
  o = instantane_;
  const auto appliquer = [this](std::uint32_t masque, std::uint32_t& cellule) {
    if (effacer_)
      Effacer(masque, cellule);
    else
      Peindre(masque, cellule);
  };
  for (int c = std::min(colonne0_, colonne); c <= std::max(colonne0_, colonne); ++c)
    for (int l = std::min(ligne0_, ligne); l <= std::max(ligne0_, ligne); ++l) {
      const auto i = static_cast<std::size_t>(c * placesParJour_ + l);
      if (i >= o.A.size() || i >= o.B.size()) continue;
      appliquer(masqueQ1_, o.A[i]);
      appliquer(masqueQ2_, o.B[i]);
    }
  return true;
}

}  // namespace zem::WinExtra
