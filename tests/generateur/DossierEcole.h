#pragma once
// A placeable school written as the files of the school bench: the import
// files of its subjects, teachers, rooms, classes, groups (none: a course
// of a group names it with its classes, "G01{C01+C02}", which makes it) and
// courses, and MODELE.tsv with the teachers' unavailabilities and the other
// rules the school sets (half-board, maxima, free days and half-days,
// subject pairs, sites). The grid is the school's (the bench's default one,
// 5 days of 8 places, one an hour, unless its size says otherwise: the
// bench is then told it); every course of the model is a course of its own
// number, a fortnight course "Q" (either half), as the model has it.

#include <string>

#include "tests/generateur/EcolesPlacables.h"

namespace zem::generateur {

// The files written into the folder (made when missing); true when written.
bool EcrireDossierEcole(const TEcolePlacable& ecole, const std::string& dossier);

}  // namespace zem::generateur
