#pragma once
// A placeable school written as the files of the school bench: the import
// files of its subjects, teachers, rooms, classes, groups (none) and
// courses, and MODELE.tsv with the teachers' unavailabilities and the other
// rules the school sets (half-board, maxima, free days and half-days,
// subject pairs, sites). The grid is
// the bench's default one (5 days of 8 places, one an hour); every course
// of the model is a course of its own number, a fortnight course "Q" (either
// half), as the model has it.

#include <string>

#include "tests/generateur/EcolesPlacables.h"

namespace zem::generateur {

// The files written into the folder (made when missing); true when written.
bool EcrireDossierEcole(const TEcolePlacable& ecole, const std::string& dossier);

}  // namespace zem::generateur
