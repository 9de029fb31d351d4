#pragma once
// The print of the class councils of the current session (no screen): its
// options, checked where they come from the settings record, and the store
// of its ten list columns, which the user orders, prints or not, and sizes
// in the organiser, kept in a section of the base's ".CFG" file.
//
// The column records are laid out as in the file, 64 bytes: the name, the
// options (bit 0 printed, bit 1 offered: the other way round from the
// column table of the other list prints), the long title, three unused
// bytes, the rank and the width in gauge pixels. The store always holds the
// ten columns, every one offered. Only the printed bit and the rank come
// back from the file: a width or a title read from it would outlive a
// change of language or of paper, so both are taken again from their
// defaults.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

struct TColonneConseil {
  ShortString<30> Nom;
  std::uint8_t Options;
  ShortString<20> TitreLong;
  std::uint8_t NonUtilise[3];
  std::int32_t Rang;
  std::int32_t Largeur;
};
static_assert(sizeof(TColonneConseil) == 64, "a council column is 64 bytes, as in the file");

// The print's options: 0 list, 1 table, 2 convocation; one list per
// teacher; the presidents of a table page; the subjects after each teacher;
// the list's sort column (an index of the catalogue); dates in figures,
// with the day's name; the form of the teachers' names (6 civility, name and
// initial; 7 civility and name; 9 civility, first name and name).
struct TOptionsConseils {
  std::uint8_t ChoixImpression = 0;
  bool UneListeParProf = false;
  std::int32_t NombrePresidentsParPage = 6;
  bool ImprimerMatieres = true;
  std::uint8_t ColonneTri = 1;
  bool DateChiffree = true;
  bool DateAvecJour = false;
  std::uint8_t FormatNomProfesseur = 9;
};

namespace WinImpConseilsListeSessionEtConseil {

inline constexpr std::uint8_t BitImprimee = 1, BitOfferte = 2;
inline constexpr std::size_t NombreColonnes = 10;
inline constexpr std::size_t TailleEnregistrement = 64;

enum TIndiceColonne : std::uint8_t {
  ColCouleur,
  ColClasse,
  ColEtat,
  ColDate,
  ColHeure,
  ColDuree,
  ColCloture,
  ColPresident,
  ColSalle,
  ColProfPrincipal,
};

struct TDefinitionColonne {
  const char* Nom;
  std::int32_t Largeur;
  const char* CleTitreLong;
  // Empty: the long title serves (date, time, duration).
  const char* CleTitreCourt;
};
extern const std::array<TDefinitionColonne, NombreColonnes> Catalogue;

// The catalogue index of a column name; 0 for a name not in it.
std::uint8_t IndiceColonneConseil(std::string_view nom);
// The short title (the long title's key for date, time and duration) and
// the long title's text.
std::string TitreCourt(std::uint8_t indice);
std::string TitreLong(std::uint8_t indice);

// ---- The store (created at the unit's start, one for the program)

void CreerColonnesConseil();
void DetruireColonnesConseil();
void CreerColonnesConseilParDefaut();
void TitrerColonnesConseil();
// Every catalogue column offered and printed, at the rank of its index,
// with its default width.
void ReinitialiserColonnesConseil();
// The ".CFG" section: the count then the records in name order. A file
// before version 11 holds no such section. A read section whose ranks are
// not 1 to 10 each once would misplace columns and widths: the store is
// then reset.
bool EcrireColonnesConseil(std::ostream* flux);
// `version`: that of the file being read.
bool LireColonnesConseil(std::istream* flux, const TypeVersion& version);

// The record of a name (first 30 characters) or of a rank; false when there
// is none. The record is copied out, changed by the caller and saved back.
bool ChercherColonneConseil(std::string_view nom, TColonneConseil& colonne);
bool ChercherColonneConseilParRang(std::int32_t rang, TColonneConseil& colonne);
bool EnregistrerColonneConseil(const TColonneConseil& colonne);
// The records in rank order: every one, or the offered ones printed (or not).
std::vector<TColonneConseil> ColonnesConseilParRang();
std::vector<TColonneConseil> ColonnesConseilOffertes(bool imprimees);
// After the user organised the columns: these names printed in this order
// take ranks 1..d, the other offered columns the following ranks without
// the printed bit, those not offered the last ranks in name order.
void OrdonnerColonnesConseil(const std::vector<std::string>& imprimees);
// The column is offered and printed.
bool ColonneConseilImprimee(std::uint8_t indice);

// ---- Options

// The options in force, read by the rows.
TOptionsConseils& Options();
// Options read from a settings record made safe: a presidents' step
// outside 1..10 (a zero-filled record would make the table's loop endless),
// a layout outside 0..2, a sort column outside 0..9 and a name form other
// than 6, 7 and 9 take their defaults.
TOptionsConseils OptionsValides(TOptionsConseils o);

void Initialiser();
void Finaliser();

}  // namespace WinImpConseilsListeSessionEtConseil
}  // namespace zem
