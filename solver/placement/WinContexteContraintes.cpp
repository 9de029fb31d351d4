/*
 * Overwrites one evaluation context with another's state, field by field, as the class deletes its
 * copy operations.
 */
#include "solver/placement/WinContexteContraintes.h"

namespace zem {

void TContexteContraintes::Copier(const TContexteContraintes& autre) {
  // Taken without the mask of DefinirRaisonsAssouplies: never-relaxed reasons stay out only if the
  // source excludes them.
  RaisonsAssouplies = autre.RaisonsAssouplies;
  Geometrie = autre.Geometrie;
  Drapeaux = autre.Drapeaux;
  Cours = autre.Cours;
  Duree = autre.Duree;
  NonUrgence = autre.NonUrgence;
  PlaceEvaluee = autre.PlaceEvaluee;
  GenreRemplace = autre.GenreRemplace;
  RessourceRemplacee = autre.RessourceRemplacee;
  Genre = autre.Genre;
  Ressource = autre.Ressource;
}

}  // namespace zem
