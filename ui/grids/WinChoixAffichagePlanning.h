#pragma once
// What the course blocks of the timetable grids and plannings write, for
// each kind of resource shown (0 teachers, 1 groups, 2 classes and parts of
// classes, 4 rooms): which information lines (0 subject, 1 teacher, 2 class,
// 3 group, 4 room, 5 site, 6 weighting, 7 alternation, 8 course label) are
// shown, and in which order.
//
// The choices are a record store of 29 records (one per kind and
// information the kind may show), with two unique indexes: (kind,
// information) and (kind, order). They are the user's: kept in their section
// of the base's ".CFG" file, their defaults (every information shown, in the
// order of the codes) whenever the file does not give them whole.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace zem {

struct TChoixAffichage {
  std::uint8_t Genre;        // 0, 1, 2 or 4
  std::uint8_t Information;  // 0 to 8
  std::uint8_t Affiche;      // 1 shown, 0 not
  std::uint8_t Reserve;
  std::int32_t Ordre;  // from 1 within the kind
};
static_assert(sizeof(TChoixAffichage) == 8);

namespace WinChoixAffichagePlanning {

inline constexpr std::uint32_t IndexInformation = 1;  // (kind, information)
inline constexpr std::uint32_t IndexOrdre = 2;        // (kind, order)
inline constexpr std::size_t NombreChoix = 29;

// The information codes.
inline constexpr std::uint8_t InfoMatiere = 0, InfoProfesseur = 1, InfoClasse = 2, InfoGroupe = 3,
                              InfoSalle = 4, InfoSite = 5, InfoPonderation = 6, InfoAlternance = 7,
                              InfoLibelleCours = 8;
inline constexpr std::uint8_t NombreInformations = 9;

// The information codes a kind may show, in their default order (none for
// another kind).
const std::vector<std::uint8_t>& InformationsDuGenre(std::uint8_t genre);

// The store: its buffer is its current record (nil before the unit starts).
TChoixAffichage* ChoixAffichagePlanning();
// The store made again with its 29 default records (every information
// shown, ordered by code within each kind).
void ChoixParDefaut();
// The record of the kind at that order made current; false when none.
bool AllerAuGenre(std::uint8_t genre, std::int32_t ordre);
// The information codes of a kind in the store's order, the shown ones only
// (the position of the store kept).
std::vector<std::uint8_t> InformationsAffichees(std::uint8_t genre);
// The shown flag of an information of a kind (false for none).
bool InformationAffichee(std::uint8_t genre, std::uint8_t information);

// The texts of the names.
std::string NomGenre(std::uint8_t genre);
std::string NomInformation(std::uint8_t code);

// The blocks of the choices take the colour of the course's site rather
// than of its subject, for the teachers, the groups, and the classes (parts
// follow their classes): set by the display-choice dialog.
inline std::array<bool, 3> CouleursParSite{};
void ReinitialiserCouleursParSite();

// Their section of the ".CFG" file: one block of the 29 records in (kind,
// order) order, each as its 8 bytes (kind, information, shown, 0, order in
// 32 bits, little-endian). A block of another length ends the reading of
// the file; a block whose records are not those of a store (a kind or an
// information out of range, a key twice) gives the defaults.
bool LireSection(std::istream& flux);
bool EcrireSection(std::ostream& flux);

void Initialiser();
void Finaliser();

}  // namespace WinChoixAffichagePlanning
}  // namespace zem
