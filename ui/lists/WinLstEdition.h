#pragma once
// The reference lists of the small editing window opened from the choosers
// and the students' identity sheet: the nomenclatures of the teachers'
// details (grades, assignment and service modalities, functions, support
// natures, establishment types, statuses, establishments of the service
// statements) and of the students' identity (places, countries, formations,
// regimes, exit regimes). Each is a list kind of the parameter lists'
// mechanism (WinPrApp), numbered GenreEdition(kind).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/lists/WinPrApp.h"

namespace zem::WinLstEdition {

// The kinds of the window (GenreListeEdition).
enum GenreListeEdition : std::uint8_t {
  gleGrades = 0,
  gleModalitesAffectation = 1,
  gleModalitesService = 2,
  gleFonctions = 3,
  gleNaturesSupport = 4,
  gleAHEEtablissement = 5,
  gleAHEAcademie = 6,
  gleTypesEtablissement = 7,
  gleLieux = 8,
  gleNationalites = 9,
  gleFormations = 10,
  gleStatuts = 11,
  gleEtablissementsVS = 12,
  gleRegimes = 13,
  gleRegimesSortie = 14,
};

// The list kind number of a kind of the window.
inline constexpr std::int32_t GenreEdition(GenreListeEdition genre) { return 100 + genre; }

// The kinds of the window, for the parameter lists' registry.
std::vector<WinPrApp::TGenreListe> Genres();

// The teachers whose hours the AHE lists show and give: those behind the
// selected items of the current list, or one teacher (set by whoever opens
// the window). With several, an AHE whose hours differ shows "xx,xx".
inline std::vector<std::uint32_t> ProfesseursAHE;
// The establishment AHE list shows only the AHE of the national
// nomenclature, without its creation row; kept from one opening to the next.
inline bool FiltreAHESCONET = false;
// An AHE is linked to one of the teachers.
bool AHELiee(std::uint32_t ahe);
// The hours of the current teacher and the current AHE: a link made (not
// for 0), its minutes changed, or removed for 0.
void AffecterHeuresAHE(std::uint32_t professeur, std::uint32_t ahe, std::int32_t minutes);
// A label as an AHE keeps it: US-ASCII best fit, upper case ("éco": "ECO").
std::string LibelleAHE(const std::string& texte);

// Type-ahead in an AHE list whose rows show the AHE `lignes` (0 for a row
// that shows none): the row of the AHE whose short label is the first not
// below the text typed (as a label is kept, cut to its ten characters,
// compared as the table's index compares them); lignes.size() when every
// label is below.
std::size_t LigneAHEDuTexte(const std::vector<std::uint32_t>& lignes, const std::string& texte);

// The kind of the window a chooser's "Nouveau" opens (none: -1).
int GenreDuNouveau(std::uint8_t objet);

void Initialiser();

}  // namespace zem::WinLstEdition
