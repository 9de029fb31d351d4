#pragma once
// Ranges of session places kept disjoint and not adjacent, as the council
// and participant unavailabilities hold them: a range added is joined to
// those it overlaps or touches; a range taken out cuts or splits them. The
// table gives its ranges (in order of their ends), the deletion of one and
// the creation of a new one.

#include <cstdint>
#include <functional>
#include <vector>

namespace zem::PlagesDePlaces {

struct TPlage {
  std::uint32_t Numero;
  std::uint64_t Debut, Fin;
};

struct TTablePlages {
  std::function<std::vector<TPlage>()> Plages;
  std::function<void(std::uint32_t numero)> Supprimer;
  std::function<void(std::uint64_t debut, std::uint64_t fin)> Creer;
};

void Ajouter(const TTablePlages& t, std::uint64_t debut, std::uint64_t fin);
void Retirer(const TTablePlages& t, std::uint64_t debut, std::uint64_t fin);

// A selection of a grid of days by places of the day: days Gauche to
// Droite, places Haut to Bas of each day. With P places per day: the whole
// days as one range, otherwise one range per day.
struct TRectangle {
  std::uint32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  bool Contient(int jour, int place) const {
    return jour >= 0 && place >= 0 && static_cast<std::uint32_t>(jour) >= Gauche &&
           static_cast<std::uint32_t>(jour) <= Droite && static_cast<std::uint32_t>(place) >= Haut &&
           static_cast<std::uint32_t>(place) <= Bas;
  }
};
// The rectangle a drag spans from one cell (day, place) to another, in
// whichever direction it went (cells from 0).
TRectangle RectangleEntre(int jour1, int place1, int jour2, int place2);
void PourLeRectangle(const TRectangle& r, std::uint32_t p,
                     const std::function<void(std::uint64_t debut, std::uint64_t fin)>& faire);

}  // namespace zem::PlagesDePlaces
