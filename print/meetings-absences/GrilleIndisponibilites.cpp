/*
 * Computes the whole grid as plain measures and draws nothing. The session is widened to full
 * hours, which fixes the columns; each column then gets twelve slots, compared with the session's
 * start and end to choose grey, sides and mark.
 */
#include "print/meetings-absences/GrilleIndisponibilites.h"

#include <algorithm>

#include "framework/Times.h"

namespace zem::GrilleIndisponibilites {

TGrille Calculer(std::int32_t debut, std::int32_t duree, double largeur, double hauteur, double largeurEchelle,
                 double hauteurChiffre) {
  TGrille g;
  const std::int32_t fin = debut + std::max(duree, 0);
  // A session from 1050 for 100 minutes ends at 1150: the grid runs from 1020 to 1200, three
  // columns.
  g.PremiereHeure = debut / 60 * 60;
  const std::int32_t derniere = (fin + 59) / 60 * 60;
  g.Heures = std::max(1, (derniere - g.PremiereHeure) / 60);
  const double v = std::min(hauteur / 26, largeur / 60);
  g.Unite = v;
  g.LargeurEchelle = largeurEchelle;
  // At least six columns share the width, so a short session does not stretch them.
  g.LargeurColonne = (largeur - largeurEchelle) / std::max(g.Heures, 6);
  const double C = g.LargeurColonne;
  const double hautHeures = v < hauteurChiffre ? -v : 0;
  for (int j = 0; j < g.Heures; ++j)
    g.LibellesHeures.push_back({TCustomTime::DureeEnChaine(g.PremiereHeure + 60 * j, false, false),
                                largeurEchelle + C * (j + 0.5), hautHeures});
  for (int q = 1; q <= 3; ++q)
    g.Quarts.push_back({std::to_string(15 * q) + " min", largeurEchelle, v + 2 * v * 3 * q});
  for (int j = 0; j < g.Heures; ++j)
    for (int r = 0; r < 12; ++r) {
      TCase c;
      c.Gauche = largeurEchelle + C * j;
      c.Haut = v + 2 * v * r;
      c.Largeur = C;
      c.Hauteur = 2 * v;
      const int quart = r / 3, rang = r % 3 + 1;
      c.Fin = g.PremiereHeure + 60 * j + 15 * quart + 5 * rang;
      c.Cotes = CoteGauche | CoteDroite;
      if (c.Fin == debut) {
        c.Grise = true;
        c.Cotes |= CoteBas;
      } else if (c.Fin == fin) {
        c.Cotes |= CoteBas;
      } else if (c.Fin > debut && c.Fin < fin) {
        // The mark reaches a third of the column each way on the quarters, a fifteenth on the
        // other slots.
        c.DemiTrait = C * (rang == 3 ? 20 : 4) / 60;
      } else {
        c.Grise = true;
        if (c.Fin == fin + 5) c.Cotes |= CoteHaut;
      }
      if (r == 0) c.Cotes |= CoteHaut;
      if (r == 11) c.Cotes |= CoteBas;
      g.Cases.push_back(c);
    }
  return g;
}

}  // namespace zem::GrilleIndisponibilites
