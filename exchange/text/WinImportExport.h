#pragma once
// What the import and the export of lists share: the catalogue of the
// fields they know, kind by kind, and the user's last choices for both,
// kept with the base's user settings (the ".CFG" file).
//
// Every field has a number (its field identifier, 1 to 168), a long and a
// short caption (translation keys) and, for the kinds that can be imported,
// a place in the list of importable fields of its kind (its import index,
// from 1). The import's column mapping and the export's column order speak
// in these indexes.
//
// The choices (TParametresImportExport) are one block of 600 bytes of the
// ".CFG" file, little-endian, at these offsets:
//
//     0  3 x int16   subjects        336  first line holds field names (byte)
//     6  40 x int16  teachers        337  complex courses deployed (byte)
//    86  5 x int16   groups          338  full names of groups and parts (byte)
//    96  7 x int16   classes         339  file kind: 0 dBase, 1 fixed width, 2 separated
//   110  6 x int16   rooms           340  folder of the last import (1 + 255)
//   122  16 x int16  courses         596  field separator (a character; 0 none)
//   154  50 x int16  students        597  separator of several resources (1 + 2)
//   254  16 x int16  formations
//   286  14 x int16  services by discipline
//   314  11 x int16  services by class
//
// Element i - 1 of a kind's array belongs to import index i and holds the
// file column (from 1) that field takes, 0 when it is not imported; the
// export keeps its column order in the same arrays. Older ".CFG" files hold
// shorter blocks (518, 522, 544 and 554 bytes), read in their layouts and
// brought to the current numbering; bases of the old format hold one of
// four layouts of their own (LireParametresAncienFormat).

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

class TFluxFichier;

// The kinds of data of the import and the export (a byte; every routine
// masks it with 0x7F).
enum TypeDonneesImportExport : std::uint8_t {
  TdMatieres = 0,
  TdProfesseurs = 1,
  TdGroupes = 2,
  TdClasses = 3,
  TdSalles = 4,
  TdCours = 5,
  TdEleves = 6,
  TdMefs = 7,
};

struct TParametresImportExport {
  std::array<std::int16_t, 3> OrdreMatieres;
  std::array<std::int16_t, 40> OrdreProfesseurs;
  std::array<std::int16_t, 5> OrdreGroupes;
  std::array<std::int16_t, 7> OrdreClasses;
  std::array<std::int16_t, 6> OrdreSalles;
  std::array<std::int16_t, 16> OrdreCours;
  std::array<std::int16_t, 50> OrdreEleves;
  std::array<std::int16_t, 16> OrdreMefs;
  std::array<std::int16_t, 14> OrdreServicesDiscipline;
  std::array<std::int16_t, 11> OrdreServicesDiplome;
  std::uint8_t PremiereLigneNomsDeChamps;
  std::uint8_t CoursDeployes;
  std::uint8_t NomsComplets;
  std::uint8_t TypeFichier;  // 0 dBase, 1 fixed width, 2 separated text
  ShortString<255> DossierImport;
  std::uint8_t SeparateurChamps;  // 9 tab, 32 space, 59 semicolon...; 0 none
  ShortString<2> SeparateurRessources;
};

namespace WinImportExport {

inline constexpr std::uint32_t TailleParametres = 600;
// The field identifiers run from 1 to this bound (0 is no field).
inline constexpr int NombreIdentifiants = 169;
// The nine kinds of the list export: the eight kinds of data but the
// formations, then the services by discipline and by class.
inline constexpr int NombreGenresExport = 9;

// ---- The catalogue

// The kind shown at a position of the wizard's list: 0 to 5 the same
// number, 6 the formations, 7 the students, anything else 0.
std::uint8_t GenreDeLIndex(int position);
// The field identifier of an import index of a kind; 0 for index 0, an
// index past the kind's list or a kind that is not imported.
int IdChamp(std::uint8_t genre, int index);
// The import index of a field of a kind (the inverse of IdChamp); 0 for
// identifier 0 and for a field the kind does not import.
int IndexChamp(std::uint8_t genre, int id);
// The column held for an import index (element index - 1; 0 outside the
// array).
int ColonneDuChamp(std::span<const std::int16_t> colonnes, int index);
// The smallest import index (1 to the array's size) whose element holds the
// column; 0 when none does.
int ChampDeLaColonne(std::span<const std::int16_t> colonnes, int colonne);
// The long (court false) or short caption of a field, translated when the
// unit started; empty outside 1..168.
std::string LibelleChamp(int id, bool court);
// The caption keys of a field (for the tests of the catalogue).
const char* CleLibelleChamp(int id, bool court);

// The column captions of a kind of the list export, in their order.
const std::vector<std::string>& LibellesExport(int genreExport);
// Fills the nine arrays of export captions (the import and export windows
// call it when they are made). The separator of several resources the user
// chose is kept.
void InitialiserLibellesExport();

// ---- The choices

// The one record of the program.
TParametresImportExport& ParametresImportExport();
// A kind's column array in the record (empty for another kind).
std::span<std::int16_t> ColonnesDuGenre(std::uint8_t genre);
// Field i in column i everywhere, the option bytes 0, separated text, no
// folder, the tab, and "+" between several resources.
void ParametresParDefaut();
// The 600 bytes as they stand, as one block of the ".CFG" file; true when
// written.
bool EcrireParametres(std::ostream& flux);
// The block of a ".CFG" file: the record zero-filled, then the block read
// in the layout of its size (600, or an older 518, 522, 544 or 554 bytes).
// A block of another size is not this one (a file written without these
// settings): the defaults are taken and that block is left to the next
// setting. False when the block is short or cannot be read.
bool LireParametres(std::istream& flux);
// The record as the block of a ".CFG" file holds it (current layout).
std::array<std::uint8_t, TailleParametres> OctetsParametres(const TParametresImportExport& p);
// The block of a base of the old format, in the layout of that base's
// version, over the defaults the caller set (bases from version 10 on hold
// none: nothing is read). Raises the read error of old bases on a short
// read.
void LireParametresAncienFormat(TFluxFichier& flux, const TypeVersion& version);

// ---- The preview store of the export: records of one line of at most
// 3000 characters and a zero byte, no key.
inline constexpr std::uint32_t TailleLigneApercu = 3001;
void CreerTableApercuExport();
void DetruireTableApercuExport();
void* TableApercuExport();

void Initialiser();
void Finaliser();

}  // namespace WinImportExport
}  // namespace zem
