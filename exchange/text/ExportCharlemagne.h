#pragma once
// The text base that the school-administration product Charlemagne imports:
// the teachers, classes, groups, parts of classes and subjects that have
// courses in a period, the establishment, the A/B kind of each week, the
// public holidays and one line per course, teacher and class. Sections are a
// title line then their lines; fields are separated by a tab, lines end with
// CR LF. A tab or a line end inside a value is written as a blank, so that
// no value shifts the fields of its line.
//
// These routines belong to the export of lists (unit WinExpor); they work on
// the base after the marks product's preparation, inside the snapshot that
// the export driver holds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// A text file written for one generation: created empty, then given its
// lines in one pass.
class TFichierExportTXT {
 public:
  explicit TFichierExportTXT(std::string nom) : nom_(std::move(nom)) {}
  // The file created empty; false when it cannot be.
  bool Creer();
  // The lines appended, each followed by CR LF, the file opened once; false
  // at the first line that cannot be written (the rest is not tried).
  bool AjouterLignes(const std::vector<std::string>& lignes);
  bool AjouterLigne(std::string_view ligne) { return AjouterLignes({std::string(ligne)}); }
  const std::string& Nom() const { return nom_; }

 private:
  std::string nom_;
};

namespace WinExpor {

// The file made for the period (its record number): created empty, the
// lines built under the wait window, then written. A file that cannot be
// created shows "Nom de fichier incorrect." and nothing is generated; a
// line that cannot be written shows "Ecriture du fichier impossible." once
// and ends the writing. False on either.
bool GenererBaseCharlemagne(const std::string& fichier, std::uint32_t periode);
// The lines of the file, without their line ends: the preparation run, the
// sections built, the courses compacted back and the displayed domain
// computed again. Each step first gives the key of its progress text.
std::vector<std::string> ConstruireBaseCharlemagne(std::uint32_t periode,
                                                   const std::function<void(const char* cle)>& etape = {});
// The current course goes to the file: visible, a teaching course, not a
// parent, placed, and not one the preparation distributed.
bool CoursCourantExportable();

// A start time "HHMM" from a place label ("08h30", "8h30"): its hours and
// minutes, two digits each; empty when the label holds no time.
std::string HeureCharlemagne(std::string_view libelle);
// The time that many minutes later, hours not wrapped at 24; empty for an
// empty start.
std::string HeureFinCharlemagne(const std::string& debut, std::int64_t minutes);

void InitialiserCharlemagne();

}  // namespace WinExpor
}  // namespace zem
