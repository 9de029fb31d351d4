/*
 * Adds, removes and lays out ranges of places with inclusive bounds, reaching the table through
 * its three callbacks and keeping no state. Plages returns a vector by value, so a loop walks a
 * snapshot while the table changes, and is left after the first range altered. PourLeRectangle
 * yields bounds in the form that Ajouter and Retirer take.
 */
#include "model/councils/PlagesDePlaces.h"

#include <algorithm>

namespace zem::PlagesDePlaces {

void Ajouter(const TTablePlages& t, std::uint64_t debut, std::uint64_t fin) {
  std::uint64_t a = debut, c = fin;
  for (;;) {
    bool recommencer = false;
    for (const TPlage& p : t.Plages()) {
      if (c >= p.Debut && a <= p.Fin) {
        // Overlap: the union, unless the range holds it already.
        if (a >= p.Debut && c <= p.Fin) return;
        a = std::min(a, p.Debut);
        c = std::max(c, p.Fin);
      } else if (c + 1 == p.Debut || a == p.Fin + 1) {
        // Adjacent: joined.
        if (a == p.Fin + 1)
          a = p.Debut;
        else
          c = p.Fin;
      } else {
        continue;
      }
      // The grown range may now reach others, so the list is read again: with 0-4 and 10-14 held,
      // adding 5-9 grows to 0-9, then 0-14.
      t.Supprimer(p.Numero);
      recommencer = true;
      break;
    }
    if (!recommencer) break;
  }
  t.Creer(a, c);
}

void Retirer(const TTablePlages& t, std::uint64_t debut, std::uint64_t fin) {
  for (const TPlage& p : t.Plages()) {
    if (fin < p.Debut || p.Fin < debut) continue;
    t.Supprimer(p.Numero);
    // What stays of the range is made again; what the removal covers beyond
    // it is removed from the other ranges.
    if (debut > p.Debut) t.Creer(p.Debut, debut - 1);
    if (fin < p.Fin) t.Creer(fin + 1, p.Fin);
    // With 10-14 and 20-29 held, removing 5-25 deletes 10-14, then recurses on 5-9 and 15-25; the
    // latter leaves 26-29.
    if (debut < p.Debut) Retirer(t, debut, p.Debut - 1);
    if (p.Fin < fin) Retirer(t, p.Fin + 1, fin);
    return;
  }
}

void PourLeRectangle(const TRectangle& r, std::uint32_t p,
                     const std::function<void(std::uint64_t debut, std::uint64_t fin)>& faire) {
  const std::uint64_t P = p;
  // With 10 places a day, days 2 to 3 in full give 20-39; their places 4 to 6 give 24-26 and
  // 34-36.
  if (r.Haut == 0 && static_cast<std::uint64_t>(r.Bas) + 1 == P) {
    faire(r.Gauche * P, r.Droite * P + r.Bas);
    return;
  }
  if (r.Droite < r.Gauche) return;
  for (std::uint64_t d = r.Gauche; d <= r.Droite; ++d) faire(r.Haut + d * P, r.Bas + d * P);
}

TRectangle RectangleEntre(int jour1, int place1, int jour2, int place2) {
  const auto u = [](int v) { return static_cast<std::uint32_t>(std::max(v, 0)); };
  return {u(std::min(jour1, jour2)), u(std::min(place1, place2)), u(std::max(jour1, jour2)),
          u(std::max(place1, place2))};
}

}  // namespace zem::PlagesDePlaces
