#pragma once
// The two steps every opening and closing of a base goes through: loading
// (the tables prepared, the base file read under a wait window, then the
// base's ".CFG" file) and closing (the ".CFG" file written, then the caller's
// clean-up); and the reading and writing of the ".CFG" file.
//
// The ".CFG" file is written as the base is: a work file put on disk, then
// renamed over the previous one, so that the name always holds a whole file;
// a failed write leaves the previous file untouched and says so.

#include <functional>
#include <string>

namespace zem::NetConne {

using TProcedure = std::function<void()>;

// Loads the current base: true unless its file could not be read. Runs only
// while NetBases::LectureEnCours is set and a preparation is given; the wait
// text given replaces the reading text. Records of the file that could not
// be kept are reported to the user.
bool ConnecterEtCharger(const TProcedure& preparation, const std::string& texteAttente = "");
// Closes the loaded base: the ".CFG" file is written when the base was read
// and is being closed in modification mode, then the clean-up runs.
void DeconnecterEtFermer(const TProcedure& nettoyage);
// Reads the current base's file into its tables; the outcome is left in
// NetBase::EchecLecture.
void LireBaseCourante();
// Tells the user the records of the current base's last read that the
// tables could not keep, or that its conversion deleted (nothing when none);
// a conversion's report says that the converted base lacks them.
void SignalerPertes(bool conversion = false);
// Reads the current base's ".CFG" file through the configuration hooks.
void LireConfigurationBase();
// Writes the current base's ".CFG" file through the configuration hook.
void EcrireConfigurationBase();
// The ".CFG" file of a base file (an existing file keeps its spelling).
std::string NomConfiguration(const std::string& nomBase);

void Initialiser();

}  // namespace zem::NetConne
