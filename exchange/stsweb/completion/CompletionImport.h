#pragma once
// What an STS-Web import run does once its record tables are in the base,
// by mode: 1 the new base built from the national layer (its subjects,
// teachers with the details the run kept, classes, groups, courses from the
// services read, principal teachers, forecast structures, services and
// courses), then saved, a private establishment's groups' contract column
// switched on; 2 the same for a second establishment of the current base,
// without forecast, not saved; 3 the base put in correspondence with the
// national layer. Installed as the engine's completion when the module
// starts; mode 4 completes itself in the engine.

#include <functional>

#include "store/ErreurStatut.h"

namespace zem {

class TImportExport;

namespace CompletionImport {

// The completion of the run's mode (1 to 3); an error status undoes the run.
PErreurStatut Completer(TImportExport& importExport);

PErreurStatut ConstruireBase(TImportExport& importExport);
PErreurStatut ImporterDeuxiemeBase(TImportExport& importExport);
PErreurStatut TerminerCorrespondances(TImportExport& importExport);
// The base's courses made from the services read, then completed.
PErreurStatut GenererCours(TImportExport& importExport);
// What follows the courses the import made: every course evaluated again
// and the base marked modified.
void CompleterCours();
// Before a correspondence run's transfer: the national tables it rebuilds
// emptied; the procedure given back puts them back as they were.
std::function<void()> ViderTablesNationales();

void Initialiser();
void Finaliser();

}  // namespace CompletionImport
}  // namespace zem
