#pragma once
// The disciplinary poles list and the planning of a pole's teachers.
//
// The list has one row per pole, sorted by its label or by its
// coordinator's name (the poles without coordinator first, ties in the
// order of the poles' identifiers). The pole of an empty label that every
// base holds always comes first and is never shown: display row r stands
// for row r + 1. The pole chosen in the list is
// WinPoleDisciplinaire::PoleDisciplinaireSelectionne.
//
// The planning shows the pole's teachers one row each, in name order, over
// a range of worked days: each day's places side by side, the day's long
// name over the middle of its places.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TLignePole {
  std::uint32_t Pole = 0;
  std::uint32_t RangPole = 0;          // in the poles' label order
  std::uint32_t RangCoordinateur = 0;  // in the teachers' name order; 0 none
  std::int32_t CleTri = 0;
};

namespace WinAffPoleDisciplinaire {

// The sort columns: 1 the label, 2 the coordinator.
inline constexpr std::uint8_t ColonneLibelle = 1, ColonneCoordinateur = 2;

// The rows rebuilt (poles visited in identifier order), sorted by the column.
void ConstruireListePoles(std::uint8_t colonne);
void DetruireListePoles();
// The rows' keys set from the column and the rows sorted again; another
// column changes nothing.
void TrierListePoles(std::uint8_t colonne);
// The rows shown (every row but the first).
std::size_t NombreLignes();
// The row shown at display row `ligne` (from 1); null past them.
const TLignePole* Ligne(std::size_t ligne);
// The display row of a pole; 0 when it is not shown.
std::size_t LigneDuPole(std::uint32_t pole);

// ---- Edits (refusals answer false and change nothing)

// A pole of that label (trimmed, cut to 30 characters), made the chosen
// pole; false when the label is taken (case ignored).
bool CreerPole(const std::string& libelle);
// The pole renamed; false when the label is taken by another pole.
bool ModifierLibellePole(std::uint32_t pole, const std::string& libelle);
// The coordinator chosen (0: none); a real teacher also joins the pole.
bool ChoisirCoordinateur(std::uint32_t pole, std::uint32_t professeur);
// The pole deleted with its teacher links; the chosen pole becomes none
// when it was that one.
bool SupprimerPole(std::uint32_t pole);
// The pole's teachers become exactly those given (the default teacher never
// joins). When the coordinator is no longer among them, the default teacher
// coordinates the pole: true then (the lists are to be refreshed). A pole
// without coordinator keeps none.
bool DefinirProfesseursDuPole(std::uint32_t pole, const std::vector<std::uint32_t>& professeurs);
// The pole's teachers in name order.
std::vector<std::uint32_t> ProfesseursDuPole(std::uint32_t pole);
std::string LibellePole(std::uint32_t pole);

// ---- The planning of a pole

// The range of worked days shown (from 0) and how many are visible at once.
struct TJoursPole {
  int Premier = 0, Dernier = 4, Nombre = 5;
};
inline TJoursPole JoursPole;
// The range back to the base's whole week: 0, days per week - 1, days per
// week (5 and 6 without days per week).
void ReinitialiserPlanningPole();
// The first day chosen after the last moves the last to it; the last before
// the first moves the first to it.
void ChangerPremierJour(TJoursPole& jours, int premier);
void ChangerDernierJour(TJoursPole& jours, int dernier);

struct TDispositionPlanning {
  int Colonnes = 0, ColonnesVisibles = 0;
  int Lignes = 0, LignesVisibles = 0;
};
// The grid's columns for the days and places per day, its rows for the
// teachers and the grid's height in pixels.
TDispositionPlanning DispositionPlanning(const TJoursPole& jours, int placesParJour,
                                         int professeurs, int hauteurGrille);
// The rows visible: 12 up to 11 rows, else the rows while they fit in the
// height (25 pixels each), else as many as fit.
int LignesVisibles(int lignes, int hauteurGrille);
// The title of column c (from 0): the worked day's long name over the middle
// place of its day, else empty.
std::string TitreColonne(int colonne, int premierJour, int placesParJour);

void Initialiser();
void Finaliser();

}  // namespace WinAffPoleDisciplinaire
}  // namespace zem
