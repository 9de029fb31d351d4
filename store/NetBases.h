#pragma once
// The current base file, the process-wide flags of a base's life, and the
// files of a base on disk: deleting a base with its companions, copying a file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zem::NetBases {

// The full path of the current base file (with its extension); empty at start.
inline std::string FichierCourant;
// The extensions under which the files of a base exist, the base file first.
inline constexpr std::array<const char*, 4> Extensions = {".ZEM", ".USR", ".CMP", ".CMF"};
// True while no base is loaded or while one is being read, created or saved:
// changes of records do not mark the base modified meanwhile.
inline bool LectureEnCours = true;
// True while a new base is being created.
inline bool CreationNouvelleBase = false;
// True while a base of an older version is being read.
inline bool BaseAncienne = false;
// True while a file of the old format is being read.
inline bool LectureAncienFormat = false;
// True while a base is being closed.
inline bool FermetureEnCours = false;
// True while a base is opened in repair mode: some tables mend what they
// read.
inline bool LectureEnReparation = false;

// FichierCourant := the full path of the name (completed with the current
// folder when it has none); true.
bool DefinirNomFichier(std::string_view nomFichier);
// The companions of a base beside it: its users' settings and its print
// settings. No other file is a companion, whatever its name.
inline constexpr std::array<const char*, 2> ExtensionsCompagnons = {".CFG", ".Imp"};
// Deletes the companions of a base in its folder: the files of the base's
// name with the extensions of the companions (names compared case ignored),
// the ".CFG" file only when asked. Files that cannot be deleted are left.
void SupprimerCompagnons(std::string_view nomBase, bool avecConfiguration = true);
// Deletes the base under its four extensions in order (every spelling of
// each, case ignored), then its companions; false at the first file that
// cannot be deleted (the companions are then left).
bool SupprimerBase(std::string_view nomBase);
// Copies a file. Without the overwrite flag an existing destination makes the
// copy fail; the destination is never left half written.
bool CopierFichier(std::string_view source, std::string_view destination, bool ecraser);
// Called by the record units around every change of a store; they do nothing.
void DebutModification(std::int32_t, std::int32_t);
void FinModification(std::int32_t);

// Start of the unit: the flags as at start-up.
void Initialiser();

}  // namespace zem::NetBases
