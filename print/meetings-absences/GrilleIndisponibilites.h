#pragma once
// The grid of a meeting session on which a parent or a teacher hatches the
// times he is not available: one column an hour, twelve rows of five
// minutes, the slots outside the session grey. Both information sheets draw
// it from these measures (any unit: the caller's).

#include <cstdint>
#include <string>
#include <vector>

namespace zem::GrilleIndisponibilites {

// Sides of a cell, as the print band's borders take them.
inline constexpr int CoteGauche = 1, CoteBas = 2, CoteDroite = 4, CoteHaut = 8;

struct TCase {
  double Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  std::int32_t Fin = 0;  // the minute the five-minute slot ends
  bool Grise = false;    // outside the session, or its first slot's end
  int Cotes = 0;
  double DemiTrait = 0;  // a centred mark on the bottom side, each way
};
struct TLibelle {
  std::string Texte;
  double X = 0, Y = 0;  // the hours: centre of the top; the quarters: right end and middle
};
struct TGrille {
  double Unite = 0, LargeurEchelle = 0, LargeurColonne = 0;
  int Heures = 0;
  std::int32_t PremiereHeure = 0;  // minutes
  std::vector<TLibelle> LibellesHeures, Quarts;
  std::vector<TCase> Cases;
};

// The grid of a session from `debut` (minutes) for `duree` minutes, in a
// block of that width and height; the left scale as wide as "---50 min---"
// is, the height of a digit to lift the hours when the unit is smaller.
TGrille Calculer(std::int32_t debut, std::int32_t duree, double largeur, double hauteur,
                 double largeurEchelle, double hauteurChiffre);

}  // namespace zem::GrilleIndisponibilites
