/*
 * Computes the layout of one grid direction and answers questions about it. Calculer walks the
 * shown cells once and records the limits; the other functions read that result together with the
 * same axis, so it must be computed again when the axis or the client size changes. Each cell
 * takes its size plus one grid line.
 */
#include "framework/controles/ListeGeometrie.h"

#include <algorithm>

namespace zem::ListeGeometrie {

namespace {

// The extra line lets a cell count as whole when its own pixels reach the client edge and only its
// line falls outside.
std::int32_t Seuil(const TInfosAxe& I, bool SeuilPlusLigne) {
  return SeuilPlusLigne ? I.TailleClient + I.LargeurLigne : I.LimiteFin;
}

bool EstDefile(const TAxeGrille& A, std::int32_t i) {
  return i >= A.Fixes && i < A.PremierFixeFin();
}

}  // namespace

TInfosAxe Calculer(const TAxeGrille& A, std::int32_t TailleClient, std::int32_t LimiteFin,
                   bool SeuilPlusLigne) {
  TInfosAxe I;
  const std::int32_t L = A.LargeurLigne;
  I.LargeurLigne = L;
  I.TailleClient = TailleClient;
  for (std::int32_t i = 0; i < A.Fixes && i < A.Nombre; ++i) I.LimiteFixe += A.Taille(i) + L;
  // The fixed cells of the end take their room from the end while it lasts.
  I.LimiteFin = LimiteFin;
  std::int32_t reste = LimiteFin - I.LimiteFixe;
  for (std::int32_t i = std::max(A.PremierFixeFin(), 0); i < A.Nombre; ++i) {
    const std::int32_t t = A.Taille(i) + L;
    // Stops at the first cell that would leave no room for scrolled ones. With limits 30 and 100
    // and end cells of 40, line included, the first moves the end to 60; the second needs 40 of
    // the remaining 30 and is not deducted.
    if (t >= reste) break;
    I.LimiteFin -= t;
    reste -= t;
  }
  const std::int32_t seuil = Seuil(I, SeuilPlusLigne);
  std::int32_t pos = I.LimiteFixe - A.Decalage;
  // The first scrolled cell counts as the last visible even if it does not fit whole; Premier - 1
  // means there is no scrolled cell to show.
  I.DerniereVisible = A.Premier < A.PremierFixeFin() ? A.Premier : A.Premier - 1;
  I.LimiteVisible = I.LimiteFixe;
  bool depasse = false;
  for (std::int32_t i = A.Premier; i < A.PremierFixeFin(); ++i) {
    const std::int32_t fin = pos + A.Taille(i) + L;
    // With fixed cells ending at 20, cells of 30 and a threshold of 100, the ends are 50, 80 and
    // 110: the second cell is the last whole one and LimiteVisible is 80.
    if (fin > seuil) {
      depasse = true;
      break;
    }
    I.DerniereVisible = i;
    I.LimiteVisible = fin;
    pos = fin;
  }
  I.LimiteGrille = depasse ? TailleClient : pos;
  return I;
}

std::int32_t Debut(const TAxeGrille& A, const TInfosAxe& I, std::int32_t i) {
  if (i < 0 || i >= A.Nombre) return -1;
  const std::int32_t L = I.LargeurLigne;
  std::int32_t pos = 0;
  if (i < A.Fixes) {
    for (std::int32_t j = 0; j < i; ++j) pos += A.Taille(j) + L;
    return pos;
  }
  if (i >= A.PremierFixeFin()) {
    pos = I.LimiteFin;
    for (std::int32_t j = A.PremierFixeFin(); j < i; ++j) pos += A.Taille(j) + L;
    return pos;
  }
  // One cell past the last whole one is accepted, since it may be partly visible.
  if (i < A.Premier || i > I.DerniereVisible + 1) return -1;
  pos = I.LimiteFixe - A.Decalage;
  for (std::int32_t j = A.Premier; j < i; ++j) pos += A.Taille(j) + L;
  // A start at or past LimiteFin lies under the fixed cells of the end or outside the area.
  return pos < I.LimiteFin ? pos : -1;
}

std::int32_t CelluleEn(const TAxeGrille& A, const TInfosAxe& I, std::int32_t Position) {
  if (Position < 0 || Position >= I.TailleClient) return -1;
  const std::int32_t L = I.LargeurLigne;
  std::int32_t premier, dernier, pos;
  if (Position < I.LimiteFixe) {
    premier = 0;
    dernier = std::min(A.Fixes, A.Nombre);
    pos = 0;
  } else if (Position >= I.LimiteFin) {
    premier = A.PremierFixeFin();
    dernier = A.Nombre;
    pos = I.LimiteFin;
  } else {
    premier = A.Premier;
    dernier = A.PremierFixeFin();
    pos = I.LimiteFixe - A.Decalage;
  }
  for (std::int32_t i = std::max(premier, 0); i < dernier; ++i) {
    pos += A.Taille(i) + L;
    // A grid line belongs to the cell before it: with cells of 20 and lines of 1 from 0, position
    // 20 gives cell 0 and 21 gives cell 1.
    if (pos > Position) return i;
  }
  return -1;
}

bool Bloc(const TAxeGrille& A, const TInfosAxe& I, std::int32_t Premier, std::int32_t Dernier,
          std::int32_t& DebutBloc, std::int32_t& FinBloc) {
  if (Premier > Dernier || Premier >= A.Nombre || Dernier < 0) return false;
  Premier = std::max(Premier, 0);
  Dernier = std::min(Dernier, A.Nombre - 1);
  if (EstDefile(A, Premier)) {
    // The part scrolled out of view is cut off; a block lying wholly in it shows nothing.
    if (Premier < A.Premier) {
      if (Dernier < A.Premier) return false;
      Premier = A.Premier;
    }
    if (Premier > I.DerniereVisible + 1) return false;
  }
  if (EstDefile(A, Dernier)) {
    if (Dernier < A.Premier) {
      // Only a block that starts in the fixed cells gets here, so its visible part ends with the
      // last of them.
      Dernier = A.Fixes - 1;
    } else if (Dernier > I.DerniereVisible) {
      const std::int32_t suivante = I.DerniereVisible + 1;
      // The cell cut by the end is included when Debut finds a place for it.
      Dernier = EstDefile(A, suivante) && Debut(A, I, suivante) >= 0 ? suivante : I.DerniereVisible;
    }
  }
  if (Dernier < Premier) return false;
  const std::int32_t debut = Debut(A, I, Premier);
  const std::int32_t debutDernier = Debut(A, I, Dernier);
  if (debut < 0 || debutDernier < 0) return false;
  DebutBloc = debut;
  FinBloc = std::min(debutDernier + A.Taille(Dernier), I.TailleClient) + I.LargeurLigne;
  return FinBloc > DebutBloc;
}

std::int32_t PremierPourDernier(const TAxeGrille& A, const TInfosAxe& I, std::int32_t i,
                                bool SeuilPlusLigne) {
  std::int32_t ligne = Seuil(I, SeuilPlusLigne);
  std::int32_t resultat = i;
  // Walks back from cell i, taking cells while they fit. With a threshold of 100, fixed cells
  // ending at 20 and cells of 30, i = 9 leaves 70, then 40, then 10, which is too little: the
  // result is 8. If cell i alone does not fit, it stays the result.
  for (std::int32_t j = i; j >= A.Fixes; --j) {
    ligne -= A.Taille(j) + I.LargeurLigne;
    if (ligne < I.LimiteFixe) break;
    resultat = j;
  }
  return std::max(resultat, A.Fixes);
}

std::int32_t PremierMaximal(const TAxeGrille& A, const TInfosAxe& I, bool SeuilPlusLigne) {
  // Without scrolled cells there is nothing to walk back from, so the fixed count is the answer.
  if (A.PremierFixeFin() <= A.Fixes) return A.Fixes;
  return PremierPourDernier(A, I, A.PremierFixeFin() - 1, SeuilPlusLigne);
}

}  // namespace zem::ListeGeometrie
