#pragma once
// The meeting session's planning print (print number 8040300): its options
// as the print's settings hold them, the report lines of its pages (the
// teachers of the planning display by blocks of N, each block cut into parts
// of H hours), and what the meetings' boxes write: the lines that fit a box
// of a given length and the lines merged when fewer fit.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"

namespace zem {

inline constexpr std::size_t NombreMaxProfesseursPlanning = 10;

// A report line. Professeurs: the teacher of each teacher column (entry j
// for column j + 1), 0 for an empty column; RangsGroupe: how many teachers
// just before each one in the display share its room.
struct TLignePlanningRencontre {
  std::uint32_t Page = 0;
  std::string Genre;  // up to 10 characters: "Titre", "Professeur", "Salle", "Grille", "Legende" or blank
  std::string Titre;  // up to 255 characters
  std::array<std::uint32_t, NombreMaxProfesseursPlanning> Professeurs{};
  std::array<std::uint32_t, NombreMaxProfesseursPlanning> RangsGroupe{};
};

using TLignesPlanningRencontre = TLignesImpression<TLignePlanningRencontre>;

namespace WinImpPlanningRencontre {

inline constexpr std::int32_t NumeroImpression = 8040300;
inline const std::string GenreTitre = "Titre", GenreProfesseur = "Professeur", GenreSalle = "Salle",
                         GenreGrille = "Grille", GenreLegende = "Legende";
inline constexpr std::size_t CapaciteTitre = 255;
// The time column, tenths of a millimetre.
inline constexpr double LargeurColonneHeures = 100;

struct TOptions {
  std::int32_t NombreProfesseursParPage = 6;
  std::int32_t NombreHeuresParPage = 3;
  bool Desiderata = false;
  bool ClasseEleve = false;
};
// The options' bytes (1004 to 1013 of the record) and back; teachers per
// page outside 1..10 read as 6, hours outside 1..3 as 3.
std::vector<std::uint8_t> OctetsOptions(const TOptions& options);
TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets);

// The hour parts of a session of that length at H hours a part.
int NombreParties(std::int32_t duree, std::int32_t heures);
// The lines a page needs: the title, two blanks, the two heads and the
// grid's first line, and the legend's four lines when it is printed.
int LignesMinimales(bool desiderata);
// The width of each of the N teacher columns: the printable width less
// the time column, shared equally.
double LargeurColonneProfesseur(double largeurImprimable, std::int32_t n);

// The planning's teacher columns, in the display's order: the teacher and
// the number of columns just before it with the same room.
struct TColonnePlanning {
  std::uint32_t Professeur = 0;
  std::uint32_t RangGroupe = 0;
};

// The page title: "Planning de la session", its label, its day and hours.
std::string TexteTitre(std::uint32_t session);

// The pages of those columns for the session, block by block and within a
// block part by part, on pages of L lines; nothing when a page cannot hold
// its header, its grid and its legend (false).
bool RemplirLignes(TLignesPlanningRencontre& lignes, const std::vector<TColonnePlanning>& colonnes,
                   const TOptions& options, bool parSalle, std::uint32_t session);

// This print's wish colours: its own orange and green, the grids' red of
// no meeting; in a black-and-white run the button face, grey and black.
DessinGrilleRencontre::TCouleursVoeux CouleursVoeux(bool noirEtBlanc);

// The text lines that fit a meeting's box of t minutes, a being the hours
// a page shows (one more in landscape).
int NombreLignesBloc(std::int32_t duree, int a);
// The four lines merged when `ecart` (the lines that fit less those
// written) is -1, -2 or -3: the last ones appended after " - ".
void RegrouperLignes(int ecart, std::array<std::string, 4>& lignes);

void Initialiser();

}  // namespace WinImpPlanningRencontre
}  // namespace zem
