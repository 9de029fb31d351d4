#pragma once
// The text files a school hands to the import of lists, written from the
// current base (a generated school): subjects, teachers, groups, classes,
// rooms, courses, students with their two guardians and formations with
// their subjects, each under the name the import offers for its kind
// ("EXP_MAT.TXT"...), tab-separated, resources joined by "+", in the
// program's code page, CR LF after every row. Column c of a file holds the
// field of import index c of its kind, as the import's default mapping
// reads it, so that a user imports each file without choosing a column.
//
// Groups and classes are numbered rows N, each followed by rows N.M: a
// class's parts, written "<class> <partition> part", or a group's classes
// and parts. A course is one row: its teachers, its classes, groups and
// parts, its rooms, its subject by code and label, and a placed weekly course
// its day and the time its place starts; a séance of a complex course is left
// to its parent.

#include <string>
#include <vector>

namespace zem::generateur {

// The files, in the order of the kinds of the import (subjects 0 ...
// formations 7).
std::vector<std::string> FichiersImport();

// Writes the eight files into the folder (created when missing); false and
// the reason in `erreur` when one cannot be written.
bool EcrireFichiersImport(const std::string& dossier, std::string* erreur = nullptr);

}  // namespace zem::generateur
