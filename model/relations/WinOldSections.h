#pragma once
// What an old-format base file holds after its header, read into the current
// base: the parameter block by the file's version, the single table of
// resources of old files split into the five resource tables, every other
// section in its fixed order through the unit of its table, then the steps
// once every section is read and the conversions by version. Each is a step
// registered with the reader of old files (WinOldFichier) and the lists of
// conversions (WinOldVe) when the unit starts; a section of a part of the
// program not built yet is registered without a reader (see
// docs/placeholders.md).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Version.h"
#include "store/WinOldFichier.h"

namespace zem {

class TFluxFichier;

namespace WinOldSections {

// ---- The old resource table ------------------------------------------------------

inline constexpr std::size_t TailleRessource = 256;
using TRessourceAncienne = std::array<std::uint8_t, TailleRessource>;

// Offsets in the 256-byte record.
inline constexpr std::size_t DecalageGenre = 124;

// The size of a record of the resource table in a file of that version.
std::uint32_t TailleRessourceAncienne(const TypeVersion& v);
// An old record of the file's version brought to the 256-byte layout: its
// fields at their places, what the layout lacks 0 or its default.
TRessourceAncienne DecoderRessourceAncienne(const std::uint8_t* source, const TypeVersion& v);

// Reads the resource table of an old file (each record followed by its two
// arrays of one cell per place of the week) and, when asked, turns each
// record into a teacher, group, class, part of class or room of the current
// base, recording the record that stands for its place in the table.
void LireRessourcesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool convertir);

// A room name made unique: kept up to 15 characters; longer, its first 15,
// then its first 13 followed by 00, 01 ... 99 while a room of that name
// exists (the last candidate kept when all are taken).
void RendreNomSalleUnique(std::string& nom);

// The parameter block of an old file into the current base's parameters.
void LireParametresAncienFormat(WinOldFichier::TLectureAncienne& lecture);

// The last step of an old-format read: the course links checked with
// correction and without messages.
void TerminerLectureAncienFormat();

// The copy of a resource of the old file, given by its place in the file's
// resource table (0: none): a teacher, a class, or any resource with its
// genre (false: none).
std::uint32_t ProfesseurDeRessourceAncienne(std::uint32_t rang);
std::uint32_t ClasseDeRessourceAncienne(std::uint32_t rang);
bool RessourceAncienne(std::uint32_t rang, std::uint8_t& genre, std::uint32_t& numero);

// What the GEP exchange reads of an old file: the GEP structures' header
// before the sections, and the GEP tables with their counts at their place
// among the sections. Absent, the header is passed over and the tables'
// place holds nothing.
struct TServices {
  std::function<void(TFluxFichier& flux, const TypeVersion& version)> LireEnTeteGEP;
  std::function<void(TFluxFichier& flux, const TypeVersion& version)> LireTablesGEP;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinOldSections
}  // namespace zem
