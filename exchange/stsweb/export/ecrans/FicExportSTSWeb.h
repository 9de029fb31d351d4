#pragma once
// The export of the timetable back to STS-Web without the wizard, from the
// menu: the run of the engine, and the common export window in its SCONET
// mode given to the run as its choice of the file.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ImportExport.h"

namespace zem::FicExportSTSWeb {

// The export window for the run: the file proposed, the run's
// establishment and its option of courses that do not conform; true when
// it was closed by Exporter, with the file typed (the option as the box
// left it).
bool ChoisirFichier(TImportExport& importExport, std::string& fichier);

// The menu's export run of that mode (9 without the wizard): the
// establishment of the item when it names one of the base, else the main
// one.
void Exporter(std::uint8_t mode, std::int32_t etablissement);

void Initialiser();
void Finaliser();

}  // namespace zem::FicExportSTSWeb
