#pragma once
// The lines of the print of the classes list (print number 3030100): one
// line per class of the panel's choice, in the order of the classes' print
// sort column, each followed by its parts when the classes list shows them;
// the texts of the columns computed for paper: a class's statistics with
// their zeros ("0"), a part's as what it adds to its class ("+N", nothing
// for 0), durations as hours and minutes, a class whose calendar misses the
// period shown leaving its statistics empty, and its parts likewise. The
// column records are those of the classes' print list kind in the data
// work group.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinImpRessourceClasseListe {

inline constexpr std::int32_t NumeroImpression = 3030100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreClasses + 1;

// The resource kinds of a line.
inline constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;

struct TLigneImpClasse {
  std::uint32_t Compteur = 0;
  std::uint8_t Genre = GenreClasse;
  std::uint32_t Classe = 0, Partie = 0, Partition = 0;
  std::array<std::string, WinAffClasse::NombreColonnes> Textes;
  // The statistics not shown: the class's calendar misses the period.
  bool HorsPeriode = false;
  // The occupation rate in percent (2147483647 when it has none).
  double Taux = 0;
  bool HorsEnseignement = false;
  bool Gras = false;
  // The colour of a part's marker (0xBBGGRR).
  std::uint32_t CouleurMarque = 0;
  const std::string& Texte(std::uint8_t indice) const { return Textes[indice]; }
  bool TauxEnRouge() const { return Taux > 100; }
};
using TLignesImpClasse = TLignesImpression<TLigneImpClasse>;

// The catalogue index of a column placed on paper, else 0: every column but
// the placeholder, the worked half-days' limits, the half-day work and the
// GEP division; the headcounts as the base manages its students or not, the
// establishment only with several of them.
std::uint8_t IndiceDessine(std::string_view nom);
bool EstDessinee(std::uint8_t indice);
// The name column never leaves the printed ones.
bool EstObligatoire(std::string_view nom);
// How a column's text is aligned (0 left, 1 centre, 2 right).
std::uint8_t Alignement(std::uint8_t indice);

// The classes' print sort column and its change by the organiser's sort
// cursor (the classes marked to be sorted again).
std::uint8_t ColonneTri();
void DefinirColonneTri(std::uint8_t indice);

// The classes selected in the classes list window (a part's item left out).
std::vector<std::uint32_t> Selectionnes();
// The lines of a choice of the panel (0 all, 1 extracted, 2 selected); the
// parts follow their class when the classes list shows them, except for a
// selection, which prints the parts selected; their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpClasse& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);
std::uint32_t NombreClasses(std::uint8_t choix);

// The texts of the statistics: half-days given in halves ("3" or "3,5"), a
// duration in seconds as hours and minutes (a blank before hours below 10).
std::string TexteDemiJournees(std::int32_t demis);
std::string TexteDuree(std::int64_t secondes);

}  // namespace zem::WinImpRessourceClasseListe
