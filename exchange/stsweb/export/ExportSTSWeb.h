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
  // The export wizard of the run with the wizard, shown modally for the
  // driver; it runs the checks page by page and writes the file. None:
  // nothing is checked nor exported.
  std::function<void(TImportExport& importExport)> Assistant;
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
// The base made ready before the checks: the courses to export listed, the
// courses a mode distributes split into a child per teacher (taken back at
// the end of the run), the students' groups of the courses identified, the
// head counts computed and the national correspondences brought up to date.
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
// ---- The checks of the current course (positions of the other tables kept)

// The course has a class or a part of class.
bool CoursCourantAvecDivision();
// True when the weighting of one of the course's teachers (or the course's
// own without teacher) is 0 (probleme 1, bit 4) or does not come from
// STS-Web (probleme 2, bit 1).
bool VerifierPonderationCours(TImportExport& importExport, int& probleme);
// The course has exactly one group, and one of that group's classes or
// parts as well.
bool GroupeUniqueAvecComposanteDansCours();
// A course of several teachers goes to STS-Web as co-teaching: one room at
// most, a co-teaching modality, one class or part (unless its group with
// one of its components), no precision, no distribution mode, and either
// no teacher with a subject of his own or each with his own subject
// (matieresParProfesseur).
bool CoursMultiProfesseursExportable(TImportExport& importExport, bool avecControleGroupe,
                                     bool& matieresParProfesseur);
// The course of the establishment whose subject does not conform to the
// formations of its classes (bit 0).
bool CoursNonConformeMEF(TImportExport& importExport);
// 0 nothing to report, 1 not transferable, 2 a weighting of 0 (left out).
int EtatExportCours(TImportExport& importExport, bool avecFiltre);

// The current group's contract against the national divisions of its
// classes: false when they agree, or when the group could be given theirs;
// true when no contract of theirs can be given (or the change failed).
bool ContratGroupeNonConforme(TImportExport& importExport, bool avecFiltre);

// The code the STS-Web rules make of a group's name: accents dropped,
// spaces reduced to one, only letters, digits, space, "-" and "_" kept,
// upper-cased.
std::string BaseCodeGroupeSTS(const std::string& nom);

void Initialiser();

// ---- The checks of the current subject, teacher and class (positions kept)

// The national subject of the current subject for the establishment (0
// none); false only for a subject the export takes that has none.
bool MatiereConforme(TImportExport& importExport, std::uint32_t& matiereSTS);
// The national teacher of the current teacher for the establishment (0
// none); with the filter a teacher the export does not take conforms.
bool ProfesseurConforme(TImportExport& importExport, bool avecFiltre, std::uint32_t& professeurSTS);
// The national division of the current class (0 none); with the filter a
// class the export does not take conforms, and so does a class of another
// establishment.
bool ClasseConforme(TImportExport& importExport, bool avecFiltre, std::uint32_t& divisionSTS);

}  // namespace zem::ExportSTSWeb
