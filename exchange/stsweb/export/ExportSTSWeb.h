#pragma once
// The export of the timetable of one establishment back to STS-Web as an
// XML file: the checks of the data before anything is prepared, the
// preparation of the export tables from the base, the writing, the codes
// given to groups STS-Web would refuse, the file name proposed and the
// warnings at the end. The run without the wizard reaches the export
// window through a procedure the screens install.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/stsweb/ImportExport.h"
#include "store/ErreurStatut.h"

namespace zem::ExportSTSWeb {

struct TServices {
  // The export window of the run without wizard: true when it was closed
  // by its export button, with the file chosen. None: nothing is exported.
  std::function<bool(TImportExport& importExport, std::string& fichier)> ChoisirFichier;
};
inline TServices Services;

// One export run of an establishment (mode 9, without wizard); always true.
bool Exporter(TImportExport& importExport, std::uint8_t source, std::uint8_t mode,
              std::uint32_t etablissement);
// The checks, the preparation of the base, the window, the file and the
// warnings; the status of a failure already shown to the user.
PErreurStatut ExporterSTS(TImportExport& importExport);
// The export tables prepared from the base and the file written; no file
// is written when anything failed, and the failure is shown.
PErreurStatut ExporterFichier(TImportExport& importExport, const std::string& fichier);
// The base's national correspondences brought up to date before the checks.
void PreparerExportBase(TImportExport& importExport);
PErreurStatut PreparerTables(TImportExport& importExport);
PErreurStatut CompleterTables(TImportExport& importExport);

// "ZEM_vers_STS_<RNE>_<year>.xml" in the folder of the last export of the
// establishment when it still exists, else in the base's folder.
std::string NomFichierParDefaut(TImportExport& importExport);
// The name of the Session value that keeps the folder of the last export.
std::string NomValeurDernierExport(const std::string& numeroRNE);

// The year and the national number of the establishment against those of
// the STS-Web data imported; false with the message when either differs.
bool VerifierDonneesSTS(TImportExport& importExport, std::string& message);
// Every national subject of the establishment has a code of 6 characters.
bool MatieresSTSValides(TImportExport& importExport);
// The final messages of the checks that failed during the run.
void AfficherAvertissementsControles(TImportExport& importExport, bool silencieux);

// The STS-Web code of the current group, noted in the run's
// correspondences: the national group's name when the group is linked to
// one, else the group's name made acceptable and unique. True when the
// name is used unchanged. When no code is left, false with the error.
bool CodeGroupeSTS(TImportExport& importExport, bool avecFiltre, std::uint32_t& groupeSTS,
                   PErreurStatut& statut);
// The code the STS-Web rules make of a group's name: accents dropped,
// spaces reduced to one, only letters, digits, space, "-" and "_" kept,
// upper-cased.
std::string BaseCodeGroupeSTS(const std::string& nom);

void Initialiser();

}  // namespace zem::ExportSTSWeb
